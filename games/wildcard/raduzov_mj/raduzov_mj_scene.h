#pragma once
// The RaduZov mahjong table (game kind 58): the second-template table over the game's rules, with its
// folder, layout, sizes and extras.
#include "games/wildcard/raduzov_mj/raduzov_mj_game_logic.h"
#include "games/wildcard/table/wild_cards.h"

namespace wildcard {

inline constexpr uint16_t kRaduzovMJKind = 58;

// The game's records, as the table reads them.
using CMD_S_DAVO_GameStart = GameStart;
using CMD_S_DAVO_SendSingleCard = SendCard;
using CMD_S_DAVO_OutCard = ChairCard;
using CMD_S_DAVO_Luopai = ChairCard;
using CMD_S_DAVO_TellUserToOpCard = TellOp;
using CMD_S_DAVO_Buhua = Buhua;
using CMD_S_DAVO_OpCard = OpCard;
using CMD_S_DAVO_GameEnd = TileGameEnd;

inline constexpr WildTableSettings kRaduzovMJSettings{
    .kind = 58,
    .cards = CardKind::Tile,
    .folder = "Game/Raduzov_MJ",
    .layoutFile = "Game/Raduzov_MJ/RaduzovMJLayer.csb",
    .handSlots = 14,
    .zuheSlots = 4,
    .zuhePlaces = 6,
    .flowerSlots = 8,
    .discardSlots = 144,
    .deck = 144,
    .startSize = kRaduzovStartSize,
    .buhuaSize = kRaduzovBuhuaSize,
    .endSize = kRaduzovEndSize,
    .diceAnimation = "DAVO_ShaiziAnimation%d",
    .buhuaAnimation = "qltBuhuaAction_DAVO",
    .friendHandCounter = true,
    .friendInfoLines = 3,
    .endHandStep = 200,
};

class CRaduzovMJScene : public TileCards<CRaduzovMJGameLogic> {
public:
    CRaduzovMJScene() : CRaduzovMJScene(RoomChairCount()) {}
    explicit CRaduzovMJScene(unsigned short players) : TileCards(kRaduzovMJSettings, players) {}
};

// Registers the table with the game factory.
void registerRaduzovMJGameKinds();

} // namespace wildcard
