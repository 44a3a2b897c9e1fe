#pragma once
// The lobby's settings dialog: the player's nickname, the music and effect volumes (stored and applied
// while a slider moves), and the way to log in under another account. Main thread only.
#include "core/state/base_layer.h"

class SetingLayer : public BaseLayer {
public:
    enum Command { kCmdClose = 10011, kCmdSwitch = 10012 };
    static constexpr const char* kLayout = "SettingLayer.csb";

    ~SetingLayer() override = default;
    void onButtonCmd(int command) override;
    bool InitUI() override;

    void OnSliderEventMusic(gx::Ref* sender, gx::ui::Slider::EventType type);
    void OnSliderEventSound(gx::Ref* sender, gx::ui::Slider::EventType type);

    gx::ui::Slider* musicSlider() const { return m_pSliderMusic; }
    gx::ui::Slider* soundSlider() const { return m_pSliderSound; }
    gx::ui::LoadingBar* musicBar() const { return m_pBarMusic; }
    gx::ui::LoadingBar* soundBar() const { return m_pBarSound; }

private:
    gx::ui::Slider* m_pSliderMusic = nullptr;
    gx::ui::Slider* m_pSliderSound = nullptr;
    gx::ui::LoadingBar* m_pBarMusic = nullptr;
    gx::ui::LoadingBar* m_pBarSound = nullptr;
};
