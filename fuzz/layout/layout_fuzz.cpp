// Layout file text in: a tree or null with a log line, never a crash, a hang or a runaway tree.
#include "engine/files.h"
#include "engine/files_log.h"
#include "engine/layout.h"
#include "engine/ref.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        gx::setLogSink([](const std::string&) {});
        return true;
    }();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Served as a file too, so that embedded files (including itself) go through the loader's checks.
    gx::FileUtils::instance().addOverlayFile("Fuzz/Self.layout.json", text);
    if (gx::Node* n = gx::LayoutLoader::createNodeFromText(text, "fuzz")) (void)n->getChildrenCount();
    if (gx::LayoutTimeline* t = gx::LayoutLoader::createTimelineFromText(text, "fuzz")) {
        t->gotoFrameAndPlay(0, true);
        (void)t->getCurrentFrame();
    }
    gx::ReleasePool::instance().drain();
    return 0;
}
