#pragma once
// What the climbing tables' fuzz targets drive alike: the frame's user events and touches on the hand
// panel. Header-only, templated on the table, so each target links only its game.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/input.h"
#include "engine/node.h"
#include "engine/stage.h"
#include "frame/game_frame_interfaces.h"
#include "fuzz/support/table_fuzz.h"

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

// What the record loop below needs of a game: the status of a hand in play and the size of its
// snapshot, and the subs a message record picks from by `which`.
struct ClimbingFeed {
    uint8_t statusPlay = 102;
    size_t statusPlaySize = 0;
    const uint16_t* subs = nullptr;
    size_t subCount = 0;
};

// The climbing targets' records from `at` into `table` (Out/Pass/Hint buttons, OnSocketRead,
// OnSocketSubGameScene, Hand()): kind bit 0 a scene record (status 0, 101 or 102 by `which`; bit 1 pads
// a snapshot of play to its size), bit 5 a user event, else a message of the sub `which` picks (bit 1
// pads it to `fullSize(sub)`); then bit 2 presses out, pass or hint, bit 3 `press(table, which)`, bit 6
// taps or drags on the hand; bit 4 lets 1.5 s pass, else a frame. Without `kEventsAndTouches` bits 5
// and 6 mean nothing of their own.
template <bool kEventsAndTouches = true, class Table, class FullSize, class Press>
void FeedClimbingTable(FreshTable& world, Table& table, const uint8_t* data, size_t size, size_t at,
                       const ClimbingFeed& feed, FullSize fullSize, Press press) {
    Record r;
    while (nextRecord(data, size, at, r)) {
        const uint8_t kind = r.kind, which = r.which;
        std::vector<uint8_t>& record = r.bytes;
        if (kind & 1) {
            static const uint8_t kStatus[] = {0, 101, 102, 102};
            const uint8_t status = kStatus[which % 4];
            if (status == feed.statusPlay && (kind & 2) && record.size() < feed.statusPlaySize)
                record.resize(feed.statusPlaySize, 0);
            qmfuzz::socketScene(table, status, (which & 4) != 0, record.empty() ? nullptr : record.data(),
                                static_cast<uint16_t>(record.size()));
        } else if (kEventsAndTouches && (kind & 32)) {
            if constexpr (kEventsAndTouches) ClimbingUserEvent(table, which, record);
        } else {
            const uint16_t sub = feed.subs[which % feed.subCount];
            if ((kind & 2) && record.size() < fullSize(sub)) record.resize(fullSize(sub), 0);
            qmfuzz::socketRead(table, 200, sub, record.empty() ? nullptr : record.data(),
                               static_cast<uint16_t>(record.size()));
        }
        if (kind & 4) {
            switch (which % 3) {
            case 0:
                table.OnOutBtnClick();
                break;
            case 1:
                table.OnPassBtnClick();
                break;
            default:
                table.OnHintBtnClick();
                break;
            }
        }
        if (kind & 8) press(table, which);
        if constexpr (kEventsAndTouches)
            if (kind & 64) TouchPanel(table.Hand().m_pCardLayout, which, record);
        world.step(kind & 16 ? 1.5f : 1.f / 60);
    }
}

} // namespace qmfuzz
