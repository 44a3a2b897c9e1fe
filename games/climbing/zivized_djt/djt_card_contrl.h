#pragma once
// The DJT card sprite and the own hand: up to 27 cards (four players, two decks) or 36 (six players,
// four decks) in one row of the layout's "HandCards" panel. The control makes the sprites, deals cards
// in one at a time at their sorted place, raises and lowers them for a play, reports the raised cards
// and labels each run of equal values with its size.
//
// Each card is a child of the panel tagged with its byte; further copies of a byte are tagged byte + 80,
// + 160 and + 240, so every copy is found again. The panel owns the sprites; the control points at them.
// The two table sizes follow one design and differ only in their numbers (HandShape4P / HandShape6P).
#include <cstdint>

#include "engine/ref.h"
#include "games/climbing/cards/climbing_poker.h"

namespace gx::ui {
class Layout;
} // namespace gx::ui

// The sprite draws as the climbing card (value, small and large suit, raise of 35, grey tint marks).
class WLDJTPoker : public ClimbingPoker {
public:
    static WLDJTPoker* CreateCard(unsigned char cbCardData, bool bEffect) {
        return Create<WLDJTPoker>(cbCardData, bEffect);
    }
};

class CardContrlDJT {
public:
    static constexpr int kMaxCards = 36;
    static constexpr int kCopyTag = 80;
    static constexpr const char* kSameCountName = "same_count";

    virtual ~CardContrlDJT() = default;

    virtual void SetCardDate(const uint8_t* cards, uint8_t count) = 0;
    // count face-down cards in the same layout; the stored hand is kept.
    virtual void SetCardBack(uint8_t count) = 0;
    // Lowers every card, then raises one sprite per listed byte (repeats raise further copies).
    virtual void SetShootCard(const uint8_t* cards, uint8_t count, bool animate) = 0;
    virtual void UnShotAllCard() = 0;
    virtual void UnSelecteAllCard() = 0;
    virtual void ShowEachSameCardCount() = 0;
    // The raised cards' bytes in hand order; out holds 36 bytes.
    virtual uint8_t GetShotCard(uint8_t* out) = 0;
    virtual void StretchCards() = 0;
    // One card of the deal at its sorted place (0 and a full hand are ignored).
    virtual void DispatchHandCard(uint8_t) {}

    void SetCardContrlUI(gx::ui::Layout* panel);
    // 0 for no card; ace 14, two 15, small joker 16, big joker 17; else the value.
    static uint8_t GetCardLogicValue(uint8_t card);
    uint8_t GetSameCount(uint8_t value) const;
    void ShotSameCards(uint8_t value, uint8_t count);

    gx::ui::Layout* Panel() const { return m_pPanel; }
    uint8_t Count() const { return m_cbCardCount; }
    const uint8_t* Cards() const { return m_cbCardData; }
    // The sprite of hand place i, or null.
    WLDJTPoker* CardAt(int index) const;
    float CardScale() const { return m_fScale; }

    gx::ui::Layout* m_pPanel = nullptr;
    float m_fTouchWidth = 0.f; // width of a covered card for slide selection
    uint8_t m_cbCardCount = 0;
    gx::WeakRef<WLDJTPoker> m_pCardSprite[kMaxCards];
    uint8_t m_cbCardData[kMaxCards] = {};
    int32_t m_nCardTag[kMaxCards] = {};

protected:
    explicit CardContrlDJT(float scale) : m_fScale(scale) {}
    float m_fScale;
};

struct HandShape4P {
    static constexpr int kMax = 27;
    static constexpr int kCopies = 2;
    static constexpr int kDealLimit = 28;
    static constexpr float kScale = 0.9f;
    static constexpr float kMargin1 = 63.9f;
    static constexpr float kMargin2 = 127.8f;
    static constexpr bool kStretch = false;
};

struct HandShape6P {
    static constexpr int kMax = 36;
    static constexpr int kCopies = 4;
    static constexpr int kDealLimit = 36;
    static constexpr float kScale = 0.8f;
    static constexpr float kMargin1 = 56.8f;
    static constexpr float kMargin2 = 113.6f;
    static constexpr bool kStretch = true;
};

template <class Shape> class CardContrlDJTT : public CardContrlDJT {
public:
    CardContrlDJTT() : CardContrlDJT(Shape::kScale) {}
    void SetCardDate(const uint8_t* cards, uint8_t count) override;
    void SetCardBack(uint8_t count) override;
    void SetShootCard(const uint8_t* cards, uint8_t count, bool animate) override;
    void UnShotAllCard() override;
    void UnSelecteAllCard() override;
    void ShowEachSameCardCount() override;
    uint8_t GetShotCard(uint8_t* out) override;
    void StretchCards() override;
    void DispatchHandCard(uint8_t card) override;

    uint8_t m_cbGroupCount = 0; // kept at 0: only hands above 36 cards would count their groups

private:
    struct Row {
        float step = 0.f;
        float left = 0.f;
    };
    Row LayRow(uint8_t count);
    int32_t FreeTag(uint8_t card) const;
    void Clear();
};

class CardContrlDJT4P : public CardContrlDJTT<HandShape4P> {};
class CardContrlDJT6P : public CardContrlDJTT<HandShape6P> {};

extern template class CardContrlDJTT<HandShape4P>;
extern template class CardContrlDJTT<HandShape6P>;
