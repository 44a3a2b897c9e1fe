#include "app/app_modules.h"

// Each module registers only when it is built into the program (QM_APP_HAVE_<LIBRARY>, from CMake).
#if defined(QM_APP_HAVE_FRAME) && __has_include("frame/game_frame_scene.h")
#include "frame/game_frame_scene.h"
#define QM_APP_FRAME 1
#endif
#if defined(QM_APP_HAVE_LOBBY) && __has_include("lobby/plaza_scene.h") &&                                    \
                                                __has_include("lobby/dialogs/dialog_layer.h")
#include "lobby/dialogs/dialog_layer.h"
#include "lobby/plaza_scene.h"
#define QM_APP_LOBBY 1
#if __has_include("lobby/friend_registry.h")
#include "lobby/friend_registry.h"
#define QM_APP_SOCIAL 1
#endif
#if __has_include("lobby/logon_scene.h")
#include "lobby/logon_scene.h"
#define QM_APP_LOGON 1
#endif
#endif
#if defined(QM_APP_HAVE_LANDLORD) && __has_include("games/landlord/land_register.h")
#include "games/landlord/land_register.h"
#define QM_APP_LANDLORD 1
#endif
#if defined(QM_APP_HAVE_NIUNIU) && __has_include("games/niuniu/nn_scenes.h")
#include "games/niuniu/nn_scenes.h"
#define QM_APP_NIUNIU 1
#endif

void registerAppModules() {
#ifdef QM_APP_FRAME
    GameFrameScene::registerMaker();
#endif
#ifdef QM_APP_LOBBY
    RegisterCommonDialogs();
    PlazaScene::RegisterScenes();
#endif
#ifdef QM_APP_SOCIAL
    RegisterSocialScreens();
#endif
#ifdef QM_APP_LOGON
    LogonScene::RegisterScene();
#endif
#ifdef QM_APP_LANDLORD
    landlord::registerGameKinds();
#endif
#ifdef QM_APP_NIUNIU
    niuniu::registerGameKinds();
#endif
}
