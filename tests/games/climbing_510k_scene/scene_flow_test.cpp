// The 510K table through the phases of one game: the deal, the pry turns, the banker's left bombs, the
// light-play and light-card choices, plays and passes with the out check and the hints, trustee and the
// cards left.
#include <gtest/gtest.h>

#include "tests/games/climbing_510k_scene/k510_table.h"

namespace k510test {
namespace {

// Seven of the eight 8s in a double deck. The low four bits of a card are its value and the high
// four its suit, so 0x38 and 0x28 are both 8s; 0x38 is the one held once here.
const Bytes kSevenEights = {0x08, 0x18, 0x28, 0x38, 0x08, 0x18, 0x28};

// Helpers that bring the scene to a pry turn or to the start of play, so that a test states just
// the cards and records it depends on. A fatal assertion inside a helper ends the helper, not the
// test that called it.
class K510Flow : public K510Table {
protected:
    // Dealt, then a pry turn for `chair`.
    void DealAndPryTurn(const Bytes& hand, int32_t chair, bool hasPryable = true, Bytes pried = {}) {
        // `hand` names the cards the test cares about; Hand27 makes up the full hand of 27.
        Deal(Hand27(hand));
        // An empty record stands for "nothing pried yet", so callers that do not care about
        // earlier pries can leave it out.
        if (pried.empty()) pried = NoPried();
        ASSERT_TRUE(Feed(101, srv::pryTurn(chair, 15, pried, 0, hasPryable)));
    }
    // Play begins with `current` to lead and the own hand as dealt.
    void BeginPlay(const Bytes& hand, int32_t current, Bytes bombSize = {}, Bytes pried = {},
                   uint8_t kingLevel = 0, uint8_t kingPried = 0) {
        // Goes from the deal straight to message 108 without the pry and light-card phases. The
        // bomb sizes and pry counts that those phases would have gathered therefore come in with
        // the message itself.
        Deal(Hand27(hand));
        if (bombSize.empty()) bombSize = Bytes(16, 0);
        if (pried.empty()) pried = NoPried();
        ASSERT_TRUE(Feed(108, srv::beginOutCard(current, 15, bombSize, pried, kingLevel, kingPried)));
    }
};

// Follows one deal over time: the state set by the message at once, then the cards arriving, then
// the icon that depends on the face-up card. No time may pass before the first block of checks,
// because the deck must still hold all its cards.
TEST_F(K510Flow, TheDealFillsTheHandInOrderAndMarksTheBanker) {
    Build();
    ClearSounds();
    Bytes hands[4];
    hands[0] = Hand27(kSevenEights);
    const uint8_t counts[4] = {27, 27, 27, 27};
    // Face-up card 0x21 lies at place 30 of the deck, the banker to show is chair 2 and the deal
    // starts at chair 0. Just the own hand has cards; the other chairs have nothing but their
    // counts.
    ASSERT_TRUE(Feed(100, srv::dispatchCard(0x21, 30, 2, 0, hands, counts)));
    EXPECT_EQ(scene->GetGameStatus(), k510::kStatusPlay);
    EXPECT_EQ(scene->GetPhase(), k510::kPhaseDeal);
    EXPECT_EQ(scene->GetShownBanker(), 2);
    EXPECT_TRUE(Shown("board_gambleInfo"));
    EXPECT_TRUE(Shown("btn_showpryedbombs"));
    EXPECT_EQ(TextOf("board_pryedbombs", "player1"), "player1");
    EXPECT_TRUE(Played("Game/RiviViro_510K/Female/begin_dispatch.mp3"));
    // Four hands of 27 make 108 cards, two decks of 54, and none has been dealt yet.
    EXPECT_EQ(Find("board_dispatch")->getChildren().size(), 108u);
    // The bomb size is taken from the hand in the message, before the cards have arrived on the
    // screen.
    EXPECT_EQ(scene->GetPryRecord().bombSize[8], 7);

    stage.advance(1.0);
    EXPECT_EQ(scene->Hand().Count(), 10); // one card every 0.1 s
    // Five seconds in all. The 27 cards need about 2.7 s at one per 0.1 s, so the deal is well
    // over here.
    stage.advance(4.0);
    ASSERT_EQ(scene->Hand().Count(), 27);
    // By card type: the seven 8s lead the hand.
    const Bytes row = Row();
    // Within one value the higher suit comes first, and two equal cards lie side by side.
    EXPECT_EQ(Bytes(row.begin(), row.begin() + 7), Bytes({0x38, 0x28, 0x28, 0x18, 0x18, 0x08, 0x08}));
    // Card 6 is the last of the seven 8s; the label with the number of equal cards hangs on that
    // one.
    auto* label = scene->Hand().CardAt(6)->getChildByName(CardContrlYK510K::kSameCountName);
    ASSERT_NE(label, nullptr);
    // The face-up card was dealt to chair (0 - 30) mod 4 = 2, which got the banker icon, and left the deck.
    EXPECT_TRUE(Visible(Player(2, "icon_banker")));
    EXPECT_FALSE(Visible(Player(1, "icon_banker")));
    EXPECT_EQ(Find("board_dispatch")->getChildByTag(30), nullptr);
    // Starts at 1 because view 0 is the own seat, whose cards lie open in the hand instead of
    // being counted beside a card back.
    for (int v = 1; v < 4; ++v) {
        EXPECT_TRUE(Visible(Player(v, "num_cardleft"))) << v;
        EXPECT_EQ(TextOf(Player(v, "num_cardleft")), "27");
        EXPECT_TRUE(Visible(Player(v, "cardback")));
    }
}

// The deck runs from tag 107 on the left to tag 0 on the right, each later card lying over the one on its
// left, so that the cards dealt before the face-up card stand right of it and their gap shows it.
TEST_F(K510Flow, TheDeckOpensAGapThatShowsTheFaceUpCard) {
    // The stage is never advanced in this test, so the positions are those of the untouched deck.
    Build();
    Bytes hands[4];
    hands[0] = Hand27({});
    const uint8_t counts[4] = {27, 27, 27, 27};
    ASSERT_TRUE(Feed(100, srv::dispatchCard(0x21, 30, 2, 0, hands, counts)));
    gx::Node* deck = Find("board_dispatch");
    ASSERT_EQ(deck->getChildren().size(), 108u);
    auto x = [&](int tag) { return deck->getChildByTag(tag)->getPositionX(); };
    EXPECT_FLOAT_EQ(x(107), 0.f);
    // The usual distance is measured from the first two cards, far from the gap, so the test does
    // not depend on the width chosen for the deck.
    const float step = x(106) - x(107);
    EXPECT_GT(step, 0.f);
    // Strictly falling positions from tag 0 to tag 107 also show that no two cards share a place.
    for (int tag = 0; tag < 107; ++tag)
        EXPECT_GT(x(tag), x(tag + 1)) << tag;
    EXPECT_EQ(dynamic_cast<YK510KPoker*>(deck->getChildByTag(30))->getCardData(), 0x21);
    // The gap of 15 is opened on the right of card 30, between it and card 29. Its distance to
    // card 31 on the left stays the usual step, so the gap appears on one side alone.
    EXPECT_NEAR(x(29) - x(30), step + 15.f, 0.01f);
    EXPECT_NEAR(x(30) - x(31), step, 0.01f);
    // Each lower tag lies over the higher ones.
    const auto& children = deck->getChildren();
    // Children are drawn in list order, so the first one lies at the bottom and the last one on
    // top.
    EXPECT_EQ(children.front()->getTag(), 107);
    EXPECT_EQ(children.back()->getTag(), 0);
}

// With `lookon` set before the deal, the hand is filled without any animation: 27 cards are there
// and the deck is empty although no time has passed.
TEST_F(K510Flow, ALookerWhoMayNotSeeGetsBacksAtOnce) {
    Build();
    frame.lookon = true;
    Bytes hands[4];
    hands[0] = Hand27({});
    const uint8_t counts[4] = {27, 27, 27, 27};
    ASSERT_TRUE(Feed(100, srv::dispatchCard(0x21, 30, 3, 0, hands, counts)));
    EXPECT_EQ(scene->Hand().Panel()->getChildren().size(), 27u);
    EXPECT_EQ(Find("board_dispatch")->getChildren().size(), 0u);
    // The banker icon goes to the shown banker at once.
    EXPECT_TRUE(Visible(Player(3, "icon_banker")));
    // Card data 0 means a back. The message did carry real cards for chair 0, so this proves that
    // the scene hides them from the looker.
    for (gx::Node* card : scene->Hand().Panel()->getChildren())
        EXPECT_EQ(dynamic_cast<YK510KPoker*>(card)->getCardData(), 0);
    // Touches do nothing for a looker.
    gxtest::tap(scene->Hand().Panel()->convertToWorldSpace(gx::Vec2(500, 100)));
    EXPECT_TRUE(frame.sent.empty());
}

// One bomb through two pries. The size a tap raises is 5 plus the pries already made of that
// value: none gives 5 cards, one gives 6. The client sends its choice, and the table changes when
// the server's message 102 comes back.
TEST_F(K510Flow, OwnPryTurnRaisesTheNextSizeOfABombAndSendsIt) {
    Build();
    DealAndPryTurn(kSevenEights, 0);
    EXPECT_EQ(scene->GetPhase(), k510::kPhasePry);
    EXPECT_TRUE(Shown("node_prybtns"));
    // The two buttons exclude each other: with no valid pry raised the player can just decline,
    // and with one raised he can just pry.
    EXPECT_FALSE(Enabled("btn_pry"));
    EXPECT_TRUE(Enabled("btn_nopry"));
    EXPECT_EQ(scene->GetClock(), YK510KScene::CLOCK_PRY);
    // Only the bomb stays touchable.
    for (int i = 0; i < scene->Hand().Count(); ++i)
        EXPECT_EQ(scene->Hand().CardAt(i)->IsDisabled(), (Row()[i] & 0x0F) != 8) << i;

    // A grey card must not react, or a pry could contain cards that are no bomb.
    TapCard(0x03);
    EXPECT_TRUE(Raised().empty());
    TapCard(0x28);
    // The five are the first five 8s of the row, 38 28 28 18 18, not five counted from the tapped
    // card. Raised() gives them in rising order, while the record sent keeps the order of the row.
    EXPECT_EQ(Raised(), Bytes({0x18, 0x18, 0x28, 0x28, 0x38}));
    EXPECT_TRUE(Enabled("btn_pry"));
    EXPECT_FALSE(Enabled("btn_nopry"));
    Tap("btn_pry");
    ASSERT_EQ(Sent(10).size(), 1u);
    // Fourteen bytes: the bomb's size, eight places for its cards, the number of jokers and four
    // places for them. Unused places stay 0.
    EXPECT_EQ(Sent(10)[0].data, Bytes({5, 0x38, 0x28, 0x28, 0x18, 0x18, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Sending ends the turn on this side at once, without waiting for the server's answer.
    EXPECT_EQ(scene->GetCurrentPryChair(), -1);

    // The server shows the pry; the next turn opens one more card.
    ClearSounds();
    // The server's answer is what lowers the raised cards, hides the buttons, frees the grey cards
    // and lays the five 8s on the table.
    ASSERT_TRUE(Feed(102, srv::pryCardInfo(0, 2, 1, {0x38, 0x28, 0x28, 0x18, 0x18}, {})));
    EXPECT_FALSE(Shown("node_prybtns"));
    EXPECT_TRUE(Raised().empty());
    EXPECT_FALSE(scene->Hand().CardAt(20)->IsDisabled());
    EXPECT_EQ(Find("OutCards0")->getChildren().size(), 5u);
    EXPECT_EQ(TextOf("board_gambleInfo", "num_multiple"), "2");
    EXPECT_EQ(scene->GetPryShow(0).counts[8], 5);
    EXPECT_FALSE(scene->PriedByOthers(8)); // an own pry
    EXPECT_TRUE(PlayedPrefix("Game/RiviViro_510K/Female/prytimes1_"));
    Bytes pried = NoPried();
    // One pry of the 8s so far, so the next tap must raise 5 + 1 = 6 of the seven.
    pried[8] = 1;
    ASSERT_TRUE(Feed(101, srv::pryTurn(0, 15, pried, 0, true)));
    TapCard(0x18);
    EXPECT_EQ(Raised().size(), 6u);
    Tap("btn_nopry");
    // While a valid pry is raised the no-pry button is off.
    EXPECT_TRUE(Sent(10).size() == 1u);
}

TEST_F(K510Flow, PryTurnsOfOthersAndTurnsWithNothingToPry) {
    Build();
    // The turn belongs to chair 2, so the own buttons stay hidden and the clock runs at that
    // chair.
    DealAndPryTurn(kSevenEights, 2);
    EXPECT_FALSE(Shown("node_prybtns"));
    EXPECT_EQ(scene->GetClockChair(), 2);
    TapCard(0x08);
    EXPECT_EQ(Raised().size(), 1u); // no aid outside the own turn

    // Neither bomb nor jokers in the message means that chair 2 declined.
    ASSERT_TRUE(Feed(102, srv::pryCardInfo(2, 1, 0, {}, {})));
    EXPECT_TRUE(Shown("icon_nopry2"));
    EXPECT_TRUE(Played("Game/RiviViro_510K/Common/passCard.mp3"));
    // Five 10s and three jokers in one pry. They are recorded under value 10 and under the jokers
    // separately, yet lie together on the board as 5 + 3 = 8 cards.
    ASSERT_TRUE(Feed(102, srv::pryCardInfo(1, 2, 1, {0x0A, 0x1A, 0x2A, 0x3A, 0x0A}, {0x4E, 0x4F, 0x4F})));
    EXPECT_TRUE(scene->PriedByOthers(10));
    EXPECT_TRUE(scene->JokersPriedByOthers());
    EXPECT_EQ(scene->GetPryShow(1).jokerCount, 3);
    EXPECT_EQ(Find("board_pryedbombs", "prybomb1")->getChildren().size(), 8u);

    // With nothing to pry every card is grey and only "btn_nopry" works.
    ASSERT_TRUE(Feed(101, srv::pryTurn(0, 15, NoPried(), 0, false)));
    for (int i = 0; i < scene->Hand().Count(); ++i)
        EXPECT_TRUE(scene->Hand().CardAt(i)->IsDisabled()) << i;
    // Lowers whatever the earlier tap left up, so that the next check speaks of the next tap
    // alone; the short wait lets the cards settle first.
    scene->Hand().UnShotAllCard();
    stage.advance(0.2);
    TapCard(0x08);
    EXPECT_TRUE(Raised().empty());
    EXPECT_FALSE(Enabled("btn_pry"));
    Tap("btn_nopry");
    ASSERT_EQ(Sent(10).size(), 1u);
    // Declining uses the same 14-byte record as a pry, with both counts and all card places 0.
    EXPECT_EQ(Sent(10)[0].data, Bytes(14, 0));
}

// Jokers form a bomb of their own from three cards on, whatever their colour. One tap raises all
// three, and in the record they fill the second part: byte 9 is the count 3, and the cards follow
// with the large jokers first.
TEST_F(K510Flow, ThreeJokersArePriedTogether) {
    Build();
    DealAndPryTurn({0x4E, 0x4F, 0x4F}, 0);
    TapCard(0x4F);
    EXPECT_EQ(Raised(), Bytes({0x4E, 0x4F, 0x4F}));
    Tap("btn_pry");
    ASSERT_EQ(Sent(10).size(), 1u);
    EXPECT_EQ(Sent(10)[0].data, Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0x4F, 0x4F, 0x4E, 0}));
}

// The banker's turn differs from a normal pry turn: one tap raises all that is left, and the
// answer is a table of counts by value instead of a list of cards.
TEST_F(K510Flow, TheBankerPriesTheLeftBombsAtOnce) {
    Build();
    DealAndPryTurn(Bytes({0x08, 0x18, 0x28, 0x38, 0x08, 0x18, 0x28, 0x4E, 0x4F, 0x4F, 0x05, 0x15}), 1);
    // Message 104 has the layout of a pry turn, but its chair is now the confirmed banker, and
    // `true` says that he still has bombs to pry.
    ASSERT_TRUE(Feed(104, srv::pryTurn(0, 12, NoPried(), 0, true)));
    EXPECT_EQ(scene->GetBanker(), 0);
    EXPECT_EQ(scene->GetPhase(), k510::kPhaseBankerPry);
    EXPECT_EQ(TextOf("board_gambleInfo", "nick_banker"), "player0");
    EXPECT_TRUE(Visible(Player(0, "icon_banker")));
    // Both phases share the two buttons, and the tag decides which command a tap gives. It has to
    // be changed here and changed back at the next pry turn, or the wrong record would be sent.
    EXPECT_EQ(Find("btn_pry")->getTag(), YK510KScene::CMD_BANKER_PRY);
    EXPECT_EQ(Find("btn_nopry")->getTag(), YK510KScene::CMD_BANKER_NOPRY);
    EXPECT_EQ(scene->GetClockLeft(), 12);
    TapCard(0x08);
    // All seven 8s and all three jokers, 7 + 3 = 10, without the limit of one more card per pry.
    EXPECT_EQ(Raised().size(), 10u);
    EXPECT_TRUE(Enabled("btn_pry"));
    Tap("btn_pry");
    ASSERT_EQ(Sent(20).size(), 1u);
    // Bytes 0 to 15 are counts by card value, so the seven 8s stand at index 8; byte 16 holds the
    // number of jokers.
    Bytes expected(18, 0);
    expected[8] = 7;
    expected[16] = 3;
    expected[17] = 1;
    EXPECT_EQ(Sent(20)[0].data, expected);

    // The server names five 8s although seven were sent. The record then shows 5, so it is built
    // from the server's cards and not from what this side asked for.
    ASSERT_TRUE(Feed(103, srv::bankerPryLeftBomb(0, 8, {0x08, 0x18, 0x28, 0x38, 0x08, 0x4E, 0x4F, 0x4F})));
    EXPECT_FALSE(Shown("node_prybtns"));
    EXPECT_EQ(scene->GetPryShow(0).counts[8], 5);
    EXPECT_EQ(scene->GetPryShow(0).jokerCount, 3);
    EXPECT_EQ(Find("OutCards0")->getChildren().size(), 8u);
    EXPECT_EQ(TextOf("board_gambleInfo", "num_multiple"), "8");

    // The next game's pry turn sends the pry-turn record again.
    ASSERT_TRUE(Feed(101, srv::pryTurn(0, 15, NoPried(), 0, true)));
    EXPECT_EQ(Find("btn_pry")->getTag(), YK510KScene::CMD_PRY);
}

// For a banker on another chair the clock moves to him, but the own phase does not become the
// banker's pry phase and no buttons appear.
TEST_F(K510Flow, OthersSeeTheBankerConfirmedWithoutButtons) {
    Build();
    DealAndPryTurn(kSevenEights, 0);
    ASSERT_TRUE(Feed(104, srv::pryTurn(2, 12, NoPried(), 0, true)));
    EXPECT_FALSE(Shown("node_prybtns"));
    EXPECT_EQ(scene->GetClockChair(), 2);
    EXPECT_NE(scene->GetPhase(), k510::kPhaseBankerPry);
    // A banker nobody sits on ends the handler early.
    CGlobalUnits::getInstance()->m_RoomUserMap.erase(1003);
    // The handler fails, yet the banker is 3 afterwards: the chair is stored before the user is
    // looked up.
    EXPECT_FALSE(Feed(104, srv::pryTurn(3, 12, NoPried(), 0, false)));
    EXPECT_EQ(scene->GetBanker(), 3);
}

// The banker's two choices in order: whether to play light, and if not, which card to show.
// Buttons change when the server replies and not when they are tapped, which is why both answers
// can be sent in one run here.
TEST_F(K510Flow, LightPlayAndLightCardChoices) {
    Build();
    DealAndPryTurn({}, 0);
    // Nothing to pry: the own no-pry comes back and the cards can be touched again.
    ASSERT_TRUE(Feed(102, srv::pryCardInfo(0, 1, 0, {}, {})));
    // The last argument is false, so the banker has nothing left to pry and the light-play choice
    // may follow directly.
    ASSERT_TRUE(Feed(104, srv::pryTurn(0, 12, NoPried(), 0, false)));
    // A choice for a chair that is not the banker only moves the phase.
    EXPECT_FALSE(Feed(105, srv::lightPlayChoice(2, 20)));
    EXPECT_EQ(scene->GetPhase(), k510::kPhaseLightPlay);
    EXPECT_FALSE(Shown("node_lightplaybtns"));
    ASSERT_TRUE(Feed(105, srv::lightPlayChoice(0, 20)));
    EXPECT_TRUE(Shown("node_lightplaybtns"));
    EXPECT_EQ(scene->GetClock(), YK510KScene::CLOCK_LIGHTPLAY);
    // The record is one byte: 0 for declining the light play, 1 for taking it.
    Tap("btn_cancel");
    Tap("btn_lightplay");
    ASSERT_EQ(Sent(30).size(), 2u);
    EXPECT_EQ(Sent(30)[0].data, Bytes({0}));
    EXPECT_EQ(Sent(30)[1].data, Bytes({1}));

    // A refused light play leads to the light-card phase, where the banker must name one card.
    ASSERT_TRUE(Feed(106, srv::lightPlayReply(false, 20)));
    EXPECT_EQ(scene->GetPhase(), k510::kPhaseLightCard);
    EXPECT_FALSE(Shown("node_lightplaybtns"));
    EXPECT_TRUE(Shown("btn_lightcard"));
    EXPECT_FALSE(Enabled("btn_lightcard"));
    EXPECT_EQ(scene->GetClock(), YK510KScene::CLOCK_LIGHTCARD);
    TapCard(0x03);
    // The button works with exactly one card raised: it is off at none, on at one and off again at
    // two.
    EXPECT_TRUE(Enabled("btn_lightcard"));
    TapCard(0x13);
    EXPECT_FALSE(Enabled("btn_lightcard")); // two cards raised
    // Takes the second card back, so that 0x03 alone is raised and sent.
    TapCard(0x13);
    Tap("btn_lightcard");
    ASSERT_EQ(Sent(40).size(), 1u);
    EXPECT_EQ(Sent(40)[0].data, Bytes({0x03}));
}

// A slide over several cards that the system cancels must leave no raised card and no remembered
// start. Otherwise the next tap could pick up the rest of the slide and raise more than the card
// tapped.
TEST_F(K510Flow, ASlideTakenBackLeavesNothingForTheNextTap) {
    Build();
    DealAndPryTurn({}, 0);
    ASSERT_TRUE(Feed(102, srv::pryCardInfo(0, 1, 0, {}, {})));
    ASSERT_TRUE(Feed(104, srv::pryTurn(0, 12, NoPried(), 0, false)));
    ASSERT_TRUE(Feed(105, srv::lightPlayChoice(0, 20)));
    ASSERT_TRUE(Feed(106, srv::lightPlayReply(false, 20)));
    ASSERT_EQ(scene->GetPhase(), k510::kPhaseLightCard);
    // Drops what the way to this phase may have sent, so that the later check concerns the slide
    // alone.
    frame.sent.clear();
    gxtest::dragCancelled(CardPoint(0), CardPoint(4));
    stage.advance(0.2);
    EXPECT_TRUE(Raised().empty());
    EXPECT_TRUE(frame.sent.empty());
    TapCard(0x03);
    // Exactly one card, which is also what the light-card button needs in order to work.
    EXPECT_EQ(Raised(), Bytes({0x03}));
    EXPECT_TRUE(Enabled("btn_lightcard"));
}

// The own hand holds a joker and a 10, and chair 1 has pried both jokers and 10s. Neither may
// become the light card, while a 3 that nobody pried may.
TEST_F(K510Flow, TheLightCardRefusesWhatOthersPried) {
    Build();
    DealAndPryTurn({0x4E, 0x0A}, 1);
    ASSERT_TRUE(Feed(102, srv::pryCardInfo(1, 2, 1, {0x0A, 0x1A, 0x2A, 0x3A, 0x1A}, {0x4E, 0x4F, 0x4F})));
    ASSERT_TRUE(Feed(104, srv::pryTurn(0, 12, NoPried(), 0, false)));
    ASSERT_TRUE(Feed(105, srv::lightPlayChoice(0, 20)));
    ASSERT_TRUE(Feed(106, srv::lightPlayReply(false, 20)));
    for (uint8_t card : {0x4E, 0x0A}) {
        TapCard(card);
        EXPECT_FALSE(Enabled("btn_lightcard")) << int(card);
        // The second tap lowers the card again. Left up, it would make the next card the second
        // one raised, and the button would be off for that reason instead of the one tested.
        TapCard(card);
    }
    TapCard(0x03);
    EXPECT_TRUE(Enabled("btn_lightcard"));
}

TEST_F(K510Flow, TheLightCardShowsItsFaceAndColour) {
    // `word` is null for a plain card, which shows a number and a suit picture, and set for a
    // joker, which shows a word picture and an empty number. Suits 0 and 2 are red here and suit 1
    // is black.
    const struct {
        uint8_t card;
        const char* num;
        gx::Color4B colour;
        const char* word;
        const char* sound;
    } cases[] = {
        {0x01, "A", gx::Color4B(255, 0, 0, 255), nullptr, "Game/RiviViro_510K/Female/light0_1-"},
        {0x1B, "J", gx::Color4B(0, 0, 0, 255), nullptr, "Game/RiviViro_510K/Female/light1_11-"},
        {0x2A, "10", gx::Color4B(255, 0, 0, 255), nullptr, "Game/RiviViro_510K/Female/light2_10-"},
        {0x4F, "", gx::Color4B(), "word_jokerL", "Game/RiviViro_510K/Female/light15-"},
        {0x4E, "", gx::Color4B(), "word_jokerS", "Game/RiviViro_510K/Female/light14-"},
    };
    Build();
    DealAndPryTurn({}, 0);
    ASSERT_TRUE(Feed(104, srv::pryTurn(0, 12, NoPried(), 0, false)));
    // All cards go to the same scene one after another, so each reply must also clear what the one
    // before it showed.
    for (const auto& c : cases) {
        ClearSounds();
        ASSERT_TRUE(Feed(107, srv::lightCardReply(c.card)));
        EXPECT_EQ(scene->GetLightCard(), c.card);
        auto* num = dynamic_cast<gx::ui::Text*>(Find("board_gambleInfo", "light_num"));
        EXPECT_EQ(num->getString(), c.num) << int(c.card);
        if (c.word) {
            EXPECT_TRUE(Shown("board_gambleInfo", c.word)) << int(c.card);
        } else {
            EXPECT_EQ(num->getTextColor(), c.colour) << int(c.card);
            // The suit is in the high four bits: 0x2A >> 4 = 2 gives lightcolor2.png.
            EXPECT_EQ(Picture(Find("board_gambleInfo", "light_color")),
                      "Game/RiviViro_510K/lightcolor" + std::to_string(c.card >> 4) + ".png");
        }
        // The dash at the end of the prefix matters: "light0_1" without it would also accept the
        // sound of a 10 or a J.
        EXPECT_TRUE(PlayedPrefix(c.sound)) << int(c.card);
        // Still one card after several replies, so a new light card replaces the old one instead
        // of joining it.
        EXPECT_EQ(Find("OutCards0")->getChildren().size(), 1u);
    }
}

// Message 114 names the chair that holds the second copy of the light card. If that is another
// chair, it becomes the dogleg; if it is the banker himself, he holds both copies and plays alone.
TEST_F(K510Flow, TheOtherCopyNamesTheDoglegOrADarkPlay) {
    Build();
    DealAndPryTurn({}, 0);
    ASSERT_TRUE(Feed(104, srv::pryTurn(0, 12, NoPried(), 0, false)));
    ASSERT_TRUE(Feed(107, srv::lightCardReply(0x2C)));
    ASSERT_TRUE(Feed(114, srv::anotherLightCard(2)));
    EXPECT_EQ(scene->GetDogleg(), 2);
    EXPECT_EQ(TextOf("board_gambleInfo", "nick_dogleg"), "player2");
    EXPECT_FALSE(Visible(Player(2, "icon_dogleg")));
    // The name on the board is written at once, but the icon at the seat follows after a delay
    // that ends within 1.6 s.
    stage.advance(1.6);
    EXPECT_TRUE(Visible(Player(2, "icon_dogleg")));

    // Chair 0 is the banker, so the same message now means a dark play, and the light card and its
    // suit give way to the word.
    ASSERT_TRUE(Feed(114, srv::anotherLightCard(0)));
    EXPECT_TRUE(Shown("board_gambleInfo", "word_darkplay"));
    EXPECT_FALSE(Shown("board_gambleInfo", "board_lightcard"));
    EXPECT_FALSE(Shown("board_gambleInfo", "light_color"));
}

// A lead from the raised cards to the emptied places. The client just sends the play; the cards
// leave the hand when the server's message 109 repeats them.
TEST_F(K510Flow, LeadingAPlaySendsItSortedAndTheServerTakesItOut) {
    Build();
    BeginPlay({0x0D, 0x1D, 0x05}, 0);
    EXPECT_EQ(scene->GetPhase(), k510::kPhasePlay);
    EXPECT_TRUE(Shown("Btns_CardShot"));
    EXPECT_TRUE(Shown("Btns_CardSort"));
    EXPECT_TRUE(Shown("nodeTurnScore"));
    // Nothing is raised, so nothing can be played, and whoever leads a trick may not pass.
    EXPECT_FALSE(Enabled("btn_out"));
    EXPECT_FALSE(Enabled("btn_pass"));
    EXPECT_GT(scene->GetHints().resultCount, 0);
    EXPECT_EQ(TextOf(Player(2, "score_get")), "0");

    // "btn_pass" on a free lead does nothing.
    scene->DoCommand(YK510KScene::CMD_PASS);
    // Gives the command directly because the button is off: the command has to refuse a pass on a
    // free lead by itself.
    EXPECT_TRUE(Sent(60).empty());
    TapCard(0x0D);
    TapCard(0x1D);
    EXPECT_TRUE(Enabled("btn_out"));
    Tap("btn_out");
    ASSERT_EQ(Sent(50).size(), 1u);
    // The count 2, then the cards from the higher suit down, although 0x0D was tapped first.
    EXPECT_EQ(Sent(50)[0].data, Bytes({2, 0x1D, 0x0D}));
    EXPECT_EQ(scene->GetCurrentOutChair(), -1);

    // Chair 0 played two Ks worth 10 each, so the turn score is 20, and chair 3 is next.
    ASSERT_TRUE(Feed(109, srv::outCard(3, 15, 0, 20, 0, false, {0x1D, 0x0D})));
    // 27 - 2 = 25, in the own hand as well as in the table's count for chair 0.
    EXPECT_EQ(scene->GetHandCount(), 25);
    EXPECT_EQ(scene->GetCardCount(0), 25);
    const Bytes row = Row();
    EXPECT_EQ(std::count(row.begin(), row.end(), 0x0D), 0);
    EXPECT_FALSE(Shown("Btns_CardShot"));
    EXPECT_EQ(TextOf("num_turnScore"), "20");
    EXPECT_EQ(scene->GetCurrentOutChair(), 3);
    // The number of cards the next player has to beat, here a pair.
    EXPECT_EQ(scene->GetTurnCount(), 2);
    EXPECT_EQ(Find("OutCards0")->getChildren().size(), 2u);
    EXPECT_EQ(scene->GetClockChair(), 3);

    // Another chair's play lowers its counter.
    ASSERT_TRUE(Feed(109, srv::outCard(2, 15, 0, 20, 3, false, {0x01, 0x11})));
    EXPECT_EQ(TextOf(Player(3, "num_cardleft")), "25");
    EXPECT_EQ(Find("OutCards3")->getChildren().size(), 2u);
}

// Chair 1 leads a pair of Qs, and the own hand is tried against it by tap, by bomb and by hint.
TEST_F(K510Flow, FollowingUsesTheAidsTheOutCheckAndTheHints) {
    Build();
    BeginPlay({0x0A, 0x1A, 0x2A, 0x01, 0x11}, 1);
    ASSERT_TRUE(Feed(109, srv::outCard(0, 15, 0, 0, 1, false, {0x0C, 0x2C})));
    EXPECT_TRUE(Shown("Btns_CardShot"));
    EXPECT_TRUE(Enabled("btn_pass"));
    EXPECT_FALSE(Enabled("btn_out"));
    EXPECT_GT(scene->GetHints().resultCount, 0);

    // A tap on a higher value raises a pair of it; a lower one is refused by the out check.
    TapCard(0x01);
    EXPECT_EQ(Raised(), Bytes({0x01, 0x11}));
    EXPECT_TRUE(Enabled("btn_out"));
    // A tap on a raised card lowers just that card. If the first tap lowered the pair, the second
    // would raise it again and the check below would fail.
    TapCard(0x01);
    TapCard(0x11);
    EXPECT_TRUE(Raised().empty());
    // A 4 is below the Q, so the tap aid adds no partner: the card comes up alone and the out
    // check refuses it.
    TapCard(0x04);
    EXPECT_EQ(Raised(), Bytes({0x04}));
    EXPECT_FALSE(Enabled("btn_out"));
    TapCard(0x04);
    // Four of a value make a bomb: a tap raises them all.
    TapCard(0x03);
    EXPECT_EQ(Raised(), Bytes({0x03, 0x13, 0x23, 0x33}));
    // A 3 is lower than a Q, but four of them are a bomb and beat the pair.
    EXPECT_TRUE(Enabled("btn_out"));
    scene->Hand().UnShotAllCard();
    stage.advance(0.2);

    // The hint goes round its results.
    Tap("btn_hint");
    // Kept to recognise the first result when the hints come round to it again.
    const Bytes first = Raised();
    EXPECT_FALSE(first.empty());
    EXPECT_TRUE(Enabled("btn_out"));
    // With three results, the tap above shows the first, these two taps show the second and third,
    // and the tap after the loop must show the first again.
    for (int i = 1; i < scene->GetHints().resultCount; ++i)
        Tap("btn_hint");
    Tap("btn_hint");
    EXPECT_EQ(Raised(), first);
    Tap("btn_pass");
    ASSERT_EQ(Sent(60).size(), 1u);
    // A pass is an empty record; the command number says it all.
    EXPECT_TRUE(Sent(60)[0].data.empty());
    EXPECT_EQ(scene->GetCurrentOutChair(), -1);
}

// Four jokers lie on the table and the hand has no answer, so there are no hints. A tap on a card
// then counts as a pass: it sends the record, raises nothing and ends the turn on this side.
TEST_F(K510Flow, NothingThatBeatsTheTablePassesOnTheFirstTap) {
    Build();
    BeginPlay({}, 1);
    ASSERT_TRUE(Feed(109, srv::outCard(0, 15, 0, 0, 1, false, {0x4F, 0x4F, 0x4E, 0x4E})));
    EXPECT_EQ(scene->GetHints().resultCount, 0);
    TapCard(0x03);
    ASSERT_EQ(Sent(60).size(), 1u);
    EXPECT_TRUE(Raised().empty());
    EXPECT_EQ(scene->GetCurrentOutChair(), -1);
}

// Off the cards, only a finished touch passes for the player: one still down, or one the system cancels,
// sends nothing and leaves the turn his.
struct OffCardTouch {
    const char* name;
    bool lift; // the touch ends (else the system cancels it)
    // The touch is moved onto a card before it ends; otherwise it stays where it went down.
    bool onCard;
};
// The test library finds this function through the type's namespace and prints the case by name
// instead of as raw bytes.
void PrintTo(const OffCardTouch& c, std::ostream* os) { *os << c.name; }

// Joins the scene helpers to the parameter, so that the gestures below run through one test body.
class K510OffCardTouch : public K510Flow, public ::testing::WithParamInterface<OffCardTouch> {};

TEST_P(K510OffCardTouch, OnlyAFinishedTouchPasses) {
    const OffCardTouch& c = GetParam();
    Build();
    BeginPlay({}, 1);
    ASSERT_TRUE(Feed(109, srv::outCard(0, 15, 0, 0, 1, false, {0x4F, 0x4F, 0x4E, 0x4E})));
    ASSERT_EQ(scene->GetHints().resultCount, 0);
    frame.sent.clear();
    // A point left of the panel's own origin and high above it, away from the cards.
    const gx::Vec2 off = Held().Panel()->convertToWorldSpace(gx::Vec2(-200, 400));
    // The finger is down and has rested a while, yet nothing is sent and the turn is still chair
    // 0's: the pass must wait for the end of the touch.
    gxtest::touchDown(off);
    stage.advance(0.2);
    EXPECT_TRUE(frame.sent.empty());
    EXPECT_EQ(scene->GetCurrentOutChair(), 0);
    const gx::Vec2 end = c.onCard ? CardPoint(IndexOf(0x03)) : off;
    gxtest::touchMove(end);
    if (c.lift)
        gxtest::touchUp(end);
    else
        gxtest::touchCancel(end);
    stage.advance(0.2);
    // One pass for a lifted touch and none for a cancelled one. Where the finger ended makes no
    // difference, and a card under it is not raised either.
    EXPECT_EQ(Sent(60).size(), c.lift ? 1u : 0u);
    EXPECT_EQ(scene->GetCurrentOutChair(), c.lift ? -1 : 0);
    EXPECT_TRUE(Raised().empty());
}

// The four cases are all the pairings of lifted or cancelled with on or off a card.
INSTANTIATE_TEST_SUITE_P(Gestures, K510OffCardTouch,
                         ::testing::Values(OffCardTouch{"HeldThenCancelled", false, false},
                                           OffCardTouch{"MovedOntoACardThenCancelled", false, true},
                                           OffCardTouch{"LiftedOffTheCards", true, false},
                                           OffCardTouch{"LiftedOnACard", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Chair 0 leads in both halves, so there is nothing on the table to beat and a refusal can come
// from the pry limit alone.
TEST_F(K510Flow, TheOutCheckKeepsThePryLimitOfABomb) {
    Build();
    Bytes bombSize(16, 0);
    bombSize[8] = 7;
    Bytes pried = NoPried();
    // One pry allows a bomb of 4 + 1 = 5 cards. The hand holds seven 8s, but six of them must be
    // refused.
    pried[8] = 1;
    BeginPlay(kSevenEights, 0, bombSize, pried);
    // Raises the cards directly, past the tap aids, which might otherwise choose another number of
    // cards.
    scene->Hand().SetShootCard(Bytes({0x38, 0x28, 0x28, 0x18, 0x18, 0x08}).data(), 6, false);
    EXPECT_EQ(Raised().size(), 6u);
    EXPECT_FALSE(scene->CheckOutCard());
    scene->Hand().SetShootCard(Bytes({0x38, 0x28, 0x28, 0x18, 0x18}).data(), 5, false);
    EXPECT_TRUE(scene->CheckOutCard());
    // Three kings need a king pry, four kings two.
    Build();
    // The hand has three kings and none has been pried, so even the smallest king bomb is refused.
    BeginPlay({0x4E, 0x4F, 0x4F}, 0, {}, {}, 3, 0);
    scene->Hand().SetShootCard(Bytes({0x4F, 0x4F, 0x4E}).data(), 3, false);
    EXPECT_EQ(Raised(), Bytes({0x4E, 0x4F, 0x4F}));
    EXPECT_EQ(scene->GetPryRecord().kingPriedCount, 0);
    EXPECT_FALSE(scene->CheckOutCard());
}

// The same message 110 serves two cases. With `false` the trick goes on and the pass is marked at
// the seat; with `true` a new trick begins, and the pass marks and the cards on the table are
// cleared.
TEST_F(K510Flow, PassesClearTheTrickAndANewTrickTakesThePassButton) {
    Build();
    BeginPlay({}, 1);
    ASSERT_TRUE(Feed(109, srv::outCard(2, 15, 0, 5, 1, false, {0x05})));
    ClearSounds();
    ASSERT_TRUE(Feed(110, srv::passCard(false, 5, 3, 2, 15)));
    EXPECT_TRUE(Visible(Player(2, "icon_pass")));
    EXPECT_TRUE(PlayedPrefix("Game/RiviViro_510K/"));
    EXPECT_EQ(scene->GetCurrentOutChair(), 3);
    // Chair 3's pass ends the trick, and chair 0 leads the next one. The turn count falls to 0
    // since nothing has to be beaten, which also turns the pass button off.
    ASSERT_TRUE(Feed(110, srv::passCard(true, 35, 0, 3, 15)));
    EXPECT_EQ(TextOf("num_turnScore"), "35");
    EXPECT_EQ(scene->GetTurnCount(), 0);
    EXPECT_TRUE(Shown("Btns_CardShot"));
    EXPECT_FALSE(Enabled("btn_pass"));
    EXPECT_FALSE(Visible(Player(0, "icon_pass")));
    EXPECT_EQ(Find("OutCards1")->getChildren().size(), 0u);
    EXPECT_EQ(scene->GetClockChair(), 0);
}

// A play without cards is still a turn: its score is written and the turn moves on, and nobody's hand
// or card count changes.
TEST_F(K510Flow, APlayWithoutCardsWritesItsScoreAndMovesTheTurn) {
    Build();
    BeginPlay({}, 1);
    // The four turns go once round the table, so the own chair is both the one that plays nothing
    // and the one that comes next.
    const struct {
        int32_t outChair, nextChair, score;
        bool ownTurnNext;
    } turns[] = {{1, 2, 25, false}, {2, 3, 30, false}, {3, 0, 40, true}, {0, 1, 45, false}};
    for (const auto& t : turns) {
        SCOPED_TRACE(t.outChair);
        ASSERT_TRUE(Feed(109, srv::outCard(t.nextChair, 15, 0, t.score, t.outChair, false, {})));
        EXPECT_EQ(TextOf("num_turnScore"), std::to_string(t.score));
        EXPECT_EQ(scene->GetCurrentOutChair(), t.nextChair);
        EXPECT_EQ(scene->GetClockChair(), t.nextChair);
        // No cards were laid, so the next player still has nothing to beat.
        EXPECT_EQ(scene->GetTurnCount(), 0);
        EXPECT_EQ(scene->GetHandCount(), 27);
        // The own buttons appear when chair 0 is next and are gone again after its turn.
        EXPECT_EQ(Shown("Btns_CardShot"), t.ownTurnNext);
    }
}

// The third value of the play is the rank of a player who has run out of cards: 1 gives the
// picture hint_rank1, 2 gives hint_rank2.
TEST_F(K510Flow, TheLastPlayRanksThePlayerAndEndsEveryClock) {
    Build();
    BeginPlay({}, 2);
    ASSERT_TRUE(Feed(109, srv::outCard(1, 15, 1, 0, 2, false, {0x09})));
    EXPECT_EQ(scene->GetFirstOutChair(), 2);
    EXPECT_EQ(Picture(Player(2, "hint_order")), "Game/RiviViro_510K/hint_rank1.png");
    EXPECT_TRUE(Visible(Player(2, "hint_order")));
    // Next chair -1 and `true` close the round: nobody is to move, so no clock may run.
    ASSERT_TRUE(Feed(109, srv::outCard(-1, 15, 2, 0, 1, true, {0x0A})));
    EXPECT_EQ(Picture(Player(1, "hint_order")), "Game/RiviViro_510K/hint_rank2.png");
    EXPECT_EQ(scene->GetClock(), YK510KScene::CLOCK_NONE);
    // Lets time pass to show that no pending timer starts a clock again.
    stage.advance(2.0);
    EXPECT_EQ(scene->GetClock(), YK510KScene::CLOCK_NONE);
}

// Chair 1 has the man's voice and chair 2 the woman's, so the folder in the path also shows that
// the sound follows the player and not the own seat.
TEST_F(K510Flow, ScoresBombsAndEffectsOfPlays) {
    Build();
    BeginPlay({}, 1);
    ClearSounds();
    ASSERT_TRUE(Feed(109, srv::outCard(2, 15, 0, 0, 1, false, {0x07, 0x17, 0x27, 0x37})));
    EXPECT_EQ(scene->GetBombsThisTrick(), 1);
    EXPECT_TRUE(PlayedPrefix("Game/RiviViro_510K/Male/bomb_"));
    EXPECT_NE(Find("Panel_CardBoards")->getChildByName("ani_bomb"), nullptr);
    // A 5, a 10 and a K of different suits: 0x1D is of another suit than the two cards before it.
    // It is the lesser 510K, but it still counts as a bomb.
    ASSERT_TRUE(Feed(109, srv::outCard(3, 15, 0, 0, 2, false, {0x05, 0x0A, 0x1D})));
    EXPECT_TRUE(PlayedPrefix("Game/RiviViro_510K/Female/bombVice510K_"));
    EXPECT_EQ(scene->GetBombsThisTrick(), 2);
    // Chair 2 has collected 25 points, with one 5, twelve 10s and no K. A counter of 0 is hidden
    // instead of showing "0".
    ASSERT_TRUE(Feed(111, srv::userScore(2, 25, 1, 12, 0)));
    EXPECT_EQ(scene->GetCollectedScore(2), 25);
    EXPECT_EQ(TextOf(Player(2, "score_get")), "25");
    EXPECT_TRUE(Visible(Player(2, "node_510k")));
    EXPECT_TRUE(Visible(Player(2, "num_5")));
    EXPECT_FALSE(Visible(Player(2, "num_k")));
    EXPECT_EQ(TextOf(Player(2, "num_10")), "12");
}

TEST_F(K510Flow, TrusteeAndTheCardsLeftAtTheEnd) {
    Build();
    BeginPlay({}, 1);
    ASSERT_TRUE(Feed(112, srv::setTrustee(true, 0)));
    EXPECT_TRUE(Shown("Panel_Trustee"));
    EXPECT_TRUE(Visible(Player(0, "board_trustee")));
    // The panel itself is the button for taking back control. It sends one byte 0 and stays until
    // the server answers with message 112.
    Tap("Panel_Trustee");
    ASSERT_EQ(Sent(70).size(), 1u);
    EXPECT_EQ(Sent(70)[0].data, Bytes({0}));
    ASSERT_TRUE(Feed(112, srv::setTrustee(false, 0)));
    EXPECT_FALSE(Shown("Panel_Trustee"));

    ClearSounds();
    // Left cards by chair: three at chair 1, one at chair 3. The own entry is empty, so the own
    // hand is cleared too.
    Bytes hands[4] = {{}, {0x05, 0x15, 0x4E}, {}, {0x3C}};
    // Chair 0 gets the free play, which is voiced from another game folder than the rest of this
    // table's sounds.
    const bool freePlay[4] = {true, false, false, false};
    ASSERT_TRUE(Feed(115, srv::leftCards(hands, freePlay)));
    EXPECT_EQ(scene->Hand().Count(), 0);
    EXPECT_EQ(Find("LeftCards1")->getChildren().size(), 3u);
    EXPECT_EQ(Find("LeftCards3")->getChildren().size(), 1u);
    EXPECT_FALSE(Visible(Player(1, "cardback")));
    EXPECT_TRUE(PlayedPrefix("Game/LiangBang/Female/freePlay"));
}

// One of the two sort buttons is shown at a time, the one that leads to the other order.
TEST_F(K510Flow, SortButtonsSwitchTheOrderOfTheHand) {
    Build();
    BeginPlay({0x05, 0x0A, 0x0D, 0x01, 0x11}, 1);
    EXPECT_EQ(scene->GetSortMode(), YK510KScene::kSortByType);
    Tap("btn_sortvalue");
    EXPECT_EQ(scene->GetSortMode(), YK510KScene::kSortByValue);
    EXPECT_TRUE(Shown("btn_sorttype"));
    EXPECT_FALSE(Shown("btn_sortvalue"));
    // Of the two aces the one with the higher suit, 0x11, stands first.
    EXPECT_EQ(Row()[0], 0x11); // the aces lead by value
    Tap("btn_sorttype");
    EXPECT_EQ(scene->GetSortMode(), YK510KScene::kSortByType);
    EXPECT_NE(Row()[0], 0x11);
}

// A message of the wrong length or with a chair that does not exist must be refused as a whole,
// before any field of it reaches the table.
TEST_F(K510Flow, ShortOrUnsoundMessagesChangeNothing) {
    Build();
    BeginPlay({}, 1);
    // A sound record is the base, so that the two changed copies fail by their length alone, one
    // byte short and one byte long.
    const Bytes play = srv::outCard(2, 15, 0, 0, 1, false, {0x05, 0x15});
    EXPECT_FALSE(Feed(109, Bytes(play.begin(), play.end() - 1)));
    Bytes longer = play;
    longer.push_back(0);
    EXPECT_FALSE(Feed(109, longer));
    EXPECT_EQ(scene->GetTurnCount(), 0);
    EXPECT_EQ(scene->GetCurrentOutChair(), 1);
    EXPECT_FALSE(Feed(110, Bytes(16, 0)));
    // Chairs run from 0 to 3, so chair 7 would reach past the table's scores.
    EXPECT_FALSE(Feed(111, srv::userScore(7, 50, 0, 0, 0)));
    EXPECT_FALSE(Feed(108, Bytes(41, 0)));
    EXPECT_EQ(scene->GetCollectedScore(0), 0);
}

} // namespace
} // namespace k510test

namespace k510test {
namespace {

// Plays the own hand down to nothing and then deals again, to show that what is hidden with the
// last card comes back.
TEST_F(K510Table, TheLastCardsHideTheHandUntilTheNextDeal) {
    Build();
    // Restoring a running game gives a hand of three cards at once; a normal deal would always
    // start with 27.
    srv::StatusPlay s;
    s.phase = 7;
    s.hand = {0x0D, 0x1D, 0x05};
    s.counts[0] = 3;
    s.outChair = 0;
    s.bombSize = Bytes(16, 0);
    s.priedCount = Bytes(16, 0);
    ASSERT_TRUE(Restore(102, srv::statusPlay(s)));
    ASSERT_TRUE(Feed(109, srv::outCard(1, 15, 0, 20, 0, false, {0x1D, 0x0D})));
    ASSERT_EQ(scene->Hand().Count(), 1);
    EXPECT_EQ(scene->Hand().Cards()[0], 0x05);
    EXPECT_TRUE(Shown("HandCards"));
    // The last card goes, and with it the hand and the sort buttons, which would have nothing left
    // to sort.
    ASSERT_TRUE(Feed(109, srv::outCard(1, 15, 1, 5, 0, false, {0x05})));
    EXPECT_EQ(scene->GetHandCount(), 0);
    EXPECT_FALSE(Shown("HandCards"));
    EXPECT_FALSE(Shown("Btns_CardSort"));
    EXPECT_FALSE(Visible(Player(0, "board_trustee")));

    ASSERT_TRUE(Feed(116, srv::balance({})));
    // The balance panel opens after a delay, so its button can be tapped after this wait and not
    // before.
    stage.advance(1.6);
    Tap("Panel_Balance", "btn_continue");
    Deal(Hand27({}));
    EXPECT_TRUE(Shown("HandCards"));
    EXPECT_EQ(scene->Hand().Count(), 27);
}

} // namespace
} // namespace k510test

namespace k510test {
namespace {

// The counterpart of the refused light play: `true` in message 106 leaves the phase where it is,
// shows the word and asks for no light card.
TEST_F(K510Table, ALightPlayIsAnnouncedToTheTable) {
    Build();
    Deal(Hand27({}));
    ASSERT_TRUE(Feed(104, srv::pryTurn(1, 12, NoPried(), 0, false)));
    // Chair 1 is the banker, so the message is accepted, though the choice is not the own
    // player's.
    ASSERT_TRUE(Feed(105, srv::lightPlayChoice(1, 20)));
    EXPECT_FALSE(Shown("node_lightplaybtns")); // another chair is the banker
    ClearSounds();
    ASSERT_TRUE(Feed(106, srv::lightPlayReply(true, 0)));
    EXPECT_EQ(scene->GetPhase(), k510::kPhaseLightPlay);
    EXPECT_TRUE(Shown("board_gambleInfo", "word_lightplay"));
    EXPECT_FALSE(Shown("btn_lightcard"));
    EXPECT_TRUE(PlayedPrefix("Game/RiviViro_510K/Male/lightPlay_"));
    EXPECT_TRUE(Played("Game/RiviViro_510K/Common/getscore.mp3"));
    EXPECT_NE(Find("Panel_Players")->getChildByName("ani_lightplay"), nullptr);
    // The animation removes itself from the players' panel when it has run.
    stage.advance(1.7);
    EXPECT_EQ(Find("Panel_Players")->getChildByName("ani_lightplay"), nullptr);
}

// The 5-10-K counters take the slots of the nodes' first places from the left (views 0 and 1) or from
// the right (views 2 and 3), two-digit counts pushing the pairs after them 12 further.
TEST_F(K510Table, CollectedCountersPackIntoTheirSlots) {
    Build();
    struct Slot {
        float icon, num;
    };
    // `icon + 5` skips the letters "icon_", so "icon_10" leads to its partner "num_10".
    auto slots = [&](int view) {
        std::vector<Slot> out;
        for (const char* icon : {"icon_5", "icon_10", "icon_k"}) {
            const std::string num = std::string("num_") + (icon + 5);
            out.push_back({Player(view, icon)->getPositionX(), Player(view, num.c_str())->getPositionX()});
        }
        return out;
    };
    // Read before the first score arrives, while the nodes still stand in their original places;
    // all later positions are measured against these.
    const std::vector<Slot> left = slots(0), right = slots(2);

    // No 5s, so the 10s move up to slot 0 and the Ks to slot 1. The count 12 has two digits and
    // pushes the Ks 12 to the right.
    ASSERT_TRUE(Feed(111, srv::userScore(0, 45, 0, 12, 3)));
    EXPECT_FALSE(Visible(Player(0, "icon_5")));
    EXPECT_EQ(Player(0, "icon_10")->getPositionX(), left[0].icon);
    EXPECT_EQ(Player(0, "num_10")->getPositionX(), left[0].num);
    EXPECT_EQ(Player(0, "icon_k")->getPositionX(), left[1].icon + 12.f);
    EXPECT_EQ(Player(0, "num_k")->getPositionX(), left[1].num + 12.f);

    // Filled from the right: the Ks keep the number place of slot 2, but their two digits push
    // their own icon and the 5s in slot 1 by 12 to the left.
    ASSERT_TRUE(Feed(111, srv::userScore(2, 125, 1, 0, 12)));
    EXPECT_EQ(Player(2, "num_k")->getPositionX(), right[2].num);
    EXPECT_EQ(Player(2, "icon_k")->getPositionX(), right[2].icon - 12.f);
    EXPECT_EQ(Player(2, "num_5")->getPositionX(), right[1].num - 12.f);
    EXPECT_EQ(Player(2, "icon_5")->getPositionX(), right[1].icon - 12.f);
    EXPECT_FALSE(Visible(Player(2, "icon_10")));
}

} // namespace
} // namespace k510test

namespace k510test {
namespace {

// What one tap raises in the own pry turn, by the hand and what has been pried so far.
TEST_F(K510Table, PryTurnTapsRaiseWhatMayBePriedNext) {
    const Bytes fourJokers = {0x4E, 0x4E, 0x4F, 0x4F};
    const Bytes sixEights = {0x08, 0x18, 0x28, 0x38, 0x08, 0x18};
    // `pried8` and `kingPried` are the pries made so far. The 8s open at 5 cards and the jokers at
    // 3, one more for each pry; when that is more than the hand holds, the tap raises nothing. Six
    // 8s give 5, 6, then none (7 > 6); four jokers give 3, 4, then none (5 > 4).
    const struct {
        const char* what;
        Bytes hand;
        uint8_t tap;
        uint8_t pried8;
        uint8_t kingPried;
        size_t raised;
        bool pryable;
    } cases[] = {
        {"six 8s, none pried", sixEights, 0x08, 0, 0, 5, true},
        {"six 8s, one pried: all six", sixEights, 0x18, 1, 0, 6, true},
        {"six 8s, two pried: nothing more to open", sixEights, 0x18, 2, 0, 0, false},
        {"four jokers before a king pry", fourJokers, 0x4F, 0, 0, 3, true},
        {"four jokers after one king pry", fourJokers, 0x4E, 0, 1, 4, true},
        {"four jokers after two king pries", fourJokers, 0x4E, 0, 2, 0, false},
    };
    for (const auto& c : cases) {
        // A new scene for each case, so that no raised card or pry record is carried into the next
        // one.
        Build();
        Deal(Hand27(c.hand));
        Bytes pried = NoPried();
        pried[8] = c.pried8;
        // The message says `true` even in the cases with nothing left to open, so the scene has to
        // find that out from the hand and the counts.
        ASSERT_TRUE(Feed(101, srv::pryTurn(0, 15, pried, c.kingPried, true)));
        TapCard(c.tap);
        EXPECT_EQ(Raised().size(), c.raised) << c.what;
        EXPECT_EQ(Enabled("btn_pry"), c.pryable) << c.what;
        // The buttons are opposites: a tap that raises nothing leaves declining as the way out.
        EXPECT_EQ(Enabled("btn_nopry"), !c.pryable) << c.what;
    }
}

// A looker has no ready step of his own here, so the ready event of the watched chair 0 closes the
// balance and resets the table for him.
TEST_F(K510Table, ALookersOpenBalanceClosesWhenTheWatchedPlayerGetsReady) {
    Build();
    frame.lookon = true;
    Deal(Hand27({}));
    ASSERT_TRUE(Feed(116, srv::balance({})));
    // Waits out the delay before the balance opens; the event is to meet a panel that is already
    // shown.
    stage.advance(1.6);
    ASSERT_TRUE(Shown("Panel_Balance"));
    scene->EventUserReady(0, true);
    EXPECT_FALSE(Shown("Panel_Balance"));
    EXPECT_FALSE(Shown("board_gambleInfo"));
    EXPECT_EQ(scene->GetPhase(), k510::kPhaseNone);
    EXPECT_TRUE(Visible(Player(0, "icon_ready")));
    // The balance shown to the looker keeps the next deal's banker icon off until a user leaves.
    Deal(Hand27({}), 2);
    EXPECT_FALSE(Visible(Player(2, "icon_banker")));
    // Chair 3 is not the watched player, yet his leaving is enough to bring the icon back at the
    // next deal.
    scene->EventUserLeave(3);
    Deal(Hand27({}), 2);
    EXPECT_TRUE(Visible(Player(2, "icon_banker")));
}

} // namespace
} // namespace k510test
