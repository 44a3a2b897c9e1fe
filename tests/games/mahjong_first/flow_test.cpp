// The course of a hand in each of the six games where their values differ: the wall after the deal,
// the play status, the hands dealt, the clocks before the configuration, the time-out message, the
// seats of three players, the wide discard piles, the robbed gang of a win and the end of the hand.
#include <functional>

#include "core/util/node_search.h"
#include "core/util/text_util.h"
#include "tests/games/mahjong_first/first_fixture.h"
#include "tests/support/layout_check.h"

namespace mjftest {
namespace {

// Holds one game's expected values. Four tests loop over a table of these rows, build a fresh
// table for each row's game and compare what the scene reports with the row, so a difference
// between games is written here once instead of being branched on inside the tests.
struct GameValues {
    Game game;
    // The wall is the full set less the tiles dealt. QuZhou deals 13 * 4 + 1 = 53 of 136 and
    // leaves 83, or 27 and leaves 109 with two players; DuQiao plays with 144 and leaves 91;
    // PingYang deals 16 * 4 + 1 = 65 of 144 and leaves 79.
    uint8_t wallAfterDeal4, wallAfterDeal2; // four and two players
    // The status number is not shared by the group: RerUdo plays under 103, which in PingYang is
    // the status of the concealed-gang decision before play.
    uint8_t playStatus;
    uint16_t timeOutSub;
    // Zero means that no ready clock runs at all, not that one runs for zero seconds.
    uint8_t readyClockBeforeConfig;
    // Seen from chair 1 of three, chair 0 is (0 + 3 - 1) % 3 = 2 places on. RerUdo draws it at
    // view 2, the other five move it to view 3 and leave view 2 empty.
    uint16_t threePlayerSeatOfChair0; // own chair 1
    bool wideDiscardsWithThree;
    // The bit in the winner's flags that makes the scene turn the provider's gang back into a
    // peng.
    uint32_t robbedGang;
};

// The tests take their games from these rows, so a game left out here drops out of four tests
// without any of them failing.
const GameValues kValues[] = {
    {Game::QuZhou, 83, 109, 104, 8, 15, 3, false, 0x08},
    {Game::RediZovu, 83, 109, 104, 8, 0, 3, false, 0x40},
    {Game::DuQiao, 91, 117, 104, 8, 0, 3, false, 0x08},
    {Game::RerUdo, 83, 109, 103, 10, 0, 2, true, 0x08},
    {Game::LiShui, 83, 109, 104, 8, 15, 3, false, 0x08},
    {Game::PingYang, 79, 111, 104, 8, 0, 3, false, 0x10},
};

// Checks the scene the factory returns for a kind in two ways: its concrete class, and whether the
// layout really carries the last slot of each sort that the settings promise.
TEST_F(FirstTable, TheFactoryBuildsEachGamesSceneFromItsLayout) {
    // A dynamic_cast needs its target type at compile time, so each row carries its own small
    // function instead of a value to compare with.
    const std::vector<std::pair<Game, std::function<bool(mjf::FirstSceneBase*)>>> classes = {
        {Game::QuZhou, [](auto* s) { return dynamic_cast<mahjong::CQuZhouMJScene*>(s) != nullptr; }},
        {Game::RediZovu, [](auto* s) { return dynamic_cast<mahjong::CRediZovuMJScene*>(s) != nullptr; }},
        {Game::DuQiao, [](auto* s) { return dynamic_cast<mahjong::CDuQiaoMJScene*>(s) != nullptr; }},
        {Game::RerUdo, [](auto* s) { return dynamic_cast<mahjong::CLhmjScene*>(s) != nullptr; }},
        {Game::LiShui, [](auto* s) { return dynamic_cast<mahjong::CLiShuiMJScene*>(s) != nullptr; }},
        {Game::PingYang, [](auto* s) { return dynamic_cast<mahjong::CPingYangMJScene*>(s) != nullptr; }},
    };
    for (const auto& [g, isClass] : classes) {
        SCOPED_TRACE(srv::nameOf(g));
        // The local player takes chair 1 so that the chair check below cannot pass on a scene that
        // merely kept a default of 0.
        Build(g, 1);
        EXPECT_TRUE(isClass(scene));
        EXPECT_EQ(scene->Settings().kind, srv::kindOf(g));
        EXPECT_EQ(scene->MyChair(), 1);
        EXPECT_EQ(scene->Settings().handSlots, srv::handOf(g));
        ASSERT_NE(scene->GetLayout(), nullptr);
        // Slots count from 0, so the last one is the hand length less one: 13 for a hand of 14, 16
        // for PingYang's 17. A layout with too few nodes shows itself here.
        EXPECT_NE(scene->HandSlot(0, srv::handOf(g) - 1), nullptr);
        EXPECT_NE(scene->WeaveSlot(1, scene->Settings().weaveSlots - 1, 3), nullptr);
        EXPECT_NE(scene->FlowerSlot(2, scene->Settings().flowerSlots - 1), nullptr);
        EXPECT_NE(scene->ResultPanel(), nullptr);
    }
}

// Feeds the start and the deal one at a time, because each moves the scene to its own status, and
// then runs a whole hand to reach the play status.
TEST_F(FirstTable, TheDealTheWallAndThePlayStatusFollowTheGame) {
    for (const GameValues& v : kValues) {
        SCOPED_TRACE(srv::nameOf(v.game));
        // The order matters for what follows the loop: the two-player table is built last, so the
        // hand played after it runs on that table.
        for (uint16_t chairs : {4, 2}) {
            Build(v.game, 0, chairs);
            ASSERT_TRUE(Feed(101, srv::gameStart(v.game, {})));
            EXPECT_EQ(scene->GameStatus(), mjf::GS_MJ_DICE);
            ASSERT_TRUE(Feed(102, srv::startSend(Deal(true))));
            EXPECT_EQ(scene->GameStatus(), mjf::GS_MJ_DEAL);
            EXPECT_EQ(scene->LeftCount(), chairs == 4 ? v.wallAfterDeal4 : v.wallAfterDeal2);
            EXPECT_EQ(scene->HandCount(0), srv::handOf(v.game));
            // The record holds the own tiles alone. Chair 1's count therefore follows from the
            // rule that everyone but the banker has one tile less, 13 or PingYang's 16.
            EXPECT_EQ(scene->HandCount(1), srv::handOf(v.game) - 1);
        }
        // This runs through configuration, start, deal and start of play again on the table that
        // has already been dealt, so the scene must accept a new start from the deal status.
        StartHand(0);
        EXPECT_EQ(scene->GameStatus(), v.playStatus);
        EXPECT_EQ(scene->CurrentChair(), 0);
        // Discarding is open and the turn clock runs because the banker, who plays first, is the
        // local player.
        EXPECT_TRUE(scene->TouchCardEnabled());
        EXPECT_EQ(scene->ClockId(), mjf::CLOCK_TURN);
    }
}

// Covers the two ends of the clocks: what runs at a free table before sub 100 has brought any
// times, and what is sent when the own turn runs out after it.
TEST_F(FirstTable, ClocksBeforeTheConfigurationAndTheTimeOutMessage) {
    for (const GameValues& v : kValues) {
        SCOPED_TRACE(srv::nameOf(v.game));
        // The own user only sits here, while the others already count as playing; this is the
        // state in which a ready clock makes sense.
        Build(v.game, 0, 4, US_SIT);
        Bytes free = srv::statusFree(v.game, true, false);
        ASSERT_TRUE(scene->OnSocketSubGameScene(0, false, free.data(), static_cast<uint16_t>(free.size())));
        // A game that knows no ready time before its configuration runs no ready clock.
        EXPECT_EQ(scene->ClockId(), v.readyClockBeforeConfig != 0 ? mjf::CLOCK_READY : 0);
        if (v.readyClockBeforeConfig != 0) {
            EXPECT_EQ(scene->ClockSeconds(), v.readyClockBeforeConfig);
        }
        StartHand(0);
        // Forget what the start of the hand sent, so that the count below sees the time-out alone.
        frame.sent.clear();
        // Sixteen seconds outlast the own turn clock under the times StartHand configures, and the
        // message must still go exactly once.
        stage.advance(16);
        ASSERT_EQ(frame.of(v.timeOutSub).size(), 1u);
        // The body is a single byte, 1 for the turn clock. PingYang's decision clock sends 3 under
        // its sub 8.
        EXPECT_EQ(frame.of(v.timeOutSub)[0].data, Bytes{1});
    }
}

// Seats depend on the number of players as well as on the chair, so the mapping is checked in both
// directions with three players and once with two.
TEST_F(FirstTable, ThreePlayersSitAndDiscardAsTheGameDrawsThem) {
    for (const GameValues& v : kValues) {
        SCOPED_TRACE(srv::nameOf(v.game));
        Build(v.game, 1, 3);
        EXPECT_EQ(scene->SwitchViewChairID(2), 1);
        EXPECT_EQ(scene->SwitchViewChairID(0), v.threePlayerSeatOfChair0);
        // The way back must undo the game's own placing: a view of 3 has to lead to chair 0 even
        // though a table of three has no chair 3.
        EXPECT_EQ(scene->SwitchViewIDToChairID(v.threePlayerSeatOfChair0), 0);
        // Slot 45 lies beyond the narrow discard pile and exists only where the pile is drawn
        // wide. With three players that is RerUdo alone; with two players, below, every game has
        // it.
        EXPECT_EQ(scene->DiscardSlot(0, 45) != nullptr, v.wideDiscardsWithThree);
        Build(v.game, 0, 2);
        EXPECT_EQ(scene->SwitchViewChairID(1), 2);
        EXPECT_NE(scene->DiscardSlot(2, 45), nullptr);
    }
}

// Feeds two hand results to the same table, first without and then with the game's robbed-gang
// bit, so that the bit is the one thing that can explain the change of the weave.
TEST_F(FirstTable, AWinOnARobbedGangTurnsTheGangBackByTheGamesBit) {
    for (const GameValues& v : kValues) {
        SCOPED_TRACE(srv::nameOf(v.game));
        Build(v.game, 0);
        StartHand(0);
        // Chair 2 pengs 0x27 from chair 1 and upgrades it; chair 3 robs the gang.
        ASSERT_TRUE(Feed(104, srv::outCard(v.game, 0, 0x29, 13)));
        ASSERT_TRUE(Feed(107, srv::operateResult(v.game, 2, 0, 0x08, 0x27, 0)));
        // The same weave index 0 with the claiming chair as its own provider upgrades the peng in
        // place: the kind goes from 0x08 to 0x10 and no second weave appears.
        ASSERT_TRUE(Feed(107, srv::operateResult(v.game, 2, 2, 0x10, 0x27, 0)));
        ASSERT_EQ(scene->Weaves(2)[0].weaveKind, 0x10);
        srv::Hu hu;
        hu.provider = 2;
        hu.tile = 0x27;
        // Together these make 0x25, which shares no bit with 0x08, 0x10 or 0x40, the robbed-gang
        // bits of the six games.
        hu.flags[3] = 0x01 | 0x04 | 0x20; // kinds that rob nothing
        Bytes hand(13, 0x11);
        hand.push_back(0x27);
        hu.hands[3] = hand;
        ASSERT_TRUE(Feed(108, srv::huResult(v.game, hu)));
        EXPECT_EQ(scene->Weaves(2)[0].weaveKind, 0x10) << "no robbed-gang bit";
        hu.flags[3] = v.robbedGang;
        ASSERT_TRUE(Feed(108, srv::huResult(v.game, hu)));
        EXPECT_EQ(scene->Weaves(2)[0].weaveKind, 0x08);
        // The second result replaces the flags of the first; if they were merged, the 0x25 would
        // still be in the value.
        EXPECT_EQ(scene->HuFlags(3), v.robbedGang);
    }
}

// The table is freed and the frame told as soon as the record arrives, while the panel comes later
// by a wait that differs between the games.
TEST_F(FirstTable, TheGameEndFreesTheTableAndOpensTheResultPanelAfterTheGamesWait) {
    struct Case {
        Game game;
        double wait;
    };
    const Case cases[] = {{Game::QuZhou, 0.1}, {Game::RediZovu, 0.1}, {Game::DuQiao, 0.5},
                          {Game::RerUdo, 0.5}, {Game::LiShui, 0.1},   {Game::PingYang, 0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(srv::nameOf(c.game));
        Build(c.game, 0, 4, US_PLAYING);
        StartHand(0);
        srv::End e;
        e.provider = 1;
        e.flags[0] = 0x01;
        e.total[0] = 6;
        e.score = {60, -60, 0, 0};
        ASSERT_TRUE(Feed(109, srv::gameEnd(c.game, e)));
        EXPECT_EQ(scene->GameStatus(), mjf::GS_MJ_FREE);
        EXPECT_EQ(frame.gameEnds, 1);
        // The two steps stand on either side of the wait. For 0.5 the panel must be hidden at 0.45
        // and open at 0.55; for 0.1 the moments are 0.05 and 0.15.
        stage.advance(c.wait - 0.05);
        EXPECT_FALSE(scene->ResultPanel()->isVisible());
        stage.advance(0.1);
        EXPECT_TRUE(scene->ResultPanel()->isVisible());
        gx::Node* own = TLSeekNodeByName(scene->ResultPanel(), "EndPanel0");
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(own, "goldCount"))->getString(), "+60");
        EXPECT_TRUE(TLSeekNodeByName(own, "R_Panel_Detail")->isVisible());
    }
}

// The layout has four result rows whatever the table's size, so with two or three players the
// scene has to hide the spare rows together with their tile panels.
TEST_F(FirstTable, AShortTableShowsOnlyTheResultRowsOfItsSeats) {
    for (Game g : srv::kGames)
        for (uint16_t chairs : {2, 3, 4}) {
            SCOPED_TRACE(srv::nameOf(g));
            SCOPED_TRACE(chairs);
            Build(g, 0, chairs);
            StartHand(0);
            srv::End e;
            e.provider = 1;
            e.flags[0] = 0x01;
            e.total[0] = 6;
            // The scores always cover four chairs; chairs that do not exist stay at zero.
            e.score = {60, -60, 0, 0};
            ASSERT_TRUE(Feed(109, srv::gameEnd(g, e)));
            // Three seconds are well past the longest wait, 0.5, so the panel is open in every
            // game.
            stage.advance(3.0);
            ASSERT_TRUE(scene->ResultPanel()->isVisible());
            for (int r = 0; r < 4; ++r) {
                const std::string row = "EndPanel" + std::to_string(r);
                gx::Node* node = TLSeekNodeByName(scene->ResultPanel(), row.c_str());
                ASSERT_NE(node, nullptr) << "the layout carries four rows";
                EXPECT_EQ(node->isVisible(), r < chairs) << row;
                // The row's tiles lie in panels of their own beside it, with sample tiles in the layout.
                for (const char* format : {"R_Panel_Show%d", "R_Panel_Eat%d", "R_Panel_Flower%d"}) {
                    char name[24];
                    // Rows are named from 0 but their tile panels from 1: EndPanel2 belongs with
                    // R_Panel_Show3. With two players the panels ending in 3 and 4 must be hidden.
                    std::snprintf(name, sizeof name, format, r + 1);
                    gx::Node* tiles = TLSeekNodeByName(scene->ResultPanel(), name);
                    ASSERT_NE(tiles, nullptr) << name;
                    if (r >= chairs) {
                        EXPECT_FALSE(tiles->isVisible()) << name;
                    }
                }
            }
            // A chair's row is asked of the scene, since the row number need not equal the chair
            // number.
            const std::string last = "EndPanel" + std::to_string(scene->ResultRow(1));
            auto* gold = dynamic_cast<gx::ui::Text*>(
                TLSeekNodeByName(TLSeekNodeByName(scene->ResultPanel(), last.c_str()), "goldCount"));
            ASSERT_NE(gold, nullptr);
            EXPECT_EQ(gold->getString(), "-60") << "chair 1's row is filled";
        }
}

// Ends a hand in trustee and resets the table by one of two roads, the next hand's start or the
// change-table command. The flag, the cover and the mark at the seat have to go together.
TEST_F(FirstTable, TheTrusteeCoverGoesWithTheResetThatEndsTheTrustee) {
    // (what resets the table after a hand that ended in trustee)
    enum class Then { NextHand, ChangeTable };
    for (Game g : srv::kGames)
        for (Then then : {Then::NextHand, Then::ChangeTable}) {
            SCOPED_TRACE(srv::nameOf(g));
            SCOPED_TRACE(static_cast<int>(then));
            Build(g, 0);
            StartHand(0);
            ASSERT_TRUE(Feed(114, srv::trustee(0, true)));
            gx::Node* cover = TLSeekNodeByName(scene->GetLayout(), "TrusteePanel");
            ASSERT_NE(cover, nullptr);
            ASSERT_TRUE(cover->isVisible());
            ASSERT_TRUE(Feed(109, srv::gameEnd(g, {})));
            stage.advance(3.0);
            if (then == Then::NextHand) {
                srv::Start s;
                s.banker = 1;
                ASSERT_TRUE(Feed(101, srv::gameStart(g, s)));
            } else {
                scene->onButtonCmd(mjcore::CMD_CHANGE_TABLE);
            }
            EXPECT_FALSE(scene->OwnTrustee());
            EXPECT_FALSE(cover->isVisible());
            EXPECT_FALSE(TLSeekNodeByName(scene->SeatPanel(0), "trustee_user")->isVisible());
        }
}

// The same cut hand goes through both records that can show it, sub 108 and sub 109, which must
// agree on where it ends.
TEST_F(FirstTable, AShownHandEndsAtItsFirstZeroTileInTheHandResultAndTheGameEnd) {
    // Chair 1's hand as the server sends it: five tiles counted, a 0 after the third (what follows the
    // 0 is not looked at).
    const Bytes shown = {0x11, 0x12, 0x13, 0x00, 0x3F};
    for (Game g : srv::kGames) {
        for (uint16_t sub : {108, 109}) {
            SCOPED_TRACE(srv::nameOf(g));
            SCOPED_TRACE(sub);
            Build(g, 0);
            StartHand(0);
            Bytes record;
            if (sub == 108) {
                srv::Hu h;
                h.provider = 1;
                h.tile = 0x29;
                h.flags[0] = 0x01;
                h.hands[0] = Deal(true);
                h.hands[1] = shown;
                record = srv::huResult(g, h);
            } else {
                srv::End e;
                e.provider = 1;
                e.flags[0] = 0x01;
                e.total[0] = 6;
                e.score = {60, -60, 0, 0};
                e.hands[1] = shown;
                record = srv::gameEnd(g, e);
            }
            ASSERT_TRUE(Feed(sub, record));
            const uint16_t seat = scene->SwitchViewChairID(1);
            // The place comes from the five tiles counted, not from the three shown: a hand of 14
            // starts at slot 9, so 9 to 11 are visible and 12 and 13 stay empty. PingYang's 17
            // starts at 12.
            const int first = srv::handOf(g) - 5; // a count of 3n + 2 fills the slots to the last
            for (int k = 0; k < 5; ++k)
                EXPECT_EQ(scene->ShowSlot(seat, first + k)->isVisible(), k < 3) << k;
            if (sub == 109) {
                stage.advance(3.0);
                EXPECT_TRUE(scene->ResultPanel()->isVisible());
                EXPECT_EQ(frame.gameEnds, 1);
            }
        }
    }
}

// The lowest 64-bit value has no positive counterpart, so a text made by negating the score and
// putting a minus before it would overflow. Zero counts as a gain and gets a plus.
TEST_F(FirstTable, GoldChangesAtTheLimitsShowWithTheirSigns) {
    for (Game g : srv::kGames) {
        SCOPED_TRACE(srv::nameOf(g));
        Build(g, 0);
        StartHand(0);
        srv::End e;
        e.score = {INT64_MAX, INT64_MIN, -1, 0};
        ASSERT_TRUE(Feed(109, srv::gameEnd(g, e)));
        const char* shown[] = {"+9223372036854775807", "-9223372036854775808", "-1", "+0"};
        // The rows are read without moving the clock, so their texts must be filled when the
        // record arrives, not when the panel opens.
        for (uint16_t c = 0; c < 4; ++c) {
            const std::string row = "EndPanel" + std::to_string(scene->ResultRow(c));
            auto* gold = dynamic_cast<gx::ui::Text*>(
                TLSeekNodeByName(TLSeekNodeByName(scene->ResultPanel(), row.c_str()), "goldCount"));
            ASSERT_NE(gold, nullptr) << c;
            EXPECT_EQ(gold->getString(), shown[c]) << c;
            // The red part of the colour tells losses from the rest: 0 for the two negative
            // scores, 240 for the gain and for zero.
            EXPECT_EQ(gold->getColor().r, c == 1 || c == 2 ? 0 : 240) << c;
        }
    }
}

// Expects the label to show the settled total rather than the one in the record, built from the
// same words the game's plist holds.
TEST_F(FirstTable, DuQiaosResultTotalIsTheHuCountItsRuleSettles) {
    // DuQiao rounds a total up to the next ten before the cap of 400; the cap earns its own words.
    const std::string plist = "Game/RerUdo_DuQiao_MJ/config/config.plist";
    auto text = [&plist](const char* key) { return GetPlistText(key, plist); };
    // 37 goes up to 40, while 40 is a full ten and stays. 395 reaches 400 by rounding alone; 401
    // would become 410 and is held at 400.
    const struct {
        uint16_t total, shown;
    } cases[] = {{37, 40}, {40, 40}, {1, 10}, {395, 400}, {401, 400}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        Build(Game::DuQiao, 0);
        StartHand(0);
        srv::End e;
        e.provider = 1;
        e.flags[0] = 0x01;
        e.total[0] = c.total;
        ASSERT_TRUE(Feed(109, srv::gameEnd(Game::DuQiao, e)));
        gx::Node* own = TLSeekNodeByName(scene->ResultPanel(), ("EndPanel" + std::to_string(scene->ResultRow(0))).c_str());
        auto* total = dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(own, "TotalHuCount"));
        ASSERT_NE(total, nullptr);
        std::string expected = "(" + text("RESULT_SUM") + std::to_string(c.shown) + text("RESULT_HU");
        // The extra words depend on the shown value, so 395 earns them as well as 401.
        if (c.shown == 400) expected += " " + text("RESULT_TAI_MAX");
        EXPECT_EQ(total->getString(), expected + ")");
    }
}

TEST_F(FirstTable, ClearGameStopsEveryTimerSoNothingReachesTheFrameAfterIt) {
    // The frame clears the game before it drops it: whatever the scene still had running (the dice, the
    // deal, the wait before the result panel, its countdown, the turn clock) must not send, open a panel
    // or leave the table afterwards.
    struct Moment {
        const char* name;
        // Called after Build. The functions hold the fixture and not the scene, because Build puts
        // a new scene and a new game into it for every case.
        std::function<void()> reach;
    };
    const Moment moments[] = {
        {"the dice roll",
         [this] {
             ASSERT_TRUE(Feed(100, srv::gameConfig(10, 20, 10, 15, 8, 0)));
             ASSERT_TRUE(Feed(101, srv::gameStart(game_, {})));
             stage.advance(0.1);
         }},
        {"the deal",
         [this] {
             ASSERT_TRUE(Feed(100, srv::gameConfig(10, 20, 10, 15, 8, 0)));
             ASSERT_TRUE(Feed(101, srv::gameStart(game_, {})));
             // Leave the dice time to finish, so that the deal is what is still running when the
             // game is cleared.
             stage.advance(6.0);
             ASSERT_TRUE(Feed(102, srv::startSend(Deal(true))));
             stage.advance(0.1);
         }},
        {"the turn clock", [this] { StartHand(1); }},
        {"the wait before the result panel",
         [this] {
             StartHand(0);
             srv::End e;
             e.provider = 1;
             e.flags[0] = 0x01;
             e.total[0] = 6;
             // No time passes after the record, so the wait for the panel is still pending when
             // the moment is reached.
             ASSERT_TRUE(Feed(109, srv::gameEnd(game_, e)));
         }},
        {"the result countdown",
         [this] {
             StartHand(0);
             ASSERT_TRUE(Feed(109, srv::gameEnd(game_, {})));
             stage.advance(2.0);
             ASSERT_TRUE(scene->ResultPanel()->isVisible());
         }},
    };
    for (Game g : srv::kGames) {
        for (const Moment& m : moments) {
            SCOPED_TRACE(srv::nameOf(g));
            SCOPED_TRACE(m.name);
            Build(g, 0);
            // An ASSERT inside the function returns from that function alone; this wrapper stops
            // the test when the moment was not reached.
            ASSERT_NO_FATAL_FAILURE(m.reach());
            // The panel is open in one of the moments and closed in others, so its state is noted
            // before the clearing and must simply not change afterwards.
            const bool panelShown = scene->ResultPanel()->isVisible();
            const int ends = frame.gameEnds;
            scene->ClearGame();
            // Emptied after ClearGame, so the check concerns what timers send later and not what
            // the clearing itself may send.
            frame.sent.clear();
            // Forty seconds are longer than any time in the configuration fed above, the largest
            // being 20.
            stage.advance(40.0);
            EXPECT_EQ(frame.subs(), std::vector<uint16_t>{});
            EXPECT_TRUE(frame.exits.empty());
            EXPECT_EQ(frame.gameEnds, ends);
            EXPECT_EQ(scene->ResultPanel()->isVisible(), panelShown);
        }
    }
}

} // namespace
} // namespace mjftest
