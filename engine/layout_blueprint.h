#pragma once
// What the layout loader keeps of a read layout file and how it makes a tree of it again; inside the
// engine only. Making is apart from reading because a table makes a few thousand nodes at every start
// and the making compares nothing that came from outside once the file is read.
#include "engine/layout.h"
#include "engine/node.h"
#include "engine/types.h"

#include <functional>
#include <map>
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
struct Blueprint;
struct Making {
    std::vector<std::pair<RefPtr<Node>, RefPtr<LayoutTimeline>>> timelines;

    // When set, each node made goes in here in the order made (parents first), with its blueprint and
    // the index of its parent (-1 for the first); nothing below a node whose blueprint is not `keepable`.
    struct Made {
        Node* node;
        const Blueprint* blueprint;
        int parent;
    };
    std::vector<Made>* record = nullptr;
    int parent = -1;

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
    // The node with its kind's own keys (an embedded file: its tree); shared by the copies of a
    // repeated node.
    std::shared_ptr<const std::function<Node*(Making&)>> create;
    CommonKeys keys;
    std::vector<Step> steps; // then these, in order, before the children
    std::vector<BlueprintPtr> children;
    std::vector<Step> after; // and these once the children are in
    unsigned type = 0;
    // A node of a class that can be made again in place (Node::restoreFrom) and that nothing but its
    // keys makes: a kept tree is reused down to it, while below anything else it is made anew.
    bool keepable = false;
    // Whether making it asks the sprite frame cache.
    bool usesFrames = false;

    Node* make(Making& m) const;
};

// Trees made before, kept to be handed out again once free instead of being made anew: making and
// freeing a few thousand nodes is most of what opening a game table costs, and a player opens the same
// table again and again. A kept tree is made again what a new one is from a copy made alongside it and
// never handed out; below what cannot be made again in place, it is made anew.
class KeptTrees {
public:
    static KeptTrees& instance();
    // A kept tree of `blueprint` that nothing uses any more, made what a new one would be; null when
    // there is none.
    Node* take(const std::string& path, const BlueprintPtr& blueprint);
    // A new tree of `blueprint`, kept when there is room.
    Node* make(const std::string& path, const BlueprintPtr& blueprint);
    // Makes every kept tree that nothing uses what a new one is now, rather than when it is next
    // taken: what a closed screen left on it goes at once.
    void tidy();
    void setLimit(size_t nodes);
    size_t limit() const { return limit_; }

private:
    struct Tree {
        RefPtr<Node> root;
        // As made, parents first. Not held: a node its screen let go is gone (and its place null).
        std::unique_ptr<Node*[]> nodes;
        size_t count = 0;
        // Its nodes changed since it was last made new, each once, as they changed (room for all).
        std::unique_ptr<std::vector<Node*>> changes;
        bool tidy = false; // made again since it was let go, and not handed out since

        Tree() = default;
        Tree(Tree&&) = default; // the nodes note places in the array, which moves along
        Tree& operator=(Tree&& o) noexcept;
        ~Tree() { forgetNodes(); }
        void forgetNodes();
    };
    struct File {
        BlueprintPtr blueprint;
        RefPtr<Node> fresh;                  // the copy never handed out (made when first needed)
        std::vector<Making::Made> freshMade; // its nodes, as the trees' are (null until it is made)
        // The children of node i, as made: childOf[childAt[i]] up to childOf[childAt[i + 1]]. Worked
        // out with the copy, since only a tree that comes back needs them.
        std::vector<uint32_t> childAt;
        std::vector<uint32_t> childOf;
        std::vector<char> anew; // made anew rather than restored (with all below it)
        std::vector<size_t> anewAt; // the places of those
        std::vector<Tree> trees;
        // Frames learnt since a kept tree that shows frames was made would make a new one differ.
        bool usesFrames = false;
        unsigned frames = 0;
    };
    // The file's entry, when it has one that still stands for the blueprint.
    File* fileFor(const std::string& path, const BlueprintPtr& blueprint);
    // A new entry, from the nodes of the file's first tree as made; null when its trees cannot be kept.
    File* keepFile(const std::string& path, const BlueprintPtr& blueprint, const std::vector<Making::Made>& made);
    // Makes the copy trees are made again from, once; false if it does not match the file's trees.
    bool makeFresh(File& f);
    bool usable(const File& f, const Tree& t) const;
    // Makes the free tree f.trees[k] what a new one is, unless something still holds part of it: then
    // it is let go (false; the next tree takes its place).
    bool makeNew(File& f, size_t k);
    void restore(File& f, Tree& t);
    void forgetAll();
    void forget(std::map<std::string, File>::iterator it);

    std::map<std::string, File> files_;
    size_t limit_ = 16000;
    size_t kept_ = 0;
    // What the trees were made from besides their files: the pictures known.
    unsigned pictures_ = 0;
    std::vector<Node*> scratch_;
    std::vector<Node*> held_;
};

} // namespace gx::layout_detail
