/*
 * Holds two registries, scene makers by id and one set of dialog entries, and forwards requests to
 * them. Higher modules fill them first; a later switch or dialog call looks up its function and
 * checks that it is set before calling it. A request that cannot be served returns without showing
 * anything.
 */
#include "core/state/scene_switch.h"

#include <map>
#include <utility>

#include "core/util/qm_log.h"
#include "engine/scene.h"
#include "engine/stage.h"

namespace scene_switch {
namespace {

// Built on first use, so a registration made during another file's static initialisation still
// finds a live map.
std::map<SceneId, SceneMaker>& makers() {
    static std::map<SceneId, SceneMaker> table;
    return table;
}

DialogEntries& dialogs() {
    static DialogEntries entries;
    return entries;
}

gx::Node* parentOrRunning(gx::Node* parent) {
    return parent ? parent : gx::Stage::instance().getRunningScene();
}

} // namespace

void registerSceneMaker(SceneId id, SceneMaker maker) {
    if (maker)
        makers()[id] = std::move(maker);
    else
        makers().erase(id);
}

bool hasSceneMaker(SceneId id) { return makers().count(id) != 0; }

gx::Scene* switchTo(SceneId id) {
    auto it = makers().find(id);
    if (it == makers().end()) {
        QMLog::logInfo("scene switch: no screen registered for scene %d", static_cast<int>(id));
        return nullptr;
    }
    gx::Stage& stage = gx::Stage::instance();
    // Purged before the maker runs, so that what the new scene loads is not dropped again. It has
    // already happened if the maker then returns null.
    stage.purgeCachedData();
    gx::Scene* scene = it->second();
    if (!scene) return nullptr;
    stage.replaceScene(scene);
    return scene;
}

void setDialogEntries(DialogEntries entries) { dialogs() = std::move(entries); }

bool showMessageBox(const std::string& text, int style, DialogCallback callback, int tag, gx::Node* parent,
                    float closeTime, const ButtonPictures& pictures) {
    const DialogEntries& entries = dialogs();
    gx::Node* target = parentOrRunning(parent);
    // On false the callback is dropped uncalled, so a caller that waits for it must check the
    // result.
    if (!entries.messageBox || !target) {
        QMLog::logInfo("message box not shown: %s", text.c_str());
        return false;
    }
    entries.messageBox(target, text, style, tag, closeTime, std::move(callback), pictures);
    return true;
}

void showBanner(const std::string& text) {
    const DialogEntries& entries = dialogs();
    if (!entries.banner || !gx::Stage::instance().getRunningScene()) {
        QMLog::logInfo("banner not shown: %s", text.c_str());
        return;
    }
    entries.banner(text);
}

void showLoading(bool show, gx::Node* parent) {
    const DialogEntries& entries = dialogs();
    gx::Node* target = parentOrRunning(parent);
    // Unlike the other dialogs, this one leaves no log line when it cannot be shown.
    if (entries.loading && target) entries.loading(target, show);
}

} // namespace scene_switch
