#pragma once
// A stand-in game for the frame's tests: a game scene that records every call the frame makes on its
// sink, in order, with its arguments and data, and that can send through the frame it was given.
//
//     qmtest::registerProbeGame(104);                 // the factory now builds probes for kind 104
//     ... the frame loads its game ...
//     qmtest::ProbeGame* game = qmtest::ProbeGame::current();
//     EXPECT_EQ(game->names(), (std::vector<std::string>{"setGameFrameUISink", "EventUserEnter"}));
//     game->frame()->SendData(200, 3, bytes.data(), size);
//
// A test may act inside any call (leave the table from inside OnSocketRead, say) with onCall.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/state/base_layer.h"
#include "frame/game_frame_interfaces.h"

namespace qmtest {

struct SinkCall {
    std::string name;
    std::vector<int> args;      // chairs, status, flags, main and sub, in the operation's order
    std::vector<uint8_t> bytes; // the data of OnSocketRead and OnSocketSubGameScene, the progress record
};

class ProbeGame : public BaseLayer, public IGameFrameUISink {
public:
    static constexpr int kCommZ = 50;

    ProbeGame();
    ~ProbeGame() override;
    // The newest probe still alive, or null.
    static ProbeGame* current();

    bool InitUI() override;
    void onButtonCmd(int) override {}

    void setGameFrameUISink(IGameFrameUI* frame) override;
    void ClearGame() override;
    void EventUserEnter(int chair) override;
    void EventUserLeave(int chair) override;
    void EventUserReady(int chair, bool ready) override;
    void EventUpdateUserScore(int chair) override;
    void EventSwitchUserChair(int first, int second) override;
    void EventCreateFriendRoomSuccess(const uint32_t* model) override;
    void UpdateFriendRoomCustomRule(const CMD_GF_CustomRuleResult* result) override;
    bool OnSocketRead(uint16_t main, uint16_t sub, void* data, uint16_t size) override;
    bool OnSocketSubGameScene(uint8_t status, bool looker, void* data, uint16_t size) override;
    void GetUserPositionInGame(uint16_t chair, float& x, float& y) override;
    bool GetBubblePosition(uint16_t chair, gx::Vec2& position) override;
    gx::Vec2 GetChatBtnPos() override { return {1200, 300}; }
    gx::Vec2 GetVoiceBtnPos() override { return {1200, 200}; }
    gx::Vec2 GetLuckyBtnPos() override { return {1200, 400}; }
    void updateRoomNumber(std::string) override {}
    void updateFriendMessageCount(int) override {}
    void updateTableLockState(bool locked) override;
    void updateLookonState(bool allowed) override;

    IGameFrameUI* frame() const { return m_frame; }
    const std::vector<SinkCall>& calls() const { return m_calls; }
    std::vector<std::string> names() const;
    // Calls of one name, in order.
    std::vector<SinkCall> callsNamed(const std::string& name) const;
    void clearCalls() { m_calls.clear(); }
    // After each recorded call (the call already recorded); may use the frame.
    std::function<void(ProbeGame&, const SinkCall&)> onCall;
    // When set, OnSocketRead and OnSocketSubGameScene answer false, as a game does for a record it refuses.
    bool refuseRecords = false;
    // When set, every main-200 message is answered with (200, replySub, replyBytes).
    bool answerGameMessages = false;
    uint16_t replySub = 0;
    std::vector<uint8_t> replyBytes;
    // Screen position of a server chair: (100 + 100 * chair, 300).
    static gx::Vec2 chairPoint(uint16_t chair) { return {100.f + 100.f * chair, 300.f}; }

private:
    void record(SinkCall call);

    IGameFrameUI* m_frame = nullptr;
    std::vector<SinkCall> m_calls;
};

// The factory builds a probe for this kind (a kind of the factory's table) from now on.
bool registerProbeGame(uint16_t kind);

} // namespace qmtest
