/*
 * Instantiates the shared equal-bomb logic for XJSBFRules, matching the header's extern template.
 */
#include "games/climbing/rereza_sbf/xjsbf_game_logic.h"

template class climbing::EqualBombGameLogic<XJSBFRules>;
