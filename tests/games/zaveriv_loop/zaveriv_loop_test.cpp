// A whole RaroRuz Zaveriv hand over the loopback to the scripted game server: the player sits down, gets
// ready, bids, becomes the banker, buries the bottom and then names the trump by taps, leads, the trick
// closes with its points and the XianShang offer, the bottom is scored and the balance's continue button
// gets the player ready again. Then the link drops in each phase of a hand and the table comes back from
// the server's snapshot as it stood.
#include "core/net/net_room.h"
#include "games/tractor/zaveriv/zaveriv_register.h"
#include "games/tractor/zaveriv/zaveriv_scene.h"
#include "games/tractor/table/tractor_poker.h"
#include "tests/support/card_table_loop.h"
#include "tests/support/tractor_records.h"
#include "tests/support/zaveriv_records.h"

namespace {

namespace zv = qmtest::zaveriv;
using Bytes = std::vector<uint8_t>;
using qmtest::Describe;

constexpr uint32_t kSelf = 1000;
constexpr uint16_t kTable = 3;
constexpr uint16_t kMe = 1;
// Three hands of 33 and a bottom of 9 make 108 cards. The banker holds 42 until nine are buried.
constexpr int kHand = 33, kBottom = 9;

class ZaverivLoop : public qmtest::CardTableLoop<kq_zaveriv::ZaverivScene> {
protected:
    using Base = qmtest::CardTableLoop<kq_zaveriv::ZaverivScene>;
    ZaverivLoop() : Base(kSelf, 46, 70, &kq_zaveriv::registerZaverivGameKinds, kTable, kMe, 1100, {}, 6, 3) {}

    void SetUp() override {
        Base::SetUp();
        qmtest::tractor::addTablePictures();
    }

    // The player's hand of spades, hearts and clubs; the others hold low diamonds.
    static std::vector<Bytes> hands() {
        // The high four bits are the suit and the low four the value. For the own chair, i = 0
        // gives 0x32, i = 10 gives 0x3C, i = 11 gives 0x22 and i = 32 gives 0x1C, so its 33 cards
        // all differ. The other two chairs hold 33 copies of 0x03, the card they follow with
        // later.
        std::vector<Bytes> out(3);
        for (int c = 0; c < 3; ++c)
            for (int i = 0; i < kHand; ++i)
                out[static_cast<size_t>(c)].push_back(
                    c == kMe ? static_cast<uint8_t>((3 - i / 11 % 3) << 4 | (i % 11 + 2)) : uint8_t{0x03});
        return out;
    }
    static Bytes bottom() {
        Bytes b;
        for (int i = 0; i < kBottom; ++i)
            b.push_back(static_cast<uint8_t>(i + 1));
        return b;
    }
    tractor::TractorTableScene* t() const { return this->table(); }
    // Gives -1 while there is no table, so a wait can poll it during a reconnect. Conditions that
    // test the phase first can then use the table behind the &&.
    int phase() const { return t() ? t()->GetPhase() : -1; }
    // The touch point is taken in the row panel's space, 5 right of and 100 above the card's
    // position, then converted to the world. An index without a card fails the assertion.
    void tapCard(int index) {
        auto& row = t()->HandRow();
        tractor::TractorPoker* card = row.GetSprite(index);
        ASSERT_NE(card, nullptr);
        gxtest::tap(row.GetPanel()->convertToWorldSpace(card->getPosition() + gx::Vec2(5.f, 100.f)));
    }
    // Looks only below the named parent, so a general name such as "board" is found in the
    // intended panel. A missing parent counts as not shown.
    bool shownIn(const char* parent, const char* name) const {
        gx::Node* p = this->find(parent);
        return this->visible(p ? TLSeekNodeByName(p, name) : nullptr);
    }
    bool tapIn(const char* parent, const char* name) {
        gx::Node* p = this->find(parent);
        return this->tapShown(p ? TLSeekNodeByName(p, name) : nullptr);
    }
};

TEST_F(ZaverivLoop, AHandFromTheSeatToTheNextReady) {
    enterRoom();
    net_room::sendSitDown(kTable, kMe, nullptr);
    ASSERT_TRUE(m_server.waitForSitDown());
    ASSERT_NE(awaitTable(1), nullptr);
    auto* table = t();
    ASSERT_TRUE(m_stage.runUntil([&] { return shown("btn_ready"); }, 5.0));
    EXPECT_EQ(table->GetChairCount(), 3);
    ASSERT_TRUE(tap("btn_ready"));
    ASSERT_TRUE(await(100, 2)) << Describe(m_transcript);
    for (uint16_t c = 0; c < 3; ++c)
        status(c, US_PLAYING);

    // Waits for the first card only, not the full hand, so that the bid notice below arrives while
    // the deal is still running.
    ASSERT_TRUE(serve({{101, zv::deal(0, hands())}},
                      [&] { return table->GetPhase() == 2 && table->HandRow().GetCardCount() >= 1; }));

    // The bid: 80 raised once by 5, while the hand is still being dealt.
    ASSERT_TRUE(serve({{102, zv::callNotify(15, kMe, 80, 200, 0)}}, [&] { return shown("call_btns"); }));
    ASSERT_TRUE(tap("btn_add"));
    ASSERT_TRUE(tap("btn_call"));
    auto bid = await(200, 10);
    ASSERT_TRUE(bid) << Describe(m_transcript);
    // The amount goes out as four bytes, lowest first: 80 + 5 = 85 gives {85, 0, 0, 0}.
    EXPECT_EQ(bid->data, (Bytes{85, 0, 0, 0}));
    ASSERT_TRUE(serve({{103, zv::callInfo(kMe, 85)}}, [&] { return !shown("call_btns"); }));
    // The deal must finish before the bottom is served, because the count checked afterwards is
    // the full 33 plus 9.
    ASSERT_TRUE(m_stage.runUntil([&] { return table->HandRow().GetCardCount() == kHand; }, 25.0));

    // The bottom first: nine cards buried by taps.
    ASSERT_TRUE(serve({{104, zv::swapNotice(60, kMe, 85, 1, bottom())}},
                      [&] { return shownIn("Panel_SwapBottom", "board_bottom"); }));
    EXPECT_TRUE(shown("btn_capitulation"));
    // The board being visible is not taken as enough; the cards are counted and tapped only once
    // the phase has reached 4.
    ASSERT_TRUE(m_stage.runUntil([&] { return phase() == 4; }, 5.0));
    const int n = table->HandRow().GetCardCount();
    ASSERT_EQ(n, kHand + kBottom);
    // With n = 42 this taps indexes 41 down to 33, the last nine of the row.
    for (int i = 0; i < kBottom; ++i)
        tapCard(n - 1 - i);
    ASSERT_TRUE(tapIn("Panel_SwapBottom", "btn_swap"));
    auto buried = await(200, 20);
    ASSERT_TRUE(buried) << Describe(m_transcript);
    // Nine card bytes followed by their count.
    ASSERT_EQ(buried->data.size(), 10u);
    EXPECT_EQ(buried->data.back(), 9);
    // The server's answer is built from what the player really did: the 33 cards the table still
    // holds and the nine in the request. It therefore agrees with the table whatever order the row
    // was sorted in. Both are copies, so later changes to the hand do not reach them.
    const Bytes kept(table->GetHandCards(), table->GetHandCards() + kHand);
    const Bytes put(buried->data.begin(), buried->data.begin() + kBottom);

    // Then the trump colour, which comes back with the first lead.
    ASSERT_TRUE(serve({{106, zv::bankerCards(kept, put)}, {107, zv::plusNotice(60, kMe)}},
                      [&] { return shown("board_choice"); }));
    EXPECT_EQ(phase(), 5);
    const uint8_t trump = 2;
    ASSERT_TRUE(tap("card_color" + std::to_string(trump)));
    ASSERT_TRUE(tap("btn_choose"));
    auto chosen = await(200, 30);
    ASSERT_TRUE(chosen) << Describe(m_transcript);
    EXPECT_EQ(chosen->data, (Bytes{trump}));
    ASSERT_TRUE(serve({{108, zv::beginOut(kMe, 15, trump)}}, [&] { return phase() == 6 && shown("btn_out"); }));
    EXPECT_EQ(table->GetTrumpColor(), trump);
    EXPECT_TRUE(shown("btn_bottom"));

    // The player leads; the others follow; the trick closes offering XianShang to the player.
    const uint8_t lead = table->HandRow().GetCards()[0];
    tapCard(0);
    ASSERT_TRUE(tap("btn_out"));
    auto out = await(200, 40);
    ASSERT_TRUE(out) << Describe(m_transcript);
    // The count comes first, then the cards.
    EXPECT_EQ(out->data, (Bytes{1, lead}));
    std::vector<std::pair<uint16_t, Bytes>> trick;
    std::vector<Bytes> last(3);
    // From chair 1 the play goes 1, 2, 0 and the next chair is 2, 0, -1, where -1 says that nobody
    // follows because the trick is complete. Each card is also kept by chair for the last-turn and
    // bottom records.
    for (int k = 0; k < 3; ++k) {
        const int chair = (kMe + k) % 3;
        const int next = k + 1 < 3 ? (chair + 1) % 3 : -1;
        const uint8_t card = chair == kMe ? lead : uint8_t{0x03};
        last[static_cast<size_t>(chair)] = {card};
        trick.push_back({109, zv::outCard(next, chair, 3, 1, kMe, 15, {card})});
    }
    trick.push_back({111, zv::turnScore({.scorer = kMe, .bankerSide = 10, .points = 10, .chairPoints = {0, 10, 0}})});
    trick.push_back({112, zv::lastTurn(kMe, kMe, 15, last, 1)});
    // The three plays, the score and the last turn are served together, so the wait needs both
    // signs of the end: the offer is up and the played cards have been cleared from the table.
    ASSERT_TRUE(serve(trick, [&] { return shown("btn_xianshang") && table->TableRow(0).GetCardCount() == 0; }));
    EXPECT_TRUE(shown("btn_lastturn"));
    EXPECT_EQ(table->HandRow().GetCardCount(), kHand - 1);
    ASSERT_TRUE(tap("btn_xianshang"));
    auto xianShang = await(200, 60);
    ASSERT_TRUE(xianShang) << Describe(m_transcript);
    // The request has no body; its sub id says it all.
    EXPECT_TRUE(xianShang->data.empty());

    // The bottom's points and a balance ended by XianShang; continue readies the player again.
    zv::Balance result{.special = 2, .bankerSide = 10, .baseScore = 10};
    // The totals cancel out: the banker's 60 is the 30 lost by each of the other two.
    result.totals[0] = -30, result.totals[1] = 60, result.totals[2] = -30;
    ASSERT_TRUE(serve({{113, zv::grabBottom(10, 0, 0, kMe, last, put)}, {114, zv::balance(result)}},
                      [&] { return shownIn("Panel_Balance", "board"); }));
    EXPECT_EQ(phase(), 8);
    EXPECT_TRUE(shownIn("Panel_Balance", "hint_guang"));
    ASSERT_TRUE(tapIn("Panel_Balance", "btn_continue"));
    // Continue must send the same request as the ready button did at the start, and the table must
    // return to phase 0 with no cards left from the finished hand.
    ASSERT_TRUE(await(100, 2)) << Describe(m_transcript);
    EXPECT_EQ(phase(), 0);
    EXPECT_EQ(table->HandRow().GetCardCount(), 0);
}

TEST_F(ZaverivLoop, ALostLinkInEachPhaseComesBackAsItStood) {
    // The same fields are filled for every phase and only the phase number differs, so each stop
    // also shows that the table chooses what to display by phase and not by which fields hold
    // data.
    auto snapshot = [](int32_t phase) {
        zv::Snapshot s;
        s.phase = phase;
        s.hand = hands()[kMe];
        // Chair 0 has bid 90, so the lowest bid now open is one step of 5 higher, 95.
        s.bids[0] = 90, s.bids[2] = 0;
        s.latest = 90, s.lowest = 95, s.highest = 200, s.caller = kMe, s.callClock = 12;
        s.banker = kMe, s.bottom = bottom(), s.bottomCount = kBottom, s.surrender = 1, s.swapClock = 40;
        s.plusClock = 20;
        s.trump = 1;
        s.current = kMe, s.leader = 0, s.largest = 0, s.leadColour = 3, s.leadType = 1, s.outClock = 15;
        // Only chair 0, the leader, has played, and one card: this is what gives the lead count of
        // 1 expected in phase 6. Its suit bits are 3, in agreement with the lead colour.
        s.table = {{0x3C}, {}, {}};
        s.last = {{0x21}, {0x22}, {0x23}};
        s.bankerSide = 25, s.grabScore = 15;
        return zv::snapshot(s);
    };
    // The status and phase choose what the server answers with; the condition is polled until the
    // table shows that state again.
    struct Stop {
        uint8_t status;
        int32_t phase;
        std::function<bool()> back;
    };
    auto* self = this;
    const std::vector<Stop> stops = {
        {102, 2, [self] { return self->phase() == 2 && self->t()->HandRow().GetCardCount() == kHand; }},
        {102, 3, [self] { return self->phase() == 3 && self->shown("call_btns"); }},
        {102, 4,
         [self] {
             // The snapshot's hand has 33 cards and its bottom 9, so the row must show 42.
             return self->phase() == 4 && self->shownIn("Panel_SwapBottom", "board_bottom") &&
                    self->t()->HandRow().GetCardCount() == kHand + kBottom;
         }},
        {102, 5, [self] { return self->phase() == 5 && self->shown("board_choice"); }},
        {102, 6,
         [self] {
             return self->phase() == 6 && self->shown("btn_out") && self->shown("btn_lastturn") &&
                    self->t()->GetTrumpColor() == 1 && self->t()->GetLeadCount() == 1;
         }},
        {102, 7, [self] { return self->phase() == 7 && self->shown("node_grabbottom"); }},
        {0, 0, [self] { return self->t()->GetSceneStatus() == 0 && self->shown("btn_ready"); }},
    };
    // The first stop is reached by entering the room as a playing user, without a lost link, and
    // the loop therefore starts at 1. The scene is set before entering so that it is ready when
    // the table asks for it.
    setScene(stops[0].status, snapshot(stops[0].phase));
    enterRoom(US_PLAYING);
    ASSERT_NE(awaitTable(1), nullptr);
    ASSERT_TRUE(m_stage.runUntil(stops[0].back, 5.0));
    for (size_t i = 1; i < stops.size(); ++i) {
        SCOPED_TRACE("phase " + std::to_string(stops[i].phase));
        // Must be in place before the link is closed, or the returning table could be given the
        // previous stop's scene. Status 0 has no hand to restore and gets two zero bytes instead
        // of a snapshot.
        setScene(stops[i].status, stops[i].status ? snapshot(stops[i].phase) : Bytes(2, 0));
        m_server.server().session().close();
        // The first entry was logon 1 and each drop adds one, so i = 1 waits for the second. The
        // table is awaited by the same number, and the conditions fetch it afresh through t()
        // instead of keeping a pointer across the drop.
        ASSERT_TRUE(m_stage.runUntil([&] { return m_server.logons().size() == i + 1; }, 5.0));
        ASSERT_NE(awaitTable(static_cast<int>(i) + 1), nullptr);
        ASSERT_TRUE(m_stage.runUntil(stops[i].back, 5.0));
    }
    // Nothing is tapped in this test, so any game request would have been sent by the restoring
    // itself.
    EXPECT_TRUE(gameRequests().empty()) << Describe(m_transcript);
}

} // namespace
