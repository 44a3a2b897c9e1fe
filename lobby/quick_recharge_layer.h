#pragma once
// The quick offer the table list shows when a seat is refused for lack of score: the first three shop
// items, a button to the full shop and one to the share panel. The shop and share buttons replace the
// offer with their screen on the offer's parent; a buy button opens the pay-way chooser over the offer
// (or buys at once on iOS builds). Main thread only.
#include "engine/layer.h"
#include "engine/widgets/widget.h"

class QuickRechageLayer : public gx::Layer {
public:
    static constexpr const char* kLayoutFile = "QuickRechargeLayer.csb";
    static constexpr int kOffers = 3;

    static QuickRechageLayer* create();
    ~QuickRechageLayer() override = default;
    bool init() override;

    void onBtnShop(gx::Ref* sender, gx::ui::TouchEventType type);
    void onBtnFenxiang(gx::Ref* sender, gx::ui::TouchEventType type);
    void onBtnBuy(gx::Ref* sender, gx::ui::TouchEventType type);
    void onBtnClose(gx::Ref* sender, gx::ui::TouchEventType type);

private:
    // Puts screen on the offer's parent and removes the offer.
    void replaceWith(gx::Node* screen);
};
