// The NiuNiu tables (six seats 20, four 21, five 22) in the snapshot-over-play comparison: the grab's
// start with its call still to come, the grab asked, the banker just chosen, the bets open with a seat's
// bet, the deal running, the own hand with a card raised, another chair opened, the result shown and the
// hand closed;
// under the free, grab, bet and both play snapshots (the own hand still to open and opened), as their
// servers send them, for a player and a looker.
#include "tests/snapshot_over_play/card_tap.h"
#include "tests/support/nn_records.h"

namespace {

template <int N> snapplay::KindCases casesOf(uint16_t kind, bool looker) {
    using R = nn_test::Records<N>;
    std::vector<int> everyone;
    for (int c = 0; c < N; ++c)
        everyone.push_back(c);
    auto play = [](snapplay::Table& t, uint16_t sub, const nn_test::Bytes& b) { t.play(sub, b.b); };
    auto begin = [=](snapplay::Table& t) { play(t, 1006, R::handBegins(everyone, 12)); };
    auto toBets = [=](snapplay::Table& t) {
        begin(t);
        t.advance(2.0);
        play(t, 1000, R::handStart(1, 10));
        t.advance(1.0);
    };
    auto toOpening = [=](snapplay::Table& t) {
        toBets(t);
        play(t, 1003, R::ownCards(20, {0x01, 0x02, 0x03, 0x04, 0x05}));
    };
    snapplay::KindCases c;
    c.kind = kind;
    c.chairs = N;
    c.looker = looker;
    c.lives = {
        {"the grab's start, its call still to come",
         [=](snapplay::Table& t) {
             begin(t);
             t.advance(0.5);
         }},
        {"the grab asked",
         [=](snapplay::Table& t) {
             begin(t);
             t.advance(2.5);
         }},
        {"the banker just chosen",
         [=](snapplay::Table& t) {
             begin(t);
             t.advance(2.0);
             play(t, 1000, R::handStart(1, 10));
             t.advance(0.1);
         }},
        {"the bets open, chair 2's bet on its seat",
         [=](snapplay::Table& t) {
             toBets(t);
             play(t, 1001, R::bet(2, N == 4 ? 200 : 2));
         }},
        {"the deal running",
         [=](snapplay::Table& t) {
             toOpening(t);
             t.advance(0.3);
         }},
        {"another chair opened",
         [=](snapplay::Table& t) {
             toOpening(t);
             t.advance(5 * N * 0.12 + 1);
             play(t, 1005, R::opened(2, false, {0x09, 0x13, 0x17, 0x1D, 0x26}));
         }},
        {"the result shown",
         [=](snapplay::Table& t) {
             toOpening(t);
             t.advance(5 * N * 0.12 + 1);
             std::vector<int64_t> change(N, -10);
             change[1] = 10 * (N - 1);
             std::vector<std::vector<uint8_t>> cards(N, std::vector<uint8_t>{0x03, 0x04, 0x08, 0x02, 0x06});
             play(t, 1004, R::result(change, cards));
             t.advance(1.5);
         }},
        {"the hand closed, its end clock running",
         [=](snapplay::Table& t) {
             toOpening(t);
             t.advance(5 * N * 0.12 + 1);
             std::vector<std::vector<uint8_t>> cards(N, std::vector<uint8_t>{0x03, 0x04, 0x08, 0x02, 0x06});
             play(t, 1004, R::result(std::vector<int64_t>(N, 0), cards));
             t.advance(4.0);
             play(t, 1013, nn_test::Bytes(0));
             t.advance(2.0);
         }},
    };
    if (!looker)
        c.lives.push_back({"the own hand with a card raised", [=](snapplay::Table& t) {
                               toOpening(t);
                               t.advance(5 * N * 0.12 + 1);
                               snapplay::tapFirstCard(t, N == 6 ? "NNHand_Card" : "NNHand_Card_Me");
                           }});

    // Rows as a server sends them: the own cards only, none to a looker; an opened seat's cards are
    // everyone's.
    std::vector<typename R::Seat> unopened(N);
    if (!looker) unopened[0].cards = {0x03, 0x07, 0x0D, 0x05, 0x09};
    unopened[1] = {{0x09, 0x13, 0x17, 0x1D, 0x26}, true, 5, {0x1D, 0x17, 0x13, 0x09, 0x26}};
    std::vector<typename R::Seat> opened = unopened;
    opened[0] = {{0x03, 0x07, 0x0D, 0x05, 0x09}, true, 0, {}};
    std::vector<uint16_t> choices(N, 255);
    choices[2] = 1;
    c.snapshots = {
        {"free", 0, R::freeScene(1, 100000).b},
        {"the grab", 100, R::grabScene(9, choices, everyone).b},
        {"the bets", 101, R::betScene(1, 8, std::vector<int64_t>(N, 0)).b},
        {"the play, the own hand to open", 102, R::playScene(1, 20, std::vector<int64_t>(N, 20), unopened).b},
        {"the play, the own hand opened", 102, R::playScene(1, 20, std::vector<int64_t>(N, 20), opened).b},
    };
    return c;
}

std::vector<snapplay::KindCases> allCases() {
    std::vector<snapplay::KindCases> out;
    for (bool looker : {false, true}) {
        out.push_back(casesOf<6>(20, looker));
        out.push_back(casesOf<4>(21, looker));
        out.push_back(casesOf<5>(22, looker));
    }
    return out;
}

const snapplay::Register kNiuNiu{allCases()};

} // namespace
