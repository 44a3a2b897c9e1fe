// A stream of landlord messages and snapshots into one table: every record is refused or taken whole,
// never an access outside the table's arrays, whatever the order and the bytes.
//
// Input: records of [kind][sub or status][size][size bytes]; kind bit 0 set means a snapshot.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/support/table_fuzz.h"
#include "games/landlord/land_register.h"
#include "games/landlord/land_scene.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qmfuzz::tableProcess("landlord", [] { landlord::registerGameKinds(); });
    qmfuzz::FreshTable world(3, 100);
    LandScene* table = world.start<LandScene>(landlord::kKindID, 3);
    if (!table) return 0;
    size_t at = 0;
    qmfuzz::Record r;
    while (qmfuzz::nextRecord(data, size, at, r)) {
        const uint8_t kind = r.kind, which = r.which;
        std::vector<uint8_t>& record = r.bytes;
        if (kind & 1) {
            static const uint8_t kStatus[] = {0, 100, 101, 102};
            // The snapshot of a playing table is 110 bytes: pad short inputs so that path is reached too.
            if (kStatus[which % 4] == 102 && (kind & 2)) record.resize(110, 0);
            qmfuzz::socketScene(*table, kStatus[which % 4], false, record.data(),
                                static_cast<uint16_t>(record.size()));
        } else {
            qmfuzz::socketRead(*table, 200, static_cast<uint16_t>(99 + which % 12), record.data(),
                               static_cast<uint16_t>(record.size()));
        }
        if (kind & 4) table->onButtonCmd(LandScene::CMD_HINT);
        if (kind & 8) table->onButtonCmd(LandScene::CMD_OUT_CARD);
        world.step(kind & 16 ? 1.5f : 1.f / 60);
    }
    return 0;
}
