#pragma once
// The RerUdo Vivuz table (game kind 18) on the shared partner table.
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

protected:
    // The rule logic reads the call rank from its static holder.
    void OnCallRank(uint8_t rank) override { SingleZhuPai::m_bCurrentCallCard = rank; }
};
