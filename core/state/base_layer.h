#pragma once
// The base of the platform's screens, dialogs and game scenes: a layer that builds its content in one
// overridable step (InitUI) and turns taps on named buttons into integer commands (onButtonCmd).
//
//     bool MyScreen::InitUI() {
//         addChild(gx::loadLayout("vekui/MyScreen.csb"));
//         SetCMDToButtonByName("Button_close", kCmdClose);
//         return true;
//     }
//     void MyScreen::onButtonCmd(int command) { if (command == kCmdClose) removeFromParent(); }
//
// A bound widget carries its command as its tag; tag 0 means "no command". Every tap that reaches a
// command plays the common button sound first. Main thread only.
#include "engine/layer.h"
#include "engine/widgets/widget.h"

class BaseLayer : public gx::Layer {
public:
    // The engine layer's initialisation, then InitUI() when it succeeded. The result is the engine
    // layer's, whatever InitUI() answered; isUIReady() keeps that answer.
    bool init() override;
    // What InitUI() answered the last time init() ran it: false when the layer could not build its
    // content (its layout file missing or unreadable). The game factory makes no game of such a scene.
    bool isUIReady() const { return m_uiReady; }

    virtual void onButtonCmd(int command) = 0;
    // Builds the layer's content; false when it could not.
    virtual bool InitUI() = 0;

    // Finds the widget called `name` under root (under this layer when root is null; the root itself
    // first, then breadth-first), gives it `command` as its tag and routes its touches to
    // onButtonClick. Null, with nothing changed, when no widget has that name.
    gx::ui::Widget* SetCMDToButtonByName(const char* name, int command, gx::Node* root = nullptr);

    // The touch listener of the bound widgets: only a touch that ends over the widget counts.
    void onButtonClick(gx::Ref* sender, gx::ui::TouchEventType type);

    static constexpr const char* kButtonSound = "sound/common/buttonEffect.mp3";

protected:
    // Hands the touches that reach `from` (a panel of the layer's content, such as the own hand) to this
    // layer's onTouchBegan, onTouchMoved, onTouchEnded and onTouchCancelled. Unless swallow is set, the
    // nodes behind the panel still see them.
    //
    // A gesture the system takes back arrives at onTouchCancelled, the same hook the engine layer's own
    // listener calls: it is neither a tap nor a release, so a table answers it by playing, sending and
    // selecting nothing, and by clearing the gesture's marks on its hand so the next touch starts clean.
    void ForwardTouches(gx::Node* from, bool swallow = false);

    // The engine layer's own initialisation, kept apart so init() can be tested when it fails.
    virtual bool initEngineLayer();

private:
    bool m_uiReady = false;
};
