#pragma once
// Small node helpers of the second-template table, shared by its source files only.
#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "core/util/node_search.h"
#include "core/util/node_steps.h"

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
using node_steps::Format;
using node_steps::SetLabel;
using node_steps::SetPicture;
using node_steps::Show;
using node_steps::Shown;
using node_steps::WorldPosition;
inline void SetEnabled(gx::Node* node, bool on) {
    if (auto* w = dynamic_cast<gx::ui::Widget*>(node)) w->setEnabled(on);
}
inline bool Enabled(gx::Node* node) {
    auto* w = dynamic_cast<gx::ui::Widget*>(node);
    return w && w->isEnabled();
}

} // namespace wildcard::view
