// RirOdaz, RaroRuz (at three players) and RiviViro over the loopback to the scripted game server, each
// with its own records: the player sits down and gets ready, sees the dice and the deal through to their
// done messages, discards the drawn tile by a double tap, takes the win from the menu on another chair's
// discard, sees the result panel with its own row's badge and gets ready again; and the same table
// dropped and re-entered in each of its statuses comes back as it stood, magic tile included.
#include "core/net/net_room.h"
#include "core/util/node_search.h"
#include "games/mahjong/raroruz/raroruz_mj_scene.h"
#include "games/mahjong/rirodaz/rirodaz_mj_scene.h"
#include "games/mahjong/riviviro/riviviro_mj_scene.h"
#include "tests/support/card_table_loop.h"
#include "tests/support/mj_raroruz_records.h"
#include "tests/support/mj_rirodaz_records.h"
#include "tests/support/mj_riviviro_records.h"

namespace {

namespace srv = qmtest::mj;
using Bytes = std::vector<uint8_t>;
using qmtest::Describe;

// The own chair is 1 and also the banker, so its hand holds 14 tiles at the start of play. The
// chair after it is 2 at three chairs as at four: 2 % 3 = 2 % 4 = 2.
constexpr uint16_t kTable = 2;
constexpr uint16_t kMe = 1;
// The start records and the snapshots carry this one byte, so every stop of the re-entry test can
// ask the table's logic for the same tile.
constexpr uint8_t kMagic = 0x05;
// The own hand as dealt (the banker's, with its 14th tile 0x29 last).
const Bytes kHand = {0x05, 0x11, 0x12, 0x13, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x31, 0x31, 0x32, 0x29};

// What the dice, deal and flower snapshots have in common. The hand is kHand without its last
// tile, 14 - 1 = 13, because the banker's extra tile belongs to play; the deal stop checks for 13
// and the flower stop for the 60 tiles left.
srv::Snapshot Base() {
    srv::Snapshot s;
    s.showBaseScore = true;
    s.banker = kMe;
    s.dice = {1, 2, 3, 4};
    s.ownHand = Bytes(kHand.begin(), kHand.end() - 1);
    s.leftCount = 60;
    return s;
}

// The table in the middle of play with the own chair to move, which is why it holds all 14 tiles.
// Chair 0 has one discard and chair 2 one weave, so that the play stop can tell restored seats
// from empty ones.
srv::Snapshot Playing(uint16_t chairs) {
    srv::Snapshot s = Base();
    s.ownHand = kHand;
    s.current = kMe;
    s.handCount = {13, 14, 13, 13};
    // At three chairs the fourth entry belongs to nobody and has to be empty.
    if (chairs == 3) s.handCount[3] = 0;
    s.discards[0] = {0x27};
    s.weaves[2] = {{0x08, 0x33, 1, 0}};
    // The weave above took three of chair 2's tiles: 13 - 3 = 10 remain in the hand.
    s.handCount[2] = 10;
    // Three seconds of the turn are already gone, so the restored clock shows 15 - 3 = 12.
    s.elapsedMs = 3000;
    return s;
}

// Each game's records for the same hand.
struct RirOdazGame {
    using Scene = mahjong::CRirOdazMJScene;
    // The chair count sizes the table and bounds the loops over the chairs; entries for chairs
    // beyond it stay zero.
    static constexpr uint16_t kKind = mahjong::kRirOdazKind, kChairs = 4;
    static constexpr uint8_t kPlay = 104;
    // Decides whether the re-entry test gets a stop in status 103.
    static constexpr bool kFlowerPhase = true;
    static void Register() { mahjong::registerRirOdazGameKinds(); }
    static Bytes Free() { return srv::statusFree(true, true); }
    static Bytes Start() { return srv::rirOdazGameStart(kMe, kMagic); }
    static Bytes StartOut(std::array<uint8_t, 4> counts) { return srv::startOut(kMe, counts, kHand, {}); }
    static Bytes Draw(uint16_t chair) { return srv::sendCard(chair, srv::kNone, 0, 14, false); }
    // This game's offer has no place for the discarding chair. The unnamed parameter keeps the
    // signature equal to RiviViro's, whose record does carry it, so that the typed test can call
    // either.
    static Bytes HuOffer(uint16_t, uint8_t tile) { return srv::operateNotify(srv::kNone, 0x80, tile, 3); }
    static Bytes Hu(uint16_t provider, uint8_t tile, const Bytes& hand) {
        srv::HuValues h;
        h.provider = provider;
        h.tile = tile;
        // The non-zero flag is what the test waits for through HuFlags after the win record.
        h.flags[kMe] = 1;
        h.hands[kMe] = hand;
        return srv::huResultValues(h);
    }
    static Bytes End(uint16_t provider, uint8_t tile, const Bytes& hand) {
        srv::RirOdazEnd e;
        e.provider = provider;
        e.tile = tile;
        e.flags[kMe] = 1;
        e.huTotal[kMe] = 30;
        e.hands[kMe] = hand;
        return srv::rirOdazGameEnd(e);
    }
    static Bytes Dice(const srv::Snapshot& s) { return srv::rirOdazStatusDice(s, kMagic); }
    static Bytes Deal(const srv::Snapshot& s) { return srv::rirOdazStatusDeal(s, kMagic); }
    static Bytes Flower(const srv::Snapshot& s) { return srv::rirOdazStatusFlower(s, kMagic); }
    static Bytes Play(const srv::Snapshot& s) { return srv::rirOdazStatusPlay(s, kMagic); }
};

struct RaroRuzGame {
    using Scene = mahjong::CRaroRuzMJScene;
    static constexpr uint16_t kKind = mahjong::kRaroRuzKind, kChairs = 3;
    static constexpr uint8_t kPlay = 104;
    static constexpr bool kFlowerPhase = true;
    // The empty wind, the facing chair and the magic tile, in this order. They repeat the
    // arguments of Start below, so a snapshot describes the same seating as the started hand.
    static constexpr srv::RaroRuzSeats kSeats{0x33, 2, kMagic};
    static void Register() { mahjong::registerRaroRuzGameKinds(); }
    // Its free snapshot is four bytes.
    static Bytes Free() { return {1, 0, 0, 0}; }
    static Bytes Start() { return srv::raroRuzGameStart(kMe, 0x33, 2, kMagic); }
    static Bytes StartOut(std::array<uint8_t, 4> counts) { return srv::startOut(kMe, counts, kHand, {}); }
    static Bytes Draw(uint16_t chair) { return srv::sendCard(chair, srv::kNone, 0, 14, false); }
    static Bytes HuOffer(uint16_t, uint8_t tile) { return srv::operateNotify(srv::kNone, 0x80, tile, 3); }
    static Bytes Hu(uint16_t provider, uint8_t tile, const Bytes& hand) {
        // Both games take the same win record, so one builder serves them; only their end records
        // differ.
        return RirOdazGame::Hu(provider, tile, hand);
    }
    static Bytes End(uint16_t provider, uint8_t tile, const Bytes& hand) {
        srv::RaroRuzEnd e;
        e.provider = provider;
        e.tile = tile;
        e.flags[kMe] = 1;
        e.huTotal[kMe] = 30;
        e.hands[kMe] = hand;
        return srv::raroRuzGameEnd(e);
    }
    static Bytes Dice(const srv::Snapshot& s) { return srv::raroRuzStatusDice(s, kSeats); }
    static Bytes Deal(const srv::Snapshot& s) { return srv::raroRuzStatusDeal(s, kSeats); }
    static Bytes Flower(const srv::Snapshot& s) { return srv::raroRuzStatusFlower(s, kSeats); }
    static Bytes Play(const srv::Snapshot& s) { return srv::raroRuzStatusPlay(s, kSeats); }
};

struct RiviViroGame {
    using Scene = mahjong::CRiviViroMJScene;
    static constexpr uint16_t kKind = mahjong::kRiviViroKind, kChairs = 4;
    // This game has its own number for the playing status, so the tests compare with Game::kPlay
    // and never with a literal.
    static constexpr uint8_t kPlay = mahjong::GS_YK_PLAY;
    static constexpr bool kFlowerPhase = false;
    static void Register() { mahjong::registerRiviViroGameKinds(); }
    static Bytes Free() { return srv::statusFree(true, true); }
    static Bytes Start() { return srv::ykGameStart(kMe, kMagic); }
    static Bytes StartOut(std::array<uint8_t, 4> counts) { return srv::ykStartOut(kMe, 0, 0, counts, kHand); }
    static Bytes Draw(uint16_t chair) { return srv::ykSendCard(chair, 0, 14, 0, 0); }
    static Bytes HuOffer(uint16_t from, uint8_t tile) { return srv::ykOperateNotify(from, 0x80, tile, 3); }
    static Bytes Hu(uint16_t provider, uint8_t tile, const Bytes& hand) {
        srv::YKHu h;
        h.provider = provider;
        h.tile = tile;
        h.tai[kMe] = 3;
        h.flags[kMe] = 1;
        h.hands[kMe] = hand;
        return srv::ykHuResult(h);
    }
    static Bytes End(uint16_t provider, uint8_t tile, const Bytes& hand) {
        srv::YKEnd e;
        e.winner = kMe;
        e.provider = provider;
        e.tile = tile;
        // The test later expects the detail part of the own row to be visible, so the record marks
        // it as shown for this chair.
        e.detailShown[kMe] = true;
        e.totalTai[kMe] = 3;
        e.hands[kMe] = hand;
        return srv::ykGameEnd(e);
    }
    static Bytes Dice(const srv::Snapshot& s) { return srv::ykStatusDice(s, kMagic); }
    static Bytes Deal(const srv::Snapshot& s) { return srv::ykStatusDeal(s, kMagic); }
    // Never sent, since kFlowerPhase is false here. It must still exist, because the test asks for
    // kFlowerPhase with an ordinary if and its body is compiled for every game.
    static Bytes Flower(const srv::Snapshot&) { return {}; }
    static Bytes Play(const srv::Snapshot& s) { return srv::ykStatusPlay(s, kMagic, 0); }
};

template <class Game> class MagicLoop : public qmtest::CardTableLoop<typename Game::Scene> {
protected:
    using Scene = typename Game::Scene;
    using Base = qmtest::CardTableLoop<Scene>;
    // The config record goes in as sub 100. Its fourth value, 15, is the turn time from which the
    // play stop's 12 seconds are counted.
    MagicLoop()
        : Base(6000 + Game::kKind, Game::kKind, Game::kKind, &Game::Register, kTable, kMe,
               6100u + Game::kKind, {{100, srv::gameConfig(5, 15, 10, 15, 8, 0)}}, 6, Game::kChairs) {}

    // The centre of a slot of the own hand in world coordinates, where the taps are aimed; view 0
    // is the own seat.
    gx::Vec2 slotAt(int i) {
        gx::Node* n = this->table()->HandSlot(0, i);
        const gx::Size s = n->getContentSize();
        return n->convertToWorldSpace({s.width / 2, s.height / 2});
    }
    // One step of the stage after each tap lets it be handled before the next comes. The slot's
    // position is read anew for the second tap, so the tap still hits if the first one moved the
    // tile.
    void doubleTap(int slot) {
        gxtest::tap(slotAt(slot));
        this->m_stage.step();
        gxtest::tap(slotAt(slot));
        this->m_stage.step();
    }
    // The own chair is the banker and counts 14, the others 13. Places without a chair keep the
    // zero they start with: three chairs give 13, 14, 13, 0.
    std::array<uint8_t, 4> Counts() const {
        std::array<uint8_t, 4> counts{};
        for (uint16_t c = 0; c < Game::kChairs; ++c)
            counts[c] = c == kMe ? 14 : 13;
        return counts;
    }
};

using Games = ::testing::Types<RirOdazGame, RaroRuzGame, RiviViroGame>;
TYPED_TEST_SUITE(MagicLoop, Games);

// Each wait has to succeed before the next record goes out, as the table moves from status to
// status and answers only in the one it has reached. The list of requests at the end then proves
// that nothing was sent twice or out of turn.
TYPED_TEST(MagicLoop, AHandFromTheSeatThroughTapsToTheResultAndTheNextReady) {
    using Game = TypeParam;
    this->setScene(0, Game::Free());
    this->enterRoom();
    net_room::sendSitDown(kTable, kMe, nullptr);
    ASSERT_TRUE(this->m_server.waitForSitDown());
    auto* t = this->awaitTable(1);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->MyChair(), kMe);
    ASSERT_TRUE(this->m_stage.runUntil([&] { return this->shown("BtnReady"); }, 5.0));
    ASSERT_TRUE(this->tap("BtnReady"));
    // The ready request is main 100, sub 2. It is not one of the game's own requests under main
    // 200, so it does not appear in the list checked at the end.
    ASSERT_TRUE(this->await(100, 2)) << Describe(this->m_transcript);
    for (uint16_t c = 0; c < Game::kChairs; ++c)
        this->status(c, US_PLAYING);

    ASSERT_TRUE(this->serve({{101, Game::Start()}}, [&] { return t->GameStatus() == mjt::GS_MJ_DICE; }));
    // Lets the dice play out; the table reports them done with sub 3, and only then is the deal
    // sent.
    this->m_stage.advance(3.0);
    ASSERT_TRUE(this->await(200, 3)) << Describe(this->m_transcript);
    EXPECT_EQ(t->MagicByte(), kMagic);
    ASSERT_TRUE(
        this->serve({{102, srv::startSend(kHand)}}, [&] { return t->GameStatus() == mjt::GS_MJ_DEAL; }));
    // The deal runs in the same way and ends with sub 4. The banker's 14 tiles all come in this
    // one record.
    this->m_stage.advance(4.5);
    ASSERT_TRUE(this->await(200, 4)) << Describe(this->m_transcript);

    // The own first discard: the drawn tile by a double tap.
    ASSERT_TRUE(this->serve({{103, Game::StartOut(this->Counts())}},
                            [&] { return t->GameStatus() == Game::kPlay && t->TouchCardEnabled(); }));
    EXPECT_TRUE(this->shown("GoldCard"));
    // Slot 13 is the fourteenth and last, where the drawn 0x29 lies. The request therefore carries
    // the tile and its slot, 0x29 and 13.
    this->doubleTap(13);
    auto out = this->await(200, 1);
    ASSERT_TRUE(out) << Describe(this->m_transcript);
    EXPECT_EQ(out->data, (Bytes{0x29, 13}));

    // The next chair draws and discards the tile the own hand wins on; the hu is answered from the menu.
    const uint16_t next = (kMe + 1) % Game::kChairs;
    // The order is that of a real turn: the server confirms the own discard, chair 2 draws, chair
    // 2 discards 0x33, and the offer comes last. The menu can only open on the last record, so
    // waiting for it covers all four.
    ASSERT_TRUE(this->serve({{104, srv::outCard(kMe, 0x29, 13)},
                             {105, Game::Draw(next)},
                             {104, srv::outCard(next, 0x33, 0)},
                             {106, Game::HuOffer(next, 0x33)}},
                            [&] { return this->shown("PanelOperateNotify"); }));
    ASSERT_TRUE(this->tapShown(TLSeekNodeByName(this->find("PanelOperateNotify"), "BtnHu")));
    auto hu = this->await(200, 2);
    ASSERT_TRUE(hu) << Describe(this->m_transcript);
    // The first byte repeats the 0x80 of the offer. The tile won on is not sent back.
    EXPECT_EQ(hu->data, (Bytes{0x80, 0, 0xFF}));

    // The discarded 0x29 leaves the hand and the claimed 0x33 joins it, which makes 13 + 1 = 14
    // tiles.
    Bytes won(kHand.begin(), kHand.end() - 1);
    won.push_back(0x33);
    ASSERT_TRUE(this->serve({{108, Game::Hu(next, 0x33, won)}}, [&] { return t->HuFlags(kMe) != 0; }));
    ASSERT_TRUE(
        this->serve({{109, Game::End(next, 0x33, won)}}, [&] { return t->GameStatus() == mjt::GS_MJ_FREE; }));
    // The end sets the status at once, while the panel is looked for only after this short time.
    this->m_stage.advance(0.6);
    ASSERT_TRUE(this->visible(t->ResultPanel()));
    // Rows from the banker (the own chair) backwards: the own row is the first.
    gx::Node* own = TLSeekNodeByName(t->ResultPanel(), "EndPanel0");
    EXPECT_EQ(this->picture(TLSeekNodeByName(own, "chengbao")), "majiang/end_hu.png");
    EXPECT_TRUE(this->visible(TLSeekNodeByName(own, "R_Panel_Detail")));
    for (uint16_t c = 0; c < Game::kChairs; ++c)
        this->status(c, US_SIT);
    // The new status travels over the loopback, so the own record may still say playing. The
    // button is tapped only after the client knows that its player sits.
    ASSERT_TRUE(this->m_stage.runUntil(
        [&] {
            const tagUserInfo* me = CGlobalUnits::getInstance()->GetMyUserInfo();
            return me && me->cbUserStatus == US_SIT;
        },
        5.0));
    ASSERT_TRUE(this->tapShown(TLSeekNodeByName(t->ResultPanel(), "ButtonConuite")));
    ASSERT_TRUE(this->await(100, 2)) << Describe(this->m_transcript);
    EXPECT_FALSE(this->visible(t->ResultPanel()));
    std::vector<uint16_t> subs;
    for (const auto& r : this->gameRequests())
        subs.push_back(r.sub);
    // Dice done, deal done, discard, answer to the offer: each exactly once over the whole hand.
    EXPECT_EQ(subs, (std::vector<uint16_t>{3, 4, 1, 2})) << Describe(this->m_transcript);
}

TYPED_TEST(MagicLoop, DroppedAndReenteredInEachStatusTheTableComesBackAsItStood) {
    using Game = TypeParam;
    // The stops' lambdas hold this pointer by reference. It is set to the new table after every
    // entry and before the stop's condition runs, so the conditions never look at the table that
    // was dropped.
    typename Game::Scene* t = nullptr;
    srv::Snapshot flower = Base();
    flower.flowerChair = 2;
    const srv::Snapshot play = Playing(Game::kChairs);
    // One status to come back to: the record the server will answer with, the done messages the
    // table must send again from there, and the condition that shows it restored.
    struct Stop {
        const char* name;
        uint8_t status;
        Bytes record;
        std::vector<uint16_t> acknowledged;
        std::function<bool()> back;
    };
    auto magic = [&] { return t->GameLogic().IsMagicCard(kMagic); };
    std::vector<Stop> stops = {
        {"free", 0, Bytes{0, 0, 0, 0}, {}, [&] { return this->shown("BtnReady"); }},
        {"dice",
         101,
         Game::Dice(Base()),
         {3},
         [&] { return t->GameStatus() == mjt::GS_MJ_DICE && t->BankerChair() == kMe && magic(); }},
        {"deal",
         102,
         Game::Deal(Base()),
         {4},
         [&] { return t->HandCount(kMe) == 13 && t->HandCount(0) == 13 && magic(); }},
    };
    // The flower stop stands between deal and play, as status 103 does. Its flower chair is 2,
    // neither the own chair nor the first one.
    if (Game::kFlowerPhase)
        stops.push_back({"flowers", 103, Game::Flower(flower), {}, [&] {
                             return t->FlowerChair() == 2 && t->LeftCount() == 60 && magic();
                         }});
    // All of this has to hold at one moment, so the clock's 12 must still stand when the hands,
    // the discard, the weave and the magic tile are back.
    stops.push_back({"play", Game::kPlay, Game::Play(play), {}, [&] {
                         return t->GameStatus() == Game::kPlay && t->HandCount(kMe) == 14 &&
                                t->DiscardCount(0) == 1 && t->WeaveCount(2) == 1 && t->TouchCardEnabled() &&
                                t->ClockChair() == kMe && t->ClockSeconds() == 12 && magic() &&
                                this->shown("GoldCard");
                     }});
    for (size_t i = 0; i < stops.size(); ++i) {
        const Stop& stop = stops[i];
        SCOPED_TRACE(stop.name);
        // The record is put in place before the connection is made or dropped, so that it is ready
        // when the table returns.
        this->setScene(stop.status, stop.record);
        if (i == 0) {
            this->enterRoom(US_PLAYING);
        } else {
            this->m_server.server().session().close();
            // The first entry made one logon, and every drop adds one: stop i waits for i + 1.
            ASSERT_TRUE(this->m_stage.runUntil([&] { return this->m_server.logons().size() == i + 1; }, 5.0));
        }
        t = this->awaitTable(static_cast<int>(i) + 1);
        ASSERT_NE(t, nullptr);
        ASSERT_TRUE(this->m_stage.runUntil(stop.back, 5.0));
        for (uint16_t sub : stop.acknowledged)
            ASSERT_TRUE(this->await(200, sub)) << Describe(this->m_transcript);
    }
    // Time for a late or repeated message to show up before the list is read. The last stop's
    // clock had 12 seconds, so 6 more do not run out the turn.
    this->m_stage.advance(6.0);
    std::vector<uint16_t> subs;
    for (const auto& r : this->gameRequests())
        subs.push_back(r.sub);
    // Only the dice and the deal are acknowledged, once each. Coming back to a free table, to the
    // flowers or to play sends nothing.
    EXPECT_EQ(subs, (std::vector<uint16_t>{3, 4})) << Describe(this->m_transcript);
}

} // namespace
