// The layouts of RirOdaz, RaroRuz and RiviViro hold every name their tables look up, where they look
// for it, and leave out what each game does not have.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/layout_check.h"

namespace {

using gxtest::seek;

// Lookups that all three layouts must satisfy. A slash puts a name under its parent, which matters
// because names such as EndPanel1 are wanted in both ResultPanel and ResultPanel_2, and a bare
// name could not tell which panel holds it. Numbered families are sampled by a few members, for
// example PanelOut0 and PanelOut3_2, rather than listed in full. A name belongs here only if every
// one of the three games has it; otherwise it goes in that game's own list below.
std::vector<gxtest::NameLookup> Common() {
    std::vector<gxtest::NameLookup> out;
    for (const char* name : {"Image_MJ",
                             "AllCard",
                             "PanelOut0",
                             "PanelOut3_2",
                             "OutFlag",
                             "Panel_Hand0",
                             "Panel_Show3",
                             "Panel_Eat2",
                             "UserOperate1",
                             "User0",
                             "User3/bankerFlag",
                             "User2/invite",
                             "User1/trustee_user",
                             "GoldCardPanel",
                             "GoldCardPanel/LeftCountText",
                             "GoldCardPanel/GoldCard/Card",
                             "PanelOperateNotify/BtnChi",
                             "PanelOperateNotify/BtnHu/taishu",
                             "PanelOperateNotify/BtnNull",
                             "OperateSelect/OperateSelectList_1",
                             "OperateSelectGang",
                             "BtnCancelOperate",
                             "BtnReady",
                             "TrusteePanel",
                             "TaskPanel",
                             "QuanPanel/quan_num",
                             "PlayAniPanel",
                             "PanelSendCard",
                             "HandCardMove",
                             "ResultPanel/EndTime",
                             "ResultPanel/ButtonConuite",
                             "ResultPanel/liuju",
                             "ResultPanel/ResultBaseScore",
                             "ResultPanel/BaseScoreText",
                             "ResultPanel_2/winlose",
                             "ResultPanel/EndPanel3/chengbao",
                             "ResultPanel/EndPanel0/win_bg",
                             "ResultPanel/EndPanel1/wind",
                             "ResultPanel/EndPanel2/R_Panel_Detail/TaiCount",
                             "ResultPanel_2/EndPanel1/goldCount",
                             "ResultPanel/EndPanel0/me1",
                             "ResultPanel/R_Panel_Show1",
                             "ResultPanel/R_Panel_Eat4"})
        out.push_back(seek(name));
    return out;
}

// Takes the list by value, so each caller extends its own copy and the common names stay the same
// for the next layout. Nothing is sorted or checked for duplicates.
std::vector<gxtest::NameLookup> With(std::vector<gxtest::NameLookup> out, std::vector<const char*> names) {
    for (const char* name : names)
        out.push_back(seek(name));
    return out;
}

// Each layout is checked against the common names plus its own extras in one call. The checks are
// EXPECT, so a failure in one layout still lets the other two be tested.
TEST(MagicLayouts, EachHoldsTheNamesItsTableLooksUp) {
    EXPECT_TRUE(
        gxtest::layoutHasNames("Game/RirOdaz_MJ/MaJiangLayer_RirOdaz.csb",
                               With(Common(), {"fengquanPanel", "shengzhang", "btn_test", "QuanFeng",
                                               "ResultPanel/EndPanel0/R_Panel_Detail/TotalHuCount"})));
    // RaroRuz is the one with flower panels and a huFlag by the users. Its result detail is looked
    // up as HuCount, where the other two use TotalHuCount, so that name cannot move into the
    // common list.
    EXPECT_TRUE(gxtest::layoutHasNames(
        "Game/RaroRuz_MJ/MaJiangLayer_RaroRuz.csb",
        With(Common(),
             {"Panel_Flower0", "Panel_Flower3", "ResultPanel/R_Panel_Flower2", "User0/huFlag", "User3/huFlag",
              "ResultPanel/winlose", "ResultPanel/EndPanel0/R_Panel_Detail/HuCount"})));
    EXPECT_TRUE(
        gxtest::layoutHasNames("Game/RiviViro_MJ/MaJiangLayer_RiviViro.csb",
                               With(Common(), {"fengquanPanel", "QuanFeng", "ResultPanel/EndPanel3/me2",
                                               "ResultPanel/EndPanel0/R_Panel_Detail/TotalHuCount"})));
}

// The counterpart of the test above: fengquanPanel is required of RirOdaz and RiviViro but must be
// missing from RaroRuz, while Panel_Flower0 is required of RaroRuz alone. A misspelt name would
// also count as missing and pass, so spell each one exactly as the layouts that have it do.
TEST(MagicLayouts, WhatAGameDoesNotHaveIsNotInItsLayout) {
    struct Case {
        const char* layout;
        std::vector<const char*> absent;
    } const cases[] = {
        {"Game/RirOdaz_MJ/MaJiangLayer_RirOdaz.csb",
         {"Panel_Flower0", "R_Panel_Flower1", "R_Panel_ChengBao"}},
        {"Game/RaroRuz_MJ/MaJiangLayer_RaroRuz.csb",
         {"fengquanPanel", "shengzhang", "btn_test", "R_Panel_ChengBao"}},
        {"Game/RiviViro_MJ/MaJiangLayer_RiviViro.csb", {"Panel_Flower0", "shengzhang", "btn_test"}},
    };
    // Names are asked for one at a time, so a result of size 1 can only mean that this very name
    // is missing, and a failure prints the layout and the name that turned up in it.
    for (const Case& c : cases)
        for (const char* name : c.absent)
            EXPECT_EQ(gxtest::missingNames(c.layout, {seek(name)}).size(), 1u) << c.layout << " " << name;
}

} // namespace
