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

struct Tables {
    XJSBFScene* sbf = nullptr;
    XJLBFScene* lbf = nullptr;
};

template <class Scene> Scene* Make(uint16_t kind, gx::Scene* scene, IGameFrameUI* frame) {
    IGameFrameUISink* sink = nullptr;
    GameManager::getInstance()->startupGame(kind, scene, &sink, frame);
    return dynamic_cast<Scene*>(sink);
}

Tables& Get() {
    static Tables tables = [] {
        gx::Scene* scene = qmfuzz::seatedStage(6, 100);
        xjsbf::registerGameKinds();
        xjlbf::registerGameKinds();
        static qmtest::RecordingFrameUI frame;
        Tables t;
        CGlobalUnits::getInstance()->m_ServerConfig.wChairCount = 4;
        t.sbf = Make<XJSBFScene>(xjsbf::kKindID, scene, &frame);
        CGlobalUnits::getInstance()->m_ServerConfig.wChairCount = 6;
        t.lbf = Make<XJLBFScene>(xjlbf::kKindID, scene, &frame);
        return t;
    }();
    return tables;
}

template <class Scene> void Drive(Scene* table, const qmfuzz::Record& r, std::vector<uint8_t>& record) {
    if (r.kind & 2) record.resize(700, 0);
    if (r.kind & 1) {
        table->OnSocketSubGameScene(r.which & 1 ? 102 : 0, (r.which & 2) != 0, record.data(),
                                    static_cast<uint16_t>(record.size()));
    } else {
        table->OnSocketRead(200, static_cast<uint16_t>(100 + r.which % 16), record.data(),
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
    Tables& t = Get();
    if (!t.sbf || !t.lbf) return 0;
    size_t at = 0;
    qmfuzz::Record r;
    while (qmfuzz::nextRecord(data, size, at, r)) {
        std::vector<uint8_t>& record = r.bytes;
        const bool lbf = (r.kind & 32) != 0;
        CGlobalUnits::getInstance()->m_ServerConfig.wChairCount = lbf ? 6 : 4;
        if (lbf)
            Drive(t.lbf, r, record);
        else
            Drive(t.sbf, r, record);
        gx::Stage::instance().step(r.kind & 16 ? 1.5f : 1.f / 60);
    }
    return 0;
}
