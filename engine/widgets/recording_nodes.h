#pragma once
// Nodes whose real work happens outside a headless engine, kept as records of what was asked: the web
// view (address, rectangle), the particle emitter (file, settings, running state) and the screen capture
// (a picture file written, then the callback).
#include <functional>
#include <string>

#include "engine/widgets/widget.h"

namespace gx {
namespace ui {

class WebView : public Widget {
public:
    static WebView* create();

    void loadURL(const std::string& url);
    const std::string& getURL() const { return url_; }
    void reload() { ++reloads_; }
    int getReloadCount() const { return reloads_; }
    void setScalesPageToFit(bool on) { scalesToFit_ = on; }
    bool getScalesPageToFit() const { return scalesToFit_; }
    // Where the page would be drawn: the view's box in design coordinates.
    Rect getShownRect() const { return getWorldBoundingBox(); }
    // Whether the page shows (the view is in the running scene and visible).
    bool isShown() const { return isRunning() && isVisibleInTree(); }

private:
    std::string url_;
    int reloads_ = 0;
    bool scalesToFit_ = false;
};

} // namespace ui

class ParticleSystemQuad : public Node {
public:
    enum class PositionType { FREE, RELATIVE, GROUPED };
    static constexpr float DURATION_INFINITY = -1.f;

    // Null (with a log line) when the particle file is missing.
    static ParticleSystemQuad* create(const std::string& plistFile);
    const std::string& getFile() const { return file_; }

    void setDuration(float seconds) { duration_ = seconds; }
    float getDuration() const { return duration_; }
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    void setPositionType(PositionType t) { positionType_ = t; }
    PositionType getPositionType() const { return positionType_; }
    void setTotalParticles(int n) { total_ = n; }
    int getTotalParticles() const { return total_; }
    void setEmissionRate(float r) { emissionRate_ = r; }
    float getEmissionRate() const { return emissionRate_; }

    // Emitting starts when the emitter enters the scene; a finite duration ends it (and removes the
    // emitter when auto-remove is on).
    void resetSystem();
    void stopSystem();
    bool isActive() const { return active_; }

    void onEnter() override;

private:
    void update(float dt) override;
    std::string file_;
    float duration_ = DURATION_INFINITY;
    float elapsed_ = 0.f;
    bool autoRemove_ = false;
    bool active_ = true;
    PositionType positionType_ = PositionType::FREE;
    int total_ = 0;
    float emissionRate_ = 0.f;
};

// Writes a picture of the screen (the design area; nothing is drawn, so it is blank) as PNG to the file
// (a relative name is taken in the writable folder), then calls back on a later step with the outcome
// and the full path.
void captureScreen(std::function<void(bool succeed, const std::string& outputFile)> afterCaptured,
                   const std::string& filename);

} // namespace gx
