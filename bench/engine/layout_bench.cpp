// What a game table's layout costs each time a table is made and goes: its tree made from the kept
// blueprint, entered into the running scene, and removed and freed with it. The two layouts are the
// largest and a small table's. And what the first open of a table costs: its layout read, checked and
// made, for the largest table layout of each family beside landlord's.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <new>

#include "engine/clock.h"
#include "engine/files.h"
#include "engine/files_log.h"
#include "engine/layout.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/stage.h"

// Allocations are counted beside the times: on a loaded machine they are the steady figure, and under
// the sanitizers each costs far more than here.
namespace {
std::atomic<uint64_t> g_allocations{0};
}

// g++ sees through these to the malloc and free they call and takes each inlined pair for a mismatch.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

// Allocations per iteration from here on.
struct AllocationCount {
    benchmark::State& state;
    uint64_t start = g_allocations.load();
    explicit AllocationCount(benchmark::State& s) : state(s) {}
    ~AllocationCount() {
        state.counters["allocs"] = benchmark::Counter(static_cast<double>(g_allocations.load() - start),
                                                      benchmark::Counter::kAvgIterations);
    }
};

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
    AllocationCount allocations(state);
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
    AllocationCount allocations(state);
    for (auto _ : state) {
        gx::Node* tree = gx::LayoutLoader::createNode(name);
        stage.scene()->addChild(tree);
        tree->removeFromParent();
        gx::ReleasePool::instance().drain();
    }
    state.SetLabel(name);
}
BENCHMARK(BM_LayoutLife)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

// The largest table layout of each family (by the size of its file), landlord's first.
const char* const kFirstOpens[] = {
    "Game/Arvelle/LandLayer.csb",                // landlord
    "Game/RereZa_MJ/MaJiangLayer_xj.csb",        // mahjong, the largest file
    "Game/ZivIzed_MJ/MaJiangLayer_ZivIzed.csb",  // mahjong, the most nodes
    "Game/ZivIzed_DJT/DJTScene6P.csb",           // climbing
    "Game/DadAr_VADED/VADEDScene.csb",           // tractor
    "Game/RiviViro_VOV/RiviViro_VOVLayer.csb",   // partner
    "Game/RazevUrudSK/RazevUrudSK.csb",          // shedding
    "Game/Reredo_MJ/ReredoMJLayer.csb",          // wild-card mahjong
    "Game/Reredo_WH/WahuaLayer.csb",             // wild-card flower cards (embeds a file)
    "Game/COM_Shisanshui/ShisanshuiScene.csb",   // shisanshui
    "Game/COM_NiuNiu/COM_NiuNiuLayer.csb",       // niuniu
};

size_t nodeCount(const gx::Node* n) {
    size_t count = 1;
    for (const gx::Node* c : n->getChildren())
        count += nodeCount(c);
    return count;
}

// Each pass serves the file's same text anew from the overlay, so the reader takes it for a changed file
// and reads it again, as on the first open after start-up; the trees kept from the pass before go
// before the clock runs, as there are none at start-up.
void BM_LayoutFirstOpen(benchmark::State& state) {
    LayoutStage stage;
    const char* name = kFirstOpens[state.range(0)];
    const std::string path = gx::LayoutLoader::resolveName(name);
    const std::string text = gx::FileUtils::instance().getStringFromFile(path);
    gx::Node* made = text.empty() ? nullptr : gx::LayoutLoader::createNode(name);
    if (!made) {
        state.SkipWithError("layout missing");
        return;
    }
    // What the open grows with: the text read and the nodes made of it.
    const double nodes = static_cast<double>(nodeCount(made));
    state.counters["nodes"] = nodes;
    state.counters["kB"] = static_cast<double>(text.size()) / 1024.0;
    state.counters["per_node"] =
        benchmark::Counter(nodes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    const size_t limit = gx::LayoutLoader::keptNodeLimit();
    AllocationCount allocations(state);
    for (auto _ : state) {
        state.PauseTiming();
        gx::LayoutLoader::setKeptNodeLimit(0);
        gx::LayoutLoader::setKeptNodeLimit(limit);
        gx::FileUtils::instance().addOverlayFile(path, text);
        state.ResumeTiming();
        gx::RefPtr<gx::Node> tree(gx::LayoutLoader::createNode(name));
        benchmark::DoNotOptimize(tree.get());
        gx::ReleasePool::instance().drain();
    }
    gx::FileUtils::instance().removeOverlayFile(path);
    state.SetLabel(name);
}
BENCHMARK(BM_LayoutFirstOpen)->DenseRange(0, std::size(kFirstOpens) - 1)->Unit(benchmark::kMicrosecond);

} // namespace
