#pragma once
// A clean platform for the chat, friends, invitation, friend-room and match screens: the own user,
// socket 2 (game server) and socket 3 (friend service) connected to scripted servers on loopback so that
// every request can be read back, recorded dialogs and host calls, and helpers to read wire fields and
// to post notifications as the sessions do.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "core/state/global_units.h"
#include "core/state/notification.h"
#include "tests/support/game_server_fixture.h"
#include "tools/world/scripted_server.h"

namespace qmtest {

uint32_t wireU32(const std::vector<uint8_t>& d, size_t at);
uint16_t wireU16(const std::vector<uint8_t>& d, size_t at);
std::string wireText(const std::vector<uint8_t>& d, size_t at, size_t field);

class SocialTest : public GameServerTest {
protected:
    static constexpr uint32_t kMe = 5001;
    static constexpr const char* kMyName = "Wanderer";

    void SetUp() override;
    void TearDown() override;

    static CGlobalUnits* global() { return CGlobalUnits::getInstance(); }
    // A friend (or search result) record.
    static tagFriendBaseInfo person(uint32_t id, int32_t status, const char* name = nullptr,
                                    int64_t score = 0);
    static void post(int kind, int sub, int argument = 0, void* data = nullptr);

    // Messages the client sent on that socket since the last call (non-keep-alive), waiting briefly.
    std::vector<ProtoMessage> sentOnGame(std::chrono::milliseconds settle = std::chrono::milliseconds(120));
    std::vector<ProtoMessage> sentOnFriend(std::chrono::milliseconds settle = std::chrono::milliseconds(120));
    static std::vector<std::string> ids(const std::vector<ProtoMessage>& ms);

    ScriptedServer m_gameServer;
    ScriptedServer m_friendServer;
};

} // namespace qmtest
