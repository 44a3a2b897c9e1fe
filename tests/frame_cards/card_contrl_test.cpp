/*
 * Lays out a row of cards on a 1000 by 250 panel and checks it through the row's public fields and
 * the panel's children. The fixture binds the row to the panel in SetUp; the tests then fill it
 * with SetCardDate, passing the bytes, their count, the number of leading cards to tint and the
 * mode. A shown card carries its byte as its tag, so tests can find it again by byte. With the
 * lord flag on, the mark is one more child of the same panel, so child counts and card counts
 * differ by one.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "engine/scene.h"
#include "engine/widgets/recording_nodes.h"
#include "engine/widgets/widget.h"
#include "frame/card_contrl.h"
#include "frame/poker.h"
#include "tests/frame_cards/cards_fixture.h"

namespace {

// The 54 different cards of a deck, then a few more.
std::vector<unsigned char> deck(size_t n) {
    std::vector<unsigned char> cards;
    // The high nibble is the colour and the low nibble the value, so colour 2 with value 13 gives
    // 0x2D. These loops make 52 bytes and the two pushes below bring them to 54.
    for (int colour = 0; colour < 4; ++colour)
        for (int value = 1; value <= 13; ++value)
            cards.push_back(static_cast<unsigned char>(colour << 4 | value));
    cards.push_back(0x4E);
    cards.push_back(0x4F);
    // The filler repeats one byte, so past 54 cards a lookup by tag could no longer tell the cards
    // apart.
    while (cards.size() < n)
        cards.push_back(0x5E);
    // Cuts the list for small hands: deck(5) is 0x01 to 0x05, and deck(17) ends at 0x14.
    cards.resize(n);
    return cards;
}

class CardRowTest : public cardtest::CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        layout_ = gx::ui::Layout::create();
        layout_->setContentSize(gx::Size(1000, 250));
        layout_->setBackGroundColorType(gx::ui::Layout::BackGroundColorType::SOLID);
        stage_.scene()->addChild(layout_);
        row_.SetCardContrlUI(layout_);
    }

    // Gives null when no child has the tag or when it is not a card. The tests use the result
    // unchecked, so the byte has to be in the row.
    Poker* card(unsigned char byte) const { return dynamic_cast<Poker*>(layout_->getChildByTag(byte)); }
    // Keeps the panel's child order, which the tests compare with the hand, and skips the lord
    // mark, which is not a Poker.
    std::vector<Poker*> cards() const {
        std::vector<Poker*> out;
        for (gx::Node* child : layout_->getChildren())
            if (auto* p = dynamic_cast<Poker*>(child)) out.push_back(p);
        return out;
    }

    gx::ui::Layout* layout_ = nullptr;
    CardContrl row_;
};

TEST_F(CardRowTest, BindingHidesTheBackgroundAndClearsTheRow) {
    EXPECT_EQ(layout_->getBackGroundColorOpacity(), 0);
    auto hand = deck(5);
    row_.m_bLandFlag = true;
    row_.SetCardDate(hand.data(), 5, 0, 0);
    ASSERT_EQ(layout_->getChildrenCount(), 6u);

    // Binding the same panel again resets the row's fields but leaves the five cards and the mark
    // on the panel, hence still six children.
    row_.SetCardContrlUI(layout_);
    EXPECT_EQ(row_.m_cbCardCount, 0);
    EXPECT_FALSE(row_.m_bLandFlag);
    EXPECT_EQ(row_.m_fCardSpace, 0.f);
    // The bytes are unsigned, so a sum of 0 proves that all of them are 0.
    EXPECT_EQ(std::accumulate(std::begin(row_.m_cbCardData), std::end(row_.m_cbCardData), 0), 0);
    EXPECT_EQ(layout_->getChildrenCount(), 6u);
}

TEST_F(CardRowTest, SpacingFollowsCountModeAndAnchor) {
    struct Case {
        unsigned char count;
        unsigned char mode;
        float anchorX;
        float spacing;
        float startX;
    };
    // Spacing is 929 / count, held to 80 in mode 0: five cards would give 185.8 and get 80, while
    // mode 2 keeps 185.8. An anchor of 0.5 centres the row, whose width is (count - 1) * spacing +
    // 142: for five cards 4 * 80 + 142 = 462, so the row starts at (1000 - 462) / 2 = 269.
    const Case cases[] = {
        {17, 0, 0.f, 929.f / 17, 0.f}, {17, 0, 0.5f, 929.f / 17, (1000 - (16 * 929.f / 17 + 142)) / 2},
        {5, 0, 0.f, 80.f, 0.f},        {5, 0, 0.5f, 80.f, 269.f},
        {5, 2, 0.f, 185.8f, 0.f},      {5, 2, 0.5f, 185.8f, 57.4f},
        {1, 0, 0.5f, 80.f, 429.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << int(c.count) << " cards, mode " << int(c.mode) << ", anchor " << c.anchorX);
        layout_->setAnchorPoint(gx::Vec2(c.anchorX, 0));
        auto hand = deck(c.count);
        row_.SetCardDate(hand.data(), c.count, 0, c.mode);

        EXPECT_EQ(row_.m_cbCardCount, c.count);
        EXPECT_NEAR(row_.m_fCardSpace, c.spacing, 1e-3);
        auto shown = cards();
        ASSERT_EQ(shown.size(), c.count);
        for (int i = 0; i < c.count; ++i) {
            EXPECT_EQ(shown[i]->getTag(), hand[i]);
            EXPECT_EQ(shown[i]->getCardData(), hand[i]);
            EXPECT_NEAR(shown[i]->getPositionX(), c.startX + i * c.spacing, 1e-3);
            EXPECT_EQ(shown[i]->getPositionY(), 0.f);
            // Only the spread row (the bottom cards) makes its entrance with the effect.
            bool shining = false;
            for (gx::Node* child : shown[i]->getChildren())
                for (gx::Node* inner : child->getChildren())
                    shining = shining || dynamic_cast<gx::ParticleSystemQuad*>(inner);
            EXPECT_EQ(shining, c.mode == 2);
        }
    }
}

TEST_F(CardRowTest, LeadingCardsAreTintedAndARedrawReplacesTheRow) {
    auto hand = deck(5);
    row_.SetCardDate(hand.data(), 5, 3, 0);
    auto shown = cards();
    ASSERT_EQ(shown.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(shown[i]->m_bSelect, i < 3) << i;
        EXPECT_EQ(shown[i]->getColor(), i < 3 ? gx::Color3B(150, 150, 150) : gx::Color3B::WHITE) << i;
    }

    row_.UnSelecteAllCard();
    for (Poker* p : cards())
        EXPECT_FALSE(p->m_bSelect);

    // Nothing to show (no cards, or no list) empties the panel.
    for (unsigned char* list : {hand.data(), static_cast<unsigned char*>(nullptr)}) {
        // Refills the row first, so that the empty panel checked below is the work of the next
        // call.
        row_.SetCardDate(hand.data(), 5, 0, 0);
        // The first pass gives a list with count 0, the second a null list with count 5.
        row_.SetCardDate(list, list ? 0 : 5, 0, 0);
        EXPECT_EQ(row_.m_cbCardCount, 0);
        EXPECT_EQ(layout_->getChildrenCount(), 0u);
        EXPECT_EQ(row_.m_cbCardData[0], 0);
    }
}

TEST_F(CardRowTest, CountAboveTheRowIsCutToIt) {
    auto hand = deck(60);
    row_.m_bLandFlag = true;
    row_.SetCardDate(hand.data(), 60, 0, 0);

    EXPECT_EQ(row_.m_cbCardCount, CardContrl::kMaxCards);
    EXPECT_TRUE(std::equal(hand.begin(), hand.begin() + 54, row_.m_cbCardData));
    EXPECT_TRUE(row_.m_bLandFlag);
    EXPECT_EQ(cards().size(), 54u);
    // The divisor is the cut count: 929 / 54 is about 17.2, where 60 would give about 15.5.
    EXPECT_NEAR(row_.m_fCardSpace, 929.f / 54, 1e-3);
    ASSERT_NE(row_.m_pLandImage, nullptr);
    EXPECT_EQ(row_.m_pLandImage->getParent(), layout_);
}

TEST_F(CardRowTest, RaisedCardsComeBackInRowOrder) {
    auto hand = deck(8);
    row_.SetCardDate(hand.data(), 8, 0, 0);

    // Picked in reverse, so that the order read back can come from the row and not from the pick.
    unsigned char pick[] = {hand[6], hand[2]};
    row_.SetShootCard(pick, 2, false);
    unsigned char out[CardContrl::kMaxCards] = {};
    ASSERT_EQ(row_.GetShotCard(out), 2);
    EXPECT_EQ(out[0], hand[2]);
    EXPECT_EQ(out[1], hand[6]);
    EXPECT_EQ(card(hand[2])->getPositionY(), 20.f);

    // A new pick lowers the old one; bytes not in the row are skipped.
    unsigned char next[] = {0x4F, hand[4]};
    row_.SetShootCard(next, 2, false);
    ASSERT_EQ(row_.GetShotCard(out), 1);
    EXPECT_EQ(out[0], hand[4]);
    EXPECT_FALSE(card(hand[2])->m_bShoot);

    // Lowering every card is animated.
    row_.UnShotAllCard();
    EXPECT_EQ(row_.GetShotCard(out), 0);
    // The raised flag drops at once, but the card stays at 20 until the stage's time moves on.
    EXPECT_EQ(card(hand[4])->getPositionY(), 20.f);
    stage_.advance(Poker::kShotSeconds + gxtest::TestStage::kStep);
    EXPECT_EQ(card(hand[4])->getPositionY(), 0.f);
}

TEST_F(CardRowTest, ItemPositionsAndTheLordMark) {
    auto hand = deck(4);
    row_.m_bLandFlag = true;
    row_.SetCardDate(hand.data(), 4, 0, 0);

    EXPECT_EQ(row_.GetCardItemPos(2), gx::Vec2(160, 0));
    // Valid indexes are 0 to 3 here; index 4 and the last slot, 53, both give the origin.
    EXPECT_EQ(row_.GetCardItemPos(4), gx::Vec2(0, 0));
    EXPECT_EQ(row_.GetCardItemPos(53), gx::Vec2(0, 0));

    gx::ui::ImageView* mark = row_.m_pLandImage;
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getTextureFile(), "card/card_lord.png");
    EXPECT_EQ(mark->getParent(), layout_);
    EXPECT_EQ(mark->getAnchorPoint(), gx::Vec2(1, 1));
    // The last card stands at 3 * 80 = 240. The mark hangs by its top right corner, 146 to the
    // right of that and 204 up.
    EXPECT_EQ(mark->getPosition(), gx::Vec2(240 + 146, 204));

    // The old mark goes with the redraw; the row keeps no pointer to it.
    row_.m_bLandFlag = false;
    row_.SetCardDate(hand.data(), 4, 0, 0);
    EXPECT_EQ(row_.m_pLandImage, nullptr);
    EXPECT_EQ(layout_->getChildrenCount(), 4u);
}

} // namespace
