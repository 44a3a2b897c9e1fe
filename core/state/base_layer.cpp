/*
 * Sets a layer up in two steps and turns widget taps into command numbers. SetCMDToButtonByName
 * keeps the command in the widget's tag; a finished tap reads it back in onButtonClick and ends in
 * onButtonCmd.
 */
#include "core/state/base_layer.h"

#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "engine/ref.h"

bool BaseLayer::init() {
    m_uiReady = false;
    if (!initEngineLayer()) return false;
    m_uiReady = InitUI();
    // A failed InitUI still gives true; only m_uiReady tells.
    return true;
}

bool BaseLayer::initEngineLayer() { return gx::Layer::init(); }

gx::ui::Widget* BaseLayer::SetCMDToButtonByName(const char* name, int command, gx::Node* root) {
    auto* widget = dynamic_cast<gx::ui::Widget*>(TLSeekNodeByName(root ? root : this, name));
    // Null when the name is missing or belongs to a node that is not a widget.
    if (!widget) return nullptr;
    widget->setTag(command);
    // A widget can outlive the layer that bound it (moved to another parent); the weak handle keeps
    // a late tap from reaching a destroyed layer.
    gx::WeakRef<BaseLayer> self(this);
    widget->addTouchEventListener([self](gx::Ref* sender, gx::ui::TouchEventType type) {
        if (BaseLayer* layer = self.get()) layer->onButtonClick(sender, type);
    });
    return widget;
}

void BaseLayer::onButtonClick(gx::Ref* sender, gx::ui::TouchEventType type) {
    if (type != gx::ui::TouchEventType::ENDED) return;
    auto* node = dynamic_cast<gx::Node*>(sender);
    if (!node) return;
    const int command = node->getTag();
    // Tag 0 means no command: neither sound nor call.
    if (command == 0) return;
    CGlobalUnits::getInstance()->PlayGameSound(kButtonSound);
    onButtonCmd(command);
}

// The callbacks hold a plain pointer to this layer, so `from` must not deliver touches after the
// layer is gone.
void BaseLayer::ForwardTouches(gx::Node* from, bool swallow) {
    if (!from) return;
    gx::TouchListener* listener = gx::TouchListener::create();
    listener->setSwallowTouches(swallow);
    listener->onTouchBegan = [this](gx::Touch* t, gx::Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](gx::Touch* t, gx::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](gx::Touch* t, gx::Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](gx::Touch* t, gx::Event* e) { onTouchCancelled(t, e); };
    from->addTouchListener(listener);
}
