/*
 * Hands out cards already autoreleased, so a caller adds one to a parent or retains it, and moves
 * them in y alone.
 */
#include "games/climbing/equal_bomb_table/equal_bomb_poker.h"

#include "engine/actions.h"

namespace climbing {

EqualBombPoker* EqualBombPoker::CreateCard(unsigned char cbCardData, bool bEffect) {
    auto* card = new EqualBombPoker();
    if (!card->init(cbCardData, bEffect)) {
        delete card;
        return nullptr;
    }
    card->autorelease();
    return card;
}

void EqualBombPoker::shot(bool bShoot, bool bAnimate) {
    m_bShoot = bShoot;
    const gx::Vec2 target(getPositionX(), bShoot ? kShotHeight : 0.f);
    if (bAnimate) {
        // A move still running would go on pulling the card to its earlier height.
        stopAllActions();
        runAction(gx::MoveTo::create(kShotSeconds, target));
    } else {
        setPosition(target);
    }
}

} // namespace climbing
