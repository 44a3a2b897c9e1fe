/*
 * Exercises LayoutLoader: JSON layout texts go in under .csb names, and the node trees and
 * timelines made from them are compared with expected values. Most tests put their text into the
 * overlay of the FileUtils singleton through file(), call createNode or createTimeline on the same
 * name, and look children up by name or path; one test writes real files to a scratch folder
 * instead. Refused input is judged by two things together, a null result and a log line caught by
 * the fixture's sink. Tests that play timelines put the tree in the stage's scene and move time on
 * by hand with advance().
 */
#include "engine/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"

#include "engine/files.h"
#include "engine/files_log.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"
#include "tests/support/layout_check.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_stage.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace gx;
using namespace gx::ui;

class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures this fixture, so it must not outlive it; TearDown puts an empty one in
        // its place before log is destroyed.
        setLogSink([this](const std::string& l) { log.push_back(l); });
    }
    void TearDown() override {
        setLogSink({});
        // The overlay sits in a singleton that outlives the fixture. Several tests reuse names
        // such as T/Dice.csb, T/Kept.csb and T/Rep.csb, so texts left behind would be visible to
        // the next one.
        FileUtils::instance().clearOverlay();
    }
    // Stores the text under the resolved name, so a test can use one .csb name both here and in
    // createNode. T/Kept.csb, for example, resolves to T/Kept.layout.json, the name
    // removeOverlayFile has to be given. Calling it again with the same name puts the new text in
    // place of the old, which the tests of changed files depend on.
    void file(const std::string& name, const std::string& text) {
        FileUtils::instance().addOverlayFile(LayoutLoader::resolveName(name), text);
    }
    // Looks for a part of a line in everything logged since the test began or since log was last
    // cleared. Tests that loop over cases clear log first, otherwise a line from an earlier case
    // could satisfy a later one.
    bool logged(const std::string& part) const {
        for (const auto& l : log)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    // Supplies the scene and the clock: actions on nodes in its scene move on when advance() is
    // called with a number of seconds.
    gxtest::TestStage stage;
    std::vector<std::string> log;
};

// The test below matches these names and values one by one, so a change here needs the same change
// there. Many lists hold different numbers, such as cap_insets 1, 2, 3, 4, so that two fields read
// in the wrong order make a comparison fail. Embedding by layout_file is not part of this tree and
// has tests of its own.
const char* kEveryKind = R"({"root": {"kind": "node", "name": "Root", "size": [1334, 750], "children": [
  {"kind": "panel", "name": "Panel_bg", "position": [10, 20], "size": [300, 200], "anchor": [0.5, 0.5],
   "background_color": [10, 20, 30], "background_opacity": 100, "clipping": true, "touch": true,
   "swallow": false, "z": 3, "tag": 7, "children": [
     {"kind": "image", "name": "Image_1", "picture": "vekui/bg.png", "scale9": true, "cap_insets": [1, 2, 3, 4],
      "size": [50, 60], "rotation": 90, "scale": [2, 3], "visible": false, "opacity": 128, "color": [1, 2, 3]}
  ]},
  {"kind": "button", "name": "Button_ok", "normal": "b.png", "pressed": "b2.png", "disabled": "b3.png",
   "title": "确定", "title_font_size": 30, "title_color": [255, 0, 0], "zoom_on_press": true, "enabled": false},
  {"kind": "text", "name": "Text_Msg", "text": "你好", "font_size": 24, "font_file": "fonts/a.ttf",
   "text_color": [42, 30, 33]},
  {"kind": "atlas", "name": "Atlas_Score", "text": "120", "char_map": "num.png", "item_width": 20,
   "item_height": 30, "start_char": "0"},
  {"kind": "checkbox", "name": "CheckBox_1", "background": "c.png", "cross": "x.png", "selected": true},
  {"kind": "slider", "name": "Slider_1", "bar": "bar.png", "ball": "ball.png", "percent": 40},
  {"kind": "loading_bar", "name": "LoadingBar_1", "picture": "lb.png", "percent": 55, "direction": "right"},
  {"kind": "scroll_view", "name": "ScrollView", "size": [200, 100], "inner_size": [200, 300],
   "scroll_bar": false, "children": [{"kind": "panel", "name": "Panel_1", "size": [10, 10]}]},
  {"kind": "list_view", "name": "ListView_jl", "size": [510, 400], "items_margin": 5,
   "item_model": {"kind": "panel", "name": "SubItem", "size": [510, 80],
                  "children": [{"kind": "text", "name": "Text_7", "text": "x"}]},
   "children": [{"kind": "panel", "name": "Row0", "size": [510, 50]}]},
  {"kind": "page_view", "name": "PageView_Table", "size": [600, 300], "threshold": 3,
   "children": [{"kind": "panel", "name": "Page_0"}, {"kind": "panel", "name": "Page_1"}]},
  {"kind": "sprite", "name": "Sprite_1", "picture": "not/shipped.png", "position": [5, 6]},
  {"kind": "particle", "name": "Particle_1", "file": "effects/none.plist"}
]}})";

TEST_F(LayoutTest, EveryKindIsBuiltWithItsKeys) {
    file("T/All.csb", kEveryKind);
    RefPtr<Node> root(LayoutLoader::createNode("T/All.csb"));
    ASSERT_TRUE(root);
    EXPECT_EQ(root->getName(), "Root");
    EXPECT_EQ(root->getContentSize(), Size(1334, 750));

    auto* panel = root->getChildByName<Layout*>("Panel_bg");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getPosition(), Vec2(10, 20));
    EXPECT_EQ(panel->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(panel->getContentSize(), Size(300, 200));
    EXPECT_EQ(panel->getBackGroundColor(), Color3B(10, 20, 30));
    EXPECT_EQ(panel->getBackGroundColorOpacity(), 100);
    EXPECT_TRUE(panel->isClippingEnabled());
    EXPECT_TRUE(panel->isTouchEnabled());
    EXPECT_FALSE(panel->isSwallowTouches());
    EXPECT_EQ(panel->getLocalZOrder(), 3);
    EXPECT_EQ(panel->getTag(), 7);

    // Image_1 is a grandchild of the root, hence the path. The cast gives null for a node of
    // another class, so the assertion after it checks the kind as well as the name; the typed
    // getChildByName calls are used in the same way.
    auto* image = dynamic_cast<ImageView*>(root->getChildByPath("Panel_bg/Image_1"));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getTextureFile(), "vekui/bg.png");
    EXPECT_TRUE(image->isScale9Enabled());
    EXPECT_EQ(image->getCapInsets(), Rect(1, 2, 3, 4));
    EXPECT_EQ(image->getContentSize(), Size(50, 60));
    EXPECT_FLOAT_EQ(image->getRotation(), 90);
    // The scale is [2, 3], and the second number is the one for Y.
    EXPECT_FLOAT_EQ(image->getScaleY(), 3);
    EXPECT_FALSE(image->isVisible());
    EXPECT_EQ(image->getOpacity(), 128);
    EXPECT_EQ(image->getColor(), Color3B(1, 2, 3));

    auto* button = root->getChildByName<Button*>("Button_ok");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getPressedFile(), "b2.png");
    EXPECT_EQ(button->getTitleText(), "确定");
    EXPECT_FLOAT_EQ(button->getTitleFontSize(), 30);
    EXPECT_TRUE(button->isPressedActionEnabled());
    EXPECT_FALSE(button->isEnabled());

    auto* text = root->getChildByName<Text*>("Text_Msg");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "你好");
    // The file gives three colour numbers; the fourth, alpha, comes out as 255.
    EXPECT_EQ(text->getTextColor(), Color4B(42, 30, 33, 255));
    // Two full-width characters at font size 24 measure 2 x 24 = 48 wide and 24 high.
    EXPECT_EQ(text->getContentSize(), Size(48, 24));
    // An atlas text is measured from its cell size: the three digits of "120" at item_width 20
    // make 60, and the height is item_height, 30.
    EXPECT_EQ(root->getChildByName<TextAtlas*>("Atlas_Score")->getContentSize(), Size(60, 30));
    EXPECT_TRUE(root->getChildByName<CheckBox*>("CheckBox_1")->isSelected());
    EXPECT_EQ(root->getChildByName<Slider*>("Slider_1")->getPercent(), 40);
    EXPECT_EQ(root->getChildByName<LoadingBar*>("LoadingBar_1")->getDirection(),
              LoadingBar::Direction::RIGHT);

    auto* sv = root->getChildByName<ScrollView*>("ScrollView");
    ASSERT_NE(sv, nullptr);
    EXPECT_EQ(sv->getInnerContainerSize(), Size(200, 300));
    EXPECT_FALSE(sv->isScrollBarEnabled());
    // The scroll view has an inner container with a size of its own, yet a child listed in the
    // file must be found by asking the view itself.
    EXPECT_NE(sv->getChildByName("Panel_1"), nullptr);

    auto* list = root->getChildByName<ListView*>("ListView_jl");
    ASSERT_NE(list, nullptr);
    // Row0 is the single item so far: item_model is kept aside as a pattern and must not be
    // counted as a row.
    ASSERT_EQ(list->getItems().size(), 1u);
    // Adds a row made from item_model. The checks that follow want the model's name on it and its
    // Text_7 child below it, so the whole subtree has to be copied and not just the top widget.
    list->pushBackDefaultItem();
    ASSERT_EQ(list->getItems().size(), 2u);
    EXPECT_EQ(list->getItem(1)->getName(), "SubItem");
    EXPECT_NE(list->getItem(1)->getChildByName("Text_7"), nullptr);
    EXPECT_FLOAT_EQ(list->getItemsMargin(), 5);

    auto* pages = root->getChildByName<PageView*>("PageView_Table");
    ASSERT_NE(pages, nullptr);
    // Children of a page_view become its pages, here Page_0 and Page_1.
    EXPECT_EQ(pages->getPages().size(), 2u);
    EXPECT_FLOAT_EQ(pages->getCustomScrollThreshold(), 3);

    auto* sprite = root->getChildByName<Sprite*>("Sprite_1");
    ASSERT_NE(sprite, nullptr); // kept, to be bound, although its picture is not shipped
    EXPECT_EQ(sprite->getTexturePath(), "not/shipped.png");
    // This test sets up no effects/none.plist, and the particle node must be in the tree all the
    // same.
    EXPECT_NE(root->getChildByName("Particle_1"), nullptr);
}

// In a repeated node, %d becomes start + i, the position moves by i times step and the tag by i
// times tag_step, with i counted from 0 and start being 0 when it is left out. The last of the
// four hands is therefore Panel_Hand3 at (310, 5) with tag 103.
TEST_F(LayoutTest, RepeatExpandsNumberedNamesPositionsAndTags) {
    file("T/Rep.csb", R"({"root": {"name": "Root", "children": [
      {"kind": "panel", "name": "Panel_Hand%d", "tag": 100, "position": [10, 5],
       "repeat": {"count": 4, "step": [100, 0], "tag_step": 1},
       "children": [{"kind": "image", "name": "Image_%d", "picture": "back_%d.png",
                     "repeat": {"count": 2, "start": 1}}]},
      {"kind": "sprite", "name": "LeftCard%d", "picture": "card.png", "repeat": {"count": 8}}
    ]}})");
    RefPtr<Node> root(LayoutLoader::createNode("T/Rep.csb"));
    ASSERT_TRUE(root);
    for (int i = 0; i < 4; ++i) {
        Node* hand = root->getChildByName("Panel_Hand" + std::to_string(i));
        ASSERT_NE(hand, nullptr) << i;
        EXPECT_EQ(hand->getPosition(), Vec2(10 + 100.f * i, 5));
        EXPECT_EQ(hand->getTag(), 100 + i);
        // The inner repeat runs afresh inside each hand and numbers by its own start of 1, giving
        // Image_1 and Image_2 whichever hand they are in.
        ASSERT_EQ(hand->getChildrenCount(), 2u);
        auto* img = dynamic_cast<ImageView*>(hand->getChildByName("Image_2"));
        ASSERT_NE(img, nullptr);
        EXPECT_EQ(img->getTextureFile(), "back_2.png");
        EXPECT_EQ(hand->getChildByName("Image_0"), nullptr); // numbered from 1
    }
    EXPECT_EQ(root->getChildByName("Panel_Hand4"), nullptr);
    EXPECT_NE(root->getChildByName("LeftCard7"), nullptr);
    // Four hands and eight cards are direct children of the root; the images lie one level deeper
    // and are not counted.
    EXPECT_EQ(root->getChildrenCount(), 12u);
}

// The embedding node's name, tag and position go on the node made from the embedded file, so it is
// found as FileNode_1 and not as DiceRoot, while the children come from the embedded file.
TEST_F(LayoutTest, EmbeddedFilesTakeTheNodesKeysAndBringTheirTimeline) {
    file("T/Dice.csb", R"({"root": {"name": "DiceRoot", "children": [{"kind": "sprite", "name": "Dice"}]},
      "timeline": {"duration": 30, "tracks": [{"node": "Dice", "property": "rotation",
                    "keys": [{"frame": 0, "value": 0}, {"frame": 30, "value": 360}]}]}})");
    file("T/Table.csb", R"({"root": {"name": "Root", "children": [
      {"kind": "panel", "name": "Panel_YaozhangInfo", "children": [
        {"kind": "layout_file", "file": "T/Dice.csb", "name": "FileNode_1", "tag": 42, "position": [7, 8]}]}]}})");
    RefPtr<Node> root(LayoutLoader::createNode("T/Table.csb"));
    ASSERT_TRUE(root);
    Node* node = root->getChildByPath("Panel_YaozhangInfo/FileNode_1");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getTag(), 42);
    EXPECT_EQ(node->getPosition(), Vec2(7, 8));
    ASSERT_NE(node->getChildByName("Dice"), nullptr);
    // The timeline moves with the stage's clock, so the tree has to be in the scene before
    // advance() is called.
    stage.scene()->addChild(root.get());

    // The embedded file's timeline hangs on the node as an action whose tag is the node's own tag,
    // 42 here. That is how a caller gets hold of it, and it stands still until told to play.
    auto* timeline = dynamic_cast<LayoutTimeline*>(node->getActionByTag(42));
    ASSERT_NE(timeline, nullptr);
    EXPECT_FALSE(timeline->isPlaying());
    timeline->gotoFrameAndPlay(0, false);
    stage.advance(0.25); // 15 frames
    // At 60 frames a second, 0.25 s is frame 15 of 30, half of the turn from 0 to 360. The
    // tolerance of 12 degrees is exactly one frame's worth of rotation, 360 / 30.
    EXPECT_NEAR(node->getChildByName("Dice")->getRotation(), 180.f, 12.f);
    // The remaining 15 frames need another 0.25 s, so a full second runs well past the end. Played
    // once, the timeline must stop there and leave the last key's value exactly, without
    // overshoot.
    stage.advance(1.0);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_FLOAT_EQ(node->getChildByName("Dice")->getRotation(), 360.f);
}

// A file is read once and its tree made again for every call: each tree is new and whole, with the
// embedded file's timeline of its own, and a file whose text changed (or that went) is read again.
TEST_F(LayoutTest, AFileReadOnceIsMadeAnewForEveryCallUntilItChanges) {
    file("T/Dice.csb", R"({"root": {"name": "DiceRoot", "children": [{"kind": "sprite", "name": "Dice"}]},
      "timeline": {"duration": 30, "tracks": [{"node": "Dice", "property": "rotation",
                    "keys": [{"frame": 0, "value": 0}, {"frame": 30, "value": 360}]}]}})");
    file("T/Kept.csb", R"({"root": {"name": "Root", "children": [
      {"kind": "text", "name": "Text_a%d", "text": "v%d", "repeat": {"count": 3, "step": [10, 0]}},
      {"kind": "layout_file", "file": "T/Dice.csb", "name": "FileNode_1", "tag": 5}]}})");
    RefPtr<Node> first(LayoutLoader::createNode("T/Kept.csb"));
    RefPtr<Node> second(LayoutLoader::createNode("T/Kept.csb"));
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first.get(), second.get());
    for (Node* root : {first.get(), second.get()}) {
        // Three copies of the text and the embedded file's node.
        ASSERT_EQ(root->getChildrenCount(), 4u);
        auto* text = dynamic_cast<Text*>(root->getChildByName("Text_a2"));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getString(), "v2");
        // The repeated text gives no position, so the steps count from (0, 0): copy 2 stands at 2
        // x 10 = 20.
        EXPECT_EQ(text->getPosition(), Vec2(20, 0));
        Node* embedded = root->getChildByName("FileNode_1");
        ASSERT_NE(embedded, nullptr);
        EXPECT_NE(dynamic_cast<LayoutTimeline*>(embedded->getActionByTag(5)), nullptr);
    }
    // What one tree goes through leaves the other as made.
    first->getChildByName("Text_a0")->setVisible(false);
    dynamic_cast<Text*>(first->getChildByName("Text_a1"))->setString("changed");
    EXPECT_TRUE(second->getChildByName("Text_a0")->isVisible());
    EXPECT_EQ(dynamic_cast<Text*>(second->getChildByName("Text_a1"))->getString(), "v1");
    // Each tree must have a timeline object of its own; with a shared one, playing it in one tree
    // would disturb the other.
    EXPECT_NE(first->getChildByName("FileNode_1")->getActionByTag(5),
              second->getChildByName("FileNode_1")->getActionByTag(5));

    // Only the embedded file changes, while the text of T/Kept.csb stays the same. Noticing the
    // change therefore means checking the files a layout embeds too, not just the one asked for.
    file("T/Dice.csb", R"({"root": {"name": "DiceRoot", "children": [{"kind": "node", "name": "Other"}]}})");
    RefPtr<Node> changed(LayoutLoader::createNode("T/Kept.csb"));
    ASSERT_TRUE(changed);
    EXPECT_NE(changed->getChildByPath("FileNode_1/Other"), nullptr);
    // The new text of T/Dice.csb has no timeline, so the one read earlier must not be hung on the
    // new node.
    EXPECT_EQ(changed->getChildByName("FileNode_1")->getActionByTag(5), nullptr);

    // Unlike file(), this call is given the resolved name. With the file gone, createNode must
    // answer null and not build from what it read before.
    FileUtils::instance().removeOverlayFile("T/Kept.layout.json");
    EXPECT_EQ(LayoutLoader::createNode("T/Kept.csb"), nullptr);
    EXPECT_TRUE(logged("is missing"));
}

// Files on disk are told apart by their stamps, without being read for every tree; a rewrite that
// leaves the time of change as it was (within the file system's resolution) is still noticed.
TEST_F(LayoutTest, AFileOnDiskIsReadAgainWhenRewrittenHoweverItKeepsItsStamp) {
    std::string dir;
    qmtest::openScratchFolder("layout", dir);
    // The search paths belong to the FileUtils singleton, so they are kept here and put back at
    // the end for the tests that follow.
    const std::vector<std::string> searchPaths = FileUtils::instance().searchPaths();
    FileUtils::instance().setSearchPaths({dir});
    const timespec longAgo{1'500'000'000, 0};
    auto write = [&](const std::string& name, const std::string& text, bool inPlace) {
        const std::string path = dir + name, tmp = path + ".new";
        // Opening the path itself truncates and refills the same file, whereas the other way fills
        // a second file and renames it over the first, which gives the name a new inode. The
        // stream is a temporary, closed at the end of this statement, so the text is completely
        // written before the rename.
        std::ofstream(inPlace ? path : tmp, std::ios::trunc) << text;
        if (!inPlace) std::filesystem::rename(tmp, path);
    };
    auto timeOf = [&](const std::string& name) {
        // Zeroed first, so a stat that fails yields a zero time and not stray memory.
        struct stat st {};
        ::stat((dir + name).c_str(), &st);
        return st.st_mtim;
    };
    auto setTime = [&](const std::string& name, timespec t) {
        // The first entry is the access time and the second the modification time. Setting them
        // moves the inode's status change time to the present, and utimensat cannot put that one
        // back, so a rewrite with its old modification time still leaves a trace.
        const timespec times[2] = {t, t};
        // An assertion that fails inside a lambda leaves only the lambda; the test itself goes on.
        ASSERT_EQ(::utimensat(AT_FDCWD, (dir + name).c_str(), times, 0), 0);
    };
    auto rootName = [](const std::string& name) {
        RefPtr<Node> root(LayoutLoader::createNode(name));
        return root ? root->getName() : std::string("(none)");
    };
    struct Case {
        const char* what;
        bool old;     // the file's time of change long past, so its stamp alone stands for it
        bool inPlace; // the same file written again rather than a new one put in its place
        const char* then;
        bool keepTime; // its time of change put back as it was
    } cases[] = {
        {"fresh, same size, same time", false, true, "Bb", true},
        {"old, a new file of the same size, same time", true, false, "Bb", true},
        {"old, other size, same time", true, true, "Bbb", true},
        {"old, same size, new time", true, true, "Bb", false},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A name for each case, so nothing read for one case can answer for the next.
        const std::string name = "D" + std::to_string(i++) + ".layout.json";
        write(name, R"({"root": {"name": "Aa"}})", true);
        if (c.old) setTime(name, longAgo);
        EXPECT_EQ(rootName(name), "Aa");
        // Asked twice before the rewrite, so the file has already been read and found unchanged
        // once when its text is replaced.
        EXPECT_EQ(rootName(name), "Aa");
        const timespec before = timeOf(name);
        // "Bb" is as long as "Aa" and keeps the file's size, while "Bbb" makes it one byte longer.
        // With the size and the modification time both equal, those two alone cannot show the
        // change.
        write(name, std::string(R"({"root": {"name": ")") + c.then + "\"}}", c.inPlace);
        if (c.keepTime) setTime(name, before);
        EXPECT_EQ(rootName(name), c.then);
    }
    // A search path put in front that holds the name wins from then on.
    std::filesystem::create_directory(dir + "Front");
    // D0 now exists in both folders, and the one in dir still reads and has not changed. Checking
    // only that file's stamp would keep giving "Bb", so the name has to be looked up along the
    // search paths again.
    write("Front/D0.layout.json", R"({"root": {"name": "Front"}})", false);
    FileUtils::instance().setSearchPaths({dir + "Front/", dir});
    EXPECT_EQ(rootName("D0.layout.json"), "Front");
    FileUtils::instance().setSearchPaths(searchPaths);
    qmtest::closeScratchFolder(dir);
}

// A table's start makes the tree and then asks for the timeline: both come from one reading of the
// file while it stays as it was, each caller with its own timeline.
TEST_F(LayoutTest, ATimelineReadWithItsTreeIsKeptAndEachCallerGetsItsOwn) {
    auto layout = [&](const std::string& timeline) {
        // The first piece closes the root object but not the outer one; the last "}" does that. An
        // empty timeline leaves the key out altogether, which is different from a timeline that is
        // there but does not read.
        file("T/Kept.csb", R"({"root": {"name": "Root", "children": [{"kind": "node", "name": "A"}]})" +
                               (timeline.empty() ? std::string() : R"(, "timeline": )" + timeline) + "}");
    };
    // The single key is at frame 0, so it lies within the timeline for each of the durations used
    // below.
    auto timeline = [](int duration) {
        return R"({"duration": )" + std::to_string(duration) +
               R"(, "tracks": [{"node": "A", "property": "visible", "keys": [{"frame": 0, "value": true}]}]})";
    };
    layout(timeline(30));
    RefPtr<Node> root(LayoutLoader::createNode("T/Kept.csb"));
    ASSERT_TRUE(root);
    RefPtr<LayoutTimeline> first(LayoutLoader::createTimeline("T/Kept.csb"));
    RefPtr<LayoutTimeline> second(LayoutLoader::createTimeline("T/Kept.csb"));
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(second->getDuration(), 30);
    root->runAction(first.get());
    first->gotoFrameAndPlay(10, true);
    EXPECT_FALSE(second->isPlaying());
    // Made while the first is already playing, this one must start out stopped: the state of a
    // running timeline must not leak into what is kept from the file.
    EXPECT_FALSE(RefPtr<LayoutTimeline>(LayoutLoader::createTimeline("T/Kept.csb"))->isPlaying());

    // The cases run in order on the same file name, so each starts from what the one before left
    // behind. "No timeline any more", for instance, fails if the 50 of the previous case is still
    // remembered.
    struct Case {
        const char* what;
        std::string timeline;
        int duration; // 0: none
        bool makeTreeFirst;
    } cases[] = {
        {"a changed file, its tree made first", timeline(45), 45, true},
        {"a changed file, asked alone", timeline(50), 50, false},
        {"no timeline any more", "", 0, true},
        // The tree still stands; asking for the timeline reads the file and says what is wrong.
        {"a timeline that does not read", R"({"duration": -1})", 0, true},
        {"a timeline again", timeline(60), 60, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layout(c.timeline);
        // Whichever call comes first after the rewrite has to notice it. Making the tree first
        // tests that the timeline kept with it is renewed too; asking alone tests that
        // createTimeline looks at the file itself.
        if (c.makeTreeFirst) {
            EXPECT_TRUE(RefPtr<Node>(LayoutLoader::createNode("T/Kept.csb")));
        }
        RefPtr<LayoutTimeline> t(LayoutLoader::createTimeline("T/Kept.csb"));
        // A null timeline counts as duration 0, which matches the cases that expect none.
        EXPECT_EQ(t ? t->getDuration() : 0, c.duration);
    }
}

TEST_F(LayoutTest, TimelinesPlayFromAFrameOnceOrLooped) {
    // The position keys make a straight run of 10 units across and 1 up for each frame, so frame 6
    // is (60, 6) and frame 30 is (300, 30). Visibility is no such blend: it is false from frame 0
    // and true from frame 10.
    file("T/Anim.csb", R"({"root": {"name": "Root", "children": [{"kind": "node", "name": "A"}]},
      "timeline": {"duration": 60, "animations": [{"name": "half", "start": 30, "end": 60}],
        "tracks": [{"node": "A", "property": "position", "keys": [{"frame": 0, "value": [0, 0]},
                                                                {"frame": 60, "value": [600, 60]}]},
                   {"node": "A", "property": "visible", "keys": [{"frame": 0, "value": false},
                                                               {"frame": 10, "value": true}]}]}})");
    RefPtr<Node> root(LayoutLoader::createNode("T/Anim.csb"));
    ASSERT_TRUE(root);
    stage.scene()->addChild(root.get());
    LayoutTimeline* t = LayoutLoader::createTimeline("T/Anim.csb");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getDuration(), 60);
    root->runAction(t);
    Node* a = root->getChildByName("A");
    int ends = 0;
    t->setLastFrameCallFunc([&] { ++ends; });

    t->gotoFrameAndPlay(30, false); // once, from frame 30
    // No time has passed yet: going to a frame must apply its values at once, without waiting for
    // the next advance().
    EXPECT_EQ(a->getPosition(), Vec2(300, 30));
    EXPECT_TRUE(a->isVisible());
    // From frame 30 only half a second is left, so the end is reached and passed. The callback
    // must still fire just once.
    stage.advance(1.0);
    EXPECT_FALSE(t->isPlaying());
    EXPECT_EQ(a->getPosition(), Vec2(600, 60));
    EXPECT_EQ(ends, 1);

    t->gotoFrameAndPlay(0, true); // looped from the start
    // Going back to frame 0 also undoes the visibility that the key at frame 10 had set.
    EXPECT_FALSE(a->isVisible());
    // A second and a half is 90 frames, one full round and about half of the next. The callback's
    // count goes on from the 1 above, so one more end makes at least 2, and the node stands
    // somewhere short of x = 600.
    stage.advance(1.5);
    EXPECT_TRUE(t->isPlaying());
    EXPECT_GE(ends, 2);
    EXPECT_LT(a->getPositionX(), 600.f);

    // A named animation plays its own range, here from frame 30, and a name the file does not have
    // is answered with false.
    EXPECT_TRUE(t->play("half", false));
    EXPECT_EQ(t->getStartFrame(), 30);
    EXPECT_FALSE(t->play("none", false));
    t->gotoFrameAndPause(6);
    EXPECT_EQ(a->getPosition(), Vec2(60, 6));
    // Paused, the timeline must hold frame 6 however much time goes by.
    stage.advance(0.5);
    EXPECT_EQ(a->getPosition(), Vec2(60, 6));
}

TEST_F(LayoutTest, MissingOrMalformedFilesGiveNullAndALogLine) {
    // The texts are all stored as T/Bad.csb, which is why the self embedding case names that file.
    // logPart is a piece of the expected line, so the rest of the wording is free to change.
    const struct {
        const char* what;
        const char* text; // nullptr: no file
        const char* logPart;
    } cases[] = {
        {"missing", nullptr, "is missing"},
        {"not json", "{\"root\": {\"name\": ", "not a layout file"},
        {"no root", "{\"nodes\": []}", "has no root"},
        {"unknown kind", R"({"root": {"kind": "rocket"}})", "unknown kind"},
        {"wrong type", R"({"root": {"name": 5}})", "\"name\" must be a string"},
        {"bad position", R"({"root": {"position": [1]}})", "\"position\""},
        {"negative size", R"({"root": {"kind": "panel", "size": [-1, 5]}})", "must not be negative"},
        {"opacity out of range", R"({"root": {"opacity": 300}})", "0..255"},
        {"list item not a widget", R"({"root": {"kind": "list_view", "children": [{"kind": "node"}]}})",
         "list items must be widgets"},
        {"repeat too large", R"({"root": {"children": [{"name": "a%d", "repeat": {"count": 100000}}]}})",
         "count"},
        {"self embedding", R"({"root": {"kind": "layout_file", "file": "T/Bad.csb"}})", "embeds itself"},
        {"bad timeline key", R"({"root": {"children": [{"kind": "layout_file", "file": "T/BadTl.csb"}]}})",
         "outside the timeline"},
    };
    // Embedded by the last case. Its key at frame 9 lies beyond the duration of 5, and that must
    // refuse the whole outer tree, whereas a layout with a bad timeline of its own still gives a
    // tree when createNode is asked.
    file("T/BadTl.csb", R"({"root": {}, "timeline": {"duration": 5, "tracks": [
        {"node": "", "property": "opacity", "keys": [{"frame": 9, "value": 1}]}]}})");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        if (c.text)
            file("T/Bad.csb", c.text);
        else
            FileUtils::instance().removeOverlayFile("T/Bad.layout.json");
        EXPECT_EQ(LayoutLoader::createNode("T/Bad.csb"), nullptr);
        EXPECT_TRUE(logged(c.logPart)) << (log.empty() ? "(no log)" : log.back());
    }
}

// The copies of a repeated node are read once but must be refused as if each were written out: what
// they make all together counts against the node limit, and a copy's tag or position out of range fails
// the file even when the first copy's is fine.
TEST_F(LayoutTest, RepeatedCopiesAreCheckedAsIfWrittenOut) {
    // The numbers sit close to the limits. 1000 copies of 1 + 20 nodes plus the root make 21001
    // and are refused; with 18 inside, 19001 pass. The tags run 2147483000, 2147483400,
    // 2147483800, and only the third exceeds the largest int, 2147483647. The positions run
    // 999999000, 999999900, 1000000800, and again the third is the one refused. A check of the
    // first copy, or of the first two, would let both files through.
    const struct {
        const char* what;
        const char* text;
        const char* logPart; // nullptr: the file reads
    } cases[] = {
        {"copies of a subtree beyond the node limit",
         R"({"root": {"children": [{"name": "a%d", "repeat": {"count": 1000},
             "children": [{"name": "b%d", "repeat": {"count": 20}}]}]}})",
         "too many nodes"},
        {"copies of a subtree within the node limit",
         R"({"root": {"children": [{"name": "a%d", "repeat": {"count": 1000},
             "children": [{"name": "b%d", "repeat": {"count": 18}}]}]}})",
         nullptr},
        {"a later copy's tag beyond an int",
         R"({"root": {"children": [{"name": "a%d", "tag": 2147483000, "repeat": {"count": 3, "tag_step": 400}}]}})",
         "\"tag\" is out of range"},
        {"a later copy's position out of range",
         R"({"root": {"children": [{"kind": "image", "name": "a%d", "position": [999999000, 0],
             "repeat": {"count": 3, "step": [900, 0]}}]}})",
         "\"position\" is out of range"},
        {"a numbered picture in a later copy", R"({"root": {"children": [{"kind": "image", "name": "a%d",
             "picture": "p%d.png", "position": [1, 2], "repeat": {"count": 3, "step": [10, 0]}}]}})",
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        file("T/Rep.csb", c.text);
        RefPtr<Node> root(LayoutLoader::createNode("T/Rep.csb"));
        if (c.logPart) {
            EXPECT_EQ(root.get(), nullptr);
            EXPECT_TRUE(logged(c.logPart)) << (log.empty() ? "(no log)" : log.back());
        } else {
            EXPECT_NE(root.get(), nullptr) << (log.empty() ? "(no log)" : log.back());
        }
    }
    // Every copy has a subtree of its own, numbered in the copy's own keys only.
    file("T/Rep.csb", R"({"root": {"children": [{"kind": "image", "name": "a%d", "picture": "p%d.png",
        "tag": 7, "position": [1, 2], "repeat": {"count": 3, "start": 4, "step": [10, -1], "tag_step": 2},
        "children": [{"kind": "text", "name": "t%d", "text": "x%d", "repeat": {"count": 2}}]}]}})");
    RefPtr<Node> root(LayoutLoader::createNode("T/Rep.csb"));
    ASSERT_TRUE(root);
    for (int i = 0; i < 3; ++i) {
        // Numbering starts at 4, so the copies are a4, a5 and a6, at (1, 2), (11, 1) and (21, 0),
        // with tags 7, 9 and 11.
        auto* copy = dynamic_cast<ImageView*>(root->getChildByName("a" + std::to_string(4 + i)));
        ASSERT_NE(copy, nullptr) << i;
        EXPECT_EQ(copy->getTextureFile(), "p" + std::to_string(4 + i) + ".png");
        EXPECT_EQ(copy->getPosition(), Vec2(1 + 10.f * i, 2 - 1.f * i));
        EXPECT_EQ(copy->getTag(), 7 + 2 * i);
        auto* text = dynamic_cast<Text*>(copy->getChildByName("t1"));
        ASSERT_NE(text, nullptr);
        // The outer number stays out of the inner keys: each copy holds t0 and t1 with x0 and x1,
        // not x4 or x5.
        EXPECT_EQ(text->getString(), "x1");
        // Each copy must own its text node; one shared between copies could have only one parent.
        EXPECT_EQ(text->getParent(), copy);
    }
}

TEST_F(LayoutTest, NameCheckerCatchesAMissingNameAndAWrongPlace) {
    file("T/Chat.csb", R"({"root": {"name": "Root", "children": [
      {"kind": "image", "name": "Image_1", "children": [
        {"kind": "button", "name": "Button_Send"},
        {"kind": "list_view", "name": "ListView_jl"},
        {"kind": "scroll_view", "name": "ScrollView", "children": [{"kind": "panel", "name": "Panel_1"}]}]}]}})");
    using gxtest::direct;
    using gxtest::seek;
    // direct() follows the exact path from the root, while seek() finds each name at some depth
    // below the one before. That is why Image_1/Panel_1 is found although ScrollView lies between
    // them, and seek() accepts the root's own name as well.
    EXPECT_TRUE(gxtest::layoutHasNames("T/Chat.csb", {direct("Image_1/Button_Send"), seek("ListView_jl"),
                                                      seek("Image_1/Panel_1"),
                                                      direct("Image_1/ScrollView/Panel_1"), seek("Root")}));
    auto missing =
        gxtest::missingNames("T/Chat.csb", {direct("Button_Send"), // not a direct child of the root
                                            seek("Button_ex"),     // nowhere
                                            seek("Image_1")});
    // Only the failures are listed, in the order asked; Image_1 was found and leaves no entry.
    EXPECT_EQ(missing,
              (std::vector<std::string>{"no direct path Button_Send", "nothing found for Button_ex"}));
    // A layout that does not load gives a single entry for the file and none for the names.
    EXPECT_EQ(gxtest::missingNames("T/None.csb", {seek("x")}),
              (std::vector<std::string>{"cannot load T/None.csb"}));
    EXPECT_FALSE(gxtest::layoutHasNames("T/Chat.csb", {seek("Button_ph")}));
}

// Nodes made from a layout pass opacity and colour down to their descendants, while a node from
// Node::create() does not, even when its child is the root of a layout.
TEST_F(LayoutTest, GreyAndOpacityCascadeFromALayoutRootButNotFromCodeNodes) {
    file("T/Casc.csb", R"({"root": {"kind": "panel", "name": "Root", "children": [
      {"kind": "panel", "name": "Inner", "children": [{"kind": "button", "name": "Button_1"}]}]}})");
    RefPtr<Node> root(LayoutLoader::createNode("T/Casc.csb"));
    ASSERT_TRUE(root);
    Node* codeParent = Node::create();
    codeParent->addChild(root.get());
    Node* button = root->getChildByPath("Inner/Button_1");

    root->setOpacity(128);
    root->setColor(Color3B::GRAY);
    // The button's own opacity was not touched, so what it shows is the root's 128, handed on
    // through Inner. A break at either level would leave it at 255.
    EXPECT_EQ(button->getDisplayedOpacity(), 128);
    EXPECT_EQ(button->getDisplayedColor(), Color3B::GRAY);

    // A node made in code keeps its look to itself.
    codeParent->setOpacity(50);
    codeParent->setColor(Color3B::RED);
    EXPECT_EQ(root->getDisplayedOpacity(), 128);
    EXPECT_EQ(button->getDisplayedOpacity(), 128);
    EXPECT_EQ(button->getDisplayedColor(), Color3B::GRAY);
    Node* codeChild = Node::create();
    Node* codeGrandchild = Node::create();
    codeChild->addChild(codeGrandchild);
    codeChild->setOpacity(10);
    // The parent is nearly transparent at 10, yet the grandchild still shows its full 255.
    EXPECT_EQ(codeGrandchild->getDisplayedOpacity(), 255);
}

} // namespace
