// Game messages through the recording frame: the deal and its animation, arranging and sending, the
// players' sent arrangements, names, totals, leaving, a whole round to the reset, and the table rebuilt
// from the scene record in every status.
#include "tests/games/shisanshui_scene/ssz_table.h"

namespace ssztest {
namespace {

// Sound played as a card is dealt. The tests count it to learn how many cards the animation handed
// out: 26 for two players, 52 for four.
constexpr const char* kDeal = "Game/COM_Shisanshui/Common/dispathCard.mp3";

class SszFlow : public SszTable {
protected:
    // Sorts a copy of the hand with the scene's own card logic, so the expected order follows the
    // same rule as the row being checked. The scene must already exist, so Build has to come
    // first.
    Bytes Sorted13(const Hand& h) {
        Bytes b(h.begin(), h.end());
        uint8_t tmp[13];
        std::copy(b.begin(), b.end(), tmp);
        scene->GetLogic().SortCardList(tmp, 13, shisanshui::enDescending);
        return Bytes(tmp, tmp + 13);
    }
};

TEST_F(SszFlow, ADealOfTwoPlayersAlternatesDownwardFromTheFirstChair) {
    Build(1);
    ASSERT_TRUE(Feed(114, srv::config(30, 10, 0, 0, 0)));
    ASSERT_TRUE(Scene(0, {}));
    ClearSounds();
    // Chairs 1 and 3 play, starting from chair 1. Walking downward from 1 meets chair 0, which
    // sits out and is passed over, then chair 3, so the two players alternate.
    ASSERT_TRUE(Feed(100, srv::dealCard(25, 1, kHand, {0, 1, 0, 1}, 2)));
    EXPECT_EQ(scene->GetGameStatus(), 101);
    EXPECT_FALSE(Shown("btn_ready"));
    EXPECT_TRUE(scene->GetTimers().empty());
    EXPECT_TRUE(Shown("Image_Cell"));
    EXPECT_EQ(TextOf("AtlasLabel_Cell"), "25");
    EXPECT_TRUE(Shown("board_Dispatch"));
    EXPECT_EQ(scene->DispatchRow().GetCardCount(), 52);
    EXPECT_TRUE(Shown("board_hand0"));
    EXPECT_TRUE(Shown("board_hand2")); // chair 3
    EXPECT_FALSE(Shown("board_hand1"));
    // Chair 1 (own) first, then 3, then 1 again.
    const int other = ViewOf(3);
    struct Check {
        // The samples fall between deal steps, and the counts fit one card per tenth of a second:
        // at 0.25 two cards are out, at 0.35 three, at 1.25 twelve, six for each player.
        double at;
        int own, theirs;
    } checks[] = {{0.15, 1, 0}, {0.25, 1, 1}, {0.35, 2, 1}, {1.25, 6, 6}};
    double now = 0;
    for (const Check& c : checks) {
        // The stage takes a time step, not an absolute time, so the part already played is
        // subtracted.
        stage.advance(c.at - now);
        now = c.at;
        EXPECT_EQ(scene->GetHandCount(0), c.own) << c.at;
        EXPECT_EQ(scene->GetHandCount(other), c.theirs) << c.at;
    }
    // A card value of 0 is a back. The other player's six cards are counted and drawn, but their
    // faces stay unknown.
    EXPECT_EQ(RowCards(scene->HandRow(other)), Bytes(6, 0));
    // By 2.8 seconds the 26 cards are out, and the own row has changed from the order of dealing
    // to the sorted order.
    stage.advance(2.8 - now);
    EXPECT_EQ(scene->GetHandCount(0), 13);
    EXPECT_EQ(scene->GetHandCount(other), 13);
    EXPECT_EQ(RowCards(scene->HandRow(0)), Sorted13(kHand));
    EXPECT_FALSE(Shown("board_Dispatch"));
    EXPECT_EQ(PlayedCount(kDeal), 26);
}

TEST_F(SszFlow, ADealWithoutTheOwnChairStillAnimatesAndImpossibleCountsStayInTheSeats) {
    Build(0);
    // The own chair sits out; the record claims four players while two play.
    ASSERT_TRUE(Feed(100, srv::dealCard(1, 2, kHand, {0, 0, 1, 1}, 4)));
    // Four claimed players would mean 52 cards, which take a little over five seconds, so six
    // seconds covers the whole animation. The two playing seats still stop at 13.
    stage.advance(6.0);
    EXPECT_EQ(scene->GetHandCount(0), 0);
    EXPECT_EQ(scene->GetHandCount(2), 13);
    EXPECT_EQ(scene->GetHandCount(3), 13);
    EXPECT_EQ(scene->HandRow(2).GetCardCount(), 13);
    // Nobody plays: the chair walk ends instead of looping.
    ASSERT_TRUE(Feed(100, srv::dealCard(1, 2, kHand, {0, 0, 0, 0}, 1)));
    stage.advance(2.0);
    // An upper bound is enough here, since a count left over from the first deal and a cleared one
    // are both acceptable.
    EXPECT_LE(scene->GetHandCount(2), 13);
}

// The first receiver and the player count drive only the animation: a chair without a seat makes its
// steps do nothing and a count beyond the table deals no more than the pile holds, while the hand, the
// play flags and the arranging that follows go ahead as for any deal.
TEST_F(SszFlow, ADealWhoseFirstChairHasNoSeatOrWhoseCountIsTooLargeStillDealsTheHand) {
    struct Case {
        const char* name;
        // The chair and the count go into the deal record unchanged. A bad chair leaves 0 cards in
        // the seats, while a count that is too large still ends at 13 a seat and 52 sounds.
        uint16_t first;
        uint32_t players;
        int dealt; // cards in every seat once the animation is over
        int sounds;
    } cases[] = {
        {"first chair 4", 4, 4, 0, 0},
        {"first chair none", 0xFFFF, 4, 0, 0},
        {"seven players", 0, 7, 13, 52},
        {"every bit of the count", 0, 0xFFFFFFFFu, 13, 52},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(0);
        ClearSounds();
        ASSERT_TRUE(Feed(100, srv::dealCard(9, c.first, kHand, {1, 1, 1, 1}, c.players)));
        EXPECT_EQ(scene->GetGameStatus(), 101);
        EXPECT_EQ(TextOf("AtlasLabel_Cell"), "9");
        // The stored hand keeps the order of the record. Sorting affects the row that is drawn,
        // which is compared separately further down.
        EXPECT_EQ(Bytes(scene->GetHandCard(), scene->GetHandCard() + 13), Bytes(kHand.begin(), kHand.end()));
        // Seven players at 13 cards would be 91 steps, about nine seconds, so a deal that ran past
        // the 52 cards of the pile would show up within this time.
        stage.advance(12.0);
        for (int v = 0; v < 4; ++v)
            EXPECT_EQ(scene->GetHandCount(v), c.dealt) << v;
        EXPECT_EQ(PlayedCount(kDeal), c.sounds);
        // The deal is over, whoever got cards: no pile of backs stays on the table.
        EXPECT_FALSE(Shown("board_Dispatch"));
        // The message that starts the arranging fills the rows itself and does not depend on the
        // animation. In the cases where no seat was dealt a card, the four rows still get 13.
        ASSERT_TRUE(Feed(111, {}));
        EXPECT_EQ(scene->GetGameStatus(), 102);
        for (int v = 0; v < 4; ++v)
            EXPECT_EQ(scene->HandRow(v).GetCardCount(), 13) << v;
        EXPECT_EQ(RowCards(scene->HandRow(0)), Sorted13(kHand));
        EXPECT_TRUE(Shown("Image_bai"));
        // Neither the odd deal nor the start of arranging makes the table send a request by
        // itself.
        EXPECT_TRUE(frame.sent.empty());
    }
}

TEST_F(SszFlow, ArrangingThatStartsDuringTheDealShowsEveryHandAtOnce) {
    Build(0);
    ASSERT_TRUE(Feed(114, srv::config(45, 10, 0, 0, 0)));
    ASSERT_TRUE(Feed(100, srv::dealCard(1, 0, kHand, {1, 1, 1, 1}, 4)));
    // One second in, about ten of the 52 cards are out, so the next message arrives in the middle
    // of the animation.
    stage.advance(1.0);
    // Sounds of the interrupted deal are dropped here, so the later count of zero proves that no
    // further deal step ran after the arranging began.
    ClearSounds();
    ASSERT_TRUE(Feed(111, {}));
    EXPECT_EQ(scene->GetGameStatus(), 102);
    EXPECT_FALSE(Shown("board_Dispatch"));
    EXPECT_EQ(scene->DispatchRow().GetCardCount(), 0);
    for (int v = 0; v < 4; ++v)
        EXPECT_EQ(scene->HandRow(v).GetCardCount(), 13) << v;
    EXPECT_EQ(RowCards(scene->HandRow(0)), Sorted13(kHand));
    // The countdown starts at the arranging time from the configuration message, 45 here, which is
    // why that message is fed before the deal.
    EXPECT_EQ(TextOf("AtlasLabel_55"), "45");
    EXPECT_TRUE(Shown("Image_bai"));
    EXPECT_TRUE(Shown("Button_huase"));
    EXPECT_TRUE(Shown("Button_baipai"));
    EXPECT_TRUE(Shown("Button_dui"));
    // Two more seconds would hold about twenty further deal steps. Any of them still running would
    // play a sound or change the 13 cards in a row.
    stage.advance(2.0);
    EXPECT_EQ(PlayedCount(kDeal), 0);
    for (int v = 0; v < 4; ++v)
        EXPECT_EQ(scene->HandRow(v).GetCardCount(), 13) << v;
}

TEST_F(SszFlow, AWatcherSeesBacksUntilAllowedAndNoArrangingControls) {
    Build(0, {0, 1, 2, 3}, US_LOOKON);
    // The watching state is set twice, as the user status given to Build and as the flag on the
    // frame.
    frame.lookon = true;
    ASSERT_TRUE(Feed(100, srv::dealCard(1, 0, kHand, {1, 1, 1, 1}, 4)));
    stage.advance(6.0);
    // The record carries the real hand, yet the row a watcher sees holds thirteen backs, after the
    // deal and again once arranging starts.
    EXPECT_EQ(RowCards(scene->HandRow(0)), Bytes(13, 0));
    ASSERT_TRUE(Feed(111, {}));
    EXPECT_EQ(RowCards(scene->HandRow(0)), Bytes(13, 0));
    for (const char* hidden : {"Image_bai", "Button_huase", "Button_baipai", "Button_dui"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    // Permission can come in the middle of a round. The hand is then turned over at once, without
    // another message from the server.
    scene->updateLookonState(true);
    EXPECT_EQ(RowCards(scene->HandRow(0)), Sorted13(kHand));
    ASSERT_TRUE(Feed(112, srv::baipaiFinish(0, kHand)));
    EXPECT_TRUE(Shown("Panel_0"));
    // After the reset a watcher gets neither the ready button nor its countdown, as there is no
    // seat to get ready for.
    ASSERT_TRUE(Feed(104, {}));
    EXPECT_FALSE(Shown("btn_ready"));
    EXPECT_TRUE(scene->GetTimers().empty());
}

TEST_F(SszFlow, SentArrangementsMarkTheSeatsAndTheOwnShowsItsDuns) {
    Build(0);
    // Chair 3 sits out this round, which makes it the non-playing sender in the refused messages
    // below.
    DealAndArrange(kHand, {1, 1, 1, 0});
    ASSERT_TRUE(Feed(112, srv::baipaiFinish(2, kHand)));
    EXPECT_TRUE(Shown("Image_Finish2"));
    EXPECT_EQ(scene->HandRow(2).GetCardCount(), 0);
    // Three messages that must leave no mark: a chair that is not playing, a chair beyond the
    // table, and a record one byte short of its 15. They still count as handled, so Feed returns
    // true.
    for (const Bytes& ignored :
         {srv::baipaiFinish(3, kHand), srv::baipaiFinish(7, kHand), Cut(srv::baipaiFinish(1, kHand), 14)})
        ASSERT_TRUE(Feed(112, ignored));
    EXPECT_FALSE(Shown("Image_Finish3"));
    EXPECT_FALSE(Shown("Image_Finish1"));
    // For the own chair the finish message does more than mark the seat: the arranging controls
    // go, the hand row is emptied and the cards move to the three duns.
    ASSERT_TRUE(Feed(112, srv::baipaiFinish(0, kHand)));
    for (const char* hidden :
         {"Image_bai", "Button_ok", "Button_huase", "Button_baipai", "Button_dui", "Button_Auto0"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    EXPECT_TRUE(Shown("Panel_0"));
    // Row 1 is the middle dun, cards 3 to 7 of the thirteen, after the three of the front.
    EXPECT_EQ(RowCards(scene->OutRow(0, 1)), Bytes(kHand.begin() + 3, kHand.begin() + 8));
    EXPECT_EQ(scene->HandRow(0).GetCardCount(), 0);
}

TEST_F(SszFlow, ShownArrangementsNamesTotalsAndLeaving) {
    Build(0);
    DealAndArrange(kHand, {1, 0, 1, 1});
    ASSERT_TRUE(Feed(103, srv::showCard(1, kHand)));
    // Chair 1 does not play, so its shown cards stay at zero although the record itself is
    // complete.
    EXPECT_EQ(Bytes(scene->GetShowCard(1), scene->GetShowCard(1) + 15), Bytes(15, 0));
    ASSERT_TRUE(Feed(103, srv::showCard(2, kHand)));
    // The front dun takes five slots, three cards and two zeros, so the middle dun starts at slot
    // 5 with the fourth card of the hand.
    EXPECT_EQ(scene->GetShowCard(2)[5], kHand[3]);
    ASSERT_TRUE(Feed(103, Cut(srv::showCard(3, kHand), 28)));
    EXPECT_EQ(scene->GetShowCard(3)[0], 0);

    ASSERT_TRUE(Feed(115, srv::cardTypeNames({{2, "one"}, {3, "two"}})));
    EXPECT_EQ(scene->getcardtypestring(2), "one");
    EXPECT_EQ(scene->getcardtypestring(3), "two");
    // An entry is 33 bytes, so 65 bytes hold one whole entry and a partial one. The message is
    // refused as a whole, and even the complete name for type 4 is not stored.
    ASSERT_TRUE(Feed(115, Cut(srv::cardTypeNames({{4, "x"}, {5, "y"}}), 65)));
    EXPECT_EQ(scene->getcardtypestring(4), "");
    // A later message replaces the name of a type that already has one.
    ASSERT_TRUE(Feed(115, srv::cardTypeNames({{2, "uno"}})));
    EXPECT_EQ(scene->getcardtypestring(2), "uno");

    // The seats need their users before the totals arrive, because the coin label checked below
    // belongs to a seat.
    for (uint16_t c = 0; c < 4; ++c)
        scene->EventUserEnter(c);
    // One byte short of four eight-byte totals, so the label keeps the score it had before.
    ASSERT_TRUE(Feed(116, Cut(srv::totalScore({9, 9, 9, 9}), 31)));
    EXPECT_EQ(TextOf(Seat(1), "num_coin"), "1001");
    ASSERT_TRUE(Feed(116, srv::totalScore({9, -8, 7, 6})));
    EXPECT_EQ(TextOf(Seat(1), "num_coin"), "-8");

    // An unknown game message and an unknown main command are both reported as handled and do not
    // make the table leave.
    EXPECT_TRUE(Feed(108, {1, 2, 3}));
    EXPECT_TRUE(scene->OnSocketRead(100, 100, nullptr, 0));
    EXPECT_TRUE(frame.exits.empty());
    // This message, by contrast, leaves the table exactly once, and the frame is given false.
    ASSERT_TRUE(Feed(117, {}));
    EXPECT_EQ(frame.exits, std::vector<bool>{false});
}

TEST_F(SszFlow, AWholeRoundFromConfigurationToReset) {
    Build(0);
    for (uint16_t c = 0; c < 4; ++c)
        scene->EventUserEnter(c);
    ASSERT_TRUE(Feed(114, srv::config(40, 12, 1, 0, 0)));
    EXPECT_EQ(scene->GetBaipaiTime(), 40u);
    EXPECT_EQ(scene->GetReadyTime(), 12u);
    ASSERT_TRUE(Scene(0, {}));
    TapWidget("btn_ready");
    EXPECT_EQ(frame.readies, 1);
    scene->EventUserReady(0, true);
    ASSERT_TRUE(Feed(100, srv::dealCard(5, 3, kHand, {1, 1, 1, 1}, 4)));
    // Four hands of 13 at a tenth of a second need 5.2 seconds, so the animation is over before
    // arranging starts.
    stage.advance(5.5);
    ASSERT_TRUE(Feed(111, {}));
    // The button Button_Auto0 tapped below applies a suggested arrangement, so there has to be at
    // least one.
    ASSERT_FALSE(scene->GetAutoBaipi().empty());
    TapWidget("Button_baipai");
    TapWidget("Button_Auto0");
    TapWidget("Button_ok");
    ASSERT_EQ(frame.of(302).size(), 1u);
    const Bytes sent = frame.of(302)[0].data;
    // The request is thirteen cards in dun order followed by one flag byte.
    ASSERT_EQ(sent.size(), 14u);
    // Arranging changes the order of the cards, so both sides are sorted first. The check is that
    // none was lost, doubled or swapped.
    EXPECT_EQ(Sorted(Bytes(sent.begin(), sent.begin() + 13)), Sorted(Bytes(kHand.begin(), kHand.end())));
    Hand duns;
    std::copy(sent.begin(), sent.begin() + 13, duns.begin());
    // The arrangement just sent is played back as the server's answer, so the own duns in the rest
    // of the round match the request.
    ASSERT_TRUE(Feed(112, srv::baipaiFinish(0, duns)));
    for (uint16_t c = 1; c < 4; ++c)
        ASSERT_TRUE(Feed(112, srv::baipaiFinish(c, kHand)));
    for (uint16_t c = 0; c < 4; ++c)
        ASSERT_TRUE(Feed(103, srv::showCard(c, c == 0 ? duns : kHand)));
    srv::Compare compare;
    compare.gameScore = {6, -2, -2, -2};
    // Rows are chairs and columns are duns. The columns add up to zero, as does the round score
    // above: 6 against three times -2.
    compare.dunScore = {{{1, 1, 1}, {0, -1, 0}, {-1, 0, 0}, {0, 0, -1}}};
    ASSERT_TRUE(Feed(113, srv::compareCard(compare)));
    EXPECT_FALSE(Shown("Image_Finish1"));
    // The comparison runs over time, so the stage has to move on before the totals appear.
    stage.advance(4.0);
    EXPECT_TRUE(Shown("Image_score0"));
    EXPECT_EQ(RowCards(scene->OutRow(1, 2)), Bytes(kHand.begin() + 8, kHand.end()));
    ASSERT_TRUE(Feed(104, {}));
    EXPECT_EQ(scene->GetGameStatus(), 0);
    EXPECT_TRUE(Shown("btn_ready"));
    // The reset starts one countdown, with the ready time of 12 seconds from the configuration
    // rather than the arranging time of 40.
    ASSERT_EQ(scene->GetTimers().size(), 1u);
    EXPECT_EQ(scene->GetTimers()[0].fSeconds, 12.f);
    EXPECT_TRUE(scene->GetAutoBaipi().empty());
    EXPECT_EQ(scene->GetHandCount(0), 0);
    for (int v = 0; v < 4; ++v) {
        EXPECT_FALSE(Shown("Panel_" + std::to_string(v)));
        EXPECT_FALSE(Shown("board_hand" + std::to_string(v)));
    }
}

TEST_F(SszFlow, EntryAtAFreeTableShowsTheReadyButtonOnlyToASeatedPlayer) {
    struct Case {
        uint8_t status;
        bool ready;
    } cases[] = {{US_SIT, true}, {US_READY, false}, {US_LOOKON, false}, {US_PLAYING, false}};
    for (const Case& c : cases) {
        // The table is built anew for each status, so no button or timer of the previous case
        // carries over.
        Build(0, {0, 1}, c.status);
        ASSERT_TRUE(Feed(114, srv::config(30, 9, 0, 0, 0)));
        ASSERT_TRUE(Scene(0, {}));
        EXPECT_EQ(Shown("btn_ready"), c.ready) << int(c.status);
        // The countdown goes with the button: one timer where it is shown, none where it is
        // hidden.
        EXPECT_EQ(scene->GetTimers().size(), c.ready ? 1u : 0u);
    }
}

// Shared record for entering a running game: chairs 0 to 2 play and chair 3 sits out. Callers
// change the fields their status needs.
srv::StatusPlay Record() {
    srv::StatusPlay s;
    s.cell = 8;
    s.baipaiLeft = 17;
    s.play = {1, 1, 1, 0};
    s.own = kHand;
    s.arrangement[0] = kHand;
    s.arrangement[1] = kHand;
    s.chairCards[2] = kHand;
    s.friendTotal = {0, -5, 120, 0};
    s.roundScore = {4, -2, -2, 0};
    return s;
}

TEST_F(SszFlow, EntryWhileDealingShowsTheHandsWithoutTheAnimation) {
    Build(0, {0, 1, 2, 3}, US_PLAYING, SERVER_RULE_FRIEND);
    ASSERT_TRUE(Scene(101, srv::statusPlay(Record())));
    EXPECT_EQ(scene->GetGameStatus(), 101);
    EXPECT_EQ(RowCards(scene->HandRow(0)), Bytes(kHand.begin(), kHand.end())); // in the record's order
    // The record holds an arrangement for chair 1, but while the deal is on its hand must still be
    // drawn as backs.
    EXPECT_EQ(RowCards(scene->HandRow(1)), Bytes(13, 0));
    EXPECT_FALSE(Shown("board_hand3"));
    EXPECT_FALSE(Shown("board_Dispatch"));
    // Totals in a friend room carry their sign, and zero counts as positive: 0 gives +0 and 120
    // gives +120.
    EXPECT_EQ(TextOf(Seat(0), "num_coin"), "+0");
    EXPECT_EQ(TextOf(Seat(1), "num_coin"), "-5");
    EXPECT_EQ(TextOf(Seat(2), "num_coin"), "+120");
    EXPECT_EQ(TextOf("AtlasLabel_Cell"), "8");
    // Suggestions are ready on entry already, so arranging can begin without a new deal message.
    EXPECT_FALSE(scene->GetAutoBaipi().empty());
}

TEST_F(SszFlow, EntryWhileArrangingRebuildsThePanelOrTheSentDuns) {
    for (bool sent : {false, true}) {
        SCOPED_TRACE(sent);
        Build(0, {0, 1, 2, 3}, US_PLAYING);
        srv::StatusPlay s = Record();
        // Chair 1 has sent its arrangement in both passes. The own chair switches between still
        // arranging and already done.
        s.finished = {static_cast<uint8_t>(sent ? 1 : 0), 1, 0, 0};
        ASSERT_TRUE(Scene(102, srv::statusPlay(s)));
        EXPECT_EQ(scene->GetGameStatus(), 102);
        EXPECT_TRUE(Shown("Image_Finish1"));
        EXPECT_EQ(RowCards(scene->HandRow(2)), Bytes(13, 0));
        // On entry the countdown shows the time left from the record, 17 seconds, not a full
        // arranging period.
        EXPECT_EQ(TextOf("AtlasLabel_55"), "17");
        EXPECT_EQ(Shown("Image_bai"), !sent);
        EXPECT_EQ(Shown("Panel_0"), sent);
        if (sent) {
            EXPECT_EQ(RowCards(scene->OutRow(0, 2)), Bytes(kHand.begin() + 8, kHand.end()));
        } else {
            EXPECT_EQ(RowCards(scene->HandRow(0)), Sorted13(kHand));
            EXPECT_TRUE(Shown("Button_huase"));
            EXPECT_TRUE(Shown("Button_dui"));
            // Tapping a card proves that the rebuilt panel reacts to input and is not just drawn.
            TapCard(kHand[0]);
            EXPECT_EQ(Raised(), Bytes{kHand[0]});
        }
    }
}

TEST_F(SszFlow, EntryWhileComparingShowsTheDunsSpecialTypesAndScores) {
    Build(0, {0, 1, 2, 3}, US_PLAYING);
    ASSERT_TRUE(Feed(114, srv::config(30, 10, 1, 0, 0)));
    srv::StatusPlay s = Record();
    // Chair 2 plays a special hand: six pairs and a single.
    s.chairCards[2] = {C(0, 1), C(1, 1), C(0, 3), C(1, 3),  C(0, 5),  C(1, 5), C(0, 7),
                       C(1, 7), C(0, 9), C(1, 9), C(0, 11), C(1, 11), C(2, 13)};
    s.special = {0, 0, 1, 0};
    ASSERT_TRUE(Scene(103, srv::statusPlay(s)));
    EXPECT_EQ(scene->GetGameStatus(), 103);
    EXPECT_TRUE(Shown("Panel_1"));
    EXPECT_EQ(RowCards(scene->OutRow(1, 1)), Bytes(kHand.begin() + 3, kHand.begin() + 8));
    // The record has no arrangement for chair 2. For a special hand the duns are cut from the
    // chair's own cards, the first three going to the front.
    EXPECT_EQ(RowCards(scene->OutRow(2, 0)), Bytes(s.chairCards[2].begin(), s.chairCards[2].begin() + 3));
    EXPECT_TRUE(Shown("Image_TScardtype2"));
    // The record merely flags chair 2 as special, so the type number 16 has to be worked out from
    // its cards.
    EXPECT_EQ(TextOf("Image_TScardtype2", "Text_1"), "16");
    // The scores are not there right after the record is read. They appear with the next step of
    // the stage.
    stage.step();
    EXPECT_TRUE(Shown("Image_score0"));
    EXPECT_EQ(TextOf("Image_score0", "AtlasLabel_23"), "+4");
    EXPECT_EQ(TextOf("Image_score1", "AtlasLabel_23"), "-2");
}

// A record the table cannot read leaves it as it was, its status too; a status the table does not know
// is only stored.
TEST_F(SszFlow, AShortSceneRecordChangesNothing) {
    Build(0);
    // The record is long enough to contain the status fields and the hand, yet nothing of it may
    // be applied when its end is missing.
    ASSERT_TRUE(Scene(102, Cut(srv::statusPlay(Record()), 213)));
    EXPECT_EQ(scene->GetGameStatus(), 0);
    EXPECT_EQ(scene->HandRow(0).GetCardCount(), 0);
    EXPECT_FALSE(Shown("Image_bai"));
    ASSERT_TRUE(Scene(7, {}));
    EXPECT_EQ(scene->GetGameStatus(), 7);
}

TEST_F(SszFlow, AResetDuringTheDealStopsTheAnimationAtItsNextStep) {
    Build(0);
    ASSERT_TRUE(Feed(100, srv::dealCard(1, 0, kHand, {1, 1, 1, 1}, 4)));
    stage.advance(0.5);
    // The count at the moment of the reset is the ceiling for the check at the end: a step that
    // still ran would push it higher.
    const uint8_t dealt = scene->GetHandCount(0);
    ASSERT_TRUE(Feed(104, {}));
    // The step already scheduled needs a moment to run, notice the reset and clear the pile.
    stage.advance(0.3);
    EXPECT_EQ(scene->DispatchRow().GetCardCount(), 0);
    EXPECT_EQ(scene->DispatchRow().GetLayout()->getChildrenCount(), 0u);
    ClearSounds();
    stage.advance(6.0);
    EXPECT_EQ(PlayedCount(kDeal), 0);
    EXPECT_LE(scene->GetHandCount(0), dealt);
}

TEST_F(SszFlow, MessagesShorterThanTheirRecordChangeNothing) {
    Build(0);
    // Two is the compare mode, checked again in the loop as proof that a short configuration
    // message did not replace it.
    DealAndArrange(kHand, {1, 1, 1, 1}, false, 2);
    const uint8_t status = scene->GetGameStatus();
    struct Case {
        uint16_t sub;
        Bytes full;
    } cases[] = {
        {100, srv::dealCard(1, 1, kHand, {1, 1, 0, 0}, 2)},
        {103, srv::showCard(1, kHand)},
        {110, srv::trustee(true, 0)},
        {112, srv::baipaiFinish(1, kHand)},
        {113, srv::compareCard({})},
        {114, srv::config(1, 2, 0, 0, 0)},
        {116, srv::totalScore({1, 2, 3, 4})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sub);
        // One byte is missing from the end, so every other field is readable. The state has to
        // survive whatever the call returns, which is why its result is not checked.
        Feed(c.sub, Cut(c.full, c.full.size() - 1));
        EXPECT_EQ(scene->GetGameStatus(), status);
        EXPECT_EQ(scene->GetBaipaiTime(), 60u);
        EXPECT_EQ(scene->GetCompareMode(), 2);
        EXPECT_EQ(scene->GetHandCount(0), 13);
        EXPECT_EQ(Bytes(scene->GetPlayStatus(), scene->GetPlayStatus() + 4), (Bytes{1, 1, 1, 1}));
        EXPECT_EQ(scene->GetShowCard(1)[0], 0);
        EXPECT_FALSE(Shown("Image_Finish1"));
        EXPECT_FALSE(Shown("Panel_Trustee"));
    }
}

} // namespace
} // namespace ssztest
