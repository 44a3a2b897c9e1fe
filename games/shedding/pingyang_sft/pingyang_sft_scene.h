#pragma once
// The table of PingYang SFT (game kind 50): the shared SFT table with this game's records, fei plays
// answered out of turn through a second button set, the shown cards and tribute totals after the deal,
// the partner's hand for a player who has played out, the first finisher's score, the other seats' card
// counts, and its result panel with the two teams' sums.
#include <cstdint>

#include "games/shedding/pingyang_sft/pingyang_sft_game_logic.h"
#include "games/shedding/pingyang_sft/pingyang_sft_messages.h"
#include "games/shedding/pingyang_sft/pingyang_sft_rows.h"
#include "games/shedding/sft/sft_scene.h"

namespace PYSFT {

inline constexpr unsigned short kKindID = 50;

class PYSFTScene : public sft::GameTable<PYSFTGameLogic, CMD_S_Config> {
public:
    enum GameCommand { CMD_FEI = 40019, CMD_FEI_HINT = 40020, CMD_FEI_PASS = 40021 };
    static constexpr int kShownTributeTag = 51000;

    PYSFTScene();

    bool OnSocketSubGameScene(std::uint8_t cbGameStatus, bool bLookonUser, void* pData,
                              std::uint16_t wSize) override;
    // Whether the raised cards make a fei play that beats the table; also sets "btn_fei".
    bool VerdictOutFeiCard();
    void SetFirstSocre(int score);
    void PlayFeiEffect(std::uint16_t chair, std::uint8_t gender);

    const sft::SearchList& GetFeiHints() const { return m_FeiHints; }
    std::uint8_t GetFeiIndex() const { return m_cbFeiIndex; }
    int GetFriendChair() const { return m_nFriendChair; }
    std::uint8_t GetFriendCount() const { return m_cbFriendCount; }

protected:
    bool MayPlay(const std::uint8_t* raised, std::uint8_t count) const override;
    void OnGameMessage(std::uint16_t sub, const std::uint8_t* data, std::uint16_t size) override;
    void OnGameButton(int command) override;
    void InitGameUI() override;
    void ResetGameUIExtra() override;
    void ResetGameDateExtra() override;
    void PlayPassSound(std::uint8_t gender) override;
    void ExpandSelection(const int* picked, int count) override;
    void AfterTouchToggle() override;

    void OnSubOutCard(const std::uint8_t* data, std::uint16_t size) override;
    void OnSubPassCard(const std::uint8_t* data, std::uint16_t size) override;
    void OnSubGameConclude(const std::uint8_t* data, std::uint16_t size) override;
    void OnSubDispatchCard(const std::uint8_t* data, std::uint16_t size) override;
    void OnSubFirstOutCard(const std::uint8_t* data, std::uint16_t size) override;

private:
    void OnSubShowKings(const std::uint8_t* data, std::uint16_t size);
    void OnSubFriedCards(const std::uint8_t* data, std::uint16_t size);

    bool ComputeFeiVerdict() const;
    // The fei plays of the hand against a play (none: every fei play).
    void FillFeiHints(const std::uint8_t* table, std::uint8_t count);
    void ClearFeiHints();
    // The fei buttons for an answer out of turn (fei pass hidden) or on the own turn (shown).
    void ShowFeiButtons(bool withPass);
    void ShowCardLeft(std::uint16_t chair);
    void DrawFriendRow();
    void RemoveShownTributes();
    void PlayOutCardSound(std::uint16_t chair, std::uint8_t type, const std::uint8_t* cards,
                          std::uint8_t count);
    void ShowResult(const CMD_S_GameConclude& result);

    sft::SearchList m_FeiHints = {};
    std::uint8_t m_cbFeiIndex = 0;
    std::uint8_t m_cbFeiAllowed[sft::kChairs] = {};
    int m_nFriendChair = -1;
    std::uint8_t m_cbFriendCount = 0;
    std::uint8_t m_cbFriendCards[sft::kMaxCards] = {};
    CMD_S_ShowKings m_ShowKings;
};

} // namespace PYSFT
