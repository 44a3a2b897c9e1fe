// Invitations: the online friends listed and invited, the WeChat link into the table, and the key pad.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/util/node_search.h"
#include "engine/stage.h"
#include "lobby/invite_friend_layer.h"
#include "tools/world/input.h"
#include "tests/support/layout_check.h"
#include "tests/support/social_fixture.h"

namespace {

using qmtest::wireText;
using qmtest::wireU16;

class InviteTest : public qmtest::SocialTest {
protected:
    // Puts the user in room 2100 with a plain server config. The share link takes its start
    // address from here, and the WeChat button needs a current room, so tests that change these
    // fields start again from the same state.
    void SetUp() override {
        SocialTest::SetUp();
        CGlobalUnits* g = global();
        tagGameServer room = {};
        room.wServerID = 2100;
        room.wServerPort = 1;
        std::strcpy(room.szServerName, "Friend hall");
        g->m_GameServerMap[2100] = room;
        g->m_wCurrentServerID = 2100;
        g->m_ServerConfig = tagServerConfig{};
        g->m_BaseConfig.StartUrl = "https://start.example/enter?";
        g->m_BaseConfig.shareicon = "icon.png";
    }
    InviteFriendLayer* open(const std::string& key = "8842") {
        InviteFriendLayer* layer = InviteFriendLayer::create(2100, 7, key);
        if (layer) m_stage.scene()->addChild(layer);
        // The result is dropped on purpose: reading takes what was sent so far, so a test then
        // sees only the messages it causes itself.
        sentOnFriend();
        return layer;
    }
};

TEST_F(InviteTest, LayoutsHoldEveryNameTheirScreensBind) {
    EXPECT_TRUE(
        gxtest::layoutHasNames(InviteFriendLayer::kLayout,
                               {gxtest::seek("Button_Weixin"), gxtest::seek("ListView_Friend/Panel_Sub"),
                                gxtest::seek("Panel_Sub/Image_head"), gxtest::seek("Panel_Sub/Text_NickName"),
                                gxtest::seek("Panel_Sub/Text_Score")}));
    // Three buttons, four digit texts and ten number buttons, 17 names in all. The number buttons
    // are also looked up by name when the keypad test presses them.
    std::vector<gxtest::NameLookup> keypad = {gxtest::seek("Button_Close"), gxtest::seek("Button_Create"),
                                              gxtest::seek("Button_Delete")};
    for (int i = 0; i < 4; ++i)
        keypad.push_back(gxtest::seek("Text_" + std::to_string(i)));
    for (int d = 0; d <= 9; ++d)
        keypad.push_back(gxtest::seek("btn_1_" + std::to_string(d)));
    EXPECT_TRUE(gxtest::layoutHasNames(InviteKeyLayer::kLayout, keypad));
}

TEST_F(InviteTest, OnlineFriendsAreListedAndEachTouchInvitesOne) {
    // The second argument is the status: 2100 is the room he is in, -1 is offline and 0 is online
    // in no room. Only -1 keeps a friend off the list, so 10 and 30 are shown, and each row's tag
    // is the user's id.
    global()->m_FriendMap[30] = person(30, 2100, "In room");
    global()->m_FriendMap[20] = person(20, -1, "Offline");
    global()->m_FriendMap[10] = person(10, 0, "Idle");
    InviteFriendLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    auto& rows = layer->friendList()->getItems();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->getTag(), 10);
    EXPECT_EQ(rows[1]->getTag(), 30);

    layer->onBtnUser(rows[0], gx::ui::TouchEventType::ENDED);
    layer->onBtnUser(rows[1], gx::ui::TouchEventType::ENDED);
    auto sent = sentOnFriend();
    // One message and one banner for each touch, so inviting the second friend does not repeat the
    // first.
    ASSERT_EQ(ids(sent), (std::vector<std::string>{"5/8", "5/8"}));
    EXPECT_EQ(m_banners.size(), 2u);
    EXPECT_EQ(m_banners[0], global()->language("SendDataSuccess"));

    // Changing the status does not touch the rows; the posted notice makes the layer read the map
    // again. It refills the list rather than adding to it: 3 rows, not 2 + 3.
    global()->m_FriendMap[20].nStatus = 0;
    post(NOTIFY_KIND_FRIEND, 2);
    EXPECT_EQ(layer->friendList()->getItems().size(), 3u);
}

TEST_F(InviteTest, ShareLinkAlwaysNamesChairNone) {
    InviteFriendLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    // Table 7 and the key come from create. 65535 is 0xFFFF, the 16-bit value for no chair, so the
    // link gives no seat away.
    EXPECT_EQ(layer->shareLink(),
              "https://start.example/enter?serverid=2100&tableid=7&chairid=65535&key=8842");
    layer->onBtnWeixin(nullptr, gx::ui::TouchEventType::ENDED);
    auto calls = m_host.callsOf(host::Call::Share);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args[1], "icon.png");
    EXPECT_EQ(calls[0].args[4], layer->shareLink());

    // An auto-start room and having no current room must each stop the share. The type goes back
    // to 0 before the second case so that each is tried alone. callsOf keeps earlier calls, so a
    // count still at 1 means neither touch shared.
    global()->m_ServerConfig.wServerType = SERVER_TYPE_AUTO_START;
    layer->onBtnWeixin(nullptr, gx::ui::TouchEventType::ENDED);
    global()->m_ServerConfig.wServerType = 0;
    global()->m_wCurrentServerID = 0;
    layer->onBtnWeixin(nullptr, gx::ui::TouchEventType::ENDED);
    EXPECT_EQ(m_host.callsOf(host::Call::Share).size(), 1u);
}

TEST_F(InviteTest, TouchOutsideTheListCloses) {
    InviteFriendLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    // The weak reference does not keep the layer alive, so it turns null once the scene lets go of
    // it; that is checked after one step of the stage.
    gx::WeakRef<InviteFriendLayer> alive(layer);
    gxtest::tap({50, 50});
    m_stage.step();
    EXPECT_FALSE(alive.get());
}

TEST_F(InviteTest, KeypadSendsItsFourDigitsOnce) {
    InviteKeyLayer* pad = InviteKeyLayer::create();
    ASSERT_NE(pad, nullptr);
    m_stage.scene()->addChild(pad);
    auto press = [&](int digit) {
        pad->onBtnNumber(TLSeekNodeByName(pad, "btn_1_" + std::to_string(digit)),
                         gx::ui::TouchEventType::ENDED);
    };
    press(1);
    press(2);
    press(3);
    pad->onButtonCmd(10013); // clears the third
    EXPECT_EQ(pad->digits(), "12");
    // The digits go 123, 12, 127 and then 1279. Nothing is sent at three digits; the fourth sends
    // by itself, and the 5 after it neither changes the digits nor sends again.
    press(7);
    EXPECT_TRUE(sentOnGame().empty());
    press(9);
    press(5); // all four filled: nothing more
    auto sent = sentOnGame();
    ASSERT_EQ(ids(sent), (std::vector<std::string>{"3/3"}));
    // Two 16-bit fields of 0xFFFF come first, so the key's text starts at byte 4.
    EXPECT_EQ(wireU16(sent[0].data, 0), 0xFFFF);
    EXPECT_EQ(wireU16(sent[0].data, 2), 0xFFFF);
    EXPECT_EQ(wireText(sent[0].data, 4, 33), "1279");
    EXPECT_EQ(pad->digits(), "1279");

    // This command sends the same digits again. The list holds one entry and not two because the
    // read above already took the first message.
    pad->onButtonCmd(10012);
    EXPECT_EQ(ids(sentOnGame()), (std::vector<std::string>{"3/3"}));
    // One more delete than there are digits: the fifth meets an empty pad and must leave it empty.
    for (int i = 0; i < 5; ++i)
        pad->onButtonCmd(10013);
    EXPECT_EQ(pad->digits(), "");
}

} // namespace
