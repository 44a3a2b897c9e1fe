#pragma once
// The table of RazevUrud SK (game kind 82): the shared SFT table with this game's 27-card records, its
// one-row deck with the turned card and the chair of its other copy, the bomb-line counters and board,
// the partner's cards shown once the own hand is empty, the tap and slide selection that grows into the
// play the search offers, and its result panel with the cards left laid open.
#include <cstdint>

#include "games/shedding/razevurud_sk/razevurud_sk_game_logic.h"
#include "games/shedding/razevurud_sk/razevurud_sk_messages.h"
#include "games/shedding/razevurud_sk/razevurud_sk_rows.h"
#include "games/shedding/sft/sft_scene.h"

namespace CSSK {

inline constexpr unsigned short kKindID = 82;

class GameScene : public sft::TableScene {
public:
    enum GameCommand {
        CMD_EXIT_CHANGE = 40019,
        CMD_SHARE = 40020,
        CMD_BOMB_BOARD = 40119,
        CMD_BOMB_BOARD_CLOSE = 40120,
    };
    static constexpr int kTurnedTag = 56200;
    static constexpr int kOtherSameTag = 56201;
    // The layout's action that shows the result panel after the config's delay.
    static constexpr int kResultShowTag = 56210;

    GameScene();

    bool OnSocketRead(std::uint16_t wMainCmd, std::uint16_t wSubCmd, void* pData, std::uint16_t wSize) override;
    bool OnSocketSubGameScene(std::uint8_t cbGameStatus, bool bLookonUser, void* pData,
                              std::uint16_t wSize) override;
    void StopGameSteps() override;
    void updateLookonState(bool bAllowed) override;

    const GameLogic& Logic() const { return m_GameLogic; }
    const CMD_S_Config& GetConfig() const { return m_Config; }
    std::uint16_t GetFriendChair() const { return m_wFriendChair; }
    std::uint8_t GetFriendCount() const { return m_cbFriendCount; }
    const std::uint8_t* GetFriendCards() const { return m_cbFriendCards; }
    std::int32_t GetOtherSameChair(int which) const { return which == 0 ? m_nOtherSameA : m_nOtherSameB; }
    bool GetResultShown() const { return m_bGameEnded; }

    // Raises, for each given byte, the first lowered hand card of the same logic value.
    void SetShootCardEx(const std::uint8_t* cards, std::uint8_t count, bool animate);

protected:
    std::uint8_t CardValue(std::uint8_t card) const override { return m_GameLogic.GetCardLogicValue(card); }
    std::uint8_t CardType(const std::uint8_t* cards, std::uint8_t count) const override {
        return m_GameLogic.GetCardType(cards, count);
    }
    void SortByValue(std::uint8_t* cards, std::uint8_t count) const override {
        m_GameLogic.SortCardListDescend(cards, count);
    }
    void SortByCount(std::uint8_t* cards, std::uint8_t count) const override {
        m_GameLogic.SortCardListCount(cards, count);
    }
    void RemoveCards(const std::uint8_t* removed, std::uint8_t count, std::uint8_t* hand,
                     std::uint8_t handCount) const override {
        m_GameLogic.RemoveCardList(removed, count, hand, handCount);
    }
    void FillHints() override;
    bool MayPlay(const std::uint8_t* raised, std::uint8_t count) const override;
    float HandStepSeconds() const override { return m_Config.fHandStepSeconds; }
    int DealtHandSort() const override { return 1; }

    void OnSubOutCard(const std::uint8_t* data, std::uint16_t size) override;
    void OnSubPassCard(const std::uint8_t* data, std::uint16_t size) override;
    void OnSubGameConclude(const std::uint8_t* data, std::uint16_t size) override;
    void OnSubDispatchCard(const std::uint8_t* data, std::uint16_t size) override;
    void OnSubFirstOutCard(const std::uint8_t* data, std::uint16_t size) override;
    void OnSubConfig(const std::uint8_t* data, std::uint16_t size) override;
    void OnGameMessage(std::uint16_t sub, const std::uint8_t* data, std::uint16_t size) override;
    void OnGameButton(int command) override;
    void InitGameUI() override;
    void ResetGameUIExtra() override;
    void ResetGameDateExtra() override;
    int BadgeLine(const std::uint8_t*, std::uint8_t) const override { return m_nLine; }
    void PlayPassSound(std::uint8_t gender) override;
    void ExpandSelection(const int* picked, int count) override;
    void AfterTouchToggle() override;

private:
    void OnSubOtherSameCard(const std::uint8_t* data, std::uint16_t size);
    void OnSubCheckSome(const std::uint8_t* data, std::uint16_t size);
    void OnSubFriedCards(const std::uint8_t* data, std::uint16_t size);
    void OnSubBombCount(const std::uint8_t* data, std::uint16_t size);

    void PlayOutCardEffect(std::uint8_t type, std::uint8_t value, std::uint8_t count, bool male,
                           std::uint8_t previousType, std::uint8_t previousCount);
    void PlayAddNum(const std::int32_t (&amounts)[kChairs]);
    void ShowResult(const CMD_S_GameConclude& result);
    void ShowFriendCards();
    void ShowCardLeft(std::uint16_t chair);
    void WriteBombNames();
    void WriteBombCounts(const std::int32_t (&counts)[kChairs][kLines]);
    // Raises up to m lowered cards of the face in row order, when no card is raised.
    void ShotSameCards(std::uint8_t face, int m);
    void SetDispatchCards(std::uint8_t turnedCard, int position);
    void DealDeckTick();
    void StopDeck();
    void PlaceCardAt(std::uint8_t card, int view, float dx, int tag, int z);

    GameLogic m_GameLogic;
    CMD_S_Config m_Config;
    int m_nLine = 0;
    std::uint16_t m_wFriendChair = kNoChair;
    std::uint8_t m_cbFriendCount = 0;
    std::uint8_t m_cbFriendCards[kHandCards] = {};
    std::int32_t m_nOtherSameA = -1;
    std::int32_t m_nOtherSameB = -1;
    std::uint8_t m_cbLeftCount[kChairs] = {};
    std::uint8_t m_cbLeftCards[kChairs][kHandCards] = {};
    int m_nTurnedPosition = 0;
    std::uint8_t m_cbTurnedCard = 0;
    std::uint16_t m_wDealChair = kNoChair;
    int m_nNextDeckCard = 0;
    // The deck, its flight targets and the bomb board's counts, bound once: the deal moves a card a
    // tick, and the counts are written at every reset and bomb.
    gx::Node* m_pDeckBoard = nullptr;
    gx::Node* m_pDeckTarget[kViews] = {};
    gx::Node* m_pBombBoard = nullptr;
    gx::Node* m_pBombCount[kChairs][kLines] = {};
    gx::Node* m_pOwnBombCount[kLines] = {};
};

} // namespace CSSK
