/*
 * Keeps the registered cases in one list and runs a parameterized test over its indices, playing
 * each case on two newly opened tables and searching the texts they show for chair 1's figures and
 * name. A second test holds the list against the kinds the application knows, so a kind without a
 * case fails. Static objects fill the list before main, and the test parameters are positions in
 * it, so it must not change once the tests are registered.
 */
#include "tests/left_seat/left_seat.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/app_modules.h"
#include "core/state/game_kinds.h"
#include "core/state/global_units.h"
#include "tests/support/game_server_fixture.h"

namespace leftseat {

namespace {

// A static inside the function is built on first use, so the Register objects of other files can
// add to it in whatever order they are initialized.
std::vector<Case>& registry() {
    static std::vector<Case> cases;
    return cases;
}

// Chair 1's player, as the table was told of him.
const char* const kLeaverName = "p201";

} // namespace

Register::Register(std::vector<Case> cases) {
    for (Case& c : cases)
        registry().push_back(std::move(c));
}

namespace {

class LeftSeat : public qmtest::GameServerTest, public ::testing::WithParamInterface<size_t> {
protected:
    void SetUp() override {
        GameServerTest::SetUp();
        registerAppModules();
    }

    // The texts the table shows after the result, chair 1's user gone before it or not.
    std::vector<std::string> play(const Case& c, bool leaves) {
        // Set before the table opens, and on each play, so no case inherits the rule of the one
        // before it.
        CGlobalUnits::getInstance()->m_ServerConfig.dwServerRule = c.serverRule;
        qmtest::KindTable kt(m_stage);
        Table table(m_stage, kt);
        // The placeholder holds none of the figures, so the run with chair 1 present fails and
        // prints it as the reason.
        if (!kt.open(c.kind, false, {c.chairs})) return {"(the table does not open)"};
        if (c.before) c.before(table);
        // He goes after the hand and before the result, so the table already knows him when the
        // record with his figures arrives. The result has no null check as before has: a case must
        // set it.
        if (leaves) table.userLeaves(1);
        c.result(table);
        table.advance(c.seconds);
        return kt.shownTexts(true);
    }
};

std::string what(const Case& c) {
    return std::to_string(c.kind) + " " + game_kinds::sceneClassOf(c.kind) + ", " + c.name;
}

// Matches a part of a text, so signs and words around a figure do not matter; this is why figures
// must be distinctive, as "1" would match nearly anything. Returning the texts lets a failure
// print them.
std::vector<std::string> holding(const std::vector<std::string>& texts, const std::string& part) {
    std::vector<std::string> out;
    for (const std::string& t : texts)
        if (t.find(part) != std::string::npos) out.push_back(t);
    return out;
}

TEST_P(LeftSeat, AChairWhoseUserLeftShowsNoneOfHisFiguresInTheResult) {
    const Case& c = registry()[GetParam()];
    // With no figures both loops would pass without checking a thing.
    ASSERT_FALSE(c.figures.empty()) << what(c);
    // The figures are the record's for chair 1: with him there, the result shows each.
    const std::vector<std::string> present = play(c, false);
    for (const std::string& f : c.figures)
        EXPECT_FALSE(holding(present, f).empty())
            << what(c) << ": with chair 1 there, '" << f << "' is not shown among " << ::testing::PrintToString(present);
    const std::vector<std::string> gone = play(c, true);
    for (const std::string& f : c.figures)
        EXPECT_EQ(holding(gone, f), std::vector<std::string>{}) << what(c) << ": chair 1 left, '" << f << "' still shows";
    EXPECT_EQ(holding(gone, kLeaverName), std::vector<std::string>{}) << what(c) << ": chair 1 left, his name shows";
}

// Every kind the application registers has its result here.
TEST(LeftSeatKinds, EveryKindHasItsResultPlayedWithAndWithoutChairOnesUser) {
    std::vector<std::string> missing;
    for (const auto& k : game_kinds::sceneKinds())
        if (std::none_of(registry().begin(), registry().end(), [&](const Case& c) { return c.kind == k.kind; }))
            missing.push_back(std::to_string(k.kind) + " " + k.className);
    EXPECT_EQ(missing, std::vector<std::string>{});
}

// The index keeps names unique when a kind has several cases: kind 69 at index 8 gives kind69_8.
// The case's own name has spaces and apostrophes, which gtest does not accept here.
std::string paramName(const ::testing::TestParamInfo<size_t>& info) {
    return "kind" + std::to_string(registry()[info.param].kind) + "_" + std::to_string(info.param);
}

// gtest asks for the range when it is initialized in main, after the static objects have run, so
// size() counts the cases of all files.
INSTANTIATE_TEST_SUITE_P(Families, LeftSeat, ::testing::Range<size_t>(0, registry().size()), paramName);
// Without this, an empty list would make gtest fail the suite as never instantiated; the test of
// kinds above reports missing cases anyway.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LeftSeat);

} // namespace

} // namespace leftseat
