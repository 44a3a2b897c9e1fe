/*
 * Supplies the two constant records that turn the shared first-group table into DORU: the table
 * settings and the balance marks. DORUScene passes both to its base constructor and adds no
 * behaviour of its own, so a change to this game's table is mostly a change of values here. The
 * card rules come from DORUGameLogic, and the table and its card row both point at them.
 */
#include "games/tractor/doru/doru_scene.h"

#include "games/tractor/table/tractor_wire_layouts.h"

namespace tractor {

// Built on the first call, so the scene constructor can't meet it before it is initialised,
// whatever the order of start-up.
const TableSettings& DORUTableSettings() {
    // The card numbers depend on each other: two decks of 54 make 108, which is 3 x 33 + 9 and
    // also 4 x 25 + 8. The row capacity of 42 is the largest hand plus its bottom, 33 + 9, and
    // equals maxListCount in the rules. Each bit of ignoredSubs stands for a message number less
    // 100, so the 32-bit mask can only name 100 to 131.
    static const TableSettings kSettings{
        .kind = DORUScene::kKindID,
        .rules = &DORUGameLogic::Rules(),
        .folder = "Game/RaduZov_DZ/",
        .picturePrefix = "",
        .soundPrefix = "",
        .layout3 = "DZScene3P.csb",
        .layout4 = "DZScene4P.csb",
        .fixedChairs = 0,
        .decks = 2,
        .handSize3 = 33,
        .handSize4 = 25,
        .bottomSize3 = 9,
        .bottomSize4 = 8,
        .dealDelay3 = 1.f / 30.f,
        .dealDelay4 = 0.025f,
        .shape = msg::kDORUShape,
        .row = {.rules = &DORUGameLogic::Rules(),
                .folder = "Game/RaduZov_DZ/",
                .picturePrefix = "",
                .capacity = 42,
                .copies = 2,
                .largestHand = 33,
                .colourGroups = false,
                .dropIn = false,
                .shotsAtOnce = false},
        .ignoredSubs = 1u << (msg::SUB_S_XIANSHANG - 100),
        .bidStep = 5,
        .hidesXianShangOnDeal = false,
        .passVoiceInOwnFolder = false,
        .keepsLatestBid = false,
        .cannotPassFlag = true,
        .allowedLookerSeesBoards = true,
        .animationsInFolders = false,
        .smokeStem = "smoke_turnscore",
        .rayStem = "ray_turnscore",
        .bankerLevelStems = {"broked_once", "broked_twice", "broked_twicemore"},
        .otherLevelStems = {"broken_once", "broken_twice", "broken_twicemore"},
        .heartPlistStem = "breakHeart5",
        .heartPictureStem = "breakHeart5_",
        .gambleKey = "DORU_GambleCount",
        .privateSum = PrivateSum::Never,
        .privateInfoBoard = true,
        .grabScoreNode = true,
        .grabWords = false,
        .grabKeepsBankerBottom = true,
        .defaultPlusSeconds = 20,
        .choiceShowsBottomBoard = true,
        .pileMove3 = 1.f / 30.f,
        .pileMove4 = 0.025f,
        .configPlist = "config.plist",
        .dealSound = false,
        .lookerResetBeforeDeal = true,
        .lookerHidesCapitulation = true,
        .cancelTrusteeByte = false,
        .bankerCardsAnswerBankerOnly = true,
        .trusteeChairLow16 = true,
        .gambleMarksHiddenAtBuild = true,
        .freeTableNeedsSeatedUser = true,
        .badOutSizeClosesClock = true,
    };
    return kSettings;
}

namespace {

// A revolution and a bare win have pictures; any other code shows as its number.
constexpr BalanceMark kDORUMarks[] = {
    {0, -1, BalanceMark::Picture, "hint_revolution.png"},
    {6, -1, BalanceMark::Picture, "hint_bare.png"},
};

} // namespace

const FirstGroupBalance& DORUBalance() {
    // The marks live at namespace scope with static storage, so they last as long as this record
    // does.
    static const FirstGroupBalance kBalance{.marks = kDORUMarks,
                                            .otherCodes = BalanceMark::Number,
                                            .capitulationMark = true,
                                            .numberedCapitulationVoice = false,
                                            .countsNextRound = false,
                                            .evenTitle = nullptr};
    return kBalance;
}

} // namespace tractor
