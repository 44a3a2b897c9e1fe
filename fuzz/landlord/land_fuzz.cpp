// A stream of landlord messages and snapshots into one table: every record is refused or taken whole,
// never an access outside the table's arrays, whatever the order and the bytes.
//
// Input: records of [kind][sub or status][size][size bytes]; kind bit 0 set means a snapshot.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/state/game_manager.h"
#include "core/state/global_units.h"
#include "engine/files_log.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/stage.h"
#include "games/landlord/land_register.h"
#include "games/landlord/land_scene.h"
#include "tests/support/recording_frame_ui.h"

namespace {

using QuietFrame = qmtest::RecordingFrameUI;

LandScene* Table() {
    static LandScene* table = [] {
        gx::setLogSink([](const std::string&) {});
        CGlobalUnits& g = *CGlobalUnits::getInstance();
        g.m_ServerConfig.wChairCount = 3;
        g.m_UserData.dwUserID = 1000;
        for (uint16_t c = 0; c < 3; ++c) {
            tagUserInfo u = {};
            u.dwUserID = 1000 + c;
            u.wTableID = 1;
            u.wChairID = c;
            u.cbUserStatus = US_PLAYING;
            u.lScore = 100;
            g.m_RoomUserMap[u.dwUserID] = u;
        }
        gx::Scene* scene = gx::Scene::create();
        gx::Stage::instance().runWithScene(scene);
        gx::Stage::instance().step(1.f / 60);
        landlord::registerGameKinds();
        static QuietFrame frame;
        IGameFrameUISink* sink = nullptr;
        GameManager::getInstance()->startupGame(landlord::kKindID, scene, &sink, &frame);
        return dynamic_cast<LandScene*>(sink);
    }();
    return table;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LandScene* table = Table();
    if (!table) return 0;
    size_t at = 0;
    while (at + 3 <= size) {
        const uint8_t kind = data[at], which = data[at + 1];
        const size_t n = std::min<size_t>(data[at + 2], size - at - 3);
        std::vector<uint8_t> record(data + at + 3, data + at + 3 + n);
        at += 3 + n;
        if (kind & 1) {
            static const uint8_t kStatus[] = {0, 100, 101, 102};
            // The snapshot of a playing table is 110 bytes: pad short inputs so that path is reached too.
            if (kStatus[which % 4] == 102 && (kind & 2)) record.resize(110, 0);
            table->OnSocketSubGameScene(kStatus[which % 4], false, record.data(),
                                        static_cast<uint16_t>(record.size()));
        } else {
            table->OnSocketRead(200, static_cast<uint16_t>(99 + which % 12), record.data(),
                                static_cast<uint16_t>(record.size()));
        }
        if (kind & 4) table->onButtonCmd(LandScene::CMD_HINT);
        if (kind & 8) table->onButtonCmd(LandScene::CMD_OUT_CARD);
        gx::Stage::instance().step(kind & 16 ? 1.5f : 1.f / 60);
    }
    return 0;
}
