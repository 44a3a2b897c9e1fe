#include "games/tractor/common/tractor_game_logic.h"

#include "core/util/game_log.h"

#include <cstring>

namespace tractor::rules {

namespace {

using std::uint8_t;

constexpr uint8_t kHeartFive = 0x25;
constexpr uint8_t kSmallJoker = 0x4E;
constexpr uint8_t kBigJoker = 0x4F;
constexpr int kHearts = 2;
// Highest logic value of either rule (the heart five).
constexpr int kMaxLogicValue = 21;

uint8_t Suit(uint8_t card) { return static_cast<uint8_t>(card >> 4); }
uint8_t Face(uint8_t card) { return static_cast<uint8_t>(card & 0x0F); }
bool IsJoker(uint8_t card) { return card == kSmallJoker || card == kBigJoker; }

// The other suit of the trump's colour; while no trump colour is set the clubs take its place, which
// only ever names a rank that a run cannot miss.
int PartnerSuit(int trumpColor) { return (trumpColor + 2) % 4; }

bool Listable(const TractorRules& r, uint8_t count) { return count > 0 && count <= r.maxListCount; }

// A stable insertion sort, larger keys first: it leaves the order of a bubble sort that swaps only
// strictly misplaced neighbours, which the players know from the hand rows. Each card's key is worked
// out once, not at every comparison: hands of 25 to 42 cards are sorted several times a deal.
template <typename KeyOf> void StableSortDescending(uint8_t cards[], uint8_t count, KeyOf keyOf) {
    uint16_t keys[256];
    for (int i = 0; i < count; ++i)
        keys[i] = keyOf(cards[i]);
    for (int i = 1; i < count; ++i) {
        const uint8_t card = cards[i];
        const uint16_t key = keys[i];
        int j = i;
        while (j > 0 && key > keys[j - 1]) {
            cards[j] = cards[j - 1];
            keys[j] = keys[j - 1];
            --j;
        }
        cards[j] = card;
        keys[j] = key;
    }
}

// The key of the colour sorts: the card's own suit bits, an empty slot counting as suit 0.
int ColorKey(uint8_t card) { return IsValidCard(card) ? Suit(card) : 0; }

} // namespace

bool IsValidCard(uint8_t card) {
    if (IsJoker(card)) return true;
    return Suit(card) <= 3 && Face(card) >= 1 && Face(card) <= 13;
}

int NormalTrumpColor(int trumpColor) {
    return trumpColor >= 0 && trumpColor <= 3 ? trumpColor : kNoTrumpColor;
}

uint8_t GetCardLogicValue(const TractorRules& r, uint8_t card, int trumpColor) {
    if (!IsValidCard(card)) return 0;
    const int trump = NormalTrumpColor(trumpColor);
    const int suit = Suit(card);
    const int face = Face(card);
    if (r.valueRule == ValueRule::TensTrump) {
        if (card == kBigJoker) return 18;
        if (card == kSmallJoker) return 17;
        if (face == 10) return suit == trump ? 16 : 15;
        if (face == 1) return 14;
        return static_cast<uint8_t>(face);
    }
    if (card == kHeartFive) return 21;
    if (card == kBigJoker) return 20;
    if (card == kSmallJoker) return 19;
    if (face == 3 && trump != kNoTrumpColor) {
        if (suit == trump) return 18;
        if (suit == PartnerSuit(trump)) return 17;
        return 3;
    }
    if (face == 2) return suit == trump ? 16 : 15;
    if (face == 1) return 14;
    return static_cast<uint8_t>(face);
}

int GetCardLogicColor(const TractorRules& r, uint8_t card, int trumpColor) {
    if (!IsValidCard(card)) return -1;
    const int trump = NormalTrumpColor(trumpColor);
    const int suit = Suit(card);
    if (suit == trump) return kTrumpLogicColor;
    if (r.valueRule == ValueRule::TensTrump) {
        if (IsJoker(card) || Face(card) == 10) return kTrumpLogicColor;
        return suit;
    }
    return GetCardLogicValue(r, card, trump) > 14 ? kTrumpLogicColor : suit;
}

void SortCardListDescend(const TractorRules& r, uint8_t cards[], uint8_t count, int trumpColor) {
    if (!Listable(r, count)) return;
    // The heart-five rule breaks ties by the card byte, so the side twos come as suits 3, 2, 1, 0.
    const bool byteTie = r.valueRule == ValueRule::HeartFive;
    // By value, then (heart-five) by byte.
    StableSortDescending(cards, count, [&](uint8_t card) {
        return static_cast<uint16_t>(GetCardLogicValue(r, card, trumpColor) << 8 | (byteTie ? card : 0));
    });
}

void SortCardListByColor(const TractorRules& r, uint8_t cards[], uint8_t count, int trumpColor) {
    if (!Listable(r, count)) return;
    // By suit, then by value.
    StableSortDescending(cards, count, [&](uint8_t card) {
        return static_cast<uint16_t>(ColorKey(card) << 8 | GetCardLogicValue(r, card, trumpColor));
    });
}

void SortViceCardList(const TractorRules& r, uint8_t cards[], uint8_t count, int trumpColor) {
    // Without a trump colour there is no side-suit order: the list stays as it is rather than emptied.
    if (!Listable(r, count) || NormalTrumpColor(trumpColor) == kNoTrumpColor) return;
    uint8_t groups[4][kMaxTractorListCount];
    uint8_t sizes[4] = {};
    for (int i = 0; i < count; ++i) {
        const uint8_t card = cards[i];
        // Jokers and trump-suit cards are never side cards; an empty slot belongs to no suit and stays
        // behind the side cards.
        if (!IsValidCard(card) || IsJoker(card) || Suit(card) == trumpColor) continue;
        groups[Suit(card)][sizes[Suit(card)]++] = card;
    }
    std::memset(cards, 0, count);
    int written = 0;
    for (int step = 3; step >= 1; --step) {
        const int suit = (trumpColor + step) % 4;
        SortCardListDescend(r, groups[suit], sizes[suit], kNoTrumpColor);
        std::memcpy(cards + written, groups[suit], sizes[suit]);
        written += sizes[suit];
    }
}

namespace {

// Splits the trumps (logic colour 5 under trumpColor) from the rest, orders both parts and writes the
// trumps first.
template <typename OrderTrumps, typename OrderRest>
void SortTrumpsFirst(const TractorRules& r, uint8_t cards[], uint8_t count, int trumpColor,
                     OrderTrumps orderTrumps, OrderRest orderRest) {
    uint8_t rest[kMaxTractorListCount];
    uint8_t trumps[kMaxTractorListCount];
    uint8_t trumpCount = 0;
    std::memcpy(rest, cards, count);
    for (int i = 0; i < count; ++i) {
        if (GetCardLogicColor(r, cards[i], trumpColor) == kTrumpLogicColor) trumps[trumpCount++] = cards[i];
    }
    RemoveCardList(trumps, trumpCount, rest, count);
    orderRest(rest, count, trumpCount);
    orderTrumps(trumps, trumpCount);
    std::memcpy(cards, trumps, trumpCount);
    std::memcpy(cards + trumpCount, rest, count - trumpCount);
}

} // namespace

void SortCardListByColorNoPlus(const TractorRules& r, uint8_t cards[], uint8_t count) {
    if (!Listable(r, count)) return;
    SortTrumpsFirst(
        r, cards, count, kNoTrumpColor,
        [&](uint8_t trumps[], uint8_t n) {
            // Tens-trump: jokers, then the tens by suit; heart-five: by value, ties by byte.
            if (r.valueRule == ValueRule::TensTrump)
                SortCardListByColor(r, trumps, n, kNoTrumpColor);
            else
                SortCardListDescend(r, trumps, n, kNoTrumpColor);
        },
        [&](uint8_t rest[], uint8_t n, uint8_t) { SortCardListByColor(r, rest, n, kNoTrumpColor); });
}

void SortCardListByColorWithPlus(const TractorRules& r, uint8_t cards[], uint8_t count, int trumpColor) {
    if (!Listable(r, count)) return;
    if (r.withPlusNeedsTrumpColor && NormalTrumpColor(trumpColor) == kNoTrumpColor) return;
    SortTrumpsFirst(
        r, cards, count, trumpColor,
        [&](uint8_t trumps[], uint8_t n) { SortCardListDescend(r, trumps, n, trumpColor); },
        [&](uint8_t rest[], uint8_t n, uint8_t trumpCount) {
            SortCardListByColor(r, rest, n, trumpColor);
            SortViceCardList(r, rest, static_cast<uint8_t>(n - trumpCount), trumpColor);
        });
}

void RemoveCardList(const uint8_t removeCards[], uint8_t removeCount, uint8_t cards[], uint8_t count) {
    ASSERT(count >= removeCount);
    for (int i = 0; i < removeCount; ++i) {
        for (int j = 0; j < count; ++j) {
            if (cards[j] == removeCards[i]) {
                cards[j] = 0;
                break;
            }
        }
    }
}

bool AllValidCards(const uint8_t cards[], uint8_t count) {
    for (int i = 0; i < count; ++i) {
        if (!IsValidCard(cards[i])) return false;
    }
    return true;
}

bool CheckSameValueGroup(const TractorRules& r, const uint8_t cards[], uint8_t count, int trumpColor,
                         uint8_t width) {
    if (count != width || width == 0 || !AllValidCards(cards, count)) return false;
    const uint8_t value = GetCardLogicValue(r, cards[0], trumpColor);
    const bool oneSuit = Face(cards[0]) == r.sameSuitPairFace;
    for (int i = 1; i < count; ++i) {
        if (GetCardLogicValue(r, cards[i], trumpColor) != value) return false;
        if (oneSuit && Suit(cards[i]) != Suit(cards[0])) return false;
    }
    return true;
}

bool CheckRunOfGroups(const TractorRules& r, const uint8_t cards[], uint8_t count, int trumpColor,
                      uint8_t width, bool highAllowed) {
    if (width == 0 || count < 2 * width || count % width != 0) return false;
    if (!AllValidCards(cards, count) || !CheckSameColor(r, cards, count, trumpColor)) return false;
    const int trump = NormalTrumpColor(trumpColor);
    const int color = GetCardLogicColor(r, cards[0], trump);
    int perValue[kMaxLogicValue + 1] = {};
    int lowest = kMaxLogicValue, highest = 0;
    int sideTwoSuit = -1;
    bool plainHearts = true;
    for (int i = 0; i < count; ++i) {
        const int value = GetCardLogicValue(r, cards[i], trump);
        if (value > 14 && !highAllowed) return false;
        if (value == 15 && r.valueRule == ValueRule::HeartFive && r.sideTwosOneSuit) {
            if (sideTwoSuit >= 0 && sideTwoSuit != Suit(cards[i])) return false;
            sideTwoSuit = Suit(cards[i]);
        }
        if (value <= 14 && Suit(cards[i]) != kHearts) plainHearts = false;
        ++perValue[value];
        if (value < lowest) lowest = value;
        if (value > highest) highest = value;
    }
    bool fiveGap = false;
    switch (r.fiveGap) {
    case FiveGap::Never:
        break;
    case FiveGap::PlainCardsHearts:
        fiveGap = plainHearts;
        break;
    case FiveGap::HeartsOrHeartTrump:
        fiveGap = color == kHearts || trump == kHearts;
        break;
    case FiveGap::LastCardHeart:
        fiveGap = Suit(cards[count - 1]) == kHearts;
        break;
    }
    // A rank the run may pass over is one whose cards are trumps elsewhere; held, it still needs a full
    // group, so a gap never lets a broken group through.
    const auto mayBeMissing = [&](int value) {
        if (r.valueRule == ValueRule::TensTrump) return value == 10;
        if (value == 3) return color == PartnerSuit(trump);
        return value == 5 && fiveGap;
    };
    for (int value = lowest; value <= highest; ++value) {
        if (perValue[value] == width) continue;
        if (perValue[value] == 0 && mayBeMissing(value)) continue;
        return false;
    }
    return true;
}

uint8_t CalcColorCount(const TractorRules& r, const uint8_t cards[], uint8_t count, int logicColor,
                       int trumpColor) {
    uint8_t n = 0;
    for (int i = 0; i < count; ++i) {
        if (GetCardLogicColor(r, cards[i], trumpColor) == logicColor) ++n;
    }
    return n;
}

bool CheckSameColor(const TractorRules& r, const uint8_t cards[], uint8_t count, int trumpColor) {
    for (int i = 1; i < count; ++i) {
        if (GetCardLogicColor(r, cards[i], trumpColor) != GetCardLogicColor(r, cards[i - 1], trumpColor))
            return false;
    }
    return true;
}

int GetCardType(const TractorRules& r, const uint8_t cards[], uint8_t count, int trumpColor) {
    // An empty slot or a byte outside the deck is no play at all.
    if (count == 0 || !AllValidCards(cards, count)) return TRACTOR_TYPE_ERROR;
    if (count == 1) return TRACTOR_TYPE_SINGLE;
    if (!CheckSameColor(r, cards, count, trumpColor)) return TRACTOR_TYPE_ERROR;
    if (count == 2 && CheckSameValueGroup(r, cards, count, trumpColor, 2)) return TRACTOR_TYPE_DOUBLE;
    if (count % 2 != 0 || !CheckRunOfGroups(r, cards, count, trumpColor, 2, r.highRunAllowed))
        return TRACTOR_TYPE_THROW;
    return TRACTOR_TYPE_TRACTOR;
}

} // namespace tractor::rules
