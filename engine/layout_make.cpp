/*
 * Builds a node tree from a blueprint, depth first: create the node, apply its common keys, run
 * its steps, make and attach its children, then run the closing steps. The Making passed down
 * carries the record of nodes made and the index of the current parent, which each call puts back
 * before returning.
 */
#include "engine/layout_blueprint.h"

#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"

namespace gx::layout_detail {

void CommonKeys::apply(Node* n) const {
    if (name) n->setName(*name);
    if (tag) n->setTag(*tag);
    if (anchor) n->setAnchorPoint(*anchor);
    if (position) n->setPosition(*position);
    if (scale) n->setScale(*scale);
    // Comes after the single scale, so the values for each axis win when both are given.
    if (scaleXY) {
        n->setScaleX(scaleXY->first);
        n->setScaleY(scaleXY->second);
    }
    n->setRotation(rotation ? *rotation : n->getRotation());
    if (skew) {
        n->setSkewX(skew->x);
        n->setSkewY(skew->y);
    }
    n->setFlippedX(flipX ? *flipX : n->isFlippedX());
    n->setFlippedY(flipY ? *flipY : n->isFlippedY());
    if (z) n->setLocalZOrder(*z);
    n->setVisible(visible ? *visible : n->isVisible());
    if (opacity) n->setOpacity(*opacity);
    if (color) n->setColor(*color);
    // The cast is unchecked: these three keys may be set only where the node is a widget.
    if (touch || swallow || enabled) {
        auto* w = static_cast<ui::Widget*>(n);
        if (touch) w->setTouchEnabled(*touch);
        if (swallow) w->setSwallowTouches(*swallow);
        if (enabled) w->setEnabled(*enabled);
    }
    if (size) {
        if (widget) static_cast<ui::Widget*>(n)->ignoreContentAdaptWithSize(false);
        n->setContentSize(*size);
    }
}

Node* Blueprint::make(Making& m) const {
    std::vector<Making::Made>* const record = m.record;
    const int parent = m.parent;
    // A node that cannot be kept is still recorded itself, through the local pointer, but nothing
    // made below it is.
    if (!keepable) m.record = nullptr;
    Node* n = (*create)(m);
    keys.apply(n);
    // What a layout makes passes opacity and colour on to what it holds.
    n->setCascadeOpacityEnabled(true);
    n->setCascadeColorEnabled(true);
    for (const Step& s : steps)
        s(n, m);
    if (record) {
        // Recorded before its children, so a parent's index is always lower than theirs; KeptTrees
        // counts on that order.
        record->push_back({n, this, parent});
        m.parent = static_cast<int>(record->size()) - 1;
    }
    if (type & kIsListView) {
        for (const BlueprintPtr& child : children)
            static_cast<ui::ListView*>(n)->pushBackCustomItem(static_cast<ui::Widget*>(child->make(m)));
    } else if (type & kIsPageView) {
        for (const BlueprintPtr& child : children)
            static_cast<ui::PageView*>(n)->addPage(static_cast<ui::Layout*>(child->make(m)));
    } else {
        // Room for all at once rather than a list grown one child at a time (a scroll view keeps its
        // children in a container of its own).
        if (children.size() > 1 && !(type & kIsScrollView)) n->reserveChildren(children.size());
        for (const BlueprintPtr& child : children) {
            Node* made = child->make(m);
            // The child's own keys have already set its z order, so it is read back from the
            // child.
            n->addChild(made, made->getLocalZOrder());
        }
    }
    for (const Step& s : after)
        s(n, m);
    // Gives the next sibling the same parent index and resumes recording after a node that paused
    // it.
    m.record = record;
    m.parent = parent;
    return n;
}

} // namespace gx::layout_detail
