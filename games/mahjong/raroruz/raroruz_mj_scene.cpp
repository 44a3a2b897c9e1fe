/*
 * Runs the RaroRuz table on top of the shared magic-tile scene and adds the seating of three
 * players at a table with four sides. The game start and the snapshots arrive in RaroRuz's own
 * layouts, are copied into the shared ones and then go to the shared handlers. Those that carry a
 * seating pass through WithSeats, which applies it before the handler draws anything. The facing
 * chair decides m_place, and m_place decides the view in which a chair is drawn, while the empty
 * wind decides the wind pictures.
 */
#include "games/mahjong/raroruz/raroruz_mj_scene.h"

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
using mjcore::SetPicture;
using mjcore::SetText;
using mjcore::Show;

bool IsWind(uint8_t wind) { return wind >= 0x31 && wind <= 0x34; }

// Gender 0 picks the woman folder, any other value the man folder.
void PlayVoice(int gender, const char* name) {
    char file[128];
    std::snprintf(file, sizeof file, "Game/RaroRuz_MJ/sound/%s/%s.mp3", gender == 0 ? "woman" : "man", name);
    CGlobalUnits::getInstance()->PlayGameSound(file);
}

} // namespace

bool ReadRaroRuzGameEnd(const void* data, uint16_t size, uint16_t players, RARORUZMJ_CMD_S_GameEnd& out) {
    // Read into a local first, so that a refused record leaves out untouched.
    RARORUZMJ_CMD_S_GameEnd r;
    if (!mjt::CopyRecord(data, size, r)) return false;
    if (!mjt::IsTableChair(r.provideChair, players, true) ||
        !mjt::IsTableChair(r.contractChair, players, true))
        return false;
    if (!mjt::AreHands(r.handCount, r.hands, players)) return false;
    out = r;
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Seats

bool CRaroRuzMJScene::InitUI() {
    // A three-player table starts with the places 0 to 2 taken and place 3 empty.
    m_facingChair = 1;
    TurnChairID();
    return MJMagicScene::InitUI();
}

// Gives the three chairs places out of four so that the one opposite the facing chair stays empty.
// Facing chair x takes place x, the next chair x + 1 and the last x + 3 modulo 4, which leaves x +
// 2 free. With x = 2, chair 2 sits at 2, chair 0 at 3 and chair 1 at 1, so place 0 is empty. At
// other player counts m_place is left alone.
void CRaroRuzMJScene::TurnChairID() {
    if (m_playerCount != 3 || m_facingChair >= 3) return;
    const uint16_t x = m_facingChair;
    m_place[x] = x;
    m_place[(x + 1) % 3] = static_cast<uint16_t>(x + 1);
    m_place[(x + 2) % 3] = static_cast<uint16_t>((x + 3) % 4);
}

uint16_t CRaroRuzMJScene::SwitchViewChairID4Player(uint16_t chair) const {
    if (chair >= 3 || m_myChair >= 3) return mjt::kNoChair;
    // The added 4 keeps the difference from going negative, and one's own chair always comes out
    // as view 0. With places 0, 1 and 2 and my chair 2, chair 0 is in view (0 + 4 - 2) % 4 = 2.
    return static_cast<uint16_t>((m_place[chair] + 4 - m_place[m_myChair]) % 4);
}

uint16_t CRaroRuzMJScene::SwitchViewIDToChairID4Player(uint16_t view) const {
    if (view >= 4 || m_myChair >= 3) return mjt::kNoChair;
    const uint16_t p = (view + m_place[m_myChair]) % 4;
    // The view of the empty place matches no chair and ends in kNoChair, so callers must expect a
    // view without a player.
    for (uint16_t c = 0; c < m_playerCount && c < 3; ++c)
        if (m_place[c] == p) return c;
    return mjt::kNoChair;
}

uint16_t CRaroRuzMJScene::SwitchViewChairID(uint16_t chair, bool raw) const {
    // raw passes over the three-player places and asks for the base mapping.
    if (m_playerCount == 3 && !raw) return SwitchViewChairID4Player(chair);
    return MJMagicScene::SwitchViewChairID(chair, raw);
}

uint16_t CRaroRuzMJScene::SwitchViewIDToChairID(uint16_t view, bool raw) const {
    if (m_playerCount == 3 && !raw) return SwitchViewIDToChairID4Player(view);
    return MJMagicScene::SwitchViewIDToChairID(view, raw);
}

void CRaroRuzMJScene::EventUserEnter(int chair) {
    if (chair >= 0 && chair < m_playerCount && static_cast<uint16_t>(chair) == GetMeChairID()) {
        // Must be set before the loop: the three-player mapping gives kNoChair as long as
        // m_myChair is 3 or more.
        m_myChair = static_cast<uint16_t>(chair);
        for (uint16_t c = 0; c < m_playerCount; ++c) {
            const uint16_t v = SwitchViewChairID(c);
            if (v != mjt::kNoChair) Show(m_user[v], true);
        }
    }
    MJMagicScene::EventUserEnter(chair);
}

void CRaroRuzMJScene::SetUserBankerFlag() {
    if (m_playerCount != 3) {
        MJMagicScene::SetUserBankerFlag();
        return;
    }
    // The pictures depend on both the empty wind and the banker, so without either the flags stay
    // as they are.
    if (!IsWind(m_emptyWind) || m_bankerChair >= 3) return;
    const int empty = m_emptyWind - 0x31;
    for (int i = 0; i < 3; ++i) {
        // Walks backwards from the banker, the order GetWindPos uses: banker 0 gives chairs 0, 2,
        // 1.
        const auto c = static_cast<uint16_t>((m_bankerChair - i + 3) % 3);
        const uint16_t v = SwitchViewChairID(c);
        if (v == mjt::kNoChair) break;
        char file[48];
        // Numbers from the empty wind on move up by one: with empty wind 0x33 the three chairs get
        // 0, 1 and 3. View 3 has its own variant of the picture.
        std::snprintf(file, sizeof file, "majiang/face_dir%d%d.png", i >= empty ? i + 1 : i, v == 3 ? 1 : 0);
        SetPicture(m_bankerFlag[v], file);
        Show(m_bankerFlag[v], true);
    }
}

void CRaroRuzMJScene::SetUserHuFlag(uint16_t chair, uint32_t flags) {
    const uint16_t v = SwitchViewChairID(chair);
    // The view can be kNoChair, so it is checked before it indexes m_user.
    if (v < mjt::kChairs) Show(TLSeekNodeByName(m_user[v], "huFlag"), flags != 0);
}

void CRaroRuzMJScene::HideHuFlags() {
    for (gx::Node* seat : m_user)
        Show(TLSeekNodeByName(seat, "huFlag"), false);
}

void CRaroRuzMJScene::ResetGameUIExtras() {
    MJMagicScene::ResetGameUIExtras();
    HideHuFlags();
}

// Applies a new seating and runs handle through WithMagic, as one step that either holds or is
// undone. When it returns false, the empty wind, the facing chair and the places are back at their
// old values. A facing chair of kNoChair keeps the present one.
template <class Handle>
bool CRaroRuzMJScene::WithSeats(uint8_t emptyWind, uint16_t facing, uint8_t magic, Handle handle) {
    // Only three players are placed by the facing chair; there a chair off the table has no place to give.
    // At two or four the byte is kept and changes nothing.
    if (m_playerCount == 3 && facing != mjt::kNoChair && facing >= m_playerCount) return false;
    const uint8_t emptyBefore = m_emptyWind;
    const uint16_t facingBefore = m_facingChair;
    uint16_t placesBefore[mjt::kChairs];
    std::memcpy(placesBefore, m_place, sizeof m_place);
    m_emptyWind = emptyWind;
    if (facing != mjt::kNoChair) m_facingChair = facing;
    // Has to follow the new facing chair and come before handle, which draws by the places set
    // here.
    TurnChairID();
    // The seats move with the places, so that every seat event after this lands where the chair's tiles
    // are drawn.
    const bool moved = std::memcmp(placesBefore, m_place, sizeof m_place) != 0;
    if (moved) LaySeats();
    if (WithMagic(&magic, 1, 0, handle)) {
        // The marks of the last win go once the message is accepted; a refused one leaves them
        // standing.
        HideHuFlags();
        return true;
    }
    m_emptyWind = emptyBefore;
    m_facingChair = facingBefore;
    // Copied back instead of worked out again, as TurnChairID returns early for a facing chair of
    // 3 or more and would leave the new places.
    std::memcpy(m_place, placesBefore, sizeof m_place);
    if (moved) LaySeats();
    return false;
}

// ---------------------------------------------------------------------------------------------------
// Messages

bool CRaroRuzMJScene::OnSocketRead(uint16_t main, uint16_t sub, void* data, uint16_t size) {
    if (main != mjt::kMain) return true;
    switch (sub) {
    case mjt::SUB_S_GAME_START:
        return OnSubGameStart(data, size);
    case mjt::SUB_S_HU_RESULT:
        return OnSubHuResult(data, size);
    case mjt::SUB_S_GAME_END:
        return OnSubGameEnd(data, size);
    case mjt::SUB_S_ENTER_BAO:
        // Accepted without effect, and kept from reaching the base handler.
        return true;
    case mjt::SUB_S_TEST_CONTROL:
        // Not RaroRuz's: taken like any sub the table does not know.
        ASSERT_MJ(false);
        return true;
    default:
        return MJMagicScene::OnSocketRead(main, sub, data, size);
    }
}

bool CRaroRuzMJScene::OnSubGameStart(const void* data, uint16_t size) {
    RARORUZMJ_CMD_S_GameStart r;
    if (!mjt::CopyRecord(data, size, r)) return false;
    // Zeroed first, so fields that RaroRuz's record does not fill reach the shared handler as 0.
    // The magic tile is not put in here but goes through WithSeats.
    mjt::MJ_CMD_S_GameStart start = {};
    start.baseScore = r.baseScore;
    start.twoThrows = r.twoThrows;
    start.bankerChair = r.bankerChair;
    start.taskNumber = r.taskNumber;
    std::memcpy(start.dice, r.dice, sizeof start.dice);
    return WithSeats(r.emptyWind, r.facingChair, r.magicCard, [&] {
        return MJSceneBase::OnSubGameStart(&start, static_cast<uint16_t>(sizeof start));
    });
}

bool CRaroRuzMJScene::OnSubHuResult(const void* data, uint16_t size) {
    RARORUZMJ_CMD_S_HuResult r;
    if (!mjt::ReadHuResultValues(data, size, m_playerCount, r)) return false;
    ASSERT_MJ(size == sizeof r && r.provideChair != mjt::kNoChair && r.huCard != 0);
    // Sets or clears the mark of each chair at the table, so several winners can be marked at once
    // and old marks vanish.
    for (uint16_t c = 0; c < m_playerCount; ++c)
        SetUserHuFlag(c, r.huFlags[c]);
    ShowHuResult(mjt::ShownOf(r));
    return true;
}

void CRaroRuzMJScene::PlayWinVoice(uint16_t chair, uint16_t provider, uint32_t flags, uint16_t value) {
    // Plays the shout after 0.2 s and the kind of win 0.5 s later. The second step is started from
    // inside the first, so when the first returns early the second never runs. The values are
    // captured by copy because the steps run after this call has returned.
    RunWinVoiceStep(chair, 0.2f, [=, this] {
        // Looked up when the step runs, not when it is queued, as the chair may have emptied in
        // between.
        const tagUserInfo* user = TableUser(chair);
        if (chair >= m_playerCount || !user || user->cbGender > 1) return;
        const int gender = user->cbGender;
        // The longest name, qiang_gang_hu, needs 14 bytes with its terminator.
        char name[16];
        // A winner who is also the provider drew the tile himself. Bit 0x04 matters only in that
        // case and 0x08 only for a tile from another chair.
        if (chair == provider)
            std::snprintf(name, sizeof name, "%s",
                          flags & 0x04 ? (gx::lrand48() % 2 ? "gang_hua2" : "gang_hua1") : "zimo");
        else
            std::snprintf(name, sizeof name, "%s",
                          flags & 0x08 ? "qiang_gang_hu" : (gx::lrand48() % 2 ? "hu2" : "hu1"));
        PlayVoice(gender, name);
        RunWinVoiceStep(chair, 0.5f, [this, flags, value, gender] { PlayHuRightSound(flags, value, gender); });
    });
}

void CRaroRuzMJScene::PlayHuRightSound(uint32_t flags, uint16_t value, int gender) {
    if (gender > 1) return;
    // The order matters: flags 0xC00 give 8huaqi, and a value of 300 or more counts only when
    // neither bit is set. Otherwise nothing is played.
    const char* name = flags & 0x800   ? "8huaqi"
                       : flags & 0x400 ? "4baiban"
                       : value >= 300  ? "la_zi"
                                       : nullptr;
    if (name) PlayVoice(gender, name);
}

void CRaroRuzMJScene::PlayBuhuaSound(uint16_t chair) {
    const tagUserInfo* user = TableUser(chair);
    if (!user) return;
    const long r = gx::lrand48() % 100;
    char name[16];
    // r runs from 0 to 99, so buhua0 comes up 60 times in 100, and buhua1 and buhua2 20 times
    // each.
    std::snprintf(name, sizeof name, "buhua%d", r < 60 ? 0 : r < 80 ? 1 : 2);
    PlayVoice(user->cbGender != 0 ? 1 : 0, name);
}

bool CRaroRuzMJScene::OnSubGameEnd(const void* data, uint16_t size) {
    RARORUZMJ_CMD_S_GameEnd r;
    if (!ReadRaroRuzGameEnd(data, size, m_playerCount, r)) return false;
    ASSERT_MJ(size == sizeof r);
    // Stored before ShowGameEnd, because FillResultDetail and ResultBadge read the details and the
    // contract chair from m_rrEnd.
    m_rrEnd = r;
    // Any set hu flag makes a chair a winner.
    ShowGameEnd(mjt::EndShownOf(r, [&r](int c) { return r.huFlags[c] != 0; }));
    return true;
}

void CRaroRuzMJScene::FillResultDetail(gx::Node* row, uint16_t c, const mjt::EndShown&) {
    gx::Node* panel = TLSeekNodeByName(row, "R_Panel_Detail");
    const RARORUZMJ_ScoreDetail& d = m_rrEnd.detail[c];
    const uint32_t flags = m_rrEnd.huFlags[c];
    const char* plist = m_settings.configPlist;
    gx::Node* tai = TLSeekNodeByName(row, "TaiCount");
    gx::Node* hu = TLSeekNodeByName(row, "HuCount");
    // These two hands are shown by name and total, without the list of items; with both bits set,
    // the 0x400 name is the one shown.
    if (flags & 0xC00) {
        SetText(tai, GetPlistText(flags & 0x400 ? "RESULT_CHR_4BAI" : "RESULT_CHR_8HUA", plist));
        SetText(hu, GetPlistText("RESULT_TAI_MAX", plist) + std::to_string(d.huTotal) +
                        GetPlistText("RESULT_HU", plist));
        Show(panel, true);
        return;
    }
    // A total of 0 hides the panel, and the texts are then left unset.
    Show(panel, d.huTotal != 0);
    if (d.huTotal == 0) return;
    std::string taiText, huText;
    char key[24];
    for (int k = 1; k <= 14; ++k) {
        // Items count from 0 but their text keys from 1: taiItem[2] = 1 gives the text of
        // RESULT_TAI_3 followed by 1. Items at 0 are left out.
        if (d.taiItem[k - 1] == 0) continue;
        std::snprintf(key, sizeof key, "RESULT_TAI_%d", k);
        taiText += GetPlistText(key, plist) + std::to_string(d.taiItem[k - 1]) + " ";
    }
    for (int k = 1; k <= 10; ++k) {
        if (d.huItem[k - 1] == 0) continue;
        std::snprintf(key, sizeof key, "RESULT_HU_%d", k);
        huText += GetPlistText(key, plist) + std::to_string(d.huItem[k - 1]) + " ";
    }
    // The sum shown is the settlement count, which is rounded up to tens, so it can differ from
    // what the listed items add up to.
    huText += "(" + GetPlistText("RESULT_SUM", plist) +
              std::to_string(CRaroRuzMJGameLogic::GetJieSuanHuCount(d.huTotal, 300)) +
              GetPlistText("RESULT_HU", plist) + ")";
    SetText(tai, taiText);
    SetText(hu, huText);
}

std::string CRaroRuzMJScene::ResultBadge(uint16_t c, const mjt::EndShown& e) const {
    // The winner is tested before the provider, because in a self-drawn win one chair is both and
    // must get end_zimo, not end_pao.
    if (e.won[c]) return c == e.provideChair ? "majiang/end_zimo.png" : "majiang/end_hu.png";
    // The contract chair changes the badge only when it is also the provider; a chair that neither
    // won nor provided gets none.
    if (c == e.provideChair)
        return c == m_rrEnd.contractChair ? "majiang/end_chengbao.png" : "majiang/end_pao.png";
    return "";
}

int CRaroRuzMJScene::ResultWindNumber(uint16_t c, int) const {
    const uint8_t wind = CRaroRuzMJGameLogic::GetWindPos(c, m_bankerChair, m_emptyWind, m_playerCount);
    // Turns 0x31 to 0x34 into 0 to 3. GetWindPos gives 0 for a chair not at the table, and the
    // test keeps that from becoming negative.
    return wind >= 0x31 ? wind - 0x31 : 0;
}

// ---------------------------------------------------------------------------------------------------
// Snapshots: each is told again in the template's layout (no round wind, no enter-bao), so that the
// template's readers check it and its restore draws it.

bool CRaroRuzMJScene::OnSocketSubGameScene(uint8_t status, bool looker, void* data, uint16_t size) {
    m_gameStatus = status;
    const bool lookon = looker || IsLookon();
    switch (status) {
    case mjt::GS_MJ_FREE: {
        // Four bytes are required although only the first is used. This snapshot brings no
        // seating, so it goes to RestoreFree without WithSeats.
        if (data == nullptr || size < 4) {
            m_gameStatus = FreeStatus();
            return false;
        }
        const mjt::MJ_CMD_S_StatusFree r{static_cast<const uint8_t*>(data)[0], 0};
        return RestoreFree(&r, sizeof r, lookon);
    }
    case mjt::GS_MJ_DICE: {
        RARORUZMJ_CMD_S_StatusDice r;
        if (!mjt::CopyRecord(data, size, r)) return false;
        mjt::MJ_CMD_S_StatusDice t = {};
        t.showBaseScore = r.showBaseScore;
        t.bankerChair = r.bankerChair;
        // The lengths here and in the cases below come from the target, so RaroRuz's arrays must
        // be at least as long as the shared ones; change the two layouts together.
        std::memcpy(t.dice, r.dice, sizeof t.dice);
        t.taskNumber = r.taskNumber;
        t.diceDone = r.diceDone;
        std::memcpy(t.trustee, r.trustee, sizeof t.trustee);
        return WithSeats(r.emptyWind, r.facingChair, r.magicCard,
                         [&] { return RestoreDice(&t, static_cast<uint16_t>(sizeof t), lookon); });
    }
    case mjt::GS_MJ_DEAL: {
        RARORUZMJ_CMD_S_StatusDeal r;
        // A record refused here leaves seats and magic as they were, since only m_gameStatus has
        // been changed so far.
        if (!mjt::CopyRecord(data, size, r)) return false;
        mjt::MJ_CMD_S_StatusDeal t = {};
        t.showBaseScore = r.showBaseScore;
        t.bankerChair = r.bankerChair;
        std::memcpy(t.dice, r.dice, sizeof t.dice);
        t.taskNumber = r.taskNumber;
        t.dealDone = r.dealDone;
        t.ownCount = r.ownCount;
        std::memcpy(t.ownHand, r.ownHand, sizeof t.ownHand);
        std::memcpy(t.trustee, r.trustee, sizeof t.trustee);
        return WithSeats(r.emptyWind, r.facingChair, r.magicCard,
                         [&] { return RestoreDeal(&t, static_cast<uint16_t>(sizeof t), lookon); });
    }
    case mjt::GS_MJ_FLOWER: {
        RARORUZMJ_CMD_S_StatusFlower r;
        if (!mjt::CopyRecord(data, size, r)) return false;
        mjt::MJ_CMD_S_StatusFlower t = {};
        t.showBaseScore = r.showBaseScore;
        t.bankerChair = r.bankerChair;
        t.flowerChair = r.flowerChair;
        std::memcpy(t.dice, r.dice, sizeof t.dice);
        t.taskNumber = r.taskNumber;
        t.leftCount = r.leftCount;
        t.ownCount = r.ownCount;
        std::memcpy(t.ownHand, r.ownHand, sizeof t.ownHand);
        std::memcpy(t.flowerCount, r.flowerCount, sizeof t.flowerCount);
        std::memcpy(t.flowers, r.flowers, sizeof t.flowers);
        // Seats are turned before RestoreFlower runs, so each chair's flowers land in its new
        // view.
        return WithSeats(r.emptyWind, r.facingChair, r.magicCard,
                         [&] { return RestoreFlower(&t, static_cast<uint16_t>(sizeof t)); });
    }
    case mjt::GS_MJ_PLAY: {
        RARORUZMJ_CMD_S_StatusPlay r;
        if (!mjt::CopyRecord(data, size, r)) return false;
        mjt::MJ_CMD_S_StatusPlay t = {};
        t.showBaseScore = r.showBaseScore;
        std::memcpy(t.dice, r.dice, sizeof t.dice);
        t.bankerChair = r.bankerChair;
        t.currentChair = r.currentChair;
        t.flowerChair = r.flowerChair;
        t.taskNumber = r.taskNumber;
        t.leftCount = r.leftCount;
        t.ownTurnAnswer = r.ownTurnAnswer;
        t.offerCard = r.offerCard;
        t.offerMask = r.offerMask;
        t.offerTai = r.offerTai;
        t.outCardChair = r.outCardChair;
        t.outCard = r.outCard;
        std::memcpy(t.discardCount, r.discardCount, sizeof t.discardCount);
        std::memcpy(t.discards, r.discards, sizeof t.discards);
        std::memcpy(t.handCount, r.handCount, sizeof t.handCount);
        std::memcpy(t.ownHand, r.ownHand, sizeof t.ownHand);
        std::memcpy(t.flowerCount, r.flowerCount, sizeof t.flowerCount);
        std::memcpy(t.flowers, r.flowers, sizeof t.flowers);
        std::memcpy(t.weaveCount, r.weaveCount, sizeof t.weaveCount);
        std::memcpy(t.weaves, r.weaves, sizeof t.weaves);
        t.elapsedMs = r.elapsedMs;
        std::memcpy(t.trustee, r.trustee, sizeof t.trustee);
        // t is filled completely before this call, so when WithSeats fails only the seating has to
        // be undone, not a half-drawn table.
        return WithSeats(r.emptyWind, r.facingChair, r.magicCard,
                         [&] { return RestorePlay(&t, static_cast<uint16_t>(sizeof t)); });
    }
    default:
        // A status not handled above goes to the base with its record unchanged.
        return MJMagicScene::OnSocketSubGameScene(status, looker, data, size);
    }
}

// Ties the RaroRuz kind number to its scene; no rule panel is registered here.
void registerRaroRuzGameKinds() { game_kinds::registerScene<CRaroRuzMJScene>(kRaroRuzKind); }

} // namespace mahjong
