#include "games/partner/riviviro_vov/riviviro_vov_scene.h"

using partner::PartnerRulesOf;

const partner::TableSettings& RiviViro_VOVTableSettings() {
    static const partner::TableSettings kSettings{
        .game = partner::Game::RiviViroVOV,
        .kind = RiviViro_VOVScene::kKindID,
        .seats = 5,
        .handCount = CRiviViro_VOVGameLogic::kHandCount,
        .bottomCount = CRiviViro_VOVGameLogic::kBottomCount,
        .scoreSlots = 28,
        .resources = {"Game/RiviViro_VOV", "Game/RiviViro_VOV/RiviViro_VOVLayer.csb",
                      "RiviViro_VOV_FRISTGAME1"},
        .region7 = {nullptr, nullptr, nullptr},
        .plist = "shengji.plist",
        .plistTexts = 4,
        .row = {.capacity = 28,
                .handSize = 20,
                .leftWhenLong = false,
                .dealRank = 2,
                .isMaster = &PartnerRulesOf<CRiviViro_VOVGameLogic>::IsMasterWith},
        .wideTrusteeFlag = false,
        .endClockKind = 60207,
        .readyNeedsTenCells = true,
        .readyKeepsEndPanel = true,
        .randomVoices = true,
        .hasSideDigits = false,
        .hasDrawRows = false,
        .inlineCommands = false,
    };
    return kSettings;
}
