#pragma once
// The scene-graph node: a transform, a look (visibility, opacity, colour), z-ordered children, and the
// actions and timers that run on it while it is part of the running scene.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ref.h"
#include "engine/scheduler.h"
#include "engine/types.h"

namespace gx {

class Action;
class TouchListener;
class KeyListener;

class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    Node();
    ~Node() override;
    virtual bool init() { return true; }

    // Identity.
    const std::string& getName() const { return name_; }
    virtual void setName(const std::string& name) {
        changed();
        name_ = name;
    }
    int getTag() const { return tag_; }
    virtual void setTag(int tag) {
        changed();
        tag_ = tag;
    }
    void* getUserData() const { return userData_; }
    void setUserData(void* data) {
        changed();
        userData_ = data;
    }
    Ref* getUserObject() const { return userObject_.get(); }
    void setUserObject(Ref* object) {
        changed();
        userObject_ = object;
    }

    // Children, kept sorted by z-order and then by arrival (a re-ordered child arrives anew).
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    template <class T> T getChildByName(const std::string& name) const {
        return dynamic_cast<T>(getChildByName(name));
    }
    // Direct children by name, separated by '/': "Panel/Button_ok". An empty path is this node.
    Node* getChildByPath(const std::string& path) const;
    const std::vector<Node*>& getChildren() const;
    size_t getChildrenCount() const { return children_.size(); }
    // Room for that many more children, for a maker that knows how many it will add.
    void reserveChildren(size_t more) { children_.reserve(children_.size() + more); }
    Node* getParent() const { return parent_; }
    void setParent(Node* parent) {
        changed();
        parent_ = parent;
    }
    virtual void reorderChild(Node* child, int localZOrder);
    void sortAllChildren() const;

    int getLocalZOrder() const { return z_; }
    virtual void setLocalZOrder(int z);
    void setZOrder(int z) { setLocalZOrder(z); }
    int getZOrder() const { return z_; }
    unsigned getOrderOfArrival() const { return arrival_; }

    // Transform. Rotation is in degrees, clockwise; skew in degrees.
    virtual void setPosition(const Vec2& p) {
        changed();
        s_.position_ = p;
    }
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return s_.position_; }
    void getPosition(float* x, float* y) const {
        *x = s_.position_.x;
        *y = s_.position_.y;
    }
    void setPositionX(float x) { setPosition(Vec2(x, s_.position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(s_.position_.x, y)); }
    float getPositionX() const { return s_.position_.x; }
    float getPositionY() const { return s_.position_.y; }
    virtual void setAnchorPoint(const Vec2& a) {
        changed();
        s_.anchor_ = a;
    }
    const Vec2& getAnchorPoint() const { return s_.anchor_; }
    Vec2 getAnchorPointInPoints() const { return {s_.anchor_.x * s_.size_.width, s_.anchor_.y * s_.size_.height}; }
    virtual void setContentSize(const Size& s) {
        changed();
        s_.size_ = s;
    }
    const Size& getContentSize() const { return s_.size_; }
    virtual void setScale(float s) {
        changed();
        s_.scaleX_ = s_.scaleY_ = s;
    }
    void setScale(float sx, float sy) {
        setScaleX(sx);
        setScaleY(sy);
    }
    virtual void setScaleX(float s) {
        changed();
        s_.scaleX_ = s;
    }
    virtual void setScaleY(float s) {
        changed();
        s_.scaleY_ = s;
    }
    // The x scale when x and y differ, as callers that set one scale expect.
    float getScale() const { return s_.scaleX_; }
    float getScaleX() const { return s_.scaleX_; }
    float getScaleY() const { return s_.scaleY_; }
    virtual void setRotation(float degrees) {
        changed();
        s_.rotation_ = degrees;
    }
    float getRotation() const { return s_.rotation_; }
    virtual void setSkewX(float degrees) {
        changed();
        s_.skewX_ = degrees;
    }
    virtual void setSkewY(float degrees) {
        changed();
        s_.skewY_ = degrees;
    }
    float getSkewX() const { return s_.skewX_; }
    float getSkewY() const { return s_.skewY_; }
    // Flipping mirrors what the node shows, not its frame.
    virtual void setFlippedX(bool f) {
        changed();
        s_.flipX_ = f;
    }
    virtual void setFlippedY(bool f) {
        changed();
        s_.flipY_ = f;
    }
    bool isFlippedX() const { return s_.flipX_; }
    bool isFlippedY() const { return s_.flipY_; }

    // When on, the position names the corner of the content; the anchor stays the pivot for rotation
    // and scale. Scenes and layers work this way.
    void setIgnoreAnchorPointForPosition(bool on) {
        changed();
        s_.ignoreAnchor_ = on;
    }
    bool isIgnoreAnchorPointForPosition() const { return s_.ignoreAnchor_; }

    // Spaces. The node space has its origin at the bottom-left corner of the content.
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    // Relative to the anchor point instead of the corner.
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    // The content rectangle in the parent's space.
    Rect getBoundingBox() const;
    // The content rectangle's bounds in world space.
    Rect getWorldBoundingBox() const;

    // Look. Opacity and colour pass to the children only when cascading is on (off by default).
    virtual void setVisible(bool v) {
        changed();
        s_.visible_ = v;
    }
    bool isVisible() const { return s_.visible_; }
    // Visible itself and through every ancestor.
    bool isVisibleInTree() const;
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return s_.opacity_; }
    uint8_t getDisplayedOpacity() const { return s_.displayedOpacity_; }
    virtual void setColor(const Color3B& c);
    const Color3B& getColor() const { return s_.color_; }
    const Color3B& getDisplayedColor() const { return s_.displayedColor_; }
    void setCascadeOpacityEnabled(bool on);
    bool isCascadeOpacityEnabled() const { return s_.cascadeOpacity_; }
    void setCascadeColorEnabled(bool on);
    bool isCascadeColorEnabled() const { return s_.cascadeColor_; }
    void updateDisplayedOpacity(uint8_t parentOpacity);
    void updateDisplayedColor(const Color3B& parentColor);

    // Life in the running scene. Subclasses that override these call the base first.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart() {}
    virtual void onExit();
    // Stops every action and timer of this node and its children.
    virtual void cleanup();
    bool isRunning() const { return running_; }
    // The scene at the root of this node's tree, or null.
    class Scene* getScene() const;

    // Actions.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // Timers, keyed per node.
    void schedule(Scheduler::Callback cb, const std::string& key);
    void schedule(Scheduler::Callback cb, float interval, const std::string& key);
    void schedule(Scheduler::Callback cb, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(Scheduler::Callback cb, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Calls update(dt) every step.
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}

    // Pauses or resumes this node's actions and timers (enter and exit do it too).
    void pause();
    void resume();

    // Input listeners owned by the node; they hear events only while the node is in the running
    // scene and visible.
    void addTouchListener(TouchListener* listener);
    void removeTouchListener(TouchListener* listener);
    void addKeyListener(KeyListener* listener);
    void removeKeyListener(KeyListener* listener);
    const std::vector<RefPtr<TouchListener>>& touchListeners() const;
    const std::vector<RefPtr<KeyListener>>& keyListeners() const;
    bool hasListeners() const { return listeners_ != nullptr; }

    // Reuse of made trees (the layout loader keeps the trees of closed screens): makes this node, off
    // the scene, what `fresh` is, a node of the same class made the same way and never used, apart from
    // its children. Whatever was filed for it (actions, timers, listeners, callbacks) goes, and the weak
    // handles to it expire, as if it had been destroyed. Only for a node that is restorable: a class
    // that knows all of its own state.
    virtual bool restorable() const;
    virtual void restoreFrom(const Node& fresh);
    // Puts back the children a maker added, `kids` in that order, when they are the children now in
    // some order (as sorting or re-ordering leaves them); false, changing nothing, when they are not.
    bool restoreChildOrder(Node* const* kids, size_t n);
    // Where a keeper of made trees notes this node without holding it; cleared when the node goes, so
    // that a node a screen took off and let go is freed as ever (and a late use of it still caught).
    void setKeptSlot(Node** slot) { keptSlot_ = slot; }
    Node** keptSlot() const { return keptSlot_; }
    // Whether anything was changed in the node since the keeper last made it what a new one is (its
    // state, its listeners, what it filed, a weak handle taken, its place among its siblings or theirs
    // among its own); only changed nodes are restored. Every member that changes the node's state marks
    // it.
    bool isChanged() const { return changed_ || filed_; }
    // Noted by a keeper as a node that is what a new one is, from now on: `changes` lists each node of
    // the keeper's tree the first time it changes, so that making the tree new again visits those alone
    // (a table's tree is thousands of nodes, of which a screen changes some hundreds). A node that
    // already filed something or gave out a weak handle is listed at once.
    void keepAsNew(Node** slot, std::vector<Node*>* changes) {
        keptSlot_ = slot;
        keptChanges_ = changes;
        madeNew();
    }
    // Made what a new node is, by its keeper: unchanged from here on, but for what it still files.
    void madeNew() {
        changed_ = false;
        if (filed_ || hasWeakRefs()) changed();
    }
    // Off the keeper's tree: its changes are listed no more.
    void leaveKeeper() {
        keptSlot_ = nullptr;
        keptChanges_ = nullptr;
    }

protected:
    // Out of line: the setters that call it are inlined into every file that uses a node, and in the fuzz
    // build the comparisons of those files are traced, the engine's are not.
    void changed() const;
    void weakRefTaken() override { changed(); }
    // The state every node has, as `fresh` has it: the first step of a class's restoreFrom. Of the
    // listeners only `keep` stays (a widget's own, which it would make again).
    void restoreNodeState(const Node& fresh, TouchListener* keep = nullptr);
    void childrenMayBeUnsorted() { reorderDirty_ = true; }
    void insertChild(Node* child, int z);
    void detachChild(Node* child, size_t index, bool cleanup);
    // Runs fn(child) over the children as they are now, each kept alive, whatever fn changes.
    template <class Fn> void forEachChildKept(Fn fn);

private:
    struct Listeners;

    std::string name_;
    int tag_ = INVALID_TAG;
    int z_ = 0;
    unsigned arrival_ = 0;
    Node* parent_ = nullptr;
    mutable std::vector<Node*> children_;
    mutable bool reorderDirty_ = false;

    // The transform and the look: plain values, copied at once when a node is made again.
    struct State {
        Vec2 position_;
        Vec2 anchor_;
        Size size_;
        float scaleX_ = 1.f, scaleY_ = 1.f;
        float rotation_ = 0.f;
        float skewX_ = 0.f, skewY_ = 0.f;
        bool flipX_ = false, flipY_ = false;
        bool ignoreAnchor_ = false;

        bool visible_ = true;
        uint8_t opacity_ = 255;
        uint8_t displayedOpacity_ = 255;
        Color3B color_;
        Color3B displayedColor_;
        bool cascadeOpacity_ = false;
        bool cascadeColor_ = false;
    } s_;

    bool running_ = false;
    bool transitionFinished_ = false;
    // Set once the node files an action, a timer, an update or a pause of its own: a node that never
    // did (most of a layout's) has nothing to pause, resume or stop as it enters, leaves or is cleaned
    // up, which spares the timer and action tables a lookup (and a pause entry) per node.
    bool filed_ = false;
    void* userData_ = nullptr;
    RefPtr<Ref> userObject_;
    std::unique_ptr<Listeners> listeners_;
    Node** keptSlot_ = nullptr;
    std::vector<Node*>* keptChanges_ = nullptr;
    mutable bool changed_ = true;
    // Files something under the node: that is a change a keeper makes good.
    void noteFiled() {
        filed_ = true;
        changed();
    }
};

} // namespace gx
