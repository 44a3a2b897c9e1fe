// The hint list and its searches, from the rules' own examples.
#include "tests/games/climbing_sk/rule_sets.h"
#include "tests/games/climbing_sk/sk_cards.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace sktest;
using List = std::vector<std::string>;

namespace {

// The hand goes in as the case writes it, mostly ascending, so these cases also run the search on
// hands that are not sorted descending. The turn is sorted first.
List Hints(const SKJokerLinkLogic& logic, const char* hand, const char* turn) {
    const Cards h = Parse(hand);
    const Cards t = Sorted(Parse(turn));
    tagSearchCardSK result;
    // The list starts out as garbage, so a count or a card that the search forgets to write shows
    // up as 0xAB instead of passing for a zero.
    std::memset(&result, 0xAB, sizeof(result));
    const uint8_t count = logic.SearchOutCard(h.data(), N(h), t.data(), N(t), &result);
    EXPECT_EQ(count, result.searchCount);
    return Candidates(result);
}

// Each text is sorted the way Candidates sorts, so "BJ 8" and "8 BJ" mean the same cards. The
// order of the candidates themselves is kept and compared.
List S(std::initializer_list<const char*> texts) {
    List out;
    for (const char* text : texts)
        out.push_back(SortedText(text));
    return out;
}

// rules is a name RuleSet knows, or it throws. An empty turn parses to no cards, which asks for a
// lead.
struct HintCase {
    const char* rules;
    const char* hand;
    const char* turn;
    List expected;
};

void CheckHints(const HintCase* cases, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const HintCase& c = cases[i];
        // Each case gets its own rule set; the temporary pointer lives until Hints has returned,
        // so the reference passed in stays valid.
        EXPECT_EQ(Hints(*RuleSet(c.rules), c.hand, c.turn), c.expected)
            << c.rules << ": hand " << c.hand << " against " << c.turn;
    }
}

TEST(SKSearch, Leading) {
    // A lead offers equal cards as one group and does not split them: 3 3 4 5 gives 4, 5 and 3 3,
    // but no single 3. A hand that is one play as a whole is offered as such too, which is why 9 9
    // comes twice, while a lone K comes once. The run 3 4 5 6 7 is a play in LiShui but not in
    // ShengZhou.
    const HintCase cases[] = {
        {"LiShui", "3 3 4 5", "", S({"4", "5", "3 3"})},
        {"LiShui", "9 9", "", S({"9 9", "9 9"})},
        {"LiShui", "K", "", S({"K"})},
        {"LiShui", "3 4 5 6 7 9 9 9 9", "", S({"3", "4", "5", "6", "7", "3 4 5 6 7", "9 9 9 9"})},
        {"LiShui", "3 3 4 4 5 5 K", "", S({"K", "3 3", "4 4", "5 5", "3 3 4 4 5 5"})},
        {"LiShui", "BJ SJ SJ 8", "", S({"8", "BJ", "SJ SJ", "BJ 8", "BJ SJ SJ"})},
        {"ShengZhou", "3 4 5 6 7 9 9 9 9", "", S({"3", "4", "5", "6", "7", "9 9 9 9"})},
        {"ShengZhou", "3 3 3 4 4", "", S({"3 3 3 4 4", "4 4", "3 3 3"})},
    };
    CheckHints(cases, std::size(cases));
}

TEST(SKSearch, AnsweringPlainPlaysAndLinks) {
    // Against a 9 the K comes first, then single cards split off the pair of T and the triple of
    // J; the four Q are offered only as a bomb. With 6 6 7 7 8 BJ only TwoLiShui of the three rule
    // sets tried lets the joker stand in for the second 8, and once a real 8 8 is there the joker
    // link 7 7 8 8 9 BJ is not listed.
    const HintCase cases[] = {
        {"LiShui", "T T T J BJ", "9 9", S({"T T", "J BJ", "T BJ", "T T T BJ"})},
        {"LiShui", "6 7 8 9 T J Q", "5 6 7 8 9", S({"6 7 8 9 T", "7 8 9 T J", "8 9 T J Q"})},
        {"LiShui", "8 K T T J J J Q Q Q Q", "9", S({"K", "T", "J", "Q Q Q Q"})},
        {"LiShui", "6 6 7 7 8 BJ", "3 3 4 4 5 5", S({})},
        {"TwoLiShui", "6 6 7 7 8 BJ", "3 3 4 4 5 5", S({"6 6 7 7 8 BJ"})},
        {"TwoLongYou", "6 6 7 7 8 BJ", "3 3 4 4 5 5", S({})},
        {"TwoLiShui", "6 6 7 7 8 8 9 BJ", "3 3 4 4 5 5", S({"6 6 7 7 8 8"})},
        {"ShengZhou", "3 3 3 5 5 6 6 6 9 9 9 9", "4 4 4 3 3",
         S({"6 6 6 5 5", "6 6 6 3 3", "6 6 6 9 9", "9 9 9 9"})},
        {"ShengZhou", "5 5 5 6 6 6 7 7", "3 3 3 4 4",
         S({"5 5 5 7 7", "6 6 6 7 7", "5 5 5 6 6", "6 6 6 5 5"})},
    };
    CheckHints(cases, std::size(cases));
}

TEST(SKSearch, AnsweringBombs) {
    // Against five 9s, the five 8s count only with the BJ as a sixth card, while six 3s win by
    // size alone. The three jokers rank between sizes: they answer five 9s, but are themselves
    // beaten by six 3s and not by five 9s. Seven T beat the link 9-T-J in LiShui; LongYou asks for
    // a value above its top, so only the seven Q remain.
    const HintCase cases[] = {
        {"LiShui", "T T T T T 8 8 8 8 8 3 3 3 3 3 3 4 4 4 4 BJ SJ SJ", "9 9 9 9 9",
         S({"T T T T T", "3 3 3 3 3 3", "BJ 8 8 8 8 8", "BJ T T T T T", "BJ 3 3 3 3 3 3", "BJ SJ SJ"})},
        // No king bomb against a bomb of seven cards.
        {"LiShui", "8 8 8 8 8 8 8 8 BJ SJ SJ", "5 5 5 5 5 5 5", S({"8 8 8 8 8 8 8 8", "BJ 8 8 8 8 8 8 8 8"})},
        {"LiShui", "3 3 3 3 3 3 9 9 9 9 9 BJ", "BJ SJ SJ",
         S({"3 3 3 3 3 3", "BJ 9 9 9 9 9", "BJ 3 3 3 3 3 3"})},
        {"LiShui", "T T T T T T T Q Q Q Q Q Q Q", "9 9 9 9 T T T T J J J J",
         S({"T T T T T T T", "Q Q Q Q Q Q Q"})},
        {"LongYou", "T T T T T T T Q Q Q Q Q Q Q", "9 9 9 9 T T T T J J J J", S({"Q Q Q Q Q Q Q"})},
        {"LiShui", "9 9 9", "5 5 5 5", S({})},
        {"LiShui", "BJ BJ SJ SJ", "5 5 5 5 5", S({"BJ SJ SJ", "BJ BJ SJ SJ"})},
        {"ShengZhou", "BJ BJ SJ SJ 7", "5 5 5 5 5", S({"BJ BJ SJ SJ"})},
        {"ShengZhou", "BJ BJ SJ SJ 7", "5 5 5 5 5 5 5", S({})},
        // A bomb link of the turn's size with a higher top answers A-2-3, whose top is 3; the comparison
        // takes it (SKCompare.BombLinksOfOneSizeByTheirTops).
        {"LiShui", "4 4 4 4 5 5 5 5 6 6 6 6", "A A A A 2 2 2 2 3 3 3 3", S({"4 4 4 4 5 5 5 5 6 6 6 6"})},
        {"LiShui", "A A A A 2 2 2 2 3 3 3 3", "4 4 4 4 5 5 5 5 6 6 6 6", S({})},
    };
    CheckHints(cases, std::size(cases));
}

// The searches the hint list is made of, asked directly.
TEST(SKSearch, JokerCandidates) {
    const struct {
        const char* rules;
        const char* hand;
        uint8_t size; // 0: bombs
        List expected;
    } cases[] = {
        {"TwoLiShui", "5 5 9 9 SJ SJ", 0, S({"5 5 SJ SJ", "9 9 SJ SJ"})},
        {"TwoLongYou", "5 5 9 9 SJ SJ", 0, S({"5 5 SJ SJ", "9 9 SJ SJ"})},
        {"LiShui", "5 5 9 9 SJ SJ", 0, S({})},
        {"TwoLiShui", "SJ BJ 8", 2, S({"8 SJ"})},
        {"LiShui", "SJ BJ 8", 2, S({"8 BJ"})},
        {"ShengZhou", "SJ BJ 8", 2, S({"8 SJ"})},
        {"TwoLiShui", "SJ BJ 8 8", 3, S({"8 8 SJ", "8 SJ BJ"})},
    };
    for (const auto& c : cases) {
        const auto logic = RuleSet(c.rules);
        const Cards hand = Sorted(Parse(c.hand));
        tagSearchCardSK result;
        // Both searches get zeros for the turn, so nothing has to be beaten.
        if (c.size == 0)
            logic->SearchBombCard(hand.data(), N(hand), 0, 0, 0, &result);
        else
            logic->SearchSameCard(hand.data(), N(hand), 0, c.size, &result);
        List got = Candidates(result);
        // Only the candidates with jokers are asked about.
        std::erase_if(got, [](const std::string& text) { return text.find('J') == std::string::npos; });
        EXPECT_EQ(got, c.expected) << c.rules << ": " << c.hand << " size " << int(c.size);
    }
}

// A turn beyond a hand, a hand beyond a hand or a null list: nothing is listed and the list is untouched.
TEST(SKSearch, Bounds) {
    SKLogicWithJokerLiShui logic;
    tagSearchCardSK result;
    // The refused calls below must leave this pattern in searchCount.
    std::memset(&result, 0x5A, sizeof(result));
    const Cards hand = Parse("3 4 5");
    // One card more than the 27 of a full hand.
    const Cards big(28, 0x05);
    EXPECT_EQ(logic.SearchOutCard(big.data(), 28, nullptr, 0, &result), 0);
    EXPECT_EQ(logic.SearchOutCard(hand.data(), N(hand), big.data(), 28, &result), 0);
    EXPECT_EQ(logic.SearchOutCard(hand.data(), 0, nullptr, 0, &result), 0);
    EXPECT_EQ(result.searchCount, 0x5A);
    EXPECT_EQ(logic.SearchOutCard(hand.data(), N(hand), nullptr, 0, nullptr), 0);
    // Bytes that are no card are left out of the hand; an invalid turn is answered as a lead.
    const Cards holed{0x00, 0x09, 0x5F, 0x19};
    const Cards badTurn{0x3F};
    // 0x00 and 0x5F drop out, which leaves two nines. As in the Leading cases they are listed once
    // as a pair and once as the whole hand, hence 2.
    EXPECT_EQ(logic.SearchOutCard(holed.data(), N(holed), badTurn.data(), 1, &result), 2);
    EXPECT_EQ(Candidates(result), S({"9 9", "9 9"}));
}

} // namespace
