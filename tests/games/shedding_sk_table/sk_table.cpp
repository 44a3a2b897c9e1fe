// The RazevUrud SK table as the frame drives it: building, the deal with its deck and turned card, plays
// and passes, the tap and slide selection, the partner's cards, the bomb-line counters, the result panel
// and entry in every status.
#include "tests/games/shedding_sft_table/sft_probe.h"

#include "engine/random.h"
#include "engine/sprite.h"
#include "games/shedding/razevurud_sk/razevurud_sk_register.h"
#include "games/shedding/razevurud_sk/razevurud_sk_scene.h"
#include "tests/support/layout_check.h"
#include "tests/support/razevurud_sk_records.h"
#include "tests/support/scripted_random.h"

namespace sfttest {
namespace {

namespace sk = qmtest::cssk;
using CSSK::GameScene;

// K, T 9 8 7 6 5, 3 3.
const Cards kHand = {0x0D, 0x0A, 0x19, 0x28, 0x37, 0x06, 0x15, 0x03, 0x13};

// The scene under test is reached twice: through the base pointer of the shared fixture for rows
// and messages, and through the typed pointer for what only this game has. Each test calls BuildSk
// first; most then call Deal, which brings the table into the playing phase.
class SkTable : public SftTable {
protected:
    // A failed ASSERT leaves only this helper, not the test that called it, so a wrong scene type
    // would still let the test run on with a null pointer.
    void BuildSk(uint16_t me = 0, uint8_t status = US_PLAYING, uint32_t rule = 0) {
        Build(CSSK::kKindID, me, status, rule, &CSSK::registerGameKinds);
        scene = dynamic_cast<GameScene*>(base);
        ASSERT_NE(scene, nullptr);
    }
    // The data is copied because the frame hands over a writable buffer. An empty record goes in
    // as a null pointer with size 0. The last argument is the expected return value, and a message
    // can be taken and still be refused for its content.
    void FeedSk(uint16_t sub, const Bytes& data, bool taken = true) {
        Bytes copy = data;
        EXPECT_EQ(base->OnSocketRead(200, sub, copy.empty() ? nullptr : copy.data(),
                                     static_cast<uint16_t>(copy.size())),
                  taken)
            << "sub " << sub;
    }
    // Config, the deal with `hand` for the own chair (27 for the others) and the first out; `first` leads.
    void Deal(const Cards& hand, uint16_t first, bool firstOut = true) {
        // The config comes before the deal because the deal takes its speeds from it. These are
        // short enough for the whole deal to finish within the one second advanced below. The last
        // value is the delay before the result panel.
        FeedSk(117, sk::config(0.05f, 0.001f, 0.01f, 20, 2.5f));
        sk::PerChair<Cards> hands;
        hands[me_] = hand;
        sk::PerChair<uint8_t> counts{27, 27, 27, 27};
        // The own count has to follow the given hand, which is usually much shorter than 27.
        counts[me_] = static_cast<uint8_t>(hand.size());
        FeedSk(113, sk::dispatch(17, 0x23, first, hands, &counts));
        stage.advance(1.0);
        // Without the first out the table stays short of the playing phase and shows no play
        // buttons.
        if (firstOut) FeedSk(115, sk::firstOut(20));
    }
    // The player before the own chair plays `cards`; the own turn follows.
    void PlayBeforeMe(const Cards& cards) {
        // Turns run downwards through the chairs: 0, 3, 2, 1 and back to 0. For own chair 0 the
        // player before is therefore chair 1.
        sk::OutCard m;
        m.cards = cards;
        m.player = Chair(1);
        m.current = me_;
        FeedSk(101, sk::outCard(m));
    }
    void Slide(int from, int to) {
        gxtest::drag(CardPoint(from), CardPoint(to), 12);
        stage.advance(0.2);
    }
    // This orders by the raw byte and not by card value. It serves to compare sets of raised
    // cards, so the case tables can list them in whatever order reads best.
    static Cards Sorted(Cards c) {
        std::sort(c.begin(), c.end());
        return c;
    }
    // This is the same object as the base pointer and is set by BuildSk. It is looked up anew with
    // each build, so a pointer kept from an earlier loop round must not be used.
    GameScene* scene = nullptr;
};

// No scene is built here. The test gathers the node names for all four seats and checks them
// against the layout in one go, so one run reports on the complete list.
TEST(SkLayout, EveryNameTheTableLooksUpIsThere) {
    gxtest::TestStage stage;
    std::vector<gxtest::NameLookup> names;
    for (const char* n :
         {"Panel_Bg/btn_voice", "Panel_Bg/btn_lucky", "Panel_Bg/nodeTurnScore/num_turnScore", "Panel_Bg/btn_ready",
          "Panel_Players/layer_firstscore/num_firstscore0", "Panel_Players/layer_firstscore/num_firstscore2",
          "Panel_Players/chat_msg0", "Panel_Players/chat_msg3", "Panel_CardBoards/HandCards",
          "Panel_CardBoards/FriendCards", "Panel_CardBoards/board_dispatch/toPos0", "board_dispatch/toPos3",
          "Panel_CardBoards/CentreBG/Close", "Panel_CardBoards/LineSum", "Btns_CardShot/btn_out",
          "Btns_CardShot/btn_pass", "Btns_CardShot/btn_hint", "Btns_CardSort/btn_sortvalue",
          "Btns_CardSort/btn_sortcount", "Panel_Result/num_basescore", "Panel_Result/word_basescore",
          "Panel_Result/icon_restype", "Panel_Result/count_down", "Panel_Result/btn_continue",
          "Panel_Result/btn_quit", "Panel_Result/btn_exit_change", "Panel_Result/btn_share", "Panel_Trustee"})
        names.push_back(gxtest::seek(n));
    for (int l = 4; l <= 12; ++l)
        names.push_back(gxtest::seek("Panel_CardBoards/LineSumNode/num_" + std::to_string(l)));
    for (int i = 0; i < 4; ++i) {
        const std::string d = std::to_string(i);
        for (const char* n : {"OutCards", "LeftCards", "drawn_card", "FirstOut"})
            names.push_back(gxtest::seek("Panel_CardBoards/" + std::string(n) + d));
        names.push_back(gxtest::seek("CentreBG/nickname" + d));
        for (int l = 4; l <= 12; ++l)
            names.push_back(gxtest::seek("CentreBG/play" + d + "/num" + std::to_string(l)));
        const std::string row = "Panel_Result/player" + d;
        for (const char* n :
             {"img_head", "img_order", "text_nick", "num_GameScore", "num_GongXian", "num_Gold", "icon_bankrupt"})
            names.push_back(gxtest::seek(row + "/" + n));
        const std::string seat = "Panel_Players/Player" + d;
        for (const char* n : {"img_head/bg_timer/num_timer", "btn_head", "nick", "icon_coin", "num_coin",
                              "icon_ready", "icon_pass", "hint_order", "board_trustee", "gxnum", "score_total",
                              "bomb_bonus"})
            names.push_back(gxtest::seek(seat + "/" + n));
        // Seat 0 is the own seat at the bottom. Its cards lie open, so it has no card back and no
        // count of cards left.
        if (i > 0) {
            names.push_back(gxtest::seek(seat + "/cardback"));
            names.push_back(gxtest::seek(seat + "/num_cardleft"));
        }
    }
    EXPECT_TRUE(gxtest::layoutHasNames("Game/RazevUrudSK/RazevUrudSK.csb", names));
}

TEST_F(SkTable, BuildsTheTableOfKind82InsideTheFrame) {
    BuildSk();
    EXPECT_EQ(frame.commParent, scene->GetLayout());
    EXPECT_EQ(frame.commAnchor, Find("Panel_Bg"));
    // The panels a round brings up later must all be hidden on a table that has just been built,
    // whatever state the layout file stores them in.
    for (const char* hidden : {"btn_ready", "nodeTurnScore", "Btns_CardSort", "Btns_CardShot", "Panel_Result",
                               "Panel_Trustee", "board_dispatch", "CentreBG"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    // The journal holds everything played since the build, so the search accepts the music at any
    // position and does not depend on which other sounds came first.
    bool music = false;
    for (const auto& e : gx::Audio::instance().journal())
        music = music ||
                (e.kind == gx::AudioEvent::Kind::PlayMusic && e.path == "Game/RazevUrudSK/background.mp3");
    EXPECT_TRUE(music);
    // The bomb board opens from the line counters and closes again.
    scene->onButtonCmd(GameScene::CMD_BOMB_BOARD);
    EXPECT_TRUE(Shown("CentreBG"));
    scene->onButtonCmd(GameScene::CMD_BOMB_BOARD_CLOSE);
    EXPECT_FALSE(Shown("CentreBG"));
}

// The own chair is 1 here, so table chairs and seats on the screen differ. A mix-up of the two
// would pass unseen with own chair 0.
TEST_F(SkTable, DealsTheDeckWithItsTurnedCardAndTheHandByValue) {
    BuildSk(1);
    FeedSk(117, sk::config(0.05f, 0.001f, 0.01f, 20, 2.5f));
    FeedSk(111, sk::drawCard({0x01, 0x12, 0x23, 0x34}));
    gx::Node* boards = Find("Panel_CardBoards");
    sk::PerChair<Cards> hands;
    hands[1] = kHand;
    // Clearing the journal first makes sure the dealing sound found below comes from this deal and
    // not from the drawn cards before it.
    ClearSounds();
    const sk::PerChair<uint8_t> counts{27, 9, 27, 27};
    // The record names deck position 5 as the turned card and chair 1 as the leader. The own count
    // is 9, matching the hand.
    FeedSk(113, sk::dispatch(5, 0x23, 1, hands, &counts));
    EXPECT_EQ(scene->GetLocalPhase(), sft::kPhaseDealing);
    EXPECT_EQ(scene->GetGameStatus(), sft::kStatusPlay);
    EXPECT_TRUE(Played("Game/RazevUrudSK/Common/dispathCard.mp3"));
    gx::Node* deck = Find("board_dispatch");
    // Each card of the deck carries its position as its tag. Two decks of 54 give tags 0 to 107,
    // so finding 107 shows that the deck is complete.
    ASSERT_NE(deck->getChildByTag(107), nullptr);
    auto* turned = dynamic_cast<Poker*>(deck->getChildByTag(5));
    ASSERT_NE(turned, nullptr);
    EXPECT_EQ(turned->getCardData(), 0x23);
    // The others lie face down: the back picture alone.
    auto* down = dynamic_cast<gx::Sprite*>(deck->getChildByTag(6));
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->getTexturePath(), "card/cardback.png");
    EXPECT_EQ(down->getChildrenCount(), 0u);
    // A touch while dealing is taken and does nothing.
    EXPECT_TRUE(scene->onTouchBegan(nullptr, nullptr));
    EXPECT_TRUE(Raised().empty());
    stage.advance(1.0);
    // The hand lies by value, the turned card at the leader's first-out mark.
    EXPECT_EQ(HandRow(), Cards({0x0D, 0x0A, 0x19, 0x28, 0x37, 0x06, 0x15, 0x13, 0x03}));
    EXPECT_EQ(scene->GetSortMode(), 1);
    EXPECT_NE(boards->getChildByTag(GameScene::kTurnedTag), nullptr);

    FeedSk(115, sk::firstOut(20));
    EXPECT_EQ(scene->GetLocalPhase(), sft::kPhasePlaying);
    EXPECT_FALSE(Shown("board_dispatch"));
    EXPECT_FALSE(Shown("nodeTurnScore"));
    EXPECT_TRUE(Shown("Btns_CardShot"));
    EXPECT_TRUE(Shown("Btns_CardSort"));
    // Out is off because no card is raised, and pass is off because the leader has nothing on the
    // table to let stand.
    EXPECT_FALSE(Enabled("Btns_CardShot", "btn_out"));
    EXPECT_FALSE(Enabled("Btns_CardShot", "btn_pass"));
    // The clock gives the table chair, which is 1 for the own player here, and not the seat on the
    // screen, which would be 0.
    EXPECT_EQ(scene->GetClockChair(), 1);
    EXPECT_GT(scene->GetHints().cbSearchCount, 0);
    EXPECT_EQ(TextOf(SeatPart(1, "num_cardleft")), "27");
    EXPECT_TRUE(Visible(SeatPart(1, "cardback")));

    // The other copy of the turned card: both marks go after the record's seconds.
    FeedSk(118, sk::otherSameCard(1, 3, 0x23, 2));
    EXPECT_EQ(scene->GetOtherSameChair(1), 3);
    EXPECT_NE(boards->getChildByTag(GameScene::kOtherSameTag), nullptr);
    stage.advance(2.5);
    EXPECT_EQ(boards->getChildByTag(GameScene::kOtherSameTag), nullptr);
    EXPECT_EQ(boards->getChildByTag(GameScene::kTurnedTag), nullptr);
}

// The other copy's record with a chair of none (the card then as a server leaves it, 0 or the turned
// card) shows no copy, and the turned card of the deal still goes after the record's seconds.
TEST_F(SkTable, AnOtherCopyWithNoChairStillTakesTheTurnedCardAway) {
    struct Case {
        const char* what;
        int32_t a, b;
        uint8_t card;
    };
    // A chair of none is sent as -1. The cases take away the holder, the leader and then both,
    // since a check of one chair alone would still use the other as an index.
    for (const Case& c : {Case{"no holder", 1, -1, 0x23}, Case{"no leader", -1, 3, 0x23},
                          Case{"neither, card 0", -1, -1, 0}}) {
        SCOPED_TRACE(c.what);
        BuildSk(1);
        Deal(kHand, 1);
        gx::Node* boards = Find("Panel_CardBoards");
        // The turned card has to be there before the record arrives; otherwise its absence at the
        // end would prove nothing.
        ASSERT_NE(boards->getChildByTag(GameScene::kTurnedTag), nullptr);
        FeedSk(118, sk::otherSameCard(c.a, c.b, c.card, 2));
        EXPECT_EQ(boards->getChildByTag(GameScene::kOtherSameTag), nullptr);
        stage.advance(2.5);
        EXPECT_EQ(boards->getChildByTag(GameScene::kTurnedTag), nullptr);
        EXPECT_TRUE(frame.sent.empty());
    }
}

TEST_F(SkTable, EachDealStepMovesACardAndThenWaitsAndTheTurnedCardShowsOnArrival) {
    BuildSk(0);
    // Half a second a step, 0.02 s in flight; the card at deck position 2 is turned.
    FeedSk(117, sk::config(0.02f, 0.5f, 0.5f, 20, 2.5f));
    sk::PerChair<Cards> hands;
    hands[0] = kHand;
    const sk::PerChair<uint8_t> counts{9, 27, 27, 27};
    // The turned card sits at deck position 2 so that its arrival falls in the middle of the deal,
    // where the checks at 1.01 and 1.05 s can tell flight from arrival.
    FeedSk(113, sk::dispatch(2, 0x23, 0, hands, &counts));
    gx::Node* deck = Find("board_dispatch");
    gx::Node* boards = Find("Panel_CardBoards");
    const struct {
        double at; // seconds since the deal
        size_t inHand;
        bool deckCard1Gone, turnedShown;
        int sortMode;
    } steps[] = {
        {0.05, 1, false, false, 0}, // the first card at once: into the hand, off the deck
        {0.55, 2, true, false, 0},
        {1.01, 3, true, false, 0},  // deck card 2 is in flight
        {1.05, 3, true, true, 0},   // and has arrived: its copy lies at the leader's mark
        {4.05, 9, true, true, 0},   // the last card, at 8 steps
        {4.55, 9, true, true, 1},   // the hand is laid by value one step later
    };
    double now = 0;
    for (const auto& s : steps) {
        // The times in the table count from the deal, while the stage advances by a difference,
        // hence the subtraction. The rows must stay in ascending order.
        stage.advance(s.at - now);
        now = s.at;
        // The hand's count rises when a card starts, not when it lands: at 1.01 s it is already 3,
        // while the copy of the turned card is not yet shown.
        EXPECT_EQ(base->HandRow().m_cbCardCount, s.inHand) << s.at;
        EXPECT_EQ(deck->getChildByTag(0), nullptr) << s.at;
        EXPECT_EQ(deck->getChildByTag(1) == nullptr, s.deckCard1Gone) << s.at;
        EXPECT_EQ(boards->getChildByTag(GameScene::kTurnedTag) != nullptr, s.turnedShown) << s.at;
        EXPECT_EQ(scene->GetSortMode(), s.sortMode) << s.at;
    }
}


// The voice draw is taken for each play, even where it cannot change the outcome. A link speaks
// even on a 9. A single speaks on 0 and stays quiet on 7. A bomb on a single speaks on 6 and uses
// a second draw to choose its recording.
TEST_F(SkTable, EveryPlayDrawsOnceForItsVoiceALinkToo) {
    BuildSk(0);
    Deal(kHand, 1);
    // Chair 1 is a man, chair 2 a woman; each play's draws, the first one deciding whether a voice plays.
    const struct {
        const char* what;
        uint16_t player;
        Cards cards;
        std::vector<long> draws;
        std::vector<std::string> sounds;
    } plays[] = {
        {"a link speaks whatever it draws", 1, {0x03, 0x14, 0x25, 0x36, 0x07}, {9},
         {"Game/RazevUrudSK/Male/Straight.mp3"}},
        {"the next play draws anew", 2, {0x09}, {0}, {"Game/RazevUrudSK/Female/cardtype/single_9.mp3"}},
        {"a draw above 6 keeps a single quiet", 3, {0x0A}, {7}, {}},
        {"a bomb on a single draws its variant as well", 1, {0x0B, 0x1B, 0x2B, 0x3B}, {6, 1},
         {"Game/RazevUrudSK/Male/bomb_2.mp3"}},
    };
    // One script for the whole trick: a play that skipped its draw would leave the next one the wrong draw.
    std::vector<long> script;
    // The lists join into 9, 0, 7, 6, 1. If the link took no draw, the next single would get the 9
    // and stay silent, and the test would notice.
    for (const auto& p : plays)
        script.insert(script.end(), p.draws.begin(), p.draws.end());
    // The scripted numbers replace the random source while this object lives, so it has to be
    // created after the deal, which must not use up any of them.
    qmtest::InstalledRandom draws(script);
    size_t drawn = 0;
    for (const auto& p : plays) {
        drawn += p.draws.size();
        ClearSounds();
        sk::OutCard m;
        m.cards = p.cards;
        m.player = p.player;
        // Adding 3 modulo 4 is one step down through the chairs without going below zero: after
        // chair 1 comes 0, after 2 comes 1.
        m.current = static_cast<uint16_t>((p.player + 3) % 4);
        FeedSk(101, sk::outCard(m));
        EXPECT_EQ(Effects(), p.sounds) << p.what;
        // The number of draws is checked as a running total of 1, 2, 3 and 5, so an extra draw is
        // caught at the play that made it.
        EXPECT_EQ(draws.drawn(), drawn) << p.what;
    }
}

// This plays one trick through from chair 0. The messages the client sends are told apart by their
// sub: 1 is a play and 2 is a pass. The table itself changes only when the server's records come
// in.
TEST_F(SkTable, PlaysPassesAndTricks) {
    BuildSk(0);
    Deal(kHand, 0);
    // The leader cannot pass.
    scene->onButtonCmd(sft::TableScene::CMD_PASS);
    EXPECT_TRUE(frame.of(2).empty());
    TapCard(IndexOf(0x0D));
    EXPECT_EQ(Raised(), Cards({0x0D}));
    scene->onButtonCmd(sft::TableScene::CMD_OUT);
    ASSERT_EQ(frame.of(1).size(), 1u);
    // A play goes out as a count byte followed by the cards.
    EXPECT_EQ(frame.of(1)[0].data, Bytes({1, 0x0D}));
    // The turn is given up as soon as the play is sent, which keeps a second press from sending
    // another one before the server answers.
    EXPECT_EQ(scene->GetCurrentUser(), sft::kNoChair);

    sk::OutCard mine;
    mine.cards = {0x0D};
    mine.player = 0;
    mine.current = 3;
    mine.turnScore = 10;
    mine.tribute = {4, 0, 0, -4};
    FeedSk(101, sk::outCard(mine));
    // The card leaves the hand with the server's record and not with the button press, so the hand
    // goes from 9 to 8 only here.
    EXPECT_EQ(scene->GetHandCount(), kHand.size() - 1);
    EXPECT_EQ(OutRow(0), Cards({0x0D}));
    EXPECT_EQ(TextOf(SeatPart(0, "gxnum")), "4");
    EXPECT_FALSE(Shown("nodeTurnScore"));
    EXPECT_EQ(scene->GetClockChair(), 3);

    // A bomb of four sixes from chair 3 with its line.
    sk::OutCard bomb;
    bomb.cards = {0x06, 0x16, 0x26, 0x36};
    bomb.player = 3;
    bomb.current = 2;
    bomb.line = 4;
    FeedSk(101, sk::outCard(bomb));
    EXPECT_EQ(scene->GetCardCount(3), 23);
    EXPECT_EQ(TextOf(SeatPart(scene->GetCardCount(3) ? 3 : 3, "num_cardleft")), "23");
    EXPECT_NE(base->OutRow(3).m_pCardLayout->getChildByName("line_num"), nullptr);
    // The arguments are whether the trick ends, who is next, who passed, the trick's score and the
    // seconds. Chair 2 passes here and chair 1 is next.
    FeedSk(102, sk::passCard(false, 1, 2, 0, 15));
    EXPECT_TRUE(Visible(SeatPart(2, "icon_pass")));
    FeedSk(102, sk::passCard(false, 0, 1, 0, 15));
    EXPECT_EQ(scene->GetCurrentUser(), 0);
    EXPECT_TRUE(Shown("Btns_CardShot"));
    EXPECT_TRUE(Enabled("Btns_CardShot", "btn_pass"));
    // Nothing in the hand beats the bomb: the hint passes.
    EXPECT_EQ(scene->GetHints().cbSearchCount, 0);
    scene->onButtonCmd(sft::TableScene::CMD_HINT);
    // This is the first pass sent in the test, as the leader's attempt above was refused. The
    // message has no payload.
    EXPECT_EQ(frame.of(2).size(), 1u);
    EXPECT_TRUE(frame.of(2)[0].data.empty());

    // The trick is over: the rows clear and chair 3 leads.
    FeedSk(102, sk::passCard(true, 3, 0, 25, 15));
    EXPECT_EQ(scene->GetTurnCount(), 0);
    EXPECT_TRUE(OutRow(3).empty());
    EXPECT_EQ(TextOf("nodeTurnScore", "num_turnScore"), "25");
    EXPECT_FALSE(Shown("nodeTurnScore"));
    EXPECT_EQ(scene->GetClockChair(), 3);

    // A play that comes back to its player empties the table; he leads again.
    sk::OutCard again;
    again.cards = {0x04};
    again.player = 3;
    // Naming the player himself as the next one is how the record says that nobody is left to
    // answer.
    again.current = 3;
    FeedSk(101, sk::outCard(again));
    EXPECT_EQ(scene->GetCurrentUser(), 3) << "he keeps the turn";
    EXPECT_EQ(scene->GetTurnCount(), 0);
}

// On the own turn a tap looks for the group of the tapped value that answers the table. The size
// comes from the table, so a 9 raises one, two or three nines. With no fitting group just the
// tapped card flips. When leading, the whole group of that value is raised.
TEST_F(SkTable, ATapGrowsIntoTheGroupThatAnswersTheTable) {
    // 9 9 9 (three colours), 6 6 6 6, 4 4, 3.
    const Cards hand = {0x29, 0x19, 0x09, 0x06, 0x16, 0x26, 0x36, 0x04, 0x14, 0x03};
    const struct {
        const char* what;
        Cards table; // empty: the own player leads
        uint8_t tapped;
        Cards raised;
    } cases[] = {
        {"a 9 against a single 8 raises one 9, the first in the row", {0x18}, 0x09, {0x29}},
        {"a 9 against a pair of tens only flips the 9", {0x0A, 0x1A}, 0x09, {0x09}},
        {"a 9 against a lower triple raises three", {0x07, 0x17, 0x27}, 0x09, {0x09, 0x19, 0x29}},
        {"leading, a 6 raises the four sixes", {}, 0x16, {0x06, 0x16, 0x26, 0x36}},
        {"leading, a 4 raises the pair", {}, 0x14, {0x04, 0x14}},
        {"leading, the single 3 flips alone", {}, 0x03, {0x03}},
        {"a 6 against a lower four-card bomb raises the four sixes", {0x05, 0x15, 0x25, 0x35}, 0x26,
         {0x06, 0x16, 0x26, 0x36}},
        // Nothing in the hand answers it, so the tap ends in a pass that lowers the flipped 6.
        {"a 6 against a five-card bomb raises no group and passes", {0x05, 0x15, 0x25, 0x35, 0x05}, 0x26, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BuildSk(0);
        // For an empty table the own chair leads. Otherwise the player before it leads, so that
        // his play hands the turn over.
        Deal(hand, c.table.empty() ? 0 : Chair(1));
        if (!c.table.empty()) PlayBeforeMe(c.table);
        ASSERT_EQ(scene->GetCurrentUser(), 0);
        // The count is taken before the tap so that only a pass sent by this tap is measured, even
        // if the frame still holds messages from earlier rounds.
        const size_t passes = frame.of(2).size();
        TapCard(IndexOf(c.tapped));
        EXPECT_EQ(Raised(), Sorted(c.raised));
        // An empty expectation stands for the case that ends in a pass, so exactly that case must
        // send one and the others none.
        EXPECT_EQ(frame.of(2).size() - passes, c.raised.empty() ? 1u : 0u);
    }
}

TEST_F(SkTable, ATapOffTurnFlipsOnlyTheCardAndAMissLowersAll) {
    const Cards hand = {0x29, 0x19, 0x09, 0x04, 0x14, 0x03};
    BuildSk(0);
    // Chair 2 leads, so it is not the own turn. Tapping one of two fours then leaves the other
    // down, where the own turn would have raised the pair.
    Deal(hand, Chair(2));
    TapCard(IndexOf(0x14));
    EXPECT_EQ(Raised(), Cards({0x14}));
    TapCard(IndexOf(0x09));
    EXPECT_EQ(Raised(), Cards({0x09, 0x14}));
    // This point lies away from the hand row, so the tap hits no card.
    gxtest::tap(gx::Vec2(5.f, 700.f));
    stage.advance(0.2);
    EXPECT_TRUE(Raised().empty());
    EXPECT_TRUE(frame.of(2).empty());
}

// A slide of five cards or more on the own turn is passed to the search, which keeps the part that
// answers the table. In the first case T 9 8 7 6 5 is slid against a link up to 8, and the ten
// drops out because 5 to 9 already beats it.
TEST_F(SkTable, ASlideBecomesThePlayTheSearchOffers) {
    const struct {
        const char* what;
        Cards hand;
        Cards table;
        // The indexes count along the sorted row from the left, starting at 0. In the first case
        // index 0 is the king, so 1 to 6 covers the ten down to the five.
        int from, to; // row indexes slid over
        Cards raised;
    } cases[] = {
        // K T 9 8 7 6 5 3 3: slide over T..5 against 4-5-6-7-8.
        {"six cards against a five-card link raise the lowest link that beats it", kHand,
         {0x34, 0x35, 0x36, 0x27, 0x38}, 1, 6, {0x06, 0x15, 0x19, 0x28, 0x37}},
        // s 9 9 9 9 3: slide over all against a single 8.
        {"a bomb in the slide answers a single", {0x4E, 0x09, 0x19, 0x29, 0x39, 0x03}, {0x18}, 0, 5,
         {0x09, 0x19, 0x29, 0x39}},
        // Four cards are too few to search: they only flip.
        {"four slid cards flip as they are", kHand, {0x34, 0x35, 0x36, 0x27, 0x38}, 1, 4,
         {0x0A, 0x19, 0x28, 0x37}},
        // The search finds nothing that beats: nothing is raised.
        {"a slide that holds no answer raises nothing", kHand, {0x31, 0x32, 0x33, 0x34, 0x35}, 1, 6, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BuildSk(0);
        Deal(c.hand, Chair(1));
        // The table play comes before the slide, since both the turn and the search depend on what
        // lies there.
        PlayBeforeMe(c.table);
        ASSERT_EQ(scene->GetCurrentUser(), 0);
        Slide(c.from, c.to);
        EXPECT_EQ(Raised(), Sorted(c.raised));
    }
}

TEST_F(SkTable, TheHintRaisesAnswersInTurnAndOutSendsThemSorted) {
    BuildSk(0);
    Deal(kHand, Chair(1));
    PlayBeforeMe({0x34, 0x35, 0x36, 0x27, 0x38});
    // The hints are worked out when the turn arrives, before the button is pressed, and the button
    // then only walks through them.
    ASSERT_GT(scene->GetHints().cbSearchCount, 0);
    scene->onButtonCmd(sft::TableScene::CMD_HINT);
    EXPECT_EQ(Raised().size(), 5u);
    EXPECT_TRUE(Enabled("Btns_CardShot", "btn_out"));
    scene->onButtonCmd(sft::TableScene::CMD_OUT);
    ASSERT_EQ(frame.of(1).size(), 1u);
    const Bytes sent = frame.of(1)[0].data;
    // Six bytes are the count and the five cards of the link. Anything beyond the raised cards
    // would show up as a longer message.
    ASSERT_EQ(sent.size(), 6u);
    EXPECT_EQ(sent[0], 5);
}

// A record that is too short returns false. A complete record with impossible content returns
// true, because the message was recognised, but it must still leave the table as it was. All cases
// run on one table, so a change that slipped through would also show in the cases after it.
TEST_F(SkTable, ShortAndOutOfRangeMessagesAreRefusedAndChangeNothing) {
    BuildSk(0);
    Deal(kHand, 0);
    sk::OutCard badChair;
    badChair.cards = {0x05};
    badChair.player = 4;
    sk::OutCard badCard;
    // The face F belongs to the big joker 0x4F only; with colour 6 the byte is not in the deck.
    badCard.cards = {0x6F};
    badCard.player = 3;
    sk::OutCard tooMany;
    tooMany.cards = {0x05};
    // The count is set apart from the list, so the record claims 28 cards while carrying one. It
    // has to be refused before 28 cards are read.
    tooMany.count = 28;
    tooMany.player = 3;
    sk::OutCard thrice;
    // Two decks hold each byte twice, so a third copy cannot be real even though every single byte
    // is a valid card.
    thrice.cards = {0x05, 0x05, 0x05};
    thrice.player = 3;
    const struct {
        const char* what;
        uint16_t sub;
        Bytes data;
        bool taken;
    } cases[] = {
        {"short play", 101, Cut(sk::outCard(badChair), 78), false},
        {"play from chair 4", 101, sk::outCard(badChair), true},
        {"play of a byte off the deck", 101, sk::outCard(badCard), true},
        {"play of 28 cards", 101, sk::outCard(tooMany), true},
        {"one byte three times in two decks", 101, sk::outCard(thrice), true},
        {"short pass", 102, Cut(sk::passCard(false, 3, 0, 0, 15), 18), false},
        {"pass by chair 7", 102, sk::passCard(false, 3, 7, 0, 15), true},
        {"short conclude", 103, Cut(sk::conclude({}), 325), false},
        {"short deal", 113, Cut(sk::dispatch(0, 0x23, 0, {}), 118), false},
        {"deal with the turned card past the deck", 113, sk::dispatch(108, 0x23, 0, {}), true},
        {"short config", 117, Cut(sk::config(0.1f, 0.1f, 0.1f, 20, 1.f), 28), false},
        {"config with a negative delay", 117, sk::config(0.1f, 0.1f, 0.1f, 20, -1.f), true},
        {"other same card of chair 5", 118, sk::otherSameCard(0, 5, 0x23, 1), true},
        {"short fried cards", 120, Cut(sk::friedCards({0x05}, 2), 29), false},
        {"fried cards of 28", 120, sk::friedCards({0x05}, 2, 28), true},
        {"short bomb counts", 121, Cut(sk::bombCount({}), 179), false},
        {"room scores outside a friend room", 112, sk::swapRoomScore({1, 2, 3, 4}), false},
        {"an unknown sub", 106, Bytes{1, 2, 3}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FeedSk(c.sub, c.data, c.taken);
        EXPECT_EQ(scene->GetHandCount(), kHand.size());
        EXPECT_EQ(scene->GetLocalPhase(), sft::kPhasePlaying);
        EXPECT_EQ(scene->GetCurrentUser(), 0);
        EXPECT_EQ(scene->GetTurnCount(), 0);
        EXPECT_EQ(scene->GetCardCount(3), 27);
        EXPECT_FALSE(Shown("Panel_Result"));
        // The delay is still the 2.5 set by Deal, so a config with one bad value must be dropped
        // whole and not applied field by field.
        EXPECT_FLOAT_EQ(scene->GetConfig().fResultDelay, 2.5f);
    }
    // The check-some message is answered false even when taken.
    FeedSk(119, sk::checkSome(true, {5, 0, 0, -5}), false);
    EXPECT_TRUE(Visible(SeatPart(0, "bomb_bonus")));
    EXPECT_EQ(TextOf(SeatPart(0, "bomb_bonus")), "+5");
}

// Chair 2 is the partner of chair 0. His cards become visible only after the own hand is used up,
// and from then on each of his plays has to be taken out of the open row as well.
TEST_F(SkTable, ThePartnersCardsShrinkAsHePlaysOnceTheOwnHandIsEmpty) {
    BuildSk(0);
    Deal({0x05}, 0);
    sk::OutCard last;
    last.cards = {0x05};
    last.player = 0;
    last.current = 3;
    // One player is finished and chair 0 is the first, which is where the picture for rank 1 comes
    // from.
    last.finished = 1;
    last.first = 0;
    FeedSk(101, sk::outCard(last));
    EXPECT_EQ(scene->GetHandCount(), 0);
    EXPECT_EQ(Picture(SeatPart(0, "hint_order")), "Game/RazevUrudSK/hint_rank1.png");
    FeedSk(120, sk::friedCards({0x03, 0x0D, 0x1D, 0x07}, 2));
    EXPECT_EQ(base->FriendRow().m_cbCardCount, 4);
    // The open row is sorted by value with the higher colour first, so 0x1D leads although it was
    // sent third.
    EXPECT_EQ(base->FriendRow().m_cbCardData[0], 0x1D);
    sk::OutCard partner;
    partner.cards = {0x0D, 0x1D};
    partner.player = 2;
    partner.current = 1;
    FeedSk(101, sk::outCard(partner));
    EXPECT_EQ(scene->GetFriendCount(), 2);
    EXPECT_EQ(base->FriendRow().m_cbCardCount, 2);
    // The same record is sent again with only the cards changed. These are the last two, so the
    // row must end up empty and not keep old cards.
    partner.cards = {0x03, 0x07};
    FeedSk(101, sk::outCard(partner));
    EXPECT_EQ(base->FriendRow().m_cbCardCount, 0);
}

// The step is the panel width less 113.6, divided by the number of cards and limited by a cap. The
// first card sits at the anchor's share of the free width, shifted left by 28.4.
TEST_F(SkTable, EveryRowStepsItsCardsOverThePanelLessTheHandsMargin) {
    BuildSk(0);
    Deal(kHand, 1);
    // Three values of four cards from chair 1, and a partner's hand of twenty.
    sk::OutCard linked;
    linked.cards = {0x05, 0x15, 0x25, 0x35, 0x06, 0x16, 0x26, 0x36, 0x07, 0x17, 0x27, 0x37};
    linked.player = 1;
    linked.current = 0;
    FeedSk(101, sk::outCard(linked));
    Cards twenty;
    // Ten faces in two colours give twenty different cards, enough to push the step of the friend
    // row below its cap.
    for (uint8_t face = 3; face <= 12; ++face)
        for (uint8_t colour : {0x00, 0x10})
            twenty.push_back(static_cast<uint8_t>(colour | face));
    FeedSk(120, sk::friedCards(twenty, 2));

    const struct {
        const char* what;
        sft::CardRow* row;
        int count;
        float cap;
    } cases[] = {
        {"an out row", &base->OutRow(1), 12, 30.f},
        {"the friend row", &base->FriendRow(), 20, 32.f},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(c.row->m_cbCardCount, c.count) << c.what;
        const float width = c.row->m_pCardLayout->getContentSize().width;
        const float anchor = c.row->m_pCardLayout->getAnchorPoint().x;
        const float step = std::min(c.cap, (width - 113.6f) / c.count);
        // The panels are narrow enough that the cap does not hide the margin.
        ASSERT_LT(step, c.cap) << c.what;
        EXPECT_NEAR(c.row->Card(1)->getPositionX() - c.row->Card(0)->getPositionX(), step, 0.01f) << c.what;
        EXPECT_NEAR(c.row->Card(0)->getPositionX(), (width - step * (c.count - 1)) * anchor - 28.4f, 0.01f)
            << c.what;
    }
}

TEST_F(SkTable, ALookerLetInSeesTheHandLaidAndALastCardAlone) {
    BuildSk(0);
    // The flag has to be set before the deal, because it decides that the hand is dealt face down.
    // A hidden card reports 0 as its data.
    frame.lookon = true;
    Deal({0x05, 0x15, 0x07}, 0);
    // The count sign is a child of one card in a group. Below it sits on the second five and must
    // not appear on a card that is alone.
    auto counted = [&](int i) { return base->HandRow().Card(i)->getChildByName("same_count") != nullptr; };
    EXPECT_EQ(base->HandRow().Card(0)->getCardData(), 0);
    scene->updateLookonState(true);
    // The pair lies before the seven although the seven is higher, so the hand shown to a looker
    // is grouped by count here.
    EXPECT_EQ(HandRow(), Cards({0x15, 0x05, 0x07}));
    EXPECT_TRUE(counted(1));
    sk::OutCard pair;
    pair.cards = {0x05, 0x15};
    pair.player = 0;
    pair.current = 3;
    FeedSk(101, sk::outCard(pair));
    // Hiding and showing again lays the row anew after the pair has gone, so no sign of the old
    // group may remain on the last card.
    scene->updateLookonState(false);
    EXPECT_EQ(base->HandRow().Card(0)->getCardData(), 0);
    scene->updateLookonState(true);
    EXPECT_EQ(HandRow(), Cards({0x07}));
    EXPECT_FALSE(counted(0));
}

TEST_F(SkTable, BombCountsFillTheOwnCountersAndTheBoard) {
    BuildSk(1);
    sk::PerChair<std::array<int32_t, 9>> counts{};
    counts[1][0] = 3;  // own chair, line 4
    counts[2][8] = 1;  // chair 2, line 12
    FeedSk(121, sk::bombCount(counts));
    EXPECT_EQ(TextOf("LineSumNode", "num_4"), "3");
    EXPECT_EQ(TextOf("LineSumNode", "num_12"), "0");
    // The rows of the board carry the table chair's number: chair 2 is play2 although the own
    // chair is 1.
    EXPECT_EQ(TextOf(TLSeekNodeByName(Find("CentreBG", "play2"), "num12")), "1");
    base->ResetGameUI();
    EXPECT_EQ(TextOf("LineSumNode", "num_4"), "0");
}

// The seat's clock face goes with the clock, whether or not the ring's pictures exist.
TEST_F(SkTable, TheClockFaceMovesOnWithTheTurnAndGoesWithTheHand) {
    for (bool pictures : {true, false}) {
        SCOPED_TRACE(pictures ? "with pictures" : "without pictures");
        // The switch is set before the table is built, so that the scene is created with or
        // without the pictures of the ring.
        clockPictures = pictures;
        BuildSk();
        Deal(kHand, 0);
        // The list names each seat whose face is showing. Comparing the whole list also catches an
        // old face left standing after the turn has moved on.
        EXPECT_EQ(ClockFaces(), std::vector<int>({0}));
        sk::OutCard m;
        m.cards = {0x15};
        m.player = 0;
        m.current = 3;
        FeedSk(101, sk::outCard(m));
        EXPECT_EQ(ClockFaces(), std::vector<int>({3}));
        FeedSk(103, sk::conclude({}));
        EXPECT_TRUE(ClockFaces().empty());
    }
}

// Chairs 1 and 3 play against 0 and 2. With own chair 1 a winning chair 3 is a victory and a
// winning chair 0 a defeat. The number in the picture's name is the result type plus one, so type
// 2 shows lose_type3.
TEST_F(SkTable, TheResultPanelFollowsTheWinningTeamAndItsCountdown) {
    const struct {
        uint16_t me;
        uint8_t winChair, type;
        const char* picture;
        const char* sound;
        bool lowerOrders;
    } cases[] = {
        {1, 3, 0, "Game/RazevUrudSK/win_type1.png", "Game/RazevUrudSK/Common/gamewin.mp3", true},
        {1, 0, 2, "Game/RazevUrudSK/lose_type3.png", "Game/RazevUrudSK/Common/gamefail.mp3", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        BuildSk(c.me);
        Deal({0x05, 0x15, 0x09}, c.me);
        ClearSounds();
        const int ends = frame.gameEnds;
        const size_t exits = frame.exits.size();
        sk::Conclude r;
        r.baseScore = 7;
        // Rows follow the finishing order and not the chairs. Row 0 is chair 1 with -20 and row 2
        // is chair 0, whose zero is written as +0.
        r.order = {1, 3, 0, 2};
        r.winChair = c.winChair;
        r.resultType = c.type;
        r.score = {0, -20, 5, 15};
        r.left[0] = {0x03, 0x0D, 0x07};
        r.shoot[0] = {0x0D};
        r.left[c.me] = {0x05, 0x15, 0x09};
        r.shoot[c.me] = {0x25}; // a five: the hand raises its first five by value
        FeedSk(103, sk::conclude(r));
        EXPECT_EQ(scene->GetLocalPhase(), sft::kPhaseOver);
        EXPECT_EQ(scene->GetGameStatus(), sft::kStatusFree);
        EXPECT_EQ(frame.gameEnds, ends + 1);
        EXPECT_EQ(Picture(Find("Panel_Result", "icon_restype")), c.picture);
        EXPECT_TRUE(Played(c.sound));
        EXPECT_EQ(TextOf("Panel_Result", "num_basescore"), "7");
        gx::Node* first = Find("Panel_Result", "player0");
        EXPECT_EQ(TextOf(TLSeekNodeByName(first, "num_GameScore")), "-20");
        EXPECT_EQ(TextOf(TLSeekNodeByName(Find("Panel_Result", "player2"), "num_GameScore")), "+0");
        EXPECT_EQ(Visible(TLSeekNodeByName(Find("Panel_Result", "player3"), "img_order")), c.lowerOrders);
        // The own hand stays and raises by value; another's cards lie open with the named card raised.
        EXPECT_EQ(scene->GetHandCount(), 3);
        // The hand holds two fives and the record names a five of another colour. Exactly one is
        // raised, so the search goes by value and stops at the first hit.
        EXPECT_EQ(Raised().size(), 1u);
        // Rows on the table go by the seat on the screen, so chair 0 has to be converted for own
        // chair 1.
        const int view0 = CGlobalUnits::getInstance()->SwitchToViewChairID(0);
        EXPECT_EQ(OutRow(view0), Cards({0x0D, 0x07, 0x03}));
        // The panel shows after the delay; the countdown starts at 17 and leaves after showing 0.
        EXPECT_FALSE(Shown("Panel_Result"));
        // The countdown shows 17 after 1 s and 0 after 18 s, and the exit follows at 19 s. The
        // panel appears in between, after the delay of 2.5 s, so the count is already running when
        // it opens.
        EXPECT_EQ(scene->GetResultCountdown(), 17);
        stage.advance(1.0);
        EXPECT_EQ(TextOf("Panel_Result", "count_down"), "17");
        stage.advance(2.0);
        EXPECT_TRUE(Shown("Panel_Result"));
        stage.advance(15.0);
        EXPECT_EQ(TextOf("Panel_Result", "count_down"), "0");
        EXPECT_EQ(frame.exits.size(), exits);
        stage.advance(1.0);
        ASSERT_EQ(frame.exits.size(), exits + 1);
        EXPECT_FALSE(frame.exits.back());
    }
}

// A place whose chair has no user, because the chair left or no chair took the place, shows nobody in
// its row: not the player, amounts and place sign an earlier result put there.
TEST_F(SkTable, AResultRowWithoutAUserShowsNobody) {
    BuildSk(0);
    auto row = [&](int i, const char* name) {
        return TLSeekNodeByName(Find("Panel_Result", ("player" + std::to_string(i)).c_str()), name);
    };
    sk::Conclude r;
    r.order = {0, 1, 2, 3};
    r.score = {20, -20, 20, -20};
    r.tribute = {1, 2, 3, 4};
    r.gold = {5, -5, 5, -5};
    Deal({0x05}, 0);
    // The first result fills all four rows. Without it, empty rows in the second result could
    // simply be rows that were never written.
    FeedSk(103, sk::conclude(r));
    EXPECT_EQ(TextOf(row(3, "text_nick")), "seat3");
    scene->onButtonCmd(sft::TableScene::CMD_CONTINUE);

    // The user has to be gone from the room's map as well as from the seat, since the result row
    // would otherwise still find a name for chair 3.
    CGlobalUnits::getInstance()->m_RoomUserMap.erase(2003);
    scene->EventUserLeave(3);
    // Third place has no chair at all, and fourth place names chair 3, which has just been left.
    // The two ways to an empty row are thereby checked in one result.
    r.order = {0, 1, sk::kNone, 3};
    FeedSk(103, sk::conclude(r));
    for (int i : {2, 3}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(TextOf(row(i, "text_nick")), "");
        EXPECT_FALSE(Visible(row(i, "img_head")));
        EXPECT_FALSE(Visible(row(i, "img_order")));
        for (const char* text : {"num_GameScore", "num_GongXian", "num_Gold"})
            EXPECT_EQ(TextOf(row(i, text)), "") << text;
    }
    for (int i : {0, 1})
        EXPECT_TRUE(Visible(row(i, "img_head"))) << i;
    // Rows that do have a user must still be filled from their own chair: second place is chair 1
    // with -5.
    EXPECT_EQ(TextOf(row(1, "num_Gold")), "-5");
}

// A friend room keeps its own running scores, so the seat shows the room score in place of coins,
// with a sign even for zero. The base score and the change of table have no use there and are
// hidden.
TEST_F(SkTable, AFriendRoomResultSharesAndShowsTheRoomScores) {
    BuildSk(0, US_PLAYING, SERVER_RULE_FRIEND);
    Deal({0x05}, 0);
    sk::Conclude r;
    r.order = {0, 1, 2, 3};
    r.roomScore = {0, -3, 3, 0};
    FeedSk(103, sk::conclude(r));
    EXPECT_FALSE(Shown("Panel_Result", "num_basescore"));
    EXPECT_FALSE(Shown("Panel_Result", "btn_exit_change"));
    EXPECT_TRUE(Shown("Panel_Result", "btn_share"));
    EXPECT_EQ(TextOf(SeatPart(0, "num_coin")), "+0");
    // Continue clears the table and readies.
    scene->onButtonCmd(sft::TableScene::CMD_CONTINUE);
    EXPECT_EQ(frame.readies, 1);
    EXPECT_FALSE(Shown("Panel_Result"));
}

TEST_F(SkTable, ChangeTableLeavesTheOtherSeatsAndSitsDownAnew) {
    BuildSk(0);
    Deal({0x05}, 0);
    FeedSk(103, sk::conclude({}));
    scene->onButtonCmd(GameScene::CMD_EXIT_CHANGE);
    ASSERT_EQ(frame.sitDowns.size(), 1u);
    // The pair stands for table and chair. 0xFFFF in both asks for no particular place, which
    // leaves the choice to the server.
    EXPECT_EQ(frame.sitDowns[0], std::make_pair(uint16_t(0xFFFF), uint16_t(0xFFFF)));
    EXPECT_EQ(frame.readies, 1);
    // The others' seats are emptied at once, so no old names stand there while the new table is
    // being looked for.
    EXPECT_EQ(TextOf(SeatPart(1, "nick")), "");
}

// One record has to bring back everything that earlier messages would have built up: the hand, the
// play on the table, the clock, the counts and the amounts. No deal comes before it, so nothing
// can lean on a state left by one.
TEST_F(SkTable, RestoresARunningGame) {
    BuildSk(0);
    sk::StatusPlay s;
    s.current = 0;
    s.seconds = 12;
    s.trustee = {1, 0, 0, 0};
    s.turnChair = 3;
    s.turnCards = {0x18};
    s.hand = {0x03, 0x0D, 0x09};
    s.counts = {3, 10, 0, 7};
    s.tribute = {2, 0, 0, 0};
    s.bombs[0][1] = 2;
    Scene(102, sk::statusPlay(s));
    EXPECT_EQ(scene->GetLocalPhase(), sft::kPhasePlaying);
    EXPECT_EQ(scene->GetGameStatus(), sft::kStatusPlay);
    EXPECT_EQ(HandRow(), Cards({0x0D, 0x09, 0x03}));
    EXPECT_EQ(scene->GetSortMode(), 1);
    EXPECT_EQ(OutRow(CGlobalUnits::getInstance()->SwitchToViewChairID(3)), Cards({0x18}));
    // Pass is on because chair 3's eight still lies on the table and the own chair is to answer
    // it.
    EXPECT_TRUE(Enabled("Btns_CardShot", "btn_pass"));
    EXPECT_TRUE(Shown("Btns_CardShot"));
    EXPECT_EQ(scene->GetClockChair(), 0);
    EXPECT_EQ(scene->GetClockSeconds(), 12);
    EXPECT_EQ(TextOf("LineSumNode", "num_5"), "2");
    EXPECT_EQ(TextOf(SeatPart(0, "gxnum")), "2");
    // Chair 3 played and chairs 2 and 1 let it stand; chair 2 is out of cards and shows no sign.
    EXPECT_TRUE(Visible(SeatPart(CGlobalUnits::getInstance()->SwitchToViewChairID(1), "icon_pass")));
    EXPECT_FALSE(Visible(SeatPart(CGlobalUnits::getInstance()->SwitchToViewChairID(2), "icon_pass")));
    // The own trustee is cancelled with one byte 0; a cancel from the cover sends none.
    ASSERT_EQ(frame.of(3).size(), 1u);
    EXPECT_EQ(frame.of(3)[0].data, Bytes({0}));
}

// The own count is 0, so the partner's cards are shown right away. For own chair 1 the partner is
// chair 3.
TEST_F(SkTable, ARestoreWithAnEmptyHandShowsThePartnersCards) {
    BuildSk(1);
    sk::StatusPlay s;
    s.current = 2;
    // Chair 3 has a count of 2 while four cards are listed. Only the first two, 0x05 and 0x1D, are
    // laid, and the king comes first after sorting.
    s.counts = {4, 0, 5, 2};
    s.friendCards = {0x05, 0x1D, 0x07, 0x09};
    Scene(102, sk::statusPlay(s));
    EXPECT_EQ(scene->GetFriendChair(), 3);
    EXPECT_EQ(base->FriendRow().m_cbCardCount, 2);
    EXPECT_EQ(base->FriendRow().m_cbCardData[0], 0x1D);
}

TEST_F(SkTable, EntryOnAFreeTableAndShortRecords) {
    BuildSk(2);
    Scene(0, sk::statusFree(2));
    EXPECT_TRUE(Shown("btn_ready"));
    // The status is set even though the record is too short, while the phase stays idle because no
    // game could be restored from it.
    Scene(102, Cut(sk::statusPlay({}), 363));
    EXPECT_EQ(scene->GetGameStatus(), sft::kStatusPlay);
    EXPECT_EQ(scene->GetLocalPhase(), sft::kPhaseIdle);
    // With the status at play, a ready notice must not bring the sign up. Chair 3 is seat 1 on the
    // screen for own chair 2.
    scene->EventUserReady(3, true);
    EXPECT_FALSE(Visible(SeatPart(1, "icon_ready")));
    // A hand of a byte off the deck is refused whole.
    sk::StatusPlay bad;
    bad.hand = {0x6F};
    // The own count of 1 makes the bad byte part of the hand. With a count of 0 it would not need
    // to be looked at.
    bad.counts = {0, 0, 1, 0};
    Scene(102, sk::statusPlay(bad));
    EXPECT_EQ(scene->GetLocalPhase(), sft::kPhaseIdle);
}

} // namespace
} // namespace sfttest
