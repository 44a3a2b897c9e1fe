#pragma once
// Frame sequences and the action that plays them on a sprite.
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/sprite_frame_cache.h"
#include "engine/types.h"

namespace gx {

class Animation : public Ref {
public:
    static Animation* create();
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops = 1);

    // Frames "<folder>/1.png" .. "<folder>/<Frames>.png" as named by "<folder>/data.plist" ("Frames",
    // and optionally "AnchorPointX" / "AnchorPointY" returned through `anchor`). Null when the plist is
    // missing or names no frames.
    static Animation* createFromFolder(const std::string& folder, float delayPerUnit, Vec2* anchor = nullptr);
    // A strip picture cut into `count` equal cells, left to right (or top to bottom). Null when the
    // picture's size is unknown or count is not above 0.
    static Animation* createFromStrip(const std::string& file, int count, float delayPerUnit,
                                      bool vertical = false);
    // Frames from the frame cache named by a printf pattern ("boom_%d.png") for first..last. Null when
    // one of them is missing.
    static Animation* createFromFrameNames(const std::string& pattern, int first, int last,
                                           float delayPerUnit);

    void addSpriteFrame(SpriteFrame* frame);
    // The whole picture as one frame; false (nothing added) when the picture does not exist.
    bool addSpriteFrameWithFile(const std::string& file);
    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return frames_; }
    void setDelayPerUnit(float d) { delay_ = d; }
    float getDelayPerUnit() const { return delay_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    unsigned getLoops() const { return loops_; }
    void setRestoreOriginalFrame(bool r) { restore_ = r; }
    bool getRestoreOriginalFrame() const { return restore_; }
    // One pass over every frame.
    float getDuration() const { return delay_ * static_cast<float>(frames_.size()); }
    Animation* clone() const;

private:
    std::vector<RefPtr<SpriteFrame>> frames_;
    float delay_ = 0.f;
    unsigned loops_ = 1;
    bool restore_ = false;
};

// Shows the animation's frames on a sprite, each for the animation's delay, `loops` times over.
class Animate : public ActionInterval {
public:
    // Null without an animation.
    static Animate* create(Animation* animation);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Animate* clone() const override;
    Animate* reverse() const override;
    Animation* getAnimation() const { return animation_.get(); }
    // Index of the frame shown now, -1 before the first.
    int getCurrentFrameIndex() const { return current_; }

private:
    RefPtr<Animation> animation_;
    RefPtr<SpriteFrame> original_;
    int current_ = -1;
};

} // namespace gx
