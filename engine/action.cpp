#include "engine/action.h"

#include <algorithm>
#include <cfloat>

#include "engine/node.h"

namespace gx {

void Action::startWithTarget(Node* target) { originalTarget_ = target_ = target; }

void Action::stop() { target_ = nullptr; }

void Action::step(float) {}

void Action::update(float) {}

void ActionInstant::step(float) { update(1.f); }

bool ActionInterval::initWithDuration(float duration) {
    // A zero duration would divide by zero in every subclass's update.
    duration_ = std::max(duration, FLT_EPSILON);
    elapsed_ = 0.f;
    firstTick_ = true;
    return true;
}

namespace {
// Sums of float steps land a few ulps short of an exact duration; within this share the action is over.
constexpr float kEndSlack = 1e-5f;
} // namespace

bool ActionInterval::isDone() const {
    return duration_ <= FLT_EPSILON || elapsed_ >= duration_ * (1.f - kEndSlack);
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.f;
    firstTick_ = true;
}

void ActionInterval::step(float dt) {
    if (firstTick_) {
        firstTick_ = false;
        elapsed_ = 0.f;
    } else {
        elapsed_ += dt;
    }
    float t = duration_ <= FLT_EPSILON ? 1.f : elapsed_ / duration_;
    if (t >= 1.f - kEndSlack) t = 1.f;
    update(std::clamp(t, 0.f, 1.f));
}

} // namespace gx
