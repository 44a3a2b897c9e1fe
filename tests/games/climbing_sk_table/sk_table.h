#pragma once
// An SK table inside a recording frame: the global state holds a table of four users with the own user
// at a chosen chair, the host answers a chosen channel id (the town), and the table is built through the
// game factory as the frame builds it. Helpers feed server records (written by tests/support/sk_records),
// tap nodes and cards, and read what the table shows, sends and plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/state/game_manager.h"
#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "engine/audio.h"
#include "engine/widgets/widget.h"
#include "games/climbing/cards/climbing_poker.h"
#include "games/climbing/sk/sk_register.h"
#include "games/climbing/sk/sk_scene.h"
#include "tests/support/input.h"
#include "tests/support/recording_frame_ui.h"
#include "tests/support/recording_host.h"
#include "tests/support/sk_records.h"
#include "tests/support/test_stage.h"

namespace sktest {

namespace srv = qmtest::sk;
using Bytes = std::vector<uint8_t>;

// Channel remainders of the five towns.
constexpr int kQuZhou = 11, kShengZhou = 15, kLiShui = 16, kLongYou = 17, kXinChang = 19;

class SKTable : public ::testing::Test {
protected:
    static constexpr uint16_t kTable = 3;

    // Users 1000 + chair at chairs 0 to 3 (chairs listed in `empty` stay free); the own user at `me`.
    void Build(int channel = kLiShui, uint16_t me = 0, uint8_t status = US_READY,
               std::vector<uint16_t> empty = {}, uint32_t rule = 0) {
        gx::Audio::instance().reset();
        frame = qmtest::RecordingFrameUI();
        host.scriptString(host::Call::GetChannelID, std::to_string(200000 + channel));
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
        climbing_sk::registerGameKinds();
        IGameFrameUISink* sink = nullptr;
        GameManager::getInstance()->startupGame(climbing_sk::kKindID, stage.scene(), &sink, &frame);
        scene = dynamic_cast<SKScene*>(sink);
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

    // The server chair at a seat.
    uint16_t Chair(int seat) const { return static_cast<uint16_t>((me_ + seat) % 4); }

    gx::Node* Find(const char* name) { return TLSeekNodeByName(scene->GetRoot(), name); }
    gx::Node* Find(const char* parent, const char* name) { return TLSeekNodeByName(Find(parent), name); }
    gx::Node* Player(int seat, const char* name) {
        return TLSeekNodeByName(Find(("Player" + std::to_string(seat)).c_str()), name);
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
    size_t Children(gx::Node* n) { return n ? n->getChildren().size() : 0; }
    size_t OutCards(int seat) { return Children(Find(("OutCards" + std::to_string(seat)).c_str())); }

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
    bool PlayedPrefix(const std::string& prefix) {
        for (const auto& p : Effects())
            if (p.rfind(prefix, 0) == 0) return true;
        return false;
    }
    void ClearSounds() { gx::Audio::instance().clearJournal(); }

    // The hand as shown, left to right.
    Bytes Row() {
        CardContrlSK& h = scene->Hand();
        return Bytes(h.m_cbCardData, h.m_cbCardData + h.m_cbCardCount);
    }
    Bytes Raised() {
        uint8_t out[27];
        const uint8_t n = scene->Hand().GetShotCard(out);
        Bytes b(out, out + n);
        std::sort(b.begin(), b.end());
        return b;
    }
    int IndexOf(uint8_t card, int copy = 0) {
        CardContrlSK& h = scene->Hand();
        for (int i = 0; i < h.m_cbCardCount; ++i)
            if (h.m_cbCardData[i] == card && copy-- == 0) return i;
        return -1;
    }
    // A world point on a card's visible strip.
    gx::Vec2 CardPoint(int index) {
        CardContrlSK& h = scene->Hand();
        SKPoker* card = h.m_pCardSprite[index].get();
        const gx::Vec2 local = card->getPosition() + gx::Vec2(10.f, 100.f);
        return h.m_pCardLayout->convertToWorldSpace(local);
    }
    void TapCard(uint8_t card, int copy = 0) {
        const int i = IndexOf(card, copy);
        ASSERT_GE(i, 0) << int(card);
        gxtest::tap(CardPoint(i));
        stage.advance(0.2);
    }
    std::vector<qmtest::SentMessage> Sent(uint16_t sub) const { return frame.of(sub); }

    // A hand of 27 cards: the listed cards first, filled with cards of faces the list does not hold (low
    // faces first), so the listed groups stay exactly as given.
    static Bytes Hand27(Bytes cards) {
        static const uint8_t faces[] = {3, 4, 6, 7, 9, 11, 12, 13, 1, 2, 5, 8, 10};
        bool listed[16] = {};
        for (uint8_t c : cards)
            listed[c & 0x0F] = c != 0;
        for (int copy = 0; copy < 2; ++copy)
            for (uint8_t face : faces)
                for (uint8_t colour = 0; colour < 4 && cards.size() < 27; ++colour)
                    if (!listed[face]) cards.push_back(static_cast<uint8_t>(colour << 4 | face));
        cards.resize(27);
        return cards;
    }

    // The mode, the deal with the own chair holding `hand`, time past the deal, then the lead.
    void Deal(const Bytes& hand, uint32_t mode = 1) {
        ASSERT_TRUE(Feed(111, srv::int32Record(static_cast<int32_t>(mode))));
        Bytes hands[4];
        hands[me_] = hand;
        const uint8_t counts[4] = {27, 27, 27, 27};
        ASSERT_TRUE(Feed(100, srv::dispatchCard(0x21, 30, Chair(1), Chair(3), 0, hands, counts, 1, 1, 10)));
        stage.advance(3.0);
    }
    void DealAndLead(const Bytes& hand, int leaderSeat = 0, uint32_t mode = 1) {
        Deal(hand, mode);
        ASSERT_TRUE(Feed(102, srv::beginOutCard(Chair(leaderSeat), 15)));
    }

    gxtest::RecordingHost host;
    gxtest::TestStage stage;
    qmtest::RecordingFrameUI frame;
    SKScene* scene = nullptr;
    uint16_t me_ = 0;
};

} // namespace sktest
