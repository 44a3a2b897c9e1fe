#pragma once
// The RazevUrud HW table (game kind 68): two decks at three or four chairs, the room deciding which.
#include "games/tractor/razevurud_hw/razevurud_hw_game_logic.h"
#include "games/tractor/table/tractor_card_contrl.h"
#include "games/tractor/table/tractor_poker.h"
#include "games/tractor/table/tractor_scene.h"

namespace tractor {

using RazevUrudHWPoker = TractorPoker;
using RazevUrudHWCardContrl = TractorCardContrl;

const TableSettings& RazevUrudHWTableSettings();

class RazevUrudHWScene : public TractorTableScene {
public:
    static constexpr uint16_t kKindID = 68;
    RazevUrudHWScene() : TractorTableScene(RazevUrudHWTableSettings()) {}

protected:
    // Pairs, tractors and throws are checked closely: a throw needs the ace-king forms or the server's
    // permission for its colour, and a follower must match the lead's pairs while holding them.
    int PlayCardType(const uint8_t* cards, uint8_t count) const override;
    bool CheckLeadPlay(const uint8_t* cards, uint8_t count) const override;
    bool CheckFollowSameColour(const uint8_t* cards, uint8_t count) const override;
    void ForceFollowPairs(int inHand) override;
    bool LeadWantsPairs() const override;
    void NoteLeadPlay(const uint8_t* cards, uint8_t count, int type) override;
};

} // namespace tractor
