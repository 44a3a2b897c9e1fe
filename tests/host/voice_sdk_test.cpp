/*
 * Drives the voice tool through login, recording, upload, download and playback, and checks what
 * it reports and on which thread. One fixture registers a single listener for five kinds of report
 * and starts the tool; the tests call the tool, wait until it is idle, then dispatch, and read the
 * copies the listener kept. The order matters: waiting alone delivers nothing, and dispatching
 * without waiting could miss work still under way. The tool is shared through getInstance, so the
 * fixture must take its listener off again after each test.
 */
#include "host/voice_sdk.h"
#include "tests/engine/services_fixture.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace YVSDK;

struct Listener : YVListern::YVStopRecordListern,
                  YVListern::YVUpLoadFileListern,
                  YVListern::YVFinishPlayListern,
                  YVListern::YVDownLoadFileListern,
                  YVListern::YVLoginListern {
    // Taken when the fixture is built, on the thread that also runs the test body.
    std::thread::id mainThread = std::this_thread::get_id();
    bool offMain = false;
    std::vector<RecordStopNotify> stops;
    std::vector<UpLoadFileRespond> uploads;
    std::vector<StartPlayVoiceRespond> plays;
    std::vector<CPLoginResponce> logins;
    std::vector<DownLoadFileRespond> downloads;
    // Called first in each handler. The flag is never reset, so one report on another thread is
    // still seen at the end of the test.
    void check() {
        if (std::this_thread::get_id() != mainThread) offMain = true;
    }
    void onStopRecordListern(RecordStopNotify* n) override {
        check();
        // Copied, so the tests can read the report after the handler has returned.
        stops.push_back(*n);
    }
    void onUpLoadFileListern(UpLoadFileRespond* r) override {
        check();
        uploads.push_back(*r);
    }
    void onFinishPlayListern(StartPlayVoiceRespond* r) override {
        check();
        plays.push_back(*r);
    }
    void onLoginListern(CPLoginResponce* r) override {
        check();
        logins.push_back(*r);
    }
    void onDownLoadFileListern(DownLoadFileRespond* r) override {
        check();
        downloads.push_back(*r);
    }
};

class VoiceSdkTest : public gxtest::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        tool = YVTool::getInstance();
        tool->addStopRecordListern(&l);
        tool->addUpLoadFileListern(&l);
        tool->addFinishPlayListern(&l);
        tool->addLoginListern(&l);
        tool->addDownLoadFileListern(&l);
        // Started after the listeners are on, so a report that starting causes would not go
        // unheard.
        tool->initSDK(1001, dir(), false);
    }
    void TearDown() override {
        // Whatever a test left pending is delivered while the listener is still registered; after
        // that the five registrations go, because l dies with the fixture and the tool does not.
        // The casts name the base meant, as &l converts to each of the five.
        tool->waitIdle();
        tool->dispatchMsg();
        tool->removeListern(static_cast<YVListern::YVStopRecordListern*>(&l));
        tool->removeListern(static_cast<YVListern::YVUpLoadFileListern*>(&l));
        tool->removeListern(static_cast<YVListern::YVFinishPlayListern*>(&l));
        tool->removeListern(static_cast<YVListern::YVLoginListern*>(&l));
        tool->removeListern(static_cast<YVListern::YVDownLoadFileListern*>(&l));
        ServicesTest::TearDown();
    }
    // Reports wait until the main thread dispatches them.
    void settle() { ASSERT_TRUE(tool->waitIdle()); }
    YVTool* tool = nullptr;
    Listener l;
};

TEST_F(VoiceSdkTest, RecordUploadAndPlayReportOnlyThroughDispatchOnTheMainThread) {
    tool->cpLogin("玩家", "1234");
    // Sets the length the stop report must give back as its time, 1000.
    tool->service().setNextRecordLength(1000);
    const std::string path = dir() + "1700000000000.amr";
    ASSERT_TRUE(tool->startRecord(path, 0, "7"));
    EXPECT_FALSE(tool->startRecord(path, 0, "8")); // one recording at a time
    tool->stopRecord();
    settle();
    EXPECT_TRUE(l.stops.empty());
    EXPECT_TRUE(l.logins.empty());
    // Two reports, the login's and the stop's. The refused second startRecord adds none.
    EXPECT_EQ(tool->dispatchMsg(), 2);
    ASSERT_EQ(l.logins.size(), 1u);
    EXPECT_EQ(l.logins[0].userid, 1234u);
    EXPECT_EQ(tool->service().loginName(), "玩家");
    ASSERT_EQ(l.stops.size(), 1u);
    EXPECT_EQ(l.stops[0].time, 1000u);
    EXPECT_EQ(l.stops[0].ext, "7");
    EXPECT_TRUE(gx::FileUtils::instance().isFileExist(path));

    tool->upLoadFile(path, "7");
    settle();
    EXPECT_EQ(tool->dispatchMsg(), 1);
    ASSERT_EQ(l.uploads.size(), 1u);
    EXPECT_EQ(l.uploads[0].result, 0);
    EXPECT_EQ(l.uploads[0].ext, "7");
    const std::string url = l.uploads[0].fileurl;
    EXPECT_TRUE(tool->service().hasAddress(url));

    // One address the service knows and one it does not. Both downloads report, in the order
    // asked; the failed one has a non-zero result and leaves no file behind.
    tool->downLoadFile(url, dir() + "copy.amr", "d");
    tool->downLoadFile("http://voice.local/unknown.amr", dir() + "none.amr", "e");
    settle();
    EXPECT_EQ(tool->dispatchMsg(), 2);
    ASSERT_EQ(l.downloads.size(), 2u);
    EXPECT_EQ(l.downloads[0].result, 0);
    EXPECT_EQ(gx::FileUtils::instance().getStringFromFile(dir() + "copy.amr"),
              gx::FileUtils::instance().getStringFromFile(path));
    EXPECT_NE(l.downloads[1].result, 0);
    EXPECT_FALSE(gx::FileUtils::instance().isFileExist(dir() + "none.amr"));

    tool->playFromUrl(url, "");
    tool->playFromUrl("http://voice.local/unknown.amr", "");
    tool->stopPlay();
    settle();
    // Two for the two plays; stopPlay adds no report and shows only in stopCount. The unknown
    // address reports a failure and is missing from played.
    EXPECT_EQ(tool->dispatchMsg(), 2);
    ASSERT_EQ(l.plays.size(), 2u);
    EXPECT_EQ(l.plays[0].result, 0);
    EXPECT_NE(l.plays[1].result, 0);
    EXPECT_EQ(tool->service().played(), (std::vector<std::string>{url}));
    EXPECT_EQ(tool->service().stopCount(), 1);
    EXPECT_FALSE(l.offMain);
}

TEST_F(VoiceSdkTest, UploadFailuresReportANonZeroResultAndNoAddress) {
    tool->service().failNextUpload(-3);
    const std::string path = dir() + "a.amr";
    // The file exists before the upload, so the -3 comes from the failure set above and not from a
    // missing file.
    gx::FileUtils::instance().writeStringToFile("QMVOICE 5\n", path);
    tool->upLoadFile(path, "1");
    tool->upLoadFile(dir() + "missing.amr", "2");
    settle();
    tool->dispatchMsg();
    ASSERT_EQ(l.uploads.size(), 2u);
    EXPECT_EQ(l.uploads[0].result, -3);
    EXPECT_TRUE(l.uploads[0].fileurl.empty());
    // A missing file is still reported, with a non-zero result of its own, so the caller is not
    // left waiting.
    EXPECT_NE(l.uploads[1].result, 0);
    // The failure was for one upload only.
    tool->upLoadFile(path, "3");
    settle();
    tool->dispatchMsg();
    EXPECT_EQ(l.uploads.back().result, 0);
}

TEST_F(VoiceSdkTest, ARemovedListenerHearsNothingMore) {
    // Takes off one role of five; the others stay. TearDown removes the same role again, so
    // removing a listener that is not there must do no harm.
    tool->removeListern(static_cast<YVListern::YVStopRecordListern*>(&l));
    tool->service().setNextRecordLength(20);
    ASSERT_TRUE(tool->startRecord(dir() + "b.amr", 0, "1"));
    tool->stopRecord();
    settle();
    // The count is of reports dispatched, not of listeners reached: the stop report counts as 1
    // though nobody hears it.
    EXPECT_EQ(tool->dispatchMsg(), 1);
    EXPECT_TRUE(l.stops.empty());
}

} // namespace
