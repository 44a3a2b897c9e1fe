// Effects of the first group that the table core does not make: the followed tile shown for a moment
// (RediZovu, LiShui) and RediZovu's piao-cai discard effect.
#include <string>

#include "core/util/node_search.h"
#include "engine/actions.h"
#include "engine/node.h"
#include "engine/widgets/widget.h"
#include "games/mahjong/common/mj_tiles.h"
#include "games/mahjong/first/mj_first_scene.h"
#include "games/mahjong/table/mj_table_ui.h"

namespace mjf {
namespace {

using mjcore::Show;

} // namespace

// ---------------------------------------------------------------------------------------------------
// Effects

void FirstSceneBase::PlayFollowedCardAni(uint8_t card) {
    if (card == 0 || !m_followedPanel) return;
    gx::Node* face = TLSeekNodeByName(m_followedPanel, "Card");
    // A flower has no face here: the panel shows the tile it showed before.
    if (mahjong::tiles::SwitchToCardIndex(card) <= 33) {
        if (auto* image = dynamic_cast<gx::ui::ImageView*>(face)) image->loadTexture(CardPicture(card));
    }
    m_followedPanel->setVisible(true);
    gx::Node* holder = face ? face->getParent() : nullptr;
    if (!holder) return;
    holder->setScale(0.01f);
    holder->stopAllActions();
    holder->runAction(gx::Sequence::create(
        gx::Spawn::create(gx::ScaleTo::create(0.1f, 1.f), gx::FadeIn::create(0.1f)), gx::DelayTime::create(0.8f),
        gx::Spawn::create(gx::ScaleTo::create(0.2f, 0.01f), gx::FadeOut::create(0.2f)),
        gx::CallFunc::create([this] { Show(m_followedPanel, false); })));
}

void FirstSceneBase::PlayPiaoCaiAnimation(uint16_t chair) {
    const uint16_t seat = SwitchViewChairID(chair);
    if (seat == kNoChair) return;
    // Without its picture the effect is left out, burst and all.
    PlayEffectPicture(seat, std::string(m_settings.folder) + "res/ani_piao.png", false);
}

} // namespace mjf
