// Trick play: the play records, the lead and the follow preparation, the winner mark, the end of a
// trick, the own play and its record, voices and the refused throws.
#include "tests/games/partner_table/table_fixture.h"
#include "tests/support/scripted_random.h"
#include "tools/world/input.h"

namespace partnertest {
namespace {

// The tests feed server records into a table scene and check the played rows, trick counters, hand
// colours, sounds and sent messages. StartPlay brings a fresh scene through start (108), trump
// (106) and bury (109), in that order; PlayOf then feeds one 101 record for each play. Within a
// trick the index climbs from 1 while the leader stays the same, and the last seat's play moves
// the trick into the previous-trick store. Clearing the table and replacing a refused throw wait
// for a delay, so they happen only once a test advances the stage.
class Play : public PartnerTable {
protected:
    // A RereZa DodeDa round in play: the own chair 0 is the banker, spades ten trump.
    void StartPlay(const Game& game = kRereZa, srv::Game g = srv::Game::RereZa, int handSize = 39,
                   int bottom = 6, uint16_t me = 0) {
        Build(game, me);
        srv::Start s;
        s.hand = srv::hand(handSize);
        s.callRank = 10;
        ASSERT_TRUE(Feed(108, srv::gameStart(g, s)));
        // VOV takes the bare suit number 3, the others a card: 0x3A is suit 3 in the high digit
        // and rank ten in the low one. The banker is chair 0 whatever `me` is, so a test moves the
        // own seat off the bank by passing another chair.
        ASSERT_TRUE(Feed(106, srv::selectMain(g, 0, g == srv::Game::VOV ? 3 : 0x3A, 0)));
        // The final 1 marks the bury as done, which is what opens play. RirOdaz DuZar reaches its
        // own play status only after a 107 record, which this helper does not feed.
        ASSERT_TRUE(Feed(109, srv::sendBack(g, 20, srv::hand(bottom, 45), srv::hand(handSize), 0, 1)));
        stage.advance(0.1);
        // Opening the round may leave messages and sounds behind; dropping them lets each test
        // count from zero.
        frame.sent.clear();
        gx::Audio::instance().clearJournal();
    }
    // Returns whether the scene accepted the record. `index` is the play's place in the trick,
    // from 1, and `next` the seat to act after it. A `flag` of 1 is a throw that stands; 2 is a
    // refused one, where `fail` holds the attempted cards and `cards` what is really played.
    bool PlayOf(srv::Game g, uint16_t seat, const Bytes& cards, uint8_t index, uint16_t next, uint8_t leader,
                uint8_t flag = 0, const Bytes& fail = {}) {
        srv::Play p;
        p.cards = cards;
        p.seat = seat;
        p.next = next;
        p.index = index;
        p.leader = leader;
        p.throwFlag = flag;
        p.failCards = fail;
        return Feed(101, srv::outCard(g, p));
    }
    // Counts winner marks over the played rows of all seats. A result of 1 therefore also proves
    // that no older mark stayed behind on another seat's cards.
    int MaxFlags() {
        int n = 0;
        for (int v = 0; v < game_.chairs; ++v) {
            auto& row = scene->PlayedRow(v);
            for (int i = 0; i < row.GetCardCount(); ++i)
                n += row.GetCard(i)->getChildByTag(partner::PartnerPoker::kMaxFlagTag) != nullptr;
        }
        return n;
    }
};

TEST_F(Play, PlayRecordSizesAndRefusedFields) {
    struct Case {
        Game game;
        srv::Game g;
        size_t size;
    };
    const Case cases[] = {{kRereZa, srv::Game::RereZa, 132},
                          {kRirOdaz, srv::Game::RirOdaz, 126},
                          {kVOV, srv::Game::VOV, 82},
                          {kRerUdo, srv::Game::RerUdo, 108}};
    for (const Case& c : cases) {
        Build(c.game);
        srv::Play p;
        p.cards = {0x05};
        p.seat = 1;
        p.next = 2;
        const Bytes full = srv::outCard(c.g, p);
        ASSERT_EQ(full.size(), c.size);
        // One byte short is refused, and the trick count of seat 1 stays 0, so a bad record leaves
        // no half-applied play.
        EXPECT_FALSE(Feed(101, Cut(full, c.size - 1))) << c.game.name;
        EXPECT_EQ(scene->GetTrickCount(1), 0) << c.game.name;
        // Seats run from 0 to chairs - 1, so the chair count itself is the first number out of
        // range.
        p.seat = c.game.chairs;
        EXPECT_FALSE(Feed(101, srv::outCard(c.g, p))) << c.game.name;
        p.seat = 1;
        p.next = 9;
        EXPECT_FALSE(Feed(101, srv::outCard(c.g, p))) << c.game.name;
        p.next = 2;
        // A zero among the played cards refuses the whole record, even though the card before it
        // is good.
        p.cards = {0x05, 0x00};
        EXPECT_FALSE(Feed(101, srv::outCard(c.g, p))) << c.game.name;
        p.cards = {0x05};
        Bytes tooMany = full;
        // The card count sits at a different offset in each game's record, picked here by the
        // record size: byte 45 of 132, 38 of 126, 42 of 82 and 69 of 108. Only this byte of a good
        // record changes, so the refusal can come from nothing but the count.
        const size_t countAt = c.size == 132 ? 45 : c.size == 126 ? 38 : c.size == 82 ? 42 : 69;
        tooMany[countAt] = 60;
        EXPECT_FALSE(Feed(101, tooMany)) << c.game.name;
        // The untouched record passes last. It shows that the refusals came from the broken
        // fields, and the count of exactly 1 that none of them was recorded.
        EXPECT_TRUE(Feed(101, full)) << c.game.name;
        EXPECT_EQ(scene->GetTrickCount(1), 1) << c.game.name;
        scene->removeFromParent();
    }
}

TEST_F(Play, LeadOfAnotherSeatPreparesTheFollow) {
    StartPlay();
    EXPECT_EQ(scene->GetGameStatus(), 3);
    EXPECT_TRUE(PlayOf(srv::Game::RereZa, 1, {0x05}, 1, 2, 1));
    EXPECT_EQ(scene->GetLeadCount(), 1);
    EXPECT_EQ(scene->GetLeadType(), 1);
    // Rows are addressed by view, not by chair. With the own seat at chair 0 the two numbers
    // agree, which is why seat 1 is looked up as row 1.
    EXPECT_EQ(scene->PlayedRow(1).GetCardCount(), 1);
    EXPECT_TRUE(Shown(scene->PlayedRow(1).GetPanel()));
    EXPECT_EQ(scene->GetCurrentChair(), 2);
    EXPECT_EQ(scene->GetClockChair(), 2);
    EXPECT_EQ(scene->GetClockNode()->getTag(), PartnerTableScene::CLOCK_OUT_CARD);
    // The own hand holds many diamonds: every other card is greyed.
    int grey = 0, white = 0;
    for (int i = 0; i < scene->HandRow().GetCardCount(); ++i) {
        auto* card = scene->HandRow().GetCard(i);
        // Logic colour 0 is diamonds, the suit of the led 0x05. The test compares this field
        // rather than the high digit of the card byte, because following goes by logic colour.
        const bool diamond = card->m_bLogicColor == 0;
        if (card->getColor() == gx::Color3B(166, 166, 166)) {
            ++grey;
            EXPECT_FALSE(diamond);
        } else {
            ++white;
            EXPECT_TRUE(diamond);
        }
    }
    // Both counts must be above zero, or the checks in the loop could pass without having seen one
    // of the two kinds.
    EXPECT_GT(grey, 0);
    EXPECT_GT(white, 0);
}

TEST_F(Play, SecondPlayMarksTheWinnerAndTheLastPlayEndsTheTrick) {
    StartPlay();
    EXPECT_TRUE(PlayOf(srv::Game::RereZa, 1, {0x05}, 1, 2, 1));
    EXPECT_EQ(MaxFlags(), 0);
    EXPECT_TRUE(PlayOf(srv::Game::RereZa, 2, {0x0E}, 2, 3, 1));
    // The lead alone gets no mark. The second play sets it: the 0x0E of seat 2 beats the led 0x05,
    // so the one mark lies on row 2.
    EXPECT_EQ(MaxFlags(), 1);
    EXPECT_NE(scene->PlayedRow(2).GetCard(0)->getChildByTag(partner::PartnerPoker::kMaxFlagTag), nullptr);
    EXPECT_TRUE(PlayOf(srv::Game::RereZa, 3, {0x06}, 3, 0, 1));
    EXPECT_TRUE(Shown("OutCard_button"));
    const uint8_t handBefore = scene->GetHandCount();
    // Index 4 is the last play at a table of four, so this record ends the trick; `next` is 2
    // because seat 2 won it and leads again. The hand check below works because the hand held a
    // single 0x02.
    EXPECT_TRUE(PlayOf(srv::Game::RereZa, 0, {0x02}, 4, 2, 1));
    EXPECT_EQ(scene->GetHandCount(), handBefore - 1);
    EXPECT_FALSE(Shown("OutCard_button"));
    EXPECT_EQ(std::count(scene->GetHandCards(), scene->GetHandCards() + scene->GetHandCount(), 0x02), 0);
    EXPECT_EQ(scene->GetLastWinnerView(), 2);
    // The finished trick has moved to the previous-trick counters while the live ones are back at
    // zero. With the lead count at 0 no colour is asked for, so the greyed cards turn white again.
    EXPECT_EQ(scene->GetLastTrickCount(3), 1);
    EXPECT_EQ(scene->GetTrickCount(3), 0);
    EXPECT_EQ(scene->GetLeadCount(), 0);
    EXPECT_TRUE(Shown("Button_LastCard"));
    for (int i = 0; i < scene->HandRow().GetCardCount(); ++i)
        EXPECT_EQ(scene->HandRow().GetCard(i)->getColor(), gx::Color3B(255, 255, 255));

    // Seat 2 leads the next trick before the table is cleared: its new cards stay.
    EXPECT_TRUE(PlayOf(srv::Game::RereZa, 2, {0x17}, 1, 3, 2));
    stage.advance(1.6);
    EXPECT_EQ(scene->PlayedRow(1).GetCardCount(), 0);
    EXPECT_EQ(scene->PlayedRow(0).GetCardCount(), 0);
    EXPECT_EQ(scene->PlayedRow(2).GetCardCount(), 1);
    EXPECT_EQ(scene->PlayedRow(2).GetCards()[0], 0x17);

    // The previous-trick view shows the kept trick with the winner mark.
    Tap("Button_LastCard");
    EXPECT_TRUE(Shown("Panel_LastCard"));
    EXPECT_EQ(scene->LastTrickRow(3).GetCardCount(), 1);
    EXPECT_NE(scene->LastTrickRow(2).GetCard(0)->getChildByTag(partner::PartnerPoker::kMaxFlagTag), nullptr);
    Tap("Button_LastCard");
    EXPECT_FALSE(Shown("Panel_LastCard"));
}

TEST_F(Play, LastPlayOpensTheOwnLeadOnlyWhenTheTableClears) {
    StartPlay();
    EXPECT_TRUE(PlayOf(srv::Game::RereZa, 1, {0x05}, 1, 2, 1));
    EXPECT_TRUE(PlayOf(srv::Game::RereZa, 2, {0x06}, 2, 3, 1));
    EXPECT_TRUE(PlayOf(srv::Game::RereZa, 3, {0x07}, 3, 0, 1));
    // The play of seat 3 named the own seat as next and so opened the button. Hiding it by hand
    // makes sure that a later showing comes from the clearing of the table.
    Find("OutCard_button")->setVisible(false);
    // The own 0x0E wins, so `next` is the own seat again. The lead must wait until the old trick
    // is gone, about a second and a half later.
    EXPECT_TRUE(PlayOf(srv::Game::RereZa, 0, {0x0E}, 4, 0, 1));
    EXPECT_FALSE(Shown("OutCard_button"));
    stage.advance(1.6);
    EXPECT_TRUE(Shown("OutCard_button"));
    // The button is back but disabled, since no card has been raised for the new lead.
    EXPECT_FALSE(dynamic_cast<gx::ui::Widget*>(Find("OutCard_button"))->isEnabled());
}

TEST_F(Play, OwnLeadIsCheckedAndSentAsAFixedSizeRecord) {
    StartPlay();
    // With nothing raised the tap must send no record, and the check of the hand fails as well.
    Tap("OutCard_button");
    EXPECT_TRUE(frame.of(201).empty());
    EXPECT_FALSE(scene->VerdictOutCard());
    // The record carries exactly what was raised.
    auto& hand = scene->HandRow();
    int raised = 0;
    for (int i = 0; i < hand.GetCardCount() && raised < 3; ++i)
        if (hand.GetCard(i)->GetCardData() == 0x02 || hand.GetCard(i)->GetCardData() == 0x04) {
            hand.GetCard(i)->shot(true);
            ++raised;
        }
    // The hand holds one 0x02 and one 0x04, so the loop ends with two cards although its limit is
    // three.
    ASSERT_EQ(raised, 2);
    // A running clock is set first, so that finding no clock node after the tap proves that
    // sending the play stops it.
    scene->SetGameClock(0, PartnerTableScene::CLOCK_OUT_CARD, 10);
    Tap("OutCard_button");
    ASSERT_EQ(frame.of(201).size(), 1u);
    const Bytes sent = frame.of(201)[0].data;
    // The record has a fixed size: one count byte and 45 card slots. Two cards fill two slots and
    // leave 43 zeros. The cards are sorted before comparing because their order follows the hand
    // row.
    ASSERT_EQ(sent.size(), 46u);
    EXPECT_EQ(sent[0], 2);
    Bytes cards(sent.begin() + 1, sent.begin() + 3);
    std::sort(cards.begin(), cards.end());
    EXPECT_EQ(cards, (Bytes{0x02, 0x04}));
    EXPECT_EQ(std::count(sent.begin() + 3, sent.end(), 0), 43);
    EXPECT_EQ(scene->GetClockNode(), nullptr);

    // A single diamond is a legal lead.
    hand.UnShotAllCard();
    for (int i = 0; i < hand.GetCardCount(); ++i)
        if (hand.GetCard(i)->GetCardData() == 0x02) {
            hand.GetCard(i)->shot(true);
            break;
        }
    EXPECT_TRUE(scene->VerdictOutCard());
    // The same raised diamond was just found legal, so only the looker flag can keep this tap from
    // sending a second record.
    frame.lookon = true;
    Tap("OutCard_button");
    EXPECT_EQ(frame.of(201).size(), 1u);
}

// A round that ends in mid-trick (a surrender) leaves its lead on the table; the next round's first play
// is a lead, so a club is legal whatever the old trick led.
TEST_F(Play, TheNextRoundForgetsTheLeadOfARoundEndedMidTrick) {
    struct Case {
        Game game;
        srv::Game g;
        int hand, bottom;
    };
    const Case cases[] = {{kRereZa, srv::Game::RereZa, 39, 6},
                          {kRirOdaz, srv::Game::RirOdaz, 31, 7},
                          {kVOV, srv::Game::VOV, 20, 8},
                          {kRerUdo, srv::Game::RerUdo, 25, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game.name);
        StartPlay(c.game, c.g, c.hand, c.bottom);
        ASSERT_TRUE(PlayOf(c.g, 1, {0x05}, 1, 2, 1));
        ASSERT_EQ(scene->GetLeadCount(), 1);
        srv::End e;
        e.bottom = Bytes(static_cast<size_t>(c.bottom), 0x02);
        ASSERT_TRUE(Feed(102, srv::gameEnd(c.g, e)));
        // Lets the delayed steps of the round's end run out before the next start record comes.
        stage.advance(5.0);
        srv::Start s;
        s.hand = srv::hand(c.hand);
        s.callRank = 10;
        // The deal is set to one second, so advancing 1.5 seconds is enough to have the whole hand
        // in the row.
        s.dealMs = 1000;
        s.dealSeconds = 1;
        ASSERT_TRUE(Feed(108, srv::gameStart(c.g, s)));
        stage.advance(1.5);
        EXPECT_EQ(scene->GetLeadCount(), 0);
        auto& hand = scene->HandRow();
        ASSERT_EQ(hand.GetCardCount(), c.hand);
        bool raised = false;
        // 0x15 is a club and the old lead 0x05 a diamond. Were the old lead still held, the club
        // would be refused, because the hand also has diamonds to follow with.
        for (int i = 0; i < hand.GetCardCount() && !raised; ++i)
            if (hand.GetCard(i)->GetCardData() == 0x15) {
                hand.GetCard(i)->shot(true);
                raised = true;
            }
        ASSERT_TRUE(raised);
        EXPECT_TRUE(scene->VerdictOutCard());
        scene->removeFromParent();
    }
}

TEST_F(Play, OwnFollowMustKeepTheLedColour) {
    StartPlay();
    EXPECT_TRUE(PlayOf(srv::Game::RereZa, 3, {0x05}, 1, 0, 3));
    auto& hand = scene->HandRow();
    hand.UnShotAllCard();
    for (int i = 0; i < hand.GetCardCount(); ++i)
        if (hand.GetCard(i)->GetCardData() == 0x14) hand.GetCard(i)->shot(true);
    EXPECT_FALSE(scene->VerdictOutCard());
    hand.UnShotAllCard();
    for (int i = 0; i < hand.GetCardCount(); ++i)
        if (hand.GetCard(i)->GetCardData() == 0x04) hand.GetCard(i)->shot(true);
    EXPECT_TRUE(scene->VerdictOutCard());
}

TEST_F(Play, VoicesOfLeadsAndRuffs) {
    StartPlay();
    // Seat 1 (a woman) leads six mixed diamonds: the banner and the plain sound.
    EXPECT_TRUE(PlayOf(srv::Game::RereZa, 1, {0x05, 0x07, 0x09, 0x0B, 0x0C, 0x0D}, 1, 2, 1));
    bool banner = false;
    // The banner is a plain sprite among the children of the played row's panel, so it can be
    // found only by its texture path.
    for (gx::Node* child : scene->PlayedRow(1).GetPanel()->getChildren())
        if (auto* s = dynamic_cast<gx::Sprite*>(child);
            s && s->getTexturePath() == "Game/RereZa_DodeDa/res/500.png")
            banner = true;
    EXPECT_TRUE(banner);
    EXPECT_EQ(PlayedCount("Game/RereZa_DodeDa/sound/outcard.mp3"), 1);
    scene->removeFromParent();

    StartPlay();
    EXPECT_TRUE(PlayOf(srv::Game::RereZa, 1, {0x05}, 1, 2, 1));
    gx::Audio::instance().clearJournal();
    // Seat 2 (a man) ruffs with a spade: it wins, so it says "sha".
    EXPECT_TRUE(PlayOf(srv::Game::RereZa, 2, {0x37}, 2, 3, 1));
    EXPECT_EQ(PlayedCount("Game/RereZa_DodeDa/sound/man/sha.mp3"), 1);
    // A ruff makes two sounds: the spoken one from the folder of the player's sex and an effect
    // shared by both.
    EXPECT_EQ(PlayedCount("Game/RereZa_DodeDa/sound/sha.mp3"), 1);
    gx::Audio::instance().clearJournal();
    // Seat 3 follows low and does not win: no voice.
    EXPECT_TRUE(PlayOf(srv::Game::RereZa, 3, {0x06}, 3, 0, 1));
    for (const std::string& e : Effects())
        EXPECT_EQ(e.find("/sound/woman/"), std::string::npos) << e;
}

// RirOdaz DuZar's tractor of two pairs has three voices when the own seat banks, whoever plays it, and
// two otherwise.
TEST_F(Play, RirOdazNamesATractorByWhetherTheOwnSeatBanks) {
    // Trump is always named by chair 0, so the own seat banks with `me` 0 and does not with 2. The
    // player stays seat 1, which keeps the voice in the woman's folder both times.
    for (uint16_t me : {0, 2}) {
        SCOPED_TRACE(me);
        StartPlay(kRirOdaz, srv::Game::RirOdaz, 31, 7, me);
        // Every draw yields 2, which tells the two voice counts apart: of three voices 2 % 3 picks
        // number 2, of two voices 2 % 2 picks number 0.
        qmtest::InstalledRandom random(std::vector<long>(8, 2));
        EXPECT_TRUE(PlayOf(srv::Game::RirOdaz, 1, {0x05, 0x05, 0x06, 0x06}, 1, 2, 1));
        const std::string voice = me == 0 ? "tuolaji_2" : "tuolaji_0";
        EXPECT_EQ(PlayedCount("Game/RirOdaz_DuZar/sound/woman/" + voice + ".mp3"), 1) << voice;
        scene->removeFromParent();
    }
}

// The throw voice of a woman (seat 1): RerUdo Vivuz has two numbered recordings, the others one.
TEST_F(Play, AThrowSpeaksTheThrowVoiceOfItsGame) {
    struct Case {
        Game game;
        srv::Game g;
        int hand, bottom;
        std::vector<std::string> voices; // any one of them
    };
    const std::vector<Case> cases{
        {kRereZa, srv::Game::RereZa, 39, 6, {"Game/RereZa_DodeDa/sound/woman/shuaipai.mp3"}},
        {kRirOdaz, srv::Game::RirOdaz, 31, 7, {"Game/RirOdaz_DuZar/sound/woman/shuaipai.mp3"}},
        {kVOV, srv::Game::VOV, 20, 8,
         {"Game/RiviViro_VOV/sound/woman0/shuaipai.mp3", "Game/RiviViro_VOV/sound/woman1/shuaipai.mp3"}},
        {kRerUdo, srv::Game::RerUdo, 25, 8,
         {"Game/RerUdo_Forty/sound/woman0/shuaipai0.mp3", "Game/RerUdo_Forty/sound/woman0/shuaipai1.mp3",
          "Game/RerUdo_Forty/sound/woman1/shuaipai0.mp3", "Game/RerUdo_Forty/sound/woman1/shuaipai1.mp3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game.name);
        StartPlay(c.game, c.g, c.hand, c.bottom);
        EXPECT_TRUE(PlayOf(c.g, 1, {0x05, 0x0D}, 1, 2, 1, 1));
        std::vector<std::string> voices;
        // The draw is not scripted here, so any listed recording will do, but exactly one throw
        // voice must be heard. The search by "/sound/woman" also matches the numbered folders
        // woman0 and woman1.
        for (const std::string& e : Effects())
            if (e.find("/sound/woman") != std::string::npos && e.find("shuaipai") != std::string::npos)
                voices.push_back(e);
        ASSERT_EQ(voices.size(), 1u);
        EXPECT_NE(std::find(c.voices.begin(), c.voices.end(), voices[0]), c.voices.end()) << voices[0];
        scene->removeFromParent();
    }
}

// RirOdaz DuZar's three decks: following a pair or three of a kind, the only fitting copies of the led
// colour rise when the lead comes, and a touch on one copy takes as many copies as the lead holds.
TEST_F(Play, RirOdazRaisesTheFittingCopiesOfALeadPairOrThree) {
    struct Case {
        const char* what;
        Bytes lead;    // by seat 1, in the colour of the hand's diamonds (0) or clubs (1)
        uint8_t touch; // a card touched afterwards, 0 for none
        Bytes raised;  // sorted
    };
    // The hand below has diamonds 06 06 07 09 0B and clubs 14 14 16 16 18. A led diamond pair
    // leaves one answer, so 06 06 rises. A club pair could be met by 14 14 or 16 16, so nothing
    // rises until a touch decides. Two led club pairs need both, and all four cards rise.
    const std::vector<Case> cases{
        {"a diamond pair: the one diamond pair", {0x0C, 0x0C}, 0, {0x06, 0x06}},
        {"diamonds three of a kind: no three, the one pair", {0x0C, 0x0C, 0x0C}, 0, {0x06, 0x06}},
        {"a club pair against two pairs: nothing at once", {0x1C, 0x1C}, 0, {}},
        {"a club pair, one copy touched: both copies", {0x1C, 0x1C}, 0x16, {0x16, 0x16}},
        {"clubs three of a kind, one of two copies touched: too few to take", {0x1C, 0x1C, 0x1C}, 0x14, {0x14}},
        {"two club pairs led against two pairs: both", {0x1B, 0x1B, 0x1C, 0x1C}, 0, {0x14, 0x14, 0x16, 0x16}},
    };
    // Spades are trump; the side suits avoid the twos, threes and the red five.
    const Bytes hand{0x06, 0x06, 0x07, 0x09, 0x0B, 0x14, 0x14, 0x16, 0x16, 0x18, 0x24, 0x26, 0x27, 0x28, 0x29, 0x2A,
                     0x2B, 0x2C, 0x2D, 0x2E, 0x34, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3E};
    ASSERT_EQ(hand.size(), 31u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build(kRirOdaz, 0);
        srv::Start s;
        s.hand = hand;
        ASSERT_TRUE(Feed(108, srv::gameStart(srv::Game::RirOdaz, s)));
        ASSERT_TRUE(Feed(106, srv::selectMain(srv::Game::RirOdaz, 0, 0x32, 0)));
        ASSERT_TRUE(Feed(109, srv::sendBack(srv::Game::RirOdaz, 20, srv::hand(7, 45), hand, 0, 1)));
        // The partner card must be announced first: this record moves the game to status 4, where
        // tricks are played.
        ASSERT_TRUE(Feed(107, {0, 0x3D}));
        ASSERT_EQ(scene->GetGameStatus(), 4);
        stage.advance(0.3);
        ASSERT_TRUE(PlayOf(srv::Game::RirOdaz, 1, c.lead, 1, 2, 1));
        stage.advance(0.3);
        auto& row = scene->HandRow();
        if (c.touch != 0) {
            int at = -1;
            for (int i = 0; i < row.GetCardCount() && at < 0; ++i)
                if (row.GetCard(i)->GetCardData() == c.touch) at = i;
            ASSERT_GE(at, 0);
            partner::PartnerPoker* card = row.GetCard(at);
            // A real touch is used instead of shot(), because taking the other copies belongs to
            // the touch handling. The card's position is relative to its parent, so it is
            // converted to world space for the tap.
            gxtest::tap(card->getParent()->convertToWorldSpace(card->getPosition() + gx::Vec2(3, 100)));
            stage.advance(0.3);
        }
        Bytes raised;
        for (int i = 0; i < row.GetCardCount(); ++i)
            if (row.GetCard(i)->m_bShoot) raised.push_back(row.GetCard(i)->GetCardData());
        std::sort(raised.begin(), raised.end());
        EXPECT_EQ(raised, c.raised);
        scene->removeFromParent();
    }
}

TEST_F(Play, RefusedThrowShowsTheAttemptThenThePlay) {
    StartPlay();
    EXPECT_TRUE(PlayOf(srv::Game::RereZa, 1, {0x05}, 1, 2, 1, 2, {0x05, 0x0D}));
    EXPECT_TRUE(Shown("Image_ShiBai"));
    EXPECT_EQ(scene->PlayedRow(1).GetCardCount(), 2);
    // The two attempted cards lie on the table, but the trick does not count the play yet. After
    // the delay the one real card replaces them and the count becomes 1.
    EXPECT_EQ(scene->GetTrickCount(1), 0);
    stage.advance(1.1);
    EXPECT_EQ(scene->PlayedRow(1).GetCardCount(), 1);
    EXPECT_EQ(scene->GetTrickCount(1), 1);
    stage.advance(2.0);
    EXPECT_FALSE(Shown("Image_ShiBai"));
}

TEST_F(Play, TwoRefusedThrowsWithinTheDelayAreBothShown) {
    StartPlay();
    EXPECT_TRUE(PlayOf(srv::Game::RereZa, 1, {0x05}, 1, 2, 1, 2, {0x05, 0x0D}));
    // The second refusal arrives while the first is still waiting for its delay. Each needs its
    // own pending play: if the later one replaced the earlier, seat 1 would end with a trick count
    // of 0.
    EXPECT_TRUE(PlayOf(srv::Game::RereZa, 2, {0x06}, 2, 3, 1, 2, {0x06, 0x0C}));
    stage.advance(1.2);
    EXPECT_EQ(scene->GetTrickCount(1), 1);
    EXPECT_EQ(scene->GetTrickCount(2), 1);
}

TEST_F(Play, RerUdoCountsOwnRefusedThrowsUpToTheLimit) {
    StartPlay(kRerUdo, srv::Game::RerUdo, 25, 8);
    // Sets no refused throws so far and a limit of two.
    scene->SetThrowFail(0, 2);
    for (int i = 0; i < 3; ++i) {
        // Index 4 makes each play the last of its trick, so no lead is left to follow when the
        // hand is checked below. The third refusal goes past the limit, and the count must stop at
        // 2.
        EXPECT_TRUE(PlayOf(srv::Game::RerUdo, 0, {0x05}, 4, 1, 0, 2, {0x05, 0x0D}));
        stage.advance(1.1);
    }
    EXPECT_EQ(scene->GetThrowFailCount(), 2);
    EXPECT_EQ(TextOf(Find("Panel_bk", "Text_ShuaiPai")), "2/2");
    // The own lead may not throw again.
    auto& hand = scene->HandRow();
    hand.UnShotAllCard();
    int raised = 0;
    for (int i = 0; i < hand.GetCardCount(); ++i) {
        const uint8_t c = hand.GetCard(i)->GetCardData();
        // Three single diamonds with gaps between them form neither a pair nor a run, so raising
        // them together is a throw.
        if (c == 0x06 || c == 0x08 || c == 0x0C) {
            hand.GetCard(i)->shot(true);
            ++raised;
        }
    }
    ASSERT_EQ(raised, 3);
    EXPECT_FALSE(scene->VerdictOutCard());
}

// The limit counts one round's refused throws: the next round, reached by continuing, starts at none.
TEST_F(Play, RerUdoCountsTheRefusedThrowsOfEachRoundAfresh) {
    Build(kRerUdo, 0);
    const uint8_t drawn[4] = {0x03, 0x04, 0x05, 0x06};
    // Both rounds open through the same records. The limit of two comes in with them here and is
    // not set by hand. A failed ASSERT leaves just the lambda.
    auto open = [&] {
        ASSERT_TRUE(Feed(122, srv::gameBegin(srv::Game::RerUdo, drawn, 0, 0, 10, 1, 2)));
        stage.advance(2.0);
        srv::Start s;
        s.hand = srv::hand(25);
        s.callRank = 10;
        s.dealMs = 1000;
        ASSERT_TRUE(Feed(108, srv::gameStart(srv::Game::RerUdo, s)));
        stage.advance(1.5);
        ASSERT_TRUE(Feed(106, srv::selectMain(srv::Game::RerUdo, 0, 0x3A, 0)));
        ASSERT_TRUE(Feed(109, srv::sendBack(srv::Game::RerUdo, 20, srv::hand(8, 45), srv::hand(25), 0, 1)));
        stage.advance(0.1);
    };
    open();
    EXPECT_EQ(TextOf(Find("Panel_bk", "Text_ShuaiPai")), "0/2");
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(PlayOf(srv::Game::RerUdo, 0, {0x05}, 4, 1, 0, 2, {0x05, 0x0D}));
        stage.advance(1.1);
    }
    ASSERT_EQ(TextOf(Find("Panel_bk", "Text_ShuaiPai")), "2/2");
    srv::End e;
    e.bottom = srv::hand(8, 45);
    // The end record repeats the two failures of seat 0, and they must not carry over into the
    // next round's count.
    e.failedThrows[0] = 2;
    ASSERT_TRUE(Feed(102, srv::gameEnd(srv::Game::RerUdo, e)));
    stage.advance(4.2);
    Tap("Button_EndOk");
    // The same scene goes on without being rebuilt, so a count that was not reset would still read
    // 2/2 here.
    open();
    EXPECT_EQ(scene->GetThrowFailCount(), 0);
    EXPECT_EQ(TextOf(Find("Panel_bk", "Text_ShuaiPai")), "0/2");
    // The own lead may throw again.
    auto& hand = scene->HandRow();
    int raised = 0;
    for (int i = 0; i < hand.GetCardCount(); ++i) {
        const uint8_t c = hand.GetCard(i)->GetCardData();
        if (c == 0x06 || c == 0x08 || c == 0x0C) {
            hand.GetCard(i)->shot(true);
            ++raised;
        }
    }
    ASSERT_EQ(raised, 3);
    // The same three diamonds that are refused at the limit in the test above pass now, so the
    // reset reaches the check of the play and not just the text.
    EXPECT_TRUE(scene->VerdictOutCard());
}

TEST_F(Play, BottomViewerShowsTheBottomCards) {
    StartPlay();
    // The own seat is the banker after StartPlay, and its seat carries the button.
    ASSERT_TRUE(Shown(SeatPart(0, "Button_BaseCard")));
    Tap("Button_BaseCard");
    gx::Node* viewer = scene->GetRoot()->getChildByName("Panel_BaseCard");
    EXPECT_TRUE(Shown(viewer));
    // The same button closes the viewer again.
    Tap("Button_BaseCard");
    EXPECT_FALSE(Shown(viewer));
}

} // namespace
} // namespace partnertest
