// The lucky wheel: who may spin, what the slots show, the draw result and the ring's run, with the
// random numbers scripted.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <vector>

#include "core/state/global_units.h"
#include "core/state/message_center.h"
#include "core/util/node_search.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/widgets/widget.h"
#include "lobby/lucky_layer.h"
#include "tests/support/game_server_fixture.h"
#include "tests/support/layout_check.h"

namespace {

// Hands out the listed numbers in order and then 0 for further draws, so a test has to script just
// the draws it cares about. Seeding is ignored and cannot disturb the script.
class ScriptedRandom : public gx::RandomSource {
public:
    void srand48(long) override {}
    long lrand48() override {
        if (numbers.empty()) return 0;
        long n = numbers.front();
        numbers.pop_front();
        return n;
    }
    double drand48() override { return 0; }
    // Public, so that a test can load new numbers between opening the layer and sending a result.
    std::deque<long> numbers;
};

class LuckyTest : public qmtest::GameServerTest {
protected:
    void SetUp() override {
        GameServerTest::SetUp();
        gx::setRandomSource(&m_random);
        CGlobalUnits* g = CGlobalUnits::getInstance();
        // The map belongs to a singleton that outlives the test, so it is emptied before the
        // twelve prizes go in.
        g->m_LuckyItemMap.clear();
        for (uint32_t id = 1; id <= 12; ++id) {
            tagLucklyItem item;
            item.ID = id;
            item.PropID = static_cast<int32_t>(id);
            item.PropCount = 1;
            // Item 4 gets Num 1 and the others their id, which gives the label test a case on both
            // sides of one.
            item.Num = id == 4 ? 1 : static_cast<int32_t>(id);
            g->m_LuckyItemMap[id] = item;
        }
        // Two slots hold the same prize: the higher slot wins.
        g->m_LuckyItemMap[9].PropID = 7;
        // Item 7 also has PropID 7, but with PropCount 1, so a draw of prize 7 with count 2 fits
        // items 3 and 9 alone.
        g->m_LuckyItemMap[9].PropCount = 2;
        g->m_LuckyItemMap[3].PropID = 7;
        g->m_LuckyItemMap[3].PropCount = 2;
    }
    void TearDown() override {
        // The engine holds a pointer to a member of this fixture, so it has to be dropped before
        // the fixture is destroyed.
        gx::setRandomSource(nullptr);
        GameServerTest::TearDown();
    }
    // The value, the count and the random number are set before the layer is created, because
    // creation reads them; its first draw becomes the current slot. The result is null if creation
    // fails, otherwise the scene holds the layer.
    LucklyLayer* open(uint32_t value, int count, long currentSlot) {
        CGlobalUnits::getInstance()->m_dwLuckyValue = value;
        CGlobalUnits::getInstance()->m_nLuckyCount = count;
        m_random.numbers = {currentSlot};
        LucklyLayer* layer = LucklyLayer::create();
        if (layer) m_stage.scene()->addChild(layer);
        return layer;
    }
    // Builds a draw result of 137 bytes: success at 0, prize at 1, count at 5 and text from 9. The
    // numbers lie at odd offsets, hence memcpy, and the zero fill ends the text. Tests check right
    // after the call, so the layer has to react within Notify.
    static void result(uint8_t success, int32_t prop, int32_t count) {
        std::vector<uint8_t> bytes(137, 0);
        bytes[0] = success;
        std::memcpy(&bytes[1], &prop, 4);
        std::memcpy(&bytes[5], &count, 4);
        std::memcpy(&bytes[9], "no luck", 7);
        CMessageCenter::getInstance()->Notify(CNotification::Create(NOTIFY_KIND_LUCKY, 0, bytes.data()));
    }

    ScriptedRandom m_random;
};

TEST_F(LuckyTest, LayoutHasTheWheelsNames) {
    std::vector<gxtest::NameLookup> names = {
        gxtest::seek("BasePanel"),   gxtest::seek("Exit"),
        gxtest::seek("ButtonBegin"), gxtest::seek("btn_rule/Image_1/rule_tip"),
        gxtest::seek("Image_cup"),   gxtest::seek("Text_1")};
    for (int i = 0; i < 12; ++i) {
        names.push_back(gxtest::seek("ImageLuckBg/SubItem_" + std::to_string(i) + "/ItemIcon"));
        names.push_back(gxtest::seek("ImageLuckBg/SubItem_" + std::to_string(i) + "/AtlasLabel_Count"));
    }
    EXPECT_TRUE(gxtest::layoutHasNames(LucklyLayer::kLayoutFile, names));
}

TEST_F(LuckyTest, SpinIsAllowedOnlyOnceTheValueReachesTheCount) {
    struct Row {
        uint32_t value;
        int count;
        bool enabled;
        const char* text;
        const char* tips;
    };
    for (const Row& row : {Row{2, 3, false, "2/3", "vekui_new/lucky-tips2.png"},
                           Row{3, 3, true, "3/3", "vekui_new/lucky-tips1.png"}}) {
        LucklyLayer* layer = open(row.value, row.count, 0);
        ASSERT_NE(layer, nullptr);
        auto* begin = dynamic_cast<gx::ui::Widget*>(TLSeekNodeByName(layer, "ButtonBegin"));
        EXPECT_EQ(begin->isEnabled(), row.enabled);
        EXPECT_EQ(dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(layer, "Text_1"))->getString(), row.text);
        auto* tips = dynamic_cast<gx::Sprite*>(TLSeekNodeByName(layer, "LuckyTips"));
        ASSERT_NE(tips, nullptr);
        EXPECT_EQ(tips->getTexturePath(), row.tips);
        // Takes the layer off the scene, so the next row does not run with two wheels showing.
        layer->removeFromParent();
    }
}

TEST_F(LuckyTest, SlotsShowTheirNumberAboveOne) {
    LucklyLayer* layer = open(0, 3, 0);
    // Looks for the slot first and then for the label inside it, because the twelve labels share
    // one name.
    auto count = [&](int slot) {
        return dynamic_cast<gx::ui::TextAtlas*>(
            TLSeekNodeByName(TLSeekNodeByName(layer, "SubItem_" + std::to_string(slot)), "AtlasLabel_Count"));
    };
    EXPECT_FALSE(count(3)->isVisible()); // prize 4 has Num 1
    EXPECT_TRUE(count(4)->isVisible());
    EXPECT_EQ(count(4)->getString(), "5");
}

TEST_F(LuckyTest, RingRunsFromTheCurrentSlotToTheTarget) {
    LucklyLayer* layer = open(5, 3, 11);
    ASSERT_EQ(layer->currentSlot(), 11);
    gx::Vec2 slot0 = TLSeekNodeByName(layer, "SubItem_0")->getPosition();
    gx::Vec2 slot11 = TLSeekNodeByName(layer, "SubItem_11")->getPosition();

    m_random.numbers = {0}; // k = 0
    result(1, 1, 1);        // prize of slot 1
    // The run lists the ring's positions, starting with the current one. From index 11, 49 further
    // steps reach 60, and 60 mod 12 is 0, the place of item 1.
    ASSERT_EQ(layer->lastRun().size(), 50u);
    EXPECT_EQ(layer->lastRun().front(), slot11);
    EXPECT_EQ(layer->lastRun().back(), slot0);

    // 5 mod 3 is 2, and two more turns of 12 add 24 positions: 36 becomes 60. The start is again
    // 11, so there are 9 + 24 - 11 + 60 = 82 entries, and 11 + 81 = 92 leaves 8 after division by
    // 12, which is item 9's place.
    m_random.numbers = {5}; // k = 2: two more turns, 2 x 1.5 s longer
    result(1, 7, 2);        // on slots 3 and 9: the higher one
    ASSERT_EQ(layer->lastRun().size(), static_cast<size_t>(9 + 24 - 11 + 60));
    EXPECT_EQ(layer->lastRun().back(), TLSeekNodeByName(layer, "SubItem_8")->getPosition());

    const size_t before = layer->lastRun().size();
    // A prize that no slot holds leaves the last run as it was.
    result(1, 99, 1); // no slot holds it
    EXPECT_EQ(layer->lastRun().size(), before);
}

TEST_F(LuckyTest, RefusedDrawShowsTheServersReason) {
    open(5, 3, 0);
    result(0, 0, 0);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, "no luck");
}

} // namespace
