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
uint16_t GameEndSize(Game game);
std::optional<GameEnd> ReadGameEnd(const TableSettings& s, const void* data, uint16_t size);
// The friend-room running totals (124): one 32-bit value per seat of the four-seat games.
std::optional<std::vector<int32_t>> ReadHistoryScore(const void* data, uint16_t size);

// The sizes and offsets in which the games' records differ.
struct RecordShape {
    uint16_t startSize;
    uint16_t selectSize;
    uint16_t backSize;
    uint8_t backSeconds, backBottom, backHand, backBanker, backFlag;
    bool backWideFlag;
    uint16_t beginSize; // 0: the game has no such record
    // The client's bury record.
    uint16_t burySub, burySize;
    uint8_t buryCards, buryCountAt, buryPartnerAt; // 0: not written
    // The play record.
    uint16_t outSize;
    uint8_t outCards, outCount, outSeat, outNext, outIndex, outSeconds, outLeader, outThrow, outFail,
        outFailCount;
};
const RecordShape& ShapeOf(Game game);

// Each decoder refuses (nullopt) a record shorter than its layout, a seat byte that is neither a chair of
// the table nor 255 where 255 means none, and card bytes that are no card (0 stands for a hidden card).
std::optional<GameStart> ReadGameStart(const TableSettings& s, const void* data, uint16_t size);
std::optional<GameBegin> ReadGameBegin(const TableSettings& s, const void* data, uint16_t size);
std::optional<SelectMain> ReadSelectMain(const TableSettings& s, const void* data, uint16_t size);
std::optional<SendBack> ReadSendBack(const TableSettings& s, const void* data, uint16_t size);

// RiviViro VOV's knock turn (122): who acted and how, whose turn it is, and the end of the knocks.
struct ViewQiao {
    uint16_t acted;
    uint16_t turn; // above 4: nobody
    bool hasActed;
    uint8_t cards[2];
    uint8_t count;
    uint8_t qiaoEnable[6];
    uint8_t dogEnable[6];
    uint8_t seconds;
    uint8_t banker;
    uint8_t trumpCode;
    bool knocked;
    bool jokerPicture;
    uint8_t stage;
    bool over;
    uint8_t qiaoChair, qiaoCode;
};
constexpr uint16_t kViewQiaoSize = 60;
std::optional<ViewQiao> ReadViewQiao(const TableSettings& s, const void* data, uint16_t size);

// RiviViro VOV's colour choice (130): the seat that chooses and which buttons it may use.
struct ViewChooseColor {
    uint16_t seat;
    uint8_t count;
    uint8_t seconds;
    uint8_t allowed[6];
    bool restrict;
};
constexpr uint16_t kViewChooseColorSize = 40;
std::optional<ViewChooseColor> ReadViewChooseColor(const TableSettings& s, const void* data, uint16_t size);

// RiviViro VOV's dog card (125): the called card, the trump, the dog's seat and the first leader.
struct SelectDog {
    uint8_t card;
    uint8_t count;
    uint8_t trumpCode;
    uint8_t dogSeat;
    uint16_t leader;
};
constexpr uint16_t kSelectDogSize = 40;
std::optional<SelectDog> ReadSelectDog(const TableSettings& s, const void* data, uint16_t size);

// The client's records of the opening.
std::vector<uint8_t> WriteColourClick(Game game, uint8_t colour, bool chooseColorMode, uint16_t ownSeat,
                                      uint16_t* sub);
std::vector<uint8_t> WriteBury(Game game, const uint8_t* cards, uint8_t count, uint16_t ownSeat);

// True for a card byte of the deck or 0.
bool IsCardOrHidden(uint8_t card);

uint16_t Le16(const uint8_t* p);
uint32_t Le32(const uint8_t* p);

} // namespace partner::msg
