#include "games/partner/riviviro_vov/riviviro_vov_scene.h"

#include "games/partner/table/partner_messages.h"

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

// The voice and lucky buttons sit where this layout puts them.
gx::Vec2 RiviViro_VOVScene::GetVoiceBtnPos() {
    if (gx::Node* n = Seek(Seek("Panel_bk"), "btn_voice")) return n->getPosition();
    return {};
}

gx::Vec2 RiviViro_VOVScene::GetLuckyBtnPos() {
    if (gx::Node* n = Seek(Seek("Panel_bk"), "btn_lucky")) return n->getPosition();
    return {};
}

bool RiviViro_VOVScene::OnGameMessage(uint16_t sub, const void* data, uint16_t size) {
    namespace msg = partner::msg;
    switch (sub) {
    case msg::SUB_S_122:
        return OnSubViewQiaoPai(data, size);
    case msg::SUB_S_USER_IN_AGAIN:
        return OnSubUserInAgain(data, size);
    case msg::SUB_S_SELECT_DOG:
        return OnSubSelectDogCard(data, size);
    case msg::SUB_S_VIEW_COLOR:
        return OnSubViewChooseColor(data, size);
    default:
        return true;
    }
}
