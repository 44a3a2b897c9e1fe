// A stream of LiangBang messages and scene states into one seated table: every record is refused or
// taken whole, never an access outside the table's arrays, whatever the order and the bytes, with the
// buttons and taps on the hand in between.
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
#include "games/climbing/liangbang/liangbang_register.h"
#include "games/climbing/liangbang/liangbang_scene.h"
#include "tests/support/recording_frame_ui.h"

namespace {

void Press(LiangBangScene* table, int which) {
    switch (which % 8) {
    case 0:
        table->OnOutBtnClick();
        break;
    case 1:
        table->OnPassBtnClick();
        break;
    case 2:
        table->OnHintBtnClick();
        break;
    case 3:
        table->OnSortBtnClick(LiangBangScene::kTagSortCount);
        break;
    case 4:
        table->OnSortBtnClick(LiangBangScene::kTagSortValue);
        break;
    case 5:
        table->OnContinueBtnClick();
        break;
    case 6:
        table->OnChangeSitBtnClick();
        break;
    default:
        table->EventSwitchUserChair(which % 4, (which / 4) % 4);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qmfuzz::tableProcess("liangbang", [] { liangbang::registerGameKinds(); });
    qmfuzz::FreshTable world(4, 100);
    LiangBangScene* table = world.start<LiangBangScene>(liangbang::kKindID, 4);
    if (!table) return 0;
    for (int c = 0; c < 4; ++c)
        table->EventUserEnter(c);
    size_t at = 0;
    qmfuzz::Record r;
    while (qmfuzz::nextRecord(data, size, at, r)) {
        std::vector<uint8_t>& record = r.bytes;
        if (r.kind & 1) {
            // The scene state of a playing table is 215 bytes: pad short inputs so that path is reached too.
            const uint8_t status = r.which & 1 ? 102 : 0;
            if (status == 102 && (r.kind & 2)) record.resize(215, 0);
            qmfuzz::socketScene(*table, status, (r.kind & 4) != 0, record.data(),
                                static_cast<uint16_t>(record.size()));
        } else {
            qmfuzz::socketRead(*table, 200, static_cast<uint16_t>(100 + r.which % 12), record.data(),
                               static_cast<uint16_t>(record.size()));
        }
        if (r.kind & 8) Press(table, r.kind >> 4);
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
