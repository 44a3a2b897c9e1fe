// One frame step of a busy game table: about 1,000 nodes, a few hundred running actions and timers.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/actions.h"
#include "engine/clock.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "engine/stage.h"

namespace {

void BM_StepBusyTable(benchmark::State& state) {
    gx::VirtualClock clock;
    gx::setClock(&clock);
    gx::Stage& stage = gx::Stage::instance();
    stage.reset();
    stage.replaceScene(gx::Scene::create());
    stage.step(0);
    gx::Scene* scene = stage.getRunningScene();

    int fired = 0;
    // 4 seats x 25 rows x 10 cards = 1,000 nodes below 4 seat panels.
    for (int seat = 0; seat < 4; ++seat) {
        gx::Node* panel = gx::Node::create();
        scene->addChild(panel, seat);
        for (int row = 0; row < 25; ++row) {
            gx::Node* line = gx::Node::create();
            panel->addChild(line, row % 3);
            for (int card = 0; card < 9; ++card) {
                gx::Node* n = gx::Node::create();
                n->setContentSize(gx::Size(80, 110));
                line->addChild(n, card);
                int i = (seat * 25 + row) * 9 + card;
                if (i % 3 == 0) {
                    // About 300 actions: looping moves, fades and eased scales.
                    n->runAction(gx::RepeatForever::create(gx::Sequence::create(
                        gx::MoveBy::create(0.5f, gx::Vec2(5, 0)),
                        gx::EaseSineOut::create(gx::ScaleTo::create(0.3f, 1.1f)),
                        gx::FadeTo::create(0.2f, 128), gx::MoveBy::create(0.5f, gx::Vec2(-5, 0)),
                        gx::CallFunc::create([&fired] { ++fired; }), nullptr)));
                }
                if (i % 4 == 0) {
                    // About 225 timers at assorted intervals.
                    n->schedule([&fired](float) { ++fired; }, 0.1f + static_cast<float>(i % 7) * 0.1f,
                                "tick");
                }
            }
        }
    }
    const float dt = 1.f / 60.f;
    for (auto _ : state) {
        clock.advance(dt);
        stage.step(dt);
    }
    benchmark::DoNotOptimize(fired);
    state.counters["actions"] = static_cast<double>(stage.actionManager().getNumberOfRunningActions());
    state.counters["timers"] = static_cast<double>(stage.scheduler().timerCount());
    stage.reset();
    gx::setClock(nullptr);
}
BENCHMARK(BM_StepBusyTable)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// One step over n timers that all run every frame, each on its own target (one per node of a table
// whose cards count down). The cost per timer should not grow with the number of timers.
void BM_StepEveryFrameTimers(benchmark::State& state) {
    const auto n = static_cast<size_t>(state.range(0));
    gx::Scheduler scheduler;
    std::vector<char> targets(n);
    long fired = 0;
    for (size_t i = 0; i < n; ++i)
        scheduler.schedule([&fired](float) { ++fired; }, &targets[i], "tick", 0.f);
    const float dt = 1.f / 60.f;
    for (auto _ : state)
        scheduler.update(dt);
    benchmark::DoNotOptimize(fired);
    state.counters["per_timer"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StepEveryFrameTimers)->Arg(100)->Arg(400)->Arg(1600)->Unit(benchmark::kMicrosecond);

} // namespace
