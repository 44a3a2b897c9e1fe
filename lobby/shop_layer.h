#pragma once
// The shop: one list item per shop offer of the base configuration, in configuration order, each with
// its price, title, picture, hot mark and reward badge. Buying goes to the store at once on iOS builds
// ("PayType" "IOS", pay way 3); elsewhere a pay-way chooser opens over the shop. The list is built once:
// a configuration that changes while the shop is open is not shown. Main thread only.
#include "core/state/notification.h"
#include "engine/layer.h"
#include "engine/widgets/scroll_view.h"

struct tagShopItem;

class ShopLayer : public gx::Layer, public CNotifyMonitor {
public:
    static constexpr const char* kLayoutFile = "NewShopLayer.csb";

    static ShopLayer* create();
    bool init() override;
    // The shop listens to nothing.
    void Notify(CNotification*) override {}

    void menuExit(gx::Ref* sender, gx::ui::TouchEventType type);
    void menubuy(gx::Ref* sender, gx::ui::TouchEventType type);

    gx::ui::ListView* list() const { return m_pShopList; }

private:
    gx::ui::ListView* m_pShopList = nullptr;
};

// Starts the purchase of a shop item from a screen: the store purchase for "IOS", otherwise a pay-way
// chooser added to parent at (0, 0). Shared by the shop and the quick offer.
void BuyShopItem(const tagShopItem& item, gx::Node* parent);
