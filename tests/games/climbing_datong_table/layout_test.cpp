// The layout holds each name the DaTong table looks up, where the table looks for it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/layout_check.h"
#include "tests/support/test_stage.h"

namespace dttest {
namespace {

// Collects the node paths the table asks its scene for, then checks the whole list against the
// layout in one test. Fixed panels and buttons come first, then names built in loops for the
// private board, the result panels and the four seats. A node renamed or moved in the layout fails
// here, and a lookup added to the table needs its path added here too.
std::vector<gxtest::NameLookup> TableNames() {
    using gxtest::direct;
    using gxtest::seek;
    // A path may start at an inner node: "Btns_CardShot/btn_out" begins at a parent which
    // "Panel_CardBoards/Btns_CardShot" has already placed under its own panel.
    std::vector<gxtest::NameLookup> names = {
        direct("Panel_Bg"), seek("Panel_CardBoards"), seek("Panel_Players"), seek("Panel_Bg/btn_voice"),
        seek("Panel_Bg/btn_lucky"), seek("Panel_CardBoards/board_dispatch"), seek("Panel_CardBoards/HandCards"),
        seek("Panel_CardBoards/FriendCards"), seek("Panel_CardBoards/Btns_CardShot"), seek("Btns_CardShot/btn_out"),
        seek("Btns_CardShot/btn_pass"), seek("Btns_CardShot/btn_hint"), seek("Panel_CardBoards/Btns_CardSort"),
        seek("Btns_CardSort/btn_sortcount"), seek("Btns_CardSort/btn_sortvalue"),
        seek("Panel_CardBoards/nodeTurnScore"), seek("nodeTurnScore/num_turnScore"), seek("Panel_Players/btn_ready"),
        seek("Panel_Players/board_privateinfo"), seek("Panel_Players/board_firstscore"), seek("Panel_Trustee"),
        seek("Panel_Result1"), seek("Panel_Result2/btn_continue"), seek("Panel_Result2/btn_quit"),
        seek("Panel_Result2/btn_changetable"), seek("Panel_Result2/count_down"), seek("Panel_Result2/hint_bankrupt"),
        seek("Panel_Result3/btn_continue"), seek("Panel_Result3/btn_quit"), seek("Panel_Result3/btn_share")};
    for (const char* name : {"numRoundCur", "numRoundCur2", "numRoundTotal", "numTimeOutCard", "symbolDivide",
                             "wordRound1", "wordRound2"})
        names.push_back(seek(std::string("board_privateinfo/") + name));
    // These are numbered 0 to 2 and not by seat, so they stay out of the seat loop below.
    for (int i = 0; i < 3; ++i)
        names.push_back(seek("board_firstscore/num_firstscore" + std::to_string(i)));
    for (const char* panel : {"Panel_Result2", "Panel_Result3"})
        for (const char* name : {"icon_restype", "word_oursscore", "num_oursscore", "word_othersscore",
                                 "num_othersscore", "num_basescore"})
            names.push_back(seek(std::string(panel) + "/" + name));
    // The seat number ends the node's own name, so seat 2 gives "OutCards2" and
    // "Panel_Result1/order_nocard2".
    for (int s = 0; s < 4; ++s) {
        const std::string seat = std::to_string(s);
        names.push_back(seek("Panel_CardBoards/OutCards" + seat));
        names.push_back(seek("Panel_CardBoards/LeftCards" + seat));
        names.push_back(seek("board_dispatch/toPos" + seat));
        names.push_back(seek("Panel_Bg/chat_msg" + seat));
        names.push_back(seek("Panel_Result1/order_nocard" + seat));
        for (const char* name : {"img_order", "icon_bankrupt", "text_nick", "num_score", "num_bomb", "num_bonus",
                                 "num_total", "img_head"})
            names.push_back(seek("Panel_Result2/player" + seat + "/" + name));
        // The two score panels need separate lists: this one has num_sum and no icon_bankrupt, the
        // other the reverse.
        for (const char* name :
             {"img_order", "text_nick", "num_score", "num_bomb", "num_bonus", "num_total", "num_sum", "img_head"})
            names.push_back(seek("Panel_Result3/player" + seat + "/" + name));
        // Made anew for each seat, so what is pushed for one seat never reaches the next. The
        // clock is nested: bg_timer under img_head, num_timer under bg_timer.
        std::vector<const char*> seatNames = {"score_get",  "bomb_bonus",     "icon_bonus",        "num_bonusTotal",
                                              "icon_coin",  "num_coin",       "nick",              "icon_ready",
                                              "icon_pass",  "hint_order",     "board_trustee",     "img_head",
                                              "btn_head",   "img_head/bg_timer", "bg_timer/num_timer"};
        // Seat 0 is asked for neither a card count nor a card back, so it yields 15 names and the
        // other seats 17 each.
        if (s > 0) {
            seatNames.push_back("num_cardleft");
            seatNames.push_back("cardback");
        }
        for (const char* name : seatNames)
            names.push_back(seek("Panel_Players/Player" + seat + "/" + name));
    }
    return names;
}

TEST(DaTongLayout, TheLayoutHoldsTheTablesNames) {
    gxtest::TestStage stage;
    EXPECT_TRUE(gxtest::layoutHasNames("Game/ReRedo_DaTong/DaTongScene.csb", TableNames()));
}

} // namespace
} // namespace dttest
