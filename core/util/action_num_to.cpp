/*
 * Steps a node through a list of points over a fixed time, and also offers a separate spline
 * formula. Once started, each update turns the time share into a list index, ticks if the point
 * differs from the last one, and places the node. The remembered last point links startWithTarget,
 * update and updatePosition.
 */
#include "core/util/action_num_to.h"

#include "core/util/platform_hooks.h"
#include "engine/node.h"

#include <algorithm>
#include <cmath>

ActionNumTo* ActionNumTo::create(float duration, const std::vector<gx::Vec2>& points, float tension,
                                 bool eased) {
    auto* a = new ActionNumTo();
    // The new object already holds one reference, so release destroys it on failure, while
    // autorelease hands it to the pool.
    if (!a->initWithDuration(duration, points, tension, eased)) {
        a->release();
        return nullptr;
    }
    a->autorelease();
    return a;
}

bool ActionNumTo::initWithDuration(float duration, const std::vector<gx::Vec2>& points, float tension,
                                   bool eased) {
    if (!gx::ActionInterval::initWithDuration(duration)) return false;
    points_ = points;
    tension_ = tension;
    eased_ = eased;
    return true;
}

ActionNumTo* ActionNumTo::clone() const { return create(duration_, points_, tension_, eased_); }

ActionNumTo* ActionNumTo::reverse() const {
    std::vector<gx::Vec2> reversed(points_.rbegin(), points_.rend());
    return create(duration_, reversed, tension_, eased_);
}

void ActionNumTo::startWithTarget(gx::Node* target) {
    gx::ActionInterval::startWithTarget(target);
    // One point (or none) has no steps between points: a share of 1 keeps the index at 0 instead of
    // dividing by zero.
    stepShare_ = points_.size() >= 2 ? 1.f / static_cast<float>(points_.size() - 1) : 1.f;
    previous_ = target ? target->getPosition() : gx::Vec2();
}

// The eased curve creeps at both ends and rushes through the middle: 0.25 gives 0.0625, 0.5 gives
// 0.5 and 0.75 gives 0.9375.
float ActionNumTo::changeTime(float t) const {
    if (!eased_) return t;
    const float u = 2.f * t;
    if (u < 1.f) return 0.5f * std::pow(2.f, 6.f * (u - 1.f));
    return 0.5f * (2.f - std::pow(2.f, 6.f * (1.f - u)));
}

void ActionNumTo::update(float t) {
    if (points_.empty() || !target_) return;
    const long last = static_cast<long>(points_.size()) - 1;
    long index = last;
    // With five points the share is 0.25, so an eased 0.5 lands on index 2. The eased value stays
    // below 1 until the time is up, hence the separate case that guarantees the last point.
    if (t < 1.f) index = std::clamp(static_cast<long>(changeTime(t) / stepShare_), 0L, last);
    const gx::Vec2 point = points_[static_cast<std::size_t>(index)];
    // Compared before updatePosition overwrites previous_; frames that stay on one point are
    // silent, as is a first point equal to the starting position.
    if (point != previous_) playGameSound(kTickSound);
    updatePosition(point);
}

// An override has to call this version, or previous_ goes stale and the tick repeats on every
// frame.
void ActionNumTo::updatePosition(const gx::Vec2& point) {
    if (target_) target_->setPosition(point);
    previous_ = point;
}

// The four weights sum to 1. At t = 0 only p1 counts and at t = 1 only p2; p0 and p3 just bend the
// path between, and a tension of 1 removes their influence.
gx::Vec2 ccCardinalSplineAt2(const gx::Vec2& p0, const gx::Vec2& p1, const gx::Vec2& p2, const gx::Vec2& p3,
                             float tension, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float s = (1.f - tension) / 2.f;
    const float b1 = s * (-t3 + 2.f * t2 - t);
    const float b2 = s * (-t3 + t2) + (2.f * t3 - 3.f * t2 + 1.f);
    const float b3 = s * (t3 - 2.f * t2 + t) + (-2.f * t3 + 3.f * t2);
    const float b4 = s * (t3 - t2);
    return {p0.x * b1 + p1.x * b2 + p2.x * b3 + p3.x * b4, p0.y * b1 + p1.y * b2 + p2.y * b3 + p3.y * b4};
}
