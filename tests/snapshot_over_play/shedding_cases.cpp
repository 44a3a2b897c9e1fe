// The SFT table's kinds (RediZovu SFT 62, PingYang SFT 50, RazevUrud SK 82) in the snapshot-over-play
// comparison: the deal running (RediZovu's and RazevUrud's deck with its face-up card), the own turn with
// the hint's cards raised, another chair's play with a pass mark beside it, the result shown, and what a
// kind has of its own (PingYang's shown kings and fei buttons, RazevUrud's bomb board); and the free
// snapshot and a snapshot of play on the own and on another chair's turn, as their servers send them.
#include "games/shedding/pingyang_sft/pingyang_sft_scene.h"
#include "games/shedding/razevurud_sk/razevurud_sk_scene.h"
#include "games/shedding/redizovu_sft/redizovu_sft_scene.h"
#include "tests/snapshot_over_play/snapshot_over_play.h"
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

// What one kind adds to the live states every kind has.
std::vector<snapplay::LiveState> ownStates(uint16_t kind) {
    const srv::SftKind py = srv::pyKind(nullptr, PYSFT::kKindID);
    const srv::SftKind sk = srv::skKind(nullptr, CSSK::kKindID);
    if (kind == PYSFT::kKindID)
        return {
            {"the shown kings before the first out",
             [py](snapplay::Table& t) {
                 Deal(t, py, 0, false);
                 t.advance(1.0);
                 t.play(114, srv::py::showKings({5, -1, 0, -4}, {Cards{0x4E}, Cards{0x4F, 0x4F}, Cards{}, Cards{0x4E}}));
             }},
            {"the fei buttons offered out of turn",
             [py](snapplay::Table& t) {
                 // Eleven sevens and small cards; chair 3 plays ten tens, and the own chair may answer.
                 const Cards hand = {0x07, 0x17, 0x27, 0x37, 0x07, 0x17, 0x27, 0x37, 0x07, 0x17, 0x27, 0x03, 0x13, 0x05};
                 Deal(t, py, 3, true, hand);
                 srv::py::OutCard ten;
                 ten.player = 3;
                 ten.current = 2;
                 ten.cards = {0x0A, 0x0A, 0x1A, 0x1A, 0x2A, 0x2A, 0x3A, 0x3A, 0x0A, 0x1A};
                 ten.feiAllowed = {1, 0, 0, 0};
                 t.play(101, srv::py::outCard(ten));
             }},
        };
    if (kind == CSSK::kKindID)
        return {{"the bomb board open", [sk](snapplay::Table& t) {
                     Deal(t, sk, 1, true);
                     t.tap("LineSum");
                 }}};
    return {};
}

snapplay::KindCases casesOf(const srv::SftKind& k, bool looker) {
    auto deal = [k](snapplay::Table& t, uint16_t first, bool firstOut) { Deal(t, k, first, firstOut); };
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
    for (snapplay::LiveState& own : ownStates(k.id))
        c.lives.push_back(std::move(own));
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
