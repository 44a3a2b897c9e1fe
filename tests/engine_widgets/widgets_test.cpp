/*
 * Drives the widget classes from outside, with synthetic touches at scene points and manual steps
 * of the stage's clock, then compares their state and the callbacks they sent. Listeners store
 * what they hear in local recorders, so the order of events is checked as well as the end result.
 * Positions are worked out by hand from sizes and anchors, so moving a widget means reworking the
 * touch points. The picture cache and the file utilities are reached through shared instances:
 * pictures are given sizes there before widgets are created from them, and the tests that redirect
 * or overlay files undo it at their end.
 */
#include "engine/widgets/edit_box.h"
#include "engine/widgets/recording_nodes.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"

#include "engine/files.h"
#include "engine/image.h"
#include "engine/main_queue.h"
#include "engine/texture_cache.h"
#include "tools/world/input.h"
#include "tests/support/test_stage.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace gx;
using namespace gx::ui;
using gxtest::touchDown;
using gxtest::touchMove;
using gxtest::touchUp;

// A button of 100 x 40 centred at (x, y) on the running scene, recording its events.
struct Probe {
    // Kept in the order of delivery, so one comparison checks both which events came and their
    // sequence.
    std::vector<TouchEventType> events;
    int clicks = 0;
    // Both listeners capture this probe by address, so it must stay alive and in place for as long
    // as touches can reach the widget.
    void attach(Widget* w) {
        w->addTouchEventListener([this](Ref*, TouchEventType t) { events.push_back(t); });
        w->addClickEventListener([this](Ref*) { ++clicks; });
    }
};

// Gives the normal picture a size in the cache before creating the button, because the button
// takes its content size from it; created first, it would not have the 100 x 40 area the touch
// points rely on. The probe may be null when a test needs no events.
Button* addButton(Node* parent, float x, float y, Probe* probe) {
    TextureCache::instance().addPicture("btn.png", Size(100, 40));
    Button* b = Button::create("btn.png", "btn_down.png", "btn_off.png");
    b->setPosition(Vec2(x, y));
    parent->addChild(b);
    if (probe) probe->attach(b);
    return b;
}

class WidgetsTest : public ::testing::Test {
protected:
    // Googletest builds a new fixture for each test, so every test starts with its own stage and
    // scene.
    gxtest::TestStage stage;
};

// Runs one press, one move and one ending per case, and compares the full event list with the
// click count. A click is expected only in the case that finishes with ENDED.
TEST_F(WidgetsTest, EndedOnlyInsideOtherwiseCancelledAndACancelledTapNeverActs) {
    using T = TouchEventType;
    // The button covers x 150 to 250 and y 80 to 120. So (210, 105) is still inside it, while
    // (400, 100) is 150 points past its right edge. The third case lifts at the centre, which
    // shows that a system cancel beats a good position.
    const struct {
        const char* what;
        Vec2 up;
        bool cancel;
        std::vector<T> events;
        int clicks;
    } cases[] = {
        {"tap inside", {210, 105}, false, {T::BEGAN, T::MOVED, T::ENDED}, 1},
        {"slide out and release", {400, 100}, false, {T::BEGAN, T::MOVED, T::CANCELED}, 0},
        {"cancelled by the system", {200, 100}, true, {T::BEGAN, T::MOVED, T::CANCELED}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Probe p;
        Button* b = addButton(stage.scene(), 200, 100, &p);
        b->setName("b");
        touchDown({200, 100});
        // MOVED is expected even when the finger has left the button: once a touch has begun on
        // it, the button goes on receiving that touch.
        touchMove(c.up);
        if (c.cancel)
            gxtest::touchCancel(c.up);
        else
            touchUp(c.up);
        EXPECT_EQ(p.events, c.events);
        EXPECT_EQ(p.clicks, c.clicks);
        // The pressed look must be gone after each kind of ending, the cancelled ones included.
        EXPECT_FALSE(b->isHighlighted());
        // The button's listeners point at this pass's probe, which dies at the closing brace, and
        // the next case puts a new button on the same spot.
        b->removeFromParent();
    }
    // A touch that begins outside never reaches the button.
    Probe p;
    addButton(stage.scene(), 200, 100, &p);
    // The right edge is at x 250, so 260 misses by 10 points.
    gxtest::tap({260, 100});
    EXPECT_TRUE(p.events.empty());
}

// Follows one touch in, out, back in and up, checking the picture and the scale at each stage.
TEST_F(WidgetsTest, ButtonShowsPressedPictureAndZoomsWhilePressed) {
    Button* b = addButton(stage.scene(), 200, 100, nullptr);
    EXPECT_EQ(b->getContentSize(), Size(100, 40)); // from the picture
    b->setPressedActionEnabled(true);
    // A scale other than 1 shows that the zoom multiplies the widget's own scale: 2.0 becomes 2.2
    // while pressed, and release must bring back 2.0 and not 1.0.
    b->setScale(2.f);
    EXPECT_EQ(b->getShownFile(), "btn.png");
    touchDown({200, 100});
    EXPECT_EQ(b->getShownFile(), "btn_down.png");
    EXPECT_FLOAT_EQ(b->getScaleX(), 2.2f);
    touchMove({500, 100}); // outside: released look
    EXPECT_FLOAT_EQ(b->getScaleX(), 2.f);
    // Sliding back in with the finger still down presses the button again, without a new touch.
    touchMove({200, 100});
    EXPECT_FLOAT_EQ(b->getScaleY(), 2.2f);
    touchUp({200, 100});
    EXPECT_FLOAT_EQ(b->getScaleX(), 2.f);
    EXPECT_EQ(b->getShownFile(), "btn.png");
    // Turning brightness off selects the third picture given at creation.
    b->setBright(false);
    EXPECT_EQ(b->getShownFile(), "btn_off.png");
}

// Two buttons lie exactly on top of each other, and the click counts show who received each tap.
// The counts run on through the test, so each expectation adds to the one before.
TEST_F(WidgetsTest, TouchEnabledWidgetsSwallowByDefaultAndDisabledOnesLetTouchesThrough) {
    Probe back, front;
    addButton(stage.scene(), 200, 100, &back);
    Button* f = addButton(stage.scene(), 200, 100, &front); // added later: in front
    gxtest::tap({200, 100});
    EXPECT_EQ(front.clicks, 1);
    EXPECT_EQ(back.clicks, 0);

    // Without swallowing, one tap acts on both buttons: front goes from 1 to 2 and back from 0 to
    // 1.
    f->setSwallowTouches(false);
    gxtest::tap({200, 100});
    EXPECT_EQ(front.clicks, 2);
    EXPECT_EQ(back.clicks, 1);

    // Swallowing is turned on again first, so that the next tap can get through only because the
    // front button is disabled.
    f->setSwallowTouches(true);
    f->setEnabled(false);
    gxtest::tap({200, 100});
    EXPECT_EQ(front.clicks, 2);
    EXPECT_EQ(back.clicks, 2);

    // Enabled again before hiding, so that invisibility alone accounts for the tap reaching the
    // back button.
    f->setEnabled(true);
    f->setVisible(false);
    gxtest::tap({200, 100});
    EXPECT_EQ(front.clicks, 2);
    EXPECT_EQ(back.clicks, 3);
}

TEST_F(WidgetsTest, ClippingPanelHidesTouchesOutsideItFromItsChildren) {
    Layout* panel = Layout::create();
    // With this anchor and no position set, the panel covers (0, 0) to (100, 100), which the touch
    // points below assume.
    panel->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    panel->setContentSize(Size(100, 100));
    panel->setClippingEnabled(true);
    stage.scene()->addChild(panel);
    Probe p;
    // The button covers x 50 to 150, so x 120 is on the button but outside the panel, and x 80 is
    // inside both.
    addButton(panel, 100, 50, &p); // half of it sticks out on the right
    gxtest::tap({120, 50});
    EXPECT_EQ(p.clicks, 0);
    gxtest::tap({80, 50});
    EXPECT_EQ(p.clicks, 1);
    // The point that missed before now hits, which proves that the clipping stopped it and not the
    // button's own area.
    panel->setClippingEnabled(false);
    gxtest::tap({120, 50});
    EXPECT_EQ(p.clicks, 2);
}

// Writes the delegate calls into one log, with the new text in the change entries, so that order
// and content are checked in a single comparison.
struct Recorder : EditBoxDelegate {
    std::vector<std::string> log;
    void editBoxEditingDidBegin(EditBox*) override { log.push_back("began"); }
    void editBoxTextChanged(EditBox*, const std::string& t) override { log.push_back("changed " + t); }
    void editBoxEditingDidEnd(EditBox*) override { log.push_back("ended"); }
    void editBoxReturn(EditBox*) override { log.push_back("return"); }
};

// Each case uses a fresh box, so neither mode nor text carries over from one to the next.
TEST_F(WidgetsTest, EditBoxTypesWhatItsModeAllowsUpToItsMaxLength) {
    using M = EditBox::InputMode;
    // A maxLength of 0 means no limit. The numeric case shows that filtering comes before the
    // limit: "12a3.4-567" leaves 1234567, cut to six gives 123456, whereas cutting the raw text
    // first would leave just 1234. Characters a mode refuses are dropped, not replaced, so "a\nb"
    // becomes "ab".
    const struct {
        M mode;
        int maxLength;
        const char* typed;
        const char* expected;
    } cases[] = {
        {M::ANY, 0, "你好 world", "你好 world"},
        {M::ANY, 4, "你好世界再见", "你好世界"}, // characters, not bytes
        {M::SINGLE_LINE, 0, "a\nb", "ab"},
        {M::NUMERIC, 6, "12a3.4-567", "123456"},
        {M::PHONE_NUMBER, 0, "+86 138-0000x", "+86 138-0000"},
        {M::DECIMAL, 0, "1.5元", "1.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EditBox* e = EditBox::create(Size(290, 54), "vekui/chat/input.png");
        e->setInputMode(c.mode);
        e->setMaxLength(c.maxLength);
        e->typeText(c.typed);
        EXPECT_EQ(e->getText(), c.expected);
    }
    // At the limit typing changes nothing (and so reports nothing).
    EditBox* e = EditBox::create(Size(290, 54), "vekui/chat/input.png");
    Recorder r;
    e->setDelegate(&r);
    e->setMaxLength(2);
    // Typing starts the editing by itself, so "began" is logged once, before the first change.
    e->typeText("ab");
    // The box already holds its two characters, so this must leave no entry in the log.
    e->typeText("c");
    e->deleteBackward();
    // Submitting closes the editing first and reports the return afterwards, hence "ended" before
    // "return".
    e->submit();
    EXPECT_EQ(r.log, (std::vector<std::string>{"began", "changed ab", "changed a", "ended", "return"}));
    EXPECT_FALSE(e->isEditing());
}

TEST_F(WidgetsTest, EditBoxShowsPlaceholderPasswordAndOpensOnTap) {
    EditBox* e = EditBox::create(Size(290, 54), "vekui/chat/input.png");
    e->setPosition(Vec2(300, 300));
    stage.scene()->addChild(e);
    // The placeholder gets its own font size and colour, different from the text's, so that a
    // mix-up of the two would show in the size checked at the end.
    e->setPlaceHolder("请输入");
    e->setPlaceholderFont("", 30);
    e->setPlaceholderFontColor(Color3B(1, 2, 3));
    e->setFont("", 35);
    e->setFontColor(Color3B(223, 220, 177));
    e->setReturnType(EditBox::KeyboardReturnType::DONE);
    EXPECT_EQ(e->getDisplayedText(), "请输入");
    Recorder r;
    e->setDelegate(&r);
    // Opening the box logs the beginning and nothing else, because the text has not changed.
    gxtest::tap({300, 300});
    EXPECT_TRUE(e->isEditing());
    EXPECT_EQ(r.log, (std::vector<std::string>{"began"}));
    // One star stands for each character, not each byte: the text typed next has three characters
    // in seven bytes of UTF-8 and shows as three stars. The real text stays available through
    // getText.
    e->setInputFlag(EditBox::InputFlag::PASSWORD);
    e->typeText("密码1");
    EXPECT_EQ(e->getDisplayedText(), "***");
    EXPECT_EQ(e->getText(), "密码1");
    // The size reported is the 35 of the text, not the 30 of the placeholder.
    EXPECT_FLOAT_EQ(e->getFontSize(), 35.f);
    EXPECT_EQ(e->getContentSize(), Size(290, 54));
}

// Covers the life of a list: copying from the model, stacking, scrolling, taps, removal and
// clearing. Later steps depend on the items left by earlier ones, so their order matters.
TEST_F(WidgetsTest, ListViewClonesItsItemModelForEveryDefaultItem) {
    ListView* list = ListView::create();
    list->setContentSize(Size(300, 200));
    list->setItemsMargin(10);
    stage.scene()->addChild(list);

    Layout* model = Layout::create();
    model->setName("SubItem");
    model->setContentSize(Size(300, 80));
    model->setTouchEnabled(true);
    // Counted by a listener set on the model alone, so a click here after tapping a list item
    // shows that the clone received the listener too.
    int modelClicks = 0;
    model->addClickEventListener([&](Ref*) { ++modelClicks; });
    Text* label = Text::create("phrase", "", 24);
    label->setName("Text_7");
    model->addChild(label);
    list->setItemModel(model);

    for (int i = 0; i < 3; ++i)
        list->pushBackDefaultItem();
    // Stops the test when the count is wrong, since the lines below look inside the items.
    ASSERT_EQ(list->getItems().size(), 3u);
    auto* t0 = dynamic_cast<Text*>(list->getItem(0)->getChildByName("Text_7"));
    auto* t1 = dynamic_cast<Text*>(list->getItem(1)->getChildByName("Text_7"));
    ASSERT_NE(t0, nullptr);
    ASSERT_NE(t1, nullptr);
    EXPECT_NE(t0, t1);
    EXPECT_NE(t0, label);
    // Changing one clone must touch neither its sibling nor the model, so the child label has to
    // be copied and not shared.
    t0->setString("first");
    EXPECT_EQ(t1->getString(), "phrase");
    EXPECT_EQ(label->getString(), "phrase");
    // A clone is taken at the moment of the push: the fourth item shows the new text, while the
    // earlier ones keep theirs.
    label->setString("changed model");
    list->pushBackDefaultItem();
    EXPECT_EQ(dynamic_cast<Text*>(list->getItem(3)->getChildByName("Text_7"))->getString(), "changed model");
    EXPECT_EQ(list->getItem(1)->getName(), "SubItem");
    EXPECT_EQ(model->getParent(), nullptr); // the model itself is never shown

    // Stacked from the top: 4 x 80 + 3 x 10 = 350 high (panels sit on their bottom-left corner).
    EXPECT_EQ(list->getInnerContainerSize(), Size(300, 350));
    // The first item is the highest: its bottom is at 270, the second at 180 and the last at 0.
    EXPECT_FLOAT_EQ(list->getItem(0)->getPositionY(), 350 - 80);
    EXPECT_FLOAT_EQ(list->getItem(1)->getPositionY(), 350 - 80 - 10 - 80);
    EXPECT_FLOAT_EQ(list->getItem(3)->getPositionY(), 0);
    // The container is 350 high in a view of 200, so at y -150 its top edge meets the top of the
    // view.
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, 200 - 350); // top shown
    list->jumpToBottom();
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, 0);

    // Clones keep the model's callbacks.
    stage.step();
    // The fourth item covers y 0 to 80 of the container, so it can be tapped thanks to the jump to
    // the bottom above; with the top shown it would lie below the view.
    gxtest::tapNode(list->getItem(3));
    EXPECT_EQ(modelClicks, 1);

    list->removeItem(0);
    list->removeItem(7); // out of range: nothing
    EXPECT_EQ(list->getItems().size(), 3u);
    // The old second item has moved up to index 0. It still reads "phrase", while the removed one
    // read "first".
    EXPECT_EQ(list->getItem(0)->getChildByName<Text*>("Text_7")->getString(), "phrase");
    EXPECT_EQ(list->getItem(5), nullptr);
    EXPECT_EQ(list->getIndex(list->getItem(2)), 2);
    // A custom item goes in as it is.
    Widget* custom = Widget::create();
    custom->setContentSize(Size(100, 20));
    list->pushBackCustomItem(custom);
    EXPECT_EQ(list->getItems().back(), custom);
    list->removeAllItems();
    EXPECT_TRUE(list->getItems().empty());
    // An empty list's container does not shrink to nothing but goes back to the size of the view.
    EXPECT_EQ(list->getInnerContainerSize(), Size(300, 200));
}

// Checks the container that stands between a scroll view and its children, then its timed scroll,
// then dragging.
TEST_F(WidgetsTest, ScrollViewKeepsChildrenInItsContainerAndScrollsOverTime) {
    ScrollView* sv = ScrollView::create();
    sv->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    sv->setContentSize(Size(200, 100));
    // The container is 400 high in a view of 100, so showing its top puts it at y 100 - 400 =
    // -300.
    sv->setInnerContainerSize(Size(200, 400));
    stage.scene()->addChild(sv);
    Node* n = Node::create();
    n->setName("Panel_1");
    sv->addChild(n);
    // A child added to the scroll view ends up under the inner container, yet it is still found by
    // name through the scroll view.
    EXPECT_EQ(n->getParent(), sv->getInnerContainer());
    EXPECT_EQ(sv->getChildByName("Panel_1"), n);
    EXPECT_FLOAT_EQ(sv->getInnerContainerPosition().y, -300);

    std::vector<ScrollView::EventType> events;
    sv->addEventListener([&](Ref*, ScrollView::EventType t) { events.push_back(t); });
    sv->scrollToBottom(0.5f, true);
    EXPECT_TRUE(sv->isScrolling());
    // Halfway in time just a range is checked, so the test does not fix the speed curve of the
    // scroll.
    stage.advance(0.25);
    const float mid = sv->getInnerContainerPosition().y;
    EXPECT_GT(mid, -300);
    EXPECT_LT(mid, 0);
    // Makes 0.75 seconds in all, past the 0.5 asked for: the container must stop at its goal and
    // not run on.
    stage.advance(0.5);
    EXPECT_FLOAT_EQ(sv->getInnerContainerPosition().y, 0);
    EXPECT_FALSE(sv->isScrolling());
    ASSERT_FALSE(events.empty());
    // Compares the last event alone, so other events may come before the one that reports the
    // bottom.
    EXPECT_EQ(events.back(), ScrollView::EventType::SCROLL_TO_BOTTOM);

    // The content follows the finger, within its bounds.
    gxtest::drag({100, 50}, {100, 10}, 4);
    EXPECT_FLOAT_EQ(sv->getInnerContainerPosition().y, -40);
    // The drag is 80 points up from y -40, which would give 40; the container stops at 0.
    gxtest::drag({100, 10}, {100, 90}, 4);
    EXPECT_FLOAT_EQ(sv->getInnerContainerPosition().y, 0); // no further than the bottom
}

TEST_F(WidgetsTest, PageViewTurnsOnlyWhenTheDragPassesTheThreshold) {
    PageView* pv = PageView::create();
    pv->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    pv->setContentSize(Size(400, 200));
    stage.scene()->addChild(pv);
    // Three pages give indexes 0 to 2, enough to try both ends and a turn in the middle.
    for (int i = 0; i < 3; ++i)
        pv->addPage(Layout::create());
    int turns = 0;
    pv->addEventListener([&](Ref*, PageView::EventType) { ++turns; });
    EXPECT_FLOAT_EQ(pv->getCustomScrollThreshold(), 200.f); // half the width by default

    // The cases run in order on the same page view, so the expected index and the number of turns
    // carry on from row to row. A finger moving left, a negative dx, asks for the next page.
    const struct {
        float threshold; // 0: the default
        float dx;
        ssize_t expected;
        int turns;
    } cases[] = {
        {0, -150, 0, 0},                 // short of half the width
        {0, -250, 1, 1},                 // beyond it: next page
        {0, 250, 0, 2},                  // back
        {0, 250, 0, 2},                  // no page before the first
        {3, -4, 1, 3},                   // a custom threshold of 3 points
        {3, -3, 1, 3},                   // exactly the threshold does not turn
        {3, -5, 2, 4},   {3, -50, 2, 4}, // no page after the last
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dx);
        // A custom threshold stays set once given, so the rows that rely on the default have to
        // come first.
        if (c.threshold > 0) pv->setCustomScrollThreshold(c.threshold);
        gxtest::drag({300, 100}, {300 + c.dx, 100}, 5);
        EXPECT_EQ(pv->getCurrentPageIndex(), c.expected);
        EXPECT_EQ(turns, c.turns);
        // Whether the page turned or sprang back, the current one must sit exactly at the left
        // edge when the drag is over.
        EXPECT_FLOAT_EQ(pv->getPage(c.expected)->getPositionX(), 0.f);
    }
    pv->setCurrentPageIndex(0); // in code: no event
    EXPECT_EQ(turns, 4);
    // Unlike setting the index, scrolling to a page from code does report a turn.
    pv->scrollToPage(1);
    EXPECT_EQ(turns, 5);
}

TEST_F(WidgetsTest, CheckBoxSliderAndLoadingBarKeepTheirStates) {
    CheckBox* cb = CheckBox::create("cb_bg.png", "cb_cross.png");
    // Sized by hand, so that the box covers x and y from 80 to 120 around the point tapped.
    cb->setContentSize(Size(40, 40));
    cb->setPosition(Vec2(100, 100));
    stage.scene()->addChild(cb);
    std::vector<CheckBox::EventType> events;
    cb->addEventListener([&](Ref*, CheckBox::EventType t) { events.push_back(t); });
    gxtest::tap({100, 100});
    EXPECT_TRUE(cb->isSelected());
    gxtest::drag({100, 100}, {300, 100}, 2); // released outside: no toggle
    EXPECT_TRUE(cb->isSelected());
    gxtest::tap({100, 100});
    EXPECT_FALSE(cb->isSelected());
    // Two taps give two events; the drag that ended outside must add none.
    EXPECT_EQ(events, (std::vector<CheckBox::EventType>{CheckBox::EventType::SELECTED,
                                                        CheckBox::EventType::UNSELECTED}));

    Slider* s = Slider::create();
    s->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    s->setContentSize(Size(200, 20));
    s->setPosition(Vec2(500, 500));
    stage.scene()->addChild(s);
    int changes = 0;
    s->addEventListener([&](Ref*, Slider::EventType t) {
        if (t == Slider::EventType::ON_PERCENTAGE_CHANGED) ++changes;
    });
    // The value is clamped to 100, and a change made from code sends no event.
    s->setPercent(150);
    EXPECT_EQ(s->getPercent(), 100);
    EXPECT_EQ(changes, 0);
    // The slider covers x 500 to 700, so letting go at 650 gives (650 - 500) / 200 = 75 percent.
    gxtest::drag({550, 510}, {650, 510}, 2);
    EXPECT_EQ(s->getPercent(), 75);
    // A lower bound, because the number of events depends on how many moves the drag is cut into.
    EXPECT_GE(changes, 1);

    LoadingBar* bar = LoadingBar::create("bar.png", 30);
    EXPECT_FLOAT_EQ(bar->getPercent(), 30);
    // Values are held within 0 to 100 at both ends.
    bar->setPercent(-5);
    EXPECT_FLOAT_EQ(bar->getPercent(), 0);
    bar->setPercent(250);
    EXPECT_FLOAT_EQ(bar->getPercent(), 100);
}

TEST_F(WidgetsTest, TextSizesFollowTheTextAndWrapInAnArea) {
    Text* t = Text::create("你好吗", "", 24);
    // Three full-width characters of 24 points each: 3 x 24 = 72 wide and one line high.
    EXPECT_EQ(t->getContentSize(), Size(72, 24));
    t->setString("一二三四五六七八九十壹贰叁");
    // A height of 0 leaves the height open. Thirteen characters need 312 points, more than 300, so
    // twelve fit on the first line (288) and one goes to a second, giving 288 x 48.
    t->setTextAreaSize(Size(300, 0));
    EXPECT_EQ(t->getLineCount(), 2);
    EXPECT_EQ(t->getAutoRenderSize(), Size(288, 48));
    // Four glyphs of 20 x 30 side by side give 80 x 30.
    TextAtlas* a = TextAtlas::create("1234", "fonts/num.png", 20, 30, "0");
    EXPECT_EQ(a->getContentSize(), Size(80, 30));
}

TEST_F(WidgetsTest, ScreenCaptureWritesAPictureAndCallsBackOnALaterStep) {
    // A writable array, because mkdtemp replaces the X's in place with the name it made.
    char tmpl[] = "/tmp/qm-capture-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    // The capture is asked for by a bare file name, which lands in this folder.
    FileUtils::instance().setWritablePath(tmpl);
    bool called = false, ok = false;
    std::string path;
    captureScreen(
        [&](bool succeed, const std::string& file) {
            called = true;
            ok = succeed;
            path = file;
        },
        "shot.png");
    // The callback must not run inside the call itself. It holds references to the locals above,
    // so it has to run before this test returns, which the next step brings about.
    EXPECT_FALSE(called);
    stage.step();
    ASSERT_TRUE(called);
    EXPECT_TRUE(ok);
    EXPECT_EQ(path, std::string(tmpl) + "/shot.png");
    // Reads the file back and probes its header, so that a real picture of the expected size is
    // proved and not just a success flag.
    const std::string bytes = FileUtils::instance().getStringFromFile(path);
    int w = 0, h = 0;
    ASSERT_TRUE(probeImageSize(bytes.data(), bytes.size(), &w, &h));
    EXPECT_EQ(w, 1334);
    EXPECT_EQ(h, 750);
    std::filesystem::remove_all(tmpl);
    // Takes back the writable path, since the folder it named has just been deleted.
    FileUtils::instance().reset();
}

TEST_F(WidgetsTest, ParticleEmitterAndWebViewRecordWhatTheyWereAsked) {
    // A missing effect file gives null, not an empty emitter.
    EXPECT_EQ(ParticleSystemQuad::create("effects/none.plist"), nullptr);
    FileUtils::instance().addOverlayFile("effects/star.plist",
                                         "<plist><dict><key>duration</key><real>0.5</real></dict></plist>");
    ParticleSystemQuad* p = ParticleSystemQuad::create("effects/star.plist");
    ASSERT_NE(p, nullptr);
    EXPECT_FLOAT_EQ(p->getDuration(), 0.5f);
    p->setAutoRemoveOnFinish(true);
    stage.scene()->addChild(p);
    EXPECT_TRUE(p->isActive());
    // Past the 0.5 seconds read from the overlay file, the emitter removes itself from the scene,
    // where it was the only child. The pointer must not be used after this.
    stage.advance(0.6);
    EXPECT_EQ(stage.scene()->getChildrenCount(), 0u);

    WebView* web = WebView::create();
    web->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    web->setContentSize(Size(870, 500));
    web->setPosition(Vec2(232, 110));
    web->loadURL("http://rules.local/104.html");
    stage.scene()->addChild(web);
    EXPECT_TRUE(web->isShown());
    // With the bottom-left anchor, the rectangle is simply the position followed by the content
    // size.
    EXPECT_EQ(web->getShownRect(), Rect(232, 110, 870, 500));
    EXPECT_EQ(web->getURL(), "http://rules.local/104.html");
    // The overlay belongs to the shared file utilities, so the effect file would otherwise still
    // be there for later tests.
    FileUtils::instance().clearOverlay();
}

// Widgets share the picture cache's copy of a name: it reads the same after the cache forgets what it
// learnt, and a picture asked for again after that is looked up afresh.
TEST_F(WidgetsTest, PictureNamesOutliveAClearedCacheAndAreLookedUpAfresh) {
    const std::string name = "Game/Some_Table/pictures/a_picture_with_a_long_name.png";
    const std::string other = "Game/Some_Table/pictures/another_long_picture_name.png";
    // Just the first name gets a picture; the other one stays unknown to the cache and serves as
    // the pressed picture.
    TextureCache::instance().addPicture(name, Size(30, 20));
    // These widgets have no parent, so the references held here keep them alive through the steps
    // below.
    RefPtr<ImageView> image(ImageView::create(name));
    RefPtr<Button> button(Button::create(name, other, name));
    RefPtr<LoadingBar> bar(LoadingBar::create(name));
    EXPECT_TRUE(image->hasTexture());
    EXPECT_EQ(image->getContentSize(), Size(30, 20));
    EXPECT_EQ(button->getContentSize(), Size(30, 20));

    TextureCache::instance().clear();
    // Takes the addresses of the strings the getters refer to after the cache is cleared, so that
    // a name living only in the forgotten entries would be caught.
    const std::string* shown[] = {&image->getTextureFile(), &button->getNormalFile(), &button->getPressedFile(),
                                  &button->getDisabledFile(), &bar->getTextureFile()};
    const std::string expected[] = {name, name, other, name, name};
    for (size_t i = 0; i < std::size(shown); ++i)
        EXPECT_EQ(*shown[i], expected[i]) << i;
    EXPECT_TRUE(image->hasTexture()); // what a widget learnt when it loaded stays
    // A widget created after the clearing finds nothing under the same name, in contrast to the
    // one that loaded it before.
    EXPECT_FALSE(ImageView::create(name)->hasTexture());

    // Loading the name a widget already shows, and the cache learning the picture again.
    TextureCache::instance().addPicture(name, Size(40, 10));
    // Passes the widget its own name string, so loading must not spoil its argument while
    // replacing the name. The size must change from 30 x 20 to 40 x 10, which shows that the cache
    // was asked again.
    image->loadTexture(image->getTextureFile());
    EXPECT_EQ(image->getTextureFile(), name);
    EXPECT_EQ(image->getContentSize(), Size(40, 10));
    // A frame of a sheet is not a cached file name; its name is kept by the widget.
    image->loadTexture(other, TextureResType::PLIST);
    EXPECT_EQ(image->getTextureFile(), other);
    // The texture found for the earlier file must not remain once a frame with no known picture is
    // loaded.
    EXPECT_FALSE(image->hasTexture());
}

} // namespace
