/*
 * Turns one table row per game into a parameterised fixture whose tests talk to a live scene the
 * way the frame does. Build must come first: it creates the scene the other helpers dereference.
 * StartHand then feeds the opening messages in order through Feed, and each test adds its own
 * messages and inspects the scene, the recording frame or the stage. Feed translates a message
 * name into the family's sub number, so one test body serves the three families. Build can be
 * called again within a test for a fresh table.
 */
#pragma once
// A table of the third mahjong group inside a recording frame: the global state holds a table of two to
// four users with the local player at a chosen chair, and the table of a kind is built through the game
// factory as the frame builds it. Time is the stage's virtual clock.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "core/state/game_manager.h"
#include "core/state/global_units.h"
#include "core/state/records.h"
#include "games/mahjong/dadar/dadar_mj_scene.h"
#include "games/mahjong/longyou/longyou_mj_scene.h"
#include "games/mahjong/razevurud/razevurud_mj_scene.h"
#include "games/mahjong/riridi/riridi_mj_scene.h"
#include "games/mahjong/shengzhou/shengzhou_mj_scene.h"
#include "tests/support/mj_third_records.h"
#include "tests/support/recording_frame_ui.h"
#include "tests/support/test_stage.h"

namespace mj3test {

namespace srv = qmtest::mj3;
using Bytes = std::vector<uint8_t>;
using srv::Fam;
using srv::S;

// The row is also the test parameter. The folder ends in a slash because tests append "sound/" to
// it directly.
struct Game {
    const char* name;
    uint16_t kind;
    Fam fam;
    srv::End end;
    const char* folder;
};
// Tests pick rows by index (DadAr is kGames[2]) and by name, so the order and the spelling both
// matter. RiriDi uses ShengZhou's end record.
inline const Game kGames[] = {
    {"ShengZhou", 60, Fam::A, srv::End::ShengZhou, "Game/ShengZhou_MJ/"},
    {"RiriDi", 71, Fam::A, srv::End::ShengZhou, "Game/RiriDi_MJ/"},
    {"DadAr", 67, Fam::Z, srv::End::DadAr, "Game/DadAr_MJ/"},
    {"RazevUrud", 83, Fam::C, srv::End::RazevUrud, "Game/RazevUrud_MJ/"},
    {"LongYou", 84, Fam::C, srv::End::LongYou, "Game/LongYou_MJ/"},
};
// GoogleTest finds this by argument lookup and prints the name instead of the struct's raw bytes.
inline void PrintTo(const Game& g, std::ostream* os) { *os << g.name; }
inline std::string GameName(const ::testing::TestParamInfo<Game>& info) { return info.param.name; }

inline void RegisterThirdGroup() {
    mahjong::registerShengZhouGameKinds();
    mahjong::registerRiriDiGameKinds();
    mahjong::registerDadArGameKinds();
    mahjong::registerRazevUrudGameKinds();
    mahjong::registerLongYouGameKinds();
}

// Works both ways: 3 bytes cut to 5 gain two zeros, 5 cut to 3 lose the last two. The caller's
// record is untouched, being passed by value.
inline Bytes Cut(Bytes b, size_t size) {
    b.resize(size, 0);
    return b;
}

class ThirdTable : public ::testing::TestWithParam<Game> {
protected:
    static constexpr uint16_t kTable = 7;

    const Game& G() const { return GetParam(); }
    Fam F() const { return G().fam; }
    bool IsLongYou() const { return G().kind == 84; }

    // The status applies to the local chair only; the other users are playing. A failed assertion
    // here returns from Build alone, not from the calling test.
    void Build(uint16_t me = 0, uint16_t chairs = 4, uint8_t status = US_PLAYING, uint32_t rule = 0,
               bool lookon = false) {
        CGlobalUnits& g = *CGlobalUnits::getInstance();
        g.m_ServerConfig.wChairCount = chairs;
        g.m_ServerConfig.dwServerRule = rule;
        // User ids are 2000 plus the chair, which ties the local user to its entry in the room
        // map; tests reach other users by the same sum.
        g.m_UserData.dwUserID = 2000 + me;
        g.m_RoomUserMap.clear();
        for (uint16_t c = 0; c < chairs; ++c) {
            tagUserInfo u = {};
            u.dwUserID = 2000 + c;
            std::snprintf(u.szNickName, sizeof u.szNickName, "mj%d", c);
            u.wTableID = kTable;
            u.wChairID = c;
            u.cbGender = static_cast<uint8_t>(c % 2);
            u.cbUserStatus = c == me ? status : static_cast<uint8_t>(US_PLAYING);
            u.lScore = 12345;
            g.m_RoomUserMap[u.dwUserID] = u;
        }
        me_ = me;
        // The earlier table leaves the stage before the frame it was started with is reset.
        if (scene) scene->removeFromParent();
        scene = nullptr;
        frame = qmtest::RecordingFrameUI{};
        frame.lookon = lookon;
        RegisterThirdGroup();
        IGameFrameUISink* sink = nullptr;
        GameManager::getInstance()->startupGame(G().kind, stage.scene(), &sink, &frame);
        // The factory hands back the general sink interface; the cast gives null if the kind built
        // something other than a table of this group.
        scene = dynamic_cast<mj3::MJ3SceneBase*>(sink);
        ASSERT_NE(scene, nullptr);
        for (uint16_t c = 0; c < chairs; ++c)
            scene->EventUserEnter(c);
        stage.step();
    }

    // The handler takes a mutable pointer, so it gets a copy, and an empty record goes in as null
    // with size 0.
    bool Feed(S s, const Bytes& data) {
        Bytes copy = data;
        return scene->OnSocketRead(200, srv::sub(F(), s), copy.empty() ? nullptr : copy.data(),
                                   static_cast<uint16_t>(copy.size()));
    }
    bool Scene(uint8_t status, const Bytes& data, bool looker = false) {
        Bytes copy = data;
        return scene->OnSocketSubGameScene(status, looker, copy.empty() ? nullptr : copy.data(),
                                           static_cast<uint16_t>(copy.size()));
    }

    // Config, start with `banker`, the own deal and the start of play with the own hand as dealt.
    void StartHand(uint16_t banker, const Bytes& own) {
        srv::Config c;
        c.b14 = F() == Fam::Z ? 15 : 0;
        c.b15 = F() == Fam::Z ? 15 : 0;
        ASSERT_TRUE(Feed(S::Config, srv::gameConfig(F(), c)));
        srv::Start s;
        s.banker = banker;
        s.magic = F() == Fam::Z ? 0 : 0x35;
        s.gold = 0x35;
        ASSERT_TRUE(Feed(S::Start, srv::gameStart(F(), s)));
        ASSERT_TRUE(Feed(S::StartSend, srv::startSend(own)));
        // The banker holds 14 and the others 13, then the own count follows the given hand. With
        // the own chair 0 as banker and 13 tiles given, the counts are 13, 13, 13, 13.
        std::array<uint8_t, 4> counts{};
        for (uint16_t c = 0; c < scene->PlayerCount(); ++c)
            counts[c] = c == banker ? 14 : 13;
        counts[me_] = static_cast<uint8_t>(own.size());
        ASSERT_TRUE(Feed(S::StartOut, srv::startOut(banker, counts, own, IsLongYou(), 0x36)));
    }

    Bytes OwnHand() const { return Bytes(scene->OwnHand(), scene->OwnHand() + scene->HandCount(me_)); }

    gxtest::TestStage stage;
    qmtest::RecordingFrameUI frame;
    // Not owned here: the scene belongs to the stage's node tree, and the pointer is null until
    // Build.
    mj3::MJ3SceneBase* scene = nullptr;
    uint16_t me_ = 0;
};

} // namespace mj3test
