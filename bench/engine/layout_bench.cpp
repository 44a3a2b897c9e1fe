// What a game table's layout costs each time a table is made and goes: its tree made from the kept
// blueprint, entered into the running scene, and removed and freed with it. The two layouts are the
// largest and a small table's.
#include <benchmark/benchmark.h>

#include "engine/clock.h"
#include "engine/files.h"
#include "engine/files_log.h"
#include "engine/layout.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/stage.h"

namespace {

const char* const kLayouts[] = {
    "Game/XiangShan_MJ/MaJiangLayer_XiangShan.csb",
    "Game/Arvelle/LandLayer.csb",
};

struct LayoutStage {
    gx::VirtualClock clock;
    LayoutStage() {
        gx::setClock(&clock);
        gx::setLogSink([](const std::string&) {});
        gx::FileUtils::instance().setResourceRoot(QM_BENCH_RESOURCE_DIR);
        gx::Stage::instance().reset();
        gx::Stage::instance().replaceScene(gx::Scene::create());
        gx::Stage::instance().step(0);
    }
    ~LayoutStage() {
        gx::Stage::instance().reset();
        gx::setClock(nullptr);
    }
    gx::Scene* scene() const { return gx::Stage::instance().getRunningScene(); }
};

void BM_LayoutMake(benchmark::State& state) {
    LayoutStage stage;
    const char* name = kLayouts[state.range(0)];
    gx::RefPtr<gx::Node> first(gx::LayoutLoader::createNode(name)); // read and kept
    if (!first) {
        state.SkipWithError("layout missing");
        return;
    }
    for (auto _ : state) {
        gx::RefPtr<gx::Node> tree(gx::LayoutLoader::createNode(name));
        benchmark::DoNotOptimize(tree.get());
        gx::ReleasePool::instance().drain();
    }
    state.SetLabel(name);
}
BENCHMARK(BM_LayoutMake)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

// The whole life of a table's tree: made, entered, left and freed.
void BM_LayoutLife(benchmark::State& state) {
    LayoutStage stage;
    const char* name = kLayouts[state.range(0)];
    if (!gx::LayoutLoader::createNode(name)) {
        state.SkipWithError("layout missing");
        return;
    }
    for (auto _ : state) {
        gx::Node* tree = gx::LayoutLoader::createNode(name);
        stage.scene()->addChild(tree);
        tree->removeFromParent();
        gx::ReleasePool::instance().drain();
    }
    state.SetLabel(name);
}
BENCHMARK(BM_LayoutLife)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

} // namespace
