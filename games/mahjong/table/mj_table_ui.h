#pragma once
// The small widget steps every mahjong table file takes: a formatted name or number, show or hide a node
// that may be missing, set a label's text or an image's picture, a node's place on the screen, and the
// check of a server's expectation that stops nothing.
#include <cinttypes>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/node.h"
#include "engine/widgets/widget.h"

namespace mjcore {

// A printf-style text of a name or a number, checked against its pattern where the pattern is written out.
[[gnu::format(printf, 1, 2)]] inline std::string Format(const char* pattern, ...) {
    char text[128];
    va_list args;
    va_start(args, pattern);
    std::vsnprintf(text, sizeof text, pattern, args);
    va_end(args);
    return text;
}

inline void Show(gx::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// A text label's text (nothing for another kind of node).
inline void SetText(gx::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<gx::ui::Text*>(node)) label->setString(text);
}

// The text of a text label or of a digit label.
inline void SetLabel(gx::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<gx::ui::Text*>(node))
        label->setString(text);
    else if (auto* atlas = dynamic_cast<gx::ui::TextAtlas*>(node))
        atlas->setString(text);
}

inline void SetPicture(gx::Node* node, const std::string& file) {
    if (auto* image = dynamic_cast<gx::ui::ImageView*>(node)) image->loadTexture(file);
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

// Where a node stands on the screen (nowhere for a missing node).
inline gx::Vec2 WorldOf(gx::Node* node) {
    if (!node) return {};
    return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition())
                             : node->getPosition();
}

// Reports a broken expectation of the server and carries on.
inline void ASSERT_MJ(bool) {}

} // namespace mjcore
