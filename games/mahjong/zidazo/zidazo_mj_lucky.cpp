// The lucky tiles of a ZidAzo hand: after a win the server draws one or two tiles (sub 121); they fly
// from the gold-card panel to the middle of the table, come to rest face up with the hu count each is
// worth, and the client tells the server it is done (sub 10). The result panel shows them again.
#include <cstdio>
#include <cstring>
#include <string>

#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "core/util/text_util.h"
#include "engine/actions.h"
#include "engine/widgets/widget.h"
#include "games/mahjong/common/mj_tiles.h"
#include "games/mahjong/table/mj_table_ui.h"
#include "games/mahjong/zidazo/zidazo_mj_scene.h"

namespace mahjong {
namespace {

using mjcore::SetPicture;
using mjcore::Show;
using mjcore::WorldPosition;

constexpr float kMiddleX = 667.f;
constexpr const char* kDealSound = "majiang/sound/m_FaPai.mp3";

} // namespace

// The tiles and counts are copied into members because the flight's callbacks run long after this
// record is gone. The result panel is filled at once, while the table tiles still have to fly.
bool CZidAzoMJScene::OnSubStartLucky(const void* data, uint16_t size) {
    ZIDAZO_CMD_S_StartLucky r;
    if (!ReadZidAzoStartLucky(data, size, r)) return false;
    m_luckyLeft = r.leftCount;
    m_luckyCount = r.luckyCount;
    std::memcpy(m_luckyCards, r.luckyCards, sizeof m_luckyCards);
    m_leftCount = r.leftCount;
    // leftCount is the wall after the draw, so the counter starts higher and falls as tiles land:
    // with 20 left and 2 drawn it shows 22, then 21, then 20.
    ShowDealCounter(r.leftCount + r.luckyCount);
    SetResultLuckyCardUI(m_luckyCards, m_luckyCount);
    PlayLuckyCardAction(m_luckyCards, m_luckyCount);
    const tagUserInfo* me = CGlobalUnits::getInstance()->GetMyUserInfo();
    // Without a user record the woman's voice is used.
    const int gender = me && me->cbGender == 1 ? 1 : 0;
    // Variant 0 is the file without a number; variant 2 would be maima_2.mp3.
    const int v = PickVariant(m_maimaVoices[gender]);
    char file[96];
    if (v == 0)
        std::snprintf(file, sizeof file, "%ssound/%s/maima.mp3", m_settings.folder, gender ? "man" : "woman");
    else
        std::snprintf(file, sizeof file, "%ssound/%s/maima_%d.mp3", m_settings.folder, gender ? "man" : "woman", v);
    CGlobalUnits::getInstance()->PlayGameSound(file);
    return true;
}

// Resets both tiles, sends count of them on their way, and lets the panel's own sequence call
// CallbackLuckyActionOver at the end. An early return schedules nothing, that callback included.
void CZidAzoMJScene::PlayLuckyCardAction(const uint8_t* cards, uint8_t count) {
    if (count > kZidAzoLuckyTiles || !m_luckyPanel) return;
    m_luckyPanel->stopAllActions();
    Show(m_luckyPanel->getParent(), true);
    // Both places are reset whatever the count, so a second tile from an earlier hand does not
    // stay in view. It also means cards must hold kZidAzoLuckyTiles entries even when count is 1.
    for (int k = 0; k < kZidAzoLuckyTiles; ++k) {
        gx::Node* node = m_luckyNode[k];
        if (!node) continue;
        node->stopAllActions();
        gx::Node* face = TLSeekNodeByName(node, "Card");
        SetPicture(face, CardPicture(cards[k]));
        Show(face, true);
        // The worth stays hidden during the flight; SetLuckyCardUI shows it once the tiles rest.
        Show(TLSeekNodeByName(node, "chong"), false);
        node->setPosition(m_luckySlot[k]);
        node->setColor({255, 255, 255});
        node->setScale(1.f);
        node->setVisible(false);
        node->setOpacity(255);
    }
    // Tile positions are relative to the panel, so the gold panel's world position is converted
    // into its space.
    const gx::Vec2 start = m_luckyPanel->convertToNodeSpace(WorldPosition(m_goldPanel));
    // The table is laid out in design points, which are the world's.
    const gx::Vec2 middle = m_luckyPanel->convertToNodeSpace({kMiddleX, 670.f});
    for (int i = 0; i < count; ++i) {
        gx::Node* node = m_luckyNode[i];
        if (!node) continue;
        node->setScale(0.5f);
        node->setOpacity(0);
        gx::Vec2 target = m_luckySlot[i];
        // A single tile rests in the middle instead of in the first of two slots.
        if (count == 1) target.x = kMiddleX;
        const int shown = m_luckyLeft + count - 1 - i;
        // Each tile is placed while still hidden and starts 0.3 seconds after the one before. It
        // fades in on the way to the middle, pauses, then grows to full size while moving to its
        // slot.
        node->runAction(gx::Sequence::create(
            {gx::Place::create(start), gx::DelayTime::create(0.3f * static_cast<float>(i)), gx::Show::create(),
             gx::Spawn::create(gx::FadeIn::create(0.3f), gx::MoveTo::create(0.3f, middle)), gx::DelayTime::create(0.1f),
             gx::Spawn::create(gx::ScaleTo::create(0.3f, 1.f), gx::MoveTo::create(0.3f, target)),
             gx::CallFunc::create([this, shown] {
                 CGlobalUnits::getInstance()->PlayGameSound(kDealSound);
                 ShowDealCounter(shown);
             })}));
    }
    // One flight takes 0.3 + 0.1 + 0.3 = 0.7 seconds. With two tiles the last lands at 1.0 and
    // this fires at 1.5, so the tiles rest for half a second before the callback.
    m_luckyPanel->runAction(gx::Sequence::create(
        gx::Show::create(), gx::DelayTime::create(0.3f * static_cast<float>(count) + 0.9f),
        gx::CallFunc::create([this] { CallbackLuckyActionOver(); })));
}

// Sets the final counter and the resting picture, then tells the server that the client is done.
void CZidAzoMJScene::CallbackLuckyActionOver() {
    ShowDealCounter(m_luckyLeft);
    SetLuckyCardUI(m_luckyCards, m_luckyCount);
    SendUserLuckyOver();
    CGlobalUnits::getInstance()->PlayGameSound((std::string(m_settings.folder) + "sound/get_lucky.mp3").c_str());
}

// Draws the resting state directly and does not rely on the flight for faces or positions. A count
// other than 1 or 2 changes nothing.
void CZidAzoMJScene::SetLuckyCardUI(const uint8_t* cards, uint8_t count) {
    if ((count != 1 && count != 2) || !m_luckyPanel) return;
    Show(m_luckyPanel->getParent(), true);
    m_luckyPanel->setVisible(true);
    for (int i = 0; i < count; ++i) {
        gx::Node* node = m_luckyNode[i];
        if (!node) continue;
        SetPicture(node, "card_mj/card20.png");
        gx::Node* face = TLSeekNodeByName(node, "Card");
        SetPicture(face, CardPicture(cards[i]));
        Show(face, true);
        gx::Node* chong = TLSeekNodeByName(node, "chong");
        // For example 0x13 is worth 5, 0x17 is worth 7 and 0x31 is worth 10. An invalid tile is
        // worth 0, which hides the label.
        const uint8_t worth = CZidAzoMJGameLogic::GetLuckyBeishu(cards[i]);
        if (worth != 0) {
            if (auto* label = dynamic_cast<gx::ui::Text*>(chong))
                label->setString(std::to_string(worth) + ConfigText("RESULT_HU"));
        }
        Show(chong, worth != 0);
        gx::Vec2 at = m_luckySlot[i];
        if (count == 1) at.x = kMiddleX;
        node->setPosition(at);
        node->setVisible(true);
    }
    if (count == 1) Show(m_luckyNode[1], false);
}

// Places from count on are hidden and their cards are not read, so a count of 0 clears the
// display.
void CZidAzoMJScene::SetResultLuckyCardUI(const uint8_t* cards, uint8_t count) {
    for (int i = 0; i < kZidAzoLuckyTiles; ++i) {
        gx::Node* node = m_resultLuckyNode[i];
        if (!node) continue;
        if (i < count) {
            SetPicture(TLSeekNodeByName(node, "Card"), CardPicture(cards[i]));
            node->setVisible(true);
        } else {
            node->setVisible(false);
        }
    }
}

void CZidAzoMJScene::SendUserLuckyOver() { SendData(SUB_C_LUCKY_OVER); }

} // namespace mahjong
