// RiviViro VOV's partner calling: the knock turns and their check, the colour choice, the dog call from
// the hand or the bottom viewer, the dog card's announcement, the dog revealed in play, the trump picture
// and the surrender.
#include <algorithm>

#include "tests/games/partner_table/table_fixture.h"
#include "tools/world/input.h"

namespace partnertest {
namespace {

// Twos of hearts and small jokers in pairs, the rest plain cards without twos.
const Bytes kHand = {0x22, 0x22, 0x41, 0x41, 0x03, 0x04, 0x05, 0x06, 0x07, 0x03,
                     0x13, 0x14, 0x15, 0x16, 0x17, 0x33, 0x34, 0x35, 0x36, 0x3A};
// Holds 0x12, the two of clubs that kHand lacks, so the dog check can try a two that lies only in
// the bottom viewer, and 0x1A as a plain card there.
const Bytes kBottom = {0x12, 0x1A, 0x2B, 0x2C, 0x0D, 0x0E, 0x32, 0x3E};

// Each test starts at a new five-seat table with the own user at chair 0, so chair and view
// numbers agree: banker 2 shows at view 2.
class VovCalling : public PartnerTable {
protected:
    // Gives access to what only the VOV scene offers; the cast is null for a table of another
    // kind.
    RiviViro_VOVScene* Vov() const { return dynamic_cast<RiviViro_VOVScene*>(scene); }
    void SetUp() override { Build(kVOV); }

    // The round as far as the banker's trump: the deal laid out whole by the bottom to the banker.
    void Open(uint8_t banker = 0) {
        // The stage runs 1.5 seconds against a deal of 1, so the hand is complete before the trump
        // record comes. That record names banker twice, as the banker and as the display seat,
        // with trump code 3.
        srv::Start s;
        s.hand = kHand;
        s.dealSeconds = 1;
        s.showGameEnd = 1;
        ASSERT_TRUE(Feed(108, srv::gameStart(srv::Game::VOV, s)));
        stage.advance(1.5);
        ASSERT_TRUE(Feed(106, srv::selectMain(srv::Game::VOV, banker, 3, banker)));
    }
    // Raises the hand's cards with these bytes (each byte once).
    void Raise(partner::PartnerCardContrl& row, Bytes cards) {
        // Lowering everything first keeps an earlier choice from counting, and an empty list
        // therefore just clears the row.
        row.UnShotAllCard();
        for (int i = 0; i < row.GetCardCount(); ++i) {
            auto it = std::find(cards.begin(), cards.end(), row.GetCard(i)->GetCardData());
            if (it == cards.end()) continue;
            row.GetCard(i)->shot(true);
            // Taking out each byte once matched makes {0x22} raise one of the two held cards and
            // {0x22, 0x22} raise both. A byte left over at the end means the row lacks that card,
            // which fails the test.
            cards.erase(it);
        }
        ASSERT_TRUE(cards.empty());
    }
    // A knock turn for the given chair with trump code 3. The permissions are indexed by trump
    // code: index 2 opens hearts and index 4 the small joker, while 0 and 255 both forbid. Tests
    // overwrite single fields for a knock, a pass or the end of the knocks.
    srv::Qiao Turn(uint16_t turn, uint8_t stage = 0) {
        srv::Qiao q;
        q.turn = turn;
        q.banker = 0;
        q.trumpCode = 3;
        q.stage = stage;
        q.qiaoEnable = {0, 0, 1, 0, 3, 0};
        return q;
    }
    std::string Picture(gx::Node* n) {
        auto* image = dynamic_cast<gx::ui::ImageView*>(n);
        return image ? image->getTextureFile() : "<none>";
    }
};

TEST_F(VovCalling, KnockTurnOpensTheKnockButtonsForTheOwnTurnOnly) {
    Open();
    struct Case {
        uint16_t turn;
        uint8_t stage;
        uint8_t status;
        bool buttons;
        bool waitMessage;
    };
    // The cases run one after another on the same table. Stage 1 moves the status from 2 to 5, and
    // the last case, the turn of chair 3, also shows that the buttons of the two own turns before
    // it are taken down again.
    const Case cases[] = {{0, 0, 2, true, false}, {0, 1, 5, true, false}, {3, 0, 2, false, true}};
    for (const Case& c : cases) {
        ASSERT_TRUE(Feed(122, srv::vovQiao(Turn(c.turn, c.stage))));
        EXPECT_EQ(scene->GetGameStatus(), c.status);
        EXPECT_EQ(Vov()->GetQiaoStage(), c.stage);
        EXPECT_TRUE(Shown("Panel_QiaoPai"));
        EXPECT_EQ(Shown("Btn_Qiao0"), c.buttons);
        EXPECT_EQ(Shown("Btn_Qiao1"), c.buttons);
        if (c.buttons) {
            // No pair is raised yet, so the knock button shows but stays disabled; the pass button
            // needs no cards.
            EXPECT_FALSE(dynamic_cast<gx::ui::Widget*>(Find("Btn_Qiao0"))->isEnabled());
        }
        EXPECT_EQ(Shown("Image_Msg2"), c.waitMessage);
        EXPECT_EQ(scene->GetClockNode()->getTag(), PartnerTableScene::CLOCK_BOTTOM);
        EXPECT_EQ(scene->GetClockChair(), c.turn);
    }
    // A record shorter than its 60 bytes changes nothing.
    EXPECT_FALSE(Feed(122, Cut(srv::vovQiao(Turn(0, 0)), 59)));
    EXPECT_EQ(scene->GetGameStatus(), 2);
}

TEST_F(VovCalling, AKnockShowsThePairAndTakesTheTrumpAPassShowsTheSign) {
    Open();
    // Chair 1 has just knocked with two 0x12 and the turn passes to chair 2. The trump code 1 set
    // below replaces the 3 that Turn fills in, and the hand then sorts by 0x12 as its trump card.
    srv::Qiao knock = Turn(2);
    knock.acted = 1;
    knock.hasActed = 1;
    knock.knocked = 1;
    knock.card1 = knock.card2 = 0x12;
    knock.trumpCode = 1;
    knock.count = 3;
    ASSERT_TRUE(Feed(122, srv::vovQiao(knock)));
    EXPECT_EQ(scene->PlayedRow(1).GetCardCount(), 2);
    EXPECT_TRUE(Shown(scene->PlayedRow(1).GetPanel()));
    EXPECT_FALSE(Shown("Sprite_Qiao1"));
    EXPECT_EQ(Vov()->GetMasterCode(), 1);
    EXPECT_EQ(Vov()->GetMasterImage(), 1) << "the knocking pair's code";
    EXPECT_EQ(scene->HandRow().GetZhuCard(), 0x12);
    EXPECT_EQ(TextOf(Find("Text_Qiao_Zhu_Count")), "3");
    EXPECT_EQ(Picture(SeatPart(0, "Image_Zhu")), "Game/RiviViro_VOV/res/meihua.png");
    EXPECT_EQ(PlayedCount("Game/RiviViro_VOV/sound/man0/qiaozhu.mp3") +
                  PlayedCount("Game/RiviViro_VOV/sound/man1/qiaozhu.mp3"),
              0);
    // Each gender has two voice folders, so the counts are added and the test holds whichever
    // voice was played.
    EXPECT_EQ(PlayedCount("Game/RiviViro_VOV/sound/woman0/qiaozhu.mp3") +
                  PlayedCount("Game/RiviViro_VOV/sound/woman1/qiaozhu.mp3"),
              1)
        << "chair 1 is a woman";

    // Chair 2 passes. The record still carries trump code 3 from Turn, yet the code stays 1,
    // because only a knock may change it. The picture does change: jokerPicture turns the image
    // from 1 to 4.
    srv::Qiao pass = Turn(3);
    pass.acted = 2;
    pass.hasActed = 1;
    pass.jokerPicture = 1;
    ASSERT_TRUE(Feed(122, srv::vovQiao(pass)));
    EXPECT_TRUE(Shown("Sprite_Qiao2"));
    EXPECT_EQ(scene->PlayedRow(2).GetCardCount(), 0);
    EXPECT_EQ(Vov()->GetMasterCode(), 1) << "a pass keeps the trump";
    EXPECT_EQ(Vov()->GetMasterImage(), 4);
}

TEST_F(VovCalling, TheKnockCheckWantsAnAllowedPairOfTwosOrJokers) {
    Open();
    // The check reads the permissions from the last knock turn, so this record has to come before
    // a card is raised.
    ASSERT_TRUE(Feed(122, srv::vovQiao(Turn(0))));
    struct Case {
        Bytes raised;
        bool ok;
    };
    // Allowed: the two of hearts (entry 1) and the small joker (entry 3); the two of clubs is not held.
    const Case cases[] = {{{0x22, 0x22}, true}, {{0x41, 0x41}, true}, {{0x03, 0x03}, false},
                          {{0x22}, false},      {{0x22, 0x41}, false}, {{0x33, 0x34}, false}};
    for (const Case& c : cases) {
        Raise(scene->HandRow(), c.raised);
        EXPECT_EQ(Vov()->VerdictQiaoCard(), c.ok) << int(c.raised[0]);
    }
    // The same pair of 0x22 that passed above must now fail, since index 2 changes from 1 to 255.
    srv::Qiao closed = Turn(0);
    closed.qiaoEnable = {0, 0, 255, 0, 0, 0};
    ASSERT_TRUE(Feed(122, srv::vovQiao(closed)));
    Raise(scene->HandRow(), {0x22, 0x22});
    EXPECT_FALSE(Vov()->VerdictQiaoCard()) << "255 forbids as 0 does";
}

TEST_F(VovCalling, KnockAndPassSendTheirRecordWithTheStage) {
    Open();
    ASSERT_TRUE(Feed(122, srv::vovQiao(Turn(0, 1))));
    Raise(scene->HandRow(), {0x41, 0x41});
    Tap("Btn_Qiao0");
    // Tap ignores the disabled state, so this press shows that the handler itself refuses two
    // unequal cards.
    Raise(scene->HandRow(), {0x41, 0x03});
    Tap("Btn_Qiao0");
    Tap("Btn_Qiao1");
    const auto sent = frame.of(210);
    ASSERT_EQ(sent.size(), 2u) << "a knock without a pair sends nothing";
    // The pair sits in the middle, then 1 for a knock, then the stage 1 that the turn record set.
    // A pass sends zeros in place of the pair and the knock mark but still carries the stage.
    EXPECT_EQ(sent[0].data, Bytes({0, 0, 0x41, 0x41, 1, 1}));
    EXPECT_EQ(sent[1].data, Bytes({0, 0, 0, 0, 0, 1}));
    // A looker's pass must not go out, so the count stays at two.
    frame.lookon = true;
    Tap("Btn_Qiao1");
    EXPECT_EQ(frame.of(210).size(), 2u);
}

TEST_F(VovCalling, TheColourChoiceOpensTheAllowedButtonsAndSwitchesTheRecord) {
    Open();
    // The list opens index 0 and index 3, and the closing 1 makes the list count; with 0 there the
    // choice is unrestricted.
    ASSERT_TRUE(Feed(130, srv::vovChooseColor(0, 4, 12, {1, 0, 0, 1, 0, 0}, 1)));
    EXPECT_EQ(scene->GetGameStatus(), 3);
    EXPECT_TRUE(scene->GetChooseColorMode());
    EXPECT_TRUE(Shown("Panel_ChooseColor"));
    EXPECT_FALSE(Shown("Panel_QiaoPai"));
    EXPECT_EQ(scene->GetClockNode()->getTag(), PartnerTableScene::CLOCK_KOU_DI);
    // The order matters: a button's position here is its index in the permission list and also the
    // code it sends.
    const char* buttons[] = {"Button_FangKuai", "Button_MeiHua", "Button_HongTao",
                             "Button_HeiTao",   "Button_Joker1", "Button_Joker0"};
    const bool open[] = {true, false, false, true, false, false};
    for (int i = 0; i < 6; ++i) {
        auto* b = dynamic_cast<gx::ui::Widget*>(Find(buttons[i]));
        EXPECT_EQ(b->isEnabled(), open[i]) << buttons[i];
        if (open[i]) {
            EXPECT_FALSE(Shown(TLSeekNodeByName(b, "Image_no"))) << buttons[i];
        }
    }
    Tap("Button_HeiTao");
    ASSERT_EQ(frame.of(211).size(), 1u);
    // Button_HeiTao is at index 3, so the last byte is 3. In this mode the choice goes out as 211
    // and not as 207.
    EXPECT_EQ(frame.of(211)[0].data, Bytes({0, 0, 3}));
    EXPECT_TRUE(frame.of(207).empty());

    // Now chair 2 chooses, so the own panel has to close and the waiting message takes its place.
    ASSERT_TRUE(Feed(130, srv::vovChooseColor(2, 4, 12, {}, 0)));
    EXPECT_TRUE(Shown("Image_Msg3"));
    EXPECT_FALSE(Shown("Panel_ChooseColor"));
    // Chairs run from 0 to 4, so 5 is the first one refused.
    EXPECT_FALSE(Feed(130, srv::vovChooseColor(5, 4, 12, {}, 0))) << "no such chair";
}

// A restricted choice after an unrestricted one marks every closed button again: a disabled button
// never shows without its mark.
TEST_F(VovCalling, ARestrictedColourChoiceMarksItsClosedButtonsAfterAnOpenOne) {
    Open();
    const char* buttons[] = {"Button_FangKuai", "Button_MeiHua", "Button_HongTao",
                             "Button_HeiTao",   "Button_Joker1", "Button_Joker0"};
    // The unrestricted choice takes the marks off all six buttons, which sets up the state the
    // next record has to undo.
    ASSERT_TRUE(Feed(130, srv::vovChooseColor(0, 4, 12, {}, 0)));
    for (const char* name : buttons)
        EXPECT_FALSE(Shown(TLSeekNodeByName(Find(name), "Image_no"))) << name;
    // Only index 1 and index 5 open, so the marks must come back on the other four.
    ASSERT_TRUE(Feed(130, srv::vovChooseColor(0, 4, 12, {0, 1, 0, 0, 0, 1}, 1)));
    const bool open[] = {false, true, false, false, false, true};
    for (int i = 0; i < 6; ++i) {
        auto* b = dynamic_cast<gx::ui::Widget*>(Find(buttons[i]));
        EXPECT_EQ(b->isEnabled(), open[i]) << buttons[i];
        EXPECT_EQ(Shown(TLSeekNodeByName(b, "Image_no")), !open[i]) << buttons[i];
    }
}

// A looker watching the seat that chooses the colour, calls the dog or may give up: he is offered none of
// it, and a tap on a button left up sends nothing.
TEST_F(VovCalling, ALookerChoosesCallsAndGivesUpNothing) {
    // Set after SetUp has built the table, since Build replaces the frame, and before Open, so
    // that the whole round is seen as a looker.
    frame.lookon = true;
    Open();
    EXPECT_FALSE(Shown("Btn_Game_End"));
    ASSERT_TRUE(Feed(130, srv::vovChooseColor(0, 4, 12, {}, 0)));
    EXPECT_FALSE(Shown("Panel_ChooseColor"));
    EXPECT_TRUE(Shown("Image_Msg3")) << "he waits with the others";
    for (const char* name : {"Button_HeiTao", "FindButton_10", "Btn_Find_dog", "Btn_Du_Da"}) {
        // Forced visible so that the refusal has to come from the handler and not from the button
        // being out of sight.
        Find(name)->setVisible(true);
        Tap(name);
    }
    gx::Node* end = Find("Btn_Game_End");
    // This button is tapped through the stage and not through Tap, so the node and its parents up
    // to the scene are made visible first.
    for (gx::Node* n = end; n && n != scene; n = n->getParent())
        n->setVisible(true);
    gxtest::tapNode(end);
    // Checks messages of every kind, so not one of the five taps may have sent anything.
    EXPECT_TRUE(frame.sent.empty());
}

class VovDogCall : public VovCalling {
protected:
    // The knocks are over and the own banker calls the dog; chair 3 took the trump with the two of hearts.
    void Call(uint8_t qiaoChair = 3, Bytes dogEnable = {0, 0, 0, 0, 0, 0}) {
        // Starting from a new deal lets a test run Call several times on one table, with nothing
        // left over from the previous dog turn.
        Open();
        ASSERT_TRUE(Feed(109, srv::vovSendBack(10, kBottom, kHand, 0, 0, 0, 0, 0)));
        // The bottom record comes twice, with the fifth argument 0 and then 1; after the second
        // the status must be 5, the point from which the knocks can end.
        ASSERT_TRUE(Feed(109, srv::vovSendBack(10, kBottom, kHand, 0, 1, 0, 0, 0)));
        EXPECT_EQ(scene->GetGameStatus(), 5);
        // 0xFFFF is no chair: the knocks are over and nobody is to act on them.
        srv::Qiao over = Turn(0xFFFF);
        over.over = 1;
        over.seconds = 20;
        over.dogEnable = dogEnable;
        over.qiaoChair = qiaoChair;
        over.qiaoCode = 2;
        ASSERT_TRUE(Feed(122, srv::vovQiao(over)));
    }
};

TEST_F(VovDogCall, TheEndOfTheKnocksOpensTheDogPanelAndTheBottomViewer) {
    Call();
    EXPECT_EQ(scene->GetGameStatus(), 7);
    EXPECT_TRUE(Shown("Panel_FindUser"));
    EXPECT_TRUE(Shown(scene->GetRoot()->getChildByName("Panel_BaseCard")));
    // All eight cards of kBottom are laid in the viewer, where the banker may raise one as the dog
    // card.
    EXPECT_EQ(scene->ViewBottomRow().GetCardCount(), 8);
    EXPECT_EQ(scene->GetClockNode()->getTag(), RiviViro_VOVScene::CLOCK_VOV_DOG);
    EXPECT_EQ(Vov()->GetQiaoChair(), 3);
    EXPECT_EQ(Vov()->GetQiaoCode(), 2);
}

TEST_F(VovDogCall, TheDogCheckWeighsTheKnockAndTheViewersPermissions) {
    struct Case {
        uint8_t qiaoChair;
        Bytes dogEnable;
        Bytes hand, viewer;
        bool ok;
    };
    // Exactly one card must be raised across the hand and the viewer together. A two or joker in
    // the hand is refused if another chair knocked with its code: 0x22 fails against chair 3 and
    // code 2, while 0x41 has code 4 and passes. In the viewer the permission list decides by code,
    // so 0x12 needs index 1 to be neither 0 nor 255.
    const Case cases[] = {
        {3, {}, {0x05}, {}, true},               // a plain card
        {3, {}, {0x22}, {}, false},              // chair 3 knocked with the two of hearts
        {0, {}, {0x22}, {}, true},               // the banker's own knock
        {3, {}, {0x41}, {}, true},               // another code than the knock's
        {3, {}, {}, {0x1A}, true},               // a plain card of the bottom
        {3, {0, 0, 0, 0, 0, 0}, {}, {0x12}, false}, // the two of clubs, not allowed
        {3, {0, 1, 0, 0, 0, 0}, {}, {0x12}, true},
        {3, {0, 255, 0, 0, 0, 0}, {}, {0x12}, false},
        {3, {}, {0x05}, {0x1A}, false}, // one in each
        {3, {}, {0x05, 0x06}, {}, false},
    };
    for (const Case& c : cases) {
        // An empty list in a case stands for six zeros, which permit no two or joker of the
        // viewer.
        Call(c.qiaoChair, c.dogEnable.empty() ? Bytes(6, 0) : c.dogEnable);
        Raise(scene->HandRow(), c.hand);
        Raise(scene->ViewBottomRow(), c.viewer);
        // Serves only the trace text: the calls return how many cards are raised, and the bytes in
        // the buffer are not read.
        uint8_t out[28];
        SCOPED_TRACE(std::to_string(scene->HandRow().GetShotCard(out)) + " in the hand, " +
                     std::to_string(scene->ViewBottomRow().GetShotCard(out)) + " in the viewer");
        EXPECT_EQ(Vov()->VerdictFindDog(), c.ok)
            << int(c.qiaoChair) << " " << (c.hand.empty() ? 0 : int(c.hand[0])) << " "
            << (c.viewer.empty() ? 0 : int(c.viewer[0]));
    }
}

TEST_F(VovDogCall, TheDogCallAndPlayingAloneSendTheirRecords) {
    // Each of the three choices gets its own dog turn, because sending one ends the turn and
    // closes the panel and the viewer.
    Call();
    Raise(scene->ViewBottomRow(), {0x1A});
    Tap("Btn_Find_dog");
    Call();
    Raise(scene->HandRow(), {0x05});
    Tap("Btn_Find_dog");
    Call();
    Tap("Btn_Du_Da");
    const auto sent = frame.of(208);
    ASSERT_EQ(sent.size(), 3u);
    // The called card stands in both middle bytes, whether it came from the viewer or from the
    // hand. Playing alone puts 254 where the card would be and 1 in the last byte.
    EXPECT_EQ(sent[0].data, Bytes({0, 0x1A, 0x1A, 0}));
    EXPECT_EQ(sent[1].data, Bytes({0, 0x05, 0x05, 0}));
    EXPECT_EQ(sent[2].data, Bytes({0, 254, 0, 1}));
    EXPECT_FALSE(Shown("Panel_FindUser"));
    EXPECT_FALSE(Shown(scene->GetRoot()->getChildByName("Panel_BaseCard")));
}

TEST_F(VovDogCall, TheDogCardIsAnnouncedAndPlayBegins) {
    Call();
    // The dog card is 0x2E, the trump code 2 and the dog's chair 3.
    ASSERT_TRUE(Feed(125, srv::vovSelectDog(0x2E, 5, 2, 3, 0)));
    EXPECT_EQ(scene->GetPartnerChair(), 3);
    EXPECT_EQ(Vov()->GetDogCard(), 0x2E);
    EXPECT_EQ(Vov()->GetMasterCode(), 2);
    EXPECT_EQ(scene->GetGameStatus(), 8);
    // 0x2E splits into colour 2 and value 14. The picture file numbers the ace 1, giving 2_1,
    // while the sound below keeps 14, giving hongtao14.
    EXPECT_EQ(Picture(Find("Image_Find_Ban")), "scard/2_1.png");
    EXPECT_FLOAT_EQ(Find("Image_Find_Ban")->getScale(), 0.18f);
    EXPECT_FALSE(Shown("Text_Dog_Name")) << "the dog stays hidden until its card is played";
    // The name is filled in already and only hidden, so revealing the dog later just has to show
    // the node.
    EXPECT_EQ(TextOf(Find("Text_Dog_Name")), "player3");
    EXPECT_EQ(scene->GetClockNode()->getTag(), PartnerTableScene::CLOCK_END);
    EXPECT_EQ(scene->GetClockSeconds(), 15);
    EXPECT_TRUE(Shown("OutCard_button"));
    EXPECT_FALSE(Shown("Panel_FindUser"));
    // The sounds are counted after 0.6 seconds of stage time, and in the man's folders, since the
    // banker at chair 0 is a man.
    stage.advance(0.6);
    auto played = [&](const std::string& name) {
        return PlayedCount("Game/RiviViro_VOV/sound/man0/" + name + ".mp3") +
               PlayedCount("Game/RiviViro_VOV/sound/man1/" + name + ".mp3");
    };
    EXPECT_EQ(played("liangpai"), 1);
    EXPECT_EQ(played("hongtao/hongtao14"), 1);
    EXPECT_FALSE(Feed(125, Cut(srv::vovSelectDog(0x2E, 5, 2, 3, 0), 39)));
    // Trump codes run from 0 to 5, like the six permission entries, so 6 is refused.
    EXPECT_FALSE(Feed(125, srv::vovSelectDog(0x2E, 5, 6, 3, 0))) << "no such trump code";
}

TEST_F(VovDogCall, PlayingAloneShowsTheSidesAtOnceAndNamesNoCard) {
    Call();
    // 254 in the card's place means there is no dog card, and the partner chair is the banker's
    // own 0.
    ASSERT_TRUE(Feed(125, srv::vovSelectDog(254, 5, 2, 0, 0)));
    EXPECT_TRUE(scene->GetPlayAlone());
    EXPECT_TRUE(Shown("Image_Du_Da"));
    EXPECT_FALSE(Shown("Image_Find_Ban"));
    EXPECT_EQ(Picture(SeatPart(0, "UserFlag_zhuang")), "Game/RiviViro_VOV/res/right_zhuang.png");
    // With no hidden dog the sides are known at once, so the other four seats are all marked as
    // opponents before a card is played.
    for (int v = 1; v < 5; ++v) {
        EXPECT_TRUE(Shown(SeatPart(v, "UserFlag_zhuang")));
        EXPECT_EQ(Picture(SeatPart(v, "UserFlag_zhuang")), "Game/RiviViro_VOV/res/right_xian.png");
    }
    stage.advance(0.6);
    for (const std::string& e : Effects()) EXPECT_EQ(e.find("hongtao/"), std::string::npos) << e;
}

TEST_F(VovDogCall, TheDogIsRevealedWhenItsCardIsPlayed) {
    Call();
    ASSERT_TRUE(Feed(125, srv::vovSelectDog(0x2E, 5, 2, 3, 0)));
    // Chair 1 takes a five and a ten, 0x05 and 0x1A, which make the 15 checked below; the chair is
    // neither the banker 0 nor the dog 3.
    ASSERT_TRUE(Feed(111, srv::getScore(srv::Game::VOV, 1, {0x05, 0x1A})));
    srv::Play play;
    play.cards = {0x04};
    play.seat = 0;
    play.next = 1;
    play.index = 1;
    ASSERT_TRUE(Feed(101, srv::outCard(srv::Game::VOV, play)));
    EXPECT_FALSE(Shown("Text_Dog_Name"));
    EXPECT_EQ(TextOf(Find("Text_Xian_Score")), "15") << "chair 1's points, outside the banker side";

    // Chair 3 now plays the dog card itself and the record says the partner is shown. The play
    // before it lacked both, which is why the name was still hidden then.
    play.cards = {0x2E};
    play.seat = 3;
    play.next = 4;
    play.index = 2;
    play.vovPartnerShown = true;
    ASSERT_TRUE(Feed(101, srv::outCard(srv::Game::VOV, play)));
    EXPECT_TRUE(Shown("Text_Dog_Name"));
    gx::Node* dogFlag = SeatPart(3, "UserFlag_zhuang");
    EXPECT_EQ(Picture(dogFlag), "Game/RiviViro_VOV/res/right_ban.png");
    EXPECT_FALSE(Shown(dogFlag)) << "the dog's flag waits for its animation";
    EXPECT_EQ(Picture(SeatPart(1, "UserFlag_zhuang")), "Game/RiviViro_VOV/res/right_xian.png");
    EXPECT_TRUE(Shown(SeatPart(0, "UserFlag_zhuang")));
    // The dog's picture is set at once but its flag appears only when the animation is over, so
    // the stage has to run on before the second look.
    stage.advance(1.6);
    EXPECT_TRUE(Shown(dogFlag));
    EXPECT_EQ(scene->GetGameStatus(), 8);
}

TEST_F(VovCalling, TheTrumpPictureFollowsTheBankerAndTheImage) {
    // Banker 255 is nobody, so code 4 has no seat to be shown at and every trump picture stays
    // hidden until the next record names chair 2.
    ASSERT_TRUE(Feed(106, srv::selectMain(srv::Game::VOV, 255, 4, 0)));
    for (int v = 0; v < 5; ++v)
        EXPECT_FALSE(Shown(SeatPart(v, "Image_Zhu")));
    EXPECT_FALSE(Shown("Image_Find_Zhu"));
    ASSERT_TRUE(Feed(106, srv::selectMain(srv::Game::VOV, 2, 4, 0)));
    EXPECT_EQ(Picture(SeatPart(2, "Image_Zhu")), "Game/RiviViro_VOV/res/joker1_.png");
    EXPECT_EQ(Picture(Find("Image_Find_Zhu")), "Game/RiviViro_VOV/res/joker1_.png");
    EXPECT_TRUE(Shown("Image_Find_Zhu"));
    EXPECT_TRUE(Shown(SeatPart(2, "Image_Zhu")));
}

// The display seat only decides whether the trump is shown; a seat off the table still leaves the
// banker and the trump known.
TEST_F(VovCalling, ADisplaySeatWithoutAViewStillTakesTheBankerAndTheTrump) {
    // 5 is the first seat beyond a table of five; the others lie further out, up to the largest
    // byte.
    for (const uint8_t seat : {5, 9, 254, 255}) {
        SCOPED_TRACE(int(seat));
        // SetUp or the round before has left a table on the stage, so it is taken off before Build
        // adds the next one.
        scene->removeFromParent();
        Build(kVOV);
        srv::Start s;
        s.hand = kHand;
        ASSERT_TRUE(Feed(108, srv::gameStart(srv::Game::VOV, s)));
        // The panel must be open here, or its being closed after the trump record would prove
        // nothing.
        ASSERT_TRUE(Shown("Panel_ChooseColor"));
        EXPECT_TRUE(Feed(106, srv::selectMain(srv::Game::VOV, 2, 4, seat)));
        EXPECT_EQ(scene->GetBankerChair(), 2);
        EXPECT_EQ(Vov()->GetMasterCode(), 4);
        // Trump code 4 makes the small joker 0x41 the trump card even though no seat displays it.
        EXPECT_EQ(scene->HandRow().GetZhuCard(), 0x41);
        EXPECT_FALSE(Shown("Panel_ChooseColor"));
        EXPECT_FALSE(Shown("Image_Find_Zhu"));
    }
}

TEST_F(VovCalling, TheGameEndButtonSurrendersAndTheResultOpensAtOnce) {
    Open();
    EXPECT_TRUE(Shown("Btn_Game_End"));
    gx::Node* button = Find("Btn_Game_End");
    // Tapped through the stage and not through Tap, so the button must really be reachable by
    // touch.
    ASSERT_TRUE(gxtest::tapNode(button));
    ASSERT_EQ(frame.of(120).size(), 1u);
    EXPECT_EQ(frame.of(120)[0].data, Bytes({1}));
    // The button goes away with the tap, before the server has answered, so the surrender cannot
    // be sent twice from it.
    EXPECT_FALSE(Shown("Btn_Game_End"));
    srv::End e;
    e.bottom = kBottom;
    ASSERT_TRUE(Feed(102, srv::gameEnd(srv::Game::VOV, e)));
    // Checked without advancing the stage: after a surrender the result does not wait, and the
    // surrender mark is cleared for the next hand.
    EXPECT_TRUE(Shown("GameEndScore"));
    EXPECT_FALSE(scene->GetSurrender());
}

} // namespace
} // namespace partnertest
