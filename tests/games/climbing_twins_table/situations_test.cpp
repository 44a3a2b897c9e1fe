// The twins in the situations a real table meets: a looker (the frame's) at a free table and through a
// deal, with and without permission and with the watched row left zero; records whose chair for one
// step has no seat; and a restore or reset while clocks and the result panel are still running.
#include "tests/games/climbing_twins_table/twins_probe.h"
#include "tests/support/tap_every_button.h"

namespace twinstest {
namespace {

template <class G> class TwinSituations : public TwinTable<G> {
protected:
    void TapEveryButton() {
        qmtest::TapEveryButton(this->scene->GetLayout(), [this] { this->stage.advance(0.1); });
    }
    void ExpectNothingSent() {
        EXPECT_TRUE(this->frame.sent.empty());
        EXPECT_EQ(this->frame.readies, 0);
        EXPECT_TRUE(this->frame.exits.empty());
    }
    // The card bytes the hand row shows, in place order: 0 for a back.
    Bytes Faces() {
        Bytes out;
        for (gx::Node* child : this->scene->HandRow().m_pCardLayout->getChildren())
            if (auto* card = dynamic_cast<Poker*>(child)) out.push_back(static_cast<uint8_t>(card->getCardData()));
        return out;
    }
    // Every chair's row of a deal: the own one as given, the others zero as a server sends them.
    std::vector<Bytes> OwnRowOnly(const Bytes& own) {
        std::vector<Bytes> rows(G::kChairs);
        rows[this->me_] = own;
        return rows;
    }
};
TYPED_TEST_SUITE(TwinSituations, Twins, TwinNames);

// A looker dealt the watched row without sight (its faces, or zeros beside a count) is then given sight
// mid-hand: a row known by its count stays backs, through a play of the watched chair too; real cards
// turn face up.
TYPED_TEST(TwinSituations, ALookerGivenSightMidHandSeesOnlyTheCardsTheServerSent) {
    using G = TypeParam;
    const Bytes hand = {0x0D, 0x1D, 0x04, 0x05};
    for (bool rowGiven : {false, true}) {
        SCOPED_TRACE(rowGiven ? "the watched row given" : "the watched row left zero");
        this->frame = qmtest::RecordingFrameUI();
        this->frame.lookon = true;
        this->Build(0, US_LOOKON);
        this->scene->updateLookonState(false);
        std::vector<uint8_t> counts(G::kChairs, static_cast<uint8_t>(hand.size()));
        ASSERT_TRUE(this->Feed(G::kDispatch, G::dispatch(0x33, this->OwnRowOnly(rowGiven ? hand : Bytes()), 1, 5, 2, counts)));
        this->stage.advance(12.0);
        EXPECT_EQ(this->Faces(), Bytes(hand.size(), 0));

        this->scene->updateLookonState(true);
        EXPECT_EQ(this->Faces(), rowGiven ? Bytes({0x1D, 0x0D, 0x05, 0x04}) : Bytes(hand.size(), 0));
        ASSERT_TRUE(this->Feed(G::kBeginOut, G::beginOut(0, 20)));
        ASSERT_TRUE(this->Feed(G::kOutCard, G::outCard(0, this->After(1), 0, 20, false, {}, 0, 0, {0x1D, 0x0D})));
        EXPECT_EQ(this->Faces(), rowGiven ? Bytes({0x05, 0x04}) : Bytes(2, 0));
        this->stage.advance(30.0);
        this->ExpectNothingSent();
    }
}

// A looker is the frame's whatever snapshot came: at a free table he gets no ready button or clock, and
// through a deal and a turn of his own chair nothing he reaches plays, passes, bids or gets ready, and
// the hand shows face up only with permission and only when the server gave its faces.
TYPED_TEST(TwinSituations, ALookerAtAFreeTableThenADealSendsNothingAndSeesOnlyWhatHeMay) {
    using G = TypeParam;
    const Bytes hand = {0x0D, 0x1D, 0x04, 0x05};
    struct Case {
        const char* name;
        bool snapshot, allowed, rowGiven;
        bool faces;
    } cases[] = {
        {"no snapshot, no permission", false, false, true, false},
        {"free snapshot, no permission", true, false, true, false},
        {"permission", true, true, true, true},
        {"permission, watched row left zero", true, true, false, false},
        {"no permission, watched row left zero", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        this->frame = qmtest::RecordingFrameUI();
        this->frame.lookon = true;
        this->Build(0, US_LOOKON);
        if (c.snapshot) {
            EXPECT_TRUE(this->Snapshot(0, {}));
        }
        EXPECT_FALSE(this->Shown("btn_ready"));
        this->stage.advance(20.0);
        this->TapEveryButton();
        this->ExpectNothingSent();

        this->scene->updateLookonState(c.allowed);
        std::vector<uint8_t> counts(G::kChairs, static_cast<uint8_t>(hand.size()));
        const auto rows = this->OwnRowOnly(c.rowGiven ? hand : Bytes());
        ASSERT_TRUE(this->Feed(G::kDispatch, G::dispatch(0x33, rows, 1, 5, 2, counts)));
        EXPECT_EQ(this->scene->GetPhase(), 2);
        this->stage.advance(12.0);
        EXPECT_EQ(this->scene->GetHandCount(), hand.size());
        if (c.faces) {
            EXPECT_EQ(this->Faces(), Bytes({0x1D, 0x0D, 0x05, 0x04}));
        } else {
            EXPECT_EQ(this->Faces(), Bytes(hand.size(), 0));
        }
        EXPECT_FALSE(this->Shown("Btns_CardSort"));

        ASSERT_TRUE(this->Feed(G::kBeginOut, G::beginOut(0, 20)));
        ASSERT_TRUE(this->Feed(G::kTrustee, G::trustee(true, 0)));
        EXPECT_FALSE(this->Shown("Btns_CardShot"));
        EXPECT_FALSE(this->Shown("Panel_Trustee"));
        gx::Node* panel = this->scene->HandRow().m_pCardLayout;
        gxtest::tap(panel->convertToWorldSpace(gx::Vec2(600.f, 60.f)));
        for (gx::Node* child : panel->getChildren()) {
            auto* card = dynamic_cast<Poker*>(child);
            EXPECT_FALSE(card && card->m_bShoot);
        }
        this->TapEveryButton();
        this->scene->OnOutBtnClick();
        this->scene->OnPassBtnClick();
        this->scene->OnHintBtnClick();
        this->ExpectNothingSent();

        // The watched player plays two cards: the looker's row drops by two, faces or backs as before.
        ASSERT_TRUE(this->Feed(G::kOutCard, G::outCard(0, this->After(1), 0, 20, false, {}, 0, 0, {0x1D, 0x0D})));
        EXPECT_EQ(this->scene->GetHandCount(), 2);
        if (c.faces) {
            EXPECT_EQ(this->Faces(), Bytes({0x05, 0x04}));
        } else {
            EXPECT_EQ(this->Faces(), Bytes(2, 0));
        }

        rec::Result r;
        r.placeChairs.resize(G::kChairs);
        for (int k = 0; k < G::kChairs; ++k)
            r.placeChairs[k] = k;
        ASSERT_TRUE(this->Feed(G::kBalance, G::balance(r)));
        this->stage.advance(30.0);
        this->TapEveryButton();
        this->ExpectNothingSent();
        this->scene->removeFromParent();
        this->stage.step();
    }
}

// A chair or place that drives one step only skips that step: the deal still gives the hand, a play
// from a chair without a seat still lies on the table, a bomb without a bomber flashes nobody, and a
// result whose last place holds nobody still opens.
TYPED_TEST(TwinSituations, AChairWithoutASeatSkipsOnlyItsStep) {
    using G = TypeParam;
    struct Deal {
        const char* name;
        int32_t first, place, face;
    } deals[] = {{"face chair none", 1, 5, -1}, {"first chair beyond", 9, 5, 1}, {"face place beyond", 1, 400, 1}};
    for (const Deal& d : deals) {
        SCOPED_TRACE(d.name);
        this->Build(0);
        const Bytes hand = {0x0D, 0x04};
        std::vector<uint8_t> counts(G::kChairs, 2);
        ASSERT_TRUE(this->Feed(G::kDispatch, G::dispatch(0x33, this->OwnRowOnly(hand), d.first, d.place, d.face, counts)));
        EXPECT_EQ(this->scene->GetPhase(), 2);
        this->stage.advance(12.0);
        EXPECT_EQ(this->HandRow(), Bytes({0x0D, 0x04}));
        ASSERT_TRUE(this->Feed(G::kBeginOut, G::beginOut(0, 20)));
        EXPECT_TRUE(this->Shown("Btns_CardShot"));
        this->scene->removeFromParent();
        this->stage.step();
    }

    this->Build(0);
    this->Playing({0x0D, 0x04}, {}, {}, this->After(1));
    ASSERT_TRUE(this->Feed(G::kOutCard, G::outCard(G::kChairs, 0, 1, 20, false, {}, 10, 0, {0x09})));
    EXPECT_EQ(this->scene->GetTurnCount(), 1);
    EXPECT_EQ(this->scene->GetCurrentChair(), 0);
    EXPECT_EQ(this->TextOf(this->Find("num_turnScore")), "10");
    EXPECT_EQ(this->scene->GetFirstFinisher(), -1);
    EXPECT_TRUE(this->Shown("Btns_CardShot"));
    ASSERT_TRUE(this->Feed(G::kOutBomb, G::outBomb(30, 0xFFFF)));
    for (int v = 0; v < G::kChairs; ++v)
        EXPECT_FALSE(this->Shown(this->SeatItem(v, "bomb_bonus"))) << v;

    rec::Result r;
    r.placeChairs.assign(G::kChairs, -1);
    r.placeChairs[0] = 0;
    r.totals.assign(G::kChairs, 5);
    Bytes balance = G::balance(r);
    if (G::kChairs == 4) { // SBF names a place's chair in the low 16 bits of its slot: nobody is 0xFFFF
        for (int k = 1; k < 4; ++k) {
            balance[145 + 4 * k] = 0xFF;
            balance[146 + 4 * k] = 0xFF;
        }
    }
    ASSERT_TRUE(this->Feed(G::kBalance, balance));
    EXPECT_EQ(this->scene->GetPhase(), 4);
    EXPECT_TRUE(this->Shown("Panel_Result1"));
    this->stage.advance(2.0);
    EXPECT_TRUE(this->Shown("Panel_Result2"));
}

// A restore stands for the whole table: the result panel of before, whose clock would send the player
// out, and the hand of before are gone even when the restored own count is 0; after it, and after the
// continue button's reset, 30 s pass with nothing sent and no exit.
TYPED_TEST(TwinSituations, ARestoreOrResetWithTimeRunningLeavesNothingOfBefore) {
    using G = TypeParam;
    this->Build(0);
    this->Playing({0x0D, 0x1D, 0x04}, {0x09}, {});
    for (int v = 0; v < G::kChairs; ++v)
        this->scene->OutRow(v).SetCardDate(Bytes{0x09}.data(), 1, 1);
    this->SeatItem(1, "icon_pass")->setVisible(true);
    rec::Result r;
    r.placeChairs.resize(G::kChairs);
    for (int k = 0; k < G::kChairs; ++k)
        r.placeChairs[k] = k;
    ASSERT_TRUE(this->Feed(G::kBalance, G::balance(r)));
    this->stage.advance(0.5); // the detailed panel and its clock are still to come

    rec::Status s;
    s.phase = 3;
    s.hands.assign(G::kChairs, Bytes{0x03, 0x13});
    s.hands[0] = {};
    s.counts.assign(G::kChairs, 2);
    s.counts[0] = 0;
    s.current = this->After(1);
    s.seconds = 20;
    this->frame.sent.clear();
    ASSERT_TRUE(this->Snapshot(102, G::status(s)));
    EXPECT_EQ(this->scene->GetHandCount(), 0);
    EXPECT_TRUE(this->HandRow().empty());
    EXPECT_EQ(this->scene->GetTurnCount(), 0);
    for (int v = 0; v < G::kChairs; ++v)
        EXPECT_TRUE(this->OutRow(v).empty()) << v;
    EXPECT_FALSE(this->Shown(this->SeatItem(1, "icon_pass")));
    EXPECT_FALSE(this->Shown("Panel_Result1"));
    EXPECT_FALSE(this->Shown("Btns_CardShot"));
    this->stage.advance(30.0);
    EXPECT_FALSE(this->Shown("Panel_Result2"));
    EXPECT_TRUE(this->frame.sent.empty());
    EXPECT_TRUE(this->frame.exits.empty());
    EXPECT_EQ(this->frame.readies, 0);

    // A result's continue: one ready, then 30 s of nothing.
    ASSERT_TRUE(this->Feed(G::kBalance, G::balance(r)));
    this->stage.advance(2.0);
    ASSERT_TRUE(gxtest::tapNode(this->Find("btn_continue")));
    EXPECT_EQ(this->frame.readies, 1);
    this->stage.advance(30.0);
    EXPECT_TRUE(this->frame.sent.empty());
    EXPECT_TRUE(this->frame.exits.empty());
    EXPECT_EQ(this->frame.readies, 1);
    EXPECT_FALSE(this->Shown("Panel_Result2"));
}

// The frame clears the game but keeps the table: the ready clock of a free table, the own turn's clock
// and the result's clock all end there, and 30 s on nothing went out and nobody was sent away.
TYPED_TEST(TwinSituations, ClearingTheGameEndsEveryClock) {
    using G = TypeParam;
    rec::Result r;
    r.placeChairs.resize(G::kChairs);
    for (int k = 0; k < G::kChairs; ++k)
        r.placeChairs[k] = k;
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step == 0 ? "free, not ready" : step == 1 ? "own turn" : "result");
        this->Build(0, US_SIT);
        if (step == 0) {
            ASSERT_TRUE(this->Snapshot(0, {}));
        } else {
            this->Playing({0x0D, 0x1D, 0x04}, {0x09}, {});
        }
        if (step == 2) {
            ASSERT_TRUE(this->Feed(G::kBalance, G::balance(r)));
            this->stage.advance(2.0);
        }
        this->frame.sent.clear();
        this->frame.readies = 0;
        this->frame.exits.clear();
        this->scene->ClearGame();
        this->stage.advance(30.0);
        this->ExpectNothingSent();
    }
}

} // namespace
} // namespace twinstest
