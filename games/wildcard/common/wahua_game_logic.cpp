/*
 * Classifies the cards of the wildcard game and finds the cards that make up each claim. A card id
 * holds a face and a frame; BuildFaceTable groups a hand by face, and the Find methods search
 * those groups, some of them beside a second table of exposed combinations such as AddCombination
 * fills. In those with two modes, a nonzero card asks about that card and 0 asks about the hand
 * alone. A search without a result leaves outCount as it was, so the caller must set it to zero
 * first and read out only when it has changed.
 */
#include "games/wildcard/common/wahua_game_logic.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace wildcard {

namespace {

// Class of every face before the dice and the seat raise some of them to 3.
constexpr std::int32_t kBaseClass[WAHUA_LOGIC_COUNT] = {
    2, 2, 2, 1, 3, 2, // 1-1 .. 1-6
    0, 2, 1, 1, 2, 3, // 2-2 .. 2-6
    0, 0, 2, 2, 1, 1, // 3-3 .. 3-6
    0, 0, 0, 2, 1, 2, // 4-4 .. 4-6
    0, 0, 0, 0, 2, 2, // 5-5, 5-6
    0, 0, 0, 0, 0, 2, // 6-6
};

// Seat face (menwei card) by seat offset from the banker.
constexpr std::uint8_t kSeatCard[WAHUA_CHAIR_COUNT] = {36, 15, 22, 1};

// One dice result with the three card ids it raises. The rows hold the lower die first and cover
// all 21 such pairs.
struct YaozhangRow {
    std::uint8_t d1, d2;
    std::uint8_t cards[3];
};
constexpr YaozhangRow kYaozhang[] = {
    {1, 1, {36, 1, 6}},   {6, 6, {36, 1, 6}},  {1, 2, {2, 30, 16}}, {5, 6, {2, 30, 16}}, {1, 3, {3, 24, 11}},
    {4, 6, {3, 24, 11}},  {1, 4, {4, 18, 11}}, {3, 6, {4, 18, 11}}, {1, 5, {5, 12, 16}}, {2, 6, {5, 12, 16}},
    {1, 6, {6, 11, 16}},  {2, 5, {6, 11, 16}}, {3, 4, {6, 11, 16}}, {2, 2, {8, 29, 11}}, {5, 5, {8, 29, 11}},
    {2, 3, {9, 23, 6}},   {4, 5, {9, 23, 6}},  {2, 4, {10, 17, 6}}, {3, 5, {10, 17, 6}}, {3, 3, {15, 22, 16}},
    {4, 4, {15, 22, 16}},
};

// Frames 1 and 2 are ids 37 to 108; plain cards and the special cards above them are both left
// out.
bool IsFramed(std::uint8_t id) {
    const std::uint8_t k = WahuaGameLogicCore::GetCardKuang(id);
    return k == 1 || k == 2;
}

bool HasCombination(const tagWahuaFaceItem& item) { return item.nCount > 0; }

// An unusable count makes a Find method give up entirely, whereas BuildFaceTable would cut the
// hand short and let the search judge only part of it.
bool HandCountUsable(int handCount) { return handCount >= 0 && handCount <= WAHUA_FIND_MAX_HAND; }

} // namespace

// clang-format off
const std::uint8_t WahuaGameLogicCore::m_cbCardListData[WAHUA_DECK_COUNT] = {
    // Plain: every face three times.
    1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6,
    8, 8, 8, 9, 9, 9, 10, 10, 10, 11, 11, 11, 12, 12, 12, 15, 15, 15,
    16, 16, 16, 17, 17, 17, 18, 18, 18, 22, 22, 22, 23, 23, 23, 24, 24, 24,
    29, 29, 29, 30, 30, 30, 36, 36, 36,
    // Frame 1: twice.
    37, 37, 38, 38, 39, 39, 40, 40, 41, 41, 42, 42, 44, 44, 45, 45, 46, 46,
    47, 47, 48, 48, 51, 51, 52, 52, 53, 53, 54, 54, 58, 58, 59, 59, 60, 60,
    65, 65, 66, 66, 72, 72,
    // Frame 2: once.
    73, 74, 75, 76, 77, 78, 80, 81, 82, 83, 84, 87, 88, 89, 90, 94, 95, 96,
    101, 102, 108,
    // Special cards.
    109, 110, 111, 112, 113, 114, 115, 116, 117, 117,
};
// clang-format on

std::uint8_t WahuaGameLogicCore::GetCardLogicValue(std::uint8_t id) {
    // The three frames repeat the same 36 face positions, so ids 9, 45 and 81 all give 8, which is
    // the face 2-3 (6 * 1 + 2). Positions where the second number is smaller than the first exist
    // in the numbering, but the deck has no card for them.
    if (id < 1 || id > WAHUA_MAX_CARD_ID) return WAHUA_INVALID_VALUE;
    return static_cast<std::uint8_t>((id - 1) % 36);
}

// Ids 1 to 36 give 0, 37 to 72 give 1, 73 to 108 give 2, and the special cards from 109 give 3. An
// empty slot also gives 0, since -1 / 36 is 0 in integer division, so callers must test for id 0
// themselves to tell it from a plain card.
std::uint8_t WahuaGameLogicCore::GetCardKuang(std::uint8_t id) {
    return static_cast<std::uint8_t>((static_cast<int>(id) - 1) / 36);
}

// Orders by frame and then by id, both descending: {5, 80, 40} becomes {80, 40, 5}, and empty
// slots end up last. Equal cards are never exchanged, which is what lets the loop finish when a
// hand holds duplicates.
void WahuaGameLogicCore::SortCardList(std::uint8_t* cards, std::uint8_t count) const {
    if (count < 2) return;
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (int i = 0; i + 1 < count; ++i) {
            const std::uint8_t ka = GetCardKuang(cards[i]), kb = GetCardKuang(cards[i + 1]);
            if (ka < kb || (ka == kb && cards[i] < cards[i + 1])) {
                std::swap(cards[i], cards[i + 1]);
                exchanged = true;
            }
        }
    }
}

bool WahuaGameLogicCore::RemoveCard(const std::uint8_t* remove, std::uint8_t removeCount, std::uint8_t* hand,
                                    std::uint8_t handCount) const {
    return RemoveCardsAllOrNothing(remove, removeCount, hand, handCount, kRemoveLargestHand);
}

// Rebuilds the class of every face for all four chairs from the banker and the dice. The dice
// count from 0 and must come with the lower one first, because the rows are stored that way; a
// pair that matches no row raises no dice cards. Dice {0, 1} mean 1 and 2 and raise cards 2, 30
// and 16, the faces 1-2, 5-6 and 3-4.
void WahuaGameLogicCore::SetCardLogicOrder(std::uint16_t bankerChair, const std::int32_t* dice) {
    std::memset(m_nCardClass, 0, sizeof(m_nCardClass));
    std::memset(m_cbYaozhangCard, 0, sizeof(m_cbYaozhangCard));
    const std::int32_t d1 = dice[0] + 1, d2 = dice[1] + 1;
    for (const auto& row : kYaozhang) {
        if (row.d1 == d1 && row.d2 == d2) {
            std::memcpy(m_cbYaozhangCard, row.cards, sizeof(m_cbYaozhangCard));
            break;
        }
    }
    // The dice cards are raised for every chair, the seat card for one chair only. With banker 2,
    // offset 0 gives chair 2 the face of card 36, and offset 3 gives chair 1 the face of card 1.
    // The base classes are copied first, since copying them later would undo the raises.
    for (int s = 0; s < WAHUA_CHAIR_COUNT; ++s) {
        std::int32_t* classes = m_nCardClass[(bankerChair + s) % WAHUA_CHAIR_COUNT];
        std::memcpy(classes, kBaseClass, sizeof(kBaseClass));
        classes[GetCardLogicValue(kSeatCard[s])] = 3;
        for (std::uint8_t y : m_cbYaozhangCard)
            if (y != 0) classes[GetCardLogicValue(y)] = 3;
    }
}

// A chair or face out of range gives 0, the same class as the positions that have no card.
std::int32_t WahuaGameLogicCore::GetCardDZXType(std::uint16_t chair, std::uint8_t logicValue) const {
    if (chair >= WAHUA_CHAIR_COUNT || logicValue >= WAHUA_LOGIC_COUNT) return 0;
    return m_nCardClass[chair][logicValue];
}

// Sorts the hand into one entry per face and keeps the hand's order inside each. The hand {9, 45,
// 81} fills entry 8 with three cards. Copies beyond the entry's room are dropped without being
// counted, so nCount always matches the cards stored.
tagWahuaFaceTable WahuaGameLogicCore::BuildFaceTable(const std::uint8_t* hand, int handCount) {
    tagWahuaFaceTable table{};
    for (int l = 0; l < WAHUA_LOGIC_COUNT; ++l)
        table.item[l].nLogicValue = l;
    const int n = std::clamp(handCount, 0, WAHUA_FIND_MAX_HAND);
    for (int i = 0; i < n; ++i) {
        const std::uint8_t id = hand[i];
        // Only plain and framed cards of the deck belong to a face; an empty slot or a byte beyond the
        // deck has none.
        if (id < 1 || GetCardKuang(id) >= WAHUA_KUANG_SPECIAL) continue;
        tagWahuaFaceItem& item = table.item[GetCardLogicValue(id)];
        if (item.nCount < static_cast<std::int32_t>(sizeof(item.cbCards))) item.cbCards[item.nCount++] = id;
    }
    return table;
}

// Replaces the whole entry of the face, so a combination recorded there earlier is lost and the
// caller must pass all its cards again. At most four cards are copied.
void WahuaGameLogicCore::AddCombination(tagWahuaFaceTable& table, std::int32_t logicValue,
                                        const std::uint8_t* cards, std::int32_t count) {
    if (logicValue < 0 || logicValue >= WAHUA_LOGIC_COUNT) return;
    tagWahuaFaceItem& item = table.item[logicValue];
    item = tagWahuaFaceItem{};
    item.nLogicValue = logicValue;
    item.nCount = count;
    std::memcpy(item.cbCards, cards, static_cast<std::size_t>(std::clamp(count, 0, 4)));
}

// Picks the cards to present with a win and does not test whether the hand wins. With a claimed
// card whose face is held once, the result is that card, its partner and a card from another face
// held once: hand {9, 10} and card 45 give {45, 9, 10}. Without a single partner the claimed card
// stands alone. The third place is written only if another single face exists.
void WahuaGameLogicCore::FindHu(const std::uint8_t* hand, int handCount, std::uint8_t card, std::uint8_t* out,
                                int& outCount) {
    if (!HandCountUsable(handCount)) return;
    const tagWahuaFaceTable faces = BuildFaceTable(hand, handCount);
    if (card != 0) {
        const std::uint8_t l = GetCardLogicValue(card);
        if (l == WAHUA_INVALID_VALUE) return;
        out[0] = card;
        if (faces.item[l].nCount != 1) {
            outCount = 1;
            return;
        }
        outCount = 3;
        for (int f = 0; f < WAHUA_LOGIC_COUNT; ++f)
            if (faces.item[f].nCount == 1) out[f == l ? 1 : 2] = faces.item[f].cbCards[0];
        return;
    }
    if (handCount == 0) return;
    // The card just drawn decides; a special card or an empty slot there has no face to complete.
    const std::uint8_t drawn = hand[handCount - 1];
    if (drawn < 1 || GetCardKuang(drawn) >= WAHUA_KUANG_SPECIAL) return;
    const tagWahuaFaceItem& own = faces.item[GetCardLogicValue(drawn)];
    if (own.nCount == 1) {
        out[0] = drawn;
        outCount = 1;
    } else if (own.nCount == 2) {
        out[0] = own.cbCards[0];
        out[1] = own.cbCards[1];
        for (int f = 0; f < WAHUA_LOGIC_COUNT; ++f)
            if (faces.item[f].nCount == 1) out[2] = faces.item[f].cbCards[0];
        outCount = 3;
    }
}

// Pairs the claimed card with the held copy of the same face that has the highest frame; among
// equal frames the later one wins. Hand {9, 45} and card 81 give {81, 45}. Card 0 has no face and
// finds nothing.
void WahuaGameLogicCore::FindChi(const std::uint8_t* hand, int handCount, std::uint8_t card,
                                 std::uint8_t* out, int& outCount) {
    if (!HandCountUsable(handCount)) return;
    const std::uint8_t l = GetCardLogicValue(card);
    if (l == WAHUA_INVALID_VALUE) return;
    const tagWahuaFaceItem& item = BuildFaceTable(hand, handCount).item[l];
    int best = -1;
    int bestFrame = -1;
    for (int i = 0; i < item.nCount; ++i) {
        const int f = GetCardKuang(item.cbCards[i]);
        if (f >= bestFrame) {
            bestFrame = f;
            best = i;
        }
    }
    if (best < 0) return;
    out[0] = card;
    out[1] = item.cbCards[best];
    outCount = 2;
}

// A claimed card needs exactly two framed copies in the hand: {45, 81} with card 45 gives {45, 45,
// 81}. Without one, the hand itself must hold exactly three framed copies of a face that has no
// exposed combination, and the lowest such face is taken.
void WahuaGameLogicCore::FindGang(const std::uint8_t* hand, int handCount, const tagWahuaFaceTable& combos,
                                  std::uint8_t card, std::uint8_t* out, int& outCount) {
    if (!HandCountUsable(handCount)) return;
    const tagWahuaFaceTable faces = BuildFaceTable(hand, handCount);
    if (card != 0) {
        const std::uint8_t l = GetCardLogicValue(card);
        if (l == WAHUA_INVALID_VALUE) return;
        std::uint8_t framed[8];
        int n = 0;
        for (int i = 0; i < faces.item[l].nCount; ++i)
            if (IsFramed(faces.item[l].cbCards[i])) framed[n++] = faces.item[l].cbCards[i];
        if (n != 2) return;
        out[0] = card;
        out[1] = framed[0];
        out[2] = framed[1];
        outCount = 3;
        return;
    }
    for (int l = 0; l < WAHUA_LOGIC_COUNT; ++l) {
        const tagWahuaFaceItem& item = faces.item[l];
        if (HasCombination(combos.item[l]) || item.nCount <= 2) continue;
        int framed = 0;
        for (int i = 0; i < item.nCount; ++i) {
            if (!IsFramed(item.cbCards[i])) continue;
            // A hand from the wire may hold more framed copies than the deck; out has three places.
            if (framed < 3) out[framed] = item.cbCards[i];
            // Counting goes on past three so that a fourth framed copy fails the test below. A
            // face that fails may leave cards in out, but outCount stays unset.
            ++framed;
        }
        if (framed == 3) {
            outCount = 3;
            return;
        }
    }
}

// Finds a card that can replace one of two exposed cards of its face. The buffer needs three
// places although outCount becomes 2, because writePair also stores the other exposed card behind
// the counted ones.
void WahuaGameLogicCore::FindKaichi(const std::uint8_t* hand, int handCount, const tagWahuaFaceTable& combos,
                                    std::uint8_t card, std::uint8_t* out, int& outCount) {
    if (!HandCountUsable(handCount)) return;
    // The higher-framed of the two exposed cards goes first; on equal frames the second one does.
    const auto writePair = [out](const tagWahuaFaceItem& combo) {
        const std::uint8_t e0 = combo.cbCards[0], e1 = combo.cbCards[1];
        if (GetCardKuang(e1) < GetCardKuang(e0)) {
            out[1] = e0;
            out[2] = e1;
        } else {
            out[1] = e1;
            out[2] = e0;
        }
    };
    if (card != 0) {
        const std::uint8_t l = GetCardLogicValue(card);
        // Without two exposed cards of the face there is nothing to exchange.
        if (l == WAHUA_INVALID_VALUE || combos.item[l].nCount < 2) return;
        out[0] = card;
        writePair(combos.item[l]);
        outCount = 2;
        return;
    }
    const tagWahuaFaceTable faces = BuildFaceTable(hand, handCount);
    for (int l = 0; l < WAHUA_LOGIC_COUNT; ++l) {
        const tagWahuaFaceItem& combo = combos.item[l];
        if (combo.nCount != 2) continue;
        // The hand's best framed card must beat the lower of the two exposed frames, or the
        // exchange gains nothing. With 9 and 81 exposed and 45 in hand, frame 1 beats 0 and out
        // becomes {45, 81, 9}. Starting takenFrame at 0 keeps plain cards out.
        const int lower = std::min(GetCardKuang(combo.cbCards[0]), GetCardKuang(combo.cbCards[1]));
        int takenFrame = 0;
        std::uint8_t taken = 0;
        for (int i = 0; i < faces.item[l].nCount; ++i) {
            const int f = GetCardKuang(faces.item[l].cbCards[i]);
            if (f > takenFrame && f < WAHUA_KUANG_SPECIAL) {
                takenFrame = f;
                taken = faces.item[l].cbCards[i];
            }
        }
        if (taken != 0 && takenFrame > lower) {
            out[0] = taken;
            writePair(combo);
            outCount = 2;
            return;
        }
    }
}

// Adds a third card to two exposed ones. From the hand this takes a framed card and two framed
// exposed cards: 45 and 45 exposed with 81 in hand give {81, 45, 45}. The scan runs on after a
// match, so when several fit, the last card of the highest face is the one left in out.
void WahuaGameLogicCore::FindKaiGang(const std::uint8_t* hand, int handCount, const tagWahuaFaceTable& combos,
                                     std::uint8_t card, std::uint8_t* out, int& outCount) {
    if (!HandCountUsable(handCount)) return;
    if (card != 0) {
        const std::uint8_t l = GetCardLogicValue(card);
        if (l == WAHUA_INVALID_VALUE || combos.item[l].nCount < 2) return;
        out[0] = card;
        out[1] = combos.item[l].cbCards[0];
        out[2] = combos.item[l].cbCards[1];
        outCount = 3;
        return;
    }
    const tagWahuaFaceTable faces = BuildFaceTable(hand, handCount);
    for (int l = 0; l < WAHUA_LOGIC_COUNT; ++l) {
        const tagWahuaFaceItem& combo = combos.item[l];
        if (combo.nCount != 2 || GetCardKuang(combo.cbCards[0]) == 0 || GetCardKuang(combo.cbCards[1]) == 0)
            continue;
        for (int i = 0; i < faces.item[l].nCount; ++i) {
            if (!IsFramed(faces.item[l].cbCards[i])) continue;
            out[0] = faces.item[l].cbCards[i];
            out[1] = combo.cbCards[0];
            out[2] = combo.cbCards[1];
            outCount = 3;
        }
    }
}

} // namespace wildcard
