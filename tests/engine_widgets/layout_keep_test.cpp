// Trees the layout loader keeps and hands out again: whatever a screen did to one, it comes back as a
// new tree of the file would be, and never while anything still uses it.
#include "engine/actions.h"
#include "engine/files.h"
#include "engine/files_log.h"
#include "engine/input.h"
#include "engine/layout.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"
#include "engine/widgets/widget.h"
#include "tools/world/input.h"
#include "tests/support/node_describe.h"
#include "tests/support/test_stage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace gx;
using namespace gx::ui;

// Runs each test with trees being kept, on a stage of its own, and leaves the loader and the file
// overlay as they were for the next one. The limit is set to 2^20, which is 1048576 nodes, so that
// it is not what decides whether a tree comes back.
class LayoutKeepTest : public ::testing::Test {
protected:
    void SetUp() override {
        setLogSink([](const std::string&) {});
        LayoutLoader::setKeptNodeLimit(size_t{1} << 20);
    }
    void TearDown() override {
        // The limit passes through 0, at which nothing is kept, before the default returns, so
        // that no tree of this test is handed to the next.
        LayoutLoader::setKeptNodeLimit(0);
        LayoutLoader::setKeptNodeLimit(kDefaultLimit);
        setLogSink({});
        FileUtils::instance().clearOverlay();
    }
    // Puts the text in the overlay under the name the loader resolves to, so createNode finds it
    // though the tests ask for names such as K/Small.csb. A second call with the same name changes
    // the file.
    void file(const std::string& name, const std::string& text) {
        FileUtils::instance().addOverlayFile(LayoutLoader::resolveName(name), text);
    }
    // What a new tree of the file shows, made with nothing kept.
    std::string freshDescription(const std::string& name) {
        const size_t limit = LayoutLoader::keptNodeLimit();
        // At a limit of 0 the node is built from the file, which gives a reference that does not
        // depend on the code that puts kept trees right. The former limit is restored below, so
        // callers can go on testing kept trees.
        LayoutLoader::setKeptNodeLimit(0);
        RefPtr<Node> fresh(LayoutLoader::createNode(name));
        const std::string d = gxtest::describeTree(fresh.get());
        LayoutLoader::setKeptNodeLimit(limit);
        return d;
    }
    // Shows the tree, lets it run, then closes it as a screen closes.
    void closeAfterShowing(RefPtr<Node>& tree) {
        // Takes the caller's pointer by reference and empties it, because a tree counts as free
        // only when nobody holds it. The 0.1 s gives actions and timers time to run; the scene's
        // reference and the caller's are then dropped, and the last frame empties the autorelease
        // pool.
        stage.scene()->addChild(tree.get());
        stage.advance(0.1);
        tree->removeFromParent();
        tree.reset();
        stage.advance(1.0 / 60);
    }
    // Read during static initialisation, before SetUp of the first test raises the limit, so it
    // holds the loader's own default.
    static inline const size_t kDefaultLimit = LayoutLoader::keptNodeLimit();
    gxtest::TestStage stage;
};

// Lists the tree level by level, the root first and a parent before its children. The vector grows
// while it is walked, so the outer loop goes by index: an iterator would be invalidated by
// push_back.
std::vector<Node*> allNodes(Node* root) {
    std::vector<Node*> out{root};
    for (size_t i = 0; i < out.size(); ++i)
        for (Node* c : out[i]->getChildren())
            out.push_back(c);
    return out;
}

// A node counts as its own ancestor here, since the walk starts at n itself. A null n gives false.
bool isAncestor(const Node* a, const Node* n) {
    for (; n; n = n->getParent())
        if (n == a) return true;
    return false;
}

// Everything a screen may do to the nodes of its layout, a little of it to each node.
void mutate(Node* root, int seed) {
    const std::vector<Node*> found = allNodes(root);
    // Holds a reference to each node for the whole pass, since a node taken off its parent could
    // otherwise be freed while nodes still points to it. The list is fixed before the first
    // change, so children added below are not visited.
    const std::vector<RefPtr<Node>> held(found.begin(), found.end());
    std::vector<Node*> nodes = found;
    for (size_t i = 0; i < nodes.size(); ++i) {
        Node* n = nodes[i];
        // The seed shifts which change a node gets: the root meets case 0, 1 and 2 in the three
        // rounds of the test below, and its neighbours move along with it.
        const int k = static_cast<int>(i) + seed;
        switch (k % 7) {
        case 0:
            n->setVisible(!n->isVisible());
            n->setPosition(n->getPosition() + Vec2(3, -4));
            n->setOpacity(77);
            n->setColor(Color3B(1, 2, 3));
            break;
        case 1:
            n->setScale(1.5f, 0.5f);
            n->setRotation(33);
            n->setSkewX(4);
            n->setFlippedX(true);
            n->setAnchorPoint({0.1f, 0.9f});
            n->setContentSize({7, 8});
            break;
        case 2:
            n->setName("renamed");
            n->setTag(4242);
            n->setUserData(n);
            n->setUserObject(Node::create());
            n->setCascadeColorEnabled(!n->isCascadeColorEnabled());
            // An endless action and a timer go on changing the node after this function returns,
            // so the loader has to stop them as well as undo what they did.
            n->runAction(RepeatForever::create(RotateBy::create(1, 90)));
            n->schedule([](float) {}, 0.1f, "tick");
            break;
        case 3:
            n->addChild(Node::create(), 5);
            n->setLocalZOrder(n->getLocalZOrder() - 3);
            n->setIgnoreAnchorPointForPosition(true);
            break;
        case 4:
            // Taken off and put back elsewhere.
            if (n != root) {
                // Detached, the node lives on through held alone until the root takes it. It may
                // come from any depth, so both its parent and its place among the children change.
                n->removeFromParent();
                root->addChild(n, -1);
            }
            break;
        case 5:
            // Hangs the node below the next one in the list. If that one lies beneath n, the move
            // would close a loop in the tree, so the pair is skipped; the check looks at the
            // parents as they are now, after earlier moves.
            if (n != root && i + 1 < nodes.size() && !isAncestor(n, nodes[i + 1])) {
                n->removeFromParentAndCleanup(false);
                nodes[i + 1]->addChild(n, 2);
            }
            break;
        case 6: {
            auto* l = TouchListener::create();
            l->onTouchBegan = [](Touch*, Event*) { return true; };
            n->addTouchListener(l);
            n->addKeyListener(KeyListener::create());
            n->pause();
            break;
        }
        }
        // The blocks from here on add up: a Button gets the changes of a Widget and its own. The
        // different divisors of k vary the mix of flags from node to node, for example k = 5 gives
        // touch off, no swallowing, disabled and bright.
        if (auto* w = dynamic_cast<Widget*>(n)) {
            w->setTouchEnabled(k % 2 == 0);
            w->setSwallowTouches(k % 3 == 0);
            w->setEnabled(k % 5 != 0);
            w->setBright(k % 4 != 0);
            w->ignoreContentAdaptWithSize(k % 2 != 0);
            // A failure planted in the callback: if a tree comes back with its old listener and
            // something clicks it, the test reports it.
            w->addClickEventListener([](Ref*) { ADD_FAILURE() << "a closed screen's callback ran"; });
            w->addTouchEventListener([](Ref*, TouchEventType) {});
        }
        if (auto* p = dynamic_cast<Layout*>(n)) {
            p->setBackGroundColorType(Layout::BackGroundColorType::SOLID);
            p->setBackGroundColor(Color3B(9, 9, 9));
            p->setBackGroundColorOpacity(9);
            p->setBackGroundImage("other.png");
            p->setClippingEnabled(!p->isClippingEnabled());
        }
        if (auto* v = dynamic_cast<ImageView*>(n)) {
            v->loadTexture("card_mj/mjcard/9.png");
            v->setScale9Enabled(true);
            v->setCapInsets({1, 1, 2, 2});
            v->setTextureRect({0, 0, 3, 3});
        }
        if (auto* b = dynamic_cast<Button*>(n)) {
            b->loadTextures("x.png", "y.png", "z.png");
            b->setTitleText("other");
            b->setTitleFontSize(3);
            b->setTitleFontName("f.ttf");
            b->setTitleColor(Color3B(4, 5, 6));
            b->setPressedActionEnabled(true);
            b->setZoomScale(0.3f);
            b->setScale9Enabled(true);
            b->setCapInsets({2, 2, 1, 1});
        }
        if (auto* t = dynamic_cast<Text*>(n)) {
            t->setString("a longer text than any layout holds, to wrap");
            t->setFontSize(41);
            t->setFontName("g.ttf");
            t->setTextColor(Color4B(1, 1, 1, 1));
            t->setTextAreaSize({30, 0});
            t->setTextHorizontalAlignment(TextHAlign::RIGHT);
            t->setTextVerticalAlignment(TextVAlign::BOTTOM);
        }
        if (auto* a = dynamic_cast<TextAtlas*>(n)) a->setProperty("99", "n.png", 3, 4, "/");
        if (auto* s = dynamic_cast<Sprite*>(n)) {
            s->setTexture("card_mj/mjcard/3.png");
            s->setTextureRect({1, 1, 5, 5});
        }
    }
}

std::vector<std::string> everyLayoutFile() {
    std::vector<std::string> out;
    const std::filesystem::path root = FileUtils::instance().resourceRoot();
    for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
        // 12 is the length of ".layout.json". The directory iterator gives no fixed order, so the
        // names are sorted to make each run visit the files alike. They are returned relative to
        // the resource root, the form createNode is given.
        const std::string p = e.path().string();
        if (e.is_regular_file() && p.size() > 12 && p.compare(p.size() - 12, 12, ".layout.json") == 0)
            out.push_back(std::filesystem::relative(e.path(), root).string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

TEST_F(LayoutKeepTest, EveryLayoutComesBackAsANewTreeWhateverItsScreenDid) {
    const std::vector<std::string> files = everyLayoutFile();
    // Without this guard a missing or empty resource folder would leave nothing to loop over.
    ASSERT_GT(files.size(), 100u);
    size_t reused = 0;
    for (const std::string& name : files) {
        SCOPED_TRACE(name);
        const std::string fresh = freshDescription(name);
        if (fresh.empty()) continue; // a node file of another folder's pictures: it loads elsewhere
        RefPtr<Node> tree(LayoutLoader::createNode(name));
        ASSERT_TRUE(tree);
        // Kept for its address: getting the same root back is how the test tells a kept tree from
        // a newly made one.
        Node* const first = tree.get();
        for (int round = 0; round < 3; ++round) {
            // Weak handles to the nodes before the changes, as a screen might leave behind. They
            // are collected anew in each round, since the tree handed out then is a new one to its
            // user.
            std::vector<WeakRef<Node>> handles;
            for (Node* n : allNodes(tree.get()))
                handles.emplace_back(n);
            mutate(tree.get(), round);
            closeAfterShowing(tree);
            tree = LayoutLoader::createNode(name);
            ASSERT_TRUE(tree);
            if (tree.get() != first) break; // not kept (a kind below its root that is always made anew)
            ++reused;
            EXPECT_EQ(gxtest::describeTree(tree.get()), fresh) << "round " << round;
            // A node handed out again is as good as new: the handles of its former screen see it gone.
            const std::vector<Node*> now = allNodes(tree.get());
            for (const WeakRef<Node>& h : handles)
                EXPECT_TRUE(h.expired() || std::find(now.begin(), now.end(), h.get()) == now.end());
        }
    }
    // A file can add at most 3 to the count. With 120 files, for example, more than 120 reuses are
    // needed, so at least 41 files must have kept their tree through all rounds.
    EXPECT_GT(reused, files.size()) << "most layouts are kept";
}

// Holds a list_view, which is made anew rather than put right in place, beside kinds that can be
// reused. The quoted x occurs once, as the text's value; the test of a changed file searches for
// it, so a second one placed earlier would break that test.
const char* kSmall = R"({"root": {"kind": "node", "name": "Root", "size": [1334, 750], "children": [
  {"kind": "button", "name": "Button_ok", "normal": "b.png", "position": [600, 500], "size": [80, 40]},
  {"kind": "panel", "name": "Panel", "size": [300, 200], "children": [
    {"kind": "image", "name": "Image", "picture": "p.png"},
    {"kind": "list_view", "name": "List", "size": [100, 100],
     "children": [{"kind": "panel", "name": "Row", "size": [100, 20]}]},
    {"kind": "text", "name": "Text", "text": "x"}]}
]}})";

TEST_F(LayoutKeepTest, ATreeInUseOrHeldIsNeverHandedOut) {
    file("K/Small.csb", kSmall);
    // Two made in one step are two trees, even when neither is added anywhere.
    Node* a = LayoutLoader::createNode("K/Small.csb");
    Node* b = LayoutLoader::createNode("K/Small.csb");
    EXPECT_NE(a, b);
    // Neither tree was claimed, so this step empties the pool of both and leaves them free for the
    // calls that follow.
    stage.advance(1.0 / 60);
    // In a scene: not handed out.
    RefPtr<Node> shown(LayoutLoader::createNode("K/Small.csb"));
    stage.scene()->addChild(shown.get());
    stage.advance(1.0 / 60);
    RefPtr<Node> other(LayoutLoader::createNode("K/Small.csb"));
    EXPECT_NE(other.get(), shown.get());
    // A node of a closed tree held elsewhere: that tree stays with its holder, untouched.
    RefPtr<Node> held(shown->getChildByName("Panel")->getChildByName("Image"));
    // The name marks the held node: it would be lost if the loader put this node right for another
    // user.
    held->setName("still mine");
    shown->removeFromParent();
    shown.reset();
    other.reset();
    stage.advance(1.0 / 60);
    // The held node is alive, so no other live node can share its address: it is in no tree handed out.
    std::vector<RefPtr<Node>> handed;
    // Asks several times, since more than one free tree may be on hand and the first one given out
    // need not be the one under test.
    for (int i = 0; i < 3; ++i)
        handed.emplace_back(LayoutLoader::createNode("K/Small.csb"));
    for (const RefPtr<Node>& n : handed) {
        EXPECT_FALSE(isAncestor(n.get(), held.get()));
        EXPECT_NE(n->getChildByName("Panel")->getChildByName("Image"), held.get());
    }
    handed.clear();
    EXPECT_EQ(held->getName(), "still mine");
    stage.advance(1.0 / 60);

    // A node its screen took off and let go is freed, as ever: its tree is not whole and goes too.
    RefPtr<Node> tree(LayoutLoader::createNode("K/Small.csb"));
    // Drops the pool's references first, so that the tree is held by its pointer and Text by its
    // parent alone. Text then expires as soon as it is removed, which the check below relies on.
    stage.advance(1.0 / 60);
    WeakRef<Node> text(tree->getChildByName("Panel")->getChildByName("Text"));
    tree->getChildByName("Panel")->getChildByName("Text")->removeFromParent();
    EXPECT_TRUE(text.expired());
    tree.reset();
    stage.advance(1.0 / 60);
    // The next one is whole, as a new tree of the file is, not the one missing its text.
    tree = LayoutLoader::createNode("K/Small.csb");
    ASSERT_TRUE(tree->getChildByName("Panel")->getChildByName("Text"));
    EXPECT_EQ(gxtest::describeTree(tree.get()), freshDescription("K/Small.csb"));
}

// Has no list_view, unlike kSmall: all of these kinds can be put right in place. The next test
// depends on it, because it demands the very same root after each change.
const char* kEveryKeptKind = R"({"root": {"kind": "node", "name": "Root", "size": [1334, 750], "children": [
  {"kind": "panel", "name": "Panel", "size": [300, 200], "background_color": [1, 2, 3], "children": [
    {"kind": "image", "name": "Image", "picture": "p.png", "position": [5, 5]},
    {"kind": "node", "name": "Node", "children": [{"kind": "node", "name": "Inner"}]}]},
  {"kind": "button", "name": "Button", "normal": "b.png", "position": [600, 500], "size": [80, 40]},
  {"kind": "text", "name": "Text", "text": "x", "font_size": 20},
  {"kind": "atlas", "name": "Atlas", "text": "12", "char_map": "n.png", "item_width": 10, "item_height": 20},
  {"kind": "sprite", "name": "Sprite", "picture": "s.png"}
]}})";

// One change a screen may make, to one node: whatever it is, the tree comes back as new though every
// other node of it was left as it was.
TEST_F(LayoutKeepTest, AnyOneChangeToOneNodeIsMadeGoodWhileTheRestIsLeftAsItWas) {
    file("K/Kinds.csb", kEveryKeptKind);
    const std::string fresh = freshDescription("K/Kinds.csb");
    using Op = std::function<void(Node* root)>;
    // Turns a path and a change into an operation on the root. A wrong path is reported by name
    // instead of passing null to the change; ASSERT_TRUE may be used since the lambda returns
    // nothing, but it leaves this lambda alone and not the test.
    auto at = [](const char* path, auto fn) {
        return Op([path, fn](Node* root) {
            Node* n = root->getChildByPath(path);
            ASSERT_TRUE(n) << path;
            fn(n);
        });
    };
    // Each entry pairs a label, shown when a check fails, with one change or a small group of
    // related ones. The paths and casts must fit the kinds in kEveryKeptKind. A new setter on one
    // of these kinds can be covered by adding an entry.
    const std::vector<std::pair<const char*, Op>> ops = {
        {"name", at("Panel/Image", [](Node* n) { n->setName("x"); })},
        {"tag", at("Panel/Image", [](Node* n) { n->setTag(9); })},
        {"user data", at("Panel/Image", [](Node* n) { n->setUserData(n); })},
        {"user object", at("Panel/Image", [](Node* n) { n->setUserObject(Node::create()); })},
        {"z-order", at("Panel/Image", [](Node* n) { n->setLocalZOrder(-4); })},
        {"position", at("Panel/Node/Inner", [](Node* n) { n->setPositionX(3); })},
        {"anchor", at("Panel/Node/Inner", [](Node* n) { n->setAnchorPoint({1, 1}); })},
        {"size", at("Panel/Node/Inner", [](Node* n) { n->setContentSize({3, 3}); })},
        {"scale", at("Panel/Node/Inner", [](Node* n) { n->setScale(2); })},
        {"scale x", at("Panel/Node/Inner", [](Node* n) { n->setScaleX(2); })},
        {"scale y", at("Panel/Node/Inner", [](Node* n) { n->setScaleY(2); })},
        {"rotation", at("Panel/Node/Inner", [](Node* n) { n->setRotation(2); })},
        {"skew", at("Panel/Node/Inner", [](Node* n) { n->setSkewX(2); n->setSkewY(1); })},
        {"flips", at("Panel/Node/Inner", [](Node* n) { n->setFlippedX(true); n->setFlippedY(true); })},
        {"ignore anchor", at("Panel/Node/Inner", [](Node* n) { n->setIgnoreAnchorPointForPosition(true); })},
        {"visible", at("Panel/Node/Inner", [](Node* n) { n->setVisible(false); })},
        {"opacity through a cascade", at("Panel", [](Node* n) { n->setOpacity(10); })},
        {"colour through a cascade", at("Panel", [](Node* n) { n->setColor(Color3B(1, 1, 1)); })},
        {"cascade off", at("Panel/Node", [](Node* n) { n->setCascadeOpacityEnabled(false); n->setCascadeColorEnabled(false); })},
        {"an action", at("Panel/Node/Inner", [](Node* n) { n->runAction(RepeatForever::create(RotateBy::create(1, 9))); })},
        {"a timer", at("Panel/Node/Inner", [](Node* n) { n->schedule([](float) {}, 0.1f, "t"); })},
        {"a pause", at("Panel/Node/Inner", [](Node* n) { n->pause(); })},
        {"a touch listener", at("Panel/Node/Inner", [](Node* n) { n->addTouchListener(TouchListener::create()); })},
        {"a key listener", at("Panel/Node/Inner", [](Node* n) { n->addKeyListener(KeyListener::create()); })},
        {"a child added", at("Panel/Node/Inner", [](Node* n) { n->addChild(Node::create()); })},
        {"a child named on adding", at("Panel/Node", [](Node* n) {
             // The extra reference keeps the node alive between its removal and its return. The
             // name is changed through addChild here, not through setName, so the loader has to
             // notice that way too.
             RefPtr<Node> inner(n->getChildByName("Inner"));
             inner->removeFromParentAndCleanup(false);
             n->addChild(inner.get(), 0, std::string("renamed"));
         })},
        {"a child tagged on adding", at("Panel/Node", [](Node* n) {
             RefPtr<Node> inner(n->getChildByName("Inner"));
             inner->removeFromParentAndCleanup(false);
             n->addChild(inner.get(), 3, 77);
         })},
        {"children sorted", at("Panel", [](Node* n) { n->getChildren()[0]->setLocalZOrder(5); (void)n->getChildren(); })},
        {"a child moved", at("Panel/Node/Inner", [](Node* n) {
             RefPtr<Node> keep(n);
             // Looked up before the removal, while the chain of parents can still be followed.
             Node* panel = n->getParent()->getParent();
             n->removeFromParentAndCleanup(false);
             panel->addChild(n, -2);
         })},
        {"touch off", at("Button", [](Node* n) { static_cast<Widget*>(n)->setTouchEnabled(false); })},
        {"touch on", at("Panel/Image", [](Node* n) { static_cast<Widget*>(n)->setTouchEnabled(true); })},
        {"swallow", at("Button", [](Node* n) { static_cast<Widget*>(n)->setSwallowTouches(false); })},
        {"enabled", at("Button", [](Node* n) { static_cast<Widget*>(n)->setEnabled(false); })},
        {"bright", at("Button", [](Node* n) { static_cast<Widget*>(n)->setBright(false); })},
        {"size follows", at("Button", [](Node* n) { static_cast<Widget*>(n)->ignoreContentAdaptWithSize(true); })},
        {"callbacks", at("Button", [](Node* n) {
             static_cast<Widget*>(n)->addClickEventListener([](Ref*) { ADD_FAILURE() << "old callback"; });
             static_cast<Widget*>(n)->addTouchEventListener([](Ref*, TouchEventType) { ADD_FAILURE() << "old callback"; });
         })},
        {"a touch", at("Button", [](Node* n) { gxtest::touchDown(n->convertToWorldSpace({40, 20})); })},
        {"panel background", at("Panel", [](Node* n) {
             // Sets all the background properties in one entry, so the entry shows that they are
             // restored together and not which one failed.
             auto* p = static_cast<Layout*>(n);
             p->setBackGroundColorType(Layout::BackGroundColorType::NONE);
             p->setBackGroundColor(Color3B(9, 9, 9));
             p->setBackGroundColorOpacity(3);
             p->setBackGroundImage("q.png");
             p->setClippingEnabled(true);
         })},
        {"picture", at("Panel/Image", [](Node* n) { static_cast<ImageView*>(n)->loadTexture("card_mj/mjcard/1.png"); })},
        {"picture nine-sliced", at("Panel/Image", [](Node* n) {
             auto* v = static_cast<ImageView*>(n);
             v->setScale9Enabled(true);
             v->setCapInsets({1, 1, 1, 1});
             v->setTextureRect({0, 0, 1, 1});
         })},
        {"button pictures", at("Button", [](Node* n) { static_cast<Button*>(n)->loadTextures("x.png", "y.png", "z.png"); })},
        {"button title", at("Button", [](Node* n) {
             auto* b = static_cast<Button*>(n);
             b->setTitleText("t");
             b->setTitleFontSize(3);
             b->setTitleFontName("f");
             b->setTitleColor(Color3B(3, 3, 3));
         })},
        {"button zoom", at("Button", [](Node* n) {
             // Sets a scale of its own on a button that also zooms when pressed, two things that
             // both concern its size on screen.
             auto* b = static_cast<Button*>(n);
             b->setPressedActionEnabled(true);
             b->setZoomScale(0.5f);
             b->setScale(3);
         })},
        {"button nine-sliced", at("Button", [](Node* n) {
             static_cast<Button*>(n)->setScale9Enabled(true);
             static_cast<Button*>(n)->setCapInsets({2, 2, 2, 2});
         })},
        {"text", at("Text", [](Node* n) {
             auto* t = static_cast<Text*>(n);
             t->setString("longer");
             t->setFontSize(9);
             t->setFontName("g");
             t->setTextColor(Color4B(1, 2, 3, 4));
             t->setTextAreaSize({5, 5});
             t->setTextHorizontalAlignment(TextHAlign::CENTER);
             t->setTextVerticalAlignment(TextVAlign::CENTER);
         })},
        {"atlas", at("Atlas", [](Node* n) { static_cast<TextAtlas*>(n)->setString("9999"); })},
        {"atlas property", at("Atlas", [](Node* n) { static_cast<TextAtlas*>(n)->setProperty("1", "m.png", 1, 1, "."); })},
        {"sprite picture", at("Sprite", [](Node* n) { static_cast<Sprite*>(n)->setTexture("card_mj/mjcard/2.png"); })},
        {"sprite rect", at("Sprite", [](Node* n) { static_cast<Sprite*>(n)->setTextureRect({1, 2, 3, 4}); })},
        {"sprite frame", at("Sprite", [](Node* n) { static_cast<Sprite*>(n)->setSpriteFrame(SpriteFrame::create("f.png", {0, 0, 7, 7})); })},
        {"sprite frame asked", at("Sprite", [](Node* n) { static_cast<Sprite*>(n)->getSpriteFrame(); })},
    };
    // One tree goes through all the changes in turn, so a trace left by one of them would also
    // show up after the next.
    RefPtr<Node> tree(LayoutLoader::createNode("K/Kinds.csb"));
    Node* const first = tree.get();
    for (const auto& [what, op] : ops) {
        SCOPED_TRACE(what);
        stage.scene()->addChild(tree.get());
        // A frame passes before the change and another after it, so the change meets a tree that
        // is running and has time to take effect, as when a timer fires or a layout is refreshed.
        stage.advance(1.0 / 60);
        op(tree.get());
        stage.advance(1.0 / 60);
        // Ends the touch that the "a touch" entry leaves down on the button, so that it does not
        // reach into the next round.
        gxtest::touchCancel({0, 0});
        tree->removeFromParent();
        tree.reset();
        stage.advance(1.0 / 60);
        tree = LayoutLoader::createNode("K/Kinds.csb");
        // The same root proves that the tree was put right and not simply rebuilt, which would
        // make the comparison below pass without testing anything. It stops the test because later
        // entries need that too.
        ASSERT_EQ(tree.get(), first);
        EXPECT_EQ(gxtest::describeTree(tree.get()), fresh);
    }
}

TEST_F(LayoutKeepTest, AKeptTreeWorksAsNewAndRunsNoCallbackOfItsFormerScreen) {
    file("K/Small.csb", kSmall);
    RefPtr<Node> tree(LayoutLoader::createNode("K/Small.csb"));
    Node* const first = tree.get();
    auto* button = static_cast<Button*>(tree->getChildByName("Button_ok"));
    int oldClicks = 0;
    button->addClickEventListener([&](Ref*) { ++oldClicks; });
    stage.scene()->addChild(tree.get());
    stage.advance(1.0 / 60);
    ASSERT_TRUE(gxtest::tapNode(button));
    EXPECT_EQ(oldClicks, 1);
    // Changes the list, a kind that is not reused in place. The root still comes back as the same
    // object, so a part made anew does not cost the rest of the tree.
    tree->getChildByName("Panel")->getChildByName("List")->setName("changed below a list");
    tree->removeFromParent();
    tree.reset();
    stage.advance(1.0 / 60);

    tree = LayoutLoader::createNode("K/Small.csb");
    ASSERT_EQ(tree.get(), first);
    EXPECT_EQ(gxtest::describeTree(tree.get()), freshDescription("K/Small.csb"));
    // What cannot be made again in place is made anew.
    EXPECT_TRUE(tree->getChildByName("Panel")->getChildByName("List"));
    stage.scene()->addChild(tree.get());
    stage.advance(1.0 / 60);
    int clicks = 0;
    // Looked up again, as a screen would do, since a tree handed out again promises its contents
    // and not the addresses of its nodes.
    button = static_cast<Button*>(tree->getChildByName("Button_ok"));
    button->addClickEventListener([&](Ref*) { ++clicks; });
    ASSERT_TRUE(gxtest::tapNode(button));
    // The count stays at 1 from the tap before the tree was closed: the second tap reached the new
    // listener alone.
    EXPECT_EQ(oldClicks, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(LayoutKeepTest, TidyingMakesFreeTreesNewAtOnce) {
    file("K/Small.csb", kSmall);
    RefPtr<Node> tree(LayoutLoader::createNode("K/Small.csb"));
    Node* const first = tree.get();
    // The added child is held by the panel after the next step, so its weak reference shows when
    // the loader takes it off.
    Node* extra = Node::create();
    WeakRef<Node> left(extra);
    tree->getChildByName("Panel")->addChild(extra);
    tree->getChildByName("Button_ok")->setVisible(false);
    LayoutLoader::tidyKeptTrees(); // in use: untouched
    EXPECT_FALSE(left.expired());
    tree.reset();
    // Nobody holds the tree once the pool is emptied, so from here on tidying may touch it.
    stage.advance(1.0 / 60);
    LayoutLoader::tidyKeptTrees();
    // The extra child is gone before anyone asks for the layout again, so tidying does the work
    // itself and does not leave it to the next createNode.
    EXPECT_TRUE(left.expired());
    tree = LayoutLoader::createNode("K/Small.csb");
    EXPECT_EQ(tree.get(), first);
    EXPECT_EQ(gxtest::describeTree(tree.get()), freshDescription("K/Small.csb"));
}

TEST_F(LayoutKeepTest, AChangedFileOrANewPictureIsMadeAnew) {
    file("K/Small.csb", kSmall);
    // A tree kept from before would show what the picture or the file was then.
    { RefPtr<Node> tree(LayoutLoader::createNode("K/Small.csb")); }
    stage.advance(1.0 / 60);
    // The Image in kSmall names p.png and has no size, so it takes the picture's. A tree kept from
    // before the picture was added would still have the old size instead of 31 by 32.
    TextureCache::instance().addPicture("p.png", Size(31, 32));
    RefPtr<Node> tree(LayoutLoader::createNode("K/Small.csb"));
    EXPECT_EQ(tree->getChildByName("Panel")->getChildByName("Image")->getContentSize(), Size(31, 32));
    tree.reset();
    stage.advance(1.0 / 60);
    std::string changed = kSmall;
    // Replaces the three characters of the quoted x, so the same file name now stands for another
    // text.
    changed.replace(changed.find("\"x\""), 3, "\"y\"");
    file("K/Small.csb", changed);
    tree = LayoutLoader::createNode("K/Small.csb");
    EXPECT_EQ(static_cast<Text*>(tree->getChildByName("Panel")->getChildByName("Text"))->getString(), "y");
    EXPECT_EQ(tree->getChildByName("Panel")->getChildByName("Image")->getContentSize(), Size(31, 32));
    EXPECT_EQ(gxtest::describeTree(tree.get()), freshDescription("K/Small.csb"));
    // The cache outlives the test, and other layouts here name p.png as well, so its size must not
    // carry over.
    TextureCache::instance().clear();
}

} // namespace
