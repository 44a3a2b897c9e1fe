#include "lobby/shop_register.h"

#include "lobby/activity_layers.h"
#include "lobby/exchange_scene.h"
#include "lobby/plaza_layers.h"
#include "lobby/prop_scene.h"
#include "lobby/quick_recharge_layer.h"
#include "lobby/record_layer.h"
#include "lobby/shop_layer.h"

void RegisterCommerceLayers() {
    using plaza_layers::LayerArgs;
    plaza_layers::registerLayerMaker(plaza_layers::kShop,
                                     [](const LayerArgs&) -> gx::Node* { return ShopLayer::create(); });
    plaza_layers::registerLayerMaker(plaza_layers::kQuickRecharge, [](const LayerArgs&) -> gx::Node* {
        return QuickRechageLayer::create();
    });
    plaza_layers::registerLayerMaker(plaza_layers::kExchange, [](const LayerArgs& args) -> gx::Node* {
        return ExchengeScene::Create(args.first);
    });
    plaza_layers::registerLayerMaker(plaza_layers::kProps,
                                     [](const LayerArgs&) -> gx::Node* { return PropScene::create(); });
    plaza_layers::registerLayerMaker(plaza_layers::kActivity,
                                     [](const LayerArgs&) -> gx::Node* { return ActiveLayer::create(); });
    plaza_layers::registerLayerMaker(plaza_layers::kActivityContent, [](const LayerArgs& args) -> gx::Node* {
        ActiveContentLayer* popup = ActiveContentLayer::create();
        if (popup) popup->SetContentInfo(args.first, args.second);
        return popup;
    });
    plaza_layers::registerLayerMaker(plaza_layers::kRecords,
                                     [](const LayerArgs&) -> gx::Node* { return ZhangDanLayer::create(); });
}
