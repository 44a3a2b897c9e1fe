// The rule set that the mode message makes for each town and mode.
#include "games/climbing/sk/sk_joker_logic.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

TEST(SKRuleChoice, ByTownAndMode) {
    // The towns fall into two patterns. QuZhou, LiShui and LongYou turn mode 1 into their plain
    // rule set and mode 2 into the Two one, and their other modes here make nothing. ShengZhou and
    // XinChang make the same rule set for each mode listed, for ShengZhou even 0xFFFFFFFF.
    const struct {
        uint8_t town;
        uint32_t mode;
        const std::type_info* made; // null: none
    } cases[] = {
        {kSKTownQuZhou, 1, &typeid(SKLogicWithJokerQuZhou)},
        {kSKTownQuZhou, 2, &typeid(SKLogicWithJokerTwoQuZhou)},
        {kSKTownQuZhou, 0, nullptr},
        {kSKTownQuZhou, 3, nullptr},
        {kSKTownShengZhou, 0, &typeid(SKLogicWithJokerShengZhou)},
        {kSKTownShengZhou, 1, &typeid(SKLogicWithJokerShengZhou)},
        {kSKTownShengZhou, 2, &typeid(SKLogicWithJokerShengZhou)},
        {kSKTownShengZhou, 0xFFFFFFFF, &typeid(SKLogicWithJokerShengZhou)},
        {kSKTownLiShui, 1, &typeid(SKLogicWithJokerLiShui)},
        {kSKTownLiShui, 2, &typeid(SKLogicWithJokerTwoLiShui)},
        {kSKTownLiShui, 0, nullptr},
        {kSKTownXinChang, 0, &typeid(SKLogicWithJokerXinChang)},
        {kSKTownXinChang, 2, &typeid(SKLogicWithJokerXinChang)},
        {kSKTownLongYou, 1, &typeid(SKLogicWithJokerLongYou)},
        {kSKTownLongYou, 2, &typeid(SKLogicWithJokerTwoLongYou)},
        {kSKTownLongYou, 7, nullptr},
        {0, 1, nullptr},
        {6, 1, nullptr},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<SKGameLogic> logic = CreateSKGameLogic(c.town, c.mode);
        if (c.made == nullptr) {
            EXPECT_EQ(logic, nullptr) << int(c.town) << "/" << c.mode;
            continue;
        }
        // A fatal check, since the next line dereferences the pointer.
        ASSERT_NE(logic, nullptr) << int(c.town) << "/" << c.mode;
        // typeid of a reference to a polymorphic class gives the type of the object behind it, so
        // a Two rule set is told from the plain one although both come back as SKGameLogic.
        const SKGameLogic& made = *logic;
        EXPECT_EQ(typeid(made), *c.made) << int(c.town) << "/" << c.mode;
    }
}

} // namespace
