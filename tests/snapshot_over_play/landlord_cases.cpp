// The landlord table (kind 104) in the snapshot-over-play comparison: the deal running, the own call
// asked, another chair's call, the snag asked, the own bottom cards just raised, another chair's play and
// a pass mark, the own turn with a card raised, the own trustee on, the result shown; under the calling,
// snagging and both playing snapshots (the own turn and another chair's), as a server sends them, for a
// player and a looker. The free snapshot is not among them: the table leaves it as it stands, the one
// status that changes nothing.
#include "tests/snapshot_over_play/card_tap.h"
#include "tools/world/land_records.h"

namespace {

namespace srv = qmtest::land;

const std::vector<uint8_t> kHand = {0x03, 0x13, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A,
                                    0x0B, 0x0C, 0x0D, 0x01, 0x02, 0x12, 0x4E, 0x4F};

snapplay::KindCases casesOf(bool looker) {
    // The own cards only to a player; a looker's records leave them zero.
    const std::vector<uint8_t> hand = looker ? std::vector<uint8_t>(kHand.size(), 0) : kHand;
    auto start = [hand](snapplay::Table& t, uint16_t first) {
        t.play(100, srv::gameStart(first, hand));
        t.advance(2.0);
    };
    auto toPlay = [start](snapplay::Table& t, uint16_t banker) {
        start(t, banker);
        t.play(102, srv::bankerInfo(banker, banker, 3, {0x24, 0x25, 0x3A}));
    };
    auto otherPlayAndPass = [toPlay](snapplay::Table& t) {
        toPlay(t, 1);
        t.advance(3.5);
        t.play(103, srv::outCard(3, 2, 1, {0x03}));
        t.play(104, srv::passCard(false, 0, 2));
    };
    snapplay::KindCases c;
    c.kind = 104;
    c.chairs = 3;
    c.looker = looker;
    c.lives = {
        {"the deal running",
         [hand](snapplay::Table& t) {
             t.play(100, srv::gameStart(0, hand));
             t.advance(0.5);
         }},
        {"the own call asked", [start](snapplay::Table& t) { start(t, 0); }},
        {"another chair's call",
         [start](snapplay::Table& t) {
             start(t, 1);
             t.play(101, srv::callScore(2, 1, 1));
         }},
        {"the own bottom cards just raised",
         [toPlay](snapplay::Table& t) {
             toPlay(t, 0);
             t.advance(0.5);
         }},
        {"the snag asked",
         [start](snapplay::Table& t) {
             start(t, 1);
             t.play(101, srv::callScore(0, 1, 1));
             t.play(109, srv::snagLand(false, 1, 0, 2, 0));
         }},
        {"another chair's play and a pass mark", otherPlayAndPass},
        {"the own trustee on",
         [toPlay](snapplay::Table& t) {
             toPlay(t, 1);
             t.play(107, srv::trustee(0, true));
         }},
        {"the result shown",
         [toPlay](snapplay::Table& t) {
             toPlay(t, 1);
             srv::Conclude r;
             r.score[0] = -4;
             r.score[1] = 8;
             r.score[2] = -4;
             t.play(105, srv::gameConclude(r));
             t.advance(1.5);
         }},
    };
    if (!looker)
        c.lives.push_back({"the own turn with a card raised", [otherPlayAndPass](snapplay::Table& t) {
                               otherPlayAndPass(t);
                               snapplay::tapFirstCard(t, "HandCard");
                           }});

    const uint8_t called[3] = {0, 2, 0};
    const bool trustee[3] = {};
    auto playing = [hand](uint16_t current) {
        srv::PlayState s;
        s.banker = 1;
        s.current = current;
        s.multiple = 2;
        s.turnWinner = 2;
        s.turn = {0x07, 0x17};
        s.bottom = {0x24, 0x25, 0x3A};
        s.hand = std::vector<uint8_t>(hand.begin(), hand.begin() + 5);
        s.counts[0] = 5;
        s.counts[1] = 11;
        s.counts[2] = 9;
        s.secondsLeft = 12;
        return srv::statusPlay(s);
    };
    c.snapshots = {
        {"calling, chair 1 to call", 100, srv::statusCall(1, called, hand, trustee, 9)},
        {"snagging, the own turn", 101, srv::statusSnag(0, hand, trustee, 6, 1)},
        {"playing, the own turn", 102, playing(0)},
        {"playing, chair 1 to play", 102, playing(1)},
    };
    return c;
}

const snapplay::Register kLandlord{{casesOf(false), casesOf(true)}};

} // namespace
