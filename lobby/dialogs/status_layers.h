#pragma once
// Two layers ready for a screen that wants them: the network and battery status icons, refreshed from
// the host every second, and an on-screen console of time-stamped lines. Main thread only.
#include "engine/layer.h"
#include "engine/sprite.h"

namespace gx::ui {
class ListView;
}

class WifiAndBatteryLayer : public gx::Layer {
public:
    static constexpr const char* kPictureFolder = "vekui_new/WifiAndBattery/";

    ~WifiAndBatteryLayer() override;
    bool init() override;
    // Reads the network kind, its level and the battery level from the host and picks the pictures.
    void update(float dt) override;

    gx::Sprite* batterySprite() const { return m_pBattery; }
    gx::Sprite* networkSprite() const { return m_pNetwork; }

private:
    gx::Sprite* m_pBattery = nullptr;
    gx::Sprite* m_pNetwork = nullptr;
};

class DubugLayer : public gx::Layer {
public:
    static constexpr int kListTag = 1997;

    // A new scene holding one console.
    static gx::Scene* createScene();
    ~DubugLayer() override;
    bool init() override;

    // Appends "[hh:mm] text" and scrolls to the bottom.
    void OutPutDebugStringEx(const char* text);
    void ClearOutPut();

    gx::ui::ListView* list() const { return m_pList; }

private:
    gx::ui::ListView* m_pList = nullptr;
};
