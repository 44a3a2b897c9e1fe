// The name index finds what a breadth-first walk finds: the root, a direct child before a
// grandchild of the same name even when the grandchild's parent comes first, the first of a repeated
// name within a part of the tree, and nothing for a node taken out of the tree.
#include "core/util/node_index.h"

#include <gtest/gtest.h>

#include <string>

#include "core/util/node_search.h"
#include "engine/node.h"
#include "tests/support/test_stage.h"

namespace {

gx::Node* Add(gx::Node* parent, const std::string& name) {
    gx::Node* n = gx::Node::create();
    n->setName(name);
    parent->addChild(n);
    return n;
}

class NodeIndexTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = gx::Node::create();
        stage.scene()->addChild(root);
        root->setName("Root");
        gx::Node* panel = Add(root, "Panel_User");
        for (int v = 0; v < 3; ++v) {
            gx::Node* seat = Add(panel, "User_" + std::to_string(v));
            Add(seat, "User_Name");
            Add(Add(seat, "UserInfoBk"), "UserFlag_zhuang");
        }
        gx::Node* deep = Add(root, "Panel_bk");
        Add(Add(deep, "Holder"), "Shared"); // a grandchild met before ...
        Add(root, "Shared");                // ... the direct child a walk finds first
        Add(root, "");
        Add(deep, "Text_Score_Long_Name_Of_A_Label");
        Add(deep, "Text_Score_Long_Name_Of_B_Label"); // same length, start and end but one letter
        index.Take(root);
    }
    void TearDown() override { index.Take(nullptr); }

    gxtest::TestStage stage;
    gx::Node* root = nullptr;
    NodeNameIndex index;
};

TEST_F(NodeIndexTest, FindsWhatAWalkOfTheTreeFinds) {
    gx::Node* panel = TLSeekNodeByName(root, "Panel_User");
    gx::Node* seat2 = TLSeekNodeByName(root, "User_2");
    const struct {
        gx::Node* below;
        const char* name;
    } kCases[] = {{root, "Root"},          {root, "Panel_User"},
                  {root, "User_2"},        {root, "User_Name"},
                  {root, "Shared"},        {root, "UserFlag_zhuang"},
                  {root, "Text_Score_Long_Name_Of_A_Label"},
                  {root, "Text_Score_Long_Name_Of_B_Label"},
                  {root, "Text_Score_Long_Name_Of_C_Label"},
                  {root, "Missing"},       {root, ""},
                  {panel, "User_1"},       {seat2, "User_Name"},
                  {seat2, "UserFlag_zhuang"}, {seat2, "User_2"},
                  {seat2, "User_1"},       {TLSeekNodeByName(root, "Panel_bk"), "Shared"}};
    for (const auto& c : kCases)
        EXPECT_EQ(index.Find(c.below, c.name), TLSeekNodeByName(c.below, c.name)) << c.name;
    EXPECT_EQ(index.Find("User_Name"), TLSeekNodeByName(root, "User_Name"));
    EXPECT_EQ(index.Find(nullptr), nullptr);
    EXPECT_EQ(index.Find(nullptr, "User_Name"), nullptr);
}

TEST_F(NodeIndexTest, ANodeTakenOutOfTheTreeIsNotFoundButTheNextOfItsNameIs) {
    gx::Node* first = TLSeekNodeByName(root, "User_Name");
    gx::Node* seat0 = first->getParent();
    gx::RefPtr<gx::Node> kept(first);
    first->removeFromParent();
    EXPECT_EQ(index.Find("User_Name"), TLSeekNodeByName(root, "User_Name"));
    EXPECT_NE(index.Find("User_Name"), nullptr);
    EXPECT_EQ(index.Find(seat0, "User_Name"), nullptr);
    // A part of the tree that is no longer in it is walked as it stands.
    seat0->retain();
    seat0->removeFromParent();
    EXPECT_EQ(index.Find(seat0, "UserFlag_zhuang"), TLSeekNodeByName(seat0, "UserFlag_zhuang"));
    EXPECT_NE(index.Find(seat0, "UserFlag_zhuang"), nullptr);
    EXPECT_EQ(index.Find("User_0"), nullptr);
    seat0->release();
}

TEST_F(NodeIndexTest, EmptyingAPanelLeavesNothingToReadAfterItIsGone) {
    // The index holds what it took: emptying a panel leaves no node it could read after it is gone.
    gx::Node* panel = TLSeekNodeByName(root, "Panel_User");
    panel->removeAllChildren();
    EXPECT_EQ(index.Find("User_1"), nullptr);
    EXPECT_EQ(index.Find(panel, "User_Name"), nullptr);
    EXPECT_EQ(index.Find("Panel_User"), panel);
}

} // namespace
