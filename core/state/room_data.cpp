/*
 * Keeps the current room's state and opens its table screen. A higher module registers a scene
 * maker; StartGameFrame later looks up the current server's game kind and passes it to that maker.
 * ResetData also empties two maps held by CGlobalUnits, so its effect reaches beyond this object.
 */
#include "core/state/room_data.h"

#include <cstring>

#include "core/state/global_units.h"
#include "core/util/qm_log.h"
#include "engine/scene.h"
#include "engine/stage.h"

namespace {

RoomData::GameFrameMaker& frameMaker() {
    static RoomData::GameFrameMaker maker;
    return maker;
}

} // namespace

void RoomData::registerGameFrameMaker(GameFrameMaker maker) { frameMaker() = std::move(maker); }

// Reads eight bytes, lowest first, whatever the host's byte order: 10 27 (hex) followed by zeros
// gives 0x2710, or 10000.
int64_t RoomData::GetPapoPrizePool() const {
    int64_t pool = 0;
    for (size_t i = 0; i < sizeof pool; ++i)
        pool |= static_cast<int64_t>(static_cast<uint64_t>(m_cbPapoRoom[kPapoPoolOffset + i]) << (8 * i));
    return pool;
}

// The knock-out blocks and the advertisement fields keep their values.
void RoomData::ResetData() {
    m_dwServerID = 0;
    m_strRoomText.clear();
    m_dwTableCount = 0;
    m_dwChairCount = 0;
    m_bAutoStart = false;
    m_bInGame = false;
    CGlobalUnits* global = CGlobalUnits::getInstance();
    global->m_RoomUserMap.clear();
    global->m_TableStatusMap.clear();
}

void RoomData::StartGameFrame() {
    m_bInGame = true;
    const tagGameServer* server = CGlobalUnits::getInstance()->GetCurrentRoomInfo();
    const unsigned short kind = server ? server->wKindID : 0;
    if (!frameMaker()) {
        QMLog::logWarning("no game frame to open for kind %u", kind);
        return;
    }
    gx::Stage& stage = gx::Stage::instance();
    stage.purgeCachedData();
    gx::Scene* scene = frameMaker()(kind);
    if (scene) stage.replaceScene(scene);
}
