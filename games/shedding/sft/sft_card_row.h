#pragma once
// The card rows of the SFT tables: the own hand of up to 54 cards from four decks, the last play of each
// seat, the partner's hand. Four decks repeat card bytes, so a row keeps its own sprites by position
// instead of finding them by tag as the frame's rows do. The differences between the two SFT games
// (which byte is hidden, whether the jokers make one run, which badge a play gets) are the row's rules.
#include <cstdint>

#include "frame/card_contrl.h"
#include "frame/poker.h"

namespace sft {

inline constexpr int kRowCards = 54;

class CardSprite : public Poker {
public:
    static CardSprite* CreateCard(unsigned char cbCardData, bool bEffect);
    // Raised cards stand at y 35.
    void shot(bool bShoot, bool bAnimate);

    int m_nIndex = -1; // place in the row, -1 until laid out

    static constexpr float kRaise = 35.f;
};

struct RowRules {
    // 0x4A is drawn (it is a card of its own in one game).
    bool show4A = true;
    // Big jokers run straight into small ones: no group gap between them, and one count for all jokers.
    bool jokersOneRun = false;
    // A play of four or more cards in an out row gets a card-count badge instead of a bomb-line badge.
    bool countBadge = false;
    // 0x5E (a second small joker byte) is drawn.
    bool show5E = false;
    // A bomb-line badge needs more cards than this and, when asked, a line other than 0.
    int lineBadgeAbove = 3;
    bool lineBadgeNeedsLine = false;
    float lineBadgeScale = 0.6f;
    // Every kind steps its cards over the panel less the hand's margin rather than its own (the kind's
    // margin still centres the row).
    bool handMarginStep = false;
    // Resource folder of the badge pictures, ending in '/'.
    const char* folder = "";
};

class CardRow : public CardContrl {
public:
    enum ePokerType { kHand = 0, kOut = 1, kOther = 2, kWide = 3, kShown = 4 };

    explicit CardRow(const RowRules& rules) : m_Rules(rules) {}

    // Rebuilds the row; a null list or count 0 empties it. line is the bomb line shown beside a play.
    void SetCardDate(const std::uint8_t* pCards, std::uint8_t cbCount, int kind, int line = 0);
    void SetCardBack(std::uint8_t cbCount);
    // One dealt card into its sorted place of the hand.
    void DispatchHandCard(std::uint8_t cbCard, float x = 0.f, float y = 0.f);
    void StretchCards();
    int CalcSameCount();
    void ShowEachSameCardCount();
    std::uint8_t GetShotCard(std::uint8_t* pOut) const;
    void SetShootCard(const std::uint8_t* pCards, std::uint8_t cbCount, bool bAnimate);
    void UnShotAllCard();
    void UnSelecteAllCard();
    void SelectSameCards(std::uint8_t face);
    void UnSelectSameCards(std::uint8_t face);
    void SelectSameCardsExternJoker(std::uint8_t face);
    int GetSameCount(std::uint8_t face) const;
    std::uint8_t GetCardLogicValue(std::uint8_t card) const;

    CardSprite* Card(int index) const;
    bool HasRaised() const;

    float m_fTouchStep = 0.f;
    CardSprite* m_pCards[kRowCards] = {};
    int m_nTags[kRowCards] = {};
    int m_nGroupCount = 0;

    static constexpr int kBadgeTag = 7001;

private:
    void Clear();
    void LayHand(int newIndex);
    void AddBadge(float firstX, float step, int kind, int line);
    bool GroupGap(std::uint8_t before, std::uint8_t after) const;

    RowRules m_Rules;
};

} // namespace sft
