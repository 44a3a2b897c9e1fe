/*
 * Turns raw bytes from the game server into the DoubleBuckle records and refuses those with the
 * wrong shape or a field out of range. All readers but ReadOutCardRecord hand ReadRecord the size
 * of the record and a small function that reads the fields one after another, so the order of the
 * reads is the layout on the wire. Ranges are tested beside the reads, and card slots once the
 * bytes they depend on are in. Nothing is kept between calls.
 */
#include "games/climbing/doublebuckle/doublebuckle_messages.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/net/wire.h"
#include "games/climbing/table_common/climbing_records.h"

namespace doublebuckle {
namespace {

using climbing_table::Chair;
using climbing_table::IsDeckCard;
using climbing_table::ReadChair;
using climbing_table::ReadCounts;
using climbing_table::PlayedSound;
using climbing_table::ReadRecord;
using climbing_table::SlotsSound;

// Clock lengths come as unsigned words; one beyond a signed int is no length.
bool ReadSeconds(wire::Reader& r, int32_t& out) {
    uint32_t v = 0;
    // The bound comes before the cast: 2147483647 passes, while 2147483648 would otherwise turn
    // into a negative length.
    if (!r.u32(v) || v > static_cast<uint32_t>(std::numeric_limits<int32_t>::max())) return false;
    out = static_cast<int32_t>(v);
    return true;
}

} // namespace

bool ReadDispatchCard(const void* data, size_t size, CMD_S_DispatchCard& out) {
    return ReadRecord(data, size, kSizeDispatchCard, out, [](wire::Reader& r, CMD_S_DispatchCard& v) {
        // lightCard may be 0, but lightIndex must lie in 0 to 107 even then, and startChair must
        // be a real chair.
        if (!r.u8(v.lightCard) || (v.lightCard != 0 && !IsDeckCard(v.lightCard)) || !r.i32(v.lightIndex) ||
            v.lightIndex < 0 || v.lightIndex >= kDeckCards || !ReadChair(r, v.lightReceiver, Chair::Negative) ||
            !ReadChair(r, v.secondHolder, Chair::Negative) || !ReadChair(r, v.startChair, Chair::Real) ||
            !r.bytes(v.cards, sizeof v.cards) || !ReadCounts(r, v.counts, kPlayers, kMaxCards))
            return false;
        for (const auto& row : v.cards)
            if (!SlotsSound(row, kMaxCards)) return false;
        return true;
    });
}

bool ReadModeConfig(const void* data, size_t size, CMD_S_ModeConfig& out) {
    return ReadRecord(data, size, kSizeModeConfig, out, [](wire::Reader& r, CMD_S_ModeConfig& v) {
        return r.u32(v.mode) && ReadSeconds(r, v.readySeconds) && ReadSeconds(r, v.outCardSeconds) &&
               ReadSeconds(r, v.balanceSeconds);
    });
}

bool ReadOutBonusBomb(const void* data, size_t size, CMD_S_OutBonusBomb& out) {
    return ReadRecord(data, size, kSizeOutBonusBomb, out, [](wire::Reader& r, CMD_S_OutBonusBomb& v) {
        uint16_t chair = 0;
        // The chair is a 16-bit word here with no form for "none": 3 is the highest accepted, and
        // 0xFFFF is refused rather than kept as -1.
        if (!r.i64(v.bonus) || !r.u16(chair) || chair >= kPlayers) return false;
        v.chair = chair;
        return true;
    });
}

bool ReadOutCardRecord(const void* data, size_t size, CMD_S_OutCard& out) {
    // The size test runs first, so a record under 44 bytes never reaches the SK reader.
    return size >= kSizeOutCard && sk::ReadOutCard(data, size, out);
}

bool ReadStatusPlay(const void* data, size_t size, CMD_S_StatusPlay& out) {
    return ReadRecord(data, size, kSizeStatusPlay, out, [](wire::Reader& r, CMD_S_StatusPlay& v) {
        if (!r.u32(v.phase) || !r.i32(v.seconds) || !r.bytes(v.hand, kMaxCards) ||
            !ReadCounts(r, v.counts, kPlayers, kMaxCards) || !SlotsSound(v.hand, kMaxCards))
            return false;
        if (!ReadChair(r, v.currentChair, Chair::OrNone) || !ReadChair(r, v.firstOut, Chair::Negative) ||
            !ReadChair(r, v.secondOut, Chair::Negative) || !ReadChair(r, v.lastOut, Chair::Negative))
            return false;
        if (!r.count8(v.turnCount, kMaxCards) || !r.bytes(v.turnCards, kMaxCards) ||
            !r.bytes(v.friendCards, kMaxCards) || !r.count8(v.friendCount, kMaxCards))
            return false;
        // turnCount comes before its cards but friendCount after its own, so both lists are judged
        // here, when each count is known to be at most 27.
        if (!PlayedSound(v.turnCards, v.turnCount) || !SlotsSound(v.turnCards, kMaxCards) ||
            !PlayedSound(v.friendCards, v.friendCount) || !SlotsSound(v.friendCards, kMaxCards))
            return false;
        if (!r.array(v.roomScores, kPlayers)) return false;
        for (bool& b : v.trustee)
            if (!r.boolean(b)) return false;
        if (!r.i32(v.turnScore) || !r.array(v.points, kPlayers)) return false;
        for (auto& row : v.counters)
            if (!r.array(row, 3)) return false;
        if (!r.array(v.board, 3) || !r.bytes(v.recorderCards, kRecorderCards) ||
            !r.count8(v.recorderCount, kRecorderCards))
            return false;
        // recorderCount also follows its cards, so this list can be judged only at the end.
        return PlayedSound(v.recorderCards, v.recorderCount);
    });
}

} // namespace doublebuckle
