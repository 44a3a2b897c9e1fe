#pragma once
// What one partner table differs in from another: seats, hand and bottom sizes, resource files (RerUdo
// Vivuz has a second set for region 7), the record shapes and the few behaviours the games do their own
// way. Each game gives one constant TableSettings to the shared table (partner_scene.h).
#include <array>
#include <cstddef>
#include <cstdint>

#include "games/partner/table/partner_card_contrl.h"

namespace partner {

enum class Game : uint8_t { RereZaDodeDa, RirOdazDuZar, RiviViroVOV, RerUdoForty };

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

struct TableSettings {
    Game game;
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
    // Three decks: following a pair or three of a kind, the hand's only fitting copies rise when the lead
    // comes, and a touch on one copy takes as many copies as the lead holds.
    bool followTakesCopies = false;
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
