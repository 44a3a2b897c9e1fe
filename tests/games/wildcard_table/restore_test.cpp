// The table rebuilt from the snapshot in each status of the four games: the free table and its start, a
// hand just dealt, a hand waiting for a discard or for operation answers, and the snapshots refused.
#include <cstring>

#include "tests/games/wildcard_table/table_fixture.h"

namespace wildtest {
namespace {

bool Scene(wildcard::WildTable* t, uint8_t status, const Bytes& data, bool lookon = false) {
    Bytes copy = data;
    return t->OnSocketSubGameScene(status, lookon, copy.empty() ? nullptr : copy.data(),
                                   static_cast<uint16_t>(copy.size()));
}

class WildRestoreTest : public WildTableTest {
protected:
    int ShownSlots(uint16_t view) const {
        int n = 0;
        for (int i = 1; i <= srv::HandSlots(game_); ++i)
            n += Shown(Path("Panel_Hand" + std::to_string(view) + "/H" + std::to_string(i)));
        return n;
    }
    // The own row's places showing a face.
    int ShownFaces() const {
        int n = 0;
        for (int i = 1; i <= srv::HandSlots(game_); ++i)
            n += Shown(Path("Panel_Hand0/H" + std::to_string(i) + "/Card"));
        return n;
    }
    // A hand in play: chair 1 banker, three discards by chair 2, one combination for the own chair 0.
    srv::Scene Playing() const {
        srv::Scene s;
        s.cellScore = 20;
        s.banker = 1;
        s.dice = {1, 2, 3, 4};
        s.caishen = 0x37;
        s.trustee = {0, 0, 1, 0};
        const Bytes own = OwnHand();
        const int n = Flower() ? 17 : static_cast<int>(own.size()) - 3;
        s.hands[0] = Bytes(own.begin(), own.begin() + n);
        for (int c = 0; c < 4; ++c)
            s.handCounts[c] = static_cast<uint8_t>(c == 0 ? n : Flower() ? 20 : srv::HandSlots(game_) - 1);
        s.discards[2] = Flower() ? Bytes{7, 13, 14} : Bytes{0x07, 0x08, 0x09};
        srv::Scene::Combo z;
        z.logic = 5;
        z.provider = 2;
        z.kind = 2;
        z.cards = Flower() ? Bytes{36, 37, 38} : Bytes{0x33, 0x33, 0x33};
        s.combos[0].push_back(z);
        s.outChair = 2;
        s.outCard = s.discards[2].back();
        s.wallTaken = Flower() ? 90 : 60;
        s.wallBack = Flower() ? 0 : 2;
        s.kongBack = Flower() ? 0 : 1;
        s.flowerBack = Flower() ? 0 : 3;
        s.outTimes = 5;
        s.seconds = 9;
        if (!Flower()) s.flowers[3] = {0x41, 0x42};
        s.buhuaCounts = {1, 0, 0, 2};
        return s;
    }
};

TEST_F(WildRestoreTest, AFreeTableOffersTheStartUnlessThePlayerIsReady) {
    for (Game g : AllGames())
        for (uint8_t status : {uint8_t{US_SIT}, uint8_t{US_READY}}) {
            SCOPED_TRACE(std::string(NameOf(g)) + " status " + std::to_string(status));
            Build(g, 1, 4, SERVER_RULE_FRIEND);
            CGlobalUnits::getInstance()->m_RoomUserMap[3001].cbUserStatus = status;
            scene->m_lFriendScore[2] = 70;
            ASSERT_TRUE(Scene(scene, 0, srv::sceneFree(35)));
            EXPECT_EQ(scene->m_cbGameStatus, wildcard::GS_WILD_FREE);
            EXPECT_EQ(TextOf(Path("Text_CellScore")), "35");
            EXPECT_EQ(scene->m_lFriendScore[2], 0);
            EXPECT_EQ(Shown(Path("Panel_Start")), status != US_READY);
            EXPECT_EQ(scene->m_nClockID[1], status != US_READY ? wildcard::CLOCK_READY : wildcard::CLOCK_NONE);
            EXPECT_TRUE(Shown(Path("Image_6")));
        }
}

// A looker (the frame's) at a free table, with no snapshot or the free one a server sends him: no start
// panel, no ready clock, and 20 s later nothing sent and no exit; then a deal shows the watched hand's
// faces only with permission, backs for its count without (the server leaves that row zero).
TEST_F(WildRestoreTest, ALookerAtAFreeTableIsNeverMadeReadyNorSentOutAndSeesTheDealAsAllowed) {
    for (Game g : AllGames())
        for (bool snapshot : {false, true})
            for (bool allowed : {false, true}) {
                SCOPED_TRACE(std::string(NameOf(g)) + (snapshot ? " free snapshot" : " no snapshot") +
                             (allowed ? " allowed" : " not allowed"));
                Build(g, 0, 4, 0, true);
                CGlobalUnits::getInstance()->m_RoomUserMap[3000].cbUserStatus = US_SIT;
                if (snapshot) {
                    ASSERT_TRUE(Scene(scene, 0, srv::sceneFree(35), true));
                }
                scene->updateLookonState(allowed);
                EXPECT_FALSE(Shown(Path("Panel_Start")));
                EXPECT_EQ(scene->m_nClockID[0], wildcard::CLOCK_NONE);
                // The start button, were it reached anyway, makes nobody ready.
                gxtest::tapNode(Path("Panel_Start/Button_Start"));
                stage.advance(20.0);
                EXPECT_TRUE(frame.sent.empty());
                EXPECT_TRUE(frame.exits.empty());

                const Bytes hand = allowed ? OwnHand() : Bytes{};
                ASSERT_TRUE(Feed(101, srv::gameStart(g, 10, 1, {2, 4, 1, 3}, hand, true, 0x37)));
                ASSERT_TRUE(Feed(119, {}));
                stage.advance(5.0);
                const int count = scene->m_cbHandCardCount[0];
                EXPECT_GT(count, 0);
                EXPECT_EQ(ShownSlots(0), count) << "one place for each of the watched hand's cards";
                EXPECT_EQ(ShownFaces(), allowed ? count : 0);
                EXPECT_FALSE(Shown(Path("Panel_Taohua")));
                if (allowed) {
                    // The permission withdrawn turns the hand face down at once.
                    scene->updateLookonState(false);
                    EXPECT_EQ(ShownFaces(), 0);
                    EXPECT_EQ(ShownSlots(0), count);
                }
                stage.advance(20.0);
                EXPECT_TRUE(frame.sent.empty());
                EXPECT_TRUE(frame.exits.empty());

                // A play snapshot on the watched player's turn, his row zero without permission.
                scene->updateLookonState(allowed);
                srv::Scene p = Playing();
                p.current = 0;
                if (!allowed) p.hands[0] = Bytes(p.hands[0].size(), 0);
                ASSERT_TRUE(Scene(scene, 104, srv::scenePlay(g, p), true));
                const int held = static_cast<int>(p.hands[0].size());
                EXPECT_EQ(ShownSlots(0), held);
                EXPECT_EQ(ShownFaces(), allowed ? held : 0);
                if (!allowed) {
                    // Sight given now: a row left zero has no faces to show, and its backs stay.
                    scene->updateLookonState(true);
                    EXPECT_EQ(ShownSlots(0), held);
                    EXPECT_EQ(ShownFaces(), 0) << "no face of card 0";
                }
                EXPECT_FALSE(Shown(Path("Button_Taohua")));
                stage.advance(30.0);
                EXPECT_TRUE(frame.sent.empty()) << "no discard of the clock for a looker";
                EXPECT_TRUE(frame.exits.empty());
            }
}

// A looker brought into a flower-card hand whose taohua choice is still open sees no taohua button, and
// the button sends nothing for him.
TEST_F(WildRestoreTest, TheTaohuaChoiceIsNeverALookers) {
    for (Game g : {Game::ZivizedWH, Game::ReredoWH})
        for (bool lookon : {false, true}) {
            SCOPED_TRACE(std::string(NameOf(g)) + (lookon ? " looker" : " player"));
            Build(g, 0, 4, 0, lookon);
            srv::Scene s = Playing();
            s.current = 0;
            s.outTimes = 2;
            s.buhuaDone = 0;
            ASSERT_TRUE(Scene(scene, 104, srv::scenePlay(g, s), lookon));
            gx::Node* button = Path("Button_Taohua");
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(Shown(button), !lookon);
            frame.sent.clear();
            gxtest::tapNode(button);
            EXPECT_EQ(frame.of(307).size(), lookon ? 0u : 1u);
            stage.advance(30.0);
            if (lookon) {
                EXPECT_TRUE(frame.sent.empty());
                EXPECT_TRUE(frame.exits.empty());
            }
        }
}

// The own discard's clock runs when the table is cleared or brought back on another chair's turn: 30 s
// later nothing was sent for the player (no discard of his own) and nothing sent him out.
TEST_F(WildRestoreTest, NoClockOfBeforeActsAfterARestoreOrAClear) {
    enum class Then { RestoreOthersTurn, RestoreFreeReady, Clear };
    for (Game g : AllGames())
        for (Then then : {Then::RestoreOthersTurn, Then::RestoreFreeReady, Then::Clear}) {
            SCOPED_TRACE(std::string(NameOf(g)) + " " + std::to_string(static_cast<int>(then)));
            Build(g, 0);
            srv::Scene s = Playing();
            s.current = 0;
            ASSERT_TRUE(Scene(scene, 104, srv::scenePlay(g, s)));
            ASSERT_EQ(scene->m_nClockID[0], wildcard::CLOCK_OUT);
            frame.sent.clear();
            switch (then) {
            case Then::RestoreOthersTurn:
                s.current = 2;
                ASSERT_TRUE(Scene(scene, 104, srv::scenePlay(g, s)));
                EXPECT_EQ(scene->m_nClockID[0], wildcard::CLOCK_NONE);
                break;
            case Then::RestoreFreeReady:
                CGlobalUnits::getInstance()->m_RoomUserMap[3000].cbUserStatus = US_READY;
                ASSERT_TRUE(Scene(scene, 0, srv::sceneFree(5)));
                EXPECT_FALSE(Shown(Path("Panel_Start")));
                break;
            case Then::Clear:
                scene->ClearGame();
                break;
            }
            stage.advance(30.0);
            EXPECT_TRUE(frame.sent.empty());
            EXPECT_TRUE(frame.exits.empty());
        }
}

// A snapshot comes over a table the frame kept across a lost link. Shortly after a start (the dice
// thrown, the deal to come or running), a free snapshot leaves the idle table a fresh one shows: no dealt
// place, no taohua choice, no dice, the start and its ready clock; and the deal never comes. A playing
// snapshot there shows what it shows on a fresh table.
TEST_F(WildRestoreTest, ASnapshotDuringTheStartStopsTheStartAndItsDeal) {
    // The shown places of each view's hand and the start's panels, half a second and five seconds on.
    auto look = [this] {
        std::vector<int> seen;
        for (double later : {0.5, 4.5}) {
            stage.advance(later);
            for (uint16_t v = 0; v < 4; ++v)
                seen.push_back(ShownSlots(v));
            for (const char* panel : {"Panel_Taohua", "Panel_Yaoshaizi", "Panel_Start", "Image_6"})
                seen.push_back(Shown(Path(panel)));
            seen.push_back(scene->m_nClockID[0]);
        }
        return seen;
    };
    for (Game g : AllGames())
        for (bool free : {true, false})
            for (double after : {0.5, 1.6}) {
                SCOPED_TRACE(std::string(NameOf(g)) + (free ? " free" : " playing") + " " + std::to_string(after) +
                             " s after the start");
                srv::Scene s = Playing();
                s.current = 2;
                const Bytes record = free ? srv::sceneFree(35) : srv::scenePlay(g, s);
                const uint8_t status = free ? 0 : 104;
                Build(g, 0);
                CGlobalUnits::getInstance()->m_RoomUserMap[3000].cbUserStatus = US_SIT;
                ASSERT_TRUE(Scene(scene, status, record));
                const std::vector<int> fresh = look();
                Build(g, 0);
                CGlobalUnits::getInstance()->m_RoomUserMap[3000].cbUserStatus = US_SIT;
                ASSERT_TRUE(Feed(101, srv::gameStart(g, 10, 1, {2, 4, 1, 3}, OwnHand(), true, 0x37)));
                stage.advance(after);
                ASSERT_TRUE(Scene(scene, status, record));
                EXPECT_EQ(look(), fresh);
                if (free) {
                    EXPECT_EQ(ShownSlots(0), 0);
                    EXPECT_EQ(scene->m_nClockID[0], wildcard::CLOCK_READY);
                }
            }
}

// The frame clears the game during the start: neither the dice's deal nor anything after it comes.
TEST_F(WildRestoreTest, NothingOfTheStartRunsOnOnceTheFrameClearsTheGame) {
    for (Game g : AllGames()) {
        SCOPED_TRACE(NameOf(g));
        Build(g, 0);
        ASSERT_TRUE(Feed(101, srv::gameStart(g, 10, 1, {2, 4, 1, 3}, OwnHand(), true, 0x37)));
        stage.advance(0.5);
        ASSERT_EQ(ShownSlots(0), 0);
        scene->ClearGame();
        stage.advance(10.0);
        EXPECT_EQ(ShownSlots(0), 0) << "no deal";
        EXPECT_FALSE(Shown(Path("Panel_Taohua")));
        EXPECT_TRUE(frame.sent.empty());
        EXPECT_TRUE(frame.exits.empty());
    }
}

// With the own trustee on, a snapshot of an offer to the player applies the trustee first: no operation
// panel under the trustee cover and no clock of his whose time-out answers the offer; the other offered
// chair's clock runs.
TEST_F(WildRestoreTest, AnOfferUnderTheOwnTrusteeOpensNothingAndAnswersNothing) {
    for (Game g : AllGames()) {
        SCOPED_TRACE(NameOf(g));
        Build(g, 0);
        srv::Scene s = Playing();
        s.current = 2;
        s.trustee = {1, 0, 0, 0};
        s.masks = {Flower() ? uint8_t{0x04} : uint8_t{0x02}, 0, 0, Flower() ? uint8_t{0x04} : uint8_t{0x02}};
        ASSERT_TRUE(Scene(scene, 105, srv::scenePlay(g, s)));
        EXPECT_TRUE(Shown(Path("Panel_Tuoguan")));
        EXPECT_FALSE(Shown(Path("Panel_Caozuo")));
        EXPECT_EQ(scene->m_nClockID[0], wildcard::CLOCK_NONE);
        EXPECT_EQ(scene->m_nClockID[3], wildcard::CLOCK_OPERATE);
        frame.sent.clear();
        stage.advance(30.0);
        EXPECT_TRUE(frame.of(309).empty());
        EXPECT_TRUE(frame.exits.empty());
    }
}

TEST_F(WildRestoreTest, AHandJustDealtShowsEveryHand) {
    struct Case {
        Game game;
        int wallLeft;
        int ownShown;
    };
    // The own chair 0 holds 13 (RaduZov), 16 (Reredo mahjong) or 20 cards; the banker 1 draws one more.
    for (const Case& c : {Case{Game::ZivizedWH, 56, 20}, Case{Game::ReredoWH, 56, 20}, Case{Game::RaduzovMJ, 144 - 53, 13},
                          Case{Game::ReredoMJ, 136 - 66, 16}}) {
        SCOPED_TRACE(NameOf(c.game));
        Build(c.game, 0, 4, SERVER_RULE_FRIEND);
        srv::Scene s;
        s.cellScore = 8;
        s.banker = 1;
        s.caishen = 0x37;
        s.dice = {0, 1, 2, 3};
        s.trustee = {0, 1, 0, 0};
        s.friendScore = {-12000, 5, 0, 0};
        const Bytes own = OwnHand();
        s.hands[0] = own;
        s.handCounts = {static_cast<uint8_t>(c.ownShown), static_cast<uint8_t>(Flower() ? 20 : c.ownShown + 1),
                        static_cast<uint8_t>(c.ownShown), static_cast<uint8_t>(c.ownShown)};
        ASSERT_TRUE(Scene(scene, 101, srv::sceneStart(c.game, s)));
        EXPECT_EQ(scene->m_cbGameStatus, wildcard::GS_WILD_STARTED);
        EXPECT_EQ(scene->m_wBankerChair, 1);
        EXPECT_EQ(scene->m_bTrustee[1], 1);
        EXPECT_FALSE(Shown(Path("PanelUser/User1/trustee_user"))); // stored, not drawn
        EXPECT_EQ(TextOf(Path("PanelUser/User0/userScore2")), TransformToWan(-12000));
        EXPECT_EQ(TextOf(Path("Text_CellScore")), "8");
        EXPECT_EQ(TextOf(Path("Panel_LeftCardCnt/Panel_Text/Text2")), std::to_string(c.wallLeft));
        EXPECT_FALSE(Shown(Path("Image_6")));
        EXPECT_EQ(ShownSlots(0), c.ownShown);
        EXPECT_EQ(Shown(Path("Panel_Taohua")), Flower());
        EXPECT_EQ(Shown(Path("Panel_LeftCardCnt/Caishen")), c.game == Game::ReredoMJ);
        if (!Flower()) {
            EXPECT_EQ(scene->m_wCurrentChair, 1);
            EXPECT_EQ(scene->m_nLastCardAction[1], 3);
            EXPECT_TRUE(Shown(Path("Panel_Hand1/H" + std::to_string(srv::HandSlots(c.game)))));
        }
        // Play goes on from the restored hand.
        ASSERT_TRUE(Feed(119, {}));
    }
}

TEST_F(WildRestoreTest, AHandWaitingForTheOwnDiscardStandsAsItWas) {
    for (Game g : AllGames()) {
        SCOPED_TRACE(NameOf(g));
        Build(g, 0);
        srv::Scene s = Playing();
        s.current = 0;
        s.hands[0].push_back(Flower() ? 39 : 0x29);
        ++s.handCounts[0];
        s.lastActions[0] = 3;
        ASSERT_TRUE(Scene(scene, 104, srv::scenePlay(g, s)));
        EXPECT_EQ(scene->m_cbGameStatus, wildcard::GS_WILD_WAIT_OUT);
        EXPECT_EQ(scene->m_wCurrentChair, 0);
        EXPECT_EQ(scene->m_nClockID[0], wildcard::CLOCK_OUT);
        EXPECT_EQ(scene->m_nClockLeft[0], 900);
        EXPECT_EQ(scene->m_nDiscardCount[2], 3);
        EXPECT_TRUE(Shown(Path("Panel_OutCard2/O3")));
        EXPECT_FALSE(Shown(Path("Panel_OutCard2/O4")));
        EXPECT_EQ(scene->m_nZuheCount[0], 1);
        EXPECT_TRUE(Shown(Path("Panel_Eat0/E1")));
        // The drawn card stands apart in the last slot.
        EXPECT_TRUE(Shown(Path("Panel_Hand0/H" + std::to_string(srv::HandSlots(g)))));
        EXPECT_EQ(ShownSlots(0), s.handCounts[0]);
        EXPECT_TRUE(Shown(Path("PanelUser/User2/trustee_user")));
        EXPECT_FALSE(Shown(Path("PanelUser/User1/trustee_user")));
        const int left = Flower() ? 136 - 90 : (g == Game::RaduzovMJ ? 144 : 136) - 62;
        EXPECT_EQ(TextOf(Path("Panel_LeftCardCnt/Panel_Text/Text2")), std::to_string(left));
        if (Flower()) {
            EXPECT_EQ(TextOf(Path("PanelUser/User3/Panel_Hua/Text_59")), "X2");
            EXPECT_TRUE(Shown(Path("Button_Taohua"))); // the own turn, past the fourth discard
        } else {
            EXPECT_TRUE(Shown(Path("Panel_Buhua/Panel_4/B2")));
            EXPECT_EQ(scene->m_nWallTakenBack, 2);
            EXPECT_EQ(scene->m_nKongBackDraws, s.kongBack);
            EXPECT_EQ(scene->m_nFlowerBackDraws, s.flowerBack);
        }
        // The flower cards show the last discard in its frame; mahjong only while it is offered.
        EXPECT_EQ(Shown(Path("PanelOperateCard/UserOperate2")), Flower());
        // The clock runs out and the table discards for the player.
        stage.advance(9.2);
        EXPECT_EQ(frame.of(wildcard::SUB_C_OUT_CARD).size(), 1u);
    }
}

TEST_F(WildRestoreTest, AHandWaitingForOperationsStartsAClockPerOfferedChair) {
    struct Case {
        Game game;
        bool lookon;
    };
    for (const Case& c : {Case{Game::ZivizedWH, false}, Case{Game::ReredoWH, true}, Case{Game::RaduzovMJ, false},
                          Case{Game::ReredoMJ, true}}) {
        SCOPED_TRACE(std::string(NameOf(c.game)) + (c.lookon ? " looking on" : ""));
        Build(c.game, 0, 4, 0, c.lookon);
        srv::Scene s = Playing();
        s.current = 2;
        s.masks = {0x01, 0, 0, Flower() ? uint8_t{0x04} : uint8_t{0x02}};
        s.chiKinds = {1, 0, 0, 0};
        s.huShu = {3, 0, 0, 0};
        ASSERT_TRUE(Scene(scene, 105, srv::scenePlay(c.game, s)));
        EXPECT_EQ(scene->m_nClockID[0], wildcard::CLOCK_OPERATE);
        EXPECT_EQ(scene->m_nClockID[3], wildcard::CLOCK_OPERATE);
        EXPECT_EQ(scene->m_nClockID[1], wildcard::CLOCK_NONE);
        EXPECT_EQ(scene->m_nClockLeft[3], 900);
        EXPECT_EQ(Shown(Path("Panel_Caozuo")), !c.lookon);
        EXPECT_TRUE(Shown(Path("PanelOperateCard/UserOperate2")));
        if (!Flower()) {
            EXPECT_EQ(TextOf(Path("Panel_Caozuo/Button_Hu/hutou/hushu")), "3");
            EXPECT_TRUE(Shown(Path("Panel_Caozuo/Button_Hu/hutou")));
            // A snapshot of an offer without a hu count shows no badge, not the last snapshot's number.
            s.huShu = {0, 0, 0, 0};
            ASSERT_TRUE(Scene(scene, 105, srv::scenePlay(c.game, s)));
            EXPECT_FALSE(Shown(Path("Panel_Caozuo/Button_Hu/hutou")));
        }
    }
}

TEST_F(WildRestoreTest, AHandInPlayBeforeTheFirstTurnAndTheTwoSeatTable) {
    // Status 103: the mahjong banker's last tile apart; RaduZov with two seats walks chairs 0 and 1 on views
    // 0 and 2.
    Build(Game::RaduzovMJ, 0, 2);
    srv::Scene s = Playing();
    s.banker = 1;
    s.current = 1;
    s.handCounts = {10, 14, 0, 0};
    s.discards[2].clear();
    s.discards[1] = {0x07};
    s.outChair = 1;
    s.outCard = 0x07;
    s.combos[0][0].provider = 1;
    ASSERT_TRUE(Scene(scene, 103, srv::scenePlay(Game::RaduzovMJ, s)));
    EXPECT_EQ(scene->m_nLastCardAction[1], 3);
    EXPECT_TRUE(Shown(Path("Panel_Hand2/H14")));
    EXPECT_TRUE(Shown(Path("Panel_OutCard2/O1")));
    EXPECT_FALSE(Shown(Path("Panel_Hand1")));
    EXPECT_FALSE(Shown(Path("PanelOperateCard/UserOperate2"))); // no chair may take it

    // The flower cards: before the fourth discard the taohua button follows the flower replacement.
    for (uint8_t done : {uint8_t{0}, uint8_t{1}}) {
        Build(Game::ReredoWH, 0);
        srv::Scene f = Playing();
        f.current = 1;
        f.outTimes = 2;
        f.buhuaDone = done;
        f.last5 = 1;
        f.last5Chair = 3;
        f.last5Card = 40;
        ASSERT_TRUE(Scene(scene, 103, srv::scenePlay(Game::ReredoWH, f)));
        EXPECT_EQ(Shown(Path("Button_Taohua")), done == 0);
        EXPECT_TRUE(Shown(Path("Panel_Last5Card")));
        EXPECT_EQ(scene->m_wLast5CardChair, 3);
    }
}

TEST_F(WildRestoreTest, RefusedSnapshotsChangeNothing) {
    struct Case {
        const char* what;
        uint8_t status;
        void (*spoil)(Game, srv::Scene&);
        size_t cut; // bytes taken off the end
    };
    const Case cases[] = {
        {"short start", 101, [](Game, srv::Scene&) {}, 1},
        {"short play", 104, [](Game, srv::Scene&) {}, 1},
        {"short free", 0, [](Game, srv::Scene&) {}, 0},
        {"banker off the table", 101, [](Game, srv::Scene& s) { s.banker = 4; }, 0},
        {"a die off its faces", 104, [](Game, srv::Scene& s) { s.dice[2] = 6; }, 0},
        {"a hand card off the deck", 101, [](Game g, srv::Scene& s) { s.hands[2] = {srv::IsFlowerGame(g) ? uint8_t{118} : uint8_t{0x0A}}; }, 0},
        {"a hand count beyond its slots", 104, [](Game, srv::Scene& s) { s.handCounts[1] = 22; }, 0},
        {"the current chair off the table", 104, [](Game, srv::Scene& s) { s.current = 4; }, 0},
        {"the discarding chair off the table", 105, [](Game, srv::Scene& s) { s.outChair = 7; }, 0},
        {"a discard off the deck", 104, [](Game, srv::Scene& s) { s.discards[1] = {0xEE}; }, 0},
        {"combinations beyond their slots", 104,
         [](Game, srv::Scene& s) {
             s.combos[1].assign(11, srv::Scene::Combo{});
         },
         0},
        {"a wall beyond the deck", 104, [](Game, srv::Scene& s) { s.wallTaken = 200; }, 0},
    };
    for (Game g : AllGames())
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(NameOf(g)) + ": " + c.what);
            Build(g, 0);
            StartHand(1);
            const Bytes before(&scene->m_cbHandCardData[0][0], &scene->m_cbHandCardData[0][0] + sizeof scene->m_cbHandCardData);
            srv::Scene s = Playing();
            c.spoil(g, s);
            Bytes data = c.status == 0 ? Bytes(7, 1) : c.status == 101 ? srv::sceneStart(g, s) : srv::scenePlay(g, s);
            data.resize(data.size() - c.cut);
            EXPECT_FALSE(Scene(scene, c.status, data));
            EXPECT_EQ(scene->m_cbGameStatus, wildcard::GS_WILD_STARTED);
            EXPECT_EQ(std::memcmp(before.data(), scene->m_cbHandCardData, before.size()), 0);
            EXPECT_EQ(scene->m_lCellScore, 10);
        }
    // A status outside the list is only stored.
    Build(Game::ZivizedWH, 0);
    StartHand(1);
    EXPECT_TRUE(Scene(scene, 102, {}));
    EXPECT_EQ(scene->m_cbGameStatus, 102);
    EXPECT_EQ(scene->m_nWallTakenCount, 80);
}

} // namespace
} // namespace wildtest
