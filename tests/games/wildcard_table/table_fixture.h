/*
 * Puts a game table on a virtual stage and lets a test play the server and the player around it.
 * Build fills the global user state and creates the table, Feed and StartHand push server messages
 * into it, and taps on nodes found by Path produce the requests recorded in the frame. Build has
 * to come first, because the other helpers go through the table pointer it sets. The game and
 * chair it stores also decide which hand is dealt and which node counts as a card's touch target.
 */
#pragma once
// A second-template table inside a recording frame: the global state holds a table of users with the
// local player at a chosen chair, and the table is built through the game factory as the frame builds
// it. Time is the stage's virtual clock.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/state/game_manager.h"
#include "core/state/global_units.h"
#include "core/state/records.h"
#include "core/util/text_util.h"
#include "engine/audio.h"
#include "engine/progress_timer.h"
#include "engine/widgets/widget.h"
#include "games/wildcard/raduzov_mj/raduzov_mj_scene.h"
#include "games/wildcard/reredo_mj/reredo_mj_scene.h"
#include "games/wildcard/reredo_wh/reredo_wh_scene.h"
#include "games/wildcard/zivized_wh/zivized_wh_scene.h"
#include "tools/world/input.h"
#include "tests/support/recording_frame_ui.h"
#include "tests/support/test_stage.h"
#include "tests/support/wildcard_records.h"

namespace wildtest {

namespace srv = qmtest::wild;
using Bytes = std::vector<uint8_t>;
using srv::Game;

inline uint16_t KindOf(Game g) {
    switch (g) {
    case Game::ZivizedWH:
        return wildcard::kZivizedWHKind;
    case Game::ReredoWH:
        return wildcard::kReredoWHKind;
    case Game::RaduzovMJ:
        return wildcard::kRaduzovMJKind;
    default:
        return wildcard::kReredoMJKind;
    }
}
inline const char* NameOf(Game g) {
    switch (g) {
    case Game::ZivizedWH:
        return "ZivizedWH";
    case Game::ReredoWH:
        return "ReredoWH";
    case Game::RaduzovMJ:
        return "RaduzovMJ";
    default:
        return "ReredoMJ";
    }
}
inline const std::vector<Game>& AllGames() {
    static const std::vector<Game> games{Game::ZivizedWH, Game::ReredoWH, Game::RaduzovMJ, Game::ReredoMJ};
    return games;
}

// Shortens or pads with zeros: {1, 2, 3} cut to 2 gives {1, 2}, cut to 5 gives {1, 2, 3, 0, 0}.
// The argument is a copy, so the caller's record is unchanged.
inline Bytes Cut(Bytes b, size_t size) {
    b.resize(size, 0);
    return b;
}

// Each test gets a fresh fixture object, but the global units and the game manager are singletons
// that outlive it, which is why Build sets the state it depends on again.
class WildTableTest : public ::testing::Test {
protected:
    static constexpr uint16_t kTable = 5;

    // May be called several times in one test, each call replacing the table. A failed assertion
    // here leaves only this function, not the test that called it.
    void Build(Game game, uint16_t me = 0, uint16_t chairs = 4, uint32_t rule = 0, bool lookon = false) {
        CGlobalUnits& g = *CGlobalUnits::getInstance();
        g.m_ServerConfig.wChairCount = chairs;
        g.m_ServerConfig.dwServerRule = rule;
        // User ids are 3000 plus the chair, so this id matches the map entry made below for the
        // own chair: chair 2 is user 3002. The own chair must be below the chair count, or the
        // local player has no entry.
        g.m_UserData.dwUserID = 3000 + me;
        g.m_RoomUserMap.clear();
        for (uint16_t c = 0; c < chairs; ++c) {
            tagUserInfo u = {};
            u.dwUserID = 3000 + c;
            std::snprintf(u.szNickName, sizeof u.szNickName, "w%d", c);
            u.wTableID = kTable;
            u.wChairID = c;
            // Genders alternate by chair: 0 and 2 get 0, 1 and 3 get 1. The voice tests rely on
            // this.
            u.cbGender = static_cast<uint8_t>(c % 2);
            u.cbUserStatus = US_PLAYING;
            u.lScore = 2500;
            g.m_RoomUserMap[u.dwUserID] = u;
        }
        game_ = game;
        me_ = me;
        // The old table was started with a pointer to the frame, so it leaves the stage before the
        // frame is reset.
        if (scene) scene->removeFromParent();
        scene = nullptr;
        frame = qmtest::RecordingFrameUI{};
        frame.lookon = lookon;
        // Registered on each call, so a test that emptied the registry earlier does not affect
        // this one.
        wildcard::registerZivizedWHGameKinds();
        wildcard::registerReredoWHGameKinds();
        wildcard::registerRaduzovMJGameKinds();
        wildcard::registerReredoMJGameKinds();
        IGameFrameUISink* sink = nullptr;
        GameManager::getInstance()->startupGame(KindOf(game), stage.scene(), &sink, &frame);
        scene = dynamic_cast<wildcard::WildTable*>(sink);
        ASSERT_NE(scene, nullptr);
        // The chairs are announced only after the user map is complete, so each one already has
        // its record.
        for (uint16_t c = 0; c < chairs; ++c)
            scene->EventUserEnter(c);
        stage.step();
    }

    bool Flower() const { return srv::IsFlowerGame(game_); }

    // An empty record goes in as a null pointer with size 0. A true result does not prove the
    // record was used: a 150 record that is too short also returns true and changes nothing.
    bool Feed(uint16_t sub, const Bytes& data) {
        Bytes copy = data;
        return scene->OnSocketRead(200, sub, copy.empty() ? nullptr : copy.data(), static_cast<uint16_t>(copy.size()));
    }

    // A hand of the game's slots for the own chair.
    Bytes OwnHand() const {
        if (Flower()) return {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 15, 16, 17, 18, 22, 23, 24, 29, 30};
        if (game_ == Game::RaduzovMJ) return {0x01, 0x02, 0x03, 0x05, 0x05, 0x11, 0x12, 0x13, 0x21, 0x22, 0x23, 0x31, 0x31};
        return {0x01, 0x02, 0x03, 0x05, 0x05, 0x11, 0x12, 0x13, 0x21, 0x22, 0x23, 0x31, 0x31, 0x14, 0x15, 0x16};
    }

    // The start of a hand and the server's end of the deal.
    void StartHand(uint16_t banker = 1, std::array<int32_t, 4> dice = {2, 4, 1, 3}) {
        Bytes hand = OwnHand();
        // The mahjong banker starts with one tile more, so 13 become 14 and 16 become 17. The
        // flower hand stays at 20 cards.
        if (!Flower() && banker == me_) hand.push_back(0x29);
        ASSERT_TRUE(Feed(101, srv::gameStart(game_, 10, banker, dice, hand, true, 0x37)));
        ASSERT_TRUE(Feed(119, {}));
    }

    // The own hand's fifth place, where it rests and where a tap takes it (a flower card's button).
    struct OwnPlace {
        gx::Node* slot = nullptr;
        float home = 0.f;
        gx::Vec2 at;
    };
    // When a node is missing, the height and touch point keep their defaults.
    OwnPlace FifthPlace() const {
        OwnPlace p;
        p.slot = Path("Panel_Hand0/H5");
        gx::Node* target = Flower() ? Path("Panel_Hand0/H5/Card/Button") : p.slot;
        if (!p.slot || !target || !target->getParent()) return p;
        p.home = p.slot->getPositionY();
        // A node's position is in its parent's space, so the parent does the conversion; the small
        // offset moves the touch off that exact point.
        p.at = target->getParent()->convertToWorldSpace(target->getPosition()) + gx::Vec2{5.f, 5.f};
        return p;
    }

    // The own turn of a hand the own chair is banker of, its fifth place tapped (raised).
    OwnPlace RaiseFifthOnTheOwnTurn(Game game) {
        Build(game, 0);
        StartHand(0);
        EXPECT_TRUE(Feed(121, srv::tellOut(0)));
        // Taken before the tap, so the returned height is the resting one and a test can measure
        // the rise against it.
        const OwnPlace p = FifthPlace();
        frame.sent.clear();
        if (p.slot) gxtest::tap(p.at);
        return p;
    }

    gx::Node* Root() const { return scene->GetLayout(); }
    // Walks direct children one name at a time: "Panel_Hand0/H5" finds Panel_Hand0 under the root,
    // then H5 under that. A missing step ends the walk with null.
    gx::Node* Path(const std::string& path) const {
        gx::Node* n = Root();
        size_t at = 0;
        while (n && at <= path.size()) {
            const size_t slash = path.find('/', at);
            const std::string part = path.substr(at, slash == std::string::npos ? std::string::npos : slash - at);
            n = n->getChildByName(part);
            if (slash == std::string::npos) break;
            at = slash + 1;
        }
        return n;
    }
    static bool Shown(gx::Node* n) { return n && n->isVisible(); }
    static std::string TextOf(gx::Node* n) {
        auto* t = dynamic_cast<gx::ui::Text*>(n);
        return t ? t->getString() : "<none>";
    }
    static std::string Picture(gx::Node* n) {
        auto* i = dynamic_cast<gx::ui::ImageView*>(n);
        return i ? i->getTextureFile() : "<none>";
    }
    // Counts over the whole journal, so a test compares the number before and after the step it
    // checks.
    static int Effects(const std::string& path) {
        int n = 0;
        for (const gx::AudioEvent& e : gx::Audio::instance().journal())
            n += e.kind == gx::AudioEvent::Kind::PlayEffect && e.path == path;
        return n;
    }

    // Declared first and so destroyed last: the stage outlives the frame.
    gxtest::TestStage stage;
    qmtest::RecordingFrameUI frame;
    wildcard::WildTable* scene = nullptr;
    Game game_ = Game::RaduzovMJ;
    uint16_t me_ = 0;
};

} // namespace wildtest
