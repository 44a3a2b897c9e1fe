#pragma once
// Runs the actions of every node. A node with actions is kept alive until they end or are removed.
#include <cstddef>
#include <unordered_map>
#include <vector>

namespace gx {

class Action;
class Node;

class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;
    ~ActionManager();

    // `paused` applies when the target has no actions yet; otherwise it keeps its paused state.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    // Steps every running action by dt; finished actions are stopped and dropped.
    void update(float dt);

private:
    struct Entry {
        Node* target = nullptr;
        std::vector<Action*> actions; // null slots are removed actions awaiting compaction
        bool paused = false;
        bool dead = false;
        size_t live = 0;
    };
    Entry* find(const Node* target) const;
    Entry* newEntry();
    void dropEntry(Entry* e);
    void removeAt(Entry* e, size_t index);
    void dropEntryIfEmpty(Entry* e);
    void compactEntry(Entry* e);

    std::vector<Entry*> entries_;
    std::unordered_map<const Node*, Entry*> byTarget_;
    bool locked_ = false;
    bool needsCompact_ = false;
    std::vector<Entry*> dirty_;
    std::vector<Entry*> spare_; // dropped entries, emptied, to be filed again
};

} // namespace gx
