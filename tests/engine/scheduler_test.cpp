/*
 * Drives gx::Scheduler by hand with update(dt) and records which callbacks run, in what order and
 * at which s.now(). Timers are filed under a target address plus a string key, so plain local ints
 * serve as targets. The tests cover interval, repeat and delay rules, catching up inside one large
 * step, and changes made from within callbacks, such as unscheduling, pausing and rescheduling. No
 * real time is waited for, so the expected times are exact up to rounding.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/scheduler.h"
#include "tests/support/test_stage.h"

namespace {

using gx::Scheduler;

// One recorded run. During a catch-up, at is the moment the timer was due, not the end of the
// step.
struct TimerRun {
    std::string who;
    double at;
    float dt;
};

// Scheduler time of each run, rounded to milliseconds to keep the tables readable.
double ms(double t) { return static_cast<double>(static_cast<long>(t * 1000.0 + 0.5)) / 1000.0; }

// repeat counts the runs after the first; span is how many seconds the scheduler is driven.
struct RepeatCase {
    const char* name;
    float interval;
    unsigned repeat;
    float delay;
    double span;
    std::vector<double> expected;
};

TEST(SchedulerTiming, RepeatAndDelayRules) {
    const RepeatCase cases[] = {
        {"no delay: first run after one interval", 1.f, Scheduler::kRepeatForever, 0.f, 3.5, {1, 2, 3}},
        {"repeat 2 means three runs", 1.f, 2, 0.f, 10.0, {1, 2, 3}},
        {"repeat 0 means one run", 0.5f, 0, 0.f, 3.0, {0.5}},
        {"delay then every interval", 1.f, Scheduler::kRepeatForever, 0.25f, 3.0, {0.25, 1.25, 2.25}},
        {"delay with repeat 1", 2.f, 1, 0.5f, 10.0, {0.5, 2.5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gx::Scheduler s;
        int target = 0;
        std::vector<double> runs;
        s.schedule([&](float) { runs.push_back(ms(s.now())); }, &target, "t", c.interval, c.repeat, c.delay);
        // The small margin keeps rounding in the summed t from adding one step past span.
        for (double t = 0; t < c.span - 1e-9; t += 0.05)
            s.update(0.05f);
        EXPECT_EQ(runs, c.expected);
        // A finite timer has used up its runs within span and must be gone. With interval 2,
        // repeat 1 and delay 0.5 it runs at 0.5 and 2.5, then drops out.
        EXPECT_EQ(s.isScheduled("t", &target), c.repeat == Scheduler::kRepeatForever);
    }
}

TEST(SchedulerTiming, ScheduleOnceAndEveryStep) {
    gx::Scheduler s;
    int a = 0, b = 0, c = 0;
    std::vector<std::string> log;
    s.scheduleOnce([&](float) { log.push_back("once@" + std::to_string(ms(s.now())).substr(0, 4)); }, &a, "o",
                   0.5f);
    s.scheduleOnce([&](float) { log.push_back("next"); }, &b, "n", 0.f);
    int everyStep = 0;
    s.schedule(
        [&](float dt) {
            ++everyStep;
            EXPECT_FLOAT_EQ(dt, 0.25f);
        },
        &c, "e", 0.f);
    for (int i = 0; i < 4; ++i)
        s.update(0.25f);
    // "next" was filed second but has no delay, so it runs in the first step; "o" is due at 0.5,
    // the end of the second.
    EXPECT_EQ(log, (std::vector<std::string>{"next", "once@0.50"}));
    EXPECT_EQ(everyStep, 4);
    EXPECT_FALSE(s.isScheduled("o", &a));
    EXPECT_FALSE(s.isScheduled("n", &b));
}

TEST(SchedulerTiming, LargeStepCatchesUpEveryIntervalInTimeOrder) {
    gx::Scheduler s;
    int a = 0, b = 0;
    std::vector<TimerRun> runs;
    s.schedule([&](float dt) { runs.push_back({"A", ms(s.now()), dt}); }, &a, "a", 1.0f);
    s.schedule([&](float dt) { runs.push_back({"B", ms(s.now()), dt}); }, &b, "b", 1.5f);
    // This one step holds A's runs at 1, 2 and 3 and B's at 1.5 and 3. Both are due at 3.0, where
    // A goes first because it was made first.
    s.update(3.0f);
    std::vector<std::string> order;
    for (const auto& r : runs)
        order.push_back(r.who + std::to_string(r.at).substr(0, 3));
    EXPECT_EQ(order, (std::vector<std::string>{"A1.0", "B1.5", "A2.0", "A3.0", "B3.0"}));
    // A caught-up run is given its own interval as dt, not the 3 seconds of the step.
    for (const auto& r : runs)
        EXPECT_FLOAT_EQ(r.dt, r.who == "A" ? 1.0f : 1.5f);
    // The next step continues from where the catch-up left off.
    runs.clear();
    // Only A is due by 4.0; B's next run would be at 4.5.
    s.update(1.0f);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].who, "A");
    EXPECT_DOUBLE_EQ(runs[0].at, 4.0);
}

// Every-step timers, timers that catch up and timers that change kind or go away in the middle of a
// step, over several steps: runs come in due order, equal times in the order the timers were made.
TEST(SchedulerTiming, MixedTimersRunInDueThenCreationOrderAcrossSteps) {
    gx::Scheduler s;
    int a = 0, b = 0, c = 0, d = 0;
    std::vector<std::string> log;
    int step = 0;
    auto note = [&](const char* who) {
        log.push_back(who + std::string("@") + std::to_string(ms(s.now())).substr(0, 4));
    };
    s.schedule(
        [&](float) {
            note("A");
            // A runs ahead of D in the step, so D already misses its run at 0.75.
            if (step == 3) s.unschedule("d", &d);
            if (step == 4) s.pauseTarget(&c);
        },
        &a, "a", 0.f);
    s.schedule([&](float) { note("B"); }, &b, "b", 0.1f);
    s.schedule(
        [&](float) {
            note("C");
            // Turns into a timer of a tenth of a second from this run on.
            if (step == 2) s.schedule([](float) {}, &c, "c", 0.1f);
        },
        &c, "c", 0.f);
    // The delay applies to the first run only: D runs at 0.05, then at the start of each step like
    // A.
    s.schedule([&](float) { note("D"); }, &d, "d", 0.f, Scheduler::kRepeatForever, 0.05f);
    const std::vector<std::vector<std::string>> expected = {
        {"A@0.00", "C@0.00", "D@0.05", "B@0.10", "B@0.20"},
        {"A@0.25", "C@0.25", "D@0.25", "B@0.30", "B@0.40", "B@0.50"},
        {"A@0.50", "C@0.50", "D@0.50", "B@0.60", "C@0.60", "B@0.70", "C@0.70"},
        {"A@0.75", "B@0.80", "C@0.80", "B@0.90", "C@0.90", "B@1.00", "C@1.00"},
        {"A@1.00", "B@1.10", "B@1.20"},
        {"A@1.25", "B@1.30", "C@1.35", "B@1.40", "C@1.45", "B@1.50"},
    };
    // The loop uses the outer step because the callbacks read it by reference to decide when to
    // act.
    for (step = 0; step < static_cast<int>(expected.size()); ++step) {
        SCOPED_TRACE(step);
        log.clear();
        // C last ran at 1.00 and was paused at that same time, so a full 0.1 is left: resumed at
        // 1.25, it runs at 1.35 and 1.45.
        if (step == 5) s.resumeTarget(&c);
        s.update(0.25f);
        EXPECT_EQ(log, expected[static_cast<size_t>(step)]);
    }
}

TEST(SchedulerTiming, NotANumberIntervalOrStepCountsAsZero) {
    gx::Scheduler s;
    int t = 0;
    int runs = 0;
    s.schedule([&](float) { ++runs; }, &t, "k", std::numeric_limits<float>::quiet_NaN());
    s.update(0.1f);
    // A step of zero length still runs the every-step timer, hence two runs, but leaves now()
    // where it was.
    s.update(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(runs, 2);
    EXPECT_DOUBLE_EQ(s.now(), static_cast<double>(0.1f));
}

TEST(SchedulerTiming, RepeatCountIsHonouredAcrossCatchUp) {
    gx::Scheduler s;
    int t = 0;
    int runs = 0;
    s.schedule([&](float) { ++runs; }, &t, "r", 0.1f, 3);
    s.update(5.0f);
    // Fifty intervals fit into 5 seconds, yet repeat 3 ends the timer after 1 + 3 runs.
    EXPECT_EQ(runs, 4);
    EXPECT_FALSE(s.isScheduled("r", &t));
}

TEST(SchedulerRescheduling, SameKeyOnlyRenewsTheInterval) {
    gx::Scheduler s;
    int t = 0;
    std::vector<std::string> log;
    s.schedule([&](float) { log.push_back("first@" + std::to_string(ms(s.now())).substr(0, 3)); }, &t, "k",
               1.0f, 1);
    s.update(0.5f);
    // A different callback, repeat and delay are ignored: only the interval changes.
    s.schedule([&](float) { log.push_back("second"); }, &t, "k", 2.0f, Scheduler::kRepeatForever, 5.f);
    s.update(1.0f); // t = 1.5: the old interval would have run it at 1
    EXPECT_TRUE(log.empty());
    s.update(0.5f); // t = 2.0
    s.update(2.0f); // t = 4.0: second and last run (repeat 1)
    // Reaches 8.0, where a renewed endless repeat would have shown itself with runs at 6 and 8.
    s.update(4.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"first@2.0", "first@4.0"}));
    EXPECT_FALSE(s.isScheduled("k", &t));
}

TEST(SchedulerRemoval, UnscheduleInsideCallbacks) {
    gx::Scheduler s;
    int self = 0, other = 0, third = 0;
    std::vector<std::string> log;
    // Removes itself on its first run, in the middle of a catch-up.
    s.schedule(
        [&](float) {
            log.push_back("self");
            s.unschedule("k", &self);
        },
        &self, "k", 0.5f);
    // Removes every timer of another target that would also have caught up in this step.
    s.schedule(
        [&](float) {
            log.push_back("other");
            s.unscheduleAllForTarget(&third);
        },
        &other, "k", 0.75f);
    s.schedule([&](float) { log.push_back("third"); }, &third, "k", 1.0f);
    s.schedule([&](float) { log.push_back("third2"); }, &third, "k2", 0.9f);
    // Due times in this step are self 0.5, other 0.75, third2 0.9 and third 1.0. other therefore
    // removes both of third's timers before either has run, while it runs itself at 0.75, 1.5,
    // 2.25 and 3.0.
    s.update(3.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"self", "other", "other", "other", "other"}));
    EXPECT_FALSE(s.isScheduled("k", &self));
    EXPECT_FALSE(s.isScheduled("k", &third));
    EXPECT_FALSE(s.isScheduled("k2", &third));
    EXPECT_EQ(s.timerCount(), 1u);
}

TEST(SchedulerRemoval, LastRunCanScheduleTheSameKeyAfresh) {
    gx::Scheduler s;
    int t = 0;
    int first = 0, second = 0;
    s.scheduleOnce(
        [&](float) {
            ++first;
            // The finishing timer must no longer hold the key here. If this call only renewed it,
            // the new callback would be dropped and second would stay 0.
            s.scheduleOnce([&](float) { ++second; }, &t, "k", 1.0f);
        },
        &t, "k", 1.0f);
    s.update(1.0f);
    EXPECT_EQ(first, 1);
    EXPECT_TRUE(s.isScheduled("k", &t));
    s.update(1.0f);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(s.isScheduled("k", &t));
}

TEST(SchedulerTargets, PausedTimeDoesNotCount) {
    gx::Scheduler s;
    int t = 0;
    std::vector<double> runs;
    s.schedule([&](float) { runs.push_back(ms(s.now())); }, &t, "k", 1.0f);
    s.update(0.5f);
    s.pauseTarget(&t);
    s.update(10.0f);
    EXPECT_TRUE(runs.empty());
    s.resumeTarget(&t);
    s.update(0.5f);
    // now() went on to 10.5 during the pause, but the timer had aged only 0.5, so it needs another
    // 0.5 and runs at 11.0.
    EXPECT_EQ(runs, (std::vector<double>{11.0}));
    // Scheduled while paused: ages only from the resume.
    int u = 0;
    s.pauseTarget(&u);
    // The minus sign tells u's runs from t's. u resumes at 16 and runs at 17; t is due then too
    // but is older and goes first, which leaves -17 at the back.
    s.schedule([&](float) { runs.push_back(-ms(s.now())); }, &u, "k", 1.0f);
    s.update(5.0f);
    s.resumeTarget(&u);
    s.update(1.0f);
    EXPECT_EQ(runs.back(), -17.0);
}

TEST(SchedulerTargets, PerStepUpdatesRunByPriorityBeforeTimers) {
    gx::Scheduler s;
    int a = 0, b = 0, c = 0;
    std::vector<std::string> log;
    s.schedule([&](float) { log.push_back("timer"); }, &a, "k", 0.f);
    s.scheduleUpdate([&](float) { log.push_back("b5"); }, &b, 5);
    s.scheduleUpdate([&](float) { log.push_back("a0"); }, &a, 0);
    s.scheduleUpdate([&](float) { log.push_back("c-1"); }, &c, -1);
    s.update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"c-1", "a0", "b5", "timer"}));
    // Takes away both the timer and the per-step update of a, without touching b and c.
    s.unscheduleAllForTarget(&a);
    log.clear();
    s.update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"c-1", "b5"}));
}

} // namespace
