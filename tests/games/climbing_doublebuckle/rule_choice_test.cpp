// The rule set that the mode message makes for each region and mode.
#include "games/climbing/doublebuckle/doublebuckle_joker_logic.h"
#include "games/climbing/doublebuckle/doublebuckle_no_link_logic.h"
#include "games/climbing/doublebuckle/doublebuckle_rule_choice.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

// Calls the factory with a region and a mode and checks the run-time class of the rules it
// returns, or that it returns null. In these rows kDoubleBuckleRegionPingYang makes rules for mode
// 1 and the other four named regions for mode 0; another mode or an unknown region gives null.
TEST(DoubleBuckleRuleChoice, ByRegionAndMode) {
    const struct {
        int region;
        uint32_t mode;
        const std::type_info* made; // null: none, the table keeps its rules
    } cases[] = {
        {kDoubleBuckleRegionRaroRuz, 0, &typeid(DoubleBuckleLogic1NoJoker)},
        {kDoubleBuckleRegionRaroRuz, 1, nullptr},
        {kDoubleBuckleRegionDadAr, 0, &typeid(DoubleBuckleLogic1NoJoker)},
        {kDoubleBuckleRegionDadAr, 1, nullptr},
        {kDoubleBuckleRegionRaduZov, 0, &typeid(DoubleBuckleLogic2NoJoker)},
        {kDoubleBuckleRegionRaduZov, 2, nullptr},
        {kDoubleBuckleRegionPingYang, 1, &typeid(DoubleBuckleLogic3WithJoker)},
        {kDoubleBuckleRegionPingYang, 0, nullptr},
        {kDoubleBuckleRegionRediZovu, 0, &typeid(DoubleBuckleLogic5NoJoker)},
        {kDoubleBuckleRegionRediZovu, 0xFFFFFFFF, nullptr},
        {4, 0, nullptr},
        {0, 0, nullptr},
        {-1, 1, nullptr},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<DoubleBuckleGameLogic> logic = CreateDoubleBuckleGameLogic(c.region, c.mode);
        if (c.made == nullptr) {
            EXPECT_EQ(logic, nullptr) << c.region << "/" << c.mode;
            continue;
        }
        ASSERT_NE(logic, nullptr) << c.region << "/" << c.mode;
        // typeid names the run-time class only when given the object itself through a reference to
        // its polymorphic base, so the pointer is followed here, after the assertion has ruled out
        // null.
        const DoubleBuckleGameLogic& made = *logic;
        EXPECT_EQ(typeid(made), *c.made) << c.region << "/" << c.mode;
    }
}

} // namespace
