#pragma once
// The wire records of the thirteen-card game (kind 48, main command 200): what the game server sends
// to the table, the table snapshot handed over on entry or reconnection, and the two requests the
// table sends back. Packed little-endian records.
//
// Every Read* function takes the raw bytes of one message and fills its record only when the bytes are
// at least the record's length and the counts in it are sound; a refused record leaves the output as
// it was. Chairs are checked by the scene where it needs them (a chair outside 0..3 is never an index).
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace shisanshui {

constexpr uint16_t kMainGame = 200;
constexpr uint16_t kNoChair = 0xFFFF;
constexpr int kChairs = 4;

// Game status (m_cbGameStatus).
enum GameStatus : uint8_t {
    kStatusFree = 0,
    kStatusDealing = 101,
    kStatusArranging = 102,
    kStatusComparing = 103,
};

enum ServerSub : uint16_t {
    SUB_S_DEAL_CARD = 100,
    SUB_S_SHOW_CARD = 103,
    SUB_S_ROUND_RESET = 104,
    SUB_S_TRUSTEE = 110,
    SUB_S_BEGIN_BAIPAI = 111,
    SUB_S_BAIPAI_FINISH = 112,
    SUB_S_COMPARE_CARD = 113,
    SUB_S_CONFIG = 114,
    SUB_S_CARD_TYPE_NAME = 115,
    SUB_S_TOTAL_SCORE = 116,
    SUB_S_LEAVE = 117,
};

enum ClientSub : uint16_t {
    SUB_C_BAIPAI = 302,
    SUB_C_CANCEL_TRUSTEE = 306,
};

// Record sizes.
constexpr size_t kDealCardSize = 32;
constexpr size_t kShowCardSize = 29;
constexpr size_t kTrusteeSize = 5;
constexpr size_t kBaipaiFinishSize = 15;
constexpr size_t kCompareCardSize = 240;
constexpr size_t kConfigSize = 11;
constexpr size_t kCardTypeNameSize = 33;
constexpr size_t kTotalScoreSize = 32;
constexpr size_t kStatusPlaySize = 214;
constexpr size_t kBaipaiSize = 14;
constexpr size_t kCancelTrusteeSize = 1;

// Sub 100.
struct CMD_S_SSS_DealCard {
    int64_t lCellScore = 0;
    uint16_t wFirstChair = 0; // receives the first card of the deal animation; no seat: no card flies
    uint8_t cbCardData[13] = {};
    uint8_t cbPlayStatus[kChairs] = {};
    uint32_t dwPlayerCount = 0; // as the server sends it; the animation deals for four at most
    bool bSpecial = false;
};

// Sub 103: one player's arrangement, front 3 at 0, middle 5 at 5, back 5 at 10 of cbShowCard (the
// special hand's 13 cards split the same way when bSpecial is set).
struct CMD_S_SSS_ShowCard {
    uint16_t wChairID = kNoChair;
    bool bSpecial = false;
    uint8_t cbShowCard[15] = {};
};

// Sub 110.
struct CMD_S_SSS_Trustee {
    bool bTrustee = false;
    uint32_t dwChairID = 0;
};

// Sub 112.
struct CMD_S_SSS_BaipaiFinish {
    uint16_t wChairID = kNoChair;
    uint8_t cbFront[3] = {};
    uint8_t cbMiddle[5] = {};
    uint8_t cbBack[5] = {};
};

// Sub 113.
struct CMD_S_SSS_CompareCard {
    static constexpr int kMaxShots = 6;
    int64_t lGameScore[kChairs] = {};
    int32_t nDunScore[kChairs][3] = {};
    uint32_t dwShooter[kMaxShots] = {};
    uint32_t dwTarget[kMaxShots] = {};
    int32_t nShooterScore[kMaxShots] = {};
    int32_t nTargetScore[kMaxShots] = {};
    uint8_t cbShotCount = 0; // as received; ShotCount() caps it
    int32_t nAllShotScore[kChairs] = {};
    uint16_t wAllShooter = kNoChair;
    uint8_t cbSpecialType[kChairs] = {};
    int64_t lFriendScore[kChairs] = {};
    bool bShooterShots = false;

    int ShotCount() const { return cbShotCount < kMaxShots ? cbShotCount : kMaxShots; }
};

// Sub 114.
struct CMD_S_SSS_Config {
    uint32_t dwBaipaiTime = 0;
    uint32_t dwReadyTime = 0;
    uint8_t cbSpecialRule = 0;
    uint8_t cbStraightRule = 0;
    uint8_t cbCompareMode = 0;
};

// Sub 116.
struct CMD_S_SSS_TotalScore {
    int64_t lTotalScore[kChairs] = {};
};

// Scene record for statuses 101 to 103.
struct CMD_S_SSS_StatusPlay {
    int64_t lCellScore = 0;
    uint32_t dwBaipaiLeft = 0;
    uint8_t cbPlayStatus[kChairs] = {};
    uint8_t cbHandCard[13] = {};
    uint8_t cbChairCard[kChairs][13] = {};
    uint8_t cbFinished[kChairs] = {};
    uint8_t cbSpecial[kChairs] = {};
    uint8_t cbArrange[kChairs][15] = {}; // front 0..2, middle 5..9, back 10..14
    int64_t lRoundScore[kChairs] = {};
    int64_t lFriendTotal[kChairs] = {};
    bool bHaveSpecial = false;
};

bool ReadDealCard(const void* data, size_t size, CMD_S_SSS_DealCard& out);
bool ReadShowCard(const void* data, size_t size, CMD_S_SSS_ShowCard& out);
bool ReadTrustee(const void* data, size_t size, CMD_S_SSS_Trustee& out);
bool ReadBaipaiFinish(const void* data, size_t size, CMD_S_SSS_BaipaiFinish& out);
bool ReadCompareCard(const void* data, size_t size, CMD_S_SSS_CompareCard& out);
bool ReadConfig(const void* data, size_t size, CMD_S_SSS_Config& out);
// Refused unless the size is a multiple of 33; each entry is (type, name up to its first zero byte).
bool ReadCardTypeNames(const void* data, size_t size, std::vector<std::pair<uint8_t, std::string>>& out);
bool ReadTotalScore(const void* data, size_t size, CMD_S_SSS_TotalScore& out);
bool ReadStatusPlay(const void* data, size_t size, CMD_S_SSS_StatusPlay& out);

// Sub 302: front, middle, back and the special-hand flag, 14 bytes.
std::vector<uint8_t> WriteBaipai(const uint8_t front[3], const uint8_t middle[5], const uint8_t back[5],
                                 bool special);
// Sub 306: one zero byte.
std::vector<uint8_t> WriteCancelTrustee();

} // namespace shisanshui
