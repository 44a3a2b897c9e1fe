// A whole landlord hand over the loopback: the player sits down, the frame loads the table, the server
// deals, the player calls and snags with the table's buttons and becomes the landlord, leads and follows
// with the hint and play buttons, passes when nothing beats the table, loses to a farmer who plays out,
// and continues to the next game from the result panel.
#include "tests/games/landlord_loop/loop_fixture.h"

namespace landloop {
namespace {

// The local player's deal: 3 3 4 5 6 7 8 9 10 J Q K A A 2 2 and the small joker; the bottom 4 5 10.
const Bytes kDeal = {0x03, 0x13, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A,
                     0x0B, 0x0C, 0x0D, 0x01, 0x11, 0x02, 0x12, 0x4E};
const Bytes kBottom = {0x24, 0x25, 0x3A};
// The right-hand farmer's cards, in the order he plays them.
const Bytes kRightPair7 = {0x27, 0x17};
const Bytes kRightPair2 = {0x32, 0x22};
const Bytes kRightLine = {0x21, 0x3D, 0x3C, 0x3B, 0x2A, 0x39, 0x38, 0x37, 0x36, 0x35, 0x34, 0x23};
const Bytes kRightLast = {0x4F};

// The cards nobody played: what the left-hand farmer still holds at the end.
Bytes LeftHand() {
    Bytes out;
    for (uint8_t colour = 0; colour < 4; ++colour)
        for (uint8_t value = 1; value <= 13; ++value)
            out.push_back(static_cast<uint8_t>(colour << 4 | value));
    out.push_back(0x4E);
    out.push_back(0x4F);
    for (const Bytes* taken : {&kDeal, &kBottom, &kRightPair7, &kRightPair2, &kRightLine, &kRightLast})
        for (uint8_t c : *taken)
            out.erase(std::remove(out.begin(), out.end(), c), out.end());
    return out;
}

TEST_F(LandLoop, AHandFromTheSeatToTheNextGame) {
    enterRoom();
    net_room::sendSitDown(kTable, kMyChair, nullptr);
    ASSERT_TRUE(m_server.waitForSitDown());
    EXPECT_EQ(m_server.sitDowns()[0].table, kTable);
    EXPECT_EQ(m_server.sitDowns()[0].chair, kMyChair);

    // The seat opens the frame, which loads the landlord table, seats the three players and, the player
    // being only seated, gets him ready before it asks for the table's state.
    LandScene* t = awaitTable(1);
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(await(100, 2)) << Describe(m_transcript);
    EXPECT_EQ(m_gameOptions.load(), 1);
    EXPECT_EQ(textOf(find(seat("User", 0).c_str(), "name")), "left");
    EXPECT_EQ(textOf(find(seat("User", 2).c_str(), "name")), "right");
    EXPECT_TRUE(shown(seat("User", 2).c_str()));
    EXPECT_FALSE(shown("BtnReady"));
    EXPECT_EQ(t->GetGameStatus(), 0);

    // Everyone ready, the game starts: the configuration (calling the landlord, then snagging) and the
    // deal, the left-hand player to decide first.
    for (uint32_t id : {kLeft, kSelf, kRight})
        status(id, id == kLeft ? 0 : id == kSelf ? 1 : 2, US_PLAYING);
    ASSERT_TRUE(serve({{99, srv::gameConfig(10, 20, 15, 30, 25, 1, 2)}, {100, srv::gameStart(0, kDeal)}},
                      [&] { return t->GetGameStatus() == 100 && t->GetClockId() == LandScene::CLOCK_CALL; }));
    EXPECT_EQ(textOf(find("DiFen")), "10");
    EXPECT_EQ(handRow().size(), 17u);
    EXPECT_EQ(handRow().front(), 0x4E);
    EXPECT_EQ(t->GetClockChair(), 0);
    EXPECT_FALSE(shown("BtnHLCallBank")) << "not the player's turn";

    // The left-hand player does not call; now the player calls the landlord.
    ASSERT_TRUE(serve({{101, srv::callScore(kMyChair, 0, 255)}}, [&] { return shown("BtnHLCallBank"); }));
    EXPECT_EQ(picture(find(seat("UserOther", 0).c_str(), "CallLand")),
              "Game/Arvelle/res/bn_GamePlay_BuJiao_Action.png");
    ASSERT_TRUE(tap("BtnHLCallBank"));
    ASSERT_TRUE(await(200, 1));

    // The right-hand player snags; the snag comes back to the player, who snags again.
    ASSERT_TRUE(serve({{101, srv::callScore(kNone, kMyChair, 3)},
                       {109, srv::snagLand(false, kNone, 2, 2, 0)},
                       {109, srv::snagLand(true, 2, kMyChair, 4, 1)}},
                      [&] { return shown("BtnHLQiangDZ"); }));
    EXPECT_EQ(t->GetGameStatus(), 101);
    EXPECT_EQ(t->GetClockId(), LandScene::CLOCK_SNAG);
    EXPECT_EQ(textOf(find("BeiShu")), "4");
    EXPECT_EQ(picture(find(seat("UserOther", 2).c_str(), "CallLand")),
              "Game/Arvelle/res/bn_GamePlay_QiangDiZhu_Action.png");
    ASSERT_TRUE(tap("BtnHLQiangDZ"));
    ASSERT_TRUE(await(200, 6));

    // The player is the landlord: the bottom cards join the hand and he leads.
    ASSERT_TRUE(serve({{109, srv::snagLand(true, kMyChair, kNone, 8, 2)},
                       {102, srv::bankerInfo(kMyChair, kMyChair, 8, kBottom)}},
                      [&] { return t->GetGameStatus() == 102; }));
    EXPECT_EQ(t->GetHandCount(), 20);
    EXPECT_EQ(textOf(find("BeiShu")), "8");
    EXPECT_TRUE(shown("User0", "bankerFlag"));
    EXPECT_TRUE(shown("Panel_outcardBts"));
    EXPECT_EQ(t->GetClockSeconds(), 25) << "the landlord's first play has its own time";
    m_stage.advance(2.2); // the bottom cards come down again

    // Leading, the hint offers the lowest group: the pair of threes.
    ASSERT_TRUE(tap("BtnTishi"));
    EXPECT_EQ(raised(), (Bytes{0x13, 0x03}));
    EXPECT_TRUE(enabled("BtnOutCard"));
    ASSERT_TRUE(tap("BtnOutCard"));
    ASSERT_TRUE(await(200, 2));
    EXPECT_EQ(t->GetHandCount(), 20) << "the hand changes only when the server confirms the play";

    // The play confirmed; the right-hand farmer beats it with sevens, the left-hand farmer passes.
    ASSERT_TRUE(serve({{103, srv::outCard(8, 2, kMyChair, {0x13, 0x03})},
                       {103, srv::outCard(8, 0, 2, kRightPair7)},
                       {104, srv::passCard(false, kMyChair, 0)}},
                      [&] { return t->GetCurrentUser() == kMyChair; }));
    EXPECT_EQ(t->GetHandCount(), 18);
    EXPECT_EQ(textOf(find(seat("UserOther", 2).c_str(), "CardCount")), "15");
    EXPECT_TRUE(shown(seat("UserOther", 0).c_str(), "passFlag"));
    EXPECT_TRUE(shown("Panel_outcardBts"));
    // Following, the hint offers the lowest pair that beats the sevens.
    ASSERT_TRUE(tap("BtnTishi"));
    EXPECT_EQ(raised(), (Bytes{0x3A, 0x0A}));
    ASSERT_TRUE(tap("BtnOutCard"));
    ASSERT_TRUE(await(200, 2));

    // Twos beat the tens and nothing in the hand beats them: the table offers only the pass.
    ASSERT_TRUE(serve({{103, srv::outCard(8, 2, kMyChair, {0x3A, 0x0A})},
                       {103, srv::outCard(8, 0, 2, kRightPair2)},
                       {104, srv::passCard(false, kMyChair, 0)}},
                      [&] { return t->GetCurrentUser() == kMyChair; }));
    EXPECT_TRUE(shown("BtnBuYao"));
    EXPECT_TRUE(shown("Image_dabuguo"));
    EXPECT_FALSE(shown("Panel_outcardBts"));
    ASSERT_TRUE(tap("BtnBuYao"));
    ASSERT_TRUE(await(200, 3));

    // A new round: the farmer leads a line from three to ace and is left with one card, which warns.
    gx::Audio::instance().clearJournal();
    ASSERT_TRUE(serve({{104, srv::passCard(true, 2, kMyChair)},
                       {103, srv::outCard(8, 0, 2, kRightLine)},
                       {104, srv::passCard(false, kMyChair, 0)}},
                      [&] { return t->GetCurrentUser() == kMyChair; }));
    EXPECT_TRUE(shown(seat("UserOther", 0).c_str(), "passFlag"));
    EXPECT_FALSE(shown(seat("UserOther", 1).c_str(), "passFlag")) << "a new lead clears the earlier passes";
    EXPECT_EQ(played("Game/Arvelle/sound/warning.mp3"), 1);
    EXPECT_EQ(textOf(find(seat("UserOther", 2).c_str(), "CardCount")), "1");
    EXPECT_TRUE(shown("BtnBuYao"));
    ASSERT_TRUE(tap("BtnBuYao"));
    ASSERT_TRUE(await(200, 3));

    // The farmer plays out and the farmers win.
    srv::Conclude end;
    end.score[0] = 80;
    end.score[1] = -160;
    end.score[2] = 80;
    end.multiple = 8;
    end.left[0] = LeftHand();
    end.left[1] = {0x4E, 0x02, 0x12, 0x01, 0x11, 0x0D, 0x0C, 0x0B,
                   0x09, 0x08, 0x07, 0x06, 0x05, 0x25, 0x04, 0x24};
    ASSERT_EQ(end.left[0].size(), 17u);
    ASSERT_TRUE(serve({{104, srv::passCard(true, 2, kMyChair)},
                       {103, srv::outCard(8, kNone, 2, kRightLast)},
                       {105, srv::gameConclude(end)}},
                      [&] { return t->GetGameStatus() == 0 && shown("ResultPanel"); }));
    gx::Node* result = find("ResultPanel");
    EXPECT_EQ(picture(TLSeekNodeByName(result, "WinTitle")), "Game/Arvelle/res/lordl.png");
    EXPECT_EQ(textOf(TLSeekNodeByName(result, "EndScore0")), "-160");
    EXPECT_EQ(textOf(TLSeekNodeByName(result, ("EndScore" + std::to_string(view(2))).c_str())), "+80");
    EXPECT_EQ(handRow().size(), 16u) << "what the player still held is shown face up";
    EXPECT_EQ(t->HandRow(view(0)).m_cbCardCount, 17);
    ASSERT_TRUE(m_stage.runUntil([&] { return shown("ResultPanel", "ButtonConuite"); }, 5.0));
    EXPECT_TRUE(shown("ResultPanel", "Time"));

    // Continue: the table is cleared and the player is ready for the next game.
    ASSERT_TRUE(tap("ButtonConuite"));
    ASSERT_TRUE(await(100, 2));
    EXPECT_FALSE(shown("ResultPanel"));
    EXPECT_TRUE(handRow().empty());

    const std::vector<Request> expected = {
        {200, 1, {3}},             // call the landlord
        {200, 6, {1}},             // snag
        {200, 2, {2, 0x13, 0x03}}, // the threes
        {200, 2, {2, 0x3A, 0x0A}}, // the tens
        {200, 3, {}},              // pass on the twos
        {200, 3, {}},              // pass on the line
    };
    EXPECT_EQ(gameRequests(), expected) << Describe(m_transcript);
    EXPECT_EQ(m_gameOptions.load(), 1);
    EXPECT_EQ(m_transcript.back(), (Request{100, 2, {}}));
}

// Back at a table where the player leads with two cards left: after his lead the last card beats what
// follows, so the table plays it by itself a second later, and the landlord wins. Nobody continues, so
// the result's countdown takes the player back to the table list.
TEST_F(LandLoop, TheLastCardPlaysItselfTheLandlordWinsAndTheCountdownLeaves) {
    srv::PlayState s;
    s.banker = kMyChair;
    s.current = kMyChair;
    s.multiple = 2;
    s.hand = {0x0D, 0x03};
    s.bottom = {0x24, 0x25, 0x3A};
    s.counts[0] = 17;
    s.counts[1] = 2;
    s.counts[2] = 17;
    s.secondsLeft = 20;
    setOptionReply(102, srv::statusPlay(s), {{99, srv::gameConfig(10, 20, 15, 30, 25, 0, 2)}});
    enterRoom(US_PLAYING);
    LandScene* t = awaitTable(1);
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(shown("Panel_outcardBts"));

    ASSERT_TRUE(tap("BtnTishi"));
    ASSERT_TRUE(tap("BtnOutCard"));
    ASSERT_TRUE(await(200, 2));
    ASSERT_TRUE(serve({{103, srv::outCard(2, 2, kMyChair, {0x03})},
                       {103, srv::outCard(2, 0, 2, {0x05})},
                       {104, srv::passCard(false, kMyChair, 0)}},
                      [&] { return t->GetCurrentUser() == kMyChair; }));
    EXPECT_EQ(t->GetHandCount(), 1);
    EXPECT_FALSE(shown("Panel_outcardBts")) << "the table plays for the player";
    m_stage.advance(0.5);
    drain();
    EXPECT_EQ(gameRequests().size(), 1u) << "not before the second has passed";
    m_stage.advance(0.6);
    ASSERT_TRUE(await(200, 2));

    srv::Conclude end;
    end.score[0] = -20;
    end.score[1] = 40;
    end.score[2] = -20;
    end.multiple = 2;
    end.spring = 1;
    end.left[0] = {0x06, 0x07};
    end.left[2] = {0x08};
    gx::Audio::instance().clearJournal();
    ASSERT_TRUE(serve({{103, srv::outCard(2, kNone, kMyChair, {0x0D})}, {105, srv::gameConclude(end)}},
                      [&] { return shown("ResultPanel"); }));
    EXPECT_EQ(t->GetHandCount(), 0);
    gx::Node* result = find("ResultPanel");
    EXPECT_EQ(picture(TLSeekNodeByName(result, "WinTitle")), "Game/Arvelle/res/lordw.png");
    EXPECT_EQ(played("Game/Arvelle/sound/1/win.mp3"), 1);
    EXPECT_EQ(textOf(TLSeekNodeByName(result, "ChunTian")), "1");
    EXPECT_FALSE(shown("ResultPanel", "EndPanel2"));
    m_stage.advance(1.1);
    EXPECT_EQ(played("Game/Arvelle/sound/spring.mp3"), 1);
    EXPECT_FALSE(shown("ResultPanel", "EndPanel2")) << "a spring holds the scores back";
    m_stage.advance(2.0);
    EXPECT_TRUE(shown("ResultPanel", "EndPanel2"));

    // Nobody continues: when the result's countdown runs out the player stands up and is back at the
    // table list, still connected.
    ASSERT_TRUE(m_stage.runUntil([&] { return shown("ResultPanel", "Time"); }, 5.0));
    EXPECT_EQ(textOf(find("ResultPanel", "Time")), "30");
    m_stage.advance(29.5);
    ASSERT_NE(table(), nullptr) << "still at the table with half a second left";
    m_stage.advance(1.0);
    ASSERT_TRUE(await(3, 4));
    m_stage.step();
    ASSERT_NE(m_stage.scene(), nullptr);
    EXPECT_EQ(m_stage.scene()->getName(), "RoomScene");
    EXPECT_EQ(TCPSocketManager::getInstance()->GetSocketStatus(2), 2);

    const std::vector<Request> expected = {{200, 2, {1, 0x03}}, {200, 2, {1, 0x0D}}};
    EXPECT_EQ(gameRequests(), expected) << Describe(m_transcript);
}

} // namespace
} // namespace landloop
