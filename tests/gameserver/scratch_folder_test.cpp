// The fixture's scratch folder goes with the test, whatever the scene left running saves as it ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/state/global_units.h"
#include "engine/files.h"
#include "engine/scene.h"
#include "tests/support/game_server_fixture.h"

namespace {

// Counts a click and saves the counts as it ends, as the lobby does.
class SavingScene : public gx::Scene {
public:
    static SavingScene* create() {
        auto* s = new SavingScene();
        s->init();
        s->autorelease();
        return s;
    }
    void onExit() override {
        CGlobalUnits::getInstance()->updateGameChickCount(104);
        CGlobalUnits::getInstance()->saveGameChickCount();
        gx::Scene::onExit();
    }
};

// One test of the fixture run by hand, so that what happens after its end can be looked at.
class OneTest : public qmtest::GameServerTest {
public:
    void TestBody() override {}
    void begin() { SetUp(); }
    void end() { TearDown(); }
    void show(gx::Scene* scene) { m_stage.show(scene); }
};

TEST(GameServerScratchFolder, NothingIsWrittenIntoItAfterTheTestEnds) {
    auto test = std::make_unique<OneTest>();
    test->begin();
    const std::string folder = gx::FileUtils::instance().getWritablePath();
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    test->show(SavingScene::create());
    test->end();
    EXPECT_FALSE(std::filesystem::exists(folder)) << "at the end of the test";
    test.reset();
    EXPECT_FALSE(std::filesystem::exists(folder)) << "once the test's members are gone";
}

} // namespace
