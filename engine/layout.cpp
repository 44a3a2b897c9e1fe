/*
 * Turns layout JSON into node trees and timelines. A text is parsed into a JsonTree, which Reader
 * checks as a whole and turns into blueprints: a create function, common keys, extra steps and
 * children, from which nodes can be made again and again. Blueprints keeps the results by resolved
 * name together with stamps of the files read, so createNode and createTimeline can share one
 * parse. Wrong input throws through fail, and the LayoutLoader entry points catch it, log it and
 * return null. A JsonRef is of use only while its tree lives, so whatever a blueprint keeps is
 * copied out of the tree first.
 */
#include "engine/layout.h"

#include "engine/layout_blueprint.h"

#include "engine/files.h"
#include "engine/files_log.h"
#include "engine/layout_json.h"
#include "engine/sprite.h"
#include "engine/widgets/recording_nodes.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace gx {
namespace {

using namespace layout_detail;

// Derives from std::runtime_error so that the std::exception handlers in LayoutLoader catch it
// together with errors of the standard library. The inner handler in createNode takes this type
// alone.
struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The deepest level a node may have, counted from 0. The JSON nesting limit in layoutDocument is
// derived from it, so the two move together.
constexpr int kMaxTreeDepth = 64;
// The message in repeatOf spells this number out and has to change with it.
constexpr int kMaxRepeat = 1000;

// Being noreturn, it can end a function that returns a value, as in textureType and kindOf.
[[noreturn]] void fail(const std::string& what) { throw LoadError(what); }

// A member of a node's object; a missing one for anything else.
JsonRef member(const JsonRef& j, const char* key) { return j.member(key); }

// The key serves the error message only; the value has already been looked up by the caller.
float number(const JsonRef& v, const char* key) {
    if (!v.isNumber()) fail(std::string("\"") + key + "\" must be a number");
    const double d = v.number();
    // Tested as a double, before narrowing. The isfinite test is needed for NaN, which would pass
    // the comparison with 1e9 because every ordered comparison with NaN is false.
    if (!std::isfinite(d) || std::fabs(d) > 1e9) fail(std::string("\"") + key + "\" is out of range");
    return static_cast<float>(d);
}

// The default covers an absent key only. A key that is there with the wrong type fails instead of
// falling back.
float numberOr(const JsonRef& j, const char* key, float def) {
    const JsonRef v = member(j, key);
    return v ? number(v, key) : def;
}

int intOr(const JsonRef& j, const char* key, int def) {
    const JsonRef v = member(j, key);
    if (!v) return def;
    if (!v.isInteger()) fail(std::string("\"") + key + "\" must be an integer");
    const int64_t i = v.integer();
    // The value is held in 64 bits until this test, so 3000000000 is refused rather than wrapped
    // into a negative int.
    if (v.type() == JsonRef::UInt || i < INT32_MIN || i > INT32_MAX)
        fail(std::string("\"") + key + "\" is out of range");
    return static_cast<int>(i);
}

bool boolOr(const JsonRef& j, const char* key, bool def) {
    const JsonRef v = member(j, key);
    if (!v) return def;
    if (!v.isBool()) fail(std::string("\"") + key + "\" must be true or false");
    return v.boolean();
}

// A text member as it stands in the file (valid while the file's tree lives).
std::string_view viewOr(const JsonRef& j, const char* key, std::string_view def = {}) {
    const JsonRef v = member(j, key);
    if (!v) return def;
    if (!v.isString()) fail(std::string("\"") + key + "\" must be a string");
    return v.str();
}

// Copies the text out of the tree. Strings captured by create functions must come through here,
// because a blueprint outlives the tree it was read from.
std::string strOr(const JsonRef& j, const char* key, std::string_view def = {}) {
    return std::string(viewOr(j, key, def));
}

// A list of numbers, read into `out` (at most four).
size_t numbers(const JsonRef& v, const char* key, size_t minCount, size_t maxCount, float* out) {
    // Checked before anything is written, so `out` needs room for maxCount values and no more:
    // colorOf passes 3 and 4 with an array of four.
    if (!v.isArray() || v.size() < minCount || v.size() > maxCount)
        fail(std::string("\"") + key + "\" must be a list of " + std::to_string(minCount) + " numbers");
    for (size_t k = 0; k < v.size(); ++k)
        out[k] = number(v.item(k), key);
    return v.size();
}

// The variant for timeline keys, whose number of values depends on the track's property and is
// kept in a vector.
std::vector<float> numbers(const JsonRef& v, const char* key, size_t minCount, size_t maxCount) {
    if (!v.isArray() || v.size() < minCount || v.size() > maxCount)
        fail(std::string("\"") + key + "\" must be a list of " + std::to_string(minCount) + " numbers");
    std::vector<float> out;
    out.reserve(v.size());
    for (size_t k = 0; k < v.size(); ++k)
        out.push_back(number(v.item(k), key));
    return out;
}

// Returns false and leaves `out` as it was when the key is absent. repeatOf relies on this and
// ignores the result, keeping the default vector.
bool vec2Of(const JsonRef& j, const char* key, Vec2* out) {
    const JsonRef v = member(j, key);
    if (!v) return false;
    float n[2];
    numbers(v, key, 2, 2, n);
    *out = Vec2(n[0], n[1]);
    return true;
}

// Reads into a local vector first, so a negative size fails before `out` is touched.
bool sizeOf(const JsonRef& j, const char* key, Size* out) {
    Vec2 v;
    if (!vec2Of(j, key, &v)) return false;
    if (v.x < 0 || v.y < 0) fail(std::string("\"") + key + "\" must not be negative");
    *out = Size(v.x, v.y);
    return true;
}

bool rectOf(const JsonRef& j, const char* key, Rect* out) {
    const JsonRef v = member(j, key);
    if (!v) return false;
    float n[4];
    numbers(v, key, 4, 4, n);
    *out = Rect(n[0], n[1], n[2], n[3]);
    return true;
}

// The range test has to precede the cast, since converting a float that does not fit the integer
// type is undefined. Fractions are cut off: 127.9 becomes 127.
uint8_t byteOf(float f, const char* key) {
    if (f < 0 || f > 255) fail(std::string("\"") + key + "\" must be within 0..255");
    return static_cast<uint8_t>(f);
}

// Three numbers mean an opaque colour: [255, 128, 0] gives alpha 255, while [255, 128, 0, 64]
// gives alpha 64.
bool colorOf(const JsonRef& j, const char* key, Color4B* out) {
    const JsonRef v = member(j, key);
    if (!v) return false;
    float n[4];
    const size_t count = numbers(v, key, 3, 4, n);
    *out = Color4B(byteOf(n[0], key), byteOf(n[1], key), byteOf(n[2], key),
                   count == 4 ? byteOf(n[3], key) : 255);
    return true;
}

// Drops alpha, so a fourth number in "color", "background_color" or "title_color" is checked but
// has no effect.
Color3B rgb(const Color4B& c) { return Color3B(c.r, c.g, c.b); }

// An absent "texture" means a picture file. The result applies to all pictures of the node at
// once.
ui::TextureResType textureType(const JsonRef& j) {
    const std::string_view t = viewOr(j, "texture", "file");
    if (t == "file") return ui::TextureResType::LOCAL;
    if (t == "frame") return ui::TextureResType::PLIST;
    fail("\"texture\" must be \"file\" or \"frame\"");
}

// The search goes on behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, or the loop would never end. With "7" for "%d",
// "star_%d_%d" becomes "star_7_7".
std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    for (size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + to.size()))
        s.replace(p, from.size(), to);
    return s;
}

// Declared ahead of its definition because Reader::embedded uses it.
LayoutTimeline* parseTimeline(const JsonRef& t);

// A node under "repeat": its own keys (not what is below it, the same for every copy) and how its copies
// differ.
struct Repeat {
    // Refers into the tree of the file being read, so a Repeat must not outlive the Reader.
    JsonRef node;
    std::vector<uint32_t> own; // its members but "repeat" and "children" (the last of each name)
    // After repeatOf the count is within 1 to kMaxRepeat. A tagStep of 0 means that the copies
    // keep the node's own tag, if it has one.
    int count = 0, start = 0, tagStep = 0;
    Vec2 step;
    Vec2 position;  // of the first copy
    int64_t tag = 0; // of the first copy, before tag_step
    // Whether "%d" stands in no text of the node but perhaps its name: its copies then differ only by
    // name, position and tag.
    bool onlyNameNumbered = true;

    // Adds in 64 bits: start 2147483647 and copy 1 give "2147483648" instead of an overflow.
    std::string number(int i) const { return std::to_string(static_cast<int64_t>(start) + i); }

    // The keys of copy i, as read from a file that wrote them out; added to the file's tree, sharing
    // every value the copy does not change.
    JsonRef copy(JsonTree& tree, int i) const {
        const std::string n = number(i);
        std::vector<JsonTree::Member> members;
        // Room for the two members that may be added below, position and tag.
        members.reserve(own.size() + 2);
        for (uint32_t k : own) {
            const std::string_view key = node.key(k);
            // These are written anew after the loop, and skipping them here avoids a second member
            // of the same name. Without a tag step the tag is carried over like any other key.
            if (key == "position" || (tagStep != 0 && key == "tag")) continue;
            const JsonRef v = node.item(k);
            // "%d" stands for the number in the node's own texts (its name, pictures, text), not in its
            // children.
            if (v.isString() && v.str().find("%d") != std::string_view::npos)
                members.push_back({key, tree.addString(replaceAll(std::string(v.str()), "%d", n))});
            else
                members.push_back({key, v.index()});
        }
        // Computed from the first position for each copy rather than added up, so rounding does
        // not build up. Position [10, 20] with step [0, -30] puts copy 2 at [10, -40].
        const uint32_t xy[2] = {tree.addFloat(position.x + step.x * static_cast<float>(i)),
                                tree.addFloat(position.y + step.y * static_cast<float>(i))};
        members.push_back({"position", tree.addArray(xy, 2)});
        // Tag 100 with step 5 gives copy 3 the tag 115. The sum is made in 64 bits, and whether it
        // fits an int is checked when the copy is read through intOr.
        if (tagStep != 0) members.push_back({"tag", tree.addInt(tag + static_cast<int64_t>(tagStep) * i)});
        return JsonRef(&tree, tree.addObject(members.data(), members.size()));
    }
};

// Gives nothing for a node without "repeat". Otherwise it gathers what Repeat::copy and
// Reader::numbered need to derive the copies, failing on a bad count or step before any copy is
// read.
std::optional<Repeat> repeatOf(const JsonRef& j) {
    const JsonRef r = member(j, "repeat");
    if (!r) return std::nullopt;
    if (!r.isObject()) fail("\"repeat\" must be an object");
    Repeat rep;
    rep.node = j;
    // The default of -1 lets a missing count fail the range test below, with the same message as a
    // wrong one.
    rep.count = intOr(r, "count", -1);
    if (rep.count < 1 || rep.count > kMaxRepeat) fail("\"repeat\" needs a count of 1 to 1000");
    rep.start = intOr(r, "start", 0);
    vec2Of(r, "step", &rep.step);
    rep.tagStep = intOr(r, "tag_step", 0);
    rep.own.reserve(j.size());
    for (size_t k = 0; k < j.size(); ++k) {
        const std::string_view key = j.key(k);
        // Among members of the same name only the last counts. "children" is left out because
        // Reader::children hands it over separately, read once for all copies.
        if (key == "repeat" || key == "children" || !j.lastOfName(k)) continue;
        const JsonRef v = j.item(k);
        // The name is exempt because Reader::numbered replaces "%d" in it by itself. In any other
        // text it forces each copy to be read in full.
        if (v.isString() && key != "name" && v.str().find("%d") != std::string_view::npos)
            rep.onlyNameNumbered = false;
        rep.own.push_back(static_cast<uint32_t>(k));
    }
    vec2Of(j, "position", &rep.position);
    // Read only when there is a step to add to it; otherwise the tag travels with the other own
    // keys.
    if (rep.tagStep != 0) rep.tag = intOr(j, "tag", 0);
    return rep;
}

// A key that, when absent, leaves what the node already has.
template <class T> using Maybe = std::optional<T>;

// Reads the keys that any kind of node may have. Each is asked for with member first, so an absent
// key leaves its optional empty and the defaults passed to the readers never come into play.
CommonKeys commonKeys(const JsonRef& j, unsigned type) {
    CommonKeys k;
    k.widget = (type & kIsWidget) != 0;
    if (const JsonRef v = member(j, "name")) {
        if (!v.isString()) fail("\"name\" must be a string");
        k.name = std::string(v.str());
    }
    if (member(j, "tag")) k.tag = intOr(j, "tag", 0);
    Vec2 v;
    if (vec2Of(j, "anchor", &v)) k.anchor = v;
    if (vec2Of(j, "position", &v)) k.position = v;
    // One number scales both axes alike and a pair scales them apart; the two are kept in separate
    // fields, of which at most one is set.
    if (const JsonRef s = member(j, "scale")) {
        if (s.isNumber()) {
            k.scale = number(s, "scale");
        } else {
            float xy[2];
            numbers(s, "scale", 2, 2, xy);
            k.scaleXY = std::make_pair(xy[0], xy[1]);
        }
    }
    if (member(j, "rotation")) k.rotation = numberOr(j, "rotation", 0);
    if (vec2Of(j, "skew", &v)) k.skew = v;
    if (member(j, "flip_x")) k.flipX = boolOr(j, "flip_x", false);
    if (member(j, "flip_y")) k.flipY = boolOr(j, "flip_y", false);
    if (member(j, "z")) k.z = intOr(j, "z", 0);
    if (member(j, "visible")) k.visible = boolOr(j, "visible", true);
    if (member(j, "opacity")) k.opacity = byteOf(numberOr(j, "opacity", 255), "opacity");
    Color4B c;
    if (colorOf(j, "color", &c)) k.color = rgb(c);
    // Other nodes ignore these keys without checking them, so a wrongly typed "touch" on a sprite
    // is no failure.
    if (type & kIsWidget) {
        if (member(j, "touch")) k.touch = boolOr(j, "touch", false);
        if (member(j, "swallow")) k.swallow = boolOr(j, "swallow", true);
        if (member(j, "enabled")) k.enabled = boolOr(j, "enabled", true);
    }
    Size size;
    if (sizeOf(j, "size", &size)) k.size = size;
    return k;
}

// The keys shared by scroll_view and list_view. Reading is separate from applying, so a bad value
// fails while the file is read and apply can run for every node made.
struct ScrollKeys {
    ui::ScrollView::Direction direction = ui::ScrollView::Direction::VERTICAL;
    bool bounce = false, scrollBar = true, clipping = true;

    static ScrollKeys of(const JsonRef& j) {
        ScrollKeys k;
        const std::string_view dir = viewOr(j, "direction", "vertical");
        if (dir == "vertical")
            k.direction = ui::ScrollView::Direction::VERTICAL;
        else if (dir == "horizontal")
            k.direction = ui::ScrollView::Direction::HORIZONTAL;
        else if (dir == "both")
            k.direction = ui::ScrollView::Direction::BOTH;
        else
            fail("\"direction\" must be vertical, horizontal or both");
        k.bounce = boolOr(j, "bounce", false);
        k.scrollBar = boolOr(j, "scroll_bar", true);
        k.clipping = boolOr(j, "clipping", true);
        return k;
    }
    void apply(ui::ScrollView* sv) const {
        sv->setDirection(direction);
        sv->setBounceEnabled(bounce);
        sv->setScrollBarEnabled(scrollBar);
        sv->setClippingEnabled(clipping);
    }
};

// The node of a kind with that kind's own keys, and what it is.
std::pair<std::function<Node*(Making&)>, unsigned> kindOf(std::string_view kind, const JsonRef& j) {
    using namespace ui;
    using Create = std::function<Node*(Making&)>;
    // Wraps a function without arguments into the signature a blueprint stores, and converts its
    // result to Node*. In the branches below the keys are read and checked first and captured by
    // value, because the function runs later, when the JSON tree may be gone.
    auto made = [](auto fn, unsigned type) { return std::make_pair(Create([fn](Making&) -> Node* { return fn(); }), type); };
    if (kind == "node") return made([] { return Node::create(); }, 0);
    if (kind == "panel") {
        // An absent key stays empty here, and the panel then keeps what Layout::create gave it.
        Maybe<Color3B> background;
        Color4B c;
        if (colorOf(j, "background_color", &c)) background = rgb(c);
        Maybe<uint8_t> backgroundOpacity;
        if (member(j, "background_opacity"))
            backgroundOpacity = byteOf(numberOr(j, "background_opacity", 255), "background_opacity");
        Maybe<std::pair<std::string, TextureResType>> backgroundImage;
        // "texture" is looked at only when there is an image to load.
        if (member(j, "background_image")) backgroundImage = std::make_pair(strOr(j, "background_image"), textureType(j));
        const bool clipping = boolOr(j, "clipping", false);
        return made(
            [=] {
                Layout* p = Layout::create();
                // The colour type becomes SOLID only with a colour given; an opacity alone changes
                // neither type nor colour.
                if (background) {
                    p->setBackGroundColorType(Layout::BackGroundColorType::SOLID);
                    p->setBackGroundColor(*background);
                }
                if (backgroundOpacity) p->setBackGroundColorOpacity(*backgroundOpacity);
                if (backgroundImage) p->setBackGroundImage(backgroundImage->first, backgroundImage->second);
                p->setClippingEnabled(clipping);
                return p;
            },
            kIsWidget | kIsLayout);
    }
    if (kind == "image") {
        // "cap_insets" is passed on even without "scale9"; the two keys are read independently.
        const bool scale9 = boolOr(j, "scale9", false);
        Maybe<Rect> insets;
        Rect r;
        if (rectOf(j, "cap_insets", &r)) insets = r;
        const std::string picture = strOr(j, "picture");
        const TextureResType type = textureType(j);
        return made(
            [=] {
                ImageView* v = ImageView::create();
                if (scale9) v->setScale9Enabled(true);
                if (insets) v->setCapInsets(*insets);
                v->loadTexture(picture, type);
                return v;
            },
            kIsWidget);
    }
    if (kind == "button") {
        const bool scale9 = boolOr(j, "scale9", false);
        Maybe<Rect> insets;
        Rect r;
        if (rectOf(j, "cap_insets", &r)) insets = r;
        // Pictures that are not named become empty strings and go to loadTextures as such.
        const std::string normal = strOr(j, "normal"), pressed = strOr(j, "pressed"),
                          disabled = strOr(j, "disabled");
        const TextureResType type = textureType(j);
        const std::string title = strOr(j, "title");
        Maybe<float> titleSize;
        if (member(j, "title_font_size")) titleSize = numberOr(j, "title_font_size", 0);
        const std::string titleFont = strOr(j, "title_font");
        Maybe<Color3B> titleColor;
        Color4B c;
        if (colorOf(j, "title_color", &c)) titleColor = rgb(c);
        const bool zoomOnPress = boolOr(j, "zoom_on_press", false);
        Maybe<float> zoom;
        if (member(j, "zoom_scale")) zoom = numberOr(j, "zoom_scale", 0);
        return made(
            [=] {
                Button* b = Button::create();
                if (scale9) b->setScale9Enabled(true);
                if (insets) b->setCapInsets(*insets);
                b->loadTextures(normal, pressed, disabled, type);
                b->setTitleText(title);
                // Without "title_font_size" the button's present size is set again, so the setter
                // runs in either case. The zoom scale below is treated the same way.
                b->setTitleFontSize(titleSize ? *titleSize : b->getTitleFontSize());
                b->setTitleFontName(titleFont);
                if (titleColor) b->setTitleColor(*titleColor);
                b->setPressedActionEnabled(zoomOnPress);
                b->setZoomScale(zoom ? *zoom : b->getZoomScale());
                return b;
            },
            kIsWidget);
    }
    if (kind == "text") {
        const std::string font = strOr(j, "font_file");
        Maybe<float> fontSize;
        if (member(j, "font_size")) fontSize = numberOr(j, "font_size", 0);
        Maybe<Color4B> color;
        Color4B c;
        if (colorOf(j, "text_color", &c)) color = c;
        Maybe<Size> area;
        Size a;
        if (sizeOf(j, "area", &a)) area = a;
        // This view points into the tree, so it is turned into an enum value before the create
        // function captures anything.
        const std::string_view h = viewOr(j, "h_align", "left");
        TextHAlign align = TextHAlign::LEFT;
        if (h == "left")
            align = TextHAlign::LEFT;
        else if (h == "center")
            align = TextHAlign::CENTER;
        else if (h == "right")
            align = TextHAlign::RIGHT;
        else
            fail("\"h_align\" must be left, center or right");
        const std::string text = strOr(j, "text");
        return made(
            [=] {
                Text* t = Text::create();
                t->setFontName(font);
                t->setFontSize(fontSize ? *fontSize : t->getFontSize());
                if (color) t->setTextColor(*color);
                if (area) t->setTextAreaSize(*area);
                t->setTextHorizontalAlignment(align);
                t->setString(text);
                return t;
            },
            kIsWidget);
    }
    if (kind == "atlas") {
        // Absent cell sizes count as 0, which is accepted; only negative ones fail.
        const int w = intOr(j, "item_width", 0), h = intOr(j, "item_height", 0);
        if (w < 0 || h < 0) fail("atlas cells must not be negative");
        const std::string text = strOr(j, "text"), map = strOr(j, "char_map"), start = strOr(j, "start_char", "0");
        return made([=] { return TextAtlas::create(text, map, w, h, start); }, kIsWidget);
    }
    if (kind == "checkbox") {
        const std::string bg = strOr(j, "background"), bgSelected = strOr(j, "background_selected"),
                          cross = strOr(j, "cross"), bgDisabled = strOr(j, "background_disabled"),
                          crossDisabled = strOr(j, "cross_disabled");
        const TextureResType type = textureType(j);
        const bool selected = boolOr(j, "selected", false);
        return made(
            [=] {
                CheckBox* c = CheckBox::create();
                c->loadTextures(bg, bgSelected, cross, bgDisabled, crossDisabled, type);
                c->setSelected(selected);
                return c;
            },
            kIsWidget);
    }
    if (kind == "slider") {
        const std::string bar = strOr(j, "bar"), progress = strOr(j, "progress_bar"), ball = strOr(j, "ball"),
                          ballPressed = strOr(j, "ball_pressed"), ballDisabled = strOr(j, "ball_disabled");
        // A whole number here, while the loading bar takes a fraction. It goes to setPercent as it
        // stands.
        const int percent = intOr(j, "percent", 0);
        return made(
            [=] {
                Slider* s = Slider::create();
                s->loadBarTexture(bar);
                s->loadProgressBarTexture(progress);
                s->loadSlidBallTextures(ball, ballPressed, ballDisabled);
                s->setPercent(percent);
                return s;
            },
            kIsWidget);
    }
    if (kind == "loading_bar") {
        const std::string picture = strOr(j, "picture");
        const TextureResType type = textureType(j);
        const float percent = numberOr(j, "percent", 0);
        const std::string_view d = viewOr(j, "direction", "left");
        if (d != "left" && d != "right") fail("\"direction\" must be left or right");
        // Decided now because `d` is a view into the tree and must not be captured.
        const auto direction = d == "left" ? LoadingBar::Direction::LEFT : LoadingBar::Direction::RIGHT;
        return made(
            [=] {
                LoadingBar* b = LoadingBar::create();
                b->loadTexture(picture, type);
                b->setPercent(percent);
                b->setDirection(direction);
                return b;
            },
            kIsWidget);
    }
    // Counts as a layout too, so it may stand as a page of a page_view, and its scroll flag makes
    // Reader::node look for "inner_size".
    if (kind == "scroll_view") {
        const ScrollKeys keys = ScrollKeys::of(j);
        return made(
            [=] {
                ScrollView* sv = ScrollView::create();
                keys.apply(sv);
                return sv;
            },
            kIsWidget | kIsLayout | kIsScrollView);
    }
    if (kind == "list_view") {
        const ScrollKeys keys = ScrollKeys::of(j);
        const float margin = numberOr(j, "items_margin", 0);
        const std::string_view g = viewOr(j, "gravity", "left");
        // Built once and searched in order. "center" means the horizontal centre; the vertical one
        // has its own name.
        static const std::pair<const char*, ListView::Gravity> gravities[] = {
            {"left", ListView::Gravity::LEFT},
            {"right", ListView::Gravity::RIGHT},
            {"center", ListView::Gravity::CENTER_HORIZONTAL},
            {"top", ListView::Gravity::TOP},
            {"bottom", ListView::Gravity::BOTTOM},
            {"center_vertical", ListView::Gravity::CENTER_VERTICAL}};
        auto it =
            std::find_if(std::begin(gravities), std::end(gravities), [&](auto& p) { return g == p.first; });
        if (it == std::end(gravities)) fail("unknown \"gravity\"");
        const ListView::Gravity gravity = it->second;
        return made(
            [=] {
                ListView* lv = ListView::create();
                keys.apply(lv);
                lv->setItemsMargin(margin);
                lv->setGravity(gravity);
                return lv;
            },
            kIsWidget | kIsLayout | kIsScrollView | kIsListView);
    }
    // Has no scroll flag, so "inner_size" is not read for it. Its own keys, "threshold" and
    // "current", are handled in Reader::node once the children are read.
    if (kind == "page_view") return made([] { return PageView::create(); }, kIsWidget | kIsLayout | kIsPageView);
    // The mere presence of "frame" decides; "picture" is then not read. The type 0 means that a
    // sprite cannot be a list item or a page directly.
    if (kind == "sprite") {
        // The picture's name is kept even when it is not shipped, so the node is always there to bind.
        if (member(j, "frame"))
            return made(
                [frame = strOr(j, "frame")] {
                    Sprite* s = Sprite::create();
                    s->setSpriteFrame(frame);
                    return s;
                },
                0);
        return made(
            [picture = strOr(j, "picture")] {
                Sprite* s = Sprite::create();
                s->setTexture(picture);
                return s;
            },
            0);
    }
    if (kind == "particle") {
        // The return type is spelled out because the two returns have different pointer types.
        return made(
            [file = strOr(j, "file")]() -> Node* {
                if (ParticleSystemQuad* p = ParticleSystemQuad::create(file)) return p;
                return Node::create(); // a missing effect shows nothing, but its place stays bindable
            },
            0);
    }
    fail("unknown kind \"" + std::string(kind) + "\"");
}

// A file a blueprint was read from, as it was then. Its text is kept only while the stamp alone could
// miss a rewrite.
struct KeptFile {
    // The resolved name, as stampOf and getContents take it.
    std::string path;
    FileStamp stamp;
    std::shared_ptr<const std::string> text;
};

// A file's text and its tree, which points into it.
struct ReadText {
    // Shared so that a KeptFile can hold on to the text after the Reader is gone. It must not be
    // replaced while the tree is in use.
    std::shared_ptr<const std::string> text;
    JsonTree tree;
};

// The tree of a layout text: its root object, or a failure saying why not.
JsonRef layoutDocument(JsonTree& tree, std::string_view text, const std::string& what) {
    // Each level of nodes costs two levels of JSON, the object and its "children" list, hence 2 *
    // 64 + 8 = 136. The failing cases throw, so nothing falls through.
    switch (tree.read(text, 2 * kMaxTreeDepth + 8)) {
    case JsonTree::Read::TooDeep: fail(what + " nests too deeply");
    case JsonTree::Read::Malformed: fail(what + " is not a layout file");
    case JsonTree::Read::Ok: break;
    }
    const JsonRef doc = tree.root();
    if (!doc.isObject()) fail(what + " is not a layout file");
    return doc;
}

// Reads layout text into blueprints, checking it whole as it goes; the files it read are noted so a kept
// blueprint can tell whether it still stands for them.
struct Reader {
    std::vector<std::string> embedStack; // files being read, for cycles
    // Counts nodes over the whole reading, embedded files and repeated copies included, against
    // LayoutLoader::kMaxNodes.
    int nodes = 0;
    // Every readFile overwrites this, so it has to be used right after the call that is meant.
    JsonRef embeddedTimeline; // of the file readFile read last
    // Grows with each file read, embedded ones too, which lets a change in any of them invalidate
    // the kept blueprint.
    std::vector<KeptFile> files;
    // Held by pointer so that a tree keeps its address while the vector grows: treeOf compares
    // addresses, and JsonRefs refer to their tree.
    std::vector<std::unique_ptr<ReadText>> texts; // every text read, for as long as the reading lasts

    // What is below the copies of a repeated node, read with the first and shared by the rest.
    struct SharedChildren {
        JsonRef list; // the repeated node's "children", or missing
        bool read = false;
        std::vector<BlueprintPtr> kids;
        int nodes = 0; // how many nodes they make, embedded files included
    };

    // `shared`, when given, stands for the node's children (it is a copy of a repeated node).
    BlueprintPtr node(const JsonRef& j, int depth, SharedChildren* shared = nullptr);
    void children(Blueprint& b, const JsonRef& list, int depth);
    // Copy i of a repeated node that differs from the first only by its name, position and tag.
    BlueprintPtr numbered(const Blueprint& first, const Repeat& rep, int i, const SharedChildren& shared);
    std::shared_ptr<Blueprint> embedded(const JsonRef& j, int depth);
    BlueprintPtr readFile(const std::string& name, int depth);

    // The tree a value is of, to add copies to.
    JsonTree& treeOf(const JsonRef& j) {
        // A copy reuses values of the original by index, so it has to be added to the very tree
        // they are in.
        for (auto& t : texts)
            if (&t->tree == j.tree()) return t->tree;
        fail("a value of no text read"); // cannot happen: every value comes from a text read here
    }
};

// Makes a blueprint whose create function builds the whole embedded tree, while its keys come from
// the embedding node. Those are read with the type of the embedded root, so widget keys such as
// "touch" count when that root is a widget.
std::shared_ptr<Blueprint> Reader::embedded(const JsonRef& j, int depth) {
    const std::string file = strOr(j, "file");
    if (file.empty()) fail("a layout_file node needs \"file\"");
    BlueprintPtr root = readFile(file, depth);
    auto b = std::make_shared<Blueprint>();
    b->type = root->type;
    // Captures the root by shared pointer, which keeps the embedded blueprint alive as long as
    // this one.
    b->create = std::make_shared<const std::function<Node*(Making&)>>([root](Making& m) { return root->make(m); });
    b->keys = commonKeys(j, b->type);
    // The embedded file's own timeline runs on its root, tagged like the node, until someone plays it.
    if (embeddedTimeline) {
        // Parsed once, while the tree is still there. The step gives each node made a clone, so
        // that nodes do not share a playing position.
        RefPtr<LayoutTimeline> timeline(parseTimeline(embeddedTimeline));
        b->steps.push_back([timeline](Node* n, Making& m) {
            LayoutTimeline* t = timeline->clone();
            t->setTag(n->getTag());
            m.timelines.emplace_back(n, t);
        });
    }
    // Used up here, so that it is not taken for the timeline of another file.
    embeddedTimeline = {};
    return b;
}

// Checks the limits, picks the create function by kind, adds the steps that need more than the
// common keys, reads the children and finally decides whether the result may be kept or numbered.
// It calls itself for children and item models, so the depth test has to come before any
// recursion.
BlueprintPtr Reader::node(const JsonRef& j, int depth, SharedChildren* shared) {
    if (!j.isObject()) fail("a node must be an object");
    if (depth > kMaxTreeDepth) fail("nodes nest too deeply");
    if (++nodes > LayoutLoader::kMaxNodes) fail("too many nodes");
    const std::string_view kind = viewOr(j, "kind", "node");
    std::shared_ptr<Blueprint> b;
    if (kind == "layout_file") {
        b = embedded(j, depth);
    } else {
        b = std::make_shared<Blueprint>();
        auto [create, type] = kindOf(kind, j);
        b->create = std::make_shared<const std::function<Node*(Making&)>>(std::move(create));
        b->type = type;
        b->keys = commonKeys(j, b->type);
    }

    Size inner;
    // The type is tested first, so "inner_size" is neither read nor checked on other kinds. The
    // jump to the top follows the new size.
    if ((b->type & kIsScrollView) && sizeOf(j, "inner_size", &inner))
        b->steps.push_back([inner](Node* n, Making&) {
            auto* sv = static_cast<ui::ScrollView*>(n);
            sv->setInnerContainerSize(inner);
            sv->jumpToTop();
        });
    if (kind == "list_view") {
        if (const JsonRef m = member(j, "item_model")) {
            // The model counts towards the depth and node limits like a child, but is handed to
            // the list as its pattern and does not join b->children.
            BlueprintPtr model = node(m, depth + 1);
            // The cast to Widget in the step below rests on this test.
            if (!(model->type & kIsWidget)) fail("\"item_model\" must be a widget");
            b->steps.push_back([model](Node* n, Making& making) {
                static_cast<ui::ListView*>(n)->setItemModel(static_cast<ui::Widget*>(model->make(making)));
            });
        }
    }
    // Three cases: an ordinary node reads its own children, the first copy of a repeated node
    // reads them and notes the result, and later copies take over the same child blueprints.
    if (!shared) {
        children(*b, member(j, "children"), depth);
    } else if (!shared->read) {
        // The difference covers everything below the node. If the children make 3 nodes, a repeat
        // of 10 counts 10 * (1 + 3) = 40.
        const int before = nodes;
        children(*b, shared->list, depth);
        shared->kids = b->children;
        shared->nodes = nodes - before;
        shared->read = true;
    } else {
        // The same tree below each copy counts as made again.
        nodes += shared->nodes;
        if (nodes > LayoutLoader::kMaxNodes) fail("too many nodes");
        b->children = shared->kids;
    }
    if (kind == "page_view") {
        Maybe<float> threshold;
        if (member(j, "threshold")) threshold = numberOr(j, "threshold", 0);
        const int current = intOr(j, "current", 0);
        // Goes into `after` rather than `steps` because the current page refers to the children.
        b->after.push_back([threshold, current](Node* n, Making&) {
            auto* pv = static_cast<ui::PageView*>(n);
            if (threshold) pv->setCustomScrollThreshold(*threshold);
            pv->setCurrentPageIndex(current);
        });
    }
    // The kinds that may be kept or copied by number. A layout_file is not among them, so an
    // embedded tree never takes the short way in children.
    static const char* const kKeepable[] = {"node", "panel", "image", "button", "text", "atlas", "sprite"};
    // Any step or after action rules it out as well, since such work is tied to the node it was
    // made for.
    b->keepable = b->steps.empty() && b->after.empty() &&
                  std::find(std::begin(kKeepable), std::end(kKeepable), kind) != std::end(kKeepable);
    // Looks at "texture" whatever the kind is, so a value that is not a string fails here even on
    // a kind that has no use for it.
    b->usesFrames = (kind == "sprite" && member(j, "frame")) || viewOr(j, "texture", "file") == "frame";
    return b;
}

// Collects the child blueprints and expands "repeat" on the way. The list is built aside and moved
// into the blueprint at the end.
void Reader::children(Blueprint& b, const JsonRef& list, int depth) {
    if (!list) return;
    if (!list.isArray()) fail("\"children\" must be a list");
    std::vector<BlueprintPtr> kids;
    // Every child passes through here, copies included. The parent's type decides what is allowed,
    // which makes later casts to widgets or layouts hold.
    auto add = [&](BlueprintPtr child) {
        if ((b.type & kIsListView) && !(child->type & kIsWidget)) fail("list items must be widgets");
        if ((b.type & kIsPageView) && !(child->type & kIsLayout)) fail("pages must be panels");
        kids.push_back(std::move(child));
    };
    kids.reserve(list.size());
    for (size_t k = 0; k < list.size(); ++k) {
        const JsonRef c = list.item(k);
        std::optional<Repeat> rep = repeatOf(c);
        if (!rep) {
            add(node(c, depth + 1));
            continue;
        }
        // One per repeated node, so copies share children among themselves but not with another
        // repeat in the same list.
        SharedChildren shared;
        shared.list = member(c, "children");
        JsonTree& tree = treeOf(c);
        // Copy 0 is read in full, which checks all keys of the node. Only on that ground may later
        // copies skip the reading.
        BlueprintPtr first = node(rep->copy(tree, 0), depth + 1, &shared);
        add(first);
        // With a count of 100 and "%d" only in the name, 99 copies are derived without reading
        // JSON again. If a picture name holds "%d", or the node is not keepable, each copy is
        // written into the tree and read like the first.
        for (int i = 1; i < rep->count; ++i)
            add(first->keepable && rep->onlyNameNumbered ? numbered(*first, *rep, i, shared)
                                                          : node(rep->copy(tree, i), depth + 1, &shared));
    }
    b.children = std::move(kids);
}

// Does by hand what node would do for a written-out copy: it counts the nodes, numbers the name
// and checks the ranges. A key that starts to differ between copies has to be handled both here
// and in Repeat::copy.
BlueprintPtr Reader::numbered(const Blueprint& first, const Repeat& rep, int i, const SharedChildren& shared) {
    nodes += 1 + shared.nodes;
    if (nodes > LayoutLoader::kMaxNodes) fail("too many nodes");
    // Copies the blueprint itself but shares the create function and the child blueprints through
    // their pointers.
    auto b = std::make_shared<Blueprint>(first);
    // Needs no type test: commonKeys has already refused a name that is not a string when the
    // first copy was read.
    if (const JsonRef name = member(rep.node, "name"))
        b->keys.name = replaceAll(std::string(name.str()), "%d", rep.number(i));
    // As the copy's keys would be read: the position a float, the tag within an int.
    const float x = rep.position.x + rep.step.x * static_cast<float>(i);
    const float y = rep.position.y + rep.step.y * static_cast<float>(i);
    // The same limit that number() sets for values read from a file, so both ways accept the same
    // layouts.
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > 1e9f || std::fabs(y) > 1e9f)
        fail("\"position\" is out of range");
    b->keys.position = Vec2(x, y);
    if (rep.tagStep != 0) {
        // Computed in 64 bits so that the test below sees the true sum. Tag 100 with step 10 gives
        // copy 3 the tag 130.
        const int64_t tag = rep.tag + static_cast<int64_t>(rep.tagStep) * i;
        if (tag < INT32_MIN || tag > INT32_MAX) fail("\"tag\" is out of range");
        b->keys.tag = static_cast<int>(tag);
    }
    return b;
}

// Reads one file, top-level or embedded, into the blueprint of its root. Leaves its entry in
// `files` and its timeline in embeddedTimeline for the caller.
BlueprintPtr Reader::readFile(const std::string& name, int depth) {
    const std::string path = LayoutLoader::resolveName(name);
    // The stack holds only the files still being read. If a embeds b and b embeds a, a is found
    // here, while two nodes side by side may embed the same file.
    if (std::find(embedStack.begin(), embedStack.end(), path) != embedStack.end())
        fail("\"" + path + "\" embeds itself");
    if (static_cast<int>(embedStack.size()) >= LayoutLoader::kMaxEmbedDepth)
        fail("layout files embed too deeply");
    // Stamped before the read: a change in between is seen as a change next time.
    std::optional<FileStamp> stamp = FileUtils::instance().stampOf(path);
    auto text = FileUtils::instance().getContents(path);
    if (!text || !stamp) fail("\"" + path + "\" is missing");
    auto& read = *texts.emplace_back(std::make_unique<ReadText>());
    // Put in its final place before parsing, because the tree points into it.
    read.text = std::make_shared<const std::string>(std::move(*text));
    const JsonRef doc = layoutDocument(read.tree, *read.text, "\"" + path + "\"");
    const JsonRef root = member(doc, "root");
    if (!root) fail("\"" + path + "\" has no root");
    KeptFile kept{path, std::move(*stamp), nullptr};
    // With the text at hand, Blueprints::find compares contents as well as stamps for this file.
    if (FileUtils::isRecent(kept.stamp, FileUtils::nowNs())) kept.text = read.text;
    files.push_back(std::move(kept));
    // A failure below skips the pop, which does no harm since the exception ends the use of this
    // Reader.
    embedStack.push_back(path);
    BlueprintPtr n = node(root, depth + 1);
    embedStack.pop_back();
    // Set after the nodes are read, because embedded files read meanwhile go through the same
    // field.
    embeddedTimeline = member(doc, "timeline");
    return n;
}

// Layout files already read, by the name asked for; one stands as long as every file it was read from
// is still the same (so a changed file or search path is read again). Telling that from the files'
// stamps spares reading them for every table.
class Blueprints {
public:
    static Blueprints& instance() {
        static Blueprints* kept = new Blueprints(); // never destroyed: layouts may be made at exit
        return *kept;
    }

    // Stored as const behind a shared pointer, so a caller can go on using an entry that keep has
    // replaced in the meantime.
    struct Kept {
        BlueprintPtr root;
        std::vector<KeptFile> files;
        // The file's own timeline as read with its tree (null when it has none; not there when it did not
        // read, so that asking for it reads the file and says why). Never run: each caller gets a copy.
        std::optional<RefPtr<LayoutTimeline>> timeline;
    };

    // Returns null when nothing is kept or when any file it was read from has changed or gone. The
    // outdated entry stays until keep overwrites it.
    std::shared_ptr<const Kept> find(const std::string& name) {
        std::shared_ptr<const Kept> kept;
        {
            // Held just long enough to copy the pointer, so the file checks below do not hold up
            // other threads.
            std::lock_guard<std::mutex> lock(m_mutex);
            auto it = m_kept.find(name);
            if (it == m_kept.end()) return nullptr;
            kept = it->second;
        }
        FileUtils& files = FileUtils::instance();
        for (const KeptFile& f : kept->files) {
            auto now = files.stampOf(f.path);
            if (!now || *now != f.stamp) return nullptr;
            // Present for files that had been written shortly before they were read, where an
            // equal stamp does not prove equal contents.
            if (f.text) {
                auto text = files.getContents(f.path);
                if (!text || *text != *f.text) return nullptr;
            }
        }
        return kept;
    }

    // The key must be the resolved name, as in find. An earlier entry of that name is replaced.
    void keep(const std::string& name, Kept kept) {
        auto shared = std::make_shared<const Kept>(std::move(kept));
        std::lock_guard<std::mutex> lock(m_mutex);
        m_kept[name] = std::move(shared);
    }

private:
    // Guards the map alone; the entries are never changed once stored.
    std::mutex m_mutex;
    std::map<std::string, std::shared_ptr<const Kept>> m_kept;
};

// Checks everything that LayoutTimeline::apply takes for granted: at least one key per track, keys
// in order of frames, and as many numbers per key as the property needs. The result is
// autoreleased, so callers that keep it wrap it in a RefPtr.
LayoutTimeline* parseTimeline(const JsonRef& t) {
    if (!t.isObject()) fail("\"timeline\" must be an object");
    const int duration = intOr(t, "duration", 0);
    if (duration < 0) fail("\"duration\" must not be negative");
    std::vector<LayoutTimeline::Track> tracks;
    if (const JsonRef ts = member(t, "tracks")) {
        if (!ts.isArray()) fail("\"tracks\" must be a list");
        for (size_t n = 0; n < ts.size(); ++n) {
            const JsonRef tj = ts.item(n);
            if (!tj.isObject()) fail("a track must be an object");
            LayoutTimeline::Track tr;
            tr.node = strOr(tj, "node");
            tr.property = strOr(tj, "property");
            // How many numbers a key of this property has. An unknown property fails here, at
            // reading, and not when the timeline plays.
            size_t arity = 0;
            if (tr.property == "position" || tr.property == "scale")
                arity = 2;
            else if (tr.property == "rotation" || tr.property == "opacity" || tr.property == "visible")
                arity = 1;
            else if (tr.property == "color")
                arity = 3;
            else
                fail("unknown track property \"" + tr.property + "\"");
            const JsonRef keys = member(tj, "keys");
            if (!keys || !keys.isArray() || keys.size() == 0) fail("a track needs keys");
            for (size_t m = 0; m < keys.size(); ++m) {
                const JsonRef kj = keys.item(m);
                if (!kj.isObject()) fail("a key must be an object");
                LayoutTimeline::Key k;
                k.frame = intOr(kj, "frame", 0);
                // Both ends are allowed: with a duration of 60, frames 0 and 60 pass and 61 fails.
                if (k.frame < 0 || k.frame > duration) fail("a key lies outside the timeline");
                const JsonRef v = member(kj, "value");
                if (!v) fail("a key needs a value");
                // A single value may stand without a list: true becomes 1, and 45 the same as
                // [45]. Lists go through the other branch.
                if (arity == 1 && (v.isNumber() || v.isBool()))
                    k.value = {v.isBool() ? (v.boolean() ? 1.f : 0.f) : number(v, "value")};
                else
                    k.value = numbers(v, "value", arity, arity);
                tr.keys.push_back(std::move(k));
            }
            // apply walks the keys in ascending order and stops at the first later one. The stable
            // sort keeps keys of the same frame in file order, so the last one written wins there.
            std::stable_sort(tr.keys.begin(), tr.keys.end(),
                             [](auto& a, auto& b) { return a.frame < b.frame; });
            tracks.push_back(std::move(tr));
        }
    }
    std::vector<LayoutTimeline::Animation> animations;
    if (const JsonRef as = member(t, "animations")) {
        if (!as.isArray()) fail("\"animations\" must be a list");
        for (size_t n = 0; n < as.size(); ++n) {
            const JsonRef aj = as.item(n);
            if (!aj.isObject()) fail("an animation must be an object");
            // An animation without "start" and "end" spans the whole timeline.
            LayoutTimeline::Animation a{strOr(aj, "name"), intOr(aj, "start", 0), intOr(aj, "end", duration)};
            // Together the three tests put both ends within 0..duration. Equal ends are allowed
            // and stand for a single frame.
            if (a.start < 0 || a.end > duration || a.start > a.end)
                fail("an animation lies outside the timeline");
            animations.push_back(std::move(a));
        }
    }
    return LayoutTimeline::create(duration, std::move(tracks), std::move(animations));
}

} // namespace

// ---- LayoutTimeline ----

LayoutTimeline* LayoutTimeline::create(int duration, std::vector<Track> tracks,
                                       std::vector<Animation> animations) {
    auto* t = new LayoutTimeline();
    t->duration_ = std::max(0, duration);
    t->tracks_ = std::move(tracks);
    t->animations_ = std::move(animations);
    // Until gotoFrameAndPlay narrows it, the playing range reaches to the end of the timeline.
    t->end_ = t->duration_;
    t->autorelease();
    return t;
}

// Takes over tracks, animations, speed and the last-frame callback, but not the range, position or
// playing state: the clone begins as a newly created timeline does.
LayoutTimeline* LayoutTimeline::clone() const {
    LayoutTimeline* t = create(duration_, tracks_, animations_);
    t->speed_ = speed_;
    t->lastFrame_ = lastFrame_;
    return t;
}

void LayoutTimeline::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // Shows the current frame at once instead of waiting for the first step. A goto made before
    // there was a target takes effect here.
    apply(current_);
}

void LayoutTimeline::gotoFrameAndPlay(int startFrame, bool loop) {
    gotoFrameAndPlay(startFrame, duration_, loop);
}

void LayoutTimeline::gotoFrameAndPlay(int startFrame, int endFrame, bool loop) {
    start_ = std::clamp(startFrame, 0, duration_);
    // The end is clamped to the start already clamped, so the range never runs backwards. With a
    // duration of 60, a call with 50 and 20 gives 50..50, which finishes at the next step.
    end_ = std::clamp(endFrame, start_, duration_);
    loop_ = loop;
    playing_ = true;
    // Counts from start_, not from frame 0.
    time_ = 0.f;
    current_ = start_;
    apply(current_);
}

// Leaves the range and the loop flag as they are; only the position changes and playing stops.
void LayoutTimeline::gotoFrameAndPause(int frame) {
    playing_ = false;
    current_ = std::clamp(frame, 0, duration_);
    time_ = 0.f;
    apply(current_);
}

// The first animation of that name is played. When there is none, it returns false and the
// timeline goes on as before.
bool LayoutTimeline::play(const std::string& animationName, bool loop) {
    for (const auto& a : animations_)
        if (a.name == animationName) {
            gotoFrameAndPlay(a.start, a.end, loop);
            return true;
        }
    return false;
}

void LayoutTimeline::step(float dt) {
    if (!playing_ || !target_) return;
    // Kept in frames, not seconds, fractions included, so short steps are not lost.
    time_ += dt * speed_ * kFramesPerSecond;
    const int length = end_ - start_;
    // The small addition makes up for rounding: a sum of 2.99999 that ought to be 3 counts as
    // frame 3 instead of 2.
    int frame = start_ + static_cast<int>(time_ + 1e-4f);
    if (frame >= end_) {
        if (loop_ && length > 0) {
            // Carries the surplus into the next round: with a range of 10..30 and time_ at 23.5,
            // 3.5 remains and the frame is 13. An empty range does not loop, which also keeps fmod
            // from a length of 0.
            time_ = std::fmod(time_, static_cast<float>(length));
            frame = start_ + static_cast<int>(time_ + 1e-4f);
            // Shows the end frame before starting over, so that a key placed there takes effect
            // even when the step jumped past it.
            apply(end_);
            if (lastFrame_) lastFrame_();
        } else {
            frame = end_;
            playing_ = false;
        }
    }
    current_ = frame;
    apply(frame);
    // Called after frame and state are settled, so a callback that starts another animation is not
    // overwritten by this step.
    if (!playing_ && lastFrame_) lastFrame_();
}

void LayoutTimeline::apply(int frame) {
    if (!target_) return;
    for (const auto& tr : tracks_) {
        // An empty path means the target itself. The path is looked up each time, so nodes added
        // or removed while playing are taken into account, and a track whose node is not found is
        // skipped.
        Node* n = tr.node.empty() ? target_ : target_->getChildByPath(tr.node);
        if (!n || tr.keys.empty()) continue;
        // The value at the frame: held before the first and after the last key, linear between keys;
        // visibility switches at its keys.
        const Key* before = &tr.keys.front();
        const Key* after = nullptr;
        for (const auto& k : tr.keys) {
            if (k.frame <= frame)
                before = &k;
            else {
                after = &k;
                break;
            }
        }
        std::vector<float> v = before->value;
        // The test on before->frame fails only ahead of the first key, where `before` and `after`
        // are the same key and the division would be by 0. With keys 0 at frame 0 and 100 at frame
        // 20, frame 5 gives t = 0.25 and the value 25.
        if (after && before->frame <= frame && tr.property != "visible") {
            const float t =
                static_cast<float>(frame - before->frame) / static_cast<float>(after->frame - before->frame);
            for (size_t i = 0; i < v.size(); ++i)
                v[i] = before->value[i] + (after->value[i] - before->value[i]) * t;
        }
        // parseTimeline has made sure that there are enough values for the property, but not that
        // they lie within 0..255, so opacity and colour are clamped before the cast to bytes.
        if (tr.property == "position")
            n->setPosition(Vec2(v[0], v[1]));
        else if (tr.property == "scale") {
            n->setScaleX(v[0]);
            n->setScaleY(v[1]);
        } else if (tr.property == "rotation")
            n->setRotation(v[0]);
        else if (tr.property == "opacity")
            n->setOpacity(static_cast<uint8_t>(std::clamp(v[0], 0.f, 255.f)));
        else if (tr.property == "visible")
            n->setVisible(v[0] != 0.f);
        else if (tr.property == "color")
            n->setColor(Color3B(static_cast<uint8_t>(std::clamp(v[0], 0.f, 255.f)),
                                static_cast<uint8_t>(std::clamp(v[1], 0.f, 255.f)),
                                static_cast<uint8_t>(std::clamp(v[2], 0.f, 255.f))));
    }
}

// ---- LayoutLoader ----

std::string LayoutLoader::resolveName(const std::string& name) {
    static const std::string csb = ".csb", ours = ".layout.json";
    if (name.size() >= ours.size() && name.compare(name.size() - ours.size(), ours.size(), ours) == 0)
        return name;
    if (name.size() >= csb.size() && name.compare(name.size() - csb.size(), csb.size(), csb) == 0)
        return name.substr(0, name.size() - csb.size()) + ours;
    return name + ours;
}

// Finds or reads the blueprint, then takes a ready tree from KeptTrees if there is one for it, or
// has one made. Returns null after logging when anything fails.
Node* LayoutLoader::createNode(const std::string& name) {
    try {
        const std::string path = resolveName(name);
        BlueprintPtr root;
        if (auto kept = Blueprints::instance().find(path)) root = kept->root;
        if (!root) {
            Reader r;
            root = r.readFile(name, 0);
            // The files are moved out of the Reader, but its texts stay there, so the timeline has
            // to be parsed below while `r` still exists.
            Blueprints::Kept kept{root, std::move(r.files), std::nullopt};
            // A table that shows a layout usually runs its timeline too: read it now, from the text read.
            try {
                // At this point the field holds the timeline of the outermost file. A faulty one
                // leaves kept.timeline empty without failing the nodes, and createTimeline then
                // reads the file again and logs the reason.
                kept.timeline = r.embeddedTimeline ? RefPtr<LayoutTimeline>(parseTimeline(r.embeddedTimeline))
                                                   : RefPtr<LayoutTimeline>();
            } catch (const LoadError&) {
            }
            Blueprints::instance().keep(path, std::move(kept));
        }
        if (Node* kept = KeptTrees::instance().take(path, root)) return kept;
        return KeptTrees::instance().make(path, root);
    } catch (const std::exception& e) {
        log("layout: cannot load %s: %s", name.c_str(), e.what());
        return nullptr;
    }
}

void LayoutLoader::setKeptNodeLimit(size_t nodes) { KeptTrees::instance().setLimit(nodes); }

size_t LayoutLoader::keptNodeLimit() { return KeptTrees::instance().limit(); }

void LayoutLoader::tidyKeptTrees() { KeptTrees::instance().tidy(); }

// The blueprint is used once and not kept. The text is not copied, so it has to stay valid during
// the call.
Node* LayoutLoader::createNodeFromText(std::string_view text, const std::string& nameForLog) {
    try {
        Reader r;
        // The tree is placed among the Reader's texts because treeOf searches there when a node is
        // repeated.
        auto& read = *r.texts.emplace_back(std::make_unique<ReadText>());
        const JsonRef root = member(layoutDocument(read.tree, text, "the text"), "root");
        if (!root) fail("no root");
        BlueprintPtr b = r.node(root, 0);
        Making m;
        return m.finish(b->make(m));
    } catch (const std::exception& e) {
        log("layout: cannot load %s: %s", nameForLog.c_str(), e.what());
        return nullptr;
    }
}

// Null has two meanings: the text has no timeline, which is not logged, or it could not be read,
// which is.
LayoutTimeline* LayoutLoader::createTimelineFromText(std::string_view text, const std::string& nameForLog) {
    try {
        JsonTree tree;
        const JsonRef t = member(layoutDocument(tree, text, "the text"), "timeline");
        if (!t) return nullptr;
        return parseTimeline(t);
    } catch (const std::exception& e) {
        log("layout: cannot read the timeline of %s: %s", nameForLog.c_str(), e.what());
        return nullptr;
    }
}

LayoutTimeline* LayoutLoader::createTimeline(const std::string& name) {
    const std::string path = resolveName(name);
    // As it was read with the file's tree, while the file stays as it was: a table's start reads and
    // parses its layout once.
    if (auto kept = Blueprints::instance().find(path); kept && kept->timeline)
        return *kept->timeline ? (*kept->timeline)->clone() : nullptr;
    // Reached when nothing is kept under this name, when a file has changed, or when the kept
    // timeline did not parse. The text read here is not kept, so the next call may read it again.
    auto text = FileUtils::instance().getContents(path);
    if (!text) {
        log("layout: %s is missing", path.c_str());
        return nullptr;
    }
    return createTimelineFromText(*text, path);
}

} // namespace gx
