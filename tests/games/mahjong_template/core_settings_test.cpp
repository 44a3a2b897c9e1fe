// The table core's settings change what the groups draw differently: the seat rule of three players and
// the wide discard piles at every count but four.
#include "tests/games/mahjong_template/table_fixture.h"

namespace mjtest {
namespace {

mjt::MJSceneSettings Variant(mjcore::SeatRule rule, bool wideUnlessFour) {
    mjt::MJSceneSettings s = mahjong::kXiangShanSceneSettings;
    s.seatRule = rule;
    s.wideDiscardsUnlessFour = wideUnlessFour;
    return s;
}

class VariantTable : public mjt::MJScene<mahjong::CXiangShanMJGameLogic> {
public:
    VariantTable(const mjt::MJSceneSettings& s, uint16_t players) : MJTable(s, players) {}
};

class MJCoreSettings : public MJTable {
protected:
    // A table of the variant at a three-player room, the own chair 0; null (the test failed) when no table
    // could be made.
    VariantTable* Variant3(mjcore::SeatRule rule, bool wideUnlessFour) {
        Build(0, 3);
        if (HasFatalFailure()) return nullptr;
        auto* t = new VariantTable(Variant(rule, wideUnlessFour), 3);
        t->setGameFrameUISink(&frame);
        t->autorelease();
        if (!t->init()) {
            ADD_FAILURE() << "the variant table was not made";
            return nullptr;
        }
        stage.scene()->addChild(t);
        for (uint16_t c = 0; c < 3; ++c)
            t->EventUserEnter(c);
        return t;
    }
};

TEST_F(MJCoreSettings, TheSeatRuleAndTheWidePilesFollowTheSettings) {
    struct Case {
        const char* name;
        mjcore::SeatRule rule;
        bool wideUnlessFour;
        uint16_t thirdSeat; // the seat of chair 2
        bool wide;
    } cases[] = {
        {"template", mjcore::SeatRule::Template, false, 3, false},
        {"two-player rule only", mjcore::SeatRule::TwoOnly, false, 2, false},
        {"wide piles unless four", mjcore::SeatRule::Template, true, 3, true},
    };
    for (const Case& c : cases) {
        VariantTable* t = Variant3(c.rule, c.wideUnlessFour);
        ASSERT_NE(t, nullptr) << c.name;
        EXPECT_EQ(t->SwitchViewChairID(2), c.thirdSeat) << c.name;
        EXPECT_EQ(t->SwitchViewIDToChairID(c.thirdSeat), 2) << c.name;
        EXPECT_EQ(t->SwitchViewChairID(1), 1) << c.name;
        // The discard slots come from the wide "_2" piles (46 places) or the plain ones (20).
        EXPECT_EQ(t->DiscardSlot(0, 45) != nullptr, c.wide) << c.name;
        EXPECT_NE(t->DiscardSlot(0, 19), nullptr) << c.name;
        t->removeFromParent();
    }
}

} // namespace
} // namespace mjtest
