/*
 * Finds the plays a hand can make against the table and narrows a swept selection to one play.
 * SearchOutCard sorts a copy of the hand and runs one search step after another into a scratch
 * record, appending each to the result, so the order of steps decides the order of hints. Link
 * steps first plan window lengths and starts, then build each window from natural cards plus
 * exactly the jokers it lacks. SmartFetchCards runs the same searches on the selection and keeps
 * one candidate. The search steps clear their record before other checks, so a refused search
 * reads as empty.
 */
#pragma once
// The DJT hint search and smart selection, for both table sizes. Included once, by the rules' source
// file, where both table sizes are instantiated.
#include "games/climbing/zivized_djt/djt_game_logic.h"
#include "games/climbing/zivized_djt/djt_rules_detail.h"

#include <cstring>

namespace djt_detail {

// One constant per table size: 27, 6, 6 and 8 for four players, 36, 15, 15 and 22 for six. The two
// flags are the same for both.
template <class T>
constexpr wild::SearchRules kRules = {
    T::kHandMax, T::kBombNaturalMax, false, T::kBombNaturalMax, T::kBombMax, true,
};

template <class T> using Out = wild::Candidates<typename T::Search>;

// Null is let through here, so a step can clear first and test its arguments afterwards.
template <class T> void Clear(typename T::Search* result) {
    if (result != nullptr) std::memset(result, 0, sizeof(*result));
}

// The four-player record counts in a byte, the six-player one in 32 bits; callers work with int
// for both.
template <class T> int Count(const typename T::Search& result) {
    return static_cast<int>(result.resultCount);
}

// Link windows: where they may start and how long they are.
struct LinkPlan {
    // Lengths are in ranks, not cards. A following link has minLen equal to maxLen.
    int minLen = 0;
    int maxLen = 0;
    int faceFrom = 0; // ace-low starts faceFrom..2; 0: none
    int logicFrom = 3;
};

// The first places of the windows once their lengths are known: a following window's top must exceed
// the value; ace-low starts only when the hand holds an ace or a two. False when no length is left.
template <class T> bool SetStarts(const Sel<T>& h, int value, LinkPlan& plan) {
    if (plan.maxLen > kMaxLinkRanks) plan.maxLen = kMaxLinkRanks;
    if (plan.minLen > plan.maxLen) return false;
    // The top, start + minLen - 1, must be above value, so start is at least value - minLen + 2. A
    // table top of 7 with five ranks gives 7 - 5 + 2 = 4, the link 4 to 8. Using minLen is exact
    // because a following link has a single length.
    const int required = value != 0 ? value - plan.minLen + 2 : kLowAce;
    const bool lowCards = h.r.count[14] > 0 || h.r.count[15] > 0;
    // A table top of 5 with five ranks gives required 2: the ace-low starts shrink to the two (2
    // to 6) and logicFrom stays 3. From required 3 up no ace-low start can win, so faceFrom is 0.
    plan.faceFrom = lowCards && required < 3 ? (required < kLowAce ? kLowAce : required) : 0;
    plan.logicFrom = required > 3 ? required : 3;
    return true;
}

// False when the search is refused. Leading (value 0) single links have 5 ranks and longer links every
// length the hand allows; a following link has exactly the table's ranks and a top above its value.
template <class T> bool PlanLinks(const Sel<T>& h, int value, int k, int ranks, int perRank, LinkPlan& plan) {
    if (k < 1 || k > 3) return false;
    // A single link has five ranks in a lead as well, so four cards or fewer cannot hold one.
    if (k == 1 && (ranks != 5 || h.n <= 4)) return false;
    if ((k == 2 && h.n < 4) || (k == 3 && h.n < 6)) return false;
    // A pair or triple link needs two ranks. A lead may pass 0, as its lengths are worked out from
    // the hand below.
    if (k > 1 && value != 0 && ranks < 2) return false;
    if (value != 0 || k == 1) {
        plan.minLen = plan.maxLen = ranks;
    } else {
        plan.minLen = 2;
        // 27 cards in pairs allow 27 / 2 = 13 ranks; SetStarts then applies the cap of
        // kMaxLinkRanks.
        plan.maxLen = h.n / perRank;
    }
    return SetStarts(h, value, plan);
}

// One window as a link of k: the naturals (at most k of each rank) and exactly the jokers it lacks.
// False when it needs other than `jokers` jokers or holds no natural card.
template <class T>
bool BuildLink(const Sel<T>& h, int start, int len, int k, int jokers, uint8_t* out, int& n) {
    if (start + len - 1 > kHighAce) return false;
    // Counted in full before anything is written, so a refused window leaves out and n alone. For
    // each rank the naturals used and the cards lacking add up to k, so an accepted link has len *
    // k cards. Counts 2, 1, 2 with k = 2 lack one card, and only the pass with one joker takes
    // that window.
    int need = 0, naturals = 0;
    for (int p = start; p < start + len; ++p) {
        const int c = h.r.count[PlaceValue(p)];
        need += c < k ? k - c : 0;
        naturals += c < k ? c : k;
    }
    // An exact match, not "enough jokers", lets a window through in one joker pass only. The
    // second test refuses a link made of jokers alone.
    if (need != jokers || naturals == 0) return false;
    n = 0;
    for (int p = start; p < start + len; ++p) {
        const int v = PlaceValue(p);
        const int c = h.r.count[v] < k ? h.r.count[v] : k;
        std::memcpy(out + n, h.r.cards[v], static_cast<size_t>(c));
        n += c;
    }
    n += h.r.TakeJokers(jokers, out + n);
    // The ranks were copied from the lowest up with the jokers last, while a candidate has to be
    // in descending order.
    wild::SortDescend(out, n, T::kHandMax);
    return true;
}

// Windows from firstStart to lastStart with tops up to lastTop; per start the joker counts (none, or 1 up
// to all held), per count the lengths from short to long.
template <class T>
void SearchLinkWindows(const Sel<T>& h, const LinkPlan& plan, int k, bool withJokers, int firstStart,
                       int lastStart, int lastTop, typename T::Search& result) {
    uint8_t play[T::kHandMax];
    int n = 0;
    // The plain and the joker search share no window: the second starts at one joker, and with
    // none held its range is empty.
    const int jokersFrom = withJokers ? 1 : 0;
    const int jokersTo = withJokers ? h.jokers : 0;
    // Starts rise in the outer loop, so for a following link, with its single length, later
    // candidates have higher tops. FetchLinkCardInSelect depends on this when it takes the last
    // one.
    for (int start = firstStart; start <= lastStart && start + plan.minLen - 1 <= lastTop; ++start)
        for (int j = jokersFrom; j <= jokersTo; ++j)
            for (int len = plan.minLen; len <= plan.maxLen && start + len - 1 <= lastTop; ++len)
                if (BuildLink(h, start, len, k, j, play, n) && !Out<T>::Add(result, play, n)) return;
}

// Ace-low windows: starting at the low ace or the two, tops up to the king.
template <class T>
void SearchLinkCardFromA(const Sel<T>& h, const LinkPlan& plan, int k, bool withJokers,
                         typename T::Search& result) {
    // Stopping at the king keeps one ace from standing at both ends of a window.
    if (plan.faceFrom != 0) SearchLinkWindows(h, plan, k, withJokers, plan.faceFrom, 2, 13, result);
}

// Windows by logic value: from three up, the top at most the high ace; the two never takes part.
template <class T>
void SearchLinkCardFrom3(const Sel<T>& h, const LinkPlan& plan, int k, bool withJokers,
                         typename T::Search& result) {
    // Against a table top of 13 with five ranks logicFrom is 10, and 10 to the ace is the one
    // window left; against a top of 14 there is none.
    SearchLinkWindows(h, plan, k, withJokers, plan.logicFrom, kHighAce, kHighAce, result);
}

// Calls tryStart(start, byFace) for the triple starts of length t, ace-low ones first; stops when it
// returns false (the record is full) and then returns false.
template <class Fn> bool ForEachTripleStart(const LinkPlan& plan, int t, Fn&& tryStart) {
    // The starts come from the plan and the top limit from t, so one plan serves all lengths of a
    // lead.
    if (plan.faceFrom != 0)
        for (int start = plan.faceFrom; start <= 2 && start + t - 1 <= 13; ++start)
            if (!tryStart(start, true)) return false;
    for (int start = plan.logicFrom; start + t - 1 <= kHighAce; ++start)
        if (!tryStart(start, false)) return false;
    return true;
}

template <class T>
int SearchLinks(const uint8_t* hand, uint8_t count, int value, int k, int ranks, bool withJokers,
                typename T::Search* result) {
    Clear<T>(result);
    if (result == nullptr) return 0;
    Sel<T> h;
    LinkPlan plan;
    if (!h.LoadHand(hand, count) || !PlanLinks(h, value, k, ranks, k, plan)) return 0;
    if (withJokers && h.jokers == 0) return 0;
    // Ace-low windows go first, which keeps the starts rising through the whole record.
    SearchLinkCardFromA(h, plan, k, withJokers, *result);
    SearchLinkCardFrom3(h, plan, k, withJokers, *result);
    return Count<T>(*result);
}

// Appends the candidates of one search step.
template <class T, class Fn>
void AppendStep(typename T::Search& into, typename T::Search& scratch, Fn&& step) {
    // A full record saves the search altogether. The scratch record needs no clearing here because
    // the step zeroes what it is given.
    if (Out<T>::Full(into)) return;
    step(&scratch);
    Out<T>::Append(into, scratch);
}

} // namespace djt_detail

template <class T>
int CDJTGameLogicT<T>::SearchSameCard(const uint8_t* hand, uint8_t count, uint8_t value, uint8_t size,
                                      Search* result) const {
    Clear<T>(result);
    Sel<T> h;
    if (result == nullptr || !h.LoadHand(hand, count)) return 0;
    wild::SearchSame(h.r, value, size, kRules<T>, *result);
    return Count<T>(*result);
}

// The unnamed argument takes no part. The value and the table count together describe the bomb to
// beat; both 0 set no bar.
template <class T>
int CDJTGameLogicT<T>::SearchBombCard(const uint8_t* hand, uint8_t count, uint8_t value, uint8_t,
                                      uint8_t tableCount, Search* result) const {
    Clear<T>(result);
    Sel<T> h;
    if (result == nullptr || !h.LoadHand(hand, count)) return 0;
    wild::SearchBombs(h.r, value, tableCount, kRules<T>, *result);
    return Count<T>(*result);
}

template <class T>
int CDJTGameLogicT<T>::SearchLinkCardNoJoker(const uint8_t* hand, uint8_t count, uint8_t value,
                                             uint8_t groupSize, uint8_t ranks, Search* result) const {
    return SearchLinks<T>(hand, count, value, groupSize, ranks, false, result);
}

template <class T>
int CDJTGameLogicT<T>::SearchLinkCardWithJoker(const uint8_t* hand, uint8_t count, uint8_t value,
                                               uint8_t groupSize, uint8_t ranks, Search* result) const {
    return SearchLinks<T>(hand, count, value, groupSize, ranks, true, result);
}

// None, Pair, Triple and Both divide the readings of Any without overlap: the triple's rank is
// held exactly three times or more often, the pair's exactly twice or more often. With 6666 77 88,
// None finds nothing and Triple finds 666 with 77 and with 88. SearchOutCard can therefore run the
// four in turn, from plays that break no group to those that break two.
template <class T>
int CDJTGameLogicT<T>::SearchTriplePairNatural(const uint8_t* hand, uint8_t count, uint8_t value,
                                               TripleSplit split, Search* result) const {
    Clear<T>(result);
    Sel<T> h;
    // Nothing follows a triple of twos (15), and without three equal natural cards there is no
    // triple to build.
    if (result == nullptr || value == 15 || !h.LoadHand(hand, count) || h.n < 5 || h.MaxNatural() < 3)
        return 0;
    auto tripleFits = [&](int c) {
        switch (split) {
        case TripleSplit::None:
        case TripleSplit::Pair:
            return c == 3;
        case TripleSplit::Triple:
        case TripleSplit::Both:
            return c >= 4;
        default:
            return c >= 3;
        }
    };
    auto pairFits = [&](int c) {
        switch (split) {
        case TripleSplit::None:
        case TripleSplit::Triple:
            return c == 2;
        case TripleSplit::Pair:
        case TripleSplit::Both:
            return c >= 3;
        default:
            return c >= 2;
        }
    };
    // The lowest winning triple comes first and, with it, the lowest pair; KeepFirst counts on
    // this order. Ranks end at 15, so jokers are not taken as a pair.
    for (int tv = value == 0 ? 3 : value + 1; tv <= 15; ++tv) {
        if (!tripleFits(h.r.count[tv])) continue;
        for (int pv = 3; pv <= 15; ++pv) {
            // The pair must have another rank, so five cards of one rank are not read as a triple
            // with its own pair.
            if (pv == tv || !pairFits(h.r.count[pv])) continue;
            uint8_t play[5];
            std::memcpy(play, h.r.cards[tv], 3);
            std::memcpy(play + 3, h.r.cards[pv], 2);
            if (!Out<T>::Add(*result, play, 5)) return Count<T>(*result);
        }
    }
    return Count<T>(*result);
}

template <class T>
int CDJTGameLogicT<T>::SearchTriplePairNoJoker(const uint8_t* hand, uint8_t count, uint8_t value,
                                               Search* result) const {
    return SearchTriplePairNatural(hand, count, value, TripleSplit::Any, result);
}
template <class T>
int CDJTGameLogicT<T>::SearchTriplePairNoJoker_SplitNone(const uint8_t* hand, uint8_t count, uint8_t value,
                                                         Search* result) const {
    return SearchTriplePairNatural(hand, count, value, TripleSplit::None, result);
}
template <class T>
int CDJTGameLogicT<T>::SearchTriplePairNoJoker_SplitPair(const uint8_t* hand, uint8_t count, uint8_t value,
                                                         Search* result) const {
    return SearchTriplePairNatural(hand, count, value, TripleSplit::Pair, result);
}
template <class T>
int CDJTGameLogicT<T>::SearchTriplePairNoJoker_SplitTriple(const uint8_t* hand, uint8_t count, uint8_t value,
                                                           Search* result) const {
    return SearchTriplePairNatural(hand, count, value, TripleSplit::Triple, result);
}
template <class T>
int CDJTGameLogicT<T>::SearchTriplePairNoJoker_SplitBoth(const uint8_t* hand, uint8_t count, uint8_t value,
                                                         Search* result) const {
    return SearchTriplePairNatural(hand, count, value, TripleSplit::Both, result);
}

template <class T>
int CDJTGameLogicT<T>::SearchTriplePairWithJoker(const uint8_t* hand, uint8_t count, uint8_t value,
                                                 Search* result) const {
    Clear<T>(result);
    Sel<T> h;
    if (result == nullptr || value == 15 || !h.LoadHand(hand, count) || h.n < 5 || h.jokers == 0) return 0;
    // A triple lacks at most two cards and a pair at most one, so three jokers are the most a play
    // can use. Going by joker count puts the plays that spend fewest first.
    for (int j = 1; j <= 3 && j <= h.jokers; ++j) {
        for (int tv = value == 0 ? 3 : value + 1; tv <= 15; ++tv) {
            const int tc = h.r.count[tv];
            // Each part needs at least one natural card; the pair is held to the same rule below.
            if (tc == 0) continue;
            const int tripleJokers = tc < 3 ? 3 - tc : 0;
            for (int pv = 3; pv <= 15; ++pv) {
                const int pc = h.r.count[pv];
                if (pv == tv || pc == 0) continue;
                const int pairJokers = pc == 1 ? 1 : 0;
                // Take 9 9 and a lone 5 with j = 2: the triple lacks one card and the pair one, so
                // the play is 9 9 5 and two jokers. In the passes for 1 and 3 the sum does not
                // match and the combination is skipped.
                if (tripleJokers + pairJokers != j) continue;
                uint8_t play[5];
                int n = 0;
                std::memcpy(play, h.r.cards[tv], static_cast<size_t>(3 - tripleJokers));
                n += 3 - tripleJokers;
                std::memcpy(play + n, h.r.cards[pv], static_cast<size_t>(2 - pairJokers));
                n += 2 - pairJokers;
                n += h.r.TakeJokers(j, play + n);
                wild::SortDescend(play, n, T::kHandMax);
                if (!Out<T>::Add(*result, play, n)) return Count<T>(*result);
            }
        }
    }
    return Count<T>(*result);
}

namespace djt_detail {

// The lengths and first places of the triple part of a triple link with a pair link.
template <class T> bool PlanTripleLinks(const Sel<T>& h, int value, int ranks, LinkPlan& plan) {
    // The value is the top of the table's triples; the top of its pairs plays no part in the plan.
    if (value != 0) {
        if (ranks < 2) return false;
        plan.minLen = plan.maxLen = ranks;
    } else {
        plan.minLen = 2;
        // A rank of triples costs five cards with its pair, so 27 cards give 27 / 5 = 5 ranks.
        // Below ten cards the result is under 2 and SetStarts refuses.
        plan.maxLen = h.n / 5;
    }
    return SetStarts(h, value, plan);
}

// Puts the cards of a triple part (top down) and a pair part (top down) into a candidate.
template <class T>
int LayTriplesAndPairs(const Sel<T>& h, int tripleStart, int pairStart, int t, uint8_t* out) {
    int n = 0;
    for (int p = tripleStart + t - 1; p >= tripleStart; --p) {
        const int v = PlaceValue(p);
        // Natural cards only, at most three of a rank here and two below. The returned count falls
        // short of 5 * t by the number of cards the caller must fill with jokers.
        const int c = h.r.count[v] < 3 ? h.r.count[v] : 3;
        std::memcpy(out + n, h.r.cards[v], static_cast<size_t>(c));
        n += c;
    }
    for (int p = pairStart + t - 1; p >= pairStart; --p) {
        const int v = PlaceValue(p);
        const int c = h.r.count[v] < 2 ? h.r.count[v] : 2;
        std::memcpy(out + n, h.r.cards[v], static_cast<size_t>(c));
        n += c;
    }
    return n;
}

} // namespace djt_detail

template <class T>
int CDJTGameLogicT<T>::SearchTripleLinkWithPairLinkNoJoker(const uint8_t* hand, uint8_t count, uint8_t value,
                                                           uint8_t ranks, Search* result) const {
    Clear<T>(result);
    Sel<T> h;
    LinkPlan plan;
    // A link ends at the high ace, so a table top of 14 cannot be exceeded.
    if (result == nullptr || value == 14 || !h.LoadHand(hand, count) || h.MaxNatural() < 3) return 0;
    if (!PlanTripleLinks(h, value, ranks, plan)) return 0;
    for (int t = plan.minLen; t <= plan.maxLen; ++t) {
        // Returning true means go on with the next start, false that the record is full.
        auto tryStart = [&](int start, bool) {
            bool in[wild::kValueCount] = {};
            for (int p = start; p < start + t; ++p) {
                if (h.r.count[PlaceValue(p)] < 3) return true;
                // Marked by logic value, not by place, so an ace used at the low end of the
                // triples is also closed to pairs at the high end.
                in[PlaceValue(p)] = true;
            }
            for (int ps = kLowAce; ps + t - 1 <= kHighAce; ++ps) {
                bool pairs = true;
                for (int p = ps; p < ps + t && pairs; ++p)
                    pairs = h.r.count[PlaceValue(p)] >= 2 && !in[PlaceValue(p)];
                if (!pairs) continue;
                uint8_t play[T::kHandMax];
                const int n = LayTriplesAndPairs(h, start, ps, t, play);
                // Leaves with the lowest pair run that fits, so a triple start and length give at
                // most one candidate.
                return Out<T>::Add(*result, play, n);
            }
            return true;
        };
        if (!ForEachTripleStart(plan, t, tryStart)) break;
    }
    return Count<T>(*result);
}

template <class T>
int CDJTGameLogicT<T>::SearchTripleLinkWithPairLinkWithJoker(const uint8_t* hand, uint8_t count,
                                                             uint8_t value, uint8_t ranks,
                                                             Search* result) const {
    Clear<T>(result);
    Sel<T> h;
    LinkPlan plan;
    if (result == nullptr || value == 14 || !h.LoadHand(hand, count) || h.jokers == 0) return 0;
    if (!PlanTripleLinks(h, value, ranks, plan)) return 0;
    const bool ace = h.r.count[14] > 0;
    // Passes go from few jokers to many, and a candidate must use exactly j, so cheaper plays come
    // first in the record.
    for (int j = 1; j <= h.jokers; ++j) {
        for (int t = plan.minLen; t <= plan.maxLen; ++t) {
            // A triple run from start (restarting where it needs more than j jokers), then one upward scan
            // for the pair run, as the recogniser reads triple pairs.
            auto tryStart = [&](int start, bool byFace) {
                const int last = byFace ? 13 : kHighAce;
                int run = 0, need = 0, runStart = start;
                for (int p = start; p <= last && run < t; ++p) {
                    const int c = h.r.count[PlaceValue(p)];
                    const int lack = c < 3 ? 3 - c : 0;
                    ++run;
                    need += lack;
                    // Counts 2, 1, 3, 2 for ranks 5 to 8 with t = 2 and j = 1: rank 6 lacks two
                    // and restarts the run, 7 restarts it once more, 8 lacks one, and the run is 7
                    // to 8. A restart only moves up, so the top still exceeds the table's.
                    if (need > j) {
                        run = 1;
                        need = lack;
                        runStart = p;
                    }
                }
                if (run < t || need > j) return true;
                bool in[wild::kValueCount] = {};
                for (int p = runStart; p < runStart + t; ++p)
                    in[PlaceValue(p)] = true;
                // The jokers the triples did not need are the limit for the pair run.
                const int left = j - need;
                int order[16];
                const int len = PairScanOrder(byFace, in[14], ace, order);
                int prun = 0, pneed = 0, pairEnd = 0;
                for (int i = 0; i < len && prun < t; ++i) {
                    const int v = PlaceValue(order[i]);
                    // A rank used by the triples breaks the pair run; this also keeps the two
                    // parts from drawing on the same cards.
                    if (in[v]) {
                        prun = pneed = 0;
                        continue;
                    }
                    const int c = h.r.count[v];
                    const int lack = c < 2 ? 2 - c : 0;
                    ++prun;
                    pneed += lack;
                    // The same restart as for the triples: the run begins again at the rank that
                    // broke the limit.
                    if (pneed > left) {
                        prun = 1;
                        pneed = lack;
                    }
                    pairEnd = order[i];
                }
                // A combination lacking fewer than j cards belongs to a smaller joker count and is
                // not taken here.
                if (prun < t || need + pneed != j) return true;
                uint8_t play[T::kHandMax];
                int n = LayTriplesAndPairs(h, runStart, pairEnd - t + 1, t, play);
                uint8_t jokers[T::kHandMax];
                const int taken = h.r.TakeJokers(j, jokers);
                for (int i = taken - 1; i >= 0; --i) // big before small
                    play[n++] = jokers[i];
                // The naturals should number 5 * t - j and the jokers j; a candidate of another
                // size is dropped and the search goes on.
                if (n != 5 * t) return true;
                return Out<T>::Add(*result, play, n);
            };
            if (!ForEachTripleStart(plan, t, tryStart)) return Count<T>(*result);
        }
    }
    return Count<T>(*result);
}

template <class T>
int CDJTGameLogicT<T>::Search4KingS(const uint8_t* hand, uint8_t count, Search* result) const {
    Clear<T>(result);
    Sel<T> h;
    // Four decks hold four small jokers, so this asks for all of them. At a four-player table the
    // step gives 0 and an empty record.
    if (result == nullptr || !T::kSixPlayers || !h.LoadHand(hand, count) || h.small != 4) return 0;
    Out<T>::Add(*result, h.r.cards[wild::kValueSmallJoker], 4);
    return Count<T>(*result);
}

template <class T>
int CDJTGameLogicT<T>::Search4KingL(const uint8_t* hand, uint8_t count, Search* result) const {
    Clear<T>(result);
    Sel<T> h;
    if (result == nullptr || !T::kSixPlayers || !h.LoadHand(hand, count) || h.big != 4) return 0;
    Out<T>::Add(*result, h.r.cards[wild::kValueBigJoker], 4);
    return Count<T>(*result);
}

template <class T>
int CDJTGameLogicT<T>::SearchOutCard(const uint8_t* handCards, uint8_t handCount, const uint8_t* tableCards,
                                     uint8_t tableCount, uint8_t tableType, void* result) const {
    if (result == nullptr) return 0;
    // The pointer must be to the record of this table size: the two layouts differ in row width,
    // row count and the type of resultCount, and the memset covers the whole of it.
    Search& out = *static_cast<Search*>(result);
    std::memset(&out, 0, sizeof(out));
    if (handCards == nullptr || handCount == 0 || handCount > kHandMax) return 0;
    if (tableCount > kHandMax || (tableCount > 0 && tableCards == nullptr)) return 0;
    // Sorting works on a copy, so the caller's hand keeps its order.
    uint8_t hand[kHandMax];
    std::memcpy(hand, handCards, handCount);
    SortCardListDescend(hand, handCount);
    const uint8_t n = handCount;
    // No cards on the table is a lead, whatever type the table's last play left behind.
    uint8_t type = tableCount == 0 ? uint8_t{CT_INVALID} : tableType;
    if (type == 0 && tableCount > 0) type = GetCardType(tableCards, tableCount);
    // Four jokers of one kind are a play of the six-player table alone, so types 9 and 10 are
    // refused at four players.
    if (type > (T::kSixPlayers ? CT_FOUR_BIG_KING : CT_BOMB)) return 0;

    Search scratch;
    auto step = [&](auto&& fn) { AppendStep<T>(out, scratch, fn); };
    auto allBombs = [&] { step([&](Search* r) { SearchBombCard(hand, n, 0, 0, 0, r); }); };
    auto bigBombs = [&] { // bombs of nine cards or more: what beats four jokers of one kind
        // No value can exceed 0xFF, so a bomb cannot win by rank against the 8 passed here and has
        // to win by size.
        if (n >= 9) step([&](Search* r) { SearchBombCard(hand, n, 0xFF, 0, 8, r); });
    };
    auto fourKings = [&] {
        step([&](Search* r) { Search4KingS(hand, n, r); });
        step([&](Search* r) { Search4KingL(hand, n, r); });
    };

    switch (type) {
    case CT_INVALID: {
        // The whole hand as one play is the first hint, since it empties the hand.
        if (GetCardType(hand, n) != CT_INVALID) Out<T>::Add(out, hand, n);
        // One card has no other play. The breaks at two and three cards likewise skip the steps
        // that need more cards.
        if (n == 1) break;
        step([&](Search* r) { SearchSameCard(hand, n, 0, 1, r); });
        step([&](Search* r) { SearchSameCard(hand, n, 0, 2, r); });
        if (n == 2) break;
        step([&](Search* r) { SearchSameCard(hand, n, 0, 3, r); });
        if (n == 3) break;
        if (n > 4) {
            step([&](Search* r) { SearchLinkCardNoJoker(hand, n, 0, 1, 5, r); });
            step([&](Search* r) { SearchLinkCardWithJoker(hand, n, 0, 1, 5, r); });
        }
        // Ranks 0 is fine for a lead, where the lengths of pair and triple links come from the
        // hand. In each kind the plain step goes before the joker step, so natural plays are kept
        // if the record fills up.
        step([&](Search* r) { SearchLinkCardNoJoker(hand, n, 0, 2, 0, r); });
        step([&](Search* r) { SearchLinkCardWithJoker(hand, n, 0, 2, 0, r); });
        if (n > 4) {
            if (n > 5) {
                step([&](Search* r) { SearchLinkCardNoJoker(hand, n, 0, 3, 0, r); });
                step([&](Search* r) { SearchLinkCardWithJoker(hand, n, 0, 3, 0, r); });
            }
            step([&](Search* r) { SearchTriplePairNoJoker(hand, n, 0, r); });
            step([&](Search* r) { SearchTriplePairWithJoker(hand, n, 0, r); });
            step([&](Search* r) { SearchTripleLinkWithPairLinkNoJoker(hand, n, 0, 0, r); });
            step([&](Search* r) { SearchTripleLinkWithPairLinkWithJoker(hand, n, 0, 0, r); });
        }
        allBombs();
        break;
    }
    case CT_SINGLE:
    case CT_DOUBLE:
    case CT_THREE: {
        // Jokers on the table count as the rank of the first natural card: 8 8 and a joker are a
        // triple of eights.
        const uint8_t value = CalcRealValueWithJoker(tableCards, tableCount);
        const uint8_t size = type == CT_DOUBLE ? 2 : type == CT_THREE ? 3 : 1;
        step([&](Search* r) { SearchSameCard(hand, n, value, size, r); });
        allBombs();
        break;
    }
    case CT_SINGLE_LINK:
    case CT_DOUBLE_LINK:
    case CT_THREE_LINK: {
        // The three link types are consecutive, so the difference gives the group size 1, 2 or 3.
        // A pair link of 8 cards then has 8 / 2 = 4 ranks, and the answer must have as many.
        const uint8_t k = static_cast<uint8_t>(type - CT_SINGLE_LINK + 1);
        const uint8_t value = CalcMaxValueForLink(tableCards, tableCount, k);
        const uint8_t ranks = static_cast<uint8_t>(k == 1 ? 5 : tableCount / k);
        step([&](Search* r) { SearchLinkCardNoJoker(hand, n, value, k, ranks, r); });
        step([&](Search* r) { SearchLinkCardWithJoker(hand, n, value, k, ranks, r); });
        allBombs();
        break;
    }
    case CT_THREE_PAIR: {
        const uint8_t value = CalcMaxValueForTriplePair(tableCards, tableCount);
        // Five cards are one triple with one pair; ten are a link of 10 / 5 = 2 ranks and go to
        // the link searches.
        if (tableCount == 5) {
            step([&](Search* r) { SearchTriplePairNoJoker_SplitNone(hand, n, value, r); });
            step([&](Search* r) { SearchTriplePairNoJoker_SplitPair(hand, n, value, r); });
            step([&](Search* r) { SearchTriplePairNoJoker_SplitTriple(hand, n, value, r); });
            step([&](Search* r) { SearchTriplePairNoJoker_SplitBoth(hand, n, value, r); });
            step([&](Search* r) { SearchTriplePairWithJoker(hand, n, value, r); });
        } else {
            const uint8_t ranks = static_cast<uint8_t>(tableCount / 5);
            step([&](Search* r) { SearchTripleLinkWithPairLinkNoJoker(hand, n, value, ranks, r); });
            step([&](Search* r) { SearchTripleLinkWithPairLinkWithJoker(hand, n, value, ranks, r); });
        }
        allBombs();
        break;
    }
    case CT_BOMB:
        if (n >= 4) {
            const uint8_t value = CalcRealValueWithJoker(tableCards, tableCount);
            step([&](Search* r) { SearchBombCard(hand, n, value, 0, tableCount, r); });
        }
        // Four jokers of one kind stand between bombs of eight and of nine cards: they answer the
        // first, and bigBombs answers them with the second.
        if (T::kSixPlayers && tableCount < 9) fourKings();
        // Returns instead of breaking, because the step after the switch would offer the four
        // jokers against larger bombs too.
        return Count<T>(out);
    case CT_FOUR_SMALL_KING:
        step([&](Search* r) { Search4KingL(hand, n, r); });
        bigBombs();
        return Count<T>(out);
    case CT_FOUR_BIG_KING:
        bigBombs();
        return Count<T>(out);
    default:
        return 0;
    }
    // Reached by leads and by tables below a bomb, where four jokers of either kind may be played.
    if (T::kSixPlayers) fourKings();
    return Count<T>(out);
}

template <class T>
void CDJTGameLogicT<T>::FetchLinkCardInSelect(const uint8_t* cards, uint8_t count, uint8_t groupSize,
                                              uint8_t ranks, uint8_t value, uint8_t* outCards,
                                              uint8_t& outCount) const {
    outCount = 0;
    if (outCards == nullptr) return;
    Search plain, wild;
    const int a = SearchLinkCardNoJoker(cards, count, value, groupSize, ranks, &plain);
    const int b = SearchLinkCardWithJoker(cards, count, value, groupSize, ranks, &wild);
    const uint8_t* best = nullptr;
    uint8_t bestCount = 0;
    if (a > 0) {
        // The last candidate has the highest start, which for a following link means the highest
        // top.
        best = plain.resultCards[a - 1];
        bestCount = plain.cardCount[a - 1];
    }
    if (b > 0) {
        const uint8_t* w = wild.resultCards[b - 1];
        const uint8_t wn = wild.cardCount[b - 1];
        // Strictly higher only: on equal tops the link without jokers stays, and the jokers are
        // saved.
        if (best == nullptr ||
            CalcMaxValueForLink(w, wn, groupSize) > CalcMaxValueForLink(best, bestCount, groupSize)) {
            best = w;
            bestCount = wn;
        }
    }
    if (best == nullptr) return;
    std::memcpy(outCards, best, bestCount);
    outCount = bestCount;
}

namespace djt_detail {

// The longest candidate of a link search, the first found among equally long ones.
template <class T>
void KeepLongest(const typename T::Search& found, int k, uint8_t* outCards, uint8_t& outRanks) {
    int best = -1;
    for (int i = 0; i < Count<T>(found); ++i)
        if (best < 0 || found.cardCount[i] > found.cardCount[best]) best = i;
    // With nothing found outRanks is left alone; the callers have set it to 0, which means no
    // link.
    if (best < 0) return;
    std::memcpy(outCards, found.resultCards[best], found.cardCount[best]);
    outRanks = static_cast<uint8_t>(found.cardCount[best] / k);
}

// The first candidate with the fewest cards (then the lowest real value).
template <class T> void KeepSmallest(const typename T::Search& found, uint8_t* outCards, uint8_t& outCount) {
    int best = -1;
    for (int i = 0; i < Count<T>(found); ++i) {
        // Bombs of five sevens, four nines and four eights, in that order: the nines replace the
        // sevens by size, then the eights replace the nines by value.
        if (best >= 0 && found.cardCount[i] > found.cardCount[best]) continue;
        if (best >= 0 && found.cardCount[i] == found.cardCount[best] &&
            wild::RealValue(found.resultCards[i], found.cardCount[i]) >=
                wild::RealValue(found.resultCards[best], found.cardCount[best]))
            continue;
        best = i;
    }
    if (best < 0) return;
    std::memcpy(outCards, found.resultCards[best], found.cardCount[best]);
    outCount = found.cardCount[best];
}

// The triple searches list the lowest winning triple first, the joker one within the fewest
// jokers, so the first candidate is the cheapest answer.
template <class T> void KeepFirst(const typename T::Search& found, uint8_t* outCards, uint8_t& outCount) {
    if (Count<T>(found) == 0) return;
    std::memcpy(outCards, found.resultCards[0], found.cardCount[0]);
    outCount = found.cardCount[0];
}

} // namespace djt_detail

template <class T>
void CDJTGameLogicT<T>::SmartFetchLinkCardsNoJoker(const uint8_t* cards, uint8_t count, uint8_t value,
                                                   uint8_t ranks, uint8_t groupSize, uint8_t* outCards,
                                                   uint8_t& outRanks) const {
    outRanks = 0;
    if (outCards == nullptr) return;
    Search found;
    SearchLinkCardNoJoker(cards, count, value, groupSize, ranks, &found);
    KeepLongest<T>(found, groupSize, outCards, outRanks);
}

template <class T>
void CDJTGameLogicT<T>::SmartFetchLinkCardsWithJoker(const uint8_t* cards, uint8_t count, uint8_t value,
                                                     uint8_t ranks, uint8_t groupSize, uint8_t* outCards,
                                                     uint8_t& outRanks) const {
    outRanks = 0;
    if (outCards == nullptr) return;
    Search found;
    SearchLinkCardWithJoker(cards, count, value, groupSize, ranks, &found);
    KeepLongest<T>(found, groupSize, outCards, outRanks);
}

template <class T>
void CDJTGameLogicT<T>::SmartFetchTriplePairCardsNoJoker(const uint8_t* cards, uint8_t count, uint8_t value,
                                                         uint8_t* outCards, uint8_t& outCount) const {
    outCount = 0;
    if (outCards == nullptr || count <= 4) return;
    Search found;
    SearchTriplePairNoJoker(cards, count, value, &found);
    KeepFirst<T>(found, outCards, outCount);
}

template <class T>
void CDJTGameLogicT<T>::SmartFetchTriplePairCardsWithJoker(const uint8_t* cards, uint8_t count, uint8_t value,
                                                           uint8_t* outCards, uint8_t& outCount) const {
    outCount = 0;
    if (outCards == nullptr) return;
    Search found;
    SearchTriplePairWithJoker(cards, count, value, &found);
    KeepFirst<T>(found, outCards, outCount);
}

template <class T>
void CDJTGameLogicT<T>::SmartFetchBombCardsNoJoker(const uint8_t* cards, uint8_t count, uint8_t value,
                                                   uint8_t tableCount, uint8_t* outCards,
                                                   uint8_t& outCount) const {
    outCount = 0;
    Sel<T> h;
    if (outCards == nullptr || !h.LoadHand(cards, count)) return;
    // Empties the joker counts in the local copy of the hand, so the bomb search has none to add.
    for (int v = wild::kValueSmallJoker; v <= wild::kValueBigJoker; ++v)
        h.r.count[v] = 0; // the natural bombs only
    Search found;
    // The shared bomb search is called directly, without the step that clears its record, so the
    // zeroing has to happen here.
    std::memset(&found, 0, sizeof(found));
    wild::SearchBombs(h.r, value, tableCount, kRules<T>, found);
    KeepSmallest<T>(found, outCards, outCount);
}

template <class T>
void CDJTGameLogicT<T>::SmartFetchBombCardsWithJoker(const uint8_t* cards, uint8_t count, uint8_t value,
                                                     uint8_t tableCount, uint8_t* outCards,
                                                     uint8_t& outCount) const {
    outCount = 0;
    Sel<T> h;
    if (outCards == nullptr || !h.LoadHand(cards, count) || h.jokers == 0) return;
    Search all;
    std::memset(&all, 0, sizeof(all));
    wild::SearchBombs(h.r, value, tableCount, kRules<T>, all);
    Search withJokers;
    std::memset(&withJokers, 0, sizeof(withJokers));
    // The search lists natural and joker bombs together; keeping those with a joker lets
    // KeepSmallest choose among them alone.
    for (int i = 0; i < Count<T>(all); ++i) {
        bool joker = false;
        for (int c = 0; c < all.cardCount[i]; ++c)
            joker = joker || wild::IsJoker(all.resultCards[i][c]);
        if (joker) Out<T>::Add(withJokers, all.resultCards[i], all.cardCount[i]);
    }
    KeepSmallest<T>(withJokers, outCards, outCount);
}

template <class T>
void CDJTGameLogicT<T>::SmartFetchCards(const uint8_t* selected, uint8_t count, const uint8_t* tableCards,
                                        uint8_t tableCount, uint8_t tableType, uint8_t* outCards,
                                        uint8_t& outCount) const {
    outCount = 0;
    if (selected == nullptr || outCards == nullptr || count == 0 || count > kHandMax) return;
    if (tableCount > kHandMax || (tableCount > 0 && tableCards == nullptr)) return;
    uint8_t sel[kHandMax];
    std::memcpy(sel, selected, count);
    SortCardListDescend(sel, count);
    uint8_t chosen[kHandMax];
    uint8_t chosenCount = 0;

    if (tableCount == 0) {
        // A sweep that already is a play is returned whole, not cut down to a link inside it.
        if (GetCardType(sel, count) != CT_INVALID) {
            std::memcpy(outCards, sel, count);
            outCount = count;
            return;
        }
        uint8_t bestRanks = 0;
        uint8_t bestK = 0;
        auto tryLinks = [&](uint8_t k, uint8_t ranks) {
            for (int withJokers = 0; withJokers < 2; ++withJokers) {
                uint8_t link[kHandMax];
                uint8_t linkRanks = 0;
                if (withJokers) {
                    SmartFetchLinkCardsWithJoker(sel, count, 0, ranks, k, link, linkRanks);
                } else {
                    SmartFetchLinkCardsNoJoker(sel, count, 0, ranks, k, link, linkRanks);
                }
                // Ranks are compared, not cards: a single link of five cards beats a triple link
                // of two ranks and six cards. Only a longer link replaces the kept one, so on a
                // tie the earlier try stays: triples before pairs before singles, natural before
                // jokers.
                if (linkRanks > bestRanks) {
                    bestRanks = linkRanks;
                    bestK = k;
                    std::memcpy(chosen, link, static_cast<size_t>(linkRanks * k));
                }
            }
        };
        if (count >= 6) tryLinks(3, 0);
        tryLinks(2, 0);
        if (count > 4) tryLinks(1, 5);
        chosenCount = static_cast<uint8_t>(bestRanks * bestK);
        // Tried only when no link was found. A lead with neither ends with outCount 0, as bombs
        // are looked for only against a table.
        if (chosenCount == 0 && count > 4) {
            SmartFetchTriplePairCardsNoJoker(sel, count, 0, chosen, chosenCount);
            if (chosenCount == 0) SmartFetchTriplePairCardsWithJoker(sel, count, 0, chosen, chosenCount);
        }
    } else {
        uint8_t type = tableType != 0 ? tableType : GetCardType(tableCards, tableCount);
        // An answer of the same type needs as many cards as the table's play, so a smaller
        // selection goes straight to bombs. So does any selection against singles, pairs, triples
        // or triple links with pair links.
        if (count >= tableCount) {
            if (type >= CT_SINGLE_LINK && type <= CT_THREE_LINK) {
                const uint8_t k = static_cast<uint8_t>(type - CT_SINGLE_LINK + 1);
                const uint8_t value = CalcMaxValueForLink(tableCards, tableCount, k);
                const uint8_t ranks = static_cast<uint8_t>(k == 1 ? 5 : tableCount / k);
                uint8_t linkRanks = 0;
                SmartFetchLinkCardsNoJoker(sel, count, value, ranks, k, chosen, linkRanks);
                // Jokers are spent only when no natural link wins.
                if (linkRanks == 0)
                    SmartFetchLinkCardsWithJoker(sel, count, value, ranks, k, chosen, linkRanks);
                // A link of another length than the table's is dropped, which leaves chosenCount 0
                // and opens the way to the bombs.
                if (linkRanks == ranks) chosenCount = static_cast<uint8_t>(linkRanks * k);
            } else if (type == CT_THREE_PAIR && tableCount == 5) {
                const uint8_t value = CalcMaxValueForTriplePair(tableCards, tableCount);
                SmartFetchTriplePairCardsNoJoker(sel, count, value, chosen, chosenCount);
                if (chosenCount == 0)
                    SmartFetchTriplePairCardsWithJoker(sel, count, value, chosen, chosenCount);
                if (chosenCount != 5) chosenCount = 0;
            }
        }
        // Both values stay 0 against a table below a bomb, so any bomb will do there.
        if (chosenCount == 0 && count >= 4) {
            uint8_t value = 0;
            uint8_t against = 0;
            if (type == CT_BOMB) {
                value = CalcRealValueWithJoker(tableCards, tableCount);
                against = tableCount;
            } else if (type == CT_FOUR_SMALL_KING || type == CT_FOUR_BIG_KING) {
                value = 0xFF; // only bombs of nine cards or more beat four jokers of one kind
                against = 8;
            }
            // Natural bombs first and the smallest that wins, so jokers and larger groups are not
            // spent without need.
            SmartFetchBombCardsNoJoker(sel, count, value, against, chosen, chosenCount);
            if (chosenCount == 0)
                SmartFetchBombCardsWithJoker(sel, count, value, against, chosen, chosenCount);
        }
    }
    std::memcpy(outCards, chosen, chosenCount);
    outCount = chosenCount;
}
