/*
 * Holds the constant settings and balance marks for a table fixed at four chairs. Both records are
 * built on their first use and handed out by reference, so all callers see the same values for the
 * whole run. The rules pointer appears twice, once for the table and once for its card row, and
 * both must name the same rules for the table and the row to agree.
 */
#include "games/tractor/redizovu_dodeda/redizovu_dodeda_scene.h"

#include "games/tractor/table/tractor_wire_layouts.h"

namespace tractor {

const TableSettings& RediZovuDodeDaTableSettings() {
    // With fixedChairs at 4 there is no three-chair layout, and the three-chair sizes and delays
    // repeat the four-chair ones. Two decks of 54 give 108 = 4 x 25 + 8, and the row capacity of
    // 33 is a hand plus the bottom, 25 + 8. The row has its own folder and an empty picture
    // prefix, so changing the table's folder or prefix doesn't affect it. The animation stems
    // repeat their name as folder and file, in step with animationsInFolders.
    static const TableSettings kSettings{
        .kind = RediZovuDodeDaScene::kKindID,
        .rules = &RediZovuDodeDaGameLogic::Rules(),
        .folder = "Game/RediZovu_DodeDa/",
        .picturePrefix = "res/",
        .soundPrefix = "sound/",
        .layout3 = nullptr,
        .layout4 = "RediZovu_DodeDaScene.csb",
        .fixedChairs = 4,
        .decks = 2,
        .handSize3 = 25,
        .handSize4 = 25,
        .bottomSize3 = 8,
        .bottomSize4 = 8,
        .dealDelay3 = 0.025f,
        .dealDelay4 = 0.025f,
        .shape = msg::kRediZovuDodeDaShape,
        .row = {.rules = &RediZovuDodeDaGameLogic::Rules(),
                .folder = "Game/DadAr_VADED/",
                .picturePrefix = "",
                .capacity = 33,
                .copies = 2,
                .largestHand = 25,
                .colourGroups = false,
                .dropIn = true,
                .shotsAtOnce = false},
        .ignoredSubs = 1u << (msg::SUB_S_XIANSHANG - 100),
        .bidStep = 5,
        .hidesXianShangOnDeal = false,
        .passVoiceInOwnFolder = false,
        .keepsLatestBid = false,
        .cannotPassFlag = true,
        .allowedLookerSeesBoards = true,
        .animationsInFolders = true,
        .smokeStem = "animations/smoke_turnscore/smoke_turnscore",
        .rayStem = "animations/ray_turnscore/ray_turnscore",
        .bankerLevelStems = {"animations/broked_once/broked_once", "animations/broked_twice/broked_twice",
                             "animations/broked_twicemore/broked_twicemore"},
        .otherLevelStems = {"animations/broken_once/broken_once", "animations/broken_twice/broken_twice",
                            "animations/broken_twicemore/broken_twicemore"},
        .heartPlistStem = "animations/breakHeart5/breakHeart5",
        .heartPictureStem = "animations/breakHeart5/breakHeart5_",
        .gambleKey = "DEZO_GambleCount",
        .privateSum = PrivateSum::Never,
        .privateInfoBoard = false,
        .grabScoreNode = true,
        .grabWords = false,
        .grabKeepsBankerBottom = true,
        .defaultPlusSeconds = 60,
        .choiceShowsBottomBoard = true,
        .pileMove3 = 0.05f,
        .pileMove4 = 0.05f,
        .configPlist = "config.plist",
        .throwAnimationFolder = "throw_cards",
        .dealSound = true,
        .lookerResetBeforeDeal = false,
        .lookerHidesCapitulation = true,
        .cancelTrusteeByte = false,
        .bankerCardsAnswerBankerOnly = true,
        .trusteeChairLow16 = true,
        .gambleMarksHiddenAtBuild = true,
        .freeTableNeedsSeatedUser = true,
    };
    return kSettings;
}

namespace {

// Only the ten-level grade of the first side has a mark.
constexpr BalanceMark kRediZovuDodeDaMarks[] = {
    {10, 0, BalanceMark::Picture, "grade10.png"},
};

} // namespace

// Codes without an entry in the marks are hidden, so a new grade needs its own entry there before
// it can show a picture.
const FirstGroupBalance& RediZovuDodeDaBalance() {
    static const FirstGroupBalance kBalance{.marks = kRediZovuDodeDaMarks,
                                            .otherCodes = BalanceMark::Hide,
                                            .capitulationMark = false,
                                            .numberedCapitulationVoice = false,
                                            .countsNextRound = false,
                                            .evenTitle = nullptr};
    return kBalance;
}

} // namespace tractor
