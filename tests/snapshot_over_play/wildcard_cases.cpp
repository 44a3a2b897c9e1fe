// The wild-card tables' kinds (ZivIzed 55 and Reredo 65 flower cards, RaduZov 58 and Reredo 70 mahjong)
// in the snapshot-over-play comparison: the dice thrown and the deal under way, the own turn with a card
// raised, another chair's discard in flight and with an offer open to the player, a flower replaced, the
// own trustee on, the game end shown; and the free, start and playing snapshots (the own turn, an offer,
// an offer under the own trustee), as their servers send them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/app_modules.h"
#include "core/util/node_search.h"
#include "games/wildcard/raduzov_mj/raduzov_mj_scene.h"
#include "games/wildcard/reredo_mj/reredo_mj_scene.h"
#include "games/wildcard/reredo_wh/reredo_wh_scene.h"
#include "games/wildcard/zivized_wh/zivized_wh_scene.h"
#include "tests/snapshot_over_play/snapshot_over_play.h"
#include "tests/support/game_server_fixture.h"
#include "tests/support/kind_table.h"
#include "tests/support/wildcard_records.h"

namespace {

namespace srv = qmtest::wild;
using srv::Bytes;
using srv::Game;

// The flower hand is 20 cards whether or not the player is banker. The mahjong hand is 13 tiles,
// 16 for ReredoMJ, and the banker's extra tile makes it 14 or 17.
Bytes ownHand(Game g, bool banker) {
    if (srv::IsFlowerGame(g)) return {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 15, 16, 17, 18, 22, 23, 24, 29, 30};
    Bytes hand = {0x01, 0x02, 0x03, 0x05, 0x05, 0x11, 0x12, 0x13, 0x21, 0x22, 0x23, 0x31, 0x31};
    if (g == Game::ReredoMJ) hand.insert(hand.end(), {0x14, 0x15, 0x16});
    if (banker) hand.push_back(0x29);
    return hand;
}

// A hand in play: chair 1 banker, three discards of chair 2, the last of them on show; `current` to play.
srv::Scene playing(Game g, uint16_t current) {
    // The shortened own hand, the other chairs' full counts and the discards all depend on this
    // one split between flower cards and mahjong tiles.
    const bool flower = srv::IsFlowerGame(g);
    srv::Scene s;
    s.cellScore = 20;
    s.banker = 1;
    s.dice = {1, 2, 3, 4};
    s.caishen = 0x37;
    const Bytes own = ownHand(g, false);
    // The own hand is cut short by three in each family: 20 flower cards become 17, 13 tiles
    // become 10 and ReredoMJ's 16 become 13. The banker flag is false here because chair 1 is the
    // banker, so no extra tile enters the count.
    const int n = flower ? 17 : static_cast<int>(own.size()) - 3;
    s.hands[0] = Bytes(own.begin(), own.begin() + n);
    for (int c = 0; c < 4; ++c)
        s.handCounts[c] = static_cast<uint8_t>(c == 0 ? n : flower ? 20 : srv::HandSlots(g) - 1);
    s.discards[2] = flower ? Bytes{7, 13, 14} : Bytes{0x07, 0x08, 0x09};
    s.outChair = 2;
    // Taken from the list just filled, so the card on show is the last discard of outChair: 14 on
    // the flower tables, 0x09 on the mahjong ones. Set it after s.discards[2], as back() needs a
    // non-empty list.
    s.outCard = s.discards[2].back();
    s.current = current;
    s.wallTaken = flower ? 90 : 60;
    s.outTimes = 5;
    s.seconds = 9;
    return s;
}

// The offer bit differs between the two families. The live states and the snapshots both take it
// from here, so they present the same offer.
uint8_t ownOffer(Game g) { return srv::IsFlowerGame(g) ? 0x04 : 0x02; }

// A name missing from the layout counts as not shown, so a caller that expects true also proves
// that the node exists.
bool Shown(wildcard::WildTable& w, const char* name) {
    gx::Node* n = TLSeekNodeByName(w.GetLayout(), name);
    return n && n->isVisible();
}

// A live state and what shows that the table has reached it.
struct Live {
    // Only this part goes into the registered comparison; `reached` is used by the test at the end
    // to prove that the drive did its work.
    snapplay::LiveState state;
    std::function<bool(wildcard::WildTable&)> reached;
};

// Builds the states without touching a table. The closures run long after this function has
// returned, so they capture `start`, `running`, `g` and `looker` by value; a reference to these
// locals would dangle. Five states are common to all, mahjong adds one and a seated player two, so
// a mahjong player gets eight and a flower looker five.
std::vector<Live> livesOf(Game g, bool looker) {
    // Message 101 starts the hand and 119 follows only when `dealt` is set. Without 119 the
    // opening animations stay under way, and the caller picks the moment by advancing the clock.
    // The own hand gets the banker's extra tile only when `banker` is 0, the own chair.
    auto start = [g](snapplay::Table& t, uint16_t banker, bool dealt) {
        t.play(101, srv::gameStart(g, 10, banker, {2, 4, 1, 3}, ownHand(g, banker == 0), true, 0x37));
        if (dealt) t.play(119, {});
    };
    auto running = [](wildcard::WildTable& w, int tag) { return w.GetLayout()->getActionByTag(tag) != nullptr; };
    std::vector<Live> lives = {
        {{"the dice thrown",
          [start](snapplay::Table& t) {
              start(t, 1, false);
              // Half a second in, the start action is still on the layout; the next state goes to
              // 3.2 seconds to find the deal action instead.
              t.advance(0.5);
          }},
         [running](wildcard::WildTable& w) { return running(w, wildcard::TAG_START); }},
        {{"the deal under way",
          [start](snapplay::Table& t) {
              start(t, 1, false);
              t.advance(3.2);
          }},
         [running](wildcard::WildTable& w) { return running(w, wildcard::TAG_DEAL); }},
        {{"another chair's discard and an offer open",
          [start, g](snapplay::Table& t) {
              start(t, 1, true);
              // Chair 1, the banker, is told to discard before its card arrives in 122, and the
              // offer in 125 comes last because it answers that card.
              t.play(121, srv::tellOut(1));
              t.play(122, srv::chairCard(1, srv::IsFlowerGame(g) ? 7 : 0x07, 1));
              t.play(125, srv::tellOp(g, {ownOffer(g), 0, 0, 0}));
          }},
         [looker](wildcard::WildTable& w) {
             // Player and looker both hold the offer and the running clock, but the panel differs:
             // a player needs it shown (true != false), a looker needs it hidden (false != true).
             return w.m_cbUserAction[0] != 0 && w.m_nClockID[0] == wildcard::CLOCK_OPERATE &&
                    Shown(w, "Panel_Caozuo") != looker;
         }},
        {{"another chair's discard in flight",
          [start, g](snapplay::Table& t) {
              start(t, 1, true);
              t.play(121, srv::tellOut(1));
              t.play(122, srv::chairCard(1, srv::IsFlowerGame(g) ? 7 : 0x07, 1));
              // A tenth of a second leaves the discard on its way. The check below asks for a
              // running action, so a longer wait could let the flight finish.
              t.advance(0.1);
          }},
         [](wildcard::WildTable& w) {
             gx::Node* flying = TLSeekNodeByName(TLSeekNodeByName(w.GetLayout(), "PanelOperateCard"), "UserOperate1");
             return flying && flying->getNumberOfRunningActions() > 0;
         }},
        {{"the game end shown",
          [start, g](snapplay::Table& t) {
              start(t, 1, true);
              // The two families describe the end with different records under the same message
              // 104. The mahjong record also names a payer, chair 2, besides the winner, chair 1.
              if (srv::IsFlowerGame(g)) {
                  srv::FlowerEnd e;
                  e.endKind = 2;
                  e.winner = 1;
                  t.play(104, srv::flowerEnd(e));
              } else {
                  srv::TileEnd e;
                  e.endKind = 2;
                  e.winner = 1;
                  e.payer = 2;
                  t.play(104, srv::tileEnd(g, e));
              }
              t.advance(1.0);
          }},
         [](wildcard::WildTable& w) { return Shown(w, "Panel_End"); }},
    };
    // Left out for the flower tables. The check reads the first flower slot of chair 1, which has
    // to hold 0x41, the replaced tile given in the message.
    if (!srv::IsFlowerGame(g))
        lives.push_back({{"a flower replaced",
                          [start, g](snapplay::Table& t) {
                              start(t, 1, true);
                              t.play(126, srv::buhua(g, 1, {0x09}, {0x41}, 1));
                              t.advance(0.2);
                          }},
                         [](wildcard::WildTable& w) { return w.m_nHuaCard[1][0] == 0x41; }});
    // These two states rest on the player's own hand and own trustee, so lookers do not get them.
    if (!looker) {
        lives.push_back({{"the own turn with a card raised",
                          [start, g](snapplay::Table& t) {
                              // The own chair is the banker here, so a mahjong hand holds its
                              // extra tile before 121 gives chair 0 the turn.
                              start(t, 0, true);
                              t.play(121, srv::tellOut(0));
                              // On a mahjong table the slot H5 itself is tapped; on a flower table
                              // the target is the Button inside the slot's Card.
                              gx::Node* slot = TLSeekNodeByName(TLSeekNodeByName(t.root(), "Panel_Hand0"), "H5");
                              if (srv::IsFlowerGame(g))
                                  slot = TLSeekNodeByName(TLSeekNodeByName(slot, "Card"), "Button");
                              // Without a slot the drive ends untapped, and the select index
                              // checked below is what tells whether a card was raised.
                              if (!slot || !slot->getParent()) return;
                              // A node's position is relative to its parent, so the parent
                              // converts it to world space; the slot's own conversion would add
                              // its offset twice.
                              const gx::Vec2 at = slot->getParent()->convertToWorldSpace(slot->getPosition());
                              t.tapAt(at.x + 5.f, at.y + 5.f);
                          }},
                         [](wildcard::WildTable& w) { return w.m_nSelectIndex >= 0; }});
        lives.push_back({{"the own trustee on",
                          [start](snapplay::Table& t) {
                              start(t, 1, true);
                              t.play(110, srv::trustee(0, true));
                          }},
                         [](wildcard::WildTable& w) { return w.m_bTrustee[0] != 0 && Shown(w, "Panel_Tuoguan"); }});
    }
    return lives;
}

// The middle value is the game status that goes with the record, not a message number, though 101
// and 104 also occur as messages in the live states. The test compares it with the status the
// table ends up in.
std::vector<snapplay::Snapshot> snapshotsOf(Game g) {
    // 0xFFFF is none of the four chairs, so nobody is to play yet.
    srv::Scene begun = playing(g, 0xFFFF);
    srv::Scene ownTurn = playing(g, 0);
    srv::Scene offer = playing(g, 2);
    // The offer goes to the own chair and to chair 3, while chair 2, whose discard is on show,
    // gets none.
    offer.masks = {ownOffer(g), 0, 0, ownOffer(g)};
    // Copied after the masks are set, so the two offer snapshots differ in the own trustee alone.
    srv::Scene offerInTrustee = offer;
    offerInTrustee.trustee = {1, 0, 0, 0};
    return {
        {"free", 0, srv::sceneFree(35)},
        {"the hand started", 101, srv::sceneStart(g, begun)},
        {"the own discard", 104, srv::scenePlay(g, ownTurn)},
        {"an offer", 105, srv::scenePlay(g, offer)},
        {"an offer under the own trustee", 105, srv::scenePlay(g, offerInTrustee)},
    };
}

// Has to stay above kWildcard, whose initialiser walks this table through allCases() during static
// initialisation.
const std::pair<Game, uint16_t> kKinds[] = {{Game::ZivizedWH, wildcard::kZivizedWHKind},
                                            {Game::ReredoWH, wildcard::kReredoWHKind},
                                            {Game::RaduzovMJ, wildcard::kRaduzovMJKind},
                                            {Game::ReredoMJ, wildcard::kReredoMJKind}};

// Gives eight entries, each of the four kinds once for a player and once for a looker.
std::vector<snapplay::KindCases> allCases() {
    std::vector<snapplay::KindCases> out;
    for (const auto& [g, kind] : kKinds)
        for (bool looker : {false, true}) {
            snapplay::KindCases c;
            c.kind = kind;
            c.looker = looker;
            for (const Live& live : livesOf(g, looker))
                c.lives.push_back(live.state);
            c.snapshots = snapshotsOf(g);
            out.push_back(c);
        }
    return out;
}

// Registers the cases before main() runs. That works because livesOf() and snapshotsOf() only
// build closures and records and need no stage.
const snapplay::Register kWildcard{allCases()};

// A live state a table never reached, or a snapshot it refused, would hold a fresh table against a fresh
// table: each live state reaches what it is named for, and a fresh table takes each snapshot.
class WildcardLives : public qmtest::GameServerTest {
protected:
    // The base fixture is set up first, then the modules are registered, both before a test body
    // opens a table by its kind.
    void SetUp() override {
        GameServerTest::SetUp();
        registerAppModules();
    }
};

TEST_F(WildcardLives, EachLiveStateReachesWhatItIsNamedForAndEachSnapshotIsTaken) {
    for (const auto& [g, kind] : kKinds)
        for (bool looker : {false, true}) {
            const std::string who = std::to_string(kind) + (looker ? ", a looker" : "");
            for (const Live& live : livesOf(g, looker)) {
                SCOPED_TRACE(who + ": " + live.state.name);
                // A fresh table for each state, so nothing a previous drive left behind can
                // satisfy the check.
                qmtest::KindTable kt(m_stage);
                ASSERT_NE(kt.open(kind, looker, {4}), nullptr);
                snapplay::Table table(m_stage, kt);
                live.state.drive(table);
                auto* scene = dynamic_cast<wildcard::WildTable*>(table.sink());
                // An ASSERT leaves the whole test, as the next line would dereference null; the
                // EXPECT after it lets the remaining states run.
                ASSERT_NE(scene, nullptr);
                EXPECT_TRUE(live.reached(*scene));
                kt.close();
            }
            for (const snapplay::Snapshot& snapshot : snapshotsOf(g)) {
                SCOPED_TRACE(who + ": snapshot " + snapshot.name);
                qmtest::KindTable kt(m_stage);
                ASSERT_NE(kt.open(kind, looker, {4}), nullptr);
                snapplay::Table table(m_stage, kt);
                // Two proofs are needed: the table accepts the record, and its status afterwards
                // equals the one sent.
                EXPECT_TRUE(table.snapshot(snapshot.status, snapshot.record));
                auto* scene = dynamic_cast<wildcard::WildTable*>(table.sink());
                ASSERT_NE(scene, nullptr);
                EXPECT_EQ(scene->m_cbGameStatus, snapshot.status);
                kt.close();
            }
        }
}

} // namespace
