/*
 * Ties the client's modules together at start-up through one function that calls each module's own
 * registration in turn. The frame and the lobby come first, then the game families from landlord
 * to tractor. The calls take no arguments and no result is looked at, so whatever a module
 * registers is kept outside this function. In the desktop client, main calls it after reading the
 * options and before the application object launches, and the launch then asks for the login scene
 * by its id.
 */
#include "app/app_modules.h"

#include "frame/game_frame_scene.h"
#include "games/climbing/datong/datong_register.h"
#include "games/climbing/doublebuckle/doublebuckle_register.h"
#include "games/climbing/liangbang/liangbang_register.h"
#include "games/climbing/rereza_lbf/xjlbf_register.h"
#include "games/climbing/rereza_sbf/xjsbf_register.h"
#include "games/climbing/rule_panels/climbing_rule_panels.h"
#include "games/climbing/riviviro_510k/yk510k_register.h"
#include "games/climbing/sk/sk_register.h"
#include "games/climbing/zivized_djt/djt_register.h"
#include "games/landlord/land_register.h"
#include "games/mahjong/dadar/dadar_mj_scene.h"
#include "games/mahjong/duqiao/duqiao_mj_scene.h"
#include "games/mahjong/lishui/lishui_mj_scene.h"
#include "games/mahjong/longyou/longyou_mj_scene.h"
#include "games/mahjong/pingyang/pingyang_mj_scene.h"
#include "games/mahjong/quzhou/quzhou_mj_scene.h"
#include "games/mahjong/razevurud/razevurud_mj_scene.h"
#include "games/mahjong/redizovu/redizovu_mj_scene.h"
#include "games/mahjong/rerudo/lhmj_mj_scene.h"
#include "games/mahjong/raroruz/raroruz_mj_scene.h"
#include "games/mahjong/rirodaz/rirodaz_mj_scene.h"
#include "games/mahjong/rereza/xjmj_register.h"
#include "games/mahjong/riviviro/riviviro_mj_loading_layer.h"
#include "games/mahjong/riviviro/riviviro_mj_scene.h"
#include "games/mahjong/riridi/riridi_mj_scene.h"
#include "games/mahjong/shengzhou/shengzhou_mj_scene.h"
#include "games/mahjong/xiangshan/xiangshan_mj_scene.h"
#include "games/mahjong/zidazo/zidazo_mj_scene.h"
#include "games/mahjong/zivized/zivized_mj_scene.h"
#include "games/niuniu/nn_scenes.h"
#include "games/shedding/pingyang_sft/pingyang_sft_register.h"
#include "games/shedding/razevurud_sk/razevurud_sk_register.h"
#include "games/shedding/redizovu_sft/redizovu_sft_register.h"
#include "games/partner/rereza_dodeda/rereza_dodeda_register.h"
#include "games/partner/rerudo_forty/rerudo_forty_register.h"
#include "games/partner/rirodaz_duzar/rirodaz_duzar_register.h"
#include "games/partner/riviviro_vov/riviviro_vov_register.h"
#include "games/tractor/zaveriv/zaveriv_register.h"
#include "games/shisanshui/shisanshui_register.h"
#include "games/tractor/doru/doru_register.h"
#include "games/tractor/razevurud_hw/razevurud_hw_register.h"
#include "games/tractor/redizovu_dodeda/redizovu_dodeda_register.h"
#include "games/tractor/rezav/rezav_register.h"
#include "games/tractor/riridi_hw/riridi_hw_register.h"
#include "games/tractor/vaded/vaded_register.h"
#include "games/wildcard/raduzov_mj/raduzov_mj_scene.h"
#include "games/wildcard/reredo_mj/reredo_mj_scene.h"
#include "games/wildcard/reredo_wh/reredo_wh_scene.h"
#include "games/wildcard/zivized_wh/zivized_wh_scene.h"
#include "lobby/dialogs/dialog_layer.h"
#include "lobby/friend_registry.h"
#include "lobby/logon_scene.h"
#include "lobby/lucky_layer.h"
#include "lobby/plaza_scene.h"
#include "lobby/shop_register.h"
#include "lobby/user_info_register.h"

// The lower layers declare the entry points; each module above them fills its own in here, once, before
// the first scene runs.
void registerAppModules() {
    // This runs before the launch sets the stage's frame size, design resolution and frame
    // interval, so code reached from here can't count on those values yet. The function keeps no
    // flag against a second run; main's single call is what makes it happen once.
    GameFrameScene::registerMaker();
    LucklyLayer::registerWithFrame();
    RegisterCommonDialogs();
    PlazaScene::RegisterScenes();
    // The launch depends on this one: it switches to SceneId::Logon, and when that switch fails it
    // logs a line, runs an empty scene and still returns true. Without this call the client would
    // therefore start and step frames with no login screen, and report no error.
    LogonScene::RegisterScene();
    RegisterAccountLayers();
    RegisterCommerceLayers();
    RegisterSocialScreens();
    landlord::registerGameKinds();
    mahjong::registerXiangShanGameKinds();
    mahjong::registerQuZhouGameKinds();
    mahjong::registerRediZovuGameKinds();
    mahjong::registerDuQiaoGameKinds();
    mahjong::registerRerUdoGameKinds();
    mahjong::registerLiShuiGameKinds();
    mahjong::registerPingYangGameKinds();
    mahjong::registerRirOdazGameKinds();
    mahjong::registerRaroRuzGameKinds();
    mahjong::registerXjmjGameKinds();
    // Registers a loading layer, not game kinds; the game kinds of the same folder have their own
    // call further down, and neither replaces the other.
    mahjong::registerRiviViroMJLoadingLayer();
    mahjong::registerShengZhouGameKinds();
    mahjong::registerRiriDiGameKinds();
    mahjong::registerDadArGameKinds();
    mahjong::registerRazevUrudGameKinds();
    mahjong::registerLongYouGameKinds();
    mahjong::registerRiviViroGameKinds();
    mahjong::registerZidAzoGameKinds();
    mahjong::registerZivIzedGameKinds();
    // Many of the calls from here on share one function name and differ only in the namespace. A
    // copied line that keeps its old qualifier still compiles, but runs one module's registration
    // twice and the new one's not at all.
    niuniu::registerGameKinds();
    DYSFT::registerGameKinds();
    PYSFT::registerGameKinds();
    CSSK::registerGameKinds();
    riviviro_510k::registerGameKinds();
    climbing_sk::registerGameKinds();
    doublebuckle::registerGameKinds();
    datong::registerGameKinds();
    zivized_djt::registerGameKinds();
    xjsbf::registerGameKinds();
    xjlbf::registerGameKinds();
    liangbang::registerGameKinds();
    // Rule panels of the climbing games, registered apart from the game kinds above.
    climbing_rule_panels::registerPanels();
    shisanshui::registerGameKinds();
    partner::registerRereZaDodeDaGameKinds();
    partner::registerRirOdazDuZarGameKinds();
    partner::registerRiviViroVOVGameKinds();
    // The namespace doesn't follow the folder here: the header sits under games/tractor, beside
    // modules that use the tractor namespace.
    kq_zaveriv::registerZaverivGameKinds();
    partner::registerRerUdoFortyGameKinds();
    tractor::registerRazevUrudHWGameKinds();
    tractor::registerRiriDiHWGameKinds();
    wildcard::registerZivizedWHGameKinds();
    wildcard::registerRaduzovMJGameKinds();
    wildcard::registerReredoWHGameKinds();
    wildcard::registerReredoMJGameKinds();
    tractor::registerREZAVGameKinds();
    tractor::registerDORUGameKinds();
    tractor::registerVADEDGameKinds();
    tractor::registerRediZovuDodeDaGameKinds();
}
