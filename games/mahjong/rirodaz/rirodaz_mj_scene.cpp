/*
 * Handles the RirOdaz messages that differ from the template table's and passes the others to the
 * template scene. Differing records are size-checked, copied or rebuilt in the template's layout,
 * then given to its shared apply and show steps, with the byte offset of the magic tile passed
 * along where a message carries one. The end record must be in m_rirEnd before the result is
 * shown, because the detail rows and badges are filled from it.
 */
#include "games/mahjong/rirodaz/rirodaz_mj_scene.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/state/game_kinds.h"
#include "core/state/global_units.h"
#include "core/state/records.h"
#include "core/util/node_search.h"
#include "core/util/text_util.h"
#include "engine/random.h"
#include "engine/widgets/widget.h"
#include "games/mahjong/table/mj_table_ui.h"

namespace mahjong {
namespace {

using mjcore::ASSERT_MJ;
using mjcore::SetText;
using mjcore::Show;

// Indexed by gender, so a caller must rule out values above 1 first, as PlayWinVoice does.
const char* const kGenderFolder[2] = {"woman", "man"};

// The pattern must take exactly one int; "RESULT_TAI_%d" with 3 gives "RESULT_TAI_3". Keys longer
// than 31 characters are cut.
std::string Keyed(const char* pattern, int n) {
    char key[32];
    std::snprintf(key, sizeof key, pattern, n);
    return key;
}

} // namespace

// Works on a local copy, so the caller's record is unchanged when a check fails.
bool ReadRirOdazGameEnd(const void* data, uint16_t size, uint16_t players, RirOdaz_CMD_S_GameEnd& out) {
    RirOdaz_CMD_S_GameEnd r;
    if (!mjt::CopyRecord(data, size, r)) return false;
    if (!mjt::IsTableChair(r.provideChair, players, true) ||
        !mjt::IsTableChair(r.contractChair, players, true))
        return false;
    if (!mjt::AreHands(r.handCount, r.hands, players)) return false;
    out = r;
    return true;
}

bool CRirOdazMJScene::OnSocketRead(uint16_t main, uint16_t sub, void* data, uint16_t size) {
    if (main != mjt::kMain) return true;
    switch (sub) {
    case mjt::SUB_S_GAME_START:
        // The size is checked against this game's own record before the template handler sees the
        // data; the magic tile is at byte 11.
        if (size < sizeof(RirOdaz_CMD_S_GameStart)) return false;
        return WithMagic(data, size, 11, [&] { return MJSceneBase::OnSocketRead(main, sub, data, size); });
    case mjt::SUB_S_START_OUT:
        return OnSubStartOut(data, size);
    case mjt::SUB_S_HU_RESULT:
        return OnSubHuResult(data, size);
    case mjt::SUB_S_GAME_END:
        return OnSubGameEnd(data, size);
    default:
        return MJSceneBase::OnSocketRead(main, sub, data, size);
    }
}

bool CRirOdazMJScene::OnSocketSubGameScene(uint8_t status, bool looker, void* data, uint16_t size) {
    // The dice, deal and flower snapshots are the template's with the magic tile in a spare byte.
    int magicAt = -1;
    if (status == mjt::GS_MJ_DICE || status == mjt::GS_MJ_DEAL) magicAt = 9;
    if (status == mjt::GS_MJ_FLOWER) magicAt = 10;
    if (status == mjt::GS_MJ_PLAY) {
        m_gameStatus = status;
        if (data == nullptr || size < kRirOdazStatusPlaySize) return false;
        const auto* in = static_cast<const uint8_t*>(data);
        // Into the template's layout, with no flowers, so that its reader checks every field.
        uint8_t play[sizeof(mjt::MJ_CMD_S_StatusPlay)] = {};
        // This game's snapshot has no flower fields: its weaves begin where the template's flowers
        // would. The copy is therefore made in two parts, and the gap between the two offsets
        // stays zero.
        constexpr size_t kFlowersAt = offsetof(mjt::MJ_CMD_S_StatusPlay, flowerCount);
        constexpr size_t kWeavesAt = offsetof(mjt::MJ_CMD_S_StatusPlay, weaveCount);
        // kRirOdazStatusPlaySize must cover both copies, kFlowersAt bytes plus everything from
        // kWeavesAt to the end of play, or the second would read past the message.
        std::memcpy(play, in, kFlowersAt);
        // The replace-tile chair stands where the template's flower chair does: while one is named the turn
        // is not the current chair's to time.
        std::memcpy(play + kWeavesAt, in + kFlowersAt, sizeof play - kWeavesAt);
        // Offset 12 counts in the message as received, not in the rebuilt copy. The lambda holds
        // play by reference, so it must run before this block ends.
        return WithMagic(data, size, 12, [&] { return RestorePlay(play, sizeof play); });
    }
    // Any other status has no magic byte to pick up and goes to the template unchanged.
    if (magicAt < 0) return MJSceneBase::OnSocketSubGameScene(status, looker, data, size);
    m_gameStatus = status;
    return WithMagic(data, size, static_cast<uint16_t>(magicAt),
                     [&] { return MJSceneBase::OnSocketSubGameScene(status, looker, data, size); });
}

bool CRirOdazMJScene::OnSubStartOut(const void* data, uint16_t size) {
    // The bytes read: the current chair, the hand counts and the own hand.
    constexpr uint16_t kRead = offsetof(mjt::MJ_CMD_S_StartOut, flowerCount);
    // A message that stops before the flower fields is accepted, since nothing after them is used.
    if (data == nullptr || size < kRead) return false;
    mjt::MJ_CMD_S_StartOut r = {};
    std::memcpy(&r, data, kRead);
    if (!mjt::IsTableChair(r.currentChair, m_playerCount, false)) return false;
    // A count above kMaxHand refuses the whole message before any of it is applied to the table.
    for (uint16_t c = 0; c < m_playerCount && c < mjt::kChairs; ++c)
        if (r.handCount[c] > mjt::kMaxHand) return false;
    mjt::MJ_WideStartOut w = mjt::Widen(r);
    // The message brings no flowers and r holds zeros for them, so the table's present ones are
    // filled in; otherwise the record would be applied with empty flowers.
    std::memcpy(w.flowerCount, m_flowerCount, sizeof w.flowerCount);
    for (int c = 0; c < mjt::kChairs; ++c)
        std::memcpy(w.flowers[c], m_flowers[c], sizeof w.flowers[c]);
    return ApplyStartOut(w);
}

bool CRirOdazMJScene::OnSubHuResult(const void* data, uint16_t size) {
    RirOdaz_CMD_S_HuResult r;
    // Longer records are read as far as the layout goes; shorter ones are refused.
    if (!mjt::ReadHuResultValues(data, size, m_playerCount, r)) return false;
    ASSERT_MJ(size == sizeof r && r.provideChair != mjt::kNoChair && r.huCard != 0);
    ShowHuResult(mjt::ShownOf(r));
    return true;
}

// The gender picks both the folder and the voice count, so an empty seat or a gender above 1 stays
// silent. The plain shout is only the fallback when no special clip fits.
void CRirOdazMJScene::PlayWinVoice(uint16_t chair, uint16_t, uint32_t flags, uint16_t value) {
    const tagUserInfo* user = TableUser(chair);
    if (!user || user->cbGender > 1) return;
    if (!PlayHuRightSound(flags, value, user->cbGender)) PlayPlainHuSound(user->cbGender);
}

bool CRirOdazMJScene::PlayHuRightSound(uint32_t flags, uint16_t value, int gender) {
    // The first match wins: a value of 100 or more outranks every flag, and flags 0x60 with a
    // value of 40 give "chr_duidui", because 0x40 is tested before 0x20.
    const char* voice = value >= 100    ? "chr_lazi"
                        : flags & 0x400 ? "chr_wude"
                        : flags & 0x40  ? "chr_duidui"
                        : flags & 0x20  ? "chr_kandang"
                                        : nullptr;
    if (!voice) return false;
    char file[128];
    std::snprintf(file, sizeof file, "%ssound/%s/%s.mp3", m_settings.folder, kGenderFolder[gender], voice);
    CGlobalUnits::getInstance()->PlayGameSound(file);
    return true;
}

void CRirOdazMJScene::PlayPlainHuSound(int gender) {
    // Entry 0 is the number of plain clips for this gender; zero means no sound, and also keeps
    // the modulo below from dividing by zero.
    const uint8_t n = m_huVoices[gender][0];
    if (n == 0) return;
    // With n = 3 the draw is 0, 1 or 2, which plays hu.mp3, hu_1.mp3 or hu_2.mp3, so the numbered
    // files run to n - 1.
    const int v = static_cast<int>(gx::lrand48() % n);
    char file[128];
    if (v != 0)
        std::snprintf(file, sizeof file, "%ssound/%s/hu_%d.mp3", m_settings.folder, kGenderFolder[gender], v);
    else
        std::snprintf(file, sizeof file, "%ssound/%s/hu.mp3", m_settings.folder, kGenderFolder[gender]);
    CGlobalUnits::getInstance()->PlayGameSound(file);
    CGlobalUnits::getInstance()->PlayGameSound("majiang/sound/op.mp3");
}

bool CRirOdazMJScene::OnSubGameEnd(const void* data, uint16_t size) {
    RirOdaz_CMD_S_GameEnd r;
    if (!ReadRirOdazGameEnd(data, size, m_playerCount, r)) return false;
    ASSERT_MJ(size == sizeof r);
    m_rirEnd = r;
    // A chair counts as a winner when its huFlags are nonzero, so one record can show several
    // winners.
    ShowGameEnd(mjt::EndShownOf(r, [&r](int c) { return r.huFlags[c] != 0; }));
    return true;
}

void CRirOdazMJScene::FillResultDetail(gx::Node* row, uint16_t c, const mjt::EndShown&) {
    gx::Node* panel = TLSeekNodeByName(row, "R_Panel_Detail");
    const RirOdaz_ScoreDetail& d = m_rirEnd.detail[c];
    Show(panel, d.huTotal != 0);
    // A chair with a zero total has its panel hidden, and its old texts are left as they are.
    if (!panel || d.huTotal == 0) return;
    const char* plist = m_settings.configPlist;
    const std::string tai = GetPlistText("RESULT_TAI", plist), hu = GetPlistText("RESULT_HU", plist);
    std::string taiText;
    // Keys count from 1 and the array from 0: a 2 in taiItem[2] adds the RESULT_TAI_3 text, then
    // "2" and the tai word. Zero items are skipped.
    for (int j = 1; j <= 6; ++j)
        if (d.taiItem[j - 1] != 0)
            taiText += GetPlistText(Keyed("RESULT_TAI_%d", j).c_str(), plist) +
                       std::to_string(d.taiItem[j - 1]) + tai + " ";
    SetText(TLSeekNodeByName(row, "TaiCount"), taiText);
    std::string huText;
    for (int k = 1; k <= 7; ++k)
        if (d.huItem[k - 1] != 0)
            huText +=
                GetPlistText(Keyed("RESULT_HU_%d", k).c_str(), plist) + std::to_string(d.huItem[k - 1]) + " ";
    // The text shows this settled count instead of the raw huTotal; from 100 up the RESULT_HU_MAX
    // text follows it inside the same bracket.
    const uint16_t sum = CRirOdazMJGameLogic::GetJieSuanHuCount(d.huTotal, 100);
    huText += "(" + GetPlistText("RESULT_SUM", plist) + std::to_string(sum) + hu;
    if (sum >= 100) huText += " " + GetPlistText("RESULT_HU_MAX", plist);
    SetText(TLSeekNodeByName(row, "TotalHuCount"), huText + ")");
}

// Winning is tested first, so a winner's badge ignores the contract chair. Among the others the
// contract chair comes before the provider: a chair that is both gets end_chengbao, not end_pao.
std::string CRirOdazMJScene::ResultBadge(uint16_t c, const mjt::EndShown& e) const {
    const bool provider = c == e.provideChair, contract = c == m_rirEnd.contractChair;
    if (e.won[c]) return provider ? "majiang/end_zimo.png" : "majiang/end_hu.png";
    if (provider) return contract ? "majiang/end_chengbao.png" : "majiang/end_pao.png";
    return contract ? "majiang/end_chengbao.png" : "";
}

void registerRirOdazGameKinds() { game_kinds::registerScene<CRirOdazMJScene>(kRirOdazKind); }

} // namespace mahjong
