#pragma once
// The NiuNiu game messages of main command 200 and the table snapshots, for the six-player (kind 20),
// four-player (kind 21) and five-player (kind 22) tables.
//
// Each variant's records have fixed little-endian layouts; NNCodec decodes them into the records below,
// which are sized for the largest table (six seats) and filled for the variant's seat count. A record
// shorter than its layout, or one whose chairs, counts or banker do not fit the seat count, is refused
// (false) and leaves the output untouched, so a table never acts on half a record or indexes past its
// seats. Longer records are accepted. The builders give the bytes the client sends.
#include <cstddef>
#include <cstdint>
#include <vector>

inline constexpr int NN_MAX_CHAIRS = 6;
inline constexpr uint16_t NN_NO_CHAIR = 0xFFFF;

// Main command of every game message.
inline constexpr uint16_t MDM_GF_GAME = 200;
// The frame's ready message.
inline constexpr uint16_t MDM_GF_FRAME = 100;
inline constexpr uint16_t SUB_GF_USER_READY = 2;

// Server to client.
inline constexpr uint16_t SUB_S_GAME_START = 1000;
inline constexpr uint16_t SUB_S_ADD_SCORE = 1001;
inline constexpr uint16_t SUB_S_PLAYER_EXIT = 1002;
inline constexpr uint16_t SUB_S_SEND_CARD = 1003;
inline constexpr uint16_t SUB_S_GAME_END = 1004;
inline constexpr uint16_t SUB_S_OPEN_CARD = 1005;
inline constexpr uint16_t SUB_S_CALL_BANKER = 1006;
inline constexpr uint16_t SUB_S_SEND_PAI_TYPE = 1007;
inline constexpr uint16_t SUB_S_UPDATE_SCORE = 1008;
inline constexpr uint16_t SUB_S_STAND_UP = 1009;
inline constexpr uint16_t SUB_S_CHANGE_TRUSTEE = 1010;
inline constexpr uint16_t SUB_S_VIEW_CALL_BANKER = 1011;
inline constexpr uint16_t SUB_S_USER_STAND_UP = 1012;
inline constexpr uint16_t SUB_S_GAME_END_OK = 1013;

// Client to server.
inline constexpr uint16_t SUB_C_CALL_BANKER = 1;
inline constexpr uint16_t SUB_C_ADD_SCORE = 2;
inline constexpr uint16_t SUB_C_OPEN_CARD = 3;
inline constexpr uint16_t SUB_C_CANCEL_TRUSTEE = 4;

// Game status byte of the snapshots.
inline constexpr uint8_t NN_STATUS_FREE = 0;
inline constexpr uint8_t NN_STATUS_CALL = 100;
inline constexpr uint8_t NN_STATUS_SCORE = 101;
inline constexpr uint8_t NN_STATUS_PLAY = 102;

enum class NNVariant : uint8_t { Six, Four, Five };

// --- Server records, decoded ---------------------------------------------------------------------------
struct NNGameStart { // 1000
    int64_t betUnit = 0;
    uint16_t betClock = 0;
    uint16_t banker = NN_NO_CHAIR;
    uint16_t betValues[4] = {}; // six and five
    int64_t offered[4][4] = {}; // four: the amounts offered to each chair
    uint16_t rollChairs[NN_MAX_CHAIRS] = {};
    uint16_t rollCount = 0;   // entries of rollChairs in use
    uint16_t bankerTimes = 0; // five: the banker's grab multiple
};
struct NNAddScore { // 1001
    uint16_t chair = NN_NO_CHAIR;
    int64_t amount = 0; // six and five: the bet value; four: the amount
};
struct NNSendCard { // 1003
    uint16_t clock = 0;
    uint8_t cards[5] = {};
};
struct NNGameEnd { // 1004
    int64_t change[NN_MAX_CHAIRS] = {};
    int64_t score[NN_MAX_CHAIRS] = {};
    uint8_t cards[NN_MAX_CHAIRS][5] = {};
    uint8_t niu[NN_MAX_CHAIRS][3] = {};
    uint8_t two[NN_MAX_CHAIRS][2] = {};
};
struct NNOpenCard { // 1005
    uint16_t chair = NN_NO_CHAIR;
    bool noNiu = false;
    uint8_t cards[5] = {};
    uint8_t arrangement[5] = {};
};
struct NNCallBanker { // 1006
    bool playing[NN_MAX_CHAIRS] = {};
    uint16_t clock = 0;
    uint16_t playerCount = 0;
    // Four-player turns.
    uint16_t askedNow = NN_NO_CHAIR;
    uint16_t askedBefore = 255; // 255: none
    bool firstTurn = true;
};
struct NNScores { // 1008
    int64_t score[NN_MAX_CHAIRS] = {};
};
struct NNTrustee { // 1010
    uint16_t chair = NN_NO_CHAIR;
    bool on = false;
};
struct NNGrabShown { // 1011
    uint16_t chair = NN_NO_CHAIR;
    uint16_t choice = 0;
};
struct NNUserStandUp {      // 1012
    uint32_t userValue = 0; // compared with the second field of the own user record
    uint32_t userId = 0;
    uint16_t chair = NN_NO_CHAIR;
};

// --- Snapshots -------------------------------------------------------------------------------------------
struct NNFreeScene {
    int32_t baseScore = 0;
    int64_t score[NN_MAX_CHAIRS] = {};
    uint16_t minStake = 0; // six only, in base scores
};
struct NNGrabScene {
    int64_t score[NN_MAX_CHAIRS] = {};
    uint16_t clock = 0;
    uint16_t choice[NN_MAX_CHAIRS] = {}; // above 4: not decided yet
    bool playing[NN_MAX_CHAIRS] = {};
    uint16_t playerCount = 0;
    int32_t baseScore = 0;
    bool hasChoices = true; // the four-player record carries none
};
// The bet and play snapshots share their first fields.
struct NNBetScene {
    int64_t score[NN_MAX_CHAIRS] = {};
    int64_t bet[NN_MAX_CHAIRS] = {};
    int64_t betUnit = 0;
    int64_t offered[4][4] = {};
    uint16_t bankerTimes = 0;
    uint16_t playerCount = 0;
    uint16_t banker = NN_NO_CHAIR;
    uint16_t clock = 0;
    uint16_t betValues[4] = {};
    bool playing[NN_MAX_CHAIRS] = {};
};
struct NNPlayScene : NNBetScene {
    uint8_t cards[NN_MAX_CHAIRS][5] = {};
    uint8_t niu[NN_MAX_CHAIRS][3] = {};
    uint8_t two[NN_MAX_CHAIRS][2] = {};
    uint8_t announced[NN_MAX_CHAIRS] = {};
    bool opened[NN_MAX_CHAIRS] = {};
};

// Layout sizes of one variant's records.
struct NNRecordSizes {
    size_t gameStart, addScore, sendCard, gameEnd, openCard, callBanker, scores, trustee, grabShown, standUp,
        freeScene, grabScene, betScene, playScene;
};

class NNCodec {
public:
    explicit constexpr NNCodec(NNVariant variant) : m_variant(variant) {}
    NNVariant variant() const { return m_variant; }
    int chairCount() const { return m_variant == NNVariant::Six ? 6 : m_variant == NNVariant::Four ? 4 : 5; }
    const NNRecordSizes& sizes() const;

    bool ReadGameStart(const void* data, size_t size, NNGameStart& out) const;
    bool ReadAddScore(const void* data, size_t size, NNAddScore& out) const;
    bool ReadSendCard(const void* data, size_t size, NNSendCard& out) const;
    bool ReadGameEnd(const void* data, size_t size, NNGameEnd& out) const;
    bool ReadOpenCard(const void* data, size_t size, NNOpenCard& out) const;
    bool ReadCallBanker(const void* data, size_t size, NNCallBanker& out) const;
    bool ReadScores(const void* data, size_t size, NNScores& out) const;
    bool ReadTrustee(const void* data, size_t size, NNTrustee& out) const;
    bool ReadGrabShown(const void* data, size_t size, NNGrabShown& out) const;
    bool ReadUserStandUp(const void* data, size_t size, NNUserStandUp& out) const;

    bool ReadFreeScene(const void* data, size_t size, NNFreeScene& out) const;
    bool ReadGrabScene(const void* data, size_t size, NNGrabScene& out) const;
    bool ReadBetScene(const void* data, size_t size, NNBetScene& out) const;
    bool ReadPlayScene(const void* data, size_t size, NNPlayScene& out) const;

    // Client records.
    std::vector<uint8_t> CallBanker(uint16_t choice) const;
    // Six and five: the 16-bit bet value; four: the 64-bit amount.
    std::vector<uint8_t> AddScore(int64_t valueOrAmount) const;
    // Flag, then the three niu cards and the other two (all zero for no niu).
    std::vector<uint8_t> OpenCard(bool withNiu, const uint8_t three[3], const uint8_t two[2]) const;

private:
    NNVariant m_variant;
};
