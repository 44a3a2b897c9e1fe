// The lobby: game pages and dots, picking a game, the activity pop-up, the function screens and the
// back key.
#include <gtest/gtest.h>

#include <vector>

#include "core/state/global_units.h"
#include "core/state/message_center.h"
#include "core/util/node_search.h"
#include "engine/settings.h"
#include "engine/stage.h"
#include "lobby/plaza_layers.h"
#include "lobby/plaza_scene.h"
#include "lobby/select_room_layer.h"
#include "tools/world/input.h"
#include "tests/support/layout_check.h"
#include "tests/support/world_lobby.h"

namespace {

using qmtest::LobbyWorld;
using qmtest::RecordedLayer;

class PlazaTest : public qmtest::LobbyTest {
protected:
    PlazaScene* showLobby() {
        m_stage.show(PlazaScene::createScene());
        m_stage.step();
        return plaza();
    }
    PlazaScene* plaza() const {
        gx::Scene* scene = m_stage.scene();
        return scene && !scene->getChildren().empty() ? dynamic_cast<PlazaScene*>(scene->getChildren()[0])
                                                      : nullptr;
    }
    gx::Node* mainPanel() { return TLSeekNodeByName(plaza()->GetRoot(), "Panel_Plaza"); }
    void command(int c) { plaza()->onButtonCmd(c); }
    void post(int kind, int sub, int argument = 0, void* data = nullptr) {
        CMessageCenter::getInstance()->Notify(
            CNotification::Create(static_cast<enum_Notify_Subject_Kind>(kind), sub, data, false, argument));
    }
    gx::ui::PageView* pages() {
        return dynamic_cast<gx::ui::PageView*>(TLSeekNodeByName(plaza()->GetRoot(), "PageView_Game"));
    }
    // The lobby by day at noon, once the global state's start-up day/night check (3 s after it is
    // built) has run, so that it cannot undo a toggle: its background panel, null without a lobby.
    gx::Node* dayLobbyBackground() {
        LobbyWorld::User();
        CGlobalUnits::getInstance()->m_bDayState = true;
        m_stage.clock().setUnixTime(1714536000); // 12:00 at UTC+8: the global state's timer agrees
        if (!showLobby()) return nullptr;
        m_stage.advance(3.5);
        return TLSeekNodeByName(plaza()->GetRoot(), "Panel_bg");
    }
    // The day (tag 1) and night (tag 2) pictures on a background panel, oldest first.
    static std::vector<gx::Node*> backgrounds(gx::Node* bg) {
        std::vector<gx::Node*> pictures;
        for (gx::Node* child : bg->getChildren())
            if (child->getTag() == 1 || child->getTag() == 2) pictures.push_back(child);
        return pictures;
    }
};

TEST_F(PlazaTest, LayoutHoldsEveryNameTheLobbyBinds) {
    EXPECT_TRUE(gxtest::layoutHasNames(PlazaScene::kLayout, {gxtest::seek("Panel_bg"),
                                                             gxtest::seek("Panel_Plaza"),
                                                             gxtest::seek("Panel_head/Text_Nickname"),
                                                             gxtest::seek("Panel_head/Text_Score"),
                                                             gxtest::seek("Panel_head/Text_userid"),
                                                             gxtest::seek("Panel_head/Text_ID"),
                                                             gxtest::seek("Panel_head/Image_head"),
                                                             gxtest::seek("Panel_head/Button_head"),
                                                             gxtest::seek("Panel_head/Button_Add"),
                                                             gxtest::seek("Button_gn"),
                                                             gxtest::seek("Image_btn_bg"),
                                                             gxtest::seek("Image_btn_bg/Button_userinfo"),
                                                             gxtest::seek("Panel_game/PageView_Game"),
                                                             gxtest::seek("Button_activity2/Image_msg"),
                                                             gxtest::seek("Panel_Plaza/Image_newmsg"),
                                                             gxtest::seek("Button_QiehuanBG"),
                                                             gxtest::seek("Button_jpy"),
                                                             gxtest::seek("Button_kaifang"),
                                                             gxtest::seek("Button_room"),
                                                             gxtest::seek("Button_package"),
                                                             gxtest::seek("Button_activity"),
                                                             gxtest::seek("Button_exchanage"),
                                                             gxtest::seek("Button_shop2"),
                                                             gxtest::seek("Button_shop"),
                                                             gxtest::seek("Button_setting"),
                                                             gxtest::seek("Button_kefu"),
                                                             gxtest::seek("Button_ss"),
                                                             gxtest::seek("Button_Bank"),
                                                             gxtest::seek("Button_gzh"),
                                                             gxtest::seek("SelectRoomPanel")}));
}

TEST_F(PlazaTest, GamesFillPagesOfFourWithDotsOrderedByClicks) {
    struct Case {
        int games;
        size_t pages;
        size_t dots;
    };
    for (const Case c : {Case{4, 1, 0}, Case{5, 2, 2}, Case{9, 3, 3}}) {
        SCOPED_TRACE(c.games);
        LobbyWorld::Clear();
        LobbyWorld::User();
        for (int i = 0; i < c.games; ++i)
            LobbyWorld::AddGame(static_cast<uint16_t>(100 + i), 1, 0, "G", {}, i * 10);
        ASSERT_NE(showLobby(), nullptr);
        ASSERT_EQ(pages()->getPages().size(), c.pages);
        EXPECT_EQ(plaza()->GetPageDots().size(), c.dots);
        // The most clicked game comes first, at the first slot.
        const gx::Node* first = pages()->getPages()[0]->getChildren().at(0);
        EXPECT_EQ(first->getName(), std::to_string(100 + c.games - 1));
        EXPECT_EQ(first->getPosition(), gx::Vec2(153, 350));
        if (c.dots) {
            EXPECT_EQ(plaza()->GetPageDots()[0]->getTextureFile(), "vekui_new/pagedian_s.png");
            EXPECT_EQ(plaza()->GetPageDots()[1]->getTextureFile(), "vekui_new/pagedian.png");
            EXPECT_FLOAT_EQ(plaza()->GetPageDots()[0]->getPositionX(), 1000.f - (c.dots / 2) * 30.f);
        }
    }
}

TEST_F(PlazaTest, PickingAGame) {
    LobbyWorld::User();
    LobbyWorld::AddGame(101, 0, 0, "Unused");
    LobbyWorld::AddGame(102, 1, 0, "Linked", "https://games.example/102");
    LobbyWorld::AddGame(103, 1, 0, "Rooms");
    ASSERT_NE(showLobby(), nullptr);
    auto tapGame = [&](uint16_t kind) {
        for (gx::ui::Layout* page : pages()->getPages())
            if (gx::Node* button = page->getChildByName(std::to_string(kind)))
                return plaza()->menuSelecteGame(button, gx::ui::TouchEventType::ENDED);
        ADD_FAILURE() << "no icon for " << kind;
    };
    CGlobalUnits* g = CGlobalUnits::getInstance();

    tapGame(101); // "Use" 0: only the click counts
    EXPECT_EQ(g->m_GameChickCount[101], 1);
    EXPECT_EQ(plaza()->GetSelectRoomLayer(), nullptr);
    EXPECT_TRUE(m_host.callsOf(host::Call::OpenURL).empty());

    tapGame(102); // a link opens the web page, never the rooms
    ASSERT_EQ(m_host.callsOf(host::Call::OpenURL).size(), 1u);
    EXPECT_EQ(m_host.callsOf(host::Call::OpenURL)[0].args[0], "https://games.example/102");
    EXPECT_EQ(plaza()->GetSelectRoomLayer(), nullptr);

    tapGame(103);
    SelectRoomLayer* select = plaza()->GetSelectRoomLayer();
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->GetKind(), 103);
    EXPECT_EQ(select->getTag(), PlazaScene::kSelectRoomTag);
    EXPECT_EQ(select->getParent()->getName(), "SelectRoomPanel");
    // The room selection is not a sub-layer: back asks to quit at once.
    gxtest::pressBack();
    EXPECT_TRUE(plaza()->IsQuitBoxOpen());
}

TEST_F(PlazaTest, ActivityPopUpOncePerDayOfMonth) {
    struct Case {
        const char* what;
        int storedDayOffset; // relative to today's day of month; 99: nothing stored
        int64_t clockShift;  // seconds added to the clock before the lobby opens
        bool popUp;
    };
    // 1 May 2024 10:00 local (UTC+8); a month later is 1 June, the same day number.
    const int64_t may1 = 1714528800;
    for (const Case c :
         {Case{"never shown", 99, 0, true}, Case{"shown today", 0, 0, false},
          Case{"same day number a month later", 0, 31 * 86400, false}, Case{"yesterday", -1, 0, true}}) {
        SCOPED_TRACE(c.what);
        LobbyWorld::Clear();
        m_opened.clear();
        gx::Settings::resetInstance();
        RecordAllScreens();
        LobbyWorld::User();
        LobbyWorld::AddGame(104, 1, 0, "Landlord");
        CGlobalUnits* g = CGlobalUnits::getInstance();
        g->m_ActiveList.resize(3);
        g->m_ActiveList[1].bjp = 1;
        g->m_bNewActivity = true;
        m_stage.clock().setUnixTime(may1);
        if (c.storedDayOffset != 99)
            gx::Settings::instance().setIntegerForKey(PlazaScene::kActiveDayKey, 1 + c.storedDayOffset);
        m_stage.clock().setUnixTime(may1 + c.clockShift);
        ASSERT_NE(showLobby(), nullptr);

        EXPECT_EQ(opened(plaza_layers::kActivity).size(), c.popUp ? 1u : 0u);
        const auto contents = opened(plaza_layers::kActivityContent);
        ASSERT_EQ(contents.size(), c.popUp ? 1u : 0u);
        if (c.popUp) {
            EXPECT_EQ(contents[0].first, 1);
            EXPECT_EQ(contents[0].second, 3);
            EXPECT_EQ(gx::Settings::instance().getIntegerForKey(PlazaScene::kActiveDayKey), 1);
        } else {
            EXPECT_TRUE(TLSeekNodeByName(plaza()->GetRoot(), "Image_msg")->isVisible());
        }
    }
}

TEST_F(PlazaTest, BackClosesTheSubLayerThenAsksToQuitThenDoesNothing) {
    RecordAllScreens();
    LobbyWorld::User();
    ASSERT_NE(showLobby(), nullptr);
    command(PlazaScene::kCmdProps);
    ASSERT_NE(plaza()->GetSubLayer(), nullptr);
    EXPECT_FALSE(mainPanel()->isVisible());

    gxtest::pressBack();
    m_stage.step();
    EXPECT_EQ(plaza()->GetSubLayer(), nullptr);
    EXPECT_EQ(latest(plaza_layers::kProps), nullptr);
    EXPECT_TRUE(mainPanel()->isVisible());
    EXPECT_TRUE(m_boxes.empty());

    gxtest::pressBack();
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, CGlobalUnits::getInstance()->language("ExitPlaza"));
    EXPECT_EQ(m_boxes[0].style, 102);

    gxtest::pressBack();
    EXPECT_EQ(m_boxes.size(), 1u);
    // Cancelling the box lets the next back key ask again; the lobby keeps running.
    m_boxes[0].callback(101);
    gxtest::pressBack();
    EXPECT_EQ(m_boxes.size(), 2u);
    EXPECT_FALSE(gx::Stage::instance().isQuitRequested());
    m_boxes[1].callback(100);
    EXPECT_TRUE(gx::Stage::instance().isQuitRequested());
}

TEST_F(PlazaTest, AScreenThatClosedItselfIsNeverTouchedAgain) {
    RecordAllScreens();
    LobbyWorld::User();
    ASSERT_NE(showLobby(), nullptr);
    struct Next {
        const char* what;
        std::function<void()> act;
    };
    const std::vector<Next> nexts = {
        {"back key", [] { gxtest::pressBack(); }},
        {"close notification", [&] { post(NOTIFY_KIND_PLAZA, 1); }},
        {"another command", [&] { command(PlazaScene::kCmdSettings); }},
    };
    for (const Next& next : nexts) {
        SCOPED_TRACE(next.what);
        command(PlazaScene::kCmdShop);
        RecordedLayer* shop = latest(plaza_layers::kShop);
        ASSERT_NE(shop, nullptr);
        shop->CloseItself();
        m_stage.step();
        ASSERT_EQ(latest(plaza_layers::kShop), nullptr);
        EXPECT_EQ(plaza()->GetSubLayer(), nullptr);
        next.act(); // AddressSanitizer reports any touch of the gone shop
        m_stage.step();
    }
    // Only the back key found nothing open, so it asked to quit.
    EXPECT_EQ(m_boxes.size(), 1u);
}

TEST_F(PlazaTest, MissingScreenOpensNothingAndKeepsTheMainPanel) {
    LobbyWorld::User();
    ASSERT_NE(showLobby(), nullptr);
    for (int c :
         {PlazaScene::kCmdUserInfo, PlazaScene::kCmdProps, PlazaScene::kCmdExchange, PlazaScene::kCmdShop}) {
        command(c);
        EXPECT_EQ(plaza()->GetSubLayer(), nullptr) << c;
        EXPECT_TRUE(mainPanel()->isVisible()) << c;
    }
}

TEST_F(PlazaTest, LobbyNotifications) {
    RecordAllScreens();
    LobbyWorld::User();
    ASSERT_NE(showLobby(), nullptr);

    command(PlazaScene::kCmdUserInfo);
    RecordedLayer* info = latest(plaza_layers::kUserInfo);
    ASSERT_NE(info, nullptr);
    post(NOTIFY_KIND_PLAZA, 1, 1); // closed, then the shop
    m_stage.step();
    EXPECT_EQ(latest(plaza_layers::kUserInfo), nullptr);
    EXPECT_TRUE(mainPanel()->isVisible());
    EXPECT_EQ(plaza()->GetSubLayer(), latest(plaza_layers::kShop));

    command(PlazaScene::kCmdProps);
    post(NOTIFY_KIND_PLAZA, 2, 17); // props to the exchange at an item
    m_stage.step();
    EXPECT_EQ(latest(plaza_layers::kProps), nullptr);
    ASSERT_NE(latest(plaza_layers::kExchange), nullptr);
    EXPECT_EQ(latest(plaza_layers::kExchange)->first, 17);
    EXPECT_FALSE(mainPanel()->isVisible());

    CGlobalUnits::getInstance()->m_UserData.lScore = 42;
    post(NOTIFY_KIND_PLAZA, 3);
    EXPECT_EQ(dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(plaza()->GetRoot(), "Text_Score"))->getString(),
              "42");

    post(NOTIFY_KIND_PLAZA, 4);
    EXPECT_TRUE(TLSeekNodeByName(plaza()->GetRoot(), "Image_msg")->isVisible());

    char refusal[] = "refused";
    post(NOTIFY_KIND_LOGON, 1, 0, refusal);
    ASSERT_EQ(m_banners.size(), 1u);
    EXPECT_EQ(m_banners[0], "refused");
}

TEST_F(PlazaTest, DayNightButtonTogglesTheSharedState) {
    LobbyWorld::User();
    CGlobalUnits::getInstance()->m_bDayState = true;
    // 23:00 local: the global state's day/night timer agrees with the night chosen below.
    m_stage.clock().setUnixTime(1714575600);
    ASSERT_NE(showLobby(), nullptr);
    // The world's clock says night; make it day, as the flag says, and let the global state's
    // start-up day/night check (3 s after it is built) run first, so it cannot undo a toggle.
    m_stage.clock().setUnixTime(1714536000); // 12:00 at UTC+8
    m_stage.advance(3.5);
    ASSERT_TRUE(CGlobalUnits::getInstance()->m_bDayState);
    gx::Node* bg = TLSeekNodeByName(plaza()->GetRoot(), "Panel_bg");
    // Its name tells the mode shown, so it is found by its command.
    auto* button =
        dynamic_cast<gx::ui::Button*>(TLSeekNodeByTag(plaza()->GetRoot(), PlazaScene::kCmdDayNight));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getName(), "1");
    ASSERT_NE(bg->getChildByTag(1), nullptr);

    command(PlazaScene::kCmdDayNight);
    EXPECT_FALSE(CGlobalUnits::getInstance()->m_bDayState);
    EXPECT_EQ(button->getName(), "2");
    EXPECT_EQ(button->getNormalFile(), "vekui_new/btn-baitian.png");
    // The day picture stays until the night picture has faded in.
    EXPECT_NE(bg->getChildByTag(1), nullptr);
    m_stage.advance(5.2);
    EXPECT_EQ(bg->getChildByTag(1), nullptr);
    EXPECT_NE(bg->getChildByTag(2), nullptr);

    command(PlazaScene::kCmdDayNight);
    EXPECT_TRUE(CGlobalUnits::getInstance()->m_bDayState);
    EXPECT_EQ(button->getName(), "1");
    EXPECT_EQ(button->getNormalFile(), "vekui_new/btn-heiye.png");
}

TEST_F(PlazaTest, TheLastOfTwoQuickTogglesIsTheBackgroundThatStays) {
    gx::Node* bg = dayLobbyBackground();
    ASSERT_NE(bg, nullptr);
    ASSERT_NE(bg->getChildByTag(1), nullptr);

    // Night, and back to day before the night picture has faded in.
    command(PlazaScene::kCmdDayNight);
    m_stage.advance(2.0);
    command(PlazaScene::kCmdDayNight);
    ASSERT_TRUE(CGlobalUnits::getInstance()->m_bDayState);
    // The night picture's fade ends first; then the day picture's.
    m_stage.advance(3.5);
    ASSERT_NE(bg->getChildByTag(1), nullptr);
    m_stage.advance(2.0);
    const std::vector<gx::Node*> pictures = backgrounds(bg);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0]->getTag(), 1);
    EXPECT_EQ(pictures[0]->getOpacity(), 255);
}

// However many changes come before the last has faded in, one background stays: the one of the last
// mode, fully in; the earlier pictures (and the clouds, ship and frames moving on them) are gone.
TEST_F(PlazaTest, QuickTogglesLeaveExactlyOneBackground) {
    for (int toggles : {1, 2, 3, 4}) {
        SCOPED_TRACE(toggles);
        gx::Node* bg = dayLobbyBackground();
        ASSERT_NE(bg, nullptr);
        for (int i = 0; i < toggles; ++i) {
            command(PlazaScene::kCmdDayNight);
            m_stage.advance(1.0);
        }
        m_stage.advance(12.0);
        const bool day = CGlobalUnits::getInstance()->m_bDayState;
        EXPECT_EQ(day, toggles % 2 == 0);
        const std::vector<gx::Node*> pictures = backgrounds(bg);
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0]->getTag(), day ? 1 : 2);
        EXPECT_EQ(pictures[0]->getOpacity(), 255);
    }
}

TEST_F(PlazaTest, ARoomSelectionOpenAgainOnReturnHasOneBackgroundAndFollowsTheLobby) {
    LobbyWorld::User();
    LobbyWorld::AddGame(103, 1, 0, "Rooms");
    CGlobalUnits* g = CGlobalUnits::getInstance();
    g->m_bDayState = true;
    g->m_wCurrentKindID = 103;               // back from a room of that game
    m_stage.clock().setUnixTime(1714536000); // 12:00 at UTC+8: the global state's timer agrees
    ASSERT_NE(showLobby(), nullptr);
    SelectRoomLayer* select = plaza()->GetSelectRoomLayer();
    ASSERT_NE(select, nullptr);
    gx::Node* bg = TLSeekNodeByName(select, "Panel_bg");
    ASSERT_NE(bg, nullptr);
    auto pictures = [&](int tag) {
        int n = 0;
        for (gx::Node* child : bg->getChildren())
            n += child->getTag() == tag;
        return n;
    };
    EXPECT_EQ(pictures(1), 1);
    EXPECT_EQ(bg->getChildByTag(1)->getOpacity(), 255);
    EXPECT_EQ(pictures(2), 0);

    m_stage.advance(3.5); // the global state's start-up day/night check runs first
    command(PlazaScene::kCmdDayNight);
    m_stage.advance(5.5);
    EXPECT_EQ(pictures(1), 0);
    EXPECT_EQ(pictures(2), 1);
}

} // namespace
