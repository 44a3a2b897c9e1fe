// The SFT table's kinds (RediZovu SFT 62, PingYang SFT 50, RazevUrud SK 82) in the snapshot-over-play
// comparison: the deal running (RediZovu's and RazevUrud's deck with its face-up card), the own turn with
// the hint's cards raised, another chair's play with a pass mark beside it, the result shown; and the
// free snapshot and a snapshot of play on the own and on another chair's turn, as their servers send them.
#include "games/shedding/pingyang_sft/pingyang_sft_scene.h"
#include "games/shedding/razevurud_sk/razevurud_sk_scene.h"
#include "games/shedding/redizovu_sft/redizovu_sft_scene.h"
#include "tests/snapshot_over_play/snapshot_over_play.h"
#include "tests/support/sft_kinds.h"

namespace {

namespace srv = qmtest::sft;
using srv::Cards;

// K, 9, 7 7, 5, 3 3 to the own chair; every chair holds seven.
const Cards kHand = {0x0D, 0x09, 0x07, 0x17, 0x05, 0x03, 0x13};
const srv::PerChair<uint8_t> kDealt{7, 7, 7, 7};

snapplay::KindCases casesOf(const srv::SftKind& k, bool looker) {
    auto deal = [k](snapplay::Table& t, uint16_t first, bool firstOut) {
        t.play(117, k.config());
        srv::PerChair<Cards> hands;
        hands[0] = kHand;
        t.play(113, k.dispatch(first, hands, kDealt));
        if (!firstOut) return;
        t.advance(1.0);
        t.play(115, srv::dy::firstOut(20));
    };
    snapplay::KindCases c;
    c.kind = k.id;
    c.looker = looker;
    c.lives = {
        {"the deal running",
         [deal](snapplay::Table& t) {
             deal(t, 0, false);
             t.advance(0.05);
         }},
        {"another chair's play and a pass mark",
         [deal, k](snapplay::Table& t) {
             deal(t, 2, true);
             t.play(101, k.outCard(2, 1, {0x0C}));
             t.play(102, k.passCard(1, 0));
         }},
        {"the result shown",
         [deal, k](snapplay::Table& t) {
             deal(t, 0, true);
             t.play(103, k.conclude());
             t.advance(3.0);
         }},
    };
    if (!looker)
        c.lives.push_back({"the own turn with the hint raised", [deal](snapplay::Table& t) {
                               deal(t, 0, true);
                               t.tap("btn_hint");
                           }});
    const srv::PerChair<uint8_t> counts{3, 3, 3, 3};
    c.snapshots = {
        {"free", 0, srv::statusFree(0)},
        {"the own turn", 102, k.snapshot(0, {0x09, 0x07, 0x17}, counts)},
        {"another chair's turn", 102, k.snapshot(1, {0x09, 0x07, 0x17}, counts)},
    };
    return c;
}

std::vector<snapplay::KindCases> allCases() {
    std::vector<snapplay::KindCases> out;
    for (const srv::SftKind& k : {srv::dyKind(nullptr, DYSFT::kKindID), srv::pyKind(nullptr, PYSFT::kKindID),
                                  srv::skKind(nullptr, CSSK::kKindID)})
        for (bool looker : {false, true})
            out.push_back(casesOf(k, looker));
    return out;
}

const snapplay::Register kShedding{allCases()};

} // namespace
