/*
 * Fills the settings dialog from the global state and writes volume changes straight back to it.
 * Each slider is paired with a loading bar that repeats its value, and the slider handlers keep
 * bar and volume in step. Nothing is left to save on closing, so the close command only removes
 * the layer.
 */
#include "lobby/setting_layer.h"

#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "engine/layout.h"
#include "lobby/bind_layers.h"

namespace {

CGlobalUnits* global() { return CGlobalUnits::getInstance(); }

} // namespace

bool SetingLayer::InitUI() {
    gx::Node* root = gx::CSLoader::createNode(kLayout);
    if (!root) return false;
    addChild(root);
    SetCMDToButtonByName("Button_Close", kCmdClose, root);
    SetCMDToButtonByName("Button_Switch", kCmdSwitch, root);
    CGlobalUnits* g = global();
    if (auto* nick = dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(root, "Text_NickName")))
        nick->setString(g->m_UserData.szNickName);
    m_pSliderMusic = dynamic_cast<gx::ui::Slider*>(TLSeekNodeByName(root, "Slider_0"));
    m_pSliderSound = dynamic_cast<gx::ui::Slider*>(TLSeekNodeByName(root, "Slider_1"));
    m_pBarMusic = dynamic_cast<gx::ui::LoadingBar*>(TLSeekNodeByName(root, "LoadingBar_0"));
    m_pBarSound = dynamic_cast<gx::ui::LoadingBar*>(TLSeekNodeByName(root, "LoadingBar_1"));
    // The cast drops any fraction, so a stored 62.7 is shown as 62.
    const int music = static_cast<int>(g->getMusicVolume());
    const int sound = static_cast<int>(g->getSoundVolume());
    // The slider gets its starting value before the listener is attached, so opening the dialog
    // does not write the volume back through the handler.
    if (m_pSliderMusic) {
        m_pSliderMusic->setPercent(music);
        m_pSliderMusic->addEventListener(
            [this](gx::Ref* sender, gx::ui::Slider::EventType type) { OnSliderEventMusic(sender, type); });
    }
    if (m_pSliderSound) {
        m_pSliderSound->setPercent(sound);
        m_pSliderSound->addEventListener(
            [this](gx::Ref* sender, gx::ui::Slider::EventType type) { OnSliderEventSound(sender, type); });
    }
    if (m_pBarMusic) m_pBarMusic->setPercent(static_cast<float>(music));
    if (m_pBarSound) m_pBarSound->setPercent(static_cast<float>(sound));
    return true;
}

void SetingLayer::onButtonCmd(int command) {
    if (command == kCmdClose) {
        removeFromParent();
    } else if (command == kCmdSwitch) {
        // Holds the layer alive until this block ends, since removeFromParent may drop the last
        // other reference. The account layer is added first, because the parent can no longer be
        // reached after the removal.
        gx::RefPtr<SetingLayer> keep(this);
        if (gx::Node* parent = getParent())
            if (SwitchAccountLayer* layer = SwitchAccountLayer::create()) parent->addChild(layer);
        removeFromParent();
    }
}

// Events other than a changed percentage are ignored. The value is taken from the stored slider,
// not from the sender, and a missing bar does not stop the volume from being set.
void SetingLayer::OnSliderEventMusic(gx::Ref*, gx::ui::Slider::EventType type) {
    if (type != gx::ui::Slider::EventType::ON_PERCENTAGE_CHANGED || !m_pSliderMusic) return;
    const int percent = m_pSliderMusic->getPercent();
    if (m_pBarMusic) m_pBarMusic->setPercent(static_cast<float>(percent));
    global()->setMusicVolume(static_cast<float>(percent));
}

// Works like OnSliderEventMusic, but on the effect slider, its bar and the sound volume.
void SetingLayer::OnSliderEventSound(gx::Ref*, gx::ui::Slider::EventType type) {
    if (type != gx::ui::Slider::EventType::ON_PERCENTAGE_CHANGED || !m_pSliderSound) return;
    const int percent = m_pSliderSound->getPercent();
    if (m_pBarSound) m_pBarSound->setPercent(static_cast<float>(percent));
    global()->setSoundVolume(static_cast<float>(percent));
}
