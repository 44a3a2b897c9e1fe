#include "lobby/friend_registry.h"

#include "frame/chat_view.h"
#include "frame/frame_hooks.h"
#include "lobby/friend_layer.h"
#include "lobby/plaza_layers.h"

void RegisterSocialScreens() {
    ChatView::RegisterFrameHooks();
    plaza_layers::registerLayerMaker(plaza_layers::kFriends, [](const plaza_layers::LayerArgs&) -> gx::Node* {
        return FriendLayer::create();
    });
    frame_hooks::editHooks().friendLayer = [](gx::Node* parent, int z) {
        if (FriendLayer* layer = FriendLayer::create()) parent->addChild(layer, z);
    };
}
