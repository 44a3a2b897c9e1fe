// The reward popup and the gold box popup.
#include <cstring>
#include <string>
#include <vector>

#include "core/util/node_search.h"
#include "engine/audio.h"
#include "engine/widgets/widget.h"
#include "lobby/reward_gift_layer.h"
#include "lobby/reward_gold_box_layer.h"
#include "tests/lobby_dialogs/dialogs_fixture.h"
#include "tests/support/fake_http.h"
#include "tools/world/input.h"
#include "tests/support/layout_check.h"

namespace {

// Starts each test with two known props, 5 that may not be shared and 6 that may, and with a share
// icon. The popups look these up in the global state.
class RewardTest : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        addProp(5, 0, "Hammer", "prop/5.png");
        addProp(6, 1, "Rose", "prop/6.png");
        state()->m_BaseConfig.shareicon = "icon/share.png";
    }
    void addProp(int id, int share, const char* name, const char* picture) {
        tagBasePropItem prop{};
        prop.ID = id;
        prop.Share = share;
        // Copies one character less than the field holds. With the zeroed struct this leaves a
        // terminating zero even when a name is cut short.
        std::strncpy(prop.Name, name, sizeof prop.Name - 1);
        std::strncpy(prop.ImgPath, picture, sizeof prop.ImgPath - 1);
        state()->m_BasePropMap[static_cast<uint16_t>(id)] = prop;
    }
    // Gives null both when the name is missing and when the node has another type. Callers use the
    // result directly, so the name must exist in the layout.
    template <class T> T* in(gx::Node* root, const char* name) {
        return dynamic_cast<T*>(TLSeekNodeByName(root, name));
    }

    gxtest::FakeHttp m_http; // picture downloads never leave the process
};

struct GiftCase {
    const char* name;
    int prop, count, score, tickets;
    std::string title;   // "" with a language key: that text after the amount
    const char* picture; // null: the layout's own
    bool tips;
    bool share;
};

TEST_F(RewardTest, PopupShowsOneItemAndTheButtonsItAllows) {
    // The units come from the language table, so the expected titles follow its wording.
    const std::string score = std::string("500 ") + state()->language("NameScore");
    const std::string tickets = std::string("3 ") + state()->language("NameModel");
    // The rows show which gift wins: a prop before a score, and a score before tickets. Prop 99 is
    // unknown and yet keeps the 500 score from showing; its title is empty and the tips still
    // appear. A count is added only from two up, so 1 gives "Hammer" and 3 gives "Hammer  x3".
    // Without a prop the count is ignored, as in the tickets row.
    const GiftCase cases[] = {
        {"prop once", 5, 1, 0, 0, "Hammer", nullptr, true, false},
        {"prop three", 5, 3, 0, 0, "Hammer  x3", nullptr, true, false},
        {"shared prop", 6, 2, 0, 0, "Rose  x2", nullptr, true, true},
        {"score wins over tickets", 0, 0, 500, 3, score, "vekui_new/gift_goldIcon.png", false, false},
        {"tickets", 0, 7, 0, 3, tickets, "vekui_new/gift_QuanIcon.png", false, false},
        {"unknown prop", 99, 2, 500, 0, "", "vekui_new/gift_default.png", true, false},
        {"nothing", 0, 0, 0, 0, "", "vekui_new/gift_default.png", false, false},
    };
    for (const GiftCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the sounds of earlier rows, so that the one found below belongs to this popup.
        gx::Audio::instance().clearJournal();
        GiftLayer* popup = AddGiftLayer(c.prop, c.count, c.score, c.tickets, 3);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getParent(), scene());
        EXPECT_EQ(popup->getLocalZOrder(), 3);
        EXPECT_EQ(in<gx::ui::Text>(popup, "ItemTitle")->getString(), c.title);
        if (c.picture) {
            EXPECT_EQ(in<gx::ui::ImageView>(popup, "PropItem")->getTextureFile(), c.picture);
        }
        bool sound = false;
        for (const gx::AudioEvent& e : gx::Audio::instance().journal())
            sound |= e.path == "sound/common/luckresult.mp3";
        EXPECT_TRUE(sound);

        gx::Node* panel = TLSeekNodeByName(popup, "PanelBg");
        gx::Node* ok = TLSeekNodeByName(panel, "Button_ok");
        gx::Node* share = TLSeekNodeByName(panel, "Button_xuan");
        // Read before the buttons appear. An item that can be shared leaves OK here next to the
        // share button; for the others it must end up at 109, -224.
        const gx::Vec2 okAtStart = ok->getPosition();
        EXPECT_FALSE(panel->isVisible());
        EXPECT_FLOAT_EQ(panel->getScale(), 0.1f);
        // The popup opens in stages: hidden at a tenth of its size, visible by 0.3 s, and at full
        // size with its buttons by 1.6 s. A tap on OK has to wait for the last stage.
        m_stage.advance(0.3);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_FALSE(ok->isVisible());
        m_stage.advance(1.3);
        EXPECT_FLOAT_EQ(panel->getScale(), 1.f);
        EXPECT_TRUE(ok->isVisible());
        EXPECT_EQ(TLSeekNodeByName(panel, "Tips")->isVisible(), c.tips);
        EXPECT_EQ(share->isVisible(), c.share);
        EXPECT_EQ(ok->getPosition(), c.share ? okAtStart : gx::Vec2(109.f, -224.f));
        EXPECT_NE(TLSeekNodeByName(panel, "light")->getRotation(), 0.f) << "the light turns";

        gx::WeakRef<GiftLayer> gone(popup);
        ASSERT_TRUE(gxtest::tapNode(ok));
        m_stage.step();
        EXPECT_TRUE(gone.expired());
        EXPECT_EQ(scene()->getChildrenCount(), 0u);
    }
}

TEST_F(RewardTest, ShareCapturesTheScreenAndHandsThePictureToTheHost) {
    // Prop 6 is the one that can be shared; with prop 5 the share button would stay hidden.
    GiftLayer* popup = AddGiftLayer(6, 1, 0, 0, 0);
    ASSERT_NE(popup, nullptr);
    m_stage.advance(1.6);
    ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(popup, "Button_xuan")));
    // Gives the capture time to finish, since the host is called only once the picture has been
    // taken.
    m_stage.advance(0.1);
    const auto shares = m_host.callsOf(host::Call::ShareImage);
    ASSERT_EQ(shares.size(), 1u);
    ASSERT_EQ(shares[0].args.size(), 4u);
    EXPECT_EQ(shares[0].args[0], "true");
    EXPECT_EQ(shares[0].args[1], "icon/share.png");
    const std::string path = shares[0].args[2];
    ASSERT_GE(path.size(), std::strlen("captureScreen.jpg"));
    // Only the end of the path is compared, because the folder before it belongs to this test run.
    EXPECT_EQ(path.substr(path.size() - std::strlen("captureScreen.jpg")), "captureScreen.jpg");
    EXPECT_TRUE(gx::FileUtils::instance().isFileExist(path));
    EXPECT_EQ(shares[0].args[3], "false");
    EXPECT_EQ(popup->getParent(), scene()) << "sharing leaves the popup open";
    // Calls the capture's callback directly with a failure. The count must stay at the one share
    // made above.
    popup->capCallBack(false, path);
    EXPECT_EQ(m_host.callsOf(host::Call::ShareImage).size(), 1u) << "a failed capture shares nothing";
}

TEST_F(RewardTest, AddGiftLayerNeedsARunningSceneAndItsLayout) {
    // A valid layout without the nodes that the popup needs. A scene is running here, so the null
    // result comes from the layout alone.
    gx::FileUtils::instance().addOverlayFile("GiftScene_new.layout.json", R"({"root": {"kind": "node"}})");
    EXPECT_EQ(AddGiftLayer(5, 1, 0, 0, 0), nullptr);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

// The parent owns the layer after this, so the pointer returned must not be used once the layer
// has closed itself. The tests put it into a weak reference for that reason.
GoldBoxLayer* addGoldBox(gx::Node* parent) {
    auto* layer = new GoldBoxLayer();
    EXPECT_TRUE(layer->init());
    parent->addChild(layer);
    layer->release();
    return layer;
}

TEST_F(RewardTest, GoldBoxOpensTheChosenBoxThenAnnouncesItsPrize) {
    gx::WeakRef<GoldBoxLayer> box(addGoldBox(scene()));
    for (const auto& slot : box->slots()) {
        EXPECT_FALSE(slot.light->isVisible());
        EXPECT_FALSE(slot.prize->isVisible());
    }
    m_stage.advance(3.0);
    // Each entry holds the box's id, its prop and the count. Box 22 is chosen, so its prop goes to
    // slot 0 although it is second in the list. The others fill the remaining slots in order: 11,
    // 33, 44. There are four slots, so 55 is not shown.
    std::vector<boxInfo> boxes = {{11, 5, 1}, {22, 6, 4}, {33, 5, 2}, {44, 6, 1}, {55, 5, 9}};
    box->openBox(22, boxes);
    EXPECT_EQ(box->openedSlot(), 0);
    const auto& slots = box->slots();
    EXPECT_TRUE(slots[0].light->isVisible());
    EXPECT_EQ(slots[0].text->getString(), "Rose");
    EXPECT_EQ(slots[1].text->getString(), "Hammer");
    EXPECT_EQ(slots[3].text->getString(), "Rose");
    for (const auto& slot : slots) {
        EXPECT_TRUE(slot.prize->isVisible());
        EXPECT_EQ(slot.button->getNormalFile(), "vekui/goldbox_btn_1.png");
    }
    EXPECT_FALSE(slots[1].light->isVisible());
    const float prizeY = slots[2].prize->getPositionY();
    m_stage.advance(0.3);
    // All the prizes rise 50 points in 0.3 s, those that were not chosen included.
    EXPECT_FLOAT_EQ(slots[2].prize->getPositionY(), prizeY + 50.f);
    m_stage.advance(2.3); // past the unopened box's 5 s: opening cancelled that close
    ASSERT_FALSE(box.expired());
    // Brings the time since opening from 2.6 s to 3.1 s, by which the box must have closed and the
    // gift popup taken its place.
    m_stage.advance(0.5);
    EXPECT_TRUE(box.expired());
    ASSERT_EQ(scene()->getChildrenCount(), 1u);
    auto* gift = dynamic_cast<GiftLayer*>(scene()->getChildren()[0]);
    ASSERT_NE(gift, nullptr);
    // The chosen box's own prop and count, 6 and 4, have to reach the popup.
    EXPECT_EQ(in<gx::ui::Text>(gift, "ItemTitle")->getString(), "Rose  x4");
}

TEST_F(RewardTest, GoldBoxClosesByItselfAndWithoutAChosenBoxNoGiftFollows) {
    gx::WeakRef<GoldBoxLayer> unopened(addGoldBox(scene()));
    m_stage.advance(5.1);
    EXPECT_TRUE(unopened.expired());

    gx::WeakRef<GoldBoxLayer> box(addGoldBox(scene()));
    std::vector<boxInfo> boxes = {{1, 5, 1}};
    // Id 9 is not in the list. Slot 0 is kept for the chosen box and stays dark, while the listed
    // box still goes to slot 1.
    box->openBox(9, boxes);
    EXPECT_FALSE(box->slots()[0].light->isVisible());
    EXPECT_EQ(box->slots()[1].text->getString(), "Hammer");
    m_stage.advance(3.2);
    EXPECT_TRUE(box.expired());
    // The box closes as usual after about 3 s, but with no prize known the scene must be left
    // empty, without a gift popup.
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

TEST(RewardLayouts, HoldEveryNameTheirLayersLookUp) {
    EXPECT_TRUE(gxtest::layoutHasNames(
        "GiftScene_new.csb",
        {gxtest::seek("PanelBg/light"), gxtest::seek("PanelBg/Tips"), gxtest::seek("PanelBg/Button_ok"),
         gxtest::seek("PanelBg/Button_xuan"), gxtest::seek("PanelBg/Node_Particle"),
         gxtest::seek("PanelBg/PropItem"), gxtest::seek("PanelBg/ItemTitle")}));
    std::vector<gxtest::NameLookup> slots;
    // Builds 16 paths, four names in each of four slots, from sub_0/Button_1 to sub_3/Text_1.
    for (int i = 0; i < 4; ++i)
        for (const char* name : {"Button_1", "Image_1", "Image_5", "Text_1"})
            slots.push_back(gxtest::seek("sub_" + std::to_string(i) + "/" + name));
    EXPECT_TRUE(gxtest::layoutHasNames("GoldBoxLayer.csb", slots));
}

} // namespace
