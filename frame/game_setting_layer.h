#pragma once
// The table's volume panel: a music and a sound slider, each mirrored by a bar, kept in the global
// state (and so in the settings store) as they move. A touch that no slider takes closes it.
#include <string>

#include "engine/layer.h"

namespace gx::ui {
class LoadingBar;
class Slider;
} // namespace gx::ui

class GameSettingLayer : public gx::Layer {
public:
    // Built, given its background picture (empty: the layout's own) and initialised; autoreleased.
    static GameSettingLayer* create(const std::string& background);

    bool init() override;
    bool onTouchBegan(gx::Touch* touch, gx::Event* event) override;
    void onTouchEnded(gx::Touch* touch, gx::Event* event) override;

    gx::ui::Slider* musicSlider() const { return m_pMusic; }
    gx::ui::Slider* soundSlider() const { return m_pSound; }

private:
    std::string m_strBackground;
    gx::ui::Slider* m_pMusic = nullptr;
    gx::ui::Slider* m_pSound = nullptr;
    gx::ui::LoadingBar* m_pMusicBar = nullptr;
    gx::ui::LoadingBar* m_pSoundBar = nullptr;
};
