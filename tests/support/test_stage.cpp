/*
 * Runs the process-wide stage on a virtual clock owned by the test object. Steps move the clock
 * before the stage, so callbacks see the new time; because both are global, only one TestStage may
 * be alive at a time.
 */
#include "tests/support/test_stage.h"

#include <chrono>
#include <thread>

#include "engine/main_queue.h"

namespace gxtest {

TestStage::TestStage(bool withScene) {
    gx::Stage::instance().reset();
    gx::setClock(&clock_);
    if (withScene) show(gx::Scene::create());
}

TestStage::~TestStage() {
    // The stage is reset while the clock is still installed, and the clock is uninstalled before
    // the member it points to is destroyed.
    gx::Stage::instance().reset();
    gx::setClock(nullptr);
}

void TestStage::step(double dt) {
    clock_.advance(dt);
    gx::Stage::instance().step(static_cast<float>(dt));
}

// For 0.04 s this makes two full steps and a last one of about 0.0067 s.
void TestStage::advance(double seconds) {
    // The tolerance keeps 0.5 s at exactly 30 steps despite rounding.
    long whole = static_cast<long>(seconds / kStep + 1e-6);
    for (long i = 0; i < whole; ++i)
        step(kStep);
    double rest = seconds - static_cast<double>(whole) * kStep;
    if (rest > 1e-9) step(rest);
}

// The limit is real time, while each pass moves virtual time by 1/60 s.
bool TestStage::runUntil(const std::function<bool()>& pred, double limitSeconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    while (!pred()) {
        if (std::chrono::steady_clock::now() >= deadline) return pred();
        step(kStep);
        if (pred()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void TestStage::show(gx::Scene* scene) {
    gx::Stage::instance().replaceScene(scene);
    step(0.0);
}

} // namespace gxtest
