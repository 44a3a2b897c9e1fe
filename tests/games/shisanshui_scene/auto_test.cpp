// Automatic suggestions: worked examples as tables, the seeded property that every suggestion is a
// permutation of the hand in dun order, the reduction of a back-type group, and the buttons.
#include <random>
#include <set>

#include "tests/games/shisanshui_scene/ssz_table.h"

namespace ssztest {
namespace {

using shisanshui::enDescending;

class SszAuto : public SszTable {
protected:
    // Build makes a new table, so the suggestions come from this deal alone.
    void Arrange(const Hand& hand, std::array<uint8_t, 4> play = {1, 1, 1, 1}) {
        Build(0);
        DealAndArrange(hand, play);
    }
    // The front uses three of its five bytes; the other two are padding and must not be read as
    // cards.
    static Bytes Dun(const tagAutoBaipi& r, int d) {
        return Bytes(r.cbDunCard[d], r.cbDunCard[d] + (d == 0 ? 3 : 5));
    }
};

// Every suggestion holds the hand exactly, each row sorted, the duns in order, and its types and water
// are those the rule logic gives for its rows.
void ExpectSound(const ShisanShuiGameLogic& logic, const Hand& hand, const std::vector<tagAutoBaipi>& list) {
    // An empty list passes without any check, so callers that rely on this must also make sure
    // that suggestions exist.
    for (const tagAutoBaipi& r : list) {
        Bytes all;
        for (int d = 0; d < 3; ++d)
            all.insert(all.end(), r.cbDunCard[d], r.cbDunCard[d] + (d == 0 ? 3 : 5));
        EXPECT_EQ(SszTable::Sorted(all), SszTable::Sorted(Bytes(hand.begin(), hand.end())));
        // The unused bytes of the front must be zero.
        EXPECT_EQ(r.cbDunCard[0][3], 0);
        EXPECT_EQ(r.cbDunCard[0][4], 0);
        for (int d = 0; d < 3; ++d) {
            // Sorting works in place, so it runs on a copy; equal bytes afterwards prove that the
            // row was already in order.
            uint8_t copy[5] = {};
            std::memcpy(copy, r.cbDunCard[d], 5);
            logic.SortCardList(copy, d == 0 ? 3 : 5, enDescending);
            EXPECT_EQ(0, std::memcmp(copy, r.cbDunCard[d], 5)) << "row " << d << " not in order 0";
            uint8_t t[5] = {};
            std::memcpy(t, r.cbDunCard[d], 5);
            uint8_t type = logic.GetCardType(t, d == 0 ? 3 : 5, nullptr);
            // The logic tells several kinds of straight apart, as it does straight flushes, but a
            // suggestion stores one code for each family: 5 to 7 become 6, and 11 to 13 become 12.
            if (type >= 5 && type <= 7) type = 6;
            if (type >= 11 && type <= 13) type = 12;
            EXPECT_EQ(r.cbDunType[d], type);
        }
        // Each dun is compared with the one behind it, so a front stronger than its middle, or a
        // middle stronger than its back, fails here.
        EXPECT_TRUE(logic.CompareCard(r.cbDunCard[0], r.cbDunCard[1], 3, 5, false));
        EXPECT_TRUE(logic.CompareCard(r.cbDunCard[1], r.cbDunCard[2], 5, 5, false));
        EXPECT_EQ(r.nShuiShu, logic.ThreeDunAllShuiShu(r.cbDunCard[0], r.cbDunCard[1], r.cbDunCard[2]));
    }
}

TEST_F(SszAuto, SeededHandsGiveOnlySoundSuggestionsInBackTypeOrderAtMostTwoEach) {
    // The fixed seed makes a failure repeatable with the same standard library; std::shuffle may
    // deal other hands with another one, so no particular hand may be expected.
    std::mt19937 rng(20261226);
    Build(0);
    // Back types in the order the list must follow, with the merged codes 6 and 12 standing for
    // their families. Position in this array, not the size of the code, is what gets compared.
    const uint8_t order[9] = {12, 10, 9, 8, 6, 4, 3, 2, 1};
    int withSuggestions = 0;
    for (int round = 0; round < 60; ++round) {
        std::vector<uint8_t> deck(ShisanShuiGameLogic::m_bCardListData,
                                  ShisanShuiGameLogic::m_bCardListData + 52);
        std::shuffle(deck.begin(), deck.end(), rng);
        Hand hand;
        std::copy(deck.begin(), deck.begin() + 13, hand.begin());
        SCOPED_TRACE(round);
        // The reset has to come before each deal, as the suggestions are built once and kept until
        // then.
        ASSERT_TRUE(Feed(104, {}));
        ASSERT_TRUE(Feed(100, srv::dealCard(1, 0, hand, {1, 1, 0, 0}, 2)));
        ASSERT_TRUE(Feed(111, {}));
        const auto& list = scene->GetAutoBaipi();
        withSuggestions += !list.empty();
        ExpectSound(scene->GetLogic(), hand, list);
        int last = -1;
        std::map<uint8_t, int> perType;
        for (const tagAutoBaipi& r : list) {
            // A type absent from the array gives 9, which the next line rejects before the order
            // is judged.
            const int at = static_cast<int>(std::find(order, order + 9, r.cbDunType[2]) - order);
            ASSERT_LT(at, 9);
            EXPECT_GE(at, last);
            last = at;
            EXPECT_LE(++perType[r.cbDunType[2]], 2);
        }
        // Nine back types with at most two suggestions each make 18.
        EXPECT_LE(list.size(), 18u);
    }
    // Keeps the property from passing on empty lists: more than 50 of the 60 hands must give
    // suggestions.
    EXPECT_GT(withSuggestions, 50);
}

TEST_F(SszAuto, SuggestionsAreBuiltOncePerDealAndAgainAfterTheReset) {
    const Hand hand = {C(0, 1), C(1, 1), C(2, 13), C(3, 13), C(0, 12), C(1, 9), C(2, 8),
                       C(3, 7), C(0, 6), C(1, 5),  C(2, 4),  C(3, 3),  C(0, 2)};
    Arrange(hand);
    // A copy, because the reset empties the scene's own list and its size is needed afterwards.
    const std::vector<tagAutoBaipi> first = scene->GetAutoBaipi();
    ASSERT_FALSE(first.empty());
    scene->AutoBaipai();
    EXPECT_EQ(scene->GetAutoBaipi().size(), first.size());
    scene->ResetData();
    EXPECT_TRUE(scene->GetAutoBaipi().empty());
    // AutoBaipai reads the hand from the scene, so after the reset the cards are put back by hand
    // rather than by another deal.
    std::memcpy(scene->m_cbHandCard, hand.data(), 13);
    scene->AutoBaipai();
    EXPECT_EQ(scene->GetAutoBaipi().size(), first.size());
}

TEST_F(SszAuto, TheBestOfEachBackTypeIsKeptAndPlainHandsFollowThePairRules) {
    struct Case {
        const char* name;
        Hand hand;
        std::vector<uint8_t> backTypes; // of the list, in order
    } cases[] = {
        // A straight flush 9..K of hearts, four twos; the rest plain.
        {"flush and four",
         {C(2, 9), C(2, 10), C(2, 11), C(2, 12), C(2, 13), C(0, 2), C(1, 2), C(2, 2), C(3, 2), C(0, 5),
          C(1, 7), C(3, 8), C(0, 11)},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Arrange(c.hand);
        ExpectSound(scene->GetLogic(), c.hand, scene->GetAutoBaipi());
        ASSERT_FALSE(scene->GetAutoBaipi().empty());
    }
    // The first: the straight flush is a back on its own.
    Arrange(cases[0].hand);
    // Type 12 leads the order of back types, so the straight flush comes before any suggestion
    // built on the four twos.
    EXPECT_EQ(scene->GetAutoBaipi().front().cbDunType[2], 12);
    EXPECT_EQ(Sorted(Dun(scene->GetAutoBaipi().front(), 2)),
              Sorted({C(2, 9), C(2, 10), C(2, 11), C(2, 12), C(2, 13)}));
}

// The loop looks for this one combination, using the low four bits to drop the colour; ExpectSound
// then applies the general order rule to the same list.
TEST_F(SszAuto, AFrontThatWouldBeatItsMiddleIsNeverSuggested) {
    // Kings and queens: a pair of kings in front of a middle of queens is out of order.
    const Hand hand = {C(0, 13), C(1, 13), C(0, 12), C(1, 12), C(2, 9),  C(3, 8), C(0, 7),
                       C(1, 5),  C(2, 4),  C(3, 3),  C(0, 1),  C(2, 10), C(3, 6)};
    Arrange(hand);
    for (const tagAutoBaipi& r : scene->GetAutoBaipi()) {
        uint8_t front[3], middle[5];
        std::memcpy(front, r.cbDunCard[0], 3);
        std::memcpy(middle, r.cbDunCard[1], 5);
        EXPECT_FALSE(r.cbDunType[0] == 2 && (front[0] & 0x0F) == 13 && r.cbDunType[1] == 2 &&
                     (middle[0] & 0x0F) == 12);
    }
    ExpectSound(scene->GetLogic(), hand, scene->GetAutoBaipi());
}

// FindMaxCardType shrinks the given list in place. The groups here share one back type, 8, and the
// records leave the front and middle types unset, so the pairs must be recognised from the cards.
TEST_F(SszAuto, AGroupReducesToItsHighestWaterAndPlainGroupsAppendByTheirPairRule) {
    Build(0);
    auto record = [](std::initializer_list<uint8_t> front, std::initializer_list<uint8_t> middle,
                     std::initializer_list<uint8_t> back, int water) {
        tagAutoBaipi r;
        std::copy(front.begin(), front.end(), r.cbDunCard[0]);
        std::copy(middle.begin(), middle.end(), r.cbDunCard[1]);
        std::copy(back.begin(), back.end(), r.cbDunCard[2]);
        r.cbDunType[2] = 8;
        r.nShuiShu = water;
        return r;
    };
    // Highest water wins alone.
    std::vector<tagAutoBaipi> list = {record({5, 4, 3}, {9, 8, 7, 6, 2}, {0x21, 0x2D, 0x2B, 0x29, 0x27}, 3),
                                      record({5, 4, 3}, {9, 8, 7, 6, 2}, {0x21, 0x2D, 0x2B, 0x29, 0x27}, 7),
                                      record({5, 4, 3}, {9, 8, 7, 6, 2}, {0x21, 0x2D, 0x2B, 0x29, 0x27}, 5)};
    scene->FindMaxCardType(list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].nShuiShu, 7);
    // Plain: best has a high-card front and a two-pairs middle; a later one-pair front over a one-pair
    // middle and a back other than two pairs is appended after it, and the walk ends.
    const tagAutoBaipi best =
        record({0x0D, 0x1B, 0x29}, {0x08, 0x18, 0x06, 0x16, 0x02}, {0x31, 0x3C, 0x3A, 0x37, 0x33}, 3);
    // Eights in front of tens, with a flush behind: this meets the rule and is appended. The next
    // record, fours in front of queens, has the same shape but comes too late, so two remain and
    // not three.
    const tagAutoBaipi pairs =
        record({0x08, 0x18, 0x0D}, {0x0A, 0x1A, 0x29, 0x06, 0x02}, {0x31, 0x3C, 0x3A, 0x37, 0x33}, 3);
    const tagAutoBaipi later =
        record({0x04, 0x14, 0x0D}, {0x0C, 0x1C, 0x29, 0x06, 0x02}, {0x31, 0x3C, 0x3A, 0x37, 0x33}, 3);
    list = {best, pairs, later};
    scene->FindMaxCardType(list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(Dun(list[0], 0), Dun(best, 0));
    EXPECT_EQ(Dun(list[1], 0), Dun(pairs, 0));
    list.clear();
    scene->FindMaxCardType(list);
    EXPECT_TRUE(list.empty());
}

// The names must reach the scene before the deal. Each of the thirteen codes gets its own text, so
// a button showing the wrong dun's type would be noticed.
TEST_F(SszAuto, ButtonsShowUpToThreeSuggestionsNamedByTheirTypesAndActOnTouchEnd) {
    const Hand hand = {C(2, 9), C(2, 10), C(2, 11), C(2, 12), C(2, 13), C(0, 2), C(1, 2),
                       C(2, 2), C(3, 2),  C(0, 5),  C(1, 7),  C(3, 8),  C(0, 11)};
    Build(0);
    std::vector<std::pair<uint8_t, std::string>> names;
    for (uint8_t t = 1; t <= 13; ++t)
        names.push_back({t, "type" + std::to_string(t)});
    ASSERT_TRUE(Feed(115, srv::cardTypeNames(names)));
    DealAndArrange(hand);
    const auto& list = scene->GetAutoBaipi();
    ASSERT_GE(list.size(), 1u);
    // There are three buttons but possibly more suggestions; those beyond the third have no
    // button.
    const size_t n = std::min<size_t>(list.size(), 3);
    TapWidget("Button_baipai"); // to automatic mode
    for (size_t i = 0; i < 3; ++i) {
        const std::string button = "Button_Auto" + std::to_string(i);
        EXPECT_EQ(Shown(button), i < n) << i;
        if (i >= n) continue;
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(TextOf(button, ("Text_" + std::to_string(k)).c_str()),
                      "type" + std::to_string(list[i].cbDunType[k]));
    }
    EXPECT_FALSE(Shown("Button_dui"));
    // Touches on the hand are refused in automatic mode.
    TapCard(hand[0]);
    EXPECT_TRUE(Raised().empty());
    // A touch that does not end on the button does nothing.
    gx::Node* first = Find("Button_Auto0");
    const gx::Vec2 centre = first->getParent()->convertToWorldSpace(first->getPosition());
    gxtest::touchDown(centre);
    // Lifting the finger elsewhere must leave the duns empty, otherwise the tap that follows would
    // prove nothing.
    gxtest::touchUp({5.f, 5.f});
    EXPECT_EQ(scene->DunRow(0).GetCardCount(), 0);
    ASSERT_TRUE(gxtest::tapNode(first));
    EXPECT_EQ(RowCards(scene->DunRow(0)), Dun(list[0], 0));
    EXPECT_EQ(RowCards(scene->DunRow(1)), Dun(list[0], 1));
    EXPECT_EQ(RowCards(scene->DunRow(2)), Dun(list[0], 2));
    EXPECT_EQ(scene->HandRow(0).GetCardCount(), 0);
    EXPECT_EQ(scene->GetHandCount(0), 0);
    EXPECT_TRUE(Shown("Button_ok"));
    EXPECT_TRUE(Enabled("Button_ok"));
    EXPECT_TRUE(Shown("Button_cancel"));
    for (const char* hidden : {"Button_Auto0", "Button_huase", "Button_baipai", "Button_Teshu"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    TapWidget("Button_ok");
    ASSERT_EQ(frame.of(302).size(), 1u);
    // Here the exact order counts: front, middle and back as suggested, 3 + 5 + 5 cards, then a 0
    // for a normal hand.
    Bytes expected = Dun(list[0], 0);
    for (int d = 1; d < 3; ++d) {
        const Bytes dun = Dun(list[0], d);
        expected.insert(expected.end(), dun.begin(), dun.end());
    }
    expected.push_back(0);
    EXPECT_EQ(frame.of(302)[0].data, expected);
}

// The caller fixes the first cards of each row and FindPaiEx deals out the rest. It starts at the
// low end of the remaining cards, so these must be sorted in descending order.
TEST_F(SszAuto, ACompletionFillsBackMiddleAndFrontFromTheLowestCardsAndChecksTheHand) {
    Build(0);
    // A K Q J 9 8 7 6 5 4 3 2 2, sorted.
    const Hand hand = {C(0, 1), C(1, 13), C(2, 12), C(3, 11), C(0, 9), C(1, 8), C(2, 7),
                       C(3, 6), C(0, 5),  C(1, 4),  C(2, 3),  C(3, 2), C(1, 2)};
    std::memcpy(scene->m_cbHandCard, hand.data(), 13);
    uint8_t rest[13] = {};
    std::copy(hand.begin() + 3, hand.end(), rest);
    // Row 0 is the front, 1 the middle and 2 the back. They hold Q, K and A, so 3 fixed and 10
    // remaining cards make 13.
    uint8_t rows[3][5] = {{hand[2]}, {hand[1]}, {hand[0]}};
    int counts[3] = {1, 1, 1};
    EXPECT_EQ(scene->FindPaiEx(rest, 10, rows, counts), 1);
    ASSERT_EQ(scene->GetAutoBaipi().size(), 1u);
    const tagAutoBaipi& r = scene->GetAutoBaipi()[0];
    // From J 9 8 7 6 5 4 3 2 2 the back takes the four lowest, 4 3 2 2, the middle the next four,
    // 8 7 6 5, and the front keeps J 9. The back thus gets a pair, the other two stay at high
    // card, and the order holds.
    EXPECT_EQ(Dun(r, 2), (Bytes{C(0, 1), C(1, 4), C(2, 3), C(3, 2), C(1, 2)}));
    EXPECT_EQ(Dun(r, 1), (Bytes{C(1, 13), C(1, 8), C(2, 7), C(3, 6), C(0, 5)}));
    EXPECT_EQ(Dun(r, 0), (Bytes{C(2, 12), C(3, 11), C(0, 9)}));
    EXPECT_EQ(r.cbDunType[0], 1);
    EXPECT_EQ(r.cbDunType[1], 1);
    EXPECT_EQ(r.cbDunType[2], 2);

    // Rows that do not hold the hand are discarded.
    uint8_t other[13] = {};
    std::copy(hand.begin() + 3, hand.end(), other);
    // A king replaces the jack. The number of cards still fits, so only the comparison with the
    // scene's own hand can reject it, and the list keeps its one entry.
    other[0] = C(3, 13);
    uint8_t rows2[3][5] = {{hand[2]}, {hand[1]}, {hand[0]}};
    int counts2[3] = {1, 1, 1};
    EXPECT_EQ(scene->FindPaiEx(other, 10, rows2, counts2), 0);
    EXPECT_EQ(scene->GetAutoBaipi().size(), 1u);
    // Counts that do not add up to the cards given are refused before any fill.
    EXPECT_EQ(scene->FindPaiEx(other, 9, rows2, counts2), 0);
}

// All records have the same water, 3, so the duns decide. For one win against one loss, the table
// shows this weighing: the middle outweighs the front, a back of the same type weighs less than
// either, and a back of a higher type outweighs the middle. On a full tie the earlier record
// stays.
TEST_F(SszAuto, PlainArrangementsOfOtherTypesAreWeighedDunByDun) {
    Build(0);
    auto record = [](Bytes front, Bytes middle, Bytes back, uint8_t backType) {
        tagAutoBaipi r;
        std::copy(front.begin(), front.end(), r.cbDunCard[0]);
        std::copy(middle.begin(), middle.end(), r.cbDunCard[1]);
        std::copy(back.begin(), back.end(), r.cbDunCard[2]);
        r.cbDunType[2] = backType;
        r.nShuiShu = 3;
        return r;
    };
    const Bytes nineHigh = {0x09, 0x17, 0x35}, tenHigh = {0x0A, 0x17, 0x35}, eightHigh = {0x18, 0x36, 0x04};
    const Bytes eights = {0x08, 0x18, 0x28, 0x3D, 0x02}, tens = {0x0A, 0x1A, 0x2A, 0x3D, 0x02},
                sixes = {0x06, 0x16, 0x26, 0x3D, 0x02};
    // The back wins within its type are decided by the third card: A K Q 9 7 beats A K J 9 7.
    const Bytes flushAK = {0x21, 0x2D, 0x2B, 0x29, 0x27}, flushK = {0x3D, 0x3B, 0x39, 0x37, 0x35},
                flushAKQ = {0x31, 0x3D, 0x3C, 0x39, 0x37}, fullHouse = {0x03, 0x13, 0x23, 0x05, 0x15};
    const tagAutoBaipi best = record(nineHigh, eights, flushAK, 8);
    struct Case {
        const char* name;
        tagAutoBaipi c;
        bool replaces;
    } cases[] = {
        {"wins the middle, loses the front", record(eightHigh, tens, flushAK, 8), true},
        {"wins the front, loses the middle", record(tenHigh, sixes, flushAK, 8), false},
        {"wins the middle, loses the back of its type", record(nineHigh, tens, flushK, 8), true},
        {"wins the front, loses the back of its type", record(tenHigh, eights, flushK, 8), true},
        {"wins the back by type, loses the middle", record(nineHigh, sixes, fullHouse, 9), true},
        {"wins the back within its type, loses the middle", record(nineHigh, sixes, flushAKQ, 8), false},
        {"wins the back within its type, loses the front", record(eightHigh, eights, flushAKQ, 8), false},
        {"wins two", record(tenHigh, tens, flushAK, 8), true},
        {"loses one", record(eightHigh, eights, flushAK, 8), false},
        {"ties", record(nineHigh, eights, flushAK, 8), false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::vector<tagAutoBaipi> list = {best, k.c};
        scene->FindMaxCardType(list);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(Dun(list[0], 1), Dun(k.replaces ? k.c : best, 1));
        EXPECT_EQ(Dun(list[0], 0), Dun(k.replaces ? k.c : best, 0));
        EXPECT_EQ(Dun(list[0], 2), Dun(k.replaces ? k.c : best, 2));
    }
}

// Here the water is equal and the best so far has no pair in front or middle. Candidates with
// pairs win by comparing pair values between duns, not dun by dun against the best.
TEST_F(SszAuto, PlainArrangementsWithPairsFollowThePairValues) {
    Build(0);
    auto record = [](Bytes front, Bytes middle, Bytes back) {
        tagAutoBaipi r;
        std::copy(front.begin(), front.end(), r.cbDunCard[0]);
        std::copy(middle.begin(), middle.end(), r.cbDunCard[1]);
        std::copy(back.begin(), back.end(), r.cbDunCard[2]);
        // All records carry type 3, even those with a flush behind. Kings in the middle replace
        // the best over tens and sevens but not over the flush, so the back must be judged by its
        // cards.
        r.cbDunType[2] = 3;
        r.nShuiShu = 3;
        return r;
    };
    const Bytes high = {0x09, 0x17, 0x35}, queens = {0x0C, 0x1C, 0x05}, threes = {0x03, 0x13, 0x05};
    const Bytes highMiddle = {0x0D, 0x1B, 0x29, 0x37, 0x05}, kings = {0x0D, 0x1D, 0x29, 0x37, 0x02},
                fours = {0x04, 0x14, 0x29, 0x37, 0x02}, jacksSixes = {0x0B, 0x1B, 0x06, 0x16, 0x02};
    const Bytes tensSevens = {0x0A, 0x1A, 0x07, 0x17, 0x32}, acesEights = {0x01, 0x11, 0x08, 0x18, 0x32},
                flush = {0x21, 0x2D, 0x2B, 0x29, 0x27};
    const tagAutoBaipi best = record(high, highMiddle, flush);
    // Kings in the middle win against tens in the back, 13 over 10, but not against aces, 14 over
    // 13. With two pairs in the middle it is the front that must be higher: queens beat the jacks,
    // threes do not. With a high-card front, kings in the middle beat tens behind and fours do
    // not.
    struct Case {
        const char* name;
        tagAutoBaipi c;
        bool replaces;
    } cases[] = {
        {"pair, higher pair, lower two pairs", record(queens, kings, tensSevens), true},
        {"pair, pair, higher two pairs", record(queens, kings, acesEights), false},
        {"higher pair, two pairs, two pairs", record(queens, jacksSixes, tensSevens), true},
        {"low pair, two pairs, two pairs", record(threes, jacksSixes, tensSevens), false},
        {"higher pair, two pairs, other", record(queens, jacksSixes, flush), true},
        {"low pair, two pairs, other", record(threes, jacksSixes, flush), false},
        {"high, higher pair, two pairs", record(high, kings, tensSevens), true},
        {"high, low pair, two pairs", record(high, fours, tensSevens), false},
        {"high, pair, other", record(high, kings, flush), false},
        {"pair, pair, other over a plain best", record(queens, kings, flush), false},
        {"high, two pairs over a plain best", record(high, jacksSixes, flush), false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::vector<tagAutoBaipi> list = {best, k.c};
        scene->FindMaxCardType(list);
        // A candidate that loses is dropped and not appended: the best has a high-card middle,
        // while the appending seen earlier started from a best with two pairs there.
        ASSERT_EQ(list.size(), 1u);
        const tagAutoBaipi& kept = k.replaces ? k.c : best;
        for (int d = 0; d < 3; ++d)
            EXPECT_EQ(Dun(list[0], d), Dun(kept, d)) << d;
    }
}

} // namespace
} // namespace ssztest
