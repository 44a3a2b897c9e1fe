#pragma once
// The player card of a user at the player's table: face, gender, nickname and score, five props to
// throw at the user (ten at once with "check_lianfa") and an add-friend button. A touch that no control
// takes closes it.
#include <cstdint>

#include "engine/layer.h"

namespace gx::ui {
class CheckBox;
class ListView;
} // namespace gx::ui

class GameUserInfoLayer : public gx::Layer {
public:
    static constexpr int kPropPrice = 20;
    static constexpr int kPropKinds = 5;

    // Built and initialised; autoreleased.
    static GameUserInfoLayer* create();

    bool init() override;
    // Fills the card for the user at that chair of the player's table; nothing for an empty chair.
    void setUserInfo(uint16_t chair);
    // Throws prop n (1 to 5) at the shown user, then closes the card.
    void sendProp(int prop);
    void addFriend();

    bool onTouchBegan(gx::Touch* touch, gx::Event* event) override;
    void onTouchEnded(gx::Touch* touch, gx::Event* event) override;

    uint32_t shownUser() const;

private:
    int m_nPropPrice = kPropPrice;
    gx::Node* m_pBg = nullptr;
    gx::ui::CheckBox* m_pLianfa = nullptr;
    gx::ui::ListView* m_pPropList = nullptr;
};
