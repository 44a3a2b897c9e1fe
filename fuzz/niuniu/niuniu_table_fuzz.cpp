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
#include "engine/files_log.h"
#include "engine/scene.h"
#include "engine/stage.h"
#include "games/niuniu/nn_scenes.h"
#include "tests/support/recording_frame_ui.h"

namespace {

using QuietFrame = qmtest::RecordingFrameUI;

gx::Scene* Stage() {
    static gx::Scene* scene = [] {
        gx::setLogSink([](const std::string&) {});
        CGlobalUnits& g = *CGlobalUnits::getInstance();
        g.m_UserData.dwUserID = 1000;
        // Six seated users whatever the table: chairs past a table's seats must be skipped, not indexed.
        for (uint16_t c = 0; c < 6; ++c) {
            tagUserInfo u = {};
            u.dwUserID = 1000 + c;
            u.wTableID = 1;
            u.wChairID = c;
            u.cbUserStatus = US_PLAYING;
            u.lScore = 100000;
            g.m_RoomUserMap[u.dwUserID] = u;
        }
        gx::Scene* s = gx::Scene::create();
        gx::Stage::instance().runWithScene(s);
        gx::Stage::instance().step(1.f / 60);
        return s;
    }();
    return scene;
}

template <class Scene> Scene* Table() {
    static Scene* table = [] {
        CGlobalUnits::getInstance()->m_ServerConfig.wChairCount = Scene::N;
        static QuietFrame frame;
        auto* t = new Scene();
        t->setGameFrameUISink(&frame);
        if (!t->init()) {
            delete t;
            return static_cast<Scene*>(nullptr);
        }
        t->autorelease();
        Stage()->addChild(t);
        return t;
    }();
    return table;
}

template <class Scene> void Run(const uint8_t* data, size_t size) {
    Stage();
    Scene* table = Table<Scene>();
    if (!table) return;
    CGlobalUnits::getInstance()->m_ServerConfig.wChairCount = Scene::N;
    size_t at = 0;
    while (at + 3 <= size) {
        const uint8_t kind = data[at], which = data[at + 1];
        const size_t n = std::min<size_t>(data[at + 2], size - at - 3);
        std::vector<uint8_t> record(data + at + 3, data + at + 3 + n);
        at += 3 + n;
        if (kind & 1) {
            static const uint8_t kStatus[] = {0, 100, 101, 102};
            // Snapshots are up to 274 bytes: pad short inputs so the whole-record paths are reached too.
            if (kind & 2) record.resize(std::max<size_t>(record.size(), 274), 0);
            table->OnSocketSubGameScene(kStatus[which % 4], false, record.data(),
                                        static_cast<uint16_t>(record.size()));
        } else {
            if (kind & 2) record.resize(std::max<size_t>(record.size(), 204), 0);
            table->OnSocketRead(200, static_cast<uint16_t>(1000 + which % 15), record.data(),
                                static_cast<uint16_t>(record.size()));
        }
        if (kind & 4) table->onButtonCmd(NN_CMD_OPEN_NIU);
        if (kind & 8) table->onButtonCmd(NN_CMD_OPEN_NO_NIU);
        if (kind & 32) table->onButtonCmd(NN_CMD_ADD_SCORE_0 + which % 4);
        if (kind & 64) table->onButtonCmd(NN_CMD_QIANG_0 + which % 4);
        gx::Stage::instance().step(kind & 16 ? 1.5f : 1.f / 60);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    switch (data[0] % 3) {
    case 0:
        Run<COM_NiuNiuScene>(data + 1, size - 1);
        break;
    case 1:
        Run<COM_SRNiuNiuScene>(data + 1, size - 1);
        break;
    default:
        Run<COM_WRNiuNiuScene>(data + 1, size - 1);
        break;
    }
    return 0;
}
