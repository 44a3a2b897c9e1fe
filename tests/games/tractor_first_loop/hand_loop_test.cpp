// A whole hand of each first-group tractor game over the loopback to the scripted game server: the
// player sits down, gets ready, bids, becomes the banker, buries the bottom and names the trump by taps
// (in the game's order), leads, the trick closes with its points, the bottom is scored and the balance's
// continue button gets the player ready again. Then the player's link drops in each phase of a hand and
// the table comes back from the server's snapshot as it stood. DORU plays at three and at four chairs.
#include "core/net/net_room.h"
#include "games/tractor/doru/doru_register.h"
#include "games/tractor/doru/doru_scene.h"
#include "games/tractor/redizovu_dodeda/redizovu_dodeda_register.h"
#include "games/tractor/redizovu_dodeda/redizovu_dodeda_scene.h"
#include "games/tractor/rezav/rezav_register.h"
#include "games/tractor/rezav/rezav_scene.h"
#include "games/tractor/table/tractor_poker.h"
#include "games/tractor/vaded/vaded_register.h"
#include "games/tractor/vaded/vaded_scene.h"
#include "tests/support/card_table_loop.h"
#include "tests/support/tractor_records.h"

namespace {

namespace first = qmtest::tractor::first;
using Bytes = std::vector<uint8_t>;
using qmtest::Describe;

constexpr uint32_t kSelf = 1000;
constexpr uint16_t kTable = 3;
// The records below are written for this chair: the 10 in perChair and the 90 in the balance
// totals stand at index 1. Another chair here means moving those values too.
constexpr uint16_t kMe = 1;

// A case gives the fixture everything that differs between games: the scene type, the kind, the
// number of chairs, the record layout and the function that registers the kind. A further game
// needs these five members and a place in Cases.
struct REZAVCase {
    using Scene = tractor::REZAVScene;
    static constexpr uint16_t kKind = 42, kChairs = 4;
    static const first::Game& records() { return first::kREZAV; }
    static void registerKinds() { tractor::registerREZAVGameKinds(); }
};
struct DORU4Case {
    using Scene = tractor::DORUScene;
    static constexpr uint16_t kKind = 59, kChairs = 4;
    static const first::Game& records() { return first::kDORU; }
    static void registerKinds() { tractor::registerDORUGameKinds(); }
};
// Hides the inherited kChairs and keeps the rest, so it is the same kind 59 with the same record
// layout. The fixture reads Case::kChairs, which makes the hand 33 cards and the bottom 9.
struct DORU3Case : DORU4Case {
    static constexpr uint16_t kChairs = 3;
};
struct VADEDCase {
    using Scene = tractor::VADEDScene;
    static constexpr uint16_t kKind = 66, kChairs = 4;
    static const first::Game& records() { return first::kVADED; }
    static void registerKinds() { tractor::registerVADEDGameKinds(); }
};
struct RDDCase {
    using Scene = tractor::RediZovuDodeDaScene;
    static constexpr uint16_t kKind = 81, kChairs = 4;
    static const first::Game& records() { return first::kRediZovuDodeDa; }
    static void registerKinds() { tractor::registerRediZovuDodeDaGameKinds(); }
};

// The base depends on the template argument, so its members are found only through this-> or
// Base::; a bare name would not be looked up there.
template <class Case> class FirstGroupLoop : public qmtest::CardTableLoop<typename Case::Scene> {
protected:
    using Base = qmtest::CardTableLoop<typename Case::Scene>;
    FirstGroupLoop()
        : Base(kSelf, Case::kKind, 70, &Case::registerKinds, kTable, kMe, 1100, {}, 6, Case::kChairs) {}

    void SetUp() override {
        Base::SetUp();
        qmtest::tractor::addTablePictures();
    }

    const first::Game& g() const { return Case::records(); }
    // Together with the bottom this shares out two packs of 54 exactly: 4 * 25 + 8 = 108 at four
    // chairs and 3 * 33 + 9 = 108 at three.
    int handSize() const { return Case::kChairs == 3 ? 33 : 25; }
    int bottomSize() const { return Case::kChairs == 3 ? 9 : 8; }
    // Every chair's hand: the player's of spades, hearts and clubs, the others' of low diamonds.
    std::vector<Bytes> hands() const {
        // There are four entries even at three chairs, where the last one stays empty.
        std::vector<Bytes> out(4);
        // The colour falls by one after each twelve cards and the value runs from 2 to 13: i = 0
        // gives 0x32, i = 11 gives 0x3D, i = 12 gives 0x22 and i = 24 gives 0x12. The other chairs
        // hold 0x03 throughout, as only the number of their cards matters.
        for (int c = 0; c < Case::kChairs; ++c)
            for (int i = 0; i < handSize(); ++i)
                out[static_cast<size_t>(c)].push_back(
                    c == kMe ? static_cast<uint8_t>((3 - i / 12 % 3) << 4 | (i % 12 + 2)) : uint8_t{0x03});
        return out;
    }
    // Diamonds from the ace up: no card more often than the two decks hold it.
    Bytes bottom() const {
        // Gives 0x01 to 0x08, or to 0x09 at three chairs. None of these is in the player's dealt
        // hand, which has no card of colour 0.
        Bytes b;
        for (int i = 0; i < bottomSize(); ++i)
            b.push_back(static_cast<uint8_t>(i + 1));
        return b;
    }
    tractor::TractorTableScene* t() const { return this->table(); }
    // Gives -1 while there is no table, a value equal to none of the phases waited for.
    int phase() const { return t() ? t()->GetPhase() : -1; }
    void tapCard(int index) {
        auto& row = t()->HandRow();
        tractor::TractorPoker* card = row.GetSprite(index);
        ASSERT_NE(card, nullptr);
        // The card's position is relative to the row's panel, so the panel converts the point,
        // taken 5 across and 100 up from that position, to the world point the tap needs.
        gxtest::tap(row.GetPanel()->convertToWorldSpace(card->getPosition() + gx::Vec2(5.f, 100.f)));
    }
    // The search starts at the named parent, so a node of the same name in another panel is not
    // taken for it. A missing parent counts as not shown.
    bool shownIn(const char* parent, const char* name) const {
        gx::Node* p = this->find(parent);
        return this->visible(p ? TLSeekNodeByName(p, name) : nullptr);
    }
    bool tapIn(const char* parent, const char* name) {
        gx::Node* p = this->find(parent);
        return this->tapShown(p ? TLSeekNodeByName(p, name) : nullptr);
    }

    // The banker buries the last cards of the hand row by taps and confirms; the request is checked.
    void bury() {
        ASSERT_TRUE(this->m_stage.runUntil(
            [&] { return phase() == t()->SwapPhase() && shownIn("Panel_SwapBottom", "board_bottom"); }, 5.0));
        // The bottom has joined the hand by now: 25 + 8 = 33 cards, or 33 + 9 = 42 at three
        // chairs.
        const int n = t()->HandRow().GetCardCount();
        ASSERT_EQ(n, handSize() + bottomSize());
        // Goes from the right end leftwards, indexes 32 down to 25 in a row of 33. Tapping only
        // selects; the cards leave the row with the confirmation.
        for (int i = 0; i < bottomSize(); ++i)
            tapCard(n - 1 - i);
        ASSERT_TRUE(tapIn("Panel_SwapBottom", "btn_swap"));
        auto buried = this->await(200, 20);
        ASSERT_TRUE(buried) << Describe(this->m_transcript);
        // The record's bottom field is the game's widest (DORU: 9 at four chairs too).
        ASSERT_EQ(buried->data.size(), static_cast<size_t>(g().bottom + 1));
        // The last byte is the number of cards really buried. DORU at four chairs sends ten bytes,
        // nine for the cards and then an 8, so only the first eight are cards.
        EXPECT_EQ(buried->data.back(), bottomSize());
        m_buried.assign(buried->data.begin(), buried->data.begin() + bottomSize());
        // The server has not answered yet, so the table itself takes the buried cards out of the
        // row when it sends the request.
        EXPECT_EQ(t()->HandRow().GetCardCount(), handSize());
    }
    void chooseTrump(uint8_t colour) {
        ASSERT_TRUE(this->m_stage.runUntil([&] { return this->shown("board_choice"); }, 5.0));
        ASSERT_TRUE(this->tap("card_color" + std::to_string(colour)));
        ASSERT_TRUE(this->tap("btn_choose"));
        auto chosen = this->await(200, 30);
        ASSERT_TRUE(chosen) << Describe(this->m_transcript);
        EXPECT_EQ(chosen->data, (Bytes{colour}));
    }

    // Filled by bury() from the request the server received, and empty before that. The banker's
    // cards and the bottom's scoring later send the same cards back.
    Bytes m_buried;
};

using Cases = ::testing::Types<REZAVCase, DORU4Case, DORU3Case, VADEDCase, RDDCase>;
// Each test below runs once for each case, with TypeParam as the case.
TYPED_TEST_SUITE(FirstGroupLoop, Cases);

TYPED_TEST(FirstGroupLoop, AHandFromTheSeatToTheNextReady) {
    this->enterRoom();
    net_room::sendSitDown(kTable, kMe, nullptr);
    ASSERT_TRUE(this->m_server.waitForSitDown());
    ASSERT_NE(this->awaitTable(1), nullptr);
    // One pointer serves the whole test because the link holds and the table is not built again.
    auto* t = this->t();
    ASSERT_TRUE(this->m_stage.runUntil([&] { return this->shown("btn_ready"); }, 5.0));
    EXPECT_EQ(t->GetChairCount(), TypeParam::kChairs);
    ASSERT_TRUE(this->tap("btn_ready"));
    ASSERT_TRUE(this->await(100, 2)) << Describe(this->m_transcript);
    for (uint16_t c = 0; c < TypeParam::kChairs; ++c)
        this->status(c, US_PLAYING);

    // The deal.
    ASSERT_TRUE(this->serve({{100, qmtest::tractor::modeConfig(15, 20, 60, 30, 20, 15)},
                             {101, first::deal(this->g(), 11, 0, 0x21, this->hands())}},
                            [&] { return t->GetPhase() == 2 && t->HandRow().GetCardCount() >= 1; }));
    // The record brings the whole hand at once but the row fills as time passes. The wait above
    // ends with the first card, this one when all 25 or 33 are there.
    ASSERT_TRUE(this->m_stage.runUntil([&] { return t->HandRow().GetCardCount() == this->handSize(); }, 8.0));

    // The player's bid: 80 raised once to 85.
    ASSERT_TRUE(this->serve({{102, qmtest::tractor::callScoreNotify(qmtest::tractor::kThreeDecks, 20, kMe, 80, 150)}},
                            [&] { return this->shown("call_btns"); }));
    ASSERT_TRUE(this->tap("btn_add"));
    ASSERT_TRUE(this->tap("btn_call"));
    auto bid = this->await(200, 10);
    ASSERT_TRUE(bid);
    // The bid is sent as a four-byte number, lowest byte first.
    EXPECT_EQ(bid->data, (Bytes{85, 0, 0, 0}));
    ASSERT_TRUE(this->serve({{103, qmtest::tractor::callScoreInfo(kMe, 85)}},
                            [&] { return !this->shown("call_btns"); }));

    // The bottom and the trump, in the game's order.
    const uint8_t trump = 2;
    // Where swapFirst is set, the banker buries first and names the trump afterwards; otherwise
    // the trump comes first. The swap and trump notices change places accordingly, and both
    // branches end in phase 6 with the player to lead.
    if (this->g().swapFirst) {
        ASSERT_TRUE(this->serve({{104, first::swapNotice(this->g(), 60, kMe, 85, 1, this->bottom())}},
                                [&] { return this->shownIn("Panel_SwapBottom", "board_bottom"); }));
        // The 1 before the bottom cards in the swap notice offers this button; the other branch
        // passes 0 and expects it to be absent.
        EXPECT_TRUE(this->shown("btn_capitulation"));
        this->m_stage.advance(2.1);
        this->bury();
        // Copied after the burying, so the server confirms the hand as the table now holds it,
        // without the buried cards.
        Bytes kept(t->GetHandCards(), t->GetHandCards() + this->handSize());
        ASSERT_TRUE(this->serve({{106, first::bankerCards(this->g(), kept, this->m_buried)},
                                 {107, first::plusNotice(this->g(), 30, kMe, 0)}},
                                [&] { return this->shown("board_choice"); }));
        this->chooseTrump(trump);
        ASSERT_TRUE(this->serve({{108, first::beginOut(this->g(), kMe, 20, trump)}},
                                [&] { return t->GetPhase() == 6 && this->shown("btn_out"); }));
    } else {
        ASSERT_TRUE(this->serve({{107, first::plusNotice(this->g(), 30, kMe, 85)}},
                                [&] { return this->shown("board_choice"); }));
        this->chooseTrump(trump);
        // In this order the trump is known before the swap, so the swap notice carries it where
        // the other branch passes the bid. The begin-out then passes 0 for the trump, and the
        // table must still report 2 afterwards.
        ASSERT_TRUE(this->serve({{104, first::swapNotice(this->g(), 60, kMe, trump, 0, this->bottom())}},
                                [&] { return this->shownIn("Panel_SwapBottom", "board_bottom"); }));
        EXPECT_FALSE(this->shown("btn_capitulation"));
        this->m_stage.advance(2.1);
        this->bury();
        Bytes kept(t->GetHandCards(), t->GetHandCards() + this->handSize());
        ASSERT_TRUE(this->serve({{106, first::bankerCards(this->g(), kept, this->m_buried)},
                                 {108, first::beginOut(this->g(), kMe, 20, 0)}},
                                [&] { return t->GetPhase() == 6 && this->shown("btn_out"); }));
    }
    EXPECT_EQ(t->GetTrumpColor(), trump);
    EXPECT_TRUE(this->shown("btn_bottom"));

    // The player leads the first card of the sorted hand.
    const uint8_t lead = t->HandRow().GetCards()[0];
    this->tapCard(0);
    ASSERT_TRUE(this->tap("btn_out"));
    auto out = this->await(200, 40);
    ASSERT_TRUE(out) << Describe(this->m_transcript);
    // The number of cards comes first, then the cards.
    EXPECT_EQ(out->data, (Bytes{1, lead}));

    const int n = TypeParam::kChairs;
    std::vector<std::pair<uint16_t, Bytes>> trick;
    std::vector<Bytes> last(4);
    for (int k = 0; k < n; ++k) {
        // Play passes to the next lower chair: from chair 1 it goes 1, 0, 3, 2 at four chairs and
        // 1, 0, 2 at three. The last record has no next chair and says -1.
        const int chair = (kMe + n - k) % n;
        const int next = k + 1 < n ? (chair + n - 1) % n : -1;
        const uint8_t card = chair == kMe ? lead : uint8_t{0x03};
        last[static_cast<size_t>(chair)] = {card};
        trick.push_back({109, first::outCard(this->g(), next, chair, 5, kMe, 20, {card})});
    }
    first::TurnScore points;
    points.winner = kMe, points.playerSide = 0, points.bankerSide = 10, points.points = 10;
    points.perChair = {0, 10, 0, 0};
    trick.push_back({111, first::turnScore(this->g(), points)});
    trick.push_back({112, first::lastTurn(this->g(), kMe, kMe, 20, last)});
    // The records clear the played cards and then offer the last trick for viewing, so both are
    // waited for.
    ASSERT_TRUE(this->serve(trick, [&] { return this->shown("btn_lastturn") && t->TableRow(0).GetCardCount() == 0; }));
    // The player's own card also comes back from the server as the first play of the trick, and it
    // must be taken from the hand only once.
    EXPECT_EQ(t->HandRow().GetCardCount(), this->handSize() - 1);
    EXPECT_EQ(qmtest::TableLoop::textOf(this->find("num_bankerscore1")), "1");

    // The bottom's points and the balance; continue readies the player for the next hand.
    first::Balance result;
    result.bankerSide = 10, result.code = 2;
    result.totals = {-30, 90, -30, -30};
    ASSERT_TRUE(this->serve({{113, first::grabBottom(this->g(), 10, 0, 0, kMe, last, this->m_buried)},
                             {114, first::balance(this->g(), result)}},
                            [&] { return this->shown("Panel_Balance"); }));
    EXPECT_EQ(t->GetPhase(), 8);
    EXPECT_EQ(qmtest::TableLoop::textOf(TLSeekNodeByName(this->find("Panel_Balance"), "num_TotalTail")), "+90");
    // Continue sends the ready request by itself, with no tap on btn_ready, and puts the table
    // back to phase 0 with an empty hand.
    ASSERT_TRUE(this->tapIn("Panel_Balance", "btn_continue"));
    ASSERT_TRUE(this->await(100, 2)) << Describe(this->m_transcript);
    EXPECT_EQ(t->GetPhase(), 0);
    EXPECT_EQ(t->HandRow().GetCardCount(), 0);
}

TYPED_TEST(FirstGroupLoop, ALostLinkInEachPhaseComesBackAsItStood) {
    const first::Game& g = this->g();
    // The same full record serves for each phase; only the phase and the trump differ. The hand
    // and the bottom travel in separate fields, and the table has to join them in the swap phase.
    auto snapshot = [&](int32_t phase) {
        first::Snapshot s;
        s.phase = phase;
        s.hand = this->hands()[kMe];
        s.called = 90, s.lowest = 95, s.highest = 150, s.caller = kMe, s.callClock = 12;
        s.bids = {90, -1, 0, -1};
        s.banker = kMe, s.bottom = this->bottom(), s.surrender = 1, s.swapClock = 40, s.plusClock = 20;
        // A trump is set in phase 6, and in phase 5 where the trump is named before the swap;
        // elsewhere the record says -1.
        s.trump = (phase == 6 || (phase == 5 && !g.swapFirst)) ? 1 : -1;
        s.current = kMe, s.leader = 0, s.largest = 0, s.leadColour = 3, s.outClock = 15;
        s.table = {{0x3C}, {}, {}, {}};
        s.last = {{0x21}, {0x22}, {0x23}, {}};
        s.bankerSide = 25, s.bottomPoints = 15;
        return first::snapshot(g, s);
    };
    // One point of return: the status and phase the server reports, and the condition by which the
    // table counts as restored.
    struct Stop {
        uint8_t status;
        int32_t phase;
        std::function<bool()> back;
    };
    auto* self = this;
    // The table is asked for anew at each poll through t(), because each lost link ends in a new
    // table and a stored pointer would be left with the old one.
    const auto swapBack = [self] {
        return self->phase() == self->t()->SwapPhase() && self->shownIn("Panel_SwapBottom", "board_bottom") &&
               self->t()->HandRow().GetCardCount() == self->handSize() + self->bottomSize();
    };
    const auto choiceBack = [self] { return self->phase() == self->t()->PlusPhase() && self->shown("board_choice"); };
    // The player plays at the table throughout; at the end the table is free again.
    const std::vector<Stop> stops = {
        {102, 2, [self] { return self->phase() == 2 && self->t()->HandRow().GetCardCount() == self->handSize(); }},
        {102, 3, [self] { return self->phase() == 3 && self->shown("call_btns"); }},
        {102, 4, g.swapFirst ? std::function<bool()>(swapBack) : std::function<bool()>(choiceBack)},
        {102, 5, g.swapFirst ? std::function<bool()>(choiceBack) : std::function<bool()>(swapBack)},
        {102, 6,
         [self] {
             // The trump 1 and the last trick come from the snapshot alone, as no play was served
             // on this connection.
             return self->phase() == 6 && self->shown("btn_out") && self->shown("btn_lastturn") &&
                    self->t()->GetTrumpColor() == 1;
         }},
        {102, 7, [self] { return self->phase() == 7 && self->shown("node_grabbottom"); }},
        {0, 0, [self] { return self->t()->GetSceneStatus() == 0 && self->shown("btn_ready"); }},
    };
    // The scene has to be set before the room is entered, since the table is restored from it on
    // arrival. The player comes in already playing, so no sit-down is sent.
    this->setScene(stops[0].status, snapshot(stops[0].phase));
    this->enterRoom(US_PLAYING);
    ASSERT_NE(this->awaitTable(1), nullptr);
    ASSERT_TRUE(this->m_stage.runUntil(stops[0].back, 5.0));
    for (size_t i = 1; i < stops.size(); ++i) {
        SCOPED_TRACE("phase " + std::to_string(stops[i].phase));
        // The next snapshot is put in place before the link is cut, so that the returning player
        // finds it. The free table gets two zero bytes instead of a snapshot.
        this->setScene(stops[i].status, stops[i].status ? snapshot(stops[i].phase) : Bytes(2, 0));
        this->m_server.server().session().close();
        // The first entry was logon 1, so the drop at index i is followed by logon i + 1; waiting
        // for it keeps the checks below from passing on the table from before the drop.
        ASSERT_TRUE(this->m_stage.runUntil([&] { return this->m_server.logons().size() == i + 1; }, 5.0));
        ASSERT_NE(this->awaitTable(static_cast<int>(i) + 1), nullptr);
        ASSERT_TRUE(this->m_stage.runUntil(stops[i].back, 5.0));
    }
    // Coming back must only show the state: no bid, burying, trump or play may be sent on the
    // player's behalf.
    EXPECT_TRUE(this->gameRequests().empty()) << Describe(this->m_transcript);
}

} // namespace
