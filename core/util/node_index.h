#pragma once
// A layout's widgets by name, from one walk of its tree instead of a walk for every look-up: a table
// looks its widgets up by name hundreds of times as it is built, reset and shown, over a tree of a few
// hundred nodes. It finds what TLSeekNodeByName finds in the tree as it was taken: meant for a screen
// that looks up only its layout's own widgets, where what is added later (cards, marks, the frame's
// buttons) carries no name it looks for.
#include <cstdint>
#include <vector>

#include "engine/ref.h"

namespace gx {
class Node;
}

class NodeNameIndex {
public:
    // Takes the tree under root as it stands; a null root forgets it.
    void Take(gx::Node* root);

    // The first node of that name breadth-first under root (root itself when it matches); null for a
    // null name or when none is found. A node since taken out of the tree is not found.
    gx::Node* Find(const char* name) const;
    // The same within the tree under below; a below outside the tree taken, and a nameless look-up,
    // are walked as they stand.
    gx::Node* Find(gx::Node* below, const char* name) const;

private:
    struct Entry {
        uint64_t key;
        // Held, so that a node taken out of the tree is told apart rather than read after it is gone.
        gx::RefPtr<gx::Node> node;
    };
    // Whether node still hangs under below, which is within the tree taken.
    bool Under(const gx::Node* node, const gx::Node* below) const;

    gx::Node* m_pRoot = nullptr;
    std::vector<Entry> m_Entries; // the named nodes, breadth-first
    // Open addressing over m_Entries (index + 1, 0 for none): the nodes of one name follow each other
    // along a probe in breadth-first order, as they went in, so the first met is the first of them.
    std::vector<uint32_t> m_Slots;
};
