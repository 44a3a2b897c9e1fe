// The whole visit, headless, against the scripted world: from the launch hook through login, lobby,
// room and table to the result of one landlord hand, with the game-server connection closed once in
// the middle of the hand and bad records from the world on the way.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/world_runner.h"

namespace {

TEST(Visit, FromStartUpToTheResultOfALandlordHand) {
    qmtest::VisitOptions options;
    options.timeLimit = 50;
    std::ostringstream transcript;
    const qmtest::VisitReport report = qmtest::runVisit(options, transcript);
    const std::string text = transcript.str();

    // The road up to the table: every scene entered by the player's own taps.
    const std::vector<std::string> road = {"login", "lobby", "table list", "game frame", "table list"};
    ASSERT_EQ(report.scenes, road) << report.missing << "\n" << text;
    EXPECT_NE(text.find("-> game 3/3 sit down at table 1 chair 1"), std::string::npos) << text;
    EXPECT_NE(text.find("-> game 100/1"), std::string::npos) << "the frame asked for the scene\n" << text;
    // The room's logon answer is read once: a second reading would forget the room just entered.
    EXPECT_NE(text.find("client's current game server: 301"), std::string::npos) << text;
    ASSERT_TRUE(report.reachedResult)
        << "the hand stopped at: " << report.lastStep << " " << report.missing << "\n"
        << text;

    // The lost connection came back through the frame's reconnect, and the hand went on.
    EXPECT_EQ(report.reconnections, 1) << text;
    // Both bad records were sent and the client went on to the result.
    EXPECT_EQ(report.badRecordsSent, 2);
    EXPECT_GT(report.plays, 0);
    // The client sends only plays its own check let through, so the world refuses none.
    EXPECT_EQ(report.refusedPlays, 0) << text;
    // After the result the player left by the frame's exit and came back to the table list.
    EXPECT_TRUE(report.stoodUp) << text;
    EXPECT_TRUE(report.backAtTableList) << text;
    // Zero-sum scores: the landlord's against both farmers'.
    EXPECT_EQ(report.scores[0] + report.scores[1] + report.scores[2], 0);
    EXPECT_NE(report.scores[report.myChair], 0);
    EXPECT_NE(text.find("<- game 200/105"), std::string::npos) << "the result record reached the client";
    EXPECT_NE(text.find("visit complete"), std::string::npos);
}

} // namespace
