// A stream of second-template messages, snapshots, user events, taps on the buttons and touches on the
// hand into the four wild-card tables (ZivIzed and Reredo flower cards, RaduZov and Reredo mahjong):
// every record is refused or taken whole, never an access outside the tables' arrays, whatever the order
// and the bytes, with the seat clocks running out and playing for the player in between.
//
// Input: records of [kind][sub or status][size][size bytes]. Kind bits 0-1: the game; bit 2: a snapshot
// (the status from the second byte, its bit 7 padding the record with zeros to its full size; bit 3 then
// as a looker); bit 3 of a message: padded with zeros to the
// record's full size (the game ends are longer than a size byte reaches); bit 4: a tap on one of the
// table's buttons; bit 5: a tap or a drag on the own hand; bit 6: a user leaves, comes back or gets
// ready; bit 7: a long step of time.
//
// The four tables are built once (their layouts are large) and put back to the state a new table has
// before every input (WildTable::ResetTable), with the clock, the random source, the sounds, the users
// and the frames' records fresh too.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/state/game_manager.h"
#include "core/state/global_units.h"
#include "engine/scene.h"
#include "engine/input.h"
#include "engine/stage.h"
#include "fuzz/support/table_fuzz.h"
#include "games/wildcard/raduzov_mj/raduzov_mj_scene.h"
#include "games/wildcard/reredo_mj/reredo_mj_scene.h"
#include "games/wildcard/reredo_wh/reredo_wh_scene.h"
#include "games/wildcard/zivized_wh/zivized_wh_scene.h"
#include "tests/support/recording_frame_ui.h"

namespace {

using wildcard::WildTable;

constexpr uint16_t kKinds[4] = {wildcard::kZivizedWHKind, wildcard::kReredoWHKind, wildcard::kRaduzovMJKind,
                                wildcard::kReredoMJKind};
constexpr uint16_t kSubs[] = {101, 104, 110, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 150, 200};
constexpr uint8_t kStatuses[] = {0, 101, 103, 104, 105};

size_t FullSize(int game, uint16_t sub) {
    const bool flower = game < 2;
    switch (sub) {
    case 101:
        return game == 2 ? 43 : 47;
    case 104:
        return flower ? 1936 : game == 2 ? 785 : 945;
    case 126:
        return flower ? 17 : game == 2 ? 26 : 34;
    case 125:
        return flower ? 4 : 24;
    case 127:
        return flower ? 17 : 22;
    case 120:
        return flower ? 4 : 7;
    case 123:
        return 6;
    case 110:
        return 5;
    default:
        return 4;
    }
}

// The snapshots of a hand are longer than a size byte reaches.
size_t SceneSize(int game, uint8_t status) {
    constexpr size_t start[4] = {134, 134, 106, 119}, play[4] = {1604, 1608, 1263, 1396};
    return status == 0 ? 8 : status == 101 ? start[game] : play[game];
}

const char* const kButtons[] = {
    "Panel_Start/Button_Start",     "Panel_Caozuo/Button_Guo",      "Panel_Caozuo/Button_Hu",
    "Panel_Caozuo/Button_Gang",     "Panel_Caozuo/Button_peng",     "Panel_Caozuo/Button_chi",
    "Panel_Caozuo/Panel_Chi/Button", "Panel_Caozuo/Panel_Chi/Panel_1/Button", "Panel_Caozuo/Panel_Chi/Panel_3/Button",
    "Panel_Caozuo/Panel_Kaigang/Panel_1/Button", "Panel_Caozuo/Panel_Gang/Button", "Panel_Caozuo/Panel_Tihuan/Button",
    "Panel_Taohua/Button_Taohua",   "Panel_Taohua/Button_Quxiao",   "Button_Taohua",
    "Panel_Tuoguan/Button",         "Panel_End/Button_Continue",    "Panel_End/Button_ChangeTable",
    "Panel_End/Button_Tuichu",      "Panel_End/ButtonShare",        "PanelUser/User1/invite",
    "PanelUser/User2/face",
};

gx::Node* Find(WildTable* t, const std::string& path) {
    gx::Node* n = t->GetLayout();
    size_t from = 0;
    while (n) {
        const size_t slash = path.find('/', from);
        n = n->getChildByName(path.substr(from, slash == std::string::npos ? std::string::npos : slash - from));
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    return n;
}

void Touch(const gx::Vec2& from, const gx::Vec2& to) {
    gx::InputDispatcher& input = gx::Stage::instance().input();
    input.touchDown(0, from);
    input.touchMove(0, to);
    input.touchUp(0, to);
}

gx::Vec2 Centre(gx::Node* n) {
    const gx::Size s = n->getContentSize();
    return n->convertToWorldSpace({s.width / 2.f, s.height / 2.f});
}

struct World {
    gx::Scene* scene = nullptr;
    qmtest::RecordingFrameUI frames[4];
    WildTable* tables[4] = {};
    bool tried[4] = {};
};

World& TheWorld() {
    static World* world = [] {
        auto* w = new World;
        w->scene = gx::Scene::create();
        w->scene->retain();
        gx::Stage::instance().runWithScene(w->scene);
        gx::Stage::instance().step(0);
        return w;
    }();
    return *world;
}

void SeatUsers() {
    CGlobalUnits& g = *CGlobalUnits::getInstance();
    g.m_UserData = {};
    g.m_UserData.dwUserID = 1000;
    g.m_ServerConfig = {};
    g.m_ServerConfig.wChairCount = 4;
    g.m_RoomUserMap.clear();
    for (uint16_t c = 0; c < 4; ++c) {
        tagUserInfo u = {};
        u.dwUserID = 1000u + c;
        u.wTableID = 1;
        u.wChairID = c;
        u.cbGender = static_cast<uint8_t>(c & 1);
        u.cbUserStatus = US_PLAYING;
        u.lScore = 100;
        g.m_RoomUserMap[u.dwUserID] = u;
    }
}

// The table of a game, built on first use and fresh for this input.
WildTable* TableOf(World& w, int game) {
    if (!w.tried[game]) {
        w.tried[game] = true;
        IGameFrameUISink* sink = nullptr;
        GameManager::getInstance()->startupGame(kKinds[game], w.scene, &sink, &w.frames[game]);
        w.tables[game] = dynamic_cast<WildTable*>(sink);
        if (w.tables[game])
            for (int c = 0; c < 4; ++c)
                w.tables[game]->EventUserEnter(c);
    }
    return w.tables[game];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qmfuzz::tableProcess("wildcard", [] {
        wildcard::registerZivizedWHGameKinds();
        wildcard::registerReredoWHGameKinds();
        wildcard::registerRaduzovMJGameKinds();
        wildcard::registerReredoMJGameKinds();
    });
    qmfuzz::FreshTime time;
    SeatUsers();
    World& w = TheWorld();
    bool used[4] = {};
    auto step = [&time](float dt) {
        time.clock().advance(dt);
        gx::Stage::instance().step(dt);
    };
    size_t at = 0;
    qmfuzz::Record r;
    while (qmfuzz::nextRecord(data, size, at, r)) {
        const int game = r.kind & 3;
        WildTable* table = TableOf(w, game);
        used[game] = true;
        if (!table) continue;
        std::vector<uint8_t>& record = r.bytes;
        if (r.kind & 4) {
            const uint8_t status = kStatuses[r.which % std::size(kStatuses)];
            if (r.which & 0x80) record.resize(std::max(record.size(), SceneSize(game, status)), 0);
            table->OnSocketSubGameScene(status, (r.kind & 8) != 0, record.data(), static_cast<uint16_t>(record.size()));
        } else {
            const uint16_t sub = kSubs[r.which % std::size(kSubs)];
            if (r.kind & 8) record.resize(std::max(record.size(), FullSize(game, sub)), 0);
            table->OnSocketRead(200, sub, record.data(), static_cast<uint16_t>(record.size()));
        }
        if (r.kind & 16)
            if (gx::Node* button = Find(table, kButtons[(r.which >> 3) % std::size(kButtons)]);
                button && button->isVisible())
                Touch(Centre(button), Centre(button));
        if (r.kind & 32) {
            const int slot = 1 + (r.which % 21);
            if (gx::Node* card = Find(table, "Panel_Hand0/H" + std::to_string(slot))) {
                const gx::Vec2 p = card->getParent()->convertToWorldSpace(card->getPosition()) + gx::Vec2{5.f, 5.f};
                Touch(p, p + gx::Vec2{0.f, (r.which & 0x80) ? 200.f : 0.f});
            }
        }
        if (r.kind & 64) {
            const int chair = r.which & 3;
            switch ((r.which >> 2) & 3) {
            case 0:
                table->EventUserLeave(chair);
                break;
            case 1:
                table->EventUserEnter(chair);
                break;
            case 2:
                table->EventUserReady(chair, true);
                break;
            default:
                table->updateLookonState((r.which & 16) != 0);
                break;
            }
        }
        step(r.kind & 128 ? 1.6f : 1.f / 60);
    }
    // Nothing of this input outlives it (so that its allocations balance): no touch, no action, no clock,
    // no user, no recorded call, and the release pool drained.
    gx::Stage::instance().input().reset();
    for (int game = 0; game < 4; ++game) {
        if (!used[game]) continue;
        if (w.tables[game]) w.tables[game]->ResetTable();
        w.frames[game] = qmtest::RecordingFrameUI{};
    }
    CGlobalUnits::getInstance()->m_RoomUserMap.clear();
    gx::Stage::instance().step(0);
    return 0;
}
