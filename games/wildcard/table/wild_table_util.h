#pragma once
// Small node helpers of the second-template table, shared by its source files only.
#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "core/util/node_search.h"

#include "engine/node.h"
#include "engine/widgets/widget.h"

namespace wildcard::view {

// A table binds and shows hundreds of children by name: the names are looked up as they stand, not
// copied into strings first.
inline gx::Node* Child(gx::Node* parent, std::string_view name) {
    return parent ? TLChildByName(parent, name) : nullptr;
}
inline gx::Node* ChildN(gx::Node* parent, const char* pattern, int n) {
    char name[64];
    const int length = std::snprintf(name, sizeof name, pattern, n);
    return length < 0 ? nullptr : Child(parent, std::string_view(name, std::min<size_t>(size_t(length), sizeof name - 1)));
}
inline void Show(gx::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
inline bool Shown(gx::Node* node) { return node && node->isVisible(); }
inline void SetText(gx::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<gx::ui::Text*>(node))
        label->setString(text);
    else if (auto* atlas = dynamic_cast<gx::ui::TextAtlas*>(node))
        atlas->setString(text);
}
inline void SetPicture(gx::Node* node, const std::string& file) {
    if (auto* image = dynamic_cast<gx::ui::ImageView*>(node)) image->loadTexture(file);
}
template <class... A> std::string Format(const char* pattern, A... args) {
    char text[256];
    std::snprintf(text, sizeof text, pattern, args...);
    return text;
}
inline void SetEnabled(gx::Node* node, bool on) {
    if (auto* w = dynamic_cast<gx::ui::Widget*>(node)) w->setEnabled(on);
}
inline bool Enabled(gx::Node* node) {
    auto* w = dynamic_cast<gx::ui::Widget*>(node);
    return w && w->isEnabled();
}
inline gx::Vec2 WorldPosition(gx::Node* node) {
    if (!node) return {};
    gx::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

} // namespace wildcard::view
