// The frame's calls into a game outside its messages: byte 0 picks the game kind among those that open
// at a table, made fresh for the input through the game factory with four users seated, and byte 1 the
// room's chair count (2 to 6); then a run of calls, each a byte naming the call and the bytes it takes:
// the friend-room rule reply (its 28-byte record, as the frame copies it), the friend-room choices the
// room was opened with (ten 32-bit words), the look-on permission, the lock state, the room number and
// the unread friend-message count; and, so that every kind's own readers are driven from one target too, a
// game message (main 200, a sub byte, a 16-bit length and that many bytes) or a snapshot (a status byte,
// the look-on flag in the call byte, a 16-bit length and its bytes). Whatever the values, the game shows them or
// ignores them without a crash, a leak or an overflow.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "app/app_modules.h"
#include "core/state/game_kinds.h"
#include "core/state/records.h"
#include "frame/game_frame_interfaces.h"
#include "fuzz/support/table_fuzz.h"

namespace {

const std::vector<uint16_t>& kinds() {
    qmfuzz::tableProcess("game_calls", [] { registerAppModules(); });
    static const std::vector<uint16_t> k = [] {
        std::vector<uint16_t> out;
        for (const game_kinds::KindClass& c : game_kinds::sceneKinds())
            if (game_kinds::findSceneMaker(c.kind)) out.push_back(c.kind);
        return out;
    }();
    return k;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint16_t>& table = kinds();
    if (size < 2 || table.empty()) return 0;
    qmfuzz::FreshTable world(4, 1000);
    IGameFrameUISink* game = world.start<IGameFrameUISink>(table[data[0] % table.size()], 2 + data[1] % 5);
    size_t at = 2;
    while (game && at < size) {
        const uint8_t call = data[at++];
        const size_t left = size - at;
        switch (call % 8) {
        case 0: {
            CMD_GF_CustomRuleResult rule = {};
            std::memcpy(&rule, data + at, std::min(left, sizeof rule));
            at += std::min(left, sizeof rule);
            game->UpdateFriendRoomCustomRule(&rule);
            break;
        }
        case 1: {
            uint32_t model[10] = {};
            std::memcpy(model, data + at, std::min(left, sizeof model));
            at += std::min(left, sizeof model);
            game->EventCreateFriendRoomSuccess(model);
            break;
        }
        case 2:
            game->updateLookonState((call & 0x80) != 0);
            break;
        case 3:
            game->updateTableLockState((call & 0x80) != 0);
            break;
        case 4: {
            const size_t n = std::min<size_t>(left, call >> 4);
            game->updateRoomNumber(std::string(reinterpret_cast<const char*>(data + at), n));
            at += n;
            break;
        }
        case 6:
        case 7: {
            if (left < 3) {
                at = size;
                break;
            }
            const uint8_t which = data[at];
            const size_t n = std::min<size_t>(left - 3, data[at + 1] | data[at + 2] << 8);
            std::vector<uint8_t> record(data + at + 3, data + at + 3 + n);
            at += 3 + n;
            if (call % 8 == 6)
                qmfuzz::socketRead(*game, 200, which, record.data(), static_cast<uint16_t>(record.size()));
            else
                qmfuzz::socketScene(*game, which, (call & 0x80) != 0, record.data(),
                                    static_cast<uint16_t>(record.size()));
            break;
        }
        default: {
            int32_t count = 0;
            std::memcpy(&count, data + at, std::min(left, sizeof count));
            at += std::min(left, sizeof count);
            game->updateFriendMessageCount(count);
            break;
        }
        }
        world.step(1.f / 60);
    }
    world.step(2.f);
    return 0;
}
