// The layout files of ZidAzo and ZivIzed hold every node their tables and rule panels look up, where
// they look for it, at the sizes each game counts with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/layout_check.h"
#include "tests/support/test_stage.h"

namespace {

using gxtest::seek;

// Lists the paths both tables share, with the three counts written in as the highest slot index.
// TableNames(14, 4, 8) therefore asks for H14, S14, E4-4 and F8, which ties the layout to the
// sizes the game counts with.
std::vector<gxtest::NameLookup> TableNames(int hand, int weaves, int flowers) {
    std::vector<gxtest::NameLookup> names = {
        seek("GoldCardPanel/GoldCard/Card"), seek("GoldCardPanel/LeftCountText"), seek("Panel_custom_rule/game_jushu"),
        seek("Panel_custom_rule/custom_time"), seek("ResultPanel/GameNumber"), seek("ResultPanel_2/GameNumber"),
        seek("ResultPanel/EndPanel0/R_Private_Score/score"), seek("ResultPanel/EndPanel3/R_Private_Score/history_score"),
        seek("ResultPanel/EndPanel0/chengbao"), seek("ResultPanel/EndPanel0/bankrupt"), seek("shengzhang"),
        seek("Panel_Hand0/H" + std::to_string(hand)), seek("Panel_Show2/S" + std::to_string(hand)),
        seek("Panel_Eat1/E" + std::to_string(weaves) + "-4"), seek("ResultPanel/R_Panel_Eat4/E" + std::to_string(weaves) + "-4"),
        seek("Panel_Flower3/F" + std::to_string(flowers)), seek("ResultPanel/R_Panel_Flower4/F" + std::to_string(flowers)),
        seek("ResultPanel_2/R_Panel_Show2/S" + std::to_string(hand)),
    };
    return names;
}

TEST(ZidAzoZivIzedLayouts, TheTablesHoldEveryNameTheirCodeLooksUp) {
    gxtest::TestStage stage;
    // ZidAzo has the smaller table: 14 hand slots, 4 weaves and 8 flowers.
    std::vector<gxtest::NameLookup> zidazo = TableNames(14, 4, 8);
    for (const char* n : {"LuckyContainer/PanelLuckyCard/LuckyCard1/Card", "PanelLuckyCard/LuckyCard2/chong",
                          "ResultPanel/End_LuckyCard/LC1/Card", "ResultPanel_2/End_LuckyCard/LC2/Card", "User0/huFlag", "User3/huFlag",
                          "Panel_custom_rule/custom_rule_0", "Panel_custom_rule/custom_rule_2"})
        zidazo.push_back(seek(n));
    EXPECT_TRUE(gxtest::layoutHasNames("Game/ZidAzo_MJ/MaJiangLayer_ZidAzo.csb", zidazo));
    // The larger counts make the same helper ask for S17, E5-4 and F20, so a layout sized for 14
    // tiles would fail here.
    std::vector<gxtest::NameLookup> zivized = TableNames(17, 5, 20);
    for (const char* n : {"ResultPanel/ButtonHua", "ResultPanel_2/ButtonHua", "Panel_custom_rule/custom_rule"})
        zivized.push_back(seek(n));
    EXPECT_TRUE(gxtest::layoutHasNames("Game/ZivIzed_MJ/MaJiangLayer_ZivIzed.csb", zivized));
}

TEST(ZidAzoZivIzedLayouts, TheRulePanelsHoldTheirButtons) {
    gxtest::TestStage stage;
    std::vector<gxtest::NameLookup> common;
    // Both panels hold four round choices and four time choices, numbered 0 to 3, each with a
    // child named select.
    for (int i = 0; i < 4; ++i) {
        common.push_back(seek("game_jushu_" + std::to_string(i) + "/select"));
        common.push_back(seek("time_" + std::to_string(i) + "/select"));
    }
    common.push_back(seek("players_1/select"));
    // ZidAzo's list starts as a copy, because common is checked on its own against the ZivIzed
    // panel and must stay free of the scroll view paths.
    std::vector<gxtest::NameLookup> zidazo = common;
    zidazo.push_back(seek("ScrollView_Private"));
    // The six rule buttons, 0 to 5, are looked up as children of the scroll view. A button moved
    // out of it would fail even if its own name were kept.
    for (int i = 0; i < 6; ++i)
        zidazo.push_back(seek("ScrollView_Private/game_rule_" + std::to_string(i) + "/select"));
    EXPECT_TRUE(gxtest::layoutHasNames("Game/ZidAzo_MJ/GamePrivateLayer.csb", zidazo));
    EXPECT_TRUE(gxtest::layoutHasNames("Game/ZivIzed_MJ/GamePrivateLayer.csb", common));
}

} // namespace
