// Every town's layout holds each name the SK table looks up, where the table looks for it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/layout_check.h"
#include "tests/support/test_stage.h"

namespace sktest {
namespace {

// Builds the whole list afresh on each call: a fixed part first, then loops that spell out
// numbered and per-seat names. Each entry pairs a path with its kind of lookup, direct or seek, so
// swapping one for the other changes what is checked even when the path stays the same. A name
// goes in here only if every town has it, because the test below puts the same list to all of
// them.
std::vector<gxtest::NameLookup> TableNames() {
    using gxtest::seek;
    std::vector<gxtest::NameLookup> names = {gxtest::direct("Panel_Bg"),
                                             gxtest::direct("Panel_CardBoards"),
                                             gxtest::direct("Panel_Players"),
                                             seek("Panel_Bg/btn_voice"),
                                             seek("Panel_Bg/btn_lucky"),
                                             seek("Panel_CardBoards/board_dispatch"),
                                             seek("Panel_CardBoards/HandCards"),
                                             seek("Panel_CardBoards/FriendCards"),
                                             seek("Btns_CardShot/btn_out"),
                                             seek("Btns_CardShot/btn_pass"),
                                             seek("Btns_CardShot/btn_hint"),
                                             seek("Btns_CardSort/btn_sortcount"),
                                             seek("Btns_CardSort/btn_sortvalue"),
                                             seek("nodeTurnScore/num_turnScore"),
                                             seek("board_curscore/num_win"),
                                             seek("board_curscore/num_lose"),
                                             seek("board_curscore/num_cont"),
                                             gxtest::direct("Panel_CardBoards/bomb_bonus"),
                                             seek("layer_recorder/board_recorder"),
                                             seek("layer_recorder/btns_up"),
                                             seek("layer_recorder/btn_recorderup1"),
                                             seek("layer_recorder/btn_recorderup2"),
                                             seek("btns_down/btns_board"),
                                             seek("btns_down/btn_down1"),
                                             seek("btns_down/btn_down2"),
                                             seek("Panel_Players/btn_ready"),
                                             seek("board_firstscore/num_firstscore0"),
                                             seek("board_firstscore/num_firstscore1"),
                                             seek("board_firstscore/num_firstscore2"),
                                             seek("Panel_Players/bomb_cai"),
                                             seek("Panel_NoBomb/btn_nobomb"),
                                             seek("Panel_NoBomb/btn_continue"),
                                             seek("Panel_NoBomb/player0/message"),
                                             seek("Panel_NoBomb/player1/message"),
                                             gxtest::direct("Panel_Trustee"),
                                             gxtest::direct("Panel_Result1"),
                                             gxtest::direct("Panel_Result2")};
    // These five labels are listed twice, under board_curscore by seek and under Panel_CardBoards
    // directly, which makes ten entries. Text_JuShu, for one, gives board_curscore/Text_JuShu and
    // Panel_CardBoards/Text_JuShu, and the one does not stand in for the other.
    for (const char* name :
         {"Text_JuShu", "Text_OutCardTime", "Text_OutCardTitle", "Text_OutCardRule0", "Text_OutCardRule1"}) {
        names.push_back(seek(std::string("board_curscore/") + name));
        names.push_back(gxtest::direct(std::string("Panel_CardBoards/") + name));
    }
    // The recorder's labels count from 1 and the bound is inclusive: num_1 to num_15, with no
    // num_0.
    for (int f = 1; f <= 15; ++f)
        names.push_back(seek("board_recorder/num_" + std::to_string(f)));
    for (const char* name : {"btn_continue", "btn_quit", "btn_change", "count_down", "icon_restype",
                             "word_oursscore", "num_oursscore", "word_othersscore", "num_othersscore",
                             "word_basescore", "num_basescore", "leiji_title"})
        names.push_back(seek(std::string("Panel_Result2/") + name));
    // Seats run from 0 to 3 and the number is part of the node's name, so seat 2 asks for
    // OutCards2, toPos2 and Player2. Seat 0 adds 35 names, the other seats 37 each.
    for (int s = 0; s < 4; ++s) {
        const std::string seat = std::to_string(s);
        names.push_back(seek("Panel_CardBoards/OutCards" + seat));
        names.push_back(seek("Panel_CardBoards/LeftCards" + seat));
        names.push_back(seek("Panel_CardBoards/ImgXian" + seat));
        names.push_back(seek("board_dispatch/toPos" + seat));
        names.push_back(seek("Panel_Bg/chat_msg" + seat));
        names.push_back(seek("Panel_Result1/order_nocard" + seat));
        // The result rows have a lower-case player in their path, the table seats further down an
        // upper-case Player.
        for (const char* name : {"img_order", "icon_bankrupt", "text_nick", "text_leiji", "num_score",
                                 "num_bonus", "num_total", "img_head"})
            names.push_back(seek("Panel_Result2/player" + seat + "/" + name));
        // Paths relative to the seat's node. The clock appears as img_head/bg_timer, while its
        // digits are sought as bg_timer/num_timer without img_head in the path; both are checked
        // just as written. The list is made anew for each seat, so what is appended for one seat
        // does not carry over to the next.
        std::vector<const char*> seatNames = {"score_get",
                                              "img_hua",
                                              "text_hua",
                                              "bomb_bonus",
                                              "icon_coin",
                                              "num_coin",
                                              "nick",
                                              "icon_ready",
                                              "icon_pass",
                                              "hint_order",
                                              "board_trustee",
                                              "img_head",
                                              "btn_head",
                                              "img_head/bg_timer",
                                              "bg_timer/num_timer",
                                              "node_510k/num_5",
                                              "node_510k/icon_5",
                                              "node_510k/num_10",
                                              "node_510k/icon_10",
                                              "node_510k/num_k",
                                              "node_510k/icon_k"};
        // Only seats 1 to 3 are asked for a count of cards left and a card back; a layout need not
        // have them under Player0.
        if (s > 0) {
            seatNames.push_back("num_cardleft");
            seatNames.push_back("cardback");
        }
        for (const char* name : seatNames)
            names.push_back(seek("Panel_Players/Player" + seat + "/" + name));
    }
    return names;
}

// A failed expectation does not end the loop, so one run reports each town that lacks a name, with
// the town printed beside the failure.
TEST(SKLayout, EveryTownsLayoutHoldsTheTablesNames) {
    // Made before the loop and destroyed after it, so a single stage spans the checks of all five
    // towns.
    gxtest::TestStage stage;
    // The town is spliced into the path, as in Game/LiShui_SK/SKScene.csb. A further town is
    // covered once its folder prefix is added here.
    for (const char* town : {"QuZhou", "ShengZhou", "LiShui", "XinChang", "LongYou"})
        EXPECT_TRUE(gxtest::layoutHasNames(std::string("Game/") + town + "_SK/SKScene.csb", TableNames()))
            << town;
}

} // namespace
} // namespace sktest
