/*
 * Names the type of a play and decides whether one play beats another, with jokers standing in for
 * other cards. GetCardType sorts a copy from high to low and hands it to TypeOfSorted, which
 * counts the cards of each value through the shared template and tries the shapes in a fixed
 * order, link bombs first. CompareCard types both plays, then ranks ordinary ones by value and
 * bombs by level, with tie rules for equal levels. The link bomb tests sit in the base class and
 * expect sorted cards. No method keeps state between calls.
 */
#include "games/shedding/razevurud_sk/razevurud_sk_game_logic.h"

#include "games/shedding/razevurud_sk/razevurud_sk_cards.h"

#include <algorithm>
#include <cstring>

namespace CSSK {

using detail::kCards;

namespace {

constexpr std::uint8_t kValueAce = 14;
constexpr std::uint8_t kValueTwo = 15;
// Bounds the group tables too: a group of n equal cards is counted at index n - 1, so 8 uses the
// last index, 7.
constexpr int kMaxPerValue = 8;
// Eight cards of one value and four jokers.
constexpr int kMaxBombCards = 12;
// The smallest link bomb is three neighbouring values of four cards each, 3 * 4 = 12.
constexpr int kMinBombLinkCards = 12;

// Drops the high four bits, so 0x3A gives 10. An ace is face 1 and a two face 2 here, though their
// logic values are 14 and 15.
std::uint8_t FaceOf(std::uint8_t card) { return card & 0x0F; }

} // namespace

std::uint8_t Rules::LogicValue(std::uint8_t card) {
    // The two codes share a value, so neither beats the other as a single card, while 0x4F ranks
    // above both.
    if (card == 0x4E || card == 0x5E) return 16;
    if (card == 0x4F) return 17;
    return shedding::OrdinaryLogicValue(card);
}

// ---- base ----

void SKLogicBase::DistributeCardDataExceptJoker(const std::uint8_t[], std::uint8_t,
                                                tagCardDistribution&) const {}

// Leaves the output untouched; GameLogic has the version that fills it.
void SKLogicBase::DistributeCardData(const std::uint8_t[], std::uint8_t, tagCardDistribution&, bool) const {}

void SKLogicBase::SortCardListDescend(std::uint8_t cards[], std::uint8_t count) const {
    if (cards == nullptr || count > MAX_COUNT) return;
    // A bubble sort by value, with the higher byte first among equals, so the result does not
    // depend on the input order: 0x03, 0x11, 0x12, 0x31 becomes 0x12, 0x31, 0x11, 0x03. A pass
    // without a swap ends it early.
    for (int end = count - 1; end > 0; --end) {
        bool swapped = false;
        for (int i = 0; i < end; ++i) {
            const std::uint8_t va = GetCardLogicValue(cards[i]), vb = GetCardLogicValue(cards[i + 1]);
            if (vb > va || (vb == va && cards[i + 1] > cards[i])) {
                std::swap(cards[i], cards[i + 1]);
                swapped = true;
            }
        }
        if (!swapped) break;
    }
}

void SKLogicBase::SortCardListCount(std::uint8_t cards[], std::uint8_t count) const {
    SortCardListDescend(cards, count);
}

std::uint8_t SKLogicBase::GetCardLogicValue(std::uint8_t card) const { return Rules::LogicValue(card); }

bool SKLogicBase::IsValidList(const std::uint8_t cards[], int count) const {
    // A null list is accepted only together with a count of zero. Count is an int, so negative
    // values are refused instead of wrapping.
    if (count < 0 || count > MAX_COUNT || (count > 0 && cards == nullptr)) return false;
    for (int i = 0; i < count; ++i) {
        // Value 0 marks a byte that is no card of this game, and one such byte refuses the whole
        // list.
        if (GetCardLogicValue(cards[i]) == 0) return false;
    }
    return true;
}

bool SKLogicBase::RemoveCardList(const std::uint8_t removed[], std::uint8_t removedCount, std::uint8_t hand[],
                                 std::uint8_t handCount) const {
    return kCards.RemoveCardList(removed, removedCount, hand, handCount);
}

std::uint8_t SKLogicBase::GetCardLogicValueExceptJoker(const std::uint8_t cards[], std::uint8_t count) const {
    if (cards == nullptr || count == 0 || count > MAX_COUNT) return 0;
    // Takes the first card that is no joker, which suffices for a group of one value: 0x4F, 0x05,
    // 0x15 gives 5. A list of jokers alone falls through to the value of its first card.
    for (int i = 0; i < count; ++i) {
        const std::uint8_t face = FaceOf(cards[i]);
        if (face != shedding::kFaceSmallJoker && face != shedding::kFaceBigJoker)
            return GetCardLogicValue(cards[i]);
    }
    return GetCardLogicValue(cards[0]);
}

// Expects the cards from high to low, as top is taken from the first and low from the last. Size
// and length are written only on success.
bool SKLogicBase::IsBombSameLinkNoJoker(const std::uint8_t cards[], std::uint8_t count, std::uint8_t& size,
                                        std::uint8_t& length) const {
    if (count < kMinBombLinkCards || !IsValidList(cards, count)) return false;
    std::uint8_t top = 0, low = 0;
    for (int i = 0; i < count; ++i) {
        const std::uint8_t v = GetCardLogicValue(cards[i]);
        if (v >= shedding::kValueJoker) return false;
        if (top == 0) top = v;
        low = v;
    }
    if (top < 3 || top > kValueTwo) return false;
    // An ace or two may sit at the low end, so the cards are first counted by face: four each of
    // A, 2 and 3 fill the faces 1, 2 and 3 and give size 4, length 3.
    if (top >= kValueAce) {
        int byFace[16] = {};
        for (int i = 0; i < count; ++i)
            ++byFace[FaceOf(cards[i])];
        const int sz = *std::max_element(byFace + 1, byFace + 14);
        if (sz >= 4) {
            int f = byFace[1] > 0 ? 1 : 2, run = 0;
            bool exact = true;
            for (; f <= 13 && byFace[f] != 0; ++f, ++run)
                exact = exact && byFace[f] == sz;
            // A card beyond the first gap spoils the low reading. Q-K-A fails here, because face 1
            // is followed by a gap, and is then found by value as 12, 13, 14.
            bool above = false;
            for (; f <= 13; ++f)
                above = above || byFace[f] != 0;
            if (exact && run >= 3 && !above) {
                size = static_cast<std::uint8_t>(sz);
                length = static_cast<std::uint8_t>(run);
                return true;
            }
        }
        // A two has no place above the ace, so it gets no second reading by value.
        if (top == kValueTwo) return false;
    }
    int byValue[16] = {};
    for (int i = 0; i < count; ++i)
        ++byValue[GetCardLogicValue(cards[i])];
    const int sz = *std::max_element(byValue + 3, byValue + 15);
    if (sz < 4) return false;
    int v = low, run = 0;
    for (; v <= kValueAce && byValue[v] != 0; ++v, ++run) {
        // Each value of the run must occur equally often; 4, 4 and 5 cards do not make a link.
        if (byValue[v] != sz) return false;
    }
    // Looks for cards left after the gap that ended the run.
    for (; v <= kValueTwo; ++v) {
        if (byValue[v] != 0) return false;
    }
    if (run < 3) return false;
    size = static_cast<std::uint8_t>(sz);
    length = static_cast<std::uint8_t>(run);
    return true;
}

// Walks from start up to end, topping each position up to size with jokers. It succeeds only when
// at least three positions are full and each joker has been used.
bool SKLogicBase::IsBombSameLinkWithJokerFixBless(const std::uint8_t counts[], std::uint8_t end,
                                                  std::uint8_t start, std::uint8_t size, std::uint8_t jokers,
                                                  std::uint8_t& length, bool wrap) const {
    if (counts == nullptr || end > 16 || start < 1 || size == 0) return false;
    int need = 0, run = 0, v = start;
    for (; v < end; ++v) {
        // Jokers can add cards but not take any away, so an overfull position rules this size out.
        if (counts[v] > size) return false;
        const int shortfall = size - counts[v];
        // An empty position costs a full size of jokers. With size 4, counts 4, 3, 4 and one
        // joker, the gap after the third position costs 4 and ends the run at length 3.
        if (need + shortfall > jokers) break;
        need += shortfall;
        ++run;
    }
    const auto noneAfter = [&](int from) {
        for (int w = from; w < end; ++w) {
            if (counts[w] != 0) return false;
        }
        return true;
    };
    // A low-ace reading must come out exactly, as it cannot be extended downwards. A normal run
    // that has used its jokers also ends here.
    if (wrap || (run >= 3 && need == jokers)) {
        if (run < 3 || need != jokers || !noneAfter(v)) return false;
        length = static_cast<std::uint8_t>(run);
        return true;
    }
    // Jokers left over stand for whole values below the lowest card.
    int tries = run < 3 ? 3 - run : 16;
    // With four kings, four aces and four jokers the upward walk ends at the ace with run 2, so
    // the jokers become the queens and the run reaches 3. The search does not go below value 3.
    for (int low = start - 1; low >= 3 && tries > 0; --low, --tries) {
        if (need + size > jokers) break;
        need += size;
        ++run;
    }
    if (run < 3 || need != jokers) return false;
    length = static_cast<std::uint8_t>(run);
    return true;
}

bool SKLogicBase::IsBombSameLinkWithJoker(const std::uint8_t cards[], std::uint8_t count, std::uint8_t jokers,
                                          std::uint8_t& size, std::uint8_t& length) const {
    if (count < kMinBombLinkCards || !IsValidList(cards, count)) return false;
    std::uint8_t top = 0, low = 0;
    for (int i = 0; i < count; ++i) {
        const std::uint8_t v = GetCardLogicValue(cards[i]);
        if (v >= shedding::kValueJoker) continue;
        if (top == 0) top = v;
        low = v;
    }
    // A list of jokers alone leaves top at 0 and is turned away here.
    if (top < 3 || top > kValueTwo) return false;
    const auto tryBoth = [&](const std::uint8_t* counts, std::uint8_t end, std::uint8_t startAt, int sz,
                             bool wrap) {
        sz = std::max(sz, 4);
        // Two sizes are tried, as jokers may either fill up the largest group or enlarge all
        // groups. Three values of four cards with three jokers fail at size 4, where the jokers
        // are left over, and fit at size 5.
        for (int s = sz; s <= sz + 1; ++s) {
            std::uint8_t len = 0;
            if (IsBombSameLinkWithJokerFixBless(counts, end, startAt, static_cast<std::uint8_t>(s), jokers,
                                                len, wrap)) {
                size = static_cast<std::uint8_t>(s);
                length = len;
                return true;
            }
        }
        return false;
    };
    if (top >= kValueAce) {
        std::uint8_t byFace[16] = {};
        for (int i = 0; i < count; ++i) {
            if (!IsJokerValue(cards[i])) ++byFace[FaceOf(cards[i])];
        }
        const int sz = *std::max_element(byFace + 1, byFace + 14);
        if (tryBoth(byFace, 14, byFace[1] > 0 ? 1 : 2, sz, true)) return true;
        // As without jokers, a run holding a two can only be read from the low end.
        if (top == kValueTwo) return false;
    }
    std::uint8_t byValue[16] = {};
    for (int i = 0; i < count; ++i) {
        const std::uint8_t v = GetCardLogicValue(cards[i]);
        if (v < shedding::kValueJoker) ++byValue[v];
    }
    const int sz = *std::max_element(byValue + 3, byValue + 15);
    return tryBoth(byValue, 15, low, sz, false);
}

// ---- game rules ----

std::uint8_t GameLogic::GetCardLogicValue(std::uint8_t card) const { return Rules::LogicValue(card); }

void GameLogic::DistributeCardDataExceptJoker(const std::uint8_t cards[], std::uint8_t count,
                                              tagCardDistribution& out) const {
    kCards.DistributeCardDataExceptJoker(cards, count, out);
}

void GameLogic::DistributeCardData(const std::uint8_t cards[], std::uint8_t count, tagCardDistribution& out,
                                   bool withJokerLists) const {
    kCards.DistributeCardData(cards, count, out, withJokerLists);
}

void GameLogic::SortCardListCount(std::uint8_t cards[], std::uint8_t count) const {
    kCards.SortCardListCount(cards, count);
}

bool GameLogic::SortedCopy(const std::uint8_t cards[], int count, std::uint8_t out[MAX_COUNT]) const {
    if (!IsValidList(cards, count)) return false;
    // An empty list may come with a null pointer, which memcpy must not be given even for zero
    // bytes.
    if (count > 0) std::memcpy(out, cards, static_cast<std::size_t>(count));
    SortCardListDescend(out, static_cast<std::uint8_t>(count));
    return true;
}

bool GameLogic::IsStructureLink(const std::uint8_t cards[], std::uint8_t count, std::uint8_t step) const {
    if (cards == nullptr || step == 0 || count == 0 || count > MAX_COUNT || count % step != 0) return false;
    const int top = GetCardLogicValue(cards[0]);
    if (top < 3 || top > kValueAce) return false;
    // Looks only at the first card of each block, so the blocks must already hold equal cards. For
    // 9 9 8 8 7 7 with step 2 it reads 9, 8, 7. The limit on top keeps twos out of runs.
    for (int k = 0; k < count / step; ++k) {
        if (GetCardLogicValue(cards[k * step]) != top - k) return false;
    }
    return true;
}

// Fills the gaps from the lowest card upwards, then places spare jokers below it. The order of the
// cards does not matter.
bool GameLogic::IsStructureLinkWithJoker(const std::uint8_t cards[], std::uint8_t count, std::uint8_t step,
                                         std::uint8_t jokers) const {
    if (step == 0 || count == 0 || count % step != 0 || !IsValidList(cards, count)) return false;
    int byValue[18] = {};
    int low = 0;
    for (int i = 0; i < count; ++i) {
        const std::uint8_t v = GetCardLogicValue(cards[i]);
        if (v == kValueTwo) return false;
        if (v >= shedding::kValueJoker) continue;
        ++byValue[v];
        if (low == 0 || v < low) low = v;
    }
    if (low < 3 || low > kValueAce) return false;
    const int positions = count / step;
    int need = 0, walked = 0;
    // 10, J and K with two jokers and step 1 cover the five positions from 10 to ace, the jokers
    // being queen and ace.
    for (int v = low; walked < positions && v < kValueTwo; ++v, ++walked) {
        if (byValue[v] > step) return false;
        need += step - byValue[v];
        if (need > jokers) return false;
    }
    const int rest = jokers - need;
    // With no joker spare and all positions walked, the totals match exactly, so no card can lie
    // outside the run.
    if (rest == 0) return walked == positions;
    // Spare jokers must form whole blocks below the lowest card and not reach under 3. Q K A with
    // two jokers walks 3 positions, has 2 spare and starts at 10, which makes 5.
    return rest % step == 0 && low - rest / step >= 3 && walked + rest / step == positions;
}

bool GameLogic::IsStructureLinkForComp(const std::uint8_t cards[], std::uint8_t count,
                                       std::uint8_t step) const {
    // The bound on step also keeps the index step - 1 within the group lists.
    if (step < 1 || step > kMaxPerValue || count < 5 || !IsValidList(cards, count)) return false;
    std::uint8_t sorted[MAX_COUNT];
    SortedCopy(cards, count, sorted);
    tagCardDistribution d;
    DistributeCardData(sorted, count, d, true);
    const int jokers = d.cbSmallJokerCount + d.cbBigJokerCount;
    if (jokers > 0) return IsStructureLinkWithJoker(sorted, count, step, static_cast<std::uint8_t>(jokers));
    return IsStructureLink(d.cbGroupCards[step - 1], count, step);
}

std::uint8_t GameLogic::GetMaxCard(const std::uint8_t cards[], std::uint8_t count, bool wrap) const {
    if (!IsValidList(cards, count) || count == 0) return 0;
    bool held[18] = {};
    for (int i = 0; i < count; ++i)
        held[GetCardLogicValue(cards[i])] = true;
    std::uint8_t values[18];
    int n = 0;
    for (int v = 3; v <= 17; ++v) {
        if (held[v]) values[n++] = static_cast<std::uint8_t>(v);
    }
    // Without a two, or when low runs are not asked for, the highest value held is the top.
    if (!(wrap && n > 1 && held[kValueTwo])) return values[n - 1];
    if (!held[3]) return 0;
    // A run with a low two is topped by the card under its gap: A 2 3 4 holds 3, 4, 14, 15, and
    // going down the step from 14 to 4 is the break, so the answer is 4.
    for (int i = n - 1; i > 0; --i) {
        if (values[i] != values[i - 1] + 1) return values[i - 1];
    }
    return values[n - 1];
}

std::uint8_t GameLogic::CalcMaxForStructureLinkCard(const std::uint8_t cards[], std::uint8_t count,
                                                    std::uint8_t step) const {
    if (step == 0 || count % step != 0 || !IsValidList(cards, count) || count == 0) return 0;
    int byValue[18] = {};
    int jokers = 0, low = 0;
    for (int i = 0; i < count; ++i) {
        const std::uint8_t v = GetCardLogicValue(cards[i]);
        if (v >= shedding::kValueJoker) {
            ++jokers;
            continue;
        }
        ++byValue[v];
        if (low == 0 || v < low) low = v;
    }
    if (jokers == 0) return GetMaxCard(cards, count, true);
    // Link runs hold no twos, so an ace can only be their top card.
    if (byValue[kValueAce] > 0) return kValueAce;
    if (low < 3 || low > 13) return 0;
    int shortfall = 0, last = low;
    // Lays the positions out from the lowest card: 5 6 8 with two jokers spans 5 to 9, the jokers
    // being 7 and 9, so the top is 9.
    for (int v = low, walked = 0; walked < count / step && v < kValueAce; ++v, ++walked) {
        shortfall += std::max(0, step - byValue[v]);
        last = v;
    }
    // The walk above stops at the king. J Q K with two jokers has both to spare, which would lift
    // the top to 15, and the cap below brings it back to the ace.
    if (jokers > shortfall) last += (jokers - shortfall) / step;
    return static_cast<std::uint8_t>(std::min<int>(last, kValueAce));
}

std::uint8_t GameLogic::CalcMaxForBombLinkCard(const std::uint8_t cards[], std::uint8_t count) const {
    if (!IsValidList(cards, count) || count == 0) return 0;
    bool jokers = false, byFace[16] = {};
    for (int i = 0; i < count; ++i) {
        if (IsJokerValue(cards[i]))
            jokers = true;
        else
            byFace[FaceOf(cards[i])] = true;
    }
    if (!jokers) return GetMaxCard(cards, count, true);
    if (byFace[1]) {
        // an ace with jokers reads the run from its highest face: A-2-3 tops at 3, Q-K-A at the king
        for (int f = 13; f >= 1; --f) {
            if (byFace[f]) return f == 1 ? kValueAce : f == 2 ? kValueTwo : static_cast<std::uint8_t>(f);
        }
    }
    // The ace case has been dealt with above, so this finds the highest plain card. Twos are
    // passed over: 2 3 4 with jokers tops at 4.
    for (int v = kValueAce; v >= 3; --v) {
        const int face = v == kValueAce ? 1 : v;
        if (byFace[face]) return static_cast<std::uint8_t>(v);
    }
    return 0;
}

std::uint8_t GameLogic::GetValidCount(const std::uint8_t cards[], std::uint8_t count,
                                      std::uint8_t level) const {
    if (!IsValidList(cards, count)) return 0;
    bool held[18] = {};
    int distinct = 0;
    for (int i = 0; i < count; ++i) {
        if (FaceOf(cards[i]) >= shedding::kFaceSmallJoker) continue;
        const std::uint8_t v = GetCardLogicValue(cards[i]);
        if (!held[v]) ++distinct;
        held[v] = true;
    }
    // Splits a link bomb's level into width and group size and multiplies them. At level 8, four
    // values give 4 * 4 = 16 and three give 3 * 5 = 15, so the wider bomb wins the tie in
    // CompareCard.
    return static_cast<std::uint8_t>(distinct * (level - distinct));
}

// Needs valid cards from high to low. The first shape that fits wins, so the order of the tests is
// part of the rules.
std::uint8_t GameLogic::TypeOfSorted(const std::uint8_t sorted[], int count, tagBombElem& bomb) const {
    bomb = {};
    if (count == 0) return CT_ERROR;
    if (count == 1) return CT_SINGLE;
    const std::uint8_t n = static_cast<std::uint8_t>(count);
    tagCardDistribution d;
    DistributeCardDataExceptJoker(sorted, n, d);
    const int small = d.cbSmallJokerCount, big = d.cbBigJokerCount, jokers = small + big;
    const std::uint8_t* g = d.cbGroupCount;

    if (count >= kMinBombLinkCards) {
        std::uint8_t size = 0, length = 0;
        bool linked = false;
        if (jokers > 0) {
            linked = IsBombSameLinkWithJoker(sorted, n, static_cast<std::uint8_t>(jokers), size, length);
        } else if (g[0] == 0 && g[1] == 0 && g[2] == 0 && g[3] + g[4] + g[5] + g[6] + g[7] >= 3) {
            // Reached only when no value has fewer than four cards and at least three values are
            // present, which spares other plays the full check.
            linked = IsBombSameLinkNoJoker(sorted, n, size, length);
        }
        if (linked) {
            // The level is group size plus run length, so three values of four cards rank at 7,
            // level with a plain bomb of seven.
            bomb = {size, length, static_cast<std::uint8_t>(size + length)};
            return CT_BOMB_LINK;
        }
    }
    if (jokers == 3 && count == 3) {
        // Three jokers share level 6 with a six-card bomb; CompareCard settles that tie by card
        // count.
        bomb.cbBombLevel = 6;
        return CT_THREE_JOKERS;
    }
    if (jokers >= 4 && count == jokers) {
        // Four, five and six jokers rank at 7, 8 and 9.
        bomb.cbBombLevel = static_cast<std::uint8_t>(jokers <= 6 ? jokers + 3 : 0);
        return CT_JOKER_BOMB;
    }
    if (count == 3) {
        // Jokers fill up what is missing: one needs a pair beside it, two need a single card.
        if ((jokers == 0 && g[2] == 1) || (jokers == 1 && g[1] == 1) || (jokers == 2 && g[0] == 1))
            return CT_THREE;
    }
    if (count == 2) {
        // Two jokers make a pair only when both are small or both big; one joker pairs with an
        // ordinary card.
        if (g[1] == 1 || big == 2 || small == 2 || (jokers == 1 && g[0] == 1)) return CT_DOUBLE;
    }
    if (count >= 4 && count <= kMaxBombCards) {
        int multiplicities = 0;
        for (int k = 1; k < kMaxPerValue; ++k)
            multiplicities += g[k] > 0 ? 1 : 0;
        const int ordinary = count - jokers;
        if (jokers > 0 && ordinary >= 1 && ordinary <= kMaxPerValue && g[ordinary - 1] == 1 &&
            multiplicities == 1) {
            // The level stops at 10, so eight equal cards with four jokers, 12 in all, rank no
            // higher than a bomb of ten.
            bomb.cbBombLevel = static_cast<std::uint8_t>(count > 10 ? 10 : count);
            return CT_BOMB;
        }
        if (jokers == 0 && count <= kMaxPerValue && g[count - 1] == 1 && multiplicities == 1) {
            bomb.cbBombLevel = n;
            return CT_BOMB;
        }
    }
    if (count >= 5) {
        if (jokers == 0) {
            if (g[0] == count && IsStructureLink(d.cbGroupCards[0], n, 1)) return CT_SINGLE_LINK;
            if (count >= 6 && g[1] * 2 == count && IsStructureLink(d.cbGroupCards[1], n, 2))
                return CT_DOUBLE_LINK;
            if (count >= 9 && g[2] * 3 == count && IsStructureLink(d.cbGroupCards[2], n, 3))
                return CT_THREE_LINK;
        } else {
            // Jokers can let one set of cards fit several runs; the shortest step is named.
            // CompareCard therefore tests an answer by the led shape and not by this name.
            const std::uint8_t j = static_cast<std::uint8_t>(jokers);
            if (IsStructureLinkWithJoker(sorted, n, 1, j)) return CT_SINGLE_LINK;
            if (count >= 6 && count % 2 == 0 && IsStructureLinkWithJoker(sorted, n, 2, j))
                return CT_DOUBLE_LINK;
            if (count >= 9 && count % 3 == 0 && IsStructureLinkWithJoker(sorted, n, 3, j))
                return CT_THREE_LINK;
        }
    }
    return CT_ERROR;
}

std::uint8_t GameLogic::GetCardType(const std::uint8_t cards[], std::uint8_t count, tagBombElem& bomb) const {
    bomb = {};
    std::uint8_t sorted[MAX_COUNT];
    // An unknown byte or a bad count ends as CT_ERROR, with the bomb data already zeroed.
    if (!SortedCopy(cards, count, sorted)) return CT_ERROR;
    return TypeOfSorted(sorted, count, bomb);
}

std::uint8_t GameLogic::GetCardType(const std::uint8_t cards[], std::uint8_t count) const {
    tagBombElem bomb;
    return GetCardType(cards, count, bomb);
}

// First is the play on the table and next the answer; true means the answer wins. Equal strength
// does not win.
bool GameLogic::CompareCard(const std::uint8_t first[], const std::uint8_t next[], std::uint8_t firstCount,
                            std::uint8_t nextCount) const {
    tagBombElem fb, nb;
    const std::uint8_t ft = GetCardType(first, firstCount, fb);
    const std::uint8_t nt = GetCardType(next, nextCount, nb);
    if (ft == CT_ERROR || nt == CT_ERROR) return false;
    if (ft == CT_SINGLE && nt == CT_SINGLE) return GetCardLogicValue(next[0]) > GetCardLogicValue(first[0]);
    // Jokers are skipped on both sides, so 5 with a joker counts as a pair of fives.
    if (ft == nt && (ft == CT_DOUBLE || ft == CT_THREE))
        return GetCardLogicValueExceptJoker(next, nextCount) >
               GetCardLogicValueExceptJoker(first, firstCount);
    if (ft >= CT_SINGLE_LINK && ft <= CT_THREE_LINK) {
        // These comparisons rely on the type numbers running from singles over links to bombs.
        if (nt >= CT_BOMB) return true;
        const std::uint8_t step = static_cast<std::uint8_t>(ft - CT_SINGLE_LINK + 1);
        // The answer is read again in the led shape with the same card count, because jokers may
        // have given it another type name.
        return IsStructureLinkForComp(next, nextCount, step) && nextCount == firstCount &&
               CalcMaxForStructureLinkCard(next, nextCount, step) >
                   CalcMaxForStructureLinkCard(first, firstCount, step);
    }
    if (ft <= CT_THREE) return nt >= CT_BOMB;
    // From here on the table holds a bomb, which only another bomb can beat.
    if (nt < CT_BOMB) return false;

    if (ft == CT_THREE_JOKERS && nt == CT_THREE_JOKERS) return false;
    if (nb.cbBombLevel != fb.cbBombLevel) return nb.cbBombLevel > fb.cbBombLevel;
    const int level = fb.cbBombLevel;
    const std::uint8_t nextValue = GetCardLogicValueExceptJoker(next, nextCount);
    const std::uint8_t firstValue = GetCardLogicValueExceptJoker(first, firstCount);
    // Levels 4 and 5 come from plain bombs alone, so the card value decides.
    if (level == 4 || level == 5) return nextValue > firstValue;
    if (level == 6) {
        // At level 6 the three jokers are the weaker side: a six-card bomb beats them, and they do
        // not beat it.
        if (firstCount == 3) return true;
        if (nextCount == 3) return false;
        return nextValue > firstValue;
    }
    if (level < 7) return false;
    // The only four-card play at level 7 is the four jokers, which lose to a seven-card bomb or a
    // link bomb of that level.
    if (level == 7) {
        if (firstCount == 4) return true;
        if (nextCount == 4) return false;
    }
    switch (ft) {
    case CT_BOMB:
        return nt == CT_BOMB && nextValue > firstValue;
    case CT_BOMB_LINK: {
        // On equal levels a plain bomb beats a link bomb, while the case above lets no link bomb
        // beat a plain one.
        if (nt == CT_BOMB) return true;
        if (nt != CT_BOMB_LINK) return false;
        const std::uint8_t nc = GetValidCount(next, nextCount, nb.cbBombLevel);
        const std::uint8_t fc = GetValidCount(first, firstCount, fb.cbBombLevel);
        // The wider link wins first; the card value counts only between links of the same width
        // score.
        return nc > fc || (nc == fc && nextValue > firstValue);
    }
    default:
        return false;
    }
}

} // namespace CSSK
