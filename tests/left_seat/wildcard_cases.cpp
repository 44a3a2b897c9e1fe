// The wild-card tables' game ends with chair 1's user gone, in a friend room.
#include "core/state/records.h"
#include "games/wildcard/raduzov_mj/raduzov_mj_scene.h"
#include "games/wildcard/reredo_mj/reredo_mj_scene.h"
#include "games/wildcard/reredo_wh/reredo_wh_scene.h"
#include "games/wildcard/zivized_wh/zivized_wh_scene.h"
#include "tests/left_seat/left_seat.h"
#include "tests/support/wildcard_records.h"

namespace {

namespace srv = qmtest::wild;
using srv::Game;

leftseat::Case wild(Game g, uint16_t kind) {
    leftseat::Case c;
    c.name = "the game end in a friend room";
    c.kind = kind;
    c.serverRule = SERVER_RULE_FRIEND;
    c.before = [g](leftseat::Table& t) {
        // The hand's size depends on the family: 20 cards for the flower games, 13 tiles for the
        // others.
        srv::Bytes hand = srv::IsFlowerGame(g) ? srv::Bytes{1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 15, 16, 17, 18, 22, 23, 24, 29, 30}
                                                : srv::Bytes{0x01, 0x02, 0x03, 0x05, 0x05, 0x11, 0x12, 0x13, 0x21, 0x22, 0x23, 0x31, 0x31};
        // ReredoMJ plays with three more tiles than the other tile game, 16 in place of 13.
        if (g == Game::ReredoMJ) hand.insert(hand.end(), {0x14, 0x15, 0x16});
        t.play(101, srv::gameStart(g, 10, 2, {2, 4, 1, 3}, hand, true, 0x37));
        t.play(119, {});
    };
    c.result = [g](leftseat::Table& t) {
        // The two families have separate end records, and only the tile one names a payer. Both
        // make chair 1 the winner.
        if (srv::IsFlowerGame(g)) {
            srv::FlowerEnd e;
            e.endKind = 2;
            e.winner = 1;
            e.score[2] = -1;
            // The scores do not balance: chair 2 loses 1 while chair 1 gains 4321. A figure worked
            // out from the loser's score would therefore not match.
            e.score[1] = 4321;
            t.play(104, srv::flowerEnd(e));
        } else {
            srv::TileEnd e;
            e.endKind = 2;
            e.winner = 1;
            e.payer = 2;
            e.score[2] = -1;
            e.score[1] = 4321;
            t.play(104, srv::tileEnd(g, e));
        }
    };
    c.figures = {"4321"};
    return c;
}

// Each game is paired with the kind constant from its own scene header, so the cases follow if a
// kind changes there.
const leftseat::Register kWildcard{{wild(Game::ZivizedWH, wildcard::kZivizedWHKind),
                                     wild(Game::ReredoWH, wildcard::kReredoWHKind),
                                     wild(Game::RaduzovMJ, wildcard::kRaduzovMJKind),
                                     wild(Game::ReredoMJ, wildcard::kReredoMJKind)}};

} // namespace
