// The DoubleBuckle table following the game server: the deal, the lead, plays and passes with what the
// hand, the rows and the buttons show, partner and left cards, the card recorder through a scripted
// hand, and the no-bomb question with the choice sent back.
#include <algorithm>
#include <functional>
#include <string>

#include "tests/games/climbing_doublebuckle_table/doublebuckle_table.h"

namespace dbtest {
namespace {

using doublebuckle::kStateDealing;
using doublebuckle::kStateNoBomb;
using doublebuckle::kStatePlaying;

TEST_F(DBTable, TheDealSortsTheHandByCountInRaduZovAndByValueElsewhere) {
    const Bytes pairs = {0x03, 0x13, 0x04, 0x14, 0x24, 0x01};
    for (int channel : {kRaduZov, kRaroRuz}) {
        Build(channel);
        const size_t size = channel == kRaduZov ? 26 : 27;
        Deal(Hand(pairs, size));
        const Bytes row = Row();
        ASSERT_EQ(row.size(), size) << channel;
        if (channel == kRaduZov) {
            // Larger groups first: the four-card groups of the filler lead, the single ace comes last.
            EXPECT_EQ(row.back(), 0x01);
        } else {
            EXPECT_EQ(row.front() & 0x0F, 0x01) << "the ace ranks over the king";
            EXPECT_TRUE(std::is_sorted(row.begin(), row.end(), [](uint8_t a, uint8_t b) {
                return DoubleBuckleGameLogic::GetCardLogicValue(a) > DoubleBuckleGameLogic::GetCardLogicValue(b);
            }));
        }
    }
}

TEST_F(DBTable, TheOwnRowIsTakenOnlyWhenItHoldsAWholeHand) {
    Build(kRaroRuz);
    Deal(Hand({}));
    const Bytes before = Row();
    Bytes hands[4];
    hands[0] = {0x01, 0x02};
    const uint8_t counts[4] = {2, 27, 27, 27};
    ASSERT_TRUE(Feed(100, srv::dispatchCard(0x21, 30, 1, 3, 0, hands, counts)));
    stage.advance(6.0);
    EXPECT_EQ(Row(), before);
}

TEST_F(DBTable, TheLightCardIsMarkedInFrontOfBothHolders) {
    Build(kRaroRuz);
    Deal(Hand({}));
    gx::Node* board = Find("board_dispatch");
    gx::Node* receiver = board->getChildByTag(DoubleBuckleScene::kTagHolderBase + 1);
    gx::Node* holder = board->getChildByTag(DoubleBuckleScene::kTagHolderBase + 3);
    ASSERT_NE(receiver, nullptr);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->getPosition(), Find("board_dispatch", "toPos3")->getPosition());
    ASSERT_TRUE(Feed(102, sksrv::beginOutCard(0, 15)));
    EXPECT_EQ(board->getChildByTag(DoubleBuckleScene::kTagHolderBase + 1), nullptr) << "play clears the marks";

    // One player holding both copies shows them in front of that player instead.
    Build(kRaroRuz);
    ASSERT_TRUE(Feed(111, srv::modeConfig(0)));
    Bytes hands[4];
    const uint8_t counts[4] = {27, 27, 27, 27};
    ASSERT_TRUE(Feed(100, srv::dispatchCard(0x21, 30, 2, 2, 0, hands, counts)));
    stage.advance(6.0);
    EXPECT_EQ(OutCards(2), 2u);
}

TEST_F(DBTable, ALeadShowsThePlayButtonsWithOutAndPassDisabled) {
    Build(kRaroRuz);
    DealAndLead(Hand({}), 0);
    EXPECT_EQ(scene->GetGameState(), kStatePlaying);
    EXPECT_TRUE(Shown("Btns_CardShot"));
    EXPECT_FALSE(Enabled("btn_out"));
    EXPECT_FALSE(Enabled("btn_pass"));
    EXPECT_GT(scene->GetHints().searchCount, 0);
    EXPECT_TRUE(Shown("Btns_CardSort"));
    EXPECT_TRUE(Shown("btn_sortcount"));
    EXPECT_FALSE(Shown("btn_sortvalue"));
    for (int v = 1; v < 4; ++v)
        EXPECT_EQ(TextOf(Player(v, "num_cardleft")), "27") << v;
    EXPECT_TRUE(Visible(Player(0, "bg_timer"))) << "the clock runs on the leader";
}

TEST_F(DBTable, APlayShowsTheCardsAndMovesTheTurn) {
    Build(kRaroRuz);
    DealAndLead(Hand({0x01}), 1);
    // Seat 1 (chair 1) leads a single king; chair 0 (me) is next.
    ASSERT_TRUE(Feed(103, srv::outCard(1, 0, 15, 0, {0x0D})));
    EXPECT_EQ(OutCards(1), 1u);
    EXPECT_EQ(scene->GetTurnCount(), 1);
    EXPECT_EQ(scene->GetCardsLeft(1), 26);
    EXPECT_EQ(TextOf(Player(1, "num_cardleft")), "26");
    EXPECT_TRUE(Shown("Btns_CardShot"));
    EXPECT_TRUE(Enabled("btn_pass"));

    // My ace beats it; the hand loses the card when the server shows the play.
    const uint8_t two = 0x01;
    TapCard(two);
    EXPECT_EQ(RaisedCards(), Bytes({two}));
    EXPECT_TRUE(Enabled("btn_out"));
    Tap("btn_out");
    ASSERT_EQ(Sent(10).size(), 1u);
    EXPECT_EQ(Sent(10)[0].data, Bytes({1, two}));
    EXPECT_EQ(scene->GetCurrentChair(), -1);
    ASSERT_TRUE(Feed(103, srv::outCard(0, 3, 15, 0, {two})));
    EXPECT_EQ(Row().size(), 26u);
    EXPECT_EQ(IndexOf(two), -1);
    EXPECT_FALSE(Shown("Btns_CardShot"));

    // A play that comes back to its player clears the turn; he leads again, on his own clock.
    ASSERT_TRUE(Feed(103, srv::outCard(3, 3, 15, 0, {0x4F})));
    EXPECT_EQ(scene->GetCurrentChair(), 3);
    EXPECT_EQ(scene->GetTurnCount(), 0);
    EXPECT_TRUE(Visible(Player(3, "bg_timer")));
    // The next lead clears every row and pass mark first.
    ASSERT_TRUE(Feed(103, srv::outCard(3, 2, 15, 0, {0x03})));
    EXPECT_EQ(OutCards(0), 0u);
    EXPECT_EQ(OutCards(1), 0u);
    EXPECT_EQ(OutCards(3), 1u);
}

TEST_F(DBTable, PassesMarkThePasserAndANewTurnDisablesPass) {
    Build(kRaroRuz);
    DealAndLead(Hand({}), 2);
    ASSERT_TRUE(Feed(103, srv::outCard(2, 1, 15, 0, {0x0D})));
    ASSERT_TRUE(Feed(104, sksrv::passCard(0, 1, 15, false)));
    EXPECT_TRUE(Visible(Player(1, "icon_pass")));
    EXPECT_TRUE(Enabled("btn_pass"));
    Tap("btn_pass");
    ASSERT_EQ(Sent(20).size(), 1u);
    EXPECT_TRUE(Sent(20)[0].data.empty());
    ASSERT_TRUE(Feed(104, sksrv::passCard(3, 0, 15, false)));
    ASSERT_TRUE(Feed(104, sksrv::passCard(2, 3, 15, true)));
    EXPECT_EQ(scene->GetTurnCount(), 0);
    for (int v = 0; v < 4; ++v)
        EXPECT_EQ(OutCards(v), 0u) << v;
    // Now I lead after the others passed back round: pass is off.
    ASSERT_TRUE(Feed(103, srv::outCard(2, 1, 15, 0, {0x0C})));
    ASSERT_TRUE(Feed(104, sksrv::passCard(0, 1, 15, true)));
    EXPECT_TRUE(Shown("Btns_CardShot"));
    EXPECT_FALSE(Enabled("btn_pass"));
    EXPECT_TRUE(PlayedPrefix("Game/RaroRuz_DoubleBuckle/Common/card_pass.mp3") ||
                PlayedPrefix("Game/RaroRuz_DoubleBuckle/Male/passCard.mp3"));
}

TEST_F(DBTable, ATapOnATurnWithNoAnswerPassesAtOnce) {
    Build(kRaroRuz);
    DealAndLead(Hand({}), 1);
    // Four big jokers cannot be beaten by a hand without jokers.
    ASSERT_TRUE(Feed(103, srv::outCard(1, 0, 15, 0, {0x4F, 0x4F, 0x4E, 0x4E})));
    EXPECT_EQ(scene->GetHints().searchCount, 0);
    TapCard(Row().front());
    ASSERT_EQ(Sent(20).size(), 1u);
    EXPECT_EQ(scene->GetCurrentChair(), -1);
    EXPECT_TRUE(RaisedCards().empty());
}

TEST_F(DBTable, TappingOneOfAGroupRaisesWhatAnswersTheTurn) {
    Build(kRaroRuz);
    // Two nines and five jacks among the filler.
    DealAndLead(Hand({0x09, 0x19, 0x0B, 0x1B, 0x2B, 0x3B, 0x0B + 0x00}), 1);
    ASSERT_TRUE(Feed(103, srv::outCard(1, 0, 15, 0, {0x07, 0x17})));
    TapCard(0x19);
    EXPECT_EQ(RaisedCards(), Bytes({0x09, 0x19})) << "both nines for a pair of sevens";
    Tap("btn_hint"); // the hint raises exactly one candidate, whatever was raised
    EXPECT_EQ(RaisedCards().size(), 2u);
}

TEST_F(DBTable, TheHintWalksTheCandidatesAndPassesWhenThereAreNone) {
    Build(kRaroRuz);
    DealAndLead(Hand({}), 1);
    ASSERT_TRUE(Feed(103, srv::outCard(1, 0, 15, 0, {0x0C})));
    const int candidates = scene->GetHints().searchCount;
    ASSERT_GT(candidates, 1);
    Tap("btn_hint");
    const Bytes first = RaisedCards();
    EXPECT_EQ(scene->GetHintIndex(), 1);
    Tap("btn_hint");
    EXPECT_NE(RaisedCards(), first);
    EXPECT_TRUE(Enabled("btn_out"));
    EXPECT_TRUE(frame.sent.empty());
}

TEST_F(DBTable, APartnersPlaysShrinkItsShownCardsOnceIAmOut) {
    Build(kRaroRuz);
    DealAndLead(Hand({}), 0);
    ASSERT_TRUE(Feed(106, sksrv::friendCards({0x05, 0x15, 0x25})));
    EXPECT_EQ(Children(Find("FriendCards")), 3u);
    // I go out with everything.
    ASSERT_TRUE(Feed(103, srv::outCard(0, 3, 15, 1, Row())));
    EXPECT_TRUE(Row().empty());
    EXPECT_TRUE(Visible(Player(0, "hint_order")));
    ASSERT_TRUE(Feed(103, srv::outCard(2, 1, 15, 0, {0x15})));
    EXPECT_EQ(scene->GetFriendCount(), 2);
    EXPECT_EQ(Children(Find("FriendCards")), 2u);
}

TEST_F(DBTable, TheLeftCardsLieOpenAndCloseTheNoBombPanel) {
    Build(kRaroRuz);
    DealAndLead(Hand({}), 0);
    const uint8_t ask[4] = {1, 0, 0, 0};
    ASSERT_TRUE(Feed(113, sksrv::nobombNotify(ask)));
    Bytes hands[4] = {{}, {0x01, 0x02}, {}, {0x03}};
    ASSERT_TRUE(Feed(107, sksrv::leftCards(hands, 3)));
    EXPECT_FALSE(Shown("Panel_NoBomb"));
    EXPECT_EQ(Children(Find("LeftCards1")), 2u);
    EXPECT_EQ(Children(Find("LeftCards3")), 1u);
    EXPECT_TRUE(Row().empty());
    EXPECT_TRUE(Played("Game/RaroRuz_DoubleBuckle/Female/balance_double.mp3"));
}

// A hand from the lead to the last pass: the recorder counts what is not yet seen, the own hand in
// every region, other players' plays only in PingYang.
TEST_F(DBTable, TheCardRecorderCountsAfterAScriptedHand) {
    for (int channel : {kPingYang, kRaroRuz}) {
        SCOPED_TRACE(channel);
        Build(channel);
        const uint32_t mode = channel == kPingYang ? 1 : 0;
        const Bytes hand = Hand({});
        DealAndLead(hand, 0, mode);
        // The own hand: four each of 3, 4, 6, 7, 9 and J and three queens.
        EXPECT_EQ(scene->GetRecorderCount(3), 4);
        EXPECT_EQ(scene->GetRecorderCount(12), 5);
        EXPECT_EQ(scene->GetRecorderCount(5), 8);
        EXPECT_EQ(TextOf("board_recorder", "num_3"), "4");

        TapCard(0x03);
        Tap("btn_out");
        ASSERT_EQ(Sent(10).size(), 1u);
        ASSERT_TRUE(Feed(103, srv::outCard(0, 3, 15, 0, {0x03})));
        ASSERT_TRUE(Feed(103, srv::outCard(3, 2, 15, 0, {0x05})));
        ASSERT_TRUE(Feed(103, srv::outCard(2, 1, 15, 0, {0x4F})));
        ASSERT_TRUE(Feed(104, sksrv::passCard(0, 1, 15, false)));
        ASSERT_TRUE(Feed(104, sksrv::passCard(3, 0, 15, false)));
        ASSERT_TRUE(Feed(103, srv::outCard(3, 2, 15, 0, {0x4F})));

        const bool seen = channel == kPingYang;
        const std::pair<int, int> expected[] = {{3, 4}, {5, seen ? 7 : 8}, {15, seen ? 0 : 2}, {14, 2}, {12, 5}};
        for (auto [face, count] : expected) {
            EXPECT_EQ(scene->GetRecorderCount(face), count) << "face " << face;
            EXPECT_EQ(TextOf("board_recorder", ("num_" + std::to_string(face)).c_str()), std::to_string(count))
                << "face " << face;
        }
    }
}

TEST_F(DBTable, TheRecorderBoardFoldsAndUnfolds) {
    Build(kRaroRuz);
    EXPECT_TRUE(Shown("board_recorder")) << "shown in the first rounds";
    Tap("btn_recorderup1");
    EXPECT_FALSE(Shown("board_recorder"));
    EXPECT_TRUE(Shown("btns_down"));
    Tap("btns_board");
    EXPECT_TRUE(Shown("board_recorder"));
    EXPECT_FALSE(Shown("btns_down"));
}

// The no-bomb question: the asked players' rows, the own answer sent, and the server closing it.
std::string Message(gx::Node* panel, const char* row) {
    auto* text = dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(TLSeekNodeByName(panel, row), "message"));
    return text ? text->getString() : "<none>";
}

TEST_F(DBTable, TheNoBombChoiceIsShownAndSent) {
    Build(kRaroRuz, 0);
    Deal(Hand({}));
    const uint8_t ask[4] = {1, 0, 1, 1};
    ASSERT_TRUE(Feed(113, sksrv::nobombNotify(ask)));
    EXPECT_EQ(scene->GetGameState(), kStateNoBomb);
    EXPECT_TRUE(Shown("Panel_NoBomb"));
    EXPECT_TRUE(Shown("Panel_NoBomb", "player0"));
    EXPECT_TRUE(Shown("Panel_NoBomb", "player1"));
    EXPECT_NE(Message(Find("Panel_NoBomb"), "player0").find("player0"), std::string::npos) << Message(Find("Panel_NoBomb"), "player0");
    EXPECT_NE(Message(Find("Panel_NoBomb"), "player1").find("player3"), std::string::npos) << "the last asked wins the row";
    EXPECT_TRUE(Shown("btn_nobomb"));
    EXPECT_TRUE(Shown("Panel_NoBomb", "btn_continue"));

    Tap("Panel_NoBomb", "btn_continue");
    ASSERT_EQ(Sent(40).size(), 1u);
    EXPECT_EQ(Sent(40)[0].data, Bytes({0}));
    EXPECT_TRUE(Shown("Panel_NoBomb")) << "the panel waits for the server";
    EXPECT_FALSE(Shown("btn_nobomb"));
    ASSERT_TRUE(Feed(114, {}));
    EXPECT_FALSE(Shown("Panel_NoBomb"));

    ASSERT_TRUE(Feed(113, sksrv::nobombNotify(ask)));
    Tap("btn_nobomb");
    ASSERT_EQ(Sent(40).size(), 2u);
    EXPECT_EQ(Sent(40)[1].data, Bytes({1}));
    EXPECT_FALSE(Shown("Panel_NoBomb")) << "declaring closes it at once";
    EXPECT_EQ(Message(Find("Panel_NoBomb"), "player0"), "");
}

TEST_F(DBTable, AnAskedOtherPlayerGetsARowButNoButtons) {
    Build(kRaroRuz, 0);
    Deal(Hand({}));
    const uint8_t ask[4] = {0, 1, 0, 0};
    ASSERT_TRUE(Feed(113, sksrv::nobombNotify(ask)));
    EXPECT_TRUE(Shown("Panel_NoBomb", "player0"));
    EXPECT_FALSE(Shown("btn_nobomb"));
    EXPECT_FALSE(Shown("Panel_NoBomb", "btn_continue"));
}

TEST_F(DBTable, TrusteeShowsTheMarkAndTheOwnCancelPanel) {
    Build(kRaroRuz);
    DealAndLead(Hand({}), 0);
    ASSERT_TRUE(Feed(105, sksrv::setTrustee(true, 0)));
    EXPECT_TRUE(Shown("Panel_Trustee"));
    EXPECT_TRUE(Visible(Player(0, "board_trustee")));
    Tap("Panel_Trustee");
    ASSERT_EQ(Sent(30).size(), 1u);
    EXPECT_EQ(Sent(30)[0].data, Bytes({0}));
    ASSERT_TRUE(Feed(105, sksrv::setTrustee(true, 2)));
    EXPECT_TRUE(Visible(Player(2, "board_trustee")));
}

TEST_F(DBTable, WithoutRulesThePlayIsShownButNothingIsOffered) {
    Build(kPingYang);
    DealAndLead(Hand({}), 1, 0); // PingYang with mode 0 makes no rule set
    ASSERT_EQ(scene->GetLogic(), nullptr);
    ASSERT_TRUE(Feed(103, srv::outCard(1, 0, 15, 0, {0x0D})));
    EXPECT_EQ(OutCards(1), 1u);
    TapCard(Row().front());
    Tap("btn_out");
    EXPECT_TRUE(frame.sent.empty()) << "no play and no automatic pass without rules";
}

// The pile's flight targets carry no tag, as a light index of -1 (none yet, or a round reset) names no
// card: clearing "the light card" then must leave them where they are.
TEST_F(DBTable, NoLightCardTakesNothingOfThePile) {
    const struct {
        const char* what;
        std::function<void()> act;
    } cases[] = {
        {"a looker's refresh before a deal",
         [this] {
             frame.lookon = true;
             scene->RefreshPlayerView();
         }},
        {"the cards left before a deal",
         [this] {
             const Bytes hands[4];
             ASSERT_TRUE(Feed(doublebuckle::SUB_S_LEFT_CARDS, sksrv::leftCards(hands, 0)));
         }},
        {"a deal overtaken by a reset",
         [this] {
             Bytes hands[4];
             const uint8_t counts[4] = {27, 27, 27, 27};
             ASSERT_TRUE(Feed(100, srv::dispatchCard(0x21, 30, 1, 3, 0, hands, counts)));
             stage.advance(0.1);
             scene->ResetData();
             stage.advance(1.0);
         }},
    };
    for (const auto& c : cases) {
        Build(kRaroRuz);
        c.act();
        for (int v = 0; v < 4; ++v)
            EXPECT_NE(Find("board_dispatch", ("toPos" + std::to_string(v)).c_str()), nullptr)
                << c.what << " " << v;
    }
}

} // namespace
} // namespace dbtest
