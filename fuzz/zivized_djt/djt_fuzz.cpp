// A stream of DJT messages and scene states into a seated table of four and one of six: every record is
// refused or taken whole, never an access outside the tables' arrays, whatever the order and the bytes,
// with button presses and taps on the hand in between.
//
// Input: records of [kind][sub or status][size][size bytes]. Kind bit 0: a scene state (bit 1 pads it to
// the playing record's size, bit 2 as a looker); bit 3: a button press; bit 4: a tap on the hand;
// bit 5: a long step; bit 6: the table of six (the first record's: an input plays one table).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/state/game_manager.h"
#include "core/state/global_units.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/stage.h"
#include "fuzz/support/table_fuzz.h"
#include "games/climbing/zivized_djt/djt_register.h"
#include "games/climbing/zivized_djt/djt_scene.h"
#include "tests/support/recording_frame_ui.h"

namespace {

const int kCommands[] = {WLDJTScene::CMD_OUT,       WLDJTScene::CMD_PASS,       WLDJTScene::CMD_HINT,
                         WLDJTScene::CMD_SORTCOUNT, WLDJTScene::CMD_SORTVALUE,  WLDJTScene::CMD_CONTINUE,
                         WLDJTScene::CMD_READY,     WLDJTScene::CMD_CHANGETABLE};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qmfuzz::tableProcess("zivized_djt", [] { zivized_djt::registerGameKinds(); });
    qmfuzz::FreshTable world(6, 100);
    // The input plays the table its first record names.
    qmfuzz::LazyTables<WLDJTScene, 2> tables(world);
    size_t at = 0;
    qmfuzz::Record r;
    while (qmfuzz::nextRecord(data, size, at, r)) {
        const bool six = tables.pin((r.kind & 64) ? 1 : 0) == 1;
        WLDJTScene* table = tables.get(six ? 1 : 0, zivized_djt::kKindID, six ? 6 : 4);
        if (!table) continue;
        // The chair mapping follows the room's chair count, which is the table's own.
        CGlobalUnits::getInstance()->m_ServerConfig.wChairCount = six ? 6 : 4;
        std::vector<uint8_t>& record = r.bytes;
        if (r.kind & 1) {
            const uint8_t status = r.which & 1 ? 102 : 0;
            if (status == 102 && (r.kind & 2)) record.resize(303, 0);
            qmfuzz::socketScene(*table, status, (r.kind & 4) != 0, record.data(),
                                static_cast<uint16_t>(record.size()));
        } else {
            qmfuzz::socketRead(*table, 200, static_cast<uint16_t>(100 + r.which % 13), record.data(),
                               static_cast<uint16_t>(record.size()));
        }
        if (r.kind & 8) table->DoCommand(kCommands[(r.which >> 4) % std::size(kCommands)]);
        if (r.kind & 16) {
            const gx::Vec2 p(150.f + 30.f * (r.which % 36), 100.f);
            gx::Stage::instance().input().touchDown(0, p);
            gx::Stage::instance().input().touchMove(0, p + gx::Vec2(60.f, 0.f));
            gx::Stage::instance().input().touchUp(0, p + gx::Vec2(60.f, 0.f));
        }
        if (r.kind & 128) table->EventSwitchUserChair(r.which % 6, (r.which >> 3) % 6);
        world.step(r.kind & 32 ? 1.5f : 1.f / 60);
    }
    return 0;
}
