#pragma once
// The wire records of the landlord game (main command 200): what the game server sends to the table,
// the table snapshots handed over on entry or reconnection, and the requests the table sends back.
//
// Every Read* function takes the raw bytes of one message and fills its record only when the bytes pass
// the record's size test and every field is sound: chairs below the table's chair count (or 0xFFFF),
// counts within their arrays, card bytes of the deck with at most four of a value. A refused record
// leaves the output as it was, so a caller can read into a local and commit only on success.
//
// Hands read from the server (the deal, the snapshots, the cards left at the end) drop bytes that are
// not cards of the deck; plays and bottom cards holding such a byte refuse the whole record, since what
// was played cannot be guessed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace land {

constexpr uint16_t kMainGame = 200;
constexpr uint16_t kNoChair = 0xFFFF;
constexpr int kPlayers = 3;     // per-chair arrays of the records
constexpr int kMaxCards = 20;   // a hand holds 17 cards, the landlord's 20
constexpr int kDealCards = 17;  // cards dealt to each player
constexpr int kBottomCards = 3; // the landlord's extra cards
constexpr int kDeckCards = 54;  // one deck
constexpr int kCounterSlots = 15;
constexpr uint8_t kNoCall = 255;

// Game status, as the snapshot's status byte and the table keep it.
enum GameStatus : uint8_t {
    kStatusFree = 0,
    kStatusCall = 100,
    kStatusSnag = 101,
    kStatusPlay = 102,
};

// Server to client subs.
enum ServerSub : uint16_t {
    SUB_S_GAME_CONFIG = 99,
    SUB_S_GAME_START = 100,
    SUB_S_CALL_SCORE = 101,
    SUB_S_BANKER_INFO = 102,
    SUB_S_OUT_CARD = 103,
    SUB_S_PASS_CARD = 104,
    SUB_S_GAME_CONCLUDE = 105,
    SUB_S_BASE_SCORE = 106,
    SUB_S_TRUSTEE = 107,
    SUB_S_CARD_RECORD = 108,
    SUB_S_SNAG_LAND = 109,
    SUB_S_TASK_INFO = 110,
};

// Client to server subs.
enum ClientSub : uint16_t {
    SUB_C_CALL_SCORE = 1,
    SUB_C_OUT_CARD = 2,
    SUB_C_PASS_CARD = 3,
    SUB_C_CANCEL_TRUSTEE = 5,
    SUB_C_SNAG_LAND = 6,
};

// A list of up to 20 cards.
struct CardList {
    uint8_t count = 0;
    uint8_t cards[kMaxCards] = {};
};

// Sub 99.
struct CMD_S_GameConfig {
    int32_t lBaseScore = 0;
    uint8_t cbTimeOutCard = 0;     // seconds to play
    uint8_t cbTimeCallScore = 0;   // seconds to call, also to snag
    uint8_t cbTimeResult = 0;      // countdown on the result panel
    uint8_t cbTimeHeadOutCard = 0; // the landlord's first play
    uint8_t cbUnused = 0;
    uint8_t cbCallMode = 0;  // 0: call a score 1-3; 1: call the landlord, then snag
    uint8_t cbTimeStart = 0; // from the deal to the start of calling
};

// Sub 100.
struct CMD_S_GameStart {
    uint16_t wCurrentUser = kNoChair;
    CardList hand; // the local player's cards, those of the deck only
};

// Sub 101.
struct CMD_S_CallScore {
    uint16_t wCurrentUser = kNoChair;
    uint16_t wCallScoreUser = kNoChair;
    uint8_t cbCallScore = 0; // 1-3 or kNoCall
};

// Sub 102.
struct CMD_S_BankerInfo {
    uint16_t wBankerUser = kNoChair;
    uint16_t wCurrentUser = kNoChair;
    uint8_t cbMultiple = 0;
    uint8_t cbBankerCard[kBottomCards] = {};
};

// Sub 103.
struct CMD_S_OutCard {
    uint8_t cbMultiple = 0;
    uint16_t wCurrentUser = kNoChair;
    uint16_t wOutCardUser = kNoChair;
    CardList cards;
};

// Sub 104.
struct CMD_S_PassCard {
    bool bTurnOver = false; // a new round starts
    uint16_t wCurrentUser = kNoChair;
    uint16_t wPassCardUser = kNoChair;
};

// Sub 105.
struct CMD_S_GameConclude {
    int32_t lTickets[kPlayers] = {};
    int32_t lUnused = 0;
    int64_t lGameScore[kPlayers] = {};
    uint8_t cbChunTian = 0;    // first spring counter
    uint8_t cbFanChunTian = 0; // second spring counter
    uint8_t cbBombCount = 0;
    uint8_t cbEachBombCount[kPlayers] = {};
    uint8_t cbMultiple = 0;
    CardList left[kPlayers]; // the cards left in each hand
    uint8_t cbRocketCount = 0;
};

// Sub 106.
struct CMD_S_BaseScore {
    int32_t lBaseScore = 0;
};

// Sub 107.
struct CMD_S_Trustee {
    uint16_t wChairID = kNoChair;
    bool bTrustee = false;
};

// Sub 108: cards of each logic value not seen yet, indexed by logic value - 3.
struct CMD_S_CardRecord {
    uint8_t cbCount[kCounterSlots] = {};
};

// Sub 109.
struct CMD_S_SnagLand {
    bool bSnag = false;
    uint16_t wSnagUser = kNoChair; // none: the message only opens the snag phase
    uint16_t wCurrentUser = kNoChair;
    uint8_t cbMultiple = 0;
    uint8_t cbSnagCount = 0;
};

// Sub 110: two titles, as they stand (no change of encoding).
struct CMD_S_TaskInfo {
    std::string title1;
    std::string title2;
};

// Snapshot, status 100.
struct CMD_S_StatusCall {
    uint16_t wCurrentUser = kNoChair;
    uint8_t cbScoreInfo[kPlayers] = {}; // 0: has not called
    CardList hand;
    bool bTrustee[kPlayers] = {};
    uint16_t wTimeLeft = 0;
};

// Snapshot, status 101.
struct CMD_S_StatusSnag {
    uint16_t wCurrentUser = kNoChair;
    CardList hand;
    bool bTrustee[kPlayers] = {};
    uint16_t wTimeLeft = 0;
    uint8_t cbSnagCount = 0;
};

// Snapshot, status 102.
struct CMD_S_StatusPlay {
    uint16_t wBankerUser = kNoChair;
    uint16_t wCurrentUser = kNoChair;
    uint8_t cbMultiple = 0;
    uint16_t wTurnWiner = kNoChair; // whose cards lie on the table
    CardList turn;
    uint8_t cbBankerCard[kBottomCards] = {};
    CardList hand;
    uint8_t cbHandCardCount[kPlayers] = {};
    bool bTrustee[kPlayers] = {};
    uint16_t wTimeLeft = 0;
    uint8_t cbSnagCount = 0;
};

// Size tests of the messages.
constexpr size_t kSizeGameConfig = 13;    // at least
constexpr size_t kSizeGameStart = 23;     // at least (more than 22)
constexpr size_t kSizeCallScore = 6;      // more than 5
constexpr size_t kSizeBankerInfo = 8;     // more than 7
constexpr size_t kSizeOutCardHead = 6;    // exactly 6 + card count
constexpr size_t kSizePassCard = 5;       // more than 4
constexpr size_t kSizeGameConclude = 105; // more than 104
constexpr size_t kSizeBaseScore = 4;      // more than 3
constexpr size_t kSizeTrustee = 3;
constexpr size_t kSizeCardRecord = 15;
constexpr size_t kSizeSnagLand = 7; // more than 6
constexpr size_t kSizeTaskInfo = 64;
constexpr size_t kSizeStatusCall = 78;
constexpr size_t kSizeStatusSnag = 80;
constexpr size_t kSizeStatusPlay = 110; // exactly

// chairCount: the table's chairs; chairs at or above min(chairCount, 3) are refused.
bool ReadGameConfig(const void* data, size_t size, CMD_S_GameConfig& out);
bool ReadGameStart(const void* data, size_t size, unsigned chairCount, CMD_S_GameStart& out);
bool ReadCallScore(const void* data, size_t size, unsigned chairCount, CMD_S_CallScore& out);
bool ReadBankerInfo(const void* data, size_t size, unsigned chairCount, CMD_S_BankerInfo& out);
bool ReadOutCard(const void* data, size_t size, unsigned chairCount, CMD_S_OutCard& out);
bool ReadPassCard(const void* data, size_t size, unsigned chairCount, CMD_S_PassCard& out);
bool ReadGameConclude(const void* data, size_t size, CMD_S_GameConclude& out);
bool ReadBaseScore(const void* data, size_t size, CMD_S_BaseScore& out);
bool ReadTrustee(const void* data, size_t size, unsigned chairCount, CMD_S_Trustee& out);
bool ReadCardRecord(const void* data, size_t size, CMD_S_CardRecord& out);
bool ReadSnagLand(const void* data, size_t size, unsigned chairCount, CMD_S_SnagLand& out);
bool ReadTaskInfo(const void* data, size_t size, CMD_S_TaskInfo& out);
bool ReadStatusCall(const void* data, size_t size, unsigned chairCount, CMD_S_StatusCall& out);
bool ReadStatusSnag(const void* data, size_t size, unsigned chairCount, CMD_S_StatusSnag& out);
bool ReadStatusPlay(const void* data, size_t size, unsigned chairCount, CMD_S_StatusPlay& out);

// Requests.
std::vector<uint8_t> WriteCallScore(uint8_t call);
// The cards as given (the caller sorts them descending); at most 20 are written.
std::vector<uint8_t> WriteOutCard(const uint8_t* cards, uint8_t count);
std::vector<uint8_t> WriteSnagLand(bool snag);

// Keeps the deck cards of in[0, n) in order. False when a value would appear more than four times (or a
// joker twice), or more than `capacity` cards remain.
bool FilterHand(const uint8_t* in, size_t n, size_t capacity, CardList& out);
// True when every byte is a deck card and no value appears more than four times.
bool IsSoundPlay(const uint8_t* cards, size_t n);

} // namespace land
