// What the global state keeps across runs: volumes and the remembered login in the settings store, click
// counts in their database; and the language table it reads at start.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <sys/stat.h>

#include <cstdint>
#include <fstream>
#include <sstream>

#include "core/util/platform_hooks.h"
#include "tests/state/state_fixture.h"
#include "tests/support/damaged_store.h"

namespace {

using statetest::RestartedState;

class StoresTest : public statetest::StateTest {
protected:
    void TearDown() override {
        gx::FileUtils::instance().clearOverlay();
        StateTest::TearDown();
    }
    std::string rawSettings() {
        std::ifstream in(gx::Settings::instance().filePath());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(StoresTest, FreshStartUsesTheDefaults) {
    CGlobalUnits* g = state();
    EXPECT_FLOAT_EQ(g->getSoundVolume(), 70.f);
    EXPECT_FLOAT_EQ(g->getMusicVolume(), 20.f);
    EXPECT_TRUE(g->m_bAutoPlayVoice);
    EXPECT_TRUE(g->m_bSoundAllowed);
    EXPECT_FLOAT_EQ(gx::Audio::instance().getEffectsVolume(), 0.7f);
    EXPECT_FLOAT_EQ(gx::Audio::instance().getBackgroundMusicVolume(), 0.2f);
    EXPECT_EQ(g->m_nInviteTable, -1);
    EXPECT_EQ(g->m_nInviteChair, -1);
    int32_t firstRuleWord;
    std::memcpy(&firstRuleWord, g->m_FriendRoomCustomRule, 4);
    EXPECT_EQ(firstRuleWord, -1);
    EXPECT_EQ(g->GetPlazaVersion(), 0x06070003u);
    EXPECT_EQ(g->GetFrameVersion(), 0x06060003u);
    // The helpers below the state reach its language table.
    EXPECT_STREQ(languageText("NameSystem"), g->language("NameSystem"));
}

TEST_F(StoresTest, VolumesAreClampedSavedAndKeptAcrossARestart) {
    CGlobalUnits* g = state();
    g->setSoundVolume(130.f);
    g->setMusicVolume(-5.f);
    g->setAutoPlayVoic(false);
    EXPECT_FLOAT_EQ(g->getSoundVolume(), 100.f);
    EXPECT_FLOAT_EQ(g->getMusicVolume(), 0.f);
    EXPECT_FLOAT_EQ(gx::Audio::instance().getEffectsVolume(), 1.f);
    EXPECT_FLOAT_EQ(gx::Settings::instance().getFloatForKey("SOUNDVOLUME"), 100.f);

    gx::Settings::resetInstance(); // read the file again, as a new run would
    RestartedState again;
    EXPECT_FLOAT_EQ(again.getSoundVolume(), 100.f);
    EXPECT_FLOAT_EQ(again.getMusicVolume(), 0.f);
    EXPECT_FALSE(again.m_bAutoPlayVoice);
}

TEST_F(StoresTest, RememberedPasswordIsNeverInTheClear) {
    const std::string digest = "5F4DCC3B5AA765D61D8327DEB882CF99";
    CGlobalUnits* g = state();
    g->m_strRememberAccount = "player1";
    g->m_strRememberPassword = digest;
    g->SaveRememberedLogon();

    const std::string raw = rawSettings();
    EXPECT_NE(raw.find("player1"), std::string::npos);
    EXPECT_EQ(raw.find(digest), std::string::npos);
    EXPECT_EQ(raw.find("5f4dcc3b5aa765d61d8327deb882cf99"), std::string::npos);

    gx::Settings::resetInstance();
    g->m_strRememberAccount.clear();
    g->m_strRememberPassword.clear();
    g->ReadRememberedLogon();
    EXPECT_EQ(g->m_strRememberAccount, "player1");
    EXPECT_EQ(g->m_strRememberPassword, digest);

    g->ClearRememberedLogon();
    g->ReadRememberedLogon();
    EXPECT_EQ(g->m_strRememberAccount, "");
    EXPECT_EQ(g->m_strRememberPassword, "");
}

TEST_F(StoresTest, ClickCountsRoundTripThroughTheDatabase) {
    CGlobalUnits* g = state();
    EXPECT_TRUE(g->m_GameChickCount.empty());
    tagMainGameConfig landlord;
    landlord.KindID = 104;
    g->m_GameList.push_back(landlord);
    for (int i = 0; i < 3; ++i)
        g->updateGameChickCount(104);
    g->updateGameChickCount(4294967295u);
    g->m_GameChickCount[200] = 9000000000LL; // beyond 32 bits
    EXPECT_EQ(g->m_GameList.front().clicks, 3);
    g->saveGameChickCount();

    RestartedState again;
    const std::map<uint32_t, int64_t> expected = {{104, 3}, {200, 9000000000LL}, {4294967295u, 1}};
    EXPECT_EQ(again.m_GameChickCount, expected);
}

TEST_F(StoresTest, AClickCountAtTheTopOfItsRangeStaysThere) {
    CGlobalUnits* g = state();
    tagMainGameConfig landlord;
    landlord.KindID = 104;
    landlord.clicks = INT32_MAX;
    g->m_GameList.push_back(landlord);
    g->m_GameChickCount[104] = INT64_MAX; // as a stored file may hold it
    g->updateGameChickCount(104);
    EXPECT_EQ(g->m_GameChickCount[104], INT64_MAX);
    EXPECT_EQ(g->m_GameList.front().clicks, INT32_MAX);
}

TEST_F(StoresTest, UnreadableDatabaseLeavesNoCounts) {
    std::ofstream(dir() + "GameChickCount.db") << "this is not a database, just some text long enough";
    EXPECT_TRUE(state()->m_GameChickCount.empty());
    state()->updateGameChickCount(5);
    state()->saveGameChickCount(); // ignored failure, no crash
    EXPECT_EQ(state()->m_GameChickCount.at(5), 1);
}

// Whatever damage is found, the counts start again from none and are kept from then on.
TEST_F(StoresTest, ADamagedClickCountStoreIsSetAsideAndStartedAnew) {
    const std::string path = dir() + "GameChickCount.db";
    std::vector<qmtest::DamagedStoreCase> cases = qmtest::damagedStoreCases();
    // Without its key every save would add rows beside the old ones, and a read would find the old count.
    cases.push_back({"TableWithoutItsKey", [](const std::string& file, const std::string&) {
                         std::filesystem::remove(file);
                         qmtest::runSql(file, "CREATE TABLE ChickTable(gameid int, chickcount int); "
                                              "INSERT INTO ChickTable VALUES (5, 1);");
                     }});
    for (const qmtest::DamagedStoreCase& damage : cases) {
        SCOPED_TRACE(damage.name);
        damage.make(path, "ChickTable");
        const std::string before = qmtest::fileBytes(path);
        qmtest::LogLines log;
        {
            RestartedState damaged;
            EXPECT_TRUE(damaged.m_GameChickCount.empty());
            damaged.m_GameChickCount[5] = 2;
            damaged.saveGameChickCount();
        }
        qmtest::expectSetAside(path, before, log);
        RestartedState again;
        EXPECT_EQ(again.m_GameChickCount, (std::map<uint32_t, int64_t>{{5, 2}}));
    }
    // Each damage was set aside under a name of its own: none took an earlier copy's place.
    EXPECT_EQ(qmtest::asideCopies(path).size(), cases.size());
}

// Two clients on one folder each add their own clicks to what the store holds, whoever saved first, and
// a save counts each click once.
TEST_F(StoresTest, TwoClientsOnOneFolderLoseNoClicks) {
    qmtest::runSql(dir() + "GameChickCount.db",
                   "create table if not exists ChickTable(gameid int(32) primary key, chickcount int(64)); "
                   "insert into ChickTable values (104, 10), (7, 9223372036854775806);");
    RestartedState first;
    RestartedState second;
    first.updateGameChickCount(104);
    first.updateGameChickCount(104);
    first.updateGameChickCount(7);
    second.updateGameChickCount(104);
    second.updateGameChickCount(200);
    second.updateGameChickCount(7);
    first.saveGameChickCount();
    second.saveGameChickCount();
    first.saveGameChickCount(); // nothing new since the last save
    first.updateGameChickCount(200);
    first.saveGameChickCount();
    RestartedState third;
    // The top of the range stays there, however many clients add to it.
    const std::map<uint32_t, int64_t> expected = {{7, INT64_MAX}, {104, 13}, {200, 2}};
    EXPECT_EQ(third.m_GameChickCount, expected);
}

// A store another client holds is waited for a bounded time; a save that still cannot go through says
// so and keeps its clicks for the next one.
TEST_F(StoresTest, ClicksThatCannotBeSavedWhileTheStoreIsHeldAreSavedNextTime) {
    CGlobalUnits* g = state();
    g->updateGameChickCount(104);
    g->saveGameChickCount();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir() + "GameChickCount.db").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "begin immediate", nullptr, nullptr, nullptr), SQLITE_OK);
    g->updateGameChickCount(104);
    {
        qmtest::LogLines log;
        g->saveGameChickCount();
        EXPECT_TRUE(log.has("click counts: the store is busy")) << log.all();
        EXPECT_TRUE(log.has("1 counts kept for the next save")) << log.all();
    }
    ASSERT_EQ(sqlite3_exec(other, "commit", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    g->saveGameChickCount();
    RestartedState again;
    EXPECT_EQ(again.m_GameChickCount, (std::map<uint32_t, int64_t>{{104, 2}}));
}

// Start-up sets the volumes it has just read: when they are what the file holds, the file is not
// written at all; a value it corrects (a volume beyond 100) is.
TEST_F(StoresTest, StartUpWritesNoSettingsWhenNothingChanged) {
    const std::string path = gx::Settings::instance().filePath();
    const auto identity = [&] {
        struct stat st;
        EXPECT_EQ(::stat(path.c_str(), &st), 0);
        return st.st_ino;
    };
    qmtest::writeBytes(path, R"({"SOUNDVOLUME": 55.5, "MUSICVOLUME": 0, "AUTOPLAYVOICE": false})");
    gx::Settings::resetInstance();
    const ino_t before = identity();
    {
        RestartedState again;
        EXPECT_FLOAT_EQ(again.getSoundVolume(), 55.5f);
        EXPECT_FLOAT_EQ(again.getMusicVolume(), 0.f);
    }
    EXPECT_EQ(identity(), before);
    qmtest::writeBytes(path, R"({"SOUNDVOLUME": 130, "MUSICVOLUME": 20})");
    gx::Settings::resetInstance();
    const ino_t stored = identity();
    RestartedState corrected;
    EXPECT_NE(identity(), stored);
    EXPECT_NE(rawSettings().find("\"SOUNDVOLUME\": 100"), std::string::npos) << rawSettings();
}

TEST_F(StoresTest, GameIconsSortByClicksKeepingOrderOfTies) {
    std::list<tagMainGameConfig> games;
    const int clicks[] = {2, 5, 2, 0, 5};
    for (int i = 0; i < 5; ++i) {
        tagMainGameConfig g;
        g.KindID = static_cast<uint16_t>(100 + i);
        g.clicks = clicks[i];
        games.push_back(g);
    }
    state()->sortGameIcon(games);
    std::vector<uint16_t> order;
    for (const auto& g : games)
        order.push_back(g.KindID);
    EXPECT_EQ(order, (std::vector<uint16_t>{101, 104, 100, 102, 103}));
}

TEST_F(StoresTest, LanguageTableReading) {
    struct Row {
        const char* name;
        const char* xml;
        int entries;      // loadKV's result
        const char* key;  // looked up afterwards
        const char* text; // expected text, null: missing
    };
    const Row rows[] = {
        {"duplicate key keeps the first text",
         R"(<l><i key="a" value="first"/><i key="a" value="second"/><i key="b" value="B"/></l>)", 2, "a",
         "first"},
        {"an entry without a value is skipped", R"(<l><i key="a"/><i value="x"/><i key="b" value="B"/></l>)",
         1, "a", nullptr},
        {"parse error keeps the old table", R"(<l><i key="a" value="new"/>)", 0, "old", "kept"},
        {"empty root", R"(<l/>)", 0, "old", nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        LanguageMap map = {{"old", "kept"}};
        gx::FileUtils::instance().addOverlayFile("config/test_lang.xml", r.xml);
        EXPECT_EQ(state()->loadKV(map, "config/test_lang.xml"), r.entries);
        auto it = map.find(r.key);
        if (r.text)
            EXPECT_EQ(it == map.end() ? "(missing)" : it->second, r.text);
        else
            EXPECT_TRUE(it == map.end());
    }
    LanguageMap untouched = {{"old", "kept"}};
    EXPECT_EQ(state()->loadKV(untouched, "config/no_such_file.xml"), 0);
    EXPECT_EQ(untouched.size(), 1u);
}

TEST_F(StoresTest, ShippedLanguageTableHasTheKeysTheCoreFormats) {
    CGlobalUnits* g = state();
    for (const char* key :
         {"roomFull", "conectFail", "NoGame", "EnterRoomFull", "NameSystem", "ReqAddFriend", "InviteFriends",
          "AddFriendSuccess", "ReqAddFriendRepulse", "RepulseInvite", "CanntAcceptInvite", "NetClose",
          "xmlError", "NotifyEnterMatch", "number_fmt_wan"})
        EXPECT_STRNE(g->language(key), "") << key;
    // A missing text is empty, never null: the screens put it straight into labels and formats.
    ASSERT_NE(g->language("no such key"), nullptr);
    EXPECT_STREQ(g->language("no such key"), "");
    ASSERT_NE(g->language(nullptr), nullptr);
    EXPECT_STREQ(g->language(nullptr), "");
}

} // namespace
