#pragma once
// The pay-way chooser for one shop item: WeChat Pay or Alipay. It keeps its own copy of the item, so the
// configuration may change under it. The pay buttons leave it open (the payment shows its own
// overlays); its close button removes it as soon as it is touched. Main thread only.
#include "core/state/records_config.h"
#include "engine/layer.h"
#include "engine/widgets/widget.h"

class BuySelectLayer : public gx::Layer {
public:
    static constexpr const char* kLayoutFile = "BuySelectLayer.csb";

    // A chooser for a copy of item, initialised and autoreleased; null when it cannot be built.
    static BuySelectLayer* create(const tagShopItem& item);
    ~BuySelectLayer() override = default;
    bool init() override;

    // The purchase of the item with that way (PayHandle::PAY_WX or PAY_ALI).
    void requestPay(int payWay);

    void onBtnWeiXin(gx::Ref* sender, gx::ui::TouchEventType type);
    void onBtnZhifubao(gx::Ref* sender, gx::ui::TouchEventType type);
    void onBtnSelectClose(gx::Ref* sender, gx::ui::TouchEventType type);

    const tagShopItem& item() const { return m_item; }

    tagShopItem m_item{};
};
