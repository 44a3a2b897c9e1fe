#pragma once
// The friend-room rule panels of the climbing games, one class per game on the shared panel
// (friend_room_panel::RulePanelLayer), and their registration with the game factory. registerPanels()
// is called once by the application (or a test) at start-up.
#include "frame/friend_room_rule_panel.h"

namespace climbing_rule_panels {

using friend_room_panel::ChoiceRow;
using friend_room_panel::PanelRules;

constexpr unsigned short kSKKind = 80;
constexpr unsigned short kDoubleBuckleKind = 39;
constexpr unsigned short kDaTongKind = 69;
constexpr unsigned short kDJTKind = 53;
constexpr unsigned short kLiangBangKind = 47;

// The tables the panels are made from.
const PanelRules& skRules();
const PanelRules& doubleBuckleRules();
const PanelRules& daTongRules();
const PanelRules& djtRules();
const PanelRules& liangBangRules();

void registerPanels();

} // namespace climbing_rule_panels

// Rounds, time and an optional rule choice; the model carries the time and rule choices themselves.
class SKPrivateLayer : public friend_room_panel::RulePanelLayer {
public:
    SKPrivateLayer() : RulePanelLayer(climbing_rule_panels::skRules()) {}
};

// Rounds and time; the model carries the time as a bit.
class DoubleBucklePrivateLayer : public friend_room_panel::RulePanelLayer {
public:
    DoubleBucklePrivateLayer() : RulePanelLayer(climbing_rule_panels::doubleBuckleRules()) {}
};

class DaTongPrivateLayer : public friend_room_panel::RulePanelLayer {
public:
    DaTongPrivateLayer() : RulePanelLayer(climbing_rule_panels::daTongRules()) {}
};

// Table size (four or six players), games and time.
class WLDJTPrivateLayer : public friend_room_panel::RulePanelLayer {
public:
    WLDJTPrivateLayer() : RulePanelLayer(climbing_rule_panels::djtRules()) {}
};

class LiangBangPrivateLayer : public friend_room_panel::RulePanelLayer {
public:
    LiangBangPrivateLayer() : RulePanelLayer(climbing_rule_panels::liangBangRules()) {}
};
