#pragma once
// Tile logic shared by the two wild-card mahjong games (RaduZov and Reredo): the picture index of a tile,
// the order of the own hand (Reredo puts its wild tile, the caishen, first) and tile removal. The server
// offers every chi, peng, gang and hu itself, so there is no such test here. The games differ in their
// hand slots, meld places and deck, given by WildMJRules, and in the ordering's arguments.
//
// Tile byte: colour in the high four bits, value in the low four: colours 0..2 the suits 0x01..0x09,
// colour 3 the honours 0x31..0x37, colour 4 the flowers 0x41..0x48.
#include "games/wildcard/common/wildcard_cards.h"

#include <cstdint>

namespace wildcard {

inline constexpr int WILDMJ_CHAIR_COUNT = 4;
inline constexpr std::uint8_t WILDMJ_INVALID_INDEX = 255;

// Operation codes of the operation mask and of the client's operation message; 0 is a pass. The meld
// kinds use the same numbers (1 chi, 2 peng, 4 gang, 8 added gang).
inline constexpr std::uint8_t WILDMJ_OP_CHI = 0x01;
inline constexpr std::uint8_t WILDMJ_OP_PENG = 0x02;
inline constexpr std::uint8_t WILDMJ_OP_GANG = 0x04;
inline constexpr std::uint8_t WILDMJ_OP_ADD_GANG = 0x08;
inline constexpr std::uint8_t WILDMJ_OP_HU = 0x10;
// Chi kinds: where the taken tile sits in the run.
inline constexpr std::uint8_t WILDMJ_CHI_LOW = 1;
inline constexpr std::uint8_t WILDMJ_CHI_MIDDLE = 2;
inline constexpr std::uint8_t WILDMJ_CHI_HIGH = 4;

#pragma pack(push, 1)
// Layout of an exposed meld, 22 bytes little-endian; each game names its own record after it. A gang
// (kind 4) whose provider is its owner is concealed.
struct tagWildMJZuheLayout {
    std::uint16_t wProvideUser; // server chair whose tile completed the meld
    std::uint8_t cbCardData[4]; // the first nCardCount of them are used
    std::int32_t nCardCount;    // 3, or 4 for a gang
    std::int32_t nKind;         // 1 chi, 2 peng, 4 gang, 8 added gang
    std::int32_t nExtra;        // the operation's extra byte (the chi kind), widened
    std::int32_t nConcealed;    // 0 during play; the end records mark a concealed triplet here
};
#pragma pack(pop)
static_assert(sizeof(tagWildMJZuheLayout) == 22);

struct WildMJRules {
    std::uint8_t handSlots;  // 13 or 16 tiles and the drawn one
    std::uint8_t zuheSlots;  // melds a chair can hold
    std::uint16_t deckCount; // the wall counter starts here
    bool hasFlowers;
};

// Shared operations; a game's class is WildMJGameLogic over its own rules.
class WildMJGameLogicCore {
public:
    // Picture index 0..41 of a tile 0x01..0x48, 255 for any other byte. The value is not checked, so
    // 0x0A..0x0F (and the like in the next colours) give the indexes of the following colour.
    static std::uint8_t GetCardIndex(std::uint8_t tile);

protected:
    WildMJGameLogicCore() = default;
    ~WildMJGameLogicCore() = default;

    // Orders tiles[0, n) ascending with every tile equal to caishen (when non-zero) first, in hand order;
    // n is count less the drawn tile when drawnApart, which stays last. A count beyond handSlots or
    // below one leaves the tiles as they are.
    static void OrderHand(std::uint8_t* tiles, std::int32_t count, std::uint8_t caishen, bool drawnApart,
                          std::uint8_t handSlots);
};

template <WildMJRules R> class WildMJGameLogic : public WildMJGameLogicCore {
public:
    static constexpr WildMJRules kRules = R;

    virtual ~WildMJGameLogic() = default;

    // All or nothing, with the flower-card removal's hand limit: a hand of 22 tiles or more fails.
    bool RemoveCard(const std::uint8_t* remove, std::uint8_t removeCount, std::uint8_t* hand,
                    std::uint8_t handCount) const {
        return RemoveCardsAllOrNothing(remove, removeCount, hand, handCount, kRemoveLargestHand);
    }
};

} // namespace wildcard
