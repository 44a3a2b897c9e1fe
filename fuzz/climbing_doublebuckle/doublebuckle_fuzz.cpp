// A stream of DoubleBuckle messages, scene records, user events, button presses and taps into a fresh
// table of the region the input names: every record is refused or taken whole, never an access outside
// the table's arrays, whatever the order and the bytes.
//
// Input: byte 0 picks the region; then records of [kind][sub or status][size][size bytes]. Kind bit 0
// set means a scene record, bit 1 pads the record to its full size, bit 2 presses a play button, bit 3
// a sort, no-bomb, result or table button, bit 5 a user event, bit 6 taps or drags on the hand; bit 4
// lets 1.5 s pass.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/support/climbing_fuzz.h"
#include "fuzz/support/table_fuzz.h"
#include "games/climbing/doublebuckle/doublebuckle_register.h"
#include "games/climbing/doublebuckle/doublebuckle_scene.h"
#include "host/bridge.h"

namespace {

namespace db = doublebuckle;

// A host that answers only the channel id, which picks the table's region.
class RegionHost : public host::Bridge {
public:
    bool has(host::Call call) const override { return call == host::Call::GetChannelID; }
    std::string doGetChannelID() override { return std::to_string(channel); }
    int channel = 0;
};

constexpr int kChannels[] = {15, 13, 10, 14, 20};

constexpr uint16_t kSubs[] = {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116};

size_t FullSize(uint16_t sub) {
    switch (sub) {
    case db::SUB_S_DISPATCH_CARD:
        return db::kSizeDispatchCard;
    case db::SUB_S_SWAP_ROOM_SCORE:
    case db::SUB_S_OUT_CARD:
        return sub == db::SUB_S_OUT_CARD ? db::kSizeOutCard : sk::kSizeSwapRoomScore;
    case db::SUB_S_BEGIN_OUT_CARD:
        return sk::kSizeBeginOutCard;
    case db::SUB_S_PASS_CARD:
        return sk::kSizePassCard;
    case db::SUB_S_SET_TRUSTEE:
        return sk::kSizeSetTrustee;
    case db::SUB_S_FRIEND_CARDS:
        return sk::kSizeFriendCards;
    case db::SUB_S_LEFT_CARDS:
        return sk::kSizeLeftCards;
    case db::SUB_S_BALANCE:
        return sk::kSizeBalance;
    case db::SUB_S_USER_SCORE:
        return sk::kSizeUserScore;
    case db::SUB_S_MODE_CONFIG:
        return db::kSizeModeConfig;
    case db::SUB_S_BOMB_BONUS:
        return sk::kSizeBombBonus;
    case db::SUB_S_BOMB_SCORE:
        return sk::kSizeBombScore;
    case db::SUB_S_OUT_BONUS_BOMB:
        return db::kSizeOutBonusBomb;
    default:
        return 4;
    }
}

void Press(DoubleBuckleScene& t, uint8_t which) {
    switch (which % 12) {
    case 0:
        t.OnSortBtnClick(DoubleBuckleScene::kTagSortCount);
        break;
    case 1:
        t.OnSortBtnClick(DoubleBuckleScene::kTagSortValue);
        break;
    case 2:
        t.OnNoBombOk();
        break;
    case 3:
        t.OnNoBombCancel();
        break;
    case 4:
        t.OnContinueBtnClick();
        break;
    case 5:
        t.OnChangeSitBtnClick();
        break;
    case 6:
        t.OnReadyBtnClick();
        break;
    case 7:
        t.OnButtonInvite(which >> 4);
        break;
    case 8:
        t.OnCancelTrusteeClick();
        break;
    case 9:
        t.ShowRecorder();
        break;
    case 10:
        t.HideRecorder();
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
    static RegionHost regionHost;
    qmfuzz::tableProcess("climbing_doublebuckle", [] { doublebuckle::registerGameKinds(); });
    if (size == 0) return 0;
    host::setBridge(&regionHost);
    regionHost.channel = kChannels[data[0] % 5];
    qmfuzz::FreshTable world(4, 100);
    if (data[0] & 0x80) CGlobalUnits::getInstance()->m_ServerConfig.dwServerRule = SERVER_RULE_FRIEND;
    DoubleBuckleScene* table = world.start<DoubleBuckleScene>(doublebuckle::kKindID, 4);
    if (!table) return 0;
    for (int c = 0; c < 4; ++c)
        table->EventUserEnter(c);
    const qmfuzz::ClimbingFeed feed{db::kStatusPlay, db::kSizeStatusPlay, kSubs, sizeof kSubs / sizeof kSubs[0]};
    qmfuzz::FeedClimbingTable(world, *table, data, size, 1, feed, FullSize, Press);
    return 0;
}
