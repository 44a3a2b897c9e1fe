// The end of a template-group hand: the win laid open with its effects and voices, then the result
// panel filled row by row (banker first), slid in and counted down.
#include <cstdio>
#include <cstring>
#include <string>

#include "core/state/global.h"
#include "core/state/global_units.h"
#include "core/state/records.h"
#include "core/util/node_search.h"
#include "core/util/text_util.h"
#include "engine/actions.h"
#include "engine/widgets/widget.h"
#include "games/mahjong/common/mj_tiles.h"
#include "games/mahjong/template/mj_scene.h"
#include "games/mahjong/table/mj_table_ui.h"

namespace mjt {
namespace {

using mjcore::ASSERT_MJ;
using mjcore::Format;
using mjcore::SetPicture;
using mjcore::SetText;
using mjcore::Show;

// These three are compared with or stored in weaveKind, or name the operation to animate; the kHu
// constants with a suffix below are bits of huFlags instead.
constexpr uint8_t kGang = 0x10;
constexpr uint8_t kPeng = 0x08;
constexpr uint8_t kHu = 0x80;
constexpr uint32_t kHuRobGang = 0x08;
constexpr uint32_t kHuTian = 0x2000;
constexpr uint32_t kHuDi = 0x1000;

} // namespace

// Copies the wire record into a HuShown, so ShowHuResult does not depend on this record's layout.
// A refused record returns false before anything on the table changes.
bool MJSceneBase::OnSubHuResult(const void* data, uint16_t size) {
    MJ_CMD_S_HuResult r;
    if (!ReadHuResult(data, size, m_playerCount, r)) return false;
    ASSERT_MJ(size == sizeof r && r.provideChair != kNoChair && r.huCard != 0);
    HuShown h;
    h.provideChair = r.provideChair;
    h.huCard = r.huCard;
    std::memcpy(h.value, r.voiceWords, sizeof h.value);
    std::memcpy(h.huFlags, r.huFlags, sizeof h.huFlags);
    std::memcpy(h.handCount, r.handCount, sizeof h.handCount);
    // Copied row by row with the source row's size, so a row of HuShown has to be at least that
    // wide but may be wider.
    for (int c = 0; c < kChairs; ++c)
        std::memcpy(h.hands[c], r.hands[c], sizeof r.hands[c]);
    ShowHuResult(h);
    return true;
}

// The lambda holds the chairs by value, so it can run after ShowHuResult has returned; it also
// holds this, so the scene must still exist when it runs.
void MJSceneBase::PlayWinVoice(uint16_t c, uint16_t p, uint32_t, uint16_t) {
    RunWinVoiceStep(c, 0.2f, [this, c, p] { PlayHuSound(c, p); });
}

// First ends the play in progress (last discard, offer, menu, clocks), then opens the hands chair
// by chair, and last deals with the discarder, because the banner needs the finished count of
// winners.
void MJSceneBase::ShowHuResult(const HuShown& r) {
    std::memcpy(m_huFlags, r.huFlags, sizeof m_huFlags);
    m_outCardChair = kNoChair;
    m_outCard = 0;
    m_offerMask = m_offerCard = 0;
    HideOperateMenu();
    CloseAllClock();
    const uint16_t p = r.provideChair;
    int winners = 0;
    bool robbed = false;
    for (uint16_t c = 0; c < m_playerCount; ++c) {
        // No win flags means the chair did not win: its hand is laid open plainly and the winner's
        // steps below are skipped.
        if (m_huFlags[c] == 0) {
            SetUserShowCard(c, r.hands[c], r.handCount[c]);
            continue;
        }
        ++winners;
        PlayOperateAnimation(c, kHu, true);
        // A robbed kong goes back to a pung: if the provider holds a kKong-type weave whose centre
        // is the winning tile, its kind changes from 0x10 to 0x08 and the weaves are redrawn. The
        // robbed flag limits this to one weave even when several winners carry the bit.
        if ((m_huFlags[c] & kHuRobGang) && !robbed && p < m_playerCount) {
            for (uint8_t i = 0; i < m_weaveCount[p] && i < m_settings.weaveSlots; ++i) {
                WeaveItem& w = m_weaves[p][i];
                if (w.weaveKind == kGang && w.centreCard == r.huCard) {
                    w.weaveKind = kPeng;
                    robbed = true;
                    SetUserWeaveCardTemp(p);
                    break;
                }
            }
        }
        SetWinnerShowCard(c, r.hands[c], r.handCount[c], r.huCard);
        PlayWinVoice(c, p, m_huFlags[c], r.value[c]);
    }
    // The discarder's tile stays where it was played; more than one winner on it gets the banner.
    if (p < m_playerCount && m_huFlags[p] == 0) {
        const uint16_t seat = SwitchViewChairID(p);
        if (seat != kNoChair && m_operateShow[seat]) {
            // Stopped before placing and showing the tile, as a running action could still move or
            // hide it afterwards.
            m_operateShow[seat]->stopAllActions();
            if (DiscardBackOnWin()) {
                m_operateShow[seat]->setScale(m_operateShowScale[seat]);
                m_operateShow[seat]->setPosition(m_operateShowPos[seat]);
            }
            m_operateShow[seat]->setVisible(true);
        }
        if (winners > 1 && MultipleWinBanner()) PlayFangPaoAni(p, winners);
    }
}

// Returns the picture path, or an empty string for no badge. It reads m_end rather than its
// argument, so OnSubGameEnd must have stored the record first.
std::string MJSceneBase::ResultBadge(uint16_t chair, const EndShown&) const {
    const MJ_CMD_S_GameEnd& r = m_end;
    const std::string own = std::string(m_settings.folder) + "res/";
    const uint32_t flags = r.huFlags[chair];
    const uint16_t p = r.provideChair;
    if (flags != 0) {
        // The order decides when several flags are set: kHuTian beats kHuDi, and both beat the
        // ordinary win pictures. A winner who is also the provider drew the tile himself.
        if (flags & kHuTian) return own + "end_tianhu.png";
        if (flags & kHuDi) return own + "end_dihu.png";
        return chair == p ? "majiang/end_zimo.png" : "majiang/end_hu.png";
    }
    // Either source is enough: the chair's own mark or being named as baoChair.
    const bool bao = r.baoMark[chair] != 0 || r.baoChair == chair;
    if (chair == p) return bao ? own + "end_bao_p.png" : "majiang/end_pao.png";
    if (!bao) return "";
    // A drawn game has no providing chair: it won nothing.
    const bool providerWon = p < m_playerCount && r.huFlags[p] != 0;
    return own + (providerWon ? "end_bao_p.png" : "end_bao_np.png");
}

// Maps the tile codes from 0x31 up to 0, 1, 2 and so on, so 0x33 gives 2. A lower code gives 0
// instead of a negative number that would end up in the picture name.
int MJSceneBase::ResultWindNumber(uint16_t c, int) const {
    const uint8_t wind = mahjong::tiles::GetWindPos(c, m_bankerChair, m_playerCount);
    return wind >= 0x31 ? wind - 0x31 : 0;
}

// Fills the parts of the row that come from m_end. Each panel is shown or hidden on every call, so
// a reused row does not keep the detail of an earlier hand.
void MJSceneBase::FillResultDetail(gx::Node* row, uint16_t c, const EndShown&) {
    const MJ_CMD_S_GameEnd& r = m_end;
    auto find = [row](const char* name) { return TLSeekNodeByName(row, name); };
    const MJ_ScoreDetail& detail = r.detail[c];
    if (gx::Node* panel = find("R_Panel_Detail")) {
        panel->setVisible(detail.totalTai != 0);
        if (detail.totalTai != 0) {
            std::string items;
            // The plist keys count from 1 and the array from 0. With itemCount[2] equal to 2 the
            // text of RESULT_HU_3 is added, followed by "2 "; items with 0 are left out.
            for (int k = 1; k <= kHuItems; ++k) {
                const uint16_t n = detail.itemCount[k - 1];
                if (n == 0) continue;
                char key[24];
                std::snprintf(key, sizeof key, "RESULT_HU_%d", k);
                items += GetPlistText(key, m_settings.configPlist) + std::to_string(n) + " ";
            }
            SetText(find("TaiCount"), items);
            SetText(find("TotalHuCount"),
                    std::to_string(detail.totalTai) + GetPlistText("RESULT_HU", m_settings.configPlist));
        }
    }
    if (gx::Node* bao = find("R_Panel_ChengBao")) {
        bao->setVisible(r.chengbao[c] > 0);
        if (r.chengbao[c] > 0) {
            SetText(TLSeekNodeByName(bao, "BaoTitle"), GetPlistText("SHENG_YI", m_settings.configPlist));
            Show(TLSeekNodeByName(bao, "BaoCount"), false);
        }
    }
}

// A friend room shows the score and hides the gold nodes; elsewhere it is the other way round.
// Both sides are set each time.
void MJSceneBase::FillResultScore(gx::Node* row, uint16_t c, const EndShown& r) {
    auto find = [row](const char* name) { return TLSeekNodeByName(row, name); };
    const bool friendRoom = IsFriendRoom();
    Show(find("goldCount"), !friendRoom);
    Show(find("gold"), !friendRoom);
    if (gx::Node* score = find("score")) {
        char text[96];
        // The + in the format writes a sign for gains as well: 12 becomes +12 and -5 stays -5.
        std::snprintf(text, sizeof text, "%s%+d", GetPlistText("RESULT_SCORE_TITLE", m_settings.configPlist).c_str(),
                      r.score[c]);
        SetText(score, text);
        score->setVisible(friendRoom);
    }
}

// Here u is the row in the panel and c the chair shown in it. A row missing from the layout is
// skipped.
void MJSceneBase::FillResultRow(int u, uint16_t c, const EndShown& r, float delay) {
    gx::Node* row = m_resultRow[u];
    if (!row) return;
    auto find = [row](const char* name) { return TLSeekNodeByName(row, name); };
    const tagUserInfo* user = TableUser(c);
    SetText(find("nametext"), user ? user->szNickName : "");
    // A chair without a user has no head: the one an earlier result put in the row goes.
    gx::Node* face = find("face2");
    Show(face, user != nullptr);
    if (face && user) Global().loadFaceImage(face, user->dwUserID, user->wFaceID, user->dwCustomFaceVer, false);
    SetPicture(find("wind"), Format("majiang/face_dir%d0.png", ResultWindNumber(c, u)));
    Show(find("bankrupt"), r.bankrupt[c] != 0);
    if (gx::ui::Text* gold = mjcore::SetGoldChange(find("goldCount"), r.goldChange[c])) {
        gold->setOpacity(255);
    }
    FillResultScore(row, c, r);
    // Has to follow the gold and score calls above, which would otherwise fill an empty chair's
    // row again.
    if (!user) ClearResultRowAmounts(row);
    FillResultDetail(row, c, r);
    Show(find("me1"), IsMyselfChair(c));
    const std::string badge = ResultBadge(c, r);
    gx::Node* badgeNode = find("chengbao");
    if (!badge.empty()) SetPicture(badgeNode, badge);
    Show(badgeNode, !badge.empty());
    Show(find("win_bg"), r.won[c]);
    // Starts the slide last, when the row's contents are complete.
    SlideResultRow(u, r.won[c], delay);
}

bool MJSceneBase::OnSubGameEnd(const void* data, uint16_t size) {
    MJ_CMD_S_GameEnd r;
    if (!ReadGameEnd(data, size, m_playerCount, r)) return false;
    ASSERT_MJ(size == sizeof r);
    // Stored before ShowGameEnd because ResultBadge and FillResultDetail read m_end, not the
    // EndShown passed along.
    m_end = r;
    ShowGameEnd(EndShownOf(r, [&r](int c) { return r.huFlags[c] != 0; }));
    return true;
}

// The own win is tested first; then a missing provider selects the drawn-game sound, and anything
// else counts as lost.
void MJSceneBase::PlayEndSound(const EndShown& r) {
    const bool won = m_myChair < kChairs && r.won[m_myChair];
    if (won)
        Global().PlayGameSound((std::string(m_settings.folder) + "sound/game_win.mp3").c_str());
    else if (r.provideChair == kNoChair)
        Global().PlayGameSound("majiang/sound/m_HuangZhuang.mp3");
    else
        Global().PlayGameSound((std::string(m_settings.folder) + "sound/game_lose.mp3").c_str());
}

void MJSceneBase::ShowGameEnd(const EndShown& r) {
    // A finished task, with its switch on, holds the panel back for 2.5 seconds instead of 0.5.
    // The same delay goes to the rows and the medal, so they stay in step.
    const float delay = r.taskDone != 0 && Global().m_cbTaskSwitch != 0 ? 2.5f : 0.5f;
    m_gameStatus = GS_MJ_FREE;
    LogicOutCardRecord(0);
    if (m_outFlag) {
        m_outFlag->stopAllActions();
        m_outFlag->setVisible(false);
    }
    // Done before the delayed panel and the row slides are started, so it can only end actions
    // left over from the hand.
    if (EndStopsActions()) stopAllActions();
    HideOperateMenu();
    CloseAllClock();
    SetTouchCardEnable(false);
    RemoveTestPanel();
    ShowResultPanelAfter(delay);
    if (m_resultPanel) {
        auto find = [this](const char* name) { return TLSeekNodeByName(m_resultPanel, name); };
        SetText(find("BaseScoreText"), Format("%lld", static_cast<long long>(m_baseScore)));
        const bool drawn = r.drawn;
        if (gx::Node* base = find("ResultBaseScore")) {
            // Where the low 32 bits are asked for, a larger base score wraps: 4294967301 is shown
            // as 5.
            const long long shown = ResultBaseScoreLow32() ? static_cast<int32_t>(r.baseScore)
                                                           : static_cast<long long>(r.baseScore);
            SetText(base, "(" + GetPlistText("RUESULT_BASE_ERROR", m_settings.configPlist) +
                              Format("%lld", shown) + ")");
            // The extra figure appears only for a decided hand whose base score differs from the
            // table's.
            base->setVisible(!drawn && r.baseScore != m_baseScore);
        }
        if (gx::Node* wind = find("QuanFeng")) {
            char key[16];
            // The round wind counts from 0 and the keys from 1, so 0 reads FENG_1.
            std::snprintf(key, sizeof key, "FENG_%d", m_roundWind + 1);
            SetText(wind, GetPlistText(key, m_settings.configPlist) +
                              GetPlistText("FENG_QUAN", m_settings.configPlist));
            wind->setVisible(m_showRoundWind != 0);
        }
        Show(find("liuju"), drawn);
        if (ResultWinLoseShown()) {
            gx::Node* winlose = find("winlose");
            // Hidden first, so a drawn game does not keep the picture of an earlier result.
            Show(winlose, false);
            if (!drawn && winlose) {
                const bool won = m_myChair < kChairs && r.won[m_myChair];
                SetPicture(winlose, won ? "majiang/end_result_win.png" : "majiang/end_result_lose.png");
                winlose->setVisible(true);
            }
        }
    }
    // A banker outside the table falls back to chair 0, which keeps the row arithmetic below in
    // range.
    const uint16_t banker = m_bankerChair < m_playerCount ? m_bankerChair : 0;
    for (uint16_t u = 0; u < m_playerCount; ++u) {
        // Rows start at the banker and go down through the chairs: banker 1 of 4 gives 1, 0, 3, 2.
        // Adding m_playerCount before the remainder avoids a negative value, as in (1 - 3 + 4) % 4
        // = 2.
        const auto c = static_cast<uint16_t>((banker - u + m_playerCount) % m_playerCount);
        FillResultRow(u, c, r, delay);
    }
    // The hands on the table are opened in a second pass in the same order; the winning tile is
    // passed along for winners alone.
    for (uint16_t u = 0; u < m_playerCount; ++u) {
        const auto c = static_cast<uint16_t>((banker - u + m_playerCount) % m_playerCount);
        if (r.won[c])
            SetWinnerShowCard(c, r.hands[c], r.handCount[c], r.huCard);
        else
            SetUserShowCard(c, r.hands[c], r.handCount[c]);
    }
    const bool won = m_myChair < kChairs && r.won[m_myChair];
    if (won) {
        if (r.taskDone != 0) PopTaskMedal(delay);
    }
    PlayEndSound(r);
    ClearTaskAni();
    if (m_frame) m_frame->updateGameEnd();
}

} // namespace mjt
