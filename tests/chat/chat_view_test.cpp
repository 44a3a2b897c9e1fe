// The chat panel: table and friend sends with their time rule, the records they add, the rows and
// bubbles they draw, the phrase and bad-word lists, and the panel's life.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/net/tcp_handler_friend_service.h"
#include "core/net/tcp_socket_manager.h"
#include "core/services/yy_voice_manager.h"
#include "core/state/game_manager.h"
#include "core/state/message_center.h"
#include "core/util/node_search.h"
#include "engine/files.h"
#include "engine/label.h"
#include "engine/stage.h"
#include "frame/chat_view.h"
#include "frame/frame_hooks.h"
#include "host/voice_sdk.h"
#include "tools/world/friend_server.h"
#include "tools/world/input.h"
#include "tests/support/layout_check.h"
#include "tests/support/social_fixture.h"

namespace {

using qmtest::wireText;
using qmtest::wireU16;
using qmtest::wireU32;

// The user id of the other side in friend chats. A peer of 0 means the table's chat instead.
constexpr uint32_t kFriend = 6100;
constexpr int kKind = 104;

// Writes down the chat notifications as pairs of sub and argument; the argument is the peer whose
// conversation changed. It must leave the message centre before it is destroyed, since the centre
// is given its bare address.
class ChatRecorder : public CNotifyMonitor {
public:
    ChatRecorder() { CMessageCenter::getInstance()->AddListenner(NOTIFY_KIND_CHAT, this); }
    ~ChatRecorder() override { CMessageCenter::getInstance()->RemoveAllListenner(this); }
    void Notify(CNotification* n) override { heard.push_back({n->GetSub(), n->GetArgument()}); }
    std::vector<std::pair<int, int>> heard;
};

// Gives each test the same two phrases, the loaded expressions and one known friend. The lists and
// the send time are static members of ChatView and would otherwise carry over from one test to the
// next.
class ChatViewTest : public qmtest::SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        ChatView::m_PhrasesVec = {"Hurry up", "Well played"};
        ChatView::loadExpressions();
        ChatView::m_badWordsVec.clear();
        // Forgets the last send, so a test's first expression is not refused because of an earlier
        // test.
        ChatView::m_lastSendTime = 0;
        global()->m_FriendMap[kFriend] = person(kFriend, 0, "Pal");
    }
    void TearDown() override {
        // Overlay files and frame hooks are global as well, so they are taken back here.
        gx::FileUtils::instance().clearOverlay();
        frame_hooks::setHooks({});
        SocialTest::TearDown();
    }

    // Opens a panel for a peer and puts it on the stage. Create may give null, which is passed on
    // for the test to assert; otherwise the scene holds the panel and the pointer is borrowed.
    ChatView* open(int peer) {
        ChatView* view = ChatView::Create(peer);
        if (view) m_stage.scene()->addChild(view);
        return view;
    }
    // Gives null both for a name that is not found and for a node that is not a list.
    static gx::ui::ListView* list(ChatView* view, const char* name) {
        return dynamic_cast<gx::ui::ListView*>(TLSeekNodeByName(view, name));
    }
    // The bubble of a conversation row: the child that is neither the face nor a label.
    static gx::Node* content(gx::Node* row) {
        // A voice row also has a label with the seconds beside its bubble, so labels are skipped
        // along with the face.
        for (gx::Node* child : row->getChildren())
            if (child->getName() != "Image_head" && !dynamic_cast<gx::Label*>(child)) return child;
        return nullptr;
    }
    static gx::Node* node(gx::Node* root, const char* name) { return TLSeekNodeByName(root, name); }
    // Types and sends a text through the panel's own controls.
    static void typeAndSend(ChatView* view, const std::string& text) {
        // Toggled just when there is no edit box yet: the box outlives a second toggle, which
        // would hide it and return to the voice button.
        if (!view->editBox()) view->toggleTyping();
        view->editBox()->typeText(text);
        view->onButtonSend();
    }
    // Touches an item carrying that index (a phrase row or an expression picture).
    static void touchItem(ChatView* view, int index) {
        // The node lives on the stack for this one call and only has to carry the tag and be the
        // sender.
        gx::Node item;
        item.setTag(index);
        view->onButtonExpression(&item, gx::ui::TouchEventType::ENDED);
    }
    ChatRecorder m_chat;
};

// Checks the layout file alone, without building a panel. The expression row is looked up with
// Image_0 to Image_3, the four pictures that the row count in the building test relies on.
TEST_F(ChatViewTest, LayoutHoldsEveryNameThePanelBinds) {
    EXPECT_TRUE(gxtest::layoutHasNames(
        ChatView::kLayout,
        {gxtest::seek("Image_1"), gxtest::seek("Image_1/ListView_Ex/SubItem/Image_0"),
         gxtest::seek("ListView_Ex/SubItem/Image_3"), gxtest::seek("ListView_ph/SubItem/Text_7"),
         gxtest::seek("ListView_jl"), gxtest::seek("Button_Send"), gxtest::seek("Button_ex"),
         gxtest::seek("Button_ph"), gxtest::seek("Button_shuru"), gxtest::seek("Button_voice"),
         gxtest::seek("Text_title"), gxtest::seek("Image_title")}));
}

// The limit is strict: at the table a second send after exactly 5.0 seconds is refused and after
// 6.0 it goes out, while a friend chat takes two sends with no gap at all.
TEST_F(ChatViewTest, OnlyTableExpressionsWaitMoreThanFiveSeconds) {
    struct Case {
        int peer;
        double gap;
        bool secondSent;
    } cases[] = {{0, 5.0, false}, {0, 6.0, true}, {static_cast<int>(kFriend), 0.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "peer " << c.peer << " gap " << c.gap);
        ChatView::m_lastSendTime = 0;
        m_banners.clear();
        // The records live in the global state, not in the panel, so the count below would include
        // those of the case before.
        global()->getChatRecordList(c.peer).clear();
        ChatView* view = open(c.peer);
        ASSERT_NE(view, nullptr);
        // Indexes from 100 up are expressions and those below are phrases. The second touch is
        // phrase 1, so the case also shows that both kinds share one waiting time.
        touchItem(view, 101);
        // Moves the stage's own clock, so the test does not really wait.
        m_stage.clock().advance(c.gap);
        touchItem(view, 1);
        auto messages = c.peer == 0 ? sentOnGame() : sentOnFriend();
        ASSERT_EQ(messages.size(), c.secondSent ? 2u : 1u);
        if (c.peer == 0) {
            EXPECT_EQ(messages[0].sub, 11);
            EXPECT_EQ(wireU16(messages[0].data, 0), 101);
        } else {
            EXPECT_EQ(qmtest::SocialTest::ids(messages)[0], "5/2");
            // The friend record has the peer at offset 0, the length at 41 and the type at 43, the
            // layout that the builder tests spell out.
            EXPECT_EQ(wireU32(messages[0].data, 0), kFriend);
            EXPECT_EQ(wireU16(messages[0].data, 41), 0); // an expression carries no length
            EXPECT_EQ(wireU16(messages[0].data, 43), 101);
        }
        // A refused send shows the banner and leaves neither a record nor a row, which the three
        // checks below cover together.
        const bool refused = !c.secondSent;
        EXPECT_EQ(m_banners, refused ? std::vector<std::string>{global()->language("Chatwait")}
                                     : std::vector<std::string>{});
        EXPECT_EQ(global()->getChatRecordList(c.peer).size(), c.secondSent ? 2u : 1u);
        EXPECT_EQ(list(view, "ListView_jl")->getItems().size(), c.secondSent ? 2u : 1u);
        // Removed so that the next case runs with a single panel, as an open one listens for new
        // records too.
        view->removeFromParent();
    }
}

TEST_F(ChatViewTest, TypedTextHasNoTimeLimitAndEmptyTextSendsNothing) {
    ChatView* view = open(0);
    ASSERT_NE(view, nullptr);
    view->toggleTyping();
    view->onButtonSend(); // nothing typed
    EXPECT_TRUE(sentOnGame().empty());
    EXPECT_TRUE(global()->getChatRecordList(0).empty());

    // Two texts go out with no time between them, which the table would refuse for expressions.
    typeAndSend(view, "hello");
    typeAndSend(view, "again");
    auto messages = sentOnGame();
    ASSERT_EQ(qmtest::SocialTest::ids(messages), (std::vector<std::string>{"100/10", "100/10"}));
    // The length field holds the full 128 bytes of the text field, not the 5 characters of
    // "hello".
    EXPECT_EQ(wireU16(messages[0].data, 0), 128);
    EXPECT_EQ(wireText(messages[0].data, 10, 128), "hello");
    // The box is emptied after a send, so a second press would not repeat the text.
    EXPECT_EQ(view->editBox()->getText(), "");
    // Two entries for two texts: the press with nothing typed posted no notification.
    EXPECT_EQ(m_chat.heard, (std::vector<std::pair<int, int>>{{0, 0}, {0, 0}}));
}

TEST_F(ChatViewTest, FriendTextAddsOwnRecordAndPostsWithThePeer) {
    // The panel sends on the friend connection, then stores its own copy of the text and announces
    // it under the friend's id.
    ChatView* view = open(kFriend);
    ASSERT_NE(view, nullptr);
    typeAndSend(view, "see you");
    auto messages = sentOnFriend();
    ASSERT_EQ(qmtest::SocialTest::ids(messages), (std::vector<std::string>{"5/2"}));
    EXPECT_EQ(wireU32(messages[0].data, 0), kFriend);
    EXPECT_EQ(wireU32(messages[0].data, 4), kMe);
    EXPECT_EQ(wireU16(messages[0].data, 43), 1001);
    EXPECT_EQ(wireText(messages[0].data, 45, 128), "see you");

    const auto& records = global()->getChatRecordList(kFriend);
    ASSERT_EQ(records.size(), 1u);
    // The own record has the same type as the one sent, so it is drawn like any other text; the
    // user id is what marks it as the player's.
    EXPECT_EQ(records.back().wType, 1001);
    EXPECT_EQ(records.back().wValue, 0);
    EXPECT_EQ(records.back().dwUserID, kMe);
    EXPECT_STREQ(records.back().szContent, "see you");
    EXPECT_STREQ(records.back().szNickName, kMyName);
    EXPECT_EQ(m_chat.heard, (std::vector<std::pair<int, int>>{{0, static_cast<int>(kFriend)}}));
    // The conversation with this friend is the open one, so sending leaves nothing unread.
    ASSERT_EQ(global()->m_HuihuaList.size(), 1u);
    EXPECT_EQ(global()->m_HuihuaList[0].dwUnread, 0u);
}

// The record and its notification depend on the send succeeding. If they came first, the player
// would see lines that the friend did not get. The typed text and the expression are both tried.
TEST_F(ChatViewTest, SendRefusedBySocketRecordsNothing) {
    TCPSocketManager::getInstance()->Disconnect(3);
    ChatView* view = open(kFriend);
    ASSERT_NE(view, nullptr);
    typeAndSend(view, "lost");
    touchItem(view, 102);
    EXPECT_TRUE(global()->getChatRecordList(kFriend).empty());
    EXPECT_TRUE(m_chat.heard.empty());
}

TEST_F(ChatViewTest, BadWordsBecomeOneStarPerCharacter) {
    ChatView::m_badWordsVec = {"坏蛋", "bad"};
    // Two stars replace the first 坏蛋 and three replace bad, which makes five. The stars count
    // characters, not bytes. The second 坏蛋 stays, as one call replaces the first place where each
    // word stands.
    EXPECT_EQ(ChatView::filterBadWords("你坏蛋bad坏蛋"), "你*****坏蛋");
    EXPECT_EQ(ChatView::filterBadWords("fine"), "fine");

    gx::FileUtils::instance().addOverlayFile(
        "config/badwords.xml", "<words><w value=\"foo\"/><w value=\"\"/><w/><w value=\"bar\"/></words>");
    ChatView::m_badWordsVec.clear();
    // Four elements give two words, because an entry without a usable value is passed over and
    // does not end the loading.
    ChatView::loadBadWords("config/badwords.xml");
    EXPECT_EQ(ChatView::m_badWordsVec, (std::vector<std::string>{"foo", "bar"}));
    ChatView::loadBadWords("");
    // A file that cannot be found leaves the loaded words as they were, which the size of 2
    // confirms.
    ChatView::loadBadWords("config/missing.xml");
    EXPECT_EQ(ChatView::m_badWordsVec.size(), 2u);
}

// A character is 24 wide here, so 12 fit in 300. Five make 120 by 24, and 26 make three lines, 72
// high. The bubble adds 25 to the width and 30 to the height but is at least 65 high, so 24 + 30 =
// 54 becomes 65. The row adds another 20: 85, 98 and 122.
TEST_F(ChatViewTest, TextRowsWrapAtThreeHundred) {
    struct Case {
        std::string text;
        gx::Size label;
        gx::Size bubble;
        float rowHeight;
    } cases[] = {
        {"abcde", {120, 24}, {145, 65}, 85},              // short: bubble at its minimum height
        {std::string(20, 'x'), {300, 48}, {325, 78}, 98}, // 480 wide: two lines of 300
        {std::string(26, 'y'), {300, 72}, {325, 102}, 122},
    };
    ChatView* view = open(0);
    ASSERT_NE(view, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        global()->addChatRecord(0, 42, "other", 1, 0, 1001, 0, c.text);
        // Storing a record draws nothing by itself; the panel adds its row on this notification,
        // and the newest row is the last one.
        post(NOTIFY_KIND_CHAT, 0, 0);
        gx::ui::Widget* row = list(view, "ListView_jl")->getItems().back();
        gx::Node* bubble = content(row);
        ASSERT_NE(bubble, nullptr);
        auto* label = dynamic_cast<gx::Label*>(bubble->getChildren().front());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getContentSize(), c.label);
        EXPECT_EQ(bubble->getContentSize(), c.bubble);
        EXPECT_EQ(row->getContentSize(), gx::Size(510, c.rowHeight));
        auto* picture = dynamic_cast<gx::ui::ImageView*>(bubble);
        EXPECT_EQ(picture->getTextureFile(), "vekui/chat/Bubble_s.png");
        EXPECT_EQ(bubble->getPosition(), gx::Vec2(80, 10)); // another sender: left side
        EXPECT_EQ(label->getPosition(), gx::Vec2(15, c.bubble.height / 2));
    }
}

// The width grows by 2.5 a second, from 100 at 0 to 250 at 60. The seconds stand 85 past the
// bubble's width for another sender (100 + 85 = 185, 250 + 85 = 335). For the player's own row
// they are mirrored in the 510 wide row: 510 - 250 - 85 = 175. Their height of 42.5 is the row's
// margin of 10 plus half of 65.
TEST_F(ChatViewTest, VoiceRowsGrowWithSecondsAndMarkUnplayed) {
    struct Case {
        uint32_t sender;
        int seconds;
        float width;
        bool marked;
        float labelX;
    } cases[] = {{42, 0, 100, true, 185}, {42, 60, 250, true, 335}, {kMe, 60, 250, false, 175}};
    ChatView* view = open(0);
    ASSERT_NE(view, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        global()->addChatRecord(0, c.sender, "v", 1, 0, 1000, static_cast<uint16_t>(c.seconds),
                                "http://voice.local/a.amr");
        post(NOTIFY_KIND_CHAT, 0, 0);
        gx::ui::Widget* row = list(view, "ListView_jl")->getItems().back();
        gx::Node* bubble = content(row);
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(bubble->getContentSize(), gx::Size(c.width, 65));
        // The bubble's name is where its voice address is kept, so the touched node is enough to
        // find the recording.
        EXPECT_EQ(bubble->getName(), "http://voice.local/a.amr");
        EXPECT_EQ(bubble->getChildByTag(ChatView::kNewMarkTag) != nullptr, c.marked);
        // Without this flag a row that has no label would pass the loop unchecked.
        bool labelFound = false;
        for (gx::Node* child : row->getChildren())
            if (auto* label = dynamic_cast<gx::Label*>(child)) {
                labelFound = true;
                EXPECT_EQ(label->getString(), std::to_string(c.seconds) + "\"");
                EXPECT_EQ(label->getPosition(), gx::Vec2(c.labelX, 42.5f));
            }
        EXPECT_TRUE(labelFound);
    }
}

// Touching a bubble and fetching its recording are checked apart: the touch counts as played for
// all four keys, while playRecord accepts just the one on the voice service's host.
TEST_F(ChatViewTest, TouchingAVoiceBubblePlaysOnlyVoiceServiceAddresses) {
    struct Case {
        const char* key;
        bool fetched;
    } cases[] = {{"/etc/passwd", false},
                 {"file:///sdcard/a.amr", false},
                 {"http://evil.example/a.amr", false},
                 {"http://voice.local/k1.amr", true}};
    ChatView* view = open(0);
    ASSERT_NE(view, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        global()->addChatRecord(0, 42, "v", 1, 0, 1000, 3, c.key);
        post(NOTIFY_KIND_CHAT, 0, 0);
        gx::Node* bubble = content(list(view, "ListView_jl")->getItems().back());
        ASSERT_NE(bubble, nullptr);
        view->onChickBubble(bubble, gx::ui::TouchEventType::ENDED);
        // The mark goes from the bubble and the stored record is flagged as well, so the state is
        // not tied to this panel.
        EXPECT_EQ(bubble->getChildByTag(ChatView::kNewMarkTag), nullptr);
        EXPECT_EQ(global()->getChatRecordList(0).back().cbPlayed, 1);
        // The bubble hands its key to the voice manager, which fetches only the voice service's own
        // addresses; a local path or another host is never fetched.
        EXPECT_EQ(YYVoiceManager::getInstance()->playRecord(c.key), c.fetched);
    }
    m_stage.advance(0.2);
    EXPECT_TRUE(YVSDK::YVTool::getInstance()->service().played().empty()); // nothing was ever uploaded
}

TEST_F(ChatViewTest, RowsFollowTheirPeerAndKnownTypesOnly) {
    ChatView* view = open(kFriend);
    ASSERT_NE(view, nullptr);
    // The record belongs to another conversation and its notification names that peer, so the open
    // panel must add no row.
    global()->addChatRecord(kFriend + 1, 9, "x", 1, 0, 1001, 0, "not mine");
    post(NOTIFY_KIND_CHAT, 0, static_cast<int>(kFriend + 1));
    EXPECT_TRUE(list(view, "ListView_jl")->getItems().empty());

    const uint16_t types[] = {1001, 0, 100, 1000, 1002, 99, 500};
    for (uint16_t type : types) {
        // Each record is announced on its own, as the panel draws on notifications. A refused type
        // must simply add no row.
        global()->addChatRecord(kFriend, kFriend, "Pal", 1, 0, type, 0, "t");
        post(NOTIFY_KIND_CHAT, 0, static_cast<int>(kFriend));
    }
    // Shown: text, phrase 0, expression 0, voice. Refused: an unknown type, phrase 99 and expression 400,
    // which were never loaded.
    EXPECT_EQ(list(view, "ListView_jl")->getItems().size(), 4u);
}

TEST_F(ChatViewTest, BuildingShowsTitlesPhrasesAndStoredRecords) {
    // Stored before the panel exists and not announced, so the two rows below can come only from
    // building.
    global()->addChatRecord(0, 42, "a", 1, 0, 1001, 0, "earlier");
    global()->addChatRecord(0, 42, "a", 1, 0, 101, 0, "");
    ChatView* table = open(0);
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(node(table, "Text_title")->isVisible());
    EXPECT_TRUE(node(table, "Image_title")->isVisible());
    EXPECT_TRUE(node(table, "Button_ph")->isVisible());
    // At the table the expression button makes room for the phrase button; in a friend chat that
    // button is hidden and this one moves to 448.
    EXPECT_EQ(node(table, "Button_ex")->getPosition(), gx::Vec2(407, 55));
    EXPECT_EQ(list(table, "ListView_ph")->getItems().size(), 2u);
    // Four pictures to a row, rounded up: 5 expressions would need (5 + 3) / 4 = 2 rows.
    EXPECT_EQ(list(table, "ListView_Ex")->getItems().size(), (ChatView::m_ExpressionPathVec.size() + 3) / 4);
    EXPECT_EQ(list(table, "ListView_jl")->getItems().size(), 2u);
    // Stands at 2 after building and has run out two frames later, so a test that looks at it must
    // count its steps.
    EXPECT_EQ(table->scrollCounter(), 2);
    m_stage.step();
    m_stage.step();
    EXPECT_EQ(table->scrollCounter(), 0);
    table->removeFromParent();

    // The title comes from the friend entry that SetUp stored; the picture title and the phrases
    // belong to the table chat.
    ChatView* pal = open(kFriend);
    ASSERT_NE(pal, nullptr);
    auto* title = dynamic_cast<gx::ui::Text*>(node(pal, "Text_title"));
    EXPECT_TRUE(title->isVisible());
    EXPECT_EQ(title->getString(), "Pal");
    EXPECT_FALSE(node(pal, "Image_title")->isVisible());
    EXPECT_FALSE(node(pal, "Button_ph")->isVisible());
    EXPECT_EQ(node(pal, "Button_ex")->getPosition(), gx::Vec2(448, 55));
    EXPECT_TRUE(list(pal, "ListView_ph")->getItems().empty());
}

// One of the three lists shows at a time. Switching from one list to another swaps them directly,
// and pressing the button of the visible list brings the records back.
TEST_F(ChatViewTest, ListAndTypingTogglesSwapControls) {
    ChatView* view = open(0);
    ASSERT_NE(view, nullptr);
    auto* ex = list(view, "ListView_Ex");
    auto* ph = list(view, "ListView_ph");
    auto* jl = list(view, "ListView_jl");
    view->toggleExpressions();
    EXPECT_TRUE(ex->isVisible());
    EXPECT_FALSE(jl->isVisible());
    view->togglePhrases();
    EXPECT_TRUE(ph->isVisible());
    EXPECT_FALSE(ex->isVisible());
    view->togglePhrases();
    EXPECT_TRUE(jl->isVisible());
    EXPECT_FALSE(ph->isVisible());

    auto* shuru = dynamic_cast<gx::ui::Button*>(node(view, "Button_shuru"));
    // Typing replaces the voice button by the edit box and the send button, and hides the phrase
    // and expression buttons to make room. The toggle's own picture changes to what the next press
    // would bring.
    view->toggleTyping();
    ASSERT_NE(view->editBox(), nullptr);
    EXPECT_EQ(view->editBox()->getMaxLength(), 40);
    EXPECT_EQ(shuru->getNormalFile(), "vekui/chat/btn_yy.png");
    EXPECT_FALSE(node(view, "Button_voice")->isVisible());
    EXPECT_TRUE(node(view, "Button_Send")->isVisible());
    EXPECT_FALSE(node(view, "Button_ph")->isVisible());
    EXPECT_FALSE(node(view, "Button_ex")->isVisible());
    view->toggleTyping();
    EXPECT_EQ(shuru->getNormalFile(), "vekui/chat/btn_jp.png");
    EXPECT_TRUE(node(view, "Button_voice")->isVisible());
    EXPECT_TRUE(node(view, "Button_ph")->isVisible());
    // The box is hidden, not destroyed, so the pointer is still good after the second toggle.
    EXPECT_FALSE(view->editBox()->isVisible());
}

TEST_F(ChatViewTest, OpeningClearsUnreadAndATouchOutsideCloses) {
    // The conversation exists with unread messages before the panel opens, so the count of 0 below
    // is the work of opening it.
    global()->m_HuihuaList.push_back(tagHuihua{kFriend, HUIHUA_CHAT, 10, 3});
    ChatView* view = open(kFriend);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(global()->m_nOpenChatPeer, static_cast<int>(kFriend));
    EXPECT_EQ(global()->getHuihuaCount(), 0);
    // The panel goes away by itself in this test; a weak reference can be asked about that, where
    // a bare pointer would dangle.
    gx::WeakRef<ChatView> alive(view);
    gxtest::tap({900, 400}); // on the panel: stays
    m_stage.step();
    EXPECT_TRUE(alive.get());
    gxtest::tap({100, 400}); // beside it
    // Lets a frame pass before looking, so that the closing has been carried out.
    m_stage.step();
    EXPECT_FALSE(alive.get());
    EXPECT_EQ(global()->m_nOpenChatPeer, 0);
}

// A friend's text as the friend service sends it (main 5, sub 102).
void friendSays(uint32_t peer, const char* text) {
    qmtest::Bytes record = qmtest::friendChatRecord("Pal", peer, peer, 0, CHAT_TYPE_TEXT, text);
    TcpHandlerFriendService::getInstance()->OnTCPSocketRead(3, 5, 102, record.data(),
                                                            static_cast<unsigned short>(record.size()));
}

// m_nOpenChatPeer decides whether an arriving message counts as read, so it must be reset however
// the panel ends, not just when a touch closes it.
TEST_F(ChatViewTest, APanelThatGoesWithItsSceneNoLongerTakesTheFriendsMessagesAsRead) {
    constexpr uint32_t kOther = 6200;
    global()->m_FriendMap[kOther] = person(kOther, 0, "Other");
    ChatView* view = open(kFriend);
    ASSERT_NE(view, nullptr);
    friendSays(kFriend, "seen"); // read while the panel shows
    EXPECT_EQ(global()->getHuihuaCount(), 0);

    gx::WeakRef<ChatView> alive(view);
    // Nothing asks the panel to close here; it is destroyed with its old scene and has to reset
    // the open peer on that way out.
    m_stage.show(gx::Scene::create()); // the friends screen's scene is replaced, the panel with it
    m_stage.step();
    ASSERT_FALSE(alive.get());
    EXPECT_EQ(global()->m_nOpenChatPeer, 0);
    friendSays(kFriend, "unseen");
    EXPECT_EQ(global()->getHuihuaCount(), 1);

    // A panel that goes after another friend's was opened leaves that one open.
    ChatView* first = open(kFriend);
    ChatView* second = open(static_cast<int>(kOther));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The open peer is kOther by now. The first panel may reset it only while it still names its
    // own peer; otherwise the next message from kOther would count as unread.
    first->removeFromParent();
    m_stage.step();
    EXPECT_EQ(global()->m_nOpenChatPeer, static_cast<int>(kOther));
    friendSays(kOther, "seen too");
    friendSays(kFriend, "unseen too");
    // The one unread conversation is kFriend's, from "unseen too"; the message from kOther was
    // taken as read by the second panel.
    EXPECT_EQ(global()->getHuihuaCount(), 1); // kFriend's was reset when its panel opened again
}

// The phrases are found through the folder registered for a game kind, and each load replaces the
// list of the one before.
TEST_F(ChatViewTest, PhrasesComeFromTheGamesFolder) {
    GameManager::getInstance()->register_PhrasesPath(kKind, "Game/Probe/Phrase");
    gx::FileUtils::instance().addOverlayFile(
        "Game/Probe/Phrase/config.plist",
        "<plist version=\"1.0\"><dict><key>VoiceCount</key><string>3</string>"
        "<key>ChatCount</key><integer>2</integer>"
        "<key>chat_1</key><string>one</string>"
        "<key>chat_2</key><string>two</string></dict></plist>");
    // The phrases are numbered from 1 up to ChatCount, so 2 reads chat_1 and chat_2. One count is
    // written as a string and the other as an integer, and both must be understood.
    ChatView::loadPhrases(kKind);
    EXPECT_EQ(ChatView::m_PhrasesVec, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(ChatView::m_VoiceCount, 3);

    gx::FileUtils::instance().addOverlayFile(
        "Game/Probe/Phrase/config.plist",
        "<plist version=\"1.0\"><dict><key>VoiceCount</key><string></string>"
        "</dict></plist>");
    // This config has no ChatCount, so the phrases of the first load must go and not linger.
    ChatView::loadPhrases(kKind);
    EXPECT_TRUE(ChatView::m_PhrasesVec.empty());
    EXPECT_EQ(ChatView::m_VoiceCount, 1);

    // Filled by hand first, as the list is already empty here and a load that did nothing would
    // pass unnoticed.
    ChatView::m_PhrasesVec = {"stale"};
    GameManager::getInstance()->register_PhrasesPath(kKind, "");
    ChatView::loadPhrases(kKind);
    EXPECT_TRUE(ChatView::m_PhrasesVec.empty());
    ChatView* view = open(0);
    ASSERT_NE(view, nullptr);
    // A table without phrases keeps its button; the list behind it is just empty.
    EXPECT_TRUE(node(view, "Button_ph")->isVisible());
}

TEST_F(ChatViewTest, SeatBubblesFaceTheirSideAndLeaveAfterThreeSeconds) {
    // Done first because the last part of the test opens the chat through the hook that this
    // installs.
    ChatView::RegisterFrameHooks();
    gx::Node* parent = m_stage.scene();
    // Held weakly because the bubble removes itself, and the check after three seconds must not
    // touch a dead node.
    gx::WeakRef<gx::Node> text(ChatView::CreateTextBubble(parent, {300, 200}, true, "hi"));
    ASSERT_TRUE(text.get());
    // A bubble for the right side hangs by its lower right corner and one for the left by its
    // lower left, so both grow towards the middle of the table.
    EXPECT_EQ(text.get()->getAnchorPoint(), gx::Vec2(1, 0));
    EXPECT_EQ(dynamic_cast<gx::ui::ImageView*>(text.get())->getTextureFile(), "vekui/chat/Bubble.png");
    gx::Node* voice = ChatView::CreateVoiceBubble(parent, {300, 200}, false, "http://voice.local/x", 60);
    // The same width rule as in the rows: 100 + 60 * 2.5 = 250. The mark sits 15 inside the right
    // edge, at 235.
    EXPECT_EQ(voice->getContentSize(), gx::Size(250, 65));
    EXPECT_EQ(voice->getAnchorPoint(), gx::Vec2(0, 0));
    EXPECT_EQ(voice->getName(), "http://voice.local/x");
    EXPECT_EQ(voice->getChildByTag(ChatView::kNewMarkTag)->getPosition().x, 235);
    EXPECT_EQ(ChatView::CreateExpressionBubble(parent, {0, 0}, false, 50), nullptr); // no such phrase
    // Index 1 is the second of the two phrases from SetUp; 50 is past their end, and 1100 means
    // expression 1000, which is not loaded. Both of those give null and no bubble.
    EXPECT_NE(ChatView::CreateExpressionBubble(parent, {0, 0}, false, 1), nullptr);
    EXPECT_EQ(ChatView::CreateExpressionBubble(parent, {0, 0}, false, 100 + 1000), nullptr);

    // A little more than the three seconds, so the bubble's removal has had its frame.
    m_stage.advance(3.2);
    EXPECT_FALSE(text.get());

    // Through the frame's hook, the table chat opens on the given parent.
    ASSERT_TRUE(frame_hooks::hooks().chatView);
    // The hook takes the parent and the drawing order but no peer, so the panel it opens must be
    // the table's, with peer 0.
    frame_hooks::hooks().chatView(parent, 7);
    bool found = false;
    for (gx::Node* child : parent->getChildren())
        if (auto* view = dynamic_cast<ChatView*>(child))
            found = view->peer() == 0 && child->getLocalZOrder() == 7;
    EXPECT_TRUE(found);
}

} // namespace
