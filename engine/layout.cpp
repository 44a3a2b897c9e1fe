#include "engine/layout.h"

#include "engine/files.h"
#include "engine/files_log.h"
#include "engine/json.h"
#include "engine/sprite.h"
#include "engine/widgets/recording_nodes.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace gx {
namespace {

using json = nlohmann::json;

struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

constexpr int kMaxTreeDepth = 64;
constexpr int kMaxRepeat = 1000;

[[noreturn]] void fail(const std::string& what) { throw LoadError(what); }

const json* member(const json& j, const char* key) {
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

float number(const json& v, const char* key) {
    if (!v.is_number()) fail(std::string("\"") + key + "\" must be a number");
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > 1e9) fail(std::string("\"") + key + "\" is out of range");
    return static_cast<float>(d);
}

float numberOr(const json& j, const char* key, float def) {
    const json* v = member(j, key);
    return v ? number(*v, key) : def;
}

int intOr(const json& j, const char* key, int def) {
    const json* v = member(j, key);
    if (!v) return def;
    if (!v->is_number_integer()) fail(std::string("\"") + key + "\" must be an integer");
    const int64_t i = v->get<int64_t>();
    if (i < INT32_MIN || i > INT32_MAX) fail(std::string("\"") + key + "\" is out of range");
    return static_cast<int>(i);
}

bool boolOr(const json& j, const char* key, bool def) {
    const json* v = member(j, key);
    if (!v) return def;
    if (!v->is_boolean()) fail(std::string("\"") + key + "\" must be true or false");
    return v->get<bool>();
}

std::string strOr(const json& j, const char* key, const std::string& def = "") {
    const json* v = member(j, key);
    if (!v) return def;
    if (!v->is_string()) fail(std::string("\"") + key + "\" must be a string");
    return v->get<std::string>();
}

std::vector<float> numbers(const json& v, const char* key, size_t minCount, size_t maxCount) {
    if (!v.is_array() || v.size() < minCount || v.size() > maxCount)
        fail(std::string("\"") + key + "\" must be a list of " + std::to_string(minCount) + " numbers");
    std::vector<float> out;
    for (const auto& e : v)
        out.push_back(number(e, key));
    return out;
}

bool vec2Of(const json& j, const char* key, Vec2* out) {
    const json* v = member(j, key);
    if (!v) return false;
    auto n = numbers(*v, key, 2, 2);
    *out = Vec2(n[0], n[1]);
    return true;
}

bool sizeOf(const json& j, const char* key, Size* out) {
    Vec2 v;
    if (!vec2Of(j, key, &v)) return false;
    if (v.x < 0 || v.y < 0) fail(std::string("\"") + key + "\" must not be negative");
    *out = Size(v.x, v.y);
    return true;
}

bool rectOf(const json& j, const char* key, Rect* out) {
    const json* v = member(j, key);
    if (!v) return false;
    auto n = numbers(*v, key, 4, 4);
    *out = Rect(n[0], n[1], n[2], n[3]);
    return true;
}

uint8_t byteOf(float f, const char* key) {
    if (f < 0 || f > 255) fail(std::string("\"") + key + "\" must be within 0..255");
    return static_cast<uint8_t>(f);
}

bool colorOf(const json& j, const char* key, Color4B* out) {
    const json* v = member(j, key);
    if (!v) return false;
    auto n = numbers(*v, key, 3, 4);
    *out = Color4B(byteOf(n[0], key), byteOf(n[1], key), byteOf(n[2], key),
                   n.size() == 4 ? byteOf(n[3], key) : 255);
    return true;
}

Color3B rgb(const Color4B& c) { return Color3B(c.r, c.g, c.b); }

ui::TextureResType textureType(const json& j) {
    const std::string t = strOr(j, "texture", "file");
    if (t == "file") return ui::TextureResType::LOCAL;
    if (t == "frame") return ui::TextureResType::PLIST;
    fail("\"texture\" must be \"file\" or \"frame\"");
}

std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    for (size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + to.size()))
        s.replace(p, from.size(), to);
    return s;
}

struct Loader {
    std::vector<std::string> embedStack; // files being loaded, for cycles
    int nodes = 0;
    // Embedded timelines start only once the whole tree has loaded: a running action keeps its node
    // alive, and a tree that fails half-way must go entirely.
    std::vector<std::pair<RefPtr<Node>, RefPtr<LayoutTimeline>>> timelines;
    std::optional<json> embeddedTimeline; // of the file loadFile read last

    Node* finish(Node* root) {
        for (auto& [node, timeline] : timelines)
            node->runAction(timeline.get());
        return root;
    }

    Node* build(const json& j, int depth);
    void buildChildren(Node* n, const json& j, int depth);
    std::vector<json> expand(const json& j);
    Node* embedded(const json& j, int depth);
    Node* loadFile(const std::string& name, int depth);
};

std::vector<json> Loader::expand(const json& j) {
    const json* r = member(j, "repeat");
    if (!r) return {j};
    if (!r->is_object()) fail("\"repeat\" must be an object");
    const int count = intOr(*r, "count", -1);
    if (count < 1 || count > kMaxRepeat) fail("\"repeat\" needs a count of 1 to 1000");
    const int start = intOr(*r, "start", 0);
    Vec2 step;
    vec2Of(*r, "step", &step);
    const int tagStep = intOr(*r, "tag_step", 0);
    std::vector<json> out;
    for (int i = 0; i < count; ++i) {
        json copy = j;
        copy.erase("repeat");
        const std::string number = std::to_string(static_cast<int64_t>(start) + i);
        // "%d" stands for the number in the node's own texts (its name, pictures, text), not in its children.
        for (auto it = copy.begin(); it != copy.end(); ++it)
            if (it->is_string()) *it = replaceAll(it->get<std::string>(), "%d", number);
        Vec2 p;
        vec2Of(copy, "position", &p);
        copy["position"] = {p.x + step.x * i, p.y + step.y * i};
        if (tagStep != 0)
            copy["tag"] = static_cast<int64_t>(intOr(copy, "tag", 0)) + static_cast<int64_t>(tagStep) * i;
        out.push_back(std::move(copy));
    }
    return out;
}

void applyCommon(Node* n, const json& j) {
    if (const json* v = member(j, "name")) {
        if (!v->is_string()) fail("\"name\" must be a string");
        n->setName(v->get<std::string>());
    }
    if (member(j, "tag")) n->setTag(intOr(j, "tag", 0));
    Vec2 v;
    if (vec2Of(j, "anchor", &v)) n->setAnchorPoint(v);
    if (vec2Of(j, "position", &v)) n->setPosition(v);
    if (const json* s = member(j, "scale")) {
        if (s->is_number()) {
            n->setScale(number(*s, "scale"));
        } else {
            auto xy = numbers(*s, "scale", 2, 2);
            n->setScaleX(xy[0]);
            n->setScaleY(xy[1]);
        }
    }
    n->setRotation(numberOr(j, "rotation", n->getRotation()));
    if (vec2Of(j, "skew", &v)) {
        n->setSkewX(v.x);
        n->setSkewY(v.y);
    }
    n->setFlippedX(boolOr(j, "flip_x", n->isFlippedX()));
    n->setFlippedY(boolOr(j, "flip_y", n->isFlippedY()));
    if (member(j, "z")) n->setLocalZOrder(intOr(j, "z", 0));
    n->setVisible(boolOr(j, "visible", n->isVisible()));
    if (member(j, "opacity")) n->setOpacity(byteOf(numberOr(j, "opacity", 255), "opacity"));
    Color4B c;
    if (colorOf(j, "color", &c)) n->setColor(rgb(c));
    if (auto* w = dynamic_cast<ui::Widget*>(n)) {
        if (member(j, "touch")) w->setTouchEnabled(boolOr(j, "touch", false));
        if (member(j, "swallow")) w->setSwallowTouches(boolOr(j, "swallow", true));
        if (member(j, "enabled")) w->setEnabled(boolOr(j, "enabled", true));
    }
    Size s;
    if (sizeOf(j, "size", &s)) {
        if (auto* w = dynamic_cast<ui::Widget*>(n)) w->ignoreContentAdaptWithSize(false);
        n->setContentSize(s);
    }
}

void applyScrollKeys(ui::ScrollView* sv, const json& j) {
    const std::string dir = strOr(j, "direction", "vertical");
    if (dir == "vertical")
        sv->setDirection(ui::ScrollView::Direction::VERTICAL);
    else if (dir == "horizontal")
        sv->setDirection(ui::ScrollView::Direction::HORIZONTAL);
    else if (dir == "both")
        sv->setDirection(ui::ScrollView::Direction::BOTH);
    else
        fail("\"direction\" must be vertical, horizontal or both");
    sv->setBounceEnabled(boolOr(j, "bounce", false));
    sv->setScrollBarEnabled(boolOr(j, "scroll_bar", true));
    sv->setClippingEnabled(boolOr(j, "clipping", true));
}

LayoutTimeline* parseTimeline(const json& t);

Node* Loader::embedded(const json& j, int depth) {
    const std::string file = strOr(j, "file");
    if (file.empty()) fail("a layout_file node needs \"file\"");
    Node* root = loadFile(file, depth);
    applyCommon(root, j);
    // The embedded file's own timeline runs on its root, tagged like the node, until someone plays it.
    if (embeddedTimeline) {
        LayoutTimeline* t = parseTimeline(*embeddedTimeline);
        t->setTag(root->getTag());
        timelines.emplace_back(root, t);
    }
    embeddedTimeline.reset();
    return root;
}

Node* makeKind(const std::string& kind, const json& j) {
    using namespace ui;
    if (kind == "node") return Node::create();
    if (kind == "panel") {
        Layout* p = Layout::create();
        Color4B c;
        if (colorOf(j, "background_color", &c)) {
            p->setBackGroundColorType(Layout::BackGroundColorType::SOLID);
            p->setBackGroundColor(rgb(c));
        }
        if (member(j, "background_opacity"))
            p->setBackGroundColorOpacity(
                byteOf(numberOr(j, "background_opacity", 255), "background_opacity"));
        if (member(j, "background_image"))
            p->setBackGroundImage(strOr(j, "background_image"), textureType(j));
        p->setClippingEnabled(boolOr(j, "clipping", false));
        return p;
    }
    if (kind == "image") {
        ImageView* v = ImageView::create();
        if (boolOr(j, "scale9", false)) v->setScale9Enabled(true);
        Rect r;
        if (rectOf(j, "cap_insets", &r)) v->setCapInsets(r);
        v->loadTexture(strOr(j, "picture"), textureType(j));
        return v;
    }
    if (kind == "button") {
        Button* b = Button::create();
        if (boolOr(j, "scale9", false)) b->setScale9Enabled(true);
        Rect r;
        if (rectOf(j, "cap_insets", &r)) b->setCapInsets(r);
        b->loadTextures(strOr(j, "normal"), strOr(j, "pressed"), strOr(j, "disabled"), textureType(j));
        b->setTitleText(strOr(j, "title"));
        b->setTitleFontSize(numberOr(j, "title_font_size", b->getTitleFontSize()));
        b->setTitleFontName(strOr(j, "title_font"));
        Color4B c;
        if (colorOf(j, "title_color", &c)) b->setTitleColor(rgb(c));
        b->setPressedActionEnabled(boolOr(j, "zoom_on_press", false));
        b->setZoomScale(numberOr(j, "zoom_scale", b->getZoomScale()));
        return b;
    }
    if (kind == "text") {
        Text* t = Text::create();
        t->setFontName(strOr(j, "font_file"));
        t->setFontSize(numberOr(j, "font_size", t->getFontSize()));
        Color4B c;
        if (colorOf(j, "text_color", &c)) t->setTextColor(c);
        Size area;
        if (sizeOf(j, "area", &area)) t->setTextAreaSize(area);
        const std::string h = strOr(j, "h_align", "left");
        if (h == "left")
            t->setTextHorizontalAlignment(TextHAlign::LEFT);
        else if (h == "center")
            t->setTextHorizontalAlignment(TextHAlign::CENTER);
        else if (h == "right")
            t->setTextHorizontalAlignment(TextHAlign::RIGHT);
        else
            fail("\"h_align\" must be left, center or right");
        t->setString(strOr(j, "text"));
        return t;
    }
    if (kind == "atlas") {
        const int w = intOr(j, "item_width", 0), h = intOr(j, "item_height", 0);
        if (w < 0 || h < 0) fail("atlas cells must not be negative");
        return TextAtlas::create(strOr(j, "text"), strOr(j, "char_map"), w, h, strOr(j, "start_char", "0"));
    }
    if (kind == "checkbox") {
        CheckBox* c = CheckBox::create();
        c->loadTextures(strOr(j, "background"), strOr(j, "background_selected"), strOr(j, "cross"),
                        strOr(j, "background_disabled"), strOr(j, "cross_disabled"), textureType(j));
        c->setSelected(boolOr(j, "selected", false));
        return c;
    }
    if (kind == "slider") {
        Slider* s = Slider::create();
        s->loadBarTexture(strOr(j, "bar"));
        s->loadProgressBarTexture(strOr(j, "progress_bar"));
        s->loadSlidBallTextures(strOr(j, "ball"), strOr(j, "ball_pressed"), strOr(j, "ball_disabled"));
        s->setPercent(intOr(j, "percent", 0));
        return s;
    }
    if (kind == "loading_bar") {
        LoadingBar* b = LoadingBar::create();
        b->loadTexture(strOr(j, "picture"), textureType(j));
        b->setPercent(numberOr(j, "percent", 0));
        const std::string d = strOr(j, "direction", "left");
        if (d != "left" && d != "right") fail("\"direction\" must be left or right");
        b->setDirection(d == "left" ? LoadingBar::Direction::LEFT : LoadingBar::Direction::RIGHT);
        return b;
    }
    if (kind == "scroll_view") {
        ScrollView* sv = ScrollView::create();
        applyScrollKeys(sv, j);
        return sv;
    }
    if (kind == "list_view") {
        ListView* lv = ListView::create();
        applyScrollKeys(lv, j);
        lv->setItemsMargin(numberOr(j, "items_margin", 0));
        const std::string g = strOr(j, "gravity", "left");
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
        lv->setGravity(it->second);
        return lv;
    }
    if (kind == "page_view") return PageView::create();
    if (kind == "sprite") {
        // The picture's name is kept even when it is not shipped, so the node is always there to bind.
        Sprite* s = Sprite::create();
        if (member(j, "frame")) {
            s->setSpriteFrame(strOr(j, "frame"));
        } else {
            s->setTexture(strOr(j, "picture"));
        }
        return s;
    }
    if (kind == "particle") {
        const std::string file = strOr(j, "file");
        if (ParticleSystemQuad* p = ParticleSystemQuad::create(file)) return p;
        return Node::create(); // a missing effect shows nothing, but its place stays bindable
    }
    fail("unknown kind \"" + kind + "\"");
}

Node* Loader::build(const json& j, int depth) {
    if (!j.is_object()) fail("a node must be an object");
    if (depth > kMaxTreeDepth) fail("nodes nest too deeply");
    if (++nodes > LayoutLoader::kMaxNodes) fail("too many nodes");
    const std::string kind = strOr(j, "kind", "node");
    Node* n = kind == "layout_file" ? embedded(j, depth) : makeKind(kind, j);
    if (kind != "layout_file") applyCommon(n, j);
    // What a layout makes passes opacity and colour on to what it holds.
    n->setCascadeOpacityEnabled(true);
    n->setCascadeColorEnabled(true);

    Size inner;
    if (auto* sv = dynamic_cast<ui::ScrollView*>(n); sv && sizeOf(j, "inner_size", &inner)) {
        sv->setInnerContainerSize(inner);
        sv->jumpToTop();
    }
    if (kind == "list_view") {
        auto* lv = static_cast<ui::ListView*>(n);
        if (const json* m = member(j, "item_model")) {
            auto* model = dynamic_cast<ui::Widget*>(build(*m, depth + 1));
            if (!model) fail("\"item_model\" must be a widget");
            lv->setItemModel(model);
        }
    }
    buildChildren(n, j, depth);
    if (kind == "page_view") {
        auto* pv = static_cast<ui::PageView*>(n);
        if (member(j, "threshold")) pv->setCustomScrollThreshold(numberOr(j, "threshold", 0));
        pv->setCurrentPageIndex(intOr(j, "current", 0));
    }
    return n;
}

void Loader::buildChildren(Node* n, const json& j, int depth) {
    const json* children = member(j, "children");
    if (!children) return;
    if (!children->is_array()) fail("\"children\" must be a list");
    for (const json& c : *children) {
        for (const json& one : expand(c)) {
            Node* child = build(one, depth + 1);
            if (auto* lv = dynamic_cast<ui::ListView*>(n)) {
                auto* item = dynamic_cast<ui::Widget*>(child);
                if (!item) fail("list items must be widgets");
                lv->pushBackCustomItem(item);
            } else if (auto* pv = dynamic_cast<ui::PageView*>(n)) {
                auto* page = dynamic_cast<ui::Layout*>(child);
                if (!page) fail("pages must be panels");
                pv->addPage(page);
            } else {
                n->addChild(child, child->getLocalZOrder());
            }
        }
    }
}

Node* Loader::loadFile(const std::string& name, int depth) {
    const std::string path = LayoutLoader::resolveName(name);
    if (std::find(embedStack.begin(), embedStack.end(), path) != embedStack.end())
        fail("\"" + path + "\" embeds itself");
    if (static_cast<int>(embedStack.size()) >= LayoutLoader::kMaxEmbedDepth)
        fail("layout files embed too deeply");
    auto text = FileUtils::instance().getContents(path);
    if (!text) fail("\"" + path + "\" is missing");
    if (!jsonWithinDepth(*text, 2 * kMaxTreeDepth + 8)) fail("\"" + path + "\" nests too deeply");
    json doc = json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) fail("\"" + path + "\" is not a layout file");
    const json* root = member(doc, "root");
    if (!root) fail("\"" + path + "\" has no root");
    embedStack.push_back(path);
    Node* n = build(*root, depth + 1);
    embedStack.pop_back();
    embeddedTimeline.reset();
    if (const json* t = member(doc, "timeline")) embeddedTimeline = *t;
    return n;
}

LayoutTimeline* parseTimeline(const json& t) {
    if (!t.is_object()) fail("\"timeline\" must be an object");
    const int duration = intOr(t, "duration", 0);
    if (duration < 0) fail("\"duration\" must not be negative");
    std::vector<LayoutTimeline::Track> tracks;
    if (const json* ts = member(t, "tracks")) {
        if (!ts->is_array()) fail("\"tracks\" must be a list");
        for (const json& tj : *ts) {
            if (!tj.is_object()) fail("a track must be an object");
            LayoutTimeline::Track tr;
            tr.node = strOr(tj, "node");
            tr.property = strOr(tj, "property");
            size_t arity = 0;
            if (tr.property == "position" || tr.property == "scale")
                arity = 2;
            else if (tr.property == "rotation" || tr.property == "opacity" || tr.property == "visible")
                arity = 1;
            else if (tr.property == "color")
                arity = 3;
            else
                fail("unknown track property \"" + tr.property + "\"");
            const json* keys = member(tj, "keys");
            if (!keys || !keys->is_array() || keys->empty()) fail("a track needs keys");
            for (const json& kj : *keys) {
                if (!kj.is_object()) fail("a key must be an object");
                LayoutTimeline::Key k;
                k.frame = intOr(kj, "frame", 0);
                if (k.frame < 0 || k.frame > duration) fail("a key lies outside the timeline");
                const json* v = member(kj, "value");
                if (!v) fail("a key needs a value");
                if (arity == 1 && (v->is_number() || v->is_boolean()))
                    k.value = {v->is_boolean() ? (v->get<bool>() ? 1.f : 0.f) : number(*v, "value")};
                else
                    k.value = numbers(*v, "value", arity, arity);
                tr.keys.push_back(std::move(k));
            }
            std::stable_sort(tr.keys.begin(), tr.keys.end(),
                             [](auto& a, auto& b) { return a.frame < b.frame; });
            tracks.push_back(std::move(tr));
        }
    }
    std::vector<LayoutTimeline::Animation> animations;
    if (const json* as = member(t, "animations")) {
        if (!as->is_array()) fail("\"animations\" must be a list");
        for (const json& aj : *as) {
            if (!aj.is_object()) fail("an animation must be an object");
            LayoutTimeline::Animation a{strOr(aj, "name"), intOr(aj, "start", 0), intOr(aj, "end", duration)};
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
    t->end_ = t->duration_;
    t->autorelease();
    return t;
}

LayoutTimeline* LayoutTimeline::clone() const {
    LayoutTimeline* t = create(duration_, tracks_, animations_);
    t->speed_ = speed_;
    t->lastFrame_ = lastFrame_;
    return t;
}

void LayoutTimeline::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    apply(current_);
}

void LayoutTimeline::gotoFrameAndPlay(int startFrame, bool loop) {
    gotoFrameAndPlay(startFrame, duration_, loop);
}

void LayoutTimeline::gotoFrameAndPlay(int startFrame, int endFrame, bool loop) {
    start_ = std::clamp(startFrame, 0, duration_);
    end_ = std::clamp(endFrame, start_, duration_);
    loop_ = loop;
    playing_ = true;
    time_ = 0.f;
    current_ = start_;
    apply(current_);
}

void LayoutTimeline::gotoFrameAndPause(int frame) {
    playing_ = false;
    current_ = std::clamp(frame, 0, duration_);
    time_ = 0.f;
    apply(current_);
}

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
    time_ += dt * speed_ * kFramesPerSecond;
    const int length = end_ - start_;
    int frame = start_ + static_cast<int>(time_ + 1e-4f);
    if (frame >= end_) {
        if (loop_ && length > 0) {
            time_ = std::fmod(time_, static_cast<float>(length));
            frame = start_ + static_cast<int>(time_ + 1e-4f);
            apply(end_);
            if (lastFrame_) lastFrame_();
        } else {
            frame = end_;
            playing_ = false;
        }
    }
    current_ = frame;
    apply(frame);
    if (!playing_ && lastFrame_) lastFrame_();
}

void LayoutTimeline::apply(int frame) {
    if (!target_) return;
    for (const auto& tr : tracks_) {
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
        if (after && before->frame <= frame && tr.property != "visible") {
            const float t =
                static_cast<float>(frame - before->frame) / static_cast<float>(after->frame - before->frame);
            for (size_t i = 0; i < v.size(); ++i)
                v[i] = before->value[i] + (after->value[i] - before->value[i]) * t;
        }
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

Node* LayoutLoader::createNode(const std::string& name) {
    Loader l;
    try {
        return l.finish(l.loadFile(name, 0));
    } catch (const std::exception& e) {
        log("layout: cannot load %s: %s", name.c_str(), e.what());
        return nullptr;
    }
}

Node* LayoutLoader::createNodeFromText(std::string_view text, const std::string& nameForLog) {
    Loader l;
    try {
        if (!jsonWithinDepth(text, 2 * kMaxTreeDepth + 8)) fail("the text nests too deeply");
        json doc = json::parse(text.begin(), text.end(), nullptr, false);
        if (doc.is_discarded() || !doc.is_object()) fail("not a layout file");
        const json* root = member(doc, "root");
        if (!root) fail("no root");
        return l.finish(l.build(*root, 0));
    } catch (const std::exception& e) {
        log("layout: cannot load %s: %s", nameForLog.c_str(), e.what());
        return nullptr;
    }
}

LayoutTimeline* LayoutLoader::createTimelineFromText(std::string_view text, const std::string& nameForLog) {
    try {
        if (!jsonWithinDepth(text, 2 * kMaxTreeDepth + 8)) fail("the text nests too deeply");
        json doc = json::parse(text.begin(), text.end(), nullptr, false);
        if (doc.is_discarded() || !doc.is_object()) fail("not a layout file");
        const json* t = member(doc, "timeline");
        if (!t) return nullptr;
        return parseTimeline(*t);
    } catch (const std::exception& e) {
        log("layout: cannot read the timeline of %s: %s", nameForLog.c_str(), e.what());
        return nullptr;
    }
}

LayoutTimeline* LayoutLoader::createTimeline(const std::string& name) {
    const std::string path = resolveName(name);
    auto text = FileUtils::instance().getContents(path);
    if (!text) {
        log("layout: %s is missing", path.c_str());
        return nullptr;
    }
    return createTimelineFromText(*text, path);
}

} // namespace gx
