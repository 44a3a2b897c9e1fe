#pragma once
// Server records of the three NiuNiu tables, written byte by byte at their fixed offsets (not through the
// codec under test), for a table of N seats. Shared by the table tests and the loopback server script.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "tests/support/nn_table_fixture.h"

namespace nn_test {

template <int N> struct Records {
    // Hand begins: taking-part chairs, grab clock and (four-player) the chair asked now.
    static Bytes handBegins(std::vector<int> playing, uint16_t clock, uint16_t askedNow = 0,
                            bool firstTurn = true, uint16_t askedBefore = 255) {
        if (N == 6) {
            Bytes b(10);
            for (int c : playing)
                b.u8(c, 1);
            return b.u16(6, clock).u16(8, static_cast<uint16_t>(playing.size()));
        }
        if (N == 5) {
            Bytes b(11);
            for (int c : playing)
                b.u8(6 + c, 1);
            return b.u16(0, static_cast<uint16_t>(playing.size())).u16(4, clock);
        }
        Bytes b(15);
        for (int c : playing)
            b.u8(c, 1);
        return b.u16(4, clock)
            .u16(6, askedNow)
            .u16(8, static_cast<uint16_t>(playing.size()))
            .u16(12, askedBefore)
            .u8(14, firstTurn ? 1 : 0);
    }
    // Offered bets 1, 2, 3, 5 (four-player: amounts 100, 200, 300, 500 for every chair).
    static Bytes handStart(uint16_t banker, uint16_t clock, std::vector<uint16_t> roll = {}) {
        if (N == 4) {
            Bytes b(140);
            b.i64(0, 10);
            const int64_t amounts[4] = {100, 200, 300, 500};
            for (int c = 0; c < 4; ++c)
                for (int k = 0; k < 4; ++k)
                    b.i64(8 + 32 * c + 8 * k, amounts[k]);
            return b.u16(136, clock).u16(138, banker);
        }
        Bytes b(34);
        b.i64(0, 10).u16(8, clock).u16(10, banker).u16(12, 1).u16(14, 2).u16(16, 3).u16(18, 5);
        for (size_t i = 0; i < roll.size(); ++i)
            b.u16(20 + 2 * i, roll[i]);
        return b.u16(20 + 2 * N, static_cast<uint16_t>(roll.size()));
    }
    // A seat's bet as the server shows it: an offered value (six, five) or an amount (four).
    static Bytes bet(uint16_t chair, int64_t valueOrAmount) {
        if (N == 4) return Bytes(10).i64(0, valueOrAmount).u16(8, chair);
        return Bytes(4).u16(0, chair).u16(2, static_cast<uint16_t>(valueOrAmount));
    }
    static Bytes ownCards(uint16_t clock, std::initializer_list<uint8_t> cards) {
        return Bytes(7).u16(0, clock).raw(2, cards);
    }
    static Bytes opened(uint16_t chair, bool noNiu, std::initializer_list<uint8_t> cards,
                        std::initializer_list<uint8_t> arrangement = {}) {
        Bytes b = Bytes(14).u16(0, chair).u8(2, noNiu ? 1 : 0).raw(4, cards);
        if (arrangement.size() != 0) b.raw(9, arrangement);
        return b;
    }
    // Result: per chair its change, score after the hand and five cards (no niu arrangement).
    static Bytes result(const std::vector<int64_t>& change, const std::vector<std::vector<uint8_t>>& cards) {
        Bytes b(34 * N);
        for (size_t c = 0; c < change.size() && c < static_cast<size_t>(N); ++c) {
            b.i64(8 * N + 8 * c, change[c]);
            // Wrapped, so a case at the ends of the range still writes a record.
            b.i64(16 * N + 8 * c, static_cast<int64_t>(100000u + static_cast<uint64_t>(change[c])));
        }
        for (size_t c = 0; c < cards.size() && c < static_cast<size_t>(N); ++c)
            for (size_t i = 0; i < 5 && i < cards[c].size(); ++i)
                b.u8(24 * N + 5 * c + i, cards[c][i]);
        return b;
    }
    static Bytes freeScene(int32_t base, int64_t myScore, uint16_t minStake = 0) {
        Bytes b(N == 6 ? 62 : 8 + 8 * N + 2);
        b.u32(0, static_cast<uint32_t>(base)).i64(8, myScore);
        if (N == 6) b.u16(60, minStake);
        return b;
    }

    // Grab snapshot: scores, clock, each chair's choice (above 4 = undecided), taking-part flags.
    static Bytes grabScene(uint16_t clock, const std::vector<uint16_t>& choice,
                           const std::vector<int>& playing, int32_t base = 1) {
        struct At {
            size_t size, clock, choice, playing, count, base;
        };
        const At at = N == 6   ? At{88, 48, 62, 74, 80, 84}
                      : N == 5 ? At{77, 44, 58, 68, 40, 73}
                               : At{178, 160, 0, 166, 170, 174};
        Bytes b(at.size);
        for (int c = 0; c < N; ++c)
            b.i64(8 * c, 100000);
        b.u16(at.clock, clock).u32(at.base, static_cast<uint32_t>(base));
        if (N != 4)
            for (size_t c = 0; c < choice.size(); ++c)
                b.u16(at.choice + 2 * c, choice[c]);
        for (int c : playing)
            b.u8(at.playing + c, 1);
        return b.u16(at.count, static_cast<uint16_t>(playing.size()));
    }

    // Where the bet and play snapshots keep their fields.
    struct SceneAt {
        size_t size, bet, unit, offered, count, times, banker, clock, values, cards, niu, two, announced,
            playing, opened, count2;
    };
    static SceneAt betAt() {
        if (N == 6) return {130, 48, 96, 0, 128, 104, 106, 108, 114, 0, 0, 0, 0, 122, 0, 0};
        if (N == 5) return {115, 40, 80, 0, 88, 92, 94, 96, 102, 0, 0, 0, 0, 110, 0, 0};
        return {214, 32, 64, 72, 212, 0, 200, 202, 0, 0, 0, 0, 0, 208, 0, 0};
    }
    static SceneAt playAt() {
        if (N == 6) return {220, 48, 96, 0, 218, 104, 106, 108, 114, 122, 152, 170, 182, 188, 194, 0};
        if (N == 5) return {190, 40, 80, 0, 88, 92, 94, 96, 102, 110, 135, 150, 160, 165, 170, 0};
        return {274, 32, 64, 72, 272, 0, 200, 202, 0, 208, 228, 240, 248, 252, 256, 0};
    }
    // The fields the bet and play snapshots share: scores 100000, unit 10, banker multiple 2, offered
    // bets 1, 2, 3, 5 (four-player: 100, 200, 300, 500 for every chair), every chair taking part.
    static Bytes sharedScene(const SceneAt& at, uint16_t banker, uint16_t clock,
                             const std::vector<int64_t>& bets) {
        Bytes b(at.size);
        for (int c = 0; c < N; ++c) {
            b.i64(8 * c, 100000);
            b.u8(at.playing + c, 1);
        }
        for (size_t c = 0; c < bets.size(); ++c)
            b.i64(at.bet + 8 * c, bets[c]);
        b.i64(at.unit, 10).u16(at.banker, banker).u16(at.clock, clock).u16(at.count, N);
        if (N == 4) {
            const int64_t amounts[4] = {100, 200, 300, 500};
            for (int c = 0; c < 4; ++c)
                for (int k = 0; k < 4; ++k)
                    b.i64(at.offered + 32 * c + 8 * k, amounts[k]);
        } else {
            b.u16(at.times, 2);
            const uint16_t values[4] = {1, 2, 3, 5};
            for (int k = 0; k < 4; ++k)
                b.u16(at.values + 2 * k, values[k]);
        }
        return b;
    }
    static Bytes betScene(uint16_t banker, uint16_t clock, const std::vector<int64_t>& bets) {
        return sharedScene(betAt(), banker, clock, bets);
    }
    // Play snapshot: every chair's cards; the chairs in `openedChairs` have opened with `announced` type
    // and the given niu arrangement (three then two; empty: none).
    struct Seat {
        std::vector<uint8_t> cards;
        bool opened = false;
        uint8_t announced = 0;
        std::vector<uint8_t> arrangement;
    };
    static Bytes playScene(uint16_t banker, uint16_t clock, const std::vector<int64_t>& bets,
                           const std::vector<Seat>& seats) {
        const SceneAt at = playAt();
        Bytes b = sharedScene(at, banker, clock, bets);
        for (size_t c = 0; c < seats.size() && c < static_cast<size_t>(N); ++c) {
            const Seat& s = seats[c];
            for (size_t i = 0; i < 5 && i < s.cards.size(); ++i)
                b.u8(at.cards + 5 * c + i, s.cards[i]);
            for (size_t i = 0; i < 3 && i < s.arrangement.size(); ++i)
                b.u8(at.niu + 3 * c + i, s.arrangement[i]);
            for (size_t i = 3; i < 5 && i < s.arrangement.size(); ++i)
                b.u8(at.two + 2 * c + (i - 3), s.arrangement[i]);
            b.u8(at.announced + c, s.announced);
            b.u32(at.opened + 4 * c, s.opened ? 1 : 0);
        }
        return b;
    }
};

} // namespace nn_test
