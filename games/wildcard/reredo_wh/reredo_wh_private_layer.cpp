/*
 * Builds the panel's rules on the first call, without the players and rule choices.
 */
#include "games/wildcard/reredo_wh/reredo_wh_private_layer.h"

namespace wildcard {

const friend_room_panel::PanelRules& ReredoWHPanelRules() {
    static const friend_room_panel::PanelRules kRules = WildPanelRules("Game/Reredo_WH/", false, false);
    return kRules;
}

} // namespace wildcard
