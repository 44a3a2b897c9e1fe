// What the landlord table does with each game message and with the snapshot of a reconnection.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/state/global.h"
#include "core/util/node_search.h"
#include "core/util/text_util.h"
#include "core/util/ui_actions.h"
#include "engine/widgets/widget.h"
#include "frame/frame_hooks.h"
#include "frame/poker.h"
#include "games/landlord/land_scene.h"

namespace {

// Names under which the table's delayed and repeating steps are scheduled, so that a later message
// can cancel a step by its name. LayTableAnew cancels all of them, five directly and the result
// panel's four through StopResultCountdown. A new step needs a place in one of those two lists, or
// it can fire over the next hand.
constexpr const char* kDealKey = "land_deal";
constexpr const char* kStartKey = "land_start";
constexpr const char* kBottomKey = "land_bottom";
constexpr const char* kLowerKey = "land_lower";
constexpr const char* kSpringKey = "land_spring";
constexpr const char* kEndPanelKey = "land_endpanel";
constexpr const char* kButtonsKey = "land_buttons";
constexpr const char* kResultKey = "land_result";
constexpr const char* kRewardKey = "land_reward";

// Fills a pattern that takes exactly one int. The result is cut at 127 characters by snprintf,
// which is ample for the node names and numbers built here.
std::string Format(const char* pattern, int value) {
    char text[128];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// Slot 0 only pads the table, so that a call of 2 indexes call2.png directly. The range is tested
// before the index is used, so a value from the server outside 1 to 3 never reads past the array.
const char* CallPicture(int call) {
    static const char* kPictures[] = {"", "Game/Arvelle/res/call1.png", "Game/Arvelle/res/call2.png",
                                      "Game/Arvelle/res/call3.png"};
    return call >= 1 && call <= 3 ? kPictures[call] : "";
}

// The bottom cards lie face down on their row while the calling goes on.
void LayBottomBacks(CardContrl& row) {
    // A zero card value is drawn as a back; DealTick relies on the same convention for the other
    // hands and for a hand the looker may not see.
    uint8_t backs[land::kBottomCards] = {};
    row.SetCardDate(backs, land::kBottomCards, 0, 2);
}

} // namespace

// Sends each record of the main game command to its handler. False means that the handler refused
// the record. The results for the configuration, trustee and task messages are dropped, so these
// count as handled even when they cannot be read, and so does any command not listed here.
bool LandScene::OnSocketRead(uint16_t wMainCmd, uint16_t wSubCmd, void* pData, uint16_t wSize) {
    if (wMainCmd != land::kMainGame) return true;
    switch (wSubCmd) {
    case land::SUB_S_GAME_CONFIG:
        OnSubGameConfig(pData, wSize);
        return true;
    case land::SUB_S_GAME_START:
        return OnSubGameStart(pData, wSize);
    case land::SUB_S_CALL_SCORE:
        return OnSubCallScore(pData, wSize);
    case land::SUB_S_BANKER_INFO:
        return OnSubBankerInfo(pData, wSize);
    case land::SUB_S_OUT_CARD:
        return OnSubOutCard(pData, wSize);
    case land::SUB_S_PASS_CARD:
        return OnSubPassCard(pData, wSize);
    case land::SUB_S_GAME_CONCLUDE:
        return OnSubGameConclude(pData, wSize);
    case land::SUB_S_BASE_SCORE:
        return OnSubBaseScore(pData, wSize);
    case land::SUB_S_TRUSTEE:
        OnSubTrustee(pData, wSize);
        return true;
    case land::SUB_S_CARD_RECORD:
        return OnSubCardRecord(pData, wSize);
    case land::SUB_S_SNAG_LAND:
        return OnSubSnagLand(pData, wSize);
    case land::SUB_S_TASK_INFO:
        OnSubTaskInfo(pData, wSize);
        return true;
    default:
        return true;
    }
}

// The record is read into a local first, so one that cannot be read leaves the earlier
// configuration in force. The clocks and delays of the later handlers take their lengths from
// m_Config.
bool LandScene::OnSubGameConfig(const void* data, uint16_t size) {
    land::CMD_S_GameConfig config;
    if (!land::ReadGameConfig(data, size, config)) return false;
    m_Config = config;
    m_lBaseScore = config.lBaseScore;
    SetText(Seek("DiFen"), i2str(m_lBaseScore));
    return true;
}

// Changes the current base score only; the copy inside m_Config keeps the value of the last
// configuration record.
bool LandScene::OnSubBaseScore(const void* data, uint16_t size) {
    land::CMD_S_BaseScore base;
    if (!land::ReadBaseScore(data, size, base)) return false;
    m_lBaseScore = base.lBaseScore;
    SetText(Seek("DiFen"), i2str(m_lBaseScore));
    return true;
}

// Starts a hand. The record is decoded before the table is touched, so a refused one leaves the
// present state alone. LayTableAnew must run ahead of the assignments, since it clears what the
// previous hand left and would otherwise wipe the new values. The cards then appear through
// DealTick, and the calling opens in a delayed step.
bool LandScene::OnSubGameStart(const void* data, uint16_t size) {
    land::CMD_S_GameStart start;
    if (!land::ReadGameStart(data, size, m_wChairCount, start)) return false;
    LayTableAnew();
    m_cbGameStatus = land::kStatusCall;
    m_wCurrentUser = start.wCurrentUser;
    // The smaller of the two limits keeps the index inside the per-seat arrays and skips chairs
    // the table does not have: with a chair count of 2, only seats 0 and 1 get a full deal.
    for (uint16_t c = 0; c < std::min<uint16_t>(m_wChairCount, land::kPlayers); ++c)
        m_cbCardCount[c] = land::kDealCards;
    m_cbHandCardCount = start.hand.count;
    std::memcpy(m_cbHandCardData, start.hand.cards, start.hand.count);
    m_GameLogic.SortCardList(m_cbHandCardData, m_cbHandCardCount, CLandGameLogic::kSortValueDesc);
    TakeLookerBacks(land::kDealCards);
    // The own seat's count is taken from the hand after TakeLookerBacks has run, so that the
    // number kept for the seat and the cards really held agree.
    if (const uint16_t me = MyChair(); me < land::kPlayers) m_cbCardCount[me] = m_cbHandCardCount;
    ResetUnseen();
    for (int v = 0; v < kViews; ++v) {
        m_HandCard[v].SetCardDate(nullptr, 0, 0, 0);
        m_OutCard[v].SetCardDate(nullptr, 0, 0, 0);
    }
    for (uint16_t c = 0; c < std::min<uint16_t>(m_wChairCount, land::kPlayers); ++c) {
        const uint16_t view = SwitchViewChairID(c);
        if (view == kNoChair) continue;
        Show(m_pUserOther[view], true);
        // Only a three-seat table shows the other players' cards as a counter with small backs.
        // With any other chair count DealTick draws their backs in m_HandCard instead.
        if (view != 0 && m_wChairCount == 3) Show(Seek(m_pUserOther[view], "CardCountBg"), true);
    }

    m_nDealCount = 0;
    unschedule(kDealKey);
    // One card is added every 0.1 seconds. The repeat argument counts the runs after the first,
    // hence one less than the number of cards.
    schedule([this](float) { DealTick(); }, 0.1f, land::kDealCards - 1, 0.f, kDealKey);
    Show(Seek("Panel_JDCallBanks"), false);
    Show(Seek("BtnHLCallBank"), false);

    Show(Seek("LandCard"), true);
    // The step reads m_wCurrentUser and m_Config when it fires, not when it is scheduled. Handlers
    // that carry the hand past this point must therefore cancel kStartKey first, as those for a
    // call, a snag, the banker and the conclusion do.
    scheduleOnce(
        [this](float) {
            LayBottomBacks(m_BottomCard);
            ShowCallButtons(m_wCurrentUser);
            SetGameClock(m_wCurrentUser, CLOCK_CALL, m_Config.cbTimeCallScore);
        },
        static_cast<float>(m_Config.cbTimeStart), kStartKey);
    return true;
}

// Draws the deal as it stands after one more card. m_nDealCount is both the progress and the
// guard: OnSubBankerInfo and the snapshots set it to kDealCards, so that a tick arriving after
// them returns without redrawing the hand.
void LandScene::DealTick() {
    if (m_nDealCount >= land::kDealCards) return;
    const int n = ++m_nDealCount;
    const uint16_t me = MyChair();
    for (uint16_t c = 0; c < std::min<uint16_t>(m_wChairCount, land::kPlayers); ++c) {
        const uint16_t view = SwitchViewChairID(c);
        // The own seat is left out here because its cards are drawn below from the real hand.
        if (view == kNoChair || c == me) continue;
        if (m_wChairCount == 3) {
            gx::Node* bg = Seek(m_pUserOther[view], "CardCountBg");
            SetText(Seek(bg, "CardCount"), Format("%d", n));
            // All kMaxCards backs are visited so that the surplus is hidden as well: at the fifth
            // tick Cardbg1 to Cardbg5 show, and any higher one still visible from an earlier hand
            // goes.
            for (int i = 1; i <= land::kMaxCards; ++i)
                Show(Seek(bg, Format("Cardbg%d", i).c_str()), i <= n);
        } else {
            uint8_t backs[land::kMaxCards] = {};
            m_HandCard[view].SetCardDate(backs, static_cast<uint8_t>(n), 0, 1);
        }
    }
    uint8_t shown[land::kMaxCards] = {};
    // Never more cards than the hand holds: at tick 10 with 8 cards in hand, 8 are drawn.
    const uint8_t count = static_cast<uint8_t>(std::min<int>(n, m_cbHandCardCount));
    // For a looker without permission the values stay zero, so the hand grows at the same pace but
    // shows backs.
    if (!(IsLookon() && !m_bAllowLookon)) std::memcpy(shown, m_cbHandCardData, count);
    m_HandCard[0].SetCardDate(shown, count, 0, 0);
    // The sound plays on odd ticks only, 1, 3, 5 and so on, which is once every 0.2 seconds.
    if (n % 2 == 1) Global().PlayGameSound("Game/Arvelle/sound/table_send_card.mp3");
}

// Shows one player's answer in the calling and passes the turn on. The same record serves two
// phases: while m_cbGameStatus is kStatusSnag, the pictures and sounds are those of snagging,
// before that those of calling. With cbCallMode 0 the answer is a bid from 1 to 3; in other modes
// it is simply yes or no.
bool LandScene::OnSubCallScore(const void* data, uint16_t size) {
    land::CMD_S_CallScore call;
    if (!land::ReadCallScore(data, size, m_wChairCount, call)) return false;
    // A call inside the start delay means the calling has begun: the start's delayed step would put its
    // panel and a fresh call clock over this record's. Only its face-down bottom cards are still due.
    if (isScheduled(kStartKey)) {
        unschedule(kStartKey);
        LayBottomBacks(m_BottomCard);
    }
    const tagUserInfo* caller = TableUser(call.wCallScoreUser);
    const bool snagPhase = m_cbGameStatus == land::kStatusSnag;
    std::string picture;
    int sound = 0;
    if (call.cbCallScore == land::kNoCall) {
        picture = snagPhase ? "Game/Arvelle/res/bn_GamePlay_BuQiang_Action.png"
                            : "Game/Arvelle/res/bn_GamePlay_BuJiao_Action.png";
        sound = snagPhase ? 3 : 7;
    } else if (m_Config.cbCallMode == 0) {
        picture = CallPicture(call.cbCallScore);
        sound = 7 - call.cbCallScore; // 1, 2, 3 -> 6, 5, 4
        // A later bid has to be higher, so the buttons up to this one are switched off: after a
        // bid of 2, only BtnCallBank3 is left as it was.
        for (int i = 1; i <= call.cbCallScore; ++i)
            SetButtonEnabled(Seek(Format("BtnCallBank%d", i).c_str()), false);
        SetText(Seek("BeiShu"), Format("%d", call.cbCallScore));
    } else {
        picture = snagPhase ? "Game/Arvelle/res/bn_GamePlay_QiangDiZhu_Action.png"
                            : "Game/Arvelle/res/bn_GamePlay_JiaoDiZhu_Action.png";
        sound = snagPhase ? 2 : 8;
    }
    // An empty seat gets no picture or sound, but the turn still moves on below.
    if (caller) {
        ShowCallPicture(call.wCallScoreUser, picture);
        PlayOtherEffect(caller->cbGender, sound);
    }
    m_wCurrentUser = call.wCurrentUser;
    ShowCallButtons(m_wCurrentUser);
    // With kNoChair nobody is left to answer, so no seat is cleared and no clock is started.
    // Otherwise the next player's earlier answer is taken off, since he is about to give a new
    // one.
    if (m_wCurrentUser != kNoChair) {
        const uint16_t view = SwitchViewChairID(m_wCurrentUser);
        if (view != kNoChair) Show(Seek(m_pUserOther[view], "CallLand"), false);
        SetGameClock(m_wCurrentUser, CLOCK_CALL, m_Config.cbTimeCallScore);
    }
    UpdateSnagInfo();
    return true;
}

bool LandScene::OnSubSnagLand(const void* data, uint16_t size) {
    land::CMD_S_SnagLand snag;
    if (!land::ReadSnagLand(data, size, m_wChairCount, snag)) return false;
    // The calling is over: the start's delayed call panel and call clock must not come after this.
    unschedule(kStartKey);
    // The status set here also changes how OnSubCallScore presents any call record that follows,
    // because it picks its pictures and sounds by this value.
    m_cbSnagCount = snag.cbSnagCount;
    m_cbGameStatus = land::kStatusSnag;
    m_wCurrentUser = snag.wCurrentUser;
    Show(Seek("Panel_JDCallBanks"), false);
    Show(Seek("BtnHLCallBank"), false);
    // Only the player whose turn it is gets the snag button; a looker at that chair does not.
    Show(Seek("BtnHLQiangDZ"), IsMyChair(snag.wCurrentUser) && !IsLookon());
    SetText(Seek("BeiShu"), Format("%d", snag.cbMultiple));
    // A record may name no answering player. Then only the turn, the clock and the multiple
    // change, with no picture or voice.
    if (snag.wSnagUser != kNoChair) {
        if (const tagUserInfo* user = TableUser(snag.wSnagUser)) {
            ShowCallPicture(snag.wSnagUser, snag.bSnag ? "Game/Arvelle/res/bn_GamePlay_QiangDiZhu_Action.png"
                                                       : "Game/Arvelle/res/bn_GamePlay_BuQiang_Action.png");
            PlayOtherEffect(user->cbGender, snag.bSnag ? 2 : 3);
        }
    }
    if (snag.wCurrentUser != kNoChair) {
        const uint16_t view = SwitchViewChairID(snag.wCurrentUser);
        if (view != kNoChair) Show(Seek(m_pUserOther[view], "CallLand"), false);
        SetGameClock(snag.wCurrentUser, CLOCK_SNAG, m_Config.cbTimeCallScore);
    }
    UpdateSnagInfo();
    return true;
}

// Ends the calling: names the banker, reveals the bottom cards and opens the play. The order
// matters: the bottom cards must be in the banker's hand before the unseen cards are counted and
// before the hint is computed, as both work from m_cbHandCardData.
bool LandScene::OnSubBankerInfo(const void* data, uint16_t size) {
    land::CMD_S_BankerInfo banker;
    if (!land::ReadBankerInfo(data, size, m_wChairCount, banker)) return false;
    // A deal still being animated would redraw the hand without the bottom cards, and the start's
    // delayed step would bring back the call panel, the call clock and face-down bottom cards.
    unschedule(kDealKey);
    unschedule(kStartKey);
    m_nDealCount = land::kDealCards;
    m_cbGameStatus = land::kStatusPlay;
    m_wBankerUser = banker.wBankerUser;
    m_wCurrentUser = banker.wCurrentUser;
    SetText(Seek("BeiShu"), Format("%d", banker.cbMultiple));
    uint8_t bottom[land::kBottomCards];
    std::memcpy(bottom, banker.cbBankerCard, sizeof bottom);
    m_BottomCard.SetCardDate(bottom, land::kBottomCards, 0, 2);
    // The revealed row clears itself after 3 seconds. LayTableAnew cancels this step, so it cannot
    // wipe the face-down bottom cards of a hand that begins sooner.
    scheduleOnce([this](float) { m_BottomCard.SetCardDate(nullptr, 0, 0, 0); }, 3.f, kBottomKey);
    SetBottomCards(bottom);

    const uint16_t bankerView = SwitchViewChairID(m_wBankerUser);
    // Every view is written, not just the banker's, so a flag from an earlier banker goes. When
    // the banker has no view, kNoChair equals no v and all flags end up off.
    for (int v = 0; v < kViews; ++v) {
        Show(Seek(m_pUser[v], "bankerFlag"), v == bankerView);
        m_OutCard[v].m_bLandFlag = v == bankerView;
    }
    HideAllCallPictures();

    const uint16_t me = MyChair();
    // MyChair can itself be kNoChair, and two such values would compare equal; the first test
    // keeps a viewer without a seat from being taken for the banker.
    if (m_wBankerUser != kNoChair && m_wBankerUser == me) {
        // The bottom cards only join a dealt hand; a repeated message must not overfill it.
        if (m_cbHandCardCount <= land::kDealCards) {
            // Append, then raise the count, then sort: SortCardList handles only the cards that
            // m_cbHandCardCount covers, so the new ones must be counted before it runs.
            std::memcpy(m_cbHandCardData + m_cbHandCardCount, bottom, sizeof bottom);
            m_cbHandCardCount = static_cast<uint8_t>(m_cbHandCardCount + land::kBottomCards);
            m_GameLogic.SortCardList(m_cbHandCardData, m_cbHandCardCount, CLandGameLogic::kSortValueDesc);
            if (me < land::kPlayers) m_cbCardCount[me] = m_cbHandCardCount;
            DrawHand();
            if (!(IsLookon() && !m_bAllowLookon)) {
                // The new cards stand raised for 2 seconds to show which ones joined the hand.
                // This has to follow DrawHand, which lays out the cards to be raised, and is left
                // out when the hand is shown as backs.
                m_HandCard[0].SetShootCard(bottom, land::kBottomCards, false);
                scheduleOnce([this](float) { m_HandCard[0].UnShotAllCard(); }, 2.f, kLowerKey);
            }
        }
    } else if (m_wBankerUser < land::kPlayers) {
        // Another player's hand is known only by its size. The cap at kMaxCards keeps a repeated
        // message from raising the count beyond a full banker's hand.
        m_cbCardCount[m_wBankerUser] = static_cast<uint8_t>(
            std::min<int>(land::kMaxCards, m_cbCardCount[m_wBankerUser] + land::kBottomCards));
    }

    if (IsMyChair(m_wCurrentUser) && !IsLookon()) {
        HideActionButtons();
        ShowPlayButtons();
    } else {
        HideActionButtons();
    }
    // The opening lead has its own time limit, cbTimeHeadOutCard; the turns after it run on
    // cbTimeOutCard.
    SetGameClock(m_wCurrentUser, CLOCK_OUT_CARD, m_Config.cbTimeHeadOutCard);
    SubtractUnseen(m_cbHandCardData, m_cbHandCardCount);
    UpdateUnseenCounter();
    // The hint is computed only now, with the bottom cards in the hand, and the play buttons are
    // then shown once more so that they follow the fresh m_SearchResult.
    if (m_wBankerUser != kNoChair && m_wBankerUser == me) {
        ComputeHint();
        if (IsMyChair(m_wCurrentUser) && !IsLookon()) ShowPlayButtons();
    }
    UpdateSnagInfo();
    UpdateCardCounts();
    return true;
}

// Shows a play, takes its cards from the player's hand or count, makes them the cards to beat and
// passes the turn. A record without a player is accepted and changes nothing.
bool LandScene::OnSubOutCard(const void* data, uint16_t size) {
    land::CMD_S_OutCard play;
    if (!land::ReadOutCard(data, size, m_wChairCount, play)) return false;
    const uint16_t player = play.wOutCardUser;
    if (player == kNoChair) return true;
    uint8_t cards[land::kMaxCards] = {};
    const uint8_t count = play.cards.count;
    std::memcpy(cards, play.cards.cards, count);
    m_GameLogic.SortCardList(cards, count, CLandGameLogic::kSortValueDesc);
    const uint8_t type = m_GameLogic.GetCardType(cards, count);
    // Taken now because m_cbTurnCardCount is overwritten further down. It tells whether this play
    // answers earlier cards or leads, which decides the pass marks and the voice.
    const bool beatCards = m_cbTurnCardCount > 0;

    const uint16_t view = SwitchViewChairID(player);
    // An answer removes only the player's own pass mark, as the others' passes still belong to
    // this round. A lead opens a new round and removes them all.
    if (beatCards) {
        if (view != kNoChair) Show(Seek(m_pUserOther[view], "passFlag"), false);
    } else {
        for (int v = 0; v < kViews; ++v)
            Show(Seek(m_pUserOther[v], "passFlag"), false);
    }
    if (view != kNoChair) {
        uint8_t shown[land::kMaxCards];
        // SortOutCardList arranges the cards for display, so it works on a copy. The array in
        // descending value order is still needed for the removal, the effect and the cards to
        // beat.
        std::memcpy(shown, cards, count);
        m_GameLogic.SortOutCardList(shown, count);
        m_OutCard[view].SetCardDate(shown, count, 0, 0);
    }

    if (IsMyChair(player)) {
        // The count follows the hand only when the played cards really left it.
        if (m_GameLogic.RemoveCardList(cards, count, m_cbHandCardData, m_cbHandCardCount)) {
            m_cbHandCardCount = static_cast<uint8_t>(m_cbHandCardCount - count);
            // The places freed at the end are zeroed, so that beyond the count the hand holds no
            // card already played.
            std::memset(m_cbHandCardData + m_cbHandCardCount, 0, land::kMaxCards - m_cbHandCardCount);
        } else if (IsLookon()) {
            // A looker's hand may be backs the server never named: each played card leaves as itself
            // when it is there, else as one of the backs.
            RemoveFromLookerHand(cards, count);
        }
        m_GameLogic.SortCardList(m_cbHandCardData, m_cbHandCardCount, CLandGameLogic::kSortValueDesc);
        if (player < land::kPlayers) m_cbCardCount[player] = m_cbHandCardCount;
        DrawHand();
    } else if (player < land::kPlayers) {
        // The subtraction is done in int and held at 0: with 2 cards counted and 5 played, the
        // difference of -3 gives 0 and does not wrap to 253.
        m_cbCardCount[player] = static_cast<uint8_t>(std::max(0, m_cbCardCount[player] - count));
        // Only other players' cards are subtracted here. The own hand was taken off as a whole
        // when the banker was named, so its plays must not count twice.
        SubtractUnseen(cards, count);
        UpdateUnseenCounter();
    }
    Global().PlayGameSound("Game/Arvelle/sound/outcard.mp3");
    // Sounds once for each seat, when another player first has 1 to 3 cards left. m_bWarned keeps
    // his following plays silent, and a hand that has just run out gives no warning.
    if (!IsMyChair(player) && player < land::kPlayers && m_cbCardCount[player] >= 1 &&
        m_cbCardCount[player] <= 3 && !m_bWarned[player]) {
        m_bWarned[player] = true;
        Global().PlayGameSound("Game/Arvelle/sound/warning.mp3");
    }
    // An ordinary answer gets the general voice, effect 9. A lead is announced by its card type,
    // and so is a bomb or a rocket even when it beats something.
    if (beatCards && type != CLandGameLogic::kTypeBomb && type != CLandGameLogic::kTypeRocket) {
        if (const tagUserInfo* user = TableUser(player)) PlayOtherEffect(user->cbGender, 9);
    } else {
        PlayOutCardEffect(player, type, cards, count);
    }

    std::memcpy(m_cbTurnCardData, cards, count);
    m_cbTurnCardCount = count;
    m_wCurrentUser = play.wCurrentUser;
    if (m_wCurrentUser == player) {
        // The turn comes straight back (nobody can or may answer): the player leads again, with nothing
        // to beat, his clock running and, when it is the local player, hints for an empty table. His
        // cards stay on show until he plays again.
        m_cbTurnCardCount = 0;
        std::memset(m_cbTurnCardData, 0, sizeof m_cbTurnCardData);
        if (IsMyChair(m_wCurrentUser)) ComputeHint();
    } else if (m_wCurrentUser != kNoChair) {
        // The next player's own last cards and pass mark are removed, as he is about to replace
        // them; the play just made stays visible.
        const uint16_t currentView = SwitchViewChairID(m_wCurrentUser);
        if (currentView != kNoChair) {
            Show(Seek(m_pUserOther[currentView], "passFlag"), false);
            m_OutCard[currentView].SetCardDate(nullptr, 0, 0, 0);
        }
        if (IsMyChair(m_wCurrentUser)) ComputeHint();
    }
    SetGameClock(m_wCurrentUser, CLOCK_OUT_CARD, m_Config.cbTimeOutCard);
    Show(Seek("BtnReady"), false);
    Show(Seek("Panel_JDCallBanks"), false);
    Show(Seek("BtnHLCallBank"), false);
    if (IsMyChair(m_wCurrentUser) && !IsLookon()) {
        // When it is the local player's turn, ComputeHint has just run above, so searchCount
        // belongs to this table and hand. Without any playable cards, the pass button and its
        // notice take the place of the play buttons.
        if (m_SearchResult.searchCount > 0) {
            ShowPlayButtons();
        } else {
            Show(Seek("BtnBuYao"), true);
            Show(Seek("Image_dabuguo"), true);
            Show(Seek("Panel_outcardBts"), false);
        }
    } else {
        for (const char* name : {"Panel_outcardBts", "BtnBuYao", "Image_dabuguo"})
            Show(Seek(name), false);
    }
    UpdateCardCounts();
    SetText(Seek("BeiShu"), Format("%d", play.cbMultiple));
    UpdateSnagInfo();
    // Comes last, when the turn, the cards to beat, the hint and the counts all have their new
    // values; OnSubPassCard ends the same way.
    AIOutCard();
    return true;
}

// Marks the pass, takes the passing player's old cards off the table and hands over the turn. The
// cards to beat stay as they are unless the record says that the round is over.
bool LandScene::OnSubPassCard(const void* data, uint16_t size) {
    land::CMD_S_PassCard pass;
    if (!land::ReadPassCard(data, size, m_wChairCount, pass)) return false;
    m_wCurrentUser = pass.wCurrentUser;
    Global().PlayGameSound("Game/Arvelle/sound/pass.mp3");
    if (const tagUserInfo* user = TableUser(pass.wPassCardUser)) PlayOtherEffect(user->cbGender, 1);
    const uint16_t passView = SwitchViewChairID(pass.wPassCardUser);
    if (passView != kNoChair) {
        Show(Seek(m_pUserOther[passView], "passFlag"), true);
        m_OutCard[passView].SetCardDate(nullptr, 0, 0, 0);
    }
    const uint16_t currentView = SwitchViewChairID(m_wCurrentUser);
    if (currentView != kNoChair) {
        Show(Seek(m_pUserOther[currentView], "passFlag"), false);
        m_OutCard[currentView].SetCardDate(nullptr, 0, 0, 0);
    }
    // This must precede ComputeHint below: once the round is over the next player leads, and the
    // hint has to be worked out with nothing to beat.
    if (pass.bTurnOver) {
        m_cbTurnCardCount = 0;
        std::memset(m_cbTurnCardData, 0, sizeof m_cbTurnCardData);
    }
    if (IsMyChair(pass.wPassCardUser)) HideActionButtons();
    if (IsMyChair(m_wCurrentUser)) {
        ComputeHint();
        if (IsLookon()) {
            // A leading player always gets the play buttons, even when the search found nothing,
            // because there is no play to pass on. Otherwise they need at least one hint.
            HideActionButtons();
        } else if (m_cbTurnCardCount == 0 || m_SearchResult.searchCount > 0) {
            ShowPlayButtons();
        } else {
            Show(Seek("BtnBuYao"), true);
            Show(Seek("Image_dabuguo"), true);
            Show(Seek("Panel_outcardBts"), false);
        }
    }
    SetGameClock(m_wCurrentUser, CLOCK_OUT_CARD, m_Config.cbTimeOutCard);
    AIOutCard();
    return true;
}

bool LandScene::OnSubTrustee(const void* data, uint16_t size) {
    land::CMD_S_Trustee trustee;
    if (!land::ReadTrustee(data, size, m_wChairCount, trustee)) return false;
    ShowTrustee(trustee.wChairID, trustee.bTrustee);
    return true;
}

bool LandScene::OnSubCardRecord(const void* data, uint16_t size) {
    land::CMD_S_CardRecord record;
    if (!land::ReadCardRecord(data, size, record)) return false;
    // The record's counts replace the kept ones entirely; nothing is merged with the earlier
    // values.
    std::memcpy(m_cbRemainCount, record.cbCount, sizeof m_cbRemainCount);
    UpdateUnseenCounter();
    return true;
}

// Only handled when m_bAllGames is set. A layout without the panel is no failure: the record was
// good, there is just nowhere to show it.
bool LandScene::OnSubTaskInfo(const void* data, uint16_t size) {
    if (!Global().m_bAllGames) return false;
    land::CMD_S_TaskInfo task;
    if (!land::ReadTaskInfo(data, size, task)) return false;
    gx::Node* panel = Seek("TaskPanel");
    if (!panel) return true;
    Show(panel, true);
    const gx::Size& s = panel->getContentSize();
    // The animation sits at the middle of the panel: for a content size of 400 by 200 that is the
    // point (200, 100).
    RunAtionIn(panel, "Game/Arvelle/Animations/106", gx::Vec2(s.width / 2, s.height / 2), 1.f, 0.f, 0.2f,
               true, gx::Vec2(-1.f, -1.f));
    SetText(Seek(panel, "TaskTitle"), task.title1);
    SetText(Seek(panel, "TaskTitle_0"), task.title2);
    return true;
}

// Closes the hand and plays the result as a timed sequence built on the growing delay. Plainly,
// EndPanel2 comes after 1 second and the buttons after 2. A spring animation moves them to 3 and
// 4, a ticket reward adds 5 more, and both together give 8 and 9.
bool LandScene::OnSubGameConclude(const void* data, uint16_t size) {
    land::CMD_S_GameConclude result;
    if (!land::ReadGameConclude(data, size, result)) return false;
    StopTopBarCycle();
    KillGameClock();
    unschedule(kDealKey);
    unschedule(kStartKey);
    // The delayed steps below compare the status with kStatusFree when they fire, to notice a hand
    // that has begun in the meantime, so it has to be set here.
    m_cbGameStatus = land::kStatusFree;
    for (const char* name : {"BtnHLCallBank", "Panel_JDCallBanks", "Panel_outcardBts", "BtnBuYao",
                             "Image_dabuguo", "Panel_Tuoguan", "PanelJPQ"})
        Show(Seek(name), false);
    gx::Node* panel = Seek("ResultPanel");
    Show(panel, true);
    for (const char* name :
         {"EndPanel1", "EndPanel2", "Time", "ButtonChangeTable", "ButtonGoBack", "ButtonConuite"})
        Show(Seek(panel, name), false);
    // ShowResultScores measures each loss against these scores, so they must be filled before it
    // is called. An empty seat counts as 0.
    for (uint16_t c = 0; c < land::kPlayers; ++c) {
        const tagUserInfo* user = TableUser(c);
        m_lScoreBefore[c] = user ? user->lScore : 0;
    }
    SetText(Seek("BeiShu"), Format("%d", result.cbMultiple));

    float delay = 1.f;
    if (result.cbChunTian != 0 || result.cbFanChunTian != 0) {
        scheduleOnce(
            [this](float) {
                Global().PlayGameSound("Game/Arvelle/sound/spring.mp3");
                gx::Node* actions = Seek("ActionPanel");
                gx::Node* at = Seek(actions, "CardTypeAction");
                RunAtionIn(actions, "Game/Arvelle/Animations/9", at ? at->getPosition() : gx::Vec2::ZERO, 1.f,
                           0.f, 0.1f, false, gx::Vec2(-1.f, -1.f));
            },
            1.f, kSpringKey);
        delay = 3.f;
    }
    const uint16_t me = MyChair();
    if (me < land::kPlayers && result.lTickets[me] != 0 && Global().m_bAllGames && !IsLookon()) {
        // The popup itself belongs to the lobby's reward dialogs, reached through the frame's hook; a game
        // that has started meanwhile keeps the table clear of it.
        const int tickets = result.lTickets[me];
        // The amount is captured by value because result is a local that no longer exists when the
        // step fires. The score in own is captured below for the same reason.
        scheduleOnce(
            [this, tickets](float) {
                if (m_cbGameStatus != land::kStatusFree) return;
                if (const auto& popup = frame_hooks::hooks().giftLayer) popup(0, 0, 0, tickets, 0);
            },
            delay, kRewardKey);
        delay += 5.f;
    }

    ShowResultScores(result);

    const int64_t own = me < land::kPlayers ? result.lGameScore[me] : 0;
    scheduleOnce(
        [this, own](float) {
            gx::Node* end = Seek(Seek("ResultPanel"), "EndPanel2");
            Show(end, true);
            if (m_cbGameStatus == land::kStatusFree && own < 0)
                RunAtionIn(end, "Game/Arvelle/Animations/302", gx::Vec2(218.f, 55.f), 1.f, 0.f, 0.2f, false,
                           gx::Vec2(-1.f, -1.f));
        },
        delay, kEndPanelKey);
    scheduleOnce(
        [this](float) {
            gx::Node* result = Seek("ResultPanel");
            for (const char* name : {"ButtonChangeTable", "ButtonGoBack", "ButtonConuite"})
                Show(Seek(result, name), true);
            // The countdown leaves the table for a player who does not continue; a looker continues
            // nothing and is never sent away by it.
            if (m_cbGameStatus != land::kStatusFree || IsLookon()) return;
            // The label shows the full time at once; the first ResultTick, a second later, takes
            // it down by one.
            m_nResultLeft = m_Config.cbTimeResult;
            gx::Node* time = Seek(result, "Time");
            Show(time, true);
            SetText(time, Format("%d", m_nResultLeft));
            schedule([this](float) { ResultTick(); }, 1.f, kResultKey);
        },
        delay + 1.f, kButtonsKey);

    // Lays every seat's remaining cards open. Only the first count entries of left are filled, and
    // the same count goes to the sort and the drawing.
    for (uint16_t c = 0; c < land::kPlayers; ++c) {
        const uint16_t view = SwitchViewChairID(c);
        if (view == kNoChair) continue;
        uint8_t left[land::kMaxCards];
        std::memcpy(left, result.left[c].cards, result.left[c].count);
        m_GameLogic.SortCardList(left, result.left[c].count, CLandGameLogic::kSortValueDesc);
        m_HandCard[view].SetCardDate(left, result.left[c].count, 0, 0);
        Show(Seek(m_pUser[view], "trustee_user"), false);
    }
    if (m_pFrame) m_pFrame->updateGameEnd();
    return true;
}

void LandScene::ShowResultScores(const land::CMD_S_GameConclude& result) {
    gx::Node* end = Seek(Seek("ResultPanel"), "EndPanel2");
    // Only the chairs of this result show a score: the layout ships every view's label showing "0", and a
    // seat emptied since the last result would keep that result's score and broke mark.
    for (int v = 0; v < kViews; ++v) {
        gx::Node* label = Seek(end, Format("EndScore%d", v).c_str());
        Show(label, false);
        // The mark hangs on the label's parent, not on the label, so hiding the label does not
        // hide it; it is looked up by its name for the view and removed.
        if (gx::Node* old =
                label && label->getParent() ? label->getParent()->getChildByName(Format("pochan%d", v)) : nullptr)
            old->removeFromParent();
    }
    for (uint16_t c = 0; c < land::kPlayers; ++c) {
        const uint16_t view = SwitchViewChairID(c);
        if (view == kNoChair || !TableUser(c)) continue;
        auto* label = dynamic_cast<gx::ui::TextAtlas*>(Seek(end, Format("EndScore%d", view).c_str()));
        if (!label) continue;
        const int64_t score = result.lGameScore[c];
        // A negative number brings its own sign, so only the other branch adds one: -500 reads
        // "-500" and 500 reads "+500". Each sign has its own digit picture.
        if (score < 0) {
            label->setProperty(i2str(score), "Game/Arvelle/res/endscorelose.png", 44, 64, "+");
        } else {
            label->setProperty("+" + i2str(score), "Game/Arvelle/res/endscorewin.png", 44, 64, "+");
        }
        label->setVisible(score != 0);
        // Lost more than the player had; a loss of INT64_MIN cannot be negated, so the score before is.
        const bool broke = score < 0 && (m_lScoreBefore[c] < 0 || score < -m_lScoreBefore[c]);
        // With 300 before, a loss of 500 earns the mark, as -500 is below -300, while a loss of
        // exactly 300 does not. A player already below zero gets it for any loss.
        if (broke && label->getParent()) {
            auto* mark = gx::ui::ImageView::create("Game/Arvelle/res/pochan.png");
            mark->setName(Format("pochan%d", view));
            mark->setScale(0.5f);
            mark->setPosition(label->getPosition() - gx::Vec2(0.f, 50.f));
            label->getParent()->addChild(mark);
        }
    }
    const uint16_t me = MyChair();
    const int64_t own = me < land::kPlayers ? result.lGameScore[me] : 0;
    // The banker and the farmers have different title pictures. The test for kNoChair again keeps
    // a viewer without a seat from matching an absent banker.
    const bool lord = m_wBankerUser != kNoChair && m_wBankerUser == me;
    const tagUserInfo* mine = TableUser(me);
    auto* title = dynamic_cast<gx::ui::ImageView*>(Seek(end, "WinTitle"));
    if (own > 0) {
        if (title) title->loadTexture(lord ? "Game/Arvelle/res/lordw.png" : "Game/Arvelle/res/farmerw.png");
        char path[64];
        std::snprintf(path, sizeof path, "Game/Arvelle/sound/%d/win.mp3",
                      VoiceFolder(mine ? mine->cbGender : 0));
        Global().PlayGameSound(path);
    } else {
        if (title) title->loadTexture(lord ? "Game/Arvelle/res/lordl.png" : "Game/Arvelle/res/farmerl.png");
        Global().PlayGameSound("Game/Arvelle/sound/fail.mp3");
    }
    SetText(Seek(end, "Huojian"), Format("%d", result.cbRocketCount));
    SetText(Seek(end, "BombCount"), Format("%d", result.cbBombCount));
    SetText(Seek(end, "ChunTian"), Format("%d", result.cbChunTian + result.cbFanChunTian));
}

// From 3 the label shows 2, 1 and 0, and the table is left at 0. A configured time of 0 leaves at
// the first tick, with the label held at 0 rather than -1. The countdown is stopped before
// ExitGame, so no further tick can follow.
void LandScene::ResultTick() {
    --m_nResultLeft;
    SetText(Seek(Seek("ResultPanel"), "Time"), Format("%d", std::max(0, m_nResultLeft)));
    if (m_nResultLeft > 0) return;
    StopResultCountdown();
    if (m_pFrame && !IsLookon()) m_pFrame->ExitGame(false);
}

// The common ground of a new hand and of a snapshot. Pending steps, the clock and the automatic
// play are stopped before the table is reset, so none of them is left to draw the old hand onto
// the cleared one.
void LandScene::LayTableAnew() {
    StopResultCountdown();
    for (const char* step : {kDealKey, kStartKey, kBottomKey, kLowerKey, kRewardKey})
        unschedule(step);
    CancelAIOutCard();
    KillGameClock();
    StopTopBarCycle();
    ResetGameUI();
    ResetGameDate();
    HideAllCallPictures();
}

void LandScene::StopResultCountdown() {
    // The panel's delayed steps go too: a player who continued early must not be sent away later.
    unschedule(kResultKey);
    // kRewardKey is not among these: stopping the countdown alone leaves a due reward popup in
    // place, and only LayTableAnew cancels it.
    unschedule(kSpringKey);
    unschedule(kEndPanelKey);
    unschedule(kButtonsKey);
    m_nResultLeft = 0;
}

// ---------------------------------------------------------------------------------------------------
// Snapshots

bool LandScene::OnSocketSubGameScene(uint8_t cbGameStatus, bool bLookonUser, void* pData, uint16_t wSize) {
    (void)bLookonUser;
    // Each case below reads its record first, then clears the table, then fills it, so a snapshot
    // that cannot be read leaves everything as it was.
    const uint16_t me = MyChair();
    // A snapshot of a hand in progress is the whole truth about it: the frame keeps the table across a
    // reconnection, so whatever the hand before left (its result and the countdown that would leave the
    // table, rows, marks, pictures, counts) goes first, as at a start. It also ends any deal animation
    // (and the start's delayed call step: the snapshot gives the phase's own buttons and clock) and shows
    // every seat's rows, as a live deal leaves them.
    auto stopDeal = [this] {
        LayTableAnew();
        m_nDealCount = land::kDealCards;
        for (uint16_t c = 0; c < std::min<uint16_t>(m_wChairCount, land::kPlayers); ++c)
            if (const uint16_t view = SwitchViewChairID(c); view != kNoChair) Show(m_pUserOther[view], true);
    };
    // Before the bottom cards are given, every seat holds a full deal and only the own hand is known.
    auto takeDealtHand = [&](uint16_t current, const land::CardList& hand) {
        // Takes the hand over as OnSubGameStart does, in the same order, but draws it at once
        // instead of card by card.
        stopDeal();
        m_cbGameStatus = cbGameStatus;
        m_wCurrentUser = current;
        for (uint16_t c = 0; c < std::min<uint16_t>(m_wChairCount, land::kPlayers); ++c)
            m_cbCardCount[c] = land::kDealCards;
        m_cbHandCardCount = hand.count;
        std::memcpy(m_cbHandCardData, hand.cards, hand.count);
        m_GameLogic.SortCardList(m_cbHandCardData, m_cbHandCardCount, CLandGameLogic::kSortValueDesc);
        TakeLookerBacks(land::kDealCards);
        if (me < land::kPlayers) m_cbCardCount[me] = m_cbHandCardCount;
        DrawHand();
    };
    // Every seat is set, also those that are not on trustee, so a mark that no longer holds is
    // switched off.
    auto showTrustees = [this](const bool(&trustee)[land::kPlayers]) {
        for (uint16_t c = 0; c < land::kPlayers; ++c)
            ShowTrustee(c, trustee[c]);
    };
    switch (cbGameStatus) {
    case land::kStatusCall: {
        land::CMD_S_StatusCall s;
        if (!land::ReadStatusCall(pData, wSize, m_wChairCount, s)) return false;
        takeDealtHand(s.wCurrentUser, s.hand);
        // Only bids of 1 to 3 have a picture; with any other value the seat shows none.
        for (uint16_t c = 0; c < land::kPlayers; ++c)
            if (s.cbScoreInfo[c] >= 1 && s.cbScoreInfo[c] <= 3)
                ShowCallPicture(c, CallPicture(s.cbScoreInfo[c]));
        if (IsMyChair(m_wCurrentUser) && !IsLookon()) {
            HideActionButtons();
            ShowCallButtons(m_wCurrentUser);
        }
        UpdateCardCounts();
        // The clock resumes with the time left at the server, not with the full length from
        // m_Config that a live message uses.
        SetGameClock(m_wCurrentUser, CLOCK_CALL, s.wTimeLeft);
        showTrustees(s.bTrustee);
        return true;
    }
    case land::kStatusSnag: {
        land::CMD_S_StatusSnag s;
        if (!land::ReadStatusSnag(pData, wSize, m_wChairCount, s)) return false;
        takeDealtHand(s.wCurrentUser, s.hand);
        Show(Seek("BtnHLQiangDZ"), IsMyChair(m_wCurrentUser) && !IsLookon());
        SetGameClock(m_wCurrentUser, CLOCK_SNAG, s.wTimeLeft);
        showTrustees(s.bTrustee);
        // Set after takeDealtHand, which clears the table, and before UpdateSnagInfo, which comes
        // next.
        m_cbSnagCount = s.cbSnagCount;
        UpdateSnagInfo();
        UpdateCardCounts();
        return true;
    }
    case land::kStatusPlay: {
        land::CMD_S_StatusPlay s;
        if (!land::ReadStatusPlay(pData, wSize, m_wChairCount, s)) return false;
        stopDeal();
        m_cbGameStatus = cbGameStatus;
        m_wBankerUser = s.wBankerUser;
        m_wCurrentUser = s.wCurrentUser;
        SetText(Seek("BeiShu"), Format("%d", s.cbMultiple));
        m_cbTurnCardCount = s.turn.count;
        std::memcpy(m_cbTurnCardData, s.turn.cards, s.turn.count);
        m_GameLogic.SortCardList(m_cbTurnCardData, m_cbTurnCardCount, CLandGameLogic::kSortValueDesc);
        std::memcpy(m_cbCardCount, s.cbHandCardCount, sizeof m_cbCardCount);
        uint8_t own = s.hand.count;
        // The hand is cut to the size announced for the seat: a list of 17 cards with a count of
        // 12 keeps the first 12.
        if (me < land::kPlayers) own = std::min(own, s.cbHandCardCount[me]);
        m_cbHandCardCount = own;
        std::memset(m_cbHandCardData, 0, sizeof m_cbHandCardData);
        std::memcpy(m_cbHandCardData, s.hand.cards, own);
        m_GameLogic.SortCardList(m_cbHandCardData, m_cbHandCardCount, CLandGameLogic::kSortValueDesc);
        if (me < land::kPlayers) TakeLookerBacks(s.cbHandCardCount[me]);
        if (me < land::kPlayers) m_cbCardCount[me] = m_cbHandCardCount;
        DrawHand();
        const uint16_t bankerView = SwitchViewChairID(m_wBankerUser);
        for (int v = 0; v < kViews; ++v) {
            m_OutCard[v].m_bLandFlag = v == bankerView;
            Show(Seek(m_pUser[v], "bankerFlag"), v == bankerView);
        }
        // The winner's cards are drawn while m_cbTurnCardCount still covers them. If the local
        // player holds the round, they are then dropped as cards to beat, which must happen before
        // ComputeHint so that it searches for a free lead.
        if (s.wTurnWiner != kNoChair) {
            const uint16_t view = SwitchViewChairID(s.wTurnWiner);
            if (view != kNoChair && m_cbTurnCardCount > 0) {
                uint8_t shown[land::kMaxCards];
                std::memcpy(shown, m_cbTurnCardData, m_cbTurnCardCount);
                m_GameLogic.SortOutCardList(shown, m_cbTurnCardCount);
                m_OutCard[view].SetCardDate(shown, m_cbTurnCardCount, 0, 0);
            }
            if (IsMyChair(s.wTurnWiner)) {
                m_cbTurnCardCount = 0;
                std::memset(m_cbTurnCardData, 0, sizeof m_cbTurnCardData);
            }
        }
        if (IsMyChair(m_wCurrentUser)) {
            ComputeHint();
            if (!IsLookon()) {
                HideActionButtons();
                ShowPlayButtons();
            }
        }
        SetGameClock(m_wCurrentUser, CLOCK_OUT_CARD, s.wTimeLeft);
        showTrustees(s.bTrustee);
        m_cbSnagCount = s.cbSnagCount;
        uint8_t bottom[land::kBottomCards];
        std::memcpy(bottom, s.cbBankerCard, sizeof bottom);
        SetBottomCards(bottom);
        UpdateSnagInfo();
        UpdateCardCounts();
        return true;
    }
    default:
        // Any other status is accepted and leaves the table untouched.
        return true;
    }
}
