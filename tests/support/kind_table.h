#pragma once
// One kind's table opened as the application registers it, inside a recording frame, with the room's
// users as a game server lists them: the own user plays chair 0 or looks on at it (the frame then lists
// him at the chair he watches, and the watched player beside him), a player sits in every other chair.
// The caller has registered the application's modules and runs a stage with a scene.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/widgets/widget.h"
#include "frame/game_frame_interfaces.h"
#include "tests/support/recording_frame_ui.h"
#include "tests/support/test_stage.h"

namespace qmtest {

class KindTable {
public:
    static constexpr uint32_t kOwnUser = 100;

    // A panel under the stage's running scene, as the frame's game panel.
    explicit KindTable(gxtest::TestStage& stage);
    ~KindTable();
    KindTable(const KindTable&) = delete;
    KindTable& operator=(const KindTable&) = delete;

    // Opens the kind at the first of the chair counts it is played at; null when it opens at none. What
    // the table asks of the server about the users it was told of is no play, and is not recorded.
    IGameFrameUISink* open(uint16_t kind, bool looker, std::initializer_list<uint16_t> chairCounts = {4, 3, 2, 6});
    // Drops the table as the frame does, leaving the panel empty.
    void close();

    // The room's users at table 1 (see above).
    static void seatTheRoom(uint16_t chairs, bool looker);
    // What the frame tells a game it has just loaded: the own user's chair first, then every other player at
    // the table (a looker is listed at the chair he watches, whose player is told of by his own row).
    static void enterTheTable(IGameFrameUISink* sink);

    // The texts shown now, every parent shown (labels, texts and digits cut from a char map).
    // With `withPaths`, each after the names of the nodes that lead to it ("/Panel/Score: +3").
    std::vector<std::string> shownTexts(bool withPaths = false) const;
    bool shows(const std::string& text) const;

    IGameFrameUISink* sink() const { return m_sink; }
    gx::ui::Layout* panel() const { return m_panel; }
    uint16_t chairs() const { return m_chairs; }
    RecordingFrameUI frame;

private:
    gxtest::TestStage& m_stage;
    gx::ui::Layout* m_panel = nullptr;
    IGameFrameUISink* m_sink = nullptr;
    uint16_t m_chairs = 0;
};

// A kind's open table as a server and a player drive it.
class TableDriver {
public:
    // Steps of virtual time: fine enough for every clock and delayed step a table has, coarse enough to run
    // every kind's states in a few seconds.
    static constexpr double kStepSeconds = 0.05;

    TableDriver(gxtest::TestStage& stage, KindTable& table) : m_stage(stage), m_table(table) {}

    IGameFrameUISink* sink() const { return m_table.sink(); }
    RecordingFrameUI& frame() { return m_table.frame; }
    gx::Node* root() const { return m_table.panel(); }
    uint16_t chairs() const { return m_table.chairs(); }
    bool looker() const { return m_table.frame.lookon; }

    // A play message (main 200) as the server sends it.
    bool play(uint16_t sub, const std::vector<uint8_t>& record);
    // The scene message (main 100 sub 101) with its status byte.
    bool snapshot(uint8_t status, const std::vector<uint8_t>& record);
    // Virtual time, in steps of kStepSeconds.
    void advance(double seconds);
    // The first shown, enabled, touchable widget of that name (breadth-first), tapped; false when none.
    bool tap(const std::string& widgetName);
    // A tap at design coordinates (the hand's cards are not widgets).
    void tapAt(float x, float y);
    // The user of a chair stands up and goes, as the frame tells the game: the room lists him off the
    // table first.
    void userLeaves(uint16_t chair);

private:
    gxtest::TestStage& m_stage;
    KindTable& m_table;
};

} // namespace qmtest
