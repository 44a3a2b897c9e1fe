// The friends screen: order and state texts of friends, search and key modes, search results, the
// messages page with requests and conversations, the new-message mark and the WeChat invitation.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/util/node_search.h"
#include "core/util/text_format.h"
#include "engine/sprite.h"
#include "engine/text_metrics.h"
#include "frame/chat_view.h"
#include "lobby/friend_layer.h"
#include "tests/support/layout_check.h"
#include "tests/support/social_fixture.h"

namespace {

// Opens the friends screen over the global friend, request and conversation maps. Tests change a
// map and post a notice as the network code would, or call the screen's handlers directly, then
// check the rows, the labels and the requests sent to the friend service.
class FriendLayerTest : public qmtest::SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        // A friend's status can be a server id. This entry lets status 2100 be shown as the room
        // name "Landlord hall".
        tagGameServer room = {};
        room.wServerID = 2100;
        room.wServerPort = 1;
        std::strcpy(room.szServerName, "Landlord hall");
        global()->m_GameServerMap[2100] = room;
    }
    FriendLayer* open() {
        FriendLayer* layer = FriendLayer::create();
        if (layer) m_stage.scene()->addChild(layer);
        // Reading the messages discards them, so later checks of what was sent begin with the
        // test's own actions.
        sentOnFriend(); // the friend-list request made on opening
        return layer;
    }
    static gx::ui::ListView* list(FriendLayer* layer, const char* name) {
        return dynamic_cast<gx::ui::ListView*>(TLSeekNodeByName(layer, name));
    }
    // Rows are tagged with user ids, so this gives the order in which people are shown.
    static std::vector<int> rowTags(gx::ui::ListView* list) {
        std::vector<int> tags;
        for (gx::ui::Widget* row : list->getItems())
            tags.push_back(row->getTag());
        return tags;
    }
    static std::string text(gx::Node* row, const char* name) {
        auto* t = dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(row, name));
        return t ? t->getString() : "<none>";
    }
    static void touch(gx::Node* node, void (FriendLayer::*handler)(gx::Ref*, gx::ui::TouchEventType),
                      FriendLayer* layer) {
        (layer->*handler)(node, gx::ui::TouchEventType::ENDED);
    }
};

TEST_F(FriendLayerTest, LayoutHoldsEveryNameTheScreenBinds) {
    // Works from the layout alone, so a renamed node is reported by name before it turns up as a
    // null pointer in another test.
    EXPECT_TRUE(gxtest::layoutHasNames(FriendLayer::kLayout,
                                       {gxtest::seek("Panel_top/Button_Home"),
                                        gxtest::seek("Panel_top/Image_newmsg"),
                                        gxtest::seek("Panel_top/Button_1"),
                                        gxtest::seek("Panel_top/Button_3"),
                                        gxtest::seek("Panel_jpy/Panel_Ret/ListView_ret/Image_sub/Button_tj"),
                                        gxtest::seek("Panel_Ret/Button_back"),
                                        gxtest::seek("Panel_jpy/Text_Tishi"),
                                        gxtest::seek("Panel_ss/Sprite_tishi"),
                                        gxtest::seek("Panel_ss/Button_ss"),
                                        gxtest::seek("Panel_ss/Button_kljpy"),
                                        gxtest::seek("Panel_ss/Button_weixin"),
                                        gxtest::seek("Panel_ss/Image_20"),
                                        gxtest::seek("Panel_py/Panel_More/Button_PG"),
                                        gxtest::seek("Panel_More/Button_LT"),
                                        gxtest::seek("Panel_More/Button_DELETE"),
                                        gxtest::seek("Panel_py/ListView_py/Image_sub/Button_more"),
                                        gxtest::seek("ListView_py/Image_sub/Text_Quan"),
                                        gxtest::seek("ListView_py/Image_sub/Text_Score"),
                                        gxtest::seek("ListView_py/Image_sub/Text_state"),
                                        gxtest::seek("ListView_msg/Image_sub/Button_Jieshou"),
                                        gxtest::seek("ListView_msg/Image_sub/Button_Jujue"),
                                        gxtest::seek("ListView_msg/Image_sub/Image_count/Text_1"),
                                        gxtest::seek("ListView_msg/Image_sub/Image_head")}));
}

TEST_F(FriendLayerTest, FriendsSortByStatusWordWithTheirStateTexts) {
    // Status -1 is offline, 0 is online, and a larger number is a room looked up in the server
    // map. The value 5 has no entry there.
    struct Case {
        uint32_t id;
        int32_t status;
        std::string state;
        bool white;
    } cases[] = {
        {11, -1, global()->language("FriendState1"), false},
        {12, 0, global()->language("FriendState2"), true},
        {13, 2100, "Landlord hall", true},
        {14, 5, "-", true}, // an unknown room keeps the layout's text
    };
    for (const Case& c : cases)
        global()->m_FriendMap[c.id] = person(c.id, c.status);
    FriendLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    auto* friends = list(layer, "ListView_py");
    // Highest status first: 2100, 5, 0, -1. The ids are chosen so that sorting by id in either
    // direction would give another result.
    EXPECT_EQ(rowTags(friends), (std::vector<int>{13, 14, 12, 11}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        gx::Node* row = friends->getChildByTag(static_cast<int>(c.id));
        ASSERT_NE(row, nullptr);
        auto* state = dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(row, "Text_state"));
        EXPECT_EQ(state->getString(), c.state);
        // Compares two truth values: the text must be white for those online and any other colour
        // for the offline friend.
        EXPECT_EQ(state->getTextColor() == gx::Color4B(255, 255, 255, 255), c.white);
    }
    // The first tab shows, though the friend list was built at once.
    EXPECT_TRUE(TLSeekNodeByName(layer, "Panel_jpy")->isVisible());
    EXPECT_FALSE(TLSeekNodeByName(layer, "Panel_py")->isVisible());
    auto* first = dynamic_cast<gx::ui::Widget*>(TLSeekNodeByName(layer, "Button_1"));
    // The button of the tab being shown is disabled, which is how the current tab is recognised
    // here.
    EXPECT_FALSE(first->isEnabled());

    // A friend-list change rebuilds it.
    global()->m_FriendMap.erase(13);
    // Notice 2 reports a changed friend list, and notice 0 reports search results. The map is
    // changed first because the rebuild reads it.
    post(NOTIFY_KIND_FRIEND, 2);
    // The rows are replaced but the list node stays, so the pointer taken earlier is still good.
    EXPECT_EQ(rowTags(friends), (std::vector<int>{14, 12, 11}));
}

TEST_F(FriendLayerTest, KeyModeTakesSixDigitsAndUserModeFifteenCharacters) {
    FriendLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    gx::ui::EditBox* box = layer->searchBox();
    EXPECT_EQ(box->getMaxLength(), 15);
    // Command 10017 switches between the two modes; the screen opens in user mode.
    layer->onButtonCmd(10017);
    EXPECT_FALSE(layer->searchMode());
    box->typeText("12ab345678");
    // Letters are dropped before the limit applies: "12ab345678" becomes "12345678" and is then
    // cut to six digits.
    EXPECT_EQ(box->getText(), "123456");
    EXPECT_EQ(box->getPlaceHolder(), global()->language("FriendSearchKL"));
    EXPECT_EQ(dynamic_cast<gx::Sprite*>(TLSeekNodeByName(layer, "Sprite_tishi"))->getTexturePath(),
              "vekui_new/friend-tishi-kl.png");
    layer->onButtonCmd(10012);
    auto sent = sentOnFriend();
    // The search button sends 5/10 in key mode and 5/9 in user mode.
    ASSERT_EQ(ids(sent), (std::vector<std::string>{"5/10"}));
    EXPECT_EQ(m_banners, (std::vector<std::string>{global()->language("SendDataSuccess")}));

    layer->onButtonCmd(10017);
    EXPECT_TRUE(layer->searchMode());
    // Typing adds to the text already there, so the box is emptied first to test the limit from
    // zero.
    box->setText("");
    box->typeText("名字abcdefghijklmnopq");
    // Nineteen characters are typed and fifteen stay. The limit counts code points: the two
    // Chinese characters take three bytes each in UTF-8, so the kept text is 19 bytes long.
    EXPECT_EQ(gx::codePointCount(box->getText()), 15u);
    EXPECT_EQ(box->getInputMode(), gx::ui::EditBox::InputMode::ANY);
    EXPECT_EQ(dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(layer, "Text_Tishi"))->getString(),
              formatText(global()->language("FriendTishi1"), kMe));
}

TEST_F(FriendLayerTest, SearchShowsResultsOrSaysThereAreNone) {
    // Already a friend, which decides the state of the add button when this person turns up among
    // the results.
    global()->m_FriendMap[21] = person(21, 0);
    FriendLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    // An empty box must not start a search.
    layer->onButtonCmd(10012); // nothing typed
    EXPECT_TRUE(sentOnFriend().empty());

    global()->m_SearchFriendMap[99] = person(99, 0); // stale results go before a new search
    layer->searchBox()->typeText("bob");
    layer->onButtonCmd(10012);
    // Emptied when the search starts, not when the answer comes; otherwise person 99 could be
    // shown as a result of the new search.
    EXPECT_TRUE(global()->m_SearchFriendMap.empty());
    EXPECT_EQ(ids(sentOnFriend()), (std::vector<std::string>{"5/9"}));
    // The loading sign goes on with the request and off with the answer, whether or not anybody
    // was found.
    EXPECT_EQ(m_loading, (std::vector<bool>{true}));

    // The map is still empty, so this answer means nobody was found: a banner appears and the
    // result page stays hidden.
    post(NOTIFY_KIND_FRIEND, 0);
    EXPECT_EQ(m_loading, (std::vector<bool>{true, false}));
    EXPECT_EQ(m_banners, (std::vector<std::string>{global()->language("NotsearchRelust")}));
    EXPECT_FALSE(TLSeekNodeByName(layer, "Panel_Ret")->isVisible());

    global()->m_SearchFriendMap[21] = person(21, 0);
    global()->m_SearchFriendMap[22] = person(22, 2100);
    post(NOTIFY_KIND_FRIEND, 0);
    auto* results = list(layer, "ListView_ret");
    EXPECT_TRUE(TLSeekNodeByName(layer, "Panel_Ret")->isVisible());
    EXPECT_FALSE(TLSeekNodeByName(layer, "Panel_ss")->isVisible());
    // Results follow the friends' order, higher status first, so 22 in a room comes before 21.
    ASSERT_EQ(rowTags(results), (std::vector<int>{22, 21}));
    // Row 1 is person 21, a friend already, so adding is disabled. Row 0 is person 22, who can be
    // added.
    auto* addPresent = dynamic_cast<gx::ui::Widget*>(TLSeekNodeByName(results->getItems()[1], "Button_tj"));
    auto* addNew = dynamic_cast<gx::ui::Widget*>(TLSeekNodeByName(results->getItems()[0], "Button_tj"));
    EXPECT_FALSE(addPresent->isEnabled());
    EXPECT_TRUE(addNew->isEnabled());
    layer->onAddBtn(addNew, gx::ui::TouchEventType::ENDED);
    // Disabled at once, without waiting for an answer, so a second touch does not repeat the
    // request.
    EXPECT_FALSE(addNew->isEnabled());
    auto sent = sentOnFriend();
    ASSERT_EQ(ids(sent), (std::vector<std::string>{"5/3"}));
    // The id of the person to add starts at byte 37 of the request.
    EXPECT_EQ(qmtest::wireU32(sent[0].data, 37), 22u);

    // Command 10016 leaves the results and brings the search page back.
    layer->onButtonCmd(10016);
    EXPECT_FALSE(TLSeekNodeByName(layer, "Panel_Ret")->isVisible());
    EXPECT_TRUE(TLSeekNodeByName(layer, "Panel_ss")->isVisible());
}

TEST_F(FriendLayerTest, AcceptingTheLastRequestRemovesOnlyItsRowAndTheMark) {
    global()->m_FriendMap[31] = person(31, 0, "Ann");
    global()->m_FriendMap[32] = person(32, 0, "Ben");
    global()->m_FriendReqMap[41] = person(41, 0, "Cid");
    // The fields used here are the peer's id, the kind of entry, a number and the count of new
    // messages. Both friends' counts are 0, so the mark seen on opening comes from the pending
    // request.
    global()->m_HuihuaList = {tagHuihua{32, HUIHUA_INVITE, 200, 0}, tagHuihua{31, HUIHUA_CHAT, 100, 0},
                              tagHuihua{77, HUIHUA_CHAT, 50, 0}}; // 77 is no friend
    FriendLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    gx::Node* mark = TLSeekNodeByName(layer, "Image_newmsg");
    EXPECT_TRUE(mark->isVisible());
    layer->onBtnTopBtns(TLSeekNodeByName(layer, "Button_3"), gx::ui::TouchEventType::ENDED);
    auto* messages = list(layer, "ListView_msg");
    // The request comes before the conversations, and 77 gets no row. Friend 31 is shown ahead of
    // 32 although the list held them the other way round.
    ASSERT_EQ(rowTags(messages), (std::vector<int>{41, 31, 32}));
    EXPECT_EQ(text(messages->getItems()[0], "Text_state"),
              formatText(global()->language("ReqAddFriend"), "Cid"));
    EXPECT_EQ(text(messages->getItems()[1], "Text_state"),
              formatText(global()->language("NewChatUser"), "Ann"));
    EXPECT_EQ(text(messages->getItems()[2], "Text_state"),
              formatText(global()->language("LastInvate"), "Ben"));
    // Conversation rows have no accept button; it belongs to request rows.
    EXPECT_EQ(TLSeekNodeByName(messages->getItems()[1], "Button_Jieshou"), nullptr);

    // Switched on by hand, so that finding it hidden below proves that accepting the request did
    // it, not opening the page.
    mark->setVisible(true);
    gx::Node* accept = TLSeekNodeByName(messages->getItems()[0], "Button_Jieshou");
    layer->onAggreeBtn(accept, gx::ui::TouchEventType::ENDED);
    // Lets a frame run before the rows are counted, as the accepted row need not be gone within
    // the handler.
    m_stage.step();
    EXPECT_EQ(rowTags(messages), (std::vector<int>{31, 32}));
    EXPECT_TRUE(global()->m_FriendReqMap.empty());
    EXPECT_FALSE(mark->isVisible());
    auto sent = sentOnFriend();
    ASSERT_EQ(ids(sent), (std::vector<std::string>{"5/4"}));
}

TEST_F(FriendLayerTest, OpeningAConversationClearsItsCount) {
    global()->m_FriendMap[31] = person(31, 0, "Ann");
    // The last field is the number of unread messages, shown on the row as "2".
    global()->m_HuihuaList = {tagHuihua{31, HUIHUA_CHAT, 100, 2}};
    // A static list shared by all chat views, emptied so that the conversation opened below does
    // not depend on what ran before.
    ChatView::m_ExpressionPathVec.clear();
    FriendLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    layer->onBtnTopBtns(TLSeekNodeByName(layer, "Button_3"), gx::ui::TouchEventType::ENDED);
    // at() throws on an empty list, so a missing row fails the test here and not at a later
    // pointer.
    gx::ui::Widget* row = list(layer, "ListView_msg")->getItems().at(0);
    gx::Node* count = TLSeekNodeByName(row, "Image_count");
    EXPECT_TRUE(count->isVisible());
    EXPECT_EQ(text(row, "Text_1"), "2");
    // The row itself is the sender, unlike the accept and popup handlers, which are given a button
    // inside the row.
    layer->onChaKanChat(row, gx::ui::TouchEventType::ENDED);
    EXPECT_FALSE(count->isVisible());
    EXPECT_EQ(global()->getHuihuaCount(), 0);
    // The open peer is kept in the global state, beyond the screen that opened the conversation.
    EXPECT_EQ(global()->m_nOpenChatPeer, 31);
    EXPECT_FALSE(TLSeekNodeByName(layer, "Image_newmsg")->isVisible());
}

TEST_F(FriendLayerTest, PopupChatsOrDeletesTheChosenFriend) {
    global()->m_FriendMap[31] = person(31, 0, "Ann");
    FriendLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    gx::Node* more = TLSeekNodeByName(list(layer, "ListView_py")->getItems().at(0), "Button_more");
    // The handler gets just the button and has to work out from it which friend is meant;
    // chosenFriend holds the result for the popup's commands.
    layer->onPYMoreBtn(more, gx::ui::TouchEventType::ENDED);
    EXPECT_EQ(layer->chosenFriend(), 31);
    EXPECT_TRUE(TLSeekNodeByName(layer, "Panel_More")->isVisible());
    // Stays disabled for a friend who is online but in no room, status 0.
    EXPECT_FALSE(dynamic_cast<gx::ui::Widget*>(TLSeekNodeByName(layer, "Button_PG"))->isEnabled());
    // Command 11015 closes the popup and sends the 5/6 request for the chosen friend straight
    // away, with no further step in between.
    layer->onButtonCmd(11015);
    EXPECT_FALSE(TLSeekNodeByName(layer, "Panel_More")->isVisible());
    EXPECT_EQ(ids(sentOnFriend()), (std::vector<std::string>{"5/6"}));
}

TEST_F(FriendLayerTest, WeixinInvitationCarriesTheOwnId) {
    global()->m_BaseConfig.shareicon = "icon.png";
    global()->m_BaseConfig.shareurl = "https://share.example/";
    // Set to true first, so the last check shows that it was cleared and not merely false from the
    // start.
    global()->m_bShareRewardPending = true;
    FriendLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    layer->onButtonCmd(10018);
    auto calls = m_host.callsOf(host::Call::Share);
    ASSERT_EQ(calls.size(), 1u);
    // The arguments are compared by position. The description is the one with the player's own id
    // put in, while the icon and address come unchanged from the base configuration.
    EXPECT_EQ(calls[0].args,
              (std::vector<std::string>{"false", "icon.png", global()->language("InviteFriendTitle"),
                                        formatText(global()->language("InviteFriendDescrible"), kMe),
                                        "https://share.example/"}));
    EXPECT_FALSE(global()->m_bShareRewardPending);
}

} // namespace
