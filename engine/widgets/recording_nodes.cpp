/*
 * Keeps the state of a web view and a particle emitter without drawing either, and writes a blank
 * picture for a screen capture. The emitter reads its settings once in create, then only counts
 * time in update until its duration is over.
 */
#include "engine/widgets/recording_nodes.h"

#include "engine/files.h"
#include "engine/files_log.h"
#include "engine/image.h"
#include "engine/main_queue.h"
#include "engine/plist.h"
#include "engine/stage.h"

namespace gx {

ui::WebView* ui::WebView::create() { return makeWidget<WebView>(); }

void ui::WebView::loadURL(const std::string& url) { url_ = url; }

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile) {
    if (!FileUtils::instance().isFileExist(plistFile)) {
        log("particle: %s is missing", plistFile.c_str());
        return nullptr;
    }
    auto* p = new ParticleSystemQuad();
    p->init();
    p->autorelease();
    p->file_ = plistFile;
    // Keys the file lacks keep the member defaults: an endless duration and a total of 0.
    const ValueMap m = getValueMapFromFile(plistFile);
    if (auto it = m.find("duration"); it != m.end()) p->duration_ = it->second.asFloat();
    if (auto it = m.find("maxParticles"); it != m.end()) p->total_ = it->second.asInt();
    return p;
}

void ParticleSystemQuad::resetSystem() {
    active_ = true;
    elapsed_ = 0.f;
}

void ParticleSystemQuad::stopSystem() { active_ = false; }

void ParticleSystemQuad::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystemQuad::update(float dt) {
    // A negative duration never ends; a duration of 0 ends on the first active update.
    if (!active_ || duration_ < 0.f) return;
    elapsed_ += dt;
    if (elapsed_ < duration_) return;
    active_ = false;
    // Without auto-remove the update stays scheduled, so resetSystem can start the emitter again.
    if (autoRemove_) {
        unscheduleUpdate();
        removeFromParent();
    }
}

void captureScreen(std::function<void(bool, const std::string&)> afterCaptured, const std::string& filename) {
    std::string path = filename;
    if (path.empty() || path[0] != '/') path = FileUtils::instance().getWritablePath() + filename;
    const Size design = Stage::instance().getDesignResolutionSize();
    Image img;
    img.width = std::max(1, static_cast<int>(design.width));
    img.height = std::max(1, static_cast<int>(design.height));
    img.rgba.assign(static_cast<size_t>(img.width) * img.height * 4, 0);
    // Every fourth byte is alpha; 255 turns the zeroed picture opaque black.
    for (size_t i = 3; i < img.rgba.size(); i += 4)
        img.rgba[i] = 255;
    const bool ok = !filename.empty() && saveImagePng(img, path);
    // Posted even on failure, so the callback hears about an empty name or a failed write too.
    post([cb = std::move(afterCaptured), ok, path] {
        if (cb) cb(ok, path);
    });
}

} // namespace gx
