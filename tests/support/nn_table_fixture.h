#pragma once
// A NiuNiu table inside a recording frame, on virtual time: the own user and the other players seated at
// table 1, the game messages fed as the frame would, and everything the table sends kept for asserting.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/state/global_units.h"
#include "core/util/text_util.h"
#include "engine/audio.h"
#include "engine/files.h"
#include "engine/texture_cache.h"
#include "frame/game_frame_interfaces.h"
#include "games/niuniu/nn_scenes.h"
#include "tests/support/layout_check.h"
#include "tests/support/test_stage.h"
#include "tests/support/recording_frame_ui.h"

namespace nn_test {

using Sent = qmtest::SentMessage;
using ProbeFrame = qmtest::RecordingFrameUI;

// Little-endian record bytes at fixed offsets, written without the codec.
class Bytes {
public:
    explicit Bytes(size_t n) : b(n, 0) {}
    Bytes& u8(size_t at, uint8_t v) {
        b.at(at) = v;
        return *this;
    }
    Bytes& u16(size_t at, uint16_t v) { return le(at, v, 2); }
    Bytes& u32(size_t at, uint32_t v) { return le(at, v, 4); }
    Bytes& i64(size_t at, int64_t v) { return le(at, static_cast<uint64_t>(v), 8); }
    Bytes& raw(size_t at, std::initializer_list<uint8_t> v) {
        for (uint8_t x : v)
            b.at(at++) = x;
        return *this;
    }
    std::vector<uint8_t> b;

private:
    Bytes& le(size_t at, uint64_t v, int n) {
        for (int i = 0; i < n; ++i)
            b.at(at + i) = static_cast<uint8_t>(v >> (8 * i));
        return *this;
    }
};

template <class Scene> class TableTest : public ::testing::Test {
protected:
    static constexpr int N = Scene::N;

    void SetUp() override {
        gx::FileUtils::instance().reset();
        gx::TextureCache::instance().clear();
        gx::Audio::instance().reset();
        CGlobalUnits* g = CGlobalUnits::getInstance();
        g->m_ServerConfig.wChairCount = N;
        g->m_UserData.dwUserID = 100;
        for (uint16_t c = 0; c < N; ++c)
            seat(c, c == 0 ? 100 : 200 + c, US_PLAYING);
        table = new Scene();
        table->setGameFrameUISink(&frame);
        ASSERT_TRUE(table->init());
        table->autorelease();
        stage.scene()->addChild(table);
        stage.step();
    }

    // Every chair of the table, as a hand that all take part in names them.
    static std::vector<int> everyone() {
        std::vector<int> all;
        for (int c = 0; c < N; ++c)
            all.push_back(c);
        return all;
    }

    void seat(uint16_t chair, uint32_t id, uint8_t status, int64_t score = 100000) {
        tagUserInfo u{};
        u.dwUserID = id;
        u.dwFirstValue = id * 7;
        u.wTableID = 1;
        u.wChairID = chair;
        u.cbUserStatus = status;
        u.lScore = score;
        std::snprintf(u.szNickName, sizeof u.szNickName, "p%u", id);
        CGlobalUnits::getInstance()->m_RoomUserMap[id] = u;
    }

    bool feed(uint16_t sub, const Bytes& bytes) {
        std::vector<uint8_t> copy = bytes.b;
        return table->OnSocketRead(200, sub, copy.data(), static_cast<uint16_t>(copy.size()));
    }
    bool scene(uint8_t status, const Bytes& bytes) {
        std::vector<uint8_t> copy = bytes.b;
        return table->OnSocketSubGameScene(status, false, copy.data(), static_cast<uint16_t>(copy.size()));
    }
    // Whole seconds of clock ticks (plus a frame so a tick due at the end has run).
    void seconds(double s) { stage.advance(s + 1.0 / 120.0); }

    gx::Node* node(const std::string& name) { return gxtest::seekByName(table->root(), name); }
    std::string message() {
        auto* text = dynamic_cast<gx::ui::Text*>(node("text_word"));
        return text && text->getParent() && text->getParent()->isVisible() ? text->getString() : "<hidden>";
    }
    int played(const std::string& sound) {
        int n = 0;
        for (const gx::AudioEvent& e : gx::Audio::instance().journal())
            if (e.kind == gx::AudioEvent::Kind::PlayEffect && e.path == "Game/COM_NiuNiu/" + sound) ++n;
        return n;
    }
    std::string word(int k) {
        return GetPlistText(std::to_string(k).c_str(), "Game/COM_NiuNiu/plist/word.plist");
    }

    gxtest::TestStage stage;
    ProbeFrame frame;
    Scene* table = nullptr;
};

using AllTables = ::testing::Types<COM_NiuNiuScene, COM_SRNiuNiuScene, COM_WRNiuNiuScene>;

} // namespace nn_test
