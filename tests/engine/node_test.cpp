#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions.h"
#include "engine/layer.h"
#include "engine/ref.h"
#include "engine/stage.h"
#include "engine/node.h"
#include "tests/support/test_stage.h"

namespace {

using gx::Vec2;

void expectNear(const Vec2& a, const Vec2& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
}

TEST(NodeChildren, SortedByZThenArrival) {
    gxtest::TestStage stage;
    gx::Node* p = gx::Node::create();
    std::vector<gx::Node*> kids;
    for (int z : {2, 0, 1, 0, -1}) {
        gx::Node* c = gx::Node::create();
        c->setName("z" + std::to_string(z) + "_" + std::to_string(kids.size()));
        p->addChild(c, z);
        kids.push_back(c);
    }
    auto names = [&] {
        std::vector<std::string> v;
        for (gx::Node* c : p->getChildren())
            v.push_back(c->getName());
        return v;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"z-1_4", "z0_1", "z0_3", "z1_2", "z2_0"}));
    // Re-ordering to the same z puts the child behind its equals: it arrives anew.
    kids[1]->setLocalZOrder(0);
    EXPECT_EQ(names(), (std::vector<std::string>{"z-1_4", "z0_3", "z0_1", "z1_2", "z2_0"}));
}

TEST(NodeChildren, LookupByNameTagAndPath) {
    gxtest::TestStage stage;
    gx::Node* root = gx::Node::create();
    gx::Node* panel = gx::Node::create();
    gx::Node* button = gx::Node::create();
    root->addChild(panel, 0, "Panel");
    panel->addChild(button, 0, 42);
    button->setName("Button_ok");
    EXPECT_EQ(root->getChildByName("Panel"), panel);
    EXPECT_EQ(root->getChildByName("Button_ok"), nullptr); // direct children only
    EXPECT_EQ(panel->getChildByTag(42), button);
    EXPECT_EQ(root->getChildByPath("Panel/Button_ok"), button);
    EXPECT_EQ(root->getChildByPath(""), root);
    EXPECT_EQ(root->getChildByPath("Panel/Missing"), nullptr);
    EXPECT_EQ(root->getChildByPath("Missing/Button_ok"), nullptr);
    // A node has one parent.
    root->addChild(button);
    EXPECT_EQ(button->getParent(), panel);
    EXPECT_EQ(root->getChildrenCount(), 1u);
}

TEST(NodeSpaces, WorldAndNodeConversionWithAnchorsScalesAndRotation) {
    gxtest::TestStage stage;
    gx::Node* parent = gx::Node::create();
    parent->setContentSize(gx::Size(200, 100));
    parent->setAnchorPoint(Vec2(0.5f, 0.5f));
    parent->setPosition(100, 100);
    parent->setScale(2.f);
    gx::Node* child = gx::Node::create();
    child->setContentSize(gx::Size(10, 10));
    child->setAnchorPoint(Vec2(1.f, 0.f));
    child->setPosition(10, 20);
    child->setScaleX(0.5f);
    parent->addChild(child);

    // The parent's corner sits at 100 - 0.5 * 200 * 2 = -100 and 100 - 0.5 * 100 * 2 = 0.
    expectNear(parent->convertToWorldSpace(Vec2(0, 0)), Vec2(-100, 0));
    // The child's anchor (its bottom-right corner) is at (10, 20) in the parent.
    expectNear(child->convertToWorldSpace(Vec2(10, 0)), Vec2(-80, 40));
    expectNear(child->convertToWorldSpace(Vec2(0, 10)), Vec2(-90, 60));
    expectNear(child->convertToWorldSpaceAR(Vec2::ZERO), Vec2(-80, 40));
    expectNear(child->convertToNodeSpace(Vec2(-90, 60)), Vec2(0, 10));
    expectNear(child->convertToNodeSpaceAR(Vec2(-80, 40)), Vec2::ZERO);
    gx::Rect box = child->getBoundingBox();
    EXPECT_NEAR(box.getMinX(), 5, 1e-3);
    EXPECT_NEAR(box.getMaxX(), 10, 1e-3);
    EXPECT_NEAR(box.getMaxY(), 30, 1e-3);

    // Rotation is clockwise.
    gx::Node* r = gx::Node::create();
    r->setRotation(90);
    expectNear(r->convertToWorldSpace(Vec2(1, 0)), Vec2(0, -1));
    expectNear(r->convertToNodeSpace(Vec2(0, -1)), Vec2(1, 0));

    // A layer is placed by its corner; its anchor is only the pivot.
    gx::Layer* layer = gx::Layer::create();
    layer->setPosition(10, 10);
    expectNear(layer->convertToWorldSpace(Vec2::ZERO), Vec2(10, 10));
    layer->setScale(0.5f);
    expectNear(layer->convertToWorldSpace(Vec2(667, 375)), Vec2(677, 385));
}

TEST(NodeLook, OpacityAndColourCascadeOnlyWhenEnabled) {
    gxtest::TestStage stage;
    gx::Node* p = gx::Node::create();
    gx::Node* c = gx::Node::create();
    p->addChild(c);
    c->setOpacity(200);
    p->setOpacity(128);
    p->setColor(gx::Color3B(255, 0, 128));
    EXPECT_EQ(c->getDisplayedOpacity(), 200);
    EXPECT_EQ(c->getDisplayedColor(), gx::Color3B::WHITE);
    p->setCascadeOpacityEnabled(true);
    p->setCascadeColorEnabled(true);
    EXPECT_EQ(c->getDisplayedOpacity(), 200 * 128 / 255);
    EXPECT_EQ(c->getDisplayedColor(), gx::Color3B(255, 0, 128));
    EXPECT_EQ(c->getOpacity(), 200);
    p->setCascadeOpacityEnabled(false);
    EXPECT_EQ(c->getDisplayedOpacity(), 200);
    // Visibility in the tree.
    p->setVisible(false);
    EXPECT_TRUE(c->isVisible());
    EXPECT_FALSE(c->isVisibleInTree());
}

// A tree built on its own and then added under a tinted parent takes the tint at every depth, and a later
// change of the parent's tint reaches the grandchildren through children whose own look did not change.
TEST(NodeLook, TintsReachEveryDepthOfATreeAddedOrChangedLater) {
    gxtest::TestStage stage;
    gx::Node* top = gx::Node::create();
    gx::Node* middle = gx::Node::create();
    gx::Node* leaf = gx::Node::create();
    for (gx::Node* n : {top, middle}) {
        n->setCascadeOpacityEnabled(true);
        n->setCascadeColorEnabled(true);
    }
    leaf->setOpacity(200);
    leaf->setColor(gx::Color3B(100, 200, 255));
    middle->addChild(leaf);
    top->setOpacity(128);
    top->setColor(gx::Color3B(255, 0, 128));
    top->addChild(middle);
    EXPECT_EQ(middle->getDisplayedOpacity(), 128);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 200 * 128 / 255);
    EXPECT_EQ(leaf->getDisplayedColor(), gx::Color3B(100, 0, 128));
    top->setOpacity(255);
    top->setColor(gx::Color3B::WHITE);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 200);
    EXPECT_EQ(leaf->getDisplayedColor(), gx::Color3B(100, 200, 255));
    // Moved from a tinted parent to an untinted one, the tree shows its own look again.
    top->setColor(gx::Color3B(0, 0, 0));
    EXPECT_EQ(leaf->getDisplayedColor(), gx::Color3B(0, 0, 0));
    middle->removeFromParent();
    gx::Node* other = gx::Node::create();
    other->setCascadeColorEnabled(true);
    other->addChild(middle);
    EXPECT_EQ(leaf->getDisplayedColor(), gx::Color3B(100, 200, 255));
}

class HookNode : public gx::Node {
public:
    static HookNode* create(const std::string& name, std::vector<std::string>* log) {
        auto* n = new HookNode();
        n->setName(name);
        n->log_ = log;
        n->autorelease();
        return n;
    }
    void onEnter() override {
        gx::Node::onEnter();
        log_->push_back(getName() + ".enter");
    }
    void onEnterTransitionDidFinish() override {
        gx::Node::onEnterTransitionDidFinish();
        log_->push_back(getName() + ".enterDone");
    }
    void onExit() override {
        gx::Node::onExit();
        log_->push_back(getName() + ".exit");
    }
    void cleanup() override {
        gx::Node::cleanup();
        log_->push_back(getName() + ".cleanup");
    }

private:
    std::vector<std::string>* log_ = nullptr;
};

TEST(NodeLife, HooksWhenJoiningAndLeavingTheRunningScene) {
    gxtest::TestStage stage;
    std::vector<std::string> log;
    HookNode* p = HookNode::create("p", &log);
    HookNode* c = HookNode::create("c", &log);
    p->addChild(c);
    EXPECT_TRUE(log.empty());
    stage.scene()->addChild(p);
    EXPECT_EQ(log, (std::vector<std::string>{"c.enter", "p.enter", "c.enterDone", "p.enterDone"}));
    EXPECT_TRUE(c->isRunning());
    EXPECT_EQ(c->getScene(), stage.scene());
    log.clear();
    p->removeFromParent();
    EXPECT_EQ(log, (std::vector<std::string>{"c.exit", "p.exit", "c.cleanup", "p.cleanup"}));
}

// What a node files runs while the node is in the running scene, waits while it is out (kept by its
// owner), goes on when it is back, and stops for good once the node is cleaned up.
TEST(NodeLife, WhatANodeFilesRunsOnlyWhileItIsInTheRunningScene) {
    struct Case {
        const char* what;
        bool fileBeforeEntering;
        std::function<void(gx::Node*, int*)> file;
    };
    const Case cases[] = {
        {"a timer filed before entering", true,
         [](gx::Node* n, int* runs) { n->schedule([runs](float) { ++*runs; }, 0.f, "t"); }},
        {"a timer filed while running", false,
         [](gx::Node* n, int* runs) { n->schedule([runs](float) { ++*runs; }, 0.f, "t"); }},
        {"an action filed before entering", true,
         [](gx::Node* n, int* runs) {
             n->runAction(gx::RepeatForever::create(
                 gx::Sequence::create(gx::DelayTime::create(0.001f), gx::CallFunc::create([runs] { ++*runs; }))));
         }},
        {"an action filed while running", false,
         [](gx::Node* n, int* runs) {
             n->runAction(gx::RepeatForever::create(
                 gx::Sequence::create(gx::DelayTime::create(0.001f), gx::CallFunc::create([runs] { ++*runs; }))));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gxtest::TestStage stage;
        int runs = 0;
        gx::RefPtr<gx::Node> parent(gx::Node::create());
        gx::Node* n = gx::Node::create();
        parent->addChild(n);
        if (c.fileBeforeEntering) c.file(n, &runs);
        stage.advance(0.1);
        EXPECT_EQ(runs, 0) << "ran off the scene";
        stage.scene()->addChild(parent.get());
        if (!c.fileBeforeEntering) c.file(n, &runs);
        stage.advance(0.1);
        EXPECT_GT(runs, 0) << "did not run in the scene";
        parent->removeFromParentAndCleanup(false);
        const int out = runs;
        stage.advance(0.1);
        EXPECT_EQ(runs, out) << "ran while out of the scene";
        stage.scene()->addChild(parent.get());
        stage.advance(0.1);
        EXPECT_GT(runs, out) << "did not go on once back";
        parent->removeFromParent();
        stage.scene()->addChild(parent.get());
        const int cleaned = runs;
        stage.advance(0.1);
        EXPECT_EQ(runs, cleaned) << "ran after the cleanup";
    }
}

// An explicit pause holds what the node files afterwards too, until it resumes.
TEST(NodeLife, APausedRunningNodeHoldsTimersFiledLater) {
    gxtest::TestStage stage;
    int runs = 0;
    gx::Node* n = gx::Node::create();
    stage.scene()->addChild(n);
    n->pause();
    n->schedule([&](float) { ++runs; }, 0.f, "t");
    stage.advance(0.1);
    EXPECT_EQ(runs, 0);
    n->resume();
    stage.advance(0.1);
    EXPECT_GT(runs, 0);
}

// A hook that takes the other children away while its parent enters or leaves: the walk neither
// touches a freed sibling nor enters or leaves one that is no longer there, with few children and with
// many.
TEST(NodeLife, AHookThatRemovesItsSiblingsIsWalkedSafely) {
    class Sweeper : public gx::Node {
    public:
        static Sweeper* create() {
            auto* n = new Sweeper();
            n->autorelease();
            return n;
        }
        void onEnter() override {
            gx::Node::onEnter();
            sweep();
        }
        void onExit() override {
            gx::Node::onExit();
            sweep();
        }

    private:
        void sweep() {
            gx::Node* p = getParent();
            std::vector<gx::Node*> others;
            for (gx::Node* c : p->getChildren())
                if (c != this) others.push_back(c);
            for (gx::Node* c : others)
                p->removeChild(c);
        }
    };
    for (int siblings : {2, 7, 20}) {
        SCOPED_TRACE(siblings);
        gxtest::TestStage stage;
        for (bool leaving : {false, true}) {
            gx::RefPtr<gx::Node> parent(gx::Node::create());
            std::vector<gx::WeakRef<gx::Node>> kept;
            if (leaving) stage.scene()->addChild(parent.get());
            parent->addChild(Sweeper::create());
            for (int i = 0; i < siblings; ++i) {
                gx::Node* c = gx::Node::create();
                parent->addChild(c);
                kept.emplace_back(c);
            }
            if (leaving)
                parent->removeFromParent();
            else
                stage.scene()->addChild(parent.get());
            gx::ReleasePool::instance().drain();
            EXPECT_EQ(parent->getChildrenCount(), 1u);
            for (auto& k : kept)
                EXPECT_TRUE(k.expired());
            parent->removeFromParent();
        }
    }
}

// A node gone leaves nothing filed under its address, not even the pause it took when it left the
// scene: the tables would otherwise grow with every node that ever left, and a new node made at the
// same address would start paused.
TEST(NodeLife, AFreedNodeLeavesNoPauseBehind) {
    for (bool filed : {false, true}) {
        SCOPED_TRACE(filed ? "with a timer" : "with nothing filed");
        gxtest::TestStage stage;
        gx::Node* n = gx::Node::create();
        stage.scene()->addChild(n);
        if (filed) n->schedule([](float) {}, 1.f, "t");
        const void* address = n;
        n->removeFromParent();
        gx::ReleasePool::instance().drain();
        EXPECT_FALSE(stage.scheduler().isTargetPaused(address));
    }
}

} // namespace
