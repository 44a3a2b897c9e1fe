#pragma once
// The application object: what the engine calls once at launch and whenever the app goes to the
// background or comes back. Launch sets up the view and the design resolution, the frame rate and the
// host's entry points, and runs the first scene (the login screen when its module has registered it,
// an empty scene until then). Main thread only.
#include <optional>
#include <string>

namespace app {

// The drawing surface's attributes the engine asks for.
struct GLContextAttrs {
    int redBits = 0, greenBits = 0, blueBits = 0, alphaBits = 0, depthBits = 0, stencilBits = 0;
};

// The window the stage is shown in. Headless: only its title, its frame size in pixels and whether the
// engine's statistics are displayed. A platform shell may install one before launch; otherwise launch
// makes the default one.
struct GLView {
    std::string title;
    float width = 0;
    float height = 0;
    bool displayStats = false;
};

} // namespace app

class AppDelegate {
public:
    static constexpr const char* kViewTitle = "qimoragame";
    static constexpr float kDefaultViewWidth = 1000.f;
    static constexpr float kDefaultViewHeight = 562.f;
    // Frames wider than this (width / height) are stretched to fit; narrower ones show the whole
    // design area with bars.
    static constexpr double kExactFitRatio = 1.5;
    static constexpr double kFrameInterval = 1.0 / 60.0;

    AppDelegate() = default;
    virtual ~AppDelegate() = default;

    virtual void initGLContextAttrs();
    virtual bool applicationDidFinishLaunching();
    virtual void applicationDidEnterBackground();
    virtual void applicationWillEnterForeground();
    // The process is about to end: the global state is never destroyed, so what it must keep (the
    // per-game click counts) is saved here.
    virtual void applicationWillTerminate();

    static const app::GLContextAttrs& getGLContextAttrs();
    static void setGLContextAttrs(const app::GLContextAttrs& attrs);
    static const std::optional<app::GLView>& getOpenGLView();
    static void setOpenGLView(std::optional<app::GLView> view);
};
