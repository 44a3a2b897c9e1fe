/*
 * Checks which nodes hear a touch or the back key, and in what order. Layers on a test stage write
 * each event they get to the shared g_log; helpers such as tap and drag send the input, and the
 * log is compared with the expected order. As the log is global, each test that reads it clears it
 * before the input it checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/layer.h"
#include "tools/world/input.h"
#include "tests/support/test_stage.h"

namespace {

using gx::Vec2;

std::vector<std::string> g_log;

class TouchLayer : public gx::Layer {
public:
    // The name is what the layer signs its log lines with. By default it claims and swallows
    // touches, so a layer behind it hears nothing.
    static TouchLayer* create(const std::string& name, bool claim = true, bool swallow = true) {
        auto* l = new TouchLayer();
        l->init();
        l->setName(name);
        l->claim_ = claim;
        l->setSwallowsTouches(swallow);
        l->setTouchEnabled(true);
        l->setKeyboardEnabled(true);
        l->autorelease();
        return l;
    }
    bool onTouchBegan(gx::Touch*, gx::Event*) override {
        g_log.push_back(getName() + ".began");
        // True claims the touch: only then do the moves and the end of it come to this layer.
        return claim_;
    }
    void onTouchMoved(gx::Touch*, gx::Event*) override { g_log.push_back(getName() + ".moved"); }
    void onTouchEnded(gx::Touch* t, gx::Event*) override {
        g_log.push_back(getName() + ".ended@" + std::to_string(int(t->getLocation().x)));
    }
    void onTouchCancelled(gx::Touch*, gx::Event*) override { g_log.push_back(getName() + ".cancelled"); }
    void onKeyReleased(gx::KeyCode key, gx::Event* e) override {
        if (key != gx::KeyCode::KEY_BACK) return;
        g_log.push_back(getName() + ".back");
        // Keeps the key from layers further back.
        if (stopBack) e->stopPropagation();
    }
    bool stopBack = false;

private:
    bool claim_ = true;
};

struct DispatchCase {
    const char* name;
    bool frontClaims;
    bool frontSwallows;
    std::vector<std::string> expected;
};

// A layer in front can hide a touch from those behind only if it both claims and swallows it;
// swallowing without a claim has no effect.
TEST(TouchDispatch, FrontToBackWithClaimsAndSwallowing) {
    const DispatchCase cases[] = {
        {"front claims and swallows", true, true, {"front.began", "front.ended@5"}},
        {"front claims, lets through",
         true,
         false,
         {"front.began", "back.began", "front.ended@5", "back.ended@5"}},
        {"front declines", false, true, {"front.began", "back.began", "back.ended@5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gxtest::TestStage stage;
        g_log.clear();
        // Drawn later means in front: the higher z, or the later arrival at equal z.
        stage.scene()->addChild(TouchLayer::create("front", c.frontClaims, c.frontSwallows), 1);
        stage.scene()->addChild(TouchLayer::create("back"), 0);
        gxtest::tap(Vec2(5, 5));
        EXPECT_EQ(g_log, c.expected);
    }
}

TEST(TouchDispatch, MovesGoToClaimersAndTheEndIsEndedOrCancelled) {
    gxtest::TestStage stage;
    g_log.clear();
    stage.scene()->addChild(TouchLayer::create("a"));
    gxtest::drag(Vec2(0, 0), Vec2(30, 0), 3);
    // One moved event for each of the drag's three steps, and the end at the drag's target.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.began", "a.moved", "a.moved", "a.moved", "a.ended@30"}));
    g_log.clear();
    gxtest::touchDown(Vec2(1, 1));
    gxtest::touchCancel(Vec2(1, 1));
    gxtest::touchUp(Vec2(1, 1)); // nothing left to end
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.began", "a.cancelled"}));
}

TEST(TouchDispatch, HiddenAndDetachedNodesHearNothing) {
    gxtest::TestStage stage;
    g_log.clear();
    auto* hidden = TouchLayer::create("hidden");
    hidden->setVisible(false);
    stage.scene()->addChild(hidden, 2);
    auto* back = TouchLayer::create("back");
    stage.scene()->addChild(back);
    gxtest::tap(Vec2(5, 5));
    EXPECT_EQ(g_log, (std::vector<std::string>{"back.began", "back.ended@5"}));
    g_log.clear();
    // The parent is on no scene, so its child hears nothing although its touch is enabled.
    gx::Layer::create()->addChild(TouchLayer::create("offstage"));
    // With this one off as well, nobody is left to log the tap.
    back->setTouchEnabled(false);
    gxtest::tap(Vec2(5, 5));
    EXPECT_TRUE(g_log.empty());
}

TEST(TouchDispatch, BackKeyFrontToBackUntilStopped) {
    gxtest::TestStage stage;
    g_log.clear();
    auto* top = TouchLayer::create("top");
    stage.scene()->addChild(TouchLayer::create("bottom"));
    // Added second at equal z, so it is in front and gets the key first.
    stage.scene()->addChild(top);
    gxtest::pressBack();
    EXPECT_EQ(g_log, (std::vector<std::string>{"top.back", "bottom.back"}));
    g_log.clear();
    top->stopBack = true;
    gxtest::pressBack();
    EXPECT_EQ(g_log, (std::vector<std::string>{"top.back"}));
}

TEST(TouchHelpers, TapNodeByPathHitsItsCentre) {
    gxtest::TestStage stage;
    g_log.clear();
    gx::Node* panel = gx::Node::create();
    panel->setPosition(100, 100);
    stage.scene()->addChild(panel, 0, "Panel");
    gx::Node* button = gx::Node::create();
    button->setContentSize(gx::Size(40, 20));
    button->setPosition(10, 10);
    panel->addChild(button, 0, "Button");
    auto* l = gx::TouchListener::create();
    Vec2 at;
    l->onTouchBegan = [&](gx::Touch* t, gx::Event* e) {
        at = t->getLocation();
        EXPECT_EQ(e->getCurrentTarget(), button);
        return true;
    };
    button->addTouchListener(l);
    EXPECT_TRUE(gxtest::tapNode("Panel/Button"));
    // Panel at 100 plus button at 10 plus half its size of 40 by 20 gives 130 and 120.
    EXPECT_EQ(at, Vec2(130, 120));
    // A path that leads to no node makes tapNode return false, so tests can assert on it.
    EXPECT_FALSE(gxtest::tapNode("Panel/Nothing"));
}

} // namespace
