#pragma once
// The RirOdaz DuZar table (game kind 16) on the shared partner table.
#include <string>

#include "games/partner/rirodaz_duzar/rirodaz_duzar_game_logic.h"
#include "games/partner/table/partner_card_contrl.h"
#include "games/partner/table/partner_game_scene.h"
#include "games/partner/table/partner_poker.h"

using PokerRirOdaz_DuZar = partner::PartnerPoker;
using RirOdaz_DuZarCardContrl = partner::PartnerCardContrl;

const partner::TableSettings& RirOdaz_DuZarTableSettings();

class RirOdaz_DuZarScene : public partner::PartnerGameScene<CRirOdaz_DuZarGameLogic> {
public:
    static constexpr uint16_t kKindID = 16;
    RirOdaz_DuZarScene() : PartnerGameScene(RirOdaz_DuZarTableSettings()) {}
    void updateRoomNumber(std::string text) override;
    // A seat change leaves the seats as they are drawn.
    void EventSwitchUserChair(int, int) override {}
    bool GetBubblePosition(uint16_t chair, gx::Vec2& point) override;
    // The partner card of a choice on the call panel: the red five, a side colour's king or ace, the big
    // joker, or 254 for the banker alone; 255 for no choice.
    uint8_t GetFindCard(uint8_t choice) const;
    void PlayFindParent(bool male, const std::string& name);

protected:
    bool OnSubFindCard(const void* data, uint16_t size);
    bool OnSubFindCardFinish(const void* data, uint16_t size);
    // A seat left: its coins go from the seat.
    bool OnSubUserLeave(const void* data, uint16_t size);
    bool OnGameMessage(uint16_t sub, const void* data, uint16_t size) override;
    bool RestorePlaySides(const RestoredPlay& r) override;
    void BindGameCommands() override;
    void OnGameCommand(int command) override;
    void InitGameWidgets() override;
    void ResetGameParts() override;
    bool ShowTrumpAtBanker(uint16_t bankerView, uint8_t colour, const tagUserInfo* bankerUser) override;
    bool OpenCallAfterBury(const partner::msg::SendBack& back, bool ownBanker) override;
    void ShowResultSides(gx::Node* panel, const tagUserInfo& me, ResultSides& sides) override;
    bool ShowTakenPoints(const partner::msg::GetScore& take, bool outside, int points, int bank,
                         int others) override;
    void ShowPartnerFound(uint8_t seat, const tagUserInfo& user) override;
    // Three decks: following a pair, three of a kind or two pairs, the hand's only fitting copies rise
    // when the lead comes, and a touch on one copy takes as many copies as the lead holds.
    void RaiseFittingCopies(uint8_t group, uint8_t count) override;
    void MarkFittingCopies() override;
};
