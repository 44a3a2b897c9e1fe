// The wild-card tables' kinds (ZivIzed 55 and Reredo 65 flower cards, RaduZov 58 and Reredo 70 mahjong)
// in the snapshot-over-play comparison: the dice thrown and the deal under way, the own turn with a card
// raised, another chair's discard with an offer open to the player, the own trustee on, the game end
// shown; and the free, start and playing snapshots (the own turn, an offer, an offer under the own
// trustee), as their servers send them.
#include "core/util/node_search.h"
#include "games/wildcard/raduzov_mj/raduzov_mj_scene.h"
#include "games/wildcard/reredo_mj/reredo_mj_scene.h"
#include "games/wildcard/reredo_wh/reredo_wh_scene.h"
#include "games/wildcard/zivized_wh/zivized_wh_scene.h"
#include "tests/snapshot_over_play/snapshot_over_play.h"
#include "tests/support/wildcard_records.h"

namespace {

namespace srv = qmtest::wild;
using srv::Bytes;
using srv::Game;

Bytes ownHand(Game g, bool banker) {
    if (srv::IsFlowerGame(g)) return {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 15, 16, 17, 18, 22, 23, 24, 29, 30};
    Bytes hand = {0x01, 0x02, 0x03, 0x05, 0x05, 0x11, 0x12, 0x13, 0x21, 0x22, 0x23, 0x31, 0x31};
    if (g == Game::ReredoMJ) hand.insert(hand.end(), {0x14, 0x15, 0x16});
    if (banker) hand.push_back(0x29);
    return hand;
}

// A hand in play: chair 1 banker, three discards of chair 2, the last of them on show; `current` to play.
srv::Scene playing(Game g, uint16_t current) {
    const bool flower = srv::IsFlowerGame(g);
    srv::Scene s;
    s.cellScore = 20;
    s.banker = 1;
    s.dice = {1, 2, 3, 4};
    s.caishen = 0x37;
    const Bytes own = ownHand(g, false);
    const int n = flower ? 17 : static_cast<int>(own.size()) - 3;
    s.hands[0] = Bytes(own.begin(), own.begin() + n);
    for (int c = 0; c < 4; ++c)
        s.handCounts[c] = static_cast<uint8_t>(c == 0 ? n : flower ? 20 : srv::HandSlots(g) - 1);
    s.discards[2] = flower ? Bytes{7, 13, 14} : Bytes{0x07, 0x08, 0x09};
    s.outChair = 2;
    s.outCard = s.discards[2].back();
    s.current = current;
    s.wallTaken = flower ? 90 : 60;
    s.outTimes = 5;
    s.seconds = 9;
    return s;
}

uint8_t ownOffer(Game g) { return srv::IsFlowerGame(g) ? 0x04 : 0x02; }

snapplay::KindCases casesOf(Game g, uint16_t kind, bool looker) {
    auto start = [g](snapplay::Table& t, uint16_t banker, bool dealt) {
        t.play(101, srv::gameStart(g, 10, banker, {2, 4, 1, 3}, ownHand(g, banker == 0), true, 0x37));
        if (dealt) t.play(119, {});
    };
    snapplay::KindCases c;
    c.kind = kind;
    c.looker = looker;
    c.lives = {
        {"the dice thrown",
         [start](snapplay::Table& t) {
             start(t, 1, false);
             t.advance(0.5);
         }},
        {"the deal under way",
         [start](snapplay::Table& t) {
             start(t, 1, false);
             t.advance(3.2);
         }},
        {"another chair's discard and an offer open",
         [start, g](snapplay::Table& t) {
             start(t, 1, true);
             t.play(121, srv::tellOut(1));
             t.play(122, srv::chairCard(1, srv::IsFlowerGame(g) ? 7 : 0x07, 1));
             t.play(125, srv::tellOp(g, {ownOffer(g), 0, 0, 0}));
         }},
        {"the game end shown",
         [start, g](snapplay::Table& t) {
             start(t, 1, true);
             if (srv::IsFlowerGame(g)) {
                 srv::FlowerEnd e;
                 e.endKind = 2;
                 e.winner = 1;
                 t.play(104, srv::flowerEnd(e));
             } else {
                 srv::TileEnd e;
                 e.endKind = 2;
                 e.winner = 1;
                 e.payer = 2;
                 t.play(104, srv::tileEnd(g, e));
             }
             t.advance(1.0);
         }},
    };
    if (!looker) {
        c.lives.push_back({"the own turn with a card raised", [start, g](snapplay::Table& t) {
                               start(t, 0, true);
                               t.play(121, srv::tellOut(0));
                               gx::Node* slot = TLSeekNodeByName(TLSeekNodeByName(t.root(), "Panel_Hand0"), "H5");
                               if (srv::IsFlowerGame(g)) slot = TLSeekNodeByName(TLSeekNodeByName(slot, "Card"), "Button");
                               if (!slot || !slot->getParent()) return;
                               const gx::Vec2 at = slot->getParent()->convertToWorldSpace(slot->getPosition());
                               t.tapAt(at.x + 5.f, at.y + 5.f);
                           }});
        c.lives.push_back({"the own trustee on", [start](snapplay::Table& t) {
                               start(t, 1, true);
                               t.play(110, srv::trustee(0, true));
                           }});
    }
    srv::Scene begun = playing(g, 0xFFFF);
    srv::Scene ownTurn = playing(g, 0);
    srv::Scene offer = playing(g, 2);
    offer.masks = {ownOffer(g), 0, 0, ownOffer(g)};
    srv::Scene offerInTrustee = offer;
    offerInTrustee.trustee = {1, 0, 0, 0};
    c.snapshots = {
        {"free", 0, srv::sceneFree(35)},
        {"the hand started", 101, srv::sceneStart(g, begun)},
        {"the own discard", 104, srv::scenePlay(g, ownTurn)},
        {"an offer", 105, srv::scenePlay(g, offer)},
        {"an offer under the own trustee", 105, srv::scenePlay(g, offerInTrustee)},
    };
    return c;
}

std::vector<snapplay::KindCases> allCases() {
    std::vector<snapplay::KindCases> out;
    const std::pair<Game, uint16_t> kinds[] = {{Game::ZivizedWH, wildcard::kZivizedWHKind},
                                               {Game::ReredoWH, wildcard::kReredoWHKind},
                                               {Game::RaduzovMJ, wildcard::kRaduzovMJKind},
                                               {Game::ReredoMJ, wildcard::kReredoMJKind}};
    for (const auto& [g, kind] : kinds)
        for (bool looker : {false, true})
            out.push_back(casesOf(g, kind, looker));
    return out;
}

const snapplay::Register kWildcard{allCases()};

} // namespace
