// A first-group table entered or re-entered in the middle of a hand: the snapshot of its status is read
// through the game's layout and the table redrawn from it as it stood, with the acknowledgement the
// server still waits for sent at once instead of the animation it would end.
#include <cstring>

#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "engine/widgets/widget.h"
#include "games/mahjong/common/mj_tiles.h"
#include "games/mahjong/first/mj_first_scene.h"
#include "games/mahjong/table/mj_table_ui.h"

namespace mjf {
namespace {

using mjcore::Show;

} // namespace

bool FirstSceneBase::RestoreHand(uint8_t status, const void* data, uint16_t size, bool looker) {
    const SnapshotLayouts& layouts = m_group.records.snapshots;
    const mjcore::Phase phase = PhaseOf(status);
    const SnapshotLayout* l = nullptr;
    switch (phase) {
    case mjcore::Phase::Dice: l = &layouts.dice; break;
    case mjcore::Phase::Deal: l = &layouts.deal; break;
    case mjcore::Phase::Flower: l = &layouts.flower; break;
    case mjcore::Phase::Play: l = &layouts.play; break;
    case mjcore::Phase::HuShown: l = &layouts.result; break;
    default: return true;
    }
    const bool lookon = looker || IsLookon();
    Snapshot r;
    // A snapshot short of its layout, or with a chair off the table or a tile off the deck, is ignored
    // once the status is kept (a looker's own row may be left zero: those are backs).
    if (!ReadSnapshot(data, size, Shape(), *l, m_myChair, m_settings.weaveSlots, r, lookon)) return true;
    // A snapshot of a hand replaces whatever the table showed: it is laid anew as for a fresh table.
    ResetTable();
    m_gameStatus = status;
    const bool duqiao = m_group.records.gameStart.magic == kAbsent;

    // The table's values.
    if (l->banker != kAbsent) {
        m_bankerChair = r.banker;
        m_bankerViewChair = SwitchViewChairID(r.banker);
    }
    m_currentChair = phase == mjcore::Phase::Play ? r.current : mjcore::kNoChair;
    m_showBaseScore = r.showBase;
    m_taskNumber = r.task;
    std::memcpy(m_dice, r.dice, sizeof m_dice);
    if (!duqiao) {
        if (l->showWind != kAbsent) m_showRoundWind = r.showWind;
        m_roundWind = r.wind;
        m_roundWindCounter = r.counter;
        if (l->magic != kAbsent) {
            m_magic = r.magic;
            m_magic2 = l->magic2 != kAbsent ? r.magic2 : 255;
            LogicSetMagic(m_magic, m_magic2);
        }
    }
    if (l->flowerUser != kAbsent) m_flowerChair = r.flowerUser;
    if (r.hasLeft) m_leftCount = r.left;

    // The acknowledgement the server waits for.
    if (r.hasDone && r.done == 0 && !lookon) {
        if (phase == mjcore::Phase::Dice) SendData(m_settings.clientSubs.diceDone);
        if (phase == mjcore::Phase::Deal) SendData(m_settings.clientSubs.dealDone);
    }

    // Hands.
    const uint8_t dealt = static_cast<uint8_t>(m_settings.handSlots - 1);
    if (r.hasChairCounts) {
        std::memcpy(m_handCount, r.counts, sizeof m_handCount);
    } else if (r.hasOwnCount) {
        for (uint16_t c = 0; c < m_playerCount; ++c)
            m_handCount[c] = static_cast<uint8_t>(c == m_bankerChair ? dealt + 1 : dealt);
        if (m_myChair < mjcore::kChairs) m_handCount[m_myChair] = r.ownCount;
    }
    if (r.hasChairCounts || r.hasOwnCount) {
        std::memset(m_ownHand, 0, sizeof m_ownHand);
        if (m_myChair < mjcore::kChairs) std::memcpy(m_ownHand, r.hand, m_handCount[m_myChair]);
        RecountOwnHand();
    }
    if (phase == mjcore::Phase::Deal) {
        // The whole wall less a hand for every chair and the banker's extra tile.
        m_leftCount = static_cast<uint8_t>(m_settings.deckSize - 1 - dealt * m_playerCount);
    }
    if (r.hasFlowers) {
        std::memcpy(m_flowerCount, r.flowerCount, sizeof m_flowerCount);
        for (int c = 0; c < mjcore::kChairs; ++c) {
            std::memset(m_flowers[c], 0, sizeof m_flowers[c]);
            std::memcpy(m_flowers[c], r.flowers[c], m_settings.flowerSlots);
        }
    }
    if (r.hasDiscards) {
        std::memcpy(m_discardCount, r.discardCount, sizeof m_discardCount);
        std::memcpy(m_discards, r.discards, sizeof m_discards);
    }
    if (r.hasWeaves) {
        for (int c = 0; c < mjcore::kChairs; ++c) {
            m_weaveCount[c] = r.weaveCount[c];
            for (int w = 0; w < m_settings.weaveSlots; ++w) {
                mjcore::MJWeave weave;
                weave.weaveKind = r.weaves[c][w].kind;
                weave.centreCard = r.weaves[c][w].centre;
                weave.exposed = r.weaves[c][w].exposed;
                weave.provideUser = r.weaves[c][w].provider;
                m_weaves[c][w] = weave;
            }
        }
    }

    // The hand in play.
    if (phase == mjcore::Phase::Play) {
        m_outCardChair = r.outCard != 0 ? r.outUser : mjcore::kNoChair;
        m_outCard = r.outCard;
        m_offerMask = r.offerMask;
        m_offerCard = r.offerCard;
        m_offerTai = r.offerTai;
        m_haidi = r.sendFlag;
        m_ownTurnAnswer = r.sendFlag;
        if (l->enjoin != kAbsent) m_enjoinItem = {r.enjoinCode, r.enjoinCard};
        if (l->enjoinCard != kAbsent) m_enjoinOutCard = r.enjoinOutCard;
        if (l->followed != kAbsent) m_followedCard = r.followed;
        if (m_group.haidiMarker) m_haidi = r.marker;
    }
    if (phase == mjcore::Phase::HuShown) {
        std::memcpy(m_huFlags, r.huFlags, sizeof m_huFlags);
        if (m_myChair < mjcore::kChairs) {
            std::memset(m_ownHand, 0, sizeof m_ownHand);
            std::memcpy(m_ownHand, r.hands[m_myChair], m_handCount[m_myChair]);
            RecountOwnHand();
        }
    }

    // The screen.
    for (uint16_t c = 0; c < m_playerCount; ++c) {
        if (phase == mjcore::Phase::HuShown) {
            if (m_huFlags[c] != 0)
                SetWinnerShowCard(c, r.hands[c], r.counts[c], r.huCard);
            else
                SetUserShowCard(c, r.hands[c], r.counts[c]);
        } else if (r.hasOwnCount || r.hasChairCounts) {
            if (IsMyselfChair(c))
                SetMeHandCardUI(m_ownHand, m_handCount[c]);
            else
                SetOtherHandCardUI(c, m_handCount[c]);
        }
        if (phase == mjcore::Phase::Flower || phase == mjcore::Phase::Play)
            if (!m_group.luckySub) SetFlowerCardUI(c, m_flowers[c], m_flowerCount[c], false);
        if (r.hasDiscards) SetDiscardCardUI(c, m_discards[c], m_discardCount[c], false);
        if (r.hasWeaves) SetUserWeaveCardTemp(c);
    }
    // The trustee first: while the server plays for the player nothing is offered, timed or touched.
    if (r.hasTrustee)
        for (uint16_t c = 0; c < m_playerCount; ++c)
            if (r.trustee[c]) SetUserTrustee(c, true);
    if (phase == mjcore::Phase::Play) {
        if (!m_group.haidiMarker && l->marker != kAbsent) SetMarkerUI(r.marker != 0);
        if (m_group.haidiMarker) Show(m_haidiNode, m_haidi != 0);
        SetTouchCardEnable(IsMyselfChair(m_currentChair) && !m_ownTrustee &&
                           !(m_group.haidiMarker && m_haidi != 0));
        if (m_offerMask != 0 && !lookon) ShowOperateNotify(m_offerMask, m_offerCard, m_offerTai);
        const int spent = static_cast<int>(r.elapsedMs / 1000);
        const bool flowerDraw = l->flowerUser != kAbsent && m_flowerChair != mjcore::kNoChair;
        if (m_currentChair != mjcore::kNoChair && !flowerDraw) {
            if (m_discardTime - spent > 0) SetGameClock(m_currentChair, CLOCK_TURN, m_discardTime - spent);
        } else if (m_currentChair == mjcore::kNoChair && m_offerMask != 0 && !m_ownTrustee) {
            if (m_operateTime - spent > 0) SetGameClock(m_myChair, CLOCK_TURN, m_operateTime - spent);
        }
        if (m_outCardChair != mjcore::kNoChair && m_outCard != 0) SetCurrentOutCardUI(m_outCardChair, m_outCard);
        // The followed tile is kept; it is shown only as the moment's effect of its message.
        Show(m_followedPanel, false);
    }
    if (phase == mjcore::Phase::HuShown) {
        SetTouchCardEnable(false);
        if (r.luckyIndex != mjcore::kNoChair) {
            m_luckyCount = r.luckyCount;
            std::memcpy(m_luckyCards, r.luckyCards, sizeof m_luckyCards);
            if (m_luckyCount != 0) {
                SetLuckyCardUI(m_luckyCards, m_luckyCount, true);
                for (uint16_t c = 0; c < m_playerCount; ++c)
                    if (m_huFlags[c] != 0) SetResultLuckyCardUI(c, m_luckyCards, m_luckyCount);
            }
            if (!lookon && r.luckyDone == 0) SendUserLuckyOver();
        }
        if (r.provider < m_playerCount && m_huFlags[r.provider] == 0 && r.huCard != 0)
            SetCurrentOutCardUI(r.provider, r.huCard);
    }
    // PingYang's concealed gangs to decide before play.
    if (phase == mjcore::Phase::Flower && l->anGangChair != kAbsent) {
        m_currentChair = r.anGangChair;
        if (r.anGangChair != mjcore::kNoChair && r.anGangCount != 0) {
            if (IsMyselfChair(r.anGangChair) && !lookon && !m_ownTrustee) {
                m_anGangOffer = {r.anGangChair, r.anGangCount, {}};
                std::memcpy(m_anGangOffer.cards, r.anGangCards, sizeof m_anGangOffer.cards);
                m_offerMask = 0x10;
                m_offerCard = r.anGangCards[0];
                ShowOperateNotifyAnGang();
            }
            const int spent = static_cast<int>(r.elapsedMs / 1000);
            if (m_operateTime - spent > 0) SetGameClock(r.anGangChair, CLOCK_OTHER, m_operateTime - spent);
        }
    }
    if (phase != mjcore::Phase::Dice) SetFirstMagicCardUI();
    SetUserBankerFlag();
    SetBaseScoreUI();
    SetTaskUI();
    if (m_settings.roundWind) SetQuanfengUI(m_showRoundWind != 0);
    // The dice come before the wall is dealt: their snapshot has no count to show.
    if (phase != mjcore::Phase::Dice) UpdateLeftCardCount();
    if (m_group.testPanel) UpdateTestSatus();
    return true;
}

} // namespace mjf
