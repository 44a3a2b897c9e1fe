#pragma once
// Timers and per-frame updates, stepped by the stage. A timer belongs to a target (any address: a node,
// a service, a test's local) and a key; a target can be paused and resumed as a whole, which is what a
// node does when it leaves and re-enters the running scene.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace gx {

class Scheduler {
public:
    using Callback = std::function<void(float dt)>;
    static constexpr unsigned kRepeatForever = 0xFFFFFFFFu;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // Runs cb every `interval` seconds, repeat + 1 times in all (kRepeatForever: until unscheduled).
    // The first run comes after `delay` when it is above 0, otherwise after one interval; an interval of
    // 0 means every step. Key + target identify a timer: scheduling the same key/target again only
    // renews its interval (callback, repeat count and progress stay). `paused` applies when the target
    // has no timers or update yet; otherwise the target keeps its paused state.
    void schedule(Callback cb, const void* target, const std::string& key, float interval,
                  unsigned repeat = kRepeatForever, float delay = 0.f, bool paused = false);
    // One run after `delay` (the next step when delay is 0).
    void scheduleOnce(Callback cb, const void* target, const std::string& key, float delay);
    // Safe inside any callback, including the timer's own.
    void unschedule(const std::string& key, const void* target);
    // Timers and the per-frame update of the target.
    void unscheduleAllForTarget(const void* target);
    // The same, and the target's pause is forgotten too (for a target that goes away).
    void forgetTarget(const void* target);
    void unscheduleAll();
    bool isScheduled(const std::string& key, const void* target) const;

    // Called once per step with the step's dt, lower priority first (ties in the order scheduled).
    // Scheduling an update for a target that has one replaces its callback and priority.
    void scheduleUpdate(Callback cb, const void* target, int priority = 0, bool paused = false);
    void unscheduleUpdate(const void* target);
    bool isUpdateScheduled(const void* target) const;

    // A paused target's timers do not run and do not age; resuming continues where they were.
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // One step: per-frame updates, then every timer run that falls due within dt, in time order
    // (a timer that fell due several times runs once per elapsed interval).
    void update(float dt);

    // Scheduler time: the sum of all steps' dt (inside a callback: the time the run was due).
    double now() const { return now_; }
    size_t timerCount() const;

private:
    struct Timer {
        Callback cb;
        const void* target = nullptr;
        std::string key;
        double interval = 0;
        double delay = 0;
        unsigned repeat = kRepeatForever;
        unsigned runs = 0;
        bool useDelay = false;
        bool dead = false;
        double base = 0;    // when the current wait started
        double lastRun = 0; // when it last ran (or was scheduled)
        uint64_t bornInStep = 0;
        uint64_t lastRunStep = 0;
        uint64_t seq = 0;             // creation order: breaks ties between equal due times
        size_t heapPos = kNotQueued;  // place in the due queue
        size_t readyPos = kNotQueued; // place in ready_
        bool deferred = false;        // waits in deferred_ for the end of the step
        double due() const { return base + (useDelay ? delay : interval); }
    };
    static constexpr size_t kNotQueued = static_cast<size_t>(-1);
    struct Update {
        Callback cb;
        const void* target = nullptr;
        int priority = 0;
        bool dead = false;
        uint64_t bornInStep = 0;
    };
    struct Target {
        bool paused = false;
        double pausedAt = 0;
        std::vector<Timer*> timers;
        Update* update = nullptr;
    };

    Target& targetFor(const void* target, bool paused);
    void dropTimer(Timer* t);
    void dropUpdate(Update* u);
    void maybeForget(const void* target);
    void compact();
    // Every live timer of an unpaused target that may still run in this step is in the due queue or
    // in ready_, both ordered by due time, then creation; the timer that runs next is the front of
    // one of them, found without a scan. Every-step timers, due at the start of each step, wait in
    // ready_ (already in order after their runs) rather than passing through the queue each step.
    // Entries carry their keys so that ordering them touches only the queue's own memory.
    struct Queued {
        double due;
        uint64_t seq;
        Timer* timer;
    };
    static bool runsBefore(const Queued& a, const Queued& b) {
        return a.due < b.due || (a.due == b.due && a.seq < b.seq);
    }
    bool waitsForNextStep(const Timer* t) const;
    void siftUp(size_t i);
    void siftDown(size_t i);
    void dequeue(Timer* t);
    void enqueue(Timer* t);
    void queueDeferred();
    // Puts the timer where its current due time and state say (the queue, the deferred list or, for
    // a paused target, nowhere: resuming queues it again).
    void requeue(Timer* t, bool targetPaused);

    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<std::unique_ptr<Update>> updates_;
    std::unordered_map<const void*, Target> targets_;
    std::vector<Queued> queue_;    // binary min-heap, see runsBefore
    std::vector<Timer*> deferred_; // queued again when the step ends
    std::vector<Queued> ready_;    // sorted; entries of timers taken out are null
    size_t readyAt_ = 0;           // ready_ entries before this one have run in this step
    uint64_t nextSeq_ = 0;
    double now_ = 0;
    uint64_t stepNo_ = 0;
    bool inUpdate_ = false;
    bool needsCompact_ = false;
    bool updatesUnsorted_ = false;
};

} // namespace gx
