#pragma once
// What one tractor table differs in from another: decks, hand and bottom sizes by chair count, resource
// folders and file names, the shape of a few records, the subs it ignores and the bidding step. Each game
// gives one constant TableSettings to the shared table (tractor_scene.h).
#include <cstdint>

#include "games/tractor/common/tractor_game_logic.h"
#include "games/tractor/table/tractor_card_contrl.h"
#include "games/tractor/table/tractor_messages.h"

namespace tractor {

// Where a friend room's balance rows show their running sums.
enum class PrivateSum : uint8_t { Never, OnEntry, WithCoins };

struct TableSettings {
    uint16_t kind;
    const TractorRules* rules;
    const char* folder;        // "Game/X/"
    const char* picturePrefix; // pictures below the folder: "" or "res/"
    const char* soundPrefix;   // sounds below the folder: "" or "Sound/"
    const char* layout3;       // below the folder, for three chairs
    const char* layout4;       // for four chairs; null when the game has only three
    uint16_t fixedChairs;      // 0: the room's chair count
    uint8_t decks;
    uint8_t handSize3, handSize4;
    uint8_t bottomSize3, bottomSize4;
    float dealDelay3, dealDelay4; // seconds between two pile cards
    msg::MessageShape shape;
    RowSettings row;
    uint32_t ignoredSubs; // bit (sub - 100) set: the sub is taken and does nothing
    int bidStep;
    bool hidesXianShangOnDeal; // and shows the friend-room panel before the ready marks go
    bool passVoiceInOwnFolder; // a pass always plays the voice folder's own file
    bool keepsLatestBid;
    bool cannotPassFlag; // the bidding turn can forbid a pass
    // A looker with leave to see cards also gets the last-trick and bottom buttons.
    bool allowedLookerSeesBoards;
    // Play animations under "animations/<name>/" instead of the folder itself.
    bool animationsInFolders;
    // Frame animations of the points, below the folder: F + stem + ".plist", pictures F + stem + n + ".png".
    const char* smokeStem;
    const char* rayStem;
    const char* bankerLevelStems[3]; // the own side banks: broken once, twice, more
    const char* otherLevelStems[3];
    const char* heartPlistStem;
    const char* heartPictureStem;
    const char* gambleKey; // settings key: a balance was seen on this device
    PrivateSum privateSum;
    // The table has the friend-room board (hand counter and clock seconds).
    bool privateInfoBoard = true;
    // The grab-bottom node carries the bottom's points (and the table shows the last trick while they are
    // counted); its words say whether the bottom was kept or grabbed.
    bool grabScoreNode = false;
    bool grabWords = false;
    // The banker's client keeps its own buried cards for the bottom board at the end.
    bool grabKeepsBankerBottom = true;
    int defaultPlusSeconds = 60;
    // A banker back at the trump choice sees the bottom on the bottom board rather than in the hand.
    bool choiceShowsBottomBoard = false;
    // Seconds a pile card takes to its seat.
    float pileMove3 = 0.025f, pileMove4 = 0.025f;
    // The game's texts below the folder (the failed throw's words).
    const char* configPlist = "config/config.plist";
    // The folder of the throw animation below "animations/", where animations have folders.
    const char* throwAnimationFolder = "throw";
    // Every other pile card sounds "Common/dispathCard.mp3".
    bool dealSound = false;
    // A looker's table is cleared before a deal: only one that follows a balance seen since the table
    // was built, or (lookerResetOnEveryDeal) every one.
    bool lookerResetBeforeDeal = false;
    bool lookerResetOnEveryDeal = false;
    // The sub the XianShang button sends.
    uint16_t xianShangSub = msg::SUB_C_XIANSHANG;
    // The balance clock runs in friend rooms too, counts down to 0 and then leaves the table, a looker
    // as well.
    bool balanceClockLeavesAlways = false;
    // A tap that spreads a squeezed colour group of the hand does nothing else; otherwise it also picks
    // the card.
    bool spreadTakesTap = true;
    // The card under the point where a touch ends is picked too. Without it a tap that spread the hand
    // picks only the card it began on, not the one that moved under the finger.
    bool endTouchSelects = true;
    // The failed throw's voice is "throwCards0.mp3" or "throwCards1.mp3"; otherwise "throwCards.mp3".
    bool numberedThrowVoice = true;
    // Seconds between two cards of the own hand during the deal.
    float handStepSeconds = 0.1f;
    // Each deal step lays out the hand's first cards anew (the row cannot drop a card in).
    bool dealShowsHandSoFar = false;
    // What a looker may not touch: the balance's share and change-table buttons; the surrender button.
    bool lookerHidesBalanceButtons = true;
    bool lookerHidesCapitulation = false;
    // The node under "Panel_Balance" that a balance shows; null: the panel itself. With a board the panel
    // stays up and lets touches through.
    const char* balanceBoard = nullptr;
    int balanceZOrder = 3;
    // A looker's ready while the balance is up closes it and clears the table.
    bool lookerReadyClosesBalance = true;
    // Cancelling trustee (sub 50) carries one zero byte; otherwise it has no data.
    bool cancelTrusteeByte = true;
    // The automatic swap and the banker's cards (subs 105, 106) answer true only where they reach the
    // banker's hand; otherwise every client takes them.
    bool bankerCardsAnswerBankerOnly = false;
    // The trustee record's chair names its seat by its low 16 bits only.
    bool trusteeChairLow16 = false;
    // A drag selects exactly the cards its line crosses; otherwise it adds the card under the finger and
    // drops none.
    bool dragSweeps = true;
    // A touch that begins on a greyed card neither selects nor spreads: it counts as a touch beside the
    // cards.
    bool greyedCardStopsTouch = false;
    // A touch beside the cards lowers them in the banker's bottom exchange too (rows with colour groups).
    bool exchangeMissLowers = true;
    // A lead from another chair first spreads the lead's colour group of the own hand.
    bool leadSpreadsColour = false;
    // A follower's raised cards all drop before the forced ones rise, whatever the hand holds of the lead.
    bool forcedCardsLowerAll = false;
    // The gamble board's trump picture and score-card pointers start hidden, as every reset leaves them,
    // rather than as the layout draws them.
    bool gambleMarksHiddenAtBuild = false;
    // A free table starts the ready clock only for the user seated at the own chair; otherwise the own
    // user record alone decides.
    bool freeTableNeedsSeatedUser = false;
    // A play record of the wrong length (where the game takes it only at its exact length) still stops
    // the out-card clock.
    bool badOutSizeClosesClock = false;
    // With the grab-bottom words, the word before the bottom's points shows too.
    bool grabShowsScoreWord = true;
    // The ready button shows from the start and the ready clock starts when the own user sits down
    // unready; otherwise both come with the snapshot of a free table.
    bool readyClockOnEnter = false;
    // A looker with leave sees the hand marked as if no colour were trump.
    bool lookerSeesNoTrumpColour = false;

    // Play: the client keeps the lead's card type for the follow checks, from its own reading of the
    // lead and from a playing snapshot.
    bool keepsLeadType = false;
    // A playing snapshot's throw rights are taken: the AK throw flags, and the permissions by colour when
    // the own chair leads.
    bool throwRightsInSnapshot = false;
    // Plays are voiced by the rules' tractor and throw types with the voice tables of their own; otherwise
    // tractors and throws are types 4 and 6.
    bool voicesByRuleTypes = false;
    // A banker choosing the trump or burying keeps seeing the bottom among the hand when the look-on
    // state changes.
    bool bankerKeepsWorkArea = false;
    // Restore: the swap stage offers the surrender whether or not the bottom goes before the trump.
    bool swapRestoreOffersSurrender = false;
    // A looker gets no swap board, and no last-trick or bottom button even with leave.
    bool lookerRestoresNoBoards = false;
    // Balance: a press of ready leaves the balance clock running.
    bool readyKeepsBalanceClock = false;
    // The balance shows the bid ("num_callscore"), and the base score in friend rooms too.
    bool balanceShowsBid = false;
    bool balanceBaseInFriendRooms = false;
    // A balance row has no throw-fail amount ("num_ThrowFailTai" keeps its reset value).
    bool balanceSkipsThrowFails = false;
    // The balance's mark comes from the points (a surrender, a banker bare or held under half the bid,
    // a full control) with a voice, rather than from the result code.
    bool balanceMarksByPoints = false;
    // The balance always closes the swap stage, and leaves the XianShang button as it was.
    bool balanceClosesSwapStage = false;
    bool balanceKeepsXianShang = false;
};

} // namespace tractor
