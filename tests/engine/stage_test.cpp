/*
 * Pins down what one step of the stage does and in what order: posted tasks, actions, updates,
 * timers, the scene switch, then the autorelease pool. Smaller tests cover resolution scaling and
 * the clock. Each test builds its own TestStage and drives it with step(), advance() or
 * mainLoop(). Scene changes and posted tasks are requests, so a check before the step sees the old
 * state and one after it the new. The scene tests compare g_log, which LoggingScene's lifecycle
 * hooks fill; it is shared, so it is cleared first.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/actions.h"
#include "engine/clock.h"
#include "engine/main_queue.h"
#include "engine/scene.h"
#include "engine/stage.h"
#include "tests/support/test_stage.h"

namespace {

std::vector<std::string> g_log;

class LoggingScene : public gx::Scene {
public:
    // The scene comes back held by the autorelease pool alone, so the stage has to take a
    // reference before the pool is emptied at the end of the step.
    static LoggingScene* create(const std::string& name) {
        auto* s = new LoggingScene();
        s->init();
        s->setName(name);
        s->autorelease();
        return s;
    }
    void onEnter() override {
        gx::Scene::onEnter();
        g_log.push_back(getName() + ".enter");
    }
    void onEnterTransitionDidFinish() override {
        gx::Scene::onEnterTransitionDidFinish();
        g_log.push_back(getName() + ".enterDone");
    }
    void onExit() override {
        gx::Scene::onExit();
        g_log.push_back(getName() + ".exit");
    }
    void cleanup() override {
        gx::Scene::cleanup();
        g_log.push_back(getName() + ".cleanup");
    }
    ~LoggingScene() override { g_log.push_back(getName() + ".destroyed"); }
};

TEST(StageScenes, ReplaceTakesEffectAtTheEndOfTheStepInOrder) {
    gxtest::TestStage stage(false);
    g_log.clear();
    auto* a = LoggingScene::create("A");
    stage.stage().runWithScene(a);
    EXPECT_EQ(stage.scene(), nullptr);
    stage.step();
    EXPECT_EQ(stage.scene(), a);

    // A timer of the old scene still runs in the step that asks for the switch.
    int oldTimerRuns = 0;
    a->schedule([&](float) { ++oldTimerRuns; }, "t");
    g_log.clear();
    auto* b = LoggingScene::create("B");
    stage.stage().replaceScene(b);
    EXPECT_EQ(stage.scene(), a);
    stage.step();
    EXPECT_EQ(stage.scene(), b);
    EXPECT_EQ(oldTimerRuns, 1);
    // A's pool reference went in an earlier step, so the switch drops the last one and A is
    // destroyed before B enters. The pointer a must not be used after this step.
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"A.exit", "A.cleanup", "A.destroyed", "B.enter", "B.enterDone"}));
    stage.step();
    EXPECT_EQ(oldTimerRuns, 1);
}

TEST(StageScenes, LastRequestInOneStepWins) {
    gxtest::TestStage stage(false);
    g_log.clear();
    stage.stage().replaceScene(LoggingScene::create("A"));
    stage.stage().replaceScene(LoggingScene::create("B"));
    stage.step();
    ASSERT_NE(stage.scene(), nullptr);
    EXPECT_EQ(stage.scene()->getName(), "B");
    // A never entered, so it logs no exit or cleanup. It was created within this step, so the pool
    // holds it through the switch and lets it go after B has entered.
    EXPECT_EQ(g_log, (std::vector<std::string>{"B.enter", "B.enterDone", "A.destroyed"}));
}

TEST(StageStep, RunsPostedTasksActionsUpdatesTimersSwitchAndPoolInOrder) {
    gxtest::TestStage stage;
    std::vector<std::string> log;
    gx::Node* node = gx::Node::create();
    stage.scene()->addChild(node);
    // The work is registered in the reverse of the order it should run in, so the logged order
    // cannot come from the order of registration.
    stage.scheduler().schedule([&](float) { log.push_back("timer"); }, &log, "t", 0.f);
    stage.scheduler().scheduleUpdate([&](float) { log.push_back("update"); }, node, 0);
    node->runAction(gx::CallFunc::create([&] { log.push_back("action"); }));
    // The switch is asked for by the first work of the step, yet the old scene's action, update
    // and timer still run before it happens.
    gx::post([&] {
        log.push_back("posted");
        stage.stage().replaceScene(gx::Scene::create());
    });
    gx::WeakRef<gx::Node> pooled(gx::Node::create());
    gx::WeakRef<gx::Node> onOldScene(node);
    stage.step();
    EXPECT_EQ(log, (std::vector<std::string>{"posted", "action", "update", "timer"}));
    // The old scene and its node went with the switch; the unclaimed node went with the pool.
    EXPECT_TRUE(pooled.expired());
    EXPECT_TRUE(onOldScene.expired());
}

TEST(StageStep, PostFromAnotherThreadRunsOnTheNextStep) {
    gxtest::TestStage stage;
    int ran = 0;
    std::thread t([&] { gx::post([&] { ++ran; }); });
    t.join();
    EXPECT_EQ(ran, 0);
    stage.step();
    EXPECT_EQ(ran, 1);
}

TEST(StageStep, StoppedLoopMakesNoSteps) {
    gxtest::TestStage stage;
    int runs = 0;
    stage.scheduler().schedule([&](float) { ++runs; }, &runs, "t", 0.f);
    stage.stage().stopAnimation();
    stage.advance(1.0);
    EXPECT_EQ(runs, 0);
    // The virtual second spent while stopped is not made up for: one step after the restart gives
    // one run.
    stage.stage().startAnimation();
    stage.step();
    EXPECT_EQ(runs, 1);
}

// A process that runs the client twice (the headless visits) loops again after the first loop ended.
TEST(StageStep, ALoopEndedByEndRunsAgainWhenCalledAgain) {
    struct NoWait : gx::Sleeper {
        void sleepFor(double) override {}
    } noWait;
    gxtest::TestStage stage;
    // The sleeper is a local object, so it has to be unset again before the test returns.
    gx::setSleeper(&noWait);
    int steps = 0;
    stage.scheduler().scheduleUpdate(
        [&](float) {
            if (++steps % 3 == 0) stage.stage().end();
        },
        &steps);
    stage.stage().mainLoop();
    EXPECT_EQ(steps, 3);
    // The first loop must leave no request behind, or the second call could end before it reaches
    // steps 4 to 6.
    EXPECT_FALSE(stage.stage().isQuitRequested());
    stage.stage().mainLoop();
    EXPECT_EQ(steps, 6);
    gx::setSleeper(nullptr);
}

TEST(StageStep, ReleasePoolKeepsOnlyWhatWasRetained) {
    gxtest::TestStage stage;
    gx::Node* kept = gx::Node::create();
    gx::Node* dropped = gx::Node::create();
    kept->retain();
    gx::WeakRef<gx::Node> weakKept(kept), weakDropped(dropped);
    stage.step();
    EXPECT_FALSE(weakKept.expired());
    EXPECT_TRUE(weakDropped.expired());
    kept->release();
    EXPECT_TRUE(weakKept.expired());
}

TEST(StageResolution, ShowAllAndExactFit) {
    gxtest::TestStage stage;
    gx::Stage& s = stage.stage();
    s.setFrameSize(1024, 768);
    s.setDesignResolutionSize(1334, 750, gx::ResolutionPolicy::SHOW_ALL);
    // SHOW_ALL takes the smaller ratio for both axes: 1024 / 1334 is about 0.768 and 768 / 750 is
    // 1.024, so 0.768 is used twice. EXACT_FIT below gives each axis its own ratio.
    EXPECT_FLOAT_EQ(s.getScaleX(), 1024.f / 1334.f);
    EXPECT_FLOAT_EQ(s.getScaleY(), 1024.f / 1334.f);
    s.setFrameSize(1920, 1080);
    s.setDesignResolutionSize(1334, 750, gx::ResolutionPolicy::EXACT_FIT);
    EXPECT_FLOAT_EQ(s.getScaleX(), 1920.f / 1334.f);
    EXPECT_FLOAT_EQ(s.getScaleY(), 1080.f / 750.f);
    EXPECT_EQ(s.getWinSize(), gx::Size(1334, 750));
}

TEST(StageClock, VirtualTimeMovesWithTheSteps) {
    gxtest::TestStage stage;
    double start = gx::clock().seconds();
    int64_t unixStart = gx::clock().unixTime();
    stage.advance(2.5);
    EXPECT_NEAR(gx::clock().seconds() - start, 2.5, 1e-9);
    EXPECT_EQ(gx::clock().milliseconds(), static_cast<int64_t>((start + 2.5) * 1000 + 0.5));
    EXPECT_EQ(gx::clock().unixTime(), unixStart + 2);
}

TEST(StageClock, LocalTimeUsesTheClocksZone) {
    gxtest::TestStage stage;
    struct Case {
        int64_t unix;
        int zone;
        gx::LocalTime expected;
    };
    // Weekdays count from Sunday as 0 and days of the year from 0, so 29 February 2000 is 31 + 28
    // = 59. The time -1 must fall on the day before the epoch, not round towards it, and 22:13:20
    // UTC on 14 November plus eight hours crosses into the 15th.
    const Case cases[] = {
        {0, 0, {1970, 1, 1, 0, 0, 0, 4, 0}},
        {1700000000, 8 * 3600, {2023, 11, 15, 6, 13, 20, 3, 318}},
        {951782400, 0, {2000, 2, 29, 0, 0, 0, 2, 59}},
        {-1, 0, {1969, 12, 31, 23, 59, 59, 3, 364}},
        {1704067199, -5 * 3600, {2023, 12, 31, 18, 59, 59, 0, 364}},
    };
    for (const auto& c : cases) {
        stage.clock().setTimeZoneOffset(c.zone);
        gx::LocalTime t = gx::localTime(c.unix);
        SCOPED_TRACE(c.unix);
        EXPECT_EQ(t.year, c.expected.year);
        EXPECT_EQ(t.month, c.expected.month);
        EXPECT_EQ(t.day, c.expected.day);
        EXPECT_EQ(t.hour, c.expected.hour);
        EXPECT_EQ(t.minute, c.expected.minute);
        EXPECT_EQ(t.second, c.expected.second);
        EXPECT_EQ(t.weekday, c.expected.weekday);
        EXPECT_EQ(t.yearDay, c.expected.yearDay);
    }
}

} // namespace
