#pragma once
// The card sprite and the own hand of the LiangBang table. Both follow the climbing games' shared design
// (games/climbing/cards/): the same pictures, raise height, grey state, 27-card row, second-copy tags and
// same-face labels, so the table names them and adds nothing. The hand's sprites are the shared climbing
// card; the table's other rows use LiangBangPoker.
#include "engine/widgets/widget.h"
#include "games/climbing/cards/climbing_card_contrl.h"
#include "games/climbing/cards/climbing_poker.h"

class LiangBangPoker : public ClimbingPoker {
public:
    static LiangBangPoker* CreateCard(unsigned char cbCardData, bool bEffect) {
        return Create<LiangBangPoker>(cbCardData, bEffect);
    }
};

class CardContrlLIANGBANG : public CardContrlDoubleBuckle {
public:
    using Sprite = DoubleBucklePoker;
    // The sprite of hand position i, or null.
    Sprite* CardAt(int i) const;
    int Count() const { return m_cbCardCount; }
    const unsigned char* Cards() const { return m_cbCardData; }
    gx::ui::Layout* Panel() const { return m_pCardLayout; }
};

inline CardContrlLIANGBANG::Sprite* CardContrlLIANGBANG::CardAt(int i) const {
    if (!m_pCardLayout || i < 0 || i >= m_cbCardCount) return nullptr;
    return dynamic_cast<Sprite*>(m_pCardLayout->getChildByTag(m_nCardTag[i]));
}
