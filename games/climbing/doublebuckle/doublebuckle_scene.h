#pragma once
// The table of the DoubleBuckle game (kind 39): four players in two partnerships (partners face each
// other), two decks, 26 or 27 cards a hand. The frame creates it through the game factory, hands it its
// IGameFrameUI and feeds it users, events and the game messages of main command 200
// (games/climbing/doublebuckle/doublebuckle_messages.h); the scene answers through IGameFrameUI::SendData.
//
// One scene serves five regions. The region, fixed at construction from the channel id, picks the
// resource folder (layout, pictures and sounds lie directly in it), the voices and their random counts,
// the RaduZov deal of 26 cards with its first-out team board, and the PingYang bomb-measure reading of
// card types, recorder and chair-swap voice. The mode message then picks the rule set of the region
// (CreateDoubleBuckleGameLogic), which every play check, hint and swipe completion asks; until one exists
// the table shows what the server sends but offers no hints, completes no swipe and accepts no play.
//
// On ClimbingTable: seats, users, view mapping and the frame's anchors are the base's. Per-chair data
// from the server is kept by server chair; what is shown, and the points taken, by view (0 the own
// seat). The operations are spread over doublebuckle_scene*.cpp: the skeleton, users, buttons, resets
// and friend-room rules; the game messages; the touches, buttons, clocks, pile and recorder; the scores,
// bonuses, no-bomb question, restore and balance; the card-type sounds. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/types.h"
#include "games/climbing/cards/climbing_card_contrl.h"
#include "games/climbing/doublebuckle/doublebuckle_game_logic.h"
#include "games/climbing/doublebuckle/doublebuckle_messages.h"
#include "games/climbing/doublebuckle/doublebuckle_rule_choice.h"
#include "games/climbing/table_common/climbing_table.h"

namespace gx {
class Node;
class Touch;
class Event;
class ProgressTimer;
} // namespace gx

// What a region changes at the table.
struct DoubleBuckleRegionSettings {
    int region;         // DoubleBuckleRegion code
    const char* folder; // "Game/<region>_DoubleBuckle/"
};

class DoubleBuckleScene : public ClimbingTable {
public:
    static constexpr int kDefaultSeconds = 15;

    // The region of a channel id (its remainder modulo 100000).
    static const DoubleBuckleRegionSettings& RegionOf(uint32_t channelId);

    DoubleBuckleScene();
    ~DoubleBuckleScene() override;

    // BaseLayer
    bool InitUI() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(gx::Touch* touch, gx::Event* event) override;
    void onTouchMoved(gx::Touch* touch, gx::Event* event) override;
    void onTouchEnded(gx::Touch* touch, gx::Event* event) override;
    void onTouchCancelled(gx::Touch* touch, gx::Event* event) override;

    // IGameFrameUISink (the anchors, score and empty operations are the base's)
    void EventUserEnter(int nChairID) override;
    void EventUserReady(int nChairID, bool bReady) override;
    void EventSwitchUserChair(int nSeatA, int nSeatB) override;
    bool OnSocketRead(uint16_t wMainCmd, uint16_t wSubCmd, void* pData, uint16_t wSize) override;
    bool OnSocketSubGameScene(uint8_t cbGameStatus, bool bLookonUser, void* pData, uint16_t wSize) override;
    void updateLookonState(bool bAllowed) override;

    // Resets between deals.
    void ResetUI();
    void ResetData();
    void ResetBalancePanel();
    void RefreshPlayerView();
    void SetLookonUserTouchLimits();
    uint16_t GetMeChairId() const;

    // Table buttons.
    void OnReadyBtnClick();
    void OnQuitBtnClick();
    void OnShareBtnClick();
    void OnChangeSitBtnClick();
    void OnButtonInvite(int seat);
    void OnCancelTrusteeClick();
    void OnContinueBtnClick();

    // Play buttons and sorting.
    bool VerdictOutCard();
    void OnOutBtnClick();
    void OnPassBtnClick();
    void OnHintBtnClick();
    void OnSortBtnClick(int tag);
    void ChangeSortCardBtn();

    // Clocks.
    void SetReadyWaitClock();
    void OnReadyClock(float dt);
    void SetOutCardClock();
    void OnOutCardClock(float dt);
    void OnBalanceClock(float dt);
    void CloseReadyClock();
    void CloseOutCardClock();
    void CloseBalanceClock();
    void CloseAllClock();

    // The pile and the card rows.
    void SetDispatchCards(uint8_t lightCard, int lightIndex, int count);
    void RemoveDispatchCards(int count);
    void SetOutCard(int chair, const uint8_t* cards, uint8_t count, float scale);
    void SetLeftCard(int chair, const uint8_t* cards, uint8_t count);
    void SetFriendCard(const uint8_t* cards, uint8_t count);

    // Card recorder.
    void ResetCardRecorder();
    void UpdateCardRecorder(const uint8_t* cards, uint8_t count);
    void FillRecorderCardCount(const uint8_t* cards, uint8_t count);
    void ShowRecorder();
    void HideRecorder();
    void OnShowRecorder() { ShowRecorder(); }
    void OnHideRecorder() { HideRecorder(); }

    // Scores, bonuses and the no-bomb question.
    void UpdatePlayerScoreGet(int seat, const uint32_t (&counts)[3]);
    // The shown counters of a left seat close up towards the fives' slot, of a right seat towards the
    // kings'; `shown` is how many counts are not 0.
    void Set510kPosL(int seat, uint8_t shown, const uint32_t (&counts)[3]);
    void Set510kPosR(int seat, uint8_t shown, const uint32_t (&counts)[3]);
    void UpdateFirstScore();
    void PlayBombBonusAni(int seat, int64_t bonus);
    void PlayBombAni(int chair);
    void OnNoBombOk();
    void OnNoBombCancel();

    // Result animations.
    void PlayWinAni();
    void PlayLoseAni(bool lose);

    // Card-type sounds; `gender` is the player's sex byte.
    void PlayOutCardEffect_Single(uint8_t value, uint8_t gender);
    void PlayOutCardEffect_Couple(uint8_t value, uint8_t gender);
    void PlayOutCardEffect_Triple(uint8_t value, uint8_t gender);
    void PlayOutCardEffect_TriplePair(uint8_t gender);
    void PlayOutCardEffect_SingleLink(uint8_t gender);
    void PlayOutCardEffect_PairLink(uint8_t gender);
    void PlayOutCardEffect_TripleLink(uint8_t gender);
    // The three above, written once: by kind, 0 single, 1 pair, 2 triple.
    void PlayOutCardEffect_PlainLink(int kind, uint8_t gender);
    void PlayOutCardEffect_Link(uint8_t width, uint8_t gender);
    void PlayOutCardEffect_Bomb(uint8_t gender, uint8_t count);
    void PlayOutCardEffect_BombLink(uint8_t gender, uint8_t length, uint8_t level);

    // Read-only views for tests and tools.
    int GetRegion() const { return m_pRegion->region; }
    const std::string& GetFolder() const { return m_strFolder; }
    int GetGameState() const { return m_nGameState; }
    uint8_t GetSceneStatus() const { return static_cast<uint8_t>(m_nSceneStatus); }
    uint32_t GetMode() const { return m_dwMode; }
    const DoubleBuckleGameLogic* GetLogic() const { return m_pLogic.get(); }
    int32_t GetCurrentChair() const { return m_nCurrentChair; }
    int32_t GetFirstOutChair() const { return m_nFirstOutChair; }
    uint8_t GetHandCount() const { return CardsLeft(MyChair()); }
    const uint8_t* GetHandCards() const { return m_cbHand; }
    uint8_t GetCardsLeft(int chair) const { return CardsLeft(chair); }
    uint8_t GetTurnCount() const { return m_cbTurnCount; }
    const uint8_t* GetTurnCards() const { return m_cbTurnCards; }
    uint8_t GetFriendCount() const { return m_cbFriendCount; }
    const tagSearchCardDoubleBuckle& GetHints() const { return m_Hints; }
    uint8_t GetHintIndex() const { return m_cbHintIndex; }
    int GetSortOrder() const { return m_nSortOrder; }
    int GetBombsThisTurn() const { return m_nBombsThisTurn; }
    uint32_t GetPointsTaken(int view) const { return view >= 0 && view < kViews ? m_dwPoints[view] : 0; }
    uint8_t GetRecorderCount(int face) const { return face >= 0 && face < 16 ? m_cbRecorder[face] : 0; }
    int GetReadySeconds() const { return m_nReadySeconds; }
    int GetOutCardSeconds() const { return m_nOutCardSeconds; }
    int GetBalanceSeconds() const { return m_nBalanceSeconds; }
    int GetReadyCountdown() const { return m_nReadyCountdown; }
    int GetOutCardTimeLeft() const { return m_nOutCardTimeLeft; }
    int GetBalanceCountdown() const { return m_nBalanceCountdown; }
    const int64_t* GetRoomScores() const { return m_lRoomScores; }
    int32_t GetLightReceiver() const { return m_nLightReceiver; }
    int32_t GetSecondHolder() const { return m_nSecondHolder; }
    CardContrlDoubleBuckle& Hand() { return m_Hand; }

private:
    // Message handlers (doublebuckle_scene_flow.cpp, doublebuckle_scene_result.cpp).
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
    bool OnSubBombBonus(const void*, uint16_t) { return true; } // not shown at this table
    bool OnSubNobombNotify(const void* data, uint16_t size);
    bool OnSubNobombCancel();
    bool OnSubBombScore(const void* data, uint16_t size);
    bool OnSubOutBonusBomb(const void* data, uint16_t size);
    void RestorePlaying(const doublebuckle::CMD_S_StatusPlay& s);
    // No hand running: the ready marks, button and clock of a free table.
    void RestoreFree();
    void ResetTable() override;

    // Building the table.
    void InitCardsPanel();
    void InitPlayersPanel();
    void InitBalancePanel();

    // The deal's callbacks.
    void StopDeal();
    void ClearDealPile();
    void DealStep();
    void HandFillStep();
    void FinalSort();
    void RevealLightCard();
    void RemoveHolderMarks();

    // Pieces of play.
    bool RaduZovDeal() const { return GetRegion() == kDoubleBuckleRegionRaduZov && m_dwMode == 0; }
    bool BombMeasure() const { return GetRegion() == kDoubleBuckleRegionPingYang; }
    bool LinkVoices() const {
        return GetRegion() == kDoubleBuckleRegionRaroRuz || GetRegion() == kDoubleBuckleRegionDadAr;
    }
    uint8_t TypeOf(const uint8_t* cards, uint8_t n, DoubleBuckleGameLogic::tagBombElem* elem = nullptr) const;
    uint8_t CardsLeft(int chair) const { return chair >= 0 && chair < kViews ? m_cbCardsLeft[chair] : 0; }
    void SendPass();
    void SearchHints(bool againstTurn);
    void ShowMyHand(const uint8_t* cards, uint8_t n);
    void ShowSortButtons();
    void ShowCardLeft(int chair);
    void SmartSelect(const uint8_t* selected, uint8_t n, const int* indexes);
    uint8_t RaisedSorted(uint8_t* out);
    void PlayOutSound(int chair, const uint8_t* cards, uint8_t count);
    void PlayFirstOrderVoice(int chair);
    void StartBalanceClock();
    void ResetRound();
    std::string CommonSound(const std::string& file) const { return m_strFolder + "Common/" + file; }
    // The voice of a gender byte, rather than of a chair (the card-type sounds are told the byte).
    void PlayVoice(uint8_t gender, const std::string& file);
    // A single, pair or triple: the numbered voice ("single%d_%d.mp3"), the plain one ("single.mp3") and
    // the one with a take number ("single%d.mp3").
    void PlayGroupVoice(const char* numbered, const char* plain, const char* take, uint8_t value,
                        uint8_t gender);
    // A follow's first draw: true (d 0 to 2) when the operation's own follow choice applies, false when
    // the common play sound does.
    bool OwnFollowChoice(int& d);
    void PlayCommonOutCard();

    const DoubleBuckleRegionSettings* m_pRegion = nullptr;
    int m_nSortOrder = 2;
    int m_nGameState = doublebuckle::kStateReset;
    tagSearchCardDoubleBuckle m_Hints = {};
    std::unique_ptr<DoubleBuckleGameLogic> m_pLogic;
    CardContrlDoubleBuckle m_Hand;
    gx::ProgressTimer* m_pReadyRing = nullptr;
    gx::ProgressTimer* m_pOutRing = nullptr;
    gx::Node* m_pTurnScore = nullptr;
    gx::Node* m_pResult[3] = {};
    gx::Node* m_pReadyFace = nullptr;
    gx::Node* m_pOutFace = nullptr;
    gx::Node* m_pRecorderLayer = nullptr;
    gx::Node* m_pRecorderBoard = nullptr;
    gx::Node* m_pBtnShare = nullptr;
    gx::Node* m_pBtnChangeTable = nullptr;
    gx::Node* m_pNumTurnScore = nullptr;
    gx::Node* m_pNumWin = nullptr;
    gx::Node* m_pNumLose = nullptr;
    gx::Node* m_pNumCont = nullptr;
    uint8_t m_cbHand[doublebuckle::kMaxCards] = {};
    uint8_t m_cbCardsLeft[kViews] = {};
    uint8_t m_cbTurnCards[doublebuckle::kMaxCards] = {};
    uint8_t m_cbTurnCount = 0;
    uint8_t m_cbFriendCards[doublebuckle::kMaxCards] = {};
    uint8_t m_cbFriendCount = 0;
    uint8_t m_cbHintIndex = 0;
    uint8_t m_cbLightCard = 0;
    uint8_t m_cbFirstOutGender = 0;
    uint8_t m_cbRecorder[16] = {};
    uint8_t m_cbNoBombRow = 0;
    int m_nReadyCountdown = kDefaultSeconds;
    int m_nOutCardTimeLeft = -1;
    int m_nBalanceCountdown = kDefaultSeconds;
    int m_nReadySeconds = kDefaultSeconds;
    int m_nOutCardSeconds = kDefaultSeconds;
    int m_nBalanceSeconds = kDefaultSeconds;
    int m_nDealStartChair = 0;
    int m_nNextDealChair = 0;
    int m_nLightIndex = -1;
    int32_t m_nCurrentChair = kNoChair;
    int32_t m_nFirstOutChair = kNoChair;
    int32_t m_nLightReceiver = kNoChair;
    int32_t m_nSecondHolder = kNoChair;
    int m_nSceneStatus = doublebuckle::kStatusFree;
    int m_nDealStep = 1;
    int m_nHandFillStep = 1;
    int m_nHandSize = doublebuckle::kMaxCards;
    int m_nBombsThisTurn = 0;
    uint32_t m_dwPoints[kViews] = {};
    uint32_t m_dwMode = 0;
    int64_t m_lRoomScores[kViews] = {};
};
