#pragma once
// What the climbing tables' fuzz targets drive alike: the frame's user events and touches on the hand
// panel. Header-only, templated on the table, so each target links only its game.
#include <cstdint>
#include <vector>

#include "engine/input.h"
#include "engine/node.h"
#include "engine/stage.h"
#include "frame/game_frame_interfaces.h"

namespace qmfuzz {

// A user event by `which`, its chair from -2 to 29 (chairs off the table too); a rule result from the
// record's first two bytes.
template <class Table> void ClimbingUserEvent(Table& t, uint8_t which, const std::vector<uint8_t>& bytes) {
    const int chair = static_cast<int>(which >> 3) - 2;
    switch (which % 8) {
    case 0:
        t.EventUserEnter(chair);
        break;
    case 1:
        t.EventUserLeave(chair);
        break;
    case 2:
        t.EventUserReady(chair, true);
        break;
    case 3:
        t.EventUpdateUserScore(chair);
        break;
    case 4:
        t.EventSwitchUserChair(chair % 5, (chair + 1) % 5);
        break;
    case 5:
        t.updateLookonState((which & 8) != 0);
        break;
    case 6: {
        CMD_GF_CustomRuleResult r = {};
        r.nPlayedRounds = bytes.size() > 0 ? static_cast<int8_t>(bytes[0]) : 0;
        r.nTotalRounds = bytes.size() > 1 ? static_cast<int8_t>(bytes[1]) : -1;
        t.UpdateFriendRoomCustomRule(&r);
        break;
    }
    default:
        t.RefreshPlayerView();
        break;
    }
}

// A tap (`which` even) or a drag across `panel`, placed by the record's first bytes.
inline void TouchPanel(gx::Node* panel, uint8_t which, const std::vector<uint8_t>& bytes) {
    if (!panel) return;
    const gx::Size size = panel->getContentSize();
    auto at = [&](size_t i) {
        const float fx = i < bytes.size() ? bytes[i] / 255.f : 0.5f;
        const float fy = i + 1 < bytes.size() ? bytes[i + 1] / 255.f : 0.5f;
        return panel->convertToWorldSpace(gx::Vec2(fx * size.width, fy * size.height));
    };
    gx::InputDispatcher& input = gx::Stage::instance().input();
    input.touchDown(0, at(0));
    if (which & 1)
        for (int i = 1; i <= 4; ++i)
            input.touchMove(0, at(0) + (at(2) - at(0)) * (i / 4.f));
    input.touchUp(0, which & 1 ? at(2) : at(0));
}

} // namespace qmfuzz
