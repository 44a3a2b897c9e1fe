// Set-up shared by the fuzz targets that drive one game's table directly, and the reader of their
// inputs' record runs. Header-only, so each target links only the game it names.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/state/global_units.h"
#include "engine/files_log.h"
#include "engine/scene.h"
#include "engine/stage.h"

namespace qmfuzz {

// Quiets the log, makes the own user 1000 and seats `count` playing users (1000 on) at table 1 with
// `score` each, then runs a fresh scene for the table to join.
inline gx::Scene* seatedStage(uint16_t count, int64_t score) {
    gx::setLogSink([](const std::string&) {});
    CGlobalUnits& g = *CGlobalUnits::getInstance();
    g.m_UserData.dwUserID = 1000;
    for (uint16_t c = 0; c < count; ++c) {
        tagUserInfo u = {};
        u.dwUserID = 1000 + c;
        u.wTableID = 1;
        u.wChairID = c;
        u.cbUserStatus = US_PLAYING;
        u.lScore = score;
        g.m_RoomUserMap[u.dwUserID] = u;
    }
    gx::Scene* scene = gx::Scene::create();
    gx::Stage::instance().runWithScene(scene);
    gx::Stage::instance().step(1.f / 60);
    return scene;
}

// One record of a run: [kind][sub or status][size][size bytes], the bytes cut to what is left.
struct Record {
    uint8_t kind = 0;
    uint8_t which = 0;
    std::vector<uint8_t> bytes;
};

// Reads the record at `at` and moves past it; false once fewer than three bytes are left.
inline bool nextRecord(const uint8_t* data, size_t size, size_t& at, Record& record) {
    if (at + 3 > size) return false;
    record.kind = data[at];
    record.which = data[at + 1];
    const size_t n = std::min<size_t>(data[at + 2], size - at - 3);
    // A fresh block of exactly the record's size, so that a read past its end is caught.
    record.bytes = std::vector<uint8_t>(data + at + 3, data + at + 3 + n);
    at += 3 + n;
    return true;
}

} // namespace qmfuzz
