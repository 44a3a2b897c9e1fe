// Invitations, conversations and chat records, identity and addresses, sounds, face-cache clean-up and
// the day/night timer.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "core/state/message_center.h"
#include "core/util/md5.h"
#include "engine/sprite.h"
#include "engine/widgets/widget.h"
#include "tests/state/state_fixture.h"

namespace {

class SessionStateTest : public statetest::StateTest {};

TEST_F(SessionStateTest, InvitationKeepsTheFirstAndClearsByPart) {
    CGlobalUnits* g = state();
    // An invitation is stored only while the server id is 0, as the calls below show.
    g->SaveInviteData(301, 5, 0xFFFF, "1");
    EXPECT_EQ(g->m_nInviteServerID, 301);
    EXPECT_EQ(g->m_nInviteTable, 5);
    EXPECT_EQ(g->m_strInviteKey, ""); // "1" means no key

    g->SaveInviteData(302, 6, 1, "ABC"); // one is stored already
    EXPECT_EQ(g->m_nInviteServerID, 301);
    EXPECT_EQ(g->m_nInviteTable, 5);

    // The first flag clears the server id and leaves the table. That alone frees the place, so the
    // next save is taken whole.
    g->ClearInviteData(true, false);
    EXPECT_EQ(g->m_nInviteServerID, 0);
    EXPECT_EQ(g->m_nInviteTable, 5);
    g->SaveInviteData(302, 6, 1, "ABC");
    EXPECT_EQ(g->m_strInviteKey, "ABC");
    // The second flag clears table, chair and key but keeps the server. Table and chair go to -1,
    // not 0, because 0 is a valid seat.
    g->ClearInviteData(false, true);
    EXPECT_EQ(g->m_nInviteServerID, 302);
    EXPECT_EQ(g->m_nInviteTable, -1);
    EXPECT_EQ(g->m_nInviteChair, -1);
    EXPECT_EQ(g->m_strInviteKey, "");
}

TEST_F(SessionStateTest, ConversationsCountUnreadExceptForTheOpenPeer) {
    CGlobalUnits* g = state();
    m_stage.clock().setUnixTime(1'700'000'000);
    // The return value is 1 when the peer is new to the list and 0 when it is there already: 7
    // gives 1, then 0 for its invitation, and 8 gives 1. Each of the three still counts as unread.
    EXPECT_EQ(g->updateHuihuaTime(7, HUIHUA_CHAT), 1);
    EXPECT_EQ(g->updateHuihuaTime(7, HUIHUA_INVITE), 0);
    EXPECT_EQ(g->updateHuihuaTime(8, HUIHUA_CHAT), 1);
    EXPECT_EQ(g->getHuihuaCount(), 3);
    // Peer 7 keeps a single entry, which takes the type of its latest message. Its time is in
    // milliseconds, hence the division.
    EXPECT_EQ(g->m_HuihuaList.front().type, HUIHUA_INVITE);
    EXPECT_EQ(g->m_HuihuaList.front().ullTime / 1000, 1'700'000'000u);

    g->m_nOpenChatPeer = 7; // its chat panel is open: read at once
    EXPECT_EQ(g->updateHuihuaTime(7, HUIHUA_CHAT), 0);
    // The two unread of peer 7 are gone and the one of peer 8 remains.
    EXPECT_EQ(g->getHuihuaCount(), 1);
    g->m_nOpenChatPeer = 9;
    // Peer 9 is new, so the result is 1, but its panel is open and the unread count stays at 1.
    EXPECT_EQ(g->updateHuihuaTime(9, HUIHUA_CHAT), 1);
    EXPECT_EQ(g->getHuihuaCount(), 1);
}

TEST_F(SessionStateTest, ChatRecordKeepsAWholeCharacterAndATerminator) {
    struct Row {
        const char* name;
        std::string content;
        std::string stored;
    };
    // 42 characters make 126 bytes, so one ASCII byte in front fills the 127 usable bytes exactly
    // and two go one byte over.
    std::string han; // 42 three-byte characters
    for (int i = 0; i < 42; ++i)
        han += "\xE4\xB8\xAD";
    // The record holds 128 bytes with the last kept for the terminator. In "ab" + han the last
    // character covers bytes 125 to 127 and would be split, so 2 + 41 * 3 = 125 bytes are stored.
    const Row rows[] = {
        {"short text", "hello", "hello"},
        {"128 ASCII bytes keep 127", std::string(128, 'a'), std::string(127, 'a')},
        {"a character across byte 127 is dropped whole", "ab" + han, "ab" + han.substr(0, 41 * 3)},
        {"127 bytes of whole characters stay", "a" + han, "a" + han},
    };
    CGlobalUnits* g = state();
    uint32_t index = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        tagChatRecord& rec = g->addChatRecord(55, 55, "friend", 3, 1001, CHAT_TYPE_TEXT, 0, r.content);
        // The index counts up within the conversation with friend 55, from 0 to 3 over the four
        // rows.
        EXPECT_EQ(rec.dwIndex, index++);
        EXPECT_EQ(std::string(rec.szContent), r.stored);
        EXPECT_EQ(rec.szContent[127], '\0');
        EXPECT_EQ(rec.cbPlayed, 0);
    }
    EXPECT_EQ(g->getChatRecordList(55).size(), 4u);
    EXPECT_TRUE(g->getChatRecordList(0).empty()); // made on first use
}

TEST_F(SessionStateTest, IdentityComesFromTheHost) {
    CGlobalUnits* g = state();
    EXPECT_EQ(g->GetChannelID(), 20003);
    std::string digest;
    // The machine id is the MD5 digest of the host's device id, not the id itself.
    md5Value("device-1", digest);
    EXPECT_EQ(std::string(g->GetMachineID()), digest);
    m_host.scriptString(host::Call::GetMachidID, "other");
    EXPECT_EQ(std::string(g->GetMachineID()), digest); // made once

    // Unlike the machine id, the channel is asked from the host again on each of these calls, and
    // text that is no number gives 0.
    m_host.scriptString(host::Call::GetChannelID, "not a number");
    EXPECT_EQ(g->GetChannelID(), 0);
    // A call the host does not offer gives an empty version.
    m_host.setMissing(host::Call::GetBundleVersion);
    EXPECT_EQ(g->GetClientVersion(), "");
}

TEST_F(SessionStateTest, AddressesFallBackOnTheBuildDefaults) {
    CGlobalUnits* g = state();
    EXPECT_FALSE(g->GetLogonIP().empty());
    EXPECT_EQ(g->GetLogonPort(), 8200);
    // With nothing set, the friend service shares the logon address but has its own port, 8300
    // against 8200.
    EXPECT_EQ(g->GetFriendServiceIP(), g->GetLogonIP());
    EXPECT_EQ(g->GetFriendServicePort(), 8300);
    // Values set later take effect at once, and the friend service then no longer follows the
    // logon address.
    g->m_strLogonIP = "10.0.0.1";
    g->m_nLogonPort = 9000;
    g->m_strFriendServiceIP = "10.0.0.2";
    g->m_nFriendServicePort = 9001;
    EXPECT_EQ(g->GetLogonIP(), "10.0.0.1");
    EXPECT_EQ(g->GetLogonPort(), 9000);
    EXPECT_EQ(g->GetFriendServiceIP(), "10.0.0.2");
    EXPECT_EQ(g->GetFriendServicePort(), 9001);
}

TEST_F(SessionStateTest, SoundsPlayOnlyWhileAllowed) {
    CGlobalUnits* g = state();
    // Overlay files stand in for the two sounds, so the test needs no real audio files.
    gx::FileUtils::instance().addOverlayFile("sound/click.mp3", "x");
    gx::FileUtils::instance().addOverlayFile("sound/bg.mp3", "x");
    gx::Audio& audio = gx::Audio::instance();
    // The audio object is shared by the whole process; clearing its journal makes the counts below
    // start from zero.
    audio.clearJournal();

    EXPECT_TRUE(g->PlayGameSound("sound/click.mp3"));
    g->PlayBGMusic("sound/bg.mp3", true);
    g->PauseSoundAndMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_FALSE(g->PlayGameSound("sound/click.mp3"));
    // The refused sound leaves no trace in the journal, so only the first play is listed.
    EXPECT_EQ(audio.playedEffects(), std::vector<std::string>{"sound/click.mp3"});

    // The paused music comes back by itself, without another call to PlayBGMusic.
    g->ResumeSoundAndMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.backgroundMusic(), "sound/bg.mp3");
    EXPECT_TRUE(g->PlayGameSound("sound/click.mp3"));
    EXPECT_EQ(audio.playedEffects().size(), 2u);
    // The overlay is shared too, and left in place it would reach the tests that follow.
    gx::FileUtils::instance().clearOverlay();
}

TEST_F(SessionStateTest, CustomFaceDropsOlderCachedVersionsUpToTheFirstGap) {
    // Builds the cache path of a face: the MD5 digest of a name such as "88_1004.png", with ".png"
    // added, in the fixture's folder.
    auto cached = [this](unsigned user, unsigned version) {
        std::string digest;
        md5Value(std::to_string(user) + "_" + std::to_string(version) + ".png", digest);
        return dir() + digest + ".png";
    };
    // Version 1003 is missing on purpose. Loading 1005 looks downwards from 1004, removes it and
    // stops at the gap, so 1002 and 1001 stay.
    for (unsigned v : {1004u, 1002u, 1001u})
        std::ofstream(cached(88, v)) << "png";
    std::ofstream(cached(89, 1004)) << "png"; // another user's

    gx::Node* node = gx::Node::create();
    state()->loadFaceImage(node, 88, 1001, 1005, false);
    EXPECT_FALSE(gx::FileUtils::instance().isFileExist(cached(88, 1004)));
    EXPECT_TRUE(gx::FileUtils::instance().isFileExist(cached(88, 1002)));
    EXPECT_TRUE(gx::FileUtils::instance().isFileExist(cached(88, 1001)));
    EXPECT_TRUE(gx::FileUtils::instance().isFileExist(cached(89, 1004)));

    // With a node this call would start at 1002 and remove it, so the file that stays proves that
    // nothing was done.
    state()->loadFaceImage(nullptr, 88, 1001, 1003, false); // no node: nothing at all
    EXPECT_TRUE(gx::FileUtils::instance().isFileExist(cached(88, 1002)));
}

class Recorder : public CNotifyMonitor {
public:
    // Keeps kind and sub-code in order of arrival, so a test can check both what was posted and
    // how often.
    void Notify(CNotification* n) override { seen.emplace_back(n->GetKind(), n->GetSub()); }
    std::vector<std::pair<int, int>> seen;
};

TEST_F(SessionStateTest, DayNightTimerPostsOnlyAChange) {
    // With no offset the local hour is simply the Unix time within the day.
    m_stage.clock().setTimeZoneOffset(0);
    m_stage.clock().setUnixTime(17 * 3600 + 59 * 60 + 50); // 17:59:50, day
    CGlobalUnits* g = state();
    EXPECT_TRUE(g->m_bDayState);
    Recorder rec;
    CMessageCenter::getInstance()->AddListenner(NOTIFY_KIND_PLAZA, &rec);
    CMessageCenter::getInstance()->AddListenner(NOTIFY_KIND_ROOM, &rec);

    g->changePlazaBg(0); // still day
    EXPECT_TRUE(rec.seen.empty());
    // 18:00:05, just past the change to night.
    m_stage.clock().setUnixTime(18 * 3600 + 5);
    g->changePlazaBg(0);
    EXPECT_FALSE(g->m_bDayState);
    // The change is posted once under each of the two kinds.
    EXPECT_EQ(rec.seen, (std::vector<std::pair<int, int>>{{3, 5}, {5, 13}}));
    // `rec` lives on the stack, so it has to leave the message center before the test returns.
    CMessageCenter::getInstance()->RemoveAllListenner(&rec);
}

} // namespace

namespace {

class FaceTest : public statetest::StateTest {};

TEST_F(FaceTest, BuiltInFaceIsCappedByTheFaceCount) {
    // With a count of 10, face 12 is cut to 10, while 3 and 10 itself pass unchanged.
    gx::FileUtils::instance().addOverlayFile(
        "facenew/FaceCount.plist",
        R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>FaceCount</key><integer>10</integer></dict></plist>)");
    auto* button = gx::ui::Button::create();
    auto* image = gx::ui::ImageView::create();
    auto* sprite = gx::Sprite::create();
    // A button, an image view and a sprite each keep their picture in a different way, so each
    // type is loaded and read back by its own getter.
    state()->loadFaceImage(button, 1, 12, 0, false);
    state()->loadFaceImage(image, 1, 3, 0, false);
    state()->loadFaceImage(sprite, 1, 10, 0, false);
    EXPECT_EQ(button->getNormalFile(), "facenew/face_10.png");
    EXPECT_EQ(image->getTextureFile(), "facenew/face_3.png");
    EXPECT_EQ(sprite->getTexturePath(), "facenew/face_10.png");

    // A changed count counts from then on; none at all caps every face at 0.
    gx::FileUtils::instance().addOverlayFile(
        "facenew/FaceCount.plist",
        R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>FaceCount</key><integer>5</integer></dict></plist>)");
    state()->loadFaceImage(image, 1, 12, 0, false);
    EXPECT_EQ(image->getTextureFile(), "facenew/face_5.png");
    gx::FileUtils::instance().addOverlayFile("facenew/FaceCount.plist", "");
    state()->loadFaceImage(image, 1, 12, 0, false);
    EXPECT_EQ(image->getTextureFile(), "facenew/face_0.png");
    gx::FileUtils::instance().clearOverlay();
}

} // namespace

namespace {

class FriendRoomTest : public statetest::StateTest {};

TEST_F(FriendRoomTest, ModelAndVipCount) {
    // Ten different values, so a word left out or put in the wrong place shows in the comparison.
    unsigned int words[10] = {1, 2, 4, 8, 16, 32, 64, 128, 256, 512};
    state()->SaveFriendRoomModel(words);
    EXPECT_EQ(std::memcmp(state()->m_FriendRoomModel, words, sizeof words), 0);

    EXPECT_EQ(state()->GetVipCount(), 0);
    state()->m_UserPropMap[3] = tagUserPropInfo{3, 5};
    // A second property with another number: the result stays 5 and not 14, so only property 3 is
    // counted.
    state()->m_UserPropMap[4] = tagUserPropInfo{4, 9};
    EXPECT_EQ(state()->GetVipCount(), 5);
}

} // namespace
