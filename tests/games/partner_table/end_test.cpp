// The end of a round: record sizes, the bottom and its score, the result panel with its texts, rows and
// bankruptcy marks, the count-down, surrender, continue and the friend-room totals.
#include "tests/games/partner_table/table_fixture.h"

namespace partnertest {
namespace {


// Fixture for the tests below. Most of them build a table, fill an srv::End record, feed it as sub
// 102, advance the stage and read widgets under GameEndScore through InEnd. An ordinary end needs
// about 4.1 seconds of stage time before that panel opens. After a surrender, or an outright loss
// in RirOdaz, it is open as soon as Feed returns.
class End : public PartnerTable {
protected:
    // A table whose banker is chair 0; the own chair is `me`.
    void Round(const Game& game, uint16_t me = 0) {
        Build(game, me);
        // The high nibble of a card byte is its colour and the low nibble its rank, so 0x3A is the
        // ten of spades. RiviViro VOV is given a bare 3 in that place.
        const srv::Game g = ServerGame(game);
        ASSERT_TRUE(Feed(106, srv::selectMain(g, 0, g == srv::Game::VOV ? 3 : 0x3A, 0)));
        scene->SetGameStatus(3);
    }
    gx::Node* InEnd(const char* name) { return Find("GameEndScore", name); }
};

TEST_F(End, GameEndRecordsShorterThanTheirSizeChangeNothing) {
    struct Case {
        Game game;
        size_t size;
    };
    // Each game has its own record length, so one byte short means 99, 121, 111 and 116 bytes
    // here.
    const Case cases[] = {{kRereZa, 100}, {kRirOdaz, 122}, {kVOV, 112}, {kRerUdo, 117}};
    for (const Case& c : cases) {
        Round(c.game);
        srv::End e;
        e.bottom = Bytes(8, 0x05);
        const Bytes full = srv::gameEnd(ServerGame(c.game), e);
        // Pins the length the helper builds. Without it, the cut below might not be exactly one
        // byte short and the refusal would prove less.
        ASSERT_EQ(full.size(), c.size);
        EXPECT_FALSE(Feed(102, Cut(full, c.size - 1))) << c.game.name;
        EXPECT_FALSE(Feed(102, {})) << c.game.name;
        // Neither refused record may have moved the table out of play. The full record then sets
        // status 0, which shows that the same table was still able to end its round.
        EXPECT_EQ(scene->GetGameStatus(), 3) << c.game.name;
        EXPECT_TRUE(Feed(102, full)) << c.game.name;
        EXPECT_EQ(scene->GetGameStatus(), 0) << c.game.name;
        EXPECT_TRUE(Shown("GameEndInfo")) << c.game.name;
        // The table is taken out before the next pass builds another one. The other loops in this
        // file end the same way.
        scene->removeFromParent();
    }
}

// Walks through the two stages of an ordinary end. After 2.05 seconds the bottom's score is up and
// the panel is still closed; after 4.1 seconds the panel is open and its count-down runs on the
// own chair. Chair 1 is the own seat and wins 20, hence the winner's picture.
TEST_F(End, BottomScoreThenResultPanelWithCountDown) {
    Round(kRereZa, 1);
    srv::End e;
    // Worth 25 points: five for 0x05, ten for the ten 0x0A, ten for the king 0x1D, and nothing for
    // the two, three and four. With times = 2 the BaseScore text must read 50.
    e.bottom = {0x05, 0x0A, 0x1D, 0x02, 0x03, 0x04};
    e.times = 2;
    // points[0] is expected in the banker's text (Text_Zhuang) and points[1] in the other side's
    // (Text_Xian).
    e.points[0] = 40;
    e.points[1] = 85;
    e.score[0] = -20;
    e.score[2] = -20;
    e.score[1] = 20;
    e.score[3] = 20;
    EXPECT_TRUE(Feed(102, srv::gameEnd(srv::Game::RereZa, e)));
    EXPECT_EQ(TextOf(SeatPart(0, "Score_Num")), "");
    stage.advance(2.05);
    gx::Node* info = Find("GameEndInfo");
    EXPECT_TRUE(Shown(TLSeekNodeByName(info, "BaseScore")));
    EXPECT_EQ(TextOf(TLSeekNodeByName(info, "BaseScore")), "50");
    EXPECT_FALSE(Shown("GameEndScore"));
    stage.advance(2.05);
    EXPECT_TRUE(Shown("GameEndScore"));
    EXPECT_EQ(frame.gameEnds, 1);
    EXPECT_EQ(TextOf(InEnd("Text_Zhuang")), "40");
    EXPECT_EQ(TextOf(InEnd("Text_Xian")), "85");
    EXPECT_EQ(TextOf(InEnd("Text_Score_1")), "20");
    EXPECT_EQ(TextOf(InEnd("Text_Name_2")), "player2");
    EXPECT_EQ(scene->GetClockNode()->getTag(), PartnerTableScene::CLOCK_END);
    EXPECT_EQ(scene->GetClockChair(), 1);
    auto* flag = dynamic_cast<gx::ui::ImageView*>(InEnd("Image_WinFlag"));
    EXPECT_EQ(flag->getTextureFile(), "Game/RereZa_DodeDa/res/gamewin.png");
}

// The text is chosen by the sum of the two partners' scores, not by the own seat's score alone.
// The own chair is 0, so its side is chairs 0 and 2.
TEST_F(End, ResultTextFollowsTheOwnSideScore) {
    struct Case {
        int32_t sideScore; // the own side's score with a cell score of 1 (two seats share it)
        int text;
    };
    // The losing cases and zero fit half the score plus 3: -6 gives 0, -4 gives 1, -2 gives 2. The
    // winning cases from 2 to 14 fit half the score plus 2: 4 gives 4 and 14 gives 9. At 16 the
    // index is back at 3 instead of running on to 10.
    const Case cases[] = {{-6, 0}, {-4, 1}, {-2, 2}, {0, 3}, {2, 3}, {4, 4}, {14, 9}, {16, 3}};
    for (const Case& c : cases) {
        Round(kRereZa, 0);
        srv::End e;
        e.bottom = Bytes(6, 0x02);
        // The second partner gets the remainder, so the two shares add up to sideScore whatever
        // the rounding. The opponents get the negated shares, which keeps the round's sum at zero.
        e.score[0] = c.sideScore / 2;
        e.score[2] = c.sideScore - c.sideScore / 2;
        e.score[1] = -e.score[0];
        e.score[3] = -e.score[2];
        EXPECT_TRUE(Feed(102, srv::gameEnd(srv::Game::RereZa, e)));
        stage.advance(4.2);
        EXPECT_EQ(TextOf(InEnd("Text_Da_Guang")), scene->PlistTexts()[static_cast<size_t>(c.text)])
            << c.sideScore;
        scene->removeFromParent();
    }
}

// Covers two rules with one record: a surrender skips the waiting stages, and a seat counts as
// bankrupt only when its loss is greater than what its user holds.
TEST_F(End, SurrenderOpensTheResultAtOnceAndBankruptSeatsAreMarked) {
    Round(kRereZa, 0);
    // The two users hold 30 and 31 and both lose 31, so the pair sits on either side of the limit.
    CGlobalUnits::getInstance()->m_RoomUserMap[1001].lScore = 30;
    CGlobalUnits::getInstance()->m_RoomUserMap[1002].lScore = 31;
    scene->SetGameStatus(2);
    Find("Button_TouXiang")->setVisible(true);
    Tap("Button_TouXiang");
    ASSERT_EQ(frame.of(120).size(), 1u);
    srv::End e;
    e.bottom = Bytes(6, 0x02);
    e.score[1] = -31; // more than held: bankrupt
    e.score[2] = -31; // exactly held: not
    // No stage.advance follows, so the panel has to open while the record is handled. The
    // surrender flag must be cleared by then as well, or it would carry over into a later round.
    EXPECT_TRUE(Feed(102, srv::gameEnd(srv::Game::RereZa, e)));
    EXPECT_TRUE(Shown("GameEndScore"));
    EXPECT_FALSE(scene->GetSurrender());
    int marks = 0;
    gx::Vec2 at;
    for (gx::Node* child : Find("GameEndScore")->getChildren())
        if (auto* s = dynamic_cast<gx::Sprite*>(child);
            s && s->getTexturePath() == "Game/RereZa_DodeDa/res/pochan.png") {
            ++marks;
            at = s->getPosition();
        }
    EXPECT_EQ(marks, 1);
    // One mark alone could still be on the wrong seat, so its place is checked too: y 327 is the
    // row of chair 1.
    EXPECT_EQ(at, gx::Vec2(1100, 327));
}

// A chair whose user left shows nobody in its result row, also after a result that filled the row: no
// name, no numbers, no bankruptcy mark; and in a friend room no running total on its seat.
TEST_F(End, AResultRowOfAChairWithoutAUserShowsNobody) {
    for (const Game& g : kAllGames) {
        SCOPED_TRACE(g.name);
        Round(g, 0);
        srv::End e;
        e.bottom = Bytes(8, 0x02);
        // The loss of 900 must exceed what the user of chair 3 holds, since the first half of the
        // test needs a real bankruptcy mark that the second half can find gone.
        e.cardScore[3] = 15, e.outError[3] = -5, e.score[3] = -900, e.score[1] = 900;
        auto bankruptAtRow3 = [this] {
            for (gx::Node* child : Find("GameEndScore")->getChildren())
                if (auto* s = dynamic_cast<gx::Sprite*>(child); s && s->getPosition() == gx::Vec2(1100, 210) &&
                                                                 s->getTexturePath().find("pochan") != std::string::npos)
                    return true;
            return false;
        };
        ASSERT_TRUE(Feed(102, srv::gameEnd(ServerGame(g), e)));
        stage.advance(4.1);
        ASSERT_TRUE(Shown("GameEndScore"));
        EXPECT_EQ(TextOf(InEnd("Text_Name_3")), "player3");
        EXPECT_TRUE(bankruptAtRow3());

        // The user is removed from the seat first and the scene is told afterwards. The first end
        // left the status at 0, so it is put back to 3 before the same record is fed again. With
        // identical numbers in both rounds, the empty row can come only from the empty chair.
        Unseat(3);
        scene->EventUserLeave(3);
        scene->SetGameStatus(3);
        ASSERT_TRUE(Feed(102, srv::gameEnd(ServerGame(g), e)));
        stage.advance(4.1);
        ASSERT_TRUE(Shown("GameEndScore"));
        for (const char* row : {"Text_Name_3", "Text_CardScore_3", "Text_OutError_3", "Text_Score_3"})
            EXPECT_EQ(TextOf(InEnd(row)), "") << row;
        EXPECT_FALSE(bankruptAtRow3());
        EXPECT_EQ(TextOf(InEnd("Text_Name_1")), "player1");
        EXPECT_EQ(TextOf(InEnd("Text_Score_1")), "900");
        scene->removeFromParent();
    }
    Build(kRereZa, 0, SERVER_RULE_FRIEND);
    // Chair 2 has a total of 12 in the record but nobody sitting there, so its text stays blank.
    // Chair 3 must still get its -12, which shows that an empty chair does not stop the seats
    // after it.
    const int32_t totals[4] = {5, -5, 12, -12};
    Unseat(2);
    scene->EventUserLeave(2);
    ASSERT_TRUE(Feed(124, srv::historyScore(totals)));
    EXPECT_EQ(TextOf(SeatPart(2, "Text_Coin")), "");
    EXPECT_EQ(TextOf(SeatPart(3, "Text_Coin")), "-12");
}

// The banker's side shows the stage with its sign turned round, and INT32_MIN has no positive
// counterpart in 32 bits. The expected 2147483648 needs a negation in a wider type; negating as
// int32_t would overflow, which is undefined in C++.
TEST_F(End, RerUdoStageOfTheLeastValueIsShownWholeOnBothSides) {
    Round(kRerUdo, 0);
    Tap("Button_TouXiang"); // a surrender shows the result at once
    srv::End e;
    e.bottom = Bytes(8, 0x02);
    e.stage = INT32_MIN;
    EXPECT_TRUE(Feed(102, srv::gameEnd(srv::Game::RerUdo, e)));
    EXPECT_EQ(TextOf(InEnd("Text_OutError_0")), "2147483648");
    EXPECT_EQ(TextOf(InEnd("Text_OutError_1")), "-2147483648");
}

TEST_F(End, RerUdoStageInTheOutErrorColumnAndSurrenderOfFourBytes) {
    Round(kRerUdo, 0);
    scene->SetGameStatus(3);
    Tap("Button_TouXiang");
    ASSERT_EQ(frame.of(120).size(), 1u);
    // The surrender goes out as the number 1 in four bytes, lowest byte first, not as a single
    // byte.
    EXPECT_EQ(frame.of(120)[0].data, (Bytes{1, 0, 0, 0}));
    srv::End e;
    e.bottom = Bytes(8, 0x02);
    // Chairs 0 and 2 are the banker's side and read -5, while chairs 1 and 3 read 5. All four rows
    // are checked, so a sign taken per seat instead of per side would show up.
    e.stage = 5;
    EXPECT_TRUE(Feed(102, srv::gameEnd(srv::Game::RerUdo, e)));
    EXPECT_EQ(TextOf(InEnd("Text_OutError_0")), "-5");
    EXPECT_EQ(TextOf(InEnd("Text_OutError_2")), "-5");
    EXPECT_EQ(TextOf(InEnd("Text_OutError_1")), "5");
    EXPECT_EQ(TextOf(InEnd("Text_OutError_3")), "5");
}

TEST_F(End, VovDrawPictureAndItsOwnCountDown) {
    Round(kVOV, 1);
    srv::End e;
    e.bottom = Bytes(8, 0x02);
    // In RiviViro VOV a result of 0 is a draw, which has a picture of its own. The clock also
    // carries the game's own tag, CLOCK_VOV_END, so code that looks for the shared CLOCK_END would
    // not recognise it.
    e.result = 0;
    EXPECT_TRUE(Feed(102, srv::gameEnd(srv::Game::VOV, e)));
    stage.advance(4.2);
    auto* flag = dynamic_cast<gx::ui::ImageView*>(InEnd("Image_WinFlag"));
    EXPECT_EQ(flag->getTextureFile(), "Game/RiviViro_VOV/res/end_ping.png");
    EXPECT_EQ(scene->GetClockNode()->getTag(), RiviViro_VOVScene::CLOCK_VOV_END);
}

// The result panel's layout shows its throw text; RiviViro VOV's result starts with it and the partner
// marker hidden.
TEST_F(End, VovResultHidesTheThrowTextAndTheUnknownPartnersMarker) {
    Round(kVOV, 1);
    // Both widgets are switched on by hand before the record arrives. If they are hidden
    // afterwards, the result itself did it and not their earlier state.
    InEnd("Text_ShuaiPai")->setVisible(true);
    InEnd("Image_Other")->setVisible(true);
    srv::End e;
    e.bottom = Bytes(8, 0x02);
    ASSERT_TRUE(Feed(102, srv::gameEnd(srv::Game::VOV, e)));
    stage.advance(4.2);
    ASSERT_TRUE(Shown("GameEndScore"));
    EXPECT_FALSE(Shown(InEnd("Text_ShuaiPai")));
    EXPECT_FALSE(Shown(InEnd("Image_Other")));
}

// Every game's result count-down lasts what the table's free snapshot says, in every round, also where
// the round's start resets the table.
TEST_F(End, TheResultCountDownKeepsTheSnapshotsLengthFromRoundToRound) {
    const int32_t totals[5] = {};
    for (const Game& game : kAllGames) {
        SCOPED_TRACE(game.name);
        Build(game);
        const srv::Game g = ServerGame(game);
        // The four games have different snapshot layouts, but each is given 25, the count-down
        // length expected below.
        const Bytes free = g == srv::Game::RereZa    ? srv::rerezaFree(1, 25, totals)
                           : g == srv::Game::RirOdaz ? srv::rirodazFree(1, 25, totals)
                           : g == srv::Game::VOV     ? srv::vovFree(1, 25, totals)
                                                     : srv::rerudoFree(1, 25, 15);
        // The scene takes a pointer to writable bytes, so it gets a copy and the const record
        // stays untouched.
        Bytes copy = free;
        ASSERT_TRUE(scene->OnSocketSubGameScene(0, false, copy.data(), static_cast<uint16_t>(copy.size())));
        // The second pass is the one that matters: by then continue and a new start have both run,
        // and the 25 from the single snapshot must have survived them.
        for (int round = 0; round < 2; ++round) {
            srv::Start s;
            s.hand = Bytes(static_cast<size_t>(HandSize(game)), 0x03);
            ASSERT_TRUE(Feed(108, srv::gameStart(g, s)));
            srv::End e;
            e.bottom = Bytes(8, 0x02);
            ASSERT_TRUE(Feed(102, srv::gameEnd(g, e)));
            stage.advance(4.2);
            ASSERT_TRUE(Shown("GameEndScore")) << round;
            EXPECT_EQ(scene->GetClockSeconds(), 25) << round;
            Tap("Button_EndOk");
        }
        scene->removeFromParent();
    }
}

// A looker may neither continue nor change table; the next round still starts from a table without
// the last round's result panels, partner, called card, marks and levels.
TEST_F(End, ALookersTableIsResetForTheNextRound) {
    for (const Game& game : kAllGames) {
        SCOPED_TRACE(game.name);
        Build(game, 0);
        frame.lookon = true;
        const srv::Game g = ServerGame(game);
        const uint8_t drawn[4] = {0x03, 0x04, 0x05, 0x06};
        // Deals a round. RereZa DodeDa and RerUdo get their begin record (sub 122) before the
        // start record; the other two games begin with sub 108 directly. An ASSERT inside these
        // lambdas ends only the lambda, not the test.
        auto start = [&] {
            if (g == srv::Game::RereZa || g == srv::Game::RerUdo) {
                ASSERT_TRUE(Feed(122, srv::gameBegin(g, drawn, 0, 0, 10, 1)));
            }
            srv::Start s;
            s.hand = Bytes(static_cast<size_t>(HandSize(game)), 0x03);
            s.callRank = 10;
            ASSERT_TRUE(Feed(108, srv::gameStart(g, s)));
        };
        // Chair 0 banks, chair 2 partners; chair 3 takes a king per slot and both sides hold a red five.
        auto play = [&] {
            ASSERT_TRUE(Feed(106, srv::selectMain(g, 0, g == srv::Game::VOV ? 3 : 0x3A, 0)));
            if (g == srv::Game::RirOdaz) {
                ASSERT_TRUE(Feed(107, {0, 0x3D}));
            }
            ASSERT_TRUE(Feed(110, srv::findInfor(2)));
            // Emptying the journal here makes the sound counts cover this play alone, so the first
            // and second rounds can be compared as equals.
            gx::Audio::instance().clearJournal();
            ASSERT_TRUE(Feed(111, srv::getScore(g, 3, Bytes(12, 0x1D), {10, 0, 0, 10})));
            stage.advance(1.1);
        };
        start();
        play();
        // The first round's level and sound counts serve as the yardstick, since the numbers may
        // differ from game to game. Marks or levels left over from that round would change what
        // the second round plays.
        const int level = scene->GetScoreLevel();
        const int marks = PlayedCount("Game/RereZa_DodeDa/sound/qiangbi.mp3");
        const int levelSounds = PlayedCount(scene->ResFolder() + "/sound/po.mp3");
        srv::End e;
        e.bottom = Bytes(8, 0x02);
        ASSERT_TRUE(Feed(102, srv::gameEnd(g, e)));
        stage.advance(4.2);
        ASSERT_TRUE(Shown("GameEndInfo"));

        // The next round starts without a tap on Button_EndOk, as a looker cannot continue. The
        // start records alone have to clear the table.
        start();
        EXPECT_FALSE(Shown("GameEndInfo")) << "the last round's result panels go with its table";
        EXPECT_FALSE(Shown("GameEndScore"));
        // 255 stands for no partner known yet; chair 2 had the role in the round before.
        EXPECT_EQ(scene->GetPartnerChair(), 255);
        EXPECT_EQ(scene->GetScoreLevel(), 0);
        if (g == srv::Game::RirOdaz) {
            EXPECT_FALSE(Shown("Text_Score"));
            EXPECT_FALSE(Shown(Find("Image_FindCard")->getParent()));
        }
        // The same takes again play what they played in the first round.
        play();
        EXPECT_EQ(scene->GetScoreLevel(), level);
        EXPECT_EQ(PlayedCount("Game/RereZa_DodeDa/sound/qiangbi.mp3"), marks);
        EXPECT_EQ(PlayedCount(scene->ResFolder() + "/sound/po.mp3"), levelSounds);
        scene->removeFromParent();
    }
}

// Continuing forgets the last round's trump in the rules too: the next deal sorts the hand as a hand
// without trump (spades first), not with the old trump colour's cards in front.
TEST_F(End, TheNextDealSortsWithoutTheLastRoundsTrump) {
    for (const Game& game : {kRereZa, kRirOdaz}) {
        SCOPED_TRACE(game.name);
        Build(game, 0);
        const srv::Game g = ServerGame(game);
        ASSERT_TRUE(Feed(106, srv::selectMain(g, 0, 0x2A, 0))); // hearts
        scene->SetGameStatus(3);
        srv::End e;
        e.bottom = Bytes(8, 0x02);
        ASSERT_TRUE(Feed(102, srv::gameEnd(g, e)));
        stage.advance(4.2);
        Tap("Button_EndOk");
        srv::Start s;
        // The rest of the hand is fours of diamonds, and the heart is dealt ahead of the spade.
        // Sorted without trump, 0x34 moves in front of 0x24; with hearts still trump the heart
        // would stay first.
        s.hand = Bytes(static_cast<size_t>(HandSize(game)), 0x04);
        s.hand[0] = 0x24; // four of hearts
        s.hand[1] = 0x34; // four of spades
        ASSERT_TRUE(Feed(108, srv::gameStart(g, s)));
        // Gives the dealing time to finish. The count check that follows guards the two index
        // reads against a hand that is not complete.
        stage.advance(6.0);
        ASSERT_EQ(scene->HandRow().GetCardCount(), HandSize(game));
        EXPECT_EQ(scene->HandRow().GetCards()[0], 0x34);
        EXPECT_EQ(scene->HandRow().GetCards()[1], 0x24);
        scene->removeFromParent();
    }
}

// The same record is read from the banker's chair and from another one: 8 for the banker, 2 for
// chair 1. In this five-seat game the figures balance, as four other seats at 2 each make 8.
TEST_F(End, RirOdazOutrightLossCountsDoubleForTheBanker) {
    for (const uint16_t me : {0, 1}) {
        Round(kRirOdaz, me);
        srv::End e;
        e.bottom = Bytes(7, 0x02);
        e.bankerLost = 1;
        e.endDouble = 1;
        EXPECT_TRUE(Feed(102, srv::gameEnd(srv::Game::RirOdaz, e)));
        EXPECT_TRUE(Shown("GameEndScore")) << "an outright loss opens the panel at once";
        EXPECT_EQ(TextOf(InEnd("Text_DaoNum")), me == 0 ? "8" : "2");
        scene->removeFromParent();
    }
}

// One button, two outcomes. With the starting score a tap closes the panel, removes the clock and
// sends one ready message (main 100, sub 2). With a score of -1 the next tap leaves the table. The
// exit count is read after both taps, so it also shows that the first one did not leave.
TEST_F(End, ContinueGetsReadyOrLeavesWithANegativeScore) {
    Round(kRereZa);
    srv::End e;
    e.bottom = Bytes(6, 0x02);
    EXPECT_TRUE(Feed(102, srv::gameEnd(srv::Game::RereZa, e)));
    stage.advance(4.2);
    Tap("Button_EndOk");
    EXPECT_FALSE(Shown("GameEndScore"));
    EXPECT_EQ(scene->GetClockNode(), nullptr);
    size_t readies = 0;
    for (const auto& m : frame.sent)
        readies += m.main == 100 && m.sub == 2;
    EXPECT_EQ(readies, 1u);
    Me().lScore = -1;
    Tap("Button_EndOk");
    EXPECT_EQ(frame.exits.size(), 1u);
}

// Continuing gets ready only with ten of the room's cell scores where the game asks for them; the reset
// between the rounds does not make the check weigh the score against a cell score of 1.
TEST_F(End, ContinueWeighsTheScoreAgainstTheRoomsCellScore) {
    struct Case {
        Game game;
        int64_t score;
        bool ready;
    };
    // The limit is 10 times the cell score of 20, so 199 fails and 200 passes in RiviViro VOV and
    // RerUdo. Weighed against a cell score of 1 the limit would be 10, and 199 would wrongly pass.
    // The other two games get ready with 199.
    const Case cases[] = {{kVOV, 199, false},   {kVOV, 200, true},    {kRerUdo, 199, false},
                          {kRerUdo, 200, true}, {kRereZa, 199, true}, {kRirOdaz, 199, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.game.name) + " " + std::to_string(c.score));
        Build(c.game);
        const srv::Game g = ServerGame(c.game);
        srv::Start s;
        s.hand = Bytes(static_cast<size_t>(HandSize(c.game)), 0x03);
        s.cellScore = 20;
        ASSERT_TRUE(Feed(108, srv::gameStart(g, s)));
        srv::End e;
        e.bottom = Bytes(8, 0x02);
        ASSERT_TRUE(Feed(102, srv::gameEnd(g, e)));
        stage.advance(4.2);
        // The score is changed after the result is up, so the check has to use the value held at
        // the moment of the tap.
        Me().lScore = c.score;
        // Drops whatever was sent earlier in the round, so that the count below covers this tap
        // only.
        frame.sent.clear();
        Tap("Button_EndOk");
        size_t readies = 0;
        for (const auto& m : frame.sent)
            readies += m.main == 100 && m.sub == 2;
        EXPECT_EQ(readies, c.ready ? 1u : 0u);
        EXPECT_EQ(frame.exits.size(), c.ready ? 0u : 1u);
        scene->removeFromParent();
    }
}

TEST_F(End, FriendRoomTotalsOnTheSeats) {
    Build(kRereZa, 0, SERVER_RULE_FRIEND);
    const int32_t totals[4] = {5, -5, 12, -12};
    // Four 32-bit totals make 16 bytes, and 15 are refused. An empty record is accepted all the
    // same, so length zero must not be treated as a record that is too short.
    EXPECT_FALSE(Feed(124, Cut(srv::historyScore(totals), 15)));
    EXPECT_TRUE(Feed(124, {}));
    EXPECT_TRUE(Feed(124, srv::historyScore(totals)));
    EXPECT_EQ(TextOf(SeatPart(2, "Text_Coin")), "12");
    EXPECT_EQ(TextOf(SeatPart(1, "Text_Coin")), "-5");
    // The five-seat games take the sub as nothing.
    scene->removeFromParent();
    Build(kRirOdaz, 0, SERVER_RULE_FRIEND);
    EXPECT_TRUE(Feed(124, {1}));
}

// The view opens only once score cards have been taken, and a second touch closes it again. The
// five and the ten went to chair 1, which is not on the banker's side, so 15 appears under
// Text_xian and 0 under Text_zhuang.
TEST_F(End, TableScoreViewShowsTheTakenScoreCards) {
    Round(kRereZa);
    Feed(108, {});
    Find("Image_BanBk")->setVisible(true);
    scene->OnTouchShowTableScore();
    EXPECT_FALSE(Shown("Panel_TableScore"));
    const uint8_t cards[] = {0x05, 0x1A};
    scene->SetScoreCards(1, cards, 2);
    scene->OnTouchShowTableScore();
    EXPECT_TRUE(Shown("Panel_TableScore"));
    EXPECT_EQ(TextOf(Find("Panel_TableScore", "Text_xian")), "15");
    EXPECT_EQ(TextOf(Find("Panel_TableScore", "Text_zhuang")), "0");
    scene->OnTouchShowTableScore();
    EXPECT_FALSE(Shown("Panel_TableScore"));
}

// Each colour's row of the taken score cards in the game's own order: RereZa DodeDa tens, kings, fives;
// RirOdaz DuZar kings, tens, fives; the two others by card byte.
TEST_F(End, TableScoreRowsAreSortedTheGamesWay) {
    struct Case {
        Game game;
        Bytes diamonds, clubs;
    };
    const Case cases[] = {
        {kRereZa, {0x0A, 0x0D, 0x05}, {0x1A, 0x1D, 0x15}},
        {kRirOdaz, {0x0D, 0x0A, 0x05}, {0x1D, 0x1A, 0x15}},
        {kVOV, {0x05, 0x0A, 0x0D}, {0x15, 0x1A, 0x1D}},
        {kRerUdo, {0x05, 0x0A, 0x0D}, {0x15, 0x1A, 0x1D}},
    };
    // Reads one colour's row as the player sees it, sorted by x position and not by the order in
    // which the cards were added to the panel. If the panel is not found the result is empty, so
    // the comparison fails instead of the test crashing.
    auto row = [this](int colour) {
        std::vector<std::pair<float, uint8_t>> cards;
        gx::Node* panel = Find("Panel_TableScore", ("Panel_BaseCard_" + std::to_string(colour)).c_str());
        if (panel)
            for (gx::Node* child : panel->getChildren())
                if (auto* card = dynamic_cast<partner::PartnerPoker*>(child))
                    cards.emplace_back(card->getPositionX(), card->GetCardData());
        std::sort(cards.begin(), cards.end());
        Bytes out;
        for (const auto& c : cards)
            out.push_back(c.second);
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game.name);
        Round(c.game);
        Find("Image_BanBk")->setVisible(true);
        // Each colour is spread over both chairs: chair 1 brings 0x05 and 0x0D, chair 2 brings
        // 0x0A. A full row therefore needs the cards of all takers merged before sorting.
        const uint8_t first[] = {0x05, 0x1D, 0x0D}, second[] = {0x1A, 0x0A, 0x15};
        scene->SetScoreCards(1, first, 3);
        scene->SetScoreCards(2, second, 3);
        scene->OnTouchShowTableScore();
        ASSERT_TRUE(Shown("Panel_TableScore"));
        EXPECT_EQ(row(0), c.diamonds);
        EXPECT_EQ(row(1), c.clubs);
        scene->removeFromParent();
    }
}

} // namespace
} // namespace partnertest
