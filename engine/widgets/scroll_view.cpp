/*
 * Implements three clipped containers: a free scrolling view, a list that lines up its items
 * inside such a view, and a pager that sets pages side by side. ScrollView puts its content in
 * inner_ and scrolls by moving that container, with clamp keeping it in range. ListView keeps the
 * order in items_ and recomputes all positions in doLayout after each change. PageView does
 * without an inner container: placePages positions each page from current_ and the drag offset.
 * Callbacks run under a RefPtr, since they may release the view.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

namespace gx::ui {

// ---- ScrollView ----

ScrollView* ScrollView::create() { return makeWidget<ScrollView>(); }

bool ScrollView::init() {
    if (!Layout::init()) return false;
    ignoreContentAdaptWithSize(false);
    setClippingEnabled(true);
    setTouchEnabled(true);
    inner_ = Layout::create();
    inner_->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    inner_->setCascadeOpacityEnabled(true);
    inner_->setCascadeColorEnabled(true);
    // Called on Layout explicitly: this class's own addChild would hand inner_ to itself.
    Layout::addChild(inner_, 1);
    return true;
}

void ScrollView::addChild(Node* child) { inner_->addChild(child); }
void ScrollView::addChild(Node* child, int z) { inner_->addChild(child, z); }
void ScrollView::addChild(Node* child, int z, int tag) { inner_->addChild(child, z, tag); }
void ScrollView::addChild(Node* child, int z, const std::string& name) { inner_->addChild(child, z, name); }
void ScrollView::removeChild(Node* child, bool cleanup) {
    // Only content lives in inner_; anything else, null included, goes to the base class.
    if (child && child->getParent() == inner_)
        inner_->removeChild(child, cleanup);
    else
        Layout::removeChild(child, cleanup);
}
void ScrollView::removeAllChildrenWithCleanup(bool cleanup) { inner_->removeAllChildrenWithCleanup(cleanup); }
Node* ScrollView::getChildByName(const std::string& name) const { return inner_->getChildByName(name); }
Node* ScrollView::getChildByTag(int tag) const { return inner_->getChildByTag(tag); }
const std::vector<Node*>& ScrollView::getChildren() const { return inner_->getChildren(); }

// Lowest y the container may take. Content 1000 high in a view of 400 gives -600, where its top
// edge meets the view's top; at y = 0 the bottom edges meet. Content that fits gives 0, so it
// cannot move.
float ScrollView::minY() const {
    return std::min(0.f, getContentSize().height - inner_->getContentSize().height);
}
float ScrollView::minX() const {
    return std::min(0.f, getContentSize().width - inner_->getContentSize().width);
}

// minX and minY are never above 0, which keeps the bounds in the order std::clamp requires.
Vec2 ScrollView::clamp(const Vec2& p) const {
    return {std::clamp(p.x, minX(), 0.f), std::clamp(p.y, minY(), 0.f)};
}

void ScrollView::setInnerContainerSize(const Size& size) {
    const Size view = getContentSize();
    // Keep the same part of the top in view while the height changes.
    const float fromTop = inner_->getPositionY() - minY();
    // The container is never smaller than the view, so short content still fills it.
    inner_->setContentSize(Size(std::max(size.width, view.width), std::max(size.height, view.height)));
    // minY is asked again here because the new height changes it. In a view of 400, content of
    // 1000 at y = -500 lies 100 from the top; grown to 1200, minY is -800 and y becomes -700.
    inner_->setPosition(clamp(Vec2(inner_->getPositionX(), minY() + fromTop)));
}

const Size& ScrollView::getInnerContainerSize() const { return inner_->getContentSize(); }

void ScrollView::setInnerContainerPosition(const Vec2& p) { inner_->setPosition(clamp(p)); }

const Vec2& ScrollView::getInnerContainerPosition() const { return inner_->getPosition(); }

void ScrollView::onSizeChanged() {
    // A size can arrive before init has made inner_; afterwards, setting the same size again
    // applies the new view's minimum and range.
    if (inner_) setInnerContainerSize(inner_->getContentSize());
}

// y grows upwards, so the top of the content shows at the lowest position, minY, and the bottom at
// 0.
void ScrollView::jumpToTop() { inner_->setPosition(Vec2(inner_->getPositionX(), minY())); }
void ScrollView::jumpToBottom() { inner_->setPosition(Vec2(inner_->getPositionX(), 0.f)); }
void ScrollView::jumpToLeft() { inner_->setPosition(Vec2(0.f, inner_->getPositionY())); }
void ScrollView::jumpToRight() { inner_->setPosition(Vec2(minX(), inner_->getPositionY())); }

void ScrollView::send(EventType t) {
    RefPtr<ScrollView> keep(this);
    if (callback_) callback_(this, t);
}

// Moves the container to target over the given time and reports done at the end. All timed scrolls
// share one schedule key, so a new one replaces the one still running, whose own done event is
// then never sent.
void ScrollView::scrollTo(const Vec2& target, float seconds, bool attenuated, EventType done) {
    unschedule("gx.scroll");
    // With no time to spend, the jump and the done event happen within this call, without a
    // SCROLLING event.
    if (seconds <= 0.f) {
        inner_->setPosition(clamp(target));
        scrolling_ = false;
        send(done);
        return;
    }
    scrolling_ = true;
    const Vec2 from = inner_->getPosition();
    // Held by pointer so that copies of the scheduled function go on counting the same time.
    auto elapsed = std::make_shared<float>(0.f);
    schedule(
        [this, from, target, seconds, attenuated, done, elapsed](float dt) {
            *elapsed += dt;
            float t = std::min(1.f, *elapsed / seconds);
            // Cubic slowing towards the end: halfway through the time, t = 0.5 becomes 1 - 0.125 =
            // 0.875 of the distance.
            if (attenuated) t = 1.f - (1.f - t) * (1.f - t) * (1.f - t);
            inner_->setPosition(clamp(from + (target - from) * t));
            // The last step sends SCROLLING as well, just before the done event.
            send(EventType::SCROLLING);
            if (*elapsed >= seconds) {
                // State and schedule are cleared before done is sent, so a callback that starts
                // another scroll does not have it cancelled here.
                scrolling_ = false;
                unschedule("gx.scroll");
                send(done);
            }
        },
        "gx.scroll");
}

void ScrollView::scrollToTop(float seconds, bool attenuated) {
    scrollTo(Vec2(inner_->getPositionX(), minY()), seconds, attenuated, EventType::SCROLL_TO_TOP);
}

void ScrollView::scrollToBottom(float seconds, bool attenuated) {
    scrollTo(Vec2(inner_->getPositionX(), 0.f), seconds, attenuated, EventType::SCROLL_TO_BOTTOM);
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    if (!Layout::onTouchBegan(touch, event)) return false;
    // A finger on the view stops a timed scroll where it stands, and its done event is not sent.
    unschedule("gx.scroll");
    scrolling_ = false;
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    Vec2 d = touch->getDelta();
    // Movement across the scroll direction is dropped; a purely sideways drag in a vertical view
    // therefore moves nothing and sends no event.
    if (direction_ == Direction::VERTICAL) d.x = 0;
    if (direction_ == Direction::HORIZONTAL) d.y = 0;
    if (direction_ != Direction::NONE && (d.x != 0 || d.y != 0)) {
        inner_->setPosition(clamp(inner_->getPosition() + d));
        // Sent for each drag step along an allowed axis, even when clamp holds the container at
        // its edge.
        send(EventType::SCROLLING);
    }
    Layout::onTouchMoved(touch, event);
}

void ScrollView::copySpecialProperties(const Widget* model) {
    Layout::copySpecialProperties(model);
    auto* m = static_cast<const ScrollView*>(model);
    direction_ = m->direction_;
    bounce_ = m->bounce_;
    scrollBar_ = m->scrollBar_;
    inertia_ = m->inertia_;
    callback_ = m->callback_;
    // Only the container's size and position are copied here; its children come through
    // copyClonedChildren.
    inner_->setContentSize(m->inner_->getContentSize());
    inner_->setPosition(m->inner_->getPosition());
}

// The content is what the model's container holds; the container itself is this view's own.
void ScrollView::copyClonedChildren(const Widget* model) {
    auto* m = static_cast<const ScrollView*>(model);
    // Children that are not widgets are left out of the copy, as only widgets are cloned here.
    for (Node* c : m->inner_->getChildren())
        if (auto* w = dynamic_cast<Widget*>(c)) inner_->addChild(w->clone(), c->getLocalZOrder());
}

// ---- ListView ----

ListView* ListView::create() { return makeWidget<ListView>(); }

void ListView::setItemModel(Widget* model) { model_ = model; }

void ListView::pushBackDefaultItem() {
    if (model_) pushBackCustomItem(model_->clone());
}

void ListView::insertDefaultItem(ssize_t index) {
    if (model_) insertCustomItem(model_->clone(), index);
}

void ListView::pushBackCustomItem(Widget* item) {
    insertCustomItem(item, static_cast<ssize_t>(items_.size()));
}

void ListView::insertCustomItem(Widget* item, ssize_t index) {
    if (!item) return;
    // Out-of-range indices are accepted: a negative one inserts at the front, one past the end
    // appends.
    index = std::clamp<ssize_t>(index, 0, static_cast<ssize_t>(items_.size()));
    inner_->addChild(item);
    // items_ alone decides the order on screen; the container just holds the items in the order
    // they were added.
    items_.insert(items_.begin() + index, item);
    doLayout();
}

void ListView::removeItem(ssize_t index) {
    if (index < 0 || index >= static_cast<ssize_t>(items_.size())) return;
    Widget* item = items_[static_cast<size_t>(index)];
    // Taken out of items_ before the container lets go of the item, so the layout that follows
    // does not touch it.
    items_.erase(items_.begin() + index);
    inner_->removeChild(item, true);
    doLayout();
}

// On an empty list this passes -1, which removeItem ignores.
void ListView::removeLastItem() { removeItem(static_cast<ssize_t>(items_.size()) - 1); }

void ListView::removeAllItems() {
    items_.clear();
    inner_->removeAllChildrenWithCleanup(true);
    doLayout();
}

Widget* ListView::getItem(ssize_t index) const {
    if (index < 0 || index >= static_cast<ssize_t>(items_.size())) return nullptr;
    return items_[static_cast<size_t>(index)];
}

ssize_t ListView::getIndex(Widget* item) const {
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : it - items_.begin();
}

void ListView::setItemsMargin(float margin) {
    margin_ = margin;
    doLayout();
}

void ListView::setGravity(Gravity g) {
    gravity_ = g;
    doLayout();
}

void ListView::onSizeChanged() {
    // The base class refits the container first; the items are then placed again for the new view
    // size.
    ScrollView::onSizeChanged();
    doLayout();
}

// Places every item from scratch in two passes: the first adds up the scaled lengths to size the
// container, the second walks a cursor along it. Sizes are multiplied by the item's scale
// throughout, so a scaled item takes the room it really covers.
void ListView::doLayout() {
    if (!inner_) return;
    const Size view = getContentSize();
    const bool horizontal = getDirection() == Direction::HORIZONTAL;
    float total = 0.f;
    for (size_t i = 0; i < items_.size(); ++i) {
        const Size s = items_[i]->getContentSize() * 1.f;
        total += (horizontal ? s.width * items_[i]->getScaleX() : s.height * items_[i]->getScaleY());
        // Margins go between items only: three items 50 high with a margin of 10 total 170.
        if (i + 1 < items_.size()) total += margin_;
    }
    if (horizontal)
        setInnerContainerSize(Size(total, view.height));
    else
        setInnerContainerSize(Size(view.width, total));
    // Read back rather than taken from total, because the container may have been stretched to the
    // view.
    const Size inner = inner_->getContentSize();
    // A vertical list starts at the container's top and works down, so a short list sits at the
    // top of the view.
    float cursor = horizontal ? 0.f : inner.height;
    for (Widget* item : items_) {
        const float w = item->getContentSize().width * item->getScaleX();
        const float h = item->getContentSize().height * item->getScaleY();
        const Vec2 a = item->getAnchorPoint();
        Vec2 p;
        if (horizontal) {
            // A position refers to the anchor point, so the anchor's share of the width is added
            // to the item's left edge.
            p.x = cursor + w * a.x;
            cursor += w + margin_;
            switch (gravity_) {
            case Gravity::BOTTOM:
                p.y = h * a.y;
                break;
            case Gravity::CENTER_VERTICAL:
                p.y = inner.height / 2 - h / 2 + h * a.y;
                break;
            default:
                // Top is the fallback for a horizontal list. In a container 100 high, an item 40
                // high with anchor 0.5 gets y = 80 here, 50 when centred and 20 at the bottom.
                p.y = inner.height - h + h * a.y;
                break;
            }
        } else {
            // From a cursor at 170, an item 50 high with anchor 0.5 gets y = 145, and with a
            // margin of 10 the cursor moves on to 110.
            p.y = cursor - h + h * a.y;
            cursor -= h + margin_;
            switch (gravity_) {
            case Gravity::RIGHT:
                p.x = inner.width - w + w * a.x;
                break;
            case Gravity::CENTER_HORIZONTAL:
                p.x = inner.width / 2 - w / 2 + w * a.x;
                break;
            // Left is the fallback for a vertical list.
            default:
                p.x = w * a.x;
                break;
            }
        }
        item->setPosition(p);
    }
}

void ListView::copySpecialProperties(const Widget* model) {
    auto* m = static_cast<const ListView*>(model);
    ScrollView::copySpecialProperties(model);
    // The copy gets a model of its own, so changing one list's model does not alter the other's
    // items.
    model_ = m->model_ ? m->model_->clone() : nullptr;
    margin_ = m->margin_;
    gravity_ = m->gravity_;
}

void ListView::copyClonedChildren(const Widget* model) {
    // Walks items_ rather than the container's children, which keeps the visible order and
    // registers each copy in the new list's items_.
    for (Widget* item : static_cast<const ListView*>(model)->items_)
        pushBackCustomItem(item->clone());
}

// ---- PageView ----

PageView* PageView::create() { return makeWidget<PageView>(); }

bool PageView::init() {
    if (!Layout::init()) return false;
    ignoreContentAdaptWithSize(false);
    setClippingEnabled(true);
    setTouchEnabled(true);
    return true;
}

void PageView::addPage(Layout* page) { insertPage(page, static_cast<int>(pages_.size())); }

void PageView::insertPage(Layout* page, int index) {
    if (!page) return;
    index = std::clamp(index, 0, static_cast<int>(pages_.size()));
    // placePages sets the left edge of each page, which is its position only with this anchor.
    page->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    page->setContentSize(getContentSize());
    addChild(page);
    // current_ is an index and stays as it is: inserting at 0 while 1 is current brings the former
    // page 0 into view.
    pages_.insert(pages_.begin() + index, page);
    placePages(0.f);
}

void PageView::removePageAtIndex(ssize_t index) {
    if (index < 0 || index >= static_cast<ssize_t>(pages_.size())) return;
    Layout* page = pages_[static_cast<size_t>(index)];
    pages_.erase(pages_.begin() + index);
    removeChild(page, true);
    // The inner max keeps the upper bound at 0 once no pages are left, since std::clamp needs its
    // bounds in order.
    current_ =
        std::clamp<ssize_t>(current_, 0, std::max<ssize_t>(0, static_cast<ssize_t>(pages_.size()) - 1));
    placePages(0.f);
}

void PageView::removeAllPages() {
    for (Layout* p : pages_)
        removeChild(p, true);
    pages_.clear();
    current_ = 0;
}

Layout* PageView::getPage(ssize_t index) const {
    if (index < 0 || index >= static_cast<ssize_t>(pages_.size())) return nullptr;
    return pages_[static_cast<size_t>(index)];
}

// Shows the nearest valid page at once and sends no event; scrollToPage is the variant that
// reports.
void PageView::setCurrentPageIndex(ssize_t index) {
    if (pages_.empty()) return;
    current_ = std::clamp<ssize_t>(index, 0, static_cast<ssize_t>(pages_.size()) - 1);
    placePages(0.f);
}

void PageView::scrollToPage(ssize_t index) {
    const ssize_t before = current_;
    setCurrentPageIndex(index);
    // TURNING is sent only if the index really changed, so asking for a page past either end while
    // already there stays silent.
    if (current_ != before) {
        RefPtr<PageView> keep(this);
        if (callback_) callback_(this, EventType::TURNING);
    }
}

void PageView::setCustomScrollThreshold(float threshold) {
    threshold_ = threshold;
    customThreshold_ = true;
}

float PageView::getCustomScrollThreshold() const {
    // Until a threshold is set, half the view's width is used and follows later size changes.
    return customThreshold_ ? threshold_ : getContentSize().width / 2.f;
}

void PageView::placePages(float dragOffset) {
    const float w = getContentSize().width;
    // With a width of 300 and page 1 current, pages 0, 1 and 2 stand at -300, 0 and 300, all
    // shifted by the drag. The indices become floats before subtracting, as an unsigned 0 - 1
    // would wrap around.
    for (size_t i = 0; i < pages_.size(); ++i)
        pages_[i]->setPosition(
            Vec2((static_cast<float>(i) - static_cast<float>(current_)) * w + dragOffset, 0.f));
}

void PageView::onSizeChanged() {
    for (Layout* p : pages_)
        p->setContentSize(getContentSize());
    placePages(0.f);
}

void PageView::onTouchMoved(Touch* touch, Event* event) {
    // The offset is the whole distance since the touch began, not the last step, so nothing
    // accumulates between moves.
    placePages(touch->getLocation().x - getTouchBeganPosition().x);
    Layout::onTouchMoved(touch, event);
}

// Turns at most one page per drag, and only beyond the threshold: at a width of 300 the default is
// 150, so -160 goes to the next page while -150 springs back. The target may fall outside the
// pages; setCurrentPageIndex clamps it.
void PageView::turnAfterDrag(float dx) {
    const float threshold = getCustomScrollThreshold();
    ssize_t target = current_;
    if (dx < -threshold) target = current_ + 1;
    if (dx > threshold) target = current_ - 1;
    placePages(0.f);
    scrollToPage(target);
}

void PageView::onTouchEnded(Touch* touch, Event* event) {
    // Measured before the base handler runs, so nothing done there can alter the distance.
    const float dx = touch->getLocation().x - getTouchBeganPosition().x;
    Layout::onTouchEnded(touch, event);
    turnAfterDrag(dx);
}

void PageView::onTouchCancelled(Touch* touch, Event* event) {
    Layout::onTouchCancelled(touch, event);
    // A cancelled touch never turns the page; the pages just return to their places.
    placePages(0.f);
}

void PageView::copySpecialProperties(const Widget* model) {
    Layout::copySpecialProperties(model);
    auto* m = static_cast<const PageView*>(model);
    threshold_ = m->threshold_;
    customThreshold_ = m->customThreshold_;
    callback_ = m->callback_;
}

void PageView::copyClonedChildren(const Widget* model) {
    auto* m = static_cast<const PageView*>(model);
    for (Layout* p : m->pages_)
        if (auto* copy = dynamic_cast<Layout*>(p->clone())) addPage(copy);
    // Set after the copies are added and limited to their number, because a page whose clone is
    // not a Layout is skipped.
    current_ =
        std::clamp<ssize_t>(m->current_, 0, std::max<ssize_t>(0, static_cast<ssize_t>(pages_.size()) - 1));
    placePages(0.f);
}

} // namespace gx::ui
