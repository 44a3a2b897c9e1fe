// RediZovu's questions before a move its rules punish: a chi, peng or gang that would be the third weave
// of one suit fed by the same player, and the discard of a magic tile. Each opens a two-button box; when
// the server moves on (a draw, a discard, a cancel, the hand's end, the next hand) the question and its
// box go together, and an answer that still finds its question withdrawn does nothing.
#include <cstring>

#include "core/state/scene_switch.h"
#include "core/util/text_util.h"
#include "frame/game_dialogs.h"
#include "games/mahjong/first/mj_first_scene.h"

namespace mjf {
namespace {

constexpr uint8_t kGang = 0x10;
// The boxes' names on the layout, so a withdrawn question can take its box away.
constexpr int kOperateWarnBox = 9101;
constexpr int kOutMagicWarnBox = 9102;

} // namespace

bool FirstSceneBase::GetChipengWarn(uint16_t me, uint16_t provider, uint8_t card) const {
    if (me == provider || me >= mjcore::kChairs || m_weaveCount[me] <= 1) return false;
    int n = 1;
    for (uint8_t i = 0; i < m_weaveCount[me] && i < m_settings.weaveSlots; ++i) {
        const mjcore::MJWeave& w = m_weaves[me][i];
        if (w.provideUser == provider && (w.centreCard & 0xF0) == (card & 0xF0)) ++n;
    }
    return n == 3;
}

bool FirstSceneBase::ConfirmOperateChoice(uint8_t kinds, uint8_t card) {
    if (m_group.extraSubs != ExtraSubs::RediZovu) return true;
    if (m_currentChair != mjcore::kNoChair || m_outCardChair == mjcore::kNoChair) return true;
    if (!GetChipengWarn(m_myChair, m_outCardChair, card)) return true;
    OperateWarnDialog(kinds, card);
    return false;
}

void FirstSceneBase::OperateWarnDialog(uint8_t code, uint8_t card) {
    WithdrawOperateWarn();
    m_operateWarn = 1;
    game_dialogs::askTwoButtons(
        m_layout, GetPlistText("OPERATE_WARN", m_settings.configPlist),
        [this, code, card](bool confirmed) {
            uint8_t answer[2] = {code, card};
            afterOperateWarn(confirmed ? scene_switch::kFirstButton : scene_switch::kSecondButton, answer);
        },
        kOperateWarnBox);
}

void FirstSceneBase::CloseWarnBox(int tag) {
    if (!m_layout) return;
    while (gx::Node* box = m_layout->getChildByTag(tag))
        box->removeFromParentAndCleanup(true);
}

void FirstSceneBase::WithdrawOperateWarn() {
    m_operateWarn = 0;
    CloseWarnBox(kOperateWarnBox);
}

void FirstSceneBase::WithdrawOutMagicWarn() {
    m_outMagicWarn = 0;
    CloseWarnBox(kOutMagicWarnBox);
}

void FirstSceneBase::afterOperateWarn(int button, void* data) {
    if (!m_operateWarn || !data) return;
    if (m_currentChair != mjcore::kNoChair) {
        HideOperateMenu();
        return;
    }
    const auto* answer = static_cast<const uint8_t*>(data);
    if (button == scene_switch::kFirstButton) {
        if (answer[0] == kGang)
            ShowOperateSelectGang(answer[0], answer[1]);
        else if (answer[0] != 0)
            ShowOperateSelect(answer[0], answer[1]);
    } else {
        SendOperateResult(0, 0, 0xFF);
    }
}

bool FirstSceneBase::ConfirmOutCard(uint8_t card, uint8_t slot) {
    if (m_group.extraSubs != ExtraSubs::RediZovu || !LogicIsMagic(card)) return true;
    // The selection is dropped already; the tile stays raised until the hand is laid out again.
    OutMagicWarnDialog(card, slot);
    return false;
}

void FirstSceneBase::OutMagicWarnDialog(uint8_t card, uint8_t slot) {
    WithdrawOutMagicWarn();
    m_outMagicWarn = 1;
    game_dialogs::askTwoButtons(
        m_layout, GetPlistText("OUT_MAGIC_WARN", m_settings.configPlist),
        [this, card, slot](bool confirmed) {
            uint8_t discard[2] = {card, slot};
            afterOutMagicWarn(confirmed ? scene_switch::kFirstButton : scene_switch::kSecondButton, discard);
        },
        kOutMagicWarnBox);
}

void FirstSceneBase::afterOutMagicWarn(int button, void* data) {
    if (!m_outMagicWarn || !data || !IsMyselfChair(m_currentChair) || button != scene_switch::kFirstButton)
        return;
    const auto* discard = static_cast<const uint8_t*>(data);
    SendData(m_settings.clientSubs.outCard, discard, 2);
    m_currentChair = mjcore::kNoChair;
    m_outCardChair = m_myChair;
    m_outCard = discard[0];
    SetTouchCardEnable(false);
    HideOperateMenu();
    CloseAllClock();
}

} // namespace mjf
