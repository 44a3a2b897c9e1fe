// The developer operation of the five tables: a shortcut to one of the table's own effects or panels,
// kept for trying them out by hand; nothing in play calls it.
#include "games/mahjong/third/mj3_scene.h"

namespace mj3 {

void MJ3SceneBase::TestGame() {
    switch (m_third.testGame) {
    case TestGameAction::None:
        return;
    case TestGameAction::ProposeMagic:
        m_selectMagicCard = m_third.testMagicCard;
        ShowSetMagicUI(true);
        return;
    case TestGameAction::PiaoAtOwnSeat:
        PlayPiaoCaiAnimation(m_myChair);
        return;
    case TestGameAction::Leave:
        onButtonCmd(mjcore::CMD_GO_BACK);
        return;
    }
}

} // namespace mj3
