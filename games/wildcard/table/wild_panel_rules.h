#pragma once
// The friend-room rule panels of the second-template games: rounds and time in every game, four or two
// players in the mahjong games, and Reredo mahjong's rule choice. The model carries the time choice in word
// 0 and Reredo mahjong's rule choice in word 1; the players choice reaches the dialog through
// GetPlayerCount. Each game's panel is the climbing games' rule panel over the table made here.
#include "frame/friend_room_rule_panel.h"

namespace wildcard {

// `folder` is the game's folder with its trailing slash ("Game/Zivized_WH/").
inline friend_room_panel::PanelRules WildPanelRules(const char* folder, bool mahjong, bool rule) {
    friend_room_panel::PanelRules r;
    r.otherFolder = folder;
    r.rounds = {"game_jushu_%d", 4, 0};
    r.time = {"time_%d", 4, 3};
    if (rule) r.rule = {"game_rule_%d", 2, 0};
    if (mahjong) {
        r.players = {"players_%d", 2, 0};
        r.playerCounts = {4, 2};
    }
    return r;
}

} // namespace wildcard
