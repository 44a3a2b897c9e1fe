#pragma once
// The share panel: one big share button showing the base configuration's advertisement picture. A tap
// closes the panel and starts a rewarded WeChat share. Main thread only.
#include "engine/layer.h"
#include "engine/widgets/widget.h"

class QuickFenxiangLayer : public gx::Layer {
public:
    static constexpr const char* kLayoutFile = "QuickFenxiangLayer.csb";

    static QuickFenxiangLayer* create();
    ~QuickFenxiangLayer() override = default;
    bool init() override;

    void onBtnFenxiang(gx::Ref* sender, gx::ui::TouchEventType type);
    void onBtnClose(gx::Ref* sender, gx::ui::TouchEventType type);
};
