// The SFT card rows on a panel of their own: where each kind lays its cards, which bytes stay hidden,
// the badges beside a play, the dealt hand's order and tags, group spacing of long hands and raising.
#include <gtest/gtest.h>

#include <vector>

#include "engine/widgets/widget.h"
#include "games/shedding/pingyang_sft/pingyang_sft_rows.h"
#include "games/shedding/redizovu_sft/redizovu_sft_rows.h"
#include "tests/support/test_stage.h"

namespace {

using Cards = std::vector<uint8_t>;

// Fixture for the row tests. Each row is given its own panel from Panel, so rows built side by
// side in one test never share children, and positions can be worked out from the panel width
// alone.
class Rows : public ::testing::Test {
protected:
    // The anchor is in the middle of the bottom edge and the height is fixed at 200; the width is
    // what the step and centring sums in the tests depend on. The panel hangs in the stage's scene
    // so that stage.advance can move its cards.
    gx::ui::Layout* Panel(float width) {
        auto* panel = gx::ui::Layout::create();
        panel->setContentSize(gx::Size(width, 200.f));
        panel->setAnchorPoint(gx::Vec2(0.5f, 0.f));
        stage.scene()->addChild(panel);
        return panel;
    }
    // Reads the x of every card in row order, so a test can compare the whole layout before and
    // after a change.
    static std::vector<float> Xs(const sft::CardRow& row) {
        std::vector<float> xs;
        for (int i = 0; i < row.m_cbCardCount; ++i)
            xs.push_back(row.Card(i)->getPositionX());
        return xs;
    }
    gxtest::TestStage stage;
};

// The first card's x is half the width left over by the steps, less 71 times the scale. For ten
// cards of kind 0: nine steps of 70 make 630, (1100 - 630) / 2 = 235, and 235 - 56.8 = 178.2. With
// 54 cards a step of 70 would need 3710, so the step shrinks to (1100 - 113.6) / 54, about 18.27.
TEST_F(Rows, EachKindLaysItsCardsWithItsStepMarginAndScale) {
    struct Case {
        int kind;
        float width;
        int count;
        float step, firstX, scale;
    } cases[] = {
        {0, 1100.f, 10, 70.f, (1100.f - 630.f) * 0.5f - 56.8f, 0.8f},
        {0, 1100.f, 54, (1100.f - 113.6f) / 54, (1100.f - (1100.f - 113.6f) / 54 * 53) * 0.5f - 56.8f, 0.8f},
        {1, 400.f, 5, 30.f, (400.f - 120.f) * 0.5f - 28.4f, 0.4f},
        {2, 400.f, 5, 32.f, (400.f - 128.f) * 0.5f - 28.4f, 0.4f},
        {3, 400.f, 5, 35.f, (400.f - 140.f) * 0.5f - 35.5f, 0.5f},
        {4, 400.f, 5, 30.f, (400.f - 120.f) * 0.5f - 28.4f, 0.4f},
    };
    for (const Case& c : cases) {
        sft::CardRow row(DYSFT::RowRules());
        row.SetCardContrlUI(Panel(c.width));
        const Cards cards(static_cast<size_t>(c.count), 0x03);
        row.SetCardDate(cards.data(), static_cast<uint8_t>(c.count), c.kind);
        ASSERT_EQ(row.m_cbCardCount, c.count);
        EXPECT_NEAR(row.Card(0)->getPositionX(), c.firstX, 0.01f) << c.kind;
        // The step is measured between the last two cards, so an error that adds up along the row
        // also shows in the first x above. Every case needs at least two cards for this.
        EXPECT_NEAR(row.Card(c.count - 1)->getPositionX() - row.Card(c.count - 2)->getPositionX(), c.step,
                    0.01f)
            << c.kind;
        EXPECT_FLOAT_EQ(row.Card(0)->getScaleX(), c.scale) << c.kind;
        EXPECT_EQ(row.Card(c.count - 1)->m_nIndex, c.count - 1);
    }
}

TEST_F(Rows, BytesOutsideTheDeckAreHiddenAnd0x4AOnlyInPingYang) {
    const Cards cards = {0x4A, 0x41, 0x00, 0x50, 0x4E, 0x3D};
    sft::CardRow dy(DYSFT::RowRules()), py(PYSFT::RowRules());
    dy.SetCardContrlUI(Panel(800));
    py.SetCardContrlUI(Panel(800));
    dy.SetCardDate(cards.data(), 6, 1);
    py.SetCardDate(cards.data(), 6, 1);
    // A hidden card still takes its slot: all six indices stay valid and only the visibility
    // differs. The two tables differ in the first entry alone, 0x4A.
    const bool dyShown[] = {true, false, false, false, true, true};
    const bool pyShown[] = {false, false, false, false, true, true};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(dy.Card(i)->isVisible(), dyShown[i]) << i;
        EXPECT_EQ(py.Card(i)->isVisible(), pyShown[i]) << i;
    }
}

TEST_F(Rows, ABombShowsItsLineAndAFeiPlayItsCount) {
    struct Case {
        int count, line;
        float d;
    } cases[] = {{4, 4, 15.f}, {8, 8, 15.f}, {9, 9, 18.f}, {6, 12, 18.f}};
    for (const Case& c : cases) {
        sft::CardRow row(DYSFT::RowRules());
        row.SetCardContrlUI(Panel(400));
        const Cards cards(static_cast<size_t>(c.count), 0x07);
        row.SetCardDate(cards.data(), static_cast<uint8_t>(c.count), 1, c.line);
        const float first = row.Card(0)->getPositionX();
        const float step = row.m_fCardSpace;
        // The centre lies one step to the right of the middle of the cards. With four cards the
        // middle is 1.5 steps from the first card and this point is 2.5 steps from it.
        const float centre = first + (c.count + 1) * step / 2;
        gx::Node* number = row.m_pCardLayout->getChildByName("line_num");
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(static_cast<gx::ui::TextAtlas*>(number)->getString(), std::to_string(c.line));
        EXPECT_NEAR(number->getPositionX(), centre - c.d, 0.01f);
        EXPECT_FLOAT_EQ(number->getScaleX(), 0.6f);
    }
    // Three cards get no line number even though a line of 3 is handed over.
    sft::CardRow three(DYSFT::RowRules());
    three.SetCardContrlUI(Panel(400));
    const Cards triple = {0x07, 0x17, 0x27};
    three.SetCardDate(triple.data(), 3, 1, 3);
    EXPECT_EQ(three.m_pCardLayout->getChildByName("line_num"), nullptr);

    sft::CardRow fei(PYSFT::RowRules());
    fei.SetCardContrlUI(Panel(400));
    fei.SetCardDate(triple.data(), 3, 1);
    EXPECT_EQ(fei.m_pCardLayout->getChildByName("count_badge"), nullptr);
    const Cards ten(10, 0x07);
    // The same row is filled again, now with ten equal cards. The badge stands 10.5 steps from the
    // first card, which is 1.5 steps past the last one.
    fei.SetCardDate(ten.data(), 10, 1);
    gx::Node* badge = fei.m_pCardLayout->getChildByName("count_badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(static_cast<gx::ui::TextAtlas*>(badge)->getString(), "10");
    EXPECT_NEAR(badge->getPositionX(), fei.Card(0)->getPositionX() + 10.5f * fei.m_fCardSpace, 0.01f);
    EXPECT_FLOAT_EQ(badge->getPositionY(), 60.f);
    // The shown cards of the deal (kind 4) carry no badge.
    fei.SetCardDate(ten.data(), 10, 4);
    // The ten cards are the same as before, so a null result also proves that filling the row
    // removed the badge of the previous play.
    EXPECT_EQ(fei.m_pCardLayout->getChildByName("count_badge"), nullptr);
}

// Cards arrive unsorted and one at a time. The joker goes first, then 0x01, then the threes with
// 0x13 ahead of the 0x03 copies.
TEST_F(Rows, DealtCardsTakeTheirSortedPlaceAndTagBandsForEqualBytes) {
    sft::CardRow row(DYSFT::RowRules());
    row.SetCardContrlUI(Panel(1100));
    for (uint8_t card : {0x03, 0x4F, 0x13, 0x01, 0x03, 0x03, 0x03})
        row.DispatchHandCard(card);
    EXPECT_EQ(Cards(row.m_cbCardData, row.m_cbCardData + row.m_cbCardCount),
              Cards({0x4F, 0x01, 0x13, 0x03, 0x03, 0x03, 0x03}));
    // Indices 3 to 6 hold the four equal 0x03 bytes. Each further copy adds 80 to the tag, giving
    // 3, 83, 163 and 243, so equal cards can still be told apart. They are sorted because the test
    // does not fix which copy gets which band.
    std::vector<int> tags(row.m_nTags + 3, row.m_nTags + 7);
    std::sort(tags.begin(), tags.end());
    EXPECT_EQ(tags, std::vector<int>({0x03, 0x03 + 80, 0x03 + 160, 0x03 + 240}));
    const std::vector<float> xs = Xs(row);
    for (size_t i = 1; i < xs.size(); ++i)
        EXPECT_NEAR(xs[i] - xs[i - 1], 70.f, 0.01f);
    EXPECT_EQ(row.Card(0)->getLocalZOrder(), 1);
    // A zero byte is no card, so dealing it leaves the count at seven.
    row.DispatchHandCard(0);
    EXPECT_EQ(row.m_cbCardCount, 7);
}

TEST_F(Rows, LongHandsGetGroupSpacingFrom28Cards) {
    // Builds runs of four equal bytes: 28 cards give seven full groups, 0x03 to 0x09, and 27 cards
    // give the same seven faces with the last one short by a card.
    auto hand = [](int n) {
        Cards cards;
        for (int i = 0; i < n; ++i)
            cards.push_back(static_cast<uint8_t>(0x03 + i / 4));
        return cards;
    };
    for (int n : {27, 28}) {
        sft::CardRow row(DYSFT::RowRules());
        row.SetCardContrlUI(Panel(1100));
        const Cards cards = hand(n);
        row.SetCardDate(cards.data(), static_cast<uint8_t>(n), 0);
        const std::vector<float> before = Xs(row);
        row.StretchCards();
        const std::vector<float> after = Xs(row);
        // One card below the limit StretchCards must be a no-op: no x moves and no group is
        // counted.
        if (n == 27) {
            EXPECT_EQ(after, before);
            EXPECT_EQ(row.m_nGroupCount, 0);
            continue;
        }
        EXPECT_EQ(row.m_nGroupCount, 7);
        EXPECT_FLOAT_EQ(after.front(), before.front());
        // The first card stays where it was. The wide gap is the span over 26 plus 15, and the
        // narrow one is what remains after seven wide gaps, shared over 19. Cards 3 and 4 are the
        // last 0x03 and the first 0x04, so the gap between them is a wide one.
        const float span = before.back() - before.front();
        const float group = span / (n - 2) + 15.f;
        const float inner = (span - group * 7) / (n - 2 - 7);
        EXPECT_NEAR(after[1] - after[0], inner, 0.01f);
        EXPECT_NEAR(after[4] - after[3], group, 0.01f);
    }
}

// With two jokers and 26 others the hand has exactly the 28 cards from which spacing applies. The
// DYSFT rules keep a wide gap between 0x4F and 0x4E, while the PYSFT rules give them the narrow
// gap found inside a group, measured here between two 0x03 cards.
TEST_F(Rows, PingYangJokersRunTogetherInALongHand) {
    Cards cards = {0x4F, 0x4E};
    for (int i = 0; i < 26; ++i)
        cards.push_back(static_cast<uint8_t>(0x03 + i / 4));
    sft::CardRow dy(DYSFT::RowRules()), py(PYSFT::RowRules());
    for (sft::CardRow* row : {&dy, &py}) {
        row->SetCardContrlUI(Panel(1100));
        row->SetCardDate(cards.data(), static_cast<uint8_t>(cards.size()), 0);
        row->StretchCards();
    }
    const float dyGap = dy.Card(1)->getPositionX() - dy.Card(0)->getPositionX();
    const float pyGap = py.Card(1)->getPositionX() - py.Card(0)->getPositionX();
    const float pyInner = py.Card(3)->getPositionX() - py.Card(2)->getPositionX();
    EXPECT_GT(dyGap, pyGap);
    EXPECT_NEAR(pyGap, pyInner, 0.01f);
}

TEST_F(Rows, RaisingTakesTheLeftmostMatchAndStandsAt35) {
    sft::CardRow row(DYSFT::RowRules());
    row.SetCardContrlUI(Panel(800));
    const Cards cards = {0x05, 0x05, 0x06};
    row.SetCardDate(cards.data(), 3, 0);
    const uint8_t one = 0x05;
    row.SetShootCard(&one, 1, false);
    EXPECT_TRUE(row.Card(0)->m_bShoot);
    EXPECT_FALSE(row.Card(1)->m_bShoot);
    // The height is read without advancing the stage, because this call puts the card at 35 at
    // once. Lowering below is read only after 0.2 s.
    EXPECT_FLOAT_EQ(row.Card(0)->getPositionY(), 35.f);
    const uint8_t two[] = {0x05, 0x05};
    row.SetShootCard(two, 2, false);
    EXPECT_TRUE(row.Card(1)->m_bShoot);
    uint8_t out[54] = {};
    // Both fives are up and the six is not, so a card raised by the earlier call is not counted
    // twice.
    EXPECT_EQ(row.GetShotCard(out), 2);
    row.UnShotAllCard();
    stage.advance(0.2);
    EXPECT_FLOAT_EQ(row.Card(0)->getPositionY(), 0.f);
    EXPECT_FALSE(row.HasRaised());
}

TEST_F(Rows, BacksAreFaceDownAndAnEmptyListEmptiesTheRow) {
    sft::CardRow row(DYSFT::RowRules());
    row.SetCardContrlUI(Panel(1100));
    row.SetCardBack(54);
    EXPECT_EQ(row.m_cbCardCount, 54);
    EXPECT_EQ(row.Card(53)->getCardData(), 0);
    EXPECT_EQ(row.Card(0)->getLocalZOrder(), 1);
    // The null list wins over the count of 5: the row ends with no cards and its layout with no
    // children, including the 54 backs laid before.
    row.SetCardDate(nullptr, 5, 0);
    EXPECT_EQ(row.m_cbCardCount, 0);
    EXPECT_TRUE(row.m_pCardLayout->getChildren().empty());
}

} // namespace
