// Every name the twins' tables look up is in their layouts, under the node where the table looks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/layout_check.h"
#include "tests/support/test_stage.h"

namespace twinstest {
namespace {

// Lists paths for one table size: 28 shared names, one more for the friend row, 32 for each view
// and 2 more for each view but the first. Four chairs with the friend row give 28 + 1 + 128 + 6 =
// 163 names, and six chairs without it give 28 + 192 + 10 = 230. A name that a table starts to
// look up has to be added here to be checked.
std::vector<gxtest::NameLookup> TableNames(int chairs, bool friendRow) {
    using gxtest::seek;
    std::vector<gxtest::NameLookup> names = {
        seek("Panel_Bg/btn_voice"),
        seek("Panel_Bg/btn_lucky"),
        seek("Panel_Players/btn_ready"),
        seek("layer_firstscore/num_firstscore0"),
        seek("layer_firstscore/num_firstscore1"),
        seek("layer_firstscore/num_firstscore2"),
        seek("Panel_CardBoards/nodeTurnScore/num_turnScore"),
        seek("board_draw"),
        seek("board_dispatch"),
        seek("HandCards"),
        seek("Btns_CardShot/btn_out"),
        seek("Btns_CardShot/btn_pass"),
        seek("Btns_CardShot/btn_hint"),
        seek("Btns_CardSort/btn_sortcount"),
        seek("Btns_CardSort/btn_sortvalue"),
        seek("Panel_Trustee"),
        seek("Panel_Result1"),
        seek("Panel_Result2/num_basescore"),
        seek("Panel_Result2/word_basescore"),
        seek("Panel_Result2/icon_restype"),
        seek("Panel_Result2/num_oursscore"),
        seek("Panel_Result2/num_othersscore"),
        seek("Panel_Result2/hint_bankrupt"),
        seek("Panel_Result2/count_down"),
        seek("Panel_Result2/btn_continue"),
        seek("Panel_Result2/btn_quit"),
        seek("Panel_Result2/btn_changetable"),
        seek("Panel_Result2/btn_share"),
    };
    // Only the four-chair table is checked for this row.
    if (friendRow) names.push_back(seek("FriendCards"));
    // These paths are relative to a seat node. Those with a slash must also sit under the named
    // child, so num_timer has to be inside img_head/bg_timer.
    const char* seatItems[] = {"img_head",         "btn_head",         "nick",
                               "icon_coin",        "num_coin",         "icon_ready",
                               "icon_pass",        "hint_order",       "board_trustee",
                               "score_get",        "bomb_bonus",       "node_510k/num_5",
                               "node_510k/icon_5", "node_510k/num_10", "node_510k/icon_10",
                               "node_510k/num_k",  "node_510k/icon_k", "img_head/bg_timer/num_timer"};
    const char* lineItems[] = {"img_head",  "img_order", "text_nick",    "num_score",
                               "num_bonus", "num_total", "icon_bankrupt"};
    // The number in a node's name is a view or a result line, counted from 0, and not a server
    // chair.
    for (int v = 0; v < chairs; ++v) {
        const std::string n = std::to_string(v);
        const std::string seat = "Panel_Players/Player" + n + "/";
        for (const char* item : seatItems)
            names.push_back(seek(seat + item));
        // View 0 is left out here, so its seat needs neither a card count nor a card back.
        if (v > 0) {
            names.push_back(seek(seat + "num_cardleft"));
            names.push_back(seek(seat + "cardback"));
        }
        // The result lines are named with a small p, the seats above with a capital P. For v = 2
        // the paths begin with Panel_Result2/player2/ and Panel_Players/Player2/.
        for (const char* item : lineItems)
            names.push_back(seek("Panel_Result2/player" + n + "/" + item));
        // From here on the number belongs to the item's own name and not to a parent node.
        names.push_back(seek("Panel_Bg/chat_msg" + n));
        names.push_back(seek("board_draw/toPos" + n));
        names.push_back(seek("board_dispatch/toPos" + n));
        names.push_back(seek("Panel_CardBoards/OutCards" + n));
        names.push_back(seek("Panel_CardBoards/LeftCards" + n));
        names.push_back(seek("Panel_Result1/order_nocard" + n));
        names.push_back(seek("Panel_Result1/num_winlose" + n));
    }
    return names;
}

TEST(TwinLayouts, EveryNameTheTablesLookUpIsThere) {
    // The stage is made first and outlives both layout checks.
    gxtest::TestStage stage;
    EXPECT_TRUE(gxtest::layoutHasNames("Game/RereZa_SBF/SBFScene.csb", TableNames(4, true)));
    EXPECT_TRUE(gxtest::layoutHasNames("Game/RereZa_LBF/LBFScene.csb", TableNames(6, false)));
}

} // namespace
} // namespace twinstest
