/*
 * Builds the panel's rules on the first call, with both players and rule choices.
 */
#include "games/wildcard/reredo_mj/reredo_mj_private_layer.h"

namespace wildcard {

const friend_room_panel::PanelRules& ReredoMJPanelRules() {
    static const friend_room_panel::PanelRules kRules = WildPanelRules("Game/Reredo_MJ/", true, true);
    return kRules;
}

} // namespace wildcard
