/*
 * Supplies the table settings and the play checks that set this table apart from the shared one.
 * When a lead is a throw, NoteLeadPlay records which ace-king form it has; CheckFollowSameColour,
 * ForceFollowPairs and LeadWantsPairs then read those flags together with the lead type, colour
 * and count. A lead must therefore be noted before any follow is judged against it. Pairs are
 * counted by RazevUrudHWGameLogic throughout, so checking and preselecting use the same idea of a
 * pair.
 */
#include "games/tractor/razevurud_hw/razevurud_hw_scene.h"

#include <algorithm>

#include "games/tractor/table/tractor_wire_layouts.h"

namespace tractor {

const TableSettings& RazevUrudHWTableSettings() {
    // The row capacity of 42 covers a three-chair hand of 33 with its bottom of 9. Three messages
    // are ignored here; each bit position is the message number less 100, and the shifts bind
    // tighter than the bars joining them. Fields not named keep their defaults, so dropIn in the
    // row is left to its type.
    static const TableSettings kSettings{
        .kind = RazevUrudHWScene::kKindID,
        .rules = &RazevUrudHWGameLogic::Rules(),
        .folder = "Game/RazevUrud_HW/",
        .picturePrefix = "",
        .soundPrefix = "",
        .layout3 = "RazevUrudHWScene3P.csb",
        .layout4 = "RazevUrudHWScene4P.csb",
        .fixedChairs = 0,
        .decks = 2,
        .handSize3 = 33,
        .handSize4 = 25,
        .bottomSize3 = 9,
        .bottomSize4 = 8,
        .dealDelay3 = 0.033333f,
        .dealDelay4 = 0.025f,
        .shape = msg::kRazevUrudHWShape,
        .row = {.rules = &RazevUrudHWGameLogic::Rules(),
                .folder = "Game/RazevUrud_HW/",
                .picturePrefix = "",
                .capacity = 42,
                .copies = 2,
                .largestHand = 33,
                .colourGroups = false,
                .shotsAtOnce = false},
        .ignoredSubs = 1u << (msg::SUB_S_THROW_FAILED - 100) | 1u << (msg::SUB_S_REVOLUTION - 100) |
                       1u << (msg::SUB_S_XIANSHANG - 100),
        .bidStep = 10,
        .hidesXianShangOnDeal = false,
        .passVoiceInOwnFolder = false,
        .keepsLatestBid = false,
        .cannotPassFlag = false,
        .allowedLookerSeesBoards = false,
        .animationsInFolders = false,
        .smokeStem = "smoke_turnscore",
        .rayStem = "ray_turnscore",
        .bankerLevelStems = {"broked_once", "broked_twice", "broked_twicemore"},
        .otherLevelStems = {"broken_once", "broken_twice", "broken_twicemore"},
        .heartPlistStem = "breakHeart5",
        .heartPictureStem = "breakHeart5_",
        .gambleKey = "RAZEVURUDHW_GambleCount",
        .privateSum = PrivateSum::OnEntry,
        .lookerHidesCapitulation = false,
        .cancelTrusteeByte = true,
        .bankerCardsAnswerBankerOnly = false,
        .trusteeChairLow16 = false,
        .gambleMarksHiddenAtBuild = true,
        .keepsLeadType = true,
        .throwRightsInSnapshot = true,
        .voicesByRuleTypes = true,
        .bankerKeepsWorkArea = true,
        .swapRestoreOffersSurrender = true,
        .lookerRestoresNoBoards = true,
        .readyKeepsBalanceClock = true,
        .balanceShowsBid = true,
        .balanceBaseInFriendRooms = true,
        .balanceSkipsThrowFails = true,
        .balanceMarksByPoints = true,
        .balanceClosesSwapStage = true,
        .balanceKeepsXianShang = true,
    };
    return kSettings;
}

int RazevUrudHWScene::PlayCardType(const uint8_t* cards, uint8_t count) const {
    return RazevUrudHWGameLogic::GetCardType(cards, count, m_nPlusColor);
}

// A throw is tried against the two ace-king forms first, as these need no permission. Other throws
// depend on the permission entry for the logic colour of the first card.
bool RazevUrudHWScene::CheckLeadPlay(const uint8_t* cards, uint8_t count) const {
    const int type = PlayCardType(cards, count);
    if (type == TRACTOR_TYPE_ERROR) return false;
    if (type != TRACTOR_TYPE_THROW) return true;
    if (RazevUrudHWGameLogic::CheckThrowAK(cards, count, m_nPlusColor) ||
        RazevUrudHWGameLogic::CheckThrowTractorSingleIncludeAK(cards, count, m_nPlusColor))
        return true;
    const int colour = RazevUrudHWGameLogic::GetCardLogicColor(cards[0], m_nPlusColor);
    // The range test keeps a colour outside 0 to 5 from indexing the permissions; such a throw is
    // refused.
    return colour >= 0 && colour < 6 && m_cbThrowPermissions[colour] != 0;
}

bool RazevUrudHWScene::CheckFollowSameColour(const uint8_t* cards, uint8_t count) const {
    using Logic = RazevUrudHWGameLogic;
    const uint8_t handCount = static_cast<uint8_t>(OwnHandCount());
    const int pairsInPlay = Logic::SearchCountInTypeDouble(cards, count, m_nFirstOutColor, m_nPlusColor);
    const int pairsInHand =
        Logic::SearchCountInTypeDouble(m_cbHandCardData, handCount, m_nFirstOutColor, m_nPlusColor);
    // Integer division drops a throw's single: A-A-K-K-Q-Q-J has 7 cards and asks for 3 pairs.
    const int wanted = m_cbFirstOutCount / 2;
    // For a lead of 3 pairs, a hand with 3 or more must play 3, a hand with 1 or 2 must play at
    // least one, and a hand with none may play anything.
    auto likeTractor = [&] {
        if (pairsInPlay == 0 && pairsInHand != 0) return false;
        return pairsInPlay >= wanted || pairsInHand < wanted;
    };
    switch (m_cbLeadType) {
    case TRACTOR_TYPE_DOUBLE:
        return Logic::CheckCardTypeDouble(cards, count, m_nPlusColor) ||
               !Logic::SearchDoubleInSelColor(m_cbHandCardData, handCount, m_nFirstOutColor, m_nPlusColor);
    case TRACTOR_TYPE_TRACTOR:
        return likeTractor();
    case TRACTOR_TYPE_THROW:
        // A-A-K and A-K-K hold one pair each, so a follower who has a pair must show at least one.
        // A throw made by permission alone asks for no pairs.
        if (m_bThrowAK) return pairsInPlay != 0 || pairsInHand == 0;
        if (m_bThrowTractorAK) return likeTractor();
        return true;
    default:
        return true;
    }
}

// Preselects pairs only where the follower has no choice about which to play; otherwise the
// selection is left alone.
void RazevUrudHWScene::ForceFollowPairs(int) {
    using Logic = RazevUrudHWGameLogic;
    const uint8_t handCount = static_cast<uint8_t>(OwnHandCount());
    const int pairs = Logic::SearchCountInTypeDouble(m_cbHandCardData, handCount, m_nFirstOutColor, m_nPlusColor);
    uint8_t found[TractorCardContrl::kMaxCards] = {};
    if (m_cbLeadType == TRACTOR_TYPE_DOUBLE || (m_cbLeadType == TRACTOR_TYPE_THROW && m_bThrowAK)) {
        // With two or more pairs the player may choose which one answers, so only a single pair is
        // picked.
        if (pairs != 1) return;
        const uint8_t n =
            Logic::FetchDoubleCardInSelColor(m_cbHandCardData, handCount, m_nFirstOutColor, m_nPlusColor, 2, found);
        m_HandCards.ShotSelCards(found, n);
    } else if (m_cbLeadType == TRACTOR_TYPE_TRACTOR ||
               (m_cbLeadType == TRACTOR_TYPE_THROW && m_bThrowTractorAK)) {
        // Up to the number asked for, every pair held has to be offered. After a tractor of 4
        // cards, 1 or 2 pairs are picked, but 3 leave a choice.
        if (pairs == 0 || pairs > m_cbFirstOutCount / 2) return;
        // A throw's single is not a pair card.
        const int wanted = m_cbLeadType == TRACTOR_TYPE_THROW ? m_cbFirstOutCount - 1 : m_cbFirstOutCount;
        // The result may be shorter than wanted: one pair against a wanted 4 gives 2 cards. It is
        // 0 when the hand has fewer cards than wanted.
        const uint8_t n = Logic::FetchDoubleCardInSelColor(
            m_cbHandCardData, handCount, m_nFirstOutColor, m_nPlusColor, static_cast<uint8_t>(wanted), found);
        if (n >= 2) m_HandCards.ShotSelCards(found, n);
    }
}

// Singles and throws that rest only on permission give false, matching the cases where
// ForceFollowPairs picks nothing.
bool RazevUrudHWScene::LeadWantsPairs() const {
    return m_cbLeadType == TRACTOR_TYPE_DOUBLE || m_cbLeadType == TRACTOR_TYPE_TRACTOR ||
           (m_cbLeadType == TRACTOR_TYPE_THROW && (m_bThrowAK || m_bThrowTractorAK));
}

// Only sets flags and never clears them, so they have to be reset before another throw is noted.
// The two forms can't overlap, as one has 3 cards and the other at least 5.
void RazevUrudHWScene::NoteLeadPlay(const uint8_t* cards, uint8_t count, int type) {
    if (type != TRACTOR_TYPE_THROW) return;
    if (RazevUrudHWGameLogic::CheckThrowAK(cards, count, m_nPlusColor))
        m_bThrowAK = true;
    else if (RazevUrudHWGameLogic::CheckThrowTractorSingleIncludeAK(cards, count, m_nPlusColor))
        m_bThrowTractorAK = true;
}

} // namespace tractor
