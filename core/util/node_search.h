#pragma once
// Finding widgets inside a loaded layout by name or tag: the root itself when it matches, else the
// first match breadth-first (level by level, in child order), so a direct child wins over a grandchild
// of the same name even when the grandchild's parent comes first.
#include <string>

namespace gx {
class Node;
}

// Null for a null root or name, or when nothing matches.
gx::Node* TLSeekNodeByName(gx::Node* root, const char* name);
inline gx::Node* TLSeekNodeByName(gx::Node* root, const std::string& name) {
    return TLSeekNodeByName(root, name.c_str());
}
gx::Node* TLSeekNodeByTag(gx::Node* root, int tag);
