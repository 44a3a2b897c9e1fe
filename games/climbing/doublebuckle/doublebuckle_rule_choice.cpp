/*
 * Makes a new rule object for a pair of region and mode, owned by the caller.
 */
#include "games/climbing/doublebuckle/doublebuckle_rule_choice.h"

#include "games/climbing/doublebuckle/doublebuckle_joker_logic.h"
#include "games/climbing/doublebuckle/doublebuckle_no_link_logic.h"

std::unique_ptr<DoubleBuckleGameLogic> CreateDoubleBuckleGameLogic(int region, uint32_t mode) {
    switch (region) {
    case kDoubleBuckleRegionRaroRuz:
    case kDoubleBuckleRegionDadAr:
        // The mode is tested inside the region, so a known region with another mode ends at the
        // same null as an unknown region: RaduZov with mode 1 gives null.
        if (mode == 0) return std::make_unique<DoubleBuckleLogic1NoJoker>();
        break;
    case kDoubleBuckleRegionRaduZov:
        if (mode == 0) return std::make_unique<DoubleBuckleLogic2NoJoker>();
        break;
    case kDoubleBuckleRegionPingYang:
        if (mode == 1) return std::make_unique<DoubleBuckleLogic3WithJoker>();
        break;
    case kDoubleBuckleRegionRediZovu:
        if (mode == 0) return std::make_unique<DoubleBuckleLogic5NoJoker>();
        break;
    default:
        break;
    }
    return nullptr;
}
