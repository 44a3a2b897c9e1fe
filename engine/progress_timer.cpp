/*
 * Pairs a sprite with a stored percentage and takes its size from the sprite; the object create
 * returns belongs to the release pool until someone retains it.
 */
#include "engine/progress_timer.h"

#include <algorithm>

namespace gx {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    if (!sprite) return nullptr;
    auto* p = new ProgressTimer();
    p->initWithSprite(sprite);
    p->autorelease();
    return p;
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setSprite(sprite);
    return sprite != nullptr;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    // Without a sprite the old size stays.
    if (sprite) setContentSize(sprite->getContentSize());
}

void ProgressTimer::setPercentage(float percent) { percentage_ = std::clamp(percent, 0.f, 100.f); }

} // namespace gx
