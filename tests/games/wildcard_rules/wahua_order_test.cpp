/*
 * Drives qltWahuaNewOrderCard, which rearranges a hand in place and writes one type per card. In
 * the expected layouts the groups of one face come first, then framed singles, plain singles and
 * special cards, while a card drawn apart stays in the last place. The order follows the card
 * classes, so SetCardLogicOrder normally runs first; DealtLogic does this for a fixed deal, and
 * Order builds the records and the type buffer. Exact tables pin single rules, and seeded hands
 * check that no card is lost and the regions keep their order.
 */
#include "engine/random.h"
#include "tests/games/wildcard_rules/wahua_cards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

using namespace wahua_test;
using Types = std::vector<std::int32_t>;

template <class Logic> class WahuaOrder : public ::testing::Test {};
TYPED_TEST_SUITE(WahuaOrder, WahuaLogics);

struct Combo {
    std::uint8_t logicValue;
    Cards cards;
};

// Changes the caller's hand through the reference and returns the types, one per card and 0 at the
// start. A negative count stands for the whole hand.
template <class Logic>
Types Order(const Logic& logic, std::uint16_t chair, Cards& cards, bool drawnApart,
            const std::vector<Combo>& combos, int count = -1) {
    std::vector<typename Logic::ZuheType> records;
    for (const auto& c : combos)
        records.push_back(Zuhe<Logic>(c.logicValue, c.cards));
    Types types(cards.size(), 0);
    logic.qltWahuaNewOrderCard(chair, types.data(), cards.data(),
                               count < 0 ? static_cast<int>(cards.size()) : count, drawnApart, records.data(),
                               static_cast<int>(records.size()));
    return types;
}

// Chair 0 is the banker and the second dice pair is (1,1): chair 0's class-3 faces are 1-1, 1-5, 1-6,
// 2-6 and 6-6.
template <class Logic> Logic DealtLogic() {
    Logic logic;
    const std::int32_t dice[2] = {0, 0};
    logic.SetCardLogicOrder(0, dice);
    return logic;
}

// The last card, 10, is the drawn one and stays last. Groups lead by falling class, then rising
// face: 1-1 (class 3), 3-4 and 5-5 (class 2), 2-3 (class 1). The framed singles 77 and 48 follow.
// Plain singles use the same class order: 36, then 2, 3, 8, 16, 24, then 17, 23. The special card
// 110 closes the sorted part.
TYPED_TEST(WahuaOrder, WorkedHandOfTheBanker) {
    const TypeParam logic = DealtLogic<TypeParam>();
    Cards cards = {1, 37, 16, 16, 88, 45, 9, 23, 101, 65, 65, 2, 48, 36, 24, 110, 17, 77, 8, 3, 10};
    const Types types = Order(logic, 0, cards, true, {});
    EXPECT_EQ(cards,
              (Cards{37, 1, 88, 16, 101, 65, 65, 45, 9, 77, 48, 36, 2, 3, 8, 16, 24, 17, 23, 110, 10}));
    // Groups and framed singles get 0 here, loose plain cards 1 and the special card 4. The second
    // 16 is a spare copy of the grouped face 3-4: it is placed among the plain singles and gets 2.
    // The drawn 10 finds no partner and gets 1.
    EXPECT_EQ(types, (Types{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 1, 1, 1, 4, 1}));
}

// P, F and G are frames 0, 1 and 2, and the digits are the face; L34 is the bare face value that a
// combination record carries.
constexpr std::uint8_t P34 = C(3, 4, 0), F34 = C(3, 4, 1), G34 = C(3, 4, 2);
constexpr std::uint8_t P45 = C(4, 5, 0), F45 = C(4, 5, 1), F25 = C(2, 5, 1);
const std::uint8_t L34 = Face(3, 4);

// A card's type depends on the rest of the hand. A framed single gets 0 while a loose plain single
// remains and 1 when there is none. In {P45, F34} with P45 drawn, the two P45 pair up and get 0,
// which leaves no plain single, so F34 gets 1.
TYPED_TEST(WahuaOrder, GroupsSinglesAndTheDrawnCard) {
    const TypeParam logic = DealtLogic<TypeParam>();
    const struct {
        const char* what;
        Cards in;
        // When true, the last card of the input is the drawn one: it is matched against the others
        // but keeps the last place.
        bool drawnApart;
        // A face listed here forms no group in the hand, and a plain card of it gets 2: with 3-4
        // exposed, {P45, P34} gives {1, 2}.
        std::vector<Combo> combos;
        Cards out;
        Types types;
    } cases[] = {
        {"only special cards", {110, 111, 117}, false, {}, {117, 111, 110}, {4, 4, 4}},
        {"frames 2, 1, 0 group two", {P34, G34, F34}, false, {}, {G34, F34, P34}, {0, 0, 2}},
        {"frames 2, 1, 1 group three", {F34, G34, F34}, false, {}, {G34, F34, F34}, {0, 0, 0}},
        {"an exposed face never groups",
         {F34, G34, P34},
         false,
         {{L34, {P34, P34}}},
         {F34, G34, P34},
         {0, 0, 2}},
        {"framed singles go when no plain single is left", {F34, F45}, false, {}, {F34, F45}, {1, 1}},
        {"framed singles stay while a plain single is left", {F34, P45}, false, {}, {F34, P45}, {0, 1}},
        {"a plain drawn card pairs the last plain single",
         {P45, F34, P45},
         true,
         {},
         {F34, P45, P45},
         {1, 0, 0}},
        {"a plain drawn card pairs a plain single, another one left",
         {P45, P34, F25, P34},
         true,
         {},
         {F25, P34, P45, P34},
         {0, 0, 1, 0}},
        {"the drawn card stays behind its group", {P34, P34, P34}, true, {}, {P34, P34, P34}, {0, 0, 2}},
        {"a framed drawn card marks the plain card of its group",
         {P34, P34, F34},
         true,
         {},
         {P34, P34, F34},
         {0, 2, 0}},
        {"a plain drawn card of an exposed face", {P45, P34}, true, {{L34, {F34, G34}}}, {P45, P34}, {1, 2}},
        {"a framed drawn card of an exposed face, plain singles left",
         {P45, F34},
         true,
         {{L34, {P34, P34}}},
         {P45, F34},
         {1, 0}},
        {"a framed drawn card of an exposed face, no plain single",
         {F45, F34},
         true,
         {{L34, {P34, P34}}},
         {F45, F34},
         {1, 1}},
        {"a framed drawn card pairs a framed single", {G34, P45, F34}, true, {}, {G34, P45, F34}, {0, 1, 0}},
        {"a framed drawn card pairs the last plain single",
         {P34, F45, F34},
         true,
         {},
         {F45, P34, F34},
         {1, 0, 0}},
        {"a framed drawn card, only framed singles", {G34, F45, F34}, true, {}, {G34, F45, F34}, {0, 1, 0}},
        {"a framed drawn card, only framed singles of other faces", {F45, F34}, true, {}, {F45, F34}, {1, 1}},
        {"a lone drawn card", {P34}, true, {}, {P34}, {1}},
        {"a drawn special card", {P45, 110}, true, {}, {P45, 110}, {1, 4}},
    };
    for (const auto& c : cases) {
        Cards cards = c.in;
        const Types types = Order(logic, 0, cards, c.drawnApart, c.combos);
        EXPECT_EQ(cards, c.out) << c.what;
        EXPECT_EQ(types, c.types) << c.what;
    }
}

TYPED_TEST(WahuaOrder, HandsNoDealMakesKeepEveryCard) {
    // Before the dice no face has a class; the cards still stay in the hand.
    const TypeParam fresh;
    // Class 0 must not make a face drop out: the framed card still leads a group, and the spare
    // plain copy gets 2.
    Cards cards = {P34, P34, F34};
    EXPECT_EQ(Order(fresh, 0, cards, false, {}), (Types{0, 0, 2}));
    EXPECT_EQ(cards, (Cards{F34, P34, P34}));

    const TypeParam logic = DealtLogic<TypeParam>();
    // Empty slots and bytes beyond the deck are kept with the special cards.
    cards = {0, 200, P34};
    EXPECT_EQ(Order(logic, 0, cards, false, {}), (Types{1, 4, 4}));
    EXPECT_EQ(cards, (Cards{P34, 200, 0}));
    // Nine copies of one face: the face table holds eight, the ninth is kept untouchable.
    cards = Cards(9, P34);
    const Types nine = Order(logic, 0, cards, false, {});
    EXPECT_EQ(cards, Cards(9, P34));
    EXPECT_EQ(nine.back(), 4);
    // A chair beyond the table, a count beyond a hand or none at all: nothing is written.
    for (const auto& [chair, count] : {std::pair<int, int>{4, 3}, {0xFFFF, 3}, {0, 22}, {0, 0}}) {
        // The row has all 22 places, so a count of 22 stays inside the buffer and tests the hand
        // limit alone. F45 stands in front because sorting would move it behind the group of P34.
        Cards row(22, P34);
        row[0] = F45;
        const Cards before = row;
        std::vector<typename TypeParam::ZuheType> none;
        // 7 is not among the types the ordering gives, so any write would show. Order starts from
        // its own zeroed buffer, which is why the method is called directly.
        Types types(22, 7);
        logic.qltWahuaNewOrderCard(static_cast<std::uint16_t>(chair), types.data(), row.data(), count, false,
                                   none.data(), 0);
        EXPECT_EQ(row, before) << chair << " " << count;
        EXPECT_EQ(types, Types(22, 7)) << chair << " " << count;
    }
}

TYPED_TEST(WahuaOrder, SeededHandsArePermutationsWithTheirRegionsInOrder) {
    gx::Rand48 rng(105);
    for (int round = 0; round < 1500; ++round) {
        TypeParam logic;
        const std::int32_t dice[2] = {static_cast<std::int32_t>(rng.lrand48() % 6),
                                      static_cast<std::int32_t>(rng.lrand48() % 6)};
        logic.SetCardLogicOrder(static_cast<std::uint16_t>(rng.lrand48() % 4), dice);
        const auto chair = static_cast<std::uint16_t>(rng.lrand48() % 4);
        Cards deck(std::begin(TypeParam::m_cbCardListData), std::end(TypeParam::m_cbCardListData));
        for (std::size_t i = deck.size() - 1; i > 0; --i)
            std::swap(deck[i], deck[static_cast<std::size_t>(rng.lrand48()) % (i + 1)]);
        // A few faces only, so that groups and pairs with the drawn card are common.
        Cards pool;
        // Values below 12 are the 11 faces whose low die is 1 or 2. With six cards each and the 10
        // special cards the pool has 76, more than the largest hand of 21.
        for (std::uint8_t id : deck)
            if (TypeParam::GetCardLogicValue(id) < 12 || TypeParam::GetCardKuang(id) == 3) pool.push_back(id);
        std::vector<Combo> combos;
        if (rng.lrand48() % 2) combos.push_back({Face(1, 1), {C(1, 1, 0), C(1, 1, 1)}});
        const int count = 1 + static_cast<int>(rng.lrand48() % 21);
        const bool drawnApart = rng.lrand48() % 3 != 0;
        const Cards hand(pool.begin(), pool.begin() + count);
        Cards cards = hand;
        const Types types = Order(logic, chair, cards, drawnApart, combos);
        // The sorted part leaves out the drawn card. If the drawn card is the whole hand, n is 0
        // and the position checks have nothing to visit.
        const int n = count - (drawnApart ? 1 : 0);
        // Compares only the sorted part; a permutation check over the whole hand would miss a
        // drawn card that changed places with another.
        ASSERT_TRUE(std::is_permutation(cards.begin(), cards.begin() + n, hand.begin(), hand.begin() + n))
            << round;
        if (drawnApart) {
            ASSERT_EQ(cards.back(), hand.back()) << round;
        }
        // Special cards exactly at the back and of type 4; framed cards never behind plain singles.
        int firstSpecial = n, firstPlainSingle = n;
        // Both markers start at n, which stands for "none seen", and min keeps the first position
        // found.
        for (int i = 0; i < n; ++i) {
            const bool special = TypeParam::GetCardKuang(cards[i]) == 3;
            // Comparing the two conditions checks both directions: a special card must have type
            // 4, and no other card may have it.
            ASSERT_EQ(types[i] == 4, special) << round << " at " << i;
            if (special) firstSpecial = std::min(firstSpecial, i);
            // A loose plain card comes from the plain singles, which only plain cards and the special
            // cards follow.
            if (types[i] == 1 && TypeParam::GetCardKuang(cards[i]) == 0)
                firstPlainSingle = std::min(firstPlainSingle, i);
            if (i > firstSpecial) {
                ASSERT_TRUE(special) << round << " at " << i;
            }
        }
        // Without a loose plain card the start is n, so the loop does not run.
        for (int i = firstPlainSingle; i < firstSpecial; ++i) {
            ASSERT_EQ(TypeParam::GetCardKuang(cards[i]), 0) << round << " at " << i;
        }
        // Also covers the drawn card, which the position checks leave out. A type of 3 would fail
        // here.
        for (std::int32_t t : types)
            ASSERT_TRUE(t == 0 || t == 1 || t == 2 || t == 4) << round;
    }
}

} // namespace
