/*
 * Checks the basic operations of both flower-card logic classes: splitting a card byte into face
 * and frame, sorting a hand, removing cards from it, and deriving card classes from banker and
 * dice. The byte lookups are static and need no setup. Class lookups read a table that
 * SetCardLogicOrder fills from the banker chair and the second dice pair, so that call has to come
 * before any lookup that expects a class. Fixed tables pin exact results, and a seeded shuffle
 * checks sorting by its general properties.
 */
#include "engine/random.h"
#include "tests/games/wildcard_rules/wahua_cards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <set>

namespace {

using namespace wahua_test;

template <class Logic> class WahuaCards : public ::testing::Test {};
TYPED_TEST_SUITE(WahuaCards, WahuaLogics);

// The cases sit around the borders of the 36-id frames: 36 ends frame 0, and 37 starts frame 1
// with the face back at 0. For id 88, (88 - 1) % 36 = 15 is face 3-4 and (88 - 1) / 36 = 2 is the
// frame. Value 255 means no face; 0, 118 and 255 give it, yet they still report a frame.
TYPED_TEST(WahuaCards, FaceAndFrameOfEveryByte) {
    const struct {
        std::uint8_t id, value, frame;
    } cases[] = {
        {0, 255, 0}, {1, 0, 0},    {36, 35, 0}, {16, 15, 0}, {37, 0, 1},    {72, 35, 1},   {73, 0, 2},
        {88, 15, 2}, {108, 35, 2}, {109, 0, 3}, {117, 8, 3}, {118, 255, 3}, {255, 255, 7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TypeParam::GetCardLogicValue(c.id), c.value) << int(c.id);
        EXPECT_EQ(TypeParam::GetCardKuang(c.id), c.frame) << int(c.id);
    }
    EXPECT_EQ(C(3, 4, 2), 88);
    EXPECT_EQ(Face(6, 6), 35);
}

// Expects 3, 2 and 1 copies of a face in frames 0, 1 and 2, plus nine special ids in frame 3 of
// which 117 is held twice: 21 * 6 + 10 = 136 cards.
TYPED_TEST(WahuaCards, DeckHoldsEachFaceSixTimesAndTheSpecialCards) {
    std::map<std::uint8_t, int> copies;
    for (std::uint8_t id : TypeParam::m_cbCardListData)
        ++copies[id];
    std::set<int> faces;
    int total = 0;
    for (const auto& [id, n] : copies) {
        total += n;
        const int frame = TypeParam::GetCardKuang(id);
        ASSERT_LE(frame, 3) << int(id);
        if (frame == 3) {
            EXPECT_EQ(n, id == 117 ? 2 : 1) << int(id);
            continue;
        }
        const int face = TypeParam::GetCardLogicValue(id);
        // Undoes the face formula: 15 gives low 15 / 6 + 1 = 3 and high 15 % 6 + 1 = 4. The check
        // on low and high rejects values that only mirror a face, such as 20 for 4-3.
        const int low = face / 6 + 1, high = face % 6 + 1;
        EXPECT_LE(low, high) << "face " << face << " is no pair of die faces i <= j";
        EXPECT_EQ(n, 3 - frame) << int(id);
        faces.insert(face);
    }
    EXPECT_EQ(total, wildcard::WAHUA_DECK_COUNT);
    EXPECT_EQ(faces.size(), 21u);
    EXPECT_EQ(copies.size(), 21u * 3 + 9);
}

TYPED_TEST(WahuaCards, SortPutsHigherFramesFirstThenHigherIds) {
    const TypeParam logic;
    const struct {
        Cards in, out;
    } cases[] = {
        {{1, 110, 37, 88, 16, 52}, {110, 88, 52, 37, 16, 1}},
        {{117, 109, 117, 73}, {117, 117, 109, 73}},
        {{16, 36, 1}, {36, 16, 1}},
        {{5}, {5}},
        // A byte beyond the deck falls in frame 3 or above, an empty slot in frame 0.
        {{0, 120, 110, 2}, {120, 110, 2, 0}},
    };
    for (const auto& c : cases) {
        Cards v = c.in;
        logic.SortCardList(v.data(), static_cast<std::uint8_t>(v.size()));
        EXPECT_EQ(v, c.out);
    }
    // The two cards are in ascending order, so any sorting despite the count of 0 would show as a
    // swap.
    Cards untouched = {1, 88};
    logic.SortCardList(untouched.data(), 0);
    EXPECT_EQ(untouched, (Cards{1, 88}));
}

// The fixed seed makes a failing round repeatable. Two properties together pin the result for
// hands of 0 to 21 cards: no card is lost or added, and neighbours are in order.
TYPED_TEST(WahuaCards, SortOfSeededHandsIsAnOrderedPermutation) {
    const TypeParam logic;
    gx::Rand48 rng(55);
    for (int round = 0; round < 300; ++round) {
        Cards deck(std::begin(TypeParam::m_cbCardListData), std::end(TypeParam::m_cbCardListData));
        for (std::size_t i = deck.size() - 1; i > 0; --i)
            std::swap(deck[i], deck[static_cast<std::size_t>(rng.lrand48()) % (i + 1)]);
        Cards hand(deck.begin(), deck.begin() + rng.lrand48() % 22);
        Cards sorted = hand;
        logic.SortCardList(sorted.data(), static_cast<std::uint8_t>(sorted.size()));
        EXPECT_TRUE(std::is_permutation(sorted.begin(), sorted.end(), hand.begin(), hand.end()));
        // Starting at 1 skips hands of zero or one card. Equal neighbours are accepted because the
        // deck holds several copies of some ids.
        for (std::size_t i = 1; i < sorted.size(); ++i) {
            const auto ka = TypeParam::GetCardKuang(sorted[i - 1]), kb = TypeParam::GetCardKuang(sorted[i]);
            ASSERT_TRUE(ka > kb || (ka == kb && sorted[i - 1] >= sorted[i])) << round << " at " << i;
        }
    }
}

// Removal packs the survivors to the front in their old order and leaves the bytes behind them as
// they were. Taking 88 and 1 out of {1, 16, 88, 117, 52} puts 16, 117, 52 in the first three
// places, while the old 117, 52 remain in the last two. The result only tells success, so a caller
// has to lower its own card count. A failed call writes nothing, even if some of the listed cards
// were found.
TYPED_TEST(WahuaCards, RemoveIsAllOrNothing) {
    const TypeParam logic;
    const struct {
        const char* what;
        Cards hand, remove;
        bool ok;
        Cards after; // the whole buffer afterwards
    } cases[] = {
        {"two found", {1, 16, 88, 117, 52}, {88, 1}, true, {16, 117, 52, 117, 52}},
        {"one copy of 117 per listed card", {117, 117, 5}, {117}, true, {117, 5, 5}},
        {"both copies of 117", {117, 5, 117}, {117, 117}, true, {5, 5, 117}},
        {"one missing card keeps the hand", {1, 16, 88}, {16, 52}, false, {1, 16, 88}},
        {"a card held once asked twice", {1, 16, 88}, {16, 16}, false, {1, 16, 88}},
        {"an empty slot is no card to remove", {1, 0, 88}, {0}, false, {1, 0, 88}},
        {"more cards than the hand holds", {1}, {1, 1}, false, {1}},
        {"nothing to remove", {1, 16}, {}, true, {1, 16}},
    };
    for (const auto& c : cases) {
        Cards hand = c.hand;
        EXPECT_EQ(logic.RemoveCard(c.remove.data(), static_cast<std::uint8_t>(c.remove.size()), hand.data(),
                                   static_cast<std::uint8_t>(hand.size())),
                  c.ok)
            << c.what;
        EXPECT_EQ(hand, c.after) << c.what;
    }
    // 21 cards is the largest hand; from 22 on nothing is removed.
    Cards full(21, 16);
    const std::uint8_t one = 16;
    EXPECT_TRUE(logic.RemoveCard(&one, 1, full.data(), 21));
    Cards big(22, 16);
    EXPECT_FALSE(logic.RemoveCard(&one, 1, big.data(), 22));
    EXPECT_EQ(big, Cards(22, 16));
}

// Faces of class 3 for a chair: 1-5, 2-6, its seat face and the three yaozhang faces.
TYPED_TEST(WahuaCards, YaozhangCardsFromTheSecondDicePair) {
    // Dice count from 1 here. A pair shares its row with the pair made by taking both dice from 7:
    // (1, 2) and (5, 6) both give 2, 30 and 16, where 2 and 30 are the plain ids of faces 1-2 and
    // 5-6. The pairs that add up to 7 map onto themselves and share one row, made of their own
    // three faces.
    const struct {
        int d1, d2;
        std::array<std::uint8_t, 3> yaozhang;
    } cases[] = {
        {1, 1, {36, 1, 6}},
        {6, 6, {36, 1, 6}},
        {1, 2, {2, 30, 16}},
        {5, 6, {2, 30, 16}},
        {1, 3, {3, 24, 11}},
        {4, 6, {3, 24, 11}},
        {1, 4, {4, 18, 11}},
        {3, 6, {4, 18, 11}},
        {1, 5, {5, 12, 16}},
        {2, 6, {5, 12, 16}},
        {1, 6, {6, 11, 16}},
        {2, 5, {6, 11, 16}},
        {3, 4, {6, 11, 16}},
        {2, 2, {8, 29, 11}},
        {5, 5, {8, 29, 11}},
        {2, 3, {9, 23, 6}},
        {4, 5, {9, 23, 6}},
        {2, 4, {10, 17, 6}},
        {3, 5, {10, 17, 6}},
        {3, 3, {15, 22, 16}},
        {4, 4, {15, 22, 16}},
        // The first die above the second matches no row.
        {4, 3, {0, 0, 0}},
        {2, 1, {0, 0, 0}},
        {6, 5, {0, 0, 0}},
        // Dice outside 1..6 match none either.
        {0, 3, {0, 0, 0}},
        {1, 7, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        TypeParam logic;
        // SetCardLogicOrder takes dice counted from 0, so the table's 0 and 7 reach it as -1 and
        // 6.
        const std::int32_t dice[2] = {c.d1 - 1, c.d2 - 1};
        logic.SetCardLogicOrder(0, dice);
        EXPECT_EQ(std::to_array(logic.m_cbYaozhangCard), c.yaozhang) << c.d1 << "," << c.d2;
    }
}

// Compares the class table with a separate model for 4 bankers, 36 ordered dice pairs, 4 chairs
// and 36 values. A face keeps its base class unless the chair's set raises it to 3. With dice (1,
// 1) the yaozhang cards are 36, 1 and 6, so 1-1 rises from 2 to 3 while 1-2 stays at 2.
TYPED_TEST(WahuaCards, CardClassesFollowBaseTableSeatAndYaozhang) {
    // Base classes by face; 0 marks the values that are no face.
    std::map<std::uint8_t, int> base = {
        {Face(1, 1), 2}, {Face(1, 2), 2}, {Face(1, 3), 2}, {Face(1, 4), 1}, {Face(1, 5), 3}, {Face(1, 6), 2},
        {Face(2, 2), 2}, {Face(2, 3), 1}, {Face(2, 4), 1}, {Face(2, 5), 2}, {Face(2, 6), 3}, {Face(3, 3), 2},
        {Face(3, 4), 2}, {Face(3, 5), 1}, {Face(3, 6), 1}, {Face(4, 4), 2}, {Face(4, 5), 1}, {Face(4, 6), 2},
        {Face(5, 5), 2}, {Face(5, 6), 2}, {Face(6, 6), 2},
    };
    // Indexed by distance from the banker, not by chair number: with banker 2, chair 3 has seat
    // face 3-3 and chair 1 has 1-1.
    const std::uint8_t seatFace[4] = {Face(6, 6), Face(3, 3), Face(4, 4), Face(1, 1)};
    for (int banker = 0; banker < 4; ++banker) {
        for (int a = 0; a < 6; ++a) {
            for (int b = 0; b < 6; ++b) {
                TypeParam logic;
                const std::int32_t dice[2] = {a, b};
                logic.SetCardLogicOrder(static_cast<std::uint16_t>(banker), dice);
                for (int s = 0; s < 4; ++s) {
                    const int chair = (banker + s) % 4;
                    std::set<int> three = {Face(1, 5), Face(2, 6), seatFace[s]};
                    for (std::uint8_t y : logic.m_cbYaozhangCard)
                        if (y != 0) three.insert(TypeParam::GetCardLogicValue(y));
                    for (int l = 0; l < 36; ++l) {
                        const auto it = base.find(static_cast<std::uint8_t>(l));
                        const int expected = it == base.end() ? 0 : (three.count(l) ? 3 : it->second);
                        ASSERT_EQ(logic.GetCardDZXType(static_cast<std::uint16_t>(chair),
                                                       static_cast<std::uint8_t>(l)),
                                  expected)
                            << "banker " << banker << " dice " << a << b << " chair " << chair << " face "
                            << l;
                        ASSERT_EQ(logic.m_nCardClass[chair][l], expected);
                    }
                }
            }
        }
    }
}

TYPED_TEST(WahuaCards, ClassLookupsOutsideTheTableGiveZero) {
    TypeParam logic;
    // Before any dice the classes are all 0.
    EXPECT_EQ(logic.GetCardDZXType(0, Face(1, 5)), 0);
    EXPECT_EQ(std::to_array(logic.m_cbYaozhangCard), (std::array<std::uint8_t, 3>{0, 0, 0}));
    const std::int32_t dice[2] = {2, 3}; // (3,4): yaozhang 6, 11, 16
    logic.SetCardLogicOrder(2, dice);
    EXPECT_EQ(std::to_array(logic.m_cbYaozhangCard), (std::array<std::uint8_t, 3>{6, 11, 16}));
    // The banker's seat face 6-6 is class 3; 1-1 is the seat face of the chair before the banker.
    EXPECT_EQ(logic.GetCardDZXType(2, Face(6, 6)), 3);
    EXPECT_EQ(logic.GetCardDZXType(1, Face(1, 1)), 3);
    EXPECT_EQ(logic.GetCardDZXType(2, Face(1, 1)), 2);
    // Face 1-5 is class 3 for each of the four chairs, so a 0 here can only come from the chair
    // being out of range.
    EXPECT_EQ(logic.GetCardDZXType(4, Face(1, 5)), 0);
    EXPECT_EQ(logic.GetCardDZXType(0xFFFF, Face(1, 5)), 0);
    EXPECT_EQ(logic.GetCardDZXType(0, 36), 0);
    EXPECT_EQ(logic.GetCardDZXType(0, 255), 0);
    // An unset banker chair still addresses the four chairs only.
    logic.SetCardLogicOrder(0xFFFF, dice);
    // 0xFFFF % 4 = 3, so chair 3 now has the banker's seat face. Under banker 2 its seat face was
    // 3-3 and 6-6 had its base class 2, so the 3 also shows that a second call rebuilds the table.
    EXPECT_EQ(logic.GetCardDZXType(3, Face(6, 6)), 3);
}

} // namespace
