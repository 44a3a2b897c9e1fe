// The 510K card rules: values, sorts, grouping, play types, comparison, removal and scores.
#include "tests/games/climbing_510k/cards_text.h"

#include "games/climbing/riviviro_510k/yk510k_game_logic.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace climbtest;
using L = YK510KGameLogic;

namespace {

// The sweep covers all 256 bytes, so it pins the valid cards and also every byte that must count
// as no card. The colour is the high nibble and the face the low one: 0x1D is colour 1, face 13,
// value 13. The ace and the two rank above the king at 14 and 15, and the two jokers above them.
TEST(YK510KValues, LogicValueOfEveryByte) {
    for (int b = 0; b < 256; ++b) {
        const uint8_t card = static_cast<uint8_t>(b);
        const int colour = b >> 4, face = b & 0x0F;
        // The value stays 0 for faces 0, 14 and 15 and for colours from 4 up, apart from the two
        // jokers. The other rules use 0 as the mark of a byte that is not a card.
        int expected = 0;
        if (colour <= 3 && face >= 3 && face <= 13) expected = face;
        if (colour <= 3 && face == 1) expected = 14;
        if (colour <= 3 && face == 2) expected = 15;
        if (card == 0x4E) expected = 16;
        if (card == 0x4F) expected = 17;
        EXPECT_EQ(L::GetCardLogicValue(card), expected) << Text(&card, 1);
    }
}

// The three sorts share one signature, so each row can name its sort through a plain function
// pointer. Ties in value are broken by the higher byte, as in 5d 5b 5a. The count sort puts four
// 4s ahead of two 9s, because group size comes before value. The sort by type pulls all fives,
// tens and kings into one block, but only when each of the three values is present.
TEST(YK510KSort, Orders) {
    const struct {
        const char* name;
        void (*sort)(uint8_t*, uint8_t);
        Cards input;
        Cards expected;
    } cases[] = {
        {"descend by value then byte", L::SortCardListDescend, Parse("3a 5b Ka 5d SJ 2a Ac 5a BJ Ta"),
         Parse("BJ SJ 2a Ac Ka Ta 5d 5b 5a 3a")},
        {"descend leaves a single card", L::SortCardListDescend, Parse("7c"), Parse("7c")},
        {"count: big groups first, each size by value", L::SortCardListCount,
         Parse("3a 9a 3b Ka 9b 3c 4a 4b 4c 4d 8a"), Parse("4d 4c 4b 4a 3c 3b 3a 9b 9a Ka 8a")},
        {"count: eight equal cards lead", L::SortCardListCount, Parse("Qa 8*6 7a 7b"),
         Parse("6d 6d 6c 6c 6b 6b 6a 6a 7b 7a Qa")},
        {"count: bytes that are not cards stay last", L::SortCardListCount, Parse("#00 5a 5b #5F 9a"),
         Parse("5b 5a 9a #5F #00")},
        {"by type: kings, bombs, 510K block, triples, pairs, singles", L::SortCardListByCardType,
         Parse("3a SJ 9a 9b 9c 9d 9a 5a Ta Kb Kc Kd Ka SJ BJ 7a 7b 7c 4a 4b Qa"),
         Parse("SJ SJ BJ 9d 9c 9b 9a 9a Kd Kc Kb Ka Ta 5a 7c 7b 7a 4b 4a Qa 3a")},
        {"by type: four kings first, eight before seven", L::SortCardListByCardType,
         Parse("BJ SJ 4*8 8*6 7*3 BJ SJ"),
         Parse("BJ SJ BJ SJ 6d 6d 6c 6c 6b 6b 6a 6a 3d 3c 3c 3b 3b 3a 3a 8d 8c 8b 8a")},
        {"by type: the 510K block before the pairs", L::SortCardListByCardType, Parse("5a 5b Ka Tb 9a"),
         Parse("Ka Tb 5b 5a 9a")},
        {"by type: no 510K block without a 10", L::SortCardListByCardType, Parse("5a 5b Ka 9a 9b"),
         Parse("9b 9a 5b 5a Ka")},
        {"by type: two small jokers are a pair", L::SortCardListByCardType, Parse("SJ 3a SJ 3b"),
         Parse("SJ SJ 3b 3a")},
        {"by type: a small and a big joker are singles", L::SortCardListByCardType, Parse("SJ 3a BJ"),
         Parse("BJ SJ 3a")},
        {"by type: below three cards unchanged", L::SortCardListByCardType, Parse("3a Ka"), Parse("3a Ka")},
    };
    for (const auto& c : cases) {
        // The sorts work in place, so each row sorts a copy and the table itself stays const.
        Cards cards = c.input;
        c.sort(cards.data(), N(cards));
        EXPECT_EQ(Text(cards), Text(c.expected)) << c.name;
    }
}

TEST(YK510KSort, CountsOutsideTheHandLeaveTheListAlone) {
    // Ten single cards and six triples make 28, one more than the 27 that each of four players
    // gets from two decks. The list is deliberately unsorted: a sort that accepted it would move
    // the 3a away from the front.
    Cards cards = Parse("3a 5b Ka 5d SJ 2a Ac 5a BJ Ta 3*4 3*5 3*6 3*7 3*8 3*9");
    cards.resize(28, 0x03);
    const Cards before = cards;
    L::SortCardListDescend(cards.data(), 28);
    L::SortCardListCount(cards.data(), 28);
    L::SortCardListByCardType(cards.data(), 28);
    EXPECT_EQ(cards, before);
    // Nine equal cards are no hand of two decks: the grouping sorts refuse them.
    Cards nine = Parse("9*5 3a");
    const Cards nineBefore = nine;
    L::SortCardListCount(nine.data(), N(nine));
    L::SortCardListByCardType(nine.data(), N(nine));
    EXPECT_EQ(nine, nineBefore);
}

TEST(YK510KDistribute, GroupsByRunLength) {
    tagCardDistributionYK510K d;
    // The record starts as garbage so that the call has to clear it by itself. Leftover 0xAA bytes
    // would show in the counts of the unused sizes.
    std::memset(&d, 0xAA, sizeof(d));
    // Equal values lie next to each other in this list, so each run forms one group. It holds a
    // pair of jokers, triples of kings and 7s, and the singles 9a and 4a.
    const Cards cards = Parse("BJ BJ Ka Kb Kc 9a 7a 7b 7c 4a");
    L::DistributeCards(cards.data(), N(cards), d);
    // Index k counts the groups of k + 1 cards, so index 0 holds the singles and index 7 the
    // groups of eight.
    EXPECT_EQ(d.groupCount[0], 2);
    EXPECT_EQ(d.groupCount[1], 1);
    EXPECT_EQ(d.groupCount[2], 2);
    for (int k = 3; k < 8; ++k)
        EXPECT_EQ(d.groupCount[k], 0);
    // Three bytes are read although there are only two singles; the third must be 0, which shows
    // that the space behind the cards is cleared too.
    EXPECT_EQ(Text(d.groupCards[0], 3), "9a 4a #00");
    EXPECT_EQ(Text(d.groupCards[1], 2), "BJ BJ");
    // Groups of one size are stored back to back in the order of the input, so the second triple
    // starts at offset 3.
    EXPECT_EQ(Text(d.groupCards[2], 6), "Ka Kb Kc 7a 7b 7c");

    // A count of 0, or a list no hand can be, leaves the record as it was.
    tagCardDistributionYK510K kept;
    // The 0x55 pattern differs from a cleared record, so a call that zeroes the record before
    // refusing the list fails the comparison. A caller that passes an empty list must therefore
    // not read the record as if it described that list.
    std::memset(&kept, 0x55, sizeof(kept));
    tagCardDistributionYK510K probe = kept;
    L::DistributeCards(cards.data(), 0, probe);
    EXPECT_EQ(std::memcmp(&probe, &kept, sizeof(kept)), 0);
    const Cards nine = Parse("9*5");
    L::DistributeCards(nine.data(), N(nine), probe);
    EXPECT_EQ(std::memcmp(&probe, &kept, sizeof(kept)), 0);
    Cards many(28, 0x03);
    L::DistributeCards(many.data(), 28, probe);
    EXPECT_EQ(std::memcmp(&probe, &kept, sizeof(kept)), 0);
}

// A play has a type only if all its cards belong to it: a triple with a loose card, or a 510K with
// a second 5, is invalid. Bombs run from four to seven equal cards, and eight are refused. A 510K
// of one colour is the plus type and a mixed one the vice type. A small and a big joker differ in
// value and make no pair, while three or four jokers form king bombs in either mix.
TEST(YK510KTypes, Table) {
    const struct {
        const char* cards;
        uint8_t type;
    } cases[] = {
        {"", L::kTypeInvalid},
        {"7a", L::kTypeSingle},
        {"SJ", L::kTypeSingle},
        {"#00", L::kTypeInvalid},
        {"#4D", L::kTypeInvalid},
        {"7a 7b", L::kTypePair},
        {"SJ SJ", L::kTypePair},
        {"BJ SJ", L::kTypeInvalid},
        {"#0E #0E", L::kTypeInvalid},
        {"7a 8a", L::kTypeInvalid},
        {"Aa Ab Ac", L::kTypeTriple},
        {"Aa Ab Ad 2a", L::kTypeInvalid},
        {"4*9", L::kTypeBomb},
        {"7*9", L::kTypeBomb},
        {"8*9", L::kTypeInvalid},
        {"Ka Ta 5a", L::kTypePlus510K},
        {"5c Tc Kc", L::kTypePlus510K},
        {"Ka Ta 5b", L::kTypeVice510K},
        {"Kb Ta 5a", L::kTypeVice510K},
        {"Ka 5a 5b", L::kTypeInvalid},
        {"Ka Ta 5a 5b", L::kTypeInvalid},
        {"BJ SJ SJ", L::kTypeThreeKings},
        {"BJ BJ SJ", L::kTypeThreeKings},
        {"BJ BJ SJ SJ", L::kTypeFourKings},
        {"BJ BJ SJ 3a", L::kTypeInvalid},
        {"BJ BJ SJ SJ BJ", L::kTypeInvalid},
    };
    for (const auto& c : cases) {
        const Cards cards = Parse(c.cards);
        EXPECT_EQ(L::GetCardType(cards.data(), N(cards)), c.type) << c.cards;
    }
    // A null list is refused even with a count that would otherwise fit a play.
    EXPECT_EQ(L::GetCardType(nullptr, 3), L::kTypeInvalid);
}

TEST(YK510KTypes, Checks) {
    const Cards pair = Parse("7a 7b");
    EXPECT_TRUE(L::CheckTypeSameValue(pair.data(), 2, 2));
    // The last argument is the wanted group size and must equal the number of cards. A size of 1
    // is refused even when both agree, so singles are not recognised by this check.
    EXPECT_FALSE(L::CheckTypeSameValue(pair.data(), 2, 3));
    EXPECT_FALSE(L::CheckTypeSameValue(pair.data(), 1, 1));
    const Cards kings = Parse("SJ BJ SJ BJ");
    EXPECT_TRUE(L::CheckTypeKingBomb(kings.data(), 3, 3));
    EXPECT_TRUE(L::CheckTypeKingBomb(kings.data(), 4, 4));
    // Only three or four jokers make a king bomb; two are left to the pair check.
    EXPECT_FALSE(L::CheckTypeKingBomb(kings.data(), 2, 2));
    EXPECT_FALSE(L::CheckTypeKingBomb(kings.data(), 4, 3));
    // The cards run upwards here, so the check cannot depend on a descending list. The vice check
    // refuses the same cards, which keeps the two 510K types apart.
    const Cards plus = Parse("5b Tb Kb");
    EXPECT_TRUE(L::CheckTypePlus510KBomb(plus.data(), 3));
    EXPECT_FALSE(L::CheckTypeVice510KBomb(plus.data(), 3));
}

// An invalid play on the table is beaten by a valid one, and an invalid answer beats nothing.
// Ordinary plays need the same type and a higher value; equal values do not beat. Above them come
// the vice 510K, the plus 510K and the bombs, where size counts before value: five 3s beat four
// 9s. Three kings beat bombs of up to six but not seven, and a bomb of six can in turn be played
// on them. Nothing in the table beats four kings.
TEST(YK510KCompare, Table) {
    const struct {
        const char* first; // the play on the table
        const char* next;
        bool beats;
    } cases[] = {
        {"", "3a", true},
        {"7a 8a", "3a", true},
        {"3a", "7a 8a", false},
        {"3a", "", false},
        {"9a", "Ta", true},
        {"Ta", "9a", false},
        {"Ta", "Tb", false},
        {"2a", "SJ", true},
        {"SJ", "BJ", true},
        {"9a 9b", "Ta Tb", true},
        {"9a 9b 9c", "Ta Tb", false},
        {"9a", "Ta Tb", false},
        {"Aa Ab Ac", "Ka Ta 5b", true},
        {"2a", "4*3", true},
        {"Ka Ta 5b", "2a", false},
        {"Ka Ta 5b", "Kb Tb 5a", false},
        {"Ka Ta 5b", "Kc Tc 5c", true},
        {"Ka Ta 5b", "4*3", true},
        {"Kc Tc 5c", "Ka Ta 5b", false},
        {"Kc Tc 5c", "Kb Tb 5b", false},
        {"Kc Tc 5c", "4*3", true},
        {"Kc Tc 5c", "SJ SJ BJ", true},
        {"4*3", "Kc Tc 5c", false},
        {"4*9", "4*3", false},
        {"4*9", "4*T", true},
        {"4*9", "5*3", true},
        {"5*3", "4*A", false},
        {"5*9", "SJ SJ BJ", true},
        {"6*9", "SJ SJ BJ", true},
        {"SJ SJ BJ", "6*3", true},
        {"SJ SJ BJ", "5*A", false},
        {"7*3", "SJ SJ BJ", false},
        {"7*3", "7*4", true},
        {"7*3", "BJ BJ SJ SJ", true},
        {"SJ SJ BJ", "SJ BJ BJ", false},
        {"SJ SJ BJ", "BJ BJ SJ SJ", true},
        {"BJ BJ SJ SJ", "7*2", false},
        {"BJ BJ SJ SJ", "BJ BJ SJ SJ", false},
        {"BJ BJ SJ SJ", "3a", false},
    };
    for (const auto& c : cases) {
        Cards first = Parse(c.first);
        Cards next = Parse(c.next);
        // The rows spell plays in a free order, so both are sorted first: SJ SJ BJ reaches the
        // comparison as BJ SJ SJ.
        L::SortCardListDescend(first.data(), N(first));
        L::SortCardListDescend(next.data(), N(next));
        EXPECT_EQ(L::CompareCard(first.data(), next.data(), N(first), N(next)), c.beats)
            << c.next << " on " << c.first;
    }
}

// Removal writes 0 over a card and keeps the hand's length, so closing the gaps is left to the
// caller. Each entry to remove takes one copy, which matters with two decks. A card that is not
// held is passed over and the result is still true, so true does not prove that everything was
// removed. A list longer than the hand is refused before anything changes.
TEST(YK510KRemove, ZeroesTheFirstCopies) {
    const struct {
        const char* name;
        const char* hand;
        const char* remove;
        bool ok;
        const char* after;
    } cases[] = {
        {"one of two copies", "Ka 7a 7a 3b", "7a", true, "Ka #00 7a 3b"},
        {"both copies", "Ka 7a 7a 3b", "7a 7a", true, "Ka #00 #00 3b"},
        {"a card not held is skipped", "Ka 7a 3b", "9c 3b", true, "Ka 7a #00"},
        {"more than the hand holds", "Ka 7a", "Ka 7a 3b", false, "Ka 7a"},
    };
    for (const auto& c : cases) {
        Cards hand = Parse(c.hand);
        const Cards remove = Parse(c.remove);
        EXPECT_EQ(L::RemoveCardList(remove.data(), N(remove), hand.data(), N(hand)), c.ok) << c.name;
        EXPECT_EQ(Text(hand), Text(Parse(c.after))) << c.name;
    }
    // The counts match, so only the null list can cause the refusal. The temporary hand lives
    // until the end of the full expression, which keeps its pointer valid during the call.
    EXPECT_FALSE(L::RemoveCardList(nullptr, 1, Parse("Ka").data(), 1));
}

// A 5 scores 5, and a 10 or a king scores 10. The mixed row gives 5 + 5 + 10 + 10 = 30, with
// nothing for 4a, Qa and SJ. Bytes such as #45 have a scoring face but no valid colour and add
// nothing.
TEST(YK510KScore, FivesTensAndKings) {
    const struct {
        const char* cards;
        int score;
    } cases[] = {
        {"", 0}, {"5a", 5}, {"Ta Kb", 20}, {"5a 5b Tc Kd 4a Qa SJ", 30}, {"#45 #4D #4A #0E", 0},
    };
    for (const auto& c : cases) {
        const Cards cards = Parse(c.cards);
        EXPECT_EQ(L::CalcCardsScore(cards.data(), N(cards)), c.score) << c.cards;
    }
    // Two decks hold eight cards of each value: 8 * 5 + 8 * 10 + 8 * 10 = 200.
    EXPECT_EQ(L::CalcCardsScore(Decks(2).data(), 108), 200);
}

// The searches copy matches in the order of the input. The three-king search stops after three
// jokers even if a fourth follows. The 510K search returns all fives, tens and kings once each
// value is present, so its result can be larger than a playable 510K.
TEST(YK510KSearchBombs, KingsAnd510KBlocks) {
    const struct {
        const char* name;
        uint8_t (*search)(const uint8_t*, uint8_t, uint8_t*);
        const char* cards;
        const char* out;
    } cases[] = {
        {"four kings in the order met", L::SearchBomb4King, "BJ 3a SJ BJ 7a SJ", "BJ SJ BJ SJ"},
        {"four kings missing one", L::SearchBomb4King, "BJ 3a SJ BJ", ""},
        {"three of four kings", L::SearchBomb3King, "SJ 3a BJ BJ SJ", "SJ BJ BJ"},
        {"three kings from three cards", L::SearchBomb3King, "SJ BJ BJ", "SJ BJ BJ"},
        {"two kings", L::SearchBomb3King, "SJ BJ 4a 4b", ""},
        {"every 5, 10 and K", L::SearchBomb510K, "Ka 9a Tb 5c Kd 5a 3a", "Ka Tb 5c Kd 5a"},
        {"no 10", L::SearchBomb510K, "Ka 9a 5c Kd 5a 3a", ""},
    };
    for (const auto& c : cases) {
        const Cards cards = Parse(c.cards);
        // The buffer has room for a full hand of 27, more than any row can return.
        uint8_t out[27];
        std::memset(out, 0xEE, sizeof(out));
        const uint8_t n = c.search(cards.data(), N(cards), out);
        EXPECT_EQ(Text(out, n), Text(Parse(c.out))) << c.name;
        // A search that finds nothing must leave the buffer alone, so the first byte still has its
        // fill value. A partial match written before giving up would show here.
        if (n == 0) {
            EXPECT_EQ(out[0], 0xEE) << c.name;
        }
    }
}

} // namespace
