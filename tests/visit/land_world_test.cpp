// The world's landlord table: the shapes and order of plays it checks, and a hand run through it with
// its refusals.
#include <gtest/gtest.h>

#include <numeric>

#include "tools/world/land_world.h"

namespace {

namespace land = qmtest::land;
using Cards = std::vector<uint8_t>;
using Kind = land::PlayShape::Kind;

TEST(WorldTableShapes, PlaysAreTypedAndRanked) {
    struct Case {
        Cards cards;
        Kind kind;
        int rank;
    };
    const Case cases[] = {
        {{0x03}, Kind::Single, 3},
        {{0x01}, Kind::Single, 14},
        {{0x4F}, Kind::Single, 17},
        {{0x05, 0x15}, Kind::Pair, 5},
        {{0x4E, 0x4F}, Kind::Rocket, 17},
        {{0x07, 0x17, 0x27}, Kind::Triple, 7},
        {{0x07, 0x17, 0x27, 0x03}, Kind::TripleSingle, 7},
        {{0x07, 0x17, 0x27, 0x03, 0x13}, Kind::TriplePair, 7},
        {{0x09, 0x19, 0x29, 0x39}, Kind::Bomb, 9},
        {{0x03, 0x04, 0x05, 0x06, 0x17}, Kind::Line, 7},
        {{0x0A, 0x0B, 0x0C, 0x0D, 0x01}, Kind::Line, 14},
        {{0x03, 0x13, 0x04, 0x14, 0x05, 0x15}, Kind::PairLine, 5},
        {{0x03, 0x13, 0x23, 0x04, 0x14, 0x24}, Kind::TripleLine, 4},
        {{0x03, 0x13, 0x23, 0x04, 0x14, 0x24, 0x09, 0x0A}, Kind::TripleLine, 4},
        {{0x03, 0x13, 0x23, 0x04, 0x14, 0x24, 0x09, 0x19, 0x0A, 0x1A}, Kind::TripleLine, 4},
        {{0x06, 0x16, 0x26, 0x36, 0x03, 0x09}, Kind::FourTwo, 6},
        {{0x06, 0x16, 0x26, 0x36, 0x03, 0x13, 0x09, 0x19}, Kind::FourTwo, 6},
        // No plays: a line through the two, a broken line, two of a card, a pair of jokers' kin.
        {{0x0B, 0x0C, 0x0D, 0x01, 0x02}, Kind::Invalid, 0},
        {{0x03, 0x04, 0x05, 0x06, 0x08}, Kind::Invalid, 0},
        {{0x03, 0x03}, Kind::Invalid, 0},
        {{0x03, 0x04}, Kind::Invalid, 0},
        {{0x5E}, Kind::Invalid, 0},
        {{}, Kind::Invalid, 0},
    };
    for (const Case& c : cases) {
        const land::PlayShape shape = land::shapeOf(c.cards);
        EXPECT_EQ(shape.kind, c.kind) << land::cardsText(c.cards);
        if (c.kind != Kind::Invalid) {
            EXPECT_EQ(shape.rank, c.rank) << land::cardsText(c.cards);
        }
    }
}

TEST(WorldTableShapes, WhatBeatsWhat) {
    struct Case {
        Cards play, beaten;
        bool beats;
    };
    const Case cases[] = {
        {{0x04}, {}, true},
        {{0x04}, {0x03}, true},
        {{0x03}, {0x13}, false},       // equal rank
        {{0x02}, {0x01}, true},        // the two above the ace
        {{0x05, 0x15}, {0x04}, false}, // another kind
        {{0x04, 0x05, 0x06, 0x07, 0x08}, {0x03, 0x04, 0x05, 0x06, 0x07}, true},
        {{0x04, 0x05, 0x06, 0x07, 0x08, 0x09}, {0x03, 0x04, 0x05, 0x06, 0x07}, false}, // another length
        {{0x03, 0x13, 0x23, 0x33}, {0x02, 0x12}, true}, // a bomb over anything but a bomb
        {{0x03, 0x13, 0x23, 0x33}, {0x04, 0x14, 0x24, 0x34}, false},
        {{0x4E, 0x4F}, {0x02, 0x12, 0x22, 0x32}, true},
        {{0x02, 0x12, 0x22, 0x32}, {0x4E, 0x4F}, false},
        {{0x03, 0x04}, {}, false}, // no play cannot lead
    };
    for (const Case& c : cases)
        EXPECT_EQ(land::beats(c.play, c.beaten), c.beats)
            << land::cardsText(c.play) << " over " << land::cardsText(c.beaten);
}

// Runs the client's side with the table's own lowest-play choice until the hand ends.
class WorldTableHand : public ::testing::Test {
protected:
    static constexpr uint16_t kMe = 1;
    land::WorldTable table{kMe, 7};

    static bool hasSub(const land::WorldTable::Reply& r, uint16_t sub) {
        for (const land::Step& s : r.steps)
            if (s.sub == sub) return true;
        return false;
    }
    // The lowest single that leads or beats a single, else a pass.
    land::WorldTable::Reply moveOfMine() {
        const Cards& hand = table.hand(kMe);
        for (auto it = hand.rbegin(); it != hand.rend(); ++it)
            if (land::beats({*it}, table.turnCards())) return table.play(kMe, {*it});
        return table.pass(kMe);
    }
};

TEST_F(WorldTableHand, DealsCallsAndPlaysToAZeroSumResult) {
    const land::WorldTable::Reply start = table.start();
    ASSERT_GE(start.steps.size(), 2u);
    EXPECT_EQ(start.steps[0].sub, 99);
    EXPECT_EQ(start.steps[1].sub, 100);
    EXPECT_EQ(table.phase(), land::WorldTable::Phase::Calling);
    EXPECT_EQ(table.current(), kMe) << "the table's chairs call before the client's turn";
    // One deck: every card once, 17 to each chair and three at the bottom.
    Cards all = table.bottom();
    for (uint16_t c = 0; c < 3; ++c) {
        EXPECT_EQ(table.hand(c).size(), 17u);
        all.insert(all.end(), table.hand(c).begin(), table.hand(c).end());
    }
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
    EXPECT_EQ(all.size(), 54u);

    EXPECT_TRUE(table.call(kMe, 4).refused);
    const land::WorldTable::Reply called = table.call(kMe, 3);
    ASSERT_FALSE(called.refused);
    EXPECT_TRUE(hasSub(called, 102));
    EXPECT_EQ(table.banker(), kMe);
    EXPECT_EQ(table.hand(kMe).size(), 20u);
    EXPECT_EQ(table.current(), kMe);

    // A leader may not pass, nor play what it does not hold or what is no play.
    EXPECT_TRUE(table.pass(kMe).refused);
    const uint8_t held = table.hand(kMe).back();
    const uint8_t foreign = table.hand(0).back();
    EXPECT_TRUE(table.play(kMe, {foreign}).refused);
    EXPECT_TRUE(table.play(kMe, {held, held}).refused);
    EXPECT_EQ(table.hand(kMe).size(), 20u) << "a refusal changes nothing";

    for (int turn = 0; turn < 200 && table.phase() == land::WorldTable::Phase::Playing; ++turn) {
        ASSERT_EQ(table.current(), kMe);
        const land::WorldTable::Reply r = moveOfMine();
        ASSERT_FALSE(r.refused) << r.why;
    }
    ASSERT_EQ(table.phase(), land::WorldTable::Phase::Over);
    EXPECT_TRUE(table.hand(table.winner()).empty());
    EXPECT_EQ(table.score(0) + table.score(1) + table.score(2), 0);
    EXPECT_EQ(table.score(table.banker()), -2 * table.score((table.banker() + 1) % 3));
    EXPECT_TRUE(table.play(kMe, {held}).refused) << "nothing is played after the result";
}

TEST_F(WorldTableHand, APlayThatDoesNotBeatTheTableIsRefused) {
    table.start();
    table.call(kMe, 3);
    // Lead the highest single: the others cannot beat it by the table's choice, or follow it.
    const uint8_t top = table.hand(kMe).front();
    ASSERT_FALSE(table.play(kMe, {top}).refused);
    if (table.current() == kMe && !table.turnCards().empty()) {
        const uint8_t low = table.hand(kMe).back();
        const land::WorldTable::Reply r = table.play(kMe, {low});
        EXPECT_EQ(r.refused, !land::beats({low}, table.turnCards()));
    }
    EXPECT_EQ(table.status(), 102);
    EXPECT_EQ(table.snapshot().size(), 110u);
}

// Calling mode 1: a landlord call, then each other chair decides once whether to snag, in turn; every
// snag doubles the multiple and the last to snag takes the bottom cards.
TEST(WorldTableSnag, ALandlordCallOpensTheSnaggingAndTheLastToSnagIsTheLandlord) {
    constexpr uint16_t kMe = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        land::WorldTable table(kMe, seed, 1);
        const land::WorldTable::Reply start = table.start();
        ASSERT_EQ(start.steps[0].data[9], 1) << "the configuration names calling mode 1";
        std::vector<land::Step> steps = start.steps;
        if (table.phase() == land::WorldTable::Phase::Calling) {
            ASSERT_EQ(table.current(), kMe);
            EXPECT_TRUE(table.call(kMe, 2).refused) << "a landlord call is 3";
            const land::WorldTable::Reply called = table.call(kMe, seed % 2 ? 3 : 0);
            ASSERT_FALSE(called.refused) << called.why;
            steps.insert(steps.end(), called.steps.begin(), called.steps.end());
        }
        if (table.phase() == land::WorldTable::Phase::Snagging) {
            ASSERT_EQ(table.current(), kMe);
            EXPECT_EQ(table.status(), 101);
            EXPECT_EQ(table.snapshot().size(), 80u);
            EXPECT_TRUE(table.snag(1, true).refused) << "not chair 1's turn";
            const land::WorldTable::Reply snagged = table.snag(kMe, seed % 3 == 0);
            ASSERT_FALSE(snagged.refused) << snagged.why;
            steps.insert(steps.end(), snagged.steps.begin(), snagged.steps.end());
        }
        ASSERT_EQ(table.phase(), land::WorldTable::Phase::Playing);
        EXPECT_TRUE(table.snag(kMe, true).refused) << "no snagging once the landlord is known";
        // Replay the snag records: the multiple doubles with each snag and the last snagger leads.
        int snags = 0;
        uint16_t lastSnagger = land::kNone, caller = land::kNone;
        for (const land::Step& s : steps) {
            if (s.sub == 101 && s.data[5] == 3) caller = static_cast<uint16_t>(s.data[2] | s.data[3] << 8);
            if (s.sub == 109 && s.data[0] == 1) {
                ++snags;
                lastSnagger = static_cast<uint16_t>(s.data[1] | s.data[2] << 8);
                EXPECT_EQ(s.data[5], 1 << snags);
                EXPECT_EQ(s.data[6], snags);
            }
        }
        EXPECT_EQ(table.snagCount(), snags);
        if (caller != land::kNone) {
            EXPECT_EQ(table.banker(), snags ? lastSnagger : caller);
            EXPECT_EQ(table.multiple(), 1 << snags);
        }
        // A landlord of the table's own has already led.
        if (table.banker() == kMe) {
            EXPECT_EQ(table.hand(kMe).size(), 20u);
        }
    }
}

} // namespace
