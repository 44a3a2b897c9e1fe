// NiuNiu card sprites and rows, for the three tables' classes.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/files.h"
#include "engine/texture_cache.h"
#include "engine/widgets/widget.h"
#include "games/niuniu/nn_card.h"
#include "tests/support/test_stage.h"

namespace {

// Checks how NiuNiu cards are drawn and laid out: which pictures a card byte selects, how a card
// lifts and greys, where a row places its cards and how dealing animates. The fixture gives each
// test a stage whose clock moves only when the test advances it, and panels for the rows to fill.
// File lookup and textures are process-wide, so they are reset before each test, which matters
// because one test changes the search path. A row needs its panel before it is given cards.
class NiuNiuCards : public ::testing::Test {
protected:
    void SetUp() override {
        gx::FileUtils::instance().reset();
        gx::TextureCache::instance().clear();
    }
    void TearDown() override { gx::TextureCache::instance().clear(); }

    // The width and horizontal anchor are parameters because row positions depend on both. The
    // layout is attached to the stage's scene, so it is part of the tree that the stage advances.
    gx::ui::Layout* panel(float width, float anchorX) {
        auto* layout = gx::ui::Layout::create();
        layout->setContentSize(gx::Size(width, 200));
        layout->setAnchorPoint({anchorX, 0.f});
        stage_.scene()->addChild(layout);
        return layout;
    }
    // A missing card is reported as -1, so a gap shows as a wrong position instead of a null
    // access.
    static std::vector<float> xs(const NNCardRow& row) {
        std::vector<float> out;
        for (int i = 0; i < row.m_cbCardCount; ++i)
            out.push_back(row.m_pCards[i] ? row.m_pCards[i]->getPositionX() : -1.f);
        return out;
    }

    gxtest::TestStage stage_;
};

TEST_F(NiuNiuCards, PicturesByCardByte) {
    struct Case {
        unsigned char card;
        const char* picture;
        const char* value;
        const char* colour;
    };
    // The high half of the byte is the colour, 0 to 3, and the low half the value, 1 to 13.
    // Colours 0 and 2 use the r pictures, 1 and 3 the b pictures: 0x2A is colour 2, value 10,
    // hence r10 and c2. A byte outside that range shows the back but keeps its data.
    const Case cases[] = {
        {0x00, "Game/COM_NiuNiu/res/cardback.png", nullptr, nullptr},
        {0x01, "card/bg.png", "card/r1.png", "card/c0.png"},
        {0x1D, "card/bg.png", "card/b13.png", "card/c1.png"},
        {0x2A, "card/bg.png", "card/r10.png", "card/c2.png"},
        {0x3B, "card/bg.png", "card/b11.png", "card/c3.png"},
        {0x4E, "Game/COM_NiuNiu/res/cardback.png", nullptr, nullptr}, // not a NiuNiu card
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.card));
        std::vector<NNPokerSprite*> sprites = {PokerNN::CreateCard(c.card), PokerSRNN::CreateCard(c.card),
                                               PokerWRNN::CreateCard(c.card)};
        for (NNPokerSprite* s : sprites) {
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->getTexturePath(), c.picture);
            EXPECT_EQ(s->getCardData(), c.card);
            EXPECT_EQ(s->getAnchorPoint(), gx::Vec2(0.f, 0.f));
            // The three child sprites exist on a face-down card too; its value is merely hidden,
            // so code reaching for them finds objects either way.
            ASSERT_EQ(s->getChildrenCount(), 3u);
            EXPECT_EQ(s->m_pCardValue->isVisible(), c.value != nullptr);
            // Face-down cases have null names for value and colour, so there is nothing to compare
            // beyond this point.
            if (!c.value) continue;
            EXPECT_EQ(s->m_pCardValue->getTexturePath(), c.value);
            EXPECT_EQ(s->m_pSmallColor->getTexturePath(), c.colour);
            EXPECT_EQ(s->m_pBigColor->getTexturePath(), c.colour);
            EXPECT_EQ(s->m_pSmallColor->getPosition(), gx::Vec2(8, 142));
            EXPECT_EQ(s->m_pBigColor->getPosition(), gx::Vec2(122, 20));
            EXPECT_EQ(s->m_pCardValue->getPosition(), gx::Vec2(8, 190));
            EXPECT_FLOAT_EQ(s->m_pSmallColor->getScale(), 0.45f);
        }
    }
}

TEST_F(NiuNiuCards, MissingPictureGivesNoCard) {
    // An already loaded texture could satisfy the request without touching the disk, so the cache
    // is emptied along with redirecting the search path.
    gx::TextureCache::instance().clear();
    gx::FileUtils::instance().setSearchPaths({"/nonexistent"});
    EXPECT_EQ(PokerNN::CreateCard(0x01), nullptr);
}

TEST_F(NiuNiuCards, ShotAndSelect) {
    PokerNN* card = PokerNN::CreateCard(0x05);
    ASSERT_NE(card, nullptr);
    card->setPosition(30, 0);
    // Lifting adds 20 to y and leaves x alone, so a lifted card keeps its place in the row.
    card->shot(true, true);
    EXPECT_EQ(card->getPosition(), gx::Vec2(30, 20));
    EXPECT_TRUE(card->m_bShoot);
    EXPECT_TRUE(card->selecte(true));
    EXPECT_EQ(card->getColor(), gx::Color3B(150, 150, 150));
    EXPECT_TRUE(card->selecte(false));
    EXPECT_EQ(card->getColor(), gx::Color3B::WHITE);
    // A card in the engine's grey refuses to be selected and drops back into the row.
    card->setColor(gx::Color3B::GRAY);
    EXPECT_FALSE(card->selecte(true));
    EXPECT_FALSE(card->m_bSelect);
    EXPECT_EQ(card->getPosition(), gx::Vec2(30, 0));
    // A reset sets the card byte to 0 and leaves the sprite where it stands.
    card->ReSetCard();
    EXPECT_EQ(card->getCardData(), 0);
    EXPECT_EQ(card->getPosition(), gx::Vec2(30, 0));
}

// One layout and its expected positions. The six list also serves the five-seat row; the four-seat
// row has its own because it differs for split 12.
struct RowCase {
    const char* what;
    float width, anchorX;
    unsigned char count;
    bool fixed;
    float split;
    std::vector<float> six, four; // card x per row kind
    float midSix, midFour;        // middle point x
};

TEST_F(NiuNiuCards, RowLayouts) {
    // 700 wide, 5 cards: (700 - 142) / 4 = 139.5 is capped at 50; the row is 342 wide, centred at 0.5.
    const RowCase cases[] = {
        {"capped and centred",
         700,
         0.5f,
         5,
         false,
         0,
         {179, 229, 279, 329, 379},
         {179, 229, 279, 329, 379},
         179 + 150 + 142,
         179 + 150 + 142},
        {"own hand",
         300,
         0.f,
         5,
         true,
         0,
         {0, 144, 288, 432, 576},
         {0, 144, 288, 432, 576},
         432 + 142,
         432 + 142},
        {"niu 7 sets the last two apart",
         700,
         0.f,
         5,
         false,
         7,
         {0, 50, 100, 190, 240},
         {0, 50, 100, 190, 240},
         150 + 162,
         150 + 162},
        // Twelve: the four-player row keeps the four cards together and spaces them normally.
        {"four of a kind",
         700,
         0.f,
         5,
         false,
         12,
         {0, 12, 24, 76, 88},
         {0, 50, 100, 150, 240},
         36 + 162,
         200 + 162},
        {"one card", 700, 0.f, 1, false, 0, {0}, {0}, 0, 0},
        {"narrow row",
         342,
         0.f,
         5,
         false,
         0,
         {0, 50, 100, 150, 200},
         {0, 50, 100, 150, 200},
         150 + 142,
         150 + 142},
    };
    // The five bytes differ because cards are tagged with their byte, and the lookup by tag below
    // needs a single match.
    unsigned char cards[5] = {0x01, 0x12, 0x23, 0x34, 0x05};
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.what);
        NNCardContrl six;
        WRNNCardContrl five;
        SRNNCardContrl four;
        six.SetCardContrlUI(panel(c.width, c.anchorX));
        five.SetCardContrlUI(panel(c.width, c.anchorX));
        four.SetCardContrlUI(panel(c.width, c.anchorX));
        // The last argument turns the slide off, so the positions can be read at once without
        // advancing the stage.
        six.SetCardDate(cards, c.count, c.fixed, c.split, false);
        five.SetCardDate(cards, c.count, c.fixed, c.split, false);
        four.SetCardDate(cards, c.count, c.fixed, c.split, false);
        EXPECT_EQ(xs(six), c.six);
        EXPECT_EQ(xs(five), c.six);
        EXPECT_EQ(xs(four), c.four);
        EXPECT_FLOAT_EQ(six.GetMidPosition().x, c.midSix);
        EXPECT_FLOAT_EQ(four.GetMidPosition().x, c.midFour);
        ASSERT_NE(six.m_pCards[0], nullptr);
        EXPECT_EQ(six.m_pLayout->getChildByTag(cards[0]), six.m_pCards[0]);
        EXPECT_EQ(six.m_pCards[0]->getPositionY(), 0.f);
    }
}

TEST_F(NiuNiuCards, RowSlidesInOnceUntilEmptied) {
    NNCardContrl row;
    row.SetCardContrlUI(panel(700, 0.f));
    unsigned char cards[5] = {0, 0, 0, 0, 0};
    row.SetCardDate(cards, 5, false, 0, true);
    ASSERT_NE(row.m_pCards[4], nullptr);
    EXPECT_EQ(row.m_pCards[4]->getPositionX(), 0.f);
    // The slide takes 0.3 s; two extra steps allow for frame rounding. The last card ends at 4 *
    // 50 = 200.
    stage_.advance(0.3 + 2 * gxtest::TestStage::kStep);
    EXPECT_FLOAT_EQ(row.m_pCards[4]->getPositionX(), 200.f);

    // Laid out again: placed at once.
    row.SetCardDate(cards, 5, false, 0, true);
    EXPECT_FLOAT_EQ(row.m_pCards[4]->getPositionX(), 200.f);
    // Five children, not ten: a new layout replaces the old sprites.
    EXPECT_EQ(row.m_pLayout->getChildrenCount(), 5u);

    // Emptied: the next animated layout slides again.
    row.SetCardDate(cards, 0, false, 0, true);
    EXPECT_FALSE(row.m_bDealt);
    EXPECT_EQ(row.m_pLayout->getChildrenCount(), 0u);
    row.SetCardDate(cards, 5, false, 0, true);
    EXPECT_EQ(row.m_pCards[4]->getPositionX(), 0.f);
}

TEST_F(NiuNiuCards, RowLiftAndLower) {
    NNCardContrl row;
    row.SetCardContrlUI(panel(700, 0.f));
    unsigned char cards[5] = {0x01, 0x02, 0x03, 0x04, 0x05};
    row.SetCardDate(cards, 9, true, 0, false); // a count above a hand is cut to five
    EXPECT_EQ(row.m_cbCardCount, 5);
    row.m_pCards[1]->shot(true, false);
    row.m_pCards[3]->shot(true, false);
    unsigned char out[5] = {9, 9, 9, 9, 9};
    // Returns the number of lifted cards and packs their bytes at the front of out in row order,
    // so cards 1 and 3 land in slots 0 and 1.
    EXPECT_EQ(row.GetShotCard(out), 2);
    EXPECT_EQ(out[0], 0x02);
    EXPECT_EQ(out[1], 0x04);
    row.UnShotAllCard();
    EXPECT_EQ(row.GetShotCard(out), 0);
    // With no cards named, every card in the row is lifted.
    row.SetShootCard(nullptr, 0, false);
    EXPECT_EQ(row.GetShotCard(out), 5);
    EXPECT_EQ(NNCardRow::GetCardToIndex(0x02), 1);
    // Colour 1, value 2 gives 13 + 2 - 1 = 14. Colour 4 is counted differently, 52 + 2 = 54, and a
    // colour above 4 gives 255.
    EXPECT_EQ(NNCardRow::GetCardToIndex(0x12), 14);
    EXPECT_EQ(NNCardRow::GetCardToIndex(0x42), 54);
    EXPECT_EQ(NNCardRow::GetCardToIndex(0x50), 255);
}

TEST_F(NiuNiuCards, FourSeatRowFadesCardsInOneAfterAnother) {
    SRNNCardContrl row;
    row.SetCardContrlUI(panel(700, 0.f));
    unsigned char cards[5] = {0x01, 0x02, 0x03, 0x04, 0x05};
    row.SetCardDate2(cards, 5, false, 0);
    ASSERT_EQ(row.m_cbCardCount, 5);
    // This layout starts 40 in from the left and then uses the usual step of 50.
    EXPECT_EQ(xs(row), (std::vector<float>{40, 90, 140, 190, 240}));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(row.m_pCards[i]->getOpacity(), 0) << i;
    // Card i waits 0.3 + 0.3 i s, then fades in over 0.5 + 0.8 i s: card 0 is in at 0.8 s, card 1 not yet.
    stage_.advance(0.8 + 2 * gxtest::TestStage::kStep);
    EXPECT_EQ(row.m_pCards[0]->getOpacity(), 255);
    EXPECT_LT(row.m_pCards[1]->getOpacity(), 255);
    // Card 4 needs 1.5 s of waiting and 3.7 s of fading, 5.2 s together, which this step covers by
    // itself.
    stage_.advance(0.3 + 0.3 * 4 + 0.5 + 0.8 * 4);
    EXPECT_EQ(row.m_pCards[4]->getOpacity(), 255);

    // The last card alone fades in, over step x (count - 1), and is shown at the end.
    row.SetCardDate3(cards, 3, 0.5f, true, 0);
    ASSERT_EQ(row.m_pLayout->getChildrenCount(), 3u);
    EXPECT_EQ(xs(row), (std::vector<float>{40, 184, 328}));
    EXPECT_TRUE(row.m_pCards[0]->isVisible());
    EXPECT_EQ(row.m_pCards[1]->getOpacity(), 255);
    EXPECT_FALSE(row.m_pCards[2]->isVisible());
    stage_.advance(0.9);
    EXPECT_FALSE(row.m_pCards[2]->isVisible());
    stage_.advance(0.1 + 2 * gxtest::TestStage::kStep);
    EXPECT_TRUE(row.m_pCards[2]->isVisible());
    EXPECT_EQ(row.m_pCards[2]->getOpacity(), 255);

    // No cards empties the row.
    row.SetCardDate3(cards, 0, 0.5f, false, 0);
    EXPECT_EQ(row.m_pLayout->getChildrenCount(), 0u);
    EXPECT_EQ(row.m_cbCardCount, 0);
}

} // namespace
