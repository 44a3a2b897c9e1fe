// The result panel of the LiangBang table: finishing places, the win or lose animation, both result
// boards, the result clock and the continue, leave, change-table and share buttons.
#include <cstdio>
#include <string>

#include "core/state/global.h"
#include "core/util/node_search.h"
#include "core/util/text_util.h"
#include "engine/actions.h"
#include "engine/sprite.h"
#include "engine/widgets/widget.h"
#include "games/climbing/liangbang/liangbang_scene.h"
#include "games/climbing/table_common/result_boards.h"

namespace lb = liangbang;

namespace {

std::string Long(int64_t v) { return std::to_string(static_cast<long long>(v)); }

// Names of the two boards inside "Panel_Result2". ResetBalancePanel hides both and OnSubBalance
// opens at most one of them, so a new board needs its name here to be cleared between rounds.
const char* const kBoards[2] = {"boardBalanceNormal", "boardBalanceFreePlay"};

} // namespace

// Wires the buttons of the second panel and ends in ResetBalancePanel, so both panels start out
// hidden and empty.
void LiangBangScene::InitBalancePanel() {
    gx::Node* r1 = Seek("Panel_Result1");
    gx::Node* r2 = Seek("Panel_Result2");
    SetTouchable(r1, false);
    SetTouchable(r2, false);
    WireButton(Seek(r2, "btn_continue"), &LiangBangScene::OnContinueBtnClick);
    WireButton(Seek(r2, "btn_quit"), &LiangBangScene::OnQuitBtnClick);
    WireButton(Seek(r2, "btn_changetable"), &LiangBangScene::OnChangeSitBtnClick);
    WireButton(Seek(r2, "btn_share"), &LiangBangScene::OnShareBtnClick);
    Show(Seek(r2, "btn_changetable"), true);
    Show(Seek(r2, "count_down"), true);
    Show(Seek(r2, "btn_share"), false);
    ResetBalancePanel();
}

// Puts both panels into the blank state OnSubBalance counts on. That method mostly turns on what
// applies to the round and leaves the rest alone, so a mark it can show but that is not hidden
// here would carry over into the next result.
void LiangBangScene::ResetBalancePanel() {
    gx::Node* r1 = Seek("Panel_Result1");
    gx::Node* r2 = Seek("Panel_Result2");
    Show(r1, false);
    Show(r2, false);
    for (const char* name : {"hint_bankrupt", "icon_restype", "word_oursscore", "word_othersscore"})
        Show(Seek(r2, name), false);
    // The text starts at the full clock length, so the panel does not open on the value where the
    // last countdown stopped.
    SetText(Seek(r2, "count_down"), std::to_string(m_nClockLength[2]));
    for (const char* name : {"num_oursscore", "num_othersscore"}) {
        SetText(Seek(r2, name), "0");
        Show(Seek(r2, name), false);
    }
    SetText(Seek(r2, "num_basescore"), "1");
    for (int v = 0; v < kViews; ++v)
        Show(Seek(r1, Format("order_nocard%d", v).c_str()), false);
    for (const char* boardName : kBoards) {
        gx::Node* board = Seek(r2, boardName);
        Show(board, false);
        // The same child names exist under both boards, which is why each lookup starts from the
        // board and then from its player line, not from the panel.
        for (int v = 0; v < kViews; ++v) {
            gx::Node* p = Seek(board, Format("player%d", v).c_str());
            Show(Seek(p, "img_order"), false);
            Show(Seek(p, "icon_bankrupt"), false);
            SetText(Seek(p, "text_nick"), "");
            ShowResultHead(p, nullptr);
            for (const char* num : {"num_score", "num_bonus", "num_total"})
                SetText(Seek(p, num), "0");
        }
    }
}

bool LiangBangScene::OnSubBalance(const void* data, uint16_t size) {
    lb::CMD_S_BalanceLIANGBANG m;
    if (!lb::ReadBalance(data, size, m)) return false;
    m_cbGameStatus = lb::kStatusFree;
    Show(Seek("Panel_Trustee"), false);
    m_nPhase = lb::kPhaseResult;
    CloseOutCardClock();

    gx::Node* r1 = Seek("Panel_Result1");
    gx::Node* r2 = Seek("Panel_Result2");
    // wOrder holds the chair for each place, first place at index 0. With wOrder[0] = 3 and
    // ViewOf(3) = 2, the picture hint_rank1.png goes to order_nocard2. A place whose chair has no
    // view is skipped and its mark stays hidden.
    for (int k = 1; k <= 4; ++k) {
        const int view = ViewOf(m.wOrder[k - 1]);
        if (view < 0) continue;
        gx::Node* order = Seek(r1, Format("order_nocard%d", view).c_str());
        LoadPicture(order, m_strFolder + Format("hint_rank%d.png", k));
        Show(order, true);
    }
    Show(r1, true);

    const int32_t me = MyChair();
    // Without an own chair the total counts as 0. That leads to the neutral board with no win or
    // lose sound, and further down to the win_type pictures, because those test for own >= 0.
    const int64_t own = me != kNoChair ? m.lTotal[me] : 0;
    const bool freePlay = m.nResultKind == 1;
    if (own > 0) {
        PlaySound(m_strFolder + "Common/gamewin.mp3");
        PlayWinAni(freePlay);
    } else if (own < 0) {
        PlaySound(m_strFolder + "Common/gamefail.mp3");
        PlayLoseAni(true, freePlay);
    } else {
        PlayLoseAni(false, false);
    }
    // This delay has to match the one that opens "Panel_Result2" below; otherwise the two panels
    // overlap or leave a gap.
    if (r1) r1->runAction(gx::Sequence::create(gx::DelayTime::create(1.5f), gx::Hide::create(), nullptr));

    SetText(Seek(r2, "num_basescore"), Long(m.lBaseScore));
    // In a friend room the base score and its label are both hidden. They are set on every result
    // because ResetBalancePanel does not touch their visibility.
    Show(Seek(r2, "word_basescore"), !FriendRoom());
    Show(Seek(r2, "num_basescore"), !FriendRoom());

    gx::Node* resType = Seek(r2, "icon_restype");
    const char* typePicture = nullptr;
    // The result kind is not the picture number: kind 1 uses type0, kind 3 uses type1 and kind 2
    // uses type2. Kind 3 with an own total of -50 gives lose_type1.png. Another kind leaves
    // typePicture null and the icon hidden.
    if (m.nResultKind == 1) typePicture = own >= 0 ? "win_type0.png" : "lose_type0.png";
    if (m.nResultKind == 3) typePicture = own >= 0 ? "win_type1.png" : "lose_type1.png";
    if (m.nResultKind == 2) typePicture = own >= 0 ? "win_type2.png" : "lose_type2.png";
    if (typePicture) {
        LoadPicture(resType, m_strFolder + typePicture);
        Show(resType, true);
    }

    const gx::Color4B red(255, 0, 0, 255), white(255, 255, 255, 255);
    // Fills one player line for a chair on either board. It captures the local record by
    // reference, so it may only run inside this call and must not be handed to a scheduled
    // callback.
    auto fillSeat = [&](gx::Node* p, int32_t chair, bool withPoints) {
        const tagUserInfo* user = TableUser(chair);
        if (!user) {
            // Figures without their player are no one's.
            ClearResultLine(p, {"num_score", "num_bonus", "num_total"});
            return;
        }
        Show(Seek(p, "icon_bankrupt"), m.cbBankrupt[chair] != 0);
        if (auto* nick = dynamic_cast<gx::ui::Text*>(Seek(p, "text_nick"))) {
            nick->setString(user ? user->szNickName : "");
            nick->setTextColor(IsMyChair(chair) ? red : white);
        }
        // The free-play board passes false here, so num_score keeps the "0" from the reset.
        if (withPoints) SetText(Seek(p, "num_score"), std::to_string(m.nPoints[chair]));
        SetText(Seek(p, "num_bonus"), Long(m.lBonus[chair]));
        SetText(Seek(p, "num_total"), Long(m.lTotal[chair]));
        ShowResultHead(p, user);
    };

    gx::Node* board = nullptr;
    // The two boards order their lines differently. Free play goes by view, so it can be filled
    // without an own chair; the normal board is arranged around the own chair and is not opened
    // without one.
    if (freePlay) {
        const tagUserInfo* self = Global().GetMyUserInfo();
        // A missing own user record falls through to the Female folder.
        PlaySound(m_strFolder + (self && self->cbGender != 0 ? "Male/" : "Female/") + "freeplay_" +
                  std::to_string(Random(2)) + ".mp3");
        board = Seek(r2, "boardBalanceFreePlay");
        for (int32_t c = 0; c < lb::kPlayers; ++c) {
            const int view = ViewOf(c);
            if (view < 0 || !TableUser(c)) continue;
            fillSeat(Seek(board, Format("player%d", view).c_str()), c, false);
        }
    } else if (me != kNoChair) {
        board = Seek(r2, "boardBalanceNormal");
        const int32_t seats[4] = {me, (me + 2) % 4, (me + 1) % 4, (me + 3) % 4};
        Show(Seek(r2, "word_oursscore"), true);
        // Widening the first operand makes the addition itself 64-bit, so the sum of two seats'
        // points cannot overflow a narrower type.
        SetText(Seek(r2, "num_oursscore"), Long(int64_t{m.nPoints[seats[0]]} + m.nPoints[seats[1]]));
        Show(Seek(r2, "num_oursscore"), true);
        Show(Seek(r2, "word_othersscore"), true);
        SetText(Seek(r2, "num_othersscore"), Long(int64_t{m.nPoints[seats[2]]} + m.nPoints[seats[3]]));
        Show(Seek(r2, "num_othersscore"), true);
        for (int i = 0; i < 4; ++i) {
            const int32_t chair = seats[i];
            gx::Node* p = Seek(board, Format("player%d", i).c_str());
            fillSeat(p, chair, true);
            // One bankrupt chair among the four is enough to show the common hint.
            if (m.cbBankrupt[chair] != 0) Show(Seek(r2, "hint_bankrupt"), true);
            // Looks up the place of this chair by searching wOrder: a match at k = 2 loads
            // icon_order3.png. A chair that is not listed gets no place icon.
            for (int k = 0; k < 4; ++k)
                if (m.wOrder[k] == chair) {
                    gx::Node* order = Seek(p, "img_order");
                    LoadPicture(order, m_strFolder + Format("icon_order%d.png", k + 1));
                    Show(order, true);
                }
        }
    }
    Show(board, true);

    if (FriendRoom()) {
        for (int32_t c = 0; c < lb::kPlayers; ++c) {
            // The score is stored for every chair, but the coin text is only written where a user
            // sits.
            m_lRoomScore[c] = m.lRoomScore[c];
            if (TableUser(c)) SetText(PlayerNode(c, "num_coin"), RoomScoreText(m.lRoomScore[c]));
        }
    }
    scheduleOnce([this](float) { Show(Seek("Panel_Result2"), true); }, 1.5f, "lb_result2");
    // The result clock ticks once a second and runs outside friend rooms only; in a friend room
    // the panel waits for a button.
    if (!FriendRoom()) {
        m_bResultClock = true;
        schedule([this](float) { OnBalanceClock(); }, 1.f, "lb_result");
    }
    if (m_pFrame) m_pFrame->updateGameEnd();
    return true;
}

// The boards over "Panel_Result1", named by their pictures.
void LiangBangScene::PlayResultBoards(const std::string& board, const std::string& word, const std::string& ray,
                                      bool won) {
    // The boards are children of the panel and centred in it, so nothing is played without it.
    // Each picture is passed twice: with the folder for loading, and bare as the node's name. The
    // designated initialisers must stay in the order in which the struct declares its fields.
    gx::Node* panel = Seek("Panel_Result1");
    if (!panel) return;
    const gx::Size& size = panel->getContentSize();
    climbing::PlayResultBoards(panel, gx::Vec2(size.width / 2, size.height / 2),
                               {.board = m_strFolder + board,
                                .word = m_strFolder + word,
                                .ray = m_strFolder + ray,
                                .won = won,
                                .boardName = board,
                                .wordName = word,
                                .rayName = ray});
}

void LiangBangScene::PlayWinAni(bool freePlay) {
    PlayResultBoards("board_win.png", freePlay ? "word_winFreePlay.png" : "word_win.png", "rayrotate_win.png",
                     true);
}

// When lost is false, freePlay has no effect and the neutral word is used. Only a real loss
// chooses between word_loseFreePlay.png and word_lose.png.
void LiangBangScene::PlayLoseAni(bool lost, bool freePlay) {
    PlayResultBoards("board_nowin.png",
                     !lost      ? "word_nowin.png"
                     : freePlay ? "word_loseFreePlay.png"
                                : "word_lose.png",
                     "ray_nowin.png", false);
}

// ---------------------------------------------------------------------------------------------------
// Result buttons

void LiangBangScene::OnContinueBtnClick() {
    PlaySound(kButtonSound);
    // The clock is closed before the table is cleared, so it cannot run on into the next round.
    CloseBalanceClock();
    ResetUI();
    ResetData();
    // A looker gets the cleared table too, but does not report ready.
    if (!IsLooker() && m_pFrame) m_pFrame->SendReady();
}

void LiangBangScene::OnQuitBtnClick() {
    PlaySound(kButtonSound);
    if (m_pFrame) m_pFrame->ExitGame(false);
}

// Goes further than Continue: the heads are cleared as well, and a sit-down request takes the
// place of the ready message. The old table is wiped before the request goes out. A looker only
// hears the click.
void LiangBangScene::OnChangeSitBtnClick() {
    PlaySound(kButtonSound);
    if (IsLooker()) return;
    CloseBalanceClock();
    ResetData();
    ResetUI();
    ClearHead();
    if (m_pFrame) m_pFrame->SendSitDown(0xFFFF, 0xFFFF, nullptr);
}

void LiangBangScene::OnShareBtnClick() {
    PlaySound(kButtonSound);
    if (!IsLooker() && m_pFrame) m_pFrame->Share();
}
