#pragma once
// Steps the card tables' cases share: a turn with a card raised, and each kind seated and looking on.
#include <string>
#include <vector>

#include "engine/node.h"
#include "tests/snapshot_over_play/snapshot_over_play.h"

namespace snapcards {

// The first shown card of a hand row, tapped where it lies (the cards are no widgets, so the tap goes to
// the point). `lift` moves the tap up from the card's anchor, onto its face where a row lays its cards
// overlapping.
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

// Each kind's cases twice: the own user seated at chair 0, and looking on at it.
inline std::vector<snapplay::KindCases> SeatedAndLooking(std::vector<snapplay::KindCases> kinds) {
    std::vector<snapplay::KindCases> out;
    for (snapplay::KindCases& k : kinds) {
        out.push_back(k);
        k.looker = true;
        out.push_back(std::move(k));
    }
    return out;
}

} // namespace snapcards
