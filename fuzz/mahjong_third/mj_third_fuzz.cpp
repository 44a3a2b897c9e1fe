// A stream of third-group mahjong messages, scene records, user events, buttons and taps on the own hand
// and the table's widgets into a table of one of the five games (the input's first byte picks it and the
// chair count): every record is refused or taken whole, never an access outside the table's arrays,
// whatever the family, the order and the bytes, with the dice, the deal, the clocks and the result
// countdown running between.
//
// Input: a game byte, then records of [kind][sub or status][size][size bytes]. Kind bit 0: a scene record
// (bit 5 then as a looker); bit 1: the record is padded with zeros to the longest layout of its sub; bit 2:
// a button command; bit 3: a user leaves and comes back; bit 4: a long step of time; bit 5 of a message: a
// tap or, with the second byte's top bit, a drag on an own hand slot; bit 6: a tap on one of the table's
// widgets.
//
// Every input starts from a new table in a fresh world (the layouts are parsed once per process).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/support/mahjong_fuzz.h"
#include "fuzz/support/table_fuzz.h"
#include "games/mahjong/dadar/dadar_mj_scene.h"
#include "games/mahjong/longyou/longyou_mj_scene.h"
#include "games/mahjong/razevurud/razevurud_mj_scene.h"
#include "games/mahjong/riridi/riridi_mj_scene.h"
#include "games/mahjong/shengzhou/shengzhou_mj_scene.h"

namespace {

constexpr uint16_t kKinds[] = {mahjong::kShengZhouKind, mahjong::kRiriDiKind, mahjong::kDadArKind,
                               mahjong::kRazevUrudKind, mahjong::kLongYouKind};

uint16_t SubOf(uint8_t which) {
    const int n = which % 26;
    return n == 25 ? 211 : static_cast<uint16_t>(100 + n);
}

// The longest record a sub has in any of the three families.
size_t FullSize(uint16_t sub) {
    switch (sub) {
    case 100:
        return 18;
    case 101:
        return 20;
    case 102:
        return 15;
    case 103:
        return 21;
    case 108:
        return 89;
    case 109:
        return 282;
    case 110:
        return 282;
    case 117:
        return 64;
    case 211:
        return 44;
    default:
        return 10;
    }
}

const std::vector<const char*> kWidgets = {
    "BtnChi",      "BtnPeng",          "BtnGang",       "BtnHu",        "BtnNull",
    "ButtonEat",   "BtnCancelOperate", "ButtonConuite", "ButtonGoBack", "ButtonChangeTable",
    "ButtonShare", "btn_test",         "TrusteePanel",  "BtnReady",     "face",
    "invite"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qmfuzz::tableProcess("mahjong_third", [] {
        mahjong::registerShengZhouGameKinds();
        mahjong::registerRiriDiGameKinds();
        mahjong::registerDadArGameKinds();
        mahjong::registerRazevUrudGameKinds();
        mahjong::registerLongYouGameKinds();
    });
    if (size == 0) return 0;
    const uint16_t kind = kKinds[data[0] % 5];
    const uint16_t chairs = static_cast<uint16_t>(2 + (data[0] / 5) % 3);
    qmfuzz::FreshTable world(chairs, 100);
    auto* table = world.start<mj3::MJ3SceneBase>(kind, chairs);
    if (!table) return 0;
    for (int c = 0; c < chairs; ++c)
        table->EventUserEnter(c);
    qmfuzz::MahjongFeed feed;
    feed.subOf = SubOf;
    feed.fullSize = FullSize;
    feed.statuses = {0, 101, 102, 103, 104, 105, 106, 107};
    feed.snapshotSize = [](uint8_t) { return size_t{482}; };
    feed.handSlots = 14;
    feed.commands = {mjcore::CMD_READY,
                     mjcore::CMD_CHANGE_TABLE,
                     mjcore::CMD_CANCEL_TRUSTEE,
                     mjcore::CMD_GO_BACK,
                     50004,
                     50008};
    feed.widgets = kWidgets;
    qmfuzz::FeedMahjongTable(world, *table, data, size, 1, feed);
    return 0;
}
