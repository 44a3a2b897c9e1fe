// A stream of NiuNiu messages, snapshots and button presses into one of the three tables: every record is
// refused or taken whole, never an access outside the table's arrays, whatever the order and the bytes.
//
// Input: one byte picking the table, then records of [kind][sub or status][size][size bytes]; kind bit 0
// set means a snapshot.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/state/global_units.h"
#include "engine/scene.h"
#include "engine/stage.h"
#include "games/niuniu/nn_scenes.h"
#include "fuzz/support/table_fuzz.h"
#include "tests/support/recording_frame_ui.h"

namespace {

template <class Scene> void Run(uint16_t gameKind, const uint8_t* data, size_t size) {
    // Six seated users whatever the table: chairs past a table's seats must be skipped, not indexed.
    qmfuzz::FreshTable world(6, 100000);
    Scene* table = world.start<Scene>(gameKind, Scene::N);
    if (!table) return;
    size_t at = 0;
    qmfuzz::Record r;
    while (qmfuzz::nextRecord(data, size, at, r)) {
        const uint8_t kind = r.kind, which = r.which;
        std::vector<uint8_t>& record = r.bytes;
        if (kind & 1) {
            static const uint8_t kStatus[] = {0, 100, 101, 102};
            // Snapshots are up to 274 bytes: pad short inputs so the whole-record paths are reached too.
            if (kind & 2) record.resize(std::max<size_t>(record.size(), 274), 0);
            qmfuzz::socketScene(*table, kStatus[which % 4], false, record.data(),
                                static_cast<uint16_t>(record.size()));
        } else {
            if (kind & 2) record.resize(std::max<size_t>(record.size(), 204), 0);
            qmfuzz::socketRead(*table, 200, static_cast<uint16_t>(1000 + which % 15), record.data(),
                               static_cast<uint16_t>(record.size()));
        }
        if (kind & 4) table->onButtonCmd(NN_CMD_OPEN_NIU);
        if (kind & 8) table->onButtonCmd(NN_CMD_OPEN_NO_NIU);
        if (kind & 32) table->onButtonCmd(NN_CMD_ADD_SCORE_0 + which % 4);
        if (kind & 64) table->onButtonCmd(NN_CMD_QIANG_0 + which % 4);
        world.step(kind & 16 ? 1.5f : 1.f / 60);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    qmfuzz::tableProcess("niuniu_table", [] { niuniu::registerGameKinds(); });
    switch (data[0] % 3) {
    case 0:
        Run<COM_NiuNiuScene>(20, data + 1, size - 1);
        break;
    case 1:
        Run<COM_SRNiuNiuScene>(21, data + 1, size - 1);
        break;
    default:
        Run<COM_WRNiuNiuScene>(22, data + 1, size - 1);
        break;
    }
    return 0;
}
