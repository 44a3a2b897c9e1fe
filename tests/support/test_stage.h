#pragma once
// A fresh stage on virtual time for one test. The stage is reset on construction and destruction, the
// virtual clock is installed in between.
//
//   gxtest::TestStage stage;            // a running empty scene, virtual clock at 0
//   stage.advance(0.5);                 // 30 steps of 1/60 s; the clock moves with each step
//   stage.runUntil([&] { return done; }, 2.0);  // for threads on loopback sockets (real time)
//
// Interval actions ignore the dt of their first step: an action of d seconds started before advance()
// ends after d + 1/60 s of steps.
#include <functional>

#include "engine/clock.h"
#include "engine/scene.h"
#include "engine/stage.h"

namespace gxtest {

class TestStage {
public:
    static constexpr double kStep = 1.0 / 60.0;

    // With a scene: an empty running scene is set up (after one step), reachable with scene().
    explicit TestStage(bool withScene = true);
    ~TestStage();
    TestStage(const TestStage&) = delete;
    TestStage& operator=(const TestStage&) = delete;

    gx::Stage& stage() { return gx::Stage::instance(); }
    gx::Scheduler& scheduler() { return gx::Stage::instance().scheduler(); }
    gx::VirtualClock& clock() { return clock_; }
    gx::Scene* scene() const { return gx::Stage::instance().getRunningScene(); }

    // One step of dt seconds; the clock moves first.
    void step(double dt = kStep);
    // Steps of 1/60 s covering `seconds` (the last one shorter when needed).
    void advance(double seconds);
    // Steps of 1/60 s until pred() holds, sleeping in real time between steps, for at most
    // limitSeconds of real time. True when pred() held.
    bool runUntil(const std::function<bool()>& pred, double limitSeconds = 5.0);
    // Runs a scene switch now: replaceScene then one step.
    void show(gx::Scene* scene);

private:
    gx::VirtualClock clock_;
};

} // namespace gxtest
