// Both tractor tables over the loopback, dropped and re-entered in each phase of a hand: the player sits
// at a playing table, the server reports the phase in its snapshot, and after every lost link the new
// table comes back as the hand stood (the bids, the banker's trump board, the exchange with the bottom in
// the hand, the trick on the table, the grab-bottom score, a free table), without sending a move.
#include <functional>
#include <string>
#include <vector>

#include "games/tractor/razevurud_hw/razevurud_hw_register.h"
#include "games/tractor/riridi_hw/riridi_hw_register.h"
#include "games/tractor/table/tractor_scene.h"
#include "tests/support/card_table_loop.h"
#include "tests/support/tractor_records.h"

namespace tractorreentry {
namespace {

namespace srv = qmtest::tractor;
using Bytes = std::vector<uint8_t>;
using qmtest::Describe;
using Scene = tractor::TractorTableScene;

constexpr uint16_t kMe = 1;

struct Game {
    const char* name;
    uint16_t kind;
    void (*registerKinds)();
    uint16_t chairs;
    srv::Shape shape;
    Bytes hand, bottom;
    // Shown besides the bottom board once the grab-bottom score is in.
    const char* grabbed;
};

// One card of each colour and value.
Bytes FullSuits() {
    Bytes b;
    for (int colour = 3; colour >= 0; --colour)
        for (int value = 13; value >= 1; --value)
            b.push_back(static_cast<uint8_t>(colour << 4 | value));
    return b;
}

const Game& RazevUrud() {
    static const Game g{"RazevUrud HW",
                        68,
                        tractor::registerRazevUrudHWGameKinds,
                        4,
                        srv::kTwoDecks,
                        {0x31, 0x3D, 0x3C, 0x3B, 0x3A, 0x39, 0x38, 0x37, 0x36, 0x34, 0x33, 0x11, 0x1D,
                         0x1C, 0x1B, 0x1A, 0x19, 0x18, 0x17, 0x16, 0x14, 0x01, 0x0D, 0x0C, 0x0B},
                        {0x21, 0x2D, 0x2C, 0x2B, 0x2A, 0x29, 0x28, 0x27},
                        nullptr};
    return g;
}
const Game& RiriDi() {
    static const Game g{
        "RiriDi HW",      150,         tractor::registerRiriDiHWGameKinds,   3,
        srv::kThreeDecks, FullSuits(), {0x03, 0x04, 0x13, 0x14, 0x33, 0x34}, "node_grabbottom"};
    return g;
}

struct RazevUrudCase {
    static const Game& game() { return RazevUrud(); }
};
struct RiriDiCase {
    static const Game& game() { return RiriDi(); }
};

template <class Case> class TractorReentry : public qmtest::CardTableLoop<Scene> {
protected:
    using Base = qmtest::CardTableLoop<Scene>;
    TractorReentry()
        : Base(2700, Case::game().kind, 78, Case::game().registerKinds, 5, kMe, 2800u, {}, 6,
               Case::game().chairs) {}

    void SetUp() override {
        Base::SetUp();
        srv::addTablePictures();
    }

    static const Game& g() { return Case::game(); }
    int phase() const { return this->table() ? this->table()->GetPhase() : -1; }
    int handCount() const { return this->table() ? this->table()->HandRow().GetCardCount() : -1; }
    gx::Node* in(const char* parent, const char* name) const {
        gx::Node* p = this->find(parent);
        return p ? TLSeekNodeByName(p, name) : nullptr;
    }

    // The own chair is the banker throughout; chair 0 has led the trick with a spade.
    Bytes snapshot(int32_t phase) const {
        srv::Snapshot s;
        s.phase = phase;
        s.ownHand = g().hand;
        s.bids = {90, -1, 0, -1};
        s.latestBid = 90, s.lowest = 95, s.highest = 150, s.callChair = kMe, s.callSeconds = 12;
        s.banker = kMe, s.bottom = g().bottom, s.swapSeconds = 40, s.plusSeconds = 20, s.surrender = 1;
        s.trump = phase >= 5 ? 1 : -1;
        s.current = kMe, s.leader = 0, s.largest = 0, s.leadColour = 3, s.outSeconds = 15;
        s.table = {{0x3C}, {}, {}, {}};
        s.last = {{0x21}, {0x22}, {0x23}, {0x24}};
        s.bankerPoints = 25;
        s.grabScore = 15, s.grabbed = 1;
        return srv::snapshot(g().shape, s);
    }
};

using Cases = ::testing::Types<RazevUrudCase, RiriDiCase>;
TYPED_TEST_SUITE(TractorReentry, Cases);

TYPED_TEST(TractorReentry, ALostLinkInEachPhaseComesBackAsItStood) {
    const Game& g = this->g();
    const int hand = static_cast<int>(g.hand.size()), withBottom = hand + static_cast<int>(g.bottom.size());
    // Chair 0's view seat, where the trick's lead lies.
    const int leaderView = (g.chairs - kMe) % g.chairs;
    auto* self = this;
    struct Stop {
        uint8_t status;
        int32_t phase;
        std::function<bool()> back;
    };
    const std::vector<Stop> stops = {
        {102, 2, [self, hand] { return self->phase() == 2 && self->handCount() == hand; }},
        {102, 3, [self] { return self->phase() == 3 && self->shown("call_btns"); }},
        // The banker chooses the trump with the bottom in the hand, the three-deck banker too on coming
        // back, though a hand in play brings that bottom only with the exchange.
        {102, 4,
         [self, withBottom] {
             return self->phase() == 4 && self->shown("board_choice") && self->handCount() == withBottom;
         }},
        {102, 5,
         [self, withBottom] {
             return self->phase() == 5 && self->visible(self->in("Panel_SwapBottom", "board_bottom")) &&
                    self->handCount() == withBottom;
         }},
        {102, 6,
         [self, hand, leaderView] {
             return self->phase() == 6 && self->shown("btn_out") && self->shown("btn_lastturn") &&
                    self->table()->GetTrumpColor() == 1 && self->handCount() == hand &&
                    self->table()->TableRow(leaderView).GetCardCount() == 1;
         }},
        {102, 7,
         [self, &g] {
             return self->phase() == 7 && self->visible(self->in("Panel_Players", "board_bottom")) &&
                    (!g.grabbed || self->shown(g.grabbed)) && self->handCount() == 0;
         }},
        // A free table comes last: its ready clock would send the player away before the link is back.
        {0, 0, [self] { return self->table()->GetSceneStatus() == 0 && self->shown("btn_ready"); }},
    };
    this->setScene(stops[0].status, this->snapshot(stops[0].phase));
    this->enterRoom(US_PLAYING);
    ASSERT_NE(this->awaitTable(1), nullptr);
    ASSERT_TRUE(this->m_stage.runUntil(stops[0].back, this->kWaitSeconds)) << g.name << ", on entry";
    for (size_t i = 1; i < stops.size(); ++i) {
        SCOPED_TRACE(std::string(g.name) + ", phase " + std::to_string(stops[i].phase));
        this->setScene(stops[i].status, stops[i].status ? this->snapshot(stops[i].phase) : Bytes(2, 0));
        gx::WeakRef<Scene> before(this->table());
        this->m_server.server().session().close();
        ASSERT_TRUE(this->m_stage.runUntil([&] { return this->m_server.logons().size() == i + 1; },
                                           this->kWaitSeconds));
        ASSERT_NE(this->awaitTable(static_cast<int>(i) + 1), nullptr);
        EXPECT_TRUE(before.expired()) << "the table of the lost connection is gone";
        ASSERT_TRUE(this->m_stage.runUntil(stops[i].back, this->kWaitSeconds));
    }
    EXPECT_TRUE(this->gameRequests().empty()) << "restoring sends no move: " << Describe(this->m_transcript);
}

} // namespace
} // namespace tractorreentry
