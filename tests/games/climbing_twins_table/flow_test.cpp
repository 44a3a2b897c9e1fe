// The twins' table through a game: the seat draw and swaps, the deal, the first lead, plays, passes,
// trustee, bombs, scores, the cards left and the messages a table must not act on. Each case runs on
// both games.
#include "tests/games/climbing_twins_table/twins_probe.h"

namespace twinstest {
namespace {

// Drives the scene through a game by feeding it the server's messages in playing order and checks
// seats, rows, buttons and sent messages after each. Messages name chairs while the seat nodes and
// card rows go by view, so the cases convert with View and find other players with After. Playing
// sets up a game in progress with an own hand, the cards on the table and the chair to act, which
// spares a case the deal. Timed parts, such as the deal and the clocks, move only with
// stage.advance.
template <class G> class TwinFlow : public TwinTable<G> {
protected:
    // The other chairs get three threes each, which is why their cards-left number reads 3 after
    // such a deal. It reads me_, so the scene has to be built first.
    std::vector<Bytes> Hands(const Bytes& own) {
        std::vector<Bytes> hands(G::kChairs, Bytes{0x03, 0x13, 0x23});
        hands[this->me_] = own;
        return hands;
    }
    // One distinct number per chair, 10, 11, 12 and so on, so no two chairs share a place.
    std::vector<int32_t> Places() {
        std::vector<int32_t> p;
        for (int c = 0; c < G::kChairs; ++c)
            p.push_back(10 + c);
        return p;
    }
};
TYPED_TEST_SUITE(TwinFlow, Twins, TwinNames);

TYPED_TEST(TwinFlow, SeatDrawTurnsOneCardPerChairAndSwapsAnimateTheSeats) {
    using G = TypeParam;
    this->Build(1);
    ASSERT_TRUE(this->Feed(G::kModeConfig, G::modeConfig(10, 20, 8)));
    EXPECT_EQ(this->scene->GetReadySeconds(), 10);
    Bytes drawn;
    // Chair c draws the card 0x01 + c, so a card under the wrong view shows up by its value.
    for (int c = 0; c < G::kChairs; ++c)
        drawn.push_back(static_cast<uint8_t>(0x01 + c));
    ASSERT_TRUE(this->Feed(G::kDraw, G::draw(drawn, this->Places(), 2)));
    EXPECT_EQ(this->scene->GetTableStatus(), 102);
    EXPECT_EQ(this->scene->GetPhase(), 5);
    gx::Node* board = this->Find("board_draw");
    ASSERT_TRUE(this->Shown(board));
    // The fan of 54 cards and one more child per chair are on the board as soon as the message is
    // read.
    EXPECT_EQ(board->getChildrenCount(), 54u + G::kChairs);
    // Allows 0.6 seconds a chair and half a second to spare: 2.9 seconds with four chairs.
    this->stage.advance(0.6 * G::kChairs + 0.5);
    // Every chair's card stands face up under its view's tag; the fan is gone.
    EXPECT_EQ(board->getChildByTag(0 + 10), nullptr);
    for (int c = 0; c < G::kChairs; ++c) {
        // The tag follows the view, not the chair. The own chair is 1 here, so the two need not
        // agree, and View has to translate.
        auto* card = dynamic_cast<Poker*>(board->getChildByTag(1001 + this->View(c)));
        ASSERT_NE(card, nullptr) << c;
        EXPECT_EQ(card->getCardData(), 0x01 + c);
    }
    EXPECT_TRUE(this->Played("Common/dispathCard.mp3"));

    gx::Node* seat1 = this->Seat(1);
    gx::Node* seat2 = this->Seat(2);
    // The positions are copied before the swap, because the nodes themselves move.
    const gx::Vec2 p1 = seat1->getPosition(), p2 = seat2->getPosition();
    // The frame reports a swap by this call and not by a table message. The two panels trade
    // positions while the seat nodes stay the same objects.
    this->scene->EventSwitchUserChair(1, 2);
    EXPECT_EQ(this->scene->GetPhase(), 6);
    this->stage.advance(1.2);
    EXPECT_EQ(seat1->getPosition(), p2);
    EXPECT_EQ(seat2->getPosition(), p1);
    // The deal puts the panels back and drops the drawn cards.
    ASSERT_TRUE(this->Feed(G::kDispatch, G::dispatch(0x33, this->Hands({0x01, 0x02}), 0, 5, 0)));
    // Without the reset the panels would stay crossed for the whole game, each at the other view's
    // place.
    EXPECT_EQ(seat1->getPosition(), p1);
    EXPECT_EQ(board->getChildByTag(1001), nullptr);
}

TYPED_TEST(TwinFlow, DealInsertsTheOwnCardsInOrderAndEndsSortedByCount) {
    using G = TypeParam;
    this->Build(0);
    // The low half of a byte is the value and the high half tells equal values apart: three fives,
    // two aces and two singles, given out of order.
    const Bytes hand = {0x05, 0x21, 0x15, 0x4F, 0x03, 0x25, 0x11};
    ASSERT_TRUE(this->Feed(G::kDispatch, G::dispatch(0x31, this->Hands(hand), 1, 3, 2)));
    EXPECT_EQ(this->scene->GetPhase(), 2);
    EXPECT_EQ(this->scene->GetHandCount(), hand.size());
    EXPECT_TRUE(this->Shown("board_dispatch"));
    // The check needs a moment in the middle of the deal, with at least two cards in the row but
    // not yet all seven.
    this->stage.advance(0.25);
    // Mid-deal the row holds the first cards in value order.
    const Bytes part = this->HandRow();
    ASSERT_GE(part.size(), 2u);
    ASSERT_LT(part.size(), hand.size());
    // The ace ranks above the five although its value is 1, so the second card dealt is put in
    // front of the first. Grouping by count comes only at the end of the deal.
    EXPECT_EQ(part[0], 0x21); // the ace before the five
    this->stage.advance(3.0);
    // Sorted by count: the three fives, the two aces, then the singles high to low.
    EXPECT_EQ(this->HandRow(), Bytes({0x25, 0x15, 0x05, 0x21, 0x11, 0x4F, 0x03}));
    // The face-up card flew to its receiver and stays until the first lead.
    gx::Node* pile = this->Find("board_dispatch");
    auto* faceUp = dynamic_cast<Poker*>(pile->getChildByTag(1002));
    // The wait depends on the number of chairs, since the table with more players needs longer
    // until the face-up card has arrived.
    this->stage.advance(G::kChairs == 4 ? 4.0 : 8.0);
    faceUp = dynamic_cast<Poker*>(pile->getChildByTag(1002));
    ASSERT_NE(faceUp, nullptr);
    EXPECT_EQ(faceUp->getCardData(), 0x31);
    ASSERT_TRUE(this->Feed(G::kBeginOut, G::beginOut(0, 15)));
    // The begin of the first lead takes the face-up card away.
    EXPECT_EQ(pile->getChildByTag(1002), nullptr);
    EXPECT_EQ(this->scene->GetPhase(), 3);
}

// A server fills only the own row and gives every chair's count apart; the own row is the hand, and
// a deal whose own row is not a hand is refused whole.
TYPED_TEST(TwinFlow, TheDealTakesTheOwnRowAndEveryCount) {
    using G = TypeParam;
    const Bytes hand = {0x05, 0x21, 0x15};
    // The other chairs get half the largest hand while their rows are empty, so the counts cannot
    // be taken from the rows. The own count is the size of the own row, which the check compares.
    std::vector<uint8_t> counts(G::kChairs, G::kMaxCards / 2);
    counts[1] = static_cast<uint8_t>(hand.size());
    const struct {
        const char* name;
        Bytes ownRow;
        bool dealt;
    } cases[] = {
        {"own row filled", hand, true},
        {"own row empty", {}, false},
        {"own row off the deck", {0x05, 0x6F, 0x15}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        this->Build(1);
        std::vector<Bytes> rows(G::kChairs);
        rows[1] = c.ownRow;
        // The feed is answered with true in all three cases; whether the deal was taken shows only
        // in the phase, the board and the counts.
        EXPECT_TRUE(this->Feed(G::kDispatch, G::dispatch(0x31, rows, 1, 3, 2, counts)));
        if (!c.dealt) {
            EXPECT_EQ(this->scene->GetPhase(), 0);
            EXPECT_FALSE(this->Shown("board_dispatch"));
            // Chair 0 had a count in the message, so 0 means the refusal came before any count was
            // stored.
            EXPECT_EQ(this->scene->GetCardCount(0), 0);
        } else {
            EXPECT_EQ(this->scene->GetPhase(), 2);
            EXPECT_EQ(this->scene->GetHandCount(), hand.size());
            for (int chair = 0; chair < G::kChairs; ++chair)
                EXPECT_EQ(this->scene->GetCardCount(chair), counts[chair]) << "chair " << chair;
            this->stage.advance(3.0);
            // The pair of fives stands before the single ace, because count goes before rank.
            EXPECT_EQ(this->HandRow(), Bytes({0x15, 0x05, 0x21}));
        }
        this->scene->removeFromParent();
        this->stage.step();
    }
}

TYPED_TEST(TwinFlow, AnOutOfTurnMessageDuringTheDealShowsTheWholeHand) {
    using G = TypeParam;
    this->Build(0);
    const Bytes hand = {0x05, 0x21, 0x15, 0x4F, 0x03};
    ASSERT_TRUE(this->Feed(G::kDispatch, G::dispatch(0x31, this->Hands(hand), 1, 3, 2)));
    // The deal is only 0.15 seconds old when the lead begins, so the animation is still due to
    // insert cards. The scene has to drop it and show the full hand from the message.
    this->stage.advance(0.15);
    ASSERT_TRUE(this->Feed(G::kBeginOut, G::beginOut(0, 15)));
    this->stage.advance(0.3);
    EXPECT_EQ(this->HandRow().size(), hand.size());
    EXPECT_EQ(this->Find("board_dispatch")->getChildByTag(0), nullptr);
}

TYPED_TEST(TwinFlow, FirstLeadOfTheOwnChairOffersEveryGroupAndNoPass) {
    using G = TypeParam;
    this->Build(0);
    ASSERT_TRUE(this->Feed(G::kDispatch, G::dispatch(0x31, this->Hands({0x05, 0x15, 0x07}), 1, 3, 2)));
    this->stage.advance(2.0);
    ASSERT_TRUE(this->Feed(G::kBeginOut, G::beginOut(0, 15)));
    EXPECT_EQ(this->scene->GetCurrentChair(), 0);
    EXPECT_TRUE(this->Shown("Btns_CardShot"));
    // Nothing is raised yet, so there is nothing to play; passing is closed because the table is
    // empty.
    EXPECT_FALSE(this->Enabled("btn_out"));
    EXPECT_FALSE(this->Enabled("btn_pass"));
    // The pair counts as one group, and a single five out of it is not offered.
    EXPECT_EQ(this->scene->GetHints().resultCount, 2u); // the 7 and the pair of fives
    EXPECT_TRUE(this->Shown(this->SeatItem(1, "num_cardleft")));
    EXPECT_EQ(this->TextOf(this->SeatItem(1, "num_cardleft")), "3");
    EXPECT_TRUE(this->Shown(this->SeatItem(0, "img_head")->getChildByTag(5005)));
    // Another chair leads: no buttons for the own seat.
    ASSERT_TRUE(this->Feed(G::kBeginOut, G::beginOut(1, 15)));
    EXPECT_FALSE(this->Shown("Btns_CardShot"));
}

// A play that comes back to its own player (nobody could beat it) makes him lead again: he keeps the
// turn, the hints are those of an empty table, the out button plays and nothing passes for him.
TYPED_TEST(TwinFlow, PlaysMoveTheTurnAndAReturnedTurnIsAnOwnLead) {
    using G = TypeParam;
    this->Build(0);
    // The own hand is a pair of kings and a four. The last argument is the chair to act, so the
    // other chair's play arrives in turn.
    this->Playing({0x0D, 0x1D, 0x04}, {}, {}, this->After(1));
    const int a = this->After(1);
    // The chair before the own plays a pair of fives; it is the own turn now.
    ASSERT_TRUE(this->Feed(G::kOutCard, G::outCard(a, 0, 0, 20, false, {}, 5, 0, {0x15, 0x05})));
    EXPECT_EQ(this->OutRow(this->View(a)), Bytes({0x15, 0x05}));
    EXPECT_EQ(this->scene->GetCurrentChair(), 0);
    EXPECT_EQ(this->scene->GetTurnCount(), 2);
    EXPECT_TRUE(this->Shown("Btns_CardShot"));
    EXPECT_TRUE(this->Enabled("btn_pass"));
    EXPECT_EQ(this->scene->GetHints().resultCount, 1u); // the kings
    EXPECT_EQ(this->TextOf(this->Find("num_turnScore")), "5");
    // Playing gives the others two cards each, so a pair empties this hand.
    EXPECT_EQ(this->scene->GetCardCount(a), 0);
    // The own kings, then the turn comes back to the own chair: a free lead.
    ASSERT_TRUE(this->Feed(G::kOutCard, G::outCard(0, 0, 0, 20, false, {}, 25, 0, {0x1D, 0x0D})));
    EXPECT_EQ(this->HandRow(), Bytes({0x04}));
    EXPECT_EQ(this->scene->GetCurrentChair(), 0);
    // The kings are two cards, yet the count is 0: a returned turn leaves nothing to beat. Were it
    // 2, the four would not be a legal lead and passing would be open.
    EXPECT_EQ(this->scene->GetTurnCount(), 0);
    EXPECT_TRUE(this->Shown("Btns_CardShot"));
    EXPECT_FALSE(this->Enabled("btn_pass"));
    EXPECT_EQ(this->scene->GetHints().resultCount, 1u); // the four, on an empty table
    // Cleared so that the checks below see only what the buttons send from here on.
    this->frame.sent.clear();
    // The result of the tap is not checked, since a disabled button is expected to swallow it. The
    // direct call after it tests the handler's own guard.
    gxtest::tapNode(this->Find("btn_pass"));
    this->scene->OnPassBtnClick(); // even reached past the disabled button
    ASSERT_TRUE(gxtest::tapNode(this->Find("btn_hint")));
    EXPECT_EQ(this->Raised(), Bytes({0x04}));
    EXPECT_TRUE(this->frame.of(20).empty());
    // The card raised by the hint is lowered first, or the tap would put it down instead of up.
    this->scene->HandRow().UnShotAllCard();
    this->TapCard(0x04);
    EXPECT_EQ(this->Raised(), Bytes({0x04}));
    EXPECT_TRUE(this->frame.of(20).empty());
    ASSERT_TRUE(this->Enabled("btn_out"));
    ASSERT_TRUE(gxtest::tapNode(this->Find("btn_out")));
    ASSERT_EQ(this->frame.of(10).size(), 1u);
    // The message is the number of cards, the cards, and then kOutTail zero bytes.
    Bytes want = {1, 0x04};
    want.resize(want.size() + G::kOutTail, 0);
    EXPECT_EQ(this->frame.of(10)[0].data, want);
    EXPECT_TRUE(this->frame.of(20).empty());
}

TYPED_TEST(TwinFlow, ThePlayOnAnEmptyTableClearsEveryRowAndPassMark) {
    using G = TypeParam;
    this->Build(0);
    this->Playing({0x0D, 0x04}, {}, {}, this->After(1));
    // Leftovers are planted by hand in every row, although Playing was told the table is empty.
    // The temporary Bytes lives until the end of the call, so its pointer is good for that long.
    for (int v = 0; v < G::kChairs; ++v)
        this->scene->OutRow(v).SetCardDate(Bytes{0x09}.data(), 1, 1);
    this->SeatItem(2, "icon_pass")->setVisible(true);
    ASSERT_TRUE(
        this->Feed(G::kOutCard, G::outCard(this->After(1), this->After(2), 0, 20, false, {}, 0, 0, {0x06})));
    // The player's own row is skipped, because it now holds the new card.
    for (int v = 0; v < G::kChairs; ++v)
        if (v != this->View(this->After(1))) {
            EXPECT_TRUE(this->OutRow(v).empty()) << v;
        }
    EXPECT_FALSE(this->Shown(this->SeatItem(2, "icon_pass")));
}

TYPED_TEST(TwinFlow, ANewTurnPassClearsTheTableAndShowsTheClosedTurnsPoints) {
    using G = TypeParam;
    this->Build(0);
    this->Playing({0x0D, 0x04}, {0x09}, {}, this->After(G::kChairs - 1));
    // The last chair counted from the own one, so its pass hands the turn to the own chair.
    const int passer = this->After(G::kChairs - 1);
    // The flag true says that this pass closes the turn, and 35 is what the closed turn was worth.
    ASSERT_TRUE(this->Feed(G::kPass, G::pass(passer, true, 35, 0, 20)));
    EXPECT_EQ(this->TextOf(this->Find("num_turnScore")), "35");
    EXPECT_EQ(this->scene->GetTurnCount(), 0);
    for (int v = 0; v < G::kChairs; ++v)
        EXPECT_TRUE(this->OutRow(v).empty()) << v;
    // The passer's mark is shown after the clearing; set before it, it would be wiped with the
    // others.
    EXPECT_TRUE(this->Shown(this->SeatItem(this->View(passer), "icon_pass")));
    EXPECT_TRUE(this->Shown("Btns_CardShot"));
    EXPECT_FALSE(this->Enabled("btn_pass")); // a new turn cannot be passed
    EXPECT_EQ(this->scene->GetCurrentChair(), 0);
    // A pass that keeps the turn on the table lets the own chair pass too.
    this->Playing({0x0D, 0x04}, {0x09}, {}, this->After(G::kChairs - 1));
    ASSERT_TRUE(this->Feed(G::kPass, G::pass(passer, false, 0, 0, 20)));
    EXPECT_TRUE(this->Enabled("btn_pass"));
    // The nine still lies on the table, so the count stays 1 and there is something to pass on.
    EXPECT_EQ(this->scene->GetTurnCount(), 1);
}

TYPED_TEST(TwinFlow, TrusteeBombBonusAndScoresShowOnTheSeats) {
    using G = TypeParam;
    this->Build(0);
    this->Playing({0x0D, 0x04}, {}, {}, this->After(1));
    ASSERT_TRUE(this->Feed(G::kTrustee, G::trustee(true, 0)));
    EXPECT_TRUE(this->Shown("Panel_Trustee"));
    EXPECT_TRUE(this->Shown(this->SeatItem(0, "board_trustee")));
    this->frame.sent.clear();
    // The tap asks the server to end the trustee; the panel is checked only after the server's
    // message says it is off.
    ASSERT_TRUE(gxtest::tapNode(this->Find("Panel_Trustee")));
    ASSERT_EQ(this->frame.of(30).size(), 1u);
    EXPECT_EQ(this->frame.of(30)[0].data, Bytes({0}));
    ASSERT_TRUE(this->Feed(G::kTrustee, G::trustee(false, 0)));
    EXPECT_FALSE(this->Shown("Panel_Trustee"));

    const int bomber = this->After(1);
    ASSERT_TRUE(this->Feed(G::kOutBomb, G::outBomb(20, bomber)));
    // The bomber collects from each other chair, so his gain is the bonus times the rest of the
    // table. With four chairs a bonus of 20 gives him +60 and costs the three others 20 each,
    // which sums to zero.
    const int factor = G::kChairs == 4 ? 3 : 5;
    EXPECT_EQ(this->TextOf(this->SeatItem(this->View(bomber), "bomb_bonus")),
              "+" + std::to_string(20 * factor));
    EXPECT_EQ(this->TextOf(this->SeatItem(0, "bomb_bonus")), "-20");
    this->stage.advance(1.5);
    EXPECT_FALSE(this->Shown(this->SeatItem(0, "bomb_bonus")));
    // A bonus beyond 32 bits is written whole, the bomber's multiplied.
    ASSERT_TRUE(this->Feed(G::kOutBomb, G::outBomb(3000000000LL, bomber)));
    EXPECT_EQ(this->TextOf(this->SeatItem(this->View(bomber), "bomb_bonus")),
              "+" + std::to_string(3000000000LL * factor));
    EXPECT_EQ(this->TextOf(this->SeatItem(0, "bomb_bonus")), "-3000000000");
    this->stage.advance(1.5);

    // A first finisher's team score adds the points of every second seat.
    ASSERT_TRUE(this->Feed(G::kOutCard, G::outCard(0, this->After(1), 1, 20, false, {}, 0, 0, {0x0D})));
    ASSERT_TRUE(this->Feed(G::kOutCard, G::outCard(0, this->After(1), 0, 20, false, {}, 0, 0, {0x04})));
    EXPECT_EQ(this->scene->GetFirstFinisher(), 0);
    EXPECT_TRUE(this->Shown("layer_firstscore"));
    EXPECT_EQ(this->Picture(this->SeatItem(0, "hint_order")), std::string(G::kFolder) + "hint_rank1.png");
    // After the chair and its points come the numbers of fives, tens and kings: 12, 0 and 3.
    ASSERT_TRUE(this->Feed(G::kUserScore, G::userScore(0, 105, 12, 0, 3)));
    ASSERT_TRUE(this->Feed(G::kUserScore, G::userScore(2, 100, 0, 0, 0)));
    ASSERT_TRUE(this->Feed(G::kUserScore, G::userScore(1, 90, 0, 0, 0)));
    // Chairs 0 and 2 are one team, so 105 + 100 = 205 is split into the digits 2, 0 and 5. The 90
    // of chair 1 does not count.
    EXPECT_EQ(this->TextOf(this->Find("num_firstscore2")), "2");
    EXPECT_EQ(this->TextOf(this->Find("num_firstscore1")), "0");
    EXPECT_EQ(this->TextOf(this->Find("num_firstscore0")), "5");
    EXPECT_EQ(this->TextOf(this->SeatItem(0, "score_get")), "105");
    // Twelve fives stay at the fives' place, the kings take the tens' place pushed 12 right.
    gx::Node* icon10 = this->SeatItem(0, "icon_10");
    gx::Node* iconK = this->SeatItem(0, "icon_k");
    EXPECT_TRUE(this->Shown(iconK));
    EXPECT_FALSE(this->Shown(icon10));
    // There are no tens, so the kings move up to x 40 and the twelve fives push them on to 52;
    // their number goes from 60 to 72 in the same way.
    EXPECT_FLOAT_EQ(iconK->getPositionX(), 40.f + 12.f);
    EXPECT_FLOAT_EQ(this->SeatItem(0, "num_k")->getPositionX(), 60.f + 12.f);
}

TYPED_TEST(TwinFlow, LeftCardsShowEachHandAndClearTheTable) {
    using G = TypeParam;
    this->Build(0);
    this->Playing({0x0D, 0x04}, {}, {}, this->After(1));
    std::vector<Bytes> left(G::kChairs);
    // One chair alone still holds cards. The own row in the message is empty, and the own hand on
    // the table has to go as well.
    left[this->After(1)] = {0x03, 0x13, 0x0A};
    ASSERT_TRUE(this->Feed(G::kLeftCards, G::leftCards(left)));
    EXPECT_TRUE(this->HandRow().empty());
    auto& row = this->scene->LeftRow(this->View(this->After(1)));
    // Left cards are sorted like a hand: the pair of threes comes before the ten although the ten
    // ranks higher.
    EXPECT_EQ(Bytes(row.m_cbCardData, row.m_cbCardData + row.m_cbCardCount), Bytes({0x13, 0x03, 0x0A}));
    EXPECT_FALSE(this->Shown(this->SeatItem(1, "cardback")));
}

TYPED_TEST(TwinFlow, MessagesTheTableMustNotActOnChangeNothing) {
    using G = TypeParam;
    this->Build(0);
    // The starting point is fixed: chair 0 to act, a single nine on the table, three cards in
    // hand, phase 3. After each message these are compared again.
    this->Playing({0x0D, 0x1D, 0x04}, {0x09}, {}, 0);
    const int before = this->scene->GetCurrentChair();
    Bytes shortOut = G::outCard(this->After(1), 0, 0, 20, false, {}, 0, 0, {0x0C});
    // One byte short of a full record; the length has to be checked before any field is used.
    shortOut.pop_back();
    // Chairs run from 0 to kChairs - 1, so kChairs is the first number that would index past the
    // seats.
    Bytes badChair = G::outCard(G::kChairs, 0, 0, 20, false, {}, 0, 0, {0x0C});
    Bytes badCard = G::outCard(this->After(1), 0, 0, 20, false, {}, 0, 0, {0x0E});
    const struct {
        const char* name;
        uint16_t main, sub;
        Bytes data;
        bool answer;
    } cases[] = {
        {"short play", 200, G::kOutCard, shortOut, true},
        {"play of a chair past the table", 200, G::kOutCard, badChair, true},
        {"play of a byte that is no card", 200, G::kOutCard, badCard, true},
        {"short pass", 200, G::kPass, Bytes(5, 0), true},
        {"short result", 200, G::kBalance, Bytes(40, 0), true},
        {"unknown sub", 200, 199, Bytes(8, 1), true},
        {"other main command", 100, G::kOutCard,
         G::outCard(this->After(1), 0, 0, 20, false, {}, 0, 0, {0x0C}), true},
        {"room scores outside a friend room", 200, G::kRoomScore, G::roomScores({}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case is const, so the handler gets a copy in a buffer of its own.
        Bytes copy = c.data;
        // True means the message was taken care of, even if it was dropped. Only the room scores
        // outside a friend room are handed back with false.
        EXPECT_EQ(this->scene->OnSocketRead(c.main, c.sub, copy.data(), static_cast<uint16_t>(copy.size())),
                  c.answer);
        EXPECT_EQ(this->scene->GetCurrentChair(), before);
        EXPECT_EQ(this->scene->GetTurnCount(), 1);
        EXPECT_EQ(this->HandRow().size(), 3u);
        EXPECT_EQ(this->scene->GetPhase(), 3);
    }
    // A null pointer with length 0 must be turned away by its length, before the data is touched.
    EXPECT_TRUE(this->scene->OnSocketRead(200, G::kOutCard, nullptr, 0));
}

TYPED_TEST(TwinFlow, TheTurnClockCountsDownAndSwitchesPicturesAtFive) {
    using G = TypeParam;
    this->Build(0);
    ASSERT_TRUE(this->Feed(G::kModeConfig, G::modeConfig(15, 20, 15)));
    this->Playing({0x0D, 0x04}, {}, {}, 0);
    // The clock takes its 6 seconds from this message and not from the config. One tick brings it
    // to five, where the digits change their picture.
    ASSERT_TRUE(this->Feed(G::kBeginOut, G::beginOut(0, 6)));
    auto* digits =
        dynamic_cast<gx::ui::TextAtlas*>(TLSeekNodeByName(this->SeatItem(0, "img_head"), "num_timer"));
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(digits->getString(), "6");
    EXPECT_EQ(digits->getCharMapFile(), std::string(G::kFolder) + "num_timer1.png");
    this->stage.advance(1.05);
    EXPECT_EQ(digits->getString(), "5");
    EXPECT_EQ(digits->getCharMapFile(), std::string(G::kFolder) + "num_timer2.png");
    // The clock is removed after it has run out, but the scene does not play or pass by itself.
    this->stage.advance(7.0);
    EXPECT_EQ(this->SeatItem(0, "img_head")->getChildByTag(5005), nullptr);
    EXPECT_TRUE(this->frame.sent.empty()); // running out sends nothing
}

} // namespace
} // namespace twinstest

namespace twinstest {
namespace {

// Watching needs no record builders of its own, so the shared table fixture is used as it is.
template <class G> class TwinLooker : public TwinTable<G> {};
TYPED_TEST_SUITE(TwinLooker, Twins, TwinNames);

TYPED_TEST(TwinLooker, ALookerWithoutLeaveSeesBacksWhereverTheHandShows) {
    using G = TypeParam;
    this->Build(0);
    rec::Status s;
    s.phase = 1;
    s.hands.assign(G::kChairs, Bytes{0x03});
    s.hands[0] = {0x0D};
    // The last argument makes the scene a looker's, and it stays so for the messages that follow.
    ASSERT_TRUE(this->Snapshot(102, G::status(s), true));
    // Reads the card nodes that are really drawn in the own row; a card showing its back gives 0,
    // so a face that slips through appears as its value.
    auto faces = [&] {
        std::vector<int> out;
        for (gx::Node* child : this->scene->HandRow().m_pCardLayout->getChildren())
            if (auto* card = dynamic_cast<Poker*>(child)) out.push_back(card->getCardData());
        return out;
    };
    std::vector<Bytes> hands(G::kChairs, Bytes{0x03, 0x13});
    hands[0] = {0x0D, 0x1D, 0x05};
    ASSERT_TRUE(this->Feed(G::kDispatch, G::dispatch(0x31, hands, 1, 3, 2)));
    // The backs are checked right at the deal and again after it, since the final sort draws the
    // row anew and could turn the faces up.
    EXPECT_EQ(faces(), std::vector<int>({0, 0, 0}));
    this->stage.advance(3.0);
    EXPECT_EQ(faces(), std::vector<int>({0, 0, 0}));
    ASSERT_TRUE(this->Feed(G::kBeginOut, G::beginOut(0, 15)));
    EXPECT_FALSE(this->Shown("Btns_CardShot"));
    ASSERT_TRUE(this->Feed(G::kOutCard, G::outCard(0, this->After(1), 0, 20, false, {}, 0, 0, {0x05})));
    // The watched hand played one of three cards, so two backs remain; removing the card must not
    // uncover the rest.
    EXPECT_EQ(faces(), std::vector<int>({0, 0}));
    EXPECT_FALSE(this->Shown("Btns_CardShot"));
}

} // namespace
} // namespace twinstest

namespace twinstest {
namespace {

// Only hand and card counts are checked here, with plays that do not match what the scene believes
// a chair holds.
template <class G> class TwinCounts : public TwinTable<G> {};
TYPED_TEST_SUITE(TwinCounts, Twins, TwinNames);

TYPED_TEST(TwinCounts, APlayOfCardsNotHeldTakesNoOtherCard) {
    using G = TypeParam;
    this->Build(0);
    // The hand has two kings that differ only in the high half of the byte, so a removal by value
    // alone could take the wrong one.
    this->Playing({0x0D, 0x1D, 0x05}, {}, {}, 0);
    // The own play names a queen the hand does not hold, and one king it does.
    ASSERT_TRUE(this->Feed(G::kOutCard, G::outCard(0, this->After(1), 0, 20, false, {}, 0, 0, {0x0C, 0x1D})));
    // The count follows the cards really removed: 3 - 1 = 2, not 3 - 2 = 1.
    EXPECT_EQ(this->scene->GetHandCount(), 2);
    EXPECT_EQ(this->HandRow(), Bytes({0x0D, 0x05}));
    // Another chair holding two cards plays three: its count stops at 0.
    const int other = this->After(1);
    // Two held cards minus three played would be below zero, so the count has to be stopped at 0
    // rather than wrap round.
    ASSERT_TRUE(this->Feed(G::kOutCard,
                           G::outCard(other, this->After(2), 0, 20, false, {}, 0, 0, {0x06, 0x16, 0x26})));
    EXPECT_EQ(this->scene->GetCardCount(other), 0);
    // A chair at 0 shows no cards-left number at all, not the digit 0.
    EXPECT_FALSE(this->Shown(this->SeatItem(this->View(other), "num_cardleft")));
}

} // namespace
} // namespace twinstest
