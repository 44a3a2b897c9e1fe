#pragma once
// Taps, one after the other, every widget a person could reach on a table now: shown (with every
// parent), enabled and touchable. For the situations in which nothing a user taps may send anything.
#include <functional>
#include <vector>

#include "engine/node.h"
#include "engine/widgets/widget.h"
#include "tools/world/input.h"

namespace qmtest {

// `between` runs after each tap (to let the stage take its time).
inline void TapEveryButton(gx::Node* root, const std::function<void()>& between = {}) {
    std::vector<gx::Node*> reachable;
    std::function<void(gx::Node*)> walk = [&](gx::Node* n) {
        if (!n || !n->isVisible()) return;
        if (auto* w = dynamic_cast<gx::ui::Widget*>(n); w && w->isEnabled() && w->isTouchEnabled())
            reachable.push_back(n);
        for (gx::Node* child : n->getChildren())
            walk(child);
    };
    walk(root);
    // A tap may take a later widget off the table (a panel that closes, a seat that is cleared): each is
    // held until its turn and tapped only while it is still shown.
    for (gx::Node* n : reachable)
        n->retain();
    for (gx::Node* n : reachable) {
        bool shown = n->getParent() != nullptr;
        for (const gx::Node* p = n; shown && p; p = p->getParent())
            shown = p->isVisible();
        if (shown) gxtest::tapNode(n);
        if (between) between();
        n->release();
    }
}

} // namespace qmtest
