// Streams of RazevUrud SK messages, scene-state records, user events, buttons and touches into a fresh
// table: every record is refused or taken whole, never an access outside the table's arrays, whatever
// the order and the bytes, and what is pressed or slid in between acts on whatever state the stream left.
//
// Input: records of [kind][sub or status][size][size bytes]; kind bit 0: a scene-state record; bit 1:
// padded to the play-state record's or the message's size; bit 2: hint, bit 3: out; bit 4: a long step of the clock;
// bit 5: a touch (tap, or a slide when `which` is odd) across the hand; bit 6: a looker / another main
// command; bit 7: a button or a user event chosen by `which`.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/input.h"
#include "engine/stage.h"
#include "fuzz/support/table_fuzz.h"
#include "games/shedding/razevurud_sk/razevurud_sk_register.h"
#include "games/shedding/razevurud_sk/razevurud_sk_scene.h"

namespace {

using CSSK::GameScene;

void Touch(GameScene& t, uint8_t which, const std::vector<uint8_t>& bytes) {
    gx::Node* panel = t.HandRow().m_pCardLayout;
    if (!panel) return;
    const gx::Size size = panel->getContentSize();
    auto at = [&](size_t i) {
        const float fx = i < bytes.size() ? bytes[i] / 255.f : 0.5f;
        const float fy = i + 1 < bytes.size() ? bytes[i + 1] / 255.f : 0.2f;
        return panel->convertToWorldSpace(gx::Vec2(fx * size.width, fy * size.height));
    };
    gx::InputDispatcher& input = gx::Stage::instance().input();
    input.touchDown(0, at(0));
    if (which & 1)
        for (int i = 1; i <= 4; ++i)
            input.touchMove(0, at(0) + (at(2) - at(0)) * (i / 4.f));
    input.touchUp(0, which & 1 ? at(2) : at(0));
}

void Press(GameScene& t, uint8_t which) {
    static const int kCommands[] = {
        sft::TableScene::CMD_PASS,       sft::TableScene::CMD_SORT_VALUE, sft::TableScene::CMD_SORT_COUNT,
        sft::TableScene::CMD_CONTINUE,   sft::TableScene::CMD_EXIT,       GameScene::CMD_EXIT_CHANGE,
        GameScene::CMD_SHARE,            GameScene::CMD_BOMB_BOARD,       GameScene::CMD_BOMB_BOARD_CLOSE,
        sft::TableScene::CMD_READY,
    };
    const int n = sizeof kCommands / sizeof kCommands[0];
    const int chair = which >> 5; // 0 to 7: chairs off the table too
    switch (which % 16) {
    case 10: t.EventUserEnter(chair); break;
    case 11: t.EventUserLeave(chair); break;
    case 12: t.EventUserReady(chair, (which & 16) != 0); break;
    case 13: t.EventSwitchUserChair(chair & 3, (chair + 1) & 3); break;
    case 14: t.updateLookonState((which & 16) != 0); break;
    case 15: t.EventUpdateUserScore(chair); break;
    default: t.onButtonCmd(kCommands[(which % 16) % n]); break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qmfuzz::tableProcess("razevurud_sk", [] { CSSK::registerGameKinds(); });
    qmfuzz::FreshTable world(4, 100);
    GameScene* table = world.start<GameScene>(CSSK::kKindID, 4);
    if (!table) return 0;
    size_t at = 0;
    qmfuzz::Record r;
    while (qmfuzz::nextRecord(data, size, at, r)) {
        std::vector<uint8_t>& record = r.bytes;
        if (r.kind & 1) {
            const uint8_t status = r.which % 3 == 0 ? 0 : r.which % 3 == 1 ? 102 : r.which;
            if (status == 102 && (r.kind & 2)) record.resize(CSSK::kStatusPlaySize, 0);
            world.frame(0).lookon = (r.kind & 64) != 0;
            qmfuzz::socketScene(*table, status, (r.kind & 64) != 0, record.data(),
                                static_cast<uint16_t>(record.size()));
        } else {
            const auto sub = static_cast<uint16_t>(101 + r.which % 22);
            if (r.kind & 2) record.resize(std::max(record.size(), CSSK::RecordSize(sub)), 0);
            qmfuzz::socketRead(*table, r.kind & 64 ? 201 : 200, sub, record.data(),
                               static_cast<uint16_t>(record.size()));
        }
        if (r.kind & 4) table->onButtonCmd(sft::TableScene::CMD_HINT);
        if (r.kind & 8) table->onButtonCmd(sft::TableScene::CMD_OUT);
        if (r.kind & 32) Touch(*table, r.which, record);
        if (r.kind & 128) Press(*table, r.which);
        world.step(r.kind & 16 ? 1.5f : 1.f / 60);
    }
    return 0;
}
