// The hint list and the slide selection of the RazevUrud game.
#include "games/shedding/razevurud_sk/razevurud_sk_cards.h"
#include "games/shedding/razevurud_sk/razevurud_sk_game_logic.h"

#include <algorithm>
#include <cstring>

namespace CSSK {

using detail::Cards;
using detail::kCards;

namespace {

constexpr std::uint8_t kValueAce = 14;
// Caps both the step the link fetchers accept and the largest same-value group the bomb fetchers
// try.
constexpr int kMaxPerValue = 8;
// The smallest bomb link has three values of four cards each, 3 * 4 = 12, so a shorter hand can
// skip that search.
constexpr int kMinBombLinkCards = 12;
constexpr int kTotal = 5; // the face total in a tagDistributingSK row

// Counts values, not cards: five for single links, three for pair and triple links. In cards that
// means at least 5, 6 and 9.
int MinLinkLength(int step) { return step == 1 ? 5 : 3; }

} // namespace

// Counts cards per face and colour, with a running total per face in the last slot. The output is
// zeroed before the list is validated, so an invalid list leaves zero counts and AppendLinks then
// finds no run.
void GameLogic::AnalysebDistributing(const std::uint8_t cards[], std::uint8_t count,
                                     tagDistributingSK& out) const {
    std::memset(&out, 0, sizeof out);
    if (!IsValidList(cards, count)) return;
    for (int i = 0; i < count; ++i) {
        const std::uint8_t face = cards[i] & 0x0F, colour = cards[i] >> 4;
        ++out.cbCardCount;
        // Faces start at 1 and rows at 0, hence the shift by one; a zero face would index in front
        // of the table, which the validity check above has to prevent.
        std::uint8_t* row = out.cbDistributing[face - 1];
        // colour 5 (the second small joker byte) lands on the total slot and so counts twice there
        if (colour <= kTotal) ++row[colour];
        ++row[kTotal];
    }
}

// Wraps the append step in RunSearch, which hands over the sorted cards. SearchOutCard calls the
// same append step directly, because it gathers several kinds of play in one result.
std::uint8_t GameLogic::SearchSameCard(const std::uint8_t cards[], std::uint8_t count, std::uint8_t value,
                                       std::uint8_t size, tagSearchCard* result, bool split,
                                       bool jokersAsCards) const {
    return kCards.RunSearch(cards, count, result,
                            [&](tagSearchCard& r, const std::uint8_t* sorted, const tagCardDistribution&) {
                                kCards.AppendSameCard(r, sorted, count, value, size, split, jokersAsCards);
                            });
}

// Value and size are unnamed and have no influence: the list depends on the hand alone. It uses
// the same group call that SearchOutCard makes when there is no type to beat.
std::uint8_t GameLogic::SearchSameCardEx(const std::uint8_t cards[], std::uint8_t count, std::uint8_t,
                                         std::uint8_t, tagSearchCard* result) const {
    return kCards.RunSearch(cards, count, result,
                            [](tagSearchCard& r, const std::uint8_t*, const tagCardDistribution& d) {
                                Cards::AppendGroups(r, d, 1, 0, false, 0, 0);
                            });
}

// Lists links built without jokers. A length of 0 asks for the longest runs of any legal length;
// another length asks for windows of exactly that many values ranking above top. It scans faces 3
// to 13 and treats the ace as the value after 13, so twos never enter a link.
void GameLogic::AppendLinks(tagSearchCard& r, const std::uint8_t sorted[], int count, std::uint8_t top,
                            int step, int length) const {
    if (step < 1 || step > 3) return;
    int first = 3, minimum = MinLinkLength(step);
    if (length != 0) {
        // The lowest window that beats the table starts one value above it. For a table of 3 to 7,
        // top is 7 and length 5, so first is 7 - 5 + 2 = 4 and the window is 4 to 8. This mixes a
        // logic value with faces, which works because 3 to 13 are the same in both.
        first = top - length + 2;
        // A link may end at the ace: only a window whose top would pass it is refused.
        if (first + length - 1 > kValueAce) return;
        // Keeps the scan off faces 1 and 2, which would otherwise be read as low cards of the
        // link.
        first = std::max(first, 3);
        minimum = length;
    }
    if (count < step * minimum) return;
    tagDistributingSK dist;
    AnalysebDistributing(sorted, static_cast<std::uint8_t>(count), dist);
    const auto total = [&](int face) { return static_cast<int>(dist.cbDistributing[face - 1][kTotal]); };
    // faces low..high, then the ace when withAce, step cards each taken colour 3 first
    const auto add = [&](int low, int high, bool withAce) {
        // Holds one link. The cards are rebuilt from the counts as colour * 16 + face, so copies
        // of one card from several decks come out as equal bytes.
        std::uint8_t cards[MAX_COUNT];
        int n = 0;
        const auto take = [&](int face) {
            int left = step;
            // Colours above 3 are not visited, so joker bytes cannot be taken into a link.
            for (int colour = 3; colour >= 0 && left > 0; --colour) {
                for (int c = 0; c < dist.cbDistributing[face - 1][colour] && left > 0; ++c, --left)
                    cards[n++] = static_cast<std::uint8_t>(colour * 16 + face);
            }
        };
        for (int f = low; f <= high; ++f)
            take(f);
        if (withAce) take(1);
        Cards::Append(r, cards, n);
    };
    int run = 0;
    for (int f = first; f <= 13; ++f) {
        if (total(f) >= step) {
            ++run;
            // With a fixed length, a completed window is added and the run shortened by one, so
            // the next face completes the window one step higher. With length 5 and faces 4 to 9
            // held, this adds 4 to 8 and then 5 to 9.
            if (length != 0 && run == length) {
                add(f - length + 1, f, false);
                --run;
            }
        } else {
            // With a free length, a run is added once, at its first gap, so its shorter parts are
            // not listed separately.
            if (length == 0 && run >= minimum) add(f - run, f - 1, false);
            run = 0;
        }
    }
    // What is left is the run ending at 13. One value short of the minimum is enough here because
    // the ace may complete it: 10 to 13 is a run of 4, and with an ace it becomes a single link of
    // five.
    if (run > 0 && run >= minimum - 1) {
        // With a fixed length the leftover run is at most length - 1, so adding the ace gives
        // exactly the wanted length. Windows ending at 13 were already added in the loop, which is
        // why the branch without the ace is for free lengths.
        if (total(1) >= step)
            add(13 - run + 1, 13, true);
        else if (length == 0 && run >= minimum)
            add(13 - run + 1, 13, false);
    }
}

std::uint8_t GameLogic::SearchLinkCardNoJoker(const std::uint8_t cards[], std::uint8_t count,
                                              std::uint8_t top, std::uint8_t step, std::uint8_t length,
                                              tagSearchCard* result) const {
    return kCards.RunSearch(cards, count, result,
                            [&](tagSearchCard& r, const std::uint8_t* sorted, const tagCardDistribution&) {
                                AppendLinks(r, sorted, count, top, step, length);
                            });
}

// Decides whether a bomb that is not a bomb link beats the table. A table type of 7 or less loses
// at once, then the higher level wins, and only equal levels need the rules by type below.
bool GameLogic::CompareOutCardWithBomb(std::uint8_t value, std::uint8_t level, std::uint8_t type,
                                       std::uint8_t tableValue, std::uint8_t tableLevel,
                                       std::uint8_t tableType) const {
    if (tableType <= 7 || level > tableLevel) return true;
    if (level < tableLevel) return false;
    switch (level) {
    case 4:
    case 5:
        return value > tableValue;
    case 6:
        // At level 6 three jokers rank lowest: another level 6 bomb beats them whatever its value,
        // and they beat none. Testing the table first settles the meeting of two such bombs in
        // favour of the new one.
        if (tableType == CT_THREE_JOKERS) return true;
        if (type == CT_THREE_JOKERS) return false;
        return value > tableValue;
    case 7:
        // At level 7 the order rises from the joker bomb through the bomb link to the same-value
        // bomb, and values matter only between two of the last kind.
        if (tableType == CT_JOKER_BOMB) return true;
        if (type == CT_JOKER_BOMB) return false;
        if (tableType == CT_BOMB_LINK) return true;
        return value > tableValue;
    default:
        // Above level 7 a same-value bomb beats a bomb link of equal level without comparing
        // values.
        if (level > 7) return tableType == CT_BOMB_LINK || value > tableValue;
        return false;
    }
}

// The counterpart for a candidate that is a bomb link. At equal level it can beat another bomb
// link, or a joker bomb at level 7, but not a same-value bomb, which matches the ranking in
// CompareOutCardWithBomb.
bool GameLogic::CompareOutCardWithBombLink(std::uint8_t top, std::uint8_t level, std::uint8_t validCount,
                                           std::uint8_t tableValue, std::uint8_t tableLevel,
                                           std::uint8_t tableType, std::uint8_t tableValidCount) const {
    if (tableType <= 7 || level > tableLevel) return true;
    if (level < tableLevel) return false;
    // Between links of equal level, more values win before the top is compared. Four values of
    // four and three values of five are both level 8, and the first wins by 4 to 3.
    const bool beatsLink = tableType == CT_BOMB_LINK && (validCount > tableValidCount ||
                                                         (validCount == tableValidCount && top > tableValue));
    if (level == 7) return tableType == CT_JOKER_BOMB || beatsLink;
    return level > 7 && beatsLink;
}

// Appends the bombs beating the given value, type and level: first those without jokers, then
// those completed by jokers, then those made of jokers alone. Callers pass 0, CT_ERROR and 0 when
// the table holds no bomb, so that the level excludes nothing.
void GameLogic::AppendBombs(tagSearchCard& r, const std::uint8_t sorted[], int count, std::uint8_t value,
                            std::uint8_t type, std::uint8_t level) const {
    tagCardDistribution d;
    DistributeCardDataExceptJoker(sorted, static_cast<std::uint8_t>(count), d);
    const int jokers = Cards::JokerCount(d);
    Cards::AppendBombs(r, d, value, level);
    // The group size drops as jokers are added so that both reach four cards: one joker goes with
    // three equal cards, two jokers with a pair.
    for (int k = 1; k <= jokers; ++k)
        Cards::AppendGroups(r, d, 4 - k, k, true, level, value);
    if (jokers < 3 || level > 6 || type > CT_BOMB) return;
    const auto jokerEntry = [&](int n) {
        // The index below is the new entry only after a successful append. Without this return the
        // sort would reorder an earlier entry, or use index -1 on an empty result.
        if (!Cards::Append(r, nullptr, 0, &d, n)) return;
        const int e = r.cbSearchCount - 1;
        SortCardListDescend(r.cbResultCard[e], r.cbCardCount[e]);
    };
    // Three jokers count as level 6 and four as level 7, with value 0 because the comparison ranks
    // them by type. Against a level 5 bomb both win on level; against a level 6 bomb the four
    // still do.
    if (CompareOutCardWithBomb(0, 6, CT_THREE_JOKERS, value, level, type)) jokerEntry(3);
    if (jokers == 4 && CompareOutCardWithBomb(0, 7, CT_JOKER_BOMB, value, level, type)) jokerEntry(4);
}

std::uint8_t GameLogic::SearchBombCard(const std::uint8_t cards[], std::uint8_t count, std::uint8_t value,
                                       std::uint8_t type, std::uint8_t level, tagSearchCard* result) const {
    return kCards.RunSearch(cards, count, result,
                            [&](tagSearchCard& r, const std::uint8_t* sorted, const tagCardDistribution&) {
                                AppendBombs(r, sorted, count, value, type, level);
                            });
}

// Tries runs of j neighbouring values with k cards each, fills gaps with jokers, and appends the
// candidates that beat the table. The level of such a link is j + k, so the smallest, three values
// of four, is level 7.
void GameLogic::AppendBombLinks(tagSearchCard& r, const std::uint8_t sorted[], int count, std::uint8_t value,
                                std::uint8_t type, std::uint8_t level, std::uint8_t validCount) const {
    if (count < kMinBombLinkCards) return;
    // cards listed per index (face or logic value), the jokers apart
    struct Lists {
        // Index 15 is the highest needed, since cards of value 16 and 17 are the jokers and go to
        // their own lists.
        std::uint8_t cards[16][MAX_COUNT];
        int count[16];
    } byFace{}, byValue{};
    std::uint8_t small[MAX_COUNT], big[MAX_COUNT];
    int smallCount = 0, bigCount = 0;
    for (int i = 0; i < count; ++i) {
        const std::uint8_t c = sorted[i], v = GetCardLogicValue(c);
        if (v == 16) {
            small[smallCount++] = c;
        } else if (v == 17) {
            big[bigCount++] = c;
        } else {
            const int face = c & 0x0F;
            // Each card is listed under both numberings because an ace is low by face and high by
            // value. Links such as ace, two, three are found in the first, and links ending at the
            // ace in the second.
            byFace.cards[face][byFace.count[face]++] = c;
            byValue.cards[v][byValue.count[v]++] = c;
        }
    }
    const auto pass = [&](const Lists& lists, int firstFrom, int firstTo) {
        // Raising the number of allowed jokers step by step lists links that need fewer jokers
        // ahead of those that need more.
        for (int allowed = 0; allowed <= bigCount; ++allowed) {
            for (int first = firstFrom; first <= firstTo; ++first) {
                // Each value needs at least four cards, hence count / 4 as the limit for j. With
                // 27 cards j goes up to 6; for j = 3, k goes up to 9, and for j = 6 only k = 4 is
                // possible. The sum limit of 15 keeps the top at 14 or lower.
                for (int j = 3; first + j <= 15 && j <= count / 4; ++j) {
                    for (int k = 4; k <= count / j; ++k) {
                        std::uint8_t cand[MAX_COUNT];
                        int n = 0, shortfall = 0, usedSmall = 0, usedBig = 0;
                        bool fits = true;
                        for (int f = first; f < first + j && fits; ++f) {
                            const int have = lists.count[f];
                            const int take = std::min(have, k);
                            for (int t = 0; t < take && n < MAX_COUNT; ++t)
                                cand[n++] = lists.cards[f][t];
                            const int missing = k - take;
                            shortfall += missing;
                            // The shortfall is summed over the whole run, not per value. Stopping
                            // here also guarantees that enough jokers are left for the fill loop,
                            // as allowed never exceeds the big jokers held.
                            if (shortfall > allowed) fits = false;
                            for (int m = 0; m < missing && fits && n < MAX_COUNT; ++m) {
                                // Small jokers are spent before big ones, so the stronger jokers
                                // stay in the hand where possible.
                                if (usedSmall < smallCount)
                                    cand[n++] = small[usedSmall++];
                                else if (usedBig < bigCount)
                                    cand[n++] = big[usedBig++];
                            }
                        }
                        // Drops runs that needed too many jokers, and those that did not reach the
                        // full k * j cards.
                        if (!fits || n != k * j) continue;
                        SortCardListDescend(cand, static_cast<std::uint8_t>(n));
                        if (CompareOutCardWithBombLink(
                                static_cast<std::uint8_t>(first + j - 1), static_cast<std::uint8_t>(j + k),
                                static_cast<std::uint8_t>(j), value, level, type, validCount))
                            Cards::Append(r, cand, n);
                    }
                }
            }
        }
    };
    // Without an ace or a two, a run starting at face 1 or 2 would have to fill a whole value, at
    // least four cards, with jokers alone.
    if (byFace.count[1] > 0 || byFace.count[2] > 0) pass(byFace, 1, 2);
    // The start stops at 12 because the shortest link spans three values: 12, 13 and 14, with the
    // ace on top.
    pass(byValue, 3, 12);
}

std::uint8_t GameLogic::SearchBombLinkCard(const std::uint8_t cards[], std::uint8_t count, std::uint8_t value,
                                           std::uint8_t type, std::uint8_t level, std::uint8_t validCount,
                                           tagSearchCard* result) const {
    return kCards.RunSearch(cards, count, result,
                            [&](tagSearchCard& r, const std::uint8_t* sorted, const tagCardDistribution&) {
                                AppendBombLinks(r, sorted, count, value, type, level, validCount);
                            });
}

// Builds the hint list for a hand against the table. The table's type selects the searches, and
// the order of the calls is the order of the hints: plays of the same kind come before bombs, and
// bombs before bomb links. The result is cleared first, so an empty hand or a failed sort leaves
// an empty list and not an old one.
std::uint8_t GameLogic::SearchOutCard(const std::uint8_t hand[], std::uint8_t handCount,
                                      const std::uint8_t table[], std::uint8_t tableCount,
                                      tagSearchCard* result) const {
    if (result == nullptr) return 0;
    Cards::Clear(*result);
    std::uint8_t sorted[MAX_COUNT], turn[MAX_COUNT];
    if (handCount == 0 || !SortedCopy(hand, handCount, sorted) || !SortedCopy(table, tableCount, turn))
        return 0;
    tagSearchCard& r = *result;
    const int n = handCount;
    tagBombElem bomb;
    const std::uint8_t tableType = TypeOfSorted(turn, tableCount, bomb);
    switch (tableType) {
    case CT_ERROR: {
        tagBombElem whole;
        // If the entire hand forms one play, it becomes the first hint.
        if (TypeOfSorted(sorted, n, whole) != CT_ERROR) Cards::Append(r, sorted, n);
        tagCardDistribution d;
        DistributeCardDataExceptJoker(sorted, handCount, d);
        Cards::AppendGroups(r, d, 1, 0, false, 0, 0);
        if (n > 4) {
            AppendLinks(r, sorted, n, 0, 1, 0);
            // Pair links need six cards and triple links nine. Since n is above 4 here, excluding
            // 5 is the same as requiring six.
            if (n != 5) AppendLinks(r, sorted, n, 0, 2, 0);
            if (n > 8) AppendLinks(r, sorted, n, 0, 3, 0);
        }
        if (n >= 4) AppendBombLinks(r, sorted, n, 0, CT_ERROR, 0, 0);
        break;
    }
    case CT_SINGLE:
    case CT_DOUBLE:
    case CT_THREE: {
        const std::uint8_t value = GetCardLogicValueExceptJoker(turn, tableCount);
        // The type is passed as the group size, so CT_SINGLE, CT_DOUBLE and CT_THREE must keep the
        // values 1, 2 and 3.
        kCards.AppendSameCard(r, sorted, n, value, tableType, true, false);
        const bool found = r.cbSearchCount > 0;
        if (n > 3) {
            AppendBombs(r, sorted, n, 0, CT_ERROR, 0);
            AppendBombLinks(r, sorted, n, 0, CT_ERROR, 0, 0);
        } else if (!found) {
            // Jokers are tried as ordinary cards only when a hand of three or fewer found no other
            // answer; larger hands go to the bomb searches instead.
            kCards.AppendSameCard(r, sorted, n, value, tableType, true, true);
        }
        break;
    }
    case CT_SINGLE_LINK:
    case CT_DOUBLE_LINK:
    case CT_THREE_LINK: {
        // Relies on the three link types being numbered consecutively. A table of six cards in a
        // pair link gives step 2 and length 3; if its top is 5, the search begins at 4.
        const int step = tableType - CT_SINGLE_LINK + 1;
        const std::uint8_t top =
            CalcMaxForStructureLinkCard(turn, tableCount, static_cast<std::uint8_t>(step));
        AppendLinks(r, sorted, n, top, step, tableCount / step);
        if (n > 3) AppendBombs(r, sorted, n, 0, CT_ERROR, 0);
        if (n > 11) AppendBombLinks(r, sorted, n, 0, CT_ERROR, 0, 0);
        break;
    }
    case CT_BOMB:
    case CT_THREE_JOKERS:
    case CT_JOKER_BOMB:
    case CT_BOMB_LINK: {
        if (n <= 3) break;
        std::uint8_t value = 0, linkValue = 0, valid = 0;
        // Only a same-value bomb and a bomb link have a value to compare. For the joker types it
        // stays 0, and their rank comes from type and level.
        if (tableType == CT_BOMB) value = GetCardLogicValueExceptJoker(turn, tableCount);
        if (tableType == CT_BOMB_LINK) {
            value = linkValue = CalcMaxForBombLinkCard(turn, tableCount);
            valid = GetValidCount(turn, tableCount, bomb.cbBombLevel);
        }
        AppendBombs(r, sorted, n, value, tableType, bomb.cbBombLevel);
        if (n >= kMinBombLinkCards)
            AppendBombLinks(r, sorted, n, linkValue, tableType, bomb.cbBombLevel, valid);
        break;
    }
    default:
        break;
    }
    return r.cbSearchCount;
}

// ---- slide selection ----

std::uint8_t GameLogic::CalcMaxValueForLink(const std::uint8_t cards[], std::uint8_t count,
                                            std::uint8_t step) const {
    if (count == 0 || step == 0 || count % step != 0 || !IsValidList(cards, count)) return 0;
    int byValue[18] = {};
    int jokers = 0;
    for (int i = 0; i < count; ++i) {
        const std::uint8_t face = cards[i] & 0x0F;
        if (face == shedding::kFaceSmallJoker || face == shedding::kFaceBigJoker)
            ++jokers;
        else
            ++byValue[GetCardLogicValue(cards[i])];
    }
    const int length = count / step;
    int best = 0;
    for (int s = 3; s + length <= 15; ++s) {
        int held = 0, shortfall = 0;
        bool whole = true;
        for (int v = s; v < s + length; ++v) {
            held += byValue[v];
            shortfall += std::max(0, step - byValue[v]);
            if (shortfall > jokers) {
                whole = false;
                break;
            }
        }
        // The two equalities together demand an exact fit: each joker fills a gap, no card lies
        // outside the window, and no value has more than step cards. Later starts overwrite best,
        // which is what yields the highest reading.
        if (whole && shortfall == jokers && held + jokers == count) best = s + length - 1;
    }
    return static_cast<std::uint8_t>(best);
}

// Picks the longest joker-free link from the selected cards. With a length given it must match
// that length and start above top. It returns the number of cards and sets outLength to the number
// of values; both are 0 when nothing fits.
std::uint8_t GameLogic::SmartFetchLinkCardsNoJoker(const std::uint8_t cards[], std::uint8_t count,
                                                   std::uint8_t top, std::uint8_t length, std::uint8_t step,
                                                   std::uint8_t out[], std::uint8_t& outLength) const {
    outLength = 0;
    std::uint8_t sorted[MAX_COUNT];
    if (out == nullptr || step == 0 || step > kMaxPerValue || !SortedCopy(cards, count, sorted)) return 0;
    int minimum = MinLinkLength(step), maximum = count / step;
    if (length != 0) minimum = maximum = length;
    if (maximum < minimum) return 0;
    int byValue[18] = {};
    for (int i = 0; i < count; ++i)
        ++byValue[GetCardLogicValue(sorted[i])];
    std::uint8_t best[MAX_COUNT];
    int bestLength = 0;
    const int firstFrom = top == 0 ? 3 : std::max(top - length + 2, 3);
    for (int first = firstFrom; first <= kValueAce; ++first) {
        for (int len = maximum; len >= minimum; --len) {
            // Only a strictly longer link replaces the best one, so among equal lengths the lowest
            // start is kept.
            if (first + len - 1 > kValueAce || len <= bestLength) continue;
            bool whole = true;
            for (int v = first; v < first + len && whole; ++v)
                whole = byValue[v] >= step;
            if (!whole) continue;
            int n = 0;
            for (int v = first; v < first + len; ++v) {
                int left = step;
                for (int i = 0; i < count && left > 0; ++i) {
                    if (GetCardLogicValue(sorted[i]) == v) {
                        best[n++] = sorted[i];
                        --left;
                    }
                }
            }
            bestLength = len;
        }
    }
    if (bestLength == 0) return 0;
    const int n = bestLength * step;
    SortCardListDescend(best, static_cast<std::uint8_t>(n));
    std::memcpy(out, best, static_cast<std::size_t>(n));
    outLength = static_cast<std::uint8_t>(bestLength);
    return static_cast<std::uint8_t>(n);
}

// Tries one fixed window and returns how many values it completed. A result below length means
// failure, and out then holds just the completed part. The caller must set jokersUsed to 0, as it
// is added to and not reset here.
std::uint8_t GameLogic::SearchLinkCardFrom3(const std::uint8_t valueCounts[], const std::uint8_t cards[],
                                            std::uint8_t count, std::uint8_t jokersAllowed,
                                            std::uint8_t& jokersUsed, std::uint8_t first, std::uint8_t length,
                                            std::uint8_t step, std::uint8_t smallJokers,
                                            std::uint8_t bigJokers, std::uint8_t out[]) const {
    if (valueCounts == nullptr || out == nullptr || !IsValidList(cards, count)) return 0;
    std::uint8_t small[MAX_COUNT], big[MAX_COUNT];
    int smallHeld = 0, bigHeld = 0;
    for (int i = 0; i < count; ++i) {
        const std::uint8_t v = GetCardLogicValue(cards[i]);
        if (v == 16) small[smallHeld++] = cards[i];
        if (v == 17) big[bigHeld++] = cards[i];
    }
    smallHeld = std::min<int>(smallHeld, smallJokers);
    bigHeld = std::min<int>(bigHeld, bigJokers);
    int n = 0, values = 0, usedSmall = 0, usedBig = 0;
    for (int v = first; v < first + length && v < 16; ++v) {
        const int have = std::min<int>(valueCounts[v], step);
        const int missing = step - have;
        // Both limits are checked before any joker is taken, so jokersUsed covers completed values
        // only.
        if (jokersUsed + missing > jokersAllowed) break;
        if (missing > (smallHeld - usedSmall) + (bigHeld - usedBig)) break;
        jokersUsed = static_cast<std::uint8_t>(jokersUsed + missing);
        int left = have;
        for (int i = 0; i < count && left > 0; ++i) {
            if (GetCardLogicValue(cards[i]) == v) {
                out[n++] = cards[i];
                --left;
            }
        }
        for (int m = 0; m < missing; ++m)
            out[n++] = usedSmall < smallHeld ? small[usedSmall++] : big[usedBig++];
        ++values;
    }
    return static_cast<std::uint8_t>(values);
}

// The joker version of the link fetch. It returns 0 when no joker was selected, leaving that case
// to SmartFetchLinkCardsNoJoker.
std::uint8_t GameLogic::SmartFetchLinkCardsWithJoker(const std::uint8_t cards[], std::uint8_t count,
                                                     std::uint8_t top, std::uint8_t length, std::uint8_t step,
                                                     std::uint8_t out[], std::uint8_t& outLength) const {
    outLength = 0;
    std::uint8_t sorted[MAX_COUNT];
    if (out == nullptr || step == 0 || step > kMaxPerValue || !SortedCopy(cards, count, sorted)) return 0;
    std::uint8_t byValue[18] = {};
    int small = 0, big = 0;
    for (int i = 0; i < count; ++i) {
        const std::uint8_t v = GetCardLogicValue(sorted[i]);
        ++byValue[v];
        small += v == 16 ? 1 : 0;
        big += v == 17 ? 1 : 0;
    }
    if (small + big == 0) return 0;
    int minimum = MinLinkLength(step), maximum = count / step;
    if (length != 0) minimum = maximum = length;
    if (maximum < minimum) return 0;
    std::uint8_t best[MAX_COUNT];
    int bestLength = 0;
    const int firstFrom = top == 0 ? 3 : std::max(top - length + 2, 3);
    for (int first = firstFrom; first <= kValueAce; ++first) {
        for (int k = 1; k <= small + big; ++k) {
            for (int len = minimum; len <= maximum; ++len) {
                std::uint8_t cand[MAX_COUNT];
                std::uint8_t used = 0;
                const int got = SearchLinkCardFrom3(
                    byValue, sorted, count, static_cast<std::uint8_t>(k), used,
                    static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(len), step,
                    static_cast<std::uint8_t>(small), static_cast<std::uint8_t>(big), cand);
                // Requiring exactly k used jokers ties each candidate to one round of k. As only
                // longer links replace the best, ties go to the lower start and then to fewer
                // jokers: 4, 5, 6, 7 and a joker are accepted as 3 to 7, and 4 to 8 does not
                // replace it.
                if (got != len || used != k || len <= bestLength) continue;
                std::memcpy(best, cand, static_cast<std::size_t>(len * step));
                bestLength = len;
            }
        }
    }
    if (bestLength == 0) return 0;
    const int n = bestLength * step;
    SortCardListDescend(best, static_cast<std::uint8_t>(n));
    std::memcpy(out, best, static_cast<std::size_t>(n));
    outLength = static_cast<std::uint8_t>(bestLength);
    return static_cast<std::uint8_t>(n);
}

// Returns the first bomb that beats a same-value bomb of tableCount cards, trying small sizes
// first so that no more cards than needed are spent. A tableCount of 0 accepts any bomb.
bool GameLogic::SmartFetchBombCardsNoJoker(const std::uint8_t cards[], std::uint8_t count, std::uint8_t value,
                                           std::uint8_t tableCount, std::uint8_t out[],
                                           std::uint8_t& outCount) const {
    outCount = 0;
    std::uint8_t sorted[MAX_COUNT];
    if (out == nullptr || !SortedCopy(cards, count, sorted)) return false;
    tagCardDistribution d;
    DistributeCardData(sorted, count, d, false);
    // Index k stands for groups of k + 1 cards, so this covers bombs of four to eight.
    for (int k = 3; k < kMaxPerValue; ++k) {
        for (int g = d.cbGroupCount[k] - 1; g >= 0; --g) {
            const std::uint8_t* grp = Cards::Group(d, k, g);
            // More cards win whatever the value. Against four cards of value 9, four of value 8
            // fail, four of value 10 pass, and five of value 3 pass too.
            if (k + 1 > tableCount || (k + 1 == tableCount && GetCardLogicValue(grp[0]) > value)) {
                std::memcpy(out, grp, static_cast<std::size_t>(k + 1));
                outCount = static_cast<std::uint8_t>(k + 1);
                return true;
            }
        }
    }
    return false;
}

// Does the same with one to three jokers added. Fewer jokers are tried first, even if that means
// spending a larger group of equal cards.
bool GameLogic::SmartFetchBombCardsWithJoker(const std::uint8_t cards[], std::uint8_t count,
                                             std::uint8_t value, std::uint8_t tableCount, std::uint8_t out[],
                                             std::uint8_t& outCount) const {
    outCount = 0;
    std::uint8_t sorted[MAX_COUNT];
    if (out == nullptr || !SortedCopy(cards, count, sorted)) return false;
    tagCardDistribution d;
    DistributeCardData(sorted, count, d, true);
    const int jokers = Cards::JokerCount(d);
    for (int i = 1; i <= jokers && i < 4; ++i) {
        // The group starts at 4 - i so that the total is at least four. With one joker against
        // five cards, three equal cards make 4 and fail, four make 5 and need a higher value, and
        // five make 6 and win.
        for (int size = 4 - i; size <= kMaxPerValue && size + i < 12; ++size) {
            const int k = size - 1, total = size + i;
            for (int g = d.cbGroupCount[k] - 1; g >= 0; --g) {
                const std::uint8_t* grp = Cards::Group(d, k, g);
                const std::uint8_t v = GetCardLogicValue(grp[0]);
                // A group of jokers must not serve as the base, since the jokers are already
                // counted as the added cards.
                if (v >= shedding::kValueJoker) continue;
                if (!(total > tableCount || (total == tableCount && v > value))) continue;
                // A scratch result lets Append combine the group with its jokers; only the
                // finished cards are copied to out.
                tagSearchCard one;
                Cards::Clear(one);
                if (!Cards::Append(one, grp, size, &d, i)) continue;
                std::memcpy(out, one.cbResultCard[0], static_cast<std::size_t>(total));
                outCount = static_cast<std::uint8_t>(total);
                return true;
            }
        }
    }
    return false;
}

// Turns the cards swept by a slide into one play. Against a table it looks for a link of the same
// shape, then for a bomb. With no table it takes the whole selection if that is a play, otherwise
// the link with the most values. An outCount of 0 means nothing was found.
void GameLogic::SmartFetchCards(const std::uint8_t selected[], std::uint8_t count, const std::uint8_t table[],
                                std::uint8_t tableCount, std::uint8_t tableType, std::uint8_t out[],
                                std::uint8_t& outCount) const {
    outCount = 0;
    std::uint8_t sorted[MAX_COUNT];
    if (out == nullptr || count == 0 || !SortedCopy(selected, count, sorted) ||
        !IsValidList(table, tableCount))
        return;
    std::uint8_t found[MAX_COUNT];
    if (tableCount > 0) {
        if (tableType >= CT_SINGLE_LINK && tableType <= CT_THREE_LINK && count >= tableCount) {
            const std::uint8_t step = static_cast<std::uint8_t>(tableType == CT_SINGLE_LINK   ? 1
                                                                : tableType == CT_DOUBLE_LINK ? 2
                                                                                              : 3);
            const std::uint8_t length = static_cast<std::uint8_t>(tableCount / step);
            // A table link with jokers is read at its highest, so the answer has to beat that
            // reading.
            const std::uint8_t top = CalcMaxValueForLink(table, tableCount, step);
            std::uint8_t values = 0;
            std::uint8_t n = SmartFetchLinkCardsNoJoker(sorted, count, top, length, step, found, values);
            if (values != length)
                n = SmartFetchLinkCardsWithJoker(sorted, count, top, length, step, found, values);
            if (values == length && n > 0) {
                std::memcpy(out, found, n);
                outCount = n;
                return;
            }
        }
        if (count >= 4) {
            const std::uint8_t value =
                tableType == CT_BOMB ? GetCardLogicValueExceptJoker(table, tableCount) : 0;
            const std::uint8_t against = tableType == CT_BOMB ? tableCount : 0;
            // The first fetch resets outCount and leaves it 0 on failure, so the joker version
            // starts clean and a double failure still reports nothing.
            if (!SmartFetchBombCardsNoJoker(sorted, count, value, against, out, outCount))
                SmartFetchBombCardsWithJoker(sorted, count, value, against, out, outCount);
        }
        return;
    }
    if (GetCardType(sorted, count) != CT_ERROR) {
        std::memcpy(out, sorted, count);
        outCount = count;
        return;
    }
    int bestLength = 0;
    const auto consider = [&](int minCards, std::uint8_t step) {
        if (count < minCards) return;
        for (int joker = 0; joker < 2; ++joker) {
            std::uint8_t values = 0;
            const std::uint8_t n =
                joker ? SmartFetchLinkCardsWithJoker(sorted, count, 0, 0, step, found, values)
                      : SmartFetchLinkCardsNoJoker(sorted, count, 0, 0, step, found, values);
            // Compares values, not cards, and needs strictly more. For 333 444 555 66 77, triples
            // give 3 values and pairs 3 to 7 give 5, so pairs win; singles also give 5 and do not
            // replace them.
            if (n > 0 && values > bestLength) {
                bestLength = values;
                std::memcpy(out, found, n);
                outCount = n;
            }
        }
    };
    // Running from triples down to singles settles ties for the link that uses more cards per
    // value. The minimums are the shortest legal links: 3 * 3, 3 * 2 and 5 * 1.
    consider(9, 3);
    consider(6, 2);
    consider(5, 1);
}

} // namespace CSSK
