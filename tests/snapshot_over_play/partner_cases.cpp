// The partner tables (RiviViro VOV, RirOdaz DuZar, RereZa DodeDa, RerUdo Vivuz): the live states a round
// has and the snapshots of every status a server sends, written once over the four games' records.
#include <functional>
#include <string>
#include <vector>

#include "tests/snapshot_over_play/card_table_steps.h"
#include "tests/snapshot_over_play/snapshot_over_play.h"
#include "tests/support/partner_records.h"

namespace {

namespace srv = qmtest::partner;
using Bytes = std::vector<uint8_t>;
using snapplay::Table;

// A moment of trick play: whose turn it is, and whether seat 1 has a single on the table.
struct Turn {
    uint8_t current;
    bool played;
};

struct Game {
    uint16_t kind;
    uint16_t chairs;
    srv::Game records;
    int handCount;    // the deal's own hand
    uint8_t playing;  // the trick-play status
    Bytes free;       // the free snapshot
    std::function<Bytes(const Turn&)> play;
    // The statuses before trick play, each with its own record where the game has one.
    std::vector<snapplay::Snapshot> phases;
    // The game draws a card per seat before the deal, and two seats swap places by it.
    bool seatDraw = false;
};

// The games whose snapshot is one playing record at every status: the trump call with no banker or
// trump yet, then another seat banking in each step up to trick play, where the own player banks.
const int32_t kTotals[5] = {};

Game OnePlayRecord(uint16_t kind, uint16_t seats, srv::Game records, int handCount, uint8_t call,
                   uint8_t playing, Bytes free, uint8_t callRank = 0) {
    auto write = [records, seats, callRank](const Turn& t, uint8_t banker, uint8_t trump) {
        srv::OtherPlay s;
        s.banker = banker;
        s.trump = trump;
        s.partner = seats == 4 && banker != 255 ? static_cast<uint8_t>((banker + 2) % 4) : 255;
        s.bottom = srv::hand(seats == 4 ? 6 : 7, 40);
        s.cellScore = 5;
        for (int c = 0; c < seats; ++c)
            s.hands[c] = srv::hand(20, 10 * c);
        s.current = t.current;
        s.seconds = 12;
        if (t.played) {
            s.table[1] = {0x13};
            s.lead = {0x13};
        }
        s.callRank = callRank;
        return records == srv::Game::RereZa ? srv::rerezaPlay(s) : srv::otherPlay(records, s);
    };
    std::vector<snapplay::Snapshot> phases;
    if (call > 1) phases.push_back({"status 1, no record", 1, {}});
    phases.push_back({"status " + std::to_string(call) + ", the trump call", call, write({255, false}, 255, 255)});
    for (uint8_t status = static_cast<uint8_t>(call + 1); status < playing; ++status)
        phases.push_back({"status " + std::to_string(status) + ", another seat's step", status,
                          write({255, false}, 1, 0x3A)});
    return Game{kind,      seats,   records,
                handCount, playing, std::move(free),
                [write](const Turn& t) { return write(t, 0, 0x3A); },
                phases,    records != srv::Game::RirOdaz};
}

Game Vov() {
    auto play = [](const Turn& t) {
        srv::VovPlay s;
        s.banker = 0;
        s.current = t.current;
        s.seconds = 12;
        for (int c = 0; c < 5; ++c)
            s.hands[c] = srv::hand(10, 10 * c);
        if (t.played) {
            s.table[1] = {0x13};
            s.lead = {0x13};
            s.opening = {0x13};
            s.first = 1;
        }
        return srv::vovPlay(s);
    };
    std::vector<snapplay::Snapshot> phases;
    for (uint8_t status = 1; status <= 7; ++status) {
        srv::VovSnap s;
        s.seat = 2;
        s.clockSeat = 2;
        s.hand = srv::hand(20);
        s.bottom = srv::hand(8, 40);
        s.qiaoCount = 2;
        s.limit = 3;
        phases.push_back({"status " + std::to_string(status) + ", another seat's step", status,
                          srv::vovScene(status, s)});
    }
    return Game{15, 5, srv::Game::VOV, 20, 8, srv::vovFree(5, 30, kTotals), play, phases};
}

snapplay::KindCases CasesOf(const Game& g) {
    srv::Start start;
    start.hand = srv::hand(g.handCount);
    start.cellScore = 5;
    const Bytes begin = srv::gameStart(g.records, start);
    srv::End end;
    end.bottom = srv::hand(g.chairs == 4 ? 6 : 8, 40);
    end.score[0] = -20;
    const Bytes result = srv::gameEnd(g.records, end);
    const uint8_t playing = g.playing;
    const auto play = g.play;
    srv::Play out;
    out.cards = {0x13};
    out.seat = 1;
    out.next = 2;
    out.leader = 1;
    const Bytes outCard = srv::outCard(g.records, out);

    const uint8_t drawn[4] = {0x05, 0x16, 0x27, 0x38};
    const Bytes draw = g.seatDraw ? srv::gameBegin(g.records, drawn, 1, 3) : Bytes();

    snapplay::KindCases cases;
    cases.kind = g.kind;
    cases.chairs = g.chairs;
    cases.lives = {
        {"the deal running",
         [begin](Table& t) {
             t.play(108, begin);
             t.advance(1.0);
         }},
        {"the trump call after the deal",
         [begin](Table& t) {
             t.play(108, begin);
             t.advance(6.0);
         }},
        {"the own turn with a card raised",
         [playing, play](Table& t) {
             t.snapshot(playing, play({0, false}));
             t.advance(0.5);
             snapcards::RaiseFirstCard(t, "Hand_Card");
         }},
        {"another seat's play on the table",
         [playing, play, outCard](Table& t) {
             t.snapshot(playing, play({1, false}));
             t.play(101, outCard);
             t.advance(0.5);
         }},
        {"the result shown",
         [playing, play, result](Table& t) {
             t.snapshot(playing, play({2, false}));
             t.play(102, result);
             t.advance(4.5);
         }},
    };
    if (g.seatDraw)
        cases.lives.push_back({"two seats swapping by the draw", [draw](Table& t) {
                                   t.play(122, draw);
                                   t.advance(2.6);
                               }});
    cases.snapshots = {{"free", 0, g.free}, {"trick play, another seat's turn", playing, play({2, true})}};
    for (const snapplay::Snapshot& s : g.phases)
        cases.snapshots.push_back(s);
    return cases;
}

snapplay::Register cases{snapcards::SeatedAndLooking({
    CasesOf(Vov()),
    CasesOf(OnePlayRecord(16, 5, srv::Game::RirOdaz, 31, 1, 4, srv::rirodazFree(5, 30, kTotals))),
    CasesOf(OnePlayRecord(17, 4, srv::Game::RereZa, 39, 1, 3, srv::rerezaFree(5, 30, kTotals))),
    CasesOf(OnePlayRecord(18, 4, srv::Game::RerUdo, 25, 2, 4, srv::rerudoFree(5, 30, 15), 2)),
})};

} // namespace
