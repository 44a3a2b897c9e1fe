// A stream of mahjong messages, snapshots, user events and buttons into one XiangShan table: every
// record is refused or taken whole, never an access outside the table's arrays, whatever the order and
// the bytes.
//
// Input: records of [kind][sub or status][size][size bytes]. Kind bit 0: a snapshot; bit 1: the record
// is padded with zeros to its full length (the hand's end is longer than a size byte reaches); bit 2: a
// button; bit 3: a user leaves and comes back; bit 4: a long step of time.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/state/game_manager.h"
#include "core/state/global_units.h"
#include "engine/stage.h"
#include "fuzz/support/table_fuzz.h"
#include "games/mahjong/xiangshan/xiangshan_mj_scene.h"
#include "tests/support/recording_frame_ui.h"

namespace {

uint16_t SubOf(uint8_t which) {
    const int n = which % 22;
    return n == 21 ? 211 : static_cast<uint16_t>(100 + n);
}

size_t FullSize(uint16_t sub) {
    switch (sub) {
    case 100:
        return 16;
    case 101:
        return 19;
    case 102:
        return 15;
    case 103:
        return 56;
    case 108:
        return 91;
    case 109:
        return 399;
    case 117:
        return 64;
    default:
        return 8;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qmfuzz::tableProcess("mahjong", [] { mahjong::registerXiangShanGameKinds(); });
    qmfuzz::FreshTable world(4, 100);
    auto* table = world.start<mahjong::CXiangShanMJScene>(mahjong::kXiangShanKind, 4);
    if (!table) return 0;
    for (int c = 0; c < 4; ++c)
        table->EventUserEnter(c);
    size_t at = 0;
    qmfuzz::Record r;
    static const int kCommands[] = {mjt::CMD_READY, mjt::CMD_CHANGE_TABLE, mjt::CMD_CANCEL_TRUSTEE, 50008};
    while (qmfuzz::nextRecord(data, size, at, r)) {
        const uint8_t kind = r.kind, which = r.which;
        std::vector<uint8_t>& record = r.bytes;
        if (kind & 1) {
            static const uint8_t kStatus[] = {0, 101, 102, 103, 104};
            table->OnSocketSubGameScene(kStatus[which % 5], false, record.data(),
                                        static_cast<uint16_t>(record.size()));
        } else {
            const uint16_t sub = SubOf(which);
            if ((kind & 2) && record.size() < FullSize(sub)) record.resize(FullSize(sub), 0);
            table->OnSocketRead(200, sub, record.data(), static_cast<uint16_t>(record.size()));
        }
        if (kind & 4) table->onButtonCmd(kCommands[which % 4]);
        if (kind & 8) {
            table->EventUserLeave(which % 5);
            table->EventUserEnter(which % 5);
            table->EventUserReady(which % 5, which & 1);
            table->EventUpdateUserScore(which % 5);
        }
        world.step(kind & 16 ? 2.6f : 1.f / 60);
    }
    return 0;
}
