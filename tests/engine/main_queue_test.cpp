/*
 * Posts tasks to the gx queue, from another thread or from inside a task, and checks what each
 * runPostedTasks call runs and counts.
 */
#include "engine/main_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

TEST(MainQueue, RunsTasksFromOtherThreadsInPostOrderOnTheCallingThread) {
    std::vector<int> seen;
    const auto main_id = std::this_thread::get_id();
    std::atomic<bool> wrong_thread{false};
    std::thread t([&] {
        for (int i = 0; i < 100; ++i)
            gx::post([&, i] {
                if (std::this_thread::get_id() != main_id) wrong_thread = true;
                seen.push_back(i);
            });
    });
    // Joining first means all 100 posts are in before the drain, so the count is exact and seen
    // needs no lock.
    t.join();
    EXPECT_EQ(gx::runPostedTasks(), 100);
    EXPECT_FALSE(wrong_thread);
    ASSERT_EQ(seen.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(seen[i], i);
}

TEST(MainQueue, TaskPostedWhileRunningWaitsForTheNextRun) {
    int runs = 0;
    gx::post([&] {
        ++runs;
        gx::post([&] { ++runs; });
    });
    // The inner post happens during this drain, so it is not counted here and waits for the next
    // call.
    EXPECT_EQ(gx::runPostedTasks(), 1);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(gx::runPostedTasks(), 1);
    EXPECT_EQ(runs, 2);
    gx::post([&] { ++runs; });
    gx::clearPostedTasks();
    EXPECT_EQ(gx::runPostedTasks(), 0);
    EXPECT_EQ(runs, 2);
}

} // namespace
