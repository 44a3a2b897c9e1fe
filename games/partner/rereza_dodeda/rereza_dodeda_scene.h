/*
 * Declares the scene as a thin layer over the shared table: the card rules come in as the template
 * argument, the layout and record offsets through the constructor, and the overrides supply the
 * remaining differences.
 */
#pragma once
// The RereZa DodeDa table (game kind 17) on the shared partner table.
#include "games/partner/rereza_dodeda/rereza_dodeda_game_logic.h"
#include "games/partner/table/partner_card_contrl.h"
#include "games/partner/table/partner_game_scene.h"
#include "games/partner/table/partner_poker.h"

using PokerRereZa_DodeDa = partner::PartnerPoker;
using RereZa_DodeDaCardContrl = partner::PartnerCardContrl;

const partner::TableSettings& RereZa_DodeDaTableSettings();

class RereZa_DodeDaScene : public partner::PartnerGameScene<CRereZa_DodeDaGameLogic> {
public:
    static constexpr uint16_t kKindID = 17;
    // The settings come from a function, which builds them on first use, so they exist before the
    // base constructor receives them.
    RereZa_DodeDaScene() : PartnerGameScene(RereZa_DodeDaTableSettings()) {}

protected:
    bool OnGameMessage(uint16_t sub, const void* data, uint16_t size) override;
    bool RestorePlaySides(const RestoredPlay& r) override;
    // Its red-five marks go with the side digits.
    void ClearLookerSides() override;
    void ShowPointMarks(const partner::msg::GetScore& take) override;
    bool ShowTrumpAtBanker(uint16_t bankerView, uint8_t colour, const tagUserInfo* bankerUser) override;
};
