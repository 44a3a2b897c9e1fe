#pragma once
// The Reredo mahjong table (game kind 70): the second-template table over the game's rules, with its
// folder, layout, sizes and extras.
#include "games/wildcard/reredo_mj/reredo_mj_game_logic.h"
#include "games/wildcard/table/wild_cards.h"

namespace wildcard {

inline constexpr uint16_t kReredoMJKind = 70;

// The game's records, as the table reads them.
using CMD_S_VODO_GameStart = GameStart;
using CMD_S_VODO_SendSingleCard = SendCard;
using CMD_S_VODO_OutCard = ChairCard;
using CMD_S_VODO_Luopai = ChairCard;
using CMD_S_VODO_TellUserToOpCard = TellOp;
using CMD_S_VODO_Buhua = Buhua;
using CMD_S_VODO_OpCard = OpCard;
using CMD_S_VODO_GameEnd = TileGameEnd;

inline constexpr WildTableSettings kReredoMJSettings{
    .kind = 70,
    .cards = CardKind::Tile,
    .folder = "Game/Reredo_MJ",
    .layoutFile = "Game/Reredo_MJ/ReredoMJLayer.csb",
    .handSlots = 17,
    .zuheSlots = 5,
    .zuhePlaces = 6,
    .flowerSlots = 12,
    .discardSlots = 136,
    .deck = 136,
    .startSize = kReredoMJStartSize,
    .buhuaSize = kReredoMJBuhuaSize,
    .endSize = kReredoMJEndSize,
    .diceAnimation = "_VODO_ShaiziAnimation%d",
    .buhuaAnimation = "qltBuhuaAction_VODO_",
    .caishen = true,
    .friendHandCounter = true,
    .friendInfoLines = 5,
    .endHandStep = 180,
};

class CReredoMJScene : public TileCards<CReredoMJGameLogic> {
public:
    CReredoMJScene() : CReredoMJScene(RoomChairCount()) {}
    explicit CReredoMJScene(unsigned short players) : TileCards(kReredoMJSettings, players) {}
};

// Registers the table with the game factory.
void registerReredoMJGameKinds();

} // namespace wildcard
