// RiviViro at the table: play in status 103 with tai counts on its offers, the turn left where it is by
// an offer, the gang offered again after the own peng, the contracting tip, the win and its two voices,
// the end's rows, badges, winds and sounds, the seats and piles of short tables, and the snapshots.
#include "core/util/node_search.h"
#include "engine/audio.h"
#include "engine/widgets/widget.h"
#include "games/mahjong/riviviro/riviviro_mj_scene.h"
#include "tests/games/mahjong_template/deal_probe.h"
#include "tests/support/scripted_random.h"
#include "tests/games/mahjong_template/table_fixture.h"
#include "tools/world/input.h"
#include "tests/support/mj_riviviro_records.h"

namespace mjtest {
namespace {

using RiviViroTable =
    MJTableOf<mahjong::CRiviViroMJScene, mahjong::kRiviViroKind, &mahjong::registerRiviViroGameKinds>;

// A fixture whose lookups read the live layout by node name, so the tests check what the table
// shows as well as what the scene stores. A test calls Build first, which puts up a table with the
// own seat at the given chair, then Start or its own feeds. Records go in through Feed, whose
// result tells whether the scene took them.
class RiviViro : public RiviViroTable {
protected:
    gx::Node* Find(const char* name) { return TLSeekNodeByName(scene->GetLayout(), name); }
    // The search starts at the operate panel, so a button of the same name elsewhere in the layout
    // cannot be picked up instead.
    gx::Node* Menu(const char* name) { return TLSeekNodeByName(Find("PanelOperateNotify"), name); }
    // The number is a row of the end panel, not a chair. With banker 1 at a four-seat table, the
    // own chair 0 is in row 1. Tests that know the chair must map it first.
    gx::Node* Row(int u, const char* child) {
        char name[16];
        std::snprintf(name, sizeof name, "EndPanel%d", u);
        return TLSeekNodeByName(TLSeekNodeByName(scene->ResultPanel(), name), child);
    }
    // A missing node counts as hidden. A false result therefore covers both cases, while a true
    // one proves that the node exists.
    static bool Shown(gx::Node* n) { return n && n->isVisible(); }
    static std::string Text(gx::Node* n) {
        auto* t = dynamic_cast<gx::ui::Text*>(n);
        return t ? t->getString() : "<none>";
    }
    static std::string Picture(gx::Node* n) {
        auto* i = dynamic_cast<gx::ui::ImageView*>(n);
        return i ? i->getTextureFile() : "<none>";
    }
    // The voices heard in a gender's folders, with the voice set's number replaced by '#'.
    std::vector<std::string> Voices() {
        std::vector<std::string> out;
        for (const auto& e : gx::Audio::instance().journal()) {
            if (e.kind != gx::AudioEvent::Kind::PlayEffect) continue;
            std::string p = e.path;
            const std::string folder = "Game/RiviViro_MJ/sound/";
            // Searching for "man/" accepts both genders, since "woman/" ends in it. Table sounds
            // such as those under majiang/ are dropped by the folder test. The folder itself holds
            // no "man/", so a path that passes has a slash after the gender, and the search on the
            // next line finds it.
            if (p.rfind(folder, 0) != 0 || p.find("man/") == std::string::npos) continue;
            // The index just after the gender's slash: in ".../sound/woman/2/hu.mp3" it is the 2,
            // which becomes '#'. The set is picked at random, so without this the expected paths
            // would change from run to run.
            const size_t set = p.find('/', folder.size()) + 1;
            if (p[set] == '1' || p[set] == '2') p[set] = '#';
            out.push_back(p);
        }
        return out;
    }
    // Config, a start naming `magic`, the deal and the start of play with the banker's offer.
    void Start(uint16_t banker, const Bytes& own, uint8_t magic = 0x05, uint8_t mask = 0, uint8_t tai = 0) {
        // The four records go in the order a hand runs: config, start, deal, start of play. The
        // config comes first because the clock's 8 seconds are taken from it. A failed ASSERT here
        // leaves only this helper, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(Feed(100, srv::gameConfig(10, 20, 10, 15, 8, 0)));
        ASSERT_TRUE(Feed(101, srv::ykGameStart(banker, magic)));
        ASSERT_TRUE(Feed(102, srv::startSend(own)));
        // Chairs beyond the player count keep 0, so a short table's record names no tiles for
        // seats that are not there.
        std::array<uint8_t, 4> counts{};
        for (uint16_t c = 0; c < scene->PlayerCount(); ++c)
            counts[c] = c == banker ? 14 : 13;
        // The own count follows the bytes really sent and overrides the banker rule above. A test
        // that makes the own seat banker must therefore pass 14 tiles itself.
        counts[me_] = static_cast<uint8_t>(own.size());
        ASSERT_TRUE(Feed(103, srv::ykStartOut(banker, mask, tai, counts, own)));
    }
    // Thirteen different tiles, out of order on purpose of the sorting checks: the default magic
    // tile 0x05 is among them, and so is 0x37, which sorts in the magic tile's place.
    const Bytes kHand = {0x37, 0x03, 0x05, 0x07, 0x31, 0x11, 0x12, 0x13, 0x21, 0x22, 0x23, 0x24, 0x25};
};

TEST_F(RiviViro, PlayRunsInStatus103WithTaiCountsOnTheOffers) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    Bytes own = kHand;
    own.push_back(0x03); // the banker's 14th tile stays last
    ASSERT_NO_FATAL_FAILURE(Start(0, own, 0x05, 0x80, 4));
    EXPECT_EQ(scene->GameStatus(), mahjong::GS_YK_PLAY);
    // The magic tile 0x05 leads, and 0x37 stands where 0x05 would have been, between 0x03 and
    // 0x07. The second 0x03 must not be merged in: had it been sorted with the rest, index 2 would
    // hold 0x03 and not 0x37.
    EXPECT_EQ(Bytes(scene->OwnHand(), scene->OwnHand() + 5), (Bytes{0x05, 0x03, 0x37, 0x07, 0x11}));
    EXPECT_EQ(scene->OwnHand()[13], 0x03);
    EXPECT_EQ(scene->LastDrawnCard(), 0x03);
    EXPECT_TRUE(Shown(Find("PanelOperateNotify")));
    EXPECT_EQ(Text(TLSeekNodeByName(Menu("BtnHu"), "taishu")), "4台");
    EXPECT_TRUE(scene->TouchCardEnabled());
    EXPECT_EQ(Picture(TLSeekNodeByName(Find("GoldCard"), "Card")), "card_mj/mjcard/5.png");
    // The own draw offers with its own tai count.
    ASSERT_TRUE(Feed(104, srv::outCard(0, 0x03, 13)));
    // The other chairs' draws carry tile 0 and no offer. The turn goes once round the table so
    // that the own seat draws anew, and the 7 of that draw must replace the 4 from the start of
    // play.
    ASSERT_TRUE(Feed(105, srv::ykSendCard(1, 0, 14, 0, 0)));
    ASSERT_TRUE(Feed(104, srv::outCard(1, 0x29, 0)));
    ASSERT_TRUE(Feed(105, srv::ykSendCard(2, 0, 14, 0, 0)));
    ASSERT_TRUE(Feed(104, srv::outCard(2, 0x29, 0)));
    ASSERT_TRUE(Feed(105, srv::ykSendCard(3, 0, 14, 0, 0)));
    ASSERT_TRUE(Feed(104, srv::outCard(3, 0x29, 0)));
    // The mask 0x90 is 0x80 and 0x10 together, so the win and the gang are offered at once. The
    // tai count goes on the win button.
    ASSERT_TRUE(Feed(105, srv::ykSendCard(0, 0x25, 14, 0x90, 7)));
    EXPECT_EQ(scene->GameStatus(), mahjong::GS_YK_PLAY);
    EXPECT_EQ(scene->CurrentChair(), 0);
    EXPECT_TRUE(Shown(Menu("BtnGang")));
    EXPECT_EQ(Text(TLSeekNodeByName(Menu("BtnHu"), "taishu")), "7台");
    EXPECT_EQ(scene->OfferTai(), 7);
}

TEST_F(RiviViro, AnOfferLeavesTheTurnWhereItIsAndAPengMayBeFollowedByAGang) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(Start(1, kHand));
    ASSERT_TRUE(Feed(104, srv::outCard(1, 0x21, 0)));
    ASSERT_EQ(scene->CurrentChair(), mjt::kNoChair);
    // A 5-byte offer: the resume chair does not become current.
    ASSERT_TRUE(Feed(106, srv::ykOperateNotify(1, 0x08, 0x21, 2)));
    EXPECT_EQ(scene->CurrentChair(), mjt::kNoChair);
    EXPECT_TRUE(Shown(Menu("BtnPeng")));
    // The clock runs for the own chair although no chair is current: an offer sets who must
    // answer, not whose turn it is. The 8 seconds come from the config in Start.
    EXPECT_EQ(scene->ClockChair(), 0);
    EXPECT_EQ(scene->ClockSeconds(), 8);
    // The own peng, with a gang to follow: the menu offers the gang alone.
    ASSERT_TRUE(Feed(107, srv::ykOperateResult(0, 1, 0x08, 0x21, 0, 0x10)));
    EXPECT_EQ(scene->CurrentChair(), 0);
    EXPECT_EQ(scene->WeaveCount(0), 1);
    EXPECT_TRUE(Shown(Find("PanelOperateNotify")));
    EXPECT_TRUE(Shown(Menu("BtnGang")));
    EXPECT_FALSE(Shown(Menu("BtnPeng")));
    EXPECT_FALSE(Shown(Menu("BtnHu")));
    // On the own turn the pass closes the menu and answers nothing.
    ASSERT_TRUE(gxtest::tapNode(Menu("BtnNull")));
    EXPECT_FALSE(Shown(Find("PanelOperateNotify")));
    EXPECT_TRUE(frame.of(2).empty());
    // Without a follow-up the menu stays closed.
    ASSERT_TRUE(Feed(104, srv::outCard(0, 0x37, 0)));
    // This record does carry 0x10 as well, but chair 2 is the one that melds. A follow-up opens
    // the own menu only after an own peng.
    ASSERT_TRUE(Feed(107, srv::ykOperateResult(2, 0, 0x08, 0x37, 0, 0x10)));
    EXPECT_FALSE(Shown(Find("PanelOperateNotify")));
}

// The contracting tip and the magic tile belong to the hand: the next start and a new table clear them.
TEST_F(RiviViro, TheContractingTipAndTheMagicTileGoWithTheHandsData) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(Start(1, kHand, 0x05));
    ASSERT_TRUE(Feed(119, {}));
    ASSERT_EQ(scene->ChengBaoTip(), 1);
    // A start can arrive while the last hand is still in play, so it has to reset the tip and
    // replace the magic tile by itself, without an end record before it.
    ASSERT_TRUE(Feed(101, srv::ykGameStart(2, 0x07)));
    EXPECT_EQ(scene->ChengBaoTip(), 0);
    EXPECT_EQ(scene->MagicByte(), 0x07);
    EXPECT_TRUE(scene->GameLogic().IsMagicCard(0x07));
    ASSERT_TRUE(Feed(119, {}));
    scene->onButtonCmd(mjt::CMD_CHANGE_TABLE);
    EXPECT_EQ(scene->ChengBaoTip(), 0);
    // 0xFF stands for no magic tile. The scene's byte and the game logic's are checked separately,
    // because a logic still holding 0x07 would go on treating that tile as magic in the next hand.
    EXPECT_EQ(scene->MagicByte(), 0xFF);
    EXPECT_FALSE(scene->GameLogic().IsMagicCard(0x07));
}

TEST_F(RiviViro, TheContractingTipAndSubsOfOtherGamesChangeNothing) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(Start(1, kHand));
    const uint8_t left = scene->LeftCount();
    const Bytes hand = OwnHand();
    EXPECT_EQ(scene->ChengBaoTip(), 0);
    // The tip has no layout to satisfy: an empty record counts as much as one of 9 bytes. Repeated
    // tips leave the value at 1 and do not add up.
    for (size_t n : {0, 1, 9}) {
        ASSERT_TRUE(Feed(119, Bytes(n, 0x31))) << n;
        EXPECT_EQ(scene->ChengBaoTip(), 1);
    }
    // Both subs are accepted, so Feed returns true, yet the replaced flower, the wall count and
    // the hand stay as they were. A refusal would return false, as short records do.
    ASSERT_TRUE(Feed(120, srv::replaceCard(0, 0x41, 0x11, true)));
    ASSERT_TRUE(Feed(211, Bytes(8, 1)));
    EXPECT_EQ(scene->LeftCount(), left);
    EXPECT_EQ(scene->FlowerCount(0), 0);
    EXPECT_EQ(OwnHand(), hand);
    // A snapshot for status 104 is also taken without effect. Its bytes are all zero, so reading
    // them as a table would have emptied the own hand of 13.
    Bytes junk(451, 0);
    EXPECT_TRUE(scene->OnSocketSubGameScene(104, false, junk.data(), static_cast<uint16_t>(junk.size())));
    EXPECT_EQ(scene->HandCount(0), 13);
}

TEST_F(RiviViro, RecordsShorterThanTheirLayoutsAreRefusedAndChangeNothing) {
    srv::YKHu h;
    h.provider = 1;
    h.tile = 0x21;
    h.flags[0] = 1;
    h.hands[0] = Bytes(14, 0x12);
    srv::YKEnd e;
    e.endKind = 1;
    // The offer's layout has 5 bytes, so cutting it to 4 leaves out just the last one. The final
    // case has its full length and fails on its content alone: chairs run from 0 to 3.
    struct Case {
        uint16_t sub;
        Bytes record;
    } const cases[] = {
        {105, Cut(srv::ykSendCard(0, 0x25, 14, 0, 0), 7)},
        {106, Cut(srv::ykOperateNotify(0xFFFF, 0x08, 0x21, 0), 4)},
        {107, Cut(srv::ykOperateResult(0, 1, 0x08, 0x21, 0, 0), 7)},
        {108, Cut(srv::ykHuResult(h), 82)},
        {109, Cut(srv::ykGameEnd(e), 205)},
        {106, srv::ykOperateNotify(4, 0x08, 0x21, 0)}, // a chair off the table
    };
    // Every case gets a new table with chair 1's discard lying open. A record that was partly
    // applied before its refusal would show in the discarding chair, the hand, the weaves, the
    // menu or the end panel.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sub);
        ASSERT_NO_FATAL_FAILURE(Build(0));
        ASSERT_NO_FATAL_FAILURE(Start(1, kHand));
        ASSERT_TRUE(Feed(104, srv::outCard(1, 0x21, 0)));
        EXPECT_FALSE(Feed(c.sub, c.record));
        EXPECT_EQ(scene->GameStatus(), mahjong::GS_YK_PLAY);
        EXPECT_EQ(scene->OutCardChair(), 1);
        EXPECT_EQ(scene->HandCount(0), 13);
        EXPECT_EQ(scene->WeaveCount(0), 0);
        EXPECT_FALSE(Shown(Find("PanelOperateNotify")));
        EXPECT_FALSE(Shown(scene->ResultPanel()));
    }
    // The start of play needs the own hand's bytes.
    ASSERT_NO_FATAL_FAILURE(Build(0));
    // The deal is left out here, so the table is still in the dice status from the start record,
    // and a refused start of play must leave it there.
    ASSERT_TRUE(Feed(101, srv::ykGameStart(1, 0x05)));
    EXPECT_FALSE(Feed(103, Cut(srv::ykStartOut(1, 0, 0, {13, 14, 13, 13}, kHand), 20)));
    EXPECT_EQ(scene->GameStatus(), mjt::GS_MJ_DICE);
}

TEST_F(RiviViro, TheWinPlaysTheHuVoiceThenTheHandKindAfterHalfASecond) {
    // The first voice tells how the win came about, the second its kind. 0x900 is 0x800 with
    // 0x100, and qing yi se is spoken, not qi dui. 0x14 is 0x10 with 0x04 and gives both gang_hua
    // and diao_tou. 0x09 and 0x01 name no hand kind, so the tai count speaks: 6 gives fan_6, 2
    // gives fan_2.
    struct Case {
        const char* name;
        uint16_t winner, provider;
        uint32_t flags;
        uint8_t tai;
        std::vector<std::string> voices;
    } const cases[] = {
        {"qing yi se over qi dui",
         0,
         1,
         0x900,
         3,
         {"Game/RiviViro_MJ/sound/woman/#/hu.mp3", "Game/RiviViro_MJ/sound/woman/#/qing_yi_se.mp3"}},
        {"self-drawn after a gang, diao tou",
         1,
         1,
         0x14,
         3,
         {"Game/RiviViro_MJ/sound/man/#/gang_hua.mp3", "Game/RiviViro_MJ/sound/man/#/diao_tou.mp3"}},
        {"robbed gang, tai count",
         0,
         2,
         0x09,
         6,
         {"Game/RiviViro_MJ/sound/woman/#/qiang_gang_hu.mp3", "Game/RiviViro_MJ/sound/woman/#/fan_6.mp3"}},
        {"plain discard win",
         0,
         1,
         0x01,
         2,
         {"Game/RiviViro_MJ/sound/woman/#/hu.mp3", "Game/RiviViro_MJ/sound/woman/#/fan_2.mp3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Build(0));
        ASSERT_NO_FATAL_FAILURE(Start(1, kHand));
        // The start of the hand may already have made sounds; from here the journal holds only
        // what the win plays.
        gx::Audio::instance().clearJournal();
        srv::YKHu h;
        h.provider = c.provider;
        h.tile = 0x21;
        h.tai[c.winner] = c.tai;
        h.flags[c.winner] = c.flags;
        for (int k = 0; k < 4; ++k)
            h.hands[k] = Bytes(k == c.winner ? 14 : 13, 0x12);
        ASSERT_TRUE(Feed(108, srv::ykHuResult(h)));
        // Right after the record only the first voice may be in the journal. The 0.6 seconds that
        // follow carry the stage past the half second after which the second is due.
        EXPECT_EQ(Voices(), std::vector<std::string>(c.voices.begin(), c.voices.begin() + 1));
        stage.advance(0.6);
        EXPECT_EQ(Voices(), c.voices);
        EXPECT_EQ(scene->HuFlags(c.winner), c.flags);
    }
}

// A fixture for the end panel. End plays a table up to the start of play with chair 1 as banker
// and then feeds the end record, so a test only fills in the fields it is about.
class RiviViroEnd : public RiviViro {
protected:
    // The record is taken by value because the hands are written into it here. Whatever a caller
    // puts into them is overwritten for the chairs in play.
    void End(uint16_t chairs, srv::YKEnd e) {
        ASSERT_NO_FATAL_FAILURE(Build(0, chairs));
        ASSERT_NO_FATAL_FAILURE(Start(1, Bytes(13, 0x11)));
        // The winner's hand includes the winning tile, hence 14 against 13. In a drawn game the
        // winner is 0xFFFF, which equals no chair, so all hands get 13.
        for (int c = 0; c < chairs; ++c)
            e.hands[c] = Bytes(c == e.winner ? 14 : 13, 0x12);
        gx::Audio::instance().clearJournal();
        ASSERT_TRUE(Feed(109, srv::ykGameEnd(e)));
    }
    // Compares the whole path, so it suits table sounds with a fixed name. Voices from a random
    // set need Voices, which masks the set's number.
    bool Heard(const std::string& file) {
        for (const auto& ev : gx::Audio::instance().journal())
            if (ev.kind == gx::AudioEvent::Kind::PlayEffect && ev.path == file) return true;
        return false;
    }
};

TEST_F(RiviViroEnd, BadgesMarkTheWinnerAndTheDiscarderOrTheContractingChair) {
    // Indexed by chair. The rows run down from the banker and wrap round: row = (1 - chair + 4) %
    // 4, so chair 3 gives 2 and chair 2 gives 3.
    const int rowOf[4] = {1, 0, 3, 2}; // banker 1 first
    // The badges are listed by chair, not by row. The contracting chair gets its badge only when
    // it is also the discarder, and then in place of the pao one; in a drawn game or a self-drawn
    // win it stays unmarked. The sound is chosen from the own seat's view: chair 3's win is a loss
    // for chair 0.
    struct Case {
        const char* name;
        uint8_t endKind;
        uint16_t winner, provider, contract;
        std::array<const char*, 4> badges;
        const char* sound;
    } const cases[] = {
        {"drawn game", 1, 0xFFFF, 0xFFFF, 2, {"", "", "", ""}, "majiang/sound/m_HuangZhuang.mp3"},
        {"self-drawn", 0, 3, 3, 1, {"", "", "", "majiang/end_zimo.png"}, "majiang/sound/m_FangPaoShu.mp3"},
        {"the contracting chair discarded",
         0,
         0,
         2,
         2,
         {"majiang/end_hu.png", "", "majiang/end_chengbao.png", ""},
         "majiang/sound/m_FangPaoYing.mp3"},
        {"another chair contracts",
         0,
         0,
         2,
         3,
         {"majiang/end_hu.png", "", "majiang/end_pao.png", ""},
         "majiang/sound/m_FangPaoYing.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        srv::YKEnd e;
        e.endKind = c.endKind;
        e.winner = c.winner;
        e.provider = c.provider;
        e.contract = c.contract;
        e.tile = 0x12;
        ASSERT_NO_FATAL_FAILURE(End(4, e));
        EXPECT_EQ(Shown(TLSeekNodeByName(scene->ResultPanel(), "liuju")), c.endKind == 1);
        for (int chair = 0; chair < 4; ++chair) {
            const int u = rowOf[chair];
            const std::string badge = c.badges[chair];
            // One node serves for all badges, so its visibility only says that there is one; the
            // picture tells which.
            EXPECT_EQ(Shown(Row(u, "chengbao")), !badge.empty()) << chair;
            if (!badge.empty()) {
                EXPECT_EQ(Picture(Row(u, "chengbao")), badge) << chair;
            }
            EXPECT_EQ(Shown(Row(u, "win_bg")), chair == c.winner) << chair;
            EXPECT_EQ(Shown(Row(u, "me2")), chair == 0) << chair;
            // The wind belongs to the row and not to the chair: row 0, the banker's, shows
            // face_dir00 and row 3 shows face_dir30.
            EXPECT_EQ(Picture(Row(u, "wind")), "majiang/face_dir" + std::to_string(u) + "0.png");
        }
        EXPECT_TRUE(Heard(c.sound));
    }
}

TEST_F(RiviViroEnd, TaiItemsAreCappedAtEight) {
    srv::YKEnd e;
    e.winner = 0;
    e.provider = 0;
    e.tile = 0x12;
    e.detailShown[0] = true;
    e.totalTai[0] = 11;
    // An item's printed number is its index plus one, directly followed by its tai: index 2 with 4
    // reads 台项34, and index 15 with 5 reads 台项165.
    e.items[0][2] = 4; // item 3
    e.items[0][4] = 7; // item 5
    e.detailShown[2] = true;
    e.totalTai[2] = 5;
    e.items[2][15] = 5;
    e.totalTai[3] = 9; // not shown without its flag
    ASSERT_NO_FATAL_FAILURE(End(4, e));
    // Chair 0 is in row 1, chair 2 in row 3 and chair 3 in row 2. The total of 11 is shown as 8
    // with the cap note added to the items, while 5 stays below the cap and gets no note. The
    // items themselves are not reduced.
    EXPECT_EQ(Text(Row(1, "TaiCount")), "台项34 台项57 (封顶8) ");
    EXPECT_EQ(Text(Row(1, "TotalHuCount")), "8台");
    EXPECT_EQ(Text(Row(3, "TaiCount")), "台项165 ");
    EXPECT_EQ(Text(Row(3, "TotalHuCount")), "5台");
    EXPECT_FALSE(Shown(Row(2, "R_Panel_Detail")));
}

TEST_F(RiviViroEnd, TheHandsBaseScoreIsWrittenByItsLowThirtyTwoBits) {
    // The table's base score is 10; the hand's is compared whole and written as a signed 32-bit number.
    struct Case {
        // Only an exact 10 hides the line. 2^32 + 10 differs as a whole number, so it is shown,
        // but its low 32 bits read 10 again. 0x80000005 is 2147483653, and less 2^32 that gives
        // -2147483643.
        int64_t baseScore;
        bool shown;
        const char* text;
    } const cases[] = {
        {10, false, nullptr},
        {(int64_t{1} << 32) + 10, true, "(结算底分:10)"},
        {int64_t{0x80000005}, true, "(结算底分:-2147483643)"},
        {-3, true, "(结算底分:-3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.baseScore);
        srv::YKEnd e;
        e.winner = 1;
        e.provider = 0;
        e.tile = 0x12;
        e.baseScore = c.baseScore;
        ASSERT_NO_FATAL_FAILURE(End(4, e));
        gx::Node* base = TLSeekNodeByName(scene->ResultPanel(), "ResultBaseScore");
        EXPECT_EQ(Shown(base), c.shown);
        if (c.text) {
            EXPECT_EQ(Text(base), c.text);
        }
    }
}

TEST_F(RiviViroEnd, ShortTablesUseTheTwoSeatPanelsAndTheirWinds) {
    // The winds depend on the number of chairs: with two, the second row takes face_dir20, the
    // wind that is the third row's at a table of three. Both sizes share the panel ResultPanel_2.
    struct Case {
        uint16_t chairs;
        std::vector<std::string> winds; // by row
    } const cases[] = {
        {2, {"majiang/face_dir00.png", "majiang/face_dir20.png"}},
        {3, {"majiang/face_dir00.png", "majiang/face_dir10.png", "majiang/face_dir20.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chairs);
        srv::YKEnd e;
        e.winner = 1;
        e.provider = 0;
        e.tile = 0x12;
        ASSERT_NO_FATAL_FAILURE(End(c.chairs, e));
        EXPECT_EQ(scene->ResultPanel()->getName(), "ResultPanel_2");
        gx::Node* winlose = TLSeekNodeByName(scene->ResultPanel(), "winlose");
        EXPECT_TRUE(Shown(winlose));
        // The picture is the own seat's result: chair 1 wins on the discard of chair 0, the own
        // one.
        EXPECT_EQ(Picture(winlose), "majiang/end_result_lose.png");
        for (size_t u = 0; u < c.winds.size(); ++u) {
            // Chair 1 is banker and has row 0, so the own chair 0 is in row 1 at both table sizes.
            EXPECT_EQ(Picture(Row(static_cast<int>(u), "wind")), c.winds[u]) << u;
            // Only the own row is marked, and only by the first mark: the second is the four-seat rows'.
            EXPECT_EQ(Shown(Row(static_cast<int>(u), "me1")), u == 1) << u;
            EXPECT_FALSE(Shown(Row(static_cast<int>(u), "me2"))) << u;
        }
    }
    // The third player sits at the top; the piles are the wide ones.
    ASSERT_NO_FATAL_FAILURE(Build(0, 3));
    EXPECT_EQ(scene->SwitchViewChairID(1), 1);
    EXPECT_EQ(scene->SwitchViewChairID(2), 2);
    EXPECT_NE(scene->DiscardSlot(2, 45), nullptr);
}

TEST_F(RiviViro, SnapshotsBringTheMagicTileAndThePlayingTableIn103) {
    srv::Snapshot s;
    s.banker = 1;
    s.ownHand = {0x05, 0x11, 0x12, 0x13, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x31, 0x32};
    for (uint8_t status : {101, 102}) {
        // The cast makes the trace print a number; a uint8_t would be printed as a character.
        SCOPED_TRACE(static_cast<int>(status));
        ASSERT_NO_FATAL_FAILURE(Build(0));
        Bytes r = status == 101 ? srv::ykStatusDice(s, 0x15) : srv::ykStatusDeal(s, 0x15);
        ASSERT_TRUE(scene->OnSocketSubGameScene(status, false, r.data(), static_cast<uint16_t>(r.size())));
        EXPECT_EQ(scene->MagicByte(), 0x15);
        EXPECT_EQ(scene->GameStatus(), status);
    }
    // From here the snapshot describes a table caught in the middle of an offer: chair 2 has
    // discarded 0x21, no chair is current, and the own seat may peng.
    s.current = mjt::kNoChair;
    s.outChair = 2;
    s.outTile = 0x21;
    s.leftCount = 60;
    s.handCount = {13, 13, 13, 13};
    s.discards[3] = {0x29};
    s.weaves[1] = {{0x10, 0x31, 1, 3}};
    s.offerMask = 0x08;
    s.offerTile = 0x21;
    s.tai = 2;
    s.elapsedMs = 3200;
    s.trustee = {0, 1, 0, 0};
    ASSERT_NO_FATAL_FAILURE(Build(0));
    // The snapshot brings the time already used but not the limit, so the config has to be in
    // place before the clock can be set from it.
    ASSERT_TRUE(Feed(100, srv::gameConfig(10, 20, 10, 15, 8, 0)));
    Bytes play = srv::ykStatusPlay(s, 0x15, 1);
    ASSERT_EQ(play.size(), mahjong::kRiviViroStatusPlaySize);
    // The short length must be refused before anything is stored: the hand is still empty
    // afterwards, and the same table then takes the whole record.
    EXPECT_FALSE(scene->OnSocketSubGameScene(103, false, play.data(), 408));
    EXPECT_EQ(scene->HandCount(0), 0);
    ASSERT_TRUE(scene->OnSocketSubGameScene(103, false, play.data(), static_cast<uint16_t>(play.size())));
    EXPECT_EQ(scene->GameStatus(), mahjong::GS_YK_PLAY);
    EXPECT_EQ(scene->ChengBaoTip(), 1);
    EXPECT_EQ(scene->CurrentChair(), mjt::kNoChair);
    EXPECT_EQ(scene->OutCardChair(), 2);
    EXPECT_EQ(scene->LeftCount(), 60);
    EXPECT_EQ(scene->DiscardCount(3), 1);
    EXPECT_EQ(scene->WeaveCount(1), 1);
    EXPECT_TRUE(scene->Trustee(1));
    EXPECT_FALSE(scene->TouchCardEnabled());
    EXPECT_TRUE(Shown(Menu("BtnPeng")));
    EXPECT_EQ(scene->ClockChair(), 0);
    // Of the 8 seconds, the 3200 ms gone count as 3 whole seconds, which leaves 5.
    EXPECT_EQ(scene->ClockSeconds(), 8 - 3);
    EXPECT_TRUE(scene->GameLogic().IsMagicCard(0x15));
}

} // namespace
} // namespace mjtest

namespace mjtest {
namespace {

// Every sound heard, in order.
std::vector<std::string> Sounds() {
    std::vector<std::string> out;
    for (const auto& e : gx::Audio::instance().journal())
        if (e.kind == gx::AudioEvent::Kind::PlayEffect) out.push_back(e.path);
    return out;
}

// A fixture for tests that script the random source to fix the voice set.
class RiviViroVoices : public RiviViro {
protected:
    // The source given to the engine is an object local to a test's loop. If an ASSERT leaves the
    // loop early, the reset at its end is skipped, and the next test would draw from a dead object
    // without this one.
    void TearDown() override { gx::setRandomSource(nullptr); }
};

TEST_F(RiviViroVoices, TilesAndWordsSpeakFromARandomVoiceSet) {
    const std::string dir = "Game/RiviViro_MJ/sound/";
    // Tiles and words treat gender differently: a gender of 2 gets no tile voice, but its words
    // come from the man's folder. Tile files are named by suit and value, 0x01 as w1 and 0x37 as
    // z7. The order counts too: a discard's table sound comes before the tile's voice, a meld's
    // word before op.mp3.
    struct Case {
        const char* name;
        uint16_t chair;
        uint8_t gender;
        uint16_t sub;
        Bytes record;
        long random; // picks the voice set: even 1, odd 2
        std::vector<std::string> sounds;
    } const cases[] = {
        {"a man's tile in set 2", 1, 1, 104, srv::outCard(1, 0x01, 0), 1,
         {"majiang/sound/m_DaPai.mp3", dir + "man/2/w1.mp3"}},
        {"a woman's white dragon in set 1", 2, 0, 104, srv::outCard(2, 0x37, 0), 0,
         {"majiang/sound/m_DaPai.mp3", dir + "woman/1/z7.mp3"}},
        {"a flower is silent", 1, 1, 104, srv::outCard(1, 0x41, 0), 0, {"majiang/sound/m_DaPai.mp3"}},
        {"a gender of 2 plays no tile voice", 1, 2, 104, srv::outCard(1, 0x01, 0), 0,
         {"majiang/sound/m_DaPai.mp3"}},
        {"a peng", 1, 1, 107, srv::ykOperateResult(1, 2, 0x08, 0x25, 0, 0), 0,
         {dir + "man/1/peng.mp3", "majiang/sound/op.mp3"}},
        {"a concealed gang says gang", 2, 0, 107, srv::ykOperateResult(2, 2, 0x10, 0x25, 0, 0), 1,
         {dir + "woman/2/gang.mp3", "majiang/sound/op.mp3"}},
        {"a gender of 2 says its words as a man", 1, 2, 107, srv::ykOperateResult(1, 2, 0x01, 0x25, 0, 0), 1,
         {dir + "man/2/chi.mp3", "majiang/sound/op.mp3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Build(0));
        ASSERT_NO_FATAL_FAILURE(Start(3, kHand));
        CGlobalUnits::getInstance()->m_RoomUserMap[2000 + c.chair].cbGender = c.gender;
        // Installed only after the start of play, so that no draw made during the deal can use up
        // the one scripted value meant for the voice set.
        qmtest::ScriptedRandom random({c.random});
        gx::setRandomSource(&random);
        gx::Audio::instance().clearJournal();
        ASSERT_TRUE(Feed(c.sub, c.record));
        EXPECT_EQ(Sounds(), c.sounds);
        gx::setRandomSource(nullptr);
    }
}

TEST_F(RiviViroVoices, TheHuWordIsSilentAndTheDiscarderKeepsItsTileWhereItStands) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(Start(1, kHand));
    ASSERT_TRUE(Feed(105, srv::ykSendCard(2, 0, 14, 0, 0)));
    ASSERT_TRUE(Feed(104, srv::outCard(2, 0x41, 3)));
    gx::Node* display = Find("UserOperate2");
    EXPECT_EQ(Picture(TLSeekNodeByName(display, "Card")), "card_mj/mjcard/fail.png") << "a flower has no face here";
    ASSERT_TRUE(Feed(105, srv::ykSendCard(1, 0, 14, 0, 0)));
    ASSERT_TRUE(Feed(104, srv::outCard(1, 0x37, 3)));
    display = Find("UserOperate1");
    // The faces are numbered nine to a suit: 0x37 gives 3 * 9 + 7 = 34, as the magic tile 0x05
    // gives 5.
    EXPECT_EQ(Picture(TLSeekNodeByName(display, "Card")), "card_mj/mjcard/34.png");
    // The played tile is still growing into its display when the discard wins.
    stage.advance(0.1);
    // Position and scale are taken 0.1 seconds into the growth. If the win let the animation run
    // on, or hid the display, the comparison half a second later would differ.
    const gx::Vec2 at = display->getPosition();
    const float scale = display->getScale();
    gx::Audio::instance().clearJournal();
    srv::YKHu h;
    h.provider = 1;
    h.tile = 0x37;
    h.flags[0] = 1;
    for (int k = 0; k < 4; ++k)
        h.hands[k] = Bytes(k == 0 ? 14 : 13, 0x12);
    ASSERT_TRUE(Feed(108, srv::ykHuResult(h)));
    for (const std::string& f : Sounds())
        EXPECT_EQ(f.find("op_hu"), std::string::npos) << f;
    stage.advance(0.5);
    EXPECT_TRUE(Shown(display));
    EXPECT_EQ(display->getPosition(), at);
    EXPECT_FLOAT_EQ(display->getScale(), scale);
}

TEST_F(RiviViro, TheOwnDiscardLeavesTheHandSortedMagicFirst) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(Start(1, kHand, 0x05));
    ASSERT_TRUE(Feed(104, srv::outCard(1, 0x29, 0)));
    // The draw is a second magic tile. Once 0x25 is discarded it has to move from the drawn tile's
    // place to the front, beside the first 0x05.
    ASSERT_TRUE(Feed(105, srv::ykSendCard(0, 0x05, 14, 0, 0)));
    ASSERT_TRUE(Feed(104, srv::outCard(0, 0x25, 12)));
    stage.advance(1.0);
    // The white dragon stands in the magic tile's place.
    EXPECT_EQ(OwnHand(), (Bytes{0x05, 0x05, 0x03, 0x37, 0x07, 0x11, 0x12, 0x13, 0x21, 0x22, 0x23, 0x24, 0x31}));
}

TEST_F(RiviViro, TheOwnBankerTakesItsLastTwoTilesInTheLastDealRound) {
    // As banker the own seat is dealt 14 tiles, so its last round brings a second tile, with a
    // shift of 0.5 and one more tick. With chair 2 as banker it gets 13, and neither happens.
    struct Case {
        uint16_t banker;
        bool tile2;
        float shift;
        int ticksAfter;
    } const cases[] = {{0, true, 0.5f, 1}, {2, false, 0.f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.banker);
        ASSERT_NO_FATAL_FAILURE(Build(0));
        ASSERT_TRUE(Feed(101, srv::ykGameStart(c.banker, 0x05)));
        stage.advance(3.0);
        ASSERT_TRUE(Feed(102, srv::startSend(Bytes(c.banker == 0 ? 14 : 13, 0x21))));
        const LastDealRound r = WatchLastDealRound(stage, scene->GetLayout());
        ExpectLastDealRound(r, c.tile2, c.shift, c.ticksAfter);
    }
}


// The tiles a seat's laid-open hand shows, left to right.
Bytes ShownTiles(const mahjong::CRiviViroMJScene& scene, uint16_t seat) {
    Bytes out;
    for (int s = 0; s < 14; ++s) {
        gx::Node* slot = scene.ShowSlot(seat, s);
        gx::Node* face = slot ? TLSeekNodeByName(slot, "Card") : nullptr;
        if (slot && slot->isVisible() && face)
            out.push_back(mahjong::tiles::SwitchToCardData(static_cast<uint8_t>(face->getTag())));
    }
    return out;
}

TEST_F(RiviViro, LaidOpenHandsAreSortedAndTheWinnersEndsWithTheWinningTile) {
    const Bytes plain = {0x29, 0x11, 0x12, 0x13, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x15, 0x15};
    const Bytes magic = {0x23, 0x22, 0x21, 0x05, 0x37, 0x03, 0x11, 0x11, 0x11, 0x24, 0x25, 0x26, 0x31, 0x31};
    const Bytes loser = {0x29, 0x28, 0x27, 0x21, 0x22, 0x23, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17};
    // The hand is sorted first, then one copy of the winning tile is moved to the end. Of three
    // 0x12, two stay in place. With 0x05 as both magic and winning tile, it leaves the front for
    // the end, while 0x37 keeps its place after 0x03. A tile that is not in the hand, like 0x33,
    // moves nothing.
    struct Case {
        const char* name;
        uint16_t sub; // 108 the win, 109 the end
        Bytes hand;
        uint8_t tile;
        Bytes shown;
    } const cases[] = {
        {"the winning tile from the middle", 108, plain, 0x13,
         {0x11, 0x12, 0x15, 0x15, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x13}},
        {"at the end, from the middle", 109, plain, 0x13,
         {0x11, 0x12, 0x15, 0x15, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x13}},
        {"already last once sorted", 108, plain, 0x29,
         {0x11, 0x12, 0x13, 0x15, 0x15, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29}},
        {"one of three copies goes last", 109, {0x11, 0x11, 0x11, 0x12, 0x12, 0x12, 0x13, 0x13, 0x13,
                                                        0x14, 0x14, 0x14, 0x31, 0x31}, 0x12,
         {0x11, 0x11, 0x11, 0x12, 0x12, 0x13, 0x13, 0x13, 0x14, 0x14, 0x14, 0x31, 0x31, 0x12}},
        {"the magic tile sorts first and goes last", 108, magic, 0x05,
         {0x03, 0x37, 0x11, 0x11, 0x11, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x31, 0x31, 0x05}},
        {"a tile the hand lacks leaves it sorted", 109, plain, 0x33,
         {0x11, 0x12, 0x13, 0x15, 0x15, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Build(0));
        ASSERT_NO_FATAL_FAILURE(Start(1, kHand, 0x05));
        // The win and the end lay the hands open through different records, and both must give the
        // same order.
        if (c.sub == 108) {
            srv::YKHu h;
            h.provider = 2;
            h.tile = c.tile;
            h.flags[0] = 0x01;
            h.hands[0] = c.hand;
            h.hands[1] = loser;
            h.hands[2] = h.hands[3] = Bytes(13, 0x12);
            ASSERT_TRUE(Feed(108, srv::ykHuResult(h)));
        } else {
            srv::YKEnd e;
            e.winner = 0;
            e.provider = 2;
            e.tile = c.tile;
            e.hands[0] = c.hand;
            e.hands[1] = loser;
            e.hands[2] = e.hands[3] = Bytes(13, 0x12);
            ASSERT_TRUE(Feed(109, srv::ykGameEnd(e)));
        }
        EXPECT_EQ(ShownTiles(*scene, 0), c.shown);
        // The other hand holds 0x12, 0x13 and 0x29 too, which are winning tiles in some of the
        // cases, yet it is only sorted: moving a tile to the end is for the winner alone.
        EXPECT_EQ(ShownTiles(*scene, 1),
                  (Bytes{0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x21, 0x22, 0x23, 0x27, 0x28, 0x29}));
    }
}

TEST_F(RiviViro, TwoWinnersOfOneDiscardEachHearTheirVoicesAndAStopTakesOnlyItsChairs) {
    const std::string hu0 = "Game/RiviViro_MJ/sound/woman/#/hu.mp3";
    const std::string hu2 = "Game/RiviViro_MJ/sound/woman/#/qiang_gang_hu.mp3";
    const std::string kind0 = "Game/RiviViro_MJ/sound/woman/#/qi_dui.mp3";
    const std::string kind2 = "Game/RiviViro_MJ/sound/woman/#/fan_5.mp3";
    struct Case {
        // Both first voices are heard at once in chair order; the hand kinds wait. Chair 0 has
        // 0x101, which gives hu and then qi_dui. Chair 2 has 0x09 with 5 tai, which gives
        // qiang_gang_hu and then fan_5.
        const char* name;
        int stopped; // the chair whose pending voice is stopped by its tag, -1 none
        std::vector<std::string> voices;
    } const cases[] = {
        {"both hand kinds follow", -1, {hu0, hu2, kind0, kind2}},
        {"the first winner's stopped", 0, {hu0, hu2, kind2}},
        {"the second winner's stopped", 2, {hu0, hu2, kind0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Build(0));
        ASSERT_NO_FATAL_FAILURE(Start(1, kHand));
        gx::Audio::instance().clearJournal();
        srv::YKHu h;
        h.provider = 1;
        h.tile = 0x21;
        h.flags[0] = 0x101;
        h.flags[2] = 0x09;
        h.tai[2] = 5;
        for (int k = 0; k < 4; ++k)
            h.hands[k] = Bytes(k == 0 || k == 2 ? 14 : 13, 0x12);
        ASSERT_TRUE(Feed(108, srv::ykHuResult(h)));
        // The pending voice has a tag of its own for each chair, the base plus the chair number.
        // With one tag for both, stopping a single winner's voice would also silence or spare the
        // wrong one.
        if (c.stopped >= 0) scene->stopActionByTag(mjt::TAG_HU_VOICE + c.stopped);
        stage.advance(0.6);
        EXPECT_EQ(Voices(), c.voices);
    }
}


TEST_F(RiviViro, TheRoundWindIsLaidAgainAsTheCounterPanelFadesInAtTheDeal) {
    for (bool show : {true, false}) {
        SCOPED_TRACE(show);
        ASSERT_NO_FATAL_FAILURE(Build(0));
        // The round-wind flag comes with the free table's snapshot, before the start, and must
        // still hold when the deal lays out the panel.
        Bytes free = srv::statusFree(false, show);
        ASSERT_TRUE(scene->OnSocketSubGameScene(0, false, free.data(), static_cast<uint16_t>(free.size())));
        ASSERT_TRUE(Feed(101, srv::ykGameStart(1, 0x05)));
        ASSERT_TRUE(Feed(102, srv::startSend(kHand)));
        // Whatever hid the panel since the start, the fade-in lays it out again by the round-wind flag.
        Find("fengquanPanel")->setVisible(false);
        // The checks at 0.9 and 1.1 seconds after the deal enclose the moment the panel comes
        // back. With the flag off it must still be hidden after that moment.
        stage.advance(0.9);
        EXPECT_FALSE(Shown(Find("fengquanPanel")));
        stage.advance(0.2);
        EXPECT_EQ(Shown(Find("fengquanPanel")), show);
        if (show) {
            EXPECT_EQ(Picture(Find("fengquan")), "majiang/fengquan1.png");
            auto* counter = dynamic_cast<gx::ui::TextAtlas*>(Find("fengquan_counter"));
            ASSERT_NE(counter, nullptr);
            EXPECT_EQ(counter->getString(), "2/4");
        }
    }
}

} // namespace
} // namespace mjtest
