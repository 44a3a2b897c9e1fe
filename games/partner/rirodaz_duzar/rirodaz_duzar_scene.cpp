#include "games/partner/rirodaz_duzar/rirodaz_duzar_scene.h"

#include "games/partner/table/partner_messages.h"

using partner::PartnerRulesOf;

const partner::TableSettings& RirOdaz_DuZarTableSettings() {
    static const partner::TableSettings kSettings{
        .game = partner::Game::RirOdazDuZar,
        .kind = RirOdaz_DuZarScene::kKindID,
        .seats = 5,
        .handCount = CRirOdaz_DuZarGameLogic::kHandCount,
        .bottomCount = CRirOdaz_DuZarGameLogic::kBottomCount,
        .scoreSlots = 36,
        .resources = {"Game/RirOdaz_DuZar", "Game/RirOdaz_DuZar/RirOdaz_DuZarLayer.csb",
                      "RirOdaz_DuZar_FRISTGAME1"},
        .region7 = {nullptr, nullptr, nullptr},
        .plist = nullptr,
        .plistTexts = 0,
        .row = {.capacity = 38,
                .handSize = 31,
                .leftWhenLong = true,
                .dealRank = 0,
                .isMaster = &PartnerRulesOf<CRirOdaz_DuZarGameLogic>::IsMasterWith},
        .wideTrusteeFlag = false,
        .endClockKind = 60204,
        .readyNeedsTenCells = false,
        .readyKeepsEndPanel = false,
        .randomVoices = false,
        .hasSideDigits = false,
        .hasDrawRows = false,
        .inlineCommands = true,
        .followTakesCopies = true,
    };
    return kSettings;
}

void RirOdaz_DuZarScene::updateRoomNumber(std::string text) { SetText(Seek("roomnumber"), text); }

bool RirOdaz_DuZarScene::OnGameMessage(uint16_t sub, const void* data, uint16_t size) {
    namespace msg = partner::msg;
    switch (sub) {
    case msg::SUB_S_FIND_CARD:
        return OnSubFindCard(data, size);
    case msg::SUB_S_FIND_FINISH:
        return OnSubFindCardFinish(data, size);
    case msg::SUB_S_122:
        return OnSubUserInAgain(data, size);
    case msg::SUB_S_SEND_CARD2:
        return OnSubSendCard2(data, size);
    default:
        return true;
    }
}
