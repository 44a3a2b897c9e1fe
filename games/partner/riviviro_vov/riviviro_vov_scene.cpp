#include "games/partner/riviviro_vov/riviviro_vov_scene.h"

#include <string>

#include "core/util/game_log.h"
#include "engine/input.h"
#include "engine/widgets/widget.h"
#include "games/partner/table/partner_messages.h"

using partner::PartnerRulesOf;

namespace {

// Its records: the start with the throw limit and the surrender button, the trump code, the bottom with the
// knocks and the dog call, the bury, the play with the dog's reveal, the point cards with the level flag,
// the end with its per-seat narrow values and the result, and the colour click and colour choice.
// clang-format off
constexpr partner::msg::RecordShape kRecords{
    .start = {.size = 33, .firstSeat = 6, .hand = 8, .dealSeconds = 28, .cellScore = 0,
              .dealSecondsByte = true, .banker = -1, .levelFlag = -1, .levelBanker = -1, .levelOther = -1,
              .callRank = -1, .throwFailLimit = 30, .showGameEnd = 31, .aloneFlag = 32},
    .begin = {.size = 0, .callRank = -1, .skipCallDraw = -1, .throwFailLimit = -1},
    .select = {.size = 6, .trump = 2, .trumpIsCode = true, .showSeat = 3, .voiceFlags = 4,
               .displaySeatOnly = true},
    .back = {.size = 64, .seconds = 2, .bottom = 3, .hand = 11, .banker = 45, .flag = 59, .wideFlag = false,
             .knockCount = 46, .knockEnable = 47, .dogEnable = 53, .knockPhase = 60, .dogPhase = 61,
             .knockChair = 62, .knockCode = 63},
    .bury = {.sub = 209, .size = 64, .cards = 3, .countAt = 0, .partnerAt = 0},
    .out = {.size = 82, .cards = 14, .count = 42, .seat = 10, .next = 12, .index = 43, .seconds = 44,
            .leader = 45, .throwFlag = 46, .fail = 47, .failCount = 75, .partnerShown = 80},
    .score = {.size = 3, .seat = 2, .count = 1, .wideCount = false, .cards = 3, .marks = -1, .levelFlag = 0},
    .end = {.size = 112, .cardScore = {0, 4}, .outError = {104, 1}, .points = {80, 2}, .score = {40, 4},
            .total = {60, 4}, .failedThrows = {99, 1}, .bottom = 90, .bottomTimes = 98, .bankerLost = -1,
            .wideBankerLost = false, .endDouble = -1, .result = 110, .stage = -1, .xianText = -1,
            .bankerText = -1},
    .colour = {.sub = 207, .size = 6, .chooseSub = 211},
};
// clang-format on

// By trump code: the four twos, then the small and the big joker.
const char* const kColourButtons[] = {"Button_FangKuai", "Button_MeiHua", "Button_HongTao",
                                      "Button_HeiTao",   "Button_Joker1", "Button_Joker0"};
} // namespace

const partner::TableSettings& RiviViro_VOVTableSettings() {
    static const partner::TableSettings kSettings{
        .records = &kRecords,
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
        .endClockKind = RiviViro_VOVScene::CLOCK_VOV_END,
        .readyNeedsTenCells = true,
        .readyKeepsEndPanel = true,
        .randomVoices = true,
        .hasSideDigits = false,
        .hasDrawRows = false,
        .inlineCommands = false,
        .buryStatus = 4,
        .otherBuryStatus = 6,
        .playStatus = 8,
        .logTag = "RiviViro_VOV",
        .verdictLogTag = "RiviViro_VOVScene",
        .freeSnapshot = {.size = 27, .seconds = 26, .totals = 4, .outCardTime = -1},
        .summary = {.size = 20, .points = 0, .totals = 10, .narrow = true, .marks = -1},
        .surrenderButtonBuries = true,
        .endClearHidesReady = true,
        .trumpPanel = "Panel_ChooseColor",
        .colourButtons = kColourButtons,
        .colourButtonCount = 6,
        .colourButtonsOpenAsDealt = true,
        .startResetsTable = true,
        .playClosesCalling = true,
        .failedThrowFlashNeedsOneCard = true,
        .throwFailsLimited = true,
        .playedRowSpacing = 50.f,
        .playClockKind = partner::PartnerTableScene::CLOCK_END,
        .trickWinnerIsNext = true,
        .voices = {.twoDecks = true,
                   .throwType = 5,
                   .namesRankTrumps = true,
                   .points = partner::Voices::Points::kOrPoints,
                   .winsOnAnyPlay = false,
                   .winsMale = 2,
                   .winsFemale = 2},
        .throwPenalty = partner::ThrowPenalty::kLowByte,
        .onlyFirstLevelAnimates = true,
        .dogCallViewer = true,
        .scoreLevels = {0, 85, 180, 240, 0},
        .pointsFlight = {680.f, 160.f, 650.f},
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

bool RiviViro_VOVScene::RestoreGame(uint8_t status, const uint8_t* p, uint16_t size) {
    if (status > 8) {
        LayTableAnew();
        return true;
    }
    return p && RestoreVov(status, p, size);
}

// The summary writes the points of the seats that are neither banker nor dog.
void RiviViro_VOVScene::ShowSummarySides(int64_t, int64_t others) {
    SetText(Seek("Text_Xian_Score"), std::to_string(others));
}

void RiviViro_VOVScene::BindGameCommands() {
    const char* const colours[] = {"Button_Joker0", "Button_Joker1",  "Button_FangKuai",
                                   "Button_MeiHua", "Button_HongTao", "Button_HeiTao"};
    for (int i = 0; i < 6; ++i)
        BindCommand(colours[i], CMD_VOV_JOKER0 + i);
    BindCommand("Btn_Qiao0", CMD_VOV_QIAO);
    BindCommand("Btn_Qiao1", CMD_VOV_NO_QIAO);
    BindCommand("Btn_Find_dog", CMD_VOV_FIND_DOG);
    BindCommand("Btn_Du_Da", CMD_VOV_DU_DA);
    BindCommand("FindButton_10", CMD_VOV_FIND);
    for (int i = 0; i < 10; ++i)
        BindCommand(("FindButton_" + std::to_string(i)).c_str(), CMD_VOV_FIND_FIRST + i);
}

void RiviViro_VOVScene::InitGameWidgets() {
    if (auto* end = dynamic_cast<gx::ui::Widget*>(Seek(Seek("Panel_bk"), "Btn_Game_End"))) {
        end->setTouchEnabled(true);
        end->addTouchEventListener([this](gx::Ref*, gx::ui::TouchEventType type) {
            if (type == gx::ui::TouchEventType::ENDED) OnTouchGameEnd();
        });
    }
    gx::Node* viewBottom = m_pRoot->getChildByName("Panel_BaseCard");
    if (!viewBottom) return;
    // While the banker calls the dog the viewer swallows what lands on it; the table hears those touches
    // first, as it hears the hand's.
    gx::TouchListener* listener = gx::TouchListener::create();
    listener->onTouchBegan = [this, viewBottom](gx::Touch* t, gx::Event* e) {
        const gx::Vec2 local = viewBottom->convertToNodeSpace(t->getLocation());
        const gx::Size& size = viewBottom->getContentSize();
        if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height) return false;
        return onTouchBegan(t, e);
    };
    listener->onTouchMoved = [this](gx::Touch* t, gx::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](gx::Touch* t, gx::Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](gx::Touch* t, gx::Event* e) { onTouchCancelled(t, e); };
    viewBottom->addTouchListener(listener);
}

// The round's knock, colour and dog values go back to their start, the bottom viewer closes and the
// names and counts of the left-back view are emptied. The result count-down's length is the table's, from
// its snapshot, and outlives the rounds.
void RiviViro_VOVScene::ResetGameParts() {
    m_bMasterCode = kNoChairByte;
    m_bMasterImage = kNoChairByte;
    m_bQiaoEnable = {};
    m_bDogEnable = {};
    m_bQiaoChair = kNoChairByte;
    m_bQiaoCode = kNoChairByte;
    m_bQiaoStage = 0;
    m_bDogCard = 0;
    m_bTrumpSeat = kNoChairByte;
    m_bAloneAnimation = 0;
    m_bFlaggedOthers = false;
    m_bThrowFailCount = 0;
    OnBtnCmdViewBaseCard2(false);
    for (const char* name : {"Text_Zhuang_Name", "Text_Dog_Name", "Text_Qiao_Zhu_Count", "Text_Xian_Score"})
        SetText(Seek(name), "");
    // As the table is built: the banker's name waits for its banker, the other side's points line stays.
    Show(Seek("Text_Zhuang_Name"), false);
    Show(Seek("Text_Xian_Score"), true);
    if (auto* dog = dynamic_cast<gx::ui::Widget*>(Seek("Btn_Find_dog"))) {
        Show(dog->getParent(), false);
        dog->setEnabled(false);
    }
}

// Its colour buttons carry the jokers too, and its calling has the knocks, the dog and the called card.
void RiviViro_VOVScene::OnGameCommand(int command) {
    if (command >= CMD_VOV_JOKER0 && command < CMD_VOV_JOKER0 + 6) {
        static const uint8_t kColours[] = {5, 4, 0, 1, 2, 3};
        OnBtnCmdClickCardColor(kColours[command - CMD_VOV_JOKER0]);
        return;
    }
    if (command >= CMD_VOV_FIND_FIRST && command < CMD_VOV_FIND_FIRST + 10) {
        if (IsPangGuan()) return;
        m_bFindSelect = static_cast<uint8_t>(command - CMD_VOV_FIND_FIRST);
        SetButtonImage(m_bFindSelect);
        return;
    }
    switch (command) {
    case CMD_VOV_QIAO:
        OnBtnCmdQiao(true);
        return;
    case CMD_VOV_NO_QIAO:
        OnBtnCmdQiao(false);
        return;
    case CMD_VOV_FIND_DOG:
        OnBtnFindDog_DuDa(false);
        return;
    case CMD_VOV_DU_DA:
        OnBtnFindDog_DuDa(true);
        return;
    case CMD_VOV_FIND:
        OnBtnFindCard();
        return;
    default:
        return;
    }
}

// The chat bubbles sit at the layout's own spots.
bool RiviViro_VOVScene::GetBubblePosition(uint16_t chair, gx::Vec2& point) {
    const uint16_t view = ViewOf(chair);
    if (view == kNoChair) return true;
    if (view > 4) return true;
    if (gx::Node* spot = Seek(Seek("Panel_bk"), ("chat_msg" + std::to_string(view)).c_str()))
        point = spot->getPosition();
    return view >= 3;
}

// While the banker calls the dog the bottom viewer takes touches with the hand.
void RiviViro_VOVScene::OnCallingTouchBegan(const gx::Vec2& world, bool handCardSelected) {
    if (m_bGameStatus == 7) ViewerTouchBegan(world, handCardSelected);
}

// A release re-checks the knock in the knock turns and the dog call's card in the dog call.
void RiviViro_VOVScene::OnCallingTouchEnded() {
    if (m_bGameStatus == 2 || m_bGameStatus == 5) {
        CCLogEx("RiviViro_VOV onTouchEnded 222");
        if (auto* knock = dynamic_cast<gx::ui::Widget*>(Seek("Btn_Qiao0"))) knock->setEnabled(VerdictQiaoCard());
    } else if (m_bGameStatus == 7) {
        ViewerTouchEnded();
        CCLogEx("RiviViro_VOV onTouchEnded 333");
        if (auto* dog = dynamic_cast<gx::ui::Widget*>(Seek("Btn_Find_dog"))) dog->setEnabled(VerdictFindDog());
        m_ViewBottomContrl.UnSelecteAllCard();
    }
}

// A looker's other-side points go with the result.
void RiviViro_VOVScene::ClearLookerSides() { SetText(Seek("Text_Xian_Score"), ""); }
