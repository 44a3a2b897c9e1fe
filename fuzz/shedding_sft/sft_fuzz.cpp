// Streams of SFT messages and scene-state records into both SFT tables: every record is refused or taken
// whole, never an access outside the tables' arrays, whatever the order and the bytes, and the buttons
// pressed in between act on whatever state the stream left.
//
// Input: records of [kind][sub or status][size][size bytes]; kind bit 0: a scene-state record; bit 1:
// padded to the play-state record's size; bit 5: the PingYang table, else the RediZovu one
// (the first record's: an input plays one table).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/state/game_manager.h"
#include "engine/stage.h"
#include "fuzz/support/table_fuzz.h"
#include "games/shedding/pingyang_sft/pingyang_sft_register.h"
#include "games/shedding/pingyang_sft/pingyang_sft_scene.h"
#include "games/shedding/redizovu_sft/redizovu_sft_register.h"
#include "games/shedding/redizovu_sft/redizovu_sft_scene.h"
#include "tests/support/recording_frame_ui.h"

namespace {

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qmfuzz::tableProcess("shedding_sft", [] {
        DYSFT::registerGameKinds();
        PYSFT::registerGameKinds();
    });
    qmfuzz::FreshTable world(4, 100);
    // The input plays the table its first record names.
    qmfuzz::LazyTables<sft::TableScene, 2> tables(world);
    size_t at = 0;
    qmfuzz::Record r;
    while (qmfuzz::nextRecord(data, size, at, r)) {
        const bool pingyang = tables.pin((r.kind & 32) ? 1 : 0) == 1;
        sft::TableScene* table = tables.get(pingyang ? 1 : 0, pingyang ? PYSFT::kKindID : DYSFT::kKindID, 4);
        if (!table) return 0;
        std::vector<uint8_t>& record = r.bytes;
        if (r.kind & 1) {
            const uint8_t status = r.which % 3 == 0 ? 0 : r.which % 3 == 1 ? 102 : r.which;
            if (status == 102 && (r.kind & 2)) record.resize(pingyang ? 299 : 215, 0);
            qmfuzz::socketScene(*table, status, (r.kind & 64) != 0, record.data(),
                                static_cast<uint16_t>(record.size()));
        } else {
            qmfuzz::socketRead(*table, r.kind & 64 ? 201 : 200, static_cast<uint16_t>(101 + r.which % 17),
                               record.data(), static_cast<uint16_t>(record.size()));
        }
        if (r.kind & 4) table->onButtonCmd(sft::TableScene::CMD_HINT);
        if (r.kind & 8) table->onButtonCmd(sft::TableScene::CMD_OUT);
        if (r.kind & 128) {
            const int first =
                pingyang ? int{PYSFT::PYSFTScene::CMD_FEI_HINT} : int{sft::TableScene::CMD_SORT_VALUE};
            const int second = pingyang ? int{PYSFT::PYSFTScene::CMD_FEI} : int{sft::TableScene::CMD_PASS};
            table->onButtonCmd(first);
            table->onButtonCmd(second);
        }
        world.step(r.kind & 16 ? 1.5f : 1.f / 60);
    }
    return 0;
}
