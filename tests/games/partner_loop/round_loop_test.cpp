// A whole round of each partner game whose sides come from the seats or the called card (RereZa DodeDa,
// RirOdaz DuZar, RerUdo Vivuz) over the loopback to the scripted game server: the player sits down, gets
// ready, calls the trump with a colour button while the cards arrive, is named banker, buries the bottom
// by taps, names the partner card (RirOdaz DuZar), leads, the trick closes, and from the result the
// player is ready for the next round. Then the link drops in each status of a round and the table comes
// back from the server's snapshot as it stood, without sending a move.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/net/net_room.h"
#include "engine/progress_timer.h"
#include "games/partner/rereza_dodeda/rereza_dodeda_register.h"
#include "games/partner/rereza_dodeda/rereza_dodeda_scene.h"
#include "games/partner/rerudo_forty/rerudo_forty_register.h"
#include "games/partner/rerudo_forty/rerudo_forty_scene.h"
#include "games/partner/rirodaz_duzar/rirodaz_duzar_register.h"
#include "games/partner/rirodaz_duzar/rirodaz_duzar_scene.h"
#include "tests/support/card_table_loop.h"
#include "tests/support/partner_records.h"

namespace partnerround {
namespace {

namespace srv = qmtest::partner;
using Bytes = std::vector<uint8_t>;
using qmtest::Describe;
using Scene = partner::PartnerTableScene;

constexpr uint32_t kSelf = 2100;
constexpr uint16_t kTable = 2;
constexpr uint16_t kMe = 1;
// The trump card the server names: the ten of spades.
constexpr uint8_t kTrump = 0x3A;

// What differs between the games, as their record tables give it.
struct Game {
    const char* name;
    uint16_t kind;
    void (*registerKinds)();
    srv::Game records;
    uint16_t chairs;
    int hand, bottom;
    // The bury record and the own play record: sizes, and where the bury puts its count.
    size_t burySize, buryCountAt, outSize;
    // The status while the banker buries and once play runs.
    uint8_t buryStatus, playStatus;
    // What a colour click sends: the colour record and, for some, an empty one after it.
    Bytes colourClick;
    int afterClick; // sub of the empty record, -1 none
    bool callsPartner;
};

const Game kRereZa{"RereZa DodeDa",
                   17,
                   partner::registerRereZaDodeDaGameKinds,
                   srv::Game::RereZa,
                   4,
                   39,
                   6,
                   60,
                   7,
                   46,
                   2,
                   3,
                   {0, 3},
                   107,
                   false};
const Game kRirOdaz{"RirOdaz DuZar",
                    16,
                    partner::registerRirOdazDuZarGameKinds,
                    srv::Game::RirOdaz,
                    5,
                    31,
                    7,
                    54,
                    8,
                    39,
                    2,
                    4,
                    {0, 3},
                    300,
                    true};
const Game kRerUdo{"RerUdo Vivuz",
                   18,
                   partner::registerRerUdoFortyGameKinds,
                   srv::Game::RerUdo,
                   4,
                   25,
                   8,
                   53,
                   9,
                   34,
                   3,
                   4,
                   {0, 3, 0},
                   -1,
                   false};

struct RereZaCase {
    static const Game& game() { return kRereZa; }
};
struct RirOdazCase {
    static const Game& game() { return kRirOdaz; }
};
struct RerUdoCase {
    static const Game& game() { return kRerUdo; }
};

template <class Case> class PartnerRound : public qmtest::CardTableLoop<Scene> {
protected:
    using Base = qmtest::CardTableLoop<Scene>;
    PartnerRound()
        : Base(kSelf, Case::game().kind, 75, Case::game().registerKinds, kTable, kMe, 2200u, {}, 4,
               Case::game().chairs) {}

    static const Game& g() { return Case::game(); }
    Scene* t() const { return this->table(); }
    uint8_t gameStatus() const { return t() ? t()->GetGameStatus() : 255; }
    int clockKind() const { return t() && t()->GetClockNode() ? t()->GetClockNode()->getTag() : -1; }
    Bytes bottom() const { return srv::hand(g().bottom, 44); }

    Bytes freeRecord() const {
        const int32_t totals[5] = {};
        switch (g().records) {
        case srv::Game::RereZa:
            return srv::rerezaFree(1, 20, totals);
        case srv::Game::RirOdaz:
            return srv::rirodazFree(1, 20, totals);
        default:
            return srv::rerudoFree(1, 20, 20);
        }
    }
    // The own banker's table in a playing status: the hand (with the bottom while it is buried), the trump,
    // and the own turn.
    Bytes playRecord(uint8_t st) const {
        srv::OtherPlay s;
        s.banker = kMe;
        s.trump = kTrump;
        s.partner = g().callsPartner ? (st == g().playStatus ? 3 : 255) : static_cast<uint8_t>((kMe + 2) & 3);
        s.partnerCard = g().callsPartner && st == g().playStatus ? 0x2D : 0xFF;
        s.bottom = bottom();
        s.hands[kMe] = srv::hand(g().hand);
        if (st == g().buryStatus) {
            const Bytes b = bottom();
            s.hands[kMe].insert(s.hands[kMe].end(), b.begin(), b.end());
        }
        for (int c = 0; c < 4; ++c)
            if (c != kMe) s.hands[c] = Bytes(static_cast<size_t>(g().hand), 0);
        s.current = kMe;
        s.seconds = 20;
        s.callRank = 2;
        if (g().records == srv::Game::RereZa) return srv::rerezaPlay(s);
        return srv::otherPlay(g().records, s);
    }

    gx::Vec2 onCard(int i) {
        auto& row = t()->HandRow();
        return row.GetPanel()->convertToWorldSpace(row.GetCard(i)->getPosition() + gx::Vec2(2.f, 100.f));
    }
    bool enabled(const char* name) const {
        auto* w = dynamic_cast<gx::ui::Widget*>(this->find(name));
        return w && w->isEnabled();
    }
};

using Cases = ::testing::Types<RereZaCase, RirOdazCase, RerUdoCase>;
TYPED_TEST_SUITE(PartnerRound, Cases);

TYPED_TEST(PartnerRound, ARoundFromTheSeatThroughTheBuryToTheResultAndTheNextReady) {
    const Game& g = this->g();
    const int n = g.chairs;
    this->setScene(0, this->freeRecord());
    this->enterRoom();
    net_room::sendSitDown(kTable, kMe, nullptr);
    ASSERT_TRUE(this->m_server.waitForSitDown());
    Scene* t = this->awaitTable(1);
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(this->m_stage.runUntil([&] { return this->shown("Ready_button"); }, 30.0));
    EXPECT_EQ(t->GetEndClockSeconds(), 20);
    ASSERT_TRUE(this->tap("Ready_button"));
    ASSERT_TRUE(this->await(100, 2)) << Describe(this->m_transcript);
    for (uint16_t c = 0; c < n; ++c)
        this->status(c, US_PLAYING);

    // The deal; the player calls spades with its button while the cards arrive.
    srv::Start start;
    start.hand = srv::hand(g.hand);
    start.dealMs = 1000;
    start.callRank = 2;
    ASSERT_TRUE(this->serve({{108, srv::gameStart(g.records, start)}},
                            [&] { return t->GetDealStep() >= 1 && this->shown("SelectBanker"); }));
    ASSERT_TRUE(this->tap("HeiTao"));
    auto colour = this->await(200, 106);
    ASSERT_TRUE(colour) << Describe(this->m_transcript);
    EXPECT_EQ(colour->data, g.colourClick);
    if (g.afterClick >= 0) {
        auto after = this->await(200, static_cast<uint16_t>(g.afterClick));
        ASSERT_TRUE(after) << Describe(this->m_transcript);
        EXPECT_TRUE(after->data.empty());
    }
    ASSERT_TRUE(this->m_stage.runUntil([&] { return t->GetDealStep() == g.hand; }, 30.0));
    ASSERT_TRUE(this->serve({{106, srv::selectMain(g.records, kMe, kTrump, kMe)}},
                            [&] { return t->GetBankerChair() == kMe && !this->shown("SelectBanker"); }));

    // The bottom comes to the own banker; taps on plain cards choose the bury.
    ASSERT_TRUE(this->serve({{109, srv::sendBack(g.records, 30, this->bottom(), start.hand, kMe, 0)}},
                            [&] { return t->HandRow().GetCardCount() == g.hand + g.bottom; }));
    auto& hand = t->HandRow();
    ASSERT_TRUE(this->m_stage.runUntil(
        [&] { return hand.GetKouDiMode() && this->shown("Button_Di") && this->gameStatus() == g.buryStatus; },
        30.0));
    int chosen = 0;
    for (int i = 0; i < hand.GetCardCount() && chosen < g.bottom; ++i) {
        if (hand.GetCard(i)->m_bLogicColor == partner::PartnerCardContrl::kTrumpGroup) continue;
        gxtest::tap(this->onCard(i));
        this->m_stage.advance(0.3);
        ++chosen;
    }
    ASSERT_EQ(t->KouDiCards().size(), static_cast<size_t>(g.bottom));
    ASSERT_TRUE(this->tap("Button_Di"));
    auto bury = this->await(200, 109);
    ASSERT_TRUE(bury) << Describe(this->m_transcript);
    ASSERT_EQ(bury->data.size(), g.burySize);
    EXPECT_EQ(bury->data[g.buryCountAt], g.bottom);
    EXPECT_FALSE(this->shown("Button_Di"));

    // The bury is taken; RirOdaz DuZar's banker names the king of hearts as the partner card.
    const uint8_t afterBury = g.callsPartner ? 3 : g.playStatus;
    ASSERT_TRUE(this->serve({{109, srv::sendBack(g.records, 25, this->bottom(), start.hand, kMe, 1)}}, [&] {
        return this->gameStatus() == afterBury && hand.GetCardCount() == g.hand;
    }));
    if (g.callsPartner) {
        ASSERT_TRUE(this->m_stage.runUntil([&] { return this->shown("Panel_FindUser"); }, 30.0));
        EXPECT_EQ(this->clockKind(), Scene::CLOCK_BOTTOM);
        ASSERT_TRUE(this->tap("FindButton_3"));
        ASSERT_TRUE(this->tap("FindButton_10"));
        auto call = this->await(200, 107);
        ASSERT_TRUE(call) << Describe(this->m_transcript);
        EXPECT_EQ(call->data, (Bytes{0, 0x2D, 3})) << "the king of hearts, the third side suit";
        EXPECT_FALSE(this->shown("Panel_FindUser"));
        ASSERT_TRUE(this->serve({{107, {0, 0x2D}}, {119, {kMe, 0, 20}}}, [&] {
            return this->gameStatus() == g.playStatus && this->shown("OutCard_button");
        }));
    }
    ASSERT_TRUE(this->m_stage.runUntil([&] { return this->shown("OutCard_button"); }, 30.0));
    EXPECT_EQ(this->clockKind(), Scene::CLOCK_OUT_CARD);

    // The lead: a tap raises the rightmost card and the button plays it.
    this->m_stage.advance(0.3);
    const int last = hand.GetCardCount() - 1;
    const uint8_t lead = hand.GetCard(last)->GetCardData();
    gxtest::tap(
        hand.GetPanel()->convertToWorldSpace(hand.GetCard(last)->getPosition() + gx::Vec2(60.f, 100.f)));
    this->m_stage.advance(0.3);
    ASSERT_TRUE(this->enabled("OutCard_button"));
    ASSERT_TRUE(this->tap("OutCard_button"));
    auto play = this->await(200, 201);
    ASSERT_TRUE(play) << Describe(this->m_transcript);
    ASSERT_EQ(play->data.size(), g.outSize);
    EXPECT_EQ(play->data[0], 1);
    EXPECT_EQ(play->data[1], lead);

    // The trick goes round the table back to the player, who took it.
    qmtest::CardTableLoop<Scene>::Records trick;
    for (int k = 0; k < n; ++k) {
        srv::Play p;
        p.seat = static_cast<uint16_t>((kMe + k) % n);
        p.next = static_cast<uint16_t>(k + 1 < n ? (kMe + k + 1) % n : kMe);
        p.index = static_cast<uint8_t>(k + 1);
        p.leader = kMe;
        p.cards = {k == 0 ? lead : uint8_t{0x02}};
        trick.push_back({101, srv::outCard(g.records, p)});
    }
    ASSERT_TRUE(this->serve(trick, [&] {
        return hand.GetCardCount() == g.hand - 1 && t->PlayedRow(0).GetCardCount() == 0 &&
               this->shown("OutCard_button");
    })) << Describe(this->m_transcript);

    // The round ends: the bottom's score, then the result; its button readies the player.
    srv::End end;
    end.bottom = this->bottom();
    end.points[kMe] = 40;
    for (int c = 0; c < n; ++c)
        end.score[c] = c == kMe ? 20 : -5;
    ASSERT_TRUE(
        this->serve({{102, srv::gameEnd(g.records, end)}}, [&] { return this->shown("GameEndScore"); }));
    EXPECT_EQ(this->gameStatus(), 0);
    EXPECT_EQ(hand.GetCardCount(), 0);
    for (uint16_t c = 0; c < n; ++c)
        this->status(c, US_SIT);
    ASSERT_TRUE(this->m_stage.runUntil(
        [] {
            const tagUserInfo* me = CGlobalUnits::getInstance()->GetMyUserInfo();
            return me && me->cbUserStatus == US_SIT;
        },
        30.0));
    ASSERT_TRUE(this->tap("Button_EndOk"));
    ASSERT_TRUE(this->await(100, 2)) << Describe(this->m_transcript);
    EXPECT_FALSE(this->shown("GameEndScore"));

    std::vector<uint16_t> subs;
    for (const auto& r : this->gameRequests())
        if (r.sub != 206) subs.push_back(r.sub);
    std::vector<uint16_t> expected{106};
    if (g.afterClick >= 0) expected.push_back(static_cast<uint16_t>(g.afterClick));
    expected.push_back(109);
    if (g.callsPartner) expected.push_back(107);
    expected.push_back(201);
    EXPECT_EQ(subs, expected) << Describe(this->m_transcript);
}

TYPED_TEST(PartnerRound, ALostLinkInEachStatusComesBackAsItStood) {
    const Game& g = this->g();
    auto* self = this;
    struct Stop {
        uint8_t status;
        std::function<bool()> back;
    };
    const auto free = [self] {
        return self->gameStatus() == 0 && self->shown("Ready_button") &&
               self->clockKind() == Scene::CLOCK_READY;
    };
    // RerUdo Vivuz's status 1 (the card draw) is taken without its record: only the ready button goes.
    const auto drawing = [self] { return self->gameStatus() == 1 && !self->shown("Ready_button"); };
    const auto calling = [self, &g] {
        return self->gameStatus() == (g.records == srv::Game::RerUdo ? 2 : 1) &&
               self->shown("SelectBanker") && self->t()->HandRow().GetCardCount() == g.hand;
    };
    const auto burying = [self, &g] {
        return self->gameStatus() == g.buryStatus && self->shown("Panel_KouDiCard") &&
               self->shown("Button_Di") && self->clockKind() == Scene::CLOCK_KOU_DI &&
               self->t()->HandRow().GetCardCount() == g.hand + g.bottom;
    };
    const auto naming = [self] {
        return self->gameStatus() == 3 && self->shown("Panel_FindUser") &&
               self->clockKind() == Scene::CLOCK_BOTTOM;
    };
    const auto playing = [self, &g] {
        return self->gameStatus() == g.playStatus && self->shown("OutCard_button") &&
               self->clockKind() == Scene::CLOCK_OUT_CARD && self->t()->HandRow().GetCardCount() == g.hand &&
               self->shown("Button_BaseCard");
    };
    // A free table is entered last: its ready clock would send the player away before the link is back.
    std::vector<Stop> stops;
    if (g.records == srv::Game::RerUdo)
        stops = {{1, drawing}, {2, calling}, {3, burying}, {4, playing}, {0, free}};
    else if (g.callsPartner)
        stops = {{1, calling}, {2, burying}, {3, naming}, {4, playing}, {0, free}};
    else
        stops = {{1, calling}, {2, burying}, {3, playing}, {0, free}};

    // A player still marked playing is taken back by the frame, in status 0 too (a round just over).
    auto record = [&](uint8_t st) {
        return st == 0                                     ? this->freeRecord()
               : st == 1 && g.records == srv::Game::RerUdo ? Bytes{}
                                                           : this->playRecord(st);
    };
    this->setScene(stops[0].status, record(stops[0].status));
    this->enterRoom(US_PLAYING);
    ASSERT_NE(this->awaitTable(1), nullptr);
    ASSERT_TRUE(this->m_stage.runUntil(stops[0].back, 30.0)) << "on entry";
    for (size_t i = 1; i < stops.size(); ++i) {
        SCOPED_TRACE(std::string(g.name) + ", status " + std::to_string(stops[i].status));
        this->setScene(stops[i].status, record(stops[i].status));
        gx::WeakRef<Scene> before(this->t());
        this->m_server.server().session().close();
        ASSERT_TRUE(this->m_stage.runUntil([&] { return this->m_server.logons().size() == i + 1; }, 30.0));
        ASSERT_NE(this->awaitTable(static_cast<int>(i) + 1), nullptr);
        EXPECT_TRUE(before.expired()) << "the table of the lost connection is gone";
        ASSERT_TRUE(this->m_stage.runUntil(stops[i].back, 30.0));
    }
    for (const auto& r : this->gameRequests())
        EXPECT_EQ(r.sub, 206) << "restoring sends no move: " << Describe(this->m_transcript);
}

} // namespace
} // namespace partnerround
