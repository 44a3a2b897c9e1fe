#pragma once
// The RediZovu mahjong (game kind 57): QuZhou's table with the piao-cai discard flag, the follow-up gang offer and the concealed-gang display state of its operation result, its shown concealed gangs (sub 121) and followed tile (sub 122), and no clocks before the configuration arrives.
#include "games/mahjong/first/mj_first_scene.h"
#include "games/mahjong/redizovu/redizovu_mj_game_logic.h"

namespace mahjong {

inline constexpr uint16_t kRediZovuKind = 57;

inline constexpr mjf::FirstSettings kRediZovuSettings{
    .table =
        {
        .kind = kRediZovuKind,
        .folder = "Game/RediZovu_MJ/",
        .layoutFile = "Game/RediZovu_MJ/MaJiangLayer_RediZovu.csb",
        .configPlist = "Game/RediZovu_MJ/config/config.plist",
        .roundWind = true,
        .enterBao = true,
        .flowerVariant = 1,
        .deckSize = 136,
        .timings = {.diceFrame = 0.04f, .diceWait = 1.5f},
        .menuOpensForCurrentChair = true,
        .passOnlyOnDiscard = true,
        },
    .records =
        {
        .gameStart = {19, 8, 9, 11, mjf::kAbsent, 12, 13, 17, 18},
        .startOut = {20, 0, mjf::kAbsent, 2, 6, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent},
        .outCard = {6, 5},
        .sendCard = {8, 0, 2, 4, 5, mjf::kAbsent, 7, mjf::kAbsent},
        .operateNotify = {8, 0, 4, 5, 6},
        .operateResult = {9, 7, 8},
        .huResult = {89, 3, 4, mjf::kAbsent, 5, 13, 29, 33, mjf::kAbsent, 0x40},
        .gameEnd = {346, mjf::kAbsent, 9, 25, 29, 49, 225, 229, 285, 301, 309, 7, 8, 341, 345, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent},
        },
    .extraSubs = mjf::ExtraSubs::RediZovu,
    .resultStyle = mjf::ResultStyle::RediZovu,
};

class CRediZovuMJScene : public mjf::FirstScene<CRediZovuMJGameLogic> {
public:
    CRediZovuMJScene() : FirstScene(kRediZovuSettings) {}
    explicit CRediZovuMJScene(unsigned short players) : FirstScene(kRediZovuSettings, players) {}
};

// Registers the RediZovu table with the game factory.
void registerRediZovuGameKinds();

} // namespace mahjong
