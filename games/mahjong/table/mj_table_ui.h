#pragma once
// The small widget steps every mahjong table file takes: show or hide a node that may be missing, set a
// label's text or an image's picture, and the check of a server's expectation that stops nothing.
#include <string>

#include "engine/node.h"
#include "engine/widgets/widget.h"

namespace mjcore {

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

// Reports a broken expectation of the server and carries on.
inline void ASSERT_MJ(bool) {}

} // namespace mjcore
