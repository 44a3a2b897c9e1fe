// The message box, the banner, the loading overlay and the core's dialog entries.
#include <cstring>
#include <vector>

#include "core/state/scene_switch.h"
#include "engine/files.h"
#include "engine/widgets/widget.h"
#include "lobby/dialogs/dialog_layer.h"
#include "tests/lobby_dialogs/dialogs_fixture.h"
#include "tools/world/input.h"

namespace {

using dialogtest::DialogTest;

// What one callback received. The data is copied into a string, so it can still be compared after
// the box and its buffer have gone.
struct Pressed {
    int select;
    std::string data;
};

// A target as screens are: an engine object whose member function is the callback.
class Listener : public gx::Ref {
public:
    // The data must be text with a terminating zero, since it is read as a C string. A null
    // pointer is recorded as an empty string.
    void afterBox(__BtnSelect select, void* data) {
        heard.push_back({select, data ? static_cast<const char*>(data) : ""});
    }
    std::vector<Pressed> heard;
};

enum class Press { First, Second, Timer };

// One row of the table below: how the box is opened, what ends it and which select value the
// listener must then hear.
struct BoxCase {
    const char* name;
    EDlgStyle style;
    Press press;
    int expected;
};

// Joins the dialog fixture with a parameter, so that each row runs against a fresh stage.
class MessageBoxTable : public DialogTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(MessageBoxTable, ReportsTheButtonOnceAndFreesTheData) {
    const BoxCase& c = GetParam();
    gx::RefPtr<Listener> listener(new Listener);
    // Gives up the reference that came from new and leaves the RefPtr as the owner. Without this
    // the listener would leak.
    listener->release();
    DialogLayer* box =
        CCMessageBoxEx(scene(), "text", c.style, listener.get(), dialog_selector(&Listener::afterBox), 5.f);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getParent(), scene());
    EXPECT_EQ(box->getLocalZOrder(), 1000);
    // The size counts the terminating zero, 8 bytes for seven letters. Without it the listener
    // would read past the end of the data.
    box->attachUserData("payload", sizeof "payload");
    m_stage.step();
    if (c.style == DLG_STYLE_ONE_BUTTON) {
        EXPECT_FALSE(box->secondButton()->isVisible());
        // With its partner hidden, the first button must stand at this point.
        EXPECT_EQ(box->firstButton()->getPosition(), gx::Vec2(270.f, 52.f));
    } else {
        EXPECT_TRUE(box->secondButton()->isVisible());
    }
    gx::ui::Button* first = box->firstButton();
    gx::ui::Button* second = box->secondButton();
    switch (c.press) {
    case Press::First:
        ASSERT_TRUE(gxtest::tapNode(first));
        break;
    case Press::Second:
        ASSERT_TRUE(gxtest::tapNode(second));
        break;
    case Press::Timer:
        // The box was given 5 s. After 4.9 s and the one frame stepped above it must still be
        // open; 0.2 s more takes it past its time.
        m_stage.advance(4.9);
        EXPECT_TRUE(listener->heard.empty()) << "closed before its time";
        m_stage.advance(0.2);
        break;
    }
    // The report is checked before the next step: it comes with the press itself, while the box's
    // removal is only looked for a frame later.
    ASSERT_EQ(listener->heard.size(), 1u);
    EXPECT_EQ(listener->heard[0].select, c.expected);
    EXPECT_EQ(listener->heard[0].data, "payload");
    m_stage.step();
    EXPECT_EQ(scene()->getChildrenCount(), 0u) << "the box closes after one press";
    // Neither the timer nor a second tap reaches a closed box.
    m_stage.advance(6.0);
    // The tap goes to a point, the middle of the 1334 by 750 stage, because box, first and second
    // may point to freed nodes by now.
    gxtest::tap(gx::Vec2(667.f, 375.f));
    EXPECT_EQ(listener->heard.size(), 1u);
}

// Five of the six combinations. A second press on a one-button box is left out because that button
// is hidden. The timer is expected to report cancel for both styles, even where no cancel button
// is shown. The names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Boxes, MessageBoxTable,
    ::testing::Values(BoxCase{"OneButtonFirst", DLG_STYLE_ONE_BUTTON, Press::First, BTN_SELECT_OK},
                      BoxCase{"OneButtonTimer", DLG_STYLE_ONE_BUTTON, Press::Timer, BTN_SELECT_CANCEL},
                      BoxCase{"TwoButtonsFirst", DLG_STYLE_TWO_BUTTONS, Press::First, BTN_SELECT_OK},
                      BoxCase{"TwoButtonsSecond", DLG_STYLE_TWO_BUTTONS, Press::Second, BTN_SELECT_CANCEL},
                      BoxCase{"TwoButtonsTimer", DLG_STYLE_TWO_BUTTONS, Press::Timer, BTN_SELECT_CANCEL}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogTest, BoxWithoutTargetOrWithAGoneTargetJustCloses) {
    DialogLayer* plain = CCMessageBoxEx(scene(), "plain", DLG_STYLE_TWO_BUTTONS, nullptr, nullptr);
    ASSERT_NE(plain, nullptr);
    // Data without a listener still has to be freed. The size is 2 for the letter and its
    // terminating zero.
    plain->attachUserData("x", 2);
    m_stage.step();
    ASSERT_TRUE(gxtest::tapNode(plain->secondButton()));
    m_stage.step();
    EXPECT_EQ(scene()->getChildrenCount(), 0u);

    // The target goes away while its box is open: the press reaches nothing.
    auto* listener = new Listener;
    DialogLayer* orphan = CCMessageBoxEx(scene(), "orphan", DLG_STYLE_ONE_BUTTON, listener,
                                         dialog_selector(&Listener::afterBox));
    ASSERT_NE(orphan, nullptr);
    // Drops the reference from new while the box is open. If the box kept a reference of its own,
    // the listener would live on and the press would reach it. Nothing here can ask a destroyed
    // listener what it heard, so a call through a stale pointer would show up only as a memory
    // error.
    listener->release();
    m_stage.step();
    ASSERT_TRUE(gxtest::tapNode(orphan->firstButton()));
    m_stage.step();
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

TEST_F(DialogTest, BoxDataIsFreedWhenItsSceneGoes) {
    // Left to the leak checker: a box that goes with its scene frees its data without a press.
    DialogLayer* box = CCMessageBoxEx(scene(), "pending", DLG_STYLE_TWO_BUTTONS, nullptr, nullptr, 30.f);
    ASSERT_NE(box, nullptr);
    box->attachUserData("invitation", 11);
    // A second attach has to free the first buffer before it takes the new one. The sizes again
    // count the terminating zero: 10 + 1 and 8 + 1.
    box->attachUserData("replaced", 9);
    // Replacing the running scene destroys the old one with the box in it. The 30 s timer is
    // nowhere near due, so it plays no part. From here on scene() is the new scene, which must
    // have no children.
    m_stage.show(gx::Scene::create());
    m_stage.step();
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

TEST_F(DialogTest, BoxAndBannerFailWithoutTheirLayoutOrParent) {
    // The missing parent is tried while the real layouts are still in place, so it alone accounts
    // for these two nulls.
    EXPECT_EQ(CCMessageBoxEx(nullptr, "x", DLG_STYLE_ONE_BUTTON, nullptr, nullptr), nullptr);
    EXPECT_EQ(ShowMessage(nullptr, "x"), nullptr);
    // Two kinds of bad layout: this one is JSON cut off in the middle, the next is valid JSON
    // without the nodes that the banner looks up. The fixture's TearDown clears the overlay, so
    // later tests get the real files again.
    gx::FileUtils::instance().addOverlayFile("DialogLayer.layout.json", "{\"root\": ");
    gx::FileUtils::instance().addOverlayFile("DialogTopLayer.layout.json", R"({"root": {"kind": "node"}})");
    EXPECT_EQ(CCMessageBoxEx(scene(), "x", DLG_STYLE_ONE_BUTTON, nullptr, nullptr), nullptr);
    EXPECT_EQ(ShowMessage(scene(), "x"), nullptr);
    // An open that fails must not leave a half-built dialog on the scene.
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

TEST_F(DialogTest, BannersSlideInAndOutOnTheirOwn) {
    // Banners remove themselves, so weak references are needed to ask later whether each one is
    // still there.
    std::vector<gx::WeakRef<DialogTopLayer>> banners;
    for (int i = 0; i < 3; ++i) {
        DialogTopLayer* banner = ShowMessage(scene(), "note " + std::to_string(i));
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(banner->getPosition(), gx::Vec2(267.f, 810.f));
        EXPECT_EQ(banner->getLocalZOrder(), 1000);
        banners.emplace_back(banner);
        // The banners open at 0, 0.25 and 0.5 s and the loop ends at 0.75 s. Their ages are then
        // 0.75, 0.5 and 0.25 s, so only the last is still inside its 0.3 s slide from 810 down to
        // 693.
        m_stage.advance(0.25);
    }
    // The first is in place 0.3 s after it opened; the last is still on its way.
    EXPECT_EQ(banners[0]->getPosition(), gx::Vec2(267.f, 693.f));
    EXPECT_GT(banners[2]->getPositionY(), 693.f);
    // Each leaves 3.6 s after it opened.
    m_stage.advance(3.6 - 0.75 + 0.05);
    EXPECT_TRUE(banners[0].expired());
    EXPECT_FALSE(banners[2].expired());
    m_stage.advance(0.6);
    for (const auto& b : banners)
        EXPECT_TRUE(b.expired());
}

TEST_F(DialogTest, PlainBannerCannotBeTappedOtherStylesCan) {
    gx::RefPtr<Listener> listener(new Listener);
    listener->release();
    // This banner gets a target and a callback too, so the silence checked below comes from its
    // style and not from a missing listener.
    DialogTopLayer* plain = ShowMessage(scene(), "plain", 3.f, DLG_STYLE_BANNER, listener.get(),
                                        dialog_selector(&Listener::afterBox));
    // Longer than the 0.3 s slide, so the banner is at rest when it is tapped.
    m_stage.advance(0.4);
    gx::Node* msg = plain->getChildren()[0]->getChildByName("Image_bg")->getChildByName("Text_Msg");
    EXPECT_EQ(msg->getPosition(), gx::Vec2(359.f, 28.f));
    ASSERT_TRUE(gxtest::tapNode(msg));
    m_stage.step();
    EXPECT_TRUE(listener->heard.empty());
    EXPECT_EQ(plain->getParent(), scene());

    // Held weakly because the tap is expected to close it. The plain banner is still on the scene
    // at this time.
    gx::WeakRef<DialogTopLayer> tappable(ShowMessage(scene(), "tap me", 3.f, DLG_STYLE_ONE_BUTTON,
                                                     listener.get(), dialog_selector(&Listener::afterBox)));
    m_stage.advance(0.4);
    gx::Node* bg = tappable->getChildren()[0]->getChildByName("Image_bg");
    EXPECT_TRUE(bg->getChildByName("Text_Ok")->isVisible());
    // The text sits 52 points further left than in the plain banner, 307 against 359, now that
    // Text_Ok is shown as well.
    EXPECT_EQ(bg->getChildByName("Text_Msg")->getPosition(), gx::Vec2(307.f, 28.f));
    ASSERT_TRUE(gxtest::tapNode(bg));
    m_stage.step();
    ASSERT_EQ(listener->heard.size(), 1u);
    // A tap on a banner reports cancel, although a one-button message box reports OK for its
    // button.
    EXPECT_EQ(listener->heard[0].select, BTN_SELECT_CANCEL);
    EXPECT_TRUE(tappable.expired());
}

TEST_F(DialogTest, LoadingOverlayIsOneAndSwallowsTouches) {
    gx::ui::Button* below = gx::ui::Button::create("vekui/any.png");
    // Lets the size set on the next line count; otherwise the button would take its size from its
    // picture.
    below->ignoreContentAdaptWithSize(false);
    below->setContentSize(gx::Size(200.f, 100.f));
    below->setTouchEnabled(true);
    below->setPosition(gx::Vec2(667.f, 375.f));
    int taps = 0;
    // The listener refers to a local variable, so the button must not be tapped after this test
    // body ends.
    below->addClickEventListener([&](gx::Ref*) { ++taps; });
    scene()->addChild(below);
    m_stage.step();
    // Shows that the button does take taps when nothing covers it. Without this, the unchanged
    // count further down would prove nothing.
    ASSERT_TRUE(gxtest::tapNode(below));
    ASSERT_EQ(taps, 1);

    // The two calls ask for different dims, so the opacity below tells which one made the overlay.
    // A second show must add nothing and change nothing.
    ShowLoadingEx(scene(), true, false);
    ShowLoadingEx(scene(), true, true);
    size_t overlays = 0;
    for (gx::Node* child : scene()->getChildren())
        overlays += child->getTag() == kLoadingOverlayTag;
    EXPECT_EQ(overlays, 1u);
    auto* overlay = dynamic_cast<gx::ui::Layout*>(scene()->getChildByTag(kLoadingOverlayTag));
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getLocalZOrder(), 999);
    EXPECT_EQ(overlay->getBackGroundColorOpacity(), 0) << "the first call's dim stays";
    m_stage.step();
    // tapNode still returns true here, so its result does not say that the button was reached; the
    // count does.
    ASSERT_TRUE(gxtest::tapNode(below));
    EXPECT_EQ(taps, 1) << "the overlay must swallow the tap";
    // The spinner turns for ever, a full turn every 2 s.
    gx::Node* spinner = overlay->getChildren()[0];
    m_stage.advance(1.0);
    // At 180 degrees a second one frame of 1/60 s is 3 degrees, so the tolerance allows for about
    // three frames.
    EXPECT_NEAR(spinner->getRotation(), 180.f, 10.f);

    ShowLoadingEx(scene(), false, false);
    m_stage.step();
    EXPECT_EQ(scene()->getChildByTag(kLoadingOverlayTag), nullptr);
    ASSERT_TRUE(gxtest::tapNode(below));
    EXPECT_EQ(taps, 2);
    ShowLoadingEx(nullptr, true, true); // nothing to cover
}

// The counterpart of the undimmed case: when the first call asks for the dim, the overlay gets it
// and covers the whole stage.
TEST_F(DialogTest, DimmedOverlay) {
    ShowLoadingEx(scene(), true, true);
    auto* overlay = dynamic_cast<gx::ui::Layout*>(scene()->getChildByTag(kLoadingOverlayTag));
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getBackGroundColorOpacity(), 100);
    EXPECT_EQ(overlay->getContentSize(), gx::Size(1334.f, 750.f));
}

TEST_F(DialogTest, CoreEntriesOpenTheseDialogs) {
    // Must come first: it connects the core's dialog calls to the dialogs tested here. The
    // connection is global, so the end of the test empties it again.
    RegisterCommonDialogs();
    std::vector<int> selects;
    scene_switch::showMessageBox(
        "from the core", scene_switch::kStyleTwoButtons, [&](int select) { selects.push_back(select); },
        4242);
    // The number passed to the core becomes the box's tag, which is the way to find it, as the
    // call hands back no box.
    auto* box = dynamic_cast<DialogLayer*>(scene()->getChildByTag(4242));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "from the core");
    m_stage.step();
    ASSERT_TRUE(gxtest::tapNode(box->firstButton()));
    // No frame is stepped before this check, so the callback has to run during the tap.
    EXPECT_EQ(selects, std::vector<int>{BTN_SELECT_OK});

    // A close time reaches the box: it closes itself then, reporting the second button.
    scene_switch::showMessageBox(
        "timed", scene_switch::kStyleTwoButtons, [&](int select) { selects.push_back(select); }, 4243,
        nullptr, 2.f);
    ASSERT_NE(scene()->getChildByTag(4243), nullptr);
    // Stays just under the 2 s given, then goes to 2.1 s. The count must be 1 before and 2 after,
    // the earlier press included.
    m_stage.advance(1.9);
    EXPECT_EQ(selects.size(), 1u);
    m_stage.advance(0.2);
    // The extra parentheses keep the macro from splitting the braces at the comma.
    EXPECT_EQ(selects, (std::vector<int>{BTN_SELECT_OK, BTN_SELECT_CANCEL}));

    // Button pictures reach the buttons they name; an empty name keeps the layout's picture.
    ASSERT_TRUE(scene_switch::showMessageBox("pictured", scene_switch::kStyleTwoButtons, {}, 4244, nullptr,
                                             0.f, {"ok.png", "no.png"}));
    auto* pictured = dynamic_cast<DialogLayer*>(scene()->getChildByTag(4244));
    ASSERT_NE(pictured, nullptr);
    EXPECT_EQ(pictured->firstButton()->getNormalFile(), "ok.png");
    EXPECT_EQ(pictured->secondButton()->getNormalFile(), "no.png");
    scene_switch::showMessageBox("plain", scene_switch::kStyleTwoButtons, {}, 4245, nullptr, 0.f,
                                 {"", "no.png"});
    auto* plain = dynamic_cast<DialogLayer*>(scene()->getChildByTag(4245));
    ASSERT_NE(plain, nullptr);
    scene_switch::showMessageBox("layout's", scene_switch::kStyleTwoButtons, {}, 4246);
    auto* layouts = dynamic_cast<DialogLayer*>(scene()->getChildByTag(4246));
    ASSERT_NE(layouts, nullptr);
    EXPECT_NE(layouts->firstButton()->getNormalFile(), "ok.png");
    // Compared with a box that names no pictures, not with a fixed file name, so the layout's
    // picture can change without breaking this test.
    EXPECT_EQ(plain->firstButton()->getNormalFile(), layouts->firstButton()->getNormalFile());
    EXPECT_EQ(plain->secondButton()->getNormalFile(), "no.png");

    scene_switch::showBanner("banner text");
    scene_switch::showLoading(true);
    // The banner is looked for by its type, since showBanner was given no tag to find it by.
    bool banner = false;
    for (gx::Node* child : scene()->getChildren())
        banner |= dynamic_cast<DialogTopLayer*>(child) != nullptr;
    EXPECT_TRUE(banner);
    EXPECT_NE(scene()->getChildByTag(kLoadingOverlayTag), nullptr);
    scene_switch::showLoading(false);
    // Hiding takes effect at once; no frame passes between the call and this check.
    EXPECT_EQ(scene()->getChildByTag(kLoadingOverlayTag), nullptr);
    // Empties the global entries so that tests run later in the same process do not open these
    // dialogs through the core.
    scene_switch::setDialogEntries({});
}

} // namespace
