// The hint searches of the wild-joker climbing games (run at every turn of the local player): DJT for
// four players (27-card hands) and six players (36 cards) and LiangBang (27 cards), over seeded deals
// against a table play of each type. Reports the median and worst time of one SearchOutCard call per
// table kind and the heap allocations per call (the searches work on stack buffers only).
#include "games/climbing/liangbang/liangbang_game_logic.h"
#include "games/climbing/zivized_djt/djt_game_logic.h"

#include "engine/random.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {
std::atomic<long> g_allocations{0};
} // namespace

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using Cards = std::vector<uint8_t>;

// Card bytes from logic values (3..13, 14 ace, 15 two, 16/17 jokers), each repeat the next colour.
Cards Make(std::initializer_list<int> values) {
    Cards cards;
    int colour[18] = {};
    for (int v : values) {
        if (v >= 16) {
            cards.push_back(static_cast<uint8_t>(v == 16 ? 0x4E : 0x4F));
            continue;
        }
        const int face = v == 14 ? 1 : v == 15 ? 2 : v;
        cards.push_back(static_cast<uint8_t>((colour[v]++ % 4) * 16 + face));
    }
    return cards;
}

struct Turn {
    const char* name;
    Cards cards;
};

const std::vector<Turn>& DjtTurns() {
    static const std::vector<Turn> turns = {
        {"lead", {}},
        {"single", Make({9})},
        {"pair", Make({6, 6})},
        {"triple", Make({5, 5, 5})},
        {"single_link", Make({3, 4, 5, 6, 7})},
        {"pair_link_4", Make({3, 3, 4, 4, 5, 5, 6, 6})},
        {"triple_link_3", Make({3, 3, 3, 4, 4, 4, 5, 5, 5})},
        {"triple_pair", Make({4, 4, 4, 9, 9})},
        {"triple_link_pair_link_2", Make({3, 3, 3, 4, 4, 4, 8, 8, 9, 9})},
        {"bomb_4", Make({7, 7, 7, 7})},
        {"bomb_6", Make({7, 7, 7, 7, 7, 7})},
    };
    return turns;
}

const std::vector<Turn>& LiangBangTurns() {
    static const std::vector<Turn> turns = {
        {"lead", {}},
        {"single", Make({9})},
        {"pair", Make({6, 6})},
        {"triple", Make({5, 5, 5})},
        {"bomb_4", Make({7, 7, 7, 7})},
        {"bomb_6", Make({7, 7, 7, 7, 7, 7})},
    };
    return turns;
}

// Seeded deals of handSize cards; every other one from a deck of a few ranks (all copies) and all
// jokers, where links, triple pairs and joker bombs are common.
std::vector<Cards> Corpus(int decks, int handSize, long seed) {
    std::vector<Cards> out;
    gx::Rand48 rng(seed);
    for (int i = 0; i < 256; ++i) {
        Cards deck;
        const bool dense = i % 2 == 1;
        const int low = dense ? 3 + static_cast<int>(rng.lrand48() % 6) : 3;
        const int high = dense ? low + 5 : 15;
        for (int v = low; v <= high; ++v) {
            const int face = v == 14 ? 1 : v == 15 ? 2 : v;
            for (int c = 0; c < 4 * decks; ++c)
                deck.push_back(static_cast<uint8_t>((c % 4) * 16 + face));
        }
        for (int d = 0; d < decks; ++d) {
            deck.push_back(0x4E);
            deck.push_back(0x4F);
        }
        for (size_t k = deck.size(); k > 1; --k)
            std::swap(deck[k - 1], deck[rng.lrand48() % k]);
        out.emplace_back(deck.begin(), deck.begin() + std::min<size_t>(deck.size(), handSize));
    }
    return out;
}

// A hand's time is the fastest of its calls, so that the median and the worst speak of the inputs
// rather than of the machine's other load.
template <class Search>
void Measure(benchmark::State& state, const std::vector<Cards>& hands, Search&& search) {
    std::vector<double> fastest(hands.size(), 1e300);
    size_t next = 0;
    long candidates = 0;
    const long allocationsBefore = g_allocations.load();
    for (auto _ : state) {
        const Cards& hand = hands[next];
        const auto start = std::chrono::steady_clock::now();
        const int n = search(hand);
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(n);
        candidates += n;
        fastest[next] =
            std::min(fastest[next], std::chrono::duration<double, std::nano>(end - start).count());
        next = (next + 1) % hands.size();
    }
    const long allocations = g_allocations.load() - allocationsBefore;
    std::vector<double> times;
    for (double t : fastest)
        if (t < 1e300) times.push_back(t);
    std::sort(times.begin(), times.end());
    const double calls = static_cast<double>(state.iterations());
    state.counters["median_ns"] = times.empty() ? 0 : times[times.size() / 2];
    state.counters["worst_ns"] = times.empty() ? 0 : times.back();
    state.counters["allocs_per_call"] = static_cast<double>(allocations) / calls;
    state.counters["candidates"] = static_cast<double>(candidates) / calls;
}

template <class Logic, class Record> void BM_DjtSearch(benchmark::State& state, int decks, int handSize) {
    static const std::vector<Cards> hands = Corpus(decks, handSize, 53 + handSize);
    const Turn& turn = DjtTurns()[static_cast<size_t>(state.range(0))];
    Logic logic;
    static Record result; // outside the measured calls: the record is the caller's
    Measure(state, hands, [&](const Cards& hand) {
        return logic.SearchOutCard(hand.data(), static_cast<uint8_t>(hand.size()), turn.cards.data(),
                                   static_cast<uint8_t>(turn.cards.size()), 0, &result);
    });
}

void BM_LiangBangSearch(benchmark::State& state) {
    static const std::vector<Cards> hands = Corpus(2, 27, 47);
    const Turn& turn = LiangBangTurns()[static_cast<size_t>(state.range(0))];
    LiangBangGameLogic logic;
    static tagSearchCardLIANGBANG result;
    Measure(state, hands, [&](const Cards& hand) {
        return logic.SearchOutCard(hand.data(), static_cast<uint8_t>(hand.size()), turn.cards.data(),
                                   static_cast<uint8_t>(turn.cards.size()), &result);
    });
}

void RegisterAll() {
    for (size_t i = 0; i < DjtTurns().size(); ++i) {
        const std::string name = DjtTurns()[i].name;
        benchmark::RegisterBenchmark(("BM_DjtSearch4P/" + name).c_str(),
                                     BM_DjtSearch<CDJTGameLogic4P, tagSearchOutCardDJT4P>, 2, 27)
            ->Arg(static_cast<int64_t>(i));
        benchmark::RegisterBenchmark(("BM_DjtSearch6P/" + name).c_str(),
                                     BM_DjtSearch<CDJTGameLogic6P, tagSearchOutCardDJT6P>, 4, 36)
            ->Arg(static_cast<int64_t>(i));
    }
    for (size_t i = 0; i < LiangBangTurns().size(); ++i)
        benchmark::RegisterBenchmark((std::string("BM_LiangBangSearch/") + LiangBangTurns()[i].name).c_str(),
                                     BM_LiangBangSearch)
            ->Arg(static_cast<int64_t>(i));
}

const bool g_registered = (RegisterAll(), true);

} // namespace
