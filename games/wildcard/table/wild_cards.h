#pragma once
// The two card-kind modules of the second-template table: what the table asks of a game's rules,
// answered by the flower-card logic (FlowerCards) or the wild-card mahjong logic (TileCards). A game's
// scene is one of these over its logic class, with its settings table.
#include <cstring>

#include "core/state/global_units.h"
#include "games/wildcard/table/wild_table.h"

namespace wildcard {

template <class Logic> class FlowerCards : public WildTable {
public:
    using Zuhe = typename Logic::ZuheType;

    FlowerCards(const WildTableSettings& settings, uint16_t players) : WildTable(settings, players) {}

    Logic m_GameLogic;

protected:
    // The chair's combinations in the game's own record type.
    int Combos(uint16_t chair, Zuhe* out) const {
        const int n = chair < kChairs ? std::clamp(m_nZuheCount[chair], 0, int(WAHUA_ZUHE_SLOTS)) : 0;
        for (int i = 0; i < n; ++i)
            std::memcpy(static_cast<tagWahuaZuheLayout*>(&out[i]), &m_ZuheCard[chair][i], sizeof(tagWahuaZuheLayout));
        return n;
    }
    void OrderHand(uint16_t chair, int32_t* types, uint8_t* cards, int count, bool drawnApart) override {
        Zuhe combos[WAHUA_ZUHE_SLOTS] = {};
        const int n = Combos(chair, combos);
        m_GameLogic.qltWahuaNewOrderCard(chair, types, cards, count, drawnApart, combos, n);
    }
    void FindCards(uint8_t op, const uint8_t* hand, int handCount, uint8_t card, uint8_t* out,
                   int& outCount) override {
        Zuhe combos[WAHUA_ZUHE_SLOTS] = {};
        const int n = Combos(GetMeChairID(), combos);
        switch (op) {
        case WAHUA_OP_HU:
            return m_GameLogic.FindHuCard(hand, handCount, combos, n, card, out, outCount);
        case WAHUA_OP_CHI:
            return m_GameLogic.FindChiCard(hand, handCount, combos, n, card, out, outCount);
        case WAHUA_OP_KAICHI:
            return m_GameLogic.FindKaichiCard(hand, handCount, combos, n, card, out, outCount);
        case WAHUA_OP_GANG:
            return m_GameLogic.FindGangCard(hand, handCount, combos, n, card, out, outCount);
        case WAHUA_OP_KAIGANG:
            return m_GameLogic.FindKaiGangCard(hand, handCount, combos, n, card, out, outCount);
        default:
            return;
        }
    }
    bool RemoveCards(const uint8_t* remove, uint8_t removeCount, uint8_t* hand, uint8_t handCount) override {
        return m_GameLogic.RemoveCard(remove, removeCount, hand, handCount);
    }
    uint8_t CardValue(uint8_t card) const override { return Logic::GetCardLogicValue(card); }
    void SetCardLogicOrder(uint16_t banker, const int32_t* dice) override {
        m_GameLogic.SetCardLogicOrder(banker, dice);
    }
    const uint8_t* YaozhangCards() const override { return m_GameLogic.m_cbYaozhangCard; }
};

template <class Logic> class TileCards : public WildTable {
public:
    TileCards(const WildTableSettings& settings, uint16_t players) : WildTable(settings, players) {}

    Logic m_GameLogic;

protected:
    void OrderHand(uint16_t, int32_t*, uint8_t* cards, int count, bool drawnApart) override {
        if constexpr (requires(const Logic& l) { l.qltWahuaNewOrderCard(cards, count, uint8_t{}, drawnApart); })
            m_GameLogic.qltWahuaNewOrderCard(cards, count, m_cbCaishenCard, drawnApart);
        else
            m_GameLogic.qltWahuaNewOrderCard(cards, count, drawnApart);
    }
    // The server offers every mahjong operation itself; there is nothing to find.
    void FindCards(uint8_t, const uint8_t*, int, uint8_t, uint8_t*, int&) override {}
    bool RemoveCards(const uint8_t* remove, uint8_t removeCount, uint8_t* hand, uint8_t handCount) override {
        return m_GameLogic.RemoveCard(remove, removeCount, hand, handCount);
    }
    uint8_t CardValue(uint8_t card) const override {
        return IsTileByte(card, false) ? Logic::GetCardIndex(card) : uint8_t(255);
    }
    void SetCardLogicOrder(uint16_t, const int32_t*) override {}
    const uint8_t* YaozhangCards() const override {
        static const uint8_t kNone[3] = {};
        return kNone;
    }
};

// The room's chairs per table, as the game factory builds a table.
inline uint16_t RoomChairCount() { return CGlobalUnits::getInstance()->m_ServerConfig.wChairCount; }

} // namespace wildcard
