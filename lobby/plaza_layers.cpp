/*
 * Keeps one process-wide table from screen name to maker; registering a name again replaces its
 * earlier maker.
 */
#include "lobby/plaza_layers.h"

#include <map>

#include "core/util/qm_log.h"

namespace plaza_layers {
namespace {

// The function-local static is built on first use, so makers can be registered even during static
// initialisation of other source files.
std::map<std::string, LayerMaker>& makers() {
    static std::map<std::string, LayerMaker> table;
    return table;
}

} // namespace

void registerLayerMaker(const std::string& name, LayerMaker maker) {
    if (maker)
        makers()[name] = std::move(maker);
    else
        makers().erase(name);
}

bool hasLayerMaker(const std::string& name) { return makers().count(name) != 0; }

gx::Node* makeLayer(const std::string& name, const LayerArgs& args) {
    auto it = makers().find(name);
    if (it == makers().end()) {
        QMLog::logInfo("screen %s is not available", name.c_str());
        return nullptr;
    }
    return it->second(args);
}

void clearLayerMakers() { makers().clear(); }

} // namespace plaza_layers
