#include "frame/frame_hooks.h"

namespace frame_hooks {

namespace {
Hooks& store() {
    static Hooks h;
    return h;
}
} // namespace

void setHooks(Hooks hooks) { store() = std::move(hooks); }
const Hooks& hooks() { return store(); }
Hooks& editHooks() { return store(); }

} // namespace frame_hooks
