/*
 * Runs per-step updates and keyed timers on a clock, now_, that update moves forward. A step first
 * calls the updates in priority order, then keeps taking the timer that runs first, from the heap
 * queue_ or the sorted list ready_, until none is due by the step's end. timers_ and updates_ own
 * the objects while the other containers hold plain pointers, so objects dropped during a step are
 * only marked dead, and compact frees them at its end. Timers that must wait for the next step
 * gather in deferred_, and queueDeferred places them.
 */
#include "engine/scheduler.h"

#include <algorithm>

namespace gx {
namespace {
// Steps arrive as float dt; sums of them drift by a few ulps from exact interval multiples.
constexpr double kDueSlack = 1e-6;
} // namespace

Scheduler::~Scheduler() = default;

Scheduler::Target& Scheduler::targetFor(const void* target, bool paused) {
    auto [it, inserted] = targets_.try_emplace(target);
    // The paused argument counts only for a target not yet known; a known one keeps its present
    // state.
    if (inserted && paused) {
        it->second.paused = true;
        it->second.pausedAt = now_;
    }
    return it->second;
}

void Scheduler::schedule(Callback cb, const void* target, const std::string& key, float interval,
                         unsigned repeat, float delay, bool paused) {
    if (!cb) return;
    // A NaN interval would make the timer due at every point of every step.
    if (!(interval >= 0.f)) interval = 0.f;
    Target& tg = targetFor(target, paused);
    for (Timer* t : tg.timers) {
        if (t->key == key) {
            // A key already in use on this target only gets the new interval: the callback, repeat
            // count and delay passed with this call are dropped.
            t->interval = interval;
            requeue(t, tg.paused);
            return;
        }
    }
    auto timer = std::make_unique<Timer>();
    timer->cb = std::move(cb);
    timer->target = target;
    timer->key = key;
    timer->interval = interval;
    timer->delay = delay > 0.f ? delay : 0.0;
    timer->useDelay = delay > 0.f;
    timer->repeat = repeat;
    timer->base = now_;
    timer->lastRun = now_;
    timer->bornInStep = inUpdate_ ? stepNo_ : 0;
    timer->seq = nextSeq_++;
    // A paused target's timers age from the moment it resumes.
    if (tg.paused) {
        // resumeTarget adds the time spent paused to base. With a pause at 2, a timer scheduled at
        // 5 and a resume at 9, base becomes 2 + 7 = 9, the moment of resuming.
        timer->base = tg.pausedAt;
        timer->lastRun = tg.pausedAt;
    }
    tg.timers.push_back(timer.get());
    Timer* t = timer.get();
    timers_.push_back(std::move(timer));
    requeue(t, tg.paused);
}

void Scheduler::scheduleOnce(Callback cb, const void* target, const std::string& key, float delay) {
    // A repeat of 0 makes the first run the last one.
    schedule(std::move(cb), target, key, 0.f, 0, delay, false);
}

void Scheduler::dropTimer(Timer* t) {
    if (t->dead) return;
    t->dead = true;
    dequeue(t);
    auto it = targets_.find(t->target);
    if (it != targets_.end()) {
        auto& v = it->second.timers;
        v.erase(std::remove(v.begin(), v.end(), t), v.end());
    }
    // During a step the timer being dropped may be the one whose callback is running, so its
    // memory must stay until compact.
    if (inUpdate_) {
        needsCompact_ = true;
    } else {
        timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                                     [t](const std::unique_ptr<Timer>& p) { return p.get() == t; }),
                      timers_.end());
    }
}

void Scheduler::dropUpdate(Update* u) {
    if (u->dead) return;
    u->dead = true;
    auto it = targets_.find(u->target);
    if (it != targets_.end() && it->second.update == u) it->second.update = nullptr;
    if (inUpdate_) {
        needsCompact_ = true;
    } else {
        updates_.erase(std::remove_if(updates_.begin(), updates_.end(),
                                      [u](const std::unique_ptr<Update>& p) { return p.get() == u; }),
                       updates_.end());
    }
}

void Scheduler::maybeForget(const void* target) {
    auto it = targets_.find(target);
    if (it == targets_.end()) return;
    const Target& tg = it->second;
    // A paused target keeps its entry even when it has nothing scheduled, so that the pause is
    // remembered for later timers.
    if (tg.timers.empty() && !tg.update && !tg.paused) targets_.erase(it);
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    auto it = targets_.find(target);
    if (it == targets_.end()) return;
    for (Timer* t : it->second.timers) {
        if (t->key == key) {
            // This erases from the list the loop is walking, so the loop must stop here. One match
            // is enough, as schedule keeps keys unique within a target.
            dropTimer(t);
            break;
        }
    }
    maybeForget(target);
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    auto it = targets_.find(target);
    if (it == targets_.end()) return;
    std::vector<Timer*> timers;
    // dropTimer erases from the target's own list, so the loop walks a list taken out of it.
    timers.swap(it->second.timers);
    for (Timer* t : timers)
        dropTimer(t);
    it = targets_.find(target);
    if (it != targets_.end() && it->second.update) dropUpdate(it->second.update);
    maybeForget(target);
}

void Scheduler::forgetTarget(const void* target) {
    if (targets_.find(target) == targets_.end()) return;
    unscheduleAllForTarget(target);
    // Removes the pause state too, which unscheduleAllForTarget leaves in place.
    targets_.erase(target);
}

void Scheduler::unscheduleAll() {
    for (auto& t : timers_)
        t->dead = true;
    for (auto& u : updates_)
        u->dead = true;
    targets_.clear();
    // During a step the dead timers outlive these queues, so their positions are reset before the
    // entries they point to disappear.
    for (const Queued& q : queue_)
        q.timer->heapPos = kNotQueued;
    queue_.clear();
    for (const Queued& q : ready_)
        if (q.timer) q.timer->readyPos = kNotQueued;
    ready_.clear();
    readyAt_ = 0;
    if (inUpdate_) {
        needsCompact_ = true;
    } else {
        timers_.clear();
        updates_.clear();
    }
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    auto it = targets_.find(target);
    if (it == targets_.end()) return false;
    for (const Timer* t : it->second.timers)
        if (t->key == key) return true;
    return false;
}

void Scheduler::scheduleUpdate(Callback cb, const void* target, int priority, bool paused) {
    if (!cb) return;
    Target& tg = targetFor(target, paused);
    // A target has one update at a time; a new one replaces the old.
    if (tg.update) dropUpdate(tg.update);
    auto u = std::make_unique<Update>();
    u->cb = std::move(cb);
    u->target = target;
    u->priority = priority;
    u->bornInStep = inUpdate_ ? stepNo_ : 0;
    tg.update = u.get();
    updates_.push_back(std::move(u));
    updatesUnsorted_ = true;
}

void Scheduler::unscheduleUpdate(const void* target) {
    auto it = targets_.find(target);
    if (it == targets_.end() || !it->second.update) return;
    dropUpdate(it->second.update);
    maybeForget(target);
}

bool Scheduler::isUpdateScheduled(const void* target) const {
    auto it = targets_.find(target);
    return it != targets_.end() && it->second.update;
}

void Scheduler::pauseTarget(const void* target) {
    // Creates the entry if needed, so a target can be paused before anything is scheduled on it.
    Target& tg = targets_[target];
    if (tg.paused) return;
    tg.paused = true;
    tg.pausedAt = now_;
    for (Timer* t : tg.timers)
        dequeue(t);
}

void Scheduler::resumeTarget(const void* target) {
    auto it = targets_.find(target);
    if (it == targets_.end() || !it->second.paused) return;
    Target& tg = it->second;
    tg.paused = false;
    // Shifting both times by the pause keeps each timer's age. A timer with base 1, paused at 2
    // and resumed at 10, gets base 9, so its age is 1 before and after.
    double away = now_ - tg.pausedAt;
    for (Timer* t : tg.timers) {
        t->base += away;
        t->lastRun += away;
        requeue(t, false);
    }
    maybeForget(target);
}

bool Scheduler::isTargetPaused(const void* target) const {
    auto it = targets_.find(target);
    return it != targets_.end() && it->second.paused;
}

size_t Scheduler::timerCount() const {
    size_t n = 0;
    for (const auto& t : timers_)
        if (!t->dead) ++n;
    return n;
}

// Keeps a step finite: a timer created during it, or an every-step timer that has already run in
// it, is held back.
bool Scheduler::waitsForNextStep(const Timer* t) const {
    if (!inUpdate_) return false;
    if (t->bornInStep == stepNo_) return true;
    // Every-step timers run once per step, not once per zero-length interval.
    return !t->useDelay && t->interval <= 0 && t->lastRunStep == stepNo_;
}

// Carries an entry toward the front of the binary heap by moving parents down into the gap.
// heapPos is rewritten with every move, because dequeue relies on it to find a timer without
// searching.
void Scheduler::siftUp(size_t i) {
    const Queued q = queue_[i];
    while (i > 0) {
        size_t parent = (i - 1) / 2;
        if (!runsBefore(q, queue_[parent])) break;
        queue_[i] = queue_[parent];
        queue_[i].timer->heapPos = i;
        i = parent;
    }
    queue_[i] = q;
    q.timer->heapPos = i;
}

void Scheduler::siftDown(size_t i) {
    const Queued q = queue_[i];
    const size_t n = queue_.size();
    for (;;) {
        size_t child = 2 * i + 1;
        if (child >= n) break;
        if (child + 1 < n && runsBefore(queue_[child + 1], queue_[child])) ++child;
        if (!runsBefore(queue_[child], q)) break;
        queue_[i] = queue_[child];
        queue_[i].timer->heapPos = i;
        i = child;
    }
    queue_[i] = q;
    q.timer->heapPos = i;
}

void Scheduler::dequeue(Timer* t) {
    if (t->readyPos != kNotQueued) {
        // The slot is emptied, not erased, so the readyPos of the other timers stays right; update
        // skips empty slots.
        ready_[t->readyPos].timer = nullptr;
        t->readyPos = kNotQueued;
    }
    const size_t i = t->heapPos;
    if (i == kNotQueued) return;
    t->heapPos = kNotQueued;
    const Queued last = queue_.back();
    queue_.pop_back();
    if (last.timer == t) return;
    queue_[i] = last;
    last.timer->heapPos = i;
    // The last entry fills the gap and may come from another branch of the heap, so it can belong
    // either above or below this place.
    if (i > 0 && runsBefore(last, queue_[(i - 1) / 2]))
        siftUp(i);
    else
        siftDown(i);
}

void Scheduler::requeue(Timer* t, bool targetPaused) {
    // Taking the timer out first means it never sits in the queues twice, and lets callers use
    // this after changing its due time.
    dequeue(t);
    if (t->dead || targetPaused) return;
    if (waitsForNextStep(t)) {
        if (!t->deferred) {
            t->deferred = true;
            deferred_.push_back(t);
        }
        return;
    }
    enqueue(t);
}

void Scheduler::enqueue(Timer* t) {
    queue_.push_back({t->due(), t->seq, t});
    siftUp(queue_.size() - 1);
}

// Builds the next step's ready_ from the entries not yet reached plus the deferred every-step
// timers, and sends other deferred timers to the heap. The separate list spares timers that run
// every step the cost of the heap.
void Scheduler::queueDeferred() {
    std::vector<Queued> ready;
    ready.reserve(ready_.size() - std::min(readyAt_, ready_.size()) + deferred_.size());
    for (size_t i = readyAt_; i < ready_.size(); ++i)
        if (ready_[i].timer) ready.push_back(ready_[i]);
    std::vector<Timer*> waiting;
    waiting.swap(deferred_);
    for (Timer* t : waiting) {
        t->deferred = false;
        // A timer may have been dropped or queued again since it was deferred.
        if (t->dead || t->heapPos != kNotQueued || t->readyPos != kNotQueued) continue;
        auto it = targets_.find(t->target);
        // resumeTarget will queue the timers of a paused target.
        if (it != targets_.end() && it->second.paused) continue;
        if (!t->useDelay && t->interval <= 0)
            ready.push_back({t->due(), t->seq, t});
        else
            enqueue(t);
    }
    // Every-step timers ran in time order, so only runs of equal times can be out of creation order.
    if (!std::is_sorted(ready.begin(), ready.end(), runsBefore))
        std::sort(ready.begin(), ready.end(), runsBefore);
    for (size_t i = 0; i < ready.size(); ++i)
        ready[i].timer->readyPos = i;
    ready_.swap(ready);
    readyAt_ = 0;
    waiting.clear();
    // Hands the emptied vector back so that its memory is reused in the next step.
    deferred_.swap(waiting);
}

void Scheduler::compact() {
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                                 [](const std::unique_ptr<Timer>& p) { return p->dead; }),
                  timers_.end());
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(),
                                  [](const std::unique_ptr<Update>& p) { return p->dead; }),
                   updates_.end());
    needsCompact_ = false;
}

void Scheduler::update(float dt) {
    // Written this way round so that NaN becomes 0 as well as negative steps.
    if (!(dt >= 0.f)) dt = 0.f;
    ++stepNo_;
    inUpdate_ = true;
    const double start = now_;
    const double end = now_ + dt;

    if (updatesUnsorted_) {
        // The stable sort keeps updates of equal priority in the order they were scheduled.
        std::stable_sort(updates_.begin(), updates_.end(),
                         [](const std::unique_ptr<Update>& a, const std::unique_ptr<Update>& b) {
                             return a->priority < b->priority;
                         });
        updatesUnsorted_ = false;
    }
    // Updates scheduled from inside an update wait for the next step (they are appended).
    for (size_t i = 0, n = updates_.size(); i < n; ++i) {
        // Fetched by index each time, since a callback may append and reallocate updates_; the
        // Update itself does not move.
        Update* u = updates_[i].get();
        if (u->dead || u->bornInStep == stepNo_) continue;
        auto it = targets_.find(u->target);
        if (it != targets_.end() && it->second.paused) continue;
        u->cb(dt);
    }

    for (;;) {
        while (readyAt_ < ready_.size() && !ready_[readyAt_].timer)
            ++readyAt_;
        const Queued* next = readyAt_ < ready_.size() ? &ready_[readyAt_] : nullptr;
        if (!queue_.empty() && (!next || runsBefore(queue_.front(), *next))) next = &queue_.front();
        if (!next || next->due > end + kDueSlack) break;
        // Copied out before dequeue, which changes the vectors that next points into.
        Timer* t = next->timer;
        dequeue(t);
        double due = t->due();
        if (waitsForNextStep(t)) {
            requeue(t, false);
            continue;
        }
        // The clock stops at each due time, so anything a callback schedules counts from there. In
        // a step from 10 to 11, a timer due at 10.25 runs with now_ at 10.25; an overdue one
        // leaves the clock alone.
        if (due > now_) now_ = std::min(due, end);
        if (now_ < start) now_ = start;
        float passed = static_cast<float>(now_ - t->lastRun);
        // An every-step timer usually runs at the start of a step, where the time since its last
        // run would be the length of the previous step, so it gets dt instead.
        if (t->interval <= 0 && !t->useDelay) passed = dt;
        t->lastRun = now_;
        t->lastRunStep = stepNo_;
        t->base = now_;
        // The delay applies to the first run only; later runs follow the interval.
        t->useDelay = false;
        ++t->runs;
        // runs already includes this call, so a repeat of 2 gives three calls: 1 and 2 are not
        // above 2, 3 is.
        bool last = t->repeat != kRepeatForever && t->runs > t->repeat;
        const void* target = t->target;
        // The last run leaves the timer unscheduled before its callback, so the callback can schedule
        // the same key afresh. The callback object itself lives until compaction.
        if (last) {
            dropTimer(t);
            maybeForget(target);
        } else {
            requeue(t, false);
        }
        // Must stay the last use of the timer's state in this pass, as the callback may drop or
        // reschedule it.
        t->cb(passed);
    }
    now_ = end;
    inUpdate_ = false;
    // Timers born in this step, and every-step timers that ran in it, wait for the next one.
    queueDeferred();
    // Comes after queueDeferred, which still reads dead timers through the pointers in deferred_.
    if (needsCompact_) compact();
}

} // namespace gx
