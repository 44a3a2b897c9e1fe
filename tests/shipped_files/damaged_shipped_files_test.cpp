// A shipped file found damaged (cut short, not the format it should be): a log line names it and says what
// stands instead, and the client goes on with its built-in behaviour.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/net/protocol_config.h"
#include "core/state/global_units.h"
#include "engine/files.h"
#include "frame/chat_view.h"
#include "frame/game_sound.h"
#include "games/landlord/land_loading_layer.h"
#include "games/mahjong/table/mj_loading_layer.h"
#include "tests/support/damaged_store.h"

namespace {

// Lays broken bytes over shipped file paths, runs the loader that reads each path, and checks the
// log line as well as the state left behind. A test puts the overlay in place first, then starts a
// LogLines capture, then triggers the read, so the lines it searches come from that read. The
// overlay is shared by the whole process and is taken off after each test.
class ShippedFileTest : public ::testing::Test {
protected:
    void TearDown() override { gx::FileUtils::instance().clearOverlay(); }
};

// Read once per run, so this is the process's first look at the file.
TEST_F(ShippedFileTest, ADamagedProtocolFileLeavesTheBuiltInValues) {
    // The object's closing brace is missing although both of its values are complete, so equality
    // with shippedParams shows that nothing from the readable start is kept.
    gx::FileUtils::instance().addOverlayFile("config/protocol.json", R"({"sendTable": "00010203", "keyMask": 1)");
    qmtest::LogLines log;
    EXPECT_EQ(netproto::params(), netproto::shippedParams());
    EXPECT_TRUE(log.has("protocol: config/protocol.json refused")) << log.all();
    EXPECT_TRUE(log.has("using the built-in values")) << log.all();
}

TEST_F(ShippedFileTest, ADamagedListGivesALogLineAndTheBuiltInBehaviour) {
    // One damaged file with the log text it must give and a check of what is left in its place.
    struct Case {
        const char* name;
        const char* file;
        const char* bytes;
        const char* logged;
        // The callback runs the loader itself as well as checking the outcome, so the log can only
        // be searched after it has been called.
        std::function<void(const std::string& file)> builtIn;
    };
    const Case cases[] = {
        {"language table cut short", "config/language_ch.xml", R"(<language><item key="roomFull" value="x"/>)",
         "language: config/language_ch.xml does not parse",
         [](const std::string& file) {
             // The one item in this file is whole and only the root is left open; the count of 0
             // shows that the item is dropped too.
             LanguageMap texts;
             EXPECT_EQ(CGlobalUnits::getInstance()->loadKV(texts, file), 0);
             EXPECT_TRUE(texts.empty()); // every text reads as missing
         }},
        {"bad-word list not XML", "config/badwords.xml", "bad, worse, worst",
         "bad-word list config/badwords.xml not read (not well-formed XML)",
         [](const std::string& file) {
             // The list is static and outlives a case, so words from an earlier load would make
             // the emptiness check fail.
             ChatView::m_badWordsVec.clear();
             ChatView::loadBadWords(file);
             EXPECT_TRUE(ChatView::m_badWordsVec.empty());
             // Both words stand in the damaged file, so unchanged text shows that it was not taken
             // as a plain word list.
             EXPECT_EQ(ChatView::filterBadWords("bad, worse"), "bad, worse");
         }},
        {"sound list cut short", "Game/Test/sound/sound.xml", R"(<sounds><sound key="chi" count_w="1" count_m="1")",
         "game sound table Game/Test/sound/sound.xml: is not well-formed XML",
         [](const std::string& file) {
             GameSoundTable table;
             EXPECT_EQ(LoadGameSound(table, file), 0);
             EXPECT_EQ(GetGameSound(table, "chi", 0, "Game/Test/"), ""); // nothing is played
         }},
        {"mahjong loading tips not XML", "Game/Test/config/loading_text.xml", "tip one; tip two",
         "loading tips: Game/Test/config/loading_text.xml is not well-formed XML; the layout's own text stays",
         [](const std::string& file) {
             std::vector<std::string> tips;
             mjcore::MJLoadingLayer::readTishiText(file, tips);
             EXPECT_TRUE(tips.empty());
         }},
        {"landlord loading tips empty", "Game/Land/config/loading_text.xml", "",
         "loading tips: Game/Land/config/loading_text.xml is empty or cannot be read",
         [](const std::string& file) {
             // This list is static as well and is emptied first for the same reason.
             LandLoadingLayer::m_tishiVec.clear();
             LandLoadingLayer::readTishiText(file);
             EXPECT_TRUE(LandLoadingLayer::m_tishiVec.empty());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Overlays pile up until TearDown, which does no harm while every case has its own path.
        gx::FileUtils::instance().addOverlayFile(c.file, c.bytes);
        qmtest::LogLines log;
        c.builtIn(c.file);
        EXPECT_TRUE(log.has(c.logged)) << log.all();
    }
}

} // namespace
