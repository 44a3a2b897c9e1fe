/*
 * Registers the factories through which the lobby and the table frame open the social screens.
 * Makers filed under a screen name hand back whatever create returns, null included, and leave
 * adding the node to their caller. The frame hooks add the screen to the given parent at the given
 * z order themselves, and add nothing when create returns null.
 */
#include "lobby/friend_registry.h"

#include "frame/chat_view.h"
#include "frame/frame_hooks.h"
#include "lobby/friend_layer.h"
#include "lobby/friend_room_layer.h"
#include "lobby/invite_friend_layer.h"
#include "lobby/match_layer.h"
#include "lobby/plaza_layers.h"

void RegisterSocialScreens() {
    ChatView::RegisterFrameHooks();
    plaza_layers::registerLayerMaker(plaza_layers::kFriends, [](const plaza_layers::LayerArgs&) -> gx::Node* {
        return FriendLayer::create();
    });
    plaza_layers::registerLayerMaker(plaza_layers::kFriendRoom,
                                     [](const plaza_layers::LayerArgs& args) -> gx::Node* {
                                         return FriendRoomLayer_New::create(args.first);
                                     });
    plaza_layers::registerLayerMaker(plaza_layers::kMatch,
                                     [](const plaza_layers::LayerArgs& args) -> gx::Node* {
                                         // Exactly 2 is passed on as the second argument; anything
                                         // else, such as 0 or 7, becomes 1.
                                         return MatchLayer::Create(args.first, args.second == 2 ? 2 : 1);
                                     });
    frame_hooks::editHooks().friendLayer = [](gx::Node* parent, int z) {
        if (FriendLayer* layer = FriendLayer::create()) parent->addChild(layer, z);
    };
    frame_hooks::editHooks().inviteLayer = [](gx::Node* parent, int z, int serverId, int table,
                                              const std::string& key) {
        if (InviteFriendLayer* layer = InviteFriendLayer::create(serverId, table, key))
            parent->addChild(layer, z);
    };
}
