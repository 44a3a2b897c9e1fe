#pragma once
// Layout files: the screens and game tables are described in resources/<name>.layout.json (format in
// resources/README.md) and loaded by the name the code asks for, "Game/X/LandLayer.csb" being read from
// "Game/X/LandLayer.layout.json" through the file search paths. Widgets made here pass opacity and colour
// on to their children. A missing or malformed file gives null and a log line, never a partial tree.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/action.h"
#include "engine/node.h"

namespace gx {

// A layout's timeline: keyframes of node properties, run as an action on the layout's root. It sits
// still until played; a played range ends on its last frame, or starts over when looped.
class LayoutTimeline : public Action {
public:
    static constexpr int kFramesPerSecond = 60;

    struct Key {
        int frame = 0;
        std::vector<float> value; // position/scale: 2, rotation/opacity/visible: 1, color: 3
    };
    struct Track {
        std::string node;      // direct-child path from the root; "" is the root
        std::string property;  // position, scale, rotation, opacity, visible, color
        std::vector<Key> keys; // by frame
    };
    struct Animation {
        std::string name;
        int start = 0, end = 0;
    };

    static LayoutTimeline* create(int duration, std::vector<Track> tracks, std::vector<Animation> animations);

    void gotoFrameAndPlay(int startFrame, bool loop);
    void gotoFrameAndPlay(int startFrame, int endFrame, bool loop);
    void gotoFrameAndPause(int frame);
    // Plays a named range; false (nothing changes) for an unknown name.
    bool play(const std::string& animationName, bool loop);
    void pause() { playing_ = false; }
    void resume() { playing_ = true; }
    bool isPlaying() const { return playing_; }
    bool isLooping() const { return loop_; }
    int getCurrentFrame() const { return current_; }
    int getStartFrame() const { return start_; }
    int getEndFrame() const { return end_; }
    int getDuration() const { return duration_; }
    void setTimeSpeed(float speed) { speed_ = speed; }
    float getTimeSpeed() const { return speed_; }
    // Called each time a played range reaches its last frame.
    void setLastFrameCallFunc(std::function<void()> fn) { lastFrame_ = std::move(fn); }
    const std::vector<Animation>& getAnimations() const { return animations_; }

    LayoutTimeline* clone() const override;
    LayoutTimeline* reverse() const override { return clone(); }
    // Runs until stopped, like the editor's timelines.
    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;

private:
    void apply(int frame);

    int duration_ = 0;
    std::vector<Track> tracks_;
    std::vector<Animation> animations_;
    bool playing_ = false;
    bool loop_ = false;
    int start_ = 0, end_ = 0, current_ = 0;
    float time_ = 0.f; // frames since start, fractional
    float speed_ = 1.f;
    std::function<void()> lastFrame_;
};

class LayoutLoader {
public:
    // The root of the layout, or null (with a log line). Like a node made in code it goes at the end of
    // the step unless it is added or retained. A tree of a screen closed before may come back, made
    // again what a new one would be (see setKeptNodeLimit).
    static Node* createNode(const std::string& name);
    // How many nodes the loader may keep, in trees made before and in the fresh copies it restores them
    // from, to hand out again instead of making them anew; 0 keeps none (and forgets what is kept).
    static void setKeptNodeLimit(size_t nodes);
    static size_t keptNodeLimit();
    // Makes the kept trees nothing uses any more what new ones are now (what their screens left on
    // them goes at once) instead of when they are next handed out.
    static void tidyKeptTrees();
    // The layout's timeline, autoreleased, or null when the file has none (or cannot be read).
    static LayoutTimeline* createTimeline(const std::string& name);
    // The file a name is read from ("X.csb" -> "X.layout.json").
    static std::string resolveName(const std::string& name);
    // The same from the text of a layout file (what the fuzzer feeds).
    static Node* createNodeFromText(std::string_view text, const std::string& nameForLog);
    static LayoutTimeline* createTimelineFromText(std::string_view text, const std::string& nameForLog);

    static constexpr int kMaxEmbedDepth = 8;
    static constexpr int kMaxNodes = 20000;
};

using CSLoader = LayoutLoader;

} // namespace gx
