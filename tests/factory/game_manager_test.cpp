// The game factory over its whole kind table, with probe classes the test registers in place of the
// game families: scenes attached to the frame, rule panels, loading layers and the phrase folders of
// several regions.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/state/base_layer.h"
#include "core/state/game_kinds.h"
#include "core/state/game_manager.h"
#include "engine/widgets/widget.h"
#include "frame/game_frame_interfaces.h"
#include "tests/support/game_server_fixture.h"
#include "tests/support/recording_frame_ui.h"

namespace {

// What the probes saw, reset per test.
struct ProbeLog {
    // The constructors and destructors of all three probe classes bump these two counters, so
    // equal values mean that no probe of any class is still alive.
    int made = 0;
    int destroyed = 0;
    // Rewritten by each InitUI call and otherwise left as it was. A test that starts several games
    // has to set it back to false before each start, or the true of an earlier game would pass for
    // the next one.
    bool frameBeforeUi = false;
    // Read at each init() call and not at registration, so a test can flip it between two shows of
    // the same layer.
    bool failInit = false;
    bool failUI = false;
};
// The factory constructs the probes itself from a registered type, so a test cannot hand them an
// object to report to. They write to this one instead.
ProbeLog g_log;

using ProbeFrame = qmtest::RecordingFrameUI;

// Stands for a game scene: the BaseLayer part becomes the panel's child and the IGameFrameUISink
// part is what startupGame hands back. The two parts may have different addresses within one
// object, so a test converts the pointer with a cast before it compares them.
class ProbeGame : public BaseLayer, public IGameFrameUISink, public CNotifyMonitor {
public:
    ProbeGame() { ++g_log.made; }
    ~ProbeGame() override { ++g_log.destroyed; }
    // With failInit set the base init() is not run at all, as the && stops at its left side.
    bool init() override { return !g_log.failInit && BaseLayer::init(); }
    bool InitUI() override {
        // m_frame starts as null and only setGameFrameUISink changes it, so a non-null value here
        // proves that the factory passed the frame on before it asked for the UI.
        g_log.frameBeforeUi = m_frame != nullptr;
        return !g_log.failUI;
    }
    void onButtonCmd(int) override {}
    void Notify(CNotification*) override {}

    void setGameFrameUISink(IGameFrameUI* frame) override { m_frame = frame; }
    void ClearGame() override {}
    void EventUserEnter(int) override {}
    void EventUserLeave(int) override {}
    void EventUserReady(int, bool) override {}
    void EventUpdateUserScore(int) override {}
    void EventSwitchUserChair(int, int) override {}
    bool OnSocketRead(uint16_t, uint16_t, void*, uint16_t) override { return true; }
    bool OnSocketSubGameScene(uint8_t, bool, void*, uint16_t) override { return true; }
    void GetUserPositionInGame(uint16_t, float&, float&) override {}
    bool GetBubblePosition(uint16_t, gx::Vec2&) override { return false; }
    gx::Vec2 GetChatBtnPos() override { return {}; }
    gx::Vec2 GetVoiceBtnPos() override { return {}; }
    gx::Vec2 GetLuckyBtnPos() override { return {}; }
    void updateRoomNumber(std::string) override {}
    void updateFriendMessageCount(int) override {}

    IGameFrameUI* m_frame = nullptr;
};

// Stands for a rule panel. One object is seen in two ways: the gx::Layer that
// startupFriendRoomModel returns and the IFriendRoomModel it writes to its out parameter.
class ProbePanel : public gx::Layer, public IFriendRoomModel {
public:
    ProbePanel() { ++g_log.made; }
    ~ProbePanel() override { ++g_log.destroyed; }
    bool init() override { return !g_log.failInit && gx::Layer::init(); }
    // A fixed answer, so that a virtual call through the model pointer shows that it really leads
    // to this panel.
    int GetPlayerCount() override { return 4; }
    void SeveFriendRoomModel() override {}
};

// Counts its own initialisations next to the global count of constructions. The two together tell
// a layer that is initialised again from one that is made again.
class ProbeLoading : public gx::Layer {
public:
    ProbeLoading() { ++g_log.made; }
    ~ProbeLoading() override { ++g_log.destroyed; }
    bool init() override {
        // Counted before the failure check, so a show whose initialisation fails is counted too.
        ++inits;
        return !g_log.failInit && gx::Layer::init();
    }
    int inits = 0;
};

// A factory of its own, built for the region the host reports now.
class RegionFactory : public GameManager {};

// Gives each test an empty registration table, a fresh log and a panel to put games in.
// Registrations are kept in game_kinds and not in the fixture, so they are cleared on both sides
// of a test; otherwise a probe registered by one test would turn up in the next.
class FactoryTest : public qmtest::GameServerTest {
protected:
    void SetUp() override {
        GameServerTest::SetUp();
        game_kinds::clearRegistrations();
        g_log = ProbeLog{};
        m_panel = gx::ui::Layout::create();
        // The scene keeps the panel alive once the autorelease pool is emptied by a step; the
        // fixture holds only a raw pointer to it.
        m_stage.scene()->addChild(m_panel);
    }
    void TearDown() override {
        game_kinds::clearRegistrations();
        GameServerTest::TearDown();
    }

    // Starts a game and returns what the factory left in the out parameter. The parameter goes in
    // non-null and unusable, so a null result proves that the factory wrote it on the failing path
    // too. The value may be compared but not called through unless the start succeeded.
    IGameFrameUISink* start(unsigned short kind) {
        IGameFrameUISink* sink = reinterpret_cast<IGameFrameUISink*>(&m_frame); // any stale value
        GameManager::getInstance()->startupGame(kind, m_panel, &sink, &m_frame);
        return sink;
    }

    ProbeFrame m_frame;
    gx::ui::Layout* m_panel = nullptr;
};

// Pins the sizes and cross references of the kind tables, so adding a game or a panel means
// changing the counts here as well.
TEST_F(FactoryTest, KindTablesHoldEveryGameAndPanel) {
    EXPECT_EQ(game_kinds::sceneKinds().size(), 49u);
    EXPECT_EQ(game_kinds::panelKinds().size(), 23u);
    std::set<uint16_t> kinds;
    for (const auto& k : game_kinds::sceneKinds())
        EXPECT_TRUE(kinds.insert(k.kind).second) << "kind " << k.kind << " twice";
    // Relies on the set filled by the loop above: a panel whose kind has no scene could not be
    // reached by starting that game.
    for (const auto& k : game_kinds::panelKinds())
        EXPECT_TRUE(kinds.count(k.kind)) << "panel of kind " << k.kind << " without a game";
    EXPECT_STREQ(game_kinds::sceneClassOf(104), "LandScene");
    EXPECT_STREQ(game_kinds::sceneClassOf(71), "CRiriDiMJScene");
    // Kinds 71 and 60 share one panel class, so a class name is no unique key in the panel table;
    // the kind is.
    EXPECT_STREQ(game_kinds::panelClassOf(71), "CShengZhouMJPrivateLayer");
    EXPECT_STREQ(game_kinds::panelClassOf(60), "CShengZhouMJPrivateLayer");
    EXPECT_EQ(game_kinds::panelClassOf(43), nullptr);
    EXPECT_EQ(game_kinds::sceneClassOf(63), nullptr);
    std::vector<uint16_t> loading;
    for (const auto& k : game_kinds::loadingKinds())
        loading.push_back(k.kind);
    // Compared as a vector, so the order of the loading table counts as well as its content.
    EXPECT_EQ(loading, (std::vector<uint16_t>{104, 38, 40, 41}));
}

// Walks the whole scene table and starts each kind twice, before and after its registration, so
// that the table row alone is shown not to be enough to make a game.
TEST_F(FactoryTest, EveryKindOfTheTableGivesItsRegisteredSceneAttachedToTheFrame) {
    for (const auto& k : game_kinds::sceneKinds()) {
        SCOPED_TRACE(k.className);
        // Nothing registered yet: no game, exactly like an unknown kind.
        EXPECT_EQ(start(k.kind), nullptr);
        EXPECT_EQ(m_panel->getChildrenCount(), 0u);

        ASSERT_TRUE(game_kinds::registerScene<ProbeGame>(k.kind));
        // Still true from the previous kind, so it has to be cleared for the check below to mean
        // anything.
        g_log.frameBeforeUi = false;
        IGameFrameUISink* sink = start(k.kind);
        ASSERT_NE(sink, nullptr);
        ASSERT_EQ(m_panel->getChildrenCount(), 1u);
        // The count was asserted to be 1 just above, so front() exists and is the scene this start
        // added.
        auto* scene = dynamic_cast<ProbeGame*>(m_panel->getChildren().front());
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(static_cast<IGameFrameUISink*>(scene), sink);
        EXPECT_EQ(scene->m_frame, &m_frame);
        EXPECT_TRUE(g_log.frameBeforeUi) << "the frame is known before the UI is built";
        // Empties the panel, so that the next kind begins at a child count of 0 again.
        m_panel->removeAllChildren();
    }
    // Removing the scenes from the panel deleted them: the panel was their only owner.
    m_stage.step();
    EXPECT_EQ(g_log.destroyed, g_log.made);
}

TEST_F(FactoryTest, KindsOutsideTheTableHaveNoGameAndClearTheOutParameter) {
    // 0 and 65535 are the ends of the unsigned short range, and 63 is a kind whose scene class is
    // asserted to be null in the table test.
    for (unsigned short kind : {0, 19, 63, 105, 201, 65535}) {
        SCOPED_TRACE(kind);
        EXPECT_FALSE(game_kinds::registerScene<ProbeGame>(kind));
        EXPECT_FALSE(game_kinds::registerPanel<ProbePanel>(kind));
        EXPECT_EQ(start(kind), nullptr);
        IFriendRoomModel* model = reinterpret_cast<IFriendRoomModel*>(&m_frame);
        EXPECT_EQ(GameManager::getInstance()->startupFriendRoomModel(kind, &model), nullptr);
        EXPECT_EQ(model, nullptr);
    }
    // No probe was constructed, so an unknown kind is turned away before anything is made, both at
    // registration and at start.
    EXPECT_EQ(g_log.made, 0);
    EXPECT_EQ(m_panel->getChildrenCount(), 0u);
}

// Whether the layer itself fails or the scene cannot build its table (its layout missing), no game is
// made: the scene goes and the frame is left without one.
TEST_F(FactoryTest, SceneWhoseInitOrUIFailsIsDestroyedAndNothingIsAdded) {
    // One registration serves both rounds of the loop: resetting g_log clears the counters and
    // flags but not the registered class.
    ASSERT_TRUE(game_kinds::registerScene<ProbeGame>(104));
    for (const bool failInit : {true, false}) {
        SCOPED_TRACE(failInit ? "init fails" : "InitUI fails");
        g_log = ProbeLog{};
        g_log.failInit = failInit;
        // Exactly one of the two steps fails in each round. In the second, init() succeeds and the
        // scene already exists in full when InitUI refuses.
        g_log.failUI = !failInit;
        EXPECT_EQ(start(104), nullptr);
        EXPECT_EQ(m_panel->getChildrenCount(), 0u);
        EXPECT_EQ(g_log.made, 1);
        // Checked without a stage step in between: the failed scene is already gone when
        // startupGame returns and does not wait for the end of a frame.
        EXPECT_EQ(g_log.destroyed, 1);
    }
}

// Registers a panel for each panel kind and then asks for one for each scene kind, so that games
// without a panel are covered as well.
TEST_F(FactoryTest, RulePanelsForTheirKindsOnly) {
    for (const auto& k : game_kinds::panelKinds())
        ASSERT_TRUE(game_kinds::registerPanel<ProbePanel>(k.kind));
    for (const auto& k : game_kinds::sceneKinds()) {
        SCOPED_TRACE(k.kind);
        IFriendRoomModel* model = reinterpret_cast<IFriendRoomModel*>(&m_frame);
        gx::Layer* panel = GameManager::getInstance()->startupFriendRoomModel(k.kind, &model);
        if (game_kinds::panelClassOf(k.kind)) {
            ASSERT_NE(panel, nullptr);
            // The layer returned and the model written out must be two views of the same object,
            // hence the cast through ProbePanel before the comparison.
            EXPECT_EQ(model, static_cast<IFriendRoomModel*>(dynamic_cast<ProbePanel*>(panel)));
            EXPECT_EQ(model->GetPlayerCount(), 4);
        } else {
            EXPECT_EQ(panel, nullptr);
            EXPECT_EQ(model, nullptr);
        }
    }
    // Handed to the autorelease pool: nobody kept them, so they go at the end of the step.
    m_stage.step();
    EXPECT_EQ(g_log.destroyed, g_log.made);

    g_log = ProbeLog{};
    g_log.failInit = true;
    IFriendRoomModel* model = nullptr;
    EXPECT_EQ(GameManager::getInstance()->startupFriendRoomModel(64, &model), nullptr);
    EXPECT_EQ(model, nullptr);
    // A count of 1 shows that kind 64 does have a panel and got as far as init(); a kind outside
    // the table would have left it at 0.
    EXPECT_EQ(g_log.made, 1);
    EXPECT_EQ(g_log.destroyed, 1);
}

TEST_F(FactoryTest, LoadingLayerIsKeptForTheProcessAndReusedWhenShownAgain) {
    ASSERT_TRUE(game_kinds::registerLoadingLayer<ProbeLoading>(104));
    EXPECT_FALSE(game_kinds::registerLoadingLayer<ProbeLoading>(43)) << "43 has no loading layer";
    // Built after the registration on purpose: the constructor makes the loading layers from what
    // is registered at that moment.
    RegionFactory factory;
    EXPECT_EQ(g_log.made, 1) << "made when the factory is built";

    gx::Node* parent = m_stage.scene();
    factory.showGameLoading(parent, 104);
    auto* first = dynamic_cast<ProbeLoading*>(factory.currentGameLoading());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getParent(), parent);
    factory.hideGameLoading();
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(factory.currentGameLoading(), nullptr);
    // The hidden layer has no parent during this step, which empties the autorelease pool. It
    // survives because the factory holds a reference of its own, and the next show has to bring
    // back the same object.
    m_stage.step();

    factory.showGameLoading(parent, 104);
    factory.showGameLoading(parent, 104); // shown twice in a row: still one layer, one child
    EXPECT_EQ(factory.currentGameLoading(), first);
    // One initialisation from the first show and two from the pair of shows above make 3, while
    // made stays at 1.
    EXPECT_EQ(first->inits, 3) << "initialised again at every show";
    EXPECT_EQ(g_log.made, 1);
    size_t shown = 0;
    for (gx::Node* child : parent->getChildren())
        shown += child == first;
    EXPECT_EQ(shown, 1u);

    // A kind with no loading layer hides the current one and shows nothing.
    factory.showGameLoading(parent, 38);
    EXPECT_EQ(factory.currentGameLoading(), nullptr);
    EXPECT_EQ(first->getParent(), nullptr);

    // A second registration for a kind keeps the first layer.
    gx::RefPtr<gx::Layer> other(gx::Layer::create());
    factory.register_GameLoadingViewHandlerClass(104, other.get());
    factory.showGameLoading(parent, 104);
    EXPECT_EQ(factory.currentGameLoading(), first);

    // A failed initialisation shows nothing.
    factory.hideGameLoading();
    g_log.failInit = true;
    factory.showGameLoading(parent, 104);
    EXPECT_EQ(factory.currentGameLoading(), nullptr);
    EXPECT_EQ(first->getParent(), nullptr);
    // Read while the factory is still in scope: a failed show takes the layer off the screen but
    // does not destroy the one that is kept.
    EXPECT_EQ(g_log.destroyed, 0);
}

TEST_F(FactoryTest, PhraseFoldersWithTheOverridesOfTheRegion) {
    // One lookup: the region the factory is built for, the game kind asked for and the folder
    // expected.
    struct Case {
        int region;
        int kind;
        const char* path;
    };
    // An override counts for one pair of region and kind. Kind 47, for example, has folders of its
    // own in regions 1 and 7, while region 13 reads the same one as region 0.
    const std::vector<Case> cases = {
        {0, 104, "Game/Arvelle/Phrase"},
        {0, 43, "Game/RaroRuz_MJ/Phrase"},
        {0, 82, "Game/RazevUrudSK/Phrase"},
        {0, 55, "Game/Zivized_WH/Phrase"},
        {0, 47, "Game/RerUdo_LiangBang/Phrase"},
        {0, 59, ""},
        {0, 80, ""},
        {0, 20, ""},
        {0, 48, ""},
        {0, 999, ""},
        {1, 47, "Game/RirOdaz_LiangBang/Phrase"},
        {1, 18, "Game/RerUdo_Forty/Phrase"},
        {7, 18, "Game/ZidAzo_Forty/Phrase"},
        {7, 42, "Game/ZidAzo_SCY/Phrase"},
        {7, 47, "Game/ZidAzo_LiangBang/Phrase"},
        {7, 39, "Game/RaroRuz_DoubleBuckle/Phrase"},
        {13, 39, "Game/RaduZov_DoubleBuckle/Phrase"},
        {13, 59, "Game/RaduZov_DZ/Phrase"},
        {13, 47, "Game/RerUdo_LiangBang/Phrase"},
        {13, 80, ""},
        {19, 18, "Game/RerUdo_Forty/Phrase"},
        {19, 39, "Game/RaroRuz_DoubleBuckle/Phrase"},
        {19, 47, "Game/RerUdo_LiangBang/Phrase"},
        {19, 59, ""},
        {19, 80, ""},
    };
    for (const Case& c : cases) {
        // The region is the channel id modulo 100000.
        setChannel(300000 + c.region);
        // Has to be built after setChannel and anew for each case, as a factory takes its folders
        // from the region at construction. Channel 300007 gives 300007 % 100000 = 7, so kind 18
        // reads Game/ZidAzo_Forty/Phrase.
        RegionFactory factory;
        EXPECT_EQ(factory.getPhrasespath(c.kind), c.path) << "region " << c.region << " kind " << c.kind;
    }
    // Region 19 has no overrides: every kind reads as in region 0.
    setChannel(0);
    RegionFactory plain;
    setChannel(19);
    // The first factory lives on while the channel changes, and each keeps the folders of the
    // region it was built in. That is what lets the two be compared kind by kind.
    RegionFactory nineteen;
    for (const auto& k : game_kinds::sceneKinds())
        EXPECT_EQ(nineteen.getPhrasespath(k.kind), plain.getPhrasespath(k.kind)) << k.kind;
    // A later folder replaces the earlier one.
    nineteen.register_PhrasesPath(80, "Game/Mine/Phrase");
    EXPECT_EQ(nineteen.getPhrasespath(80), "Game/Mine/Phrase");
}

// Asks for kind 104, which does have a scene class in the table, so the null is not due to an
// unknown kind.
TEST_F(FactoryTest, NoViewIsKeptPerKind) {
    EXPECT_EQ(GameManager::getInstance()->getGameView(104, nullptr), nullptr);
}

} // namespace
