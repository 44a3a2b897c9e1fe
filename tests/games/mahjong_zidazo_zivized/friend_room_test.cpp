// The friend rooms of ZidAzo and ZivIzed: each rule panel as the lobby's friend-room dialog gets it from
// the game factory, its choices saved as the model and the game count, and the eight rule bytes the
// table then sends (sub 200); the rule reply shown on the table's rule panel with the game counter.
#include <cstring>
#include <functional>

#include "core/state/game_kinds.h"
#include "engine/widgets/scroll_view.h"
#include "games/mahjong/zidazo/zidazo_mj_private_layer.h"
#include "games/mahjong/zidazo/zidazo_mj_scene.h"
#include "games/mahjong/zivized/zivized_mj_private_layer.h"
#include "games/mahjong/zivized/zivized_mj_scene.h"
#include "tests/games/mahjong_zidazo_zivized/friend_table_fixture.h"
#include "tools/world/input.h"
#include "tests/support/mj_zidazo_records.h"
#include "tests/support/scratch_folder.h"

namespace mjfriend {
namespace {

using friend_room_panel::RulePanelLayer;

constexpr const char* kClick = "sound/common/buttonEffect.mp3";

class FriendPanels : public ::testing::Test {
protected:
    // The game kinds are registered before a test asks the factory for them. The singleton also
    // outlives a test, so its state is put in a known form here: sound on, so that taps can be
    // counted as clicks, and stale values in both places a panel saves to.
    void SetUp() override {
        mahjong::registerZidAzoGameKinds();
        mahjong::registerZivIzedGameKinds();
        CGlobalUnits::getInstance()->m_bSoundAllowed = true;
        // No case expects a word of 0xABABABAB, so a word the panel leaves unwritten fails its
        // check. The words from 2 on must come out as 0.
        std::memset(CGlobalUnits::getInstance()->m_FriendRoomModel, 0xAB,
                    sizeof CGlobalUnits::getInstance()->m_FriendRoomModel);
        // 12345 matches no expected game count, so a panel that failed to save its own count could
        // not pass on a leftover one.
        CGlobalUnits::getInstance()->SaveFriendRoomCustomRule(12345);
    }
    // Asks the factory for the panel of `kind`, puts it on the stage and runs one step before a
    // test touches it. Returns null when the factory gives no layer or one that is not a
    // RulePanelLayer, so callers assert on the result. The stage's scene keeps the panel until the
    // test removes it.
    RulePanelLayer* Open(uint16_t kind) {
        IFriendRoomModel* model = nullptr;
        gx::Layer* layer = GameManager::getInstance()->startupFriendRoomModel(kind, &model);
        if (!layer) return nullptr;
        stage.scene()->addChild(layer);
        stage.step();
        auto* panel = dynamic_cast<RulePanelLayer*>(layer);
        // The factory hands out the object twice, as a layer and as a model interface. The cast to
        // the interface adjusts the pointer first, so equality means that both name the same
        // panel.
        EXPECT_EQ(static_cast<IFriendRoomModel*>(panel), model);
        return panel;
    }
    gx::Node* Button(RulePanelLayer* p, const std::string& name) { return TLSeekNodeByName(p->layout(), name); }

    gxtest::TestStage stage;
};

// Every row of choices of each panel as taps, to the model, the game count, the player count and the
// eight bytes the table sends when the room exists.
TEST_F(FriendPanels, EachPanelsChoicesBecomeTheEightRuleBytes) {
    // `taps` are node names touched in order; the remaining fields are what must come out. A
    // `games` of -1 is the count saved when no game_jushu button is touched.
    struct Case {
        const char* name;
        uint16_t kind;
        std::vector<std::string> taps;
        uint32_t word0, word1;
        int games, players;
    };
    // In word0 button time_i gives 1 << i, so time_0 is 1 and time_2 is 4, while an untouched
    // panel gives 8. In ZidAzo's word1 bit i stands for the chosen game_rule_i: buttons 0, 2 and 4
    // make 1 + 4 + 16 = 21, buttons 1, 3 and 5 make 2 + 8 + 32 = 42. ZivIzed's word1 is 0 in both
    // its cases.
    const std::vector<Case> cases = {
        {"ZidAzo untouched", 52, {}, 8, 21, -1, 4},
        {"ZidAzo second of every option", 52, {"game_rule_1", "game_rule_3", "game_rule_5"}, 8, 42, -1, 4},
        {"ZidAzo mixed, 16 games, two players, first time", 52,
         {"game_rule_1", "game_rule_2", "game_jushu_3", "players_1", "time_0"}, 1, 0b010110, 16, 2},
        {"ZidAzo back to the first of an option", 52, {"game_rule_5", "game_rule_4", "time_1", "game_jushu_1"}, 2,
         21, 4, 4},
        {"ZivIzed untouched", 44, {}, 8, 0, -1, 4},
        {"ZivIzed 8 games, two players, time 2", 44, {"game_jushu_2", "players_1", "time_2"}, 4, 0, 8, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RulePanelLayer* panel = Open(c.kind);
        ASSERT_NE(panel, nullptr);
        for (const std::string& t : c.taps)
            ASSERT_TRUE(gxtest::tapNode(Button(panel, t))) << t;
        // The calls go through the interface the dialog holds, not through the panel's own class.
        IFriendRoomModel* model = panel;
        EXPECT_EQ(model->GetPlayerCount(), c.players);
        model->SeveFriendRoomModel();
        CGlobalUnits& g = *CGlobalUnits::getInstance();
        EXPECT_EQ(g.m_FriendRoomModel[0], c.word0);
        EXPECT_EQ(g.m_FriendRoomModel[1], c.word1);
        for (int w = 2; w < 10; ++w)
            EXPECT_EQ(g.m_FriendRoomModel[w], 0u) << w;
        int games = 0;
        // The count lies in the first bytes of the custom rule buffer and is copied out as an int,
        // which keeps the sign of -1.
        std::memcpy(&games, g.m_FriendRoomCustomRule, sizeof games);
        EXPECT_EQ(games, c.games);
        // The panel leaves the scene before the table is started in it, and the next case opens a
        // panel of its own.
        panel->removeFromParent();

        // The table of a friend-room server sends the first two words as they stand.
        g.m_ServerConfig.wChairCount = static_cast<uint16_t>(c.players);
        // This bit in the server rule is what makes the table act as a friend-room one; with the
        // rule at 0 further down the same call sends nothing.
        g.m_ServerConfig.dwServerRule = kFriendRule;
        g.m_UserData.dwUserID = 3000;
        // Users are keyed by id, so without this a two-player case after a four-player one would
        // still find users 3002 and 3003 at the table.
        g.m_RoomUserMap.clear();
        for (uint16_t ch = 0; ch < c.players; ++ch) {
            tagUserInfo u = {};
            u.dwUserID = 3000 + ch;
            u.wTableID = 7;
            u.wChairID = ch;
            g.m_RoomUserMap[u.dwUserID] = u;
        }
        qmtest::RecordingFrameUI frame;
        IGameFrameUISink* sink = nullptr;
        GameManager::getInstance()->startupGame(c.kind, stage.scene(), &sink, &frame);
        ASSERT_NE(sink, nullptr);
        sink->EventCreateFriendRoomSuccess(g.m_FriendRoomModel);
        const auto sent = frame.of(200);
        ASSERT_EQ(sent.size(), 1u);
        // Each word goes out as four bytes, lowest first, with the upper two at zero. The mixed
        // ZidAzo case has word0 = 1 and word1 = 0b010110 = 22, so the message is 01 00 00 00 16 00
        // 00 00 in hex.
        const Bytes expected = {static_cast<uint8_t>(c.word0), static_cast<uint8_t>(c.word0 >> 8), 0, 0,
                                static_cast<uint8_t>(c.word1), static_cast<uint8_t>(c.word1 >> 8), 0, 0};
        EXPECT_EQ(sent[0].data, expected);
        // Outside a friend room nothing goes out.
        g.m_ServerConfig.dwServerRule = 0;
        // The recorder still holds the first message, so a count that stays at 1 shows that this
        // second call added none.
        sink->EventCreateFriendRoomSuccess(g.m_FriendRoomModel);
        EXPECT_EQ(frame.of(200).size(), 1u);
        // The table was given the address of this round's `frame`, so it leaves the stage before
        // that local goes out of scope.
        dynamic_cast<gx::Node*>(sink)->removeFromParent();
    }
}

TEST_F(FriendPanels, MarksFollowTheChoicesAndEveryTapClicks) {
    RulePanelLayer* panel = Open(52);
    ASSERT_NE(panel, nullptr);
    // Reads the "select" child of the six rule buttons in order. A missing button or mark reads as
    // false, so a broken layout shows up as a wrong pattern and not as a crash.
    auto marks = [&] {
        std::vector<bool> out;
        for (int i = 0; i < 6; ++i) {
            gx::Node* b = Button(panel, "game_rule_" + std::to_string(i));
            gx::Node* m = b ? b->getChildByName("select") : nullptr;
            out.push_back(m && m->isVisible());
        }
        return out;
    };
    // The buttons form the pairs 0/1, 2/3 and 4/5 with one mark in each, at first on the even
    // button.
    EXPECT_EQ(marks(), (std::vector<bool>{true, false, true, false, true, false}));
    // Sounds from opening the panel must not count towards the two clicks expected below.
    gx::Audio::instance().clearJournal();
    ASSERT_TRUE(gxtest::tapNode(Button(panel, "game_rule_3")));
    ASSERT_TRUE(gxtest::tapNode(Button(panel, "game_rule_3")));
    // Only the pair 2/3 has moved, and the second touch on button 3 did not clear its mark again.
    EXPECT_EQ(marks(), (std::vector<bool>{true, false, false, true, true, false}));
    int clicks = 0;
    for (const auto& e : gx::Audio::instance().journal())
        if (e.kind == gx::AudioEvent::Kind::PlayEffect && e.path == kClick) ++clicks;
    EXPECT_EQ(clicks, 2) << "the touch on the chosen button changes nothing but still clicks";
    auto* scroll = dynamic_cast<gx::ui::ScrollView*>(Button(panel, "ScrollView_Private"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(scroll->isScrollBarEnabled());
}


// A panel whose layout is missing still stands, as its base layer does: the dialog gets the first choices.
TEST_F(FriendPanels, APanelWithoutItsLayoutAnswersAsItsBaseLayerAndOffersItsFirstChoices) {
    // The expected words are those of the untouched cases in the test above: 8 with 21 for ZidAzo
    // and 8 with 0 for ZivIzed.
    struct Case {
        const char* name;
        uint16_t kind;
        uint32_t word1;
    } const cases[] = {{"ZidAzo", 52, 21}, {"ZivIzed", 44, 0}};
    std::string empty;
    ASSERT_NO_FATAL_FAILURE(qmtest::openScratchFolder("mjpanel", empty));
    // The resources go back to their own place whatever this test meets.
    struct Restore {
        std::string dir;
        // A destructor runs even when a failed ASSERT leaves the test early. The resource root is
        // reset first, so that it no longer points into the folder when that is closed.
        ~Restore() {
            gx::FileUtils::instance().reset();
            qmtest::closeScratchFolder(dir);
        }
    } restore{empty};
    // `restore` already exists at this point, so there is no way out of the test that would leave
    // later tests with the empty root.
    gx::FileUtils::instance().setResourceRoot(empty);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RulePanelLayer* panel = Open(c.kind);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->layout(), nullptr);
        IFriendRoomModel* model = panel;
        EXPECT_EQ(model->GetPlayerCount(), 4);
        model->SeveFriendRoomModel();
        // SetUp filled these words with 0xAB, so 8 here proves that the panel wrote its choices
        // without a layout.
        EXPECT_EQ(CGlobalUnits::getInstance()->m_FriendRoomModel[0], 8u);
        EXPECT_EQ(CGlobalUnits::getInstance()->m_FriendRoomModel[1], c.word1);
        panel->removeFromParent();
    }
}

class ZidAzoFriendTable : public FriendTable<mahjong::CZidAzoMJScene> {
protected:
    ZidAzoFriendTable() : FriendTable(mahjong::kZidAzoKind, mahjong::registerZidAzoGameKinds) {}
};

TEST_F(ZidAzoFriendTable, TheRuleReplyShowsTheRulesTheTurnTimeAndTheGameCounter) {
    // `rules` are the three rule bytes of the game config, `played` and `total` the counts of the
    // reply. With `shown` false the four texts are not looked at.
    struct Case {
        const char* name;
        uint32_t rule;
        std::array<uint8_t, 3> rules;
        int32_t played, total;
        bool shown;
        std::string games, rule0, rule1, rule2;
    };
    // The counter names the game now being played, so 15 played of 16 reads 16/16, and 16 played
    // stays at 16/16 instead of 17. With a total of -1 the total is left out. The first byte tells
    // 1 from 0, the second shows 带风 for 1 but not for 0 or 2, and the third shows 跟庄 for 1 as well
    // as 7.
    const std::vector<Case> cases = {
        {"no limit", kFriendRule, {1, 1, 0}, 0, -1, true, "第1局", "可吃", "带风", "无跟庄"},
        {"the last game", kFriendRule, {0, 2, 1}, 15, 16, true, "第16/16局", "不可吃", "不带风", "跟庄"},
        {"past the last game", kFriendRule, {1, 0, 7}, 16, 16, true, "第16/16局", "可吃", "不带风", "跟庄"},
        {"not a friend room", 0, {1, 1, 0}, 3, 8, false, "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Build starts a new table for each case, so a panel shown by the previous case cannot
        // satisfy the check that it begins hidden.
        ASSERT_NO_FATAL_FAILURE(Build(0, 4, c.rule));
        gx::Node* panel = Find("Panel_custom_rule");
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(Shown(panel)) << "hidden until the first reply";
        // The rules and the turn time come from this config, the game counter from the reply. The
        // 12 given here is what custom_time must show as "12s".
        ASSERT_TRUE(Feed(100, qmtest::mj_zidazo::gameConfig(10, 15, 10, 12, 8, c.rules)));
        CMD_GF_CustomRuleResult reply{};
        reply.nPlayedRounds = c.played;
        reply.nTotalRounds = c.total;
        scene->UpdateFriendRoomCustomRule(&reply);
        // The counts are kept as received: 16 stays 16 although the label is capped, and outside a
        // friend room 3 and 8 are stored while the panel stays hidden.
        EXPECT_EQ(scene->GamesPlayed(), c.played);
        EXPECT_EQ(scene->TotalGames(), c.total);
        EXPECT_EQ(Shown(panel), c.shown);
        if (!c.shown) continue;
        EXPECT_EQ(Text(TLSeekNodeByName(panel, "game_jushu")), c.games);
        EXPECT_EQ(Text(TLSeekNodeByName(panel, "custom_rule_0")), c.rule0);
        EXPECT_EQ(Text(TLSeekNodeByName(panel, "custom_rule_1")), c.rule1);
        EXPECT_EQ(Text(TLSeekNodeByName(panel, "custom_rule_2")), c.rule2);
        EXPECT_EQ(Text(TLSeekNodeByName(panel, "custom_time")), "12s");
    }
}

} // namespace
} // namespace mjfriend
