/*
 * Sends a friend room's rule words to the server, shows the rule panel from its reply, and fills
 * the result panel at the end of a game. The rule reply stores the played and total counts; the
 * rule panel uses both, and the result panel's game number uses the played count.
 * ShowFriendGameEnd quiets the table, schedules the panel and keeps the end record in m_friendEnd
 * before the rows are filled, because ResultBadge reads it from there while FillResultRow works.
 * InitUI has to run first, since it finds the rule panel and the badge's home position.
 */
#include "games/mahjong/template/mj_friend_scene.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/state/global.h"
#include "core/state/global_units.h"
#include "core/state/records.h"
#include "core/util/node_search.h"
#include "core/util/safe_math.h"
#include "core/util/text_util.h"
#include "engine/actions.h"
#include "engine/widgets/widget.h"
#include "games/mahjong/common/mj_tiles.h"
#include "games/mahjong/table/mj_table_ui.h"

namespace mjt {
namespace {

using mjcore::Format;
using mjcore::SetPicture;
using mjcore::SetText;
using mjcore::Show;

// A language format with one or two integers; empty when the table lacks the key.
std::string LanguageFormat(const char* key, long long a, long long b = 0, bool two = false) {
    // The text is empty for an unknown key, so a label given it is blanked instead of keeping its
    // old text.
    const char* format = Global().language(key);
    if (!format) return "";
    // The format comes from our own language table: "%d" placeholders only.
    char text[160];
    // Both values are narrowed to int to match "%d"; a result longer than 159 characters is cut by
    // snprintf.
    if (two)
        std::snprintf(text, sizeof text, format, static_cast<int>(a), static_cast<int>(b));
    else
        std::snprintf(text, sizeof text, format, static_cast<int>(a));
    return text;
}

} // namespace

MJFriendSceneBase::MJFriendSceneBase(const MJSceneSettings& settings, const FriendEndRules& endRules)
    : MJSceneBase(settings), m_endRules(endRules) {}

MJFriendSceneBase::MJFriendSceneBase(const MJSceneSettings& settings, const FriendEndRules& endRules,
                                     uint16_t players)
    : MJSceneBase(settings, players), m_endRules(endRules) {}

// The base goes first because m_resultRow is read below. The badge's position is remembered here,
// before FillResultDetail can move it to the bankrupt mark; row 0's position serves as the home
// for the badges of all rows.
bool MJFriendSceneBase::InitUI() {
    if (!MJSceneBase::InitUI()) return false;
    m_customRulePanel = GetLayout() ? TLSeekNodeByName(GetLayout(), "Panel_custom_rule") : nullptr;
    Show(m_customRulePanel, false);
    gx::Node* row0 = m_resultRow[0];
    if (gx::Node* badge = row0 ? TLSeekNodeByName(row0, "chengbao") : nullptr) m_badgeHome = badge->getPosition();
    return true;
}

std::string MJFriendSceneBase::ConfigText(const char* key) const {
    return GetPlistText(key, m_settings.configPlist);
}

// ---------------------------------------------------------------------------------------------------
// Friend room

void MJFriendSceneBase::EventCreateFriendRoomSuccess(const unsigned int* model) { SendPrivateCustomRule(model); }

// Packs two words low byte first, whatever the machine's byte order: 0x12345678 goes out as 78 56
// 34 12. The model must hold at least two words; a null one, or a table that is no friend room,
// sends nothing.
void MJFriendSceneBase::SendPrivateCustomRule(const unsigned int* model) {
    if (!IsFriendRoom() || !model) return;
    uint8_t words[8];
    for (int w = 0; w < 2; ++w)
        for (int i = 0; i < 4; ++i)
            words[w * 4 + i] = static_cast<uint8_t>(model[w] >> (8 * i));
    SendData(SUB_C_PRIVATE_RULE, words, sizeof words);
}

// The counts are stored whatever the room type, since SetCustomRuleUI makes that check itself; a
// null reply keeps the earlier counts.
void MJFriendSceneBase::UpdateFriendRoomCustomRule(const CMD_GF_CustomRuleResult* reply) {
    if (!reply) return;
    m_gamesPlayed = reply->nPlayedRounds;
    m_totalGames = reply->nTotalRounds;
    SetCustomRuleUI();
}

void MJFriendSceneBase::SetCustomRuleUI() {
    if (!IsFriendRoom() || !m_customRulePanel) return;
    // The next game's number; a count beyond the room's limit shows the last game.
    const long long next = static_cast<long long>(m_gamesPlayed) + 1;
    std::string games;
    // A total of -1, the value before any reply, has no upper bound to show, so the text takes the
    // game number alone.
    if (m_totalGames == -1) {
        games = LanguageFormat("PrivateRoomGameNo", next);
    } else {
        const auto total = static_cast<uint32_t>(m_totalGames);
        // With 8 games in total, 3 played shows 4 of 8, and 8 played would give 9 but shows 8 of
        // 8.
        const auto shown = static_cast<uint32_t>(next) < total ? static_cast<uint32_t>(next) : total;
        games = LanguageFormat("PrivateRoomGameNo2", shown, total, true);
    }
    SetText(TLSeekNodeByName(m_customRulePanel, "game_jushu"), games);
    SetCustomRuleTexts(m_customRulePanel);
    SetText(TLSeekNodeByName(m_customRulePanel, "custom_time"), Format("%ds", m_discardTime));
    // The panel was hidden in InitUI and appears only once its texts are set.
    m_customRulePanel->setVisible(true);
}

// ---------------------------------------------------------------------------------------------------
// Game end

std::string MJFriendSceneBase::EndBadge(uint16_t c, const FriendGameEnd& e) const {
    // The order decides when roles overlap: a winner gets a win badge even if also the provider,
    // and a provider who is also the chengbao chair gets the chengbao picture. An empty string
    // means the chair has no badge.
    const uint16_t p = e.provideChair;
    if (e.huFlags[c] != 0) {
        // A hand still holding its drawn tile has a count of 3n+2, since each weave takes three
        // tiles out of it: 14 or 11 passes, while 13 or 10 leaves remainder 1 and gets the end_hu
        // picture.
        const bool selfDrawn = c == p && (!m_endRules.selfDrawNeedsDrawnHand || e.handCount[c] % 3 == 2);
        return selfDrawn ? "majiang/end_zimo.png" : "majiang/end_hu.png";
    }
    if (c == p) return e.chengbaoChair == p ? "majiang/end_chengbao.png" : "majiang/end_pao.png";
    if (c == e.chengbaoChair) return "majiang/end_chengbao.png";
    return "";
}

void MJFriendSceneBase::FillResultScore(gx::Node* row, uint16_t c, const EndShown& e) {
    gx::Node* priv = TLSeekNodeByName(row, "R_Private_Score");
    if (!priv) return;
    const bool friendRoom = IsFriendRoom();
    if (friendRoom) {
        char text[160];
        // "%+d" prints the sign with the number, so 8 shows as +8 and zero as +0.
        std::snprintf(text, sizeof text, "%s%+d", ConfigText("RESULT_SCORE_TITLE").c_str(), e.score[c]);
        SetText(TLSeekNodeByName(priv, "score"), text);
        // The sum is for display only and is not stored here: 120 before the hand and a score of
        // -8 show +112. The addition saturates, so an extreme total stays at the limit instead of
        // wrapping.
        const long long history = qm::addSaturated<int64_t>(m_historyScoreShown[c], e.score[c]);
        std::snprintf(text, sizeof text, "%s%+lld", ConfigText("HISTORY_SCORE_TITLE").c_str(), history);
        SetText(TLSeekNodeByName(priv, "history_score"), text);
    }
    priv->setVisible(friendRoom);
}

void MJFriendSceneBase::FillResultDetail(gx::Node* row, uint16_t c, const EndShown&) {
    auto find = [row](const char* name) { return TLSeekNodeByName(row, name); };
    const bool friendRoom = IsFriendRoom();
    // FillEndDetail gets the detail panel itself, not the whole row, and its answer decides
    // whether the panel is seen.
    if (gx::Node* detail = find("R_Panel_Detail")) detail->setVisible(FillEndDetail(detail, c));
    // In a friend room the badge takes the bankrupt mark's place.
    gx::Node* bankrupt = find("bankrupt");
    // The position is set on every fill, so a badge moved earlier returns home when the room is no
    // friend room or the row has no bankrupt mark.
    if (gx::Node* badge = find("chengbao"))
        badge->setPosition(friendRoom && bankrupt ? bankrupt->getPosition() : m_badgeHome);
}

// Reads the stored record because the chengbao chair is not among the values ShowFriendGameEnd
// copies into EndShown.
std::string MJFriendSceneBase::ResultBadge(uint16_t c, const EndShown&) const { return EndBadge(c, m_friendEnd); }

void MJFriendSceneBase::ShowFriendGameEnd(const FriendGameEnd& e) {
    m_gameStatus = FreeStatus();
    LogicOutCardRecord(0);
    if (m_outFlag) {
        m_outFlag->stopAllActions();
        m_outFlag->setVisible(false);
    }
    // Must stay ahead of ShowResultPanelAfter and the row filling: an action they started on this
    // node would be cancelled if this came later.
    stopAllActions();
    HideOperateMenu();
    CloseAllClock();
    SetTouchCardEnable(false);
    const bool friendRoom = IsFriendRoom();
    // The long delay needs both a finished task and the task switch on; with the defaults that is
    // 2.0 seconds against 0.1.
    const float delay =
        e.taskDone != 0 && Global().m_cbTaskSwitch != 0 ? m_endRules.longDelay : m_endRules.shortDelay;
    ShowResultPanelAfter(delay);
    if (m_resultPanel) {
        auto find = [this](const char* name) { return TLSeekNodeByName(m_resultPanel, name); };
        SetText(find("BaseScoreText"), Format("%lld", static_cast<long long>(m_baseScore)));
        if (gx::Node* base = find("ResultBaseScore")) {
            // With baseScoreLow32 a base score of 4294967306 (2^32 + 10) shows as 10. The
            // visibility test below still compares the full 64-bit value with the table's base
            // score.
            const long long shown = m_endRules.baseScoreLow32 ? static_cast<int32_t>(e.baseScore) : e.baseScore;
            SetText(base, "(" + ConfigText("RUESULT_BASE_ERROR") + Format("%lld", shown) + ")");
            base->setVisible(!e.drawn && e.baseScore != m_baseScore);
        }
        if (gx::Node* number = find("GameNumber")) {
            if (friendRoom) SetText(number, LanguageFormat("PrivateRoomGameNo", static_cast<long long>(m_gamesPlayed) + 1));
            number->setVisible(friendRoom);
        }
        Show(find("liuju"), e.drawn);
        if (m_playerCount == 2) {
            gx::Node* winlose = find("winlose");
            Show(winlose, false);
            if (!e.drawn && winlose) {
                const bool won = m_myChair < kChairs && e.huFlags[m_myChair] != 0;
                SetPicture(winlose, won ? "majiang/end_result_win.png" : "majiang/end_result_lose.png");
                winlose->setVisible(true);
            }
        }
    }
    // Has to precede the FillResultRow loop, which reaches the badges through m_friendEnd.
    m_friendEnd = e;
    EndShown shown;
    shown.taskDone = e.taskDone;
    shown.drawn = e.drawn;
    shown.provideChair = e.provideChair;
    shown.huCard = e.huCard;
    for (int c = 0; c < kChairs; ++c) {
        shown.won[c] = e.huFlags[c] != 0;
        shown.bankrupt[c] = e.bankrupt[c];
        shown.score[c] = e.score[c];
        shown.goldChange[c] = e.goldChange[c];
    }
    shown.baseScore = e.baseScore;
    // The banker takes row 0 and the chairs follow downwards. With four players and banker 2 the
    // rows show chairs 2, 1, 0, 3; adding m_playerCount keeps the last one from going negative (2
    // - 3 + 4 = 3). A banker outside the table counts as chair 0.
    const uint16_t banker = m_bankerChair < m_playerCount ? m_bankerChair : 0;
    for (uint16_t u = 0; u < m_playerCount; ++u)
        FillResultRow(u, static_cast<uint16_t>((banker - u + m_playerCount) % m_playerCount), shown, delay);
    for (uint16_t c = 0; c < m_playerCount; ++c) {
        // A winner's hand is laid out together with the winning tile; the others show just their
        // tiles.
        if (e.huFlags[c] != 0)
            SetWinnerShowCard(c, e.hands[c], e.handCount[c], e.huCard);
        else
            SetUserShowCard(c, e.hands[c], e.handCount[c]);
    }
    // The chair is range-checked before it indexes huFlags. The sound then follows the provider,
    // not the drawn flag: without a win here, kNoChair plays the drawn-game sound and a real
    // provider the losing one.
    const bool won = m_myChair < kChairs && e.huFlags[m_myChair] != 0;
    if (won) {
        if (e.taskDone != 0) PopTaskMedal(delay);
        Global().PlayGameSound((std::string(m_settings.folder) + "sound/game_win.mp3").c_str());
    } else if (e.provideChair == kNoChair) {
        Global().PlayGameSound("majiang/sound/m_HuangZhuang.mp3");
    } else {
        Global().PlayGameSound((std::string(m_settings.folder) + "sound/game_lose.mp3").c_str());
    }
    ClearTaskAni();
    if (m_frame) m_frame->updateGameEnd();
}

} // namespace mjt
