// The climbing games' hand control: row layout, tags of the two copies, raising, counting, run labels
// and dealing card by card, for the three games' controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/widgets/widget.h"
#include "games/climbing/cards/climbing_card_contrl.h"
#include "tests/games/climbing_cards/cards_fixture.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Runs one set of hand tests against each of the three games' controls, so a behaviour checked
// here has to hold for SK, DoubleBuckle and DaTong alike. SetUp hands the control a panel that
// sits in a running scene; the control then puts its card sprites into that panel. The tests drive
// the control through its public calls and read the result back from the panel's children, by tag
// or sorted by x, as well as from the control's own arrays. Moves that are animated need the stage
// advanced before positions are read, while flags and counts change at once.
template <class Contrl> class HandTest : public climbingcards::CardsTest {
protected:
    using Card = std::remove_pointer_t<decltype(std::declval<Contrl>().m_pCardSprite[0].get())>;

    void SetUp() override {
        CardsTest::SetUp();
        panel_ = gx::ui::Layout::create();
        panel_->setContentSize(gx::Size(1000, 250));
        panel_->setAnchorPoint(gx::Vec2(0.5f, 0.f));
        // Opaque on purpose: the layout test expects 0 afterwards, which shows that
        // SetCardContrlUI made the background transparent.
        panel_->setBackGroundColorOpacity(255);
        stage_.scene()->addChild(panel_);
        hand_.SetCardContrlUI(panel_);
    }

    // Taken by value because SetCardDate wants a pointer to non-const bytes. The size is narrowed
    // to unsigned char, so a list must stay below 256 entries.
    void Set(Bytes cards) { hand_.SetCardDate(cards.data(), static_cast<unsigned char>(cards.size())); }
    // Null when no child has the tag or when the child is not a card of this game.
    Card* At(int tag) const { return dynamic_cast<Card*>(panel_->getChildByTag(tag)); }
    // The hand's cards as the panel shows them, left to right.
    std::vector<Card*> Row() const {
        std::vector<Card*> row;
        for (gx::Node* child : panel_->getChildren())
            if (auto* card = dynamic_cast<Card*>(child)) row.push_back(card);
        std::sort(row.begin(), row.end(),
                  [](Card* a, Card* b) { return a->getPositionX() < b->getPositionX(); });
        return row;
    }
    Bytes RowBytes() const {
        Bytes bytes;
        for (Card* card : Row())
            bytes.push_back(card->getCardData());
        return bytes;
    }
    Bytes Shot() {
        // Room for a full hand of 27, the most that could be raised at once.
        unsigned char out[27];
        const unsigned char n = hand_.GetShotCard(out);
        return Bytes(out, out + n);
    }
    // The count label on a card, or "" for none.
    static std::string Label(Card* card) {
        for (gx::Node* child : card->getChildren())
            if (auto* text = dynamic_cast<gx::ui::Text*>(child)) return text->getString();
        return "";
    }

    gx::ui::Layout* panel_ = nullptr;
    // Declared in the derived class, so it is destroyed before the fixture's stage_, while the
    // scene and panel still exist.
    Contrl hand_;
};

using Contrls = ::testing::Types<CardContrlSK, CardContrlDoubleBuckle, CardContrlDaTong>;
TYPED_TEST_SUITE(HandTest, Contrls);

TYPED_TEST(HandTest, RowLayoutAcrossThePanel) {
    EXPECT_EQ(this->panel_->getBackGroundColorOpacity(), 0);
    // With a panel 1000 wide and cards 127.8 wide, the step is (1000 - 127.8) / count and the
    // spacing member is (1000 - 63.9) / count, each capped at 70. For 27 cards that gives 872.2 /
    // 27 = 32.30 and 936.1 / 27 = 34.67. For 13 the step is still 67.09, but 936.1 / 13 = 72.0 is
    // cut to 70.
    const struct {
        unsigned char count;
        float step, spacing;
    } cases[] = {
        {27, 32.30f, 34.67f},
        {14, 62.30f, 66.86f},
        {13, 67.09f, 70.f}, // the spacing member is capped first
        {3, 70.f, 70.f},
    };
    for (const auto& c : cases) {
        // Cast to int so that a failure prints the count as a number and not as a character.
        SCOPED_TRACE(int(c.count));
        Bytes cards;
        // Builds distinct cards, four colours per value downwards from 13: 0x0D, 0x1D, 0x2D, 0x3D,
        // 0x0C and so on to 0x27 for the 27th. Colours rise within a value, the reverse of the
        // order used when dealing, so the check on cards[i] also shows that SetCardDate keeps the
        // order it is given.
        for (int i = 0; i < c.count; ++i)
            cards.push_back(static_cast<unsigned char>((i % 4) << 4 | (13 - i / 4)));
        this->Set(cards);
        EXPECT_EQ(this->hand_.m_cbCardCount, c.count);
        EXPECT_NEAR(this->hand_.m_fCardSpace, c.spacing, 0.01);
        const auto row = this->Row();
        ASSERT_EQ(row.size(), c.count);
        for (size_t i = 0; i < row.size(); ++i) {
            if (i > 0) {
                EXPECT_NEAR(row[i]->getPositionX() - row[i - 1]->getPositionX(), c.step, 0.01);
            }
            EXPECT_EQ(row[i]->getPositionY(), 0.f);
            EXPECT_FLOAT_EQ(row[i]->getScale(), 0.9f);
            EXPECT_EQ(row[i]->getLocalZOrder(), 1);
            EXPECT_EQ(row[i]->getCardData(), cards[i]);
        }
        // Centred: as much room left of the first card as right of the last (cards 127.8 wide).
        EXPECT_NEAR(row.front()->getPositionX() + 63.9f, 1000 - row.back()->getPositionX() - 63.9f, 0.01);
    }
}

TYPED_TEST(HandTest, EmptyAndOversizedHands) {
    // Two cards go in first so that the empty list has something to clear away.
    this->Set({0x05, 0x06});
    unsigned char none = 0x05;
    this->hand_.SetCardDate(&none, 0);
    EXPECT_EQ(this->hand_.m_cbCardCount, 0);
    EXPECT_EQ(this->panel_->getChildrenCount(), 0u);
    this->hand_.ShowEachSameCardCount();
    EXPECT_EQ(this->panel_->getChildrenCount(), 0u);
    // A null pointer wins over the count: the hand is empty although 3 cards are announced.
    this->hand_.SetCardDate(nullptr, 3);
    EXPECT_EQ(this->hand_.m_cbCardCount, 0);

    // More bytes than a hand holds: the first 27 are laid out.
    Bytes many(40, 0x07);
    this->Set(many);
    EXPECT_EQ(this->hand_.m_cbCardCount, 27);
    EXPECT_EQ(this->Row().size(), 27u);

    // An empty slot keeps its place, hidden.
    this->Set({0x09, 0x00, 0x08});
    const auto row = this->Row();
    ASSERT_EQ(row.size(), 3u);
    EXPECT_TRUE(row[0]->isVisible());
    EXPECT_FALSE(row[1]->isVisible());
}

TYPED_TEST(HandTest, BothCopiesOfACardAreFoundAndRaised) {
    this->Set({0x2D, 0x2D, 0x19, 0x05, 0x05});
    // The first copy is tagged with its card byte and the second with the byte plus 80. The
    // highest card, 0x4F, is 79, so the second copies start above the whole range of first ones:
    // 0x2D is 45 and its twin 125.
    EXPECT_EQ(this->hand_.m_nCardTag[0], 0x2D);
    EXPECT_EQ(this->hand_.m_nCardTag[1], 0x2D + 80);
    EXPECT_EQ(this->hand_.m_nCardTag[3], 0x05);
    EXPECT_EQ(this->hand_.m_nCardTag[4], 0x05 + 80);
    ASSERT_NE(this->At(0x2D + 80), nullptr);

    // Both kings but one of the two fives are asked for, so the second five has to stay down.
    unsigned char play[] = {0x2D, 0x2D, 0x05};
    // Without animation the cards stand at 35 as soon as the call returns, so no time is advanced
    // here.
    this->hand_.SetShootCard(play, 3, false);
    EXPECT_EQ(this->Shot(), (Bytes{0x2D, 0x2D, 0x05}));
    EXPECT_EQ(this->At(0x2D)->getPositionY(), 35.f);
    EXPECT_EQ(this->At(0x2D + 80)->getPositionY(), 35.f);
    EXPECT_FALSE(this->At(0x05 + 80)->m_bShoot);

    // A new list replaces the raised set; cards not held are passed over.
    unsigned char other[] = {0x3A, 0x19};
    this->hand_.SetShootCard(other, 2, true);
    // Read before the stage advances: the raised set changes at once and the sprites follow within
    // the 0.2 seconds below.
    EXPECT_EQ(this->Shot(), (Bytes{0x19}));
    this->stage_.advance(0.2);
    EXPECT_EQ(this->At(0x2D)->getPositionY(), 0.f);
    EXPECT_EQ(this->At(0x19)->getPositionY(), 35.f);

    this->hand_.UnShotAllCard();
    this->stage_.advance(0.2);
    EXPECT_TRUE(this->Shot().empty());
    EXPECT_EQ(this->At(0x19)->getPositionY(), 0.f);
    EXPECT_EQ(this->hand_.GetShotCard(nullptr), 0);

    // Both copies are selected, so clearing has to reach the sprite tagged plus 80 as well.
    this->At(0x05)->selecte(true);
    this->At(0x05 + 80)->selecte(true);
    this->hand_.UnSelecteAllCard();
    EXPECT_FALSE(this->At(0x05)->m_bSelect || this->At(0x05 + 80)->m_bSelect);
}

TYPED_TEST(HandTest, SameFaceCountingAndRaising) {
    this->Set({0x4F, 0x31, 0x21, 0x01, 0x1D, 0x0D, 0x05});
    // Cards are counted by their low four bits, whatever the colour: 0x31, 0x21 and 0x01 make
    // three of value 1, and the big joker 0x4F counts as value 15.
    const struct { unsigned char value, count; } counts[] = {{1, 3}, {13, 2}, {5, 1}, {15, 1}, {7, 0}};
    for (const auto& c : counts)
        EXPECT_EQ(this->hand_.GetSameCount(c.value), c.count) << int(c.value);

    // Two of the three aces go up, taken from the left of the row.
    this->hand_.ShotSameCards(1, 2);
    EXPECT_EQ(this->Shot(), (Bytes{0x31, 0x21}));
    // With a card raised nothing more goes up.
    this->hand_.ShotSameCards(13, 2);
    EXPECT_EQ(this->Shot(), (Bytes{0x31, 0x21}));
    this->hand_.UnShotAllCard();
    // Asking for more than are held raises what there is: five wanted, two kings raised.
    this->hand_.ShotSameCards(13, 5);
    EXPECT_EQ(this->Shot(), (Bytes{0x1D, 0x0D}));

    // Face-down cards replace the sprites: once the panel has let them go they count for nothing.
    this->hand_.SetCardBack(7);
    EXPECT_EQ(this->Row().size(), 7u);
    for (auto* card : this->Row())
        EXPECT_EQ(card->getCardData(), 0);
    EXPECT_EQ(this->hand_.m_cbCardCount, 7);
    this->stage_.advance(0.1);
    EXPECT_EQ(this->hand_.GetSameCount(1), 0);
    this->hand_.SetCardBack(0);
    EXPECT_EQ(this->panel_->getChildrenCount(), 0u);
}

TYPED_TEST(HandTest, EachRunShowsItsSizeOnItsRightmostCard) {
    this->Set({0x4F, 0x31, 0x21, 0x01, 0x1D, 0x0D, 0x05});
    this->hand_.ShowEachSameCardCount();
    const auto row = this->Row();
    // The runs are 4F, then 31 21 01, then 1D 0D, then 05, which gives sizes 1, 3, 2 and 1. Each
    // size stands at the end of its run and the other cards carry no label.
    const char* labels[] = {"1", "", "", "3", "", "2", "1"};
    ASSERT_EQ(row.size(), 7u);
    for (size_t i = 0; i < row.size(); ++i)
        EXPECT_EQ(this->Label(row[i]), labels[i]) << i;
    gx::ui::Text* text = nullptr;
    for (gx::Node* child : row[3]->getChildren())
        if (auto* t = dynamic_cast<gx::ui::Text*>(child)) text = t;
    ASSERT_NE(text, nullptr);
    EXPECT_FLOAT_EQ(text->getFontSize(), 32.f);
    const gx::Color4B colour = text->getTextColor();
    EXPECT_EQ((std::vector<int>{colour.r, colour.g, colour.b, colour.a}),
              (std::vector<int>{0, 166, 255, 255}));
    EXPECT_EQ(text->getAnchorPoint(), gx::Vec2(0, 0));
    EXPECT_EQ(text->getPosition(), gx::Vec2(3, 1));
}

// A hand laid again over one that was dealt, raised, tinted, greyed and labelled shows what a hand
// laid on an empty panel shows, card by card and part by part.
TYPED_TEST(HandTest, AHandLaidAgainShowsWhatANewOneShows) {
    using Card = typename TestFixture::Card;
    // The two hands share 4E, 1D, 0D and 05, so state left on a card that stays in the hand would
    // show up, and the second is shorter and has an empty slot.
    const Bytes before = {0x4E, 0x31, 0x21, 0x01, 0x1D, 0x0D, 0x05, 0x15, 0x3C};
    const Bytes after = {0x4F, 0x4E, 0x2D, 0x1D, 0x0D, 0x05, 0x00, 0x13};
    this->Set(before);
    this->hand_.ShowEachSameCardCount();
    for (unsigned char card : {0x01, 0x4E})
        this->hand_.ShotSameCards(card & 0x0F, 1);
    this->hand_.DispatchHandCard(0x22);
    this->At(0x21)->selecte(true);
    this->At(0x31)->setColor(gx::Color3B::GRAY);
    // The animated raise is still running when the next hand is laid, since the stage is not
    // advanced in between. The action count in the comparison would reveal a leftover move.
    this->At(0x1D)->shot(true, true);
    this->Set(after);
    this->hand_.ShowEachSameCardCount();

    // The reference panel copies size and anchor because the row's positions depend on the panel.
    auto* fresh = gx::ui::Layout::create();
    fresh->setContentSize(this->panel_->getContentSize());
    fresh->setAnchorPoint(this->panel_->getAnchorPoint());
    this->stage_.scene()->addChild(fresh);
    TypeParam other;
    other.SetCardContrlUI(fresh);
    Bytes cards = after;
    other.SetCardDate(cards.data(), static_cast<unsigned char>(cards.size()));
    other.ShowEachSameCardCount();

    // Writes each card and its parts as one string, in child order, so a mismatch names the
    // differing property. Children that are not cards are skipped.
    auto shown = [](gx::Node* panel) {
        std::vector<std::string> out;
        for (gx::Node* child : panel->getChildren()) {
            auto* card = dynamic_cast<Card*>(child);
            if (!card) continue;
            std::string s = card->getTexturePath() + " " + std::to_string(card->getCardData()) + " tag " +
                            std::to_string(card->getTag()) + " z " + std::to_string(card->getLocalZOrder()) +
                            " at " + std::to_string(card->getPositionX()) + "," +
                            std::to_string(card->getPositionY()) + " scale " + std::to_string(card->getScale()) +
                            " anchor " + std::to_string(card->getAnchorPoint().x) + "," +
                            std::to_string(card->getAnchorPoint().y) + " shown " +
                            std::to_string(card->isVisible()) + " colour " + std::to_string(card->getColor().r) +
                            " flags " + std::to_string(card->m_bShoot) + std::to_string(card->m_bSelect) +
                            std::to_string(card->m_bOut) + " actions " +
                            std::to_string(card->getNumberOfRunningActions()) + " children " +
                            std::to_string(card->getChildrenCount());
            for (gx::Node* part : card->getChildren()) {
                s += " |";
                if (auto* sprite = dynamic_cast<gx::Sprite*>(part))
                    s += " " + sprite->getTexturePath() + " " + std::to_string(sprite->isVisible()) + " at " +
                         std::to_string(sprite->getPositionX()) + "," + std::to_string(sprite->getPositionY()) +
                         " scale " + std::to_string(sprite->getScale());
                if (auto* text = dynamic_cast<gx::ui::Text*>(part)) s += " text " + text->getString();
            }
            out.push_back(s);
        }
        return out;
    };
    EXPECT_EQ(shown(this->panel_), shown(fresh));
    // The comparison above would also pass if both hands were wrong in the same way, so the bytes
    // are checked against the input too, the 0x00 slot included.
    EXPECT_EQ(this->RowBytes(), after);
    EXPECT_TRUE(this->Shot().empty());
}

TYPED_TEST(HandTest, DealtCardsTakeTheirSortedPlace) {
    // Dealing sorts from high to low, with the jokers on top, then 2, ace and king: 05, 02, 4E, 4F
    // dealt in turn end as 4F, 4E, 02, 05.
    const struct {
        const char* name;
        Bytes dealt;
        Bytes row;
    } cases[] = {
        {"an ace goes left of a king", {0x0D, 0x01}, {0x01, 0x0D}},
        {"a big joker goes to the far left", {0x05, 0x02, 0x4E, 0x4F}, {0x4F, 0x4E, 0x02, 0x05}},
        {"equal values: higher colour first", {0x07, 0x37, 0x17}, {0x37, 0x17, 0x07}},
        {"a second copy after the first", {0x19, 0x19, 0x18}, {0x19, 0x19, 0x18}},
        {"no card is ignored", {0x05, 0x00, 0x06}, {0x06, 0x05}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One control serves all the cases, so the previous hand is cleared first.
        this->hand_.SetCardDate(nullptr, 0);
        for (unsigned char card : c.dealt)
            this->hand_.DispatchHandCard(card);
        this->stage_.advance(0.2);
        // The control's byte array and the sprites on the panel must agree on the order; each is
        // checked by itself.
        EXPECT_EQ(Bytes(this->hand_.m_cbCardData, this->hand_.m_cbCardData + this->hand_.m_cbCardCount),
                  c.row);
        EXPECT_EQ(this->RowBytes(), c.row);
        const auto row = this->Row();
        for (size_t i = 0; i < row.size(); ++i) {
            // Dealt cards get rising z orders from 1, so each lies over its left neighbour even
            // when it arrived earlier. A hand laid in one go has z 1 throughout.
            EXPECT_EQ(row[i]->getLocalZOrder(), static_cast<int>(i) + 1);
            EXPECT_EQ(row[i]->getPositionY(), 0.f);
        }
    }
    // The copies are tagged apart.
    this->hand_.SetCardDate(nullptr, 0);
    this->hand_.DispatchHandCard(0x19);
    this->hand_.DispatchHandCard(0x19);
    EXPECT_NE(this->At(0x19), nullptr);
    EXPECT_NE(this->At(0x19 + 80), nullptr);

    // A full hand takes no more.
    Bytes full(27, 0x03);
    this->Set(full);
    // An ace would belong at the far left of these threes; with 27 held, neither the count nor the
    // panel changes.
    this->hand_.DispatchHandCard(0x01);
    EXPECT_EQ(this->hand_.m_cbCardCount, 27);
    EXPECT_EQ(this->At(0x01), nullptr);
}

// Not typed, because the way a dealt card appears differs between the controls: with SK it starts
// at y 100 and falls after a short wait, with DaTong it stands at 0 at once.
class ClimbingHandDeal : public climbingcards::CardsTest {};

TEST_F(ClimbingHandDeal, SkDropsTheCardInTheOthersPlaceIt) {
    auto* panel = gx::ui::Layout::create();
    panel->setContentSize(gx::Size(1000, 250));
    stage_.scene()->addChild(panel);

    CardContrlSK sk;
    sk.SetCardContrlUI(panel);
    sk.DispatchHandCard(0x05);
    gx::Node* card = panel->getChildByTag(0x05);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getPositionY(), 100.f);
    stage_.advance(0.04);
    EXPECT_EQ(card->getPositionY(), 100.f); // still waiting
    stage_.advance(0.2);
    EXPECT_EQ(card->getPositionY(), 0.f);

    // One to six cards at a time; any other count deals nothing.
    unsigned char seven[] = {0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C};
    sk.DispatchHandCard(seven, 7);
    EXPECT_EQ(sk.m_cbCardCount, 1);
    // The first six bytes, 06 to 0B, join the 05 already held.
    sk.DispatchHandCard(seven, 6);
    EXPECT_EQ(sk.m_cbCardCount, 7);
    // Despite its name the argument is a card byte: one 0x0C is added, and as the highest card it
    // takes slot 0.
    sk.DispatchHandCardCount(0x0C);
    EXPECT_EQ(sk.m_cbCardCount, 8);
    EXPECT_EQ(sk.m_cbCardData[0], 0x0C);

    CardContrlDaTong datong;
    // Removes the SK sprites, one of which has tag 0x05 too; otherwise the lookup below could find
    // that one.
    panel->removeAllChildren();
    datong.SetCardContrlUI(panel);
    datong.DispatchHandCard(0x05);
    ASSERT_NE(panel->getChildByTag(0x05), nullptr);
    EXPECT_EQ(panel->getChildByTag(0x05)->getPositionY(), 0.f);
    const struct {
        unsigned char card, value;
    } values[] = {{0x00, 0}, {0x01, 14}, {0x32, 15}, {0x03, 3}, {0x2D, 13}, {0x4E, 16}, {0x4F, 17}};
    for (const auto& v : values)
        EXPECT_EQ(datong.GetCardLogicValue(v.card), v.value) << int(v.card);
}

} // namespace
