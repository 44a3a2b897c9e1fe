#pragma once
// Entry points through which the platform core opens screens and dialogs that live in higher modules
// (the lobby, the table list, the common dialogs). The higher module registers its makers at start-up;
// until it does, a switch does nothing and a dialog is only logged, so the core runs (and is tested)
// without any screen built.
#include <functional>
#include <string>

namespace gx {
class Node;
class Scene;
} // namespace gx

namespace scene_switch {

enum class SceneId {
    Plaza, // the lobby
    Room,  // the table list
    Logon, // the login screen: the application's first scene
};

using SceneMaker = std::function<gx::Scene*()>;

// An empty maker removes the registration.
void registerSceneMaker(SceneId id, SceneMaker maker);
bool hasSceneMaker(SceneId id);
// Purges the engine's cached data and asks the stage to replace the running scene with a new one from
// the maker (the switch takes effect at the end of the step). Returns the new scene, so a dialog can be
// put on it; null (and nothing changes) when no maker is registered or it made nothing.
gx::Scene* switchTo(SceneId id);

// Dialog styles and the buttons a dialog reports (a box that closes by time reports kSecondButton).
constexpr int kStyleBanner = 100;
constexpr int kStyleOneButton = 101;
constexpr int kStyleTwoButtons = 102;
constexpr int kFirstButton = 100;
constexpr int kSecondButton = 101;

using DialogCallback = std::function<void(int select)>;

// The pictures a box's buttons show (normal, pressed and disabled alike); an empty name keeps the box's
// own picture for that button.
struct ButtonPictures {
    std::string first;
    std::string second;
};

struct DialogEntries {
    // A modal box on parent; tag names the box on its parent (0: none); above 0, the box closes itself
    // after closeTime seconds, reporting the second button; the callback may be empty.
    std::function<void(gx::Node* parent, const std::string& text, int style, int tag, float closeTime,
                       DialogCallback, const ButtonPictures& pictures)>
        messageBox;
    // The 3-second sliding banner on the running scene.
    std::function<void(const std::string& text)> banner;
    // The loading overlay over parent: shown or removed.
    std::function<void(gx::Node* parent, bool show)> loading;
};

// Replaces every entry; empty members mean "not available".
void setDialogEntries(DialogEntries entries);

// Each goes through the registered entry, or writes a log line when there is none. A null parent means
// the running scene; with no running scene nothing is shown. showMessageBox is false when the box could
// not be handed to an entry (so no callback will come).
bool showMessageBox(const std::string& text, int style = kStyleOneButton, DialogCallback callback = {},
                    int tag = 0, gx::Node* parent = nullptr, float closeTime = 0.f,
                    const ButtonPictures& pictures = {});
void showBanner(const std::string& text);
void showLoading(bool show, gx::Node* parent = nullptr);

} // namespace scene_switch
