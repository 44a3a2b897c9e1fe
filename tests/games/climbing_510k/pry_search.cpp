// The 510K pry record, the pry checks and the hint search, on worked hands.
#include "tests/games/climbing_510k/cards_text.h"

#include "games/climbing/riviviro_510k/yk510k_game_logic.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

using namespace climbtest;
using L = YK510KGameLogic;

namespace {

// Runs the pry record, the pry checks and the hint search of YK510KGameLogic on small hands
// written as text. A record is made from a hand first and has zero pry counts; a test then writes
// in the counts it wants and passes the record to a check or a search. The record is filled with
// 0xCC before InitPryRecord, so a field left unwritten shows up as a wrong number. Search rows are
// compared in order, as face letters, or through Text where colours decide the outcome.
tagBombPryRecord RecordOf(const Cards& hand) {
    tagBombPryRecord record;
    std::memset(&record, 0xCC, sizeof(record));
    L::InitPryRecord(hand.data(), N(hand), record);
    return record;
}

// Reads resultCount rows, so it suits searches that set that field; SearchBombVice510K and
// SearchBomb3King leave it at 0 and their rows are read directly. Colours are dropped, so two sets
// of different colours both read "5 T K".
std::vector<std::string> Results(const tagSearchCardYK510K& result) {
    std::vector<std::string> list;
    for (int i = 0; i < result.resultCount; ++i)
        list.push_back(Faces(result.resultCards[i], result.cardCount[i]));
    return list;
}

// Entries are indexed by logic value, with the ace at 14 and the two at 15. Only groups above four
// cards are recorded: seven eights give bombSize[8] = 7, while four nines leave 0. Jokers are kept
// apart in kingLevel, which stays 0 below three of them.
TEST(YK510KPryRecord, FromTheDealtHand) {
    const struct {
        const char* name;
        const char* hand;
        std::map<int, int> bombSize; // the entries that are not 0
        uint8_t kingLevel;
    } cases[] = {
        {"bombs above four cards", "7*8 5*2 4*9 3a", {{8, 7}, {15, 5}}, 0},
        {"all four jokers", "SJ BJ SJ BJ 6*A", {{14, 6}}, 4},
        {"three jokers, two small", "SJ BJ SJ 3a", {}, 3},
        {"three jokers, two big", "BJ SJ BJ 3a", {}, 3},
        {"two jokers are no king bomb", "BJ SJ 3a", {}, 0},
        {"two small jokers are no king bomb", "SJ SJ 3a", {}, 0},
        // Counted from the twos down, the first value with all eight cards ends the record.
        {"eight kings end the record", "5*A 8*K 6*7", {{14, 5}}, 0},
    };
    for (const auto& c : cases) {
        const tagBombPryRecord record = RecordOf(Parse(c.hand));
        // Walks all sixteen entries, so a size recorded for a value that the table does not list
        // fails as well.
        for (int v = 0; v < 16; ++v) {
            const auto it = c.bombSize.find(v);
            EXPECT_EQ(record.bombSize[v], it == c.bombSize.end() ? 0 : it->second)
                << c.name << " value " << v;
            EXPECT_EQ(record.priedCount[v], 0) << c.name;
        }
        EXPECT_EQ(record.kingLevel, c.kingLevel) << c.name;
        EXPECT_EQ(record.kingPriedCount, 0) << c.name;
    }
    // A list longer than a hand makes the empty record.
    const Cards many = Parse("27*9 3a");
    // This is 28 cards, one more than the 27 dealt to a player. The byte comparison below needs
    // the whole 0xCC fill to be replaced by zeros.
    const tagBombPryRecord empty = RecordOf(many);
    const tagBombPryRecord zero = {};
    EXPECT_EQ(std::memcmp(&empty, &zero, sizeof(zero)), 0);
}

TEST(YK510KPryRecord, FetchEachPryCountAdds) {
    // Eighteen entries are needed here, against sixteen in the record, because the small and big
    // jokers count at 16 and 17.
    uint8_t counts[18] = {};
    const Cards first = Parse("SJ BJ BJ 2a Aa 3a 3b");
    L::FetchEachPryCount(first.data(), N(first), counts);
    // The second call sees just SJ and BJ and adds to the earlier totals: small jokers go from 1
    // to 2, big jokers from 2 to 3.
    L::FetchEachPryCount(first.data(), 2, counts);
    EXPECT_EQ(counts[16], 2);
    EXPECT_EQ(counts[17], 3);
    EXPECT_EQ(counts[15], 1);
    EXPECT_EQ(counts[14], 1);
    EXPECT_EQ(counts[3], 2);
}

// In the allowed rows each group holds five cards plus the pries already made on its value, and a
// king group holds three plus the king pries. With one pry on the eights, five eights are refused
// and six pass; adding five nines passes until the nines have a pry too. One card outside such a
// group, be it a three, a lone joker or a zero byte, refuses the whole selection.
TEST(YK510KPry, BankerMayPryTheSelection) {
    const struct {
        const char* selection;
        std::map<int, int> pried;
        uint8_t kingPried;
        bool allowed;
    } cases[] = {
        {"", {}, 0, false},         {"5*8", {}, 0, true},           {"5*8", {{8, 1}}, 0, false},
        {"6*8", {{8, 1}}, 0, true}, {"6*8 5*9", {{8, 1}}, 0, true}, {"6*8 5*9", {{8, 1}, {9, 1}}, 0, false},
        {"4*8", {}, 0, false},      {"5*8 3a", {}, 0, false},       {"5*8 SJ SJ", {}, 0, false},
        {"5*8 SJ", {}, 0, false},   {"SJ SJ BJ", {}, 0, true},      {"SJ BJ BJ 5*2", {}, 0, true},
        {"SJ SJ BJ", {}, 1, false}, {"SJ SJ BJ BJ", {}, 1, true},   {"SJ SJ BJ BJ", {}, 2, false},
        {"5*8 #00", {}, 0, false},
    };
    for (const auto& c : cases) {
        uint8_t pried[16] = {};
        for (const auto& [v, n] : c.pried)
            pried[v] = static_cast<uint8_t>(n);
        // The selection goes in as written, unsorted, so jokers may stand before the twos.
        const Cards selection = Parse(c.selection);
        EXPECT_EQ(L::CheckPryableBombs(selection.data(), N(selection), pried, c.kingPried), c.allowed)
            << c.selection << " king pries " << int(c.kingPried);
    }
}

// Here the size must match exactly: five plus the pries on that value, or three plus the king
// pries. Two pries on the eights make seven the right size, and a pry on the nines does not change
// what the eights need. After two king pries four jokers are refused, and a 510K set is no pry at
// all.
TEST(YK510KPry, OneBombInAPryTurn) {
    const struct {
        const char* selection;
        std::map<int, int> pried;
        uint8_t kingPried;
        bool allowed;
    } cases[] = {
        {"5*8", {}, 0, true},         {"4*8", {}, 0, false},         {"6*8", {}, 0, false},
        {"6*8", {{8, 1}}, 0, true},   {"7*8", {{8, 2}}, 0, true},    {"5*8", {{9, 1}}, 0, true},
        {"SJ SJ BJ", {}, 0, true},    {"SJ SJ BJ", {}, 1, false},    {"SJ SJ BJ BJ", {}, 0, false},
        {"SJ SJ BJ BJ", {}, 1, true}, {"SJ SJ BJ BJ", {}, 2, false}, {"Ka Ta 5a", {}, 0, false},
        {"", {}, 0, false},
    };
    for (const auto& c : cases) {
        // bombSize and kingLevel stay 0, so these answers rest on the pry counts and the selection
        // alone.
        tagBombPryRecord record = {};
        for (const auto& [v, n] : c.pried)
            record.priedCount[v] = static_cast<uint8_t>(n);
        record.kingPriedCount = c.kingPried;
        Cards selection = Parse(c.selection);
        L::SortCardListDescend(selection.data(), N(selection));
        EXPECT_EQ(L::CheckPryOneBomb(selection.data(), N(selection), record), c.allowed)
            << c.selection << " king pries " << int(c.kingPried);
    }
}

// A bomb may be played at up to four cards plus the pries on its value, so one pry on the eights
// allows five and refuses six. Three kings need one king pry and four kings need two. Plays that
// are no such bomb pass whatever the counts are.
TEST(YK510KPry, PlaysWithinThePryLimit) {
    const Cards sevenEights = Parse("7*8 3a");
    const Cards eightKings = Parse("8*K 6*7");
    const struct {
        const char* name;
        const Cards& hand;
        // Rows about jokers or other plays use 0, a value that no card in those plays has, so the
        // write to priedCount changes nothing for them.
        int value;
        uint8_t pried;
        uint8_t kingPried;
        const char* play;
        bool allowed;
    } cases[] = {
        {"four of an unopened seven", sevenEights, 8, 0, 0, "4*8", true},
        {"five of an unopened seven", sevenEights, 8, 0, 0, "5*8", false},
        {"five after one pry", sevenEights, 8, 1, 0, "5*8", true},
        {"six after one pry", sevenEights, 8, 1, 0, "6*8", false},
        {"six after two pries", sevenEights, 8, 2, 0, "6*8", true},
        {"seven when fully opened", sevenEights, 8, 3, 0, "7*8", true},
        {"no record: four", eightKings, 7, 0, 0, "4*7", true},
        {"no record: five", eightKings, 7, 0, 0, "5*7", false},
        {"no record: six", eightKings, 7, 0, 0, "6*7", false},
        {"three kings before a king pry", sevenEights, 0, 0, 0, "SJ SJ BJ", false},
        {"three kings after one", sevenEights, 0, 0, 1, "SJ SJ BJ", true},
        {"four kings after one", sevenEights, 0, 0, 1, "SJ SJ BJ BJ", false},
        {"four kings after two", sevenEights, 0, 0, 2, "SJ SJ BJ BJ", true},
        {"other plays", sevenEights, 0, 0, 0, "Ka Ta 5b", true},
    };
    for (const auto& c : cases) {
        // The joker rows use a hand without jokers, whose kingLevel is 0, so the check must decide
        // them by kingPriedCount and not by kingLevel.
        tagBombPryRecord record = RecordOf(c.hand);
        record.priedCount[c.value] = c.pried;
        record.kingPriedCount = c.kingPried;
        Cards play = Parse(c.play);
        L::SortCardListDescend(play.data(), N(play));
        EXPECT_EQ(L::CheckPryLimit(play.data(), N(play), record), c.allowed) << c.name;
    }
}

// A free lead lists the whole hand first if it is one allowed play, then groups by size, then 510K
// sets and king bombs. The same cards can appear twice: three nines are both the whole hand and a
// group. Following the single 9 lists K and SJ, which are singles already, before a T split from
// its pair, then the four sevens, which are not split. Three kings beat six cards but not seven,
// and a bomb of six beats three kings in turn.
TEST(YK510KSearch, OutCardTable) {
    const struct {
        const char* name;
        const char* hand;
        const char* turn;
        // Written over the zero counts of the new record. With two pries on seven eights the
        // search offers 4 + 2 = 6 of them, enough to beat five nines; with none it offers four,
        // which are not.
        std::map<int, int> pried;
        uint8_t kingPried;
        // The order of rows is part of what is expected. A whole hand of jokers reads "BJ SJ SJ",
        // big joker first, while a row from the king search keeps the order of the hand.
        std::vector<std::string> results;
    } cases[] = {
        {"lead: groups by size and value, then the 510K sets",
         "3a 3b 5a Ta Kb",
         "",
         {},
         0,
         {"5", "T", "K", "3 3", "5 T K"}},
        {"lead: a vice set across colours, then the plus set",
         "5a 5b Ta Ka",
         "",
         {},
         0,
         {"T", "K", "5 5", "5 T K", "5 T K"}},
        {"lead: a whole hand of one type comes first", "9a 9b 9c", "", {}, 0, {"9 9 9", "9 9 9"}},
        {"single: higher groups up to three, split, then bombs",
         "3a Ta Tb Kb 4*7 SJ",
         "9c",
         {},
         0,
         {"K", "SJ", "T", "7 7 7 7"}},
        {"pair: the 510K sets and bombs follow",
         "Ja Jb Jc 5a Ta Ka 4*7",
         "9a 9b",
         {},
         0,
         {"J J", "5 T K", "7 7 7 7"}},
        {"unopened seven offered at four", "7*8 3a", "", {}, 0, {"3", "8 8 8 8"}},
        {"after one pry at five", "7*8 3a", "", {{8, 1}}, 0, {"3", "8 8 8 8 8"}},
        {"after three pries whole", "7*8 3a", "", {{8, 3}}, 0, {"3", "8 8 8 8 8 8 8"}},
        {"unopened seven against a single", "7*8 3a", "9a", {}, 0, {"8 8 8 8"}},
        {"unopened seven cannot beat five", "7*8 3a", "5*9", {}, 0, {}},
        {"opened twice it beats five", "7*8 3a", "5*9", {{8, 2}}, 0, {"8 8 8 8 8 8"}},
        {"three jokers unpried", "SJ SJ BJ 4a", "", {}, 0, {"4", "BJ", "SJ SJ"}},
        {"three jokers after a king pry", "SJ SJ BJ 4a", "", {}, 1, {"4", "BJ", "SJ SJ", "SJ SJ BJ"}},
        {"a last hand of unpried kings is not offered", "SJ SJ BJ", "", {}, 0, {"BJ", "SJ SJ"}},
        {"a last hand of pried kings", "SJ SJ BJ", "", {}, 1, {"BJ SJ SJ", "BJ", "SJ SJ"}},
        {"no record beside eight kings: six offered whole", "8*K 6*7", "", {}, 0, {"7 7 7 7 7 7"}},
        {"three cards against a triple", "Ka Ta 5a", "9a 9b 9c", {}, 0, {"5 T K"}},
        {"three kings against a triple", "SJ SJ BJ", "9a 9b 9c", {}, 1, {"SJ SJ BJ"}},
        {"against a vice set",
         "5c Tc Kc 4*9 SJ SJ BJ BJ",
         "Ka Tb 5a",
         {},
         2,
         {"5 T K", "9 9 9 9", "SJ SJ BJ", "SJ SJ BJ BJ"}},
        {"a plus set against a plus set", "5c Tc Kc", "Ka Ta 5a", {}, 0, {}},
        {"against a plus set",
         "5c Tc Kc 4*9 SJ SJ BJ BJ",
         "Ka Ta 5a",
         {},
         2,
         {"9 9 9 9", "SJ SJ BJ", "SJ SJ BJ BJ"}},
        {"against six cards",
         "7*4 5*9 SJ SJ BJ BJ",
         "6*3",
         {{4, 3}, {9, 1}},
         2,
         {"4 4 4 4 4 4 4", "SJ SJ BJ", "SJ SJ BJ BJ"}},
        {"against seven cards",
         "7*4 5*9 SJ SJ BJ BJ",
         "7*3",
         {{4, 3}, {9, 1}},
         2,
         {"4 4 4 4 4 4 4", "SJ SJ BJ BJ"}},
        {"against three kings: opened bombs of six or seven",
         "6*9 7*4",
         "SJ SJ BJ",
         {{9, 2}, {4, 3}},
         0,
         {"9 9 9 9 9 9", "4 4 4 4 4 4 4"}},
        {"against three kings: unopened bombs are too small", "6*9 7*4", "SJ SJ BJ", {}, 0, {}},
        {"against four kings", "7*4 SJ", "SJ SJ BJ BJ", {{4, 3}}, 0, {}},
    };
    for (const auto& c : cases) {
        const Cards hand = Parse(c.hand);
        Cards turn = Parse(c.turn);
        // Only the turn is sorted; the hand goes in as written, so the search must not depend on
        // its order.
        L::SortCardListDescend(turn.data(), N(turn));
        tagBombPryRecord record = RecordOf(hand);
        for (const auto& [v, n] : c.pried)
            record.priedCount[v] = static_cast<uint8_t>(n);
        record.kingPriedCount = c.kingPried;
        tagSearchCardYK510K result;
        // The fill gives each row a nonzero count, so the loop below fails unless the search
        // clears the rows past the last hint.
        std::memset(&result, 0xEE, sizeof(result));
        const uint8_t n = L::SearchOutCard(hand.data(), N(hand), turn.data(), N(turn), record, &result);
        EXPECT_EQ(n, result.resultCount) << c.name;
        EXPECT_EQ(Results(result), c.results) << c.name;
        for (int i = n; i < L::kMaxResults; ++i)
            ASSERT_EQ(result.cardCount[i], 0) << c.name << " row " << i;
    }
}

// These searches write from row 0 and return how many rows they found. Two fives, one ten and two
// kings make 2 x 1 x 2 = 4 sets, of which three mix colours and one is all of colour b.
TEST(YK510KSearch, SetsAndKingsFillFromTheFirstRow) {
    const Cards hand = Parse("Ka Tb 5a Kb 5b SJ BJ SJ");
    tagSearchCardYK510K result;
    std::memset(&result, 0, sizeof(result));
    // colour of the 5, then of the 10, then of the K: (a,b,a) (a,b,b) (b,b,a); (b,b,b) is the plus set.
    EXPECT_EQ(L::SearchBombVice510K(hand.data(), N(hand), &result), 3);
    EXPECT_EQ(result.resultCount, 0);
    EXPECT_EQ(Text(result.resultCards[0], 3), "5a Tb Ka");
    EXPECT_EQ(Text(result.resultCards[1], 3), "5a Tb Kb");
    EXPECT_EQ(Text(result.resultCards[2], 3), "5b Tb Ka");
    // Clears the three vice rows, so that what is read next can only come from the plus search.
    std::memset(&result, 0, sizeof(result));
    EXPECT_EQ(L::SearchBombPlus510K(hand.data(), N(hand), &result), 1);
    EXPECT_EQ(Text(result.resultCards[0], result.cardCount[0]), "5b Tb Kb");

    tagBombPryRecord record = RecordOf(hand);
    std::memset(&result, 0, sizeof(result));
    // Three jokers are in the hand, but without a king pry the search finds no play; one pry is
    // enough to change that.
    EXPECT_EQ(L::SearchBomb3King(hand.data(), N(hand), record, &result), 0);
    record.kingPriedCount = 1;
    EXPECT_EQ(L::SearchBomb3King(hand.data(), N(hand), record, &result), 1);
    EXPECT_EQ(Text(result.resultCards[0], result.cardCount[0]), "SJ BJ SJ");
    EXPECT_EQ(result.resultCount, 0);
    record.kingPriedCount = 2;
    // Two king pries would allow four kings, yet the hand holds three jokers, so nothing is found.
    EXPECT_EQ(L::SearchBomb4King(hand.data(), N(hand), record, &result), 0);
}

TEST(YK510KSearch, SameCardAndBombSearches) {
    const Cards hand = Parse("3a 9a 9b 9c Qa Qb 6*5 4*J");
    tagBombPryRecord record = RecordOf(hand);
    tagSearchCardYK510K result;
    // Asks for pairs above value 8. The queens are a pair already and come first, the nines are
    // split from three, and the four jacks and six fives are left whole.
    EXPECT_EQ(L::SearchSameCard(hand.data(), N(hand), 8, 2, record, &result), 2);
    EXPECT_EQ(Results(result), (std::vector<std::string>{"Q Q", "9 9"}));
    // Value 0 with count 0 asks for every group, as in a free lead. Groups are ordered by the
    // cards held, so the six fives come after the four jacks although just four of them are
    // offered.
    EXPECT_EQ(L::SearchSameCard(hand.data(), N(hand), 0, 0, record, &result), 5);
    EXPECT_EQ(Results(result), (std::vector<std::string>{"3", "Q Q", "9 9 9", "J J J J", "5 5 5 5"}));
    EXPECT_EQ(L::SearchBombSameValue(hand.data(), N(hand), 0, 1, 0, record, &result), 2);
    EXPECT_EQ(Results(result), (std::vector<std::string>{"J J J J", "5 5 5 5"}));
    // To beat a bomb of four tens, four jacks win on value, while the unopened fives are offered
    // at four and are too low.
    EXPECT_EQ(L::SearchBombSameValue(hand.data(), N(hand), 10, L::kTypeBomb, 4, record, &result), 1);
    EXPECT_EQ(Results(result), (std::vector<std::string>{"J J J J"}));
    // One pry raises the fives to five cards, which beat four tens by size despite the lower
    // value.
    record.priedCount[5] = 1;
    EXPECT_EQ(L::SearchBombSameValue(hand.data(), N(hand), 10, L::kTypeBomb, 4, record, &result), 2);
    EXPECT_EQ(Results(result), (std::vector<std::string>{"J J J J", "5 5 5 5 5"}));
    // A following count of 0 names no play.
    EXPECT_EQ(L::SearchSameCard(hand.data(), N(hand), 8, 0, record, &result), 0);
}

// Cards of an unopened bomb played away as singles leave fewer cards than the record knows; the search
// still offers a bomb, at the four cards that are always allowed.
TEST(YK510KSearch, BombWithCardsPlayedAwayStaysABomb) {
    const Cards dealt = Parse("7*8 3a");
    // The record comes from the deal and keeps bombSize[8] at 7, while the hand searched below
    // holds five eights.
    const tagBombPryRecord record = RecordOf(dealt);
    const Cards hand = Parse("5*8 3a");
    tagSearchCardYK510K result;
    // The parsed queen is a temporary that lives to the end of this statement, so its pointer
    // stays valid during the search.
    EXPECT_EQ(L::SearchOutCard(hand.data(), N(hand), Parse("Qa").data(), 1, record, &result), 1);
    EXPECT_EQ(Results(result), (std::vector<std::string>{"8 8 8 8"}));
    EXPECT_EQ(L::SearchBombSameValue(hand.data(), N(hand), 0, 0, 0, record, &result), 1);
    EXPECT_EQ(Results(result), (std::vector<std::string>{"8 8 8 8"}));

    // A record whose counts fit no hand never makes a row longer than the group.
    tagBombPryRecord odd = record;
    // A recorded size is above four and below eight, so neither 2 nor 250 can come from a deal.
    // With 2 all five eights are offered, with 250 a single one.
    odd.bombSize[8] = 2;
    EXPECT_EQ(L::SearchSameCard(hand.data(), N(hand), 0, 0, odd, &result), 2);
    EXPECT_EQ(Results(result), (std::vector<std::string>{"3", "8 8 8 8 8"}));
    odd.bombSize[8] = 250;
    EXPECT_EQ(L::SearchSameCard(hand.data(), N(hand), 0, 0, odd, &result), 2);
    EXPECT_EQ(Results(result), (std::vector<std::string>{"3", "8"}));
}

// A missing or empty hand, or one above 27 cards, returns 0 before anything is written. A caller
// must therefore look at the return value first, since the old rows and counts are still in the
// result.
TEST(YK510KSearch, RefusedInputLeavesTheResult) {
    const Cards hand = Parse("3a 9a 9b");
    const tagBombPryRecord record = RecordOf(hand);
    tagSearchCardYK510K result;
    // A known fill and a copy of it let the byte comparisons catch a write to any field.
    std::memset(&result, 0xEE, sizeof(result));
    tagSearchCardYK510K before = result;
    Cards many(28, 0x03);
    EXPECT_EQ(L::SearchOutCard(hand.data(), 0, nullptr, 0, record, &result), 0);
    EXPECT_EQ(L::SearchOutCard(nullptr, 3, nullptr, 0, record, &result), 0);
    EXPECT_EQ(L::SearchOutCard(many.data(), 28, nullptr, 0, record, &result), 0);
    EXPECT_EQ(std::memcmp(&result, &before, sizeof(result)), 0);
    // A valid hand with no result to write to also returns 0.
    EXPECT_EQ(L::SearchOutCard(hand.data(), N(hand), nullptr, 0, record, nullptr), 0);
    EXPECT_EQ(L::SearchBombVice510K(many.data(), 28, &result), 0);
    // This search takes a bare row instead of the whole result, and the comparison after it covers
    // that row too.
    EXPECT_EQ(L::SearchBomb510K(many.data(), 28, result.resultCards[0]), 0);
    EXPECT_EQ(std::memcmp(&result, &before, sizeof(result)), 0);
}

} // namespace
