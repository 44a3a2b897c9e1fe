/*
 * Describes the LBF records as numbers: chair and card limits, message ids, record sizes and the
 * byte offset of each field. Layout gathers the sizes and offsets as the parameter of the shared
 * EqualBombWire template, and the Read functions turn raw bytes into the common Records shapes.
 * Sizes and offsets describe the same bytes, so a changed field means adjusting the later offsets
 * and the record size together.
 */
#pragma once
// The wire records of the RereZa LBF table (main command 200): the server's messages and the scene state
// of a running table, read into the shapes the equal-bomb table works on, and the requests it sends.
#include <cstddef>
#include <cstdint>

#include "games/climbing/equal_bomb_table/equal_bomb_wire.h"

namespace xjlbf {

constexpr uint16_t kKindID = 56;
constexpr int kChairs = 6;
constexpr int kMaxCards = 54;
constexpr int kDecks = 6;
constexpr int kScoreCards = 72;
using Records = climbing::EqualBombRecords<kChairs, kMaxCards>;

// These values travel in the messages, so they are written out and must not be renumbered. Client
// requests have their own range below.
enum ServerSub : uint16_t {
    SUB_S_DRAW_CARD = 100,
    SUB_S_SWAP_ROOM_SCORE = 101,
    SUB_S_DISPATCH_CARD = 102,
    SUB_S_BEGIN_OUT_CARD = 103,
    SUB_S_OUT_CARD = 104,
    SUB_S_OUT_BOMB = 105,
    SUB_S_PASS_CARD = 106,
    SUB_S_USER_SCORE = 107,
    SUB_S_CHANGE_TRUSTEE = 108,
    SUB_S_LEFT_CARDS = 109,
    SUB_S_BALANCE = 110,
    SUB_S_MODE_CONFIG = 111,
};

enum ClientSub : uint16_t {
    SUB_C_OUT_CARD = 10,
    SUB_C_PASS_CARD = 20,
    SUB_C_TRUSTEE = 30,
};

// Byte counts of the packed records. They follow from the field widths: kLeftCardsSize is 6 hands
// of 54 cards plus 6 count bytes, 324 + 6 = 330, and kSwapRoomScoreSize is 6 scores of 8 bytes.
constexpr size_t kDrawCardSize = 34;
constexpr size_t kSwapRoomScoreSize = 48;
constexpr size_t kDispatchCardSize = 343;
constexpr size_t kBeginOutCardSize = 8;
constexpr size_t kOutCardHead = 29;
constexpr size_t kOutBombSize = 10;
constexpr size_t kPassCardSize = 17;
constexpr size_t kUserScoreSize = 105;
constexpr size_t kChangeTrusteeSize = 5;
constexpr size_t kLeftCardsSize = 330;
constexpr size_t kBalanceSize = 218;
constexpr size_t kModeConfigSize = 12;
constexpr size_t kStatusPlaySize = 663;

// Where each field stands in the LBF records.
struct Layout {
    using Records = xjlbf::Records;
    // The xjlbf:: prefix is needed. Inside the struct the bare name would mean the member being
    // declared, not the constant of the namespace.
    static constexpr int kChairs = xjlbf::kChairs, kMaxCards = xjlbf::kMaxCards, kDecks = xjlbf::kDecks;
    // kPile is the full stock of six decks, 6 * 54 = 324 cards.
    static constexpr int kScoreCards = xjlbf::kScoreCards, kDrawFan = 54, kPile = 324;
    static constexpr size_t kDrawCardSize = xjlbf::kDrawCardSize,
                            kDispatchCardSize = xjlbf::kDispatchCardSize;
    static constexpr size_t kBeginOutCardSize = xjlbf::kBeginOutCardSize, kOutCardHead = xjlbf::kOutCardHead;
    static constexpr size_t kPassCardSize = xjlbf::kPassCardSize,
                            kChangeTrusteeSize = xjlbf::kChangeTrusteeSize;
    static constexpr size_t kOutBombSize = xjlbf::kOutBombSize, kUserScoreSize = xjlbf::kUserScoreSize;
    static constexpr size_t kLeftCardsSize = xjlbf::kLeftCardsSize,
                            kSwapRoomScoreSize = xjlbf::kSwapRoomScoreSize;
    static constexpr size_t kModeConfigSize = xjlbf::kModeConfigSize, kBalanceSize = xjlbf::kBalanceSize;
    static constexpr size_t kStatusPlaySize = xjlbf::kStatusPlaySize;

    static constexpr size_t kDrawPlaces = 6, kDrawFirst = 30;
    static constexpr size_t kDispatchFaceChair = 0, kDispatchFirstChair = 4, kDispatchFacePlace = 8;
    // The hands start at 13 and take 6 * 54 = 324 bytes, which puts the counts at 337; six count
    // bytes then end the record at 343.
    static constexpr size_t kDispatchFaceCard = 12, kDispatchHands = 13, kDispatchCounts = 337;
    static constexpr size_t kOutPoints = 16, kOutBombSound = 20, kOutEnd = 24;
    // A WireField carries a type along with its offset, and kAbsent marks a field that this record
    // does not have.
    static constexpr climbing::WireField kPassVoice = climbing::kAbsent;
    static constexpr size_t kPassPoints = 0, kPassCurrent = 4, kPassPasser = 8, kPassSeconds = 12;
    static constexpr size_t kPassNewTurn = 16;
    // The chair is a 4-byte value at offset 1, filling the 5-byte record. Offsets like this are
    // not aligned, so the bytes cannot be read through a cast pointer.
    static constexpr climbing::WireField kTrusteeChair = climbing::I32(1);
    static constexpr size_t kBombBonus = 0, kBombChair = 8;
    static constexpr size_t kScoreChair = 0, kScorePoints = 4, kScoreCounts = 8, kScoreCardsAt = 32;
    static constexpr size_t kScoreCardCount = 104;
    static constexpr size_t kLeftCounts = 324;
    static constexpr size_t kBalanceBase = 8;
    static constexpr climbing::WireField kBalanceResult = climbing::I32(16);
    // Points take 4 bytes a chair and bonus and totals 8: 20 + 24 = 44, 44 + 48 = 92, 92 + 48 =
    // 140, where the place chairs begin.
    static constexpr size_t kBalancePoints = 20, kBalanceBonus = 44, kBalanceTotals = 92;
    static constexpr climbing::WireField kBalancePlaceTaken = climbing::kAbsent;
    static constexpr climbing::WireField kBalancePlaceChairs = climbing::I32(140);
    // Six flag bytes lead from 164 to 170, and six 8-byte room scores end the record at 218, its
    // declared size.
    static constexpr size_t kBalanceBankrupt = 164, kBalanceRoomScores = 170;
    static constexpr size_t kStatusPhase = 0, kStatusHands = 4, kStatusHandCounts = 328;
    static constexpr climbing::WireField kStatusCurrent = climbing::I32(334);
    static constexpr size_t kStatusFinishers = 338;
    // The running-table record has room for four finishers, not one per chair: 338 + 4 * 4 = 354,
    // where the next field starts.
    static constexpr int kStatusFinisherSlots = 4;
    static constexpr climbing::WireField kStatusTableChair = climbing::I32(354);
    static constexpr size_t kStatusSeconds = 358;
    static constexpr climbing::WireField kStatusPoints = climbing::I32(362);
    static constexpr size_t kStatusBombSound = 366, kStatusRules = 370, kStatusScoreCardCount = 445;
    static constexpr size_t kStatusTurn = 446, kStatusTurnCount = 500, kStatusSeatPoints = 501;
    // The tail closes on the record size: six trustee bytes reach 615, and six 8-byte scores reach
    // 663.
    static constexpr size_t kStatusCounts510k = 525, kStatusTrustee = 609, kStatusRoomScores = 615;
};
using Wire = climbing::EqualBombWire<Layout>;

// Each fills `out` only from a sound record of at least its size.
bool ReadDrawCard(const void* data, size_t size, Records::DrawCard& out);
bool ReadDispatchCard(const void* data, size_t size, Records::DispatchCard& out);
bool ReadBeginOutCard(const void* data, size_t size, Records::BeginOut& out);
bool ReadOutCard(const void* data, size_t size, Records::OutCard& out);
bool ReadPassCard(const void* data, size_t size, Records::PassCard& out);
bool ReadChangeTrustee(const void* data, size_t size, Records::Trustee& out);
bool ReadOutBomb(const void* data, size_t size, Records::OutBomb& out);
bool ReadUserScore(const void* data, size_t size, Records::UserScore& out);
bool ReadLeftCards(const void* data, size_t size, Records::LeftCards& out);
bool ReadSwapRoomScore(const void* data, size_t size, Records::RoomScores& out);
bool ReadModeConfig(const void* data, size_t size, Records::ModeConfig& out);
bool ReadBalance(const void* data, size_t size, Records::Balance& out);
bool ReadStatusPlay(const void* data, size_t size, Records::StatusPlay& out);

} // namespace xjlbf

// Stops including units from instantiating the template themselves; the one definition is in
// xjlbf_messages.cpp.
extern template struct climbing::EqualBombWire<xjlbf::Layout>;
