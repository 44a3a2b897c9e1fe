#pragma once
// The player's bag: the props owned, four to a row with their counts, and a description panel with a
// use button. Using a prop opens it on the server (the server's score and tickets then show in the
// reward popup), goes to the exchange at the prop's prize, or opens it with a key the player types.
// The layer fills the player's prop list in the global state: it handles the prop-list reply.
//
// Opened by the lobby; asks the lobby to close it with notification 3/1 argument 0. Listens to kind 1
// for its whole life. Main thread only.
#include <cstdint>
#include <string>

#include "core/state/notification.h"
#include "engine/layer.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/scroll_view.h"

namespace gx {
class JsonValue;
}

class PropScene : public gx::Layer, public CNotifyMonitor, private gx::ui::EditBoxDelegate {
public:
    static constexpr const char* kLayoutFile = "PropScene.csb";
    static constexpr int kPropListRequest = 1;
    static constexpr int kNickRequest = 8;
    static constexpr int kOpenPropRequest = 9;
    static constexpr int kKeyBoxTag = 10;
    static constexpr int kPerRow = 4;
    // Use types of the prop table.
    enum UseType { kNotUsable = 0, kOpen = 1, kExchange = 2, kOpenWithKey = 3 };

    static PropScene* create();
    PropScene();
    ~PropScene() override;

    bool init() override;
    void Notify(CNotification* notification) override;

    // Rebuilds the grid from the player's props.
    void fillPropData();

    void menuShowProp(gx::Ref* sender, gx::ui::TouchEventType type);
    void menuUseProp(gx::Ref* sender, gx::ui::TouchEventType type);
    void menuUnUseProp(gx::Ref* sender, gx::ui::TouchEventType type);
    void menuExit(gx::Ref* sender, gx::ui::TouchEventType type);

    // For tests.
    gx::ui::ListView* grid() const { return m_pList; }
    gx::Node* describePanel() const { return m_pDescribePanel; }
    gx::ui::Widget* useButton() const { return m_pUseButton; }
    // The key box of the panel, while a use-with-key prop is shown.
    gx::ui::EditBox* keyBox() const;

private:
    void OnPropList(const gx::JsonValue* root);
    void OnOpenProp(const gx::JsonValue& root);
    void SendOpenProp(int propId, const std::string& key);

    gx::Node* m_pRoot = nullptr;
    gx::ui::ListView* m_pList = nullptr;
    gx::Node* m_pDescribePanel = nullptr;
    gx::ui::Widget* m_pUseButton = nullptr;
};
