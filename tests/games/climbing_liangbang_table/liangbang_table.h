#pragma once
// A LiangBang table inside a recording frame: the global state holds a table of four users with the own
// user at a chosen chair, the host reports a chosen channel (the region), and the table is built through
// the game factory as the frame builds it. Helpers feed server records (tests/support/liangbang_records),
// tap nodes and cards, and read what the table shows, sends and plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/state/game_manager.h"
#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "engine/audio.h"
#include "engine/widgets/widget.h"
#include "games/climbing/liangbang/liangbang_register.h"
#include "games/climbing/liangbang/liangbang_scene.h"
#include "tests/support/input.h"
#include "tests/support/liangbang_records.h"
#include "tests/support/recording_frame_ui.h"
#include "tests/support/recording_host.h"
#include "tests/support/test_stage.h"

namespace lbtest {

namespace srv = qmtest::liangbang;
using Bytes = std::vector<uint8_t>;

class LiangBangTable : public ::testing::Test {
protected:
    static constexpr uint16_t kTable = 3;

    // Users 1000 + chair at chairs 0 to 3 (chairs listed in `empty` stay free); the own user at `me`.
    void Build(uint16_t me = 0, uint8_t status = US_PLAYING, std::vector<uint16_t> empty = {},
               uint32_t rule = 0, const char* channel = "20003") {
        gx::Audio::instance().reset();
        host_.scriptString(host::Call::GetChannelID, channel);
        CGlobalUnits& g = *CGlobalUnits::getInstance();
        g.m_ServerConfig.wChairCount = 4;
        g.m_ServerConfig.dwServerRule = rule;
        g.m_UserData.dwUserID = 1000 + me;
        g.m_RoomUserMap.clear();
        for (uint16_t c = 0; c < 4; ++c) {
            if (std::find(empty.begin(), empty.end(), c) != empty.end()) continue;
            tagUserInfo u = {};
            u.dwUserID = 1000 + c;
            std::snprintf(u.szNickName, sizeof u.szNickName, "player%d", c);
            u.wTableID = kTable;
            u.wChairID = c;
            u.cbGender = static_cast<uint8_t>(c % 2);
            u.cbUserStatus = c == me ? status : static_cast<uint8_t>(US_PLAYING);
            u.lScore = 100 + c;
            g.m_RoomUserMap[u.dwUserID] = u;
        }
        me_ = me;
        liangbang::registerGameKinds();
        IGameFrameUISink* sink = nullptr;
        GameManager::getInstance()->startupGame(liangbang::kKindID, stage.scene(), &sink, &frame);
        scene = dynamic_cast<LiangBangScene*>(sink);
        ASSERT_NE(scene, nullptr);
        stage.step();
        for (uint16_t c = 0; c < 4; ++c)
            scene->EventUserEnter(c);
    }

    bool Feed(uint16_t sub, const Bytes& data) {
        Bytes copy = data;
        return scene->OnSocketRead(200, sub, copy.empty() ? nullptr : copy.data(),
                                   static_cast<uint16_t>(copy.size()));
    }
    bool Restore(uint8_t status, const Bytes& data, bool looker = false) {
        Bytes copy = data;
        return scene->OnSocketSubGameScene(status, looker, copy.empty() ? nullptr : copy.data(),
                                           static_cast<uint16_t>(copy.size()));
    }

    // The server chair `view` seats after the own chair.
    uint16_t Chair(int view) const { return static_cast<uint16_t>((me_ + view) % 4); }
    // The chair that plays after `chair`.
    static int32_t Next(int32_t chair) { return (chair + 3) % 4; }

    gx::Node* Find(const char* name) { return TLSeekNodeByName(scene->GetLayout(), name); }
    gx::Node* Find(const char* parent, const char* name) { return TLSeekNodeByName(Find(parent), name); }
    gx::Node* Player(int view, const char* name) {
        return TLSeekNodeByName(Find(("Player" + std::to_string(view)).c_str()), name);
    }
    static bool Visible(gx::Node* n) { return n && n->isVisible(); }
    bool Shown(const char* name) { return Visible(Find(name)); }
    bool Shown(const char* parent, const char* name) { return Visible(Find(parent, name)); }
    static std::string TextOf(gx::Node* n) {
        if (auto* t = dynamic_cast<gx::ui::Text*>(n)) return t->getString();
        if (auto* a = dynamic_cast<gx::ui::TextAtlas*>(n)) return a->getString();
        return "<none>";
    }
    std::string TextOf(const char* name) { return TextOf(Find(name)); }
    std::string TextOf(const char* parent, const char* name) { return TextOf(Find(parent, name)); }
    static std::string Picture(gx::Node* n) {
        auto* i = dynamic_cast<gx::ui::ImageView*>(n);
        return i ? i->getTextureFile() : "<none>";
    }
    bool Enabled(const char* name) {
        auto* w = dynamic_cast<gx::ui::Widget*>(Find(name));
        return w && w->isEnabled();
    }
    void Tap(const char* name) { ASSERT_TRUE(gxtest::tapNode(Find(name))) << name; }
    void Tap(const char* parent, const char* name) {
        ASSERT_TRUE(gxtest::tapNode(Find(parent, name))) << name;
    }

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
    int CountPrefix(const std::string& prefix) {
        int n = 0;
        for (const auto& p : Effects())
            if (p.rfind(prefix, 0) == 0) ++n;
        return n;
    }
    void ClearSounds() { gx::Audio::instance().clearJournal(); }

    // The hand as shown, left to right, and the raised cards (sorted).
    Bytes Row() { return Bytes(scene->Hand().Cards(), scene->Hand().Cards() + scene->Hand().Count()); }
    Bytes Raised() {
        uint8_t out[27];
        const uint8_t n = scene->Hand().GetShotCard(out);
        Bytes b(out, out + n);
        std::sort(b.begin(), b.end());
        return b;
    }
    int IndexOf(uint8_t card, int copy = 0) {
        for (int i = 0; i < scene->Hand().Count(); ++i)
            if (scene->Hand().Cards()[i] == card && copy-- == 0) return i;
        return -1;
    }
    gx::Vec2 CardPoint(int index) {
        auto* card = scene->Hand().CardAt(index);
        const gx::Vec2 local = card->getPosition() + gx::Vec2(10.f, 100.f);
        return scene->Hand().Panel()->convertToWorldSpace(local);
    }
    void TapCard(uint8_t card, int copy = 0) {
        const int i = IndexOf(card, copy);
        ASSERT_GE(i, 0) << int(card);
        ASSERT_NE(scene->Hand().CardAt(i), nullptr);
        gxtest::tap(CardPoint(i));
        stage.advance(0.2);
    }
    std::vector<qmtest::SentMessage> Sent(uint16_t sub) const { return frame.of(sub); }
    size_t RowSize(const char* pattern, int view) {
        char name[32];
        std::snprintf(name, sizeof name, pattern, view);
        gx::Node* row = Find(name);
        return row ? row->getChildrenCount() : 0;
    }

    // A hand of 27 cards: the listed cards first, filled up with cards that do not repeat them.
    static Bytes Hand27(Bytes cards) {
        static const Bytes filler = {0x03, 0x13, 0x04, 0x14, 0x06, 0x16, 0x07, 0x17, 0x09,
                                     0x19, 0x0B, 0x1B, 0x0C, 0x1C, 0x23, 0x24, 0x26, 0x27,
                                     0x29, 0x2B, 0x2C, 0x33, 0x34, 0x36, 0x37, 0x39, 0x3B};
        for (uint8_t c : filler) {
            if (cards.size() >= 27) break;
            if (std::find(cards.begin(), cards.end(), c) == cards.end()) cards.push_back(c);
        }
        cards.resize(27);
        return cards;
    }

    // The deal with the own chair holding `hand` (27 cards) and time moved past the animations.
    void Deal(const Bytes& hand, int32_t holder = 1, int32_t second = 2, uint8_t faceUp = 0x21,
              int32_t place = 30) {
        Bytes hands[4];
        hands[me_] = hand;
        const uint8_t counts[4] = {27, 27, 27, 27};
        ASSERT_TRUE(Feed(100, srv::dispatchCard(faceUp, place, holder, second, 0, hands, counts)));
        stage.advance(5.0);
    }
    // Deal, then the first lead by `leader`.
    void StartPlay(const Bytes& hand, int32_t leader) {
        ASSERT_NO_FATAL_FAILURE(Deal(hand));
        ASSERT_TRUE(Feed(102, srv::beginOutCard(leader, 15)));
    }

    gxtest::RecordingHost host_;
    gxtest::TestStage stage;
    qmtest::RecordingFrameUI frame;
    LiangBangScene* scene = nullptr;
    uint16_t me_ = 0;
};

} // namespace lbtest
