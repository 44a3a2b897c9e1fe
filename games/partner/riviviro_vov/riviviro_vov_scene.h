#pragma once
// The RiviViro VOV table (game kind 15) on the shared partner table.
#include "games/partner/riviviro_vov/riviviro_vov_game_logic.h"
#include "games/partner/table/partner_card_contrl.h"
#include "games/partner/table/partner_game_scene.h"
#include "games/partner/table/partner_poker.h"

using PokerRiviViro_VOV = partner::PartnerPoker;
using RiviViro_VOVCardContrl = partner::PartnerCardContrl;

const partner::TableSettings& RiviViro_VOVTableSettings();

class RiviViro_VOVScene : public partner::PartnerGameScene<CRiviViro_VOVGameLogic> {
public:
    static constexpr uint16_t kKindID = 15;
    RiviViro_VOVScene() : PartnerGameScene(RiviViro_VOVTableSettings()) {}
    gx::Vec2 GetVoiceBtnPos() override;
    gx::Vec2 GetLuckyBtnPos() override;
    bool GetBubblePosition(uint16_t chair, gx::Vec2& point) override;

protected:
    bool OnGameMessage(uint16_t sub, const void* data, uint16_t size) override;
    // Each of its statuses has a record of its own.
    bool RestoreGame(uint8_t status, const uint8_t* p, uint16_t size) override;
    void ShowSummarySides(int64_t banker, int64_t others) override;
    void BindGameCommands() override;
    void OnGameCommand(int command) override;
    void InitGameWidgets() override;
    void ResetGameParts() override;
    void OnCallingTouchBegan(const gx::Vec2& world, bool handCardSelected) override;
    void OnCallingTouchEnded() override;
    void ClearLookerSides() override;
};
