#include "engine/random.h"
#include "tests/games/wildcard_rules/wahua_cards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <string>

namespace {

using namespace wahua_test;

enum class Finder { Hu, Chi, Gang, Kaichi, KaiGang };

const char* Name(Finder f) {
    switch (f) {
    case Finder::Hu:
        return "hu";
    case Finder::Chi:
        return "chi";
    case Finder::Gang:
        return "gang";
    case Finder::Kaichi:
        return "kai-chi";
    case Finder::KaiGang:
        return "kai-gang";
    }
    return "?";
}

struct Combo {
    std::uint8_t logicValue;
    Cards cards;
};

struct Found {
    std::array<std::uint8_t, 3> out{};
    int count = 0;
};

// Stands for "the size of the list" in place of an explicit count.
constexpr int kListSize = INT_MIN;

template <class Logic>
Found Run(const Logic& logic, Finder f, const Cards& hand, const std::vector<Combo>& combos,
          std::uint8_t card, int handCount = kListSize, int comboCount = kListSize) {
    std::vector<typename Logic::ZuheType> records;
    for (const auto& c : combos)
        records.push_back(Zuhe<Logic>(c.logicValue, c.cards));
    const int hc = handCount == kListSize ? static_cast<int>(hand.size()) : handCount;
    const int cc = comboCount == kListSize ? static_cast<int>(records.size()) : comboCount;
    Found r;
    switch (f) {
    case Finder::Hu:
        logic.FindHuCard(hand.data(), hc, records.data(), cc, card, r.out.data(), r.count);
        break;
    case Finder::Chi:
        logic.FindChiCard(hand.data(), hc, records.data(), cc, card, r.out.data(), r.count);
        break;
    case Finder::Gang:
        logic.FindGangCard(hand.data(), hc, records.data(), cc, card, r.out.data(), r.count);
        break;
    case Finder::Kaichi:
        logic.FindKaichiCard(hand.data(), hc, records.data(), cc, card, r.out.data(), r.count);
        break;
    case Finder::KaiGang:
        logic.FindKaiGangCard(hand.data(), hc, records.data(), cc, card, r.out.data(), r.count);
        break;
    }
    return r;
}

template <class Logic> class WahuaFinders : public ::testing::Test {};
TYPED_TEST_SUITE(WahuaFinders, WahuaLogics);

// Face 3-4: plain 16, framed 52 and 88. Face 2-5: 11 / 47 / 83. Face 4-5: 23 / 59 / 95.
constexpr std::uint8_t P34 = C(3, 4, 0), F34 = C(3, 4, 1), G34 = C(3, 4, 2);
constexpr std::uint8_t P25 = C(2, 5, 0), F25 = C(2, 5, 1);
constexpr std::uint8_t P45 = C(4, 5, 0), F45 = C(4, 5, 1), G45 = C(4, 5, 2);
constexpr std::uint8_t F11 = C(1, 1, 1), P11 = C(1, 1, 0);
constexpr std::uint8_t S110 = 110; // special card, logic value 1 (face 1-2)
const std::uint8_t L34 = Face(3, 4), L45 = Face(4, 5);

struct Case {
    const char* what;
    Finder finder;
    Cards hand;
    std::vector<Combo> combos;
    std::uint8_t card;
    std::array<std::uint8_t, 3> out;
    int count;
};

const Case kCases[] = {
    // Chi: the hand card of the discard's face with the highest frame.
    {"chi takes the highest frame", Finder::Chi, {P34, F34, G34, P25}, {}, P34, {P34, G34, 0}, 2},
    {"chi with a plain card only", Finder::Chi, {P25, P34}, {}, F34, {F34, P34, 0}, 2},
    {"chi ignores the combinations", Finder::Chi, {P34}, {{L34, {F34, G34}}}, P34, {P34, P34, 0}, 2},
    {"chi without the face", Finder::Chi, {P25, P45}, {}, P34, {0, 0, 0}, 0},
    {"chi: a special card is no card of its face", Finder::Chi, {S110}, {}, C(1, 2, 0), {0, 0, 0}, 0},

    // Gang on a discard: exactly two framed hand cards of its face.
    {"gang on a discard", Finder::Gang, {F34, P34, G34, P25}, {}, P34, {P34, F34, G34}, 3},
    {"gang on a discard with one framed card", Finder::Gang, {F34, P34, P34}, {}, P34, {0, 0, 0}, 0},
    {"gang on a discard with three framed cards", Finder::Gang, {F34, G34, F34}, {}, P34, {0, 0, 0}, 0},
    // Gang on the own turn: a face without combination, more than two cards, three of them framed.
    {"own gang", Finder::Gang, {P25, F34, P34, G34, F34}, {}, 0, {F34, G34, F34}, 3},
    {"own gang skips a face that has a combination",
     Finder::Gang,
     {F34, P34, G34, F34},
     {{L34, {P34, P34}}},
     0,
     {0, 0, 0},
     0},
    {"own gang keeps the cards of a rejected face", Finder::Gang, {F11, P11, P11}, {}, 0, {F11, 0, 0}, 0},
    {"own gang after a rejected face",
     Finder::Gang,
     {F11, P11, P11, F45, G45, F45},
     {},
     0,
     {F45, G45, F45},
     3},
    {"own gang needs more than two cards", Finder::Gang, {F34, G34}, {}, 0, {0, 0, 0}, 0},

    // Kai-chi on a discard: the discard and the exposed pair, the higher frame first.
    {"kai-chi on a discard, framed card second",
     Finder::Kaichi,
     {P25},
     {{L34, {P34, F34}}},
     G34,
     {G34, F34, P34},
     2},
    {"kai-chi on a discard, framed card first",
     Finder::Kaichi,
     {P25},
     {{L34, {F34, P34}}},
     G34,
     {G34, F34, P34},
     2},
    {"kai-chi on a discard without an exposed pair", Finder::Kaichi, {P34}, {}, G34, {0, 0, 0}, 0},
    // Kai-chi on the own turn: a hand card framed above the lower exposed frame.
    {"own kai-chi", Finder::Kaichi, {P25, P34, G34}, {{L34, {P34, F34}}}, 0, {G34, F34, P34}, 2},
    {"own kai-chi takes the highest frame",
     Finder::Kaichi,
     {F34, G34},
     {{L34, {P34, P34}}},
     0,
     {G34, P34, P34},
     2},
    {"own kai-chi: a plain hand card never qualifies",
     Finder::Kaichi,
     {P34},
     {{L34, {P34, P34}}},
     0,
     {0, 0, 0},
     0},
    {"own kai-chi: not above the lower frame", Finder::Kaichi, {F34}, {{L34, {F34, G34}}}, 0, {0, 0, 0}, 0},
    {"own kai-chi: above the lower frame", Finder::Kaichi, {G34}, {{L34, {F34, G34}}}, 0, {G34, G34, F34}, 2},
    {"own kai-chi needs a pair, not a triple",
     Finder::Kaichi,
     {G34},
     {{L34, {P34, P34, P34}}},
     0,
     {0, 0, 0},
     0},

    // Kai-gang on a discard: the discard and the first two exposed cards.
    {"kai-gang on a discard", Finder::KaiGang, {P25}, {{L34, {F34, G34}}}, P34, {P34, F34, G34}, 3},
    {"kai-gang on a discard without an exposed pair", Finder::KaiGang, {P25}, {}, P34, {0, 0, 0}, 0},
    // Kai-gang on the own turn: an exposed framed pair and a framed hand card; the last face wins.
    {"own kai-gang", Finder::KaiGang, {P34, F34}, {{L34, {F34, G34}}}, 0, {F34, F34, G34}, 3},
    {"own kai-gang needs both exposed cards framed",
     Finder::KaiGang,
     {F34},
     {{L34, {P34, G34}}},
     0,
     {0, 0, 0},
     0},
    {"own kai-gang needs a framed hand card", Finder::KaiGang, {P34}, {{L34, {F34, G34}}}, 0, {0, 0, 0}, 0},
    {"own kai-gang: the last face wins",
     Finder::KaiGang,
     {F34, F45},
     {{L34, {F34, G34}}, {L45, {F45, G45}}},
     0,
     {F45, F45, G45},
     3},

    // Hu on a discard.
    {"hu on a discard matching a single", Finder::Hu, {P34, P25, P25, P45}, {}, F34, {F34, P34, P45}, 3},
    {"hu on a discard matching a pair", Finder::Hu, {P34, P34, P25}, {}, F34, {F34, 0, 0}, 1},
    {"hu on a discard matching nothing", Finder::Hu, {P25, P25}, {}, F34, {F34, 0, 0}, 1},
    // Hu on the own turn: the drawn card, last in the hand, decides.
    {"own hu, drawn card single", Finder::Hu, {P25, P25, P45, P34}, {}, 0, {P34, 0, 0}, 1},
    {"own hu, drawn card pairs", Finder::Hu, {P45, P34, G34}, {}, 0, {P34, G34, P45}, 3},
    {"own hu, drawn card pairs, no single", Finder::Hu, {P25, P25, P34, G34}, {}, 0, {P34, G34, 0}, 3},
    {"own hu, drawn card makes three", Finder::Hu, {P34, F34, G34}, {}, 0, {0, 0, 0}, 0},
    {"own hu, drawn special card", Finder::Hu, {P34, S110}, {}, 0, {0, 0, 0}, 0},
    {"own hu, empty hand", Finder::Hu, {}, {}, 0, {0, 0, 0}, 0},
};

TYPED_TEST(WahuaFinders, ChoicesForTheOperationPanel) {
    const TypeParam logic;
    for (const auto& c : kCases) {
        const Found r = Run(logic, c.finder, c.hand, c.combos, c.card);
        EXPECT_EQ(r.count, c.count) << c.what;
        EXPECT_EQ(r.out, c.out) << c.what;
    }
}

TYPED_TEST(WahuaFinders, InputsNoDealMakesFindNothingAndStayInBounds) {
    const TypeParam logic;
    const Finder all[] = {Finder::Hu, Finder::Chi, Finder::Gang, Finder::Kaichi, Finder::KaiGang};
    // A discard byte beyond the deck has no face.
    for (Finder f : all) {
        const Found r = Run(logic, f, {P34, F34, G34}, {{L34, {F34, G34}}}, 200);
        EXPECT_EQ(r.count, 0) << Name(f);
        EXPECT_EQ(r.out, (std::array<std::uint8_t, 3>{})) << Name(f);
    }
    // A hand count beyond any hand, or below zero.
    Cards big(40, P34);
    for (Finder f : all) {
        EXPECT_EQ(Run(logic, f, big, {}, 0, 23).count, 0) << Name(f);
        EXPECT_EQ(Run(logic, f, big, {}, P34, -2).count, 0) << Name(f);
    }
    // 22 cards (a full hand and the last-five card) are still looked at.
    Cards full(21, P25);
    full.push_back(P34);
    EXPECT_EQ(Run(logic, Finder::Hu, full, {}, 0).count, 1);
    // More framed copies of a face than the deck holds: three output places only.
    const Found many = Run(logic, Finder::Gang, {F34, F34, F34, G34, G34}, {}, 0);
    EXPECT_EQ(many.count, 0);
    EXPECT_EQ(many.out, (std::array<std::uint8_t, 3>{F34, F34, F34}));
    // Empty slots and bytes beyond the deck in the hand belong to no face.
    EXPECT_EQ(Run(logic, Finder::Hu, {0, 200, P34, 0}, {}, F34).out,
              (std::array<std::uint8_t, 3>{F34, P34, 0}));
    EXPECT_EQ(Run(logic, Finder::Hu, {P34, 0}, {}, 0).count, 0);
    // Combination records with a face beyond 35, a count beyond their four cards, or beyond the ten places
    // of a chair.
    EXPECT_EQ(Run(logic, Finder::KaiGang, {F34}, {{200, {F34, G34}}}, 0).count, 0);
    const Found wide = Run(logic, Finder::KaiGang, {P25}, {{L34, {F34, G34, P34, P34, P34, P34}}}, P34);
    EXPECT_EQ(wide.out, (std::array<std::uint8_t, 3>{P34, F34, G34}));
    std::vector<Combo> eleven(10, Combo{Face(1, 1), {P11, P11}});
    eleven.push_back({L34, {F34, G34}});
    EXPECT_EQ(Run(logic, Finder::KaiGang, {F34}, eleven, 0).count, 0);
    EXPECT_EQ(Run(logic, Finder::KaiGang, {F34}, eleven, 0, kListSize, -5).count, 0);
}

TYPED_TEST(WahuaFinders, FoundCardsComeFromTheHandTheCardAndTheCombinations) {
    const TypeParam logic;
    gx::Rand48 rng(65);
    const Finder all[] = {Finder::Hu, Finder::Chi, Finder::Gang, Finder::Kaichi, Finder::KaiGang};
    int foundBy[5] = {};
    for (int round = 0; round < 2000; ++round) {
        Cards deck(std::begin(TypeParam::m_cbCardListData), std::end(TypeParam::m_cbCardListData));
        for (std::size_t i = deck.size() - 1; i > 0; --i)
            std::swap(deck[i], deck[static_cast<std::size_t>(rng.lrand48()) % (i + 1)]);
        // Draw from a few faces only so that pairs, triples and combinations of one face are common.
        Cards pool;
        const int faceLimit = 1 + static_cast<int>(rng.lrand48() % 3);
        for (std::uint8_t id : deck)
            if (TypeParam::GetCardLogicValue(id) < faceLimit * 6 || TypeParam::GetCardKuang(id) == 3)
                pool.push_back(id);
        std::size_t next = 0;
        std::vector<Combo> combos;
        bool used[36] = {};
        const int comboCount = static_cast<int>(rng.lrand48() % 4);
        for (int i = 0; i < comboCount && next + 3 < pool.size(); ++i) {
            const std::uint8_t id = pool[next];
            if (TypeParam::GetCardKuang(id) == 3) {
                ++next;
                continue;
            }
            const std::uint8_t l = TypeParam::GetCardLogicValue(id);
            if (used[l]) continue;
            used[l] = true;
            Cards cs;
            const std::size_t want = 2 + static_cast<std::size_t>(rng.lrand48() % 2);
            for (std::size_t j = next; j < pool.size() && cs.size() < want; ++j)
                if (TypeParam::GetCardLogicValue(pool[j]) == l && TypeParam::GetCardKuang(pool[j]) != 3) {
                    cs.push_back(pool[j]);
                    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(j--));
                }
            if (cs.size() >= 2) combos.push_back({l, cs});
        }
        const std::size_t handSize = std::min<std::size_t>(pool.size() - next, rng.lrand48() % 22);
        const Cards hand(pool.begin() + static_cast<std::ptrdiff_t>(next),
                         pool.begin() + static_cast<std::ptrdiff_t>(next + handSize));
        const std::size_t rest = next + handSize;
        const std::uint8_t card = (rng.lrand48() % 2 == 0 || rest >= pool.size()) ? 0 : pool[rest];
        Cards allowed = hand;
        if (card) allowed.push_back(card);
        for (const auto& c : combos)
            allowed.insert(allowed.end(), c.cards.begin(), c.cards.end());
        for (Finder f : all) {
            const Cards before = hand;
            const Found r = Run(logic, f, hand, combos, card);
            ASSERT_EQ(hand, before);
            if (r.count == 0) continue;
            ASSERT_TRUE(r.count == 1 || r.count == 2 || r.count == 3) << Name(f) << " round " << round;
            if (card) {
                ASSERT_EQ(r.out[0], card) << Name(f) << " round " << round;
            }
            // Kai-chi reports two cards but fills the third place with the exposed card it gives back.
            const int filled = f == Finder::Kaichi ? 3 : r.count;
            for (int i = 0; i < filled; ++i) {
                const std::uint8_t o = r.out[i];
                if (o == 0) continue; // hu may find no single card to name
                ASSERT_NE(std::find(allowed.begin(), allowed.end(), o), allowed.end())
                    << Name(f) << " round " << round << " place " << i;
                if (o != card) {
                    ASSERT_NE(TypeParam::GetCardKuang(o), 3) << Name(f) << " round " << round;
                }
            }
            // Everything but hu gives cards of a single face.
            if (f != Finder::Hu) {
                for (int i = 1; i < filled; ++i)
                    ASSERT_EQ(TypeParam::GetCardLogicValue(r.out[i]), TypeParam::GetCardLogicValue(r.out[0]))
                        << Name(f) << " round " << round;
            }
            ++foundBy[static_cast<int>(f)];
        }
    }
    // Every finder has had its say often enough for the checks above to mean something.
    for (Finder f : all)
        EXPECT_GT(foundBy[static_cast<int>(f)], 50) << Name(f);
}

} // namespace
