// RaroRuz at the table: the seats of two, three and four players (three keep four places with the one
// the server leaves empty), the winds and seat wind pictures that skip the empty wind, the 22-byte start,
// the hu marks and voices of the win, the end's items, sums and badges, and the snapshots with their
// facing chair.
#include "core/util/node_search.h"
#include "engine/audio.h"
#include "engine/files.h"
#include "engine/widgets/widget.h"
#include "games/mahjong/raroruz/raroruz_mj_scene.h"
#include "tests/games/mahjong_template/deal_probe.h"
#include "tests/support/scripted_random.h"
#include "tests/games/mahjong_template/table_fixture.h"
#include "tests/support/mj_raroruz_records.h"

namespace mjtest {
namespace {

using RaroRuzTable =
    MJTableOf<mahjong::CRaroRuzMJScene, mahjong::kRaroRuzKind, &mahjong::registerRaroRuzGameKinds>;

class RaroRuz : public RaroRuzTable {
protected:
    // The random source and the file overlay are shared by the whole process. A test that stops at
    // a failed assertion may leave the source pointing at its own local object, so both are
    // cleared here for the next test.
    void TearDown() override {
        gx::setRandomSource(nullptr);
        gx::FileUtils::instance().clearOverlay();
    }
    // The same sound list for the woman and the man.
    static void SoundList(const std::string& entries) {
        // Each entry gives a sound's name and the number of its variants, which the table reads
        // when it picks a tile's voice.
        const std::string plist = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>" +
                                  entries + "</dict></plist>";
        for (const char* g : {"woman", "man"})
            gx::FileUtils::instance().addOverlayFile(std::string("Game/RaroRuz_MJ/sound/") + g + "/sound.plist",
                                                        plist);
    }
    // The fixture's users have the ids 2000 plus their chair, so chair 1 is user 2001.
    static void SetGender(uint16_t chair, uint8_t gender) {
        CGlobalUnits::getInstance()->m_RoomUserMap[2000 + chair].cbGender = gender;
    }
    // Takes a view, not a chair; callers convert with SwitchViewChairID first.
    gx::Node* Seat(uint16_t v, const char* child) { return TLSeekNodeByName(scene->SeatPanel(v), child); }
    // Rows are numbered from the banker backwards: with banker 1 at four players, rows 0 to 3 are
    // chairs 1, 0, 3 and 2.
    gx::Node* Row(int u, const char* child) {
        char name[16];
        std::snprintf(name, sizeof name, "EndPanel%d", u);
        return TLSeekNodeByName(TLSeekNodeByName(scene->ResultPanel(), name), child);
    }
    static bool Shown(gx::Node* n) { return n && n->isVisible(); }
    // A missing node or one of another type gives a text that no expectation uses, so the
    // comparison fails with a readable message instead of reading through null.
    static std::string Text(gx::Node* n) {
        auto* t = dynamic_cast<gx::ui::Text*>(n);
        return t ? t->getString() : "<none>";
    }
    static std::string Picture(gx::Node* n) {
        auto* i = dynamic_cast<gx::ui::ImageView*>(n);
        return i ? i->getTextureFile() : "<none>";
    }
    // The spoken files in the order they were played, without other effects such as the operation
    // sound. Looking for "man/" finds both genders, since "woman/" ends in it.
    std::vector<std::string> Voices() {
        std::vector<std::string> out;
        for (const auto& e : gx::Audio::instance().journal())
            if (e.kind == gx::AudioEvent::Kind::PlayEffect &&
                e.path.rfind("Game/RaroRuz_MJ/sound/", 0) == 0 && e.path.find("man/") != std::string::npos)
                out.push_back(e.path);
        return out;
    }
    // Brings the table into play by feeding config, start, deal and first turn without letting
    // time pass. The dice and the deal are not played out, so tests of the deal itself feed the
    // records on their own.
    void Start(uint16_t banker, uint8_t empty, uint16_t facing, const Bytes& own, uint8_t magic = 0x35) {
        ASSERT_TRUE(Feed(100, srv::gameConfig(10, 20, 10, 15, 8, 0)));
        ASSERT_TRUE(Feed(101, srv::raroRuzGameStart(banker, empty, facing, magic)));
        ASSERT_TRUE(Feed(102, srv::startSend(own)));
        std::array<uint8_t, 4> counts{};
        for (uint16_t c = 0; c < scene->PlayerCount(); ++c)
            counts[c] = c == banker ? 14 : 13;
        // The own count follows the hand that was passed, even for a banker: an own banker with 13
        // tiles is announced with 13 and not 14, so count and tiles agree.
        counts[me_] = static_cast<uint8_t>(own.size());
        ASSERT_TRUE(Feed(103, srv::startOut(banker, counts, own, {})));
    }
};

// At three players the empty place lies opposite the facing chair. With own chair 0 and facing
// chair 1, the chairs take views 0, 1 and 2, so the facing chair is at view 1 and view 3 stays
// empty.
TEST_F(RaroRuz, SeatsForTwoThreeAndFourPlayers) {
    constexpr uint16_t N = mjt::kNoChair;
    struct Case {
        uint16_t players, facing, own;
        std::array<uint16_t, 4> views; // of chairs 0 to 3
        uint16_t emptyView;            // N: none
    } const cases[] = {
        {3, 0, 0, {0, 1, 3, N}, 2}, {3, 0, 1, {3, 0, 2, N}, 1}, {3, 0, 2, {1, 2, 0, N}, 3},
        {3, 1, 0, {0, 1, 2, N}, 3}, {3, 1, 1, {3, 0, 1, N}, 2}, {3, 1, 2, {2, 3, 0, N}, 1},
        {3, 2, 0, {0, 2, 3, N}, 1}, {3, 2, 1, {2, 0, 1, N}, 3}, {3, 2, 2, {1, 3, 0, N}, 2},
        {2, 0, 0, {0, 2, N, N}, N}, {2, 0, 1, {2, 0, N, N}, N}, {4, 0, 1, {3, 0, 1, 2}, N},
        {4, 2, 3, {1, 2, 3, 0}, N},
        // Two players have no empty place: a facing chair the table does not have changes nothing.
        {2, 2, 0, {0, 2, N, N}, N}, {2, 3, 1, {2, 0, N, N}, N},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.players << " players, facing " << c.facing << ", own " << c.own);
        ASSERT_NO_FATAL_FAILURE(Build(c.own, c.players));
        ASSERT_TRUE(Feed(101, srv::raroRuzGameStart(0, 0x33, c.facing, 0x35)));
        // Goes over all four chair numbers even at smaller tables, as a chair the table does not
        // have must map to no view.
        for (uint16_t chair = 0; chair < 4; ++chair) {
            EXPECT_EQ(scene->SwitchViewChairID(chair), c.views[chair]) << chair;
            // The two conversions have to undo each other for every seated chair.
            if (c.views[chair] != N) {
                EXPECT_EQ(scene->SwitchViewIDToChairID(c.views[chair]), chair) << chair;
            }
        }
        // Asking who sits at the empty place must give no chair, not a neighbour.
        if (c.emptyView != N) {
            EXPECT_EQ(scene->SwitchViewIDToChairID(c.emptyView), N);
        }
        if (c.players == 2) {
            // Two players face each other at views 0 and 2. With the second argument true this
            // spreading is left out, and the other chair is simply 1 or 0.
            EXPECT_EQ(scene->SwitchViewChairID(1, true), c.own == 0 ? 1 : 0) << "the raw view";
        }
    }
    // A facing chair of 0xFFFF keeps the places; the seat panels move with the places, and every seat
    // event after the move lands on the chair's new seat.
    ASSERT_NO_FATAL_FAILURE(Build(1, 3));
    // Own chair 1 is also the facing chair here, so the place opposite, view 2, is the empty one.
    EXPECT_FALSE(Shown(scene->SeatPanel(2))) << "the empty place of the first layout, facing chair 1";
    EXPECT_TRUE(Shown(scene->SeatPanel(0)));
    EXPECT_TRUE(Shown(scene->SeatPanel(1)));
    EXPECT_TRUE(Shown(scene->SeatPanel(3)));
    ASSERT_TRUE(Feed(101, srv::raroRuzGameStart(0, 0x33, 2, 0x35)));
    // The second start follows at once on the same table, so the facing chair 2 from the first
    // must survive it.
    ASSERT_TRUE(Feed(101, srv::raroRuzGameStart(0, 0x33, 0xFFFF, 0x35)));
    EXPECT_EQ(scene->FacingChair(), 2);
    // Facing chair 2 now sits at view 1 and leaves view 3 empty; chair 0 has moved from view 3 to
    // view 2.
    EXPECT_EQ(scene->SwitchViewChairID(0), 2);
    auto seatChild = [this](uint16_t seat, const char* name) { return TLSeekNodeByName(scene->SeatPanel(seat), name); };
    EXPECT_FALSE(Shown(scene->SeatPanel(3))) << "the empty place, facing chair 2";
    // The fixture names its users after their chairs. The pairs therefore read as view and chair:
    // the own chair 1 at 0, chair 2 at 1, chair 0 at 2.
    for (auto [seat, name] : {std::pair<uint16_t, const char*>{0, "mj1"}, {1, "mj2"}, {2, "mj0"}}) {
        EXPECT_TRUE(Shown(scene->SeatPanel(seat))) << seat;
        EXPECT_TRUE(Shown(seatChild(seat, "name"))) << seat;
        EXPECT_EQ(Text(seatChild(seat, "name")), name) << seat;
    }
    // The user is taken out of the map before the table is told, so that the leaver can no longer
    // be found there when the seat is redrawn.
    CGlobalUnits::getInstance()->m_RoomUserMap.erase(2000);
    scene->EventUserLeave(0);
    EXPECT_FALSE(Shown(seatChild(2, "name"))) << "the leaver's seat";
    EXPECT_TRUE(Shown(seatChild(2, "invite")));
    scene->EventUserReady(2, true);
    EXPECT_TRUE(Shown(seatChild(1, "readyFlag")));
    // View 3 was chair 0's before the move and is empty now; no event may light it up.
    EXPECT_FALSE(Shown(seatChild(3, "readyFlag")));
}

// Without the own user the table has no chair to count views from. Until that user enters, no
// chair gets a view, no panel is shown and no clock runs, although records are already taken.
TEST_F(RaroRuz, BeforeTheOwnUserEntersNoChairHasASeatAtThree) {
    CGlobalUnits& g = *CGlobalUnits::getInstance();
    // The chair count has to stand in the server config as well, since the second table is started
    // through GameManager and not through Build.
    g.m_ServerConfig.wChairCount = 3;
    ASSERT_NO_FATAL_FAILURE(Build(0, 3));
    // A fresh table, its users not yet entered.
    scene->removeFromParent();
    // The pointer is cleared with the removed table, so nothing reaches the old one if the start
    // below fails.
    scene = nullptr;
    IGameFrameUISink* sink = nullptr;
    GameManager::getInstance()->startupGame(mahjong::kRaroRuzKind, stage.scene(), &sink, &frame);
    scene = dynamic_cast<mahjong::CRaroRuzMJScene*>(sink);
    ASSERT_NE(scene, nullptr);
    for (uint16_t c = 0; c < 3; ++c)
        EXPECT_EQ(scene->SwitchViewChairID(c), mjt::kNoChair);
    for (uint16_t v = 0; v < 4; ++v)
        EXPECT_FALSE(Shown(scene->SeatPanel(v))) << v;
    // No seat, no clock.
    ASSERT_TRUE(Feed(100, srv::gameConfig(10, 20, 10, 15, 8, 0)));
    ASSERT_TRUE(Feed(101, srv::raroRuzGameStart(1, 0x33, 1, 0x35)));
    ASSERT_TRUE(Feed(103, srv::startOut(1, {13, 14, 13, 0}, Bytes(13, 0x11), {})));
    // Chair 1 is on turn after this record, but it has no view where a clock could stand, so none
    // is started.
    EXPECT_EQ(scene->ClockId(), 0);
    // The start's facing chair 1 was kept although nobody was placed. It now gives own chair 0 the
    // views 0, 1 and 2 for the three chairs and leaves view 3 empty.
    scene->EventUserEnter(0);
    EXPECT_TRUE(Shown(scene->SeatPanel(0)));
    EXPECT_TRUE(Shown(scene->SeatPanel(2)));
    EXPECT_FALSE(Shown(scene->SeatPanel(3)));
}

// The banker has 0x31 and the winds go on through falling chair numbers, leaving out the empty
// one. With banker 0 and empty wind 0x33, chair 2 gets 0x32 and chair 1 jumps to 0x34.
TEST_F(RaroRuz, WindsOfThreePlayersSkipTheEmptyWind) {
    struct Case {
        uint16_t facing, banker;
        uint8_t empty;
        std::array<uint8_t, 3> winds; // of chairs 0, 1, 2
    } const cases[] = {
        {0, 0, 0x33, {0x31, 0x34, 0x32}}, {0, 1, 0x34, {0x32, 0x31, 0x33}}, {0, 2, 0x32, {0x34, 0x33, 0x31}},
        {1, 0, 0x32, {0x31, 0x34, 0x33}}, {1, 1, 0x33, {0x32, 0x31, 0x34}}, {1, 2, 0x34, {0x33, 0x32, 0x31}},
        {2, 0, 0x34, {0x31, 0x33, 0x32}}, {2, 1, 0x32, {0x33, 0x31, 0x34}}, {2, 2, 0x33, {0x34, 0x32, 0x31}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "facing " << c.facing << ", banker " << c.banker);
        // The empty wind is the one opposite the facing chair's: with facing chair 0 and banker 1,
        // chair 0 has 0x32, so 0x34 is missing.
        EXPECT_EQ(mahjong::CRaroRuzMJGameLogic::GetEmptyWindPos(c.banker, c.facing, 3), c.empty);
        ASSERT_NO_FATAL_FAILURE(Build(0, 3));
        ASSERT_TRUE(Feed(101, srv::raroRuzGameStart(c.banker, c.empty, c.facing, 0x35)));
        for (uint16_t chair = 0; chair < 3; ++chair) {
            const uint16_t v = scene->SwitchViewChairID(chair);
            char file[48];
            // The first digit is the wind counted from 0x31, the second is 1 only for the picture
            // at view 3. Wind 0x34 at view 3 is face_dir31.png.
            std::snprintf(file, sizeof file, "majiang/face_dir%d%d.png", c.winds[chair] - 0x31,
                          v == 3 ? 1 : 0);
            EXPECT_EQ(Picture(Seat(v, "bankerFlag")), file) << chair;
            EXPECT_TRUE(Shown(Seat(v, "bankerFlag"))) << chair;
        }
        // The result rows show the same winds.
        srv::RaroRuzEnd e;
        e.endKind = 1;
        ASSERT_TRUE(Feed(109, srv::raroRuzGameEnd(e)));
        for (int u = 0; u < 3; ++u) {
            // Row 0 is the banker and each further row is one chair lower, wrapping round: with
            // banker 0, row 1 is (0 + 3 - 1) % 3 = chair 2.
            const uint16_t chair = static_cast<uint16_t>((c.banker + 3 - u) % 3);
            char file[48];
            // In the rows every wind uses the 0 variant of the picture, whatever view its chair
            // has.
            std::snprintf(file, sizeof file, "majiang/face_dir%d0.png", c.winds[chair] - 0x31);
            EXPECT_EQ(Picture(Row(u, "wind")), file) << u;
        }
    }
    // An empty wind outside the winds draws no seat wind at all and numbers the chairs without a gap.
    ASSERT_NO_FATAL_FAILURE(Build(0, 3));
    ASSERT_TRUE(Feed(101, srv::raroRuzGameStart(0, 0, 1, 0x35)));
    for (uint16_t v = 0; v < 4; ++v)
        EXPECT_FALSE(Shown(Seat(v, "bankerFlag"))) << v;
    // Chair 1 with banker 0 comes third in falling order, after chairs 0 and 2. With no wind left
    // out it gets 0x33, where an empty wind of 0x33 would give it 0x34.
    EXPECT_EQ(mahjong::CRaroRuzMJGameLogic::GetWindPos(1, 0, 0, 3), 0x33);
    // Two players: the banker east, the other west.
    ASSERT_NO_FATAL_FAILURE(Build(0, 2));
    ASSERT_TRUE(Feed(101, srv::raroRuzGameStart(1, 0, 0xFFFF, 0x35)));
    // The digit 2 is wind 0x33: the second of two players does not get 0x32.
    EXPECT_EQ(Picture(Seat(0, "bankerFlag")), "majiang/face_dir20.png");
    EXPECT_EQ(Picture(Seat(2, "bankerFlag")), "majiang/face_dir00.png");
}

TEST_F(RaroRuz, TheStartNamesTheMagicTileAndTheWallCountsTheDeckOf108) {
    for (uint16_t chairs : {2, 3, 4}) {
        SCOPED_TRACE(chairs);
        ASSERT_NO_FATAL_FAILURE(Build(0, chairs));
        Bytes own = {0x35, 0x01, 0x02, 0x03, 0x21, 0x22, 0x23, 0x35, 0x31, 0x32, 0x33, 0x34, 0x36};
        ASSERT_TRUE(Feed(101, srv::raroRuzGameStart(1, 0x33, 1, 0x35)));
        ASSERT_TRUE(Feed(102, srv::startSend(own)));
        // One tile of the 108 is already off the wall and each player takes 13, so three players
        // leave 107 - 39 = 68. The banker's fourteenth is not taken off at this point.
        EXPECT_EQ(scene->LeftCount(), 107 - 13 * chairs);
        // Sorting puts both magic tiles first, ahead of 0x01, although one of them was dealt in
        // the middle of the hand.
        EXPECT_EQ(Bytes(scene->OwnHand(), scene->OwnHand() + 3), (Bytes{0x35, 0x35, 0x01}));
        stage.advance(5.0);
        // 0x35 is picture 3 * 9 + 5 = 32.
        EXPECT_EQ(Picture(TLSeekNodeByName(TLSeekNodeByName(scene->GetLayout(), "GoldCard"), "Card")),
                  "card_mj/mjcard/32.png");
    }
    // Shorter than 22 bytes: ignored. A facing chair off the table: refused.
    ASSERT_NO_FATAL_FAILURE(Build(0, 3));
    EXPECT_FALSE(Feed(101, Cut(srv::raroRuzGameStart(1, 0x33, 1, 0x05), 21)));
    // Chairs at this table run from 0 to 2, so 3 is the first value outside.
    EXPECT_FALSE(Feed(101, srv::raroRuzGameStart(1, 0x33, 3, 0x05)));
    EXPECT_EQ(scene->GameStatus(), mjt::GS_MJ_FREE);
    // The values of a fresh table: neither record may leave a part of itself behind, such as its
    // empty wind or its magic tile 0x05.
    EXPECT_EQ(scene->FacingChair(), 1);
    EXPECT_EQ(scene->EmptyWind(), 0);
    EXPECT_EQ(scene->MagicByte(), 0xFF);
    // The enter-bao sub changes nothing; the test reply is taken like an unknown sub.
    EXPECT_TRUE(Feed(119, {}));
    EXPECT_FALSE(scene->EnterBaoShown());
    EXPECT_TRUE(Feed(211, Bytes(4, 0)));
}

// First comes a voice for the way of winning, then one for the hand if it has something special.
// The value matters only from 300 on, and not where the flags already name a hand: the first case
// has 500 and still says the eight flowers.
TEST_F(RaroRuz, TheWinMarksTheWinnersSeatAndVoicesTheHandAfterTheWin) {
    struct Case {
        const char* name;
        uint16_t winner, provider;
        uint32_t flags;
        uint16_t value;
        std::vector<std::string> voices; // the numbered variants as "?"
    } const cases[] = {
        {"eight flowers on a discard",
         0,
         1,
         0x801,
         500,
         {"Game/RaroRuz_MJ/sound/woman/hu?.mp3", "Game/RaroRuz_MJ/sound/woman/8huaqi.mp3"}},
        {"four whites self-drawn after a gang",
         1,
         1,
         0x405,
         20,
         {"Game/RaroRuz_MJ/sound/man/gang_hua?.mp3", "Game/RaroRuz_MJ/sound/man/4baiban.mp3"}},
        {"a value of 300",
         0,
         0,
         0x01,
         300,
         {"Game/RaroRuz_MJ/sound/woman/zimo.mp3", "Game/RaroRuz_MJ/sound/woman/la_zi.mp3"}},
        {"299 and a robbed gang", 0, 2, 0x09, 299, {"Game/RaroRuz_MJ/sound/woman/qiang_gang_hu.mp3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Build(0, 4));
        ASSERT_NO_FATAL_FAILURE(Start(1, 0x33, 1, Bytes(13, 0x11)));
        // Start plays sounds of its own, which must not be counted with the win's.
        gx::Audio::instance().clearJournal();
        srv::HuValues h;
        h.provider = c.provider;
        h.tile = 0x21;
        h.value[c.winner] = c.value;
        h.flags[c.winner] = c.flags;
        for (int k = 0; k < 4; ++k)
            h.hands[k] = Bytes(k == c.winner ? 14 : 13, 0x12);
        ASSERT_TRUE(Feed(108, srv::huResultValues(h)));
        // Only the winner's seat is marked, and it is looked up by view because the panels are
        // ordered that way.
        for (uint16_t chair = 0; chair < 4; ++chair)
            EXPECT_EQ(Shown(Seat(scene->SwitchViewChairID(chair), "huFlag")), chair == c.winner) << chair;
        // The second voice comes with a delay, so time has to pass before the journal is read.
        stage.advance(1.0);
        std::vector<std::string> voices = Voices();
        for (std::string& v : voices) {
            const size_t dot = v.rfind(".mp3");
            // The win voices exist in numbered files of which one is picked at random. The last
            // digit becomes a question mark, so hu1.mp3 and hu2.mp3 both compare as hu?.mp3.
            if (dot > 0 && (v[dot - 1] == '1' || v[dot - 1] == '2') && v.find("hu") != std::string::npos &&
                v.find("8huaqi") == std::string::npos)
                v[dot - 1] = '?';
        }
        EXPECT_EQ(voices, c.voices);
    }
}

TEST_F(RaroRuz, TheHuMarksGoWithEveryResetOfTheTable) {
    struct Case {
        const char* name;
        int command;
    } const cases[] = {{"the ready button", mjt::CMD_READY}, {"another table", mjt::CMD_CHANGE_TABLE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Build(0, 4));
        ASSERT_NO_FATAL_FAILURE(Start(1, 0x33, 1, Bytes(13, 0x11)));
        srv::HuValues h;
        h.provider = 2;
        h.tile = 0x21;
        h.flags[3] = 0x01;
        for (int k = 0; k < 4; ++k)
            h.hands[k] = Bytes(k == 3 ? 14 : 13, 0x12);
        ASSERT_TRUE(Feed(108, srv::huResultValues(h)));
        // Makes sure that there is a mark to remove; without it the checks below would pass on a
        // table that never showed one.
        ASSERT_TRUE(Shown(Seat(scene->SwitchViewChairID(3), "huFlag")));
        // The hand is over: the own player sits, not yet ready.
        CGlobalUnits::getInstance()->m_RoomUserMap[2000].cbUserStatus = US_SIT;
        scene->onButtonCmd(c.command);
        // All four views are checked, since a reset must not depend on who had won.
        for (uint16_t v = 0; v < 4; ++v)
            EXPECT_FALSE(Shown(Seat(v, "huFlag"))) << v;
    }
}

// Chair 0 wins with a named hand, chair 3 with counted items, chair 1 has points without a win and
// chair 2 pays as the contract chair. Each case of a row's text and badge thus appears once.
TEST_F(RaroRuz, EndRowsShowItemsSumsAndBadges) {
    ASSERT_NO_FATAL_FAILURE(Build(0, 4));
    ASSERT_NO_FATAL_FAILURE(Start(1, 0x33, 1, Bytes(13, 0x11)));
    srv::RaroRuzEnd e;
    e.provider = 2;
    e.contract = 2;
    e.tile = 0x21;
    e.flags[0] = 0x801;
    e.huTotal[0] = 500;
    e.flags[3] = 0x01;
    e.huTotal[3] = 23;
    // Items are stored from index 0 and named from 1, with the value written straight after the
    // name. Index 13 with value 2 therefore reads as item 14 followed by 2.
    e.taiItems[3][0] = 1;  // item 1
    e.taiItems[3][13] = 2; // item 14
    e.huItems[3][9] = 23;  // item 10
    e.huTotal[1] = 296;
    e.huItems[1][0] = 296;
    for (int c = 0; c < 4; ++c)
        e.hands[c] = Bytes(e.flags[c] ? 14 : 13, 0x12);
    ASSERT_TRUE(Feed(109, srv::raroRuzGameEnd(e)));
    // Rows: banker 1, then 0, 3, 2.
    EXPECT_EQ(Text(Row(1, "TaiCount")), "八花齐");
    // A named hand shows its name and the limit of 500 in place of its items.
    EXPECT_EQ(Text(Row(1, "HuCount")), "封顶500胡");
    EXPECT_EQ(Text(Row(2, "TaiCount")), "台项11 台项142 ");
    // The sum is rounded up to full tens: 23 becomes 30, and chair 1's 296 becomes 300.
    EXPECT_EQ(Text(Row(2, "HuCount")), "胡项1023 (合计30胡)");
    EXPECT_EQ(Text(Row(0, "HuCount")), "胡项1296 (合计300胡)");
    // Chair 2 has neither a win nor any items, so its detail part stays hidden.
    EXPECT_FALSE(Shown(Row(3, "R_Panel_Detail")));
    const struct {
        int row;
        const char* badge;
    } badges[] = {
        {0, ""}, {1, "majiang/end_hu.png"}, {2, "majiang/end_hu.png"}, {3, "majiang/end_chengbao.png"}};
    for (const auto& b : badges) {
        // Chair 1 has points but did not win, so its row has no badge at all.
        EXPECT_EQ(Shown(Row(b.row, "chengbao")), *b.badge != 0) << b.row;
        if (*b.badge) {
            EXPECT_EQ(Picture(Row(b.row, "chengbao")), b.badge) << b.row;
        }
    }
    gx::Node* winlose = TLSeekNodeByName(scene->ResultPanel(), "winlose");
    EXPECT_TRUE(Shown(winlose)) << "at every player count";
    // The picture is the own chair's result, and chair 0 is among the winners.
    EXPECT_EQ(Picture(winlose), "majiang/end_result_win.png");
    // Short or with a chair off the table: refused.
    ASSERT_NO_FATAL_FAILURE(Build(0, 4));
    ASSERT_NO_FATAL_FAILURE(Start(1, 0x33, 1, Bytes(13, 0x11)));
    EXPECT_FALSE(Feed(109, Cut(srv::raroRuzGameEnd(e), 302)));
    // Chairs run from 0 to 3, so a contract chair of 4 lies just outside.
    e.contract = 4;
    EXPECT_FALSE(Feed(109, srv::raroRuzGameEnd(e)));
    srv::HuValues h;
    h.provider = 1;
    h.tile = 0x21;
    EXPECT_FALSE(Feed(108, Cut(srv::huResultValues(h), 86)));
    // None of the three refused records may end the hand.
    EXPECT_EQ(scene->GameStatus(), mjt::GS_MJ_PLAY);
}

// Every snapshot has to place the seats by itself, as a returning player has not seen the start.
// The three statuses before play run through the same checks; play and the free table follow with
// their own.
TEST_F(RaroRuz, SnapshotsBringTheSeatsAndTheMagicTile) {
    srv::Snapshot s;
    s.banker = 2;
    s.ownHand = {0x01, 0x02, 0x03, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x31, 0x32, 0x33};
    s.flowerChair = 1;
    s.leftCount = 70;
    s.flowers[1] = {0x41, 0x42};
    const srv::RaroRuzSeats seats{0x32, 0, 0x21};
    struct Case {
        uint8_t status;
        Bytes record;
    } const cases[] = {
        {101, srv::raroRuzStatusDice(s, seats)},
        {102, srv::raroRuzStatusDeal(s, seats)},
        {103, srv::raroRuzStatusFlower(s, seats)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        ASSERT_NO_FATAL_FAILURE(Build(0, 3));
        Bytes r = c.record;
        // One byte short is refused, and the facing chair keeps its first value of 1. The same
        // table then takes the full record, so the refusal has left it usable.
        EXPECT_FALSE(
            scene->OnSocketSubGameScene(c.status, false, r.data(), static_cast<uint16_t>(r.size() - 1)));
        EXPECT_EQ(scene->FacingChair(), 1);
        ASSERT_TRUE(scene->OnSocketSubGameScene(c.status, false, r.data(), static_cast<uint16_t>(r.size())));
        EXPECT_EQ(scene->GameStatus(), c.status);
        EXPECT_EQ(scene->BankerChair(), 2);
        EXPECT_EQ(scene->FacingChair(), 0);
        EXPECT_EQ(scene->EmptyWind(), 0x32);
        // Own chair 0 is the facing chair, so view 2 opposite is empty and chair 2 moves on to
        // view 3.
        EXPECT_EQ(scene->SwitchViewChairID(2), 3);
        EXPECT_TRUE(scene->GameLogic().IsMagicCard(0x21));
        // Only the flower status is asked for the laid-out flowers and the tiles left.
        if (c.status == 103) {
            EXPECT_EQ(scene->FlowerCount(1), 2);
            EXPECT_EQ(scene->LeftCount(), 70);
        }
    }
    // Playing, with its facing chair last.
    s.current = 0;
    s.flowerChair = mjt::kNoChair;
    s.handCount = {14, 13, 12, 0};
    // The own chair is on turn with a count of 14, so its hand needs the fourteenth tile to match.
    s.ownHand.push_back(0x34);
    s.discards[2] = {0x05};
    s.weaves[2] = {{0x08, 0x31, 1, 0}};
    s.flowers[0] = {0x43};
    s.elapsedMs = 2000;
    ASSERT_NO_FATAL_FAILURE(Build(0, 3));
    ASSERT_TRUE(Feed(100, srv::gameConfig(10, 20, 10, 15, 8, 0)));
    Bytes play = srv::raroRuzStatusPlay(s, {0x34, 2, 0x21});
    // The record built by the test must be as long as the struct that the table reads, or the
    // checks below would test a refused record.
    ASSERT_EQ(play.size(), sizeof(mahjong::RARORUZMJ_CMD_S_StatusPlay));
    ASSERT_TRUE(scene->OnSocketSubGameScene(104, false, play.data(), static_cast<uint16_t>(play.size())));
    EXPECT_EQ(scene->FacingChair(), 2);
    EXPECT_EQ(scene->EmptyWind(), 0x34);
    // With facing chair 2 at view 3 the empty place is view 1, so chair 1 sits opposite.
    EXPECT_EQ(scene->SwitchViewChairID(1), 2);
    EXPECT_EQ(scene->CurrentChair(), 0);
    EXPECT_EQ(scene->HandCount(2), 12);
    EXPECT_EQ(scene->WeaveCount(2), 1);
    EXPECT_EQ(scene->FlowerCount(0), 1);
    EXPECT_TRUE(scene->TouchCardEnabled());
    // The 2000 ms that have passed are taken off the 15 seconds of the config.
    EXPECT_EQ(scene->ClockSeconds(), 15 - 2);
    // Two players: every snapshot is taken whatever its facing chair, which places nobody.
    for (uint16_t facing : {uint16_t{2}, uint16_t{3}}) {
        SCOPED_TRACE(facing);
        s.banker = 1;
        s.handCount = {14, 13, 0, 0};
        // The record built above still holds chair 2's weave and discard, which a table of two has
        // no place for.
        s.weaves[2] = {};
        s.discards[2] = {};
        ASSERT_NO_FATAL_FAILURE(Build(0, 2));
        ASSERT_TRUE(Feed(100, srv::gameConfig(10, 20, 10, 15, 8, 0)));
        Bytes two = srv::raroRuzStatusPlay(s, {0x32, facing, 0x21});
        ASSERT_TRUE(scene->OnSocketSubGameScene(104, false, two.data(), static_cast<uint16_t>(two.size())));
        EXPECT_EQ(scene->GameStatus(), mjt::GS_MJ_PLAY);
        EXPECT_EQ(scene->SwitchViewChairID(1), 2);
        EXPECT_EQ(scene->CurrentChair(), 0);
        EXPECT_TRUE(scene->GameLogic().IsMagicCard(0x21));
        // The deal snapshot is taken on the table that is already playing and sets it back to the
        // deal.
        Bytes deal = srv::raroRuzStatusDeal(s, {0x32, facing, 0x21});
        ASSERT_TRUE(scene->OnSocketSubGameScene(102, false, deal.data(), static_cast<uint16_t>(deal.size())));
        EXPECT_EQ(scene->GameStatus(), mjt::GS_MJ_DEAL);
    }
    // The free table needs four bytes.
    ASSERT_NO_FATAL_FAILURE(Build(0, 3));
    Bytes free4 = {1, 0, 0, 0};
    EXPECT_FALSE(scene->OnSocketSubGameScene(0, false, free4.data(), 3));
    EXPECT_TRUE(scene->OnSocketSubGameScene(0, false, free4.data(), 4));
}

} // namespace
} // namespace mjtest

namespace mjtest {
namespace {

const Bytes kRaroHand = {0x01, 0x02, 0x03, 0x21, 0x22, 0x23, 0x25, 0x25, 0x31, 0x32, 0x33, 0x34, 0x36};

TEST_F(RaroRuz, TileVoicesNumberTheirVariantsAfterTheTileAndWordsAndFlowersHaveFixedFiles) {
    // Three variants are declared for both names, yet only the tile w1 is to use them. The list
    // stays in the overlay through all the tables built below, until TearDown.
    SoundList("<key>w1</key><integer>3</integer><key>peng</key><integer>3</integer>");
    // The record of chair 1 replacing flower 0x41, shared by all the flower cases.
    const Bytes flower = srv::sendCard(1, 1, 0x41, 14, false);
    struct Case {
        const char* name;
        uint8_t gender; // of chair 1
        uint16_t sub;
        Bytes record;
        std::vector<long> random;
        std::vector<std::string> voices;
        size_t opSounds;
    } const cases[] = {
        {"w1's third file is w13", 1, 104, srv::outCard(1, 0x01, 0), {2}, {"man/w13.mp3"}, 0},
        {"w1's second file is w12", 0, 104, srv::outCard(1, 0x01, 0), {1}, {"woman/w12.mp3"}, 0},
        {"w1's plain file", 1, 104, srv::outCard(1, 0x01, 0), {0}, {"man/w1.mp3"}, 0},
        {"the suit left out of the deck", 1, 104, srv::outCard(1, 0x11, 0), {}, {"man/s1.mp3"}, 0},
        {"no tile voice for a gender of 2", 2, 104, srv::outCard(1, 0x01, 0), {2}, {}, 0},
        {"a concealed gang says gang", 1, 107, srv::operateResult(1, 1, 0x10, 0x25, 0), {}, {"man/gang.mp3"}, 1},
        {"a peng has one file whatever its count", 0, 107, srv::operateResult(1, 0, 0x08, 0x25, 0), {2},
         {"woman/peng.mp3"}, 1},
        {"a gender of 2 says its words as a man", 2, 107, srv::operateResult(1, 0, 0x01, 0x25, 0), {},
         {"man/chi.mp3"}, 1},
        {"a flower under 60", 1, 105, flower, {159}, {"man/buhua0.mp3"}, 0},
        {"a flower at 60", 0, 105, flower, {60}, {"woman/buhua1.mp3"}, 0},
        {"a flower at 79", 1, 105, flower, {79}, {"man/buhua1.mp3"}, 0},
        {"a flower at 80", 1, 105, flower, {80}, {"man/buhua2.mp3"}, 0},
        {"a flower at 99", 1, 105, flower, {199}, {"man/buhua2.mp3"}, 0},
        {"a gender of 2 replaces its flower as a man", 2, 105, flower, {0}, {"man/buhua0.mp3"}, 0},
    };
    // The drawn number picks the file. For a tile 0 gives the plain name, 1 adds a 2 and 2 adds a
    // 3. For a flower its last two digits count: 159 is 59 and stays under 60, 199 is 99 and falls
    // in the group from 80 on.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Build(0));
        ASSERT_NO_FATAL_FAILURE(Start(0, 0x34, 1, Bytes(kRaroHand.begin(), kRaroHand.end())));
        // Set after Build, which makes the users anew for each table.
        SetGender(1, c.gender);
        // Put in place only after the hand has started, so the start cannot use up the numbers
        // meant for the record.
        qmtest::ScriptedRandom random(c.random);
        gx::setRandomSource(&random);
        gx::Audio::instance().clearJournal();
        ASSERT_TRUE(Feed(c.sub, c.record));
        std::vector<std::string> expected;
        for (const std::string& v : c.voices)
            expected.push_back("Game/RaroRuz_MJ/sound/" + v);
        EXPECT_EQ(Voices(), expected);
        size_t ops = 0;
        // Calls such as peng or gang play the operation sound once besides the voice, while tiles
        // and flowers do not.
        for (const auto& e : gx::Audio::instance().journal())
            ops += e.kind == gx::AudioEvent::Kind::PlayEffect && e.path == "majiang/sound/op.mp3" ? 1 : 0;
        EXPECT_EQ(ops, c.opSounds);
        // The scripted source is about to go out of scope and must not stay installed.
        gx::setRandomSource(nullptr);
    }
}

// Pictures are numbered by suit and rank, so 0x37 is 3 * 9 + 7 = 34. The flower 0x41 falls outside
// and shows the fail picture on all three tiles of the weave.
TEST_F(RaroRuz, AWeaveTileOfAFlowerShowsTheFailPicture) {
    struct Case {
        uint8_t tile;
        const char* face;
    } const cases[] = {{0x37, "card_mj/mjcard/34.png"}, {0x41, "card_mj/mjcard/fail.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.tile));
        ASSERT_NO_FATAL_FAILURE(Build(0));
        ASSERT_NO_FATAL_FAILURE(Start(0, 0x34, 1, Bytes(kRaroHand.begin(), kRaroHand.end())));
        ASSERT_TRUE(Feed(107, srv::operateResult(1, 0, 0x08, c.tile, 0)));
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(Picture(TLSeekNodeByName(scene->WeaveSlot(1, 0, k), "Card")), c.face) << k;
    }
}

// An own banker is dealt 14 tiles, two of them in the last round, so a second tile, a shift and
// one more tick are expected. With another banker the own hand ends at 13 and none of these
// appear.
TEST_F(RaroRuz, TheOwnBankerTakesItsLastTwoTilesInTheLastDealRound) {
    struct Case {
        uint16_t banker;
        bool tile2;
        float shift;
        int ticksAfter;
    } const cases[] = {{0, true, 0.5f, 1}, {1, false, 0.f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.banker);
        ASSERT_NO_FATAL_FAILURE(Build(0));
        ASSERT_TRUE(Feed(101, srv::raroRuzGameStart(c.banker, 0x34, 1, 0x35)));
        // The dice have to be over first, so that the deal is the only thing moving while it is
        // watched.
        stage.advance(3.0);
        ASSERT_TRUE(Feed(102, srv::startSend(Bytes(c.banker == 0 ? 14 : 13, 0x21))));
        const LastDealRound r = WatchLastDealRound(stage, scene->GetLayout());
        // The round's tick, the extra tick, and the banker's second tick 0.2 later.
        ExpectLastDealRound(r, c.tile2, c.shift, c.ticksAfter);
        stage.advance(0.5);
        // The extra tile must neither swallow the done message nor send it twice.
        EXPECT_EQ(frame.of(4).size(), 1u) << "the deal's done message still follows";
    }
}


// Each winner's second voice waits in an action of its own, tagged with the chair. With a common
// tag the second winner would replace or stop the first one's voice.
TEST_F(RaroRuz, TwoWinnersOfOneDiscardEachHearTheirSecondVoiceAndAStopTakesOnlyItsChairs) {
    const std::string eight = "Game/RaroRuz_MJ/sound/woman/8huaqi.mp3";
    const std::string four = "Game/RaroRuz_MJ/sound/woman/4baiban.mp3";
    struct Case {
        const char* name;
        int stopped; // the chair whose pending voice is stopped by its tag, -1 none
        std::vector<std::string> second;
    } const cases[] = {
        {"both follow", -1, {eight, four}},
        {"the first winner's stopped", 0, {four}},
        {"the second winner's stopped", 2, {eight}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Build(0, 4));
        ASSERT_NO_FATAL_FAILURE(Start(1, 0x33, 1, Bytes(13, 0x11)));
        srv::HuValues h;
        h.provider = 1;
        h.tile = 0x21;
        // The flag 0x800 stands for the eight flowers and 0x400 for the four whites, so the two
        // second voices can be told apart.
        h.flags[0] = 0x801;
        h.flags[2] = 0x401;
        for (int k = 0; k < 4; ++k)
            h.hands[k] = Bytes(k == 0 || k == 2 ? 14 : 13, 0x12);
        gx::Audio::instance().clearJournal();
        ASSERT_TRUE(Feed(108, srv::huResultValues(h)));
        // By now both voices of the win have been played while the hand voices are still waiting,
        // which leaves room to stop one of them.
        stage.advance(0.3);
        ASSERT_EQ(Voices().size(), 2u) << "both winners' win voices";
        if (c.stopped >= 0) scene->stopActionByTag(mjt::TAG_HU_VOICE + c.stopped);
        stage.advance(0.6);
        const std::vector<std::string> heard = Voices();
        // The first two entries are the win voices counted above; what follows must be the hand
        // voices that were not stopped, in chair order.
        EXPECT_EQ(std::vector<std::string>(heard.begin() + 2, heard.end()), c.second);
    }
}


TEST_F(RaroRuz, TheMagicTileGoesWithTheHandsDataAndAConcealedGangKeepsItsFourthBackground) {
    ASSERT_NO_FATAL_FAILURE(Build(0, 4));
    ASSERT_NO_FATAL_FAILURE(Start(1, 0x33, 1, Bytes(13, 0x11), 0x35));
    ASSERT_TRUE(scene->GameLogic().IsMagicCard(0x35));
    // Another chair's concealed gang: three backs and the fourth tile on the background it has.
    const uint16_t seat = scene->SwitchViewChairID(2);
    // The view is used to reach the weave slots below, so a chair without a view must end the test
    // here.
    ASSERT_LT(seat, 4);
    // Each side of the table has its own picture for a face-down tile.
    const std::string back = seat == 0 ? "card_mj/card23.png" : seat == 2 ? "card_mj/card13.png" : "card_mj/card14.png";
    // Read before the gang is laid, because the test asks only that this background stays as it
    // was.
    const std::string fourth = Picture(scene->WeaveSlot(seat, 0, 3));
    ASSERT_TRUE(Feed(105, srv::sendCard(2, srv::kNone, 0, 14, false)));
    // The chair is named as its own provider, which makes the gang a concealed one. The draw
    // before it gives the chair its turn.
    ASSERT_TRUE(Feed(107, srv::operateResult(2, 2, 0x10, 0x21, 0)));
    struct Case {
        int tile;
        std::string background;
    } const cases[] = {{0, back}, {2, back}, {3, fourth}};
    for (const Case& c : cases)
        EXPECT_EQ(Picture(scene->WeaveSlot(seat, 0, c.tile)), c.background) << c.tile;
    // The fourth tile lies open, so the others can see what was laid down.
    EXPECT_TRUE(Shown(TLSeekNodeByName(scene->WeaveSlot(seat, 0, 3), "Card")));
    // A gang on a discard keeps it too.
    const uint16_t other = scene->SwitchViewChairID(3);
    // Again taken before the record, at a seat whose weave has not been used yet.
    const std::string claimed = Picture(scene->WeaveSlot(other, 0, 3));
    ASSERT_TRUE(Feed(107, srv::operateResult(3, 1, 0x10, 0x22, 0)));
    EXPECT_EQ(Picture(scene->WeaveSlot(other, 0, 3)), claimed);
    EXPECT_TRUE(Shown(TLSeekNodeByName(scene->WeaveSlot(other, 0, 3), "Card")));
    // A new table: the last hand's magic tile is gone with its data.
    scene->onButtonCmd(mjt::CMD_CHANGE_TABLE);
    // Both the byte and the mark in the rules have to go; if the mark stayed, 0x35 would still
    // count as magic at the next table.
    EXPECT_EQ(scene->MagicByte(), 0xFF);
    EXPECT_FALSE(scene->GameLogic().IsMagicCard(0x35));
}

} // namespace
} // namespace mjtest
