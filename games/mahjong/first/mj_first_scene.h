#pragma once
// The first mahjong group's table (QuZhou and the five games told as departures from it: RediZovu,
// DuQiao, RerUdo, LiShui, PingYang) on the mahjong table core (games/mahjong/table/mj_table.h), which
// holds the state and draws it. This layer reads the group's main-200 records through the game's record
// layouts (mj_first_records.h), keeps the group's message flow and hands the core its state and views.
// A game is one FirstSettings table plus its tile logic: `FirstScene<Logic>`. Main thread only.
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "frame/game_sound.h"
#include "games/mahjong/first/mj_first_records.h"
#include "games/mahjong/table/mj_table.h"

namespace gx {
class FiniteTimeAction;
}

namespace mjf {

using mjcore::CLOCK_OTHER;
using mjcore::CLOCK_READY;
using mjcore::CLOCK_TURN;

// Game statuses of the group (RerUdo plays in 103 and shows the hand result in 104).
enum GameStatus : uint8_t {
    GS_MJ_FREE = 0,
    GS_MJ_DICE = 101,
    GS_MJ_DEAL = 102,
    GS_MJ_FLOWER = 103,
    GS_MJ_PLAY = 104,
};
inline constexpr mjcore::StatusPhase kRerUdoStatuses[] = {{0, mjcore::Phase::Free},
                                                          {101, mjcore::Phase::Dice},
                                                          {102, mjcore::Phase::Deal},
                                                          {103, mjcore::Phase::Play},
                                                          {104, mjcore::Phase::HuShown}};

// Server subs.
enum ServerSub : uint16_t {
    SUB_S_GAME_CONFIG = 100,
    SUB_S_GAME_START = 101,
    SUB_S_START_SEND = 102,
    SUB_S_START_OUT = 103,
    SUB_S_OUT_CARD = 104,
    SUB_S_SEND_CARD = 105,
    SUB_S_OPERATE_NOTIFY = 106,
    SUB_S_OPERATE_RESULT = 107,
    SUB_S_HU_RESULT = 108,
    SUB_S_GAME_END = 109,
    SUB_S_LOOKON_DATA = 110,
    SUB_S_TRUSTEE = 114,
    SUB_S_OPERATE_CANCEL = 116,
    SUB_S_HISTORY_SCORE = 117,
    SUB_S_LEFT_COUNT = 118,
    SUB_S_ENTER_BAO = 119, // RerUdo: the lucky tiles
    SUB_S_REPLACE_CARD = 120,
    SUB_S_GAME_121 = 121, // RediZovu ShowAngang, LiShui FollowedCard, PingYang AnGangNotify
    SUB_S_GAME_122 = 122, // RediZovu FollowedCard, LiShui EnjoinGangCard, PingYang AnGangResult
    SUB_S_GAME_123 = 123, // PingYang FillCard
    SUB_S_TEST_CONTROL = 211,
};

inline constexpr int CMD_SHARE = 50004;

// What the game's sub 121 to 123 are.
enum class ExtraSubs : uint8_t { None, RediZovu, LiShui, PingYang };

// The result panel's texts and badges, as each game fills them.
enum class ResultStyle : uint8_t { QuZhou, RediZovu, DuQiao, RerUdo, LiShui, PingYang };

// Where a game's voices come from: the keyed table "sound/sound.xml" of its folder (QuZhou, LiShui),
// or per gender a plist of variant counts read under the game's own operation and hu keys, each key
// also the stem of its clip.
inline constexpr int kHuVoiceSlots = 20;
struct FirstSounds {
    bool keyed = true;
    const char* operateKeys[mjcore::kOperateVoices] = {"chi", "peng", "gang", "gang_an", "buhua"};
    const char* const* huKeys = nullptr;
    uint8_t huKeyCount = 0;
    bool huVariantOne = true;        // a numbered hu clip is always its first variant (not RerUdo)
    const char* buhuaClip = "buhua"; // the clip a flower replacement speaks, counted under "buhua"
};

// A row of a game's table of win voices by kind: the first row whose bits the hu flags hold speaks its
// hu clip. RediZovu's piao-cai and gang-qiao rows speak their next slot's clip ("_two") when the
// result's count of that kind is 2 or more.
struct KindClip {
    enum Two : uint8_t { None, ByPiaoCai, ByGangQiao };
    uint32_t mask;
    uint8_t slot;
    const char* key;
    Two two = None;
    const char* keyTwo = nullptr;
};

// The first group's table where it departs from the template group's: the design every Part of the
// group tells on QuZhou, its plainest game. Each game of the group starts from it and names only what it
// changes (the timed deal of DuQiao, RerUdo and PingYang, their bounce, pass and menu rules, ...).
inline constexpr mjcore::MJTableSettings kFirstGroupTable = [] {
    mjcore::MJTableSettings t;
    t.roundWind = true;
    t.enterBao = true;
    t.flowerVariant = 1;
    t.deckSize = 136;
    // The dropped deal's dice, the played tile growing and flying in 0.1 s, the drawn tile's jump and pause.
    t.timings = {.diceFrame = 0.04f, .diceWait = 1.5f, .playedGrow = 0.1f, .flyDelay = 0.f, .flyTime = 0.1f,
                 .jumpTime = 0.2f, .sortDelay = 0.1f};
    t.menuOpensForCurrentChair = true;
    t.passOnlyOnDiscard = true;
    t.huButtonKey = "RESULT_TAI";
    t.chiChoiceSorted = false;
    t.huPressHidesGlow = true;
    // Another player's concealed gang lies face down whole on the table (its result row shows the fourth
    // face); every gang's fourth tile takes the upright or face-down picture of its seat.
    t.concealedTop = mjcore::ConcealedTop::OwnSeat;
    t.concealedFourthShown = false;
    t.fourthBackgroundKept = false;
    t.ownDrawBob = false;
    t.resultRowSlide = 0.2f;
    t.defaultReadyTime = 15;
    t.defaultResultTime = 20;
    t.defaultDiscardTime = 15;
    t.defaultOperateTime = 15;
    t.droppedDeal = true;
    t.raiseKeptUntilLayout = true;
    t.zeroTileEndsScan = true;
    // The group's 136-tile walls hold no flowers: a flower is kept with its chair, never laid out, and
    // its replacement has no effect or voice. DuQiao and PingYang, whose walls have them, show them.
    t.flowerEffect = false;
    t.flowersDrawn = false;
    t.flowerPanelShownEmpty = true;
    return t;
}();

struct FirstSettings {
    mjcore::MJTableSettings table;
    FirstSounds sounds;
    FirstRecordLayouts records;
    ExtraSubs extraSubs = ExtraSubs::None;
    ResultStyle resultStyle = ResultStyle::QuZhou;
    bool replaceCard = true;      // sub 120 exists (not RerUdo)
    bool luckySub = false;        // RerUdo: sub 119 is the lucky tiles
    bool testPanel = true;        // sub 211 and the test button
    bool shareButton = false;     // the friend-room switch of change table and share (QuZhou, LiShui)
    bool haidiMarker = false;     // PingYang: "haidi" in the place of "shengzhang"
    bool startHidesMarker = true; // GameStart hides the shengzhang (haidi) marker; not RerUdo
    bool enterBaoMarker = true;   // GameEnterBao shows it (not PingYang)
    bool sortByMagic = false;     // the deal is sorted with the magic tiles first (RerUdo, PingYang)
    bool huShownStatus = false;   // RerUdo: the hand result sets its own status
    bool friendRounds = false;    // QuZhou, LiShui: rounds, game number and no countdown in friend rooms
    bool goldCardHiddenAtLoad = false;           // LiShui: the magic tile's image starts hidden in its panel
    float endDelay = 0.1f, endDelayTask = 2.0f; // the result panel opens after these
    bool customRuleOnConfig = false;             // QuZhou: the configuration shows the room's rule line
};

class FirstSceneBase : public mjcore::MJTableBase {
public:
    explicit FirstSceneBase(const FirstSettings& settings);
    FirstSceneBase(const FirstSettings& settings, uint16_t players);

    bool OnSocketRead(uint16_t main, uint16_t sub, void* data, uint16_t size) override;
    bool OnSocketSubGameScene(uint8_t status, bool looker, void* data, uint16_t size) override;
    bool InitUI() override;
    void GroupMarkNames(const char* (&names)[kGroupMarks]) const override;
    void onButtonCmd(int command) override;
    // Friend rooms (QuZhou, LiShui): the chosen rule goes to the server once the room exists, and the
    // room's progress fills the rule line on the table.
    void EventCreateFriendRoomSuccess(const uint32_t* model) override;
    void UpdateFriendRoomCustomRule(const CMD_GF_CustomRuleResult* result) override;
    int32_t RoundsPlayed() const { return m_roundsPlayed; }
    int32_t RoundsTotal() const { return m_roundsTotal; }

    const FirstSettings& Group() const { return m_group; }
    const GameConfig& Config() const { return m_config; }
    uint8_t MagicCard() const override { return m_magic; }
    uint8_t MagicCard2() const { return m_magic2; }
    uint8_t HaidiFlag() const { return m_haidi; }
    uint8_t FollowedCard() const { return m_followedCard; }
    uint8_t AnGangShowState(uint16_t chair) const { return chair < mjcore::kChairs ? m_anGangShow[chair] : 0; }
    const EnjoinGangCard& EnjoinGang() const { return m_enjoinGang; }
    const AnGangNotify& AnGangOffer() const { return m_anGangOffer; }
    uint8_t EnjoinOutCard() const { return m_enjoinOutCard; }
    bool OperateWarnOpen() const { return m_operateWarn != 0; }
    bool OutMagicWarnOpen() const { return m_outMagicWarn != 0; }

protected:
    RecordShape Shape() const;
    // The configuration record as the table is built, before the server's arrives.
    void BuildConfig();
    // The group's own hand values; the tile logic's magic tile is cleared too unless constructing.
    void ResetFirstHand(bool clearLogic = true);
    void ResetGameExtras() override;
    void ResetGameUIExtras() override;

    // Play messages: false (and nothing changed) for a record that is refused.
    bool OnSubGameConfig(const void* data, uint16_t size);
    bool OnSubGameStart(const void* data, uint16_t size);
    bool OnSubStartSend(const void* data, uint16_t size);
    bool OnSubStartOut(const void* data, uint16_t size);
    bool OnSubOutCard(const void* data, uint16_t size);
    bool OnSubSendCard(const void* data, uint16_t size);
    bool OnSubOperateNotify(const void* data, uint16_t size);
    bool OnSubOperateResult(const void* data, uint16_t size);
    bool OnSubHuResult(const void* data, uint16_t size);
    bool OnSubGameEnd(const void* data, uint16_t size);
    bool OnSubTrustee(const void* data, uint16_t size);
    bool OnSubOperateCancel(const void* data, uint16_t size);
    bool OnSubHistoryScore(const void* data, uint16_t size);
    bool OnSubLeftCount(const void* data, uint16_t size);
    bool OnSubGameEnterBao(const void* data, uint16_t size);
    bool OnSubReplaceCard(const void* data, uint16_t size);
    bool OnSubShowAngang(const void* data, uint16_t size);
    bool OnSubFollowedCard(const void* data, uint16_t size);
    bool OnSubEnjoinGangCard(const void* data, uint16_t size);
    bool OnSubAnGangNotify(const void* data, uint16_t size);
    bool OnSubAnGangResult(const void* data, uint16_t size);
    bool OnSubFillCard(const void* data, uint16_t size);
    bool OnSubStartLucky(const void* data, uint16_t size);

    // RediZovu asks before a third weave of one suit from the same player and before discarding a
    // magic tile.
    bool ConfirmOutCard(uint8_t card, uint8_t slot) override;
    bool ConfirmOperateChoice(uint8_t kinds, uint8_t card) override;
    bool GetChipengWarn(uint16_t me, uint16_t provider, uint8_t card) const;
    void OperateWarnDialog(uint8_t code, uint8_t card);
    void afterOperateWarn(int button, void* data);
    void OutMagicWarnDialog(uint8_t card, uint8_t slot);
    void afterOutMagicWarn(int button, void* data);
    // The question is withdrawn: its flag clears and its box, when still up, goes.
    void WithdrawOperateWarn();
    void WithdrawOutMagicWarn();
    void CloseWarnBox(int tag);

    // LiShui's gangs barred by the server; RediZovu's shown concealed gangs.
    uint8_t BarredGangCards(uint8_t out[4]) const override;
    uint8_t ConcealedShowCount(uint16_t chair) const override { return AnGangShowState(chair); }

    // PingYang's answer to a concealed-gang decision (sub 9); pass is {0, 0}.
    void SendAnGangAnswer(uint8_t code, uint8_t card);
    // PingYang's decision: the gang button lists the offered gangs, a pick answers with its tile.
    void OnBtnOperateAction(gx::Node* button, bool ended) override;
    void ShowOperateNotifyAnGang();
    void ShowOperateSelectAnGang();
    void OnBtnOperateSelectAnGang(uint8_t card);
    // The four tiles of a concealed gang of `card`: four copies, or the four flowers of its group.
    static void AnGangTiles(uint8_t card, uint8_t out[4]);
    // Records PingYang's concealed gang (also of a flower group) and takes its four tiles from the hand;
    // false when `index` is not the chair's next weave.
    bool SetWeaveCardAnGang(uint16_t chair, uint8_t card, uint8_t index);
    void SendOperateAnswer(const mjcore::OperateAnswer& answer) override;
    // The magic tiles in the gold-card panel, which also holds the wall count. Every showing of the
    // panel takes this form, the deal's too, so PingYang's two tiles are on the table from the deal on.
    void SetFirstMagicCardUI();
    void SetMagicCardUI(uint8_t, bool) override { SetFirstMagicCardUI(); }
    // Restore, by status.
    bool RestoreFree(const void* data, uint16_t size, bool looker);
    bool RestoreHand(uint8_t status, const void* data, uint16_t size, bool looker);

    // The own discard is refused while PingYang's haidi flag is set, for PingYang's magic tiles and for
    // RerUdo's enjoined tile.
    bool IsEnjoinOutCard(uint8_t card, mjcore::CMD_EnjoinOutItem item) const override;
    void SetMarkerUI(bool show);
    void SendPrivateCustomRule(const uint32_t* model);
    void SetCustomRuleUI();
    void SettleOutCard();
    void DealtCountsAndWall();
    void PlayDiceAndAck(bool twoThrows);

    // RediZovu's and LiShui's followed tile, RediZovu's piao-cai discard.
    void PlayFollowedCardAni(uint8_t card);
    void PlayPiaoCaiAnimation(uint16_t chair);

    // Voices from the game's sound tables.
    void LoadSoundConfig() override;
    void CountVoices(int gender, const gx::ValueMap& dict) override;
    void PlayCardSound(uint16_t chair, uint8_t card) override;
    bool PlayOperateVoice(uint16_t chair, const char* word, bool exposed) override;
    void PlayBuhuaSound(uint16_t chair) override;
    // One of the `count` recorded variants of a clip in the gender's folder.
    void PlayCountedVoice(int gender, const char* clip, uint8_t count);
    // The keyed table's clip of `key` in the gender's voice: false when the table has none.
    bool PlayKeyedSound(const char* key, int gender);
    // The plain win shout, "zimo" or "hu".
    using MJTableBase::PlayHuSound;
    void PlayHuSound(bool selfDrawn, uint8_t gender);
    // The hu clip `key` counted in hu slot `slot`.
    void PlayHuSoundEx(uint8_t slot, const char* key, uint8_t gender);
    uint8_t HuVoiceCount(int gender, uint8_t slot) const {
        return gender >= 0 && gender < 2 && slot < kHuVoiceSlots ? m_huVoiceCounts[gender][slot] : 0;
    }
    // Everything a winner says at the hand result (QuZhou: the plain shout); the voice of a discard that
    // let several players win; the voices of the game end. A game with voices of its own says them.
    virtual void PlayWinVoice(uint16_t winner, const HuResult& r);
    virtual void PlayYipaoDuoXiangSound(uint16_t /*provider*/, uint8_t /*winners*/) {}
    virtual void PlayGameEndVoices(const GameEnd& /*r*/) {}
    void PlayEndSound(uint16_t winner, uint16_t provider, uint32_t flags, uint16_t tai);
    // The first row of `rows` matching `flags`, spoken with PlayHuSoundEx; false when none matches.
    bool PlayKindClip(const KindClip* rows, size_t count, uint32_t flags, uint8_t gender, uint8_t piaoCai = 0,
                      uint8_t gangQiao = 0);
    // A winner's voice steps, run on the scene under the tag 1003 + winner (the game end stops them).
    void RunWinVoice(uint16_t winner, const std::vector<gx::FiniteTimeAction*>& steps);

    // The result panel.
    void FillResultPanel(const GameEnd& r, float delay);
    void FillResultRow(int row, uint16_t chair, const GameEnd& r, float delay);
    std::string ResultBadge(uint16_t chair, const GameEnd& r) const;
    std::string DetailText(uint16_t chair, const GameEnd& r, std::string& taiText) const;
    void ShowFirstResultPanel();

    // RerUdo's lucky tiles: the flight from the wall, the row face up, the winners' result rows.
    void BindLuckyTiles();
    void ResetLuckyTiles();
    void PlayLuckyCardAction(const uint8_t* cards, uint8_t count);
    void CallbackLuckyActionOver();
    void SetLuckyCardUI(const uint8_t* cards, uint8_t count, bool faceUp);
    void SetResultLuckyCardUI(uint16_t chair, const uint8_t* cards, uint8_t count);
    void SendUserLuckyOver();

    // The tile logic's magic tiles, its magic-first sort and RerUdo's lucky rule, bound by FirstScene<Logic>.
    virtual void LogicSetMagic(uint8_t first, uint8_t second) = 0;
    void LogicSortByMagic(uint8_t cards[], uint8_t count) const override = 0;
    virtual bool LogicIsLucky(uint8_t card, uint8_t wind) const = 0;
    // LiShui's score of a followed tile (0 for a game without one).
    virtual uint8_t LogicFollowedScore(uint8_t card) const = 0;
    // The hu count a result row shows, as the game's rule settles it (DuQiao rounds up to ten first).
    virtual uint16_t LogicJieSuanHuCount(uint16_t count, uint16_t cap) const = 0;

    FirstSettings m_group;
    GameConfig m_config = {};
    uint8_t m_magic = 255, m_magic2 = 255;
    uint8_t m_haidi = 0;
    uint8_t m_followedCard = 0;
    uint8_t m_anGangShow[mjcore::kChairs] = {4, 4, 4, 4};
    EnjoinGangCard m_enjoinGang = {};
    AnGangNotify m_anGangOffer = {};
    uint8_t m_enjoinOutCard = 0;
    uint8_t m_operateWarn = 0, m_outMagicWarn = 0; // a RediZovu question is open
    int32_t m_roundsPlayed = 0, m_roundsTotal = -1;
    gx::Node* m_haidiNode = nullptr;
    gx::Node* m_followedPanel = nullptr;
    gx::Node* m_customRulePanel = nullptr;
    gx::Node* m_btnShare = nullptr;
    gx::Node* m_btnChangeTable = nullptr;
    gx::Vec2 m_chengbaoPos;
    uint8_t m_luckyCount = 0;
    uint8_t m_luckyCards[6] = {};
    gx::Node* m_luckyPanel = nullptr;
    gx::Node* m_luckyTile[6] = {};
    gx::Vec2 m_luckyTilePos[6];
    gx::Node* m_resultLucky[mjcore::kChairs][6] = {};
    std::shared_ptr<const GameSoundTable> m_soundMap;
    uint8_t m_huVoiceCounts[2][kHuVoiceSlots] = {};

public:
    uint8_t LuckyCount() const { return m_luckyCount; }
    const uint8_t* LuckyCards() const { return m_luckyCards; }
    gx::Node* LuckyTile(int k) const { return k >= 0 && k < 6 ? m_luckyTile[k] : nullptr; }
    gx::Node* ResultLuckyTile(int row, int k) const {
        return row >= 0 && row < mjcore::kChairs && k >= 0 && k < 6 ? m_resultLucky[row][k] : nullptr;
    }
};

// A game of the first group: its settings and its tile logic.
template <class Logic> class FirstScene : public mjcore::MJTable<FirstSceneBase, Logic> {
public:
    using mjcore::MJTable<FirstSceneBase, Logic>::MJTable;

protected:
    void LogicSetMagic(uint8_t first, uint8_t second) override {
        auto& logic = this->m_logic;
        if constexpr (requires { logic.SetMagicCard(first, second); })
            logic.SetMagicCard(first, second);
        else
            logic.SetMagicCard(first);
        (void)second;
    }
    bool LogicIsLucky(uint8_t card, uint8_t wind) const override {
        if constexpr (requires { Logic::IsLuckyCard(card, wind); })
            return Logic::IsLuckyCard(card, wind);
        else
            return false;
    }
    uint8_t LogicFollowedScore(uint8_t card) const override {
        if constexpr (requires { Logic::GetFollowedScore(card); })
            return Logic::GetFollowedScore(card);
        else
            return 0;
    }
    uint16_t LogicJieSuanHuCount(uint16_t count, uint16_t cap) const override {
        if constexpr (requires { Logic::GetJieSuanHuCount(count, cap); })
            return Logic::GetJieSuanHuCount(count, cap);
        else
            return count < cap ? count : cap;
    }
    void LogicSortByMagic(uint8_t cards[], uint8_t count) const override {
        const auto& logic = this->m_logic;
        if constexpr (requires { logic.SortCardByMagic(cards, count); })
            logic.SortCardByMagic(cards, count);
        else
            logic.SortCard(cards, count);
    }
};

} // namespace mjf
