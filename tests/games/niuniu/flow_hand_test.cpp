// A NiuNiu hand through the recording frame, written once and run for the six-, four- and five-seat
// tables: clocks, bets, the niu selection by touch, opening, snapshots and leaving.
#include <gtest/gtest.h>

#include "engine/files.h"
#include "engine/widgets/recording_nodes.h"
#include "engine/widgets/widget.h"
#include "tools/world/input.h"
#include "tests/support/layout_check.h"
#include "tests/support/nn_records.h"
#include "tests/support/nn_table_fixture.h"

namespace {

using nn_test::Bytes;

// The records of this table's layouts come from nn_test::Records.
template <class Scene>
class NiuNiuFlow : public nn_test::TableTest<Scene>, public nn_test::Records<Scene::N> {
protected:
    // Repeated from the scene so that the typed tests can name it as TestFixture::N; their base
    // depends on the type parameter, so its members need this-> or TestFixture:: in front.
    static constexpr int N = Scene::N;
    using Base = nn_test::TableTest<Scene>;

    // Hand begins with everyone, banker chosen at once, bet clock running for the player.
    void toBetting(uint16_t banker, uint16_t betClock = 10) {
        std::vector<int> all;
        for (int c = 0; c < N; ++c)
            all.push_back(c);
        ASSERT_TRUE(this->feed(1006, this->handBegins(all, 12)));
        // Eight bytes for each seat, with 100000 for chair 0 and zero for the others.
        ASSERT_TRUE(this->feed(1008, Bytes(8 * N).i64(0, 100000)));
        this->seconds(2);
        ASSERT_TRUE(this->feed(1000, this->handStart(banker, betClock)));
        // Callers read the bet clock and the bet buttons straight after this, so the wait has to
        // last until they are up; the four-seat table needs less.
        this->seconds(N == 4 ? 0.4 : 0.6);
    }
    void toOpening(std::initializer_list<uint8_t> cards) {
        // Chair 1 is the banker, which leaves the player in chair 0 as a bettor.
        toBetting(1);
        ASSERT_TRUE(this->feed(1003, this->ownCards(20, cards)));
        // Five cards for each seat at 0.12 seconds a card, and one second more: 4.6 seconds for
        // six seats, 4 for five and 3.4 for four. The cards can be touched only after that.
        this->seconds(5 * N * 0.12 + 1);
    }
    // Taps are given in world coordinates, so the middle of the node is found in its own space and
    // then carried through its parents. A lifted or moved card is therefore hit where it lies at
    // that moment.
    gx::Vec2 centreOf(gx::Node* n) {
        const gx::Size s = n->getContentSize();
        gx::Vec2 local(s.width / 2, s.height / 2);
        return n->convertToWorldSpace(local);
    }
};
TYPED_TEST_SUITE(NiuNiuFlow, nn_test::AllTables);

// A lookup by name gives null when the layout lacks the node, which would otherwise show up only
// where the table uses it. A slash in a name seeks the second part below the first.
TYPED_TEST(NiuNiuFlow, LayoutHasEveryNameTheTableLooksUp) {
    std::vector<gxtest::NameLookup> names;
    for (const char* n : {"Panel_bk",
                          "Image_bg",
                          "text_word",
                          "Panel_End",
                          "Panel_End/Panel_Win",
                          "Panel_End/SprWin",
                          "Panel_End/Panel_Lose",
                          "Panel_End/SprLose",
                          "Panel_End/Panel_Ping",
                          "Panel_End/SprPing",
                          "Panel_User",
                          "Panel_CardInfo",
                          "NNHand_Card",
                          "Panel_Control",
                          "Image_Pin",
                          "TextAtlas_Time_Count",
                          "GameAutoOutCard",
                          "Btn_Table_Close",
                          "Btn_Table_Open",
                          "Btn_Ready",
                          "Btn_Open_Card",
                          "Btn_Open_Card2"})
        names.push_back(gxtest::seek(n));
    for (int v = 0; v < TestFixture::N; ++v) {
        const std::string seat = "User_" + std::to_string(v);
        for (const char* part :
             {"User_Name", "Text_Coin", "Text_Add_Score", "Image_AddFriend", "UserInfoBk", "UserReady",
              "Image_invitation", "UserFlag", "Img_End_Numb", "Text_End_Numb", "Img_choice"})
            names.push_back(gxtest::seek(seat + "/" + part));
        // The own seat 0 is left out, since no trustee points are looked up there.
        if (v > 0) names.push_back(gxtest::seek(seat + "/Panel_trustee/point_3"));
        names.push_back(gxtest::seek("NNOutCard_" + std::to_string(v)));
    }
    for (int k = 0; k < 4; ++k) {
        // The bet buttons are numbered from 0 and the number fields from 1, so the last turn asks
        // for Btn_Add_Score_3 and CardNumb_4.
        names.push_back(gxtest::seek("Btn_Add_Score_" + std::to_string(k) + "/add_score_numb"));
        names.push_back(gxtest::seek("CardNumb_" + std::to_string(k + 1)));
    }
    EXPECT_TRUE(gxtest::missingNames(this->table->root(), names).empty())
        << ::testing::PrintToString(gxtest::missingNames(this->table->root(), names));
}

TYPED_TEST(NiuNiuFlow, ReadyClockCountsDownThenMakesThePlayerReady) {
    ASSERT_TRUE(this->scene(0, TestFixture::freeScene(0, 5000)));
    EXPECT_EQ(this->table->clockId(), NN_CLOCK_READY);
    // The first tick shows 6 and the sixth shows 1, still without an action. The seventh makes the
    // player ready, so acting already when 1 is shown would be a second too early.
    for (int s = 6; s >= 1; --s) {
        this->seconds(1);
        EXPECT_EQ(this->message(), this->word(0) + std::to_string(s));
    }
    EXPECT_EQ(this->frame.readies, 0);
    this->seconds(1); // tick S + 1
    EXPECT_EQ(this->frame.readies, 1);
    EXPECT_FALSE(this->table->clockRunning());
    EXPECT_FALSE(this->node("Btn_Ready")->isVisible());
    // The stopped clock must not make the player ready again.
    this->seconds(3);
    EXPECT_EQ(this->frame.readies, 1);
}

// A snapshot ends the clock of before with everything else of the hand it showed: a free snapshot over
// the grab leaves only the free table's ready clock, which makes the player ready once.
TYPED_TEST(NiuNiuFlow, FreeSnapshotOverTheGrabEndsItsClock) {
    ASSERT_TRUE(this->feed(1006, TestFixture::handBegins(this->everyone(), 12)));
    this->seconds(2);
    ASSERT_EQ(this->table->clockId(), NN_CLOCK_CALL);
    this->seconds(3);
    const int left = this->table->clockSeconds();
    // A clock sent as 12 counts from 10, two less, just as the bet clock sent as 5 in the next
    // test counts from 3.
    EXPECT_EQ(left, 10 - 3);
    this->seat(0, 100, US_READY);
    ASSERT_TRUE(this->scene(0, TestFixture::freeScene(0, 5000)));
    ASSERT_EQ(this->table->phase(), 0);
    EXPECT_EQ(this->table->clockId(), NN_CLOCK_READY);
    // Far longer than the 7 seconds the grab had left. Had its clock survived the snapshot, it
    // would have sent a grab with sub 1 by now.
    this->seconds(30);
    EXPECT_TRUE(this->frame.of(1).empty());
    EXPECT_EQ(this->frame.readies, 1);
}

TYPED_TEST(NiuNiuFlow, BetIsSentOnceAndTheClockBetsOnlyForABettor) {
    this->toBetting(1, 5); // counted from 3
    ASSERT_EQ(this->table->clockId(), NN_CLOCK_SCORE);
    gx::Node* button = this->node("Btn_Add_Score_0");
    ASSERT_TRUE(button->isVisible());
    ASSERT_TRUE(gxtest::tapNode(button));
    // The clock would have run out in this time. Since the player has already bet, it must not add
    // a second bet.
    this->seconds(6);
    const auto bets = this->frame.of(2);
    ASSERT_EQ(bets.size(), 1u);
    // The bet differs in form between the tables: four seats send an amount, 100 in eight bytes,
    // the others 1 in two bytes, both with the low byte first.
    if (TestFixture::N == 4)
        EXPECT_EQ(bets[0].data, (std::vector<uint8_t>{100, 0, 0, 0, 0, 0, 0, 0}));
    else
        EXPECT_EQ(bets[0].data, (std::vector<uint8_t>{1, 0}));
}

TYPED_TEST(NiuNiuFlow, BetClockTimesOutWithTheFirstValueExceptForTheBanker) {
    this->toBetting(1, 4);
    // Sent as 4, the clock counts from 2, so it has run out by now and has bet for the player.
    this->seconds(4);
    ASSERT_EQ(this->frame.of(2).size(), 1u);

    // The bet of the first half is removed, or the check for an empty list at the end would find
    // it.
    this->frame.sent.clear();
    this->toBetting(0, 4); // the player is the banker
    EXPECT_FALSE(this->node("Btn_Add_Score_0")->isVisible());
    this->seconds(6);
    EXPECT_TRUE(this->frame.of(2).empty());
}

TYPED_TEST(NiuNiuFlow, NiuSelectedByTouchIsSentInHandOrder) {
    // The first three make the niu: 3 + 7 + 10 = 20, a king counting ten. The other two make 14, a
    // niu of 4.
    this->toOpening({0x03, 0x07, 0x0D, 0x05, 0x09});
    ASSERT_TRUE(this->node("Btn_Open_Card")->isVisible());
    for (int i = 0; i < 3; ++i) {
        NNPokerSprite* card = this->table->handCard(i);
        ASSERT_NE(card, nullptr);
        gxtest::tap(this->centreOf(card));
    }
    EXPECT_EQ(this->table->liftedSum(), 20);
    // The first three number fields hold the lifted cards and the fourth their sum, so the king's
    // field reads 10 and the last one 20.
    auto* sum = dynamic_cast<gx::ui::TextAtlas*>(this->node("CardNumb_4"));
    ASSERT_NE(sum, nullptr);
    EXPECT_EQ(sum->getString(), "20");
    EXPECT_EQ(dynamic_cast<gx::ui::TextAtlas*>(this->node("CardNumb_3"))->getString(), "10");
    ASSERT_TRUE(gxtest::tapNode(this->node("Btn_Open_Card")));
    const auto open = this->frame.of(3);
    ASSERT_EQ(open.size(), 1u);
    // The leading 1 says that a niu was chosen; the five cards follow in the order they were
    // dealt.
    EXPECT_EQ(open[0].data, (std::vector<uint8_t>{1, 0x03, 0x07, 0x0D, 0x05, 0x09}));
    EXPECT_FALSE(this->node("Btn_Open_Card")->isVisible());
}

// The sum of an earlier lift is kept, but the niu button opens only three cards lifted at the press.
TYPED_TEST(NiuNiuFlow, NiuButtonRefusesWhenTheNiuIsNoLongerLifted) {
    struct Case {
        const char* name;
        // A second tap on a card lowers it again, so 0, 1, 2, 0 ends with two cards up and the six
        // taps with none. In both cases a sum of 20 had been reached on the way.
        std::vector<int> taps; // hand positions, in order
    };
    const Case cases[] = {{"one of the three lowered", {0, 1, 2, 0}},
                          {"all three lowered", {0, 1, 2, 0, 1, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        this->frame.sent.clear();
        this->toOpening({0x03, 0x07, 0x0D, 0x05, 0x09});
        for (int i : c.taps) {
            NNPokerSprite* card = this->table->handCard(i);
            ASSERT_NE(card, nullptr);
            gxtest::tap(this->centreOf(card));
        }
        ASSERT_TRUE(gxtest::tapNode(this->node("Btn_Open_Card")));
        EXPECT_EQ(this->message(), this->word(5));
        EXPECT_TRUE(this->frame.of(3).empty());
        // A refused press keeps the button, so the player can lift three cards and try again.
        EXPECT_TRUE(this->node("Btn_Open_Card")->isVisible());
        this->seconds(1.5);
    }
}

TYPED_TEST(NiuNiuFlow, APressTakenBackLiftsNothingThenOrAtTheNextTap) {
    this->toOpening({0x03, 0x07, 0x0D, 0x05, 0x09});
    NNPokerSprite* first = this->table->handCard(0);
    NNPokerSprite* second = this->table->handCard(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    gxtest::touchDown(this->centreOf(first));
    // The cancel must drop the card remembered at the press. Otherwise the next tap would lift the
    // first card along with the second, and the sum would be 10 in place of 7.
    gxtest::touchCancel(this->centreOf(first));
    EXPECT_FALSE(first->m_bShoot);
    gxtest::tap(this->centreOf(second));
    EXPECT_FALSE(first->m_bShoot);
    EXPECT_TRUE(second->m_bShoot);
    EXPECT_EQ(this->table->liftedSum(), 7);
    EXPECT_TRUE(this->frame.of(3).empty());
}

TYPED_TEST(NiuNiuFlow, OpenButtonsRefuseWrongChoicesAndRepeatedPresses) {
    this->toOpening({0x03, 0x07, 0x0D, 0x05, 0x09});
    ASSERT_TRUE(gxtest::tapNode(this->node("Btn_Open_Card2"))); // the hand holds a niu
    EXPECT_EQ(this->message(), this->word(7));
    // The same wrong choice pressed again at once gets another message: the repeat is refused
    // before the hand is looked at.
    ASSERT_TRUE(gxtest::tapNode(this->node("Btn_Open_Card2")));
    EXPECT_EQ(this->message(), this->word(6));
    EXPECT_TRUE(this->frame.of(3).empty());
}

TYPED_TEST(NiuNiuFlow, OpenClockRunsOutWithoutSending) {
    // No three of these cards make a multiple of ten, so this is the hand to use where a niu must
    // not get in the way.
    this->toOpening({0x03, 0x04, 0x08, 0x02, 0x06});
    // Long enough for the clock to have stopped. Unlike the bet clock it chooses nothing for the
    // player, and no message goes out.
    this->seconds(25);
    EXPECT_TRUE(this->frame.of(3).empty());
    EXPECT_FALSE(this->table->clockRunning());
}

TYPED_TEST(NiuNiuFlow, SeatOpenedWithoutNiuAnnouncesTypeZeroWithItsRealPicture) {
    this->toOpening({0x03, 0x04, 0x08, 0x02, 0x06});
    // A + 9 + K + 5 + 5: niu-niu, opened by chair 1 with the no-niu flag.
    ASSERT_TRUE(this->feed(1005, TestFixture::opened(1, true, {0x01, 0x19, 0x0D, 0x05, 0x25})));
    // The flag sent with the cards decides the type and the voice, although A + 9 + K = 20 and 5 +
    // 5 = 10 would make niu-niu.
    EXPECT_EQ(this->table->announcedType(1), 0);
    EXPECT_EQ(this->played("sound/niu0.mp3"), 1);
    EXPECT_EQ(this->played("sound/niu10.mp3"), 0);
    // The picture, on the other hand, follows the cards themselves. It is sought by its file among
    // the sprites directly below the seat's row, where the cards may lie as well.
    bool realPicture = false;
    gx::Node* row = this->table->seatRow(1).m_pLayout;
    for (gx::Node* child : row->getChildren())
        if (auto* s = dynamic_cast<gx::Sprite*>(child))
            realPicture = realPicture || s->getTexturePath() == "Game/COM_NiuNiu/res/img_niu_10.png";
    EXPECT_TRUE(realPicture);
}

// A seat opened with a niu shows the three that make it first and sets the other two apart; the
// server's arrangement, when there is one, decides the order; a hand without niu keeps its order.
TYPED_TEST(NiuNiuFlow, SeatOpenedShowsTheNiuFirstAndSetsTheOtherTwoApart) {
    struct Case {
        const char* what;
        std::initializer_list<uint8_t> cards, arrangement;
        std::vector<uint8_t> shown;
        bool split;
    };
    // The first hand has two ways to a niu: 5 + 5 + K = 20 leaves A + 9, and A + 9 + K = 20 leaves
    // 5 + 5. Without an arrangement the first of these is expected; the second case shows the
    // server's order kept as sent, down to its last two cards. No three of the last hand make a
    // multiple of ten.
    const Case cases[] = {
        {"niu-niu, no arrangement", {0x01, 0x09, 0x05, 0x15, 0x0D}, {}, {0x05, 0x15, 0x0D, 0x01, 0x09}, true},
        {"niu-niu, the server's arrangement",
         {0x01, 0x09, 0x05, 0x15, 0x0D},
         {0x15, 0x05, 0x0D, 0x09, 0x01},
         {0x15, 0x05, 0x0D, 0x09, 0x01},
         true},
        {"no niu", {0x01, 0x12, 0x03, 0x24, 0x08}, {}, {0x01, 0x12, 0x03, 0x24, 0x08}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        this->toOpening({0x03, 0x04, 0x08, 0x02, 0x06});
        ASSERT_TRUE(this->feed(1005, TestFixture::opened(1, false, c.cards, c.arrangement)));
        this->seconds(1);
        const NNCardRow& row = this->table->seatRow(1);
        ASSERT_EQ(row.m_cbCardCount, 5);
        // The row's data and the card sprites are compared separately, since reordering one
        // without the other would leave the wrong faces on the table.
        EXPECT_EQ(std::vector<uint8_t>(row.m_cbCardData, row.m_cbCardData + 5), c.shown);
        std::vector<uint8_t> drawn;
        for (int i = 0; i < 5; ++i)
            drawn.push_back(row.m_pCards[i]->getCardData());
        EXPECT_EQ(drawn, c.shown);
        // The gap between the first two cards is the ordinary one. A split shows as a wider gap
        // between the third and fourth, where the niu ends.
        const float inside = row.m_pCards[1]->getPositionX() - row.m_pCards[0]->getPositionX();
        const float between = row.m_pCards[3]->getPositionX() - row.m_pCards[2]->getPositionX();
        EXPECT_EQ(between > inside, c.split) << inside << " " << between;
        // The hand is closed so that the next case can begin one on the same table.
        ASSERT_TRUE(this->feed(1013, Bytes(0)));
    }
}

// Particles of a file anywhere below a node.
int particlesBelow(gx::Node* node, const std::string& file) {
    int n = 0;
    for (gx::Node* child : node->getChildren()) {
        if (auto* p = dynamic_cast<gx::ParticleSystemQuad*>(child); p && p->getFile() == file) ++n;
        // Goes down the whole subtree, because a burst may hang from a label and not from the row
        // itself. The node passed in is not counted, only what lies below it.
        n += particlesBelow(child, file);
    }
    return n;
}

TYPED_TEST(NiuNiuFlow, SeatOpenedBurstsWithItsTablesParticle) {
    constexpr int N = TestFixture::N;
    const std::string opened = "Game/COM_NiuNiu/particle/nnStart.plist";
    const std::string stars = "Game/COM_NiuNiu/particle/nnStar.plist";
    // The particles are recognised by their file name, so an empty plist in the overlay is enough
    // for them to be created.
    for (const std::string& f : {opened, stars})
        gx::FileUtils::instance().addOverlayFile(f, "<plist><dict></dict></plist>");
    struct Case {
        const char* what;
        std::initializer_list<uint8_t> cards;
        int opened, stars; // six seats; four and five
    };
    // The king counts ten. A + 9 + K leaves 5 + 5 = 10, niu-niu, which earns the stars; 3 + 7 + K
    // leaves 5 + 2 = 7, which does not.
    const Case cases[] = {
        {"niu-niu", {0x01, 0x19, 0x0D, 0x05, 0x25}, 1, 1},
        {"niu 7", {0x03, 0x07, 0x0D, 0x05, 0x02}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        this->toOpening({0x03, 0x04, 0x08, 0x02, 0x06});
        ASSERT_TRUE(this->feed(1005, TestFixture::opened(1, false, c.cards)));
        // Kept short, so the burst is looked for while it is still there.
        this->seconds(0.1);
        gx::Node* row = this->table->seatRow(1).m_pLayout;
        // Six seats: the opened seat's own burst at its label, for every type; the other tables show the
        // kept pictures, with stars from niu-niu up.
        EXPECT_EQ(particlesBelow(row, opened), N == 6 ? c.opened : 0);
        EXPECT_EQ(particlesBelow(row, stars), N == 6 ? 0 : c.stars);
        ASSERT_TRUE(this->feed(1013, Bytes(0)));
    }
}

// The frame tells a looker after every snapshot whether he may see the cards: the own hand is redrawn,
// never brought up on a table that has dealt none.
TYPED_TEST(NiuNiuFlow, LookerPermissionRedrawsTheHandWithoutShowingOne) {
    constexpr int N = TestFixture::N;
    // A node is on the screen only if it and each of its parents are visible: a card that is
    // visible itself may still lie in a hidden row. A card that does not exist counts as not
    // shown.
    auto onScreen = [](gx::Node* n) {
        if (!n) return false;
        for (; n; n = n->getParent())
            if (!n->isVisible()) return false;
        return true;
    };
    this->frame.lookon = true;
    const Bytes bet = this->betScene(1, 7, std::vector<int64_t>(N, 0));
    // Neither the free table nor the bet snapshot has dealt cards, so a change of permission must
    // find nothing to bring up.
    for (const auto& [status, record] : {std::pair<uint8_t, Bytes>{0, this->freeScene(0, 5000)}, {101, bet}}) {
        SCOPED_TRACE(status);
        ASSERT_TRUE(this->scene(status, record));
        this->table->updateLookonState(false);
        for (int i = 0; i < 5; ++i)
            EXPECT_FALSE(onScreen(this->table->handCard(i))) << i;
        this->table->updateLookonState(true);
        EXPECT_FALSE(onScreen(this->table->handCard(0)));
    }

    // Dealt face down to the looker; allowed to see, the same hand turns face up where it lies.
    this->table->ClearGame();
    this->table->updateLookonState(false);
    this->toOpening({0x03, 0x07, 0x0D, 0x05, 0x09});
    ASSERT_TRUE(onScreen(this->table->handCard(0)));
    // Zero is the card back. The looker's table was sent the real cards but does not show them
    // until he may see them.
    EXPECT_EQ(this->table->handCard(0)->getCardData(), 0);
    this->table->updateLookonState(true);
    ASSERT_TRUE(onScreen(this->table->handCard(0)));
    // The first card turns from the back to 0x03 without a new record, so the table must have kept
    // the hand while it was face down.
    EXPECT_EQ(this->table->handCard(0)->getCardData(), 0x03);
    EXPECT_TRUE(onScreen(this->table->handCard(4)));
}

TYPED_TEST(NiuNiuFlow, LeaveOrderExitsOnlyBetweenHands) {
    // The user id is at offset 4 and 100 is the player's own; the order with 101 further down is
    // meant for someone else.
    Bytes me = Bytes(10).u32(0, 700).u32(4, 100).u16(8, 0);
    // A bet snapshot of zeros, in the length each table's layout asks for, is enough to put the
    // table into a running hand.
    ASSERT_TRUE(this->scene(101, Bytes(TestFixture::N == 6 ? 130 : TestFixture::N == 5 ? 115 : 214)));
    ASSERT_TRUE(this->feed(1012, me));
    EXPECT_EQ(this->frame.exits.size(), 0u); // a hand is running
    ASSERT_TRUE(this->scene(0, TestFixture::freeScene(0, 5000)));
    ASSERT_TRUE(this->feed(1012, Bytes(10).u32(0, 700).u32(4, 101).u16(8, 0)));
    EXPECT_EQ(this->frame.exits.size(), 0u); // someone else
    // The same order that was ignored during the hand now takes effect, so its refusal came from
    // the hand and not from the record.
    ASSERT_TRUE(this->feed(1012, me));
    EXPECT_EQ(this->frame.exits.size(), 1u);
}

TYPED_TEST(NiuNiuFlow, HandClosedGivesTheReadyClockThatLeavesAtZero) {
    this->toOpening({0x03, 0x04, 0x08, 0x02, 0x06});
    // The closing record has no body; its arrival alone ends the hand.
    ASSERT_TRUE(this->feed(1013, Bytes(0)));
    EXPECT_EQ(this->table->phase(), 5);
    EXPECT_EQ(this->frame.gameEnds, 1);
    EXPECT_TRUE(this->node("Btn_Ready")->isVisible());
    EXPECT_EQ(this->table->clockId(), NN_CLOCK_END);
    // This clock ends differently from the one on a free table: at zero it takes the player out
    // once and does not make him ready.
    this->seconds(9);
    EXPECT_EQ(this->frame.exits.size(), 1u);
    EXPECT_FALSE(this->table->clockRunning());
}

TYPED_TEST(NiuNiuFlow, ShortOrOutOfRangeRecordsChangeNothing) {
    EXPECT_FALSE(this->feed(1006, Bytes(TestFixture::N == 6 ? 9 : TestFixture::N == 5 ? 10 : 14)));
    EXPECT_EQ(this->table->phase(), 0);
    // Chairs run from 0 to N - 1, so N is the first one off the table.
    EXPECT_FALSE(this->feed(1005, TestFixture::opened(TestFixture::N, false, {1, 2, 3, 4, 5})));
    // False is the answer to the two refused records above. An empty 1002, the unknown sub 4242, a
    // message under main command 100 and an empty snapshot of status 103 all return true, even
    // with no data behind them.
    EXPECT_TRUE(this->feed(1002, Bytes(0)));
    EXPECT_TRUE(this->feed(4242, Bytes(0)));
    EXPECT_TRUE(this->table->OnSocketRead(100, 1000, nullptr, 0));
    EXPECT_TRUE(this->scene(103, Bytes(0)));
}

} // namespace
