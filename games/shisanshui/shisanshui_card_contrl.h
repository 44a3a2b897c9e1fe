#pragma once
// A row of thirteen-card table cards laid into one panel of the layout (a hand, a dun, the deal pile).
// The panel owns the card sprites; the row only points to them until the next rebuild. Every rebuild
// makes new sprites, so raised and tinted states go with it. A plain class.
#include <cstdint>

namespace gx::ui {
class Layout;
}
class ShisanShuiPoker;

class ShisanShuiCardContrl {
public:
    static constexpr uint8_t kMaxCards = 54;
    static constexpr float kCardWidth = 142.f;
    static constexpr float kMaxSpacing = 80.f;

    // Binds the panel (not owned), makes its background colour transparent and clears the row.
    void SetCardContrlUI(gx::ui::Layout* layout);
    // Rebuilds the row from scratch; a null list or count 0 empties it, bytes 0 are backs. A count
    // above the row's capacity is cut to it.
    void SetCardDate(const uint8_t* cards, uint8_t count);
    void UnShotAllCard();
    void UnSelecteAllCard();
    // The raised cards left to right, at most `capacity` of them; their number.
    uint8_t GetShotCard(uint8_t* out, uint8_t capacity = 13) const;
    // Lowers the row, then raises one not yet raised card for each given byte (first match from the
    // left); bytes with no free card are skipped.
    void SetShootCard(const uint8_t* cards, uint8_t count);

    uint8_t GetCardCount() const { return m_cbCardCount; }
    const uint8_t* GetCardData() const { return m_cbCardData; }
    ShisanShuiPoker* GetCard(int index) const {
        return index >= 0 && index < m_cbCardCount ? m_pCards[index] : nullptr;
    }
    gx::ui::Layout* GetLayout() const { return m_pLayout; }
    float GetSpacing() const { return m_fSpacing; }

    gx::ui::Layout* m_pLayout = nullptr;
    uint8_t m_cbCardData[kMaxCards] = {};
    uint8_t m_cbCardCount = 0;
    float m_fSpacing = 0.f;
    ShisanShuiPoker* m_pCards[kMaxCards] = {};
};
