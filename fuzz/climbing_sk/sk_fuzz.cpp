// A stream of SK messages, scene records and button presses into one table: every record is refused or
// taken whole, never an access outside the table's arrays, whatever the order and the bytes.
//
// Input: records of [kind][sub or status][size][size bytes]; kind bit 0 set means a scene record, bit 1
// pads the record to its full size, bit 2 presses a play button, bit 3 a sort, hint or no-bomb button,
// bit 4 lets 1.5 s pass.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/state/game_manager.h"
#include "core/state/global_units.h"
#include "engine/scene.h"
#include "engine/stage.h"
#include "fuzz/support/climbing_fuzz.h"
#include "fuzz/support/table_fuzz.h"
#include "games/climbing/sk/sk_register.h"
#include "games/climbing/sk/sk_scene.h"
#include "tests/support/recording_frame_ui.h"

namespace {

constexpr uint16_t kSubs[] = {100, 101, 102, 103, 104, 105, 106, 107, 108, 109,
                              110, 111, 112, 113, 114, 115, 116, 117, 300};

size_t FullSize(uint16_t sub) {
    switch (sub) {
    case sk::SUB_S_DISPATCH_CARD:
        return sk::kSizeDispatchCard;
    case sk::SUB_S_SWAP_ROOM_SCORE:
        return sk::kSizeSwapRoomScore;
    case sk::SUB_S_BEGIN_OUT_CARD:
        return sk::kSizeBeginOutCard;
    case sk::SUB_S_OUT_CARD:
        return sk::kSizeOutCardHead + 27;
    case sk::SUB_S_PASS_CARD:
        return sk::kSizePassCard;
    case sk::SUB_S_SET_TRUSTEE:
        return sk::kSizeSetTrustee;
    case sk::SUB_S_FRIEND_CARDS:
        return sk::kSizeFriendCards;
    case sk::SUB_S_LEFT_CARDS:
        return sk::kSizeLeftCards;
    case sk::SUB_S_BALANCE:
        return sk::kSizeBalance;
    case sk::SUB_S_USER_SCORE:
        return sk::kSizeUserScore;
    case sk::SUB_S_BOMB_BONUS:
        return sk::kSizeBombBonus;
    case sk::SUB_S_BOMB_SCORE:
        return sk::kSizeBombScore;
    case sk::SUB_S_OUT_BONUS_BOMB:
        return sk::kSizeOutBonusBomb;
    case sk::SUB_S_USER_CAI:
        return sk::kSizeUserCai;
    case sk::SUB_S_PRIVATE_RULE:
        return sk::kSizePrivateRule;
    default:
        return 4;
    }
}

void Press(SKScene& t, uint8_t which) {
    switch (which % 4) {
    case 0:
        t.OnSortBtnClick(SKScene::kTagSortCount);
        break;
    case 1:
        t.OnSortBtnClick(SKScene::kTagSortValue);
        break;
    case 2:
        t.OnNoBombOk();
        break;
    default:
        t.OnContinueBtnClick();
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qmfuzz::tableProcess("climbing_sk", [] { climbing_sk::registerGameKinds(); });
    qmfuzz::FreshTable world(4, 100);
    SKScene* table = world.start<SKScene>(climbing_sk::kKindID, 4);
    if (!table) return 0;
    const qmfuzz::ClimbingFeed feed{sk::kStatusPlay, sk::kSizeStatusPlay, kSubs, sizeof kSubs / sizeof kSubs[0]};
    qmfuzz::FeedClimbingTable<false>(world, *table, data, size, 0, feed, FullSize, Press);
    return 0;
}
