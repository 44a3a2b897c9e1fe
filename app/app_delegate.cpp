#include "app/app_delegate.h"

#include "core/services/android_func.h"
#include "core/services/pay_handle.h"
#include "core/state/global_units.h"
#include "core/state/scene_switch.h"
#include "core/util/qm_log.h"
#include "engine/main_queue.h"
#include "engine/scene.h"
#include "engine/stage.h"

namespace {

app::GLContextAttrs& contextAttrs() {
    static app::GLContextAttrs attrs;
    return attrs;
}

std::optional<app::GLView>& openGLView() {
    static std::optional<app::GLView> view;
    return view;
}

} // namespace

const app::GLContextAttrs& AppDelegate::getGLContextAttrs() { return contextAttrs(); }
void AppDelegate::setGLContextAttrs(const app::GLContextAttrs& attrs) { contextAttrs() = attrs; }
const std::optional<app::GLView>& AppDelegate::getOpenGLView() { return openGLView(); }
void AppDelegate::setOpenGLView(std::optional<app::GLView> view) { openGLView() = std::move(view); }

void AppDelegate::initGLContextAttrs() { setGLContextAttrs({8, 8, 8, 8, 24, 8}); }

bool AppDelegate::applicationDidFinishLaunching() {
    gx::Stage& stage = gx::Stage::instance();
    if (!openGLView()) openGLView() = app::GLView{kViewTitle, kDefaultViewWidth, kDefaultViewHeight, false};
    app::GLView& view = *openGLView();
    stage.setFrameSize(view.width, view.height);

    const double ratio = view.height > 0 ? static_cast<double>(view.width) / view.height : 0.0;
    stage.setDesignResolutionSize(gx::Stage::kDesignWidth, gx::Stage::kDesignHeight,
                                  ratio < kExactFitRatio ? gx::ResolutionPolicy::SHOW_ALL
                                                         : gx::ResolutionPolicy::EXACT_FIT);
    view.displayStats = false;
    stage.setAnimationInterval(kFrameInterval);

    CAndroidFunc::registerEntryPoints();
    PayHandle::registerEntryPoint();

    // The login screen registers itself as the first scene; without it the client still runs.
    if (!scene_switch::switchTo(scene_switch::SceneId::Logon)) {
        QMLog::logInfo("start-up: no login screen registered, running an empty scene");
        stage.runWithScene(gx::Scene::create());
    }
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    gx::Stage::instance().stopAnimation();
    CGlobalUnits::getInstance()->PauseSoundAndMusic();
}

void AppDelegate::applicationWillEnterForeground() {
    gx::Stage::instance().startAnimation();
    // The host's calls that came in while away (an accepted invitation, a payment result) wait on the
    // main queue, which a stopped loop does not run: apply them before looking at what is pending.
    gx::runPostedTasks();
    CGlobalUnits* g = CGlobalUnits::getInstance();
    g->ResumeSoundAndMusic();
    // A payment whose callback was lost while away is still asked for.
    PayHandle* pay = PayHandle::getInstance();
    if (pay->isPayPending()) pay->payCallBack(0);
    if (g->m_nInviteServerID != 0) g->EnterInviteRoom(g->m_nInviteServerID);
}

void AppDelegate::applicationWillTerminate() { CGlobalUnits::getInstance()->saveGameChickCount(); }
