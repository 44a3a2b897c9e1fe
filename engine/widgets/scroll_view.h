#pragma once
// Scrolling containers. A scroll view shows a window onto its inner container; children added to the
// scroll view go into the inner container. For a vertical view the container's y runs from
// (view height - container height), top shown, to 0, bottom shown. A list view stacks its items in the
// container (item models are cloned for default items); a page view shows one page at a time and turns
// when a drag passes its turn threshold.
#include <functional>
#include <vector>

#include "engine/widgets/widget.h"

namespace gx::ui {

class ScrollView : public Layout {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
    enum class EventType { SCROLL_TO_TOP, SCROLL_TO_BOTTOM, SCROLL_TO_LEFT, SCROLL_TO_RIGHT, SCROLLING };
    using ccScrollViewCallback = std::function<void(Ref*, EventType)>;

    static ScrollView* create();
    bool init() override;

    void setDirection(Direction d) { direction_ = d; }
    Direction getDirection() const { return direction_; }
    Layout* getInnerContainer() const { return inner_; }
    // The container is never smaller than the view.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    void setInnerContainerPosition(const Vec2& p);
    const Vec2& getInnerContainerPosition() const;

    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    // Moves there over `seconds` (at once for 0 or less), then reports the end.
    void scrollToTop(float seconds, bool attenuated);
    void scrollToBottom(float seconds, bool attenuated);
    bool isScrolling() const { return scrolling_; }

    void setBounceEnabled(bool on) { bounce_ = on; }
    bool isBounceEnabled() const { return bounce_; }
    void setScrollBarEnabled(bool on) { scrollBar_ = on; }
    bool isScrollBarEnabled() const { return scrollBar_; }
    void setInertiaScrollEnabled(bool on) { inertia_ = on; }
    bool isInertiaScrollEnabled() const { return inertia_; }
    void addEventListener(ccScrollViewCallback cb) { callback_ = std::move(cb); }

    // Children go into (and are found in) the inner container.
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    Node* getChildByName(const std::string& name) const;
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const;

protected:
    Widget* createCloneInstance() const override { return ScrollView::create(); }
    void copySpecialProperties(const Widget* model) override;
    void copyClonedChildren(const Widget* model) override;
    void onSizeChanged() override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    // Bounds of the container's position: min is top (or right) shown, max bottom (or left) shown.
    float minY() const;
    float minX() const;
    Vec2 clamp(const Vec2& p) const;
    void send(EventType t);
    void scrollTo(const Vec2& target, float seconds, bool attenuated, EventType done);

    Layout* inner_ = nullptr;

private:
    Direction direction_ = Direction::VERTICAL;
    bool bounce_ = false;
    bool scrollBar_ = true;
    bool inertia_ = true;
    bool scrolling_ = false;
    ccScrollViewCallback callback_;
};

class ListView : public ScrollView {
public:
    enum class Gravity { LEFT, RIGHT, CENTER_HORIZONTAL, TOP, BOTTOM, CENTER_VERTICAL };
    static ListView* create();

    // The template of default items (kept, not shown).
    void setItemModel(Widget* model);
    Widget* getItemModel() const { return model_.get(); }
    // A clone of the model at the end (or at index); nothing without a model.
    void pushBackDefaultItem();
    void insertDefaultItem(ssize_t index);
    void pushBackCustomItem(Widget* item);
    void insertCustomItem(Widget* item, ssize_t index);
    // Out-of-range indexes do nothing.
    void removeItem(ssize_t index);
    void removeLastItem();
    void removeAllItems();
    Widget* getItem(ssize_t index) const;
    const std::vector<Widget*>& getItems() const { return items_; }
    ssize_t getIndex(Widget* item) const;

    void setItemsMargin(float margin);
    float getItemsMargin() const { return margin_; }
    void setGravity(Gravity g);
    Gravity getGravity() const { return gravity_; }
    // Places the items and sizes the container (done after every change).
    void doLayout();

protected:
    Widget* createCloneInstance() const override { return ListView::create(); }
    void copySpecialProperties(const Widget* model) override;
    void copyClonedChildren(const Widget* model) override;
    void onSizeChanged() override;

private:
    RefPtr<Widget> model_;
    std::vector<Widget*> items_; // children of the container, in list order
    float margin_ = 0.f;
    Gravity gravity_ = Gravity::LEFT;
};

class PageView : public Layout {
public:
    enum class EventType { TURNING };
    using ccPageViewCallback = std::function<void(Ref*, EventType)>;
    static PageView* create();
    bool init() override;

    void addPage(Layout* page);
    void insertPage(Layout* page, int index);
    void removePageAtIndex(ssize_t index);
    void removeAllPages();
    const std::vector<Layout*>& getPages() const { return pages_; }
    Layout* getPage(ssize_t index) const;

    ssize_t getCurrentPageIndex() const { return current_; }
    // Shows the page at once, without an event.
    void setCurrentPageIndex(ssize_t index);
    // Turns to the page and reports it when that changes the page.
    void scrollToPage(ssize_t index);

    // A drag longer than this turns the page; by default half the view's width.
    void setCustomScrollThreshold(float threshold);
    float getCustomScrollThreshold() const;
    void setUsingCustomScrollThreshold(bool on) { customThreshold_ = on; }
    bool isUsingCustomScrollThreshold() const { return customThreshold_; }

    void addEventListener(ccPageViewCallback cb) { callback_ = std::move(cb); }

protected:
    Widget* createCloneInstance() const override { return PageView::create(); }
    void copySpecialProperties(const Widget* model) override;
    void copyClonedChildren(const Widget* model) override;
    void onSizeChanged() override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

private:
    void placePages(float dragOffset);
    void turnAfterDrag(float dx);

    std::vector<Layout*> pages_; // children, in page order
    ssize_t current_ = 0;
    float threshold_ = 0.f;
    bool customThreshold_ = false;
    ccPageViewCallback callback_;
};

} // namespace gx::ui
