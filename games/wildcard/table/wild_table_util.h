#pragma once
// Small node helpers of the second-template table, shared by its source files only.
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/node.h"
#include "engine/widgets/widget.h"

namespace wildcard::view {

inline gx::Node* Child(gx::Node* parent, const std::string& name) {
    return parent ? parent->getChildByName(name) : nullptr;
}
inline gx::Node* ChildN(gx::Node* parent, const char* pattern, int n) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, n);
    return Child(parent, name);
}
// ChildN(parent, "<prefix>%d", first + i) into out[i] for i below count, from one pass over the
// children instead of a search per number: the tables bind rows of a few dozen numbered places.
inline void ChildrenN(gx::Node* parent, std::string_view prefix, int first, int count, gx::Node** out) {
    for (int i = 0; i < count; ++i)
        out[i] = nullptr;
    if (!parent) return;
    for (gx::Node* c : parent->getChildren()) {
        const std::string_view name = c->getName();
        if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) continue;
        const std::string_view digits = name.substr(prefix.size());
        // Only what %d writes: no sign, no leading zero, no more digits than an int's.
        if (digits.size() > 9 || (digits[0] == '0' && digits.size() > 1)) continue;
        long n = 0;
        bool number = true;
        for (char d : digits) {
            if (d < '0' || d > '9') {
                number = false;
                break;
            }
            n = n * 10 + (d - '0');
        }
        if (!number || n < first || n - first >= count) continue;
        gx::Node*& place = out[n - first];
        if (!place) place = c; // the first of a name, as a search finds it
    }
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
