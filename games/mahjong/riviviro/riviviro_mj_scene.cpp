/*
 * Turns the server's messages and snapshots for RiviViro into state and views of the template
 * table. OnSocketRead and OnSocketSubGameScene pick a handler; the records laid out differently
 * here are checked in full by a reader first, then either applied directly or rebuilt in the
 * template's layout and passed to MJSceneBase. A handler returning false means the record was
 * refused. Offers are kept in the m_offer fields beside the menu they open, and the end record
 * stays in m_ykEnd because the result rows and badges are filled from it.
 */
#include "games/mahjong/riviviro/riviviro_mj_scene.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/state/game_kinds.h"
#include "core/state/global_units.h"
#include "core/state/records.h"
#include "core/util/node_search.h"
#include "core/util/text_util.h"
#include "engine/actions.h"
#include "engine/random.h"
#include "engine/widgets/widget.h"
#include "games/mahjong/table/mj_table_ui.h"

namespace mahjong {
namespace {

using mjcore::ASSERT_MJ;
using mjcore::SetText;
using mjcore::Show;

// The gang bit of an operation mask. OnSubOperateResult uses it both to test the follow mask and
// as the whole offer it then shows.
constexpr uint8_t kGang = 0x10;

// Anything but 0 gives the man's folder, so callers drop genders above 1 before they get here.
const char* GenderFolder(int gender) { return gender == 0 ? "woman" : "man"; }

// One of the two voice sets, at random for every voice.
int VoiceSet() { return static_cast<int>(gx::lrand48() % 2) + 1; }

// Gender 1, set 2 and "hu" give Game/RiviViro_MJ/sound/man/2/hu.mp3. The set is a parameter, not
// drawn here, so that two voices of one win can share it.
void PlayVoice(int gender, int set, const char* name) {
    char file[128];
    std::snprintf(file, sizeof file, "Game/RiviViro_MJ/sound/%s/%d/%s.mp3", GenderFolder(gender), set, name);
    CGlobalUnits::getInstance()->PlayGameSound(file);
}

} // namespace

// The record has a variable length: 8 fixed bytes, then as many tiles as the own chair's count.
// With 14 tiles it needs 22 bytes, with 13 only 21.
bool ReadYKStartOut(const void* data, uint16_t size, uint16_t players, uint16_t own,
                    YKMJ_CMD_S_StartOut& out) {
    constexpr uint16_t kHead = offsetof(YKMJ_CMD_S_StartOut, ownHand);
    if (data == nullptr || size < kHead) return false;
    YKMJ_CMD_S_StartOut r = {};
    std::memcpy(&r, data, kHead);
    if (!mjt::IsTableChair(r.currentChair, players, false)) return false;
    // The counts are checked before one of them is used as a copy length into the 14 tiles of
    // ownHand.
    for (uint16_t c = 0; c < players && c < mjt::kChairs; ++c)
        if (r.handCount[c] > mjt::kMaxHand) return false;
    // A chair outside the four seats has no hand of its own, so the fixed part alone is enough and
    // ownHand stays zero.
    const uint8_t n = own < mjt::kChairs ? r.handCount[own] : 0;
    if (size < kHead + n) return false;
    std::memcpy(r.ownHand, static_cast<const uint8_t*>(data) + kHead, n);
    if (!mjt::AreTiles(r.ownHand, n)) return false;
    out = r;
    return true;
}

bool ReadYKSendCard(const void* data, uint16_t size, uint16_t players, YKMJ_CMD_S_SendCard& out) {
    YKMJ_CMD_S_SendCard r;
    if (!mjt::CopyRecord(data, size, r) || !mjt::IsTableChair(r.currentChair, players, false)) return false;
    if (!mjt::IsTileByte(r.card, true) || r.handCount > mjt::kMaxHand) return false;
    out = r;
    return true;
}

bool ReadYKOperateNotify(const void* data, uint16_t size, uint16_t players, YKMJ_CMD_S_OperateNotify& out) {
    YKMJ_CMD_S_OperateNotify r;
    if (!mjt::CopyRecord(data, size, r) || !mjt::IsTableChair(r.resumeChair, players, true)) return false;
    if (!mjt::IsTileByte(r.operateCard, true)) return false;
    out = r;
    return true;
}

bool ReadYKHuResult(const void* data, uint16_t size, uint16_t players, YKMJ_CMD_S_HuResult& out) {
    YKMJ_CMD_S_HuResult r;
    if (!mjt::CopyRecord(data, size, r) || !mjt::IsTableChair(r.provideChair, players, true)) return false;
    if (!mjt::AreHands(r.handCount, r.hands, players)) return false;
    out = r;
    return true;
}

bool ReadYKGameEnd(const void* data, uint16_t size, uint16_t players, YKMJ_CMD_S_GameEnd& out) {
    YKMJ_CMD_S_GameEnd r;
    if (!mjt::CopyRecord(data, size, r)) return false;
    // Each of the three chairs may be "no chair", as in a drawn game, but any other value must be
    // a seat of this table.
    for (uint16_t chair : {r.winChair, r.provideChair, r.contractChair})
        if (!mjt::IsTableChair(chair, players, true)) return false;
    if (!mjt::AreHands(r.handCount, r.hands, players)) return false;
    out = r;
    return true;
}

// Records for another main command are ignored and count as handled. The subs listed here go to
// RiviViro's handlers; the rest fall through to the template.
bool CRiviViroMJScene::OnSocketRead(uint16_t main, uint16_t sub, void* data, uint16_t size) {
    if (main != mjt::kMain) return true;
    switch (sub) {
    case mjt::SUB_S_GAME_START:
        // The full length is required first, because WithMagic is pointed at byte 11 of the
        // record.
        if (size < sizeof(YKMJ_CMD_S_GameStart)) return false;
        return WithMagic(data, size, 11, [&] { return MJSceneBase::OnSocketRead(main, sub, data, size); });
    case mjt::SUB_S_START_OUT:
        return OnSubStartOut(data, size);
    case mjt::SUB_S_SEND_CARD:
        return OnSubSendCard(data, size);
    case mjt::SUB_S_OPERATE_NOTIFY:
        return OnSubOperateNotify(data, size);
    case mjt::SUB_S_OPERATE_RESULT:
        return OnSubOperateResult(data, size);
    case mjt::SUB_S_HU_RESULT:
        return OnSubHuResult(data, size);
    case mjt::SUB_S_GAME_END:
        return OnSubGameEnd(data, size);
    case SUB_S_CHENGBAO_TIP:
        return OnSubChengBaoTip();
    case mjt::SUB_S_REPLACE_CARD:
    case mjt::SUB_S_TEST_CONTROL:
        // Not RiviViro's: taken like any sub the table does not know.
        ASSERT_MJ(false);
        return true;
    default:
        return MJSceneBase::OnSocketRead(main, sub, data, size);
    }
}

// Starts play from the dealt hands: the deal is ended, the counts and own tiles are replaced, and
// the chair to move gets the clock. Nothing is changed until the reader has accepted the record.
bool CRiviViroMJScene::OnSubStartOut(const void* data, uint16_t size) {
    YKMJ_CMD_S_StartOut r;
    if (!ReadYKStartOut(data, size, m_playerCount, m_myChair, r)) return false;
    m_gameStatus = GS_YK_PLAY;
    EndDealForPlay();
    SetMagicCardUI(m_magicCard, false);
    m_currentChair = r.currentChair;
    std::memcpy(m_handCount, r.handCount, sizeof m_handCount);
    // Cleared first so that slots past the new count hold 0 and no tile of an earlier hand.
    std::memset(m_ownHand, 0, sizeof m_ownHand);
    const bool ownTurn = IsMyselfChair(m_currentChair);
    if (m_myChair < mjt::kChairs) {
        const uint8_t n = m_handCount[m_myChair];
        std::memcpy(m_ownHand, r.ownHand, n);
        // The tile the banker drew stays last.
        const uint8_t sorted = ownTurn && n > 0 ? static_cast<uint8_t>(n - 1) : n;
        LogicSortCard(m_ownHand, sorted);
    }
    RecountOwnHand();
    DrawHands();
    if (ownTurn) {
        // With a full hand of 14 the unsorted tile sits in slot 13, which is why the sort above
        // must leave it alone.
        m_lastDrawnCard = m_ownHand[mjt::kMaxHand - 1];
        if (r.operateMask != 0) {
            m_offerMask = r.operateMask;
            m_offerCard = m_lastDrawnCard;
            m_offerTai = r.taiCount;
            ShowOperateNotify(r.operateMask, m_lastDrawnCard, r.taiCount);
        }
    }
    SetGameClock(m_currentChair, mjt::CLOCK_TURN, m_discardTime);
    UpdateTouchForTurn();
    return true;
}

// Lets the template perform the draw, then adds the offer that RiviViro carries in the same
// record.
bool CRiviViroMJScene::OnSubSendCard(const void* data, uint16_t size) {
    YKMJ_CMD_S_SendCard r;
    if (!ReadYKSendCard(data, size, m_playerCount, r)) return false;
    // The template's draw without its flower branch.
    mjt::MJ_CMD_S_SendCard draw = {};
    draw.currentChair = r.currentChair;
    // Has to be set explicitly: the zeroed record would otherwise name chair 0.
    draw.flowerChair = mjt::kNoChair;
    draw.card = r.card;
    draw.handCount = r.handCount;
    if (!MJSceneBase::OnSubSendCard(&draw, sizeof draw)) return false;
    // The offer belongs to the player who drew, so other chairs and onlookers skip it. The mask is
    // stored even when it is 0, which replaces an earlier offer.
    if (IsMyselfChair(r.currentChair) && !IsLookon()) {
        m_offerMask = r.operateMask;
        m_offerCard = r.card;
        m_offerTai = r.taiCount;
        ShowOperateNotify(r.operateMask, r.card, r.taiCount);
    }
    return true;
}

bool CRiviViroMJScene::OnSubOperateNotify(const void* data, uint16_t size) {
    YKMJ_CMD_S_OperateNotify r;
    if (!ReadYKOperateNotify(data, size, m_playerCount, r)) return false;
    // While the own seat is in trustee mode, or when nothing is offered, the record is accepted
    // without touching the menu, the stored offer or the clock.
    if (m_ownTrustee || r.operateMask == 0) return true;
    // The resume chair is only what the server expects to happen next; the turn does not move.
    ASSERT_MJ(m_outCardChair != mjt::kNoChair ? r.resumeChair == m_outCardChair
                                              : !IsMyselfChair(r.resumeChair));
    m_offerMask = r.operateMask;
    m_offerCard = r.operateCard;
    m_offerTai = r.taiCount;
    ShowOperateNotify(r.operateMask, r.operateCard, r.taiCount);
    // The clock points at the own chair for the time to answer, while m_currentChair keeps its
    // value.
    SetGameClock(m_myChair, mjt::CLOCK_TURN, m_operateTime);
    return true;
}

bool CRiviViroMJScene::OnSubOperateResult(const void* data, uint16_t size) {
    YKMJ_CMD_S_OperateResult r;
    if (!mjt::CopyRecord(data, size, r)) return false;
    // The template's record is the first seven bytes.
    if (!MJSceneBase::OnSubOperateResult(data, static_cast<uint16_t>(sizeof(mjt::MJ_CMD_S_OperateResult))))
        return false;
    // Runs after the template has applied the operation, since it depends on the current chair
    // that leaves behind. Only the gang bit is taken from the follow mask; its other bits open
    // nothing here.
    if (IsMyselfChair(m_currentChair) && !m_ownTrustee && (r.followMask & kGang))
        ShowOperateNotify(kGang, 0, 0);
    return true;
}

bool CRiviViroMJScene::OnSubHuResult(const void* data, uint16_t size) {
    YKMJ_CMD_S_HuResult r;
    if (!ReadYKHuResult(data, size, m_playerCount, r)) return false;
    ASSERT_MJ(size == sizeof r && r.provideChair != mjt::kNoChair && r.huCard != 0);
    mjt::HuShown h;
    h.provideChair = r.provideChair;
    h.huCard = r.huCard;
    // The template's win view takes one value a chair; here that is the tai count, which
    // PlayWinVoice later receives as tai.
    for (int c = 0; c < mjt::kChairs; ++c) {
        h.value[c] = r.taiCount[c];
        h.huFlags[c] = r.huFlags[c];
        h.handCount[c] = r.handCount[c];
        std::memcpy(h.hands[c], r.hands[c], sizeof r.hands[c]);
    }
    ShowHuResult(h);
    return true;
}

// Plays two voices for a win: how it was won, then the kind of hand through RunWinVoiceStep. A
// chair that is its own provider drew the tile itself. The set is drawn once and captured by
// value, so both voices come from the same one.
void CRiviViroMJScene::PlayWinVoice(uint16_t chair, uint16_t provider, uint32_t flags, uint16_t tai) {
    const tagUserInfo* user = TableUser(chair);
    if (chair >= m_playerCount || !user || user->cbGender > 1) return;
    const int gender = user->cbGender, set = VoiceSet();
    const char* name =
        chair == provider ? (flags & 0x04 ? "gang_hua" : "zimo") : (flags & 0x08 ? "qiang_gang_hu" : "hu");
    PlayVoice(gender, set, name);
    RunWinVoiceStep(chair, 0.5f, [this, flags, tai, gender, set] { PlayHuRightSound(flags, tai, gender, set); });
}

void CRiviViroMJScene::PlayHuRightSound(uint32_t flags, uint16_t tai, int gender, int set) {
    if (gender > 1 || set > 2) return;
    // The first matching flag wins, so the order is the priority: flags 0x900 give "qing_yi_se",
    // and 0x410 gives "hun_yi_se". With none of the four set, the tai count picks the voice, 3 tai
    // playing "fan_3".
    const char* name = flags & 0x800   ? "qing_yi_se"
                       : flags & 0x100 ? "qi_dui"
                       : flags & 0x400 ? "hun_yi_se"
                       : flags & 0x10  ? "diao_tou"
                                       : nullptr;
    if (name) {
        PlayVoice(gender, set, name);
        return;
    }
    char fan[16];
    std::snprintf(fan, sizeof fan, "fan_%d", tai);
    PlayVoice(gender, set, fan);
}

bool CRiviViroMJScene::OnSubGameEnd(const void* data, uint16_t size) {
    YKMJ_CMD_S_GameEnd r;
    if (!ReadYKGameEnd(data, size, m_playerCount, r)) return false;
    // Stored before the result is shown, because FillResultDetail and ResultBadge read the tai
    // details and the contracting chair from here, not from EndShown.
    m_ykEnd = r;
    ShowGameEnd(mjt::EndShownOf(r, [&r](int c) { return c == r.winChair; }));
    return true;
}

void CRiviViroMJScene::FillResultDetail(gx::Node* row, uint16_t c, const mjt::EndShown&) {
    // The second own-row mark belongs to the four-seat rows; the short tables' rows ship it showing.
    Show(TLSeekNodeByName(row, "me2"), m_playerCount == 4 && IsMyselfChair(c));
    gx::Node* panel = TLSeekNodeByName(row, "R_Panel_Detail");
    const YKMJ_TaiDetail& d = m_ykEnd.detail[c];
    Show(panel, d.shown != 0);
    if (!panel || d.shown == 0) return;
    const char* plist = m_settings.configPlist;
    std::string items;
    // Plist keys count from 1 and the array from 0: item[4] is labelled by RESULT_TAI_5. Items of
    // 0 are left out.
    for (int i = 1; i <= 16; ++i) {
        if (d.item[i - 1] == 0) continue;
        char key[24];
        std::snprintf(key, sizeof key, "RESULT_TAI_%d", i);
        items += GetPlistText(key, plist) + std::to_string(d.item[i - 1]) + " ";
    }
    // The shown total is capped at 8. A total of 11 adds the maximum note to the items and shows
    // 8; a total of exactly 8 gets no note.
    int total = d.totalTai;
    if (total > 8) {
        items += "(" + GetPlistText("RESULT_TAI_MAX", plist) + "8) ";
        total = 8;
    }
    SetText(TLSeekNodeByName(row, "TaiCount"), items);
    SetText(TLSeekNodeByName(row, "TotalHuCount"), std::to_string(total) + GetPlistText("RESULT_TAI", plist));
}

// A winner's badge tells a self-drawn win from one on another's tile. Among the others only the
// provider gets one, and it changes if that chair is also the contracting one; a contracting chair
// that provided nothing gets none.
std::string CRiviViroMJScene::ResultBadge(uint16_t c, const mjt::EndShown& e) const {
    if (e.won[c]) return c == e.provideChair ? "majiang/end_zimo.png" : "majiang/end_hu.png";
    if (c == e.provideChair)
        return c == m_ykEnd.contractChair ? "majiang/end_chengbao.png" : "majiang/end_pao.png";
    return "";
}

// With two players the numbers go up in twos, so row 1 shows wind 2; otherwise the row is the
// number.
int CRiviViroMJScene::ResultWindNumber(uint16_t, int row) const { return m_playerCount == 2 ? 2 * row : row; }

void CRiviViroMJScene::PlayEndSound(const mjt::EndShown& e) {
    // A viewer without a seat counts as not having won. A seat that neither won nor provided the
    // tile hears the losing sound as well.
    const bool won = m_myChair < mjt::kChairs && e.won[m_myChair];
    CGlobalUnits& g = *CGlobalUnits::getInstance();
    if (won)
        g.PlayGameSound("majiang/sound/m_FangPaoYing.mp3");
    else if (e.provideChair == mjt::kNoChair)
        g.PlayGameSound("majiang/sound/m_HuangZhuang.mp3");
    else
        g.PlayGameSound("majiang/sound/m_FangPaoShu.mp3");
}

void CRiviViroMJScene::ResetGameExtras() {
    MJMagicScene::ResetGameExtras();
    m_chengBaoTip = 0;
}

bool CRiviViroMJScene::OnSubChengBaoTip() {
    // Only a tip still at 0 is raised, so a value restored from a snapshot is not overwritten.
    if (m_chengBaoTip == 0) m_chengBaoTip = 1;
    return true;
}

bool CRiviViroMJScene::OnSocketSubGameScene(uint8_t status, bool looker, void* data, uint16_t size) {
    switch (status) {
    case mjt::GS_MJ_DICE:
    case mjt::GS_MJ_DEAL:
        m_gameStatus = status;
        // In the dice and deal snapshots the magic tile is at byte 9, against byte 10 in the
        // playing one.
        return WithMagic(data, size, 9,
                         [&] { return MJSceneBase::OnSocketSubGameScene(status, looker, data, size); });
    case GS_YK_PLAY:
        m_gameStatus = status;
        return RestorePlaying(data, size);
    case mjt::GS_MJ_FREE:
        return MJSceneBase::OnSocketSubGameScene(status, looker, data, size);
    default:
        // Not a status of RiviViro: taken like any status the table does not know.
        m_gameStatus = status;
        ASSERT_MJ(false);
        return true;
    }
}

// Rebuilds the 409-byte playing snapshot field by field at fixed offsets. The length check covers
// them all, the last being the four trustee bytes at 405 to 408.
bool CRiviViroMJScene::RestorePlaying(const void* data, uint16_t size) {
    if (data == nullptr || size < kRiviViroStatusPlaySize) return false;
    const auto* in = static_cast<const uint8_t*>(data);
    // Joins two bytes with the low one first: 0x02 then 0x01 gives 0x0102.
    auto u16 = [in](int at) { return static_cast<uint16_t>(in[at] | in[at + 1] << 8); };
    // Into the template's layout (no flowers, enjoined item or enter-bao), so that its reader checks it.
    mjt::MJ_CMD_S_StatusPlay p = {};
    p.showBaseScore = in[0];
    p.showRoundWind = in[1];
    std::memcpy(p.dice, in + 2, 4);
    p.bankerChair = u16(6);
    p.currentChair = u16(8);
    p.flowerChair = mjt::kNoChair;
    p.taskNumber = in[11];
    p.leftCount = in[12];
    p.roundWind = in[13];
    p.roundWindCounter = in[14];
    p.offerCard = in[16];
    p.offerMask = in[17];
    p.offerTai = in[18];
    p.outCardChair = u16(19);
    p.outCard = in[21];
    std::memcpy(p.discardCount, in + 22, 4);
    std::memcpy(p.discards, in + 26, sizeof p.discards);
    std::memcpy(p.handCount, in + 282, 4);
    std::memcpy(p.ownHand, in + 286, mjt::kMaxHand);
    std::memcpy(p.weaveCount, in + 301, 4);
    std::memcpy(p.weaves, in + 305, sizeof p.weaves);
    uint32_t elapsed = 0;
    // Copied by bytes because offset 401 is not aligned for a 32-bit read.
    std::memcpy(&elapsed, in + 401, sizeof elapsed);
    p.elapsedMs = elapsed;
    std::memcpy(p.trustee, in + 405, 4);
    const uint8_t tip = in[15];
    if (!WithMagic(data, size, 10, [&] { return RestorePlayAs(GS_YK_PLAY, &p, sizeof p); })) return false;
    // Skipped when the snapshot is refused. Coming after the restore, it also holds if
    // ResetGameExtras runs on the way and clears the tip.
    m_chengBaoTip = tip;
    return true;
}

// Must run before the factory is asked for a table of kind 41.
void registerRiviViroGameKinds() { game_kinds::registerScene<CRiviViroMJScene>(kRiviViroKind); }

} // namespace mahjong
