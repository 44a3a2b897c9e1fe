// The twins' tables over the loopback to the scripted game server: the player sits down, the frame loads
// the table of the game's kind, the player gets ready, the server draws the seats, deals and opens the
// turns, the player picks a group by touch and plays it, the others pass, the result comes and the
// continue button readies the next game. Then a player who comes back mid-game finds the turn restored,
// also after the connection drops. Each case runs on both games.
#include <functional>
#include <mutex>

#include "core/net/net_room.h"
#include "core/util/node_search.h"
#include "games/climbing/rereza_lbf/xjlbf_register.h"
#include "games/climbing/rereza_lbf/xjlbf_scene.h"
#include "games/climbing/rereza_sbf/xjsbf_register.h"
#include "games/climbing/rereza_sbf/xjsbf_scene.h"
#include "tests/support/card_table_loop.h"
#include "tests/support/twins_records.h"

namespace {

namespace rec = qmtest::twins;
using Bytes = std::vector<uint8_t>;
using qmtest::Describe;

constexpr uint32_t kSelf = 4001;
constexpr uint16_t kTable = 2;
constexpr uint16_t kMyChair = 1;
constexpr uint32_t IdOf(uint16_t chair) { return chair == kMyChair ? kSelf : 4100u + chair; }

// What the tests need to know of one game. They are written once against these names, so LBF has
// to offer the same ones with matching signatures, or the typed suite does not compile.
struct SBF {
    using Scene = XJSBFScene;
    // kNext is the step from one chair to the next in turn, taken modulo kChairs. With 3 of 4 the
    // turn runs 1, 0, 3, 2, which is one chair down each time; LBF gets the same direction from 5
    // of 6.
    static constexpr uint16_t kKind = 200, kServerId = 71, kChairs = 4, kNext = 3;
    static constexpr uint16_t kDraw = rec::sbf::kDraw, kDispatch = rec::sbf::kDispatch,
                              kBeginOut = rec::sbf::kBeginOut, kOutCard = rec::sbf::kOutCard,
                              kPass = rec::sbf::kPass, kBalance = rec::sbf::kBalance;
    // The number of zero bytes this game's play request carries after the cards; LBF's request
    // ends with the last card.
    static constexpr size_t kOutTail = 1;
    static void Register() { xjsbf::registerGameKinds(); }
    static Bytes draw(const Bytes& c, const std::vector<int32_t>& p, int32_t f) {
        return rec::sbf::drawCard(c, p, f);
    }
    static Bytes dispatch(uint8_t f, const std::vector<Bytes>& h, int32_t a, int32_t b, int32_t c) {
        return rec::sbf::dispatchCard(f, h, a, b, c);
    }
    static Bytes beginOut(int32_t l, int32_t s) { return rec::sbf::beginOutCard(l, s); }
    // The tests choose the player, the next chair, one further value and the cards. The remaining
    // fields of the record are fixed here, so that both games can be called alike.
    static Bytes outCard(int32_t c, int32_t n, int32_t p, const Bytes& cards) {
        return rec::sbf::outCard(c, n, p, 20, false, {}, 0, 0, cards);
    }
    static Bytes pass(int32_t c, bool t, int32_t cur) { return rec::sbf::passCard(c, t, 0, cur, 20); }
    static Bytes balance(const rec::Result& r) { return rec::sbf::balance(r); }
    static Bytes status(const rec::Status& s) { return rec::sbf::statusPlay(s); }
};

struct LBF {
    using Scene = XJLBFScene;
    static constexpr uint16_t kKind = 56, kServerId = 72, kChairs = 6, kNext = 5;
    static constexpr uint16_t kDraw = rec::lbf::kDraw, kDispatch = rec::lbf::kDispatch,
                              kBeginOut = rec::lbf::kBeginOut, kOutCard = rec::lbf::kOutCard,
                              kPass = rec::lbf::kPass, kBalance = rec::lbf::kBalance;
    static constexpr size_t kOutTail = 0;
    static void Register() { xjlbf::registerGameKinds(); }
    static Bytes draw(const Bytes& c, const std::vector<int32_t>& p, int32_t f) {
        return rec::lbf::drawCard(c, p, f);
    }
    static Bytes dispatch(uint8_t f, const std::vector<Bytes>& h, int32_t a, int32_t b, int32_t c) {
        return rec::lbf::dispatchCard(f, h, a, b, c);
    }
    static Bytes beginOut(int32_t l, int32_t s) { return rec::lbf::beginOutCard(l, s); }
    static Bytes outCard(int32_t c, int32_t n, int32_t p, const Bytes& cards) {
        return rec::lbf::outCard(c, n, p, 20, false, {}, 0, 0, cards);
    }
    static Bytes pass(int32_t c, bool t, int32_t cur) { return rec::lbf::passCard(c, t, 0, cur, 20); }
    static Bytes balance(const rec::Result& r) { return rec::lbf::balance(r); }
    static Bytes status(const rec::Status& s) { return rec::lbf::statusPlay(s); }
};

// The base class depends on G, so its members are not found by plain name: the tests and helpers
// have to reach them through this->.
template <class G> class TwinsLoop : public qmtest::CardTableLoop<typename G::Scene> {
protected:
    TwinsLoop()
        : qmtest::CardTableLoop<typename G::Scene>(kSelf, G::kKind, G::kServerId, G::Register, kTable,
                                                   kMyChair, 4100u, {}, 4, G::kChairs, 500) {}

    // Taps the index-th card of the own hand where a finger would.
    bool tapCard(int index) {
        // Without a table or a card at that index the answer is false, so the caller's ASSERT
        // fails cleanly instead of the test crashing on a null pointer.
        auto* t = this->table();
        auto* card = t ? t->HandRow().CardAt(index) : nullptr;
        if (!card) return false;
        // The point is set off from the card's position in the layout's own coordinates and then
        // converted, because a tap takes a world point.
        gxtest::tap(
            t->HandRow().m_pCardLayout->convertToWorldSpace(card->getPosition() + gx::Vec2(8.f, 60.f)));
        return true;
    }
    // The chair whose turn comes k turns before mine. The product is reduced first, so adding
    // kChairs keeps the difference above zero. For k = 1 SBF gives (1 + 4 - 3) % 4 = 2 and LBF (1
    // + 6 - 5) % 6 = 2, and one step on from chair 2 is chair 1 in both.
    int before(int k) const { return (kMyChair + G::kChairs - k * G::kNext % G::kChairs) % G::kChairs; }
    // The chair whose turn comes k turns after mine. In SBF k = 1, 2, 3 gives chairs 0, 3, 2, and
    // k = kChairs comes back to the own chair.
    int after(int k) const { return (kMyChair + k * G::kNext) % G::kChairs; }
};

using Twins = ::testing::Types<SBF, LBF>;
// Puts the game's name into the test names instead of the type's index. Whatever is not SBF is
// called LBF, so a third game would need its own branch.
struct Names {
    template <class T> static std::string GetName(int) { return std::is_same_v<T, SBF> ? "SBF" : "LBF"; }
};
TYPED_TEST_SUITE(TwinsLoop, Twins, Names);

TYPED_TEST(TwinsLoop, AGameFromTheSeatToTheNextReady) {
    using G = TypeParam;
    // The scene is set before entering, because the server has to have it ready when the client's
    // table asks for it. Status 0 with an empty record stands for a table with no game running.
    this->setScene(0, {});
    this->enterRoom();
    net_room::sendSitDown(kTable, kMyChair, nullptr);
    ASSERT_TRUE(this->m_server.waitForSitDown());
    auto* t = this->awaitTable(1);
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(this->m_stage.runUntil([&] { return this->shown("btn_ready"); }, 5.0));
    ASSERT_TRUE(this->tapShown(this->find("btn_ready")));
    ASSERT_TRUE(this->await(100, 2)) << Describe(this->m_transcript);

    for (uint16_t c = 0; c < G::kChairs; ++c)
        this->status(c, US_PLAYING);
    Bytes drawn;
    std::vector<int32_t> places;
    // Each chair draws a different card, and the places lie three apart: 0, 3, 6, 9 and, with six
    // chairs, 12 and 15.
    for (int c = 0; c < G::kChairs; ++c) {
        drawn.push_back(static_cast<uint8_t>(0x01 + c));
        places.push_back(c * 3);
    }
    std::vector<Bytes> hands(G::kChairs, Bytes{0x03, 0x13, 0x04});
    // The own hand holds exactly one pair, 0x0A and 0x1A, beside two single cards, so the group a
    // tap raises is beyond doubt.
    hands[kMyChair] = {0x0A, 0x1A, 0x05, 0x4F};
    // The phases run 5 for the draw, 2 for the deal, 3 for the play and later 4 for the result.
    // Each record is sent once the one before has been taken in, with stage time between for what
    // the table still has to show.
    ASSERT_TRUE(this->serve({{G::kDraw, G::draw(drawn, places, 0)}}, [&] { return t->GetPhase() == 5; }));
    this->m_stage.advance(3.5);
    ASSERT_TRUE(this->serve({{G::kDispatch, G::dispatch(0x33, hands, 0, 2, kMyChair)}},
                            [&] { return t->GetPhase() == 2; }));
    this->m_stage.advance(2.0);
    ASSERT_TRUE(this->serve({{G::kBeginOut, G::beginOut(kMyChair, 20)}}, [&] { return t->GetPhase() == 3; }));
    ASSERT_EQ(t->GetHandCount(), 4);
    ASSERT_TRUE(this->shown("Btns_CardShot"));

    // A tap on one ten of a lead raises the pair; the out button plays it.
    const Bytes row(t->HandRow().m_cbCardData, t->HandRow().m_cbCardData + t->HandRow().m_cbCardCount);
    // The row shows the hand in its own order, not the order dealt, so the card's index is looked
    // up instead of assumed.
    const int ten = static_cast<int>(std::find(row.begin(), row.end(), 0x1A) - row.begin());
    ASSERT_TRUE(this->tapCard(ten));
    this->m_stage.advance(0.3);
    ASSERT_TRUE(this->tapShown(this->find("btn_out")));
    auto sent = this->await(200, 10);
    ASSERT_TRUE(sent) << Describe(this->m_transcript);
    // The request is the number of cards followed by the cards. With the tail added SBF expects 2,
    // 0x1A, 0x0A, 0 and LBF the same without the last zero.
    Bytes want = {2, 0x1A, 0x0A};
    want.resize(want.size() + G::kOutTail, 0);
    EXPECT_EQ(sent->data, want);

    std::vector<std::pair<uint16_t, Bytes>> turn = {
        {G::kOutCard, G::outCard(kMyChair, this->after(1), 0, {0x1A, 0x0A})}};
    // Everyone but the last passes to his successor. In SBF chairs 0 and 3 pass here and chair 2
    // below; in LBF it is 0, 5, 4 and 3, then 2.
    for (int k = 1; k < G::kChairs - 1; ++k)
        turn.push_back({G::kPass, G::pass(this->after(k), false, this->after(k + 1))});
    // The last pass carries true: it closes the round, so the turn comes back to the own chair
    // with no cards left to beat and the turn count at 0.
    turn.push_back({G::kPass, G::pass(this->after(G::kChairs - 1), true, kMyChair)});
    ASSERT_TRUE(
        this->serve(turn, [&] { return t->GetCurrentChair() == kMyChair && t->GetTurnCount() == 0; }));
    EXPECT_EQ(t->GetHandCount(), 2);

    rec::Result r;
    r.points.assign(G::kChairs, 0);
    r.totals.assign(G::kChairs, 10);
    for (int c = 0; c < G::kChairs; ++c)
        r.placeChairs.push_back(c);
    ASSERT_TRUE(this->serve({{G::kBalance, G::balance(r)}}, [&] { return t->GetPhase() == 4; }));
    this->m_stage.advance(1.7);
    ASSERT_TRUE(this->tapShown(this->find("btn_continue")));
    ASSERT_TRUE(this->await(100, 2)) << Describe(this->m_transcript);
    const auto requests = this->gameRequests();
    // Sitting down and the two readies are not game requests, so the one play must be all that is
    // counted. A second entry would mean the table sent something by itself.
    ASSERT_EQ(requests.size(), 1u) << Describe(this->m_transcript);
    EXPECT_EQ(requests[0].sub, 10);
}

TYPED_TEST(TwinsLoop, ComingBackMidGameRestoresTheTurnAgainAfterALostLink) {
    using G = TypeParam;
    rec::Status s;
    s.phase = 3;
    s.hands.assign(G::kChairs, Bytes{0x03, 0x13});
    s.hands[kMyChair] = {0x0D, 0x1D, 0x05};
    s.current = kMyChair;
    // The pair of nines lies on the table from the chair just before mine, so the own turn is to
    // beat it. The kings 0x0D and 0x1D do so, and the five is left over.
    s.tableChair = this->before(1);
    s.turn = {0x19, 0x09};
    s.seconds = 15;
    this->setScene(102, G::status(s));
    this->enterRoom(US_PLAYING);
    auto* t = this->awaitTable(1);
    ASSERT_NE(t, nullptr);
    // The condition fetches the table anew on each call, since it is used again after the
    // reconnect, when t points to a scene that is gone.
    auto restored = [&] {
        auto* now = this->table();
        return now && now->GetPhase() == 3 && now->GetHandCount() == 3 && now->GetTurnCount() == 2 &&
               this->shown("Btns_CardShot");
    };
    ASSERT_TRUE(this->m_stage.runUntil(restored, 5.0));

    // The weak reference does not keep the scene alive, so its expiry shows that the old table was
    // really freed and not left under the new one.
    gx::WeakRef<typename G::Scene> first(t);
    this->m_server.server().session().close();
    // A second logon shows that the client came back by itself. The scene set at the start still
    // stands, so the new table is restored from the same record.
    ASSERT_TRUE(this->m_stage.runUntil([&] { return this->m_server.logons().size() == 2; }, 5.0));
    ASSERT_NE(this->awaitTable(2), nullptr);
    EXPECT_TRUE(first.expired());
    ASSERT_TRUE(this->m_stage.runUntil(restored, 5.0));
    EXPECT_TRUE(this->gameRequests().empty()) << Describe(this->m_transcript);

    // The restored turn takes the hint and the play.
    ASSERT_TRUE(this->tapShown(this->find("btn_hint")));
    ASSERT_TRUE(this->tapShown(this->find("btn_out")));
    auto sent = this->await(200, 10);
    ASSERT_TRUE(sent) << Describe(this->m_transcript);
    // The first byte is the number of cards: two, the pair the hint raised against the nines.
    EXPECT_EQ(sent->data[0], 2);
}

} // namespace
