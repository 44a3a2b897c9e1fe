// The tractor records as the server writes them, read by the table's decoders: every field at its
// offset, every size boundary, and the fields the table indexes with refused when out of range.
#include <gtest/gtest.h>

#include "games/tractor/table/tractor_messages.h"
#include "tests/support/tractor_records.h"

namespace {

namespace srv = qmtest::tractor;
namespace msg = tractor::msg;
using Bytes = std::vector<uint8_t>;

constexpr msg::MessageShape kTwo{4, 33, 16, 9, true, true};
constexpr msg::MessageShape kThree{3, 52, 17, 6, false, false};

Bytes Cut(Bytes b, size_t size) {
    b.resize(size);
    return b;
}

TEST(TractorRecords, SizesAndBoundaries) {
    struct Case {
        const char* what;
        Bytes full;
        size_t size;
        bool (*read)(const Bytes&, size_t);
    };
    const std::vector<Case> cases = {
        {"mode config", srv::modeConfig(1, 2, 3, 4, 5, 6), 24,
         [](const Bytes& b, size_t n) {
             msg::ModeConfig c;
             return msg::ReadModeConfig(b.data(), n, c);
         }},
        {"two-deck deal", srv::dispatchCard(srv::kTwoDecks, 3, 1, 0x21, {{0x31}, {0x32}, {0x33}, {0x34}}),
         149,
         [](const Bytes& b, size_t n) {
             msg::DispatchCard d;
             return msg::ReadDispatchCard(b.data(), n, kTwo, 4, 25, d);
         }},
        {"three-deck deal", srv::dispatchCard(srv::kThreeDecks, 3, 1, 0x21, {{0x31}, {0x32}, {0x33}}), 172,
         [](const Bytes& b, size_t n) {
             msg::DispatchCard d;
             return msg::ReadDispatchCard(b.data(), n, kThree, 3, 52, d);
         }},
        {"two-deck turn", srv::callScoreNotify(srv::kTwoDecks, 15, 1, 80, 150), 16,
         [](const Bytes& b, size_t n) {
             msg::CallScoreNotify t;
             return msg::ReadCallScoreNotify(b.data(), n, kTwo, 4, t);
         }},
        {"three-deck turn", srv::callScoreNotify(srv::kThreeDecks, 15, 1, 80, 150, 1), 17,
         [](const Bytes& b, size_t n) {
             msg::CallScoreNotify t;
             return msg::ReadCallScoreNotify(b.data(), n, kThree, 3, t);
         }},
        {"bid", srv::callScoreInfo(2, 90), 8,
         [](const Bytes& b, size_t n) {
             msg::CallScoreInfo i;
             return msg::ReadCallScoreInfo(b.data(), n, 4, i);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.full.size(), c.size);
        EXPECT_TRUE(c.read(c.full, c.size));
        EXPECT_FALSE(c.read(Cut(c.full, c.size - 1), c.size - 1));
        EXPECT_FALSE(c.read(Bytes(), 0));
        Bytes longer = c.full;
        longer.push_back(0x77);
        EXPECT_TRUE(c.read(longer, longer.size()));
    }
}

TEST(TractorRecords, FieldsAtTheirOffsets) {
    msg::ModeConfig config;
    const Bytes mode = srv::modeConfig(11, 12, 61, 62, 13, 14);
    ASSERT_TRUE(msg::ReadModeConfig(mode.data(), mode.size(), config));
    EXPECT_EQ(std::vector<uint32_t>(config.seconds, config.seconds + 6),
              (std::vector<uint32_t>{11, 12, 61, 62, 13, 14}));

    for (const auto& [shape, srvShape, chairs] :
         {std::tuple{kTwo, srv::kTwoDecks, 4}, std::tuple{kThree, srv::kThreeDecks, 3}}) {
        std::vector<Bytes> hands;
        for (int c = 0; c < chairs; ++c)
            hands.push_back(Bytes(static_cast<size_t>(c + 2), static_cast<uint8_t>(0x31 + c)));
        const Bytes b = srv::dispatchCard(srvShape, 0x01020304, 2, 0x4F, hands);
        msg::DispatchCard deal;
        ASSERT_TRUE(msg::ReadDispatchCard(b.data(), b.size(), shape, chairs, 52, deal));
        EXPECT_EQ(deal.faceUpIndex, 0x01020304u);
        EXPECT_EQ(deal.startChair, 2u);
        EXPECT_EQ(deal.faceUpCard, 0x4F);
        for (int c = 0; c < chairs; ++c) {
            EXPECT_EQ(deal.counts[c], c + 2);
            EXPECT_EQ(Bytes(deal.hands[c], deal.hands[c] + c + 2), hands[c]);
            EXPECT_EQ(deal.hands[c][c + 2], 0) << "bytes beyond the count are not taken";
        }
    }

    msg::CallScoreNotify turn;
    const Bytes t = srv::callScoreNotify(srv::kThreeDecks, -3, 2, 85, 150, 1);
    ASSERT_TRUE(msg::ReadCallScoreNotify(t.data(), t.size(), kThree, 3, turn));
    EXPECT_EQ(turn.seconds, -3);
    EXPECT_EQ(turn.chair, 2);
    EXPECT_EQ(turn.lowest, 85);
    EXPECT_EQ(turn.highest, 150);
    EXPECT_EQ(turn.noPass, 1);

    msg::CallScoreInfo bid;
    const Bytes i = srv::callScoreInfo(0xABCD0001, 95);
    ASSERT_TRUE(msg::ReadCallScoreInfo(i.data(), i.size(), 4, bid));
    EXPECT_EQ(bid.chair, 1) << "the low 16 bits name the chair";
    EXPECT_EQ(bid.score, 95);

    EXPECT_EQ(msg::CallScore(100), (Bytes{100, 0, 0, 0}));
    EXPECT_EQ(msg::CallScore(0), (Bytes{0, 0, 0, 0}));
    EXPECT_EQ(msg::CancelTrustee(), (Bytes{0}));
    const uint8_t cards[] = {0x31, 0x31};
    EXPECT_EQ(msg::OutCard(cards, 2), (Bytes{2, 0x31, 0x31}));
}

TEST(TractorRecords, OutOfRangeFieldsAreRefused) {
    msg::DispatchCard deal;
    deal.faceUpCard = 0x99;
    std::vector<Bytes> hands(4, Bytes(25, 0x31));
    // A start chair beyond the table.
    Bytes b = srv::dispatchCard(srv::kTwoDecks, 0, 3, 0x21, hands);
    EXPECT_FALSE(msg::ReadDispatchCard(b.data(), b.size(), kTwo, 3, 33, deal));
    EXPECT_EQ(deal.faceUpCard, 0x99) << "a refused record leaves the output alone";
    // A count above the hand size.
    hands[1].push_back(0x32);
    b = srv::dispatchCard(srv::kTwoDecks, 0, 0, 0x21, hands);
    EXPECT_FALSE(msg::ReadDispatchCard(b.data(), b.size(), kTwo, 4, 25, deal));
    EXPECT_TRUE(msg::ReadDispatchCard(b.data(), b.size(), kTwo, 4, 33, deal));
    // A count beyond the table's chairs is not read, and a byte that is no card is cleared.
    hands = {Bytes{0x31, 0x5A, 0x4E}, Bytes{0x21}, Bytes{0x11}, Bytes(40, 0x01)};
    b = srv::dispatchCard(srv::kTwoDecks, 0, 0, 0x66, hands);
    b[145 + 3] = 200;
    ASSERT_TRUE(msg::ReadDispatchCard(b.data(), b.size(), kTwo, 3, 33, deal));
    EXPECT_EQ(deal.counts[3], 0);
    EXPECT_EQ(Bytes(deal.hands[0], deal.hands[0] + 3), (Bytes{0x31, 0, 0x4E}));
    EXPECT_EQ(deal.faceUpCard, 0);

    msg::CallScoreNotify turn;
    for (int32_t chair : {-1, 3, 0x10000}) {
        const Bytes t = srv::callScoreNotify(srv::kTwoDecks, 15, chair, 80, 150);
        EXPECT_FALSE(msg::ReadCallScoreNotify(t.data(), t.size(), kTwo, 3, turn)) << chair;
    }
    msg::CallScoreInfo bid;
    const Bytes i = srv::callScoreInfo(3, 80);
    EXPECT_FALSE(msg::ReadCallScoreInfo(i.data(), i.size(), 3, bid));
    EXPECT_TRUE(msg::ReadCallScoreInfo(i.data(), i.size(), 4, bid));
}

} // namespace
