/*
 * Holds the single instantiation of the shared logic that the header declares extern.
 */
#include "games/climbing/rereza_lbf/xjlbf_game_logic.h"

template class climbing::EqualBombGameLogic<XJLBFRules>;
