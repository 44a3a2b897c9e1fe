#pragma once
// Finding widgets inside a loaded layout by name or tag: the root itself when it matches, else the
// first match breadth-first (level by level, in child order), so a direct child wins over a grandchild
// of the same name even when the grandchild's parent comes first.
#include <cstddef>
#include <string>
#include <string_view>

namespace gx {
class Node;
}

// Null for a null root or name, or when nothing matches.
gx::Node* TLSeekNodeByName(gx::Node* root, const char* name);
inline gx::Node* TLSeekNodeByName(gx::Node* root, const std::string& name) {
    return TLSeekNodeByName(root, name.c_str());
}
gx::Node* TLSeekNodeByTag(gx::Node* root, int tag);
// The first child of parent of that name, as Node::getChildByName finds it, without making a string of
// the name (null for a null parent).
gx::Node* TLChildByName(gx::Node* parent, std::string_view name);
// out[i] = TLChildByName(parent, names[i]) for i below count, from one pass over the children.
void TLNamedChildren(gx::Node* parent, const std::string_view* names, size_t count, gx::Node** out);
// out[i] = TLSeekNodeByName(root, names[i]) for i below count, from one walk of the tree instead of one
// a name: a name the tree lacks costs a walk of all of it.
void TLSeekNodesByName(gx::Node* root, const char* const* names, size_t count, gx::Node** out);

// Rows of numbered places ("H1" .. "H14"), bound from one pass over a row's children rather than a
// search a number. The place in [0, count) that a name "<prefix><first + place>" stands for (the number
// as "%d" writes it: no sign, no leading zero), else -1.
int TLNumberedPlace(std::string_view name, std::string_view prefix, int first, int count);
// out[i] = the first child of parent named "<prefix><first + i>" for i below count, null where there is
// none (all null for a null parent).
void TLNumberedChildren(gx::Node* parent, std::string_view prefix, int first, int count, gx::Node** out);
// out[i] = TLSeekNodeByName(root, "<prefix><first + i>") for i below count, from one walk of the tree
// rather than one a name (all null for a null root): a row whose places are all its own children is one
// look along them, and the places a row lacks cost one walk of it together.
void TLSeekNumbered(gx::Node* root, std::string_view prefix, int first, int count, gx::Node** out);
