/*
 * Composes engine actions into sequences and spawns and hands them to the node with runAction. The
 * calls return at once, and the movement follows as the engine steps the actions. Effects that
 * stop a node's running actions do so first, then set the start state directly, so the node is
 * right before its first step. What a later callback needs is captured by value, since the
 * function has long returned by then. The two folder players share playFolder and differ in one
 * flag; UILoopAnimation gets its timeline through UILayoutTimeline.
 */
#include "core/util/ui_actions.h"

#include "engine/actions.h"
#include "engine/animation.h"
#include "engine/layout.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"
#include "engine/widgets/recording_nodes.h"
#include "engine/widgets/widget.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace gx;

void UIScaleShowAction(Node* node) {
    if (!node) return;
    node->stopAllActions();
    // The start state is set here, not by an action, so a call in the middle of an earlier pop
    // begins again from 0.2. Scale and fade then run side by side, 0.3 s each.
    node->setScale(0.2f);
    node->setOpacity(50);
    node->runAction(Sequence::create(Show::create(), ScaleTo::create(0.1f, 1.05f),
                                     ScaleTo::create(0.1f, 0.95f), ScaleTo::create(0.1f, 1.f), nullptr));
    node->runAction(FadeIn::create(0.3f));
}

void UIScaleHideAction(Node* node) {
    if (!node) return;
    // Read before the 255 below overwrites it; the closing callback gives it back so the next show
    // does not inherit a faded node.
    const uint8_t opacity = node->getOpacity();
    node->stopAllActions();
    node->setScale(1.f);
    node->setOpacity(255);
    // The fade runs inside the sequence, so its last step cannot land after the opacity is restored.
    auto* shrink = Sequence::create(ScaleTo::create(0.1f, 1.05f), ScaleTo::create(0.2f, 0.2f), nullptr);
    // Hide comes before the callback: putting opacity and scale back while the node was still
    // visible would flash it at full size.
    node->runAction(Sequence::create(Show::create(), Spawn::create(shrink, FadeOut::create(0.3f), nullptr),
                                     Hide::create(), CallFuncN::create([opacity](Node* n) {
                                         n->setOpacity(opacity);
                                         n->setScale(1.f);
                                     }),
                                     nullptr));
}

void UIShakeAction(Node* node) {
    if (!node) return;
    node->stopAllActions();
    node->runAction(Sequence::create(ScaleTo::create(0.1f, 0.97f), ScaleTo::create(0.05f, 1.f), nullptr));
}

void UIShockAction(Node* node, float delay) {
    if (!node) return;
    node->stopAllActions();
    // The running x offset is -2, 2, 0, 0, 0 and the y offset 0, 0, -2, 2, 0, so a round ends
    // where it began and can be repeated without drift. One round takes 5 * 0.05 = 0.25 s and
    // three take 0.75 s, the time the swell below is held; change both together.
    auto* shake = Sequence::create(MoveBy::create(0.05f, Vec2(-2, 0)), MoveBy::create(0.05f, Vec2(4, 0)),
                                   MoveBy::create(0.05f, Vec2(-2, -2)), MoveBy::create(0.05f, Vec2(0, 4)),
                                   MoveBy::create(0.05f, Vec2(0, -2)), nullptr);
    node->runAction(Sequence::create(DelayTime::create(delay), Repeat::create(shake, 3), nullptr));
    node->runAction(Sequence::create(
        DelayTime::create(delay), CallFuncN::create([](Node* n) { n->setScale(1.01f); }),
        DelayTime::create(0.75f), CallFuncN::create([](Node* n) { n->setScale(1.f); }), nullptr));
}

void UIDropShowAction(Node* node, float height, float duration) {
    if (!node) return;
    node->stopAllActions();
    // The resting place has to be read before the node is lifted by height, as both the move and
    // the final callback aim at it.
    const Vec2 home = node->getPosition();
    node->setPosition(home + Vec2(0, height));
    node->runAction(Sequence::create(Show::create(), EaseBackOut::create(MoveTo::create(duration, home)),
                                     CallFuncN::create([home](Node* n) {
                                         // Pins the end state exactly, whatever rounding the ease
                                         // and the parallel fade leave behind.
                                         n->setPosition(home);
                                         n->setOpacity(255);
                                     }),
                                     nullptr));
    node->setOpacity(50);
    node->runAction(FadeIn::create(duration));
}

void UIDropHideAction(Node* node, float height, float duration) {
    if (!node) return;
    node->stopAllActions();
    const Vec2 home = node->getPosition();
    // MoveBy leaves the node height away from home, so the callback puts it back, after Hide so
    // that the jump is not seen. The next show can then read the right position.
    node->runAction(Sequence::create(Show::create(),
                                     EaseBackIn::create(MoveBy::create(duration, Vec2(0, height))),
                                     Hide::create(), CallFuncN::create([home](Node* n) {
                                         n->setPosition(home);
                                         n->setScale(1.f);
                                         n->setOpacity(255);
                                     }),
                                     nullptr));
}

void UIDropGiftAction(Node* node, float height, float duration) {
    if (!node) return;
    node->stopAllActions();
    const Vec2 home = node->getPosition();
    node->setPosition(home + Vec2(0, height));
    node->runAction(
        Sequence::create(Show::create(), EaseBackOut::create(MoveTo::create(duration, home)), nullptr));
    // The two scale steps add up to duration, so the squash ends with the landing: 0.4 s gives 0.3
    // s of squashing and 0.1 s back. Below 0.1 s the first step is clamped to 0 instead of going
    // negative.
    node->runAction(Sequence::create(ScaleTo::create(std::max(duration - 0.1f, 0.f), 1.2f, 0.9f),
                                     ScaleTo::create(0.1f, 1.f), nullptr));
}

void UIScoreAction(Node* node, Vec2 position, long long value, const char* digits) {
    if (!node || value == 0 || !digits) return;
    Size picture;
    if (!TextureCache::instance().sizeOf(digits, &picture) || picture.width <= 0) return;
    const float cell = picture.width / 12.f;

    // Column 0 is the plus sign, 1 the minus sign, 2 to 11 the digits.
    std::vector<int> columns{value > 0 ? 0 : 1};
    // Negated as unsigned, because the lowest long long has no positive counterpart and negating
    // it as signed would overflow.
    unsigned long long magnitude =
        value > 0 ? static_cast<unsigned long long>(value) : 0ull - static_cast<unsigned long long>(value);
    std::vector<int> digitColumns;
    for (; magnitude > 0; magnitude /= 10)
        digitColumns.push_back(2 + static_cast<int>(magnitude % 10));
    // The division yields the lowest digit first, hence the reverse iterators. For -305
    // digitColumns is 7, 2, 5 and columns becomes 1, 5, 2, 7: minus, 3, 0, 5.
    columns.insert(columns.end(), digitColumns.rbegin(), digitColumns.rend());

    Node* row = Node::create();
    // The fade runs on the row alone; cascading carries it to the glyphs.
    row->setCascadeOpacityEnabled(true);
    row->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    row->setContentSize(Size(cell * static_cast<float>(columns.size()), picture.height));
    for (std::size_t i = 0; i < columns.size(); ++i) {
        Sprite* glyph =
            Sprite::create(digits, Rect(cell * static_cast<float>(columns[i]), 0, cell, picture.height));
        // The row joins node only after the loop, so a glyph that fails shows no score rather than
        // part of one.
        if (!glyph) return;
        // Glyphs are placed by their centres: with cells 20 wide they stand at 10, 30, 50 and so
        // on.
        glyph->setPosition(cell * (static_cast<float>(i) + 0.5f), picture.height / 2.f);
        row->addChild(glyph);
    }
    row->setPosition(position);
    node->addChild(row);
    row->runAction(
        Sequence::create(ScaleTo::create(0.1f, 1.1f), ScaleTo::create(0.05f, 1.f), DelayTime::create(1.f),
                         Spawn::create(MoveBy::create(0.5f, Vec2(100, 100)), FadeOut::create(1.f), nullptr),
                         RemoveSelf::create(), nullptr));
}

void UITurnCardAction(ui::ImageView* view, const char* front, const char* back, float duration) {
    if (!view) return;
    if (front) view->loadTexture(front);
    // Copied because the callback runs half the duration later, when the caller's buffer may be
    // gone. An empty name skips the switch of picture.
    const std::string backFile = back ? back : "";
    view->runAction(Sequence::create(OrbitCamera::create(duration / 2.f, 1, 0, 0, 70, 0, 0),
                                     CallFuncN::create([backFile](Node* n) {
                                         auto* image = dynamic_cast<ui::ImageView*>(n);
                                         if (image && !backFile.empty()) image->loadTexture(backFile);
                                     }),
                                     OrbitCamera::create(duration / 2.f, 1, 0, 90, 90, 0, 0), nullptr));
}

void UIShadowMoveTo(ui::Widget* widget, Vec2 target, float duration, Color3B colour) {
    if (!widget) return;
    widget->stopAllActions();
    Node* parent = widget->getParent();
    // Makes room for the copies one step below: a widget at 0 goes to 1 and its copies lie at 0.
    // At 1 or above it stays where it is, so repeated calls do not keep raising it.
    if (parent && widget->getLocalZOrder() < 1) widget->setLocalZOrder(widget->getLocalZOrder() + 1);
    if (parent) {
        const int z = widget->getLocalZOrder() - 1;
        for (int n = 1; n <= 10; ++n) {
            ui::Widget* shadow = widget->clone();
            if (!shadow) break;
            shadow->setName("");
            shadow->setTag(Node::INVALID_TAG);
            shadow->setTouchEnabled(false);
            shadow->setColor(colour);
            // Ten copies are the limit of this formula: n = 10 gives 5, while n = 11 would give
            // -20 and wrap round in the uint8_t.
            shadow->setOpacity(static_cast<uint8_t>(255 - 25 * n));
            parent->addChild(shadow, z);
            shadow->runAction(Sequence::create(DelayTime::create(0.02f * static_cast<float>(n)),
                                               MoveTo::create(duration, target), RemoveSelf::create(),
                                               nullptr));
        }
    }
    // Runs even without a parent or when a clone fails; only the trail is lost then.
    widget->runAction(MoveTo::create(duration, target));
}

Node* UILoopAnimation(Node* node, const char* layoutFile, Vec2 position) {
    if (!node || !layoutFile) return nullptr;
    Node* root = LayoutLoader::createNode(layoutFile);
    if (!root) return nullptr;
    root->setPosition(position);
    node->addChild(root);
    // A layout without a timeline still counts as loaded: it stays in place, unanimated, and its
    // root is returned.
    if (LayoutTimeline* timeline = UILayoutTimeline(layoutFile)) {
        root->runAction(timeline);
        timeline->gotoFrameAndPlay(0, true);
    }
    return root;
}

LayoutTimeline* UILayoutTimeline(const char* layoutFile) {
    return layoutFile ? LayoutLoader::createTimeline(layoutFile) : nullptr;
}

ParticleSystemQuad* UIplayParticle(Node* node, const char* file, Vec2 position, float scale, float z) {
    if (!node || !file) return nullptr;
    ParticleSystemQuad* effect = ParticleSystemQuad::create(file);
    if (!effect) return nullptr;
    // The effect's batch: the engine draws nothing, so a plain container stands for it (its 500-particle
    // capacity and shared texture only matter to a renderer).
    Node* batch = Node::create();
    effect->setPosition(position);
    batch->addChild(effect);
    // The scale sits on the container and so stretches the offset too: position (100, 50) at scale
    // 2 appears at (200, 100) in node's space.
    batch->setScale(scale);
    // The cast drops the fraction, so z 1.9 gives order 1. Removing the returned effect alone
    // leaves this container under node.
    node->addChild(batch, static_cast<int>(z));
    return effect;
}

namespace {

// Shared body of the two folder players. The meaning of pause depends on the mode: the hidden gap
// between rounds, or the length of the fade when fadeInLoop is set; a single play ignores it.
Sprite* playFolder(Node* parent, const char* folder, Vec2 position, float scale, float pause,
                   float frameDelay, bool loop, Vec2 anchor, bool fadeInLoop) {
    if (!parent || !folder) return nullptr;
    Vec2 plistAnchor;
    Animation* animation = Animation::createFromFolder(folder, frameDelay, &plistAnchor);
    if (!animation || animation->getFrames().empty()) return nullptr;
    // The last picture stands until Animate sets its own frames; the check above makes back()
    // valid.
    Sprite* sprite = Sprite::createWithSpriteFrame(animation->getFrames().back().get());
    if (!sprite) return nullptr;
    sprite->setPosition(position);
    sprite->setAnchorPoint(anchor == Vec2(-1, -1) ? plistAnchor : anchor);
    parent->addChild(sprite, 99);
    sprite->setScale(scale);
    if (!loop) {
        // The sprite removes itself at the end, so a caller that does not retain it must not use
        // the returned pointer after that.
        sprite->runAction(Sequence::create(Animate::create(animation), RemoveSelf::create(), nullptr));
    } else if (!fadeInLoop) {
        sprite->runAction(RepeatForever::create(Sequence::create(
            Show::create(), Animate::create(animation), Hide::create(), DelayTime::create(pause), nullptr)));
    } else {
        sprite->setOpacity(pause == 0.f ? 255 : 0);
        // Two separate actions, because RepeatForever does not end and a fade placed behind it in
        // a sequence would not get its turn.
        sprite->runAction(RepeatForever::create(Animate::create(animation)));
        sprite->runAction(FadeIn::create(pause));
    }
    return sprite;
}

} // namespace

Sprite* RunAtionIn(Node* parent, const char* folder, Vec2 position, float scale, float pause,
                   float frameDelay, bool loop, Vec2 anchor) {
    return playFolder(parent, folder, position, scale, pause, frameDelay, loop, anchor, false);
}

Sprite* PlazaRunAtionIn(Node* parent, const char* folder, Vec2 position, float scale, float pause,
                        float frameDelay, bool loop, Vec2 anchor) {
    return playFolder(parent, folder, position, scale, pause, frameDelay, loop, anchor, true);
}
