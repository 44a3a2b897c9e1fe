#pragma once
// The RerUdo Vivuz table (game kind 18) on the shared partner table, with its friend-room rules: the
// creator sends the out-card time choice (sub 300), and the table shows the round counter and the
// out-card time.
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

protected:
    // The rule logic reads the call rank from its static holder.
    void OnCallRank(uint8_t rank) override { SingleZhuPai::m_bCurrentCallCard = rank; }
    bool OnGameMessage(uint16_t sub, const void* data, uint16_t size) override;
    void ShowLevelPictures(uint8_t red, uint8_t black) override;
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
    int32_t m_nPlayedRounds = 0;
    int32_t m_nTotalRounds = 0;
};
