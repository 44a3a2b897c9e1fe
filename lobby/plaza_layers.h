#pragma once
// The lobby's function screens (shop, bank, friends, friend rooms, matches, records, activities,
// settings, user information, quick recharge) come from their own modules, which register a maker
// under the screen's class name at start-up. The lobby and the table list open them by that name; a name
// without a maker, or a maker that builds nothing, opens nothing, exactly as a screen whose
// initialisation failed.
//
//     plaza_layers::registerLayerMaker(plaza_layers::kShop, [](const plaza_layers::LayerArgs&) {
//         return ShopLayer::create();                  // autoreleased and initialised, or null
//     });
//     gx::Node* shop = plaza_layers::makeLayer(plaza_layers::kShop);
//
// Main thread only.
#include <functional>
#include <string>

namespace gx {
class Node;
}

namespace plaza_layers {

// What a screen is opened with; each maker reads the members its screen takes.
struct LayerArgs {
    int first = 0;  // exchange: item; friend rooms and matches: game kind; bank: room flag; activity: index
    int second = 0; // matches: 1 timed, 2 knock-out; activity pop-up: count; ticker: mode
};

using LayerMaker = std::function<gx::Node*(const LayerArgs& args)>;

// An empty maker removes the registration.
void registerLayerMaker(const std::string& name, LayerMaker maker);
bool hasLayerMaker(const std::string& name);
// The maker's layer (autoreleased), or null when there is no maker or it made nothing.
gx::Node* makeLayer(const std::string& name, const LayerArgs& args = {});
// Forgets every maker (tests start clean).
void clearLayerMakers();

// A layer of the lobby's own module: made, set up, initialised; autoreleased, or null when init fails.
template <class T, class Setup> T* BuildLayer(Setup&& setup) {
    T* layer = new T();
    setup(*layer);
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

inline constexpr const char* kUserInfo = "UserInfoScene";
inline constexpr const char* kFriends = "FriendLayer";
inline constexpr const char* kFriendRoom = "FriendRoomLayer_New";
inline constexpr const char* kRecords = "ZhangDanLayer";
inline constexpr const char* kProps = "PropScene";
inline constexpr const char* kActivity = "ActiveLayer";
inline constexpr const char* kActivityContent = "ActiveContentLayer";
inline constexpr const char* kExchange = "ExchengeScene";
inline constexpr const char* kShop = "ShopLayer";
inline constexpr const char* kSettings = "SetingLayer";
inline constexpr const char* kService = "ServiceLayer";
inline constexpr const char* kBank = "BankLayer";
inline constexpr const char* kMatch = "MatchLayer";
inline constexpr const char* kQuickRecharge = "QuickRechageLayer";

} // namespace plaza_layers
