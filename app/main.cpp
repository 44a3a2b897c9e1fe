// The desktop client: the application object on the engine stand-in, headless. The stage is stepped in
// real time at the frame interval until the loop ends (by the client, by a frame or time limit given on
// the command line, or by SIGINT / SIGTERM); the application's exit hook runs before the program ends.
//
//   qimoragame [--frames N] [--seconds S] [--frame WIDTHxHEIGHT]
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/app_delegate.h"
#include "app/app_modules.h"
#include "engine/main_queue.h"
#include "engine/stage.h"

namespace {

volatile std::sig_atomic_t g_stopRequested = 0;

void onStopSignal(int) { g_stopRequested = 1; }

struct Options {
    long frames = 0;    // 0: no limit
    double seconds = 0; // 0: no limit
    float width = 0, height = 0;
};

void usage(const char* program) {
    std::fprintf(stderr, "usage: %s [--frames N] [--seconds S] [--frame WIDTHxHEIGHT]\n", program);
}

bool parsePositive(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end != text && *end == '\0' && out > 0;
}

bool parseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return false;
        const char* value = argv[++i];
        double number = 0;
        if (arg == "--frames") {
            if (!parsePositive(value, number)) return false;
            o.frames = static_cast<long>(number);
        } else if (arg == "--seconds") {
            if (!parsePositive(value, number)) return false;
            o.seconds = number;
        } else if (arg == "--frame") {
            float w = 0, h = 0;
            char extra = 0;
            if (std::sscanf(value, "%fx%f%c", &w, &h, &extra) != 2 || w <= 0 || h <= 0) return false;
            o.width = w;
            o.height = h;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        usage(argv[0]);
        return 2;
    }
    std::signal(SIGINT, onStopSignal);
    std::signal(SIGTERM, onStopSignal);

    if (options.width > 0)
        AppDelegate::setOpenGLView(
            app::GLView{AppDelegate::kViewTitle, options.width, options.height, false});

    registerAppModules();
    AppDelegate application;
    application.initGLContextAttrs();
    if (!application.applicationDidFinishLaunching()) return 1;

    gx::Stage& stage = gx::Stage::instance();
    static int loopWatch = 0;
    long frames = 0;
    stage.scheduler().scheduleUpdate(
        [&](float) {
            ++frames;
            if (g_stopRequested || (options.frames > 0 && frames >= options.frames) ||
                (options.seconds > 0 && stage.getTotalTime() >= options.seconds))
                stage.end();
        },
        &loopWatch, 0, false);
    stage.mainLoop();

    application.applicationWillTerminate();
    gx::clearPostedTasks();
    std::printf("qimoragame: %ld frames, %.2f s\n", frames, stage.getTotalTime());
    return 0;
}
