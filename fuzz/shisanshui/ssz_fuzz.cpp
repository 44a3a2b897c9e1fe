// A stream of thirteen-card messages, scene records and button commands into one table: every record is
// refused or taken whole, never an access outside the table's arrays, whatever the order and the bytes.
//
// Input: records of [kind][sub or status][size][size bytes]; kind bit 0 set means a scene record, bit 1
// pads the record to its full size, bits 2 and 3 press arranging commands, bit 4 lets 1.5 s pass.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/state/game_manager.h"
#include "core/state/global_units.h"
#include "engine/scene.h"
#include "engine/stage.h"
#include "fuzz/support/table_fuzz.h"
#include "games/shisanshui/shisanshui_register.h"
#include "games/shisanshui/shisanshui_scene.h"
#include "tests/support/recording_frame_ui.h"

namespace {

size_t FullSize(uint16_t sub) {
    switch (sub) {
    case shisanshui::SUB_S_DEAL_CARD:
        return shisanshui::kDealCardSize;
    case shisanshui::SUB_S_SHOW_CARD:
        return shisanshui::kShowCardSize;
    case shisanshui::SUB_S_TRUSTEE:
        return shisanshui::kTrusteeSize;
    case shisanshui::SUB_S_BAIPAI_FINISH:
        return shisanshui::kBaipaiFinishSize;
    case shisanshui::SUB_S_COMPARE_CARD:
        return shisanshui::kCompareCardSize;
    case shisanshui::SUB_S_CONFIG:
        return shisanshui::kConfigSize;
    case shisanshui::SUB_S_CARD_TYPE_NAME:
        return shisanshui::kCardTypeNameSize * 2;
    case shisanshui::SUB_S_TOTAL_SCORE:
        return shisanshui::kTotalScoreSize;
    default:
        return 0;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qmfuzz::tableProcess("shisanshui", [] { shisanshui::registerGameKinds(); });
    qmfuzz::FreshTable world(4, 100);
    ShisanshuiScene* table = world.start<ShisanshuiScene>(shisanshui::kKindID, 4);
    if (!table) return 0;
    size_t at = 0;
    qmfuzz::Record r;
    while (qmfuzz::nextRecord(data, size, at, r)) {
        const uint8_t kind = r.kind, which = r.which;
        std::vector<uint8_t>& record = r.bytes;
        if (kind & 1) {
            static const uint8_t kStatus[] = {0, 101, 102, 103};
            const uint8_t status = kStatus[which % 4];
            if (status != 0 && (kind & 2) && record.size() < shisanshui::kStatusPlaySize)
                record.resize(shisanshui::kStatusPlaySize, 0);
            qmfuzz::socketScene(*table, status, false, record.data(), static_cast<uint16_t>(record.size()));
        } else {
            // 117 leaves the game, which the recording frame ignores.
            const uint16_t sub = static_cast<uint16_t>(100 + which % 18);
            if ((kind & 2) && record.size() < FullSize(sub)) record.resize(FullSize(sub), 0);
            qmfuzz::socketRead(*table, 200, sub, record.data(), static_cast<uint16_t>(record.size()));
        }
        if (kind & 4) table->onButtonCmd(ShisanshuiScene::CMD_PAIR + which % 7);
        if (kind & 8) table->onButtonCmd(which & 1 ? ShisanshuiScene::CMD_CANCEL : ShisanshuiScene::CMD_OK);
        world.step(kind & 16 ? 1.5f : 1.f / 60);
    }
    return 0;
}
