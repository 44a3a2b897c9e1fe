// Discarding by touch: a first tap raises an own tile (and lights up the equal tiles on the table), a
// second tap on the raised tile discards it, and dragging a tile out of the hand and letting go discards
// it too. Out of turn the same touches only raise tiles; nothing is sent. The table refuses the discard
// its game enjoins (`DiscardGuard`).
#include <string>

#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "engine/widgets/widget.h"
#include "games/mahjong/common/mj_tiles.h"
#include "games/mahjong/table/mj_table.h"
#include "games/mahjong/table/mj_table_ui.h"

namespace mjcore {
namespace {

constexpr const char* kRaiseSound = "majiang/sound/m_PaiTanQi.mp3";

} // namespace

// Claims every touch, even one OnTouchCardBegan ignores, so the later handlers check
// m_touchInProgress for themselves.
bool MJTableBase::onTouchBegan(gx::Touch* touch, gx::Event*) {
    OnTouchCardBegan(touch->getLocation());
    return true;
}

void MJTableBase::onTouchMoved(gx::Touch* touch, gx::Event*) { OnTouchCardMoved(touch->getLocation()); }

void MJTableBase::onTouchEnded(gx::Touch* touch, gx::Event*) { OnTouchCardEnded(touch->getLocation()); }

void MJTableBase::onTouchCancelled(gx::Touch*, gx::Event*) { OnTouchCardCancelled(); }

// A call that changes nothing returns early, so a raised tile keeps its selection and tap count. A
// real change forgets both: a tile raised out of turn needs two fresh taps once discarding is
// enabled.
void MJTableBase::SetTouchCardEnable(bool on) {
    if (m_touchEnabled == on) return;
    m_touchEnabled = on;
    m_selectedSlot = -1;
    m_tapCount = 0;
    UpdateSameCardUI(0);
}

// Tiles sit against the right end of the used slots, so the empty ones come first. If
// UsedHandSlots(13) were 14, slot 1 would give m_ownHand[0] and slot 0 would give 0, the answer
// for no tile.
uint8_t MJTableBase::OwnTileAtSlot(int slot) const {
    const uint8_t count = m_myChair < kChairs ? m_handCount[m_myChair] : 0;
    const int i = slot - (UsedHandSlots(count) - count);
    return i >= 0 && i < count ? m_ownHand[i] : 0;
}

// Scans the occupied slots in ascending order and returns the first hit, or -1. Node space moves
// with a raised tile, so the optional second test covers the place it rose from. With a height of
// 100 and a drop of 20 that area is y -20 to 80; since 0 to 100 is tested first, onlyExtended
// means the strip below the raised tile.
int MJTableBase::HitSlot(gx::Vec2 world, bool extendedOnSelected, bool* onlyExtended) const {
    if (onlyExtended) *onlyExtended = false;
    const uint8_t count = m_myChair < kChairs ? m_handCount[m_myChair] : 0;
    const int used = UsedHandSlots(count);
    const float panelScale = m_handPanel[0] && m_handPanel[0]->getScale() != 0 ? m_handPanel[0]->getScale() : 1.f;
    for (int s = used - count; s < used; ++s) {
        gx::Node* slot = m_handSlot[0][s];
        // A slot whose tile value is 0 can't be hit; the setting decides whether it also hides the
        // slots after it.
        if (OwnTileAtSlot(s) == 0) {
            if (m_settings.zeroTileEndsScan) return -1;
            continue;
        }
        if (!slot || !slot->isVisible()) continue;
        const gx::Vec2 p = slot->convertToNodeSpace(world);
        const gx::Size size = slot->getContentSize();
        if (p.x >= 0 && p.x <= size.width && p.y >= 0 && p.y <= size.height) return s;
        if (extendedOnSelected && s == m_selectedSlot) {
            const float drop = m_settings.raiseHeight * panelScale;
            if (p.x >= 0 && p.x <= size.width && p.y >= -drop && p.y <= size.height - drop) {
                if (onlyExtended) *onlyExtended = true;
                return s;
            }
        }
    }
    return -1;
}

// Tests only the tile's resting area, so the top of a raised tile counts as outside: with a height
// of 100 and a drop of 20, y 90 is already out.
bool MJTableBase::InSelectedExtended(gx::Vec2 world) const {
    gx::Node* slot = m_selectedSlot >= 0 ? m_handSlot[0][m_selectedSlot] : nullptr;
    if (!slot) return false;
    const float panelScale = m_handPanel[0] && m_handPanel[0]->getScale() != 0 ? m_handPanel[0]->getScale() : 1.f;
    const gx::Vec2 p = slot->convertToNodeSpace(world);
    const gx::Size size = slot->getContentSize();
    // The place the tile rose from: letting go above it is a drag out of the hand, not a tap.
    const float drop = m_settings.raiseHeight * panelScale;
    return p.x >= 0 && p.x <= size.width && p.y >= -drop && p.y <= size.height - drop;
}

// Works from the stored resting position, not the current one, so raising the same slot twice
// doesn't lift it twice. The drag tile is given its picture and place here but not shown;
// OnTouchCardMoved does that once the touch leaves the hand.
void MJTableBase::RaiseSlot(int slot, gx::Vec2 world, bool withDragTile) {
    gx::Node* node = m_handSlot[0][slot];
    if (!node) return;
    const float panelScale = m_handPanel[0] && m_handPanel[0]->getScale() != 0 ? m_handPanel[0]->getScale() : 1.f;
    node->setPosition({m_ownSlotPos[slot].x, m_ownSlotPos[slot].y + m_settings.raiseHeight});
    // Divides out the panel's scale: a move scale of 0.9 in a panel scaled 1.5 gives 0.6. The
    // fallback to 1 above keeps a zero scale out of the divisor.
    node->setScale(m_handCardMoveScale / panelScale);
    CGlobalUnits::getInstance()->PlayGameSound(kRaiseSound);
    if (withDragTile && m_touchEnabled && m_handCardMove) {
        SetPicture(TLSeekNodeByName(m_handCardMove, "Card"), CardPicture(OwnTileAtSlot(slot)));
        m_handCardMove->setOpacity(128);
        m_handCardMove->setScale(m_handCardMoveScale);
        gx::Node* parent = m_handCardMove->getParent();
        m_handCardMove->setPosition(parent ? parent->convertToNodeSpace(world) : world);
    }
}

bool MJTableBase::TouchRefused() const { return IsLookon() || m_handAnimating || m_ownTrustee != 0; }

void MJTableBase::OnTouchCardBegan(gx::Vec2 world) {
    if (TouchRefused() || m_touchInProgress) return;
    m_touchInProgress = true;
    m_beganSlot = -1;
    const int hit = HitSlot(world, false, nullptr);
    if (hit >= 0) {
        // Taps count per slot: another tile starts again at 1, while a second tap on the raised
        // one reaches 2, which OnTouchCardEnded requires.
        if (hit != m_selectedSlot) {
            m_selectedSlot = hit;
            m_tapCount = 0;
        }
        ++m_tapCount;
        m_beganSlot = hit;
        RaiseSlot(hit, world);
    }
    ResetHandCardUI();
    UpdateSameCardUI(hit >= 0 ? OwnTileAtSlot(hit) : 0);
}

void MJTableBase::OnTouchCardMoved(gx::Vec2 world) {
    if (IsLookon() || !m_touchInProgress) return;
    bool onlyExtended = false;
    const int hit = HitSlot(world, true, &onlyExtended);
    uint8_t tile = 0;
    if (hit >= 0 && !onlyExtended) {
        // Sliding along the hand moves the selection, but m_beganSlot stays. Starting on slot 3,
        // sliding to 5 and dragging out discards 5.
        if (hit != m_selectedSlot) {
            m_selectedSlot = hit;
            RaiseSlot(hit, world);
        }
        if (m_handCardMove) m_handCardMove->setVisible(false);
        tile = OwnTileAtSlot(hit);
    } else if (hit < 0) {
        // Leaving the hand voids the taps, so bringing the tile back and letting go inside doesn't
        // discard it.
        m_tapCount = 0;
        if (m_touchEnabled) {
            if (m_handCardMove) {
                gx::Node* parent = m_handCardMove->getParent();
                m_handCardMove->setPosition(parent ? parent->convertToNodeSpace(world) : world);
                m_handCardMove->setVisible(m_beganSlot >= 0 && m_selectedSlot >= 0);
            }
        } else {
            // Out of turn there is nothing to drag, so the layout below runs without a selection.
            m_selectedSlot = -1;
        }
    }
    ResetHandCardUI();
    UpdateSameCardUI(tile);
}

void MJTableBase::OnTouchCardEnded(gx::Vec2 world) {
    if (IsLookon() || !m_touchInProgress) return;
    if (m_selectedSlot >= 0) {
        if (m_handCardMove) m_handCardMove->setVisible(false);
        const bool inside = InSelectedExtended(world);
        // Either a second tap released on the tile's resting area, or a release outside it by a
        // gesture that began on a tile. A touch that began elsewhere and ends outside only drops
        // the selection.
        if ((inside && m_tapCount > 1) || (!inside && m_beganSlot >= 0)) {
            m_tapCount = 0;
            const int slot = m_selectedSlot;
            if (m_touchEnabled) {
                PlaceOwnPlayedTileAt(world);
                m_selectedSlot = -1;
                OutCard(static_cast<uint8_t>(slot));
            } else if (m_settings.raiseKeptUntilLayout) {
                // Laid out with the selection still set: the tile stays up until the next layout.
                ResetHandCardUI();
                m_selectedSlot = -1;
            } else {
                m_selectedSlot = -1;
                ResetHandCardUI();
            }
        } else if (!inside) {
            m_selectedSlot = -1;
        }
    }
    UpdateSameCardUI(0);
    m_touchInProgress = false;
    m_beganSlot = -1;
}

// Neither a tap nor a release: nothing is sent, and the gesture leaves no raise, highlight or count for
// the next touch to build on.
void MJTableBase::OnTouchCardCancelled() {
    if (!m_touchInProgress) return;
    if (m_handCardMove) m_handCardMove->setVisible(false);
    // Cleared before ResetHandCardUI, which would otherwise keep the selected tile up.
    m_selectedSlot = -1;
    m_tapCount = 0;
    ResetHandCardUI();
    UpdateSameCardUI(0);
    m_touchInProgress = false;
    m_beganSlot = -1;
}

// Finds the other player who provided at least three of this chair's weaves; providers 2, 2, 1, 2
// give 2. Two weaves or fewer can't reach three, hence the early exit. If several qualify, the
// lowest chair wins.
uint16_t MJTableBase::GetChengBaoUser(uint16_t chair) const {
    if (chair >= kChairs || m_weaveCount[chair] <= 2) return kNoChair;
    for (uint16_t u = 0; u < m_playerCount; ++u) {
        if (u == chair) continue;
        int fed = 0;
        for (int j = 0; j < m_weaveCount[chair] && j < kMaxWeaveSlots; ++j)
            if (m_weaves[chair][j].provideUser == u) ++fed;
        if (fed >= 3) return u;
    }
    return kNoChair;
}

// An item with a zero operateCode or card enjoins nothing. Under EnjoinUnlessChengbao, a player
// found by GetChengBaoUser for the own chair lifts the ban.
bool MJTableBase::IsEnjoinOutCard(uint8_t card, CMD_EnjoinOutItem item) const {
    switch (m_settings.discardGuard) {
    case DiscardGuard::None:
        return false;
    case DiscardGuard::EnjoinUnlessChengbao:
        if (GetChengBaoUser(m_myChair) != kNoChair) return false;
        [[fallthrough]];
    case DiscardGuard::Enjoin:
        return item.operateCode != 0 && item.card != 0 && card == item.card;
    }
    return false;
}

void MJTableBase::OutCard(uint8_t slot) {
    const uint8_t count = m_myChair < kChairs ? m_handCount[m_myChair] : 0;
    // Turns the slot into a hand index counted from the right end: with 14 hand slots and 11
    // tiles, slot 3 gives 0 and slot 2 gives -1, which is dropped.
    const int i = slot + count - m_settings.handSlots;
    if (i < 0 || i >= count) return;
    const uint8_t card = m_ownHand[i];
    // Refused silently: the tile stays up until the hand is next laid out.
    if (IsEnjoinOutCard(card, m_enjoinItem)) return;
    // A false answer ends the attempt before anything is sent or the turn state changes.
    if (!ConfirmOutCard(card, slot)) return;
    const uint8_t answer[2] = {card, slot};
    SendData(m_settings.clientSubs.outCard, answer, sizeof answer);
    m_currentChair = kNoChair;
    // The discard in play is the own one until the server reports it.
    m_outCardChair = m_myChair;
    m_outCard = card;
    // Further touches only raise tiles until discarding is enabled again, so one turn doesn't send
    // two discards.
    SetTouchCardEnable(false);
    HideOperateMenu();
    CloseAllClock();
}

} // namespace mjcore
