/*
 * Holds the table's constants and links the shared table code to this game's own card types. The
 * base scene is built from the settings, and its question about a play's type comes back through
 * the override to RiriDiHWLogic.
 */
#include "games/tractor/riridi_hw/riridi_hw_scene.h"

#include "games/tractor/table/tractor_wire_layouts.h"

namespace tractor {

// Three hands of 52 and a bottom of 6 make 162 cards, three decks of 54. The row's capacity of 58
// is one hand plus the bottom, and its three copies let three equal cards carry different tags.
// With the chairs fixed at three, only layout3 names a scene. The object is built once and must
// outlive the scenes that refer to it.
const TableSettings& RiriDiHWTableSettings() {
    static const TableSettings kSettings{
        .kind = RiriDiHWScene::kKindID,
        .rules = &RiriDiHWLogic::Rules(),
        .folder = "Game/RiriDi_HW/",
        .picturePrefix = "res/",
        .soundPrefix = "Sound/",
        .layout3 = "RiriDiHWScene.csb",
        .layout4 = nullptr,
        .fixedChairs = 3,
        .decks = 3,
        .handSize3 = 52,
        .handSize4 = 52,
        .bottomSize3 = 6,
        .bottomSize4 = 6,
        .dealDelay3 = 0.025f,
        .dealDelay4 = 0.025f,
        .shape = msg::kRiriDiHWShape,
        .row = {.rules = &RiriDiHWLogic::Rules(),
                .folder = "Game/RiriDi_HW/",
                .picturePrefix = "res/",
                .capacity = 58,
                .copies = 3,
                .largestHand = 52,
                .colourGroups = true,
                .shotsAtOnce = false},
        .ignoredSubs = 0,
        .bidStep = 5,
        .hidesXianShangOnDeal = true,
        .passVoiceInOwnFolder = true,
        .keepsLatestBid = true,
        .cannotPassFlag = true,
        .allowedLookerSeesBoards = true,
        .animationsInFolders = true,
        .smokeStem = "animations/smoke_turnscore/smoke_turnscore",
        .rayStem = "animations/ray_turnscore/ray_turnscore",
        .bankerLevelStems = {"animations/broked/broked", "animations/broked1/broked_twice",
                             "animations/broked2/broked_twicemore"},
        .otherLevelStems = {"animations/broken/broken_once", "animations/broken1/broken_twice",
                            "animations/broken2/broken_twicemore"},
        .heartPlistStem = "animations/breakHeart/breakHeart",
        .heartPictureStem = "animations/breakHeart/breakHeart",
        .gambleKey = "RiriDiHW_GambleCount",
        .privateSum = PrivateSum::WithCoins,
        .grabScoreNode = true,
        .grabWords = true,
        .grabKeepsBankerBottom = false,
        .lookerHidesCapitulation = false,
        .cancelTrusteeByte = true,
        .bankerCardsAnswerBankerOnly = false,
        .trusteeChairLow16 = false,
        .gambleMarksHiddenAtBuild = true,
    };
    return kSettings;
}

// The answer depends on the scene's current m_nPlusColor, so the same cards can change type when
// that changes.
int RiriDiHWScene::PlayCardType(const uint8_t* cards, uint8_t count) const {
    return RiriDiHWLogic::GetCardType(cards, count, m_nPlusColor);
}

} // namespace tractor
