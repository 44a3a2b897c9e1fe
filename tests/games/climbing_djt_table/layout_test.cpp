// Both DJT layouts hold every name the table looks up, where it looks for it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/layout_check.h"

namespace {

// Builds the lookup list for one table size by collecting gxtest::seek results in three groups:
// fixed names, names numbered by type choice or result row, and names numbered by seat. Only the
// last group depends on players. Each seat adds 25 names and each seat above 0 two more, so four
// players give 4 x 25 + 3 x 2 = 106 seat lookups and six give 6 x 25 + 5 x 2 = 160.
std::vector<gxtest::NameLookup> Lookups(int players) {
    using gxtest::seek;
    std::vector<gxtest::NameLookup> out;
    // These names carry no seat, row or choice number, so they are asked of both layouts exactly
    // once. A slash makes the lookup depend on the node before it as well: "Panel_Bg/btn_voice"
    // breaks if the button is moved out of that panel, while a bare "btn_out" ties the button to
    // no parent.
    for (const char* name : {"Panel_Bg",
                             "Panel_Bg/btn_voice",
                             "Panel_Bg/btn_lucky",
                             "Panel_CardBoards",
                             "nodeTurnScore",
                             "num_turnScore",
                             "board_dispatch",
                             "board_draw",
                             "HandCards",
                             "FriendCards",
                             "Btns_CardShot",
                             "btn_out",
                             "btn_pass",
                             "btn_hint",
                             "Btns_CardSort",
                             "btn_sortcount",
                             "btn_sortvalue",
                             "Panel_Players",
                             "btn_ready",
                             "board_privateinfo",
                             "board_privateinfo/numRoundCur",
                             "board_privateinfo/numRoundCur2",
                             "board_privateinfo/numRoundTotal",
                             "board_privateinfo/symbolDivide",
                             "board_privateinfo/wordRound1",
                             "board_privateinfo/wordRound2",
                             "board_privateinfo/numTimeOutCard",
                             "board_firstscore/num_firstscore0",
                             "board_firstscore/num_firstscore1",
                             "board_firstscore/num_firstscore2",
                             "node_typechoice/hint_typechoice",
                             "node_typechoice/board_typechoice",
                             "Panel_Trustee",
                             "Panel_Result1",
                             "Panel_Result2",
                             "Panel_Result2/btn_continue",
                             "Panel_Result2/btn_quit",
                             "Panel_Result2/btn_changetable",
                             "Panel_Result2/btn_share",
                             "Panel_Result2/count_down",
                             "Panel_Result2/word_basescore",
                             "Panel_Result2/num_basescore",
                             "Panel_Result2/icon_restype",
                             "Panel_Result2/hint_bankrupt",
                             "boardBalanceNormal/word_oursscore",
                             "boardBalanceNormal/num_oursscore",
                             "boardBalanceNormal/word_othersscore",
                             "boardBalanceNormal/num_othersscore"})
        out.push_back(seek(name));
    // The three choice slots 0 to 2 do not grow with the table size.
    for (int j = 0; j < 3; ++j) {
        out.push_back(seek("node_typechoice/board_cardtype" + std::to_string(j)));
        out.push_back(seek("node_typechoice/node_cards" + std::to_string(j)));
    }
    // Six result rows are asked of the four-player layout too, because the bound is a literal and
    // not players. Dropping rows 4 and 5 from that layout would fail the test.
    for (int r = 0; r < 6; ++r) {
        const std::string row = "player" + std::to_string(r);
        for (const char* name : {"img_head", "text_nick", "num_total", "icon_bankrupt"}) {
            out.push_back(seek("boardBalanceNormal/" + row + "/" + name));
            out.push_back(seek("boardBalancePlayAlone/" + row + "/" + name));
        }
        // Score and finishing place are asked only of the team board, so the other board may do
        // without these two nodes in its rows.
        out.push_back(seek("boardBalanceNormal/" + row + "/num_score"));
        out.push_back(seek("boardBalanceNormal/" + row + "/img_order"));
    }
    // The seat number is appended to some names, as in "OutCards2", and forms the parent of
    // others, as in "Player2/nick". Seats 4 and 5 are looked up only in the layout for six.
    for (int v = 0; v < players; ++v) {
        const std::string p = "Player" + std::to_string(v) + "/";
        out.push_back(seek("OutCards" + std::to_string(v)));
        out.push_back(seek("LeftCards" + std::to_string(v)));
        out.push_back(seek("Panel_Bg/chat_msg" + std::to_string(v)));
        out.push_back(seek("Panel_Result1/order_nocard" + std::to_string(v)));
        out.push_back(seek("board_dispatch/toPos" + std::to_string(v)));
        out.push_back(seek("board_draw/toPos" + std::to_string(v)));
        for (const char* name :
             {"nick", "icon_coin", "num_coin", "score_get", "icon_ready", "icon_pass", "hint_order",
              "board_trustee", "img_head", "img_head/bg_timer", "bg_timer/num_timer", "btn_head", "node_510k",
              "icon_5", "num_5", "icon_10", "num_10", "icon_k", "num_k"})
            out.push_back(seek(p + name));
        // Seat 0 is skipped, so a layout without a remaining-card count and a card back there
        // still passes.
        if (v > 0) {
            out.push_back(seek(p + "num_cardleft"));
            out.push_back(seek(p + "cardback"));
        }
    }
    return out;
}

// The number given to Lookups must match the size of the layout beside it: 6 against the
// four-player file would ask for seats 4 and 5. EXPECT lets the second layout be checked even when
// the first fails.
TEST(DJTLayout, BothTableSizesHoldEveryName) {
    EXPECT_TRUE(gxtest::layoutHasNames("Game/ZivIzed_DJT/DJTScene4P.csb", Lookups(4)));
    EXPECT_TRUE(gxtest::layoutHasNames("Game/ZivIzed_DJT/DJTScene6P.csb", Lookups(6)));
}

} // namespace
