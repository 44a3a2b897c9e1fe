#pragma once
// A snapshot makes a table what it says, whatever the table showed before. The frame keeps a game's scene
// across a lost link, so after a reconnection the snapshot lands on a table that may be in the middle of
// a deal, an offer, another chair's play or a result. Each family registers, per kind, the live states its
// tables have and the snapshots a server sends; the comparison feeds every snapshot to a fresh table and
// to a table first driven into each live state, and asks that the two then show, send and exit alike.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "frame/game_frame_interfaces.h"
#include "tests/support/kind_table.h"
#include "tests/support/recording_frame_ui.h"
#include "tests/support/test_stage.h"

namespace snapplay {

// One kind's table, opened for one run of the comparison (see qmtest::KindTable for who sits where).
using Table = qmtest::TableDriver;

struct Snapshot {
    std::string name;
    uint8_t status = 0;
    std::vector<uint8_t> record;
};

struct LiveState {
    std::string name;
    std::function<void(Table&)> drive;
};

// The first two snapshots of a kind must leave tables that differ: the comparison's control.
struct KindCases {
    uint16_t kind = 0;
    uint16_t chairs = 4;
    std::vector<LiveState> lives;
    std::vector<Snapshot> snapshots;
    bool looker = false;
};

// A family's file registers its kinds with a static object: static snapplay::Register cases{{...}};
struct Register {
    explicit Register(std::vector<KindCases> cases);
};

const std::vector<KindCases>& registered();

} // namespace snapplay
