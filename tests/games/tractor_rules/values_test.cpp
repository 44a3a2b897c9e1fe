#include "tests/games/tractor_rules/tractor_cards.h"

#include <gtest/gtest.h>

namespace {

using namespace tractor_test;

struct ValueCase {
    std::uint8_t card;
    int trump;
    int value;
    int color;
};

void expectValues(const GameIndex (&which)[2], const ValueCase* begin, const ValueCase* end) {
    for (GameIndex g : which) {
        const Game& game = games()[g];
        for (const ValueCase* c = begin; c != end; ++c) {
            EXPECT_EQ(game.value(c->card, c->trump), c->value)
                << game.name << " card " << hex({c->card}) << " trump " << c->trump;
            EXPECT_EQ(game.color(c->card, c->trump), c->color)
                << game.name << " card " << hex({c->card}) << " trump " << c->trump;
        }
    }
}

TEST(TractorValues, TensTrumpRuleRanksTensAndJokersAboveTheAce) {
    const ValueCase cases[] = {
        {0x00, -1, 0, -1},
        {0x00, 2, 0, -1},
        {0x01, -1, 14, 0},
        {0x02, -1, 2, 0},
        {0x09, -1, 9, 0},
        {0x0B, -1, 11, 0},
        {0x1D, -1, 13, 1},
        // the tens and jokers are trumps even before the trump colour is known
        {0x0A, -1, 15, 5},
        {0x3A, -1, 15, 5},
        {0x4E, -1, 17, 5},
        {0x4F, -1, 18, 5},
        // trump colour hearts: its ten above the other tens, its ace a trump, other aces side cards
        {0x2A, 2, 16, 5},
        {0x3A, 2, 15, 5},
        {0x21, 2, 14, 5},
        {0x31, 2, 14, 3},
        {0x25, 2, 5, 5},
        {0x4E, 2, 17, 5},
        {0x4F, 2, 18, 5},
        {0x13, 0, 3, 1},
    };
    const GameIndex which[2] = {REZAV, DORU};
    expectValues(which, std::begin(cases), std::end(cases));
}

TEST(TractorValues, HeartFiveRuleRanksTheHeartFiveFirstAndTheThreesOnceATrumpIsSet) {
    const ValueCase cases[] = {
        {0x00, -1, 0, -1},
        // the heart five tops every trump colour, and no trump colour at all
        {0x25, -1, 21, 5},
        {0x25, 0, 21, 5},
        {0x25, 1, 21, 5},
        {0x25, 2, 21, 5},
        {0x25, 3, 21, 5},
        {0x35, -1, 5, 3},
        {0x05, 0, 5, 5},
        {0x4F, -1, 20, 5},
        {0x4E, 3, 19, 5},
        // trump colour 0: its threes, the partner suit's threes, its twos, the other twos
        {0x03, 0, 18, 5},
        {0x23, 0, 17, 5},
        {0x13, 0, 3, 1},
        {0x33, 0, 3, 3},
        {0x02, 0, 16, 5},
        {0x32, 0, 15, 5},
        {0x01, 0, 14, 5},
        {0x0D, 0, 13, 5},
        {0x31, 0, 14, 3},
        // without a trump colour every three is plain and every two a permanent trump
        {0x03, -1, 3, 0},
        {0x23, -1, 3, 2},
        {0x13, -1, 3, 1},
        {0x02, -1, 15, 5},
        {0x32, -1, 15, 5},
        {0x0A, -1, 10, 0},
        // trump colour hearts: the diamond three is the partner three
        {0x03, 2, 17, 5},
        {0x23, 2, 18, 5},
        {0x22, 2, 16, 5},
        {0x21, 2, 14, 5},
    };
    for (GameIndex g : kHeartFiveGames) {
        const GameIndex which[2] = {g, g};
        expectValues(which, std::begin(cases), std::end(cases));
    }
}

TEST(TractorValues, BytesOutsideTheDeckAndTrumpColoursOutOfRangeCountAsNothing) {
    // A byte that is no card is an empty slot; a trump colour beyond 0-3 is no trump colour, so it neither
    // raises a suit's ten nor turns the threes of a made-up partner suit into trumps.
    const std::uint8_t notCards[] = {0x0E, 0x0F, 0x10, 0x30, 0x3E, 0x41, 0x4D, 0x50, 0x5F, 0x8A, 0xFF};
    for (const Game& game : games()) {
        for (std::uint8_t b : notCards) {
            for (int trump : {-1, 0, 2}) {
                EXPECT_EQ(game.value(b, trump), 0) << game.name << " " << hex({b});
                EXPECT_EQ(game.color(b, trump), -1) << game.name << " " << hex({b});
            }
        }
        for (int trump : {4, 5, 7, -2, 100, -100}) {
            for (std::uint8_t card : {0x0A, 0x13, 0x23, 0x33, 0x02, 0x32, 0x21, 0x25, 0x4F}) {
                EXPECT_EQ(game.value(card, trump), game.value(card, -1))
                    << game.name << " " << hex({card}) << " trump " << trump;
                EXPECT_EQ(game.color(card, trump), game.color(card, -1))
                    << game.name << " " << hex({card}) << " trump " << trump;
            }
        }
    }
}

} // namespace
