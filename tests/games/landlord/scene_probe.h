#pragma once
// A landlord table inside a recording frame: the probe stands in for the game frame (it records what the
// table sends and asks of it), the global state holds a table of three (or two) users with the local
// player at a chosen chair, and the table is built through the game factory as the frame builds it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/state/game_manager.h"
#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "engine/audio.h"
#include "engine/image.h"
#include "engine/widgets/widget.h"
#include "frame/poker.h"
#include "games/landlord/land_register.h"
#include "games/landlord/land_scene.h"
#include "tools/world/input.h"
#include "tools/world/land_records.h"
#include "tests/support/recording_frame_ui.h"
#include "tests/support/test_stage.h"

namespace landtest {

namespace srv = qmtest::land;
using Bytes = std::vector<uint8_t>;

inline Bytes Cut(Bytes b, size_t size) {
    b.resize(size, 0);
    return b;
}

using Sent = qmtest::SentMessage;
using ProbeFrame = qmtest::RecordingFrameUI;

class LandTable : public ::testing::Test {
protected:
    static constexpr uint16_t kTable = 5;

    // Seats the users and builds the table. Users sit at chairs 0..chairs-1 with ids 1000 + chair.
    void Build(uint16_t me = 0, uint16_t chairs = 3, uint8_t status = US_PLAYING) {
        gx::Audio::instance().reset();
        CGlobalUnits& g = *CGlobalUnits::getInstance();
        g.m_ServerConfig.wChairCount = chairs;
        g.m_ServerConfig.dwServerRule = 0;
        g.m_UserData.dwUserID = 1000 + me;
        g.m_RoomUserMap.clear();
        for (uint16_t c = 0; c < chairs; ++c) {
            tagUserInfo u = {};
            u.dwUserID = 1000 + c;
            std::snprintf(u.szNickName, sizeof u.szNickName, "player%d", c);
            u.wTableID = kTable;
            u.wChairID = c;
            u.cbGender = static_cast<uint8_t>(c % 2);
            u.cbUserStatus = c == me ? status : static_cast<uint8_t>(US_PLAYING);
            u.lScore = 100;
            g.m_RoomUserMap[u.dwUserID] = u;
        }
        me_ = me;
        landlord::registerGameKinds();
        IGameFrameUISink* sink = nullptr;
        GameManager::getInstance()->startupGame(104, stage.scene(), &sink, &frame);
        scene = dynamic_cast<LandScene*>(sink);
        ASSERT_NE(scene, nullptr);
        stage.step();
    }

    uint16_t Left() const { return static_cast<uint16_t>((me_ + 1) % 3); }
    uint16_t Right() const { return static_cast<uint16_t>((me_ + 2) % 3); }

    bool Feed(uint16_t sub, const Bytes& data) {
        Bytes copy = data;
        return scene->OnSocketRead(200, sub, copy.empty() ? nullptr : copy.data(),
                                   static_cast<uint16_t>(copy.size()));
    }
    bool Snapshot(uint8_t status, const Bytes& data) {
        Bytes copy = data;
        return scene->OnSocketSubGameScene(status, frame.lookon, copy.data(),
                                           static_cast<uint16_t>(copy.size()));
    }

    gx::Node* Find(const char* name) { return TLSeekNodeByName(scene->GetLayout(), name); }
    gx::Node* Find(const char* parent, const char* name) { return TLSeekNodeByName(Find(parent), name); }
    bool Shown(const char* name) {
        gx::Node* n = Find(name);
        return n && n->isVisible();
    }
    bool Shown(const char* parent, const char* name) {
        gx::Node* n = Find(parent, name);
        return n && n->isVisible();
    }
    std::string TextOf(gx::Node* n) {
        if (auto* t = dynamic_cast<gx::ui::Text*>(n)) return t->getString();
        if (auto* a = dynamic_cast<gx::ui::TextAtlas*>(n)) return a->getString();
        return "<none>";
    }
    std::string TextOf(const char* name) { return TextOf(Find(name)); }
    std::string Picture(gx::Node* n) {
        auto* i = dynamic_cast<gx::ui::ImageView*>(n);
        return i ? i->getTextureFile() : "<none>";
    }
    bool Enabled(const char* name) {
        auto* w = dynamic_cast<gx::ui::Widget*>(Find(name));
        return w && w->isEnabled();
    }

    // Every effect asked for since the last clear, found or not.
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
    bool PlayedPrefix(const std::string& prefix) {
        for (const auto& p : Effects())
            if (p.rfind(prefix, 0) == 0) return true;
        return false;
    }
    void ClearSounds() { gx::Audio::instance().clearJournal(); }

    // The local hand row's cards, left to right.
    Bytes HandRow() {
        CardContrl& row = scene->HandRow(0);
        return Bytes(row.m_cbCardData, row.m_cbCardData + row.m_cbCardCount);
    }
    Poker* HandCard(int index) {
        CardContrl& row = scene->HandRow(0);
        if (index < 0 || index >= row.m_cbCardCount) return nullptr;
        return dynamic_cast<Poker*>(row.m_pCardLayout->getChildByTag(row.m_cbCardData[index]));
    }
    Bytes Raised() {
        Bytes out;
        CardContrl& row = scene->HandRow(0);
        for (int i = 0; i < row.m_cbCardCount; ++i)
            if (Poker* p = HandCard(i); p && p->m_bShoot) out.push_back(row.m_cbCardData[i]);
        std::sort(out.begin(), out.end());
        return out;
    }
    // The world point of a card's visible strip (its left part), raised or not.
    gx::Vec2 CardPoint(int index) {
        Poker* p = HandCard(index);
        const gx::Vec2 local = p->getPosition() + gx::Vec2(10.f, 100.f);
        return scene->HandRow(0).m_pCardLayout->convertToWorldSpace(local);
    }

    // Configuration, deal and the landlord decided, with the local player at `me` holding `hand` and
    // the cards to beat empty. Time moves past the deal and the raise of the bottom cards.
    void DealAndBank(const Bytes& hand, uint16_t banker, const Bytes& bottom = {0x24, 0x25, 0x3A},
                     uint8_t callMode = 0) {
        ASSERT_TRUE(Feed(99, srv::gameConfig(10, 20, 15, 10, 30, callMode, 1)));
        ASSERT_TRUE(Feed(100, srv::gameStart(banker, hand)));
        stage.advance(2.0);
        ASSERT_TRUE(Feed(102, srv::bankerInfo(banker, banker, 3, bottom)));
        stage.advance(2.2);
    }

    gxtest::TestStage stage;
    ProbeFrame frame;
    LandScene* scene = nullptr;
    uint16_t me_ = 0;
};

} // namespace landtest
