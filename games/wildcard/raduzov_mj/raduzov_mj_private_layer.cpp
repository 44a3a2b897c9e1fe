/*
 * Builds the panel's rules on the first call, with a players choice but no rule choice.
 */
#include "games/wildcard/raduzov_mj/raduzov_mj_private_layer.h"

namespace wildcard {

const friend_room_panel::PanelRules& RaduzovMJPanelRules() {
    static const friend_room_panel::PanelRules kRules = WildPanelRules("Game/Raduzov_MJ/", true, false);
    return kRules;
}

} // namespace wildcard
