#pragma once
// A table of the template group (XiangShan unless a test names another game) inside a recording frame:
// the global state holds a table of two to four users with the local player at a chosen chair, and the
// table is built through the game factory as the frame builds it. Time is the stage's virtual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/state/game_manager.h"
#include "core/state/global_units.h"
#include "core/state/records.h"
#include "games/mahjong/xiangshan/xiangshan_mj_scene.h"
#include "tests/support/mahjong_records.h"
#include "tests/support/recording_frame_ui.h"
#include "tests/support/test_stage.h"

namespace mjtest {

namespace srv = qmtest::mj;
using Bytes = std::vector<uint8_t>;

inline Bytes Cut(Bytes b, size_t size) {
    b.resize(size, 0);
    return b;
}

// The table of one game of the group: its scene class, its kind and its registration.
template <class Scene, uint16_t Kind, void (*Register)()> class MJTableOf : public ::testing::Test {
protected:
    static constexpr uint16_t kTable = 7;

    void Build(uint16_t me = 0, uint16_t chairs = 4, uint8_t status = US_PLAYING, uint32_t rule = 0) {
        CGlobalUnits& g = *CGlobalUnits::getInstance();
        g.m_ServerConfig.wChairCount = chairs;
        g.m_ServerConfig.dwServerRule = rule;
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
        // A table built earlier in the same test leaves, with its clocks and actions.
        if (scene) scene->removeFromParent();
        scene = nullptr;
        frame = qmtest::RecordingFrameUI{};
        Register();
        IGameFrameUISink* sink = nullptr;
        GameManager::getInstance()->startupGame(Kind, stage.scene(), &sink, &frame);
        scene = dynamic_cast<Scene*>(sink);
        ASSERT_NE(scene, nullptr);
        for (uint16_t c = 0; c < chairs; ++c)
            scene->EventUserEnter(c);
        stage.step();
    }

    bool Feed(uint16_t sub, const Bytes& data) {
        Bytes copy = data;
        return scene->OnSocketRead(200, sub, copy.empty() ? nullptr : copy.data(),
                                   static_cast<uint16_t>(copy.size()));
    }

    // Config, start with `banker`, the own deal, the end of the deal and the start of play, with the
    // own hand as dealt (13 tiles, 14 for the banker).
    void StartHand(uint16_t banker, const Bytes& own, uint8_t discardTime = 15) {
        ASSERT_TRUE(Feed(100, srv::gameConfig(10, 20, 10, discardTime, 8, 0)));
        ASSERT_TRUE(Feed(101, srv::gameStart(10, false, banker, 255, {1, 2, 3, 4}, 0, 1)));
        ASSERT_TRUE(Feed(102, srv::startSend(own)));
        std::array<uint8_t, 4> counts{};
        for (uint16_t c = 0; c < scene->PlayerCount(); ++c)
            counts[c] = c == banker ? 14 : 13;
        counts[me_] = static_cast<uint8_t>(own.size());
        ASSERT_TRUE(Feed(103, srv::startOut(banker, counts, own, {})));
    }

    Bytes OwnHand() const { return Bytes(scene->OwnHand(), scene->OwnHand() + scene->HandCount(me_)); }
    int OwnIndexTotal() const {
        int n = 0;
        for (int i = 0; i < mahjong::kMaxIndex; ++i)
            n += scene->OwnHandIndex()[i];
        return n;
    }

    gxtest::TestStage stage;
    qmtest::RecordingFrameUI frame;
    Scene* scene = nullptr;
    uint16_t me_ = 0;
};

using MJTable = MJTableOf<mahjong::CXiangShanMJScene, mahjong::kXiangShanKind, &mahjong::registerXiangShanGameKinds>;

} // namespace mjtest
