#include "games/tractor/zaveriv/zaveriv_game_logic.h"

#include <algorithm>
#include <cstring>

namespace kq_zaveriv {

namespace {
constexpr uint8_t kEightSameCount = 8;
} // namespace

void ZaverivGameLogic::SortViceCardList(uint8_t* cards, uint8_t count, int main) const {
    if (cards == nullptr || count > kMaxCount) return;
    // The side-suit order starts from the trump colour; without one no side card has a place to go.
    if (tractor::rules::NormalTrumpColor(main) == tractor::kNoTrumpColor) {
        std::memset(cards, 0, count);
        return;
    }
    Rules::SortViceCardList(cards, count, main);
}

bool ZaverivGameLogic::CheckSameColor(const uint8_t* cards, uint8_t count, int main) const {
    // Empty slots share logic colour -1 but are no cards to follow with.
    if (cards == nullptr || count == 0 || GetCardLogicColor(cards[0], main) == kColorNone) return false;
    return Rules::CheckSameColor(cards, count, main);
}

uint8_t ZaverivGameLogic::GetCardType(const uint8_t* cards, uint8_t count, int main) const {
    if (cards == nullptr) return kTypeNone;
    // Eight of one face value is a play of its own whatever the suits, so it comes before the colour test.
    if (count == kEightSameCount && tractor::rules::AllValidCards(cards, count) &&
        std::all_of(cards, cards + count,
                    [&](uint8_t card) { return GetCardValue(card) == GetCardValue(cards[0]); }))
        return kTypeEightSame;
    return static_cast<uint8_t>(Rules::GetCardType(cards, count, main));
}

} // namespace kq_zaveriv
