// A snapshot that reaches a NiuNiu table still showing a hand (the frame keeps the table across a lost
// link): whatever ran before (the grab's delayed call, the banker's choice, the deal and its end, the
// result) ends, and the table shows and sends only what the snapshot says, for the six-, four- and
// five-seat tables.
#include <gtest/gtest.h>

#include <functional>

#include "engine/widgets/widget.h"
#include "tests/support/nn_records.h"
#include "tests/support/nn_table_fixture.h"

namespace {

using nn_test::Bytes;

template <class Scene> class NiuNiuSnapshotOverHand : public nn_test::TableTest<Scene> {
protected:
    static constexpr int N = Scene::N;
    using R = nn_test::Records<N>;

    struct Live {
        const char* what;
        std::function<void(NiuNiuSnapshotOverHand*)> drive;
    };
    static std::vector<Live> lives() {
        return {
            {"the grab's start effect, its call still to come",
             [](auto* t) {
                 ASSERT_TRUE(t->feed(1006, R::handBegins(t->everyone(), 12)));
                 t->stage.advance(0.5);
             }},
            {"the banker just chosen, his mark still to come",
             [](auto* t) {
                 ASSERT_TRUE(t->feed(1006, R::handBegins(t->everyone(), 12)));
                 t->seconds(2);
                 ASSERT_TRUE(t->feed(1000, R::handStart(1, 10)));
                 t->stage.advance(0.1);
             }},
            {"the deal running",
             [](auto* t) {
                 ASSERT_TRUE(t->feed(1006, R::handBegins(t->everyone(), 12)));
                 t->seconds(2);
                 ASSERT_TRUE(t->feed(1000, R::handStart(1, 10)));
                 t->seconds(1);
                 ASSERT_TRUE(t->feed(1003, R::ownCards(20, {0x01, 0x02, 0x03, 0x04, 0x05})));
                 t->stage.advance(0.3);
             }},
            {"the result shown",
             [](auto* t) {
                 ASSERT_TRUE(t->feed(1006, R::handBegins(t->everyone(), 12)));
                 t->seconds(2);
                 ASSERT_TRUE(t->feed(1000, R::handStart(2, 10)));
                 t->seconds(1);
                 std::vector<int64_t> change(N, -10);
                 change[2] = 10 * (N - 1);
                 std::vector<std::vector<uint8_t>> cards(N, std::vector<uint8_t>{0x03, 0x04, 0x08, 0x02, 0x06});
                 ASSERT_TRUE(t->feed(1004, R::result(change, cards)));
                 t->stage.advance(1.5);
             }},
        };
    }
    void forEachLive(const std::function<void()>& check) {
        for (const Live& live : lives()) {
            SCOPED_TRACE(live.what);
            live.drive(this);
            this->frame.sent.clear();
            this->frame.readies = 0;
            this->frame.exits.clear();
            check();
            this->table->ClearGame();
            ASSERT_TRUE(this->scene(0, R::freeScene(0, 100000)));
        }
    }
    bool visible(gx::Node* n) { return n && n->isVisible(); }
    bool visible(const std::string& name) { return visible(this->node(name)); }
    int seatRowsShown() {
        int shown = 0;
        for (int v = 0; v < N; ++v)
            shown += visible(this->table->seatRow(v).m_pLayout) ? 1 : 0;
        return shown;
    }
    int bankerMarksShown() {
        int shown = 0;
        for (int v = 0; v < N; ++v)
            shown += visible(gxtest::seekByName(this->node("User_" + std::to_string(v)), "UserFlag")) ? 1 : 0;
        return shown;
    }
    int handCardsShown() {
        int shown = 0;
        for (int i = 0; i < 5; ++i) {
            NNPokerSprite* card = this->table->handCard(i);
            gx::Node* row = card ? card->getParent() : nullptr;
            shown += visible(card) && visible(row) ? 1 : 0;
        }
        return shown;
    }
};
TYPED_TEST_SUITE(NiuNiuSnapshotOverHand, nn_test::AllTables);

// Between hands: nothing of the hand stays or comes, and only the free table's ready clock runs.
TYPED_TEST(NiuNiuSnapshotOverHand, FreeSnapshotLeavesAFreeTable) {
    using R = typename TestFixture::R;
    this->forEachLive([this] {
        ASSERT_TRUE(this->scene(0, R::freeScene(0, 100000)));
        EXPECT_EQ(this->table->clockId(), NN_CLOCK_READY);
        for (const double at : {0.5, 30.0}) {
            SCOPED_TRACE(at);
            this->stage.advance(at == 0.5 ? 0.5 : 29.5);
            EXPECT_EQ(this->seatRowsShown(), 0);
            EXPECT_EQ(this->handCardsShown(), 0);
            EXPECT_EQ(this->bankerMarksShown(), 0);
            EXPECT_EQ(this->table->typeLabel(1), nullptr);
            EXPECT_FALSE(this->visible("Panel_End"));
            EXPECT_FALSE(this->visible("Btn_Add_Score_0"));
            EXPECT_FALSE(this->visible("Btn_Open_Card"));
            EXPECT_EQ(this->visible("Btn_Ready"), at == 0.5); // the ready clock's end hides it
        }
        EXPECT_EQ(this->frame.subs(), std::vector<uint16_t>{});
        EXPECT_EQ(this->frame.readies, 1);
        EXPECT_TRUE(this->frame.exits.empty());
    });
}

// The bets: the banker's mark alone, the bet clock counting, and one bet at its end (no grab choice
// and no second bet from a deal of before).
TYPED_TEST(NiuNiuSnapshotOverHand, BetSnapshotBetsOnceByTheClock) {
    using R = typename TestFixture::R;
    this->forEachLive([this] {
        constexpr int N = TestFixture::N;
        ASSERT_TRUE(this->scene(101, R::betScene(1, 5, std::vector<int64_t>(N, 0))));
        this->seconds(3);
        EXPECT_EQ(this->table->clockId(), NN_CLOCK_SCORE);
        EXPECT_EQ(this->bankerMarksShown(), 1);
        EXPECT_EQ(this->seatRowsShown(), 0);
        EXPECT_EQ(this->handCardsShown(), 0);
        EXPECT_TRUE(this->visible("Btn_Add_Score_0"));
        this->seconds(27);
        EXPECT_EQ(this->frame.subs(), std::vector<uint16_t>{2});
        EXPECT_EQ(this->bankerMarksShown(), 1);
        EXPECT_TRUE(this->frame.exits.empty());
    });
}

// The player has opened: his cards lie on his seat face up, the unopened seats show backs, and no
// open button comes back from the deal's end of before.
TYPED_TEST(NiuNiuSnapshotOverHand, PlaySnapshotWithTheOwnHandOpened) {
    using R = typename TestFixture::R;
    this->forEachLive([this] {
        constexpr int N = TestFixture::N;
        std::vector<typename R::Seat> seats(N);
        seats[0] = {{0x09, 0x13, 0x17, 0x1D, 0x26}, true, 5, {0x1D, 0x17, 0x13, 0x09, 0x26}};
        ASSERT_TRUE(this->scene(102, R::playScene(1, 20, std::vector<int64_t>(N, 20), seats)));
        this->seconds(3);
        const NNCardRow& own = this->table->seatRow(0);
        ASSERT_EQ(own.m_cbCardCount, 5);
        EXPECT_EQ(std::vector<uint8_t>(own.m_cbCardData, own.m_cbCardData + 5),
                  (std::vector<uint8_t>{0x1D, 0x17, 0x13, 0x09, 0x26}));
        const NNCardRow& other = this->table->seatRow(2);
        ASSERT_EQ(other.m_cbCardCount, 5);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(other.m_cbCardData[i], 0) << i;
        EXPECT_EQ(this->seatRowsShown(), N);
        EXPECT_EQ(this->handCardsShown(), 0);
        EXPECT_FALSE(this->visible("Btn_Open_Card"));
        EXPECT_FALSE(this->visible("Panel_End"));
        EXPECT_EQ(this->bankerMarksShown(), 1);
        this->seconds(27);
        EXPECT_EQ(this->frame.subs(), std::vector<uint16_t>{});
        EXPECT_EQ(own.m_cbCardData[0], 0x1D);
        EXPECT_TRUE(this->frame.exits.empty());
    });
}

// A start that comes inside the grab's delay: the delayed call does not put the grab clock over the
// bet clock, which bets once at its end.
TYPED_TEST(NiuNiuSnapshotOverHand, StartInsideTheGrabsDelayKeepsTheBetClock) {
    using R = typename TestFixture::R;
    ASSERT_TRUE(this->feed(1006, R::handBegins(this->everyone(), 12)));
    this->stage.advance(0.5);
    ASSERT_TRUE(this->feed(1000, R::handStart(1, 6)));
    this->seconds(3);
    EXPECT_EQ(this->table->clockId(), NN_CLOCK_SCORE);
    EXPECT_FALSE(this->visible("Btn_Qiang_0") || this->visible("Btn_Qiang_Yes"));
    this->seconds(10);
    EXPECT_EQ(this->frame.subs(), std::vector<uint16_t>{2});
}

} // namespace
