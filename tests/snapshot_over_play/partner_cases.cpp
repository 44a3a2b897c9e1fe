// The partner tables (RiviViro VOV, RirOdaz DuZar, RereZa DodeDa, RerUdo Vivuz): the live states a round
// has and the snapshots of every status a server sends, written once over the four games' records.
#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "tests/snapshot_over_play/snapshot_over_play.h"
#include "tests/support/partner_records.h"

namespace {

namespace srv = qmtest::partner;
using Bytes = std::vector<uint8_t>;
using snapplay::Table;

// n cards of the four colours in turn, from the two up, starting `from` cards in.
Bytes Hand(int n, int from = 0) {
    Bytes out;
    for (int i = 0; i < n; ++i) {
        const int k = (i + from) % 52;
        out.push_back(static_cast<uint8_t>((k / 13) << 4 | (2 + k % 13)));
    }
    return out;
}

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
};

srv::RerezaPlay RerezaTurn(const Turn& t, int seats) {
    srv::RerezaPlay s;
    s.banker = 0;
    s.trump = 0x3A;
    s.partner = seats == 4 ? 2 : 255;
    s.bottom = Hand(seats == 4 ? 6 : 7, 40);
    s.cellScore = 5;
    for (int c = 0; c < seats; ++c)
        s.hands[c] = Hand(20, 10 * c);
    s.current = t.current;
    s.seconds = 12;
    if (t.played) {
        s.table[1] = {0x13};
        s.lead = {0x13};
    }
    return s;
}

srv::OtherPlay OtherTurn(const Turn& t, int seats) {
    srv::OtherPlay s;
    static_cast<srv::RerezaPlay&>(s) = RerezaTurn(t, seats);
    return s;
}

Game RereZa() {
    const int32_t totals[4] = {};
    srv::RerezaPlay deal = RerezaTurn({255, false}, 4);
    deal.banker = 255, deal.trump = 255;
    srv::RerezaPlay bury = RerezaTurn({255, false}, 4);
    bury.banker = 1;
    return Game{17,
                4,
                srv::Game::RereZa,
                39,
                3,
                srv::rerezaFree(5, 30, totals),
                [](const Turn& t) { return srv::rerezaPlay(RerezaTurn(t, 4)); },
                {{"status 1, the trump call", 1, srv::rerezaPlay(deal)},
                 {"status 2, another seat buries", 2, srv::rerezaPlay(bury)}}};
}

Game RirOdaz() {
    const int32_t totals[5] = {};
    srv::OtherPlay deal = OtherTurn({255, false}, 5);
    deal.banker = 255, deal.trump = 255;
    srv::OtherPlay bury = OtherTurn({255, false}, 5);
    bury.banker = 1;
    return Game{16,
                5,
                srv::Game::RirOdaz,
                31,
                4,
                srv::rirodazFree(5, 30, totals),
                [](const Turn& t) { return srv::otherPlay(srv::Game::RirOdaz, OtherTurn(t, 5)); },
                {{"status 1, the trump call", 1, srv::otherPlay(srv::Game::RirOdaz, deal)},
                 {"status 2, another seat buries", 2, srv::otherPlay(srv::Game::RirOdaz, bury)},
                 {"status 3, another seat calls the partner", 3, srv::otherPlay(srv::Game::RirOdaz, bury)}}};
}

Game RerUdo() {
    srv::OtherPlay deal = OtherTurn({255, false}, 4);
    deal.banker = 255, deal.trump = 255;
    deal.callRank = 2;
    srv::OtherPlay bury = OtherTurn({255, false}, 4);
    bury.banker = 1;
    bury.callRank = 2;
    auto play = [](const Turn& t) {
        srv::OtherPlay s = OtherTurn(t, 4);
        s.callRank = 2;
        return srv::otherPlay(srv::Game::RerUdo, s);
    };
    return Game{18,
                4,
                srv::Game::RerUdo,
                25,
                4,
                srv::rerudoFree(5, 30, 15),
                play,
                {{"status 1, no record", 1, {}},
                 {"status 2, the trump call", 2, srv::otherPlay(srv::Game::RerUdo, deal)},
                 {"status 3, another seat buries", 3, srv::otherPlay(srv::Game::RerUdo, bury)}}};
}

Game Vov() {
    const int32_t totals[5] = {};
    auto play = [](const Turn& t) {
        srv::VovPlay s;
        s.banker = 0;
        s.current = t.current;
        s.seconds = 12;
        for (int c = 0; c < 5; ++c)
            s.hands[c] = Hand(10, 10 * c);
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
        s.hand = Hand(20);
        s.bottom = Hand(8, 40);
        s.qiaoCount = 2;
        s.limit = 3;
        phases.push_back({"status " + std::to_string(status) + ", another seat's step", status,
                          srv::vovScene(status, s)});
    }
    return Game{15, 5, srv::Game::VOV, 20, 8, srv::vovFree(5, 30, totals), play, phases};
}

// The hand row's first card, tapped where it lies.
void RaiseFirstCard(Table& t) {
    gx::Node* hand = nullptr;
    std::vector<gx::Node*> queue{t.root()};
    while (!queue.empty() && !hand) {
        gx::Node* n = queue.back();
        queue.pop_back();
        if (n->getName() == "Hand_Card") hand = n;
        for (gx::Node* child : n->getChildren())
            queue.push_back(child);
    }
    if (!hand) return;
    for (gx::Node* card : hand->getChildren())
        if (card->isVisible()) {
            const gx::Vec2 at = card->convertToWorldSpaceAR(gx::Vec2(0, 0));
            t.tapAt(at.x, at.y);
            return;
        }
}

snapplay::KindCases CasesOf(const Game& g) {
    srv::Start start;
    start.hand = Hand(g.handCount);
    start.cellScore = 5;
    const Bytes begin = srv::gameStart(g.records, start);
    srv::End end;
    end.bottom = Hand(g.chairs == 4 ? 6 : 8, 40);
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
             RaiseFirstCard(t);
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
    cases.snapshots = {{"free", 0, g.free}, {"trick play, another seat's turn", playing, play({2, true})}};
    for (const snapplay::Snapshot& s : g.phases)
        cases.snapshots.push_back(s);
    return cases;
}

snapplay::Register cases{{CasesOf(Vov()), CasesOf(RirOdaz()), CasesOf(RereZa()), CasesOf(RerUdo())}};

} // namespace
