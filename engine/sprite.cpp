/*
 * Builds sprites and keeps three records in step: the picture's path, the rectangle shown and an
 * optional frame object. The static creators pass a matching init method to make(), which returns
 * an autoreleased sprite or null. Choosing a picture or rectangle drops the frame, and
 * getSpriteFrame() makes one again on demand; choosing a frame copies its path and rectangle out,
 * so the getters answer alike whichever way the sprite was set.
 */
#include "engine/sprite.h"

#include <typeinfo>

#include "engine/texture_cache.h"

namespace gx {

namespace {
template <class F> Sprite* make(F&& init) {
    auto* s = new Sprite();
    // A failed sprite is deleted directly, which works because autorelease() has not yet handed it
    // to the pool.
    if (!init(s)) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}
} // namespace

Sprite* Sprite::create() {
    return make([](Sprite* s) { return s->init(); });
}
Sprite* Sprite::create(const std::string& file) {
    return make([&](Sprite* s) { return s->initWithFile(file); });
}
Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return make([&](Sprite* s) { return s->initWithFile(file, rect); });
}
Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return make([&](Sprite* s) { return s->initWithSpriteFrameName(name); });
}
Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return make([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

bool Sprite::init() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    if (file.empty()) return false;
    const TextureCache::Info found = TextureCache::instance().info(file);
    if (!found.exists) return false;
    // init() is virtual and runs before the picture is shown, so the content size taken from the
    // picture comes last and stays.
    init();
    showTexture(file, found);
    return true;
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    changed();
    if (file.empty() || !TextureCache::instance().exists(file)) return false;
    init();
    texture_ = file;
    setTextureRect(rect);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    SpriteFrame* f = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    return f && initWithSpriteFrame(f);
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    init();
    setSpriteFrame(frame);
    return true;
}

void Sprite::setTexture(const std::string& file) { showTexture(file, TextureCache::instance().info(file)); }

void Sprite::showTexture(const std::string& file, const TextureCache::Info& found) {
    changed();
    texture_ = file;
    frame_.reset();
    if (found.sized) {
        rect_ = Rect(Vec2::ZERO, found.size);
        setContentSize(found.size);
    } else {
        // With no known size the rectangle follows the node: a 40 by 30 node gets (0, 0, 40, 30).
        rect_ = Rect(Vec2::ZERO, getContentSize());
    }
}

void Sprite::setTextureRect(const Rect& rect) {
    changed();
    rect_ = rect;
    // A kept frame would describe the old rectangle, and getSpriteFrame() would go on returning
    // it.
    frame_.reset();
    setContentSize(rect.size);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    changed();
    if (!frame) return;
    frame_ = frame;
    texture_ = frame->getTexturePath();
    rect_ = frame->getRect();
    // The original size counts, not the rectangle's: a 50 by 40 piece trimmed from a 64 by 64
    // picture makes a 64 by 64 node.
    setContentSize(frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& name) {
    setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

SpriteFrame* Sprite::getSpriteFrame() const {
    if (!frame_) {
        changed();
        frame_ = SpriteFrame::create(texture_, rect_);
    }
    return frame_.get();
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    if (!frame) return false;
    if (frame_.get() == frame) return true;
    // Another frame object with the same picture and rectangle also matches; rotation, offset and
    // original size are not compared.
    return frame->getTexturePath() == texture_ && frame->getRect() == rect_;
}

// Exact type only: a subclass answers false unless it overrides this, since restoreFrom() copies
// no fields of its own.
bool Sprite::restorable() const { return typeid(*this) == typeid(Sprite); }

void Sprite::restoreFrom(const Node& fresh) {
    // The cast is unchecked, so the caller must pass a Sprite.
    const auto& f = static_cast<const Sprite&>(fresh);
    restoreNodeState(f);
    texture_ = f.texture_;
    rect_ = f.rect_;
    frame_ = f.frame_;
}

} // namespace gx
