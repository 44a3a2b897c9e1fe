// The opening of a round: start records and the deal, the speed-up, the card draw, the colour call,
// banker and trump, the bottom to the banker and the bury.
#include "games/partner/rerudo_forty/rerudo_forty_game_logic.h"
#include "tests/games/partner_table/table_fixture.h"

namespace partnertest {
namespace {

int BottomSize(const Game& g) { return g.kind == 17 ? 6 : g.kind == 16 ? 7 : 8; }

class Opening : public PartnerTable {
protected:
    // A full record that is accepted as it stands, for tests to change field by field. The cell
    // score 5 differs from the 1 of a fresh scene, so a record that was taken can be told from one
    // that was refused.
    srv::Start StartOf(const Game& g, uint32_t dealMs = 3900) {
        srv::Start s;
        s.hand = srv::hand(HandSize(g));
        s.dealMs = dealMs;
        s.dealSeconds = 4;
        s.cellScore = 5;
        return s;
    }
    Bytes Row() {
        auto& row = scene->HandRow();
        return Bytes(row.GetCards(), row.GetCards() + row.GetCardCount());
    }
};

TEST_F(Opening, StartRecordsShorterThanTheirLayoutChangeNothing) {
    struct Case {
        Game game;
        size_t size;
    };
    // Sizes are the exact record lengths. Each record is fed one byte short, then empty, then
    // whole, on the same scene, so the refusals must also leave nothing behind that stops the good
    // record.
    const Case cases[] = {{kRereZa, 55}, {kRirOdaz, 48}, {kVOV, 33}, {kRerUdo, 48}};
    for (const Case& c : cases) {
        Build(c.game);
        const Bytes full = srv::gameStart(ServerGame(c.game), StartOf(c.game));
        ASSERT_EQ(full.size(), c.size) << c.game.name;
        EXPECT_FALSE(Feed(108, Cut(full, c.size - 1))) << c.game.name;
        EXPECT_FALSE(Feed(108, {})) << c.game.name;
        EXPECT_EQ(scene->GetGameStatus(), 0) << c.game.name;
        EXPECT_EQ(scene->GetCellScore(), 1) << c.game.name;
        EXPECT_TRUE(Feed(108, full)) << c.game.name;
        EXPECT_EQ(scene->GetGameStatus(), c.game.kind == 18 ? 2 : 1) << c.game.name;
        EXPECT_EQ(scene->GetCellScore(), 5) << c.game.name;
        scene->removeFromParent();
    }
}

TEST_F(Opening, StartRecordsWithForeignCardsOrSeatsAreRefused) {
    Build(kRereZa);
    srv::Start s = StartOf(kRereZa);
    // 0x4E is a joker in the other card notation but no card here; one foreign byte refuses the
    // whole record.
    s.hand[7] = 0x4E;
    EXPECT_FALSE(Feed(108, srv::gameStart(srv::Game::RereZa, s)));
    s = StartOf(kRereZa);
    s.firstSeat = 4;
    EXPECT_FALSE(Feed(108, srv::gameStart(srv::Game::RereZa, s)));
    EXPECT_EQ(scene->GetGameStatus(), 0);
    // 255 stands for no first seat and is accepted, while 4 is past the last chair, 3.
    s.firstSeat = 255;
    EXPECT_TRUE(Feed(108, srv::gameStart(srv::Game::RereZa, s)));
}

TEST_F(Opening, RereZaDealsItsHandSortedCardByCardAndMarksTheTens) {
    Build(kRereZa, 0);
    srv::Start s = StartOf(kRereZa);
    s.hand[0] = 0x41; // a joker first: no button changes
    s.hand[1] = 0x2A; // the ten of hearts
    s.firstSeat = 2;
    EXPECT_TRUE(Feed(108, srv::gameStart(srv::Game::RereZa, s)));
    EXPECT_TRUE(Shown("SelectBanker"));
    EXPECT_TRUE(Shown("Panel_CardInfo"));
    EXPECT_TRUE(Shown("Image_BanBk"));
    for (const char* b : {"FangKuai", "MeiHua", "HongTao", "HeiTao"})
        EXPECT_TRUE(Shown(Find(b, "Image_no"))) << b;
    EXPECT_FLOAT_EQ(scene->GetDealSeconds(), 3.9f);
    // 3900 ms over 39 cards is 0.1 s a card, so after 0.15 s two cards are out: the joker and the
    // ten of hearts, whose mark goes while diamonds keep theirs.
    stage.advance(0.15);
    EXPECT_EQ(scene->GetDealStep(), 2);
    EXPECT_FALSE(Shown(Find("HongTao", "Image_no")));
    EXPECT_TRUE(Shown(Find("FangKuai", "Image_no")));
    stage.advance(4.5);
    EXPECT_EQ(scene->GetDealStep(), 39);
    Bytes expect(s.hand.begin(), s.hand.end());
    std::sort(expect.begin(), expect.end());
    Bytes shown = Row();
    ASSERT_EQ(shown.size(), 39u);
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, expect);
    EXPECT_GE(PlayedCount("Game/RereZa_DodeDa/sound/sendcard.mp3"), 39);
    EXPECT_EQ(PlayedCount("Game/RereZa_DodeDa/sound/man/kaishifanzhuang.mp3"), 1);
    EXPECT_TRUE(Shown("FirstUserText"));
}

TEST_F(Opening, SpeedUpDealsTheRestFastWithoutMarkingTens) {
    Build(kRereZa);
    srv::Start s = StartOf(kRereZa, 39000); // one card a second
    s.hand[5] = 0x0A;                       // the ten of diamonds, dealt in the fast phase
    EXPECT_TRUE(Feed(108, srv::gameStart(srv::Game::RereZa, s)));
    stage.advance(1.5);
    // Fewer than five steps are done, so hand[5] is still to come when the speed-up arrives.
    const int before = scene->GetDealStep();
    EXPECT_LT(before, 5);
    EXPECT_TRUE(Feed(1001, {}));
    stage.advance(8.5); // 39 fast steps of 39 / 5 / 39 s
    EXPECT_EQ(scene->GetDealStep(), 39);
    // The fast phase adds cards without touching the ten marks, so the mark is still shown though
    // the ten of diamonds is in the hand.
    EXPECT_TRUE(Shown(Find("FangKuai", "Image_no")));
    EXPECT_EQ(scene->HandRow().GetCardCount(), 39);
    // A speed-up after the deal stops at its first step.
    EXPECT_TRUE(Feed(1001, {}));
    stage.advance(0.1);
    EXPECT_EQ(scene->HandRow().GetPanel()->getNumberOfRunningActions(), 0u);
}

TEST_F(Opening, LookerWithoutLeaveSeesOnlyBacks) {
    Build(kRereZa);
    frame.lookon = true;
    EXPECT_TRUE(Feed(108, srv::gameStart(srv::Game::RereZa, StartOf(kRereZa))));
    EXPECT_FALSE(Shown("SelectBanker"));
    stage.advance(5.0);
    const Bytes row = Row();
    ASSERT_EQ(row.size(), 39u);
    EXPECT_TRUE(std::all_of(row.begin(), row.end(), [](uint8_t c) { return c == 0; }));
    EXPECT_TRUE(Feed(109, srv::sendBack(srv::Game::RereZa, 20, srv::hand(6, 40), srv::hand(39), 2, 0)));
    const Bytes withBottom = Row();
    // all_of is true for an empty list, so the row must be shown to hold cards before the test for
    // backs means something.
    ASSERT_FALSE(withBottom.empty());
    EXPECT_TRUE(std::all_of(withBottom.begin(), withBottom.end(), [](uint8_t c) { return c == 0; }));
    // No new record comes with the leave, so the scene must have kept the true cards behind the
    // backs and can turn them over now.
    scene->updateLookonState(true);
    EXPECT_NE(Row()[0], 0);
}

TEST_F(Opening, CardByCardDealsOfTheTwoDeckGames) {
    for (const Game& game : {kVOV, kRerUdo}) {
        Build(game);
        srv::Start s = StartOf(game);
        // The two of hearts comes first. In RiviViro VOV it opens the hearts button within 0.1 s,
        // while spades stays disabled.
        s.hand[0] = 0x22;
        s.callRank = 5;
        EXPECT_TRUE(Feed(108, srv::gameStart(ServerGame(game), s)));
        stage.advance(0.1);
        if (game.kind == 15) {
            auto* hearts = dynamic_cast<gx::ui::Widget*>(Find("Button_HongTao"));
            ASSERT_NE(hearts, nullptr);
            EXPECT_TRUE(hearts->isEnabled());
            EXPECT_FALSE(dynamic_cast<gx::ui::Widget*>(Find("Button_HeiTao"))->isEnabled());
        } else {
            EXPECT_EQ(scene->GetCallRank(), 5);
            EXPECT_EQ(SingleZhuPai::m_bCurrentCallCard, 5);
        }
        stage.advance(5.0);
        EXPECT_EQ(scene->GetDealStep(), HandSize(game)) << game.name;
        EXPECT_EQ(scene->HandRow().GetCardCount(), HandSize(game)) << game.name;
        scene->removeFromParent();
    }
}

TEST_F(Opening, CardDrawShowsOneCardPerSeat) {
    for (const Game& game : {kRereZa, kRerUdo}) {
        Build(game, 1);
        const uint8_t drawn[4] = {0x05, 0x16, 0x27, 0x38};
        // The record carries a card per chair, then the two chairs that change places, 1 and 3,
        // and the call rank 9, which is checked for RerUdo Forty.
        const Bytes full = srv::gameBegin(ServerGame(game), drawn, 1, 3, 9, 1, 3);
        EXPECT_FALSE(Feed(122, Cut(full, full.size() - 1))) << game.name;
        EXPECT_TRUE(Feed(122, full)) << game.name;
        for (uint16_t chair = 0; chair < 4; ++chair) {
            // The record is in chair order but the rows are in view order, seen from own chair 1;
            // without ViewOf the cards would be looked for at the wrong seats.
            const uint16_t view = scene->ViewOf(chair);
            EXPECT_EQ(scene->DrawRow(view).GetCardCount(), 1);
            EXPECT_EQ(scene->DrawRow(view).GetCards()[0], drawn[chair]);
            EXPECT_TRUE(Shown(scene->DrawRow(view).GetPanel()));
        }
        EXPECT_EQ(scene->GetChangeChair()[0], 1);
        EXPECT_EQ(scene->GetChangeChair()[1], 3);
        if (game.kind == 18) {
            EXPECT_EQ(scene->GetCallRank(), 9);
            EXPECT_EQ(scene->GetGameStatus(), 2);
            EXPECT_EQ(TextOf(Find("Panel_bk", "Text_ShuaiPai")), "0/3");
        }
        // Chair 7 as the second of the pair is outside 0 to 3, so the record is refused although
        // its length is right.
        const Bytes badSeat = srv::gameBegin(ServerGame(game), drawn, 1, 7);
        EXPECT_FALSE(Feed(122, badSeat));
        scene->removeFromParent();
    }
    // The same sub is RiviViro VOV's knock turn, whose 60 bytes a short record lacks.
    Build(kVOV);
    EXPECT_FALSE(Feed(122, {1, 2}));
    EXPECT_EQ(scene->GetGameStatus(), 0);
}

// The card draw opens a new round over the last one's result: a full record clears the result panel
// (for a looker also the side digits and, in RereZa DodeDa, the red-five marks); a short one is refused
// and leaves the panel as it stands.
TEST_F(Opening, CardDrawClearsTheResultPanelOnlyFromAFullRecord) {
    struct Case {
        Game game;
        bool looker;
    };
    const Case cases[] = {{kRereZa, false}, {kRereZa, true}, {kRerUdo, false}, {kRerUdo, true}};
    const uint8_t drawn[4] = {0x05, 0x16, 0x27, 0x38};
    for (const Case& c : cases) {
        const std::string label = std::string(c.game.name) + (c.looker ? " looker" : " seated");
        Build(c.game, 0);
        frame.lookon = c.looker;
        const srv::Game g = ServerGame(c.game);
        ASSERT_TRUE(Feed(106, srv::selectMain(g, 0, 0x3A, 0)));
        srv::End e;
        e.bottom = Bytes(8, 0x02);
        ASSERT_TRUE(Feed(102, srv::gameEnd(g, e)));
        stage.advance(4.2);
        // The side points as a looker who came in late still sees them.
        ASSERT_TRUE(Feed(111, srv::getScore(g, 1, {0x05, 0x0A, 0x1D, 0x2D}, {0, 20, 0, 0})));
        Find("Button_LastCard")->setVisible(true);
        Find("Ready_button")->setVisible(true);
        auto digits = [&] {
            std::string out;
            for (const char* side : {"AtlasLabel_Z_Score_", "AtlasLabel_X_Score_"})
                for (int i = 0; i < 3; ++i) out += TextOf(Find((side + std::to_string(i)).c_str()));
            return out;
        };
        const std::string before = digits();
        // The first three digits are one side's points, the last three the other's. The cards 5,
        // 10, K and K are worth 5 + 10 + 10 + 10 = 35.
        ASSERT_EQ(before, "000035") << label;
        if (c.game.kind == 17) {
            ASSERT_TRUE(Shown("Image_X_DodeDa_1")) << label;
        }
        ASSERT_TRUE(Shown("GameEndInfo")) << label;
        ASSERT_TRUE(Shown("GameEndScore")) << label;

        const Bytes full = srv::gameBegin(g, drawn, 1, 3, 9, 1, 3);
        // A record one byte short and an empty one must both be refused before anything is
        // cleared, or the table would lose its result without a new round beginning.
        EXPECT_FALSE(Feed(122, Cut(full, full.size() - 1))) << label;
        EXPECT_FALSE(Feed(122, {})) << label;
        for (const char* name : {"GameEndInfo", "GameEndScore", "Button_LastCard", "Ready_button"})
            EXPECT_TRUE(Shown(name)) << label << " " << name;
        EXPECT_EQ(digits(), before) << label;

        ASSERT_TRUE(Feed(122, full)) << label;
        for (const char* name : {"GameEndInfo", "GameEndScore", "Button_LastCard"})
            EXPECT_FALSE(Shown(name)) << label << " " << name;
        // Only RerUdo Vivuz's clearing takes the ready button too.
        EXPECT_EQ(Shown("Ready_button"), c.game.kind == 17) << label;
        EXPECT_EQ(digits(), c.looker ? "000000" : before) << label;
        if (c.game.kind == 17) {
            EXPECT_EQ(Shown("Image_X_DodeDa_1"), !c.looker) << label;
        }
        scene->removeFromParent();
    }
}

TEST_F(Opening, ColourClickRecordsPerGame) {
    struct Case {
        Game game;
        const char* button;
        std::vector<std::pair<uint16_t, Bytes>> sent;
    };
    // The first data byte is 0 and the second the colour, diamonds 0 to spades 3; RiviViro VOV
    // sends 5 for the joker button and fills up to six bytes with zeros, RerUdo Forty to three.
    // RereZa DodeDa and RirOdaz DuZar follow the call with an empty record, and that order is
    // checked.
    const Case cases[] = {
        {kRereZa, "HongTao", {{106, {0, 2}}, {107, {}}}},
        {kRirOdaz, "HeiTao", {{106, {0, 3}}, {300, {}}}},
        {kRerUdo, "MeiHua", {{106, {0, 1, 0}}}},
        {kVOV, "Button_Joker0", {{207, {0, 5, 0, 0, 0, 0}}}},
        {kVOV, "Button_FangKuai", {{207, {0, 0, 0, 0, 0, 0}}}},
    };
    for (const Case& c : cases) {
        Build(c.game);
        // A free table takes no colour: the call belongs to the round.
        Tap(c.button);
        EXPECT_TRUE(frame.sent.empty()) << c.game.name;
        ASSERT_TRUE(Feed(108, srv::gameStart(ServerGame(c.game), StartOf(c.game))));
        stage.advance(5.0);
        frame.sent.clear();
        Tap(c.button);
        ASSERT_EQ(frame.sent.size(), c.sent.size()) << c.game.name;
        for (size_t i = 0; i < c.sent.size(); ++i) {
            EXPECT_EQ(frame.sent[i].main, 200);
            EXPECT_EQ(frame.sent[i].sub, c.sent[i].first) << c.game.name;
            EXPECT_EQ(frame.sent[i].data, c.sent[i].second) << c.game.name;
        }
        frame.lookon = true;
        frame.sent.clear();
        Tap(c.button);
        EXPECT_TRUE(frame.sent.empty()) << c.game.name;
        scene->removeFromParent();
    }
}

TEST_F(Opening, BankerAndTrumpMarkTheRowsAndTheSeats) {
    Build(kRereZa, 0);
    EXPECT_TRUE(Feed(108, srv::gameStart(srv::Game::RereZa, StartOf(kRereZa))));
    // Three refusals in turn: a byte short, chair 7, and a card byte this game lacks. The banker
    // must still be 255, none, after them.
    EXPECT_FALSE(Feed(106, {1}));
    EXPECT_FALSE(Feed(106, {7, 0x2A}));
    EXPECT_FALSE(Feed(106, {1, 0x4E}));
    EXPECT_EQ(scene->GetBankerChair(), 255);
    EXPECT_TRUE(Feed(106, srv::selectMain(srv::Game::RereZa, 1, 0x2A)));
    EXPECT_EQ(scene->GetBankerChair(), 1);
    EXPECT_EQ(scene->GetMasterCard(), 0x2A);
    // The trump card has to reach the hand row and the played rows, because each row holds its own
    // trump and groups its cards by it.
    EXPECT_EQ(scene->HandRow().GetZhuCard(), 0x2A);
    EXPECT_EQ(scene->PlayedRow(3).GetZhuCard(), 0x2A);
    EXPECT_FALSE(Shown("SelectBanker"));
    // Gives an empty string when the node is missing or no image, so the comparison fails instead
    // of following a null pointer.
    auto picture = [&](int view) {
        auto* image = dynamic_cast<gx::ui::ImageView*>(SeatPart(view, "UserFlag_zhuang"));
        return image ? image->getTextureFile() : std::string();
    };
    // Own chair is 0, so views equal chairs. The banker is 1 and the partner sits two seats on, at
    // 3; the other two belong to the opposing side.
    EXPECT_EQ(picture(1), "Game/RereZa_DodeDa/res/right_zhuang.png");
    EXPECT_EQ(picture(3), "Game/RereZa_DodeDa/res/right_ban.png");
    EXPECT_EQ(picture(0), "Game/RereZa_DodeDa/res/right_xian.png");
    EXPECT_EQ(picture(2), "Game/RereZa_DodeDa/res/right_xian.png");
    EXPECT_TRUE(Shown(SeatPart(1, "Image_Zhu")));
    EXPECT_TRUE(Shown("Image_Find_Zhu"));
    EXPECT_EQ(PlayedCount("Game/RereZa_DodeDa/sound/woman/wang_2.mp3"), 1);
}

TEST_F(Opening, VovTrumpNumberBecomesTheRowsTrumpCard) {
    Build(kVOV);
    // Five bytes are too few, and trump number 6 is out of range; 4 is taken and stands for the
    // small joker's byte 0x41.
    EXPECT_FALSE(Feed(106, {1, 0, 2, 0, 0}));
    EXPECT_FALSE(Feed(106, srv::selectMain(srv::Game::VOV, 1, 6, 0)));
    EXPECT_TRUE(Feed(106, srv::selectMain(srv::Game::VOV, 1, 4, 0)));
    EXPECT_EQ(scene->HandRow().GetZhuCard(), 0x41);
    // A colour becomes the two of that colour, 3 giving 3 << 4 | 2 = 0x32, while 9 is outside the
    // trump numbers and comes back unchanged.
    EXPECT_EQ(RiviViro_VOVScene::SetMastCard(3), 0x32);
    EXPECT_EQ(RiviViro_VOVScene::SetMastCard(9), 9);
}

TEST_F(Opening, BottomGoesToTheOwnBankerWhoBuriesExactlyTheBottomCount) {
    Build(kRereZa, 2);
    EXPECT_TRUE(Feed(108, srv::gameStart(srv::Game::RereZa, StartOf(kRereZa))));
    EXPECT_TRUE(Feed(106, srv::selectMain(srv::Game::RereZa, 2, 0x3A)));
    const Bytes bottom = {0x05, 0x05, 0x1D, 0x2E, 0x41, 0x42};
    const Bytes full = srv::sendBack(srv::Game::RereZa, 30, bottom, srv::hand(39), 2, 0);
    EXPECT_FALSE(Feed(109, Cut(full, 59)));
    EXPECT_TRUE(Feed(109, full));
    EXPECT_TRUE(Shown("Panel_KouDiCard"));
    EXPECT_EQ(scene->HandRow().GetCardCount(), 45);
    EXPECT_EQ(scene->GetClockChair(), 2);
    EXPECT_EQ(scene->GetClockNode()->getTag(), PartnerTableScene::CLOCK_KOU_DI);
    uint8_t raised[45];
    // The 39 hand cards and 6 bottom cards lie together in one row, so the bottom is shown by
    // raising it; equal cards elsewhere in the hand must stay down.
    const uint8_t n = scene->HandRow().GetShotCard(raised);
    Bytes up(raised, raised + n);
    std::sort(up.begin(), up.end());
    EXPECT_EQ(up, bottom);

    stage.advance(1.6);
    EXPECT_EQ(scene->GetGameStatus(), 2);
    EXPECT_TRUE(scene->HandRow().GetKouDiMode());
    auto* bury = dynamic_cast<gx::ui::Widget*>(Find("Button_Di"));
    EXPECT_TRUE(Shown(bury));
    EXPECT_FALSE(bury->isEnabled());
    EXPECT_FALSE(Shown("Button_TouXiang"));

    // Five raised cards: nothing.
    scene->HandRow().UnShotAllCard();
    for (int i = 0; i < 5; ++i)
        scene->HandRow().GetCard(i)->shot(true);
    Tap("Button_Di");
    EXPECT_TRUE(frame.of(109).empty());
    // Two more make seven, one above the bottom of six, and that is refused too; lowering position
    // 6 leaves exactly the first six up.
    for (int i = 5; i < 7; ++i)
        scene->HandRow().GetCard(i)->shot(true);
    Tap("Button_Di");
    EXPECT_TRUE(frame.of(109).empty());
    scene->HandRow().GetCard(6)->shot(false);
    Tap("Button_Di");
    ASSERT_EQ(frame.of(109).size(), 1u);
    const Bytes sent = frame.of(109)[0].data;
    ASSERT_EQ(sent.size(), 60u);
    // The record is read by offset: cards from 1, their count at 7, zeros from 8 to 57, and at 58
    // the chair opposite the banker, (2 + 2) & 3 = 0. The mask keeps the chair in 0 to 3.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(sent[1 + i], scene->HandRow().GetCards()[i]);
    EXPECT_EQ(sent[7], 6);
    EXPECT_EQ(sent[58], (2 + 2) & 3);
    EXPECT_EQ(std::count(sent.begin() + 8, sent.begin() + 58, 0), 50);
    EXPECT_FALSE(Shown("Button_Di"));

    // The confirmation opens play at the banker.
    EXPECT_TRUE(Feed(109, srv::sendBack(srv::Game::RereZa, 25, bottom, srv::hand(39), 2, 1)));
    // The same sub with its last argument 1 means that the bury is done: bury mode has to end, the
    // row drops from 45 to 39 cards and the clock moves from burying to playing with 25 s.
    EXPECT_EQ(scene->GetGameStatus(), 3);
    EXPECT_FALSE(Shown("Panel_KouDiCard"));
    EXPECT_FALSE(scene->HandRow().GetKouDiMode());
    EXPECT_EQ(scene->HandRow().GetCardCount(), 39);
    EXPECT_EQ(scene->GetClockNode()->getTag(), PartnerTableScene::CLOCK_OUT_CARD);
    EXPECT_EQ(scene->GetClockSeconds(), 25);
    EXPECT_TRUE(Shown("OutCard_button"));
    EXPECT_TRUE(Shown(SeatPart(0, "Button_BaseCard")));
    for (int v = 0; v < 4; ++v)
        EXPECT_TRUE(Shown(SeatPart(v, "Button_Score"))) << v;
}

TEST_F(Opening, OthersWaitForTheBury) {
    Build(kRereZa, 0);
    EXPECT_TRUE(Feed(108, srv::gameStart(srv::Game::RereZa, StartOf(kRereZa))));
    EXPECT_TRUE(Feed(109, srv::sendBack(srv::Game::RereZa, 30, srv::hand(6, 40), srv::hand(39), 2, 0)));
    // Own chair 0 is not the banker 2, so the bottom must stay out of the hand: 39 cards and a
    // message, no bury panel.
    EXPECT_FALSE(Shown("Panel_KouDiCard"));
    EXPECT_TRUE(Shown("Image_Msg1"));
    EXPECT_EQ(scene->HandRow().GetCardCount(), 39);
    // No time has passed, yet the step reads 39: the record ends the running deal at once and lays
    // the full hand.
    EXPECT_EQ(scene->GetDealStep(), 39);
    EXPECT_FALSE(Feed(109, srv::sendBack(srv::Game::RereZa, 30, srv::hand(6, 40), srv::hand(39), 4, 0)));
}

TEST_F(Opening, BuryRecordsPerGame) {
    struct Case {
        Game game;
        uint16_t sub;
        size_t size;
        size_t cardsAt;
        int countAt;
        int partnerAt;
    };
    // cardsAt, countAt and partnerAt are byte offsets; -1 means the field is not checked for that
    // game. The cards start at 1 except in RiviViro VOV, where they start at 3 and the record goes
    // out under 209.
    const Case cases[] = {{kRereZa, 109, 60, 1, 7, 58},
                          {kRirOdaz, 109, 54, 1, 8, -1},
                          {kRerUdo, 109, 53, 1, 9, 48},
                          {kVOV, 209, 64, 3, -1, -1}};
    for (const Case& c : cases) {
        Build(c.game, 1);
        const int n = BottomSize(c.game);
        EXPECT_TRUE(
            Feed(109, srv::sendBack(ServerGame(c.game), 30, srv::hand(n, 30), srv::hand(HandSize(c.game)), 1, 0)));
        // Bury mode has to go off first, because UnShotAllCard is ignored while it is on;
        // otherwise raised bottom cards would be added to the n raised here and the count would be
        // wrong.
        scene->HandRow().SetKouDiMode(false);
        scene->HandRow().UnShotAllCard();
        for (int i = 0; i < n; ++i)
            scene->HandRow().GetCard(i)->shot(true);
        frame.sent.clear();
        scene->OnBtnCmdKouDi();
        ASSERT_EQ(frame.sent.size(), 1u) << c.game.name;
        const Bytes& d = frame.sent[0].data;
        EXPECT_EQ(frame.sent[0].sub, c.sub) << c.game.name;
        ASSERT_EQ(d.size(), c.size) << c.game.name;
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(d[c.cardsAt + i], scene->HandRow().GetCards()[i]) << c.game.name;
        if (c.countAt >= 0) {
            EXPECT_EQ(d[static_cast<size_t>(c.countAt)], n) << c.game.name;
        }
        if (c.partnerAt >= 0) {
            // Own chair 1 is the banker, so the partner is (1 + 2) & 3 = 3.
            EXPECT_EQ(d[static_cast<size_t>(c.partnerAt)], 3) << c.game.name;
        }
        scene->removeFromParent();
    }
}

TEST_F(Opening, SendBackSizeBoundaries) {
    struct Case {
        Game game;
        size_t size;
    };
    const Case cases[] = {{kRereZa, 60}, {kRirOdaz, 54}, {kRerUdo, 53}, {kVOV, 64}};
    for (const Case& c : cases) {
        Build(c.game);
        const Bytes full =
            srv::sendBack(ServerGame(c.game), 9, srv::hand(BottomSize(c.game)), srv::hand(HandSize(c.game)), 1, 0);
        ASSERT_EQ(full.size(), c.size);
        // One byte short must fail before the banker is set: 255 still stands after the refusal,
        // and the full record then sets chair 1.
        EXPECT_FALSE(Feed(109, Cut(full, c.size - 1))) << c.game.name;
        EXPECT_EQ(scene->GetBankerChair(), 255) << c.game.name;
        EXPECT_TRUE(Feed(109, full)) << c.game.name;
        EXPECT_EQ(scene->GetBankerChair(), 1) << c.game.name;
        scene->removeFromParent();
    }
}

TEST_F(Opening, RerUdoDoneFlagCountsInAnyOfItsBytes) {
    Build(kRerUdo, 0);
    // 0x100 puts a 0 in the flag's first byte and a 1 in its second, at 49 and 50 of the record. A
    // reader that looked at the first byte alone would take the bury as unfinished and keep the
    // table waiting.
    Bytes record = srv::sendBack(srv::Game::RerUdo, 9, srv::hand(8), srv::hand(25), 0, 0x100);
    EXPECT_EQ(record[49], 0);
    EXPECT_EQ(record[50], 1);
    EXPECT_TRUE(Feed(109, record));
    EXPECT_EQ(scene->GetGameStatus(), 4);
    EXPECT_EQ(scene->GetClockNode()->getTag(), PartnerTableScene::CLOCK_OUT_CARD);
}

TEST_F(Opening, RirOdazBankerGetsThePartnerCardButtons) {
    Build(kRirOdaz, 0);
    EXPECT_TRUE(Feed(106, srv::selectMain(srv::Game::RirOdaz, 0, 0x22)));
    // With the done flag set the status is already that of play, but the banker first names a
    // partner card: the panel opens and the clock is the bottom one, not the one for playing.
    EXPECT_TRUE(Feed(109, srv::sendBack(srv::Game::RirOdaz, 9, srv::hand(7), srv::hand(31), 0, 1)));
    EXPECT_EQ(scene->GetGameStatus(), 3);
    EXPECT_TRUE(Shown("Panel_FindUser"));
    auto* king = dynamic_cast<gx::ui::Button*>(Find("FindButton_3"));
    ASSERT_NE(king, nullptr);
    EXPECT_EQ(king->getNormalFile(), "Game/RirOdaz_DuZar/res/3D.png");
    EXPECT_EQ(dynamic_cast<gx::ui::Button*>(Find("FindButton_6"))->getNormalFile(),
              "Game/RirOdaz_DuZar/res/0E.png");
    EXPECT_EQ(scene->GetClockNode()->getTag(), PartnerTableScene::CLOCK_BOTTOM);
}

} // namespace
} // namespace partnertest

namespace partnertest {
namespace {

TEST_F(PartnerTable, DrawnCardsSwapSeatsThenTheCallRankDrawStops) {
    Build(kRerUdo, 0);
    const uint8_t drawn[4] = {0x05, 0x16, 0x27, 0x38};
    const gx::Vec2 seat1 = SeatNode(1)->getPosition();
    const gx::Vec2 seat3 = SeatNode(3)->getPosition();
    ASSERT_TRUE(Feed(122, srv::gameBegin(srv::Game::RerUdo, drawn, 1, 3, 11, 0, 0)));
    // The drawn cards lie for 1.5 s, then the exchange starts; 0.9 s into it seat 1 must be on its
    // way.
    stage.advance(1.5 + 0.9);
    EXPECT_NE(SeatNode(1)->getPosition(), seat1) << "moving towards the other seat";
    stage.advance(1.0);
    // The move is a passing effect: the nodes of seats 1 and 3 return to exactly the places they
    // had before it.
    EXPECT_EQ(SeatNode(1)->getPosition(), seat1) << "and put back";
    EXPECT_EQ(SeatNode(3)->getPosition(), seat3);
    stage.advance(1.0);
    EXPECT_EQ(scene->DrawRow(1).GetCardCount(), 0);
    EXPECT_FALSE(Shown(scene->PlayedRow(1).GetPanel()));
    EXPECT_TRUE(Shown("Panel_Choose"));
    stage.advance(4.0);
    EXPECT_GT(dynamic_cast<RerUdo_FortyScene*>(scene)->GetChooseCounter(), 25);
    // The counter walks through the six ranks 9 to 14 and has to stop on the drawn one: 26 % 6 = 2
    // gives 2 + 9 = 11. Being above 25 as well, it has gone round at least four times.
    EXPECT_EQ(dynamic_cast<RerUdo_FortyScene*>(scene)->GetChooseCounter() % 6 + 9, 11);
    const int stopped = dynamic_cast<RerUdo_FortyScene*>(scene)->GetChooseCounter();
    stage.advance(1.0);
    EXPECT_EQ(dynamic_cast<RerUdo_FortyScene*>(scene)->GetChooseCounter(), stopped);
    stage.advance(3.0);
    EXPECT_FALSE(Shown("Panel_Choose"));
}

// The start message hides the call-rank draw's panel while the status stays 2: the draw ends there and
// neither sounds on nor plays its drawn rank behind the hidden panel.
TEST_F(PartnerTable, TheStartMessageEndsARunningCallRankDraw) {
    Build(kRerUdo, 0);
    const uint8_t drawn[4] = {0x05, 0x16, 0x27, 0x38};
    // Equal chairs 2 and 2 leave out the seat exchange, so the call-rank draw begins sooner, and
    // 2.35 s is in the middle of it.
    ASSERT_TRUE(Feed(122, srv::gameBegin(srv::Game::RerUdo, drawn, 2, 2, 11, 0, 0)));
    stage.advance(1.5 + 0.3 + 0.55);
    ASSERT_TRUE(Shown("Panel_Choose"));
    // A counter above 0 proves the draw was running; otherwise the checks after the start would
    // pass for a draw that had not begun.
    ASSERT_GT(dynamic_cast<RerUdo_FortyScene*>(scene)->GetChooseCounter(), 0);
    srv::Start s;
    for (int i = 0; i < 25; ++i)
        s.hand.push_back(static_cast<uint8_t>(0x02 + i % 13));
    s.callRank = 11;
    ASSERT_TRUE(Feed(108, srv::gameStart(srv::Game::RerUdo, s)));
    ASSERT_EQ(scene->GetGameStatus(), 2);
    const int counter = dynamic_cast<RerUdo_FortyScene*>(scene)->GetChooseCounter();
    // Empties the list of played sounds, so that what is found below was played after the start.
    gx::Audio::instance().clearJournal();
    stage.advance(8.0);
    EXPECT_EQ(dynamic_cast<RerUdo_FortyScene*>(scene)->GetChooseCounter(), counter);
    EXPECT_FALSE(Shown("Panel_Choose"));
    EXPECT_EQ(PlayedCount("Game/RerUdo_Forty/sound/chooseBanker.mp3"), 0);
    for (const std::string& e : Effects())
        EXPECT_EQ(e.find("/card11.mp3"), std::string::npos) << e;
}

// A start that comes before the seat exchange is over: the exchange still runs, but the call-rank draw
// it would start belongs before the deal, and the deal has begun.
TEST_F(PartnerTable, AStartBeforeTheSeatExchangeEndsLeavesNoCallRankDraw) {
    const uint8_t drawn[4] = {0x05, 0x16, 0x27, 0x38};
    struct Case {
        uint8_t from, to;
        double startAfter; // seconds after the card draw
    } cases[] = {
        {1, 3, 1.0}, // before the exchange's step
        {1, 3, 2.5}, // while the seats move
        {2, 2, 1.0}, // no exchange: the step only clears the drawn cards
    };
    for (const Case& c : cases) {
        const std::string label = std::to_string(c.from) + "-" + std::to_string(c.to) + " at " +
                                  std::to_string(c.startAfter);
        Build(kRerUdo, 0);
        ASSERT_TRUE(Feed(122, srv::gameBegin(srv::Game::RerUdo, drawn, c.from, c.to, 11, 0, 0))) << label;
        stage.advance(c.startAfter);
        srv::Start s;
        for (int i = 0; i < 25; ++i)
            s.hand.push_back(static_cast<uint8_t>(0x02 + i % 13));
        s.callRank = 11;
        ASSERT_TRUE(Feed(108, srv::gameStart(srv::Game::RerUdo, s))) << label;
        ASSERT_EQ(scene->GetGameStatus(), 2) << label;
        gx::Audio::instance().clearJournal();
        // Long enough for a leftover exchange and the draw behind it to show themselves: without a
        // start the panel is open 4.4 s after the card draw.
        stage.advance(8.0);
        EXPECT_EQ(scene->DrawRow(0).GetCardCount(), 0) << label << ": the drawn cards still go";
        EXPECT_FALSE(Shown("Panel_Choose")) << label;
        // Unlike a draw cut short, which keeps its count, this one must not have begun at all, so
        // the counter is still 0.
        EXPECT_EQ(dynamic_cast<RerUdo_FortyScene*>(scene)->GetChooseCounter(), 0) << label;
        EXPECT_EQ(PlayedCount("Game/RerUdo_Forty/sound/chooseBanker.mp3"), 0) << label;
        for (const std::string& e : Effects())
            EXPECT_EQ(e.find("/card11.mp3"), std::string::npos) << label << " " << e;
    }
}

TEST_F(PartnerTable, SkippedCallDrawAndEqualChairsOnlyClearTheDrawnCards) {
    Build(kRerUdo, 0);
    const uint8_t drawn[4] = {0x05, 0x16, 0x27, 0x38};
    // The argument after the rank is 1 here and 0 in the tests where the call-rank draw runs, and
    // the chairs are equal, so neither the exchange nor the draw follows.
    ASSERT_TRUE(Feed(122, srv::gameBegin(srv::Game::RerUdo, drawn, 2, 2, 11, 1, 0)));
    stage.advance(1.5 + 0.4);
    EXPECT_EQ(scene->DrawRow(0).GetCardCount(), 0);
    EXPECT_FALSE(Shown("Panel_Choose"));
}

} // namespace
} // namespace partnertest
