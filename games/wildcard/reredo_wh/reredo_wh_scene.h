#pragma once
// The Reredo flower-card table (game kind 65): the second-template table over the game's rules, with its
// folder, layout, sizes and extras.
#include "games/wildcard/reredo_wh/reredo_wh_game_logic.h"
#include "games/wildcard/table/wild_cards.h"

namespace wildcard {

inline constexpr uint16_t kReredoWHKind = 65;

// The game's records, as the table reads them.
using CMD_S_DURU_GameStart = GameStart;
using CMD_S_DURU_SendSingleCard = SendCard;
using CMD_S_DURU_OutCard = ChairCard;
using CMD_S_DURU_Luopai = ChairCard;
using CMD_S_DURU_TellUserToOpCard = TellOp;
using CMD_S_DURU_Buhua = Buhua;
using CMD_S_DURU_OpCard = OpCard;
using CMD_S_DURU_GameEnd = FlowerGameEnd;

inline constexpr WildTableSettings kReredoWHSettings{
    .kind = 65,
    .cards = CardKind::Flower,
    .folder = "Game/Reredo_WH",
    .layoutFile = "Game/Reredo_WH/WahuaLayer.csb",
    .handSlots = 21,
    .zuheSlots = 10,
    .zuhePlaces = 3,
    .flowerSlots = 0,
    .discardSlots = 136,
    .deck = 136,
    .startSize = kFlowerStartSize,
    .buhuaSize = kFlowerBuhuaSize,
    .endSize = kFlowerEndSize,
    .diceAnimation = "DURU_ShaiziAnimation%d",
    .buhuaAnimation = "qltBuhuaAction",
    .last5Card = true,
    .friendHandCounter = true,
    .effectCard = true,
    .friendInfoLines = 3,
};

class CReredoWHScene : public FlowerCards<CReredoWHGameLogic> {
public:
    CReredoWHScene() : CReredoWHScene(RoomChairCount()) {}
    explicit CReredoWHScene(unsigned short players) : FlowerCards(kReredoWHSettings, players) {}
};

// Registers the table with the game factory.
void registerReredoWHGameKinds();

} // namespace wildcard
