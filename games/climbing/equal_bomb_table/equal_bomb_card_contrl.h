#pragma once
// A row of cards of the equal-bomb climbing tables (RereZa SBF and LBF): the own hand, a seat's play on
// the table, a seat's cards left at the end, the partner's hand. The row lays its cards out by row type,
// deals cards into the hand one at a time in order, raises and selects them, labels each run of equal
// faces with its length and spreads long hands so the runs stand apart.
//
// Each card is a child of the panel tagged with its byte plus 80 for every earlier copy of that byte in
// the panel, so the copies of several decks are told apart and found again by tag. The panel owns the
// sprites; the row keeps only tags.
//
// Traits: kMaxCards (41 or 54), kStretchExtra (what a gap between runs gains when a long hand is
// stretched), kCountByFace (run labels count every card of the face seen so far instead of the run).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "engine/label.h"
#include "engine/widgets/widget.h"
#include "games/climbing/common/card_groups.h"
#include "games/climbing/equal_bomb_table/equal_bomb_poker.h"

namespace climbing {

template <class Card, class Traits> class EqualBombCardContrl {
public:
    static constexpr unsigned char kMaxCount = Traits::kMaxCards;
    static constexpr int kCopyTag = 80;
    static constexpr int kLongHand = 28; // from here on the runs are stretched apart

    enum ePokerType { kHand = 0, kOut = 1, kFriend = 2, kLeft = 3 };

    struct TypeLook {
        float scale, width, maxStep;
    };
    static constexpr TypeLook kLooks[4] = {
        {0.8f, 113.6f, 70.f}, {0.4f, 56.8f, 30.f}, {0.4f, 56.8f, 32.f}, {0.5f, 71.f, 35.f}};

    // Binds the panel (not owned), makes its background transparent and clears the row.
    void SetCardContrlUI(gx::ui::Layout* pLayout) {
        m_pCardLayout = pLayout;
        if (m_pCardLayout) m_pCardLayout->setBackGroundColorOpacity(0);
        m_cbCardCount = 0;
        std::memset(m_cbCardData, 0, sizeof m_cbCardData);
        std::fill(std::begin(m_nCardTag), std::end(m_nCardTag), 0);
    }

    void SetCardDate(const unsigned char* pCards, unsigned char cbCount, int type) {
        if (!m_pCardLayout) return;
        m_pCardLayout->removeAllChildren();
        std::memset(m_cbCardData, 0, sizeof m_cbCardData);
        std::fill(std::begin(m_nCardTag), std::end(m_nCardTag), 0);
        m_nStretch = 0;
        if (pCards == nullptr || cbCount == 0) {
            m_cbCardCount = 0;
            return;
        }
        if (type < 0 || type > 3) type = kHand;
        const unsigned char count = std::min<unsigned char>(cbCount, kMaxCount);
        std::memcpy(m_cbCardData, pCards, count);
        m_cbCardCount = count;
        const float width = PanelWidth();
        m_fCardSpace = std::min((width - 56.8f) / count, 70.f);
        const TypeLook& look = kLooks[type];
        const float step = std::min((width - 113.6f) / count, look.maxStep);
        const float left = (width - step * (count - 1)) * AnchorX() - look.width / 2;
        for (int i = 0; i < count; ++i) {
            const int tag = FreeTag(m_cbCardData[i]);
            m_nCardTag[i] = tag;
            Card* card = Card::CreateCard(m_cbCardData[i], false);
            if (!card) continue;
            card->m_nIndex = i;
            if (!Shown(m_cbCardData[i])) card->setVisible(false);
            card->setTag(tag);
            m_pCardLayout->addChild(card);
            card->setScale(look.scale);
            card->setPosition(gx::Vec2(left + i * step, 0.f));
        }
        if (type == kHand) CalcSameCount();
    }

    // Face-down cards in the hand's layout; the row's cards are kept.
    void SetCardBack(unsigned char cbCount) {
        if (!m_pCardLayout) return;
        m_pCardLayout->removeAllChildren();
        if (cbCount == 0) return;
        const float width = PanelWidth();
        m_fCardSpace = std::min((width - 56.8f) / cbCount, 70.f);
        const float step = std::min((width - 113.6f) / cbCount, 70.f);
        const float left = (width - step * (cbCount - 1)) * AnchorX() - 56.8f;
        for (int i = 0; i < cbCount; ++i) {
            Card* card = Card::CreateCard(0, false);
            if (!card) continue;
            m_pCardLayout->addChild(card, 1);
            card->setScale(0.8f);
            card->setPosition(gx::Vec2(left + i * step, 0.f));
        }
    }

    // One card of the deal, at its place in the hand's order.
    void DispatchHandCard(unsigned char cbCard) {
        if (!m_pCardLayout || cbCard == 0 || m_cbCardCount >= kMaxCount) return;
        int at = m_cbCardCount;
        for (int i = 0; i < m_cbCardCount; ++i) {
            const int held = OrderValue(m_cbCardData[i]), dealt = OrderValue(cbCard);
            if (held < dealt || (held == dealt && (m_cbCardData[i] >> 4) < (cbCard >> 4))) {
                at = i;
                break;
            }
        }
        const int tag = FreeTag(cbCard);
        for (int i = m_cbCardCount; i > at; --i) {
            m_cbCardData[i] = m_cbCardData[i - 1];
            m_nCardTag[i] = m_nCardTag[i - 1];
        }
        m_cbCardData[at] = cbCard;
        m_nCardTag[at] = tag;
        ++m_cbCardCount;
        const float width = PanelWidth();
        m_fCardSpace = std::min((width - 56.8f) / m_cbCardCount, 70.f);
        const float step = std::min((width - 113.6f) / m_cbCardCount, 70.f);
        const float left = (width - step * (m_cbCardCount - 1)) * AnchorX() - 56.8f;
        for (int j = 0; j < m_cbCardCount; ++j) {
            gx::Node* sprite = nullptr;
            if (j == at) {
                if (Card* card = Card::CreateCard(cbCard, false)) {
                    card->setScale(0.8f);
                    card->setTag(tag);
                    card->m_nIndex = j;
                    m_pCardLayout->addChild(card);
                    sprite = card;
                }
            } else {
                sprite = m_pCardLayout->getChildByTag(m_nCardTag[j]);
            }
            if (!sprite) continue;
            sprite->setPosition(gx::Vec2(left + j * step, 0.f));
            sprite->setLocalZOrder(j + 1);
        }
    }

    // The sprite of the index-th card, or null.
    Card* CardAt(int index) const {
        if (!m_pCardLayout || index < 0 || index >= m_cbCardCount) return nullptr;
        return dynamic_cast<Card*>(m_pCardLayout->getChildByTag(m_nCardTag[index]));
    }

    unsigned char GetShotCard(unsigned char* pOut) const {
        unsigned char n = 0;
        for (int i = 0; i < m_cbCardCount; ++i)
            if (Card* card = CardAt(i); card && card->m_bShoot) pOut[n++] = m_cbCardData[i];
        return n;
    }

    // Lowers every card, then raises one card per listed byte, a different copy for each repeat.
    void SetShootCard(const unsigned char* pCards, unsigned char cbCount, bool bAnimate) {
        for (int i = 0; i < m_cbCardCount; ++i)
            if (Card* card = CardAt(i)) card->shot(false, false);
        if (!m_pCardLayout || !pCards) return;
        for (int k = 0; k < cbCount; ++k) {
            for (int copy = 0; copy < Traits::kDecks; ++copy) {
                auto* card = dynamic_cast<Card*>(m_pCardLayout->getChildByTag(pCards[k] + kCopyTag * copy));
                if (card && !card->m_bShoot && Listed(card->getTag())) {
                    card->shot(true, bAnimate);
                    break;
                }
            }
        }
    }

    void UnShotAllCard() {
        for (int i = 0; i < m_cbCardCount; ++i)
            if (Card* card = CardAt(i)) card->shot(false, true);
    }
    void UnSelecteAllCard() {
        for (int i = 0; i < m_cbCardCount; ++i)
            if (Card* card = CardAt(i)) card->selecte(false);
    }
    bool AnyShot() const {
        for (int i = 0; i < m_cbCardCount; ++i)
            if (Card* card = CardAt(i); card && card->m_bShoot) return true;
        return false;
    }

    unsigned char GetSameCount(unsigned char face) const {
        unsigned char n = 0;
        for (int i = 0; i < m_cbCardCount; ++i)
            if ((m_cbCardData[i] & 0x0F) == face) ++n;
        return n;
    }
    void SelectSameCards(unsigned char face) {
        if (AnyShot()) return;
        for (int i = 0; i < m_cbCardCount; ++i)
            if ((m_cbCardData[i] & 0x0F) == face)
                if (Card* card = CardAt(i)) card->selecte(true);
    }
    void ShotSameCards(unsigned char face, unsigned char n) {
        if (AnyShot()) return;
        for (int i = 0; i < m_cbCardCount && n > 0; ++i) {
            if ((m_cbCardData[i] & 0x0F) != face) continue;
            if (Card* card = CardAt(i)) card->shot(true, true);
            --n;
        }
    }

    // The length of each run of equal faces, written on the run's last (uppermost) card.
    void ShowEachSameCardCount() {
        int seen[16] = {};
        int run = 0;
        for (int i = 0; i < m_cbCardCount; ++i) {
            const int face = m_cbCardData[i] & 0x0F;
            run = i > 0 && (m_cbCardData[i - 1] & 0x0F) == face ? run + 1 : 1;
            if (Traits::kCountByFace) seen[face] = seen[face] == 0 ? 1 : seen[face] + (run > 1 ? 1 : 0);
            const bool last = i + 1 == m_cbCardCount || (m_cbCardData[i + 1] & 0x0F) != face;
            if (!last) continue;
            Card* card = CardAt(i);
            if (!card) continue;
            char text[16];
            std::snprintf(text, sizeof text, "%d", Traits::kCountByFace ? seen[face] : run);
            gx::Label* label = gx::Label::createWithSystemFont(text, "", 32.f);
            if (!label) continue;
            gx::Color4B colour;
            colour.r = 0;
            colour.g = 166;
            colour.b = 255;
            colour.a = 255;
            label->setTextColor(colour);
            label->setAnchorPoint(gx::Vec2(0.f, 0.f));
            label->setPosition(gx::Vec2(3.f, 1.f));
            card->addChild(label);
        }
    }

    void CalcSameCount() {
        if (m_cbCardCount < kLongHand) return;
        m_cbRuns = 1;
        for (int i = 1; i < m_cbCardCount; ++i)
            if ((m_cbCardData[i] & 0x0F) != (m_cbCardData[i - 1] & 0x0F)) ++m_cbRuns;
    }

    // Widens the gaps between runs of a long hand, keeping its length.
    void StretchCards() {
        if (m_cbCardCount < kLongHand) return;
        Card* first = CardAt(0);
        Card* lastCard = CardAt(m_cbCardCount - 1);
        if (!first || !lastCard) return;
        const float x0 = first->getPositionX();
        const float span = lastCard->getPositionX() - x0;
        const int inner = m_cbCardCount - 2;
        const float gap = span / inner + Traits::kStretchExtra;
        const int narrowCount = inner - m_cbRuns;
        const float narrow = narrowCount != 0 ? (span - gap * m_cbRuns) / narrowCount : 0.f;
        float x = x0;
        for (int i = 1; i < m_cbCardCount; ++i) {
            x += (m_cbCardData[i] & 0x0F) != (m_cbCardData[i - 1] & 0x0F) ? gap : narrow;
            if (Card* card = CardAt(i)) card->setPositionX(x);
        }
    }

    gx::ui::Layout* m_pCardLayout = nullptr;
    unsigned char m_cbCardCount = 0;
    float m_fCardSpace = 0.f; // the strip of a covered card that a slide crosses
    int m_nStretch = 0;
    unsigned char m_cbCardData[kMaxCount] = {};
    int m_nCardTag[kMaxCount] = {};
    unsigned char m_cbRuns = 0;

private:
    // Ace 14, two 15, small joker 16, big joker 17, others their face; an empty slot 0.
    static int OrderValue(unsigned char card) { return CardLogicValue(card); }
    static bool Shown(unsigned char card) {
        return (card >= 0x01 && card <= 0x3D) || card == 0x4E || card == 0x4F;
    }
    float PanelWidth() const { return m_pCardLayout->getContentSize().width; }
    float AnchorX() const { return m_pCardLayout->getAnchorPoint().x; }
    int FreeTag(unsigned char card) const {
        int tag = card;
        while (m_pCardLayout->getChildByTag(tag) != nullptr)
            tag += kCopyTag;
        return tag;
    }
    bool Listed(int tag) const {
        for (int i = 0; i < m_cbCardCount; ++i)
            if (m_nCardTag[i] == tag) return true;
        return false;
    }
};

} // namespace climbing
