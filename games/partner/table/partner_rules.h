#pragma once
// What the partner table asks of a game's rule logic, behind one interface so the table is written once.
// PartnerRulesOf<L> adapts each game's rule class (games/partner/<game>/) and owns it by value.
#include <cstdint>

namespace partner {

class PartnerRules {
public:
    virtual ~PartnerRules() = default;
    virtual void InitData() = 0;
    virtual void SetMasterCard(uint8_t card) = 0;
    virtual uint8_t GetMasterCard() const = 0;
    virtual bool IsMaster(uint8_t card) const = 0;
    virtual void SortCard(uint8_t* cards, uint8_t count) const = 0;
    virtual bool IsValidCard(uint8_t card) const = 0;
    virtual uint8_t GetMasterColor() const = 0;
    // RiviViro VOV's trump number 0-5; the other games have no such call and ignore it.
    virtual void SetMainCard(uint8_t code) = 0;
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
    bool IsValidCard(uint8_t card) const override { return Logic::IsValidCard(card); }
    uint8_t GetMasterColor() const override { return m_Logic.GetMasterColor(); }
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
