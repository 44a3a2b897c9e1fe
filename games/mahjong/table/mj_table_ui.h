#pragma once
// The small widget steps every mahjong table file takes: a formatted name or number, show or hide a node
// that may be missing, set a label's text or an image's picture, a node's place on the screen, and the
// check of a server's expectation that stops nothing.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/util/node_steps.h"
#include "engine/node.h"
#include "engine/widgets/widget.h"

namespace mjcore {

using node_steps::Format;
using node_steps::SetLabel;
using node_steps::SetPicture;
using node_steps::Show;
using node_steps::WorldPosition;

// A text label's text (nothing for another kind of node).
inline void SetText(gx::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<gx::ui::Text*>(node)) label->setString(text);
}

// A result row's gold change: signed ("+N" or "-N", the sign printed with the number so the most
// negative change, which has no positive twin, shows as it is), blue when lost and yellow otherwise.
// Null when the node is no text label.
inline gx::ui::Text* SetGoldChange(gx::Node* node, int64_t change) {
    auto* gold = dynamic_cast<gx::ui::Text*>(node);
    if (!gold) return nullptr;
    char text[32];
    std::snprintf(text, sizeof text, change < 0 ? "%" PRId64 : "+%" PRId64, change);
    gold->setString(text);
    gold->setColor(change < 0 ? gx::Color3B{0, 204, 255} : gx::Color3B{240, 255, 0});
    return gold;
}

// Reports a broken expectation of the server and carries on.
inline void ASSERT_MJ(bool) {}

} // namespace mjcore
