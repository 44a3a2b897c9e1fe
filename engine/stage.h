#pragma once
// The director: owns the scheduler, the action manager and the input dispatcher, keeps the running
// scene, and advances the world one step at a time. One step runs, in order: the tasks posted from
// other threads, the actions, the per-frame updates and timers, a pending scene switch, and the
// release pool.
#include <functional>

#include "engine/action_manager.h"
#include "engine/input.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "engine/types.h"

namespace gx {

enum class ResolutionPolicy {
    EXACT_FIT, // stretched to the frame, each axis on its own
    SHOW_ALL,  // the whole design area visible at one scale, bars where needed
};

class Stage {
public:
    static constexpr float kDesignWidth = 1334.f;
    static constexpr float kDesignHeight = 750.f;

    static Stage& instance();

    void step(float dt);
    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actionManager() { return actions_; }
    InputDispatcher& input() { return input_; }

    // Scenes. Both take effect at the end of the current (or next) step: the old scene exits and is
    // cleaned up, then the new one enters and finishes entering. Until then the old scene runs; of
    // several requests in one step the last wins.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return running_.get(); }
    bool hasPendingScene() const { return static_cast<bool>(next_); }

    // Window and design resolution.
    void setFrameSize(float width, float height) { frame_ = Size(width, height); }
    const Size& getFrameSize() const { return frame_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return design_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    // Frame pixels per design unit on each axis.
    float getScaleX() const;
    float getScaleY() const;
    // The design area: what nodes are laid out in.
    const Size& getWinSize() const { return design_; }
    Size getVisibleSize() const { return design_; }
    Vec2 getVisibleOrigin() const { return Vec2::ZERO; }

    // The frame loop.
    void setAnimationInterval(double seconds) { interval_ = seconds > 0 ? seconds : interval_; }
    double getAnimationInterval() const { return interval_; }
    // A stopped loop makes no steps: step() returns at once until startAnimation().
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // Asks the loop to finish; mainLoop() returns after the current step.
    void end() { quit_ = true; }
    bool isQuitRequested() const { return quit_; }
    // Steps in real time at the frame interval until end(); then ends the running scene.
    void mainLoop();
    // Drops cached picture sizes and sprite frames.
    void purgeCachedData();

    unsigned getTotalFrames() const { return frames_; }
    double getTotalTime() const { return time_; }

    // Back to a freshly started stage: the running scene exits and is cleaned up, every action, timer,
    // posted task and touch is dropped and the pool drained. Tests start from here.
    void reset();

private:
    Stage();
    void switchScene();

    Scheduler scheduler_;
    ActionManager actions_;
    InputDispatcher input_;
    RefPtr<Scene> running_;
    RefPtr<Scene> next_;
    Size frame_{kDesignWidth, kDesignHeight};
    Size design_{kDesignWidth, kDesignHeight};
    ResolutionPolicy policy_ = ResolutionPolicy::SHOW_ALL;
    double interval_ = 1.0 / 60.0;
    bool animating_ = true;
    bool quit_ = false;
    unsigned frames_ = 0;
    double time_ = 0;
};

} // namespace gx
