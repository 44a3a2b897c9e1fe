#pragma once
// A 510K table inside a recording frame: the global state holds a table of four users with the own user
// at a chosen chair, and the table is built through the game factory as the frame builds it. Helpers
// feed server records (written by tests/support/k510_records), tap nodes and cards, and read what the
// table shows, sends and plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/state/game_manager.h"
#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "engine/audio.h"
#include "engine/widgets/widget.h"
#include "games/climbing/riviviro_510k/yk510k_poker.h"
#include "games/climbing/riviviro_510k/yk510k_register.h"
#include "games/climbing/riviviro_510k/yk510k_scene.h"
#include "tests/support/climbing_table_fixture.h"
#include "tools/world/input.h"
#include "tests/support/k510_records.h"
#include "tests/support/recording_frame_ui.h"
#include "tests/support/test_stage.h"

namespace k510test {

namespace srv = qmtest::k510;
using Bytes = std::vector<uint8_t>;

class K510Table : public qmtest::ClimbingTableFixture<YK510KScene> {
protected:
    void Build(uint16_t me = 0, uint8_t status = US_PLAYING, std::vector<uint16_t> empty = {},
               uint32_t rule = 0) {
        Seat(me, status, empty, rule, riviviro_510k::kKindID, riviviro_510k::registerGameKinds);
    }

    bool PlayedPrefix(const std::string& prefix) {
        for (const auto& p : Effects())
            if (p.rfind(prefix, 0) == 0) return true;
        return false;
    }

    void TapCard(uint8_t card, int copy = 0) {
        const int i = IndexOf(card, copy);
        ASSERT_GE(i, 0) << int(card);
        gxtest::tap(CardPoint(i));
        stage.advance(0.2);
    }

    // A hand of 27 cards: the listed cards first, filled up with singles that do not repeat them.
    static Bytes Hand27(Bytes cards) {
        static const Bytes filler = {0x03, 0x13, 0x04, 0x14, 0x06, 0x16, 0x07, 0x17, 0x09,
                                     0x19, 0x0B, 0x1B, 0x0C, 0x1C, 0x23, 0x24, 0x26, 0x27,
                                     0x29, 0x2B, 0x2C, 0x33, 0x34, 0x36, 0x37, 0x39, 0x3B};
        for (uint8_t c : filler) {
            if (cards.size() >= 27) break;
            if (std::count(cards.begin(), cards.end(), c) < 2) cards.push_back(c);
        }
        cards.resize(27);
        return cards;
    }

    // The deal with the own chair holding `hand` (27 cards) and time moved past the hand animation.
    void Deal(const Bytes& hand, int32_t shownBanker = 0, uint8_t faceUp = 0x21, int32_t faceUpPos = 30) {
        Bytes hands[4];
        hands[me_] = hand;
        const uint8_t counts[4] = {27, 27, 27, 27};
        ASSERT_TRUE(Feed(100, srv::dispatchCard(faceUp, faceUpPos, shownBanker, 0, hands, counts)));
        stage.advance(5.0);
    }

    Bytes NoPried() const { return Bytes(16, 0); }
};

} // namespace k510test
