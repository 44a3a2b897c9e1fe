// The tractor tables (the first group, RazevUrud HW, RiriDi HW) and Zaveriv on the tractor design: the
// live states a hand has and the snapshots a server sends, written once over the three record families.
#include <functional>
#include <string>
#include <vector>

#include "tests/snapshot_over_play/card_table_steps.h"
#include "tests/snapshot_over_play/snapshot_over_play.h"
#include "tests/support/tractor_records.h"
#include "tests/support/zaveriv_records.h"

namespace {

namespace srv = qmtest::tractor;
namespace first = qmtest::tractor::first;
namespace zv = qmtest::zaveriv;
using Bytes = std::vector<uint8_t>;
using snapplay::Table;

// A hand of n cards: suits 0 to 3 in turn, each from the ace up.
Bytes Hand(int n, int offset = 0) {
    // The high nibble is the suit and the low nibble the rank from 1 to 13. Hand(25) runs 0x01 to
    // 0x0D and then 0x11 to 0x1C; Hand(8, 40) starts at k = 40, which is 3 * 13 + 1, and gives
    // 0x32 to 0x39. Past 52 cards the codes repeat.
    Bytes out;
    for (int i = 0; i < n; ++i) {
        const int k = (i + offset) % 52;
        out.push_back(static_cast<uint8_t>((k / 13) << 4 | (k % 13 + 1)));
    }
    return out;
}

// One moment of a hand as a snapshot names it: its phase, whose turn or choice it is, and whether a
// chair's play lies on the table.
struct Moment {
    // The record builders below read turn in phases 3 and 6 only. In phases 4 and 5 the banker
    // tells whose choice it is, so {4, 0, 0, false} is the own one. -1 stands for no chair.
    int32_t phase;
    int32_t turn;   // the calling chair (phase 3) or the current player (phase 6)
    int32_t banker; // from the trump choice on
    bool played;    // chair 1 has a single on the table (phase 6)
};

// A kind's records: the deal, a bidding turn, the balance and a snapshot of a moment, as its server
// writes them.
struct Kind {
    // The functions hide the differing record layouts, so CasesOf can describe the states once for
    // all kinds.
    uint16_t kind;
    uint16_t chairs;
    int hand;
    int bottom;
    std::function<Bytes(int chairs, int hand)> deal;
    std::function<Bytes(int32_t chair)> bidTurn;
    std::function<Bytes()> balance;
    std::function<Bytes(const Moment&, int chairs, int hand, int bottom)> snapshot;
};

// The result has four entries whatever the chair count; chairs beyond it get an empty hand. Each
// chair starts 7 cards further on, so chair 1 begins with 0x08.
std::vector<Bytes> Hands(int chairs, int hand) {
    std::vector<Bytes> hands;
    for (int c = 0; c < 4; ++c)
        hands.push_back(c < chairs ? Hand(hand, 7 * c) : Bytes());
    return hands;
}

// The shape is copied into each function, as these run long after this call has returned.
Kind SecondGroup(uint16_t kind, uint16_t chairs, int hand, int bottom, const srv::Shape& shape) {
    return Kind{
        kind,
        chairs,
        hand,
        bottom,
        [shape](int n, int h) { return srv::dispatchCard(shape, 0, 0, 0x21, Hands(n, h)); },
        [shape](int32_t chair) { return srv::callScoreNotify(shape, 15, chair, 80, 150); },
        [shape] { return srv::balance(shape, srv::Balance{}); },
        [shape](const Moment& m, int, int h, int b) {
            srv::Snapshot s;
            s.phase = m.phase;
            s.ownHand = Hand(h);
            s.latestBid = 95;
            s.lowest = 85, s.highest = 150, s.callSeconds = 12;
            // Outside the bidding the calling chair keeps the record's default.
            if (m.phase == 3) s.callChair = m.turn;
            s.banker = m.banker;
            s.bottom = Hand(b, 40);
            s.plusSeconds = 20, s.swapSeconds = 30, s.outSeconds = 12;
            if (m.phase >= 5) s.trump = 2;
            if (m.phase == 6) {
                s.current = m.turn;
                // A chair that has played leads the trick, so {6, 0, 0, true} gives leader 1 and
                // current 0. With an empty table the chair to move is also the leader.
                s.leader = m.played ? 1 : m.turn;
                if (m.played) {
                    s.largest = 1, s.leadColour = 1;
                    s.table[1] = {0x13};
                }
            }
            return srv::snapshot(shape, s);
        },
    };
}

// Unlike the shape in SecondGroup, g is captured by reference, so it must outlive the registered
// cases. The namespace-level games passed below do; a local one would dangle by the time a test
// runs.
Kind FirstGroup(uint16_t kind, int hand, int bottom, const first::Game& g) {
    return Kind{
        kind,
        4,
        hand,
        bottom,
        [&g](int n, int h) { return first::deal(g, 0, 0, 0x21, Hands(n, h)); },
        [](int32_t chair) { return srv::callScoreNotify(srv::kThreeDecks, 15, chair, 80, 150); },
        [&g] { return first::balance(g, first::Balance{}); },
        [&g](const Moment& m, int, int h, int b) {
            first::Snapshot s;
            s.phase = m.phase;
            s.hand = Hand(h);
            s.called = 95, s.lowest = 85, s.highest = 150, s.callClock = 12;
            if (m.phase == 3) s.caller = m.turn;
            s.banker = m.banker;
            s.bottom = Hand(b, 40);
            s.swapClock = 30, s.plusClock = 20, s.outClock = 12;
            // The trump is known once chosen: after the exchange where the exchange comes first.
            const bool trumpKnown = g.swapFirst ? m.phase >= 6 : m.phase >= 5;
            // In phase 5 a game with swapFirst keeps the default trump, while the others already
            // get 2.
            if (trumpKnown) s.trump = 2;
            if (m.phase == 6) {
                s.current = m.turn;
                s.leader = m.played ? 1 : m.turn;
                if (m.played) {
                    s.largest = 1, s.leadColour = 1;
                    s.table = {{}, {0x13}, {}, {}};
                }
            }
            return first::snapshot(g, s);
        },
    };
}

Kind Zaveriv() {
    return Kind{
        46,
        3,
        33,
        9,
        [](int n, int h) {
            std::vector<Bytes> hands = Hands(n, h);
            // Hands returns four entries, and this deal is given three, so the empty fourth is
            // dropped.
            hands.resize(3);
            return zv::deal(0, hands);
        },
        [](int32_t chair) { return zv::callNotify(15, chair, 80, 200, 0); },
        [] { return zv::balance(zv::Balance{}); },
        [](const Moment& m, int, int h, int b) {
            zv::Snapshot s;
            s.phase = m.phase;
            s.hand = Hand(h);
            s.latest = 85, s.lowest = 90, s.highest = 200, s.callClock = 12;
            // Caller, current and leader are written as -1 outside their phase instead of being
            // left at a default.
            s.caller = m.phase == 3 ? m.turn : -1;
            s.banker = m.banker;
            s.bottom = Hand(b, 40);
            // Only phase 4 carries a count, here 9, though the bottom cards are filled in for each
            // phase.
            s.bottomCount = m.phase == 4 ? static_cast<uint8_t>(b) : 0;
            s.swapClock = 30, s.plusClock = 20, s.outClock = 12;
            // Trump is set from phase 6 on, as in the swapFirst games.
            s.trump = m.phase >= 6 ? 2 : 0;
            s.current = m.phase == 6 ? m.turn : -1;
            s.leader = m.phase == 6 ? (m.played ? 1 : m.turn) : -1;
            if (m.phase == 6 && m.played) {
                s.largest = 1, s.leadColour = 1, s.leadType = 1;
                s.table[1] = {0x13};
            }
            return zv::snapshot(s);
        },
    };
}

snapplay::KindCases CasesOf(const Kind& k) {
    const int n = k.chairs, h = k.hand, b = k.bottom;
    // k may refer to a temporary, as it does in the list at the end, so this function and the live
    // states hold copies of it.
    auto snap = [k, n, h, b](const Moment& m) { return k.snapshot(m, n, h, b); };
    // The last chair, 3 of four or 2 of three: neither the own chair nor chair 1, which has the
    // single on the table.
    const int32_t other = n - 1;
    snapplay::KindCases cases;
    cases.kind = k.kind;
    cases.chairs = k.chairs;
    cases.lives = {
        {"the deal running",
         [k, n, h](Table& t) {
             t.play(101, k.deal(n, h));
             t.advance(1.0);
         }},
        {"the own bid",
         [k, n, h](Table& t) {
             t.play(101, k.deal(n, h));
             t.advance(0.5);
             // The bid turn arrives only half a second after the deal, and the state is left half
             // a second later.
             t.play(102, k.bidTurn(0));
             t.advance(0.5);
         }},
        {"the own trump choice open",
         [snap](Table& t) {
             // The choices and the trick play are reached through a snapshot rather than by
             // playing on from the deal, so the compared snapshot is the second one this table
             // takes.
             t.snapshot(102, snap({4, 0, 0, false}));
             t.advance(0.5);
         }},
        {"the own exchange open",
         [snap](Table& t) {
             t.snapshot(102, snap({5, 0, 0, false}));
             t.advance(0.5);
         }},
        {"the own turn with a card raised",
         [snap](Table& t) {
             t.snapshot(102, snap({6, 0, 0, true}));
             t.advance(0.5);
             // The half second before lets the table run before the tap. The tap goes to the first
             // visible card of the row, 10 units above its anchor.
             snapcards::RaiseFirstCard(t, "board_hand", 10.f);
         }},
        {"another chair's play on the table",
         [snap, other](Table& t) {
             t.snapshot(102, snap({6, other, 0, true}));
             t.advance(0.5);
         }},
        {"the balance shown",
         [k, snap, other](Table& t) {
             // The balance follows on a hand in trick play, so its display comes over a table with
             // cards.
             t.snapshot(102, snap({6, other, 0, false}));
             t.play(114, k.balance());
             t.advance(1.0);
         }},
    };
    // Banker is 1 or -1 here, while the live states reached by snapshot have banker 0, so a banker
    // left over from before can show as a difference. Phases 4 and 5 are named by number because
    // the order of trump choice and exchange depends on the kind.
    cases.snapshots = {
        {"free", 0, {}},
        {"bidding, another chair calling", 102, snap({3, 1, -1, false})},
        {"the deal", 102, snap({2, -1, -1, false})},
        {"phase 4, another chair's choice", 102, snap({4, 1, 1, false})},
        {"phase 5, another chair's choice", 102, snap({5, 1, 1, false})},
        {"trick play, the next chair's turn", 102, snap({6, 1, 1, false})},
        {"the grab-bottom score", 102, snap({7, -1, 1, false})},
    };
    return cases;
}

// Hands and bottom add up to whole decks of 54: 4 * 25 + 8 = 108 is two, 3 * 52 + 6 = 162 is
// three, and Zaveriv's 3 * 33 + 9 = 108 is two again. Keep the sum when changing a row.
snapplay::Register cases{snapcards::SeatedAndLooking({
    CasesOf(SecondGroup(68, 4, 25, 8, srv::kTwoDecks)),
    CasesOf(SecondGroup(150, 3, 52, 6, srv::kThreeDecks)),
    CasesOf(FirstGroup(42, 25, 8, first::kREZAV)),
    CasesOf(FirstGroup(59, 25, 8, first::kDORU)),
    CasesOf(FirstGroup(66, 25, 8, first::kVADED)),
    CasesOf(FirstGroup(81, 25, 8, first::kRediZovuDodeDa)),
    CasesOf(Zaveriv()),
})};

} // namespace
