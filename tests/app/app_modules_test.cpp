// What the application registers for the game factory: under every kind of the kind tables, the class
// those tables name (a scene, rule panel or loading layer made under the wrong kind would still open).
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/app_modules.h"
#include "core/state/base_layer.h"
#include "core/state/game_kinds.h"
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

} // namespace
