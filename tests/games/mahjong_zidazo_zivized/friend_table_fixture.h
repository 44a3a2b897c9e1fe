/*
 * Puts one game table under test and gives the test both ends of it. Build fills the global server
 * config and user map, starts the table through the factory into the stage's scene, and lets the
 * users enter. Feed and Snapshot then hand it raw message bytes, the node helpers read what it
 * shows, and Sent and Heard tell what it sent to the frame and which effects it played. Build has
 * to run first, since `scene` is null until then and most helpers go through it.
 */
#pragma once
// A ZidAzo or ZivIzed table inside a recording frame, built through the game factory as the frame builds
// it: the global state holds a table of two to four users with the local player at a chosen chair, on an
// ordinary or a friend-room server. Time is the stage's virtual clock.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/state/game_manager.h"
#include "core/state/global_units.h"
#include "core/state/records.h"
#include "core/util/node_search.h"
#include "engine/audio.h"
#include "engine/widgets/widget.h"
#include "tests/support/recording_frame_ui.h"
#include "tests/support/test_stage.h"

namespace mjfriend {

using Bytes = std::vector<uint8_t>;
constexpr uint32_t kFriendRule = 0x08000000;

// Brings a record to exactly `size` bytes: a longer one loses its tail, a shorter one is filled up
// with zeros.
inline Bytes Cut(Bytes b, size_t size) {
    b.resize(size, 0);
    return b;
}

template <class Scene> class FriendTable : public ::testing::Test {
protected:
    static constexpr uint16_t kTable = 7;

    // The registration function is only stored here; Build calls it before asking the factory for
    // the table.
    FriendTable(uint16_t kind, void (*registerKinds)()) : kind_(kind), register_(registerKinds) {}

    // User ids are 3000 plus the chair, so `me` = 2 makes user 3002 the local player. `status`
    // applies to the local player alone, the others are always playing. It may be called again
    // within a test and then replaces the table. A failed ASSERT only leaves Build, so callers
    // wrap it in ASSERT_NO_FATAL_FAILURE.
    void Build(uint16_t me = 0, uint16_t chairs = 4, uint32_t rule = 0, uint8_t status = US_PLAYING) {
        CGlobalUnits& g = *CGlobalUnits::getInstance();
        g.m_ServerConfig.wChairCount = chairs;
        g.m_ServerConfig.dwServerRule = rule;
        g.m_UserData.dwUserID = 3000 + me;
        g.m_RoomUserMap.clear();
        for (uint16_t c = 0; c < chairs; ++c) {
            tagUserInfo u = {};
            u.dwUserID = 3000 + c;
            std::snprintf(u.szNickName, sizeof u.szNickName, "p%d", c);
            u.wTableID = kTable;
            u.wChairID = c;
            u.cbGender = static_cast<uint8_t>(c % 2);
            u.cbUserStatus = c == me ? status : static_cast<uint8_t>(US_PLAYING);
            u.lScore = 1000;
            g.m_RoomUserMap[u.dwUserID] = u;
        }
        me_ = me;
        // The old table was started with the address of `frame`, so it goes before the recorder is
        // replaced by an empty one.
        if (scene) scene->removeFromParent();
        scene = nullptr;
        frame = qmtest::RecordingFrameUI{};
        register_();
        IGameFrameUISink* sink = nullptr;
        GameManager::getInstance()->startupGame(kind_, stage.scene(), &sink, &frame);
        scene = dynamic_cast<Scene*>(sink);
        ASSERT_NE(scene, nullptr);
        for (uint16_t c = 0; c < chairs; ++c)
            scene->EventUserEnter(c);
        stage.step();
        // Sounds of the start and of the users entering are dropped, so Heard counts from the end
        // of Build.
        gx::Audio::instance().clearJournal();
    }

    // Delivers a game message under main command 200. The table takes a writable pointer, hence
    // the copy, and an empty message arrives as null with size 0.
    bool Feed(uint16_t sub, const Bytes& data) {
        Bytes copy = data;
        return scene->OnSocketRead(200, sub, copy.empty() ? nullptr : copy.data(), static_cast<uint16_t>(copy.size()));
    }
    bool Snapshot(uint8_t status, const Bytes& data, bool looker = false) {
        Bytes copy = data;
        return scene->OnSocketSubGameScene(status, looker, copy.empty() ? nullptr : copy.data(),
                                           static_cast<uint16_t>(copy.size()));
    }

    gx::Node* Find(const char* name) { return TLSeekNodeByName(scene->GetLayout(), name); }
    gx::Node* InResult(const char* name) { return TLSeekNodeByName(scene->ResultPanel(), name); }
    // Looks up the row first and the child within it, so the search stays inside row `u` even if
    // other rows use the same child names.
    gx::Node* Row(int u, const char* child) {
        char name[16];
        std::snprintf(name, sizeof name, "EndPanel%d", u);
        return TLSeekNodeByName(TLSeekNodeByName(scene->ResultPanel(), name), child);
    }
    static bool Shown(gx::Node* n) { return n && n->isVisible(); }
    static std::string Text(gx::Node* n) {
        auto* t = dynamic_cast<gx::ui::Text*>(n);
        return t ? t->getString() : "<none>";
    }
    static std::string Picture(gx::Node* n) {
        auto* i = dynamic_cast<gx::ui::ImageView*>(n);
        return i ? i->getTextureFile() : "<none>";
    }
    static int Heard(const std::string& file) {
        int n = 0;
        for (const auto& e : gx::Audio::instance().journal())
            if (e.kind == gx::AudioEvent::Kind::PlayEffect && e.path == file) ++n;
        return n;
    }
    std::vector<qmtest::SentMessage> Sent(uint16_t sub) const { return frame.of(sub); }

    gxtest::TestStage stage;
    qmtest::RecordingFrameUI frame;
    Scene* scene = nullptr;
    uint16_t me_ = 0;
    uint16_t kind_;
    void (*register_)();
};

} // namespace mjfriend
