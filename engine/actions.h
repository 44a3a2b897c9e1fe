/*
 * Declares the classes that describe changes to a node, from a single call to nested schedules.
 * Creation settings sit in fields that clone() reads back, while other fields hold what
 * startWithTarget() found on the node and how far the run has come; a clone is built through
 * create() and takes over none of that progress. Composites and eases hold on to their inner
 * actions and change this run state, so an action placed inside one should not be run elsewhere at
 * the same time. The Ease template pairs each curve with the one used for its reverse.
 */
#pragma once
// The action set: instant changes, timed changes of one property, composition (sequence, spawn,
// repeat) and eases. Every create() returns an autoreleased action; clone() and reverse() too.
//
// Composites run every inner action they cross in one step, in order: a 2 s step over
// Sequence(Delay 0.5, CallFunc, Delay 0.5, CallFunc) calls both functions, and a repeat crossed
// several times runs every repetition.
#include <functional>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/types.h"

namespace gx {

// ---------------------------------------------------------------- instant

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
    Show* clone() const override;
    // Returns the common base, because a covariant return type must be complete and Hide is
    // declared further down.
    ActionInstant* reverse() const override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
    Hide* clone() const override;
    ActionInstant* reverse() const override;
};

// Flips whatever visibility the node has at that moment, so its effect depends on what ran before.
class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    void update(float t) override;
    ToggleVisibility* clone() const override;
    ToggleVisibility* reverse() const override;
};

class Place : public ActionInstant {
public:
    static Place* create(const Vec2& pos);
    void update(float t) override;
    Place* clone() const override;
    Place* reverse() const override;

private:
    Vec2 pos_;
};

// Sets the flag to a given value rather than toggling it, so its reverse sets the opposite value,
// whatever the node had before.
class FlipX : public ActionInstant {
public:
    static FlipX* create(bool x);
    void update(float t) override;
    FlipX* clone() const override;
    FlipX* reverse() const override;

private:
    bool flip_ = false;
};

class FlipY : public ActionInstant {
public:
    static FlipY* create(bool y);
    void update(float t) override;
    FlipY* clone() const override;
    FlipY* reverse() const override;

private:
    bool flip_ = false;
};

// Whatever the function captures must stay valid as long as this action or a clone of it may run.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> fn);
    void update(float t) override;
    CallFunc* clone() const override;
    CallFunc* reverse() const override;

private:
    std::function<void()> fn_;
};

// Calls with the node the action runs on.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> fn);
    void update(float t) override;
    CallFuncN* clone() const override;
    CallFuncN* reverse() const override;

private:
    std::function<void(Node*)> fn_;
};

class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    void update(float t) override;
    RemoveSelf* clone() const override;
    RemoveSelf* reverse() const override;

private:
    bool cleanup_ = true;
};

// ---------------------------------------------------------------- interval

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float d);
    void update(float t) override;
    DelayTime* clone() const override;
    DelayTime* reverse() const override;
};

// Moves by a delta. Several moves on one node add up (each applies its own share of the change).
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool initWithDuration(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override;
    MoveBy* reverse() const override;

protected:
    // delta_ is the whole way to go; start_ is the origin, shifted when others move the node;
    // previous_ is the position this action wrote last.
    Vec2 delta_, start_, previous_;
};

// Reuses MoveBy::update() and just supplies the delta, worked out from end_ at each start. Outside
// movement during the run therefore shifts the finish as well.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    MoveTo* clone() const override;
    MoveBy* reverse() const override;

private:
    Vec2 end_;
};

// Travels by a delta while hopping in equal arcs, which add height along y and nothing to the
// landing point.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    bool initWithDuration(float duration, const Vec2& delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpBy* clone() const override;
    JumpBy* reverse() const override;

protected:
    // Same roles as in MoveBy, so a jump and a move on one node add up as well.
    Vec2 delta_, start_, previous_;
    float height_ = 0;
    int jumps_ = 1;
};

// Fixes the landing point instead of the distance; clone() passes on end_ and not the measured
// delta_.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    void startWithTarget(Node* target) override;
    JumpTo* clone() const override;
    JumpTo* reverse() const override;

private:
    Vec2 end_;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float s);
    static ScaleTo* create(float duration, float sx, float sy);
    bool initWithDuration(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;
    ScaleTo* reverse() const override;

protected:
    // The end values are settings, start and delta belong to the run. In ScaleBy the end fields
    // hold factors, not final scales.
    float endX_ = 1, endY_ = 1, startX_ = 1, startY_ = 1, deltaX_ = 0, deltaY_ = 0;
};

// Multiplies the scale found at the start, so repeating it compounds: factor 2 run twice from 1
// gives 4.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float s);
    static ScaleBy* create(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;
};

// Turns the short way round to an angle.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;
    RotateTo* reverse() const override;

private:
    // end_ is the setting. start_, less than a full turn, and diff_, the signed way to go, are set
    // at each start; reverse() aims at start_, which is 0 until then.
    float end_ = 0, start_ = 0, diff_ = 0;
};

// Turns by a signed angle without shortening it, so whole turns count.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;
    RotateBy* reverse() const override;

private:
    float delta_ = 0, start_ = 0;
};

class SkewTo : public ActionInterval {
public:
    static SkewTo* create(float duration, float sx, float sy);
    bool initWithDuration(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    SkewTo* clone() const override;
    SkewTo* reverse() const override;

protected:
    // Laid out as in ScaleTo, with 0 as the neutral value. SkewBy keeps amounts to add in the end
    // fields.
    float endX_ = 0, endY_ = 0, startX_ = 0, startY_ = 0, deltaX_ = 0, deltaY_ = 0;
};

// Adds to the skew found at the start, so its reverse is plain negation where ScaleBy needs the
// reciprocal.
class SkewBy : public SkewTo {
public:
    static SkewBy* create(float duration, float dx, float dy);
    void startWithTarget(Node* target) override;
    SkewBy* clone() const override;
    SkewBy* reverse() const override;
};

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool initWithDuration(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;
    FadeTo* reverse() const override;

protected:
    // to_ is a setting; from_ is read from the node at each start and is 0 until then, which
    // matters to reverse().
    uint8_t to_ = 0, from_ = 0;
};

// From the current opacity to 255.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
    // FadeOut is declared below, so the return type is the shared base FadeTo.
    FadeTo* reverse() const override;
};

// From the current opacity to 0.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
    FadeTo* reverse() const override;
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* clone() const override;
    TintTo* reverse() const override;

private:
    // from_ is the colour found at the last start, and reverse() tints back to it.
    Color3B to_, from_;
};

class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, int16_t dr, int16_t dg, int16_t db);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintBy* clone() const override;
    TintBy* reverse() const override;

private:
    // Signed and wider than a byte, so that a channel can be raised or lowered by its full 255.
    int16_t dr_ = 0, dg_ = 0, db_ = 0;
    Color3B from_;
};

// Toggles visibility `times` times; the node's visibility is restored at the end.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int times);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Blink* clone() const override;
    Blink* reverse() const override;

private:
    int times_ = 1;
    // Read in startWithTarget(), put back in stop().
    bool original_ = true;
};

// Percentage of a ProgressTimer target.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percent);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ProgressTo* clone() const override;
    ProgressTo* reverse() const override;

private:
    float to_ = 0, from_ = 0;
};

// Begins at a given percentage, where ProgressTo begins at the one the timer shows.
class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercent, float toPercent);
    void update(float t) override;
    ProgressFromTo* clone() const override;
    ProgressFromTo* reverse() const override;

private:
    float to_ = 0, from_ = 0;
};

// A camera turn around the node. Nothing is drawn, so it records the angles it would show.
class OrbitCamera : public ActionInterval {
public:
    static OrbitCamera* create(float duration, float radius, float deltaRadius, float angleZ,
                               float deltaAngleZ, float angleX, float deltaAngleX);
    void update(float t) override;
    OrbitCamera* clone() const override;
    OrbitCamera* reverse() const override;
    // Worked out from t_ on request: radius 10 with delta 4 reads 12 at t_ = 0.5, and 10 before
    // the first update().
    float getRadius() const { return radius_ + deltaRadius_ * t_; }
    float getAngleZ() const { return angleZ_ + deltaAngleZ_ * t_; }
    float getAngleX() const { return angleX_ + deltaAngleX_ * t_; }

private:
    float radius_ = 0, deltaRadius_ = 0, angleZ_ = 0, deltaAngleZ_ = 0, angleX_ = 0, deltaAngleX_ = 0;
    float t_ = 0;
};

// ---------------------------------------------------------------- composition

namespace detail {
// The argument lists of Sequence::create and Spawn::create, gathered on the stack (a list of their own
// would cost an allocation a composed action): null entries are skipped.
inline void collectAction(FiniteTimeAction** list, size_t& n, FiniteTimeAction* a) {
    // The caller's array has room for every argument, so n needs no bounds check.
    if (a) list[n++] = a;
}
// A literal nullptr matches std::nullptr_t exactly and so picks this overload.
inline void collectAction(FiniteTimeAction**, size_t&, std::nullptr_t) {}
} // namespace detail

class Sequence : public ActionInterval {
public:
    // A vector picks this overload and not the template below: both match exactly, and then the
    // non-template wins.
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    // The pointers are copied out during the call, so a list on the caller's stack will do.
    static Sequence* createFromList(FiniteTimeAction* const* actions, size_t count);
    // Sequence::create(a, b, c, nullptr): null entries are skipped.
    template <class... Args> static Sequence* create(Args... args) {
        // One more than the arguments, so that the array never has size zero. The fold below fills
        // it from left to right, which keeps the order of the call.
        FiniteTimeAction* list[sizeof...(args) + 1] = {};
        size_t n = 0;
        (detail::collectAction(list, n, args), ...);
        return createFromList(list, n);
    }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Sequence* clone() const override;
    Sequence* reverse() const override;
    ~Sequence() override;

private:
    struct Step {
        FiniteTimeAction* action; // retained
        float end;                // cumulative end time
    };
    // Filled in createFromList() and not changed afterwards; a run moves just next_ and started_.
    std::vector<Step> steps_;
    size_t next_ = 0;      // first action not finished
    bool started_ = false; // steps_[next_] has been started
};

// Runs its actions side by side; lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* createFromList(FiniteTimeAction* const* actions, size_t count);
    // Order matters less here than in Sequence: it decides who updates first within a step, so of
    // two actions that set the same property outright the later one wins.
    template <class... Args> static Spawn* create(Args... args) {
        FiniteTimeAction* list[sizeof...(args) + 1] = {};
        size_t n = 0;
        (detail::collectAction(list, n, args), ...);
        return createFromList(list, n);
    }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Spawn* clone() const override;
    Spawn* reverse() const override;
    ~Spawn() override;

private:
    // Retained in createFromList(), released in the destructor.
    std::vector<FiniteTimeAction*> actions_;
    // Parallel to actions_: true once an action has had its last update() and its stop().
    std::vector<bool> done_;
};

// Gives each round an equal share of its time. A round is a full start and stop, so a repeated
// MoveBy goes on from where the last round ended.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Repeat* clone() const override;
    Repeat* reverse() const override;
    FiniteTimeAction* getInnerAction() const { return inner_.get(); }

private:
    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 1;
    // Rounds finished in this run; once started, inner_ is running as long as this is below
    // times_.
    unsigned completed_ = 0;
};

// Never done; a step that crosses several rounds runs each of them.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    void startWithTarget(Node* target) override;
    // The rounds are driven from here and not from update(), which is the call that Sequence,
    // Spawn, Repeat and ActionEase make on their inner actions.
    void step(float dt) override;
    bool isDone() const override { return false; }
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    ActionInterval* getInnerAction() const { return inner_.get(); }

private:
    // An ActionInterval and not just any FiniteTimeAction, since step() reads its elapsed time to
    // find the surplus.
    RefPtr<ActionInterval> inner_;
};

// ---------------------------------------------------------------- eases

enum class EaseCurve {
    // For a rate above 1, In starts slowly, Out ends slowly and InOut does both.
    In,
    Out,
    InOut,
    SineIn,
    SineOut,
    SineInOut,
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
    // The back curves leave 0..1 for a while: In goes below 0, Out above 1 and InOut does both.
    BackIn,
    BackOut,
    BackInOut,
    ElasticIn,
    ElasticOut,
    BounceIn,
    BounceOut,
};
// The eased time for t in 0..1; `rate` is the power of In/Out/InOut and the period of the elastic ones.
float easeTime(EaseCurve curve, float t, float rate);

// Runs an inner action on a bent time line.
class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    ActionInterval* getInnerAction() const { return inner_.get(); }
    EaseCurve curve() const { return curve_; }
    float rate() const { return rate_; }

protected:
    // Must run before any other use, as inner_ is empty until then; it also replaces the defaults
    // of curve_ and rate_.
    bool initWithAction(ActionInterval* inner, EaseCurve curve, float rate);
    RefPtr<ActionInterval> inner_;
    EaseCurve curve_ = EaseCurve::In;
    float rate_ = 2.f;
};

// C is the curve to run and R the one its reverse() uses. The default rate is an int in tenths, so
// 20 means 2.0 and 3 means 0.3.
template <EaseCurve C, EaseCurve R, int DefaultRateTimes10 = 20> class Ease : public ActionEase {
public:
    static Ease* create(ActionInterval* inner, float rate = DefaultRateTimes10 / 10.f) {
        // The null result is skipped if it is passed on to Sequence::create() or Spawn::create().
        if (!inner) return nullptr;
        auto* e = new Ease();
        e->initWithAction(inner, C, rate);
        e->autorelease();
        return e;
    }
    Ease* clone() const override { return create(inner_->clone(), rate_); }
    // Swaps the curves and reverses the inner action, so an EaseIn over a MoveBy becomes an
    // EaseOut over the opposite MoveBy. That can be a different Ease type, hence the ActionEase
    // return.
    ActionEase* reverse() const override {
        return Ease<R, C, DefaultRateTimes10>::create(inner_->reverse(), rate_);
    }
};

using EaseIn = Ease<EaseCurve::In, EaseCurve::Out>;
using EaseOut = Ease<EaseCurve::Out, EaseCurve::In>;
using EaseInOut = Ease<EaseCurve::InOut, EaseCurve::InOut>;
using EaseSineIn = Ease<EaseCurve::SineIn, EaseCurve::SineOut>;
using EaseSineOut = Ease<EaseCurve::SineOut, EaseCurve::SineIn>;
using EaseSineInOut = Ease<EaseCurve::SineInOut, EaseCurve::SineInOut>;
using EaseExponentialIn = Ease<EaseCurve::ExponentialIn, EaseCurve::ExponentialOut>;
using EaseExponentialOut = Ease<EaseCurve::ExponentialOut, EaseCurve::ExponentialIn>;
using EaseExponentialInOut = Ease<EaseCurve::ExponentialInOut, EaseCurve::ExponentialInOut>;
using EaseBackIn = Ease<EaseCurve::BackIn, EaseCurve::BackOut>;
using EaseBackOut = Ease<EaseCurve::BackOut, EaseCurve::BackIn>;
using EaseBackInOut = Ease<EaseCurve::BackInOut, EaseCurve::BackInOut>;
using EaseElasticIn = Ease<EaseCurve::ElasticIn, EaseCurve::ElasticOut, 3>;
using EaseElasticOut = Ease<EaseCurve::ElasticOut, EaseCurve::ElasticIn, 3>;
using EaseBounceIn = Ease<EaseCurve::BounceIn, EaseCurve::BounceOut>;
using EaseBounceOut = Ease<EaseCurve::BounceOut, EaseCurve::BounceIn>;

} // namespace gx
