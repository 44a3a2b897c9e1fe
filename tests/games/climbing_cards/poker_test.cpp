// The climbing games' card sprite: faces, parts, the raise of 35, the selection tint and the grey lock.
#include <gtest/gtest.h>

#include "engine/actions.h"
#include "engine/widgets/recording_nodes.h"
#include "games/climbing/cards/climbing_poker.h"
#include "tests/games/climbing_cards/cards_fixture.h"

namespace {

using climbingcards::CardsTest;

// Checks the card sprite of each of the three games by itself, without a hand control. A card is
// made with CreateCard, its byte picks the pictures of the background and of three child sprites,
// and shot and selecte change its height and tint together with the matching flags. Tests that
// move a card add it to the stage's scene first, since its actions run on that scene's virtual
// time.
template <class Card> class ClimbingPokerTest : public CardsTest {};
using Cards = ::testing::Types<SKPoker, DoubleBucklePoker, DaTongPoker>;
TYPED_TEST_SUITE(ClimbingPokerTest, Cards);

// One row of the picture table: a card byte and the files its background and parts should show.
struct Look {
    unsigned char card;
    const char* picture;
    const char* value; // null: hidden
    const char* small; // null: hidden
    const char* big;   // null: hidden
};

TYPED_TEST(ClimbingPokerTest, EveryKindOfCardShowsItsPictures) {
    // The high four bits choose the colour picture and the low four the value: 0x1D is c1 and 13.
    // Colours 0 and 2 use the r files, 1 and 3 the b files. Both jokers use value picture 14, b
    // for the small and r for the big one, and have no small colour. 0x5E shares its low bits with
    // the small joker but is drawn as an ordinary card of colour 5.
    const Look looks[] = {
        {0x00, "card/cardback.png", nullptr, nullptr, nullptr},
        {0x01, "card/bg.png", "card/r1.png", "card/c0.png", "card/c0.png"},
        {0x1D, "card/bg.png", "card/b13.png", "card/c1.png", "card/c1.png"},
        {0x2A, "card/bg.png", "card/r10.png", "card/c2.png", "card/c2.png"},
        {0x33, "card/bg.png", "card/b3.png", "card/c3.png", "card/c3.png"},
        {0x4E, "card/bg.png", "card/b14.png", nullptr, "card/sj.png"},
        {0x4F, "card/bg.png", "card/r14.png", nullptr, "card/bj.png"},
        // Not a card of these games: drawn by its colour and value like any other byte.
        {0x5E, "card/bg.png", "card/b14.png", "card/c5.png", "card/c5.png"},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(testing::Message() << "card 0x" << std::hex << int(look.card));
        // From a joker first, so that every part is redrawn and shown again.
        TypeParam* card = TypeParam::CreateCard(0x4E, false);
        ASSERT_NE(card, nullptr);
        card->SetCardData(0);
        card->SetCardData(look.card);
        EXPECT_EQ(card->getCardData(), look.card);
        EXPECT_EQ(card->getTexturePath(), look.picture);
        const std::pair<gx::Sprite*, const char*> parts[] = {{card->m_pCardValue, look.value},
                                                             {card->m_pSmallColor, look.small},
                                                             {card->m_pBigColor, look.big}};
        for (auto [part, file] : parts) {
            // A hidden part may keep an old texture, so its file is checked just when it should be
            // seen.
            EXPECT_EQ(part->isVisible(), file != nullptr);
            if (file) {
                EXPECT_EQ(part->getTexturePath(), file);
            }
        }
        // The back shows no parts, so their places matter for faces alone. Value and small colour
        // hang from their top left corners, 48 apart, and the big colour is placed by its bottom
        // right corner.
        if (look.card != 0) {
            EXPECT_EQ(card->m_pCardValue->getPosition(), gx::Vec2(8, 190));
            EXPECT_EQ(card->m_pSmallColor->getPosition(), gx::Vec2(8, 142));
            EXPECT_EQ(card->m_pBigColor->getPosition(), gx::Vec2(122, 20));
        }
    }
}

TYPED_TEST(ClimbingPokerTest, CreatedWithItsPartsAndTheDealSparkle) {
    TypeParam* back = TypeParam::CreateCard(0, false);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getTexturePath(), "card/cardback.png");
    // The anchor is the lower left corner, so a card's position is its left and bottom edge; the
    // row layout of the hand relies on this.
    EXPECT_EQ(back->getAnchorPoint(), gx::Vec2(0, 0));
    const auto& children = back->getChildren();
    // The order of the children matters here because it is also their drawing order when z orders
    // are equal.
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0], back->m_pSmallColor);
    EXPECT_EQ(children[1], back->m_pBigColor);
    EXPECT_EQ(children[2], back->m_pCardValue);
    for (gx::Node* part : children)
        EXPECT_FALSE(part->isVisible());
    EXPECT_EQ(back->m_pSmallColor->getAnchorPoint(), gx::Vec2(0, 1));
    EXPECT_FLOAT_EQ(back->m_pSmallColor->getScale(), 0.45f);
    EXPECT_EQ(back->m_pBigColor->getAnchorPoint(), gx::Vec2(1, 0));
    EXPECT_EQ(back->m_pCardValue->getAnchorPoint(), gx::Vec2(0, 1));
    EXPECT_FALSE(back->m_bShoot || back->m_bSelect || back->m_bOut);
    EXPECT_EQ(climbingcards::EffectOf(back), nullptr);

    // The second argument of CreateCard asks for the sparkle; the card above was made without it
    // and has none.
    TypeParam* shining = TypeParam::CreateCard(0x21, true);
    ASSERT_NE(shining, nullptr);
    EXPECT_EQ(shining->getCardData(), 0x21);
    gx::ParticleSystemQuad* effect = climbingcards::EffectOf(shining);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getFile(), climbingcards::kEffectFile);
    const gx::Size& size = shining->getContentSize();
    EXPECT_EQ(effect->getPosition(), gx::Vec2(size.width / 2, size.height / 2));
    EXPECT_EQ(effect->getParent()->getLocalZOrder(), 1);
}

TYPED_TEST(ClimbingPokerTest, MissingPicturesGiveNoCard) {
    gx::FileUtils::instance().setResourceRoot("/nonexistent-qm-resources/");
    // Cached textures have to go as well, or the pictures could still be found without their
    // files.
    gx::TextureCache::instance().clear();
    EXPECT_EQ(TypeParam::CreateCard(0x01, false), nullptr);
}

TYPED_TEST(ClimbingPokerTest, RaisedCardsStandAt35) {
    TypeParam* card = TypeParam::CreateCard(0x05, false);
    ASSERT_NE(card, nullptr);
    this->stage_.scene()->addChild(card);
    // Starts at y 12 to show that shot sets absolute heights: raised is 35 and not 47, lowered is
    // 0 and not 12. The x of 30 is kept.
    card->setPosition(30, 12);

    card->shot(true, false);
    EXPECT_TRUE(card->m_bShoot);
    EXPECT_EQ(card->getPosition(), gx::Vec2(30, 35));
    card->shot(false, false);
    EXPECT_FALSE(card->m_bShoot);
    EXPECT_EQ(card->getPosition(), gx::Vec2(30, 0));

    // Animated, the card takes a tenth of a second, and a later move replaces one still running.
    card->shot(true, true);
    // Half of the tenth of a second, so the card must be somewhere between its two heights.
    this->stage_.advance(0.05);
    EXPECT_GT(card->getPositionY(), 0.f);
    EXPECT_LT(card->getPositionY(), 35.f);
    // Sent while the raise is still under way; the card has to end at 0 with the flag down, not at
    // 35.
    card->shot(false, true);
    this->stage_.advance(0.2);
    EXPECT_EQ(card->getPosition(), gx::Vec2(30, 0));
    EXPECT_FALSE(card->m_bShoot);
}

TYPED_TEST(ClimbingPokerTest, SelectionTintsUnlessTheCardIsGreyedOut) {
    TypeParam* card = TypeParam::CreateCard(0x05, false);
    ASSERT_NE(card, nullptr);
    this->stage_.scene()->addChild(card);
    card->selecte(true);
    EXPECT_TRUE(card->m_bSelect);
    EXPECT_EQ(card->getColor(), gx::Color3B(150, 150, 150));
    card->selecte(false);
    EXPECT_FALSE(card->m_bSelect);
    EXPECT_EQ(card->getColor(), gx::Color3B::WHITE);

    // A greyed-out card keeps its state and, raised, goes down.
    card->shot(true, false);
    // The grey colour itself is the lock: selecte looks at the card's present colour, so no
    // separate flag has to be set.
    card->setColor(gx::Color3B::GRAY);
    card->selecte(true);
    EXPECT_FALSE(card->m_bSelect);
    EXPECT_EQ(card->getColor(), gx::Color3B::GRAY);
    EXPECT_FALSE(card->m_bShoot);
    // The raised flag drops at once, but the way down is animated, so the height is read after the
    // move has ended.
    this->stage_.advance(0.2);
    EXPECT_EQ(card->getPositionY(), 0.f);
}

} // namespace
