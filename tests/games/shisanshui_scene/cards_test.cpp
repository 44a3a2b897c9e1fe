// Card sprite and card row: pictures per card byte, raising and tint, reset, spacing and alignment,
// shooting by bytes.
#include <gtest/gtest.h>

#include "engine/widgets/widget.h"
#include "games/shisanshui/shisanshui_card_contrl.h"
#include "games/shisanshui/shisanshui_poker.h"
#include "tests/support/test_stage.h"

namespace {

// Expected pictures of one card byte. One null stands for two expectations: the loop turns it into
// "not visible" and also skips the path comparison, so a hidden child may keep whatever picture it
// had.
struct Looks {
    uint8_t card;
    const char* face;
    const char* value;       // null: hidden
    const char* smallColour; // null: hidden
    const char* bigColour;   // null: hidden
};

TEST(SszCard, EachKindOfByteShowsItsPictures) {
    gxtest::TestStage stage;
    // The rows pin how a byte splits: the high four bits pick the colour picture and the low four
    // the value, so 0x1D gives c1 and 13. Even colours take the r digits and odd ones the b
    // digits. Both jokers share value 14, hide the small colour and differ by prefix and big
    // picture, while byte 0 is the back with all three children hidden.
    const Looks cases[] = {
        {0x00, "Game/COM_Shisanshui/res/cardback.png", nullptr, nullptr, nullptr},
        {0x01, "card/bg.png", "card/r1.png", "card/c0.png", "card/c0.png"},
        {0x1D, "card/bg.png", "card/b13.png", "card/c1.png", "card/c1.png"},
        {0x2A, "card/bg.png", "card/r10.png", "card/c2.png", "card/c2.png"},
        {0x37, "card/bg.png", "card/b7.png", "card/c3.png", "card/c3.png"},
        {0x4E, "card/bg.png", "card/b14.png", nullptr, "card/sj.png"},
        {0x4F, "card/bg.png", "card/r14.png", nullptr, "card/bj.png"},
    };
    for (const Looks& c : cases) {
        SCOPED_TRACE(int(c.card));
        ShisanShuiPoker* p = ShisanShuiPoker::CreateCard(c.card);
        // An assertion that ends the test, since the lines below dereference the pointer.
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->getCardData(), c.card);
        EXPECT_EQ(p->getTexturePath(), c.face);
        EXPECT_EQ(p->m_pCardValue->isVisible(), c.value != nullptr);
        EXPECT_EQ(p->m_pSmallColor->isVisible(), c.smallColour != nullptr);
        EXPECT_EQ(p->m_pBigColor->isVisible(), c.bigColour != nullptr);
        if (c.value) {
            EXPECT_EQ(p->m_pCardValue->getTexturePath(), c.value);
        }
        if (c.smallColour) {
            EXPECT_EQ(p->m_pSmallColor->getTexturePath(), c.smallColour);
        }
        if (c.bigColour) {
            EXPECT_EQ(p->m_pBigColor->getTexturePath(), c.bigColour);
        }
        // The anchor is the lower left corner, so a card's position is its left edge. The start
        // positions expected in the row tests rely on this.
        EXPECT_EQ(p->getAnchorPoint(), gx::Vec2(0.f, 0.f));
    }
}

TEST(SszCard, ChildrenSitAtTheirCornersAndAFaceAfterABackShowsAgain) {
    gxtest::TestStage stage;
    ShisanShuiPoker* p = ShisanShuiPoker::CreateCard(0);
    // One sprite passes from back to joker to plain face. Each new byte has to switch children on
    // as well as off, or the small colour hidden by the joker would stay hidden for 0x23.
    p->SetCardData(0x4E); // joker hides the small colour
    p->SetCardData(0x23);
    EXPECT_TRUE(p->m_pSmallColor->isVisible());
    // The value hangs down from its upper left corner, while the big colour grows left and up from
    // its lower right one. Pictures of different sizes therefore keep the same distance to their
    // corner of the card.
    EXPECT_EQ(p->m_pCardValue->getPosition(), gx::Vec2(8.f, 190.f));
    EXPECT_EQ(p->m_pCardValue->getAnchorPoint(), gx::Vec2(0.f, 1.f));
    EXPECT_EQ(p->m_pSmallColor->getPosition(), gx::Vec2(8.f, 142.f));
    EXPECT_FLOAT_EQ(p->m_pSmallColor->getScale(), 0.45f);
    EXPECT_EQ(p->m_pBigColor->getPosition(), gx::Vec2(122.f, 20.f));
    EXPECT_EQ(p->m_pBigColor->getAnchorPoint(), gx::Vec2(1.f, 0.f));
}

TEST(SszCard, ShotMovesOnlyYAndSelectionTintsAndResetClearsBothWithoutMoving) {
    gxtest::TestStage stage;
    ShisanShuiPoker* p = ShisanShuiPoker::CreateCard(0x05);
    p->setPosition(40.f, 0.f);
    p->shot(true);
    EXPECT_EQ(p->getPosition(), gx::Vec2(40.f, 20.f));
    p->selecte(true);
    EXPECT_EQ(p->getColor(), gx::Color3B(150, 150, 150));
    // Order and visibility are moved off their defaults first, so that the checks after the reset
    // can tell a restored value from one that was never touched.
    p->setLocalZOrder(4);
    p->setVisible(false);
    p->ReSetCard();
    EXPECT_FALSE(p->isShot());
    EXPECT_FALSE(p->isSelected());
    EXPECT_EQ(p->getColor(), gx::Color3B(255, 255, 255));
    EXPECT_EQ(p->getPosition(), gx::Vec2(40.f, 20.f)); // the flag clears, the card stays
    EXPECT_EQ(p->getCardData(), 0);
    EXPECT_EQ(p->getLocalZOrder(), 0);
    EXPECT_TRUE(p->isVisible());
    // The flag is already false here, yet the card still stands at 20. Lowering must act on the
    // position even when the flag does not change; an early return for "already lowered" would
    // leave a reset card raised.
    p->shot(false);
    EXPECT_EQ(p->getPosition(), gx::Vec2(40.f, 0.f));
}

class SszRow : public ::testing::Test {
protected:
    // Hangs a fresh panel in the scene and hands it to the row. It may be called again within a
    // test: the row then works on the new panel, and the earlier one stays in the scene. The
    // opacity of 200 is there so that the row's clearing of it to 0 can be observed.
    void Bind(float width, float anchorX) {
        panel = gx::ui::Layout::create();
        panel->setContentSize(gx::Size(width, 200.f));
        panel->setAnchorPoint(gx::Vec2(anchorX, 0.f));
        panel->setBackGroundColorOpacity(200);
        stage.scene()->addChild(panel);
        row.SetCardContrlUI(panel);
    }
    // Declared before the row, so the stage is built first and destroyed last; the row never
    // outlives it.
    gxtest::TestStage stage;
    gx::ui::Layout* panel = nullptr;
    ShisanShuiCardContrl row;
};

TEST_F(SszRow, SpacingAndStartFollowWidthCountAndAnchor) {
    const uint8_t cards[13] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    struct Case {
        float width, anchor;
        uint8_t count;
        float spacing, startX;
    } cases[] = {
        {1200.f, 0.5f, 13, 80.f, (1200.f - (12 * 80.f + 142.f)) * 0.5f},
        {900.f, 0.f, 13, (900.f - 71.f) / 13, 0.f},
        {900.f, 1.f, 13, (900.f - 71.f) / 13, 900.f - (12 * (900.f - 71.f) / 13 + 142.f)},
        {400.f, 0.5f, 3, 80.f, (400.f - (2 * 80.f + 142.f)) * 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        Bind(c.width, c.anchor);
        EXPECT_EQ(panel->getBackGroundColorOpacity(), 0);
        row.SetCardDate(cards, c.count);
        ASSERT_EQ(row.GetCardCount(), c.count);
        EXPECT_NEAR(row.GetSpacing(), c.spacing, 1e-3);
        EXPECT_EQ(panel->getChildrenCount(), c.count);
        for (int i = 0; i < c.count; ++i) {
            EXPECT_NEAR(row.GetCard(i)->getPositionX(), c.startX + i * c.spacing, 1e-3);
            EXPECT_EQ(row.GetCard(i)->getPositionY(), 0.f);
            EXPECT_EQ(row.GetCard(i)->getCardData(), cards[i]);
        }
    }
}

TEST_F(SszRow, EmptyRowsBacksAndRebuildsLoseStates) {
    Bind(900.f, 0.5f);
    uint8_t out[13] = {};
    // A null pointer wins over the count of 5 and gives an empty row.
    row.SetCardDate(nullptr, 5);
    EXPECT_EQ(row.GetCardCount(), 0);
    EXPECT_EQ(row.GetShotCard(out), 0);
    // Zero bytes are cards too: they count and show the back, and are not taken for empty places.
    const uint8_t backs[5] = {};
    row.SetCardDate(backs, 5);
    ASSERT_EQ(row.GetCardCount(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(row.GetCard(i)->getTexturePath(), ShisanShuiPoker::kBackPicture);
    const uint8_t cards[3] = {0x11, 0x12, 0x13};
    row.SetCardDate(cards, 3);
    row.SetShootCard(cards, 1);
    // Source and destination are the same storage here. Clearing the row before reading the bytes
    // would lose them, which the check for 0x13 would catch. The raised card comes back lowered,
    // because a rebuild carries over bytes but no states.
    row.SetCardDate(row.GetCardData(), row.GetCardCount()); // its own bytes
    EXPECT_EQ(row.GetCardCount(), 3);
    EXPECT_EQ(row.GetShotCard(out), 0);
    EXPECT_EQ(row.GetCardData()[2], 0x13);
    // The first index past the end answers null.
    EXPECT_EQ(row.GetCard(3), nullptr);
    row.SetCardDate(cards, 0);
    EXPECT_EQ(panel->getChildrenCount(), 0u);
}

TEST_F(SszRow, ShootingByBytesAndLoweringAndUntinting) {
    Bind(900.f, 0.5f);
    const uint8_t cards[6] = {0x01, 0x05, 0x05, 0x09, 0x0B, 0x0C};
    row.SetCardDate(cards, 6);
    const uint8_t pick[4] = {0x05, 0x05, 0x2D, 0x0C}; // two equal bytes, one not in the row
    row.SetShootCard(pick, 4);
    uint8_t out[13] = {};
    ASSERT_EQ(row.GetShotCard(out), 3);
    EXPECT_EQ(out[0], 0x05);
    EXPECT_EQ(out[1], 0x05);
    EXPECT_EQ(out[2], 0x0C);
    EXPECT_TRUE(row.GetCard(1)->isShot());
    EXPECT_TRUE(row.GetCard(2)->isShot());
    EXPECT_EQ(row.GetCard(1)->getPositionY(), 20.f);

    row.GetCard(0)->selecte(true);
    row.GetCard(1)->selecte(true);
    // Removes the tint only; the card stays raised. UnShotAllCard below is the wider call,
    // clearing the selection along with the raising.
    row.UnSelecteAllCard();
    EXPECT_FALSE(row.GetCard(1)->isSelected());
    EXPECT_TRUE(row.GetCard(1)->isShot());
    row.GetCard(1)->selecte(true);
    row.UnShotAllCard();
    EXPECT_EQ(row.GetShotCard(out), 0);
    EXPECT_FALSE(row.GetCard(1)->isSelected());
    EXPECT_EQ(row.GetCard(1)->getPositionY(), 0.f);

    // A new shooting lowers what was raised before.
    row.SetShootCard(pick, 1);
    // Picks 0x0C alone. Were shooting additive, the 0x05 raised by the call before would be listed
    // too and the count would be 2.
    row.SetShootCard(pick + 3, 1);
    ASSERT_EQ(row.GetShotCard(out), 1);
    EXPECT_EQ(out[0], 0x0C);
}

TEST_F(SszRow, ACountBeyondTheRowIsCutAndTheShotListToTheCallersBuffer) {
    Bind(900.f, 0.f);
    uint8_t many[60] = {};
    for (int i = 0; i < 60; ++i)
        many[i] = static_cast<uint8_t>(1 + i % 13);
    row.SetCardDate(many, 60);
    EXPECT_EQ(row.GetCardCount(), ShisanShuiCardContrl::kMaxCards);
    row.SetShootCard(many, 54);
    uint8_t out[13 + 1] = {};
    // A guard byte just behind the 13 places offered. It would be overwritten if the list ran past
    // the capacity passed to GetShotCard, which has 54 picks to draw from.
    out[13] = 0xEE;
    EXPECT_EQ(row.GetShotCard(out, 13), 13);
    EXPECT_EQ(out[13], 0xEE);
}

} // namespace
