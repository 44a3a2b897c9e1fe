#include "games/partner/rerudo_forty/rerudo_forty_scene.h"

using partner::PartnerRulesOf;

const partner::TableSettings& RerUdo_FortyTableSettings() {
    static const partner::TableSettings kSettings{
        .game = partner::Game::RerUdoForty,
        .kind = RerUdo_FortyScene::kKindID,
        .seats = 4,
        .handCount = CRerUdo_FortyGameLogic::kHandCount,
        .bottomCount = CRerUdo_FortyGameLogic::kBottomCount,
        .scoreSlots = 36,
        .resources = {"Game/RerUdo_Forty", "Game/RerUdo_Forty/RerUdo_FortyLayer.csb",
                      "RerUdo_Forty_FRISTGAME1"},
        .region7 = {"Game/ZidAzo_Forty", "Game/ZidAzo_Forty/ZidAzo_FortyLayer.csb",
                    "ZidAzo_Forty_FRISTGAME1"},
        .plist = "shengji.plist",
        .plistTexts = 4,
        .row = {.capacity = 33,
                .handSize = 25,
                .leftWhenLong = false,
                .dealRank = 0,
                .isMaster = &PartnerRulesOf<CRerUdo_FortyGameLogic>::IsMasterWith},
        .wideTrusteeFlag = true,
        .endClockKind = 60204,
        .readyNeedsTenCells = true,
        .readyKeepsEndPanel = true,
        .randomVoices = true,
        .hasSideDigits = true,
        .hasDrawRows = true,
        .inlineCommands = false,
    };
    return kSettings;
}
