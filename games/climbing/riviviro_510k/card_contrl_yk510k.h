#pragma once
// The own hand of the 510K table on its "HandCards" panel: up to 27 cards from left to right, each a
// YK510KPoker child of the panel tagged with its card byte, or the byte + 80 for the second copy of a card
// (two decks). The control raises and lowers cards, greys out those that may not be touched, inserts a
// dealt card in order and marks every run of equal values with its count. The scene turns touches into
// selections and calls these operations. Bind it with SetCardContrlUI before first use.
#include <cstdint>

#include "engine/types.h"

namespace gx::ui {
class Layout;
}
class YK510KPoker;

class CardContrlYK510K {
public:
    static constexpr uint8_t kMaxCards = 27;
    static constexpr int kSecondCopyTag = 80;
    static constexpr float kCardScale = 0.9f;
    static constexpr const char* kSameCountName = "same_count";

    // Keeps the panel (not owned) and makes its background fully transparent.
    void SetCardContrlUI(gx::ui::Layout* panel);
    // Redraws the hand face up (style 0 is the only one used). No cards, or a count of 0, empties it; a
    // count above 27 is cut to 27.
    void SetCardDate(const uint8_t* cards, uint8_t count, int style);
    // count face-down cards laid out as a hand; the card bytes are left as they are.
    void SetCardBack(uint8_t count);
    void UnShotAllCard();
    void UnSelecteAllCard();
    // The raised cards in hand order; out holds kMaxCards bytes. Their number.
    uint8_t GetShotCard(uint8_t* out) const;
    // Grey tint (touches refused) for every card of a face value (14, 15: the jokers), every card, or none.
    void DisableTouchCards(uint8_t faceValue);
    void DisableAllCards();
    void EnableAllCards();
    // Lowers all, then raises each listed card; a byte listed twice in a row raises both copies.
    void SetShootCard(const uint8_t* cards, uint8_t count, bool animated);
    // While nothing is raised: up to count cards of the face value (or jokers), from the left.
    void ShotSameCards(uint8_t faceValue, uint8_t count);
    void ShotKingCards(uint8_t count);
    // Every card of the face value (or every joker), whatever else is raised.
    void ShotSameCards(uint8_t faceValue);
    void ShotKingCards();
    uint8_t GetSameCount(uint8_t faceValue) const;
    // The cards of the face value hop up and back.
    void JumpCards(uint8_t faceValue);
    // Inserts one dealt card in hand order; a 0 byte or a full hand is ignored.
    void DispatchHandCard(uint8_t card);
    // A count label on the last card of every run of equal face values.
    void ShowEachSameCardCount();

    // The sprite of the index-th card, or null.
    YK510KPoker* CardAt(int index) const;
    gx::ui::Layout* Panel() const { return m_pPanel; }
    uint8_t Count() const { return cardCount; }
    const uint8_t* Cards() const { return cardData; }
    float TouchWidth() const { return m_fTouchWidth; }

    YK510KPoker* cards[kMaxCards] = {};
    uint8_t cardCount = 0;
    uint8_t cardData[kMaxCards] = {};
    int32_t cardTags[kMaxCards] = {};

private:
    struct RowLayout {
        float first = 0.f;
        float spacing = 0.f;
    };
    RowLayout Layout(int n);
    void Clear();
    void ShotMatching(bool (*match)(uint8_t card, uint8_t face), uint8_t face, int limit, bool onlyWhenNone);

    gx::ui::Layout* m_pPanel = nullptr;
    float m_fTouchWidth = 0.f;
};
