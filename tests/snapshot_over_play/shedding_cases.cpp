// The SFT table's kinds (RediZovu SFT 62, PingYang SFT 50, RazevUrud SK 82) in the snapshot-over-play
// comparison: the deal running (RediZovu's and RazevUrud's deck with its face-up card), the own turn with
// the hint's cards raised, another chair's play with a pass mark beside it, two seats swapping after the
// draw, the result shown, and what a kind has of its own (PingYang's shown kings and fei buttons,
// RazevUrud's bomb board); and the free snapshot and a snapshot of play on the own and on another chair's
// turn, as their servers send them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/app_modules.h"
#include "core/util/node_search.h"
#include "games/shedding/pingyang_sft/pingyang_sft_scene.h"
#include "games/shedding/razevurud_sk/razevurud_sk_scene.h"
#include "games/shedding/redizovu_sft/redizovu_sft_scene.h"
#include "tests/snapshot_over_play/snapshot_over_play.h"
#include "tests/support/game_server_fixture.h"
#include "tests/support/kind_table.h"
#include "tests/support/sft_kinds.h"

namespace {

namespace srv = qmtest::sft;
using srv::Cards;

// K, 9, 7 7, 5, 3 3 to the own chair; every chair holds as many.
const Cards kHand = {0x0D, 0x09, 0x07, 0x17, 0x05, 0x03, 0x13};

// The config, the deal of `hand` to the own chair with `first` to lead and, when asked, the first out.
void Deal(snapplay::Table& t, const srv::SftKind& k, uint16_t first, bool firstOut, const Cards& hand = kHand) {
    t.play(117, k.config());
    srv::PerChair<Cards> hands;
    hands[0] = hand;
    const auto n = static_cast<uint8_t>(hand.size());
    t.play(113, k.dispatch(first, hands, {n, n, n, n}));
    if (!firstOut) return;
    t.advance(1.0);
    t.play(115, srv::dy::firstOut(20));
}

bool Shown(const sft::TableScene& s, const char* name) {
    gx::Node* n = TLSeekNodeByName(s.GetLayout(), name);
    return n && n->isVisible();
}

// A live state and what shows that the table has reached it.
struct Live {
    snapplay::LiveState state;
    std::function<bool(sft::TableScene&)> reached;
};

std::vector<Live> livesOf(const srv::SftKind& k, bool looker) {
    auto deal = [k](snapplay::Table& t, uint16_t first, bool firstOut) { Deal(t, k, first, firstOut); };
    std::vector<Live> lives = {
        {{"the deal running",
          [deal](snapplay::Table& t) {
              deal(t, 0, false);
              t.advance(0.05);
          }},
         [](sft::TableScene& s) { return s.GetLocalPhase() == sft::kPhaseDealing; }},
        {{"another chair's play and a pass mark",
          [deal, k](snapplay::Table& t) {
              deal(t, 2, true);
              t.play(101, k.outCard(2, 1, {0x0C}));
              t.play(102, k.passCard(1, 0));
          }},
         [](sft::TableScene& s) {
             gx::Node* pass = TLSeekNodeByName(s.Seat(1), "icon_pass");
             return s.GetTurnCount() == 1 && s.GetCurrentUser() == 0 && pass && pass->isVisible();
         }},
        {{"two seats swapping after the draw",
          [](snapplay::Table& t) {
              t.play(111, srv::drawCard({0x01, 0x12, 0x23, 0x34}));
              t.sink()->EventSwitchUserChair(1, 3);
              t.advance(1.5);
          }},
         [](sft::TableScene& s) { return s.Seat(1) && s.Seat(1)->getNumberOfRunningActions() > 0; }},
        {{"the result shown",
          [deal, k](snapplay::Table& t) {
              deal(t, 0, true);
              t.play(103, k.conclude());
              t.advance(3.0);
          }},
         [](sft::TableScene& s) { return Shown(s, s.Settings().resultPanel); }},
    };
    if (k.id == PYSFT::kKindID) {
        lives.push_back({{"the shown kings before the first out",
                          [k](snapplay::Table& t) {
                              Deal(t, k, 0, false);
                              t.advance(1.0);
                              t.play(114, srv::py::showKings({5, -1, 0, -4}, {Cards{0x4E}, Cards{0x4F, 0x4F},
                                                                             Cards{}, Cards{0x4E}}));
                          }},
                         [](sft::TableScene& s) { return s.OutRow(1).m_cbCardCount == 2; }});
        lives.push_back({{"the fei buttons offered out of turn",
                          [k](snapplay::Table& t) {
                              // Eleven sevens and small cards; chair 3 plays ten tens, and the own chair may
                              // answer.
                              const Cards hand = {0x07, 0x17, 0x27, 0x37, 0x07, 0x17, 0x27,
                                                  0x37, 0x07, 0x17, 0x27, 0x03, 0x13, 0x05};
                              Deal(t, k, 3, true, hand);
                              srv::py::OutCard ten;
                              ten.player = 3;
                              ten.current = 2;
                              ten.cards = {0x0A, 0x0A, 0x1A, 0x1A, 0x2A, 0x2A, 0x3A, 0x3A, 0x0A, 0x1A};
                              ten.feiAllowed = {1, 0, 0, 0};
                              t.play(101, srv::py::outCard(ten));
                          }},
                         [looker](sft::TableScene& s) {
                             auto* py = dynamic_cast<PYSFT::PYSFTScene*>(&s);
                             return py && py->GetFeiHints().cbSearchCount > 0 && Shown(s, "Btns_FeiSort") != looker;
                         }});
    }
    if (k.id == CSSK::kKindID && !looker)
        lives.push_back({{"the bomb board open",
                          [k](snapplay::Table& t) {
                              Deal(t, k, 1, true);
                              t.tap("LineSum");
                          }},
                         [](sft::TableScene& s) { return Shown(s, "CentreBG"); }});
    if (!looker)
        lives.push_back({{"the own turn with the hint raised",
                          [deal](snapplay::Table& t) {
                              deal(t, 0, true);
                              t.tap("btn_hint");
                          }},
                         [](sft::TableScene& s) { return s.HandRow().HasRaised() && Shown(s, "Btns_CardShot"); }});
    return lives;
}

std::vector<snapplay::Snapshot> snapshotsOf(const srv::SftKind& k) {
    const srv::PerChair<uint8_t> counts{3, 3, 3, 3};
    return {
        {"free", 0, srv::statusFree(0)},
        {"the own turn", 102, k.snapshot(0, {0x09, 0x07, 0x17}, counts)},
        {"another chair's turn", 102, k.snapshot(1, {0x09, 0x07, 0x17}, counts)},
    };
}

std::vector<srv::SftKind> kinds() {
    return {srv::dyKind(nullptr, DYSFT::kKindID), srv::pyKind(nullptr, PYSFT::kKindID),
            srv::skKind(nullptr, CSSK::kKindID)};
}

std::vector<snapplay::KindCases> allCases() {
    std::vector<snapplay::KindCases> out;
    for (const srv::SftKind& k : kinds())
        for (bool looker : {false, true}) {
            snapplay::KindCases c;
            c.kind = k.id;
            c.looker = looker;
            for (const Live& live : livesOf(k, looker))
                c.lives.push_back(live.state);
            c.snapshots = snapshotsOf(k);
            out.push_back(c);
        }
    return out;
}

const snapplay::Register kShedding{allCases()};

// A live state a table never reached, or a snapshot it refused, would hold a fresh table against a fresh
// table: each live state reaches what it is named for, and a fresh table takes each snapshot.
class SheddingLives : public qmtest::GameServerTest {
protected:
    void SetUp() override {
        GameServerTest::SetUp();
        registerAppModules();
    }
};

TEST_F(SheddingLives, EachLiveStateReachesWhatItIsNamedForAndEachSnapshotIsTaken) {
    for (const srv::SftKind& k : kinds())
        for (bool looker : {false, true}) {
            for (const Live& live : livesOf(k, looker)) {
                SCOPED_TRACE(std::string(k.name) + (looker ? ", a looker: " : ": ") + live.state.name);
                qmtest::KindTable kt(m_stage);
                ASSERT_NE(kt.open(k.id, looker, {4}), nullptr);
                snapplay::Table table(m_stage, kt);
                live.state.drive(table);
                auto* scene = dynamic_cast<sft::TableScene*>(table.sink());
                ASSERT_NE(scene, nullptr);
                EXPECT_TRUE(live.reached(*scene));
                kt.close();
            }
            for (const snapplay::Snapshot& snapshot : snapshotsOf(k)) {
                SCOPED_TRACE(std::string(k.name) + (looker ? ", a looker" : "") + ": snapshot " + snapshot.name);
                qmtest::KindTable kt(m_stage);
                ASSERT_NE(kt.open(k.id, looker, {4}), nullptr);
                snapplay::Table table(m_stage, kt);
                table.snapshot(snapshot.status, snapshot.record);
                auto* scene = dynamic_cast<sft::TableScene*>(table.sink());
                ASSERT_NE(scene, nullptr);
                EXPECT_EQ(scene->GetGameStatus(), snapshot.status);
                EXPECT_EQ(scene->GetHandCount(), snapshot.status == 0 ? 0 : 3);
                kt.close();
            }
        }
}

} // namespace
