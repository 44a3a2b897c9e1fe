// The climbing games' friend-room rule panels as the friend-room screen gets them from the game factory:
// the folder by region, the marks, what taps choose, and the model and round count they save.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/state/game_kinds.h"
#include "core/state/game_manager.h"
#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "engine/audio.h"
#include "engine/files.h"
#include "engine/files_log.h"
#include "games/climbing/rule_panels/climbing_rule_panels.h"
#include "tools/world/input.h"
#include "tools/world/recording_host.h"
#include "tests/support/test_stage.h"

namespace {

using friend_room_panel::RulePanelLayer;
using Words = std::vector<uint32_t>;

// Opens each climbing rule panel through GameManager by its kind number, taps its buttons by name
// and checks the marks, the click sounds and what a save writes to the global state. The scripted
// channel decides the layout folder, so it is set before the panel is made. Saved results are ten
// model words and one round count, and they are compared whole with expected values.
// Registrations, overlay files, audio and global units are shared by the whole process, so the
// fixture resets what could leak from one test into the next.
constexpr const char* kClick = "sound/common/buttonEffect.mp3";

// Ten model words, the first two given.
Words Model(uint32_t w0, uint32_t w1) {
    // The other eight words are zero, so comparing all ten also shows that a save overwrote the
    // 0xAB filling everywhere.
    Words w(10, 0);
    w[0] = w0;
    w[1] = w1;
    return w;
}

class RulePanels : public ::testing::Test {
protected:
    void SetUp() override {
        game_kinds::clearRegistrations();
        climbing_rule_panels::registerPanels();
        gx::Audio::instance().reset();
        CGlobalUnits* g = CGlobalUnits::getInstance();
        // Clicks() counts effects in the audio journal, so sound must be allowed for the taps to
        // be counted.
        g->m_bSoundAllowed = true;
        // Something other than what any panel saves, so that a missing save shows.
        std::memset(g->m_FriendRoomModel, 0xAB, sizeof g->m_FriendRoomModel);
        // 12345 is none of the round counts a panel saves (-1, 4, 8, 16), so a save that left the
        // rounds out would show.
        g->SaveFriendRoomCustomRule(12345);
    }
    void TearDown() override {
        // An overlay stays in force until cleared, and the next test would open its panel from the
        // altered layout.
        gx::FileUtils::instance().clearOverlay();
        game_kinds::clearRegistrations();
    }

    // The panel of `kind` for a build of that channel, on the running scene.
    RulePanelLayer* Open(uint16_t kind, const char* channel = "20003") {
        // Must come before the factory call, because the panel picks its layout folder by channel
        // while it is being made.
        host.scriptString(host::Call::GetChannelID, channel);
        // Starts as null so that the check below can tell that a refused panel hands out no model
        // either.
        IFriendRoomModel* model = nullptr;
        gx::Layer* layer = GameManager::getInstance()->startupFriendRoomModel(kind, &model);
        if (!layer) {
            EXPECT_EQ(model, nullptr);
            return nullptr;
        }
        // Taps go through the running scene, so the panel has to be on it and stepped once before
        // a test uses it.
        stage.scene()->addChild(layer);
        stage.step();
        auto* panel = dynamic_cast<RulePanelLayer*>(layer);
        // The factory returns the layer and its model side separately; both must be the same
        // object.
        EXPECT_EQ(static_cast<IFriendRoomModel*>(panel), model);
        return panel;
    }

    gx::Node* Button(RulePanelLayer* panel, const std::string& name) {
        return TLSeekNodeByName(panel->layout(), name);
    }
    void Tap(RulePanelLayer* panel, const std::string& name) {
        // A fatal assertion in a helper returns from the helper alone, so the calling test goes on
        // after a failed tap.
        ASSERT_TRUE(gxtest::tapNode(Button(panel, name))) << name;
    }
    // Which buttons of a row show their mark ("time_%d" with n buttons).
    std::vector<bool> Marks(RulePanelLayer* panel, const char* pattern, int n) {
        // A missing button or a button without a "select" child counts as not marked, so sparse
        // layouts can be asked too.
        std::vector<bool> out;
        for (int i = 0; i < n; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, pattern, i);
            gx::Node* button = Button(panel, name);
            gx::Node* mark = button ? button->getChildByName("select") : nullptr;
            out.push_back(mark && mark->isVisible());
        }
        return out;
    }
    // The marks expected when one button is chosen: Only(3, 4) is false, false, false, true.
    // `chosen` must lie in 0 to n - 1, as the index is not checked.
    static std::vector<bool> Only(int chosen, int n) {
        std::vector<bool> out(static_cast<size_t>(n), false);
        out[static_cast<size_t>(chosen)] = true;
        return out;
    }

    // Saves through the panel's model side and reads back what the global state holds.
    struct Saved {
        Words words;
        int rounds;
    };
    Saved Save(RulePanelLayer* panel) {
        // Saves through the interface the friend-room screen holds, not through the panel class.
        static_cast<IFriendRoomModel*>(panel)->SeveFriendRoomModel();
        CGlobalUnits* g = CGlobalUnits::getInstance();
        Saved s{Words(g->m_FriendRoomModel, g->m_FriendRoomModel + 10), 0};
        // The rule buffer holds the int's raw bytes, so it is copied out instead of being read
        // through a cast pointer.
        std::memcpy(&s.rounds, g->m_FriendRoomCustomRule, sizeof s.rounds);
        return s;
    }
    // Counts from the journal's last reset in SetUp, so tests take the number before their taps
    // and compare the difference. Matching the path keeps other effects out of the count.
    int Clicks() {
        int n = 0;
        for (const auto& e : gx::Audio::instance().journal())
            if (e.kind == gx::AudioEvent::Kind::PlayEffect && e.path == kClick) ++n;
        return n;
    }

    gxtest::TestStage stage;
    gxtest::RecordingHost host;
};

struct GameCase {
    const char* game;
    uint16_t kind;
    // A reference is enough, since the type_info objects that typeid yields live until the program
    // ends.
    const std::type_info& cls;
    Words fresh;                   // the model of an untouched panel
    std::vector<std::string> taps; // then these buttons are tapped
    Words model;                   // and the panel saves this model
    int rounds;                    // and this round count
    int players;                   // and reports this many players
};

// Word 0 is the time choice: SK saves the index itself, the others 1 << index, so an untouched
// time_3 gives 3 or 8. Word 1 follows the rule row for SK and is fixed for the others: 0 for
// DaTong, 1 for the rest. The first SK case taps game_jushu_3, time_0 and game_rule_1 and so
// expects Model(0, 1) and 16 rounds. The DJT cases show that the player count changes
// GetPlayerCount() but no model word.
const std::vector<GameCase>& Games() {
    static const std::vector<GameCase> games = {
        {"SK",
         80,
         typeid(SKPrivateLayer),
         Model(3, 0),
         {"game_jushu_3", "time_0", "game_rule_1"},
         Model(0, 1),
         16,
         4},
        {"SK time 2", 80, typeid(SKPrivateLayer), Model(3, 0), {"game_jushu_1", "time_2"}, Model(2, 0), 4, 4},
        {"DoubleBuckle",
         39,
         typeid(DoubleBucklePrivateLayer),
         Model(8, 1),
         {"game_jushu_1", "time_0"},
         Model(1, 1),
         4,
         4},
        {"DaTong",
         69,
         typeid(DaTongPrivateLayer),
         Model(8, 0),
         {"game_jushu_2", "time_1"},
         Model(2, 0),
         8,
         4},
        {"DJT six",
         53,
         typeid(WLDJTPrivateLayer),
         Model(8, 1),
         {"players_1", "game_jushu_3", "time_2"},
         Model(4, 1),
         16,
         6},
        {"DJT back to four",
         53,
         typeid(WLDJTPrivateLayer),
         Model(8, 1),
         {"players_1", "players_0", "game_jushu_2"},
         Model(8, 1),
         8,
         4},
        {"LiangBang",
         47,
         typeid(LiangBangPrivateLayer),
         Model(8, 1),
         {"game_jushu_3", "time_0"},
         Model(1, 1),
         16,
         4},
    };
    return games;
}

TEST_F(RulePanels, FreshPanelSavesItsDefaultsThenTapsChooseWhatItSaves) {
    for (const GameCase& c : Games()) {
        SCOPED_TRACE(c.game);
        RulePanelLayer* panel = Open(c.kind);
        ASSERT_NE(panel, nullptr);
        // typeid of the dereferenced pointer gives the panel's real class, not RulePanelLayer.
        EXPECT_EQ(typeid(*panel), c.cls);
        EXPECT_EQ(panel->GetPlayerCount(), 4);
        EXPECT_EQ(Marks(panel, "game_jushu_%d", 4), Only(0, 4));
        EXPECT_EQ(Marks(panel, "time_%d", 4), Only(3, 4));
        Saved fresh = Save(panel);
        EXPECT_EQ(fresh.words, c.fresh);
        // The first round button is chosen on a fresh panel, and its round count is -1.
        EXPECT_EQ(fresh.rounds, -1);

        const int clicks = Clicks();
        for (const std::string& name : c.taps)
            Tap(panel, name);
        // One click for each tap, including the players_1 that players_0 later takes back.
        EXPECT_EQ(Clicks(), clicks + static_cast<int>(c.taps.size()));
        Saved s = Save(panel);
        EXPECT_EQ(s.words, c.model);
        EXPECT_EQ(s.rounds, c.rounds);
        EXPECT_EQ(panel->GetPlayerCount(), c.players);
        // The marks are compared with the panel's own choice, so a mark that lags behind the
        // stored choice fails even when the saved values are right.
        EXPECT_EQ(Marks(panel, "game_jushu_%d", 4), Only(panel->roundsChoice(), 4));
        EXPECT_EQ(Marks(panel, "time_%d", 4), Only(panel->timeChoice(), 4));
        // Taken off the scene so that the next case does not share it with an old panel.
        panel->removeFromParent();
    }
}

TEST_F(RulePanels, EveryRoundButtonSavesItsRoundCount) {
    // Indexed by the button's number, the same for all five games.
    const int expected[4] = {-1, 4, 8, 16};
    for (uint16_t kind : {80, 39, 69, 53, 47}) {
        RulePanelLayer* panel = Open(kind);
        ASSERT_NE(panel, nullptr);
        // Button 0 is chosen on a fresh panel, so beginning with 3 makes every tap a real change,
        // and ending with 0 shows that -1 can be chosen again.
        for (int i : {3, 1, 2, 0}) {
            SCOPED_TRACE(std::to_string(kind) + " round button " + std::to_string(i));
            Tap(panel, "game_jushu_" + std::to_string(i));
            EXPECT_EQ(Save(panel).rounds, expected[i]);
            EXPECT_EQ(Marks(panel, "game_jushu_%d", 4), Only(i, 4));
        }
        panel->removeFromParent();
    }
}

TEST_F(RulePanels, EveryTimeButtonSavesItsWord) {
    struct Case {
        uint16_t kind;
        uint32_t words[4];
    };
    // SK carries the choice itself, the others one bit per choice.
    const Case cases[] = {
        {80, {0, 1, 2, 3}}, {39, {1, 2, 4, 8}}, {69, {1, 2, 4, 8}}, {53, {1, 2, 4, 8}}, {47, {1, 2, 4, 8}}};
    for (const Case& c : cases) {
        RulePanelLayer* panel = Open(c.kind);
        ASSERT_NE(panel, nullptr);
        // The fresh choice is 3, so it comes last: each tap here changes the choice, and the last
        // one returns to the default.
        for (int i : {0, 2, 1, 3}) {
            SCOPED_TRACE(std::to_string(c.kind) + " time button " + std::to_string(i));
            Tap(panel, "time_" + std::to_string(i));
            EXPECT_EQ(Save(panel).words[0], c.words[i]);
            EXPECT_EQ(Marks(panel, "time_%d", 4), Only(i, 4));
        }
        panel->removeFromParent();
    }
}

TEST_F(RulePanels, TheChosenButtonAgainOnlyClicksAndAnUnfinishedTouchDoesNothing) {
    RulePanelLayer* panel = Open(80);
    ASSERT_NE(panel, nullptr);
    Tap(panel, "game_rule_1");
    EXPECT_EQ(Marks(panel, "game_rule_%d", 2), Only(1, 2));
    const int clicks = Clicks();
    Tap(panel, "game_rule_1");
    // time_3 is the choice a fresh panel starts with, so this tap, like the one before, clicks
    // without changing anything.
    Tap(panel, "time_3");
    EXPECT_EQ(Clicks(), clicks + 2);
    EXPECT_EQ(Marks(panel, "game_rule_%d", 2), Only(1, 2));
    EXPECT_EQ(Save(panel).words, Model(3, 1));

    // Only the end of a touch chooses and clicks.
    gx::Node* button = Button(panel, "time_0");
    // The point is given in the button's own space and converted, because touches are sent in
    // world coordinates.
    const gx::Vec2 centre = button->convertToWorldSpace({75, 32});
    gxtest::touchDown(centre);
    EXPECT_EQ(panel->timeChoice(), 3);
    EXPECT_EQ(Clicks(), clicks + 2);
    gxtest::touchUp(centre);
    EXPECT_EQ(panel->timeChoice(), 0);
    EXPECT_EQ(Clicks(), clicks + 3);
}

TEST_F(RulePanels, FolderByRegion) {
    struct Case {
        uint16_t kind;
        const char* channel;
        const char* folder;
    };
    // The folder depends on the kind as well as the region: channel 11 means QuZhou for kind 80
    // but RaroRuz for kind 39. For 300009 the remainder is 300009 % 100000 = 9, which picks
    // XiangShan. The bare 20003 stays 20003 after the modulo.
    const Case cases[] = {
        {80, "11", "Game/QuZhou_SK/"},
        {80, "100015", "Game/ShengZhou_SK/"}, // the region is the channel modulo 100000
        {80, "19", "Game/XinChang_SK/"},
        {80, "16", "Game/LiShui_SK/"},
        {80, "200017", "Game/LiShui_SK/"}, // LongYou's table, LiShui's panel
        {80, "20003", "Game/LiShui_SK/"},
        {39, "10", "Game/PingYang_DoubleBuckle/"},
        {39, "13", "Game/RaduZov_DoubleBuckle/"},
        {39, "14", "Game/RediZovu_DoubleBuckle/"},
        {39, "20", "Game/DadAr_DoubleBuckle/"},
        {39, "11", "Game/RaroRuz_DoubleBuckle/"},
        {69, "10", "Game/ReRedo_DaTong/"},
        {53, "1", "Game/ZivIzed_DJT/"},
        {47, "1", "Game/RirOdaz_LiangBang/"},
        {47, "7", "Game/ZidAzo_LiangBang/"},
        {47, "300009", "Game/XiangShan_LiangBang/"},
        {47, "3", "Game/RerUdo_LiangBang/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " channel " + c.channel);
        RulePanelLayer* panel = Open(c.kind, c.channel);
        ASSERT_NE(panel, nullptr); // the folder has the panel's layout
        EXPECT_EQ(panel->folder(), c.folder);
        // Finding a button shows that the chosen folder's layout was really loaded, not just
        // named.
        EXPECT_NE(Button(panel, "time_3"), nullptr);
        panel->removeFromParent();
    }
}

// A layout with the two rounds buttons, the first time button and nothing else.
constexpr const char* kSparseLayout =
    R"({"root": {"kind": "node", "name": "Root", "size": [780, 560], "children": [
  {"kind": "button", "name": "game_jushu_%d", "size": [150, 64], "position": [200, 400],
   "repeat": {"count": 2, "step": [160, 0]},
   "children": [{"kind": "image", "name": "select", "visible": false}]},
  {"kind": "button", "name": "time_0", "size": [150, 64], "position": [200, 200]}]}})";

TEST_F(RulePanels, SkLayoutWithoutRuleButtonsKeepsRuleWordZero) {
    // Opened once with the full layout, so the second opening must read the overlay instead of
    // anything kept from this one.
    RulePanelLayer* panel = Open(80);
    ASSERT_NE(panel, nullptr);
    panel->removeFromParent();
    // The same layout with the rule row taken out.
    std::string text =
        gx::FileUtils::instance().getStringFromFile("Game/LiShui_SK/GamePrivateLayer.layout.json");
    ASSERT_FALSE(text.empty());
    // Renames the row's pattern, so the buttons remain but under names the panel does not seek. If
    // the pattern were not in the text, find would give npos and replace would throw, failing the
    // test.
    text.replace(text.find("\"game_rule_%d\""), std::strlen("\"game_rule_%d\""), "\"other_%d\"");
    gx::FileUtils::instance().addOverlayFile("Game/LiShui_SK/GamePrivateLayer.layout.json", text);

    std::vector<std::string> lines;
    gx::setLogSink([&](const std::string& line) { lines.push_back(line); });
    panel = Open(80);
    // The sink holds a reference to the local `lines`, so it is removed before that goes out of
    // scope; this also limits the log to the opening of the panel.
    gx::setLogSink({});
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(lines.empty()) << "the rule row may be left out";
    EXPECT_EQ(Button(panel, "game_rule_0"), nullptr);
    Tap(panel, "game_jushu_2");
    Tap(panel, "time_1");
    Saved s = Save(panel);
    // SK saves the time index itself, so time_1 gives 1, and without a rule row word 1 stays 0.
    EXPECT_EQ(s.words, Model(1, 0));
    EXPECT_EQ(s.rounds, 8);
}

TEST_F(RulePanels, ButtonsOrMarksMissingFromTheLayoutAreSkipped) {
    for (uint16_t kind : {39, 69, 47}) {
        SCOPED_TRACE(kind);
        // These are the folders the three kinds use for channel 11, which is passed to Open below;
        // the overlay has no effect in any other folder.
        const char* folder = kind == 39   ? "Game/RaroRuz_DoubleBuckle/"
                             : kind == 69 ? "Game/ReRedo_DaTong/"
                                          : "Game/RerUdo_LiangBang/";
        gx::FileUtils::instance().addOverlayFile(std::string(folder) + "GamePrivateLayer.layout.json",
                                                 kSparseLayout);
        std::vector<std::string> lines;
        gx::setLogSink([&](const std::string& line) { lines.push_back(line); });
        RulePanelLayer* panel = Open(kind, "11");
        gx::setLogSink({});
        ASSERT_NE(panel, nullptr);
        // Each button the layout lacks is reported by name.
        std::vector<std::string> missing;
        for (const std::string& line : lines)
            for (const char* name : {"game_jushu_2", "game_jushu_3", "time_1", "time_2", "time_3"})
                if (line.find(std::string(folder) + "GamePrivateLayer.csb has no button " + name) !=
                    std::string::npos)
                    missing.push_back(name);
        // Comparing the whole list also fixes the order, rounds before time, and that each missing
        // button is reported once.
        EXPECT_EQ(missing,
                  (std::vector<std::string>{"game_jushu_2", "game_jushu_3", "time_1", "time_2", "time_3"}));
        EXPECT_EQ(Marks(panel, "game_jushu_%d", 2), Only(0, 2));
        Tap(panel, "game_jushu_1");
        // The sparse time_0 has no "select" child, so this tap shows that a button without its
        // mark can still be chosen.
        Tap(panel, "time_0");
        EXPECT_EQ(Marks(panel, "game_jushu_%d", 2), Only(1, 2));
        Saved s = Save(panel);
        // All three kinds save the time as a bit, so time_0 gives 1 << 0 = 1.
        EXPECT_EQ(s.words[0], 1u);
        EXPECT_EQ(s.rounds, 4);
        panel->removeFromParent();
    }
}

// A DaTong panel whose layout cannot be read is still made: it says so, offers nothing and saves the
// choices it starts with.
TEST_F(RulePanels, APanelWithoutItsLayoutSavesItsFirstChoices) {
    // Two ways to fail: text that is not JSON at all, and valid JSON that is an array instead of
    // an object with a root.
    for (const char* layout : {"{ not a layout", "[]"}) {
        SCOPED_TRACE(layout);
        gx::FileUtils::instance().addOverlayFile("Game/ReRedo_DaTong/GamePrivateLayer.layout.json", layout);
        std::vector<std::string> lines;
        gx::setLogSink([&](const std::string& line) { lines.push_back(line); });
        RulePanelLayer* panel = Open(69);
        gx::setLogSink({});
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->layout(), nullptr);
        bool reported = false;
        for (const std::string& line : lines)
            reported |= line.find("no layout Game/ReRedo_DaTong/GamePrivateLayer.csb") != std::string::npos;
        EXPECT_TRUE(reported);
        // Saving works with no widgets because the choices are kept in the panel, not read from
        // the marks: time 3 gives 1 << 3 = 8, and round button 0 gives -1.
        Saved s = Save(panel);
        EXPECT_EQ(s.words, Model(8, 0));
        EXPECT_EQ(s.rounds, -1);
        panel->removeFromParent();
    }
    // The broken overlay covers DaTong's folder alone, so another game's panel still opens.
    EXPECT_NE(Open(39), nullptr);
    // LiangBang's panel is none without its layout.
    gx::FileUtils::instance().addOverlayFile("Game/RerUdo_LiangBang/GamePrivateLayer.layout.json", "[]");
    // Open gives null here because the factory made no layer, and it has then also checked that no
    // model was handed out.
    EXPECT_EQ(Open(47, "11"), nullptr);
}

} // namespace
