// The landlord, NiuNiu, shedding and thirteen-card tables' results with chair 1's user gone.
#include "core/state/records.h"
#include "tests/left_seat/left_seat.h"
#include "tests/support/nn_records.h"
#include "tests/support/razevurud_sk_records.h"
#include "tests/support/sft_records.h"
#include "tests/support/ssz_records.h"
#include "tools/world/land_records.h"

namespace {

// Leaves before, serverRule and seconds at their defaults; a case that needs more sets it
// afterwards.
leftseat::Case named(std::string name, uint16_t kind, uint16_t chairs = 4) {
    leftseat::Case c;
    c.name = std::move(name);
    c.kind = kind;
    c.chairs = chairs;
    return c;
}

leftseat::Case landlord() {
    namespace land = qmtest::land;
    leftseat::Case c = named("the landlord's result", 104, 3);
    c.before = [](leftseat::Table& t) {
        t.play(99, land::gameConfig(10, 20, 15, 10, 30, 0, 1));
        // Seventeen cards, a player's share of a 54-card deck; the three in the banker's record
        // below make up the landlord's twenty.
        t.play(100, land::gameStart(0, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C,
                                        0x0D, 0x11, 0x12, 0x13, 0x14}));
        t.advance(2.0);
        t.play(102, land::bankerInfo(0, 0, 3, {0x24, 0x25, 0x3A}));
        t.advance(2.2);
    };
    c.result = [](leftseat::Table& t) {
        land::Conclude end;
        end.score[0] = 3;
        // The figure is listed without its sign. Texts are searched for a part, so -4321 is found
        // by 4321.
        end.score[1] = -4321;
        end.score[2] = -2;
        t.play(105, land::gameConclude(end));
    };
    c.figures = {"4321"};
    return c;
}

// N sets the chairs, the size of the records and the number of seats dealt in, so the three seat
// counts share one hand.
template <int N> leftseat::Case niuniu(uint16_t kind) {
    using R = nn_test::Records<N>;
    leftseat::Case c = named("NiuNiu's result at " + std::to_string(N) + " seats", kind, N);
    c.before = [](leftseat::Table& t) {
        std::vector<int> everyone;
        for (int i = 0; i < N; ++i)
            everyone.push_back(i);
        t.play(1006, R::handBegins(everyone, 12).b);
        t.advance(2.0);
        t.play(1000, R::handStart(0, 10).b);
        t.advance(1.0);
    };
    c.result = [](leftseat::Table& t) {
        // The other seats get 1, so a text with 4321 in it can only come from chair 1. All seats
        // hold the same cards.
        std::vector<int64_t> change(N, 1);
        change[1] = 4321;
        std::vector<std::vector<uint8_t>> cards(N, std::vector<uint8_t>{0x03, 0x04, 0x08, 0x02, 0x06});
        t.play(1004, R::result(change, cards).b);
        // Added to the case's own 5.0, so the texts are read 8.0 after the result.
        t.advance(3.0);
    };
    c.figures = {"4321"};
    return c;
}

leftseat::Case redizovuSft() {
    namespace dy = qmtest::sft::dy;
    leftseat::Case c = named("RediZovu SFT's result", 62);
    // There is no hand before it: the result is played on a table just opened. Score and bonus get
    // values of their own but are not listed, so only the total is looked for.
    c.result = [](leftseat::Table& t) {
        dy::Conclude end;
        end.total[1] = 98765;
        end.score[1] = 4321;
        end.bonus[1] = 6543;
        end.order = {1, 0, 2, 3};
        t.play(103, dy::conclude(end));
    };
    c.figures = {"98765"};
    return c;
}

leftseat::Case pingyangSft() {
    namespace py = qmtest::sft::py;
    leftseat::Case c = named("PingYang SFT's result", 50);
    c.result = [](leftseat::Table& t) {
        py::Conclude end;
        end.total[1] = 98765;
        end.score[1] = 4321;
        // Swapping 0 and 1 is its own inverse, so the array says the same whether it is read by
        // place or by chair: chair 1 is first.
        end.order = {1, 0, 2, 3};
        t.play(103, py::conclude(end));
    };
    c.figures = {"98765"};
    return c;
}

leftseat::Case razevurudSk() {
    namespace sk = qmtest::cssk;
    leftseat::Case c = named("RazevUrud SK's result", 82);
    c.result = [](leftseat::Table& t) {
        sk::Conclude end;
        end.score[1] = 4321;
        // Here the gold is the listed figure; the score differs from it, so a table showing the
        // score alone would not pass.
        end.gold[1] = 98765;
        end.order = {1, 0, 2, 3};
        t.play(103, sk::conclude(end));
    };
    c.figures = {"98765"};
    return c;
}

leftseat::Case thirteenCards() {
    namespace ssz = qmtest::ssz;
    leftseat::Case c = named("the thirteen-card comparison", 48);
    // Longer than the default 5.0, as the comparison takes more time to show all its figures.
    c.seconds = 20.0;
    auto hand = [](uint8_t colour) {
        ssz::Hand h{};
        for (uint8_t i = 0; i < 13; ++i)
            h[i] = static_cast<uint8_t>(colour << 4 | (i + 1));
        return h;
    };
    c.before = [hand](leftseat::Table& t) {
        t.play(114, ssz::config(60, 15, 1, 0, 0));
        // Deals hand(0), the same cards chair 0 shows further down, so the two records agree.
        t.play(100, ssz::dealCard(5, 0, hand(0), {1, 1, 1, 1}, 4));
        t.advance(6.0);
        t.play(111, {});
        for (uint16_t chair = 0; chair < 4; ++chair)
            t.play(103, ssz::showCard(chair, hand(static_cast<uint8_t>(chair))));
    };
    c.result = [](leftseat::Table& t) {
        ssz::Compare m;
        m.gameScore = {-1, 4321, 0, 0};
        // Each row adds up to that chair's game score: 1000 + 2000 + 1321 = 4321 for chair 1, and
        // 0 + 0 - 1 = -1 for chair 0.
        m.dunScore = {{{0, 0, -1}, {1000, 2000, 1321}, {0, 0, 0}, {0, 0, 0}}};
        t.play(113, ssz::compareCard(m));
    };
    c.figures = {"4321"};
    return c;
}

// Built before main runs, which is when the cases join the common list. The template argument is
// the seat count and must fit the kind beside it, as in six seats for kind 20.
const leftseat::Register kCards{{landlord(), niuniu<6>(20), niuniu<4>(21), niuniu<5>(22), redizovuSft(),
                                  pingyangSft(), razevurudSk(), thirteenCards()}};

} // namespace
