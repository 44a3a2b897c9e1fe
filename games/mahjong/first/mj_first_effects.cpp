// Movements and effects of the first group that the table core does not make: the deal that drops the
// tiles into their places four at a time (QuZhou, RediZovu, LiShui), the followed tile shown for a
// moment (RediZovu, LiShui) and RediZovu's piao-cai discard effect.
#include <string>

#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "engine/actions.h"
#include "engine/node.h"
#include "engine/widgets/widget.h"
#include "games/mahjong/common/mj_tiles.h"
#include "games/mahjong/first/mj_first_scene.h"

namespace mjf {
namespace {

CGlobalUnits& Global() { return *CGlobalUnits::getInstance(); }

constexpr float kDropGroupGap = 0.2f; // between the groups of four
constexpr float kDropTime = 0.4f;
constexpr float kDropHeight = 100.f;

void Show(gx::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// The dropped deal

void FirstSceneBase::StartDealAnimation() {
    if (!m_group.droppedDeal) {
        MJTableBase::StartDealAnimation();
        return;
    }
    StartSendCard();
}

void FirstSceneBase::StartSendCard() {
    m_handAnimating = true;
    ShowDealtFaces();
    for (uint16_t c = 0; c < m_playerCount; ++c) {
        const uint16_t seat = SwitchViewChairID(c);
        // A seat that cannot be placed leaves the deal unplayed; the server is not told it has ended.
        if (seat == kNoChair) return;
        Show(m_handPanel[seat], true);
    }
    Show(m_allCard, false);
    PlayStartSendCardAction();
}

void FirstSceneBase::PlayStartSendCardAction() {
    const int slots = m_settings.handSlots;
    for (uint16_t c = 0; c < m_playerCount; ++c) {
        const uint16_t seat = SwitchViewChairID(c);
        if (seat == kNoChair) return;
        const int n = seat == m_bankerViewChair ? slots : slots - 1;
        for (int j = 0; j < slots; ++j) {
            gx::Node* tile = m_handSlot[seat][j];
            if (!tile) continue;
            tile->stopAllActions();
            tile->setVisible(false);
            if (j >= n) continue;
            const auto group = static_cast<uint8_t>(j / 4);
            auto* wait = gx::DelayTime::create(group * kDropGroupGap);
            if (seat != 0) {
                tile->runAction(gx::Sequence::create(wait, gx::Show::create()));
                continue;
            }
            const gx::Vec2 home = m_ownSlotPos[j];
            const bool last = j + 1 == n;
            tile->runAction(gx::Sequence::create(
                wait, gx::Show::create(), gx::Place::create({home.x, home.y + kDropHeight}),
                gx::CallFunc::create([this, group] { OnSendCardCallBack(group); }), gx::MoveTo::create(kDropTime, home),
                gx::CallFunc::create([this, last] {
                    if (last) PlaySendCardEnd();
                })));
        }
    }
}

void FirstSceneBase::OnSendCardCallBack(uint8_t group) {
    // The wall as it stands once the group is dealt to every chair; the last group holds the banker's
    // extra tile. Counted in a byte, as the server counts it.
    const int hand = m_settings.handSlots - 1;
    const auto dealt = static_cast<uint8_t>(group == 3 ? hand * m_playerCount + 1 : 4 * m_playerCount * group);
    ShowDealCounter(static_cast<uint8_t>(m_settings.deckSize - dealt));
    Global().PlayGameSound("majiang/sound/m_FaPai.mp3");
}

void FirstSceneBase::StopDroppedDeal() {
    if (!m_group.droppedDeal) return;
    // A deal still dropping when play starts ends here, without a late done message or redraw.
    for (int seat = 0; seat < mjcore::kSeats; ++seat)
        for (int j = 0; j < m_settings.handSlots; ++j)
            if (gx::Node* tile = m_handSlot[seat][j]) tile->stopAllActions();
}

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
