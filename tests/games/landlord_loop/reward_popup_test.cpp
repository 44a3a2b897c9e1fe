// The ticket reward of a result: the popup opens through the frame's hook once the result has had its
// moment, only for a player (not a looker) of a platform with the friend features, and never over a
// game that has started in the meantime.
#include "frame/frame_hooks.h"
#include "tests/games/landlord/scene_probe.h"

namespace landtest {
namespace {

const Bytes kHand = {0x03, 0x13, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A,
                     0x0B, 0x0C, 0x0D, 0x01, 0x11, 0x02, 0x12, 0x4E};

struct Popup {
    int prop, count;
    long long score;
    int tickets, z;
    bool operator==(const Popup&) const = default;
};

class LandReward : public LandTable {
protected:
    void SetUp() override {
        frame_hooks::Hooks hooks;
        hooks.giftLayer = [this](int prop, int count, long long score, int tickets, int z) {
            popups.push_back({prop, count, score, tickets, z});
        };
        frame_hooks::setHooks(hooks);
    }
    void TearDown() override {
        frame_hooks::setHooks({});
        CGlobalUnits::getInstance()->m_bAllGames = false;
    }
    std::vector<Popup> popups;
};

TEST_F(LandReward, TicketsOpenThePopupAfterTheResultHasShown) {
    struct Case {
        const char* what;
        int32_t tickets;
        bool friendFeatures, lookon, spring, newGame;
        double popupAt; // seconds after the result; < 0: never
        double endPanelAt;
    };
    const Case cases[] = {
        {"tickets", 5, true, false, false, false, 1.0, 6.0},
        {"tickets after a spring", 7, true, false, true, false, 3.0, 8.0},
        {"no tickets", 0, true, false, false, false, -1, 1.0},
        {"without the friend features", 5, false, false, false, false, -1, 1.0},
        {"a looker", 5, true, true, false, false, -1, 1.0},
        {"a new game first", 5, true, false, false, true, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        popups.clear();
        frame.lookon = c.lookon;
        Build(1);
        CGlobalUnits::getInstance()->m_bAllGames = c.friendFeatures;
        DealAndBank(kHand, 0);
        srv::Conclude end;
        end.tickets[1] = c.tickets;
        end.tickets[0] = 9; // another player's tickets are his own business
        end.score[0] = 40;
        end.score[1] = -20;
        end.score[2] = -20;
        end.spring = c.spring ? 1 : 0;
        ASSERT_TRUE(Feed(105, srv::gameConclude(end)));
        if (c.newGame) {
            ASSERT_TRUE(Feed(100, srv::gameStart(0, kHand)));
        }

        const double until = 9.0;
        double popupSeen = -1, endSeen = -1;
        for (double t = 0; t < until; t += 0.05) {
            stage.advance(0.05);
            if (popupSeen < 0 && !popups.empty()) popupSeen = t;
            if (endSeen < 0 && Shown("ResultPanel") && Shown("ResultPanel", "EndPanel2")) endSeen = t;
        }
        if (c.popupAt < 0) {
            EXPECT_TRUE(popups.empty());
        } else {
            ASSERT_EQ(popups.size(), 1u);
            EXPECT_EQ(popups[0], (Popup{0, 0, 0, c.tickets, 0}));
            EXPECT_NEAR(popupSeen, c.popupAt, 0.1);
        }
        if (c.endPanelAt < 0) {
            EXPECT_LT(endSeen, 0);
        } else {
            EXPECT_NEAR(endSeen, c.endPanelAt, 0.1);
        }
        scene->removeFromParent();
        stage.step();
    }
}

} // namespace
} // namespace landtest
