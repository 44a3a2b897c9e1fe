// A stream of first-group mahjong messages, snapshots, user events, buttons and taps on the own hand and
// the table's widgets into a table of one of the six games (the input's first byte picks it): every
// record is refused or taken whole, never an access outside the table's arrays, whatever the order and
// the bytes, with the dice, the deal, the flights, the clocks and the result countdown running between.
//
// Input: a game byte (the game, the table size and whether it is a friend room), then records of
// [kind][sub or status][size][size bytes]. Kind bit 0: a snapshot (bit 5 then as a looker); bit 1: the
// record is padded with zeros to its game's full length; bit 2: a button command; bit 3: a user leaves
// and comes back, and the room's progress and its creation arrive; bit 4: a long step of time; bit 5 of
// a message: a tap or, with the second byte's top bit, a drag on an own hand slot; bit 6: a tap on one
// of the table's widgets.
//
// Every input starts from a new table in a fresh world (the layouts are parsed once per process).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/state/global_units.h"
#include "core/state/records.h"
#include "fuzz/support/mahjong_fuzz.h"
#include "fuzz/support/table_fuzz.h"
#include "games/mahjong/duqiao/duqiao_mj_scene.h"
#include "games/mahjong/lishui/lishui_mj_scene.h"
#include "games/mahjong/pingyang/pingyang_mj_scene.h"
#include "games/mahjong/quzhou/quzhou_mj_scene.h"
#include "games/mahjong/redizovu/redizovu_mj_scene.h"
#include "games/mahjong/rerudo/lhmj_mj_scene.h"

namespace {

constexpr uint16_t kKinds[] = {mahjong::kQuZhouKind, mahjong::kRediZovuKind, mahjong::kDuQiaoKind,
                               mahjong::kLhmjKind,   mahjong::kLiShuiKind,   mahjong::kPingYangKind};

uint16_t SubOf(uint8_t which) {
    const int n = which % 25;
    return n == 24 ? 211 : static_cast<uint16_t>(100 + n);
}

// The longest record a sub has in any of the six games.
size_t FullSize(uint16_t sub) {
    switch (sub) {
    case 100:
        return 16;
    case 101:
        return 20;
    case 102:
        return 18;
    case 103:
        return 75;
    case 108:
        return 99;
    case 109:
        return 346;
    case 117:
        return 64;
    default:
        return 9;
    }
}

const std::vector<const char*> kWidgets = {
    "BtnChi",      "BtnPeng",          "BtnGang",       "BtnHu",        "BtnNull",
    "ButtonEat",   "BtnCancelOperate", "ButtonConuite", "ButtonGoBack", "ButtonChangeTable",
    "ButtonShare", "btn_test",         "TrusteePanel",  "BtnReady",     "face",
    "invite"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qmfuzz::tableProcess("mahjong_first", [] {
        mahjong::registerQuZhouGameKinds();
        mahjong::registerRediZovuGameKinds();
        mahjong::registerDuQiaoGameKinds();
        mahjong::registerRerUdoGameKinds();
        mahjong::registerLiShuiGameKinds();
        mahjong::registerPingYangGameKinds();
    });
    if (size == 0) return 0;
    const uint16_t kind = kKinds[data[0] % 6];
    const uint16_t chairs = static_cast<uint16_t>(2 + (data[0] / 6) % 3);
    qmfuzz::FreshTable world(chairs, 100);
    // Every other game byte plays a friend room: the rule line, the share button, rounds without a countdown.
    if ((data[0] / 18) & 1) CGlobalUnits::getInstance()->m_ServerConfig.dwServerRule = 0x08000000;
    auto* table = world.start<mjf::FirstSceneBase>(kind, chairs);
    if (!table) return 0;
    for (int c = 0; c < chairs; ++c)
        table->EventUserEnter(c);
    qmfuzz::MahjongFeed feed;
    feed.subOf = SubOf;
    feed.fullSize = FullSize;
    feed.statuses = {0, 101, 102, 103, 104, 105};
    feed.snapshotSize = [](uint8_t) { return size_t{495}; };
    feed.handSlots = 17;
    feed.commands = {mjcore::CMD_READY,   mjcore::CMD_CHANGE_TABLE, mjcore::CMD_CANCEL_TRUSTEE,
                     mjcore::CMD_GO_BACK, mjf::CMD_SHARE,           50008};
    feed.widgets = kWidgets;
    // The room's progress and its creation come with the users.
    feed.moreUserEvents = [table](const std::vector<uint8_t>& record) {
        CMD_GF_CustomRuleResult progress = {};
        if (!record.empty()) std::memcpy(&progress, record.data(), std::min(record.size(), sizeof progress));
        table->UpdateFriendRoomCustomRule(&progress);
        uint32_t model[10] = {};
        if (!record.empty()) std::memcpy(model, record.data(), std::min(record.size(), sizeof model));
        table->EventCreateFriendRoomSuccess(model);
    };
    qmfuzz::FeedMahjongTable(world, *table, data, size, 1, feed);
    return 0;
}
