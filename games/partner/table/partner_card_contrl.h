#pragma once
// One row of partner-table cards drawn into a layout panel: the own hand, a seat's played cards, the
// previous trick, the bottom, the score cards. Rows are plain members of the scene; the engine owns the
// sprites through the panel. Each sprite carries a key (its tag) unique within its row, by which raised
// cards are found again. Main thread only.
#include <array>
#include <cstdint>
#include <vector>

#include "games/partner/table/partner_poker.h"

namespace gx::ui {
class Layout;
}

namespace partner {

struct RowSettings {
    uint8_t capacity;  // hand plus bottom
    uint8_t handSize;  // a card-by-card deal stops past this many
    bool leftWhenLong; // a long own hand may start at the panel's left edge
    uint8_t dealRank;  // value that groups apart in a card-by-card deal (0: given by the caller)
    bool (*isMaster)(uint8_t master, uint8_t card);
};

class PartnerCardContrl {
public:
    static constexpr uint8_t kNoZhu = 255;
    static constexpr uint8_t kNoSpace = 255;
    static constexpr uint8_t kTrumpGroup = 5;
    static constexpr uint8_t kPlainGroup = 6;
    static constexpr float kCardWidth = 142.f;
    static constexpr float kMaxSpacing = 80.f;
    static constexpr int kLongRow = 20;

    PartnerCardContrl(const RowSettings& settings, const PokerMarks& marks);

    void SetCardContrlUI(gx::ui::Layout* panel);
    void SetZhuCard(uint8_t card) { m_bZhuCard = card; }
    uint8_t GetZhuCard() const { return m_bZhuCard; }

    // Rebuilds the row from a list (at most the row's capacity is taken). spacing 0: the row's own.
    void SetCardDate(const uint8_t* cards, uint8_t count, bool leftWhenLong = false, float spacing = 0.f);
    // Inserts one dealt card into the sorted row with a drop. callRank 0: the game's fixed rank.
    void DispatchHandCard(uint8_t card, uint8_t callRank = 0);
    bool SetCardSpace(uint8_t group);
    void KouDiCardSpace(uint8_t group);
    void SetShootCard(const uint8_t* cards, uint8_t count, bool animate = false);
    void UnShotAllCard();
    void UnSelecteAllCard();
    // The raised cards left to right; out must hold the row's capacity.
    uint8_t GetShotCard(uint8_t* out) const;
    void SetMaxFlag(bool on);

    void SetKouDiMode(bool on) { m_bKouDiMode = on; }
    bool GetKouDiMode() const { return m_bKouDiMode; }
    uint8_t GetSpaceColor() const { return m_bSpaceColor; }

    // 1-based index of a card byte in the deck order, 255 for any other byte.
    static uint8_t GetCardToIndex(uint8_t card);
    // What to add to a deck index for the next copy's key.
    uint32_t GetTheCardCount(uint8_t index) const;

    gx::ui::Layout* GetPanel() const { return m_pPanel; }
    const uint8_t* GetCards() const { return m_bCardData.data(); }
    uint8_t GetCardCount() const { return m_bCardCount; }
    PartnerPoker* GetCard(int i) const {
        return i >= 0 && i < m_bCardCount ? m_pCards[static_cast<size_t>(i)] : nullptr;
    }
    PartnerPoker* FindByKey(uint32_t key) const;
    float PanelWidth() const;
    // Goes up each time the row's cards are made anew: a card pointer kept from an earlier count is gone.
    uint32_t LayoutCount() const { return m_nLayoutCount; }

private:
    void MoveCard(PartnerPoker* card, float x);
    bool IsTrump(uint8_t card) const;

    RowSettings m_Settings;
    const PokerMarks* m_pMarks; // the table's
    gx::ui::Layout* m_pPanel = nullptr;
    // In place rather than on the heap: a table has some twenty rows, made anew with every table.
    static constexpr uint8_t kMaxRow = 45; // the longest hand with its bottom
    std::array<uint8_t, kMaxRow> m_bCardData{};
    uint8_t m_bCardCount = 0;
    uint8_t m_bZhuCard = kNoZhu;
    std::array<PartnerPoker*, kMaxRow> m_pCards{};
    uint8_t m_bSpaceColor = kNoSpace;
    bool m_bKouDiMode = false;
    std::array<uint32_t, kMaxRow> m_nDealTag{};
    uint32_t m_nLayoutCount = 0;
};

} // namespace partner
