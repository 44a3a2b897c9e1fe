#pragma once
// The card sprite of the partner tables: a face or a back, the value and colour signs as children, the
// trump star and the trick-winner mark. The games differ only in the folder of the two marks.
#include <cstdint>
#include <string>

#include "engine/sprite.h"

namespace partner {

// The two pictures a game keeps in its own folder.
struct PokerMarks {
    std::string maxMark; // ".../res/da.png"
    std::string zhuMark; // ".../res/xingxing.png"
};

class PartnerPoker : public gx::Sprite {
public:
    static constexpr int kMaxFlagTag = 2555;
    static constexpr uint8_t kGrey = 166;
    static constexpr uint8_t kSelectTint = 150;
    static constexpr uint8_t kTrumpGroup = 5;

    // The marks are the table's, which outlives its cards; a card keeps only where they are.
    static PartnerPoker* CreateCard(uint8_t card, bool trump, bool flip, const PokerMarks& marks);

    void SetCardData(uint8_t card);
    void SetCardDataEx(uint8_t card);
    uint8_t GetCardData() const { return m_bCardData; }
    void shot(bool raise, bool animate = false);
    bool selecte(bool select);
    void ReSetCard();
    void SetMaxFlag(bool on);
    void SetZhuFlag(bool trump);

    uint8_t m_bCardData = 0;
    bool m_bShoot = false;
    bool m_bSelected = false;
    uint8_t m_bLogicColor = 0;

private:
    bool initCard(uint8_t card, bool trump, bool flip, const PokerMarks& marks);

    gx::Sprite* m_pValueSprite = nullptr;
    gx::Sprite* m_pSmallColorSprite = nullptr;
    gx::Sprite* m_pBigColorSprite = nullptr;
    gx::Sprite* m_pZhuFlagSprite = nullptr;
    const PokerMarks* m_pMarks = nullptr;
};

} // namespace partner
