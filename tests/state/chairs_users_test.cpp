// Chair mapping and the lookups of room users.
#include <gtest/gtest.h>

#include "tests/state/state_fixture.h"

namespace {

using statetest::roomUser;

class ChairsTest : public statetest::StateTest {
protected:
    // The own user (id 10) at table 3; the room has `chairs` chairs per table.
    void seatMe(uint16_t chairs, uint16_t table, uint16_t chair) {
        // Each call overwrites the chair count and the entry of user 10, so a loop can reseat the
        // same user without clearing anything. The values are not checked, which lets the rows
        // pass a chair outside the table.
        CGlobalUnits* g = state();
        g->m_UserData.dwUserID = 10;
        g->m_ServerConfig.wChairCount = chairs;
        g->m_RoomUserMap[10] = roomUser(10, table, chair, US_SIT);
    }
};

TEST_F(ChairsTest, MapsServerChairsToViewChairsAndBack) {
    struct Row {
        const char* name;
        uint16_t chairs, table, ownChair;
        uint16_t chair;     // server chair given to SwitchToViewChairID
        uint16_t view;      // its expected view chair
        uint16_t viewGiven; // view chair given to SwichToRealChairID
        uint16_t real;      // its expected server chair
    };
    // The valid rows follow view = (chair + chairs - own) % chairs and real = (view + own) %
    // chairs. With own chair 2 of 4, chair 3 gives 5 % 4 = 1 and view 3 gives 5 % 4 = 1. The other
    // rows expect 0xFFFF: without a range check, chair 60000 would fold to 60002 % 4 = 2, a real
    // seat.
    const Row rows[] = {
        {"own chair 2 of 4: chair 0", 4, 3, 2, 0, 2, 1, 3},
        {"own chair 2 of 4: own seat is view 0", 4, 3, 2, 2, 0, 0, 2},
        {"own chair 2 of 4: chair 3", 4, 3, 2, 3, 1, 3, 1},
        {"chair none", 4, 3, 2, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF},
        {"standing: no table", 4, 0xFFFF, 2, 1, 0xFFFF, 1, 0xFFFF},
        {"standing: no chair", 4, 3, 0xFFFF, 1, 0xFFFF, 1, 0xFFFF},
        {"no room configuration yet", 0, 3, 2, 1, 0xFFFF, 1, 0xFFFF},
        {"own chair 5 of 4", 4, 3, 5, 1, 0xFFFF, 1, 0xFFFF},
        {"chair 4 of 4", 4, 3, 2, 4, 0xFFFF, 4, 0xFFFF},
        {"chair 60000 of 4", 4, 3, 2, 60000, 0xFFFF, 60000, 0xFFFF},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        seatMe(r.chairs, r.table, r.ownChair);
        EXPECT_EQ(state()->SwitchToViewChairID(r.chair), r.view);
        EXPECT_EQ(state()->SwichToRealChairID(r.viewGiven), r.real);
    }
}

TEST_F(ChairsTest, EveryViewChairMapsBackToItself) {
    for (uint16_t chairs : {2, 3, 4, 5, 6}) {
        for (uint16_t own = 0; own < chairs; ++own) {
            seatMe(chairs, 1, own);
            // For example, with 5 chairs and own chair 3, view 4 is server chair 7 % 5 = 2, and
            // chair 2 maps back to (2 + 5 - 3) % 5 = 4.
            for (uint16_t view = 0; view < chairs; ++view)
                EXPECT_EQ(state()->SwitchToViewChairID(state()->SwichToRealChairID(view)), view)
                    << chairs << " chairs, own " << own;
        }
    }
}

TEST_F(ChairsTest, UnknownOwnUserMapsNothing) {
    state()->m_ServerConfig.wChairCount = 4;
    state()->m_UserData.dwUserID = 10; // not in the room
    EXPECT_EQ(state()->SwitchToViewChairID(1), 0xFFFF);
    EXPECT_EQ(state()->SwichToRealChairID(1), 0xFFFF);
    // Id 0 means no user: even with an entry stored under 0, both lookups return null.
    state()->m_UserData.dwUserID = 0;
    state()->m_RoomUserMap[0] = roomUser(0, 1, 1, US_SIT);
    EXPECT_EQ(state()->GetMyUserInfo(), nullptr);
    EXPECT_EQ(state()->GetRoomUserInfo(0), nullptr);
}

TEST_F(ChairsTest, TableUserSkipsLookersOnAndOtherTables) {
    seatMe(4, 3, 0);
    CGlobalUnits* g = state();
    // Three users claim chair 1: a looker-on at the own table, a player at another table and a
    // ready user at the own table. Only the last one, 22, counts.
    g->m_RoomUserMap[20] = roomUser(20, 3, 1, US_LOOKON);
    g->m_RoomUserMap[21] = roomUser(21, 4, 1, US_PLAYING);
    g->m_RoomUserMap[22] = roomUser(22, 3, 1, US_READY);
    ASSERT_NE(g->GetTableUser(1), nullptr);
    EXPECT_EQ(g->GetTableUser(1)->dwUserID, 22u);
    EXPECT_EQ(g->GetTableUser(0)->dwUserID, 10u);
    EXPECT_EQ(g->GetTableUser(2), nullptr);

    // User 22 still sits at table 3, so the null below comes from the own table alone being gone.
    g->m_RoomUserMap[10].wTableID = INVALID_TABLE; // standing: no own table
    EXPECT_EQ(g->GetTableUser(1), nullptr);
}

} // namespace
