// The SFT tables over the loopback: a RediZovu, a PingYang and a RazevUrud SK hand from the seat to the next
// ready, and each game's table restored on entry and again after a lost link, taking the player's play.
#include "tests/games/shedding_sft_loop/sft_loop.h"

#include <functional>
#include <ostream>
#include <string>

#include "games/shedding/pingyang_sft/pingyang_sft_register.h"
#include "games/shedding/pingyang_sft/pingyang_sft_scene.h"
#include "games/shedding/razevurud_sk/razevurud_sk_register.h"
#include "games/shedding/razevurud_sk/razevurud_sk_scene.h"
#include "games/shedding/redizovu_sft/redizovu_sft_register.h"
#include "games/shedding/redizovu_sft/redizovu_sft_scene.h"
#include "tests/support/razevurud_sk_records.h"

namespace sftloop {
namespace {

// 3 3, 5, 7 7 7, big joker.
const Bytes kHand = {0x03, 0x13, 0x05, 0x07, 0x17, 0x27, 0x4F};

// The records of a hand in one game's own layouts, for the hand the SFT games play alike over the loopback.
struct HandRecords {
    // Everything up to the first out: the configuration and the deal of `hand` to the own chair, the others
    // holding as many.
    std::function<std::vector<Step>(const Bytes& hand)> deal;
    // A plain function pointer is enough here, as both games' builders are passed in directly; the
    // other members are given lambdas that adapt each game's record structs.
    Bytes (*firstOut)(uint8_t seconds);
    // player is the chair whose cards are shown and current the chair to act next.
    std::function<Bytes(uint16_t player, uint16_t current, const Bytes& cards)> out;
    // newTurn is true when the pass ends the round, so that current leads instead of answering.
    std::function<Bytes(bool newTurn, uint16_t current, uint16_t passer)> pass;
    // The own chair out first, chair 0 second.
    std::function<Bytes()> conclude;
    // What the hint raises against a single five from 5 7 7 7 and the big joker (the games order their hints
    // apart).
    uint8_t answer;
};

// Holds the script that RediZovu and PingYang share; what differs between them arrives through
// HandRecords. SkLoop does not derive from it, since that game's hand ends with another result
// panel and has records of its own.
class HandLoop : public SftLoop {
protected:
    using SftLoop::SftLoop;
    // From the seat: ready, the deal, the own lead of a pair of threes, chair 0's pair of queens and the
    // own pass, chair 0's five and the hint's answer as the own last card, the result and the next ready.
    void PlayAHand(const HandRecords& g);
};

class DyLoop : public HandLoop {
protected:
    // The same kind, server id and registration function appear again in this game's Restore entry
    // below, so a change here belongs there too.
    DyLoop() : HandLoop(DYSFT::kKindID, 71, DYSFT::registerGameKinds) {}
};

class PyLoop : public HandLoop {
protected:
    PyLoop() : HandLoop(PYSFT::kKindID, 72, PYSFT::registerGameKinds) {}
};

class SkLoop : public SftLoop {
protected:
    SkLoop() : SftLoop(CSSK::kKindID, 73, CSSK::registerGameKinds) {}
};

namespace sk = qmtest::cssk;

// A game whose running table is restored: its kind, its factory entry and the state the server hands over.
struct Restore {
    const char* name;
    uint16_t kind, serverId;
    void (*registerKinds)();
    // The test body calls this to build the table record, then hands it to setOptionReply together
    // with config.
    std::function<Bytes()> record;
    Step config;
};
// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Restore. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const Restore& r, std::ostream* os) { *os << r.name; }

class RestoreLoop : public SftLoop, public ::testing::WithParamInterface<Restore> {
protected:
    // googletest stores the parameter in static data before it constructs the fixture, so GetParam
    // already works while the first base is being initialized.
    RestoreLoop() : SftLoop(GetParam().kind, GetParam().serverId, GetParam().registerKinds) {}
};

// The test plays both sides in turn: serve sends the server's records and runs until its condition
// holds, tap works the player's buttons, and await checks that the matching request went out
// before the next record follows. A failed ASSERT leaves only this function, so callers should do
// nothing after it that relies on the hand having been played.
void HandLoop::PlayAHand(const HandRecords& g) {
    enterRoom();
    net_room::sendSitDown(kTable, kMyChair, nullptr);
    ASSERT_TRUE(m_server.waitForSitDown());
    sft::TableScene* t = awaitTable(1);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetGameStatus(), 0);
    // The free table's record names the own chair: the ready button is offered and gets the player ready.
    ASSERT_TRUE(m_stage.runUntil([&] { return visible(find("Panel_Bg", "btn_ready")); }, 5.0));
    ASSERT_TRUE(tap("Panel_Bg", "btn_ready"));
    ASSERT_TRUE(await(100, 2)) << Describe(m_transcript);

    // All four chairs are set to playing before the deal. The others get ids from kSelf + 10
    // upward, chair 0 being kSelf + 10 and chair 3 kSelf + 13, so none collides with the player's
    // own.
    for (uint16_t c = 0; c < 4; ++c)
        status(c == kMyChair ? kSelf : kSelf + 10 + c, c, US_PLAYING);
    ASSERT_TRUE(serve(g.deal(kHand), [&] { return t->GetLocalPhase() == sft::kPhaseDealing; }));
    m_stage.advance(0.5);
    // The first-out record is sent after the deal has run for a while, and it is this record that
    // must take the table from dealing to playing with all seven cards in the row.
    ASSERT_TRUE(serve({{115, g.firstOut(20)}}, [&] { return t->GetLocalPhase() == sft::kPhasePlaying; }));
    EXPECT_EQ(t->HandRow().m_cbCardCount, kHand.size());

    // Leading: the pair of threes by touch, then the out button.
    tapCard(indexOf(0x13));
    // One card was tapped, 0x13, but the request expected at the end carries 0x03 as well: the
    // touch has to raise the whole pair.
    ASSERT_TRUE(tap("Btns_CardShot", "btn_out"));
    ASSERT_TRUE(await(200, 1));

    // The turn runs downwards through the chairs: from the own chair to 0, then 3, then 2 and
    // back. Each record names the next chair to act, so the steps must stay in this order for the
    // turn to come home.
    ASSERT_TRUE(serve({{101, g.out(kMyChair, 0, {0x13, 0x03})},
                       {101, g.out(0, 3, {0x0C, 0x1C})},
                       {102, g.pass(false, 2, 3)},
                       {102, g.pass(false, kMyChair, 2)}},
                      [&] { return t->GetCurrentUser() == kMyChair; }));
    // Seven cards less the pair of threes.
    EXPECT_EQ(t->GetHandCount(), 5);
    // Nothing beats the pair of queens: the pass button.
    ASSERT_TRUE(tap("Btns_CardShot", "btn_pass"));
    ASSERT_TRUE(await(200, 2));

    // Chair 0 leads a single five; the hint raises the game's answer.
    ASSERT_TRUE(serve({{102, g.pass(true, 0, kMyChair)},
                       {101, g.out(0, 3, {0x05})},
                       {102, g.pass(false, 2, 3)},
                       {102, g.pass(false, kMyChair, 2)}},
                      [&] { return t->GetCurrentUser() == kMyChair; }));
    // The hint only raises cards; nothing is sent until the out button is tapped. The request
    // awaited after it therefore covers both the hint's choice and the play.
    ASSERT_TRUE(tap("Btns_CardShot", "btn_hint"));
    ASSERT_TRUE(tap("Btns_CardShot", "btn_out"));
    ASSERT_TRUE(await(200, 1));

    // The condition asks for both the free status and a visible button, because the tap that
    // follows needs the result panel to be open.
    ASSERT_TRUE(serve({{101, g.out(kMyChair, 0, {g.answer})}, {103, g.conclude()}}, [&] {
        return t->GetGameStatus() == 0 && visible(find("Panel_Result2", "btn_continue"));
    }));
    ASSERT_TRUE(tap("Panel_Result2", "btn_continue"));
    // Continuing sends the same request as the ready button did at the start.
    ASSERT_TRUE(await(100, 2));
    // Only three of the seven cards were played, so a count of zero shows that the table was
    // cleared for the next hand, not that the cards ran out.
    EXPECT_EQ(t->GetHandCount(), 0);

    // Each entry is the main command, the sub command and the body. A play's body starts with its
    // card count, as in {2, 0x13, 0x03}, and a pass has none. The ready requests are not part of
    // this list.
    const std::vector<Request> expected = {{200, 1, {2, 0x13, 0x03}}, {200, 2, {}}, {200, 1, {1, g.answer}}};
    EXPECT_EQ(gameRequests(), expected) << Describe(m_transcript);
}

// Only the own chair's cards are filled in; the other entries stay empty, as the hands of the
// other players are known by their counts alone.
srv::PerChair<Bytes> OwnHand(const Bytes& hand) {
    srv::PerChair<Bytes> hands;
    hands[kMyChair] = hand;
    return hands;
}
srv::PerChair<uint8_t> Counts(const Bytes& hand) {
    // The cast is required: a size_t inside the braces below would be a narrowing conversion and
    // would not compile.
    const auto n = static_cast<uint8_t>(hand.size());
    return {n, n, n, n};
}

// The answer given at the end is 0x4F: against a single five this game's hint offers the big joker
// and keeps the three sevens together. A change in the order of the hints shows up here as another
// card in the last request.
TEST_F(DyLoop, AHandFromTheSeatToTheNextReady) {
    PlayAHand({[](const Bytes& hand) {
                   // Kept in a named variable because dispatch takes the counts by address.
                   const srv::PerChair<uint8_t> counts = Counts(hand);
                   return std::vector<Step>{
                       {117, srv::dy::config(0.02f, 0.001f, 0.01f, 20)},
                       {111, srv::dy::drawCard({0x01, 0x12, 0x23, 0x34})},
                       {113, srv::dy::dispatch(40, 0x23, kMyChair, OwnHand(hand), &counts)}};
               },
               srv::dy::firstOut,
               [](uint16_t player, uint16_t current, const Bytes& cards) {
                   srv::dy::OutCard m;
                   m.cards = cards;
                   m.player = player;
                   m.current = current;
                   return srv::dy::outCard(m);
               },
               [](bool newTurn, uint16_t current, uint16_t passer) {
                   // The last flag is the reverse of newTurn: false for the chair that is to lead,
                   // true for one that has a play to answer.
                   return srv::dy::passCard(newTurn, current, passer, 0, 15, !newTurn);
               },
               [] {
                   srv::dy::Conclude end;
                   // order lists chairs by finishing place, while total and score are indexed by
                   // chair. The 30 at index 1 balances the three losses of 10, so the scores add
                   // up to zero.
                   end.order = {kMyChair, 0, 2, 3};
                   end.total = {-10, 30, -10, -10};
                   end.score = {-10, 30, -10, -10};
                   return srv::dy::conclude(end);
               },
               0x4F});
}

// This game has no 111 record between the configuration and the deal, and its hint answers the
// five with 0x27, splitting the three sevens where RediZovu plays the joker.
TEST_F(PyLoop, AHandFromTheSeatToTheNextReady) {
    PlayAHand(
        {[](const Bytes& hand) {
             const srv::PerChair<uint8_t> counts = Counts(hand);
             return std::vector<Step>{{117, srv::py::config(0.001f, 0.01f, 20)},
                                      {113, srv::py::dispatch(kMyChair, OwnHand(hand), &counts)}};
         },
         srv::py::firstOut,
         [](uint16_t player, uint16_t current, const Bytes& cards) {
             srv::py::OutCard m;
             m.cards = cards;
             m.player = player;
             m.current = current;
             return srv::py::outCard(m);
         },
         [](bool newTurn, uint16_t current, uint16_t passer) {
             // PassCard is filled by position, so a field added or moved in the struct shifts the
             // meaning of these values.
             return srv::py::passCard(srv::py::PassCard{newTurn, current, passer, 0, true, 15, false, 0});
         },
         [] {
             srv::py::Conclude end;
             // Matches the four chairs listed in order.
             end.finished = 4;
             end.order = {kMyChair, 0, 2, 3};
             end.total = {-10, 30, -10, -10};
             end.score = {-10, 30, -10, -10};
             return srv::py::conclude(end);
         },
         0x27});
}

// Follows the steps of PlayAHand with this game's own records. It differs in the extra 118 record
// after the first out, in the panel that shows the result and in the winner, which here is chair
// 0.
TEST_F(SkLoop, AHandFromTheSeatToTheNextReady) {
    enterRoom();
    net_room::sendSitDown(kTable, kMyChair, nullptr);
    ASSERT_TRUE(m_server.waitForSitDown());
    sft::TableScene* t = awaitTable(1);
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(m_stage.runUntil([&] { return visible(find("Panel_Bg", "btn_ready")); }, 5.0));
    ASSERT_TRUE(tap("Panel_Bg", "btn_ready"));
    ASSERT_TRUE(await(100, 2)) << Describe(m_transcript);

    for (uint16_t c = 0; c < 4; ++c)
        status(c == kMyChair ? kSelf : kSelf + 10 + c, c, US_PLAYING);
    // This game's records use their own PerChair type, so OwnHand and Counts, which return the srv
    // one, do not fit here.
    sk::PerChair<Bytes> hands;
    hands[kMyChair] = kHand;
    // Has to agree with the size of kHand; unlike Counts, these sevens do not follow a change of
    // the hand.
    const sk::PerChair<uint8_t> counts{7, 7, 7, 7};
    ASSERT_TRUE(serve({{117, sk::config(0.02f, 0.001f, 0.01f, 20, 0.5f)},
                       {111, sk::drawCard({0x01, 0x12, 0x23, 0x34})},
                       {113, sk::dispatch(40, 0x23, kMyChair, hands, &counts)}},
                      [&] { return t->GetLocalPhase() == sft::kPhaseDealing; }));
    m_stage.advance(0.5);
    // The 118 record comes right behind the first out, and the table must still reach the playing
    // phase with its hand complete.
    ASSERT_TRUE(serve({{115, sk::firstOut(20)}, {118, sk::otherSameCard(1, 3, 0x23, 1)}},
                      [&] { return t->GetLocalPhase() == sft::kPhasePlaying; }));
    EXPECT_EQ(t->HandRow().m_cbCardCount, kHand.size());

    // Leading: a tap on a three raises the pair, then the out button.
    tapCard(indexOf(0x13));
    ASSERT_TRUE(tap("Btns_CardShot", "btn_out"));
    ASSERT_TRUE(await(200, 1));

    sk::OutCard mine;
    mine.cards = {0x13, 0x03};
    mine.player = kMyChair;
    mine.current = 0;
    sk::OutCard answer;
    answer.cards = {0x0C, 0x1C};
    answer.player = 0;
    answer.current = 3;
    // The player's own play comes back as a record before chair 0 answers it. The passes of 3 and
    // 2 then bring the turn home, down through the chairs as in the other games.
    ASSERT_TRUE(serve({{101, sk::outCard(mine)},
                       {101, sk::outCard(answer)},
                       {102, sk::passCard(false, 2, 3, 0, 15)},
                       {102, sk::passCard(false, kMyChair, 2, 0, 15)}},
                      [&] { return t->GetCurrentUser() == kMyChair; }));
    EXPECT_EQ(t->GetHandCount(), 5);
    // Nothing beats the pair of queens: the pass button.
    ASSERT_TRUE(tap("Btns_CardShot", "btn_pass"));
    ASSERT_TRUE(await(200, 2));

    // Chair 0 leads a single five; the hint raises the lowest answer, a seven.
    sk::OutCard five;
    five.cards = {0x05};
    five.player = 0;
    five.current = 3;
    ASSERT_TRUE(serve({{102, sk::passCard(true, 0, kMyChair, 20, 15)},
                       {101, sk::outCard(five)},
                       {102, sk::passCard(false, 2, 3, 0, 15)},
                       {102, sk::passCard(false, kMyChair, 2, 0, 15)}},
                      [&] { return t->GetCurrentUser() == kMyChair; }));
    // Of the cards 5, 7, 7, 7 and the big joker, the hint is expected to raise a seven, 0x27, and
    // to leave the joker in hand.
    ASSERT_TRUE(tap("Btns_CardShot", "btn_hint"));
    ASSERT_TRUE(tap("Btns_CardShot", "btn_out"));
    ASSERT_TRUE(await(200, 1));

    sk::Conclude end;
    end.order = {0, kMyChair, 2, 3};
    end.winChair = 0;
    // Indexed by chair: chairs 0 and 2 gain 10 each, the other two lose 10 each, and the sum is
    // zero.
    end.score = {10, -10, 10, -10};
    // The record from the first play is used again; its player is still the own chair, so only the
    // cards and the next chair are set.
    mine.cards = {0x27};
    mine.current = 0;
    // The panel opens after the configured delay.
    ASSERT_TRUE(serve({{101, sk::outCard(mine)}, {103, sk::conclude(end)}}, [&] {
        // The free status alone would not do as a condition, since the panel appears later and the
        // tap on its button needs it to be visible.
        return t->GetGameStatus() == 0 && visible(TLSeekNodeByName(t->GetLayout(), "Panel_Result"));
    }));
    ASSERT_TRUE(tap("Panel_Result", "btn_continue"));
    ASSERT_TRUE(await(100, 2)) << Describe(m_transcript);
    EXPECT_EQ(t->GetHandCount(), 0);

    const std::vector<Request> expected = {{200, 1, {2, 0x13, 0x03}}, {200, 2, {}}, {200, 1, {1, 0x27}}};
    EXPECT_EQ(gameRequests(), expected) << Describe(m_transcript);
}

TEST_F(SkLoop, EnteringAFreeTableOffersTheReadyButton) {
    // The reply has to be in place before enterRoom, as the table asks for its state on the way
    // in. Entering with US_SIT means the player is already seated, so no sit-down request is sent
    // or awaited here.
    setOptionReply(0, sk::statusFree(kMyChair));
    enterRoom(US_SIT);
    sft::TableScene* t = awaitTable(1);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetGameStatus(), 0);
    ASSERT_TRUE(m_stage.runUntil([&] { return visible(find("Panel_Bg", "btn_ready")); }, 5.0));
    ASSERT_TRUE(tap("Panel_Bg", "btn_ready"));
    ASSERT_TRUE(await(100, 2)) << Describe(m_transcript);
}

TEST_P(RestoreLoop, TheTableComesBackAfterALostLinkAndTakesThePlay) {
    // Set once and used for both entries: the first one and the one after the link is lost must
    // each rebuild the same table from this record.
    setOptionReply(102, GetParam().record(), {GetParam().config});
    enterRoom(US_PLAYING);
    sft::TableScene* t = awaitTable(1);
    ASSERT_NE(t, nullptr);
    // Looks the table up anew on every call, because the scene found before the link was lost must
    // not be relied on afterwards. The ASSERT inside leaves only the lambda.
    auto restored = [&] {
        sft::TableScene* now = table();
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(now->GetLocalPhase(), sft::kPhasePlaying);
        EXPECT_EQ(now->GetHandCount(), kHand.size());
        EXPECT_EQ(now->GetCurrentUser(), kMyChair);
        // The single eight on the table; the 14 seconds below come from the same record.
        EXPECT_EQ(now->GetTurnCount(), 1);
        EXPECT_EQ(now->GetClockSeconds(), 14);
        EXPECT_TRUE(visible(find("Panel_CardBoards", "Btns_CardShot")));
        // Hints must be ready without any tap. The big joker is the card that beats the eight, as
        // the threes, the five and the sevens all rank below it.
        EXPECT_GT(now->GetHints().cbSearchCount, 0);
    };
    restored();

    // The link is cut from the server's side. The second logon shows that the client reconnected
    // by itself, and awaitTable(2) then waits for the second table.
    m_server.server().session().close();
    ASSERT_TRUE(m_stage.runUntil([&] { return m_server.logons().size() == 2; }, 5.0));
    ASSERT_NE(awaitTable(2), nullptr);
    restored();
    drain();
    // Restoring the table, even twice, must not send a play or a pass on the player's behalf.
    // Draining first makes sure that a late request would be seen.
    EXPECT_TRUE(gameRequests().empty()) << Describe(m_transcript);

    // The joker is tapped by hand rather than through the hint, so the check covers touch and
    // sending on a restored table.
    tapCard(indexOf(0x4F));
    ASSERT_TRUE(tap("Btns_CardShot", "btn_out"));
    ASSERT_TRUE(await(200, 1));
    EXPECT_EQ(gameRequests(), (std::vector<Request>{{200, 1, {1, 0x4F}}})) << Describe(m_transcript);
}

// The player is to answer chair 2's single eight with seven cards in hand.
INSTANTIATE_TEST_SUITE_P(Games, RestoreLoop,
                         ::testing::Values(Restore{"RediZovu",
                                                   DYSFT::kKindID,
                                                   71,
                                                   DYSFT::registerGameKinds,
                                                   [] {
                                                       srv::dy::StatusPlay s;
                                                       s.current = kMyChair;
                                                       s.seconds = 14;
                                                       s.turnChair = 2;
                                                       s.turnCards = {0x08};
                                                       s.hand = kHand;
                                                       // The entry at index 1 is the own chair's and equals
                                                       // the size of kHand; the others are arbitrary but
                                                       // different, so chairs cannot be mixed up unnoticed.
                                                       s.counts = {9, 7, 12, 3};
                                                       // Set for the own chair alone, the one whose turn it
                                                       // is. The records of the other two games are filled
                                                       // without such a field.
                                                       s.mayPass = {0, 1, 0, 0};
                                                       return srv::dy::statusPlay(s);
                                                   },
                                                   {117, srv::dy::config(0.02f, 0.001f, 0.01f, 20)}},
                                           Restore{"PingYang",
                                                   PYSFT::kKindID,
                                                   72,
                                                   PYSFT::registerGameKinds,
                                                   [] {
                                                       srv::py::StatusPlay s;
                                                       s.current = kMyChair;
                                                       s.seconds = 14;
                                                       s.turnChair = 2;
                                                       s.turnCards = {0x08};
                                                       s.hand = kHand;
                                                       s.counts = {9, 7, 12, 3};
                                                       return srv::py::statusPlay(s);
                                                   },
                                                   {117, srv::py::config(0.f, 0.01f, 20)}},
                                           Restore{"RazevUrudSK",
                                                   CSSK::kKindID,
                                                   73,
                                                   CSSK::registerGameKinds,
                                                   [] {
                                                       sk::StatusPlay s;
                                                       s.current = kMyChair;
                                                       s.seconds = 14;
                                                       s.turnChair = 2;
                                                       s.turnCards = {0x08};
                                                       s.hand = kHand;
                                                       s.counts = {9, 7, 12, 3};
                                                       return sk::statusPlay(s);
                                                   },
                                                   {117, sk::config(0.02f, 0.001f, 0.01f, 20, 1.f)}}),
                         [](const ::testing::TestParamInfo<Restore>& info) {
                             // The name becomes part of the test's name, where googletest accepts
                             // only letters, digits and underscores and wants no duplicates. A new
                             // entry's name must therefore be unique and without spaces.
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace sftloop
