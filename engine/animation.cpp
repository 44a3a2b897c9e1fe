/*
 * Builds frame sequences from cached frames, numbered pictures or one strip picture, and plays
 * them on a sprite by turning an action's progress into a frame index. The builders go through
 * create(), which returns an autoreleased object, so a caller that keeps one must hold a
 * reference. Animate works out its duration once, when it is made, but reads the frames and loops
 * from the shared Animation at each update. Finish setting up an Animation before making an
 * Animate from it.
 */
#include "engine/animation.h"

#include <cstdio>

#include "engine/plist.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"

namespace gx {

Animation* Animation::create() {
    auto* a = new Animation();
    a->autorelease();
    return a;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops) {
    Animation* a = create();
    // Null entries are dropped by addSpriteFrame, so the animation can be shorter than the list.
    for (SpriteFrame* f : frames)
        a->addSpriteFrame(f);
    a->delay_ = delayPerUnit;
    a->loops_ = loops;
    return a;
}

Animation* Animation::createFromFolder(const std::string& folder, float delayPerUnit, Vec2* anchor) {
    ValueMap data = getValueMapFromFile(folder + "/data.plist");
    auto frames = data.find("Frames");
    if (frames == data.end()) return nullptr;
    int count = frames->second.asInt();
    // The folder's description is outside input: keep the count to what a folder of pictures can hold.
    if (count <= 0 || count > 10000) return nullptr;
    // The anchor is written only after the count is accepted. Each missing coordinate falls back
    // to 0.5 on its own.
    if (anchor) {
        auto ax = data.find("AnchorPointX"), ay = data.find("AnchorPointY");
        *anchor = Vec2(ax == data.end() ? 0.5f : ax->second.asFloat(),
                       ay == data.end() ? 0.5f : ay->second.asFloat());
    }
    Animation* a = create();
    a->delay_ = delayPerUnit;
    for (int i = 1; i <= count; ++i) {
        std::string file = folder + "/" + std::to_string(i) + ".png";
        Size size;
        TextureCache::instance().sizeOf(file, &size);
        // A picture that is not shipped still names its frame, so what plays can be seen.
        a->addSpriteFrame(SpriteFrame::create(file, Rect(Vec2::ZERO, size)));
    }
    return a;
}

Animation* Animation::createFromStrip(const std::string& file, int count, float delayPerUnit, bool vertical) {
    Size size;
    if (count <= 0 || !TextureCache::instance().sizeOf(file, &size)) return nullptr;
    Animation* a = create();
    a->delay_ = delayPerUnit;
    // A 300 by 50 strip with count 3 gives cells 100 wide and 50 high, starting at x = 0, 100 and
    // 200. The division is in floats, so an uneven width gives fractional cells instead of lost
    // pixels.
    const float w = vertical ? size.width : size.width / static_cast<float>(count);
    const float h = vertical ? size.height / static_cast<float>(count) : size.height;
    for (int i = 0; i < count; ++i) {
        Rect r =
            vertical ? Rect(0, h * static_cast<float>(i), w, h) : Rect(w * static_cast<float>(i), 0, w, h);
        a->addSpriteFrame(SpriteFrame::create(file, r));
    }
    return a;
}

Animation* Animation::createFromFrameNames(const std::string& pattern, int first, int last,
                                           float delayPerUnit) {
    if (last < first) return nullptr;
    Animation* a = create();
    a->delay_ = delayPerUnit;
    for (int i = first; i <= last; ++i) {
        char name[512];
        std::snprintf(name, sizeof name, pattern.c_str(), i);
        SpriteFrame* f = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        // The partly filled animation needs no cleanup, since create() has already autoreleased
        // it.
        if (!f) return nullptr;
        a->addSpriteFrame(f);
    }
    return a;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame) frames_.emplace_back(frame);
}

bool Animation::addSpriteFrameWithFile(const std::string& file) {
    Size size;
    if (!TextureCache::instance().exists(file)) return false;
    TextureCache::instance().sizeOf(file, &size);
    addSpriteFrame(SpriteFrame::create(file, Rect(Vec2::ZERO, size)));
    return true;
}

Animation* Animation::clone() const {
    Animation* a = create();
    // Copies the list of references, not the frames: both animations show the same SpriteFrame
    // objects, but adding to one list leaves the other alone.
    a->frames_ = frames_;
    a->delay_ = delay_;
    a->loops_ = loops_;
    a->restore_ = restore_;
    return a;
}

Animate* Animate::create(Animation* animation) {
    if (!animation) return nullptr;
    auto* a = new Animate();
    a->animation_ = animation;
    // The duration covers the loops too: 4 frames at 0.1 s played twice last 0.8 s.
    a->initWithDuration(animation->getDuration() * static_cast<float>(animation->getLoops()));
    a->autorelease();
    return a;
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No index equals -1, so a restarted action sets its first frame again even if it is the one
    // it showed last.
    current_ = -1;
    auto* sprite = dynamic_cast<Sprite*>(target);
    original_ = (sprite && animation_->getRestoreOriginalFrame()) ? sprite->getSpriteFrame() : nullptr;
}

void Animate::update(float t) {
    const auto& frames = animation_->getFrames();
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (frames.empty() || !sprite) return;
    // Progress is split into n * loops equal steps. With 4 frames, 2 loops and t = 0.625 the step
    // is 5, and 5 % 4 picks frame 1.
    const size_t n = frames.size();
    const unsigned loops = std::max(1u, animation_->getLoops());
    size_t index;
    // At t = 1 the modulo would wrap round to frame 0, so the last frame is picked directly.
    if (t >= 1.f) {
        index = n - 1;
    } else {
        // A step that lands on a frame's start by whole delays shows that frame despite float rounding.
        index = static_cast<size_t>(t * static_cast<float>(n * loops) + 1e-4f) % n;
    }
    if (static_cast<int>(index) != current_) {
        current_ = static_cast<int>(index);
        sprite->setSpriteFrame(frames[index].get());
    }
}

void Animate::stop() {
    // Uses target_ before the base class ends the action. A null original_ means there is nothing
    // to put back.
    if (original_)
        if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setSpriteFrame(original_.get());
    ActionInterval::stop();
}

// The copy plays its own Animation, so later changes to this one's delay or loops do not reach it.
Animate* Animate::clone() const { return create(animation_->clone()); }

Animate* Animate::reverse() const {
    const auto& frames = animation_->getFrames();
    std::vector<SpriteFrame*> rev;
    for (auto it = frames.rbegin(); it != frames.rend(); ++it)
        rev.push_back(it->get());
    Animation* a =
        Animation::createWithSpriteFrames(rev, animation_->getDelayPerUnit(), animation_->getLoops());
    a->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return create(a);
}

} // namespace gx
