#pragma once
// The one thread-safe way for another thread (the receive thread, the HTTP worker, the voice SDK, the
// host) to reach the main thread: post a task; the director runs every posted task at the start of its
// next step, in the order they were posted.
#include <functional>

namespace gx {

// Safe from any thread.
void post(std::function<void()> task);

// Main thread only: runs the tasks posted so far (tasks posted while running wait for the next call).
// Returns how many ran.
int runPostedTasks();

// Main thread only: drops every task not yet run (a test's clean slate, the program's exit).
void clearPostedTasks();

} // namespace gx
