// The RediZovu hint search: fixed hands against each kind of table play, and seeded deals checked for
// the invariants every hint list keeps.
#include "games/shedding/redizovu_sft/redizovu_sft_game_logic.h"
#include "tests/games/shedding_sft/sft_cards.h"

#include "engine/random.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace shed_test;
using DYSFT::GameLogic;

std::string R(const std::string& tok, int n) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += (i ? " " : "") + tok;
    return s;
}

std::string Hints(const GameLogic& logic, const std::string& hand, const std::string& table) {
    const Cards h = C(hand), t = C(table);
    auto r = std::make_unique<DYSFT::tagSearchCard>();
    const int n = logic.SearchOutCard(h.data(), N(h), t.data(), N(t), r.get());
    EXPECT_EQ(n, r->cbSearchCount);
    return Entries(*r);
}

TEST(RediZovuSearch, HintListsForEachKindOfTable) {
    const GameLogic logic;
    const struct {
        std::string hand, table, hints;
    } cases[] = {
        // leading: the whole hand when it is one play, then every group, the joker blocks, all jokers
        {"7 7 7", "", "7 7 7 | 7 7 7"},
        {"3 5 5 s s B B 9 9 9 9", "", "3 | 5 5 | 9 9 9 9 | s s | B B | s s B B"},
        {"s", "", "s"},
        // a single: exact groups above it, bombs, all jokers; splitting only when nothing answered
        {"3 3 8 J J J K K K K", "T", "K K K K"},
        {"3 3 8 J J J Q Q", "T", "Q | J"},
        {"3 3 8", "T", ""},
        {"s s 9 9 7", "5 5", "9 9 | s s"},
        {"s s B B 9 9 7", "5 5", "9 9 | s s B B"},
        {"4 4 4 4 s s B B 9 9 9", "8 8 8", "9 9 9 | 4 4 4 4 | s s B B"},
        // a bomb: bigger bombs, then all jokers when their line reaches the bomb's cards
        {R("5", 5) + " " + R("7", 5) + " " + R("8", 4) + " s s B B", R("6", 5), R("7", 5) + " | s s B B"},
        {R("7", 8) + " s s B B", R("6", 8), R("7", 8)},
        {"3 3 3", "6 6 6 6", ""},
        // four jokers of one size: bombs from ten cards, then the joker entries
        {R("3", 9) + " " + R("4", 10) + " s s B B", "s s s s", R("4", 10) + " | s s B B"},
        {"B B B B 5", "s s s s", "B B B B"},
        {"B B B B", "s s s s", "B B B B | B B B B"},
        {R("4", 10) + " s s B B", "B B B B", R("4", 10)},
        // a joker bomb: bombs with more cards than its line
        {R("8", 7) + " " + R("9", 8) + " s", "s s B B", R("9", 8)},
        // a table that is no play is answered as a lead
        {"7 8 9", "5 6", "7 | 8 | 9"},
        {"", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hints(logic, c.hand, c.table), c.hints) << c.hand << " / " << c.table;
}

TEST(RediZovuSearch, HintsAgainstFourJokersMayNotBeatThem) {
    // all the hand's jokers are offered although their type-9 bomb loses to four small jokers
    const GameLogic logic;
    const Cards hand = C("3 s s B B"), table = C("s s s s");
    auto r = std::make_unique<DYSFT::tagSearchCard>();
    ASSERT_EQ(logic.SearchOutCard(hand.data(), N(hand), table.data(), N(table), r.get()), 1);
    EXPECT_EQ(Show(r->cbResultCard[0], r->cbCardCount[0]), "s s B B");
    EXPECT_FALSE(logic.CompareCard(table.data(), r->cbResultCard[0], N(table), r->cbCardCount[0]));
}

TEST(RediZovuSearch, SubSearches) {
    const GameLogic logic;
    auto r = std::make_unique<DYSFT::tagSearchCard>();
    const Cards hand = C("B s s 9 9 9 9 9 7 7 7 5 5 4");

    EXPECT_EQ(logic.SearchSameCard(hand.data(), N(hand), 4, 2, r.get(), true, false), 2);
    EXPECT_EQ(Entries(*r), "5 5 | 7 7");
    EXPECT_EQ(logic.SearchSameCard(hand.data(), N(hand), 0, 2, r.get(), true, true), 2);
    EXPECT_EQ(Entries(*r), "5 5 | s s");
    EXPECT_EQ(logic.SearchSameCardEx(hand.data(), N(hand), 0, 0, r.get()), 4);
    EXPECT_EQ(Entries(*r), "4 | 5 5 | 7 7 7 | 9 9 9 9 9");
    EXPECT_EQ(logic.SearchCardWithJoker(hand.data(), N(hand), 0, 0, r.get()), 2);
    EXPECT_EQ(Entries(*r), "s s | B");
    EXPECT_EQ(logic.SearchBombCard(hand.data(), N(hand), 9, 0, 5, r.get()), 0);
    EXPECT_EQ(logic.SearchBombCard(hand.data(), N(hand), 8, 0, 5, r.get()), 1);
    EXPECT_EQ(logic.SearchKingBombCard(hand.data(), N(hand), 0, 0, 0, r.get()), 0); // three jokers

    const Cards jokers = C("B B B B s s s s 7");
    EXPECT_EQ(logic.SearchKingBombCard(jokers.data(), N(jokers), 0, 7, 0, r.get()), 2);
    EXPECT_EQ(Entries(*r), "s s s s B B B B | B B B B");
    EXPECT_EQ(logic.SearchKingBombCard(jokers.data(), N(jokers), 0, 8, 0, r.get()), 0);
    EXPECT_EQ(logic.SearchKingBombCard(jokers.data(), N(jokers), 0, 4, 17, r.get()), 0);
    EXPECT_TRUE(logic.IsHaveKingBomb(jokers.data(), N(jokers)));
    EXPECT_FALSE(logic.IsHaveKingBomb(hand.data(), N(hand)));

    // a hand with a byte outside the deck gets no entries, and the list is cleared
    const Cards bad = C("7 7 0x0E");
    EXPECT_EQ(logic.SearchSameCardEx(bad.data(), N(bad), 0, 0, r.get()), 0);
    EXPECT_EQ(r->cbSearchCount, 0);
    EXPECT_EQ(logic.SearchOutCard(hand.data(), N(hand), nullptr, 0, nullptr), 0);
}

// A deal out of four decks, sometimes narrowed to a few values so that bombs and joker bombs come up.
Cards Deal(gx::Rand48& rng, int size) {
    Cards deck;
    const bool dense = rng.lrand48() % 2 == 0;
    const int low = 1 + static_cast<int>(rng.lrand48() % 13);
    const int width = dense ? 2 + static_cast<int>(rng.lrand48() % 3) : 13;
    for (int d = 0; d < 4; ++d) {
        for (int i = 0; i < width; ++i) {
            for (int colour = 0; colour < 4; ++colour)
                deck.push_back(static_cast<std::uint8_t>(colour * 16 + 1 + (low - 1 + i) % 13));
        }
        deck.push_back(0x4E);
        deck.push_back(0x4F);
    }
    for (size_t i = deck.size(); i > 1; --i)
        std::swap(deck[i - 1], deck[static_cast<size_t>(rng.lrand48()) % i]);
    deck.resize(std::min<size_t>(deck.size(), static_cast<size_t>(size)));
    return deck;
}

// A table play: one of the plays the search lists for a random lead of another deal.
Cards TablePlay(const GameLogic& logic, gx::Rand48& rng) {
    const Cards other = Deal(rng, 1 + static_cast<int>(rng.lrand48() % 54));
    auto r = std::make_unique<DYSFT::tagSearchCard>();
    const int n = logic.SearchOutCard(other.data(), N(other), nullptr, 0, r.get());
    if (n == 0) return {};
    const int pick = static_cast<int>(rng.lrand48() % n);
    return Cards(r->cbResultCard[pick], r->cbResultCard[pick] + r->cbCardCount[pick]);
}

TEST(RediZovuSearch, SeededDealsKeepTheHintInvariants) {
    const GameLogic logic;
    gx::Rand48 rng(20261226);
    auto r = std::make_unique<DYSFT::tagSearchCard>();
    for (int round = 0; round < 400; ++round) {
        const Cards hand = Deal(rng, 1 + static_cast<int>(rng.lrand48() % 54));
        const Cards table = round % 5 == 0 ? Cards{} : TablePlay(logic, rng);
        const int tableType = logic.GetCardType(table.data(), N(table));
        const int n = logic.SearchOutCard(hand.data(), N(hand), table.data(), N(table), r.get());
        ASSERT_EQ(n, r->cbSearchCount);
        for (int i = 0; i < n; ++i) {
            const std::uint8_t* e = r->cbResultCard[i];
            const int count = r->cbCardCount[i];
            const std::string what = Show(hand) + " / " + Show(table) + " -> " + Show(e, count);
            ASSERT_TRUE(count > 0 && IsSubMultiset(e, count, hand)) << what;
            if (tableType == 0) {
                EXPECT_NE(logic.GetCardType(e, static_cast<std::uint8_t>(count)), 0) << what;
            } else if (tableType != 7 && tableType != 8) {
                EXPECT_TRUE(logic.CompareCard(table.data(), e, N(table), static_cast<std::uint8_t>(count)))
                    << what;
            }
        }

        // both sorts are permutations; no play both beats another and is beaten by it
        Cards byValue = hand, byCount = hand;
        logic.SortCardListDescend(byValue.data(), N(byValue));
        logic.SortCardListCount(byCount.data(), N(byCount));
        EXPECT_TRUE(IsSubMultiset(byCount.data(), N(byCount), hand) && byCount.size() == hand.size());
        for (size_t i = 1; i < byValue.size(); ++i)
            ASSERT_GE(logic.GetCardLogicValue(byValue[i - 1]), logic.GetCardLogicValue(byValue[i]));
        const Cards other = TablePlay(logic, rng);
        if (!table.empty() && !other.empty()) {
            EXPECT_FALSE(logic.CompareCard(table.data(), other.data(), N(table), N(other)) &&
                         logic.CompareCard(other.data(), table.data(), N(other), N(table)))
                << Show(table) << " / " << Show(other);
        }
    }
}

} // namespace
