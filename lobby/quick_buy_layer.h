#pragma once
// A one-item purchase popup: the item's picture and a buy button that the web reply 12 fills. No screen
// opens it and nothing sends request 12; it is kept for the hosts that do. Listens to kind 1 for its
// whole life. Main thread only.
#include "core/state/notification.h"
#include "engine/layer.h"
#include "engine/widgets/widget.h"

namespace gx {
class Scene;
}

class QuickBuyLayer : public gx::Layer, public CNotifyMonitor {
public:
    static constexpr const char* kLayoutFile = "QuickBuyScene.csb";
    static constexpr int kItemRequest = 12;

    static gx::Scene* createScene();
    static QuickBuyLayer* create();
    QuickBuyLayer();
    ~QuickBuyLayer() override;

    bool init() override;
    void Notify(CNotification* notification) override;
    // Stored only.
    void SetQuickBuyType(int type) { m_nQuickBuyType = type; }

    void menuExit(gx::Ref* sender, gx::ui::TouchEventType type);
    void menuBuy(gx::Ref* sender, gx::ui::TouchEventType type);

    gx::ui::Widget* buyButton() const { return m_pBuyButton; }
    gx::Node* itemPicture() const { return m_pItemImage; }

private:
    gx::Node* m_pItemImage = nullptr;
    gx::ui::Widget* m_pBuyButton = nullptr;
    int m_nQuickBuyType = 0;
};
