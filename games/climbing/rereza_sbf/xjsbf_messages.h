/*
 * Gives the command codes, record sizes and byte offsets by which raw table messages become typed
 * records and back. Layout gathers the sizes and offsets and is handed to the shared EqualBombWire
 * template, which yields Wire. XJSBFGame::Read passes incoming bytes to Wire, except the partner's
 * hand, which goes to ReadFriedCards, and XJSBFGame copies the command codes for the table to use.
 * The numbers describe a byte format shared with the server, so they cannot change on this side
 * alone.
 */
#pragma once
// The wire records of the RereZa SBF table (main command 200): the server's messages and the scene state
// of a running table, read into the shapes the equal-bomb table works on, and the requests it sends.
#include <cstddef>
#include <cstdint>

#include "games/climbing/equal_bomb_table/equal_bomb_wire.h"

namespace xjsbf {

constexpr uint16_t kKindID = 200;
constexpr int kChairs = 4;
// Three decks of 54 make 162 cards; spread evenly over four chairs that is 40 or 41 each, so a
// hand needs 41 places. The record offsets below are built on this length.
constexpr int kMaxCards = 41;
constexpr int kDecks = 3;
constexpr int kScoreCards = 36;
using Records = climbing::EqualBombRecords<kChairs, kMaxCards>;

// The numbers travel on the wire and have gaps (101, 106 and 107 are not used here), so a new
// entry needs its explicit value.
enum ServerSub : uint16_t {
    SUB_S_DISPATCH_CARD = 100,
    SUB_S_PASS_CARD = 102,
    SUB_S_BALANCE = 103,
    SUB_S_CHANGE_TRUSTEE = 104,
    SUB_S_DRAW_CARD = 105,
    SUB_S_OUT_BOMB = 108,
    SUB_S_FRIED_CARDS = 109,
    SUB_S_USER_SCORE = 110,
    SUB_S_LEFT_CARDS = 111,
    SUB_S_SWAP_ROOM_SCORE = 112,
    SUB_S_BEGIN_OUT_CARD = 113,
    SUB_S_OUT_CARD = 114,
    SUB_S_MODE_CONFIG = 115,
};

enum ClientSub : uint16_t {
    SUB_C_OUT_CARD = 10,
    SUB_C_PASS_CARD = 20,
    SUB_C_TRUSTEE = 30,
};

// Record sizes; the out-card record is kOutCardHead + its card count.
constexpr size_t kDispatchCardSize = 197;
constexpr size_t kPassCardSize = 32;
constexpr size_t kBalanceSize = 197;
constexpr size_t kChangeTrusteeSize = 3;
constexpr size_t kDrawCardSize = 24;
constexpr size_t kOutBombSize = 12;
constexpr size_t kFriedCardsSize = 48;
constexpr size_t kUserScoreSize = 69;
constexpr size_t kLeftCardsSize = 168;
constexpr size_t kSwapRoomScoreSize = 32;
constexpr size_t kBeginOutCardSize = 8;
constexpr size_t kOutCardHead = 29;
constexpr size_t kModeConfigSize = 12;
constexpr size_t kStatusPlaySize = 408;

// Where each field stands in the SBF records.
struct Layout {
    using Records = xjsbf::Records;
    // The xjsbf:: prefix is needed: without it the name on the right would be the member just
    // being declared, not the namespace constant.
    static constexpr int kChairs = xjsbf::kChairs, kMaxCards = xjsbf::kMaxCards, kDecks = xjsbf::kDecks;
    // The pile is three decks, 3 * 54 = 162. XJSBFGame states kDrawFan and kPile again with its
    // own numbers, so a change must be made in both.
    static constexpr int kScoreCards = xjsbf::kScoreCards, kDrawFan = 54, kPile = 162;
    static constexpr size_t kDrawCardSize = xjsbf::kDrawCardSize,
                            kDispatchCardSize = xjsbf::kDispatchCardSize;
    static constexpr size_t kBeginOutCardSize = xjsbf::kBeginOutCardSize, kOutCardHead = xjsbf::kOutCardHead;
    static constexpr size_t kPassCardSize = xjsbf::kPassCardSize,
                            kChangeTrusteeSize = xjsbf::kChangeTrusteeSize;
    static constexpr size_t kOutBombSize = xjsbf::kOutBombSize, kUserScoreSize = xjsbf::kUserScoreSize;
    static constexpr size_t kLeftCardsSize = xjsbf::kLeftCardsSize,
                            kSwapRoomScoreSize = xjsbf::kSwapRoomScoreSize;
    static constexpr size_t kModeConfigSize = xjsbf::kModeConfigSize, kBalanceSize = xjsbf::kBalanceSize;
    static constexpr size_t kStatusPlaySize = xjsbf::kStatusPlaySize;

    // Offsets count bytes from the start of the record. The places run from 4 to 20, four bytes
    // for each of four chairs, and the last field ends at 20 + 4 = 24, the record size.
    static constexpr size_t kDrawPlaces = 4, kDrawFirst = 20;
    // Four hands of 41 bytes start at 4, so the counts follow at 4 + 164 = 168.
    static constexpr size_t kDispatchFaceCard = 1, kDispatchHands = 4, kDispatchCounts = 168;
    static constexpr size_t kDispatchFirstChair = 185, kDispatchFacePlace = 189, kDispatchFaceChair = 193;
    static constexpr size_t kOutEnd = 16, kOutPoints = 20, kOutBombSound = 24;
    // A WireField carries the width of the field with its offset; a plain offset leaves the width
    // to the shared reader.
    static constexpr climbing::WireField kPassVoice = climbing::U16(0);
    static constexpr size_t kPassNewTurn = 2, kPassPoints = 16, kPassCurrent = 20, kPassPasser = 24;
    static constexpr size_t kPassSeconds = 28;
    static constexpr climbing::WireField kTrusteeChair = climbing::U16(1);
    static constexpr size_t kBombBonus = 2, kBombChair = 10;
    // The card list has kScoreCards = 36 bytes from 30, which puts its count at 66.
    static constexpr size_t kScorePoints = 2, kScoreCounts = 6, kScoreCardsAt = 30, kScoreCardCount = 66;
    static constexpr size_t kScoreChair = 67;
    // The hands start at 0 and take 4 * 41 = 164 bytes; one count byte per chair then ends the
    // record at 168.
    static constexpr size_t kLeftCounts = 164;
    static constexpr climbing::WireField kBalanceResult = climbing::U8(0);
    static constexpr size_t kBalanceBase = 9, kBalancePoints = 17, kBalanceTotals = 33, kBalanceBonus = 97;
    static constexpr climbing::WireField kBalancePlaceTaken = climbing::I32(129);
    // The place's chair is the low half of a 32-bit slot.
    static constexpr climbing::WireField kBalancePlaceChairs = climbing::U16(145);
    static constexpr size_t kBalanceBankrupt = 161, kBalanceRoomScores = 165;
    static constexpr climbing::WireField kStatusCurrent = climbing::U16(1);
    static constexpr size_t kStatusFinishers = 3;
    static constexpr int kStatusFinisherSlots = 2;
    static constexpr size_t kStatusRules = 11;
    static constexpr climbing::WireField kStatusTableChair = climbing::U16(14);
    static constexpr size_t kStatusTurnCount = 16;
    static constexpr climbing::WireField kStatusPoints = climbing::I64(30);
    static constexpr size_t kStatusScoreCardCount = 38, kStatusBombSound = 39, kStatusTrustee = 43;
    // These blocks follow each other without a gap: 83 + 41 = 124 for the hands, 124 + 164 = 288
    // for their counts, and 288 + 4 = 292 for the seat points.
    static constexpr size_t kStatusTurn = 83, kStatusHands = 124, kStatusHandCounts = 288;
    static constexpr size_t kStatusSeatPoints = 292, kStatusCounts510k = 308, kStatusRoomScores = 368;
    static constexpr size_t kStatusPhase = 400, kStatusSeconds = 404;
};
using Wire = climbing::EqualBombWire<Layout>;

// Each fills `out` only from a sound record of at least its size.
bool ReadDrawCard(const void* data, size_t size, Records::DrawCard& out);
bool ReadDispatchCard(const void* data, size_t size, Records::DispatchCard& out);
bool ReadBeginOutCard(const void* data, size_t size, Records::BeginOut& out);
// The length varies with the cards played, so a buffer of kOutCardHead bytes holds the head but no
// cards.
bool ReadOutCard(const void* data, size_t size, Records::OutCard& out);
bool ReadPassCard(const void* data, size_t size, Records::PassCard& out);
bool ReadChangeTrustee(const void* data, size_t size, Records::Trustee& out);
bool ReadOutBomb(const void* data, size_t size, Records::OutBomb& out);
// Written by hand in the .cpp rather than made by the shared macro; it checks the card list and
// the chair before it touches `out`.
bool ReadFriedCards(const void* data, size_t size, Records::FriendCards& out);
bool ReadUserScore(const void* data, size_t size, Records::UserScore& out);
bool ReadLeftCards(const void* data, size_t size, Records::LeftCards& out);
bool ReadSwapRoomScore(const void* data, size_t size, Records::RoomScores& out);
bool ReadModeConfig(const void* data, size_t size, Records::ModeConfig& out);
bool ReadBalance(const void* data, size_t size, Records::Balance& out);
bool ReadStatusPlay(const void* data, size_t size, Records::StatusPlay& out);

} // namespace xjsbf

// Keeps including files from instantiating the reader themselves; they link against the
// instantiation in xjsbf_messages.cpp.
extern template struct climbing::EqualBombWire<xjsbf::Layout>;
