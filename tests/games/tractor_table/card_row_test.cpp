// The tractor card rows on their own: tags of repeated cards, layout gaps, the grey and raised states,
// the deal pile, sorted dealing and the three-deck hand's spreading of one colour group.
#include "tests/games/tractor_table/table_fixture.h"

#include "engine/actions.h"
#include "engine/widgets/widget.h"

namespace tractortest {
namespace {

using tractor::TractorCardContrl;

// Bind makes a new panel for each row and points the member at it. A test that compares two rows
// must keep the first panel's pointer before it binds the second. The anchor sets where the cards
// lie when they do not fill the width: 0 at the left, 0.5 in the middle.
class TractorRow : public ::testing::Test {
protected:
    // The pictures must be known before the first row is laid, since cards take their textures
    // from them.
    void SetUp() override { srv::addTablePictures(); }
    TractorCardContrl Bind(const tractor::TableSettings& settings, float width, float anchorX = 0.f) {
        panel = gx::ui::Layout::create();
        panel->setContentSize(gx::Size(width, 200));
        panel->setAnchorPoint(gx::Vec2(anchorX, 0.f));
        stage.scene()->addChild(panel);
        TractorCardContrl row(settings.row);
        row.SetCardContrlUI(panel);
        return row;
    }
    gxtest::TestStage stage;
    gx::ui::Layout* panel = nullptr;
};

// Each further copy of a card adds 80 to its byte: 0x31 is 49, the second copy 129 (0x81), the
// third 209 (0xD1). The highest card of the deck, 0x4F, is 79, so the ranges of the copies never
// meet, and a tag names one sprite.
TEST_F(TractorRow, RepeatedCardsGetTagsOfTheirOwn) {
    TractorCardContrl two = Bind(tractor::RazevUrudHWTableSettings(), 1100);
    const Bytes spades{0x31, 0x31};
    two.SetCardDate(spades.data(), 2, tractor::POKER_HAND);
    EXPECT_EQ(two.GetTag(0), 0x31u);
    EXPECT_EQ(two.GetTag(1), 0x81u);
    TractorCardContrl three = Bind(tractor::RiriDiHWTableSettings(), 1100);
    const Bytes triple{0x31, 0x31, 0x31};
    three.SetCardDate(triple.data(), 3, tractor::POKER_HAND);
    EXPECT_EQ(three.GetTag(2), 0xD1u);
}

TEST_F(TractorRow, GapsDependOnTheRowKind) {
    struct Case {
        int kind;
        float gap;
        float scale;
    };
    // A hand shares out the panel's width: (1100 - 127.8) / 25 is about 38.9. The two other kinds
    // keep a fixed gap of 30 at this width and differ only in scale.
    const Bytes cards = MakeHand(25);
    for (const Case& c :
         {Case{tractor::POKER_HAND, (1100 - 127.8f) / 25, 0.9f}, Case{tractor::POKER_TABLE, 30.f, 0.6f},
          Case{tractor::POKER_REVOLUTION, 30.f, 0.5f}}) {
        TractorCardContrl row = Bind(tractor::RazevUrudHWTableSettings(), 1100, 0.5f);
        row.SetCardDate(cards.data(), 25, c.kind);
        EXPECT_NEAR(row.GetSprite(1)->getPositionX() - row.GetSprite(0)->getPositionX(), c.gap, 0.01f)
            << c.kind;
        EXPECT_FLOAT_EQ(row.GetSprite(0)->getScale(), c.scale);
        const float w = TractorCardContrl::CardWidth(c.kind);
        // 25 cards have 24 gaps. In the table row they take 720, so (1100 - 720) * 0.5 = 190 is
        // the middle of the first card, and half a card's width is taken off to reach its
        // position.
        EXPECT_NEAR(row.GetSprite(0)->getPositionX(), (1100 - c.gap * 24) * 0.5f - w / 2, 0.01f);
    }
}

TEST_F(TractorRow, GreyCardsCannotBeSelectedAndDropBack) {
    TractorCardContrl row = Bind(tractor::RazevUrudHWTableSettings(), 1100);
    const Bytes one{0x16};
    row.SetCardDate(one.data(), 1, tractor::POKER_HAND);
    // Both ways of greying are tried on the single card, and neither may touch it: the last card
    // of a hand must stay playable.
    row.DisableColorCards(1, 0);
    row.DisablePlusCards(1);
    EXPECT_FALSE(row.GetSprite(0)->IsDisabled()) << "a row of one card is never greyed";
    const Bytes cards{0x16, 0x26, 0x02};
    row.SetCardDate(cards.data(), 3, tractor::POKER_HAND);
    // Raised before it is greyed, so the test can show that a greyed card does not stay up.
    row.GetSprite(0)->shot(true, false);
    // Colour 1 with trump colour 0 greys 0x16, and the trumps are greyed by the second call. Only
    // 0x26, a side card of another suit, stays free.
    row.DisableColorCards(1, 0);
    row.DisablePlusCards(0);
    EXPECT_TRUE(row.GetSprite(0)->IsDisabled());
    EXPECT_FALSE(row.GetSprite(1)->IsDisabled());
    EXPECT_TRUE(row.GetSprite(2)->IsDisabled()) << "the 2 is a trump";
    // Selecting a greyed card is refused: it is neither selected nor raised afterwards, and it
    // stays grey. Once EnableAllCards has run, the same call selects it.
    row.GetSprite(0)->selecte(true);
    EXPECT_FALSE(row.GetSprite(0)->m_bSelect);
    EXPECT_FALSE(row.GetSprite(0)->m_bShoot);
    EXPECT_TRUE(row.GetSprite(0)->IsDisabled());
    row.EnableAllCards();
    row.GetSprite(0)->selecte(true);
    EXPECT_TRUE(row.GetSprite(0)->m_bSelect);
}

TEST_F(TractorRow, BacksKeepTheListSoNoCardIsFound) {
    TractorCardContrl row = Bind(tractor::RazevUrudHWTableSettings(), 1100);
    const Bytes cards = MakeHand(10);
    row.SetCardDate(cards.data(), 10, tractor::POKER_HAND);
    // The backs replace the sprites but not the list: twelve children on the panel, ten cards
    // still counted with their tags. No back answers to a card's tag, so GetSprite returns null,
    // and callers have to expect that.
    row.SetCardBack(12);
    EXPECT_EQ(row.GetCardCount(), 10);
    EXPECT_EQ(row.GetTag(3), cards[3]);
    EXPECT_EQ(row.GetSprite(3), nullptr);
    EXPECT_EQ(panel->getChildrenCount(), 12u);
}

TEST_F(TractorRow, ThePileRunsFromTheLastTagAndShiftsPastTheFaceUpCard) {
    TractorCardContrl row = Bind(tractor::RazevUrudHWTableSettings(), 971);
    row.SetDispatchCards(0x4F, 3, 10);
    // (971 - 71) / 9 = 100. The tags run backwards, so tag 9 lies at 0 and the face-up tag 3 at
    // 600. Tag 2, just past it, would be at 700 and is moved on by 15 to 715, which leaves the
    // open card more room.
    const float step = (971 - 71) / 9.f;
    EXPECT_FLOAT_EQ(panel->getChildByTag(9)->getPositionX(), 0.f);
    EXPECT_FLOAT_EQ(panel->getChildByTag(3)->getPositionX(), 6 * step);
    EXPECT_FLOAT_EQ(panel->getChildByTag(2)->getPositionX(), 7 * step + 15);
    EXPECT_EQ(dynamic_cast<Poker*>(panel->getChildByTag(3))->getCardData(), 0x4F);
    // The others lie face down: the back picture alone.
    auto* down = dynamic_cast<gx::Sprite*>(panel->getChildByTag(2));
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->getTexturePath(), "card/cardback.png");
    EXPECT_EQ(down->getChildrenCount(), 0u);
    EXPECT_FLOAT_EQ(down->getScale(), 0.5f);
    EXPECT_EQ(down->getAnchorPoint(), gx::Vec2(0.f, 0.f));
    // The number is the size of the pile; with it the face-up card goes as well, and the panel is
    // empty.
    row.RemoveDispatchCards(10);
    EXPECT_EQ(panel->getChildrenCount(), 0u);
}

TEST_F(TractorRow, DealtCardsFallIntoSortedPlaces) {
    TractorCardContrl row = Bind(tractor::RazevUrudHWTableSettings(), 1100);
    // Eight bytes are dealt but seven cards arrive, because 0x00 is an empty slot and is passed
    // over. The second 0x36 goes in behind its twin and takes the tag of a second copy, 0x36 + 80.
    for (uint8_t c : {0x03, 0x36, 0x25, 0x1D, 0x3D, 0x02, 0x36, 0x00})
        row.DispatchHandCard(c);
    // Permanent trumps first (the heart five above the 2), then spades, hearts, clubs, diamonds.
    EXPECT_EQ(Bytes(row.GetCards(), row.GetCards() + row.GetCardCount()),
              (Bytes{0x25, 0x02, 0x3D, 0x36, 0x36, 0x1D, 0x03}));
    EXPECT_EQ(row.GetTag(4), 0x36u + 80);
    for (int i = 1; i < row.GetCardCount(); ++i)
        EXPECT_GT(row.GetSprite(i)->getPositionX(), row.GetSprite(i - 1)->getPositionX());
    // 33 is the largest two-deck hand here, 25 dealt cards and a bottom of 8. One card more is
    // dropped and the row stays as it is.
    const Bytes full = MakeHand(33);
    TractorCardContrl hand = Bind(tractor::RazevUrudHWTableSettings(), 1100);
    for (uint8_t c : full)
        hand.DispatchHandCard(c);
    hand.DispatchHandCard(0x11);
    EXPECT_EQ(hand.GetCardCount(), 33) << "no hand is dealt more";
}

TEST_F(TractorRow, TheThreeDeckHandSpreadsOneColourAtATime) {
    TractorCardContrl row = Bind(tractor::RiriDiHWTableSettings(), 1200);
    Bytes cards;
    for (int i = 0; i < 10; ++i)
        cards.push_back(0x02); // trumps
    // Spades and clubs take turns, so a colour group need not be one unbroken stretch of the row.
    // The list is cut to 30 cards, more than the row can show without spreading.
    for (uint8_t v = 1; v <= 13; ++v)
        for (uint8_t s : {0x30, 0x10})
            cards.push_back(static_cast<uint8_t>(s | v));
    cards.resize(30);
    row.SetCardDate(cards.data(), 30, tractor::POKER_HAND);
    // The groups are read after this call, which judges the cards with trump colour 0: the twos
    // are group 5, the trumps, and the ace of spades is group 3.
    row.AppendPlusSymbol(0);
    EXPECT_EQ(row.GetSprite(0)->m_cbColorGroup, 5);
    EXPECT_EQ(row.GetSprite(10)->m_cbColorGroup, 3);
    EXPECT_TRUE(row.SetCardSpace(5));
    EXPECT_FALSE(row.SetCardSpace(5)) << "the group already spread";
    stage.advance(0.3);
    // (1200 - 142) / 29 is about 36.5, below the lower bound, so the spread group gets a gap of
    // 40.
    const float spread = std::clamp((1200 - 142.f) / 29, 40.f, 80.f);
    EXPECT_NEAR(row.GetSprite(1)->getPositionX() - row.GetSprite(0)->getPositionX(), spread, 0.01f);
    // Bury mode: a side card squeezes the trumps 5 apart.
    row.m_bBuryMode = true;
    // Asking for the spades closes up the trump group, whose first two cards are measured again.
    // The wait before it lets the movement finish.
    EXPECT_TRUE(row.SetCardSpace(3));
    stage.advance(0.3);
    EXPECT_NEAR(row.GetSprite(1)->getPositionX() - row.GetSprite(0)->getPositionX(), 5.f, 0.01f);
    TractorCardContrl shortRow = Bind(tractor::RiriDiHWTableSettings(), 1200);
    shortRow.SetCardDate(cards.data(), 25, tractor::POKER_HAND);
    shortRow.AppendPlusSymbol(0);
    EXPECT_FALSE(shortRow.SetCardSpace(3)) << "25 cards fit without spreading";
}

// What a row's card shows and holds, as one line, so that a card laid again can be set beside a new one.
std::string Describe(const gx::Node* node) {
    // A node that is not a whole card, such as a face-down card of the pile, gives one fixed text,
    // so for those the comparison covers only their number and their places among the children.
    const auto* card = dynamic_cast<const tractor::TractorPoker*>(node);
    if (!card) return "not a card";
    char text[512];
    // Positions and scales are rounded to two decimals, so tiny float differences do not count.
    // The running actions are part of the text, because a card still moving from its earlier use
    // would look right at first and drift away later.
    std::snprintf(text, sizeof text,
                  "data %02X pic %s at %.2f,%.2f z %d tag %d scale %.2f anchor %.2f,%.2f visible %d colour %d/%d "
                  "shot %d select %d out %d group %d children %zu actions %zu",
                  card->getCardData(), card->getTexturePath().c_str(), card->getPositionX(), card->getPositionY(),
                  card->getLocalZOrder(), card->getTag(), card->getScale(), card->getAnchorPoint().x,
                  card->getAnchorPoint().y, card->isVisible(), card->getColor().r, card->getDisplayedColor().r,
                  card->m_bShoot, card->m_bSelect, card->m_bOut, card->m_cbColorGroup,
                  card->getChildrenCount(), card->getNumberOfRunningActions());
    std::string out = text;
    // The parts that make up the face are listed too: a reused card has to change every one of
    // them, and a part hidden for one card must show again for another.
    for (const gx::Sprite* part : {card->m_pSmallColor, card->m_pBigColor, card->m_pCardValue}) {
        std::snprintf(text, sizeof text, " | %s at %.2f,%.2f visible %d", part->getTexturePath().c_str(),
                      part->getPositionX(), part->getPositionY(), part->isVisible());
        out += text;
    }
    return out;
}

// A row laid again reuses its cards, so anything left from before would show. A second row made
// only of new cards serves as the model, and the two are compared child by child.
TEST_F(TractorRow, ARowLaidAgainShowsWhatANewRowShows) {
    // What the row's cards went through before it is laid again: raised and moving, greyed, selected,
    // marked as trumps and as the larger play, spread.
    Bytes before{0x4F, 0x02, 0x25, 0x31, 0x31, 0x1D, 0x10, 0x03, 0x36, 0x2A};
    // Ten chosen cards and twenty more make 30, enough for SetCardSpace to move them; a row of 25
    // would refuse.
    const Bytes more = MakeHand(20, 7);
    before.insert(before.end(), more.begin(), more.end()); // long enough to spread
    struct Case {
        const char* what;
        Bytes cards;
        int kind;
    };
    // The lists differ in length, faces and row kind. One also holds bytes that are no cards, such
    // as 0x00 and 0x20, which a reused card must show just as a new one does.
    const Case cases[] = {
        {"fewer cards", {0x31, 0x02}, tractor::POKER_HAND},
        {"as many, other faces", {0x4E, 0x4F, 0x5E, 0x00, 0x11, 0x20, 0x3C, 0x3C, 0x01, 0x02}, tractor::POKER_HAND},
        {"more cards", MakeHand(20), tractor::POKER_HAND},
        {"a played row", {0x4E, 0x4E, 0x12}, tractor::POKER_TABLE},
        {"none", {}, tractor::POKER_HAND},
    };
    for (const Case& c : cases) {
        // Declared before the row that is given its address, so it is destroyed after it.
        tractor::CardSpares spares;
        TractorCardContrl row = Bind(tractor::RiriDiHWTableSettings(), 1200, 0.5f);
        row.SetSpares(&spares);
        row.SetCardDate(before.data(), static_cast<uint8_t>(before.size()), tractor::POKER_HAND);
        row.AppendPlusSymbol(0);
        row.AppendLargerSymbol();
        row.GetSprite(0)->shot(true, true);
        row.GetSprite(1)->selecte(true);
        row.DisableColorCards(3, 0);
        row.GetSprite(4)->out();
        EXPECT_TRUE(row.SetCardSpace(5));
        // Stops in the middle of the movements, so that actions are still running on the cards
        // when the row is laid again.
        stage.advance(0.05);
        row.SetCardDate(c.cards.data(), static_cast<uint8_t>(c.cards.size()), c.kind);
        // Cards the new row does not need go to the spares: from 30 cards, a row of 2 leaves 28, a
        // row of 20 leaves 10, and an empty row leaves all 30.
        EXPECT_EQ(spares.Count(), before.size() - std::min(before.size(), c.cards.size())) << c.what;
        // Kept now because the next Bind points the member at the new row's panel.
        gx::ui::Layout* reused = panel;

        // This row gets no spares, so all its cards are new.
        TractorCardContrl fresh = Bind(tractor::RiriDiHWTableSettings(), 1200, 0.5f);
        fresh.SetCardDate(c.cards.data(), static_cast<uint8_t>(c.cards.size()), c.kind);
        ASSERT_EQ(row.GetCardCount(), fresh.GetCardCount()) << c.what;
        ASSERT_EQ(reused->getChildrenCount(), panel->getChildrenCount()) << c.what;
        for (size_t i = 0; i < panel->getChildrenCount(); ++i) {
            EXPECT_EQ(Describe(reused->getChildren()[i]), Describe(panel->getChildren()[i])) << c.what << " #" << i;
            EXPECT_EQ(row.GetTag(static_cast<int>(i)), fresh.GetTag(static_cast<int>(i))) << c.what;
        }
        // Time for any movement left over from the first laying to show itself as a difference.
        stage.advance(0.5);
        for (int i = 0; i < row.GetCardCount(); ++i)
            EXPECT_EQ(Describe(row.GetSprite(i)), Describe(fresh.GetSprite(i))) << c.what << ", still after a while";
        // Marks and states the new laying puts on come out the same.
        row.AppendPlusSymbol(0);
        // Marks both rows again: a mark left from before, or one not put back, would show up here.
        fresh.AppendPlusSymbol(0);
        for (int i = 0; i < row.GetCardCount(); ++i)
            EXPECT_EQ(Describe(row.GetSprite(i)), Describe(fresh.GetSprite(i))) << c.what << ", marked";
    }
}

TEST_F(TractorRow, CardsKeptFromOneRowComeBackAsNewInAnother) {
    // The pile's face-up card, moved, and a hand's cards, raised and marked, kept for the other rows:
    // each way of showing cards gives what new cards give.
    struct Case {
        const char* what;
        void (*show)(TractorCardContrl&);
    };
    const Case cases[] = {
        {"dealt one by one", [](TractorCardContrl& r) {
             // Seven cards against six kept ones, so this row mixes reused and new cards. The
             // repeated 0x36 also needs its tag set anew.
             for (uint8_t c : {0x03, 0x36, 0x4F, 0x1D, 0x3D, 0x02, 0x36})
                 r.DispatchHandCard(c);
         }},
        {"backs", [](TractorCardContrl& r) { r.SetCardBack(9); }},
        {"a pile", [](TractorCardContrl& r) { r.SetDispatchCards(0x21, 2, 6); }},
        {"a played row", [](TractorCardContrl& r) {
             const Bytes cards{0x4E, 0x11, 0x11};
             r.SetCardDate(cards.data(), 3, tractor::POKER_TABLE);
         }},
    };
    for (const Case& c : cases) {
        tractor::CardSpares spares;
        TractorCardContrl pile = Bind(tractor::RazevUrudHWTableSettings(), 971);
        pile.SetSpares(&spares);
        pile.SetDispatchCards(0x3C, 4, 8);
        // The move takes a second and is broken off after 0.2, so the face-up card is put aside
        // away from its place and with an action running.
        panel->getChildByTag(4)->runAction(gx::MoveTo::create(1.f, gx::Vec2(50, 60)));
        stage.advance(0.2);
        pile.RemoveDispatchCards(8);
        ASSERT_EQ(spares.Count(), 1u) << c.what << ": of the pile only its face-up card is a whole card";
        TractorCardContrl hand = Bind(tractor::RazevUrudHWTableSettings(), 1100);
        hand.SetSpares(&spares);
        const Bytes cards = MakeHand(6);
        // Takes the one kept card and makes five new ones. Clear then hands all six back; a count
        // of seven would mean that the kept card had been passed over.
        hand.SetCardDate(cards.data(), 6, tractor::POKER_HAND);
        hand.AppendPlusSymbol(0);
        hand.AppendLargerSymbol();
        hand.GetSprite(2)->shot(true, true);
        hand.Clear();
        ASSERT_EQ(spares.Count(), 6u) << c.what;

        TractorCardContrl row = Bind(tractor::RazevUrudHWTableSettings(), 1100, 0.5f);
        row.SetSpares(&spares);
        // The same function lays both rows, one from the kept cards and one from new ones, so any
        // difference comes from the reuse.
        c.show(row);
        gx::ui::Layout* reused = panel;
        TractorCardContrl fresh = Bind(tractor::RazevUrudHWTableSettings(), 1100, 0.5f);
        c.show(fresh);
        EXPECT_LT(spares.Count(), 6u) << c.what << ": the kept cards are used";
        ASSERT_EQ(reused->getChildrenCount(), panel->getChildrenCount()) << c.what;
        for (size_t i = 0; i < panel->getChildrenCount(); ++i)
            EXPECT_EQ(Describe(reused->getChildren()[i]), Describe(panel->getChildren()[i])) << c.what << " #" << i;
        // The broken-off move had 0.8 seconds left, so if it still ran on a reused card it would
        // have shifted it by now.
        stage.advance(0.5);
        for (size_t i = 0; i < panel->getChildrenCount(); ++i)
            EXPECT_EQ(Describe(reused->getChildren()[i]), Describe(panel->getChildren()[i]))
                << c.what << " #" << i << ", after a while";
    }
}

} // namespace
} // namespace tractortest
