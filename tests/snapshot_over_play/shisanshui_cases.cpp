// The thirteen-card table (kind 48) in the snapshot-over-play comparison: the deal running, the
// arranging with a card raised, another chair's and the own arrangement sent, the comparison under way
// and over, the round reset; under the free, dealing, both arranging (the own hand to arrange and sent)
// and comparing snapshots, as a server sends them, for a player and a looker.
#include "tests/snapshot_over_play/card_tap.h"
#include "tests/support/ssz_records.h"

namespace {

namespace srv = qmtest::ssz;

// A, K, Q, 10, 9, 8, 7, 6, 5, 4, 3, 2, 2.
const srv::Hand kHand = {0x01, 0x1D, 0x2C, 0x3A, 0x09, 0x18, 0x27, 0x36, 0x05, 0x14, 0x23, 0x12, 0x22};

snapplay::KindCases casesOf(bool looker) {
    auto deal = [](snapplay::Table& t) { t.play(100, srv::dealCard(5, 0, kHand, {1, 1, 1, 1}, 4)); };
    auto arrange = [deal](snapplay::Table& t) {
        deal(t);
        t.advance(5.5);
        t.play(111, {});
    };
    auto compare = [arrange](snapplay::Table& t) {
        arrange(t);
        for (uint16_t c = 0; c < 4; ++c)
            t.play(103, srv::showCard(c, kHand));
        srv::Compare r;
        r.dunScore = {{{1, 1, 1}, {-1, -1, -1}, {1, -1, 1}, {-1, 1, -1}}};
        r.gameScore = {5, -5, 1, -1};
        r.shots = {{0, 1, 2, -2}};
        t.play(113, srv::compareCard(r));
    };
    snapplay::KindCases c;
    c.kind = 48;
    c.chairs = 4;
    c.looker = looker;
    c.lives = {
        {"the deal running",
         [deal](snapplay::Table& t) {
             deal(t);
             t.advance(1.0);
         }},
        {"another chair's arrangement sent",
         [arrange](snapplay::Table& t) {
             arrange(t);
             t.play(112, srv::baipaiFinish(1, kHand));
         }},
        {"the own arrangement sent",
         [arrange](snapplay::Table& t) {
             arrange(t);
             t.play(112, srv::baipaiFinish(0, kHand));
         }},
        {"the comparison under way",
         [compare](snapplay::Table& t) {
             compare(t);
             t.advance(1.5);
         }},
        {"the comparison over",
         [compare](snapplay::Table& t) {
             compare(t);
             t.advance(10.0);
         }},
        {"the round reset",
         [compare](snapplay::Table& t) {
             compare(t);
             t.advance(10.0);
             t.play(104, {});
         }},
    };
    if (!looker)
        c.lives.push_back({"arranging with a card raised", [arrange](snapplay::Table& t) {
                               arrange(t);
                               snapplay::tapFirstCard(t, "board_hand0");
                           }});

    // The own cards and arrangement only to a player; a looker's record leaves them zero.
    auto record = [looker](std::array<uint8_t, 4> finished) {
        srv::StatusPlay s;
        s.cell = 5;
        s.baipaiLeft = 40;
        s.play = {1, 1, 1, 1};
        if (!looker) s.own = kHand;
        s.finished = finished;
        for (int chair = 0; chair < 4; ++chair) {
            if (chair == 0 && looker) continue;
            s.arrangement[chair] = kHand;
            s.chairCards[chair] = kHand;
        }
        s.roundScore = {5, -5, 1, -1};
        return srv::statusPlay(s);
    };
    c.snapshots = {
        {"free", 0, {}},
        {"dealing", 101, record({})},
        {"arranging, the own hand to arrange", 102, record({0, 1, 0, 0})},
        {"arranging, the own arrangement sent", 102, record({1, 1, 0, 0})},
        {"comparing", 103, record({1, 1, 1, 1})},
    };
    return c;
}

const snapplay::Register kShisanshui{{casesOf(false), casesOf(true)}};

} // namespace
