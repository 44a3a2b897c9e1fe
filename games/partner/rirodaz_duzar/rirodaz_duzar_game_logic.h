#pragma once
// Card rules of RirOdaz DuZar: five seats, three decks, 31 cards dealt and 7 in the bottom. The twos are the
// rank cards; the red five and the two threes of the master colour's pair of suits are fixed trumps. The
// banker calls a partner card, and the follow check protects it and asks for the led structure.
#include "games/partner/common/partner_trick_rules.h"

#include <cstdint>

using tagType = partner::CardGroup;
using AnalyseType = partner::GroupAnalysis<38>;
using AnalyseOutResult = partner::tagAnalyseOutResult<38>;
static_assert(sizeof(AnalyseOutResult) == 3 + 3 * 38);

struct RirOdazDuZarTraits {
    static constexpr uint8_t kSeats = 5;
    static constexpr uint8_t kDecks = 3;
    static constexpr uint8_t kMaxCards = 38;
    static constexpr bool kRedFiveAndThrees = true;
    static constexpr bool kJokerValueHigh = false;
    static constexpr bool kRankNeedsMaster = true;
    static constexpr bool kJokerMasterRaisesSideRank = false;
    static constexpr bool kRemoveRankAlways = false;
    static constexpr uint8_t kJokerRung = 21;
    static constexpr partner::ChainRule kChain = partner::ChainRule::kAnyGroup;
    static constexpr bool kWinnerUsesIsEuqal2 = false;
    using Analysis = AnalyseType;
    static uint8_t Rank() { return 2; }
};

class CRirOdaz_DuZarGameLogic : public partner::ThreeDeckRules<RirOdazDuZarTraits> {
    using Base = partner::ThreeDeckRules<RirOdazDuZarTraits>;

public:
    static constexpr uint8_t kHandCount = 31;
    static constexpr uint8_t kBottomCount = 7;
    static constexpr uint8_t kPartnerNone = 255;
    static constexpr uint8_t kPartnerAlone = 254; // the banker plays alone

    CRirOdaz_DuZarGameLogic() { InitData(); }

    void InitData();
    // Stores the called card; the partner counts as found when the banker plays alone.
    void SetPartnerCard(uint8_t card);
    uint8_t GetPartnerCard() const { return m_cbPartnerCard; }
    // The card the follow rule protects: none (255) for the banker, once the partner is known, or when the
    // called card is the big joker or the red five.
    uint8_t KindToCard(bool isBanker) const;

    using Base::SortCard;
    // The sort while the hand is being dealt: the two trump threes stay in their suits.
    void SortCard(uint8_t* cards, uint8_t count, bool dealing) const;
    // Score cards for the table-score panel: kings, then tens, then fives; equal values by card byte.
    void SortCardList(uint8_t* cards, uint8_t count) const;

    // The suit rule, plus: a follow with enough cards of the led colour keeps the led structure as far as
    // those cards allow; a player who cannot follow may discard the protected partner card only when
    // nothing else outside the led colour is left to him.
    bool CanOut(const uint8_t* led, uint8_t ledCount, const uint8_t* play, uint8_t playCount,
                const uint8_t* hand, uint8_t handCount, bool isBanker) const;

private:
    uint8_t m_cbPartnerCard = kPartnerNone;
};
