/*
 * The class supplies the hooks that the shared table calls and keeps only the state this game
 * adds. That state is the trick's sound memory and the progress of the deck animation, which
 * SetDispatchCards prepares, DealDeckTick advances and StopDeck clears from the board.
 */
#pragma once
// The table of RediZovu SFT (game kind 62): the shared SFT table with this game's records, its deck
// dealing with a face-up drawn card, bomb lines, the bomb-protection and splitting checks of the out
// button, its sounds and its result panel with change table and share.
#include <cstdint>

#include "games/shedding/redizovu_sft/redizovu_sft_game_logic.h"
#include "games/shedding/redizovu_sft/redizovu_sft_messages.h"
#include "games/shedding/redizovu_sft/redizovu_sft_rows.h"
#include "games/shedding/sft/sft_scene.h"

namespace DYSFT {

inline constexpr unsigned short kKindID = 62;

class GameScene : public sft::GameTable<GameLogic, CMD_S_Config> {
public:
    enum GameCommand { CMD_EXIT_CHANGE = 40019, CMD_SHARE = 40020 };
    // Tag of the drawn card's copy on Panel_CardBoards, used to find and remove it.
    static constexpr int kFirstOutTag = 56200;

    GameScene();

    bool OnSocketSubGameScene(std::uint8_t cbGameStatus, bool bLookonUser, void* pData,
                              std::uint16_t wSize) override;
    void StopGameSteps() override;

    const GameLogic& Logic() const { return m_GameLogic; }
    int GetBombCount() const { return m_nBombCount; }
    int GetScoreCardPlays() const { return m_nScoreCardPlays; }

protected:
    // The raised list must hold at least one card.
    bool MayPlay(const std::uint8_t* raised, std::uint8_t count) const override;
    void OnGameButton(int command) override;
    void InitGameUI() override;
    void ResetGameDateExtra() override;
    void ResetGameUIExtra() override;
    int BadgeLine(const std::uint8_t* cards, std::uint8_t count) const override;
    void PlayPassSound(std::uint8_t gender) override;
    void BeforeTouchSelect() override;
    void ExpandSelection(const int* picked, int count) override;

    void OnSubOutCard(const std::uint8_t* data, std::uint16_t size) override;
    void OnSubPassCard(const std::uint8_t* data, std::uint16_t size) override;
    void OnSubGameConclude(const std::uint8_t* data, std::uint16_t size) override;
    void OnSubDispatchCard(const std::uint8_t* data, std::uint16_t size) override;
    void OnSubFirstOutCard(const std::uint8_t* data, std::uint16_t size) override;

private:
    void PlayOutCardSound(std::uint16_t chair, std::uint8_t type, const std::uint8_t* cards,
                          std::uint8_t count);
    void ShowResult(const CMD_S_GameConclude& result);
    void SetDispatchCards(int drawnPosition, std::uint8_t drawnCard);
    void DealDeckTick();
    void StopDeck();

    // Bombs played in the current trick; above zero, a further bomb may get the common sound.
    int m_nBombCount = 0;
    bool m_bOrdinarySeen = false;
    // Plays with a scoring card in this trick; the second one triggers a special voice.
    int m_nScoreCardPlays = 0;
    // Set once a player has run out of cards, and cleared when play opens.
    bool m_bFirstFinish = false;
    // Index in the deck, 0 to 215, of the card shown face up; it is shown only if m_cbDrawnCard is
    // not 0.
    int m_nDrawnPosition = 0;
    std::uint8_t m_cbDrawnCard = 0;
    // Chair that receives the next deck card.
    std::uint16_t m_wDealChair = sft::kNoChair;
    std::uint16_t m_wFirstPlayer = sft::kNoChair;
    // Both the next card to deal and its tag on the board.
    int m_nNextDeckCard = 0;
};

} // namespace DYSFT
