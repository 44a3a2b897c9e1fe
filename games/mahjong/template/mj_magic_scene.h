#pragma once
// A game of the template group whose server names one magic tile a hand: the scene keeps the byte for the
// counter panel ("GoldCard") and hands it to the tile logic, which sorts and tints by it. A byte that is
// not a tile leaves the hand without a magic tile; whether "GoldCard" then hides or keeps the last tile is
// the game's setting.
#include <cstdint>

#include "games/mahjong/common/mj_tiles.h"
#include "games/mahjong/template/mj_scene.h"

namespace mjt {

template <class Logic> class MJMagicScene : public MJScene<Logic> {
public:
    using MJScene<Logic>::MJScene;

    // The byte last named (255: none yet).
    uint8_t MagicByte() const { return m_magicCard; }

protected:
    uint8_t MagicCard() const override { return m_magicCard; }

    // A game whose magic tile goes with the hand's data; a record that names the tile keeps the one it
    // names while it resets the table.
    void ResetGameExtras() override {
        MJScene<Logic>::ResetGameExtras();
        if (this->m_settings.magicClearedWithHandData && !m_takingMagic) SetMagic(0xFF);
    }

    void SetMagic(uint8_t card) {
        m_magicCard = card;
        this->m_logic.SetMagicCard(mahjong::tiles::IsValidCard(card) ? card : 0xFF);
    }

    // A record that brings the magic tile at byte `at`: the tile is taken with the record or not at all.
    template <class Handle> bool WithMagic(const void* data, uint16_t size, uint16_t at, Handle handle) {
        if (data == nullptr || size <= at) return false;
        const uint8_t before = m_magicCard;
        SetMagic(static_cast<const uint8_t*>(data)[at]);
        m_takingMagic = true;
        const bool taken = handle();
        m_takingMagic = false;
        if (taken) return true;
        SetMagic(before);
        return false;
    }

    uint8_t m_magicCard = 0xFF;
    bool m_takingMagic = false;
};

} // namespace mjt
