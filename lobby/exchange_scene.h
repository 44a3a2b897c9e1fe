#pragma once
// The prize exchange: the channel's prizes in a grid of four to a row, filtered by category tabs, an
// order form (name, phone, address) for one prize with a check on the device whether the player can pay,
// the order itself, and the player's past exchanges. The prizes stay in the global state, so the
// category tabs of the next visit come from this visit's reply.
//
// Personal data typed into the form (name, phone, address) goes only into the order request, where the
// web API needs it, percent-encoded by the web API client, and is never logged.
//
// Opened by the lobby (ExchengeScene::Create(0), or with an item to open its form as soon as the prizes
// arrive); asks the lobby to close it with notification 3/1 argument 0. Listens to kind 1 for its
// whole life. Main thread only.
#include <cstdint>

#include "core/state/notification.h"
#include "engine/layer.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/scroll_view.h"

namespace gx {
class JsonValue;
}

class ExchengeScene : public gx::Layer, private gx::ui::EditBoxDelegate, public CNotifyMonitor {
public:
    static constexpr const char* kLayoutFile = "ExchengeScene.csb";
    static constexpr int kItemsRequest = 31;
    static constexpr int kOrderRequest = 10;
    static constexpr int kRecordsRequest = 11;
    static constexpr int kPerRow = 4;
    static constexpr int kMaxCategory = 99;

    static ExchengeScene* Create(int itemId);
    ExchengeScene();
    ~ExchengeScene() override;

    bool init() override;
    void Notify(CNotification* notification) override;

    void menuExit(gx::Ref* sender, gx::ui::TouchEventType type);
    void menuExitOrde(gx::Ref* sender, gx::ui::TouchEventType type);
    void menuTableBtn(gx::Ref* sender, gx::ui::TouchEventType type);
    void menuExchange(gx::Ref* sender, gx::ui::TouchEventType type);
    void menuExchangeYes(gx::Ref* sender, gx::ui::TouchEventType type);
    void menuRecordBtn(gx::Ref* sender, gx::ui::TouchEventType type);

    void QueryExchangeList();
    // Fills the grid with the shown prizes of a category (0: all) and marks its tab.
    void ShowExchangeList(int category);

    // For tests.
    gx::ui::ListView* tabs() const { return m_pTabList; }
    gx::ui::ListView* grid() const { return m_pItemList; }
    gx::ui::ListView* records() const { return m_pRecordList; }
    gx::Node* orderPanel() const { return m_pOrderPanel; }
    gx::Node* listPanel() const { return m_pListPanel; }
    gx::Node* recordPanel() const { return m_pRecordPanel; }
    gx::ui::EditBox* nameBox() const { return m_pNameBox; }
    gx::ui::EditBox* phoneBox() const { return m_pPhoneBox; }
    gx::ui::EditBox* addressBox() const { return m_pAddressBox; }

private:
    // The order form of an item, as a tap on its buy button (button may be null for the preset item).
    void OpenOrderForm(int itemId, gx::Node* button);
    void AddTab(int category);
    void OnItems(const gx::JsonValue& root);
    void OnOrder(const gx::JsonValue& root);
    void OnRecords(const gx::JsonValue& root);

    gx::ui::Text* m_pTicketText = nullptr;
    gx::ui::ListView* m_pTabList = nullptr;
    gx::ui::ListView* m_pItemList = nullptr;
    gx::Node* m_pRecordPanel = nullptr;
    gx::ui::ListView* m_pRecordList = nullptr;
    gx::Node* m_pListPanel = nullptr;
    gx::Node* m_pOrderPanel = nullptr;
    gx::ui::EditBox* m_pNameBox = nullptr;
    gx::ui::EditBox* m_pPhoneBox = nullptr;
    gx::ui::EditBox* m_pAddressBox = nullptr;
    int32_t m_nPresetItem = 0;
};
