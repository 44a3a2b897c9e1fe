#pragma once
// A DaTong table inside a recording frame: the global state holds a table of four users with the own
// user at a chosen chair, and the table is built through the game factory as the frame builds it.
// Helpers feed server records (written by tests/support/datong_records), tap nodes and cards, and read
// what the table shows, sends and plays.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "engine/texture_cache.h"
#include "games/climbing/cards/climbing_poker.h"
#include "games/climbing/datong/datong_register.h"
#include "games/climbing/datong/datong_scene.h"
#include "tests/support/climbing_table_fixture.h"
#include "tests/support/datong_records.h"

namespace dttest {

namespace srv = qmtest::datong;
using Bytes = std::vector<uint8_t>;

constexpr const char* kFolder = "Game/ReRedo_DaTong/";

class DTTable : public qmtest::ClimbingTableFixture<DaTongScene> {
protected:
    // Users 1000 + chair at chairs 0 to 3 (odd chairs men); the own user at `me`.
    void Build(uint16_t me = 0, uint8_t status = US_READY, uint32_t rule = 0) {
        if (scene) scene->removeFromParent();
        scene = nullptr;
        frame = qmtest::RecordingFrameUI();
        Seat(me, status, {}, rule, datong::kKindID, datong::registerGameKinds);
    }

    size_t Children(gx::Node* n) { return n ? n->getChildren().size() : 0; }
    size_t OutCards(int seat) { return Children(Find(("OutCards" + std::to_string(seat)).c_str())); }
    // Sprites of the bomb animation in a seat's played row.
    int BombSprites(int seat) {
        int n = 0;
        if (gx::Node* area = Find(("OutCards" + std::to_string(seat)).c_str()))
            for (gx::Node* c : area->getChildren())
                if (auto* s = dynamic_cast<gx::Sprite*>(c); s && s->getTexturePath() == std::string(kFolder) + "bombAni1.png")
                    ++n;
        return n;
    }

    Bytes Row() {
        CardContrlDaTong& h = scene->Hand();
        return Bytes(h.m_cbCardData, h.m_cbCardData + h.m_cbCardCount);
    }
    int Index(uint8_t card) {
        CardContrlDaTong& h = scene->Hand();
        for (int i = 0; i < h.m_cbCardCount; ++i)
            if (h.m_cbCardData[i] == card) return i;
        return -1;
    }
    void TapCard(uint8_t card) {
        const int i = Index(card);
        ASSERT_GE(i, 0) << int(card);
        CardContrlDaTong& h = scene->Hand();
        const gx::Vec2 local = h.m_pCardSprite[i].get()->getPosition() + gx::Vec2(10.f, 100.f);
        gxtest::tap(h.m_pCardLayout->convertToWorldSpace(local));
        stage.advance(0.2);
    }

    // A hand of 27: the listed cards, then low cards of faces not listed.
    static Bytes Hand(Bytes cards) {
        static const uint8_t faces[] = {3, 4, 6, 7, 9, 11, 12, 13, 1, 2, 5, 8, 10};
        bool listed[16] = {};
        for (uint8_t c : cards)
            listed[c & 0x0F] = true;
        for (int copy = 0; copy < 2; ++copy)
            for (uint8_t face : faces)
                for (uint8_t colour = 0; colour < 4 && cards.size() < 27; ++colour)
                    if (!listed[face]) cards.push_back(static_cast<uint8_t>(colour << 4 | face));
        cards.resize(27);
        return cards;
    }

    // The mode, the deal with the own chair holding `hand` (the revealed card 0x21 at 30, held by
    // chairs `first` and `second`), time past the deal's animations.
    void Deal(const Bytes& hand, int32_t first = 1, int32_t second = 3) {
        ASSERT_TRUE(Feed(100, srv::modeConfig(15, 20, 10)));
        Bytes hands[4];
        hands[me_] = hand;
        const uint8_t counts[4] = {27, 27, 27, 27};
        ASSERT_TRUE(Feed(101, srv::dispatchCard(30, first, second, 0, 0x21, hands, counts)));
        stage.advance(8.0);
    }
    void DealAndLead(const Bytes& hand, int leaderSeat = 0) {
        Deal(hand);
        ASSERT_TRUE(Feed(103, srv::beginOutCard(Chair(leaderSeat), 15)));
    }
};

} // namespace dttest
