// A stream of second-template messages, snapshots, user events, taps on the buttons and touches on the
// hand into the four wild-card tables (ZivIzed and Reredo flower cards, RaduZov and Reredo mahjong):
// every record is refused or taken whole, never an access outside the tables' arrays, whatever the order
// and the bytes, with the seat clocks running out and playing for the player in between.
//
// Input: records of [kind][sub or status][size][size bytes]. Kind bits 0-1: the game (the first
// record's: an input plays one table); bit 2: a snapshot
// (the status from the second byte, its bit 7 padding the record with zeros to its full size; bit 3 then
// as a looker); bit 3 of a message: padded with zeros to the
// record's full size (the game ends are longer than a size byte reaches); bit 4: a tap on one of the
// table's buttons; bit 5: a tap or a drag on the own hand; bit 6: a user leaves, comes back or gets
// ready; bit 7: a long step of time.
//
// Each input starts from a new table, clock, random source, sounds and users.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/state/global_units.h"
#include "engine/input.h"
#include "engine/stage.h"
#include "fuzz/support/table_fuzz.h"
#include "games/wildcard/raduzov_mj/raduzov_mj_scene.h"
#include "games/wildcard/reredo_mj/reredo_mj_scene.h"
#include "games/wildcard/reredo_wh/reredo_wh_scene.h"
#include "games/wildcard/zivized_wh/zivized_wh_scene.h"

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

// The table of a game, started when the input first reaches it (an input plays one game), with its four users entered.
class Tables {
public:
    explicit Tables(qmfuzz::FreshTable& world) : m_tables(world) {}
    // The game this input plays: the first record's.
    int pin(int game) { return static_cast<int>(m_tables.pin(static_cast<size_t>(game))); }
    WildTable* of(int game) {
        const bool first = !m_started[game];
        m_started[game] = true;
        WildTable* t = m_tables.get(static_cast<size_t>(game), kKinds[game], 4);
        if (t && first)
            for (int c = 0; c < 4; ++c)
                t->EventUserEnter(c);
        return t;
    }

private:
    qmfuzz::LazyTables<WildTable, 4> m_tables;
    bool m_started[4] = {};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qmfuzz::tableProcess("wildcard", [] {
        wildcard::registerZivizedWHGameKinds();
        wildcard::registerReredoWHGameKinds();
        wildcard::registerRaduzovMJGameKinds();
        wildcard::registerReredoMJGameKinds();
    });
    qmfuzz::FreshTable world(4, 100);
    // The own user and the player beside him are of different genders (their voices differ).
    for (auto& [id, user] : CGlobalUnits::getInstance()->m_RoomUserMap)
        user.cbGender = static_cast<uint8_t>(user.wChairID & 1);
    Tables tables(world);
    size_t at = 0;
    qmfuzz::Record r;
    while (qmfuzz::nextRecord(data, size, at, r)) {
        const int game = tables.pin(r.kind & 3);
        WildTable* table = tables.of(game);
        if (!table) return 0;
        std::vector<uint8_t>& record = r.bytes;
        if (r.kind & 4) {
            const uint8_t status = kStatuses[r.which % std::size(kStatuses)];
            if (r.which & 0x80) record.resize(std::max(record.size(), SceneSize(game, status)), 0);
            qmfuzz::socketScene(*table, status, (r.kind & 8) != 0, record.data(),
                                static_cast<uint16_t>(record.size()));
        } else {
            const uint16_t sub = kSubs[r.which % std::size(kSubs)];
            if (r.kind & 8) record.resize(std::max(record.size(), FullSize(game, sub)), 0);
            qmfuzz::socketRead(*table, 200, sub, record.data(), static_cast<uint16_t>(record.size()));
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
        world.step(r.kind & 128 ? 1.6f : 1.f / 60);
    }
    return 0;
}
