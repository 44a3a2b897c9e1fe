/*
 * Checks that ActionNumTo takes a node through its points in jumps, ticks when the position
 * changes and finishes on the last point, with and without easing. The fixture puts a node on a
 * test stage and replaces the game's sound player with a recorder; the tests then drive frames and
 * compare positions and recorded paths. The spline test at the end calls its function directly and
 * needs no stage.
 */
#include "core/util/action_num_to.h"

#include "core/util/platform_hooks.h"
#include "engine/node.h"
#include "tests/support/test_stage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ActionNumToTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda holds this, so it must not stay installed after the fixture is gone; TearDown
        // replaces it with an empty player.
        setGameSoundPlayer([this](const char* path) {
            sounds_.push_back(path);
            return true;
        });
        node_ = gx::Node::create();
        stage_.scene()->addChild(node_);
    }
    void TearDown() override { setGameSoundPlayer({}); }

    // Runs the action to its end, one frame at a time, and returns the index of the point the node sat
    // on after each frame whenever it changed.
    std::vector<int> run(ActionNumTo* action, const std::vector<gx::Vec2>& points) {
        node_->runAction(action);
        std::vector<int> visited;
        // The limit of 1000 frames keeps an action that never ends from hanging the test.
        for (int frame = 0; frame < 1000 && node_->getNumberOfRunningActions() > 0; ++frame) {
            stage_.step();
            for (int i = 0; i < static_cast<int>(points.size()); ++i) {
                // The comparison is exact: a frame that leaves the node on none of the points
                // records nothing.
                if (points[static_cast<std::size_t>(i)] != node_->getPosition()) continue;
                if (visited.empty() || visited.back() != i) visited.push_back(i);
                // The first match wins, so of two equal points only the lower index can appear.
                break;
            }
        }
        return visited;
    }

    gxtest::TestStage stage_;
    gx::Node* node_ = nullptr;
    std::vector<std::string> sounds_;
};

// All five points differ, so a position stands for one index and each step is a real move.
const std::vector<gx::Vec2> kFive = {{0, 0}, {10, 0}, {20, 5}, {30, 0}, {40, 5}};

TEST_F(ActionNumToTest, EasedPointsAreVisitedInOrderAndEndOnTheLast) {
    for (bool eased : {true, false}) {
        // Both passes share the fixture, so the first pass's ticks would otherwise count in the
        // second.
        sounds_.clear();
        node_->setPosition(kFive[0]);
        const std::vector<int> visited = run(ActionNumTo::create(1.0f, kFive, 0.f, eased), kFive);
        EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 3, 4})) << eased;
        EXPECT_EQ(node_->getPosition(), kFive[4]) << eased;
        // Starting on the first point, only the four jumps tick.
        EXPECT_EQ(sounds_, std::vector<std::string>(4, ActionNumTo::kTickSound)) << eased;
    }
}

TEST_F(ActionNumToTest, LandsOnTheLastPointExactlyAtTheEnd) {
    node_->setPosition(kFive[0]);
    ActionNumTo* action = ActionNumTo::create(1.0f, kFive, 0.f, true);
    node_->runAction(action);
    stage_.advance(0.99);
    EXPECT_NE(node_->getPosition(), kFive[4]); // eased: the last jump waits for the very end
    // 0.99 + 0.05 = 1.04 seconds, just past the duration of 1.
    stage_.advance(0.05);
    EXPECT_EQ(node_->getPosition(), kFive[4]);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionNumToTest, ARepeatedPointPlaysNoTick) {
    const std::vector<gx::Vec2> points = {{0, 0}, {5, 5}, {5, 5}, {9, 9}};
    node_->setPosition({0, 0});
    run(ActionNumTo::create(0.5f, points, 0.f, false), points);
    // Three steps but two ticks: one on reaching (5, 5), one on reaching (9, 9).
    EXPECT_EQ(sounds_.size(), 2u);
    EXPECT_EQ(node_->getPosition(), gx::Vec2(9, 9));
}

TEST_F(ActionNumToTest, FewerThanTwoPointsDoNotDivideByZero) {
    node_->setPosition({1, 1});
    run(ActionNumTo::create(0.2f, {{7, 7}}, 0.f, true), {{7, 7}});
    EXPECT_EQ(node_->getPosition(), gx::Vec2(7, 7));
    EXPECT_EQ(sounds_.size(), 1u);
    // With no points the node stays where the previous run left it.
    run(ActionNumTo::create(0.2f, {}, 0.f, true), {});
    EXPECT_EQ(node_->getPosition(), gx::Vec2(7, 7));
}

TEST_F(ActionNumToTest, EaseCurveAndCopies) {
    ActionNumTo* eased = ActionNumTo::create(2.f, kFive, 0.3f, true);
    // The values fit 2^(12t - 7) up to the middle and 1 - 2^(5 - 12t) after it: 0.25 gives 1/16
    // and 0.75 gives 15/16. At 0 the curve is already slightly above zero.
    EXPECT_FLOAT_EQ(eased->changeTime(0.f), 0.0078125f);
    EXPECT_FLOAT_EQ(eased->changeTime(0.25f), 0.0625f);
    EXPECT_FLOAT_EQ(eased->changeTime(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(eased->changeTime(0.75f), 0.9375f);
    EXPECT_FLOAT_EQ(ActionNumTo::create(1.f, kFive, 0.f, false)->changeTime(0.3f), 0.3f);

    ActionNumTo* copy = eased->clone();
    EXPECT_EQ(copy->getPoints(), kFive);
    EXPECT_FLOAT_EQ(copy->getDuration(), 2.f);
    EXPECT_FLOAT_EQ(copy->getTension(), 0.3f);
    EXPECT_TRUE(copy->isEased());
    ActionNumTo* back = eased->reverse();
    EXPECT_EQ(back->getPoints(), std::vector<gx::Vec2>(kFive.rbegin(), kFive.rend()));
    EXPECT_FLOAT_EQ(back->getTension(), 0.3f);

    node_->setPosition(kFive[4]);
    const std::vector<gx::Vec2> backPoints = back->getPoints(); // the action is gone once it ends
    // The indexes refer to the reversed list, so they rise again although the node travels from
    // kFive[4] to kFive[0].
    EXPECT_EQ(run(back, backPoints), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(node_->getPosition(), kFive[0]);
}

TEST(CardinalSpline, EndsAndTension) {
    const gx::Vec2 p0(0, 0), p1(10, 0), p2(20, 10), p3(30, 10);
    // The fifth argument is the tension and the sixth the place on the curve, where 0 gives p1 and
    // 1 gives p2.
    EXPECT_EQ(ccCardinalSplineAt2(p0, p1, p2, p3, 0.5f, 0.f), p1);
    EXPECT_EQ(ccCardinalSplineAt2(p0, p1, p2, p3, 0.5f, 1.f), p2);
    // Tension 1 is the straight segment between p1 and p2 with smooth-step timing.
    const gx::Vec2 mid = ccCardinalSplineAt2(p0, p1, p2, p3, 1.f, 0.5f);
    // Smooth-step maps 0.5 to itself, which gives the midpoint: (10 + 20) / 2 = 15 and (0 + 10) /
    // 2 = 5.
    EXPECT_FLOAT_EQ(mid.x, 15.f);
    EXPECT_FLOAT_EQ(mid.y, 5.f);
}

} // namespace
