#pragma once
// The ZivIzed flower-card table (game kind 55): the second-template table over the game's rules, with its
// folder, layout, sizes and extras.
#include "games/wildcard/zivized_wh/zivized_wh_game_logic.h"
#include "games/wildcard/table/wild_cards.h"

namespace wildcard {

inline constexpr uint16_t kZivizedWHKind = 55;

// The game's records, as the table reads them.
using CMD_S_ZIVE_GameStart = GameStart;
using CMD_S_ZIVE_SendSingleCard = SendCard;
using CMD_S_ZIVE_OutCard = ChairCard;
using CMD_S_ZIVE_Luopai = ChairCard;
using CMD_S_ZIVE_TellUserToOpCard = TellOp;
using CMD_S_ZIVE_Buhua = Buhua;
using CMD_S_ZIVE_OpCard = OpCard;
using CMD_S_ZIVE_GameEnd = FlowerGameEnd;

inline constexpr WildTableSettings kZivizedWHSettings{
    .kind = 55,
    .cards = CardKind::Flower,
    .folder = "Game/Zivized_WH",
    .layoutFile = "Game/Zivized_WH/WahuaLayer.csb",
    .handSlots = 21,
    .zuheSlots = 10,
    .zuhePlaces = 3,
    .flowerSlots = 0,
    .discardSlots = 136,
    .deck = 136,
    .startSize = kFlowerStartSize,
    .buhuaSize = kFlowerBuhuaSize,
    .endSize = kFlowerEndSize,
    .diceAnimation = "ZIVE_ShaiziAnimation%d",
    .buhuaAnimation = "qltBuhuaAction",
};

class CZivizedWHScene : public FlowerCards<CZivizedWHGameLogic> {
public:
    CZivizedWHScene() : CZivizedWHScene(RoomChairCount()) {}
    explicit CZivizedWHScene(unsigned short players) : FlowerCards(kZivizedWHSettings, players) {}
};

// Registers the table with the game factory.
void registerZivizedWHGameKinds();

} // namespace wildcard
