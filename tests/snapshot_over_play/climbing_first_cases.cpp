// The first climbing group in the snapshot-over-play comparison: SK (80), DaTong (69) and DoubleBuckle
// (39). Each kind's live states are a deal running, the own turn with the play buttons up and a card
// raised, another chair's play with a pass mark on the table, the no-bomb question where the kind asks
// it, and the result shown; its snapshots are the free table, a playing record whose hand has not begun
// and the playing phases a server sends, with the own row filled and the other chairs' rows zero.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/snapshot_over_play/climbing_hands.h"
#include "tests/snapshot_over_play/snapshot_over_play.h"
#include "tests/support/datong_records.h"
#include "tests/support/doublebuckle_records.h"
#include "tests/support/sk_records.h"

namespace {

using Bytes = std::vector<uint8_t>;
using snapclimb::ClimbingLives;
using snapclimb::HandOf;
using snapclimb::RaiseTheFirstCard;
using snapplay::KindCases;
using snapplay::LiveState;
using snapplay::Snapshot;
using snapplay::Table;

// Play passes from a chair to the one before it: after chair 1 it is the own chair's turn.
constexpr int32_t kBeforeMe = 1;

// What differs between SK and DoubleBuckle, whose records share their shapes (the deal and the
// playing snapshot excepted); DaTong's records are its own.
struct JokerTable {
    uint16_t kind;
    void (*deal)(Table&);
    Bytes (*out)(uint32_t, uint32_t, int32_t, int32_t, const Bytes&);
    Bytes free;
};

void SKDeal(Table& t) {
    Bytes hands[4];
    hands[0] = HandOf(27, {0x0D, 0x1D, 0x01});
    const uint8_t counts[4] = {27, 27, 27, 27};
    t.play(100, qmtest::sk::dispatchCard(0x21, 30, 1, 3, 0, hands, counts));
}

void DBDeal(Table& t) {
    Bytes hands[4];
    hands[0] = HandOf(27, {0x0D, 0x1D, 0x01});
    const uint8_t counts[4] = {27, 27, 27, 27};
    t.play(100, qmtest::doublebuckle::dispatchCard(0x21, 30, 1, 3, 0, hands, counts));
}

void JokerPlay(const JokerTable& g, Table& t, uint32_t leader) {
    g.deal(t);
    t.advance(8.0);
    t.play(102, qmtest::sk::beginOutCard(leader, 15));
}

std::vector<LiveState> JokerLives(const JokerTable& g) {
    return {
        {"the deal running",
         [&g](Table& t) {
             g.deal(t);
             t.advance(1.0);
         }},
        {"the own turn, a card raised",
         [&g](Table& t) {
             JokerPlay(g, t, kBeforeMe);
             t.play(103, g.out(kBeforeMe, 0, 15, 0, {0x05}));
             RaiseTheFirstCard(t);
         }},
        {"another chair's play and a pass mark",
         [&g](Table& t) {
             JokerPlay(g, t, 3);
             t.play(103, g.out(3, 2, 15, 0, {0x05}));
             t.play(104, qmtest::sk::passCard(1, 2, 15, false));
         }},
        {"the no-bomb question",
         [&g](Table& t) {
             JokerPlay(g, t, 2);
             const uint8_t asked[4] = {1, 0, 1, 0};
             t.play(113, qmtest::sk::nobombNotify(asked));
         }},
        {"the result shown",
         [&g](Table& t) {
             JokerPlay(g, t, kBeforeMe);
             qmtest::sk::Balance b;
             for (int c = 0; c < 4; ++c)
                 b.order[c] = c;
             b.total[0] = 10;
             t.play(108, qmtest::sk::balance(b));
             t.advance(2.0);
         }},
    };
}

// The playing snapshots of SK and DoubleBuckle, from the one record each writes.
template <class Status, class Write>
std::vector<Snapshot> JokerSnapshots(const Bytes& free, Write write, Bytes Status::*table,
                                     int32_t Status::*lastOut, Bytes Status::*partner) {
    Status play;
    play.hand = HandOf(20, {0x0D, 0x1D});
    play.counts[0] = 20;
    play.current = 0;
    play.*lastOut = kBeforeMe;
    play.*table = {0x06};
    play.seconds = 12;
    Status others = play;
    others.current = 3;
    others.*lastOut = -1;
    others.*table = {};
    Status out = others;
    out.hand = {};
    out.counts[0] = 0;
    out.firstOut = 0;
    out.*partner = {0x05, 0x15, 0x0D};
    Status deal = others;
    deal.phase = 2;
    deal.hand = HandOf(27, {0x0D, 0x1D});
    deal.counts[0] = 27;
    deal.current = 0;
    Status notBegun = deal;
    notBegun.phase = 0;
    return {
        {"free", 0, free},
        {"play on the own turn", 102, write(play)},
        {"play on chair 3's lead", 102, write(others)},
        {"play with the own hand out", 102, write(out)},
        {"the deal", 102, write(deal)},
        {"a hand not begun", 102, write(notBegun)},
    };
}

const JokerTable kSK{80, SKDeal, qmtest::sk::outCard, qmtest::sk::statusFree(0, 0)};
const JokerTable kDB{39, DBDeal, qmtest::doublebuckle::outCard, {}};

KindCases SKCases() {
    using S = qmtest::sk::StatusPlay;
    KindCases k;
    k.kind = kSK.kind;
    k.lives = JokerLives(kSK);
    k.snapshots =
        JokerSnapshots<S>(kSK.free, qmtest::sk::statusPlay, &S::table, &S::lastOut, &S::friendCards);
    return k;
}

KindCases DBCases() {
    using S = qmtest::doublebuckle::StatusPlay;
    KindCases k;
    k.kind = kDB.kind;
    k.lives = JokerLives(kDB);
    k.snapshots =
        JokerSnapshots<S>(kDB.free, qmtest::doublebuckle::statusPlay, &S::turn, &S::lastOut, &S::partner);
    return k;
}

// ---------------------------------------------------------------------------------------------------
// DaTong

namespace dt = qmtest::datong;

void DTDeal(Table& t) {
    Bytes hands[4];
    hands[0] = HandOf(27, {0x0D, 0x1D, 0x01});
    const uint8_t counts[4] = {27, 27, 27, 27};
    t.play(101, dt::dispatchCard(30, 1, 3, 0, 0x21, hands, counts));
}

void DTPlay(Table& t, int32_t leader) {
    DTDeal(t);
    t.advance(8.0);
    t.play(103, dt::beginOutCard(leader, 15));
}

KindCases DTCases() {
    KindCases k;
    k.kind = 69;
    k.lives = {
        {"the deal running",
         [](Table& t) {
             DTDeal(t);
             t.advance(1.0);
         }},
        {"the own turn, a card raised",
         [](Table& t) {
             DTPlay(t, kBeforeMe);
             t.play(104, dt::outCard(kBeforeMe, 0, 15, 0, 0, 1, {0x05}));
             RaiseTheFirstCard(t);
         }},
        {"another chair's play and a pass mark",
         [](Table& t) {
             DTPlay(t, 3);
             t.play(104, dt::outCard(3, 2, 15, 0, 5, 1, {0x05}));
             t.play(106, dt::passCard(false, 5, 1, 2, 15));
         }},
        {"the result shown",
         [](Table& t) {
             DTPlay(t, kBeforeMe);
             dt::Balance b;
             for (int c = 0; c < 4; ++c)
                 b.order[c] = c;
             b.total[0] = 10;
             t.play(111, dt::balance(b));
             t.advance(2.0);
         }},
    };
    dt::StatusPlay play;
    play.hand = HandOf(20, {0x0D, 0x1D});
    play.left[0] = 20;
    play.current = 0;
    play.turnOut = kBeforeMe;
    play.turnType = 1;
    play.turn = {0x06};
    play.seconds = 12;
    dt::StatusPlay others = play;
    others.current = 3;
    others.turnOut = -1;
    others.turnType = 0;
    others.turn = {};
    dt::StatusPlay out = others;
    out.hand = {};
    out.left[0] = 0;
    out.first = 0;
    out.partner = {0x05, 0x15, 0x0D};
    dt::StatusPlay deal = others;
    deal.state = 2;
    deal.hand = HandOf(27, {0x0D, 0x1D});
    deal.left[0] = 27;
    deal.current = 0;
    dt::StatusPlay waiting = deal;
    waiting.state = 3;
    dt::StatusPlay notBegun = deal;
    notBegun.state = 0;
    k.snapshots = {
        {"free", 0, {}},
        {"play on the own turn", 102, dt::statusPlay(play)},
        {"play on chair 3's lead", 102, dt::statusPlay(others)},
        {"play with the own hand out", 102, dt::statusPlay(out)},
        {"the deal", 102, dt::statusPlay(deal)},
        {"the hand shown, play not begun", 102, dt::statusPlay(waiting)},
        {"a hand not begun", 102, dt::statusPlay(notBegun)},
    };
    return k;
}

std::vector<KindCases> AllCases() { return {SKCases(), DTCases(), DBCases()}; }

const snapplay::Register kCases{snapclimb::WithLookers(AllCases())};

// Each live state of the first group reaches what it is named for, and a fresh table takes each snapshot
// (DaTong shows the hand of play state 3 and answers false, its wait being the server's).
TEST_F(ClimbingLives, TheFirstGroupsLiveStatesReachWhatTheyAreNamedFor) {
    snapclimb::ExpectEachLiveReached(
        m_stage, AllCases(),
        {
            {"the deal running", {"board_dispatch"}},
            {"the own turn, a card raised", {"Btns_CardShot", "OutCards1"}},
            {"another chair's play and a pass mark", {"OutCards3", "icon_pass"}},
            {"the no-bomb question", {"Panel_NoBomb", "btn_nobomb"}},
            {"the result shown", {"Panel_Result2"}},
        },
        [](const Snapshot& s) { return s.name != "the hand shown, play not begun"; });
}

} // namespace
