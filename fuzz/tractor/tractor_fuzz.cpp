// A stream of tractor messages, snapshots and the banker's and bidder's own actions into the tractor
// tables (RazevUrud HW, RiriDi HW, the first group's REZAV, DORU at four and three chairs, VADED and
// RediZovu DodeDa, and RaroRuz Zaveriv): every record is refused or taken whole, never an access outside the tables' arrays,
// whatever the order and the bytes.
//
// Input: records of [kind][sub or status][size][size bytes]; kind bit 0 set means a snapshot, bits 2 to 5
// the player's own actions after the record and the time step, bit 1 with bits 6 and 7 the table
// (the first record's: the input plays one table). A snapshot's status is picked by the low two bits of
// its second byte; its top bit pads the record with zeros to the table's snapshot size (400 to 560 bytes,
// beyond what one record holds).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/support/table_fuzz.h"
#include "games/tractor/zaveriv/zaveriv_register.h"
#include "games/tractor/razevurud_hw/razevurud_hw_register.h"
#include "games/tractor/razevurud_hw/razevurud_hw_scene.h"
#include "games/tractor/riridi_hw/riridi_hw_register.h"
#include "games/tractor/riridi_hw/riridi_hw_scene.h"
#include "games/tractor/doru/doru_register.h"
#include "games/tractor/redizovu_dodeda/redizovu_dodeda_register.h"
#include "games/tractor/rezav/rezav_register.h"
#include "games/tractor/vaded/vaded_register.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qmfuzz::tableProcess("tractor", [] {
        tractor::registerRazevUrudHWGameKinds();
        tractor::registerRiriDiHWGameKinds();
        tractor::registerREZAVGameKinds();
        tractor::registerDORUGameKinds();
        tractor::registerVADEDGameKinds();
        tractor::registerRediZovuDodeDaGameKinds();
        kq_zaveriv::registerZaverivGameKinds();
    });
    qmfuzz::FreshTable world(4, 100);
    // The input plays the table its first record names.
    // RazevUrud HW, RiriDi HW, REZAV, DORU at four chairs, VADED, RediZovu DodeDa, DORU at three, Zaveriv.
    constexpr size_t kTables = 8;
    qmfuzz::LazyTables<tractor::TractorTableScene, kTables> tables(world);
    const uint16_t kinds[kTables] = {68, 150, 42, 59, 66, 81, 59, 46};
    const uint16_t chairs[kTables] = {4, 4, 4, 4, 4, 4, 3, 3};
    size_t at = 0;
    qmfuzz::Record r;
    while (qmfuzz::nextRecord(data, size, at, r)) {
        const size_t which = tables.pin(((r.kind >> 1 & 1u) | (r.kind >> 6 & 3u) << 1) % kTables);
        tractor::TractorTableScene* table = tables.get(which, kinds[which], chairs[which]);
        if (!table) return 0;
        std::vector<uint8_t>& record = r.bytes;
        if (r.kind & 1) {
            static const uint8_t kStatus[] = {0, 100, 101, 102};
            if (r.which & 0x80)
                record.resize(std::max(record.size(), table->Settings().shape.snapshot.size), 0);
            qmfuzz::socketScene(*table, kStatus[r.which % 4], false, record.data(),
                                static_cast<uint16_t>(record.size()));
        } else {
            qmfuzz::socketRead(*table, 200, static_cast<uint16_t>(100 + r.which % 19), record.data(),
                               static_cast<uint16_t>(record.size()));
        }
        if (r.kind & 4) {
            std::vector<int> picks;
            for (uint8_t b : record)
                picks.push_back(b % 64 - 3);
            table->InsertToBottomBoard(picks.data(), static_cast<int>(picks.size()));
            table->OnPopUpBottomCard(r.which % 10 - 1);
        }
        if (r.kind & 8) {
            table->OnColorCardClick(r.which % 6 - 1);
            table->OnCheckColorClick();
            table->OnSwapBottomCardClick();
        }
        if (r.kind & 16) {
            table->OnChangeScoreBtnClick(tractor::TractorTableScene::TAG_ADD);
            table->OnCallBtnsClick(tractor::TractorTableScene::TAG_CALL);
            table->OnOutBtnClick();
            // The table commands of the buttons bound through BaseLayer (bid, XianShang, the balance's).
            table->onButtonCmd(40100 + r.which % 8);
        }
        world.step(r.kind & 32 ? 2.5f : 1.f / 60);
    }
    return 0;
}
