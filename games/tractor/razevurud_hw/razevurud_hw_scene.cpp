#include "games/tractor/razevurud_hw/razevurud_hw_scene.h"

namespace tractor {

const TableSettings& RazevUrudHWTableSettings() {
    static const TableSettings kSettings{
        .kind = RazevUrudHWScene::kKindID,
        .rules = &RazevUrudHWGameLogic::Rules(),
        .folder = "Game/RazevUrud_HW/",
        .picturePrefix = "",
        .soundPrefix = "",
        .layout3 = "RazevUrudHWScene3P.csb",
        .layout4 = "RazevUrudHWScene4P.csb",
        .fixedChairs = 0,
        .decks = 2,
        .handSize3 = 33,
        .handSize4 = 25,
        .bottomSize3 = 9,
        .bottomSize4 = 8,
        .dealDelay3 = 0.033333f,
        .dealDelay4 = 0.025f,
        .shape = {.dealChairs = 4,
                  .dealStride = 33,
                  .callNotifySize = 16,
                  .bottomField = 9,
                  .bottomWithChoice = true},
        .row = {.rules = &RazevUrudHWGameLogic::Rules(),
                .folder = "Game/RazevUrud_HW/",
                .picturePrefix = "",
                .capacity = 42,
                .copies = 2,
                .largestHand = 33,
                .colourGroups = false},
        .ignoredSubs = 1u << (msg::SUB_S_THROW_FAILED - 100) | 1u << (msg::SUB_S_REVOLUTION - 100) |
                       1u << (msg::SUB_S_XIANSHANG - 100),
        .bidStep = 10,
        .hidesXianShangOnDeal = false,
        .passVoiceInOwnFolder = false,
        .keepsLatestBid = false,
        .cannotPassFlag = false,
    };
    return kSettings;
}

} // namespace tractor
