// RirOdaz DuZar's partner card: the choice and its record, the announcement to every seat, and the lead
// that follows.
#include "tests/games/partner_table/table_fixture.h"

namespace partnertest {
namespace {

// These tests drive the RirOdaz DuZar scene from a seat at chair 0 with fed records and read back
// its widgets, sounds, clock and sent messages. Naming trump (106) fixes the ten partner choices;
// a tap selects one and a second button sends it as 107. The 107 record that comes in shows the
// card and moves the game to status 4, and 119 then starts the lead clock.
class Find_ : public PartnerTable {
protected:
    RirOdaz_DuZarScene* RirOdaz() const { return dynamic_cast<RirOdaz_DuZarScene*>(scene); }
    void Banker(uint8_t trump) {
        Build(kRirOdaz, 0);
        // Chair 0 is both the own seat and the banker. A failed ASSERT leaves just this helper,
        // and the calling test runs on.
        ASSERT_TRUE(Feed(106, srv::selectMain(srv::Game::RirOdaz, 0, trump)));
        gx::Audio::instance().clearJournal();
    }
};

TEST_F(Find_, ChoicesNameTheCardsOfTheSideSuits) {
    Banker(0x22); // hearts are trump: the side suits are diamonds, clubs and spades
    const uint8_t expected[] = {0x25, 0x0D, 0x1D, 0x3D, 254, 0x42, 0x0E, 0x1E, 0x3E, 255};
    for (uint8_t choice = 0; choice < 10; ++choice)
        EXPECT_EQ(RirOdaz()->GetFindCard(choice), expected[choice]) << int(choice);
    // An index past the ten choices gives 255, the same value as choice 9.
    EXPECT_EQ(RirOdaz()->GetFindCard(200), 255);

    Tap("FindButton_3");
    EXPECT_EQ(scene->GetFindSelect(), 3);
    // Shown by hand, so the later check proves that confirming hides it.
    Find("Panel_FindUser")->setVisible(true);
    Tap("FindButton_10");
    ASSERT_EQ(frame.of(107).size(), 1u);
    // Choice 3 is 0x3D in the table above; card and index both travel.
    EXPECT_EQ(frame.of(107)[0].data, (Bytes{0, 0x3D, 3}));
    EXPECT_FALSE(Shown("Panel_FindUser"));
    frame.lookon = true;
    Tap("FindButton_10");
    EXPECT_EQ(frame.of(107).size(), 1u);
}

// A looker watching the banker after the bury waits for the call like every other seat.
TEST_F(Find_, ALookerWatchingTheBankerIsNotOfferedTheCall) {
    Build(kRirOdaz, 0);
    frame.lookon = true;
    srv::Start s;
    s.hand = Bytes(31, 0x03);
    ASSERT_TRUE(Feed(108, srv::gameStart(srv::Game::RirOdaz, s)));
    ASSERT_TRUE(Feed(106, srv::selectMain(srv::Game::RirOdaz, 0, 0x22)));
    ASSERT_TRUE(Feed(109, srv::sendBack(srv::Game::RirOdaz, 20, Bytes(7, 0x04), Bytes(31, 0x03), 0, 1)));
    EXPECT_FALSE(Shown("Panel_FindUser"));
    EXPECT_TRUE(Shown("Image_Msg2"));
    EXPECT_TRUE(frame.sent.empty());
}

TEST_F(Find_, AnnouncedCardShowsItsPictureAndVoiceAndOpensPlay) {
    Banker(0x22);
    EXPECT_FALSE(Feed(107, {0}));
    EXPECT_FALSE(Feed(107, {0, 0x4E}));
    EXPECT_TRUE(Feed(107, {0, 0x3D}));
    EXPECT_EQ(scene->GetGameStatus(), 4);
    auto* card = dynamic_cast<gx::ui::ImageView*>(Find("Image_FindCard"));
    EXPECT_EQ(card->getTextureFile(), "Game/RirOdaz_DuZar/res/3D.png");
    EXPECT_EQ(PlayedCount("Game/RirOdaz_DuZar/sound/man/selectkind/3K.mp3"), 1);
    for (int v = 0; v < 5; ++v)
        EXPECT_EQ(TextOf(SeatPart(v, "Score_Num")), "0");
    EXPECT_TRUE(Feed(107, {1, 0x0E}));
    EXPECT_EQ(PlayedCount("Game/RirOdaz_DuZar/sound/man/selectkind/fangkuaiAsp.mp3"), 1);
    // 254 is choice 4: a picture of its own replaces the card file.
    EXPECT_TRUE(Feed(107, {0, 254}));
    EXPECT_EQ(dynamic_cast<gx::ui::ImageView*>(Find("Image_FindType"))->getTextureFile(),
              "Game/RirOdaz_DuZar/res/duda.png");
    EXPECT_TRUE(Shown("Text_Score"));

    EXPECT_FALSE(Feed(119, {0, 0}));
    // The first byte must be below the five seats, so 7 is refused.
    EXPECT_FALSE(Feed(119, {7, 0, 10}));
    EXPECT_TRUE(Feed(119, {0, 0, 10}));
    EXPECT_EQ(scene->GetClockChair(), 0);
    EXPECT_EQ(scene->GetClockSeconds(), 10);
    EXPECT_TRUE(Shown("OutCard_button"));
}

TEST_F(Find_, OnlyRirOdazTakesTheFindMessages) {
    Build(kRereZa, 0);
    // RirOdaz refuses 0x4E, but here true says nothing about the content.
    EXPECT_TRUE(Feed(107, {0, 0x4E}));
    EXPECT_TRUE(Feed(119, {}));
}

} // namespace
} // namespace partnertest
