#pragma once
// The LongYou mahjong table (game kind 84): the third group's table, family C with its single die (sub 123) and the magic tile given again at the start of play.
#include "games/mahjong/longyou/longyou_mj_game_logic.h"
#include "games/mahjong/third/mj3_scene.h"

namespace mahjong {

inline constexpr uint16_t kLongYouKind = 84;

inline constexpr mj3::ThirdSettings kLongYouSceneSettings{
    .table =
        {
            .kind = kLongYouKind,
            .folder = "Game/LongYou_MJ/",
            .layoutFile = "Game/LongYou_MJ/MaJiangLayer_LongYou.csb",
            .configPlist = "Game/LongYou_MJ/config/config.plist",
            .enterBao = false,
            .flowerVariant = 1,
            .deckSize = 136,
            .timings = {.diceFrame = 0.04f, .dealFade = 0.f},
            .concealedFourthShown = true,
            .defaultReadyTime = 15,
            .defaultResultTime = 20,
            .defaultDiscardTime = 15,
            .defaultOperateTime = 15,
        },
    .family = mj3::Family::C,
    .end = mj3::EndLayout::LongYou,
    .robbedBit = 0x08,
    .singleDie = true,
    .longStartOut = true,
};

class CLongYouMJScene : public mj3::MJ3Scene<CLongYouMJGameLogic> {
public:
    CLongYouMJScene() : MJ3Scene(kLongYouSceneSettings) {}
    explicit CLongYouMJScene(unsigned short players) : MJ3Scene(kLongYouSceneSettings, players) {}
};

// Registers the LongYou table with the game factory.
void registerLongYouGameKinds();

} // namespace mahjong
