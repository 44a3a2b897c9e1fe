// Points taken in tricks: seat points, side digits, red-five marks, the level animations, the partner
// becoming known, and the refusal of take records that would run past a seat's slots.
#include "tests/games/partner_table/table_fixture.h"

namespace partnertest {
namespace {

// Sides are relative to the banker: Z digits add up the banker's seat and the known partner, X
// digits the other seats. That is why the tests here call Banker before they feed a take.
class Points : public PartnerTable {
protected:
    // A RereZa DodeDa table with the banker at chair 0 (spades ten trump).
    void Banker(const Game& game, uint8_t banker, uint16_t me = 0) {
        Build(game, me);
        // Any kind other than 17, 16 and 15 falls through to RerUdo, so a new game needs its own
        // branch or it will be fed RerUdo's records.
        const srv::Game g = game.kind == 17   ? srv::Game::RereZa
                            : game.kind == 16 ? srv::Game::RirOdaz
                            : game.kind == 15 ? srv::Game::VOV
                                              : srv::Game::RerUdo;
        // VOV is given the bare 3, the high nibble of 0x3A, where the others get the whole card
        // byte. A failed ASSERT leaves only this helper, and the calling test goes on without a
        // banker.
        ASSERT_TRUE(Feed(106, srv::selectMain(g, banker, g == srv::Game::VOV ? 3 : 0x3A, 0)));
        // PlayedCount reads this journal, so clearing it last keeps the sounds of earlier records,
        // and of an earlier pass in a loop, out of the counts.
        gx::Audio::instance().clearJournal();
    }
    // Joins the three digit labels with label 0 as the hundreds. Leading zeros stay, so 10 points
    // read "010".
    std::string Digits(const char* side) {
        std::string out;
        for (int i = 0; i < 3; ++i)
            out += TextOf(Find((std::string("AtlasLabel_") + side + "_Score_" + std::to_string(i)).c_str()));
        return out;
    }
};

TEST_F(Points, TakesAddUpPerSeatAndPerSide) {
    Banker(kRereZa, 0);
    // The low nibble is the rank: a 5 gives 5 points, ranks 10 (A) and 13 (D) give 10 each, so 5 +
    // 10 + 10 = 25.
    EXPECT_TRUE(Feed(111, srv::getScore(srv::Game::RereZa, 1, {0x05, 0x1A, 0x2D})));
    EXPECT_EQ(TextOf(SeatPart(1, "Score_Num")), "25");
    EXPECT_TRUE(Feed(111, srv::getScore(srv::Game::RereZa, 1, {0x35})));
    EXPECT_EQ(TextOf(SeatPart(1, "Score_Num")), "30");
    EXPECT_TRUE(Feed(111, srv::getScore(srv::Game::RereZa, 0, {0x0A})));
    EXPECT_EQ(Digits("Z"), "010");
    EXPECT_EQ(Digits("X"), "030");
    // Seat 2 joins the banker side once named the partner.
    EXPECT_TRUE(Feed(111, srv::getScore(srv::Game::RereZa, 2, {0x0D, 0x1D, 0x2D, 0x3D, 0x0A, 0x15, 0x25})));
    // Seat 2 took five cards of 10 and two of 5, 60 in all. Until the partner is known they count
    // for X: 30 + 60 = 90.
    EXPECT_EQ(Digits("X"), "090");
    // Naming seat 2 moves its 60 points across: Z becomes 10 + 60 = 70 and X falls back to 30.
    EXPECT_TRUE(Feed(110, srv::findInfor(2)));
    EXPECT_EQ(scene->GetPartnerChair(), 2);
    EXPECT_EQ(Digits("Z"), "070");
    EXPECT_EQ(Digits("X"), "030");
}

TEST_F(Points, TakeRecordsAreCheckedAgainstTheirCountAndTheSlots) {
    Banker(kRereZa, 0);
    Bytes short1 = srv::getScore(srv::Game::RereZa, 1, {0x05, 0x1A});
    EXPECT_FALSE(Feed(111, Cut(short1, short1.size() - 1)));
    EXPECT_FALSE(Feed(111, Cut(short1, 8)));
    EXPECT_FALSE(Feed(111, srv::getScore(srv::Game::RereZa, 4, {0x05})));
    Bytes huge = srv::getScore(srv::Game::RereZa, 1, {0x05});
    // The count lies low byte first at bytes 1 to 4. Clearing byte 1 and setting byte 4 makes it 1
    // << 24, which a decoder reading only the low byte would take for 0.
    huge[1] = 0;
    huge[4] = 1; // a 32-bit count of 16M
    EXPECT_FALSE(Feed(111, huge));
    EXPECT_EQ(scene->SeatPoints(1), 0);
    // Up to the 36 slots a seat has, and not one more.
    const Bytes many(36, 0x05);
    EXPECT_TRUE(Feed(111, srv::getScore(srv::Game::RereZa, 1, many)));
    EXPECT_EQ(TextOf(SeatPart(1, "Score_Num")), "180");
    // With all 36 slots full a further single take is still accepted, but it adds nothing and the
    // seat stays at 36 * 5 = 180. Only a record that itself claims 37 cards is refused.
    EXPECT_TRUE(Feed(111, srv::getScore(srv::Game::RereZa, 1, {0x05})));
    EXPECT_EQ(TextOf(SeatPart(1, "Score_Num")), "180");
    EXPECT_FALSE(Feed(111, srv::getScore(srv::Game::RereZa, 1, Bytes(37, 0x05))));
}

TEST_F(Points, RecordLayoutsOfTheOtherGames) {
    struct Case {
        Game game;
        srv::Game g;
    };
    for (const Case& c :
         {Case{kRirOdaz, srv::Game::RirOdaz}, Case{kRerUdo, srv::Game::RerUdo}, Case{kVOV, srv::Game::VOV}}) {
        Banker(c.game, 0);
        EXPECT_TRUE(Feed(111, srv::getScore(c.g, 1, {0x05, 0x1D}))) << c.game.name;
        EXPECT_EQ(TextOf(SeatPart(1, "Score_Num")), "15") << c.game.name;
        const Bytes full = srv::getScore(c.g, 1, {0x05});
        EXPECT_FALSE(Feed(111, Cut(full, full.size() - 1))) << c.game.name;
        scene->removeFromParent();
    }
}

TEST_F(Points, RedFiveMarksShowPerSideAndAnimateOnlyOnChange) {
    Banker(kRereZa, 0);
    EXPECT_TRUE(Feed(110, srv::findInfor(2)));
    // The marks are per seat, one picture for each 10: seat 0's 10 and partner seat 2's 20 light
    // all three Z pictures, with one sound for the three together.
    EXPECT_TRUE(Feed(111, srv::getScore(srv::Game::RereZa, 0, {}, {10, 0, 20, 0})));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Shown(Find(("Image_Z_DodeDa_" + std::to_string(i)).c_str()))) << i;
        EXPECT_FALSE(Shown(Find(("Image_X_DodeDa_" + std::to_string(i)).c_str()))) << i;
    }
    EXPECT_EQ(PlayedCount("Game/RereZa_DodeDa/sound/qiangbi.mp3"), 1);
    EXPECT_TRUE(Feed(111, srv::getScore(srv::Game::RereZa, 0, {}, {10, 0, 20, 0})));
    EXPECT_EQ(PlayedCount("Game/RereZa_DodeDa/sound/qiangbi.mp3"), 1);
    // Seats 1 and 3 bring 9 and 10, which makes one whole ten, so only X picture 0 lights up. Z is
    // unchanged and adds no sound of its own.
    EXPECT_TRUE(Feed(111, srv::getScore(srv::Game::RereZa, 0, {}, {10, 9, 20, 10})));
    EXPECT_TRUE(Shown(Find("Image_X_DodeDa_0")));
    EXPECT_FALSE(Shown(Find("Image_X_DodeDa_1")));
    EXPECT_EQ(PlayedCount("Game/RereZa_DodeDa/sound/qiangbi.mp3"), 2);
}

TEST_F(Points, OtherSideLevelsPlayTheirAnimationOncePerRise) {
    struct Case {
        uint16_t me;
    };
    // The same rises are watched from chair 1, on the side that scores, and from chair 0, the
    // banker's own seat.
    for (const Case& c : {Case{1}, Case{0}}) {
        Banker(kRereZa, 0, c.me);
        EXPECT_TRUE(Feed(111, srv::getScore(srv::Game::RereZa, 3, Bytes(11, 0x1A)))); // 110
        stage.advance(1.1);
        EXPECT_EQ(scene->GetScoreLevel(), 0);
        EXPECT_TRUE(Feed(111, srv::getScore(srv::Game::RereZa, 3, {0x05, 0x05, 0x05}))); // 125
        EXPECT_EQ(scene->GetScoreLevel(), 1);
        stage.advance(1.05);
        EXPECT_EQ(PlayedCount("Game/RereZa_DodeDa/sound/po.mp3"), 1);
        EXPECT_TRUE(Feed(111, srv::getScore(srv::Game::RereZa, 3, {0x05})));
        stage.advance(1.1);
        EXPECT_EQ(PlayedCount("Game/RereZa_DodeDa/sound/po.mp3"), 1);
        // 130 + 12 * 10 = 250 lifts the level from 1 straight to 3, yet only one more sound plays.
        // The 27 cards fed in all stay below the seat's 36 slots, so none is dropped.
        EXPECT_TRUE(Feed(111, srv::getScore(srv::Game::RereZa, 3, Bytes(12, 0x1D)))); // 250
        EXPECT_EQ(scene->GetScoreLevel(), 3);
        stage.advance(1.1);
        EXPECT_EQ(PlayedCount("Game/RereZa_DodeDa/sound/po.mp3"), 2);
        scene->removeFromParent();
    }
}

TEST_F(Points, FirstGamesCountTheirTakesUnderTheGameKey) {
    gx::Settings::instance().setIntegerForKey("RerUdo_Forty_FRISTGAME1", 1);
    Banker(kRerUdo, 0);
    EXPECT_EQ(scene->FirstGame(), 1);
    EXPECT_TRUE(Feed(111, srv::getScore(srv::Game::RerUdo, 1, {0x05})));
    EXPECT_EQ(gx::Settings::instance().getIntegerForKey("RerUdo_Forty_FRISTGAME1", 0), 2);
    EXPECT_TRUE(Feed(111, srv::getScore(srv::Game::RerUdo, 1, {0x05})));
    EXPECT_TRUE(Feed(111, srv::getScore(srv::Game::RerUdo, 1, {0x05})));
    // Three takes starting from 1 leave 3 and not 4, so the count does not rise with every take.
    EXPECT_EQ(gx::Settings::instance().getIntegerForKey("RerUdo_Forty_FRISTGAME1", 0), 3);
    // The settings outlive the test, so the key goes back to 0 to keep later tables from starting
    // as a first game.
    gx::Settings::instance().setIntegerForKey("RerUdo_Forty_FRISTGAME1", 0);
}

TEST_F(Points, PartnerKnownNeedsAUserAtTheSeat) {
    Banker(kRirOdaz, 0);
    Unseat(3);
    EXPECT_FALSE(Feed(110, srv::findInfor(3)));
    EXPECT_FALSE(Feed(110, srv::findInfor(9)));
    EXPECT_FALSE(Feed(110, {}));
    // 255 stands for no partner known, and the three refused records must leave it so.
    EXPECT_EQ(scene->GetPartnerChair(), 255);
    EXPECT_TRUE(Feed(110, srv::findInfor(2)));
    EXPECT_TRUE(Shown(SeatPart(2, "UserFlag")));
    EXPECT_TRUE(Shown("Text_Score"));
    EXPECT_EQ(TextOf(Find("Text_Ban_Name")), "player2");
}

TEST_F(Points, VovFlyingPointsOnlyForTheOtherSide) {
    Banker(kVOV, 0);
    EXPECT_TRUE(Feed(111, srv::getScore(srv::Game::VOV, 0, {0x05})));
    EXPECT_EQ(PlayedCount("Game/RiviViro_VOV/sound/getscore.mp3"), 0);
    // Time runs on before the second count so that a sound started with a delay would be caught
    // too.
    stage.advance(0.5);
    EXPECT_EQ(PlayedCount("Game/RiviViro_VOV/sound/getscore.mp3"), 0);
    EXPECT_TRUE(Feed(111, srv::getScore(srv::Game::VOV, 1, {0x05})));
    stage.advance(0.5);
    EXPECT_EQ(PlayedCount("Game/RiviViro_VOV/sound/getscore.mp3"), 1);
}

} // namespace
} // namespace partnertest
