/*
 * Drives the tile test panel through taps and raw reply buffers, then checks the texts it shows
 * and the messages it hands to a recording frame. The fixture gives a test its own writable
 * directory and puts a panel on a stage, where helpers find tiles and labels by name. Control runs
 * both ways: a button press ends in the recorded messages, and a reply buffer ends in the count
 * and selection texts. Opening itself sends a request, so tests that compare later messages empty
 * the record first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/util/node_search.h"
#include "engine/audio.h"
#include "engine/files.h"
#include "engine/layout.h"
#include "engine/settings.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "frame/game_frame_interfaces.h"
#include "frame/mj_test_layer.h"
#include "tools/world/input.h"
#include "tests/support/layout_check.h"
#include "tests/support/recording_frame_ui.h"
#include "tools/world/recording_host.h"
#include "tests/support/test_stage.h"

namespace {

using Sent = qmtest::SentMessage;
using RecordingFrame = qmtest::RecordingFrameUI;

// Requests share the 200/210 pair and a two-byte body. An index of 255 stands where no tile is
// meant, as in clear and refresh.
Sent request(uint8_t command, uint8_t index) { return {200, 210, {command, index}}; }

// A reply of the given size: the selection at byte 1 and count(i) for tile i from byte 2.
template <class F> std::vector<uint8_t> reply(size_t size, uint8_t selected, F count) {
    std::vector<uint8_t> r(size, 0);
    r[0] = 0xEE;
    r[1] = selected;
    // The record is 2 + 42 = 44 bytes. A size of 43 therefore loses tile 41, and a size of 60
    // leaves bytes 44 to 59 at zero. A count of -1 is stored as 255.
    for (size_t i = 2; i < size && i < 44; ++i)
        r[i] = static_cast<uint8_t>(count(static_cast<int>(i - 2)));
    return r;
}

class TestPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/qm_testpanel_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = std::string(pattern) + "/";
        // Set before the settings and audio resets, so whatever they create afterwards already
        // sees this test's directory.
        gx::FileUtils::instance().setWritablePath(dir_);
        gx::Settings::resetInstance();
        gx::Audio::instance().reset();
        host_.scriptString(host::Call::GetChannelID, "20003");
        host_.scriptString(host::Call::GetMachidID, "device-1");
    }
    void TearDown() override {
        gx::Settings::resetInstance();
        std::error_code ignored;
        // The error_code overload does not throw for file system errors, so a failed clean-up
        // cannot end the test run.
        std::filesystem::remove_all(dir_, ignored);
    }

    // Builds the panel as a game does and puts it over the table.
    MJTestLayer* open(IGameFrameUI* frame, uint8_t huaType = 0) {
        auto* panel = new MJTestLayer(frame, huaType);
        EXPECT_TRUE(panel->init());
        // 100 is the z-order and 200 the tag by which the exit test looks the panel up. The scene
        // takes its own reference here, so the release that follows must come second; in the other
        // order it would destroy the panel.
        stage_.scene()->addChild(panel, 100, 200);
        panel->release();
        panel_ = panel;
        return panel;
    }

    gx::ui::ListView* list(int i) const {
        return dynamic_cast<gx::ui::ListView*>(TLSeekNodeByName(panel_, "ListView_" + std::to_string(i)));
    }
    // The tile button of an index, found through its list as a player sees it.
    gx::ui::Button* tile(int index) const {
        // Tiles 0 to 26 fill three lists of nine, 27 to 33 the fourth list and 34 to 41 the fifth.
        // Tile 30 gives list 3 and item 30 - 27 = 3.
        int l = index < 27 ? index / 9 : (index < 34 ? 3 : 4);
        int first[] = {0, 9, 18, 27, 34};
        return dynamic_cast<gx::ui::Button*>(list(l)->getItem(index - first[l]));
    }
    std::string countShown(int index) const {
        return dynamic_cast<gx::ui::Text*>(tile(index)->getChildByName("count"))->getString();
    }
    std::string selectShown() const {
        return dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(panel_, "Text_select"))->getString();
    }
    bool press(const char* name) const { return gxtest::tapNode(TLSeekNodeByName(panel_, name)); }

    gxtest::TestStage stage_;
    gxtest::RecordingHost host_;
    RecordingFrame frame_;
    // Not an owner: the scene holds the panel, so this pointer dangles once the panel has been
    // removed and freed.
    MJTestLayer* panel_ = nullptr;
    std::string dir_;
};

TEST_F(TestPanelTest, LayoutHoldsEveryNameThePanelLooksFor) {
    std::vector<gxtest::NameLookup> names = {
        gxtest::seek("Image_bg/btn_exit"),   gxtest::seek("Image_bg/btn_select"),
        gxtest::seek("Image_bg/btn_delete"), gxtest::seek("Image_bg/btn_clear"),
        gxtest::seek("Image_bg/btn_flush"),  gxtest::seek("Text_select"),
    };
    for (int i = 0; i < 5; ++i)
        names.push_back(gxtest::seek("ListView_" + std::to_string(i)));
    // The model tile is an item of the first list, with its count label as a direct child.
    auto* root = gx::CSLoader::createNode("majiang/MJTestLayer.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(gxtest::missingNames(root, names).empty());
    auto* first = dynamic_cast<gx::ui::ListView*>(gxtest::seekByName(root, "ListView_0"));
    ASSERT_NE(first, nullptr);
    auto* model = dynamic_cast<gx::ui::Button*>(first->getChildByName("btn_wan"));
    ASSERT_NE(model, nullptr);
    EXPECT_NE(dynamic_cast<gx::ui::Text*>(model->getChildByName("count")), nullptr);
}

TEST_F(TestPanelTest, OpeningListsEveryTileAndAsksOnceForTheCounts) {
    open(&frame_);
    ASSERT_EQ(frame_.sent.size(), 1u);
    // The same message the refresh button sends.
    EXPECT_EQ(frame_.sent[0], request(3, 255));

    const size_t sizes[] = {9, 9, 9, 7, 8};
    for (int l = 0; l < 5; ++l) {
        ASSERT_NE(list(l), nullptr) << l;
        EXPECT_EQ(list(l)->getItems().size(), sizes[l]) << l;
        EXPECT_FALSE(list(l)->isScrollBarEnabled());
        EXPECT_FALSE(list(l)->isInertiaScrollEnabled());
    }
    for (int i = 0; i < 42; ++i) {
        EXPECT_EQ(tile(i)->getTag(), i);
        // Counts before a reply arrives: four for tiles below 34, one for the last eight.
        EXPECT_EQ(countShown(i), i < 34 ? "4" : "1") << i;
    }
    // Empty until a tile is picked or a reply is read; after that, having no selection shows
    // "null" instead.
    EXPECT_EQ(selectShown(), "");
}

TEST_F(TestPanelTest, TilesAreNamedFromTheLanguageTable) {
    struct Case {
        int index;
        const char* plain;
        const char* alternative; // with flower-naming type 1
    };
    // Takes tiles at or near the ends of the lists. The two columns differ for tiles 40 and 41
    // alone.
    const Case cases[] = {
        {0, "1万", "1万"},    {8, "9万", "9万"}, {9, "1条", "1条"}, {26, "9筒", "9筒"}, {27, "东风", "东风"},
        {33, "白板", "白板"}, {34, "春", "春"},  {39, "兰", "兰"},  {40, "竹", "财神"}, {41, "菊", "聚宝盆"},
    };
    // Type 2 shows that the alternative names belong to type 1 and not to just any nonzero type.
    for (uint8_t type : {0, 1, 2}) {
        RecordingFrame frame;
        MJTestLayer* panel = open(&frame, type);
        for (const Case& c : cases)
            EXPECT_EQ(tile(c.index)->getTitleText(), type == 1 ? c.alternative : c.plain)
                << "type " << int(type) << ", tile " << c.index;
        // The frame is local to this pass, so the panel has to leave the stage before the frame is
        // destroyed.
        panel->removeFromParent();
    }
}

TEST_F(TestPanelTest, RepliesUpdateEveryCountAndTheSelection) {
    open(&frame_);
    // Mixes -1, 0 and positive counts. The -1 travels as byte 255 and must come back as "-1", so
    // the panel has to read counts as signed bytes.
    auto full = reply(44, 30, [](int i) { return i % 5 == 0 ? -1 : i % 7; });

    // One byte short: refused, nothing shown changes.
    auto shortReply = reply(43, 5, [](int) { return 9; });
    EXPECT_FALSE(panel_->OnSubTestReturn(shortReply.data(), 43));
    // The size is sufficient here, which tests the null check apart from the length check.
    EXPECT_FALSE(panel_->OnSubTestReturn(nullptr, 44));
    EXPECT_EQ(countShown(0), "4");
    EXPECT_EQ(countShown(41), "1");
    EXPECT_EQ(selectShown(), "");

    ASSERT_TRUE(panel_->OnSubTestReturn(full.data(), 44));
    for (int i = 0; i < 42; ++i)
        EXPECT_EQ(countShown(i), std::to_string(i % 5 == 0 ? -1 : i % 7)) << i;
    // Selection 30 is the fourth tile of the list that starts at 27.
    EXPECT_EQ(selectShown(), "北风");

    // A longer reply is read as far as the record goes; no selection, or one out of range, shows "null".
    for (uint8_t selected : {255, 42, 200}) {
        auto r = reply(60, selected, [](int) { return 2; });
        ASSERT_TRUE(panel_->OnSubTestReturn(r.data(), 60));
        EXPECT_EQ(selectShown(), "null") << int(selected);
        EXPECT_EQ(countShown(17), "2");
    }
}

TEST_F(TestPanelTest, ButtonsSendPickClearAndRefresh) {
    open(&frame_);
    // Drops the request made on opening, so the comparison below covers the presses alone.
    frame_.sent.clear();

    ASSERT_TRUE(gxtest::tapNode(tile(12)));
    EXPECT_EQ(selectShown(), "4条");
    ASSERT_TRUE(press("btn_select"));
    ASSERT_TRUE(press("btn_clear"));
    ASSERT_TRUE(press("btn_flush"));
    const std::vector<Sent> expected = {request(1, 12), request(2, 255), request(3, 255)};
    // Comparing the whole vector also proves that the tap on the tile sent nothing by itself.
    EXPECT_EQ(frame_.sent, expected);

    // Forgetting the pick is local: nothing goes out, and a pick without a tile sends nothing.
    frame_.sent.clear();
    ASSERT_TRUE(press("btn_delete"));
    EXPECT_EQ(selectShown(), "null");
    ASSERT_TRUE(press("btn_select"));
    EXPECT_TRUE(frame_.sent.empty());
}

TEST_F(TestPanelTest, TilesWithNothingLeftOrOutOfRangeAreNotPicked) {
    open(&frame_);
    frame_.sent.clear();
    auto r = reply(44, 255, [](int i) { return i == 20 ? 0 : 3; });
    ASSERT_TRUE(panel_->OnSubTestReturn(r.data(), 44));

    ASSERT_TRUE(gxtest::tapNode(tile(20)));
    // The tap still changes the shown selection when no such tile is left; the refusal comes at
    // the select button.
    EXPECT_EQ(selectShown(), "3筒");
    ASSERT_TRUE(press("btn_select"));
    EXPECT_TRUE(frame_.sent.empty());

    // A selection the server put out of range must not be read as a count.
    auto bad = reply(44, 200, [](int) { return 3; });
    ASSERT_TRUE(panel_->OnSubTestReturn(bad.data(), 44));
    ASSERT_TRUE(press("btn_select"));
    EXPECT_TRUE(frame_.sent.empty());

    // Tile 21 has three left. Its message shows the button still works after the refusals above.
    ASSERT_TRUE(gxtest::tapNode(tile(21)));
    ASSERT_TRUE(press("btn_select"));
    EXPECT_EQ(frame_.sent, std::vector<Sent>{request(1, 21)});
}

TEST_F(TestPanelTest, ExitRemovesThePanelAndANullFrameSendsNothing) {
    open(nullptr);
    ASSERT_TRUE(gxtest::tapNode(tile(3)));
    for (const char* name : {"btn_select", "btn_clear", "btn_flush", "btn_delete"})
        ASSERT_TRUE(press(name)) << name;
    // btn_delete is pressed last, so the pick of tile 3 is gone by now.
    EXPECT_EQ(selectShown(), "null");

    // Watches the panel without keeping it alive, since the raw pointer must not be used after
    // exit.
    gx::WeakRef<MJTestLayer> panel(panel_);
    ASSERT_TRUE(press("btn_exit"));
    EXPECT_EQ(stage_.scene()->getChildByTag(200), nullptr);
    // The panel leaves the scene at once, but its release is checked after a frame has run.
    stage_.step();
    EXPECT_TRUE(panel.expired());
    EXPECT_TRUE(frame_.sent.empty());
}

} // namespace
