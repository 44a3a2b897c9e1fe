// The whole visit, headless, against the scripted world: from the launch hook through login, lobby,
// room and table to the result of one landlord hand, with the game-server connection closed once in
// the middle of the hand and bad records from the world on the way.
#include <gtest/gtest.h>

#include <sstream>

#include "tools/world/world_runner.h"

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
    // Between the lost link and the table's scene on the new one the hand is not told: it has not
    // changed, it is only not restored yet.
    const size_t lost = text.find("!! world closes the game-server connection");
    const size_t back = text.find("the client is back at the table");
    ASSERT_NE(lost, std::string::npos) << text;
    ASSERT_NE(back, std::string::npos) << text;
    EXPECT_EQ(text.substr(lost, back - lost).find("own hand ("), std::string::npos) << text;
    // The marks are told once, first.
    EXPECT_EQ(text.find("] marks: -> the client sends, <- the client reads"), text.find(']')) << text;
    EXPECT_EQ(text.find("marks: "), text.rfind("marks: ")) << text;
    // Both bad records were sent, the client's game refused each (its frame said so) and went on to the
    // result.
    EXPECT_EQ(report.badRecordsSent, 2);
    EXPECT_EQ(report.refusedRecords, 2) << text;
    EXPECT_GT(report.plays, 0);
    // The client sends only plays its own check let through, so the world refuses none.
    EXPECT_EQ(report.refusedPlays, 0) << text;
    // After the result the player left by the frame's exit and came back to the table list.
    EXPECT_TRUE(report.stoodUp) << text;
    EXPECT_TRUE(report.backAtTableList) << text;
    // Zero-sum scores: the landlord's against both farmers'.
    EXPECT_EQ(report.scores[0] + report.scores[1] + report.scores[2], 0);
    ASSERT_EQ(report.myChair, 1);
    EXPECT_NE(report.scores[report.myChair], 0);
    // What the client's result panel shows is what the world's table reported.
    ASSERT_TRUE(report.worldResult);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(report.scores[c], report.worldScores[c]) << "chair " << c;
    EXPECT_NE(text.find("<- game 200/105"), std::string::npos) << "the result record reached the client";
    EXPECT_NE(text.find("visit complete"), std::string::npos);
}

// A game server written apart from the client: its auto-seat room gives the player chair 0 and its table
// calls the landlord and snags. The player answers every turn at that chair, and the result is what the
// client's result panel shows, the same as the table reported. The seeds give one deal where the player
// makes the landlord call and one where another chair calls and he snags.
struct OtherServerCase {
    const char* name;
    uint32_t seed;
    const char* turn;
};

void PrintTo(const OtherServerCase& c, std::ostream* os) { *os << c.name; }

class VisitAtAnotherServer : public ::testing::TestWithParam<OtherServerCase> {};

TEST_P(VisitAtAnotherServer, PlaysTheChairItIsGivenAndReadsTheResultFromTheClient) {
    qmtest::VisitOptions options;
    options.timeLimit = 50;
    options.otherServer = true;
    options.seed = GetParam().seed;
    std::ostringstream transcript;
    const qmtest::VisitReport report = qmtest::runVisit(options, transcript);
    const std::string text = transcript.str();
    ASSERT_TRUE(report.reachedResult) << report.missing << "\n" << text;
    EXPECT_NE(text.find("-> game 3/3 sit down at table 65535 chair 65535"), std::string::npos) << text;
    EXPECT_NE(text.find("the client sits at table 1 chair 0"), std::string::npos) << text;
    EXPECT_EQ(report.myChair, 0);
    EXPECT_NE(text.find(GetParam().turn), std::string::npos) << text;
    EXPECT_NE(text.find("<- game 200/109 (7 bytes) landlord: a snag decision"), std::string::npos) << text;
    ASSERT_TRUE(report.worldResult);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(report.scores[c], report.worldScores[c]) << "chair " << c << "\n" << text;
    EXPECT_NE(report.scores[0], 0);
    EXPECT_GE(report.banker, 0);
    EXPECT_EQ(report.refusedPlays, 0) << text;
    EXPECT_NE(text.find("visit complete"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Deals, VisitAtAnotherServer,
                         ::testing::Values(OtherServerCase{"SnagsAnotherChairsCall", 7, "tap snag button BtnHLQiangDZ"},
                                           OtherServerCase{"MakesTheLandlordCall", 3,
                                                           "tap landlord call button BtnHLCallBank"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
