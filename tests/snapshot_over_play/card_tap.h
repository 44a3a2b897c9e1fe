#pragma once
// A tap on the first card a hand row draws, as a player's finger lands on its visible left strip: the
// hand's cards are sprites of the row, not widgets the driver can tap by name.
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "tests/snapshot_over_play/snapshot_over_play.h"
#include "tests/support/layout_check.h"

namespace snapplay {

inline void tapFirstCard(Table& t, const std::string& rowName) {
    gx::Node* row = gxtest::seekByName(t.root(), rowName);
    for (gx::Node* card : row ? row->getChildren() : std::vector<gx::Node*>{})
        if (card->isVisible() && dynamic_cast<gx::Sprite*>(card)) {
            const gx::Rect box = card->getBoundingBox();
            const gx::Vec2 at = row->convertToWorldSpace({box.origin.x + 10.f, box.origin.y + box.size.height / 2});
            t.tapAt(at.x, at.y);
            return;
        }
}

} // namespace snapplay
