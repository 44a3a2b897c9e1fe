/*
 * Logs the sink calls a frame makes on a game, so that a test can compare them afterwards. The
 * notification and socket methods pass their arguments, and a copy of any data, to one recording
 * step, which stores the call and then runs the test's hook. Position queries are answered from a
 * fixed formula and leave no entry. Live probes are also kept in a shared list, through which a
 * test finds the one the frame built.
 */
#include "tests/support/probe_game.h"

#include <algorithm>

#include "core/state/game_kinds.h"

namespace qmtest {

namespace {
// Holds plain pointers in order of construction, newest last; it owns none of them, so each probe
// must take itself out on destruction.
std::vector<ProbeGame*>& alive() {
    static std::vector<ProbeGame*> list;
    return list;
}

// Null data gives an empty vector whatever the size says.
std::vector<uint8_t> copyOf(const void* data, uint16_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    return p ? std::vector<uint8_t>(p, p + size) : std::vector<uint8_t>();
}
} // namespace

ProbeGame::ProbeGame() { alive().push_back(this); }

ProbeGame::~ProbeGame() {
    auto& list = alive();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

ProbeGame* ProbeGame::current() { return alive().empty() ? nullptr : alive().back(); }

bool ProbeGame::InitUI() {
    setName("ProbeGame");
    if (m_frame) m_frame->CreateCommUI(this, kCommZ, this);
    return true;
}

void ProbeGame::record(SinkCall call) {
    // Stored before the hook runs, and the hook gets the separate by-value parameter, so it may
    // call clearCalls() without losing its argument.
    m_calls.push_back(call);
    if (onCall) onCall(*this, call);
}

std::vector<std::string> ProbeGame::names() const {
    std::vector<std::string> out;
    for (const SinkCall& c : m_calls)
        out.push_back(c.name);
    return out;
}

std::vector<SinkCall> ProbeGame::callsNamed(const std::string& name) const {
    std::vector<SinkCall> out;
    for (const SinkCall& c : m_calls)
        if (c.name == name) out.push_back(c);
    return out;
}

void ProbeGame::setGameFrameUISink(IGameFrameUI* frame) {
    // Set before recording, so the hook can already use frame() during this call.
    m_frame = frame;
    record({"setGameFrameUISink", {}, {}});
}
void ProbeGame::ClearGame() { record({"ClearGame", {}, {}}); }
void ProbeGame::EventUserEnter(int chair) { record({"EventUserEnter", {chair}, {}}); }
void ProbeGame::EventUserLeave(int chair) { record({"EventUserLeave", {chair}, {}}); }
void ProbeGame::EventUserReady(int chair, bool ready) {
    record({"EventUserReady", {chair, ready ? 1 : 0}, {}});
}
void ProbeGame::EventUpdateUserScore(int chair) { record({"EventUpdateUserScore", {chair}, {}}); }
void ProbeGame::EventSwitchUserChair(int first, int second) {
    record({"EventSwitchUserChair", {first, second}, {}});
}
void ProbeGame::EventCreateFriendRoomSuccess(const uint32_t* model) {
    record({"EventCreateFriendRoomSuccess", {}, copyOf(model, model ? 40 : 0)});
}
void ProbeGame::UpdateFriendRoomCustomRule(const CMD_GF_CustomRuleResult* result) {
    record({"UpdateFriendRoomCustomRule", {}, copyOf(result, result ? sizeof *result : 0)});
}
bool ProbeGame::OnSocketRead(uint16_t main, uint16_t sub, void* data, uint16_t size) {
    record({"OnSocketRead", {main, sub}, copyOf(data, size)});
    if (answerGameMessages && main == 200 && m_frame) {
        // The hook has already run, so it can still choose the reply to this very message. The
        // local copy keeps the bytes valid if replyBytes changes during SendData.
        std::vector<uint8_t> reply = replyBytes;
        m_frame->SendData(200, replySub, reply.empty() ? nullptr : reply.data(),
                          static_cast<uint16_t>(reply.size()));
    }
    return !refuseRecords;
}
bool ProbeGame::OnSocketSubGameScene(uint8_t status, bool looker, void* data, uint16_t size) {
    record({"OnSocketSubGameScene", {status, looker ? 1 : 0}, copyOf(data, size)});
    return !refuseRecords;
}
void ProbeGame::GetUserPositionInGame(uint16_t chair, float& x, float& y) {
    const gx::Vec2 p = chairPoint(chair);
    x = p.x;
    y = p.y;
}
bool ProbeGame::GetBubblePosition(uint16_t chair, gx::Vec2& position) {
    position = chairPoint(chair);
    // The position is filled in either way; chair 3 gives (400, 300) and false.
    return chair % 2 == 0;
}
void ProbeGame::updateTableLockState(bool locked) { record({"updateTableLockState", {locked ? 1 : 0}, {}}); }
void ProbeGame::updateLookonState(bool allowed) { record({"updateLookonState", {allowed ? 1 : 0}, {}}); }

bool registerProbeGame(uint16_t kind) { return game_kinds::registerScene<ProbeGame>(kind); }

} // namespace qmtest
