// Time per hand of the logic's own arrangement search, and of an exhaustive search over the same hands,
// with how often the logic's search reaches the highest water of any arrangement in order. What the
// search suggests for a fixed set of hands is guarded by the shisanshui tests.
#include "bench/shisanshui/exhaustive_search.h"
#include "engine/random.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

namespace {

using namespace shisanshui;
using Hand = std::array<std::uint8_t, 13>;

std::vector<Hand> randomHands() {
    gx::Rand48 rng(48);
    std::vector<Hand> out;
    for (int n = 0; n < 1000; ++n) {
        std::array<std::uint8_t, 52> deck;
        std::copy(ShisanShuiGameLogic::m_bCardListData, ShisanShuiGameLogic::m_bCardListData + 52,
                  deck.begin());
        for (int i = 51; i > 0; --i)
            std::swap(deck[i], deck[rng.lrand48() % (i + 1)]);
        Hand h;
        std::copy(deck.begin(), deck.begin() + 13, h.begin());
        out.push_back(h);
    }
    return out;
}

// Hands with the most candidates: straight flushes beside fours, many straights, many triples, long
// flushes, and the slowest of all, full houses from two triples beside three to five pairs.
std::vector<Hand> worstHands() {
    return {
        Hand{0x01, 0x0D, 0x0C, 0x0B, 0x0A, 0x02, 0x12, 0x22, 0x32, 0x03, 0x13, 0x23, 0x33},
        Hand{0x09, 0x08, 0x07, 0x06, 0x05, 0x19, 0x18, 0x17, 0x16, 0x15, 0x29, 0x28, 0x27},
        Hand{0x03, 0x14, 0x05, 0x15, 0x25, 0x35, 0x06, 0x16, 0x26, 0x36, 0x27, 0x38, 0x09},
        Hand{0x01, 0x11, 0x21, 0x0D, 0x1D, 0x2D, 0x0C, 0x1C, 0x2C, 0x0B, 0x1B, 0x2B, 0x32},
        Hand{0x01, 0x0D, 0x0C, 0x0B, 0x09, 0x07, 0x05, 0x03, 0x02, 0x14, 0x26, 0x38, 0x1A},
        Hand{0x07, 0x17, 0x27, 0x06, 0x16, 0x26, 0x05, 0x15, 0x25, 0x04, 0x14, 0x03, 0x13},
        Hand{0x01, 0x12, 0x23, 0x34, 0x05, 0x16, 0x27, 0x38, 0x09, 0x1A, 0x2B, 0x3C, 0x0D},
        Hand{0x0A, 0x1A, 0x2A, 0x09, 0x19, 0x08, 0x18, 0x07, 0x17, 0x06, 0x16, 0x35, 0x24},
        Hand{0x0A, 0x39, 0x29, 0x09, 0x38, 0x18, 0x37, 0x17, 0x07, 0x16, 0x06, 0x35, 0x05},
        Hand{0x19, 0x09, 0x08, 0x27, 0x17, 0x36, 0x26, 0x06, 0x35, 0x25, 0x15, 0x24, 0x04},
        Hand{0x2B, 0x2A, 0x1A, 0x39, 0x29, 0x09, 0x28, 0x37, 0x07, 0x36, 0x06, 0x25, 0x05},
        Hand{0x3D, 0x0D, 0x3C, 0x2C, 0x0C, 0x2B, 0x0B, 0x3A, 0x0A, 0x39, 0x19, 0x18, 0x08},
        Hand{0x2D, 0x1D, 0x0D, 0x3B, 0x3A, 0x2A, 0x39, 0x29, 0x09, 0x15, 0x05, 0x23, 0x03},
    };
}

struct Prepared {
    Hand sorted;
    tagAnalyseType analysis;
};

std::vector<Prepared> prepare(const std::vector<Hand>& hands) {
    ShisanShuiGameLogic logic;
    std::vector<Prepared> out;
    for (const Hand& h : hands) {
        Prepared p{h, {}};
        logic.SortCardList(p.sorted.data(), 13, enDescending);
        p.analysis = logic.GetType(p.sorted.data(), 13);
        out.push_back(p);
    }
    return out;
}

struct Arrangement {
    std::uint8_t f[3] = {}, m[5] = {}, b[5] = {};
};

Arrangement arrange(const ShisanShuiGameLogic& logic, const Prepared& p) {
    Arrangement a;
    logic.TheBestCard(p.analysis, p.sorted.data(), 13, a.f, a.m, a.b);
    return a;
}

double microsecondsOf(const std::chrono::steady_clock::time_point& start) {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times.empty() ? 0 : times[times.size() / 2];
}

// Each iteration arranges one hand; a hand's time is the fastest of its calls, and the median and the
// worst over the set speak of the hands rather than of the machine's load.
void runBestCard(benchmark::State& state, const std::vector<Hand>& hands) {
    const ShisanShuiGameLogic logic;
    const std::vector<Prepared> prepared = prepare(hands);
    std::vector<double> fastest(prepared.size(), 1e300);
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t k = i++ % prepared.size();
        const auto start = std::chrono::steady_clock::now();
        Arrangement a = arrange(logic, prepared[k]);
        fastest[k] = std::min(fastest[k], microsecondsOf(start));
        benchmark::DoNotOptimize(a);
    }
    if (i < prepared.size()) {
        state.SkipWithError("too few iterations to arrange every hand (raise --benchmark_min_time)");
        return;
    }
    state.counters["median_us"] = median(fastest);
    state.counters["worst_us"] = *std::max_element(fastest.begin(), fastest.end());
}

// The key order must be the rule logic's cross-dun comparison, or the reference measures nothing.
bool keysAgree(sss_bench::ExhaustiveSearch& ex, const Hand& h) {
    const ShisanShuiGameLogic& logic = ex.logic();
    for (int a = 0; a < 13; ++a) {
        for (int s = 1; s < 13; ++s) {
            std::uint8_t five1[5], five2[5], three[3];
            for (int i = 0; i < 5; ++i)
                five1[i] = h[(a + i) % 13];
            for (int i = 0; i < 5; ++i)
                five2[i] = h[(a + 5 + (s + i) % 8) % 13];
            for (int i = 0; i < 3; ++i)
                three[i] = h[(a + 5 + (s + 5 + i) % 8) % 13];
            const bool want = ex.key(five1, 5) > ex.key(five2, 5);
            if (logic.CompareCard(five2, five1, 5, 5, false) != want) return false;
            if (logic.CompareCard(three, five1, 3, 5, false) != (ex.key(five1, 5) > ex.key(three, 3)))
                return false;
        }
    }
    return true;
}

void runExhaustive(benchmark::State& state, const std::vector<Hand>& hands) {
    sss_bench::ExhaustiveSearch ex;
    const ShisanShuiGameLogic& logic = ex.logic();
    const std::vector<Prepared> prepared = prepare(hands);
    int reached = 0, zero = 0;
    for (const Prepared& p : prepared) {
        if (!keysAgree(ex, p.sorted)) {
            state.SkipWithError("reference keys disagree with CompareCard");
            return;
        }
        const sss_bench::SplitResult best = ex.best(p.sorted.data());
        std::uint8_t f[3] = {}, m[5] = {}, b[5] = {};
        logic.TheBestCard(p.analysis, p.sorted.data(), 13, f, m, b);
        if (f[0] == 0) {
            ++zero;
            continue;
        }
        const bool inOrder = logic.CompareCard(f, m, 3, 5, false) && logic.CompareCard(m, b, 5, 5, false);
        if (inOrder && logic.ThreeDunAllShuiShu(f, m, b) == best.water) ++reached;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const sss_bench::SplitResult r = ex.best(prepared[i++ % prepared.size()].sorted.data());
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["best_water_reached_pct"] = 100.0 * reached / static_cast<double>(prepared.size());
    state.counters["zero_result_pct"] = 100.0 * zero / static_cast<double>(prepared.size());
}

void BM_TheBestCard_Random(benchmark::State& state) { runBestCard(state, randomHands()); }
void BM_TheBestCard_WorstCase(benchmark::State& state) { runBestCard(state, worstHands()); }
void BM_Exhaustive_Random(benchmark::State& state) { runExhaustive(state, randomHands()); }
void BM_Exhaustive_WorstCase(benchmark::State& state) { runExhaustive(state, worstHands()); }

// At least five calls per hand of the random set.
BENCHMARK(BM_TheBestCard_Random)->Unit(benchmark::kMicrosecond)->Iterations(5000);
BENCHMARK(BM_TheBestCard_WorstCase)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(BM_Exhaustive_Random)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Exhaustive_WorstCase)->Unit(benchmark::kMicrosecond);

} // namespace
