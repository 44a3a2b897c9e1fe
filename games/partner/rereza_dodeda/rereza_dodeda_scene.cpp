#include "games/partner/rereza_dodeda/rereza_dodeda_scene.h"

#include "games/partner/table/partner_messages.h"

using partner::PartnerRulesOf;

const partner::TableSettings& RereZa_DodeDaTableSettings() {
    static const partner::TableSettings kSettings{
        .game = partner::Game::RereZaDodeDa,
        .kind = RereZa_DodeDaScene::kKindID,
        .seats = 4,
        .handCount = CRereZa_DodeDaGameLogic::kHandCount,
        .bottomCount = CRereZa_DodeDaGameLogic::kBottomCount,
        .scoreSlots = 36,
        .resources = {"Game/RereZa_DodeDa", "Game/RereZa_DodeDa/RereZa_DodeDaLayer.csb",
                      "RereZa_DodeDa_FRISTGAME1"},
        .region7 = {nullptr, nullptr, nullptr},
        .plist = "defen.plist",
        .plistTexts = 10,
        .row = {.capacity = 45,
                .handSize = 39,
                .leftWhenLong = true,
                .dealRank = 0,
                .isMaster = &PartnerRulesOf<CRereZa_DodeDaGameLogic>::IsMasterWith},
        .wideTrusteeFlag = false,
        .endClockKind = 60204,
        .readyNeedsTenCells = false,
        .readyKeepsEndPanel = false,
        .randomVoices = false,
        .hasSideDigits = true,
        .hasDrawRows = true,
        .inlineCommands = false,
    };
    return kSettings;
}

bool RereZa_DodeDaScene::OnGameMessage(uint16_t sub, const void* data, uint16_t size) {
    namespace msg = partner::msg;
    switch (sub) {
    case msg::SUB_S_122:
        return OnSubGameBegin(data, size);
    case msg::SUB_S_USER_IN_AGAIN:
        return OnSubUserInAgain(data, size);
    case msg::SUB_S_HISTORY_SCORE:
        return OnSubHistoryScore(data, size);
    case msg::SUB_S_SEND_CARD2:
        return OnSubSendCard2(data, size);
    default:
        return true;
    }
}
