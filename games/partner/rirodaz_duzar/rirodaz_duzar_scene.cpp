#include "games/partner/rirodaz_duzar/rirodaz_duzar_scene.h"

#include <string>

#include "engine/widgets/widget.h"
#include "games/partner/table/partner_messages.h"

using partner::PartnerRulesOf;

namespace {

// Where its playing snapshot keeps the fields the shared restore reads.
constexpr partner::PlaySnapshot kPlaySnapshot{
    .size = 1304,
    .block = 38,
    .banker = 6,
    .trump = 7,
    .partner = 9,
    .bottom = 12,
    .cell = 20,
    .scores = 24,
    .handCount = 234,
    .hands = 239,
    .tableCount = 429,
    .table = 434,
    .lastCount = 624,
    .last = 629,
    .lastWinner = 819,
    .current = 820,
    .lead = 821,
    .leadCount = 859,
    .seconds = 860,
    .totals = 1264,
    .firstSeat = -1,
};

} // namespace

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
        .burySpacingSteps = 6,
        .freeSnapshot = {.size = 27, .seconds = 6, .totals = 7, .outCardTime = -1},
        .playSnapshot = &kPlaySnapshot,
        .lastSnapshotStatus = 4,
        .absentSnapshotTaken = true,
        .summary = {.size = 42, .points = 22, .totals = 2, .narrow = false, .marks = -1},
        .summaryKeepsScoreButtons = true,
        .bankerMaySurrender = true,
        .lookerSeesLastTrick = true,
        .lastWinnerOffScreenEndsRestore = true,
        .scoreLevels = {0, 120, 160, 180, 200},
        .scoreLevelCount = 5,
        .pointsFlight = {667.f, 120.f, 700.f},
    };
    return kSettings;
}

void RirOdaz_DuZarScene::updateRoomNumber(std::string text) { SetText(Seek("roomnumber"), text); }

bool RirOdaz_DuZarScene::OnGameMessage(uint16_t sub, const void* data, uint16_t size) {
    namespace msg = partner::msg;
    switch (sub) {
    case msg::SUB_S_USER_LEAVE:
        return OnSubUserLeave(data, size);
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

void RirOdaz_DuZarScene::BindGameCommands() {
    PartnerGameScene::BindGameCommands();
    for (int i = 0; i < 10; ++i)
        BindCommand(("FindButton_" + std::to_string(i)).c_str(), CMD_FIND_FIRST + i);
    BindCommand("FindButton_10", CMD_FIND_CONFIRM);
}

// The partner's name, the other side's points and the called card start hidden.
void RirOdaz_DuZarScene::InitGameWidgets() {
    gx::Node* bk = Seek("Panel_bk");
    if (gx::Node* n = Seek(bk, "Image_FindCard")) Show(n->getParent(), false);
    if (gx::Node* n = Seek(bk, "Text_Score")) {
        Show(n, false);
        Show(n->getParent(), false);
    }
    if (gx::Node* n = Seek(bk, "Text_Ban_Name")) {
        SetText(n, "");
        Show(n->getParent(), false);
    }
}

void RirOdaz_DuZarScene::ResetGameParts() {
    if (gx::Node* n = Seek("Text_Score")) {
        Show(n, false);
        Show(n->getParent(), false);
    }
    if (gx::Node* n = Seek("Text_Ban_Name")) {
        SetText(n, "");
        Show(n->getParent(), false);
    }
    if (gx::Node* n = Seek("Image_FindCard")) Show(n->getParent(), false);
    Show(Seek("Image_FindType"), false);
}

void RirOdaz_DuZarScene::OnGameCommand(int command) {
    const bool lookon = IsPangGuan();
    if (command >= CMD_FIND_FIRST && command < CMD_FIND_FIRST + 10) {
        if (lookon) return;
        m_bFindSelect = static_cast<uint8_t>(command - CMD_FIND_FIRST);
        SetButtonImage(m_bFindSelect);
        return;
    }
    if (command == CMD_FIND_CONFIRM) {
        if (lookon || !m_pGameFrameUI) return;
        uint8_t record[3] = {0, GetFindCard(m_bFindSelect), m_bFindSelect};
        m_pGameFrameUI->SendData(partner::msg::kMainGame, partner::msg::SUB_S_FIND_CARD, record, sizeof record);
        Show(Seek("Panel_FindUser"), false);
        return;
    }
    PartnerGameScene::OnGameCommand(command);
}

bool RirOdaz_DuZarScene::GetBubblePosition(uint16_t chair, gx::Vec2& point) {
    const uint16_t view = ViewOf(chair);
    if (view == kNoChair) return false;
    const gx::Vec2 at = SeatWorldPosition(view);
    if (view <= 2) {
        point = gx::Vec2(at.x + 80.f, at.y - 30.f);
        return false;
    }
    point = gx::Vec2(at.x - 120.f, at.y - 30.f);
    return true;
}
