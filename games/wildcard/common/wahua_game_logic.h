#pragma once
// Rule logic shared by the two flower-card games (ZivIzed and Reredo): what a card id means, the card
// classes of each chair for the hand, card removal, and the cards that the operation panel and automatic
// play put into a chi, kai-chi, gang, kai-gang or hu. The server decides every outcome; this logic only
// lays out, suggests and fills in. The games differ only in the type of their exposed-combination record,
// so each game's class is WahuaGameLogic over its own record.
//
// Card id 1..117: the face ("logic value") is (id - 1) mod 36, a pair of die faces i <= j written as
// 6(i - 1) + (j - 1), 21 of the 36 values in use; the frame is (id - 1) / 36: 0 plain, 1 and 2 framed,
// 3 special. 0 is no card. Hands, combinations and counts come from server messages, so the finders and
// the ordering take only plain and framed cards of the deck (1..108) into faces and never step past the
// 36 faces, the eight places of a face, the three output places or the ten combinations of a chair.
#include "games/wildcard/common/wildcard_cards.h"

#include <algorithm>
#include <cstdint>

namespace wildcard {

inline constexpr int WAHUA_CHAIR_COUNT = 4;
inline constexpr int WAHUA_LOGIC_COUNT = 36; // logic values 0..35
inline constexpr int WAHUA_HAND_SLOTS = 21;  // cards a chair can hold
inline constexpr int WAHUA_ZUHE_SLOTS = 10;  // exposed combinations a chair can hold
inline constexpr int WAHUA_DECK_COUNT = 136;
inline constexpr std::uint8_t WAHUA_MAX_CARD_ID = 117;
inline constexpr std::uint8_t WAHUA_INVALID_VALUE = 255;
inline constexpr std::uint8_t WAHUA_KUANG_SPECIAL = 3;
// RemoveCard refuses hands of this many cards or more.
inline constexpr std::uint8_t WAHUA_REMOVE_LIMIT = 22;
// The longest hand a finder is given: a full hand and the Reredo last-five card added to its end.
inline constexpr int WAHUA_FIND_MAX_HAND = WAHUA_HAND_SLOTS + 1;

// Operation codes of the operation mask and of the client's operation message; 0 is a pass.
inline constexpr std::uint8_t WAHUA_OP_CHI = 0x01;
inline constexpr std::uint8_t WAHUA_OP_KAICHI = 0x02;
inline constexpr std::uint8_t WAHUA_OP_GANG = 0x04;
inline constexpr std::uint8_t WAHUA_OP_KAIGANG = 0x08;
inline constexpr std::uint8_t WAHUA_OP_HU = 0x10;

// Display types of a hand position, as the ordering gives them.
inline constexpr std::int32_t WAHUA_SHOW_GROUPED = 0; // part of a group, or locked: cannot be touched
inline constexpr std::int32_t WAHUA_SHOW_LOOSE = 1;   // can be discarded
inline constexpr std::int32_t WAHUA_SHOW_MARKED = 2;  // can be discarded; its face is grouped or exposed
inline constexpr std::int32_t WAHUA_SHOW_SPECIAL = 4; // special card: cannot be touched

// Layout of an exposed combination, 20 bytes little-endian; each game names its own record after it.
struct tagWahuaZuheLayout {
    std::int32_t nLogicValue;   // face of the combination
    std::uint8_t cbCardData[4]; // the first nCardCount of them are used (2 or 3)
    std::int32_t nCardCount;
    std::uint8_t cbReserved[8]; // kept as received
};
static_assert(sizeof(tagWahuaZuheLayout) == 20);

// One face of a hand or of a chair's combinations, as the finders and the ordering see it.
struct tagWahuaFaceItem {
    std::int32_t nLogicValue;
    std::uint8_t cbCards[8];
    std::int32_t nCount; // a combination keeps its record's count; only its first four cards are copied
};

struct tagWahuaFaceTable {
    tagWahuaFaceItem item[WAHUA_LOGIC_COUNT];
};

class WahuaGameLogicCore {
public:
    // The deck: the 21 faces three times plain, twice in frame 1 and once in frame 2, then the special
    // cards 109..116 once and 117 twice.
    static const std::uint8_t m_cbCardListData[WAHUA_DECK_COUNT];

    // The three yaozhang card ids of the hand (0 = not set). Zero until SetCardLogicOrder runs, so that a
    // hand shown before the dice reads no stale classes.
    std::uint8_t m_cbYaozhangCard[3]{};
    // Card class 1..3 by server chair and logic value, 0 for values that are no face.
    std::int32_t m_nCardClass[WAHUA_CHAIR_COUNT][WAHUA_LOGIC_COUNT]{};

    // Face 0..35 for ids 1..117, 255 for any other byte.
    static std::uint8_t GetCardLogicValue(std::uint8_t id);
    // Frame (id - 1) / 36, truncated toward zero (so id 0 gives 0).
    static std::uint8_t GetCardKuang(std::uint8_t id);
    // Highest frame first, equal frames highest id first.
    void SortCardList(std::uint8_t* cards, std::uint8_t count) const;
    bool RemoveCard(const std::uint8_t* remove, std::uint8_t removeCount, std::uint8_t* hand,
                    std::uint8_t handCount) const;
    // Fills the yaozhang cards from the hand's second pair of dice (0..5 each) and every chair's
    // classes: the banker's seat face is 6-6, the next chairs' 3-3, 4-4 and 1-1.
    void SetCardLogicOrder(std::uint16_t bankerChair, const std::int32_t* dice);
    // m_nCardClass[chair][logicValue]; 0 for a chair or value outside the table.
    std::int32_t GetCardDZXType(std::uint16_t chair, std::uint8_t logicValue) const;

    // The face table of a hand: every plain or framed card of the deck in hand order, by face.
    static tagWahuaFaceTable BuildFaceTable(const std::uint8_t* hand, int handCount);

protected:
    WahuaGameLogicCore() = default;
    ~WahuaGameLogicCore() = default;

    static void AddCombination(tagWahuaFaceTable& table, std::int32_t logicValue, const std::uint8_t* cards,
                               std::int32_t count);

    // The finders over a hand and the chair's combination table; card 0 asks on the own turn.
    static void FindHu(const std::uint8_t* hand, int handCount, std::uint8_t card, std::uint8_t* out,
                       int& outCount);
    static void FindChi(const std::uint8_t* hand, int handCount, std::uint8_t card, std::uint8_t* out,
                        int& outCount);
    static void FindGang(const std::uint8_t* hand, int handCount, const tagWahuaFaceTable& combos,
                         std::uint8_t card, std::uint8_t* out, int& outCount);
    static void FindKaichi(const std::uint8_t* hand, int handCount, const tagWahuaFaceTable& combos,
                           std::uint8_t card, std::uint8_t* out, int& outCount);
    static void FindKaiGang(const std::uint8_t* hand, int handCount, const tagWahuaFaceTable& combos,
                            std::uint8_t card, std::uint8_t* out, int& outCount);

    // The hand ordering over the chair's combination table.
    void OrderHand(std::uint16_t chair, std::int32_t* types, std::uint8_t* cards, std::int32_t count,
                   bool drawnApart, const tagWahuaFaceTable& combos) const;
};

// A game's flower-card logic over its own combination record (which has the layout above). The finders
// write up to three cards to out and their number to outCount when they find a choice, and leave both
// as the caller set them otherwise; FindGangCard on the own turn may leave the cards of a face it
// rejected in out.
template <class Zuhe> class WahuaGameLogic : public WahuaGameLogicCore {
public:
    using ZuheType = Zuhe;

    virtual ~WahuaGameLogic() = default;

    static tagWahuaFaceTable BuildCombinationTable(const Zuhe* combos, int comboCount) {
        tagWahuaFaceTable table{};
        const int n = std::clamp(comboCount, 0, WAHUA_ZUHE_SLOTS);
        for (int i = 0; i < n; ++i)
            AddCombination(table, combos[i].nLogicValue, combos[i].cbCardData, combos[i].nCardCount);
        return table;
    }

    void FindHuCard(const std::uint8_t* hand, int handCount, const Zuhe* combos, int comboCount,
                    std::uint8_t card, std::uint8_t* out, int& outCount) const {
        (void)combos;
        (void)comboCount;
        FindHu(hand, handCount, card, out, outCount);
    }
    void FindChiCard(const std::uint8_t* hand, int handCount, const Zuhe* combos, int comboCount,
                     std::uint8_t card, std::uint8_t* out, int& outCount) const {
        (void)combos;
        (void)comboCount;
        FindChi(hand, handCount, card, out, outCount);
    }
    void FindGangCard(const std::uint8_t* hand, int handCount, const Zuhe* combos, int comboCount,
                      std::uint8_t card, std::uint8_t* out, int& outCount) const {
        FindGang(hand, handCount, BuildCombinationTable(combos, comboCount), card, out, outCount);
    }
    void FindKaichiCard(const std::uint8_t* hand, int handCount, const Zuhe* combos, int comboCount,
                        std::uint8_t card, std::uint8_t* out, int& outCount) const {
        FindKaichi(hand, handCount, BuildCombinationTable(combos, comboCount), card, out, outCount);
    }
    void FindKaiGangCard(const std::uint8_t* hand, int handCount, const Zuhe* combos, int comboCount,
                         std::uint8_t card, std::uint8_t* out, int& outCount) const {
        FindKaiGang(hand, handCount, BuildCombinationTable(combos, comboCount), card, out, outCount);
    }

    // Lays out the chair's hand for display: groups (pairs and framed triples) first, then the framed
    // singles, the plain singles and the special cards, by the chair's card classes 3, 2, 1. types gets
    // the display type of every position (0 grouped or locked, 1 loose, 2 loose and marked, 4 special);
    // the caller zeroes it first. With drawnApart the last card, the one just drawn, keeps its place but
    // gets its own type. A count outside 1..21 or a chair beyond the four leaves both arrays as they are.
    void qltWahuaNewOrderCard(std::uint16_t chair, std::int32_t* types, std::uint8_t* cards,
                              std::int32_t count, bool drawnApart, const Zuhe* combos,
                              std::int32_t comboCount) const {
        OrderHand(chair, types, cards, count, drawnApart, BuildCombinationTable(combos, comboCount));
    }
};

} // namespace wildcard
