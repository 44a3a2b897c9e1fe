/*
 * Sets up one tractor table for a test and gives short handles to drive it and read it back. Build
 * fills the global server config and user map, registers the game families and lets the factory
 * put the table on the stage. From then on Feed hands server records straight to the scene, the
 * stage's clock runs what they start, and the lookups read the node tree. What the table sends
 * goes to the recording frame, and its sounds to the audio journal. Scene, stage and frame are
 * shared by the helpers, so Build has to run before a helper that touches the scene.
 */
#pragma once
// A tractor table inside a recording frame: the global state seats a table of users with the own player
// at a chosen chair, and the table is built through the game factory for its kind, as the frame builds it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/state/game_manager.h"
#include "core/state/global_units.h"
#include "core/state/records.h"
#include "core/util/node_search.h"
#include "engine/audio.h"
#include "engine/settings.h"
#include "engine/texture_cache.h"
#include "engine/widgets/widget.h"
#include "games/tractor/razevurud_hw/razevurud_hw_register.h"
#include "games/tractor/razevurud_hw/razevurud_hw_scene.h"
#include "games/tractor/riridi_hw/riridi_hw_register.h"
#include "games/tractor/riridi_hw/riridi_hw_scene.h"
#include "games/tractor/doru/doru_register.h"
#include "games/tractor/redizovu_dodeda/redizovu_dodeda_register.h"
#include "games/tractor/rezav/rezav_register.h"
#include "games/tractor/vaded/vaded_register.h"
#include "games/tractor/table/tractor_poker.h"
#include "tools/world/input.h"
#include "tests/support/recording_frame_ui.h"
#include "tests/support/test_stage.h"
#include "tests/support/tractor_records.h"

namespace tractortest {

namespace srv = qmtest::tractor;
using Bytes = std::vector<uint8_t>;
using tractor::TractorTableScene;

// The kind picks the game in the factory; the chair count goes to the server config. Kinds 68 and
// 59 therefore appear twice below, once with four chairs and once with three.
struct Game {
    uint16_t kind;
    uint16_t chairs;
    const char* name;
};
constexpr Game kRazev4{68, 4, "RazevUrud4"};
constexpr Game kRazev3{68, 3, "RazevUrud3"};
constexpr Game kRiriDi{150, 3, "RiriDi"};
constexpr Game kREZAV{42, 4, "REZAV"};
constexpr Game kDORU4{59, 4, "DORU4"};
constexpr Game kDORU3{59, 3, "DORU3"};
constexpr Game kVADED{66, 4, "VADED"};
constexpr Game kRDD{81, 4, "RediZovuDodeDa"};

// The record layout follows the kind, not the chair count: a three-chair game of kind 68 or 59
// still uses the two-deck shape.
inline srv::Shape ShapeOf(const Game& g) { return g.kind == 150 ? srv::kThreeDecks : srv::kTwoDecks; }

namespace first = qmtest::tractor::first;

// The first group's record tables of a game of that group.
inline const first::Game& RecordsOf(const Game& g) {
    // The default answers for kind 81 but also catches 68 and 150, so ask FirstGroup before
    // relying on the result.
    switch (g.kind) {
    case 42:
        return first::kREZAV;
    case 59:
        return first::kDORU;
    case 66:
        return first::kVADED;
    default:
        return first::kRediZovuDodeDa;
    }
}
// Told by exclusion: a new kind counts as first group until it is listed here.
inline bool FirstGroup(const Game& g) { return g.kind != 68 && g.kind != 150; }

// Works both ways: a smaller size drops bytes from the end, a larger one pads with zeros. The
// record comes in by value, so the caller's copy stays whole.
inline Bytes Cut(Bytes b, size_t size) {
    b.resize(size, 0);
    return b;
}

// A hand of n cards: suits 0 to 3 in turn, each from the ace up, then round again.
inline Bytes MakeHand(int n, int offset = 0) {
    Bytes out;
    for (int i = 0; i < n; ++i) {
        // The suit goes in the high four bits (0 diamonds, 1 clubs, 2 hearts, 3 spades) and the
        // rank, 1 to 13, in the low four. So k = 0 gives 0x01, k = 13 gives 0x11 and k = 51 gives
        // 0x3D. A hand of 25 from offset 0 ends at 0x1C.
        const int k = (i + offset) % 52;
        out.push_back(static_cast<uint8_t>((k / 13) << 4 | (k % 13 + 1)));
    }
    return out;
}

// A test gets a new fixture object, but the global units, audio, settings and game manager are
// singletons that outlive it. That is why Build resets the parts it depends on.
class TractorTable : public ::testing::Test {
protected:
    // Seats users at chairs 0..chairs-1 (ids 1000 + chair; even chairs men) and builds the table.
    void Build(const Game& game, uint16_t me = 0, uint32_t serverRule = 0, bool seatAll = true) {
        // Shape and Hands read this copy, so a test can call them only for the game built last.
        game_ = game;
        gx::Audio::instance().reset();
        for (const char* key : {"RAZEVURUDHW_GambleCount", "RiriDiHW_GambleCount", "Rezav_GambleCount",
                                "DORU_GambleCount", "VADED_GambleCount", "DEZO_GambleCount"})
            gx::Settings::instance().removeKey(key);
        srv::addTablePictures();
        CGlobalUnits& g = *CGlobalUnits::getInstance();
        g.m_ServerConfig.wChairCount = game.chairs;
        g.m_ServerConfig.dwServerRule = serverRule;
        // Has to match the id of a seated user: with me = 2 it is 1002, the user put at chair 2
        // below.
        g.m_UserData.dwUserID = 1000 + me;
        // Without this, user 1003 of an earlier four-chair table would still be seated in a
        // three-chair one.
        g.m_RoomUserMap.clear();
        for (uint16_t c = 0; c < game.chairs; ++c) {
            if (!seatAll && c != me) continue;
            tagUserInfo u = {};
            u.dwUserID = 1000 + c;
            std::snprintf(u.szNickName, sizeof u.szNickName, "player%d", c);
            u.wTableID = 7;
            u.wChairID = c;
            // Even chairs get 1 and odd chairs 0. The sound tests depend on it: chair 2 speaks
            // from the Male folder, chair 1 from the Female one.
            u.cbGender = static_cast<uint8_t>(c % 2 == 0);
            u.cbUserStatus = US_SIT;
            u.lScore = 100 * (c + 1);
            g.m_RoomUserMap[u.dwUserID] = u;
        }
        me_ = me;
        tractor::registerRazevUrudHWGameKinds();
        tractor::registerRiriDiHWGameKinds();
        tractor::registerREZAVGameKinds();
        tractor::registerDORUGameKinds();
        tractor::registerVADEDGameKinds();
        tractor::registerRediZovuDodeDaGameKinds();
        IGameFrameUISink* sink = nullptr;
        GameManager::getInstance()->startupGame(game.kind, stage.scene(), &sink, &frame);
        // A sink left null and a sink of another type both end as null here. The assertion below
        // leaves Build only, not the test that called it.
        scene = dynamic_cast<TractorTableScene*>(sink);
        ASSERT_NE(scene, nullptr);
        stage.step();
    }

    // Whether the factory makes a game of `kind` in a room of `chairs` (the families registered by an
    // earlier Build); a made game is removed again.
    bool FactoryMakes(uint16_t kind, uint16_t chairs) {
        CGlobalUnits::getInstance()->m_ServerConfig.wChairCount = chairs;
        // Starting from a non-null value means a refusal counts only if the factory itself writes
        // null.
        IGameFrameUISink* sink = reinterpret_cast<IGameFrameUISink*>(&frame); // any stale value
        const size_t before = stage.scene()->getChildrenCount();
        GameManager::getInstance()->startupGame(kind, stage.scene(), &sink, &frame);
        const bool made = sink != nullptr;
        // The sink and the node tree must agree: a made game adds exactly one child to the stage,
        // a refused one adds none.
        EXPECT_EQ(stage.scene()->getChildrenCount(), before + (made ? 1 : 0));
        if (auto* node = dynamic_cast<gx::Node*>(sink)) node->removeFromParent();
        return made;
    }

    srv::Shape Shape() const { return ShapeOf(game_); }

    bool Feed(uint16_t sub, const Bytes& data) {
        // The call takes a writable pointer, so it gets a copy and the test can feed the same
        // bytes again. An empty record goes in as null with size 0.
        Bytes copy = data;
        return scene->OnSocketRead(200, sub, copy.empty() ? nullptr : copy.data(),
                                   static_cast<uint16_t>(copy.size()));
    }

    gx::Node* Find(const char* name) { return TLSeekNodeByName(scene->GetRoot(), name); }
    gx::Node* Find(const char* parent, const char* name) { return TLSeekNodeByName(Find(parent), name); }
    // Takes a view number, not a chair. With the own player at chair 0 the tests use the same
    // number for both.
    gx::Node* Seat(int view, const char* name) {
        return TLSeekNodeByName(Find(("player" + std::to_string(view)).c_str()), name);
    }
    // A missing node counts as hidden, so a false result does not prove that the node exists.
    static bool Shown(gx::Node* n) { return n && n->isVisible(); }
    bool Shown(const char* name) { return Shown(Find(name)); }
    static bool Shown(gx::Node* parent, const char* name) { return Shown(TLSeekNodeByName(parent, name)); }
    bool Shown(const char* parent, const char* name) { return Shown(Find(parent, name)); }
    static std::string TextOf(gx::Node* n) {
        if (auto* t = dynamic_cast<gx::ui::Text*>(n)) return t->getString();
        if (auto* a = dynamic_cast<gx::ui::TextAtlas*>(n)) return a->getString();
        // Distinct from an empty string, so a missing node cannot pass for a blank label.
        return "<none>";
    }
    void SetText(const char* name, const std::string& text) {
        if (auto* a = dynamic_cast<gx::ui::TextAtlas*>(Find(name))) a->setString(text);
        if (auto* t = dynamic_cast<gx::ui::Text*>(Find(name))) t->setString(text);
    }
    static bool Enabled(gx::Node* n) {
        auto* w = dynamic_cast<gx::ui::Widget*>(n);
        return w && w->isEnabled();
    }

    // Effects in the order they were played since the last reset or clear; other journal entries
    // are left out.
    std::vector<std::string> Effects() {
        std::vector<std::string> out;
        for (const auto& e : gx::Audio::instance().journal())
            if (e.kind == gx::AudioEvent::Kind::PlayEffect) out.push_back(e.path);
        return out;
    }
    bool Played(const std::string& path) {
        auto all = Effects();
        return std::find(all.begin(), all.end(), path) != all.end();
    }
    int PlayedCount(const std::string& path) {
        auto all = Effects();
        return static_cast<int>(std::count(all.begin(), all.end(), path));
    }
    void ClearSounds() { gx::Audio::instance().clearJournal(); }

    // Whatever a looker does or waits for, the frame hears nothing from the table.
    void ExpectNothingSent(const char* when) {
        EXPECT_TRUE(frame.sent.empty()) << when;
        EXPECT_EQ(frame.readies, 0) << when;
        EXPECT_TRUE(frame.exits.empty()) << when;
    }
    // A button the table should not offer, made visible as a stale layout would leave it, and tapped.
    void TapAnyway(gx::Node* node) {
        ASSERT_NE(node, nullptr);
        // A hidden parent could keep the tap from the node, so each ancestor below the scene is
        // shown too.
        for (gx::Node* n = node; n && n != scene; n = n->getParent())
            n->setVisible(true);
        gxtest::tapNode(node);
    }

    gx::Node* Out() { return Find("Panel_Players", "btn_out"); }
    Bytes HandRow() {
        auto& row = scene->HandRow();
        return Bytes(row.GetCards(), row.GetCards() + row.GetCardCount());
    }

    // Hands for every chair of the deal, `count` cards each.
    std::vector<Bytes> Hands(int count) {
        std::vector<Bytes> hands;
        // The offset of 7 per chair makes the hands differ: they start at 0x01, 0x08, 0x12 and
        // 0x19.
        for (int c = 0; c < game_.chairs; ++c)
            hands.push_back(MakeHand(count, c * 7));
        return hands;
    }

    gxtest::TestStage stage;
    qmtest::RecordingFrameUI frame;
    // Not owned here: the stage's tree holds it. After a test calls removeFromParent on it, only
    // another Build makes this pointer usable again.
    TractorTableScene* scene = nullptr;
    Game game_ = kRazev4;
    uint16_t me_ = 0;
};

} // namespace tractortest
