// Named buttons bound to commands: which taps reach onButtonCmd, with the click sound, and which do not;
// and the order of the engine layer's initialisation and InitUI.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/state/base_layer.h"
#include "engine/audio.h"
#include "engine/widgets/widget.h"
#include "tests/support/game_server_fixture.h"
#include "tools/world/input.h"

namespace {

// Screen under test. InitUI builds three buttons in one panel and binds two of them, and
// onButtonCmd writes down whatever command arrives, so a test compares that list with the taps it
// made.
class ProbeScreen : public BaseLayer {
public:
    bool InitUI() override {
        ++initUiCalls;
        auto* panel = gx::ui::Layout::create();
        panel->setName("Panel");
        addChild(panel);
        // The buttons stand 200 apart and are 80 wide, so a tap on one cannot land on its
        // neighbour.
        addButton(panel, "Button_ok", 100);
        addButton(panel, "Button_zero", 300);
        addButton(panel, "Button_unbound", 500);
        // The first binding leaves out the search root and the second passes the panel, so both
        // forms of the call are in use.
        SetCMDToButtonByName("Button_ok", 7);
        SetCMDToButtonByName("Button_zero", 0, panel);
        // The answer is given after the panel is built, so a screen that answers false still has
        // its children.
        return initUiAnswer;
    }
    void onButtonCmd(int command) override { commands.push_back(command); }

    static void addButton(gx::Node* parent, const char* name, float x) {
        auto* b = gx::ui::Button::create();
        b->setName(name);
        b->ignoreContentAdaptWithSize(false);
        // The buttons get no picture to take a size from, so the size is set by hand; the
        // sliding-finger case relies on it when it takes (40, 20) as the middle.
        b->setContentSize(gx::Size(80, 40));
        b->setPosition(gx::Vec2(x, 200));
        b->setTouchEnabled(true);
        parent->addChild(b);
    }

    bool initUiAnswer = true;
    int initUiCalls = 0;
    std::vector<int> commands;
};

// The engine layer's own initialisation fails.
class FailingScreen : public ProbeScreen {
protected:
    // Stops init before InitUI, which the init test sees as a call count of 0 and no children.
    bool initEngineLayer() override { return false; }
};

// The answer is set before the screen is returned because init calls InitUI. The caller runs init
// itself and owns the reference that new gives, so it must release it.
template <class T> T* makeScreen(bool initUiAnswer = true) {
    auto* screen = new T();
    screen->initUiAnswer = initUiAnswer;
    return screen;
}

// Counts the click sounds since the journal was last cleared; other effects and other kinds of
// entry are passed over.
size_t clickSounds() {
    size_t n = 0;
    for (const gx::AudioEvent& e : gx::Audio::instance().journal())
        if (e.kind == gx::AudioEvent::Kind::PlayEffect && e.path == BaseLayer::kButtonSound) ++n;
    return n;
}

class BaseLayerTest : public qmtest::GameServerTest {
protected:
    // Puts an initialised screen on the stage under the name "Screen", which makes paths such as
    // Screen/Panel/Button_ok resolve. The returned pointer is borrowed and is good while the scene
    // holds the screen.
    ProbeScreen* show() {
        ProbeScreen* screen = makeScreen<ProbeScreen>();
        EXPECT_TRUE(screen->init());
        screen->setName("Screen");
        m_stage.scene()->addChild(screen);
        // Gives up the reference from new, so removing the screen from the scene later really ends
        // it.
        screen->release();
        // Cleared last, so a sound made while building is not counted as a click.
        gx::Audio::instance().clearJournal();
        return screen;
    }
};

// Two taps in a row give two commands and two sounds, so a quick second tap is not swallowed.
TEST_F(BaseLayerTest, TapsOnBoundButtonsGiveTheirCommandWithTheClickSound) {
    ProbeScreen* screen = show();
    ASSERT_TRUE(gxtest::tapNode("Screen/Panel/Button_ok"));
    ASSERT_TRUE(gxtest::tapNode("Screen/Panel/Button_ok"));
    EXPECT_EQ(screen->commands, (std::vector<int>{7, 7}));
    EXPECT_EQ(clickSounds(), 2u);
}

TEST_F(BaseLayerTest, TagZeroCancelledTapsAndUnboundButtonsAreSilent) {
    ProbeScreen* screen = show();
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    gx::Node* ok = gxtest::findNode("Screen/Panel/Button_ok");
    ASSERT_NE(ok, nullptr);
    const gx::Vec2 inside = ok->convertToWorldSpace(gx::Vec2(40, 20));
    const std::vector<Case> cases = {
        {"command 0", [] { gxtest::tapNode("Screen/Panel/Button_zero"); }},
        {"never bound", [] { gxtest::tapNode("Screen/Panel/Button_unbound"); }},
        {"finger slides off",
         [inside] {
             gxtest::touchDown(inside);
             // A move of (300, 300) leaves the 80 by 40 button and ends well above the row at y
             // 200, so the release hits no other button either.
             gxtest::touchMove(inside + gx::Vec2(300, 300));
             gxtest::touchUp(inside + gx::Vec2(300, 300));
         }},
    };
    // Neither the commands nor the journal is cleared between cases, so a stray command also fails
    // the cases after it.
    for (const Case& c : cases) {
        c.act();
        EXPECT_TRUE(screen->commands.empty()) << c.what;
        EXPECT_EQ(clickSounds(), 0u) << c.what;
    }
    // Only the end of a touch counts, whatever the sender.
    screen->onButtonClick(ok, gx::ui::TouchEventType::BEGAN);
    // The sender carries command 7, so the kind of event is the sole reason for the silence.
    screen->onButtonClick(ok, gx::ui::TouchEventType::MOVED);
    screen->onButtonClick(ok, gx::ui::TouchEventType::CANCELED);
    EXPECT_TRUE(screen->commands.empty());
}

TEST_F(BaseLayerTest, UnknownNameGivesNullAndChangesNothing) {
    ProbeScreen* screen = show();
    gx::Node* ok = gxtest::findNode("Screen/Panel/Button_ok");
    EXPECT_EQ(screen->SetCMDToButtonByName("Button_missing", 9), nullptr);
    EXPECT_EQ(screen->SetCMDToButtonByName(nullptr, 9), nullptr);
    // The tag holds the bound command. It must still be the 7 from InitUI, not the 9 of the failed
    // calls.
    EXPECT_EQ(ok->getTag(), 7);
    // A named node that is not a widget cannot carry a command either.
    gx::Node* plain = gx::Node::create();
    plain->setName("Plain");
    screen->addChild(plain);
    EXPECT_EQ(screen->SetCMDToButtonByName("Plain", 9), nullptr);
    // Compared with a fresh node, so the test does not depend on which number an untouched tag
    // has.
    EXPECT_EQ(plain->getTag(), gx::Node::create()->getTag());
}

TEST_F(BaseLayerTest, RootItselfAndDirectChildWinTheSearch) {
    ProbeScreen* screen = show();
    // A grandchild named like a direct child loses to it.
    auto* inner = gx::ui::Layout::create();
    // Added before the direct child of the same name, so a plain depth-first walk would meet the
    // grandchild first and fail the parent check.
    screen->addChild(inner, 0);
    ProbeScreen::addButton(inner, "Twin", 700);
    ProbeScreen::addButton(screen, "Twin", 900);
    gx::ui::Widget* bound = screen->SetCMDToButtonByName("Twin", 11);
    ASSERT_NE(bound, nullptr);
    EXPECT_EQ(bound->getParent(), screen);
    // Here the root is the button itself. The search must test the root too, and the new command
    // 12 replaces the earlier 7.
    gx::ui::Widget* self =
        screen->SetCMDToButtonByName("Button_ok", 12, gxtest::findNode("Screen/Panel/Button_ok"));
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self->getTag(), 12);
}

// init reports the engine layer's result, while isUIReady reports InitUI's answer. These screens
// are not added to a scene, so the test releases them itself.
TEST_F(BaseLayerTest, InitRunsInitUiOnlyAfterTheEngineLayerSucceeded) {
    ProbeScreen* refused = makeScreen<ProbeScreen>(false);
    EXPECT_TRUE(refused->init()) << "InitUI's answer is not init's";
    EXPECT_EQ(refused->initUiCalls, 1);
    EXPECT_FALSE(refused->isUIReady());
    refused->release();

    ProbeScreen* built = makeScreen<ProbeScreen>(true);
    EXPECT_TRUE(built->init());
    EXPECT_TRUE(built->isUIReady());
    built->release();

    FailingScreen* failing = makeScreen<FailingScreen>();
    EXPECT_FALSE(failing->init());
    EXPECT_EQ(failing->initUiCalls, 0);
    EXPECT_FALSE(failing->isUIReady());
    EXPECT_EQ(failing->getChildrenCount(), 0u);
    failing->release();
}

TEST_F(BaseLayerTest, ATapAfterTheLayerIsGoneReachesNothing) {
    ProbeScreen* screen = show();
    gx::Node* ok = gxtest::findNode("Screen/Panel/Button_ok");
    // Holds the button while it has no parent; without it, removeFromParent could destroy it
    // before it is added to the scene.
    gx::RefPtr<gx::Node> keep(ok);
    ok->removeFromParent();
    m_stage.scene()->addChild(ok);
    // The scene had the last reference, so the screen is gone from here on and its command list
    // can no longer be read; the missing click sound is the evidence.
    screen->removeFromParent();
    m_stage.step();
    EXPECT_TRUE(gxtest::tapNode(ok));
    EXPECT_EQ(clickSounds(), 0u);
}

// A layer whose hand panel hands its touches on, as the card tables bind their hands; it writes down each
// hook that a touch reaches.
class HandScreen : public BaseLayer {
public:
    bool InitUI() override {
        hand = gx::ui::Layout::create();
        hand->setContentSize(gx::Size(400, 200));
        hand->setPosition(gx::Vec2(100, 100));
        addChild(hand);
        ForwardTouches(hand);
        return true;
    }
    void onButtonCmd(int) override {}
    bool onTouchBegan(gx::Touch*, gx::Event*) override {
        hooks.push_back("began");
        return true;
    }
    void onTouchMoved(gx::Touch*, gx::Event*) override { hooks.push_back("moved"); }
    void onTouchEnded(gx::Touch*, gx::Event*) override { hooks.push_back("ended"); }
    void onTouchCancelled(gx::Touch*, gx::Event*) override { hooks.push_back("cancelled"); }

    gx::ui::Layout* hand = nullptr;
    std::vector<std::string> hooks;
};

TEST_F(BaseLayerTest, AForwardedTouchEndsInEitherItsReleaseOrItsCancelNeverBoth) {
    auto* screen = new HandScreen();
    ASSERT_TRUE(screen->init());
    m_stage.scene()->addChild(screen);
    screen->release();
    // The point (50, 50) lies on the 400 by 200 panel, and a move of 100 to the right reaches 150,
    // still on it. No gesture here ends by leaving the panel.
    const gx::Vec2 on = screen->hand->convertToWorldSpace(gx::Vec2(50, 50));
    using Hooks = std::vector<std::string>;
    struct Case {
        const char* what;
        std::function<void()> act;
        Hooks heard;
    };
    const std::vector<Case> cases = {
        {"released", [on] { gxtest::drag(on, on + gx::Vec2(100, 0), 1); }, {"began", "moved", "ended"}},
        {"taken back",
         [on] {
             gxtest::touchDown(on);
             gxtest::touchMove(on + gx::Vec2(100, 0));
             gxtest::touchCancel(on + gx::Vec2(100, 0));
         },
         {"began", "moved", "cancelled"}},
        // A second down of a finger whose end was lost takes the first gesture back.
        {"end lost",
         [on] {
             gxtest::touchDown(on);
             gxtest::touchDown(on);
             gxtest::touchUp(on);
         },
         {"began", "cancelled", "began", "ended"}},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so the comparison covers the full sequence of one gesture.
        screen->hooks.clear();
        c.act();
        EXPECT_EQ(screen->hooks, c.heard) << c.what;
    }
}

} // namespace
