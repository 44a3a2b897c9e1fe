#pragma once
// The table of the SK game (kind 80): four players in two partnerships, two decks with jokers, 27 cards
// a hand. The frame creates it through the game factory, hands it its IGameFrameUI and feeds it users,
// events and the game messages of main command 200 (games/climbing/sk/sk_messages.h); the scene answers
// through IGameFrameUI::SendData.
//
// One scene serves five towns. The town, fixed at construction from the channel id, picks the resource
// folder, the dealing handler, the voices and a few layout details; the mode message later picks the
// town's rules object (CreateSKGameLogic), which every play check, hint and swipe completion asks. Until
// a rules object exists the table still shows what the server sends, but offers no hints, completes no
// swipe and accepts no play of its own.
//
// On ClimbingTable: seats, users, view mapping and the frame's anchors are the base's; pictures lie in
// the folder's "res/", sounds in its "sound/". Per-chair data from the server is kept by server chair,
// everything on screen by seat (0 the own seat). The operations are spread over sk_scene*.cpp: the skeleton, users, buttons and resets; the game
// messages; the touches, buttons and clocks; the result panel and effects; the scene state. Main thread
// only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/types.h"
#include "games/climbing/cards/climbing_card_contrl.h"
#include "games/climbing/sk/sk_joker_logic.h"
#include "games/climbing/sk/sk_messages.h"
#include "games/climbing/table_common/climbing_table.h"

namespace gx {
class Node;
class Touch;
class Event;
class ProgressTimer;
namespace ui {
class Widget;
} // namespace ui
} // namespace gx

// What a town changes at the table.
struct SKTownSettings {
    enum class Dispatch : uint8_t { kPlain, kNew, kNoAction };
    int town;             // SKTown code
    const char* folder;   // "Game/<town>_SK/"
    Dispatch dispatch;    // how the deal is shown
    bool firstScoreBoard; // the first-out team board, the cai label, no 510K counters, rule texts on the
                          // boards
};

class SKScene : public ClimbingTable {
public:
    static constexpr int kSeats = kViews;
    static constexpr int kCountSeconds = 15;

    // The town of a channel id (its remainder modulo 100000).
    static const SKTownSettings& TownOf(int channelId);

    SKScene();
    ~SKScene() override;

    // BaseLayer
    bool InitUI() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(gx::Touch* touch, gx::Event* event) override;
    void onTouchMoved(gx::Touch* touch, gx::Event* event) override;
    void onTouchEnded(gx::Touch* touch, gx::Event* event) override;
    void onTouchCancelled(gx::Touch* touch, gx::Event* event) override;

    // IGameFrameUISink (the other anchors, score and empty operations are the base's)
    // Only the seat on the right edge opens its bubble leftwards, into the table.
    bool GetBubblePosition(uint16_t wChairID, gx::Vec2& position) override;
    void EventUserEnter(int nChairID) override;
    void EventUserLeave(int nChairID) override;
    void EventUserReady(int nChairID, bool bReady) override;
    void EventSwitchUserChair(int nFirstSeat, int nSecondSeat) override;
    bool OnSocketRead(uint16_t wMainCmd, uint16_t wSubCmd, void* pData, uint16_t wSize) override;
    bool OnSocketSubGameScene(uint8_t cbGameStatus, bool bLookonUser, void* pData, uint16_t wSize) override;
    void updateLookonState(bool bAllowed) override;
    void EventCreateFriendRoomSuccess(const uint32_t* pFriendRoomModel) override;
    void UpdateFriendRoomCustomRule(const CMD_GF_CustomRuleResult* pResult) override;

    // Resets between games.
    void InitData();
    void ResetUI();
    void ResetData();
    void ResetBalancePanel();

    // Queries.
    uint16_t GetMeChairId() const;
    bool IsPangGuan() const;

    // Buttons.
    void OnReadyBtnClick();
    void OnQuitBtnClick();
    void OnContinueBtnClick();
    void OnChangeBtnClick();
    void OnButtonInvite(int seat);
    void OnSortBtnClick(int tag);
    void OnSortBtnCardCount();
    void ChangeSortCardBtn();
    bool VerdictOutCard();
    void OnOutBtnClick();
    void OnPassBtnClick();
    void OnHintBtnClick();
    void OnHintBtnSendPass();
    void OnCancelTrusteeClick();
    void OnNoBombOk();
    void OnNoBombCancel();

    // Clocks.
    void SetReadyWaitClock();
    void OnReadyClock(float dt);
    void SetOutCardClock();
    void OnOutCardClock(float dt);
    void SetBalanceClock();
    void OnBalanceClock(float dt);
    void CloseReadyClock();
    void CloseOutCardClock();
    void CloseBalanceClock();
    void CloseAllClock();

    // Card recorder.
    void ResetCardRecorder();
    void FillRecorderCardCount(const uint8_t* cards, uint8_t n);
    void UpdateCardRecorder(const uint8_t* cards, uint8_t n);
    void ShowRecorder();
    void HideRecorder();

    // Friend-room rules.
    void SendPrivateCustomRule(const uint32_t* model);
    void SetCustomRuleUI();

    // Effects and the result (sk_scene_balance.cpp).
    void UpdatePlayerScoreGet(int seat, const uint32_t (&counts)[3]);
    void UpdatePlayerScoreGet(int seat, const uint32_t (&counts)[3], int) {
        UpdatePlayerScoreGet(seat, counts);
    }
    void UpdateFirstScore();
    void PlayBombAni(int chair);
    void PlayBombBonusAni(int seat, long value);
    void PlayBombBonusAni(const int64_t* values, int64_t value, int mode);
    void PlayBombCaiAni(int seat, long value);
    void PlayWinAni();
    void PlayLoseAni(bool lost);
    void PlayOutCardEffect_Single(int value, uint8_t sex);
    void PlayOutCardEffect_Couple(int value, uint8_t sex);
    void PlayOutCardEffect_Triple(int value, uint8_t sex);
    void PlayOutCardEffect_TriplePair(uint8_t sex);
    void PlayOutCardEffect_SingleLink(uint8_t sex);
    void PlayOutCardEffect_PairLink(uint8_t sex);
    void PlayOutCardEffect_TripleLink(uint8_t sex);
    void PlayOutCardEffect_Link(int kind, uint8_t sex);
    void PlayOutCardEffect_Bomb(uint8_t sex, int count);
    void PlayOutCardEffect_BombLink(uint8_t sex);
    void PlayOutCardEffect_BombLink(uint8_t sex, int count, int level);

    // Read-only views for tests and tools.
    const SKTownSettings& Town() const { return *m_pTown; }
    int GetTownCode() const { return m_pTown->town; }
    const std::string& GetFolder() const { return m_strFolder; }
    uint8_t GetGameStatus() const { return static_cast<uint8_t>(m_nGameStatus); }
    int GetPhase() const { return m_nGamePhase; }
    uint32_t GetMode() const { return m_dwMode; }
    const SKGameLogic* GetLogic() const { return m_pLogic.get(); }
    int32_t GetCurrentChair() const { return m_nCurrentChair; }
    int32_t GetFirstChair() const { return m_nFirstChair; }
    uint8_t GetHandCount() const { return CardsLeft(MyChair()); }
    const uint8_t* GetHandCards() const { return m_cbMyCards; }
    uint8_t GetCardCount(int chair) const { return CardsLeft(chair); }
    uint8_t GetTableCount() const { return m_cbTableCount; }
    const uint8_t* GetTableCards() const { return m_cbTableCards; }
    uint8_t GetFriendCount() const { return m_cbFriendCount; }
    const uint8_t* GetFriendCards() const { return m_cbFriendCards; }
    const tagSearchCardSK& GetHints() const { return m_Hints; }
    uint8_t GetHintCursor() const { return m_cbHintCursor; }
    int GetSortOrder() const { return m_nSortOrder; }
    int GetRoundBombs() const { return m_nRoundBombs; }
    int GetPoints(int seat) const { return seat >= 0 && seat < kSeats ? m_nPoints[seat] : 0; }
    uint8_t GetRecorderCount(int face) const { return face >= 0 && face < 16 ? m_cbRecorder[face] : 0; }
    int GetReadySeconds() const { return m_nReadySeconds; }
    int GetOutCardSeconds() const { return m_nOutCardSeconds; }
    int GetBalanceSeconds() const { return m_nBalanceSeconds; }
    int GetOutCardTime() const { return m_nOutCardTime; }
    int GetOutCardRule() const { return m_nOutCardRule; }
    const int64_t* GetRoomScores() const { return m_lRoomScores; }
    gx::Node* GetRoot() const { return m_pLayout; }
    CardContrlSK& Hand() { return m_Hand; }

private:
    // Message handlers (sk_scene_flow.cpp).
    bool OnSubDispatchCard(const void* data, uint16_t size);
    bool OnSubSwapRoomScore(const void* data, uint16_t size);
    bool OnSubBeginOutCard(const void* data, uint16_t size);
    bool OnSubOutCard(const void* data, uint16_t size);
    bool OnSubPassCard(const void* data, uint16_t size);
    bool OnSubSetTrustee(const void* data, uint16_t size);
    bool OnSubFriedCards(const void* data, uint16_t size);
    bool OnSubLeftCards(const void* data, uint16_t size);
    bool OnSubBalance(const void* data, uint16_t size);
    bool OnSubUserScore(const void* data, uint16_t size);
    bool OnSubTurnScore(const void* data, uint16_t size);
    bool OnSubModeConfig(const void* data, uint16_t size);
    bool OnSubBombBonus(const void* data, uint16_t size);
    bool OnSubNobombNotify(const void* data, uint16_t size);
    bool OnSubNobombCancel();
    bool OnSubBombScore(const void* data, uint16_t size);
    bool OnSubOutBonusBomb(const void* data, uint16_t size);
    bool OnSubUserCai(const void* data, uint16_t size);
    bool OnSubPrivateRule(const void* data, uint16_t size);
    bool RestorePlaying(const sk::CMD_S_StatusPlay& s);
    // A hand that has not begun: the ready marks, button and clock of a free table.
    void RestoreFree();
    void ResetTable() override;

    // The deal.
    void SetDispatchCards(uint8_t card, int position, int total);
    void RemoveDispatchCards(int total);
    void RemoveHolderCards();
    void DealFlightStep();
    void DealHandStep();
    void DealHandFinish();
    void DealEnd();

    // Card areas.
    void SetOutCard(int chair, const uint8_t* cards, uint8_t count, float scale);
    void SetLeftCard(int chair, const uint8_t* cards, uint8_t count);
    void SetFriendCard(const uint8_t* cards, uint8_t count);
    void SeatRefresh();
    void ShowCardLeft(int chair);
    void SearchHints();
    void ClearHints();
    void ShowMyHand(bool byCountAllowed);
    void SetLookonUserTouchLimits();

    // Pieces of the table (sk_scene.cpp).
    gx::Node* SeatNode(int seat, const char* name) const { return Seek(PlayerPanel(seat), name); }
    gx::Node* OutArea(int seat) const { return seat >= 0 && seat < kSeats ? m_pOutCards[seat] : nullptr; }
    uint8_t CardsLeft(int chair) const {
        return chair >= 0 && chair < sk::kPlayers ? m_cbCardsLeft[chair] : 0;
    }
    // The own row face up: seen, and its cards held (a looker's row a server left zero is backs).
    bool SeesCards() const { return ShowsFaces(m_cbMyCards, CardsLeft(MyChair())); }
    bool LogicTown() const { return m_pTown->town >= 1 && m_pTown->town <= 5; }
    std::string VoiceFolder(uint8_t sex) const;
    std::string CommonFolder() const { return m_strFolder + "sound/Common/"; }
    uint8_t SexOf(int chair) const;
    void PlayClick() { PlaySound(BaseLayer::kButtonSound); }
    void SendPass();
    void ShowPlayButtons(bool shown);
    bool Answering() const { return m_cbTableCount != 0; }
    // The voice of a play kind without a value; table is the kind's row of town voices.
    void PlayKindVoice(const void* table, uint8_t sex);
    void InitCardsPanel();
    void InitPlayersPanel();
    void InitBalancePanel();
    
    void Reset510k(int seat);
    void StopClockRing(gx::ProgressTimer*& ring, gx::Node*& face);
    bool CanHandTouch() const;
    uint8_t RaisedSorted(uint8_t* out);
    void SmartRaise(const uint8_t* selected, uint8_t n, const int* indexes);

    const SKTownSettings* m_pTown = nullptr;
    int m_nSortOrder = 2;
    int m_nGamePhase = sk::kPhaseIdle;
    tagSearchCardSK m_Hints = {};
    std::unique_ptr<SKGameLogic> m_pLogic;
    CardContrlSK m_Hand;
    gx::ProgressTimer* m_pReadyRing = nullptr;
    gx::ProgressTimer* m_pOutRing = nullptr;
    gx::Node* m_pTurnScore = nullptr;
    gx::Node* m_pResult[2] = {};
    gx::Node* m_pReadyFace = nullptr;
    gx::Node* m_pOutFace = nullptr;
    gx::Node* m_pRecorderLayer = nullptr;
    gx::Node* m_pRecorderBoard = nullptr;
    gx::Node* m_pXian[kSeats] = {};
    gx::Node* m_pNumWin = nullptr;
    gx::Node* m_pNumLose = nullptr;
    gx::Node* m_pNumCont = nullptr;
    uint8_t m_cbMyCards[sk::kMaxCards] = {};
    uint8_t m_cbCardsLeft[sk::kPlayers] = {};
    uint8_t m_cbTableCards[sk::kMaxCards] = {};
    uint8_t m_cbTableCount = 0;
    uint8_t m_cbFriendCards[sk::kMaxCards] = {};
    uint8_t m_cbFriendCount = 0;
    uint8_t m_cbHintCursor = 0;
    uint8_t m_cbRevealedCard = 0;
    uint8_t m_cbFirstOutSex = 0;
    uint8_t m_cbRecorder[16] = {};
    uint8_t m_cbNoBombEntries = 0;
    int m_nReadySeconds = kCountSeconds;
    int m_nOutCardSeconds = -1;
    int m_nBalanceSeconds = kCountSeconds;
    int m_nDealingChair = 0;
    int m_nRevealedPosition = -1;
    int m_nCurrentChair = sk::kNoChair;
    int m_nFirstChair = sk::kNoChair;
    int m_nHolder[2] = {-1, -1};
    int m_nGameStatus = sk::kStatusFree;
    int m_nDealt = 1;
    int m_nHandIndex = 1;
    int m_nRoundBombs = 0;
    int m_nPoints[kSeats] = {};
    uint32_t m_dwMode = 0;
    int64_t m_lRoomScores[sk::kPlayers] = {};
    float m_fDealStep = 0.05f;
    float m_fHandStep = 0.2f;
    float m_fEndDelay = 0.8f;
    int m_nOutCardTime = 0;
    int m_nOutCardRule = 0;
};
