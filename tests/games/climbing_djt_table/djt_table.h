#pragma once
// A DJT table of four or six inside a recording frame: the global state holds a full table with the own
// user at a chosen chair, and the table is built through the game factory as the frame builds it.
// Helpers feed server records (tests/support/djt_records), tap nodes and cards, and read what the table
// shows, sends and plays.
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
#include "games/climbing/zivized_djt/djt_mode_config.h"
#include "games/climbing/zivized_djt/djt_register.h"
#include "games/climbing/zivized_djt/djt_scene.h"
#include "tests/support/djt_records.h"
#include "tests/support/input.h"
#include "tests/support/recording_frame_ui.h"
#include "tests/support/test_stage.h"

namespace djttest {

namespace srv = qmtest::djt;
using Bytes = std::vector<uint8_t>;

class DJTTable : public ::testing::Test {
protected:
    static constexpr uint16_t kTable = 2;

    // Users 1000 + chair on every chair; the own user at `me`.
    void Build(int players = 4, uint16_t me = 0, uint8_t status = US_PLAYING, uint32_t rule = 0) {
        gx::Audio::instance().reset();
        CGlobalUnits& g = *CGlobalUnits::getInstance();
        g.m_ServerConfig.wChairCount = static_cast<uint16_t>(players);
        g.m_ServerConfig.dwServerRule = rule;
        g.m_UserData.dwUserID = 1000 + me;
        g.m_RoomUserMap.clear();
        for (uint16_t c = 0; c < players; ++c) {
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
        n_ = players;
        me_ = me;
        zivized_djt::registerGameKinds();
        IGameFrameUISink* sink = nullptr;
        GameManager::getInstance()->startupGame(zivized_djt::kKindID, stage.scene(), &sink, &frame);
        scene = dynamic_cast<WLDJTScene*>(sink);
        ASSERT_NE(scene, nullptr);
        stage.step();
        for (uint16_t c = 0; c < players; ++c)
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
    int32_t Chair(int view) const { return (me_ + view) % n_; }

    gx::Node* Find(const char* name) { return TLSeekNodeByName(scene->GetLayout(), name); }
    gx::Node* Find(const char* parent, const char* name) { return TLSeekNodeByName(Find(parent), name); }
    gx::Node* Player(int view, const char* name) {
        return TLSeekNodeByName(Find(("Player" + std::to_string(view)).c_str()), name);
    }
    static bool Visible(gx::Node* n) { return n && n->isVisible(); }
    bool Shown(const char* name) { return Visible(Find(name)); }
    static std::string TextOf(gx::Node* n) {
        if (auto* t = dynamic_cast<gx::ui::Text*>(n)) return t->getString();
        if (auto* a = dynamic_cast<gx::ui::TextAtlas*>(n)) return a->getString();
        return "<none>";
    }
    std::string TextOf(const char* name) { return TextOf(Find(name)); }
    static std::string Picture(gx::Node* n) {
        auto* i = dynamic_cast<gx::ui::ImageView*>(n);
        return i ? i->getTextureFile() : "<none>";
    }
    bool Enabled(const char* name) {
        auto* w = dynamic_cast<gx::ui::Widget*>(Find(name));
        return w && w->isEnabled();
    }
    void Tap(const char* name) { ASSERT_TRUE(gxtest::tapNode(Find(name))) << name; }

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

    Bytes Row() { return Bytes(scene->Hand()->Cards(), scene->Hand()->Cards() + scene->Hand()->Count()); }
    Bytes Raised() {
        uint8_t out[36];
        const uint8_t n = scene->Hand()->GetShotCard(out);
        Bytes b(out, out + n);
        std::sort(b.begin(), b.end());
        return b;
    }
    int IndexOf(uint8_t card, int copy = 0) {
        for (int i = 0; i < scene->Hand()->Count(); ++i)
            if (scene->Hand()->Cards()[i] == card && copy-- == 0) return i;
        return -1;
    }
    gx::Vec2 CardPoint(int index) {
        WLDJTPoker* card = scene->Hand()->CardAt(index);
        const gx::Vec2 local = card->getPosition() + gx::Vec2(8.f, 100.f);
        return scene->Hand()->Panel()->convertToWorldSpace(local);
    }
    void TapCard(uint8_t card, int copy = 0) {
        const int i = IndexOf(card, copy);
        ASSERT_GE(i, 0) << int(card);
        gxtest::tap(CardPoint(i));
        stage.advance(0.2);
    }
    std::vector<qmtest::SentMessage> Sent(uint16_t sub) const { return frame.of(sub); }

    // A full hand: the listed cards first, filled with low singles and pairs that do not repeat them.
    Bytes FullHand(Bytes cards) const {
        const size_t size = n_ == 6 ? 36 : 27;
        static const Bytes filler = {0x03, 0x13, 0x04, 0x14, 0x06, 0x16, 0x07, 0x17, 0x09, 0x19, 0x0B, 0x1B,
                                     0x0C, 0x1C, 0x23, 0x24, 0x26, 0x27, 0x29, 0x2B, 0x2C, 0x33, 0x34, 0x36,
                                     0x37, 0x39, 0x3B, 0x3C, 0x2D, 0x3D, 0x0D, 0x1D, 0x05, 0x15, 0x25, 0x35};
        for (uint8_t c : filler) {
            if (cards.size() >= size) break;
            if (std::count(cards.begin(), cards.end(), c) < 1) cards.push_back(c);
        }
        cards.resize(size);
        return cards;
    }

    // The deal with the own chair holding `hand` and time past the hand animation.
    void Deal(const Bytes& hand, int32_t faceUpIndex = 10) {
        // The draw opens every game and puts the table into play.
        ASSERT_TRUE(
            Feed(101, srv::drawCard({0, 1, 2, 3, 4, 5}, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06}, Chair(0))));
        stage.advance(n_ * 0.4 + 0.5);
        std::vector<Bytes> hands(n_);
        hands[me_] = hand;
        Bytes counts(n_, static_cast<uint8_t>(n_ == 6 ? 36 : 27));
        ASSERT_TRUE(Feed(102, srv::dispatchCard(0x21, faceUpIndex, Chair(1), Chair(0), hands, counts)));
        stage.advance(n_ == 6 ? 5.0 : 4.0);
    }
    // Dealt, then the first lead by `leader`.
    void BeginPlay(const Bytes& hand, int32_t leader, int32_t seconds = 15) {
        Deal(FullHand(hand));
        ASSERT_TRUE(Feed(104, srv::beginOutCard(leader, seconds)));
    }
    // Raises exactly these cards (as the hint or a tap would).
    void Raise(const Bytes& cards) {
        scene->Hand()->SetShootCard(cards.data(), static_cast<uint8_t>(cards.size()), false);
    }

    // The card sprites on an area (other children such as landing points left out).
    static size_t CardsOn(gx::Node* area) {
        size_t n = 0;
        for (gx::Node* c : area->getChildren())
            if (dynamic_cast<WLDJTPoker*>(c)) ++n;
        return n;
    }

    gxtest::TestStage stage;
    qmtest::RecordingFrameUI frame;
    WLDJTScene* scene = nullptr;
    int n_ = 4;
    uint16_t me_ = 0;
};

} // namespace djttest
