#pragma once
// A full-screen node that screens and dialogs build on: single-touch handlers and the back key as
// overridable methods, switched on with setTouchEnabled / setKeyboardEnabled.
#include "engine/input.h"
#include "engine/node.h"

namespace gx {

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

    // Touch handlers; a layer claims the touches its began handler answers true for. A claimed touch
    // ends in exactly one of onTouchEnded and onTouchCancelled (the system took the gesture back).
    virtual bool onTouchBegan(Touch* /*touch*/, Event* /*event*/) { return false; }
    virtual void onTouchMoved(Touch* /*touch*/, Event* /*event*/) {}
    virtual void onTouchEnded(Touch* /*touch*/, Event* /*event*/) {}
    virtual void onTouchCancelled(Touch* /*touch*/, Event* /*event*/) {}
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchListener_ != nullptr; }
    // Swallowing (on by default) keeps a claimed touch from the nodes behind the layer.
    void setSwallowsTouches(bool swallow);
    bool isSwallowsTouches() const { return swallow_; }

    // The back key arrives as a release of KeyCode::KEY_BACK.
    virtual void onKeyPressed(KeyCode /*key*/, Event* /*event*/) {}
    virtual void onKeyReleased(KeyCode /*key*/, Event* /*event*/) {}
    virtual void setKeyboardEnabled(bool enabled);
    bool isKeyboardEnabled() const { return keyListener_ != nullptr; }

protected:
    TouchListener* touchListener_ = nullptr; // owned through the node's listener list
    KeyListener* keyListener_ = nullptr;
    bool swallow_ = true;
};

// A layer filled with one colour (dim backgrounds behind dialogs).
class LayerColor : public Layer {
public:
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool initWithColor(const Color4B& color, float width, float height);
};

} // namespace gx
