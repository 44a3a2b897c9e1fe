/*
 * Checks how actions change a node over time, how sequences, spawns and repeats share out a step,
 * and how actions stop, pause and end with their node. Apart from the table of curves, each test
 * owns a TestStage and moves its clock by hand with step and advance, so the results don't depend
 * on real time. The first step after runAction only puts an action in its start state and ignores
 * its dt, which is why many tests take one empty step before the steps they measure.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions.h"
#include "engine/scene.h"
#include "tests/support/test_stage.h"

namespace {

using gx::Vec2;

// The node starts at the origin and is kept alive by the scene. It has to be on the scene, as
// actions on a node outside it wait.
gx::Node* addNode(gxtest::TestStage& stage) {
    gx::Node* n = gx::Node::create();
    stage.scene()->addChild(n);
    return n;
}

TEST(IntervalActions, FirstStepShowsTheStartState) {
    gxtest::TestStage stage;
    gx::Node* n = addNode(stage);
    // 60 units in one second make one unit per default step, so the position counts the steps
    // taken.
    n->runAction(gx::MoveBy::create(1.f, Vec2(60, 0)));
    stage.step();
    EXPECT_FLOAT_EQ(n->getPositionX(), 0.f);
    for (int i = 0; i < 59; ++i)
        stage.step();
    // 59 small steps add up with rounding error, hence the tolerance. The final step lands on the
    // end value itself and can be compared more tightly.
    EXPECT_NEAR(n->getPositionX(), 59.f, 1e-3);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    stage.step();
    EXPECT_FLOAT_EQ(n->getPositionX(), 60.f);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

// An action of the engine's user kind: only update(t) is written.
class RecordingAction : public gx::ActionInterval {
public:
    // The vector is borrowed and must outlive the action. The action is autoreleased, so it lasts
    // only if something such as runAction keeps it.
    static RecordingAction* create(float d, std::vector<float>* ts) {
        auto* a = new RecordingAction();
        a->initWithDuration(d);
        a->ts_ = ts;
        a->autorelease();
        return a;
    }
    void update(float t) override { ts_->push_back(t); }
    // Copies write to the same vector as the original.
    RecordingAction* clone() const override { return create(duration_, ts_); }
    RecordingAction* reverse() const override { return create(duration_, ts_); }

private:
    std::vector<float>* ts_ = nullptr;
};

TEST(IntervalActions, SubclassSeesTimeFromZeroToOne) {
    gxtest::TestStage stage;
    gx::Node* n = addNode(stage);
    std::vector<float> ts;
    n->runAction(RecordingAction::create(0.5f, &ts));
    stage.step(0.3);  // first tick: dt ignored
    stage.step(0.25); // 0.5
    stage.step(0.5);  // past the end: clamped
    // The action ended with the step before, so this one must add no fourth entry.
    stage.step(0.5);
    EXPECT_EQ(ts, (std::vector<float>{0.f, 0.5f, 1.f}));
}

TEST(CompositeActions, OneLargeStepRunsEveryCrossedCallInOrder) {
    gxtest::TestStage stage;
    gx::Node* n = addNode(stage);
    std::vector<std::string> log;
    // Logs the name with the node's x at the moment of the call. The cast cuts off decimals, so a
    // move ending a hair short of 11 would log 10.
    auto note = [&](const std::string& s) {
        return gx::CallFunc::create(
            [&log, n, s] { log.push_back(s + "@" + std::to_string(int(n->getPositionX()))); });
    };
    n->runAction(gx::Sequence::create(
        gx::DelayTime::create(0.5f), note("a"), gx::MoveBy::create(0.5f, Vec2(10, 0)), note("b"),
        gx::Repeat::create(gx::Sequence::create(gx::MoveBy::create(0.1f, Vec2(1, 0)), note("r"), nullptr), 3),
        gx::DelayTime::create(1.f), note("c"), nullptr));
    stage.step();
    // The whole sequence lasts 0.5 + 0.5 + 3 * 0.1 + 1 = 2.3 seconds, so this one step crosses all
    // of it. Each move must reach its end before the call after it runs, or the logged positions
    // would be wrong.
    stage.step(10.0);
    EXPECT_EQ(log, (std::vector<std::string>{"a@0", "b@10", "r@11", "r@12", "r@13", "c@13"}));
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST(CompositeActions, RepeatForeverRunsEachRoundItCrosses) {
    gxtest::TestStage stage;
    gx::Node* n = addNode(stage);
    int calls = 0;
    n->runAction(gx::RepeatForever::create(
        gx::Sequence::create(gx::DelayTime::create(0.25f), gx::CallFunc::create([&] { ++calls; }), nullptr)));
    stage.step();
    // One second holds four rounds of 0.25. That length is exact in binary, so the fourth round
    // ends right on the step's edge and still counts.
    stage.step(1.0);
    EXPECT_EQ(calls, 4);
    stage.advance(0.5);
    EXPECT_EQ(calls, 6);
    // The action has no end of its own and stays in the running count.
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
}

TEST(CompositeActions, SpawnRunsSideBySideAndMovesAddUp) {
    gxtest::TestStage stage;
    gx::Node* n = addNode(stage);
    n->setPosition(100, 100);
    n->runAction(
        gx::Spawn::create(gx::MoveBy::create(1.f, Vec2(10, 0)), gx::ScaleTo::create(0.5f, 2.f), nullptr));
    // A second move at the same time: both shares land.
    n->runAction(gx::MoveBy::create(1.f, Vec2(0, -20)));
    stage.step();
    stage.step(0.5);
    EXPECT_FLOAT_EQ(n->getScale(), 2.f);
    // Halfway, x has gained 5 of 10 and y has lost 10 of 20. If each move wrote its own start plus
    // its share, the later one would put x back to 100.
    EXPECT_FLOAT_EQ(n->getPositionX(), 105.f);
    EXPECT_FLOAT_EQ(n->getPositionY(), 90.f);
    stage.step(0.5);
    EXPECT_EQ(n->getPosition(), Vec2(110, 80));
}

TEST(InstantActions, EachChangesItsProperty) {
    gxtest::TestStage stage;
    gx::Node* n = addNode(stage);
    gx::Node* seen = nullptr;
    n->setVisible(false);
    n->runAction(gx::Sequence::create(gx::Show::create(), gx::Place::create(Vec2(3, 4)),
                                      gx::FlipX::create(true),
                                      gx::CallFuncN::create([&](gx::Node* t) { seen = t; }), nullptr));
    // Instant actions take no time, so the whole sequence finishes within the first step.
    stage.step();
    EXPECT_TRUE(n->isVisible());
    EXPECT_EQ(n->getPosition(), Vec2(3, 4));
    EXPECT_TRUE(n->isFlippedX());
    EXPECT_EQ(seen, n);

    // Watches the node without keeping it alive.
    gx::WeakRef<gx::Node> weak(n);
    n->runAction(gx::Sequence::create(gx::DelayTime::create(0.1f), gx::Hide::create(),
                                      gx::RemoveSelf::create(), nullptr));
    stage.advance(0.2);
    // The node removed itself from inside its own running action. That it is gone shows that
    // neither the scene nor the action still holds it.
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(stage.scene()->getChildrenCount(), 0u);
}

TEST(IntervalActions, PropertyActionsReachTheirEnds) {
    gxtest::TestStage stage;
    gx::Node* n = addNode(stage);
    n->setOpacity(128);
    n->setRotation(350);
    n->runAction(gx::Spawn::create(gx::FadeOut::create(0.5f), gx::RotateTo::create(0.5f, 10.f),
                                   gx::SkewBy::create(0.5f, 5.f, -5.f), gx::TintTo::create(0.5f, 10, 20, 30),
                                   gx::JumpBy::create(0.5f, Vec2(40, 0), 30.f, 2), nullptr));
    stage.step();
    // Two jumps in 0.5 seconds take 0.25 each, so 0.125 is the middle of the first, at the full
    // height of 30.
    stage.step(0.125); // a quarter: top of the first jump
    EXPECT_FLOAT_EQ(n->getPositionY(), 30.f);
    // From 350 to 10 the short way is +20, and a quarter of that is 5.
    EXPECT_NEAR(n->getRotation(), 355.f, 1e-3); // the short way, through 360
    stage.step(0.375);
    EXPECT_EQ(n->getOpacity(), 0);
    // The angle is left at 350 + 20 and not wrapped to 10.
    EXPECT_NEAR(n->getRotation(), 370.f, 1e-3);
    EXPECT_FLOAT_EQ(n->getSkewX(), 5.f);
    EXPECT_FLOAT_EQ(n->getSkewY(), -5.f);
    EXPECT_EQ(n->getColor(), gx::Color3B(10, 20, 30));
    EXPECT_EQ(n->getPosition(), Vec2(40, 0));
}

TEST(IntervalActions, BlinkRestoresVisibility) {
    gxtest::TestStage stage;
    gx::Node* n = addNode(stage);
    n->runAction(gx::Blink::create(1.f, 4));
    stage.step();
    std::vector<bool> seen;
    for (int i = 0; i < 8; ++i) {
        // Four blinks a second make phases of 0.125, hidden first. Sampling 0.01 before each phase
        // ends keeps rounding at the edge from deciding the result.
        stage.step(0.125 - 0.01);
        seen.push_back(n->isVisible());
        stage.step(0.01);
    }
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true, false, true, false, true}));
    EXPECT_TRUE(n->isVisible());
}

TEST(Eases, CurvesAtKnownPoints) {
    struct Case {
        gx::EaseCurve curve;
        float rate;
        float t;
        float expected;
    };
    // The expected values follow from the formulas: In at rate 2 is 0.5 squared = 0.25, Out is the
    // square root of 0.25 = 0.5, and ExponentialOut is 1 - 2^-5 = 0.96875. The Back curves leave
    // the range 0 to 1 in between, but must still end at 1.
    const Case cases[] = {
        {gx::EaseCurve::In, 2.f, 0.5f, 0.25f},
        {gx::EaseCurve::Out, 2.f, 0.25f, 0.5f},
        {gx::EaseCurve::InOut, 2.f, 0.25f, 0.125f},
        {gx::EaseCurve::InOut, 2.f, 0.75f, 0.875f},
        {gx::EaseCurve::SineIn, 0, 0.5f, 0.29289322f},
        {gx::EaseCurve::SineOut, 0, 0.5f, 0.70710678f},
        {gx::EaseCurve::SineInOut, 0, 0.25f, 0.14644661f},
        {gx::EaseCurve::ExponentialOut, 0, 0.5f, 0.96875f},
        {gx::EaseCurve::ExponentialIn, 0, 0.5f, 0.03125f - 0.001f},
        {gx::EaseCurve::BackIn, 0, 0.5f, -0.0876975f},
        {gx::EaseCurve::BackOut, 0, 0.5f, 1.0876975f},
        {gx::EaseCurve::BackOut, 0, 1.f, 1.f},
        {gx::EaseCurve::BounceOut, 0, 1.f, 1.f},
        {gx::EaseCurve::BounceOut, 0, 0.5f, 0.765625f},
        {gx::EaseCurve::ElasticOut, 0.3f, 1.f, 1.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.curve));
        // easeTime takes the time before the rate, the other way round from the fields of Case.
        EXPECT_NEAR(gx::easeTime(c.curve, c.t, c.rate), c.expected, 1e-5);
    }
}

TEST(Eases, WrapAnActionAndReverse) {
    gxtest::TestStage stage;
    gx::Node* n = addNode(stage);
    n->runAction(gx::EaseBackOut::create(gx::MoveTo::create(1.f, Vec2(100, 0))));
    stage.step();
    stage.step(0.5);
    // BackOut gives 1.0876975 at half time, times the distance of 100.
    EXPECT_NEAR(n->getPositionX(), 108.76975f, 1e-3); // overshoots on the way
    stage.step(0.5);
    EXPECT_FLOAT_EQ(n->getPositionX(), 100.f);

    auto* rev = gx::EaseSineIn::create(gx::MoveBy::create(1.f, Vec2(10, 0)))->reverse();
    // Played backwards, a slow start becomes a slow end, so reversing has to swap the curve as
    // well as the move.
    EXPECT_EQ(static_cast<gx::ActionEase*>(rev)->curve(), gx::EaseCurve::SineOut);
}

TEST(NodeActions, StopGetPauseAndResumeByTag) {
    gxtest::TestStage stage;
    gx::Node* n = addNode(stage);
    auto* a = gx::MoveBy::create(1.f, Vec2(60, 0));
    a->setTag(7);
    auto* b = gx::RotateBy::create(1.f, 60.f);
    b->setTag(8);
    n->runAction(a);
    n->runAction(b);
    // An action can be found by its tag at once, before any step has run.
    EXPECT_EQ(n->getActionByTag(7), a);
    EXPECT_EQ(n->getActionByTag(9), nullptr);
    stage.step();
    stage.step(0.25);
    // Stops the move a quarter of the way, at x = 15, where it must stay to the end of the test.
    n->stopActionByTag(7);
    EXPECT_EQ(n->getActionByTag(7), nullptr);
    n->pause();
    stage.step(0.25);
    // The step taken while paused added nothing: still 0.25 seconds at 60 degrees a second.
    EXPECT_FLOAT_EQ(n->getRotation(), 15.f);
    n->resume();
    stage.step(0.25);
    // Resuming goes on from where it paused, without catching up the lost time.
    EXPECT_FLOAT_EQ(n->getRotation(), 30.f);
    EXPECT_FLOAT_EQ(n->getPositionX(), 15.f);
    n->stopAllActions();
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST(NodeActions, StopAllInsideACallbackOfTheRunningSequence) {
    gxtest::TestStage stage;
    gx::Node* n = addNode(stage);
    int after = 0;
    // The callback stops the very sequence that is calling it. The sequence has to outlive the
    // call and then not move on to its remaining actions.
    n->runAction(gx::Sequence::create(gx::CallFunc::create([n] { n->stopAllActions(); }),
                                      gx::DelayTime::create(1.f), gx::CallFunc::create([&] { ++after; }),
                                      nullptr));
    stage.advance(2.0);
    // Two seconds would have been enough to reach the second call.
    EXPECT_EQ(after, 0);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

// The table of running actions keeps what a target's last action leaves for the next target it files.
TEST(NodeActions, ANewTargetRunsAsNewAfterAnotherTargetsActionsEnded) {
    gxtest::TestStage stage;
    gx::Node* paused = addNode(stage);
    paused->runAction(gx::MoveBy::create(1.f, Vec2(60, 0)));
    paused->pause();
    // Ends the last action of a target while it is paused. That pause must not pass to the nodes
    // filed after it.
    paused->stopAllActions();
    // More actions than are released from the stack at once; each goes, once.
    gx::Node* busy = addNode(stage);
    for (int i = 0; i < 12; ++i)
        busy->runAction(gx::MoveBy::create(1.f, Vec2(1, 0)));
    EXPECT_EQ(busy->getNumberOfRunningActions(), 12u);
    busy->stopAllActions();
    EXPECT_EQ(busy->getNumberOfRunningActions(), 0u);

    gx::Node* fresh = addNode(stage);
    fresh->runAction(gx::MoveBy::create(1.f, Vec2(60, 0)));
    // Were the pause carried over, this node would stand at 0 below instead of 30.
    EXPECT_EQ(fresh->getNumberOfRunningActions(), 1u);
    stage.step();
    stage.step(0.5);
    EXPECT_FLOAT_EQ(fresh->getPositionX(), 30.f);
    // Its twelve moves were stopped before any step, so none of them moved it.
    EXPECT_FLOAT_EQ(busy->getPositionX(), 0.f);
    // The first target, resumed, files again as a running one.
    paused->resume();
    paused->runAction(gx::MoveBy::create(1.f, Vec2(60, 0)));
    stage.step();
    stage.step(0.5);
    EXPECT_FLOAT_EQ(paused->getPositionX(), 30.f);
}

TEST(NodeLife, ActionsAndTimersPauseOffTheSceneAndEndOnCleanup) {
    gxtest::TestStage stage;
    gx::Node* n = gx::Node::create();
    int ticks = 0;
    // Started before the node is on the scene: waits.
    n->runAction(gx::MoveBy::create(1.f, Vec2(60, 0)));
    n->schedule([&](float) { ++ticks; }, 0.5f, "tick");
    // Long enough for the timer to fire and the move to finish if they ran off the scene.
    stage.advance(1.0);
    EXPECT_EQ(ticks, 0);
    EXPECT_FLOAT_EQ(n->getPositionX(), 0.f);

    stage.scene()->addChild(n);
    stage.advance(0.5);
    EXPECT_EQ(ticks, 1);
    // Kept to compare with later; only the direction is checked, not an exact distance.
    float x = n->getPositionX();
    EXPECT_GT(x, 0.f);

    // Off the scene without cleanup: everything holds.
    n->retain();
    n->removeFromParentAndCleanup(false);
    stage.advance(3.0);
    EXPECT_EQ(ticks, 1);
    EXPECT_FLOAT_EQ(n->getPositionX(), x);
    stage.scene()->addChild(n);
    n->release();
    stage.advance(0.5);
    // The timer went on from its held state: the three seconds off the scene caused no extra
    // ticks.
    EXPECT_EQ(ticks, 2);
    EXPECT_GT(n->getPositionX(), x);

    gx::WeakRef<gx::Node> weak(n);
    // This removal does clean up, and the scene held the last reference, so the node goes at once.
    n->removeFromParent();
    EXPECT_TRUE(weak.expired());
    // Neither the action manager nor the scheduler may keep an entry for a node that is gone.
    EXPECT_EQ(stage.stage().actionManager().getNumberOfRunningActions(), 0u);
    EXPECT_EQ(stage.scheduler().timerCount(), 0u);
}

} // namespace
