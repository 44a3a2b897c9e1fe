#include "core/util/node_search.h"

#include "engine/node.h"

#include <cstring>
#include <string_view>
#include <vector>

namespace {

// Breadth-first through a queue that only grows: a seek runs for every widget a screen binds, over
// trees of hundreds of nodes, so it copies nothing and reuses the queue of the thread's last seek (a
// match only reads the node, so no seek starts inside another).
template <class Match> gx::Node* seek(gx::Node* root, Match matches) {
    if (!root) return nullptr;
    if (matches(root)) return root;
    thread_local std::vector<gx::Node*> queue;
    queue.clear();
    queue.push_back(root);
    for (size_t next = 0; next < queue.size(); ++next) {
        for (gx::Node* child : queue[next]->getChildren()) {
            if (matches(child)) return child;
            if (child->getChildrenCount() != 0) queue.push_back(child);
        }
    }
    return nullptr;
}

} // namespace

gx::Node* TLSeekNodeByName(gx::Node* root, const char* name) {
    if (!name) return nullptr;
    const std::string_view wanted(name, std::strlen(name));
    return seek(root, [wanted](gx::Node* n) { return std::string_view(n->getName()) == wanted; });
}

gx::Node* TLSeekNodeByTag(gx::Node* root, int tag) {
    return seek(root, [tag](gx::Node* n) { return n->getTag() == tag; });
}
