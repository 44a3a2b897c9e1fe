// ZivIzed at a table: its sixteen-tile records refused when short or beyond their arrays, the opened
// tile in the gold-card panel, its deal to 16 and 17 tiles, the flower rows of twenty, its plain voices
// with the second hu voice, its result panel (scoring rows, badges, the flower rows behind "ButtonHua",
// the friend-room rows) and the restore of every status.
#include "games/mahjong/zivized/zivized_mj_scene.h"
#include "tests/games/mahjong_zidazo_zivized/friend_table_fixture.h"
#include "tests/support/mj_zivized_records.h"

namespace mjfriend {
namespace {

namespace srv = qmtest::mj;
namespace vsrv = qmtest::mj_zivized;
using mahjong::CZivIzedMJScene;

// Sixteen tiles, what a chair other than the banker is dealt: three runs of three, another run in
// 0x11 to 0x16, and the pairs of 0x31 and 0x32. Tests that need a seventeenth tile append it to a
// copy.
const Bytes kHand = {0x01, 0x02, 0x03, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x21, 0x22, 0x23, 0x31, 0x31, 0x32, 0x32};

class ZivIzed : public FriendTable<CZivIzedMJScene> {
protected:
    ZivIzed() : FriendTable(mahjong::kZivIzedKind, mahjong::registerZivIzedGameKinds) {}

    // Feeds the records 100 to 103 in the order a hand takes and leaves the table in play with
    // chair 0 holding kHand. An ASSERT returns from this helper alone, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well. It begins with Build, so a test may call it again
    // for each of its cases.
    void StartHand(uint16_t banker = 1, uint8_t opened = 0x05, uint16_t chairs = 4, uint32_t rule = 0) {
        ASSERT_NO_FATAL_FAILURE(Build(0, chairs, rule));
        ASSERT_TRUE(Feed(100, vsrv::gameConfig(10, 15, 10, 15, 8)));
        ASSERT_TRUE(Feed(101, vsrv::gameStart(10, false, banker, opened, 255, {1, 2, 3, 4})));
        Bytes own = kHand;
        // With chair 0 as banker the own hand must already hold the banker's extra tile, to agree
        // with the count of 17 sent in the start of play.
        if (banker == 0) own.push_back(0x33);
        ASSERT_TRUE(Feed(102, srv::startSend(own)));
        // Zeroed first, so chairs that are not at a smaller table keep a count of 0: two chairs
        // with banker 1 give 16, 17, 0, 0.
        std::array<uint8_t, 4> counts{};
        for (uint16_t c = 0; c < chairs; ++c)
            counts[c] = c == banker ? 17 : 16;
        ASSERT_TRUE(Feed(103, vsrv::startOut(banker, counts, own, {})));
    }
    std::string Counter() { return Text(Find("LeftCountText")); }
};

// One started hand serves all the cases, so a refused record that still altered something would
// also show in the cases after it.
TEST_F(ZivIzed, RecordsShortOfTheirLayoutOrBeyondTheirArraysAreRefusedAndChangeNothing) {
    ASSERT_NO_FATAL_FAILURE(StartHand());
    const uint8_t status = scene->GameStatus();
    vsrv::GameEnd end;
    vsrv::Snapshot snap;
    snap.ownHand = kHand;
    struct Case {
        const char* name;
        uint16_t sub;
        Bytes data;
    };
    // Each row breaks one limit: a length cut too short, an eighteenth tile for a hand of
    // seventeen, a twenty-first flower for a row of twenty, or a chair number past 3. The tile
    // values are of no interest here, only sizes and counts.
    const std::vector<Case> cases = {
        {"config of 13 bytes", 100, Cut(vsrv::gameConfig(10, 15, 10, 15, 8), 13)},
        {"a deal of 18 tiles", 102, srv::startSend(Bytes(18, 0x11))},
        {"start of play of 106 bytes", 103, Cut(vsrv::startOut(1, {16, 17, 16, 16}, kHand, {}), 106)},
        {"start of play with a hand of 18", 103, vsrv::startOut(1, {16, 18, 16, 16}, kHand, {})},
        {"start of play with 21 flowers", 103,
         vsrv::startOut(1, {16, 17, 16, 16}, kHand, {Bytes{}, Bytes(21, 0x41), Bytes{}, Bytes{}})},
        {"win of 98 bytes", 108, Cut(vsrv::huResult({}), 98)},
        {"end of 354 bytes", 109, Cut(vsrv::gameEnd(end), 354)},
        {"end with a chengbao chair off the table", 109, [&] {
             // Chair 4 is the first number beyond a table of four. A chengbao of 0xFFFF stands for
             // no chair and is accepted by the result test further down, so the range check has to
             // let that one value through.
             vsrv::GameEnd e;
             e.chengbao = 4;
             return vsrv::gameEnd(e);
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(Feed(c.sub, c.data));
        // Returning false is not enough: a record that was partly applied before the refusal would
        // move the status, the hand of chair 0 or the opened tile away from what StartHand left.
        EXPECT_EQ(scene->GameStatus(), status);
        EXPECT_EQ(scene->HandCount(0), 16);
        EXPECT_EQ(scene->MagicCard(), 0x05);
    }
    struct Snap {
        const char* name;
        uint8_t status;
        Bytes data;
    };
    vsrv::Snapshot wide = snap;
    // Five weaves use fifteen tiles and leave one of sixteen in the hand, so a sixth cannot occur.
    // The restore test below takes a snapshot with five, which makes six the first count to be
    // refused.
    wide.weaves[2] = std::vector<srv::Snapshot::Weave>(6, {0x08, 0x33, 1, 0});
    const std::vector<Snap> snaps = {
        {"deal of 34 bytes", 102, Cut(vsrv::statusDeal(snap), 34)},
        {"flowers of 116 bytes", 103, Cut(vsrv::statusFlower(snap), 116)},
        {"play of 523 bytes", 104, Cut(vsrv::statusPlay(snap), 523)},
        {"play with six weaves", 104, vsrv::statusPlay(wide)},
    };
    for (const Snap& s : snaps) {
        SCOPED_TRACE(s.name);
        // The snapshot carries its own hand and opened tile, so a restore that cleared or filled
        // the table before checking the length would be caught by the two checks that follow.
        EXPECT_FALSE(Snapshot(s.status, s.data));
        EXPECT_EQ(scene->HandCount(0), 16);
        EXPECT_EQ(scene->MagicCard(), 0x05);
    }
}

TEST_F(ZivIzed, TheDealGivesSixteenTilesTheBankerSeventeenAndLeavesTheWallAsCounted) {
    struct Case {
        uint16_t chairs, banker;
        std::string left;
        bool ownFlies;
    };
    // The wall left is what remains of 144 tiles. Four chairs take 4 * 16 + 1 = 65 and leave 79;
    // two chairs take 2 * 16 + 1 = 33 and leave 111.
    for (const Case& c : std::vector<Case>{{4, 1, "剩余79张", false}, {4, 0, "剩余79张", true}, {2, 1, "剩余111张", false}}) {
        SCOPED_TRACE(testing::Message() << c.chairs << " chairs, banker " << c.banker);
        ASSERT_NO_FATAL_FAILURE(Build(0, c.chairs));
        ASSERT_TRUE(Feed(100, vsrv::gameConfig(10, 15, 10, 15, 8)));
        ASSERT_TRUE(Feed(101, vsrv::gameStart(10, false, c.banker, 0x32, 255, {1, 2, 3, 4})));
        stage.advance(3.0);
        Bytes own = kHand;
        if (c.banker == 0) own.push_back(0x33);
        ASSERT_TRUE(Feed(102, srv::startSend(own)));
        // The counts are right as soon as the deal record is taken, before any time has passed for
        // the tiles to be shown. The next line picks a chair that is not the banker: 1 when chair
        // 0 is the banker, otherwise 0.
        EXPECT_EQ(scene->HandCount(c.banker), 17);
        EXPECT_EQ(scene->HandCount(c.banker == 0 ? 1 : 0), 16);
        EXPECT_EQ(scene->LeftCount(), c.chairs == 4 ? 79 : 111);
        // This makes 4.6 seconds, enough for a hand of sixteen. When the own chair is the banker
        // the deal is not over yet, and the answer with sub 4 must wait for the extra 0.6 seconds
        // below.
        stage.advance(0.5 + 0.8 * 5 + 0.1);
        if (c.ownFlies) {
            EXPECT_TRUE(Sent(4).empty()) << "the banker's seventeenth tile is still flying in";
            stage.advance(0.6);
        }
        // One answer and no more: a second one would tell the server twice that the deal has been
        // shown.
        EXPECT_EQ(Sent(4).size(), 1u);
        EXPECT_EQ(Counter(), c.left);
        const uint16_t other = 2; // the seat opposite the own one (chair 1 at a table of two)
        // HandSlot is asked by seat on the screen and the banker is given by chair, so the
        // opposite seat has to be turned into its chair. At four chairs it is chair 2, never the
        // banker in these cases, with 16 tiles; at two it is chair 1, the banker, with 17.
        const uint16_t otherChair = c.chairs == 4 ? 2 : 1;
        int shown = 0;
        for (int i = 0; i < 17; ++i)
            shown += Shown(scene->HandSlot(other, i)) ? 1 : 0;
        EXPECT_EQ(shown, otherChair == c.banker ? 17 : 16);
    }
}

TEST_F(ZivIzed, TheOpenedTileIsShownAndFlowerRowsHoldTwenty) {
    ASSERT_NO_FATAL_FAILURE(StartHand(1, 0x43));
    EXPECT_EQ(scene->MagicCard(), 0x43);
    // Opening 0x43 makes its whole group of four gold, 0x41 to 0x44, and not just the tile that
    // was turned up.
    for (uint8_t t : {0x41, 0x42, 0x43, 0x44})
        EXPECT_TRUE(scene->GameLogic().IsMagicCard(t)) << std::hex << int(t);
    gx::Node* gold = Find("GoldCard");
    EXPECT_TRUE(Shown(gold));
    EXPECT_EQ(Picture(TLSeekNodeByName(gold, "Card")), "Game/ZivIzed_MJ/res/mjcard/37.png");
    // The banker discards first, which brings chair 1 back to 16 before chair 2 begins to receive
    // flowers.
    ASSERT_TRUE(Feed(104, srv::outCard(1, 0x33, 16)));
    // Even turns send 0x45 and odd ones 0x35, so tiles of both groups must land in the flower row.
    // The record names chair 2 twice for a flower, while the ordinary draw below gives kNone in
    // the second place.
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(Feed(105, srv::sendCard(2, 2, static_cast<uint8_t>(i % 2 ? 0x35 : 0x45), 16, false))) << i;
    EXPECT_EQ(scene->FlowerCount(2), 20);
    EXPECT_FALSE(Feed(105, srv::sendCard(2, 2, 0x36, 16, false))) << "no place for a twenty-first";
    // Index 19 is the last place of the row, filled by the twentieth flower.
    EXPECT_TRUE(Shown(scene->FlowerSlot(2, 19)));
    // Twenty voices for twenty-one records: the refused flower must stay silent too.
    EXPECT_EQ(Heard("Game/ZivIzed_MJ/sound/woman/buhua.mp3"), 20);
    // A seventeen-tile draw and a discard from the seventeenth slot.
    ASSERT_TRUE(Feed(105, srv::sendCard(0, srv::kNone, 0x29, 17, false)));
    EXPECT_EQ(scene->HandCount(0), 17);
    // Slots count from 0, so the drawn tile that makes seventeen is shown in slot 16.
    EXPECT_TRUE(Shown(scene->HandSlot(0, 16)));
    ASSERT_TRUE(Feed(104, srv::outCard(0, 0x29, 16)));
    EXPECT_EQ(scene->HandCount(0), 16);
}

TEST_F(ZivIzed, OperationVoicesPlayTheirPlainFilesWithoutVariantCounts) {
    struct Case {
        uint16_t chair, provider;
        uint8_t code;
        const char* file;
    };
    // The provider decides between the two gang files. Code 0x10 from chair 2 to chair 3 plays
    // gang, while the same code with chair 2 as its own provider plays gang_an. In these cases
    // chair 2 speaks from the woman folder and chair 3 from the man folder.
    const std::vector<Case> cases = {
        {2, 1, 0x08, "Game/ZivIzed_MJ/sound/woman/peng.mp3"},
        {3, 2, 0x01, "Game/ZivIzed_MJ/sound/man/chi.mp3"},
        {3, 2, 0x10, "Game/ZivIzed_MJ/sound/man/gang.mp3"},
        {2, 2, 0x10, "Game/ZivIzed_MJ/sound/woman/gang_an.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_NO_FATAL_FAILURE(StartHand());
        // StartHand may leave sounds in the journal, which is shared by the whole process, so it
        // is emptied to count just what the operation plays.
        gx::Audio::instance().clearJournal();
        ASSERT_TRUE(Feed(107, srv::operateResult(c.chair, c.provider, c.code, 0x15, 0)));
        EXPECT_EQ(Heard(c.file), 1);
        EXPECT_EQ(Heard("majiang/sound/op.mp3"), 1);
    }
}

TEST_F(ZivIzed, AWinnerHearsTheWinThenTheSpecialHandOrTheLimit) {
    struct Case {
        uint16_t provider;
        uint32_t flags;
        uint16_t hu;
        const char* first;
        const char* second; // null: none
    };
    // The provider picks the first voice: chair 0 winning on its own tile says zimo, on a tile of
    // chair 1 hu. For the second, flag 0x1000 gives liuliuti, and a count of 500 gives lazi. The
    // last case stops at 499, one below the limit, with a flag that has no voice, and nothing
    // follows.
    const std::vector<Case> cases = {
        {1, 0x1000, 20, "hu", "liuliuti"},
        {0, 0x1000, 20, "zimo", "liuliuti"},
        {1, 0x0800, 500, "hu", "lazi"},
        {1, 0x0001, 499, "hu", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first + std::string(" ") + (c.second ? c.second : "-"));
        ASSERT_NO_FATAL_FAILURE(StartHand());
        vsrv::HuResult h;
        h.provider = c.provider;
        h.tile = 0x24;
        h.flags[0] = c.flags;
        h.huCount[0] = c.hu;
        h.hands[0] = kHand;
        // The winning tile is part of the hand sent, which makes it seventeen tiles.
        h.hands[0].push_back(0x24);
        gx::Audio::instance().clearJournal();
        ASSERT_TRUE(Feed(108, vsrv::huResult(h)));
        // The second voice is a delayed action, still pending at 0.3 seconds; the test of two
        // winners below relies on that to stop it. It has been played by 0.8 seconds.
        stage.advance(0.3);
        EXPECT_EQ(Heard(std::string("Game/ZivIzed_MJ/sound/woman/") + c.first + ".mp3"), 1);
        stage.advance(0.5);
        // Both files are counted in each case, so a wrong voice played beside the right one, or in
        // place of silence, fails as well.
        for (const char* key : {"liuliuti", "lazi"})
            EXPECT_EQ(Heard(std::string("Game/ZivIzed_MJ/sound/woman/") + key + ".mp3"),
                      c.second && std::string(c.second) == key ? 1 : 0)
                << key;
        EXPECT_EQ(Heard("Game/ZivIzed_MJ/sound/op_hu.mp3"), 1);
    }
}

TEST_F(ZivIzed, ResultRowsShowTheScoringTheBadgesAndTheFlowerRowsBehindTheButton) {
    // What one chair brings to the end record, and what its row must then show. The defaults
    // describe a chair that scored nothing: no hu count, sixteen tiles, no detail and no badge.
    // The item numbers in tai and huItems count from 1.
    struct Chair {
        uint16_t hu = 0, second = 1;
        std::vector<std::pair<int, uint8_t>> tai;
        std::vector<std::pair<int, uint16_t>> huItems;
        uint32_t flags = 0;
        uint8_t hand = 16;
        // Expected.
        bool detail = false;
        std::string taiText, totalText, badge;
    };
    struct Case {
        const char* name;
        uint32_t rule;
        uint16_t provider, chengbao;
        Chair rows[4]; // by chair
    };
    // Totals are rounded up to the next ten and capped at 500: 7 gives 10, while 491 and 496 give
    // 500 with the cap's mark. The total is in brackets except where second is 0. Details need a
    // hu count, and the chengbao chair has none even with 30. A winner who is also the provider
    // gets the zimo badge with seventeen tiles and the plain hu badge with sixteen. Chengbao takes
    // the place of the discarder's badge.
    const std::vector<Case> cases = {
        {"a self-drawn limit hand",
         0,
         0,
         0xFFFF,
         {{500, 0, {{16, 0}, {17, 0}, {18, 2}}, {}, 1, 17, true, "番18: ", "合计500胡 封顶", "majiang/end_zimo.png"},
          {0, 1, {}, {}, 0, 16, false, "", "", ""},
          {0, 1, {}, {}, 0, 16, false, "", "", ""},
          {0, 1, {}, {}, 0, 16, false, "", "", ""}}},
        {"rounded to the cap on a discard, the discarder also chengbao",
         kFriendRule,
         2,
         2,
         {{496, 1, {{1, 3}, {5, 1}}, {{2, 40}}, 1, 17, true, "番1:3 番5:1 ", "胡2:40 (合计500胡 封顶)", "majiang/end_hu.png"},
          {7, 1, {}, {}, 0, 16, true, "", "(合计10胡)", ""},
          {30, 1, {}, {}, 0, 16, false, "", "", "majiang/end_chengbao.png"},
          {0, 1, {}, {}, 0, 16, false, "", "", ""}}},
        {"a win on a discard and its plain discarder",
         0,
         3,
         0xFFFF,
         {{491, 1, {}, {}, 1, 14, true, "", "(合计500胡 封顶)", "majiang/end_hu.png"},
          {0, 1, {}, {}, 0, 16, false, "", "", ""},
          {0, 1, {}, {}, 0, 16, false, "", "", ""},
          {0, 1, {}, {}, 0, 16, false, "", "", "majiang/end_pao.png"}}},
        {"a self-draw whose hand holds no drawn tile counts as a win",
         0,
         0,
         0xFFFF,
         {{7, 1, {}, {}, 1, 16, true, "", "(合计10胡)", "majiang/end_hu.png"},
          {0, 1, {}, {}, 0, 16, false, "", "", ""},
          {0, 1, {}, {}, 0, 16, false, "", "", ""},
          {0, 1, {}, {}, 0, 16, false, "", "", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(StartHand(1, 0x05, 4, c.rule));
        // The 40 points of chair 0 from earlier rounds are the base of the total checked below: 40
        // + 25 = 65.
        ASSERT_TRUE(Feed(117, srv::historyScore({0, 0, 0, 0}, {40, 0, 0, 0})));
        CMD_GF_CustomRuleResult reply{};
        reply.nPlayedRounds = 4;
        reply.nTotalRounds = 8;
        scene->UpdateFriendRoomCustomRule(&reply);
        vsrv::GameEnd e;
        e.provider = c.provider;
        e.chengbao = c.chengbao;
        e.tile = 0x24;
        e.friendScore[0] = 25;
        e.gold[0] = 250;
        for (int ch = 0; ch < 4; ++ch) {
            const Chair& r = c.rows[ch];
            e.flags[ch] = r.flags;
            e.score[ch].hu = r.hu;
            e.score[ch].second = r.second;
            // The tables number the items from 1 and the record's arrays start at 0, so item 5
            // goes to index 4.
            for (auto [i, v] : r.tai)
                e.score[ch].taiItems[static_cast<size_t>(i - 1)] = v;
            for (auto [j, v] : r.huItems)
                e.score[ch].huItems[static_cast<size_t>(j - 1)] = v;
            // The rows depend on how many tiles a hand has, not on which, so one tile is repeated.
            e.hands[ch] = Bytes(r.hand, 0x33);
        }
        gx::Audio::instance().clearJournal();
        ASSERT_TRUE(Feed(109, vsrv::gameEnd(e)));
        EXPECT_EQ(Heard("Game/ZivIzed_MJ/sound/game_win.mp3"), 1) << "the own chair 0 wins every case";
        const bool f = c.rule != 0;
        // Rows from banker 1 backwards: chair 1, 0, 3, 2.
        const int rowOf[4] = {1, 0, 3, 2};
        for (int ch = 0; ch < 4; ++ch) {
            SCOPED_TRACE(ch);
            const Chair& r = c.rows[ch];
            const int u = rowOf[ch];
            EXPECT_EQ(Shown(Row(u, "R_Panel_Detail")), r.detail);
            // The texts are compared just for rows that show details; a hidden panel may hold
            // anything.
            if (r.detail) {
                EXPECT_EQ(Text(Row(u, "TaiCount")), r.taiText);
                EXPECT_EQ(Text(Row(u, "TotalHuCount")), r.totalText);
            }
            EXPECT_EQ(Shown(Row(u, "chengbao")), !r.badge.empty());
            if (!r.badge.empty()) {
                EXPECT_EQ(Picture(Row(u, "chengbao")), r.badge);
            }
            EXPECT_EQ(Shown(Row(u, "R_Private_Score")), f);
            EXPECT_TRUE(Shown(Row(u, "goldCount"))) << "the gold change stays in friend rooms";
        }
        EXPECT_EQ(Shown(InResult("GameNumber")), f);
        if (f) {
            // Four rounds were played before this one, so the round on show is the fifth.
            EXPECT_EQ(Text(InResult("GameNumber")), "第5局");
            EXPECT_EQ(Text(TLSeekNodeByName(Row(1, "R_Private_Score"), "score")), "本局:+25");
            EXPECT_EQ(Text(TLSeekNodeByName(Row(1, "R_Private_Score"), "history_score")), "总分:+65");
            // In a friend room the badge is moved to the place of the bankrupt mark.
            EXPECT_EQ(Row(1, "chengbao")->getPosition(), Row(1, "bankrupt")->getPosition());
        }
        // The button switches every row to its flowers and back; a new end starts on the details.
        auto flowers = [&](int u) { return Shown(InResult(("R_Panel_Flower" + std::to_string(u + 1)).c_str())); };
        for (int u = 0; u < 4; ++u)
            EXPECT_FALSE(flowers(u));
        scene->onButtonCmd(mahjong::CMD_END_FLOWERS);
        EXPECT_TRUE(scene->EndFlowersShown());
        for (int u = 0; u < 4; ++u) {
            EXPECT_TRUE(flowers(u)) << u;
            EXPECT_FALSE(Shown(Row(u, "R_Panel_Detail"))) << u;
        }
        // Back on the details, a row without any (no hu count, the chengbao chair) stays without.
        scene->onButtonCmd(mahjong::CMD_END_FLOWERS);
        for (int ch = 0; ch < 4; ++ch) {
            EXPECT_FALSE(flowers(rowOf[ch])) << ch;
            EXPECT_EQ(Shown(Row(rowOf[ch], "R_Panel_Detail")), c.rows[ch].detail) << ch;
        }
        // A third press leaves the flowers on show, so that the next end record has something to
        // reset.
        scene->onButtonCmd(mahjong::CMD_END_FLOWERS);
        ASSERT_TRUE(Feed(109, vsrv::gameEnd(e)));
        EXPECT_FALSE(scene->EndFlowersShown());
        EXPECT_FALSE(flowers(0));
        // The rows could be read straight after the record, but the panel itself is asked for only
        // once 0.55 seconds have passed.
        stage.advance(0.55);
        ASSERT_TRUE(Shown(scene->ResultPanel()));
        EXPECT_EQ(Shown(InResult("EndTime")), !f);
    }
}

TEST_F(ZivIzed, TheResultPanelShowsEachChairsFlowerRow) {
    ASSERT_NO_FATAL_FAILURE(StartHand(1, 0x05));
    // Twelve flowers from eight tiles: 0x41 to 0x48, then 0x41 to 0x44 again. A tile that comes
    // twice must take a second place in the row.
    for (int i = 0; i < 12; ++i)
        ASSERT_TRUE(Feed(105, srv::sendCard(3, 3, static_cast<uint8_t>(0x41 + i % 8), 16, false)));
    vsrv::GameEnd e;
    // This end kind is a hand without a winner, announced by the m_HuangZhuang voice checked at
    // the end.
    e.endKind = 1;
    ASSERT_TRUE(Feed(109, vsrv::gameEnd(e)));
    scene->onButtonCmd(mahjong::CMD_END_FLOWERS);
    // Chair 3 is row 3 after banker 1 (1, 0, 3, 2), its flowers in "R_Panel_Flower3".
    gx::Node* row = InResult("R_Panel_Flower3");
    ASSERT_TRUE(Shown(row));
    int shown = 0;
    // All twenty places are looked at, so the eight without a flower must be hidden.
    for (int i = 1; i <= 20; ++i)
        shown += Shown(TLSeekNodeByName(row, ("F" + std::to_string(i)).c_str())) ? 1 : 0;
    EXPECT_EQ(shown, 12);
    EXPECT_EQ(Heard("majiang/sound/m_HuangZhuang.mp3"), 1);
}

// The table is built once and the snapshots follow each other on it, so each restore must also
// replace what the one before it had set up.
TEST_F(ZivIzed, EveryStatusIsRestoredAsItStood) {
    ASSERT_NO_FATAL_FAILURE(Build(0, 4));
    ASSERT_TRUE(Feed(100, vsrv::gameConfig(10, 15, 10, 15, 8)));
    vsrv::Snapshot s;
    s.banker = 1;
    s.dice = {1, 2, 3, 4};
    s.opened = 0x32;
    s.ownHand = kHand;
    // The flower and play snapshots take their wall from this number. The deal is expected to show
    // 79 all the same, since its wall follows from the tiles being dealt: 144 - 65.
    s.leftCount = 60;
    s.flowerChair = 2;
    s.flowers[2] = {0x41, 0x35, 0x36};
    vsrv::Snapshot play = s;
    play.flowerChair = vsrv::kNone;
    play.current = 0;
    play.handCount = {17, 16, 16, 16};
    play.ownHand.push_back(0x29);
    play.discards[1] = {0x27, 0x28};
    play.weaves[3] = {{0x08, 0x33, 1, 0}, {0x08, 0x34, 1, 1}, {0x10, 0x21, 1, 2}, {0x08, 0x11, 1, 0}, {0x08, 0x12, 1, 1}};
    // Five weaves account for fifteen of the sixteen tiles, which leaves one in the hand.
    play.handCount[3] = 1;
    // With 15 seconds for a turn, 11.5 are left, and the clock shows 12. The later snapshot has
    // used up the full 15, so no clock may run at all.
    play.elapsedMs = 3500;
    play.trustee = {0, 0, 1, 0};
    vsrv::Snapshot late = play;
    late.elapsedMs = 15000;
    struct Case {
        const char* name;
        uint8_t status;
        Bytes record;
        std::vector<uint16_t> sent;
        // Run after the snapshot has been taken, so the lambda reads the restored table and not
        // the one that stood when the list was built.
        std::function<bool()> check;
    };
    // The sent column holds the answers a restore owes the server: 3 for the dice and 4 for the
    // deal, as in a hand played live. The other statuses must send nothing.
    const std::vector<Case> cases = {
        {"free", 0, srv::statusFree(true, false), {}, [&] { return scene->ClockId() == mjcore::CLOCK_READY; }},
        {"dice", 101, vsrv::statusDice(s), {3}, [&] { return scene->MagicCard() == 0x32 && scene->RoundWind() == 0; }},
        {"deal", 102, vsrv::statusDeal(s), {4},
         [&] {
             return scene->HandCount(0) == 16 && scene->HandCount(1) == 17 && scene->HandCount(2) == 16 &&
                    scene->LeftCount() == 79 && Shown(Find("GoldCard"));
         }},
        {"flowers", 103, vsrv::statusFlower(s), {},
         [&] {
             return scene->FlowerCount(2) == 3 && scene->FlowerChair() == 2 && scene->LeftCount() == 60 &&
                    scene->GameLogic().IsMagicCard(0x32);
         }},
        {"play with 3.5 s run", 104, vsrv::statusPlay(play), {},
         [&] {
             return scene->HandCount(0) == 17 && scene->WeaveCount(3) == 5 && Shown(scene->WeaveSlot(3, 4, 0)) &&
                    scene->DiscardCount(1) == 2 && scene->ClockChair() == 0 && scene->ClockSeconds() == 12 &&
                    scene->TouchCardEnabled() && scene->Trustee(2);
         }},
        {"play with the turn's time run out", 104, vsrv::statusPlay(late), {},
         [&] { return scene->HandCount(0) == 17 && scene->ClockId() == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frame.sent.clear();
        ASSERT_TRUE(Snapshot(c.status, c.record));
        stage.step();
        EXPECT_TRUE(c.check());
        std::vector<uint16_t> subs;
        // The frame records other traffic too; main command 200 is the one that carries the game's
        // own messages.
        for (const auto& m : frame.sent)
            if (m.main == 200) subs.push_back(m.sub);
        EXPECT_EQ(subs, c.sent);
    }
}


TEST_F(ZivIzed, ALookersSnapshotWhoseWatchedRowTheServerLeavesZeroIsTakenWithBacksForItsCount) {
    struct Case {
        const char* name;
        uint8_t status;
        uint8_t ownCount;
    };
    const Case cases[] = {{"deal", 102, 16}, {"flowers", 103, 16}, {"play", 104, 17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Build(0, 4));
        frame.lookon = true;
        // The looker is set up before the snapshot arrives and may not see the cards.
        scene->updateLookonState(false);
        ASSERT_TRUE(Feed(100, vsrv::gameConfig(10, 15, 10, 15, 8)));
        vsrv::Snapshot s;
        s.banker = c.status == 104 ? 0 : 1;
        s.opened = 0x32;
        s.leftCount = 60;
        // Zeros in place of tiles must not be taken for an empty or invalid hand: their number
        // still counts, 16 or 17, and the tiles lie face down.
        s.ownHand.assign(c.ownCount, 0);
        s.current = 0;
        // The same counts are sent in each case, yet the deal and flower snapshots must give chair
        // 0 sixteen, because the banker there is chair 1.
        s.handCount = {17, 16, 16, 16};
        const Bytes record = c.status == 102   ? vsrv::statusDeal(s)
                             : c.status == 103 ? vsrv::statusFlower(s)
                                               : vsrv::statusPlay(s);
        frame.sent.clear();
        ASSERT_TRUE(Snapshot(c.status, record, true));
        stage.step();
        EXPECT_EQ(scene->HandCount(0), c.ownCount);
        EXPECT_EQ(scene->GameStatus(), c.status);
        // A player restored into the deal answers with 4; a looker must never answer for the chair
        // he watches.
        EXPECT_TRUE(frame.sent.empty());
    }
}

TEST_F(ZivIzed, TwoWinnersOfOneDiscardEachHearTheirSecondVoiceAndAStopTakesOnlyItsChairs) {
    const std::string dir = "Game/ZivIzed_MJ/sound/woman/";
    struct Case {
        const char* name;
        int stopped; // the chair whose pending voice is stopped by its tag, -1 none
        int liuliuti, lazi;
    } const cases[] = {
        {"both follow", -1, 1, 1},
        {"the first winner's stopped", 0, 0, 1},
        {"the second winner's stopped", 2, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(StartHand());
        vsrv::HuResult h;
        h.provider = 1;
        h.tile = 0x24;
        // The two winners are given different second voices, chair 0 by its flag and chair 2 by
        // the limit of 500, so the counts tell whose voice was played.
        h.flags[0] = 0x1000;
        h.huCount[0] = 20;
        h.flags[2] = 0x0001;
        h.huCount[2] = 500;
        for (int k : {0, 2}) {
            h.hands[k] = kHand;
            h.hands[k].push_back(0x24);
        }
        gx::Audio::instance().clearJournal();
        ASSERT_TRUE(Feed(108, vsrv::huResult(h)));
        stage.advance(0.3);
        EXPECT_EQ(Heard(dir + "hu.mp3"), 2);
        // Each winner's pending voice has a tag of its own, the base plus the chair. With one
        // shared tag, stopping chair 0 could take the voice of chair 2 or leave its own running.
        if (c.stopped >= 0) scene->stopActionByTag(mjt::TAG_HU_VOICE + c.stopped);
        stage.advance(0.5);
        EXPECT_EQ(Heard(dir + "liuliuti.mp3"), c.liuliuti);
        EXPECT_EQ(Heard(dir + "lazi.mp3"), c.lazi);
    }
}

} // namespace
} // namespace mjfriend
