#pragma once
// NiuNiu cards and card rows. Each table draws its cards with a sprite of its own (PokerNN, PokerSRNN,
// PokerWRNN) and lays out rows of at most five of them with a row control of its own (NNCardContrl,
// SRNNCardContrl, WRNNCardContrl). The sprites differ only in the picture they start from, and the rows
// only in how a four of a kind is split (four-player table); both are written once here.
//
// A row is redrawn whole by SetCardDate: its panel's children are replaced by new card sprites, each
// tagged with its card byte. Raised and tinted states live in the sprites and go with the next layout.
#include <cstdint>

#include "engine/sprite.h"
#include "engine/types.h"

namespace gx::ui {
class Layout;
}

inline constexpr const char* NN_CARD_BACK = "Game/COM_NiuNiu/res/cardback.png";

// One card: the card picture with its value, a small suit under the value and a big suit opposite.
class NNPokerSprite : public gx::Sprite {
public:
    static constexpr float kWidth = 142.f;
    static constexpr float kRaise = 20.f;

    ~NNPokerSprite() override = default;
    using gx::Sprite::init;

    // The picture the sprite is built from before the reset shows the back.
    bool init(unsigned char card, const char* firstPicture);
    // 0 shows the back.
    void SetCardData(unsigned char card);
    unsigned char getCardData() const { return m_cbCardData; }
    // Lifted cards stand at y 20, others at y 0, at once; x is kept. The second argument is not used.
    void shot(bool raised, bool animate);
    // False (and the card lowered) when the card shows the engine's grey; otherwise tints it.
    bool selecte(bool selected);
    void ReSetCard();
    void out() { m_bOut = true; }

    gx::Sprite* m_pSmallColor = nullptr;
    gx::Sprite* m_pBigColor = nullptr;
    gx::Sprite* m_pCardValue = nullptr;
    unsigned char m_cbCardData = 0;
    bool m_bShoot = false;
    bool m_bSelect = false;
    bool m_bOut = false;
};

// The named sprites: the same card from a given first picture.
template <class Derived, const char* FirstPicture> class NNPokerOf : public NNPokerSprite {
public:
    // Null when the card's pictures are missing.
    static Derived* CreateCard(unsigned char card) {
        auto* sprite = new Derived();
        if (!sprite->init(card)) {
            delete sprite;
            return nullptr;
        }
        sprite->autorelease();
        return sprite;
    }
    using NNPokerSprite::init;
    bool init(unsigned char card) { return NNPokerSprite::init(card, FirstPicture); }
};

inline constexpr char kNNFirstPictureBack[] = "Game/COM_NiuNiu/res/cardback.png";
inline constexpr char kSRNNFirstPicture[] = "card/cardback.png";

class PokerNN : public NNPokerOf<PokerNN, kNNFirstPictureBack> {};
class PokerWRNN : public NNPokerOf<PokerWRNN, kNNFirstPictureBack> {};
class PokerSRNN : public NNPokerOf<PokerSRNN, kSRNNFirstPicture> {};

// How a row splits a typed hand: the split value above which it replaces the spacing, and the type whose
// first four cards stay together (0: none).
struct NNRowSplit {
    float spacingAbove;
    int fourTogetherType;
};
inline constexpr NNRowSplit kNNRowSplit{11.f, 0};
inline constexpr NNRowSplit kSRNNRowSplit{12.f, 12};

// A row of at most five cards in one panel.
class NNCardRow {
public:
    static constexpr unsigned char kMaxCards = 5;
    static constexpr float kCapSpacing = 50.f;
    static constexpr float kFixedSpacing = 144.f;
    static constexpr float kSplitGap = 40.f;
    static constexpr float kSlideSeconds = 0.3f;

    using MakeCard = NNPokerSprite* (*)(unsigned char card);
    NNCardRow(MakeCard make, NNRowSplit split) : m_make(make), m_split(split) {}

    void SetCardContrlUI(gx::ui::Layout* layout);
    // count 0 (or no cards) empties the row; split is 0 or the hand's type; animate slides the cards in
    // from the panel's origin the first time after the row was emptied.
    void SetCardDate(unsigned char* cards, unsigned char count, bool fixedSpacing, float split, bool animate);
    gx::Vec2 GetMidPosition() const { return m_ptMid; }
    void UnShotAllCard();
    void UnSelecteAllCard();
    unsigned char GetShotCard(unsigned char* out);
    void SetShootCard(unsigned char* cards, unsigned char count, bool animate);
    static unsigned char GetCardToIndex(unsigned char card);

    gx::ui::Layout* m_pLayout = nullptr;
    unsigned char m_cbCardData[kMaxCards] = {};
    unsigned char m_cbCardCount = 0;
    NNPokerSprite* m_pCards[kMaxCards] = {};
    gx::Vec2 m_ptMid;
    bool m_bDealt = false;

protected:
    // Empties the row and, when there are cards, keeps them and gives the first card's x and the spacing.
    bool BeginLayout(unsigned char* cards, unsigned char& count, bool fixedSpacing, float split, bool animate,
                     float& start, float& spacing);
    // Card i of the kept bytes, added to the panel at a place and kept as the row's sprite.
    NNPokerSprite* AddCard(int i, gx::Vec2 place);

private:
    MakeCard m_make;
    NNRowSplit m_split;
};

template <class Poker, const NNRowSplit& Split> class NNCardRowOf : public NNCardRow {
public:
    NNCardRowOf()
        : NNCardRow([](unsigned char c) -> NNPokerSprite* { return Poker::CreateCard(c); }, Split) {}
};

class NNCardContrl : public NNCardRowOf<PokerNN, kNNRowSplit> {};
class WRNNCardContrl : public NNCardRowOf<PokerWRNN, kNNRowSplit> {};
class SRNNCardContrl : public NNCardRowOf<PokerSRNN, kSRNNRowSplit> {
public:
    // Two further layouts of the four-player row, every card 40 points to the right of its plain place:
    // each card fading in one after the other, or all shown at once but the last, which fades in over
    // step x (count - 1) seconds.
    void SetCardDate2(unsigned char* cards, unsigned char count, bool fixedSpacing, float split);
    void SetCardDate3(unsigned char* cards, unsigned char count, float step, bool fixedSpacing, float split);
};
