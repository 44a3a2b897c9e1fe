// The RereZa table's message flow, its table snapshots and its game end, on the template table.
#include "games/mahjong/rereza/xjmj_scene.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/state/global.h"
#include "core/state/global_units.h"
#include "core/state/records.h"
#include "core/util/game_log.h"
#include "core/util/node_search.h"
#include "core/util/text_util.h"
#include "engine/actions.h"
#include "engine/widgets/widget.h"
#include "games/mahjong/common/mj_tiles.h"
#include "games/mahjong/table/mj_table_ui.h"

namespace mahjong {
namespace {

using mjcore::ASSERT_MJ;
using mjcore::Format;
using mjcore::SetPicture;
using mjcore::SetText;
using mjcore::Show;

using namespace xjmj;

// The low five bits of an operate code name the weave. kGang and kPeng lie inside them and kHu
// does not: 0x80 & 0x1F is 0, so a hu builds no weave in OnSubOperateResult.
constexpr uint8_t kWeaveMask = 0x1F;
constexpr uint8_t kGang = 0x10;
constexpr uint8_t kPeng = 0x08;
constexpr uint8_t kHu = 0x80;
// Tested against huFlags, never against an operate code, so sharing the value 0x08 with kPeng does
// no harm.
constexpr uint32_t kHuRobGang = 0x08;
// The most flowers a chair's row may hold; OnSubReplaceCard and OnSubSendCard refuse a message
// that would go past it.
constexpr uint8_t kMaxFlowerRow = 8;
const gx::Color3B kMagicTint{245, 235, 168};

// The mark bit is removed before the lookup, so a marked tile shows the same face as a plain one.
// Picture numbers start at 1: index 0 is 1.png.
std::string TileFace(uint8_t card) {
    return Format("card_mj/mjcard/%d.png", tiles::SwitchToCardIndex(static_cast<uint8_t>(card & ~kTileMark)) + 1);
}

// A node that is null or no widget is passed over silently. The callable is copied into the
// listener, so what it captures must live as long as the node; it runs on a finished touch only,
// not on a cancelled one.
template <class F> void OnTouchEnd(gx::Node* node, F f) {
    auto* widget = dynamic_cast<gx::ui::Widget*>(node);
    if (!widget) return;
    widget->setTouchEnabled(true);
    widget->addTouchEventListener([f](gx::Ref*, gx::ui::TouchEventType type) {
        if (type == gx::ui::TouchEventType::ENDED) f();
    });
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Layout

bool CXjmjScene::InitUI() {
    // The template's layout has to be loaded first, because the panels searched below are set up
    // by it. A panel that is absent leaves its child pointers null, and the later code tests for
    // that.
    const bool loaded = MJTable::InitUI();
    if (!loaded) return false;
    m_goldCard2 = m_goldPanel ? TLSeekNodeByName(m_goldPanel, "GoldCard_2") : nullptr;
    Show(m_goldCard2, false);
    m_operateChou = m_selectChou ? TLSeekNodeByName(m_selectChou, "OperateChou") : nullptr;
    Show(m_selectChou, false);
    Show(m_operateChou, false);
    // Each button hands its own number to onBtnRecycleItem, so c is captured by value; a reference
    // would outlive the loop. The buttons start hidden, and one missing from the layout is skipped
    // without failing the whole setup.
    for (int c = 0; c < 3; ++c) {
        gx::Node* button = TLSeekNodeByName(m_operateChou, ("ChouCard" + std::to_string(c)).c_str());
        if (!button) continue;
        button->setTag(c);
        button->setColor(kMagicTint);
        button->setVisible(false);
        OnTouchEnd(button, [this, c] { onBtnRecycleItem(c); });
    }
    return true;
}

// An empty chair gives an empty string instead of null, so the result can go straight into the %s
// of the log lines.
const char* CXjmjScene::NickName(uint16_t chair) const {
    const tagUserInfo* user = TableUser(chair);
    return user ? user->szNickName : "";
}

// With the flag off nothing is drawn, and nothing already on the table is hidden either.
void CXjmjScene::DrawBaseScore() {
    if (m_showBaseScore) SetBaseScoreUI();
}

void CXjmjScene::DrawOwnHand() {
    if (m_myChair >= kChairs) return;
    // A hand holds 3k+1 tiles while waiting and 3k+2 when about to discard, so a multiple of 3
    // means the count has gone wrong. It is logged and the hand is drawn all the same.
    const uint8_t count = m_handCount[m_myChair];
    if (count % 3 == 0)
        CCLogEx("[XIMJ][ERROR]***********************SetMeHandCardUI: [%s]wChairID=%d cbCardCount=%d*******************\n",
                NickName(m_myChair), m_myChair, count);
    SetMeHandCardUI(m_ownHand, count);
}

// Another chair's hand is drawn from its count alone, since its tiles are not kept here.
void CXjmjScene::DrawOtherHand(uint16_t chair) {
    if (chair >= kChairs) return;
    const uint8_t count = m_handCount[chair];
    if (count % 3 == 0)
        CCLogEx("[XIMJ][ERROR]***********************SetOtherHandCardUI: [%s]wChairID=%d cbCardCount=%d*******************\n",
                NickName(chair), chair, count);
    SetOtherHandCardUI(chair, count);
}

// The magic tiles are held twice, in m_magicCard for drawing and in m_logic for IsMagicCard.
// Setting them through this method keeps the two in step.
void CXjmjScene::SetMagics(const uint8_t tiles[2]) {
    for (uint8_t k = 0; k < 2; ++k) {
        m_magicCard[k] = tiles[k];
        m_logic.SetMagicCard(tiles[k], k);
    }
}

void CXjmjScene::SetMagicCardUI(const uint8_t tiles[2], bool showSecond) {
    gx::Node* cards[2] = {m_goldPanel ? TLSeekNodeByName(m_goldPanel, "GoldCard") : nullptr, m_goldCard2};
    for (int k = 0; k < 2; ++k) {
        if (!cards[k]) continue;
        const uint8_t index = tiles::SwitchToCardIndex(tiles[k]);
        // Indexes 0 to 33 have a face that can be magic. Anything above asserts and, where the
        // assertion does not stop the program, falls back to the fail picture instead of a wrong
        // tile.
        ASSERT_MJ(index <= 33);
        SetPicture(TLSeekNodeByName(cards[k], "Card"),
                   index > 33 ? std::string("card_mj/mjcard/fail.png") : TileFace(tiles[k]));
        // The first tile is shown on every call, the second only on request: it stays hidden
        // during the deal and appears when play starts.
        cards[k]->setVisible(k == 0 || showSecond);
    }
    MJTableBase::SetMagicCardUI(0, showSecond);
}

// Prepares a copy of a weave's tiles for drawing: mark bits are logged and stripped, then the
// order is turned for types 2 and 3. The array is changed in place, the weave record itself is not
// touched.
void CXjmjScene::ArrangeWeaveTiles(uint16_t chair, int weave, int type, uint8_t tiles[4], uint8_t n) const {
    for (uint8_t k = 0; k < n; ++k) {
        if (!(tiles[k] & kTileMark)) continue;
        CCLogEx("[XIMJ][Magic]*********************** SetUserWeaveCardTemp: [%s]wChairID=%d cbCenterCard[%d]=0x%02x "
                "cbBufferCard[%d]=0x%02x *******************\n",
                NickName(chair), chair, weave, tiles[0] & 0xFF, k, tiles[k]);
        CCLogEx("[XIMJ][Magic]***********************SetUserWeaveCardTemp:  财神颜色错误**********************");
        tiles[k] = static_cast<uint8_t>(tiles[k] & ~kTileMark);
    }
    // The turns below read three tiles, so a shorter set keeps its order.
    if (n < 3) return;
    // Type 2 moves the first of three tiles to the third place: A B C becomes B C A. A fourth
    // tile, if there is one, stays where it is.
    if (type == 2) {
        const uint8_t t0 = tiles[0];
        tiles[0] = tiles[1];
        tiles[1] = tiles[2];
        tiles[2] = t0;
    } else if (type == 3) {
        const uint8_t t0 = tiles[0];
        // Type 3 moves the first tile to the very end, whatever the length: A B C D becomes B C D
        // A.
        for (uint8_t k = 0; k + 1 < n; ++k)
            tiles[k] = tiles[k + 1];
        tiles[n - 1] = t0;
    }
}

// The template colours the tiles first, and the loop after it only compares and logs. With a hand
// slot selected the comparison is skipped.
void CXjmjScene::UpdateSameCardUI(uint8_t card) {
    MJTable::UpdateSameCardUI(card);
    if (m_selectedSlot >= 0) return;
    // The slots follow the drawn order of a weave, its record the server's: where a turned weave puts
    // another tile at a magic tile's place, the two disagree, and that is worth a line.
    for (uint16_t c = 0; c < m_playerCount && c < kChairs; ++c) {
        const uint16_t seat = SwitchViewChairID(c);
        if (seat >= kChairs) continue;
        // Two limits apply, the weaves the chair holds and the weave places the layout offers.
        // Each weave owns four neighbouring slots, so tile 3 of weave 2 sits in slot 2 * 4 + 3 =
        // 11.
        for (int j = 0; j < m_weaveCount[c] && j < m_settings.weaveSlots; ++j)
            for (int k = 0; k < 4; ++k) {
                const uint8_t tile = m_weaves[c][j].cards[k];
                gx::Node* slot = m_weaveSlot[seat][j * 4 + k];
                if (!slot || !m_logic.IsMagicCard(tile) || slot->getColor() == kMagicTint) continue;
                CCLogEx("[XIMJ][ERROR][Magic]*********************** UpdateSameCardUI: [%s] m_stWeaveItem[%d][%d]"
                        ".cbCardData[%d]=0x%02x iTagIndex=[%d] *******************\n",
                        NickName(c), c, j, k, tile, slot->getTag());
            }
    }
}

// ---------------------------------------------------------------------------------------------------
// Dispatch

bool CXjmjScene::OnSocketRead(uint16_t main, uint16_t sub, void* data, uint16_t size) {
    // Messages of another main number are reported as handled and left alone.
    if (main != mjt::kMain) return true;
    switch (sub) {
    case SUB_S_GAME_START:
        return OnSubGameStart(data, size);
    case SUB_S_START_SEND:
        return MJSceneBase::OnSubStartSend(data, size);
    case SUB_S_REPLACE_CARD:
        return OnSubReplaceCard(data, size);
    case SUB_S_START_OUT:
        return OnSubStartOut(data, size);
    case SUB_S_OUT_CARD:
        return MJSceneBase::OnSubOutCard(data, size);
    case SUB_S_SEND_CARD:
        return OnSubSendCard(data, size);
    case SUB_S_OPERATE_NOTIFY:
        return OnSubOperateNotify(data, size);
    case SUB_S_OPERATE_RESULT:
        return OnSubOperateResult(data, size);
    case SUB_S_HU_RESULT:
        return OnSubHuResult(data, size);
    case SUB_S_GAME_END:
        return OnSubGameEnd(data, size);
    case SUB_S_LOOKON_DATA:
        // Accepted without reading the data, so that it does not reach the assertion in the
        // default branch.
        return true;
    case SUB_S_TRUSTEE:
        return MJSceneBase::OnSubTrustee(data, size);
    case SUB_S_RECYCLE_MAGIC:
        return OnSubRecycleMagic(data, size);
    case SUB_S_OPERATE_CANCEL:
        return MJSceneBase::OnSubOperateCancel(data, size);
    case SUB_S_HISTORY_SCORE:
        return MJSceneBase::OnSubHistoryScore(data, size);
    case SUB_S_LEFT_COUNT:
        return MJSceneBase::OnSubLeftCount(data, size);
    case SUB_S_GAME_CONFIG:
        return OnSubGameConfig(data, size);
    case SUB_S_TEST_CONTROL:
        return ForwardTestReturn(data, size);
    default:
        // An unknown message asserts but still returns true; false is left to the handlers that
        // refuse a record.
        ASSERT_MJ(false);
        return true;
    }
}

// ---------------------------------------------------------------------------------------------------
// Play messages

bool CXjmjScene::OnSubGameConfig(const void* data, uint16_t size) {
    RereZa_CMD_S_GameConfig r;
    if (!ReadGameConfig(data, size, r)) return false;
    // The whole record is kept, and the values shared with the template are copied out as well.
    // The clocks run on m_readyTime, m_discardTime and m_operateTime, so a new configuration takes
    // effect from the next clock that is set.
    m_xjConfig = r;
    m_baseScore = r.baseScore;
    m_readyTime = r.readyTime;
    m_discardTime = r.discardTime;
    m_operateTime = r.operateTime;
    m_testSwitch = r.testSwitch;
    return true;
}

bool CXjmjScene::OnSubGameStart(const void* data, uint16_t size) {
    RereZa_CMD_S_GameStart r;
    // The record is read before the reset, so a refused message leaves the old table standing.
    if (!ReadGameStart(data, size, m_playerCount, r)) return false;
    ResetTable();
    m_gameStatus = mjt::GS_MJ_DICE;
    // Nobody is on turn through dice, deal and flowers; OnSubStartOut names the first chair.
    m_currentChair = kNoChair;
    m_bankerChair = r.bankerChair;
    m_bankerViewChair = SwitchViewChairID(r.bankerChair);
    m_baseScore = r.baseScore;
    m_showBaseScore = r.showBaseScore;
    m_taskNumber = r.taskNumber;
    m_roundWind = r.roundWind;
    m_roundWindCounter = r.roundWindCounter;
    m_showRoundWind = r.showRoundWind;
    std::memcpy(m_dice, r.dice, sizeof m_dice);
    // The magic tiles must be stored before the dice sequence starts, because OnDealPanelFadedIn
    // draws them from m_magicCard later on.
    SetMagics(r.magicCard);
    m_leftCount = 144;
    PlayDiceSequence(true);
    SetUserBankerFlag();
    DrawBaseScore();
    SetTaskUI();
    UpdateTestSatus();
    return true;
}

// Here the first magic tile becomes visible while the second is held back until OnSubStartOut.
void CXjmjScene::OnDealPanelFadedIn() {
    SetMagicCardUI(m_magicCard, false);
    SetQuanfengUI(m_showRoundWind != 0);
}

bool CXjmjScene::OnSubReplaceCard(const void* data, uint16_t size) {
    RereZa_CMD_S_ReplaceCard r;
    if (!ReadReplaceCard(data, size, m_playerCount, r)) return false;
    const uint16_t c = r.chair;
    const uint8_t n = r.count;
    // Everything is checked before anything changes: the row has room, the own hand holds the flowers
    // and gets shown tiles for them.
    if (m_flowerCount[c] + n > kMaxFlowerRow) return false;
    uint8_t hand[kMaxHand] = {};
    uint8_t own = 0;
    // The exchange is tried on a local copy, so a refusal halfway leaves m_ownHand as it was.
    // Other chairs need no such step, as their hand tiles are not known here.
    if (IsMyselfChair(c) && n > 0) {
        own = m_handCount[c];
        if (own > kMaxHand) return false;
        std::memcpy(hand, m_ownHand, own);
        // A looker's watched row the server leaves zero holds backs: the flowers leave it as backs, and a
        // new tile of 0 is a back too. The player's own hand holds its flowers and is sent its new tiles.
        const bool looker = IsLookon();
        const uint8_t backs[kMaxHand] = {};
        if (!tiles::RemoveCard(hand, own, r.flowers, n) && !(looker && tiles::RemoveCard(hand, own, backs, n)))
            return false;
        for (uint8_t i = 0; i < n; ++i)
            if (r.newCards[i] == 0 && !looker) return false;
        // Removal closes the gaps and frees the last n places, which the new tiles fill: with 13
        // tiles and 2 flowers they land at 11 and 12. The count stays 13, so m_handCount needs no
        // change.
        std::memcpy(hand + own - n, r.newCards, n);
    }
    m_gameStatus = mjt::GS_MJ_FLOWER;
    m_flowerChair = c;
    m_currentChair = kNoChair;
    // A chair with no flowers still moves the stage and the flower chair on, but there is nothing
    // to draw or count.
    if (n == 0) return true;
    if (IsMyselfChair(c)) {
        std::memset(m_ownHand, 0, sizeof m_ownHand);
        std::memcpy(m_ownHand, hand, own);
        RecountOwnHand();
        DrawOwnHand();
    }
    std::memcpy(m_flowers[c] + m_flowerCount[c], r.flowers, n);
    m_flowerCount[c] = static_cast<uint8_t>(m_flowerCount[c] + n);
    SetFlowerCardUI(c, m_flowers[c], m_flowerCount[c], false);
    // The effect plays once for each flower, one second apart. Both c and this are captured by
    // value, and the action runs on the scene itself.
    gx::Action* effects = gx::Repeat::create(
        gx::Sequence::create(gx::CallFunc::create([this, c] { PlayBuhuaUI(c, true); }), gx::DelayTime::create(1.f)),
        n);
    runAction(effects);
    // The count stops at 0 instead of wrapping: 1 left and 2 flowers would otherwise give 255.
    m_leftCount = static_cast<uint8_t>(m_leftCount > n ? m_leftCount - n : 0);
    UpdateLeftCardCount();
    return true;
}

bool CXjmjScene::OnSubStartOut(const void* data, uint16_t size) {
    RereZa_CMD_S_StartOut r;
    if (!ReadStartOut(data, size, m_playerCount, r)) return false;
    m_gameStatus = mjt::GS_MJ_PLAY;
    // The deal is closed before the hands are drawn, since the first discard may come while its
    // animation is still running.
    EndDealForPlay();
    SetMagicCardUI(m_magicCard, true);
    ASSERT_MJ(r.currentChair == m_bankerChair);
    m_currentChair = r.currentChair;
    // From here the server's counts, hands and flowers replace what was gathered during the deal;
    // nothing is added to the earlier values.
    std::memcpy(m_handCount, r.handCount, sizeof m_handCount);
    const bool myTurn = IsMyselfChair(m_currentChair);
    CopyOwnHand(r.ownHand, m_myChair < kChairs ? m_handCount[m_myChair] : 0);
    if (m_myChair < kChairs) {
        const uint8_t own = m_handCount[m_myChair];
        // On the own turn the last tile counts as the one just drawn and stays out of the sort: of
        // 14 tiles the first 13 are sorted and index 13 is left alone. The code below reads
        // m_lastDrawnCard from that place.
        const uint8_t sorted = myTurn && own > 0 ? static_cast<uint8_t>(own - 1) : own;
        LogicSortCard(m_ownHand, sorted);
        RecountOwnHand();
    }
    std::memcpy(m_flowerCount, r.flowerCount, sizeof m_flowerCount);
    for (int c = 0; c < kChairs; ++c) {
        // The row is emptied first, so no older flower survives past the part the record fills.
        std::memset(m_flowers[c], 0, sizeof m_flowers[c]);
        std::memcpy(m_flowers[c], r.flowers[c], sizeof r.flowers[c]);
    }
    for (uint16_t c = 0; c < m_playerCount; ++c) {
        if (IsMyselfChair(c))
            DrawOwnHand();
        else
            DrawOtherHand(c);
        SetFlowerCardUI(c, m_flowers[c], m_flowerCount[c], false);
    }
    if (myTurn && m_handCount[m_myChair] > 0) {
        m_lastDrawnCard = m_ownHand[m_handCount[m_myChair] - 1];
        // The first chair may be offered something on its dealt hand before any discard. The offer
        // is stored as well as shown, and the drawn tile serves as its tile.
        if (r.operateMask != 0) {
            m_offerMask = r.operateMask;
            m_offerCard = m_lastDrawnCard;
            m_offerTai = r.taiCount;
            ShowOperateNotify(r.operateMask, m_lastDrawnCard, r.taiCount);
        }
    }
    SetGameClock(m_currentChair, CLOCK_PLAY, m_discardTime);
    UpdateTouchForTurn();
    return true;
}

bool CXjmjScene::OnSubSendCard(const void* data, uint16_t size) {
    RereZa_CMD_S_SendCard r;
    if (!ReadSendCard(data, size, m_playerCount, r)) return false;
    const uint16_t c = r.currentChair;
    const bool flower = r.card != 0 && tiles::IsFlower(r.card);
    // This check comes before any change, so a refused flower leaves turn, counts and clock as
    // they were.
    if (flower && m_flowerCount[c] >= kMaxFlowerRow) return false;
    const bool own = IsMyselfChair(c);
    // A hand already full has no place for another tile: the server is out of step.
    // A looker's draw of 0 is a back for the watched row the server leaves zero.
    const bool back = own && r.card == 0 && IsLookon();
    // The exception is a player's own draw of 0: it adds no tile further down, so a full hand does
    // not matter there. Any other draw except a flower makes the hand one larger.
    if (!flower && m_handCount[c] >= kMaxHand && (!own || r.card != 0 || back)) return false;
    // A new draw means nobody claimed the last played tile, so it goes to its owner's discards
    // before the turn passes on.
    if (m_outCardChair != kNoChair && m_outCard != 0) MoveOutCardToDiscards(m_outCardChair, m_outCard);
    m_currentChair = c;
    HideOperateMenu();
    // Flowers and ordinary tiles both come off the wall, so the count drops before the two cases
    // part.
    if (m_leftCount > 0) --m_leftCount;
    UpdateLeftCardCount();
    const uint16_t bankerSeat = m_bankerViewChair;
    gx::Node* bankerFlag = bankerSeat < kSeats ? m_bankerFlag[bankerSeat] : nullptr;
    if (bankerFlag && !bankerFlag->isVisible())
        CCLogEx("[XIMJ][ERROR][m_pImgBankerFlag]*********************** OnSubSendCard: m_wBankerUser=[%d] "
                "m_wViewBankerID=[%d] *******************\n",
                m_bankerChair, m_bankerViewChair);
    // A flower goes straight to the flower row and never enters the hand. The chair is on turn
    // already, but the hand count, touch and clock stay as they are.
    if (flower) {
        m_flowers[c][m_flowerCount[c]++] = r.card;
        SetFlowerCardUI(c, m_flowers[c], m_flowerCount[c], true);
        PlayBuhuaUI(c, true);
        return true;
    }
    if (own) {
        if (r.card != 0 || back) {
            uint8_t& count = m_handCount[c];
            // The new tile is put at the end without sorting, which keeps the rule that the last
            // tile is the drawn one.
            m_ownHand[count++] = r.card;
            m_lastDrawnCard = r.card;
            RecountOwnHand();
            DrawOwnHand();
            // A looker sees the tile arrive but gets neither the bob nor an offer.
            if (!IsLookon()) {
                PlayOwnDrawBob();
                // The offer is stored even when the mask is 0, which wipes any offer left from
                // before.
                m_offerMask = r.operateMask;
                m_offerCard = r.card;
                m_offerTai = r.taiCount;
                ShowOperateNotify(r.operateMask, r.card, r.taiCount);
                m_selectedSlot = -1;
            }
        }
    } else {
        // Only the count grows; the tile of another chair is not stored.
        ++m_handCount[c];
        DrawOtherHand(c);
    }
    UpdateTouchForTurn();
    SetGameClock(m_currentChair, CLOCK_PLAY, m_discardTime);
    return true;
}

bool CXjmjScene::OnSubOperateNotify(const void* data, uint16_t size) {
    RereZa_CMD_S_OperateNotify r;
    if (!ReadOperateNotify(data, size, m_playerCount, r)) return false;
    // The message is accepted with no effect when the server plays for this player or when nothing
    // is offered.
    if (m_ownTrustee || r.operateMask == 0) return true;
    // With a tile on the table the offer must concern the chair that played it. Without one the
    // only offer expected is a bare hu, and against another chair.
    if (m_outCardChair != kNoChair)
        ASSERT_MJ(r.resumeChair == m_outCardChair);
    else
        ASSERT_MJ(r.operateMask == kHu && !IsMyselfChair(r.resumeChair));
    m_offerMask = r.operateMask;
    m_offerCard = r.operateCard;
    m_offerTai = r.taiCount;
    ShowOperateNotify(r.operateMask, r.operateCard, r.taiCount);
    // The clock moves to the player who has to answer, while m_currentChair stays unchanged.
    SetGameClock(m_myChair, CLOCK_PLAY, m_operateTime);
    return true;
}

// Works in two passes: the first only decides what leaves the hand and refuses records that do not
// fit, the second changes the table. Keep every refusal above CloseAllClock, or a bad record would
// leave the table half changed.
bool CXjmjScene::OnSubOperateResult(const void* data, uint16_t size) {
    RereZa_CMD_S_OperateResult r;
    if (!ReadOperateResult(data, size, m_playerCount, r)) return false;
    const uint16_t op = r.operateChair;
    const uint8_t kind = r.operateCode & kWeaveMask;
    const uint8_t idx = r.weaveIndex;
    bool upgrade = false, concealed = false;
    uint8_t take = 0;
    const uint8_t* taken = r.cards;
    if (kind != 0) {
        // A weave index past the next free one, or an upgrade of anything but a peng of the same tile,
        // has no place among the chair's weaves: the record is refused.
        if (idx > m_weaveCount[op] || idx >= kMaxWeaves) return false;
        const bool gang = kind == kGang;
        upgrade = gang && idx < m_weaveCount[op];
        if (upgrade) {
            const mjt::WeaveItem& old = m_weaves[op][idx];
            if (old.weaveKind != kPeng || old.centreCard != r.cards[0]) return false;
            // An upgrade takes one tile from the hand, the fourth of the record; the other three
            // already lie in the peng.
            taken = r.cards + 3;
            take = 1;
        } else if (!gang && idx < m_weaveCount[op]) {
            return false;
        } else {
            // A gang whose provider is the chair itself is concealed and takes all four tiles from
            // the hand. Otherwise cards[0] is the claimed tile and only those behind it are taken:
            // three for a gang, two for the other weaves.
            concealed = gang && r.provideChair == op;
            take = concealed ? 4 : gang ? 3 : 2;
            taken = concealed ? r.cards : r.cards + 1;
        }
        // A taken tile of 0 names nothing that could be removed, so the record is refused while
        // the table is still unchanged.
        for (uint8_t i = 0; i < take; ++i)
            if (taken[i] == 0) return false;
    }
    CloseAllClock();
    if (kind != 0) {
        ASSERT_MJ(!m_logic.IsMagicCard(r.cards[0]));
        mjt::WeaveItem& w = m_weaves[op][idx];
        if (upgrade) {
            w.weaveKind = kGang;
            // provideUser is left alone here, so an upgraded gang still remembers who gave the
            // tile for the peng.
            w.exposed = 1;
        } else {
            // A blank item comes first, so nothing of an earlier weave in this place shows
            // through. The count becomes idx + 1, because idx is the next free place in this
            // branch.
            w = mjt::WeaveItem{};
            w.weaveKind = kind;
            w.exposed = concealed ? 0 : 1;
            w.provideUser = r.provideChair;
            m_weaveCount[op] = static_cast<uint8_t>(idx + 1);
        }
        w.centreCard = r.cards[0];
        std::memcpy(w.cards, r.cards, sizeof w.cards);
        uint8_t& count = m_handCount[op];
        if (IsMyselfChair(op)) {
            // All or nothing: a hand that does not hold the weave's tiles keeps its tiles and count.
            if (take <= count && tiles::RemoveCard(m_ownHand, count, taken, take)) {
                // Removal moves the remaining tiles to the front; clearing the tail keeps old
                // values out of the unused places. With 13 tiles and 2 taken, indexes 11 and 12
                // become 0.
                std::memset(m_ownHand + count - take, 0, take);
                count = static_cast<uint8_t>(count - take);
                LogicSortCard(m_ownHand, count);
                RecountOwnHand();
            }
            DrawOwnHand();
        } else {
            count = static_cast<uint8_t>(count > take ? count - take : 0);
            DrawOtherHand(op);
        }
        SetUserWeaveCardTemp(op);
    }
    // The played tile is settled by now, so it must be forgotten; otherwise the next OnSubSendCard
    // would move it to the discards.
    m_outCardChair = kNoChair;
    m_outCard = 0;
    m_offerMask = m_offerCard = 0;
    HideOperateMenu();
    // The tile is taken off the table only when another chair gave it; a concealed or self-made
    // weave has no played tile to hide.
    if (r.operateCode != 0 && r.provideChair != op) HidePlayedTile(r.provideChair);
    if (kind != 0) PlayOperateAnimation(op, kind, !concealed);
    // After a gang nobody is on turn until the next OnSubSendCard names the chair that draws. Any
    // other weave gives its owner the turn to discard, and a result with no weave leaves the turn
    // unchanged.
    if (kind == kGang)
        m_currentChair = kNoChair;
    else if (kind != 0)
        m_currentChair = op;
    UpdateTouchForTurn();
    if (m_currentChair != kNoChair) SetGameClock(m_currentChair, CLOCK_PLAY, m_discardTime);
    return true;
}

// Turns the robbed gang back into a peng by dropping the fourth tile, the one an upgrade adds.
// Both OnSubHuResult and OnSubGameEnd may call this for the same hu: the second call finds no gang
// of that tile and changes nothing.
void CXjmjScene::RobGang(uint16_t provider, uint8_t huCard) {
    if (provider >= m_playerCount) return;
    for (uint8_t i = 0; i < m_weaveCount[provider] && i < kMaxWeaves; ++i) {
        mjt::WeaveItem& w = m_weaves[provider][i];
        // A chi may have taken the same tile before the gang was made of it.
        if (w.centreCard != huCard || w.weaveKind != kGang) continue;
        w.weaveKind = kPeng;
        w.cards[3] = 0;
        SetUserWeaveCardTemp(provider);
        return;
    }
}

// Shows the hu and closes every open offer, but leaves the game status and the clocks to
// OnSubGameEnd.
bool CXjmjScene::OnSubHuResult(const void* data, uint16_t size) {
    RereZa_CMD_S_HuResult r;
    if (!ReadHuResult(data, size, m_playerCount, r)) return false;
    ASSERT_MJ(size == sizeof r && r.huCard != 0 && r.huFlags != 0);
    m_outCardChair = kNoChair;
    m_outCard = 0;
    m_offerMask = m_offerCard = 0;
    HideOperateMenu();
    PlayOperateAnimation(r.winner, kHu, true);
    if (r.huFlags & kHuRobGang) RobGang(r.provideChair, r.huCard);
    return true;
}

bool CXjmjScene::OnSubGameEnd(const void* data, uint16_t size) {
    RereZa_CMD_S_GameEnd r;
    if (!ReadGameEnd(data, size, m_playerCount, r)) return false;
    ASSERT_MJ(size == sizeof r);
    CloseAllClock();
    m_gameStatus = mjt::GS_MJ_FREE;
    // An endKind of 1 is a drawn hand and 0 a win; with any other value neither the draw picture
    // nor the hu animation appears.
    const bool drawn = r.endKind == 1;
    if (r.endKind == 0 && r.winner < m_playerCount) {
        PlayOperateAnimation(r.winner, kHu, true);
        if (r.huFlags & kHuRobGang) RobGang(r.provideChair, r.huCard);
    }
    HideOperateMenu();
    if (m_outFlag) {
        m_outFlag->stopAllActions();
        m_outFlag->setVisible(false);
    }
    SetTouchCardEnable(false);
    RemoveTestPanel();
    const bool won = !drawn && r.winner != kNoChair && IsMyselfChair(r.winner);
    // The player's own win with a finished task holds the result panel back for 3.5 seconds
    // instead of 1.5, leaving time for the task banner started below.
    const float delay = r.taskDone != 0 && Global().m_cbTaskSwitch != 0 && won ? 3.5f : 1.5f;
    ShowResultPanelAfter(delay);
    if (m_resultPanel) {
        auto find = [this](const char* name) { return TLSeekNodeByName(m_resultPanel, name); };
        SetText(find("BaseScoreText"), Format("%lld", static_cast<long long>(m_baseScore)));
        if (gx::Node* base = find("ResultBaseScore")) {
            SetText(base, "(" + GetPlistText("RUESULT_BASE_ERROR", m_settings.configPlist) +
                              Format("%lld", static_cast<long long>(r.baseScore)) + ")");
            // The figure in brackets appears only when the hand was settled with a base score
            // other than the table's own.
            base->setVisible(!drawn && r.baseScore != m_baseScore);
        }
        Show(find("liuju"), drawn);
        // Only the two-player table has a win or lose picture. It is hidden first, so a drawn hand
        // does not keep the picture of the hand before.
        if (m_playerCount == 2) {
            gx::Node* winlose = find("winlose");
            Show(winlose, false);
            if (!drawn && winlose) {
                SetPicture(winlose, won ? "majiang/end_result_win.png" : "majiang/end_result_lose.png");
                winlose->setVisible(true);
            }
        }
    }
    // Stored before the rows are filled, because FillResultDetail and ResultBadge read the record
    // from m_xjEnd and not from an argument.
    m_xjEnd = r;
    const mjt::EndShown shown = mjt::EndShownOf(r, [&r, drawn](int c) { return !drawn && c == r.winner; });
    // A banker chair outside the table falls back to chair 0, so the row order below still covers
    // every chair once.
    const uint16_t banker = m_bankerChair < m_playerCount ? m_bankerChair : 0;
    for (uint16_t m = 0; m < m_playerCount; ++m) {
        // Row 0 is the banker and the chairs then count downwards: with four players and banker 1
        // the rows show 1, 0, 3, 2. Adding m_playerCount first keeps the value from going below
        // zero.
        const auto c = static_cast<uint16_t>((banker + m_playerCount - m) % m_playerCount);
        if (m < kChairs) FillResultRow(m, c, shown, delay);
        // Each hand is laid open from the record, not from the counts kept during play; a winner's
        // hand also gets the winning tile.
        if (shown.won[c])
            SetWinnerShowCard(c, r.hands[c], r.handCount[c], r.huCard);
        else
            SetUserShowCard(c, r.hands[c], r.handCount[c]);
    }
    if (won && r.taskDone != 0 && m_quanPanel) {
        char key[24];
        // Task numbers start at 0 and the text keys at 1, so task 0 reads TaskMedal1.
        std::snprintf(key, sizeof key, "TaskMedal%d", m_taskNumber + 1);
        SetText(TLSeekNodeByName(m_quanPanel, "quan_num"), GetPlistText(key, TaskPlist()));
        m_quanPanel->stopAllActions();
        // The three scale steps take 0.3 seconds and the hold lasts delay - 1, so the banner is
        // gone 0.7 seconds before the panel's delay ends: at 2.8 of 3.5 seconds.
        m_quanPanel->runAction(gx::Sequence::create(
            {gx::Show::create(), gx::ScaleTo::create(0.1f, 1.05f), gx::ScaleTo::create(0.1f, 0.95f),
             gx::ScaleTo::create(0.1f, 1.f), gx::DelayTime::create(delay - 1.f), gx::Hide::create()}));
    }
    // A hand without a winner plays the draw sound even when endKind is not 1.
    if (drawn || r.winner == kNoChair)
        Global().PlayGameSound("majiang/sound/m_HuangZhuang.mp3");
    else
        Global().PlayGameSound(won ? "majiang/sound/m_FangPaoYing.mp3" : "majiang/sound/m_FangPaoShu.mp3");
    LogicOutCardRecord(0);
    ClearTaskAni();
    if (m_frame) m_frame->updateGameEnd();
    return true;
}

// With two players, row 0 maps to 0 and row 1 to 2; with more, the row number is used as it is.
int CXjmjScene::ResultWindNumber(uint16_t, int row) const { return m_playerCount == 2 ? 2 * row : row; }

void CXjmjScene::FillResultDetail(gx::Node* row, uint16_t c, const mjt::EndShown&) {
    auto find = [row](const char* name) { return TLSeekNodeByName(row, name); };
    const uint8_t* tai = m_xjEnd.tai[c];
    std::string items;
    // Entry 0 is the total and the others are single items. With a total of 0 the list stays
    // empty, and setting it anyway clears the text of the previous hand.
    if (tai[0] != 0)
        for (int i = 1; i < kTaiItems; ++i) {
            if (tai[i] == 0) continue;
            // Each item is its label followed by its value: a 2 in tai[3] adds the text of
            // RESULT_TAI_3 and then 2 with a blank.
            items += GetPlistText(("RESULT_TAI_" + std::to_string(i)).c_str(), m_settings.configPlist) +
                     std::to_string(tai[i]) + " ";
        }
    SetText(find("TaiCount"), items);
    SetText(find("TotalHuCount"), Format("%ld", static_cast<long>(tai[0])));
    Show(find("me2"), IsMyselfChair(c) && m_playerCount == 4);
}

// A winner who is also the provider drew the tile himself and gets the zimo picture. Among the
// others only the provider has a badge, and chengbaoChair decides which of the two. A drawn hand
// gives an empty name for everyone.
std::string CXjmjScene::ResultBadge(uint16_t c, const mjt::EndShown& e) const {
    if (e.won[c]) return c == e.provideChair ? "majiang/end_zimo.png" : "majiang/end_hu.png";
    if (!e.drawn && c == e.provideChair)
        return c == m_xjEnd.chengbaoChair ? "majiang/end_chengbao.png" : "majiang/end_pao.png";
    return "";
}

// Exchanges a real tile from the chair's hand for the magic tile lying in one of its weaves. Both
// sides are checked before anything moves.
bool CXjmjScene::OnSubRecycleMagic(const void* data, uint16_t size) {
    RereZa_CMD_S_RecycleMagic r;
    if (!ReadRecycleMagic(data, size, m_playerCount, r)) return false;
    ASSERT_MJ(size == sizeof r && r.chair == m_currentChair);
    const uint16_t c = r.chair;
    // The weave, the position and the hand slot must name what the chair holds.
    if (r.weaveIndex >= m_weaveCount[c]) return false;
    mjt::WeaveItem& w = m_weaves[c][r.weaveIndex];
    // Only a gang has a fourth tile, so position 3 is refused for the other weaves.
    if (r.position >= (w.weaveKind == kGang ? 4 : 3)) return false;
    const uint8_t magic = w.cards[r.position];
    // Nothing happens, and the message still counts as handled, unless a magic tile is replaced by
    // an ordinary one.
    if (!m_logic.IsMagicCard(magic) || m_logic.IsMagicCard(r.realCard)) return true;
    const bool own = IsMyselfChair(c);
    const uint8_t count = m_handCount[c];
    // handIndex counts in a row of kMaxHand places filled from the right, so the empty places on
    // the left are subtracted. With 11 tiles, kMaxHand - 1 gives slot 10, the last tile, and
    // kMaxHand - 11 gives slot 0.
    const int slot = r.handIndex + count - kMaxHand;
    // Only the own hand can be compared with the message; for another chair the tiles are unknown.
    if (own && (slot < 0 || slot >= count || m_ownHand[slot] != r.realCard)) return false;
    HideOperateMenu();
    if (own) {
        m_lastDrawnCard = r.operateCard;
        m_ownHand[slot] = magic;
        // The last tile is again left out of the sort. If the real tile was the one in that place,
        // the magic tile takes over the end position.
        if (count > 1) LogicSortCard(m_ownHand, static_cast<uint8_t>(count - 1));
        RecountOwnHand();
        DrawOwnHand();
        m_offerMask = r.operateMask;
        m_offerCard = r.operateCard;
        m_offerTai = r.taiCount;
        ShowOperateNotify(r.operateMask, r.operateCard, r.taiCount);
        m_selectedSlot = -1;
    } else {
        // One tile goes out and one comes in, so the count of the other chair stays the same.
        DrawOtherHand(c);
    }
    // The mark bit records that a real tile now stands where a magic one lay; TileFace strips it
    // before choosing the picture.
    w.cards[r.position] = static_cast<uint8_t>(r.realCard | kTileMark);
    SetUserWeaveCardTemp(c);
    PlayOperateAnimation(c, kChou, true);
    UpdateTouchForTurn();
    // The same chair goes on with its turn, timed with the operate time here rather than the
    // discard time.
    SetGameClock(m_currentChair, CLOCK_PLAY, m_operateTime);
    return true;
}

} // namespace mahjong
