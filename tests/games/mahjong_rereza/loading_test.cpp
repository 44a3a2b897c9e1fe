// The mahjong loading views of kinds 38 and 41: made by the game factory, a tip from the game's own file,
// read once per class, and one layout however often the view is shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/state/game_manager.h"
#include "core/util/node_search.h"
#include "engine/files.h"
#include "engine/widgets/widget.h"
#include "games/mahjong/rereza/xjmj_loading_layer.h"
#include "games/mahjong/rereza/xjmj_register.h"
#include "games/mahjong/riviviro/riviviro_mj_loading_layer.h"
#include "tests/support/layout_check.h"
#include "tests/support/test_stage.h"

namespace {

// A node that is missing or is not a Text yields a marker string, so a failed lookup cannot be
// taken for an empty tip.
std::string TipOf(gx::Node* layer) {
    auto* text = dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(layer, "Text_1"));
    return text ? text->getString() : "<no Text_1>";
}

bool Holds(const std::vector<std::string>& tips, const std::string& tip) {
    return std::find(tips.begin(), tips.end(), tip) != tips.end();
}

// The destructor clears the overlay, so the replaced files are gone even when an ASSERT leaves the
// test early.
struct Overlay {
    ~Overlay() { gx::FileUtils::instance().clearOverlay(); }
};

// Both lists are static and outlive the views; a list left filled would keep the next view from
// reading its file.
void ClearTips() {
    XjmjLoadingLayer::m_tishiVec.clear();
    RiviViroMJLoadingLayer::m_tishiVec.clear();
}

// Checks the layout files directly, without making a view, so a missing node is reported with the
// folder it belongs to.
TEST(MJLoading, LayoutsHoldEveryNameTheViewLooksUp) {
    for (const char* folder : {"Game/RereZa_MJ/", "Game/RiviViro_MJ/"}) {
        std::vector<gxtest::NameLookup> names = {gxtest::seek("gameloading_1"), gxtest::seek("log_2"),
                                                 gxtest::seek("Text_1")};
        for (int i = 0; i < 6; ++i)
            names.push_back(gxtest::seek("Sprite_" + std::to_string(i)));
        EXPECT_TRUE(gxtest::layoutHasNames(std::string(folder) + "MaJiangLoadingLayer.csb", names)) << folder;
    }
}

TEST(MJLoading, FactoryShowsEachKindsViewWithATipFromItsOwnFile) {
    gxtest::TestStage stage;
    ClearTips();
    // Registration has to come before the first showGameLoading, so that the factory can make
    // kinds 38 and 41.
    mahjong::registerXjmjGameKinds();
    mahjong::registerRiviViroMJLoadingLayer();
    GameManager* factory = GameManager::getInstance();

    // tips and other point at the static lists themselves, so they show what a view loads after
    // this table is built.
    struct Case {
        int kind;
        const char* folder;
        std::vector<std::string>* tips;
        std::vector<std::string>* other;
    };
    const Case cases[] = {
        {38, "Game/RereZa_MJ/", &XjmjLoadingLayer::m_tishiVec, &RiviViroMJLoadingLayer::m_tishiVec},
        {41, "Game/RiviViro_MJ/", &RiviViroMJLoadingLayer::m_tishiVec, &XjmjLoadingLayer::m_tishiVec},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Needed in each round: the list filled for kind 38 would otherwise fail the check that
        // other is empty for kind 41.
        ClearTips();
        factory->showGameLoading(stage.scene(), c.kind);
        gx::Node* shown = factory->currentGameLoading();
        ASSERT_NE(shown, nullptr);
        auto* view = dynamic_cast<mjcore::MJLoadingLayer*>(shown);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->Settings().folder, std::string(c.folder));
        EXPECT_EQ(shown->getParent(), stage.scene());
        EXPECT_FALSE(c.tips->empty());
        EXPECT_TRUE(c.other->empty()) << "the two views never share tips";
        // Which tip is shown is not fixed, so the test asks whether the text is in the list.
        EXPECT_TRUE(Holds(*c.tips, TipOf(shown))) << TipOf(shown);
        auto* background = dynamic_cast<gx::ui::ImageView*>(TLSeekNodeByName(shown, "gameloading_1"));
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->getTextureFile(), std::string(c.folder) + "loading_bg.png");
        auto* logo = dynamic_cast<gx::ui::ImageView*>(TLSeekNodeByName(shown, "log_2"));
        ASSERT_NE(logo, nullptr);
        EXPECT_EQ(logo->getTextureFile(), std::string(c.folder) + "loading_logo.png");
        // Exactly one action per sprite: 0 would mean that it stands still, 2 that its animation
        // was started twice.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(TLSeekNodeByName(shown, ("Sprite_" + std::to_string(i)).c_str())->getNumberOfRunningActions(),
                      1u)
                << i;
        factory->hideGameLoading();
        EXPECT_EQ(shown->getParent(), nullptr);
    }
}

TEST(MJLoading, TipsAreReadOncePerClassAndTriedAgainWhileNoneWereFound) {
    gxtest::TestStage stage;
    Overlay overlay;
    ClearTips();
    const std::string file = "Game/RereZa_MJ/config/loading_text.xml";
    auto& files = gx::FileUtils::instance();

    struct Case {
        const char* name;
        const char* text; // null: the file is not there
        std::vector<std::string> tips;
    };
    // A value attribute on a child of the root makes a tip whatever the element is called, and the
    // c element without one is skipped. The last text never closes its root, and then even the
    // complete tip z before the error is dropped.
    const Case cases[] = {
        {"one tip", "<tips><tip value=\"only\"/></tips>", {"only"}},
        {"any element names, a child without a value", "<a><b value=\"x\"/><c/><d value=\"y\"/></a>", {"x", "y"}},
        {"root without children", "<tips/>", {}},
        {"not well formed", "<tips><tip value=\"z\"/>", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearTips();
        files.addOverlayFile(file, c.text);
        auto* view = new XjmjLoadingLayer();
        // The same view is initialised three times. An init that read the file again and appended
        // would double the list, which the comparison with c.tips catches.
        for (int showing = 0; showing < 3; ++showing) {
            ASSERT_TRUE(view->init());
            EXPECT_EQ(XjmjLoadingLayer::m_tishiVec, c.tips);
            // With x and y either may be shown, so the text is checked just where one tip or none
            // leaves a single outcome.
            if (c.tips.size() == 1) {
                EXPECT_EQ(TipOf(view), c.tips[0]);
            } else if (c.tips.empty()) {
                EXPECT_EQ(TipOf(view), "") << "the layout's own text stays";
            }
        }
        // Shown three times: still one layout under the view.
        EXPECT_EQ(view->getChildrenCount(), 1u);
        // The view was made with new and never put into the scene, so the test drops that
        // reference itself.
        view->release();
    }

    // An empty list is read again at the next showing; a filled one is not, even when the file changed.
    ClearTips();
    files.addOverlayFile(file, "<tips/>");
    auto* view = new XjmjLoadingLayer();
    ASSERT_TRUE(view->init());
    EXPECT_TRUE(XjmjLoadingLayer::m_tishiVec.empty());
    files.addOverlayFile(file, "<tips><tip value=\"later\"/></tips>");
    ASSERT_TRUE(view->init());
    EXPECT_EQ(XjmjLoadingLayer::m_tishiVec, std::vector<std::string>{"later"});
    files.addOverlayFile(file, "<tips><tip value=\"changed\"/></tips>");
    ASSERT_TRUE(view->init());
    // The list already held one tip, so init picked from it and the changed file had no effect.
    EXPECT_EQ(TipOf(view), "later");
    EXPECT_TRUE(RiviViroMJLoadingLayer::m_tishiVec.empty());
    view->release();
    // The Overlay destructor clears the files but not the static lists, so the tip is removed here
    // and cannot reach a test that runs afterwards.
    ClearTips();
}

} // namespace
