// Card lists no deal can produce (server bytes outside the deck, repeated bytes, counts above a hand):
// refused or the bad card ignored, never a read or write outside the arrays.
#include "tests/games/landlord/logic_cards.h"

#include "engine/random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

using namespace landtest;
using L = CLandGameLogic;

namespace {

// Checks shared by the tests that run a search. An ASSERT here returns from this helper only, not
// from the test that called it, so a caller that must stop has to ask HasFatalFailure itself. The
// bound on searchCount comes first because the loop uses that count to index resultCards and
// cardCount.
void ExpectWellFormed(const tagSearchCardResult& result, const Cards& hand, const std::string& where) {
    ASSERT_LE(result.searchCount, L::kMaxSearch) << where;
    for (int i = 0; i < result.searchCount; ++i) {
        const Cards candidate(result.resultCards[i], result.resultCards[i] + result.cardCount[i]);
        ASSERT_GE(candidate.size(), 1u) << where;
        ASSERT_LE(candidate.size(), L::kMaxCount) << where;
        EXPECT_TRUE(Contains(hand, candidate)) << where << " candidate " << Text(candidate);
        // Indexed by logic value, which runs up to 17 for the big joker and is 0 for a byte that
        // is no card, so 18 slots are enough even after the validity check above has failed.
        int sameValue[18] = {};
        CLandGameLogic logic;
        for (uint8_t card : candidate) {
            EXPECT_TRUE(L::IsValidCard(card)) << where << " candidate " << Text(candidate);
            // Catches what Contains lets through: a hand with a repeated byte can hold five of a
            // value, and a candidate with all five would still be part of it.
            EXPECT_LE(++sameValue[logic.GetCardLogicValue(card)], 4)
                << where << " candidate " << Text(candidate);
        }
    }
}

TEST(LandLogicInput, SearchIgnoresBytesOutsideTheDeck) {
    CLandGameLogic logic;
    // In the first row only 0x05 and 0x15 are cards, so the leads are built from 5a and 5b alone.
    // In the last two rows the turn contains 0x0E, and the search answers with a lead instead of
    // looking for cards that beat the turn.
    const struct {
        const char* name;
        Cards hand;
        Cards turn;
        std::vector<const char*> expected;
    } cases[] = {
        {"lead among card backs and stray bytes",
         {0x00, 0x15, 0x0E, 0x05, 0x50, 0xFF, 0x43},
         {},
         {"5b 5a", "5a 5b", "5b"}},
        {"five copies of a card hold one bomb",
         {0x05, 0x05, 0x15, 0x25, 0x35, 0x07},
         Hand("4 4 4 4"),
         {"5d 5c 5b 5a"}},
        {"a turn with a stray byte is no play: a lead", Hand("9"), {0x0E}, {"9a", "9a"}},
        {"a stray byte beside a real card: a lead", Hand("9 T"), {0x08, 0x0E}, {"9a"}},
    };
    for (const auto& c : cases) {
        tagSearchCardResult result;
        logic.SearchOutCard(c.hand.data(), static_cast<uint8_t>(c.hand.size()), c.turn.data(),
                            static_cast<uint8_t>(c.turn.size()), &result);
        std::vector<std::string> got, expected;
        // Candidates are sorted on both sides, so card order inside one does not count ("5a 5b"
        // equals "5b 5a"), while the order and number of candidates do.
        for (const Cards& candidate : Candidates(result))
            got.push_back(Text(SortedDesc(candidate)));
        for (const char* e : c.expected)
            expected.push_back(Text(Hand(e)));
        EXPECT_EQ(got, expected) << c.name;
        ExpectWellFormed(result, c.hand, c.name);
    }
}

TEST(LandLogicInput, CountsAboveAHandAreRefused) {
    CLandGameLogic logic;
    std::array<uint8_t, 64> many{};
    for (size_t i = 0; i < many.size(); ++i)
        many[i] = L::kCardDeck[i % L::kFullCount];
    const Cards turn = Hand("3");
    tagSearchCardResult result;
    // Fills the result with a non-zero pattern, so the zero read from searchCount below shows that
    // the refusal itself writes it.
    std::memset(&result, 0xCD, sizeof(result));
    EXPECT_EQ(logic.SearchOutCard(many.data(), 21, turn.data(), 1, &result), 0);
    EXPECT_EQ(result.searchCount, 0);
    EXPECT_EQ(logic.SearchOutCard(many.data(), 17, many.data(), 21, &result), 0);
    EXPECT_EQ(logic.SearchSameCard(many.data(), 54, 0, 1, &result), 0);
    EXPECT_EQ(logic.SearchTakeCardType(many.data(), 54, 0, 3, 1, &result), 0);
    EXPECT_EQ(logic.SearchLineCardType(many.data(), 54, 0, 1, 0, &result), 0);
    EXPECT_EQ(logic.GetCardType(many.data(), 21), L::kTypeInvalid);
    EXPECT_FALSE(logic.CompareCard(turn.data(), many.data(), 1, 21));
    tagAnalyseResult a;
    EXPECT_FALSE(logic.AnalysebCardData(many.data(), 54, a));
    EXPECT_FALSE(logic.RemoveCardList(turn.data(), 1, many.data(), 54));
}

TEST(LandLogicInput, LineReferenceBelowEveryLine) {
    // A reference lower than any line's top (a 3 for lines of five) starts the windows at the threes
    // instead of at rows before them.
    CLandGameLogic logic;
    const Cards hand = Hand("3 4 5 6 7 8");
    tagSearchCardResult result;
    // Six values in a row hold two windows of five, 3 to 7 and 4 to 8, hence 2.
    ASSERT_EQ(logic.SearchLineCardType(hand.data(), 6, 0x03, 1, 5, &result), 2);
    EXPECT_EQ(Text(result.resultCards[0], 5), "3a 4a 5a 6a 7a");
    EXPECT_EQ(Text(result.resultCards[1], 5), "4a 5a 6a 7a 8a");
}

TEST(LandLogicInput, RandomBytesStayInBounds) {
    // Every operation on lists of deck cards mixed with arbitrary bytes and repeats; the sanitizers
    // catch any access outside the arrays, and the lists the searches return must stay well formed.
    CLandGameLogic logic;
    gx::Rand48 rng(20240611);
    for (int round = 0; round < 20000; ++round) {
        std::array<uint8_t, 255> hand{}, turn{};
        // Every tenth round takes 0 to 255 bytes, far past a hand; the others take 0 to 21, around
        // the limit. The arrays have 255 places because that is the largest count a uint8_t can
        // carry.
        const uint8_t handCount = static_cast<uint8_t>(rng.lrand48() % (round % 10 == 0 ? 256 : 22));
        const uint8_t turnCount = static_cast<uint8_t>(rng.lrand48() % 22);
        auto draw = [&]() -> uint8_t {
            const long pick = rng.lrand48() % 10;
            if (pick < 7) return L::kCardDeck[rng.lrand48() % L::kFullCount];
            if (pick < 9) return static_cast<uint8_t>(rng.lrand48() & 0xFF);
            // While hand[0] itself is being drawn it is still zero, so this branch then yields a
            // byte that is no card.
            return hand[0]; // a repeat
        };
        for (int i = 0; i < handCount; ++i)
            hand[i] = draw();
        for (int i = 0; i < turnCount; ++i)
            turn[i] = draw();
        const std::string where = "round " + std::to_string(round);
        const Cards handList(hand.begin(), hand.begin() + handCount);

        tagSearchCardResult result;
        logic.SearchOutCard(hand.data(), handCount, turn.data(), turnCount, &result);
        ExpectWellFormed(result, handList, where);
        const uint8_t reference = draw();
        // The range 0 to 5 adds the block sizes 0 and 5, which no value in a deck can form, to the
        // usual 1 to 4.
        const uint8_t same = static_cast<uint8_t>(rng.lrand48() % 6);
        const uint8_t take = static_cast<uint8_t>(rng.lrand48() % 4);
        const uint8_t line = static_cast<uint8_t>(rng.lrand48() % 14);
        logic.SearchSameCard(hand.data(), handCount, reference, same, &result);
        ExpectWellFormed(result, handList, where);
        logic.SearchTakeCardType(hand.data(), handCount, reference, same, take, &result);
        ExpectWellFormed(result, handList, where);
        logic.SearchLineCardType(hand.data(), handCount, reference, take, line, &result);
        ExpectWellFormed(result, handList, where);
        // Ends the test at the first bad round, which the ASSERTs in the helper cannot do.
        if (HasFatalFailure() || HasNonfatalFailure()) FAIL() << where;

        // From here on no result is compared; the calls are made for the memory accesses that the
        // sanitizers watch.
        tagAnalyseResult a;
        logic.AnalysebCardData(hand.data(), handCount, a);
        tagDistributing d;
        logic.AnalysebDistributing(hand.data(), handCount, d);
        logic.GetCardType(hand.data(), handCount);
        logic.CompareCard(turn.data(), hand.data(), turnCount, handCount);
        std::array<uint8_t, 255> copy = hand;
        logic.SortOutCardList(copy.data(), handCount);
        logic.SortCardList(copy.data(), handCount, static_cast<uint8_t>(rng.lrand48() % 5));
        logic.RemoveCardList(turn.data(), turnCount, copy.data(), handCount);
    }
}

} // namespace
