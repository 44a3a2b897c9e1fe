// Every region's layout holds each name the DoubleBuckle table looks up, where the table looks for it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/layout_check.h"
#include "tests/support/test_stage.h"

namespace dbtest {
namespace {

// The list is built with the fixed names first, then the numbered ones, then those repeated per
// result panel and per seat. The paths are plain strings, so nothing ties them to the table's code
// at compile time: a node the table starts or stops looking up has to be added or removed here by
// hand, under the parent the table uses.
std::vector<gxtest::NameLookup> TableNames() {
    using gxtest::direct;
    using gxtest::seek;
    // Panel_Bg is the one name that goes through direct, the rest go through seek. A path may
    // start at a panel or at a node further in: Btns_CardShot is listed below Panel_CardBoards and
    // then starts the paths of its three buttons, so a layout that renames it misses four lookups
    // at once.
    std::vector<gxtest::NameLookup> names = {direct("Panel_Bg"),
                                             seek("Panel_CardBoards"),
                                             seek("Panel_Players"),
                                             seek("Panel_Bg/btn_voice"),
                                             seek("Panel_Bg/btn_lucky"),
                                             seek("Panel_CardBoards/board_dispatch"),
                                             seek("Panel_CardBoards/HandCards"),
                                             seek("Panel_CardBoards/FriendCards"),
                                             seek("Panel_CardBoards/Btns_CardShot"),
                                             seek("Btns_CardShot/btn_out"),
                                             seek("Btns_CardShot/btn_pass"),
                                             seek("Btns_CardShot/btn_hint"),
                                             seek("Panel_CardBoards/Btns_CardSort"),
                                             seek("Btns_CardSort/btn_sortcount"),
                                             seek("Btns_CardSort/btn_sortvalue"),
                                             seek("Panel_CardBoards/nodeTurnScore"),
                                             seek("nodeTurnScore/num_turnScore"),
                                             seek("Panel_CardBoards/board_curscore"),
                                             seek("board_curscore/num_win"),
                                             seek("board_curscore/num_lose"),
                                             seek("board_curscore/num_cont"),
                                             seek("layer_recorder/board_recorder"),
                                             seek("board_recorder/btns_up"),
                                             seek("board_recorder/btn_recorderup1"),
                                             seek("board_recorder/btn_recorderup2"),
                                             seek("layer_recorder/btns_down"),
                                             seek("btns_down/btns_board"),
                                             seek("btns_down/btn_down1"),
                                             seek("btns_down/btn_down2"),
                                             seek("Panel_Players/btn_ready"),
                                             seek("Panel_Players/board_privateinfo"),
                                             seek("Panel_Players/board_firstscore"),
                                             seek("Panel_NoBomb/btn_nobomb"),
                                             seek("Panel_NoBomb/btn_continue"),
                                             seek("Panel_NoBomb/player0/message"),
                                             seek("Panel_NoBomb/player1/message"),
                                             seek("Panel_Trustee"),
                                             seek("Panel_Result1"),
                                             seek("Panel_Result2/btn_continue"),
                                             seek("Panel_Result2/btn_quit"),
                                             seek("Panel_Result2/btn_changetable"),
                                             seek("Panel_Result2/count_down"),
                                             seek("Panel_Result3/btn_continue"),
                                             seek("Panel_Result3/btn_quit"),
                                             seek("Panel_Result3/btn_share")};
    // The board itself is listed above under Panel_Players, so a layout without it misses these
    // seven names as well as that entry.
    for (const char* name : {"numRoundCur", "numRoundCur2", "numRoundTotal", "numTimeOutCard", "symbolDivide",
                             "wordRound1", "wordRound2"})
        names.push_back(seek(std::string("board_privateinfo/") + name));
    for (int i = 0; i < 3; ++i)
        names.push_back(seek("board_firstscore/num_firstscore" + std::to_string(i)));
    // This count starts at 1 and includes its upper bound, unlike the zero-based loops around it:
    // the names run from num_1 to num_15, and num_0 is not asked for.
    for (int f = 1; f <= 15; ++f)
        names.push_back(seek("board_recorder/num_" + std::to_string(f)));
    // Both panels carry the same eight names, which makes sixteen lookups. The panel stays in the
    // path because a bare num_oursscore could be met by either panel and would hide its absence
    // from the other.
    for (const char* panel : {"Panel_Result2", "Panel_Result3"})
        for (const char* name : {"icon_restype", "word_oursscore", "num_oursscore", "word_othersscore",
                                 "num_othersscore", "word_basescore", "num_basescore", "hint_bankrupt"})
            names.push_back(seek(std::string(panel) + "/" + name));
    // The seat digit is joined to the node name without a separator, so seat 2 gives OutCards2,
    // toPos2 and chat_msg2. The result panels spell their rows player2 while Panel_Players holds
    // Player2; the case must be kept as it stands.
    for (int s = 0; s < 4; ++s) {
        const std::string seat = std::to_string(s);
        names.push_back(seek("Panel_CardBoards/OutCards" + seat));
        names.push_back(seek("Panel_CardBoards/LeftCards" + seat));
        names.push_back(seek("board_dispatch/toPos" + seat));
        names.push_back(seek("Panel_Bg/chat_msg" + seat));
        names.push_back(seek("Panel_Result1/order_nocard" + seat));
        // The rows of the two result panels differ by one name each, which is why they have
        // separate lists: icon_bankrupt belongs to Panel_Result2 and num_sum to Panel_Result3.
        for (const char* name :
             {"img_order", "icon_bankrupt", "text_nick", "num_score", "num_bonus", "num_total", "img_head"})
            names.push_back(seek("Panel_Result2/player" + seat + "/" + name));
        for (const char* name : {"img_order", "text_nick", "num_score", "num_bonus", "num_total", "num_sum", "img_head"})
            names.push_back(seek("Panel_Result3/player" + seat + "/" + name));
        // Declared inside the loop so that each seat starts again from the 19 shared names and the
        // additions below do not pile up from seat to seat. The timer is named by two routes:
        // bg_timer below img_head, and num_timer below bg_timer straight from the player node.
        std::vector<const char*> seatNames = {"score_get", "bomb_bonus", "icon_coin",         "num_coin",
                                              "nick",      "icon_ready", "icon_pass",         "hint_order",
                                              "board_trustee", "img_head", "btn_head",        "img_head/bg_timer",
                                              "bg_timer/num_timer", "node_510k/num_5", "node_510k/icon_5",
                                              "node_510k/num_10", "node_510k/icon_10", "node_510k/num_k",
                                              "node_510k/icon_k"};
        // Seat 0 is not asked for a card count or a card back, so it adds 19 paths here and each
        // other seat adds 21. Moving the two names into the shared list would demand them of seat
        // 0 as well.
        if (s > 0) {
            seatNames.push_back("num_cardleft");
            seatNames.push_back("cardback");
        }
        for (const char* name : seatNames)
            names.push_back(seek("Panel_Players/Player" + seat + "/" + name));
    }
    return names;
}

// One list serves all five regions, so a node that only some layouts have cannot go into it. A
// failed expectation does not end the loop, so a single run reports each region that misses a
// name. The region is spliced into the path, as in Game/DadAr_DoubleBuckle/DoubleBuckleScene.csb,
// and has to match the folder's spelling.
TEST(DoubleBuckleLayout, EveryRegionsLayoutHoldsTheTablesNames) {
    gxtest::TestStage stage;
    for (const char* region : {"RaroRuz", "RaduZov", "PingYang", "RediZovu", "DadAr"})
        EXPECT_TRUE(gxtest::layoutHasNames(std::string("Game/") + region + "_DoubleBuckle/DoubleBuckleScene.csb",
                                           TableNames()))
            << region;
}

} // namespace
} // namespace dbtest
