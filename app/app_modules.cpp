#include "app/app_modules.h"

#if defined(QM_APP_HAVE_LANDLORD) && __has_include("games/landlord/land_register.h")
#include "games/landlord/land_register.h"
#define QM_APP_LANDLORD 1
#endif
#if defined(QM_APP_HAVE_NIUNIU) && __has_include("games/niuniu/nn_scenes.h")
#include "games/niuniu/nn_scenes.h"
#define QM_APP_NIUNIU 1
#endif

void registerAppModules() {
#ifdef QM_APP_LANDLORD
    landlord::registerGameKinds();
#endif
#ifdef QM_APP_NIUNIU
    niuniu::registerGameKinds();
#endif
}
