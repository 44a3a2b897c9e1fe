#include "lobby/plaza_background.h"

#include "core/util/ui_actions.h"
#include "engine/actions.h"
#include "engine/sprite.h"

namespace plaza_bg {
namespace {

constexpr float kPictureFade = 5.f;
constexpr float kFrameDelay = 0.15f;
// The action that fades a picture in and then takes the other mode's pictures away.
constexpr int kFadeActionTag = 0x6267;

// Takes away every background shown before `picture`, of either mode: quick changes (day, night, day)
// leave an earlier picture of the same mode under the last one, which would otherwise stay for ever
// with its pieces still moving. Pictures shown after it are newer and stay.
void removeEarlier(gx::Node* panel, gx::Node* picture, int tag, int otherTag) {
    std::vector<gx::Node*> earlier;
    for (gx::Node* child : panel->getChildren()) {
        if (child == picture) break;
        if (child->getTag() == tag || child->getTag() == otherTag) earlier.push_back(child);
    }
    for (gx::Node* old : earlier)
        old->removeFromParent();
}

void addStars(gx::Node* picture) { UIplayParticle(picture, kStars, gx::Vec2(350, 300), 1.f, 100.f); }

} // namespace

gx::Sprite* MakePicture(const char* file) {
    gx::Sprite* sprite = gx::Sprite::create();
    sprite->setTexture(file);
    return sprite;
}

gx::Action* Drift(gx::Vec2 from, gx::Vec2 to, float seconds) {
    return gx::RepeatForever::create(
        gx::Sequence::create(gx::MoveTo::create(seconds, to), gx::MoveTo::create(seconds, from), nullptr));
}

gx::Action* Bob() {
    return gx::RepeatForever::create(gx::Sequence::create(
        gx::MoveBy::create(2.f, gx::Vec2(0, 1.5f)), gx::MoveBy::create(2.f, gx::Vec2(0, -1.5f)), nullptr));
}

gx::Action* Sway() {
    return gx::RepeatForever::create(
        gx::Sequence::create(gx::RotateTo::create(2.f, 2.f), gx::RotateTo::create(2.f, -2.f), nullptr));
}

gx::Sprite* Show(gx::Node* panel, const Mode& mode, int otherTag, bool animate) {
    if (!panel) return nullptr;
    // A picture of the other mode still fading in would, once in, take this one away with the rest of
    // its other mode: the last change wins, so its removal is called off (this picture's removes it).
    for (gx::Node* child : panel->getChildren())
        if (child->getTag() == otherTag) child->stopActionByTag(kFadeActionTag);
    gx::Sprite* picture = MakePicture(mode.picture);
    picture->setScale(mode.scale);
    picture->setAnchorPoint(gx::Vec2(0, 0));
    picture->setPosition(gx::Vec2(0, 0));
    panel->addChild(picture, 0, mode.tag);

    for (const Piece& piece : mode.pieces) {
        const float fade = animate ? piece.fadeIn : 0.f;
        if (piece.frames) {
            PlazaRunAtionIn(picture, piece.file, gx::Vec2(0, 0), 1.f, fade, kFrameDelay, true,
                            gx::Vec2(0, 0));
            continue;
        }
        gx::Sprite* sprite = MakePicture(piece.file);
        sprite->setAnchorPoint(piece.anchor);
        sprite->setPosition(piece.position);
        sprite->setRotation(piece.rotation);
        picture->addChild(sprite, 100);
        if (piece.motion) sprite->runAction(piece.motion());
        if (animate) {
            sprite->setOpacity(0);
            sprite->runAction(gx::FadeIn::create(fade));
        }
    }

    if (!animate) {
        if (mode.stars) addStars(picture);
        removeEarlier(panel, picture, mode.tag, otherTag);
        return picture;
    }
    picture->setOpacity(0);
    const bool stars = mode.stars;
    const int tag = mode.tag;
    gx::Action* fade = gx::Sequence::create(gx::FadeIn::create(kPictureFade), gx::CallFunc::create([=] {
                                                if (stars) addStars(picture);
                                                removeEarlier(panel, picture, tag, otherTag);
                                            }),
                                            nullptr);
    fade->setTag(kFadeActionTag);
    picture->runAction(fade);
    return picture;
}

} // namespace plaza_bg
