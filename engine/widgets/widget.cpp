/*
 * Gives widgets their shared handling of touches, press state, sizing and copying, and builds the
 * panel, picture, button, text, check box, slider and bar widgets on top of it. A touch enters
 * through the listener made by setTouchEnabled, goes to the virtual onTouch methods, which update
 * the highlight, and ends in emit, which runs the handlers. Loading a picture or changing a text
 * resizes the widget only while ignoreSize_ is set. Cloning runs createCloneInstance,
 * copyProperties and copyClonedChildren in that order, and each class adds its own fields in
 * copySpecialProperties. restoreFrom uses the same hook to bring an existing widget back to the
 * state of another one. The hook casts statically, so both widgets must be of the same class.
 */
#include "engine/widgets/widget.h"

#include <typeinfo>

#include "engine/sprite_frame_cache.h"
#include "engine/text_metrics.h"
#include "engine/texture_cache.h"

#include <algorithm>
#include <cmath>

namespace gx::ui {
namespace {

// Carries over settings only: children are left to cloneChildren, and touch settings and handlers
// to Widget::copyProperties.
void copyNodeProperties(Node* dst, const Node* src) {
    dst->setName(src->getName());
    dst->setTag(src->getTag());
    dst->setLocalZOrder(src->getLocalZOrder());
    dst->setPosition(src->getPosition());
    dst->setAnchorPoint(src->getAnchorPoint());
    dst->setContentSize(src->getContentSize());
    dst->setScaleX(src->getScaleX());
    dst->setScaleY(src->getScaleY());
    dst->setRotation(src->getRotation());
    dst->setSkewX(src->getSkewX());
    dst->setSkewY(src->getSkewY());
    dst->setFlippedX(src->isFlippedX());
    dst->setFlippedY(src->isFlippedY());
    dst->setIgnoreAnchorPointForPosition(src->isIgnoreAnchorPointForPosition());
    dst->setVisible(src->isVisible());
    dst->setCascadeOpacityEnabled(src->isCascadeOpacityEnabled());
    dst->setCascadeColorEnabled(src->isCascadeColorEnabled());
    dst->setOpacity(src->getOpacity());
    dst->setColor(src->getColor());
    dst->setUserData(src->getUserData());
}

Node* cloneNode(const Node* src);

// Keeps the source's child order and z-order. A child whose clone comes back null is left out, and
// the rest are still copied.
void cloneChildren(Node* dst, const Node* src) {
    for (Node* c : src->getChildren())
        if (Node* copy = cloneNode(c)) dst->addChild(copy, c->getLocalZOrder());
}

// A widget clones itself, so its real class is kept. Any other node is rebuilt as a plain Node
// with the shared properties and its children, whatever subclass it was.
Node* cloneNode(const Node* src) {
    if (auto* w = dynamic_cast<const Widget*>(src)) return w->clone();
    Node* n = Node::create();
    copyNodeProperties(n, src);
    cloneChildren(n, src);
    return n;
}

} // namespace

bool pictureExists(const std::string& file, TextureResType type) {
    if (file.empty()) return false;
    if (type == TextureResType::PLIST)
        return SpriteFrameCache::getInstance()->getSpriteFrameByName(file) != nullptr;
    return TextureCache::instance().exists(file);
}

namespace {
// Whether a picture exists and its size when known, from one look-up.
TextureCache::Info findPicture(const std::string& file, TextureResType type) {
    TextureCache::Info found;
    if (file.empty()) return found;
    // Frames are looked up by name in the frame cache, other pictures by file in the texture
    // cache. A frame that isn't found returns the untouched default result, and a found one fills
    // in no name.
    if (type == TextureResType::PLIST) {
        if (SpriteFrame* f = SpriteFrameCache::getInstance()->getSpriteFrameByName(file)) {
            found.exists = found.sized = true;
            // The original size is preferred over the frame's rectangle. The rectangle serves only
            // when no original width is recorded: an original of 0x0 with a 30x20 rectangle gives
            // 30x20.
            found.size = f->getOriginalSize().width > 0 ? f->getOriginalSize() : f->getRect().size;
        }
        return found;
    }
    return TextureCache::instance().info(file);
}
} // namespace

// The result must be checked before *size is read: an empty name or an unknown frame returns false
// and leaves it unwritten.
bool pictureSize(const std::string& file, TextureResType type, Size* size) {
    if (file.empty()) return false;
    if (type == TextureResType::PLIST) {
        SpriteFrame* f = SpriteFrameCache::getInstance()->getSpriteFrameByName(file);
        if (!f) return false;
        *size = f->getOriginalSize().width > 0 ? f->getOriginalSize() : f->getRect().size;
        return true;
    }
    return TextureCache::instance().sizeOf(file, size);
}

// ---- Widget ----

Widget* Widget::create() { return makeWidget<Widget>(); }

bool Widget::init() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

// The listener exists only while touch is on. The early return keeps a repeated call from
// registering a second listener, so touchEnabled_ and listener_ have to change together;
// restoreFrom relies on this when it resets both.
void Widget::setTouchEnabled(bool enabled) {
    changed();
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    if (enabled) {
        listener_ = TouchListener::create();
        // setSwallowTouches may have been called while there was no listener, so the stored
        // setting is applied here.
        listener_->setSwallowTouches(swallow_);
        // The handlers go through virtual methods, so a subclass such as Slider gets the touches
        // without registering anything itself. They hold a bare pointer to the widget and don't
        // keep it alive.
        listener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
        listener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
        listener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
        listener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
        addTouchListener(listener_);
    } else if (listener_) {
        removeTouchListener(listener_);
        listener_ = nullptr;
        // With the listener gone no end or cancel will arrive to lift the highlight, so a press in
        // progress is released here.
        setHighlighted(false);
    }
}

void Widget::setSwallowTouches(bool swallow) {
    changed();
    swallow_ = swallow;
    if (listener_) listener_->setSwallowTouches(swallow);
}

// Sets brightness as well, overriding an earlier setBright: after setBright(false),
// setEnabled(true) makes the widget bright again. enabled_ is stored first because setBright calls
// onPressStateChanged, which in a button reads it to decide on the zoom.
void Widget::setEnabled(bool enabled) {
    changed();
    enabled_ = enabled;
    setBright(enabled);
    if (!enabled) setHighlighted(false);
}

void Widget::setBright(bool bright) {
    changed();
    bright_ = bright;
    onPressStateChanged();
}

// Only a real change reaches onPressStateChanged, so moves that stay inside the widget don't
// repeat it.
void Widget::setHighlighted(bool highlighted) {
    changed();
    if (highlighted == highlighted_) return;
    highlighted_ = highlighted;
    onPressStateChanged();
}

// The point is converted into the widget's own space, where its area starts at 0,0, so the test
// follows the present scale. A button zoomed by a press therefore takes hits over a larger area.
bool Widget::hitTest(const Vec2& worldPoint) const {
    const Vec2 p = convertToNodeSpace(worldPoint);
    return Rect(0, 0, getContentSize().width, getContentSize().height).containsPoint(p);
}

// Walks up to the root, since a panel at any level may cut the widget off. Panels that don't clip
// and nodes that aren't panels have no say.
bool Widget::isClippingParentContainsPoint(const Vec2& worldPoint) const {
    for (Node* p = getParent(); p; p = p->getParent()) {
        auto* layout = dynamic_cast<Layout*>(p);
        if (layout && layout->isClippingEnabled() && !layout->hitTest(worldPoint)) return false;
    }
    return true;
}

// Despite the name, true means the size follows the picture or text, and false means a size set by
// hand stays. Only the flag changes here; the size is adapted at the next load or adaptSize.
void Widget::ignoreContentAdaptWithSize(bool ignore) {
    changed();
    ignoreSize_ = ignore;
}

// onSizeChanged runs even when the size is the same as before. Code that must not trigger it calls
// Node::setContentSize directly, as copyProperties does at its end.
void Widget::setContentSize(const Size& size) {
    Node::setContentSize(size);
    onSizeChanged();
}

void Widget::emit(TouchEventType type) {
    // A handler may remove (and so release) this widget.
    RefPtr<Widget> keep(this);
    // The touch handler runs before the click handler, and clickCallback_ is read only afterwards,
    // so a touch handler can still replace or clear it for the same release. Clicks come from
    // ENDED alone.
    if (touchCallback_) touchCallback_(this, type);
    if (type == TouchEventType::ENDED && clickCallback_) clickCallback_(this);
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
    changed();
    // Returning false declines the touch. That happens for a widget that is disabled, hidden
    // through itself or a parent, or not running, and for a point outside it or clipped away by a
    // parent panel.
    if (!touchEnabled_ || !enabled_ || !isVisibleInTree() || !isRunning()) return false;
    const Vec2 p = touch->getLocation();
    if (!hitTest(p) || !isClippingParentContainsPoint(p)) return false;
    // The moved position starts at the same point, so reading it before the first move doesn't
    // give one left from an earlier touch.
    touchBegan_ = touchMoved_ = p;
    setHighlighted(true);
    emit(TouchEventType::BEGAN);
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    changed();
    touchMoved_ = touch->getLocation();
    // The highlight goes off while the finger is outside and comes back when it returns; the touch
    // itself goes on either way.
    setHighlighted(hitTest(touchMoved_));
    emit(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch, Event*) {
    changed();
    touchEnded_ = touch->getLocation();
    // Must be worked out before the highlight is lifted, because that shrinks a zoomed button. A
    // centred button 100 wide with a zoom of 0.1 is 110 wide while pressed: a release 52 from its
    // centre is inside now but would be outside after setHighlighted(false).
    const bool inside = hitTest(touchEnded_) && isClippingParentContainsPoint(touchEnded_);
    setHighlighted(false);
    // A release outside, or on a widget disabled during the touch, is reported as CANCELED and so
    // makes no click.
    emit(inside && enabled_ ? TouchEventType::ENDED : TouchEventType::CANCELED);
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
    changed();
    touchEnded_ = touch->getLocation();
    setHighlighted(false);
    emit(TouchEventType::CANCELED);
}

// Meant for a fresh instance of the model's class. highlighted_ isn't copied, so cloning a pressed
// widget doesn't clone the press.
void Widget::copyProperties(const Widget* model) {
    changed();
    ignoreSize_ = model->ignoreSize_;
    copyNodeProperties(this, model);
    setTouchEnabled(model->touchEnabled_);
    setSwallowTouches(model->swallow_);
    // Written directly, not through setEnabled, which would force bright_ to the same value and
    // lose a model that is enabled but not bright.
    enabled_ = model->enabled_;
    bright_ = model->bright_;
    touchCallback_ = model->touchCallback_;
    clickCallback_ = model->clickCallback_;
    copySpecialProperties(model);
    // Special properties may have adapted the size to a picture; the model's size stands.
    Node::setContentSize(model->getContentSize());
    onPressStateChanged();
}

// Properties go first, children second. The virtual createCloneInstance picks the class; when it
// gives null the clone is null, and cloneChildren skips it.
Widget* Widget::clone() const {
    Widget* w = createCloneInstance();
    if (!w) return nullptr;
    w->copyProperties(this);
    w->copyClonedChildren(this);
    return w;
}

// Copies children straight across. Containers that route children elsewhere or keep their own list
// of them, such as the scroll, list and page views, override this.
void Widget::copyClonedChildren(const Widget* model) { cloneChildren(this, model); }

// Compares exact types, so a class derived from one of these is refused, as it may hold state that
// restoreFrom wouldn't reset. CheckBox, Slider and LoadingBar are refused too.
bool Widget::restorable() const {
    const std::type_info& type = typeid(*this);
    return type == typeid(Widget) || type == typeid(Layout) || type == typeid(ImageView) || type == typeid(Button) ||
           type == typeid(Text) || type == typeid(TextAtlas);
}

// Takes over the state of `fresh`, which must be a widget of this same class. Unlike
// copyProperties it also takes the highlight and the touch positions, and writes most fields
// directly, without going through the setters.
void Widget::restoreFrom(const Node& fresh) {
    const auto& f = static_cast<const Widget&>(fresh);
    // The own listener goes on serving unless something else holds it (a touch in progress).
    TouchListener* keep = f.touchEnabled_ && listener_ && listener_->getReferenceCount() == 1 ? listener_ : nullptr;
    restoreNodeState(fresh, keep);
    if (!keep) {
        // Both are reset so that the setTouchEnabled(true) below sees a change and makes a new
        // listener; with the flag left on it would return early.
        listener_ = nullptr;
        touchEnabled_ = false;
    }
    // Set before touch is switched on, since a new listener takes its swallow setting from this
    // field.
    swallow_ = f.swallow_;
    if (f.touchEnabled_ && !touchEnabled_) setTouchEnabled(true);
    if (listener_) {
        // Needed for a kept listener, which still has the swallow setting and enabled state of its
        // earlier use.
        listener_->setSwallowTouches(swallow_);
        listener_->setEnabled(true);
    }
    enabled_ = f.enabled_;
    bright_ = f.bright_;
    highlighted_ = f.highlighted_;
    ignoreSize_ = f.ignoreSize_;
    // A new widget has none (and copying an empty one is not free).
    if (touchCallback_ || f.touchCallback_) touchCallback_ = f.touchCallback_;
    if (clickCallback_ || f.clickCallback_) clickCallback_ = f.clickCallback_;
    touchBegan_ = f.touchBegan_;
    touchMoved_ = f.touchMoved_;
    touchEnded_ = f.touchEnded_;
    copySpecialProperties(&f);
}

// ---- Layout ----

Layout* Layout::create() { return makeWidget<Layout>(); }

// Panels and the views built on them are placed by their bottom-left corner.
bool Layout::init() {
    if (!Widget::init()) return false;
    // Has to follow Widget::init, which sets the anchor to the middle.
    setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    return true;
}

void Layout::setBackGroundImage(const std::string& file, TextureResType) {
    changed();
    bgImage_ = file;
}

void Layout::copySpecialProperties(const Widget* model) {
    changed();
    // The cast is unchecked. It holds because clone makes its copy with the model's own
    // createCloneInstance, so every override of that method must return the class it is in.
    auto* m = static_cast<const Layout*>(model);
    bgType_ = m->bgType_;
    bgColor_ = m->bgColor_;
    bgOpacity_ = m->bgOpacity_;
    bgImage_ = m->bgImage_;
    clipping_ = m->clipping_;
}

// ---- ImageView ----

ImageView* ImageView::create() { return makeWidget<ImageView>(); }

ImageView* ImageView::create(const std::string& file, TextureResType type) {
    ImageView* v = create();
    v->loadTexture(file, type);
    return v;
}

void ImageView::loadTexture(const std::string& file, TextureResType type) {
    changed();
    // One look-up supplies existence, name and size together. A picture that is missing or has no
    // known size is still recorded, and the widget keeps the size it had.
    const TextureCache::Info found = findPicture(file, type);
    picture_.set(file, type, found.exists, found.name);
    if (isIgnoreContentAdaptWithSize() && !scale9_ && found.sized) setContentSize(found.size);
}

// Turning this on stops the size from following the picture, since a stretched picture takes the
// widget's size. Turning it off doesn't bring that back: ignoreContentAdaptWithSize(true) must be
// called for it.
void ImageView::setScale9Enabled(bool on) {
    changed();
    scale9_ = on;
    if (on) ignoreContentAdaptWithSize(false);
}

void ImageView::copySpecialProperties(const Widget* model) {
    changed();
    auto* m = static_cast<const ImageView*>(model);
    // Most pictures are as they were (a kept tree made again copies every one).
    if (!(picture_ == m->picture_)) picture_ = m->picture_;
    scale9_ = m->scale9_;
    capInsets_ = m->capInsets_;
    textureRect_ = m->textureRect_;
}

// ---- Button ----

Button* Button::create() {
    Button* b = makeWidget<Button>();
    if (b) b->setTouchEnabled(true);
    return b;
}

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureResType type) {
    Button* b = create();
    b->loadTextures(normal, pressed, disabled, type);
    return b;
}

// Only the normal picture sizes the button; pressed and disabled ones of other sizes leave it
// unchanged.
void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type) {
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& file, TextureResType type) {
    changed();
    const TextureCache::Info found = findPicture(file, type);
    normal_.set(file, type, found.exists, found.name);
    if (isIgnoreContentAdaptWithSize() && !scale9_ && found.sized) setContentSize(found.size);
}

void Button::loadTexturePressed(const std::string& file, TextureResType type) {
    changed();
    const TextureCache::Info found = findPicture(file, type);
    pressed_.set(file, type, found.exists, found.name);
}

void Button::loadTextureDisabled(const std::string& file, TextureResType type) {
    changed();
    const TextureCache::Info found = findPicture(file, type);
    disabled_.set(file, type, found.exists, found.name);
}

void Button::adaptSize() {
    changed();
    Size s;
    if (isIgnoreContentAdaptWithSize() && !scale9_ && pictureSize(normal_.file(), normal_.type, &s))
        setContentSize(s);
}

// The disabled picture wins over the pressed one, and that over the normal one, with an empty name
// falling through to the next. A button that isn't bright, has no disabled picture and is being
// pressed thus shows its pressed picture.
const std::string& Button::getShownFile() const {
    if ((!isBright() || !isEnabled()) && !disabled_.file().empty()) return disabled_.file();
    if (isHighlighted() && !pressed_.file().empty()) return pressed_.file();
    return normal_.file();
}

void Button::setScale9Enabled(bool on) {
    changed();
    scale9_ = on;
    if (on) ignoreContentAdaptWithSize(false);
}

// Keeps the scale asked for apart from the one in effect, so a change during a press survives the
// release. With a zoomScale_ of 0.1, setScale(2) on a pressed button shows 2.2 and returns to 2
// afterwards.
void Button::setScale(float s) {
    changed();
    baseScaleX_ = baseScaleY_ = s;
    Widget::setScale(zoomed_ ? s * (1.f + zoomScale_) : s);
}

void Button::setScaleX(float s) {
    changed();
    baseScaleX_ = s;
    Widget::setScaleX(zoomed_ ? s * (1.f + zoomScale_) : s);
}

void Button::setScaleY(float s) {
    changed();
    baseScaleY_ = s;
    Widget::setScaleY(zoomed_ ? s * (1.f + zoomScale_) : s);
}

// The zoomed scale is always computed from the base scales and not from the current ones, so
// repeated presses don't add up. Calling Widget's setters by name leaves the base scales as they
// are.
void Button::onPressStateChanged() {
    changed();
    const bool zoom = zoomOnPress_ && isHighlighted() && isEnabled();
    if (zoom == zoomed_) return;
    zoomed_ = zoom;
    const float k = zoom ? 1.f + zoomScale_ : 1.f;
    Widget::setScaleX(baseScaleX_ * k);
    Widget::setScaleY(baseScaleY_ * k);
}

void Button::copySpecialProperties(const Widget* model) {
    changed();
    auto* m = static_cast<const Button*>(model);
    normal_ = m->normal_;
    pressed_ = m->pressed_;
    disabled_ = m->disabled_;
    title_ = m->title_;
    titleFontSize_ = m->titleFontSize_;
    titleFont_ = m->titleFont_;
    titleColor_ = m->titleColor_;
    zoomOnPress_ = m->zoomOnPress_;
    zoomScale_ = m->zoomScale_;
    scale9_ = m->scale9_;
    capInsets_ = m->capInsets_;
    // The model may be in the middle of a press, with the zoom included in the node scale already
    // copied. Starting again from its base scales with zoomed_ off gives an unpressed copy: a base
    // of 1 shown at 1.1 is copied as 1.
    baseScaleX_ = m->baseScaleX_;
    baseScaleY_ = m->baseScaleY_;
    zoomed_ = false;
    Widget::setScaleX(baseScaleX_);
    Widget::setScaleY(baseScaleY_);
}

// ---- Text ----

Text* Text::create() { return makeWidget<Text>(); }

Text* Text::create(const std::string& text, const std::string& font, float fontSize) {
    Text* t = create();
    // Font and size are stored directly before setString, so the text is measured once, with its
    // final settings.
    t->font_ = font;
    t->fontSize_ = fontSize;
    t->setString(text);
    return t;
}

void Text::setString(const std::string& text) {
    changed();
    text_ = text;
    adaptSize();
}

size_t Text::getStringLength() const { return codePointCount(text_); }

void Text::setFontSize(float size) {
    changed();
    fontSize_ = size;
    adaptSize();
}

// An area with neither side above zero lets the size follow the text again. Otherwise the widget
// takes the given size, so 200x50 stays 200x50 whatever the text, and the adaptSize at the end has
// no effect.
void Text::setTextAreaSize(const Size& size) {
    changed();
    area_ = size;
    ignoreContentAdaptWithSize(size.width <= 0 && size.height <= 0);
    if (!isIgnoreContentAdaptWithSize()) setContentSize(size);
    adaptSize();
}

// Measures for the area's width when there is one and passes 0 otherwise, so a negative width is
// never handed on. The area's height plays no part.
Size Text::getAutoRenderSize() const {
    const TextExtent e = measureText(text_, fontSize_, area_.width > 0 ? area_.width : 0.f);
    return {e.width, e.height};
}

int Text::getLineCount() const {
    return measureText(text_, fontSize_, area_.width > 0 ? area_.width : 0.f).lines;
}

void Text::adaptSize() {
    changed();
    if (isIgnoreContentAdaptWithSize()) setContentSize(getAutoRenderSize());
}

void Text::copySpecialProperties(const Widget* model) {
    changed();
    auto* m = static_cast<const Text*>(model);
    text_ = m->text_;
    font_ = m->font_;
    fontSize_ = m->fontSize_;
    textColor_ = m->textColor_;
    area_ = m->area_;
    hAlign_ = m->hAlign_;
    vAlign_ = m->vAlign_;
}

// ---- TextAtlas ----

TextAtlas* TextAtlas::create() { return makeWidget<TextAtlas>(); }

TextAtlas* TextAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                             int itemHeight, const std::string& startChar) {
    TextAtlas* t = create();
    t->setProperty(text, charMapFile, itemWidth, itemHeight, startChar);
    return t;
}

// Cell sizes are stored before setString because that call computes the content size from them.
// Negative sizes become 0.
void TextAtlas::setProperty(const std::string& text, const std::string& charMapFile, int itemWidth,
                            int itemHeight, const std::string& startChar) {
    changed();
    charMap_ = charMapFile;
    itemWidth_ = std::max(0, itemWidth);
    itemHeight_ = std::max(0, itemHeight);
    startChar_ = startChar;
    setString(text);
}

void TextAtlas::setString(const std::string& text) {
    changed();
    text_ = text;
    adaptSize();
}

void TextAtlas::adaptSize() {
    changed();
    // One cell per char of the string, in a single row: "125" with cells of 20x30 gives 60x30. An
    // empty text gives 0x0, not a strip of one cell's height.
    if (isIgnoreContentAdaptWithSize())
        setContentSize(
            Size(static_cast<float>(text_.size()) * itemWidth_, text_.empty() ? 0.f : float(itemHeight_)));
}

void TextAtlas::copySpecialProperties(const Widget* model) {
    changed();
    auto* m = static_cast<const TextAtlas*>(model);
    text_ = m->text_;
    charMap_ = m->charMap_;
    startChar_ = m->startChar_;
    itemWidth_ = m->itemWidth_;
    itemHeight_ = m->itemHeight_;
}

// ---- CheckBox ----

CheckBox* CheckBox::create() {
    CheckBox* c = makeWidget<CheckBox>();
    if (c) c->setTouchEnabled(true);
    return c;
}

CheckBox* CheckBox::create(const std::string& background, const std::string& cross, TextureResType type) {
    CheckBox* c = create();
    c->loadTextures(background, "", cross, "", "", type);
    return c;
}

void CheckBox::loadTextures(const std::string& background, const std::string& backgroundSelected,
                            const std::string& cross, const std::string& backgroundDisabled,
                            const std::string& crossDisabled, TextureResType type) {
    background_ = background;
    backgroundSelected_ = backgroundSelected;
    cross_ = cross;
    backgroundDisabled_ = backgroundDisabled;
    crossDisabled_ = crossDisabled;
    type_ = type;
    Size s;
    // Only the background sizes the check box. Without a known size for it the old size stays.
    if (isIgnoreContentAdaptWithSize() && pictureSize(background, type, &s)) setContentSize(s);
}

// The state flips and the check box's own handler runs before Widget::onTouchEnded, so the touch
// and click handlers that follow already see the new state. A release outside, or on a disabled
// box, leaves the state alone.
void CheckBox::onTouchEnded(Touch* touch, Event* event) {
    const Vec2 p = touch->getLocation();
    if (isEnabled() && hitTest(p) && isClippingParentContainsPoint(p)) {
        selected_ = !selected_;
        RefPtr<CheckBox> keep(this);
        if (callback_) callback_(this, selected_ ? EventType::SELECTED : EventType::UNSELECTED);
    }
    Widget::onTouchEnded(touch, event);
}

void CheckBox::copySpecialProperties(const Widget* model) {
    auto* m = static_cast<const CheckBox*>(model);
    background_ = m->background_;
    backgroundSelected_ = m->backgroundSelected_;
    cross_ = m->cross_;
    backgroundDisabled_ = m->backgroundDisabled_;
    crossDisabled_ = m->crossDisabled_;
    type_ = m->type_;
    selected_ = m->selected_;
    // The clone reports to the same handler as its model and passes itself as the sender.
    callback_ = m->callback_;
}

// ---- Slider ----

Slider* Slider::create() {
    Slider* s = makeWidget<Slider>();
    if (s) s->setTouchEnabled(true);
    return s;
}

void Slider::loadBarTexture(const std::string& file, TextureResType type) {
    bar_ = file;
    Size s;
    // The slider's size comes from the bar alone; the progress and ball pictures never change it.
    if (isIgnoreContentAdaptWithSize() && pictureSize(file, type, &s)) setContentSize(s);
}

void Slider::loadProgressBarTexture(const std::string& file, TextureResType) { progress_ = file; }

void Slider::loadSlidBallTextures(const std::string& normal, const std::string& pressed,
                                  const std::string& disabled, TextureResType) {
    ballNormal_ = normal;
    ballPressed_ = pressed;
    ballDisabled_ = disabled;
}

// Sends no event, unlike a change made by touch. The clamp needs its upper bound to be no lower
// than 0, which setMaxPercent keeps by never storing less than 1.
void Slider::setPercent(int percent) { percent_ = std::clamp(percent, 0, maxPercent_); }

// Lowering the maximum pulls the value down with it: 80 with a new maximum of 50 becomes 50. This
// sends no event either.
void Slider::setMaxPercent(int max) {
    maxPercent_ = std::max(1, max);
    percent_ = std::min(percent_, maxPercent_);
}

void Slider::send(EventType t) {
    RefPtr<Slider> keep(this);
    if (callback_) callback_(this, t);
}

// Turns the touch's place along the width into a value. With a width of 200 and a maximum of 100,
// x = 150 gives 75, and x = 260 is held at 100.
void Slider::followTouch(const Vec2& worldPoint) {
    const float w = getContentSize().width;
    // Without a width there is no position to work out, and the division below would be by zero.
    if (w <= 0) return;
    const float x = convertToNodeSpace(worldPoint).x;
    const int p = static_cast<int>(std::lround(std::clamp(x / w, 0.f, 1.f) * maxPercent_));
    // A move too small to reach another whole value stays silent, so handlers hear only real
    // changes.
    if (p == percent_) return;
    percent_ = p;
    send(EventType::ON_PERCENTAGE_CHANGED);
}

// The base class decides whether the touch is taken. If so, handlers get BEGAN, then
// ON_SLIDEBALL_DOWN, then a percentage event if the touched place gives another value, so a tap on
// the bar moves the ball there.
bool Slider::onTouchBegan(Touch* touch, Event* event) {
    if (!Widget::onTouchBegan(touch, event)) return false;
    send(EventType::ON_SLIDEBALL_DOWN);
    followTouch(touch->getLocation());
    return true;
}

void Slider::onTouchMoved(Touch* touch, Event* event) {
    // Goes before the base call, so a touch handler getting MOVED already reads the new
    // percentage.
    followTouch(touch->getLocation());
    Widget::onTouchMoved(touch, event);
}

// The value stays where the last begin or move put it; the release point isn't used.
// ON_SLIDEBALL_UP follows even when the finger is lifted outside, where the base class reports
// CANCELED.
void Slider::onTouchEnded(Touch* touch, Event* event) {
    Widget::onTouchEnded(touch, event);
    send(EventType::ON_SLIDEBALL_UP);
}

void Slider::onTouchCancelled(Touch* touch, Event* event) {
    Widget::onTouchCancelled(touch, event);
    send(EventType::ON_SLIDEBALL_CANCEL);
}

void Slider::copySpecialProperties(const Widget* model) {
    auto* m = static_cast<const Slider*>(model);
    bar_ = m->bar_;
    progress_ = m->progress_;
    ballNormal_ = m->ballNormal_;
    ballPressed_ = m->ballPressed_;
    ballDisabled_ = m->ballDisabled_;
    // Copied directly, because setPercent would clamp the value to the copy's old maximum: 150 of
    // 200 would be cut to 100 if that maximum were still 100.
    percent_ = m->percent_;
    maxPercent_ = m->maxPercent_;
    callback_ = m->callback_;
}

// ---- LoadingBar ----

LoadingBar* LoadingBar::create() { return makeWidget<LoadingBar>(); }

LoadingBar* LoadingBar::create(const std::string& file, float percent) {
    LoadingBar* b = create();
    b->loadTexture(file);
    b->setPercent(percent);
    return b;
}

void LoadingBar::loadTexture(const std::string& file, TextureResType type) {
    const TextureCache::Info found = findPicture(file, type);
    picture_.set(file, type, found.exists, found.name);
    if (isIgnoreContentAdaptWithSize() && found.sized) setContentSize(found.size);
}

void LoadingBar::setPercent(float percent) {
    // Comparisons with NaN are false, so std::clamp would let it through; it is turned into 0
    // first.
    if (std::isnan(percent)) percent = 0.f;
    percent_ = std::clamp(percent, 0.f, 100.f);
}

void LoadingBar::copySpecialProperties(const Widget* model) {
    auto* m = static_cast<const LoadingBar*>(model);
    picture_ = m->picture_;
    percent_ = m->percent_;
    direction_ = m->direction_;
    scale9_ = m->scale9_;
}

} // namespace gx::ui
