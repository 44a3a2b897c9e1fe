// The lobby screens' web replies: byte 0 picks the screen (user information, props, game records, quick
// buy, exchange, matches), made fresh for the input on a fresh scene; then a run of replies, each a
// request id byte, a 16-bit length and that many bytes of body (as many as are left), posted as the HTTP
// client posts them. Whatever the bodies, the screen shows them or refuses them without a crash, a leak
// or an overflow, and leaves with its scene.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/state/global_units.h"
#include "core/state/message_center.h"
#include "engine/json.h"
#include "engine/main_queue.h"
#include "fuzz/support/table_fuzz.h"
#include "lobby/dialogs/dialog_layer.h"
#include "lobby/exchange_scene.h"
#include "lobby/match_layer.h"
#include "lobby/prop_scene.h"
#include "lobby/quick_buy_layer.h"
#include "lobby/record_layer.h"
#include "lobby/user_info_scene.h"

namespace {

// Web request ids go up to the forties; a few beyond reach the "unknown id" paths.
constexpr int kIds = 64;

void setUpOnce() {
    qmfuzz::tableProcess("lobby_web", [] { RegisterCommonDialogs(); });
}

gx::Node* makeScreen(uint8_t which) {
    switch (which % 6) {
    case 0:
        return UserInfoScene::create();
    case 1:
        return PropScene::create();
    case 2:
        return ZhangDanLayer::create();
    case 3:
        return QuickBuyLayer::create();
    case 4:
        return ExchengeScene::Create(which >> 3);
    default:
        return MatchLayer::Create(which >> 3, (which >> 6) & 1);
    }
}

void resetState() {
    CGlobalUnits* g = CGlobalUnits::getInstance();
    g->m_UserPropMap.clear();
    g->m_ShopList.clear();
    g->m_PapoMatchList.clear();
    g->m_MatchList.clear();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    setUpOnce();
    qmfuzz::FreshTable world(0, 0);
    resetState();
    if (gx::Node* screen = makeScreen(data[0])) world.scene()->addChild(screen);
    size_t at = 1;
    while (at + 3 <= size) {
        const int id = data[at] % kIds;
        size_t length = size_t(data[at + 1] | data[at + 2] << 8);
        at += 3;
        length = std::min(length, size - at);
        auto tree =
            gx::JsonDocument::parse(std::string_view(reinterpret_cast<const char*>(data + at), length));
        at += length;
        if (tree)
            CMessageCenter::getInstance()->Notify(
                CNotification::CreateOwned<gx::JsonDocument>(NOTIFY_KIND_HTTP, id, tree.release()));
        else
            CMessageCenter::getInstance()->Notify(CNotification::Create(NOTIFY_KIND_HTTP, id));
        world.step(1.f / 60);
    }
    // Whatever the replies started runs its course, then the screen goes with its scene.
    world.step(6.f);
    gx::runPostedTasks();
    gx::clearPostedTasks();
    return 0;
}
