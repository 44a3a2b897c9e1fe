#include "games/partner/rereza_dodeda/rereza_dodeda_scene.h"

#include <string>

#include "games/partner/table/partner_messages.h"

using partner::PartnerRulesOf;

namespace {

// Where its playing snapshot keeps the fields the shared restore reads.
constexpr partner::PlaySnapshot kPlaySnapshot{
    .size = 1198,
    .block = 45,
    .banker = 6,
    .trump = 7,
    .partner = 9,
    .bottom = 11,
    .cell = 18,
    .scores = 22,
    .handCount = 218,
    .hands = 222,
    .tableCount = 402,
    .table = 406,
    .lastCount = 586,
    .last = 590,
    .lastWinner = 770,
    .current = 771,
    .lead = 772,
    .leadCount = 817,
    .seconds = 818,
    .totals = 1142,
    .firstSeat = 1190,
};

} // namespace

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
        .playStatus = 3,
        .logTag = "RereZa_DodeDa",
        .verdictLogTag = "RereZa_DodeDa",
        .burySpacingSteps = 5,
        .freeSnapshot = {.size = 23, .seconds = 6, .totals = 7, .outCardTime = -1},
        .playSnapshot = &kPlaySnapshot,
        .lastSnapshotStatus = 3,
        .summary = {.size = 48, .points = 0, .totals = 32, .narrow = false, .marks = 16},
        .partnerSitsOpposite = true,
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

void RereZa_DodeDaScene::ClearLookerSides() {
    PartnerGameScene::ClearLookerSides();
    for (int i = 0; i < 3; ++i) {
        Show(Seek(("Image_Z_DodeDa_" + std::to_string(i)).c_str()), false);
        Show(Seek(("Image_X_DodeDa_" + std::to_string(i)).c_str()), false);
    }
}
