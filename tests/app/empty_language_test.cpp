// A language table that is missing or empty: every lobby screen and every table opens all the same,
// showing nothing where a text would go, and none of them throws.
#include <gtest/gtest.h>

#include <cstring>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/app_modules.h"
#include "core/state/game_kinds.h"
#include "core/state/game_manager.h"
#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "engine/scene.h"
#include "engine/widgets/widget.h"
#include "frame/chat_view.h"
#include "frame/frame_hooks.h"
#include "frame/game_frame_interfaces.h"
#include "lobby/bind_layers.h"
#include "lobby/face_layers.h"
#include "lobby/friend_layer.h"
#include "lobby/invite_friend_layer.h"
#include "lobby/logon_scene.h"
#include "lobby/plaza_layers.h"
#include "lobby/plaza_scene.h"
#include "lobby/quick_buy_layer.h"
#include "lobby/quick_share_layer.h"
#include "lobby/room_scene.h"
#include "tests/support/game_server_fixture.h"
#include "tests/support/recording_frame_ui.h"

namespace {

// Empties the shared language map and then opens screens and game tables one after another on the
// test stage. The two broad tests do not stop at the first problem: opens() and its counterpart
// for whole scenes add each failure to a list, which must be empty at the end, so one run names
// every screen that broke. SetUp also provides a user, a friend and a friend request, and TearDown
// puts the language map back, because all of these live in a singleton that other tests share.
constexpr uint32_t kFriend = 6100;

class EmptyLanguage : public qmtest::GameServerTest {
protected:
    void SetUp() override {
        GameServerTest::SetUp();
        // The hooks, scene kinds and named layers used below come from this registration, so it
        // precedes any opening.
        registerAppModules();
        CGlobalUnits* g = CGlobalUnits::getInstance();
        m_saved = g->m_LanguageMap;
        // Cleared after the base set-up and the registration, so that no text either of them may
        // have loaded is left.
        g->m_LanguageMap.clear();
        // Starts from a zeroed record so that nothing from an earlier test shows through, then
        // fills in just an id, a nickname and a 32-digit password.
        g->m_UserData = tagGlobalUserData{};
        g->m_UserData.dwUserID = 5001;
        std::strcpy(g->m_UserData.szNickName, "Wanderer");
        std::strcpy(g->m_UserData.szPassword, "0123456789abcdef0123456789abcdef");
        tagFriendBaseInfo pal = {};
        pal.dwUserID = kFriend;
        std::strcpy(pal.szNickName, "Pal");
        // One friend under 6100 and one request under 6101, so that the friend screens do not open
        // on empty lists.
        g->m_FriendMap[kFriend] = pal;
        g->m_FriendReqMap[kFriend + 1] = pal;
    }
    void TearDown() override {
        CGlobalUnits* g = CGlobalUnits::getInstance();
        g->m_LanguageMap = m_saved;
        g->m_FriendMap.clear();
        g->m_FriendReqMap.clear();
        GameServerTest::TearDown();
    }

    // Opens one screen on a fresh scene and lets it run a few seconds; a screen that throws, or that
    // was not made, is named in `m_failed`.
    void opens(const std::string& name, const std::function<bool(gx::Scene*)>& open) {
        m_stage.show(gx::Scene::create());
        try {
            // A screen that was not made is noted but time still runs, so one name can appear
            // twice in the list if it also throws.
            if (!open(m_stage.scene())) m_failed.push_back(name + ": not made");
            // Inside the try on purpose: an exception from a timer or a later frame is caught and
            // listed just like one thrown while opening.
            m_stage.advance(3.0);
        } catch (const std::exception& e) {
            m_failed.push_back(name + ": " + e.what());
        }
    }
    // Turns a null layer into false, which opens() lists as "not made", instead of passing it on
    // to addChild.
    template <class T> static bool add(gx::Node* parent, T* layer) {
        if (!layer) return false;
        parent->addChild(layer);
        return true;
    }

    LanguageMap m_saved;
    std::vector<std::string> m_failed;
};

TEST_F(EmptyLanguage, EveryLobbyScreenOpens) {
    // Counterpart of opens() for factories that return a whole scene: the result is shown on the
    // stage, not added to one. A scene without children counts as not made, yet it is still shown
    // and run.
    auto scene = [this](const std::string& name, gx::Scene* (*make)()) {
        try {
            gx::Scene* made = make();
            if (!made || made->getChildren().empty()) m_failed.push_back(name + ": not made");
            if (made) m_stage.show(made);
            m_stage.advance(3.0);
        } catch (const std::exception& e) {
            m_failed.push_back(name + ": " + e.what());
        }
    };
    scene("LogonScene", &LogonScene::createScene);
    scene("PlazaScene", &PlazaScene::createScene);
    scene("RoomScene", &RoomScene::createScene);

    // The same string asks for the layer and labels it in the failure list.
    for (const char* name :
         {plaza_layers::kUserInfo, plaza_layers::kFriends, plaza_layers::kFriendRoom, plaza_layers::kRecords,
          plaza_layers::kProps, plaza_layers::kActivity, plaza_layers::kActivityContent, plaza_layers::kExchange,
          plaza_layers::kShop, plaza_layers::kSettings, plaza_layers::kService, plaza_layers::kBank,
          plaza_layers::kMatch, plaza_layers::kQuickRecharge})
        opens(name, [name](gx::Scene* s) { return add(s, plaza_layers::makeLayer(name)); });

    const frame_hooks::Hooks& h = frame_hooks::hooks();
    opens("table chat", [&h](gx::Scene* s) { return frame_hooks::show(h.chatView, "chatView", s, 10); });
    // Opens the chat with the friend that SetUp put in the map, where the table chat above goes
    // through its hook.
    opens("friend chat", [](gx::Scene* s) { return add(s, ChatView::Create(static_cast<int>(kFriend))); });
    opens("friends at the table", [&h](gx::Scene* s) { return frame_hooks::show(h.friendLayer, "friendLayer", s, 10); });
    opens("invite friends", [&h](gx::Scene* s) {
        return frame_hooks::show(h.inviteLayer, "inviteLayer", s, 10, 301, 2, std::string("key"));
    });
    opens("rule page", [&h](gx::Scene* s) {
        return frame_hooks::show(h.webLayer, "webLayer", s, 10, 101, std::string("http://127.0.0.1/rule"));
    });
    opens("notice ticker", [&h](gx::Scene* s) { return frame_hooks::show(h.topMessage, "topMessage", s); });
    opens("lucky wheel", [&h](gx::Scene* s) { return frame_hooks::show(h.luckyWheel, "luckyWheel", s); });
    // This hook is given no parent node, which is why the scene parameter is unnamed.
    opens("reward", [&h](gx::Scene*) { return frame_hooks::show(h.giftLayer, "giftLayer", 0, 0, 500LL, 3, 10); });
    // The empty lambda is the layer's set-up step: the screen opens without anything being passed
    // to it.
    opens("bind phone", [](gx::Scene* s) { return add(s, plaza_layers::BuildLayer<BangdingPhoneLayer>([](auto&) {})); });
    opens("change password", [](gx::Scene* s) { return add(s, plaza_layers::BuildLayer<MedifyPWLayer>([](auto&) {})); });
    opens("bind ID card", [](gx::Scene* s) { return add(s, plaza_layers::BuildLayer<BangdingSFZLayer>([](auto&) {})); });
    opens("switch account", [](gx::Scene* s) { return add(s, SwitchAccountLayer::create()); });
    opens("face chooser", [](gx::Scene* s) { return add(s, plaza_layers::BuildLayer<MedifyFaceLayer>([](auto&) {})); });
    opens("system faces", [](gx::Scene* s) { return add(s, plaza_layers::BuildLayer<SystemFaceLayer>([](auto&) {})); });
    opens("invitation key", [](gx::Scene* s) { return add(s, InviteKeyLayer::create()); });
    opens("quick buy", [](gx::Scene* s) { return add(s, QuickBuyLayer::create()); });
    opens("share", [](gx::Scene* s) { return add(s, QuickFenxiangLayer::create()); });
    EXPECT_EQ(m_failed, std::vector<std::string>{});
}

// The friends screen writes its texts as it opens: with none, its hint shows nothing.
TEST_F(EmptyLanguage, TheFriendsScreenShowsNothingForItsTexts) {
    // Does not go through opens(), because the test needs the layer itself to search it for the
    // hint.
    m_stage.show(gx::Scene::create());
    gx::Node* friends = plaza_layers::makeLayer(plaza_layers::kFriends);
    ASSERT_NE(friends, nullptr);
    m_stage.scene()->addChild(friends);
    m_stage.advance(1.0);
    auto* hint = dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(friends, "Text_Tishi"));
    // Null both when no node has that name and when it is not a text, so an empty string below
    // really comes from the hint.
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->getString(), "");
}

TEST_F(EmptyLanguage, EveryKindOpensItsTable) {
    // Declared outside the loop because each table keeps running for three seconds after the
    // lambda that started it has returned, and it was given a pointer to this frame.
    qmtest::RecordingFrameUI frame;
    for (const auto& k : game_kinds::sceneKinds()) {
        const std::string name = std::to_string(k.kind) + " " + k.className;
        opens(name, [&](gx::Scene* s) {
            gx::ui::Layout* panel = gx::ui::Layout::create();
            s->addChild(panel);
            // Not every kind has to accept the same number of chairs, so up to four counts are
            // tried. A kind that starts only with two, for example, leaves the sink null for 4 and
            // 3 and succeeds on the third pass. The count goes into the shared server
            // configuration before the start.
            for (uint16_t chairs : {4, 3, 2, 6}) {
                CGlobalUnits::getInstance()->m_ServerConfig.wChairCount = chairs;
                IGameFrameUISink* sink = nullptr;
                GameManager::getInstance()->startupGame(k.kind, panel, &sink, &frame);
                // The sink is null at the start of each pass, so a value here comes from this
                // attempt. Otherwise the panel is emptied, so that the next attempt does not build
                // on leftovers.
                if (sink) return true;
                panel->removeAllChildren();
            }
            // Reached only when all four chair counts were refused; opens() then lists the kind as
            // not made.
            return false;
        });
    }
    EXPECT_EQ(m_failed, std::vector<std::string>{});
}

} // namespace
