// The own hand under the player's finger on the second-template table (tap, raise, drag discard), and
// the play made for a seat whose clock ran out.
#include <algorithm>
#include <cstring>
#include <string>

#include "engine/input.h"
#include "engine/sprite.h"
#include "engine/widgets/widget.h"
#include "games/wildcard/table/wild_table.h"
#include "games/wildcard/table/wild_table_util.h"

namespace wildcard {

using namespace view;

// ---------------------------------------------------------------------------------------------------
// Touch and discard

bool WildTable::onTouchBegan(gx::Touch* touch, gx::Event*) {
    if (IsLookon()) return false;
    const gx::Vec2 p = touch->getLocation();
    for (int i = 0; i < m_settings.handSlots; ++i) {
        if (!SlotUsable(i)) continue;
        gx::Node* target = SlotTarget(i);
        if (!target) continue;
        const gx::Vec2 origin = WorldPosition(target);
        const gx::Size size = target->getContentSize();
        // The touch area is 0.75 * 0.85 = 0.6375 of the node's content size, measured from its
        // origin. A node 100 wide is hit only in its first 63.75 units.
        const float w = size.width * 0.75f * 0.85f, h = size.height * 0.75f * 0.85f;
        if (p.x < origin.x || p.y < origin.y || p.x > origin.x + w || p.y > origin.y + h) continue;
        // Must be worked out before m_nSelectIndex is overwritten. It is false only when the tile
        // already selected is touched again, which onTouchEnded takes as a wish to discard.
        m_bNewSelect = m_nSelectIndex == -1 || m_nSelectIndex != i;
        m_ptOutCardStart = {};
        m_bDragOut = false;
        m_nSelectIndex = i;
        SetHandCardPostion();
        return true;
    }
    // A touch beside the hand drops the selection.
    m_nSelectIndex = -1;
    SetHandCardPostion();
    return false;
}

void WildTable::onTouchMoved(gx::Touch* touch, gx::Event*) {
    if (m_nSelectIndex < 0) return;
    const float d = touch->getLocation().y - WorldPosition(m_seat[0].slot[m_nSelectIndex]).y;
    // The cast cuts off the fraction, so a finger 150.9 above the slot still counts as 150 and
    // shows no dragged copy.
    const int dy = static_cast<int>(d);
    const bool turn = OwnTurn();
    // For a tile that was already selected, any move on the own turn keeps m_bDragOut true, and a
    // move out of turn drops the selection. A newly touched tile has the flag only while the
    // finger is above the limit, so bringing it back down cancels the discard.
    if (!m_bNewSelect) {
        if (!turn) {
            m_bDragOut = false;
            m_nSelectIndex = -1;
            SetHandCardPostion();
        } else if (dy <= 150) {
            RemoveDragCard();
            m_bDragOut = true;
        } else {
            ShowDragCard(touch->getLocation());
            m_bDragOut = true;
        }
        return;
    }
    if (!turn) {
        m_bDragOut = false;
    } else if (dy <= 150) {
        RemoveDragCard();
        m_bDragOut = false;
    } else {
        ShowDragCard(touch->getLocation());
        m_bDragOut = true;
    }
}

void WildTable::ShowDragCard(const gx::Vec2& at) {
    if (!m_touchPanel) return;
    gx::Node* drag = m_touchPanel->getChildByName("Panel_MoveCard");
    // Built on the first call of a drag and found by name on the following ones, until
    // RemoveDragCard deletes it.
    if (!drag) {
        auto* panel = gx::ui::Layout::create();
        panel->setContentSize({112.f, 180.f});
        // The negative anchor lifts the panel clear of the finger: 0.45 * 180 puts its lower edge
        // 81 units above the touch point, centred sideways.
        panel->setAnchorPoint({0.5f, -0.45f});
        panel->setName("Panel_MoveCard");
        const std::string back =
            IsFlower() ? std::string(m_settings.folder) + "/res/Back/8.png" : std::string("card_mj/card20.png");
        const std::string first = IsFlower() ? std::string(m_settings.folder) + "/res/whcard/card58.png"
                                             : std::string("card_mj/mjcard/18.png");
        auto* backImage = gx::ui::ImageView::create(back);
        backImage->setOpacity(100);
        panel->addChild(backImage);
        auto* face = gx::ui::ImageView::create(first);
        face->setName("valuecard");
        face->setOpacity(100);
        panel->addChild(face);
        m_touchPanel->addChild(panel);
        drag = panel;
    }
    drag->setPosition(m_touchPanel->convertToNodeSpace(at));
    // Run on every call, because the image given at creation is only a placeholder for the
    // selected card.
    SetCardValueImageData(drag->getChildByName("valuecard"), nullptr, SelectedCard());
}

void WildTable::RemoveDragCard() {
    // Empties the whole touch panel, so any other child placed there would go too.
    if (m_touchPanel) m_touchPanel->removeAllChildren();
}

void WildTable::onTouchEnded(gx::Touch* touch, gx::Event*) {
    // Done before any return, so no dragged copy outlives the touch.
    RemoveDragCard();
    if (m_nSelectIndex < 0) return;
    // A first tap only raises the tile (new, not dragged) and ends here. A second tap on it, or a
    // drag past the limit, goes on to the discard.
    const bool release = !m_bNewSelect || m_bDragOut;
    if (!release) return;
    const uint16_t me = GetMeChairID();
    const uint8_t card = SelectedCard();
    if (OwnTurn()) {
        // A refused card sends nothing and leaves the selection as it is.
        if (CheckCanOutCard(card)) {
            m_ptOutCardStart = touch->getLocation();
            Chupai(card);
        }
        return;
    }
    // With an operation still on offer in mahjong, tapping the selected tile again means passing:
    // the all-zero answer goes out first, then the discard.
    if (!IsFlower() && !m_bNewSelect && me != kNoChair && m_wCurrentChair == me && m_cbUserAction[me] != 0) {
        SendTileOperate(0, 0, 0);
        Show(m_caozuo, false);
        if (CheckCanOutCard(card)) {
            m_ptOutCardStart = touch->getLocation();
            Chupai(card);
        }
        return;
    }
    m_nSelectIndex = -1;
    SetHandCardPostion();
}

// A gesture taken back discards nothing: the dragged copy goes and the touched tile comes down.
void WildTable::onTouchCancelled(gx::Touch*, gx::Event*) {
    RemoveDragCard();
    m_bDragOut = false;
    m_bNewSelect = false;
    if (m_nSelectIndex < 0) return;
    m_nSelectIndex = -1;
    SetHandCardPostion();
}

void WildTable::Chupai(uint8_t card) {
    const uint16_t me = GetMeChairID();
    // Guards every discard, by touch or by time-out: nothing is sent for a looker or out of turn.
    if (me == kNoChair || m_wCurrentChair != me || IsLookon()) return;
    if (IsFlower()) CloseTimeClock(me);
    // The chair goes low byte first, then the card: chair 2 with card 0x15 becomes 02 00 15. The
    // hand itself is not changed here.
    uint8_t r[3] = {static_cast<uint8_t>(me & 0xFF), static_cast<uint8_t>(me >> 8), card};
    SendGame(SUB_C_OUT_CARD, r, sizeof r);
}

// ---------------------------------------------------------------------------------------------------
// Automatic play

void WildTable::AutoOutCard(uint16_t chair) {
    if (chair >= kChairs) return;
    const int count = std::min<int>(m_cbHandCardCount[chair], m_settings.handSlots);
    uint8_t choice = 0;
    if (IsFlower()) {
        // OrderHand works on a copy, so the stored hand keeps its order.
        uint8_t copy[kMaxHandSlots] = {};
        int32_t types[kMaxHandSlots] = {};
        std::memcpy(copy, m_cbHandCardData[chair], static_cast<size_t>(count));
        OrderHand(chair, types, copy, count, m_nLastCardAction[chair] == 3);
        // One pass per kind, in order of preference, each from the end of the hand. For loose,
        // marked, loose the middle card is chosen; without a marked one it would be the last.
        for (int32_t wanted : {WAHUA_SHOW_MARKED, WAHUA_SHOW_LOOSE, WAHUA_SHOW_GROUPED}) {
            for (int i = count - 1; i >= 0 && !choice; --i) {
                if (types[i] != wanted) continue;
                if (copy[i] == 0) break;
                choice = copy[i];
            }
            if (choice) break;
        }
        // Fallback when no pass found a card: the last one whose GetCardKuang is below 3.
        if (!choice)
            for (int i = count - 1; i >= 0 && !choice; --i)
                if (copy[i] != 0 && WahuaGameLogicCore::GetCardKuang(copy[i]) < 3) choice = copy[i];
    } else if (count > 0) {
        const uint8_t* hand = m_cbHandCardData[chair];
        choice = hand[count - 1];
        auto suitPlain = [](uint8_t t) { return (t >= 0x01 && t <= 0x09) || (t >= 0x21 && t <= 0x29); };
        // The last tile is the normal choice. While there are fewer discards than players, a last
        // tile outside both ranges gives way to the first one inside them. With hand 05, 23, 35
        // and four players, 05 is played after two discards and 35 after four. If none is inside,
        // the last tile stays.
        if (m_nOutCardTimes < m_wPlayerCount && !suitPlain(choice))
            for (int i = 0; i < count; ++i)
                if (suitPlain(hand[i])) {
                    choice = hand[i];
                    break;
                }
    }
    Chupai(choice);
    // Sent only while the flag is clear, so a chair already under trustee does not ask again.
    if (!m_bTrustee[chair]) SendTrustee(true);
}

void WildTable::AutoCaozuoCard(uint16_t chair) {
    if (chair >= kChairs) return;
    const uint8_t mask = m_cbUserAction[chair];
    if (IsFlower()) {
        FlowerAnswer a;
        // On the chair's own turn no discard is being claimed, so the search gets 0 instead of the
        // last discard.
        const uint8_t card = m_wCurrentChair == chair ? 0 : m_cbOutCardData;
        const uint8_t* hand = m_cbHandCardData[chair];
        const int count = m_cbHandCardCount[chair];
        auto find = [&](uint8_t op, uint8_t with) {
            a.code = op;
            uint8_t out[3] = {};
            int found = 0;
            FindCards(op, hand, count, with, out, found);
            std::memcpy(a.cards, out, 3);
            // Three bytes are always copied, so the count is held to the same limit.
            a.count = std::clamp(found, 0, 3);
        };
        // Only the first matching operation is answered, in this order of preference. A win needs
        // no cards, so it skips the search.
        if (mask & WAHUA_OP_HU)
            a.code = WAHUA_OP_HU;
        else if (mask & WAHUA_OP_GANG)
            find(WAHUA_OP_GANG, card);
        else if (mask & WAHUA_OP_KAIGANG)
            find(WAHUA_OP_KAIGANG, card);
        else if (mask & WAHUA_OP_CHI)
            find(WAHUA_OP_CHI, m_cbOutCardData);
        else if (mask & WAHUA_OP_KAICHI)
            find(WAHUA_OP_KAICHI, card);
        SendFlowerOperate(a);
        HidePlayerOpPanel();
    } else {
        HidePlayerOpPanel();
        uint8_t code = 0, kind = 0, tile = 0;
        // Same principle for mahjong. If no bit matches, all three values stay 0, the same pass
        // that onTouchEnded sends.
        if (mask & WILDMJ_OP_HU) {
            code = WILDMJ_OP_HU;
        } else if (mask & WILDMJ_OP_ADD_GANG) {
            code = WILDMJ_OP_ADD_GANG;
            // Looks for a hand tile that extends an existing triplet. The loops do not stop at a
            // match, so the last one wins: with triplets of 03 and 07 and a hand holding 03 then
            // 07, the tile is 07.
            for (int i = 0; i < m_cbHandCardCount[chair]; ++i)
                for (int z = 0; z < m_nZuheCount[chair]; ++z)
                    if (m_MJZuheCard[chair][z].nKind == WILDMJ_OP_PENG &&
                        m_MJZuheCard[chair][z].cbCardData[0] == m_cbHandCardData[chair][i])
                        tile = m_cbHandCardData[chair][i];
        } else if (mask & WILDMJ_OP_GANG) {
            code = WILDMJ_OP_GANG;
        } else if (mask & WILDMJ_OP_PENG) {
            code = WILDMJ_OP_PENG;
        } else if (mask & WILDMJ_OP_CHI) {
            code = WILDMJ_OP_CHI;
            const uint8_t kinds = m_cbChiKind[chair];
            // Takes the lowest of the three bits offered: kinds 6 (2 and 4) gives 2.
            kind = kinds & 1 ? 1 : kinds & 2 ? 2 : kinds & 4 ? 4 : 0;
        }
        SendTileOperate(code, kind, tile);
    }
    if (!m_bTrustee[chair]) SendTrustee(true);
}

} // namespace wildcard
