#pragma once
// A DJT table of four or six inside a recording frame: the global state holds a full table with the own
// user at a chosen chair, and the table is built through the game factory as the frame builds it.
// Helpers feed server records (tests/support/djt_records), tap nodes and cards, and read what the table
// shows, sends and plays.
#include <algorithm>
#include <vector>

#include "games/climbing/zivized_djt/djt_mode_config.h"
#include "games/climbing/zivized_djt/djt_register.h"
#include "games/climbing/zivized_djt/djt_scene.h"
#include "tests/support/climbing_table_fixture.h"
#include "tests/support/djt_records.h"

namespace djttest {

namespace srv = qmtest::djt;
using Bytes = std::vector<uint8_t>;

class DJTTable : public qmtest::ClimbingTableFixture<WLDJTScene> {
protected:
    static constexpr uint16_t kTable = 2;

    // Users 1000 + chair on every chair; the own user at `me`.
    void Build(int players = 4, uint16_t me = 0, uint8_t status = US_PLAYING, uint32_t rule = 0) {
        n_ = players;
        Seat(me, status, {}, rule, zivized_djt::kKindID, zivized_djt::registerGameKinds, players, kTable);
    }

    // The server chair `view` seats after the own chair.
    int32_t Chair(int view) const { return (me_ + view) % n_; }

    gx::Vec2 CardPoint(int index) { return ClimbingTableFixture::CardPoint(index, 8.f); }
    void TapCard(uint8_t card, int copy = 0) {
        const int i = IndexOf(card, copy);
        ASSERT_GE(i, 0) << int(card);
        gxtest::tap(CardPoint(i));
        stage.advance(0.2);
    }

    // A full hand: the listed cards first, filled with low singles and pairs that do not repeat them.
    Bytes FullHand(Bytes cards) const {
        const size_t size = n_ == 6 ? 36 : 27;
        static const Bytes filler = {0x03, 0x13, 0x04, 0x14, 0x06, 0x16, 0x07, 0x17, 0x09, 0x19, 0x0B, 0x1B,
                                     0x0C, 0x1C, 0x23, 0x24, 0x26, 0x27, 0x29, 0x2B, 0x2C, 0x33, 0x34, 0x36,
                                     0x37, 0x39, 0x3B, 0x3C, 0x2D, 0x3D, 0x0D, 0x1D, 0x05, 0x15, 0x25, 0x35};
        for (uint8_t c : filler) {
            if (cards.size() >= size) break;
            if (std::count(cards.begin(), cards.end(), c) < 1) cards.push_back(c);
        }
        cards.resize(size);
        return cards;
    }

    // The deal with the own chair holding `hand` and time past the hand animation.
    void Deal(const Bytes& hand, int32_t faceUpIndex = 10) {
        // The draw opens every game and puts the table into play.
        ASSERT_TRUE(
            Feed(101, srv::drawCard({0, 1, 2, 3, 4, 5}, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06}, Chair(0))));
        stage.advance(n_ * 0.4 + 0.5);
        std::vector<Bytes> hands(n_);
        hands[me_] = hand;
        Bytes counts(n_, static_cast<uint8_t>(n_ == 6 ? 36 : 27));
        ASSERT_TRUE(Feed(102, srv::dispatchCard(0x21, faceUpIndex, Chair(1), Chair(0), hands, counts)));
        stage.advance(n_ == 6 ? 5.0 : 4.0);
    }
    // Dealt, then the first lead by `leader`.
    void BeginPlay(const Bytes& hand, int32_t leader, int32_t seconds = 15) {
        Deal(FullHand(hand));
        ASSERT_TRUE(Feed(104, srv::beginOutCard(leader, seconds)));
    }
    // Raises exactly these cards (as the hint or a tap would).
    void Raise(const Bytes& cards) {
        scene->Hand()->SetShootCard(cards.data(), static_cast<uint8_t>(cards.size()), false);
    }

    // The card sprites on an area (other children such as landing points left out).
    static size_t CardsOn(gx::Node* area) {
        size_t n = 0;
        for (gx::Node* c : area->getChildren())
            if (dynamic_cast<WLDJTPoker*>(c)) ++n;
        return n;
    }

    int n_ = 4;
};

} // namespace djttest
