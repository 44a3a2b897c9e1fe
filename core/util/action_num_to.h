#pragma once
// Moves a node from point to point of a list (no interpolation between points), optionally eased so it
// runs fast at the ends and slow in the middle, with a tick sound at every jump: the lucky wheel drives
// its highlight around the wheel this way.
#include "engine/action.h"
#include "engine/types.h"

#include <vector>

class ActionNumTo : public gx::ActionInterval {
public:
    // Null when the interval cannot be initialised. The tension is kept for clone and reverse only.
    static ActionNumTo* create(float duration, const std::vector<gx::Vec2>& points, float tension,
                               bool eased);

    ActionNumTo* clone() const override;
    // The same move over the points in reverse order.
    ActionNumTo* reverse() const override;
    void startWithTarget(gx::Node* target) override;
    void update(float t) override;
    virtual void updatePosition(const gx::Vec2& point);

    // The eased share of the time: 0.5 * 2^(6(2t - 1)) for t below one half, else
    // 0.5 * (2 - 2^(6(1 - 2t))); t itself when not eased.
    float changeTime(float t) const;

    const std::vector<gx::Vec2>& getPoints() const { return points_; }
    float getTension() const { return tension_; }
    bool isEased() const { return eased_; }

    static constexpr const char* kTickSound = "sound/common/lucky/wheel.mp3";

private:
    bool initWithDuration(float duration, const std::vector<gx::Vec2>& points, float tension, bool eased);

    std::vector<gx::Vec2> points_;
    float stepShare_ = 1.f;
    float tension_ = 0.f;
    gx::Vec2 previous_;
    bool eased_ = false;
};

// The cardinal spline point between p1 and p2 at t (0..1) with the given tension.
gx::Vec2 ccCardinalSplineAt2(const gx::Vec2& p0, const gx::Vec2& p1, const gx::Vec2& p2, const gx::Vec2& p3,
                             float tension, float t);
