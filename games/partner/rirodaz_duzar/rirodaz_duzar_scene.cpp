/*
 * Describes one table to the shared partner scene and overrides the steps where its play differs.
 * The record offsets and settings are handed to the base class by the scene's constructor, and the
 * base then calls the overrides as messages, clicks and results come in. After the bury the banker
 * picks a choice on the call panel, confirms it, and the card goes to the server. The visibility
 * of Text_Score is shared state: it is hidden at set-up and reset, shown when the partner is found
 * or restored, and read as the sign that the other side's points may be displayed.
 */
#include "games/partner/rirodaz_duzar/rirodaz_duzar_scene.h"

#include <cstdio>
#include <string>

#include "core/state/records.h"
#include "core/util/text_util.h"
#include "engine/widgets/widget.h"
#include "games/partner/table/partner_messages.h"

using partner::PartnerRulesOf;

namespace {

// Its records: the start with the first seat and the hand, the bottom, the bury with its count, the play,
// the point cards, and the end with the doubled stake.
// clang-format off
constexpr partner::msg::RecordShape kRecords{
    .start = {.size = 48, .firstSeat = 0, .hand = 1, .dealSeconds = 40, .cellScore = 44,
              .dealSecondsByte = false, .banker = -1, .levelFlag = -1, .levelBanker = -1, .levelOther = -1,
              .callRank = -1, .throwFailLimit = -1, .showGameEnd = -1, .aloneFlag = -1},
    .begin = {.size = 0, .callRank = -1, .skipCallDraw = -1, .throwFailLimit = -1},
    .select = {.size = 2, .trump = 1, .trumpIsCode = false, .showSeat = -1, .voiceFlags = -1},
    .back = {.size = 54, .seconds = 0, .bottom = 1, .hand = 9, .banker = 52, .flag = 53, .wideFlag = false,
             .knockCount = -1, .knockEnable = -1, .dogEnable = -1, .knockPhase = -1, .dogPhase = -1,
             .knockChair = -1, .knockCode = -1},
    .bury = {.sub = 109, .size = 54, .cards = 1, .countAt = 8, .partnerAt = 0},
    .out = {.size = 126, .cards = 0, .count = 38, .seat = 39, .next = 41, .index = 43, .seconds = 84,
            .leader = 85, .throwFlag = 86, .fail = 87, .failCount = 125, .partnerShown = -1},
    .score = {.size = 5, .seat = 0, .count = 1, .wideCount = true, .cards = 5, .marks = -1, .levelFlag = -1},
    .end = {.size = 122, .cardScore = {8, 4}, .outError = {28, 4}, .points = {55, 4}, .score = {75, 4},
            .total = {101, 4}, .failedThrows = {-1, 1}, .bottom = 48, .bottomTimes = 95, .bankerLost = 100,
            .wideBankerLost = false, .endDouble = 121, .result = -1, .stage = -1, .xianText = -1,
            .bankerText = -1},
    .colour = {.sub = 106, .size = 2, .chooseSub = 0},
};
// clang-format on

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

// The settings are built on the first call and live until the program ends, so the returned
// reference and its pointers to kRecords and kPlaySnapshot stay valid for as long as a scene uses
// them.
const partner::TableSettings& RirOdaz_DuZarTableSettings() {
    static const partner::TableSettings kSettings{
        .records = &kRecords,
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
        .burySpacingSteps = 6,
        .freeSnapshot = {.size = 27, .seconds = 6, .totals = 7, .outCardTime = -1},
        .playSnapshot = &kPlaySnapshot,
        .lastSnapshotStatus = 4,
        .absentSnapshotTaken = true,
        .summary = {.size = 42, .points = 22, .totals = 2, .narrow = false, .marks = -1},
        .summaryKeepsScoreButtons = true,
        .bankerMaySurrender = true,
        .callMarkRank = 2,
        .startVoice = "kaishifanzhuang",
        .dealSortsCopy = true,
        .colourClickFollowSub = 300,
        .lookerSeesBuryClock = false,
        .shotBottomStartsBury = true,
        .lookerSeesPlayClock = false,
        .lastTrickSortsWinner = true,
        .voices = {.numberedTractors = true,
                   .redFiveLead = "redfive",
                   .cardNamedSingles = true,
                   .numberedThrees = true,
                   .winsMale = 6,
                   .winsFemale = 6},
        .hasPartnerFlags = true,
        .bankerLossSkipsBottom = true,
        .bottomVoice = partner::BottomVoice::kKeptOrTaken,
        .bottomFourTimes = true,
        .bottomOnceShown = false,
        .othersNeedBanker = true,
        .firstGamesShowPointsTip = true,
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
    // The shared messages do not come through this switch; it names the ones this table adds. A
    // handler's false, such as for a record that cannot be read, is passed on, while an unknown
    // number counts as handled.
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
    // The ten choices get consecutive commands so that OnGameCommand can get the choice back by
    // subtraction: FindButton_7 sends CMD_FIND_FIRST + 7, which becomes choice 7. FindButton_10 is
    // the confirm button and stands outside that range.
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
    // Hiding Text_Score is more than tidying: ShowTakenPoints takes a visible label to mean the
    // partner is known, so a label left visible would show the other side's points too early in
    // the next round.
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
    // A click on a choice is kept on this side and changes the picture; nothing is sent until the
    // confirm. A looker's click ends here and is not passed on to the base class.
    if (command >= CMD_FIND_FIRST && command < CMD_FIND_FIRST + 10) {
        if (lookon) return;
        m_bFindSelect = static_cast<uint8_t>(command - CMD_FIND_FIRST);
        SetButtonImage(m_bFindSelect);
        return;
    }
    if (command == CMD_FIND_CONFIRM) {
        if (lookon || !m_pGameFrameUI) return;
        // The record holds a zero, the card code the choice stands for, and the number of the
        // choice itself.
        uint8_t record[3] = {0, GetFindCard(m_bFindSelect), m_bFindSelect};
        m_pGameFrameUI->SendData(partner::msg::kMainGame, partner::msg::SUB_S_FIND_CARD, record, sizeof record);
        Show(Seek("Panel_FindUser"), false);
        return;
    }
    PartnerGameScene::OnGameCommand(command);
}

bool RirOdaz_DuZarScene::GetBubblePosition(uint16_t chair, gx::Vec2& point) {
    const uint16_t view = ViewOf(chair);
    // False does not mean failure here. A seat out of view returns false and leaves point
    // untouched, while views 0 to 2 return false with point set, so a caller cannot use the result
    // to tell whether point was filled.
    if (view == kNoChair) return false;
    const gx::Vec2 at = SeatWorldPosition(view);
    if (view <= 2) {
        point = gx::Vec2(at.x + 80.f, at.y - 30.f);
        return false;
    }
    // The higher views get the bubble on the other side of the seat: a seat at (900, 300) gives
    // (780, 270) and true, where a seat at (100, 300) in view 1 gives (180, 270) and false.
    point = gx::Vec2(at.x - 120.f, at.y - 30.f);
    return true;
}

// The trump colour's picture at the banker's seat ends the call: no side digits, no other flags.
bool RirOdaz_DuZarScene::ShowTrumpAtBanker(uint16_t bankerView, uint8_t colour,
                                           const tagUserInfo* bankerUser) {
    static const char* const kPictures[] = {"/res/fangkuai.png", "/res/meihua.png", "/res/hongtao.png",
                                            "/res/heitao.png"};
    gx::Node* zhu = SeatPart(bankerView, "Image_Zhu");
    // A colour of 4 or more has no picture and no voice, so the widget keeps what it had, yet the
    // picture and the banker's flag are still shown.
    if (colour < 4) LoadImage(zhu, Path(kPictures[colour]));
    Show(zhu, true);
    Show(SeatPart(bankerView, "UserFlag_zhuang"), true);
    if (bankerUser && colour < 4) GamePlaySound(bankerUser->cbGender != 0, "wang_" + std::to_string(colour));
    return true;
}

// The bury done, the banker calls the partner by a king or an ace of a colour other than the trump.
bool RirOdaz_DuZarScene::OpenCallAfterBury(const partner::msg::SendBack& back, bool ownBanker) {
    // Status 3 is the call phase; RestorePlaySides rebuilds the same panel or waiting message from
    // it for a player who comes back.
    m_bGameStatus = 3;
    SetGameClock(back.banker, CLOCK_BOTTOM, back.seconds);
    // A looker watching the banker waits for the call with the others.
    if (!ownBanker || IsPangGuan()) {
        Show(Seek("Image_MsgBk"), true);
        Show(Seek("Image_Msg1"), false);
        Show(Seek("Image_Msg2"), true);
        return true;
    }
    SetButtonImage(255);
    const uint8_t trump = m_GameLogic.GetMasterColor();
    int slot = 1;
    // The three colours that are not trump fill the slots in rising order. With trump 1, colours
    // 0, 2 and 3 take slots 1, 2 and 3: their kings go on FindButton_1 to 3 and their aces on
    // FindButton_6 to 8. The slot limit keeps the loop to three even when the trump is none of the
    // four colours.
    for (uint8_t colour = 0; colour < 4 && slot <= 3; ++colour) {
        if (colour == trump) continue;
        char picture[96];
        // The shift binds before the or, so colour 2 gives 0x2D for the king and 0x2E for the ace,
        // and the pictures are 2D.png and 2E.png.
        std::snprintf(picture, sizeof picture, "%s/res/%02X.png", m_strResFolder.c_str(), colour << 4 | 0x0D);
        if (auto* b = dynamic_cast<gx::ui::Button*>(Seek(("FindButton_" + std::to_string(slot)).c_str())))
            b->loadTextureNormal(picture);
        std::snprintf(picture, sizeof picture, "%s/res/%02X.png", m_strResFolder.c_str(), colour << 4 | 0x0E);
        if (auto* b = dynamic_cast<gx::ui::Button*>(Seek(("FindButton_" + std::to_string(slot + 5)).c_str())))
            b->loadTextureNormal(picture);
        ++slot;
    }
    Show(Seek("Panel_FindUser"), true);
    // View 0 is the own seat. The button for the bottom depends on SeesCards, while the last-trick
    // button is shown to the banker either way.
    Show(SeatPart(0, "Button_BaseCard"), SeesCards());
    Show(Seek("Button_LastCard"), true);
    return true;
}

// The result shows the stakes won or lost ("dao"): four for the banker's loss against one for each of the
// others, else the own seat's card score in cells; in a friend room the sides' points are in cells too.
void RirOdaz_DuZarScene::ShowResultSides(gx::Node* panel, const tagUserInfo& me, ResultSides& sides) {
    const int seats = m_Settings.seats;
    gx::Node* flag = Seek(panel, "Image_WinFlag");
    // A doubled end counts each stake twice, so after a banker's loss the banker's panel shows 8
    // and another seat's panel shows 2.
    const int stake = m_bEndDouble ? 2 : 1;
    gx::Node* dao = Seek(panel, "Image_DaoWin");
    auto* num = dynamic_cast<gx::ui::TextAtlas*>(Seek(panel, "Text_DaoNum"));
    if (m_bBankerLost) {
        LoadImage(flag, Path("/res/zhuanglost.png"));
        const bool banker = me.wChairID == m_bBankerChair;
        LoadImage(dao, Path(banker ? "/res/daolost.png" : "/res/daowin.png"));
        if (num)
            num->setProperty(std::to_string(banker ? 4 * stake : stake),
                             Path(banker ? "/res/overdaolost.png" : "/res/overdao.png"), 29, 35, "0");
    } else {
        // A chair number outside the table falls back to seat 0, which keeps the index inside the
        // score arrays.
        const uint16_t own = me.wChairID < seats ? me.wChairID : 0;
        // A cell score of zero would divide by zero, so it counts as 1.
        const int32_t cell = m_lCellScore != 0 ? m_lCellScore : 1;
        // The first score is widened before the addition so that the sum cannot overflow 32 bits.
        // With a card score of -300, an out error of 100 and a cell of 100, q is -2: the lost
        // pictures are loaded and the number drawn is 2, the sign being carried by the pictures
        // alone.
        const int64_t q = (int64_t{m_lEndCardScore[own]} + m_lEndOutError[own]) / cell;
        LoadImage(flag, Path(q >= 0 ? "/res/gamewin.png" : "/res/gamelost.png"));
        LoadImage(dao, Path(q >= 0 ? "/res/daowin.png" : "/res/daolost.png"));
        if (num)
            num->setProperty(std::to_string(q >= 0 ? q : -q),
                             Path(q >= 0 ? "/res/overdao.png" : "/res/overdaolost.png"), 29, 35, "0");
    }
    if (IsFriendRoom()) {
        int bank = 0, opp = 0;
        SidePoints(bank, opp);
        // Whole-number division drops the part of a cell left over: 250 points at a cell of 100
        // show as 2.
        const int32_t cell = m_lCellScore != 0 ? m_lCellScore : 1;
        sides.bankPoints = bank / cell;
        sides.otherPoints = opp / cell;
    }
}

// The other side's points show only once the partner is known, and only then do they fly and rise.
bool RirOdaz_DuZarScene::ShowTakenPoints(const partner::msg::GetScore&, bool outside, int points, int,
                                         int others) {
    gx::Node* score = Seek("Text_Score");
    // The label's visibility is the record of whether the partner is known; no separate flag is
    // kept. ShowPartnerFound, or the restore, makes it visible.
    const bool known = score && score->isVisible();
    ShowDefenAnima(known && outside, points);
    if (known) SetText(score, std::to_string(others));
    return known;
}

// The partner's own flag, the other side's points and the partner's name.
void RirOdaz_DuZarScene::ShowPartnerFound(uint8_t seat, const tagUserInfo& user) {
    const uint16_t view = ViewOf(seat);
    // A partner out of view leaves Text_Score hidden, so ShowTakenPoints goes on treating the
    // partner as unknown.
    if (view == kNoChair) return;
    int bankerPoints = 0;
    int otherPoints = 0;
    // The totals are worked out afresh here, because ShowTakenPoints wrote nothing to the label
    // while the partner was unknown and the points taken until then must appear at once.
    SidePoints(bankerPoints, otherPoints);
    Show(SeatPart(view, "UserFlag"), true);
    if (gx::Node* score = Seek("Text_Score")) {
        SetText(score, std::to_string(otherPoints));
        Show(score, true);
        Show(score->getParent(), true);
    }
    if (gx::Node* name = Seek("Text_Ban_Name")) {
        SetText(name, getLimitstring(user.szNickName, 8));
        Show(name->getParent(), true);
    }
}

bool RirOdaz_DuZarScene::OnSubUserLeave(const void* data, uint16_t size) {
    const auto record = partner::msg::ReadUserLeave(data, size);
    if (!record) return false;
    const uint16_t view = ViewOf(record->chair);
    // A leaver who is out of view has no coin text to empty, but the message still counts as
    // handled.
    if (view != kNoChair) SetText(SeatPart(view, "Text_Coin"), "");
    return true;
}
