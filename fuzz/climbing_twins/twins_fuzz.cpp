// A stream of messages and scene states into the two twins' tables (RereZa SBF and LBF), with the own
// player's buttons and hand touches between them: every record is refused or taken whole, never an
// access outside the tables' arrays, whatever the order and the bytes.
//
// Input: records of [kind][sub or status][size][size bytes]. Kind bit 0: a scene state; bit 1: pad the
// record to the largest record; bit 5: the LBF table; bits 2, 3, 6: hint, out and pass buttons; bit 7:
// a tap on the hand; bit 4: a long step.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/state/game_manager.h"
#include "core/state/global_units.h"
#include "engine/input.h"
#include "engine/stage.h"
#include "fuzz/support/table_fuzz.h"
#include "games/climbing/rereza_lbf/xjlbf_register.h"
#include "games/climbing/rereza_lbf/xjlbf_scene.h"
#include "games/climbing/rereza_sbf/xjsbf_register.h"
#include "games/climbing/rereza_sbf/xjsbf_scene.h"
#include "tests/support/recording_frame_ui.h"

namespace {

template <class Scene> void Drive(Scene* table, const qmfuzz::Record& r, std::vector<uint8_t>& record) {
    if (r.kind & 2) record.resize(700, 0);
    if (r.kind & 1) {
        qmfuzz::socketScene(*table, r.which & 1 ? 102 : 0, (r.which & 2) != 0, record.data(),
                            static_cast<uint16_t>(record.size()));
    } else {
        qmfuzz::socketRead(*table, 200, static_cast<uint16_t>(100 + r.which % 16), record.data(),
                           static_cast<uint16_t>(record.size()));
    }
    if (r.kind & 4) table->OnHintBtnClick();
    if (r.kind & 8) table->OnOutBtnClick();
    if (r.kind & 64) table->OnPassBtnClick();
    if (r.kind & 128) {
        if (auto* panel = table->HandRow().m_pCardLayout) {
            const gx::Vec2 at = panel->convertToWorldSpace(gx::Vec2(static_cast<float>(r.which) * 5.f, 60.f));
            gx::Stage::instance().input().touchDown(0, at);
            gx::Stage::instance().input().touchUp(0, at);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qmfuzz::tableProcess("climbing_twins", [] {
        xjsbf::registerGameKinds();
        xjlbf::registerGameKinds();
    });
    qmfuzz::FreshTable world(6, 100);
    // Both tables, whichever the records reach: the touches land on the one above.
    XJSBFScene* sbf = world.start<XJSBFScene>(xjsbf::kKindID, 4);
    XJLBFScene* lbf = world.start<XJLBFScene>(xjlbf::kKindID, 6);
    if (!sbf || !lbf) return 0;
    size_t at = 0;
    qmfuzz::Record r;
    while (qmfuzz::nextRecord(data, size, at, r)) {
        std::vector<uint8_t>& record = r.bytes;
        const bool toLbf = (r.kind & 32) != 0;
        CGlobalUnits::getInstance()->m_ServerConfig.wChairCount = toLbf ? 6 : 4;
        if (toLbf)
            Drive(lbf, r, record);
        else
            Drive(sbf, r, record);
        world.step(r.kind & 16 ? 1.5f : 1.f / 60);
    }
    return 0;
}
