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

int TLNumberedPlace(std::string_view name, std::string_view prefix, int first, int count) {
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return -1;
    const std::string_view digits = name.substr(prefix.size());
    if (digits.size() > 9 || (digits[0] == '0' && digits.size() > 1)) return -1;
    long n = 0;
    for (char d : digits) {
        if (d < '0' || d > '9') return -1;
        n = n * 10 + (d - '0');
    }
    return n >= first && n - first < count ? static_cast<int>(n - first) : -1;
}

void TLNumberedChildren(gx::Node* parent, std::string_view prefix, int first, int count, gx::Node** out) {
    for (int i = 0; i < count; ++i)
        out[i] = nullptr;
    if (!parent) return;
    for (gx::Node* child : parent->getChildren()) {
        const int i = TLNumberedPlace(child->getName(), prefix, first, count);
        if (i >= 0 && !out[i]) out[i] = child; // the first of a name, as a search finds it
    }
}

gx::Node* TLChildByName(gx::Node* parent, std::string_view name) {
    if (!parent) return nullptr;
    for (gx::Node* child : parent->getChildren())
        if (std::string_view(child->getName()) == name) return child;
    return nullptr;
}

gx::Node* TLSeekNodeByTag(gx::Node* root, int tag) {
    return seek(root, [tag](gx::Node* n) { return n->getTag() == tag; });
}
