#pragma once
// The platform's dialogs as a game reaches them: through the frame, like every other platform service,
// so that no game depends on the screens that make them. The frame hands each to the dialog entries the
// platform registered at start-up (core/state/scene_switch.h). Main thread only.
#include <functional>
#include <string>

namespace gx {
class Node;
}

namespace game_dialogs {

// A modal two-button question on parent. `answer` gets true for the confirming (first) button and false
// for the other; it is not called once the asking node has gone. False, with nothing shown and no answer
// to come, when the platform has no message box or parent is null. A tag above 0 names the box on
// parent, so the asker can take it away (no answer comes then) once the question no longer stands.
bool askTwoButtons(gx::Node* parent, const std::string& text, std::function<void(bool confirmed)> answer,
                   int tag = 0);

} // namespace game_dialogs
