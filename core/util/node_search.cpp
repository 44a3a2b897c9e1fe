#include "core/util/node_search.h"

#include "engine/node.h"

#include <cstring>
#include <deque>

namespace {

template <class Match> gx::Node* seek(gx::Node* root, Match matches) {
    if (!root) return nullptr;
    if (matches(root)) return root;
    std::deque<gx::Node*> level{root};
    while (!level.empty()) {
        gx::Node* node = level.front();
        level.pop_front();
        for (gx::Node* child : node->getChildren()) {
            if (matches(child)) return child;
            level.push_back(child);
        }
    }
    return nullptr;
}

} // namespace

gx::Node* TLSeekNodeByName(gx::Node* root, const char* name) {
    if (!name) return nullptr;
    return seek(root, [name](gx::Node* n) { return n->getName() == name; });
}

gx::Node* TLSeekNodeByTag(gx::Node* root, int tag) {
    return seek(root, [tag](gx::Node* n) { return n->getTag() == tag; });
}
