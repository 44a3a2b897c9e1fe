#pragma once
// The table of ReRedo DaTong (kind 69): four players in two partnerships (partners face each other), two
// decks with jokers, 27 cards a hand. The frame creates it through the game factory, hands it its
// IGameFrameUI and feeds it users, events and the game messages of main command 200
// (games/climbing/datong/datong_messages.h); the scene answers through IGameFrameUI::SendData.
//
// One folder, "Game/ReRedo_DaTong/", serves every channel. The rules (CDaTongGameLogic) are a plain
// member, so every handler may check and hint plays from the first message on. Bomb bonuses are kept
// per player as a running total that the out-bomb message, the left cards and the scene state feed.
//
// On ClimbingTable: seats, users, view mapping, the frame's anchors and the shared animations are the
// base's. Per-chair data from the server is kept by server chair; what is shown, and the points taken,
// by view (0 the own seat). The skeleton, users, buttons, resets and friend-room rules are in
// datong_scene.cpp; the game messages, restore and result in datong_scene_flow.cpp; the touches,
// buttons and clocks in datong_scene_input.cpp. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/types.h"
#include "games/climbing/cards/climbing_card_contrl.h"
#include "games/climbing/datong/datong_game_logic.h"
#include "games/climbing/datong/datong_messages.h"
#include "games/climbing/table_common/climbing_table.h"

namespace gx {
class Node;
class Touch;
class Event;
class ProgressTimer;
} // namespace gx

class DaTongScene : public ClimbingTable {
public:
    static constexpr int kDefaultSeconds = 15;

    DaTongScene();
    ~DaTongScene() override;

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
    uint8_t VerdictOutCard();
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
    void SetDispatchCards(uint8_t card, int revealedIndex, int count);
    void RemoveDispatchCards(int count);
    void SetOutCard(int chair, const uint8_t* cards, uint8_t count, uint8_t type, float scale);
    void SetLeftCard(int chair, const uint8_t* cards, uint8_t count, const uint8_t* marks, bool jump);
    void SetFriendCard(const uint8_t* cards, uint8_t count);

    // Points, bonuses and effects.
    void UpdatePlayerScoreGet(int seat);
    void UpdateFirstScore();
    void UpdatePlayerBonusGet(int chair, int seat, int64_t total);
    void PlayBombBonusAni(int seat, int64_t bonus) { FlashBombBonus(seat, bonus); }
    void PlayBombAni(int chair);
    void PlayWinAni() { PlayWinAniOn(m_pResult[0]); }
    void PlayLoseAni(bool lost) { PlayLoseAniOn(m_pResult[0], lost); }
    void PlayOutCardEffect_Single(uint8_t value, uint8_t sex);
    void PlayOutCardEffect_Couple(uint8_t value, uint8_t sex);
    void PlayOutCardEffect_Triple(uint8_t value, uint8_t sex);
    void PlayOutCardEffect_SingleLink(uint8_t sex);
    void PlayOutCardEffect_PairLink(uint8_t sex);
    void PlayOutCardEffect_TripleLink(uint8_t sex);
    void PlayOutCardEffect_TriplePair(uint8_t sex);
    void PlayOutCardEffect_TripleLinkPairLink(uint8_t sex);
    void PlayOutCardEffect_Bomb(uint8_t sex, uint8_t count);

    // Read-only views for tests and tools.
    const std::string& GetFolder() const { return m_strFolder; }
    int GetGamePhase() const { return m_nGamePhase; }
    uint8_t GetGameStatus() const { return static_cast<uint8_t>(m_nGameStatus); }
    int32_t GetCurrentChair() const { return m_nCurrentChair; }
    int32_t GetFirstChair() const { return m_nFirstChair; }
    uint8_t GetHandCount() const { return CardsLeft(MyChair()); }
    const uint8_t* GetHandCards() const { return m_cbHand; }
    uint8_t GetCardsLeft(int chair) const { return CardsLeft(chair); }
    uint8_t GetTurnCount() const { return m_cbTurnCount; }
    uint8_t GetTurnType() const { return m_cbTurnType; }
    const uint8_t* GetTurnCards() const { return m_cbTurnCards; }
    uint8_t GetFriendCount() const { return m_cbFriendCount; }
    const tagSearchOutCardDaTong& GetHints() const { return m_Hints; }
    int GetHintIndex() const { return m_nHintIndex; }
    int GetSortOrder() const { return m_nSortOrder; }
    int GetRoundBombs() const { return m_nRoundBombs; }
    int GetPoints(int view) const { return view >= 0 && view < kViews ? m_nPoints[view] : 0; }
    int GetReadySeconds() const { return m_nReadySeconds; }
    int GetOutCardSeconds() const { return m_nOutCardSeconds; }
    int GetResultSeconds() const { return m_nResultSeconds; }
    int GetReadyTime() const { return m_nReadyTime; }
    int GetOutCardTime() const { return m_nOutCardTime; }
    int GetResultTime() const { return m_nResultTime; }
    const int64_t* GetRoomScores() const { return m_lRoomScores; }
    CardContrlDaTong& Hand() { return m_Hand; }

private:
    bool OnSubModeConfig(const void* data, uint16_t size);
    bool OnSubDispatchCard(const void* data, uint16_t size);
    bool OnSubSwapRoomScore(const void* data, uint16_t size);
    bool OnSubBeginOutCard(const void* data, uint16_t size);
    bool OnSubOutCard(const void* data, uint16_t size);
    bool OnSubOutBomb(const void* data, uint16_t size);
    bool OnSubPassCard(const void* data, uint16_t size);
    bool OnSubUserScore(const void* data, uint16_t size);
    bool OnSubSetTrustee(const void* data, uint16_t size);
    bool OnSubFriedCards(const void* data, uint16_t size);
    bool OnSubLeftCards(const void* data, uint16_t size);
    bool OnSubBalance(const void* data, uint16_t size);
    bool RestorePlaying(const datong::CMD_S_StatusPlay& s);
    // No hand running: the ready marks, button and clock of a free table.
    void RestoreFree();
    void ResetTable() override;

    void InitCardsPanel();
    void InitPlayersPanel();
    void InitBalancePanel();

    // The deal's steps.
    void PileStep();
    void HandStep();
    void RevealedMarking();
    void FinalSort();

    uint8_t CardsLeft(int chair) const { return chair >= 0 && chair < kViews ? m_cbCardsLeft[chair] : 0; }
    uint8_t SexOf(int32_t chair) const;
    void SendPass();
    void SearchHints(const uint8_t* turnCards, uint8_t turnCount);
    void ShowCardLeft(int chair);
    void ShowTurnScore(int32_t score);
    void ShowRoomTotals(const int64_t* totals);
    void PlayPlayEffect(int32_t chair, const uint8_t* cards, uint8_t count, uint8_t type, bool leading);
    void PlayVoice(uint8_t sex, const std::string& file);
    void PlayFamily(uint8_t sex, const std::string& file, bool alwaysOwn);
    std::string CommonSound(const std::string& file) const { return m_strFolder + "Common/" + file; }
    void ResetRound();

    CDaTongGameLogic m_Logic;
    CardContrlDaTong m_Hand;
    tagSearchOutCardDaTong m_Hints = {};
    int m_nSortOrder = 2;
    int m_nGamePhase = datong::kPhaseIdle;
    gx::ProgressTimer* m_pReadyRing = nullptr;
    gx::ProgressTimer* m_pOutRing = nullptr;
    gx::Node* m_pTurnScore = nullptr;
    gx::Node* m_pResult[3] = {};
    gx::Node* m_pReadyFace = nullptr;
    gx::Node* m_pOutFace = nullptr;
    gx::Node* m_pBtnShare = nullptr;
    gx::Node* m_pBtnChangeTable = nullptr;
    gx::Node* m_pNumTurnScore = nullptr;
    uint8_t m_cbHand[datong::kMaxCards] = {};
    uint8_t m_cbCardsLeft[kViews] = {};
    uint8_t m_cbTurnCards[datong::kMaxCards] = {};
    uint8_t m_cbTurnType = 0;
    uint8_t m_cbTurnCount = 0;
    uint8_t m_cbFriendCards[datong::kMaxCards] = {};
    uint8_t m_cbFriendCount = 0;
    int m_nHintIndex = 0;
    uint8_t m_cbRevealedCard = 0;
    uint8_t m_cbFirstOutSex = 0;
    int m_nReadySeconds = kDefaultSeconds;
    int m_nOutCardSeconds = -1;
    int m_nResultSeconds = kDefaultSeconds;
    int m_nReadyTime = kDefaultSeconds;
    int m_nOutCardTime = kDefaultSeconds;
    int m_nResultTime = kDefaultSeconds;
    int32_t m_nDealingChair = 0;
    int m_nRevealedIndex = -1;
    int32_t m_nFirstHolder = kNoChair;
    int32_t m_nSecondHolder = kNoChair;
    int32_t m_nCurrentChair = kNoChair;
    int32_t m_nFirstChair = kNoChair;
    int m_nGameStatus = datong::kStatusFree;
    int m_nDealt = 1;
    int m_nHandIndex = 0;
    int m_nPoints[kViews] = {};
    int m_nRoundBombs = 0;
    int64_t m_lRoomScores[kViews] = {};
};
