// The twins' card rows on a panel of their own: copies of a byte told apart by tag, the deal's ordered
// insertion, raising and selecting, run labels and the stretch of long hands.
#include <gtest/gtest.h>

#include <vector>

#include "engine/label.h"
#include "engine/widgets/widget.h"
#include "games/climbing/rereza_lbf/xjlbf_scene.h"
#include "games/climbing/rereza_sbf/xjsbf_scene.h"
#include "tests/support/test_stage.h"

namespace twinstest {
namespace {

using Bytes = std::vector<uint8_t>;

// Fixture run for both row classes. SetUp hands the row a bare panel of 1220 by 180, and the
// positions expected below are worked out from that width, so changing it breaks them. The stage
// is declared before the row, so the row is destroyed first.
template <class Row> class TwinRow : public ::testing::Test {
protected:
    void SetUp() override {
        panel = gx::ui::Layout::create();
        panel->setContentSize(gx::Size(1220.f, 180.f));
        panel->setAnchorPoint(gx::Vec2(0.5f, 0.f));
        stage.scene()->addChild(panel);
        row.SetCardContrlUI(panel);
    }
    Bytes Cards() { return Bytes(row.m_cbCardData, row.m_cbCardData + row.m_cbCardCount); }
    std::vector<int> Tags() { return std::vector<int>(row.m_nCardTag, row.m_nCardTag + row.m_cbCardCount); }
    // A slot without a card object counts as not raised.
    int RaisedCount() {
        int n = 0;
        for (int i = 0; i < row.m_cbCardCount; ++i)
            n += row.CardAt(i) && row.CardAt(i)->m_bShoot ? 1 : 0;
        return n;
    }

    gxtest::TestStage stage;
    gx::ui::Layout* panel = nullptr;
    Row row;
};

using Rows = ::testing::Types<CardContrlXJSBF, CardContrlXJLBF>;
// Each typed test runs once per row class. The bodies reach the fixture through this-> because
// their base class depends on the type parameter, and a bare name would not be looked up there.
TYPED_TEST_SUITE(TwinRow, Rows);

// Equal bytes have to stay separate cards, so the second copy is tagged with the byte plus 80 and
// the third with the byte plus 160: 0x05 gives 5, 85 and 165.
TYPED_TEST(TwinRow, CopiesOfAByteGetTheirOwnTagsAndAreRaisedApart) {
    const Bytes triple = {0x05, 0x05, 0x05, 0x06};
    this->row.SetCardDate(triple.data(), 4, 0);
    EXPECT_EQ(this->Tags(), std::vector<int>({0x05, 0x05 + 80, 0x05 + 160, 0x06}));
    const Bytes raise = {0x05, 0x05, 0x05};
    // Three equal bytes must raise three different cards; matching by byte alone would find the
    // first copy three times.
    this->row.SetShootCard(raise.data(), 3, false);
    EXPECT_EQ(this->RaisedCount(), 3);
    unsigned char out[60];
    EXPECT_EQ(this->row.GetShotCard(out), 3);
    const Bytes two = {0x05, 0x05};
    // A new set replaces the raised one instead of adding to it, so two bytes after three leave
    // two cards up.
    this->row.SetShootCard(two.data(), 2, false);
    EXPECT_EQ(this->RaisedCount(), 2);
}

TYPED_TEST(TwinRow, RowTypesLayTheCardsOutCentred) {
    const int max = TypeParam::kMaxCount;
    Bytes many;
    // Faces run from 0x03 to 0x0D and then start again in the next colour: card 10 is 0x0D, card
    // 11 is 0x13, and card 44 is 0x03 once more.
    for (int i = 0; i < max; ++i)
        many.push_back(static_cast<uint8_t>(0x03 + i % 11 + 0x10 * (i / 11 % 4)));
    this->row.SetCardDate(many.data(), static_cast<unsigned char>(max), 0);
    // The usable width is shared among the cards, with 70 as the widest step. The cap applies up
    // to 15 cards (1106.4 / 15 is 73.76); from 16 on the quotient is smaller.
    const float step = std::min((1220.f - 113.6f) / max, 70.f);
    EXPECT_FLOAT_EQ(this->row.CardAt(1)->getPositionX() - this->row.CardAt(0)->getPositionX(), step);
    // The row is centred by its steps and then moved left by 56.8, half of the 113.6 taken off the
    // width above.
    EXPECT_FLOAT_EQ(this->row.CardAt(0)->getPositionX(), (1220.f - step * (max - 1)) * 0.5f - 56.8f);
    EXPECT_FLOAT_EQ(this->row.CardAt(0)->getScale(), 0.8f);
    const Bytes few = {0x0D, 0x0C};
    this->row.SetCardDate(few.data(), 2, 1);
    EXPECT_FLOAT_EQ(this->row.CardAt(1)->getPositionX() - this->row.CardAt(0)->getPositionX(), 30.f);
    EXPECT_FLOAT_EQ(this->row.CardAt(0)->getScale(), 0.4f);
    this->row.SetCardDate(few.data(), 2, 3);
    EXPECT_FLOAT_EQ(this->row.CardAt(1)->getPositionX() - this->row.CardAt(0)->getPositionX(), 35.f);
    // A null pointer with a count of zero is the way to empty a row, and it must take the card
    // nodes off the panel too.
    this->row.SetCardDate(nullptr, 0, 0);
    EXPECT_EQ(this->row.m_cbCardCount, 0);
    EXPECT_EQ(this->panel->getChildrenCount(), 0u);
    // A byte that is no card is laid out hidden.
    const Bytes odd = {0x0D, 0x3E};
    this->row.SetCardDate(odd.data(), 2, 0);
    EXPECT_FALSE(this->row.CardAt(1)->isVisible());
}

TYPED_TEST(TwinRow, TheDealInsertsEachCardAtItsPlace) {
    // Cards arrive out of order, so each has to be placed among those already there: 0x31 goes
    // before 0x05, 0x01 between those two, and 0x02 last of all behind both jokers.
    for (uint8_t c : {0x05, 0x31, 0x4E, 0x01, 0x4F, 0x11, 0x02})
        this->row.DispatchHandCard(c);
    // Aces by colour, the highest colour first; jokers above the two; the small joker after the big.
    EXPECT_EQ(this->Cards(), Bytes({0x4F, 0x4E, 0x02, 0x31, 0x11, 0x01, 0x05}));
    // An insertion in the middle has to renumber the cards after it, or the overlap would no
    // longer follow the row.
    for (int i = 0; i < this->row.m_cbCardCount; ++i)
        EXPECT_EQ(this->row.CardAt(i)->getLocalZOrder(), i + 1);
    // A zero byte is no card and leaves the seven in place.
    this->row.DispatchHandCard(0);
    EXPECT_EQ(this->row.m_cbCardCount, 7);
    // A full hand takes no more.
    this->row.SetCardDate(nullptr, 0, 0);
    for (int i = 0; i < TypeParam::kMaxCount; ++i)
        this->row.DispatchHandCard(static_cast<uint8_t>(0x03 + i % 11));
    EXPECT_EQ(this->row.m_cbCardCount, TypeParam::kMaxCount);
    this->row.DispatchHandCard(0x0D);
    EXPECT_EQ(this->row.m_cbCardCount, TypeParam::kMaxCount);
}

TYPED_TEST(TwinRow, SameFacePicksWaitWhileACardIsRaised) {
    const Bytes hand = {0x17, 0x07, 0x27, 0x05};
    this->row.SetCardDate(hand.data(), 4, 0);
    EXPECT_EQ(this->row.GetSameCount(7), 3);
    // The raised card is the five, not one of the sevens, so any raised card is enough to hold
    // back both calls below.
    this->row.CardAt(3)->shot(true, false);
    this->row.ShotSameCards(7, 2);
    this->row.SelectSameCards(7);
    EXPECT_EQ(this->RaisedCount(), 1);
    EXPECT_FALSE(this->row.CardAt(0)->m_bSelect);
    this->row.CardAt(3)->shot(false, false);
    // With nothing raised the same call works, and takes the first two of the three sevens.
    this->row.ShotSameCards(7, 2);
    EXPECT_EQ(this->RaisedCount(), 2);
    EXPECT_TRUE(this->row.CardAt(0)->m_bShoot);
    EXPECT_TRUE(this->row.CardAt(1)->m_bShoot);
}

TYPED_TEST(TwinRow, RunsAreLabelledOnTheirLastCardAndLongHandsStretched) {
    // Runs go by face, the low four bits: two sevens, three fives and a single three, so the
    // labels belong on cards 1, 4 and 5.
    const Bytes hand = {0x17, 0x07, 0x05, 0x15, 0x25, 0x03};
    this->row.SetCardDate(hand.data(), 6, 0);
    this->row.ShowEachSameCardCount();
    // Returns the text of the first label under the card, or an empty string if it has none.
    auto label = [&](int i) -> std::string {
        for (gx::Node* child : this->row.CardAt(i)->getChildren())
            if (auto* l = dynamic_cast<gx::Label*>(child)) return l->getString();
        return "";
    };
    EXPECT_EQ(label(0), "");
    EXPECT_EQ(label(1), "2");
    EXPECT_EQ(label(4), "3");
    EXPECT_EQ(label(5), "1");

    Bytes short27, long28;
    // Seven runs of four, faces 3 to 9. The fourth card of a run repeats the first one's byte, as
    // 0x03, 0x13, 0x23, 0x03.
    for (int i = 0; i < 28; ++i)
        long28.push_back(static_cast<uint8_t>(0x03 + i / 4 + 0x10 * (i % 3)));
    short27.assign(long28.begin(), long28.begin() + 27);
    this->row.SetCardDate(short27.data(), 27, 0);
    const float before = this->row.CardAt(5)->getPositionX();
    // 27 cards is the longest hand left as it was; the stretch starts at 28.
    this->row.StretchCards();
    EXPECT_FLOAT_EQ(this->row.CardAt(5)->getPositionX(), before);
    this->row.SetCardDate(long28.data(), 28, 0);
    const float first = this->row.CardAt(0)->getPositionX();
    const float last = this->row.CardAt(27)->getPositionX();
    this->row.StretchCards();
    // Gaps between runs are wider than gaps inside a run; the row keeps its start.
    const float inRun = this->row.CardAt(1)->getPositionX() - this->row.CardAt(0)->getPositionX();
    // Cards 3 and 4 are the last three and the first four, so this gap crosses a run edge.
    const float between = this->row.CardAt(4)->getPositionX() - this->row.CardAt(3)->getPositionX();
    EXPECT_GT(between, inRun);
    EXPECT_FLOAT_EQ(this->row.CardAt(0)->getPositionX(), first);
    EXPECT_NEAR(this->row.CardAt(27)->getPositionX(), last, 60.f);
}

} // namespace
} // namespace twinstest

namespace twinstest {
namespace {

// Tests of the spreading of a third of a long hand, which are run on this row class alone.
class SbfSpread : public TwinRow<CardContrlXJSBF> {
protected:
    // Runs of three equal faces: 3 3 3 4 4 4 5 5 5 ...
    void Deal(int count) {
        Bytes hand;
        for (int i = 0; i < count; ++i)
            hand.push_back(static_cast<uint8_t>(0x03 + i / 3 + 0x10 * (i % 3)));
        row.SetCardDate(hand.data(), static_cast<unsigned char>(count), 0);
    }
    float Gap(int i) { return row.CardAt(i + 1)->getPositionX() - row.CardAt(i)->getPositionX(); }
};

TEST_F(SbfSpread, ThirdsEndAtRunEdges) {
    // The raw cuts are a third and two thirds of the count, rounded down: 10 and 20 here, 9 and 18
    // for 28 cards. Both move to a run edge so that no run is split. The left bound is the last
    // card of the left third, the right bound the first card of the right third.
    Deal(30);
    row.DivideTouchArea();
    EXPECT_EQ(row.m_nLeftBound, 11);  // 10 is inside the run 9..11: its end
    EXPECT_EQ(row.m_nRightBound, 21); // 20 ends its run: the next card
    Deal(28);
    row.DivideTouchArea();
    EXPECT_EQ(row.m_nLeftBound, 8);   // 9 starts a run: the card before it
    EXPECT_EQ(row.m_nRightBound, 18); // 18 starts its run 18..20: its first card
}

TEST_F(SbfSpread, OneThirdSpreadsToTwiceTheStepAndOnlyOnce) {
    Deal(27);
    // A hand of 27 is too short to spread.
    EXPECT_FALSE(row.SetCardMove(0));
    Deal(30);
    const float step = Gap(0);
    const float first = row.CardAt(0)->getPositionX(), last = row.CardAt(29)->getPositionX();
    ASSERT_TRUE(row.SetCardMove(2));
    // The cards travel to their new places, so time has to pass before the gaps are measured.
    stage.advance(0.3);
    EXPECT_FLOAT_EQ(Gap(0), 2 * step);
    // The first and last cards stay where they are, so the room for the wider gaps has to come
    // from the others.
    EXPECT_LT(Gap(20), step);
    EXPECT_FLOAT_EQ(row.CardAt(0)->getPositionX(), first);
    EXPECT_FLOAT_EQ(row.CardAt(29)->getPositionX(), last);
    EXPECT_FALSE(row.SetCardMove(5)); // the left third is spread already
    // Card 29 is in the right third, which is not spread yet, so this call is accepted and the
    // spread changes sides.
    ASSERT_TRUE(row.SetCardMove(29));
    stage.advance(0.3);
    EXPECT_FLOAT_EQ(Gap(25), 2 * step);
    EXPECT_FLOAT_EQ(row.CardAt(0)->getPositionX(), first);
    EXPECT_GE(row.CardAt(1)->getPositionX(), first);
}

} // namespace
} // namespace twinstest
