// Following with three decks: a pair, three of a kind or two pairs led, the copies in the hand that fit.
#include "games/partner/rirodaz_duzar/rirodaz_duzar_scene.h"

#include <vector>

using partner::PartnerPoker;

void RirOdaz_DuZarScene::RaiseFittingCopies(uint8_t group, uint8_t count) {
    // The group's cards lie together in the row, equal bytes side by side: runs of two are pairs, of three
    // threes.
    uint8_t cards[kMaxCards];
    const uint8_t n = HandFindCardColor(group, cards);
    uint8_t pairs[kMaxCards], threes[kMaxCards];
    int pairCount = 0, threeCount = 0;
    for (int i = 0; i < n;) {
        int run = 1;
        while (i + run < n && cards[i + run] == cards[i])
            ++run;
        if (run == 2) pairs[pairCount++] = cards[i];
        if (run == 3) threes[threeCount++] = cards[i];
        i += run;
    }
    if (m_bLeadType == 2) {
        if (pairCount == 1) SetCardShot(pairs[0]);
    } else if (m_bLeadType == 3) {
        if (threeCount == 1)
            SetCardShot(threes[0]);
        else if (pairCount == 1 && threeCount == 0)
            SetCardShot(pairs[0]);
    } else if (m_bLeadType == 4 && count == 4) {
        if (pairCount == 1 || pairCount == 2)
            for (int k = 0; k < pairCount; ++k)
                SetCardShot(pairs[k]);
    }
}

void RirOdaz_DuZarScene::MarkFittingCopies() {
    if (m_bLeadCount == 0 || (m_bLeadType != 2 && m_bLeadType != 3)) return;
    const uint8_t group = GroupOf(m_bLeadCards[0]);
    PartnerPoker* touched = nullptr;
    for (int i = 0; i < m_HandCardContrl.GetCardCount(); ++i) {
        PartnerPoker* card = m_HandCardContrl.GetCard(i);
        if (!card->m_bSelected || card->m_bShoot) continue;
        if (touched) return; // more than one: the player picks for himself
        touched = card;
    }
    if (!touched || touched->m_bLogicColor != group) return;
    const int need = m_bLeadType == 3 ? 3 : 2;
    // The copies of the touched card, numbered from the right.
    std::vector<PartnerPoker*> copies;
    int touchedAt = 0;
    for (int i = m_HandCardContrl.GetCardCount() - 1; i >= 0; --i) {
        PartnerPoker* card = m_HandCardContrl.GetCard(i);
        if (card->GetCardData() != touched->GetCardData()) continue;
        if (card == touched) touchedAt = static_cast<int>(copies.size());
        copies.push_back(card);
    }
    const int c = static_cast<int>(copies.size());
    if (c < need) return;
    const int start = c - touchedAt < need ? c - need : touchedAt;
    for (int k = start; k < start + need; ++k) {
        // Marked and down: the release raises every one of them.
        if (copies[k]->m_bShoot) copies[k]->shot(false);
        copies[k]->selecte(true);
    }
}
