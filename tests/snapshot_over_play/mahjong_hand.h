#pragma once
// What the mahjong kinds' live states do with the own hand: its tiles are no widgets, so a tile is raised by
// a tap where its slot stands.
#include "games/mahjong/table/mj_table.h"
#include "tests/snapshot_over_play/snapshot_over_play.h"

namespace snapplay {

// A tap on the own hand's slot (the first tap raises the tile); nothing when the table has no such slot.
inline void RaiseOwnTile(Table& t, int slot) {
    auto* mj = dynamic_cast<mjcore::MJTableBase*>(t.sink());
    gx::Node* n = mj ? mj->HandSlot(0, slot) : nullptr;
    if (!n) return;
    const gx::Size s = n->getContentSize();
    const gx::Vec2 at = n->convertToWorldSpace({s.width / 2, s.height / 2});
    t.tapAt(at.x, at.y);
}

} // namespace snapplay
