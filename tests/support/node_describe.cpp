/*
 * Turns a node tree into text, so that two trees can be compared as strings. describeTree starts
 * the walk and describeOne writes one node's line, then calls itself for the children in the order
 * getChildren gives them, two spaces deeper each level. What every node has comes first on the
 * line, followed by a section for each widget or sprite type the node can be cast to. All output
 * goes to one stream, passed down by reference.
 */
#include "tests/support/node_describe.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <typeinfo>
#include <vector>

#include "engine/input.h"
#include "engine/sprite.h"
#include "engine/widgets/widget.h"

namespace gxtest {
namespace {

using namespace gx;

// %g keeps six significant digits and drops trailing zeros: 0.5 gives "0.5" and 1234567 gives
// "1.23457e+06". Values that differ only beyond the sixth digit read the same.
std::string f(float v) {
    char b[32];
    std::snprintf(b, sizeof b, "%g", v);
    return b;
}
std::string v2(const Vec2& v) { return "(" + f(v.x) + "," + f(v.y) + ")"; }
std::string sz(const Size& s) { return "(" + f(s.width) + "x" + f(s.height) + ")"; }
std::string rc(const Rect& r) { return "[" + v2(r.origin) + sz(r.size) + "]"; }
std::string c3(const Color3B& c) { return "#" + std::to_string(c.r) + "." + std::to_string(c.g) + "." + std::to_string(c.b); }

// n must not be null, as it is dereferenced at once; describeTree checks the root. typeid on the
// dereferenced pointer names the node's dynamic type. The spelling of that name depends on the
// compiler, so compare texts from the same build rather than with a stored one.
void describeOne(std::ostringstream& o, Node* n, int depth) {
    o << std::string(static_cast<size_t>(depth) * 2, ' ') << typeid(*n).name() << " '" << n->getName()
      << "' tag=" << n->getTag() << " z=" << n->getLocalZOrder() << " pos=" << v2(n->getPosition())
      << " anchor=" << v2(n->getAnchorPoint()) << " size=" << sz(n->getContentSize()) << " scale=" << f(n->getScaleX())
      << "," << f(n->getScaleY()) << " rot=" << f(n->getRotation()) << " skew=" << f(n->getSkewX()) << ","
      << f(n->getSkewY()) << " flip=" << n->isFlippedX() << n->isFlippedY()
      << " ignoreAnchor=" << n->isIgnoreAnchorPointForPosition() << " visible=" << n->isVisible()
      << " opacity=" << int(n->getOpacity()) << "/" << int(n->getDisplayedOpacity()) << " color=" << c3(n->getColor())
      << "/" << c3(n->getDisplayedColor()) << " cascade=" << n->isCascadeOpacityEnabled()
      << n->isCascadeColorEnabled() << " running=" << n->isRunning() << " actions=" << n->getNumberOfRunningActions()
      << " userData=" << n->getUserData() << " userObject=" << n->getUserObject()
      << " listeners=" << n->hasListeners() << ":" << n->touchListeners().size() << ":" << n->keyListeners().size();
    // The owner is told as a yes or no against this node, not as an address, which would differ
    // between two equal trees.
    for (const auto& l : n->touchListeners())
        o << " touch(swallow=" << l->isSwallowTouches() << ",enabled=" << l->isEnabled()
          << ",own=" << (l->getOwner() == n) << ")";
    // The casts from here on are separate ifs, not a chain: a node that is both a Widget and a
    // Layout gets both sections, in this order. An else would lose the more specific one.
    if (auto* w = dynamic_cast<ui::Widget*>(n)) {
        o << " | touch=" << w->isTouchEnabled() << " swallow=" << w->isSwallowTouches() << " enabled=" << w->isEnabled()
          << " bright=" << w->isBright() << " highlighted=" << w->isHighlighted()
          << " ignoreSize=" << w->isIgnoreContentAdaptWithSize() << " touchAt=" << v2(w->getTouchBeganPosition())
          << v2(w->getTouchMovePosition()) << v2(w->getTouchEndPosition());
    }
    if (auto* p = dynamic_cast<ui::Layout*>(n)) {
        o << " | bg=" << int(p->getBackGroundColorType()) << c3(p->getBackGroundColor()) << "/"
          << int(p->getBackGroundColorOpacity()) << " '" << p->getBackGroundImageFile()
          << "' clip=" << p->isClippingEnabled();
    }
    if (auto* i = dynamic_cast<ui::ImageView*>(n)) {
        o << " | picture='" << i->getTextureFile() << "' type=" << int(i->getTextureType()) << " has=" << i->hasTexture()
          << " scale9=" << i->isScale9Enabled() << " insets=" << rc(i->getCapInsets()) << " rect=" << rc(i->getTextureRect());
    }
    if (auto* b = dynamic_cast<ui::Button*>(n)) {
        o << " | normal='" << b->getNormalFile() << "' pressed='" << b->getPressedFile() << "' disabled='"
          << b->getDisabledFile() << "' shown='" << b->getShownFile() << "' title='" << b->getTitleText() << "' "
          << f(b->getTitleFontSize()) << " '" << b->getTitleFontName() << "' " << c3(b->getTitleColor())
          << " zoom=" << b->isPressedActionEnabled() << f(b->getZoomScale()) << " scale9=" << b->isScale9Enabled()
          << rc(b->getCapInsets());
    }
    if (auto* t = dynamic_cast<ui::Text*>(n)) {
        const Color4B& c = t->getTextColor();
        o << " | text='" << t->getString() << "' font='" << t->getFontName() << "' " << f(t->getFontSize()) << " color="
          << int(c.r) << "." << int(c.g) << "." << int(c.b) << "." << int(c.a) << " area=" << sz(t->getTextAreaSize())
          << " align=" << int(t->getTextHorizontalAlignment()) << int(t->getTextVerticalAlignment())
          << " render=" << sz(t->getAutoRenderSize()) << " lines=" << t->getLineCount();
    }
    if (auto* a = dynamic_cast<ui::TextAtlas*>(n)) {
        o << " | atlas='" << a->getString() << "' map='" << a->getCharMapFile() << "' " << a->getItemWidth() << "x"
          << a->getItemHeight() << " start='" << a->getStartChar() << "'";
    }
    if (auto* s = dynamic_cast<Sprite*>(n)) {
        o << " | texture='" << s->getTexturePath() << "' rect=" << rc(s->getTextureRect());
        // The frame is optional; without one the line ends after the texture rect.
        if (SpriteFrame* fr = s->getSpriteFrame())
            o << " frame='" << fr->getTexturePath() << "'" << rc(fr->getRect()) << fr->isRotated() << v2(fr->getOffset())
              << sz(fr->getOriginalSize());
    }
    o << "\n";
    const std::vector<Node*>& kids = n->getChildren();
    // Arrival numbers are read in child order, so arrivals[i] belongs to kids[i]. Only the copy is
    // sorted, which keeps that pairing.
    std::vector<unsigned> arrivals;
    for (Node* c : kids)
        arrivals.push_back(c->getOrderOfArrival());
    std::vector<unsigned> sorted = arrivals;
    std::sort(sorted.begin(), sorted.end());
    for (size_t i = 0; i < kids.size(); ++i) {
        // The rank is the number of siblings with a smaller arrival number: 40, 12, 25 give ranks
        // 2, 0, 1. Equal numbers would share a rank.
        const auto rank = std::lower_bound(sorted.begin(), sorted.end(), arrivals[i]) - sorted.begin();
        // The rank gets a line of its own above the child, with the same indent as the child's
        // line at depth + 1.
        o << std::string(static_cast<size_t>(depth) * 2 + 2, ' ') << "#" << rank << "\n";
        describeOne(o, kids[i], depth + 1);
    }
}

} // namespace

// A null root gives an empty string.
std::string describeTree(Node* root) {
    std::ostringstream o;
    if (root) describeOne(o, root, 0);
    return o.str();
}

} // namespace gxtest
