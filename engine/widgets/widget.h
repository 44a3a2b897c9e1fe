#pragma once
// UI widgets as the screens and games build them from layout files: a touchable base with the
// began / moved / ended / cancelled protocol, and the simple widgets (panel, image, button, text, atlas
// text, check box, slider, loading bar). Nothing is drawn: each widget keeps what it would show (its
// pictures, text, state) so that tests can look.
//
// Touches: a touch-enabled widget claims a touch that begins inside it (and inside every clipping panel
// above it) while it is enabled and visible, and swallows it by default. ENDED fires only when the touch
// ends inside the widget, otherwise CANCELED; a click fires only with ENDED, so a cancelled tap never
// acts. Widgets made by the layout loader pass opacity and colour on to their children; nodes made in code
// keep the engine's default (no cascade).
#include <functional>
#include <string>

#include "engine/input.h"
#include "engine/node.h"

namespace gx::ui {

enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
// Where a picture name points: a file found through the search paths, or a named frame of a sheet.
enum class TextureResType { LOCAL, PLIST };

class Widget : public Node {
public:
    // Reachable through the class too (Widget::TouchEventType::ENDED), as screen code often names them.
    using TouchEventType = ui::TouchEventType;
    using TextureResType = ui::TextureResType;
    using ccWidgetTouchCallback = std::function<void(Ref*, TouchEventType)>;
    using ccWidgetClickCallback = std::function<void(Ref*)>;

    static Widget* create();
    bool init() override;

    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallow_; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // Dark (not bright) widgets show their disabled look.
    virtual void setBright(bool bright);
    bool isBright() const { return bright_; }
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);

    void addTouchEventListener(ccWidgetTouchCallback cb) {

        changed();

        touchCallback_ = std::move(cb);

    }
    void addClickEventListener(ccWidgetClickCallback cb) {
        changed();
        clickCallback_ = std::move(cb);
    }

    // Whether a point in world (design) space lies inside the widget's content rectangle.
    virtual bool hitTest(const Vec2& worldPoint) const;
    // Whether every clipping ancestor contains the point.
    bool isClippingParentContainsPoint(const Vec2& worldPoint) const;

    // When on (the default for widgets with pictures or text), the content size follows what they show.
    virtual void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return ignoreSize_; }
    void setContentSize(const Size& size) override;

    // A deep copy of this widget and its widget children, callbacks included (list views clone their
    // item model this way). Nodes that are not widgets are copied as plain nodes.
    Widget* clone() const;

    // The touch in progress, for widgets that follow the finger.
    const Vec2& getTouchBeganPosition() const { return touchBegan_; }
    const Vec2& getTouchMovePosition() const { return touchMoved_; }
    const Vec2& getTouchEndPosition() const { return touchEnded_; }

    // Panels, pictures, buttons, texts and atlas texts know all of their state; the others do not.
    bool restorable() const override;
    void restoreFrom(const Node& fresh) override;

protected:
    virtual Widget* createCloneInstance() const { return Widget::create(); }
    virtual void copySpecialProperties(const Widget* /*model*/) {}
    // Clones the model's children into this widget; containers with their own content override it.
    virtual void copyClonedChildren(const Widget* model);
    virtual void onPressStateChanged() {}
    virtual void onSizeChanged() {}
    // Handlers; subclasses that follow the finger override and call these.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    void emit(TouchEventType type);
    // Copies the node and widget properties of another widget.
    void copyProperties(const Widget* model);

private:
    bool touchEnabled_ = false;
    bool swallow_ = true;
    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
    bool ignoreSize_ = true;
    TouchListener* listener_ = nullptr; // owned by the node's listener list
    ccWidgetTouchCallback touchCallback_;
    ccWidgetClickCallback clickCallback_;
    Vec2 touchBegan_, touchMoved_, touchEnded_;
};

// Makes, initialises and autoreleases a widget.
template <class T> T* makeWidget() {
    T* w = new T();
    if (!w->init()) {
        delete w;
        return nullptr;
    }
    w->autorelease();
    return w;
}

// A panel: a rectangle with an optional background colour or picture, and optional clipping of its
// children (touches outside a clipping panel reach none of its children).
class Layout : public Widget {
public:
    enum class BackGroundColorType { NONE, SOLID, GRADIENT };
    static Layout* create();
    bool init() override;

    void setBackGroundColorType(BackGroundColorType t) {

        changed();

        bgType_ = t;

    }
    BackGroundColorType getBackGroundColorType() const { return bgType_; }
    void setBackGroundColor(const Color3B& c) {
        changed();
        bgColor_ = c;
    }
    const Color3B& getBackGroundColor() const { return bgColor_; }
    void setBackGroundColorOpacity(uint8_t o) {
        changed();
        bgOpacity_ = o;
    }
    uint8_t getBackGroundColorOpacity() const { return bgOpacity_; }
    void setBackGroundImage(const std::string& file, TextureResType type = TextureResType::LOCAL);
    const std::string& getBackGroundImageFile() const { return bgImage_; }
    void setClippingEnabled(bool on) {
        changed();
        clipping_ = on;
    }
    bool isClippingEnabled() const { return clipping_; }

protected:
    Widget* createCloneInstance() const override { return Layout::create(); }
    void copySpecialProperties(const Widget* model) override;

private:
    BackGroundColorType bgType_ = BackGroundColorType::NONE;
    Color3B bgColor_ = Color3B::WHITE;
    uint8_t bgOpacity_ = 255;
    std::string bgImage_;
    bool clipping_ = false;
};
using Panel = Layout;

// Common picture handling: the name, where it comes from, and whether it was found. A name the picture
// cache keeps is not copied (layouts show the same long names by the thousand); any other is kept here.
struct Picture {
    TextureResType type = TextureResType::LOCAL;
    bool exists = false;

    const std::string& file() const { return kept ? *kept : own; }
    // `cached` is the cache's copy of the name, or null.
    void set(const std::string& name, TextureResType t, bool found, const std::string* cached) {
        if (cached) {
            kept = cached;
            own.clear();
        } else {
            own = name;
            kept = nullptr;
        }
        type = t;
        exists = found;
    }
    bool operator==(const Picture& o) const {
        return kept == o.kept && type == o.type && exists == o.exists && own == o.own;
    }

private:
    std::string own;
    const std::string* kept = nullptr;
};

class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& file, TextureResType type = TextureResType::LOCAL);

    void loadTexture(const std::string& file, TextureResType type = TextureResType::LOCAL);
    const std::string& getTextureFile() const { return picture_.file(); }
    TextureResType getTextureType() const { return picture_.type; }
    // Whether the picture was found (a missing one shows nothing and keeps the size).
    bool hasTexture() const { return picture_.exists; }
    void setScale9Enabled(bool on);
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(const Rect& r) {
        changed();
        capInsets_ = r;
    }
    const Rect& getCapInsets() const { return capInsets_; }
    void setTextureRect(const Rect& r) {
        changed();
        textureRect_ = r;
    }
    const Rect& getTextureRect() const { return textureRect_; }

protected:
    Widget* createCloneInstance() const override { return ImageView::create(); }
    void copySpecialProperties(const Widget* model) override;

private:
    Picture picture_;
    bool scale9_ = false;
    Rect capInsets_;
    Rect textureRect_;
};

class Button : public Widget {
public:
    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "", TextureResType type = TextureResType::LOCAL);

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled = "",
                      TextureResType type = TextureResType::LOCAL);
    void loadTextureNormal(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& file, TextureResType type = TextureResType::LOCAL);
    const std::string& getNormalFile() const { return normal_.file(); }
    const std::string& getPressedFile() const { return pressed_.file(); }
    const std::string& getDisabledFile() const { return disabled_.file(); }
    // The picture the button shows now: disabled when not bright (or not enabled), pressed while
    // highlighted, else normal; an empty pressed or disabled picture falls back to the normal one.
    const std::string& getShownFile() const;

    void setTitleText(const std::string& text) {

        changed();

        title_ = text;

    }
    const std::string& getTitleText() const { return title_; }
    void setTitleFontSize(float size) {
        changed();
        titleFontSize_ = size;
    }
    float getTitleFontSize() const { return titleFontSize_; }
    void setTitleFontName(const std::string& name) {
        changed();
        titleFont_ = name;
    }
    const std::string& getTitleFontName() const { return titleFont_; }
    void setTitleColor(const Color3B& c) {
        changed();
        titleColor_ = c;
    }
    const Color3B& getTitleColor() const { return titleColor_; }

    // Zoom on press: while pressed the button grows by the zoom scale (0.1: to 110 %).
    void setPressedActionEnabled(bool on) {
        changed();
        zoomOnPress_ = on;
    }
    bool isPressedActionEnabled() const { return zoomOnPress_; }
    void setZoomScale(float s) {
        changed();
        zoomScale_ = s;
    }
    float getZoomScale() const { return zoomScale_; }

    void setScale9Enabled(bool on);
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(const Rect& r) {
        changed();
        capInsets_ = r;
    }
    const Rect& getCapInsets() const { return capInsets_; }

    void setScale(float s) override;
    void setScaleX(float s) override;
    void setScaleY(float s) override;

protected:
    Widget* createCloneInstance() const override { return Button::create(); }
    void copySpecialProperties(const Widget* model) override;
    void onPressStateChanged() override;

private:
    void adaptSize();
    Picture normal_, pressed_, disabled_;
    std::string title_;
    float titleFontSize_ = 14.f;
    std::string titleFont_;
    Color3B titleColor_ = Color3B::WHITE;
    bool zoomOnPress_ = false;
    float zoomScale_ = 0.1f;
    bool scale9_ = false;
    Rect capInsets_;
    bool zoomed_ = false;
    float baseScaleX_ = 1.f, baseScaleY_ = 1.f;
};

enum class TextHAlign { LEFT, CENTER, RIGHT };
enum class TextVAlign { TOP, CENTER, BOTTOM };

// A text widget with deterministic metrics (see engine/text_metrics.h): its size follows the text, or a
// fixed text area wraps it.
class Text : public Widget {
public:
    static Text* create();
    static Text* create(const std::string& text, const std::string& font, float fontSize);

    virtual void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    size_t getStringLength() const;
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    void setFontName(const std::string& name) {
        changed();
        font_ = name;
    }
    const std::string& getFontName() const { return font_; }
    void setTextColor(const Color4B& c) {
        changed();
        textColor_ = c;
    }
    const Color4B& getTextColor() const { return textColor_; }
    // A fixed area: the text wraps at its width (and the widget keeps that size).
    void setTextAreaSize(const Size& size);
    const Size& getTextAreaSize() const { return area_; }
    void setTextHorizontalAlignment(TextHAlign a) {
        changed();
        hAlign_ = a;
    }
    TextHAlign getTextHorizontalAlignment() const { return hAlign_; }
    void setTextVerticalAlignment(TextVAlign a) {
        changed();
        vAlign_ = a;
    }
    TextVAlign getTextVerticalAlignment() const { return vAlign_; }
    // The size the text itself takes (wrapped at the area's width when one is set).
    Size getAutoRenderSize() const;
    int getLineCount() const;

protected:
    Widget* createCloneInstance() const override { return Text::create(); }
    void copySpecialProperties(const Widget* model) override;

private:
    void adaptSize();
    std::string text_;
    std::string font_;
    float fontSize_ = 10.f;
    Color4B textColor_;
    Size area_;
    TextHAlign hAlign_ = TextHAlign::LEFT;
    TextVAlign vAlign_ = TextVAlign::TOP;
};

// Digits drawn from a character-map picture: cells of itemWidth x itemHeight, the first cell being
// startChar.
class TextAtlas : public Widget {
public:
    static TextAtlas* create();
    static TextAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth,
                             int itemHeight, const std::string& startChar);
    void setProperty(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                     const std::string& startChar);
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    const std::string& getCharMapFile() const { return charMap_; }
    int getItemWidth() const { return itemWidth_; }
    int getItemHeight() const { return itemHeight_; }
    const std::string& getStartChar() const { return startChar_; }

protected:
    Widget* createCloneInstance() const override { return TextAtlas::create(); }
    void copySpecialProperties(const Widget* model) override;

private:
    void adaptSize();
    std::string text_, charMap_, startChar_;
    int itemWidth_ = 0, itemHeight_ = 0;
};

class CheckBox : public Widget {
public:
    enum class EventType { SELECTED, UNSELECTED };
    using ccCheckBoxCallback = std::function<void(Ref*, EventType)>;
    static CheckBox* create();
    static CheckBox* create(const std::string& background, const std::string& cross,
                            TextureResType type = TextureResType::LOCAL);

    void loadTextures(const std::string& background, const std::string& backgroundSelected,
                      const std::string& cross, const std::string& backgroundDisabled,
                      const std::string& crossDisabled, TextureResType type = TextureResType::LOCAL);
    const std::string& getBackgroundFile() const { return background_; }
    const std::string& getCrossFile() const { return cross_; }
    // Selecting in code sends no event; a tap toggles and sends one.
    void setSelected(bool selected) { selected_ = selected; }
    bool isSelected() const { return selected_; }
    void addEventListener(ccCheckBoxCallback cb) { callback_ = std::move(cb); }

protected:
    Widget* createCloneInstance() const override { return CheckBox::create(); }
    void copySpecialProperties(const Widget* model) override;
    void onTouchEnded(Touch* touch, Event* event) override;

private:
    std::string background_, backgroundSelected_, cross_, backgroundDisabled_, crossDisabled_;
    TextureResType type_ = TextureResType::LOCAL;
    bool selected_ = false;
    ccCheckBoxCallback callback_;
};

class Slider : public Widget {
public:
    enum class EventType { ON_PERCENTAGE_CHANGED, ON_SLIDEBALL_DOWN, ON_SLIDEBALL_UP, ON_SLIDEBALL_CANCEL };
    using ccSliderCallback = std::function<void(Ref*, EventType)>;
    static Slider* create();

    void loadBarTexture(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadProgressBarTexture(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadSlidBallTextures(const std::string& normal, const std::string& pressed = "",
                              const std::string& disabled = "", TextureResType type = TextureResType::LOCAL);
    const std::string& getBarFile() const { return bar_; }
    const std::string& getProgressBarFile() const { return progress_; }
    const std::string& getBallNormalFile() const { return ballNormal_; }
    // 0..maxPercent; setting it in code sends no event, dragging the ball does.
    void setPercent(int percent);
    int getPercent() const { return percent_; }
    void setMaxPercent(int max);
    int getMaxPercent() const { return maxPercent_; }
    void addEventListener(ccSliderCallback cb) { callback_ = std::move(cb); }

protected:
    Widget* createCloneInstance() const override { return Slider::create(); }
    void copySpecialProperties(const Widget* model) override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

private:
    void followTouch(const Vec2& worldPoint);
    void send(EventType t);
    std::string bar_, progress_, ballNormal_, ballPressed_, ballDisabled_;
    int percent_ = 0;
    int maxPercent_ = 100;
    ccSliderCallback callback_;
};

class LoadingBar : public Widget {
public:
    enum class Direction { LEFT, RIGHT };
    static LoadingBar* create();
    static LoadingBar* create(const std::string& file, float percent = 0.f);

    void loadTexture(const std::string& file, TextureResType type = TextureResType::LOCAL);
    const std::string& getTextureFile() const { return picture_.file(); }
    // Kept within 0..100.
    void setPercent(float percent);
    float getPercent() const { return percent_; }
    void setDirection(Direction d) { direction_ = d; }
    Direction getDirection() const { return direction_; }
    void setScale9Enabled(bool on) { scale9_ = on; }
    bool isScale9Enabled() const { return scale9_; }

protected:
    Widget* createCloneInstance() const override { return LoadingBar::create(); }
    void copySpecialProperties(const Widget* model) override;

private:
    Picture picture_;
    float percent_ = 0.f;
    Direction direction_ = Direction::LEFT;
    bool scale9_ = false;
};

// Whether a picture name is known: a file through TextureCache or a frame in the sprite-frame cache.
bool pictureExists(const std::string& file, TextureResType type);
// Its size when known.
bool pictureSize(const std::string& file, TextureResType type, Size* size);

} // namespace gx::ui
