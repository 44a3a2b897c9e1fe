#pragma once
// Names and small helpers shared by the NiuNiu table's files. Included only by nn_table_scene.cpp and the
// nn_table_scene_*.h files it includes: the table is a template instantiated once, in that file, for its
// three games, so its definitions by concern are headers of that one translation unit.
#include <cstdio>
#include <string>

#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "core/util/qm_log.h"
#include "core/util/text_util.h"
#include "core/util/ui_actions.h"
#include "engine/actions.h"
#include "engine/clock.h"
#include "engine/layout.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/stage.h"
#include "engine/widgets/recording_nodes.h"
#include "engine/widgets/widget.h"
#include "games/niuniu/nn_scenes.h"
#include "games/niuniu/nn_table_scene.h"

namespace {

constexpr const char* kRes = "Game/COM_NiuNiu/";
constexpr const char* kWordFile = "Game/COM_NiuNiu/plist/word.plist";
constexpr const char* kClockKey = "nn_clock";
constexpr const char* kRollKey = "nn_roll";
constexpr const char* kMessageKey = "nn_message";
constexpr float kDealStep = 0.12f;
const gx::Vec2 kDealOrigin{676, 495};
const gx::Vec2 kOwnDealPoints[5] = {{362, 100}, {497, 100}, {631, 100}, {763, 100}, {900, 100}};
const gx::Vec2 kChairDealOrigin{376, 495};

std::string res(const std::string& name) { return std::string(kRes) + name; }
std::string resNumbered(const char* pattern, long long n) {
    char name[96];
    std::snprintf(name, sizeof name, pattern, n);
    return res(name);
}
void playSound(const char* name) { CGlobalUnits::getInstance()->PlayGameSound(res(name).c_str()); }

template <class T> T* as(gx::Node* node) { return dynamic_cast<T*>(node); }
void show(gx::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
bool isGrabChoice(unsigned v) { return v == 0 || v == 1 || v == 2 || v == 4; }

} // namespace
