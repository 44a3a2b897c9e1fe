// RirOdaz at the table: the magic tile from the start and the snapshots, the menu's and the pass
// button's rules, the win record and its voices, the end record's rows and badges, and the playing
// snapshot without flowers.
#include <cstddef>

#include "core/util/node_search.h"
#include "engine/audio.h"
#include "engine/files.h"
#include "engine/widgets/widget.h"
#include "games/mahjong/rirodaz/rirodaz_mj_scene.h"
#include "tests/support/scripted_random.h"
#include "tests/games/mahjong_template/table_fixture.h"
#include "tools/world/input.h"
#include "tests/support/mj_rirodaz_records.h"

namespace mjtest {
namespace {

using RirOdazTable =
    MJTableOf<mahjong::CRirOdazMJScene, mahjong::kRirOdazKind, &mahjong::registerRirOdazGameKinds>;

// Adds lookups on the table and its result panel, the list of sounds played and a quick start with
// a magic tile to the shared mahjong table fixture.
class RirOdaz : public RirOdazTable {
protected:
    // The random source and the overlay files are global. A test that stops at a failed assertion
    // skips its own reset, and the source it installed is a local object, so both are cleared here
    // before the next test.
    void TearDown() override {
        gx::setRandomSource(nullptr);
        gx::FileUtils::instance().clearOverlay();
    }
    // The same sound list for the woman and the man.
    static void SoundList(const std::string& entries) {
        // The entries are pairs of a key and an integer, the voice's name and the number of its
        // files.
        const std::string plist = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>" +
                                  entries + "</dict></plist>";
        for (const char* g : {"woman", "man"})
            gx::FileUtils::instance().addOverlayFile(std::string("Game/RirOdaz_MJ/sound/") + g + "/sound.plist",
                                                        plist);
    }
    gx::Node* Find(const char* name) { return TLSeekNodeByName(scene->GetLayout(), name); }
    // The argument is a row of the result panel, not a chair; rows are counted from the banker.
    // The row is found first, because its children bear the same names as those of the other rows.
    gx::Node* Row(int u, const char* child) {
        char name[16];
        std::snprintf(name, sizeof name, "EndPanel%d", u);
        return TLSeekNodeByName(TLSeekNodeByName(scene->ResultPanel(), name), child);
    }
    static bool Shown(gx::Node* n) { return n && n->isVisible(); }
    static std::string Text(gx::Node* n) {
        auto* t = dynamic_cast<gx::ui::Text*>(n);
        // A missing node and a node of another type both end here, since the cast of a null
        // pointer is null too.
        return t ? t->getString() : "<none>";
    }
    static std::string Picture(gx::Node* n) {
        auto* i = dynamic_cast<gx::ui::ImageView*>(n);
        return i ? i->getTextureFile() : "<none>";
    }
    std::vector<std::string> Heard() {
        std::vector<std::string> out;
        // Keeps the effects in the order they were played. The journal runs on until it is
        // cleared, so tests clear it right before the record they listen to.
        for (const auto& e : gx::Audio::instance().journal())
            if (e.kind == gx::AudioEvent::Kind::PlayEffect) out.push_back(e.path);
        return out;
    }
    // Config, a start naming `magic`, the deal and the start of play.
    void Start(uint16_t banker, const Bytes& own, uint8_t magic) {
        // The order matters: times, then banker and magic tile, then the hand, then the start of
        // play. Later tests rely on two of these numbers: 15 seconds for a turn and 8 for an
        // offer.
        ASSERT_TRUE(Feed(100, srv::gameConfig(10, 20, 10, 15, 8, 0)));
        ASSERT_TRUE(Feed(101, srv::rirOdazGameStart(banker, magic)));
        ASSERT_TRUE(Feed(102, srv::startSend(own)));
        std::array<uint8_t, 4> counts{};
        for (uint16_t c = 0; c < scene->PlayerCount(); ++c)
            counts[c] = c == banker ? 14 : 13;
        // The own count comes from the hand itself, so a test in which chair 0 is banker has to
        // pass 14 tiles.
        counts[me_] = static_cast<uint8_t>(own.size());
        ASSERT_TRUE(Feed(103, srv::startOut(banker, counts, own, {})));
    }
    // Deliberately unsorted, with 0x37 in front and a single 0x05, so that the sorting and the
    // place of the magic tile can be seen.
    const Bytes kHand = {0x37, 0x03, 0x05, 0x07, 0x31, 0x11, 0x12, 0x13, 0x21, 0x22, 0x23, 0x24, 0x25};
};

TEST_F(RirOdaz, TheMagicTileOfTheStartSortsTheHandAndShowsInTheCounterPanel) {
    struct Case {
        uint8_t magic;
        // With magic 0x05 the magic tile comes first and 0x37 moves into the place between 0x03
        // and 0x07 that 0x05 would have had. Without a magic tile 0x05 stands there itself and
        // 0x37 drops out of the first five.
        Bytes firstFive; // of the dealt hand, sorted
        // Serves two checks: whether the logic takes the byte as a magic tile and whether its
        // picture appears.
        bool goldShown;
    } const cases[] = {
        {0x05, {0x05, 0x03, 0x37, 0x07, 0x11}, true},
        {0xFF, {0x03, 0x05, 0x07, 0x11, 0x12}, false},
        {0x49, {0x03, 0x05, 0x07, 0x11, 0x12}, false}, // not a tile
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.magic));
        ASSERT_NO_FATAL_FAILURE(Build(0));
        ASSERT_TRUE(Feed(100, srv::gameConfig(10, 20, 10, 15, 8, 0)));
        ASSERT_TRUE(Feed(101, srv::rirOdazGameStart(1, c.magic)));
        ASSERT_TRUE(Feed(102, srv::startSend(kHand)));
        EXPECT_EQ(Bytes(scene->OwnHand(), scene->OwnHand() + 5), c.firstFive);
        EXPECT_EQ(scene->GameLogic().IsMagicCard(c.magic), c.goldShown);
        std::array<uint8_t, 4> counts{13, 14, 13, 13};
        ASSERT_TRUE(Feed(103, srv::startOut(1, counts, kHand, {})));
        EXPECT_EQ(Shown(Find("GoldCard")), c.goldShown);
        if (c.goldShown) {
            // The picture's number is nine per suit plus the rank: 0x05 is suit 0, rank 5, so 5.
            EXPECT_EQ(Picture(TLSeekNodeByName(Find("GoldCard"), "Card")), "card_mj/mjcard/5.png");
        }
    }
}

TEST_F(RirOdaz, EveryGangsFourthTileShowsItsFaceOnTheBackgroundItsSlotHas) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(Start(1, kHand, 0x35));
    std::string layout[4], layoutRow[4];
    for (uint16_t chair = 0; chair < 4; ++chair) {
        // The pictures are noted before any weave exists, as the reference for the backgrounds
        // compared below. Seat and result row are two different mappings of the same chair, so
        // both are asked from the scene.
        layout[chair] = Picture(scene->WeaveSlot(scene->SwitchViewChairID(chair), 0, 3));
        layoutRow[chair] = Picture(scene->ResultWeaveSlot(scene->ResultRow(chair), 0, 3));
    }
    // Concealed gangs at chairs 1 and 2 (chair 2 with an open weave after it), a gang on chair 1's
    // discard at chair 3.
    ASSERT_TRUE(Feed(107, srv::operateResult(1, 1, 0x10, 0x21, 0)));
    // Chair and provider are equal, which makes the gang a concealed one; the last argument is the
    // weave's index, 1 for the peng that follows at this chair.
    ASSERT_TRUE(Feed(107, srv::operateResult(2, 2, 0x10, 0x22, 0)));
    ASSERT_TRUE(Feed(107, srv::operateResult(2, 1, 0x08, 0x23, 1)));
    ASSERT_TRUE(Feed(107, srv::operateResult(3, 1, 0x10, 0x24, 0)));
    // Indexed by seat on the screen, not by chair: the backs of the tiles differ with the side
    // they lie on.
    const char* const down[4] = {"card_mj/card23.png", "card_mj/card14.png", "card_mj/card13.png",
                                 "card_mj/card14.png"};
    for (uint16_t chair = 1; chair < 4; ++chair) {
        SCOPED_TRACE(chair);
        const uint16_t seat = scene->SwitchViewChairID(chair);
        const int row = scene->ResultRow(chair);
        gx::Node* fourth = scene->WeaveSlot(seat, 0, 3);
        gx::Node* rowFourth = scene->ResultWeaveSlot(row, 0, 3);
        EXPECT_TRUE(Shown(TLSeekNodeByName(fourth, "Card")));
        EXPECT_TRUE(Shown(TLSeekNodeByName(rowFourth, "Card")));
        // The fourth tile must show its face without having its background exchanged for the back
        // used on the other three.
        EXPECT_EQ(Picture(fourth), layout[chair]);
        EXPECT_EQ(Picture(rowFourth), layoutRow[chair]);
        // Chair 3 took its fourth tile from chair 1's discard, so that gang has no tiles lying
        // face down to check.
        if (chair == 3) continue;
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(Picture(scene->WeaveSlot(seat, 0, k)), down[seat]) << k;
            EXPECT_FALSE(Shown(TLSeekNodeByName(scene->WeaveSlot(seat, 0, k), "Card"))) << k;
            EXPECT_FALSE(Shown(TLSeekNodeByName(scene->ResultWeaveSlot(row, 0, k), "Card"))) << k;
        }
    }
}

TEST_F(RirOdaz, TheWallAfterTheDealCountsTheDeckOf136) {
    for (uint16_t chairs : {2, 3, 4}) {
        ASSERT_NO_FATAL_FAILURE(Build(0, chairs));
        // Chair 0 is both the local player and the banker, hence 14 tiles.
        ASSERT_NO_FATAL_FAILURE(Start(0, Bytes(14, 0x11), 0x05));
        // Thirteen tiles per chair and one more for the banker: 136 - 13 * 4 - 1 = 83 for four
        // chairs, 109 for two.
        EXPECT_EQ(scene->LeftCount(), 136 - 13 * chairs - 1) << chairs;
    }
}

TEST_F(RirOdaz, FlowersTheServerSendsAreKeptButNeitherShownNorVoiced) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(Start(1, kHand, 0x05));
    ASSERT_TRUE(Feed(104, srv::outCard(1, 0x29, 0)));
    const uint8_t left = scene->LeftCount();
    // Cleared after the banker's discard, whose own voice would otherwise count as a sound heard
    // here.
    gx::Audio::instance().clearJournal();
    // The local player gives up 0x37 and draws 0x41 for it; the next record lets chair 1 draw the
    // flower 0x42. Each draw takes one tile from the wall, which explains the 2 missing below.
    ASSERT_TRUE(Feed(120, srv::replaceCard(0, 0x37, 0x41, true)));
    ASSERT_TRUE(Feed(105, srv::sendCard(1, 1, 0x42, 13, false)));
    EXPECT_EQ(scene->FlowerCount(0), 1);
    EXPECT_EQ(scene->FlowerCount(1), 1);
    EXPECT_EQ(scene->LeftCount(), left - 2);
    // The dealt hand had one 0x37, so a count of 0 shows that the tile really left the hand.
    EXPECT_EQ(std::count(scene->OwnHand(), scene->OwnHand() + 13, 0x37), 0);
    EXPECT_EQ(scene->FlowerSlot(0, 0), nullptr) << "no flower panels";
    EXPECT_TRUE(Heard().empty()) << "no flower voice";
}

TEST_F(RirOdaz, TheMenuOpensForANamedChairAndThePassAnswersOnlyADiscard) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(Start(1, kHand, 0x05));
    // An offer of no tile opens while the notify names a chair, and closes without one.
    ASSERT_TRUE(Feed(106, srv::operateNotify(0, 0x10, 0, 0)));
    // The chair alone is enough to open the menu, as the tile is 0 here. Further down a notify
    // with no chair but with tile 0x13 opens it as well; with neither it closes.
    EXPECT_TRUE(Shown(Find("PanelOperateNotify")));
    ASSERT_TRUE(Feed(106, srv::operateNotify(0xFFFF, 0x10, 0, 0)));
    EXPECT_FALSE(Shown(Find("PanelOperateNotify")));
    // Own turn: the pass closes the menu and sends nothing, whatever the draw's answer flag says.
    ASSERT_TRUE(Feed(105, srv::sendCard(0, 0xFFFF, 0x25, 14, true)));
    ASSERT_TRUE(Feed(106, srv::operateNotify(0, 0x10, 0x25, 0)));
    ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(Find("PanelOperateNotify"), "BtnNull")));
    EXPECT_FALSE(Shown(Find("PanelOperateNotify")));
    // The menu is gone but no message 2 went out. This also makes the single message counted at
    // the end the one sent by the second pass.
    EXPECT_TRUE(frame.of(2).empty());
    // Against another chair's discard it answers the pass.
    ASSERT_TRUE(Feed(104, srv::outCard(0, 0x25, 13)));
    // The own discard ends the local turn, and chair 1's discard then gives the pass something to
    // answer.
    ASSERT_TRUE(Feed(104, srv::outCard(1, 0x13, 0)));
    ASSERT_TRUE(Feed(106, srv::operateNotify(0xFFFF, 0x08, 0x13, 0)));
    ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(Find("PanelOperateNotify"), "BtnNull")));
    ASSERT_EQ(frame.of(2).size(), 1u);
    EXPECT_EQ(frame.of(2)[0].data, (Bytes{0, 0, 0xFF}));
}

TEST_F(RirOdaz, TheWinRecordLaysHandsOpenAndPicksItsVoiceAtOnce) {
    struct Case {
        const char* name;
        // Compared with 100 before the flags are looked at: 120 with flags 0x440 gives the lazi
        // voice, while 20 with the same flags gives the one for 0x400.
        uint16_t value;
        // Bits that may be combined: 0x440 holds 0x400 and 0x40, and 0x41 holds 0x40 and 0x01.
        // Where two bits have a voice, one voice is still expected.
        uint32_t flags;
        std::vector<std::string> voices; // of the winner, a woman (chair 0)
    } const cases[] = {
        {"a value of 100 or more", 120, 0x440, {"Game/RirOdaz_MJ/sound/woman/chr_lazi.mp3"}},
        {"0x400 before 0x40", 20, 0x440, {"Game/RirOdaz_MJ/sound/woman/chr_wude.mp3"}},
        {"0x40", 20, 0x41, {"Game/RirOdaz_MJ/sound/woman/chr_duidui.mp3"}},
        {"0x20", 20, 0x21, {"Game/RirOdaz_MJ/sound/woman/chr_kandang.mp3"}},
        {"a plain win without hu voices", 20, 0x02, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Build(0));
        ASSERT_NO_FATAL_FAILURE(Start(1, kHand, 0x05));
        gx::Audio::instance().clearJournal();
        srv::HuValues h;
        h.provider = 1;
        h.tile = 0x13;
        h.value[0] = c.value;
        h.flags[0] = c.flags;
        h.hands[0] = Bytes(14, 0x12);
        h.hands[1] = Bytes(13, 0x21);
        // No time is advanced between the record and the checks, so a voice started later by a
        // timer would be missed and the case would fail.
        ASSERT_TRUE(Feed(108, srv::huResultValues(h)));
        EXPECT_EQ(scene->HuFlags(0), c.flags);
        std::vector<std::string> voices;
        // The filter leaves out general effects and keeps the winner's voices alone.
        for (const std::string& f : Heard())
            if (f.find("/sound/woman/") != std::string::npos) voices.push_back(f);
        EXPECT_EQ(voices, c.voices);
    }
}

TEST_F(RirOdaz, TileVoicesStopAtTheWhiteDragonAndEveryGangSaysGang) {
    // "gang_an" has files in the list but no voice uses them.
    SoundList("<key>w1</key><integer>3</integer><key>z7</key><integer>2</integer><key>gang</key><integer>2</integer>"
              "<key>gang_an</key><integer>3</integer><key>peng</key><integer>1</integer>");
    struct Case {
        const char* name;
        uint16_t sub;
        Bytes record;
        // The numbers handed out for the choice of a file. The number 0 picks the plain name and a
        // higher one is appended: 2 gives w1_2.mp3, 0 gives gang.mp3. A voice with one file or
        // none has no number scripted.
        std::vector<long> random;
        std::vector<std::string> voices; // of the man at chair 1
        // How often the general operation sound plays: once for a gang or a peng, not for a
        // discard, nor for the chi that has no voice files.
        size_t opSounds;
    } const cases[] = {
        {"w1 with three files", 104, srv::outCard(1, 0x01, 0), {2}, {"man/w1_2.mp3"}, 0},
        {"the white dragon is z7", 104, srv::outCard(1, 0x37, 0), {1}, {"man/z7_1.mp3"}, 0},
        {"the first flower is silent", 104, srv::outCard(1, 0x41, 0), {}, {}, 0},
        {"the last flower is silent", 104, srv::outCard(1, 0x48, 0), {}, {}, 0},
        {"a concealed gang", 107, srv::operateResult(1, 1, 0x10, 0x25, 0), {1}, {"man/gang_1.mp3"}, 1},
        {"an exposed gang", 107, srv::operateResult(1, 0, 0x10, 0x25, 0), {0}, {"man/gang.mp3"}, 1},
        {"a peng with one file", 107, srv::operateResult(1, 0, 0x08, 0x25, 0), {}, {"man/peng.mp3"}, 1},
        {"a chi without files says nothing", 107, srv::operateResult(1, 0, 0x01, 0x25, 0), {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Build(0));
        ASSERT_NO_FATAL_FAILURE(Start(1, kHand, 0x05));
        qmtest::ScriptedRandom random(c.random);
        // Installed after the start of the hand, so the scripted numbers are still unused when the
        // tested record arrives.
        gx::setRandomSource(&random);
        gx::Audio::instance().clearJournal();
        ASSERT_TRUE(Feed(c.sub, c.record));
        const std::vector<std::string> heard = Heard();
        std::vector<std::string> voices, expected;
        // Voices of both folders are collected, so a line spoken by the wrong one shows up as a
        // mismatch.
        for (const std::string& f : heard)
            if (f.find("/sound/woman/") != std::string::npos || f.find("/sound/man/") != std::string::npos)
                voices.push_back(f);
        for (const std::string& v : c.voices)
            expected.push_back("Game/RirOdaz_MJ/sound/" + v);
        EXPECT_EQ(voices, expected);
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "majiang/sound/op.mp3"),
                  static_cast<std::ptrdiff_t>(c.opSounds));
        // The scripted source dies at the end of this round and must be taken out before that.
        gx::setRandomSource(nullptr);
    }
}

TEST_F(RirOdaz, TheStartOfPlayReadsNoFlowers) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_TRUE(Feed(100, srv::gameConfig(10, 20, 10, 15, 8, 0)));
    ASSERT_TRUE(Feed(101, srv::rirOdazGameStart(1, 0x05)));
    ASSERT_TRUE(Feed(102, srv::startSend(kHand)));
    // Gives chair 1 one real flower, 0x41, before the start of play. It must survive the different
    // flowers that the start record names for the same chair.
    ASSERT_TRUE(Feed(120, srv::replaceCard(1, 0x41, 0x22, true)));
    const std::array<uint8_t, 4> counts{13, 14, 13, 13};
    // The flower fields name flowers the server never replaced, and a count no row could hold.
    Bytes start = srv::startOut(1, counts, kHand, {Bytes{}, Bytes{0x42, 0x43}, Bytes{}, Bytes{}});
    // Overwrites chair 2's byte in the row of flower counts; a reader of that field would report 9
    // flowers there instead of 0.
    start[offsetof(mjt::MJ_CMD_S_StartOut, flowerCount) + 2] = 9;
    ASSERT_TRUE(Feed(103, start));
    EXPECT_EQ(scene->GameStatus(), mjt::GS_MJ_PLAY);
    EXPECT_EQ(scene->CurrentChair(), 1);
    EXPECT_EQ(scene->FlowerCount(1), 1);
    EXPECT_EQ(scene->Flowers(1)[0], 0x41);
    EXPECT_EQ(scene->FlowerCount(2), 0);
    // Only the bytes read are needed: the chair, the counts and the own hand.
    const size_t read = offsetof(mjt::MJ_CMD_S_StartOut, flowerCount);
    for (size_t size : {read, read - 1}) {
        SCOPED_TRACE(size);
        ASSERT_NO_FATAL_FAILURE(Build(0));
        ASSERT_TRUE(Feed(100, srv::gameConfig(10, 20, 10, 15, 8, 0)));
        ASSERT_TRUE(Feed(101, srv::rirOdazGameStart(1, 0x05)));
        ASSERT_TRUE(Feed(102, srv::startSend(kHand)));
        EXPECT_EQ(Feed(103, Cut(srv::startOut(1, counts, kHand, {}), size)), size == read);
        // A refused record leaves the table in the dealing state it had reached.
        EXPECT_EQ(scene->GameStatus(), size == read ? mjt::GS_MJ_PLAY : mjt::GS_MJ_DEAL);
    }
}

TEST_F(RirOdaz, RecordsShorterThanTheirLayoutsAreRefusedAndChangeNothing) {
    srv::HuValues h;
    h.provider = 1;
    h.tile = 0x13;
    // Set so that a record applied in part would leave a trace: the check below expects the flags
    // to stay 0.
    h.flags[0] = 1;
    h.hands[0] = Bytes(14, 0x12);
    srv::RirOdazEnd e;
    e.endKind = 1;
    struct Case {
        uint16_t sub;
        Bytes record;
    } const cases[] = {
        {108, Cut(srv::huResultValues(h), 86)},
        {109, Cut(srv::rirOdazGameEnd(e), 242)},
        {101, Cut(srv::rirOdazGameStart(0, 0x05), 18)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sub);
        ASSERT_NO_FATAL_FAILURE(Build(0));
        // Starts with magic 0x07 while the shortened start record names 0x05, so the later check
        // of the magic byte can tell whether anything of that record was taken over.
        ASSERT_NO_FATAL_FAILURE(Start(1, kHand, 0x07));
        EXPECT_FALSE(Feed(c.sub, c.record));
        EXPECT_EQ(scene->GameStatus(), mjt::GS_MJ_PLAY);
        EXPECT_EQ(scene->HuFlags(0), 0u);
        EXPECT_EQ(scene->MagicByte(), 0x07);
        EXPECT_FALSE(Shown(scene->ResultPanel()));
    }
    // A providing chair off the table.
    ASSERT_NO_FATAL_FAILURE(Build(0, 3));
    ASSERT_NO_FATAL_FAILURE(Start(1, Bytes(13, 0x11), 0x07));
    e.provider = 3;
    EXPECT_FALSE(Feed(109, srv::rirOdazGameEnd(e)));
    EXPECT_EQ(scene->GameStatus(), mjt::GS_MJ_PLAY);
}

class RirOdazEnd : public RirOdaz {
protected:
    // Chair 1 is the banker, on which the row numbers used by the tests below depend. The end
    // record arrives directly after the start of play.
    void End(const srv::RirOdazEnd& e) {
        ASSERT_NO_FATAL_FAILURE(Build(0));
        ASSERT_NO_FATAL_FAILURE(Start(1, kHand, 0x05));
        ASSERT_TRUE(Feed(109, srv::rirOdazGameEnd(e)));
    }
    // Reads the flags to choose the size of each hand, 14 tiles for a winner and 13 for the rest,
    // so the flags must be filled in before this call.
    static srv::RirOdazEnd Hands(srv::RirOdazEnd e) {
        for (int c = 0; c < 4; ++c)
            e.hands[c] = Bytes(e.flags[c] ? 14 : 13, 0x12);
        return e;
    }
};

TEST_F(RirOdazEnd, BadgesMarkWinnersTheDiscarderAndTheContractingChair) {
    // Rows: banker 1 first, then chairs 0, 3, 2.
    const int rowOf[4] = {1, 0, 3, 2};
    struct Case {
        const char* name;
        uint8_t endKind;
        // 0xFFFF means that no chair is named. A provider that is itself the winner makes a
        // self-drawn win, as in the case with provider 3.
        uint16_t provider, contract;
        std::array<uint32_t, 4> flags;
        // One badge per chair, so a chair with two roles shows one of them: a discarder who is
        // also the contracting chair gets the contracting badge. A drawn hand still shows that
        // badge if the record names such a chair.
        std::array<const char*, 4> badges; // by chair; "" hidden
    } const cases[] = {
        {"drawn hand", 1, 0xFFFF, 0xFFFF, {}, {"", "", "", ""}},
        {"drawn hand naming a contracting chair", 1, 0xFFFF, 2, {}, {"", "", "majiang/end_chengbao.png", ""}},
        {"self-drawn with a contracting chair",
         0,
         3,
         1,
         {0, 0, 0, 1},
         {"", "majiang/end_chengbao.png", "", "majiang/end_zimo.png"}},
        {"discard by the contracting chair",
         0,
         2,
         2,
         {1, 0, 0, 0},
         {"majiang/end_hu.png", "", "majiang/end_chengbao.png", ""}},
        {"discard with another contracting chair",
         0,
         2,
         3,
         {1, 0, 0, 0},
         {"majiang/end_hu.png", "", "majiang/end_pao.png", "majiang/end_chengbao.png"}},
        {"two winners on one discard",
         0,
         2,
         0xFFFF,
         {1, 0, 0, 1},
         {"majiang/end_hu.png", "", "majiang/end_pao.png", "majiang/end_hu.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        srv::RirOdazEnd e;
        e.endKind = c.endKind;
        e.provider = c.provider;
        e.contract = c.contract;
        e.tile = 0x12;
        for (int k = 0; k < 4; ++k)
            e.flags[k] = c.flags[k];
        ASSERT_NO_FATAL_FAILURE(End(Hands(e)));
        // The sign for a drawn hand depends on the end kind, not on the lack of winners' flags.
        EXPECT_EQ(Shown(TLSeekNodeByName(scene->ResultPanel(), "liuju")), c.endKind == 1);
        for (int chair = 0; chair < 4; ++chair) {
            const int u = rowOf[chair];
            const std::string badge = c.badges[chair];
            EXPECT_EQ(Shown(Row(u, "chengbao")), !badge.empty()) << chair;
            if (!badge.empty()) {
                EXPECT_EQ(Picture(Row(u, "chengbao")), badge) << chair;
            }
            EXPECT_EQ(Shown(Row(u, "win_bg")), c.flags[chair] != 0) << chair;
            char name[16];
            std::snprintf(name, sizeof name, "EndPanel%d", u);
            // Checked without advancing the time after the record: winners' rows stand at 1334 and
            // the others on the opposite side at -1334.
            EXPECT_FLOAT_EQ(TLSeekNodeByName(scene->ResultPanel(), name)->getPosition().x,
                            c.flags[chair] ? 1334.f : -1334.f)
                << chair;
        }
    }
}

TEST_F(RirOdazEnd, TaiAndHuItemsWithTheCappedSum) {
    srv::RirOdazEnd e;
    e.provider = 0;
    e.tile = 0x12;
    e.flags[0] = 1;
    // Above the cap of 100, so the text gives 100 and says it is capped. The two items of this
    // chair add up to just 30, which shows that the total is taken from the record and not summed.
    e.huTotal[0] = 130;
    // Items are numbered from 1 in the text, so index 1 is item 2. In the expected string the
    // item's number and its value stand side by side: 21 is item 2 with value 1, and 53 is item 5
    // with value 3.
    e.taiItems[0][1] = 1; // item 2
    e.taiItems[0][4] = 3; // item 5
    e.huItems[0][0] = 10; // item 1
    e.huItems[0][3] = 20; // item 4
    // Chair 2 has no win flags and yet gets its details shown, because its total is not zero.
    e.huTotal[2] = 40;
    e.huItems[2][6] = 40;
    e.huItems[3][0] = 5; // items without a total stay hidden
    ASSERT_NO_FATAL_FAILURE(End(Hands(e)));
    EXPECT_EQ(Text(Row(1, "TaiCount")), "台项21台 台项53台 ");
    EXPECT_EQ(Text(Row(1, "TotalHuCount")), "胡项110 胡项420 (合计100胡 封顶)");
    // Row 3 belongs to chair 2; index 6 is item 7 with value 40, and 40 is below the cap.
    EXPECT_EQ(Text(Row(3, "TotalHuCount")), "胡项740 (合计40胡)");
    EXPECT_TRUE(Shown(Row(3, "R_Panel_Detail")));
    EXPECT_FALSE(Shown(Row(2, "R_Panel_Detail")));
    EXPECT_FALSE(Shown(Row(0, "R_Panel_Detail")));
}

TEST_F(RirOdaz, SnapshotsBringTheMagicTileAndThePlayingTableWithoutFlowers) {
    srv::Snapshot s;
    s.banker = 1;
    s.ownHand = {0x05, 0x11, 0x12, 0x13, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x31, 0x32, 0x33};
    struct Case {
        uint8_t status;
        Bytes record;
    } const cases[] = {
        {101, srv::rirOdazStatusDice(s, 0x15)},
        {102, srv::rirOdazStatusDeal(s, 0x15)},
        {103, srv::rirOdazStatusFlower(s, 0x15)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        ASSERT_NO_FATAL_FAILURE(Build(0));
        // The scene takes a pointer to bytes it may change, and the cases are const, so each call
        // works on its own copy.
        Bytes copy = c.record;
        ASSERT_TRUE(
            scene->OnSocketSubGameScene(c.status, false, copy.data(), static_cast<uint16_t>(copy.size())));
        EXPECT_EQ(scene->MagicByte(), 0x15);
        EXPECT_TRUE(scene->GameLogic().IsMagicCard(0x15));
    }
    // The playing table as it stood.
    s.current = 0;
    s.leftCount = 50;
    // Chair 2 holds 10 tiles because three lie in its weave; the local player holds 14 and is to
    // discard.
    s.handCount = {14, 13, 10, 13};
    s.discards[1] = {0x21, 0x22};
    s.weaves[2] = {{0x08, 0x31, 1, 1}};
    // Mask 0x80 offers the win, so the menu must be open, and the 3 set in tai below must appear
    // on its button.
    s.offerMask = 0x80;
    s.offerTile = 0x25;
    s.tai = 3;
    s.elapsedMs = 4500;
    s.trustee = {0, 0, 1, 0};
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_TRUE(Feed(100, srv::gameConfig(10, 20, 10, 15, 8, 0)));
    Bytes play = srv::rirOdazStatusPlay(s, 0x15);
    ASSERT_EQ(play.size(), mahjong::kRirOdazStatusPlaySize);
    // The buffer is whole and just the stated length is too small, so the refusal rests on the
    // length. The same bytes are accepted next with their full size.
    EXPECT_FALSE(scene->OnSocketSubGameScene(104, false, play.data(), 414));
    ASSERT_TRUE(scene->OnSocketSubGameScene(104, false, play.data(), static_cast<uint16_t>(play.size())));
    EXPECT_EQ(scene->GameStatus(), mjt::GS_MJ_PLAY);
    EXPECT_EQ(scene->CurrentChair(), 0);
    EXPECT_EQ(scene->FlowerChair(), mjt::kNoChair);
    EXPECT_EQ(scene->LeftCount(), 50);
    EXPECT_EQ(scene->DiscardCount(1), 2);
    EXPECT_EQ(scene->WeaveCount(2), 1);
    EXPECT_EQ(scene->Weaves(2)[0].centreCard, 0x31);
    EXPECT_EQ(scene->HandCount(2), 10);
    EXPECT_TRUE(scene->Trustee(2));
    EXPECT_TRUE(scene->TouchCardEnabled());
    EXPECT_TRUE(Shown(Find("PanelOperateNotify")));
    EXPECT_EQ(Text(TLSeekNodeByName(Find("BtnHu"), "taishu")), "3胡");
    EXPECT_EQ(scene->ClockChair(), 0);
    // 4500 ms count as 4 whole seconds. The own turn uses the 15 seconds of a turn even with an
    // offer open; the 8 seconds apply when there is no current chair, as the next test shows.
    EXPECT_EQ(scene->ClockSeconds(), 15 - 4);
    EXPECT_TRUE(scene->GameLogic().IsMagicCard(0x15));
    // Magic 0x15 is suit 1, rank 5: 9 + 5 = 14.
    EXPECT_EQ(Picture(TLSeekNodeByName(Find("GoldCard"), "Card")), "card_mj/mjcard/14.png");
}


TEST_F(RirOdaz, APlayingSnapshotKeepsItsReplaceTileChairAndStartsNoClockForIt) {
    struct Case {
        const char* name;
        // Both chairs come from the record. The chair replacing a tile may be the current one or
        // another; either way the clock stays off.
        uint16_t current, replacing;
        uint8_t mask;
        // Rounded down to seconds and taken from the allowed time. If nothing is left, as with
        // 15000 ms of a 15 second turn or 8000 ms of an 8 second offer, no clock starts.
        uint32_t elapsedMs;
        // For an offer without a current chair the clock runs for the local player, chair 0, who
        // has to answer it.
        uint16_t clockChair; // 0xFFFF: no clock
        int seconds;
    } const cases[] = {
        {"a current chair's turn", 1, mjt::kNoChair, 0, 4500, 1, 15 - 4},
        {"a chair replacing a tile", 1, 1, 0, 4500, mjt::kNoChair, 0},
        {"another chair replacing", 2, 3, 0, 1000, mjt::kNoChair, 0},
        {"the turn's time spent", 1, mjt::kNoChair, 0, 15000, mjt::kNoChair, 0},
        {"an offer without a current chair", mjt::kNoChair, mjt::kNoChair, 0x08, 3000, 0, 8 - 3},
        {"an offer's time spent", mjt::kNoChair, mjt::kNoChair, 0x08, 8000, mjt::kNoChair, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        srv::Snapshot s;
        s.banker = 1;
        s.current = c.current;
        s.flowerChair = c.replacing;
        s.leftCount = 50;
        s.handCount = {13, 14, 13, 13};
        s.ownHand = {0x05, 0x11, 0x12, 0x13, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x31, 0x32};
        s.offerMask = c.mask;
        s.offerTile = c.mask ? 0x25 : 0;
        // An offer needs a discard to refer to, so chair 2 is given the tile 0x25 that the offer
        // names; without an offer the two fields stay empty.
        s.outChair = c.mask ? 2 : mjt::kNoChair;
        s.outTile = c.mask ? 0x25 : 0;
        s.elapsedMs = c.elapsedMs;
        ASSERT_NO_FATAL_FAILURE(Build(0));
        ASSERT_TRUE(Feed(100, srv::gameConfig(10, 20, 10, 15, 8, 0)));
        Bytes play = srv::rirOdazStatusPlay(s, 0x15);
        ASSERT_TRUE(scene->OnSocketSubGameScene(104, false, play.data(), static_cast<uint16_t>(play.size())));
        // The chairs are checked in every case, so a missing clock cannot hide a chair that was
        // lost on the way.
        EXPECT_EQ(scene->FlowerChair(), c.replacing);
        EXPECT_EQ(scene->CurrentChair(), c.current);
        if (c.clockChair == mjt::kNoChair) {
            EXPECT_EQ(scene->ClockId(), 0);
        } else {
            // A turn and an offer run under the same clock id; they differ in the chair and the
            // seconds.
            EXPECT_EQ(scene->ClockId(), mjt::CLOCK_TURN);
            EXPECT_EQ(scene->ClockChair(), c.clockChair);
            EXPECT_EQ(scene->ClockSeconds(), c.seconds);
        }
    }
}

} // namespace
} // namespace mjtest
