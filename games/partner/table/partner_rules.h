#pragma once
// What the partner table asks of a game's rule logic, behind one interface so the table is written once.
// PartnerRulesOf<L> adapts each game's rule class (games/partner/<game>/) and owns it by value.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace partner {

class PartnerRules {
public:
    virtual ~PartnerRules() = default;
    virtual void InitData() = 0;
    virtual void SetMasterCard(uint8_t card) = 0;
    virtual uint8_t GetMasterCard() const = 0;
    virtual bool IsMaster(uint8_t card) const = 0;
    virtual void SortCard(uint8_t* cards, uint8_t count) const = 0;
    // One colour's row of the taken score cards on the table-score view.
    virtual void SortScoreRow(uint8_t* cards, uint8_t count) const = 0;
    virtual bool IsValidCard(uint8_t card) const = 0;
    virtual uint8_t GetMasterColor() const = 0;
    // RiviViro VOV's trump number 0-5; the other games have no such call and ignore it.
    virtual void SetMainCard(uint8_t code) = 0;
    virtual uint8_t GetType(const uint8_t* cards, uint8_t count) const = 0;
    // The follow check of the own play; isBanker matters only where the game protects a called card.
    virtual bool CanOut(const uint8_t* led, uint8_t ledCount, const uint8_t* play, uint8_t playCount,
                        const uint8_t* hand, uint8_t handCount, bool isBanker) const = 0;
    // plays holds one row of `stride` bytes per seat.
    virtual uint8_t GetWinner(const uint8_t* plays, size_t stride, const uint8_t* counts,
                              uint8_t first) const = 0;
    virtual bool RemoveCard(const uint8_t* remove, uint8_t n, uint8_t* hand, uint8_t handCount) const = 0;
    virtual uint8_t GetStaff(bool own) const = 0;
    virtual uint8_t GetMaster(uint8_t i) const = 0;
    virtual bool IsScoreCard(uint8_t card) const = 0;
    virtual uint16_t GetScore(const uint8_t* cards, uint8_t count) const = 0;
    virtual void SetFindStatus(bool found) = 0;
    // RirOdaz DuZar's called partner card; the other games have none and ignore it.
    virtual void SetPartnerCard(uint8_t card) = 0;
    virtual uint8_t MaxCards() const = 0;
    virtual uint8_t Seats() const = 0;
};

template <typename Logic> class PartnerRulesOf final : public PartnerRules {
public:
    void InitData() override { m_Logic.InitData(); }
    void SetMasterCard(uint8_t card) override { m_Logic.SetMasterCard(card); }
    uint8_t GetMasterCard() const override { return m_Logic.GetMasterCard(); }
    bool IsMaster(uint8_t card) const override { return m_Logic.IsMaster(card); }
    void SortCard(uint8_t* cards, uint8_t count) const override {
        if (count <= Logic::kMaxCards) m_Logic.SortCard(cards, count);
    }
    // A game with its own score-card order sorts by it; the others keep the rows by card byte.
    void SortScoreRow(uint8_t* cards, uint8_t count) const override {
        if constexpr (requires(const Logic& l) { l.SortCardList(cards, count); })
            m_Logic.SortCardList(cards, count);
        else
            std::sort(cards, cards + count);
    }
    bool IsValidCard(uint8_t card) const override { return Logic::IsValidCard(card); }
    uint8_t GetMasterColor() const override { return m_Logic.GetMasterColor(); }
    uint8_t GetType(const uint8_t* cards, uint8_t count) const override {
        return count <= Logic::kMaxCards ? m_Logic.GetType(cards, count) : 0;
    }
    bool CanOut(const uint8_t* led, uint8_t ledCount, const uint8_t* play, uint8_t playCount,
                const uint8_t* hand, uint8_t handCount, bool isBanker) const override {
        if (ledCount > Logic::kMaxCards || playCount > Logic::kMaxCards || handCount > Logic::kMaxCards)
            return false;
        if constexpr (requires(const Logic& l) {
                          l.CanOut(led, ledCount, play, playCount, hand, handCount, isBanker);
                      })
            return m_Logic.CanOut(led, ledCount, play, playCount, hand, handCount, isBanker);
        else
            return m_Logic.CanOut(led, ledCount, play, playCount, hand, handCount);
    }
    uint8_t GetWinner(const uint8_t* plays, size_t stride, const uint8_t* counts,
                      uint8_t first) const override {
        uint8_t rows[Logic::kSeats][Logic::kMaxCards] = {};
        uint8_t n[Logic::kSeats] = {};
        for (size_t seat = 0; seat < Logic::kSeats; ++seat) {
            n[seat] = std::min<uint8_t>(counts[seat], Logic::kMaxCards);
            std::memcpy(rows[seat], plays + seat * stride, std::min<size_t>(stride, Logic::kMaxCards));
        }
        return m_Logic.GetWinner(rows, n, first);
    }
    bool RemoveCard(const uint8_t* remove, uint8_t n, uint8_t* hand, uint8_t handCount) const override {
        return Logic::RemoveCard(remove, n, hand, handCount);
    }
    uint8_t GetStaff(bool own) const override { return m_Logic.GetStaff(own); }
    uint8_t GetMaster(uint8_t i) const override { return m_Logic.GetMaster(i); }
    bool IsScoreCard(uint8_t card) const override { return Logic::IsScoreCard(card); }
    uint16_t GetScore(const uint8_t* cards, uint8_t count) const override {
        return Logic::GetScore(cards, count);
    }
    void SetFindStatus(bool found) override { m_Logic.SetFindStatus(found); }
    void SetPartnerCard(uint8_t card) override {
        if constexpr (requires(Logic & l) { l.SetPartnerCard(card); }) m_Logic.SetPartnerCard(card);
    }
    uint8_t MaxCards() const override { return Logic::kMaxCards; }
    uint8_t Seats() const override { return Logic::kSeats; }
    void SetMainCard(uint8_t code) override {
        if constexpr (requires(Logic & l) { l.SetMainCard(code); }) m_Logic.SetMainCard(code);
    }

    // The rows judge trumps with a rule instance of their own, set to the row's master card.
    static bool IsMasterWith(uint8_t master, uint8_t card) {
        Logic logic;
        logic.SetMasterCard(master);
        return logic.IsMaster(card);
    }

    Logic& Get() { return m_Logic; }
    const Logic& Get() const { return m_Logic; }

private:
    Logic m_Logic;
};

} // namespace partner
