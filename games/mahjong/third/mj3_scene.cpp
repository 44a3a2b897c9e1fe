/*
 * Runs the table of one mahjong game group on top of MJTableBase, for three rule families, A, Z
 * and C, that share one scene. OnSocketRead turns a family's message number into a common Msg and
 * passes the record to a handler, which parses it into a local struct and returns false before it
 * changes the scene if the record is refused. The handlers then write the shared table state, such
 * as hands, counts, weaves, the last discard and the pending offer, and redraw from it. A hand
 * goes from game start through the deal to StartOut, with Z's bao and magic choices made before
 * play, and then on through draws, discards and claims. The player's answers go back through
 * SendOperateAnswer.
 */
#include "games/mahjong/third/mj3_scene.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "core/state/global_units.h"
#include "core/state/records.h"
#include "core/util/node_search.h"
#include "core/util/text_util.h"
#include "engine/actions.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "engine/widgets/widget.h"
#include "games/mahjong/common/mj_tiles.h"
#include "games/mahjong/table/mj_table_ui.h"

namespace mj3 {
namespace {

using mjcore::Show;
using mjcore::SetPicture;
using mjcore::SetText;
using mjcore::ASSERT_MJ;

// Keeps the bits that tell chi, peng and gang apart and drops the flags above them: a code of 0x48
// gives 0x08, a peng. A result of 0 means that no weave is made.
constexpr uint8_t kWeaveMask = 0x1F;
// Covers three bits, so a chi is tested with & and not with ==; peng and gang are one bit each.
constexpr uint8_t kChi = 0x07;
constexpr uint8_t kGang = 0x10;
constexpr uint8_t kPeng = 0x08;

} // namespace

MJ3SceneBase::MJ3SceneBase(const ThirdSettings& settings) : MJTableBase(settings.table), m_third(settings) {
    InitGroupData();
}

MJ3SceneBase::MJ3SceneBase(const ThirdSettings& settings, uint16_t players)
    : MJTableBase(settings.table, players), m_third(settings) {
    InitGroupData();
}

// Both constructors end here. The group's copy of the table settings is refreshed from the base's
// m_settings, so the two agree from the start.
void MJ3SceneBase::InitGroupData() {
    m_third.table = m_settings;
    if (m_third.family == Family::A) return;
    // Z and C read their clocks from a configuration record that has its values before the first one.
    const uint8_t defaults[18] = {1, 0, 0, 0, 0, 0, 0, 0, 1, 15, 20, 15, 15, 1,
                                  static_cast<uint8_t>(m_third.family == Family::Z ? 15 : 0),
                                  static_cast<uint8_t>(m_third.family == Family::Z ? 15 : 0), 0, 0};
    // Bytes 14 and 15 time the bao choice and the magic choice. They start at 15 for Z, while C,
    // which has no such clocks, gets 0. The copy writes 18 bytes, so m_config.bytes must never be
    // shorter than that.
    std::memcpy(m_config.bytes, defaults, sizeof defaults);
    m_config.cellScore = 1;
    m_privatePlayed = 0;
    m_privateTotal = -1;
}

// Binds the group's own nodes after the base has built its part and puts them in their state
// between hands. The base's result is returned unchanged; a mark that is not found does not make
// the scene fail.
bool MJ3SceneBase::InitUI() {
    const bool loaded = MJTableBase::InitUI();
    // Family A knows its seat from the own user record; the others wait for the user to enter.
    if (m_third.family == Family::A) m_myChair = GetMeChairID();
    if (!m_layout) return loaded;
    gx::Node* found[kGroupMarks];
    // The index is the contract with GroupMarkNames: found[0] is the haidi badge, found[3] the
    // private-room board, found[4] to found[7] the bao panels. Reordering the names there without
    // changing the uses here binds the wrong nodes.
    for (size_t i = 0; i < kGroupMarks; ++i)
        found[i] = GroupMark(i);
    m_haidiBadge = found[0];
    Show(m_haidiBadge, false);
    m_followedPanel = found[1];
    Show(m_followedPanel, false);
    Show(found[2], false);
    if (gx::Node* board = found[3]) {
        // The board comes back at game start in A's friend rooms. With touch off, the panel itself
        // takes no taps while it is on show.
        if (auto* w = dynamic_cast<gx::ui::Widget*>(board)) w->setTouchEnabled(false);
        board->setVisible(false);
        for (const char* n : {"numRoundCur", "numRoundCur2", "numRoundTotal"}) {
            gx::Node* t = TLSeekNodeByName(board, n);
            SetText(t, "1");
            Show(t, false);
        }
        Show(TLSeekNodeByName(board, "symbolDivide"), false);
        SetText(TLSeekNodeByName(board, "numTimeOutCard"), "15");
        Show(TLSeekNodeByName(board, "wordRound1"), false);
        Show(TLSeekNodeByName(board, "wordRound2"), false);
    }
    m_goldCardNode = TLSeekNodeByName(m_goldPanel, "GoldCard");
    // Friend rooms share the result; other rooms change table from it.
    if (m_resultPanel) {
        SetCMDToButtonByName("ButtonShare", CMD_SHARE, m_resultPanel);
        Show(TLSeekNodeByName(m_resultPanel, "ButtonChangeTable"), !IsFriendRoom());
        Show(TLSeekNodeByName(m_resultPanel, "ButtonShare"), IsFriendRoom());
    }
    // The resting places are read here, before OnSubSetMagic first moves these nodes to a player's
    // head. They are the targets of that flight, so they must not be read again while a tile is
    // under way.
    for (int i = 0; i < 2; ++i)
        if (gx::Node* gold = TLSeekNodeByName(m_goldPanel, i == 0 ? "GoldCard" : "GoldCard_2"))
            m_goldPos[i] = gold->getPosition();
    // For A and C these four are sought under null names; only Z names bao panels.
    LoadNewUI(found[4], found[5], found[6], found[7]);
    if (gx::Node* row = m_resultRow[0])
        for (gx::Node* child : row->getChildren())
            if (child->getName() == "chengbao") m_chengBaoPos = child->getPosition();
    return loaded;
}

// Fills the list of node names that InitUI looks up by position. A null entry keeps its place, so
// the indices stay the same in each family.
void MJ3SceneBase::GroupMarkNames(const char* (&names)[kGroupMarks]) const {
    // The bao panels LoadNewUI binds are sought with the rest.
    const bool bao = m_third.family == Family::Z;
    const char* const group[] = {"haidi",
                                 "Panel_FollowedCard",
                                 "Panel_custom_rule",
                                 "board_privateinfo",
                                 bao ? "Panel_show_tips" : nullptr,
                                 bao ? "BaoTaiCount" : nullptr,
                                 bao ? "PanelSetBao" : nullptr,
                                 bao ? "PanelSetMagic" : nullptr};
    // A name added without raising kGroupMarks would make the copy below write past the caller's
    // array; this stops the build instead.
    static_assert(std::size(group) == kGroupMarks);
    std::copy(std::begin(group), std::end(group), names);
}

// Clears the group's data once the base has cleared its own; the visible side is reset separately
// in ResetGameUIExtras.
void MJ3SceneBase::ResetGameExtras() {
    MJTableBase::ResetGameExtras();
    ResetGroupData();
}

void MJ3SceneBase::ResetGameUIExtras() {
    MJTableBase::ResetGameUIExtras();
    // The task panel shows the hand's task: a hand without one must not show the last hand's.
    Show(m_taskPanel, false);
    Show(m_followedPanel, false);
    SetHaidiUI(false);
    ResetBaoUI();
}

// Puts the group's state back to that of a hand in which nothing has been announced: 255 for the
// gold and magic tiles, kNoChair for the chairs, -1 for the chosen index.
void MJ3SceneBase::ResetGroupData() {
    m_goldCard = m_magicCard = 255;
    m_haidi = 0;
    m_replaceUser = m_baoUser = kNoChair;
    m_curBaoTai = 0;
    m_selectBaoTai = 0;
    m_selectMagicCard = 0;
    m_selectMagicIndex = -1;
    m_magicTouchDown = false;
    // 4 is also what OnSubShowAngang sets when a concealed gang is opened. A smaller value can
    // come only from the server's showAnGang in a family A gang.
    for (uint8_t& n : m_showAnGangCount)
        n = 4;
    m_followedCard = 0;
    m_singleDie = 0;
    // The rules logic keeps its own copy of the magic tile. Z learns the new one only in
    // OnSubSetMagic, after the deal has been sorted by magic, so the old tile must be cleared
    // here.
    if (m_third.family == Family::Z) LogicSetMagicCard(255);
}

// Each family orders the dealt hand by its own rule. The caller passes at most 13 tiles, so a
// fourteenth is left where it lies.
void MJ3SceneBase::SortDealt(uint8_t cards[], uint8_t count) const {
    switch (m_third.family) {
    case Family::A:
        LogicSortNoMagic(cards, count);
        break;
    case Family::Z:
        LogicSortByMagic(cards, count);
        break;
    case Family::C:
        LogicSortCard(cards, count);
        break;
    }
}

void MJ3SceneBase::SetHaidiUI(bool show) { Show(m_haidiBadge, show); }

void MJ3SceneBase::ShowGoldCard(uint8_t card) {
    if (!mahjong::tiles::IsValidCard(card)) {
        // The callers pass the gold tile the scene holds for this hand: none means the hand has none,
        // so no tile of an earlier hand may stay on show.
        Show(m_goldCardNode, false);
        return;
    }
    SetPicture(m_goldCardNode, CardPicture(card));
    Show(m_goldCardNode, true);
}

// A and C use the base's display plus one gold tile. Z draws up to two indicator tiles and does
// not call the base. With show false, Z's pictures are set but the tiles stay hidden, which
// OnSubSetMagic uses before it flies them in.
void MJ3SceneBase::SetMagicCardUI(uint8_t card, bool show) {
    if (m_third.family != Family::Z) {
        MJTableBase::SetMagicCardUI(card, show);
        ShowGoldCard(card);
        return;
    }
    gx::Node* golds[2] = {m_goldCardNode, TLSeekNodeByName(m_goldPanel, "GoldCard_2")};
    for (gx::Node* gold : golds)
        Show(gold, false);
    if (mahjong::tiles::IsValidCard(card)) {
        // Mode 0 gives two tiles, the card and the one GetNextCard returns for it; mode 1 gives
        // the card alone; mode 2 gives none, and both nodes stay hidden from the loop above.
        const int shown = 2 - LogicMagicMode();
        for (int i = 0; i < shown && i < 2; ++i) {
            if (!golds[i]) continue;
            SetPicture(golds[i], CardPicture(i == 0 ? card : mahjong::tiles::GetNextCard(card)));
            golds[i]->setVisible(show);
        }
    }
    if (m_goldPanel) {
        m_goldPanel->setOpacity(255);
        m_goldPanel->setVisible(true);
    }
    Show(m_allCard, false);
}

// ---------------------------------------------------------------------------------------------------
// Dispatch

bool MJ3SceneBase::OnSocketRead(uint16_t main, uint16_t sub, void* data, uint16_t size) {
    // A message under another main number is not this scene's business: it is passed over with
    // true, since false is what the handlers return for a record they refuse.
    if (main != kMain) return true;
    // The same sub number can mean different things in different families, so the family and the
    // single-die setting take part in the lookup. The handlers below see only the common Msg.
    switch (MessageOf(m_third.family, sub, m_third.singleDie)) {
    case Msg::GameConfig:
        return OnSubGameConfig(data, size);
    case Msg::GameStart:
        return OnSubGameStart(data, size);
    case Msg::StartSend:
        return OnSubStartSend(data, size);
    case Msg::OpenCard:
        return OnSubOpenCard();
    case Msg::StartOut:
        return OnSubStartOut(data, size);
    case Msg::OutCard:
        return OnSubOutCard(data, size);
    case Msg::SendCard:
        return OnSubSendCard(data, size);
    case Msg::OperateNotify:
        return OnSubOperateNotify(data, size);
    case Msg::OperateResult:
        return OnSubOperateResult(data, size);
    case Msg::HuResult:
        return OnSubHuResult(data, size);
    case Msg::GameEnd:
        return OnSubGameEnd(data, size);
    case Msg::LookOnData:
        return OnSubLookOnData(data, size);
    case Msg::Trustee:
        return OnSubTrustee(data, size);
    case Msg::OperateCancel:
        return OnSubOperateCancel(data, size);
    case Msg::HistoryScore:
        return OnSubHistoryScore(data, size);
    case Msg::LeftCount:
        return OnSubLeftCount(data, size);
    case Msg::EnterBao:
        return OnSubGameEnterBao();
    case Msg::ShowAnGang:
        return OnSubShowAngang(data, size);
    case Msg::ReplaceCard:
        return OnSubReplaceCard(data, size);
    case Msg::StartBao:
        return OnSubStartBao(data, size);
    case Msg::BaoResult:
        return OnSubBaoResult(data, size);
    case Msg::StartSetMagic:
        return OnSubStartSetMagic(data, size);
    case Msg::SetMagic:
        return OnSubSetMagic(data, size);
    case Msg::FollowedCard:
        return OnSubFollowedCard(data, size);
    case Msg::SiceData:
        return OnSubSiceData(data, size);
    case Msg::TestControl:
        return OnSubTestControl(data, size);
    case Msg::None:
        break;
    }
    // Reached only for a number the family does not map. It is reported by the assert, and true is
    // returned so that it does not count as a bad record.
    ASSERT_MJ(false);
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Play messages

bool MJ3SceneBase::OnSubGameConfig(const void* data, uint16_t size) {
    // Parsed into a local first: if the record is refused, m_config and the clocks keep their
    // former values.
    GameConfig r;
    if (!ReadGameConfig(m_third.family, data, size, r)) return false;
    m_config = r;
    m_baseScore = r.cellScore;
    m_readyTime = r.ReadyTime();
    m_resultTime = r.ResultTime();
    m_discardTime = r.OutTime();
    m_operateTime = r.OperateTime();
    // In Z bytes 14 and 15 are the bao and magic clocks, so its switch sits at byte 16; A and C
    // have it at 14.
    m_testSwitch = m_third.family == Family::Z ? r.bytes[16] : r.bytes[14];
    if (m_third.family == Family::C) SetCustomRuleUI();
    if (m_third.family == Family::A && IsFriendRoom() && m_layout)
        if (gx::Node* board = TLSeekNodeByName(m_layout, "board_privateinfo"))
            SetText(TLSeekNodeByName(board, "numTimeOutCard"), std::to_string(r.OutTime()));
    return true;
}

// Opens a hand: resets the table, takes over banker, score, wind and dice, and starts the dice
// throw. The reset comes only after the record has been read, so a refused one leaves the running
// table as it is.
bool MJ3SceneBase::OnSubGameStart(const void* data, uint16_t size) {
    GameStart r;
    if (!ReadGameStart(m_third.family, data, size, m_playerCount, r)) return false;
    // Nothing of the table before runs into the new hand (a free table's ready clock among them).
    ResetTable();
    if (m_third.family == Family::C)
        SetHaidiUI(false);
    else
        SetShengZhangUI(false);
    if (m_third.family == Family::A && IsFriendRoom() && m_layout)
        Show(TLSeekNodeByName(m_layout, "board_privateinfo"), true);
    m_gameStatus = GS_MJ_SICE;
    // Nobody is on turn until OnSubStartOut names the first player.
    m_currentChair = kNoChair;
    m_bankerChair = r.banker;
    m_bankerViewChair = SwitchViewChairID(r.banker);
    m_baseScore = r.cellScore;
    m_taskNumber = r.taskType;
    std::memcpy(m_dice, r.dice, sizeof m_dice);
    m_roundWind = r.quanFeng;
    m_roundWindCounter = r.quanCount;
    // Only A knows its magic tile this early. C starts from the opened tile, which OnSubStartOut
    // may replace, and Z has no gold tile yet, because a player chooses its magic tile after the
    // deal.
    if (m_third.family == Family::A) {
        m_magicCard = r.magicCard;
        LogicSetMagicCard(r.magicCard);
        m_goldCard = r.goldCard;
    } else if (m_third.family == Family::C) {
        m_goldCard = r.openCard;
        LogicSetOpenCard(r.openCard);
    }
    // A throws once and waits longer without the switch; Z and C throw twice with it.
    if (m_third.family == Family::A) {
        m_settings.timings.diceWait = r.twoSice ? 1.2f : 2.5f;
        PlayDiceSequence(false);
    } else {
        m_settings.timings.diceWait = 1.5f;
        PlayDiceSequence(r.twoSice != 0);
    }
    SetUserBankerFlag();
    SetBaseScoreUI();
    SetTaskUI();
    SetQuanfengUI(m_showRoundWind != 0);
    UpdateTestSatus();
    return true;
}

// Takes the own tiles, fills in the likely counts of the other hands and starts the deal
// animation. OnSubStartOut later replaces both hand and counts with the server's figures.
bool MJ3SceneBase::OnSubStartSend(const void* data, uint16_t size) {
    StartSend r;
    if (!ReadStartSend(data, size, r)) return false;
    m_gameStatus = GS_MJ_SEND;
    // The dice sequence from game start may still be running; stopped here, it cannot go on into
    // the deal.
    stopActionByTag(mjcore::TAG_DICE);
    SetUserBankerFlag();
    std::memset(m_ownHand, 0, sizeof m_ownHand);
    std::memcpy(m_ownHand, r.cards, r.count);
    // With 14 tiles only the first 13 are sorted, so the last one stays at the end as the drawn
    // tile.
    SortDealt(m_ownHand, r.count < 13 ? r.count : 13);
    for (uint16_t c = 0; c < m_playerCount; ++c)
        m_handCount[c] = c == m_bankerChair ? 14 : 13;
    // The own count comes from the record and overrides the 13 or 14 assumed above. The chair
    // check keeps a scene without a seat from writing outside the array.
    if (m_myChair < kChairs) m_handCount[m_myChair] = r.count;
    RecountOwnHand();
    std::memset(m_dealtHand, 0, sizeof m_dealtHand);
    // Copied after the sort and before the animation starts, so the dealt copy has the same order
    // as the hand.
    std::memcpy(m_dealtHand, m_ownHand, kMaxHand);
    // The start value is worked out here: 135 - 52 = 83 with four players, 135 - 26 = 109 with
    // two. Draws and replacements count it down, and OnSubLeftCount overwrites it with the
    // server's number.
    m_leftCount = static_cast<uint8_t>(135 - 13 * m_playerCount);
    StartDealAnimation();
    return true;
}

// Family A throws a second pair of dice, the third and fourth values from game start, and reports
// two seconds later that the throw is done. A looker sees the throw but sends nothing.
bool MJ3SceneBase::OnSubOpenCard() {
    if (m_third.family != Family::A) return true;
    m_gameStatus = GS_MJ_OPEN;
    // A repeated message replaces the waiting sequence; otherwise two would run and the done
    // message would go out twice.
    stopActionByTag(TAG_OPEN_DICE);
    auto* open = gx::Sequence::create(
        gx::CallFunc::create([this] { PlaySaiZiForOpenCardAction(m_dice[2], m_dice[3], true); }),
        gx::DelayTime::create(2.f), gx::CallFunc::create([this] {
            if (!IsLookon()) SendData(SUB_C_OPEN_DICE_DONE);
        }));
    open->setTag(TAG_OPEN_DICE);
    runAction(open);
    return true;
}

// A flower leaves the hand for the chair's flower row and a new tile takes its place, so the hand
// count does not change. For other chairs only the row and the wall count are updated.
bool MJ3SceneBase::OnSubReplaceCard(const void* data, uint16_t size) {
    ReplaceCard r;
    if (!ReadReplaceCard(data, size, m_playerCount, r)) return false;
    // A chair whose flower row is full has no place for another; the server is out of step.
    if (m_flowerCount[r.chair] >= kMaxFlowers) return false;
    m_gameStatus = ReplaceStatus(m_third.family);
    m_replaceUser = r.chair;
    m_flowerChair = r.chair;
    m_currentChair = kNoChair;
    if (IsMyselfChair(r.chair)) {
        const uint8_t own = m_handCount[r.chair];
        if (own > 0 && mahjong::tiles::RemoveCard(m_ownHand, own, r.flower)) {
            // The replacement goes into the last slot, where a drawn tile stands. If the flower
            // was not found in the hand, nothing is written and the hand is just drawn again.
            m_ownHand[own - 1] = r.replacement;
            RecountOwnHand();
        }
        SetMeHandCardUI(m_ownHand, own);
    }
    m_flowers[r.chair][m_flowerCount[r.chair]++] = r.flower;
    SetFlowerCardUI(r.chair, m_flowers[r.chair], m_flowerCount[r.chair], true);
    PlayBuhuaUI(r.chair, r.playAni != 0);
    // The replacement comes out of the wall. The check keeps an unsigned 0 from wrapping round to
    // a huge count.
    if (m_leftCount > 0) --m_leftCount;
    UpdateLeftCardCount();
    return true;
}

// Ends the deal and begins play. The server's tiles and counts replace what the deal had assumed,
// each chair is redrawn, and the banker gets the first turn with the discard clock.
bool MJ3SceneBase::OnSubStartOut(const void* data, uint16_t size) {
    StartOut r;
    if (!ReadStartOut(m_third.family, m_third.longStartOut, data, size, m_playerCount, r)) return false;
    m_gameStatus = PlayStatus(m_third.family);
    // The deal is over by now in every family; a deal still drawing would send its done again.
    stopActionByTag(mjcore::TAG_DEAL);
    StopDealTimer();
    StopDealSequences();
    // The magic choice is over for Z, so its tiles are shown and the waiting tips, choice panels
    // and bao marks are taken down, even if an earlier message did not close them.
    if (m_third.family == Family::Z) {
        SetMagicCardUI(m_magicCard, true);
        ShowWaitTips(0);
        ShowSetBaoTaiUI(false);
        ShowSetMagicUI(false);
        SetUserBaoResultUI(kNoChair, 0);
    } else if (m_third.family == Family::C) {
        // Only the long form of the record carries a magic tile. With the short form the tile
        // opened at game start remains the gold tile.
        if (m_third.longStartOut) {
            m_goldCard = r.magicCard;
            LogicSetMagicCard(r.magicCard);
        }
        SetMagicCardUI(m_goldCard, true);
    } else {
        SetMagicCardUI(m_goldCard, true);
    }
    m_handAnimating = false;
    ASSERT_MJ(r.current == m_bankerChair);
    m_currentChair = r.current;
    std::memcpy(m_handCount, r.counts, sizeof m_handCount);
    std::memset(m_ownHand, 0, sizeof m_ownHand);
    if (m_myChair < kChairs) std::memcpy(m_ownHand, r.cards, m_handCount[m_myChair]);
    // A was dealt in an order that leaves the magic tile out of account; now the hand is sorted by
    // the general rule. The limit of 13 keeps the fourteenth tile apart at the end.
    if (m_third.family == Family::A && m_myChair < kChairs)
        LogicSortCard(m_ownHand, m_handCount[m_myChair] < 13 ? m_handCount[m_myChair] : 13);
    RecountOwnHand();
    for (uint16_t c = 0; c < m_playerCount; ++c) {
        if (IsMyselfChair(c))
            SetMeHandCardUI(m_ownHand, m_handCount[c]);
        else
            SetOtherHandCardUI(c, m_handCount[c]);
        SetFlowerCardUI(c, m_flowers[c], m_flowerCount[c], false);
    }
    // The player who opens has a full hand, so the tile in the last slot counts as the one just
    // drawn.
    if (IsMyselfChair(m_currentChair)) m_lastDrawnCard = m_ownHand[kMaxHand - 1];
    SetGameClock(m_currentChair, mjcore::CLOCK_TURN, m_discardTime);
    UpdateTouchForTurn();
    return true;
}

// Handles both a normal draw and a flower drawn in play. A flower goes straight to the row of the
// chair named in replace and ends the handler there, with no clock started; a normal tile goes
// into the hand and opens the turn.
bool MJ3SceneBase::OnSubSendCard(const void* data, uint16_t size) {
    SendCard r;
    if (!ReadSendCard(m_third.family, data, size, m_playerCount, r)) return false;
    // C takes the state from this record, because m_haidi still holds the value of the draw
    // before. The tests on the next lines must run before any member changes, so that a refused
    // draw leaves no trace.
    const bool haidi = m_third.family == Family::C ? r.haidi != 0 : m_haidi != 0;
    const bool flower = r.replace != kNoChair && (m_third.family == Family::Z || !haidi);
    if (flower && m_flowerCount[r.replace] >= kMaxFlowers) return false;
    // A draw into a hand with no place for it: the server is out of step.
    if (!flower && IsMyselfChair(r.current) && r.card != 0 && r.count == 0) return false;
    m_currentChair = r.current;
    if (m_third.family != Family::A) m_replaceUser = r.replace;
    if (m_third.family == Family::C) {
        m_haidi = r.haidi;
        // The pass of an offer in the haidi state is answered even in the own turn.
        m_ownTurnAnswer = m_haidi;
    }
    // A new draw means nobody claimed the last discard, so it moves to its owner's discards before
    // the turn goes on.
    if (m_outCardChair != kNoChair && m_outCard != 0) MoveOutCardToDiscards(m_outCardChair, m_outCard);
    HideOperateMenu();
    if (m_leftCount > 0) --m_leftCount;
    UpdateLeftCardCount();
    if (m_third.family == Family::C) SetHaidiUI(m_haidi != 0);
    if (flower) {
        m_flowers[r.replace][m_flowerCount[r.replace]++] = r.card;
        SetFlowerCardUI(r.replace, m_flowers[r.replace], m_flowerCount[r.replace], true);
        PlayBuhuaUI(r.replace, true);
        // The hand stays locked after a flower; a later draw that puts a tile into the hand can
        // open it again.
        SetTouchCardEnable(false);
        return true;
    }
    m_handCount[r.current] = r.count;
    if (IsMyselfChair(r.current)) {
        if (r.card != 0) {
            // count already includes the new tile: with a count of 14 it goes to index 13. A card
            // of 0 names no tile, so only the count is taken over.
            m_ownHand[r.count - 1] = r.card;
            m_lastDrawnCard = r.card;
            RecountOwnHand();
        }
        // Family A marks the magic tiles of a drawn hand only once play has begun.
        const bool mark = m_third.family != Family::A || PhaseOf(m_gameStatus) == mjcore::Phase::Play;
        SetMeHandCardUI(m_ownHand, m_handCount[r.current], mark);
        if (!IsLookon()) {
            if (r.card != 0 && m_settings.ownDrawBob) PlayOwnDrawBob();
            if (m_third.family != Family::A) m_handAnimating = false;
            m_tapCount = 0;
        }
    } else {
        SetOtherHandCardUI(r.current, m_handCount[r.current]);
    }
    // Under trusteeship the touch state is left alone. In C's haidi state the hand stays locked
    // even on the own turn, in line with ConfirmOutCard.
    if (!m_ownTrustee) SetTouchCardEnable(IsMyselfChair(r.current) && !(m_third.family == Family::C && m_haidi));
    SetGameClock(m_currentChair, mjcore::CLOCK_TURN, m_discardTime);
    return true;
}

// Puts a discard on the table as the one tile that may now be claimed. It stays in m_outCardChair
// and m_outCard until a claim clears it or a cancel or the next draw moves it away.
bool MJ3SceneBase::OnSubOutCard(const void* data, uint16_t size) {
    mj3::OutCard r;
    if (!ReadOutCard(m_third.family, data, size, m_playerCount, r)) return false;
    // A chair with no standing tile cannot discard: the hand counts would wrap.
    if (m_handCount[r.chair] == 0) return false;
    // Read before m_outCardChair is overwritten below, since the own branch needs to know whether
    // a discard was already noted.
    const uint16_t previous = m_outCardChair;
    m_currentChair = kNoChair;
    CloseAllClock();
    m_outCardChair = r.chair;
    m_outCard = r.card;
    // A slot outside the hand is taken as the last one, so the tile still has a place to fly from.
    const uint8_t slot = r.slot < kMaxHand ? r.slot : kMaxHand - 1;
    if (!IsMyselfChair(r.chair)) {
        --m_handCount[r.chair];
        SetOtherHandCardUI(r.chair, m_handCount[r.chair]);
        LogicOutCardRecord(r.card);
        SetUserPlayingCard(r.chair, r.card, slot);
    } else {
        // The tile noted when the player claimed another's discard counts only until the player's
        // next discard.
        m_enjoinItem = {};
        SetTouchCardEnable(false);
        HideOperateMenu();
        // A discard the own touch did not send (the server played for the player) flies from its slot.
        if (previous == kNoChair || m_ownTrustee) PlaceOwnPlayedTileAtSlot(slot);
        OnSetOutCard(r.card, slot);
    }
    if (m_third.family == Family::C && r.piaoCai != 0) PlayPiaoCaiAnimation(r.chair);
    return true;
}

// Shows the own player the claims on offer and remembers them for the answer. The chair to resume
// with is kept even when nothing is shown, as with an empty mask or under trusteeship.
bool MJ3SceneBase::OnSubOperateNotify(const void* data, uint16_t size) {
    OperateNotify r;
    if (!ReadOperateNotify(data, size, m_playerCount, r)) return false;
    m_currentChair = r.resume;
    if (m_ownTrustee || r.mask == 0) return true;
    m_offerMask = r.mask;
    m_offerCard = r.card;
    m_offerTai = r.tai;
    ShowOperateNotify(r.mask, r.card, r.tai);
    SetGameClock(m_myChair, mjcore::CLOCK_TURN, m_operateTime);
    return true;
}

// Swaps the two outer tiles of a four-tile weave of type 3, so a, b, c, d becomes d, b, c, a. It
// applies only where weave records are 10 bytes long; other weaves keep their order.
void MJ3SceneBase::ArrangeWeaveTiles(uint16_t, int, int type, uint8_t tiles[4], uint8_t n) const {
    if (m_settings.weaveRecordBytes != 10 || type != 3 || n != 4) return;
    const uint8_t first = tiles[0];
    tiles[0] = tiles[3];
    tiles[3] = first;
}

// Family Z's way of laying a weave: the server names the four tiles, and those that came from the
// hand are removed by name. The caller has already checked that the slot is free or holds a peng
// of the same tile.
void MJ3SceneBase::SetWeaveWithTiles(const OperateResult& r) {
    const uint16_t op = r.op;
    const uint8_t kind = r.code & kWeaveMask;
    const bool gang = kind == kGang;
    bool exposed = !gang || op != r.provider;
    uint16_t provider = r.provider;
    // Chi and peng take two tiles from the hand, starting at index 1, because tile 0 is the
    // claimed one. A claimed gang takes three from index 1, a concealed one four from index 0, and
    // a peng raised to a gang only the one at index 3.
    uint8_t leaving = 2;
    int first = 1;
    const bool upgrade = gang && r.weaveIndex < m_weaveCount[op];
    if (upgrade) {
        const mjcore::MJWeave& old = m_weaves[op][r.weaveIndex];
        ASSERT_MJ(old.weaveKind == kPeng && old.centreCard == r.card);
        // The fourth tile comes from the own hand, but the weave still belongs to the player who
        // gave the peng. Keeping that chair also keeps the gang exposed.
        provider = old.provideUser;
        exposed = true;
        leaving = 1;
        first = 3;
    } else if (gang) {
        leaving = exposed ? 3 : 4;
        first = exposed ? 1 : 0;
    }
    mjcore::MJWeave& w = m_weaves[op][r.weaveIndex];
    w.weaveKind = r.code;
    w.centreCard = r.card;
    w.exposed = exposed ? 1 : 0;
    w.provideUser = provider;
    std::memcpy(w.cards, r.tiles, 4);
    // An upgrade reuses its slot; only a new weave raises the count.
    if (!upgrade) m_weaveCount[op] = static_cast<uint8_t>(r.weaveIndex + 1);
    SetUserWeaveCardTemp(op);
    uint8_t& count = m_handCount[op];
    // Keeps the subtraction below from wrapping when the hand holds fewer tiles than the weave
    // asks for.
    if (leaving > count) leaving = static_cast<uint8_t>(count);
    if (IsMyselfChair(op)) {
        // All or nothing: a hand that does not hold the weave's tiles keeps its tiles and count.
        if (mahjong::tiles::RemoveCard(m_ownHand, count, r.tiles + first, leaving)) {
            // Clears the slots freed at the end: with 13 tiles and two leaving, indices 11 and 12
            // become 0 and the count 11.
            std::memset(m_ownHand + count - leaving, 0, leaving);
            count = static_cast<uint8_t>(count - leaving);
            LogicSortByMagic(m_ownHand, count);
            RecountOwnHand();
        }
        SetMeHandCardUI(m_ownHand, count);
    } else {
        count = static_cast<uint8_t>(count - leaving);
        SetOtherHandCardUI(op, count);
    }
    PlayOperateAnimation(op, kind, exposed);
}

// Settles the claims on a discard or a gang from the own hand: the weave is laid, the pending
// discard and offer are cleared, and the turn passes on. The clearing also runs when no weave is
// made or the weave is refused.
bool MJ3SceneBase::OnSubOperateResult(const void* data, uint16_t size) {
    OperateResult r;
    if (!ReadOperateResult(m_third.family, data, size, m_playerCount, r)) return false;
    CloseAllClock();
    const uint16_t op = r.op;
    const uint8_t kind = r.code & kWeaveMask;
    if (kind != 0) {
        const bool gang = kind == kGang;
        // After a gang nobody is on turn until the replacement tile arrives through OnSubSendCard;
        // after a chi or peng the claimer discards at once.
        m_currentChair = gang ? kNoChair : op;
        // A weave slot past the next free one, beyond the chair's weaves, or an upgrade of anything but
        // a peng of the same tile is reported; the weave is left out and the rest of the result stands.
        bool fits = r.weaveIndex <= m_weaveCount[op] && r.weaveIndex < kMaxWeaves;
        ASSERT_MJ(fits);
        if (fits && gang && r.weaveIndex < m_weaveCount[op]) {
            const mjcore::MJWeave& old = m_weaves[op][r.weaveIndex];
            fits = old.weaveKind == kPeng && old.centreCard == r.card;
            ASSERT_MJ(fits);
        }
        if (fits && m_third.family == Family::Z) {
            SetWeaveWithTiles(r);
        } else if (fits) {
            // Remembers what the own player has just claimed from somebody else; OnSubOutCard
            // clears it with the next own discard.
            if (op != r.provider && IsMyselfChair(op)) m_enjoinItem = {r.code, r.card};
            if (gang && op == r.provider && m_third.family == Family::A) m_showAnGangCount[op] = r.showAnGang;
            bool isNew = true;
            uint16_t provider = r.provider;
            if (gang && r.weaveIndex < m_weaveCount[op]) {
                // When a peng becomes a gang, the record's provider can be the operator himself.
                // The chair kept in the peng decides instead, so the gang is still shown as
                // exposed.
                provider = m_weaves[op][r.weaveIndex].provideUser;
                isNew = false;
            }
            const bool exposed = !gang || op != provider;
            SetWeaveCard(op, r.weaveIndex, kind, r.card, provider, exposed, isNew);
            PlayOperateAnimation(op, kind, exposed);
        }
    }
    m_outCardChair = kNoChair;
    m_outCard = 0;
    m_offerMask = m_offerCard = 0;
    HideOperateMenu();
    // The claimed tile now lies in the weave, so its picture in front of the provider has to go.
    // With a gang from the own hand no played tile is involved.
    if (r.code != 0 && r.provider != op) HidePlayedTile(r.provider);
    UpdateTouchForTurn();
    // A and C offer the operator a further gang at once.
    if (m_third.family != Family::Z && IsMyselfChair(m_currentChair) && !m_ownTrustee && (r.nextMask & kGang)) {
        m_offerMask = kGang;
        ShowOperateNotify(kGang, r.card, 0);
    }
    // With no chair on turn, as after a gang, no clock starts; the next draw starts it.
    if (m_currentChair != kNoChair) SetGameClock(m_currentChair, mjcore::CLOCK_TURN, m_discardTime);
    return true;
}

// Nobody took the discard, so it moves to the discards. Nothing happens if the record says to
// ignore it or if no discard is waiting.
bool MJ3SceneBase::OnSubOperateCancel(const void* data, uint16_t size) {
    OperateCancel r;
    if (!ReadOperateCancel(data, size, m_playerCount, r)) return false;
    if (r.ignore != 0 || m_outCardChair == kNoChair) return true;
    ASSERT_MJ(r.chair == m_outCardChair || r.card == m_outCard);
    MoveOutCardToDiscards(r.chair, r.card);
    return true;
}

bool MJ3SceneBase::OnSubTrustee(const void* data, uint16_t size) {
    mj3::Trustee r;
    if (!ReadTrustee(data, size, m_playerCount, r)) return false;
    SetUserTrustee(r.chair, r.on != 0);
    return true;
}

bool MJ3SceneBase::OnSubLeftCount(const void* data, uint16_t size) {
    uint8_t left = 0;
    if (!ReadLeftCount(data, size, left)) return false;
    // The server's figure replaces the local count, so any drift from counting draws here ends
    // with this message.
    m_leftCount = left;
    UpdateLeftCardCount();
    return true;
}

bool MJ3SceneBase::OnSubHistoryScore(const void* data, uint16_t size) {
    HistoryScore r;
    if (!ReadHistoryScore(data, size, r)) return false;
    for (uint16_t c = 0; c < m_playerCount; ++c) {
        m_historyScoreKept[c] = r.kept[c];
        m_historyScoreShown[c] = r.total[c];
    }
    SetHistoryScoreUI();
    return true;
}

bool MJ3SceneBase::OnSubShowAngang(const void* data, uint16_t size) {
    uint16_t chair = kNoChair;
    if (!ReadShowAnGang(data, size, m_playerCount, chair)) return false;
    if (chair == kNoChair) return true;
    // Sets the same value a new hand starts with and redraws the chair's weaves, which undoes a
    // smaller value from the gang itself. A message without a chair is accepted and changes
    // nothing.
    m_showAnGangCount[chair] = 4;
    SetUserWeaveCardTemp(chair);
    return true;
}

bool MJ3SceneBase::OnSubGameEnterBao() {
    if (m_third.family != Family::C) SetShengZhangUI(true);
    return true;
}

bool MJ3SceneBase::OnSubFollowedCard(const void* data, uint16_t size) {
    uint8_t card = 0;
    if (!ReadFollowedCard(data, size, card)) return false;
    m_followedCard = card;
    PlayFollowedCardAni(card);
    return true;
}

bool MJ3SceneBase::OnSubSiceData(const void* data, uint16_t size) {
    uint8_t die = 0;
    if (!ReadSiceData(data, size, die)) return false;
    m_singleDie = die;
    PlaySingleSaiZiAction(die);
    return true;
}

// ---------------------------------------------------------------------------------------------------
// DadAr's bao and magic choice

// The choices are the seated player's: a looker watching the chooser waits as everybody else does, with no
// panel whose buttons would act for the player he watches.
bool MJ3SceneBase::ChoosesHere(uint16_t chair) const { return IsMyselfChair(chair) && !IsLookon(); }

// Z's bao round starts with the first chooser. The player concerned gets the choice panel and the
// others a waiting tip, while the clock runs on the chooser's seat for everyone.
bool MJ3SceneBase::OnSubStartBao(const void* data, uint16_t size) {
    uint16_t chooser = kNoChair;
    if (!ReadStartBao(data, size, m_playerCount, chooser)) return false;
    m_currentChair = chooser;
    m_gameStatus = GS_MJ_BAO;
    CloseAllClock();
    if (ChoosesHere(chooser))
        ShowSetBaoTaiUI(true);
    else
        ShowWaitTips(1);
    SetGameClock(chooser, CLOCK_BAO, m_config.bytes[14]);
    return true;
}

// Shows one player's choice and passes the round to the next chooser. The old panel and tip are
// closed first, because the next chooser may be this player or another.
bool MJ3SceneBase::OnSubBaoResult(const void* data, uint16_t size) {
    BaoResult r;
    if (!ReadBaoResult(data, size, m_playerCount, r)) return false;
    m_currentChair = r.next;
    m_curBaoTai = r.result;
    CloseAllClock();
    ShowWaitTips(0);
    ShowSetBaoTaiUI(false);
    SetUserBaoResultUI(r.chooser, r.choice);
    PlayBaoSound(r.chooser, r.choice);
    // No next chooser means the round is over; OnSubStartSetMagic carries on from here.
    if (r.next == kNoChair) return true;
    if (ChoosesHere(r.next))
        ShowSetBaoTaiUI(true);
    else
        ShowWaitTips(1);
    SetGameClock(r.next, CLOCK_BAO, m_config.bytes[14]);
    return true;
}

// Closes the bao round and lets the winning chair, baoUser, choose the magic tile.
bool MJ3SceneBase::OnSubStartSetMagic(const void* data, uint16_t size) {
    StartSetMagic r;
    if (!ReadStartSetMagic(data, size, m_playerCount, r)) return false;
    m_curBaoTai = r.result;
    // The logic must have the result before LogicMagicMode is asked below.
    LogicSetBaoResult(r.result);
    m_baoUser = r.baoUser;
    m_gameStatus = GS_MJ_MAGIC;
    CloseAllClock();
    ShowWaitTips(0);
    ShowSetBaoTaiUI(false);
    SetUserBaoResultUI(kNoChair, 0);
    SetBaoUserUI();
    // Mode 2 shows no indicator tile (2 - 2 = 0), so there is nothing to choose and neither panel
    // nor clock is started.
    if (LogicMagicMode() == 2) return true;
    // The magic-choice touches need the flag without the hand's touch reset.
    m_touchEnabled = ChoosesHere(m_baoUser);
    if (m_touchEnabled)
        ShowSetMagicUI(true);
    else
        ShowWaitTips(2);
    SetGameClock(m_baoUser, CLOCK_MAGIC, m_config.bytes[15]);
    return true;
}

// Takes over the chosen magic tile, gives it to the rules logic and lets the indicator tiles fly
// to the gold panel. If the chooser's face or the panel is not there, the tiles stay hidden until
// OnSubStartOut shows them.
bool MJ3SceneBase::OnSubSetMagic(const void* data, uint16_t size) {
    SetMagic r;
    if (!ReadSetMagic(data, size, m_playerCount, r)) return false;
    m_magicCard = r.card;
    LogicSetMagicCard(r.card);
    CloseAllClock();
    ShowWaitTips(0);
    ShowSetMagicUI(false);
    SetMagicCardUI(m_magicCard, false);
    // The indicator tiles fly from the chooser's head to the panel: one in mode 1, two in mode 0.
    const uint16_t seat = SwitchViewChairID(r.chair);
    if (seat != kNoChair && m_face[seat] && m_goldPanel) {
        const uint8_t shown = static_cast<uint8_t>(2 - LogicMagicMode());
        gx::Node* golds[2] = {m_goldCardNode, TLSeekNodeByName(m_goldPanel, "GoldCard_2")};
        // The face and the gold tiles hang under different parents, so the start point goes
        // through world coordinates and is turned into each tile's own parent space below.
        const gx::Vec2 head = m_face[seat]->getParent() ? m_face[seat]->getParent()->convertToWorldSpace(m_face[seat]->getPosition())
                                                        : m_face[seat]->getPosition();
        for (uint8_t i = 0; i < 2; ++i) {
            gx::Node* gold = golds[i];
            if (!gold) continue;
            // An earlier flight still running would pull the tile away from its new start point.
            gold->stopAllActions();
            if (i >= shown) {
                gold->setVisible(false);
                continue;
            }
            const uint8_t card = i == 0 ? r.card : mahjong::tiles::GetNextCard(r.card);
            SetPicture(gold, CardPicture(card));
            // Taken from the places saved in InitUI and not from the node, which may have been
            // stopped halfway through a flight.
            const gx::Vec2 home = m_goldPos[i];
            gold->setPosition(gold->getParent() ? gold->getParent()->convertToNodeSpace(head) : head);
            gold->setVisible(true);
            gold->runAction(gx::MoveTo::create(0.5f, home));
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Answers

bool MJ3SceneBase::ConfirmOutCard(uint8_t /*card*/, uint8_t /*slot*/) {
    // In C's haidi state the own discard is refused here as well, so a touch that still gets
    // through sends nothing.
    return !(m_third.family == Family::C && m_haidi != 0);
}

// Sends the player's choice on an offer. A and C use the base's short record; Z sends a longer one
// with four tile places, which stay 0 for hu and pass.
void MJ3SceneBase::SendOperateAnswer(const mjcore::OperateAnswer& answer) {
    if (m_third.family != Family::Z) {
        MJTableBase::SendOperateAnswer(answer);
        return;
    }
    // DadAr's answer names the hand tiles of the weave, magic tiles included; hu and pass carry none.
    OperateAnswerWithTiles record{answer.operateCode, answer.operateCard, answer.weaveIndex, {}};
    const uint8_t kind = answer.operateCode & kWeaveMask;
    if (kind != 0 && (kind & (kChi | kPeng | kGang)) != 0) {
        // Tiles the player picked himself take precedence; without them AnswerTiles works out a
        // set from the kind, the card and the weave slot.
        if (m_answerTiles)
            std::memcpy(record.cards, m_answerTiles, 4);
        else
            AnswerTiles(kind, answer.operateCard, answer.weaveIndex, record.cards);
    }
    SendData(m_settings.clientSubs.operateCard, &record, sizeof record);
}

} // namespace mj3
