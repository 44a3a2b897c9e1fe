// The first tractor group's tables (REZAV, DORU, VADED, RediZovu DodeDa) as the frame sees them: their
// layouts and folders, DORU at three and four chairs, the bottom exchanged before the trump choice in
// the tens-trump games, the heart-five breaks of VADED, the voices and balance pictures of each game,
// the snapshot of every phase and the friend-room rules.
#include "tests/games/tractor_table/table_fixture.h"

#include <cstring>

#include "core/state/game_kinds.h"
#include "engine/label.h"
#include "frame/friend_room_rule_panel.h"
#include "games/tractor/table/tractor_first_group.h"
#include "tests/support/layout_check.h"
#include "tools/world/recording_host.h"

namespace tractortest {
namespace {


// The name list is built in two parts: a common set that all six layouts must carry, and extra
// names switched on by the flags in the table below. Each list goes to layoutHasNames together
// with its file, so a renamed or dropped node fails here under the traced file name instead of as
// a missing node at play time.
TEST(TractorFirstGroupLayout, EveryNameTheTableLooksUpIsThere) {
    gxtest::TestStage stage;
    struct File {
        const char* file;
        int chairs, bottom;
        // The flags record where the layouts really differ: RediZovu DodeDa has no hand counter
        // board, both heart-five games have a heart-five column on the balance, and VADED alone
        // has the break marks and the private sum. Setting a flag for a layout without those nodes
        // fails the test.
        bool privateInfo, winlose, heartColumn, heartMarks;
    };
    for (const File& f : {File{"Game/RerUdo_SCY/SCYScene.csb", 4, 8, true, false, false, false},
                          File{"Game/ZidAzo_SCY/SCYScene.csb", 4, 8, true, false, false, false},
                          File{"Game/RaduZov_DZ/DZScene4P.csb", 4, 8, true, true, false, false},
                          File{"Game/RaduZov_DZ/DZScene3P.csb", 3, 9, true, true, false, false},
                          File{"Game/DadAr_VADED/VADEDScene.csb", 4, 8, true, true, true, true},
                          File{"Game/RediZovu_DodeDa/RediZovu_DodeDaScene.csb", 4, 8, false, false, true, false}}) {
        SCOPED_TRACE(f.file);
        std::vector<gxtest::NameLookup> names;
        for (const char* n :
             {"Panel_bg/btn_voice", "Panel_bg/btn_lucky", "Panel_Trustee", "Panel_CardBoards/board_dispatch",
              "Panel_CardBoards/board_hand", "Panel_Players/btn_ready", "Panel_Players/btn_out",
              "Panel_Players/btn_bottom", "Panel_Players/btn_lastturn", "Panel_Players/board_hintscorecards",
              "board_gambleInfo/num_callscore", "board_gambleInfo/img_pluscolor",
              "board_gambleInfo/btn_showscorecards3", "board_gambleInfo/num_bankerscore2",
              "board_gambleInfo/num_plyerscore0", "Panel_Players/btn_showscorecards", "Panel_Players/board_lastturn",
              "board_outscorecards/card3_5", "Panel_CallScore/hint_waitcall", "call_btns/btn_nocall",
              "call_btns/btn_call", "board_callscore/num_score", "board_callscore/btn_add",
              "board_callscore/btn_reduce", "Panel_SwapBottom/hint_waitswap", "Panel_SwapBottom/board_bottom",
              "Panel_SwapBottom/board_bottom/btn_swap", "Panel_SwapBottom/board_bottom/btn_capitulation",
              "hint_cover/num_inserted", "Panel_PlusChoice/hint_waitChoice", "board_choice/card_color3",
              "board_choice/boder_colorchoice", "board_choice/btn_choose", "node_grabbottom/num_grabscore",
              "Panel_Balance/count_down", "Panel_Balance/btn_quit", "Panel_Balance/btn_share",
              "Panel_Balance/btn_changetable", "Panel_Balance/btn_continue", "Panel_Balance/titile_winlose",
              "Panel_Balance/num_bankerscore", "Panel_Balance/num_plyerscore", "Panel_Balance/num_basescore",
              "Panel_Balance/hint_guang", "Panel_Balance/hint_bankrupt", "board_outnum0/data_num"})
            names.push_back(gxtest::seek(n));
        // The highest slot is asked for by its zero-based index, so a bottom of 8 looks for
        // cardpos7 and card7, and the three-chair bottom of 9 for cardpos8 and card8. The lower
        // slots are not looked up here.
        names.push_back(gxtest::seek("Panel_Players/board_bottom/cardpos" + std::to_string(f.bottom - 1)));
        names.push_back(gxtest::seek("Panel_SwapBottom/board_bottom/card" + std::to_string(f.bottom - 1)));
        if (f.privateInfo)
            for (const char* n : {"board_privateinfo/numRoundCur", "board_privateinfo/numRoundCur2",
                                  "board_privateinfo/numRoundTotal", "board_privateinfo/symbolDivide",
                                  "board_privateinfo/numTimeOutCard", "board_privateinfo/wordRound1",
                                  "board_privateinfo/wordRound2"})
                names.push_back(gxtest::seek(n));
        if (f.winlose)
            for (const char* n : {"Panel_Balance/num_winlose", "Panel_Balance/unit_winlose"})
                names.push_back(gxtest::seek(n));
        if (f.heartMarks)
            for (const char* n : {"board_gambleInfo/plyerBreakHeart5_1", "board_gambleInfo/bankerBreakHeart5_0",
                                  "node_grabbottom/word_holdbottom", "node_grabbottom/word_grabbottom",
                                  "Panel_Balance/word_sum"})
                names.push_back(gxtest::seek(n));
        // Seat names run from 0 to chairs - 1, so the three-chair DORU layout is asked for player0
        // to player2 and need not carry a fourth seat.
        for (int v = 0; v < f.chairs; ++v) {
            const std::string seat = "Panel_Players/player" + std::to_string(v) + "/";
            for (const char* n : {"img_head/bg_timer/num_timer", "btn_head", "nick", "num_coin", "icon_coin",
                                  "get_score", "plus_color", "icon_banker", "icon_ready", "board_trustee"})
                names.push_back(gxtest::seek(seat + n));
            const std::string row = "Panel_Balance/player" + std::to_string(v) + "/";
            for (const char* n : {"icon_banker", "nick", "word_self", "num_cardTai", "num_ThrowFailTai",
                                  "num_TotalTail", "icon_bankrupt"})
                names.push_back(gxtest::seek(row + n));
            if (f.heartColumn) names.push_back(gxtest::seek(row + "num_BreakHeart5Tai"));
            if (f.heartMarks) names.push_back(gxtest::seek(row + "num_privateSum"));
            const std::string v_ = std::to_string(v);
            // These eight names put the seat number at different places, some at the end and one
            // in the middle (hint_callscore0/num_score), so they are composed one by one instead
            // of sharing a prefix like the seat and balance rows.
            for (const std::string& n :
                 {"board_out" + v_, "board_outnum" + v_, "revolutionCards" + v_, "board_dispatch/toPos" + v_,
                  "hint_callscore" + v_ + "/num_score", "hint_nocall" + v_, "Panel_bg/chat_msg" + v_,
                  "board_lastturn/cards" + v_})
                names.push_back(gxtest::seek(n));
        }
        EXPECT_TRUE(gxtest::layoutHasNames(f.file, names));
    }
    for (const char* panel : {"Game/RerUdo_SCY/GamePrivateLayer.csb", "Game/ZidAzo_SCY/GamePrivateLayer.csb",
                              "Game/DadAr_VADED/GamePrivateLayer.csb", "Game/RaduZov_DZ/GamePrivateLayer.csb"}) {
        std::vector<gxtest::NameLookup> names{gxtest::seek("game_jushu_3/select"), gxtest::seek("time_3/select")};
        // Of the four panel paths only the DORU folder contains the letters DZ, so the button for
        // the number of players is demanded from that panel alone.
        if (std::string(panel).find("DZ") != std::string::npos) names.push_back(gxtest::seek("players_1/select"));
        EXPECT_TRUE(gxtest::layoutHasNames(panel, names)) << panel;
    }
}

// Every test of the table itself uses this fixture. It adds the record format of the current game
// and the shared road to an open bidding turn; Build, Feed, Find, Shown and the simulated stage
// and frame come from TractorTable.
class FirstGroupTable : public TractorTable {
protected:
    // Follows the fixture's game_, so it describes the table last built. The tests therefore call
    // it only after Build or DealAndBid; where a record must not depend on that order they use
    // RecordsOf with the game itself.
    const first::Game& Records() const { return RecordsOf(game_); }
    bool Swapfirst() const { return Records().swapFirst; }
    // Deal and one bidding turn; `me` holds its dealt hand.
    void DealAndBid(const Game& game, uint16_t me) {
        Build(game, me);
        std::vector<Bytes> hands;
        // The record takes four hands whatever the table's size, so a three-chair game passes an
        // empty one for the fourth chair. The offset c * 7 starts each hand at another card, which
        // keeps the hands distinguishable.
        for (int c = 0; c < 4; ++c)
            hands.push_back(c < game.chairs ? MakeHand(scene->GetHandSize(), c * 7) : Bytes());
        ASSERT_TRUE(Feed(101, first::deal(Records(), 0, 0, 0x21, hands)));
        ASSERT_TRUE(Feed(102, srv::callScoreNotify(srv::kThreeDecks, 15, 0, 80, 150)));
        stage.advance(0.2);
    }
    // The length follows the table, 8 cards or 9 at three-chair DORU, so this needs a built scene.
    // All cards are the same 0x3D, which is enough where just the number of bottom cards matters.
    Bytes Bottom() const { return Bytes(static_cast<size_t>(scene->GetBottomSize()), 0x3D); }
    gx::Node* Board() { return Find("Panel_SwapBottom", "board_bottom"); }
    // Counts the cards standing up out of the own hand. Right after the exchange starts this
    // equals the bottom size on the banker's client, and 0 once the bottom has settled into the
    // hand.
    int Raised() {
        int n = 0;
        for (int i = 0; i < scene->HandRow().GetCardCount(); ++i)
            n += scene->HandRow().GetSprite(i)->m_bShoot ? 1 : 0;
        return n;
    }
    gx::Node* HandSprite(int i) { return scene->HandRow().GetSprite(i); }
};

// The folder is settled while the table is built: REZAV takes RerUdo_SCY for channel 20003 and
// ZidAzo_SCY for 100007. DORU's layout follows the number of chairs instead.
TEST_F(FirstGroupTable, TheFactoryBuildsEachGameWithItsFolderLayoutAndSizes) {
    struct Case {
        Game game;
        const char* channel;
        const char* folder;
        const char* layout;
        // Pile and bottom add up to 108 cards in every row: 4 x 25 = 100 with a bottom of 8, and 3
        // x 33 = 99 with a bottom of 9. A change to one of the three numbers has to keep that sum.
        int hand, bottom, pile, plusSeconds;
    };
    gxtest::RecordingHost host;
    for (const Case& c : {Case{kREZAV, "20003", "Game/RerUdo_SCY/", "SCYScene", 25, 8, 100, 60},
                          Case{kREZAV, "100007", "Game/ZidAzo_SCY/", "SCYScene", 25, 8, 100, 60},
                          Case{kDORU4, "20003", "Game/RaduZov_DZ/", "DZScene4P", 25, 8, 100, 20},
                          Case{kDORU3, "20003", "Game/RaduZov_DZ/", "DZScene3P", 33, 9, 99, 20},
                          Case{kVADED, "20007", "Game/DadAr_VADED/", "VADEDScene", 25, 8, 100, 60},
                          Case{kRDD, "20003", "Game/RediZovu_DodeDa/", "RediZovu_DodeDaScene", 25, 8, 100, 60}}) {
        SCOPED_TRACE(std::string(c.game.name) + " " + c.channel);
        // The channel must be scripted before Build, because the settings with the folder are read
        // from the finished scene right after it.
        host.scriptString(host::Call::GetChannelID, c.channel);
        Build(c.game);
        EXPECT_STREQ(scene->Settings().folder, c.folder);
        EXPECT_EQ(scene->GetRoot()->getName(), c.layout);
        EXPECT_EQ(scene->GetChairCount(), c.game.chairs);
        EXPECT_EQ(scene->GetHandSize(), c.hand);
        EXPECT_EQ(scene->GetBottomSize(), c.bottom);
        EXPECT_EQ(scene->GetPileCount(), c.pile);
        // Clock 3 is the one that runs during the trump choice; DORU gives it 20 seconds and the
        // other games 60.
        EXPECT_EQ(scene->GetClockSetting(3), c.plusSeconds);
        EXPECT_EQ(scene->GetChatBtnPos(), gx::Vec2(1279.5f, 343.f));
        scene->removeFromParent();
    }
    // DORU in a room of another size has no layout: the factory makes no game of it.
    EXPECT_FALSE(FactoryMakes(59, 5));
}

// Just the deal is fed, with no bid, exchange or trump choice after it. This pins the state in
// which the score board is already up but the trump picture and the three pointer buttons must
// still be hidden.
TEST_F(FirstGroupTable, TheDealShowsTheGambleBoardWithoutATrumpOrBlinkingPointers) {
    for (const Game& g : {kREZAV, kDORU3, kVADED, kRDD}) {
        SCOPED_TRACE(g.name);
        Build(g, 0);
        std::vector<Bytes> hands;
        for (int c = 0; c < 4; ++c)
            hands.push_back(c < g.chairs ? MakeHand(scene->GetHandSize(), c * 7) : Bytes());
        ASSERT_TRUE(Feed(101, first::deal(Records(), 0, 0, 0x21, hands)));
        EXPECT_TRUE(Shown("board_gambleInfo"));
        EXPECT_FALSE(Shown("board_gambleInfo", "img_pluscolor")) << "no trump is chosen yet";
        for (const char* pointer : {"btn_showscorecards1", "btn_showscorecards2", "btn_showscorecards3"})
            EXPECT_FALSE(Shown("board_gambleInfo", pointer)) << pointer;
        scene->removeFromParent();
    }
}

// The offer depends on the own user's entry in the room: present, seated at this table and not yet
// ready. Each of the other three states removes one of these conditions and must leave both the
// clock and the ready button off.
TEST_F(FirstGroupTable, AFreeTableOffersTheReadyClockOnlyToTheUserSeatedAtTheOwnChair) {
    enum class Own { Sitting, Ready, Gone, NotSeated };
    struct Case {
        Game game;
        Own own;
        bool clock;
    };
    for (const Case& c : {Case{kREZAV, Own::Sitting, true}, Case{kREZAV, Own::Ready, false},
                          Case{kREZAV, Own::Gone, false}, Case{kDORU3, Own::Gone, false},
                          Case{kVADED, Own::NotSeated, false}, Case{kRDD, Own::Gone, false}}) {
        SCOPED_TRACE(std::string(c.game.name) + " " + std::to_string(static_cast<int>(c.own)));
        Build(c.game, 1);
        // User 1001 is the one behind the own chair 1. The entry is changed after Build and before
        // the scene message, so it is the handling of that message that must look at the user
        // again.
        auto& users = CGlobalUnits::getInstance()->m_RoomUserMap;
        if (c.own == Own::Ready) users[1001].cbUserStatus = US_READY;
        if (c.own == Own::Gone) users.erase(1001);
        if (c.own == Own::NotSeated) users[1001].wTableID = INVALID_TABLE;
        // Status 0 with no data is the message of a free table. It must be accepted although the
        // pointer is null and the length 0.
        EXPECT_TRUE(scene->OnSocketSubGameScene(0, false, nullptr, 0));
        EXPECT_EQ(scene->ClockRunning(0), c.clock);
        EXPECT_EQ(Shown("btn_ready"), c.clock);
        // 17 seconds is past the 15 that SubsOutsideTheTableAreTakenAndChangeNothing finds as the
        // setting of clock 0. If the clock was offered it has run out by now and asked the frame
        // to leave once; if not, no exit may appear.
        stage.advance(17.0);
        EXPECT_EQ(frame.exits.size(), c.clock ? 1u : 0u) << "only a clock that ran out leaves the table";
        // The simulated frame outlives the scene, so its exits are emptied or the next case would
        // count this one's.
        frame.exits.clear();
        scene->removeFromParent();
    }
}

// Being taken and having an effect are separate things here: Feed answers true for these sub ids,
// and the clock setting and phase below prove that nothing was changed.
TEST_F(FirstGroupTable, SubsOutsideTheTableAreTakenAndChangeNothing) {
    for (const Game& g : {kREZAV, kVADED}) {
        Build(g);
        const Bytes junk(600, 0x01);
        for (uint16_t sub : {99, 117, 118})
            EXPECT_TRUE(Feed(sub, junk)) << sub;
        // A well-formed mode record is sent under main id 7 instead of the game's 200. Its values
        // are 1 to 6, none of them 15, so a table that applied it in spite of the main id would
        // show it in clock 0.
        Bytes copy = srv::modeConfig(1, 2, 3, 4, 5, 6);
        EXPECT_TRUE(scene->OnSocketRead(7, 100, copy.data(), static_cast<uint16_t>(copy.size())));
        EXPECT_EQ(scene->GetClockSetting(0), 15);
        EXPECT_EQ(scene->GetPhase(), 0);
        scene->removeFromParent();
    }
}

TEST_F(FirstGroupTable, DoruDealsAmongItsSeatsWithItsHandSlots) {
    struct Case {
        Game game;
        int hand;
    };
    for (const Case& c : {Case{kDORU3, 33}, Case{kDORU4, 25}}) {
        SCOPED_TRACE(c.game.name);
        Build(c.game, 1);
        std::vector<Bytes> hands;
        for (int chair = 0; chair < 4; ++chair)
            hands.push_back(chair < c.game.chairs ? MakeHand(c.hand, chair * 5) : Bytes());
        // The deal record has the same 149 bytes at three and at four chairs. The client must
        // therefore take the hand length and the number of seats from the table it built, as the
        // size tells it nothing.
        const Bytes deal = first::deal(first::kDORU, 3, 0, 0x2A, hands);
        ASSERT_EQ(deal.size(), 149u);
        // One byte short is refused with false. The full record that follows must still start the
        // deal, so the refused one may not leave anything half done.
        EXPECT_FALSE(Feed(101, Cut(deal, 148)));
        ASSERT_TRUE(Feed(101, deal));
        EXPECT_EQ(scene->GetHandCount(1), c.hand);
        // The deal turns to the previous chair among the table's seats only.
        std::vector<int> chairs{scene->GetDealChair()};
        for (int i = 0; i < c.game.chairs; ++i) {
            // One advance per pile card: a card goes out every 1/30 second at three chairs and
            // every 0.025 second at four. With another step the list of chairs below would skip or
            // repeat a seat.
            stage.advance(c.game.chairs == 3 ? 1.0 / 30 : 0.025);
            chairs.push_back(scene->GetDealChair());
        }
        // The first entry is read before any time passes, so the first card has already turned the
        // deal from chair 0 to (0 + 3 - 1) mod 3 = 2, then 1, 0 and 2 again. At four chairs the
        // same sum gives 3, 2, 1, 0, 3.
        const std::vector<int> order =
            c.game.chairs == 3 ? std::vector<int>{2, 1, 0, 2} : std::vector<int>{3, 2, 1, 0, 3};
        EXPECT_EQ(chairs, order) << "(c + n - 1) mod n after the start chair 0";
        // Long enough for the whole hand: 3.3 + 4 = 7.3 seconds for 33 cards and 2.5 + 4 = 6.5
        // seconds for 25.
        stage.advance(0.1 * c.hand + 4.0);
        EXPECT_EQ(scene->HandRow().GetCardCount(), c.hand);
        scene->removeFromParent();
    }
}

// Follows the banker's client through the tens-trump order: bid (103), exchange (104), banker's
// cards (106), trump choice (107) and first lead (108), with the phase going 3, 4, 5, 6. The steps
// build on each other, so a record fed out of turn breaks the checks after it.
TEST_F(FirstGroupTable, TensTrumpBankerTakesTheBottomBuriesItThenChoosesTheTrump) {
    for (const Game& g : {kREZAV, kDORU3}) {
        SCOPED_TRACE(g.name);
        DealAndBid(g, 0);
        const int hand = scene->GetHandSize(), bottom = scene->GetBottomSize();
        ASSERT_TRUE(Feed(103, srv::callScoreInfo(0, 100)));
        ClearSounds();
        const Bytes notice = first::swapNotice(Records(), 40, 0, 100, 1, Bottom());
        // Here a short record is answered with true, unlike the deal, so the return value proves
        // nothing. The banker still being -1 is what shows that it was dropped.
        EXPECT_TRUE(Feed(104, Cut(notice, notice.size() - 1))) << "taken, but a short record changes nothing";
        EXPECT_EQ(scene->GetBankerChair(), -1);
        ASSERT_TRUE(Feed(104, notice));
        EXPECT_FALSE(scene->ClockRunning(1)) << "the exchange closes the bidding";
        EXPECT_TRUE(scene->ClockRunning(2));
        EXPECT_FALSE(Shown("call_btns"));
        EXPECT_EQ(scene->GetBankerChair(), 0);
        EXPECT_TRUE(Shown(Seat(0, "icon_banker")));
        EXPECT_EQ(TextOf(Find("board_gambleInfo", "num_callscore")), "100");
        EXPECT_EQ(scene->GetTrumpColor(), -1) << "no trump before the choice";
        // The trump is still -1 at this point. A voice name made from it would be callplus-1.mp3,
        // so this catches an announcement made before there is a trump to announce.
        EXPECT_FALSE(Played(std::string(scene->Settings().folder) + "Male/callplus-1.mp3"));
        EXPECT_TRUE(Shown(Board()));
        EXPECT_TRUE(Shown(TLSeekNodeByName(Board(), "btn_capitulation")));
        // The bottom joins the banker's hand at once: 25 + 8 = 33 cards for REZAV and 33 + 9 = 42
        // for three-chair DORU.
        EXPECT_EQ(scene->HandRow().GetCardCount(), hand + bottom);
        EXPECT_EQ(Raised(), bottom) << "the bottom raised among the cards";
        EXPECT_EQ(scene->GetPhase(), 3) << "the banker picks only after two seconds";
        // The bottom stays raised for two seconds before the banker may pick. Taps before that
        // would come in phase 3, so the test waits until phase 4 with all cards down.
        stage.advance(2.1);
        EXPECT_EQ(scene->GetPhase(), 4);
        EXPECT_EQ(Raised(), 0);
        // Bury the last cards of the hand by taps.
        for (int i = 0; i < bottom; ++i) {
            // Taps go from the right end, for REZAV index 32 down to 25. Taking the last card out
            // of the row leaves the index of every card still to be tapped as it was.
            auto* card = scene->HandRow().GetSprite(hand + bottom - 1 - i);
            gxtest::tap(scene->HandRow().GetPanel()->convertToWorldSpace(card->getPosition() + gx::Vec2(5, 100)));
        }
        EXPECT_EQ(scene->GetInsertedCount(), bottom);
        EXPECT_TRUE(Enabled(TLSeekNodeByName(Board(), "btn_swap")));
        frame.sent.clear();
        ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(Board(), "btn_swap")));
        ASSERT_EQ(frame.sent.size(), 1u);
        EXPECT_EQ(frame.sent[0].sub, 20);
        // The bury message is the chosen cards followed by one byte with their number: 9 bytes
        // ending in 8 for REZAV, 10 ending in 9 for three-chair DORU.
        ASSERT_EQ(frame.sent[0].data.size(), static_cast<size_t>(bottom + 1));
        EXPECT_EQ(frame.sent[0].data.back(), bottom);
        // The server confirms; the trump choice follows.
        Bytes kept(scene->GetHandCards(), scene->GetHandCards() + hand);
        // The last byte of the sent message is the count and not a card, so it is cut off before
        // the rest goes back as the buried bottom.
        ASSERT_TRUE(Feed(106, first::bankerCards(Records(), kept, Bytes(frame.sent[0].data.begin(),
                                                                           frame.sent[0].data.end() - 1))));
        EXPECT_EQ(scene->GetPhase(), 5);
        // The last argument is the bid, and it is 0 here because the tens-trump games already
        // received it with the exchange. The check further down makes sure that this 0 does not
        // overwrite the 100 on the board.
        ASSERT_TRUE(Feed(107, first::plusNotice(Records(), 20, 0, 0)));
        EXPECT_FALSE(scene->ClockRunning(2));
        EXPECT_TRUE(scene->ClockRunning(3));
        EXPECT_FALSE(Shown(Board()));
        EXPECT_TRUE(Shown("board_choice"));
        EXPECT_EQ(TextOf(Find("board_gambleInfo", "num_callscore")), "100") << "the choice keeps the bid";
        ASSERT_TRUE(gxtest::tapNode(Find("card_color1")));
        frame.sent.clear();
        // Tapping a colour just selects it; the button sends it, as a single byte on sub 30. The
        // trump itself stays unset until the server's record of the first lead.
        ASSERT_TRUE(gxtest::tapNode(Find("btn_choose")));
        ASSERT_EQ(frame.sent.size(), 1u);
        EXPECT_EQ(frame.sent[0].sub, 30);
        EXPECT_EQ(frame.sent[0].data, (Bytes{1}));
        // The trump comes with the first lead.
        ClearSounds();
        // The last argument is the trump colour. In these games this record is the first to carry
        // it, so the trump mark, the voice and the new sorting of the hand all hang on it.
        ASSERT_TRUE(Feed(108, first::beginOut(Records(), 0, 15, 1)));
        EXPECT_EQ(scene->GetPhase(), 6);
        EXPECT_EQ(scene->GetTrumpColor(), 1);
        EXPECT_FALSE(scene->ClockRunning(3));
        EXPECT_FALSE(Shown("board_choice"));
        EXPECT_TRUE(Shown(Seat(0, "plus_color")));
        EXPECT_TRUE(Played(std::string(scene->Settings().folder) + "Male/callplus1.mp3"));
        // Trumps (jokers, tens, clubs) lead the sorted hand now.
        const Bytes shown = HandRow();
        EXPECT_EQ(tractor::rules::GetCardLogicColor(*scene->Settings().rules, shown.front(), 1), 5);
        scene->removeFromParent();
    }
}

// The own chair is 1 and the banker is chair 0. The record either carries the eight bottom cards
// or none, and the client decides from that whether the swap board is shown beside the waiting
// hint.
TEST_F(FirstGroupTable, OthersSeeTheBottomFaceUpOrOnlyTheWaitingHint) {
    for (int count : {8, 0}) {
        DealAndBid(kREZAV, 1);
        const Bytes bottom = count ? Bytes{0x4E, 0x4F, 0x22, 0x25, 0x3D, 0x1C, 0x0B, 0x0A} : Bytes();
        ASSERT_TRUE(Feed(104, first::swapNotice(first::kREZAV, 40, 0, 100, 1, bottom)));
        EXPECT_EQ(scene->GetPhase(), 4) << "others are in the exchange at once";
        EXPECT_TRUE(Shown("hint_waitswap"));
        EXPECT_EQ(Shown(Board()), count != 0);
        // The record is built with the same surrender argument that shows the button on the
        // banker's client, so it is the chair that must keep it hidden here.
        EXPECT_FALSE(Shown(TLSeekNodeByName(Board(), "btn_capitulation")));
        if (count) {
            auto* slot = TLSeekNodeByName(Board(), "card7");
            // card7 is the last of the eight slots and must hold exactly one card, the record's
            // last byte 0x0A. This shows that the cards are laid out in the order they came.
            ASSERT_EQ(slot->getChildrenCount(), 1u);
            EXPECT_EQ(dynamic_cast<Poker*>(slot->getChildren().front())->getCardData(), 0x0A);
        }
        EXPECT_EQ(scene->HandRow().GetCardCount(), 25);
        scene->removeFromParent();
    }
}

// A surrender goes out on sub 20 like a normal bury and differs by its content alone: even the
// count byte is 0. That makes 9 zero bytes for a bottom of 8 and 10 for a bottom of 9. The button
// already works during the two seconds in which the bottom is raised.
TEST_F(FirstGroupTable, SurrenderSendsTheBuryMessageAllZero) {
    for (const Game& g : {kREZAV, kDORU3}) {
        DealAndBid(g, 0);
        ASSERT_TRUE(Feed(104, first::swapNotice(Records(), 40, 0, 100, 1, Bottom())));
        frame.sent.clear();
        ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(Board(), "btn_capitulation")));
        ASSERT_EQ(frame.sent.size(), 1u);
        EXPECT_EQ(frame.sent[0].sub, 20);
        EXPECT_EQ(frame.sent[0].data, Bytes(g.chairs == 3 ? 10 : 9, 0)) << g.name;
        scene->removeFromParent();
    }
}

// The automatic swap and the banker's cards are the banker's business: another client only loses the
// swap board and says it did nothing with them.
TEST_F(FirstGroupTable, TheBankersCardsAnswerTrueOnlyOnTheBankersClient) {
    // The answer column depends on whether the own chair is the banker's chair 0 and not on the
    // game or on which of the two subs arrives.
    struct Case {
        Game game;
        uint16_t me, sub;
        bool answer;
    };
    for (const Case& c : {Case{kREZAV, 1, 105, false}, Case{kREZAV, 1, 106, false},
                          Case{kDORU3, 2, 105, false}, Case{kVADED, 1, 106, false}, Case{kRDD, 3, 105, false},
                          Case{kREZAV, 0, 105, true}, Case{kVADED, 0, 106, true}}) {
        SCOPED_TRACE(std::string(c.game.name) + " chair " + std::to_string(c.me) + " sub " +
                     std::to_string(c.sub));
        DealAndBid(c.game, c.me);
        // The bid won, or the trump chosen first.
        ASSERT_TRUE(
            Feed(104, first::swapNotice(Records(), 40, 0, Records().swapFirst ? 100 : 1, 1, Bottom())));
        ASSERT_EQ(scene->GetBankerChair(), 0);
        // On the banker's client this lets the raised bottom settle first, so that the cards
        // arrive in the picking phase and end it.
        stage.advance(2.1);
        // The row is remembered after the wait, because the record below carries a different hand
        // (offset 20). If a client other than the banker's took it over, the comparison would show
        // it.
        const Bytes before = HandRow();
        const Bytes hand = MakeHand(scene->GetHandSize(), 20);
        EXPECT_EQ(Feed(c.sub, first::bankerCards(Records(), hand, Bottom())), c.answer);
        EXPECT_FALSE(Shown(Board()));
        if (c.answer)
            EXPECT_EQ(scene->GetPhase(), 5) << "the banker's exchange is over";
        else
            EXPECT_EQ(HandRow(), before) << "another client's hand is untouched";
        scene->removeFromParent();
    }
}

// A bidding turn for a chair off the table still opens the bidding and turns the face-up card away;
// a trustee record names its seat by the chair's low 16 bits.
TEST_F(FirstGroupTable, BiddingTurnsAndTrusteeMarksAreReadAsFarAsTheyGo) {
    for (const Game& g : {kREZAV, kDORU3, kVADED, kRDD}) {
        SCOPED_TRACE(g.name);
        Build(g, 0);
        std::vector<Bytes> hands;
        for (int c = 0; c < 4; ++c)
            hands.push_back(c < g.chairs ? MakeHand(scene->GetHandSize(), c * 7) : Bytes());
        ASSERT_TRUE(Feed(101, first::deal(Records(), 7, 0, 0x21, hands)));
        // Pile card 7 is the one the deal record turns face up. By now the deal is past it (about
        // ten cards at three-chair DORU's pace of 1/30 second), yet it must still lie there, so
        // its removal below is the work of the bidding turn.
        stage.advance(0.35);
        ASSERT_NE(scene->PileRow().GetPanel()->getChildByTag(7), nullptr);
        // 0x10000 has 0 in its low 16 bits and would become the own chair 0 if it were cut short.
        // The bidding turn must compare the full 32 bits, unlike the trustee record further down.
        for (int32_t stray : {static_cast<int32_t>(g.chairs), -1, 0x10000}) {
            ASSERT_TRUE(Feed(102, srv::callScoreNotify(srv::kThreeDecks, 15, stray, 80, 150))) << stray;
            EXPECT_EQ(scene->GetPhase(), 3) << stray;
            EXPECT_EQ(scene->PileRow().GetPanel()->getChildByTag(7), nullptr) << stray;
            EXPECT_FALSE(Shown("call_btns")) << stray;
            EXPECT_TRUE(Shown("hint_waitcall")) << stray;
            EXPECT_FALSE(scene->ClockRunning(1)) << stray;
        }
        const struct {
            uint32_t chair;
            int view;
            bool cover;
        } marks[] = {{0x00010001u, 1, false}, {0xFFFF0000u, 0, true}, {0x00020002u, 2, true}};
        for (const auto& m : marks) {
            // The chair follows the flag byte directly and so starts at offset 1, where it is not
            // aligned. It is copied in as bytes for that reason and not written through an integer
            // pointer.
            Bytes record = {1, 0, 0, 0, 0};
            std::memcpy(&record[1], &m.chair, 4);
            ASSERT_TRUE(Feed(115, record)) << m.chair;
            EXPECT_TRUE(Shown(Seat(m.view, "board_trustee"))) << m.chair;
            EXPECT_EQ(Shown("Panel_Trustee"), m.cover) << m.chair;
        }
        scene->removeFromParent();
    }
}

// Cancelling trustee is a bare sub 50 at these tables, and a looker never sees the surrender button.
TEST_F(FirstGroupTable, CancellingTrusteeSendsNoDataAndALookerHasNoSurrender) {
    for (const Game& g : {kREZAV, kDORU3, kDORU4, kVADED, kRDD}) {
        SCOPED_TRACE(g.name);
        Build(g, 0);
        // The cover is raised by hand to have something to tap; no trustee record was fed. The tap
        // must send sub 50 with an empty body.
        Find("Panel_Trustee")->setVisible(true);
        frame.sent.clear();
        ASSERT_TRUE(gxtest::tapNode(Find("Panel_Trustee")));
        EXPECT_EQ(frame.of(50), (std::vector<qmtest::SentMessage>{{200, 50, {}}}));
        gx::Node* surrender = TLSeekNodeByName(Board(), "btn_capitulation");
        ASSERT_NE(surrender, nullptr);
        // The button is made visible first, so that finding it hidden afterwards is the effect of
        // the looker's limits and not just its state after building.
        surrender->setVisible(true);
        scene->SetLookonUserTouchLimits();
        EXPECT_FALSE(Shown(surrender));
        scene->removeFromParent();
    }
}

// Mirrors the tens-trump test with the two middle steps exchanged: the choice (107) opens phase 4
// and the exchange (104) leads to phase 5. Code that handles a phase by its number must ask which
// order the game uses.
TEST_F(FirstGroupTable, HeartFiveGamesChooseTheTrumpFirstAndAnnounceItWithTheBottom) {
    for (const Game& g : {kVADED, kRDD}) {
        SCOPED_TRACE(g.name);
        DealAndBid(g, 0);
        // In these games the choice is the first record to name the banker and the winning bid, so
        // both must appear now. The tens-trump games pass 0 in the same place.
        ASSERT_TRUE(Feed(107, first::plusNotice(Records(), 30, 0, 105)));
        EXPECT_EQ(scene->GetPhase(), 4);
        EXPECT_TRUE(Shown("board_choice"));
        EXPECT_TRUE(Shown(Seat(0, "icon_banker")));
        EXPECT_EQ(TextOf(Find("board_gambleInfo", "num_callscore")), "105");
        ClearSounds();
        // The fourth number is the trump colour here, while the tens-trump games carry the bid in
        // the same field. Reading it as a bid would put 2 on the score board and leave the trump
        // unset.
        ASSERT_TRUE(Feed(104, first::swapNotice(Records(), 40, 0, 2, 0, Bottom())));
        EXPECT_EQ(scene->GetTrumpColor(), 2);
        // The sound path is the folder plus a prefix of the game, since the voices of RediZovu
        // DodeDa lie one level deeper, under sound/.
        const std::string voice = std::string(scene->Settings().folder) + scene->Settings().soundPrefix;
        EXPECT_TRUE(Played(voice + "Male/callplus2.mp3"));
        EXPECT_FALSE(Shown(TLSeekNodeByName(Board(), "btn_capitulation"))) << "no surrender in these games";
        stage.advance(2.1);
        EXPECT_EQ(scene->GetPhase(), 5);
        // The record says trump 0, but the table must keep the 2 it learned with the exchange.
        ASSERT_TRUE(Feed(108, first::beginOut(Records(), 0, 15, 0)));
        EXPECT_EQ(scene->GetPhase(), 6);
        EXPECT_EQ(scene->GetTrumpColor(), 2) << "the first lead carries no trump here";
        scene->removeFromParent();
    }
}

TEST_F(FirstGroupTable, VadedMarksEachSidesHeartFiveBreaks) {
    Build(kVADED, 1);
    ASSERT_TRUE(Feed(107, first::plusNotice(first::kVADED, 30, 0, 105)));
    gx::Node* gamble = Find("board_gambleInfo");
    // Packs the two marks of a side into a string, first mark first: one break reads 10 and two
    // read 11. The lookup goes through the score board node, as the marks are its children.
    auto marks = [&](const char* stem) {
        std::string out;
        for (int i = 0; i < 2; ++i)
            out += Shown(gamble, (std::string(stem) + std::to_string(i)).c_str()) ? '1' : '0';
        return out;
    };
    EXPECT_EQ(marks("bankerBreakHeart5_") + marks("plyerBreakHeart5_"), "0000");
    // A break in a trick the banker (chair 0) won counts for the players' side, after a second.
    first::TurnScore t;
    // heartPlayer is the count for the players' side and heartBanker for the banker's. The winner
    // is set to the banker on purpose, to show that the mark goes to the side of the count and not
    // to the winner's.
    t.winner = 0, t.points = 0, t.heartFive = 1, t.heartPlayer = 1;
    ClearSounds();
    ASSERT_TRUE(Feed(111, first::turnScore(first::kVADED, t)));
    EXPECT_TRUE(Played("Game/DadAr_VADED/Male/breakHeart5.mp3"));
    EXPECT_EQ(marks("plyerBreakHeart5_"), "00");
    stage.advance(1.05);
    EXPECT_EQ(marks("plyerBreakHeart5_"), "10");
    // A quiet update shows the marks at once; a count of 0 hides nothing.
    t.quiet = 1, t.winner = 2, t.heartPlayer = 0, t.heartBanker = 2;
    ASSERT_TRUE(Feed(111, first::turnScore(first::kVADED, t)));
    EXPECT_EQ(marks("bankerBreakHeart5_") + marks("plyerBreakHeart5_"), "1110");
    // Without the flag nothing changes; a trick without points plays no points sound.
    ClearSounds();
    t.quiet = 0, t.heartFive = 0, t.heartBanker = 0;
    ASSERT_TRUE(Feed(111, first::turnScore(first::kVADED, t)));
    EXPECT_TRUE(Effects().empty());
}

// The marks of a loud record are put up by a delayed step one second later. Going on to the next
// hand within that second must cancel it, or the old hand's marks would turn up on the fresh
// table.
TEST_F(FirstGroupTable, AResetBeforeTheSideHeartFiveMarksShowKeepsThemHidden) {
    Build(kVADED, 1);
    ASSERT_TRUE(Feed(107, first::plusNotice(first::kVADED, 30, 0, 105)));
    first::TurnScore t;
    t.winner = 0, t.points = 0, t.heartFive = 1, t.heartPlayer = 2;
    ASSERT_TRUE(Feed(111, first::turnScore(first::kVADED, t)));
    ASSERT_TRUE(Feed(114, first::balance(first::kVADED, first::Balance{})));
    ASSERT_TRUE(gxtest::tapNode(Find("Panel_Balance", "btn_continue")));
    // Well past the one second of the delay. With a count of 2 both marks would have been shown,
    // so both are checked.
    stage.advance(1.5);
    gx::Node* gamble = Find("board_gambleInfo");
    for (const char* mark : {"plyerBreakHeart5_0", "plyerBreakHeart5_1"})
        EXPECT_FALSE(Shown(gamble, mark)) << mark;
}

TEST_F(FirstGroupTable, EachGameVoicesItsPlays) {
    struct Case {
        Game game;
        // In a card byte the high digit is the colour and the low digit the value: 0x39 is value 9
        // of colour 3, while 0x4E and 0x4F are the jokers.
        Bytes cards;
        bool leader;
        uint8_t plusKill, heartFive;
        std::vector<std::string> voices; // any one of them
    };
    // The trump colour is 1, yet 0x0A leads as a trump in REZAV and 0x25 does in VADED, because
    // the ten and the heart five are trumps whatever the colour. The same 0x4F is single18 in
    // REZAV and single20 in RediZovu DodeDa, so the numbers in the voice names belong to each
    // game.
    const std::vector<Case> cases = {
        {kREZAV, {0x0A}, true, 0, 0, {"Male/firstOutPlus.mp3"}},
        {kREZAV, {0x01}, true, 0, 0, {"Male/firstOutMax.mp3"}},
        {kREZAV, {0x4F}, true, 0, 0, {"Male/single18_0.mp3", "Male/single18_1.mp3"}},
        {kREZAV, {0x07}, false, 1, 0, {"Male/pluskill0.mp3", "Male/pluskill1.mp3", "Male/pluskill2.mp3"}},
        {kDORU4, {0x4E}, true, 0, 0, {"Male/single17.mp3"}},
        {kDORU4, {0x07}, false, 1, 0, {"Male/pluskill.mp3"}},
        {kVADED, {0x25}, true, 0, 0, {"Male/firstOutPlus.mp3"}},
        {kVADED, {0x39, 0x39}, true, 0, 0, {"Male/double_color3.mp3"}},
        {kRDD, {0x39}, false, 0, 1, {"sound/Male/breakHeart5.mp3"}},
        {kRDD, {0x4F}, true, 0, 0, {"sound/Male/single20.mp3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.game.name) + " " + c.voices[0]);
        Build(c.game, 1);
        // Chair 0 (a man) leads with trump colour 1 known.
        ASSERT_TRUE(Feed(RecordsOf(c.game).swapFirst ? 107 : 104,
                         RecordsOf(c.game).swapFirst ? first::plusNotice(RecordsOf(c.game), 20, 0, 0)
                                                     : first::swapNotice(RecordsOf(c.game), 20, 0, 1, 0, {})));
        // When the play is meant to be a follow, chair 3 is named as leader, so that chair 0's
        // cards are not voiced as a lead.
        ASSERT_TRUE(Feed(108, first::beginOut(RecordsOf(c.game), c.leader ? 0 : 3, 15, 1)));
        ClearSounds();
        ASSERT_TRUE(Feed(109, first::outCard(RecordsOf(c.game), 1, 0, 5, 3, 15, c.cards, c.plusKill, c.heartFive)));
        // Some plays have several recordings and either may be picked, so hearing one name of the
        // list is enough.
        bool heard = false;
        for (const std::string& v : c.voices)
            heard = heard || Played(std::string(scene->Settings().folder) + v);
        EXPECT_TRUE(heard) << ::testing::PrintToString(Effects());
        scene->removeFromParent();
    }
}

TEST_F(FirstGroupTable, EachGameShowsItsResultOnTheBalance) {
    struct Case {
        Game game;
        uint8_t surrender;
        int32_t side, code;
        int64_t own;
        const char* mark;  // null: "hint_guang" hidden
        bool number;       // the code in "num_winlose"
        const char* title; // null: hidden
    };
    // The surrender flag goes before the code: REZAV's code 3 shows the capitulation picture.
    // Otherwise REZAV composes grade, code and side (4 and 1 give grade4_1), DORU and VADED fall
    // back to the number, and RediZovu DodeDa shows code 10 for side 0 alone. The title follows
    // the sign of the own total, and at 0 VADED alone has one.
    const std::vector<Case> cases = {
        {kREZAV, 1, 0, 3, 10, "icon_capitulation.png", false, "icon_win.png"},
        {kREZAV, 0, 0, 0, -5, "hint_revolution.png", false, "icon_lose.png"},
        {kREZAV, 0, 1, 4, 0, "grade4_1.png", false, nullptr},
        {kREZAV, 0, 0, 2, 0, "grade2_0.png", false, nullptr},
        {kREZAV, 0, 0, 7, 0, nullptr, false, nullptr},
        {kDORU4, 0, 0, 6, 0, "hint_bare.png", false, nullptr},
        {kDORU4, 0, 0, 3, 0, nullptr, true, nullptr},
        {kVADED, 1, 0, 12, 0, "grade10.png", false, "icon_nowinlose.png"},
        {kVADED, 0, 0, 5, 0, nullptr, true, "icon_nowinlose.png"},
        {kRDD, 0, 0, 10, 0, "grade10.png", false, nullptr},
        {kRDD, 0, 1, 10, 0, nullptr, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.game.name) + " code " + std::to_string(c.code));
        Build(c.game, 0);
        first::Balance b;
        b.surrender = c.surrender, b.side = c.side, b.code = c.code;
        b.totals = {c.own, 0, 0, 0};
        // One positive and one negative value per column, so that the signs can be checked: 35
        // must be written as +35, and -10 and -20 keep their minus.
        b.card = {35, 0, -20, 0};
        b.throwFail = {0, -10, 0, 0};
        ASSERT_TRUE(Feed(114, first::balance(RecordsOf(c.game), b)));
        EXPECT_EQ(scene->GetPhase(), 8);
        EXPECT_EQ(scene->GetSceneStatus(), 0);
        gx::Node* mark = Find("Panel_Balance", "hint_guang");
        EXPECT_EQ(Shown(mark), c.mark != nullptr);
        if (c.mark) {
            EXPECT_EQ(dynamic_cast<gx::ui::ImageView*>(mark)->getTextureFile(),
                      std::string(scene->Settings().folder) + scene->Settings().picturePrefix + c.mark);
        }
        EXPECT_EQ(Shown("Panel_Balance", "num_winlose"), c.number);
        if (c.number) {
            EXPECT_EQ(TextOf(Find("Panel_Balance", "num_winlose")), std::to_string(c.code));
        }
        EXPECT_EQ(Shown("Panel_Balance", "titile_winlose"), c.title != nullptr);
        gx::Node* row0 = Find("Panel_Balance", "player0");
        EXPECT_EQ(TextOf(TLSeekNodeByName(row0, "num_cardTai")), "+35");
        EXPECT_EQ(TextOf(TLSeekNodeByName(Find("Panel_Balance", "player1"), "num_ThrowFailTai")), "-10");
        EXPECT_EQ(TextOf(TLSeekNodeByName(Find("Panel_Balance", "player2"), "num_cardTai")), "-20");
        scene->removeFromParent();
    }
}

// The same phase number stands for different boards. Phase 4 is the exchange in the tens-trump
// games and the trump choice in VADED, and phase 5 the reverse, so the restore must go by the
// game's order.
TEST_F(FirstGroupTable, TheSnapshotRestoresEachPhaseInTheGamesOrder) {
    struct Case {
        Game game;
        int32_t phase;
        const char* shown; // the board of the phase restored for the banker
    };
    for (const Case& c : {Case{kREZAV, 4, "Panel_SwapBottom/board_bottom"}, Case{kREZAV, 5, "board_choice"},
                          Case{kVADED, 4, "board_choice"}, Case{kVADED, 5, "Panel_SwapBottom/board_bottom"},
                          Case{kDORU3, 4, "Panel_SwapBottom/board_bottom"}}) {
        SCOPED_TRACE(std::string(c.game.name) + " phase " + std::to_string(c.phase));
        Build(c.game, 0);
        first::Snapshot s;
        s.phase = c.phase;
        s.hand = MakeHand(scene->GetHandSize());
        s.banker = 0, s.called = 110, s.surrender = 1, s.swapClock = 30, s.plusClock = 20;
        s.bottom = Bytes(static_cast<size_t>(scene->GetBottomSize()), 0x0A);
        // A tens-trump game has no trump yet in either phase. For VADED the record names colour 3
        // in both, which lets the last check see when the client believes it.
        s.trump = RecordsOf(c.game).swapFirst ? -1 : 3;
        const Bytes b = first::snapshot(RecordsOf(c.game), s);
        // Status 102 marks a running game. The interface takes a pointer to writable bytes, hence
        // the cast on the local copy.
        ASSERT_TRUE(scene->OnSocketSubGameScene(102, false, const_cast<uint8_t*>(b.data()),
                                                static_cast<uint16_t>(b.size())));
        EXPECT_EQ(scene->GetPhase(), c.phase);
        EXPECT_EQ(scene->GetSceneStatus(), 102);
        const std::string path = c.shown;
        // The board is given as parent/child where its own name is not unique enough, or as a bare
        // name. The text is split at the slash into the two-step lookup.
        const auto slash = path.find('/');
        gx::Node* board = slash == std::string::npos ? Find(c.shown)
                                                     : Find(path.substr(0, slash).c_str(), path.substr(slash + 1).c_str());
        EXPECT_TRUE(Shown(board));
        EXPECT_EQ(TextOf(Find("board_gambleInfo", "num_callscore")), "110");
        const bool swap = path.find("Swap") != std::string::npos;
        if (swap) {
            // During the exchange the banker holds the bottom as well, so a snapshot brings back
            // 25 + 8 = 33 cards, or 33 + 9 = 42 at three-chair DORU.
            EXPECT_EQ(scene->HandRow().GetCardCount(), scene->GetHandSize() + scene->GetBottomSize());
            EXPECT_EQ(Shown(TLSeekNodeByName(Board(), "btn_capitulation")), RecordsOf(c.game).swapFirst);
            EXPECT_TRUE(scene->ClockRunning(2));
        } else {
            EXPECT_EQ(scene->HandRow().GetCardCount(), scene->GetHandSize()) << "the bottom stays on its board";
            EXPECT_TRUE(scene->ClockRunning(3));
        }
        // VADED takes the snapshot's colour 3 in the exchange but stays at -1 while the trump is
        // still being chosen, although the record carries the colour there too.
        EXPECT_EQ(scene->GetTrumpColor(), RecordsOf(c.game).swapFirst ? -1 : (swap ? 3 : -1));
        scene->removeFromParent();
    }
}

TEST_F(FirstGroupTable, TheSnapshotOfThePlayRebuildsTheTrick) {
    for (const Game& g : {kREZAV, kDORU3, kVADED, kRDD}) {
        SCOPED_TRACE(g.name);
        Build(g, 1, SERVER_RULE_FRIEND);
        first::Snapshot s;
        s.phase = 6;
        s.hand = MakeHand(scene->GetHandSize() - 4);
        s.banker = 0, s.trump = 2, s.called = 95, s.current = 1, s.leader = 0, s.largest = 0, s.leadColour = 3;
        // Chair 0 has led four cards and nobody has followed yet. The lead count of 4 and the row
        // in front of the leader must both come out of this.
        s.table = {{0x3C, 0x3C, 0x3B, 0x3B}, {}, {}, {}};
        s.last = {{0x21}, {0x22}, {0x23}, g.chairs == 4 ? Bytes{0x24} : Bytes()};
        s.lastValue = 2;
        s.scoreCards = {0x05};
        s.points = {0, 5, 0, 0};
        s.playerSide = 5, s.outClock = 12;
        // Set for every game, so the check at the end can show that VADED alone turns it into a
        // mark.
        s.heartBanker = 1;
        s.coins = {120, -40, 0, 0};
        const Bytes b = first::snapshot(RecordsOf(g), s);
        ASSERT_TRUE(scene->OnSocketSubGameScene(102, false, const_cast<uint8_t*>(b.data()),
                                                static_cast<uint16_t>(b.size())));
        EXPECT_EQ(scene->GetPhase(), 6);
        EXPECT_EQ(scene->GetLeadCount(), 4);
        EXPECT_EQ(scene->GetTrumpColor(), 2);
        // Views are counted from the own chair 1, so chair 0 is (0 - 1 + n) mod n: view 2 with
        // three seats and view 3 with four.
        const int leaderView = g.chairs == 3 ? 2 : 3;
        EXPECT_EQ(scene->TableRow(leaderView).GetCardCount(), 4);
        EXPECT_TRUE(Shown(Find(("board_outnum" + std::to_string(leaderView)).c_str())));
        EXPECT_TRUE(Shown("btn_out"));
        EXPECT_TRUE(Shown("btn_lastturn"));
        EXPECT_EQ(TextOf(Seat(0, "num_coin")), "-40");
        EXPECT_EQ(TextOf(Seat(leaderView, "num_coin")), "+120");
        // Kind 81 is RediZovu DodeDa, whose layout has no such board; a node that does not exist
        // counts as not shown.
        EXPECT_EQ(Shown("board_privateinfo"), g.kind != 81);
        EXPECT_EQ(Shown("board_gambleInfo", "bankerBreakHeart5_0"), g.kind == 66);
        scene->removeFromParent();
    }
}

TEST_F(FirstGroupTable, FriendRoomsSendTheRuleAndCountTheHands) {
    const uint32_t model[10] = {8, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    for (const Game& g : {kREZAV, kDORU4, kVADED, kRDD}) {
        SCOPED_TRACE(g.name);
        for (uint32_t rule : {0u, static_cast<uint32_t>(SERVER_RULE_FRIEND)}) {
            Build(g, 0, rule);
            frame.sent.clear();
            scene->EventCreateFriendRoomSuccess(model);
            // Two conditions have to meet: the room follows the friend rule and the game has a
            // rule to send, which kind 81 has not. Otherwise the success event must stay silent.
            const bool sends = rule != 0 && g.kind != 81;
            ASSERT_EQ(frame.sent.size(), sends ? 1u : 0u);
            if (sends) {
                EXPECT_EQ(frame.sent[0].main, 200);
                EXPECT_EQ(frame.sent[0].sub, 200);
                // Just the first two of the ten words go out, four bytes each with the lowest byte
                // first, so 8 and 1 become these eight bytes.
                EXPECT_EQ(frame.sent[0].data, (Bytes{8, 0, 0, 0, 1, 0, 0, 0}));
            }
            scene->removeFromParent();
        }
    }
    struct Case {
        int32_t played, total;
        const char* cur;
        const char* cur2;
        const char* of;
    };
    Build(kREZAV, 0, SERVER_RULE_FRIEND);
    // The board shows the hand being played, one more than those finished: 3 played gives 4. At
    // the end it stops at the total, so 8 of 8 stays 8 and not 9. A total of -1 means no limit:
    // the count moves to the second label (5 gives 6) and the total stays empty.
    for (const Case& c : {Case{3, 8, "4", "", "8"}, Case{8, 8, "8", "", "8"}, Case{5, -1, "", "6", ""}}) {
        CMD_GF_CustomRuleResult result{};
        result.nPlayedRounds = c.played;
        result.nTotalRounds = c.total;
        scene->UpdateFriendRoomCustomRule(&result);
        EXPECT_EQ(TextOf(Find("board_privateinfo", "numRoundCur")), c.cur);
        EXPECT_EQ(TextOf(Find("board_privateinfo", "numRoundCur2")), c.cur2);
        EXPECT_EQ(TextOf(Find("board_privateinfo", "numRoundTotal")), c.of);
        EXPECT_EQ(Shown("board_privateinfo", "wordRound2"), c.total == -1);
        EXPECT_TRUE(Shown("board_privateinfo"));
    }
    scene->removeFromParent();
    // RediZovu DodeDa gets the same event, but its played hands must stay 0 because it does not
    // read the result.
    Build(kRDD, 0, SERVER_RULE_FRIEND);
    CMD_GF_CustomRuleResult result{};
    result.nPlayedRounds = 2;
    result.nTotalRounds = 8;
    scene->UpdateFriendRoomCustomRule(&result);
    EXPECT_EQ(scene->GetPlayedRounds(), 0) << "RediZovu DodeDa keeps the frame's defaults";
}

// A user leaving a friend room puts the hand counter back to the first hand on the board of the games
// that have one; RediZovu DodeDa has none and its leave looks for none: a board of that name placed on
// its table (as another game's layout carries it) is left as it stands.
TEST_F(FirstGroupTable, ALeaveInAFriendRoomResetsTheHandCounterOnlyWhereTheGameHasItsBoard) {
    for (const Game& g : {kREZAV, kRDD}) {
        SCOPED_TRACE(g.name);
        Build(g, 0, SERVER_RULE_FRIEND);
        const bool board = g.kind != 81;
        if (board) {
            CMD_GF_CustomRuleResult result{};
            // Four hands played put 5 on the counter, the same text the planted board gets below,
            // so both branches start from an equal state.
            result.nPlayedRounds = 4;
            result.nTotalRounds = 8;
            scene->UpdateFriendRoomCustomRule(&result);
        } else {
            ASSERT_EQ(Find("board_privateinfo"), nullptr);
            gx::Node* planted = gx::Node::create();
            planted->setName("board_privateinfo");
            gx::ui::Text* count = gx::ui::Text::create();
            count->setName("numRoundCur");
            planted->addChild(count);
            // The planted board hangs in the table's own tree, so a leave that looked the name up
            // would find and change it. That it stays visible with 5 is the proof that no such
            // lookup happens.
            Find("Panel_Players")->addChild(planted);
            count->setString("5");
        }
        ASSERT_TRUE(Shown("board_privateinfo"));
        ASSERT_EQ(TextOf(Find("board_privateinfo", "numRoundCur")), "5");
        // For REZAV the leave hides the board and writes 1 on it; the text is changed although the
        // board can no longer be seen.
        scene->EventUserLeave(1);
        EXPECT_EQ(Shown("board_privateinfo"), !board);
        EXPECT_EQ(TextOf(Find("board_privateinfo", "numRoundCur")), board ? "1" : "5");
        scene->removeFromParent();
    }
}

// Covers the two ways in which this game's deal differs: the cards come down from height 100 into
// the row, and every second pile card makes a sound, so 100 cards give 50. VADED serves as the
// counterexample for both.
TEST_F(FirstGroupTable, RediZovuDodeDaSoundsEveryOtherPileCardAndDropsItsCardsIn) {
    Build(kRDD, 0);
    ClearSounds();
    std::vector<Bytes> hands{MakeHand(25), MakeHand(25, 3), MakeHand(25, 6), MakeHand(25, 9)};
    ASSERT_TRUE(Feed(101, first::deal(first::kRediZovuDodeDa, 50, 0, 0x21, hands)));
    EXPECT_TRUE(Played("Game/RediZovu_DodeDa/sound/Male/begin_dispatch.mp3"));
    // The first card fell at once and lies above the row until it drops.
    auto* card = scene->HandRow().GetSprite(0);
    ASSERT_NE(card, nullptr);
    EXPECT_FLOAT_EQ(card->getPositionY(), 100.f);
    // Just 0.03 seconds in, the card must still hang at its full height. This separates a waiting
    // time followed by a drop from a fall that begins at once.
    stage.advance(0.03);
    EXPECT_FLOAT_EQ(card->getPositionY(), 100.f) << "it waits before dropping";
    stage.advance(3.0);
    for (int i = 0; i < scene->HandRow().GetCardCount(); ++i)
        EXPECT_FLOAT_EQ(scene->HandRow().GetSprite(i)->getPositionY(), 0.f) << i;
    EXPECT_EQ(PlayedCount("Game/RediZovu_DodeDa/sound/Common/dispathCard.mp3"), 50) << "100 pile cards";
    // The other games deal quietly and place the card at once.
    Build(kVADED, 0);
    ClearSounds();
    ASSERT_TRUE(Feed(101, first::deal(first::kVADED, 50, 0, 0x21, hands)));
    EXPECT_FLOAT_EQ(scene->HandRow().GetSprite(0)->getPositionY(), 0.f);
    stage.advance(3.0);
    EXPECT_EQ(PlayedCount("Game/DadAr_VADED/Common/dispathCard.mp3"), 0);
}

// The cards are put in one at a time with no trump colour chosen. 0x0A goes in front of the plain
// 0x21, since a ten is a trump, but behind 0x3A, the ten that was there before it, which leaves
// 4F, 3A, 0A, 21.
TEST_F(FirstGroupTable, TensTrumpDealsATenAmongTheTrumpsBehindTheTensAlreadyHeld) {
    Build(kREZAV, 0);
    auto& row = scene->HandRow();
    for (uint8_t card : {0x4F, 0x3A, 0x21, 0x0A})
        row.DispatchHandCard(card);
    EXPECT_EQ(HandRow(), (Bytes{0x4F, 0x3A, 0x0A, 0x21}));
}

TEST_F(FirstGroupTable, ADoruLookerGetsACleanTableBeforeTheNextDeal) {
    for (const Game& g : {kDORU4, kREZAV}) {
        SCOPED_TRACE(g.name);
        // The looker's state is set before the table is built and put back at the end of the pass,
        // as the frame is shared by both games.
        frame.lookon = true;
        Build(g, 1);
        ASSERT_TRUE(Feed(114, first::balance(RecordsOf(g), first::Balance{})));
        ASSERT_TRUE(Shown("Panel_Balance"));
        // A looker has no continue button to clear the balance with, so the deal arrives while it
        // is still up. DORU must clear it by itself; REZAV deals on beneath it.
        ASSERT_TRUE(Feed(101, first::deal(RecordsOf(g), 0, 0, 0x21, {MakeHand(25), MakeHand(25), {}, {}})));
        EXPECT_EQ(scene->GetPhase(), 2);
        EXPECT_EQ(Shown("Panel_Balance"), g.kind != 59) << "only DORU clears the looker's table";
        scene->removeFromParent();
        frame.lookon = false;
    }
}

// A chair the table does not seat (none, or beyond the table) drives only the pile's flights, the voice
// and the points animation: the deal, the bottom's points and a quiet points update still go ahead.
TEST_F(FirstGroupTable, ARecordNamingAChairOffTheTableGoesAheadWithoutWhatThatChairDrives) {
    for (const Game& g : {kREZAV, kDORU3, kVADED, kRDD}) {
        // Three ways of being off the table: no chair at all, the first number past the last seat,
        // and a 16-bit value of all ones. Each must be recognised before it is used as an index.
        for (int32_t off : {-1, static_cast<int32_t>(g.chairs), 0xFFFF}) {
            SCOPED_TRACE(std::string(g.name) + " chair " + std::to_string(off));
            Build(g, 1);
            std::vector<Bytes> hands;
            for (int c = 0; c < 4; ++c)
                hands.push_back(c < g.chairs ? MakeHand(scene->GetHandSize(), c * 7) : Bytes());
            ClearSounds();
            ASSERT_TRUE(Feed(101, first::deal(Records(), 3, static_cast<uint32_t>(off), 0x21, hands)));
            EXPECT_EQ(scene->GetPhase(), 2);
            EXPECT_EQ(scene->GetHandCount(2), scene->GetHandSize());
            gx::Node* pile = scene->PileRow().GetPanel();
            ASSERT_NE(pile, nullptr);
            // The position of the first pile card is kept for comparison. After five seconds the
            // own hand is complete, and this card must still lie exactly there.
            const gx::Vec2 first = pile->getChildByTag(0)->getPosition();
            stage.advance(5.0);
            EXPECT_EQ(HandRow().size(), static_cast<size_t>(scene->GetHandSize())) << "the own hand is dealt";
            ASSERT_NE(pile->getChildByTag(0), nullptr) << "no card flies: the pile stays";
            EXPECT_EQ(pile->getChildByTag(0)->getPosition(), first);

            // The last trick's points without a winner the table seats: no voice, the rest as ever.
            ClearSounds();
            // Nine cards are prepared and cut to the size of the table's bottom, so three-chair
            // DORU uses them all and the other games the first eight.
            const Bytes bottom{0x05, 0x1A, 0x2D, 0x4E, 0x02, 0x03, 0x04, 0x06, 0x07};
            ASSERT_TRUE(Feed(113, first::grabBottom(Records(), 40, 80, 30, off, {{0x31}, {0x32}, {0x33}, {0x34}},
                                                    Bytes(bottom.begin(), bottom.begin() + scene->GetBottomSize()))));
            EXPECT_EQ(scene->GetPhase(), 7);
            EXPECT_EQ(TextOf(Find("node_grabbottom", "num_grabscore")), "30");
            EXPECT_EQ(scene->TableRow(0).GetCardCount(), 1);
            for (const std::string& e : Effects())
                EXPECT_EQ(e.find("bottom.mp3"), std::string::npos) << e;
            stage.advance(1.6);
            EXPECT_TRUE(Shown("node_grabbottom"));
            // Scores are shown one digit to a node, counted from the ones at index 0. The players'
            // 80 therefore puts an 8 in num_plyerscore1, and below 120 puts a 1 in
            // num_bankerscore2 and 150 a 5 in num_bankerscore1.
            EXPECT_EQ(TextOf(Find("board_gambleInfo", "num_plyerscore1")), "8");

            // A quiet update of the points names no winner to animate: the numbers are written.
            first::TurnScore quiet;
            quiet.winner = off, quiet.quiet = 1, quiet.points = 10, quiet.bankerSide = 120;
            quiet.perChair = {0, 25, 0, 0};
            ASSERT_TRUE(Feed(111, first::turnScore(Records(), quiet)));
            EXPECT_EQ(TextOf(Seat(0, "get_score")), "25") << "chair 1 is the own seat";
            EXPECT_EQ(TextOf(Find("board_gambleInfo", "num_bankerscore2")), "1");
            // With the animation a winner is needed: one naming none (-1) is written as a quiet one, a
            // chair beyond the table refuses the record.
            first::TurnScore loud = quiet;
            loud.quiet = 0, loud.points = 15, loud.bankerSide = 150, loud.perChair = {0, 35, 0, 0};
            ClearSounds();
            if (off == -1) {
                ASSERT_TRUE(Feed(111, first::turnScore(Records(), loud)));
                EXPECT_EQ(TextOf(Seat(0, "get_score")), "35");
                EXPECT_EQ(TextOf(Find("board_gambleInfo", "num_bankerscore1")), "5");
                EXPECT_TRUE(Effects().empty()) << "no points animation";
                stage.advance(0.5);
                EXPECT_FALSE(Shown("board_hintscorecards"));
            } else {
                EXPECT_FALSE(Feed(111, first::turnScore(Records(), loud)));
                EXPECT_EQ(TextOf(Seat(0, "get_score")), "25");
            }
            scene->removeFromParent();
        }
    }
}

TEST_F(FirstGroupTable, TheBottomPointsShowTheLastTrickThenRaiseThePointCards) {
    // The picture names are the two halves of the card byte, the value in decimal: 0x1A is 1_10
    // and 0x4E is 4_14. The sixteen names cover the eight cards of the record and the eight the
    // banker buried, so each card that is drawn finds a picture.
    for (const char* name : {"scard/0_5.png", "scard/1_10.png", "scard/2_13.png", "scard/4_14.png", "scard/0_2.png",
                             "scard/0_3.png", "scard/0_4.png", "scard/0_6.png", "scard/1_1.png", "scard/1_2.png",
                             "scard/1_3.png", "scard/1_4.png", "scard/1_5.png", "scard/1_6.png", "scard/1_7.png",
                             "scard/1_8.png"})
        gx::TextureCache::instance().addPicture(name, gx::Size(60, 80));
    for (const Game& g : {kVADED, kREZAV}) {
        SCOPED_TRACE(g.name);
        for (bool banker : {true, false}) {
            Build(g, banker ? 0 : 1);
            ASSERT_TRUE(Feed(RecordsOf(g).swapFirst ? 104 : 107,
                             RecordsOf(g).swapFirst ? first::swapNotice(RecordsOf(g), 20, 0, 90, 0, {})
                                                    : first::plusNotice(RecordsOf(g), 20, 0, 90)));
            // The banker's client keeps the cards it buried itself.
            const Bytes own{0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18};
            // Stands in for the bury by writing the cards straight into the table's buffer. They
            // differ from the record's bottom in every place, so the check below can tell which of
            // the two sets was kept.
            std::memcpy(const_cast<uint8_t*>(scene->GetBottomCards()), own.data(), own.size());
            const Bytes bottom{0x05, 0x1A, 0x2D, 0x4E, 0x02, 0x03, 0x04, 0x06};
            ASSERT_TRUE(Feed(113, first::grabBottom(RecordsOf(g), 40, 80, 30, 2, {{0x31}, {0x32}, {0x33}, {0x34}},
                                                    bottom)));
            EXPECT_EQ(scene->GetPhase(), 7);
            EXPECT_EQ(Bytes(scene->GetBottomCards(), scene->GetBottomCards() + 8), banker ? own : bottom);
            EXPECT_EQ(scene->TableRow(0).GetCardCount(), 1) << "the last trick on the table";
            EXPECT_EQ(TextOf(Find("node_grabbottom", "num_grabscore")), "30");
            EXPECT_EQ(Shown("node_grabbottom", "word_grabbottom"), g.kind == 66) << "chair 2 grabbed";
            EXPECT_FALSE(Shown("node_grabbottom", "word_holdbottom"));
            // After one second the last trick is cleared away and the points of the bottom take
            // its place; before that the trick is still expected on the table.
            stage.advance(1.05);
            EXPECT_TRUE(Shown("node_grabbottom"));
            EXPECT_EQ(scene->TableRow(0).GetCardCount(), 0);
            if (!banker) {
                gx::Node* board = Find("Panel_Players", "board_bottom");
                // Slot 0 holds the five 0x05, which is worth points, and slot 3 the joker 0x4E,
                // which is not. Both heights are taken before the animation, so the rise is
                // measured as a difference of 20.
                const float before[2] = {board->getChildByTag(0)->getPositionY(), board->getChildByTag(3)->getPositionY()};
                stage.advance(1.6);
                EXPECT_FLOAT_EQ(board->getChildByTag(0)->getPositionY(), before[0] + 20.f) << "the five rises";
                EXPECT_FLOAT_EQ(board->getChildByTag(3)->getPositionY(), before[1]) << "the joker stays";
                EXPECT_EQ(TextOf(Find("board_gambleInfo", "num_plyerscore1")), "8");
            }
            scene->removeFromParent();
        }
    }
}

// The same picture is reached in two ways, by the live record and by a snapshot of phase 7. The
// record leaves the side to be worked out from winner and banker (chair 2 against chair 0), while
// the snapshot states it in its grabbed field.
TEST_F(FirstGroupTable, VadedNamesTheBottomGrabbedOrKeptWithoutTheScoreWord) {
    for (bool restore : {false, true}) {
        SCOPED_TRACE(restore ? "snapshot" : "record");
        Build(kVADED, 1);
        if (restore) {
            first::Snapshot s;
            s.phase = 7;
            s.banker = 0, s.trump = 1, s.bottomPoints = 30, s.grabbed = 1;
            s.bottom = Bytes(8, 0x05);
            const Bytes b = first::snapshot(first::kVADED, s);
            ASSERT_TRUE(scene->OnSocketSubGameScene(102, false, const_cast<uint8_t*>(b.data()),
                                                    static_cast<uint16_t>(b.size())));
        } else {
            ASSERT_TRUE(Feed(107, first::plusNotice(first::kVADED, 20, 0, 90)));
            ASSERT_TRUE(Feed(113, first::grabBottom(first::kVADED, 40, 80, 30, 2, {{0x31}, {0x32}, {0x33}, {0x34}},
                                                    Bytes(8, 0x05))));
            // The live record shows the points after a second's delay; the snapshot must have them
            // up at once, so that branch does not wait.
            stage.advance(1.05);
        }
        EXPECT_TRUE(Shown("node_grabbottom"));
        EXPECT_EQ(TextOf(Find("node_grabbottom", "num_grabscore")), "30");
        EXPECT_TRUE(Shown("node_grabbottom", "num_grabscore"));
        EXPECT_TRUE(Shown("node_grabbottom", "word_grabbottom"));
        EXPECT_FALSE(Shown("node_grabbottom", "word_holdbottom"));
        EXPECT_FALSE(Shown("node_grabbottom", "word_grabscore")) << "hidden since the table was built";
        scene->removeFromParent();
    }
}

TEST(TractorFirstGroupPanels, ThePanelsSaveTheHandsTheTimeAndDorusPlayers) {
    gxtest::TestStage stage;
    gxtest::RecordingHost host;
    // The registrations are global to the process. They are emptied before and after, so that this
    // test depends on no other and leaves nothing behind for the next.
    game_kinds::clearRegistrations();
    tractor::registerREZAVGameKinds();
    tractor::registerDORUGameKinds();
    tractor::registerVADEDGameKinds();
    tractor::registerRediZovuDodeDaGameKinds();
    struct Case {
        uint16_t kind;
        const char* channel;
        const char* folder;
    };
    for (const Case& c : {Case{42, "20003", "Game/RerUdo_SCY/"}, Case{42, "300007", "Game/ZidAzo_SCY/"},
                          Case{59, "20003", "Game/RaduZov_DZ/"}, Case{66, "20003", "Game/DadAr_VADED/"}}) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.channel);
        // The panel chooses its folder from the channel as the table does, so the channel has to
        // be scripted before the panel is started.
        host.scriptString(host::Call::GetChannelID, c.channel);
        IFriendRoomModel* model = nullptr;
        gx::Layer* layer = GameManager::getInstance()->startupFriendRoomModel(c.kind, &model);
        auto* panel = dynamic_cast<friend_room_panel::RulePanelLayer*>(layer);
        ASSERT_NE(panel, nullptr);
        stage.scene()->addChild(layer);
        stage.step();
        EXPECT_EQ(panel->folder(), c.folder);
        CGlobalUnits* g = CGlobalUnits::getInstance();
        // Untouched: time button 3 as a bit, word 1 is 1, no limit on the hands.
        model->SeveFriendRoomModel();
        EXPECT_EQ(g->m_FriendRoomModel[0], 8u);
        EXPECT_EQ(g->m_FriendRoomModel[1], 1u);
        int32_t rounds = 0;
        // The custom rule is a plain byte buffer whose first four bytes are the number of hands.
        // It is copied out because a byte buffer promises no alignment for an integer.
        std::memcpy(&rounds, g->m_FriendRoomCustomRule, sizeof rounds);
        EXPECT_EQ(rounds, -1);
        EXPECT_EQ(model->GetPlayerCount(), 4);
        // The choice is read when the model is saved: hands button 3 gives 16 hands, and time
        // button 0 gives the bit 1 << 0 = 1 where the untouched button 3 gave 1 << 3 = 8.
        ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(panel->layout(), "game_jushu_3")));
        ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(panel->layout(), "time_0")));
        if (c.kind == 59) {
            ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(panel->layout(), "players_1")));
        }
        model->SeveFriendRoomModel();
        EXPECT_EQ(g->m_FriendRoomModel[0], 1u);
        EXPECT_EQ(g->m_FriendRoomModel[1], 1u);
        std::memcpy(&rounds, g->m_FriendRoomCustomRule, sizeof rounds);
        EXPECT_EQ(rounds, 16);
        EXPECT_EQ(model->GetPlayerCount(), c.kind == 59 ? 3 : 4);
        layer->removeFromParent();
    }
    IFriendRoomModel* none = nullptr;
    // The game was registered above like the others, so the null answer comes from its having no
    // panel and not from an unknown kind.
    EXPECT_EQ(GameManager::getInstance()->startupFriendRoomModel(81, &none), nullptr)
        << "RediZovu DodeDa has no rule panel";
    game_kinds::clearRegistrations();
}

TEST_F(FirstGroupTable, AFailedThrowShowsTheAttemptThenTheCardsPlayedInstead) {
    for (const Game& g : {kREZAV, kDORU3}) {
        SCOPED_TRACE(g.name);
        DealAndBid(g, 0);
        // Lets the deal come to rest, so that the hand is complete before its cards are compared
        // and played.
        stage.advance(4.0);
        // Chair 1 is made banker, so the own client at chair 0 neither takes the bottom nor
        // chooses, and reaches the lead with its plain dealt hand.
        ASSERT_TRUE(Feed(104, first::swapNotice(Records(), 40, 1, 100, 0, {})));
        ASSERT_TRUE(Feed(107, first::plusNotice(Records(), 20, 1, 0)));
        ASSERT_TRUE(Feed(108, first::beginOut(Records(), 0, 15, 1)));
        const Bytes hand(scene->GetHandCards(), scene->GetHandCards() + scene->GetHandSize());
        // Three cards are tried and the server allows just the third. Its place in the hand makes
        // it distinguishable from the first card, which a careless reading would take.
        const Bytes tried{hand[0], hand[1], hand[2]}, played{hand[2]};
        const Bytes record = first::throwFailed(Records(), 0, 1, 12, 3, tried, played);
        // The length depends on the table: 72 bytes for REZAV and 88 for three-chair DORU. The gap
        // of 16 is twice the 8 cards by which their hands of 25 and 33 differ.
        ASSERT_EQ(record.size(), g.chairs == 3 ? 88u : 72u);
        EXPECT_FALSE(Feed(110, Cut(record, record.size() - 1))) << "a record cut short is refused";
        EXPECT_EQ(scene->HandRow().GetCardCount(), scene->GetHandSize()) << "a short record changes nothing";
        ASSERT_TRUE(Feed(110, record));
        // Table and hand disagree on purpose for a while: the three tried cards are on show, but
        // the hand has lost just the one that counts, and the lead count is already 1. After 2.45
        // seconds the row holds that single card.
        EXPECT_EQ(scene->TableRow(0).GetCardCount(), 3);
        EXPECT_EQ(scene->HandRow().GetCardCount(), scene->GetHandSize() - 1) << "only the card played leaves";
        EXPECT_EQ(scene->GetLeadCount(), 1);
        EXPECT_TRUE(scene->ClockRunning(4));
        stage.advance(2.45);
        ASSERT_EQ(scene->TableRow(0).GetCardCount(), 1);
        EXPECT_EQ(scene->TableRow(0).GetCards()[0], hand[2]);
        scene->removeFromParent();
    }
}

TEST_F(FirstGroupTable, APlayOfTheWrongLengthStopsDorusClockAndNothingElse) {
    // Inside this test the name hides the Cut helper used elsewhere for shortening records, so the
    // lengths are changed with resize instead.
    enum class Cut { OneLonger, OneShorter, HeaderOnly };
    struct Case {
        Game game;
        Cut cut;
        bool clockRuns;
    };
    for (const Case& c : {Case{kDORU3, Cut::OneLonger, false}, Case{kDORU4, Cut::OneShorter, false},
                          Case{kDORU4, Cut::HeaderOnly, false}, Case{kREZAV, Cut::OneShorter, true},
                          Case{kREZAV, Cut::HeaderOnly, true}}) {
        SCOPED_TRACE(std::string(c.game.name) + " " + std::to_string(static_cast<int>(c.cut)));
        DealAndBid(c.game, 0);
        stage.advance(4.0);
        ASSERT_TRUE(Feed(104, first::swapNotice(Records(), 40, 1, 100, 0, {})));
        ASSERT_TRUE(Feed(107, first::plusNotice(Records(), 20, 1, 0)));
        ASSERT_TRUE(Feed(108, first::beginOut(Records(), 0, 15, 1)));
        ASSERT_TRUE(scene->ClockRunning(4));
        const uint8_t card = scene->GetHandCards()[0];
        Bytes record = first::outCard(Records(), 1, 0, 3, 0, 15, {card, card});
        // The valid record holds two cards. It is lengthened by a zero byte, shortened by one, or
        // reduced to 26 bytes, so that its size no longer fits the number of cards it claims.
        record.resize(c.cut == Cut::OneLonger ? record.size() + 1
                      : c.cut == Cut::OneShorter ? record.size() - 1
                                                 : 26);
        EXPECT_FALSE(Feed(109, record));
        // DORU stops the play clock before it looks at the length, REZAV after. Both refuse the
        // record with false and leave the player, the table row and the hand as they were.
        EXPECT_EQ(scene->ClockRunning(4), c.clockRuns);
        EXPECT_EQ(scene->GetCurrentPlayer(), 0);
        EXPECT_EQ(scene->TableRow(0).GetCardCount(), 0);
        EXPECT_EQ(scene->HandRow().GetCardCount(), scene->GetHandSize());
        scene->removeFromParent();
    }
}

// The failed throw's words come from each game's own texts.
TEST_F(FirstGroupTable, AFailedThrowShowsTheGamesOwnWords) {
    gxtest::RecordingHost host;
    struct Case {
        Game game;
        const char* channel;
    };
    // REZAV is listed twice because its two channels load different folders, and so different
    // texts.
    for (const Case& c : {Case{kREZAV, "20003"}, Case{kREZAV, "100007"}, Case{kDORU4, "20003"},
                          Case{kDORU3, "20003"}, Case{kVADED, "20003"}, Case{kRDD, "20003"}}) {
        SCOPED_TRACE(std::string(c.game.name) + " " + c.channel);
        host.scriptString(host::Call::GetChannelID, c.channel);
        Build(c.game, 0);
        const Bytes tried{0x31, 0x32, 0x33}, played{0x33};
        ASSERT_TRUE(Feed(110, first::throwFailed(Records(), 1, 2, 12, 3, tried, played)));
        stage.advance(1.4);
        std::vector<std::string> words;
        // The row also has children that are no labels, and a label may be hidden. Only visible
        // ones are collected, so the comparison demands exactly one text on show.
        for (gx::Node* child : scene->TableRow(1).GetPanel()->getChildren())
            if (auto* label = dynamic_cast<gx::Label*>(child); label && label->isVisible())
                words.push_back(label->getString());
        EXPECT_EQ(words, (std::vector<std::string>{"\u7529\u724c\u5931\u8d25"}));
        scene->removeFromParent();
    }
}

TEST_F(FirstGroupTable, TheLastTrickBoardMarksTensAsTrumpsAndLaysThreeSeatsOut) {
    for (const Game& g : {kDORU3, kDORU4}) {
        SCOPED_TRACE(g.name);
        Build(g, 0);
        ASSERT_TRUE(Feed(104, first::swapNotice(first::kDORU, 20, 1, 90, 0, {})));
        ASSERT_TRUE(Feed(108, first::beginOut(first::kDORU, 1, 15, 3)));
        // Chair 2 won with a side ten (a trump under the tens rule) beside a side four.
        const Bytes last = first::lastTurn(first::kDORU, 2, 2, 15, {{0x11}, {0x12}, {0x04, 0x0A}, {0x13}});
        // As with the deal, the size is the same 148 bytes for three and four chairs, so the
        // layout has to follow the table and not the record.
        ASSERT_EQ(last.size(), 148u);
        ASSERT_TRUE(Feed(112, last));
        gx::Node* board = Find("board_lastturn");
        gx::Node* cards = TLSeekNodeByName(board, "cards2");
        ASSERT_EQ(cards->getChildrenCount(), 2u);
        // View 2 is chair 2; with three seats it sits where view 3 does, laid out from the right.
        const gx::Vec2 anchor = cards->getChildren()[0]->getAnchorPoint();
        EXPECT_EQ(anchor, g.chairs == 3 ? gx::Vec2(1.f, 0.5f) : gx::Vec2(0.5f, 1.f));
        // Looks among the card's direct children for a sprite with the given picture from DORU's
        // folder; this is how the trump mark and the winner's mark are attached to a card.
        auto marked = [&](gx::Node* card, const char* picture) {
            for (gx::Node* child : card->getChildren())
                if (auto* sprite = dynamic_cast<gx::Sprite*>(child);
                    sprite && sprite->getTexturePath() == std::string("Game/RaduZov_DZ/") + picture)
                    return true;
            return false;
        };
        // Sorted with the trump: the ten first, the four last with the winner's mark.
        gx::Node* ten = cards->getChildren()[0];
        gx::Node* four = cards->getChildren()[1];
        EXPECT_TRUE(marked(ten, "icon_pluscard.png"));
        EXPECT_FALSE(marked(four, "icon_pluscard.png"));
        EXPECT_TRUE(marked(four, "icon_outLager.png"));
        scene->removeFromParent();
    }
}

} // namespace
} // namespace tractortest
