/*
 * Queues closures under a mutex and runs them in batches on the caller's thread, swapping the list
 * out so the lock is held only briefly.
 */
#include "engine/main_queue.h"

#include <mutex>
#include <utility>
#include <vector>

namespace gx {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> tasks;
};

Queue& queue() {
    static Queue q;
    return q;
}

} // namespace

void post(std::function<void()> task) {
    if (!task) return;
    Queue& q = queue();
    std::lock_guard<std::mutex> lock(q.mutex);
    q.tasks.push_back(std::move(task));
}

int runPostedTasks() {
    Queue& q = queue();
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(q.mutex);
        batch.swap(q.tasks);
    }
    // The lock is already released, so a task may call post() itself without deadlocking.
    for (auto& t : batch) t();
    return static_cast<int>(batch.size());
}

void clearPostedTasks() {
    Queue& q = queue();
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(q.mutex);
        dropped.swap(q.tasks);
    }
}

} // namespace gx
