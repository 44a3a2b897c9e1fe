// The end of a RereZa hand: the result panel's rows from the banker backwards with their badges, tai
// items and gold or friend-room scores, a drawn game, the two-player win or lose picture, the wait before
// the panel and the end sounds.
#include "tests/games/mahjong_rereza/xj_fixture.h"

#include "engine/audio.h"

namespace xjtest {
namespace {

// Reads the result panel back through its node names. Each row holds children of the same names,
// such as goldCount or wind, so a child has to be sought inside its own row: In goes through Row,
// and only nodes that stand once on the panel, such as liuju, are sought from the panel itself.
class XjResult : public XjTable {
protected:
    gx::Node* Row(int m) const { return TLSeekNodeByName(scene->ResultPanel(), ("EndPanel" + std::to_string(m)).c_str()); }
    gx::Node* In(int m, const char* name) const { return TLSeekNodeByName(Row(m), name); }
    std::string Text(gx::Node* n) const {
        auto* t = dynamic_cast<gx::ui::Text*>(n);
        return t ? t->getString() : "<none>";
    }
    // A picture counts only while it is visible. A hidden node, an absent one and one of another
    // type all read "", which is how the cases below say that no badge or picture shows.
    std::string Picture(gx::Node* n) const {
        auto* i = dynamic_cast<gx::ui::ImageView*>(n);
        return i && n->isVisible() ? i->getTextureFile() : "";
    }
    // Asked for, whether or not the file is shipped.
    bool Played(const std::string& path) const {
        // The journal belongs to the one shared Audio instance and this scans all it still holds,
        // so a loop expecting another sound on each pass has to clear it first.
        for (const gx::AudioEvent& e : gx::Audio::instance().journal())
            if (e.kind == gx::AudioEvent::Kind::PlayEffect && e.path == path) return true;
        return false;
    }
};

// INT64_MIN has no positive counterpart in 64 bits, so a text built by negating the amount and
// putting a minus in front would overflow. A gain carries an explicit plus.
TEST_F(XjResult, TheGoldChangesAtTheLimitsShowWithTheirSigns) {
    ASSERT_NO_FATAL_FAILURE(Build(1));
    ASSERT_NO_FATAL_FAILURE(StartHand(2, {0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x21, 0x22, 0x23, 0x24}));
    srv::End e;
    e.winner = 1;
    e.gold = {INT64_MIN, INT64_MAX, 0, 0};
    ASSERT_TRUE(Feed(109, srv::gameEnd(e)));
    stage.advance(1.6);
    // Rows from the banker 2: chair 1 in row 1, chair 0 in row 2.
    EXPECT_EQ(Text(In(2, "goldCount")), "-9223372036854775808");
    EXPECT_EQ(Text(In(1, "goldCount")), "+9223372036854775807");
}

TEST_F(XjResult, RowsFromTheBankerWithBadgesTaiItemsAndGold) {
    ASSERT_NO_FATAL_FAILURE(Build(1));
    ASSERT_NO_FATAL_FAILURE(StartHand(2, {0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x21, 0x22, 0x23, 0x24}));
    srv::End e;
    e.winner = 1;
    e.provider = 3;
    e.chengbao = 3;
    e.tile = 0x24;
    // The first number is the total, expected in TotalHuCount; the others are single items, and
    // those at 0 are left out of the text. Here 1 and 3 give the two entries of TaiCount, and 4 is
    // their sum.
    e.tai[1] = {4, 1, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0};
    e.hands[1] = {0x24, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x21, 0x22, 0x23, 0x24};
    // Indexed by chair, while the table below goes by row: chair 2 is the banker, so its -10 is
    // expected in row 0.
    e.gold = {-10, 40, -10, -20};
    e.baseScore = 7;
    ASSERT_TRUE(Feed(109, srv::gameEnd(e)));
    // Taking the record ends the game at once, but the panel appears only after its wait, so both
    // are checked before the stage advances.
    EXPECT_EQ(scene->GameStatus(), 0);
    EXPECT_FALSE(scene->ResultPanel()->isVisible()) << "the panel waits";
    stage.advance(1.6);
    ASSERT_TRUE(scene->ResultPanel()->isVisible());
    // Rows: the banker 2, then 1, 0, 3.
    struct Case {
        // A chair's row is (banker - chair) modulo the number of chairs: with banker 2 of four,
        // chair 0 gets row 2 and chair 3, at -1, wraps to row 3.
        int row;
        const char* name;
        const char* badge;
        const char* gold;
        bool winBg, me;
    };
    const Case rows[] = {
        {0, "xj2", "", "-10", false, false},
        {1, "xj1", "majiang/end_hu.png", "+40", true, true},
        {2, "xj0", "", "-10", false, false},
        {3, "xj3", "majiang/end_chengbao.png", "-20", false, false},
    };
    for (const Case& c : rows) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(Text(In(c.row, "nametext")), c.name);
        // One node carries both badges: the winner's hu picture and the chengbao picture differ
        // only in the file it shows.
        EXPECT_EQ(Picture(In(c.row, "chengbao")), c.badge);
        EXPECT_EQ(Text(In(c.row, "goldCount")), c.gold);
        EXPECT_EQ(In(c.row, "win_bg")->isVisible(), c.winBg);
        EXPECT_EQ(In(c.row, "me1")->isVisible(), c.me);
        EXPECT_EQ(In(c.row, "me2")->isVisible(), c.me) << "a four-player table shows both marks";
        EXPECT_FALSE(In(c.row, "score")->isVisible());
    }
    EXPECT_EQ(Text(In(1, "TaiCount")), "自摸1 财神3 ");
    EXPECT_EQ(Text(In(1, "TotalHuCount")), "4");
    EXPECT_EQ(Text(In(0, "TaiCount")), "");
    EXPECT_EQ(Picture(In(2, "wind")), "majiang/face_dir20.png");
    // The record's base score differs from the game's: shown beside it.
    EXPECT_TRUE(TLSeekNodeByName(scene->ResultPanel(), "ResultBaseScore")->isVisible());
    EXPECT_EQ(Text(TLSeekNodeByName(scene->ResultPanel(), "ResultBaseScore")), "(底分7)");
    EXPECT_FALSE(TLSeekNodeByName(scene->ResultPanel(), "liuju")->isVisible());
    EXPECT_TRUE(Played("majiang/sound/m_FangPaoYing.mp3"));
    EXPECT_EQ(frame.gameEnds, 1);
}

TEST_F(XjResult, ADrawnGameAndATwoPlayerLossInAFriendRoom) {
    struct Case {
        const char* name;
        uint8_t endKind;
        uint16_t winner;
        const char* sound;
        bool liuju;
        const char* winlose;
    };
    const Case cases[] = {
        {"drawn", 1, srv::kNone, "majiang/sound/m_HuangZhuang.mp3", true, ""},
        {"lost", 0, 0, "majiang/sound/m_FangPaoShu.mp3", false, "majiang/end_result_lose.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gx::Audio::instance().clearJournal();
        ASSERT_NO_FATAL_FAILURE(Build(1, 2, US_PLAYING, 0x08000000));
        // Banker 0 of two chairs puts the own chair 1 in row 1, the row checked below.
        ASSERT_NO_FATAL_FAILURE(StartHand(0, {0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x21, 0x22, 0x23, 0x24}));
        srv::End e;
        e.endKind = c.endKind;
        e.winner = c.winner;
        e.provider = c.winner;
        // Both cases carry the same scores, so the drawn one also shows that a row prints the
        // record's -3 and not a zero.
        e.score = {3, -3, 0, 0};
        ASSERT_TRUE(Feed(109, srv::gameEnd(e)));
        stage.advance(1.6);
        ASSERT_TRUE(scene->ResultPanel()->isVisible());
        EXPECT_EQ(TLSeekNodeByName(scene->ResultPanel(), "liuju")->isVisible(), c.liuju);
        // This binds the drawn case only; with liuju false the condition is false whatever the
        // text does.
        EXPECT_FALSE(TLSeekNodeByName(scene->ResultPanel(), "ResultBaseScore")->isVisible() && c.liuju);
        EXPECT_EQ(Picture(TLSeekNodeByName(scene->ResultPanel(), "winlose")), c.winlose);
        EXPECT_TRUE(Played(c.sound));
        // A friend room shows the score, not the gold; the two-player rows take every second wind.
        EXPECT_TRUE(In(1, "score")->isVisible());
        EXPECT_EQ(Text(In(1, "score")), "积分:-3");
        EXPECT_FALSE(In(1, "goldCount")->isVisible());
        EXPECT_EQ(Picture(In(1, "wind")), "majiang/face_dir20.png");
        EXPECT_FALSE(In(1, "me2")->isVisible());
    }
}


// The hand is sorted first, then one copy of the hu tile moves to the end. With 0x12 the second
// 0x24 moves up to slot 12 and 0x12 takes slot 13; with 0x24 the sorted order already fits.
TEST_F(XjResult, TheWinnersHandIsSortedMagicFirstWithTheHuTileLastAndNeverShowsAFlower) {
    const Tiles plain = {0x24, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x21, 0x22, 0x23, 0x24};
    const Tiles magic = {0x24, 0x11, 0x05, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x21, 0x22, 0x23, 0x24};
    struct Case {
        const char* name;
        Tiles hand;
        uint8_t tile;
        Tiles shown;
        // Pictures are numbered through the suits in nines: 0x12 is 9 + 2 = 11 and 0x24 is 18 + 4
        // = 22.
        std::string lastPicture;
    } const cases[] = {
        {"the hu tile from the middle", plain, 0x12,
         {0x11, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x21, 0x22, 0x23, 0x24, 0x24, 0x12}, "card_mj/mjcard/11.png"},
        {"already last once sorted", plain, 0x24,
         {0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x21, 0x22, 0x23, 0x24, 0x24}, "card_mj/mjcard/22.png"},
        {"a magic hu tile sorted first goes last", magic, 0x05,
         {0x11, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x21, 0x22, 0x23, 0x24, 0x24, 0x05}, "card_mj/mjcard/5.png"},
        {"a flower the winner holds shows the fail picture",
         {0x41, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x21, 0x22, 0x23, 0x24}, 0x41,
         {0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x21, 0x22, 0x23, 0x24, 0x41}, "card_mj/mjcard/fail.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Build(1));
        ASSERT_NO_FATAL_FAILURE(StartHand(2, {0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x21, 0x22, 0x23, 0x24},
                                          0x05, 0x37));
        srv::End e;
        e.winner = 1;
        e.provider = 3;
        e.tile = c.tile;
        e.hands[1] = c.hand;
        // Exactly the reverse of the order expected below, flower first and magic tile last, so a
        // hand laid out as received cannot pass.
        e.hands[3] = {0x42, 0x29, 0x28, 0x27, 0x26, 0x25, 0x24, 0x23, 0x22, 0x21, 0x19, 0x18, 0x37};
        ASSERT_TRUE(Feed(109, srv::gameEnd(e)));
        // The own seat shows the winner; the discarder's hand is sorted too, magic first, its flower shown.
        EXPECT_EQ(ShownTiles(0), c.shown);
        // ShownTiles still reports the flower as 0x41; only the picture on the slot is replaced,
        // so the face needs its own check.
        EXPECT_EQ(FacePicture(scene->ShowSlot(0, 13)), c.lastPicture);
        // The show slots go by seat as seen from the own chair, so chair 3 has to be converted
        // before its slots are read.
        const uint16_t seat3 = scene->SwitchViewChairID(3);
        EXPECT_EQ(ShownTiles(seat3),
                  (Tiles{0x37, 0x18, 0x19, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x42}));
        EXPECT_EQ(FacePicture(scene->ShowSlot(seat3, 12)), "card_mj/mjcard/36.png") << "13 tiles end a slot early";
    }
}

} // namespace
} // namespace xjtest
