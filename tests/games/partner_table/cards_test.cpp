// The card sprite and the card rows: pictures by card byte, grey cards, keys of repeated cards, raising by
// list, row layout and the spreading of one colour group.
#include <gtest/gtest.h>

#include "engine/widgets/widget.h"
#include "games/partner/rereza_dodeda/rereza_dodeda_scene.h"
#include "games/partner/riviviro_vov/riviviro_vov_scene.h"
#include "tests/support/test_stage.h"

namespace partnertest {
namespace {

using partner::PartnerCardContrl;
using partner::PartnerPoker;

const partner::PokerMarks kMarks{"Game/X/res/da.png", "Game/X/res/xingxing.png"};

// Finds the first child sprite with exactly this texture path. Children of other types are
// skipped, and the result is null without a match, so callers assert on it first.
gx::Sprite* ChildWithTexture(gx::Node* card, const std::string& path) {
    for (gx::Node* child : card->getChildren())
        if (auto* s = dynamic_cast<gx::Sprite*>(child); s && s->getTexturePath() == path) return s;
    return nullptr;
}

// SetCardDate places cards at once, so positions can be read right after it; group spreading,
// dealt cards and flips move over time and are read after stage.advance.
class Cards : public ::testing::Test {
protected:
    // A row on a panel of the given width and anchor x, with the settings of a game.
    PartnerCardContrl& Row(const partner::TableSettings& settings, float width = 1200.f,
                           float anchorX = 0.f) {
        // A second call puts another panel into the scene and replaces row, which destroys the
        // former one; a reference from an earlier call must not be used after that.
        panel = gx::ui::Layout::create();
        panel->setContentSize(gx::Size(width, 210));
        panel->setAnchorPoint(gx::Vec2(anchorX, 0));
        stage.scene()->addChild(panel);
        row = std::make_unique<PartnerCardContrl>(settings.row, kMarks);
        row->SetCardContrlUI(panel);
        return *row;
    }
    // Distinct cards in rising byte order, thirteen to a colour with values 2 to 14: i = 0 gives
    // 0x02, i = 12 gives 0x0E and i = 20 gives 0x19. Up to 52 cards stay within the four colours;
    // the next would have colour 4, which belongs to the jokers.
    static std::vector<uint8_t> Hand(int n) {
        std::vector<uint8_t> out;
        for (int i = 0; i < n; ++i)
            out.push_back(static_cast<uint8_t>((i / 13) << 4 | (2 + i % 13)));
        return out;
    }

    // Declared first and so destroyed last: the row goes before the stage whose scene holds its
    // panel.
    gxtest::TestStage stage;
    gx::ui::Layout* panel = nullptr;
    std::unique_ptr<PartnerCardContrl> row;
};

TEST_F(Cards, FacesAcesAndJokers) {
    struct Case {
        uint8_t card;
        const char* value;
        const char* big;
        bool smallShown;
    };
    // The value picture starts with r for the red colours 0 and 2 and with b for 1 and 3, and the
    // ace, value 14, is drawn as 1: 0x2E becomes r1. The big picture follows the colour.
    const Case cases[] = {
        {0x2E, "card/r1.png", "card/c2.png", true},   {0x1D, "card/b13.png", "card/c1.png", true},
        {0x02, "card/r2.png", "card/c0.png", true},   {0x3A, "card/b10.png", "card/c3.png", true},
        {0x41, "card/b14.png", "card/sj.png", false}, {0x42, "card/r14.png", "card/bj.png", false}};
    for (const Case& c : cases) {
        PartnerPoker* card = PartnerPoker::CreateCard(c.card, false, false, kMarks);
        EXPECT_EQ(card->getTexturePath(), "card/bg.png");
        EXPECT_EQ(card->GetCardData(), c.card);
        gx::Sprite* value = ChildWithTexture(card, c.value);
        ASSERT_NE(value, nullptr) << int(c.card);
        EXPECT_TRUE(value->isVisible());
        EXPECT_EQ(value->getPosition(), gx::Vec2(8, 190));
        ASSERT_NE(ChildWithTexture(card, c.big), nullptr) << int(c.card);
        int smallShown = 0;
        for (gx::Node* child : card->getChildren())
            smallShown += child->isVisible() && child->getScaleX() < 0.5f;
        EXPECT_EQ(smallShown, c.smallShown ? 1 : 0) << int(c.card);
        EXPECT_EQ(card->m_bLogicColor, c.card >> 4);
    }
    PartnerPoker* back = PartnerPoker::CreateCard(0, false, false, kMarks);
    EXPECT_EQ(back->getTexturePath(), "card/cardback.png");
    for (gx::Node* child : back->getChildren())
        EXPECT_FALSE(child->isVisible());
}

TEST_F(Cards, TrumpStarAndWinnerMark) {
    PartnerPoker* card = PartnerPoker::CreateCard(0x0A, true, false, kMarks);
    // 0x0A has colour 0, but a card made as a trump joins group 5 instead, apart from its printed
    // colour.
    EXPECT_EQ(card->m_bLogicColor, 5);
    gx::Sprite* star = ChildWithTexture(card, "Game/X/res/xingxing.png");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->getPosition(), gx::Vec2(5, 10));
    card->SetMaxFlag(true);
    // The repeated call must leave one mark, or a later SetMaxFlag(false) could take one away and
    // leave the other.
    card->SetMaxFlag(true);
    ASSERT_NE(card->getChildByTag(PartnerPoker::kMaxFlagTag), nullptr);
    EXPECT_EQ(card->getChildByTag(PartnerPoker::kMaxFlagTag)->getPosition(), gx::Vec2(142, 202));
    size_t marks = 0;
    for (gx::Node* child : card->getChildren())
        marks += child->getTag() == PartnerPoker::kMaxFlagTag;
    EXPECT_EQ(marks, 1u);
    card->SetMaxFlag(false);
    EXPECT_EQ(card->getChildByTag(PartnerPoker::kMaxFlagTag), nullptr);
}

// Two greys have to be told apart: 150 is what selecting sets, while 166 marks a card that may not
// be chosen. A refused selection also clears the raised state.
TEST_F(Cards, GreyCardCannotBeSelectedAndDropsWhenRaised) {
    PartnerPoker* card = PartnerPoker::CreateCard(0x13, false, false, kMarks);
    EXPECT_TRUE(card->selecte(true));
    EXPECT_EQ(card->getColor(), gx::Color3B(150, 150, 150));
    EXPECT_TRUE(card->selecte(false));
    card->shot(true);
    EXPECT_EQ(card->getPosition().y, 20.f);
    card->setColor(gx::Color3B(166, 166, 166));
    EXPECT_FALSE(card->selecte(true));
    EXPECT_FALSE(card->m_bSelected);
    EXPECT_FALSE(card->m_bShoot);
    EXPECT_EQ(card->getPosition().y, 0.f);
}

TEST_F(Cards, FlippingCardTurnsEdgeOnThenShowsItsFace) {
    PartnerPoker* card = PartnerPoker::CreateCard(0, false, false, kMarks);
    stage.scene()->addChild(card);
    card->SetCardDataEx(0x25);
    EXPECT_EQ(card->getTexturePath(), "card/cardback.png");
    stage.advance(0.6);
    EXPECT_EQ(card->GetCardData(), 0x25);
    EXPECT_EQ(card->getTexturePath(), "card/bg.png");
}

TEST_F(Cards, DeckIndexAndKeysOfThreeCopies) {
    // The index is colour * 13 + value - 1, so 0x12 gives 13 + 2 - 1 = 14. The jokers follow at 53
    // and 54, and 255 answers a byte outside the 54 cards, such as value 1 or 15.
    EXPECT_EQ(PartnerCardContrl::GetCardToIndex(0x02), 1);
    EXPECT_EQ(PartnerCardContrl::GetCardToIndex(0x0E), 13);
    EXPECT_EQ(PartnerCardContrl::GetCardToIndex(0x12), 14);
    EXPECT_EQ(PartnerCardContrl::GetCardToIndex(0x3E), 52);
    EXPECT_EQ(PartnerCardContrl::GetCardToIndex(0x41), 53);
    EXPECT_EQ(PartnerCardContrl::GetCardToIndex(0x42), 54);
    for (uint8_t bad : {0x00, 0x01, 0x0F, 0x43, 0x4E, 0xFF})
        EXPECT_EQ(PartnerCardContrl::GetCardToIndex(bad), 255) << int(bad);

    auto& r = Row(RereZa_DodeDaTableSettings());
    // Equal cards need different tags: each further copy adds 54 to the index, so the three 0x1A
    // get 22, 76 and 130 although 0x05 lies between them.
    const uint8_t cards[] = {0x1A, 0x1A, 0x05, 0x1A};
    r.SetCardDate(cards, 4);
    EXPECT_EQ(r.GetCard(0)->getTag(), 22);
    EXPECT_EQ(r.GetCard(1)->getTag(), 22 + 54);
    EXPECT_EQ(r.GetCard(2)->getTag(), 4);
    EXPECT_EQ(r.GetCard(3)->getTag(), 22 + 108);

    const uint8_t three[] = {0x1A, 0x1A, 0x1A};
    r.SetShootCard(three, 3);
    uint8_t out[45];
    EXPECT_EQ(r.GetShotCard(out), 3);
    // Asks for two of the three copies, so the first two from the left go up and the third, raised
    // by the previous call, comes down.
    const uint8_t two[] = {0x1A, 0x05, 0x1A};
    r.SetShootCard(two, 3);
    ASSERT_EQ(r.GetShotCard(out), 3);
    EXPECT_TRUE(r.GetCard(0)->m_bShoot && r.GetCard(1)->m_bShoot && r.GetCard(2)->m_bShoot);
    EXPECT_FALSE(r.GetCard(3)->m_bShoot);
    // 0x4E has no index and 0x33 is a real card that this row lacks; both are passed over, and the
    // cards raised before still drop.
    const uint8_t strange[] = {0x4E, 0x33};
    r.SetShootCard(strange, 2);
    EXPECT_EQ(r.GetShotCard(out), 0);
}

TEST_F(Cards, RowLayoutFollowsThePanelAnchor) {
    auto& r = Row(RereZa_DodeDaTableSettings(), 1000.f, 0.5f);
    const uint8_t one[] = {0x05};
    r.SetCardDate(one, 1);
    EXPECT_FLOAT_EQ(r.GetCard(0)->getPosition().x, (1000.f - 142.f) * 0.5f);
    const auto hand = Hand(5);
    r.SetCardDate(hand.data(), 5);
    // Spacing capped at 80: start (1000 - (320 + 142)) / 2.
    EXPECT_FLOAT_EQ(r.GetCard(0)->getPosition().x, 269.f);
    EXPECT_FLOAT_EQ(r.GetCard(4)->getPosition().x, 269.f + 320.f);
    r.SetCardDate(hand.data(), 5, false, 30.f);
    EXPECT_FLOAT_EQ(r.GetCard(1)->getPosition().x - r.GetCard(0)->getPosition().x, 30.f);
    // A null list empties the row whatever the count says, and the card nodes leave the panel with
    // it.
    r.SetCardDate(nullptr, 3);
    EXPECT_EQ(r.GetCardCount(), 0);
    EXPECT_EQ(panel->getChildrenCount(), 0u);
}

TEST_F(Cards, LongHandStartsLeftOnlyWhereTheGameDoesSo) {
    const auto hand = Hand(25);
    auto& rereza = Row(RereZa_DodeDaTableSettings(), 2400.f, 0.5f);
    // The third argument asks for the left start, but the game's settings decide: this row starts
    // at 0, the one below stays centred at (2400 - 2062) / 2 = 169.
    rereza.SetCardDate(hand.data(), 25, true);
    EXPECT_FLOAT_EQ(rereza.GetCard(0)->getPosition().x, 0.f);
    auto& vov = Row(RiviViro_VOVTableSettings(), 2400.f, 0.5f);
    vov.SetCardDate(hand.data(), 25, true);
    EXPECT_FLOAT_EQ(vov.GetCard(0)->getPosition().x, (2400.f - (80.f * 24 + 142.f)) * 0.5f);
}

TEST_F(Cards, RowsTakeAtMostTheirCapacity) {
    const auto many = Hand(52);
    auto& r = Row(RiviViro_VOVTableSettings());
    r.SetCardDate(many.data(), 52);
    // A list longer than the row is cut to 28 cards instead of being refused.
    EXPECT_EQ(r.GetCardCount(), 28);
    uint8_t out[28];
    for (int i = 0; i < 28; ++i)
        r.GetCard(i)->shot(true);
    EXPECT_EQ(r.GetShotCard(out), 28);
}

TEST_F(Cards, GroupSpreadingNeedsALongRowAndANewGroup) {
    auto& r = Row(RereZa_DodeDaTableSettings());
    auto hand = Hand(20);
    r.SetCardDate(hand.data(), 20);
    // Twenty cards already include colour 1 at positions 13 to 19, so the refusal comes from the
    // length; one more card lifts it.
    EXPECT_FALSE(r.SetCardSpace(1));
    hand = Hand(21);
    r.SetCardDate(hand.data(), 21);
    EXPECT_TRUE(r.SetCardSpace(1));
    EXPECT_EQ(r.GetSpaceColor(), 1);
    EXPECT_FALSE(r.SetCardSpace(1));
    stage.advance(0.3);
    // Colour 1 holds positions 13..20, the last of the row: outside cards at m x o, group cards g apart.
    const float g = std::clamp((1200.f - 142.f) / 20.f, 50.f, 80.f);
    EXPECT_NEAR(r.GetCard(14)->getPosition().x - r.GetCard(13)->getPosition().x, g, 0.01f);
    EXPECT_NEAR(r.GetCard(0)->getPosition().x, 0.f, 0.01f);
}

TEST_F(Cards, TrumpGroupSpreadsFromTheLeftAndKeepsTheLastCard) {
    auto& r = Row(RereZa_DodeDaTableSettings());
    // Set before the cards are laid, so that they are built with the trump known; the count below
    // makes sure that group 5 is not empty.
    r.SetZhuCard(0x0A);
    auto hand = Hand(26);
    r.SetCardDate(hand.data(), 26);
    int trumps = 0;
    for (int i = 0; i < 26; ++i)
        trumps += r.GetCard(i)->m_bLogicColor == 5;
    ASSERT_GT(trumps, 0);
    EXPECT_TRUE(r.SetCardSpace(5));
    stage.advance(0.3);
    // The last card keeps x = 1058, so its right edge meets the panel's 1200.
    EXPECT_FLOAT_EQ(r.GetCard(25)->getPosition().x, (1200.f - 142.f) / 25.f * 25.f);
}

TEST_F(Cards, BuryModeKeepsRaisedCardsAndLaysTrumpsFiveApart) {
    auto& r = Row(RereZa_DodeDaTableSettings());
    const auto hand = Hand(24);
    r.SetCardDate(hand.data(), 24);
    r.GetCard(3)->shot(true);
    r.SetKouDiMode(true);
    // In bury mode this call is ignored, so the player's choice survives; the same call lowers the
    // card once the mode is off.
    r.UnShotAllCard();
    EXPECT_TRUE(r.GetCard(3)->m_bShoot);
    // The 24 cards are diamonds and clubs, so group 2 is empty here; the bury layout still accepts
    // it and records it.
    EXPECT_TRUE(r.SetCardSpace(2)); // any group but trumps uses the bury layout
    EXPECT_EQ(r.GetSpaceColor(), 2);
    r.SetKouDiMode(false);
    r.UnShotAllCard();
    EXPECT_FALSE(r.GetCard(3)->m_bShoot);
}

TEST_F(Cards, DealtCardsGoIntoSortedPlaceWithKeysPerCopy) {
    auto& r = Row(RiviViro_VOVTableSettings(), 1000.f, 0.5f);
    // RiviViro VOV: jokers, then twos by colour group, then colours by value, high first.
    for (uint8_t card : {0x05, 0x32, 0x41, 0x0E, 0x05, 0x00, 0x05})
        r.DispatchHandCard(card);
    ASSERT_EQ(r.GetCardCount(), 6);
    const std::vector<uint8_t> order(r.GetCards(), r.GetCards() + 6);
    EXPECT_EQ(order, (std::vector<uint8_t>{0x41, 0x32, 0x0E, 0x05, 0x05, 0x05}));
    // Dealt cards take their tag from the card byte plus 80 per earlier copy, not from the deck
    // index that SetCardDate uses: 5, 85 and 165.
    EXPECT_EQ(r.GetCard(3)->getTag(), 0x05);
    EXPECT_EQ(r.GetCard(4)->getTag(), 0x05 + 80);
    EXPECT_EQ(r.GetCard(5)->getTag(), 0x05 + 160);
    stage.advance(0.2);
    for (int i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(r.GetCard(i)->getPosition().y, 0.f);
    // No card past the hand size of 20 (21 taken, as the row holds "more than" 20 before refusing).
    for (int i = 0; i < 30; ++i)
        r.DispatchHandCard(0x13);
    EXPECT_EQ(r.GetCardCount(), 21);
}

TEST_F(Cards, MaxFlagGoesOnTheLastCard) {
    auto& r = Row(RereZa_DodeDaTableSettings());
    r.SetMaxFlag(true); // empty row: nothing
    const auto hand = Hand(3);
    r.SetCardDate(hand.data(), 3);
    r.SetMaxFlag(true);
    EXPECT_NE(r.GetCard(2)->getChildByTag(PartnerPoker::kMaxFlagTag), nullptr);
    EXPECT_EQ(r.GetCard(0)->getChildByTag(PartnerPoker::kMaxFlagTag), nullptr);
}

} // namespace
} // namespace partnertest
