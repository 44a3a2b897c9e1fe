// ZidAzo at a table: its records refused when short or off the table, the magic tile from the start and
// the snapshots, its own deal, the far-end rule after a chi, its win and flower voices, the lucky tiles
// after a win (sub 121 and the lucky-over reply), its result rows and the restore of every status.
#include "engine/files.h"
#include "games/mahjong/zidazo/zidazo_mj_scene.h"
#include "tests/games/mahjong_zidazo_zivized/friend_table_fixture.h"
#include "tests/support/mj_zidazo_records.h"

namespace mjfriend {
namespace {

namespace srv = qmtest::mj;
namespace zsrv = qmtest::mj_zidazo;
using mahjong::CZidAzoMJScene;

// Thirteen tiles in ascending order: the high half of the byte is the suit, the low half the
// number. The default magic tile 0x05 is not among them, so sorting leaves this order as it
// stands.
const Bytes kHand = {0x01, 0x02, 0x03, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x21, 0x22, 0x23, 0x31};

class ZidAzo : public FriendTable<CZidAzoMJScene> {
protected:
    ZidAzo() : FriendTable(mahjong::kZidAzoKind, mahjong::registerZidAzoGameKinds) {}

    // Builds the table and feeds records 100 to 103 in the order a hand begins, which leaves the
    // scene in play. A failed ASSERT returns from this helper alone, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void StartHand(uint16_t banker = 0, uint8_t magic = 0x05, uint16_t chairs = 4, uint32_t rule = 0) {
        ASSERT_NO_FATAL_FAILURE(Build(0, chairs, rule));
        ASSERT_TRUE(Feed(100, zsrv::gameConfig(10, 15, 10, 15, 8, {1, 1, 0})));
        ASSERT_TRUE(Feed(101, zsrv::gameStart(10, banker, magic, 255, {1, 2, 3, 4})));
        Bytes own = kHand;
        // The banker starts with 14 tiles. When chair 0 is the banker its extra one is 0x32, which
        // later steps discard.
        if (banker == 0) own.push_back(0x32);
        ASSERT_TRUE(Feed(102, srv::startSend(own)));
        // Chairs beyond the table size keep a count of zero; with two chairs and banker 0 the
        // counts are 14, 13, 0, 0.
        std::array<uint8_t, 4> counts{};
        for (uint16_t c = 0; c < chairs; ++c)
            counts[c] = c == banker ? 14 : 13;
        ASSERT_TRUE(Feed(103, srv::startOut(banker, counts, own, {})));
    }

    // A win of chair 0 on chair 1's discard of 0x24, then the lucky tiles.
    void Win(std::array<uint16_t, 4> multiples = {}) {
        // The record alone declares the win: a nonzero flag marks chair 0 as the winner, and a
        // provider other than the winner makes it a win on a discard. The other three hands are
        // filler.
        srv::HuResult h;
        h.provider = 1;
        h.tile = 0x24;
        h.flags[0] = 0x01;
        h.hands[0] = kHand;
        h.hands[0].push_back(0x24);
        for (int c = 1; c < 4; ++c)
            h.hands[c] = Bytes(13, 0x33);
        ASSERT_TRUE(Feed(108, zsrv::huResult(h, multiples)));
    }
    std::string Counter() { return Text(Find("LeftCountText")); }
};

TEST_F(ZidAzo, RecordsShortOfTheirLayoutOrOffTheTableAreRefusedAndChangeNothing) {
    ASSERT_NO_FATAL_FAILURE(StartHand());
    // Status and tile count are read before the bad records, so that each refusal can be compared
    // with the state the valid start left behind.
    const uint8_t status = scene->GameStatus();
    const uint8_t left = scene->LeftCount();
    zsrv::GameEnd end;
    end.hands[0] = kHand;
    zsrv::StatusLucky lucky;
    struct Case {
        const char* name;
        uint16_t sub;
        Bytes data;
    };
    // Each case spoils one thing in an otherwise valid record, either its length or a single
    // field, so a refusal can be put down to that one check.
    const std::vector<Case> cases = {
        {"config of 17 bytes", 100, Cut(zsrv::gameConfig(10, 15, 10, 15, 8, {0, 0, 1}), 17)},
        {"start of 18 bytes", 101, Cut(zsrv::gameStart(10, 0, 0x05, 255, {1, 2, 3, 4}), 18)},
        {"start with a banker off the table", 101, zsrv::gameStart(10, 4, 0x05, 255, {1, 2, 3, 4})},
        {"draw of the template's 8 bytes", 105, Cut(zsrv::sendCard(0, zsrv::kNone, 0, 14, false, 0), 8)},
        {"draw for a chair off the table", 105, zsrv::sendCard(5, zsrv::kNone, 0x11, 14, false, 0)},
        {"lucky tiles of 3 bytes", 121, Cut(zsrv::startLucky(50, 1, 0x11, 0), 3)},
        {"end of 210 bytes", 109, Cut(zsrv::gameEnd(end), 210)},
        {"end with a hand of 15", 109, [&] {
             zsrv::GameEnd e = end;
             Bytes b = zsrv::gameEnd(e);
             // The count is overwritten in the encoded bytes, which leaves the length of the
             // record right and makes the count of 15 the only thing to refuse.
             b[95] = 15;
             return b;
         }()},
        {"end with a liable chair off the table", 109, [&] {
             zsrv::GameEnd e = end;
             // Chairs run from 0 to 3, so 4 is the first value off the table.
             e.chengbao = 4;
             return zsrv::gameEnd(e);
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(Feed(c.sub, c.data));
        EXPECT_EQ(scene->GameStatus(), status);
        EXPECT_EQ(scene->LeftCount(), left);
        EXPECT_EQ(scene->MagicCard(), 0x05);
        // StartHand configured the rules {1, 1, 0} while the shortened config carries {0, 0, 1}. A
        // zero in the third place shows that no part of the refused record was taken over.
        EXPECT_EQ(scene->ZidAzoConfig().rule[2], 0);
        EXPECT_EQ(scene->LuckyCount(), 0);
    }
    EXPECT_FALSE(Snapshot(mahjong::GS_MJ_LUCKY, Cut(zsrv::statusLucky(lucky), 493)));
    // The second snapshot has its full length, so the banker outside the table is what gets it
    // refused.
    lucky.banker = 7;
    EXPECT_FALSE(Snapshot(mahjong::GS_MJ_LUCKY, zsrv::statusLucky(lucky)));
    EXPECT_TRUE(Feed(211, Bytes(44, 0))) << "no test panel: accepted and ignored";
}

TEST_F(ZidAzo, TheMagicTileOfTheStartIsShownAndSortsFirst) {
    ASSERT_NO_FATAL_FAILURE(Build(0, 4));
    // The magic tile is now one the own hand holds, unlike the default 0x05, so that its effect on
    // sorting can be seen.
    ASSERT_TRUE(Feed(101, zsrv::gameStart(10, 1, 0x12, 255, {1, 2, 3, 4})));
    EXPECT_EQ(scene->MagicCard(), 0x12);
    EXPECT_TRUE(scene->GameLogic().IsMagicCard(0x12));
    ASSERT_TRUE(Feed(102, srv::startSend(kHand)));
    // In kHand the tile 0x12 stands fifth, behind 0x01, 0x02, 0x03 and 0x11; being magic moves it
    // to the front.
    EXPECT_EQ(scene->OwnHand()[0], 0x12) << "the magic tile sorts first";
    ASSERT_TRUE(Feed(103, srv::startOut(1, {13, 14, 13, 13}, kHand, {})));
    gx::Node* gold = Find("GoldCard");
    EXPECT_TRUE(Shown(gold));
    // Pictures are numbered through the suits, nine to a suit: 0x12 is the second tile of the
    // second suit, 9 + 2 = 11.
    EXPECT_EQ(Picture(TLSeekNodeByName(gold, "Card")), "card_mj/mjcard/11.png");
}

TEST_F(ZidAzo, TheDiceRunOnceAndTheDealCountsDownAsItDrops) {
    struct Case {
        uint16_t chairs;
        std::vector<std::string> counts;
    };
    // The deal takes 13 tiles for each chair and one more for the banker. With four chairs that is
    // 53, and 144 - 53 = 91; with two it is 27, leaving 117. The counter falls in three drops: 16,
    // 16 and 21 for four chairs, 8, 8 and 11 for two.
    for (const Case& c : std::vector<Case>{{4, {"剩余144张", "剩余128张", "剩余112张", "剩余91张"}},
                                           {2, {"剩余144张", "剩余136张", "剩余128张", "剩余117张"}}}) {
        SCOPED_TRACE(c.chairs);
        ASSERT_NO_FATAL_FAILURE(Build(0, c.chairs));
        ASSERT_TRUE(Feed(100, zsrv::gameConfig(10, 15, 10, 15, 8, {1, 1, 0})));
        ASSERT_TRUE(Feed(101, zsrv::gameStart(10, 1, 0x05, 255, {1, 2, 3, 4})));
        // Sub 3 is the reply after the dice. Checking at 1.45 s and again 0.1 s later brackets the
        // 1.5 s at which it is due, and the further 3 s show that it is not repeated.
        stage.advance(1.45);
        EXPECT_TRUE(Sent(3).empty());
        stage.advance(0.1);
        EXPECT_EQ(Sent(3).size(), 1u) << "one throw, then 1.5 s";
        stage.advance(3.0);
        EXPECT_EQ(Sent(3).size(), 1u);
        ASSERT_TRUE(Feed(102, srv::startSend(kHand)));
        std::vector<std::string> seen;
        for (int i = 0; i < 70; ++i) {
            const std::string now = Counter();
            // The counter is read on every frame but noted only when its text changes, so the list
            // holds the sequence of values and not their duration.
            if (seen.empty() || seen.back() != now) seen.push_back(now);
            // Sixty steps of a sixtieth of a second make up the 1.0 s of the deal. Reply 4 must
            // not go out while tiles are still dropping; the ten steps after that leave room for
            // it.
            if (i < 60) {
                EXPECT_TRUE(Sent(4).empty()) << "at step " << i;
            }
            stage.step();
        }
        // Only the last four texts are compared, so whatever the counter showed before the deal
        // does not matter.
        EXPECT_EQ(std::vector<std::string>(seen.end() - 4, seen.end()), c.counts);
        EXPECT_EQ(Sent(4).size(), 1u) << "the deal ends 1.0 s after it starts";
        EXPECT_EQ(scene->LeftCount(), c.chairs == 4 ? 91 : 117);
        EXPECT_EQ(Heard("majiang/sound/m_FaPai.mp3"), 13);
    }
}

TEST_F(ZidAzo, AfterAChiTheTakenTileAndTheFarEndAreRefused) {
    struct Case {
        uint8_t code, taken;
        std::vector<uint8_t> refused, allowed;
    };
    // Code 0x01 takes the low tile of a run: 0x14 makes 14-15-16, so the far end 0x17 is refused
    // too. Code 0x04 takes the high tile: 0x07 makes 05-06-07, with far end 0x04. The middle tile
    // (0x02) and a peng (0x08) have no far end. At the edge of a suit there is none either:
    // 17-18-19 would lead to 0x1A and 11-12-13 to 0x10, which are not tiles, so both values pass.
    const std::vector<Case> cases = {
        {0x01, 0x14, {0x14, 0x17}, {0x15, 0x16, 0x11}},
        {0x04, 0x07, {0x07, 0x04}, {0x05, 0x06, 0x08}},
        {0x02, 0x15, {0x15}, {0x14, 0x16, 0x18, 0x12}},
        {0x08, 0x22, {0x22}, {0x25, 0x19}},
        {0x01, 0x17, {0x17}, {0x1A - 0x00, 0x14}},
        {0x04, 0x13, {0x13}, {0x10 + 0x00, 0x16}},
    };
    // One hand serves all cases, because the code and the taken tile are handed to the check as an
    // argument and not read from the table.
    ASSERT_NO_FATAL_FAILURE(StartHand());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << int(c.code) << " " << int(c.taken));
        const mjcore::CMD_EnjoinOutItem item{c.code, c.taken};
        for (uint8_t t : c.refused)
            EXPECT_TRUE(scene->IsEnjoinOutCard(t, item)) << std::hex << int(t);
        for (uint8_t t : c.allowed)
            EXPECT_FALSE(scene->IsEnjoinOutCard(t, item)) << std::hex << int(t);
        // With code 0 nothing is barred, not even the taken tile itself.
        EXPECT_FALSE(scene->IsEnjoinOutCard(c.taken, {0, c.taken})) << "no item without a code";
    }
}

TEST_F(ZidAzo, TheWinVoiceFollowsTheHuKindAndTheMultiple) {
    struct Case {
        uint16_t provider;
        uint32_t kind;
        uint16_t multiple;
        const char* file;
    };
    // The 0x40 bit decides first, whatever the multiple and provider. Otherwise a multiple of 8 or
    // more gives the 8chong voice, exactly 4 and 2 have their own, and the rest, such as 6 or 1,
    // fall back to hu. Provider 0 is the winner itself, which selects the zimo files; at multiple
    // 1 even a self-drawn win says plain hu.
    const std::vector<Case> cases = {
        {0, 0x40 | 0x01, 8, "hunyise"}, {1, 0x40, 2, "hunyise"},  {0, 0x01, 8, "zimo_8chong"},
        {0, 0x01, 12, "zimo_8chong"},   {0, 0x01, 4, "zimo_4chong"}, {0, 0x01, 2, "zimo_2chong"},
        {1, 0x01, 9, "8chong"},         {1, 0x01, 4, "4chong"},      {1, 0x01, 2, "2chong"},
        {1, 0x01, 6, "hu"},             {0, 0x01, 1, "hu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_NO_FATAL_FAILURE(StartHand());
        srv::HuResult h;
        h.provider = c.provider;
        h.tile = 0x24;
        h.flags[0] = c.kind;
        h.hands[0] = kHand;
        h.hands[0].push_back(0x24);
        ASSERT_TRUE(Feed(108, zsrv::huResult(h, {c.multiple, 0, 0, 0})));
        // The voice is looked for a moment after the record, so the stage has to run on before the
        // journal is read.
        stage.advance(0.3);
        EXPECT_EQ(Heard(std::string("Game/ZidAzo_MJ/sound/woman/") + c.file + ".mp3"), 1);
    }
}

TEST_F(ZidAzo, AnAddedGangIsVoicedAsTheOpenPengItGrowsFrom) {
    // Chair 2 pengs the banker's 0x32 and later adds its drawn fourth: the open gang's voice, whichever
    // provider the gang's record names.
    const std::string plist = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
                              "<key>gang</key><integer>1</integer><key>gang_an</key><integer>1</integer>"
                              "</dict></plist>";
    // The destructor removes the overlay on every way out, including the early return of a failed
    // ASSERT; otherwise the replaced lists would reach later tests.
    struct Overlay {
        ~Overlay() { gx::FileUtils::instance().clearOverlay(); }
    } overlay;
    for (const char* g : {"woman", "man"})
        gx::FileUtils::instance().addOverlayFile(std::string("Game/ZidAzo_MJ/sound/") + g + "/sound.plist", plist);
    // The record may name the chair itself (2) or the chair that gave the peng (0). A provider
    // equal to the operating chair looks like a concealed gang, which is why both are tried.
    for (uint16_t recordProvider : {uint16_t{2}, uint16_t{0}}) {
        SCOPED_TRACE(recordProvider);
        ASSERT_NO_FATAL_FAILURE(StartHand());
        ASSERT_TRUE(Feed(104, srv::outCard(0, 0x32, 13)));
        ASSERT_TRUE(Feed(107, srv::operateResult(2, 0, 0x08, 0x32, 0)));
        // After its peng chair 2 has to discard and draw again before it can add the fourth tile.
        // The draw arrives as tile 0, as the own player does not see it, and brings the hand to
        // 11: 13 less 2 for the peng, less 1 discarded, plus 1 drawn.
        ASSERT_TRUE(Feed(104, srv::outCard(2, 0x11, 0)));
        ASSERT_TRUE(Feed(105, zsrv::sendCard(2, zsrv::kNone, 0, 11, false, 0)));
        // Clearing the journal here leaves only sounds caused by the gang record to be counted.
        gx::Audio::instance().clearJournal();
        ASSERT_TRUE(Feed(107, srv::operateResult(2, recordProvider, 0x10, 0x32, 0)));
        EXPECT_EQ(Heard("Game/ZidAzo_MJ/sound/woman/gang.mp3"), 1);
        EXPECT_EQ(Heard("Game/ZidAzo_MJ/sound/woman/gang_an.mp3"), 0);
    }
}

TEST_F(ZidAzo, FlowerVoicesFollowTheKindOfTheDrawAndTheReplacement) {
    struct Case {
        uint16_t sub;
        uint8_t kind;
        const char* file; // null: no voice
    };
    // The two records number their kinds differently: the buhua_lian voice is kind 3 on a draw
    // (105) but kind 2 on a replacement (120). Kind 0 still lays the flower and is merely silent.
    const std::vector<Case> cases = {
        {105, 0, nullptr},
        {105, 1, "Game/ZidAzo_MJ/sound/man/buhua.mp3"},
        {105, 3, "Game/ZidAzo_MJ/sound/man/buhua_lian.mp3"},
        {120, 0, nullptr},
        {120, 1, "Game/ZidAzo_MJ/sound/man/buhua.mp3"},
        {120, 2, "Game/ZidAzo_MJ/sound/man/buhua_lian.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sub << " kind " << int(c.kind));
        ASSERT_NO_FATAL_FAILURE(StartHand());
        gx::Audio::instance().clearJournal();
        const Bytes b = c.sub == 105 ? zsrv::sendCard(1, 1, 0x41, 13, false, c.kind)
                                     : zsrv::replaceCard(1, 0x42, 0x11, c.kind);
        ASSERT_TRUE(Feed(c.sub, b));
        EXPECT_EQ(scene->FlowerCount(1), 1);
        // Flowers follow the three suits and the seven honours in the picture numbers: 27 + 7 + 1
        // = 35 for 0x41, and 36 for 0x42.
        EXPECT_EQ(Picture(TLSeekNodeByName(scene->FlowerSlot(1, 0), "Card")),
                  std::string("Game/ZidAzo_MJ/res/mjcard/") + (c.sub == 105 ? "35" : "36") + ".png");
        // All effects from the man folder are counted, not just the expected file, so a second
        // voice on top of the right one fails as well.
        int voices = 0;
        for (const auto& e : gx::Audio::instance().journal())
            if (e.kind == gx::AudioEvent::Kind::PlayEffect && e.path.find("/sound/man/") != std::string::npos) {
                ++voices;
                if (c.file) {
                    EXPECT_EQ(e.path, c.file);
                }
            }
        EXPECT_EQ(voices, c.file ? 1 : 0);
    }
}

TEST_F(ZidAzo, TheShareCommandCapturesTheTableThroughTheFrame) {
    ASSERT_NO_FATAL_FAILURE(StartHand());
    // The command has to reach the frame exactly once.
    scene->onButtonCmd(mahjong::CMD_SHARE);
    EXPECT_EQ(frame.shares, 1);
}

TEST_F(ZidAzo, TheOwnDrawDoesNotBob) {
    // With chair 1 as banker the own hand holds 13 tiles, so once chair 1 has discarded, the own
    // draw lands in slot 13, the fourteenth place.
    ASSERT_NO_FATAL_FAILURE(StartHand(1));
    ASSERT_TRUE(Feed(104, srv::outCard(1, 0x33, 0)));
    ASSERT_TRUE(Feed(105, zsrv::sendCard(0, zsrv::kNone, 0x29, 14, false, 0)));
    gx::Node* drawn = scene->HandSlot(0, 13);
    ASSERT_NE(drawn, nullptr);
    const gx::Vec2 at = drawn->getPosition();
    // The height is compared in the middle of the time a bob would take to show, not after a long
    // wait when the tile could have come back to rest.
    stage.advance(0.15);
    EXPECT_EQ(drawn->getPosition().y, at.y);
}

TEST_F(ZidAzo, TheHuMarksGoWhenTheTableIsResetForTheNextHand) {
    ASSERT_NO_FATAL_FAILURE(StartHand());
    ASSERT_NO_FATAL_FAILURE(Win());
    ASSERT_TRUE(Shown(scene->HuFlag(0)));
    // After the hand the own player sits, not yet ready, and presses the ready button.
    CGlobalUnits::getInstance()->m_RoomUserMap[3000].cbUserStatus = US_SIT;
    scene->onButtonCmd(mjt::CMD_READY);
    // All four seats are checked, not just the winner's, since the reset has to clear the whole
    // table.
    for (uint16_t seat = 0; seat < 4; ++seat)
        EXPECT_FALSE(Shown(scene->HuFlag(seat))) << seat;
}

TEST_F(ZidAzo, LuckyTilesAreWorthTheirHuCount) {
    struct Case {
        uint8_t tile, worth;
    };
    // In the suits a 1 is worth 10, the 2 and the 5 both give 5, and 6 and 9 give their own
    // number. Honours 0x31 to 0x37 and flowers 0x41 to 0x48 are worth 10. Values just past a
    // range, such as 0x0A, 0x38 and 0x49, give 0.
    for (const Case& c : std::vector<Case>{{0x01, 10}, {0x11, 10}, {0x12, 5}, {0x25, 5}, {0x16, 6}, {0x29, 9},
                                           {0x31, 10}, {0x37, 10}, {0x41, 10}, {0x48, 10}, {0x0A, 0}, {0x00, 0},
                                           {0x38, 0}, {0x49, 0}})
        EXPECT_EQ(mahjong::CZidAzoMJGameLogic::GetLuckyBeishu(c.tile), c.worth) << std::hex << int(c.tile);
}

TEST_F(ZidAzo, LuckyTilesAreTurnedAndCountedAfterAWinAndBeforeTheResult) {
    struct Case {
        const char* name;
        uint8_t count;
        uint8_t tiles[2];
        std::vector<std::string> counter; // the counter as the tiles land
        std::vector<const char*> worth;   // the "chong" texts at rest (null: hidden)
        bool flies;
    };
    // The record names 50 tiles left after the lucky ones are gone, so the counter starts at 50
    // plus their number and falls by one as each lands: 52, 51, 50 for two. With three nothing is
    // turned, and the text stays at 53. The tile 0x0A is worth 0, so it lies there without a text.
    const std::vector<Case> cases = {
        {"one tile lands in the middle", 1, {0x16, 0x00}, {"剩余51张", "剩余50张"}, {"6胡"}, true},
        {"two tiles, the second 0.3 s later", 2, {0x11, 0x0A}, {"剩余52张", "剩余51张", "剩余50张"}, {"10胡", nullptr},
         true},
        {"no tile: only the timer", 0, {0x00, 0x00}, {"剩余50张"}, {}, true},
        {"more than two: nothing at all", 3, {0x11, 0x12}, {"剩余53张"}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(StartHand());
        ASSERT_NO_FATAL_FAILURE(Win());
        EXPECT_EQ(scene->GameStatus(), mahjong::GS_MJ_LUCKY);
        EXPECT_TRUE(Shown(scene->HuFlag(0)));
        EXPECT_FALSE(Shown(scene->HuFlag(1)));
        gx::Audio::instance().clearJournal();
        ASSERT_TRUE(Feed(121, zsrv::startLucky(50, c.count, c.tiles[0], c.tiles[1])));
        EXPECT_EQ(scene->GameStatus(), mahjong::GS_MJ_LUCKY) << "sub 121 keeps the status";
        EXPECT_EQ(Heard("Game/ZidAzo_MJ/sound/woman/maima.mp3"), 1);
        std::vector<std::string> seen{Counter()};
        // Each tile adds 0.3 s to a fixed 0.9 s, so two tiles take 1.5 s, about 90 steps. The
        // reply must be absent until a few steps before that and present by the end of the loop;
        // the slack absorbs frame rounding.
        const float over = 0.3f * c.count + 0.9f;
        const int steps = static_cast<int>(over * 60) + 3;
        for (int i = 0; i < steps; ++i) {
            stage.step();
            if (seen.back() != Counter()) seen.push_back(Counter());
            if (i < steps - 6) {
                EXPECT_TRUE(Sent(10).empty()) << "at step " << i;
            }
        }
        EXPECT_EQ(seen, c.counter);
        // The reply is owed even when no tile is turned, because the timer still runs. A count
        // above two starts no timer and sends nothing.
        EXPECT_EQ(Sent(10).size(), c.flies ? 1u : 0u) << "the lucky-over reply";
        EXPECT_EQ(Heard("Game/ZidAzo_MJ/sound/get_lucky.mp3"), c.flies ? 1 : 0);
        // The scene's own count is 50 in all cases, even for three tiles, where the text on the
        // table still reads 53.
        EXPECT_EQ(scene->LeftCount(), 50);
        for (int i = 0; i < 2; ++i) {
            gx::Node* node = scene->LuckyNode(i);
            const bool resting = i < static_cast<int>(c.worth.size());
            EXPECT_EQ(Shown(node), resting) << i;
            if (!resting) continue;
            // A single tile rests at x 667, in the middle, while two use their own slots.
            EXPECT_EQ(node->getPosition().x, c.count == 1 ? 667.f : scene->LuckySlot(i).x);
            EXPECT_EQ(Picture(node), "card_mj/card20.png");
            gx::Node* chong = TLSeekNodeByName(node, "chong");
            EXPECT_EQ(Shown(chong), c.worth[i] != nullptr);
            if (c.worth[i]) {
                EXPECT_EQ(Text(chong), c.worth[i]);
            }
        }
        // The result panel holds the tiles (two at most) before the end comes.
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(Shown(InResult(i == 0 ? "LC1" : "LC2")), i < c.count) << i;
        zsrv::GameEnd e;
        e.provider = 1;
        e.tile = 0x24;
        e.huKind[0] = 1;
        // The total in the row is the sum of both parts: 3 from tai and 6 from the lucky tile make
        // 9.
        e.tai[0] = 3;
        e.taiItems[0][1] = 3;
        e.luckyHu[0] = 6;
        ASSERT_TRUE(Feed(109, zsrv::gameEnd(e)));
        EXPECT_EQ(scene->GameStatus(), 0);
        stage.advance(0.15);
        EXPECT_TRUE(Shown(scene->ResultPanel()));
        EXPECT_EQ(Text(Row(0, "TotalHuCount")), "台胡3胡 买马6胡 (合计9胡)") << "the banker's row";
    }
}

TEST_F(ZidAzo, ResultRowsListTheTaiItemsTheLuckyHuAndTheFriendRoomScores) {
    struct Case {
        const char* name;
        uint32_t rule;
        uint16_t tai, second;
        uint8_t item8;
        std::string taiText, totalText;
    };
    // Items are listed by position: index 1 holds 2 and index 4 holds 3, giving "台2:2 台5:3". At a
    // tai of exactly 8 the list shrinks to the eighth item without a number, or to nothing if that
    // item is missing. With 11 and a second count all items are listed again, but the hu is held
    // at 8, so 8 + 2 lucky gives 10.
    const std::vector<Case> cases = {
        {"items in order", 0, 5, 0, 0, "台2:2 台5:3 ", "台胡5胡 买马2胡 (合计7胡)"},
        {"the top with its one item", 0, 8, 0, 1, "台8: ", "台胡8胡(满台) 买马2胡 (合计10胡)"},
        {"the top without its item", kFriendRule, 8, 0, 0, "", "台胡8胡(满台) 买马2胡 (合计10胡)"},
        {"above the top with a second count", kFriendRule, 11, 1, 1, "台2:2 台5:3 台8:1 ",
         "台胡8胡(满台) 买马2胡 (合计10胡)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(StartHand(1, 0x05, 4, c.rule));
        // The lambda is called on the spot, and its static result outlives the call, so the
        // pointer it returns stays valid.
        scene->UpdateFriendRoomCustomRule([] {
            static CMD_GF_CustomRuleResult r{};
            r.nPlayedRounds = 2;
            r.nTotalRounds = 8;
            return &r;
        }());
        // The second list holds the earlier totals: chair 0 brings 100, and with the 30 won in
        // this hand its row reads +130.
        ASSERT_TRUE(Feed(117, srv::historyScore({0, 0, 0, 0}, {100, -50, 0, 0})));
        zsrv::GameEnd e;
        e.provider = 0;
        e.tile = 0x24;
        e.huKind[0] = 1;
        e.tai[0] = c.tai;
        e.second[0] = c.second;
        e.taiItems[0] = {0, 2, 0, 0, 3, 0, 0, c.item8};
        e.luckyHu[0] = 2;
        e.score[0] = 30;
        e.score[1] = -30;
        e.gold[0] = 300;
        // The smallest 64-bit value has no positive counterpart, so code that negates it before
        // printing would overflow. The row must show it in full.
        e.gold[1] = INT64_MIN;
        e.baseScore = 10;
        for (int k = 0; k < 4; ++k)
            e.hands[k] = Bytes(k == 0 ? 14 : 13, 0x33);
        ASSERT_TRUE(Feed(109, zsrv::gameEnd(e)));
        const bool f = c.rule != 0;
        // Rows from banker 1: chair 1, then 0, 3, 2.
        EXPECT_EQ(Text(Row(1, "TaiCount")), c.taiText);
        EXPECT_EQ(Text(Row(1, "TotalHuCount")), c.totalText);
        EXPECT_FALSE(Shown(Row(0, "R_Panel_Detail"))) << "no tai, no detail";
        // The provider is the winner itself, so its badge is the self-drawn one.
        EXPECT_EQ(Picture(Row(1, "chengbao")), "majiang/end_zimo.png");
        EXPECT_FALSE(Shown(Row(0, "chengbao")));
        EXPECT_EQ(Text(Row(1, "goldCount")), "+300");
        EXPECT_EQ(Text(Row(0, "goldCount")), "-9223372036854775808");
        EXPECT_EQ(Shown(Row(1, "R_Private_Score")), f);
        EXPECT_EQ(Shown(InResult("GameNumber")), f);
        if (f) {
            EXPECT_EQ(Text(TLSeekNodeByName(Row(1, "R_Private_Score"), "score")), "本局:+30");
            EXPECT_EQ(Text(TLSeekNodeByName(Row(1, "R_Private_Score"), "history_score")), "总分:+130");
            // Two rounds are already played, so the hand on show is number 3.
            EXPECT_EQ(Text(InResult("GameNumber")), "第3局");
            // In a friend room the badge moves to the place of the bankrupt mark.
            EXPECT_EQ(Row(1, "chengbao")->getPosition(), Row(1, "bankrupt")->getPosition());
        }
        EXPECT_FALSE(Shown(InResult("ResultBaseScore")));
        stage.advance(0.15);
        ASSERT_TRUE(Shown(scene->ResultPanel()));
        EXPECT_EQ(Shown(InResult("EndTime")), !f) << "no countdown in a friend room";
        stage.advance(2.0);
        if (!f) {
            EXPECT_EQ(Text(InResult("EndTime")), "08");
        }
    }
}

TEST_F(ZidAzo, ADrawnGameShowsNoBadgeAndPlaysTheDrawSound) {
    ASSERT_NO_FATAL_FAILURE(StartHand());
    zsrv::GameEnd e;
    e.endKind = 1;
    // A base score is sent although the panel must keep its node hidden, so the check below does
    // not pass merely because the value was zero.
    e.baseScore = 20;
    gx::Audio::instance().clearJournal();
    ASSERT_TRUE(Feed(109, zsrv::gameEnd(e)));
    EXPECT_TRUE(Shown(InResult("liuju")));
    EXPECT_FALSE(Shown(InResult("ResultBaseScore")));
    for (int u = 0; u < 4; ++u)
        EXPECT_FALSE(Shown(Row(u, "chengbao"))) << u;
    EXPECT_EQ(Heard("majiang/sound/m_HuangZhuang.mp3"), 1);
}

TEST_F(ZidAzo, TheLastHandsLuckyTilesGoWithTheNextStart) {
    // A won hand with two lucky tiles, its end, then a drawn hand: its result shows no lucky tile.
    ASSERT_NO_FATAL_FAILURE(StartHand());
    ASSERT_NO_FATAL_FAILURE(Win());
    ASSERT_TRUE(Feed(121, zsrv::startLucky(50, 2, 0x11, 0x12)));
    // Two tiles need 1.5 s to land, so after 2 s both are at rest and have been passed to the
    // result panel.
    stage.advance(2.0);
    ASSERT_TRUE(Shown(InResult("LC1")));
    ASSERT_TRUE(Shown(InResult("LC2")));
    zsrv::GameEnd won;
    won.provider = 1;
    won.hands[0] = kHand;
    ASSERT_TRUE(Feed(109, zsrv::gameEnd(won)));
    stage.advance(3.0);
    ASSERT_TRUE(Feed(101, zsrv::gameStart(10, 0, 0x05, 255, {1, 2, 3, 4})));
    // The start record itself must clear the count and both tiles; the drawn hand that follows
    // sends no lucky record that could overwrite them.
    EXPECT_EQ(scene->LuckyCount(), 0);
    EXPECT_EQ(scene->LuckyCards()[0], 0);
    EXPECT_EQ(scene->LuckyCards()[1], 0);
    zsrv::GameEnd drawn;
    drawn.endKind = 1;
    ASSERT_TRUE(Feed(109, zsrv::gameEnd(drawn)));
    stage.advance(3.0);
    // The panel has to be visible first, otherwise hidden lucky tiles would prove nothing.
    ASSERT_TRUE(Shown(scene->ResultPanel()));
    EXPECT_FALSE(Shown(InResult("LC1")));
    EXPECT_FALSE(Shown(InResult("LC2")));
}

TEST_F(ZidAzo, EveryStatusIsRestoredAsItStood) {
    ASSERT_NO_FATAL_FAILURE(Build(0, 4));
    ASSERT_TRUE(Feed(100, zsrv::gameConfig(10, 15, 10, 15, 8, {1, 1, 0})));
    // The base for the dice, deal and flower snapshots. The play snapshot is a copy with its own
    // turn, hand, discards and clock.
    srv::Snapshot s;
    s.banker = 1;
    s.dice = {1, 2, 3, 4};
    s.ownHand = kHand;
    s.leftCount = 70;
    s.roundWind = 2;
    s.showRoundWind = true;
    srv::Snapshot play = s;
    play.current = 0;
    play.handCount = {14, 13, 13, 13};
    play.ownHand.push_back(0x29);
    play.discards[1] = {0x27};
    // Of the 15 s set by the config 3.5 have passed; the 11.5 left are read from the clock as 12.
    play.elapsedMs = 3500;
    zsrv::StatusLucky lucky;
    lucky.banker = 1;
    lucky.magic = 0x21;
    lucky.left = 40;
    lucky.huKind[0] = 1;
    lucky.outChair = 1;
    lucky.outTile = 0x24;
    lucky.hands[0] = kHand;
    lucky.hands[0].push_back(0x24);
    for (int c = 1; c < 4; ++c)
        lucky.hands[c] = Bytes(13, 0x33);
    lucky.discards[1] = {0x27, 0x24};
    lucky.weaves[2] = {{0x08, 0x35, 1, 3}};
    lucky.luckyCount = 2;
    lucky.lucky[0] = 0x11;
    lucky.lucky[1] = 0x26;
    // Differs from the owed case in this one field, which tells the scene that its reply has
    // already arrived and must not be sent again.
    zsrv::StatusLucky over = lucky;
    over.luckyOver = 1;
    struct Case {
        const char* name;
        uint8_t status;
        Bytes record;
        bool looker;
        std::vector<uint16_t> sent;
        std::function<bool()> check;
    };
    // All snapshots go to the same scene one after another, so each must also replace what the one
    // before it left. A restored status owes the reply it would owe live: 3 for the dice, 4 for
    // the deal, 10 for the lucky tiles. A looker owes none. The dice case expects round wind 0
    // although the base carries 2.
    const std::vector<Case> cases = {
        {"free", 0, srv::statusFree(true, true), false, {}, [&] { return scene->ClockId() == mjcore::CLOCK_READY; }},
        {"dice", 101, zsrv::statusDice(s, 0x21), false, {3},
         [&] { return scene->MagicCard() == 0x21 && scene->RoundWind() == 0 && scene->BankerChair() == 1; }},
        {"deal", 102, zsrv::statusDeal(s, 0x21), false, {4},
         [&] { return scene->MagicCard() == 0x21 && Shown(Find("GoldCard")) && scene->HandCount(1) == 14; }},
        {"flowers", 103, zsrv::statusFlower(s, 0x21), false, {},
         [&] { return scene->MagicCard() == 0x21 && scene->LeftCount() == 70; }},
        {"play", 104, zsrv::statusPlay(play, 0x21), false, {},
         [&] {
             return scene->MagicCard() == 0x21 && scene->GameLogic().IsMagicCard(0x21) &&
                    scene->ClockSeconds() == 12 && scene->TouchCardEnabled() && Shown(Find("GoldCard"));
         }},
        {"lucky, reply owed", mahjong::GS_MJ_LUCKY, zsrv::statusLucky(lucky), false, {10},
         [&] {
             // The second lucky tile is 0x26, a six, hence its text. The win mark, weave, discards
             // and tile count come from the same snapshot, and the hand must not react to touch in
             // this status.
             return scene->GameStatus() == mahjong::GS_MJ_LUCKY && scene->LuckyCount() == 2 &&
                    Shown(scene->LuckyNode(0)) && Shown(scene->LuckyNode(1)) &&
                    Text(TLSeekNodeByName(scene->LuckyNode(1), "chong")) == "6胡" && Shown(InResult("LC2")) &&
                    Shown(scene->HuFlag(0)) && scene->WeaveCount(2) == 1 && scene->DiscardCount(1) == 2 &&
                    !scene->TouchCardEnabled() && scene->LeftCount() == 40 && scene->MagicCard() == 0x21;
         }},
        {"lucky, reply owed but looking on", mahjong::GS_MJ_LUCKY, zsrv::statusLucky(lucky), true, {},
         [&] { return scene->LuckyCount() == 2; }},
        {"lucky, reply received", mahjong::GS_MJ_LUCKY, zsrv::statusLucky(over), false, {},
         [&] { return scene->LuckyCount() == 2 && Shown(scene->LuckyNode(0)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frame.sent.clear();
        ASSERT_TRUE(Snapshot(c.status, c.record, c.looker));
        stage.step();
        EXPECT_TRUE(c.check());
        std::vector<uint16_t> subs;
        // Only messages of main command 200 are compared with the expected replies.
        for (const auto& m : frame.sent)
            if (m.main == 200) subs.push_back(m.sub);
        EXPECT_EQ(subs, c.sent);
        stage.advance(2.0);
        // The whole list is counted here, so a message under another main command fails too. Two
        // seconds is longer than the 1.5 s of two lucky tiles, which would bring out a reply sent
        // by a timer.
        EXPECT_EQ(frame.sent.size(), subs.size()) << "nothing more goes out later";
    }
}


TEST_F(ZidAzo, AHandWhoseStartNamesNoMagicTileIsPlayedToItsLuckyTiles) {
    // Both 0xFF and 0x00 stand for no magic tile and must end up as 0 in the scene, so no real
    // tile is treated as magic.
    for (uint8_t none : {0xFF, 0x00}) {
        SCOPED_TRACE(static_cast<int>(none));
        ASSERT_NO_FATAL_FAILURE(StartHand(0, none));
        EXPECT_EQ(scene->GameStatus(), mjt::GS_MJ_PLAY);
        EXPECT_EQ(scene->MagicCard(), 0);
        for (uint8_t tile : kHand)
            EXPECT_FALSE(scene->GameLogic().IsMagicCard(tile)) << static_cast<int>(tile);
        // Chair 0 is the banker, so its hand is kHand plus 0x32, still in plain ascending order.
        Bytes own = kHand;
        own.push_back(0x32);
        EXPECT_EQ(Bytes(scene->OwnHand(), scene->OwnHand() + scene->HandCount(0)), own) << "nothing sorts first";
        // The banker discards, the next chair draws and discards the winning tile.
        ASSERT_TRUE(Feed(104, srv::outCard(0, 0x32, 13)));
        ASSERT_TRUE(Feed(105, zsrv::sendCard(1, zsrv::kNone, 0, 14, false, 0)));
        ASSERT_TRUE(Feed(104, srv::outCard(1, 0x24, 3)));
        ASSERT_NO_FATAL_FAILURE(Win());
        EXPECT_EQ(scene->GameStatus(), mahjong::GS_MJ_LUCKY);
        ASSERT_TRUE(Feed(121, zsrv::startLucky(50, 1, 0x11, 0)));
        EXPECT_EQ(scene->LuckyCount(), 1);
    }
    // A lucky snapshot that names no magic tile is restored.
    ASSERT_NO_FATAL_FAILURE(Build(0));
    zsrv::StatusLucky lucky;
    lucky.banker = 1;
    lucky.magic = 0xFF;
    lucky.huKind[0] = 1;
    lucky.hands[0] = kHand;
    lucky.hands[0].push_back(0x24);
    lucky.luckyCount = 1;
    lucky.lucky[0] = 0x11;
    // With the reply marked as received, the snapshot is purely a matter of restoring the table.
    lucky.luckyOver = 1;
    ASSERT_TRUE(Snapshot(mahjong::GS_MJ_LUCKY, zsrv::statusLucky(lucky)));
    EXPECT_EQ(scene->GameStatus(), mahjong::GS_MJ_LUCKY);
    EXPECT_EQ(scene->MagicCard(), 0);
    // The raw marker must not have been stored as a tile, or 0xFF itself would count as magic.
    EXPECT_FALSE(scene->GameLogic().IsMagicCard(0xFF));
}

} // namespace
} // namespace mjfriend
