#pragma once
// Card rules shared by the four partner-design trump games. The ace counts 14, the jokers are 0x41 and
// 0x42, and besides the cards of the master colour each game has fixed trumps: the jokers, a rank card R
// of every colour, and in the three-deck games the red five and the two trump threes. A game supplies a
// traits class with its counts and its differences; everything else is written once here.
//
// Bytes that are no card of the deck (0 for an empty slot, 255 for "none chosen", or anything else) are
// never trumps, have logic colour 255 and rank 0, score nothing, and make RemoveCard fail; counts above the
// game's largest hand (kMaxCards) are refused, so no call reads or writes outside its arrays.
//
// Traits members:
//   kSeats, kDecks, kMaxCards          seats, decks, hand plus bottom
//   kRedFiveAndThrees                  the red five and the two trump threes are fixed trumps
//   kJokerValueHigh                    GetCardValue gives 53 and 54 for the jokers (else the low bits)
//   kRankNeedsMaster                   without a master card the R cards are no trumps
//   kJokerMasterRaisesSideRank         GetCardOrder ranks the side R cards 18 under a joker master card
//   static uint8_t Rank()              R, or 255 while unknown
#include <cstdint>
#include <cstring>

namespace partner {

constexpr uint8_t kNoCard = 255;
constexpr uint8_t kSmallJoker = 0x41;
constexpr uint8_t kBigJoker = 0x42;
constexpr uint8_t kRedFive = 0x25;
constexpr uint8_t kJokerColor = 4;

// Block count of equal cards: blocks of one, two and three, then each size's cards, block after block.
template <uint8_t N> struct tagAnalyseOutResult {
    uint8_t cbBlockCount[3];
    uint8_t cbCardData[3][N];
};

template <typename Traits> class PartnerCardRules {
public:
    static constexpr uint8_t kSeats = Traits::kSeats;
    static constexpr uint8_t kDecks = Traits::kDecks;
    static constexpr uint8_t kMaxCards = Traits::kMaxCards;
    using AnalyseOutResult = tagAnalyseOutResult<kMaxCards>;

    PartnerCardRules() { InitData(); }

    void InitData() {
        m_cbMasterCard = kNoCard;
        m_bFindStatus = false;
    }
    void SetMasterCard(uint8_t card) { m_cbMasterCard = card; }
    uint8_t GetMasterCard() const { return m_cbMasterCard; }
    uint8_t GetMasterColor() const {
        return m_cbMasterCard == kNoCard ? kNoCard : GetCardColor(m_cbMasterCard);
    }
    void SetFindStatus(bool found) { m_bFindStatus = found; }
    bool GetFindStatus() const { return m_bFindStatus; }

    // True for the 54 distinct card bytes of a deck.
    static bool IsValidCard(uint8_t card) {
        if (card == kSmallJoker || card == kBigJoker) return true;
        const uint8_t value = card & 0x0F;
        return (card >> 4) < kJokerColor && value >= 2 && value <= 14;
    }

    static uint8_t GetCardValue(uint8_t card) {
        if constexpr (Traits::kJokerValueHigh) {
            if (card == kSmallJoker) return 53;
            if (card == kBigJoker) return 54;
        }
        return card & 0x0F;
    }
    static uint8_t GetCardColor(uint8_t card) { return card >> 4; }

    static uint8_t GetRedFive() { return kRedFive; }
    static uint8_t GetKing(bool big) { return big ? kBigJoker : kSmallJoker; }
    // The three of the master colour (own) or of the same-colour suit; 255 without a master card.
    uint8_t GetStaff(bool own) const {
        if (m_cbMasterCard == kNoCard) return kNoCard;
        const uint8_t colour = own ? MasterBits() : static_cast<uint8_t>((MasterBits() + 2) % 4);
        return static_cast<uint8_t>(colour << 4 | 3);
    }
    // The R card of colour (master colour - i) mod 4; 255 while R is unknown or, where the game needs one,
    // while there is no master card.
    uint8_t GetMaster(uint8_t i) const {
        const uint8_t rank = Traits::Rank();
        if (i > 3 || rank < 2 || rank > 14) return kNoCard;
        if (Traits::kRankNeedsMaster && m_cbMasterCard == kNoCard) return kNoCard;
        const uint8_t colour = static_cast<uint8_t>((MasterBits() + 4 - i) % 4);
        return static_cast<uint8_t>(colour << 4 | rank);
    }

    bool IsMaster(uint8_t card) const {
        if (!IsValidCard(card)) return false;
        if (IsFixedTrump(card)) return true;
        return GetCardColor(card) == MasterBits();
    }

    uint8_t GetLogicColor(uint8_t card) const {
        if (!IsValidCard(card)) return kNoCard;
        return IsMaster(card) ? GetMasterColor() : GetCardColor(card);
    }

    uint8_t GetCardOrder(uint8_t card) const { return Order(card, Traits::kJokerMasterRaisesSideRank); }
    // GetCardOrder with every trump raised above every side card (two-deck games).
    uint8_t GetCardLogicOrder(uint8_t card) const {
        const uint8_t order = Order(card, true);
        return IsMaster(card) ? static_cast<uint8_t>(order + 14) : order;
    }

    // True when a ranks strictly below b.
    bool CompareTwoCard(uint8_t a, uint8_t b) const { return Rank(a) < Rank(b); }

    // Display order: the fixed trumps from high to low, the plain cards of the master colour, then the side
    // suits in the colour order c, c-1, c-2, c-3, each from the ace down. Bytes outside the deck keep their
    // input order at the end, so the result is always a permutation.
    void SortCard(uint8_t* cards, uint8_t count) const { SortDisplay(cards, count, true); }

    static bool IsScoreCard(uint8_t card) {
        if (!IsValidCard(card) || card == kSmallJoker || card == kBigJoker) return false;
        const uint8_t v = card & 0x0F;
        return v == 5 || v == 10 || v == 13;
    }
    static uint16_t GetScore(const uint8_t* cards, uint8_t count) {
        if (cards == nullptr) return 0;
        uint16_t score = 0;
        for (uint8_t i = 0; i < count; ++i) {
            if (IsScoreCard(cards[i])) score += (cards[i] & 0x0F) == 5 ? 5 : 10;
        }
        return score;
    }

    // Cards sorted so that equal bytes stand together. A run of more than three equal bytes fits no block
    // and is left out; a count above kMaxCards leaves the result cleared.
    static void AnalysebCardData(const uint8_t* cards, uint8_t count, AnalyseOutResult& result) {
        std::memset(&result, 0, sizeof(result));
        if (cards == nullptr || count > kMaxCards) return;
        uint8_t i = 0;
        while (i < count) {
            uint8_t run = 1;
            while (i + run < count && cards[i + run] == cards[i])
                ++run;
            if (run <= 3) {
                const uint8_t k = run - 1;
                std::memcpy(&result.cbCardData[k][result.cbBlockCount[k] * run], cards + i, run);
                ++result.cbBlockCount[k];
            }
            i = static_cast<uint8_t>(i + run);
        }
    }

    // Removes one copy of each listed card; on failure the hand is unchanged. The caller lowers its count.
    static bool RemoveCard(const uint8_t* remove, uint8_t n, uint8_t* hand, uint8_t handCount) {
        if ((remove == nullptr && n > 0) || hand == nullptr || handCount > kMaxCards || n > handCount)
            return false;
        uint8_t copy[kMaxCards];
        std::memcpy(copy, hand, handCount);
        for (uint8_t r = 0; r < n; ++r) {
            if (!IsValidCard(remove[r])) return false;
            bool found = false;
            for (uint8_t i = 0; i < handCount && !found; ++i) {
                if (copy[i] == remove[r]) {
                    copy[i] = 0;
                    found = true;
                }
            }
            if (!found) return false;
        }
        std::memset(hand, 0, handCount);
        uint8_t at = 0;
        for (uint8_t i = 0; i < handCount; ++i) {
            if (copy[i] != 0) hand[at++] = copy[i];
        }
        return true;
    }

protected:
    // Colour bits of the master card: 15 without one, 4 for a joker.
    uint8_t MasterBits() const { return GetCardColor(m_cbMasterCard); }

    bool IsFixedTrump(uint8_t card) const {
        if (card == kSmallJoker || card == kBigJoker) return true;
        if constexpr (Traits::kRedFiveAndThrees) {
            if (card == kRedFive || card == GetStaff(true) || card == GetStaff(false)) return true;
        }
        return GetMaster(0) != kNoCard && (card & 0x0F) == Traits::Rank();
    }

    uint8_t Order(uint8_t card, bool jokerMasterRaisesSideRank) const {
        if (!IsValidCard(card)) return 0;
        if constexpr (Traits::kRedFiveAndThrees) {
            if (card == kRedFive) return 23;
        }
        if (card == kBigJoker) return 22;
        if (card == kSmallJoker) return 21;
        if constexpr (Traits::kRedFiveAndThrees) {
            if (card == GetStaff(true)) return 20;
            if (card == GetStaff(false)) return 19;
        }
        if (card == GetMaster(0)) return 18;
        if (card == GetMaster(1) || card == GetMaster(2) || card == GetMaster(3))
            return (jokerMasterRaisesSideRank && MasterBits() == kJokerColor) ? 18 : 15;
        return card & 0x0F;
    }

    uint8_t Rank(uint8_t card) const {
        const uint8_t order = GetCardOrder(card);
        return IsMaster(card) ? static_cast<uint8_t>(order + 14) : order;
    }

    void SortDisplay(uint8_t* cards, uint8_t count, bool withThrees) const {
        if (cards == nullptr || count < 2 || count > kMaxCards) return;
        uint8_t in[kMaxCards], out[kMaxCards];
        std::memcpy(in, cards, count);
        uint8_t at = 0;
        auto take = [&](uint8_t card) {
            for (uint8_t i = 0; i < count; ++i) {
                if (in[i] == card && IsValidCard(card)) {
                    out[at++] = card;
                    in[i] = 0;
                }
            }
        };
        // Colour order from the master colour downwards; 15 (none) starts at spades, 4 (a joker) at
        // diamonds.
        uint8_t colours[4];
        for (uint8_t i = 0; i < 4; ++i)
            colours[i] = static_cast<uint8_t>((MasterBits() + 4 - i) % 4);
        if constexpr (Traits::kRedFiveAndThrees) take(kRedFive);
        take(kBigJoker);
        take(kSmallJoker);
        if constexpr (Traits::kRedFiveAndThrees) {
            if (withThrees && m_cbMasterCard != kNoCard) {
                take(GetStaff(true));
                take(GetStaff(false));
            }
        }
        const uint8_t rank = Traits::Rank();
        if (rank >= 2 && rank <= 14) {
            for (uint8_t c : colours)
                take(static_cast<uint8_t>(c << 4 | rank));
        }
        for (uint8_t c : colours) {
            for (uint8_t v = 14; v >= 2; --v)
                take(static_cast<uint8_t>(c << 4 | v));
        }
        for (uint8_t i = 0; i < count; ++i) {
            if (in[i] != 0 || !IsValidCard(cards[i])) out[at++] = cards[i];
        }
        std::memcpy(cards, out, count);
    }

    // Stable bubble sort, high key first, equal keys by card byte from high to low.
    template <typename Key> static void SortByKeyDescending(uint8_t* cards, uint8_t count, Key key) {
        if (cards == nullptr || count > kMaxCards) return;
        bool swapped = true;
        while (swapped) {
            swapped = false;
            for (uint8_t i = 0; i + 1 < count; ++i) {
                const uint8_t ka = key(cards[i]), kb = key(cards[i + 1]);
                if (ka < kb || (ka == kb && cards[i] < cards[i + 1])) {
                    const uint8_t t = cards[i];
                    cards[i] = cards[i + 1];
                    cards[i + 1] = t;
                    swapped = true;
                }
            }
        }
    }

    uint8_t m_cbMasterCard;
    bool m_bFindStatus;
};

} // namespace partner
