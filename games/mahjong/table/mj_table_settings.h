#pragma once
// What a mahjong game on the table core sets: its folder and layout, the sizes of its hands, weaves,
// flowers and records, how its statuses and client messages are numbered, and the few rules in which the
// groups of games differ while drawing the same table. Every field has the value of the template games
// (XiangShan) as its default; the first and third groups start from tables of their own
// (mjf::kFirstGroupTable, mj3::kThirdGroupTable), so a game's table names only what it changes.
#include <cstdint>

namespace mjcore {

inline constexpr uint16_t kNoChair = 0xFFFF;
inline constexpr int kChairs = 4;
inline constexpr int kSeats = 4;
// The largest sizes any game of the three groups needs; the state and the slot tables are this big, every
// loop is bounded by the game's own size.
inline constexpr int kMaxHandSlots = 17;   // PingYang, ZivIzed (16 + the drawn tile)
inline constexpr int kMaxWeaveSlots = 5;   // ZivIzed, PingYang
inline constexpr int kMaxFlowerSlots = 20; // ZivIzed
inline constexpr int kMaxDiscards = 64;    // a pile in the snapshots
inline constexpr int kMaxDiscardSlots = 46;
inline constexpr int kMaxChoices = 12;

// The phases a hand goes through; each group numbers them with its own status bytes.
enum class Phase : uint8_t { Free, Dice, Deal, OpenDice, Flower, Play, HuShown, Bao, Magic, Lucky, Other };

struct StatusPhase {
    uint8_t status;
    Phase phase;
};

// The status bytes of the template group (and of most games of the first and third groups).
inline constexpr StatusPhase kTemplateStatuses[] = {
    {0, Phase::Free}, {101, Phase::Dice}, {102, Phase::Deal}, {103, Phase::Flower}, {104, Phase::Play}};

// The client subs of a group: the third group's family A numbers trustee and time-out differently.
struct ClientSubs {
    uint16_t outCard = 1;
    uint16_t operateCard = 2;
    uint16_t diceDone = 3;
    uint16_t dealDone = 4;
    uint16_t trustee = 6;
    uint16_t timeOut = 8;
};

// How server chairs take the four places on the screen.
enum class SeatRule : uint8_t {
    Template, // two players face each other (raw view 1 -> 2), a third player sits left (raw 2 -> 3)
    TwoOnly,  // only the two-player move; three players keep the raw views
};

// Which discards a table refuses to send.
enum class DiscardGuard : uint8_t {
    None,
    Enjoin,                 // the tile just taken from another chair
    EnjoinUnlessChengbao,   // the same, unless the player has a chengbao user
};

// The timings of the dice, deal and tile movement (seconds of the engine's action clock).
struct MoveTimings {
    float diceFrame = 0.07f;    // each of the 31 frames of a die
    float diceWait = 2.5f;      // after each throw
    float diceRest = 0.f;       // a thrown die lies this long after its roll before it hides
    float dealTick = 0.8f;      // one round of four tiles
    float dealFade = 0.5f;      // the pause before the deal
    float playedGrow = 0.3f;    // a played tile grows into the seat's display
    float flyDelay = 0.5f;      // the played tile waits before it flies to the pile
    float flyTime = 0.3f;
    float shiftTime = 0.1f;     // own slots shift after a discard
    float jumpTime = 0.3f;      // the drawn tile jumps into its place: + jumpStep per four slots
    float jumpStep = 0.05f;
    float sortDelay = 0.15f;
};

// Who sees the face of another chair's concealed gang's fourth tile on the table (the own seat and the
// result rows always show it).
enum class ConcealedTop : uint8_t {
    FirstOpen, // a gang at or after the chair's first open weave shows it
    OwnSeat,   // nobody else: the tile lies face down like the other three
    ShowCount, // a gang below the chair's show count (ConcealedShowCount) shows it, the others lie face down
};

struct MJTableSettings {
    uint16_t kind = 0;
    const char* folder = "";      // "Game/<folder>/"
    const char* layoutFile = "";  // the table layout
    const char* configPlist = ""; // texts of the table
    bool roundWind = false;       // the round-wind panel is shown at game start
    bool enterBao = false;        // the enter-bao marker exists
    uint8_t flowerVariant = 0;    // 1: the last two flowers have pictures of their own

    // Sizes. The hand slots include the drawn tile's slot.
    uint8_t handSlots = 14;
    uint8_t weaveSlots = 4;
    uint8_t flowerSlots = 8;
    uint8_t weaveRecordBytes = 6; // 10: the weave carries its own tiles (magic tiles included)
    uint16_t deckSize = 144;      // the tile counter counts down from it during the deal

    const StatusPhase* statuses = kTemplateStatuses;
    uint8_t statusCount = sizeof kTemplateStatuses / sizeof kTemplateStatuses[0];
    ClientSubs clientSubs = {};
    SeatRule seatRule = SeatRule::Template;
    DiscardGuard discardGuard = DiscardGuard::None;
    bool wideDiscardsUnlessFour = false; // the wide "_2" piles at every player count but 4 (else only 2)
    bool twoSeatResultUnlessFour = false; // "ResultPanel_2" at every player count but 4 (else only 2)
    float raiseHeight = 60.f;            // a touched own tile rises this far
    // A second tap out of turn drops the selection but leaves the tile up until the hand is next laid out
    // (the first group); otherwise the tile comes down at once. A refused discard always leaves it up.
    bool raiseKeptUntilLayout = false;
    // A hand slot whose tile byte is 0 ends the touch scan with no hit (the first and third groups);
    // otherwise the scan passes over it to the tiles on its right.
    bool zeroTileEndsScan = false;
    MoveTimings timings = {};
    // The operation menu also opens for an offer without a tile while a current chair is named.
    bool menuOpensForCurrentChair = false;
    // The pass button answers only an offer on another chair's discard; on the own turn it only closes.
    bool passOnlyOnDiscard = false;
    const char* huButtonKey = "RESULT_HU"; // the word after the count on the hu button
    // A chi choice shows its three tiles in ascending order; otherwise in the weave's own order, where a
    // white dragon standing for the magic tile keeps the magic tile's place.
    bool chiChoiceSorted = true;
    // A touch on the hu button also hides its glow (every other operation button shows it again).
    bool huPressHidesGlow = true;
    // The 4th tile of a concealed gang shows its face at every seat, whatever weaves come before it.
    bool concealedFourthShown = false;
    ConcealedTop concealedTop = ConcealedTop::FirstOpen;
    // The 4th tile of every gang (concealed, added or claimed) keeps the background its slot has (the
    // layout's), on the table and in the result rows, instead of taking the upright or face-down picture.
    bool fourthBackgroundKept = false;
    // The hand's magic tile goes with the rest of the hand's data when it is cleared (a new table, a
    // snapshot without one), not only when the next hand names another.
    bool magicClearedWithHandData = false;
    // A hand without a magic tile shows none: "GoldCard" is hidden (false: it keeps what it showed).
    bool goldCardHiddenWithoutMagic = false;
    // Weave types from the raw views and the player count (a provider next around a table of n chairs),
    // not from the four places.
    bool weaveTypeByPlayers = false;
    // The id of the ready clock (the turn clock is always 202), and what the own turn clock does when it
    // runs out: the time-out message, or (turnTimeOutTrustee) asking the server to play for the player.
    int readyClock = 201;
    // The menu's recycle button ("BtnChou", mask 0x20).
    bool menuChou = false;
    // Operation voices as one file a word and gender ("man" for any gender byte but 0), the hu too,
    // each followed by the operation sound, instead of the counted variants of the sound table.
    bool fixedOperateVoices = false;
    bool turnTimeOutTrustee = false;
    // A replaced flower plays its effect and voice (games without flowers on the table only keep them).
    bool flowerEffect = true;
    // A chair's flowers are laid out in its flower row and result row (false: kept, never drawn).
    bool flowersDrawn = true;
    // A clock runs only for a chair that has a seat on the screen.
    bool clockOnlyForSeats = false;
    // The own running out of the other clock (203) also closes the operation menu.
    bool otherTimeOutClosesMenu = false;
    // Games that draw differently from the template in small ways.
    bool ownDrawBob = true;             // the own drawn tile bobs when it arrives
    bool endClockInFriendRoom = true;   // false: a friend room's result panel does not count down
    // With endClockInFriendRoom false, the count outside friend rooms runs on "EndTime" as the layout
    // shows it instead of showing it.
    bool endTimeLeftAsIs = false;
    float resultRowSlide = 0.5f;        // a result row slides to its place in this time
    const char* flowerPictures = nullptr; // "<folder>%d.png" of the flower pictures (index + 1), else shared
    // The deal's last round shows every standing hand whole and flies only the own banker's last tile in
    // (otherwise every player's last standing tile flies in).
    bool dealLastTileBankerOnly = false;
    bool winnerShownAnyCount = false;   // a winner's hand is laid open whatever its count
    bool plainOperateVoices = false;    // the operation voices have no variants and play without counts
    // The sound list's key of the concealed gang's variant count (its files are "gang_an" whatever the key).
    const char* concealedGangCountKey = "gang_an";
    // Default clock lengths before the server's configuration arrives (0: none).
    uint8_t defaultReadyTime = 0, defaultResultTime = 0, defaultDiscardTime = 0, defaultOperateTime = 0;
    // The tiles that have a voice, counted from index 0: 42, or 34 where a flower is never voiced.
    uint8_t tileVoices = 42;
    // A tile voice's variant v is the file numbered v + 1 right after the tile ("w12.mp3"), not "w1_2.mp3".
    bool tileVariantJoined = false;
    // A concealed gang says "gang" with the count of "gang", not "gang_an" (its word is "gang" anyway).
    bool concealedGangSaysGang = false;
    // Every voice lies in one of this many numbered sets under its gender's folder ("man/2/chi.mp3"), one
    // drawn at random for each voice; such a game has no sound list. 0: voices lie in the gender's folder.
    uint8_t voiceSets = 0;
    // The hu word plays the game's "op_hu.mp3".
    bool huEffectSound = true;
    // Views that never hold a flower show the fail picture for a flower index (above 33).
    uint8_t flowerlessViews = 0; // FlowerlessView bits
    // The own banker's last two tiles come in the deal's last round, with two deal ticks 0.2 apart; that
    // round also ticks once more as its tile flies, whoever is the banker.
    bool dealBankerTwoTiles = false;
    // The tile area ("AllCard") goes as each die of the hand's throw hides, not only when the deal starts.
    bool diceHidesAllCard = false;
    // The deal's end shows the counter panel with the hand's magic tile (false where the tile is shown
    // later, by a throw of its own or a choice).
    bool dealEndShowsMagic = true;
    // The deal drops the tiles into their places four at a time, one sequence per tile, instead of
    // flying them in from the wall by the timer.
    bool droppedDeal = false;
    // The dropped deal shows the counter panel as it starts (the wall goes).
    bool droppedDealShowsCounter = false;
    // The own hand is sorted with the magic tiles first after a weave, after a discard.
    // The own hand laid out at the deal's end marks its magic tiles (false where the magic tile is
    // decided only after the deal).
    bool dealEndMarksMagic = true;
    bool weaveSortsMagicFirst = false;
    bool discardSortsMagicFirst = false;
    // Hands laid open at the end are sorted by the tile logic first (magic tiles first where it sorts so).
    bool shownHandsSorted = false;
    // A winner's laid-open hand ends with the winning tile: one copy of it is moved last when it is not.
    bool winTileLast = false;
    // The deal's fade-in of the counter panel also shows the round-wind panel (by its show flag).
    bool roundWindAtDealFade = false;
    // The round-wind picture numbers the wind twice over at every player count but 4.
    bool roundWindDoubledUnlessFour = false;
    // Laying out a chair's flowers shows its flower panel even when it holds none (else a count of 0
    // only hides the slots).
    bool flowerPanelShownEmpty = false;
    // Every update of the wall count also shows the counter panel that holds it.
    bool leftCountShowsCounterPanel = false;
};

enum FlowerlessView : uint8_t {
    FLOWERLESS_WEAVES = 0x01, // the weave tiles, on the table and in the result rows
    FLOWERLESS_PLAYED = 0x02, // a seat's played-tile display
    FLOWERLESS_WINNER = 0x04, // a winner's laid-open hand, on the table and in the result rows
};

} // namespace mjcore
