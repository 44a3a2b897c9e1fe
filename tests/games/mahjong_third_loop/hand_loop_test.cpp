// Each table of the third mahjong group over the loopback to the scripted game server, in its family's
// messages: the player sits down, gets ready, sees the dice and the deal (A's opened tile, Z's bao and
// magic choice, C's flowers) with their done messages, answers a peng from the menu (DadAr with the
// weave's tiles), discards by double tap, wins on a discard from the menu, sees the result panel and gets
// ready again; and the table dropped and re-entered in each status of its family comes back as it stood.
#include <functional>

#include "core/net/net_room.h"
#include "core/util/node_search.h"
#include "games/mahjong/dadar/dadar_mj_scene.h"
#include "games/mahjong/longyou/longyou_mj_scene.h"
#include "games/mahjong/razevurud/razevurud_mj_scene.h"
#include "games/mahjong/riridi/riridi_mj_scene.h"
#include "games/mahjong/shengzhou/shengzhou_mj_scene.h"
#include "tests/support/card_table_loop.h"
#include "tests/support/mj_third_records.h"

namespace {

namespace srv = qmtest::mj3;
using Bytes = std::vector<uint8_t>;
using qmtest::Describe;
using srv::Fam;
using srv::S;

constexpr uint32_t kSelf = 6101;
constexpr uint16_t kTable = 3;
constexpr uint16_t kMyChair = 1;

// Sorted as the server deals it; two of 0x15 for the peng, 0x07 and 0x08 waiting for 0x09.
const Bytes kHand = {0x01, 0x02, 0x03, 0x07, 0x08, 0x11, 0x12, 0x13, 0x15, 0x15, 0x21, 0x22, 0x31};

// Handed to the loop's constructor as a plain function, so it registers all five games whichever
// one is under test.
void RegisterAll() {
    mahjong::registerShengZhouGameKinds();
    mahjong::registerRiriDiGameKinds();
    mahjong::registerDadArGameKinds();
    mahjong::registerRazevUrudGameKinds();
    mahjong::registerLongYouGameKinds();
}

// The values are compile-time constants because the tests branch on the family with if constexpr.
struct ShengZhouG {
    static constexpr uint16_t kKind = 60;
    static constexpr Fam kFam = Fam::A;
    static constexpr srv::End kEnd = srv::End::ShengZhou;
};
// Shares both family and end record with ShengZhou; only the kind differs.
struct RiriDiG {
    static constexpr uint16_t kKind = 71;
    static constexpr Fam kFam = Fam::A;
    static constexpr srv::End kEnd = srv::End::ShengZhou;
};
struct DadArG {
    static constexpr uint16_t kKind = 67;
    static constexpr Fam kFam = Fam::Z;
    static constexpr srv::End kEnd = srv::End::DadAr;
};
struct RazevUrudG {
    static constexpr uint16_t kKind = 83;
    static constexpr Fam kFam = Fam::C;
    static constexpr srv::End kEnd = srv::End::RazevUrud;
};
struct LongYouG {
    static constexpr uint16_t kKind = 84;
    static constexpr Fam kFam = Fam::C;
    static constexpr srv::End kEnd = srv::End::LongYou;
};

// The tests derive from this template with a dependent type, so they must reach every inherited
// member through this->.
template <class G> class ThirdLoop : public qmtest::CardTableLoop<mj3::MJ3SceneBase> {
protected:
    // The tests read these values back: 15 is the ready clock after re-entry and 10 the countdown
    // on the result panel. Z alone gets the two extra 15s, which time its bidding.
    static srv::Config Config() {
        srv::Config c;
        c.ready = 15;
        c.result = 10;
        c.b14 = G::kFam == Fam::Z ? 15 : 0;
        c.b15 = G::kFam == Fam::Z ? 15 : 0;
        return c;
    }
    // Config is static because it is called while the base's arguments are still being built,
    // before any object exists.
    ThirdLoop()
        : CardTableLoop(kSelf, G::kKind, G::kKind, RegisterAll, kTable, kMyChair, 6200u,
                        {{100, srv::gameConfig(G::kFam, Config())}}) {}

    static uint16_t Sub(S s) { return srv::sub(G::kFam, s); }
    static constexpr bool kLongYou = G::kKind == 84;

    // Takes a slot number, not an index into the hand; slotOf converts a tile to one. The centre
    // is in world coordinates, as taps need.
    gx::Vec2 slotAt(int i) {
        gx::Node* n = table()->HandSlot(0, i);
        const gx::Size s = n->getContentSize();
        return n->convertToWorldSpace({s.width / 2, s.height / 2});
    }
    // The hand stands against the right end of its slots: 14 of them when the count leaves 2 on
    // division by 3, otherwise 13. After a peng 13 tiles become 11, and 11 % 3 is 2, so the first
    // tile stands in slot 14 - 11 = 3. Of equal tiles the leftmost is found; a tile not in the
    // hand gives -1.
    int slotOf(uint8_t tile) {
        mj3::MJ3SceneBase* t = table();
        const int count = t->HandCount(kMyChair);
        const int first = (count % 3 == 2 ? 14 : 13) - count;
        for (int i = 0; i < count; ++i)
            if (t->OwnHand()[i] == tile) return first + i;
        return -1;
    }
    // Each tap gets a frame of its own, and the position is read again for the second, so a slot
    // that moved after the first tap is still hit.
    void doubleTap(int slot) {
        gxtest::tap(slotAt(slot));
        m_stage.step();
        gxtest::tap(slotAt(slot));
        m_stage.step();
    }
    // The search starts at the notify panel, so a button of the same name elsewhere in the scene
    // is not taken.
    bool tapMenu(const char* button) { return tapShown(TLSeekNodeByName(find("PanelOperateNotify"), button)); }
};

using Games = ::testing::Types<ShengZhouG, RiriDiG, DadArG, RazevUrudG, LongYouG>;
// GoogleTest calls GetName for each type, giving readable suites instead of numbered ones. LongYou
// is the default case.
class GameNames {
public:
    template <class G> static std::string GetName(int) {
        switch (G::kKind) {
        case 60: return "ShengZhou";
        case 71: return "RiriDi";
        case 67: return "DadAr";
        case 83: return "RazevUrud";
        default: return "LongYou";
        }
    }
};
TYPED_TEST_SUITE(ThirdLoop, Games, GameNames);

// Plays one hand in strict order, each step waiting for the table's state or its request before
// the next is served. The expected list grows alongside and is compared whole at the end.
TYPED_TEST(ThirdLoop, AHandFromTheSeatThroughTapsToTheResultAndTheNextReady) {
    using G = TypeParam;
    // Set before entering, so that the server has a scene to answer with when the table comes up.
    this->setScene(0, srv::statusFree(true, false));
    this->enterRoom();
    net_room::sendSitDown(kTable, kMyChair, nullptr);
    ASSERT_TRUE(this->m_server.waitForSitDown());
    mj3::MJ3SceneBase* t = this->awaitTable(1);
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(this->m_stage.runUntil([&] { return t->MyChair() == kMyChair && this->shown("BtnReady"); }, 30.0));
    ASSERT_TRUE(this->tap("BtnReady"));
    // Ready goes out under main command 100, so it is not in the list of game requests (main 200)
    // compared at the end.
    ASSERT_TRUE(this->await(100, 2)) << Describe(this->m_transcript);
    for (uint16_t c = 0; c < 4; ++c)
        this->status(c, US_PLAYING);

    srv::Start start;
    start.banker = 0;
    // Z starts without a magic tile because the winner of the bidding picks it later in the hand.
    start.magic = G::kFam == Fam::A ? 0x35 : G::kFam == Fam::C ? 0x34 : 0;
    start.gold = 0x35;
    ASSERT_TRUE(this->serve({{this->Sub(S::Start), srv::gameStart(G::kFam, start)}},
                            [&] { return t->GameStatus() == 101; }));
    // Virtual time for the dice to play out; only then does the table report them done on sub 3.
    this->m_stage.advance(3.0);
    ASSERT_TRUE(this->await(200, 3)) << Describe(this->m_transcript);
    ASSERT_TRUE(this->serve({{this->Sub(S::StartSend), srv::startSend(kHand)}}, [&] { return t->GameStatus() == 102; }));
    // The deal takes longer than the dice, and its done message is sub 4.
    this->m_stage.advance(12.0);
    ASSERT_TRUE(this->await(200, 4)) << Describe(this->m_transcript);
    std::vector<uint16_t> expected{3, 4};

    // The families part here: A gets status 103 for the opened tile, Z bids and chooses, C
    // replaces a flower. All three join again at the start of play.
    if constexpr (G::kFam == Fam::A) {
        // The opened tile's throw, acknowledged on sub 5.
        ASSERT_TRUE(this->serve({{this->Sub(S::OpenCard), {}}}, [&] { return t->GameStatus() == 103; }));
        this->m_stage.advance(2.5);
        ASSERT_TRUE(this->await(200, 5)) << Describe(this->m_transcript);
        expected.push_back(5);
    } else if constexpr (G::kFam == Fam::Z) {
        // Chair 0 passes, the player bids one above it on the bid panel (clock 203), then picks the magic
        // tile from the own hand on the magic panel (clock 204).
        ASSERT_TRUE(this->serve({{this->Sub(S::StartBao), srv::startBao(0)},
                                 {this->Sub(S::BaoResult), srv::baoResult(0, kMyChair, 0, 1)}},
                                [&] { return this->shown("PanelSetBao") && t->ClockId() == 203; }));
        // The first tap raises the choice and the second sends it, which makes the request's
        // single byte 3.
        ASSERT_TRUE(this->tap("btn_bao_next"));
        ASSERT_TRUE(this->tap("btn_bao_ok"));
        auto bid = this->await(200, 9);
        ASSERT_TRUE(bid) << Describe(this->m_transcript);
        EXPECT_EQ(bid->data, Bytes{3});
        expected.push_back(9);
        // With no next bidder named the bidding is over, and the player, as its winner, is asked
        // for the magic tile.
        ASSERT_TRUE(this->serve({{this->Sub(S::BaoResult), srv::baoResult(kMyChair, srv::kNone, 3, 3)},
                                 {this->Sub(S::StartSetMagic), srv::startSetMagic(kMyChair, 2)}},
                                [&] { return this->shown("PanelSetMagic") && t->ClockId() == 204; }));
        // The hand still has 13 tiles, so slots and indices agree: 0x22 is the twelfth tile and
        // stands in slot 11.
        gxtest::tap(this->slotAt(this->slotOf(0x22)));
        this->m_stage.step();
        ASSERT_TRUE(this->tap("btn_set_magic"));
        auto magic = this->await(200, 10);
        ASSERT_TRUE(magic) << Describe(this->m_transcript);
        EXPECT_EQ(magic->data, Bytes{0x22});
        expected.push_back(10);
        // The choice is only a request; the test waits until the server's answer has set the magic
        // tile.
        ASSERT_TRUE(this->serve({{this->Sub(S::SetMagic), srv::setMagic(kMyChair, 0x22)}},
                                [&] { return t->MagicTile() == 0x22; }));
    } else {
        // Chair 2 replaces a flower.
        ASSERT_TRUE(this->serve({{this->Sub(S::Replace), srv::replaceCard(2, 0x41, 0, 1)}},
                                [&] { return t->FlowerCount(2) == 1; }));
    }

    // The banker discards 0x15; the peng is answered from the menu.
    ASSERT_TRUE(this->serve({{this->Sub(S::StartOut), srv::startOut(0, {14, 13, 13, 13}, kHand, this->kLongYou, 0x35)},
                             {this->Sub(S::OutCard), srv::outCard(G::kFam, 0, 0x15, 13)},
                             {this->Sub(S::OperateNotify), srv::operateNotify(0xFFFF, 0x08, 0x15, 0)}},
                            [&] { return this->shown("PanelOperateNotify"); }));
    ASSERT_TRUE(this->tapMenu("BtnPeng"));
    if constexpr (G::kFam == Fam::Z) {
        // The magic tile in the hand makes a second way: both are listed, the plain one first.
        gx::Node* list = TLSeekNodeByName(this->find("OperateSelect"), "OperateSelectList_1");
        // The list opens only after the menu tap, so the test waits for it to show before tapping
        // its entry.
        ASSERT_TRUE(this->m_stage.runUntil([&] { return this->visible(list); }, 5.0));
        ASSERT_TRUE(this->tapShown(TLSeekNodeByName(list, "ButtonEat")));
    }
    auto peng = this->await(200, 2);
    ASSERT_TRUE(peng) << Describe(this->m_transcript);
    // All families send the operation, the tile and a zero. Z adds four tile bytes, the last left
    // 0 because a peng has three tiles.
    if (G::kFam == Fam::Z)
        EXPECT_EQ(peng->data, (Bytes{0x08, 0x15, 0, 0x15, 0x15, 0x15, 0})) << "the weave's tiles";
    else
        EXPECT_EQ(peng->data, (Bytes{0x08, 0x15, 0}));
    expected.push_back(2);
    // Both conditions are needed: the weave shows that the peng was laid down, and touch must be
    // on again before the double tap can discard.
    ASSERT_TRUE(this->serve({{this->Sub(S::OperateResult),
                              srv::operateResult(G::kFam, kMyChair, 0, 0x08, 0x15, 0, 0, 0, {0x15, 0x15, 0x15, 0})}},
                            [&] { return t->WeaveCount(kMyChair) == 1 && t->TouchCardEnabled(); }));
    // The own discard of 0x31 by a double tap.
    const int slot = this->slotOf(0x31);
    // Stops here if the tile is not in the hand, before -1 is used as a slot.
    ASSERT_GE(slot, 0);
    this->doubleTap(slot);
    auto out = this->await(200, 1);
    ASSERT_TRUE(out) << Describe(this->m_transcript);
    // The request names the slot as well as the tile, and the server's echo below repeats the same
    // slot.
    EXPECT_EQ(out->data, (Bytes{0x31, static_cast<uint8_t>(slot)}));
    expected.push_back(1);

    // Chair 2 draws and discards 0x09; the own win is answered from the menu.
    ASSERT_TRUE(this->serve({{this->Sub(S::OutCard), srv::outCard(G::kFam, kMyChair, 0x31, static_cast<uint8_t>(slot))},
                             {this->Sub(S::SendCard), srv::sendCard(2, srv::kNone, 0, 14)},
                             {this->Sub(S::OutCard), srv::outCard(G::kFam, 2, 0x09, 4)},
                             {this->Sub(S::OperateNotify), srv::operateNotify(0xFFFF, 0x80, 0x09, 6)}},
                            [&] { return this->shown("PanelOperateNotify") && t->DiscardCount(kMyChair) == 1; }));
    // The menu also served the peng, so the wait above includes the own discard count of 1, which
    // proves that the newer messages have arrived.
    ASSERT_TRUE(this->tapMenu("BtnHu"));
    auto hu = this->await(200, 2);
    ASSERT_TRUE(hu) << Describe(this->m_transcript);
    // Z's record keeps its seven bytes, with the four weave tiles zero because a win lays none.
    EXPECT_EQ(hu->data, G::kFam == Fam::Z ? (Bytes{0x80, 0, 0xFF, 0, 0, 0, 0}) : (Bytes{0x80, 0, 0xFF}));
    expected.push_back(2);

    srv::Hu win;
    win.provider = 2;
    win.tile = 0x09;
    win.flags[kMyChair] = 0x01;
    // Eleven tiles: 13 dealt, less two for the peng and one discarded, plus the winning 0x09. The
    // peng's tiles are not listed.
    win.hands[kMyChair] = {0x01, 0x02, 0x03, 0x07, 0x08, 0x09, 0x11, 0x12, 0x13, 0x21, 0x22};
    ASSERT_TRUE(this->serve({{this->Sub(S::HuResult), srv::huResult(G::kFam, win)}},
                            [&] { return t->HuFlags(kMyChair) != 0; }));
    srv::GameEndRecord end;
    end.provider = 2;
    end.tile = 0x09;
    end.flags[kMyChair] = 0x01;
    end.hands[kMyChair] = win.hands[kMyChair];
    // The discarder pays what the winner gains, so the row of the winner must read "+60", sign
    // included.
    end.gold[kMyChair] = 60;
    end.gold[2] = -60;
    end.totalFan[kMyChair] = 6;
    ASSERT_TRUE(this->serve({{this->Sub(S::GameEnd), srv::gameEnd(G::kEnd, end)}}, [&] { return t->GameStatus() == 0; }));
    // Lets the result panel come in before its contents are read.
    this->m_stage.advance(0.7);
    ASSERT_TRUE(this->visible(t->ResultPanel()));
    // Looks inside the result panel only, so names used elsewhere on the table cannot match.
    auto inResult = [&](const char* name) { return TLSeekNodeByName(t->ResultPanel(), name); };
    // Rows from the banker (chair 0) backwards: the own chair 1 is the last, the discarder 2 before it.
    EXPECT_EQ(this->textOf(TLSeekNodeByName(inResult("EndPanel3"), "goldCount")), "+60");
    // Backwards from chair 0 the rows run 0, 3, 2, 1, so chair 2 is in EndPanel2 and chair 1 in
    // EndPanel3. The discarder's row carries the mark.
    EXPECT_EQ(this->picture(TLSeekNodeByName(inResult("EndPanel2"), "chengbao")), "majiang/end_pao.png");
    EXPECT_EQ(this->textOf(inResult("EndTime")), "10");
    for (uint16_t c = 0; c < 4; ++c)
        this->status(c, US_SIT);
    // The status messages arrive over the loopback, so the tap waits until the own user is really
    // back to sitting.
    ASSERT_TRUE(this->m_stage.runUntil(
        [&] {
            const tagUserInfo* me = CGlobalUnits::getInstance()->GetMyUserInfo();
            return me && me->cbUserStatus == US_SIT;
        },
        30.0));
    ASSERT_TRUE(this->tapShown(inResult("ButtonConuite")));
    ASSERT_TRUE(this->await(100, 2)) << Describe(this->m_transcript);
    EXPECT_FALSE(this->visible(t->ResultPanel()));
    std::vector<uint16_t> subs;
    for (const auto& r : this->gameRequests())
        subs.push_back(r.sub);
    // An exact comparison: an extra, repeated or misplaced request fails. A gives 3, 4, 5, 2, 1,
    // 2; Z gives 3, 4, 9, 10, 2, 1, 2; C gives 3, 4, 2, 1, 2.
    EXPECT_EQ(subs, expected) << Describe(this->m_transcript);
}

// Visits the statuses one after another within one session of the stage. The first is entered
// normally, each later one by cutting the connection, and every return is judged by the state the
// scene record alone can restore.
TYPED_TEST(ThirdLoop, DroppedAndReenteredInEachStatusTheTableComesBackAsItStood) {
    using G = TypeParam;
    const Fam f = G::kFam;
    // The common position. The variants below are copied from it once it is filled in, so a change
    // made here later would not reach them.
    srv::Scene s;
    s.banker = 0;
    s.dice = {1, 2, 3, 4};
    s.magic = 0x35;
    s.gold = 0x35;
    s.open = 0x34;
    s.own = kHand;
    s.sendDone = 0;
    // The replacement stop reads this 70 back, while the deal stop expects 83.
    s.left = 70;
    s.flowers[2] = {0x41};
    srv::Scene play = s;
    play.current = kMyChair;
    // The counts must agree with the rest of the record: the own 14 is the 13 dealt plus 0x29, and
    // chair 3 has 10 because three of its tiles lie in a weave.
    play.counts = {13, 14, 13, 10};
    play.own.push_back(0x29);
    play.discards[0] = {0x27, 0x28};
    play.weaves[3] = {{0x08, 0x33, 1, 0, {0x33, 0x33, 0x33, 0}}};
    // With this much of the turn gone, Z and C must show 10 seconds left on the own clock; A is
    // expected to show no clock at all.
    play.elapsedMs = 5500;
    play.trustee = {0, 0, 1, 0};
    // The checks below capture this variable by reference, so each sees the table of its own
    // round. Captured by value it would stay null.
    mj3::MJ3SceneBase* t = nullptr;
    // One visit: the status and record the server answers with, the subs the table must send in
    // return, and the condition that proves it restored.
    struct Stop {
        const char* name;
        uint8_t status;
        Bytes record;
        std::vector<uint16_t> acknowledged;
        std::function<bool()> back;
    };
    std::vector<Stop> stops = {
        {"free", 0, srv::statusFree(false, false), {},
         [&] { return this->shown("BtnReady") && t->ClockId() == 201 && t->ClockSeconds() == 15; }},
        {"dice", 101, srv::statusSice(f, s), {3}, [&] { return t->GameStatus() == 101 && t->BankerChair() == 0; }},
        {"deal", 102, srv::statusSend(f, s), {4},
         [&] { return t->HandCount(kMyChair) == 13 && t->HandCount(0) == 14 && t->LeftCount() == 83; }},
    };
    // The same number means different things by family: A has 103 for the opened tile, 104 for
    // replacement and 105 for play, while Z and C have 103 and 104 for the last two, and Z uses
    // 105 for bidding and 106 for the magic choice.
    const uint8_t replace = f == Fam::A ? 104 : 103;
    stops.push_back({"replacement", replace, srv::statusReplace(f, s), {},
                     [&] { return t->GameStatus() == replace && t->FlowerCount(2) == 1 && t->LeftCount() == 70; }});
    // Uses the same record as the deal; the status number alone tells the table which stage it is
    // in, and the done message changes from 4 to 5.
    if (f == Fam::A)
        stops.push_back({"opened tile", 103, srv::statusSend(f, s), {5}, [&] { return t->GameStatus() == 103; }});
    const uint8_t playing = f == Fam::A ? 105 : 104;
    stops.push_back({"play", playing, srv::statusPlay(f, play), {}, [&] {
                         return t->GameStatus() == playing && t->HandCount(kMyChair) == 14 && t->DiscardCount(0) == 2 &&
                                t->WeaveCount(3) == 1 && t->Trustee(2) &&
                                (f == Fam::A ? t->ClockId() == 0
                                             : t->ClockChair() == kMyChair && t->ClockSeconds() == 10) &&
                                t->TouchCardEnabled();
                     }});
    if (f == Fam::Z) {
        srv::Scene bao = s;
        // The player is the one to bid. Of the 15 seconds configured 3000 ms are gone, so the
        // clock must stand at 12.
        bao.current = kMyChair;
        bao.baoResult = 4;
        bao.elapsedMs = 3000;
        stops.push_back({"bao", 105, srv::statusBao(bao), {}, [&] {
                             return t->GameStatus() == 105 && t->CurBaoTai() == 4 && t->ClockId() == 203 &&
                                    t->ClockSeconds() == 12;
                         }});
        srv::Scene magic = s;
        // Names the player as the winner of the bidding, which is why the own hand must accept
        // touches for the magic choice.
        magic.baoUser = kMyChair;
        magic.baoResult = 5;
        stops.push_back({"magic", 106, srv::statusMagic(magic), {}, [&] {
                             return t->GameStatus() == 106 && t->BaoUser() == kMyChair && t->ClockId() == 204 &&
                                    t->TouchCardEnabled();
                         }});
    }
    std::vector<uint16_t> all;
    for (size_t i = 0; i < stops.size(); ++i) {
        const Stop& stop = stops[i];
        SCOPED_TRACE(stop.name);
        // The new scene must be in place before the connection drops, because the returning client
        // is answered with it.
        this->setScene(stop.status, stop.record);
        if (i == 0) {
            this->enterRoom(US_PLAYING);
        } else {
            // Only the server's side is closed; the client has to notice and log on by itself. The
            // first entry made one logon, so round i must bring the total to i + 1.
            this->m_server.server().session().close();
            ASSERT_TRUE(this->m_stage.runUntil([&] { return this->m_server.logons().size() == i + 1; }, 30.0));
        }
        // Each return builds another table, and the pointer is renewed before any check runs
        // because the earlier table is no longer the current one.
        t = this->awaitTable(static_cast<int>(i) + 1);
        ASSERT_NE(t, nullptr);
        ASSERT_TRUE(this->m_stage.runUntil(stop.back, 30.0));
        for (uint16_t sub : stop.acknowledged) {
            ASSERT_TRUE(this->await(200, sub)) << Describe(this->m_transcript);
            // Collected across all rounds in visiting order: 3, 4, 5 for A and 3, 4 for Z and C.
            all.push_back(sub);
        }
    }
    // Nothing else went out: no animation ran to its done message.
    this->m_stage.advance(6.0);
    std::vector<uint16_t> subs;
    for (const auto& r : this->gameRequests())
        subs.push_back(r.sub);
    EXPECT_EQ(subs, all) << Describe(this->m_transcript);
}

} // namespace
