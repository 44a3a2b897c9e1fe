// Trick play through the table: the first lead, plays and their checks, taps and drags in the hand, the
// closed trick, trustee, and the three-deck table's rejected throw and open hands.
#include "tests/games/tractor_table/table_fixture.h"

#include <limits>

#include "engine/sprite.h"
#include "tests/support/scripted_random.h"

namespace tractortest {
namespace {

// Packs each number low byte first, so 100 becomes 64 00 00 00 in hex. The cast to unsigned makes
// the shift well defined for negatives: -1 becomes four FF bytes.
Bytes Le32(std::initializer_list<int32_t> values) {
    Bytes b;
    for (int32_t v : values)
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    return b;
}

// Sub 109 as the server writes it.
Bytes Play(int32_t current, int32_t player, int32_t leadColour, int32_t winner, int32_t seconds,
           const Bytes& cards, bool kill = false) {
    // Six numbers make 24 bytes, and the zero byte, the card count and the kill flag bring the
    // head to 27. The cards follow without padding, so the record's length depends on the play.
    Bytes b = Le32({current, player, 0, leadColour, winner, seconds});
    b.push_back(0);
    b.push_back(static_cast<uint8_t>(cards.size()));
    b.push_back(kill ? 1 : 0);
    b.insert(b.end(), cards.begin(), cards.end());
    return b;
}

// Sub 108 of the two-deck table.
Bytes BeginTwoDecks(uint32_t seconds, uint32_t leader, const Bytes& permissions = Bytes(6, 0)) {
    // Eight bytes of numbers and six of permissions, 14 in all. A permission byte is found by its
    // colour, so index 1 stands for clubs.
    Bytes b = Le32({static_cast<int32_t>(seconds), static_cast<int32_t>(leader)});
    b.insert(b.end(), permissions.begin(), permissions.end());
    return b;
}

// Sub 112: next leader, winner, seconds, then each chair's play.
Bytes LastTurn(const srv::Shape& shape, int32_t next, int32_t winner, int32_t seconds,
               const std::vector<Bytes>& plays, const Bytes& permissions = Bytes(6, 0)) {
    Bytes b = Le32({next, winner, seconds});
    // A chair without a play gets a count of 0 and a block of zeros. The blocks have a fixed
    // stride, so the record is equally long however many plays are given.
    for (int c = 0; c < shape.dealChairs; ++c)
        b.push_back(c < static_cast<int>(plays.size()) ? static_cast<uint8_t>(plays[c].size()) : 0);
    for (int c = 0; c < shape.dealChairs; ++c) {
        Bytes p = c < static_cast<int>(plays.size()) ? plays[c] : Bytes();
        p.resize(static_cast<size_t>(shape.dealStride), 0);
        b.insert(b.end(), p.begin(), p.end());
    }
    // Shapes with noPassByte set end after the card blocks; the others carry the six permission
    // bytes here.
    if (!shape.noPassByte) b.insert(b.end(), permissions.begin(), permissions.end());
    return b;
}

// The follower's hand of the spade-pair lead: four spades with the pair of aces, no 2 and no heart five.
const Bytes kFollowHand{0x31, 0x31, 0x3C, 0x33, 0x14, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x23, 0x24,
                        0x26, 0x27, 0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x04, 0x06, 0x07, 0x08, 0x09};

// Adds the road to trick play on the four-chair table and access to single cards in the hand. The
// three-deck tests further down use the base fixture, as their records are laid out differently.
class TractorTrick : public TractorTable {
protected:
    // A four-chair two-deck hand up to trick play: chair 0 banks with diamonds as trumps.
    void ToTrickPlay(uint16_t me, const Bytes& hand, uint32_t leader,
                     const Bytes& permissions = Bytes(6, 0)) {
        Build(kRazev4, me);
        // The other chairs keep generated hands; only the own one is replaced by the hand under
        // test.
        std::vector<Bytes> hands = Hands(25);
        hands[me] = hand;
        ASSERT_TRUE(Feed(101, srv::dispatchCard(Shape(), 0, 0, 0x21, hands)));
        ASSERT_TRUE(Feed(102, srv::callScoreNotify(Shape(), 15, 0, 80, 150)));
        // Twelve bytes of numbers, zero-filled to the 22 this table expects. The last byte is the
        // count of bottom cards, so this record brings none and the hand stays at 25.
        Bytes choose = Le32({30, 0, 100});
        choose.resize(22, 0);
        ASSERT_TRUE(Feed(107, choose));
        Bytes swap = Le32({30, 0});
        swap.push_back(0);
        ASSERT_TRUE(Feed(104, swap));
        ASSERT_TRUE(Feed(108, BeginTwoDecks(15, leader, permissions)));
        // Gives the moves started by the records time to end, so that CardPoint measures cards at
        // rest.
        stage.advance(2.5);
    }
    int IndexOf(uint8_t card, int nth = 0) {
        // The counter goes down only when the card matches, so nth picks among equal cards. In a
        // hand that starts 0x31, 0x31, nth 0 gives index 0, nth 1 gives index 1 and nth 2 gives
        // -1.
        for (int i = 0; i < scene->HandRow().GetCardCount(); ++i)
            if (scene->HandRow().GetCards()[i] == card && nth-- == 0) return i;
        return -1;
    }
    gx::Vec2 CardPoint(int index) {
        tractor::TractorPoker* card = scene->HandRow().GetSprite(index);
        // The offset is added in the panel's space and the sum turned into stage space. Ask again
        // for each touch, since a position read earlier is stale once cards have moved.
        return scene->HandRow().GetPanel()->convertToWorldSpace(card->getPosition() + gx::Vec2(5.f, 100.f));
    }
    void TapCard(uint8_t card, int nth = 0) {
        const int i = IndexOf(card, nth);
        // Stops here when the card is not in the hand, before an index of -1 can reach GetSprite.
        ASSERT_GE(i, 0) << int(card);
        gxtest::tap(CardPoint(i));
    }
    Bytes Raised() {
        Bytes out;
        for (int i = 0; i < scene->HandRow().GetCardCount(); ++i)
            if (scene->HandRow().GetSprite(i)->m_bShoot) out.push_back(scene->HandRow().GetCards()[i]);
        // Sorted, so that comparisons do not depend on the order in which the row shows its cards.
        std::sort(out.begin(), out.end());
        return out;
    }
    // Looks at the first copy only and needs the card to be in the hand, as a missing one gives
    // index -1.
    bool Grey(uint8_t card) { return scene->HandRow().GetSprite(IndexOf(card))->IsDisabled(); }
};

TEST_F(TractorTrick, TheFirstLeadOpensTrickPlay) {
    ToTrickPlay(0, MakeHand(25), 0);
    EXPECT_EQ(scene->GetPhase(), 6);
    EXPECT_EQ(scene->GetCurrentPlayer(), 0);
    EXPECT_EQ(scene->GetTrickLeader(), 0);
    EXPECT_TRUE(Shown(Out()));
    // The own player leads, so the button is there, but with no card raised there is nothing to
    // play.
    EXPECT_FALSE(Enabled(Out()));
    EXPECT_TRUE(Shown("btn_bottom")) << "the banker may look at the bottom";
    EXPECT_TRUE(Shown(Seat(2, "get_score")));
    EXPECT_TRUE(scene->ClockRunning(4));
    EXPECT_FALSE(Shown("hint_waitswap"));
    // The full record is 14 bytes, so one byte less is refused. In the next line the leader is the
    // fault: the chairs run from 0 to 3.
    EXPECT_FALSE(Feed(108, Cut(BeginTwoDecks(15, 0), 13)));
    EXPECT_FALSE(Feed(108, BeginTwoDecks(15, 4)));
}

TEST_F(TractorTrick, TheOutCardClockWarnsOnItsLastThreeSeconds) {
    ToTrickPlay(0, MakeHand(25), 2);
    // Chair 2 has played and chair 3 is next with four seconds, so the clock under test belongs to
    // another seat.
    ASSERT_TRUE(Feed(109, Play(3, 2, 1, 2, 4, {0x17})));
    ClearSounds();
    EXPECT_EQ(TextOf(Seat(3, "num_timer")), "4");
    // The extra 0.05 carries the clock safely past its fourth tick.
    stage.advance(4.05);
    EXPECT_EQ(TextOf(Seat(3, "num_timer")), "0");
    EXPECT_EQ(PlayedCount("Game/RazevUrud_HW/Common/timer_last3s.mp3"), 3);
    // Reaching 0 does not stop the clock yet; it ends and hides its board within the following
    // second.
    EXPECT_TRUE(scene->ClockRunning(4));
    stage.advance(1.0);
    EXPECT_FALSE(scene->ClockRunning(4));
    EXPECT_FALSE(Shown(Seat(3, "bg_timer")));
    EXPECT_TRUE(frame.sent.empty());
}

TEST_F(TractorTrick, AFollowerOfAPairMustPlayThePair) {
    ToTrickPlay(1, kFollowHand, 0);
    EXPECT_FALSE(Shown(Out()));
    // Chair 0 leads two kings of spades, colour 3, and the own chair 1 is next. The hand holds
    // four spades with one pair among them, so there is just one legal answer.
    ASSERT_TRUE(Feed(109, Play(1, 0, 3, 0, 15, {0x3D, 0x3D})));
    EXPECT_EQ(scene->GetLeadType(), 2);
    // Hearts and clubs, and the diamond trumps, are greyed; the one spade pair stands up already.
    EXPECT_TRUE(Grey(0x26));
    EXPECT_TRUE(Grey(0x16));
    EXPECT_TRUE(Grey(0x06));
    EXPECT_FALSE(Grey(0x3C));
    EXPECT_EQ(Raised(), (Bytes{0x31, 0x31}));
    EXPECT_TRUE(Shown(Out()));
    EXPECT_TRUE(Enabled(Out()));
    // A greyed card cannot be raised.
    TapCard(0x26);
    EXPECT_EQ(Raised(), (Bytes{0x31, 0x31}));
    // An ace and the queen are no pair while the hand holds one.
    TapCard(0x3C);
    // Three cards are up now, two aces and the queen, against a lead of two.
    EXPECT_FALSE(Enabled(Out()));
    // Lowers the first ace. The count is right again with an ace and the queen, but the pair is
    // broken up.
    TapCard(0x31);
    EXPECT_EQ(Raised().size(), 2u);
    EXPECT_FALSE(Enabled(Out()));
    // Lowers the queen, and the next tap raises the same ace again, which brings back the legal
    // pair.
    TapCard(0x3C);
    TapCard(0x31);
    EXPECT_EQ(Raised(), (Bytes{0x31, 0x31}));
    ASSERT_TRUE(Enabled(Out()));
    // The first tap sends the count and the two cards and clears the current player at once. The
    // second tap therefore finds no turn to play in.
    ASSERT_TRUE(gxtest::tapNode(Out()));
    ASSERT_TRUE(gxtest::tapNode(Out()));
    EXPECT_EQ(frame.of(40), (std::vector<qmtest::SentMessage>{{200, 40, {2, 0x31, 0x31}}}))
        << "no second play before the server answers";
    EXPECT_EQ(scene->GetCurrentPlayer(), -1);
    // The server's answer takes the cards out of the hand.
    ASSERT_TRUE(Feed(109, Play(2, 1, 3, 1, 15, {0x31, 0x31})));
    // The cards leave the hand on the server's record, not on the tap: 25 less 2.
    EXPECT_EQ(scene->HandRow().GetCardCount(), 23);
    EXPECT_EQ(IndexOf(0x31), -1);
    EXPECT_EQ(scene->GetHandCount(1), 23);
    EXPECT_FALSE(Grey(0x26)) << "the own play enables every card again";
    EXPECT_FALSE(Shown(Out()));
}

TEST_F(TractorTrick, PairHelpRaisesTheWholePairOnOneTap) {
    Bytes hand = kFollowHand;
    hand[2] = 0x33; // a second 3 of spades: two spade pairs
    ToTrickPlay(1, hand, 0);
    ASSERT_TRUE(Feed(109, Play(1, 0, 3, 0, 15, {0x3D, 0x3D})));
    EXPECT_EQ(Raised(), Bytes()) << "two pairs: none is forced";
    // The tap lands on the first ace only; the table itself raises the second.
    TapCard(0x31);
    EXPECT_EQ(Raised(), (Bytes{0x31, 0x31}));
    EXPECT_TRUE(Enabled(Out()));
}

TEST_F(TractorTrick, ThrowsNeedTheAceKingFormsOrThePermission) {
    // The clubs matter here: one ace, pairs of kings and queens, then a nine and an eight. The
    // other suits only fill the hand to 25.
    const Bytes hand{0x11, 0x1D, 0x1D, 0x1C, 0x1C, 0x19, 0x18, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x3B,
                     0x26, 0x27, 0x28, 0x29, 0x2A, 0x2B, 0x04, 0x06, 0x07, 0x08, 0x09, 0x0A};
    struct Case {
        Bytes permissions;
        Bytes raise;
        bool allowed;
    };
    // Ace with the pair of kings passes unaided. Ace with the pair of queens passes only when
    // permission byte 1, for clubs, is set. Nine with eight fails, and the pair of queens alone is
    // an ordinary pair that needs no permission.
    for (const Case& c :
         {Case{Bytes(6, 0), {0x11, 0x1D, 0x1D}, true}, Case{Bytes(6, 0), {0x11, 0x1C, 0x1C}, false},
          Case{{0, 1, 0, 0, 0, 0}, {0x11, 0x1C, 0x1C}, true}, Case{Bytes(6, 0), {0x19, 0x18}, false},
          Case{Bytes(6, 0), {0x1C, 0x1C}, true}}) {
        ToTrickPlay(0, hand, 0, c.permissions);
        // Counts the copies already tapped. For 0x1D twice, the second tap goes to the second
        // king; without the count it would hit the first one again and lower it.
        std::map<uint8_t, int> seen;
        for (uint8_t card : c.raise)
            TapCard(card, seen[card]++);
        EXPECT_EQ(Enabled(Out()), c.allowed) << int(c.raise[1]) << " " << int(c.permissions[1]);
        // Each case builds a whole new table, so the old one leaves the stage first.
        scene->removeFromParent();
    }
}

TEST_F(TractorTrick, AFollowerShortOfTheColourMustPlayAllOfIt) {
    Bytes hand = kFollowHand;
    hand[0] = 0x15, hand[1] = 0x15, hand[2] = 0x1C, hand[3] = 0x33; // one spade left
    ToTrickPlay(1, hand, 0);
    ASSERT_TRUE(Feed(109, Play(1, 0, 3, 0, 15, {0x3D, 0x3D})));
    EXPECT_EQ(Raised(), (Bytes{0x33})) << "the only spade stands up";
    // One spade cannot answer a lead of two, so the second card is free and the hearts stay open.
    EXPECT_FALSE(Grey(0x26));
    EXPECT_FALSE(Enabled(Out()));
    TapCard(0x26);
    EXPECT_TRUE(Enabled(Out())) << "the spade with any other card";
    // The forced spade can be lowered by hand. The count is right with two hearts, so only the
    // rule about the colour keeps the button off.
    TapCard(0x33);
    TapCard(0x27);
    EXPECT_EQ(Raised(), (Bytes{0x26, 0x27}));
    EXPECT_FALSE(Enabled(Out())) << "two hearts leave the spade behind";
}

TEST_F(TractorTrick, PlaysShowOnTheirSeatsWithCountsAndTheLargestMark) {
    ToTrickPlay(0, MakeHand(25), 1);
    ASSERT_TRUE(Feed(109, Play(2, 1, 1, 1, 15, {0x17, 0x18, 0x19})));
    auto& row = scene->TableRow(1);
    EXPECT_EQ(row.GetCardCount(), 3);
    // Three cards get no count board, while the four played next do.
    EXPECT_FALSE(Shown("board_outnum1"));
    // The child tagged 1000 is the mark of the largest play, and it sits on the last card of the
    // row: index 2 of three here, index 3 of four below.
    EXPECT_NE(row.GetSprite(2)->getChildByTag(1000), nullptr);
    ASSERT_TRUE(Feed(109, Play(3, 2, 1, 2, 15, {0x1A, 0x1B, 0x1C, 0x1D})));
    EXPECT_TRUE(Shown("board_outnum2"));
    EXPECT_EQ(TextOf(Find("board_outnum2", "data_num")), "4");
    // The record names chair 2 as winner, so the mark leaves chair 1's row.
    EXPECT_EQ(row.GetSprite(2)->getChildByTag(1000), nullptr);
    EXPECT_NE(scene->TableRow(2).GetSprite(3)->getChildByTag(1000), nullptr);
    // No winner named: the marks stay; no one next: no clock, no button.
    EXPECT_FALSE(Feed(109, Play(-1, 3, 1, -1, 15, {0x12, 0x13, 0x14, 0x16})));
    // The false result above is no refusal: chair 3's four cards are laid down all the same, as
    // the next check shows.
    EXPECT_NE(scene->TableRow(2).GetSprite(3)->getChildByTag(1000), nullptr);
    EXPECT_EQ(scene->TableRow(3).GetCardCount(), 4);
    EXPECT_FALSE(scene->ClockRunning(4));
    EXPECT_FALSE(Shown(Out()));
    // Refused: too short, too many cards, a chair beyond the table, a byte that is no card.
    for (const Bytes& bad :
         {Cut(Play(0, 3, 1, 1, 15, {0x12}), 27), Play(0, 3, 1, 1, 15, Bytes(34, 0x12)),
          Play(0, 4, 1, 1, 15, {0x12}), Play(4, 3, 1, 1, 15, {0x12}), Play(0, 3, 1, 1, 15, {0x5A})})
        EXPECT_FALSE(Feed(109, bad));
    // A refused record must leave the table as it was, so chair 3 still shows the four cards from
    // before.
    EXPECT_EQ(scene->TableRow(3).GetCardCount(), 4);
    // Any negative is none, for the next chair, the largest and the trick's colour alike: the play shows.
    for (int32_t none : {-2, std::numeric_limits<int32_t>::min()}) {
        // With -1 tried above, these two values would catch a table that compares with -1 alone
        // and takes other negatives for chairs.
        SCOPED_TRACE(none);
        EXPECT_FALSE(Feed(109, Play(none, 3, none, none, 15, {0x12, 0x13})));
        // A new play replaces what the seat showed: two cards now, not six.
        EXPECT_EQ(scene->TableRow(3).GetCardCount(), 2);
        EXPECT_FALSE(scene->ClockRunning(4));
        EXPECT_NE(scene->TableRow(2).GetSprite(3)->getChildByTag(1000), nullptr);
    }
}

TEST_F(TractorTrick, EachKindOfPlayHasItsSound) {
    ToTrickPlay(0, MakeHand(25), 1);
    ClearSounds();
    // Sixes and sevens of clubs in pairs form a tractor. Chair 1 is odd, so the voice comes from
    // the Female folder.
    ASSERT_TRUE(Feed(109, Play(2, 1, 1, 1, 15, {0x16, 0x16, 0x17, 0x17})));
    EXPECT_TRUE(Played("Game/RazevUrud_HW/Common/tractor_effect.mp3"));
    EXPECT_TRUE(Played("Game/RazevUrud_HW/Female/tractor.mp3"));
    ClearSounds();
    // These cards form a tractor too, but with the kill flag set neither of the tractor sounds may
    // play.
    ASSERT_TRUE(Feed(109, Play(3, 2, 1, 2, 15, {0x05, 0x05, 0x06, 0x06}, true)));
    EXPECT_EQ(Effects(), (std::vector<std::string>{"Game/RazevUrud_HW/Male/pluskill.mp3",
                                                   "Game/RazevUrud_HW/Common/pluskill.mp3"}))
        << "a kill plays only the kill voice, then the kill effect";
    ClearSounds();
    // Closes the trick, so that the single card fed next is a lead and not a follower's card.
    ASSERT_TRUE(Feed(
        112, LastTurn(srv::kTwoDecks, 3, 2, 15, {{}, {0x16, 0x16, 0x17, 0x17}, {0x05, 0x05, 0x06, 0x06}})));
    // The voice is named after the card: 0x1C is colour 1, rank 12. Chair 3 is odd, hence the
    // Female folder.
    ASSERT_TRUE(Feed(109, Play(0, 3, 1, 3, 15, {0x1C})));
    EXPECT_EQ(Effects(), (std::vector<std::string>{"Game/RazevUrud_HW/Female/single_color1_12.mp3"}));
}

// A follower's five or king that comes to its own voice has one of two, each as likely, whatever the
// numbers that led there.
TEST_F(TractorTrick, AFollowersPointCardTakesEitherOfItsTwoVoicesAlike) {
    struct Case {
        uint8_t card;
        long r1, pick;
        const char* voice;
    };
    // For 0x15 both picks are tried at r1 7 and at 8: pick 1 gives the card's own voice and pick 0
    // the shared one each time, so r1 must not tip the choice.
    const std::vector<Case> cases = {
        {0x15, 7, 1, "outScore5_0"}, {0x15, 7, 0, "outScore_0"},  {0x15, 8, 1, "outScore5_0"},
        {0x15, 8, 0, "outScore_0"},  {0x15, 9, 0, "outScore_0"},  {0x1D, 7, 0, "outScore_0"},
        {0x1D, 8, 1, "outScore10_0"}, {0x1D, 9, 0, "outScore_0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.card) + " r1 " + std::to_string(c.r1) + " pick " + std::to_string(c.pick));
        ToTrickPlay(0, MakeHand(25), 1);
        // Chair 1 leads a six of clubs first, which makes chair 2's card a follower's card.
        ASSERT_TRUE(Feed(109, Play(2, 1, 1, 1, 15, {0x16})));
        ClearSounds();
        // Installed after the lead, so the scripted numbers are left for the play under test.
        qmtest::InstalledRandom random({0, c.r1, 7, c.pick});
        // Chair 1 stays the winner, so the card does not take the lead. Chair 2 is even, which
        // gives the Male folder.
        ASSERT_TRUE(Feed(109, Play(3, 2, 1, 1, 15, {c.card})));
        EXPECT_EQ(Effects(), (std::vector<std::string>{std::string("Game/RazevUrud_HW/Male/") + c.voice + ".mp3"}));
        scene->removeFromParent();
    }
}

TEST_F(TractorTrick, AClosedTrickFillsTheLastTrickBoard) {
    ToTrickPlay(0, MakeHand(25), 1);
    ASSERT_TRUE(Feed(109, Play(2, 1, 1, 1, 15, {0x17})));
    // A record one byte too short changes nothing: chair 1's card is still on the table.
    EXPECT_FALSE(Feed(112, Cut(LastTurn(srv::kTwoDecks, 0, 1, 15, {}), 153)));
    EXPECT_EQ(scene->TableRow(1).GetCardCount(), 1);
    ASSERT_TRUE(
        Feed(112, LastTurn(srv::kTwoDecks, 0, 2, 15, {{0x13}, {0x17}, {0x02}, {0x12}}, {0, 0, 1, 0, 0, 0})));
    for (int v = 0; v < 4; ++v)
        EXPECT_EQ(scene->TableRow(v).GetCardCount(), 0) << v;
    EXPECT_EQ(scene->GetCurrentPlayer(), 0);
    // A lead count of 0 and a colour of -1 mean that no trick is open; the next play will set
    // both.
    EXPECT_EQ(scene->GetLeadCount(), 0);
    EXPECT_EQ(scene->GetLeadColor(), -1);
    EXPECT_TRUE(Shown(Out()));
    EXPECT_TRUE(Shown("btn_lastturn"));
    gx::Node* board = Find("board_lastturn");
    // The board is filled when the trick closes but stays shut until its button is tapped.
    EXPECT_FALSE(Shown(board));
    ASSERT_TRUE(gxtest::tapNode(Find("btn_lastturn")));
    EXPECT_TRUE(Shown(board));
    for (int v = 0; v < 4; ++v)
        ASSERT_EQ(TLSeekNodeByName(board, ("cards" + std::to_string(v)).c_str())->getChildrenCount(), 1u)
            << v;
    // The 2 of diamonds is a trump; the winner's last card carries the mark of the largest play.
    gx::Node* winner = TLSeekNodeByName(board, "cards2")->getChildren()[0];
    // Only sprites with one of these two pictures count, one for the trump and one for the largest
    // play, so other children of the card do not disturb the sum.
    int marks = 0;
    for (gx::Node* child : winner->getChildren())
        if (auto* s = dynamic_cast<gx::Sprite*>(child))
            marks += s->getTexturePath() == "Game/RazevUrud_HW/icon_pluscard.png" ||
                     s->getTexturePath() == "Game/RazevUrud_HW/icon_outLager.png";
    EXPECT_EQ(marks, 2);
    // No trick follows: the closed trick stays on the table.
    ASSERT_TRUE(Feed(109, Play(1, 0, 1, 0, 15, {0x1A})));
    // The next leader is -1, so the rows are not cleared this time.
    ASSERT_TRUE(Feed(112, LastTurn(srv::kTwoDecks, -1, 0, 0, {{0x1A}, {0x1B}, {0x1C}, {0x1D}})));
    EXPECT_EQ(scene->TableRow(0).GetCardCount(), 1);
    // The board was filled anew, not added to: one card for the chair, although two tricks have
    // closed.
    EXPECT_EQ(TLSeekNodeByName(board, "cards1")->getChildrenCount(), 1u);
}

TEST_F(TractorTrick, TrusteeMarksTheSeatAndCoversTheOwnTable) {
    ToTrickPlay(0, MakeHand(25), 1);
    // One byte for on or off, then the chair in four bytes, low byte first: five bytes in all.
    auto trustee = [](uint8_t on, uint32_t chair) {
        Bytes b{on};
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<uint8_t>(chair >> (8 * i)));
        return b;
    };
    ASSERT_TRUE(Feed(115, trustee(1, 2)));
    EXPECT_TRUE(Shown(Seat(2, "board_trustee")));
    EXPECT_FALSE(Shown("Panel_Trustee"));
    // Chair 0 is the own chair, so this record brings up the cover over the table, which chair 2's
    // did not.
    ASSERT_TRUE(Feed(115, trustee(1, 0)));
    EXPECT_TRUE(Shown("Panel_Trustee"));
    ASSERT_TRUE(Feed(115, trustee(0, 0)));
    EXPECT_FALSE(Shown("Panel_Trustee"));
    // A chair beyond the table is answered with true here, unlike in subs 108 and 109.
    EXPECT_TRUE(Feed(115, trustee(1, 4)));
    EXPECT_FALSE(Feed(115, Cut(trustee(1, 3), 4))) << "a record cut short is refused";
    EXPECT_FALSE(Shown(Seat(3, "board_trustee")));
    // For a looker the same record for chair 0 must not bring up the cover.
    frame.lookon = true;
    ASSERT_TRUE(Feed(115, trustee(1, 0)));
    EXPECT_FALSE(Shown("Panel_Trustee"));
}

TEST_F(TractorTrick, TheBankerBuriesByTappingCards) {
    Build(kRazev4, 0);
    ASSERT_TRUE(Feed(101, srv::dispatchCard(Shape(), 0, 0, 0x21, Hands(25))));
    Bytes choose = Le32({30, 0, 100});
    // The same 22 bytes as in ToTrickPlay, this time filled in: eight bottom cards, a zero byte
    // and the count of 8.
    Bytes bottom{0x31, 0x32, 0x33, 0x34, 0x36, 0x37, 0x38, 0x39};
    choose.insert(choose.end(), bottom.begin(), bottom.end());
    choose.push_back(0);
    choose.push_back(8);
    ASSERT_TRUE(Feed(107, choose));
    Bytes swap = Le32({30, 1});
    swap.push_back(0);
    ASSERT_TRUE(Feed(104, swap));
    stage.advance(2.5);
    gx::Node* swapButton = TLSeekNodeByName(Find("Panel_SwapBottom"), "btn_swap");
    for (int i = 0; i < 8; ++i) {
        // Checked before each tap, so the button is seen to be off at every count from 0 to 7.
        EXPECT_FALSE(Enabled(swapButton));
        gxtest::tap(CardPoint(i));
    }
    EXPECT_EQ(scene->GetInsertedCount(), 8);
    EXPECT_TRUE(Enabled(swapButton));
    // A second tap on a picked card takes it back, and with 7 picked the button goes off again.
    gxtest::tap(CardPoint(3));
    EXPECT_EQ(scene->GetInsertedCount(), 7);
    EXPECT_FALSE(Enabled(swapButton));
}

TEST_F(TractorTrick, ADragSelectsTheCardsSweptOver) {
    ToTrickPlay(0, MakeHand(25), 0);
    // Both ends count: indices 2 to 6 are five cards.
    gxtest::drag(CardPoint(2), CardPoint(6));
    EXPECT_EQ(Raised().size(), 5u);
    // A point 300 to the left of the panel's origin, clear of the cards.
    gxtest::tap(scene->HandRow().GetPanel()->convertToWorldSpace(gx::Vec2(-300.f, 400.f)));
    stage.advance(0.2);
    EXPECT_EQ(Raised().size(), 0u) << "a touch that hits no card lowers them all";
}

TEST_F(TractorTrick, ADragTakenBackLeavesNothingForTheNextTap) {
    ToTrickPlay(0, MakeHand(25), 0);
    // Drops what the setup may have sent, so the later check speaks of the drag alone.
    frame.sent.clear();
    gxtest::dragCancelled(CardPoint(2), CardPoint(6));
    stage.advance(0.2);
    EXPECT_TRUE(Raised().empty());
    EXPECT_TRUE(frame.sent.empty());
    // If the cancelled drag had left its selection behind, more than one card would be up after
    // this tap.
    gxtest::tap(CardPoint(8));
    stage.advance(0.2);
    EXPECT_EQ(Raised().size(), 1u);
}

TEST_F(TractorTable, TheThreeDeckTableShowsARejectedThrowThenTheForcedPlay) {
    Build(kRiriDi, 0);
    ASSERT_TRUE(Feed(101, srv::dispatchCard(Shape(), 0, 0, 0x21, Hands(52))));
    // The three-deck record puts the leader before the seconds, the reverse of the two-deck one,
    // and has no permission bytes.
    ASSERT_TRUE(Feed(108, Le32({1, 15})));
    EXPECT_EQ(scene->GetTrickLeader(), 1);
    // Five numbers take 20 bytes. The thrown and the forced cards follow, each as a block of 52
    // with a count byte behind it: 20 + 53 + 53 = 126.
    Bytes failed = Le32({1, 2, 0, 15, 1});
    Bytes thrown{0x11, 0x1D, 0x1C};
    thrown.resize(52, 0);
    failed.insert(failed.end(), thrown.begin(), thrown.end());
    failed.push_back(3);
    Bytes forced{0x1C};
    forced.resize(52, 0);
    failed.insert(failed.end(), forced.begin(), forced.end());
    failed.push_back(1);
    ASSERT_EQ(failed.size(), 126u);
    EXPECT_FALSE(Feed(110, Cut(failed, 125))) << "a record cut short is refused";
    EXPECT_EQ(scene->TableRow(1).GetCardCount(), 0);
    ClearSounds();
    ASSERT_TRUE(Feed(110, failed));
    EXPECT_TRUE(Played("Game/RiriDi_HW/Sound/Common/throw_effect.mp3"));
    EXPECT_EQ(scene->TableRow(1).GetCardCount(), 3);
    // The row still shows the three thrown cards, but the lead already counts as the one forced
    // card, so followers are held to that.
    EXPECT_EQ(scene->GetLeadCount(), 1);
    // Brackets the change: at 2.3 seconds the throw is still up, and at 2.5 the forced card has
    // taken its place.
    stage.advance(2.3);
    EXPECT_EQ(scene->TableRow(1).GetCardCount(), 3);
    stage.advance(0.2);
    EXPECT_EQ(scene->TableRow(1).GetCardCount(), 1);
    EXPECT_EQ(scene->TableRow(1).GetCards()[0], 0x1C);

    // Three blocks of 52 bytes, one for each chair, then three counts: 159 bytes, with 40 cards
    // used in each block.
    Bytes revolution;
    for (int c = 0; c < 3; ++c) {
        Bytes h = MakeHand(40, c);
        h.resize(52, 0);
        revolution.insert(revolution.end(), h.begin(), h.end());
    }
    revolution.insert(revolution.end(), {40, 40, 40});
    EXPECT_FALSE(Feed(116, Cut(revolution, revolution.size() - 1))) << "a record cut short is refused";
    EXPECT_NE(scene->HandRow().GetCardCount(), 0);
    ASSERT_TRUE(Feed(116, revolution));
    // The own hand moves out of the hand row and is shown in the open row of its view, like the
    // other two.
    EXPECT_EQ(scene->HandRow().GetCardCount(), 0);
    for (int v = 0; v < 3; ++v)
        EXPECT_EQ(scene->RevolutionRow(v).GetCardCount(), 40);
}

TEST_F(TractorTable, AClosedTrickEndsARejectedThrowStillOnShow) {
    Build(kRiriDi, 0);
    ASSERT_TRUE(Feed(101, srv::dispatchCard(Shape(), 0, 0, 0x21, Hands(52))));
    ASSERT_TRUE(Feed(108, Le32({1, 15})));
    // Chair 1 throws three clubs; the one club stands. The others follow at once, as trustees do.
    Bytes failed = Le32({1, 2, 0, 15, 1});
    Bytes thrown{0x11, 0x1D, 0x1C};
    thrown.resize(52, 0);
    failed.insert(failed.end(), thrown.begin(), thrown.end());
    failed.push_back(3);
    Bytes forced{0x1C};
    forced.resize(52, 0);
    failed.insert(failed.end(), forced.begin(), forced.end());
    failed.push_back(1);
    ASSERT_TRUE(Feed(110, failed));
    // One second in, the thrown cards are still on show and the change to the forced card is
    // pending.
    stage.advance(1.0);
    ASSERT_TRUE(Feed(112, LastTurn(Shape(), 2, 2, 15, {{0x12}, {0x1C}, {0x13}})));
    // Now three seconds after the throw, past the moment when the forced card would have come
    // down. It must not appear on the cleared table.
    stage.advance(2.0);
    for (int v = 0; v < 3; ++v)
        EXPECT_EQ(scene->TableRow(v).GetCardCount(), 0) << "view " << v;
}

} // namespace
} // namespace tractortest

namespace tractortest {
namespace {

TEST_F(TractorTable, TheThreeDeckBankerSpreadsAColourBeforePickingFromIt) {
    auto Le32 = [](std::initializer_list<int32_t> values) {
        Bytes b;
        for (int32_t v : values)
            for (int i = 0; i < 4; ++i)
                b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        return b;
    };
    Build(kRiriDi, 0);
    ASSERT_TRUE(Feed(101, srv::dispatchCard(Shape(), 0, 0, 0x21, Hands(52))));
    ASSERT_TRUE(Feed(102, srv::callScoreNotify(Shape(), 15, 0, 80, 150)));
    stage.advance(0.2);
    ASSERT_TRUE(Feed(107, Le32({30, 0, 100})));
    // Unlike the two-deck table, this one gets its bottom cards with sub 104: three numbers, six
    // cards and their count.
    Bytes swap = Le32({30, 0, 1});
    Bytes bottom{0x31, 0x32, 0x33, 0x34, 0x36, 0x37};
    swap.insert(swap.end(), bottom.begin(), bottom.end());
    swap.push_back(6);
    ASSERT_TRUE(Feed(104, swap));
    stage.advance(2.5);
    // The banker is still burying; trick play is phase 6.
    ASSERT_EQ(scene->GetPhase(), 5);
    auto& row = scene->HandRow();
    // The 52 dealt cards and the six from the bottom.
    ASSERT_EQ(row.GetCardCount(), 58);
    // The last card is a side card: the first tap squeezes the trumps and selects nothing.
    const int last = row.GetCardCount() - 1;
    // Measures the card on each call, because spreading a colour moves the cards between the two
    // taps.
    auto point = [&](int i) {
        return row.GetPanel()->convertToWorldSpace(row.GetSprite(i)->getPosition() + gx::Vec2(5.f, 100.f));
    };
    gxtest::tap(point(last));
    EXPECT_EQ(scene->GetInsertedCount(), 0);
    EXPECT_NE(row.m_cbExpandedGroup, tractor::TractorCardContrl::kNoGroup);
    // Lets the cards reach their new places before the second tap is aimed.
    stage.advance(0.3);
    gxtest::tap(point(last));
    EXPECT_EQ(scene->GetInsertedCount(), 1) << "the second tap on the spread colour picks the card";
    EXPECT_TRUE(row.GetSprite(last)->m_bShoot);
}

} // namespace
} // namespace tractortest
