// Set-up shared by the fuzz targets that drive one game's table directly, and the reader of their
// inputs' record runs. Header-only, so each target links only the game it names.
//
// Every input starts from the same state and leaves nothing behind, so that a failure reproduces from
// its input alone and the allocations of one run balance (which spares libFuzzer a leak scan after every
// input):
//
//     extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
//         qmfuzz::tableProcess("landlord", [] { landlord::registerGameKinds(); });
//         qmfuzz::FreshTable world(3, 100);                     // stage, clock, seats, sounds
//         auto* table = world.start<LandScene>(landlord::kKindID, 3);
//         if (!table) return 0;                                 // no game without its layout
//         ... feed the records, world.step(dt) between them ...
//         return 0;                                             // ~FreshTable removes it all
//     }
//
// Starting a table is cheap (the layout loader keeps the files it has parsed), so a target builds its
// table for every input rather than keeping one.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/state/game_manager.h"
#include "core/state/global_units.h"
#include "core/state/room_data.h"
#include "engine/layout.h"
#include "engine/scene.h"
#include "engine/stage.h"
#include "frame/game_frame_interfaces.h"
#include "fuzz/support/fuzz_setup.h"
#include "tests/support/recording_frame_ui.h"

namespace qmfuzz {

// Once per process, whatever the number of calls: quietProcess(name), then `registerKinds` (the
// families' registrations with the game factory).
template <class Register> void tableProcess(const char* name, Register registerKinds) {
    static const bool done = [&] {
        quietProcess(name);
        // Every table a target plays keeps its tree between inputs, made again what a new one is.
        gx::LayoutLoader::setKeptNodeLimit(size_t{1} << 20);
        GameManager::getInstance();
        registerKinds();
        return true;
    }();
    (void)done;
}

// Which game kinds' message and snapshot readers a run reached. With QM_FUZZ_REACHED naming a file, the
// run writes to it as it ends a line "<kind> read" for each kind whose OnSocketRead was called and
// "<kind> scene" for each kind whose OnSocketSubGameScene was: the check over the kind table replays every
// table target's seeds this way, so a kind whose readers no target drives is found. Without the setting
// nothing is kept.
class Reached {
public:
    static Reached& instance() {
        static Reached reached;
        return reached;
    }
    Reached(const Reached&) = delete;
    Reached& operator=(const Reached&) = delete;

    void started(const IGameFrameUISink* table, uint16_t kind) {
        if (m_file && table) m_kinds[table] = kind;
    }
    void called(const IGameFrameUISink* table, const char* entry) {
        if (!m_file) return;
        const auto it = m_kinds.find(table);
        if (it != m_kinds.end()) m_seen.insert(std::to_string(it->second) + " " + entry);
    }

private:
    Reached() : m_file(std::getenv("QM_FUZZ_REACHED")) {}
    ~Reached() {
        if (!m_file) return;
        std::ofstream out(m_file, std::ios::app);
        for (const std::string& line : m_seen)
            out << line << '\n';
    }

    const char* m_file;
    // A table's address names the kind it was started as until another table takes the address.
    std::map<const IGameFrameUISink*, uint16_t> m_kinds;
    std::set<std::string> m_seen;
};

// A table's message and snapshot readers, as the frame calls them; the targets call them through these so
// that what they reach can be told (Reached).
template <class Table> bool socketRead(Table& table, uint16_t main, uint16_t sub, void* data, uint16_t size) {
    Reached::instance().called(&table, "read");
    return table.OnSocketRead(main, sub, data, size);
}
template <class Table>
bool socketScene(Table& table, uint8_t status, bool lookon, void* data, uint16_t size) {
    Reached::instance().called(&table, "scene");
    return table.OnSocketSubGameScene(status, lookon, data, size);
}

// One input's world: a reset stage running an empty scene, a virtual clock at 0, the random source in
// its unseeded state, no sounds, and `seated` playing users (the own user 1000, then 1001 on) at table 1
// with `score` each. The tables it starts, their frames and everything they scheduled go with it.
class FreshTable {
public:
    FreshTable(uint16_t seated, int64_t score) {
        gx::Stage::instance().reset();
        RoomData::getInstance()->ResetData();
        CGlobalUnits& g = *CGlobalUnits::getInstance();
        g.m_UserData = {};
        g.m_UserData.dwUserID = 1000;
        g.m_ServerConfig = {};
        g.m_RoomUserMap.clear();
        g.m_TableStatusMap.clear();
        for (uint16_t c = 0; c < seated; ++c) {
            tagUserInfo u = {};
            u.dwUserID = 1000u + c;
            u.wTableID = 1;
            u.wChairID = c;
            u.cbUserStatus = US_PLAYING;
            u.lScore = score;
            g.m_RoomUserMap[u.dwUserID] = u;
        }
        m_scene = gx::Scene::create();
        gx::Stage::instance().runWithScene(m_scene);
        gx::Stage::instance().step(0);
    }

    ~FreshTable() {
        gx::Stage::instance().reset();
        m_frames.clear();
        // What the table left on its kept tree goes with the input that made it.
        gx::LayoutLoader::tidyKeptTrees();
        CGlobalUnits& g = *CGlobalUnits::getInstance();
        g.m_RoomUserMap.clear();
        g.m_TableStatusMap.clear();
    }

    FreshTable(const FreshTable&) = delete;
    FreshTable& operator=(const FreshTable&) = delete;

    // Starts the game of `kind` in a room of `chairs` as the frame does, through the game factory, with
    // a recording frame of its own; null when no game is made (as when its layout cannot be loaded).
    template <class Scene> Scene* start(uint16_t kind, uint16_t chairs) {
        CGlobalUnits::getInstance()->m_ServerConfig.wChairCount = chairs;
        m_frames.emplace_back();
        IGameFrameUISink* sink = nullptr;
        GameManager::getInstance()->startupGame(kind, m_scene, &sink, &m_frames.back());
        Reached::instance().started(sink, kind);
        return dynamic_cast<Scene*>(sink);
    }

    // The frame of the n-th table started.
    qmtest::RecordingFrameUI& frame(size_t n) { return m_frames.at(n); }
    gx::Scene* scene() const { return m_scene; }

    // One step of dt seconds; the clock moves first, and the web requests made so far are answered.
    void step(float dt) {
        answerQueuedRequests();
        m_time.clock().advance(dt);
        gx::Stage::instance().step(dt);
    }

private:
    FreshTime m_time; // first in, last out
    // A deque: a started table keeps the address of its frame.
    std::deque<qmtest::RecordingFrameUI> m_frames;
    gx::Scene* m_scene = nullptr;
};

// The table of a slot, started on first use within one input: a target that drives several tables
// builds only the one its input plays.
template <class Scene, size_t N> class LazyTables {
public:
    explicit LazyTables(FreshTable& world) : m_world(world) {}
    // The slot this input plays: the one its first record asks for. Making a table of a few thousand
    // nodes costs more than most inputs' records, so an input makes one table; the tables share nothing
    // a record of one could reach in another.
    size_t pin(size_t slot) {
        if (m_pinned == kNone) m_pinned = slot;
        return m_pinned;
    }
    Scene* get(size_t slot, uint16_t kind, uint16_t chairs) {
        if (!m_tried[slot]) {
            m_tried[slot] = true;
            m_tables[slot] = m_world.start<Scene>(kind, chairs);
        }
        return m_tables[slot];
    }

private:
    FreshTable& m_world;
    Scene* m_tables[N] = {};
    bool m_tried[N] = {};
    // Not an optional: g++ at -O2 takes its value for unset where the flag says it is set.
    static constexpr size_t kNone = N;
    size_t m_pinned = kNone;
};

// Older targets' set-up: quiets the log, makes the own user 1000 and seats `count` playing users (1000
// on) at table 1 with `score` each, then runs a fresh scene for the table to join. What it builds lasts
// for the process; new targets use FreshTable.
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
