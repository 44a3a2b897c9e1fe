#pragma once
// What one partner table differs in from another: seats, hand and bottom sizes, resource files (RerUdo
// Vivuz has a second set for region 7), the record shapes and the few behaviours the games do their own
// way. Each game gives one constant TableSettings to the shared table (partner_scene.h).
#include <array>
#include <cstddef>
#include <cstdint>

#include "games/partner/table/partner_card_contrl.h"

namespace partner {

namespace msg {
struct RecordShape;
} // namespace msg

struct ResourceSet {
    const char* folder;   // "Game/X"
    const char* layout;   // full layout name
    const char* firstKey; // settings key of the first-game flag
};

// Where a game's scene snapshots keep the fields the shared restore reads: offsets into the record, -1
// where the game's record has no such field.
struct FreeSnapshot {
    uint16_t size;
    uint8_t seconds;    // the ready clock and the result count-down
    uint8_t totals;     // the seats' 32-bit friend-room totals
    int8_t outCardTime; // the friend-room rule view's out-card time
};
struct PlaySnapshot {
    uint16_t size;
    size_t block; // one seat's card block
    int banker, trump, partner, bottom, cell, scores, handCount, hands, tableCount, table, lastCount, last,
        lastWinner, current, lead, leadCount, seconds, totals, firstSeat;
};
// The reconnection summary: each seat's points and friend-room total, 32 bits wide or (narrow) 16 bits
// unsigned, and RereZa DodeDa's red-five marks.
struct SummaryLayout {
    uint16_t size;
    uint8_t points;
    uint8_t totals;
    bool narrow;
    int8_t marks;
};

// The voices of the plays. The two-deck set names trump singles and pairs, plain singles by colour and
// value and plain pairs by colour, says a tractor on any play and speaks a lead throw; the three-deck set
// names the staffs, fives, tens and kings, has three-of-a-kind and red-five voices and sounds a lead throw.
struct Voices {
    bool twoDecks = false;
    uint8_t throwType = 4;         // the card type of a lead throw
    bool numberedTractors = false; // "tuolaji_<n>" in place of "tuolaji"
    bool namesRankTrumps = false;  // the master rank's cards as "zhu2"/"fu2", pairs "zhuDouble2"/"fuDouble2"
    const char* redFiveLead = "hongtao5";
    bool cardNamedSingles = false; // a plain single lead by its card byte in hex, or "allcard"
    bool numberedThrees = false;   // "three_<n>" in place of "three"
    // A point card followed: "Score5_<n>", "score5" or "defen", or "score5" by a man and "score5_<n>" by a
    // woman (tens alike).
    enum class Points : uint8_t { kNumbered, kOrPoints, kWomanNumbered } points = Points::kNumbered;
    // The trick's winner says "da_<n>": after any play, or after singles and pairs only; n below these.
    bool winsOnAnyPlay = true;
    uint8_t winsMale = 4, winsFemale = 4;
};

// The voice of the bottom at the round's end: none, "qiaodi" for a bottom taken at any multiple or
// "baodi", or "di_baodi" for the kept bottom (255) or "di_xianmodi".
enum class BottomVoice : uint8_t { kNone, kKnockedOrKept, kKeptOrTaken };
// The result's column of failed-throw penalties: none, the value, or its low byte.
enum class ThrowPenalty : uint8_t { kNone, kSigned, kLowByte };

struct TableSettings {
    // The game's record layouts (partner_messages.h).
    const msg::RecordShape* records;
    uint16_t kind;
    uint8_t seats;
    uint8_t handCount;
    uint8_t bottomCount;
    uint8_t scoreSlots;
    ResourceSet resources;
    ResourceSet region7; // folder null: the region does not matter
    const char* plist;   // below the folder, null for none
    uint8_t plistTexts;  // keys 0 .. plistTexts-1
    RowSettings row;
    bool wideTrusteeFlag;    // the trustee record carries a 32-bit flag
    uint16_t endClockKind;   // the result count-down clock
    bool readyNeedsTenCells; // Ready with less than ten cell scores leaves instead
    bool readyKeepsEndPanel; // an own ready hides the result panel only for a look-on user
    bool randomVoices;       // two recordings per voice, "man0"/"man1"
    bool hasSideDigits;      // the three-digit side scores
    bool hasDrawRows;        // one card per seat drawn at game begin
    bool inlineCommands;     // every command plays the button effect first
    // A woman's throw voice is one of two numbered recordings, "shuaipai0" or "shuaipai1".
    bool womanThrowVoiceNumbered = false;
    // The status numbers of the round's phases: the deal and trump call, the bury (a second bury status,
    // 0 for none) and trick play.
    uint8_t dealStatus = 1;
    uint8_t buryStatus = 2;
    uint8_t otherBuryStatus = 0;
    uint8_t playStatus = 4;
    // The game's name at the head of the table's log lines, and the one the play check writes; null: the
    // table writes none.
    const char* logTag = nullptr;
    const char* verdictLogTag = nullptr;
    // The bury row's spacing: the row's width less one card, over this many steps; 0: an eighth of the
    // row's width.
    uint8_t burySpacingSteps = 0;
    // The scene snapshots: the free one, and the one playing record the shared restore rebuilds (null: the
    // game restores its playing statuses itself), with the statuses it covers.
    FreeSnapshot freeSnapshot = {};
    const PlaySnapshot* playSnapshot = nullptr;
    uint8_t firstSnapshotStatus = 1;
    uint8_t lastSnapshotStatus = 0;
    // An absent snapshot record is taken (true) or refused.
    bool absentSnapshotTaken = false;
    SummaryLayout summary = {};
    // The summary leaves the seats' score buttons as they are.
    bool summaryKeepsScoreButtons = false;
    // The banker may surrender instead of burying.
    bool bankerMaySurrender = false;
    // The surrender button's command buries instead (RiviViro VOV binds its bury to it too).
    bool surrenderButtonBuries = false;
    // The surrender record carries a 32-bit flag.
    bool wideSurrenderFlag = false;
    // Four seats: the banker's partner sits opposite the banker.
    bool partnerSitsOpposite = false;
    // Clearing the result panel hides the ready button too.
    bool endClearHidesReady = false;
    // The trump-call panel.
    const char* trumpPanel = "SelectBanker";
    // The trump-call panel's colour buttons by trump code (null: the four "FangKuai" .. "HeiTao"), and how
    // many; they open (true) one by one as the cards they call are dealt, or are open from the start.
    const char* const* colourButtons = nullptr;
    uint8_t colourButtonCount = 4;
    bool colourButtonsOpenAsDealt = false;
    // The rank whose dealt cards unmark their colour's button; 0: the round's call rank.
    uint8_t callMarkRank = 0;
    // The start record clears the table from the last round first.
    bool startResetsTable = false;
    // The voice the deal starts with.
    const char* startVoice = "kaishifapai";
    // The deal lays each card into the hand where it sorts, marking the call rank's cards (as a row with a
    // deal rank does); else the hand is sorted anew at each card, a copy of it (true) where the hand keeps
    // the dealt order.
    bool dealDispatchesCallRank = false;
    bool dealSortsCopy = false;
    // The card draw before the deal: the status it sets (0: none), and its times in seconds: the drawn
    // cards shown, the end when no seats change, the seats' swap and its end.
    uint8_t drawStatus = 0;
    struct DrawTimes {
        float shown, sameSeat, swap, swapEnd;
    } drawTimes = {2.0f, 0.5f, 1.8f, 2.0f};
    // The message sent after a colour click besides the click itself (0: none).
    uint16_t colourClickFollowSub = 0;
    // The called trump card stands at the seat that called it, not at the banker's.
    bool trumpCardAtCaller = false;
    // The banker's trump voice names the colour ("fangkuai/fangkuaiZhu"), else it is "wang_<colour>".
    bool trumpVoiceNamesColour = false;
    // A looker without leave to see the cards sees the bury clock too.
    bool lookerSeesBuryClock = true;
    // The bottom raised in the banker's hand moves a round still in its deal status on to the bury.
    bool shotBottomStartsBury = false;
    // A play closes the calling panels and the first-seat text, and takes the round to its play status.
    bool playClosesCalling = false;
    // A play hides the call-rank draw.
    bool playHidesRankDraw = false;
    // A failed throw flashes its effect only when a single card comes back.
    bool failedThrowFlashNeedsOneCard = false;
    // The own failed throws are counted against the round's limit, which then refuses one more throw.
    bool throwFailsLimited = false;
    // The played cards' spacing on the table (0: the row's own).
    float playedRowSpacing = 0.f;
    // The clock of a seat's turn, and whether a looker without leave to see the cards sees it.
    uint16_t playClockKind = 60201;
    bool lookerSeesPlayClock = true;
    // The play record's next seat is the trick's winner at its last play.
    bool trickWinnerIsNext = false;
    // The last-trick viewer shows the winner's cards sorted.
    bool lastTrickSortsWinner = false;
    Voices voices = {};
    // The seats carry a partner flag ("UserFlag") besides the banker's, which the end takes down.
    bool hasPartnerFlags = false;
    // The banker's loss opens the result without the bottom step.
    bool bankerLossSkipsBottom = false;
    BottomVoice bottomVoice = BottomVoice::kKnockedOrKept;
    // The bottom step's multiples: four times shown with its own pictures, once shown.
    bool bottomFourTimes = false;
    bool bottomOnceShown = true;
    // The result words follow the own side's score in cells, else the record's text number, with the
    // rank voices.
    bool resultWordsByScore = false;
    // The out-error column shows the stage, negative on the bank's side.
    bool outErrorIsStage = false;
    ThrowPenalty throwPenalty = ThrowPenalty::kNone;
    // In a friend room the result has no count-down clock.
    bool friendRoomResultUnclocked = false;
    // The score table counts the other side's points only once there is a banker.
    bool othersNeedBanker = false;
    // Only the first level the other side reaches animates, and the level moves only with it.
    bool onlyFirstLevelAnimates = false;
    // A player's first games show the points tip with the first point cards taken, counted in the
    // settings once the tips are over; else each taking counts.
    bool firstGamesShowPointsTip = false;
    // The bottom viewer serves the dog call: showing or hiding the table's panels leaves it alone.
    bool dogCallViewer = false;
    // A looker sees the last-trick button too.
    bool lookerSeesLastTrick = false;
    // On entry, a last-trick winner without a seat on screen ends the restore.
    bool lastWinnerOffScreenEndsRestore = false;
    // A trick complete on every seat is taken off the table on entry.
    bool restoreClearsCompleteTrick = false;
    // The other side's points at which its level rises, from level 0 at 0.
    std::array<int16_t, 5> scoreLevels = {0, 120, 180, 240, 0};
    uint8_t scoreLevelCount = 4;
    // Where a trick's points fly from, and to on the other side's board.
    struct PointsFlight {
        float startX, targetX, targetY;
    } pointsFlight = {680.f, 200.f, 700.f};
};

} // namespace partner
