// The wire records: each server record read from the bytes a server writes (golden values at every
// field), the size boundaries of every record, refused chairs and counts, and the two requests.
#include <gtest/gtest.h>

#include <functional>

#include "games/shisanshui/shisanshui_messages.h"
#include "tests/support/ssz_records.h"

namespace {

namespace srv = qmtest::ssz;
using namespace shisanshui;
using Bytes = std::vector<uint8_t>;

TEST(SszRecords, DealCardFields) {
    const srv::Hand hand = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    // The score is negative to show that its sign survives, and one play flag is 0 so that a
    // shifted read cannot pass as four ones.
    const Bytes b = srv::dealCard(-7, 2, hand, {1, 0, 1, 1}, 3, true);
    ASSERT_EQ(b.size(), kDealCardSize);
    CMD_S_SSS_DealCard d;
    ASSERT_TRUE(ReadDealCard(b.data(), b.size(), d));
    EXPECT_EQ(d.lCellScore, -7);
    EXPECT_EQ(d.wFirstChair, 2);
    EXPECT_EQ(Bytes(d.cbCardData, d.cbCardData + 13), Bytes(hand.begin(), hand.end()));
    EXPECT_EQ(Bytes(d.cbPlayStatus, d.cbPlayStatus + 4), (Bytes{1, 0, 1, 1}));
    EXPECT_EQ(d.dwPlayerCount, 3u);
    EXPECT_TRUE(d.bSpecial);
}

TEST(SszRecords, ShowCardTakesTheDunsOrTheSpecialHand) {
    const srv::Hand duns = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    // None of these values occurs in the duns, so the cards that come out tell which of the two
    // sets was read.
    const srv::Hand special = {0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D};
    CMD_S_SSS_ShowCard s;
    // Both sets of cards are passed to the record builder. With the flag off, the reader has to
    // take the duns.
    Bytes b = srv::showCard(3, duns, false, special);
    ASSERT_EQ(b.size(), kShowCardSize);
    ASSERT_TRUE(ReadShowCard(b.data(), b.size(), s));
    EXPECT_EQ(s.wChairID, 3);
    // The thirteen cards are spread over three groups of five. The front has just three, so slots
    // 3 and 4 are zero and the middle begins at slot 5.
    EXPECT_EQ(Bytes(s.cbShowCard, s.cbShowCard + 15),
              (Bytes{1, 2, 3, 0, 0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    // With the flag on, the special hand takes the place of the duns and gets the same padding
    // after its third card.
    b = srv::showCard(1, duns, true, special);
    ASSERT_TRUE(ReadShowCard(b.data(), b.size(), s));
    EXPECT_TRUE(s.bSpecial);
    EXPECT_EQ(Bytes(s.cbShowCard, s.cbShowCard + 15),
              (Bytes{0x21, 0x22, 0x23, 0, 0, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D}));
}

TEST(SszRecords, SmallRecordsFields) {
    CMD_S_SSS_Trustee t;
    // Four different bytes make a wrong byte order or a read of only part of the field visible.
    Bytes b = srv::trustee(true, 0x01020304);
    ASSERT_TRUE(ReadTrustee(b.data(), b.size(), t));
    EXPECT_TRUE(t.bTrustee);
    EXPECT_EQ(t.dwChairID, 0x01020304u);

    CMD_S_SSS_BaipaiFinish f;
    // Cards numbered 1 to 13 show where the duns are cut: 1 to 3 front, 4 to 8 middle, 9 to 13
    // back.
    b = srv::baipaiFinish(2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    ASSERT_EQ(b.size(), kBaipaiFinishSize);
    ASSERT_TRUE(ReadBaipaiFinish(b.data(), b.size(), f));
    EXPECT_EQ(f.wChairID, 2);
    EXPECT_EQ(Bytes(f.cbFront, f.cbFront + 3), (Bytes{1, 2, 3}));
    EXPECT_EQ(Bytes(f.cbMiddle, f.cbMiddle + 5), (Bytes{4, 5, 6, 7, 8}));
    EXPECT_EQ(Bytes(f.cbBack, f.cbBack + 5), (Bytes{9, 10, 11, 12, 13}));

    CMD_S_SSS_Config c;
    // The three rule bytes stand next to each other, so they get different values to catch a swap
    // among them.
    b = srv::config(0x11223344, 15, 1, 2, 3);
    ASSERT_EQ(b.size(), kConfigSize);
    ASSERT_TRUE(ReadConfig(b.data(), b.size(), c));
    EXPECT_EQ(c.dwBaipaiTime, 0x11223344u);
    EXPECT_EQ(c.dwReadyTime, 15u);
    EXPECT_EQ(c.cbSpecialRule, 1);
    EXPECT_EQ(c.cbStraightRule, 2);
    EXPECT_EQ(c.cbCompareMode, 3);

    CMD_S_SSS_TotalScore s;
    // The extremes of a 64-bit number would not survive a detour through a narrower type, and -1
    // checks the sign.
    b = srv::totalScore({-1, 2, INT64_MIN, INT64_MAX});
    ASSERT_TRUE(ReadTotalScore(b.data(), b.size(), s));
    EXPECT_EQ(s.lTotalScore[0], -1);
    EXPECT_EQ(s.lTotalScore[2], INT64_MIN);
    EXPECT_EQ(s.lTotalScore[3], INT64_MAX);
}

TEST(SszRecords, CompareCardFieldsAtTheirOffsets) {
    // Values differ from field to field and from chair to chair, and many are negative, so a wrong
    // offset or a lost sign changes a checked number.
    srv::Compare c;
    c.gameScore = {10, -20, 30, -40};
    c.dunScore = {{{1, 2, 3}, {-1, -2, -3}, {4, 5, 6}, {7, 8, 9}}};
    // An entry is shooter, target, the shooter's score and the target's score. The reader splits
    // them into parallel arrays, so the second entry gives shooter 2, target 3 and score -4 at
    // index 1.
    c.shots = {{0, 1, 6, -6}, {2, 3, 4, -4}};
    // More shots than the record has room for. The raw count is kept as sent, while ShotCount()
    // limits it to 6, so loops over the shot arrays must use the latter.
    c.shotCount = 9;
    c.allShotScore = {11, -12, 13, -14};
    c.allShooter = 2;
    c.specialType = {0, 16, 0, 25};
    c.friendScore = {100, -200, 300, -400};
    c.shooterShots = true;
    const Bytes b = srv::compareCard(c);
    ASSERT_EQ(b.size(), kCompareCardSize);
    CMD_S_SSS_CompareCard r;
    ASSERT_TRUE(ReadCompareCard(b.data(), b.size(), r));
    EXPECT_EQ(r.lGameScore[1], -20);
    EXPECT_EQ(r.lGameScore[3], -40);
    EXPECT_EQ(r.nDunScore[1][2], -3);
    EXPECT_EQ(r.nDunScore[3][0], 7);
    EXPECT_EQ(r.dwShooter[1], 2u);
    EXPECT_EQ(r.dwTarget[1], 3u);
    EXPECT_EQ(r.nShooterScore[0], 6);
    EXPECT_EQ(r.nTargetScore[1], -4);
    EXPECT_EQ(r.cbShotCount, 9);
    EXPECT_EQ(r.ShotCount(), 6); // the record holds six
    EXPECT_EQ(r.nAllShotScore[3], -14);
    EXPECT_EQ(r.wAllShooter, 2);
    EXPECT_EQ(r.cbSpecialType[1], 16);
    EXPECT_EQ(r.cbSpecialType[3], 25);
    EXPECT_EQ(r.lFriendScore[2], 300);
    EXPECT_TRUE(r.bShooterShots);
}

TEST(SszRecords, StatusPlayFieldsAtTheirOffsets) {
    // Fields not set here keep the defaults of the record builder. Those that are set use
    // different chairs, so a mix-up between chairs is noticed.
    srv::StatusPlay s;
    s.cell = 9;
    s.baipaiLeft = 44;
    s.play = {1, 1, 0, 1};
    s.own = {0x01, 0x12, 0x23, 0x34, 0x05, 0x16, 0x27, 0x38, 0x09, 0x1A, 0x2B, 0x3C, 0x0D};
    s.chairCards[3] = {0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D};
    s.finished = {0, 1, 0, 0};
    s.special = {0, 0, 0, 1};
    s.arrangement[1] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    s.roundScore = {-5, 6, 0, 7};
    s.friendTotal = {0, -8, 0, 9};
    s.haveSpecial = true;
    const Bytes b = srv::statusPlay(s);
    ASSERT_EQ(b.size(), kStatusPlaySize);
    CMD_S_SSS_StatusPlay r;
    ASSERT_TRUE(ReadStatusPlay(b.data(), b.size(), r));
    EXPECT_EQ(r.lCellScore, 9);
    EXPECT_EQ(r.dwBaipaiLeft, 44u);
    EXPECT_EQ(r.cbPlayStatus[3], 1);
    EXPECT_EQ(r.cbPlayStatus[2], 0);
    EXPECT_EQ(Bytes(r.cbHandCard, r.cbHandCard + 13), Bytes(s.own.begin(), s.own.end()));
    // The last card of the last chair, index 3 times 13 plus 12, which is right only if the three
    // hands before it were stepped over at their full length.
    EXPECT_EQ(r.cbChairCard[3][12], 0x3D);
    EXPECT_EQ(r.cbFinished[1], 1);
    EXPECT_EQ(r.cbSpecial[3], 1);
    // An arrangement is widened to fifteen slots just like the shown cards, with two zeros after
    // the front.
    EXPECT_EQ(Bytes(r.cbArrange[1], r.cbArrange[1] + 15),
              (Bytes{1, 2, 3, 0, 0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(r.lRoundScore[0], -5);
    EXPECT_EQ(r.lRoundScore[3], 7);
    EXPECT_EQ(r.lFriendTotal[1], -8);
    EXPECT_TRUE(r.bHaveSpecial);
}

TEST(SszRecords, ARecordOneByteShortIsRefusedAndLeavesTheOutputAlone) {
    const srv::Hand hand = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    srv::Compare compare;
    struct Case {
        const char* name;
        Bytes full;
        // The readers take different output types, so each is wrapped in a function with its own
        // local record and the loop can treat them alike.
        std::function<bool(const uint8_t*, size_t)> read;
    } cases[] = {
        {"deal", srv::dealCard(1, 0, hand, {1, 1, 0, 0}, 2),
         [](const uint8_t* p, size_t n) {
             CMD_S_SSS_DealCard r;
             return ReadDealCard(p, n, r);
         }},
        {"show", srv::showCard(0, hand),
         [](const uint8_t* p, size_t n) {
             CMD_S_SSS_ShowCard r;
             return ReadShowCard(p, n, r);
         }},
        {"trustee", srv::trustee(true, 1),
         [](const uint8_t* p, size_t n) {
             CMD_S_SSS_Trustee r;
             return ReadTrustee(p, n, r);
         }},
        {"finish", srv::baipaiFinish(0, hand),
         [](const uint8_t* p, size_t n) {
             CMD_S_SSS_BaipaiFinish r;
             return ReadBaipaiFinish(p, n, r);
         }},
        {"compare", srv::compareCard(compare),
         [](const uint8_t* p, size_t n) {
             CMD_S_SSS_CompareCard r;
             return ReadCompareCard(p, n, r);
         }},
        {"config", srv::config(1, 2, 0, 0, 0),
         [](const uint8_t* p, size_t n) {
             CMD_S_SSS_Config r;
             return ReadConfig(p, n, r);
         }},
        {"totals", srv::totalScore({1, 2, 3, 4}),
         [](const uint8_t* p, size_t n) {
             CMD_S_SSS_TotalScore r;
             return ReadTotalScore(p, n, r);
         }},
        {"scene", srv::statusPlay({}),
         [](const uint8_t* p, size_t n) {
             CMD_S_SSS_StatusPlay r;
             return ReadStatusPlay(p, n, r);
         }},
    };
    // These sizes are matched to the cases by index. A new case needs its size at the same
    // position in this list.
    const size_t sizes[] = {kDealCardSize,    kShowCardSize, kTrusteeSize,    kBaipaiFinishSize,
                            kCompareCardSize, kConfigSize,   kTotalScoreSize, kStatusPlaySize};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.full.size(), sizes[i]);
        EXPECT_TRUE(c.read(c.full.data(), c.full.size()));
        // A longer message is accepted and the extra byte ignored, so the size check sets a
        // minimum, not an exact length.
        Bytes longer = c.full;
        longer.push_back(0x5A);
        EXPECT_TRUE(c.read(longer.data(), longer.size()));
        EXPECT_FALSE(c.read(c.full.data(), c.full.size() - 1));
        // An empty message with a null pointer has to be refused by its length before any byte is
        // read.
        EXPECT_FALSE(c.read(nullptr, 0));
    }
    CMD_S_SSS_Config kept;
    kept.dwReadyTime = 77;
    const Bytes config = srv::config(1, 2, 3, 4, 5);
    // Ten of the eleven bytes contain both times in full. A reader that filled the output before
    // checking the size would turn 77 into 2.
    EXPECT_FALSE(ReadConfig(config.data(), 10, kept));
    EXPECT_EQ(kept.dwReadyTime, 77u);
}

// The first chair and the player count only drive the deal animation, so no value of theirs refuses the
// hand; the scene decides what the animation does with them.
TEST(SszRecords, ADealKeepsAChairOrPlayerCountBeyondTheTableAsSent) {
    const srv::Hand hand = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    struct Case {
        uint16_t first;
        // Chair 3 with four players is the ordinary case. The others have a count of zero, a chair
        // past the last seat or more than four players, up to the largest value of each field.
        uint32_t players;
    } cases[] = {{3, 4}, {0, 0}, {4, 2}, {0xFFFF, 2}, {1, 5}, {1, 0xFFFFFFFF}};
    for (const Case& c : cases) {
        CMD_S_SSS_DealCard d;
        const Bytes b = srv::dealCard(1, c.first, hand, {1, 1, 1, 1}, c.players);
        ASSERT_TRUE(ReadDealCard(b.data(), b.size(), d)) << c.first << " " << c.players;
        EXPECT_EQ(d.wFirstChair, c.first);
        EXPECT_EQ(d.dwPlayerCount, c.players);
        // The last card is checked to show that an odd chair or count does not disturb the hand.
        EXPECT_EQ(d.cbCardData[12], 13);
    }
}

TEST(SszRecords, TypeNamesComeInWholeEntriesOnly) {
    std::vector<std::pair<uint8_t, std::string>> names;
    const std::string full(32, 'x');
    // An entry is one type byte and a name field of 32, so two entries make 66 bytes. The second
    // name fills its field and leaves no room for a closing zero.
    Bytes b = srv::cardTypeNames({{2, "pair"}, {9, full}});
    ASSERT_EQ(b.size(), 66u);
    ASSERT_TRUE(ReadCardTypeNames(b.data(), b.size(), names));
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], (std::pair<uint8_t, std::string>{2, "pair"}));
    EXPECT_EQ(names[1].second, full); // a name filling the field ends at the field's end
    names.clear();
    // With 65 bytes the first entry is still whole, but the reader refuses the message and adds
    // nothing to the list.
    EXPECT_FALSE(ReadCardTypeNames(b.data(), 65, names));
    EXPECT_TRUE(names.empty());
    // Zero bytes are zero whole entries, so an empty message succeeds here, unlike the records of
    // fixed size.
    EXPECT_TRUE(ReadCardTypeNames(nullptr, 0, names));
    EXPECT_TRUE(names.empty());
}

TEST(SszRecords, RequestsHaveTheirExactBytes) {
    const uint8_t front[3] = {0x01, 0x11, 0x21}, middle[5] = {2, 3, 4, 5, 6},
                  back[5] = {0x3A, 0x3B, 0x3C, 0x3D, 0x31};
    // The duns follow one another without padding, 3 + 5 + 5 cards, and the flag is the fourteenth
    // byte. The two zeros after the front exist only in records that have been read.
    EXPECT_EQ(WriteBaipai(front, middle, back, true),
              (Bytes{0x01, 0x11, 0x21, 2, 3, 4, 5, 6, 0x3A, 0x3B, 0x3C, 0x3D, 0x31, 1}));
    EXPECT_EQ(WriteBaipai(front, middle, back, false).size(), kBaipaiSize);
    EXPECT_EQ(WriteBaipai(front, middle, back, false).back(), 0);
    // Cancelling the trustee state sends a single zero byte, not an empty message.
    EXPECT_EQ(WriteCancelTrustee(), Bytes{0});
}

} // namespace
