#pragma once
// The local player's hand of the climbing games: up to 27 cards in one row of a panel of the table's
// layout. It makes the card sprites, keeps them in hand order, deals cards in one at a time, raises and
// lowers them for a play, reports the raised cards and labels each run of equal faces with its size.
//
// Each card is a child of the panel tagged with its byte; the second copy of a byte (two decks) is tagged
// byte + 80, so both copies are found again. The panel owns the sprites; the control only points at them.
//
// One design for the three games, which differ in the sprite class they make and in how a dealt card
// arrives: SK drops it in from above, DoubleBuckle and DaTong place it at once.
#include <cstdint>

#include "engine/ref.h"
#include "engine/types.h"
#include "games/climbing/cards/climbing_poker.h"

namespace gx {
class Touch;
namespace ui {
class Layout;
} // namespace ui
} // namespace gx

template <class Card, bool kDropIn> class ClimbingCardContrl {
public:
    static constexpr unsigned char kMaxCount = 27;
    static constexpr int kCopyTag = 80; // added to the tag of a byte's second copy
    static constexpr float kCardScale = 0.9f;
    static constexpr float kHalfCardWidth = 63.9f; // at that scale
    static constexpr float kCardWidth = 127.8f;
    static constexpr float kMaxStep = 70.f;

    // Binds the panel (not owned) and makes its background transparent.
    void SetCardContrlUI(gx::ui::Layout* pLayout);
    // Lays out a whole hand face up; a count above a hand is cut to 27.
    void SetCardDate(unsigned char* pCards, unsigned char cbCount);
    // Shows cbCount face-down cards in the same layout; the hand itself is kept.
    void SetCardBack(unsigned char cbCount);
    // Deals one card into the hand at its sorted place (ignored for 0 or a full hand).
    void DispatchHandCard(unsigned char cbCard);
    void UnShotAllCard();
    void UnSelecteAllCard();
    // The raised cards in hand order; pOut holds 27 bytes.
    unsigned char GetShotCard(unsigned char* pOut);
    // Lowers every card, then raises exactly the listed ones (a list sorted so that copies are adjacent).
    void SetShootCard(unsigned char* pCards, unsigned char cbCount, bool bAnimate);
    // Cards of the hand with that face value (low four bits).
    unsigned char GetSameCount(unsigned char cbValue);
    // Raises up to cbCount cards of that face value, unless a card is raised already.
    void ShotSameCards(unsigned char cbValue, unsigned char cbCount);
    // Writes each run's size on its rightmost card.
    void ShowEachSameCardCount();

    // Touches on the hand panel (points in the panel's space). The topmost card under `point`, or -1:
    // each card by 90% of its size; with `narrow` every card but the last only by its visible strip.
    int HitCard(gx::Vec2 point, bool narrow = false) const;
    // A touch going down selects the card under it and keeps its point in `start`; off the cards every
    // card is lowered.
    void TouchBegan(const gx::Touch* touch, gx::Vec2& start);
    // A drag from `start` selects the cards its line crosses, deselects the others: the last card by 90%
    // of its size, the others by their visible strip at `stripHeight` of their height. Nothing while
    // `start` is unset.
    void TouchMoved(const gx::Touch* touch, gx::Vec2 start, float stripHeight);
    // A touch lifted: `start` unset, the card under it selected; the selected cards from the right into
    // `cards` (27) and their places into `indexes`, their number returned.
    unsigned char TouchEnded(const gx::Touch* touch, gx::Vec2& start, unsigned char* cards, int* indexes);
    // A touch taken back: `start` unset and the gesture's selection cleared; no card moves.
    void TouchCancelled(gx::Vec2& start);
    // Raises the selected cards that are down and lowers those that are up, then clears the selection.
    void FlipSelected();

    gx::ui::Layout* m_pCardLayout = nullptr;
    float m_fCardSpace = 0.f; // step the table's drag selection uses
    unsigned char m_cbCardCount = 0;
    unsigned char m_cbCardData[kMaxCount] = {};
    int m_nCardTag[kMaxCount] = {};
    // The sprites SetCardDate made, in hand order; a sprite the panel has dropped reads as null.
    gx::WeakRef<Card> m_pCardSprite[kMaxCount];

protected:
    // 3..13 themselves, ace 14, two 15, small joker 16, big joker 17; 0 for no card.
    static unsigned char LogicValue(unsigned char cbCard);

private:
    struct Row {
        float step = 0.f;
        float left = 0.f;
    };
    Row LayRow(unsigned char cbCount);
    Card* CardAt(unsigned char index) const;
    int TagFor(unsigned char cbCard) const;
    void ClearHand();
};

class CardContrlSK : public ClimbingCardContrl<SKPoker, true> {
public:
    using ClimbingCardContrl::DispatchHandCard;
    // Deals one to six cards in turn; any other count does nothing.
    void DispatchHandCard(unsigned char* pCards, unsigned char cbCount);
    void DispatchHandCardCount(unsigned char cbCard) { DispatchHandCard(cbCard); }
};

class CardContrlDoubleBuckle : public ClimbingCardContrl<DoubleBucklePoker, false> {};

class CardContrlDaTong : public ClimbingCardContrl<DaTongPoker, false> {
public:
    unsigned char GetCardLogicValue(unsigned char cbCard) const { return LogicValue(cbCard); }
};
