// The landlord hint search (computed at every turn of the local player) over a fixed corpus of 17- and
// 20-card hands against a catalogue of turns of every type. Reports, per turn kind, the median and the
// worst time of one SearchOutCard call and the heap allocations per call.
#include "games/landlord/land_game_logic.h"

#include "engine/random.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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

// Card bytes from values (3..13, 14 ace, 15 two, 16/17 jokers), each repeat taking the next colour.
Cards Make(std::initializer_list<int> values) {
    Cards cards;
    int colour[18] = {};
    for (int v : values) {
        if (v == 16) {
            cards.push_back(CLandGameLogic::kSmallJoker);
        } else if (v == 17) {
            cards.push_back(CLandGameLogic::kBigJoker);
        } else {
            const int value = v == 14 ? 1 : v == 15 ? 2 : v;
            cards.push_back(static_cast<uint8_t>(colour[v]++ * 16 + value));
        }
    }
    CLandGameLogic().SortCardList(cards.data(), static_cast<uint8_t>(cards.size()),
                                  CLandGameLogic::kSortValue);
    return cards;
}

struct Turn {
    const char* name;
    Cards cards;
};

const std::vector<Turn>& Catalogue() {
    static const std::vector<Turn> turns = {
        {"lead", {}},
        {"single", Make({9})},
        {"pair", Make({6, 6})},
        {"three", Make({5, 5, 5})},
        {"three_with_one", Make({5, 5, 5, 9})},
        {"three_with_pair", Make({5, 5, 5, 9, 9})},
        {"single_line_5", Make({3, 4, 5, 6, 7})},
        {"single_line_11", Make({3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})},
        {"pair_line_10", Make({3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12})},
        {"three_line_6", Make({3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8})},
        {"plane_single_wings_5", Make({3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 9, 10, 11, 12, 13})},
        {"plane_single_wings_2", Make({3, 3, 3, 4, 4, 4, 9, 10})},
        {"plane_pair_wings_4", Make({3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 9, 9, 10, 10, 11, 11, 12, 12})},
        {"plane_pair_wings_2", Make({3, 3, 3, 4, 4, 4, 9, 9, 10, 10})},
        {"four_with_two", Make({4, 4, 4, 4, 9, 10})},
        {"four_with_two_pairs", Make({4, 4, 4, 4, 9, 9, 10, 10})},
        {"bomb", Make({4, 4, 4, 4})},
        {"rocket", Make({17, 16})},
    };
    return turns;
}

// 512 hands: seeded deals of 17 and 20 cards, half of them from a deck whose values are doubled up so
// that threes, fours and planes are common.
const std::vector<Cards>& Corpus() {
    static const std::vector<Cards> hands = [] {
        std::vector<Cards> out;
        gx::Rand48 rng(104);
        for (int i = 0; i < 512; ++i) {
            Cards deck(CLandGameLogic::kCardDeck, CLandGameLogic::kCardDeck + CLandGameLogic::kFullCount);
            if (i % 2 == 1) {
                // Eight values only (all four colours), and the jokers.
                const int low = 3 + static_cast<int>(rng.lrand48() % 6);
                deck.clear();
                for (int v = low; v < low + 8; ++v) {
                    const int value = v == 14 ? 1 : v == 15 ? 2 : v;
                    for (int c = 0; c < 4; ++c)
                        deck.push_back(static_cast<uint8_t>(c * 16 + value));
                }
                deck.push_back(CLandGameLogic::kSmallJoker);
                deck.push_back(CLandGameLogic::kBigJoker);
            }
            for (size_t k = deck.size(); k > 1; --k)
                std::swap(deck[k - 1], deck[rng.lrand48() % k]);
            const int size = (i / 2) % 2 == 0 ? 17 : 20;
            Cards hand(deck.begin(), deck.begin() + size);
            CLandGameLogic().SortCardList(hand.data(), static_cast<uint8_t>(size),
                                          CLandGameLogic::kSortValue);
            out.push_back(hand);
        }
        return out;
    }();
    return hands;
}

// Each hand of the corpus is searched many times; a hand's time is the fastest of its calls, so that the
// median and the worst over the corpus speak of the inputs rather than of the machine's other load.
void BM_SearchOutCard(benchmark::State& state) {
    const Turn& turn = Catalogue()[static_cast<size_t>(state.range(0))];
    const std::vector<Cards>& hands = Corpus();
    CLandGameLogic logic;
    tagSearchCardResult result;
    std::vector<double> fastest(hands.size(), 1e300);
    size_t next = 0;
    long candidates = 0;
    const long allocationsBefore = g_allocations.load();
    for (auto _ : state) {
        const Cards& hand = hands[next];
        const auto start = std::chrono::steady_clock::now();
        const uint8_t n =
            logic.SearchOutCard(hand.data(), static_cast<uint8_t>(hand.size()), turn.cards.data(),
                                static_cast<uint8_t>(turn.cards.size()), &result);
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(n);
        candidates += n;
        fastest[next] =
            std::min(fastest[next], std::chrono::duration<double, std::nano>(end - start).count());
        next = (next + 1) % hands.size();
    }
    const long allocations = g_allocations.load() - allocationsBefore;
    std::vector<double> times;
    for (double t : fastest) {
        if (t < 1e300) times.push_back(t);
    }
    std::sort(times.begin(), times.end());
    const double calls = static_cast<double>(state.iterations());
    state.counters["median_ns"] = times.empty() ? 0 : times[times.size() / 2];
    state.counters["worst_ns"] = times.empty() ? 0 : times.back();
    state.counters["allocs_per_call"] = static_cast<double>(allocations) / calls;
    state.counters["candidates"] = static_cast<double>(candidates) / calls;
}

void RegisterAll() {
    CLandGameLogic logic;
    for (size_t i = 0; i < Catalogue().size(); ++i) {
        const Cards& cards = Catalogue()[i].cards;
        if (!cards.empty() && logic.GetCardType(cards.data(), static_cast<uint8_t>(cards.size())) == 0) {
            std::fprintf(stderr, "turn %s is no play\n", Catalogue()[i].name);
            std::abort();
        }
        benchmark::RegisterBenchmark((std::string("BM_SearchOutCard/") + Catalogue()[i].name).c_str(),
                                     BM_SearchOutCard)
            ->Arg(static_cast<int64_t>(i));
    }
}

const bool g_registered = (RegisterAll(), true);

} // namespace
