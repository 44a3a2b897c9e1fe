/*
 * Files actions by target: entries_ gives the stepping order, byTarget_ the lookup. The manager
 * holds a reference on each filed action and one on the target of each live entry. While update
 * walks the lists, locked_ makes removals only null slots and mark entries dead, so its indices
 * and Entry pointers stay valid; update tidies up afterwards. Outside a pass, removals take effect
 * at once, and emptied entries wait in spare_ for the next target.
 */
#include "engine/action_manager.h"

#include <algorithm>
#include <iterator>

#include "engine/action.h"
#include "engine/node.h"

namespace gx {

ActionManager::~ActionManager() {
    removeAllActions();
    for (Entry* e : spare_)
        delete e;
}

ActionManager::Entry* ActionManager::newEntry() {
    if (spare_.empty()) return new Entry;
    Entry* e = spare_.back();
    spare_.pop_back();
    return e;
}

// The entry must already be out of entries_, byTarget_ and dirty_, since newEntry may hand it to
// another target next.
void ActionManager::dropEntry(Entry* e) {
    // Kept with its list's room for the next target: a deal files and drops one a card.
    e->actions.clear();
    e->target = nullptr;
    e->paused = e->dead = false;
    e->live = 0;
    spare_.push_back(e);
}

ActionManager::Entry* ActionManager::find(const Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Entry* e = find(target);
    if (!e) {
        e = newEntry();
        e->target = target;
        e->paused = paused;
        // One reference per entry, not per action; dropEntryIfEmpty gives it back.
        target->retain();
        entries_.push_back(e);
        byTarget_[target] = e;
    }
    action->retain();
    e->actions.push_back(action);
    ++e->live;
    // Started last, once filed and counted, so an action that calls the manager from here finds
    // the lists consistent.
    action->startWithTarget(target);
}

void ActionManager::removeAt(Entry* e, size_t index) {
    Action* a = e->actions[index];
    if (!a) return;
    // Emptied before the release below, which may destroy the action and run code that comes back
    // to this list.
    e->actions[index] = nullptr;
    --e->live;
    if (locked_) {
        if (std::find(dirty_.begin(), dirty_.end(), e) == dirty_.end()) dirty_.push_back(e);
        needsCompact_ = true;
    } else {
        compactEntry(e);
    }
    a->release();
    dropEntryIfEmpty(e);
}

void ActionManager::compactEntry(Entry* e) {
    e->actions.erase(std::remove(e->actions.begin(), e->actions.end(), nullptr), e->actions.end());
}

void ActionManager::dropEntryIfEmpty(Entry* e) {
    if (e->live != 0 || e->dead) return;
    e->dead = true;
    // Erased even during a pass, so an action added to the same target later in it gets a fresh
    // entry instead of the dead one.
    byTarget_.erase(e->target);
    Node* target = e->target;
    if (locked_) {
        needsCompact_ = true;
    } else {
        entries_.erase(std::remove(entries_.begin(), entries_.end(), e), entries_.end());
        dirty_.erase(std::remove(dirty_.begin(), dirty_.end(), e), dirty_.end());
        dropEntry(e);
    }
    // Last, from the local copy: dropEntry has cleared e->target by now, and this release may
    // destroy the node. Callers must not touch e once its last action is gone.
    target->release();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    // Looked up by the original target, because stop() clears the current one. An action that was
    // not started has none and is ignored.
    Entry* e = find(action->getOriginalTarget());
    if (!e) return;
    for (size_t i = 0; i < e->actions.size(); ++i) {
        if (e->actions[i] == action) {
            removeAt(e, i);
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Entry* e = find(target);
    if (!e) return;
    for (size_t i = 0; i < e->actions.size(); ++i) {
        if (e->actions[i] && e->actions[i]->getTag() == tag) {
            removeAt(e, i);
            return;
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    Entry* e = find(target);
    if (!e) return;
    for (size_t i = 0; i < e->actions.size(); ++i) {
        if (!e->actions[i] || e->actions[i]->getTag() != tag) continue;
        // The entry goes with its last action.
        bool last = e->live == 1;
        removeAt(e, i);
        if (last) break;
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* e = find(target);
    if (!e) return;
    // The entry's reference may be the last one, so this one keeps the node alive until the
    // actions are released.
    target->retain();
    // Released once the entry is settled; most targets run one or two actions.
    Action* few[8];
    // Takes what exceeds the stack array: of ten actions, eight go to few and two here, so the
    // usual case allocates nothing.
    std::vector<Action*> many;
    size_t n = 0;
    for (Action*& a : e->actions) {
        if (!a) continue;
        if (n < std::size(few))
            few[n++] = a;
        else
            many.push_back(a);
        a = nullptr;
    }
    e->live = 0;
    if (locked_) {
        if (std::find(dirty_.begin(), dirty_.end(), e) == dirty_.end()) dirty_.push_back(e);
        needsCompact_ = true;
    }
    dropEntryIfEmpty(e);
    for (size_t i = 0; i < n; ++i)
        few[i]->release();
    for (Action* a : many)
        a->release();
    target->release();
}

void ActionManager::removeAllActions() {
    // Collected first, since outside a pass the removals below shrink entries_.
    std::vector<Node*> targets;
    for (Entry* e : entries_)
        if (!e->dead) targets.push_back(e->target);
    for (Node* t : targets)
        removeAllActionsFromTarget(t);
    // Cleared with the rest: what a stage's life allocated goes with it.
    if (!locked_) {
        for (Entry* e : spare_)
            delete e;
        // The swap frees the vector's own storage as well, which clear() would keep.
        std::vector<Entry*>().swap(spare_);
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Entry* e = find(target);
    if (!e) return nullptr;
    for (Action* a : e->actions)
        if (a && a->getTag() == tag) return a;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Entry* e = find(target);
    return e ? e->live : 0;
}

size_t ActionManager::getNumberOfRunningActions() const {
    size_t n = 0;
    for (Entry* e : entries_)
        if (!e->dead) n += e->live;
    return n;
}

void ActionManager::pauseTarget(Node* target) {
    // A target without actions has no entry to hold the state; addAction's paused argument covers
    // that case.
    if (Entry* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* e = find(target)) e->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    Entry* e = find(target);
    return e && e->paused;
}

void ActionManager::update(float dt) {
    locked_ = true;
    // Targets that get their first action during this pass start with the next step.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry* e = entries_[i];
        if (e->dead || e->paused) continue;
        Node* target = e->target;
        // A step may remove the target's last action and with it the entry's reference to the
        // node.
        target->retain();
        // Actions added to this target while it runs are stepped in this same pass.
        for (size_t j = 0; j < e->actions.size() && !e->dead; ++j) {
            Action* a = e->actions[j];
            if (!a) continue;
            if (e->paused) break;
            // Keeps the action alive if its own step removes it, so isDone can still be asked.
            a->retain();
            a->step(dt);
            // The slot still holding a shows that the step did not remove it; a removed action
            // gets no stop().
            if (a->isDone() && j < e->actions.size() && e->actions[j] == a) {
                a->stop();
                removeAt(e, j);
            }
            a->release();
        }
        target->release();
    }
    locked_ = false;
    if (needsCompact_) {
        for (Entry* e : dirty_)
            if (!e->dead) compactEntry(e);
        dirty_.clear();
        std::vector<Entry*> gone;
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                      [&gone](Entry* e) {
                                          // remove_if calls this exactly once per entry, so a dead
                                          // one is recycled only once. Recycling waits until
                                          // entries_ no longer refers to it.
                                          if (e->dead) gone.push_back(e);
                                          return e->dead;
                                      }),
                       entries_.end());
        for (Entry* e : gone)
            dropEntry(e);
        needsCompact_ = false;
    }
}

} // namespace gx
