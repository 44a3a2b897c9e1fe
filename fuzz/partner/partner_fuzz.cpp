// A stream of partner-table messages, snapshots and the own player's actions into the four tables: every
// record is refused or taken whole, never an access outside the tables' arrays, whatever the order and
// the bytes.
//
// Input: records of [kind][sub or status][size][size bytes]; kind bit 0 set means a snapshot, bits 1 and
// 2 pick the table (the first record's: an input plays one table), bit 3 runs the own player's actions after the record, bit 4 lets 0.5 s pass, bit 5
// pads a snapshot with zeros to 600 + 4 x its size (the playing snapshots are 703 to 1304 bytes), bit 6
// taps along the hand and the bottom viewer, bit 7 hands the record to the friend-room events (in a
// friend room when bit 1 of the sub is set).
#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/state/game_manager.h"
#include "core/state/global_units.h"
#include "core/state/records.h"
#include "engine/stage.h"
#include "fuzz/support/table_fuzz.h"
#include "games/partner/rereza_dodeda/rereza_dodeda_register.h"
#include "games/partner/rerudo_forty/rerudo_forty_register.h"
#include "games/partner/rirodaz_duzar/rirodaz_duzar_register.h"
#include "games/partner/riviviro_vov/riviviro_vov_register.h"
#include "games/partner/riviviro_vov/riviviro_vov_scene.h"
#include "games/partner/table/partner_scene.h"
#include "tests/support/recording_frame_ui.h"

namespace {

constexpr uint16_t kSubs[] = {101, 102, 106, 107, 108, 109, 110, 111, 118, 119,
                              121, 122, 123, 124, 125, 130, 300, 1001, 1009};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qmfuzz::tableProcess("partner", [] {
        partner::registerRereZaDodeDaGameKinds();
        partner::registerRirOdazDuZarGameKinds();
        partner::registerRiviViroVOVGameKinds();
        partner::registerRerUdoFortyGameKinds();
    });
    qmfuzz::FreshTable world(5, 100);
    // The input plays the table its first record names.
    qmfuzz::LazyTables<partner::PartnerTableScene, 4> tables(world);
    static const uint16_t kKinds[4] = {17, 16, 15, 18};
    size_t at = 0;
    qmfuzz::Record r;
    while (qmfuzz::nextRecord(data, size, at, r)) {
        const size_t which = tables.pin((r.kind >> 1) & 3);
        partner::PartnerTableScene* table = tables.get(which, kKinds[which], 5);
        if (!table) return 0;
        std::vector<uint8_t>& record = r.bytes;
        if ((r.kind & 1) && (r.kind & 32)) record.resize(600 + 4 * record.size(), 0);
        if (r.kind & 1) {
            qmfuzz::socketScene(*table, r.which % 10, false, record.data(),
                                static_cast<uint16_t>(record.size()));
        } else {
            qmfuzz::socketRead(*table, 200, kSubs[r.which % (sizeof kSubs / sizeof kSubs[0])], record.data(),
                               static_cast<uint16_t>(record.size()));
        }
        if (r.kind & 8) {
            auto& hand = table->HandRow();
            for (size_t i = 0; i < record.size(); ++i)
                if (auto* card = hand.GetCard(record[i] % 48)) card->shot(!card->m_bShoot);
            table->onButtonCmd(60000 + r.which % 160);
            table->OnBtnCmdKouDi();
            table->OnBtnCmdMeOutCard();
            table->onButtonUserScore(r.which % 6);
            table->OnBtnCmdLastCard();
            auto& viewer = table->ViewBottomRow();
            for (size_t i = 0; i < record.size(); i += 2)
                if (auto* card = viewer.GetCard(record[i] % 9)) card->shot(!card->m_bShoot);
            if (auto* vov = dynamic_cast<RiviViro_VOVScene*>(table)) {
                vov->VerdictQiaoCard();
                vov->VerdictFindDog();
                if (r.which & 1) vov->OnTouchGameEnd();
            }
        }
        if (r.kind & 64) {
            // A tap on the hand, then one on the bottom viewer.
            for (const gx::Vec2 p : {gx::Vec2(200.f + 30.f * (r.which % 30), 100.f),
                                     gx::Vec2(300.f + 25.f * (r.which % 30), 420.f)}) {
                gx::Stage::instance().input().touchDown(0, p);
                gx::Stage::instance().input().touchUp(0, p);
            }
        }
        if (r.kind & 128) {
            if (r.which & 2) CGlobalUnits::getInstance()->m_ServerConfig.dwServerRule |= SERVER_RULE_FRIEND;
            // An empty record has no buffer at all, and memcpy must not be given a null source.
            uint32_t words[10] = {};
            CMD_GF_CustomRuleResult reply = {};
            if (!record.empty()) {
                std::memcpy(words, record.data(), std::min(record.size(), sizeof words));
                std::memcpy(&reply, record.data(), std::min(record.size(), sizeof reply));
            }
            table->EventCreateFriendRoomSuccess(words);
            table->UpdateFriendRoomCustomRule(&reply);
        }
        if (r.kind & 16)
            for (int i = 0; i < 30; ++i)
                world.step(1.f / 60);
    }
    return 0;
}
