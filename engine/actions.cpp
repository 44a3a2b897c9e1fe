/*
 * Turns a fraction t of an action's duration into changes on a node. A create() stores the
 * settings, startWithTarget() lets timed actions record the node state they build on, update(t)
 * writes a value worked out from that record, and stop() ends the run. Sequence, Spawn, Repeat and
 * ActionEase make these same calls on the actions inside them and translate their own t into the
 * inner one's, while RepeatForever passes on whole time steps. Since start values are taken in
 * startWithTarget(), it must come before update(), and calling it again begins a new run.
 */
#include "engine/actions.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/node.h"
#include "engine/progress_timer.h"

namespace gx {
namespace {

// Returns the typed pointer so that a create() can end in one expression. A caller that wants to
// keep the action must retain it, as Sequence and Spawn do.
template <class T> T* autoreleased(T* a) {
    a->autorelease();
    return a;
}

// Builds an action whose setup needs just a duration; the caller fills in the other fields. It
// cannot serve MoveBy, JumpBy, ScaleTo, SkewTo or FadeTo, whose own longer initWithDuration()
// hides the one-argument base version.
template <class T, class... Args> T* makeInterval(float duration, Args&&... args) {
    auto* a = new T(std::forward<Args>(args)...);
    a->initWithDuration(duration);
    return autoreleased(a);
}

// Works in float so that a falling value gives a negative difference, and rounds to nearest: from
// 200 to 100 at t = 0.25 gives 200 - 25 = 175. At t = 1 the result is exactly b.
uint8_t lerpByte(uint8_t a, uint8_t b, float t) {
    return static_cast<uint8_t>(std::lround(a + (static_cast<float>(b) - a) * t));
}

// Rounds first, then limits: 270.4 becomes 270 and then 255. The bounds are long because
// std::clamp needs one type and lround() returns long.
uint8_t clampByte(float v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

} // namespace

// ---------------------------------------------------------------- instant

Show* Show::create() { return autoreleased(new Show()); }
// The instants ignore t and act on each update() call, so whoever drives them must call it once
// per run. Sequence does so by moving on after update(1), Spawn by setting done_.
void Show::update(float) {
    if (target_) target_->setVisible(true);
}
Show* Show::clone() const { return create(); }
ActionInstant* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return autoreleased(new Hide()); }
void Hide::update(float) {
    if (target_) target_->setVisible(false);
}
Hide* Hide::clone() const { return create(); }
ActionInstant* Hide::reverse() const { return Show::create(); }

ToggleVisibility* ToggleVisibility::create() { return autoreleased(new ToggleVisibility()); }
void ToggleVisibility::update(float) {
    if (target_) target_->setVisible(!target_->isVisible());
}
ToggleVisibility* ToggleVisibility::clone() const { return create(); }
// A second toggle undoes the first, so the action is its own reverse.
ToggleVisibility* ToggleVisibility::reverse() const { return create(); }

Place* Place::create(const Vec2& pos) {
    auto* a = new Place();
    a->pos_ = pos;
    return autoreleased(a);
}
void Place::update(float) {
    if (target_) target_->setPosition(pos_);
}
Place* Place::clone() const { return create(pos_); }
Place* Place::reverse() const { return create(pos_); }

FlipX* FlipX::create(bool x) {
    auto* a = new FlipX();
    a->flip_ = x;
    return autoreleased(a);
}
void FlipX::update(float) {
    if (target_) target_->setFlippedX(flip_);
}
FlipX* FlipX::clone() const { return create(flip_); }
FlipX* FlipX::reverse() const { return create(!flip_); }

FlipY* FlipY::create(bool y) {
    auto* a = new FlipY();
    a->flip_ = y;
    return autoreleased(a);
}
void FlipY::update(float) {
    if (target_) target_->setFlippedY(flip_);
}
FlipY* FlipY::clone() const { return create(flip_); }
FlipY* FlipY::reverse() const { return create(!flip_); }

CallFunc* CallFunc::create(std::function<void()> fn) {
    auto* a = new CallFunc();
    a->fn_ = std::move(fn);
    return autoreleased(a);
}
void CallFunc::update(float) {
    // Calling an empty std::function would throw, so it is skipped.
    if (fn_) fn_();
}
CallFunc* CallFunc::clone() const { return create(fn_); }
// A call cannot be undone, so the reverse runs the same function again.
CallFunc* CallFunc::reverse() const { return create(fn_); }

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) {
    auto* a = new CallFuncN();
    a->fn_ = std::move(fn);
    return autoreleased(a);
}
void CallFuncN::update(float) {
    if (fn_) fn_(target_);
}
CallFuncN* CallFuncN::clone() const { return create(fn_); }
CallFuncN* CallFuncN::reverse() const { return create(fn_); }

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* a = new RemoveSelf();
    a->cleanup_ = cleanup;
    return autoreleased(a);
}
void RemoveSelf::update(float) {
    if (target_) target_->removeFromParentAndCleanup(cleanup_);
}
RemoveSelf* RemoveSelf::clone() const { return create(cleanup_); }
// In a reversed Sequence the removal keeps its mirrored place, so a closing RemoveSelf becomes the
// first step.
RemoveSelf* RemoveSelf::reverse() const { return create(cleanup_); }

// ---------------------------------------------------------------- interval

DelayTime* DelayTime::create(float d) { return makeInterval<DelayTime>(d); }
void DelayTime::update(float) {}
DelayTime* DelayTime::clone() const { return create(duration_); }
DelayTime* DelayTime::reverse() const { return create(duration_); }

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* a = new MoveBy();
    a->initWithDuration(duration, delta);
    return autoreleased(a);
}
bool MoveBy::initWithDuration(float duration, const Vec2& delta) {
    delta_ = delta;
    return ActionInterval::initWithDuration(duration);
}
void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    previous_ = start_ = target->getPosition();
}
void MoveBy::update(float t) {
    if (!target_) return;
    // Whatever else moved the node since the last update is kept.
    Vec2 current = target_->getPosition();
    // previous_ is what this action wrote last, so the difference is what others moved. With delta
    // (100, 0) from (0, 0), t = 0.5 writes (50, 0); if the node is then pushed to (50, 20), start_
    // becomes (0, 20) and t = 1 writes (100, 20).
    start_ += current - previous_;
    Vec2 next = start_ + delta_ * t;
    target_->setPosition(next);
    previous_ = next;
}
MoveBy* MoveBy::clone() const { return create(duration_, delta_); }
MoveBy* MoveBy::reverse() const { return create(duration_, -delta_); }

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* a = new MoveTo();
    a->initWithDuration(duration, Vec2::ZERO);
    a->end_ = position;
    return autoreleased(a);
}
void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Measured again on each start, so a repeated MoveTo heads for end_ from wherever the node is
    // then. It replaces the zero delta given in create().
    delta_ = end_ - target->getPosition();
}
MoveTo* MoveTo::clone() const { return create(duration_, end_); }
// Goes back by the distance the last start measured: from (10, 0) to (50, 0) gives a MoveBy of
// (-40, 0). Before any start delta_ is zero.
MoveBy* MoveTo::reverse() const { return MoveBy::create(duration_, -delta_); }

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    auto* a = new JumpBy();
    a->initWithDuration(duration, delta, height, jumps);
    return autoreleased(a);
}
bool JumpBy::initWithDuration(float duration, const Vec2& delta, float height, int jumps) {
    delta_ = delta;
    height_ = height;
    // At least one jump: with zero, frac in update() would stay 0 and there would be no arc.
    jumps_ = std::max(jumps, 1);
    return ActionInterval::initWithDuration(duration);
}
void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    previous_ = start_ = target->getPosition();
}
void JumpBy::update(float t) {
    if (!target_) return;
    // frac is the place within the current jump. 4 * frac * (1 - frac) is a parabola that is 0 at
    // both ends and 1 in the middle, so with 2 jumps t = 0.25 gives frac 0.5 and the full height_.
    // At t = 1 frac is 0 and just delta_ remains.
    float frac = std::fmod(t * static_cast<float>(jumps_), 1.f);
    float y = height_ * 4.f * frac * (1.f - frac) + delta_.y * t;
    float x = delta_.x * t;
    Vec2 current = target_->getPosition();
    start_ += current - previous_;
    Vec2 next = start_ + Vec2(x, y);
    target_->setPosition(next);
    previous_ = next;
}
JumpBy* JumpBy::clone() const { return create(duration_, delta_, height_, jumps_); }
JumpBy* JumpBy::reverse() const { return create(duration_, -delta_, height_, jumps_); }

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    auto* a = new JumpTo();
    a->initWithDuration(duration, Vec2::ZERO, height, jumps);
    a->end_ = position;
    return autoreleased(a);
}
void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    delta_ = end_ - target->getPosition();
}
JumpTo* JumpTo::clone() const { return create(duration_, end_, height_, jumps_); }
JumpTo* JumpTo::reverse() const { return create(duration_, end_, height_, jumps_); }

ScaleTo* ScaleTo::create(float duration, float s) { return create(duration, s, s); }
ScaleTo* ScaleTo::create(float duration, float sx, float sy) {
    auto* a = new ScaleTo();
    a->initWithDuration(duration, sx, sy);
    return autoreleased(a);
}
bool ScaleTo::initWithDuration(float duration, float sx, float sy) {
    endX_ = sx;
    endY_ = sy;
    return ActionInterval::initWithDuration(duration);
}
void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Start and delta are fixed here for the run, so update() overwrites what others set
    // meanwhile. Unlike moves, two scale actions on one node do not add up.
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    deltaX_ = endX_ - startX_;
    deltaY_ = endY_ - startY_;
}
void ScaleTo::update(float t) {
    if (!target_) return;
    target_->setScaleX(startX_ + deltaX_ * t);
    target_->setScaleY(startY_ + deltaY_ * t);
}
ScaleTo* ScaleTo::clone() const { return create(duration_, endX_, endY_); }
ScaleTo* ScaleTo::reverse() const { return create(duration_, startX_, startY_); }

ScaleBy* ScaleBy::create(float duration, float s) { return create(duration, s, s); }
ScaleBy* ScaleBy::create(float duration, float sx, float sy) {
    auto* a = new ScaleBy();
    a->initWithDuration(duration, sx, sy);
    return autoreleased(a);
}
void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Here endX_ and endY_ are factors, so the delta stored by the base call is replaced. Scale 2
    // with factor 1.5 gives 2 * 1.5 - 2 = 1, ending at 3.
    deltaX_ = startX_ * endX_ - startX_;
    deltaY_ = startY_ * endY_ - startY_;
}
ScaleBy* ScaleBy::clone() const { return create(duration_, endX_, endY_); }
ScaleBy* ScaleBy::reverse() const {
    // The reverse factor is the reciprocal: 1.5 becomes about 0.667, which takes 3 back to 2. A
    // zero factor gets 0, which avoids dividing by zero.
    return create(duration_, endX_ != 0 ? 1.f / endX_ : 0.f, endY_ != 0 ? 1.f / endY_ : 0.f);
}

RotateTo* RotateTo::create(float duration, float degrees) {
    auto* a = makeInterval<RotateTo>(duration);
    a->end_ = degrees;
    return a;
}
void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // fmod drops whole turns and keeps the sign, so start_ lies between -360 and 360.
    start_ = std::fmod(target->getRotation(), 360.f);
    diff_ = end_ - start_;
    // Goes the other way when the difference exceeds half a turn. From 350 to 10 it is -340, which
    // becomes 20, so the node turns on to 370 rather than back. The first adjustment cannot
    // trigger the second, as its result stays above -180.
    if (diff_ > 180.f) diff_ -= 360.f;
    if (diff_ < -180.f) diff_ += 360.f;
}
void RotateTo::update(float t) {
    if (target_) target_->setRotation(start_ + diff_ * t);
}
RotateTo* RotateTo::clone() const { return create(duration_, end_); }
RotateTo* RotateTo::reverse() const { return create(duration_, start_); }

RotateBy* RotateBy::create(float duration, float degrees) {
    auto* a = makeInterval<RotateBy>(duration);
    a->delta_ = degrees;
    return a;
}
void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No wrapping here: a delta of 720 turns the node twice.
    start_ = target->getRotation();
}
void RotateBy::update(float t) {
    if (target_) target_->setRotation(start_ + delta_ * t);
}
RotateBy* RotateBy::clone() const { return create(duration_, delta_); }
RotateBy* RotateBy::reverse() const { return create(duration_, -delta_); }

SkewTo* SkewTo::create(float duration, float sx, float sy) {
    auto* a = new SkewTo();
    a->initWithDuration(duration, sx, sy);
    return autoreleased(a);
}
bool SkewTo::initWithDuration(float duration, float sx, float sy) {
    endX_ = sx;
    endY_ = sy;
    return ActionInterval::initWithDuration(duration);
}
void SkewTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getSkewX();
    startY_ = target->getSkewY();
    deltaX_ = endX_ - startX_;
    deltaY_ = endY_ - startY_;
}
void SkewTo::update(float t) {
    if (!target_) return;
    target_->setSkewX(startX_ + deltaX_ * t);
    target_->setSkewY(startY_ + deltaY_ * t);
}
SkewTo* SkewTo::clone() const { return create(duration_, endX_, endY_); }
SkewTo* SkewTo::reverse() const { return create(duration_, startX_, startY_); }

SkewBy* SkewBy::create(float duration, float dx, float dy) {
    auto* a = new SkewBy();
    a->initWithDuration(duration, dx, dy);
    return autoreleased(a);
}
void SkewBy::startWithTarget(Node* target) {
    // For SkewBy the end fields hold amounts to add. The base call records the start skew and a
    // delta towards an absolute end, which is then replaced: from 10 with an amount of 5 it
    // computes -5, and 5 goes back in. The amounts stay in endX_ and endY_ for clone(), reverse()
    // and later starts.
    float dx = endX_, dy = endY_;
    SkewTo::startWithTarget(target);
    deltaX_ = dx;
    deltaY_ = dy;
    endX_ = dx;
    endY_ = dy;
}
SkewBy* SkewBy::clone() const { return create(duration_, endX_, endY_); }
SkewBy* SkewBy::reverse() const { return create(duration_, -endX_, -endY_); }

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* a = new FadeTo();
    a->initWithDuration(duration, opacity);
    return autoreleased(a);
}
bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
    to_ = opacity;
    return ActionInterval::initWithDuration(duration);
}
void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at each start, so a FadeIn on a node at 200 climbs just 55 levels, spread over the full
    // duration.
    from_ = target->getOpacity();
}
void FadeTo::update(float t) {
    if (target_) target_->setOpacity(lerpByte(from_, to_, t));
}
FadeTo* FadeTo::clone() const { return create(duration_, to_); }
FadeTo* FadeTo::reverse() const { return create(duration_, from_); }

FadeIn* FadeIn::create(float duration) {
    auto* a = new FadeIn();
    a->initWithDuration(duration, 255);
    return autoreleased(a);
}
FadeIn* FadeIn::clone() const { return create(duration_); }
FadeTo* FadeIn::reverse() const { return FadeOut::create(duration_); }

FadeOut* FadeOut::create(float duration) {
    auto* a = new FadeOut();
    a->initWithDuration(duration, 0);
    return autoreleased(a);
}
FadeOut* FadeOut::clone() const { return create(duration_); }
FadeTo* FadeOut::reverse() const { return FadeIn::create(duration_); }

TintTo* TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) {
    auto* a = makeInterval<TintTo>(duration);
    a->to_ = Color3B(r, g, b);
    return a;
}
void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}
void TintTo::update(float t) {
    if (target_)
        target_->setColor(
            Color3B(lerpByte(from_.r, to_.r, t), lerpByte(from_.g, to_.g, t), lerpByte(from_.b, to_.b, t)));
}
TintTo* TintTo::clone() const { return create(duration_, to_.r, to_.g, to_.b); }
TintTo* TintTo::reverse() const { return create(duration_, from_.r, from_.g, from_.b); }

TintBy* TintBy::create(float duration, int16_t dr, int16_t dg, int16_t db) {
    auto* a = makeInterval<TintBy>(duration);
    a->dr_ = dr;
    a->dg_ = dg;
    a->db_ = db;
    return a;
}
void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}
// Adds to from_ and not to the node's last colour, so clamping does not pile up: red 250 with +20
// is 260 at t = 0.5 and shows 255, and the next t starts again from 250.
void TintBy::update(float t) {
    if (target_)
        target_->setColor(Color3B(clampByte(from_.r + dr_ * t), clampByte(from_.g + dg_ * t),
                                  clampByte(from_.b + db_ * t)));
}
TintBy* TintBy::clone() const { return create(duration_, dr_, dg_, db_); }
TintBy* TintBy::reverse() const {
    // Negating an int16_t yields an int, hence the casts back.
    return create(duration_, static_cast<int16_t>(-dr_), static_cast<int16_t>(-dg_),
                  static_cast<int16_t>(-db_));
}

Blink* Blink::create(float duration, int times) {
    auto* a = makeInterval<Blink>(duration);
    a->times_ = std::max(times, 1);
    return a;
}
void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    original_ = target->isVisible();
}
void Blink::update(float t) {
    if (!target_) return;
    // Each slice is one blink, hidden first and shown in its second half. With 2 times a slice is
    // 0.5: t = 0.1 hides the node, t = 0.3 shows it and t = 0.6 hides it again. times_ is at least
    // 1, so the division holds.
    float slice = 1.f / static_cast<float>(times_);
    float m = std::fmod(t, slice);
    target_->setVisible(m > slice / 2.f);
}
// Restores before the base stop(), so it does not depend on what that call does with target_. A
// blink stopped halfway is restored too.
void Blink::stop() {
    if (target_) target_->setVisible(original_);
    ActionInterval::stop();
}
Blink* Blink::clone() const { return create(duration_, times_); }
Blink* Blink::reverse() const { return create(duration_, times_); }

ProgressTo* ProgressTo::create(float duration, float percent) {
    auto* a = makeInterval<ProgressTo>(duration);
    a->to_ = percent;
    return a;
}
void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // A target that is not a ProgressTimer gives null; then from_ is 0 and update() does nothing.
    auto* p = dynamic_cast<ProgressTimer*>(target);
    from_ = p ? p->getPercentage() : 0.f;
}
void ProgressTo::update(float t) {
    if (auto* p = dynamic_cast<ProgressTimer*>(target_)) p->setPercentage(from_ + (to_ - from_) * t);
}
ProgressTo* ProgressTo::clone() const { return create(duration_, to_); }
ProgressTo* ProgressTo::reverse() const { return create(duration_, from_); }

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercent, float toPercent) {
    auto* a = makeInterval<ProgressFromTo>(duration);
    a->from_ = fromPercent;
    a->to_ = toPercent;
    return a;
}
// Both ends are given at creation, so nothing is read from the target at the start and reverse()
// can swap them before any run.
void ProgressFromTo::update(float t) {
    if (auto* p = dynamic_cast<ProgressTimer*>(target_)) p->setPercentage(from_ + (to_ - from_) * t);
}
ProgressFromTo* ProgressFromTo::clone() const { return create(duration_, from_, to_); }
ProgressFromTo* ProgressFromTo::reverse() const { return create(duration_, to_, from_); }

OrbitCamera* OrbitCamera::create(float duration, float radius, float deltaRadius, float angleZ,
                                 float deltaAngleZ, float angleX, float deltaAngleX) {
    auto* a = makeInterval<OrbitCamera>(duration);
    a->radius_ = radius;
    a->deltaRadius_ = deltaRadius;
    a->angleZ_ = angleZ;
    a->deltaAngleZ_ = deltaAngleZ;
    a->angleX_ = angleX;
    a->deltaAngleX_ = deltaAngleX;
    return a;
}
// Stores t_ and leaves the node alone; the getters work out radius and angles from it.
void OrbitCamera::update(float t) { t_ = t; }
OrbitCamera* OrbitCamera::clone() const {
    return create(duration_, radius_, deltaRadius_, angleZ_, deltaAngleZ_, angleX_, deltaAngleX_);
}
OrbitCamera* OrbitCamera::reverse() const {
    // Begins where this one ends: radius 10 with delta 5 becomes radius 15 with delta -5.
    return create(duration_, radius_ + deltaRadius_, -deltaRadius_, angleZ_ + deltaAngleZ_, -deltaAngleZ_,
                  angleX_ + deltaAngleX_, -deltaAngleX_);
}

// ---------------------------------------------------------------- composition

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createFromList(actions.data(), actions.size());
}

// Adds up the durations and stores in each step the time at which it ends: 0.5, 0 and 1 give ends
// 0.5, 0.5 and 1.5. The ends are not worked out again, so an inner action must keep its length
// from here on.
Sequence* Sequence::createFromList(FiniteTimeAction* const* actions, size_t count) {
    auto* s = new Sequence();
    // The list grows once rather than a step at a time: tables run thousands of these a hand.
    s->steps_.reserve(count);
    float total = 0;
    for (size_t i = 0; i < count; ++i) {
        FiniteTimeAction* a = actions[i];
        if (!a) continue;
        // Keeps the action alive beyond its autorelease; the destructor releases it.
        a->retain();
        total += a->getDuration();
        s->steps_.push_back({a, total});
    }
    s->ActionInterval::initWithDuration(total);
    s->duration_ = total; // a sequence of instants lasts no time
    return autoreleased(s);
}

Sequence::~Sequence() {
    for (const Step& step : steps_)
        step.action->release();
}

// Starts no inner action yet. Each is started in update() when its turn comes, so that a MoveTo in
// second place measures from where the first action left the node.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    next_ = 0;
    started_ = false;
}

void Sequence::update(float t) {
    // Works in seconds. With Sequence(DelayTime 0.5, MoveBy 1) duration_ is 1.5, so t = 0.5 is
    // 0.75 s: the delay ends, and the move is started and gets (0.75 - 0.5) / 1 = 0.25.
    const float now = t * duration_;
    while (next_ < steps_.size()) {
        FiniteTimeAction* a = steps_[next_].action;
        if (!started_) {
            a->startWithTarget(target_);
            started_ = true;
        }
        const float end = steps_[next_].end;
        const float d = a->getDuration();
        // The t >= 1 test finishes what is left even if rounding puts now just short of the last
        // end. An instant has the same end as the step before it, so both finish in the same
        // update().
        if (t >= 1.f || now >= end) {
            a->update(1.f);
            // Stopped before the next action starts, so a Blink has already put the visibility
            // back by then.
            a->stop();
            ++next_;
            started_ = false;
            continue;
        }
        // end - d is when this action began. The clamp takes up rounding in that subtraction, and
        // d > 0 guards the division.
        a->update(d > 0 ? std::clamp((now - (end - d)) / d, 0.f, 1.f) : 1.f);
        break;
    }
}

void Sequence::stop() {
    // Finished actions had their stop() in update() and later ones were not started, so at most
    // one needs it.
    if (next_ < steps_.size() && started_) steps_[next_].action->stop();
    ActionInterval::stop();
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> v;
    for (const Step& step : steps_)
        v.push_back(step.action->clone());
    return create(v);
}

Sequence* Sequence::reverse() const {
    // Turns round both the order and each action: a MoveBy then a FadeOut becomes a FadeIn then
    // the opposite MoveBy.
    std::vector<FiniteTimeAction*> v;
    for (auto it = steps_.rbegin(); it != steps_.rend(); ++it)
        v.push_back(it->action->reverse());
    return create(v);
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return createFromList(actions.data(), actions.size());
}

Spawn* Spawn::createFromList(FiniteTimeAction* const* actions, size_t count) {
    auto* s = new Spawn();
    s->actions_.reserve(count);
    float longest = 0;
    for (size_t i = 0; i < count; ++i) {
        FiniteTimeAction* a = actions[i];
        if (!a) continue;
        a->retain();
        s->actions_.push_back(a);
        longest = std::max(longest, a->getDuration());
    }
    s->ActionInterval::initWithDuration(longest);
    s->duration_ = longest;
    // Sized by the kept actions and not by count, so that skipped nulls do not shift the indices
    // shared with actions_.
    s->done_.assign(s->actions_.size(), false);
    return autoreleased(s);
}

Spawn::~Spawn() {
    for (FiniteTimeAction* a : actions_)
        a->release();
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Cleared for each run, so that a Spawn inside a Repeat plays again. The actions are then
    // started together and record the node before the first update() of the run.
    done_.assign(actions_.size(), false);
    for (FiniteTimeAction* a : actions_)
        a->startWithTarget(target);
}

void Spawn::update(float t) {
    const float now = t * duration_;
    for (size_t i = 0; i < actions_.size(); ++i) {
        // Without this an instant would fire again on each update() until the longest action ends.
        if (done_[i]) continue;
        FiniteTimeAction* a = actions_[i];
        const float d = a->getDuration();
        // With lengths 1 and 4, t = 0.5 is 2 s: the first gets 1 and is stopped, the second gets 2
        // / 4 = 0.5. Zero lengths go straight to 1 and skip the division.
        float local = (t >= 1.f || d <= 0 || now >= d) ? 1.f : now / d;
        a->update(local);
        if (local >= 1.f) {
            a->stop();
            done_[i] = true;
        }
    }
}

void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i)
        if (!done_[i]) actions_[i]->stop();
    ActionInterval::stop();
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> v;
    for (FiniteTimeAction* a : actions_)
        v.push_back(a->clone());
    return create(v);
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> v;
    for (FiniteTimeAction* a : actions_)
        v.push_back(a->reverse());
    return create(v);
}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) return nullptr;
    auto* r = new Repeat();
    r->inner_ = action;
    r->times_ = times;
    r->ActionInterval::initWithDuration(action->getDuration() * static_cast<float>(times));
    r->duration_ = action->getDuration() * static_cast<float>(times);
    return autoreleased(r);
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    // With zero times the inner action is not started, and update() and stop() leave it alone as
    // well.
    if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::update(float t) {
    // pos counts rounds: with 3 times, t = 0.5 gives 1.5, so one round is finished and the second
    // gets 0.5.
    const float pos = t * static_cast<float>(times_);
    // Each round crossed gets its final update, a stop() and, unless it was the last, a fresh
    // start for the next. t >= 1 finishes the rest without relying on rounding.
    while (completed_ < times_ && (t >= 1.f || pos >= static_cast<float>(completed_ + 1))) {
        inner_->update(1.f);
        inner_->stop();
        ++completed_;
        if (completed_ < times_) inner_->startWithTarget(target_);
    }
    if (completed_ < times_) inner_->update(std::clamp(pos - static_cast<float>(completed_), 0.f, 1.f));
}

void Repeat::stop() {
    if (completed_ < times_) inner_->stop();
    ActionInterval::stop();
}

Repeat* Repeat::clone() const { return create(inner_->clone(), times_); }
Repeat* Repeat::reverse() const { return create(inner_->reverse(), times_); }

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) return nullptr;
    auto* r = new RepeatForever();
    r->inner_ = action;
    r->ActionInterval::initWithDuration(action->getDuration());
    return autoreleased(r);
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    // Each round that ended in this step hands its surplus time to the next.
    while (inner_->isDone()) {
        // For a 1 s action with 2.5 s elapsed the surplus is 1.5; the next round takes that, ends
        // and passes on 0.5, which the third round does not use up.
        const float d = inner_->getDuration();
        float surplus = inner_->getElapsed() - d;
        inner_->stop();
        inner_->startWithTarget(target_);
        inner_->step(0.f);
        // A round of no length would use up none of the surplus and the loop would not end, hence
        // the limit on d.
        if (d <= FLT_EPSILON * 2 || surplus <= 0.f) break;
        inner_->step(surplus);
    }
}

RepeatForever* RepeatForever::clone() const { return create(inner_->clone()); }
RepeatForever* RepeatForever::reverse() const { return create(inner_->reverse()); }

// ---------------------------------------------------------------- eases

float easeTime(EaseCurve curve, float t, float rate) {
    constexpr float kPi = 3.14159265358979323846f;
    constexpr float kOvershoot = 1.70158f;
    // Four parabolas of the same steepness. 7.5625 is 2.75 squared, so the first reaches 1 at u =
    // 1 / 2.75. The later ones dip to 0.75, 0.9375 and 0.984375 and meet at 1, so the curve has no
    // jumps: at u = 2 / 2.75 the second gives 0.25 + 0.75.
    auto bounceOut = [](float u) {
        if (u < 1.f / 2.75f) return 7.5625f * u * u;
        if (u < 2.f / 2.75f) {
            u -= 1.5f / 2.75f;
            return 7.5625f * u * u + 0.75f;
        }
        if (u < 2.5f / 2.75f) {
            u -= 2.25f / 2.75f;
            return 7.5625f * u * u + 0.9375f;
        }
        u -= 2.625f / 2.75f;
        return 7.5625f * u * u + 0.984375f;
    };
    switch (curve) {
    case EaseCurve::In:
        return std::pow(t, rate);
    case EaseCurve::Out:
        // The inverse of In: with rate 2, In takes 0.5 to 0.25 and Out takes 0.25 to 0.5. rate
        // must not be 0.
        return std::pow(t, 1.f / rate);
    case EaseCurve::InOut: {
        // Two mirrored halves that meet at 0.5: with rate 2, t = 0.25 gives 0.125 and t = 0.75
        // gives 0.875.
        float u = t * 2.f;
        if (u < 1.f) return 0.5f * std::pow(u, rate);
        return 1.f - 0.5f * std::pow(2.f - u, rate);
    }
    case EaseCurve::SineIn:
        return -std::cos(t * kPi / 2.f) + 1.f;
    case EaseCurve::SineOut:
        return std::sin(t * kPi / 2.f);
    case EaseCurve::SineInOut:
        return -0.5f * (std::cos(kPi * t) - 1.f);
    case EaseCurve::ExponentialIn:
        // 2 to the power -10 is about 0.00098, so taking off 0.001 starts the curve close to 0. It
        // ends at 0.999, but ActionEase::update() passes 1 itself at the end.
        return t == 0.f ? 0.f : std::pow(2.f, 10.f * (t - 1.f)) - 0.001f;
    case EaseCurve::ExponentialOut:
        return t == 1.f ? 1.f : -std::pow(2.f, -10.f * t) + 1.f;
    case EaseCurve::ExponentialInOut: {
        if (t == 0.f || t == 1.f) return t;
        float u = t * 2.f;
        if (u < 1.f) return 0.5f * std::pow(2.f, 10.f * (u - 1.f));
        return 0.5f * (-std::pow(2.f, -10.f * (u - 1.f)) + 2.f);
    }
    case EaseCurve::BackIn:
        // Dips below 0 before rising: t = 0.5 gives about -0.088. BackOut mirrors it with about
        // 1.088, so an inner action can be handed values beyond 0..1.
        return t * t * ((kOvershoot + 1.f) * t - kOvershoot);
    case EaseCurve::BackOut: {
        float u = t - 1.f;
        return u * u * ((kOvershoot + 1.f) * u + kOvershoot) + 1.f;
    }
    case EaseCurve::BackInOut: {
        const float o = kOvershoot * 1.525f;
        float u = t * 2.f;
        if (u < 1.f) return (u * u * ((o + 1.f) * u - o)) / 2.f;
        u -= 2.f;
        return (u * u * ((o + 1.f) * u + o)) / 2.f + 1.f;
    }
    case EaseCurve::ElasticIn: {
        if (t == 0.f || t == 1.f) return t;
        // A rate that is not positive falls back to 0.3, since period is a divisor below.
        const float period = rate > 0 ? rate : 0.3f;
        const float s = period / 4.f;
        float u = t - 1.f;
        return -std::pow(2.f, 10.f * u) * std::sin((u - s) * kPi * 2.f / period);
    }
    case EaseCurve::ElasticOut: {
        if (t == 0.f || t == 1.f) return t;
        const float period = rate > 0 ? rate : 0.3f;
        // The quarter-period shift makes the sine -1 at t = 0, which cancels the + 1, so the curve
        // begins at 0.
        const float s = period / 4.f;
        return std::pow(2.f, -10.f * t) * std::sin((t - s) * kPi * 2.f / period) + 1.f;
    }
    case EaseCurve::BounceIn:
        // BounceOut turned round in both time and value, so the small bounces come first.
        return 1.f - bounceOut(1.f - t);
    case EaseCurve::BounceOut:
        return bounceOut(t);
    }
    // Reached just for a value that is none of the enumerators, since each of those returns above.
    return t;
}

// inner must not be null, as its duration is read here; Ease::create() checks for that. The ease
// lasts as long as the inner action, because it bends the fraction and not the length.
bool ActionEase::initWithAction(ActionInterval* inner, EaseCurve curve, float rate) {
    inner_ = inner;
    curve_ = curve;
    rate_ = rate;
    ActionInterval::initWithDuration(inner->getDuration());
    return true;
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::update(float t) {
    // The ends stay exact whatever the curve's rounding.
    inner_->update(t >= 1.f ? 1.f : (t <= 0.f ? 0.f : easeTime(curve_, t, rate_)));
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

} // namespace gx
