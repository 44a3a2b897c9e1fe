#pragma once
// The lucky wheel at the table: twelve prize slots from the wheel configuration, a start button that
// asks the game server for a draw once enough games were played, and a ring that runs round the wheel
// to the slot of the prize the server drew, after which the reward popup announces it.
//
// Opened by the table frame's lucky button; registerWithFrame() tells the frame how to open it (and
// how to show its reward popups). Listens to notification kind 9 for its whole life. Main thread only.
#include <cstdint>
#include <vector>

#include "core/state/notification.h"
#include "engine/layer.h"
#include "engine/types.h"
#include "engine/widgets/widget.h"

class LucklyLayer : public gx::Layer, public CNotifyMonitor {
public:
    static constexpr int kSlots = 12;
    static constexpr int kRingTag = 100;
    static constexpr const char* kLayoutFile = "LucklyScene.csb";
    static constexpr const char* kButtonSound = "sound/common/lucky/button.mp3";

    static LucklyLayer* create();
    LucklyLayer();
    ~LucklyLayer() override;

    bool init() override;
    // Draw results (9/0).
    void Notify(CNotification* notification) override;

    void menuBase(gx::Ref* sender, gx::ui::TouchEventType type);
    void menuExit(gx::Ref* sender, gx::ui::TouchEventType type);
    void menuBegin(gx::Ref* sender, gx::ui::TouchEventType type);
    void menuRule(gx::Ref* sender, gx::ui::TouchEventType type);

    void ShowRule(bool show);
    // Runs the ring from the current slot to the prize slot `target` (1 to 12).
    void RunLuckWheelAction(int target);

    int currentSlot() const { return m_nCurrentSlot; }
    // The points of the last ring run, in order.
    const std::vector<gx::Vec2>& lastRun() const { return m_lastRun; }

    // The frame's lucky button opens this layer; its reward popups are the lobby's.
    static void registerWithFrame();

private:
    gx::Node* m_pRoot = nullptr;
    gx::Node* m_pWheelBg = nullptr;
    gx::Node* m_pSlots[kSlots] = {};
    gx::Vec2 m_slotPos[kSlots];
    gx::Node* m_pRulePicture = nullptr;
    int32_t m_nCurrentSlot = 0;
    std::vector<gx::Vec2> m_lastRun;
};
