// RereZa's tile logic for the operations with magic tiles standing in: the ways to make an offered
// chi, peng or gang, the gangs of one's own turn, the display form of a choice, and what a weave's
// magic tile may be recycled for.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <vector>

#include "games/mahjong/rereza/xjmj_game_logic.h"

namespace {

using namespace mahjong;
using Tiles = std::vector<uint8_t>;
using Choice = std::array<uint8_t, 4>;

// Builds the per-kind counts the logic reads. A repeated tile adds up in its slot: Counts({0x05,
// 0x05}) leaves one slot at 2 and the other 41 at 0.
std::array<uint8_t, 42> Counts(std::initializer_list<uint8_t> hand) {
    std::array<uint8_t, 42> c{};
    for (uint8_t t : hand)
        ++c[tiles::SwitchToCardIndex(t)];
    return c;
}

// Copies all four bytes of the first cbCount rows, so comparing also covers the fourth byte of a
// chi or peng, which the tables give as 0. Rows past cbCount may hold leftovers of an earlier call
// and are ignored.
std::vector<Choice> ChoicesOf(const tagOperateWeaveData& d) {
    std::vector<Choice> out;
    for (int i = 0; i < d.cbCount; ++i)
        out.push_back({d.cbCardData[i][0], d.cbCardData[i][1], d.cbCardData[i][2], d.cbCardData[i][3]});
    return out;
}

// kind is the operation bit: 0x01, 0x02 and 0x04 are a chi with the offered tile lowest, in the
// middle or highest, 0x08 is a peng and 0x10 a gang.
struct OfferCase {
    const char* name;
    // 0xFF in magic1 leaves magic0 as the only magic kind.
    uint8_t magic0, magic1;
    Tiles hand;
    uint8_t kind, tile;
    std::vector<Choice> choices; // in the order offered
};

TEST(XjChoices, WaysToMakeAnOfferedWeaveWithOneAndTwoMagicTiles) {
    // m = 0x05 (first magic), n = 0x37 (second magic).
    const OfferCase cases[] = {
        {"chi low, natural only", 0x05, 0xFF, {0x12, 0x13}, 0x01, 0x11, {{0x11, 0x12, 0x13, 0}}},
        {"chi low, one magic", 0x05, 0xFF, {0x12, 0x13, 0x05}, 0x01, 0x11,
         {{0x11, 0x12, 0x13, 0}, {0x11, 0x05, 0x13, 0}, {0x11, 0x12, 0x05, 0}}},
        {"chi middle, two magic kinds", 0x05, 0x37, {0x23, 0x05, 0x37}, 0x02, 0x24,
         {{0x24, 0x23, 0x05, 0}, {0x24, 0x05, 0x37, 0}}},
        {"chi high, the same magic twice", 0x05, 0x37, {0x05, 0x05}, 0x04, 0x29, {{0x29, 0x05, 0x05, 0}}},
        {"a neighbour of a magic kind is no real tile", 0x05, 0xFF, {0x04, 0x05}, 0x01, 0x03,
         {{0x03, 0x04, 0x05, 0}}},
        {"nor is it when it is the only magic", 0x05, 0xFF, {0x04, 0x05}, 0x02, 0x06, {}},
        {"a magic flower stands in for nothing", 0x05, 0x41, {0x12, 0x41}, 0x01, 0x11, {}},
        {"chi with no tile and no magic", 0x05, 0xFF, {0x31}, 0x01, 0x11, {}},
        {"peng natural and one magic", 0x05, 0xFF, {0x15, 0x15, 0x05}, 0x08, 0x15,
         {{0x15, 0x15, 0x15, 0}, {0x15, 0x15, 0x05, 0}}},
        {"peng on one held, both magic kinds", 0x05, 0x37, {0x15, 0x05, 0x37}, 0x08, 0x15,
         {{0x15, 0x15, 0x05, 0}, {0x15, 0x05, 0x37, 0}}},
        {"peng of two magic tiles only", 0x05, 0x37, {0x05, 0x37}, 0x08, 0x33, {{0x33, 0x05, 0x37, 0}}},
        {"gang every way", 0x05, 0x37, {0x15, 0x15, 0x15, 0x05, 0x05, 0x37}, 0x10, 0x15,
         {{0x15, 0x15, 0x15, 0x15}, {0x15, 0x15, 0x15, 0x05}, {0x15, 0x15, 0x05, 0x05}, {0x15, 0x05, 0x05, 0x37}}},
        {"gang of three magic tiles", 0x05, 0x37, {0x05, 0x37, 0x37}, 0x10, 0x27, {{0x27, 0x05, 0x37, 0x37}}},
    };
    for (const OfferCase& c : cases) {
        SCOPED_TRACE(c.name);
        CXjmjGameLogic logic;
        logic.SetMagicCard(c.magic0, 0);
        logic.SetMagicCard(c.magic1, 1);
        auto counts = Counts({});
        for (uint8_t t : c.hand)
            ++counts[tiles::SwitchToCardIndex(t)];
        tagOperateWeaveData data{};
        // No case has 99 choices, so a counting call that wrote cbCount would show.
        data.cbCount = 99;
        EXPECT_EQ(logic.GetOperateWeaveCard(counts.data(), c.kind, c.tile, data, false), c.choices.size());
        EXPECT_EQ(data.cbCount, 99) << "counting leaves the record alone";
        EXPECT_EQ(logic.GetOperateWeaveCard(counts.data(), c.kind, c.tile, data, true), c.choices.size());
        EXPECT_EQ(ChoicesOf(data), c.choices);
        // The tile count follows from the kind alone: it is 3 even for the cases that offer no
        // choice.
        EXPECT_EQ(data.cbCardCount, c.kind == 0x10 ? 4 : 3);
    }
}

// Concealed gangs come first, by rising tile and from most natural tiles to fewest, then the pengs
// that can grow, in weave order. The rows are alternatives worked out on the full hand, so the
// single 0x05 appears in six of the seven.
TEST(XjChoices, GangsOfOnesOwnTurnWithMagicTilesFillingIn) {
    CXjmjGameLogic logic;
    logic.SetMagicCard(0x05, 0);
    logic.SetMagicCard(0x06, 1);
    // One 0x13 with three magic tiles is a concealed gang; three 0x21 with them three ways; a peng of 0x13 held once and a peng of 0x31
    // reached only with a magic tile; the magic kind itself is never a concealed gang.
    auto counts = Counts({0x21, 0x21, 0x21, 0x05, 0x13, 0x06, 0x06});
    tagWeaveItemXJ weaves[2] = {};
    // A growing peng keeps its stored tiles and the added one takes the fourth byte: this weave
    // ends in 0x13 with the held tile, or in 0x05 with a magic one.
    weaves[0] = {0x08, 0x13, 1, 0, 1, {0x13, 0x13, 0x06, 0}};
    weaves[1] = {0x08, 0x31, 1, 0, 2, {0x31, 0x31, 0x31, 0}};
    tagOperateWeaveData data{};
    ASSERT_EQ(logic.AnalyseGangCardOperate(counts.data(), weaves, 2, data), WIK_GANG);
    const std::vector<Choice> expected = {
        {0x13, 0x05, 0x06, 0x06}, {0x21, 0x21, 0x21, 0x05}, {0x21, 0x21, 0x05, 0x06}, {0x21, 0x05, 0x06, 0x06},
        {0x13, 0x13, 0x06, 0x13}, {0x13, 0x13, 0x06, 0x05}, {0x31, 0x31, 0x31, 0x05}};
    EXPECT_EQ(ChoicesOf(data), expected);
    // A concealed gang belongs to no weave and reports the weave count, here 2, as its index; the
    // last three entries name the peng that grows.
    EXPECT_EQ((std::vector<uint8_t>(data.cbWeaveIndex, data.cbWeaveIndex + data.cbCount)),
              (std::vector<uint8_t>{2, 2, 2, 2, 0, 0, 1}));
    tagGangCardResultXJ result{};
    // This form lists a tile once however many ways there are: 0x13 can be a concealed gang and
    // can also extend weave 0.
    EXPECT_EQ(logic.AnalyseGangCard(counts.data(), weaves, 2, &result), WIK_GANG);
    EXPECT_EQ(Tiles(result.cbCardData, result.cbCardData + result.cbCardCount), (Tiles{0x13, 0x21, 0x31}));

    // Without magic tiles only the plain gangs remain; nothing at all gives WIK_NULL.
    CXjmjGameLogic plain;
    // This object has no magic kind set, so the 0x06 in weave 0 is carried over as a plain stored
    // tile. data still holds the seven earlier choices, so the call has to start its count afresh
    // to give two.
    auto quad = Counts({0x21, 0x21, 0x21, 0x21, 0x13});
    ASSERT_EQ(plain.AnalyseGangCardOperate(quad.data(), weaves, 2, data), WIK_GANG);
    EXPECT_EQ(ChoicesOf(data), (std::vector<Choice>{{0x21, 0x21, 0x21, 0x21}, {0x13, 0x13, 0x06, 0x13}}));
    auto none = Counts({0x21, 0x22});
    EXPECT_EQ(plain.AnalyseGangCardOperate(none.data(), weaves, 2, data), WIK_NULL);
    EXPECT_EQ(plain.AnalyseGangCard(none.data(), weaves, 2, nullptr), WIK_NULL);
}

TEST(XjChoices, DisplayFormMarksTheStandInsAndRisesForTheChiKinds) {
    CXjmjGameLogic logic;
    logic.SetMagicCard(0x05, 0);
    logic.SetMagicCard(0x41, 1);
    struct Case {
        uint8_t kind;
        Choice choice;
        Tiles shown;
    };
    const Case cases[] = {
        {0x01, {0x11, 0x05, 0x13, 0}, {0x11, 0x12 | 0x80, 0x13}},
        {0x02, {0x24, 0x23, 0x41, 0}, {0x23, 0x24, 0x25 | 0x80}},
        {0x04, {0x29, 0x05, 0x28, 0}, {0x27 | 0x80, 0x28, 0x29}},
        {0x08, {0x15, 0x15, 0x41, 0}, {0x15, 0x15, 0x15 | 0x80}},
        {0x10, {0x27, 0x05, 0x41, 0x27}, {0x27, 0x27 | 0x80, 0x27 | 0x80, 0x27}},
        {0x20, {0x27, 0x05, 0x41, 0}, {}},
    };
    for (const Case& c : cases) {
        uint8_t out[4] = {};
        const uint8_t n = logic.ChangeWeaveCardToSortCard(c.kind, c.choice.data(), out);
        EXPECT_EQ(Tiles(out, out + n), c.shown) << int(c.kind);
    }
    // The real tile each position stands for; a position the weave lacks gives the centre.
    EXPECT_EQ(CXjmjGameLogic::GetRealCardInWeave(0x02, 0x15, 1), 0x14);
    // A chi stores the called tile at position 0 and the other two in rising order, so 0x15 as the
    // highest has 0x13 at position 1 and 0x14 at position 2.
    EXPECT_EQ(CXjmjGameLogic::GetRealCardInWeave(0x04, 0x15, 2), 0x14);
    EXPECT_EQ(CXjmjGameLogic::GetRealCardInWeave(0x01, 0x15, 3), 0x15);
    EXPECT_EQ(CXjmjGameLogic::GetRealCardInWeave(0x10, 0x31, 3), 0x31);
}

// A magic tile can be taken back when the hand holds the tile it stands for and that tile is not
// itself a magic kind. In the gang case both items name the same single 0x27: listing an item does
// not use up the tile.
TEST(XjRecycle, WhatAWeavesMagicTileMayBeTakenBackFor) {
    CXjmjGameLogic logic;
    logic.SetMagicCard(0x05, 0);
    logic.SetMagicCard(0x06, 1);
    struct Case {
        const char* name;
        tagWeaveItemXJ weave;
        Tiles hand;
        bool can;
        // Hand slots count as if the hand were pushed to the end of 14 places: 14 - hand size +
        // index. Four tiles with 0x13 at index 1 give 11; three tiles with the last 0x13 at index
        // 2 give 13.
        std::vector<std::array<uint8_t, 4>> items; // real, hand slot, magic, position
    };
    const Case cases[] = {
        {"peng with the real tile in hand", {0x08, 0x13, 1, 0, 1, {0x13, 0x13, 0x05, 0}},
         {0x01, 0x13, 0x22, 0x31}, true, {{0x13, 11, 0x05, 2}}},
        {"gang with two magic tiles, the real tile once", {0x10, 0x27, 1, 0, 1, {0x27, 0x05, 0x06, 0x27}},
         {0x27, 0x11}, true, {{0x27, 12, 0x05, 1}, {0x27, 12, 0x06, 2}}},
        {"chi whose stand-in is for a tile not held", {0x01, 0x21, 1, 0, 1, {0x21, 0x05, 0x23, 0}},
         {0x21, 0x23}, false, {}},
        {"the real tile is itself a magic kind", {0x02, 0x07, 1, 0, 1, {0x07, 0x06, 0x05, 0}},
         {0x06, 0x11}, false, {}},
        {"an already recycled tile is no magic tile", {0x08, 0x13, 1, 0, 1, {0x13, 0x13, 0x13 | 0x80, 0}},
         {0x13}, false, {}},
        {"the last copy in hand is taken", {0x08, 0x13, 1, 0, 1, {0x13, 0x05, 0x13, 0}},
         {0x13, 0x02, 0x13}, true, {{0x13, 13, 0x05, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto counts = Counts({});
        for (uint8_t t : c.hand)
            ++counts[tiles::SwitchToCardIndex(t)];
        // The yes-or-no check works from counts, while the item list needs the hand in order to
        // name a slot; the two must agree.
        EXPECT_EQ(logic.IsWeaveCanRecycle(counts.data(), c.weave), c.can);
        tagRecycleItem items[kMaxRecycleItems] = {};
        const uint8_t n = logic.GetRecycleItemInWeave(c.weave, c.hand.data(), static_cast<uint8_t>(c.hand.size()), items);
        std::vector<std::array<uint8_t, 4>> got;
        for (uint8_t i = 0; i < n; ++i)
            got.push_back({items[i].cbRealCard, items[i].cbHandIndex, items[i].cbMagicCard, items[i].cbPosition});
        EXPECT_EQ(got, c.items);
    }
}

} // namespace
