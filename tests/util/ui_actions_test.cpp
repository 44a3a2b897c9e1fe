/*
 * Runs the node animation helpers on a test stage and checks the node as a helper starts, partway
 * through and after it ends. UIActionsTest gives each test a fresh stage with one node in its
 * scene. A test calls a helper, moves time on with step or advance, then compares position, scale,
 * opacity, children and running actions. Many tests first start a move of their own on the node,
 * to show whether a helper stops or spares other actions. Layouts, plists and pictures are
 * registered in process-wide instances, which TearDown empties. FrameAnimationTest adds a
 * three-picture animation on top of this.
 */
#include "core/util/ui_actions.h"

#include "core/util/node_search.h"
#include "engine/actions.h"
#include "engine/files.h"
#include "engine/layout.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"
#include "engine/widgets/recording_nodes.h"
#include "engine/widgets/widget.h"
#include "tests/support/test_stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

class UIActionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        node_ = gx::Node::create();
        // Away from the origin and with x unlike y, so a helper that ends at zero instead of at
        // the node's own place fails the position checks.
        node_->setPosition(100, 200);
        stage_.scene()->addChild(node_);
    }
    // The overlay and the texture cache outlive the fixture; left filled, they would let a later
    // test find files it never registered.
    void TearDown() override {
        gx::FileUtils::instance().clearOverlay();
        gx::TextureCache::instance().clear();
    }

    gxtest::TestStage stage_;
    gx::Node* node_ = nullptr;
};

// The void helpers pass by not crashing, and the two that return a sprite must return null. The
// closing advance gives anything scheduled by mistake a chance to run.
TEST_F(UIActionsTest, NullNodesAreIgnored) {
    UIScaleShowAction(nullptr);
    UIScaleHideAction(nullptr);
    UIShakeAction(nullptr);
    UIShockAction(nullptr, 0.1f);
    UIDropShowAction(nullptr, 50, 0.3f);
    UIDropHideAction(nullptr, 50, 0.3f);
    UIDropGiftAction(nullptr, 50, 0.3f);
    UIScoreAction(nullptr, {0, 0}, 5, "digits.png");
    EXPECT_EQ(RunAtionIn(nullptr, "anim", {0, 0}, 1, 0, 0.1f, false, {-1, -1}), nullptr);
    EXPECT_EQ(PlazaRunAtionIn(nullptr, "anim", {0, 0}, 1, 0, 0.1f, true, {-1, -1}), nullptr);
    stage_.advance(1.0);
}

TEST_F(UIActionsTest, ScaleShowPopsInAndFadesIn) {
    node_->setVisible(false);
    // Ten seconds is far longer than the pop, so this move would shift the node and remain in the
    // action count if the helper did not stop it.
    node_->runAction(gx::MoveBy::create(10.f, gx::Vec2(500, 0)));
    UIScaleShowAction(node_);
    EXPECT_FLOAT_EQ(node_->getScale(), 0.2f);
    EXPECT_EQ(node_->getOpacity(), 50);
    // The scale goes from 0.2 up to 1.05, back to 0.95 and then to 1. The dip is recorded only
    // once the peak has passed 1.04; otherwise the small scales of the start would count as the
    // minimum.
    float peak = 0.f, dip = 2.f;
    for (int i = 0; i < 24; ++i) {
        stage_.step();
        EXPECT_TRUE(node_->isVisible());
        peak = std::max(peak, node_->getScale());
        if (peak > 1.04f) dip = std::min(dip, node_->getScale());
    }
    EXPECT_NEAR(peak, 1.05f, 0.001f);
    EXPECT_NEAR(dip, 0.95f, 0.001f);
    EXPECT_FLOAT_EQ(node_->getScale(), 1.f);
    EXPECT_EQ(node_->getOpacity(), 255);
    EXPECT_EQ(node_->getPosition(), gx::Vec2(100, 200)); // the earlier move was stopped
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

// Opacity starts at 128, not 255, so that putting back the node's own value can be told from
// resetting it to full. The node ends hidden but with its old opacity and scale, ready to be shown
// again.
TEST_F(UIActionsTest, ScaleHideRestoresOpacityAndScale) {
    node_->setOpacity(128);
    UIScaleHideAction(node_);
    stage_.advance(0.2);
    EXPECT_TRUE(node_->isVisible());
    EXPECT_LT(node_->getScale(), 1.f);
    EXPECT_LT(node_->getOpacity(), 255);
    stage_.advance(0.2);
    EXPECT_FALSE(node_->isVisible());
    EXPECT_EQ(node_->getOpacity(), 128);
    EXPECT_FLOAT_EQ(node_->getScale(), 1.f);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(UIActionsTest, ShakeAndShockEndWhereTheyStarted) {
    UIShakeAction(node_);
    stage_.advance(0.1);
    // The shake shrinks the node to about 0.97 at 0.1 s and has it back at 1 by 0.2 s.
    EXPECT_NEAR(node_->getScale(), 0.97f, 0.005f);
    stage_.advance(0.1);
    EXPECT_FLOAT_EQ(node_->getScale(), 1.f);

    // The second argument is a wait before the movement. At 0.45 s nothing has changed; at 0.65 s,
    // 0.15 s past the wait, the node is displaced and slightly enlarged; by 1.65 s it is home with
    // no action left.
    UIShockAction(node_, 0.5f);
    stage_.advance(0.45);
    EXPECT_EQ(node_->getPosition(), gx::Vec2(100, 200)); // still waiting
    EXPECT_FLOAT_EQ(node_->getScale(), 1.f);
    stage_.advance(0.2);
    EXPECT_NE(node_->getPosition(), gx::Vec2(100, 200));
    EXPECT_FLOAT_EQ(node_->getScale(), 1.01f);
    stage_.advance(1.0);
    EXPECT_EQ(node_->getPosition(), gx::Vec2(100, 200));
    EXPECT_FLOAT_EQ(node_->getScale(), 1.f);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

// The three drops run one after another on the same node, so each must leave it at (100, 200) or
// the next would start from the wrong height. The distance is added to y: 200 + 80 gives the
// starting 280, and 200 + 60 gives 260 for the gift.
TEST_F(UIActionsTest, DropsComeBackHome) {
    UIDropShowAction(node_, 80, 0.4f);
    EXPECT_EQ(node_->getPosition(), gx::Vec2(100, 280));
    EXPECT_EQ(node_->getOpacity(), 50);
    stage_.advance(0.5);
    EXPECT_EQ(node_->getPosition(), gx::Vec2(100, 200));
    EXPECT_EQ(node_->getOpacity(), 255);

    UIDropHideAction(node_, 80, 0.4f);
    stage_.advance(0.3);
    EXPECT_GT(node_->getPositionY(), 200.f);
    stage_.advance(0.2);
    EXPECT_FALSE(node_->isVisible());
    EXPECT_EQ(node_->getPosition(), gx::Vec2(100, 200));
    EXPECT_FLOAT_EQ(node_->getScale(), 1.f);
    EXPECT_EQ(node_->getOpacity(), 255);

    // The node is still hidden from the previous drop, so the visibility check below shows that
    // this helper makes it visible itself. At 0.4 s it is squashed to 1.2 by 0.9, and by 0.6 s it
    // is back to scale 1.
    UIDropGiftAction(node_, 60, 0.5f);
    EXPECT_EQ(node_->getPosition(), gx::Vec2(100, 260));
    stage_.advance(0.4);
    EXPECT_NEAR(node_->getScaleX(), 1.2f, 0.01f);
    EXPECT_NEAR(node_->getScaleY(), 0.9f, 0.01f);
    stage_.advance(0.2);
    EXPECT_TRUE(node_->isVisible());
    EXPECT_EQ(node_->getPosition(), gx::Vec2(100, 200));
    EXPECT_FLOAT_EQ(node_->getScaleX(), 1.f);
    EXPECT_FLOAT_EQ(node_->getScaleY(), 1.f);
}

TEST_F(UIActionsTest, ScoreShowsSignAndDigitsThenGoes) {
    gx::TextureCache::instance().addPicture("digits.png", gx::Size(240, 30)); // columns 20 wide
    node_->runAction(gx::MoveBy::create(10.f, gx::Vec2(10, 0)));
    // Column 0 holds the plus, column 1 the minus, and digit d sits in column d + 2, twelve
    // columns in the 240 wide picture. So -305 uses 1, 5, 2, 7 and 42 uses 0, 6, 4. Negating the
    // smallest value would overflow a long long, so its digits need another way to the magnitude.
    const struct {
        long long value;
        std::vector<int> columns;
    } cases[] = {
        {-305, {1, 5, 2, 7}},
        {42, {0, 6, 4}},
        // 9223372036854775808: the magnitude of the smallest value still shows.
        {-9223372036854775807LL - 1, {1, 11, 4, 4, 5, 5, 9, 4, 2, 5, 8, 10, 7, 6, 9, 9, 7, 10, 2, 10}},
    };
    for (const auto& c : cases) {
        UIScoreAction(node_, {5, 6}, c.value, "digits.png");
        ASSERT_EQ(node_->getChildrenCount(), 1u) << c.value;
        // The previous case's row must be gone by now, since the count above allows just one
        // child; index 0 is therefore this case's row.
        gx::Node* row = node_->getChildren()[0];
        EXPECT_EQ(row->getPosition(), gx::Vec2(5, 6));
        ASSERT_EQ(row->getChildrenCount(), c.columns.size()) << c.value;
        for (std::size_t i = 0; i < c.columns.size(); ++i) {
            auto* glyph = dynamic_cast<gx::Sprite*>(row->getChildren()[i]);
            ASSERT_NE(glyph, nullptr);
            EXPECT_EQ(glyph->getTextureRect(), gx::Rect(20.f * c.columns[i], 0, 20, 30))
                << c.value << " " << i;
        }
        // The row has drifted by 100 on both axes, from (5, 6) to (105, 106). It is not touched
        // after the next advance, because by 2.3 s it has been removed from the node.
        stage_.advance(1.8); // popped, waited, drifted; still fading
        EXPECT_EQ(row->getPosition(), gx::Vec2(105, 106));
        EXPECT_GT(row->getOpacity(), 0);
        stage_.advance(0.5);
        EXPECT_EQ(node_->getChildrenCount(), 0u) << c.value;
    }
    // Three cases of 2.3 s take 6.9 s, so the ten-second move cannot have ended by itself.
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u); // the node's own move was left running

    // A value of zero and a picture that cannot be found leave no row at all, not an empty one.
    UIScoreAction(node_, {0, 0}, 0, "digits.png");
    UIScoreAction(node_, {0, 0}, 7, "missing.png");
    EXPECT_EQ(node_->getChildrenCount(), 0u);
}

// The front is set at once and the back at half the duration; the samples at 0.45 s and 0.55 s lie
// on either side of 0.5 s. At 1.05 s the turn is over while the two-second move still has time
// left, so exactly one action remains.
TEST_F(UIActionsTest, TurnCardSwitchesPictureHalfway) {
    gx::ui::ImageView* card = gx::ui::ImageView::create();
    stage_.scene()->addChild(card);
    card->runAction(gx::MoveBy::create(2.f, gx::Vec2(20, 0)));
    UITurnCardAction(card, "card/front.png", "card/back.png", 1.f);
    EXPECT_EQ(card->getTextureFile(), "card/front.png");
    stage_.advance(0.45);
    EXPECT_EQ(card->getTextureFile(), "card/front.png");
    stage_.advance(0.1);
    EXPECT_EQ(card->getTextureFile(), "card/back.png");
    stage_.advance(0.5);
    EXPECT_EQ(card->getNumberOfRunningActions(), 1u); // the move goes on
    UITurnCardAction(nullptr, "a.png", "b.png", 1.f);
}

TEST_F(UIActionsTest, ShadowMoveLeavesATrailThatGoesAway) {
    // A card at order 0 is raised to 1 to leave room for the trail beneath it, while one at 3
    // keeps its order and the trail goes to 2.
    for (int z : {0, 3}) {
        gx::ui::Widget* card = gx::ui::ImageView::create();
        card->setName("card");
        card->setTag(7);
        card->setTouchEnabled(true);
        node_->addChild(card, z);
        UIShadowMoveTo(card, {100, 0}, 0.5f, gx::Color3B::RED);
        const int raised = z < 1 ? 1 : z;
        EXPECT_EQ(card->getLocalZOrder(), raised);
        // Ten trail copies and the card itself.
        ASSERT_EQ(node_->getChildrenCount(), 11u);
        std::vector<int> opacities;
        for (gx::Node* child : node_->getChildren()) {
            if (child == card) continue;
            EXPECT_EQ(child->getLocalZOrder(), raised - 1);
            EXPECT_EQ(child->getColor(), gx::Color3B::RED);
            // The copies must be widgets for this cast to hold, and must not take touches meant
            // for the card.
            EXPECT_FALSE(dynamic_cast<gx::ui::Widget*>(child)->isTouchEnabled());
            opacities.push_back(child->getOpacity());
        }
        // The copies fade along the trail by 25 each: 230, 205 and so on down to 5.
        EXPECT_EQ(opacities, (std::vector<int>{230, 205, 180, 155, 130, 105, 80, 55, 30, 5}));
        // The copies share the card's parent, so if they kept its name or tag a search from there
        // could return one of them instead.
        EXPECT_EQ(TLSeekNodeByName(node_, "card"), card);
        EXPECT_EQ(TLSeekNodeByTag(node_, 7), card);
        stage_.advance(0.3);
        EXPECT_GT(card->getPositionX(), node_->getChildren()[0]->getPositionX()); // the trail lags behind
        stage_.advance(0.6);
        ASSERT_EQ(node_->getChildrenCount(), 1u);
        EXPECT_EQ(card->getPosition(), gx::Vec2(100, 0));
        // Empties the node for the next order, whose count of eleven would otherwise include this
        // card.
        card->removeFromParent();
    }
    UIShadowMoveTo(nullptr, {1, 1}, 0.5f, gx::Color3B::RED);
}

// The helper is given a .csb path and finds the layout registered under the same name with
// .layout.json.
TEST_F(UIActionsTest, LoopAnimationPlaysTheLayoutTimelineOverAndOver) {
    gx::FileUtils::instance().addOverlayFile("fx/glow.layout.json", R"({
  "root": {"kind": "node", "name": "glow", "children": [{"kind": "node", "name": "star"}]},
  "timeline": {"duration": 30, "tracks": [
    {"node": "star", "property": "opacity", "keys": [{"frame": 0, "value": 0}, {"frame": 30, "value": 240}]}]}
})");
    node_->runAction(gx::MoveBy::create(2.f, gx::Vec2(1, 0)));
    gx::Node* root = UILoopAnimation(node_, "fx/glow.csb", {5, 6});
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getParent(), node_);
    EXPECT_EQ(root->getPosition(), gx::Vec2(5, 6));
    gx::Node* star = root->getChildByName("star");
    ASSERT_NE(star, nullptr);
    int highest = 0;
    bool wrapped = false;
    int previous = -1;
    for (int i = 0; i < 50; ++i) {
        stage_.step();
        const int o = star->getOpacity();
        highest = std::max(highest, o);
        // The keys only rise, from 0 to 240, so an opacity below the previous step's can only mean
        // that the timeline began again.
        if (previous >= 0 && o < previous) wrapped = true;
        previous = o;
    }
    EXPECT_GE(highest, 200);
    EXPECT_TRUE(wrapped); // it starts over after frame 30
    // The one action is the test's own move: the loop neither stopped it nor put an action on the
    // parent.
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);

    // Both failures return null without adding a child, so the root from the first call is still
    // the only one.
    EXPECT_EQ(UILoopAnimation(node_, "fx/none.csb", {0, 0}), nullptr);
    EXPECT_EQ(UILoopAnimation(nullptr, "fx/glow.csb", {0, 0}), nullptr);
    EXPECT_EQ(node_->getChildrenCount(), 1u);
}

// A timeline is kept from one table to the next: each gets its own copy, and a changed file is read again.
TEST_F(UIActionsTest, LayoutTimelineIsACopyOfTheFileAsItStands) {
    // Versions of the file differ only in their duration, which therefore tells which version a
    // timeline was read from.
    auto write = [](int duration) {
        gx::FileUtils::instance().addOverlayFile(
            "fx/kept.layout.json", R"({"root": {"kind": "node", "name": "kept"}, "timeline": {"duration": )" +
                                       std::to_string(duration) + R"(, "tracks": []}})");
    };
    write(30);
    // Both references are held at once, so the two addresses compared below belong to objects that
    // are alive together.
    gx::RefPtr<gx::LayoutTimeline> first(UILayoutTimeline("fx/kept.csb"));
    gx::RefPtr<gx::LayoutTimeline> second(UILayoutTimeline("fx/kept.csb"));
    ASSERT_NE(first.get(), nullptr);
    ASSERT_NE(second.get(), nullptr);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(second->getDuration(), 30);
    // Playing one copy must not start the others, neither one handed out earlier nor one asked for
    // afterwards.
    first->gotoFrameAndPlay(10, true);
    EXPECT_FALSE(second->isPlaying());
    EXPECT_FALSE(UILayoutTimeline("fx/kept.csb")->isPlaying());

    write(45);
    gx::LayoutTimeline* changed = UILayoutTimeline("fx/kept.csb");
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->getDuration(), 45);

    // Gone, or without a timeline: none, and none kept.
    gx::FileUtils::instance().clearOverlay();
    EXPECT_EQ(UILayoutTimeline("fx/kept.csb"), nullptr);
    // The path exists again but its layout has no timeline; a result here would have to come from
    // an earlier version.
    gx::FileUtils::instance().addOverlayFile("fx/kept.layout.json", R"({"root": {"kind": "node", "name": "kept"}})");
    EXPECT_EQ(UILayoutTimeline("fx/kept.csb"), nullptr);
    EXPECT_EQ(UILayoutTimeline(nullptr), nullptr);
}

// The effect is placed inside a container node: the container takes the scale and the order, the
// effect keeps the position.
TEST_F(UIActionsTest, ParticleEffectInAScaledContainer) {
    gx::FileUtils::instance().addOverlayFile("fx/stars.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>maxParticles</key><integer>50</integer></dict></plist>)");
    node_->runAction(gx::MoveBy::create(1.f, gx::Vec2(1, 0)));
    gx::ParticleSystemQuad* effect = UIplayParticle(node_, "fx/stars.plist", {30, 40}, 1.5f, 12.7f);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getFile(), "fx/stars.plist");
    EXPECT_EQ(effect->getPosition(), gx::Vec2(30, 40));
    gx::Node* batch = effect->getParent();
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getParent(), node_);
    // The order is passed as a float and truncated: 12.7 becomes 12, where rounding would give 13.
    EXPECT_EQ(batch->getLocalZOrder(), 12);
    EXPECT_FLOAT_EQ(batch->getScale(), 1.5f);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);

    EXPECT_EQ(UIplayParticle(node_, "fx/none.plist", {0, 0}, 1.f, 0.f), nullptr);
    EXPECT_EQ(UIplayParticle(nullptr, "fx/stars.plist", {0, 0}, 1.f, 0.f), nullptr);
    EXPECT_EQ(node_->getChildrenCount(), 1u);
}

// Adds an animation folder: a data.plist with the frame count and anchor, and pictures numbered
// from 1. The base SetUp has to run because it creates node_; the inherited TearDown clears what
// is registered here.
class FrameAnimationTest : public UIActionsTest {
protected:
    void SetUp() override {
        UIActionsTest::SetUp();
        gx::FileUtils::instance().addOverlayFile("fx/boom/data.plist",
                                                 R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>Frames</key><integer>3</integer>
<key>AnchorPointX</key><real>0.25</real>
<key>AnchorPointY</key><real>0.75</real>
</dict></plist>)");
        for (int i = 1; i <= 3; ++i)
            gx::TextureCache::instance().addPicture("fx/boom/" + std::to_string(i) + ".png",
                                                    gx::Size(64, 32));
    }
};

// An anchor of {-1, -1} asks for the plist's value; another one, such as {0.5, 0}, is used as
// given, its zero included.
TEST_F(FrameAnimationTest, AnchorComesFromThePlistOnlyForMinusOne) {
    gx::Sprite* fromPlist = RunAtionIn(node_, "fx/boom", {10, 20}, 2.f, 0.f, 0.1f, true, {-1, -1});
    ASSERT_NE(fromPlist, nullptr);
    EXPECT_EQ(fromPlist->getAnchorPoint(), gx::Vec2(0.25f, 0.75f));
    EXPECT_EQ(fromPlist->getPosition(), gx::Vec2(10, 20));
    EXPECT_EQ(fromPlist->getLocalZOrder(), 99);
    EXPECT_FLOAT_EQ(fromPlist->getScale(), 2.f);
    EXPECT_EQ(fromPlist->getParent(), node_);
    // Before time moves on the sprite shows the last picture, not the first.
    EXPECT_EQ(fromPlist->getSpriteFrame()->getTexturePath(), "fx/boom/3.png");

    gx::Sprite* given = RunAtionIn(node_, "fx/boom", {0, 0}, 1.f, 0.f, 0.1f, true, {0.5f, 0.f});
    ASSERT_NE(given, nullptr);
    EXPECT_EQ(given->getAnchorPoint(), gx::Vec2(0.5f, 0.f));

    EXPECT_EQ(RunAtionIn(node_, "fx/none", {0, 0}, 1.f, 0.f, 0.1f, true, {-1, -1}), nullptr);
    EXPECT_EQ(node_->getChildrenCount(), 2u);
}

// Three frames of 0.1 s last 0.3 s. At 0.15 s the second is showing; by 0.4 s the sprite has been
// removed, so only the parent is checked.
TEST_F(FrameAnimationTest, PlayedOnceThenRemoved) {
    gx::Sprite* sprite = RunAtionIn(node_, "fx/boom", {0, 0}, 1.f, 0.f, 0.1f, false, {-1, -1});
    ASSERT_NE(sprite, nullptr);
    stage_.advance(0.15);
    EXPECT_EQ(sprite->getSpriteFrame()->getTexturePath(), "fx/boom/2.png");
    stage_.advance(0.25);
    EXPECT_EQ(node_->getChildrenCount(), 0u);
}

// One round is 0.3 s of playing and 0.5 s hidden, 0.8 s in all. The checks fall at 0.2 s in the
// play, at 0.5 s in the pause and at 0.9 s, 0.1 s into the second round.
TEST_F(FrameAnimationTest, LoopHidesDuringThePause) {
    gx::Sprite* sprite = RunAtionIn(node_, "fx/boom", {0, 0}, 1.f, 0.5f, 0.1f, true, {-1, -1});
    ASSERT_NE(sprite, nullptr);
    stage_.advance(0.2);
    EXPECT_TRUE(sprite->isVisible());
    stage_.advance(0.3); // 0.5 s: played through, waiting
    EXPECT_FALSE(sprite->isVisible());
    stage_.advance(0.4); // 0.9 s: playing again
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_EQ(sprite->getParent(), node_);
}

// Here the argument that sets the pause in RunAtionIn is the length of a fade-in that runs
// alongside the loop, and 0 shows the sprite at full opacity. After 1.1 s the one-second fade is
// done and only the repeat is left running.
TEST_F(FrameAnimationTest, PlazaLoopFadesInWhileRepeating) {
    gx::Sprite* fading = PlazaRunAtionIn(node_, "fx/boom", {0, 0}, 1.f, 1.f, 0.1f, true, {-1, -1});
    ASSERT_NE(fading, nullptr);
    EXPECT_EQ(fading->getOpacity(), 0);
    gx::Sprite* shown = PlazaRunAtionIn(node_, "fx/boom", {0, 0}, 1.f, 0.f, 0.1f, true, {-1, -1});
    ASSERT_NE(shown, nullptr);
    stage_.advance(0.5);
    EXPECT_GT(fading->getOpacity(), 0);
    EXPECT_LT(fading->getOpacity(), 255);
    EXPECT_EQ(shown->getOpacity(), 255);
    stage_.advance(0.6);
    EXPECT_EQ(fading->getOpacity(), 255);
    EXPECT_TRUE(fading->isVisible()); // no hidden pause in this loop
    EXPECT_EQ(fading->getNumberOfRunningActions(), 1u);

    gx::Sprite* once = PlazaRunAtionIn(node_, "fx/boom", {0, 0}, 1.f, 1.f, 0.1f, false, {-1, -1});
    ASSERT_NE(once, nullptr);
    stage_.advance(0.5);
    // Played once, the third sprite is gone after its 0.3 s of frames; the two counted are the
    // loops.
    EXPECT_EQ(node_->getChildrenCount(), 2u);
}

} // namespace
