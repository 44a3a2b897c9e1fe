#pragma once
// A thirteen-card table inside a recording frame: the global state holds a table of four chairs with
// the local player at a chosen chair, and the table is built through the game factory as the frame
// builds it. Time is the test stage's virtual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/state/game_manager.h"
#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "core/util/text_util.h"
#include "engine/audio.h"
#include "engine/widgets/widget.h"
#include "games/shisanshui/shisanshui_poker.h"
#include "games/shisanshui/shisanshui_register.h"
#include "games/shisanshui/shisanshui_scene.h"
#include "tools/world/input.h"
#include "tests/support/recording_frame_ui.h"
#include "tests/support/ssz_records.h"
#include "tests/support/test_stage.h"

namespace ssztest {

namespace srv = qmtest::ssz;
using Bytes = std::vector<uint8_t>;
using Hand = srv::Hand;

inline Bytes Cut(Bytes b, size_t size) {
    b.resize(size, 0);
    return b;
}

class SszTable : public ::testing::Test {
protected:
    static constexpr uint16_t kTable = 7;

    // Users sit at the chairs listed, ids 2000 + chair; the local player is at `me` with `status`.
    void Build(uint16_t me = 0, std::vector<uint16_t> chairs = {0, 1, 2, 3}, uint8_t status = US_SIT,
               uint32_t rule = 0) {
        gx::Audio::instance().reset();
        CGlobalUnits& g = *CGlobalUnits::getInstance();
        g.m_ServerConfig.wChairCount = 4;
        g.m_ServerConfig.dwServerRule = rule;
        g.m_ServerConfig.wServerType = 0;
        g.m_UserData.dwUserID = 2000 + me;
        g.m_RoomUserMap.clear();
        g.m_TableStatusMap.clear();
        for (uint16_t c : chairs) {
            tagUserInfo u = {};
            u.dwUserID = 2000 + c;
            std::snprintf(u.szNickName, sizeof u.szNickName, "seat%d", c);
            u.wTableID = kTable;
            u.wChairID = c;
            u.cbUserStatus = c == me ? status : static_cast<uint8_t>(US_READY);
            u.lScore = 1000 + c;
            g.m_RoomUserMap[u.dwUserID] = u;
        }
        me_ = me;
        BuildScene();
    }

    void BuildScene() {
        shisanshui::registerGameKinds();
        IGameFrameUISink* sink = nullptr;
        GameManager::getInstance()->startupGame(48, stage.scene(), &sink, &frame);
        scene = dynamic_cast<ShisanshuiScene*>(sink);
        ASSERT_NE(scene, nullptr);
        stage.step();
    }

    // The view seat of a chair for the local player at me_.
    int ViewOf(uint16_t chair) const { return (chair + 4 - me_) % 4; }

    bool Feed(uint16_t sub, const Bytes& data) {
        Bytes copy = data;
        return scene->OnSocketRead(200, sub, copy.empty() ? nullptr : copy.data(),
                                   static_cast<uint16_t>(copy.size()));
    }
    bool Scene(uint8_t status, const Bytes& data) {
        Bytes copy = data;
        return scene->OnSocketSubGameScene(status, frame.lookon, copy.empty() ? nullptr : copy.data(),
                                           static_cast<uint16_t>(copy.size()));
    }

    gx::Node* Find(const char* name) { return TLSeekNodeByName(scene->GetRootNode(), name); }
    gx::Node* Find(const std::string& name) { return Find(name.c_str()); }
    gx::Node* Find(const char* parent, const char* name) { return TLSeekNodeByName(Find(parent), name); }
    gx::Node* Find(const std::string& parent, const char* name) { return Find(parent.c_str(), name); }
    bool Shown(gx::Node* n) { return n && n->isVisible(); }
    bool Shown(const char* name) { return Shown(Find(name)); }
    bool Shown(const std::string& name) { return Shown(Find(name.c_str())); }
    bool Shown(const std::string& parent, const char* name) { return Shown(Find(parent, name)); }
    std::string TextOf(gx::Node* n) {
        if (auto* t = dynamic_cast<gx::ui::Text*>(n)) return t->getString();
        if (auto* a = dynamic_cast<gx::ui::TextAtlas*>(n)) return a->getString();
        return "<none>";
    }
    std::string TextOf(const char* name) { return TextOf(Find(name)); }
    std::string TextOf(const std::string& parent, const char* name) { return TextOf(Find(parent, name)); }
    bool Enabled(const char* name) {
        auto* w = dynamic_cast<gx::ui::Widget*>(Find(name));
        return w && w->isEnabled();
    }
    static std::string Seat(int view) { return "player" + std::to_string(view); }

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
    void ClearSounds() { gx::Audio::instance().clearJournal(); }

    static Bytes RowCards(const ShisanShuiCardContrl& row) {
        return Bytes(row.GetCardData(), row.GetCardData() + row.GetCardCount());
    }

public:
    static Bytes Sorted(Bytes b) {
        std::sort(b.begin(), b.end());
        return b;
    }

protected:
    Bytes Raised() {
        Bytes out;
        ShisanShuiCardContrl& row = scene->HandRow(0);
        for (int i = 0; i < row.GetCardCount(); ++i)
            if (row.GetCard(i) && row.GetCard(i)->isShot()) out.push_back(row.GetCardData()[i]);
        return Sorted(out);
    }
    // A world point inside card i of the own hand (its visible left strip).
    gx::Vec2 CardPoint(int index) {
        ShisanShuiPoker* p = scene->HandRow(0).GetCard(index);
        const gx::Vec2 local = p->getPosition() + gx::Vec2(10.f, 100.f);
        return scene->HandRow(0).GetLayout()->convertToWorldSpace(local);
    }
    int IndexOf(uint8_t card) {
        ShisanShuiCardContrl& row = scene->HandRow(0);
        for (int i = 0; i < row.GetCardCount(); ++i)
            if (row.GetCardData()[i] == card) return i;
        return -1;
    }
    void TapCard(uint8_t card) {
        const int i = IndexOf(card);
        ASSERT_GE(i, 0) << "card " << int(card) << " not in hand";
        gxtest::tap(CardPoint(i));
    }
    // A sweep from the first to the last of the given cards, passing every card between.
    void Sweep(uint8_t from, uint8_t to) {
        const int a = IndexOf(from), b = IndexOf(to);
        ASSERT_GE(a, 0);
        ASSERT_GE(b, 0);
        gxtest::drag(CardPoint(a), CardPoint(b), 40);
    }
    void TapWidget(const char* name) { ASSERT_TRUE(gxtest::tapNode(Find(name))) << name; }
    void TapDun(int d) { TapWidget(("Image_" + std::to_string(d)).c_str()); }

    // The configuration, a deal of `hand` to the local player with the chairs that play, and the start
    // of arranging, with time moved past the deal animation.
    void DealAndArrange(const Hand& hand, std::array<uint8_t, 4> play = {1, 1, 1, 1}, bool special = false,
                        uint8_t compareMode = 0) {
        uint32_t players = 0;
        for (uint8_t p : play)
            players += p != 0;
        ASSERT_TRUE(Feed(114, srv::config(60, 15, 1, 0, compareMode)));
        ASSERT_TRUE(Feed(100, srv::dealCard(5, me_, hand, play, players, special)));
        stage.advance(0.1 * 13 * players + 0.5);
        ASSERT_TRUE(Feed(111, {}));
    }

    gxtest::TestStage stage;
    qmtest::RecordingFrameUI frame;
    ShisanshuiScene* scene = nullptr;
    uint16_t me_ = 0;
};

// Card bytes: colour in the high four bits (0..3), value 1..13 (1 the ace).
constexpr uint8_t C(int colour, int value) { return static_cast<uint8_t>(colour << 4 | value); }

// A dealt hand of thirteen unlike cards, in no order, for tests that only need a hand to deal and show.
inline const Hand kHand = {C(0, 1), C(1, 13), C(2, 12), C(3, 10), C(0, 9), C(1, 8), C(2, 7),
                           C(3, 6), C(0, 5),  C(1, 4),  C(2, 3),  C(1, 2), C(2, 2)};

} // namespace ssztest
