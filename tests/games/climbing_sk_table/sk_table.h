#pragma once
// An SK table inside a recording frame: the global state holds a table of four users with the own user
// at a chosen chair, the host answers a chosen channel id (the town), and the table is built through the
// game factory as the frame builds it. Helpers feed server records (written by tests/support/sk_records),
// tap nodes and cards, and read what the table shows, sends and plays.
#include <string>
#include <vector>

#include "games/climbing/cards/climbing_poker.h"
#include "games/climbing/sk/sk_register.h"
#include "games/climbing/sk/sk_scene.h"
#include "tests/support/climbing_table_fixture.h"
#include "tools/world/recording_host.h"
#include "tests/support/sk_records.h"

namespace sktest {

namespace srv = qmtest::sk;
using Bytes = std::vector<uint8_t>;

// Channel remainders of the five towns.
constexpr int kQuZhou = 11, kShengZhou = 15, kLiShui = 16, kLongYou = 17, kXinChang = 19;

// The host is built before the table and outlives it.
struct SKHost {
    gxtest::RecordingHost host;
};

class SKTable : protected SKHost, public qmtest::ClimbingTableFixture<SKScene> {
protected:
    // Users 1000 + chair at chairs 0 to 3 (chairs listed in `empty` stay free); the own user at `me`.
    void Build(int channel = kLiShui, uint16_t me = 0, uint8_t status = US_READY,
               std::vector<uint16_t> empty = {}, uint32_t rule = 0) {
        frame = qmtest::RecordingFrameUI();
        host.scriptString(host::Call::GetChannelID, std::to_string(200000 + channel));
        Seat(me, status, empty, rule, climbing_sk::kKindID, climbing_sk::registerGameKinds);
    }

    size_t Children(gx::Node* n) { return n ? n->getChildren().size() : 0; }
    size_t OutCards(int seat) { return Children(Find(("OutCards" + std::to_string(seat)).c_str())); }

    // The hand as shown, left to right.
    Bytes Row() {
        CardContrlSK& h = scene->Hand();
        return Bytes(h.m_cbCardData, h.m_cbCardData + h.m_cbCardCount);
    }
    int IndexOf(uint8_t card, int copy = 0) {
        CardContrlSK& h = scene->Hand();
        for (int i = 0; i < h.m_cbCardCount; ++i)
            if (h.m_cbCardData[i] == card && copy-- == 0) return i;
        return -1;
    }
    // A world point on a card's visible strip.
    gx::Vec2 CardPoint(int index) {
        CardContrlSK& h = scene->Hand();
        SKPoker* card = h.m_pCardSprite[index].get();
        const gx::Vec2 local = card->getPosition() + gx::Vec2(10.f, 100.f);
        return h.m_pCardLayout->convertToWorldSpace(local);
    }
    void TapCard(uint8_t card, int copy = 0) {
        const int i = IndexOf(card, copy);
        ASSERT_GE(i, 0) << int(card);
        gxtest::tap(CardPoint(i));
        stage.advance(0.2);
    }

    // A hand of 27 cards: the listed cards first, filled with cards of faces the list does not hold (low
    // faces first), so the listed groups stay exactly as given.
    static Bytes Hand27(Bytes cards) {
        static const uint8_t faces[] = {3, 4, 6, 7, 9, 11, 12, 13, 1, 2, 5, 8, 10};
        bool listed[16] = {};
        for (uint8_t c : cards)
            listed[c & 0x0F] = c != 0;
        for (int copy = 0; copy < 2; ++copy)
            for (uint8_t face : faces)
                for (uint8_t colour = 0; colour < 4 && cards.size() < 27; ++colour)
                    if (!listed[face]) cards.push_back(static_cast<uint8_t>(colour << 4 | face));
        cards.resize(27);
        return cards;
    }

    // The mode, the deal with the own chair holding `hand`, time past the deal, then the lead.
    void Deal(const Bytes& hand, uint32_t mode = 1) {
        ASSERT_TRUE(Feed(111, srv::int32Record(static_cast<int32_t>(mode))));
        Bytes hands[4];
        hands[me_] = hand;
        const uint8_t counts[4] = {27, 27, 27, 27};
        ASSERT_TRUE(Feed(100, srv::dispatchCard(0x21, 30, Chair(1), Chair(3), 0, hands, counts, 1, 1, 10)));
        stage.advance(3.0);
    }
    void DealAndLead(const Bytes& hand, int leaderSeat = 0, uint32_t mode = 1) {
        Deal(hand, mode);
        ASSERT_TRUE(Feed(102, srv::beginOutCard(Chair(leaderSeat), 15)));
    }
};

} // namespace sktest
