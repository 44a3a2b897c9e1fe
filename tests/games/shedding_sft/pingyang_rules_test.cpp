// The PingYang rules: wild jokers in pairs, triples and bombs, one bomb type, fei plays and both hint
// lists.
#include "games/shedding/pingyang_sft/pingyang_sft_game_logic.h"
#include "tests/games/shedding_sft/sft_cards.h"

#include "engine/random.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace shed_test;
using PYSFT::PYSFTGameLogic;

std::string R(const std::string& tok, int n) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += (i ? " " : "") + tok;
    return s;
}

TEST(PingYangRules, LogicValuesAndPlayTypes) {
    const PYSFTGameLogic logic;
    EXPECT_EQ(logic.GetCardLogicValue(0x4E), 16);
    EXPECT_EQ(logic.GetCardLogicValue(0x4F), 16);
    EXPECT_EQ(logic.GetCardLogicValue(0x4A), 0);
    EXPECT_EQ(logic.GetCardLogicValue(0x11), 14);
    EXPECT_EQ(logic.GetCardLogicValue(0x22), 15);
    const struct {
        std::string cards;
        int type;
    } cases[] = {
        {"", 0},
        {"B", 1},
        {"5 5", 2},
        {"5 s", 2},
        {"s B", 2},
        {"B B", 2},
        {"5 6", 0},
        {"9 9 9", 3},
        {"9 9 s", 3},
        {"9 s B", 3},
        {"s s s", 3},
        {"B B B", 3},
        {"s s B", 0},
        {"9 9 8", 0},
        {"9 8 s", 0},
        {"3 s s B", 9},
        {"s s B B", 9},
        {"A A A A", 9},
        {"7 7 7 8", 0},
        {"7 7 8 s", 0},
        {R("7", 16), 9},
        {R("7", 17), 0},
        {R("7", 16) + " s s B B", 9},
        {R("7", 17) + " s", 0},
        {R("7", 16) + " " + R("s", 4) + " " + R("B", 4), 9},
        {R("7", 16) + " " + R("s", 5) + " " + R("B", 4), 0},
        {"7 0x4A", 0},
    };
    for (const auto& c : cases) {
        const Cards cards = C(c.cards);
        EXPECT_EQ(logic.GetCardType(cards.data(), N(cards)), c.type) << c.cards;
    }
}

TEST(PingYangRules, CompareInTurnAndFei) {
    const PYSFTGameLogic logic;
    const struct {
        std::string table, next;
        bool wins, feiWins;
    } cases[] = {
        {"7", "8", true, true},
        {"8", "s", true, true},
        {"s", "B", false, false},
        {"4 4", "5 s", true, true},
        {"5 s", "4 4", false, false},
        {"A A", "s B", true, true},
        {"9 9 9", "9 s s", false, false},
        {"8 8 8", "9 s s", true, true},
        {"K K K", "3 s s B", true, true},
        {"3 s s B", "K K K", false, false},
        {"A A A A", "s s B B", true, true},
        {"s s B B", "3 3 3 3 3", true, true},
        {"3 3 3 3 3", "s s B B", false, false},
        {"5 5 5 5", "4 4 4 s", false, false},
        {"4 4 4 s", "5 5 5 5", true, true},
        {"7", "7 7", false, true},
        // fei plays: size first, then the first non-joker value
        {R("K", 10), R("3", 11), true, true},
        {R("3", 11), R("K", 10), false, false},
        {R("9", 10), R("8", 9) + " s", false, false},
        {R("8", 9) + " s", R("9", 10), true, true},
        {"", "7", false, true},
        {"7", "0x0E", false, false},
    };
    for (const auto& c : cases) {
        const Cards t = C(c.table), n = C(c.next);
        EXPECT_EQ(logic.CompareCard(t.data(), n.data(), N(t), N(n)), c.wins) << c.table << " / " << c.next;
        EXPECT_EQ(logic.CompareCardFei(t.data(), n.data(), N(t), N(n)), c.feiWins)
            << c.table << " / " << c.next;
    }
}

std::string Hints(const PYSFTGameLogic& logic, const std::string& hand, const std::string& table,
                  bool fei = false) {
    const Cards h = C(hand), t = C(table);
    auto r = std::make_unique<PYSFT::tagSearchCard_PYSFT>();
    const int n = fei ? logic.SearchFeiCard(h.data(), N(h), t.data(), N(t), r.get())
                      : logic.SearchOutCard(h.data(), N(h), t.data(), N(t), r.get());
    EXPECT_EQ(n, r->cbSearchCount);
    return Entries(*r);
}

TEST(PingYangSearch, HintLists) {
    const PYSFTGameLogic logic;
    const struct {
        std::string hand, table, hints;
    } cases[] = {
        // leading: the whole hand, every group, every group with one joker, two, ..., the joker blocks
        {"9 9 s", "", "s 9 9 | 9 9 | 9 9 s | s"},
        {"5 9 9 s B", "", "5 | 9 9 | 5 s | 9 9 s | 5 s B | 9 9 s B | s | B"},
        // a single: exact singles, bombs, split groups, groups with jokers (valid or not)
        {"5 9 9 K K K K", "8", "K K K K | 9"},
        {"5 9 9 s", "8", "9 | 5 s | 9 9 s"},
        // a pair: then the joker pairs of SearchSameCardWithJoker
        {"5 9 s B", "4 4", "5 s | 9 s | 5 s B | 9 s B | 5 s | 9 s | s B"},
        {"3 9 9 9", "8 8", "9 9"},
        // a bomb: bigger ordinary bombs, then groups that jokers make big enough
        {"7 7 7 7 7 3 3 3 s", "A A A A", "7 7 7 7 7 | 7 7 7 7 7 s"},
        {"7 7 7 7 7 5 5 5 s", "3 3 3 3", "7 7 7 7 7 | 5 5 5 s | 7 7 7 7 7 s"},
        {"3 3 3 3 3 s", "s s B B", "3 3 3 3 3 | 3 3 3 3 3 s"},
        {"3 3 3 3", "s s B B", ""},
        {"s s", "7 7 7 7", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hints(logic, c.hand, c.table), c.hints) << c.hand << " / " << c.table;
}

TEST(PingYangSearch, FeiHints) {
    const PYSFTGameLogic logic;
    const std::string tens = R("T", 10), nines = R("9", 9), queens = R("Q", 11);
    const struct {
        std::string hand, table, hints;
    } cases[] = {
        {tens + " " + queens + " 3", "", tens + " | " + queens},
        {tens + " " + queens + " 3", R("J", 10), queens},
        {nines + " " + tens + " s", R("9", 10), tens + " | " + tens + " s"},
        {nines + " s s", "", nines + " s | " + nines + " s s"},
        {nines + " s s", R("A", 10), nines + " s s"},
        {"3 3 3 3 s s", "", ""},
        {"", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hints(logic, c.hand, c.table, true), c.hints) << c.hand << " / " << c.table;
}

TEST(PingYangSearch, SubSearchesAndInput) {
    const PYSFTGameLogic logic;
    auto r = std::make_unique<PYSFT::tagSearchCard_PYSFT>();
    const Cards hand = C("4 7 6 6 8 8 8 s B");
    EXPECT_EQ(logic.SearchSameCardWithJoker(hand.data(), N(hand), 5, 3, r.get()), 2);
    EXPECT_EQ(Entries(*r), "6 6 s | 7 s B");
    EXPECT_EQ(logic.SearchSameCardWithJoker(hand.data(), N(hand), 5, 2, r.get()), 2);
    EXPECT_EQ(Entries(*r), "7 s | s B");
    EXPECT_EQ(logic.SearchSameCardWithJoker(hand.data(), N(hand), 5, 4, r.get()), 0);
    EXPECT_EQ(logic.SearchBombCardExWithJoker(hand.data(), N(hand), 0, 0, 4, r.get()), 3);
    EXPECT_EQ(Entries(*r), "8 8 8 s | 6 6 s B | 8 8 8 s B");
    EXPECT_EQ(logic.SearchBombCardExWithJoker(hand.data(), N(hand), 8, 0, 4, r.get()), 1);
    EXPECT_EQ(logic.SearchBombCardExWithJoker(hand.data(), N(hand), 8, 0, 5, r.get()), 0);
    EXPECT_EQ(logic.SearchSameCard(hand.data(), N(hand), 5, 2, r.get(), true), 2);
    EXPECT_EQ(Entries(*r), "6 6 | 8 8");
    const Cards bad = C("4 0x00");
    EXPECT_EQ(logic.SearchSameCardEx(bad.data(), N(bad), 0, 0, r.get()), 0);
    EXPECT_EQ(logic.SearchBombCardEx(hand.data(), 55, 0, 0, 0, r.get()), 0);
}

// Deals out of four decks, often narrowed to a few values so that bombs come up.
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

TEST(PingYangSearch, SeededDealsKeepTheHintInvariants) {
    const PYSFTGameLogic logic;
    gx::Rand48 rng(50);
    auto r = std::make_unique<PYSFT::tagSearchCard_PYSFT>();
    auto lead = std::make_unique<PYSFT::tagSearchCard_PYSFT>();
    for (int round = 0; round < 300; ++round) {
        const Cards hand = Deal(rng, 1 + static_cast<int>(rng.lrand48() % 54));
        const Cards other = Deal(rng, 1 + static_cast<int>(rng.lrand48() % 54));
        Cards table;
        const int leads = logic.SearchOutCard(other.data(), N(other), nullptr, 0, lead.get());
        if (round % 4 != 0 && leads > 0) {
            const int pick = static_cast<int>(rng.lrand48() % leads);
            table.assign(lead->cbResultCard[pick], lead->cbResultCard[pick] + lead->cbCardCount[pick]);
        }
        const int tableType = logic.GetCardType(table.data(), N(table));
        const int n = logic.SearchOutCard(hand.data(), N(hand), table.data(), N(table), r.get());
        for (int i = 0; i < n; ++i) {
            const std::uint8_t* e = r->cbResultCard[i];
            const std::uint8_t count = r->cbCardCount[i];
            const std::string what = Show(hand) + " / " + Show(table) + " -> " + Show(e, count);
            ASSERT_TRUE(count > 0 && IsSubMultiset(e, count, hand)) << what;
            // against a bomb every hint beats it; against a single, pair or triple the joker-extended
            // groups are offered whether or not they make a play
            if (tableType == PYSFT::CT_BOMB) {
                EXPECT_TRUE(logic.CompareCard(table.data(), e, N(table), count)) << what;
            }
        }
        const int fei = logic.SearchFeiCard(hand.data(), N(hand), table.data(), N(table), r.get());
        for (int i = 0; i < fei; ++i) {
            const std::uint8_t* e = r->cbResultCard[i];
            const std::uint8_t count = r->cbCardCount[i];
            ASSERT_TRUE(IsSubMultiset(e, count, hand));
            EXPECT_GE(count, PYSFT::FEI_MIN_COUNT);
            EXPECT_EQ(logic.GetCardType(e, count), PYSFT::CT_BOMB) << Show(e, count);
            EXPECT_TRUE(logic.CompareCardFei(table.data(), e, N(table), count))
                << Show(table) << " / " << Show(e, count);
        }
        if (!table.empty() && leads > 0) {
            const int pick = static_cast<int>(rng.lrand48() % leads);
            const std::uint8_t* b = lead->cbResultCard[pick];
            const std::uint8_t bn = lead->cbCardCount[pick];
            EXPECT_FALSE(logic.CompareCard(table.data(), b, N(table), bn) &&
                         logic.CompareCard(b, table.data(), bn, N(table)));
        }
        Cards byCount = hand;
        logic.SortCardListCount(byCount.data(), N(byCount));
        EXPECT_TRUE(IsSubMultiset(byCount.data(), N(byCount), hand));
    }
}

} // namespace
