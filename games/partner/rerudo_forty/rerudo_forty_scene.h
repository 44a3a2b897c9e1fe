#pragma once
// The RerUdo Vivuz table (game kind 18) on the shared partner table, with its friend-room rules: the
// creator sends the out-card time choice (sub 300), and the table shows the round counter and the
// out-card time.
#include <array>
#include <cstdint>

#include "games/partner/rerudo_forty/rerudo_forty_game_logic.h"
#include "games/partner/table/partner_card_contrl.h"
#include "games/partner/table/partner_game_scene.h"
#include "games/partner/table/partner_poker.h"

using PokerRerUdo_Forty = partner::PartnerPoker;
using RerUdo_FortyCardContrl = partner::PartnerCardContrl;

const partner::TableSettings& RerUdo_FortyTableSettings();

class RerUdo_FortyScene : public partner::PartnerGameScene<CRerUdo_FortyGameLogic> {
public:
    static constexpr uint16_t kKindID = 18;
    RerUdo_FortyScene() : PartnerGameScene(RerUdo_FortyTableSettings()) {}

    void EventCreateFriendRoomSuccess(const uint32_t* model) override;
    void UpdateFriendRoomCustomRule(const CMD_GF_CustomRuleResult* reply) override;
    bool GetBubblePosition(uint16_t chair, gx::Vec2& point) override;
    // In a friend room: sends model words 0 and 1 and takes the out-card time of word 0's choice.
    void SendPrivateCustomRule(const uint32_t* model);
    // In a friend room: the round counter and the out-card time on the table.
    void SetCustomRuleUI();
    bool OnSubPrivateRule(const void* data, uint16_t size);
    int32_t GetPlayedRounds() const { return m_nPlayedRounds; }
    int32_t GetTotalRounds() const { return m_nTotalRounds; }
    // The call-rank draw: the light runs over the ranks and stops on the call rank.
    void PlayChoosePokerCount();
    void ClearChoosePoker();
    int GetChooseCounter() const { return m_nChooseCounter; }
    // The view state: the two sides' rank pictures, their points and the trump picture.
    void UpdateViewState();
    const uint8_t* GetTeamLevel() const { return m_bTeamLevel.data(); }

protected:
    // The rule logic reads the call rank from its static holder.
    void OnCallRank(uint8_t rank) override { SingleZhuPai::m_bCurrentCallCard = rank; }
    bool OnGameMessage(uint16_t sub, const void* data, uint16_t size) override;
    // The rank pictures: the banker side's in red, the other side's in black.
    void ShowLevelPictures(uint8_t red, uint8_t black);
    void ShowColourRank();
    void RestorePlayValues(const uint8_t* p) override;
    bool RestorePlaySides(const RestoredPlay& r) override;
    void ResetGameParts() override;
    void OnStartParts(const partner::msg::GameStart& start) override;
    void OnDealStarted(const partner::msg::GameStart& start) override;
    void OnBeginParts(const partner::msg::GameBegin& begin) override;
    void OnDrawCleared() override;
    bool ShowTrumpAtBanker(uint16_t bankerView, uint8_t colour, const tagUserInfo* bankerUser) override;
    void OnBottomArrived(const partner::msg::SendBack& back) override;
    int BuryClock(const partner::msg::SendBack& back) override;
    void OnPlayTaken(const partner::msg::OutCard& play) override;
    uint8_t TrickLeader(const partner::msg::OutCard& play, bool lead) override;

private:
    // The two sides' ranks, by the pair of seats holding them (chairs 0 and 2, then 1 and 3).
    std::array<uint8_t, 2> m_bTeamLevel{};
    bool m_bSkipCallDraw = false;
    // The deal of the round has begun since the last card draw: the seat exchange still due after it
    // starts no call-rank draw (the status stays 2 through the deal).
    bool m_bDealBegun = false;
    int m_nChooseCounter = 0;
    int32_t m_nPlayedRounds = 0;
    int32_t m_nTotalRounds = 0;
};
