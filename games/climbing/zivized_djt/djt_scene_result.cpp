// The end of a DJT game: finishing order, win or lose animation, the result board of both teams or of
// one player against the others, the result clock and continue, leave, change table and share.
#include <algorithm>
#include <cstdio>

#include "core/state/global.h"
#include "core/util/text_util.h"
#include "engine/actions.h"
#include "engine/sprite.h"
#include "engine/widgets/widget.h"
#include "games/climbing/table_common/result_boards.h"
#include "games/climbing/zivized_djt/djt_scene.h"

namespace {

// The own row's nick is red and the others' white. fillRow in OnSubBalance widens both to four
// components with full alpha, as the text widget takes them.
const gx::Color3B kOwnNick(255, 0, 0);
const gx::Color3B kOtherNick(255, 255, 255);

} // namespace

// Finds the buttons under Panel_Result2 rather than from the scene root. Showing count_down does
// not bring it into view yet, because the closing ResetBalancePanel hides the whole panel, and
// OnSubBalance shows it later.
void WLDJTScene::InitBalancePanel() {
    if (auto* p = dynamic_cast<gx::ui::Widget*>(Seek("Panel_Result1"))) p->setTouchEnabled(false);
    if (auto* p = dynamic_cast<gx::ui::Widget*>(Seek("Panel_Result2"))) {
        p->setTouchEnabled(false);
        p->setLocalZOrder(3);
    }
    gx::Node* result = Seek("Panel_Result2");
    WireButton(Seek(result, "btn_continue"), CMD_CONTINUE, true);
    WireButton(Seek(result, "btn_quit"), CMD_QUIT, true);
    WireButton(Seek(result, "btn_changetable"), CMD_CHANGETABLE, true);
    WireButton(Seek(result, "btn_share"), CMD_SHARE, true);
    Show(Seek(result, "btn_changetable"), true);
    Show(Seek(result, "btn_share"), false);
    Show(Seek(result, "count_down"), true);
    ResetBalancePanel();
}

// Puts both panels back to their hidden, blank state. OnSubBalance fills in just what a result
// has, so whatever it skips (kind icon, order icons, team sums, bankrupt marks) keeps the values
// set here.
void WLDJTScene::ResetBalancePanel() {
    gx::Node* overlay = Seek("Panel_Result1");
    gx::Node* result = Seek("Panel_Result2");
    // The actions must stop before the panels are hidden. OnSubBalance leaves a delayed Show on
    // the result panel, which would otherwise bring it back after the reset.
    if (overlay) overlay->stopAllActions();
    if (result) result->stopAllActions();
    Show(overlay, false);
    Show(result, false);
    // These are the names PlayResultAnimation gives its boards. getChildByName yields one node at
    // a time, so the loop repeats until none is left, even if several share a name.
    if (overlay)
        for (const char* name : {"djt_result_board", "djt_result_word", "djt_result_ray"})
            while (gx::Node* n = overlay->getChildByName(name))
                n->removeFromParent();
    // Writes the seconds as they stand and does not refill m_nResultLeft.
    SetText(Seek(result, "count_down"), std::to_string(m_nResultLeft));
    Show(Seek(result, "icon_restype"), false);
    for (const char* name : {"word_oursscore", "num_oursscore", "word_othersscore", "num_othersscore"})
        Show(Seek(result, name), false);
    SetText(Seek(result, "num_oursscore"), "0");
    SetText(Seek(result, "num_othersscore"), "0");
    SetText(Seek(result, "num_basescore"), "1");
    Show(Seek(result, "hint_bankrupt"), false);
    // Runs over kMaxPlayers, not the current player count, so nothing stays visible from a table
    // with more seats.
    for (int v = 0; v < djt::kMaxPlayers; ++v)
        Show(Seek(overlay, Format("order_nocard%d", v)), false);
    for (const char* boardName : {"boardBalanceNormal", "boardBalancePlayAlone"}) {
        gx::Node* board = Seek(result, boardName);
        Show(board, false);
        for (int r = 0; r < djt::kMaxPlayers; ++r) {
            gx::Node* row = Seek(board, Format("player%d", r).c_str());
            Show(Seek(row, "img_order"), false);
            Show(Seek(row, "icon_bankrupt"), false);
            SetText(Seek(row, "text_nick"), "");
            ShowResultHead(row, nullptr);
            SetText(Seek(row, "num_score"), "0");
            SetText(Seek(row, "num_total"), "0");
        }
    }
}

// Picks the pictures from the sign of the total. Board and ray know just win and no-win, while the
// word has three forms: 0 gives board_nowin with word_nowin, and -5 gives board_nowin with
// word_lose.
void WLDJTScene::PlayResultAnimation(int64_t total) {
    gx::Node* overlay = Seek("Panel_Result1");
    if (!overlay) return;
    const gx::Vec2 centre(overlay->getContentSize().width / 2, overlay->getContentSize().height / 2);
    const bool won = total > 0;
    // The boards stay up with the result panel.
    climbing::PlayResultBoards(overlay, centre,
                               {.board = Picture(won ? "board_win.png" : "board_nowin.png"),
                                .word = Picture(won ? "word_win.png" : total < 0 ? "word_lose.png" : "word_nowin.png"),
                                .ray = Picture(won ? "rayrotate_win.png" : "ray_nowin.png"),
                                .won = won,
                                .grow = false,
                                .skipMissing = true,
                                .boardName = "djt_result_board",
                                .wordName = "djt_result_word",
                                .rayName = "djt_result_ray"});
}

// Shows the end of a game in two stages: first the overlay with finishing hints and win or lose
// boards, then after 1.5 seconds the result panel, whose rows are already filled by then. A
// message that cannot be read returns false before any state has changed.
bool WLDJTScene::OnSubBalance(const void* data, uint16_t size) {
    djt::CMD_S_BalanceDJT m;
    if (!djt::ReadBalance(data, size, m_Shape, m)) return false;
    const int n = m_Shape.players;
    CloseOutCardClock();
    m_cbGameStatus = djt::kStatusFree;
    Show(Seek("Panel_Trustee"), false);
    m_nPhase = djt::kPhaseResult;
    gx::Node* overlay = Seek("Panel_Result1");
    gx::Node* result = Seek("Panel_Result2");
    // m.order lists chairs by finishing place, so the index is the place counted from zero and the
    // picture name adds one: order[0] gets hint_rank1.png. An entry with no view at this table is
    // skipped.
    for (int i = 0; i < n; ++i) {
        const int view = ViewOf(m.order[i]);
        if (view < 0) continue;
        gx::Node* order = Seek(overlay, Format("order_nocard%d", view).c_str());
        LoadPicture(order, Picture(Format("hint_rank%d.png", i + 1)));
        Show(order, true);
    }
    Show(overlay, true);
    const int32_t me = MyChair();
    // Without an own chair the total counts as 0, which plays neither sound and shows the no-win
    // pictures.
    const int64_t own = me != kNoChair ? m.total[me] : 0;
    if (own > 0)
        PlaySound(m_strFolder + "Common/gamewin.mp3");
    else if (own < 0)
        PlaySound(m_strFolder + "Common/gamefail.mp3");
    PlayResultAnimation(own);
    // The same 1.5 seconds delay the result panel below, so one goes as the other comes. Change
    // both together.
    if (overlay) overlay->runAction(gx::Sequence::create(gx::DelayTime::create(1.5f), gx::Hide::create()));

    const bool friendRoom = FriendRoom();
    Show(Seek(result, "word_basescore"), !friendRoom);
    Show(Seek(result, "num_basescore"), !friendRoom);
    if (!friendRoom)
        SetText(Seek(result, "num_basescore"), std::to_string(m.baseScore));
    if (m.resultKind >= 1 && m.resultKind <= 3) {
        // Maps the result kind to the picture number, with kinds 2 and 3 crossed over: kind 2 with
        // a total of -40 loads lose_type2.png, and kind 3 would load lose_type1.png. Entry 0 is
        // never read because of the range check, and a total of 0 takes the win picture.
        static const int kPictureOf[4] = {0, 0, 2, 1};
        const char* side = own >= 0 ? "win_type%d.png" : "lose_type%d.png";
        gx::Node* icon = Seek(result, "icon_restype");
        LoadPicture(icon, Picture(Format(side, kPictureOf[m.resultKind])));
        Show(icon, true);
    }

    bool anyBankrupt = false;
    // Fills one board row for a chair. Without withScore the round score and the order icon stay
    // untouched; a negative place leaves just the order icon hidden. It also gathers anyBankrupt,
    // so hint_bankrupt depends on the rows filled before it is shown.
    auto fillRow = [&](gx::Node* row, int32_t chair, bool withScore, int place) {
        const tagUserInfo* user = TableUser(chair);
        if (!user) {
            // Figures without their player are no one's.
            ClearResultLine(row, {"num_score", "num_total"});
            return;
        }
        Show(Seek(row, "icon_bankrupt"), m.bankrupt[chair]);
        anyBankrupt = anyBankrupt || m.bankrupt[chair];
        if (auto* nick = dynamic_cast<gx::ui::Text*>(Seek(row, "text_nick"))) {
            nick->setString(user ? user->szNickName : "");
            nick->setTextColor(chair == me ? gx::Color4B(kOwnNick.r, kOwnNick.g, kOwnNick.b, 255)
                                           : gx::Color4B(kOtherNick.r, kOtherNick.g, kOtherNick.b, 255));
        }
        if (withScore)
            SetText(Seek(row, "num_score"), std::to_string(m.score[chair]));
        SetText(Seek(row, "num_total"), std::to_string(m.total[chair]));
        ShowResultHead(row, user);
        if (withScore && place >= 0) {
            gx::Node* order = Seek(row, "img_order");
            // The fourth place has its own picture at a six-player table: place 3 gives
            // icon_order4_6P.png there and icon_order4.png with four players.
            const std::string picture =
                n == 6 && place == 3 ? "icon_order4_6P.png" : Format("icon_order%d.png", place + 1);
            LoadPicture(order, Picture(picture));
            Show(order, true);
        }
    };
    // Turns a chair into its zero-based finishing place, or -1 if the order does not list it.
    auto placeOf = [&](int32_t chair) {
        for (int i = 0; i < n; ++i)
            if (m.order[i] == chair) return i;
        return -1;
    };

    gx::Node* board = nullptr;
    // In this kind the rows follow the views and show no round score or place. The other kinds
    // group the rows by team.
    if (m.resultKind == 1) {
        PlaySexSound(me, "freeplay_" + std::to_string(Random(2)));
        board = Seek(result, "boardBalancePlayAlone");
        for (int c = 0; c < n; ++c) {
            if (!TableUser(c)) continue;
            fillRow(Seek(board, Format("player%d", ViewOf(c)).c_str()), c, false, -1);
        }
    } else if (me != kNoChair) {
        board = Seek(result, "boardBalanceNormal");
        int64_t ours = 0, others = 0; // sums of 32-bit server scores
        // Teams sit alternately, so even steps from the own chair are partners and odd steps
        // rivals. With four players and own chair 1, ours are chairs 1 and 3, the others 2 and 0.
        for (int k = 0; k < n; k += 2) {
            ours += m.score[(me + k) % n];
            others += m.score[(me + k + 1) % n];
        }
        for (const char* name : {"word_oursscore", "num_oursscore", "word_othersscore", "num_othersscore"})
            Show(Seek(result, name), true);
        SetText(Seek(result, "num_oursscore"), std::to_string(ours));
        SetText(Seek(result, "num_othersscore"), std::to_string(others));
        // The upper half of the rows holds the own team, starting with the own chair, and the rest
        // the rivals. With six players and own chair 4, k = 1 puts chair 0 in row 1 and chair 1 in
        // row 4.
        const int half = n / 2;
        for (int k = 0; k < half; ++k) {
            const int32_t mate = (me + 2 * k) % n, rival = (me + 2 * k + 1) % n;
            fillRow(Seek(board, Format("player%d", k).c_str()), mate, true, placeOf(mate));
            fillRow(Seek(board, Format("player%d", half + k).c_str()), rival, true, placeOf(rival));
        }
    }
    Show(Seek(result, "hint_bankrupt"), anyBankrupt);
    Show(board, true);

    // A friend room keeps running scores, so the seats' coin texts are refreshed too, and its
    // result panel appears without starting the clock.
    if (friendRoom) {
        for (int c = 0; c < n; ++c) {
            if (!TableUser(c)) continue;
            m_lRoomScore[c] = m.roomTotal[c];
            SetText(PlayerNode(c, "num_coin"), RoomScoreText(m.roomTotal[c]));
        }
        if (result) result->runAction(gx::Sequence::create(gx::DelayTime::create(1.5f), gx::Show::create()));
    } else if (result) {
        // The clock starts from the panel's own action, once the panel is visible. Stopping that
        // panel's actions therefore cancels a start that is still pending.
        result->runAction(gx::Sequence::create(gx::DelayTime::create(1.5f), gx::Show::create(),
                                               gx::CallFunc::create([this] { StartBalanceClock(); })));
    }
    if (m_pFrame) m_pFrame->updateGameEnd();
    return true;
}

// Handles one tick. It shows the value before lowering it, so a start of 3 shows 3, 2 and 1, and
// the fourth tick ends the wait. A seated player outside a friend room then leaves the game;
// otherwise the table is reset for the next one.
void WLDJTScene::OnBalanceClock() {
    gx::Node* result = Seek("Panel_Result2");
    if (m_nResultLeft > 0) {
        SetText(Seek(result, "count_down"), std::to_string(m_nResultLeft));
        --m_nResultLeft;
        return;
    }
    CloseBalanceClock();
    if (!IsLooker() && !FriendRoom()) {
        if (m_pFrame) m_pFrame->ExitGame(false);
        return;
    }
    // Stops the delayed steps set up by OnSubBalance, so none of them runs after the reset.
    if (result) result->stopAllActions();
    if (gx::Node* overlay = Seek("Panel_Result1")) overlay->stopAllActions();
    ResetUI();
    ResetData();
    if (FriendRoom() && m_pFrame) m_pFrame->SendReady();
}

// The table is cleared before the ready goes out. A looker gets the same clearing of the own view
// but sends no ready.
void WLDJTScene::DoContinue() {
    CloseBalanceClock();
    ResetUI();
    ResetData();
    if (!IsLooker() && m_pFrame) m_pFrame->SendReady();
}

// The looker check comes first, so for a looker the clock and the table stay as they are. For a
// player everything shown of this table, heads included, is cleared before the new seat is
// requested.
void WLDJTScene::DoChangeTable() {
    if (IsLooker()) return;
    CloseBalanceClock();
    ResetData();
    ResetUI();
    ClearHead();
    if (m_pFrame) m_pFrame->SendSitDown(0xFFFF, 0xFFFF, nullptr);
}

void WLDJTScene::DoShare() {
    if (IsLooker()) return;
    if (m_pFrame) m_pFrame->Share();
}

// ---------------------------------------------------------------------------------------------------
// Friend rooms

