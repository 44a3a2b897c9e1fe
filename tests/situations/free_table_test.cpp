// Every kind's table in the situations a real table meets whatever its family: a looker at a free table,
// and a player's table reset while its clocks still run. Each kind is opened as the application registers
// it, inside a recording frame, with the room's users as a game server lists them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app_modules.h"
#include "core/state/base_layer.h"
#include "core/state/game_kinds.h"
#include "core/state/game_manager.h"
#include "core/state/global_units.h"
#include "core/state/records.h"
#include "engine/widgets/widget.h"
#include "frame/game_frame_interfaces.h"
#include "tests/support/game_server_fixture.h"
#include "tests/support/kind_table.h"
#include "tests/support/recording_frame_ui.h"
#include "tests/support/tap_every_button.h"
#include "tools/world/input.h"

namespace {

class EveryKindSituation : public qmtest::GameServerTest {
protected:
    void SetUp() override {
        GameServerTest::SetUp();
        registerAppModules();
        m_table = std::make_unique<qmtest::KindTable>(m_stage);
        m_panel = m_table->panel();
    }
    void TearDown() override {
        m_table.reset();
        GameServerTest::TearDown();
    }

    IGameFrameUISink* open(uint16_t kind, bool looker) { return m_table->open(kind, looker); }
    void close() { m_table->close(); }

    // The free snapshot as a server sends it to someone who has just come to a free table: status free and
    // a record of zeros (no base score yet, no rule flags, no times), longer than any game's free record.
    static bool freeSnapshot(IGameFrameUISink* sink, bool looker) { return zeroSnapshot(sink, 0, looker); }
    static bool zeroSnapshot(IGameFrameUISink* sink, uint8_t status, bool looker) {
        std::vector<uint8_t> zeros(2048, 0);
        return sink->OnSocketSubGameScene(status, looker, zeros.data(), static_cast<uint16_t>(zeros.size()));
    }

    // Taps every widget of the table that takes touches, then a grid over the whole design area (the hand
    // and the cards on the table are not widgets).
    void tapEverything() {
        qmtest::TapEveryButton(m_panel, [this] { m_stage.step(); });
        for (float y = 25; y < 750; y += 50)
            for (float x = 33; x < 1334; x += 66) {
                gxtest::tap({x, y});
                m_stage.step();
            }
    }

    bool shows(const std::string& text) const { return m_table->shows(text); }

    std::string what(uint16_t kind, const char* when) const {
        std::string s = std::to_string(kind) + " " + game_kinds::sceneClassOf(kind) + " " + when + ":";
        for (const qmtest::SentMessage& m : m_table->frame.sent)
            s += " sent " + std::to_string(m.main) + "/" + std::to_string(m.sub);
        if (m_table->frame.readies) s += " ready x" + std::to_string(m_table->frame.readies);
        if (!m_table->frame.exits.empty()) s += " exit x" + std::to_string(m_table->frame.exits.size());
        return s;
    }
    bool quiet(bool exitsCount = true) const {
        return m_table->frame.sent.empty() && m_table->frame.readies == 0 && (!exitsCount || m_table->frame.exits.empty());
    }

    // Opens the kind, or says it does not.
    IGameFrameUISink* openOrSay(uint16_t kind, bool looker, std::vector<std::string>& faults) {
        IGameFrameUISink* sink = open(kind, looker);
        if (!sink) faults.push_back(std::to_string(kind) + " does not open");
        return sink;
    }
    // What a looker's table does on its own for a while, then with everything tapped: never a ready, a play,
    // a bid or a choice, and no exit but the one he taps himself.
    void lookOn(uint16_t kind, const std::string& when, double seconds, std::vector<std::string>& faults) {
        m_stage.advance(seconds);
        if (!quiet()) faults.push_back(what(kind, (when + ", " + std::to_string(int(seconds)) + " s").c_str()));
        m_table->frame.sent.clear();
        m_table->frame.readies = 0;
        tapEverything();
        m_stage.advance(seconds);
        if (!quiet(false)) faults.push_back(what(kind, (when + ", taps").c_str()));
        close();
    }

    std::unique_ptr<qmtest::KindTable> m_table;
    gx::ui::Layout* m_panel = nullptr;
};

// A looker is the frame's: whether a free snapshot came or not, no clock meant for a player makes him ready
// or sends him out, and nothing he taps plays, bids, chooses or gets ready for the watched player. (Leaving
// by the table's own exit button is his to do, so taps may exit.)
TEST_F(EveryKindSituation, ALookerAtAFreeTableIsNeverMadeReadySentOutOrPlaying) {
    std::vector<std::string> faults;
    for (const auto& k : game_kinds::sceneKinds()) {
        for (bool snapshot : {false, true}) {
            IGameFrameUISink* sink = openOrSay(k.kind, true, faults);
            if (!sink) break;
            if (snapshot) freeSnapshot(sink, true);
            lookOn(k.kind, snapshot ? "free snapshot" : "no snapshot", 20.0, faults);
        }
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
}

// A looker who comes in mid-hand gets the snapshot of the hand he watches with what he may not see left zero
// (no cards, no clock time, the current chair 0): whatever the status, nothing of the hand is his to play.
TEST_F(EveryKindSituation, ALookerComingInMidHandNeverPlaysForTheWatchedPlayer) {
    std::vector<std::string> faults;
    for (const auto& k : game_kinds::sceneKinds()) {
        for (uint8_t status = 100; status <= 106; ++status) {
            IGameFrameUISink* sink = openOrSay(k.kind, true, faults);
            if (!sink) break;
            zeroSnapshot(sink, status, true);
            lookOn(k.kind, "status " + std::to_string(status), 30.0, faults);
        }
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
}

// A player who stands up from a free table takes his name off it: the frame has already moved him off the
// table in the room's list when it tells the game.
TEST_F(EveryKindSituation, ASeatWhoseUserLeftShowsNobody) {
    std::vector<std::string> faults;
    for (const auto& k : game_kinds::sceneKinds()) {
        IGameFrameUISink* sink = openOrSay(k.kind, false, faults);
        if (!sink) continue;
        freeSnapshot(sink, false);
        m_stage.advance(1.0);
        const bool shownBefore = shows("p201");
        qmtest::TableDriver(m_stage, *m_table).userLeaves(1);
        m_stage.advance(1.0);
        if (shows("p201"))
            faults.push_back(std::to_string(k.kind) + " " + game_kinds::sceneClassOf(k.kind) +
                             (shownBefore ? ": still shows p201" : ": shows p201 only after he left"));
        close();
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
}

// Leaving, the frame clears the game and drops it, at once or after a while in which it keeps the scene
// (the link's close is delayed): once cleared, whatever clock or delayed step the table had started, on its
// own nodes or elsewhere, has ended, the scene gone or still standing.
TEST_F(EveryKindSituation, AClearedTableSendsNothingAndExitsNobody) {
    std::vector<std::string> faults;
    for (const auto& k : game_kinds::sceneKinds())
        for (bool dropped : {true, false}) {
            IGameFrameUISink* sink = openOrSay(k.kind, false, faults);
            if (!sink) break;
            freeSnapshot(sink, false);
            m_stage.advance(1.0);
            m_table->frame.sent.clear();
            m_table->frame.readies = 0;
            m_table->frame.exits.clear();
            sink->ClearGame();
            if (dropped) close();
            m_stage.advance(30.0);
            if (!quiet()) faults.push_back(what(k.kind, dropped ? "left, 30 s" : "cleared, still standing, 30 s"));
            close();
        }
    EXPECT_EQ(faults, std::vector<std::string>{});
}

} // namespace
