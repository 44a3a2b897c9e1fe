#include "frame/game_dialogs.h"

#include <utility>

#include "core/state/scene_switch.h"
#include "engine/node.h"
#include "engine/ref.h"

namespace game_dialogs {

bool askTwoButtons(gx::Node* parent, const std::string& text, std::function<void(bool confirmed)> answer,
                   int tag) {
    if (!parent) return false;
    // The box may outlive the scene that asked (a platform box need not sit on the given parent).
    return scene_switch::showMessageBox(
        text, scene_switch::kStyleTwoButtons,
        [asker = gx::WeakRef<gx::Node>(parent), answer = std::move(answer)](int select) {
            if (asker && answer) answer(select == scene_switch::kFirstButton);
        },
        tag, parent);
}

} // namespace game_dialogs
