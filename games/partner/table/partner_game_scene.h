#pragma once
// The shape of each game's thin table class: its rule logic owned by value (constructed before the table
// that refers to it) and its constant settings.
#include "games/partner/table/partner_rules.h"
#include "games/partner/table/partner_scene.h"

namespace partner {

template <typename Logic> struct RulesHolder { PartnerRulesOf<Logic> m_Rules; };

template <typename Logic> class PartnerGameScene : private RulesHolder<Logic>, public PartnerTableScene {
public:
    explicit PartnerGameScene(const TableSettings& settings)
        : PartnerTableScene(settings, RulesHolder<Logic>::m_Rules) {}
    Logic& GameLogic() { return RulesHolder<Logic>::m_Rules.Get(); }
};

} // namespace partner
