#pragma once
// The three NiuNiu tables: one table core (nn_table_scene.h) with each game's traits.
#include "games/niuniu/nn_table_scene.h"

// What the six-player table does; the other two list only where they differ.
struct NNSixTraits {
    static constexpr int kSeats = 6;
    static constexpr NNVariant kVariant = NNVariant::Six;
    using Logic = NNCGameLogic;
    using Row = NNCardContrl;
    using Poker = PokerNN;
    static constexpr const char* kLayout = "Game/COM_NiuNiu/COM_NiuNiuLayer.csb";

    static constexpr bool kTurnGrab = false;       // yes/no grab, one chair at a time
    static constexpr bool kAmountBets = false;     // 64-bit amounts per chair instead of offered values
    static constexpr bool kOwnHandSprites = false; // own hand on "NNHand_Card_Me" instead of the hand row
    static constexpr bool kHelp = false;           // "Btn_Help" / "Img_View"
    static constexpr bool kQiangPicture = false;   // grab choices on the seat's "Qiang" picture
    static constexpr bool kFourOfAKind = false;    // type 12 shown with the bomb
    static constexpr bool kLockButtonsShown = false;
    static constexpr bool kMinStakeTest = true;     // free snapshot leaves below base score x minimum stake
    static constexpr bool kGrabSceneChoices = true; // grab snapshot shows choices and grab buttons
    static constexpr bool kHideBankerBet = false;   // sub 1001 for the banker's chair not shown
    static constexpr bool kClockAfterOwnOpen = false;
    static constexpr bool kEnterWritesScore = true;
    static constexpr bool kReadyEventHidesButton = false;
    static constexpr bool kFaceForLookon = false;
    static constexpr bool kSendCardButtonsIfTakingPart = false;
    static constexpr bool kPlayClockOnlyUnopened = false;
    static constexpr bool kAnimateResultLabels = false;
    static constexpr bool kReadyPictureOnClose = true;
    static constexpr int kPlayClockMinus = 3;
    static constexpr int kBubbleLeftAbove = 2;
    static constexpr float kBubbleLeftX = -100, kBubbleLeftY = -40, kBubbleRightX = 80, kBubbleRightY = -40;
    static constexpr float kStartGrow = 0.5f, kStartShrink = 0.2f;
    static constexpr float kCoinScaleMin = 0.40f, kCoinScaleMax = 0.79f; // in steps of 0.01
    static constexpr float kWinPause = 1.2f;
};

struct NNFourTraits : NNSixTraits {
    static constexpr int kSeats = 4;
    static constexpr NNVariant kVariant = NNVariant::Four;
    using Logic = SRNNCGameLogic;
    using Row = SRNNCardContrl;
    using Poker = PokerSRNN;
    static constexpr const char* kLayout = "Game/COM_NiuNiu/COM_SRNiuNiuLayer.csb";
    static constexpr bool kTurnGrab = true;
    static constexpr bool kAmountBets = true;
    static constexpr bool kOwnHandSprites = true;
    static constexpr bool kHelp = true;
    static constexpr bool kFourOfAKind = true;
    static constexpr bool kLockButtonsShown = true;
    static constexpr bool kMinStakeTest = false;
    static constexpr bool kGrabSceneChoices = false;
    static constexpr bool kClockAfterOwnOpen = true;
    static constexpr bool kEnterWritesScore = false;
    static constexpr bool kReadyEventHidesButton = true;
    static constexpr bool kFaceForLookon = true;
    static constexpr bool kAnimateResultLabels = true;
    static constexpr bool kReadyPictureOnClose = false;
    static constexpr int kPlayClockMinus = 0;
    static constexpr int kBubbleLeftAbove = 1;
    static constexpr float kBubbleLeftX = -120, kBubbleLeftY = -10, kBubbleRightX = 80, kBubbleRightY = 20;
    static constexpr float kStartGrow = 0.3f, kStartShrink = 0.1f;
    static constexpr float kCoinScaleMin = 0.20f, kCoinScaleMax = 0.59f;
};

struct NNFiveTraits : NNSixTraits {
    static constexpr int kSeats = 5;
    static constexpr NNVariant kVariant = NNVariant::Five;
    using Logic = WRNNCGameLogic;
    using Row = WRNNCardContrl;
    using Poker = PokerWRNN;
    static constexpr const char* kLayout = "Game/COM_NiuNiu/COM_WRNiuNiuLayer.csb";
    static constexpr bool kOwnHandSprites = true;
    static constexpr bool kHelp = true;
    static constexpr bool kQiangPicture = true;
    static constexpr bool kMinStakeTest = false;
    static constexpr bool kHideBankerBet = true;
    static constexpr bool kSendCardButtonsIfTakingPart = true;
    static constexpr bool kPlayClockOnlyUnopened = true;
    static constexpr bool kAnimateResultLabels = true;
    static constexpr bool kReadyPictureOnClose = false;
    static constexpr int kPlayClockMinus = 0;
    static constexpr float kWinPause = 0.2f;
};

extern template class NNTableScene<NNSixTraits>;
extern template class NNTableScene<NNFourTraits>;
extern template class NNTableScene<NNFiveTraits>;

// Six-player NiuNiu (kind 20).
class COM_NiuNiuScene : public NNTableScene<NNSixTraits> {
public:
    static gx::Scene* createScene();
};
// Four-player NiuNiu (kind 21).
class COM_SRNiuNiuScene : public NNTableScene<NNFourTraits> {
public:
    static gx::Scene* createScene();
};
// Five-player NiuNiu (kind 22).
class COM_WRNiuNiuScene : public NNTableScene<NNFiveTraits> {
public:
    static gx::Scene* createScene();
};

namespace niuniu {
// Registers the three tables with the game factory for kinds 20, 21 and 22.
void registerGameKinds();
} // namespace niuniu
