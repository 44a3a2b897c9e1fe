// The application's own registrations over the whole kind table: every kind opens its table with its
// layout loaded, every kind of the panel table makes its friend-room rule panel, every kind of the loading
// table shows its loading layer, and every table has a loop test that plays it over the loopback.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_modules.h"
#include "core/state/base_layer.h"
#include "core/state/game_kinds.h"
#include "core/state/game_manager.h"
#include "core/state/global_units.h"
#include "engine/widgets/widget.h"
#include "frame/game_frame_interfaces.h"
#include "tests/support/game_server_fixture.h"
#include "tests/support/recording_frame_ui.h"

namespace {

class EveryKind : public qmtest::GameServerTest {
protected:
    void SetUp() override {
        GameServerTest::SetUp();
        registerAppModules();
        m_panel = gx::ui::Layout::create();
        m_stage.scene()->addChild(m_panel);
    }

    qmtest::RecordingFrameUI m_frame;
    gx::ui::Layout* m_panel = nullptr;
};

TEST_F(EveryKind, OpensItsTableWithItsLayoutLoaded) {
    // A table is laid out for the room's chair count: each kind must open in one of the sizes it is played
    // at.
    auto opens = [this](uint16_t kind, uint16_t chairs) {
        CGlobalUnits::getInstance()->m_ServerConfig.wChairCount = chairs;
        IGameFrameUISink* sink = nullptr;
        GameManager::getInstance()->startupGame(kind, m_panel, &sink, &m_frame);
        auto* scene = m_panel->getChildrenCount() == 1
                          ? dynamic_cast<BaseLayer*>(m_panel->getChildren().front())
                          : nullptr;
        // The factory makes no game of a scene whose layout did not load.
        const bool made =
            sink && scene && scene->isUIReady() && dynamic_cast<IGameFrameUISink*>(scene) == sink;
        m_panel->removeAllChildren();
        m_stage.step();
        return made;
    };
    std::vector<std::string> without;
    for (const auto& k : game_kinds::sceneKinds()) {
        bool made = false;
        for (uint16_t chairs : {4, 3, 2, 6})
            made = made || opens(k.kind, chairs);
        if (!made) without.push_back(std::to_string(k.kind) + " " + k.className);
    }
    EXPECT_EQ(without, std::vector<std::string>{});
}

TEST_F(EveryKind, OfThePanelTableMakesItsRulePanel) {
    std::vector<std::string> without;
    for (const auto& k : game_kinds::panelKinds()) {
        IFriendRoomModel* model = nullptr;
        gx::Layer* panel = GameManager::getInstance()->startupFriendRoomModel(k.kind, &model);
        if (!panel || !model) without.push_back(std::to_string(k.kind) + " " + k.className);
    }
    m_stage.step();
    EXPECT_EQ(without, std::vector<std::string>{});
}

TEST_F(EveryKind, OfTheLoadingTableShowsItsLoadingLayer) {
    gx::Node* parent = m_stage.scene();
    std::vector<std::string> without;
    for (const auto& k : game_kinds::loadingKinds()) {
        GameManager::getInstance()->showGameLoading(parent, k.kind);
        gx::Layer* shown = GameManager::getInstance()->currentGameLoading();
        if (!shown || shown->getParent() != parent)
            without.push_back(std::to_string(k.kind) + " " + k.className);
        GameManager::getInstance()->hideGameLoading();
    }
    EXPECT_EQ(without, std::vector<std::string>{});
}

// Where each table is played over the loopback against the scripted game server: the test file (from the
// source folder) and a test in it.
struct LoopTest {
    const char* file;
    const char* test;
};

std::string SourceFile(const std::string& path) {
    const char* root = std::getenv("QM_SOURCE_DIR");
    std::ifstream in(std::string(root ? root : ".") + "/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(EveryKindLoop, HasALoopTest) {
    const std::map<uint16_t, LoopTest> loops = {
        {15,
         {"tests/games/partner_loop/vov_loop_test.cpp",
          "ARoundFromTheSeatThroughTheKnockAndTheDogCallToTheNextReady"}},
        {16,
         {"tests/games/partner_loop/round_loop_test.cpp",
          "ARoundFromTheSeatThroughTheBuryToTheResultAndTheNextReady"}},
        {17,
         {"tests/games/partner_loop/round_loop_test.cpp",
          "ARoundFromTheSeatThroughTheBuryToTheResultAndTheNextReady"}},
        {18,
         {"tests/games/partner_loop/round_loop_test.cpp",
          "ARoundFromTheSeatThroughTheBuryToTheResultAndTheNextReady"}},
        {20, {"tests/games/niuniu_loop/hand_flow_test.cpp", "AHandFromTheSeatToTheNextReady"}},
        {21, {"tests/games/niuniu_loop/hand_flow_test.cpp", "AHandFromTheSeatToTheNextReady"}},
        {22, {"tests/games/niuniu_loop/hand_flow_test.cpp", "AHandFromTheSeatToTheNextReady"}},
        {37,
         {"tests/games/mahjong_magic_loop/magic_loop_test.cpp",
          "AHandFromTheSeatThroughTapsToTheResultAndTheNextReady"}},
        {38,
         {"tests/games/mahjong_rereza_loop/xj_loop_test.cpp",
          "AHandFromTheSeatThroughTapsToTheResultAndTheNextReady"}},
        {39, {"tests/games/climbing_doublebuckle_loop/round_test.cpp", "AHandFromTheSeatToTheNextReady"}},
        {40,
         {"tests/games/mahjong_first_loop/hand_loop_test.cpp",
          "AHandFromTheSeatThroughTapsToTheResultAndTheNextReady"}},
        {41,
         {"tests/games/mahjong_magic_loop/magic_loop_test.cpp",
          "AHandFromTheSeatThroughTapsToTheResultAndTheNextReady"}},
        {42, {"tests/games/tractor_first_loop/hand_loop_test.cpp", "AHandFromTheSeatToTheNextReady"}},
        {43,
         {"tests/games/mahjong_magic_loop/magic_loop_test.cpp",
          "AHandFromTheSeatThroughTapsToTheResultAndTheNextReady"}},
        {44,
         {"tests/games/mahjong_zidazo_zivized/hand_loop_test.cpp",
          "AHandFromTheSeatThroughTapsToTheResultWithItsFlowerRowsAndTheNextReady"}},
        {45,
         {"tests/games/climbing_510k_loop/reconnect_loop_test.cpp",
          "AGameFromTheSeatThroughThePryAndTheLightCardToTheBalanceAndTheNextReady"}},
        {46, {"tests/games/zaveriv_loop/zaveriv_loop_test.cpp", "AHandFromTheSeatToTheNextReady"}},
        {47,
         {"tests/games/climbing_liangbang_loop/reconnect_loop_test.cpp",
          "AGameFromTheSeatToTheResultAndTheNextReady"}},
        {48, {"tests/games/shisanshui_loop/round_test.cpp", "ARoundFromTheSeatToTheNextReady"}},
        {49,
         {"tests/games/mahjong_first_loop/hand_loop_test.cpp",
          "AHandFromTheSeatThroughTapsToTheResultAndTheNextReady"}},
        {50,
         {"tests/games/shedding_sft_loop/loop_test.cpp", "TheTableComesBackAfterALostLinkAndTakesThePlay"}},
        {51,
         {"tests/games/mahjong_loop/hand_loop_test.cpp",
          "AHandFromTheSeatThroughTapsToTheResultAndTheNextReady"}},
        {52,
         {"tests/games/mahjong_zidazo_zivized/hand_loop_test.cpp",
          "AHandFromTheSeatThroughTapsAndTheLuckyTilesToTheResultAndTheNextReady"}},
        {53,
         {"tests/games/climbing_djt_loop/reconnect_loop_test.cpp",
          "AGameFromTheSeatThroughTheDrawAndTheDealToTheResultAndTheNextReady"}},
        {54,
         {"tests/games/mahjong_first_loop/hand_loop_test.cpp",
          "AHandFromTheSeatThroughTapsToTheResultAndTheNextReady"}},
        {55, {"tests/games/wildcard_loop/hand_loop_test.cpp", "AHandFromTheSeatToTheNextReady"}},
        {56, {"tests/games/climbing_twins_loop/round_test.cpp", "AGameFromTheSeatToTheNextReady"}},
        {57,
         {"tests/games/mahjong_first_loop/hand_loop_test.cpp",
          "AHandFromTheSeatThroughTapsToTheResultAndTheNextReady"}},
        {58, {"tests/games/wildcard_loop/hand_loop_test.cpp", "AHandFromTheSeatToTheNextReady"}},
        {59, {"tests/games/tractor_first_loop/hand_loop_test.cpp", "AHandFromTheSeatToTheNextReady"}},
        {60,
         {"tests/games/mahjong_third_loop/hand_loop_test.cpp",
          "AHandFromTheSeatThroughTapsToTheResultAndTheNextReady"}},
        {61,
         {"tests/games/mahjong_first_loop/hand_loop_test.cpp",
          "AHandFromTheSeatThroughTapsToTheResultAndTheNextReady"}},
        {62, {"tests/games/shedding_sft_loop/loop_test.cpp", "AHandFromTheSeatToTheNextReady"}},
        {64,
         {"tests/games/mahjong_first_loop/hand_loop_test.cpp",
          "AHandFromTheSeatThroughTapsToTheResultAndTheNextReady"}},
        {65, {"tests/games/wildcard_loop/hand_loop_test.cpp", "AHandFromTheSeatToTheNextReady"}},
        {66, {"tests/games/tractor_first_loop/hand_loop_test.cpp", "AHandFromTheSeatToTheNextReady"}},
        {67,
         {"tests/games/mahjong_third_loop/hand_loop_test.cpp",
          "AHandFromTheSeatThroughTapsToTheResultAndTheNextReady"}},
        {68, {"tests/games/tractor_loop/hand_loop_test.cpp", "AHandFromTheSeatToTheNextHand"}},
        {69, {"tests/games/climbing_datong_loop/round_test.cpp", "AHandFromTheSeatToTheNextReady"}},
        {70, {"tests/games/wildcard_loop/hand_loop_test.cpp", "AHandFromTheSeatToTheNextReady"}},
        {71,
         {"tests/games/mahjong_third_loop/hand_loop_test.cpp",
          "AHandFromTheSeatThroughTapsToTheResultAndTheNextReady"}},
        {80, {"tests/games/climbing_sk_loop/round_test.cpp", "AHandFromTheSeatToTheNextReady"}},
        {81, {"tests/games/tractor_first_loop/hand_loop_test.cpp", "AHandFromTheSeatToTheNextReady"}},
        {82, {"tests/games/shedding_sft_loop/loop_test.cpp", "AHandFromTheSeatToTheNextReady"}},
        {83,
         {"tests/games/mahjong_third_loop/hand_loop_test.cpp",
          "AHandFromTheSeatThroughTapsToTheResultAndTheNextReady"}},
        {84,
         {"tests/games/mahjong_third_loop/hand_loop_test.cpp",
          "AHandFromTheSeatThroughTapsToTheResultAndTheNextReady"}},
        {104, {"tests/games/landlord_loop/hand_flow_test.cpp", "AHandFromTheSeatToTheNextGame"}},
        {150,
         {"tests/games/tractor_loop/riridi_loop_test.cpp",
          "AHandFromTheSeatThroughTheBuryToTheBalanceAndTheNextReady"}},
        {200, {"tests/games/climbing_twins_loop/round_test.cpp", "AGameFromTheSeatToTheNextReady"}},
    };
    std::vector<uint16_t> without;
    for (const auto& k : game_kinds::sceneKinds()) {
        auto it = loops.find(k.kind);
        if (it == loops.end()) {
            without.push_back(k.kind);
            continue;
        }
        const std::string text = SourceFile(it->second.file);
        EXPECT_NE(text.find(std::string(", ") + it->second.test + ")"), std::string::npos)
            << k.kind << ": " << it->second.file << " has no test " << it->second.test;
    }
    EXPECT_EQ(without, std::vector<uint16_t>{}) << "kinds with no loop test";
}

} // namespace
