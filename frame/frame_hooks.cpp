/*
 * Keeps the one Hooks set that registration, lookup and editing share, and logs a screen that was
 * wanted without a hook.
 */
#include "frame/frame_hooks.h"

#include "core/util/qm_log.h"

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

void logMissing(const char* name) {
    QMLog::logWarning("frame hook %s is not registered: nothing shown", name);
}

} // namespace frame_hooks
