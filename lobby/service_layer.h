#pragma once
// The customer-service dialog: the service picture named by the base configuration and a button that
// dials the service phone number. Main thread only.
#include "engine/layer.h"
#include "engine/widgets/widget.h"

class ServiceLayer : public gx::Layer {
public:
    static constexpr const char* kLayout = "CustomerScene.csb";

    // Constructed, initialised and autoreleased; null when initialisation fails.
    static ServiceLayer* create();
    ~ServiceLayer() override = default;
    bool init() override;

    void menuExit(gx::Ref* sender, gx::ui::TouchEventType type);
    void menuCallPhone(gx::Ref* sender, gx::ui::TouchEventType type);
};
