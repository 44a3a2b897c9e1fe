#pragma once
// A LiangBang table inside a recording frame: the global state holds a table of four users with the own
// user at a chosen chair, the host reports a chosen channel (the region), and the table is built through
// the game factory as the frame builds it. Helpers feed server records (tests/support/liangbang_records),
// tap nodes and cards, and read what the table shows, sends and plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/state/game_manager.h"
#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "engine/audio.h"
#include "engine/widgets/widget.h"
#include "games/climbing/liangbang/liangbang_register.h"
#include "games/climbing/liangbang/liangbang_scene.h"
#include "tests/support/climbing_table_fixture.h"
#include "tools/world/input.h"
#include "tests/support/liangbang_records.h"
#include "tests/support/recording_frame_ui.h"
#include "tools/world/recording_host.h"
#include "tests/support/test_stage.h"

namespace lbtest {

namespace srv = qmtest::liangbang;
using Bytes = std::vector<uint8_t>;

class LiangBangTable : public qmtest::ClimbingTableFixture<LiangBangScene> {
protected:
    void Build(uint16_t me = 0, uint8_t status = US_PLAYING, std::vector<uint16_t> empty = {},
               uint32_t rule = 0, const char* channel = "20003") {
        host_.scriptString(host::Call::GetChannelID, channel);
        Seat(me, status, empty, rule, liangbang::kKindID, liangbang::registerGameKinds);
    }

    // The chair that plays after `chair`.
    static int32_t Next(int32_t chair) { return (chair + 3) % 4; }

    int CountPrefix(const std::string& prefix) {
        int n = 0;
        for (const auto& p : Effects())
            if (p.rfind(prefix, 0) == 0) ++n;
        return n;
    }

    void TapCard(uint8_t card, int copy = 0) {
        const int i = IndexOf(card, copy);
        ASSERT_GE(i, 0) << int(card);
        ASSERT_NE(scene->Hand().CardAt(i), nullptr);
        gxtest::tap(CardPoint(i));
        stage.advance(0.2);
    }

    size_t RowSize(const char* pattern, int view) {
        char name[32];
        std::snprintf(name, sizeof name, pattern, view);
        gx::Node* row = Find(name);
        return row ? row->getChildrenCount() : 0;
    }

    // A hand of 27 cards: the listed cards first, filled up with cards that do not repeat them.
    static Bytes Hand27(Bytes cards) {
        static const Bytes filler = {0x03, 0x13, 0x04, 0x14, 0x06, 0x16, 0x07, 0x17, 0x09,
                                     0x19, 0x0B, 0x1B, 0x0C, 0x1C, 0x23, 0x24, 0x26, 0x27,
                                     0x29, 0x2B, 0x2C, 0x33, 0x34, 0x36, 0x37, 0x39, 0x3B};
        for (uint8_t c : filler) {
            if (cards.size() >= 27) break;
            if (std::find(cards.begin(), cards.end(), c) == cards.end()) cards.push_back(c);
        }
        cards.resize(27);
        return cards;
    }

    // The deal with the own chair holding `hand` (27 cards) and time moved past the animations.
    void Deal(const Bytes& hand, int32_t holder = 1, int32_t second = 2, uint8_t faceUp = 0x21,
              int32_t place = 30) {
        Bytes hands[4];
        hands[me_] = hand;
        const uint8_t counts[4] = {27, 27, 27, 27};
        ASSERT_TRUE(Feed(100, srv::dispatchCard(faceUp, place, holder, second, 0, hands, counts)));
        stage.advance(5.0);
    }
    // Deal, then the first lead by `leader`.
    void StartPlay(const Bytes& hand, int32_t leader) {
        ASSERT_NO_FATAL_FAILURE(Deal(hand));
        ASSERT_TRUE(Feed(102, srv::beginOutCard(leader, 15)));
    }

    gxtest::RecordingHost host_;
};

} // namespace lbtest
