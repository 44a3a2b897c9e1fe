#include "games/partner/rerudo_forty/rerudo_forty_scene.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "core/state/global_units.h"
#include "core/state/records.h"
#include "core/util/node_steps.h"
#include "engine/widgets/widget.h"
#include "games/partner/table/partner_messages.h"

using partner::PartnerRulesOf;

namespace {

// Its records: the start with the banker, the side ranks and the call rank, the card draw with the call
// rank and the throw limit, the trump with the calling seat, the bottom with its wide flag, the bury with
// its count and the opposite seat, the play, the point cards, and the end with the stage and its texts.
// clang-format off
constexpr partner::msg::RecordShape kRecords{
    .start = {.size = 48, .firstSeat = 8, .hand = 11, .dealSeconds = 0, .cellScore = 4,
              .dealSecondsByte = false, .banker = 9, .levelFlag = 10, .levelBanker = 45, .levelOther = 46,
              .callRank = 47, .throwFailLimit = -1, .showGameEnd = -1, .aloneFlag = -1},
    .begin = {.size = 13, .callRank = 10, .skipCallDraw = 11, .throwFailLimit = 12},
    .select = {.size = 3, .trump = 1, .trumpIsCode = false, .showSeat = 2, .voiceFlags = -1},
    .back = {.size = 53, .seconds = 0, .bottom = 1, .hand = 10, .banker = 47, .flag = 49, .wideFlag = true,
             .knockCount = -1, .knockEnable = -1, .dogEnable = -1, .knockPhase = -1, .dogPhase = -1,
             .knockChair = -1, .knockCode = -1},
    .bury = {.sub = 109, .size = 53, .cards = 1, .countAt = 9, .partnerAt = 48},
    .out = {.size = 108, .cards = 36, .count = 69, .seat = 32, .next = 34, .index = 70, .seconds = 71,
            .leader = 72, .throwFlag = 73, .fail = 74, .failCount = 107, .partnerShown = -1},
    .score = {.size = 5, .seat = 4, .count = 0, .wideCount = true, .cards = 5, .marks = -1, .levelFlag = -1},
    .end = {.size = 117, .cardScore = {8, 4}, .outError = {-1, 4}, .points = {40, 4}, .score = {56, 4},
            .total = {84, 4}, .failedThrows = {113, 1}, .bottom = 100, .bottomTimes = 108, .bankerLost = 109,
            .wideBankerLost = true, .endDouble = -1, .result = -1, .stage = 72, .xianText = 76,
            .bankerText = 80},
    .colour = {.sub = 106, .size = 3, .chooseSub = 0},
};
// clang-format on

// Where its playing snapshot keeps the fields the shared restore reads.
constexpr partner::PlaySnapshot kPlaySnapshot{
    .size = 1008,
    .block = 33,
    .banker = 402,
    .trump = 403,
    .partner = 405,
    .bottom = 406,
    .cell = 356,
    .scores = 415,
    .handCount = 547,
    .hands = 551,
    .tableCount = 683,
    .table = 687,
    .lastCount = 819,
    .last = 823,
    .lastWinner = 955,
    .current = 956,
    .lead = 957,
    .leadCount = 990,
    .seconds = 376,
    .totals = 320,
    .firstSeat = 396,
};

} // namespace

const partner::TableSettings& RerUdo_FortyTableSettings() {
    static const partner::TableSettings kSettings{
        .records = &kRecords,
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
        .womanThrowVoiceNumbered = true,
        .dealStatus = 2,
        .buryStatus = 3,
        .logTag = "RerUdo_Forty",
        .verdictLogTag = "RerUdo_FortyScene",
        .freeSnapshot = {.size = 27, .seconds = 22, .totals = 4, .outCardTime = 23},
        .playSnapshot = &kPlaySnapshot,
        .firstSnapshotStatus = 2,
        .lastSnapshotStatus = 4,
        .summary = {.size = 32, .points = 0, .totals = 16, .narrow = false, .marks = -1},
        .wideSurrenderFlag = true,
        .partnerSitsOpposite = true,
        .endClearHidesReady = true,
        .dealDispatchesCallRank = true,
        .drawStatus = 2,
        .drawTimes = {1.5f, 0.3f, 1.7f, 1.8f},
        .trumpCardAtCaller = true,
        .trumpVoiceNamesColour = true,
        .playClosesCalling = true,
        .playHidesRankDraw = true,
        .throwFailsLimited = true,
        .voices = {.twoDecks = true,
                   .points = partner::Voices::Points::kWomanNumbered,
                   .winsOnAnyPlay = false,
                   .winsMale = 3,
                   .winsFemale = 4},
        .outErrorIsStage = true,
        .throwPenalty = partner::ThrowPenalty::kSigned,
        .friendRoomResultUnclocked = true,
        .restoreClearsCompleteTrick = true,
    };
    return kSettings;
}

namespace {

constexpr uint16_t kSubPrivateRule = 300;

// The language table's round counters take one or two numbers for their "%d"s; any other conversion in
// a text stays as written.
std::string WithNumbers(const char* format, std::initializer_list<long long> numbers) {
    std::string text = format;
    size_t from = 0;
    for (long long n : numbers) {
        const size_t at = text.find("%d", from);
        if (at == std::string::npos) break;
        const std::string digits = std::to_string(n);
        text.replace(at, 2, digits);
        from = at + digits.size();
    }
    return text;
}

bool FriendRoom() {
    return (CGlobalUnits::getInstance()->m_ServerConfig.dwServerRule & SERVER_RULE_FRIEND) != 0;
}

} // namespace

void RerUdo_FortyScene::EventCreateFriendRoomSuccess(const uint32_t* model) {
    SendPrivateCustomRule(model);
    SetCustomRuleUI();
}

void RerUdo_FortyScene::SendPrivateCustomRule(const uint32_t* model) {
    if (!FriendRoom() || !model) return;
    uint8_t record[8];
    for (int i = 0; i < 8; ++i)
        record[i] = static_cast<uint8_t>(model[i / 4] >> (8 * (i % 4)));
    if (m_pGameFrameUI)
        m_pGameFrameUI->SendData(partner::msg::kMainGame, kSubPrivateRule, record, sizeof record);
    static const uint32_t kSeconds[] = {15, 30, 60, 120};
    m_nOutCardTime = model[0] < 4 ? kSeconds[model[0]] : 15;
}

void RerUdo_FortyScene::UpdateFriendRoomCustomRule(const CMD_GF_CustomRuleResult* reply) {
    if (!reply) return;
    m_nPlayedRounds = reply->nPlayedRounds;
    m_nTotalRounds = reply->nTotalRounds;
    SetCustomRuleUI();
}

bool RerUdo_FortyScene::OnGameMessage(uint16_t sub, const void* data, uint16_t size) {
    namespace msg = partner::msg;
    switch (sub) {
    case msg::SUB_S_122:
        return OnSubGameBegin(data, size);
    case msg::SUB_S_USER_IN_AGAIN:
        return OnSubUserInAgain(data, size);
    case msg::SUB_S_HISTORY_SCORE:
        return OnSubHistoryScore(data, size);
    case kSubPrivateRule:
        return OnSubPrivateRule(data, size);
    default:
        return true;
    }
}

bool RerUdo_FortyScene::OnSubPrivateRule(const void* data, uint16_t size) {
    if (!data || size < 4) return false;
    m_nOutCardTime = partner::msg::Le32(static_cast<const uint8_t*>(data));
    return true;
}

void RerUdo_FortyScene::SetCustomRuleUI() {
    if (!FriendRoom()) return;
    gx::Node* bk = Seek("Panel_bk");
    if (gx::Node* rounds = Seek(bk, "Text_JuShu")) {
        CGlobalUnits* global = CGlobalUnits::getInstance();
        if (m_nTotalRounds == -1) {
            if (const char* format = global->language("PrivateRoomGameNo"))
                SetText(rounds, WithNumbers(format, {static_cast<long long>(m_nPlayedRounds) + 1}));
        } else if (const char* format = global->language("PrivateRoomGameNo2")) {
            // Compared as unsigned, as the counter always was.
            const uint32_t next = static_cast<uint32_t>(m_nPlayedRounds) + 1;
            const uint32_t shown = std::min(next, static_cast<uint32_t>(m_nTotalRounds));
            SetText(rounds, WithNumbers(format, {static_cast<int32_t>(shown), m_nTotalRounds}));
        }
    }
    gx::Node* time = Seek(bk, "Text_OutCardTime");
    gx::Node* title = Seek(bk, "Text_OutCardTitle");
    if (time && title) {
        Show(time, true);
        Show(title, true);
        SetText(time, std::to_string(m_nOutCardTime) + "s");
    }
}

void RerUdo_FortyScene::ShowLevelPictures(uint8_t red, uint8_t black) {
    gx::Node* banker = Seek("Image_Z_Da");
    gx::Node* other = Seek("Image_X_Da");
    const std::string redPicture = GameLogic().GetCardValuePng(red, true);
    const std::string blackPicture = GameLogic().GetCardValuePng(black, false);
    if (auto* image = dynamic_cast<gx::ui::ImageView*>(banker); image && !redPicture.empty())
        image->loadTexture(redPicture);
    if (auto* image = dynamic_cast<gx::ui::ImageView*>(other); image && !blackPicture.empty())
        image->loadTexture(blackPicture);
    if (other) other->setOpacity(150);
    Show(banker, true);
    Show(other, true);
}

// The failed throws are counted per round; the snapshot of a running round brings its own count.
void RerUdo_FortyScene::ResetGameParts() {
    SetCallRank(255);
    m_bThrowFailCount = 0;
    m_bSkipCallDraw = false;
    m_bDealBegun = false;
    m_bCallCardChair = kNoChairByte;
}

bool RerUdo_FortyScene::GetBubblePosition(uint16_t chair, gx::Vec2& point) {
    const uint16_t view = ViewOf(chair);
    if (view == kNoChair) return false;
    const gx::Vec2 at = SeatWorldPosition(view);
    if (view <= 1) {
        point = gx::Vec2(at.x + 85.f, at.y - 15.f);
        return false;
    }
    point = view == 2 ? gx::Vec2(at.x - 85.f, at.y - 15.f) : gx::Vec2(at.x - 90.f, at.y - 35.f);
    return true;
}

// Each colour button shows the call rank's card of its colour (the ace's picture is number 1).
void RerUdo_FortyScene::ShowColourRank() {
    const int rank = m_bCallRank == 14 ? 1 : m_bCallRank;
    for (uint8_t c = 0; c < 4; ++c)
        if (auto* button = dynamic_cast<gx::ui::Button*>(ColourButton(c))) {
            const std::string name = node_steps::Format("scard/%d_%d.png", c, rank);
            button->loadTextures(name, name, name);
        }
}

// The start names the call rank, which the colour buttons show as its cards, and the two sides' ranks.
void RerUdo_FortyScene::OnStartParts(const partner::msg::GameStart& start) {
    // The call-rank draw ends with its panel: the status stays 2 through the deal, so the draw would
    // otherwise go on sounding, and end in its animation, behind the hidden panel.
    Show(Seek("Panel_Choose"), false);
    unschedule("partner_choose");
    m_bDealBegun = true;
    SetCallRank(start.callRank);
    // No throw of the new round has failed yet, whatever path led from the last round to this one.
    m_bThrowFailCount = 0;
    RefreshThrowFailText();
    ShowColourRank();
    // The record names the ranks by side; the table keeps them by the pair of seats holding them.
    const bool oddBanker = start.banker == 1 || start.banker == 3;
    m_bTeamLevel = oddBanker ? std::array<uint8_t, 2>{start.levelOther, start.levelBanker}
                             : std::array<uint8_t, 2>{start.levelBanker, start.levelOther};
    if (start.levelFlag != 0) {
        ShowLevelPictures(start.levelBanker, start.levelOther);
    } else {
        m_bBankerChair = start.banker;
        if (start.banker != kNoChairByte) ShowSeatFlags(start.banker);
        UpdateViewState();
    }
}

// A round whose banker is still to be drawn keeps the first-seat text up.
void RerUdo_FortyScene::OnDealStarted(const partner::msg::GameStart& start) {
    if (start.banker == kNoChairByte && start.levelFlag == 1) Show(Seek("FirstUserText"), true);
}

// The card draw names the call rank and the throw limit, and whether the call-rank draw is skipped.
void RerUdo_FortyScene::OnBeginParts(const partner::msg::GameBegin& begin) {
    m_bSkipCallDraw = begin.skipCallDraw;
    m_bDealBegun = false;
    m_bThrowFailLimit = begin.throwFailLimit;
    SetCallRank(begin.callRank);
    RefreshThrowFailText();
}

// After the card draw comes the call-rank draw, unless the record skipped it or the deal has begun (a
// start that came before the seat exchange was over).
void RerUdo_FortyScene::OnDrawCleared() {
    m_nChooseCounter = 0;
    if (m_bGameStatus == 2 && !m_bSkipCallDraw && !m_bDealBegun) {
        Show(Seek("Panel_Choose"), true);
        schedule([this](float) { PlayChoosePokerCount(); }, 0.1f, "partner_choose");
    } else {
        Show(Seek("Panel_Choose"), false);
    }
}

// The trump shows as the sides' view state rather than a picture at the seat.
bool RerUdo_FortyScene::ShowTrumpAtBanker(uint16_t, uint8_t, const tagUserInfo*) {
    UpdateViewState();
    return false;
}

void RerUdo_FortyScene::OnBottomArrived(const partner::msg::SendBack&) {
    Show(Seek("SelectBanker"), false);
    Show(Seek("FirstUserText"), false);
}

// The bury has a status of its own.
int RerUdo_FortyScene::BuryClock(const partner::msg::SendBack&) {
    m_bGameStatus = m_Settings.buryStatus;
    return CLOCK_KOU_DI;
}

// Each play redraws the sides' view state and carries the turn's time.
void RerUdo_FortyScene::OnPlayTaken(const partner::msg::OutCard& play) {
    UpdateViewState();
    m_nOutCardTime = play.seconds;
}

// A leader beyond the four seats is measured from the first.
uint8_t RerUdo_FortyScene::TrickLeader(const partner::msg::OutCard& play, bool) {
    return play.leader > 3 ? 0 : play.leader;
}
