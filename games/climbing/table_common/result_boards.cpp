/*
 * Hangs up to three sprites on a parent at one point and starts their actions, keeping no pointer
 * to them afterwards, so what is not removed by its own action stays with the parent.
 */
#include "games/climbing/table_common/result_boards.h"

#include "engine/actions.h"
#include "engine/node.h"
#include "engine/sprite.h"

namespace climbing {

namespace {

gx::Sprite* Add(gx::Node* parent, const gx::Vec2& centre, const std::string& picture, const std::string& name,
                int z, bool skipMissing) {
    gx::Sprite* sprite = nullptr;
    if (skipMissing) {
        sprite = gx::Sprite::create(picture);
        if (!sprite) return nullptr;
    } else {
        sprite = gx::Sprite::create();
        sprite->setTexture(picture);
    }
    if (!name.empty()) sprite->setName(name);
    sprite->setAnchorPoint(gx::Vec2(0.5f, 0.5f));
    sprite->setPosition(centre);
    parent->addChild(sprite, z);
    return sprite;
}

} // namespace

void PlayResultBoards(gx::Node* parent, const gx::Vec2& centre, const ResultBoards& b) {
    if (!parent) return;
    // References into `b` avoid copying the strings; they live no longer than this call.
    const struct {
        const std::string& picture;
        const std::string& name;
        int z;
    } kBoards[] = {{b.board, b.boardName, 2}, {b.word, b.wordName, 3}};
    for (const auto& one : kBoards) {
        gx::Sprite* sprite = Add(parent, centre, one.picture, one.name, one.z, b.skipMissing);
        // Grow and wait take 0.5 + 1 = 1.5 seconds, as long as the ray's 0.8 + 0.7, so all three
        // vanish together.
        if (sprite && b.grow)
            sprite->runAction(gx::Sequence::create(gx::ScaleTo::create(0.5f, 1.2f), gx::DelayTime::create(1.f),
                                                   gx::RemoveSelf::create()));
    }
    if (gx::Sprite* ray = Add(parent, centre, b.ray, b.rayName, 1, b.skipMissing)) {
        // Both choices last 0.8 seconds, so the fade starts alike; the cast gives the two action
        // types a common pointer type. The faded ray remains a child of the parent.
        gx::FiniteTimeAction* first = b.won ? static_cast<gx::FiniteTimeAction*>(gx::RotateBy::create(0.8f, 360.f))
                                            : gx::DelayTime::create(0.8f);
        ray->runAction(gx::Sequence::create(first, gx::FadeOut::create(0.7f)));
    }
}

} // namespace climbing
