// The table in a friend room: the rule model sent once the room exists, the progress record's hand
// counter and the operation time of sub 128 (flower cards) or 129 (mahjong).
#include <cstring>

#include "tests/games/wildcard_table/table_fixture.h"

namespace wildtest {
namespace {

// Tables are built with a chosen rule flag, given a call or a raw message, and judged by the
// frames sent, the scene's fields and the text of its nodes. The clock checks need a fixed order:
// Build, StartHand, the time message, then sub 121. InfoSub and Seconds make that time message's
// number and bytes, so one loop serves both kinds of game.
uint16_t InfoSub(Game g) { return srv::IsFlowerGame(g) ? 128 : 129; }

// Copies at most four bytes in the host's byte order: a size of 3 gives a truncated number, a size
// of 5 leaves a zero fifth byte.
Bytes Seconds(uint32_t s, size_t size) {
    Bytes b(size, 0);
    std::memcpy(b.data(), &s, std::min<size_t>(4, size));
    return b;
}

TEST_F(WildTableTest, TheRuleModelGoesToTheServerOnlyInAFriendRoom) {
    const uint32_t model[10] = {2, 1, 0, 0, 0, 0, 0, 0, 0, 7};
    for (Game g : AllGames())
        for (uint32_t rule : {uint32_t{SERVER_RULE_FRIEND}, uint32_t{0}}) {
            SCOPED_TRACE(std::string(NameOf(g)) + (rule ? " friend room" : ""));
            Build(g, 0, 4, rule);
            scene->EventCreateFriendRoomSuccess(model);
            const auto sent = frame.of(srv::IsFlowerGame(g) ? 310 : 312);
            // Without the friend flag the same call must send nothing. The assertion also ends the
            // test before sent[0] could be read from an empty list.
            ASSERT_EQ(sent.size(), rule ? 1u : 0u);
            if (rule) {
                EXPECT_EQ(sent[0].data.size(), 40u);
                uint32_t words[10];
                std::memcpy(words, sent[0].data.data(), sizeof words);
                EXPECT_EQ(std::vector<uint32_t>(words, words + 10), std::vector<uint32_t>(model, model + 10));
            }
        }
}

TEST_F(WildTableTest, TheProgressRecordCountsTheHands) {
    struct Case {
        int32_t played, total;
        const char* counter;
    };
    // The counter is the hand in progress, played plus one: 2 gives 3, and a total of -1 drops the
    // slash part. 0x7FFFFFFF must give 2147483648, so the sum cannot be made in int32_t.
    for (Game g : AllGames())
        for (const Case& c : {Case{2, -1, "3"}, Case{2, 8, "3/8"}, Case{0x7FFFFFFF, -1, "2147483648"}}) {
            SCOPED_TRACE(std::string(NameOf(g)) + " " + c.counter);
            // Two chairs for RaduzovMJ show that Text_2_0 follows the chair count.
            Build(g, 0, g == Game::RaduzovMJ ? 2 : 4, SERVER_RULE_FRIEND);
            CMD_GF_CustomRuleResult r = {};
            r.nPlayedRounds = c.played;
            r.nTotalRounds = c.total;
            scene->UpdateFriendRoomCustomRule(&r);
            EXPECT_EQ(TextOf(Path(Flower() ? "Panel_End/Text_4" : "Panel_End/Text_5")), std::to_string(c.played));
            if (g == Game::ZivizedWH) {
                EXPECT_EQ(Path("Panel_FriendRoomInfo"), nullptr);
                continue;
            }
            EXPECT_EQ(TextOf(Path("Panel_FriendRoomInfo/Text_1_0")), c.counter);
            EXPECT_EQ(TextOf(Path("Panel_FriendRoomInfo/Text_2_0")), g == Game::RaduzovMJ ? "2" : "4");
            // The start of the next hand writes the same counter.
            dynamic_cast<gx::ui::Text*>(Path("Panel_FriendRoomInfo/Text_1_0"))->setString("");
            StartHand(1);
            EXPECT_EQ(TextOf(Path("Panel_FriendRoomInfo/Text_1_0")), c.counter);
        }
}

TEST_F(WildTableTest, TheRoomsOperationTimeSetsTheClocks) {
    for (Game g : AllGames()) {
        SCOPED_TRACE(NameOf(g));
        Build(g, 0, 4, SERVER_RULE_FRIEND);
        StartHand(1);
        // Shorter than the record: nothing changes.
        const size_t least = g == Game::ReredoMJ ? 5 : 4;
        // One byte short means 4 bytes for ReredoMJ and 3 for the others; the message is refused
        // and the initial 15 stays.
        EXPECT_FALSE(Feed(InfoSub(g), Seconds(25, least - 1)));
        EXPECT_EQ(scene->m_nOperateTime, 15);
        EXPECT_FALSE(Shown(Path(Flower() ? "Panel_End/Text_3" : "Panel_End/Text_4")));

        ASSERT_TRUE(Feed(InfoSub(g), Seconds(25, least)));
        EXPECT_EQ(scene->m_nOperateTime, 25);
        EXPECT_TRUE(Shown(Path(Flower() ? "Panel_End/Text_3" : "Panel_End/Text_4")));
        EXPECT_TRUE(Shown(Path(Flower() ? "Panel_End/Text_4" : "Panel_End/Text_5")));
        EXPECT_TRUE(Shown(Path("Panel_End/Panel_2/Text_FriendJifen4")));
        if (g != Game::ZivizedWH) {
            EXPECT_TRUE(Shown(Path("Panel_FriendRoomInfo")));
            EXPECT_EQ(TextOf(Path("Panel_FriendRoomInfo/Text_3_0")), "25");
        }
        if (g == Game::ReredoMJ) {
            EXPECT_FALSE(Shown(Path("Panel_FriendRoomInfo/Text_4_0")));
            EXPECT_TRUE(Shown(Path("Panel_FriendRoomInfo/Text_5_0")));
        }
        ASSERT_TRUE(Feed(121, srv::tellOut(0)));
        // The clock counts hundredths of a second: 25 * 100 = 2500.
        EXPECT_EQ(scene->m_nClockLeft[0], 2500);
    }
    // Seconds beyond a day, or beyond the signed range, keep the clock in range.
    struct Case {
        uint32_t seconds;
        int32_t left;
    };
    // 3000000 seconds is cut to 86400, which is 8640000 hundredths; 0xFFFFFFF0 read as signed is
    // -16 and ends at 0.
    for (const Case& c : {Case{3000000, 8640000}, Case{0xFFFFFFF0u, 0}}) {
        Build(Game::RaduzovMJ, 0, 4, SERVER_RULE_FRIEND);
        StartHand(1);
        ASSERT_TRUE(Feed(129, Seconds(c.seconds, 4)));
        ASSERT_TRUE(Feed(121, srv::tellOut(0)));
        EXPECT_EQ(scene->m_nClockLeft[0], c.left) << c.seconds;
    }
}

} // namespace
} // namespace wildtest
