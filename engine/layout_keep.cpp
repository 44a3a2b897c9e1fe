#include <algorithm>

#include "engine/layout_blueprint.h"
#include "engine/sprite_frame_cache.h"
#include "engine/texture_cache.h"

namespace gx::layout_detail {

void KeptTrees::Tree::forgetNodes() {
    for (size_t i = 0; nodes && i < count; ++i)
        if (nodes[i]) nodes[i]->leaveKeeper();
}

KeptTrees::Tree& KeptTrees::Tree::operator=(Tree&& o) noexcept {
    if (this != &o) {
        forgetNodes();
        root = std::move(o.root);
        nodes = std::move(o.nodes);
        count = o.count;
        changes = std::move(o.changes);
        tidy = o.tidy;
        o.count = 0;
    }
    return *this;
}

KeptTrees& KeptTrees::instance() {
    static KeptTrees* kept = new KeptTrees(); // never destroyed: layouts may be made at exit
    return *kept;
}

void KeptTrees::setLimit(size_t nodes) {
    limit_ = nodes;
    if (kept_ > limit_) forgetAll();
}

void KeptTrees::forgetAll() {
    files_.clear();
    kept_ = 0;
}

void KeptTrees::forget(std::map<std::string, File>::iterator it) {
    File& f = it->second;
    kept_ -= f.freshMade.size();
    for (const Tree& t : f.trees)
        kept_ -= t.count;
    files_.erase(it);
}

KeptTrees::File* KeptTrees::fileFor(const std::string& path, const BlueprintPtr& blueprint) {
    if (TextureCache::instance().generation() != pictures_) {
        // A picture learnt since would make a new tree differ from the kept ones.
        forgetAll();
        pictures_ = TextureCache::instance().generation();
    }
    const unsigned frames = SpriteFrameCache::getInstance()->generation();
    auto it = files_.find(path);
    if (it != files_.end() &&
        (it->second.blueprint != blueprint || (it->second.usesFrames && it->second.frames != frames))) {
        forget(it);
        it = files_.end();
    }
    return it == files_.end() ? nullptr : &it->second;
}

KeptTrees::File* KeptTrees::keepFile(const std::string& path, const BlueprintPtr& blueprint,
                                     const std::vector<Making::Made>& made) {
    // Room for the copy and one tree.
    if (made.empty() || kept_ + 2 * made.size() > limit_) return nullptr;
    File f;
    f.blueprint = blueprint;
    f.frames = SpriteFrameCache::getInstance()->generation();
    f.freshMade = made;
    for (Making::Made& one : f.freshMade) {
        f.usesFrames = f.usesFrames || one.blueprint->usesFrames;
        one.node = nullptr; // the copy's, once made
    }
    // Kept in place down to what is made otherwise (a list, a particle system, an embedded file).
    f.anew.resize(made.size());
    for (size_t i = 0; i < made.size(); ++i) {
        f.anew[i] = !made[i].blueprint->keepable;
        if (f.anew[i]) f.anewAt.push_back(i);
        if (!f.anew[i] && !made[i].node->restorable()) return nullptr;
    }
    if (f.anew[0]) return nullptr;
    kept_ += f.freshMade.size();
    return &files_.emplace(path, std::move(f)).first->second;
}

bool KeptTrees::makeFresh(File& f) {
    if (f.fresh) return true;
    Making m;
    std::vector<Making::Made> made;
    m.record = &made;
    RefPtr<Node> fresh(f.blueprint->make(m)); // its timelines never run
    if (made.size() != f.freshMade.size()) return false;
    for (size_t i = 0; i < made.size(); ++i)
        f.freshMade[i].node = made[i].node;
    // Parents come before their children, so counting each parent's and then placing each child in
    // the order made lists every node's children as its maker added them.
    const size_t n = made.size();
    f.childAt.assign(n + 1, 0);
    for (size_t i = 1; i < n; ++i)
        ++f.childAt[static_cast<size_t>(made[i].parent) + 1];
    for (size_t i = 0; i < n; ++i)
        f.childAt[i + 1] += f.childAt[i];
    f.childOf.resize(n ? n - 1 : 0);
    std::vector<uint32_t> next(f.childAt.begin(), f.childAt.end() - 1);
    for (size_t i = 1; i < n; ++i)
        f.childOf[next[static_cast<size_t>(made[i].parent)]++] = static_cast<uint32_t>(i);
    f.fresh = std::move(fresh);
    return true;
}

Node* KeptTrees::make(const std::string& path, const BlueprintPtr& blueprint) {
    File* f = fileFor(path, blueprint);
    // The first tree of a file notes its nodes for the file's entry; the copy trees are made again
    // from is made only once a tree comes back, so a table opened once makes its tree once.
    const bool first = !f && blueprint->keepable && limit_ != 0;
    Making m;
    std::vector<Making::Made> made;
    if (f || first) m.record = &made;
    Node* root = m.finish(blueprint->make(m));
    if (first) f = keepFile(path, blueprint, made);
    if (f && made.size() == f->freshMade.size() && kept_ + made.size() <= limit_) {
        Tree t;
        t.root = root;
        t.count = made.size();
        t.nodes = std::make_unique<Node*[]>(t.count);
        t.changes = std::make_unique<std::vector<Node*>>();
        // A node is listed once until the tree is made new again: the list never grows past this.
        t.changes->reserve(t.count);
        for (size_t i = 0; i < t.count; ++i) {
            t.nodes[i] = made[i].node;
            if (f->anew[i])
                made[i].node->setKeptSlot(&t.nodes[i]);
            else
                made[i].node->keepAsNew(&t.nodes[i], t.changes.get());
        }
        kept_ += t.count;
        f->trees.push_back(std::move(t));
    }
    return root;
}

namespace {

// In use: in a scene, or held by whoever made it this step.
bool inUse(const Node* root) { return root->getReferenceCount() != 1 || root->getParent(); }

} // namespace

bool KeptTrees::makeNew(File& f, size_t k) {
    Tree& t = f.trees[k];
    if (t.tidy) return true;
    if (!usable(f, t) || !makeFresh(f)) {
        // Something still holds part of it: it stays theirs.
        kept_ -= t.count;
        f.trees.erase(f.trees.begin() + static_cast<std::ptrdiff_t>(k));
        return false;
    }
    restore(f, t);
    t.tidy = true;
    return true;
}

Node* KeptTrees::take(const std::string& path, const BlueprintPtr& blueprint) {
    auto it = files_.find(path);
    if (it == files_.end()) return nullptr;
    File* f = fileFor(path, blueprint);
    if (!f) return nullptr;
    for (size_t k = 0; k < f->trees.size();) {
        if (inUse(f->trees[k].root.get())) {
            ++k;
            continue;
        }
        if (!makeNew(*f, k)) continue;
        Tree& t = f->trees[k];
        t.tidy = false;
        // Like a new node, it is the caller's until the end of the step.
        t.root->retain();
        t.root->autorelease();
        return t.root.get();
    }
    return nullptr;
}

void KeptTrees::tidy() {
    for (auto& [path, f] : files_)
        for (size_t k = 0; k < f.trees.size();)
            if (inUse(f.trees[k].root.get()) || makeNew(f, k)) ++k;
}

bool KeptTrees::usable(const File& f, const Tree& t) const {
    const Node* root = t.root.get();
    for (size_t i = 1; i < t.count; ++i) {
        if (f.anew[i]) continue; // made anew: whoever holds it keeps it
        const Node* n = t.nodes[i];
        if (!n) return false; // let go by its screen: the tree is not whole
        const Node* parent = n->getParent();
        // Only its parent's reference: anything more (a running action, a handle kept somewhere), or a
        // node taken off and held, means someone would see the node change under them.
        if (!parent || n->getReferenceCount() != 1) return false;
        if (parent == t.nodes[static_cast<size_t>(f.freshMade[i].parent)]) continue;
        // Moved: it may come back only from within this tree.
        while (parent->getParent())
            parent = parent->getParent();
        if (parent != root) return false;
    }
    return true;
}

void KeptTrees::restore(File& f, Tree& t) {
    // Only what changed since the tree was handed out is made again: a node nothing changed (not its
    // state, nor what it filed, nor its children) is still what a new one is, and stays below the
    // parent it was made under. Restoring one node may change another, which then joins the list.
    std::vector<Node*>& changes = *t.changes;
    auto placeOf = [&](const Node* node) { return static_cast<size_t>(node->keptSlot() - t.nodes.get()); };
    // Held until the whole tree is done: a changed node may hang, for now, below something that goes
    // (a list made anew, a node the screen added); an unchanged one hangs below a changed one or the
    // root.
    held_.reserve(changes.size());
    for (size_t k = 0; k < changes.size(); ++k) {
        Node* node = changes[k];
        held_.push_back(node);
        node->retain();
        node->restoreFrom(*f.freshMade[placeOf(node)].node);
    }
    Making m;
    for (size_t i : f.anewAt) {
        if (Node* old = t.nodes[i]) {
            old->setKeptSlot(nullptr);
            old->removeFromParentAndCleanup(true);
        }
        t.nodes[i] = f.freshMade[i].blueprint->make(m);
        t.nodes[i]->setKeptSlot(&t.nodes[i]);
        // Its parent takes it in below, with the children it was made with.
        Node* parent = t.nodes[static_cast<size_t>(f.freshMade[i].parent)];
        if (!parent->isChanged()) changes.push_back(parent);
    }
    for (size_t k = 0; k < changes.size(); ++k) {
        Node* node = changes[k];
        const size_t i = placeOf(node);
        scratch_.clear();
        for (uint32_t c = f.childAt[i]; c < f.childAt[i + 1]; ++c)
            scratch_.push_back(t.nodes[f.childOf[c]]);
        if (node->restoreChildOrder(scratch_.data(), scratch_.size())) continue;
        // Whatever else was put here goes as a removed child would; the tree's own come back in the
        // order they were made, as the maker adds them.
        for (Node* c : node->getChildren())
            if (std::find(scratch_.begin(), scratch_.end(), c) == scratch_.end()) c->cleanup();
        // The unchanged among them are held by this node alone.
        for (Node* c : scratch_)
            c->retain();
        node->removeAllChildrenWithCleanup(false);
        for (Node* c : scratch_) {
            c->removeFromParentAndCleanup(false);
            node->addChild(c, c->getLocalZOrder());
            c->release();
        }
    }
    // New from here on: what changes next is listed anew (what a node still files, at once).
    const size_t done = changes.size();
    for (size_t k = 0; k < done; ++k)
        changes[k]->madeNew();
    changes.erase(changes.begin(), changes.begin() + static_cast<std::ptrdiff_t>(done));
    for (Node* k : held_)
        k->release();
    held_.clear();
    m.finish(t.root.get());
}

} // namespace gx::layout_detail
