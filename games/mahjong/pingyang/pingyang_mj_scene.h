#pragma once
// The PingYang mahjong (game kind 54): hands of 16 tiles and the drawn one, five weaves and twelve flowers a chair, two magic tiles, the haidi marker that stops discards, and the concealed-gang decision before play (subs 121 to 123, client sub 9).
#include "games/mahjong/first/mj_first_scene.h"
#include "games/mahjong/pingyang/pingyang_mj_game_logic.h"

namespace mahjong {

inline constexpr uint16_t kPingYangKind = 54;

inline constexpr mjf::FirstSettings kPingYangSettings{
    .table =
        {
        .kind = kPingYangKind,
        .folder = "Game/PingYang_MJ/",
        .layoutFile = "Game/PingYang_MJ/MaJiangLayer_PingYang.csb",
        .configPlist = "Game/PingYang_MJ/config/config.plist",
        .roundWind = true,
        .handSlots = 17,
        .weaveSlots = 5,
        .flowerSlots = 12,
        .deckSize = 144,
        },
    .records =
        {
        .gameStart = {20, 8, 9, 11, 12, 13, 14, 18, 19},
        .startOut = {75, 0, mjf::kAbsent, 2, 6, mjf::kAbsent, 23, 27},
        .outCard = {5, mjf::kAbsent},
        .sendCard = {8, 0, 2, 4, 5, mjf::kAbsent, 7, mjf::kAbsent},
        .operateNotify = {8, 0, 4, 5, 6},
        .operateResult = {7, mjf::kAbsent, mjf::kAbsent},
        .huResult = {99, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent, 3, 11, 27, 31, mjf::kAbsent, 0x10},
        .gameEnd = {339, 4, 7, 23, 27, 46, 211, 215, 283, 299, 307, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent},
        },
    .extraSubs = mjf::ExtraSubs::PingYang,
    .resultStyle = mjf::ResultStyle::PingYang,
    .haidiMarker = true,
    .enterBaoMarker = false,
    .sortByMagic = true,
    .endDelay = 0.5f,
    .endDelayTask = 2.5f,
};

class CPingYangMJScene : public mjf::FirstScene<CPingYangMJGameLogic> {
public:
    CPingYangMJScene() : FirstScene(kPingYangSettings) {}
    explicit CPingYangMJScene(unsigned short players) : FirstScene(kPingYangSettings, players) {}
};

// Registers the PingYang table with the game factory.
void registerPingYangGameKinds();

} // namespace mahjong
