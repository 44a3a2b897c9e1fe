#pragma once
// The activities of the web configuration: the activity page (a list of icons and the chosen activity's
// content picture, which acts as a button) and the full-screen pop-up of one activity that the lobby
// shows once a day for each activity marked for it. Tapping the content runs the activity's action:
// a web page, the shop, the exchange, the bag, or a rewarded WeChat share. Web pages open only for http
// and https addresses. Main thread only.
#include <cstdint>

#include "core/state/notification.h"
#include "engine/layer.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"

struct tagActiveData;

// The action of an activity ("utp"): 1 web page, 2 shop, 3 exchange, 4 bag, 5 rewarded share.
void RunActivityAction(const tagActiveData& activity);

class ActiveLayer : public gx::Layer, public CNotifyMonitor {
public:
    static constexpr const char* kLayoutFile = "ActivityScene.csb";

    static ActiveLayer* create();
    bool init() override;
    // The page listens to nothing.
    void Notify(CNotification*) override {}

    void menuExit(gx::Ref* sender, gx::ui::TouchEventType type);
    void menuItemSelect(gx::Ref* sender, gx::ui::TouchEventType type);
    void menuContent(gx::Ref* sender, gx::ui::TouchEventType type);
    // The selected icon shows the selected background, the others the plain one.
    void UpdateItemUI();

    int selected() const { return m_nSelected; }
    gx::ui::ListView* icons() const { return m_pList; }
    gx::ui::Button* content() const { return m_pContent; }

private:
    int32_t m_nSelected = -1;
    gx::ui::ListView* m_pList = nullptr;
    gx::ui::Button* m_pContent = nullptr;
};

class ActiveContentLayer : public gx::Layer {
public:
    static constexpr const char* kContentPicture = "vekui_new/active_share.jpg";
    static constexpr const char* kExitPicture = "vekui_new/active_btn_exit.png";

    static ActiveContentLayer* create();
    bool init() override;

    // Shows activity index; count is not used.
    void SetContentInfo(int index, int count);

    void menuContent(gx::Ref* sender, gx::ui::TouchEventType type);
    void menuExit(gx::Ref* sender, gx::ui::TouchEventType type);

    int index() const { return m_nIndex; }
    gx::ui::Button* content() const { return m_pContent; }
    gx::ui::Button* exitButton() const { return m_pExit; }

private:
    int32_t m_nIndex = -1;
    gx::ui::Button* m_pContent = nullptr;
    gx::ui::Button* m_pExit = nullptr;
};
