#pragma once
// A turn with a card raised: the first shown card of a hand row, tapped where it lies (the cards are no
// widgets, so the tap goes to the point).
#include <string>
#include <vector>

#include "engine/node.h"
#include "tests/snapshot_over_play/snapshot_over_play.h"

namespace snapcards {

// `lift` moves the tap up from the card's anchor, onto its face where a row lays its cards overlapping.
inline void RaiseFirstCard(snapplay::Table& t, const std::string& row, float lift = 0.f) {
    gx::Node* hand = nullptr;
    std::vector<gx::Node*> queue{t.root()};
    while (!queue.empty() && !hand) {
        gx::Node* n = queue.back();
        queue.pop_back();
        if (n->getName() == row) hand = n;
        for (gx::Node* child : n->getChildren())
            queue.push_back(child);
    }
    if (!hand) return;
    for (gx::Node* card : hand->getChildren())
        if (card->isVisible()) {
            const gx::Vec2 at = card->convertToWorldSpaceAR(gx::Vec2(0, 0));
            t.tapAt(at.x, at.y + lift);
            return;
        }
}

} // namespace snapcards
