// DadAr's bao and magic choice at the table: the bid panel and its steps, the magic panel with its tile
// options picked by touching the own hand, the wait notice of the others, and the badges of each seat's
// bid and of the bao user.
#include <cstdio>
#include <string>

#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "core/util/text_util.h"
#include "engine/input.h"
#include "engine/widgets/widget.h"
#include "games/mahjong/common/mj_tiles.h"
#include "games/mahjong/third/mj3_scene.h"
#include "games/mahjong/table/mj_table_ui.h"

namespace mj3 {
namespace {

using mjcore::Show;
using mjcore::SetPicture;
using mjcore::SetText;

// Bids run from 0, which passes, to this top value. The bid panel does not open once the current
// bid has reached it, and the step buttons wrap round at it.
constexpr uint8_t kMaxBao = 21;

} // namespace

// Fills the panel pointers for family Z once a layout exists. For the other families they stay
// null, and the panel methods below rely on that to return early.
void MJ3SceneBase::LoadNewUI(gx::Node* tips, gx::Node* taiCount, gx::Node* setBao, gx::Node* setMagic) {
    if (m_third.family != Family::Z || !m_layout) return;
    m_tipsPanel = tips;
    m_baoTaiCount = taiCount;
    m_setBaoPanel = setBao;
    m_setMagicPanel = setMagic;
    for (gx::Node* n : {m_tipsPanel, m_baoTaiCount, m_setBaoPanel, m_setMagicPanel})
        Show(n, false);
    if (m_setBaoPanel) {
        SetCMDToButtonByName("btn_bao_last", CMD_BAO_LAST, m_setBaoPanel);
        SetCMDToButtonByName("btn_bao_next", CMD_BAO_NEXT, m_setBaoPanel);
        SetCMDToButtonByName("btn_bao_ok", CMD_BAO_OK, m_setBaoPanel);
        SetCMDToButtonByName("btn_bao_no", CMD_BAO_NO, m_setBaoPanel);
    }
    if (m_setMagicPanel) {
        SetCMDToButtonByName("btn_set_magic", CMD_SET_MAGIC, m_setMagicPanel);
        for (int i = 0; i < 2; ++i) {
            char name[24];
            std::snprintf(name, sizeof name, "select_magic_card_%d", i);
            // A node that is missing or is not a widget leaves a null option, so the code using
            // m_magicOption has to expect null.
            auto* option = dynamic_cast<gx::ui::Widget*>(TLSeekNodeByName(m_setMagicPanel, name));
            m_magicOption[i] = option;
            if (!option) continue;
            option->setTag(i);
            option->setTouchEnabled(true);
            // The listener captures the loop index by value, so each option reports its own
            // number. Only a completed press chooses; a cancelled one leaves the earlier choice.
            option->addTouchEventListener([this, i](gx::Ref*, gx::ui::TouchEventType type) {
                if (type == gx::ui::TouchEventType::ENDED) OnBtnSelectMagic(i);
            });
        }
        m_magicSingle = TLSeekNodeByName(m_setMagicPanel, "select_magic_card");
    }
    // These arrays go by view seat, not by chair, so callers pass a chair through
    // SwitchViewChairID before indexing them.
    for (uint16_t v = 0; v < kChairs; ++v) {
        m_baoJia[v] = m_user[v] ? TLSeekNodeByName(m_user[v], "baojia") : nullptr;
        m_baoResult[v] = m_user[v] ? TLSeekNodeByName(m_user[v], "bao_result") : nullptr;
        Show(m_baoJia[v], false);
        Show(m_baoResult[v], false);
    }
}

// Only nodes are hidden here. The current bid, the proposed bid and the candidate tile keep their
// values.
void MJ3SceneBase::ResetBaoUI() {
    if (m_third.family != Family::Z) return;
    // The indicator tiles go with the panel: the next hand's choice flies them in again.
    for (gx::Node* n : {m_tipsPanel, m_baoTaiCount, m_setBaoPanel, m_setMagicPanel, m_goldCardNode,
                        TLSeekNodeByName(m_goldPanel, "GoldCard_2")})
        Show(n, false);
    for (uint16_t v = 0; v < kChairs; ++v) {
        Show(m_baoJia[v], false);
        Show(m_baoResult[v], false);
    }
}

// Mode 0 adds no prefix. A stake up to 3 is an exponent and a larger one is printed as it is: tai
// 2 gives 4 with the BAI text, tai 3 gives 8 with it, and tai 4 gives 4 with the RESULT_TAI text.
std::string MJ3SceneBase::BaoText(uint8_t mode, uint8_t tai) const {
    std::string text;
    if (mode != 0) {
        char key[24];
        std::snprintf(key, sizeof key, "MAGIC_TYPE_%d", mode);
        text += Text(key);
    }
    if (tai > 3)
        text += i2str(tai) + Text("RESULT_TAI");
    else
        text += i2str(1LL << tai) + Text("BAI");
    return text;
}

// Takes a bid as it travels in the messages and lets the tile logic split it. A logic without
// AnalyseBaoResult yields mode 1 and stake 2 for whatever bid is passed.
std::string MJ3SceneBase::BaoText(uint8_t result) const {
    uint8_t mode = 0, tai = 0;
    LogicAnalyseBao(result, mode, tai);
    return BaoText(mode, tai);
}

void MJ3SceneBase::ShowSetBaoTaiUI(bool show) {
    if (!m_setBaoPanel) return;
    if (!show) {
        m_setBaoPanel->setVisible(false);
        return;
    }
    // With the top bid already made there is nothing higher to offer, so the panel is left as it
    // stands.
    if (m_curBaoTai >= kMaxBao) return;
    m_setBaoPanel->setVisible(true);
    // The proposal starts one above the current bid: after a bid of 7 the panel opens on 8.
    m_selectBaoTai = static_cast<uint8_t>(m_curBaoTai + 1);
    UpdateSelectBaoTai();
}

void MJ3SceneBase::UpdateSelectBaoTai() {
    if (m_setBaoPanel) SetText(TLSeekNodeByName(m_setBaoPanel, "bao_content"), BaoText(m_selectBaoTai));
}

// Zero gets through the guard because it is the pass. A value above the maximum returns before the
// panel and the clocks are touched, so the player can still choose.
void MJ3SceneBase::SendBaoTaiSelect() {
    if (m_selectBaoTai > kMaxBao) return;
    ShowSetBaoTaiUI(false);
    CloseAllClock();
    const uint8_t choice = m_selectBaoTai;
    SendData(SUB_C_BAO_SELECT, &choice, sizeof choice);
}

// Mode 1 shows the single tile, any other mode the two pair options. The tiles are hidden before
// the update because the update returns early without a valid candidate, and the panel must then
// open empty rather than with an earlier hand's faces.
void MJ3SceneBase::ShowSetMagicUI(bool show) {
    if (!m_setMagicPanel) return;
    if (!show) {
        m_setMagicPanel->setVisible(false);
        return;
    }
    const bool one = LogicMagicMode() == 1;
    for (gx::Node* option : m_magicOption)
        Show(option, !one);
    Show(m_magicSingle, one);
    HideMagicOptionTiles();
    UpdateSelectMagicCard();
    m_setMagicPanel->setVisible(true);
}

void MJ3SceneBase::HideMagicOptionTiles() {
    for (gx::Node* option : m_magicOption)
        for (const char* n : {"magic_card_0", "magic_card_1"})
            Show(TLSeekNodeByName(option, n), false);
    Show(TLSeekNodeByName(m_magicSingle, "magic_card"), false);
}

void MJ3SceneBase::UpdateSelectMagicCard() {
    if (!mahjong::tiles::IsValidCard(m_selectMagicCard)) return;
    const uint8_t mode = LogicMagicMode();
    auto face = [this](gx::Node* tile, uint8_t card) {
        SetPicture(TLSeekNodeByName(tile, "Card"), CardPicture(card));
        Show(tile, true);
    };
    if (mode == 0) {
        // A new candidate puts the choice back on the first pair. A caller that wants to keep the
        // other option has to select it again afterwards.
        m_selectMagicIndex = 0;
        const uint8_t c = m_selectMagicCard;
        // Both pairs contain the candidate: with its predecessor in option 0, with its successor
        // in option 1. The first tile of the chosen pair is the one CMD_SET_MAGIC sends.
        const uint8_t pairs[2][2] = {{mahjong::tiles::GetLastCard(c), c}, {c, mahjong::tiles::GetNextCard(c)}};
        for (int i = 0; i < 2; ++i) {
            gx::Node* option = m_magicOption[i];
            if (!option) continue;
            face(TLSeekNodeByName(option, "magic_card_0"), pairs[i][0]);
            face(TLSeekNodeByName(option, "magic_card_1"), pairs[i][1]);
            Show(TLSeekNodeByName(option, "selected"), i == m_selectMagicIndex);
        }
    } else if (mode == 1) {
        face(TLSeekNodeByName(m_magicSingle, "magic_card"), m_selectMagicCard);
    }
}

// Only records and marks the option; nothing is sent until CMD_SET_MAGIC. onTouchCancelled also
// uses it to bring back an earlier choice.
void MJ3SceneBase::OnBtnSelectMagic(int index) {
    m_selectMagicIndex = index;
    for (int i = 0; i < 2; ++i)
        Show(TLSeekNodeByName(m_magicOption[i], "selected"), i == m_selectMagicIndex);
}

// An invalid tile is dropped before anything closes, so the panel and its clock go on until a real
// candidate is picked.
void MJ3SceneBase::SendMagicSelect(uint8_t card) {
    if (!mahjong::tiles::IsValidCard(card)) return;
    ShowSetMagicUI(false);
    CloseAllClock();
    SendData(SUB_C_MAGIC_SELECT, &card, sizeof card);
}

// The kind is part of the picture's file name, so each nonzero kind passed here needs its own tips
// picture in the game's res folder. Zero takes the notice away.
void MJ3SceneBase::ShowWaitTips(uint8_t kind) {
    if (!m_tipsPanel) return;
    if (kind == 0) {
        m_tipsPanel->setVisible(false);
        return;
    }
    char file[96];
    std::snprintf(file, sizeof file, "%sres/tips_%d.png", m_settings.folder, kind);
    SetPicture(TLSeekNodeByName(m_tipsPanel, "tips_text"), file);
    m_tipsPanel->setVisible(true);
}

// kNoChair clears the badges of all seats. A choice of 0 is a pass and has its own text instead of
// a stake.
void MJ3SceneBase::SetUserBaoResultUI(uint16_t chair, uint8_t choice) {
    if (chair == kNoChair) {
        for (gx::Node* n : m_baoResult)
            Show(n, false);
        return;
    }
    const uint16_t seat = SwitchViewChairID(chair);
    if (seat == kNoChair || !m_baoResult[seat]) return;
    SetText(m_baoResult[seat], choice == 0 ? Text("BAO_RESULT_0") : BaoText(choice));
    m_baoResult[seat]->setVisible(true);
}

void MJ3SceneBase::SetBaoUserUI() {
    const uint16_t seat = SwitchViewChairID(m_baoUser);
    if (seat == kNoChair) return;
    Show(m_baoJia[seat], true);
    uint8_t mode = 0, tai = 0;
    // The text comes from the mode and stake the tile logic holds, not from m_curBaoTai, so the
    // logic must have been given the bao result before this runs.
    LogicBaoState(mode, tai);
    const std::string text = BaoText(mode, tai);
    SetText(m_baoTaiCount, text);
    Show(m_baoTaiCount, true);
    // The result panel's line is filled now, while the panel's own visibility is left alone.
    if (m_resultPanel) {
        gx::Node* info = TLSeekNodeByName(m_resultPanel, "BaoTaiInfo");
        SetText(info, text);
        Show(info, true);
    }
}

bool MJ3SceneBase::OnBaoCommand(int command) {
    const uint8_t b = m_curBaoTai;
    // A reference to the member, so each step below changes the bid that SendBaoTaiSelect later
    // sends.
    uint8_t& c = m_selectBaoTai;
    switch (command) {
    case CMD_BAO_OK:
        SendBaoTaiSelect();
        return true;
    case CMD_BAO_NO:
        c = 0;
        SendBaoTaiSelect();
        return true;
    case CMD_SET_MAGIC: {
        // In mode 0 anything but option 1 counts as the first pair, including -1 for no choice.
        // The first pair begins with the tile before the candidate, so that tile is sent;
        // otherwise the candidate itself is.
        const bool first = LogicMagicMode() == 0 && m_selectMagicIndex != 1;
        SendMagicSelect(first ? mahjong::tiles::GetLastCard(m_selectMagicCard) : m_selectMagicCard);
        return true;
    }
    case CMD_BAO_NEXT:
        // Steps up through b + 1 to 21 and then round again: with a current bid of 3, 20 goes to
        // 21 and 21 goes to 4. At 20 the only bid left is 21.
        if (b == 20)
            c = kMaxBao;
        else if (c <= 20)
            c = static_cast<uint8_t>(c + 1);
        else
            c = static_cast<uint8_t>(b + 1);
        UpdateSelectBaoTai();
        return true;
    case CMD_BAO_LAST:
        // The same ring downwards: with a current bid of 3, 5 goes to 4 and 4 goes to 21, so the
        // proposal does not fall to a bid already made.
        if (b == 20 || b + 1 >= c)
            c = kMaxBao;
        else
            c = static_cast<uint8_t>(c - 1);
        UpdateSelectBaoTai();
        return true;
    default:
        return false;
    }
}

void MJ3SceneBase::onButtonCmd(int command) {
    if (command == CMD_SHARE) {
        if (!IsLookon() && m_frame) m_frame->Share();
        return;
    }
    // The range test relies on the bao commands being consecutive in their enum. In family Z they
    // end here even for a looker, who must not bid; in other families the numbers go on to the
    // core.
    if (m_third.family == Family::Z && command >= CMD_BAO_OK && command <= CMD_BAO_LAST) {
        if (!IsLookon()) OnBaoCommand(command);
        return;
    }
    MJTableBase::onButtonCmd(command);
}

// ---------------------------------------------------------------------------------------------------
// Touches during the magic choice

void MJ3SceneBase::TouchMagicSlot(gx::Vec2 world) {
    const int i = HitSlot(world, false, nullptr);
    // A touch that hits no slot keeps the last candidate and the raised tile.
    if (i >= 0) {
        const uint8_t tile = OwnTileAtSlot(i);
        // Moving to another copy of the same tile raises that copy but skips the update, which
        // would put the pair choice back to option 0.
        if (tile != m_selectMagicCard) {
            m_selectMagicCard = tile;
            UpdateSelectMagicCard();
        }
        if (i != m_selectedSlot) {
            m_selectedSlot = i;
            // The choice raises the tile only: nothing is dragged out of the hand here.
            RaiseSlot(i, world, false);
        }
    }
    ResetHandCardUI();
}

bool MJ3SceneBase::onTouchBegan(gx::Touch* touch, gx::Event* event) {
    if (m_third.family != Family::Z || m_gameStatus != GS_MJ_MAGIC) return MJTableBase::onTouchBegan(touch, event);
    // The touch is claimed even when it is ignored. The flag keeps a second finger from
    // overwriting the values saved for a cancel.
    if (IsLookon() || !m_touchEnabled || m_magicTouchDown) return true;
    m_magicTouchDown = true;
    // Saved before TouchMagicSlot can change them, since onTouchCancelled restores from these two.
    m_magicCardAtTouch = m_selectMagicCard;
    m_magicIndexAtTouch = m_selectMagicIndex;
    TouchMagicSlot(touch->getLocation());
    return true;
}

void MJ3SceneBase::onTouchMoved(gx::Touch* touch, gx::Event* event) {
    if (m_third.family != Family::Z || m_gameStatus != GS_MJ_MAGIC) return MJTableBase::onTouchMoved(touch, event);
    if (m_magicTouchDown) TouchMagicSlot(touch->getLocation());
}

void MJ3SceneBase::onTouchEnded(gx::Touch* touch, gx::Event* event) {
    if (m_third.family != Family::Z || m_gameStatus != GS_MJ_MAGIC) return MJTableBase::onTouchEnded(touch, event);
    if (IsLookon() || !m_touchEnabled) return;
    if (!m_magicTouchDown) {
        m_selectedSlot = -1;
        ResetHandCardUI();
        return;
    }
    if (m_selectedSlot >= 0) {
        gx::Node* slot = m_handSlot[0][m_selectedSlot];
        bool inside = false;
        if (slot) {
            const float panel = m_handPanel[0] ? m_handPanel[0]->getScale() : 1.f;
            const gx::Vec2 p = slot->convertToNodeSpace(touch->getLocation());
            const gx::Size s = slot->getContentSize();
            // The tile's own area, moved down by the raise: where it stood before it was raised.
            const float raise = m_settings.raiseHeight * panel;
            // With a height of 100 and a raise of 20, y from -20 to 80 counts as inside.
            inside = p.x >= 0 && p.x <= s.width && p.y >= -raise && p.y <= s.height - raise;
        }
        // A release outside lowers the tile, but the candidate stays chosen and its options stay
        // on the panel.
        if (!inside) {
            m_selectedSlot = -1;
            ResetHandCardUI();
        }
    }
    m_magicTouchDown = false;
}

// A magic choice taken back puts back the candidate the gesture began with and raises nothing; a discard
// gesture is taken back by the table core.
void MJ3SceneBase::onTouchCancelled(gx::Touch* touch, gx::Event* event) {
    // The gesture flag decides here, not the game status, so a choice begun in the magic state is
    // still undone if the status has changed since.
    if (m_magicTouchDown) {
        m_magicTouchDown = false;
        if (m_selectMagicCard != m_magicCardAtTouch) {
            m_selectMagicCard = m_magicCardAtTouch;
            // Without a candidate before the gesture the options go back to empty, as the panel opened;
            // with one, its options come back with the option that was chosen.
            if (!mahjong::tiles::IsValidCard(m_selectMagicCard)) {
                HideMagicOptionTiles();
                m_selectMagicIndex = m_magicIndexAtTouch;
            } else {
                UpdateSelectMagicCard();
                // Must follow the update, which resets the choice to option 0. Only mode 0 has
                // pairs to choose between.
                if (LogicMagicMode() == 0 && m_magicIndexAtTouch >= 0) OnBtnSelectMagic(m_magicIndexAtTouch);
            }
        }
        m_selectedSlot = -1;
        ResetHandCardUI();
    }
    MJTableBase::onTouchCancelled(touch, event);
}

} // namespace mj3
