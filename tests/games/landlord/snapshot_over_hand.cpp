// A snapshot of a hand that reaches a landlord table still showing a hand (the frame keeps the table
// across a lost link): the start's delayed call step, the bottom cards' steps, the automatic play, the
// top bar's cycle and the result end with the rest of the hand before.
#include <functional>

#include "tests/games/landlord/scene_probe.h"

namespace landtest {
namespace {

const Bytes kHand = {0x03, 0x13, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A,
                     0x0B, 0x0C, 0x0D, 0x01, 0x02, 0x12, 0x4E, 0x4F};

class LandSnapshotOverHand : public LandTable {
protected:
    // Chair 1 to play, the own hand of five, the last play chair 2's pair of sevens.
    static srv::PlayState Play() {
        srv::PlayState s;
        s.banker = 1;
        s.current = 1;
        s.multiple = 2;
        s.turnWinner = 2;
        s.turn = {0x07, 0x17};
        s.bottom = {0x24, 0x25, 0x3A};
        s.hand = {0x4E, 0x02, 0x12, 0x09, 0x03};
        s.counts[0] = 5;
        s.counts[1] = 11;
        s.counts[2] = 9;
        s.secondsLeft = 12;
        return s;
    }
};

TEST_F(LandSnapshotOverHand, TheHandBeforeEndsWhateverItHadRunning) {
    const struct {
        const char* what;
        std::function<void()> drive;
    } lives[] = {
        {"the start's delay",
         [this] {
             ASSERT_TRUE(Feed(99, srv::gameConfig(10, 20, 15, 10, 30, 0, 2)));
             ASSERT_TRUE(Feed(100, srv::gameStart(0, kHand)));
             stage.advance(0.5);
         }},
        {"the own bottom cards just raised",
         [this] {
             ASSERT_TRUE(Feed(99, srv::gameConfig(10, 20, 15, 10, 30, 0, 1)));
             ASSERT_TRUE(Feed(100, srv::gameStart(0, kHand)));
             stage.advance(2.0);
             ASSERT_TRUE(Feed(102, srv::bankerInfo(0, 0, 3, {0x24, 0x25, 0x3A})));
             stage.advance(0.5);
         }},
        {"the own last card to go by itself",
         [this] {
             srv::PlayState s = Play();
             s.current = 2;
             s.hand = {0x4E};
             s.counts[0] = 1;
             ASSERT_TRUE(Snapshot(102, srv::statusPlay(s)));
             ASSERT_TRUE(Feed(103, srv::outCard(2, 0, 2, {0x08})));
         }},
        {"the result shown",
         [this] {
             ASSERT_TRUE(Feed(99, srv::gameConfig(10, 20, 15, 10, 30, 0, 1)));
             ASSERT_TRUE(Snapshot(102, srv::statusPlay(Play())));
             srv::Conclude c;
             c.score[0] = -4;
             c.score[1] = 8;
             c.score[2] = -4;
             ASSERT_TRUE(Feed(105, srv::gameConclude(c)));
             stage.advance(1.5);
         }},
    };
    const uint8_t called[3] = {0, 2, 0};
    const bool trustee[3] = {};
    srv::PlayState ownTurn = Play();
    ownTurn.current = 0;
    const struct {
        const char* what;
        uint8_t status;
        Bytes record;
        size_t hand;
        bool ownTurn;
    } snapshots[] = {
        {"calling, chair 1 to call", 100, srv::statusCall(1, called, kHand, trustee, 9), 17, false},
        {"playing, chair 1 to play", 102, srv::statusPlay(Play()), 5, false},
        {"playing, the own turn", 102, srv::statusPlay(ownTurn), 5, true},
    };
    for (const auto& live : lives)
        for (const auto& snap : snapshots) {
            SCOPED_TRACE(std::string(live.what) + ", then " + snap.what);
            Build();
            live.drive();
            frame.sent.clear();
            ASSERT_TRUE(Snapshot(snap.status, snap.record));
            for (double at = 0.5; at <= 30.0; at += 0.5) {
                stage.advance(0.5);
                // Nothing raised, no panel of before; while calling the top bar stands on the base score
                // (the play snapshot starts its own cycle).
                if ((snap.status == 100 && Shown("Image_Land")) || !Raised().empty() || Shown("ResultPanel") ||
                    Shown("Panel_JDCallBanks") || Shown("Panel_outcardBts") != snap.ownTurn) {
                    ADD_FAILURE() << "at " << at << " s: top bar " << Shown("Image_Land") << ", raised "
                                  << Raised().size() << ", result " << Shown("ResultPanel") << ", call panel "
                                  << Shown("Panel_JDCallBanks") << ", play panel " << Shown("Panel_outcardBts");
                    break;
                }
            }
            EXPECT_EQ(HandRow().size(), snap.hand);
            EXPECT_EQ(scene->BottomRow().m_cbCardCount, 0);
            // The own turn waits for the player: nothing plays by itself.
            EXPECT_TRUE(frame.sent.empty());
            EXPECT_TRUE(frame.exits.empty());
            scene->removeFromParent();
            stage.step();
        }
}

} // namespace
} // namespace landtest
