// The end of a 510K game: the balance message, the win or lose animation, the balance panel with its
// three boards, the balance clock and the panel's buttons.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "core/util/text_util.h"
#include "engine/actions.h"
#include "engine/sprite.h"
#include "engine/widgets/widget.h"
#include "games/climbing/table_common/result_boards.h"
#include "games/climbing/riviviro_510k/yk510k_scene.h"

namespace {

// Two named timers drive the end of a game. OnSubBalance arms the one-shot show timer, which
// reveals the filled panel and starts the one-second clock timer. Having separate names lets
// ResetBalancePanel cancel a pending reveal and StopBalanceClock end the countdown independently.
constexpr const char* kBalanceClockKey = "k510_balance_clock";
constexpr const char* kBalanceShowKey = "k510_balance_show";
constexpr const char* kResultNode = "node_result";
const char* const kBoards[3] = {"boardBalanceFreePlay", "boardBalance1VS3", "boardBalance2VS2"};

// Zero also gets a plus. A negative value gets no prefix here, so its sign has to come from
// TransformToWan.
std::string Signed(int64_t value) { return (value >= 0 ? "+" : "") + TransformToWan(value); }

} // namespace

// The button visibility set here lasts, because ResetBalancePanel does not touch the buttons.
// Ending with that reset leaves the panel hidden and blank until the first balance message.
void YK510KScene::InitBalancePanel() {
    gx::Node* panel = Seek("Panel_Balance");
    WireButton(Seek(panel, "btn_continue"), CMD_CONTINUE);
    WireButton(Seek(panel, "btn_quit"), CMD_QUIT);
    WireButton(Seek(panel, "btn_changetable"), CMD_CHANGETABLE);
    WireButton(Seek(panel, "btn_share"), CMD_SHARE);
    Show(Seek(panel, "btn_changetable"), true);
    Show(Seek(panel, "btn_share"), false);
    Show(Seek(panel, "count_down"), true);
    ResetBalancePanel();
}

// Brings the panel back to the state OnSubBalance builds on. That handler mostly switches things
// on (order pictures, group scores, the play hints, one board), so anything left from the previous
// game would stay visible without this pass.
void YK510KScene::ResetBalancePanel() {
    gx::Node* panel = Seek("Panel_Balance");
    Show(panel, false);
    // Without this, a panel reset within the 1.5 seconds after a balance message would still pop
    // up. The running countdown is not touched here.
    unschedule(kBalanceShowKey);
    if (gx::Node* players = Seek("Panel_Players")) players->removeChildByName(kResultNode);
    for (const char* name : kBoards) {
        gx::Node* board = Seek(panel, name);
        Show(board, false);
        for (int r = 0; r < 4; ++r) {
            gx::Node* row = Seek(board, Format("player%d", r).c_str());
            Show(Seek(row, "img_order"), false);
            Show(Seek(row, "icon_bankrupt"), false);
            SetText(Seek(row, "text_nick"), "");
            ShowResultHead(row, nullptr);
            for (const char* zero : {"num_prytimes", "num_scoreget", "num_total"})
                SetText(Seek(row, zero), "0");
        }
    }
    // On this board the rows have fixed roles: OnSubBalance puts the banker in row 0 and a known
    // dogleg in row 1, so their icons can be set here instead of per game.
    gx::Node* twoVsTwo = Seek(panel, "boardBalance2VS2");
    Show(Seek(Seek(twoVsTwo, "player0"), "icon_banker"), true);
    Show(Seek(Seek(twoVsTwo, "player1"), "icon_dogleg"), true);
    Show(Seek(panel, "hint_wingroup"), false);
    Show(Seek(panel, "hint_gambletype"), true);
    for (const char* name : {"word_banker", "bankername", "word_dogleg", "doglegname"})
        Show(Seek(panel, name), false);
    SetText(Seek(panel, "bankername"), "");
    SetText(Seek(panel, "doglegname"), "");
    for (const char* name : {"hint_lightplay", "hint_darkplay", "hint_bankrupt", "word_bankergroupscore",
                             "num_bankergroupscore", "word_plyergroupscore", "num_plyergroupscore"})
        Show(Seek(panel, name), false);
    SetText(Seek(panel, "num_bankergroupscore"), "0");
    SetText(Seek(panel, "num_plyergroupscore"), "0");
    for (const char* name : {"num_basicscore", "num_multiple", "num_basescore"})
        SetText(Seek(panel, name), "1");
    SetText(Seek(panel, "count_down"), std::to_string(m_nSettings[k510::kClockBalance]));
}

// Picks pictures from the sign of the total. A total of 50 wins; 0 takes the nowin board, word and
// ray even in free play; -50 shares that board and ray but takes a lose word, which depends on
// freePlay.
void YK510KScene::PlayResultAnimation(int64_t total, bool freePlay) {
    gx::Node* players = Seek("Panel_Players");
    if (!players) return;
    // The old holder goes first so that two results cannot pile up. ResetBalancePanel finds the
    // holder by the same name.
    players->removeChildByName(kResultNode);
    auto* holder = gx::Node::create();
    holder->setName(kResultNode);
    players->addChild(holder, 10);
    const gx::Size& s = players->getContentSize();
    const gx::Vec2 centre(s.width / 2, s.height / 2);
    const bool won = total > 0;
    const std::string board = won ? "board_win.png" : "board_nowin.png";
    const std::string word = won        ? (freePlay ? "word_winFreePlay.png" : "word_win.png")
                             : total == 0 ? "word_nowin.png"
                             : freePlay   ? "word_loseFreePlay.png"
                                          : "word_lose.png";
    const std::string ray = won ? "rayrotate_win.png" : "ray_nowin.png";
    // The boards stay up in their holder, named by their pictures.
    climbing::PlayResultBoards(holder, centre,
                               {.board = kFolder + board,
                                .word = kFolder + word,
                                .ray = kFolder + ray,
                                .won = won,
                                .grow = false,
                                .boardName = board,
                                .wordName = word,
                                .rayName = ray});
}

// Handles the final message in a fixed order: state and clocks, result animation, panel texts, one
// board with its rows, then the delayed reveal. An unreadable message returns false before any
// state has changed.
bool YK510KScene::OnSubBalance(const void* data, uint16_t size) {
    k510::CMD_S_Balance b;
    if (!k510::ReadBalance(data, size, b)) return false;
    m_cbGameStatus = k510::kStatusFree;
    Show(Seek("Panel_Trustee"), false);
    // Leaving the deal phase also makes a DealTick that is still running drop the rest of the deck
    // on its next tick.
    m_nPhase = k510::kPhaseBalance;
    CloseAllClocks();

    const int32_t me = MyChair();
    // A client without a chair has no total of its own, so it counts as 0: no win or lose sound,
    // and the nowin pictures.
    const int64_t own = me != kNoChair ? b.total[me] : 0;
    const bool freePlay = b.gambleType == 1;
    if (own > 0)
        PlaySound(std::string(kFolder) + "Common/gamewin.mp3");
    else if (own < 0)
        PlaySound(std::string(kFolder) + "Common/gamelose.mp3");
    PlayResultAnimation(own, freePlay);

    m_wShownBanker = b.banker;
    PutBankerIcon(b.banker);

    gx::Node* panel = Seek("Panel_Balance");
    SetText(Seek(panel, "num_basicscore"), std::to_string(b.basicScore));
    SetText(Seek(panel, "num_multiple"), std::to_string(b.multiple));
    SetText(Seek(panel, "num_basescore"), i2str(b.baseScore));
    Show(Seek(panel, "word_basescore"), !FriendRoom());
    Show(Seek(panel, "num_basescore"), !FriendRoom());

    gx::Node* winGroup = Seek(panel, "hint_wingroup");
    // The chair is checked before it is used as an index. A banker total of 30 shows the banker's
    // win and -30 the players' win; at 0 the hint stays hidden, as the reset left it.
    const int64_t bankerTotal = b.banker != kNoChair ? b.total[b.banker] : 0;
    if (bankerTotal != 0) {
        LoadPicture(winGroup,
                    std::string(kFolder) + (bankerTotal > 0 ? "hint_bankerwin.png" : "hint_plyerwin.png"));
        Show(winGroup, true);
    }

    gx::Node* gambleType = Seek(panel, "hint_gambletype");
    auto gamblePicture = [&](const char* file) { LoadPicture(gambleType, std::string(kFolder) + file); };
    // Turns the finishing order round, from place to chair. With order {2, 0, none, none},
    // place[2] is 1 and place[0] is 2, while chairs 1 and 3 keep 0, which fillRow reads as no
    // place.
    int place[k510::kPlayers] = {};
    for (int k = 0; k < k510::kPlayers; ++k)
        if (b.order[k] != kNoChair) place[b.order[k]] = k + 1;

    // Writes one chair's result into row r of a board. Row and chair are separate because each
    // board orders its players differently. With team false, as in free play, only the name, head,
    // total and bankrupt mark are filled.
    auto fillRow = [&](gx::Node* board, int r, int32_t chair, bool team) {
        gx::Node* row = Seek(board, Format("player%d", r).c_str());
        const tagUserInfo* user = TableUser(chair);
        if (!user) {
            // Figures without their player are no one's.
            ClearResultLine(row, {"num_total", "num_prytimes", "num_scoreget"});
            return;
        }
        Show(Seek(row, "icon_bankrupt"), b.bankrupt[chair]);
        if (auto* nick = dynamic_cast<gx::ui::Text*>(Seek(row, "text_nick"))) {
            nick->setString(user ? user->szNickName : "");
            // The client's own name is red and the others are white.
            nick->setTextColor(chair == me ? gx::Color4B(255, 0, 0, 255) : gx::Color4B(255, 255, 255, 255));
        }
        SetText(Seek(row, "num_total"), i2str(b.total[chair]));
        ShowResultHead(row, user);
        if (!team) return;
        SetText(Seek(row, "num_prytimes"), std::to_string(b.pryTimes[chair]));
        SetText(Seek(row, "num_scoreget"), std::to_string(b.collected[chair]));
        if (place[chair] > 0) {
            gx::Node* order = Seek(row, "img_order");
            LoadPicture(order, std::string(kFolder) + Format("icon_order%d.png", place[chair]));
            Show(order, true);
        }
    };

    // Stays null when the game type is not one of those handled below, or when a team game has no
    // banker. All three boards then remain hidden.
    gx::Node* filled = nullptr;
    if (freePlay) {
        if (me != kNoChair) PlayGenderSound(me, "freeplay_" + std::to_string(Random(2)) + ".mp3");
        gamblePicture("gamble_free.png");
        filled = Seek(panel, "boardBalanceFreePlay");
        // Free play uses the view as the row, so the rows follow the seats as this client sees
        // them. Empty chairs and chairs without a view are left out.
        for (int32_t chair = 0; chair < k510::kPlayers; ++chair)
            if (TableUser(chair) && ViewOf(chair) >= 0) fillRow(filled, ViewOf(chair), chair, false);
    } else if ((b.gambleType == 2 || b.gambleType == 3) && b.banker != kNoChair) {
        filled = Seek(panel, "boardBalance1VS3");
        Show(Seek(panel, b.gambleType == 2 ? "hint_lightplay" : "hint_darkplay"), true);
        // The doublehold picture needs the banker first or last in the order. With order {1, 3, 0,
        // 2}, bankers 1 and 2 get it, while bankers 3 and 0 get the normal one.
        gamblePicture(b.order[0] == b.banker || b.order[3] == b.banker ? "gamble_doublehold.png"
                                                                       : "gamble_normal.png");
        int64_t others = 0; // a sum of 32-bit server counts
        // Row 0 is the banker's and the rest follow in chair order: banker 2 gives rows 2, 0, 1,
        // 3. Their collected scores add up to the players' group score on the way.
        int r = 1;
        fillRow(filled, 0, b.banker, true);
        for (int32_t chair = 0; chair < k510::kPlayers; ++chair) {
            if (chair == b.banker) continue;
            others += b.collected[chair];
            fillRow(filled, r++, chair, true);
        }
        SetText(Seek(panel, "num_bankergroupscore"), std::to_string(b.collected[b.banker]));
        SetText(Seek(panel, "num_plyergroupscore"), std::to_string(others));
        for (const char* name :
             {"word_bankergroupscore", "num_bankergroupscore", "word_plyergroupscore", "num_plyergroupscore"})
            Show(Seek(panel, name), true);
    } else if (b.gambleType == 4 && b.banker != kNoChair) {
        filled = Seek(panel, "boardBalance2VS2");
        // A dogleg equal to the banker counts as none; otherwise the banker would be given a
        // second row below.
        const int32_t dogleg = m_wDogleg != kNoChair && m_wDogleg != b.banker ? m_wDogleg : kNoChair;
        auto inBankerGroup = [&](int32_t chair) { return chair == b.banker || chair == dogleg; };
        int64_t bankerGroup = 0, playerGroup = 0; // sums of 32-bit server counts
        for (int32_t chair = 0; chair < k510::kPlayers; ++chair)
            (inBankerGroup(chair) ? bankerGroup : playerGroup) += b.collected[chair];
        // Both places must hold real chairs. Without a dogleg, inBankerGroup(kNoChair) would be
        // true, and an unfilled place would pass for a member of the banker's group.
        const bool firstTwoBanker = b.order[0] != kNoChair && b.order[1] != kNoChair &&
                                    inBankerGroup(b.order[0]) && inBankerGroup(b.order[1]);
        const bool firstTwoPlayers = b.order[0] != kNoChair && b.order[1] != kNoChair &&
                                     !inBankerGroup(b.order[0]) && !inBankerGroup(b.order[1]);
        // When one group takes the first two places, its own score decides: 200 gives the zero
        // picture, 140 the doublehold one. With mixed places, 120 against 80 is normal, and 200
        // against 0 is zero because one side has nothing.
        if (firstTwoBanker)
            gamblePicture(bankerGroup == 200 ? "gamble_zero.png" : "gamble_doublehold.png");
        else if (firstTwoPlayers)
            gamblePicture(playerGroup == 200 ? "gamble_zero.png" : "gamble_doublehold.png");
        else
            gamblePicture(bankerGroup > 0 && playerGroup > 0 ? "gamble_normal.png" : "gamble_zero.png");
        fillRow(filled, 0, b.banker, true);
        // With banker 1 and dogleg 3 the rows are 1, 3, 0, 2. Without a dogleg the other three
        // start at row 1. The r < 4 test keeps to the four rows of the board.
        int r = 1;
        if (dogleg != kNoChair) fillRow(filled, r++, dogleg, true);
        for (int32_t chair = 0; chair < k510::kPlayers && r < 4; ++chair)
            if (!inBankerGroup(chair)) fillRow(filled, r++, chair, true);
        SetText(Seek(panel, "num_bankergroupscore"), std::to_string(bankerGroup));
        SetText(Seek(panel, "num_plyergroupscore"), std::to_string(playerGroup));
        for (const char* name :
             {"word_bankergroupscore", "num_bankergroupscore", "word_plyergroupscore", "num_plyergroupscore"})
            Show(Seek(panel, name), true);
    }

    bool anyBankrupt = false;
    for (int32_t chair = 0; chair < k510::kPlayers; ++chair) {
        // A friend room shows each player's signed coins at the table and never raises the panel's
        // bankrupt hint. The icon inside a row is set by fillRow in either kind of room.
        if (FriendRoom()) {
            SetText(PlayerNode(chair, "num_coin"), Signed(b.coins[chair]));
        } else if (b.bankrupt[chair]) {
            anyBankrupt = true;
        }
    }
    Show(Seek(panel, "hint_bankrupt"), anyBankrupt);
    Show(filled, filled != nullptr);

    m_nBalanceLeft = m_nSettings[k510::kClockBalance];
    SetText(Seek(panel, "count_down"), std::to_string(m_nBalanceLeft));
    // The result animation has the table to itself for 1.5 seconds. The countdown starts only with
    // the reveal, and in a friend room it does not start, so there the panel waits for a button.
    scheduleOnce(
        [this](float) {
            Show(Seek("Panel_Balance"), true);
            if (!FriendRoom()) schedule([this](float dt) { OnBalanceClock(dt); }, 1.f, kBalanceClockKey);
        },
        1.5f, kBalanceShowKey);
    // OnSubDispatchCard tests this flag when it decides whether to place the banker icon for a
    // looker at once.
    if (IsLooker()) m_bBalanceShownToLooker = true;
    if (m_pFrame) m_pFrame->updateGameEnd();
    return true;
}

// Writes the number first and lowers it afterwards. Starting from 3, the ticks show 3, 2 and 1,
// and the fourth tick ends the wait.
void YK510KScene::OnBalanceClock(float) {
    if (m_nBalanceLeft > 0) {
        SetText(Seek(Seek("Panel_Balance"), "count_down"), std::to_string(m_nBalanceLeft));
        --m_nBalanceLeft;
        return;
    }
    // The timer repeats, so it has to be stopped before acting, or the exit or reset would run
    // again every second.
    StopBalanceClock();
    if (!IsLooker()) {
        if (m_pFrame) m_pFrame->ExitGame(false);
        return;
    }
    // A looker is not sent out: the panel closes and the table is cleared for the next game.
    Show(Seek("Panel_Balance"), false);
    ResetUI();
    ResetData();
}

void YK510KScene::StopBalanceClock() { unschedule(kBalanceClockKey); }

// Clears the table before reporting ready, so nothing of the old game is left when the next one
// begins. A client that is not seated only clears.
void YK510KScene::DoContinue() {
    StopBalanceClock();
    ResetUI();
    ResetData();
    if (IsSeated() && m_pFrame) m_pFrame->SendReady();
}

void YK510KScene::DoQuit() {
    StopBalanceClock();
    if (m_pFrame) m_pFrame->ExitGame(false);
}

// Lookers are turned away before the clock is stopped, so their countdown goes on. Unlike
// DoContinue, this also clears the heads, and it asks for a new seat instead of sending ready.
void YK510KScene::DoChangeTable() {
    if (IsLooker()) return;
    StopBalanceClock();
    ResetData();
    ResetUI();
    ClearHead();
    if (m_pFrame) m_pFrame->SendSitDown(0xFFFF, 0xFFFF, nullptr);
}
