#pragma once
// A DoubleBuckle table inside a recording frame: the global state holds a table of four users with the
// own user at a chosen chair, the host answers a chosen channel id (the region), and the table is built
// through the game factory as the frame builds it. Helpers feed server records (written by
// tests/support/doublebuckle_records and sk_records), tap nodes and cards, and read what the table
// shows, sends and plays.
#include <string>
#include <vector>

#include "games/climbing/cards/climbing_poker.h"
#include "games/climbing/doublebuckle/doublebuckle_register.h"
#include "games/climbing/doublebuckle/doublebuckle_scene.h"
#include "tests/support/climbing_table_fixture.h"
#include "tests/support/doublebuckle_records.h"
#include "tools/world/recording_host.h"

namespace dbtest {

namespace srv = qmtest::doublebuckle;
namespace sksrv = qmtest::sk;
using Bytes = std::vector<uint8_t>;

// Channel remainders of the five regions.
constexpr int kRaroRuz = 15, kRaduZov = 13, kPingYang = 10, kRediZovu = 14, kDadAr = 20;

// The host is built before the table and outlives it.
struct DBHost {
    gxtest::RecordingHost host;
};

class DBTable : protected DBHost, public qmtest::ClimbingTableFixture<DoubleBuckleScene> {
protected:
    // Users 1000 + chair at chairs 0 to 3 (chairs listed in `empty` stay free); the own user at `me`.
    void Build(int channel = kRaroRuz, uint16_t me = 0, uint8_t status = US_READY,
               std::vector<uint16_t> empty = {}, uint32_t rule = 0) {
        // A table of an earlier case leaves, its clocks with it.
        if (scene) scene->removeFromParent();
        scene = nullptr;
        frame = qmtest::RecordingFrameUI();
        host.scriptString(host::Call::GetChannelID, std::to_string(300000 + channel));
        Seat(me, status, empty, rule, doublebuckle::kKindID, doublebuckle::registerGameKinds);
    }

    size_t Children(gx::Node* n) { return n ? n->getChildren().size() : 0; }
    size_t OutCards(int seat) { return Children(Find(("OutCards" + std::to_string(seat)).c_str())); }

    // The hand as shown, left to right.
    Bytes Row() {
        CardContrlDoubleBuckle& h = scene->Hand();
        return Bytes(h.m_cbCardData, h.m_cbCardData + h.m_cbCardCount);
    }
    int IndexOf(uint8_t card, int copy = 0) {
        CardContrlDoubleBuckle& h = scene->Hand();
        for (int i = 0; i < h.m_cbCardCount; ++i)
            if (h.m_cbCardData[i] == card && copy-- == 0) return i;
        return -1;
    }
    // A world point on a card's visible strip.
    gx::Vec2 CardPoint(int index) {
        CardContrlDoubleBuckle& h = scene->Hand();
        DoubleBucklePoker* card = h.m_pCardSprite[index].get();
        const gx::Vec2 local = card->getPosition() + gx::Vec2(10.f, 100.f);
        return h.m_pCardLayout->convertToWorldSpace(local);
    }
    void TapCard(uint8_t card, int copy = 0) {
        const int i = IndexOf(card, copy);
        ASSERT_GE(i, 0) << int(card);
        gxtest::tap(CardPoint(i));
        stage.advance(0.2);
    }
    Bytes RaisedCards() {
        uint8_t out[27];
        const uint8_t n = scene->Hand().GetShotCard(out);
        Bytes b(out, out + n);
        std::sort(b.begin(), b.end());
        return b;
    }

    // A hand of `size` cards: the listed cards first, filled with cards of faces the list does not hold
    // (low faces first, one copy of each card before the second), so the listed groups stay as given.
    static Bytes Hand(Bytes cards, size_t size = 27) {
        static const uint8_t faces[] = {3, 4, 6, 7, 9, 11, 12, 13, 1, 2, 5, 8, 10};
        bool listed[16] = {};
        for (uint8_t c : cards)
            listed[c & 0x0F] = c != 0;
        for (int copy = 0; copy < 2; ++copy)
            for (uint8_t face : faces)
                for (uint8_t colour = 0; colour < 4 && cards.size() < size; ++colour)
                    if (!listed[face]) cards.push_back(static_cast<uint8_t>(colour << 4 | face));
        cards.resize(size);
        return cards;
    }

    // The mode, the deal with the own chair holding `hand`, time past the deal's animations.
    void Deal(const Bytes& hand, uint32_t mode = 0) {
        ASSERT_TRUE(Feed(111, srv::modeConfig(mode)));
        Bytes hands[4];
        hands[me_] = hand;
        const uint8_t n = static_cast<uint8_t>(hand.size());
        const uint8_t counts[4] = {n, n, n, n};
        ASSERT_TRUE(Feed(100, srv::dispatchCard(0x21, 30, Chair(1), Chair(3), 0, hands, counts)));
        stage.advance(6.0);
    }
    void DealAndLead(const Bytes& hand, int leaderSeat = 0, uint32_t mode = 0) {
        Deal(hand, mode);
        ASSERT_TRUE(Feed(102, sksrv::beginOutCard(Chair(leaderSeat), 15)));
    }
};

} // namespace dbtest
