#pragma once
// The game messages (main command 200) of the partner tables that the table reads, each decoded from the
// little-endian packed bytes after its size is checked: a message shorter than its record gives nothing.
#include <cstdint>
#include <optional>
#include <vector>

#include "games/partner/table/partner_table_settings.h"

namespace partner::msg {

constexpr uint16_t kMainGame = 200;

enum Sub : uint16_t {
    SUB_S_OUT_CARD = 101,
    SUB_S_GAME_END = 102,
    SUB_S_SELECT_MAIN = 106,
    SUB_S_FIND_CARD = 107,
    SUB_S_GAME_START = 108,
    SUB_S_SEND_BACK = 109,
    SUB_S_FIND_INFOR = 110,
    SUB_S_GET_SCORE = 111,
    SUB_S_TRUSTEE = 118,
    SUB_S_FIND_FINISH = 119,
    SUB_S_USER_LEAVE = 121,
    SUB_S_122 = 122,
    SUB_S_USER_IN_AGAIN = 123,
    SUB_S_HISTORY_SCORE = 124,
    SUB_S_SELECT_DOG = 125,
    SUB_S_VIEW_COLOR = 130,
    SUB_S_PRIVATE_RULE = 300,
    SUB_S_SEND_CARD2 = 1001,
    SUB_S_STAND_UP = 1009,

    SUB_C_CANCEL_TRUSTEE = 203,
    SUB_C_USER_INFO = 206,
};

struct Trustee {
    uint16_t chair;
    bool on;
};
// wideFlag: the flag after the chair is 32 bits (6 bytes in all) instead of one byte (3).
std::optional<Trustee> ReadTrustee(const void* data, uint16_t size, bool wideFlag);

struct UserLeave {
    uint16_t chair;
};
std::optional<UserLeave> ReadUserLeave(const void* data, uint16_t size);

struct StandUp {
    uint32_t number;
    uint32_t userId;
    uint16_t chair;
};
constexpr uint16_t kStandUpSize = 10;
std::optional<StandUp> ReadStandUp(const void* data, uint16_t size);

// Start of a round (108). Fields a game does not send stay at their defaults.
struct GameStart {
    uint8_t firstSeat = 255;
    std::vector<uint8_t> hand;
    float dealSeconds = 0.f;
    int32_t cellScore = 1;
    uint8_t banker = 255;       // RerUdo Vivuz
    uint8_t levelFlag = 0;      // RerUdo Vivuz
    uint8_t levelBanker = 0;    // RerUdo Vivuz
    uint8_t levelOther = 0;     // RerUdo Vivuz
    uint8_t callRank = 0;       // RerUdo Vivuz
    uint8_t throwFailLimit = 0; // RiviViro VOV
    bool showGameEnd = false;   // RiviViro VOV
    uint8_t aloneFlag = 0;      // RiviViro VOV
};

// The card draw and seat exchange before the deal (122; RereZa DodeDa and RerUdo Vivuz).
struct GameBegin {
    uint8_t drawn[4];
    uint8_t changeChair[2];
    uint8_t callRank = 0;
    bool skipCallDraw = false;
    uint8_t throwFailLimit = 0;
};

// Banker and trump (106).
struct SelectMain {
    uint8_t banker;
    uint8_t trump;     // a card byte, or RiviViro VOV's trump number 0-5
    uint8_t showSeat;  // RerUdo Vivuz: where the trump card shows; RiviViro VOV: the display seat
    bool voiceAllowed; // RiviViro VOV: both flags clear
};

// Bottom to the banker (flag clear) or the bury confirmed (flag set) (109).
struct SendBack {
    uint8_t seconds;
    std::vector<uint8_t> bottom;
    std::vector<uint8_t> hand;
    uint8_t banker;
    bool done;
    uint8_t qiaoCount = 0; // RiviViro VOV
    uint8_t phase60 = 0;   // RiviViro VOV
    uint8_t phase61 = 0;   // RiviViro VOV
    // RiviViro VOV: the knock permissions for the knock turn after the bury, and the dog-call state the
    // banker takes when the dog call follows at once.
    uint8_t qiaoEnable[6] = {};
    uint8_t dogEnable[6] = {};
    uint8_t qiaoChair = 255, qiaoCode = 255;
};

// One play (101).
struct OutCard {
    std::vector<uint8_t> cards;
    uint16_t seat;
    uint16_t next;
    uint8_t index;
    uint8_t seconds;
    uint8_t leader;
    uint8_t throwFlag;
    std::vector<uint8_t> failCards;
    bool partnerShown = false; // RiviViro VOV
};
std::optional<OutCard> ReadOutCard(const TableSettings& s, const void* data, uint16_t size);
// The own play (201): the count, then the cards, zero-filled to one byte more than the largest hand.
std::vector<uint8_t> WriteOutCard(const TableSettings& s, const uint8_t* cards, uint8_t count);

// Score cards taken (111).
struct GetScore {
    uint8_t seat;
    std::vector<uint8_t> cards;
    uint8_t marks[4] = {};    // RereZa DodeDa
    bool levelAllowed = true; // RiviViro VOV
};
std::optional<GetScore> ReadGetScore(const TableSettings& s, const void* data, uint16_t size);

// The end of a round (102), per seat where a field is per seat.
struct GameEnd {
    int32_t cardScore[5] = {};
    int32_t outError[5] = {};
    int32_t points[5] = {};
    int32_t score[5] = {};
    int32_t total[5] = {}; // friend-room running totals
    std::vector<uint8_t> bottom;
    uint8_t bottomTimes = 0;
    bool bankerLost = false;
    bool endDouble = false; // RirOdaz DuZar
    int32_t result = 0;     // RiviViro VOV: above 0 the banker's opponents win
    uint8_t failedThrows[5] = {};
    int32_t stage = 0, xianText = 0, bankerText = 0; // RerUdo Vivuz
};
std::optional<GameEnd> ReadGameEnd(const TableSettings& s, const void* data, uint16_t size);
// The friend-room running totals (124): one 32-bit value per seat of the four-seat games.
std::optional<std::vector<int32_t>> ReadHistoryScore(const void* data, uint16_t size);

// Where a game's records keep their fields: offsets into the record, -1 where the game's record has no
// such field. Each game writes its own in its scene file, next to its TableSettings.
struct StartLayout { // 108
    uint16_t size;
    int firstSeat, hand, dealSeconds, cellScore;
    bool dealSecondsByte; // the deal time is one byte of seconds, else 32 bits of milliseconds
    int banker, levelFlag, levelBanker, levelOther, callRank, throwFailLimit, showGameEnd, aloneFlag;
};
struct BeginLayout { // the card draw; size 0: the game has none
    uint16_t size;
    int callRank, skipCallDraw, throwFailLimit;
};
struct SelectLayout { // 106: the banker at 0
    uint16_t size;
    uint8_t trump;
    bool trumpIsCode; // a trump code 0 to 5, else a card
    int showSeat;
    int voiceFlags; // two bytes, both clear for the trump voice
    // The shown seat only decides whether the trump's display runs: a seat off the table is taken.
    bool displaySeatOnly = false;
};
struct BackLayout { // 109
    uint16_t size;
    uint8_t seconds, bottom, hand, banker, flag;
    bool wideFlag;
    // The knock count and permissions, the two phase bytes and the dog call's knock seat and code.
    int knockCount, knockEnable, dogEnable, knockPhase, dogPhase, knockChair, knockCode;
};
struct BuryLayout { // the client's bury
    uint16_t sub, size;
    uint8_t cards, countAt, partnerAt; // 0: not written
};
struct OutLayout { // 101
    uint16_t size;
    uint8_t cards, count, seat, next, index, seconds, leader, throwFlag, fail, failCount;
    int partnerShown; // two bytes, both set
};
struct ScoreLayout { // 111
    uint16_t size;
    uint8_t seat, count;
    bool wideCount; // 32 bits, else one byte
    uint8_t cards;
    int marks, levelFlag; // the level flag clear allows the level to move
};
// A value per seat: its first seat's offset and the width of each (4, 2 or 1 bytes).
struct SeatValues {
    int at;
    uint8_t width;
};
struct EndLayout { // 102
    uint16_t size;
    SeatValues cardScore, outError, points, score, total, failedThrows;
    uint8_t bottom, bottomTimes;
    int bankerLost;
    bool wideBankerLost;
    int endDouble;
    int result; // one byte, 50 for a draw
    int stage, xianText, bankerText;
};
struct ColourLayout { // the client's colour click: the colour at 1
    uint16_t sub, size;
    uint16_t chooseSub; // the colour choice the server asks of a seat: seat and colour; 0: none
};
struct RecordShape {
    StartLayout start;
    BeginLayout begin;
    SelectLayout select;
    BackLayout back;
    BuryLayout bury;
    OutLayout out;
    ScoreLayout score;
    EndLayout end;
    ColourLayout colour;
};

const RecordShape& ShapeOf(const TableSettings& s);

// Each decoder refuses (nullopt) a record shorter than its layout, a seat byte that is neither a chair of
// the table nor 255 where 255 means none, and card bytes that are no card (0 stands for a hidden card).
std::optional<GameStart> ReadGameStart(const TableSettings& s, const void* data, uint16_t size);
std::optional<GameBegin> ReadGameBegin(const TableSettings& s, const void* data, uint16_t size);
std::optional<SelectMain> ReadSelectMain(const TableSettings& s, const void* data, uint16_t size);
std::optional<SendBack> ReadSendBack(const TableSettings& s, const void* data, uint16_t size);

// The client's records of the opening.
std::vector<uint8_t> WriteColourClick(const TableSettings& s, uint8_t colour, bool chooseColorMode,
                                      uint16_t ownSeat, uint16_t* sub);
std::vector<uint8_t> WriteBury(const TableSettings& s, const uint8_t* cards, uint8_t count, uint16_t ownSeat);

// True for a card byte of the deck or 0.
bool IsCardOrHidden(uint8_t card);
// True when each of the n bytes is a card byte of the deck or 0.
bool AllCardsOrHidden(const uint8_t* p, size_t n);

uint16_t Le16(const uint8_t* p);
uint32_t Le32(const uint8_t* p);

} // namespace partner::msg
