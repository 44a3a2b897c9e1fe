#include "games/shedding/sft/sft_wire.h"

namespace sft {

bool CardsSound(const std::uint8_t* cards, std::size_t n, ValueFn value) {
    if (n > static_cast<std::size_t>(kMaxCards) || (n > 0 && !cards)) return false;
    std::uint8_t seen[256] = {};
    for (std::size_t i = 0; i < n; ++i) {
        if (value(cards[i]) == 0) return false;
        if (++seen[cards[i]] > kDecks) return false;
    }
    return true;
}

std::vector<std::uint8_t> WriteOutCard(const std::uint8_t* cards, std::uint8_t count) {
    if (count > kMaxCards) count = kMaxCards;
    std::vector<std::uint8_t> out;
    out.reserve(count + 1u);
    out.push_back(count);
    for (std::uint8_t i = 0; i < count; ++i)
        out.push_back(cards[i]);
    return out;
}

} // namespace sft
