// What the application registers for the game factory: under every kind of the kind tables, the class
// those tables name (a scene, rule panel or loading layer made under the wrong kind would still open).
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "app/app_modules.h"
#include "core/state/base_layer.h"
#include "core/state/game_kinds.h"
#include "engine/scene.h"
#include "frame/frame_hooks.h"
#include "lobby/dialogs/top_message_layer.h"
#include "lobby/dialogs/web_layer.h"
#include "tests/support/game_server_fixture.h"

namespace {

// The class of an object with its namespaces, as written in the source.
std::string ClassOf(const gx::Ref& object) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status);
    std::string text = name ? name : typeid(object).name();
    std::free(name);
    return text;
}

// The tables name a class as its game family's code does: with its namespace where the family's own
// classes carry one, bare otherwise.
bool IsNamed(const std::string& full, const std::string& named) {
    if (full == named) return true;
    return full.size() > named.size() + 2 && full.compare(full.size() - named.size(), named.size(), named) == 0 &&
           full.compare(full.size() - named.size() - 2, 2, "::") == 0;
}

class AppModules : public qmtest::GameServerTest {
protected:
    void SetUp() override {
        GameServerTest::SetUp();
        registerAppModules();
    }
};

TEST_F(AppModules, EveryKindIsMadeOfTheClassesItsTablesName) {
    std::vector<std::string> wrong;
    auto check = [&wrong](const char* part, uint16_t kind, gx::Ref* made, const char* named) {
        const std::string full = made ? ClassOf(*made) : std::string("nothing");
        if (!made || !IsNamed(full, named))
            wrong.push_back(std::to_string(kind) + " " + part + ": " + full + ", not " + named);
        if (made) made->release();
    };
    for (const auto& k : game_kinds::sceneKinds()) {
        const game_kinds::SceneMaker* maker = game_kinds::findSceneMaker(k.kind);
        check("scene", k.kind, maker ? maker->create() : nullptr, k.className);
    }
    for (const auto& k : game_kinds::panelKinds()) {
        const game_kinds::PanelMaker* maker = game_kinds::findPanelMaker(k.kind);
        check("rule panel", k.kind, maker ? maker->create() : nullptr, k.className);
    }
    for (const auto& k : game_kinds::loadingKinds()) {
        const game_kinds::LoadingMaker maker = game_kinds::findLoadingMaker(k.kind);
        check("loading layer", k.kind, maker ? maker() : nullptr, k.className);
    }
    EXPECT_EQ(wrong, std::vector<std::string>{});
}

// Every screen the table frame opens through a hook is registered by the module that owns it, so the
// frame never falls back to showing nothing; the ticker and the rule page are the lobby's own layers.
TEST_F(AppModules, EveryFrameHookIsSet) {
    const frame_hooks::Hooks& h = frame_hooks::hooks();
    const std::vector<std::pair<const char*, bool>> set = {
        {"chatView", bool(h.chatView)},
        {"loadPhrases", bool(h.loadPhrases)},
        {"phraseVoiceCount", bool(h.phraseVoiceCount)},
        {"textBubble", bool(h.textBubble)},
        {"expressionBubble", bool(h.expressionBubble)},
        {"voiceBubble", bool(h.voiceBubble)},
        {"voiceRecord", bool(h.voiceRecord)},
        {"friendLayer", bool(h.friendLayer)},
        {"inviteLayer", bool(h.inviteLayer)},
        {"webLayer", bool(h.webLayer)},
        {"topMessage", bool(h.topMessage)},
        {"giftLayer", bool(h.giftLayer)},
        {"luckyWheel", bool(h.luckyWheel)},
    };
    std::vector<std::string> missing;
    for (const auto& [name, present] : set)
        if (!present) missing.push_back(name);
    EXPECT_EQ(missing, std::vector<std::string>{});

    m_stage.show(gx::Scene::create());
    gx::Node* table = gx::Node::create();
    m_stage.scene()->addChild(table);
    ASSERT_TRUE(h.topMessage && h.webLayer);
    h.topMessage(table);
    h.webLayer(table, 7, 101, "http://rules.example/qimoragame/rule/104/index.html");
    TopMessageLayer* ticker = nullptr;
    for (gx::Node* child : table->getChildren())
        if (auto* t = dynamic_cast<TopMessageLayer*>(child)) ticker = t;
    ASSERT_NE(ticker, nullptr);
    EXPECT_EQ(ticker->mode(), TopMessageLayer::kModeRoom);
    auto* web = dynamic_cast<WebLayer*>(table->getChildByTag(101));
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->getLocalZOrder(), 7);
    EXPECT_EQ(web->url(), "http://rules.example/qimoragame/rule/104/index.html");
}

} // namespace
