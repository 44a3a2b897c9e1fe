#pragma once
// Touches and keys. Touches arrive in design coordinates and go to the touch listeners of the running
// scene front to back (the reverse of drawing order); a listener whose began handler answers true
// claims the touch and hears its moves and its end; a claiming listener that swallows stops the
// search. The back key goes to every key listener front to back until one stops it.
#include <functional>
#include <vector>

#include "engine/ref.h"
#include "engine/types.h"

namespace gx {

class Node;

class Touch {
public:
    int getId() const { return id_; }
    const Vec2& getLocation() const { return location_; }
    const Vec2& getPreviousLocation() const { return previous_; }
    const Vec2& getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }

private:
    friend class InputDispatcher;
    int id_ = 0;
    Vec2 location_, previous_, start_;
};

class Event {
public:
    // The node whose listener is being called.
    Node* getCurrentTarget() const { return target_; }
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    friend class InputDispatcher;
    Node* target_ = nullptr;
    bool stopped_ = false;
};

class TouchListener : public Ref {
public:
    static TouchListener* create();
    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;
    void setSwallowTouches(bool s) { swallow_ = s; }
    bool isSwallowTouches() const { return swallow_; }
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    Node* getOwner() const { return owner_; }
    void setOwner(Node* n) { owner_ = n; }

private:
    bool swallow_ = false;
    bool enabled_ = true;
    Node* owner_ = nullptr;
};

enum class KeyCode { KEY_NONE = 0, KEY_BACK = 6, KEY_ESCAPE = KEY_BACK, KEY_MENU = 15 };

class KeyListener : public Ref {
public:
    static KeyListener* create();
    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    Node* getOwner() const { return owner_; }
    void setOwner(Node* n) { owner_ = n; }

private:
    bool enabled_ = true;
    Node* owner_ = nullptr;
};

// Owned by the stage; fed by the platform (or the test helpers).
class InputDispatcher {
public:
    void touchDown(int id, const Vec2& p);
    void touchMove(int id, const Vec2& p);
    void touchUp(int id, const Vec2& p);
    void touchCancel(int id, const Vec2& p);
    void keyPress(KeyCode key);
    void keyRelease(KeyCode key);
    // Forgets every touch in progress (a scene switch, a test's reset) without telling anyone.
    void reset();
    size_t activeTouches() const { return touches_.size(); }

private:
    struct Claim {
        RefPtr<TouchListener> listener;
        RefPtr<Node> owner;
    };
    struct Active {
        Touch touch;
        std::vector<Claim> claims;
    };
    void collect(Node* n);
    // Front to back over the running scene, until a listener stops the event.
    void dispatchKey(KeyCode key, std::function<void(KeyCode, Event*)> KeyListener::*handler);
    void finish(int id, const Vec2& p, bool cancelled);
    Active* find(int id);

    std::vector<Active> touches_;
    std::vector<Node*> order_; // reused draw-order buffer
};

} // namespace gx
