/*
 * Drives one mahjong table scene with hand-fed server records and reads back what it holds, shows
 * and sends. A test calls Build first, which seats the users and creates the scene, then usually
 * StartHand to reach the start of play, then Feed or Restore for single records. The readers look
 * at the scene's tiles and nodes and at the messages kept by the frame. The helpers share the
 * scene pointer and the own chair, both set by Build, and most use the pointer without a check, so
 * nothing may be fed before Build.
 */
#pragma once
// A RereZa table inside a recording frame: the global state holds a table of two or four users with the
// local player at a chosen chair, the table is built through the game factory, and the client's log
// goes to a scratch folder. Time is the stage's virtual clock.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/state/game_manager.h"
#include "core/state/global_units.h"
#include "core/state/records.h"
#include "core/util/game_log.h"
#include "core/util/node_search.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "games/mahjong/rereza/xjmj_scene.h"
#include "tools/world/input.h"
#include "tests/support/mj_rereza_records.h"
#include "tests/support/recording_frame_ui.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_stage.h"

namespace xjtest {

namespace srv = qmtest::xj;
using Bytes = std::vector<uint8_t>;
using Tiles = std::vector<uint8_t>;

// Works both ways: a longer record loses its tail and a shorter one is padded with zero bytes.
inline Bytes Cut(Bytes b, size_t size) {
    b.resize(size, 0);
    return b;
}

class XjTable : public ::testing::Test {
protected:
    static constexpr uint16_t kTable = 3;

    void SetUp() override { qmtest::openScratchFolder("xjmj", m_dir); }
    // The scene leaves the stage and one step runs before the folder closes, so whatever the table
    // still logs on its way out finds the folder in place.
    void TearDown() override {
        if (scene) scene->removeFromParent();
        scene = nullptr;
        stage.step();
        qmtest::closeScratchFolder(m_dir);
    }

    void Build(uint16_t me = 0, uint16_t chairs = 4, uint8_t status = US_PLAYING, uint32_t rule = 0) {
        CGlobalUnits& g = *CGlobalUnits::getInstance();
        g.m_ServerConfig.wChairCount = chairs;
        g.m_ServerConfig.dwServerRule = rule;
        g.m_UserData.dwUserID = 3000 + me;
        g.m_RoomUserMap.clear();
        for (uint16_t c = 0; c < chairs; ++c) {
            tagUserInfo u = {};
            u.dwUserID = 3000 + c;
            std::snprintf(u.szNickName, sizeof u.szNickName, "xj%d", c);
            u.wTableID = kTable;
            u.wChairID = c;
            u.cbGender = static_cast<uint8_t>(c % 2);
            // The status argument reaches the own chair alone; the other chairs sit there as
            // playing.
            u.cbUserStatus = c == me ? status : static_cast<uint8_t>(US_PLAYING);
            u.lScore = 5000;
            g.m_RoomUserMap[u.dwUserID] = u;
        }
        me_ = me;
        if (scene) scene->removeFromParent();
        scene = nullptr;
        // Build may run several times in one test. A fresh frame drops the messages of the
        // previous table, so Sent reports those of the new one.
        frame = qmtest::RecordingFrameUI{};
        mahjong::registerXjmjGameKinds();
        IGameFrameUISink* sink = nullptr;
        GameManager::getInstance()->startupGame(mahjong::kXjmjKind, stage.scene(), &sink, &frame);
        scene = dynamic_cast<mahjong::CXjmjScene*>(sink);
        // A failed assertion here leaves Build but not the calling test, which goes on with a null
        // scene unless it wraps the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(scene, nullptr);
        for (uint16_t c = 0; c < chairs; ++c)
            scene->EventUserEnter(c);
        stage.step();
    }

    // The handler gets a pointer to a local copy that dies on return. An empty record goes in as a
    // null pointer with length 0. The result is the handler's own verdict, so a test can also
    // expect a refusal.
    bool Feed(uint16_t sub, const Bytes& data) {
        Bytes copy = data;
        return scene->OnSocketRead(200, sub, copy.empty() ? nullptr : copy.data(), static_cast<uint16_t>(copy.size()));
    }
    bool Restore(uint8_t status, const Bytes& data, bool looker = false) {
        Bytes copy = data;
        return scene->OnSocketSubGameScene(status, looker, copy.empty() ? nullptr : copy.data(),
                                           static_cast<uint16_t>(copy.size()));
    }

    // Config, start with `banker` and the magic tiles, the own deal and the start of play.
    void StartHand(uint16_t banker, const Tiles& own, uint8_t magic0 = 0xFF, uint8_t magic1 = 0xFF,
                   uint8_t mask = 0) {
        ASSERT_TRUE(Feed(120, srv::gameConfig(5, 12, 15, 10, 0)));
        srv::Start s;
        s.banker = banker;
        s.magic[0] = magic0;
        s.magic[1] = magic1;
        ASSERT_TRUE(Feed(100, srv::gameStart(s)));
        Tiles dealt(own.begin(), own.begin() + (own.size() > 13 ? 13 : own.size()));
        ASSERT_TRUE(Feed(101, srv::startSend(own)));
        std::array<uint8_t, 4> counts{};
        for (uint16_t c = 0; c < scene->PlayerCount(); ++c)
            counts[c] = c == banker ? 14 : 13;
        // The own count follows the hand passed in, overriding the 13 or 14 set above, so the
        // count and the tiles in the record agree for a hand of another length.
        counts[me_] = static_cast<uint8_t>(own.size());
        ASSERT_TRUE(Feed(103, srv::startOut(banker, mask, counts, own, {}, 0)));
    }

    Tiles OwnHand() const { return Tiles(scene->OwnHand(), scene->OwnHand() + scene->HandCount(me_)); }
    Tiles WeaveTiles(uint16_t chair, int j) const {
        const mjcore::MJWeave& w = scene->Weaves(chair)[j];
        Tiles t;
        // Zero marks an unused place, so a peng stored as three tiles and a 0 comes back as three
        // tiles.
        for (uint8_t c : w.cards)
            if (c) t.push_back(c);
        return t;
    }
    // The tiles of a seat's laid-open hand, left to right, and the picture on a tile slot's face.
    Tiles ShownTiles(uint16_t seat) const {
        Tiles out;
        // Hidden slots are skipped, so an index in the result is a position among the visible
        // tiles and not a slot number.
        for (int s = 0; s < 14; ++s) {
            gx::Node* slot = scene->ShowSlot(seat, s);
            gx::Node* face = slot ? TLSeekNodeByName(slot, "Card") : nullptr;
            if (slot && slot->isVisible() && face)
                out.push_back(mahjong::tiles::SwitchToCardData(static_cast<uint8_t>(face->getTag())));
        }
        return out;
    }
    static std::string FacePicture(gx::Node* slot) {
        auto* face = dynamic_cast<gx::ui::ImageView*>(slot ? TLSeekNodeByName(slot, "Card") : nullptr);
        // The placeholder text lets a comparison fail with a readable message when the slot or its
        // face is absent.
        return face ? face->getTextureFile() : "<none>";
    }
    gx::Node* Seek(const char* name) const { return TLSeekNodeByName(scene->GetLayout(), name); }
    bool Shown(const char* name) const {
        gx::Node* n = Seek(name);
        return n && n->isVisible();
    }
    // Taps a node where it stands on the screen.
    void Tap(gx::Node* node) { ASSERT_TRUE(gxtest::tapNode(node)); }
    void Tap(const char* name) { ASSERT_TRUE(gxtest::tapNode(Seek(name))) << name; }
    // The rows of the lists of a choice panel, list by list.
    std::vector<std::vector<gx::Node*>> Rows(const char* panel, int lists) const {
        std::vector<std::vector<gx::Node*>> out;
        gx::Node* p = Seek(panel);
        for (int k = 1; k <= lists; ++k) {
            auto* list = dynamic_cast<gx::ui::ListView*>(
                TLSeekNodeByName(p, ("OperateSelectList_" + std::to_string(k)).c_str()));
            // A missing or hidden list still adds an empty entry, so entry k - 1 keeps belonging
            // to list k.
            std::vector<gx::Node*> rows;
            if (list && list->isVisible())
                for (auto* item : list->getItems())
                    rows.push_back(item);
            out.push_back(rows);
        }
        return out;
    }
    std::string Log() const {
        std::ifstream in(gameLogPath());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::vector<qmtest::SentMessage> Sent(uint16_t sub) const { return frame.of(sub); }

    gxtest::TestStage stage;
    qmtest::RecordingFrameUI frame;
    mahjong::CXjmjScene* scene = nullptr;
    // The own chair as given to Build; StartHand and OwnHand use it to pick the local player's
    // count.
    uint16_t me_ = 0;
    std::string m_dir;
};

} // namespace xjtest
