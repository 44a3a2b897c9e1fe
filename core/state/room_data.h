#pragma once
// The current room's own data: which game server is being entered, the room text, the table layout,
// whether the room starts games by itself, whether the player is at the table, the game advertisements
// and the knock-out ("papo") blocks. Filled by the game-server session (TcpHandlerGameServer), the
// global state's ConnetRoom and the advertisement reply. Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/util/singleton.h"

namespace gx {
class Scene;
}

class RoomData : public Singleton<RoomData> {
public:
    static constexpr size_t kPapoRoomSize = 54;
    static constexpr size_t kPapoProgressSize = 14;
    static constexpr size_t kPapoLevelOffset = 5;
    static constexpr size_t kPapoPoolOffset = 36; // int64 prize pool
    static constexpr uint8_t kPapoMaxLevel = 10;

    // Clears server id, room text, table and chair count, auto-start and in game, and empties the global
    // state's room users and table states.
    void ResetData();

    // Sets in game, purges the engine's cached data and replaces the running scene by the game frame of
    // the current server's game kind (kind 0 when the current server is unknown).
    void StartGameFrame();

    // The table frame lives above the platform; it registers how its scene is made for a game kind
    // (GameFrameScene::createScene). Without one, StartGameFrame only sets in game.
    using GameFrameMaker = std::function<gx::Scene*(unsigned short kind)>;
    static void registerGameFrameMaker(GameFrameMaker maker);

    // The knock-out room's level (byte 5 of its block) and prize pool.
    uint8_t GetPapoLevel() const { return m_cbPapoRoom[kPapoLevelOffset]; }
    int64_t GetPapoPrizePool() const;

    uint32_t m_dwServerID = 0;
    // The room notice (UTF-8) or, in a friend room, the room key as the server sent it.
    std::string m_strRoomText;
    uint32_t m_dwTableCount = 0;
    uint32_t m_dwChairCount = 0;
    bool m_bAutoStart = false;
    bool m_bInGame = false;
    uint32_t m_dwAdIndex = 0;
    std::vector<std::string> m_AdImageList;
    uint8_t m_cbPapoRoom[kPapoRoomSize] = {};
    uint8_t m_cbPapoProgress[kPapoProgressSize] = {};

private:
    friend class Singleton<RoomData>;
    RoomData() = default;
};
