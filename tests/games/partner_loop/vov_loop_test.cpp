// A RiviViro VOV round over the loopback: the player sits down at a table of five on the scripted game
// server, gets ready, is dealt and named banker, knocks with a pair of twos, buries the bottom, calls the
// dog from the bottom viewer, leads, sees the dog revealed when its card is played, surrenders, and from
// the result gets ready for the next round; every request the table sends reaches the server as its
// record.
#include <vector>

#include "engine/progress_timer.h"
#include "games/partner/riviviro_vov/riviviro_vov_register.h"
#include "games/partner/riviviro_vov/riviviro_vov_scene.h"
#include "tests/support/card_table_loop.h"
#include "tests/support/partner_records.h"

namespace vovloop {
namespace {

namespace srv = qmtest::partner;
using Bytes = std::vector<uint8_t>;
using qmtest::Describe;

constexpr uint32_t kSelf = 1500;
constexpr uint16_t kServerId = 73;
constexpr uint16_t kTable = 3;
constexpr uint16_t kMyChair = 1;
constexpr uint16_t kDogChair = 3;

// Two twos of hearts to knock with, no other two or joker.
const Bytes kHand = {0x22, 0x22, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A,
                     0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x33, 0x34, 0x35, 0x36};
const Bytes kBottom = {0x0B, 0x0C, 0x1B, 0x1C, 0x2B, 0x2C, 0x3B, 0x3C};

class VovLoop : public qmtest::CardTableLoop<RiviViro_VOVScene> {
protected:
    VovLoop()
        : CardTableLoop(kSelf, RiviViro_VOVScene::kKindID, kServerId, partner::registerRiviViroVOVGameKinds,
                        kTable, kMyChair, 1600u, {}, 4, 5) {}

    static gx::Vec2 OnCard(partner::PartnerCardContrl& row, int i) {
        return row.GetPanel()->convertToWorldSpace(row.GetCard(i)->getPosition() + gx::Vec2(3.f, 100.f));
    }
    // Taps the first card of the row with that byte on its visible strip.
    bool tapCard(partner::PartnerCardContrl& row, uint8_t card) {
        for (int i = 0; i < row.GetCardCount(); ++i) {
            if (row.GetCard(i)->GetCardData() != card || row.GetCard(i)->m_bShoot) continue;
            gxtest::tap(OnCard(row, i));
            m_stage.advance(0.3);
            return true;
        }
        return false;
    }
    bool enabled(const char* name) const {
        auto* w = dynamic_cast<gx::ui::Widget*>(find(name));
        return w && w->isEnabled();
    }
};

TEST_F(VovLoop, ARoundFromTheSeatThroughTheKnockAndTheDogCallToTheNextReady) {
    const int32_t totals[5] = {};
    setScene(0, srv::vovFree(1, 20, totals));
    enterRoom(US_SIT);
    RiviViro_VOVScene* t = awaitTable(1);
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(m_stage.runUntil([&] { return shown("Ready_button"); }, 5.0));
    EXPECT_EQ(t->GetEndClockSeconds(), 20);
    ASSERT_TRUE(tap("Ready_button"));
    ASSERT_TRUE(await(100, 2)) << Describe(m_transcript);

    srv::Start start;
    start.hand = kHand;
    start.dealSeconds = 1;
    start.showGameEnd = 1;
    ASSERT_TRUE(serve({{108, srv::gameStart(srv::Game::VOV, start)}}, [&] { return t->GetDealStep() == 20; }));
    ASSERT_TRUE(serve({{106, srv::selectMain(srv::Game::VOV, kMyChair, 3, kMyChair)}},
                      [&] { return t->GetMasterCode() == 3; }));

    // The own knock turn: the pair of twos of hearts opens the knock button.
    srv::Qiao turn;
    turn.turn = kMyChair;
    turn.banker = kMyChair;
    turn.qiaoEnable = {0, 0, 1, 0, 0, 0};
    ASSERT_TRUE(serve({{122, srv::vovQiao(turn)}}, [&] { return shown("Btn_Qiao0"); }));
    EXPECT_FALSE(enabled("Btn_Qiao0"));
    auto& hand = t->HandRow();
    m_stage.advance(0.3);
    ASSERT_TRUE(tapCard(hand, 0x22));
    ASSERT_TRUE(tapCard(hand, 0x22));
    ASSERT_TRUE(enabled("Btn_Qiao0"));
    ASSERT_TRUE(tap("Btn_Qiao0"));
    auto knock = await(200, 210);
    ASSERT_TRUE(knock) << Describe(m_transcript);
    EXPECT_EQ(knock->data, Bytes({kMyChair, 0, 0x22, 0x22, 1, 0}));

    // The server takes the knock: hearts are trump, and the bottom comes to the own banker.
    srv::Qiao taken;
    taken.acted = kMyChair;
    taken.hasActed = 1;
    taken.knocked = 1;
    taken.card1 = taken.card2 = 0x22;
    taken.trumpCode = 2;
    taken.banker = kMyChair;
    taken.turn = 2;
    ASSERT_TRUE(serve({{122, srv::vovQiao(taken)}}, [&] { return t->GetMasterCode() == 2; }));
    ASSERT_TRUE(serve({{109, srv::vovSendBack(30, kBottom, kHand, kMyChair, 0, 1, 0, 0)}},
                      [&] { return t->GetGameStatus() == 4 && hand.GetCardCount() == 28; }));
    m_stage.advance(2.0);
    ASSERT_TRUE(hand.GetKouDiMode());
    int chosen = 0;
    for (int i = 0; i < hand.GetCardCount() && chosen < 8; ++i) {
        if (hand.GetCard(i)->m_bLogicColor == partner::PartnerCardContrl::kTrumpGroup) continue;
        gxtest::tap(OnCard(hand, i));
        m_stage.advance(0.3);
        ++chosen;
    }
    ASSERT_EQ(t->KouDiCards().size(), 8u);
    ASSERT_TRUE(tap("Button_Di"));
    auto bury = await(200, 209);
    ASSERT_TRUE(bury) << Describe(m_transcript);
    ASSERT_EQ(bury->data.size(), 64u);

    // The bury is taken and the dog call follows at once: the banker calls the king of clubs below.
    ASSERT_TRUE(serve({{109, srv::vovSendBack(25, kBottom, kHand, kMyChair, 1, 1, 1, 0, {}, {}, 255, 255)}},
                      [&] { return t->GetGameStatus() == 7 && shown("Panel_FindUser"); }));
    EXPECT_EQ(t->GetClockNode()->getTag(), RiviViro_VOVScene::CLOCK_VOV_DOG);
    m_stage.advance(0.3);
    ASSERT_TRUE(tapCard(t->ViewBottomRow(), 0x1B));
    ASSERT_TRUE(enabled("Btn_Find_dog"));
    ASSERT_TRUE(tap("Btn_Find_dog"));
    auto dog = await(200, 208);
    ASSERT_TRUE(dog) << Describe(m_transcript);
    EXPECT_EQ(dog->data, Bytes({0, 0x1B, 0x1B, 0}));

    ASSERT_TRUE(serve({{125, srv::vovSelectDog(0x1B, 1, 2, kDogChair, kMyChair)}},
                      [&] { return t->GetGameStatus() == 8 && shown("OutCard_button"); }));
    EXPECT_EQ(t->GetPartnerChair(), kDogChair);
    m_stage.advance(0.3);
    const uint8_t lead = hand.GetCard(hand.GetCardCount() - 1)->GetCardData();
    gxtest::tap(hand.GetPanel()->convertToWorldSpace(hand.GetCard(hand.GetCardCount() - 1)->getPosition() +
                                                     gx::Vec2(60.f, 100.f)));
    m_stage.advance(0.3);
    ASSERT_TRUE(enabled("OutCard_button"));
    ASSERT_TRUE(tap("OutCard_button"));
    auto play = await(200, 201);
    ASSERT_TRUE(play) << Describe(m_transcript);
    ASSERT_EQ(play->data.size(), 29u);
    EXPECT_EQ(play->data[0], 1);
    EXPECT_EQ(play->data[1], lead);

    // The lead comes back, then the dog follows with its card: the dog is revealed.
    srv::Play mine;
    mine.cards = {lead};
    mine.seat = kMyChair;
    mine.next = 2;
    mine.leader = kMyChair;
    srv::Play second{{0x1D}, 2, kDogChair, 2, 15, kMyChair, 0, {}, false};
    srv::Play reveal{{0x1B}, kDogChair, 4, 3, 15, kMyChair, 0, {}, true};
    ASSERT_TRUE(serve({{101, srv::outCard(srv::Game::VOV, mine)},
                       {101, srv::outCard(srv::Game::VOV, second)},
                       {101, srv::outCard(srv::Game::VOV, reveal)}},
                      [&] { return shown("Text_Dog_Name"); }));
    EXPECT_EQ(hand.GetCardCount(), 19);
    const int dogView = (kDogChair + 5 - kMyChair) % 5;
    gx::Node* dogFlag = TLSeekNodeByName(find("User_" + std::to_string(dogView)), "UserFlag_zhuang");
    ASSERT_TRUE(m_stage.runUntil([&] { return visible(dogFlag); }, 5.0));
    EXPECT_EQ(picture(dogFlag), "Game/RiviViro_VOV/res/right_ban.png");

    // The own surrender, then the round's end opens the result at once.
    ASSERT_TRUE(tap("Btn_Game_End"));
    auto surrender = await(200, 120);
    ASSERT_TRUE(surrender) << Describe(m_transcript);
    EXPECT_EQ(surrender->data, Bytes({1}));
    srv::End end;
    end.bottom = kBottom;
    end.result = 1;
    ASSERT_TRUE(serve({{102, srv::gameEnd(srv::Game::VOV, end)}}, [&] { return shown("GameEndScore"); }));
    EXPECT_EQ(t->GetGameStatus(), 0);
    for (uint16_t c = 0; c < 5; ++c)
        status(c, US_SIT);
    // The statuses come on the server's thread: the button readies only a player no longer playing.
    ASSERT_TRUE(m_stage.runUntil(
        [] {
            const tagUserInfo* me = CGlobalUnits::getInstance()->GetMyUserInfo();
            return me && me->cbUserStatus == US_SIT;
        },
        5.0));
    ASSERT_TRUE(tap("Button_EndOk"));
    ASSERT_TRUE(await(100, 2)) << Describe(m_transcript);
    std::vector<uint16_t> subs;
    for (const auto& r : gameRequests())
        if (r.sub != 206) subs.push_back(r.sub);
    EXPECT_EQ(subs, std::vector<uint16_t>({210, 209, 208, 201, 120})) << Describe(m_transcript);
}

// Dropped and re-entered in each status: the table comes back as it stood, and restoring sends no move.
struct Reentry {
    uint8_t status;
    uint8_t handCount;
    int clock;
    const char* panel;
};

class VovReentry : public VovLoop, public ::testing::WithParamInterface<Reentry> {
protected:
    static Bytes recordOf(uint8_t status) {
        if (status == 0) {
            const int32_t totals[5] = {};
            return srv::vovFree(1, 20, totals);
        }
        if (status == 8) {
            srv::VovPlay s;
            s.banker = 0;
            s.dog = 3;
            s.code = 2;
            s.called = 0x1B;
            s.current = kMyChair;
            s.seconds = 20;
            s.hands[kMyChair] = {0x03, 0x04, 0x05, 0x16, 0x17};
            s.table[0] = {0x09};
            s.lead = {0x09};
            s.opening = {0x09};
            s.first = 0;
            return srv::vovPlay(s);
        }
        srv::VovSnap s;
        s.seat = kMyChair;
        s.clockSeat = kMyChair;
        s.banker = kMyChair;
        s.hand = kHand;
        s.bottom = kBottom;
        return srv::vovScene(status, s);
    }
};

TEST_P(VovReentry, TheTableComesBackAsItStoodAfterALostLink) {
    const Reentry c = GetParam();
    setScene(c.status, recordOf(c.status));
    // Only a player still marked playing is taken back by the frame; in status 0 that is one whose round
    // has just ended.
    enterRoom(US_PLAYING);
    auto restored = [&] {
        RiviViro_VOVScene* t = table();
        return t && t->GetGameStatus() == c.status && t->HandRow().GetCardCount() == c.handCount &&
               t->GetClockNode() && t->GetClockNode()->getTag() == c.clock && shown(c.panel);
    };
    ASSERT_NE(awaitTable(1), nullptr);
    ASSERT_TRUE(m_stage.runUntil(restored, 5.0)) << "on entry";
    gx::WeakRef<RiviViro_VOVScene> before(table());
    m_server.server().session().close();
    ASSERT_TRUE(m_stage.runUntil([&] { return m_server.logons().size() == 2; }, 5.0));
    ASSERT_NE(awaitTable(2), nullptr);
    EXPECT_TRUE(before.expired()) << "the table of the lost connection is gone";
    ASSERT_TRUE(m_stage.runUntil(restored, 5.0)) << "after the reconnection";
    for (const auto& r : gameRequests())
        EXPECT_EQ(r.sub, 206) << "restoring sends no move: " << Describe(m_transcript);
}

INSTANTIATE_TEST_SUITE_P(
    EachStatus, VovReentry,
    ::testing::Values(Reentry{0, 0, RiviViro_VOVScene::CLOCK_READY, "Ready_button"},
                      Reentry{1, 20, RiviViro_VOVScene::CLOCK_OUT_CARD, "Panel_CardInfo"},
                      Reentry{2, 20, RiviViro_VOVScene::CLOCK_BOTTOM, "Panel_QiaoPai"},
                      Reentry{3, 20, RiviViro_VOVScene::CLOCK_KOU_DI, "Panel_ChooseColor"},
                      Reentry{4, 28, RiviViro_VOVScene::CLOCK_VOV_BURY, "Panel_KouDiCard"},
                      Reentry{5, 20, RiviViro_VOVScene::CLOCK_BOTTOM, "Panel_QiaoPai"},
                      Reentry{6, 28, RiviViro_VOVScene::CLOCK_VOV_BURY_QIAO, "Panel_KouDiCard"},
                      Reentry{7, 20, RiviViro_VOVScene::CLOCK_VOV_DOG, "Panel_FindUser"},
                      Reentry{8, 5, RiviViro_VOVScene::CLOCK_END, "OutCard_button"}),
    [](const ::testing::TestParamInfo<Reentry>& info) { return "Status" + std::to_string(info.param.status); });

} // namespace
} // namespace vovloop
