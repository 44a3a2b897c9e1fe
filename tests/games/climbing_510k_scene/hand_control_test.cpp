// The 510K card sprite and the own hand: pictures per card byte, raising, the grey state, the row layout,
// second-copy tags, the raising aids, the ordered deal and the same-card counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/label.h"
#include "engine/widgets/widget.h"
#include "games/climbing/riviviro_510k/card_contrl_yk510k.h"
#include "games/climbing/riviviro_510k/yk510k_poker.h"
#include "tests/support/test_stage.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The low half of a card byte picks the value and the high half the colour: 0x2A gives value 10 in
// r10.png and colour 2 in c2.png. Colours 0 and 2 take the r pictures, 1 and 3 the b pictures. The
// jokers 0x4E and 0x4F share value picture 14 and differ in its letter and in the big picture.
TEST(YK510KPokerTest, DrawsEachKindOfCard) {
    gxtest::TestStage stage;
    const struct {
        uint8_t card;
        const char* face;
        const char* value;
        const char* bigSuit;
        bool smallShown;
    } cases[] = {
        {0x00, "card/cardback.png", nullptr, nullptr, false},
        {0x4E, "card/bg.png", "card/b14.png", "card/sj.png", false},
        {0x4F, "card/bg.png", "card/r14.png", "card/bj.png", false},
        {0x01, "card/bg.png", "card/r1.png", "card/c0.png", true},
        {0x1D, "card/bg.png", "card/b13.png", "card/c1.png", true},
        {0x2A, "card/bg.png", "card/r10.png", "card/c2.png", true},
        {0x35, "card/bg.png", "card/b5.png", "card/c3.png", true},
    };
    for (const auto& c : cases) {
        YK510KPoker* card = YK510KPoker::CreateCard(c.card, false);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->getTexturePath(), c.face) << int(c.card);
        EXPECT_EQ(card->getCardData(), c.card);
        EXPECT_EQ(card->getAnchorPoint(), gx::Vec2(0.f, 0.f));
        EXPECT_FALSE(card->m_bShoot || card->m_bSelect || card->m_bOut);
        // A card back has no picture names to compare with, so the loop must leave here before the
        // null pointers reach the string comparisons below.
        if (!c.value) {
            EXPECT_FALSE(card->m_pCardValue->isVisible() || card->m_pBigColor->isVisible() ||
                         card->m_pSmallColor->isVisible());
            continue;
        }
        EXPECT_EQ(card->m_pCardValue->getTexturePath(), c.value) << int(c.card);
        EXPECT_EQ(card->m_pBigColor->getTexturePath(), c.bigSuit) << int(c.card);
        EXPECT_EQ(card->m_pSmallColor->isVisible(), c.smallShown) << int(c.card);
        EXPECT_EQ(card->m_pCardValue->getPosition(), gx::Vec2(8.f, 190.f));
        EXPECT_EQ(card->m_pSmallColor->getPosition(), gx::Vec2(8.f, 142.f));
        EXPECT_EQ(card->m_pBigColor->getPosition(), gx::Vec2(122.f, 20.f));
        EXPECT_FLOAT_EQ(card->m_pSmallColor->getScale(), 0.45f);
    }
}

// The second argument of shot chooses between a jump and a movement: with false the new height of
// 35 is there at once, with true the test has to let 0.2 seconds pass. The x position stays at 40
// throughout.
TEST(YK510KPokerTest, RaisesAndRefusesSelectionWhileGrey) {
    gxtest::TestStage stage;
    YK510KPoker* card = YK510KPoker::CreateCard(0x13, false);
    ASSERT_NE(card, nullptr);
    stage.scene()->addChild(card);
    card->setPosition(40.f, 0.f);
    card->shot(true, false);
    EXPECT_EQ(card->getPosition(), gx::Vec2(40.f, 35.f));
    card->shot(false, true);
    stage.advance(0.2);
    EXPECT_EQ(card->getPosition(), gx::Vec2(40.f, 0.f));

    card->selecte(true);
    EXPECT_TRUE(card->m_bSelect);
    EXPECT_EQ(card->getColor(), gx::Color3B(150, 150, 150));
    card->selecte(false);
    EXPECT_EQ(card->getColor(), gx::Color3B::WHITE);

    // A greyed-out card raised before keeps no mark and comes down.
    card->shot(true, false);
    // The card is greyed by its colour alone, and that is enough for selecte(true) to refuse the
    // mark, lower the card and leave the grey in place of the 150 tint.
    card->setColor(gx::Color3B::GRAY);
    card->selecte(true);
    stage.advance(0.2);
    EXPECT_FALSE(card->m_bSelect);
    EXPECT_FALSE(card->m_bShoot);
    EXPECT_EQ(card->getPosition().y, 0.f);
    EXPECT_EQ(card->getColor(), gx::Color3B::GRAY);
}

class HandTest : public ::testing::Test {
protected:
    void SetUp() override {
        panel = gx::ui::Layout::create();
        panel->setContentSize(gx::Size(1100.f, 220.f));
        panel->setAnchorPoint(gx::Vec2(0.5f, 0.f));
        stage.scene()->addChild(panel);
        hand.SetCardContrlUI(panel);
    }
    // The buffer has room for 27 cards, the largest hand, and GetShotCard returns how many of them
    // it filled. The cards come in row order, so the tests can compare whole lists.
    Bytes Raised() {
        uint8_t out[27];
        const uint8_t n = hand.GetShotCard(out);
        return Bytes(out, out + n);
    }
    Bytes Row() { return Bytes(hand.Cards(), hand.Cards() + hand.Count()); }

    // Members are destroyed in reverse order, so the stage, declared first, outlives the hand
    // whose panel hangs in its scene.
    gxtest::TestStage stage;
    gx::ui::Layout* panel = nullptr;
    CardContrlYK510K hand;
};

// In these cases the spacing is the smaller of 70 and (width - 127.8) / n, and the touch width the
// smaller of 70 and (width - 63.9) / n. Five cards on 1100 would get 194.4 each and are held at
// 70; 27 cards get about 36.
TEST_F(HandTest, LaysOutRowsOfAnySize) {
    const struct {
        float width;
        float anchor;
        uint8_t n;
        float touch;
        float spacing;
    } cases[] = {
        {1100.f, 0.5f, 27, (1100.f - 63.9f) / 27, (1100.f - 127.8f) / 27},
        {1100.f, 0.5f, 5, 70.f, 70.f},
        {1100.f, 0.f, 10, 70.f, 70.f},
        {600.f, 1.f, 20, (600.f - 63.9f) / 20, (600.f - 127.8f) / 20},
    };
    const Bytes all = {0x01, 0x11, 0x21, 0x31, 0x02, 0x12, 0x22, 0x32, 0x03, 0x13, 0x23, 0x33, 0x04, 0x14,
                       0x24, 0x34, 0x05, 0x15, 0x25, 0x35, 0x06, 0x16, 0x26, 0x36, 0x07, 0x17, 0x27};
    for (const auto& c : cases) {
        // The hand is not given the panel again after this change, so SetCardDate has to lay the
        // row out from the panel's present width and anchor.
        panel->setContentSize(gx::Size(c.width, 220.f));
        panel->setAnchorPoint(gx::Vec2(c.anchor, 0.f));
        hand.SetCardDate(all.data(), c.n, 0);
        ASSERT_EQ(hand.Count(), c.n);
        EXPECT_FLOAT_EQ(hand.TouchWidth(), c.touch);
        // The anchor shares out the width left over by the row. Five cards at 70 leave 1100 - 280
        // = 820, half of that is 410, and less 63.9 the first card stands at 346.1.
        const float first = (c.width - c.spacing * (c.n - 1)) * c.anchor - 63.9f;
        for (int k = 0; k < c.n; ++k) {
            YK510KPoker* card = hand.CardAt(k);
            ASSERT_NE(card, nullptr);
            EXPECT_NEAR(card->getPositionX(), first + k * c.spacing, 1e-3) << int(c.n) << " card " << k;
            EXPECT_EQ(card->getPositionY(), 0.f);
            EXPECT_FLOAT_EQ(card->getScale(), 0.9f);
        }
    }
    // A count of zero must also take the previous row's 20 sprites off the panel, not just reset
    // the count.
    hand.SetCardDate(all.data(), 0, 0);
    EXPECT_EQ(hand.Count(), 0);
    EXPECT_TRUE(panel->getChildren().empty());
    hand.SetCardBack(12);
    EXPECT_EQ(panel->getChildren().size(), 12u);
}

TEST_F(HandTest, SecondCopiesAreTaggedApartAndRaisedTogether) {
    const Bytes cards = {0x2D, 0x2D, 0x1A, 0x05};
    hand.SetCardDate(cards.data(), 4, 0);
    EXPECT_EQ(hand.cardTags[0], 0x2D);
    // The largest card byte, 0x4F, is 79, so adding 80 gives second copies tags that no first copy
    // can have: 0x2D is 45 and its twin gets 125.
    EXPECT_EQ(hand.cardTags[1], 0x2D + 80);
    EXPECT_NE(hand.CardAt(0), hand.CardAt(1));

    const Bytes both = {0x2D, 0x2D};
    hand.SetShootCard(both.data(), 2, false);
    EXPECT_EQ(Raised(), Bytes({0x2D, 0x2D}));
    // The new list replaces what was raised: it names 0x2D once, so one of the two raised copies
    // has to come down while 0x05 goes up.
    const Bytes one = {0x2D, 0x05};
    hand.SetShootCard(one.data(), 2, false);
    EXPECT_EQ(Raised(), Bytes({0x2D, 0x05}));
    hand.UnShotAllCard();
    stage.advance(0.2);
    EXPECT_TRUE(Raised().empty());
}

TEST_F(HandTest, RaisingAidsRespectWhatIsRaised) {
    const Bytes cards = {0x4F, 0x4E, 0x4E, 0x08, 0x18, 0x28, 0x38, 0x08, 0x03};
    hand.SetCardDate(cards.data(), static_cast<uint8_t>(cards.size()), 0);
    // Counting goes by the low half of the byte, so both copies of 0x08 count with the other three
    // eights. The jokers count apart: 14 finds the two 0x4E and not 0x4F.
    EXPECT_EQ(hand.GetSameCount(8), 5);
    EXPECT_EQ(hand.GetSameCount(14), 2);

    hand.ShotSameCards(8, 3);
    EXPECT_EQ(Raised(), Bytes({0x08, 0x18, 0x28}));
    hand.ShotSameCards(3, 1); // something is raised: nothing happens
    EXPECT_EQ(Raised(), Bytes({0x08, 0x18, 0x28}));
    hand.ShotKingCards(); // raises whatever is up
    EXPECT_EQ(Raised(), Bytes({0x4F, 0x4E, 0x4E, 0x08, 0x18, 0x28}));
    // No time passes before the next calls, so the cards must count as lowered at once, even if
    // their sprites are still on the way down.
    hand.UnShotAllCard();
    hand.ShotKingCards(2);
    EXPECT_EQ(Raised(), Bytes({0x4F, 0x4E}));
    // Without a count the raised jokers do not block the call, unlike ShotSameCards(3, 1) above,
    // and all five eights join them.
    hand.ShotSameCards(8);
    EXPECT_EQ(Raised(), Bytes({0x4F, 0x4E, 0x08, 0x18, 0x28, 0x38, 0x08}));

    // Grey cards refuse the selection mark; enabling them again makes them white.
    hand.DisableTouchCards(8);
    for (int i = 0; i < hand.Count(); ++i)
        EXPECT_EQ(hand.CardAt(i)->IsDisabled(), (cards[i] & 0x0F) == 8) << i;
    hand.DisableAllCards();
    EXPECT_TRUE(hand.CardAt(0)->IsDisabled());
    hand.EnableAllCards();
    EXPECT_FALSE(hand.CardAt(3)->IsDisabled());

    // The raised cards have to be back at height 0 before the jump, or a height above 0 would
    // prove nothing. Half a second in, the eight at index 3 is in the air while the three at index
    // 8 rests; after 1.8 seconds the eight is down again.
    hand.UnShotAllCard();
    stage.advance(0.2);
    hand.JumpCards(8);
    stage.advance(0.5);
    EXPECT_GT(hand.CardAt(3)->getPositionY(), 0.f);
    EXPECT_EQ(hand.CardAt(8)->getPositionY(), 0.f);
    stage.advance(1.3);
    EXPECT_EQ(hand.CardAt(3)->getPositionY(), 0.f);
}

TEST_F(HandTest, DealtCardsGoInHandOrder) {
    // Higher logic value first; equal values by higher colour first.
    const Bytes dealt = {0x05, 0x01, 0x4E, 0x25, 0x0D, 0x02, 0x4F, 0x15, 0x25, 0x00};
    // Each card is inserted into the row so far, so 0x4F, dealt seventh, still ends up first. The
    // closing 0x00 adds nothing: ten bytes are dealt and nine cards stand in the row.
    for (uint8_t c : dealt)
        hand.DispatchHandCard(c);
    EXPECT_EQ(Row(), Bytes({0x4F, 0x4E, 0x02, 0x01, 0x0D, 0x25, 0x25, 0x15, 0x05}));
    EXPECT_EQ(hand.cardTags[5], 0x25);
    EXPECT_EQ(hand.cardTags[6], 0x25 + 80);
    for (int i = 0; i < hand.Count(); ++i) {
        ASSERT_NE(hand.CardAt(i), nullptr);
        // The drawing order follows the index, so an insertion at the front has to renumber the
        // cards behind it; otherwise overlapping cards would cover each other wrongly.
        EXPECT_EQ(hand.CardAt(i)->getLocalZOrder(), i + 1);
        if (i > 0) {
            EXPECT_GT(hand.CardAt(i)->getPositionX(), hand.CardAt(i - 1)->getPositionX());
        }
    }

    // A full hand takes no 28th card.
    Bytes full(27, 0x03);
    // Values run from 3 to 13 and the colour steps up every 11 cards: index 0 gives 0x03, index 11
    // gives 0x13 and index 26 gives 0x27. No card repeats.
    for (int i = 0; i < 27; ++i)
        full[i] = static_cast<uint8_t>(0x03 + (i % 11) + ((i / 11) << 4));
    hand.SetCardDate(full.data(), 27, 0);
    // The big joker would sort to the very front, so even a partial insertion would show as a
    // shifted row.
    hand.DispatchHandCard(0x4F);
    EXPECT_EQ(hand.Count(), 27);
    EXPECT_EQ(Row(), full);
}

TEST_F(HandTest, RunsOfEqualValuesShowTheirCount) {
    const Bytes cards = {0x0D, 0x1D, 0x2D, 0x0A, 0x05, 0x15};
    hand.SetCardDate(cards.data(), 6, 0);
    hand.ShowEachSameCardCount();
    // The count sits on the last card of each run: three kings put 3 on index 2, the lone ten gets
    // 1, and the two fives put 2 on index 5.
    const char* expected[] = {nullptr, nullptr, "3", "1", nullptr, "2"};
    for (int i = 0; i < 6; ++i) {
        auto* label =
            dynamic_cast<gx::Label*>(hand.CardAt(i)->getChildByName(CardContrlYK510K::kSameCountName));
        if (!expected[i]) {
            EXPECT_EQ(label, nullptr) << i;
            continue;
        }
        ASSERT_NE(label, nullptr) << i;
        EXPECT_EQ(label->getString(), expected[i]);
        EXPECT_FLOAT_EQ(label->getFontSize(), 32.f);
        EXPECT_EQ(label->getTextColor(), gx::Color4B(0, 166, 255, 255));
        EXPECT_EQ(label->getPosition(), gx::Vec2(3.f, 1.f));
    }
    // Drawn again, each card keeps one label.
    hand.ShowEachSameCardCount();
    int labels = 0;
    // A lookup by name returns a single child, so a doubled label shows up only by counting the
    // children that carry the name.
    for (gx::Node* child : hand.CardAt(2)->getChildren())
        labels += child->getName() == CardContrlYK510K::kSameCountName;
    EXPECT_EQ(labels, 1);
}

} // namespace
