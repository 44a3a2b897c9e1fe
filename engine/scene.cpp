/*
 * Sets up scene and layer nodes, which start at the window size, and turns a layer's input on and
 * off by adding and removing listeners. Each create runs the init step and then autoreleases the
 * new object, so it goes at a later drain unless something retains it. The listeners capture the
 * plain layer pointer and pass each event to the layer's own handler of the same name.
 */
#include "engine/scene.h"

#include "engine/layer.h"
#include "engine/stage.h"

namespace gx {

Scene* Scene::create() {
    auto* s = new Scene();
    s->init();
    s->autorelease();
    return s;
}

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Stage::instance().getWinSize());
    return true;
}

Layer* Layer::create() {
    auto* l = new Layer();
    l->init();
    l->autorelease();
    return l;
}

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Stage::instance().getWinSize());
    return true;
}

void Layer::setTouchEnabled(bool enabled) {
    // Asking for the current state does nothing, so enabling twice does not add a second listener.
    if (enabled == isTouchEnabled()) return;
    if (!enabled) {
        removeTouchListener(touchListener_);
        touchListener_ = nullptr;
        return;
    }
    TouchListener* l = TouchListener::create();
    // The swallow setting may have been chosen while touch was off, so a new listener starts from
    // the remembered value.
    l->setSwallowTouches(swallow_);
    l->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    l->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    l->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    l->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    addTouchListener(l);
    touchListener_ = l;
}

void Layer::setSwallowsTouches(bool swallow) {
    swallow_ = swallow;
    if (touchListener_) touchListener_->setSwallowTouches(swallow);
}

void Layer::setKeyboardEnabled(bool enabled) {
    if (enabled == isKeyboardEnabled()) return;
    if (!enabled) {
        removeKeyListener(keyListener_);
        keyListener_ = nullptr;
        return;
    }
    KeyListener* l = KeyListener::create();
    l->onKeyPressed = [this](KeyCode k, Event* e) { onKeyPressed(k, e); };
    l->onKeyReleased = [this](KeyCode k, Event* e) { onKeyReleased(k, e); };
    addKeyListener(l);
    keyListener_ = l;
}

LayerColor* LayerColor::create(const Color4B& color) {
    Size s = Stage::instance().getWinSize();
    return create(color, s.width, s.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* l = new LayerColor();
    l->initWithColor(color, width, height);
    l->autorelease();
    return l;
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    Layer::init();
    // Layer::init has just set the window size, so the requested size must come after it.
    setContentSize(Size(width, height));
    setColor(Color3B(color.r, color.g, color.b));
    // Color3B has no alpha, so that part of the color becomes the node's opacity.
    setOpacity(color.a);
    return true;
}

} // namespace gx
