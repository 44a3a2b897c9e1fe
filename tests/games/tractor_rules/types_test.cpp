#include "tests/games/tractor_rules/tractor_cards.h"

#include <gtest/gtest.h>

namespace {

using namespace tractor_test;

// Columns: REZAV, DORU, VADED, RediZovu DodeDa, RazevUrud HW, RiriDi HW.
struct TractorCase {
    const char* cards;
    int trump;
    bool tractor[kGameCount];
};

TEST(TractorTypes, CheckCardTypeTractorFollowsEachGamesRun) {
    const TractorCase cases[] = {
        // tens-trump runs pass over the ten; elsewhere ten is a plain rank
        {"09 09 0B 0B", 2, {1, 1, 0, 0, 0, 0}},
        {"09 09 0B 0B", 0, {1, 1, 0, 0, 0, 0}},
        {"0A 0A 09 09", 0, {0, 0, 1, 1, 1, 1}},
        {"09 09 0C 0C", 2, {0, 0, 0, 0, 0, 0}},
        {"0B 0B 0C 0C 0D 0D", 2, {1, 1, 1, 1, 1, 1}},
        {"0D 0D 01 01", 3, {1, 1, 1, 1, 1, 1}},
        {"0B 0B 0C", 2, {0, 0, 0, 0, 0, 0}},
        {"0B 0B 0B 0C", 2, {0, 0, 0, 0, 0, 0}},
        // the heart five is a trump, so hearts run from six to four
        {"24 24 26 26", 1, {0, 0, 1, 1, 1, 1}},
        {"26 26 24 24", -1, {0, 0, 1, 1, 1, 1}},
        {"27 27 26 26 24 24", 2, {0, 0, 1, 1, 1, 1}},
        {"04 04 06 06", 1, {0, 0, 0, 0, 0, 0}},
        // RediZovu DodeDa passes over every five under a heart trump
        {"04 04 06 06", 2, {0, 0, 0, 1, 0, 0}},
        // the trumps above the ace join a run where the game lets them
        {"11 11 02 02", 1, {0, 0, 1, 1, 0, 1}},
        {"11 11 02 32", 1, {0, 0, 0, 1, 0, 0}},
        {"4F 4F 25 25", 0, {0, 0, 1, 1, 0, 1}},
        {"01 01 32 32 02 02 23 23 03 03 4E 4E 4F 4F 25 25", 0, {0, 0, 1, 1, 0, 1}},
        {"32 32 12 12", 0, {0, 0, 0, 0, 0, 0}},
        // a plain three below a run is a rank like any other, never a gap
        {"13 14 14 15 15", -1, {0, 0, 0, 0, 0, 0}},
        {"13 13 14 14", -1, {1, 1, 1, 1, 1, 1}},
        // two colours, or no cards of the deck, are no run
        {"0B 0B 1C 1C", 2, {0, 0, 0, 0, 0, 0}},
        {"0E 0E 0D 0D", 2, {0, 0, 0, 0, 0, 0}},
        {"00 00 00 00", 2, {0, 0, 0, 0, 0, 0}},
    };
    for (int g = 0; g < kGameCount; ++g) {
        const Game& game = games()[g];
        for (const auto& c : cases) {
            const Cards list = cards(c.cards);
            EXPECT_EQ(game.isTractor(list.data(), n(list), c.trump), c.tractor[g])
                << game.name << " " << c.cards << " trump " << c.trump;
        }
    }
}

TEST(TractorTypes, GetCardTypeNumbersPlaysPerGame) {
    // RiriDi HW numbers its types differently: 4 tractor, 6 throw.
    const struct {
        const char* cards;
        int trump;
        int type[kGameCount];
    } cases[] = {
        {"", 1, {0, 0, 0, 0, 0, 0}},
        {"05", 1, {1, 1, 1, 1, 1, 1}},
        {"07 07", 1, {2, 2, 2, 2, 2, 2}},
        {"07 08", 1, {4, 4, 4, 4, 4, 6}},
        {"07 08 09", 1, {4, 4, 4, 4, 4, 6}},
        {"0B 0B 0C 0C", 1, {3, 3, 3, 3, 3, 4}},
        {"0B 0B 0C 0C 0D", 1, {4, 4, 4, 4, 4, 6}},
        {"4F 05", 1, {0, 0, 0, 0, 0, 0}},
        {"01 11", 2, {0, 0, 0, 0, 0, 0}},
        {"4F 4F 25 25", 0, {0, 0, 3, 3, 4, 4}},
        // side twos of two suits: a pair only where the one-suit rank is the ten
        {"02 12", 3, {0, 0, 4, 2, 4, 6}},
        // side tens of two suits: one colour only in the tens-trump games, and there no pair
        {"0A 1A", 2, {4, 4, 0, 0, 0, 0}},
        {"2A 2A", 2, {2, 2, 2, 2, 2, 2}},
        // empty slots and bytes outside the deck are no play
        {"00", 1, {0, 0, 0, 0, 0, 0}},
        {"00 00", 1, {0, 0, 0, 0, 0, 0}},
        {"07 00", 1, {0, 0, 0, 0, 0, 0}},
        {"0E 0E", 1, {0, 0, 0, 0, 0, 0}},
        {"4D", 1, {0, 0, 0, 0, 0, 0}},
    };
    for (int g = 0; g < kGameCount; ++g) {
        const Game& game = games()[g];
        for (const auto& c : cases) {
            const Cards list = cards(c.cards);
            EXPECT_EQ(game.type(list.data(), n(list), c.trump), c.type[g])
                << game.name << " [" << c.cards << "] trump " << c.trump;
        }
    }
}

TEST(TractorTypes, FirstGroupTrumpRunsClimbTheTrumpRanksWithoutGaps) {
    // Columns: REZAV, DORU, VADED, RediZovu DodeDa. A trump run above the ace climbs rank by rank (side
    // twos, trump twos, partner threes, trump threes, jokers); a rank it skips makes the set a throw.
    const struct {
        const char* cards;
        int trump;
        int type[4];
    } cases[] = {
        // the trump ace and the trump twos without the side twos between them
        {"01 01 02 02", 0, {4, 4, 4, 4}},
        {"01 01 12 12 02 02", 0, {0, 0, 3, 3}},
        {"21 21 32 32", 2, {0, 0, 3, 3}},
        // the partner threes lie just below the trump threes
        {"03 03 23 23", 0, {0, 0, 3, 3}},
        // without a trump colour the twos are trumps and the threes side cards
        {"02 02 03 03", -1, {3, 3, 0, 0}},
        // the five of a trump suit other than hearts is a plain rank the run must hold
        {"04 04 06 06", 0, {4, 4, 4, 4}},
        // the jokers run in the heart-five games, with or without a trump colour, never with the tens
        {"4E 4E 4F 4F", -1, {4, 4, 3, 3}},
        {"0A 0A 4E 4E", 0, {4, 4, 4, 4}},
    };
    for (int g = REZAV; g <= DEZO; ++g) {
        const Game& game = games()[g];
        for (const auto& c : cases) {
            const Cards list = cards(c.cards);
            EXPECT_EQ(game.type(list.data(), n(list), c.trump), c.type[g])
                << game.name << " [" << c.cards << "] trump " << c.trump;
        }
    }
}

TEST(TractorTypes, PairNeedsOneSuitOnlyForTheGamesOneSuitRank) {
    // The pair test compares logic values; callers judge the colour first (GetCardType), so on its own it
    // takes two equal side cards of different suits as a pair.
    const struct {
        const char* cards;
        int trump;
        bool pair[kGameCount];
    } cases[] = {
        {"0A 1A", 2, {0, 0, 1, 0, 1, 1}},    {"2A 2A", 2, {1, 1, 1, 1, 1, 1}},
        {"02 12", 3, {1, 1, 0, 1, 0, 0}},    {"32 32", 3, {1, 1, 1, 1, 1, 1}},
        {"01 11", 2, {1, 1, 1, 1, 1, 1}},    {"4E 4F", 2, {0, 0, 0, 0, 0, 0}},
        {"07 07 07", 2, {0, 0, 0, 0, 0, 0}}, {"07", 2, {0, 0, 0, 0, 0, 0}},
        {"00 00", 2, {0, 0, 0, 0, 0, 0}},    {"5F 5F", 2, {0, 0, 0, 0, 0, 0}},
    };
    for (int g = 0; g < kGameCount; ++g) {
        const Game& game = games()[g];
        for (const auto& c : cases) {
            const Cards list = cards(c.cards);
            EXPECT_EQ(game.isDouble(list.data(), n(list), c.trump), c.pair[g])
                << game.name << " " << c.cards << " trump " << c.trump;
        }
    }
}

TEST(TractorTypes, ColourCountAndSameColourJudgeByLogicColour) {
    for (const GameIndex g : kHeartFiveGames) {
        const Game& game = games()[g];
        const Cards hand = cards("25 4F 02 32 03 23 13 01 31 00");
        // trump colour 0: heart five, joker, both twos, the two trump threes, the trump ace
        EXPECT_EQ(game.colorCount(hand.data(), n(hand), 5, 0), 7) << game.name;
        EXPECT_EQ(game.colorCount(hand.data(), n(hand), 1, 0), 1) << game.name;
        EXPECT_EQ(game.colorCount(hand.data(), n(hand), 3, 0), 1) << game.name;
        // without a trump colour the threes and the ace are side cards again
        EXPECT_EQ(game.colorCount(hand.data(), n(hand), 5, -1), 4) << game.name;
        EXPECT_EQ(game.colorCount(hand.data(), n(hand), 0, -1), 2) << game.name;
        const Cards trumps = cards("25 4F 02 32 03 23");
        EXPECT_TRUE(game.sameColor(trumps.data(), n(trumps), 0)) << game.name;
        EXPECT_FALSE(game.sameColor(trumps.data(), n(trumps), -1)) << game.name;
    }
    for (const GameIndex g : kTensTrumpGames) {
        const Game& game = games()[g];
        const Cards hand = cards("0A 3A 4E 21 25 31 00");
        EXPECT_EQ(game.colorCount(hand.data(), n(hand), 5, 2), 5) << game.name;
        EXPECT_EQ(game.colorCount(hand.data(), n(hand), 5, -1), 3) << game.name;
        EXPECT_EQ(game.colorCount(hand.data(), n(hand), 3, 2), 1) << game.name;
        const Cards trumps = cards("0A 3A 4E 21");
        EXPECT_TRUE(game.sameColor(trumps.data(), n(trumps), 2)) << game.name;
        EXPECT_FALSE(game.sameColor(trumps.data(), n(trumps), 1)) << game.name;
    }
    for (const Game& game : games()) {
        const std::uint8_t one = 0x07;
        EXPECT_TRUE(game.sameColor(&one, 1, 0)) << game.name;
        EXPECT_TRUE(game.sameColor(nullptr, 0, 0)) << game.name;
    }
}

} // namespace
