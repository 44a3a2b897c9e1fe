// Voice messages through the voice SDK stand-in, with the game server and the friend service on
// loopback: what is recorded, uploaded, sent and kept, and what is refused.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/net/tcp_socket_manager.h"
#include "core/services/yy_voice_manager.h"
#include "core/state/message_center.h"
#include "engine/settings.h"
#include "engine/sprite.h"
#include "tests/state/state_fixture.h"
#include "tools/world/scripted_server.h"

namespace {

// Neither id may be 0, because target 0 means the table: record(0, ms) goes to the game server,
// while any other value used here is a friend's user id.
constexpr uint32_t kMe = 777001;
constexpr uint32_t kFriend = 777002;

// Reads a little-endian field by starting at its highest byte. The bytes 29 DB 0B 00 make v run 0,
// 0x0B, 0x0BDB, 0x0BDB29, which is kMe. A message that is too short makes at() throw, which fails
// the test instead of reading past the end.
uint32_t u32At(const std::vector<uint8_t>& d, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | d.at(at + static_cast<size_t>(i));
    return v;
}
// Same byte order as u32At: the bytes E8 03 give 0x03E8, the 1000 that marks a voice chat below.
uint16_t u16At(const std::vector<uint8_t>& d, size_t at) {
    return static_cast<uint16_t>(d.at(at) | (d.at(at + 1) << 8));
}
// Takes the text of a fixed-width field up to its first zero byte, or the whole width when the
// text fills it. The vector's size isn't checked, so at + field must lie inside the message: 6 +
// 64 = 70 and 45 + 128 = 173 match the two message sizes asserted below.
std::string textAt(const std::vector<uint8_t>& d, size_t at, size_t field) {
    const char* p = reinterpret_cast<const char*>(d.data() + at);
    return std::string(p, strnlen(p, field));
}

// Listens for chat notifications from construction to destruction. Tests declare it as a local, so
// it is unregistered before the fixture tears the state down.
class ChatRecorder : public CNotifyMonitor {
public:
    ChatRecorder() { CMessageCenter::getInstance()->AddListenner(NOTIFY_KIND_CHAT, this); }
    ~ChatRecorder() override { CMessageCenter::getInstance()->RemoveAllListenner(this); }
    void Notify(CNotification* n) override {
        subs.push_back(n->GetSub());
        arguments.push_back(n->GetArgument());
        // The comparison adds 0 or 1, so withData counts the notifications that carried a payload.
        withData += n->GetData() != nullptr;
    }
    std::vector<int> subs, arguments;
    int withData = 0;
};

class VoiceTest : public statetest::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        // The own user is filled in before the voice manager is obtained further down, because
        // building the manager logs in with this nickname.
        CGlobalUnits* g = state();
        g->m_UserData.dwUserID = kMe;
        std::strcpy(g->m_UserData.szNickName, "Player One");
        g->m_UserData.wFaceID = 3;
        g->m_UserData.dwCustomFaceVer = 9;
        TCPSocketManager* sockets = TCPSocketManager::getInstance();
        // Sessions are accepted in connect order: the game server first, then the friend service.
        ASSERT_TRUE(sockets->Connect(2, "127.0.0.1", m_server.port()));
        // Waiting here keeps the second connection from being accepted before the first. Without
        // it session(0) and session(1) could change places.
        ASSERT_TRUE(m_server.waitForSessions(1));
        ASSERT_TRUE(sockets->Connect(3, "127.0.0.1", m_server.port()));
        ASSERT_TRUE(m_server.waitForSessions(2));
        tool = YVSDK::YVTool::getInstance();
        // The manager is built once per process, by the first test, and hands the SDK the writable
        // folder of that moment.
        if (!tool->initialised()) sdkFolder() = dir();
        voice = YYVoiceManager::getInstance();
        // Its per-frame update went with the stage of the test that built it; each test has a new one.
        if (!m_stage.scheduler().isUpdateScheduled(voice))
            m_stage.scheduler().scheduleUpdate([v = voice](float dt) { v->update(dt); }, voice, 0, false);
    }
    // The SDK object and the manager outlive the test, so finished work is waited for and its
    // reports handed out here, while the state and scene they touch still exist.
    void TearDown() override {
        tool->waitIdle();
        tool->dispatchMsg();
        TCPSocketManager::getInstance()->Disconnect(2);
        TCPSocketManager::getInstance()->Disconnect(3);
        StateTest::TearDown();
    }

    // A function-local static, since googletest builds a new fixture object for each test and a
    // member would forget the folder noted by the first one.
    static std::string& sdkFolder() {
        static std::string folder;
        return folder;
    }
    // The service numbers its addresses from 1 in upload order: how many it has given so far.
    int uploadsSoFar() const {
        // Probes 1.amr, 2.amr and so on until one is missing. After two uploads the probes for 1
        // and 2 succeed, the one for 3 fails, and n is 2. It relies on the numbering having no
        // gaps.
        int n = 0;
        while (tool->service().hasAddress("http://voice.local/" + std::to_string(n + 1) + ".amr"))
            ++n;
        return n;
    }

    qmtest::ServerSession& gameServer() { return m_server.session(0); }
    qmtest::ServerSession& friendService() { return m_server.session(1); }

    // Lets the SDK's thread finish and the per-frame update run what it reported, a few rounds over.
    void settle() {
        // One round isn't enough: the recorder's stop report leads to an upload, and the upload's
        // own report leads to the send. Each round waits for the thread, then lets a frame handle
        // what came in.
        for (int i = 0; i < 3; ++i) {
            // A failed ASSERT leaves settle() but not the test that called it, which goes on to
            // its own checks.
            ASSERT_TRUE(tool->waitIdle());
            m_stage.step();
        }
    }

    // Makes one whole recording. The length has to be set before stopRecord(), as it stands in for
    // real recording time. Thanks to settle(), the send, the error mark or the upload failure has
    // already happened on return.
    void record(int target, uint32_t milliseconds) {
        voice->startRecord(target);
        tool->service().setNextRecordLength(milliseconds);
        voice->stopRecord();
        settle();
    }

    // Looks at direct children of the scene only, so a sprite nested in another node isn't
    // counted.
    int picturesShown(const char* picture) {
        int n = 0;
        for (gx::Node* child : m_stage.scene()->getChildren()) {
            auto* sprite = dynamic_cast<gx::Sprite*>(child);
            if (sprite && sprite->getTexturePath() == picture) ++n;
        }
        return n;
    }

    qmtest::ScriptedServer m_server;
    YVSDK::YVTool* tool = nullptr;
    YYVoiceManager* voice = nullptr;
};

TEST_F(VoiceTest, LengthsBelow21MsShowTheErrorMarkAndSendNothingLongerOnesGoToTheTableInWholeSeconds) {
    struct Case {
        uint32_t ms;
        int seconds; // 0: not sent
    };
    // The seconds fit ms / 1000 + 1 in integer division: 21 and 999 give 0 + 1 = 1, 1000 and 1999
    // give 1 + 1 = 2, and 59000 gives 59 + 1 = 60. The values 20 and 21 sit on both sides of the
    // refusal limit.
    const Case cases[] = {{20, 0}, {0, 0}, {21, 1}, {999, 1}, {1000, 2}, {1999, 2}, {59000, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ms);
        record(0, c.ms);
        if (c.seconds == 0) {
            EXPECT_EQ(picturesShown(YYVoiceManager::kErrorPicture), 1);
            EXPECT_FALSE(gameServer().next(std::chrono::milliseconds(150)));
            // recordCount() is the key of the latest recording, so a count of 0 means that the
            // refused one was dropped from the map.
            EXPECT_TRUE(voice->recordings().count(voice->recordCount()) == 0);
            // The wait also clears the way for the next case: the 0 ms recording expects exactly
            // one mark, and a leftover from the 20 ms one would make two.
            m_stage.advance(0.35); // the mark goes after 0.3 s
            EXPECT_EQ(picturesShown(YYVoiceManager::kErrorPicture), 0);
            continue;
        }
        EXPECT_EQ(picturesShown(YYVoiceManager::kErrorPicture), 0);
        qmtest::ProtoMessage m;
        ASSERT_TRUE(gameServer().expect(100, 12, &m));
        // 70 bytes are the 6 before the address plus its 64-byte field.
        ASSERT_EQ(m.data.size(), 70u);
        EXPECT_EQ(u16At(m.data, 0), c.seconds);
        const std::string address = textAt(m.data, 6, 64);
        EXPECT_TRUE(tool->service().hasAddress(address)) << address;
        const _voiceInfo& kept = voice->recordings().at(voice->recordCount());
        EXPECT_EQ(kept.nSeconds, c.seconds);
        EXPECT_EQ(kept.strUrl, address);
        EXPECT_EQ(kept.nTarget, 0);
    }
    // Nothing went to the friend service, and no table list existed, so no chat record either.
    EXPECT_FALSE(friendService().next(std::chrono::milliseconds(100)));
    // count() is used because operator[] would create the very list whose absence is checked.
    EXPECT_EQ(state()->m_ChatRecordMap.count(0), 0u);
}

TEST_F(VoiceTest, FriendVoiceGoesOutAsAVoiceChatAndIsKeptWhenTheFriendsListExists) {
    state()->getChatRecordList(kFriend); // the friend's conversation is open
    ChatRecorder chat;
    // 1500 ms is sent as 1500 / 1000 + 1 = 2 seconds, the value expected both in the message and
    // in the kept record.
    record(static_cast<int>(kFriend), 1500);

    qmtest::ProtoMessage m;
    ASSERT_TRUE(friendService().expect(5, 2, &m));
    ASSERT_EQ(m.data.size(), 173u);
    EXPECT_EQ(u32At(m.data, 0), kFriend);
    EXPECT_EQ(u32At(m.data, 4), kMe);
    EXPECT_EQ(u16At(m.data, 41), 2);    // seconds
    EXPECT_EQ(u16At(m.data, 43), 1000); // voice
    const std::string address = textAt(m.data, 45, 128);
    EXPECT_TRUE(tool->service().hasAddress(address));
    EXPECT_FALSE(gameServer().next(std::chrono::milliseconds(100)));

    const auto& list = state()->m_ChatRecordMap[kFriend];
    ASSERT_EQ(list.size(), 1u);
    const tagChatRecord r = list.back();
    // Packed fields are copied before they are compared.
    const uint32_t index = r.dwIndex, sender = r.dwUserID, faceVersion = r.dwCustomFaceVer;
    const uint16_t face = r.wFaceID, type = r.wType, value = r.wValue;
    EXPECT_EQ(index, 0u);
    EXPECT_EQ(sender, kMe);
    EXPECT_STREQ(r.szNickName, "Player One");
    EXPECT_EQ(face, 3);
    EXPECT_EQ(faceVersion, 9u);
    EXPECT_EQ(type, 1000);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(std::string(r.szContent), address);
    // One notification with sub 0 is posted for the send. It names the conversation by its
    // argument and carries no data, so a listener has to look the record up itself.
    EXPECT_EQ(chat.subs, std::vector<int>{0});
    EXPECT_EQ(chat.arguments, std::vector<int>{static_cast<int>(kFriend)});
    EXPECT_EQ(chat.withData, 0);
    // Sending to a friend also enters that friend in the list of conversations.
    ASSERT_EQ(state()->m_HuihuaList.size(), 1u);
    EXPECT_EQ(state()->m_HuihuaList[0].dwUserID, kFriend);
    EXPECT_EQ(state()->m_HuihuaList[0].type, HUIHUA_CHAT);

    // The table keeps a record only when its list exists.
    state()->getChatRecordList(0);
    record(0, 300);
    ASSERT_TRUE(gameServer().expect(100, 12, &m));
    ASSERT_EQ(state()->m_ChatRecordMap[0].size(), 1u);
    const uint16_t tableValue = state()->m_ChatRecordMap[0].back().wValue;
    EXPECT_EQ(tableValue, 1);
    // The table's record is announced in the same way, with target 0 as the argument.
    EXPECT_EQ(chat.arguments, (std::vector<int>{static_cast<int>(kFriend), 0}));
}

TEST_F(VoiceTest, ASendThatFailsAtTheTransportKeepsNoRecordAndPostsNothing) {
    // The list is created first, so that its staying empty is due to the failed send and not to a
    // missing list.
    state()->getChatRecordList(0);
    ChatRecorder chat;
    // Socket 2 is the game server's, which carries messages for target 0. SendVoiceMessage() is
    // called directly, so no recording or upload takes part.
    TCPSocketManager::getInstance()->Disconnect(2);
    EXPECT_FALSE(voice->SendVoiceMessage(0, 3, "http://voice.local/9.amr"));
    EXPECT_TRUE(state()->m_ChatRecordMap[0].empty());
    EXPECT_TRUE(chat.subs.empty());
}

TEST_F(VoiceTest, CancellingDropsTheRecordingAndItsLateReportDoesNothing) {
    // The service lives across tests, so uploads are compared with the number at the start and not
    // with 0.
    const int uploads = uploadsSoFar();
    // Uncancelled, 20 ms would show the error mark and 800 ms would be uploaded and sent. After a
    // cancel neither may happen.
    for (uint32_t ms : {20u, 800u}) {
        SCOPED_TRACE(ms);
        voice->startRecord(0);
        EXPECT_EQ(voice->recordings().count(voice->recordCount()), 1u);
        tool->service().setNextRecordLength(ms);
        voice->CancelRecord();
        EXPECT_EQ(voice->recordings().count(voice->recordCount()), 0u);
        EXPECT_EQ(picturesShown(YYVoiceManager::kIndicatorPicture), 0);
        settle(); // the recorder's stop report arrives now
        EXPECT_EQ(picturesShown(YYVoiceManager::kErrorPicture), 0);
        EXPECT_FALSE(gameServer().next(std::chrono::milliseconds(150)));
    }
    EXPECT_EQ(uploadsSoFar(), uploads); // nothing was uploaded
}

TEST_F(VoiceTest, AnUploadFailureDropsTheRecordingAndTheNextOneStillGoesOut) {
    // The failure applies to a single upload: the second recording below goes through without any
    // reset.
    tool->service().failNextUpload(7);
    record(0, 500);
    EXPECT_EQ(voice->recordings().count(voice->recordCount()), 0u);
    EXPECT_FALSE(gameServer().next(std::chrono::milliseconds(150)));

    record(0, 500);
    EXPECT_TRUE(gameServer().expect(100, 12));
    // A recording that was sent stays in the map, unlike the failed one above.
    EXPECT_EQ(voice->recordings().count(voice->recordCount()), 1u);
}

TEST_F(VoiceTest, RecordingShowsOneIndicatorAndSilencesSoundUntilItEnds) {
    voice->startRecord(0);
    ASSERT_EQ(picturesShown(YYVoiceManager::kIndicatorPicture), 1);
    EXPECT_EQ(voice->Luyining(), voice->Luyining()); // shown once
    EXPECT_EQ(picturesShown(YYVoiceManager::kIndicatorPicture), 1);
    gx::Sprite* indicator = voice->Luyining();
    EXPECT_FLOAT_EQ(indicator->getPosition().x, 667.f);
    EXPECT_FLOAT_EQ(indicator->getPosition().y, 375.f);
    EXPECT_EQ(indicator->getLocalZOrder(), 1000);
    EXPECT_FALSE(state()->m_bSoundAllowed);

    const std::string path = voice->recordings().at(voice->recordCount()).strFilePath;
    // rfind with position 0 can match only at the start, so this checks that the path begins with
    // the writable folder.
    EXPECT_EQ(path.rfind(dir(), 0), 0u);
    EXPECT_EQ(path.substr(path.size() - 4), ".amr");

    tool->service().setNextRecordLength(400);
    voice->stopRecord();
    // Indicator and sound are back to normal as soon as stopRecord() returns, before any report
    // from the SDK has been handled.
    EXPECT_EQ(picturesShown(YYVoiceManager::kIndicatorPicture), 0);
    EXPECT_TRUE(state()->m_bSoundAllowed);
    settle();
}

TEST_F(VoiceTest, OnlyAddressesOfTheVoiceServiceAreFetched) {
    struct Case {
        std::string address;
        bool fetched;
    };
    // An accepted address starts with the full service prefix, slash included, and goes on with a
    // plain path. The refused ones each break one part of that: an empty path, a host that merely
    // begins alike, another host or scheme, a climb with "..", a doubled slash, a query, a
    // trailing newline, or too great a length.
    const Case cases[] = {
        {"http://voice.local/12.amr", true},
        {"http://voice.local/a/b_c-d.amr", true},
        {"http://voice.local/", false},
        {"http://voice.local.evil.example/1.amr", false},
        {"http://evil.example/voice.local/1.amr", false},
        {"https://voice.local/1.amr", false},
        {"file:///etc/passwd", false},
        {"http://voice.local/../../etc/passwd", false},
        {"http://voice.local//etc/passwd", false},
        {"http://voice.local/1.amr?redirect=http://evil.example", false},
        {"http://voice.local/1.amr\n", false},
        {"http://voice.local/" + std::string(200, 'a'), false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(YYVoiceManager::isVoiceServiceAddress(c.address), c.fetched) << c.address;

    // A service at another address is a setting.
    gx::Settings::instance().setStringForKey(YYVoiceManager::kVoiceAddressKey, "https://voice.example/v/");
    // The setting replaces the built-in address and doesn't add to it, so the former one is
    // refused from then on.
    EXPECT_TRUE(YYVoiceManager::isVoiceServiceAddress("https://voice.example/v/1.amr"));
    EXPECT_FALSE(YYVoiceManager::isVoiceServiceAddress("http://voice.local/1.amr"));
}

TEST_F(VoiceTest, PlayingFetchesAnUploadedMessageAndRefusesAForeignAddress) {
    record(0, 500);
    qmtest::ProtoMessage m;
    ASSERT_TRUE(gameServer().expect(100, 12, &m));
    const std::string address = textAt(m.data, 6, 64);

    // The refusal is immediate, and the address never reaches the service: the list of played
    // addresses below holds just the uploaded one.
    EXPECT_FALSE(voice->playRecord("http://evil.example/1.amr"));
    EXPECT_TRUE(voice->playRecord(address));
    voice->stopPlay();
    settle();
    EXPECT_EQ(tool->service().played(), std::vector<std::string>{address});
    EXPECT_EQ(tool->service().stopCount(), 1);
}

TEST_F(VoiceTest, BuildingLogsInWithTheOwnNicknameAndTheSdkUsesTheWritableFolder) {
    settle();
    EXPECT_TRUE(tool->initialised());
    EXPECT_FALSE(sdkFolder().empty());
    // The folder is compared with the one noted when the manager was built. dir() belongs to the
    // current test and may differ when another test ran first.
    EXPECT_EQ(tool->folder(), sdkFolder());
    EXPECT_TRUE(tool->service().loggedIn());
    EXPECT_EQ(tool->service().loginName(), "Player One");
}

} // namespace
