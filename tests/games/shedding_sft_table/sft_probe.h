/*
 * Builds a table through the real game start and lets a test talk to it as a server and a player
 * would. Build fills the global user and server state, starts the game by its kind number and
 * keeps the resulting table in base. Feed and Scene then pass byte records into the table, and
 * TapCard sends touches through the test stage. What comes out is read back from widgets, card
 * rows, the audio journal and the recording frame. Build has to run first, because nearly all
 * helpers go through base. Time passes only when the stage is stepped or advanced.
 */
#pragma once
// An SFT table inside a recording frame: the global state seats four users with the own player at a
// chosen chair, the game factory builds the table as the frame does, and helpers feed it records and
// read back its widgets, rows and sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/state/game_manager.h"
#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "engine/audio.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"
#include "engine/widgets/widget.h"
#include "games/shedding/sft/sft_scene.h"
#include "tools/world/input.h"
#include "tests/support/recording_frame_ui.h"
#include "tests/support/sft_records.h"
#include "tests/support/test_stage.h"

namespace sfttest {

using Bytes = std::vector<uint8_t>;
using Cards = std::vector<uint8_t>;
namespace srv = qmtest::sft;

// Works on its own copy, so the caller's record stays whole and can be sent later. A size beyond
// the record pads it with zeros: three bytes cut to five end in two zero bytes.
inline Bytes Cut(Bytes b, size_t size) {
    b.resize(size, 0);
    return b;
}

// n copies of one card byte.
inline Cards Many(uint8_t card, int n) { return Cards(static_cast<size_t>(n), card); }
// Keeps the order of the parts and any repeated cards; nothing is sorted or merged.
inline Cards Join(std::initializer_list<Cards> parts) {
    Cards out;
    for (const Cards& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Base fixture for the tables of this family. Tests use two numberings: records and user data go
// by chair, while seats and out rows go by view, where 0 is the own player.
class SftTable : public ::testing::Test {
protected:
    static constexpr uint16_t kTable = 3;

    // Seats four users (ids 2000 + chair) and builds the table of `kind`, the own player at `me`.
    void Build(uint16_t kind, uint16_t me = 0, uint8_t myStatus = US_PLAYING, uint32_t rule = 0,
               void (*registerKinds)() = nullptr) {
        // The audio journal is shared by the whole process, so sounds of an earlier test or build
        // would otherwise be found here.
        gx::Audio::instance().reset();
        // Without the ring's pictures the cache forgets every picture added before, the test's own too.
        if (!clockPictures) gx::TextureCache::instance().clear();
        for (const char* p : {"board_timer1.png", "board_timer2.png", "linebg.png", "linebg2.png"}) {
            // Leaves out the two clock pictures but still adds the line backgrounds.
            if (!clockPictures && std::string(p).rfind("board_timer", 0) == 0) continue;
            for (const char* folder : {"Game/RediZovu_SFT/", "Game/PingYang_SFT/", "Game/RazevUrudSK/"})
                gx::TextureCache::instance().addPicture(std::string(folder) + p, gx::Size(90, 90));
        }
        CGlobalUnits& g = *CGlobalUnits::getInstance();
        g.m_ServerConfig.wChairCount = 4;
        g.m_ServerConfig.dwServerRule = rule;
        g.m_UserData.dwUserID = 2000 + me;
        // The global state outlives a table. Without this, users changed or left over from an
        // earlier build would still be found.
        g.m_RoomUserMap.clear();
        for (uint16_t c = 0; c < 4; ++c) {
            tagUserInfo u = {};
            u.dwUserID = 2000 + c;
            std::snprintf(u.szNickName, sizeof u.szNickName, "seat%d", c);
            u.wTableID = kTable;
            u.wChairID = c;
            // Even chairs get 0 and odd chairs 1, so sound tests can tell a player's voice by the
            // chair.
            u.cbGender = static_cast<uint8_t>(c % 2);
            // The requested status applies to the own player; the other three are always playing.
            u.cbUserStatus = c == me ? myStatus : static_cast<uint8_t>(US_PLAYING);
            u.lScore = 500 + c;
            g.m_RoomUserMap[u.dwUserID] = u;
        }
        me_ = me;
        // Has to come before the start, which looks the table up by its kind number.
        if (registerKinds) registerKinds();
        IGameFrameUISink* sink = nullptr;
        GameManager::getInstance()->startupGame(kind, stage.scene(), &sink, &frame);
        // The start hands the table back through sink. If it stays null or is of another class,
        // the cast gives null and the assertion below stops the build.
        base = dynamic_cast<sft::TableScene*>(sink);
        ASSERT_NE(base, nullptr);
        stage.step();
    }

    // The views whose clock face ("bg_timer") shows.
    std::vector<int> ClockFaces() {
        std::vector<int> out;
        for (int v = 0; v < 4; ++v)
            if (Visible(SeatPart(v, "bg_timer"))) out.push_back(v);
        return out;
    }

    // Chair reached by going up from the own one, wrapping after 3: from chair 3, two steps lead
    // to chair 1.
    uint16_t Chair(int step) const { return static_cast<uint16_t>((me_ + step) % 4); }

    // Delivers a game record under main command 200 and expects the table to accept it, which
    // holds for short records too. The table gets a private, writable copy, and an empty record
    // goes in as a null pointer with size 0.
    void Feed(uint16_t sub, const Bytes& data) {
        Bytes copy = data;
        EXPECT_TRUE(base->OnSocketRead(200, sub, copy.empty() ? nullptr : copy.data(),
                                       static_cast<uint16_t>(copy.size())));
    }
    // Delivers the record for entering a game in progress, with the looker flag the frame has at
    // that moment. Unlike Feed it checks no result.
    void Scene(uint8_t status, const Bytes& data) {
        Bytes copy = data;
        base->OnSocketSubGameScene(status, frame.lookon, copy.empty() ? nullptr : copy.data(),
                                   static_cast<uint16_t>(copy.size()));
    }

    gx::Node* Find(const char* name) { return TLSeekNodeByName(base->GetLayout(), name); }
    gx::Node* Find(const char* parent, const char* name) { return TLSeekNodeByName(Find(parent), name); }
    gx::Node* SeatPart(int view, const char* name) { return TLSeekNodeByName(base->Seat(view), name); }
    // Asks the node alone, not its parents, so a child of a hidden panel can still count as
    // visible. A missing node counts as not visible.
    static bool Visible(gx::Node* n) { return n && n->isVisible(); }
    bool Shown(const char* name) { return Visible(Find(name)); }
    bool Shown(const char* parent, const char* name) { return Visible(Find(parent, name)); }
    static std::string TextOf(gx::Node* n) {
        if (auto* t = dynamic_cast<gx::ui::Text*>(n)) return t->getString();
        if (auto* a = dynamic_cast<gx::ui::TextAtlas*>(n)) return a->getString();
        // Differs from an empty string, so a missing node or one of another type cannot pass for a
        // cleared text.
        return "<none>";
    }
    std::string TextOf(const char* parent, const char* name) { return TextOf(Find(parent, name)); }
    static std::string Picture(gx::Node* n) {
        auto* i = dynamic_cast<gx::ui::ImageView*>(n);
        return i ? i->getTextureFile() : "<none>";
    }
    bool Enabled(const char* parent, const char* name) {
        auto* w = dynamic_cast<gx::ui::Widget*>(Find(parent, name));
        return w && w->isEnabled();
    }

    // What the table shows: one line per shown node (every parent shown too) with its path of names,
    // position, text, picture and enabled state.
    std::string VisibleTree() {
        std::string out;
        // A std::function held by reference, so that the lambda can call itself for the children.
        std::function<void(gx::Node*, const std::string&)> walk = [&](gx::Node* n, const std::string& path) {
            // A hidden node ends its whole branch, which is how hidden parents keep their children
            // out of the result.
            if (!n || !n->isVisible()) return;
            const std::string here = path + "/" + n->getName();
            char at[64];
            std::snprintf(at, sizeof at, " @%.1f,%.1f", n->getPosition().x, n->getPosition().y);
            out += here + at;
            if (auto* t = dynamic_cast<gx::ui::Text*>(n)) out += " '" + t->getString() + "'";
            if (auto* a = dynamic_cast<gx::ui::TextAtlas*>(n)) out += " '" + a->getString() + "'";
            if (auto* i = dynamic_cast<gx::ui::ImageView*>(n)) out += " " + i->getTextureFile();
            if (auto* sp = dynamic_cast<gx::Sprite*>(n)) out += " " + sp->getTexturePath();
            if (auto* w = dynamic_cast<gx::ui::Widget*>(n); w && !w->isEnabled()) out += " disabled";
            out += "\n";
            for (gx::Node* child : n->getChildren())
                walk(child, here);
        };
        walk(base->GetLayout(), "");
        return out;
    }

    // Paths of the effects played since the last reset or ClearSounds, in order and with repeats.
    // Other audio events are skipped.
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
    void ClearSounds() { gx::Audio::instance().clearJournal(); }

    Cards HandRow() {
        sft::CardRow& row = base->HandRow();
        return Cards(row.m_cbCardData, row.m_cbCardData + row.m_cbCardCount);
    }
    // Sorted by byte value, so tests can compare without knowing the row's order. The jokers, 0x4E
    // and 0x4F, come last.
    Cards Raised() {
        uint8_t out[54] = {};
        const uint8_t n = base->HandRow().GetShotCard(out);
        Cards r(out, out + n);
        std::sort(r.begin(), r.end());
        return r;
    }
    Cards OutRow(int view) {
        sft::CardRow& row = base->OutRow(view);
        return Cards(row.m_cbCardData, row.m_cbCardData + row.m_cbCardCount);
    }
    // The world point of a card's left strip, away from its neighbour on the right.
    gx::Vec2 CardPoint(int index) {
        sft::CardSprite* card = base->HandRow().Card(index);
        // Offsets from the card's position, in the coordinates of the row's layout. Cards overlap,
        // so a point further right could land on the next card.
        const gx::Vec2 local = card->getPosition() + gx::Vec2(4.f, 60.f);
        return base->HandRow().m_pCardLayout->convertToWorldSpace(local);
    }
    void TapCard(int index) {
        const gx::Vec2 p = CardPoint(index);
        gxtest::tap(p);
        // Gives the table time to react to the touch before the test reads the row.
        stage.advance(0.2);
    }
    // Position of the first match from the left, or -1 if the row lacks the card. Equal cards
    // cannot be told apart this way.
    int IndexOf(uint8_t card) {
        Cards row = HandRow();
        auto it = std::find(row.begin(), row.end(), card);
        return it == row.end() ? -1 : static_cast<int>(it - row.begin());
    }

    // Declared ahead of the frame, and members are destroyed in reverse order, so the stage
    // outlives it.
    gxtest::TestStage stage;
    // Stands in for the real frame and keeps what the table asks of it: sent messages by number,
    // readies, game ends and exits. Its lookon flag can be changed during a test.
    qmtest::RecordingFrameUI frame;
    sft::TableScene* base = nullptr;
    uint16_t me_ = 0;
    // Whether the clock ring's pictures exist when the table is built (none are shipped).
    bool clockPictures = true;
};

} // namespace sfttest
