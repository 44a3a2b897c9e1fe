/*
 * Describes this table to the shared partner scene and adds what is particular to it. The constant
 * tables give byte offsets of fields in the server's records and in the playing snapshot, and the
 * settings object carries pointers to both into the base class. The overrides then route four
 * extra messages and draw the trump ten and the red-five marks. The marks share the images
 * Image_Z_DodeDa_0 to 2 for the banker's side and Image_X_DodeDa_0 to 2 for the other, which the
 * snapshot restore also sets.
 */
#include "games/partner/rereza_dodeda/rereza_dodeda_scene.h"

#include <string>

#include "core/state/global.h"
#include "core/util/ui_actions.h"
#include "engine/widgets/widget.h"
#include "games/partner/table/partner_messages.h"

using partner::PartnerRulesOf;

namespace {

// Its records: the start with the first seat and the hand, the card draw, the bottom, the bury with its
// count and the opposite seat, the play, the point cards with the red-five marks, and the end.
// clang-format off
constexpr partner::msg::RecordShape kRecords{
    .start = {.size = 55, .firstSeat = 0, .hand = 1, .dealSeconds = 47, .cellScore = 51,
              .dealSecondsByte = false, .banker = -1, .levelFlag = -1, .levelBanker = -1, .levelOther = -1,
              .callRank = -1, .throwFailLimit = -1, .showGameEnd = -1, .aloneFlag = -1},
    .begin = {.size = 10, .callRank = -1, .skipCallDraw = -1, .throwFailLimit = -1},
    .select = {.size = 2, .trump = 1, .trumpIsCode = false, .showSeat = -1, .voiceFlags = -1},
    .back = {.size = 60, .seconds = 0, .bottom = 1, .hand = 8, .banker = 57, .flag = 59, .wideFlag = false,
             .knockCount = -1, .knockEnable = -1, .dogEnable = -1, .knockPhase = -1, .dogPhase = -1,
             .knockChair = -1, .knockCode = -1},
    .bury = {.sub = 109, .size = 60, .cards = 1, .countAt = 7, .partnerAt = 58},
    .out = {.size = 132, .cards = 0, .count = 45, .seat = 46, .next = 48, .index = 50, .seconds = 83,
            .leader = 84, .throwFlag = 85, .fail = 86, .failCount = 131, .partnerShown = -1},
    .score = {.size = 9, .seat = 0, .count = 1, .wideCount = true, .cards = 9, .marks = 5, .levelFlag = -1},
    .end = {.size = 100, .cardScore = {8, 4}, .outError = {24, 4}, .points = {46, 4}, .score = {62, 4},
            .total = {84, 4}, .failedThrows = {-1, 1}, .bottom = 40, .bottomTimes = 78, .bankerLost = 83,
            .wideBankerLost = false, .endDouble = -1, .result = -1, .stage = -1, .xianText = -1,
            .bankerText = -1},
    .colour = {.sub = 106, .size = 2, .chooseSub = 0},
};
// clang-format on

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

// The settings are built on the first call and live until the program ends, so a reference to them
// stays valid. The record tables they point to are static as well. The card counts must agree with
// each other: four hands of 39 and a bottom of 6 make 162, three decks of 54, and the row capacity
// of 45 holds one hand plus the bottom.
const partner::TableSettings& RereZa_DodeDaTableSettings() {
    // Offsets in the playing snapshot depend on its block of 45 cards: hands start at 222 and four
    // blocks end at 402, where the table counts begin. Changing the block size therefore moves the
    // later fields too.
    static const partner::TableSettings kSettings{
        .records = &kRecords,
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
        .callMarkRank = 10,
        .startVoice = "kaishifanzhuang",
        .colourClickFollowSub = 107,
        .shotBottomStartsBury = true,
        .bottomVoice = partner::BottomVoice::kNone,
        .resultWordsByScore = true,
        .firstGamesShowPointsTip = true,
    };
    return kSettings;
}

// Hands the data and size unchanged to the handler for the sub-code and returns that handler's
// result. Any other sub-code returns true with nothing done here.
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
    // Both sides have three mark pictures, numbered 0 to 2; all six are hidden after the base
    // class has cleared its own part.
    for (int i = 0; i < 3; ++i) {
        Show(Seek(("Image_Z_DodeDa_" + std::to_string(i)).c_str()), false);
        Show(Seek(("Image_X_DodeDa_" + std::to_string(i)).c_str()), false);
    }
}

// The trump's ten stands at the banker's seat and over the partner call.
bool RereZa_DodeDaScene::ShowTrumpAtBanker(uint16_t bankerView, uint8_t colour, const tagUserInfo*) {
    // Indexed by colour code 0 to 3, in the same order as the pictures in RestorePlaySides; a
    // change to one list has to be made in both.
    static const char* const kPictures[] = {"/res/fp10.png", "/res/hh10.png", "/res/ht10.png",
                                            "/res/heit10.png"};
    gx::Node* find = Seek("Image_Find_Zhu");
    // A colour outside the four would index past the array, so the pictures already loaded are
    // kept and merely shown.
    if (colour < 4) {
        LoadImage(SeatPart(bankerView, "Image_Zhu"), Path(kPictures[colour]));
        LoadImage(find, Path(kPictures[colour]));
    }
    Show(SeatPart(bankerView, "Image_Zhu"), true);
    // The parent is shown too, because a picture inside a hidden parent would not be seen.
    if (find) {
        Show(find, true);
        Show(find->getParent(), true);
    }
    return false;
}

// The red fives each side holds, up to three marks a side, each new count announced.
void RereZa_DodeDaScene::ShowPointMarks(const partner::msg::GetScore& take) {
    // z counts the banker's side and x the other. With chairs 0 and 2 on the banker's side, marks
    // of 10, 0, 25 and 3 give z = 1 + 2 = 3 and x = 0.
    int z = 0;
    int x = 0;
    for (uint16_t chair = 0; chair < 4; ++chair) {
        const uint8_t mark = take.marks[chair];
        // Below 10 the division would give 0 anyway, so such a seat needs no side lookup.
        if (mark < 10) continue;
        (InBankerSide(chair) ? z : x) += mark / 10;
    }
    // The sum of both sides is compared with the last one announced, so a record that repeats the
    // same total stays silent, while going from 1 to 2 plays the effect again. A total of zero is
    // not announced and leaves the stored total alone.
    if ((z || x) && z + x != m_nMarkTotal) {
        // The animation needs the panel of view 0 for its position; without it the sound still
        // plays and the total is still stored.
        if (gx::Node* own = m_PlayedCardContrl[0].GetPanel())
            RunAtionIn(this, Path("/animations/207").c_str(), own->getPosition() + gx::Vec2(0, 150), 1.0f,
                       0.f, 0.3f, false, gx::Vec2(-1, -1));
        Global().PlayGameSound(Path("/sound/qiangbi.mp3").c_str());
        m_nMarkTotal = z + x;
    }
    // Runs for each record, announced or not, so the pictures follow the current counts.
    for (int i = 0; i < 3; ++i) {
        Show(Seek(("Image_Z_DodeDa_" + std::to_string(i)).c_str()), i < z);
        Show(Seek(("Image_X_DodeDa_" + std::to_string(i)).c_str()), i < x);
    }
}
