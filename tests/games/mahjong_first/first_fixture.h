#pragma once
// A table of one of the six first-group games inside a recording frame: the global state holds a table
// of two to four users with the local player at a chosen chair, and the table is built through the game
// factory as the frame builds it. Time is the stage's virtual clock.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <vector>

#include "core/state/game_kinds.h"
#include "core/state/game_manager.h"
#include "core/state/global_units.h"
#include "core/state/records.h"
#include "games/mahjong/duqiao/duqiao_mj_scene.h"
#include "games/mahjong/lishui/lishui_mj_scene.h"
#include "games/mahjong/pingyang/pingyang_mj_scene.h"
#include "games/mahjong/quzhou/quzhou_mj_scene.h"
#include "games/mahjong/redizovu/redizovu_mj_scene.h"
#include "games/mahjong/rerudo/lhmj_mj_scene.h"
#include "tests/support/mj_first_records.h"
#include "tests/support/recording_frame_ui.h"
#include "tests/support/test_stage.h"

namespace mjftest {

namespace srv = qmtest::mjf;
using Bytes = std::vector<uint8_t>;
using srv::Game;

inline Bytes Cut(Bytes b, size_t n) {
    b.resize(n);
    return b;
}

inline void RegisterFirstGroup() {
    mahjong::registerQuZhouGameKinds();
    mahjong::registerRediZovuGameKinds();
    mahjong::registerDuQiaoGameKinds();
    mahjong::registerRerUdoGameKinds();
    mahjong::registerLiShuiGameKinds();
    mahjong::registerPingYangGameKinds();
}

class FirstTable : public ::testing::Test {
protected:
    static constexpr uint16_t kTable = 7;

    void Build(Game game, uint16_t me = 0, uint16_t chairs = 4, uint8_t status = US_PLAYING, uint32_t rule = 0) {
        CGlobalUnits& g = *CGlobalUnits::getInstance();
        g.m_ServerConfig.wChairCount = chairs;
        g.m_ServerConfig.dwServerRule = rule;
        g.m_UserData.dwUserID = 3000 + me;
        g.m_RoomUserMap.clear();
        for (uint16_t c = 0; c < chairs; ++c) {
            tagUserInfo u = {};
            u.dwUserID = 3000 + c;
            std::snprintf(u.szNickName, sizeof u.szNickName, "mjf%d", c);
            u.wTableID = kTable;
            u.wChairID = c;
            u.cbGender = static_cast<uint8_t>(c % 2);
            u.cbUserStatus = c == me ? status : static_cast<uint8_t>(US_PLAYING);
            u.lScore = 500;
            g.m_RoomUserMap[u.dwUserID] = u;
        }
        game_ = game;
        me_ = me;
        if (scene) scene->removeFromParent();
        scene = nullptr;
        frame = qmtest::RecordingFrameUI{};
        RegisterFirstGroup();
        IGameFrameUISink* sink = nullptr;
        GameManager::getInstance()->startupGame(srv::kindOf(game), stage.scene(), &sink, &frame);
        scene = dynamic_cast<mjf::FirstSceneBase*>(sink);
        ASSERT_NE(scene, nullptr);
        for (uint16_t c = 0; c < chairs; ++c)
            scene->EventUserEnter(c);
        stage.step();
    }

    bool Feed(uint16_t sub, const Bytes& data) {
        Bytes copy = data;
        return scene->OnSocketRead(200, sub, copy.empty() ? nullptr : copy.data(), static_cast<uint16_t>(copy.size()));
    }

    // A hand of the game's length less one (13, PingYang 16) with the banker's extra tile when `banker`.
    Bytes Deal(bool banker) const {
        Bytes hand = {0x01, 0x02, 0x03, 0x11, 0x12, 0x13, 0x15, 0x15, 0x15, 0x21, 0x22, 0x23, 0x05};
        if (game_ == Game::PingYang) hand.insert(hand.end(), {0x06, 0x07, 0x08});
        if (banker) hand.push_back(0x29);
        return hand;
    }

    // Config, start with `banker` (the rest of `s` gives the magic tiles), the own deal and the start
    // of play.
    void StartHand(uint16_t banker, srv::Start s = {}) {
        ASSERT_TRUE(Feed(100, srv::gameConfig(10, 20, 10, 15, 8, 0)));
        s.banker = banker;
        ASSERT_TRUE(Feed(101, srv::gameStart(game_, s)));
        const Bytes own = Deal(banker == me_);
        ASSERT_TRUE(Feed(102, srv::startSend(own)));
        ASSERT_TRUE(Feed(103, srv::startOut(game_, srv::dealtStartOut(game_, banker, own, scene->PlayerCount()))));
    }

    gxtest::TestStage stage;
    qmtest::RecordingFrameUI frame;
    mjf::FirstSceneBase* scene = nullptr;
    Game game_ = Game::QuZhou;
    uint16_t me_ = 0;
};

} // namespace mjftest
