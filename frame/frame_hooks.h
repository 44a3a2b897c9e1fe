#pragma once
// The screens the table frame opens but does not own: the table chat and its bubbles, the friends and
// invitation panels, the web page panel, the system-notice ticker, the reward popup and the lucky
// wheel. They live beside or above the frame (the chat view, the lobby's layers), so their modules
// register how each is made at start-up; until one is registered the frame shows nothing in its place
// and logs which screen is missing. Main thread only.
#include <functional>
#include <string>
#include <utility>

#include "engine/types.h"

namespace gx {
class Node;
}

namespace frame_hooks {

struct Hooks {
    // The table chat (peer 0) on parent at z.
    std::function<void(gx::Node* parent, int z)> chatView;
    // Loads the chat phrases of a game kind before its game starts.
    std::function<void(int kind)> loadPhrases;
    // Recorded variants per phrase voice of the loaded phrases (1 when nobody says otherwise).
    std::function<int()> phraseVoiceCount;
    // Bubbles at a point of the parent; `toLeft` tells the bubble to extend to the left of the point.
    std::function<void(gx::Node* parent, int z, gx::Vec2 point, bool toLeft, const std::string& text)>
        textBubble;
    std::function<void(gx::Node* parent, int z, gx::Vec2 point, bool toLeft, int index)> expressionBubble;
    std::function<void(gx::Node* parent, int z, gx::Vec2 point, bool toLeft, const std::string& voiceKey,
                       int seconds)>
        voiceBubble;
    // Hold-to-talk at the table (peer 0): pressed, released, cancelled.
    enum class Record { Start, Stop, Cancel };
    std::function<void(Record phase)> voiceRecord;
    // The friends panel and the invite-friends panel on parent at z.
    std::function<void(gx::Node* parent, int z)> friendLayer;
    std::function<void(gx::Node* parent, int z, int serverId, int table, const std::string& key)> inviteLayer;
    // A web page panel on parent at z carrying tag.
    std::function<void(gx::Node* parent, int z, int tag, const std::string& url)> webLayer;
    // The system-notice ticker in its in-game mode, on parent.
    std::function<void(gx::Node* parent)> topMessage;
    // The reward popup on the running scene.
    std::function<void(int prop, int count, long long score, int tickets, int z)> giftLayer;
    // The lucky wheel on parent.
    std::function<void(gx::Node* parent)> luckyWheel;
};

// Replaces every hook; empty members mean "not available".
void setHooks(Hooks hooks);
const Hooks& hooks();
// Sets one hook without touching the others.
Hooks& editHooks();

// Logs that the hook `name` was wanted but nothing registered it.
void logMissing(const char* name);

// Calls a hook with args; a hook nothing registered is logged by name instead. False when missing.
template <class Hook, class... Args> bool show(const Hook& hook, const char* name, Args&&... args) {
    if (!hook) {
        logMissing(name);
        return false;
    }
    hook(std::forward<Args>(args)...);
    return true;
}

} // namespace frame_hooks
