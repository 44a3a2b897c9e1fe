#include "games/partner/table/partner_messages.h"

#include <algorithm>
#include <cstring>

namespace partner::msg {

uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t Le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

std::optional<Trustee> ReadTrustee(const void* data, uint16_t size, bool wideFlag) {
    const uint16_t need = wideFlag ? 6 : 3;
    if (!data || size < need) return std::nullopt;
    const auto* p = static_cast<const uint8_t*>(data);
    return Trustee{Le16(p), wideFlag ? Le32(p + 2) != 0 : p[2] != 0};
}

std::optional<UserLeave> ReadUserLeave(const void* data, uint16_t size) {
    if (!data || size < 2) return std::nullopt;
    return UserLeave{Le16(static_cast<const uint8_t*>(data))};
}

std::optional<StandUp> ReadStandUp(const void* data, uint16_t size) {
    if (!data || size < kStandUpSize) return std::nullopt;
    const auto* p = static_cast<const uint8_t*>(data);
    return StandUp{Le32(p), Le32(p + 4), Le16(p + 8)};
}

bool IsCardOrHidden(uint8_t card) {
    if (card == 0 || card == 0x41 || card == 0x42) return true;
    const uint8_t value = card & 0x0F;
    return (card >> 4) < 4 && value >= 2 && value <= 14;
}

namespace {

bool SeatOrNone(const TableSettings& s, uint8_t seat) { return seat == 255 || seat < s.seats; }

bool Cards(const uint8_t* p, size_t n, std::vector<uint8_t>& out) {
    out.assign(p, p + n);
    for (uint8_t c : out)
        if (!IsCardOrHidden(c)) return false;
    return true;
}

} // namespace

const RecordShape& ShapeOf(Game game) {
    static const RecordShape kShapes[] = {
        // RereZa DodeDa
        {55, 2,  60,  0, 1,  8,  57, 59, false, 10, 109, 60, 1,
         7,  58, 132, 0, 45, 46, 48, 50, 83,    84, 85,  86, 131},
        // RirOdaz DuZar
        {48, 2, 54, 0, 1, 9, 52, 53, false, 0, 109, 54, 1, 8, 0, 126, 0, 38, 39, 41, 43, 84, 85, 86, 87, 125},
        // RiviViro VOV
        {33, 6, 64, 2, 3, 11, 45, 59, false, 0, 209, 64, 3, 0, 0, 82, 14, 42, 10, 12, 43, 44, 45, 46, 47, 75},
        // RerUdo Vivuz
        {48, 3,  53,  0,  1,  10, 47, 49, true, 13, 109, 53, 1,
         9,  48, 108, 36, 69, 32, 34, 70, 71,   72, 73,  74, 107},
    };
    return kShapes[static_cast<int>(game)];
}

std::optional<GameStart> ReadGameStart(const TableSettings& s, const void* data, uint16_t size) {
    const RecordShape& shape = ShapeOf(s.game);
    if (!data || size < shape.startSize) return std::nullopt;
    const auto* p = static_cast<const uint8_t*>(data);
    GameStart r;
    switch (s.game) {
    case Game::RereZaDodeDa:
    case Game::RirOdazDuZar: {
        const size_t deck = s.game == Game::RereZaDodeDa ? 46 : 39;
        r.firstSeat = p[0];
        if (!Cards(p + 1, s.handCount, r.hand)) return std::nullopt;
        r.dealSeconds = static_cast<float>(Le32(p + 1 + deck)) / 1000.f;
        r.cellScore = static_cast<int32_t>(Le32(p + 5 + deck));
        break;
    }
    case Game::RerUdoForty:
        r.dealSeconds = static_cast<float>(Le32(p)) / 1000.f;
        r.cellScore = static_cast<int32_t>(Le32(p + 4));
        r.firstSeat = p[8];
        r.banker = p[9];
        r.levelFlag = p[10];
        if (!Cards(p + 11, s.handCount, r.hand)) return std::nullopt;
        r.levelBanker = p[45];
        r.levelOther = p[46];
        r.callRank = p[47];
        break;
    case Game::RiviViroVOV:
        r.cellScore = static_cast<int32_t>(Le32(p));
        r.firstSeat = p[6];
        if (!Cards(p + 8, s.handCount, r.hand)) return std::nullopt;
        r.dealSeconds = static_cast<float>(p[28]);
        r.throwFailLimit = p[30];
        r.showGameEnd = p[31] != 0;
        r.aloneFlag = p[32];
        break;
    }
    if (!SeatOrNone(s, r.firstSeat) || !SeatOrNone(s, r.banker)) return std::nullopt;
    return r;
}

std::optional<GameBegin> ReadGameBegin(const TableSettings& s, const void* data, uint16_t size) {
    const RecordShape& shape = ShapeOf(s.game);
    if (!data || shape.beginSize == 0 || size < shape.beginSize) return std::nullopt;
    const auto* p = static_cast<const uint8_t*>(data);
    GameBegin r{};
    std::memcpy(r.drawn, p, 4);
    r.changeChair[0] = p[8];
    r.changeChair[1] = p[9];
    for (uint8_t c : r.drawn)
        if (!IsCardOrHidden(c)) return std::nullopt;
    if (!SeatOrNone(s, r.changeChair[0]) || !SeatOrNone(s, r.changeChair[1])) return std::nullopt;
    if (s.game == Game::RerUdoForty) {
        r.callRank = p[10];
        r.skipCallDraw = p[11] != 0;
        r.throwFailLimit = p[12];
    }
    return r;
}

std::optional<SelectMain> ReadSelectMain(const TableSettings& s, const void* data, uint16_t size) {
    const RecordShape& shape = ShapeOf(s.game);
    if (!data || size < shape.selectSize) return std::nullopt;
    const auto* p = static_cast<const uint8_t*>(data);
    SelectMain r{p[0], p[1], 255, true};
    if (s.game == Game::RerUdoForty) r.showSeat = p[2];
    if (s.game == Game::RiviViroVOV) {
        r.trump = p[2];
        r.showSeat = p[3];
        r.voiceAllowed = p[4] == 0 && p[5] == 0;
        if (r.trump > 5) return std::nullopt;
    } else if (!IsCardOrHidden(r.trump) || r.trump == 0) {
        return std::nullopt;
    }
    if (!SeatOrNone(s, r.banker)) return std::nullopt;
    // RiviViro VOV's seat only decides whether the display part runs; its banker and trump stand anyway.
    if (s.game != Game::RiviViroVOV && !SeatOrNone(s, r.showSeat)) return std::nullopt;
    return r;
}

std::optional<SendBack> ReadSendBack(const TableSettings& s, const void* data, uint16_t size) {
    const RecordShape& shape = ShapeOf(s.game);
    if (!data || size < shape.backSize) return std::nullopt;
    const auto* p = static_cast<const uint8_t*>(data);
    SendBack r;
    r.seconds = p[shape.backSeconds];
    if (!Cards(p + shape.backBottom, s.bottomCount, r.bottom)) return std::nullopt;
    if (!Cards(p + shape.backHand, s.row.capacity, r.hand)) return std::nullopt;
    r.banker = p[shape.backBanker];
    r.done = shape.backWideFlag ? Le32(p + shape.backFlag) != 0 : p[shape.backFlag] != 0;
    if (s.game == Game::RiviViroVOV) {
        r.qiaoCount = p[46];
        r.phase60 = p[60];
        r.phase61 = p[61];
        std::memcpy(r.qiaoEnable, p + 47, 6);
        std::memcpy(r.dogEnable, p + 53, 6);
        r.qiaoChair = p[62];
        r.qiaoCode = p[63];
    }
    if (r.banker >= s.seats) return std::nullopt;
    // The knock seat and code count only where the dog call follows the bury at once.
    const bool dogCall = s.game == Game::RiviViroVOV && r.done && r.phase60 != 0 && r.phase61 == 0;
    if (dogCall && (!SeatOrNone(s, r.qiaoChair) || (r.qiaoCode > 5 && r.qiaoCode != 255))) return std::nullopt;
    return r;
}

std::optional<ViewQiao> ReadViewQiao(const TableSettings& s, const void* data, uint16_t size) {
    if (!data || size < kViewQiaoSize) return std::nullopt;
    const auto* p = static_cast<const uint8_t*>(data);
    ViewQiao r{};
    r.acted = Le16(p);
    r.turn = Le16(p + 2);
    r.hasActed = p[6] != 0;
    r.cards[0] = p[7];
    r.cards[1] = p[8];
    r.count = p[9];
    std::memcpy(r.qiaoEnable, p + 10, 6);
    std::memcpy(r.dogEnable, p + 16, 6);
    r.seconds = p[51];
    r.banker = p[52];
    r.trumpCode = p[53];
    r.knocked = p[54] != 0;
    r.jokerPicture = p[55] != 0;
    r.stage = p[56];
    r.over = p[57] != 0;
    r.qiaoChair = p[58];
    r.qiaoCode = p[59];
    if (!IsCardOrHidden(r.cards[0]) || !IsCardOrHidden(r.cards[1]) || !SeatOrNone(s, r.banker))
        return std::nullopt;
    if (r.knocked && r.trumpCode > 5) return std::nullopt;
    if (r.over && (!SeatOrNone(s, r.qiaoChair) || (r.qiaoCode > 5 && r.qiaoCode != 255))) return std::nullopt;
    return r;
}

std::optional<ViewChooseColor> ReadViewChooseColor(const TableSettings& s, const void* data, uint16_t size) {
    if (!data || size < kViewChooseColorSize) return std::nullopt;
    const auto* p = static_cast<const uint8_t*>(data);
    ViewChooseColor r{};
    r.seat = Le16(p);
    r.count = p[2];
    r.seconds = p[3];
    std::memcpy(r.allowed, p + 33, 6);
    r.restrict = p[39] != 0;
    if (r.seat >= s.seats) return std::nullopt;
    return r;
}

std::optional<SelectDog> ReadSelectDog(const TableSettings& s, const void* data, uint16_t size) {
    if (!data || size < kSelectDogSize) return std::nullopt;
    const auto* p = static_cast<const uint8_t*>(data);
    SelectDog r{p[3], p[5], p[36], p[37], Le16(p + 38)};
    const bool called = IsCardOrHidden(r.card) || r.card == 254 || r.card == 255;
    if (!called || r.trumpCode > 5 || r.dogSeat >= s.seats || r.leader >= s.seats) return std::nullopt;
    return r;
}

std::optional<OutCard> ReadOutCard(const TableSettings& s, const void* data, uint16_t size) {
    const RecordShape& shape = ShapeOf(s.game);
    if (!data || size < shape.outSize) return std::nullopt;
    const auto* p = static_cast<const uint8_t*>(data);
    OutCard r;
    const uint8_t count = p[shape.outCount];
    const uint8_t failCount = p[shape.outFailCount];
    if (count > s.row.capacity || failCount > s.row.capacity) return std::nullopt;
    r.cards.assign(p + shape.outCards, p + shape.outCards + count);
    r.failCards.assign(p + shape.outFail, p + shape.outFail + failCount);
    for (uint8_t c : r.cards)
        if (c == 0 || !IsCardOrHidden(c)) return std::nullopt;
    for (uint8_t c : r.failCards)
        if (c == 0 || !IsCardOrHidden(c)) return std::nullopt;
    r.seat = Le16(p + shape.outSeat);
    r.next = Le16(p + shape.outNext);
    r.index = p[shape.outIndex];
    r.seconds = p[shape.outSeconds];
    r.leader = p[shape.outLeader];
    r.throwFlag = p[shape.outThrow];
    if (s.game == Game::RiviViroVOV) r.partnerShown = p[80] != 0 && p[81] != 0;
    if (r.seat >= s.seats || (r.next >= s.seats && r.next != 0xFFFF)) return std::nullopt;
    return r;
}

std::optional<GetScore> ReadGetScore(const TableSettings& s, const void* data, uint16_t size) {
    if (!data) return std::nullopt;
    const auto* p = static_cast<const uint8_t*>(data);
    GetScore r{};
    uint32_t count = 0;
    size_t cardsAt = 0;
    switch (s.game) {
    case Game::RereZaDodeDa:
        if (size < 9) return std::nullopt;
        r.seat = p[0];
        count = Le32(p + 1);
        std::memcpy(r.marks, p + 5, 4);
        cardsAt = 9;
        break;
    case Game::RirOdazDuZar:
        if (size < 5) return std::nullopt;
        r.seat = p[0];
        count = Le32(p + 1);
        cardsAt = 5;
        break;
    case Game::RerUdoForty:
        if (size < 5) return std::nullopt;
        count = Le32(p);
        r.seat = p[4];
        cardsAt = 5;
        break;
    case Game::RiviViroVOV:
        if (size < 3) return std::nullopt;
        r.levelAllowed = p[0] == 0;
        count = p[1];
        r.seat = p[2];
        cardsAt = 3;
        break;
    }
    // A count past the seat's slots or past the record would read or write outside them.
    if (r.seat >= s.seats || count > s.scoreSlots || cardsAt + count > size) return std::nullopt;
    if (!Cards(p + cardsAt, count, r.cards)) return std::nullopt;
    return r;
}

uint16_t GameEndSize(Game game) {
    switch (game) {
    case Game::RereZaDodeDa:
        return 100;
    case Game::RirOdazDuZar:
        return 122;
    case Game::RiviViroVOV:
        return 112;
    case Game::RerUdoForty:
        return 117;
    }
    return 0;
}

std::optional<GameEnd> ReadGameEnd(const TableSettings& s, const void* data, uint16_t size) {
    if (!data || size < GameEndSize(s.game)) return std::nullopt;
    const auto* p = static_cast<const uint8_t*>(data);
    GameEnd r;
    const int n = s.seats;
    auto ints = [&](size_t at, int32_t* out) {
        for (int i = 0; i < n; ++i)
            out[i] = static_cast<int32_t>(Le32(p + at + 4 * i));
    };
    switch (s.game) {
    case Game::RereZaDodeDa:
        ints(8, r.cardScore);
        ints(24, r.outError);
        r.bottom.assign(p + 40, p + 46);
        ints(46, r.points);
        ints(62, r.score);
        r.bottomTimes = p[78];
        r.bankerLost = p[83] != 0;
        ints(84, r.total);
        break;
    case Game::RirOdazDuZar:
        ints(8, r.cardScore);
        ints(28, r.outError);
        r.bottom.assign(p + 48, p + 55);
        ints(55, r.points);
        ints(75, r.score);
        r.bottomTimes = p[95];
        r.bankerLost = p[100] != 0;
        ints(101, r.total);
        r.endDouble = p[121] != 0;
        break;
    case Game::RiviViroVOV:
        ints(0, r.cardScore);
        ints(40, r.score);
        ints(60, r.total);
        for (int i = 0; i < n; ++i) {
            r.points[i] = Le16(p + 80 + 2 * i);
            r.failedThrows[i] = p[99 + i];
            r.outError[i] = p[104 + i];
        }
        r.bottom.assign(p + 90, p + 98);
        r.bottomTimes = p[98];
        r.result = static_cast<int32_t>(p[110]) - 50;
        break;
    case Game::RerUdoForty:
        ints(8, r.cardScore);
        ints(40, r.points);
        ints(56, r.score);
        r.stage = static_cast<int32_t>(Le32(p + 72));
        r.xianText = static_cast<int32_t>(Le32(p + 76));
        r.bankerText = static_cast<int32_t>(Le32(p + 80));
        ints(84, r.total);
        r.bottom.assign(p + 100, p + 108);
        r.bottomTimes = p[108];
        r.bankerLost = Le32(p + 109) != 0;
        for (int i = 0; i < n; ++i)
            r.failedThrows[i] = p[113 + i];
        break;
    }
    for (uint8_t c : r.bottom)
        if (!IsCardOrHidden(c)) return std::nullopt;
    return r;
}

std::optional<std::vector<int32_t>> ReadHistoryScore(const void* data, uint16_t size) {
    if (!data || size < 16) return std::nullopt;
    const auto* p = static_cast<const uint8_t*>(data);
    std::vector<int32_t> out;
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<int32_t>(Le32(p + 4 * i)));
    return out;
}

std::vector<uint8_t> WriteOutCard(const TableSettings& s, const uint8_t* cards, uint8_t count) {
    std::vector<uint8_t> out(static_cast<size_t>(s.row.capacity) + 1, 0);
    count = std::min(count, s.row.capacity);
    out[0] = count;
    for (uint8_t i = 0; i < count; ++i)
        out[1 + i] = cards[i];
    return out;
}

std::vector<uint8_t> WriteColourClick(Game game, uint8_t colour, bool chooseColorMode, uint16_t ownSeat,
                                      uint16_t* sub) {
    switch (game) {
    case Game::RiviViroVOV:
        if (chooseColorMode) {
            *sub = 211;
            return {static_cast<uint8_t>(ownSeat), static_cast<uint8_t>(ownSeat >> 8), colour};
        }
        *sub = 207;
        return {0, colour, 0, 0, 0, 0};
    case Game::RerUdoForty:
        *sub = 106;
        return {0, colour, 0};
    default:
        *sub = 106;
        return {0, colour};
    }
}

std::vector<uint8_t> WriteBury(Game game, const uint8_t* cards, uint8_t count, uint16_t ownSeat) {
    const RecordShape& shape = ShapeOf(game);
    std::vector<uint8_t> out(shape.burySize, 0);
    for (uint8_t i = 0; i < count && shape.buryCards + i < shape.burySize; ++i)
        out[shape.buryCards + i] = cards[i];
    if (shape.buryCountAt) out[shape.buryCountAt] = count;
    if (shape.buryPartnerAt) out[shape.buryPartnerAt] = static_cast<uint8_t>((ownSeat + 2) & 3);
    return out;
}

} // namespace partner::msg
