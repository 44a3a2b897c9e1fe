#include "games/wildcard/zivized_wh/zivized_wh_private_layer.h"

namespace wildcard {

const friend_room_panel::PanelRules& ZivizedWHPanelRules() {
    static const friend_room_panel::PanelRules kRules = WildPanelRules("Game/Zivized_WH/", false, false);
    return kRules;
}

} // namespace wildcard
