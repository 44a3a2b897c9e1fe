/*
 * Puts one partner table under test without a server or a screen. Build writes the users into the
 * global state, has the factory create the scene and keeps the sink it returns. After that, Feed
 * passes server records to the scene's socket entry and Tap calls its click handler, while the
 * Find family, the audio journal and the recording frame show what came of it. The user map, the
 * audio journal and the game manager are process-wide, so Build clears the first two before it
 * seats anyone. Nothing that reaches through scene may run before Build.
 */
#pragma once
// A partner table inside a recording frame: the global state seats a table of users with the own player
// at a chosen chair, and the table is built through the game factory for its kind, as the frame builds it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/state/game_manager.h"
#include "core/state/global_units.h"
#include "core/state/records.h"
#include "core/util/node_search.h"
#include "engine/audio.h"
#include "engine/progress_timer.h"
#include "engine/settings.h"
#include "engine/widgets/widget.h"
#include "games/partner/rereza_dodeda/rereza_dodeda_register.h"
#include "games/partner/rereza_dodeda/rereza_dodeda_scene.h"
#include "games/partner/rerudo_forty/rerudo_forty_register.h"
#include "games/partner/rerudo_forty/rerudo_forty_scene.h"
#include "games/partner/rirodaz_duzar/rirodaz_duzar_register.h"
#include "games/partner/rirodaz_duzar/rirodaz_duzar_scene.h"
#include "games/partner/riviviro_vov/riviviro_vov_register.h"
#include "games/partner/riviviro_vov/riviviro_vov_scene.h"
#include "tests/support/partner_records.h"
#include "tests/support/recording_frame_ui.h"
#include "tools/world/recording_host.h"
#include "tests/support/test_stage.h"

namespace partnertest {

namespace srv = qmtest::partner;
using Bytes = std::vector<uint8_t>;
using partner::PartnerTableScene;

// One row per game: kind picks the factory entry, the record layout in ServerGame and the hand
// size, while name becomes part of a parameterized test's name and so must be unique and free of
// punctuation.
struct Game {
    uint16_t kind;
    uint16_t chairs;
    const char* name;
};
constexpr Game kRereZa{17, 4, "RereZa_DodeDa"};
constexpr Game kRirOdaz{16, 5, "RirOdaz_DuZar"};
constexpr Game kVOV{15, 5, "RiviViro_VOV"};
constexpr Game kRerUdo{18, 4, "RerUdo_Forty"};
inline const Game kAllGames[] = {kRereZa, kRirOdaz, kVOV, kRerUdo};

inline std::string GameName(const ::testing::TestParamInfo<Game>& info) { return info.param.name; }

// Kinds other than 15, 16 and 17 fall to RerUdo, so a new game needs its own case here and in
// HandSize.
inline srv::Game ServerGame(const Game& g) {
    switch (g.kind) {
    case 15:
        return srv::Game::VOV;
    case 16:
        return srv::Game::RirOdaz;
    case 17:
        return srv::Game::RereZa;
    default:
        return srv::Game::RerUdo;
    }
}

inline int HandSize(const Game& g) { return g.kind == 17 ? 39 : g.kind == 16 ? 31 : g.kind == 15 ? 20 : 25; }

// Works on its own copy, so the caller's record stays whole; a size above the current one pads
// with zero bytes.
inline Bytes Cut(Bytes b, size_t size) {
    b.resize(size);
    return b;
}

class PartnerTable : public ::testing::Test {
protected:
    // Seats users at chairs 0..chairs-1 (ids 1000 + chair, second number 500 + chair; even chairs men) and
    // builds the table. seatAll false seats the own user only.
    void Build(const Game& game, uint16_t me = 0, uint32_t serverRule = 0, bool seatAll = true,
               const char* channel = "20001") {
        game_ = game;
        // A fresh frame drops the messages and flags of an earlier table, so a test sets lookon
        // after Build.
        frame = qmtest::RecordingFrameUI{};
        gx::Audio::instance().reset();
        host.scriptString(host::Call::GetChannelID, channel);
        CGlobalUnits& g = *CGlobalUnits::getInstance();
        g.m_ServerConfig.wChairCount = game.chairs;
        g.m_ServerConfig.dwServerRule = serverRule;
        g.m_UserData.dwUserID = 1000 + me;
        // Without the clear, a table of four built after one of five would still find user 1004.
        g.m_RoomUserMap.clear();
        for (uint16_t c = 0; c < game.chairs; ++c) {
            if (!seatAll && c != me) continue;
            Seat(c, US_SIT, 100 * (c + 1));
        }
        me_ = me;
        partner::registerRereZaDodeDaGameKinds();
        partner::registerRirOdazDuZarGameKinds();
        partner::registerRiviViroVOVGameKinds();
        partner::registerRerUdoFortyGameKinds();
        IGameFrameUISink* sink = nullptr;
        GameManager::getInstance()->startupGame(game.kind, stage.scene(), &sink, &frame);
        // The cast gives null both for a missing sink and for a sink of another class, so one
        // check covers both.
        scene = dynamic_cast<PartnerTableScene*>(sink);
        ASSERT_NE(scene, nullptr);
        stage.step();
    }

    // Writes by user ID, so seating a chair again replaces its user; chair 3 becomes user 1003
    // with gender 0.
    static void Seat(uint16_t chair, uint8_t status, int64_t score) {
        tagUserInfo u = {};
        u.dwUserID = 1000u + chair;
        u.dwFirstValue = 500u + chair;
        std::snprintf(u.szNickName, sizeof u.szNickName, "player%d", chair);
        u.wTableID = 7;
        u.wChairID = chair;
        u.cbGender = static_cast<uint8_t>(chair % 2 == 0);
        u.cbUserStatus = status;
        u.lScore = score;
        CGlobalUnits::getInstance()->m_RoomUserMap[u.dwUserID] = u;
    }
    // Indexing the map creates an empty user if the own one has been unseated.
    tagUserInfo& Me() { return CGlobalUnits::getInstance()->m_RoomUserMap[1000u + me_]; }
    void Unseat(uint16_t chair) { CGlobalUnits::getInstance()->m_RoomUserMap.erase(1000u + chair); }

    bool Feed(uint16_t sub, const Bytes& data) {
        // The scene gets a writable buffer that lives only for this call; an empty record arrives
        // as null with size 0.
        Bytes copy = data;
        return scene->OnSocketRead(200, sub, copy.empty() ? nullptr : copy.data(),
                                   static_cast<uint16_t>(copy.size()));
    }

    gx::Node* Find(const char* name) { return TLSeekNodeByName(scene->GetRoot(), name); }
    gx::Node* Find(const char* parent, const char* name) { return TLSeekNodeByName(Find(parent), name); }
    gx::Node* SeatNode(int view) { return Find(("User_" + std::to_string(view)).c_str()); }
    gx::Node* SeatPart(int view, const char* name) { return TLSeekNodeByName(SeatNode(view), name); }
    // A missing node counts as hidden, so only a true answer proves that the name exists.
    static bool Shown(gx::Node* n) { return n && n->isVisible(); }
    bool Shown(const char* name) { return Shown(Find(name)); }
    static std::string TextOf(gx::Node* n) {
        if (auto* t = dynamic_cast<gx::ui::Text*>(n)) return t->getString();
        if (auto* a = dynamic_cast<gx::ui::TextAtlas*>(n)) return a->getString();
        return "<none>";
    }
    // A tap on a widget bound to a command, as the base layer's touch handler delivers it.
    void Tap(const char* name) {
        // Goes straight to the click handler, past visibility, enabled state and position, so a
        // test can press a hidden or disabled button.
        auto* w = dynamic_cast<gx::ui::Widget*>(Find(name));
        ASSERT_NE(w, nullptr) << name;
        scene->onButtonClick(w, gx::ui::TouchEventType::ENDED);
    }

    // Lists effects in the order they were played since the last Build.
    std::vector<std::string> Effects() {
        std::vector<std::string> out;
        for (const auto& e : gx::Audio::instance().journal())
            if (e.kind == gx::AudioEvent::Kind::PlayEffect) out.push_back(e.path);
        return out;
    }
    int PlayedCount(const std::string& path) {
        auto all = Effects();
        return static_cast<int>(std::count(all.begin(), all.end(), path));
    }

    gxtest::TestStage stage;
    gxtest::RecordingHost host;
    qmtest::RecordingFrameUI frame;
    // Null until Build succeeds and not deleted here.
    PartnerTableScene* scene = nullptr;
    Game game_ = kRereZa;
    uint16_t me_ = 0;
};

class EachGame : public PartnerTable, public ::testing::WithParamInterface<Game> {};

} // namespace partnertest
