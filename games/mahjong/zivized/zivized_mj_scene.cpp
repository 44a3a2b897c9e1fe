/*
 * Runs the table by translating server records into calls on the shared table code. Messages and
 * snapshots are checked by the readers, the opened tile is handed to the tile logic, and the base
 * class applies the rest. The last win and the last game end are kept in m_lastHu and m_end,
 * because the voices and the result rows read them later. They must therefore be stored before
 * anything is shown.
 */
#include "games/mahjong/zivized/zivized_mj_scene.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "engine/actions.h"
#include "engine/widgets/widget.h"
#include "games/mahjong/table/mj_table_ui.h"

namespace mahjong {
namespace {

using mjcore::ASSERT_MJ;
using mjcore::SetText;

std::string Numbered(const char* pattern, int n) {
    char key[32];
    std::snprintf(key, sizeof key, pattern, n);
    return key;
}

} // namespace

// The logic and the displayed tile must change together: the logic derives magic and flowers from
// its copy, while MagicCard returns m_openCard. An invalid tile clears both, with 0 as the
// displayed value.
void CZivIzedMJScene::SetOpenCard(uint8_t card) {
    m_logic.SetOpenCard(card);
    m_openCard = tiles::IsValidCard(card) ? card : 0;
}

bool CZivIzedMJScene::InitUI() {
    if (!MJTable::InitUI()) return false;
    // The base call comes first because ResultPanel is asked for here. The flower button is
    // optional: without the panel or the button, the setup still succeeds.
    if (ResultPanel() && TLSeekNodeByName(ResultPanel(), "ButtonHua"))
        SetCMDToButtonByName("ButtonHua", CMD_END_FLOWERS, ResultPanel());
    return true;
}

void CZivIzedMJScene::onButtonCmd(int command) {
    if (command == CMD_END_FLOWERS) {
        // Handled fully here and not passed on. Each press flips between the scoring details and
        // the flowers of the result rows.
        m_endFlowers = !m_endFlowers;
        UpdateGameEndHua(m_endFlowers);
        return;
    }
    MJTable::onButtonCmd(command);
    if (command == mjt::CMD_CHANGE_TABLE) m_openCard = 0;
}

// ---------------------------------------------------------------------------------------------------
// Dispatch

bool CZivIzedMJScene::OnSocketRead(uint16_t main, uint16_t sub, void* data, uint16_t size) {
    if (main != mjt::kMain) return true;
    switch (sub) {
    case mjt::SUB_S_GAME_CONFIG:
        return OnZivIzedGameConfig(data, size);
    case mjt::SUB_S_GAME_START:
        return OnZivIzedGameStart(data, size);
    case mjt::SUB_S_START_SEND: {
        mjt::MJ_WideStartSend r;
        // The reader stands left of the &&, so a refused record is never applied and the caller
        // gets false. A watched table allows zero tiles in the hand.
        return ReadZivIzedStartSend(data, size, r, IsLookon()) && ApplyStartSend(r);
    }
    case mjt::SUB_S_START_OUT: {
        mjt::MJ_WideStartOut r;
        return ReadZivIzedStartOut(data, size, m_playerCount, r) && ApplyStartOut(r);
    }
    case mjt::SUB_S_HU_RESULT:
        return OnZivIzedHuResult(data, size);
    case mjt::SUB_S_GAME_END:
        return OnZivIzedGameEnd(data, size);
    case mjt::SUB_S_TEST_CONTROL:
        // No test panel at this table.
        ASSERT_MJ(false);
        return true;
    default:
        return MJTable::OnSocketRead(main, sub, data, size);
    }
}

bool CZivIzedMJScene::OnZivIzedGameConfig(const void* data, uint16_t size) {
    mjt::MJ_CMD_S_GameConfig r;
    if (!ReadZivIzedGameConfig(data, size, r)) return false;
    // The template handler gets its own full structure, not the 14 received bytes; the reader has
    // zeroed the part the server did not send.
    return OnSubGameConfig(&r, sizeof r);
}

bool CZivIzedMJScene::OnZivIzedGameStart(const void* data, uint16_t size) {
    mjt::MJ_CMD_S_GameStart r;
    // The decoded r serves as the check and gives the size; the template is handed a raw copy,
    // because two bytes must be altered and the received data is left as it came.
    if (!mjt::ReadGameStart(data, size, m_playerCount, r)) return false;
    // No round wind at this table; byte 11 is the opened tile.
    uint8_t start[sizeof r];
    std::memcpy(start, data, sizeof start);
    start[17] = start[18] = 0;
    if (!OnSubGameStart(start, sizeof start)) return false;
    m_endFlowers = false;
    // Byte 11 is still the server's value here, since just bytes 17 and 18 were cleared.
    SetOpenCard(start[11]);
    return true;
}

bool CZivIzedMJScene::OnZivIzedHuResult(const void* data, uint16_t size) {
    mjt::HuShown r;
    if (!ReadZivIzedHuResult(data, size, m_playerCount, r)) return false;
    ASSERT_MJ(size == kZivIzedHuResultSize);
    // PlayHuSound takes its flags and count from m_lastHu, so this win must be stored before it is
    // shown.
    m_lastHu = r;
    ShowHuResult(r);
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Snapshots: the template's flow over ZivIzed's records, the opened tile taken first

bool CZivIzedMJScene::OnSocketSubGameScene(uint8_t status, bool looker, void* data, uint16_t size) {
    // Either source is enough to count as watching; the readers then accept zero tiles in the own
    // hand.
    const bool lookon = looker || IsLookon();
    const auto* bytes = static_cast<const uint8_t*>(data);
    switch (status) {
    case mjt::GS_MJ_DICE:
        if (!MJTable::OnSocketSubGameScene(status, looker, data, size)) return false;
        // This table has no round wind, so whatever the template took from the snapshot is cleared
        // after it has run. The opened tile is also read after that call, once the template has
        // accepted the data.
        m_showRoundWind = m_roundWind = m_roundWindCounter = 0;
        m_endFlowers = false;
        SetOpenCard(bytes[9]);
        return true;
    case mjt::GS_MJ_DEAL: {
        mjt::MJ_WideStatusDeal r;
        if (!ReadZivIzedStatusDeal(data, size, m_playerCount, r, lookon)) return false;
        m_gameStatus = status;
        // Set before the snapshot is applied, so that the logic and MagicCard already answer for
        // this hand while the table is rebuilt. The tile's offset differs by snapshot: 9 here, 10
        // in the flower stage and 12 in play.
        SetOpenCard(bytes[9]);
        return ApplyStatusDeal(r, lookon);
    }
    case mjt::GS_MJ_FLOWER: {
        mjt::MJ_WideStatusFlower r;
        if (!ReadZivIzedStatusFlower(data, size, m_playerCount, r, lookon)) return false;
        m_gameStatus = status;
        SetOpenCard(bytes[10]);
        return ApplyStatusFlower(r);
    }
    case mjt::GS_MJ_PLAY: {
        mjt::MJ_WideStatusPlay r;
        if (!ReadZivIzedStatusPlay(data, size, m_playerCount, m_myChair, r, lookon)) return false;
        m_gameStatus = status;
        SetOpenCard(bytes[12]);
        return ApplyStatusPlay(status, r);
    }
    default:
        return MJTable::OnSocketSubGameScene(status, looker, data, size);
    }
}

// ---------------------------------------------------------------------------------------------------
// Voices: no variants; a winner hears a second voice for the special hands and the limit

void CZivIzedMJScene::PlayHuSound(uint16_t chair, uint16_t provider) {
    if (chair >= m_playerCount || chair >= mjt::kChairs) return;
    const tagUserInfo* user = TableUser(chair);
    if (!user || user->cbGender > 1) return;
    const uint8_t gender = user->cbGender;
    // A winner who is also the provider drew the tile himself and gets the self-draw voice.
    CGlobalUnits::getInstance()->PlayGameSound(GenderVoiceFile(gender, chair == provider ? "zimo" : "hu", 0).c_str());
    const uint32_t flags = m_lastHu.huFlags[chair];
    const uint16_t count = m_lastHu.value[chair];
    // The flags and count are captured by value, so the later step still speaks for this win if
    // m_lastHu has been replaced by then.
    RunWinVoiceStep(chair, 0.5f, [this, flags, count, gender] { PlayHuRightSound(flags, count, gender); });
}

void CZivIzedMJScene::PlayHuRightSound(uint32_t flags, uint16_t huCount, uint8_t gender) {
    // One set bit within kHuLiuLiuTi is enough, and that voice takes precedence over the limit.
    // Otherwise 500 or more gives the limit voice, and a count of 490 gives none.
    const char* key = (flags & kHuLiuLiuTi) ? "liuliuti" : huCount >= kHuCap ? "lazi" : nullptr;
    if (key && gender <= 1) CGlobalUnits::getInstance()->PlayGameSound(GenderVoiceFile(gender, key, 0).c_str());
}

void CZivIzedMJScene::PlayBuhuaSound(uint16_t chair) {
    const int gender = ChairGender(chair);
    if (gender >= 0) CGlobalUnits::getInstance()->PlayGameSound(GenderVoiceFile(gender, "buhua", 0).c_str());
}

// ---------------------------------------------------------------------------------------------------
// Friend room and the result panel

void CZivIzedMJScene::SetCustomRuleTexts(gx::Node* panel) { SetText(TLSeekNodeByName(panel, "custom_rule"), ""); }

void CZivIzedMJScene::UpdateGameEndHua(bool show) {
    gx::Node* panel = ResultPanel();
    if (!panel) return;
    for (uint16_t i = 0; i < m_playerCount && i < mjt::kChairs; ++i) {
        gx::Node* row = m_resultRow[i];
        // Back on the details, a chair without any (no hu count, the chengbao chair) keeps its panel hidden.
        const uint16_t banker = m_bankerChair < m_playerCount ? m_bankerChair : 0;
        // Rows start at the banker and step backwards through the chairs. With four players and
        // banker 1, rows 0 to 3 show chairs 1, 0, 3 and 2. Adding m_playerCount keeps the
        // difference from going negative.
        const auto chair = static_cast<uint16_t>((banker + m_playerCount - i) % m_playerCount);
        if (gx::Node* detail = row ? TLSeekNodeByName(row, "R_Panel_Detail") : nullptr)
            detail->setVisible(!show && HasEndDetail(chair));
        const std::string name = Numbered("R_Panel_Flower%d", i + 1);
        gx::Node* flowers = row ? TLSeekNodeByName(row, name.c_str()) : nullptr;
        // The flower panel may sit inside the row or directly under the result panel, so the
        // second place is tried when the first has none.
        if (!flowers) flowers = TLSeekNodeByName(panel, name.c_str());
        if (flowers) flowers->setVisible(show);
    }
}

bool CZivIzedMJScene::HasEndDetail(uint16_t c) const {
    return c < mjt::kChairs && m_end.score[c].huCount != 0 && c != m_end.chengbaoChair;
}

bool CZivIzedMJScene::FillEndDetail(gx::Node* row, uint16_t c) {
    if (!HasEndDetail(c)) return false;
    const ZIVIZED_ScoreBlock& s = m_end.score[c];
    std::string tai, total;
    // A hand at exactly 500 with no second value is shown as a limit hand: the first nonzero item
    // from 16 to 24 gives its name, without a number, and the total is the fixed text for 500.
    if (s.huCount == kHuCap && s.secondValue == 0) {
        for (int i = 16; i <= kZivIzedTaiItems; ++i)
            if (s.taiItems[i - 1] != 0) {
                tai = ConfigText(Numbered("RESULT_TAI_%d", i).c_str()) + " ";
                break;
            }
        total = ConfigText("RESULT_SUM") + "500" + ConfigText("RESULT_HU") + " " + ConfigText("RESULT_TAI_MAX");
    } else {
        for (int i = 1; i <= kZivIzedTaiItems; ++i)
            if (s.taiItems[i - 1] != 0)
                tai += ConfigText(Numbered("RESULT_TAI_%d", i).c_str()) + std::to_string(s.taiItems[i - 1]) + " ";
        for (int j = 1; j <= kZivIzedHuItems; ++j)
            if (s.huItems[j - 1] != 0)
                total += ConfigText(Numbered("RESULT_HU_%d", j).c_str()) + std::to_string(s.huItems[j - 1]) + " ";
        // The raw count is rounded up to tens and held at the cap: 234 shows as 240, while 496
        // becomes 500 and so also gets the limit text.
        const uint16_t sum = m_logic.GetJieSuanHuCount(s.huCount, kHuCap);
        total += "(" + ConfigText("RESULT_SUM") + std::to_string(sum) + ConfigText("RESULT_HU");
        if (sum >= kHuCap) total += " " + ConfigText("RESULT_TAI_MAX");
        total += ")";
    }
    SetText(TLSeekNodeByName(row, "TaiCount"), tai);
    SetText(TLSeekNodeByName(row, "TotalHuCount"), total);
    return true;
}

bool CZivIzedMJScene::OnZivIzedGameEnd(const void* data, uint16_t size) {
    ZIVIZED_CMD_S_GameEnd r;
    if (!ReadZivIzedGameEnd(data, size, m_playerCount, r)) return false;
    ASSERT_MJ(size == kZivIzedGameEndSize);
    // HasEndDetail and FillEndDetail read m_end, so it is stored before the rows are switched or
    // filled. The flower view is reset as well, so the first press of the button shows the
    // flowers.
    m_end = r;
    m_endFlowers = false;
    UpdateGameEndHua(false);
    mjt::FriendGameEnd e;
    e.taskDone = r.longDelay;
    e.drawn = r.endKind == 1;
    e.provideChair = r.provideChair;
    e.chengbaoChair = r.chengbaoChair;
    e.huCard = r.huCard;
    std::memcpy(e.huFlags, r.huFlags, sizeof e.huFlags);
    std::memcpy(e.bankrupt, r.bankrupt, sizeof e.bankrupt);
    std::memcpy(e.handCount, r.handCount, sizeof e.handCount);
    // Copied row by row with the width of the source row, so the two hand arrays need not have
    // rows of equal length. The scoring items are not put into e; FillEndDetail takes them from
    // m_end.
    for (int c = 0; c < mjt::kChairs; ++c)
        std::memcpy(e.hands[c], r.hands[c], sizeof r.hands[c]);
    std::memcpy(e.score, r.friendScore, sizeof e.score);
    e.baseScore = r.baseScore;
    std::memcpy(e.goldChange, r.goldChange, sizeof e.goldChange);
    ShowFriendGameEnd(e);
    return true;
}

} // namespace mahjong
