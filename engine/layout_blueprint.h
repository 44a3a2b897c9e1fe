#pragma once
// What the layout loader keeps of a read layout file and how it makes a tree of it again; inside the
// engine only. Making is apart from reading because a table makes a few thousand nodes at every start
// and the making compares nothing that came from outside once the file is read.
#include "engine/layout.h"
#include "engine/node.h"
#include "engine/types.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace gx::layout_detail {

// What a layout node is, as far as its parent and its own keys care.
enum : unsigned {
    kIsWidget = 1,
    kIsLayout = 2,
    kIsScrollView = 4,
    kIsListView = 8,
    kIsPageView = 16,
};

// One making of a layout. Embedded timelines start only once the whole tree is made: a running action
// keeps its node alive.
struct Making {
    std::vector<std::pair<RefPtr<Node>, RefPtr<LayoutTimeline>>> timelines;

    Node* finish(Node* root) {
        for (auto& [node, timeline] : timelines)
            node->runAction(timeline.get());
        return root;
    }
};

using Step = std::function<void(Node*, Making&)>;

// The keys every node may have, converted once. Applied in this order, each absent one leaving what the
// node has.
struct CommonKeys {
    std::optional<std::string> name;
    std::optional<int> tag;
    std::optional<Vec2> anchor, position;
    std::optional<float> scale;
    std::optional<std::pair<float, float>> scaleXY;
    std::optional<float> rotation;
    std::optional<Vec2> skew;
    std::optional<bool> flipX, flipY;
    std::optional<int> z;
    std::optional<bool> visible;
    std::optional<uint8_t> opacity;
    std::optional<Color3B> color;
    std::optional<bool> touch, swallow, enabled; // widgets only
    std::optional<Size> size;
    bool widget = false;

    void apply(Node* n) const;
};

// A node of a read layout file with everything below it: every key checked and converted once, so the
// tree can be made again and again without reading the file. Making cannot fail. A table makes a few
// thousand of these for every start, so the keys every node has are plain data rather than a call each.
struct Blueprint;
using BlueprintPtr = std::shared_ptr<const Blueprint>;

struct Blueprint {
    std::function<Node*(Making&)> create; // the node with its kind's own keys (an embedded file: its tree)
    CommonKeys keys;
    std::vector<Step> steps; // then these, in order, before the children
    std::vector<BlueprintPtr> children;
    std::vector<Step> after; // and these once the children are in
    unsigned type = 0;

    Node* make(Making& m) const;
};

} // namespace gx::layout_detail
