#include "lobby/user_info_register.h"

#include "lobby/bank_layer.h"
#include "lobby/plaza_layers.h"
#include "lobby/service_layer.h"
#include "lobby/setting_layer.h"
#include "lobby/user_info_scene.h"

void RegisterAccountLayers() {
    using plaza_layers::LayerArgs;
    plaza_layers::registerLayerMaker(plaza_layers::kUserInfo,
                                     [](const LayerArgs&) -> gx::Node* { return UserInfoScene::create(); });
    plaza_layers::registerLayerMaker(plaza_layers::kSettings, [](const LayerArgs&) -> gx::Node* {
        return plaza_layers::BuildLayer<SetingLayer>([](SetingLayer&) {});
    });
    plaza_layers::registerLayerMaker(plaza_layers::kService,
                                     [](const LayerArgs&) -> gx::Node* { return ServiceLayer::create(); });
    plaza_layers::registerLayerMaker(plaza_layers::kBank, [](const LayerArgs& args) -> gx::Node* {
        return plaza_layers::BuildLayer<BankLayer>([&](BankLayer& bank) {
            bank.SetMode(args.first == 1 ? BankLayer::kModeRoom : BankLayer::kModeLobby);
        });
    });
}
