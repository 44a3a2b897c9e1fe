/*
 * Gives the REZAV scene its two constant inputs, the table settings and the balance marks. The
 * settings exist once for each picture folder, built on first use by one shared function. Each
 * request for them reads the channel anew, while the marks are the same in both regions.
 */
#include "games/tractor/rezav/rezav_scene.h"

#include "core/state/global_units.h"
#include "games/tractor/table/tractor_wire_layouts.h"

namespace tractor {

namespace {

// The channel with its own copy of the game's pictures and sounds.
constexpr int kZidAzoChannel = 7;

// The two regions' tables differ only by the folder of their pictures and sounds.
TableSettings SettingsIn(const char* folder) {
    // The counts must add up: four hands of 25 and a bottom of 8 make 108 cards, two decks of 54.
    // The row's capacity of 33 is a hand plus the bottom, 25 + 8, so a player can hold both during
    // the exchange. In ignoredSubs, bit n stands for command 100 + n, so the shift works for
    // commands from 100 to 131.
    return TableSettings{
        .kind = REZAVScene::kKindID,
        .rules = &REZAVGameLogic::Rules(),
        .folder = folder,
        .picturePrefix = "",
        .soundPrefix = "",
        .layout3 = nullptr,
        .layout4 = "SCYScene.csb",
        .fixedChairs = 4,
        .decks = 2,
        .handSize3 = 25,
        .handSize4 = 25,
        .bottomSize3 = 8,
        .bottomSize4 = 8,
        .dealDelay3 = 0.025f,
        .dealDelay4 = 0.025f,
        .shape = msg::kREZAVShape,
        .row = {.rules = &REZAVGameLogic::Rules(),
                .folder = folder,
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
        .gambleKey = "Rezav_GambleCount",
        .privateSum = PrivateSum::Never,
        .privateInfoBoard = true,
        .grabScoreNode = true,
        .grabWords = false,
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
    };
}

// The static local is filled on the first call and lives until the program ends, so references to
// it stay valid.
const TableSettings& RerUdoSettings() {
    static const TableSettings kSettings = SettingsIn("Game/RerUdo_SCY/");
    return kSettings;
}

const TableSettings& ZidAzoSettings() {
    static const TableSettings kSettings = SettingsIn("Game/ZidAzo_SCY/");
    return kSettings;
}

} // namespace

// Only the last five digits of the channel count: 300007 gives 7 and takes the ZidAzo folder,
// 300008 gives 8 and takes RerUdo. The scene's constructor calls this, so each new scene gets the
// choice that holds at that moment.
const TableSettings& REZAVTableSettings() {
    return CGlobalUnits::getInstance()->GetChannelID() % 100000 == kZidAzoChannel ? ZidAzoSettings()
                                                                                  : RerUdoSettings();
}

namespace {

// A revolution, the grades of a two-, three- or four-level win; a two-level win of the other side
// leaves the mark as the panel's reset left it.
constexpr BalanceMark kREZAVMarks[] = {
    {0, -1, BalanceMark::Picture, "hint_revolution.png"},
    {2, 0, BalanceMark::Picture, "grade2_0.png"},
    {2, 1, BalanceMark::Leave},
    {3, 0, BalanceMark::Picture, "grade3_0.png"},
    {3, 1, BalanceMark::Picture, "grade3_1.png"},
    {4, 0, BalanceMark::Picture, "grade4_0.png"},
    {4, 1, BalanceMark::Picture, "grade4_1.png"},
};

} // namespace

// The explicit Leave row for a two-level win of the other side keeps that case apart from
// otherCodes, which is Hide.
const FirstGroupBalance& REZAVBalance() {
    static const FirstGroupBalance kBalance{.marks = kREZAVMarks,
                                            .otherCodes = BalanceMark::Hide,
                                            .capitulationMark = true,
                                            .numberedCapitulationVoice = true,
                                            .countsNextRound = true,
                                            .evenTitle = nullptr};
    return kBalance;
}

} // namespace tractor
