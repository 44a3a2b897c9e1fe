// The second climbing group in the snapshot-over-play comparison: 510K (45), DJT (53), LiangBang (47),
// SBF (200) and LBF (56). Each kind's live states are a deal running, the own turn with the play buttons
// up and a card raised, another chair's play with a pass mark on the table, the kind's own question panel
// where it has one, and the result shown; its snapshots are the free table and the playing phases a
// server sends, with the own row filled and the other chairs' rows zero.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/snapshot_over_play/climbing_hands.h"
#include "tests/snapshot_over_play/snapshot_over_play.h"
#include "tests/support/djt_records.h"
#include "tests/support/k510_records.h"
#include "tests/support/liangbang_records.h"
#include "tests/support/twins_records.h"

namespace {

using Bytes = std::vector<uint8_t>;
using snapplay::KindCases;
using snapplay::LiveState;
using snapplay::Snapshot;
using snapplay::Table;
using snapclimb::ClimbingLives;
using snapclimb::HandOf;
using snapclimb::RaiseACard;
using snapclimb::WithLookers;

// ---------------------------------------------------------------------------------------------------
// 510K

namespace k5 = qmtest::k510;

// Drives five kinds of table into live states by playing server messages at them, and builds the
// snapshot records that are then laid over those states. The helpers stack: a deal sends the
// cards, a play helper runs the deal, lets stage time pass and hands out the lead, and a live
// state goes on from one of these. Snapshots start from one filled record that is copied and
// changed, so a field not reset carries over from the copy's source. AllCases gathers everything,
// once for the registration made before main and once for the test, which checks the nodes each
// live state should show. The drivers run long after the functions that built them have returned,
// so they must not refer to those functions' locals.
void K510Deal(Table& t) {
    Bytes hands[4];
    // Only chair 0 gets cards, while the counts give all four chairs 27. HandOf keeps the three
    // listed cards and adds 24: seven each of suits 0x00, 0x10 and 0x20, then 0x33, 0x34 and 0x36.
    hands[0] = HandOf(27, {0x0D, 0x1D, 0x01});
    const uint8_t counts[4] = {27, 27, 27, 27};
    t.play(100, k5::dispatchCard(0x21, 30, 2, 0, hands, counts));
}

void K510Play(Table& t, int32_t leader) {
    K510Deal(t);
    // The deal-running state stops after one second with the dispatch board still up; five seconds
    // pass here before the lead is given.
    t.advance(5.0);
    // Bytes(16, 0) is sixteen zero bytes. With braces it would be two bytes, 16 and 0.
    t.play(108, k5::beginOutCard(leader, 15, Bytes(16, 0), Bytes(16, 0), 0, 0));
}

// Chairs take their turns upwards in this kind, 1, 2, 3, 0, whereas the other kinds here go
// downwards. Copying a sequence of plays between kinds therefore needs its chairs changed.
KindCases K510Cases() {
    KindCases k;
    k.kind = 45;
    k.lives = {
        {"the deal running",
         [](Table& t) {
             K510Deal(t);
             t.advance(1.0);
         }},
        {"the own pry turn",
         [](Table& t) {
             K510Deal(t);
             t.advance(5.0);
             // The same record builder serves messages 101 and 104, so the message number decides
             // which question the table is asked.
             t.play(101, k5::pryTurn(0, 15, Bytes(16, 0), 0, false));
         }},
        {"the own light-play question",
         [](Table& t) {
             K510Deal(t);
             t.advance(5.0);
             t.play(104, k5::pryTurn(0, 12, Bytes(16, 0), 0, false));
             t.play(105, k5::lightPlayChoice(0, 20));
         }},
        {"chair 2's light play announced",
         [](Table& t) {
             K510Deal(t);
             t.advance(5.0);
             // The chair is the difference from the own question above: with 2 in place of 0 the
             // table is looking at somebody else's choice.
             t.play(104, k5::pryTurn(2, 12, Bytes(16, 0), 0, false));
             t.play(105, k5::lightPlayChoice(2, 20));
             t.play(106, k5::lightPlayReply(true, 20));
             // The test adds another 0.5 s, so ani_lightplay must still be shown 0.8 s after the
             // reply.
             t.advance(0.3);
         }},
        {"the dogleg named by the light card",
         [](Table& t) {
             K510Deal(t);
             t.advance(5.0);
             t.play(104, k5::pryTurn(2, 12, Bytes(16, 0), 0, false));
             t.play(105, k5::lightPlayChoice(2, 20));
             // The reply is false here, where the announced light play has true, and the sequence
             // goes on to a named card.
             t.play(106, k5::lightPlayReply(false, 20));
             // The card is suit 0x20 with face 0x0C, and the own hand dealt above holds one copy
             // of it.
             t.play(107, k5::lightCardReply(0x2C));
             t.play(108, k5::beginOutCard(2, 15, Bytes(16, 0), Bytes(16, 0), 0, 0));
             t.play(114, k5::anotherLightCard(1));
             t.advance(0.3);
         }},
        {"the own turn, a card raised",
         [](Table& t) {
             // Chair 1 leads, so three messages are needed to bring the turn to chair 0: the play
             // of chair 1, then the passes of chairs 2 and 3.
             K510Play(t, 1);
             t.play(109, k5::outCard(2, 15, 0, 0, 1, false, {0x05}));
             t.play(110, k5::passCard(false, 0, 3, 2, 15));
             t.play(110, k5::passCard(false, 0, 0, 3, 15));
             RaiseACard(t);
         }},
        {"the own trustee on",
         [](Table& t) {
             K510Play(t, 1);
             t.play(112, k5::setTrustee(true, 0));
         }},
        {"another chair's play and a pass mark",
         [](Table& t) {
             K510Play(t, 1);
             // Stopping after chair 2's pass leaves both the played card and the pass mark on the
             // table, with chair 3 to move.
             t.play(109, k5::outCard(2, 15, 0, 5, 1, false, {0x05}));
             t.play(110, k5::passCard(false, 5, 3, 2, 15));
         }},
        {"the balance shown",
         [](Table& t) {
             K510Play(t, 1);
             t.play(116, k5::balance(k5::Balance{}));
             t.advance(2.0);
         }},
    };
    k5::StatusPlay play;
    // Without 0x01 in the list the fill runs one card further, to 0x37, so this row differs from
    // the dealt one by a single card.
    play.hand = HandOf(27, {0x0D, 0x1D});
    play.counts[0] = 20;
    play.banker = 1;
    play.outChair = 0;
    play.turnChair = 3;
    play.turnCards = {0x06};
    play.bombSize = Bytes(16, 0);
    play.priedCount = Bytes(16, 0);
    // Chair 2 is to lead on an empty table: -1 stands for no chair, and the card list is emptied
    // along with it.
    k5::StatusPlay others = play;
    others.outChair = 2;
    others.turnChair = -1;
    others.turnCards = {};
    // The row already holds 27 cards, so only the count rises from 20 to 27. The turn and the last
    // play must be cleared because the copy brings them from the playing record.
    k5::StatusPlay deal = play;
    deal.phase = 2;
    deal.counts[0] = 27;
    deal.outChair = -1;
    deal.turnChair = -1;
    deal.turnCards = {};
    // Taken from the deal, so no play is on the table; pryChair 0 makes the question the own one.
    k5::StatusPlay pry = deal;
    pry.phase = 3;
    pry.pryChair = 0;
    pry.hasPryable = false;
    // The banker is moved from chair 1 to chair 0, which makes this the own question. The
    // light-card record copies this one and so keeps that banker.
    k5::StatusPlay light = deal;
    light.phase = 5;
    light.banker = 0;
    k5::StatusPlay lightCard = light;
    lightCard.phase = 6;
    // Banker and pryChair are both 2, so this phase is seen from a chair that is not asked.
    k5::StatusPlay bankerPry = deal;
    bankerPry.phase = 4;
    bankerPry.banker = 2;
    bankerPry.pryChair = 2;
    // The records all go out under status 102 except the free one; the phase inside the record
    // tells the deal, the pry and the light play apart.
    k.snapshots = {
        {"free", 0, {}},
        {"play on the own turn", 102, k5::statusPlay(play)},
        {"play on chair 2's lead", 102, k5::statusPlay(others)},
        {"the deal", 102, k5::statusPlay(deal)},
        {"the own pry turn", 102, k5::statusPlay(pry)},
        {"the banker's pry", 102, k5::statusPlay(bankerPry)},
        {"the own light-play question", 102, k5::statusPlay(light)},
        {"the own light card", 102, k5::statusPlay(lightCard)},
    };
    return k;
}

// ---------------------------------------------------------------------------------------------------
// DJT

namespace dj = qmtest::djt;

// The own row of a deal of `n` players: 27 cards of two decks among four, 36 of four decks among six.
size_t DJTHand(int n) { return n == 6 ? 36 : 27; }

// Each chair draws a different card, 0x01 for chair 0 up to 0x04 or 0x06 for the last, so the
// lists fit a table of four or six.
void DJTDraw(Table& t) {
    std::vector<int32_t> places;
    Bytes drawn;
    for (int c = 0; c < t.chairs(); ++c) {
        places.push_back(c);
        drawn.push_back(static_cast<uint8_t>(0x01 + c));
    }
    t.play(101, dj::drawCard(places, drawn, 0));
}

void DJTDeal(Table& t) {
    const int n = t.chairs();
    DJTDraw(t);
    // The wait grows with the number of chairs: 2.1 s for four and 2.9 s for six.
    t.advance(0.4 * n + 0.5);
    std::vector<Bytes> hands(n);
    // For six players the 36 cards are the three listed, one copy of all 28 fill cards, and second
    // copies of 0x03, 0x04, 0x06, 0x07 and 0x09.
    hands[0] = HandOf(DJTHand(n), {0x0D, 0x1D, 0x01});
    t.play(102, dj::dispatchCard(0x21, 10, 1, 0, hands, Bytes(n, uint8_t(DJTHand(n)))));
}

void DJTPlay(Table& t, int32_t leader) {
    DJTDeal(t);
    t.advance(5.0);
    t.play(104, dj::beginOutCard(leader, 15));
}

// Makes the cases for one table size. The drivers ask the table for its chair count instead of
// capturing n, so they depend on nothing of this call.
KindCases DJTCases(uint16_t n) {
    KindCases k;
    k.kind = 53;
    k.chairs = n;
    k.lives = {
        {"the draw running",
         [](Table& t) {
             DJTDraw(t);
             t.advance(0.5);
         }},
        {"two seats swapping after the draw",
         [](Table& t) {
             DJTDraw(t);
             t.advance(0.4 * t.chairs() + 0.5);
             // The swap is called on the sink directly and not played as a message. Chairs 1 and 2
             // are both other players, so the own seat does not move.
             t.sink()->EventSwitchUserChair(1, 2);
             // With the test's extra half second, board_draw must still be shown 1.2 s after the
             // swap.
             t.advance(0.7);
         }},
        {"the deal running",
         [](Table& t) {
             DJTDeal(t);
             t.advance(1.0);
         }},
        {"the own turn, a card raised",
         [](Table& t) {
             DJTPlay(t, 1);
             // Turns go downwards here, so a play by chair 1 is enough to bring the turn to chair
             // 0.
             t.play(105, dj::outCard(1, 0, 15, 0, 0, 1, {0x05}));
             RaiseACard(t);
         }},
        {"the own trustee on",
         [](Table& t) {
             DJTPlay(t, 1);
             t.play(108, dj::setTrustee(true, 0));
         }},
        {"another chair's play and a pass mark",
         [](Table& t) {
             DJTPlay(t, 3);
             t.play(105, dj::outCard(3, 2, 15, 0, 5, 1, {0x05}));
             t.play(106, dj::passCard(false, 5, 1, 2, 15));
         }},
        {"the result shown",
         [](Table& t) {
             DJTPlay(t, 1);
             dj::Balance b;
             // Places are filled for as many chairs as the table has, chair c taking place c.
             for (int c = 0; c < t.chairs(); ++c)
                 b.order[c] = c;
             t.play(111, dj::balance(b));
             t.advance(2.0);
         }},
    };
    const uint8_t full = static_cast<uint8_t>(DJTHand(n));
    dj::StatusPlay play;
    play.hand = HandOf(full, {0x0D, 0x1D});
    // Everyone starts with a full count, and only the own one is then lowered to 20.
    play.counts = Bytes(n, full);
    play.counts[0] = 20;
    play.current = 0;
    play.lastChair = 1;
    play.lastType = 1;
    play.lastCards = {0x06};
    // The own hand is finished: row and count are emptied together, chair 0 is entered as the
    // first finisher, and the friend's three cards are given.
    dj::StatusPlay out = play;
    out.hand = {};
    out.counts = Bytes(n, 5);
    out.counts[0] = 0;
    out.current = 1;
    out.lastChair = -1;
    out.lastType = 0;
    out.lastCards = {};
    out.finisher[0] = 0;
    out.friendCards = {0x05, 0x15, 0x0D};
    // The deal is phase 4 and the draw phase 2 in this kind, while 2 means the deal in the records
    // of the other kinds in this group.
    dj::StatusPlay deal = play;
    deal.phase = 4;
    deal.counts = Bytes(n, full);
    deal.current = -1;
    deal.lastChair = -1;
    deal.lastType = 0;
    deal.lastCards = {};
    // Copied from the deal, so the last play is already cleared; the hand and all counts still
    // have to be emptied, as no cards are dealt yet.
    dj::StatusPlay draw = deal;
    draw.phase = 2;
    draw.hand = {};
    draw.counts = Bytes(n, 0);
    k.snapshots = {
        {"free", 0, {}},
        {"play on the own turn", 102, dj::statusPlay(play)},
        {"play with the own hand out", 102, dj::statusPlay(out)},
        {"the deal", 102, dj::statusPlay(deal)},
        {"the draw", 102, dj::statusPlay(draw)},
    };
    return k;
}

// ---------------------------------------------------------------------------------------------------
// LiangBang

namespace lbr = qmtest::liangbang;

void LBDeal(Table& t) {
    Bytes hands[4];
    hands[0] = HandOf(27, {0x0D, 0x1D, 0x01});
    const uint8_t counts[4] = {27, 27, 27, 27};
    t.play(100, lbr::dispatchCard(0x21, 30, 1, 2, 0, hands, counts));
}

void LBPlay(Table& t, int32_t leader) {
    LBDeal(t);
    t.advance(5.0);
    t.play(102, lbr::beginOutCard(leader, 15));
}

// Turns go downwards as in DJT, so the own turn follows a play by chair 1, and chair 2 passes
// after a play by chair 3.
KindCases LBCases() {
    KindCases k;
    k.kind = 47;
    k.lives = {
        {"the deal running",
         [](Table& t) {
             LBDeal(t);
             t.advance(1.0);
         }},
        {"two seats swapping during the deal",
         [](Table& t) {
             LBDeal(t);
             // The swap falls in the middle of the deal. At the test's check 2.2 s have passed
             // since the cards were sent, and board_dispatch must still be up.
             t.advance(1.0);
             t.sink()->EventSwitchUserChair(1, 2);
             t.advance(0.7);
         }},
        {"the own turn, a card raised",
         [](Table& t) {
             LBPlay(t, 1);
             t.play(103, lbr::outCard(1, 0, 15, 0, 0, {0x05}));
             RaiseACard(t);
         }},
        {"the own trustee on",
         [](Table& t) {
             LBPlay(t, 1);
             t.play(106, lbr::setTrustee(true, 0));
         }},
        {"another chair's play, its place and a pass mark",
         [](Table& t) {
             LBPlay(t, 3);
             // The 1 and the 5 before the card list are both 0 in the own-turn state. With them
             // set, the test also expects hint_order and board_firstscore.
             t.play(103, lbr::outCard(3, 2, 15, 1, 5, {0x05}));
             t.play(104, lbr::passCard(false, 5, 1, 2, 15));
         }},
        {"the result shown",
         [](Table& t) {
             LBPlay(t, 1);
             lbr::Balance b;
             for (int c = 0; c < 4; ++c)
                 b.order[c] = c;
             t.play(109, lbr::balance(b));
             t.advance(2.0);
         }},
    };
    lbr::StatusPlay play;
    play.hand = HandOf(27, {0x0D, 0x1D});
    play.counts[0] = 20;
    play.current = 0;
    play.turnChair = 1;
    play.turnCards = {0x06};
    // The empty row and the zero count go together with first = 0, the own chair, and the friend's
    // two cards; the turn is at chair 3 with nothing on the table.
    lbr::StatusPlay out = play;
    out.hand = {};
    out.counts[0] = 0;
    out.current = 3;
    out.turnChair = -1;
    out.turnCards = {};
    out.first = 0;
    out.friendCards = {0x05, 0x15};
    // The hand copied from the playing record is already 27 cards long, so the count is raised and
    // the row left alone.
    lbr::StatusPlay deal = play;
    deal.phase = 2;
    deal.counts[0] = 27;
    deal.current = -1;
    deal.turnChair = -1;
    deal.turnCards = {};
    k.snapshots = {
        {"free", 0, {}},
        {"play on the own turn", 102, lbr::statusPlay(play)},
        {"play with the own hand out", 102, lbr::statusPlay(out)},
        {"the deal", 102, lbr::statusPlay(deal)},
    };
    return k;
}

// ---------------------------------------------------------------------------------------------------
// SBF and LBF: one table, so one set of cases over each game's records.

namespace tw = qmtest::twins;

// Holds what differs between the two games: sizes, message numbers and record writers. Both tables
// below fill it by position, and neighbouring fields share a type, so two values swapped by
// mistake would still compile.
struct TwinRecords {
    // next is the step to the following chair, taken modulo chairs; one less than the chair count
    // makes the turn go downwards.
    uint16_t kind, chairs, next;
    // The size is cast to one byte wherever counts are written, so it must stay below 256.
    size_t handSize;
    uint16_t draw, dispatch, beginOut, outCard, pass, balance, trustee;
    // These are plain function pointers, so an entry may be a function or a lambda that captures
    // nothing.
    Bytes (*drawCard)(const Bytes&, const std::vector<int32_t>&, int32_t);
    Bytes (*dispatchCard)(uint8_t, const std::vector<Bytes>&, int32_t, int32_t, int32_t, const std::vector<uint8_t>&);
    Bytes (*beginOutCard)(int32_t, int32_t);
    Bytes (*out)(int32_t, int32_t, int32_t, int32_t, bool, tw::Rules, int32_t, int32_t, const Bytes&);
    Bytes (*passCard)(int32_t, bool, int32_t, int32_t, int32_t);
    Bytes (*setTrustee)(bool, int32_t);
    Bytes (*result)(const tw::Result&);
    Bytes (*status)(const tw::Status&);
};

// The drivers keep references to this object, so it must live as long as the registered cases. The
// lambda narrows the chair to 16 bits to give changeTrustee the signature of the struct's field.
const TwinRecords kSBF{200,
                       4,
                       3,
                       41,
                       tw::sbf::kDraw,
                       tw::sbf::kDispatch,
                       tw::sbf::kBeginOut,
                       tw::sbf::kOutCard,
                       tw::sbf::kPass,
                       tw::sbf::kBalance,
                       tw::sbf::kTrustee,
                       tw::sbf::drawCard,
                       tw::sbf::dispatchCard,
                       tw::sbf::beginOutCard,
                       tw::sbf::outCard,
                       tw::sbf::passCard,
                       [](bool on, int32_t chair) { return tw::sbf::changeTrustee(on, static_cast<uint16_t>(chair)); },
                       tw::sbf::balance,
                       tw::sbf::statusPlay};
// Six chairs with a step of 5, so chair 0 is followed by 5, then 4.
const TwinRecords kLBF{56,
                       6,
                       5,
                       54,
                       tw::lbf::kDraw,
                       tw::lbf::kDispatch,
                       tw::lbf::kBeginOut,
                       tw::lbf::kOutCard,
                       tw::lbf::kPass,
                       tw::lbf::kBalance,
                       tw::lbf::kTrustee,
                       tw::lbf::drawCard,
                       tw::lbf::dispatchCard,
                       tw::lbf::beginOutCard,
                       tw::lbf::outCard,
                       tw::lbf::passCard,
                       tw::lbf::changeTrustee,
                       tw::lbf::balance,
                       tw::lbf::statusPlay};

void TwinDraw(const TwinRecords& g, Table& t) {
    Bytes cards;
    std::vector<int32_t> places;
    for (int c = 0; c < g.chairs; ++c) {
        cards.push_back(static_cast<uint8_t>(0x01 + c));
        places.push_back(c);
    }
    t.play(g.draw, g.drawCard(cards, places, 0));
}

void TwinDeal(const TwinRecords& g, Table& t) {
    TwinDraw(g, t);
    // One wait serves both table sizes, unlike the DJT draw, whose wait is worked out from the
    // chairs.
    t.advance(3.0);
    std::vector<Bytes> hands(g.chairs);
    // The 41 cards are the three listed, all 28 fill cards and ten second copies; the 54 cards
    // take 23 second copies.
    hands[0] = HandOf(g.handSize, {0x0D, 0x1D, 0x01});
    t.play(g.dispatch, g.dispatchCard(0x21, hands, 0, 10, 1, std::vector<uint8_t>(g.chairs, uint8_t(g.handSize))));
}

void TwinPlay(const TwinRecords& g, Table& t, int32_t leader) {
    TwinDeal(g, t);
    // This deal is given 8 s before the lead, where the smaller deals above get 5 s.
    t.advance(8.0);
    t.play(g.beginOut, g.beginOutCard(leader, 15));
}

// With four chairs, chair 0 gives (0 + 3) % 4 = 3 and chair 1 gives 0; with six, chair 0 gives 5.
int32_t NextOf(const TwinRecords& g, int32_t chair) { return (chair + g.next) % g.chairs; }

// g is captured by reference, so the argument must be an object of static lifetime, never a
// temporary.
KindCases TwinCases(const TwinRecords& g) {
    KindCases k;
    k.kind = g.kind;
    k.chairs = g.chairs;
    // The chair that plays just before the own one.
    const int32_t before = g.chairs - g.next;
    k.lives = {
        {"the draw running",
         [&g](Table& t) {
             TwinDraw(g, t);
             t.advance(0.5);
         }},
        {"the deal running",
         [&g](Table& t) {
             TwinDeal(g, t);
             t.advance(1.0);
         }},
        {"two seats swapping after the draw",
         [&g](Table& t) {
             TwinDraw(g, t);
             t.advance(3.0);
             t.sink()->EventSwitchUserChair(1, 2);
             t.advance(0.7);
         }},
        {"the own turn, a card raised",
         [&g, before](Table& t) {
             // before is a local and is captured by value. It is 4 - 3 = 1 or 6 - 5 = 1, and the
             // step from chair 1 leads to chair 0 in both games.
             TwinPlay(g, t, before);
             t.play(g.outCard, g.out(before, 0, 0, 15, false, {}, 0, 0, {0x05}));
             RaiseACard(t);
         }},
        {"the own trustee on",
         [&g](Table& t) {
             TwinPlay(g, t, NextOf(g, 0));
             t.play(g.trustee, g.setTrustee(true, 0));
         }},
        {"another chair's play and a pass mark",
         [&g](Table& t) {
             // The chairs are 3, 2, 1 at a table of four and 5, 4, 3 at a table of six.
             const int32_t first = NextOf(g, 0), second = NextOf(g, first), third = NextOf(g, second);
             TwinPlay(g, t, first);
             t.play(g.outCard, g.out(first, second, 0, 15, false, {}, 5, 0, {0x05}));
             t.play(g.pass, g.passCard(second, false, 5, third, 15));
         }},
        {"the result shown",
         [&g](Table& t) {
             TwinPlay(g, t, 0);
             tw::Result r;
             // The result's lists start out without a size from the game, so each is given one
             // entry per chair before the record is written.
             r.points.assign(g.chairs, 0);
             r.totals.assign(g.chairs, 0);
             r.bonus.assign(g.chairs, 0);
             r.roomScores.assign(g.chairs, 0);
             r.bankrupt.assign(g.chairs, 0);
             for (int c = 0; c < g.chairs; ++c)
                 r.placeChairs.push_back(c);
             t.play(g.balance, g.result(r));
             t.advance(2.0);
         }},
    };
    tw::Status play;
    // The rows must exist before hands[0] is assigned, since indexing an empty vector is
    // undefined.
    play.hands.assign(g.chairs, {});
    // Eight cards are taken as played, leaving 33 of 41 or 46 of 54, and the counts follow for
    // every chair.
    play.hands[0] = HandOf(g.handSize - 8, {0x0D, 0x1D});
    play.counts.assign(g.chairs, uint8_t(g.handSize - 8));
    play.current = 0;
    play.tableChair = before;
    play.turn = {0x06};
    play.seconds = 15;
    tw::Status others = play;
    others.current = NextOf(g, 0);
    others.tableChair = -1;
    others.turn = {};
    tw::Status deal = play;
    deal.phase = 2;
    // The copied row is the shortened one, so the full hand has to be built again to agree with
    // the full counts.
    deal.hands[0] = HandOf(g.handSize, {0x0D, 0x1D});
    deal.counts.assign(g.chairs, uint8_t(g.handSize));
    deal.current = -1;
    deal.tableChair = -1;
    deal.turn = {};
    k.snapshots = {
        {"free", 0, {}},
        {"play on the own turn", 102, g.status(play)},
        {"play on the next chair's lead", 102, g.status(others)},
        {"the deal", 102, g.status(deal)},
    };
    return k;
}

std::vector<KindCases> AllCases() {
    // DJT appears once for four chairs and once for six, which gives six sets; WithLookers makes
    // them twelve.
    return {K510Cases(), DJTCases(4), DJTCases(6), LBCases(), TwinCases(kSBF), TwinCases(kLBF)};
}

// Objects of one file are initialised from top to bottom, so this must stay below kSBF and kLBF,
// which AllCases reads.
const snapplay::Register kCases{WithLookers(AllCases())};

// Each live state of the second group reaches what it is named for, and a fresh table takes each
// snapshot.
TEST_F(ClimbingLives, TheSecondGroupsLiveStatesReachWhatTheyAreNamedFor) {
    // Every live state name needs an entry here, or the check that it was named fails. No answer
    // function is passed, so each snapshot must be accepted by a fresh table.
    snapclimb::ExpectEachLiveReached(m_stage, AllCases(),
                                     {
                                         {"the deal running", {"board_dispatch"}},
                                         {"the draw running", {"board_draw"}},
                                         {"the own pry turn", {"node_prybtns", "btn_nopry"}},
                                         {"the own light-play question", {"node_lightplaybtns"}},
                                         {"chair 2's light play announced", {"ani_lightplay"}},
                                         {"the dogleg named by the light card", {"ani_doglegword"}},
                                         {"the own turn, a card raised", {"Btns_CardShot", "btn_out"}},
                                         {"the own trustee on", {"Panel_Trustee"}},
                                         {"another chair's play and a pass mark", {"icon_pass"}},
                                         {"another chair's play, its place and a pass mark",
                                          {"icon_pass", "hint_order", "board_firstscore"}},
                                         {"two seats swapping after the draw", {"board_draw"}},
                                         {"two seats swapping during the deal", {"board_dispatch"}},
                                         {"the result shown", {"Panel_Result2"}},
                                         {"the balance shown", {"Panel_Balance"}},
                                     });
}

} // namespace
