/*
 * Supplies the two constant descriptions that the scene's constructor passes to the shared
 * first-group table: how the table is laid out and played, and how a round's balance is marked.
 * Each is a static inside its function, built on the first call and returned by reference, so no
 * start-up order has to be kept. The card rules come in as a pointer from VADEDGameLogic, set once
 * for the table and once for its card row.
 */
#include "games/tractor/vaded/vaded_scene.h"

#include "games/tractor/table/tractor_wire_layouts.h"

namespace tractor {

// The sizes depend on each other: four hands of 25 and a bottom of 8 make the 108 cards of two
// decks, and the row's capacity of 33 is one hand plus the bottom. With the chairs fixed at four,
// only layout4 names a layout. ignoredSubs is a bit mask in which bit n stands for sub number 100
// + n.
const TableSettings& VADEDTableSettings() {
    static const TableSettings kSettings{
        .kind = VADEDScene::kKindID,
        .rules = &VADEDGameLogic::Rules(),
        .folder = "Game/DadAr_VADED/",
        .picturePrefix = "",
        .soundPrefix = "",
        .layout3 = nullptr,
        .layout4 = "VADEDScene.csb",
        .fixedChairs = 4,
        .decks = 2,
        .handSize3 = 25,
        .handSize4 = 25,
        .bottomSize3 = 8,
        .bottomSize4 = 8,
        .dealDelay3 = 0.025f,
        .dealDelay4 = 0.025f,
        .shape = msg::kVADEDShape,
        .row = {.rules = &VADEDGameLogic::Rules(),
                .folder = "Game/DadAr_VADED/",
                .picturePrefix = "",
                .capacity = 33,
                .copies = 2,
                .largestHand = 25,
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
        .gambleKey = "VADED_GambleCount",
        .privateSum = PrivateSum::OnEntry,
        .privateInfoBoard = true,
        .grabScoreNode = true,
        .grabWords = true,
        .grabKeepsBankerBottom = true,
        .defaultPlusSeconds = 60,
        .choiceShowsBottomBoard = true,
        .pileMove3 = 0.05f,
        .pileMove4 = 0.05f,
        .configPlist = "config.plist",
        .dealSound = false,
        .lookerResetBeforeDeal = false,
        .lookerHidesCapitulation = true,
        .cancelTrusteeByte = false,
        .bankerCardsAnswerBankerOnly = true,
        .trusteeChairLow16 = true,
        .gambleMarksHiddenAtBuild = true,
        .freeTableNeedsSeatedUser = true,
        .grabShowsScoreWord = false,
    };
    return kSettings;
}

namespace {

// Code 12 is the ten-level grade; any other code shows as its number.
constexpr BalanceMark kVADEDMarks[] = {
    {12, -1, BalanceMark::Picture, "grade10.png"},
};

} // namespace

// marks refers to a constant array at namespace scope, which lasts as long as the static object
// that uses it.
const FirstGroupBalance& VADEDBalance() {
    static const FirstGroupBalance kBalance{.marks = kVADEDMarks,
                                            .otherCodes = BalanceMark::Number,
                                            .capitulationMark = false,
                                            .numberedCapitulationVoice = false,
                                            .countsNextRound = false,
                                            .evenTitle = "icon_nowinlose.png"};
    return kBalance;
}

} // namespace tractor
