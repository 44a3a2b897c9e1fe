#pragma once
// The win and the lose boards the climbing tables show over their result: a board, its word and a ray
// behind them, centred on a point of a panel. The ray spins and fades on a win and waits and fades
// otherwise; the board and the word grow and go, or stay where a table keeps them up with its result.
#include <string>

#include "engine/types.h"

namespace gx {
class Node;
}

namespace climbing {

struct ResultBoards {
    std::string board = {}, word = {}, ray = {}; // picture paths
    bool won = false;
    bool grow = true; // the board and the word grow for half a second, stay a second and go
    // A picture that is not shipped makes no sprite; otherwise an empty one, so the animation still runs.
    bool skipMissing = false;
    // The sprites' names; "" leaves a sprite unnamed.
    std::string boardName = {}, wordName = {}, rayName = {};
};

// Adds the three sprites to `parent` (the board at z 2, the word at 3, the ray at 1) at `centre`.
void PlayResultBoards(gx::Node* parent, const gx::Vec2& centre, const ResultBoards& boards);

} // namespace climbing
