/*
 * Drives the world step by step and carries out the change from one scene to the next.
 * replaceScene() only records the request, so the scene that asks for a change is not taken down
 * in the middle of its own callback; step() makes the switch later. mainLoop() repeats step()
 * until end() and then closes the running scene, while reset() closes it at once and restores the
 * starting values.
 */
#include "engine/stage.h"

#include <algorithm>

#include "engine/clock.h"
#include "engine/main_queue.h"
#include "engine/scene.h"
#include "engine/sprite_frame_cache.h"
#include "engine/texture_cache.h"

namespace gx {

Stage& Stage::instance() {
    // Never destroyed: nodes released during static destruction still reach it.
    static Stage* stage = new Stage();
    return *stage;
}

Stage::Stage() = default;

void Stage::step(float dt) {
    if (!animating_) return;
    // A clock that went back must not rewind actions or timers; the step still runs, with no time
    // passed.
    if (dt < 0.f) dt = 0.f;
    runPostedTasks();
    actions_.update(dt);
    scheduler_.update(dt);
    if (next_) switchScene();
    // Autoreleased objects last until here, so whatever is needed in the next step must be
    // retained.
    ReleasePool::instance().drain();
    ++frames_;
    time_ += dt;
}

void Stage::runWithScene(Scene* scene) { replaceScene(scene); }

void Stage::replaceScene(Scene* scene) {
    if (!scene) return;
    next_ = scene;
}

void Stage::switchScene() {
    RefPtr<Scene> old = running_;
    RefPtr<Scene> incoming = next_;
    // Cleared before the scene hooks run, so that a replaceScene() made inside one of them is kept
    // for the next step.
    next_.reset();
    // Touches in progress belonged to the old scene's nodes.
    input_.reset();
    if (old) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
    }
    running_ = incoming;
    // The old scene's reference goes before the new one enters, so both need not be in memory
    // while the new one builds itself.
    old.reset();
    if (incoming) {
        incoming->onEnter();
        incoming->onEnterTransitionDidFinish();
    }
}

void Stage::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    // This also keeps zero out of the divisions in getScaleX() and getScaleY().
    if (width <= 0 || height <= 0) return;
    design_ = Size(width, height);
    policy_ = policy;
}

float Stage::getScaleX() const {
    float sx = frame_.width / design_.width, sy = frame_.height / design_.height;
    // A 2668 by 1000 frame over the 1334 by 750 design gives 2 and about 1.33: SHOW_ALL uses 1.33
    // on both axes, EXACT_FIT uses each.
    return policy_ == ResolutionPolicy::SHOW_ALL ? std::min(sx, sy) : sx;
}

float Stage::getScaleY() const {
    float sx = frame_.width / design_.width, sy = frame_.height / design_.height;
    return policy_ == ResolutionPolicy::SHOW_ALL ? std::min(sx, sy) : sy;
}

void Stage::mainLoop() {
    double last = clock().seconds();
    while (!quit_) {
        double now = clock().seconds();
        float dt = static_cast<float>(now - last);
        last = now;
        step(dt);
        double spent = clock().seconds() - now;
        // Sleeps only for what the step left over: 5 ms spent of a 16 ms interval leaves 11.
        sleeper().sleepFor(interval_ - spent);
    }
    // The request is answered: a later loop (another run of the client in the same process) steps again.
    quit_ = false;
    if (running_) {
        running_->onExitTransitionDidStart();
        running_->onExit();
        running_->cleanup();
        running_.reset();
    }
    next_.reset();
    ReleasePool::instance().drain();
}

void Stage::purgeCachedData() {
    TextureCache::instance().clear();
    SpriteFrameCache::getInstance()->removeSpriteFrames();
}

void Stage::reset() {
    next_.reset();
    input_.reset();
    if (running_) {
        RefPtr<Scene> old = running_;
        running_.reset();
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
    }
    // Done after the exit hooks, so actions and timers they started are dropped too.
    actions_.removeAllActions();
    scheduler_.unscheduleAll();
    clearPostedTasks();
    // Draining can free nodes whose destructors autorelease more.
    for (int i = 0; i < 8 && ReleasePool::instance().size() > 0; ++i)
        ReleasePool::instance().drain();
    frame_ = Size(kDesignWidth, kDesignHeight);
    design_ = Size(kDesignWidth, kDesignHeight);
    policy_ = ResolutionPolicy::SHOW_ALL;
    interval_ = 1.0 / 60.0;
    animating_ = true;
    quit_ = false;
    frames_ = 0;
    time_ = 0;
}

} // namespace gx
