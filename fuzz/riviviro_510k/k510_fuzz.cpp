// A stream of 510K messages and scene states into one seated table: every record is refused or taken
// whole, never an access outside the table's arrays, whatever the order and the bytes, with taps on the
// buttons and the hand in between.
//
// Input: records of [kind][sub or status][size][size bytes]; kind bit 0 set means a scene state.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/state/game_manager.h"
#include "core/state/global_units.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/stage.h"
#include "fuzz/support/table_fuzz.h"
#include "games/climbing/riviviro_510k/yk510k_register.h"
#include "games/climbing/riviviro_510k/yk510k_scene.h"
#include "tests/support/recording_frame_ui.h"

namespace {

// Commands a player could reach by tapping, in a fixed order the input picks from.
const int kCommands[] = {
    YK510KScene::CMD_PRY,          YK510KScene::CMD_NOPRY,     YK510KScene::CMD_BANKER_PRY,
    YK510KScene::CMD_BANKER_NOPRY, YK510KScene::CMD_LIGHTCARD, YK510KScene::CMD_OUT,
    YK510KScene::CMD_PASS,         YK510KScene::CMD_HINT,      YK510KScene::CMD_SORTTYPE,
    YK510KScene::CMD_SORTVALUE,    YK510KScene::CMD_CONTINUE,  YK510KScene::CMD_CHANGETABLE};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qmfuzz::tableProcess("riviviro_510k", [] { riviviro_510k::registerGameKinds(); });
    qmfuzz::FreshTable world(4, 100);
    YK510KScene* table = world.start<YK510KScene>(riviviro_510k::kKindID, 4);
    if (!table) return 0;
    size_t at = 0;
    qmfuzz::Record r;
    while (qmfuzz::nextRecord(data, size, at, r)) {
        std::vector<uint8_t>& record = r.bytes;
        if (r.kind & 1) {
            // The scene state of a playing table is 919 bytes: pad short inputs so that path is reached too.
            const uint8_t status = r.which & 1 ? 102 : 0;
            if (status == 102 && (r.kind & 2)) record.resize(919, 0);
            qmfuzz::socketScene(*table, status, (r.kind & 4) != 0, record.data(),
                                static_cast<uint16_t>(record.size()));
        } else {
            qmfuzz::socketRead(*table, 200, static_cast<uint16_t>(100 + r.which % 18), record.data(),
                               static_cast<uint16_t>(record.size()));
        }
        if (r.kind & 8) table->DoCommand(kCommands[(r.kind >> 4) % std::size(kCommands)]);
        if (r.kind & 16) {
            // A tap somewhere along the hand.
            const gx::Vec2 p(200.f + 30.f * (r.which % 30), 100.f);
            gx::Stage::instance().input().touchDown(0, p);
            gx::Stage::instance().input().touchUp(0, p);
        }
        world.step(r.kind & 32 ? 1.5f : 1.f / 60);
    }
    return 0;
}
