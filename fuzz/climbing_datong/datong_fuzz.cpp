// A stream of DaTong messages, scene records, user events, button presses and taps into a fresh table:
// every record is refused or taken whole, never an access outside the table's arrays, whatever the
// order and the bytes.
//
// Input: byte 0 bit 7 makes the room a friend room; then records of [kind][sub or status][size][size
// bytes]. Kind bit 0 set means a scene record, bit 1 pads the record to its full size, bit 2 presses a
// play button, bit 3 a sort, result or table button, bit 5 a user event, bit 6 taps or drags on the
// hand; bit 4 lets 1.5 s pass.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/support/climbing_fuzz.h"
#include "fuzz/support/table_fuzz.h"
#include "games/climbing/datong/datong_register.h"
#include "games/climbing/datong/datong_scene.h"

namespace {

namespace dt = datong;

constexpr uint16_t kSubs[] = {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111};

size_t FullSize(uint16_t sub) {
    switch (sub) {
    case dt::SUB_S_MODE_CONFIG:
        return dt::kSizeModeConfig;
    case dt::SUB_S_DISPATCH_CARD:
        return dt::kSizeDispatchCard;
    case dt::SUB_S_SWAP_ROOM_SCORE:
        return 32;
    case dt::SUB_S_BEGIN_OUT_CARD:
        return dt::kSizeBeginOutCard;
    case dt::SUB_S_OUT_CARD:
        return dt::kSizeOutCardHead + 1;
    case dt::SUB_S_OUT_BOMB:
        return dt::kSizeOutBomb;
    case dt::SUB_S_PASS_CARD:
        return dt::kSizePassCard;
    case dt::SUB_S_USER_SCORE:
        return dt::kSizeUserScore;
    case dt::SUB_S_SET_TRUSTEE:
        return dt::kSizeSetTrustee;
    case dt::SUB_S_FRIEND_CARDS:
        return dt::kSizeFriendCards;
    case dt::SUB_S_LEFT_CARDS:
        return dt::kSizeLeftCards;
    case dt::SUB_S_BALANCE:
        return dt::kSizeBalance;
    default:
        return 4;
    }
}

void Press(DaTongScene& t, uint8_t which) {
    switch (which % 10) {
    case 0:
        t.OnSortBtnClick(DaTongScene::kTagSortCount);
        break;
    case 1:
        t.OnSortBtnClick(DaTongScene::kTagSortValue);
        break;
    case 2:
        t.OnContinueBtnClick();
        break;
    case 3:
        t.OnChangeSitBtnClick();
        break;
    case 4:
        t.OnReadyBtnClick();
        break;
    case 5:
        t.OnButtonInvite(which >> 4);
        break;
    case 6:
        t.OnCancelTrusteeClick();
        break;
    case 7:
        t.OnShareBtnClick();
        break;
    case 8:
        t.OnQuitBtnClick();
        break;
    default: {
        const uint32_t model[10] = {which, 1u};
        t.EventCreateFriendRoomSuccess(model);
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qmfuzz::tableProcess("climbing_datong", [] { datong::registerGameKinds(); });
    if (size == 0) return 0;
    qmfuzz::FreshTable world(4, 100);
    if (data[0] & 0x80) CGlobalUnits::getInstance()->m_ServerConfig.dwServerRule = SERVER_RULE_FRIEND;
    DaTongScene* table = world.start<DaTongScene>(datong::kKindID, 4);
    if (!table) return 0;
    for (int c = 0; c < 4; ++c)
        table->EventUserEnter(c);
    const qmfuzz::ClimbingFeed feed{dt::kStatusPlay, dt::kSizeStatusPlay, kSubs, sizeof kSubs / sizeof kSubs[0]};
    qmfuzz::FeedClimbingTable(world, *table, data, size, 1, feed, FullSize, Press);
    return 0;
}
