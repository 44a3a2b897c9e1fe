#pragma once
// The small steps a table takes on its widgets, each doing nothing on a node that is missing or of
// another kind: show or hide, a label's text, an image's picture, a button on or off, where a node
// stands on the screen, and a printf-style name or number checked against its pattern where the
// pattern is written out.
#include <cstdarg>
#include <cstdio>
#include <string>

#include "engine/node.h"
#include "engine/widgets/widget.h"

namespace node_steps {

inline void Show(gx::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

inline bool Shown(gx::Node* node) { return node && node->isVisible(); }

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

// A widget that cannot be pressed is also drawn dimmed, so the two always go together.
inline void SetEnabled(gx::Node* node, bool enabled) {
    if (auto* widget = dynamic_cast<gx::ui::Widget*>(node)) {
        widget->setEnabled(enabled);
        widget->setBright(enabled);
    }
}

// Where a node stands on the screen (nowhere for a missing node).
inline gx::Vec2 WorldPosition(gx::Node* node) {
    if (!node) return {};
    return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition())
                             : node->getPosition();
}

[[gnu::format(printf, 1, 2)]] inline std::string Format(const char* pattern, ...) {
    char text[256];
    va_list args;
    va_start(args, pattern);
    std::vsnprintf(text, sizeof text, pattern, args);
    va_end(args);
    return text;
}

} // namespace node_steps
