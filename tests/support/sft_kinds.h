#pragma once
// The records of each kind on the SFT table (RediZovu SFT 62, PingYang SFT 50, RazevUrud SK 82) behind
// one face, as their servers write them, for the tests that run one situation over every kind.
#include <cstdint>

#include "tests/support/razevurud_sk_records.h"
#include "tests/support/sft_records.h"

namespace qmtest::sft {

struct SftKind {
    const char* name;
    uint16_t id;
    void (*registerKinds)();
    // The config: quick deal steps and 20 s turns (RazevUrud SK's result opens 2.5 s after its record).
    Bytes (*config)();
    Bytes (*dispatch)(uint16_t first, const PerChair<Cards>& hands, const PerChair<uint8_t>& counts);
    Bytes (*outCard)(uint16_t player, uint16_t current, const Cards& cards);
    // `passer` lets the play stand and `current` is next, in the same trick.
    Bytes (*passCard)(uint16_t passer, uint16_t current);
    // A playing snapshot: `current` to play, the own row `hand` with the counts given.
    Bytes (*snapshot)(uint16_t current, const Cards& hand, const PerChair<uint8_t>& counts);
    Bytes (*conclude)();
    const char* resultPanel;
};

// A play of `player` with `current` next, in a kind's out record.
template <class M, Bytes (*Write)(const M&)> Bytes playOf(uint16_t player, uint16_t current, const Cards& cards) {
    M m;
    m.player = player;
    m.current = current;
    m.cards = cards;
    return Write(m);
}
// A kind's playing snapshot.
template <class S, Bytes (*Write)(const S&)>
Bytes snapshotOf(uint16_t current, const Cards& hand, const PerChair<uint8_t>& counts) {
    S s;
    s.current = current;
    s.hand = hand;
    s.counts = counts;
    return Write(s);
}

// The three kinds, with the register function and kind the caller links.
inline SftKind dyKind(void (*registerKinds)(), uint16_t id) {
    return {"RediZovu SFT", id, registerKinds, [] { return dy::config(0.05f, 0.001f, 0.01f, 20); },
            [](uint16_t first, const PerChair<Cards>& hands, const PerChair<uint8_t>& counts) {
                return dy::dispatch(17, 0x23, first, hands, &counts);
            },
            &playOf<dy::OutCard, &dy::outCard>,
            [](uint16_t passer, uint16_t current) { return dy::passCard(false, current, passer, 0, 15, true); },
            &snapshotOf<dy::StatusPlay, &dy::statusPlay>, [] { return dy::conclude({}); }, "Panel_Result2"};
}

inline SftKind pyKind(void (*registerKinds)(), uint16_t id) {
    return {"PingYang SFT", id, registerKinds, [] { return py::config(0.001f, 0.01f, 20); },
            [](uint16_t first, const PerChair<Cards>& hands, const PerChair<uint8_t>& counts) {
                return py::dispatch(first, hands, &counts);
            },
            &playOf<py::OutCard, &py::outCard>,
            [](uint16_t passer, uint16_t current) {
                py::PassCard m;
                m.passer = passer;
                m.current = current;
                return py::passCard(m);
            },
            &snapshotOf<py::StatusPlay, &py::statusPlay>, [] { return py::conclude({}); }, "Panel_Result2"};
}

inline SftKind skKind(void (*registerKinds)(), uint16_t id) {
    namespace sk = qmtest::cssk;
    return {"RazevUrud SK", id, registerKinds, [] { return sk::config(0.05f, 0.001f, 0.01f, 20, 2.5f); },
            [](uint16_t first, const PerChair<Cards>& hands, const PerChair<uint8_t>& counts) {
                return sk::dispatch(17, 0x23, first, hands, &counts);
            },
            &playOf<sk::OutCard, &sk::outCard>,
            [](uint16_t passer, uint16_t current) { return sk::passCard(false, current, passer, 0, 15); },
            &snapshotOf<sk::StatusPlay, &sk::statusPlay>, [] { return sk::conclude({}); }, "Panel_Result"};
}

} // namespace qmtest::sft
