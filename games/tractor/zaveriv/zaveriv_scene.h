#pragma once
// The RaroRuz Zaveriv table (game kind 46): three chairs, two decks, tens and jokers the only permanent
// trumps. It is the shared tractor table over Zaveriv's records (tractor_wire_layouts.h) and settings,
// with its own voices, follow rule after eight of a kind, balance pictures and table commands.
#include "games/tractor/zaveriv/zaveriv_game_logic.h"
#include "games/tractor/table/tractor_card_contrl.h"
#include "games/tractor/table/tractor_poker.h"
#include "games/tractor/table/tractor_scene.h"

namespace kq_zaveriv {

using ZaverivPoker = tractor::TractorPoker;
using ZaverivCardContrl = tractor::TractorCardContrl;

const tractor::TableSettings& ZaverivTableSettings();

class ZaverivScene : public tractor::TractorTableScene {
public:
    static constexpr uint16_t kKindID = 46;
    static constexpr const char* kFolder = "Game/RaroRuz_Zaveriv/";
    enum Command : int { CMD_XIANSHANG = 40104, CMD_QUIT = 40105, CMD_CONTINUE = 40106, CMD_CHANGE_TABLE = 40107 };

    ZaverivScene() : TractorTableScene(ZaverivTableSettings()) {}

    // Each record is size-checked before the shared table reads it: a short one returns false.
    bool OnSocketRead(uint16_t main, uint16_t sub, void* data, uint16_t size) override;
    bool OnSocketSubGameScene(uint8_t status, bool looker, void* data, uint16_t size) override;
    // The table's command buttons (XianShang, quit, continue, change table) carry their command numbers
    // and sound the click before the command runs.
    bool InitUI() override;
    void onButtonCmd(int command) override;
    void OnContinueBtnClick() override;
    void OnChangeSitBtnClick() override;
    void OnQuitBtnClick() override;

protected:
    int PlayCardType(const uint8_t* cards, uint8_t count) const override;
    bool CheckLeadPlay(const uint8_t* cards, uint8_t count) const override;
    // After eight of a kind each colour group (the trump colour with the trumps) must give two cards, or
    // every card the hand holds of it.
    int FollowVerdict(const uint8_t* cards, uint8_t count) const override;
    bool LeadLimitsFollowers() const override { return m_cbLeadType != ZaverivGameLogic::kTypeEightSame; }
    void PlayCallScoreEffect(int score, bool male) override;
    void PlayOutCardEffect(int chair, int type, const uint8_t* cards, uint8_t count, bool larger, bool plusKill,
                           bool heartFive) override;
    void ShowBalanceResult(const tractor::msg::Balance& balance, gx::Node* panel) override;
    const char* EvenTitle() const override { return nullptr; }

private:
    ZaverivGameLogic m_Logic;
};

} // namespace kq_zaveriv
