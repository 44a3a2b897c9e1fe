// The RazevUrud hint list and slide selection: fixed hands for each kind of table play, and seeded deals
// checked for the invariants of the hint list.
#include "games/shedding/razevurud_sk/razevurud_sk_game_logic.h"
#include "tests/games/shedding_sft/sft_cards.h"

#include "engine/random.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace shed_test;
using CSSK::GameLogic;

std::string R(const std::string& tok, int n) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += (i ? " " : "") + tok;
    return s;
}

Cards Sorted(const GameLogic& logic, const std::string& text) {
    Cards c = C(text);
    logic.SortCardListDescend(c.data(), N(c));
    return c;
}

std::string Hints(const GameLogic& logic, const std::string& hand, const std::string& table) {
    const Cards h = Sorted(logic, hand), t = Sorted(logic, table);
    auto r = std::make_unique<CSSK::tagSearchCard>();
    const int n = logic.SearchOutCard(h.data(), N(h), t.data(), N(t), r.get());
    EXPECT_EQ(n, r->cbSearchCount);
    return Entries(*r);
}

TEST(RazevUrudSearch, HintListsForEachKindOfTable) {
    const GameLogic logic;
    const std::string b567 = R("5", 4) + " " + R("6", 4) + " " + R("7", 4);
    const struct {
        std::string hand, table, hints;
    } cases[] = {
        // leading: the whole hand, every group, free links, linked bombs
        {"7 7 7", "", "7 7 7 | 7 7 7"},
        {"3 4 5 6 7 9", "", "3 | 4 | 5 | 6 | 7 | 9 | 3 4 5 6 7"},
        {"9 T J Q K A 3", "", "3 | 9 | T | J | Q | K | A | 9 T J Q K A"},
        {b567, "",
         "7 7 7 7 6 6 6 6 5 5 5 5 | 5 5 5 5 | 6 6 6 6 | 7 7 7 7 | 5 5 6 6 7 7 | 5 5 5 6 6 6 7 7 7 | "
         "7 7 7 7 6 6 6 6 5 5 5 5"},
        // a single: groups above it (triples split, bombs never), then bombs; jokers only as a last resort
        {"3 3 8 J J J K K K K", "T", "J | K K K K"},
        {"3 s B", "8", "s | B"},
        {"3 4 s B", "8", ""},
        {"9 9 s s", "8 8", "9 9 | 9 9 s s"},
        // a link: the links of its length one value up and more, the one ending at the ace last
        {"6 7 8 9 T J Q K A 3", "5 6 7 8 9", "6 7 8 9 T | 7 8 9 T J | 8 9 T J Q | 9 T J Q K | T J Q K A"},
        {"9 T J Q K 7 7 7 7", "5 6 7 8 9", "9 T J Q K | 7 7 7 7"},
        {"6 6 7 7 8 8 9 9", "4 4 5 5 6 6", "6 6 7 7 8 8 | 7 7 8 8 9 9"},
        // a table link ending at the king is answered by the link ending at the ace
        {"T J Q K A 5 5", "9 T J Q K", "T J Q K A"},
        {"Q Q K K A A 3", "J J Q Q K K", "Q Q K K A A"},
        {"T J Q K A 3", "T J Q K A", ""},
        // bombs: by level, with jokers filling in
        {"8 8 8 8 8 9 9 9 9 s", "7 7 7 7 7", "8 8 8 8 8 | 9 9 9 9 s | 8 8 8 8 8 s"},
        {R("7", 6) + " 5 5 5 5 s", "s k B", R("7", 6) + " | " + R("7", 6) + " s"},
        {"5 5 5 5 s k B", "4 4 4 4", "5 5 5 5 | 5 5 5 5 k | 5 5 5 5 k s | 5 5 5 5 k s B | B k s"},
        {"3 3 3", "4 4 4 4", ""},
        // a linked bomb of equal level is measured against the run length, so only longer runs come up
        {R("8", 7) + " " + R("9", 4) + " " + R("T", 4) + " " + R("J", 4), b567,
         R("8", 7) + " | J J J J T T T T 9 9 9 9 8 8 8 8"},
        // jokers fill linked bombs only up to the big jokers held
        {R("5", 4) + " " + R("6", 4) + " 7 7 7 s k", "3",
         "7 | 5 5 5 5 | 6 6 6 6 | 7 7 7 k | 5 5 5 5 k | 6 6 6 6 k | 7 7 7 k s | 5 5 5 5 k s | 6 6 6 6 k s"},
        {R("5", 4) + " " + R("6", 4) + " 7 7 7 s B", "3",
         "7 | 5 5 5 5 | 6 6 6 6 | 7 7 7 s | 5 5 5 5 s | 6 6 6 6 s | 7 7 7 s B | 5 5 5 5 s B | 6 6 6 6 s B | "
         "s 7 7 7 6 6 6 6 5 5 5 5"},
        // a table that is no play is answered as a lead; unusable input gets nothing
        {"7 8", "5 6", "7 | 8"},
        {"7 0x0E", "", ""},
        {"", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hints(logic, c.hand, c.table), c.hints) << c.hand << " / " << c.table;
}

std::string Fetch(const GameLogic& logic, const std::string& selection, const std::string& table) {
    const Cards s = Sorted(logic, selection), t = Sorted(logic, table);
    std::uint8_t out[CSSK::MAX_COUNT];
    std::uint8_t n = 99;
    logic.SmartFetchCards(s.data(), N(s), t.data(), N(t), logic.GetCardType(t.data(), N(t)), out, n);
    return Show(out, n);
}

TEST(RazevUrudSearch, SlideSelectionBecomesOnePlay) {
    const GameLogic logic;
    const struct {
        std::string selection, table, play;
    } cases[] = {
        {"5 6 7 8 s", "4 5 6 7 8", "s 8 7 6 5"},
        {"5 6 7 8 9 T", "4 5 6 7 8", "9 8 7 6 5"},
        {"6 6 7 7 8 s", "5 5 6 6 7 7", "s 8 7 7 6 6"},
        {"3 9 9 9 9 s", "8", "9 9 9 9"},
        {"8 8 8 8 s", "7 7 7 7 7", "8 8 8 8 s"},
        {"8 8 8 8", "7 7 7 7 7", ""},
        {"4 5 6", "8", ""},
        {"7 7 7", "", "7 7 7"},
        {"3 4 5 6 7 9 9", "", "7 6 5 4 3"},
        {"3 3 4 4 5 5 9", "", "5 5 4 4 3 3"},
        {"3 4 6 7 s Q", "", "s 7 6 4 3"},
        {"", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Fetch(logic, c.selection, c.table), c.play) << c.selection << " / " << c.table;
}

TEST(RazevUrudSearch, LinkTopsForTheSlideSelection) {
    const GameLogic logic;
    const auto top = [&](const std::string& text, int step) {
        const Cards c = Sorted(logic, text);
        return int(logic.CalcMaxValueForLink(c.data(), N(c), static_cast<std::uint8_t>(step)));
    };
    EXPECT_EQ(top("4 5 6 7 8", 1), 8);
    EXPECT_EQ(top("5 6 7 s s", 1), 9);
    EXPECT_EQ(top("Q K s s s", 1), 14);
    EXPECT_EQ(top("5 5 6 6 7 7", 2), 7);
    EXPECT_EQ(top("5 5 6 6 7", 2), 0);
    EXPECT_EQ(top("", 1), 0);
}

TEST(RazevUrudSearch, UnusableInputGivesNothing) {
    const GameLogic logic;
    auto r = std::make_unique<CSSK::tagSearchCard>();
    const Cards hand = Sorted(logic, "3 4 5 6 7 8 8 8 8 9 9 T T T T J J J J Q Q Q Q K K K K A"); // 28 cards
    const Cards table = C("5");
    EXPECT_EQ(logic.SearchOutCard(hand.data(), N(hand), table.data(), N(table), r.get()), 0);
    EXPECT_EQ(logic.SearchOutCard(hand.data(), 27, table.data(), N(table), nullptr), 0);
    EXPECT_GT(logic.SearchOutCard(hand.data() + 1, 27, table.data(), N(table), r.get()), 0);
    const Cards bad = C("5 0x4A");
    EXPECT_EQ(logic.SearchOutCard(hand.data() + 1, 27, bad.data(), N(bad), r.get()), 0);
    EXPECT_EQ(logic.SearchLinkCardNoJoker(hand.data() + 1, 27, 0, 4, 0, r.get()), 0);
    EXPECT_EQ(logic.SearchLinkCardNoJoker(hand.data() + 1, 27, 0, 0, 0, r.get()), 0);
    EXPECT_EQ(logic.CalcMaxForStructureLinkCard(hand.data(), 5, 0), 0);

    std::uint8_t out[CSSK::MAX_COUNT];
    std::uint8_t n = 99;
    logic.SmartFetchCards(hand.data(), N(hand), nullptr, 0, 0, out, n);
    EXPECT_EQ(n, 0);
    n = 99;
    logic.SmartFetchCards(hand.data() + 1, 27, bad.data(), N(bad), 1, out, n);
    EXPECT_EQ(n, 0);
    logic.SmartFetchCards(hand.data() + 1, 27, nullptr, 0, 0, nullptr, n);
    EXPECT_EQ(n, 0);

    const std::uint8_t counts[16] = {0, 0, 0, 4, 4, 4};
    std::uint8_t length = 0;
    EXPECT_TRUE(logic.IsBombSameLinkWithJokerFixBless(counts, 15, 3, 4, 0, length, false));
    EXPECT_EQ(length, 3);
    EXPECT_FALSE(logic.IsBombSameLinkWithJokerFixBless(counts, 40, 3, 4, 0, length, false));
    EXPECT_FALSE(logic.IsBombSameLinkWithJokerFixBless(nullptr, 15, 3, 4, 0, length, false));
}

// Two decks, sometimes narrowed to a few neighbouring values so that bombs and linked bombs come up.
Cards Deal(gx::Rand48& rng, int size) {
    Cards deck;
    const bool dense = rng.lrand48() % 2 == 0;
    const int low = 3 + static_cast<int>(rng.lrand48() % 10);
    const int width = dense ? 3 + static_cast<int>(rng.lrand48() % 3) : 13;
    for (int d = 0; d < 2; ++d) {
        for (int i = 0; i < width; ++i) {
            const int value = 3 + (low - 3 + i) % 13; // logic value 3..15
            const int face = value == 14 ? 1 : value == 15 ? 2 : value;
            for (int colour = 0; colour < 4; ++colour)
                deck.push_back(static_cast<std::uint8_t>(colour * 16 + face));
        }
        deck.push_back(d == 0 || rng.lrand48() % 4 != 0 ? 0x4E : 0x5E);
        deck.push_back(0x4F);
    }
    for (size_t i = deck.size(); i > 1; --i)
        std::swap(deck[i - 1], deck[static_cast<size_t>(rng.lrand48()) % i]);
    deck.resize(std::min<size_t>(deck.size(), static_cast<size_t>(size)));
    return deck;
}

TEST(RazevUrudSearch, SeededDealsKeepTheHintInvariants) {
    const GameLogic logic;
    gx::Rand48 rng(82);
    auto r = std::make_unique<CSSK::tagSearchCard>();
    auto lead = std::make_unique<CSSK::tagSearchCard>();
    for (int round = 0; round < 500; ++round) {
        Cards hand = Deal(rng, 1 + static_cast<int>(rng.lrand48() % 27));
        logic.SortCardListDescend(hand.data(), N(hand));
        Cards other = Deal(rng, 1 + static_cast<int>(rng.lrand48() % 27));
        logic.SortCardListDescend(other.data(), N(other));

        // every lead hint is a play of the hand
        const int leads = logic.SearchOutCard(other.data(), N(other), nullptr, 0, lead.get());
        for (int i = 0; i < leads; ++i) {
            const std::uint8_t* e = lead->cbResultCard[i];
            const std::uint8_t n = lead->cbCardCount[i];
            ASSERT_TRUE(n > 0 && IsSubMultiset(e, n, other)) << Show(other) << " -> " << Show(e, n);
            EXPECT_NE(logic.GetCardType(e, n), 0) << Show(other) << " -> " << Show(e, n);
        }
        if (leads == 0) continue;
        const int pick = static_cast<int>(rng.lrand48() % leads);
        const Cards table(lead->cbResultCard[pick], lead->cbResultCard[pick] + lead->cbCardCount[pick]);
        const int tableType = logic.GetCardType(table.data(), N(table));

        // against a single, pair, triple or link: the links found beat it, and so does every bomb
        const int n = logic.SearchOutCard(hand.data(), N(hand), table.data(), N(table), r.get());
        for (int i = 0; i < n; ++i) {
            const std::uint8_t* e = r->cbResultCard[i];
            const std::uint8_t count = r->cbCardCount[i];
            const std::string what = Show(hand) + " / " + Show(table) + " -> " + Show(e, count);
            ASSERT_TRUE(count > 0 && IsSubMultiset(e, count, hand)) << what;
            const int type = logic.GetCardType(e, count);
            if (tableType <= 6 && (type >= 8 || type == tableType)) {
                EXPECT_TRUE(logic.CompareCard(table.data(), e, N(table), count)) << what;
            }
        }

        // no play beats another that beats it
        for (int i = 0; i < leads; ++i) {
            const std::uint8_t* b = lead->cbResultCard[i];
            const std::uint8_t m = lead->cbCardCount[i];
            EXPECT_FALSE(logic.CompareCard(table.data(), b, N(table), m) &&
                         logic.CompareCard(b, table.data(), m, N(table)))
                << Show(table) << " / " << Show(b, m);
        }

        // the slide selection gives a part of the selection
        std::uint8_t out[CSSK::MAX_COUNT];
        std::uint8_t outCount = 0;
        logic.SmartFetchCards(hand.data(), N(hand), table.data(), N(table),
                              static_cast<std::uint8_t>(tableType), out, outCount);
        EXPECT_TRUE(IsSubMultiset(out, outCount, hand));
        Cards byCount = hand;
        logic.SortCardListCount(byCount.data(), N(byCount));
        EXPECT_TRUE(IsSubMultiset(byCount.data(), N(byCount), hand));
    }
}

} // namespace
