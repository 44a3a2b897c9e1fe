#include "core/util/node_search.h"

#include "engine/node.h"
#include "tests/support/test_stage.h"

#include <gtest/gtest.h>

namespace {

gx::Node* make(gx::Node* parent, const std::string& name, int tag) {
    gx::Node* n = gx::Node::create();
    n->setName(name);
    n->setTag(tag);
    parent->addChild(n);
    return n;
}

TEST(NodeSearch, BreadthFirstFindsTheShallowestMatch) {
    gxtest::TestStage stage;
    gx::Node* root = stage.scene();
    root->setName("root");
    root->setTag(1);
    // root
    //   first (10)         -> deep "Button" (99), under it "Label" (7)
    //   Button (99)
    gx::Node* first = make(root, "first", 10);
    gx::Node* grandchild = make(first, "Button", 99);
    gx::Node* deepest = make(grandchild, "Label", 7);
    gx::Node* child = make(root, "Button", 99);

    EXPECT_EQ(TLSeekNodeByName(root, "Button"), child);
    EXPECT_EQ(TLSeekNodeByTag(root, 99), child);
    EXPECT_EQ(TLSeekNodeByName(first, "Button"), grandchild);
    EXPECT_EQ(TLSeekNodeByName(root, "Label"), deepest);
    EXPECT_EQ(TLSeekNodeByTag(root, 7), deepest);
    EXPECT_EQ(TLSeekNodeByName(root, std::string("first")), first);

    // A matching root is returned without looking further.
    EXPECT_EQ(TLSeekNodeByName(root, "root"), root);
    EXPECT_EQ(TLSeekNodeByTag(root, 1), root);
    grandchild->setName("first");
    EXPECT_EQ(TLSeekNodeByName(first, "first"), first);

    EXPECT_EQ(TLSeekNodeByName(root, "missing"), nullptr);
    EXPECT_EQ(TLSeekNodeByTag(root, 12345), nullptr);
    EXPECT_EQ(TLSeekNodeByName(nullptr, "Button"), nullptr);
    EXPECT_EQ(TLSeekNodeByTag(nullptr, 99), nullptr);
    EXPECT_EQ(TLSeekNodeByName(root, static_cast<const char*>(nullptr)), nullptr);
}

TEST(NodeSearch, WithinALevelChildOrderDecides) {
    gxtest::TestStage stage;
    gx::Node* root = stage.scene();
    gx::Node* a = make(root, "a", 0);
    gx::Node* b = make(root, "b", 0);
    gx::Node* underB = make(b, "x", 5);
    gx::Node* underA = make(a, "x", 5);
    EXPECT_EQ(TLSeekNodeByName(root, "x"), underA);
    EXPECT_EQ(TLSeekNodeByTag(root, 5), underA);
    // The z-order is the child order: b drawn first makes its child the first found.
    b->setLocalZOrder(-1);
    EXPECT_EQ(TLSeekNodeByName(root, "x"), underB);
}

} // namespace
