#pragma once
// The third mahjong group's table (ShengZhou, RiriDi, DadAr, RazevUrud, LongYou) on the mahjong table
// core: its three message families (games/mahjong/third/mj3_messages.h), its play flow, its end-of-hand
// records and its snapshots. The core holds the state and draws it; this layer reads the family's
// records, keeps the family's flow and says where the group departs from the core. A game is a
// ThirdSettings table plus its tile logic: `MJ3Scene<Logic>`. Main thread only.
#include <cstdint>
#include <cstring>
#include <string>

#include "frame/game_sound.h"
#include "games/mahjong/table/mj_table.h"
#include "games/mahjong/third/mj3_messages.h"

namespace gx::ui {
class ListView;
}

namespace mj3 {

// Action tags of the group's own timed steps (the core's dice is 1001).
enum ActionTag { TAG_SEND_START = 1002, TAG_OPEN_DICE = 1003, TAG_HU_VOICE = 1010 };
// DadAr's bid and magic buttons.
enum TableCommand { CMD_SHARE = 50004 };
enum BaoCommand { CMD_BAO_OK = 50020, CMD_BAO_NO, CMD_SET_MAGIC, CMD_BAO_NEXT, CMD_BAO_LAST };
enum Clock { CLOCK_BAO = mjcore::CLOCK_OTHER, CLOCK_MAGIC = mjcore::CLOCK_MAGIC };

// The third group's table where it departs from the template group's: what its three families share,
// then each family's own table. A game starts from its family's table and names only what it changes.
inline constexpr mjcore::MJTableSettings kThirdGroupTable = [] {
    mjcore::MJTableSettings t;
    t.flowerVariant = 1;
    t.deckSize = 136;
    // The played tile grows and flies in 0.1 s; the drawn tile jumps 0.2 s + 0.05 s a row, then rests 0.1 s.
    t.timings.playedGrow = 0.1f;
    t.timings.flyDelay = 0.f;
    t.timings.flyTime = 0.1f;
    t.timings.jumpTime = 0.2f;
    t.timings.sortDelay = 0.1f;
    // An offer in the own turn may come without a tile (a gang or hu on the hand as it stands).
    t.menuOpensForCurrentChair = true;
    t.huPressHidesGlow = true;
    t.zeroTileEndsScan = true;
    // The ring needs the chair's seat panel.
    t.clockOnlyForSeats = true;
    // A friend room's hands follow one another at the room's pace: its result does not count down.
    t.endClockInFriendRoom = false;
    // Who sees another player's concealed gang's fourth face is each family's; every gang's fourth tile
    // takes the upright or face-down picture of its seat unless a family keeps the layout's.
    t.concealedFourthShown = false;
    t.fourthBackgroundKept = false;
    // Flowers replaced or drawn are kept with their chair, silently and without a picture on the table.
    t.flowerEffect = false;
    t.flowersDrawn = false;
    return t;
}();
// Family A (ShengZhou, RiriDi): statuses with the opened-tile throw, trustee and time-out as subs 7 and 9,
// concealed gangs shown by the server's count, the played tile resting 0.2 s before it flies, the own
// drawn tile bobbing, the flown deal.
inline constexpr mjcore::MJTableSettings kThirdFamilyA = [] {
    mjcore::MJTableSettings t = kThirdGroupTable;
    t.statuses = kStatusesA;
    t.statusCount = 6;
    t.clientSubs.trustee = 7;
    t.clientSubs.timeOut = 9;
    t.enterBao = true;
    t.timings.diceFrame = 0.03f;
    t.timings.dealFade = 0.1f;
    t.timings.flyDelay = 0.2f;
    t.concealedTop = mjcore::ConcealedTop::ShowCount;
    t.endTimeLeftAsIs = true;
    t.concealedGangCountKey = "an_gang";
    // The gold tile is shown by its own throw after the deal, so neither the deal's end nor its hand
    // marks or shows it; each die of a throw lies half a second, and the first throw takes the tile
    // area with it.
    t.dealEndMarksMagic = false;
    t.dealEndShowsMagic = false;
    t.timings.diceRest = 0.5f;
    t.diceHidesAllCard = true;
    return t;
}();
// Families Z (DadAr) and C (RazevUrud, LongYou): their statuses, the dropped deal, no bob of the drawn
// tile, every concealed gang's fourth face shown and every gang's fourth tile on the layout's background,
// clocks before the configuration.
inline constexpr mjcore::MJTableSettings kThirdDroppedDealTable = [] {
    mjcore::MJTableSettings t = kThirdGroupTable;
    t.timings.diceFrame = 0.04f;
    t.timings.dealFade = 0.f;
    t.concealedFourthShown = true;
    t.fourthBackgroundKept = true;
    t.ownDrawBob = false;
    t.defaultReadyTime = 15;
    t.defaultResultTime = 20;
    t.defaultDiscardTime = 15;
    t.defaultOperateTime = 15;
    t.droppedDeal = true;
    return t;
}();
inline constexpr mjcore::MJTableSettings kThirdFamilyZ = [] {
    mjcore::MJTableSettings t = kThirdDroppedDealTable;
    t.statuses = kStatusesZ;
    t.statusCount = 7;
    // The magic tile is chosen after the deal; the counter panel stands from the deal's start.
    t.dealEndShowsMagic = false;
    // The own hand keeps its magic tiles first through a discard, as through the deal and a weave.
    t.discardSortsMagicFirst = true;
    return t;
}();
inline constexpr mjcore::MJTableSettings kThirdFamilyC = [] {
    mjcore::MJTableSettings t = kThirdDroppedDealTable;
    t.statuses = kStatusesC;
    t.statusCount = 5;
    return t;
}();

// A voice of the winning hand's kind: the first row of a game's table with a flag of `flags` names it;
// `vipKey`, where a row has one, is spoken instead when the end record says so (LongYou's qi-dui).
struct HuKindVoice {
    uint32_t flags;
    const char* key;
    const char* vipKey = nullptr;
};

// What a table's developer operation TestGame does: nothing, open DadAr's magic panel with a tile
// proposed, play the piao effect at the own seat, or leave the table as its leave button does.
enum class TestGameAction : uint8_t { None, ProposeMagic, PiaoAtOwnSeat, Leave };

struct ThirdSettings {
    mjcore::MJTableSettings table;
    Family family = Family::A;
    EndLayout end = EndLayout::ShengZhou;
    uint32_t robbedBit = 0x40;  // the hu flag of a win by robbing a gang
    bool singleDie = false;     // LongYou: sub 123 throws one die
    bool longStartOut = false;  // LongYou: the start of play brings the magic tile
    const char* huButtonText = "RESULT_HU";
    // Z and C: the voices of the win's kinds, and the piao picture's voice key (nullptr: none).
    const HuKindVoice* huKindVoices = nullptr;
    uint8_t huKindVoiceCount = 0;
    const char* piaoVoice = nullptr;
    TestGameAction testGame = TestGameAction::None;
    uint8_t testMagicCard = 0; // the tile ProposeMagic offers
};

class MJ3SceneBase : public mjcore::MJTableBase {
public:
    explicit MJ3SceneBase(const ThirdSettings& settings);
    MJ3SceneBase(const ThirdSettings& settings, uint16_t players);

    bool InitUI() override;
    void GroupMarkNames(const char* (&names)[kGroupMarks]) const override;
    void onButtonCmd(int command) override;
    bool onTouchBegan(gx::Touch* touch, gx::Event* event) override;
    void onTouchMoved(gx::Touch* touch, gx::Event* event) override;
    void onTouchEnded(gx::Touch* touch, gx::Event* event) override;
    void onTouchCancelled(gx::Touch* touch, gx::Event* event) override;
    bool OnSocketRead(uint16_t main, uint16_t sub, void* data, uint16_t size) override;
    bool OnSocketSubGameScene(uint8_t status, bool looker, void* data, uint16_t size) override;
    void EventCreateFriendRoomSuccess(const uint32_t* words) override;
    // Family A's friend-room board starts again from the first hand when a user leaves; DadAr's badges
    // of the seat go with the user.
    void EventUserLeave(int chair) override;
    void UpdateFriendRoomCustomRule(const CMD_GF_CustomRuleResult* reply) override;
    // A developer's shortcut that no control, message or frame call reaches.
    void TestGame();
    int PrivatePlayed() const { return m_privatePlayed; }
    int PrivateTotal() const { return m_privateTotal; }

    const ThirdSettings& Third() const { return m_third; }
    const GameConfig& Config() const { return m_config; }
    uint8_t GoldCard() const { return m_goldCard; }
    uint8_t MagicTile() const { return m_magicCard; }
    // The tile the counter panel shows: the magic tile in Z, the gold (or opened) tile in A and C.
    uint8_t MagicCard() const override { return m_third.family == Family::Z ? m_magicCard : m_goldCard; }
    bool Haidi() const { return m_haidi != 0; }
    uint16_t ReplaceUser() const { return m_replaceUser; }
    uint16_t BaoUser() const { return m_baoUser; }
    uint8_t CurBaoTai() const { return m_curBaoTai; }
    uint8_t SelectBaoTai() const { return m_selectBaoTai; }
    uint8_t SelectMagicCard() const { return m_selectMagicCard; }
    int SelectMagicIndex() const { return m_selectMagicIndex; }
    // The text of a bao result: the magic kind, then the stake.
    std::string BaoText(uint8_t result) const;
    uint8_t ShowAnGangCount(uint16_t chair) const { return chair < kChairs ? m_showAnGangCount[chair] : 0; }
    uint8_t FollowedCard() const { return m_followedCard; }
    uint8_t SingleDie() const { return m_singleDie; }
    // The row texts of the last result panel (for the views and tests).
    std::string DetailText(int row) const;

protected:
    // Family A shows another chair's concealed gangs up to the chair's show count.
    uint8_t ConcealedShowCount(uint16_t chair) const override {
        return ShowAnGangCount(chair);
    }
    // The tile rules the group needs beyond the core's (MJ3Scene<Logic> binds them).
    virtual void LogicSetMagicCard(uint8_t card) = 0;
    virtual void LogicSetOpenCard(uint8_t card) = 0;
    virtual void LogicSetBaoResult(uint8_t result) = 0;
    // The magic mode (0: the tile and the next, 1: the tile, 2: none) and stake a bao result gives.
    virtual void LogicAnalyseBao(uint8_t result, uint8_t& mode, uint8_t& tai) const = 0;
    // The magic mode and stake the tile logic holds: a bao result it did not take leaves the last ones.
    virtual void LogicBaoState(uint8_t& mode, uint8_t& tai) const = 0;
    uint8_t LogicMagicMode() const {
        uint8_t mode = 0, tai = 0;
        LogicBaoState(mode, tai);
        return mode;
    }
    virtual void LogicSortNoMagic(uint8_t cards[], uint8_t count) const = 0;
    void LogicSortByMagic(uint8_t cards[], uint8_t count) const override = 0;
    // DadAr's ways of making a weave, magic tiles standing in: on a discarded tile for a kind (with fill
    // false only their number), the own gangs now, and one way's tiles in show order with bit 0x80 on a
    // magic tile. The games without them have none.
    struct WeaveVariants {
        uint8_t count = 0;
        uint8_t tiles[mjcore::kMaxChoices][4] = {};
        uint8_t weaveIndex[mjcore::kMaxChoices] = {};
    };
    virtual uint8_t LogicWeaveVariants(uint8_t kind, uint8_t card, WeaveVariants& out, bool fill) const = 0;
    virtual uint8_t LogicGangVariants(WeaveVariants& out) const = 0;
    virtual uint8_t LogicSortedVariant(uint8_t kind, const uint8_t choice[4], uint8_t out[4]) const = 0;
    // The hand tiles that make the answer's weave when no choice named them; false: none found.
    bool AnswerTiles(uint8_t code, uint8_t card, uint8_t weaveIndex, uint8_t out[4]) const;

    void SendOperateAnswer(const mjcore::OperateAnswer& answer) override;
    // RazevUrud and LongYou send no discard in the last-tiles state, whatever let the touch through.
    bool ConfirmOutCard(uint8_t card, uint8_t slot) override;
    void InitGroupData();
    // The group's part of a hand, cleared with the core's data and views (every game start, the ready
    // and change-table commands, a watched seat getting ready).
    void ResetGameExtras() override;
    void ResetGameUIExtras() override;
    void ResetGroupData();
    void SortDealt(uint8_t cards[], uint8_t count) const;

    bool OnSubGameConfig(const void* data, uint16_t size);
    bool OnSubGameStart(const void* data, uint16_t size);
    bool OnSubStartSend(const void* data, uint16_t size);
    bool OnSubOpenCard();
    bool OnSubReplaceCard(const void* data, uint16_t size);
    bool OnSubStartOut(const void* data, uint16_t size);
    bool OnSubSendCard(const void* data, uint16_t size);
    bool OnSubOutCard(const void* data, uint16_t size);
    bool OnSubOperateNotify(const void* data, uint16_t size);
    bool OnSubOperateResult(const void* data, uint16_t size);
    bool OnSubOperateCancel(const void* data, uint16_t size);
    bool OnSubHuResult(const void* data, uint16_t size);
    bool OnSubGameEnd(const void* data, uint16_t size);
    bool OnSubTrustee(const void* data, uint16_t size);
    bool OnSubLeftCount(const void* data, uint16_t size);
    bool OnSubHistoryScore(const void* data, uint16_t size);
    bool OnSubShowAngang(const void* data, uint16_t size);
    bool OnSubGameEnterBao();
    bool OnSubFollowedCard(const void* data, uint16_t size);
    bool OnSubSiceData(const void* data, uint16_t size);
    bool OnSubStartBao(const void* data, uint16_t size);
    bool OnSubBaoResult(const void* data, uint16_t size);
    bool OnSubStartSetMagic(const void* data, uint16_t size);
    bool OnSubSetMagic(const void* data, uint16_t size);

    // A deals on a timer, Z and C by the core's dropped deal; the start of play and a snapshot
    // stop the sequences still running, so a late one sends no second deal done.
    void StartDealAnimation() override;
    void PlayTimedDeal();
    // Family A's throw for the gold tile: each die rolls, lies, hides and 0.2 s later shows the tile.
    void PlaySaiZiForOpenCardAction(uint8_t value0, uint8_t value1, bool first);
    void OnTimedDealTick();
    void StopDealSequences();

    // The friend room's rule message and board.
    void SendPrivateCustomRule(const uint32_t* words);
    void SetCustomRuleUI();

    // DadAr's bid and magic panels, its wait notice and badges; InitUI finds the panels.
    void LoadNewUI(gx::Node* tips, gx::Node* taiCount, gx::Node* setBao, gx::Node* setMagic);
    void ResetBaoUI();
    std::string BaoText(uint8_t mode, uint8_t tai) const;
    void ShowSetBaoTaiUI(bool show);
    void UpdateSelectBaoTai();
    bool ChoosesHere(uint16_t chair) const;
    void SendBaoTaiSelect();
    void ShowSetMagicUI(bool show);
    void UpdateSelectMagicCard();
    void HideMagicOptionTiles();
    void OnBtnSelectMagic(int index);
    void SendMagicSelect(uint8_t card);
    void ShowWaitTips(uint8_t kind);
    void SetUserBaoResultUI(uint16_t chair, uint8_t choice);
    void SetBaoUserUI();
    bool OnBaoCommand(int command);
    void TouchMagicSlot(gx::Vec2 world);

    // DadAr's choice lists: every way of a chi, peng or gang listed with its tiles (three lists of chi
    // kinds, four lists of three gangs); the answer carries the chosen way's tiles.
    void ShowOperateSelect(uint8_t kinds, uint8_t card) override;
    void ShowOperateSelectGang(uint8_t kinds, uint8_t card) override;
    void AddVariantRow(gx::ui::ListView* list, uint8_t kind, const uint8_t choice[4], int tag);
    void OnBtnVariantSelect(int tag);
    void SendOperateWithTiles(uint8_t code, uint8_t card, uint8_t weaveIndex, const uint8_t tiles[4]);

    // DadAr's weave: the record written from the result's tiles, the tiles taken from the hand.
    void SetWeaveWithTiles(const OperateResult& r);
    // A concealed weave shows its fourth tile face up: where the weave carries its own tiles (DadAr), the
    // one face shown is the operation's tile, which the record puts first, not a magic tile standing in.
    void ArrangeWeaveTiles(uint16_t chair, int weave, int type, uint8_t tiles[4], uint8_t n) const override;
    void SetHaidiUI(bool show);
    // The counter panel by the family's rule: A keeps the last gold tile when it has none, C hides it,
    // DadAr shows its magic tile and, with two magic kinds, the next one (`show` false: pictures only,
    // the set-magic message flies them in).
    void SetMagicCardUI(uint8_t card, bool show) override;
    void ShowGoldCard(uint8_t card);

    // Voices and short effects. Family A speaks from the core's counted sound lists, Z and C from the
    // game's keyed table (m_mapGameSound); every voice is the speaker's gender's, none without a user.
    void LoadSoundConfig() override;
    void PlayCardSound(uint16_t chair, uint8_t card) override;
    bool PlayOperateVoice(uint16_t chair, const char* word, bool exposed) override;
    void PlayHuSound(uint16_t chair, uint16_t provider) override;
    // The voice of the win's kind (Z, C): false when no row of the game's table matches the flags.
    bool PlayHuRightSound(uint32_t flags, bool vip, uint16_t chair);
    // A winner's voice: A by the self-drawn bit of its hu kind, Z by its kind or else the plain voice,
    // C by its kind only (C's plain voice comes with the hu result).
    void PlayEndSound(uint16_t chair, uint16_t provider, uint32_t flags, uint16_t chiHuKind, bool vip);
    void PlayBaoSound(uint16_t chair, uint8_t choice);
    // A keyed voice in the chair's voice; false when there is none to play.
    bool PlayKeyedVoice(uint16_t chair, const std::string& key);
    void PlayFollowedCardAni(uint8_t card);
    void PlayPiaoCaiAnimation(uint16_t chair);

    // The result panel.
    void FillResultRow(int row, uint16_t chair, const GameEnd& r, float delay, float slide);
    // The hands are laid open: the own hand's discard moves stop before they stand it up again.
    void StopOwnHandMoves();
    std::string BuildDetail(uint16_t chair, const GameEnd& r, bool& show) const;
    std::string Text(const char* key) const;

    // Snapshots.
    bool Restore(uint8_t status, const Snapshot& s, SceneKind kind, bool looker);

    ThirdSettings m_third;
    GameConfig m_config;
    uint8_t m_goldCard = 255;
    uint8_t m_magicCard = 255;
    uint8_t m_haidi = 0;
    uint16_t m_replaceUser = kNoChair;
    uint16_t m_baoUser = kNoChair;
    uint8_t m_curBaoTai = 0;
    uint8_t m_showAnGangCount[kChairs] = {4, 4, 4, 4};
    uint8_t m_followedCard = 0;
    uint8_t m_singleDie = 0;
    gx::Node* m_haidiBadge = nullptr;
    gx::Node* m_followedPanel = nullptr;
    gx::Node* m_goldCardNode = nullptr;
    gx::Vec2 m_chengBaoPos;
    gx::Vec2 m_goldPos[2];
    uint8_t m_selectBaoTai = 0;
    uint8_t m_selectMagicCard = 0;
    int m_selectMagicIndex = -1;
    bool m_magicTouchDown = false;
    uint8_t m_magicCardAtTouch = 0; // the candidate when the current magic gesture began
    int m_magicIndexAtTouch = -1;   // and the pair option chosen then
    gx::Node* m_tipsPanel = nullptr;
    gx::Node* m_baoTaiCount = nullptr;
    gx::Node* m_setBaoPanel = nullptr;
    gx::Node* m_setMagicPanel = nullptr;
    gx::Node* m_magicOption[2] = {};
    gx::Node* m_magicSingle = nullptr;
    gx::Node* m_baoJia[kChairs] = {};
    gx::Node* m_baoResult[kChairs] = {};
    int m_privatePlayed = 0;
    int m_privateTotal = -1;
    std::string m_detail[kChairs];
    std::shared_ptr<const GameSoundTable> m_mapGameSound;
    // The tiles of each listed way (by choice tag), and of the answer being sent.
    uint8_t m_variantTiles[mjcore::kMaxChoices][4] = {};
    const uint8_t* m_answerTiles = nullptr;
};

// A game of the third group: its settings and its tile logic.
template <class Logic> class MJ3Scene : public mjcore::MJTable<MJ3SceneBase, Logic> {
public:
    using mjcore::MJTable<MJ3SceneBase, Logic>::MJTable;

protected:
    using mjcore::MJTable<MJ3SceneBase, Logic>::m_logic;
    using mjcore::MJTable<MJ3SceneBase, Logic>::m_ownHandIndex;
    using mjcore::MJTable<MJ3SceneBase, Logic>::m_weaves;
    using mjcore::MJTable<MJ3SceneBase, Logic>::m_weaveCount;
    using mjcore::MJTable<MJ3SceneBase, Logic>::m_myChair;

    void LogicSetMagicCard(uint8_t card) override { m_logic.SetMagicCard(card); }
    void LogicSetOpenCard(uint8_t card) override {
        if constexpr (requires(Logic& l) { l.SetOpenCard(card); }) m_logic.SetOpenCard(card);
    }
    void LogicSetBaoResult(uint8_t result) override {
        if constexpr (requires(Logic& l) { l.SetBaoResult(result); }) m_logic.SetBaoResult(result);
    }
    void LogicAnalyseBao(uint8_t result, uint8_t& mode, uint8_t& tai) const override {
        if constexpr (requires(uint8_t& m) { Logic::AnalyseBaoResult(result, m, m); }) {
            Logic::AnalyseBaoResult(result, mode, tai);
        } else {
            (void)result;
            mode = 1;
            tai = 2;
        }
    }
    void LogicBaoState(uint8_t& mode, uint8_t& tai) const override {
        if constexpr (requires(const Logic& l) { l.GetMagicMode(); }) {
            mode = m_logic.GetMagicMode();
            tai = m_logic.GetBaoTai();
        } else {
            mode = 1;
            tai = 2;
        }
    }
    void LogicSortNoMagic(uint8_t cards[], uint8_t count) const override { m_logic.SortCardNoMagic(cards, count); }
    void LogicSortByMagic(uint8_t cards[], uint8_t count) const override {
        if constexpr (requires(const Logic& l) { l.SortCardByMagic(cards, count); })
            m_logic.SortCardByMagic(cards, count);
        else
            m_logic.SortCard(cards, count);
    }
    // The games whose logic lists the ways of a weave (DadAr's).
    static constexpr bool kVariants = requires(const Logic& l, const uint8_t* counts,
                                               typename Logic::OperateDataType& d) {
        l.GetOperateWeaveCard(counts, uint8_t{}, uint8_t{}, d, true);
        l.ChangeWeaveCardToSortCard(uint8_t{}, counts, d.cbCardData[0]);
    };
    template <class Data> static uint8_t CopyVariants(const Data& d, uint8_t n, MJ3SceneBase::WeaveVariants& out) {
        out = {};
        uint8_t k = n < d.cbCount ? n : d.cbCount;
        if (k > mjcore::kMaxChoices) k = mjcore::kMaxChoices;
        out.count = k;
        for (uint8_t i = 0; i < k; ++i) {
            std::memcpy(out.tiles[i], d.cbCardData[i], 4);
            out.weaveIndex[i] = d.cbWeaveIndex[i];
        }
        return k;
    }
    uint8_t LogicWeaveVariants(uint8_t kind, uint8_t card, MJ3SceneBase::WeaveVariants& out, bool fill) const override {
        if constexpr (kVariants) {
            typename Logic::OperateDataType d{};
            const uint8_t n = m_logic.GetOperateWeaveCard(m_ownHandIndex, kind, card, d, fill);
            return fill ? CopyVariants(d, n, out) : n;
        } else {
            (void)kind, (void)card, (void)out, (void)fill;
            return 0;
        }
    }
    uint8_t LogicGangVariants(MJ3SceneBase::WeaveVariants& out) const override {
        if constexpr (kVariants) {
            if (m_myChair >= mjcore::kChairs) return 0;
            typename Logic::WeaveItemType records[mjcore::kMaxWeaveSlots] = {};
            const uint8_t w = m_weaveCount[m_myChair] < kMaxWeaves ? m_weaveCount[m_myChair] : kMaxWeaves;
            for (uint8_t i = 0; i < w; ++i)
                mjcore::ToRecord(m_weaves[m_myChair][i], records[i]);
            typename Logic::OperateDataType d{};
            const uint8_t n = m_logic.AnalyseGangCardOperate(m_ownHandIndex, records, w, d);
            return CopyVariants(d, n, out);
        } else {
            (void)out;
            return 0;
        }
    }
    uint8_t LogicSortedVariant(uint8_t kind, const uint8_t choice[4], uint8_t out[4]) const override {
        if constexpr (kVariants) {
            return m_logic.ChangeWeaveCardToSortCard(kind, choice, out);
        } else {
            (void)kind, (void)choice, (void)out;
            return 0;
        }
    }
};

} // namespace mj3
