// A stream of mahjong messages, snapshots, user events, buttons, taps and drags on the own hand and the
// result panel's buttons into one table of the template group: every record is refused or taken whole,
// never an access outside the table's arrays, whatever the order and the bytes, with the dice, the deal,
// the flights, the clocks and the result countdown running in between.
//
// Input: records of [kind][sub or status][size][size bytes]. Kind bit 0: a snapshot (bit 5 then as a
// looker); bit 1: the record is padded with zeros to its full length (the hand's end is longer than a
// size byte reaches); bit 2: a button command; bit 3: a user leaves and comes back; bit 4: a long step of
// time; bit 5 of a message: a tap or, with the second byte's top bit, a drag on an own hand slot; bit 6:
// a tap on one of the table's widgets (menu, choice rows, recycle panel, result panel, test button,
// trustee cover).
//
// A first byte with its top bit set picks the game from kGames (its low bits, modulo the table's length)
// and is not a record; any other first byte plays the first game, XiangShan.
//
// Every input starts from a new table in a fresh world (the layout is parsed once per process).
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "fuzz/support/mahjong_fuzz.h"
#include "fuzz/support/table_fuzz.h"
#include "games/mahjong/raroruz/raroruz_mj_scene.h"
#include "games/mahjong/rereza/xjmj_scene.h"
#include "games/mahjong/rirodaz/rirodaz_mj_scene.h"
#include "games/mahjong/riviviro/riviviro_mj_scene.h"
#include "games/mahjong/xiangshan/xiangshan_mj_scene.h"
#include "games/mahjong/zidazo/zidazo_mj_scene.h"
#include "games/mahjong/zivized/zivized_mj_scene.h"

namespace {

// A game of the group as the fuzzer plays it: its kind, the chairs of its room, its registration, and
// the full lengths of its own records (sub, bytes) and snapshots (status, bytes) where they differ
// from the template's.
struct Game {
    uint16_t kind;
    uint16_t chairs;
    void (*registerKinds)();
    std::initializer_list<std::pair<uint16_t, uint16_t>> subSizes;
    std::initializer_list<std::pair<uint8_t, uint16_t>> snapshotSizes;
};

// One line a game, new games at the end: a seed's game byte names its game by its place here. XiangShan
// stays first so that the seeds without a game byte keep playing it.
// clang-format off
const Game kGames[] = {
    {mahjong::kXiangShanKind, 4, mahjong::registerXiangShanGameKinds, {}, {}},
    {mahjong::kRirOdazKind, 4, mahjong::registerRirOdazGameKinds, {{108, 87}, {109, 243}}, {{104, 415}}},
    // RereZa numbers its messages on its own (start 100 .. configuration 120, the recycle 115).
    {mahjong::kXjmjKind, 4, mahjong::registerXjmjGameKinds,
     {{100, 21}, {101, 15}, {102, 19}, {103, 59}, {105, 8}, {106, 6}, {107, 10}, {108, 9}, {109, 184}, {114, 3},
      {115, 10}, {116, 4}, {120, 15}},
     {{0, 12}, {101, 22}, {102, 37}, {103, 75}, {104, 518}}},
    {mahjong::kRiviViroKind, 3, mahjong::registerRiviViroGameKinds, {{103, 22}, {108, 83}, {109, 206}}, {{103, 409}}},
    {mahjong::kRaroRuzKind, 3, mahjong::registerRaroRuzGameKinds, {{101, 22}, {108, 87}, {109, 303}},
     {{0, 4}, {101, 20}, {102, 35}, {103, 73}, {104, 452}}},
    {mahjong::kZidAzoKind, 4, mahjong::registerZidAzoGameKinds, {{100, 18}, {105, 9}, {109, 211}, {121, 4}}, {{105, 494}}},
    {mahjong::kZidAzoKind, 2, mahjong::registerZidAzoGameKinds, {{100, 18}, {105, 9}, {109, 211}, {121, 4}}, {{105, 494}}},
    {mahjong::kZivIzedKind, 4, mahjong::registerZivIzedGameKinds, {{102, 18}, {103, 107}, {108, 99}, {109, 355}},
     {{102, 35}, {103, 117}, {104, 524}}},
    {mahjong::kZivIzedKind, 2, mahjong::registerZivIzedGameKinds, {{102, 18}, {103, 107}, {108, 99}, {109, 355}},
     {{102, 35}, {103, 117}, {104, 524}}},
};
// clang-format on

template <class K, class Pairs> size_t Override(const Pairs& pairs, K key, size_t otherwise) {
    for (const auto& p : pairs)
        if (p.first == key) return p.second;
    return otherwise;
}

uint16_t SubOf(uint8_t which) {
    const int n = which % 23;
    return n == 22 ? 211 : static_cast<uint16_t>(100 + n);
}

size_t TemplateFullSize(uint16_t sub) {
    switch (sub) {
    case 100:
        return 16;
    case 101:
        return 19;
    case 102:
        return 15;
    case 103:
        return 56;
    case 108:
        return 91;
    case 109:
        return 399;
    case 117:
        return 64;
    default:
        return 8;
    }
}

size_t FullSize(const Game& game, uint16_t sub) {
    return Override(game.subSizes, sub, TemplateFullSize(sub));
}

size_t TemplateSnapshotSize(uint8_t status) {
    switch (status) {
    case 101:
        return 17;
    case 102:
        return 32;
    case 103:
        return 66;
    case 104:
        return 451;
    default:
        return 2;
    }
}

size_t SnapshotSize(const Game& game, uint8_t status) {
    return Override(game.snapshotSizes, status, TemplateSnapshotSize(status));
}

const std::vector<const char*> kWidgets = {
    "BtnChi",    "BtnPeng",          "BtnGang",       "BtnHu",        "BtnNull",
    "ButtonEat", "BtnCancelOperate", "ButtonConuite", "ButtonGoBack", "ButtonChangeTable",
    "btn_test",  "TrusteePanel",     "BtnReady",      "face",         "invite",
    "BtnChou",   "ChouCard0",        "ChouCard1",     "ButtonHua"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qmfuzz::tableProcess("mahjong", [] {
        for (const Game& g : kGames)
            g.registerKinds();
    });
    size_t at = 0;
    const Game* game = &kGames[0];
    if (size > 0 && (data[0] & 0x80)) {
        game = &kGames[(data[0] & 0x7F) % (sizeof kGames / sizeof kGames[0])];
        at = 1;
    }
    qmfuzz::FreshTable world(game->chairs, 100);
    auto* table = world.start<mjt::MJSceneBase>(game->kind, game->chairs);
    if (!table) return 0;
    for (int c = 0; c < game->chairs; ++c)
        table->EventUserEnter(c);
    qmfuzz::MahjongFeed feed;
    feed.subOf = SubOf;
    feed.fullSize = [game](uint16_t sub) { return FullSize(*game, sub); };
    feed.statuses = {0, 101, 102, 103, 104, 105};
    feed.snapshotSize = [game](uint8_t status) { return SnapshotSize(*game, status); };
    feed.commands = {mjt::CMD_READY, mjt::CMD_CHANGE_TABLE, mjt::CMD_CANCEL_TRUSTEE, mjt::CMD_GO_BACK, 50008};
    feed.widgets = kWidgets;
    qmfuzz::FeedMahjongTable(world, *table, data, size, at, feed);
    return 0;
}
