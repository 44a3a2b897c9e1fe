#pragma once
// A table frame for game tests: it records every call a game makes of its frame and does nothing else,
// so a game's scene can be driven without the real frame scene, sockets or lobby. Header-only, so the
// fuzz targets can use it without the test harness library.
#include <cstdint>
#include <utility>
#include <vector>

#include "frame/game_frame_interfaces.h"

namespace qmtest {

struct SentMessage {
    uint16_t main = 0, sub = 0;
    std::vector<uint8_t> data;
    bool operator==(const SentMessage&) const = default;
};

class RecordingFrameUI final : public IGameFrameUI {
public:
    gx::Node* CreateCommUI(gx::Node* parent, int z, gx::Node* anchor) override {
        commParent = parent;
        commZ = z;
        commAnchor = anchor;
        return parent;
    }
    void SendSitDown(uint16_t table, uint16_t chair, const char*) override { sitDowns.push_back({table, chair}); }
    void SendReady() override { ++readies; }
    void SendData(uint16_t main, uint16_t sub, void* data, uint16_t size) override {
        const auto* p = static_cast<const uint8_t*>(data);
        sent.push_back({main, sub, p ? std::vector<uint8_t>(p, p + size) : std::vector<uint8_t>()});
    }
    void ExitGame(bool exit) override { exits.push_back(exit); }
    void ShowSettingView(const char*) override {}
    void ShowChatView() override {}
    void ShowGameUserInfo(uint16_t chair) override { userInfos.push_back(chair); }
    void ShowFriendLayer() override {}
    void Invitation(uint16_t table, uint16_t chair) override { invitations.push_back({table, chair}); }
    void updateGameEnd() override { ++gameEnds; }
    void LockTable(bool) override {}
    bool IsLookonUser() override { return lookon; }
    void Share() override { ++shares; }

    // The game messages (main 200) of one sub, in the order sent.
    std::vector<SentMessage> of(uint16_t sub) const {
        std::vector<SentMessage> out;
        for (const SentMessage& s : sent)
            if (s.main == 200 && s.sub == sub) out.push_back(s);
        return out;
    }
    // The subs of everything sent, in order.
    std::vector<uint16_t> subs() const {
        std::vector<uint16_t> out;
        for (const SentMessage& s : sent)
            out.push_back(s.sub);
        return out;
    }

    gx::Node* commParent = nullptr;
    int commZ = 0;
    gx::Node* commAnchor = nullptr;
    std::vector<std::pair<uint16_t, uint16_t>> sitDowns;
    int readies = 0;
    std::vector<SentMessage> sent;
    std::vector<bool> exits;
    std::vector<uint16_t> userInfos;
    std::vector<std::pair<uint16_t, uint16_t>> invitations;
    int gameEnds = 0;
    int shares = 0;
    bool lookon = false;
};

} // namespace qmtest
