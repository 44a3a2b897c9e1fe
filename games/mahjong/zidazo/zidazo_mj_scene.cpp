/*
 * Runs the ZidAzo table on top of the template. OnSocketRead hands this game's messages to
 * handlers that check the record, let the template do the common work and add the magic tile,
 * voices, hu marks and lucky stage; other messages go to the template. Sound and result methods
 * take no record but read members such as m_lastHu, m_flowerVoice and m_end, so a handler fills
 * these before it calls the template. OnSocketSubGameScene restores the same state from a
 * snapshot, with the lucky status rebuilt entirely here.
 */
#include "games/mahjong/zidazo/zidazo_mj_scene.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/state/global_units.h"
#include "core/state/records.h"
#include "core/util/node_search.h"
#include "engine/actions.h"
#include "engine/plist.h"
#include "engine/random.h"
#include "engine/widgets/widget.h"
#include "games/mahjong/common/mj_tiles.h"
#include "games/mahjong/table/mj_table_ui.h"

namespace mahjong {
namespace {

using mjcore::ASSERT_MJ;
using mjcore::SetText;
using mjcore::Show;

constexpr uint32_t kHuHunYiSe = 0x40;
// The index is also the first index of the voice-count arrays filled in LoadZidAzoSounds, so the
// order decides which folder's counts belong to which gender number.
const char* const kGenderFolder[2] = {"woman", "man"};
// Win keys: the plain win, then by multiple 2, 4 and 8, the one-suit win, then self-drawn by multiple.
const char* const kWinKeys[8] = {"hu",     "2chong",      "4chong",      "8chong",
                                 "hunyise", "zimo_2chong", "zimo_4chong", "zimo_8chong"};

// The counts are kept in bytes, so a value is clamped instead of wrapping: 300 gives 255, not 44.
// A missing key gives 0.
uint8_t CountOf(const gx::ValueMap& dict, const char* key) {
    const auto it = dict.find(key);
    if (it == dict.end()) return 0;
    const int n = it->second.asInt();
    return static_cast<uint8_t>(n < 0 ? 0 : n > 255 ? 255 : n);
}

// The win key of a chair: the one-suit win first, then the multiple, self-drawn or on a discard.
int WinKey(bool selfDrawn, uint32_t huKind, uint16_t multiple) {
    if (huKind & kHuHunYiSe) return 4;
    int k = 0;
    // 8 and above share one key, while 2 and 4 must match exactly; a multiple of 3 or 6 falls back
    // to the plain win.
    if (multiple >= 8)
        k = 3;
    else if (multiple == 4)
        k = 2;
    else if (multiple == 2)
        k = 1;
    // The plain win has no self-drawn key: without this return a self-drawn k of 0 would land on
    // index 4, the one-suit win. For the others the self-drawn key sits four further on, so a
    // multiple of 4 gives k = 2 and index 2 on a discard or 6 when self-drawn.
    if (k == 0) return 0;
    return selfDrawn ? 4 + k : k;
}

} // namespace

// Touches data only, no nodes, because the constructors call it before InitUI has looked any up.
// It clears m_magic too, so a caller that knows the magic tile must call SetMagic afterwards.
void CZidAzoMJScene::ResetZidAzoData() {
    m_luckyCount = 0;
    std::memset(m_luckyCards, 0, sizeof m_luckyCards);
    m_luckyLeft = 0;
    m_flowerVoice = 0;
    m_lastHu = {};
    m_magic = 0;
}

bool CZidAzoMJScene::InitUI() {
    // The template comes first: the layout, m_resultPanel and m_user used below are expected from
    // it.
    if (!MJTable::InitUI()) return false;
    // Until the server's configuration comes the rules read as the room's usual ones.
    m_zConfig.rule[0] = 1;
    m_zConfig.rule[1] = 1;
    m_zConfig.rule[2] = 0;
    gx::Node* layout = GetLayout();
    m_luckyPanel = layout ? TLSeekNodeByName(layout, "PanelLuckyCard") : nullptr;
    for (int i = 0; i < kZidAzoLuckyTiles; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "LuckyCard%d", i + 1);
        m_luckyNode[i] = m_luckyPanel ? TLSeekNodeByName(m_luckyPanel, name) : nullptr;
        // The layout position is remembered before any flight moves the tile. ResetZidAzoUI puts
        // the tiles back to these slots, so it may run only after this loop.
        if (m_luckyNode[i]) m_luckySlot[i] = m_luckyNode[i]->getPosition();
        Show(m_luckyNode[i], false);
        std::snprintf(name, sizeof name, "LC%d", i + 1);
        gx::Node* end = m_resultPanel ? TLSeekNodeByName(m_resultPanel, "End_LuckyCard") : nullptr;
        m_resultLuckyNode[i] = end ? TLSeekNodeByName(end, name) : nullptr;
        Show(m_resultLuckyNode[i], false);
    }
    for (int s = 0; s < kSeats; ++s)
        m_huFlag[s] = m_user[s] ? TLSeekNodeByName(m_user[s], "huFlag") : nullptr;
    ResetZidAzoUI();
    LoadZidAzoSounds();
    return true;
}

void CZidAzoMJScene::ResetZidAzoUI() {
    for (gx::Node* flag : m_huFlag)
        Show(flag, false);
    // Stopping the panel's actions also drops whatever step was still waiting in them. The parent
    // node is hidden along with the panel.
    if (m_luckyPanel) {
        m_luckyPanel->stopAllActions();
        m_luckyPanel->setVisible(false);
        Show(m_luckyPanel->getParent(), false);
    }
    // A tile stopped in its flight stands back in its place at its size.
    for (int k = 0; k < kZidAzoLuckyTiles; ++k) {
        gx::Node* node = m_luckyNode[k];
        if (!node) continue;
        node->stopAllActions();
        node->setPosition(m_luckySlot[k]);
        node->setScale(1.f);
        node->setOpacity(255);
        node->setColor({255, 255, 255});
        node->setVisible(false);
    }
}

void CZidAzoMJScene::LoadZidAzoSounds() {
    for (int g = 0; g < 2; ++g) {
        // The shared pointer is held in a local so that the map stays alive while dict refers to
        // it.
        const std::shared_ptr<const gx::ValueMap> kept =
            gx::sharedValueMapFromFile(std::string(m_settings.folder) + "sound/" + kGenderFolder[g] + "/sound.plist");
        const gx::ValueMap& dict = *kept;
        m_maimaVoices[g] = CountOf(dict, "maima");
        m_buhuaVoices[g][0] = CountOf(dict, "buhua");
        m_buhuaVoices[g][1] = CountOf(dict, "buhua_lian");
        for (int k = 0; k < 8; ++k)
            m_winVoices[g][k] = CountOf(dict, kWinKeys[k]);
    }
}

// Counts of 0 and 1 both give variant 0, which also keeps the modulo from dividing by zero; a
// count of 3 gives 0, 1 or 2.
int CZidAzoMJScene::PickVariant(uint8_t count) const {
    return count >= 2 ? static_cast<int>(gx::lrand48() % count) : 0;
}

// A byte that is not a tile is held as 0 in m_magic, the scene's value for no magic tile, while
// the logic is handed the byte as it came.
void CZidAzoMJScene::SetMagic(uint8_t card) {
    m_magic = mjt::IsTileByte(card, false) ? card : 0;
    m_logic.SetMagicCard(card);
}

void CZidAzoMJScene::onButtonCmd(int command) {
    if (command == CMD_SHARE) {
        if (m_frame) m_frame->Share();
        return;
    }
    MJTable::onButtonCmd(command);
    // After a table change the old table's win, magic tile and lucky tiles must not carry over to
    // the new one.
    if (command == mjt::CMD_CHANGE_TABLE) ResetZidAzoData();
}

void CZidAzoMJScene::EventUserLeave(int chair) {
    MJTable::EventUserLeave(chair);
    // The range is tested on the signed value, before the cast: -1 would otherwise become 65535.
    // The marks are stored by seat on the screen, not by chair, hence the conversion.
    if (chair < 0 || chair >= m_playerCount) return;
    const uint16_t seat = SwitchViewChairID(static_cast<uint16_t>(chair));
    if (seat != mjt::kNoChair) Show(m_huFlag[seat], false);
}

// ---------------------------------------------------------------------------------------------------
// Dispatch

bool CZidAzoMJScene::OnSocketRead(uint16_t main, uint16_t sub, void* data, uint16_t size) {
    // A message of another main command is ignored and still reported as handled; false is left
    // for a handler that refuses its record.
    if (main != mjt::kMain) return true;
    switch (sub) {
    case mjt::SUB_S_GAME_CONFIG:
        return OnZidAzoGameConfig(data, size);
    case mjt::SUB_S_GAME_START:
        return OnZidAzoGameStart(data, size);
    case mjt::SUB_S_START_OUT:
        return OnZidAzoStartOut(data, size);
    case mjt::SUB_S_SEND_CARD:
        return OnZidAzoSendCard(data, size);
    case mjt::SUB_S_HU_RESULT:
        return OnZidAzoHuResult(data, size);
    case mjt::SUB_S_GAME_END:
        return OnZidAzoGameEnd(data, size);
    case mjt::SUB_S_REPLACE_CARD:
        return OnZidAzoReplaceCard(data, size);
    case SUB_S_START_LUCKY:
        return OnSubStartLucky(data, size);
    case mjt::SUB_S_TEST_CONTROL:
        // No test panel at this table.
        ASSERT_MJ(false);
        return true;
    default:
        return MJTable::OnSocketRead(main, sub, data, size);
    }
}

bool CZidAzoMJScene::OnZidAzoGameConfig(const void* data, uint16_t size) {
    ZIDAZO_CMD_S_GameConfig r;
    // Both this reader and the template's handler must accept the record before m_zConfig changes,
    // so a refused one leaves the earlier rules in force. m_testSwitch is cleared after the
    // template has run and so ends at 0 whatever the record held.
    if (!ReadZidAzoGameConfig(data, size, r)) return false;
    if (!OnSubGameConfig(data, size)) return false;
    m_zConfig = r;
    m_testSwitch = 0;
    return true;
}

bool CZidAzoMJScene::OnZidAzoGameStart(const void* data, uint16_t size) {
    ZIDAZO_CMD_S_GameStart r;
    if (!ReadZidAzoGameStart(data, size, m_playerCount, r)) return false;
    // The template's start with one throw of the dice and no round wind.
    uint8_t start[sizeof(mjt::MJ_CMD_S_GameStart)];
    std::memcpy(start, data, sizeof start);
    // Offsets 8, 17 and 18 are the bytes ZidAzo's record merely reserves: one after the 8-byte
    // base score and two after the four dice. They are zeroed in a copy, so a stray value there
    // cannot reach the template and the received data stays unchanged.
    start[8] = 0;
    start[17] = start[18] = 0;
    StopDroppedDeal();
    if (!OnSubGameStart(start, sizeof start)) return false;
    // This wipes m_magic as well, so SetMagic has to follow it.
    ResetZidAzoData();
    SetMagic(r.magicCard);
    return true;
}

bool CZidAzoMJScene::OnZidAzoStartOut(void* data, uint16_t size) {
    mjt::MJ_CMD_S_StartOut r;
    // The record is checked before the deal is stopped, so a refused one does not cut a running
    // deal short.
    if (!mjt::ReadStartOut(data, size, m_playerCount, r)) return false;
    // A deal still flying ends here, without its done message: play has begun.
    StopDroppedDeal();
    if (!OnSubStartOut(data, size)) return false;
    m_handAnimating = false;
    SelectSlot(-1);
    SetMagicCardUI(m_magic, true);
    return true;
}

bool CZidAzoMJScene::OnZidAzoSendCard(void* data, uint16_t size) {
    ZIDAZO_CMD_S_SendCard r;
    if (!ReadZidAzoSendCard(data, size, m_playerCount, r)) return false;
    // Stored before the template handles the draw, because PlayBuhuaSound takes no kind as
    // argument and reads this member.
    m_flowerVoice = r.flowerVoice;
    return OnSubSendCard(data, size);
}

bool CZidAzoMJScene::OnZidAzoReplaceCard(void* data, uint16_t size) {
    mjt::MJ_CMD_S_ReplaceCard r;
    if (!mjt::ReadReplaceCard(data, size, m_playerCount, r)) return false;
    // Its last byte is the flower-voice kind, not a switch.
    m_flowerVoice = r.voice;
    return OnSubReplaceCard(data, size);
}

bool CZidAzoMJScene::OnZidAzoHuResult(void* data, uint16_t size) {
    mjt::MJ_CMD_S_HuResult r;
    if (!mjt::ReadHuResult(data, size, m_playerCount, r)) return false;
    // PlayHuSound reads the flags and multiples from m_lastHu, so the record must be in place
    // before the template's handler runs. The marks and the lucky status follow only once that
    // handler has accepted it.
    m_lastHu = r;
    if (!OnSubHuResult(data, size)) return false;
    for (uint16_t c = 0; c < m_playerCount; ++c)
        SetUserHuFlag(c, r.huFlags[c]);
    m_gameStatus = GS_MJ_LUCKY;
    return true;
}

void CZidAzoMJScene::ResetGameUIExtras() {
    MJTable::ResetGameUIExtras();
    // The lucky tiles go with the hand, their flight and its lucky-over message with them.
    ResetZidAzoUI();
    SetResultLuckyCardUI(m_luckyCards, 0);
}

// Narrower than ResetZidAzoData: the lucky tiles go, but m_magic, m_lastHu and m_flowerVoice stay.
void CZidAzoMJScene::ResetGameExtras() {
    MJTable::ResetGameExtras();
    m_luckyCount = 0;
    std::memset(m_luckyCards, 0, sizeof m_luckyCards);
    m_luckyLeft = 0;
}

// Any set bit shows the mark and 0 hides it, so calling this for every chair also clears marks
// left from before.
void CZidAzoMJScene::SetUserHuFlag(uint16_t chair, uint32_t huKind) {
    const uint16_t seat = SwitchViewChairID(chair);
    if (seat != mjt::kNoChair) Show(m_huFlag[seat], huKind != 0);
}

// ---------------------------------------------------------------------------------------------------
// Voices

void CZidAzoMJScene::PlayHuSound(uint16_t chair, uint16_t provider) {
    // Two limits are tested because m_playerCount is a runtime value while kChairs bounds the
    // per-chair arrays.
    if (chair >= m_playerCount || chair >= mjt::kChairs) return;
    const int gender = ChairGender(chair);
    if (gender < 0) return;
    // A winner who is also the provider drew the tile himself. With voiceWords at 4 and no
    // one-suit bit, that gives key 6, "zimo_4chong"; from another chair's discard it gives key 2,
    // "4chong".
    const int key = WinKey(chair == provider, m_lastHu.huFlags[chair], m_lastHu.voiceWords[chair]);
    const int v = PickVariant(m_winVoices[gender][key]);
    CGlobalUnits::getInstance()->PlayGameSound(GenderVoiceFile(gender, kWinKeys[key], v).c_str());
}

void CZidAzoMJScene::PlayBuhuaSound(uint16_t chair) {
    // Kind 0 is silent, 1 plays "buhua", and 2 or more plays "buhua_lian".
    if (m_flowerVoice == 0) return;
    const int gender = ChairGender(chair);
    if (gender < 0) return;
    const bool run = m_flowerVoice >= 2;
    const int v = PickVariant(m_buhuaVoices[gender][run ? 1 : 0]);
    CGlobalUnits::getInstance()->PlayGameSound(GenderVoiceFile(gender, run ? "buhua_lian" : "buhua", v).c_str());
}

// ---------------------------------------------------------------------------------------------------
// Discards after a chi: the taken tile, and after a left or right chi the tile at its far end

bool CZidAzoMJScene::IsEnjoinOutCard(uint8_t card, mjcore::CMD_EnjoinOutItem item) const {
    if (item.operateCode == 0 || item.card == 0) return false;
    if (card == item.card) return true;
    const uint8_t value = item.card & 0x0F;
    // The low four bits are the tile's value. Code 0x01 means the taken tile is the low end: a 3
    // taken into 3-4-5 also bars the 6. Code 0x04 is the mirror case: a 7 taken into 5-6-7 also
    // bars the 4. The value limits keep the sum within 1 to 9 of the same suit, and any other code
    // bars just the taken tile.
    if (item.operateCode == 0x01 && value <= 6 && card == item.card + 3) return true;
    if (item.operateCode == 0x04 && value > 3 && card == item.card - 3) return true;
    return false;
}

// ---------------------------------------------------------------------------------------------------
// Friend room and the game end

void CZidAzoMJScene::SetCustomRuleTexts(gx::Node* panel) {
    // The first two rules choose their first text on exactly 1, the third chooses RULE_5 on any
    // nonzero value. The values set in InitUI (1, 1, 0) therefore read RULE_0, RULE_2 and RULE_4.
    SetText(TLSeekNodeByName(panel, "custom_rule_0"), ConfigText(m_zConfig.rule[0] == 1 ? "RULE_0" : "RULE_1"));
    SetText(TLSeekNodeByName(panel, "custom_rule_1"), ConfigText(m_zConfig.rule[1] == 1 ? "RULE_2" : "RULE_3"));
    SetText(TLSeekNodeByName(panel, "custom_rule_2"), ConfigText(m_zConfig.rule[2] != 0 ? "RULE_5" : "RULE_4"));
}

bool CZidAzoMJScene::FillEndDetail(gx::Node* row, uint16_t c) {
    const ZIDAZO_ScoreDetail& d = m_end.detail[c];
    // No tai means there is nothing to itemise: the row's texts are left alone and the caller is
    // told so by false.
    if (d.taiCount == 0) return false;
    const std::string hu = ConfigText("RESULT_HU");
    auto item = [this](int j) {
        char key[24];
        std::snprintf(key, sizeof key, "RESULT_TAI_%d", j);
        return ConfigText(key);
    };
    std::string tai;
    // With 8 tai and no second count, item 8 alone is named, without a number. Otherwise each
    // nonzero item is listed with its value; items count from 1 and the array from 0, so
    // taiItems[1] = 2 prints RESULT_TAI_2 followed by 2.
    if (d.taiCount == 8 && d.secondCount == 0) {
        if (d.taiItems[7] != 0) tai = item(8) + " ";
    } else {
        for (int j = 1; j <= kZidAzoTaiItems; ++j)
            if (d.taiItems[j - 1] != 0) tai += item(j) + std::to_string(d.taiItems[j - 1]) + " ";
    }
    SetText(TLSeekNodeByName(row, "TaiCount"), tai);
    const int h = m_logic.GetJieSuanHuCount(d.taiCount, 8);
    const int lucky = m_end.luckyHu[c];
    std::string total = ConfigText("RESULT_HU_TOTAL") + std::to_string(h) + hu;
    // The maximum mark depends on h alone, before the lucky tiles are added: h = 8 with 2 lucky
    // shows 8 with the mark, then 2, then a sum of 10.
    if (h > 7) total += "(" + ConfigText("RESULT_HU_MAX") + ")";
    total += " " + ConfigText("RESULT_HU_LUCKY") + std::to_string(lucky) + hu + " (" + ConfigText("RESULT_SUM") +
             std::to_string(h + lucky) + hu + ")";
    SetText(TLSeekNodeByName(row, "TotalHuCount"), total);
    return true;
}

bool CZidAzoMJScene::OnZidAzoGameEnd(const void* data, uint16_t size) {
    ZIDAZO_CMD_S_GameEnd r;
    if (!ReadZidAzoGameEnd(data, size, m_playerCount, r)) return false;
    ASSERT_MJ(size == sizeof r);
    // FillEndDetail reads the per-chair details from m_end, so the record is stored before
    // ShowFriendGameEnd fills the result.
    m_end = r;
    mjt::FriendGameEnd e;
    e.taskDone = r.taskDone;
    e.drawn = r.endKind == 1;
    e.provideChair = r.provideChair;
    e.chengbaoChair = r.chengbaoChair;
    e.huCard = r.huCard;
    std::memcpy(e.huFlags, r.huKind, sizeof e.huFlags);
    std::memcpy(e.bankrupt, r.bankrupt, sizeof e.bankrupt);
    std::memcpy(e.handCount, r.handCount, sizeof e.handCount);
    // Copied row by row with the record's own row length, so the chairs stay aligned even where
    // the destination's rows are longer.
    for (int c = 0; c < mjt::kChairs; ++c)
        std::memcpy(e.hands[c], r.hands[c], sizeof r.hands[c]);
    std::memcpy(e.score, r.score, sizeof e.score);
    e.baseScore = r.baseScore;
    std::memcpy(e.goldChange, r.goldChange, sizeof e.goldChange);
    ShowFriendGameEnd(e);
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Snapshots

bool CZidAzoMJScene::OnSocketSubGameScene(uint8_t status, bool looker, void* data, uint16_t size) {
    const bool lookon = looker || IsLookon();
    StopDroppedDeal();
    // The lucky status has its own snapshot record, so it is restored here without passing through
    // the template's snapshot handler.
    if (status == GS_MJ_LUCKY) return RestoreLucky(data, size, lookon);
    if (!MJTable::OnSocketSubGameScene(status, looker, data, size)) return false;
    // The round wind is not ZidAzo's; the magic tile sits where the template keeps a spare byte.
    m_showRoundWind = m_roundWind = m_roundWindCounter = 0;
    m_testSwitch = 0;
    // The magic byte's offset depends on the status, and -1 means the snapshot has none to read,
    // as in the free status. The size test keeps the read inside the data: offset 12 needs at
    // least 13 bytes.
    int magicAt = -1;
    if (status == mjt::GS_MJ_DICE || status == mjt::GS_MJ_DEAL) magicAt = 9;
    if (status == mjt::GS_MJ_FLOWER) magicAt = 10;
    if (status == mjt::GS_MJ_PLAY) magicAt = 12;
    if (magicAt >= 0 && data && size > magicAt) {
        SetMagic(static_cast<const uint8_t*>(data)[magicAt]);
        // The hand was drawn before the magic tile was known: draw it again with its marks.
        if (status != mjt::GS_MJ_DICE) {
            DrawTiles();
            SetMagicCardUI(m_magic, true);
        }
    }
    return true;
}

bool CZidAzoMJScene::RestoreLucky(const void* data, uint16_t size, bool lookon) {
    ZIDAZO_CMD_S_StatusLucky r;
    // The reader has checked every present chair's counts, tiles and weaves before any state
    // changes, and the copies below rely on those counts.
    if (!ReadZidAzoStatusLucky(data, size, m_playerCount, r)) return false;
    BeginRestore(GS_MJ_LUCKY, r.bankerChair);
    ResetZidAzoData();
    m_showBaseScore = r.showBaseScore;
    m_taskNumber = r.taskNumber;
    m_leftCount = r.leftCount;
    std::memcpy(m_dice, r.dice, sizeof m_dice);
    std::memcpy(m_huFlags, r.huKind, sizeof m_huFlags);
    SetMagic(r.magicCard);
    for (uint16_t c = 0; c < m_playerCount; ++c)
        m_handCount[c] = r.handCount[c];
    // A chair number outside the table has no hand of its own in the record and must not index it.
    if (m_myChair < mjt::kChairs) CopyOwnHand(r.hands[m_myChair], r.handCount[m_myChair]);
    for (uint16_t c = 0; c < m_playerCount; ++c) {
        m_discardCount[c] = r.discardCount[c];
        std::memcpy(m_discards[c], r.discards[c], r.discardCount[c]);
        m_weaveCount[c] = r.weaveCount[c];
        for (int j = 0; j < r.weaveCount[c]; ++j)
            m_weaves[c][j] = mjcore::FromRecord(ZidAzoWeaveAt(r, c, j));
    }
    SetTouchCardEnable(false);
    for (uint16_t c = 0; c < m_playerCount; ++c) {
        // A winner's hand is laid out together with the snapshot's outCard; the other hands are
        // shown as they are.
        if (m_huFlags[c] != 0)
            SetWinnerShowCard(c, r.hands[c], r.handCount[c], r.outCard);
        else
            SetUserShowCard(c, r.hands[c], r.handCount[c]);
        SetDiscardCardUI(c, m_discards[c], m_discardCount[c], false);
        SetUserWeaveCardTemp(c);
        SetUserHuFlag(c, m_huFlags[c]);
    }
    // The lucky tiles are set in place, without the flight of a live draw. The result panel
    // receives them only if some chair has won.
    if (r.luckyCount != 0) {
        m_luckyCount = r.luckyCount;
        std::memcpy(m_luckyCards, r.luckyCards, sizeof m_luckyCards);
        SetLuckyCardUI(m_luckyCards, m_luckyCount);
        for (uint16_t c = 0; c < m_playerCount; ++c)
            if (m_huFlags[c] != 0) SetResultLuckyCardUI(m_luckyCards, m_luckyCount);
    }
    // A snapshot with luckyOver still 0 is answered at once, since no flight is started here that
    // could lead to the message later. Onlookers never answer.
    if (!lookon && r.luckyOver == 0) SendUserLuckyOver();
    // The last discard is shown as current only for a valid chair that has not won itself and only
    // when a tile is named. The range tests come before m_huFlags is indexed.
    if (r.outCardChair != mjt::kNoChair && r.outCardChair < m_playerCount && m_huFlags[r.outCardChair] == 0 &&
        r.outCard != 0)
        SetCurrentOutCardUI(r.outCardChair, r.outCard);
    SetMagicCardUI(m_magic, true);
    SetUserBankerFlag();
    SetBaseScoreUI();
    SetTaskUI();
    UpdateLeftCardCount();
    RestoreTrustee(r.trustee);
    return true;
}

} // namespace mahjong
