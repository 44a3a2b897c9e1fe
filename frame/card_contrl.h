#pragma once
// A row of cards laid out in one panel of a game's table: a hand, the cards just played, the bottom
// cards. Each card is a Poker child of the panel tagged with its card byte, so a card is found again by
// its byte (in a row whose bytes repeat, only the first of equal cards is found).
//
// A plain class: card games whose hand controls begin with the same members call SetCardContrlUI on
// them, so the member order must not change. Bind it with SetCardContrlUI before first use.
#include <cstdint>

#include "engine/types.h"

namespace gx::ui {
class Layout;
class ImageView;
} // namespace gx::ui

class CardContrl {
public:
    static constexpr unsigned char kMaxCards = 54;

    // Binds the panel (not owned) and clears the row; the panel's children are left alone.
    void SetCardContrlUI(gx::ui::Layout* pLayout);
    // Redraws the whole row. The first cbTinted cards are grey. Mode 2 spreads the cards over the whole
    // width and plays each card's effect; other modes cap the spacing. A count above the row's capacity
    // is cut to it.
    void SetCardDate(unsigned char* pCards, unsigned char cbCount, int cbTinted, unsigned char cbMode);
    // Lowers every card of the row, animated.
    void UnShotAllCard();
    void UnSelecteAllCard();
    // The raised cards in row order; out must hold kMaxCards bytes.
    unsigned char GetShotCard(unsigned char* pOut);
    // Lowers every card, then raises each listed card of the row.
    void SetShootCard(unsigned char* pCards, unsigned char cbCount, bool bAnimate);
    // The position of the index-th card, or (0, 0) when there is none.
    gx::Vec2 GetCardItemPos(unsigned char cbIndex);

    gx::ui::Layout* m_pCardLayout = nullptr;
    unsigned char m_cbCardData[kMaxCards] = {}; // left to right
    unsigned char m_cbCardCount = 0;
    bool m_bLandFlag = false;                  // the lord mark goes on the last card
    gx::ui::ImageView* m_pLandImage = nullptr; // child of the panel while the row shows it
    float m_fCardSpace = 0.f;                  // between neighbouring cards
};
