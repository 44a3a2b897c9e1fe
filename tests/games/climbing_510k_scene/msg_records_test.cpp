// The 510K wire records: each server record as the server writes it is read back field by field, the
// size tests at their boundaries, the refusals of chairs, counts and cards out of range, and the bytes of
// every request.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "games/climbing/riviviro_510k/yk510k_messages.h"
#include "tests/support/k510_records.h"

namespace {

namespace srv = qmtest::k510;
using Bytes = std::vector<uint8_t>;

// Builds n consecutive bytes starting at from, wrapping to 0 after 255. They are plain filler and
// need not be valid cards.
Bytes Seq(uint8_t from, int n) {
    Bytes b;
    for (int i = 0; i < n; ++i)
        b.push_back(static_cast<uint8_t>(from + i));
    return b;
}

// Each record is a temporary that is gone once its ASSERT_TRUE has run, so the checks after it
// also require the readers to copy the data out. Neighbouring fields mostly get different values,
// so that two swapped fields would be noticed.
TEST(K510Records, ServerRecordsReadBackFieldByField) {
    {
        Bytes hands[4] = {{0x01, 0x4E, 0x4F, 0x4F}, {}, {0x3D}, {}};
        const uint8_t counts[4] = {27, 27, 26, 27};
        k510::CMD_S_DispatchCard v;
        // The 125 bytes are the face-up card, three four-byte numbers, four rows of 27 cards and
        // four counts: 1 + 12 + 108 + 4. Position 107 is the highest allowed, as the 108 dealt
        // cards are numbered from 0.
        ASSERT_TRUE(k510::ReadDispatchCard(srv::dispatchCard(0x2A, 107, 2, 3, hands, counts).data(), 125, v));
        EXPECT_EQ(v.faceUpCard, 0x2A);
        EXPECT_EQ(v.faceUpPosition, 107);
        EXPECT_EQ(v.shownBanker, 2);
        EXPECT_EQ(v.startChair, 3);
        EXPECT_EQ(Bytes(v.cards[0], v.cards[0] + 4), hands[0]);
        EXPECT_EQ(v.cards[2][0], 0x3D);
        EXPECT_EQ(v.counts[2], 26);
    }
    {
        Bytes pried(16, 0);
        // The sixteen counts are indexed by card value, so entry 8 speaks of the eights.
        pried[8] = 2;
        k510::CMD_S_PryTurn v;
        ASSERT_TRUE(k510::ReadPryTurn(srv::pryTurn(1, 15, pried, 1, true).data(), 26, v));
        EXPECT_EQ(v.chair, 1);
        EXPECT_EQ(v.seconds, 15);
        EXPECT_EQ(v.priedCount[8], 2);
        EXPECT_EQ(v.kingPriedCount, 1);
        EXPECT_TRUE(v.flag);
    }
    {
        k510::CMD_S_PryCardInfo v;
        // Five eights need both copies of 0x08, and 0x4F comes twice as well: a card may appear
        // two times in a list, but not three.
        const Bytes bomb = {0x08, 0x18, 0x28, 0x38, 0x08}, jokers = {0x4E, 0x4F, 0x4F};
        ASSERT_TRUE(k510::ReadPryCardInfo(srv::pryCardInfo(3, 4, 2, bomb, jokers).data(), 26, v));
        EXPECT_EQ(v.chair, 3);
        EXPECT_EQ(v.multiple, 4);
        EXPECT_EQ(v.pryTimes, 2);
        EXPECT_EQ(Bytes(v.bombCards, v.bombCards + v.bombCount), bomb);
        EXPECT_EQ(Bytes(v.jokerCards, v.jokerCards + v.jokerCount), jokers);
    }
    {
        k510::CMD_S_BankerPryLeftBomb v;
        // Here the nines and the jokers travel in one list with a single count, unlike the
        // previous record, which counts its bomb cards and jokers separately.
        const Bytes cards = {0x09, 0x19, 0x29, 0x39, 0x09, 0x4E, 0x4E, 0x4F};
        ASSERT_TRUE(k510::ReadBankerPryLeftBomb(srv::bankerPryLeftBomb(2, 8, cards).data(), 36, v));
        EXPECT_EQ(v.banker, 2);
        EXPECT_EQ(v.multiple, 8);
        EXPECT_EQ(Bytes(v.cards, v.cards + v.count), cards);
    }
    {
        k510::CMD_S_LightPlayChoice choice;
        ASSERT_TRUE(k510::ReadLightPlayChoice(srv::lightPlayChoice(1, 20).data(), 8, choice));
        EXPECT_EQ(choice.chair, 1);
        EXPECT_EQ(choice.seconds, 20);
        k510::CMD_S_LightPlayReply reply;
        ASSERT_TRUE(k510::ReadLightPlayReply(srv::lightPlayReply(true, 18).data(), 5, reply));
        EXPECT_TRUE(reply.lightPlay);
        EXPECT_EQ(reply.seconds, 18);
        uint8_t card = 0;
        ASSERT_TRUE(k510::ReadLightCardReply(srv::lightCardReply(0x4F).data(), 1, card));
        EXPECT_EQ(card, 0x4F);
        // Starts at -1, which is no chair, so the 3 checked below can come only from the record.
        int32_t holder = -1;
        ASSERT_TRUE(k510::ReadAnotherLightCard(srv::anotherLightCard(3).data(), 4, holder));
        EXPECT_EQ(holder, 3);
    }
    {
        Bytes sizes(16, 0), pried(16, 0);
        sizes[7] = 7;
        pried[7] = 1;
        k510::CMD_S_BeginOutCard v;
        ASSERT_TRUE(k510::ReadBeginOutCard(srv::beginOutCard(2, 15, sizes, pried, 4, 1).data(), 42, v));
        EXPECT_EQ(v.currentChair, 2);
        EXPECT_EQ(v.seconds, 15);
        EXPECT_EQ(v.record.bombSize[7], 7);
        EXPECT_EQ(v.record.priedCount[7], 1);
        EXPECT_EQ(v.record.kingLevel, 4);
        EXPECT_EQ(v.record.kingPriedCount, 1);
    }
    {
        const Bytes cards = {0x0D, 0x1D};
        k510::CMD_S_OutCard v;
        // The length is the 22-byte head plus two cards. A next chair of -1 is accepted and kept,
        // while the chair that played has to be a real one.
        ASSERT_TRUE(k510::ReadOutCard(srv::outCard(-1, 12, 1, 20, 3, true, cards).data(), 24, v));
        EXPECT_EQ(v.nextChair, -1);
        EXPECT_EQ(v.seconds, 12);
        EXPECT_EQ(v.rank, 1);
        EXPECT_EQ(v.turnScore, 20);
        EXPECT_EQ(v.outChair, 3);
        EXPECT_TRUE(v.gameOver);
        EXPECT_EQ(Bytes(v.cards, v.cards + v.count), cards);
    }
    {
        k510::CMD_S_PassCard v;
        ASSERT_TRUE(k510::ReadPassCard(srv::passCard(true, 35, 0, 1, 14).data(), 17, v));
        EXPECT_TRUE(v.newTrick);
        EXPECT_EQ(v.turnScore, 35);
        EXPECT_EQ(v.nextChair, 0);
        EXPECT_EQ(v.passChair, 1);
        EXPECT_EQ(v.seconds, 14);
    }
    {
        k510::CMD_S_UserScore v;
        // The score is signed and must come back as -5, not as a huge positive number.
        ASSERT_TRUE(k510::ReadUserScore(srv::userScore(2, -5, 1, 2, 3).data(), 20, v));
        EXPECT_EQ(v.chair, 2);
        EXPECT_EQ(v.score, -5);
        EXPECT_EQ(v.fives, 1);
        EXPECT_EQ(v.tens, 2);
        EXPECT_EQ(v.kings, 3);
        k510::CMD_S_SetTrustee t;
        ASSERT_TRUE(k510::ReadSetTrustee(srv::setTrustee(true, 1).data(), 5, t));
        EXPECT_TRUE(t.trustee);
        EXPECT_EQ(t.chair, 1);
    }
    {
        Bytes hands[4] = {{}, {0x05, 0x4E}, {}, {0x3C}};
        const bool freePlay[4] = {false, true, false, false};
        k510::CMD_S_LeftCards v;
        // Rows shorter than 27 cards still take their full space, so chair 3's card is found only
        // if the reader steps over whole rows. The counts come from the lengths of the hands
        // given.
        ASSERT_TRUE(k510::ReadLeftCards(srv::leftCards(hands, freePlay).data(), 116, v));
        EXPECT_EQ(v.counts[1], 2);
        EXPECT_EQ(Bytes(v.cards[1], v.cards[1] + 2), hands[1]);
        EXPECT_EQ(v.cards[3][0], 0x3C);
        EXPECT_TRUE(v.freePlay[1]);
        EXPECT_FALSE(v.freePlay[0]);
    }
    {
        srv::Balance b;
        // Five billion does not fit into 32 bits, so a reader that takes the base score as a
        // four-byte number fails here.
        b.baseScore = 5000000000LL;
        b.banker = 1;
        b.gambleType = 3;
        b.basicScore = 2;
        b.multiple = 6;
        // Every chair gets its own numbers, so reading a neighbour's column is noticed: chair 2
        // has 20 collected, a total of -200, order 1 and 1002 coins. The order must stay within 0
        // to 3, and 3 - c does.
        for (int c = 0; c < 4; ++c) {
            b.pryTimes[c] = c;
            b.collected[c] = 10 * c;
            b.total[c] = -100 * c;
            b.order[c] = 3 - c;
            b.coins[c] = 1000 + c;
        }
        b.bankrupt[2] = true;
        k510::CMD_S_Balance v;
        ASSERT_TRUE(k510::ReadBalance(srv::balance(b).data(), 153, v));
        EXPECT_EQ(v.baseScore, 5000000000LL);
        EXPECT_EQ(v.banker, 1);
        EXPECT_EQ(v.gambleType, 3);
        EXPECT_EQ(v.basicScore, 2);
        EXPECT_EQ(v.multiple, 6);
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(v.pryTimes[c], c);
            EXPECT_EQ(v.collected[c], 10 * c);
            EXPECT_EQ(v.total[c], -100 * c);
            EXPECT_EQ(v.order[c], 3 - c);
            EXPECT_EQ(v.bankrupt[c], c == 2);
            EXPECT_EQ(v.coins[c], 1000 + c);
        }
    }
    {
        int32_t seconds[k510::kClockSettings] = {};
        // Six four-byte numbers make the 24 bytes. The last one is negative to show that the
        // reader passes the settings on without a range check.
        ASSERT_TRUE(k510::ReadModeConfig(srv::modeConfig(1, 2, 3, 4, 5, -6).data(), 24, seconds));
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(seconds[i], i + 1);
        EXPECT_EQ(seconds[5], -6);
    }
}

// The values are spread over the whole record, from the phase to the trustee flags, so a field of
// the wrong width shifts what follows it and some later check fails.
TEST(K510Records, SceneStateReadsBackAtEveryOffset) {
    srv::StatusPlay s;
    s.phase = 6;
    s.seconds = 9;
    s.hand = {0x4F, 0x0D, 0x1D};
    // The count has to agree with the three cards in the hand above, as the record carries both.
    s.counts[0] = 3;
    s.banker = 2;
    s.pryChair = 1;
    s.pryState[3] = 0;
    s.multiple = 4;
    // The test hands over one flat list, and the record holds it sorted: the five eights in the
    // row for value 8 and the three jokers in a list of their own.
    s.pryShows[1] = {0x08, 0x18, 0x28, 0x38, 0x08, 0x4E, 0x4E, 0x4F};
    s.hasPryable = true;
    s.priedValues[1][8] = 1;
    s.priedJokers[1] = 1;
    s.lightCard = 0x2C;
    s.lightHolder = -5;
    s.bombSize = Bytes(16, 0);
    s.bombSize[9] = 6;
    s.priedCount = Bytes(16, 0);
    s.priedCount[9] = 2;
    s.kingLevel = 3;
    s.kingPried = 1;
    s.outChair = 3;
    // Chair 0 is a real chair and must stay 0, while the -7 on the next line stands for nobody and
    // is read back as -1.
    s.firstOut = 0;
    s.secondOut = -7;
    s.turnChair = 1;
    s.turnScore = 25;
    s.turnCards = {0x05, 0x15};
    s.collected[2] = 45;
    s.counters[2][0] = 1;
    s.counters[2][2] = 4;
    s.coins[3] = -12345;
    s.trustee[0] = true;
    k510::CMD_S_StatusPlay v;
    ASSERT_TRUE(k510::ReadStatusPlay(srv::statusPlay(s).data(), 919, v));
    EXPECT_EQ(v.phase, 6);
    EXPECT_EQ(v.seconds, 9);
    EXPECT_EQ(Bytes(v.hand, v.hand + 3), s.hand);
    EXPECT_EQ(v.counts[0], 3);
    EXPECT_EQ(v.banker, 2);
    EXPECT_EQ(v.pryChair, 1);
    EXPECT_EQ(v.pryState[3], 0);
    EXPECT_EQ(v.multiple, 4);
    EXPECT_EQ(v.pryShows[1].counts[8], 5);
    // Index 4 is the fifth card of the row, the second copy of 0x08, so this shows that the row
    // was read past the four colours.
    EXPECT_EQ(v.pryShows[1].cards[8][4], 0x08);
    EXPECT_EQ(v.pryShows[1].jokerCount, 3);
    EXPECT_EQ(v.pryShows[1].jokers[2], 0x4F);
    EXPECT_TRUE(v.hasPryable);
    EXPECT_EQ(v.priedValues[1][8], 1);
    EXPECT_EQ(v.priedJokers[1], 1);
    EXPECT_EQ(v.lightCard, 0x2C);
    EXPECT_EQ(v.lightHolder, -1); // any negative holder is none
    EXPECT_EQ(v.record.bombSize[9], 6);
    EXPECT_EQ(v.record.priedCount[9], 2);
    EXPECT_EQ(v.record.kingLevel, 3);
    EXPECT_EQ(v.record.kingPriedCount, 1);
    EXPECT_EQ(v.outChair, 3);
    EXPECT_EQ(v.firstOut, 0);
    EXPECT_EQ(v.secondOut, -1);
    EXPECT_EQ(v.turnChair, 1);
    EXPECT_EQ(v.turnScore, 25);
    EXPECT_EQ(Bytes(v.turnCards, v.turnCards + v.turnCount), s.turnCards);
    EXPECT_EQ(v.collected[2], 45);
    EXPECT_EQ(v.counters[2][0], 1);
    EXPECT_EQ(v.counters[2][2], 4);
    // A negative amount of coins is kept as it is; unlike the chairs, it is not turned into -1.
    EXPECT_EQ(v.coins[3], -12345);
    EXPECT_TRUE(v.trustee[0]);
}

// Each reader with a sound record of its size: the size accepted, one byte less refused.
TEST(K510Records, ShortRecordsAreRefusedAndLongerOnesRead) {
    Bytes hands[4];
    const uint8_t counts[4] = {27, 27, 27, 27};
    const bool noFree[4] = {};
    // Every reader fills a different type, so each case wraps its call in a function of the same
    // shape and one loop can drive them all. The played cards are left to the next test, because
    // their record does not tolerate extra bytes.
    const struct {
        const char* name;
        Bytes record;
        std::function<bool(const Bytes&, size_t)> read;
    } cases[] = {
        {"100", srv::dispatchCard(0x01, 5, 0, 0, hands, counts),
         [](const Bytes& b, size_t n) {
             k510::CMD_S_DispatchCard v;
             return k510::ReadDispatchCard(b.data(), n, v);
         }},
        {"101", srv::pryTurn(0, 15, Bytes(16, 0), 0, false),
         [](const Bytes& b, size_t n) {
             k510::CMD_S_PryTurn v;
             return k510::ReadPryTurn(b.data(), n, v);
         }},
        {"102", srv::pryCardInfo(0, 1, 1, {}, {}),
         [](const Bytes& b, size_t n) {
             k510::CMD_S_PryCardInfo v;
             return k510::ReadPryCardInfo(b.data(), n, v);
         }},
        {"103", srv::bankerPryLeftBomb(0, 1, {}),
         [](const Bytes& b, size_t n) {
             k510::CMD_S_BankerPryLeftBomb v;
             return k510::ReadBankerPryLeftBomb(b.data(), n, v);
         }},
        {"105", srv::lightPlayChoice(0, 20),
         [](const Bytes& b, size_t n) {
             k510::CMD_S_LightPlayChoice v;
             return k510::ReadLightPlayChoice(b.data(), n, v);
         }},
        {"106", srv::lightPlayReply(false, 20),
         [](const Bytes& b, size_t n) {
             k510::CMD_S_LightPlayReply v;
             return k510::ReadLightPlayReply(b.data(), n, v);
         }},
        {"107", srv::lightCardReply(0x11),
         [](const Bytes& b, size_t n) {
             uint8_t v;
             return k510::ReadLightCardReply(b.data(), n, v);
         }},
        {"108", srv::beginOutCard(0, 15, Bytes(16, 0), Bytes(16, 0), 0, 0),
         [](const Bytes& b, size_t n) {
             k510::CMD_S_BeginOutCard v;
             return k510::ReadBeginOutCard(b.data(), n, v);
         }},
        {"110", srv::passCard(false, 0, 1, 0, 15),
         [](const Bytes& b, size_t n) {
             k510::CMD_S_PassCard v;
             return k510::ReadPassCard(b.data(), n, v);
         }},
        {"111", srv::userScore(0, 5, 1, 0, 0),
         [](const Bytes& b, size_t n) {
             k510::CMD_S_UserScore v;
             return k510::ReadUserScore(b.data(), n, v);
         }},
        {"112", srv::setTrustee(true, 0),
         [](const Bytes& b, size_t n) {
             k510::CMD_S_SetTrustee v;
             return k510::ReadSetTrustee(b.data(), n, v);
         }},
        {"114", srv::anotherLightCard(0),
         [](const Bytes& b, size_t n) {
             int32_t v;
             return k510::ReadAnotherLightCard(b.data(), n, v);
         }},
        {"115", srv::leftCards(hands, noFree),
         [](const Bytes& b, size_t n) {
             k510::CMD_S_LeftCards v;
             return k510::ReadLeftCards(b.data(), n, v);
         }},
        {"116", srv::balance({}),
         [](const Bytes& b, size_t n) {
             k510::CMD_S_Balance v;
             return k510::ReadBalance(b.data(), n, v);
         }},
        {"117", srv::modeConfig(15, 15, 20, 20, 15, 15),
         [](const Bytes& b, size_t n) {
             int32_t v[k510::kClockSettings];
             return k510::ReadModeConfig(b.data(), n, v);
         }},
        {"scene state", srv::statusPlay({}),
         [](const Bytes& b, size_t n) {
             k510::CMD_S_StatusPlay v;
             return k510::ReadStatusPlay(b.data(), n, v);
         }},
    };
    // These sizes stand in the order of the cases above, so a new case needs its size at the same
    // place. The check below catches a differing number of entries, but not two sizes in the wrong
    // order.
    const size_t sizes[] = {125, 26, 26, 36, 8, 5, 1, 42, 17, 20, 5, 4, 116, 153, 24, 919};
    ASSERT_EQ(std::size(cases), std::size(sizes));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        // This has to stop the test on failure, since the reads below pass the listed size and
        // would run past the end of a shorter record.
        ASSERT_EQ(c.record.size(), sizes[i]) << c.name;
        EXPECT_TRUE(c.read(c.record, sizes[i])) << c.name;
        // The bytes are all still there and just the stated length is one less, so the refusal can
        // come only from the size test. For the one-byte record 107 this is already a length of 0.
        EXPECT_FALSE(c.read(c.record, sizes[i] - 1)) << c.name;
        Bytes longer = c.record;
        // An extra byte at the end is ignored, so a record that has grown at its end can still be
        // read.
        longer.push_back(0);
        EXPECT_TRUE(c.read(longer, longer.size())) << c.name;
        EXPECT_FALSE(c.read(c.record, 0)) << c.name;
    }
}

TEST(K510Records, PlaysMustBeExactlyTheirLength) {
    const Bytes cards = {0x05, 0x15, 0x25};
    const Bytes record = srv::outCard(1, 15, 0, 5, 0, false, cards);
    const struct {
        size_t size;
        // The right length is the 22-byte head plus the three cards it announces, 25. At 24 the
        // last card is cut off, at 26 a byte is left over, 21 is shorter than the head, and 22 is
        // a whole head whose three cards do not follow.
        bool ok;
    } cases[] = {{25, true}, {24, false}, {26, false}, {21, false}, {22, false}};
    for (const auto& c : cases) {
        Bytes b = record;
        b.resize(c.size, 0);
        k510::CMD_S_OutCard v;
        EXPECT_EQ(k510::ReadOutCard(b.data(), b.size(), v), c.ok) << c.size;
    }
    // A play without cards is its bare head, and one byte more is not.
    const Bytes empty = srv::outCard(1, 15, 0, 30, 0, false, {});
    k510::CMD_S_OutCard v;
    ASSERT_TRUE(k510::ReadOutCard(empty.data(), 22, v));
    EXPECT_EQ(v.count, 0);
    EXPECT_EQ(v.turnScore, 30);
    EXPECT_EQ(v.nextChair, 1);
    Bytes longer = empty;
    longer.push_back(0x05);
    EXPECT_FALSE(k510::ReadOutCard(longer.data(), longer.size(), v));
}

// Fields out of range refuse the whole record and leave the output as it was.
TEST(K510Records, ChairsCountsAndCardsOutOfRangeAreRefused) {
    Bytes hands[4] = {{0x01}, {}, {}, {}};
    const uint8_t counts[4] = {27, 27, 27, 27};
    // Every case starts from a copy of this record, which is good in itself, so the bytes a case
    // overwrites are the sole reason for its refusal.
    const Bytes base = srv::dispatchCard(0x01, 5, 0, 0, hands, counts);
    // Each entry gives an offset and the bytes written there, numbers with their lowest byte
    // first. The face-up position is at 1, the shown banker at 5, the start chair at 9, the cards
    // from 13 and the counts from 121. Colours 0 to 3 go with values 1 to 13 and colour 4 with 14
    // and 15 alone, so 0x3E, 0x50 and 0x4D are no cards.
    const struct {
        const char* what;
        size_t at;
        Bytes bytes;
    } dispatch[] = {
        {"face-up position 108", 1, {108, 0, 0, 0}},
        {"face-up position negative", 1, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"shown banker 4", 5, {4, 0, 0, 0}},
        {"shown banker -2", 5, {0xFE, 0xFF, 0xFF, 0xFF}},
        {"start chair none", 9, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"card 0x3E", 13, {0x3E}},
        {"card 0x50", 14, {0x50}},
        {"card 0x00 face 0 colour 1", 15, {0x10}},
        {"three copies", 13, {0x01, 0x01, 0x01}},
        {"count 28", 121, {28}},
        {"face-up card 0x4D", 0, {0x4D}},
    };
    for (const auto& c : dispatch) {
        Bytes b = base;
        std::copy(c.bytes.begin(), c.bytes.end(), b.begin() + c.at);
        k510::CMD_S_DispatchCard v;
        // A marker that is no card value: if the reader wrote into the output before it had
        // checked everything, the 0x77 would be gone.
        v.faceUpCard = 0x77;
        EXPECT_FALSE(k510::ReadDispatchCard(b.data(), b.size(), v)) << c.what;
        EXPECT_EQ(v.faceUpCard, 0x77) << c.what;
    }
    k510::CMD_S_DispatchCard ok;
    Bytes withNone = base;
    // Four bytes of 0xFF are -1, which means no shown banker and is accepted, although the same
    // bytes are refused for the start chair.
    std::fill(withNone.begin() + 5, withNone.begin() + 9, 0xFF);
    EXPECT_TRUE(k510::ReadDispatchCard(withNone.data(), withNone.size(), ok));
    EXPECT_EQ(ok.shownBanker, -1);

    k510::CMD_S_OutCard out;
    // The lengths given in these four calls fit the number of cards, 23 for one card and 50 for
    // 28, so the size test is not what refuses them. The faults are a playing chair of -1, a next
    // chair of 4, the byte 0x0E and a 28th card.
    EXPECT_FALSE(k510::ReadOutCard(srv::outCard(1, 0, 0, 0, -1, false, {0x05}).data(), 23, out));
    EXPECT_FALSE(k510::ReadOutCard(srv::outCard(4, 0, 0, 0, 1, false, {0x05}).data(), 23, out));
    EXPECT_FALSE(k510::ReadOutCard(srv::outCard(1, 0, 0, 0, 0, false, {0x0E}).data(), 23, out));
    EXPECT_FALSE(k510::ReadOutCard(srv::outCard(1, 0, 0, 0, 0, false, Bytes(28, 0x05)).data(), 50, out));
    k510::CMD_S_PryCardInfo pry;
    Bytes tooMany = srv::pryCardInfo(0, 1, 1, {}, {});
    // The bomb count is at offset 12 with room for 8 cards behind it, and the joker count at 21
    // with room for 4. One more than fits must be refused, or the reader would run into the next
    // field. The record is built anew in between, so that each count is tested alone.
    tooMany[12] = 9;
    EXPECT_FALSE(k510::ReadPryCardInfo(tooMany.data(), tooMany.size(), pry));
    tooMany = srv::pryCardInfo(0, 1, 1, {}, {});
    tooMany[21] = 5;
    EXPECT_FALSE(k510::ReadPryCardInfo(tooMany.data(), tooMany.size(), pry));
    k510::CMD_S_BankerPryLeftBomb left;
    Bytes leftBad = srv::bankerPryLeftBomb(0, 1, {});
    // The count at offset 8 is followed by 27 card bytes, which fill the record to 36, so 28 would
    // reach past its end.
    leftBad[8] = 28;
    EXPECT_FALSE(k510::ReadBankerPryLeftBomb(leftBad.data(), leftBad.size(), left));
    k510::CMD_S_PassCard pass;
    // The chair that passed must be a real one, whereas the next chair may be -1, as the following
    // line shows.
    EXPECT_FALSE(k510::ReadPassCard(srv::passCard(false, 0, 1, -1, 0).data(), 17, pass));
    EXPECT_TRUE(k510::ReadPassCard(srv::passCard(false, 0, -1, 2, 0).data(), 17, pass));
    uint8_t light = 0;
    EXPECT_FALSE(k510::ReadLightCardReply(srv::lightCardReply(0x5F).data(), 1, light));
    // Zero is accepted here and stands for no card, although 0x5F is refused like any other byte
    // that is no card.
    EXPECT_TRUE(k510::ReadLightCardReply(srv::lightCardReply(0).data(), 1, light));
    int32_t holder = 0;
    // A negative holder is refused in this record, while the scene state accepts one and turns it
    // into -1.
    EXPECT_FALSE(k510::ReadAnotherLightCard(srv::anotherLightCard(-1).data(), 4, holder));
    k510::CMD_S_Balance bal;
    srv::Balance b;
    b.order[3] = 4;
    EXPECT_FALSE(k510::ReadBalance(srv::balance(b).data(), 153, bal));
    k510::CMD_S_StatusPlay st;
    srv::StatusPlay s;
    s.turnCards = Bytes(27, 0x05);
    Bytes state = srv::statusPlay(s);
    // The record is first written with a full 27 cards, then the count at offset 791 is raised to
    // 28, one more than the list can hold.
    state[791] = 28;
    EXPECT_FALSE(k510::ReadStatusPlay(state.data(), state.size(), st));
    s = {};
    s.banker = 4;
    EXPECT_FALSE(k510::ReadStatusPlay(srv::statusPlay(s).data(), 919, st));
    s = {};
    state = srv::statusPlay(s);
    // The pry shows start at 67. Sixteen rows of 8 cards take 128 bytes, then comes one count per
    // value, so this is the first chair's count for value 8, at offset 203.
    state[67 + 128 + 8] = 9; // a pry show row holds 8 cards
    EXPECT_FALSE(k510::ReadStatusPlay(state.data(), state.size(), st));
}

TEST(K510Records, RequestsHaveTheirLayouts) {
    const uint8_t bomb[] = {0x08, 0x18, 0x28, 0x38, 0x08};
    const uint8_t jokers[] = {0x4E, 0x4F, 0x4F};
    // The 14 bytes are the bomb count, 8 places for bomb cards, the joker count and 4 places for
    // jokers. Unused places are zero, so the joker count stays at offset 9 however short the bomb
    // is. A null list goes with a count of 0.
    EXPECT_EQ(k510::WritePry(bomb, 5, nullptr, 0),
              Bytes({5, 0x08, 0x18, 0x28, 0x38, 0x08, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(k510::WritePry(nullptr, 0, jokers, 3),
              Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0x4E, 0x4F, 0x4F, 0}));
    EXPECT_EQ(k510::WritePry(nullptr, 0, nullptr, 0), Bytes(14, 0));
    uint8_t counts[16] = {};
    counts[8] = 5;
    counts[14] = 6;
    // Sixteen counts indexed by value are followed by the number of jokers and a byte of 0 or 1
    // for the flag, which makes 18 bytes.
    Bytes banker(18, 0);
    banker[8] = 5;
    banker[14] = 6;
    banker[16] = 3;
    banker[17] = 1;
    EXPECT_EQ(k510::WriteBankerPry(counts, 3, true), banker);
    const uint8_t none[16] = {};
    EXPECT_EQ(k510::WriteBankerPry(none, 0, false), Bytes(18, 0));
    EXPECT_EQ(k510::WriteByte(1), Bytes({1}));
    const uint8_t play[] = {0x0D, 0x0A, 0x05};
    // This request has no padding: the count comes first and just the cards played follow, so
    // three cards take four bytes.
    EXPECT_EQ(k510::WriteOutCard(play, 3), Bytes({3, 0x0D, 0x0A, 0x05}));
    // Thirty cards are cut to the 27 a hand can hold, which with the count byte gives 28. Some of
    // these bytes, such as 0x0E, are no cards, so the writer does not check what it is given.
    const Bytes many = Seq(1, 30);
    EXPECT_EQ(k510::WriteOutCard(many.data(), 30).size(), 28u);
}

} // namespace
