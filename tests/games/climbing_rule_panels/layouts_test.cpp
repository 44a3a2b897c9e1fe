// Every regional layout of every climbing rule panel holds the buttons its panel binds, each with its
// chosen-mark "select".
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "games/climbing/rule_panels/climbing_rule_panels.h"
#include "tests/support/layout_check.h"

namespace {

using namespace climbing_rule_panels;
using namespace friend_room_panel;

// Builds the list of button names from each panel's rows and looks them up in the fallback folder
// and every region folder of that panel. Seeking "time_0/select" rather than "time_0" checks the
// button and its mark in one lookup.
TEST(RulePanelLayouts, EveryFolderHoldsEveryButtonAndMark) {
    for (const PanelRules* rules :
         {&skRules(), &doubleBuckleRules(), &daTongRules(), &djtRules(), &liangBangRules()}) {
        // The fallback folder is kept apart from the region table, so it is added by hand.
        std::vector<std::string> folders{rules->otherFolder};
        for (const RegionFolder& f : rules->folders)
            folders.push_back(f.folder);
        std::vector<gxtest::NameLookup> names;
        for (const ChoiceRow* row : {&rules->rounds, &rules->time, &rules->rule, &rules->players})
            for (int i = 0; i < row->buttons; ++i) {
                // The row's pattern takes the index from 0 to buttons - 1; a row with no buttons
                // adds no names.
                char name[32];
                std::snprintf(name, sizeof name, row->widget, i);
                names.push_back(gxtest::seek(name + std::string("/select")));
            }
        for (const std::string& folder : folders)
            EXPECT_TRUE(gxtest::layoutHasNames(folder + RulePanelLayer::kLayoutFile, names)) << folder;
    }
}

} // namespace
