// The application's own registrations over the whole kind table: every kind opens its table with its
// layout loaded, every kind of the panel table makes its friend-room rule panel, every kind of the loading
// table shows its loading layer, every table has loop tests that play it over the loopback, and every table
// has a fuzz target whose seeds drive its messages and snapshots.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "app/app_modules.h"
#include "core/state/base_layer.h"
#include "core/state/game_kinds.h"
#include "core/state/game_manager.h"
#include "core/state/global_units.h"
#include "engine/widgets/widget.h"
#include "frame/game_frame_interfaces.h"
#include "tests/support/game_server_fixture.h"
#include "tests/support/recording_frame_ui.h"

namespace {

// Fixture for the tests that really create scenes, panels and loading layers. The loop and fuzz
// checks further down do without it, as they compare names and run programs.
class EveryKind : public qmtest::GameServerTest {
protected:
    // The base class is set up first, then the application's modules are registered so that the
    // game manager can make their kinds, and last the panel goes into the scene.
    void SetUp() override {
        GameServerTest::SetUp();
        registerAppModules();
        m_panel = gx::ui::Layout::create();
        m_stage.scene()->addChild(m_panel);
    }

    // Stands in for the frame around a table; one recorder serves all the kinds opened in a test.
    qmtest::RecordingFrameUI m_frame;
    // Parent for the tables under test. It is kept as a plain pointer, and the scene it was added
    // to holds it.
    gx::ui::Layout* m_panel = nullptr;
};

TEST_F(EveryKind, OpensItsTableWithItsLayoutLoaded) {
    // A table is laid out for the room's chair count: each kind must open in one of the sizes it is played
    // at.
    auto opens = [this](uint16_t kind, uint16_t chairs) {
        // Set before the start, because the table reads the chair count while it lays itself out.
        CGlobalUnits::getInstance()->m_ServerConfig.wChairCount = chairs;
        // Starts as null, so a start that makes nothing is seen as a failure.
        IGameFrameUISink* sink = nullptr;
        GameManager::getInstance()->startupGame(kind, m_panel, &sink, &m_frame);
        // Exactly one child is accepted, and it must be a base layer. The sink handed out must
        // also be that same object, so a kind cannot pass by returning the interface of something
        // else than the scene shown.
        auto* scene = m_panel->getChildrenCount() == 1
                          ? dynamic_cast<BaseLayer*>(m_panel->getChildren().front())
                          : nullptr;
        // The factory makes no game of a scene whose layout did not load.
        const bool made =
            sink && scene && scene->isUIReady() && dynamic_cast<IGameFrameUISink*>(scene) == sink;
        // Comes after the verdict, because it lets go of the scene that the verdict looks at. It
        // also empties the panel, without which the next attempt would find two children and fail.
        m_panel->removeAllChildren();
        m_stage.step();
        return made;
    };
    // Collects the number and class name of each failing kind, so that one run lists them all.
    std::vector<std::string> without;
    for (const auto& k : game_kinds::sceneKinds()) {
        bool made = false;
        // Attempts stop at the first size that works: a kind that opens with 4 chairs is not tried
        // with 3, 2 or 6, while one that opens with 6 alone goes through all four.
        for (uint16_t chairs : {4, 3, 2, 6})
            made = made || opens(k.kind, chairs);
        if (!made) without.push_back(std::to_string(k.kind) + " " + k.className);
    }
    // Compared with an empty list instead of testing for emptiness, so that a failure prints the
    // kinds themselves.
    EXPECT_EQ(without, std::vector<std::string>{});
}

// A kind passes when the manager gives back both the panel and its model interface; either one
// alone counts as missing.
TEST_F(EveryKind, OfThePanelTableMakesItsRulePanel) {
    std::vector<std::string> without;
    for (const auto& k : game_kinds::panelKinds()) {
        // Reset for each kind, so that a model from the kind before cannot hide a missing one.
        IFriendRoomModel* model = nullptr;
        gx::Layer* panel = GameManager::getInstance()->startupFriendRoomModel(k.kind, &model);
        if (!panel || !model) without.push_back(std::to_string(k.kind) + " " + k.className);
    }
    m_stage.step();
    EXPECT_EQ(without, std::vector<std::string>{});
}

// Shows and hides the loading layer of one kind after another on the same parent.
TEST_F(EveryKind, OfTheLoadingTableShowsItsLoadingLayer) {
    gx::Node* parent = m_stage.scene();
    std::vector<std::string> without;
    for (const auto& k : game_kinds::loadingKinds()) {
        GameManager::getInstance()->showGameLoading(parent, k.kind);
        gx::Layer* shown = GameManager::getInstance()->currentGameLoading();
        // A layer that exists but hangs under another node, or under none, counts as not shown.
        if (!shown || shown->getParent() != parent)
            without.push_back(std::to_string(k.kind) + " " + k.className);
        // Hidden before the next kind, so that a layer left over from this one cannot be taken for
        // the next one's.
        GameManager::getInstance()->hideGameLoading();
    }
    EXPECT_EQ(without, std::vector<std::string>{});
}

// The build's programs by name (test_<folder>, replay_<target>), from the list the build writes.
std::map<std::string, std::string> Programs() {
    std::map<std::string, std::string> paths;
    // The path of the list is a macro set by the build. If the file cannot be opened the map stays
    // empty, and the callers then report each program they look up as absent.
    std::ifstream in(QM_PROGRAMS_LIST);
    std::string name, path;
    // An entry is two words separated by white space, so neither name nor path may contain a
    // space. If a name is listed twice, the later path wins.
    while (in >> name >> path)
        paths[name] = path;
    return paths;
}

std::string Quoted(const std::string& s) {
    // Inside single quotes the shell expands nothing, so just the quote itself needs care: it
    // closes the string, adds an escaped quote and opens the string again. For example, it's
    // becomes 'it'\''s'.
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// What a command writes on its standard output.
std::string OutputOf(const std::string& command) {
    // Stays empty when the command cannot be started, which a caller sees as a program that lists
    // no tests.
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n = 0;
        // Appends the count actually read, since the last block is usually shorter than the
        // buffer; a count of zero ends the loop.
        while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0)
            out.append(buffer, n);
        // Waits for the command to finish. Its exit status is not used, so the text alone decides.
        pclose(p);
    }
    return out;
}

// The full names of the tests a test program registers, as its --gtest_list_tests lists them: a suite
// line "Suite." then its tests indented, a parameter's value after " #".
std::set<std::string> RegisteredTests(const std::string& program) {
    std::set<std::string> names;
    // The program is run just to list its tests, not to execute them. Its error output is thrown
    // away so that it cannot mix with the names.
    std::istringstream lines(OutputOf(Quoted(program) + " --gtest_list_tests 2>/dev/null"));
    std::string line, suite;
    // Cuts the remark after " #" and then the spaces at both ends, so "  Name/0  # GetParam() = 4"
    // becomes "Name/0". A line of spaces comes out empty, as the searches then find nothing and
    // the first erase clears it all.
    auto bare = [](std::string s) {
        if (auto hash = s.find(" #"); hash != std::string::npos) s.erase(hash);
        s.erase(0, s.find_first_not_of(' '));
        s.erase(s.find_last_not_of(' ') + 1);
        return s;
    };
    while (std::getline(lines, line)) {
        if (line.empty()) continue;
        // A suite line starts in the first column and its tests are indented, so the first
        // character tells them apart.
        if (line[0] != ' ') {
            suite = bare(line);
            // The dot marks a suite line and is taken off here, then put back when the full name
            // is built. Clearing the suite for other lines makes the indented lines after them
            // ignored, until a real suite line comes.
            if (!suite.empty() && suite.back() == '.')
                suite.pop_back();
            else
                suite.clear(); // not a suite line (the runner's own greeting)
        } else if (!suite.empty()) {
            // Suite "XjLoop" and the indented line "  Name" give "XjLoop.Name", the form used in
            // the table of loop tests.
            names.insert(suite + "." + bare(line));
        }
    }
    return names;
}

// Where each table is played over the loopback against the scripted game server: the test program, the
// test of a whole hand from the seat to the next ready, and the tests that drop the link and enter the table
// again in the statuses its game has.
struct LoopTests {
    // The name as the build's list has it, not a path.
    const char* program;
    // Must match the listed name in full, with any instance prefix and parameter ending, because
    // it is looked up as a whole string.
    const char* hand;
    // May not be empty: a kind without a test that enters the table again fails the check even if
    // its whole-hand test exists.
    std::vector<const char*> reentry;
};

// Does not run the loop tests; it asks the programs for their lists and checks that the tests
// named here are registered. Renaming a loop test, or changing the order of its instances,
// therefore means changing this table too.
TEST(EveryKindLoop, HasALoopTest) {
    // One row for each kind, keyed by its number. Instances show up in different places of a name:
    // "MagicLoop/0." has an index in the suite, while ".../RerUdo" ends in the parameter's name.
    // Kind 59 is played by two instances, so its second whole-hand test is listed among the
    // re-entry tests and is checked with them.
    const std::map<uint16_t, LoopTests> loops = {
        {15,
         {"test_partner_loop",
          "VovLoop.ARoundFromTheSeatThroughTheKnockAndTheDogCallToTheNextReady",
          {"EachStatus/VovReentry.TheTableComesBackAsItStoodAfterALostLink/Status0",
           "EachStatus/VovReentry.TheTableComesBackAsItStoodAfterALostLink/Status1",
           "EachStatus/VovReentry.TheTableComesBackAsItStoodAfterALostLink/Status2",
           "EachStatus/VovReentry.TheTableComesBackAsItStoodAfterALostLink/Status3",
           "EachStatus/VovReentry.TheTableComesBackAsItStoodAfterALostLink/Status4",
           "EachStatus/VovReentry.TheTableComesBackAsItStoodAfterALostLink/Status5",
           "EachStatus/VovReentry.TheTableComesBackAsItStoodAfterALostLink/Status6",
           "EachStatus/VovReentry.TheTableComesBackAsItStoodAfterALostLink/Status7",
           "EachStatus/VovReentry.TheTableComesBackAsItStoodAfterALostLink/Status8"}}},
        {16,
         {"test_partner_loop",
          "PartnerRound/1.ARoundFromTheSeatThroughTheBuryToTheResultAndTheNextReady",
          {"PartnerRound/1.ALostLinkInEachStatusComesBackAsItStood"}}},
        {17,
         {"test_partner_loop",
          "PartnerRound/0.ARoundFromTheSeatThroughTheBuryToTheResultAndTheNextReady",
          {"PartnerRound/0.ALostLinkInEachStatusComesBackAsItStood"}}},
        {18,
         {"test_partner_loop",
          "PartnerRound/2.ARoundFromTheSeatThroughTheBuryToTheResultAndTheNextReady",
          {"PartnerRound/2.ALostLinkInEachStatusComesBackAsItStood"}}},
        {20,
         {"test_niuniu_loop",
          "NNHand/Six.AHandFromTheSeatToTheNextReady",
          {"NNHand/Six.OpeningRestoredFromTheSnapshotThenOpenedWithoutNiu"}}},
        {21,
         {"test_niuniu_loop",
          "NNHand/Four.AHandFromTheSeatToTheNextReady",
          {"NNHand/Four.OpeningRestoredFromTheSnapshotThenOpenedWithoutNiu"}}},
        {22,
         {"test_niuniu_loop",
          "NNHand/Five.AHandFromTheSeatToTheNextReady",
          {"NNHand/Five.OpeningRestoredFromTheSnapshotThenOpenedWithoutNiu"}}},
        {37,
         {"test_mahjong_magic_loop",
          "MagicLoop/0.AHandFromTheSeatThroughTapsToTheResultAndTheNextReady",
          {"MagicLoop/0.DroppedAndReenteredInEachStatusTheTableComesBackAsItStood"}}},
        {38,
         {"test_mahjong_rereza_loop",
          "XjLoop.AHandFromTheSeatThroughTapsToTheResultAndTheNextReady",
          {"XjLoop.DroppedAndReenteredInEachStatusTheTableComesBackAsItStood"}}},
        {39,
         {"test_climbing_doublebuckle_loop",
          "DoubleBuckleLoop.AHandFromTheSeatToTheNextReady",
          {"DoubleBuckleLoop.ComingBackToAFreeTableShowsTheReadyClock",
           "DoubleBuckleLoop.ComingBackWhileDealingShowsTheHandWithoutTheDeal",
           "DoubleBuckleLoop.ComingBackMidPlayRebuildsTheTurnAndTakesAPlay"}}},
        {40,
         {"test_mahjong_first_loop",
          "SixGames/FirstLoop.AHandFromTheSeatThroughTapsToTheResultAndTheNextReady/RerUdo",
          {"SixGames/FirstLoop.DroppedAndReenteredInEachStatusTheTableComesBackAsItStood/RerUdo"}}},
        {41,
         {"test_mahjong_magic_loop",
          "MagicLoop/2.AHandFromTheSeatThroughTapsToTheResultAndTheNextReady",
          {"MagicLoop/2.DroppedAndReenteredInEachStatusTheTableComesBackAsItStood"}}},
        {42,
         {"test_tractor_first_loop",
          "FirstGroupLoop/0.AHandFromTheSeatToTheNextReady",
          {"FirstGroupLoop/0.ALostLinkInEachPhaseComesBackAsItStood"}}},
        {43,
         {"test_mahjong_magic_loop",
          "MagicLoop/1.AHandFromTheSeatThroughTapsToTheResultAndTheNextReady",
          {"MagicLoop/1.DroppedAndReenteredInEachStatusTheTableComesBackAsItStood"}}},
        {44,
         {"test_mahjong_zidazo_zivized",
          "ZivIzedLoop.AHandFromTheSeatThroughTapsToTheResultWithItsFlowerRowsAndTheNextReady",
          {"ZivIzedLoop.DroppedAndReenteredInEachStatusTheTableComesBackAsItStood"}}},
        {45,
         {"test_climbing_510k_loop",
          "K510Loop.AGameFromTheSeatThroughThePryAndTheLightCardToTheBalanceAndTheNextReady",
          {"K510Loop.ALostLinkInEachPhaseComesBackAsItStood",
           "K510Loop.TheTableComesBackInPlayAndTakesTheMove"}}},
        {46,
         {"test_zaveriv_loop",
          "ZaverivLoop.AHandFromTheSeatToTheNextReady",
          {"ZaverivLoop.ALostLinkInEachPhaseComesBackAsItStood"}}},
        {47,
         {"test_climbing_liangbang_loop",
          "LiangBangLoop.AGameFromTheSeatToTheResultAndTheNextReady",
          {"LiangBangLoop.ALostLinkInEachPhaseComesBackAsItStood",
           "LiangBangLoop.TheTableComesBackInPlayAndTakesTheMove"}}},
        {48,
         {"test_shisanshui_loop",
          "SszLoop.ARoundFromTheSeatToTheNextReady",
          {"SszLoop.ComingBackWhileArrangingRebuildsTheTableAgainAfterALostLink"}}},
        {49,
         {"test_mahjong_first_loop",
          "SixGames/FirstLoop.AHandFromTheSeatThroughTapsToTheResultAndTheNextReady/DuQiao",
          {"SixGames/FirstLoop.DroppedAndReenteredInEachStatusTheTableComesBackAsItStood/DuQiao"}}},
        {50,
         {"test_shedding_sft_loop",
          "PyLoop.AHandFromTheSeatToTheNextReady",
          {"Games/RestoreLoop.TheTableComesBackAfterALostLinkAndTakesThePlay/PingYang"}}},
        {51,
         {"test_mahjong_loop",
          "MJLoop.AHandFromTheSeatThroughTapsToTheResultAndTheNextReady",
          {"MJLoop.DroppedAndReenteredInEachStatusTheTableComesBackAsItStood"}}},
        {52,
         {"test_mahjong_zidazo_zivized",
          "ZidAzoLoop.AHandFromTheSeatThroughTapsAndTheLuckyTilesToTheResultAndTheNextReady",
          {"ZidAzoLoop.DroppedAndReenteredInEachStatusTheTableComesBackAsItStood"}}},
        {53,
         {"test_climbing_djt_loop",
          "DJTLoop.AGameFromTheSeatThroughTheDrawAndTheDealToTheResultAndTheNextReady",
          {"DJTLoop.ALostLinkInEachPhaseComesBackAsItStood",
           "DJTLoop.TheTableComesBackInPlayAndTakesTheMove"}}},
        {54,
         {"test_mahjong_first_loop",
          "SixGames/FirstLoop.AHandFromTheSeatThroughTapsToTheResultAndTheNextReady/PingYang",
          {"SixGames/FirstLoop.DroppedAndReenteredInEachStatusTheTableComesBackAsItStood/PingYang"}}},
        {55,
         {"test_wildcard_loop",
          "Games/WildLoop.AHandFromTheSeatToTheNextReady/ZivizedWH",
          {"Games/WildLoop.ALostLinkInEachStatusComesBackAsItStood/ZivizedWH"}}},
        {56,
         {"test_climbing_twins_loop",
          "TwinsLoop/LBF.AGameFromTheSeatToTheNextReady",
          {"TwinsLoop/LBF.ComingBackMidGameRestoresTheTurnAgainAfterALostLink"}}},
        {57,
         {"test_mahjong_first_loop",
          "SixGames/FirstLoop.AHandFromTheSeatThroughTapsToTheResultAndTheNextReady/RediZovu",
          {"SixGames/FirstLoop.DroppedAndReenteredInEachStatusTheTableComesBackAsItStood/RediZovu"}}},
        {58,
         {"test_wildcard_loop",
          "Games/WildLoop.AHandFromTheSeatToTheNextReady/RaduzovMJ",
          {"Games/WildLoop.ALostLinkInEachStatusComesBackAsItStood/RaduzovMJ"}}},
        {59,
         {"test_tractor_first_loop",
          "FirstGroupLoop/1.AHandFromTheSeatToTheNextReady",
          {"FirstGroupLoop/2.AHandFromTheSeatToTheNextReady",
           "FirstGroupLoop/1.ALostLinkInEachPhaseComesBackAsItStood",
           "FirstGroupLoop/2.ALostLinkInEachPhaseComesBackAsItStood"}}},
        {60,
         {"test_mahjong_third_loop",
          "ThirdLoop/ShengZhou.AHandFromTheSeatThroughTapsToTheResultAndTheNextReady",
          {"ThirdLoop/ShengZhou.DroppedAndReenteredInEachStatusTheTableComesBackAsItStood"}}},
        {61,
         {"test_mahjong_first_loop",
          "SixGames/FirstLoop.AHandFromTheSeatThroughTapsToTheResultAndTheNextReady/QuZhou",
          {"SixGames/FirstLoop.DroppedAndReenteredInEachStatusTheTableComesBackAsItStood/QuZhou"}}},
        {62,
         {"test_shedding_sft_loop",
          "DyLoop.AHandFromTheSeatToTheNextReady",
          {"Games/RestoreLoop.TheTableComesBackAfterALostLinkAndTakesThePlay/RediZovu"}}},
        {64,
         {"test_mahjong_first_loop",
          "SixGames/FirstLoop.AHandFromTheSeatThroughTapsToTheResultAndTheNextReady/LiShui",
          {"SixGames/FirstLoop.DroppedAndReenteredInEachStatusTheTableComesBackAsItStood/LiShui"}}},
        {65,
         {"test_wildcard_loop",
          "Games/WildLoop.AHandFromTheSeatToTheNextReady/ReredoWH",
          {"Games/WildLoop.ALostLinkInEachStatusComesBackAsItStood/ReredoWH"}}},
        {66,
         {"test_tractor_first_loop",
          "FirstGroupLoop/3.AHandFromTheSeatToTheNextReady",
          {"FirstGroupLoop/3.ALostLinkInEachPhaseComesBackAsItStood"}}},
        {67,
         {"test_mahjong_third_loop",
          "ThirdLoop/DadAr.AHandFromTheSeatThroughTapsToTheResultAndTheNextReady",
          {"ThirdLoop/DadAr.DroppedAndReenteredInEachStatusTheTableComesBackAsItStood"}}},
        {68,
         {"test_tractor_loop",
          "TractorLoop.AHandFromTheSeatToTheNextHand",
          {"TractorReentry/0.ALostLinkInEachPhaseComesBackAsItStood",
           "TractorLoop.APlayerComingBackFindsTheTrickOnTheTable"}}},
        {69,
         {"test_climbing_datong_loop",
          "DaTongLoop.AHandFromTheSeatToTheNextReady",
          {"DaTongLoop.ComingBackToAFreeTableShowsTheReadyClock",
           "DaTongLoop.ComingBackWhileDealingShowsTheHandWithoutTheDeal",
           "DaTongLoop.ComingBackMidPlayRebuildsTheTurnAndTakesAPlay"}}},
        {70,
         {"test_wildcard_loop",
          "Games/WildLoop.AHandFromTheSeatToTheNextReady/ReredoMJ",
          {"Games/WildLoop.ALostLinkInEachStatusComesBackAsItStood/ReredoMJ"}}},
        {71,
         {"test_mahjong_third_loop",
          "ThirdLoop/RiriDi.AHandFromTheSeatThroughTapsToTheResultAndTheNextReady",
          {"ThirdLoop/RiriDi.DroppedAndReenteredInEachStatusTheTableComesBackAsItStood"}}},
        {80,
         {"test_climbing_sk_loop",
          "SKLoop.AHandFromTheSeatToTheNextReady",
          {"SKLoop.ComingBackMidGameRebuildsTheTableAgainAfterALostLink"}}},
        {81,
         {"test_tractor_first_loop",
          "FirstGroupLoop/4.AHandFromTheSeatToTheNextReady",
          {"FirstGroupLoop/4.ALostLinkInEachPhaseComesBackAsItStood"}}},
        {82,
         {"test_shedding_sft_loop",
          "SkLoop.AHandFromTheSeatToTheNextReady",
          {"SkLoop.EnteringAFreeTableOffersTheReadyButton",
           "Games/RestoreLoop.TheTableComesBackAfterALostLinkAndTakesThePlay/RazevUrudSK"}}},
        {83,
         {"test_mahjong_third_loop",
          "ThirdLoop/RazevUrud.AHandFromTheSeatThroughTapsToTheResultAndTheNextReady",
          {"ThirdLoop/RazevUrud.DroppedAndReenteredInEachStatusTheTableComesBackAsItStood"}}},
        {84,
         {"test_mahjong_third_loop",
          "ThirdLoop/LongYou.AHandFromTheSeatThroughTapsToTheResultAndTheNextReady",
          {"ThirdLoop/LongYou.DroppedAndReenteredInEachStatusTheTableComesBackAsItStood"}}},
        {104,
         {"test_landlord_loop",
          "LandLoop.AHandFromTheSeatToTheNextGame",
          {"Phases/LandReconnect.TheTableComesBackInItsPhase/Calling",
           "Phases/LandReconnect.TheTableComesBackInItsPhase/Snagging",
           "Phases/LandReconnect.TheTableComesBackInItsPhase/Playing"}}},
        {150,
         {"test_tractor_loop",
          "RiriDiLoop.AHandFromTheSeatThroughTheBuryToTheBalanceAndTheNextReady",
          {"TractorReentry/1.ALostLinkInEachPhaseComesBackAsItStood"}}},
        {200,
         {"test_climbing_twins_loop",
          "TwinsLoop/SBF.AGameFromTheSeatToTheNextReady",
          {"TwinsLoop/SBF.ComingBackMidGameRestoresTheTurnAgainAfterALostLink"}}},
    };
    const std::map<std::string, std::string> programs = Programs();
    // Lists already fetched, by program. Many kinds share one, test_mahjong_first_loop alone
    // serving six, and each listing starts a process.
    std::map<std::string, std::set<std::string>> registered;
    std::vector<uint16_t> without;
    // Goes through the application's kinds, not the rows above, so a newly added kind is reported
    // until it gets a row.
    for (const auto& k : game_kinds::sceneKinds()) {
        auto it = loops.find(k.kind);
        if (it == loops.end()) {
            // Gathered and reported together at the end, while a wrong program or test name fails
            // on the spot with its own message.
            without.push_back(k.kind);
            continue;
        }
        const LoopTests& loop = it->second;
        auto at = programs.find(loop.program);
        if (at == programs.end()) {
            // Records the failure and moves on, so the remaining kinds are still checked in the
            // same run.
            ADD_FAILURE() << k.kind << ": the build has no program " << loop.program;
            continue;
        }
        if (!registered.count(loop.program)) registered[loop.program] = RegisteredTests(at->second);
        // Adding other programs later does not invalidate this reference, as a map's elements stay
        // where they are.
        const std::set<std::string>& tests = registered[loop.program];
        // A copy, to which the whole-hand test is added so that one loop checks all the names.
        std::vector<const char*> named = loop.reentry;
        named.push_back(loop.hand);
        // Asked of the table's own list and not of the copy, which holds the whole-hand test and
        // so is never empty.
        EXPECT_FALSE(loop.reentry.empty()) << k.kind << ": no test enters the table again";
        for (const char* test : named)
            EXPECT_EQ(tests.count(test), 1u) << k.kind << ": " << loop.program << " has no test " << test;
    }
    EXPECT_EQ(without, std::vector<uint16_t>{}) << "kinds with no loop test";
}

// Which fuzz target drives each kind's messages (OnSocketRead) and snapshots (OnSocketSubGameScene): its
// seeds, replayed, must reach both for the kind.
TEST(EveryKindFuzz, HasATargetWhoseSeedsDriveItsMessagesAndSnapshots) {
    // Several kinds share a target, and each of them has to be reached by its seeds. The same name
    // serves three times below: with "replay_" in front as the program, as the folder of seeds,
    // and as the name of the report file.
    const std::map<uint16_t, const char*> targets = {
        {15, "partner"},         {16, "partner"},
        {17, "partner"},         {18, "partner"},
        {20, "niuniu_table"},    {21, "niuniu_table"},
        {22, "niuniu_table"},    {37, "mahjong"},
        {38, "mahjong"},         {39, "climbing_doublebuckle"},
        {40, "mahjong_first"},   {41, "mahjong"},
        {42, "tractor"},         {43, "mahjong"},
        {44, "mahjong"},         {45, "riviviro_510k"},
        {46, "tractor"},         {47, "liangbang"},
        {48, "shisanshui"},      {49, "mahjong_first"},
        {50, "shedding_sft"},    {51, "mahjong"},
        {52, "mahjong"},         {53, "zivized_djt"},
        {54, "mahjong_first"},   {55, "wildcard"},
        {56, "climbing_twins"},  {57, "mahjong_first"},
        {58, "wildcard"},        {59, "tractor"},
        {60, "mahjong_third"},   {61, "mahjong_first"},
        {62, "shedding_sft"},    {64, "mahjong_first"},
        {65, "wildcard"},        {66, "tractor"},
        {67, "mahjong_third"},   {68, "tractor"},
        {69, "climbing_datong"}, {70, "wildcard"},
        {71, "mahjong_third"},   {80, "climbing_sk"},
        {81, "tractor"},         {82, "razevurud_sk"},
        {83, "mahjong_third"},   {84, "mahjong_third"},
        {104, "landlord"},       {150, "tractor"},
        {200, "climbing_twins"},
    };
    // The seeds are read from the source tree, whose root has to come from the environment.
    // Without it the test stops here, before a temporary folder is made.
    const char* root = std::getenv("QM_SOURCE_DIR");
    ASSERT_NE(root, nullptr);
    const std::map<std::string, std::string> programs = Programs();
    // The string's own buffer is passed on, because mkdtemp writes the final name over the X's;
    // from then on dir holds the real path.
    std::string dir = (std::filesystem::temp_directory_path() / "qm_reached_XXXXXX").string();
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    // The report lines of each target, each a kind's number and an entry, such as "15 read" or "15
    // scene".
    std::map<std::string, std::set<std::string>> reached;
    std::vector<uint16_t> without;
    std::vector<std::string> unreached;
    for (const auto& k : game_kinds::sceneKinds()) {
        auto it = targets.find(k.kind);
        if (it == targets.end()) {
            without.push_back(k.kind);
            continue;
        }
        const std::string target = it->second;
        // A target is replayed once, at the first kind that uses it; the kinds after it read the
        // stored lines. Kind 15 runs "partner", and 16, 17 and 18 reuse its result.
        if (!reached.count(target)) {
            // The entry is created before the program is looked up. If the program is absent, the
            // failure is therefore reported once, and later kinds of the same target find an empty
            // set and are listed as unreached.
            std::set<std::string>& lines = reached[target];
            auto at = programs.find("replay_" + target);
            if (at == programs.end()) {
                ADD_FAILURE() << k.kind << ": the build has no replay of the fuzz target " << target;
                continue;
            }
            const std::string file = dir + "/" + target;
            // The variable set in front of the command tells the replay where to write its report,
            // and applies to that command alone. All three paths are quoted for the shell. The
            // output is discarded, so the exit status and the report file are the two results.
            const std::string run = "QM_FUZZ_REACHED=" + Quoted(file) + " " + Quoted(at->second) + " " +
                                    Quoted(std::string(root) + "/fuzz/corpus/" + target) + " >/dev/null 2>&1";
            // A replay that fails does not end the test: whatever it wrote before that is still
            // read and compared. The message shows the command, ready to be run by hand.
            EXPECT_EQ(std::system(run.c_str()), 0) << run;
            // A report that was never written reads as no lines, which leaves both entries of the
            // kind unreached.
            std::ifstream in(file);
            for (std::string line; std::getline(in, line);)
                lines.insert(line);
        }
        // Messages and snapshots are checked separately, so kind 20 needs both "20 read" and "20
        // scene" in the lines of its target, and the report says which one is missing.
        for (const char* entry : {"read", "scene"})
            if (!reached[target].count(std::to_string(k.kind) + " " + entry))
                unreached.push_back(std::to_string(k.kind) + " " + entry + " (" + target + ")");
    }
    // With an error code to fill, the removal reports trouble there instead of throwing, so a
    // folder that cannot be deleted does not spoil the result.
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    // Two separate verdicts: a kind with no row in the table above, and a kind whose target ran
    // without reaching one of its entries.
    EXPECT_EQ(without, std::vector<uint16_t>{}) << "kinds with no fuzz target";
    EXPECT_EQ(unreached, std::vector<std::string>{}) << "readers the seeds of the kind's target do not reach";
}

} // namespace
