/*
 * Puts the music and sound volumes on screen and writes each slider move straight back to the
 * global state, so there is no confirm step and nothing to undo. The background name has to be
 * stored before init runs, because init reads it. Only a layer that fails to initialise or a
 * layout that cannot be loaded makes creation fail; a missing slider, bar or picture is skipped.
 */
#include "frame/game_setting_layer.h"

#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "core/util/qm_log.h"
#include "engine/layout.h"
#include "engine/widgets/widget.h"

namespace {
constexpr const char* kLayoutFile = "GameSettingLayer.csb";
}

GameSettingLayer* GameSettingLayer::create(const std::string& background) {
    auto* layer = new GameSettingLayer();
    layer->m_strBackground = background;
    // On failure the layer is not yet in the autorelease pool, so it is deleted here directly.
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool GameSettingLayer::init() {
    if (!gx::Layer::init()) return false;
    gx::Node* root = gx::CSLoader::createNode(kLayoutFile);
    if (!root) {
        QMLog::logError("settings: cannot load %s", kLayoutFile);
        return false;
    }
    addChild(root);
    setTouchEnabled(true);
    if (!m_strBackground.empty())
        if (auto* bk = dynamic_cast<gx::ui::ImageView*>(TLSeekNodeByName(root, "Image_bk")))
            bk->loadTexture(m_strBackground);

    CGlobalUnits* g = CGlobalUnits::getInstance();
    m_pMusic = dynamic_cast<gx::ui::Slider*>(TLSeekNodeByName(root, "Slider_0"));
    m_pSound = dynamic_cast<gx::ui::Slider*>(TLSeekNodeByName(root, "Slider_1"));
    m_pMusicBar = dynamic_cast<gx::ui::LoadingBar*>(TLSeekNodeByName(root, "LoadingBar_0"));
    m_pSoundBar = dynamic_cast<gx::ui::LoadingBar*>(TLSeekNodeByName(root, "LoadingBar_1"));
    // The cast drops fractions: a stored 57.9 is shown as 57. The listeners are attached further
    // down, so setting these start values does not write the shortened number back.
    const int music = static_cast<int>(g->getMusicVolume());
    const int sound = static_cast<int>(g->getSoundVolume());
    if (m_pMusic) m_pMusic->setPercent(music);
    if (m_pSound) m_pSound->setPercent(sound);
    if (m_pMusicBar) m_pMusicBar->setPercent(static_cast<float>(music));
    if (m_pSoundBar) m_pSoundBar->setPercent(static_cast<float>(sound));

    auto follow = [](gx::ui::Slider* slider, gx::ui::LoadingBar* bar, bool isMusic) {
        if (!slider) return;
        // Other slider events are ignored. A slider without a bar still changes the volume.
        slider->addEventListener([slider, bar, isMusic](gx::Ref*, gx::ui::Slider::EventType type) {
            if (type != gx::ui::Slider::EventType::ON_PERCENTAGE_CHANGED) return;
            const int percent = slider->getPercent();
            if (bar) bar->setPercent(static_cast<float>(percent));
            CGlobalUnits* state = CGlobalUnits::getInstance();
            if (isMusic)
                state->setMusicVolume(static_cast<float>(percent));
            else
                state->setSoundVolume(static_cast<float>(percent));
        });
    };
    follow(m_pMusic, m_pMusicBar, true);
    follow(m_pSound, m_pSoundBar, false);
    return true;
}

// Touches the sliders do not take reach the layer and close it.
bool GameSettingLayer::onTouchBegan(gx::Touch*, gx::Event*) { return true; }

// Removal may release the last reference to the layer, so nothing may follow it.
void GameSettingLayer::onTouchEnded(gx::Touch*, gx::Event*) { removeFromParent(); }
