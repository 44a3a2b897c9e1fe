// The landlord table in the situations a real table meets: a looker (the frame's) at a free table tapping
// whatever he can reach, then a deal with and without sight of the cards; a seat whose user left before
// the result.
#include "tests/games/landlord/scene_probe.h"
#include "core/util/node_steps.h"
#include "tests/support/tap_every_button.h"

namespace landtest {
namespace {

using node_steps::Format;

const Bytes kHand = {0x03, 0x13, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A,
                     0x0B, 0x0C, 0x0D, 0x01, 0x11, 0x02, 0x12, 0x4E};

TEST_F(LandTable, ALookerAtAFreeTableThenADealSendsNothingAndSeesOnlyWhatHeMay) {
    const struct {
        const char* what;
        bool allowed;
        Bytes dealt; // the watched seat's cards as the server sends them to this looker
    } cases[] = {
        {"without sight, the row left zero", false, Bytes(17, 0)},
        {"without sight, the cards sent", false, kHand},
        {"with sight", true, kHand},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frame.lookon = true;
        Build(0, 3, US_LOOKON);
        scene->EventUserEnter(0);
        stage.advance(20.0);
        qmtest::TapEveryButton(scene->GetLayout(), [this] { stage.advance(0.1); });
        stage.advance(20.0);
        EXPECT_TRUE(frame.sent.empty());
        EXPECT_EQ(frame.readies, 0);
        EXPECT_TRUE(frame.exits.empty());

        scene->updateLookonState(c.allowed);
        ASSERT_TRUE(Feed(99, srv::gameConfig(10, 20, 15, 10, 30, 0, 1)));
        ASSERT_TRUE(Feed(100, srv::gameStart(0, c.dealt)));
        stage.advance(2.0);
        const Bytes row = HandRow();
        ASSERT_EQ(row.size(), 17u) << "a card for each of the count";
        const bool anyFace = std::any_of(row.begin(), row.end(), [](uint8_t b) { return b != 0; });
        EXPECT_EQ(anyFace, c.allowed);
        EXPECT_FALSE(Shown("Panel_JDCallBanks"));
        // The watched seat plays: one card fewer on show, whatever the server named.
        ASSERT_TRUE(Feed(102, srv::bankerInfo(1, 0, 1, {0x24, 0x25, 0x3A})));
        ASSERT_TRUE(Feed(103, srv::outCard(1, 1, 0, {0x05})));
        EXPECT_EQ(HandRow().size(), 16u);
        EXPECT_EQ(scene->GetCardCount(0), 16);
        EXPECT_FALSE(Shown("Panel_outcardBts"));
        // Sight given mid-hand: the cards the server sent turn face up; a row it left zero stays a back
        // for each card, none drawn as a face.
        scene->updateLookonState(true);
        Bytes onShow;
        for (gx::Node* child : scene->HandRow(0).m_pCardLayout->getChildren())
            if (auto* card = dynamic_cast<Poker*>(child); card && card->isVisible()) onShow.push_back(card->getCardData());
        ASSERT_EQ(onShow.size(), 16u);
        const bool rowSent = c.dealt != Bytes(17, 0);
        EXPECT_EQ(std::count(onShow.begin(), onShow.end(), uint8_t{0}), rowSent ? 0 : 16);
        stage.advance(30.0);
        qmtest::TapEveryButton(scene->GetLayout(), [this] { stage.advance(0.1); });
        EXPECT_TRUE(frame.sent.empty());
        EXPECT_EQ(frame.readies, 0);
        EXPECT_TRUE(frame.exits.empty());
        scene->removeFromParent();
        frame = ProbeFrame();
        stage.step();
    }
}

TEST_F(LandTable, ASeatWhoseUserLeftShowsNobodyAtTheResult) {
    Build();
    DealAndBank(kHand, 0);
    // The user of chair 2 leaves during the hand; the server still sends its row.
    CGlobalUnits::getInstance()->m_RoomUserMap.erase(1002);
    scene->EventUserLeave(2);
    srv::Conclude end;
    end.score[0] = 40;
    end.score[1] = -20;
    end.score[2] = -20;
    end.left[2] = {0x05, 0x06};
    ASSERT_TRUE(Feed(105, srv::gameConclude(end)));
    stage.advance(3.0);
    const uint16_t view = scene->SwitchViewChairID(2);
    ASSERT_NE(view, 0xFFFF);
    const std::string seat = "User" + std::to_string(view);
    EXPECT_FALSE(Shown(Format("EndScore%d", view).c_str()));
    EXPECT_EQ(Find("EndPanel2", Format("pochan%d", view).c_str()), nullptr);
    for (const char* part : {"face", "name", "userScore2", "bankerFlag"})
        EXPECT_FALSE(Shown(seat.c_str(), part)) << part;
    EXPECT_TRUE(Shown(seat.c_str(), "invite"));
    // The seat still taken shows its score.
    EXPECT_TRUE(Shown(Format("EndScore%d", scene->SwitchViewChairID(1)).c_str()));
}

} // namespace
} // namespace landtest
