#pragma once
// The partner tables' server records (main command 200) as a game server writes them, byte by byte from
// the record tables, without the client's decoders: a wrong offset on either side shows as a failing test.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qmtest::partner {

using Bytes = std::vector<uint8_t>;

constexpr uint16_t kMain = 200;

// Sub 118: chair, then the trustee flag as one byte or (RerUdo Vivuz) as 32 bits.
Bytes trustee(uint16_t chair, bool on, bool wideFlag);
// Sub 121: the leaving chair.
Bytes userLeave(uint16_t chair);
// Sub 1009: the user's second number, user id and chair.
Bytes standUp(uint32_t number, uint32_t userId, uint16_t chair);

// Which game's layout a record takes.
enum class Game { RereZa, RirOdaz, VOV, RerUdo };

// Sub 108. hand is the own hand (39, 31, 20 or 25 cards); dealMs the deal time (VOV: whole seconds).
struct Start {
    uint8_t firstSeat = 255;
    Bytes hand;
    uint32_t dealMs = 3900;
    int32_t cellScore = 1;
    uint8_t banker = 255, levelFlag = 0, levelBanker = 0, levelOther = 0, callRank = 0; // RerUdo
    uint8_t dealSeconds = 4, throwFailLimit = 0, showGameEnd = 0, aloneFlag = 0;        // VOV
};
Bytes gameStart(Game game, const Start& start);
// Sub 122 (RereZa DodeDa, RerUdo Vivuz).
Bytes gameBegin(Game game, const uint8_t drawn[4], uint8_t change0, uint8_t change1, uint8_t callRank = 0,
                uint8_t skipDraw = 0, uint8_t throwFailLimit = 0);
// Sub 106. VOV: trump is the trump number (0-5) and showSeat the display seat.
Bytes selectMain(Game game, uint8_t banker, uint8_t trump, uint8_t showSeat = 0, uint8_t flag4 = 0,
                 uint8_t flag5 = 0);
// Sub 109. hand fills the hand field from its start (shorter lists leave zeros).
Bytes sendBack(Game game, uint8_t seconds, const Bytes& bottom, const Bytes& hand, uint8_t banker,
               uint32_t done, uint8_t vovQiaoCount = 0, uint8_t vovByte60 = 0, uint8_t vovByte61 = 0);

// RiviViro VOV's sub 109 with its knock and dog-call bytes (47-52 knock permissions, 53-58 dog
// permissions, 62 the knock seat, 63 its code).
Bytes vovSendBack(uint8_t seconds, const Bytes& bottom, const Bytes& hand, uint8_t banker, uint8_t done,
                  uint8_t qiaoCount, uint8_t byte60, uint8_t byte61, const Bytes& qiaoEnable = {},
                  const Bytes& dogEnable = {}, uint8_t qiaoChair = 255, uint8_t qiaoCode = 255);

// RiviViro VOV's sub 122, the knock turn (60 bytes).
struct Qiao {
    uint16_t acted = 0xFFFF, turn = 0xFFFF;
    uint8_t hasActed = 0, card1 = 0, card2 = 0, count = 0;
    Bytes qiaoEnable, dogEnable;
    uint8_t seconds = 10, banker = 255, trumpCode = 0, knocked = 0, jokerPicture = 0, stage = 0, over = 0,
            qiaoChair = 255, qiaoCode = 255;
};
Bytes vovQiao(const Qiao& q);
// RiviViro VOV's sub 130, a seat chooses the colour (40 bytes).
Bytes vovChooseColor(uint16_t seat, uint8_t count, uint8_t seconds, const Bytes& allowed, uint8_t restrict);
// RiviViro VOV's sub 125, the dog card (40 bytes).
Bytes vovSelectDog(uint8_t card, uint8_t count, uint8_t trumpCode, uint8_t dogSeat, uint16_t leader);

// Sub 101: one play.
struct Play {
    Bytes cards;
    uint16_t seat = 0;
    uint16_t next = 1;
    uint8_t index = 1;
    uint8_t seconds = 15;
    uint8_t leader = 0;
    uint8_t throwFlag = 0;
    Bytes failCards;
    bool vovPartnerShown = false;
};
Bytes outCard(Game game, const Play& play);

// Sub 111: score cards taken by a seat; marks are RereZa DodeDa's red-five bytes per seat, vovLevelBlock
// RiviViro VOV's byte 0 (non-zero: no level animation).
Bytes getScore(Game game, uint8_t seat, const Bytes& cards, const Bytes& marks = {0, 0, 0, 0},
               uint8_t vovLevelBlock = 0);
// Sub 110: the partner's seat.
Bytes findInfor(uint8_t seat);

// Sub 102: the end of a round; per-seat arrays hold five entries, of which each game writes its seats.
struct End {
    int32_t cardScore[5] = {}, outError[5] = {}, points[5] = {}, score[5] = {}, total[5] = {};
    Bytes bottom;
    uint8_t times = 1;
    uint32_t bankerLost = 0;
    uint8_t endDouble = 0;                           // RirOdaz DuZar
    int result = 0;                                  // RiviViro VOV
    uint8_t failedThrows[5] = {};                    // RiviViro VOV, RerUdo Vivuz
    int32_t stage = 0, xianText = 0, bankerText = 0; // RerUdo Vivuz
};
Bytes gameEnd(Game game, const End& end);
// Sub 124: the four friend-room totals.
Bytes historyScore(const int32_t totals[4]);

// The scene snapshot of RereZa DodeDa: free (23 bytes) and playing (1198 bytes).
Bytes rerezaFree(uint32_t cellScore, uint8_t seconds, const int32_t totals[4]);
struct RerezaPlay {
    uint8_t banker = 255, trump = 0, partner = 255, sidePoints = 0;
    Bytes bottom;
    uint32_t cellScore = 1;
    Bytes scoreCards[4], hands[4], table[4], last[4];
    int32_t points[4] = {};
    uint8_t lastWinner = 255, current = 255;
    Bytes lead;
    uint16_t seconds = 0;
    int64_t totals[4] = {};
    uint32_t firstSeat = 0xFFFF;
    uint8_t marks[4] = {};
};
Bytes rerezaPlay(const RerezaPlay& s);
// The playing snapshots of RirOdaz DuZar (1304 bytes) and RerUdo Vivuz (1008 bytes) from the same fields;
// partnerCard, siping and callRank are theirs alone.
struct OtherPlay : RerezaPlay {
    uint8_t partnerCard = 0xFF, siping = 0, callRank = 0, throwLimit = 0;
};
Bytes otherPlay(Game game, const OtherPlay& s);
// RirOdaz DuZar's free snapshot (27 bytes): RereZa DodeDa's with the five seats' friend-room totals.
Bytes rirodazFree(uint32_t cellScore, uint8_t seconds, const int32_t totals[5]);
// RerUdo Vivuz's free snapshot (27 bytes): cell score, the four friend-room totals, the seconds and the
// out-card time.
Bytes rerudoFree(uint32_t cellScore, uint8_t seconds, uint32_t outCardTime);
// RiviViro VOV's free snapshot (27 bytes): cell score, the five friend-room totals, the seconds.
Bytes vovFree(uint32_t cellScore, uint8_t seconds, const int32_t totals[5]);
// RiviViro VOV's snapshots of statuses 1 to 7, each in its own layout; seat is the status's seat (the
// clock's and turn's in 1, 2 and 5, the chooser in 3, the banker in 4, 6 and 7).
struct VovSnap {
    uint32_t cellScore = 1;
    uint16_t clockSeat = 0;
    uint8_t byte4 = 0, seat = 0, firstSeat = 255, banker = 255, code = 3;
    Bytes hand;
    uint8_t seconds = 20, limit = 0, qiaoCount = 0;
    Bytes bottom, qiaoEnable;
    uint8_t knockState[5] = {};
    uint8_t qiaoChair = 255, qiaoCode = 255;
};
Bytes vovScene(uint8_t status, const VovSnap& s);
// RiviViro VOV's trick-play snapshot (status 8, 703 bytes).
struct VovPlay {
    int32_t totals[5] = {};
    uint32_t cellScore = 1;
    uint16_t seconds = 15, xianScore = 0;
    uint8_t byte5 = 0, called = 0, qiaoCount = 255, code = 3, dog = 255, first = 255;
    Bytes opening;
    uint8_t banker = 0;
    Bytes bottom;
    Bytes scoreCards[5], hands[5], table[5], last[5];
    uint8_t lastWinner = 255, current = 255;
    Bytes lead;
    uint8_t trumpSeat = 255, fails[5] = {}, limit = 0, redraw = 0, alone = 0, byte8 = 0, revealed = 0;
};
Bytes vovPlay(const VovPlay& s);
// The reconnection summary of RereZa DodeDa (sub 123, 48 bytes).
Bytes rerezaInAgain(const int32_t points[4], const int32_t marks[4], const int32_t totals[4]);

void put16(Bytes& b, uint16_t v);
void put32(Bytes& b, uint32_t v);
// n cards of the four colours in turn, from the two up to the ace, starting `from` cards into the deck;
// no joker among them.
Bytes hand(int n, int from = 0);

} // namespace qmtest::partner
