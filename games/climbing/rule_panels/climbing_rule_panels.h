#pragma once
// The friend-room rule panels of the climbing games, one class per game on ClimbingPrivateLayer, and
// their registration with the game factory. registerPanels() is called once by the application (or a
// test) at start-up.
#include "games/climbing/rule_panels/climbing_private_layer.h"

namespace climbing_rule_panels {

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
class SKPrivateLayer : public climbing_rule_panels::ClimbingPrivateLayer {
public:
    SKPrivateLayer() : ClimbingPrivateLayer(climbing_rule_panels::skRules()) {}
};

// Rounds and time; the model carries the time as a bit.
class DoubleBucklePrivateLayer : public climbing_rule_panels::ClimbingPrivateLayer {
public:
    DoubleBucklePrivateLayer() : ClimbingPrivateLayer(climbing_rule_panels::doubleBuckleRules()) {}
};

class DaTongPrivateLayer : public climbing_rule_panels::ClimbingPrivateLayer {
public:
    DaTongPrivateLayer() : ClimbingPrivateLayer(climbing_rule_panels::daTongRules()) {}
};

// Table size (four or six players), games and time.
class WLDJTPrivateLayer : public climbing_rule_panels::ClimbingPrivateLayer {
public:
    WLDJTPrivateLayer() : ClimbingPrivateLayer(climbing_rule_panels::djtRules()) {}
};

class LiangBangPrivateLayer : public climbing_rule_panels::ClimbingPrivateLayer {
public:
    LiangBangPrivateLayer() : ClimbingPrivateLayer(climbing_rule_panels::liangBangRules()) {}
};
