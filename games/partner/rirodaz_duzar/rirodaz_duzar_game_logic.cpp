/*
 * Keeps the called partner card and decides whether a play may answer the lead. CanOut takes the
 * suit result first: a hand with enough of the led colour is judged on structure, a short one on
 * whether it gives up the card that KindToCard protects. That card comes from the last
 * SetPartnerCard, and InitData clears it for a new round.
 */
#include "games/partner/rirodaz_duzar/rirodaz_duzar_game_logic.h"

#include <algorithm>

void CRirOdaz_DuZarGameLogic::InitData() {
    Base::InitData();
    m_cbPartnerCard = kPartnerNone;
}

void CRirOdaz_DuZarGameLogic::SetPartnerCard(uint8_t card) {
    m_cbPartnerCard = card;
    SetFindStatus(card == kPartnerAlone);
}

uint8_t CRirOdaz_DuZarGameLogic::KindToCard(bool isBanker) const {
    if (isBanker || GetFindStatus() || m_cbPartnerCard == partner::kBigJoker ||
        m_cbPartnerCard == partner::kRedFive)
        return kPartnerNone;
    return m_cbPartnerCard;
}

void CRirOdaz_DuZarGameLogic::SortCard(uint8_t* cards, uint8_t count, bool) const {
    SortDisplay(cards, count, false);
}

void CRirOdaz_DuZarGameLogic::SortCardList(uint8_t* cards, uint8_t count) const {
    SortByKeyDescending(cards, count, [](uint8_t c) {
        const uint8_t v = c & 0x0F;
        // Values 1 and 2 become 14 and 15, so they sort above the king's 13.
        return v <= 2 ? uint8_t(v + 13) : v;
    });
}

bool CRirOdaz_DuZarGameLogic::CanOut(const uint8_t* led, uint8_t ledCount, const uint8_t* play,
                                     uint8_t playCount, const uint8_t* hand, uint8_t handCount,
                                     bool isBanker) const {
    const partner::FollowResult result = FollowSuit(led, ledCount, play, playCount, hand, handCount);
    if (result == partner::FollowResult::kFollowing)
        return FollowsStructure(led, ledCount, play, playCount, hand, handCount);
    // Only a short hand goes on to the partner-card check; of the remaining results, kLead alone
    // is allowed.
    if (result != partner::FollowResult::kShort) return result == partner::FollowResult::kLead;
    const uint8_t protectedCard = KindToCard(isBanker);
    if (!IsValidCard(protectedCard)) return true;
    const uint8_t colour = GetLogicColor(led[0]);
    if (GetLogicColor(protectedCard) == colour ||
        std::find(play, play + playCount, protectedCard) == play + playCount)
        return true;
    // What the player keeps after this play.
    partner::CardList kept(hand, hand + handCount);
    DeleteCard(partner::CardList(play, play + playCount), kept);
    // Further copies of the protected card, possible with three decks, do not count as another
    // choice. When the play empties the hand nothing is kept, and all_of over an empty list allows
    // it.
    return std::all_of(kept.begin(), kept.end(),
                       [&](uint8_t c) { return GetLogicColor(c) == colour || c == protectedCard; });
}
