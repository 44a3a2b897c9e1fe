/*
 * Creates single cards with Poker::CreateCard and checks their pictures, flags, movement and
 * turning over. A card's look is read from its own texture and from three part sprites: value,
 * small suit and big suit. Flags and the card byte change as soon as a method is called, while
 * animated changes need the test stage to be advanced, so those tests first add the card to the
 * scene and then step the time.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/actions.h"
#include "engine/scene.h"
#include "engine/widgets/recording_nodes.h"
#include "frame/poker.h"
#include "tests/frame_cards/cards_fixture.h"

namespace {

using cardtest::CardsTest;

// The particle effect a card carries, if any (it sits in a container under the card).
gx::ParticleSystemQuad* effectOf(gx::Node* card) {
    for (gx::Node* child : card->getChildren())
        for (gx::Node* inner : child->getChildren())
            if (auto* p = dynamic_cast<gx::ParticleSystemQuad*>(inner)) return p;
    return nullptr;
}

// One expected look. A null picture means that the part must be hidden, and its texture is then
// not compared.
struct Look {
    unsigned char card;
    const char* picture;
    const char* value; // null: hidden
    const char* small; // null: hidden
    const char* big;   // null: hidden
};

TEST_F(CardsTest, EveryKindOfCardShowsItsPictures) {
    // The low nibble numbers the value picture and the high nibble the suit picture: 0x2D shows
    // r13 with c2, and 0x3A shows b10 with c3. The bytes 0x4E and 0x4F both use number 14, told
    // apart by the b or r prefix, and have no small suit. For 0x5E the big picture alone is shown,
    // the same one as for 0x4E.
    const Look looks[] = {
        {0x00, "card/cardback.png", nullptr, nullptr, nullptr},
        {0x01, "card/bg.png", "card/r1.png", "card/c0.png", "card/c0.png"},
        {0x2D, "card/bg.png", "card/r13.png", "card/c2.png", "card/c2.png"},
        {0x3A, "card/bg.png", "card/b10.png", "card/c3.png", "card/c3.png"},
        {0x4E, "card/bg.png", "card/b14.png", nullptr, "card/sj.png"},
        {0x4F, "card/bg.png", "card/r14.png", nullptr, "card/bj.png"},
        {0x5E, "card/bg.png", nullptr, nullptr, "card/sj.png"},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(testing::Message() << "card 0x" << std::hex << int(look.card));
        // From a different face first, so that every part is redrawn (and hidden again for the back).
        Poker* card = Poker::CreateCard(0x11, false);
        ASSERT_NE(card, nullptr);
        card->SetCardData(look.card);

        EXPECT_EQ(card->getCardData(), look.card);
        EXPECT_EQ(card->getTexturePath(), look.picture);
        const std::pair<gx::Sprite*, const char*> parts[] = {{card->m_pCardValue, look.value},
                                                             {card->m_pSmallColor, look.small},
                                                             {card->m_pBigColor, look.big}};
        for (auto [part, file] : parts) {
            EXPECT_EQ(part->isVisible(), file != nullptr);
            if (file) {
                EXPECT_EQ(part->getTexturePath(), file);
            }
        }
        // The back shows none of the parts, so their places are checked for faces only.
        if (look.card != 0) {
            EXPECT_EQ(card->m_pCardValue->getPosition(), gx::Vec2(8, 190));
            EXPECT_EQ(card->m_pSmallColor->getPosition(), gx::Vec2(8, 142));
            EXPECT_EQ(card->m_pBigColor->getPosition(), gx::Vec2(122, 20));
        }
    }
}

TEST_F(CardsTest, CardIsBuiltFaceDownThenShownWithItsPartsAsChildren) {
    Poker* card = Poker::CreateCard(0x21, false);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getAnchorPoint(), gx::Vec2(0, 0));
    // The child order is part of the check: small suit, big suit, then value.
    const auto& children = card->getChildren();
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0], card->m_pSmallColor);
    EXPECT_EQ(children[1], card->m_pBigColor);
    EXPECT_EQ(children[2], card->m_pCardValue);
    EXPECT_EQ(card->m_pSmallColor->getAnchorPoint(), gx::Vec2(0, 1));
    EXPECT_FLOAT_EQ(card->m_pSmallColor->getScale(), 0.45f);
    EXPECT_EQ(card->m_pBigColor->getAnchorPoint(), gx::Vec2(1, 0));
    EXPECT_EQ(card->m_pCardValue->getAnchorPoint(), gx::Vec2(0, 1));
    EXPECT_FALSE(card->m_bShoot || card->m_bSelect || card->m_bOut);
    EXPECT_EQ(card->getColor(), gx::Color3B::WHITE);
    EXPECT_EQ(effectOf(card), nullptr);

    // The effect plays at the card's centre, above the card's parts.
    Poker* shining = Poker::CreateCard(0x21, true);
    ASSERT_NE(shining, nullptr);
    gx::ParticleSystemQuad* effect = effectOf(shining);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getFile(), cardtest::kEffectFile);
    const gx::Size& size = shining->getContentSize();
    // Half the card's size on each axis, so a card of 142 by 198 would have its effect at (71,
    // 99).
    EXPECT_EQ(effect->getPosition(), gx::Vec2(size.width / 2, size.height / 2));
    // The order is set on the container that holds the effect, so that is the node to ask, not the
    // effect itself.
    EXPECT_EQ(effect->getParent()->getLocalZOrder(), 1);
}

TEST_F(CardsTest, MissingCardPicturesGiveNoCard) {
    // An empty resource tree: neither the shipped manifest nor any picture is found.
    gx::FileUtils::instance().setResourceRoot("/nonexistent-qm-resources/");
    // Pictures already in the cache would still be found after the root changes, so the cache has
    // to be emptied too.
    gx::TextureCache::instance().clear();
    EXPECT_EQ(Poker::CreateCard(0x01, false), nullptr);

    // The back alone is not enough: a card without its part pictures would be unusable.
    gx::TextureCache::instance().addPicture("card/cardback.png", gx::Size(142, 198));
    EXPECT_EQ(Poker::CreateCard(0x01, false), nullptr);
}

TEST_F(CardsTest, ShotRaisesAtOnceAndLowersOverATenthOfASecond) {
    Poker* card = Poker::CreateCard(0x05, false);
    ASSERT_NE(card, nullptr);
    stage_.scene()->addChild(card);
    card->setPosition(30, 0);

    card->shot(true, false);
    EXPECT_TRUE(card->m_bShoot);
    EXPECT_EQ(card->getPosition(), gx::Vec2(30, 20));

    // A raise still on its way is cancelled by the lowering, which then runs alone.
    card->shot(false, false);
    card->shot(true, true);
    stage_.advance(0.05);
    EXPECT_GT(card->getPositionY(), 0.f);
    card->shot(false, true);
    EXPECT_FALSE(card->m_bShoot);
    // A count of one shows that the unfinished raise was stopped; left running, it would pull
    // against the lowering.
    EXPECT_EQ(card->getNumberOfRunningActions(), 1u);
    stage_.advance(0.05);
    EXPECT_GT(card->getPositionY(), 0.f);
    // Completes the 0.1 seconds, with one extra step so that the action can finish. The lowering
    // began partway up and still ends at exactly 0, so it aims at a height and does not move down
    // by a fixed 20.
    stage_.advance(0.05 + gxtest::TestStage::kStep);
    EXPECT_EQ(card->getPosition(), gx::Vec2(30, 0));
    EXPECT_EQ(card->getNumberOfRunningActions(), 0u);
}

TEST_F(CardsTest, SelectTintsTheCardGreyOnly) {
    Poker* card = Poker::CreateCard(0x05, false);
    ASSERT_NE(card, nullptr);
    card->selecte(true);
    EXPECT_TRUE(card->m_bSelect);
    EXPECT_EQ(card->getColor(), gx::Color3B(150, 150, 150));
    // The tint stays on the card's own picture and is not passed on to its parts.
    EXPECT_EQ(card->m_pCardValue->getColor(), gx::Color3B::WHITE);
    card->selecte(false);
    EXPECT_FALSE(card->m_bSelect);
    EXPECT_EQ(card->getColor(), gx::Color3B::WHITE);
}

TEST_F(CardsTest, ResetOfARaisedGreyCardShowsTheBackAndKeepsItsPlace) {
    Poker* card = Poker::CreateCard(0x1C, false);
    ASSERT_NE(card, nullptr);
    // The order of 5, the hidden state and the running move below give the reset something to undo
    // in each respect.
    stage_.scene()->addChild(card, 5);
    card->setPosition(40, 0);
    card->shot(true, false);
    card->selecte(true);
    card->out();
    card->setVisible(false);
    card->runAction(gx::MoveBy::create(1.f, gx::Vec2(100, 0)));

    card->ReSetCard();
    EXPECT_EQ(card->getCardData(), 0);
    EXPECT_EQ(card->getTexturePath(), "card/cardback.png");
    EXPECT_FALSE(card->m_pCardValue->isVisible() || card->m_pSmallColor->isVisible() ||
                 card->m_pBigColor->isVisible());
    EXPECT_FALSE(card->m_bShoot || card->m_bSelect || card->m_bOut);
    EXPECT_EQ(card->getColor(), gx::Color3B::WHITE);
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(card->getLocalZOrder(), 0);
    EXPECT_EQ(card->getNumberOfRunningActions(), 0u);
    // The raised flag is cleared but the height of 20 stays. Whoever reuses a card after a reset
    // has to place it again.
    EXPECT_EQ(card->getPosition(), gx::Vec2(40, 20));
}

TEST_F(CardsTest, TurningOverShowsTheFaceHalfwayAndTheBackAtOnce) {
    Poker* card = Poker::CreateCard(0x00, false);
    ASSERT_NE(card, nullptr);
    stage_.scene()->addChild(card);

    card->SetCardDataEx(0x12);
    EXPECT_EQ(card->getCardData(), 0x12);
    // The byte is already the new one while the back is still showing, so during the turn the data
    // and the picture disagree.
    EXPECT_EQ(card->getTexturePath(), "card/cardback.png");
    // At 0.25 seconds the face is up but the turn is still running; it is over by 0.45 seconds
    // plus one step.
    stage_.advance(0.25);
    EXPECT_EQ(card->getTexturePath(), "card/bg.png");
    EXPECT_EQ(card->m_pCardValue->getTexturePath(), "card/b2.png");
    EXPECT_EQ(card->getNumberOfRunningActions(), 1u);
    stage_.advance(0.2 + gxtest::TestStage::kStep);
    EXPECT_EQ(card->getNumberOfRunningActions(), 0u);

    // Face down again: the back at once; the small suit is left as it was.
    card->SetCardDataEx(0x00);
    EXPECT_EQ(card->getTexturePath(), "card/cardback.png");
    EXPECT_FALSE(card->m_pCardValue->isVisible());
    EXPECT_FALSE(card->m_pBigColor->isVisible());
    // Unlike ReSetCard, which hides all three parts, this path leaves the small suit visible.
    EXPECT_TRUE(card->m_pSmallColor->isVisible());
}

} // namespace
