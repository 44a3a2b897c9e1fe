#pragma once
// Names and small helpers shared by the NiuNiu table's source files (nn_table_scene*.cpp), and nothing
// else. The table is a template for its three games: nn_table_scene.cpp instantiates the class, each
// other file the members it defines.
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

namespace nn_table {

inline constexpr const char* kRes = "Game/COM_NiuNiu/";
inline constexpr const char* kWordFile = "Game/COM_NiuNiu/plist/word.plist";
inline constexpr const char* kClockKey = "nn_clock";
inline constexpr const char* kRollKey = "nn_roll";
inline constexpr const char* kMessageKey = "nn_message";
inline constexpr float kDealStep = 0.12f;
// The tag of every picture the table adds for a moment (flying backs, banners, the start sign, coins):
// laying the table anew takes them all away, their steps with them.
inline constexpr int kEffectTag = 0x4E4E;
inline const gx::Vec2 kDealOrigin{676, 495};
inline const gx::Vec2 kOwnDealPoints[5] = {{362, 100}, {497, 100}, {631, 100}, {763, 100}, {900, 100}};
inline const gx::Vec2 kChairDealOrigin{376, 495};

inline std::string res(const std::string& name) { return std::string(kRes) + name; }
inline std::string resNumbered(const char* pattern, long long n) {
    char name[96];
    std::snprintf(name, sizeof name, pattern, n);
    return res(name);
}
inline void playSound(const char* name) { CGlobalUnits::getInstance()->PlayGameSound(res(name).c_str()); }

template <class T> T* as(gx::Node* node) { return dynamic_cast<T*>(node); }
inline void show(gx::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
inline bool isGrabChoice(unsigned v) { return v == 0 || v == 1 || v == 2 || v == 4; }

} // namespace nn_table
