#pragma once
// The record loop the mahjong tables' fuzz targets share: messages, scene records, user events, buttons,
// taps and drags on the own hand and taps on the table's widgets, with time running between records.
// Header-only, so each target links only its games.
//
// Records are [kind][which][size][size bytes]. Kind bit 0: a scene record of the status `which` picks
// (bit 5 then as a looker); bit 1: the record is padded with zeros to its full length; bit 2: a button
// command; bit 3: a user leaves and comes back (and whatever else the target's user events do); bit 4: a
// long step of time; bit 5 of a message: a tap or, with `which`'s top bit, a drag on an own hand slot;
// bit 6: a tap on one of the target's widgets.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/util/node_search.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/stage.h"
#include "fuzz/support/table_fuzz.h"

namespace qmfuzz {

// What the loop needs of a target's games.
struct MahjongFeed {
    // The sub a message record's `which` picks, and the full length a padded record of it gets.
    std::function<uint16_t(uint8_t which)> subOf;
    std::function<size_t(uint16_t sub)> fullSize;
    // The statuses a scene record picks from, and the full length a padded one gets.
    std::vector<uint8_t> statuses;
    std::function<size_t(uint8_t status)> snapshotSize;
    // How many own hand slots a tap picks from; 0: as many as the table has.
    int handSlots = 0;
    std::vector<int> commands;
    std::vector<const char*> widgets;
    // What a user-event record does besides a user's leaving and coming back; may be empty.
    std::function<void(const std::vector<uint8_t>& record)> moreUserEvents;
};

inline gx::Vec2 MahjongCentre(gx::Node* n) {
    const gx::Size s = n->getContentSize();
    return n->convertToWorldSpace({s.width / 2.f, s.height / 2.f});
}

inline void MahjongTouch(const gx::Vec2& from, const gx::Vec2& to) {
    gx::InputDispatcher& input = gx::Stage::instance().input();
    input.touchDown(0, from);
    input.touchMove(0, to);
    input.touchUp(0, to);
}

// The records from `at` on into `table`, a step of time after each.
template <class Table>
void FeedMahjongTable(FreshTable& world, Table& table, const uint8_t* data, size_t size, size_t at,
                      const MahjongFeed& feed) {
    Record r;
    while (nextRecord(data, size, at, r)) {
        const uint8_t kind = r.kind, which = r.which;
        std::vector<uint8_t>& record = r.bytes;
        if (kind & 1) {
            const uint8_t status = feed.statuses[which % feed.statuses.size()];
            if ((kind & 2) && record.size() < feed.snapshotSize(status))
                record.resize(feed.snapshotSize(status), 0);
            qmfuzz::socketScene(table, status, (kind & 32) != 0, record.data(),
                                static_cast<uint16_t>(record.size()));
        } else {
            const uint16_t sub = feed.subOf(which);
            if ((kind & 2) && record.size() < feed.fullSize(sub)) record.resize(feed.fullSize(sub), 0);
            qmfuzz::socketRead(table, 200, sub, record.data(), static_cast<uint16_t>(record.size()));
            if (kind & 32) {
                const int slots = feed.handSlots > 0 ? feed.handSlots : table.Settings().handSlots;
                if (gx::Node* slot = table.HandSlot(0, which % slots)) {
                    const gx::Vec2 p = MahjongCentre(slot);
                    MahjongTouch(p, which & 0x80 ? gx::Vec2{p.x, p.y + 250.f} : p);
                }
            }
        }
        if (kind & 4) table.onButtonCmd(feed.commands[which % feed.commands.size()]);
        if (kind & 8) {
            table.EventUserLeave(which % 5);
            table.EventUserEnter(which % 5);
            table.EventUserReady(which % 5, which & 1);
            table.EventUpdateUserScore(which % 5);
            table.updateLookonState(which & 2);
            if (feed.moreUserEvents) feed.moreUserEvents(record);
        }
        if (kind & 64) {
            gx::Node* widget = TLSeekNodeByName(table.GetLayout(), feed.widgets[which % feed.widgets.size()]);
            if (widget && widget->isVisible()) {
                const gx::Vec2 p = MahjongCentre(widget);
                MahjongTouch(p, p);
            }
        }
        world.step(kind & 16 ? 2.6f : 1.f / 60);
    }
}

} // namespace qmfuzz
