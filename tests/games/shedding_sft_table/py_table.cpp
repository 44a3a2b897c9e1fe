// The PingYang SFT table as the frame drives it: the deal without a deck, the shown cards, fei answers
// out of turn, the partner's hand, card counts, the first finisher's score, the team result, entry in
// every status and the loading layer.
#include "tests/games/shedding_sft_table/sft_probe.h"

#include "engine/label.h"
#include "games/shedding/pingyang_sft/pingyang_sft_loading_layer.h"
#include "games/shedding/pingyang_sft/pingyang_sft_register.h"
#include "games/shedding/pingyang_sft/pingyang_sft_scene.h"
#include "tests/support/layout_check.h"

namespace sfttest {
namespace {

namespace py = srv::py;

// Eleven sevens (a fei play), 3 3, 5, small and big joker.
const Cards kFeiHand = Join(
    {{0x07, 0x17, 0x27, 0x37, 0x07, 0x17, 0x27, 0x37, 0x07, 0x17, 0x27}, {0x03, 0x13}, {0x05}, {0x4E, 0x4F}});

// Fixture for one PingYang table. A test calls BuildPy first, then Deal, and after that feeds
// further records and looks at the widgets, since Deal and the checks work on pointers that
// BuildPy sets. Calling BuildPy again inside one test replaces the table, and scene then points to
// the new one.
class PyTable : public SftTable {
protected:
    // Passes the game's own registration function to Build, which runs it before the table is
    // started. The scene pointer comes from a cast of base, so a table of another class, or none,
    // ends here with a failed assertion.
    void BuildPy(uint16_t me = 0, uint8_t status = US_PLAYING, uint32_t rule = 0) {
        Build(PYSFT::kKindID, me, status, rule, &PYSFT::registerGameKinds);
        scene = dynamic_cast<PYSFT::PYSFTScene*>(base);
        ASSERT_NE(scene, nullptr);
    }
    // Brings the table from idle to the first turn with the records in the order 117, 113, 115.
    // With firstOut false the last one is left out, so that a test can feed the shown cards (114)
    // in between and send 115 itself.
    void Deal(const Cards& hand, uint16_t first, bool firstOut = true) {
        Feed(117, py::config(0.001f, 0.01f, 20));
        srv::PerChair<Cards> hands;
        // Hands and counts are indexed by chair, not by view. The own chair alone gets real cards;
        // the other three have an empty hand and a bare count of 20.
        hands[me_] = hand;
        srv::PerChair<uint8_t> counts{};
        for (int c = 0; c < 4; ++c)
            counts[c] = static_cast<uint8_t>(c == me_ ? hand.size() : 20);
        Feed(113, py::dispatch(first, hands, &counts));
        // Cards are dealt over time, so the clock has to run before the hand is complete. Feeding
        // 115 right after 113 would open play on a hand that is still arriving.
        stage.advance(1.0);
        if (firstOut) Feed(115, py::firstOut(20));
    }
    // Fills in who played, who is to play next and the cards. Everything else in the record keeps
    // its default, and tests set the fields they need, such as turnScore or feiAllowed, on the
    // returned copy.
    py::OutCard Play(uint16_t player, uint16_t current, const Cards& cards) {
        py::OutCard m;
        m.player = player;
        m.current = current;
        m.cards = cards;
        return m;
    }
    // The same object as base, seen as its concrete class. It is borrowed, not owned, and valid
    // for the latest BuildPy.
    PYSFT::PYSFTScene* scene = nullptr;
};

// Compares the paths with the layout itself, without building a table. This backs up the other
// tests, whose helpers report a missing node as merely not shown.
TEST(PyLayout, EveryNameTheTableLooksUpIsThere) {
    gxtest::TestStage stage;
    std::vector<gxtest::NameLookup> names;
    for (const char* n : {"Panel_Bg/nodeTurnScore/num_turnScore",
                          "Panel_Bg/btn_ready",
                          "layer_firstscore/num_firstscore0",
                          "layer_firstscore/num_firstscore1",
                          "layer_firstscore/num_firstscore2",
                          "Btns_FeiSort/btn_fei",
                          "Btns_FeiSort/btn_hit",
                          "Btns_FeiSort/btn_pass",
                          "Btns_CardShot/btn_out",
                          "Btns_CardShot/btn_pass",
                          "Btns_CardShot/btn_hint",
                          "Panel_Result1/num_winlose0",
                          "Panel_Result1/num_winlose3",
                          "Panel_Result2/num_oursscore",
                          "Panel_Result2/num_othersscore",
                          "Panel_Result2/icon_restype",
                          "Panel_Result2/count_down",
                          "Panel_Result2/btn_continue",
                          "Panel_Result2/btn_quit",
                          "Panel_Result2/hint_bankrupt",
                          "Panel_CardBoards/FriendCards",
                          "Panel_CardBoards/drawn_card2"})
        names.push_back(gxtest::seek(n));
    for (int i = 0; i < 4; ++i) {
        const std::string row = "Panel_Result2/player" + std::to_string(i);
        for (const char* n :
             {"img_head", "img_order", "text_nick", "num_score", "num_bonus", "num_total", "icon_bankrupt"})
            names.push_back(gxtest::seek(row + "/" + n));
        // The card back and the remaining-card number are asked for at seats 1 to 3 only; seat 0
        // is the own one, whose cards lie open in the hand row.
        if (i > 0) {
            names.push_back(gxtest::seek("Player" + std::to_string(i) + "/cardback"));
            names.push_back(gxtest::seek("Player" + std::to_string(i) + "/num_cardleft"));
        }
    }
    EXPECT_TRUE(gxtest::layoutHasNames("Game/PingYang_SFT/PingYang_SFT.csb", names));
    EXPECT_TRUE(
        gxtest::layoutHasNames(PYSFTLoadingLayer::kLayoutFile, {gxtest::seek("loading_bg/progress_dot1"),
                                                                gxtest::seek("loading_bg/loading_sprite8"),
                                                                gxtest::seek("loading_bg/progress_dot6")}));
}

TEST_F(PyTable, StartsWithTheTurnScoreAndHiddenFeiButtons) {
    BuildPy();
    EXPECT_TRUE(Shown("nodeTurnScore"));
    EXPECT_EQ(TextOf("nodeTurnScore", "num_turnScore"), "0");
    EXPECT_FALSE(Shown("Btns_FeiSort"));
    // Enabled reads the button's own state, so it is meaningful even while the panel around it is
    // hidden.
    EXPECT_FALSE(Enabled("Btns_FeiSort", "btn_fei"));
    EXPECT_FALSE(Shown("layer_firstscore"));
    EXPECT_FALSE(Shown("Panel_Result1"));
    EXPECT_EQ(TextOf(SeatPart(1, "gxnum")), "0");
}

TEST_F(PyTable, DealsTheHandWithoutADeckAndShowsTheShownCardsUntilFirstOut) {
    BuildPy();
    Feed(117, py::config(0.001f, 0.05f, 20));
    srv::PerChair<Cards> hands;
    hands[0] = kFeiHand;
    // The own hand has 11 + 2 + 1 + 2 = 16 cards. The others get 54, a number that comes back
    // below as the remaining count of seat 2.
    const srv::PerChair<uint8_t> counts{static_cast<uint8_t>(kFeiHand.size()), 54, 54, 54};
    // Empties the journal so that the check for no effects covers the deal alone and not the
    // building of the table.
    ClearSounds();
    Feed(113, py::dispatch(0, hands, &counts));
    EXPECT_FALSE(Shown("board_dispatch"));
    EXPECT_TRUE(Effects().empty());
    // Catches the deal half way: after 0.3 s some cards have landed but not all 16. The further
    // second then completes it.
    stage.advance(0.3);
    EXPECT_GT(HandRow().size(), 0u);
    EXPECT_LT(HandRow().size(), kFeiHand.size());
    stage.advance(1.0);
    EXPECT_EQ(HandRow().size(), kFeiHand.size());

    // Amounts and cards are listed by chair. The own player sits on chair 0 here, so chair and
    // view numbers are the same, and chair 2 stands for the case of a zero amount with no cards.
    Feed(114, py::showKings({5, -1, 0, -4}, {Cards{0x4E}, Cards{0x4F, 0x4F}, Cards{}, Cards{0x4E}}));
    EXPECT_EQ(OutRow(0), Cards({0x4E}));
    EXPECT_EQ(OutRow(1), Cards({0x4F, 0x4F}));
    auto* label =
        dynamic_cast<gx::ui::TextAtlas*>(scene->getChildByTag(PYSFT::PYSFTScene::kShownTributeTag + 0));
    ASSERT_NE(label, nullptr);
    // Gains carry an explicit plus sign, while losses show the minus of the number itself.
    EXPECT_EQ(label->getString(), "+5");
    EXPECT_FLOAT_EQ(label->getScaleX(), 1.5f);
    EXPECT_EQ(TextOf(SeatPart(3, "gxnum")), "-4");
    auto* minus =
        dynamic_cast<gx::ui::TextAtlas*>(scene->getChildByTag(PYSFT::PYSFTScene::kShownTributeTag + 1));
    ASSERT_NE(minus, nullptr);
    EXPECT_EQ(minus->getString(), "-1");

    Feed(115, py::firstOut(20));
    // The first-out record has to remove both the amount labels and the shown cards, because the
    // out rows are needed for the plays that follow.
    EXPECT_EQ(scene->getChildByTag(PYSFT::PYSFTScene::kShownTributeTag + 0), nullptr);
    EXPECT_TRUE(OutRow(0).empty());
    EXPECT_EQ(TextOf(SeatPart(2, "num_cardleft")), "54");
    EXPECT_TRUE(Visible(SeatPart(2, "cardback")));
    EXPECT_TRUE(Shown("Btns_CardShot"));
    // The own chair leads this turn, so there is nothing to pass on and the pass button stays
    // disabled although its panel is up.
    EXPECT_FALSE(Enabled("Btns_CardShot", "btn_pass"));
}

TEST_F(PyTable, AFeiPlayAnswersAnotherChairsPlayOutOfTurn) {
    BuildPy();
    Deal(kFeiHand, 3);
    // Chair 3 plays a bomb of ten; chair 2 is to play, the own chair may answer with a fei play.
    py::OutCard ten = Play(3, 2, Many(0x0A, 4));
    ten.cards = Join({Many(0x0A, 4), Many(0x1A, 4), Many(0x2A, 2)});
    // One flag for each chair; only chair 0, the own one, may answer. The turn itself still
    // belongs to chair 2, as the record's current chair says.
    ten.feiAllowed = {1, 0, 0, 0};
    Feed(101, py::outCard(ten));
    // The deal gave chair 3 a count of 20, and the ten cards of this play leave 10. The badge on
    // the out row shows the size of the play, which happens to be 10 as well.
    EXPECT_EQ(TextOf(SeatPart(3, "num_cardleft")), "10");
    EXPECT_EQ(TextOf(base->OutRow(3).m_pCardLayout->getChildByName("count_badge")), "10");
    EXPECT_FLOAT_EQ(base->OutRow(3).m_pCardLayout->getChildByName("count_badge")->getScaleX(), 0.4f);
    EXPECT_TRUE(Shown("Btns_FeiSort"));
    // The panel opens before anything is raised, so the fei button waits for a valid selection.
    // The pass button is hidden because it is not the own turn and there is nothing to decline.
    EXPECT_FALSE(Enabled("Btns_FeiSort", "btn_fei"));
    EXPECT_FALSE(Shown("Btns_FeiSort", "btn_pass"));
    EXPECT_FALSE(Shown("Btns_CardShot"));
    ASSERT_GT(scene->GetFeiHints().cbSearchCount, 0);

    // Nine sevens are a bomb but no fei play.
    base->HandRow().SetShootCard(Many(0x07, 3).data(), 3, false);
    Cards nine = Join({Many(0x07, 3), Many(0x17, 3), Many(0x27, 3)});
    // The hand holds three each of 0x07, 0x17 and 0x27, so all nine can be raised. Only the two
    // 0x37 are missing from the full eleven.
    base->HandRow().SetShootCard(nine.data(), 9, false);
    EXPECT_FALSE(scene->VerdictOutFeiCard());

    scene->onButtonCmd(PYSFT::PYSFTScene::CMD_FEI_HINT);
    EXPECT_TRUE(Enabled("Btns_FeiSort", "btn_fei"));
    EXPECT_EQ(Raised().size(), 11u);
    scene->onButtonCmd(PYSFT::PYSFTScene::CMD_FEI);
    ASSERT_EQ(frame.of(7).size(), 1u);
    // The request is a count byte followed by the cards, so eleven cards make 12 bytes.
    EXPECT_EQ(frame.of(7)[0].data.size(), 12u);
    EXPECT_EQ(frame.of(7)[0].data[0], 11);

    // The server's record of the fei play. The next chair is still 2, since an answer out of turn
    // does not move the turn.
    py::OutCard fei = Play(0, 2, Join({Many(0x37, 2), Many(0x27, 3), Many(0x17, 3), Many(0x07, 3)}));
    fei.fei = true;
    ClearSounds();
    Feed(101, py::outCard(fei));
    // The voice follows the player's gender: Build gives chair 0 the value 0, which selects the
    // Female folder.
    EXPECT_TRUE(Played("Game/PingYang_SFT/Female/fei.mp3"));
    // Cards leave the hand with the server's record: 16 - 11 = 5 remain.
    EXPECT_EQ(scene->GetHandCount(), kFeiHand.size() - 11);
    EXPECT_FALSE(Shown("Btns_FeiSort"));
}

TEST_F(PyTable, AWholeHandFromTheDealToTheNextReady) {
    const Cards hand = {0x05, 0x15, 0x09, 0x4E};
    BuildPy(0);
    Deal(hand, 0, false);
    // Sent between the deal and the first-out record, which is why Deal was told to stop before
    // 115.
    Feed(114, py::showKings({2, 0, -1, -1}, {Cards{0x4E}, Cards{}, Cards{}, Cards{}}));
    Feed(115, py::firstOut(20));
    EXPECT_EQ(scene->GetLocalPhase(), sft::kPhasePlaying);
    EXPECT_TRUE(Shown("Btns_CardShot"));

    // The pair of fives by touch, played and confirmed.
    TapCard(IndexOf(0x15));
    EXPECT_EQ(Raised(), Cards({0x05, 0x15}));
    scene->onButtonCmd(sft::TableScene::CMD_OUT);
    ASSERT_EQ(frame.of(1).size(), 1u);
    // Count first, then the cards in the order the row gives them, here the 0x15 ahead of the
    // 0x05. Raised sorts its result, so it cannot be used to check this order.
    EXPECT_EQ(frame.of(1)[0].data, Bytes({2, 0x15, 0x05}));
    Feed(101, py::outCard(Play(0, 3, {0x15, 0x05})));
    EXPECT_EQ(scene->GetHandCount(), 2);

    // Chair 3 answers with an eight and a joker; chairs 2 and 1 pass; the own nine and joker beat it.
    Feed(101, py::outCard(Play(3, 2, {0x18, 0x4F})));
    EXPECT_EQ(TextOf(SeatPart(3, "num_cardleft")), "18");
    // Turns run downwards through the chairs: 0, 3, 2, 1. In these records the second field is the
    // chair to play next and the third the one that passed, so chair 2 passes to 1 and chair 1
    // passes to 0.
    Feed(102, py::passCard(py::PassCard{false, 1, 2, 0, true, 15, false, 0}));
    Feed(102, py::passCard(py::PassCard{false, 0, 1, 0, true, 15, false, 0}));
    EXPECT_EQ(scene->GetCurrentUser(), 0);
    ASSERT_GT(scene->GetHints().cbSearchCount, 0);
    scene->onButtonCmd(sft::TableScene::CMD_HINT);
    // A joker pairs with a plain card, so the small joker makes a pair of nines, which beats the
    // eight with the big joker.
    EXPECT_EQ(Raised(), Cards({0x09, 0x4E}));
    scene->onButtonCmd(sft::TableScene::CMD_OUT);
    // The recorder keeps earlier messages, so this is the second play request of the hand, not two
    // new ones.
    ASSERT_EQ(frame.of(1).size(), 2u);
    py::OutCard last = Play(0, 3, {0x4E, 0x09});
    // One player has finished, chair 0 is the first, and 40 is the score to show for it. This
    // brings up the rank picture on the own seat alone and opens the first-score layer.
    last.finished = 1;
    last.first = 0;
    last.firstScore = 40;
    Feed(101, py::outCard(last));
    EXPECT_EQ(scene->GetHandCount(), 0);
    EXPECT_EQ(Picture(SeatPart(0, "hint_order")), "Game/PingYang_SFT/hint_rank1.png");
    EXPECT_FALSE(Visible(SeatPart(1, "hint_order")));
    EXPECT_TRUE(Shown("layer_firstscore"));
    // Out of cards, the player sees the partner's hand.
    Feed(116, py::friedCards({0x0D, 0x1D}, 2));
    EXPECT_EQ(base->FriendRow().m_cbCardCount, 2);

    py::Conclude end;
    end.finished = 4;
    // Lists chairs by finishing place, not places by chair: chair 0 came first, then 2, 3 and 1.
    end.order = {0, 2, 3, 1};
    end.score = {20, -20, 20, -20};
    end.total = {20, -20, 20, -20};
    Feed(103, py::conclude(end));
    EXPECT_TRUE(Shown("Panel_Result2"));
    // The sum of the own side, chairs 0 and 2: 20 + 20 = 40.
    EXPECT_EQ(TextOf("Panel_Result2", "num_oursscore"), "40");
    // Continuing has to do more than send the ready: the result panel and the partner's cards must
    // be gone and the turn score back, or the next deal would start on leftovers of this hand.
    scene->onButtonCmd(sft::TableScene::CMD_CONTINUE);
    EXPECT_EQ(frame.readies, 1);
    EXPECT_FALSE(Shown("Panel_Result2"));
    EXPECT_EQ(base->FriendRow().m_cbCardCount, 0);
    EXPECT_TRUE(Shown("nodeTurnScore"));
}

// The seat's clock face goes with the clock, whether or not the ring's pictures exist.
TEST_F(PyTable, TheClockFaceMovesOnWithTheTurnAndGoesWithTheHand) {
    for (bool pictures : {true, false}) {
        SCOPED_TRACE(pictures ? "with pictures" : "without pictures");
        // Has to be set before BuildPy, because Build reads it when it fills the picture cache.
        // The second pass of the loop builds a new table in the same test.
        clockPictures = pictures;
        BuildPy();
        Deal(kFeiHand, 0);
        EXPECT_EQ(ClockFaces(), std::vector<int>({0}));
        Feed(101, py::outCard(Play(0, 3, {0x05})));
        EXPECT_EQ(ClockFaces(), std::vector<int>({3}));
        Feed(103, py::conclude({}));
        EXPECT_TRUE(ClockFaces().empty());
    }
}

TEST_F(PyTable, ALookerGetsBacksAndNoButtons) {
    BuildPy(0);
    // Set before the deal, so the hand arrives at a looker. The row still holds 16 cards, but
    // their value reads 0, which stands for a back.
    frame.lookon = true;
    Deal(kFeiHand, 0);
    EXPECT_EQ(base->HandRow().m_cbCardCount, kFeiHand.size());
    EXPECT_EQ(base->HandRow().Card(0)->getCardData(), 0);
    EXPECT_FALSE(Shown("Btns_CardShot"));
    py::OutCard ten = Play(3, 2, Join({Many(0x0A, 4), Many(0x1A, 4), Many(0x2A, 2)}));
    // The turn and the fei permission both go to the own chair in this test, and neither may bring
    // up buttons for a looker.
    ten.feiAllowed = {1, 0, 0, 0};
    Feed(101, py::outCard(ten));
    EXPECT_FALSE(Shown("Btns_FeiSort"));
}

TEST_F(PyTable, ANonNormalTurnOffersOnlyTheFeiButtonsWithTheirPass) {
    BuildPy();
    Deal(kFeiHand, 1);
    py::OutCard bomb = Play(1, 0, Many(0x0A, 4));
    // The record names the own chair as next to play, but this flag limits the answer to a fei
    // play. The ordinary buttons stay away, and the fei panel needs its own pass so that the
    // player can decline.
    bomb.normal = false;
    Feed(101, py::outCard(bomb));
    EXPECT_TRUE(Shown("Btns_FeiSort"));
    EXPECT_TRUE(Shown("Btns_FeiSort", "btn_pass"));
    EXPECT_FALSE(Shown("Btns_CardShot"));
    scene->onButtonCmd(PYSFT::PYSFTScene::CMD_FEI_PASS);
    ASSERT_EQ(frame.of(2).size(), 1u);
    EXPECT_FALSE(Shown("Btns_FeiSort"));
    // The pass is applied locally at once: no chair has the turn until the server's next record
    // names one.
    EXPECT_EQ(scene->GetCurrentUser(), sft::kNoChair);
}

TEST_F(PyTable, PassesKeepOrWriteTheTurnScoreAndOfferFeiAfterTheOwnPass) {
    BuildPy();
    Deal(kFeiHand, 1);
    py::OutCard play = Play(1, 0, {0x0C});
    play.turnScore = 10;
    Feed(101, py::outCard(play));
    EXPECT_EQ(TextOf("nodeTurnScore", "num_turnScore"), "10");
    EXPECT_TRUE(Shown("Btns_CardShot"));
    EXPECT_TRUE(Enabled("Btns_CardShot", "btn_pass"));

    scene->onButtonCmd(sft::TableScene::CMD_PASS);
    ASSERT_EQ(frame.of(2).size(), 1u);
    py::PassCard own;
    own.passer = 0;
    own.current = 3;
    // A pass inside a running turn must not touch the turn score. The 99 is there to show up if it
    // were written; the display has to stay at 10.
    own.turnScore = 99;
    Feed(102, py::passCard(own));
    EXPECT_EQ(TextOf("nodeTurnScore", "num_turnScore"), "10");
    // The hand still holds its eleven sevens, so after the ordinary pass the fei play remains on
    // offer.
    EXPECT_TRUE(Shown("Btns_FeiSort"));
    EXPECT_FALSE(Shown("Btns_CardShot"));

    py::PassCard turn;
    // With a new turn the record's score is written, so 10 becomes 35, and the fei offer of the
    // old turn ends.
    turn.newTurn = true;
    turn.passer = 2;
    turn.current = 1;
    turn.turnScore = 35;
    turn.firstScoreShown = true;
    turn.firstScore = 250;
    Feed(102, py::passCard(turn));
    EXPECT_EQ(TextOf("nodeTurnScore", "num_turnScore"), "35");
    EXPECT_FALSE(Shown("Btns_FeiSort"));
    EXPECT_TRUE(Shown("layer_firstscore"));
    // The digits are numbered from the right: 250 gives 0 in the units, 5 in the tens and 2 in the
    // hundreds.
    EXPECT_EQ(TextOf(Find("num_firstscore0")), "0");
    EXPECT_EQ(TextOf(Find("num_firstscore1")), "5");
    EXPECT_EQ(TextOf(Find("num_firstscore2")), "2");
    // The table reset hides the score and keeps its digits.
    scene->ResetGameUI();
    EXPECT_FALSE(Shown("layer_firstscore"));
    EXPECT_EQ(TextOf(Find("num_firstscore1")), "5");
    EXPECT_TRUE(Shown("nodeTurnScore"));
    EXPECT_EQ(TextOf("nodeTurnScore", "num_turnScore"), "0");
}

TEST_F(PyTable, BombSoundsFollowWhatTheBombBeat) {
    BuildPy();
    Deal(kFeiHand, 1);
    Feed(101, py::outCard(Play(1, 0, {0x0C})));
    ClearSounds();
    Feed(101, py::outCard(Play(0, 3, {0x4E, 0x4F, 0x03, 0x13})));
    const auto sounds = Effects();
    // A match at position 0 means the path starts with this prefix; the rest of the name is left
    // open.
    EXPECT_TRUE(std::any_of(sounds.begin(), sounds.end(), [](const std::string& s) {
        return s.rfind("Game/PingYang_SFT/Female/bomb_", 0) == 0;
    }));
    ClearSounds();
    // Four tens on the four-card bomb just played bring no common bomb sound. The five jacks after
    // them, which beat a bomb of four, do.
    Feed(101, py::outCard(Play(3, 2, Many(0x0A, 4))));
    EXPECT_FALSE(Played("Game/PingYang_SFT/Common/bomb.mp3"));
    ClearSounds();
    Feed(101, py::outCard(Play(2, 1, Join({Many(0x0B, 4), {0x1B}}))));
    EXPECT_TRUE(Played("Game/PingYang_SFT/Common/bomb.mp3"));
    ClearSounds();
    Feed(101, py::outCard(Play(1, 0, {0x08, 0x4E})));
    // The first field marks a new turn with chair 1 leading, so the pair fed next answers nothing.
    // The eight with a joker is then announced as a pair of eights, in the Male voice that goes
    // with chair 1.
    Feed(102, py::passCard(py::PassCard{true, 1, 0, 0, true, 15, false, 0}));
    ClearSounds();
    Feed(101, py::outCard(Play(1, 0, {0x18, 0x4F})));
    EXPECT_TRUE(Played("Game/PingYang_SFT/Male/double_8.mp3"));
}

TEST_F(PyTable, JokerSelectionGrowsIntoABombAndOrdinaryCardsToggleAlone) {
    const Cards hand = {0x4F, 0x4E, 0x08, 0x18, 0x28, 0x05, 0x15};
    BuildPy();
    Deal(hand, 0);
    TapCard(IndexOf(0x4F));
    // Touching one joker lifts both. While they are up, touching one eight brings all three, which
    // makes a bomb of 3 + 2 = 5 cards.
    EXPECT_EQ(Raised(), Cards({0x4E, 0x4F}));
    TapCard(IndexOf(0x18));
    EXPECT_EQ(Raised(), Cards({0x08, 0x18, 0x28, 0x4E, 0x4F}));
    EXPECT_TRUE(Enabled("Btns_CardShot", "btn_out"));
    // A tap away from the cards drops the selection, so the next tap starts from nothing raised.
    gxtest::tap(gx::Vec2(5.f, 700.f));
    stage.advance(0.2);
    TapCard(IndexOf(0x05));
    EXPECT_EQ(Raised(), Cards({0x05, 0x15}));
    TapCard(IndexOf(0x28));
    // With the fives raised and no joker among them, the touched eight joins alone; 0x08 and 0x18
    // stay down.
    EXPECT_EQ(Raised(), Cards({0x05, 0x15, 0x28}));
}

TEST_F(PyTable, ATouchPassesOnTheOwnTurnWhenNothingCanBePlayed) {
    BuildPy();
    Deal({0x03, 0x14}, 1);
    Feed(101, py::outCard(Play(1, 0, Many(0x0A, 4))));
    // Neither of the two cards can answer four tens. With the hint list empty on the own turn, a
    // touch on a card is sent as a pass.
    EXPECT_EQ(scene->GetHints().cbSearchCount, 0);
    TapCard(0);
    ASSERT_EQ(frame.of(2).size(), 1u);
    EXPECT_FALSE(Shown("Btns_FeiSort"));
}

TEST_F(PyTable, TheLeaderCannotPassByTouchOrButton) {
    BuildPy();
    Deal({0x03}, 0);
    // Calls the commands directly, so the refusal has to come from the scene and not from a
    // disabled or hidden button.
    scene->onButtonCmd(sft::TableScene::CMD_PASS);
    scene->onButtonCmd(PYSFT::PYSFTScene::CMD_FEI_PASS);
    EXPECT_TRUE(frame.of(2).empty());
}

TEST_F(PyTable, JokerCountsSitOnTheLastSmallJoker) {
    const Cards hand = {0x4F, 0x4F, 0x4F, 0x4E, 0x4E, 0x05};
    BuildPy();
    Deal(hand, 1);
    sft::CardRow& row = base->HandRow();
    std::vector<std::string> labels;
    for (int i = 0; i < row.m_cbCardCount; ++i) {
        gx::Node* label = row.Card(i)->getChildByName("same_count");
        labels.push_back(label ? static_cast<gx::Label*>(label)->getString() : "");
    }
    // Both kinds of joker are counted together, 3 big and 2 small, and the 5 sits on the last of
    // them. A card without a label gives an empty string, and the single five shows 1.
    EXPECT_EQ(labels, std::vector<std::string>({"", "", "", "", "5", "1"}));
}

TEST_F(PyTable, ThePartnersHandFollowsItsPlays) {
    BuildPy();
    Deal({0x03}, 0);
    Feed(101, py::outCard(Play(0, 3, {0x03})));
    EXPECT_EQ(scene->GetHandCount(), 0);
    Feed(116, py::friedCards({0x09, 0x19, 0x0B, 0x4E}, 2));
    EXPECT_EQ(scene->GetFriendChair(), 2);
    EXPECT_EQ(base->FriendRow().m_cbCardCount, 4);
    // The partner's row shrinks by the cards played: four cards less 0x09 and 0x19 leave 0x0B and
    // 0x4E.
    Feed(101, py::outCard(Play(2, 1, {0x09, 0x19})));
    EXPECT_EQ(scene->GetFriendCount(), 2);
    // A play holding cards the row lacks takes only what is there.
    Feed(101, py::outCard(Play(2, 1, {0x0C, 0x0C, 0x0B})));
    EXPECT_EQ(scene->GetFriendCount(), 1);
}

TEST_F(PyTable, TheResultShowsTeamsPlacesAndSignedAmounts) {
    // Views count on from the own chair. With the player on chair 1, chair 2 is view 1, chair 3 is
    // view 2 and chair 0 is view 3.
    BuildPy(1);
    Deal(kFeiHand, 1);
    py::Conclude end;
    end.kind = 1;
    end.baseScore = 20;
    // Just the first two entries of the order count as finished: chair 3 in first place and chair
    // 1 in second. Chairs 0 and 2 are listed too but must get no place sign.
    end.finished = 2;
    end.order = {3, 1, 0, 2};
    end.score = {-30, 40, 10, 0};
    end.bonus = {-30, 5, 0, 0};
    end.total = {-60, 45, 10, 0};
    ClearSounds();
    Feed(103, py::conclude(end));
    EXPECT_TRUE(Shown("Panel_Result2"));
    EXPECT_EQ(frame.gameEnds, 1);
    EXPECT_EQ(Picture(Find("Panel_Result2", "icon_restype")), "Game/PingYang_SFT/win_type2.png");
    // Team sums use the scores without the bonus: 40 + 0 for the own side and 10 - 30 = -20 for
    // the others. Adding the bonus would have given 45 for the own side.
    EXPECT_EQ(TextOf("Panel_Result2", "num_oursscore"), "40");    // chairs 1 and 3
    EXPECT_EQ(TextOf("Panel_Result2", "num_othersscore"), "-20"); // chairs 2 and 0
    auto row = [&](int i, const char* name) {
        return TLSeekNodeByName(Find("Panel_Result2", ("player" + std::to_string(i)).c_str()), name);
    };
    // Rows: own, partner, then the next and the last chair.
    EXPECT_EQ(TextOf(row(0, "text_nick")), "seat1");
    EXPECT_EQ(TextOf(row(1, "text_nick")), "seat3");
    EXPECT_EQ(TextOf(row(2, "text_nick")), "seat2");
    EXPECT_EQ(TextOf(row(3, "text_nick")), "seat0");
    EXPECT_EQ(Picture(row(0, "img_order")), "Game/PingYang_SFT/icon_order2.png");
    EXPECT_EQ(Picture(row(1, "img_order")), "Game/PingYang_SFT/icon_order1.png");
    EXPECT_FALSE(Visible(row(2, "img_order"))); // chair 2 did not finish
    EXPECT_FALSE(Visible(row(3, "img_order")));
    EXPECT_EQ(TextOf(row(3, "num_score")), "-30");
    EXPECT_EQ(TextOf(row(3, "num_bonus")), "-30");
    EXPECT_EQ(TextOf(row(1, "num_total")), "0");
    // The panel is hidden at this point, yet its texts are already filled. A zero gets no plus
    // sign.
    auto* zero = dynamic_cast<gx::ui::Text*>(Find("Panel_Result1", "num_winlose2")); // chair 3
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->getString(), "0");
    EXPECT_EQ(zero->getTextColor(), gx::Color4B(234, 77, 62, 255));
    EXPECT_FALSE(Shown("Panel_Result1"));
    EXPECT_TRUE(Played("Game/PingYang_SFT/Common/gamewin.mp3"));

    // The unattended result leaves the table by itself, later than 15.5 s and no later than 17.5 s
    // after it came up, and does so once.
    stage.advance(15.5);
    EXPECT_TRUE(frame.exits.empty());
    stage.advance(2.0);
    EXPECT_EQ(frame.exits.size(), 1u);
}

// A row whose chair has no user shows nobody: not the player, amounts and place sign an earlier result
// put there.
TEST_F(PyTable, AResultRowWithoutAUserShowsNobody) {
    BuildPy(1);
    auto row = [&](int i, const char* name) {
        return TLSeekNodeByName(Find("Panel_Result2", ("player" + std::to_string(i)).c_str()), name);
    };
    py::Conclude end;
    end.finished = 4;
    end.order = {2, 1, 0, 3};
    end.score = {-30, 40, 10, 0};
    end.bonus = {-30, 5, 0, 0};
    end.total = {-60, 45, 10, 0};
    Deal(kFeiHand, 1);
    // The first result fills row 2 with chair 2 in first place, so there is something old to be
    // cleared later.
    Feed(103, py::conclude(end));
    EXPECT_EQ(TextOf(row(2, "text_nick")), "seat2"); // own chair 1: row 2 is chair 2
    EXPECT_TRUE(Visible(row(2, "img_order")));
    scene->onButtonCmd(sft::TableScene::CMD_CONTINUE);

    // User ids are 2000 + chair, so this is the user of chair 2. The entry is gone from the global
    // map before the scene hears of the leave, and the same result then finds no user for that
    // chair.
    CGlobalUnits::getInstance()->m_RoomUserMap.erase(2002);
    scene->EventUserLeave(2);
    Feed(103, py::conclude(end));
    EXPECT_EQ(TextOf(row(2, "text_nick")), "");
    EXPECT_FALSE(Visible(row(2, "img_head")));
    EXPECT_FALSE(Visible(row(2, "img_order")));
    for (const char* text : {"num_score", "num_bonus", "num_total"})
        EXPECT_EQ(TextOf(row(2, text)), "") << text;
    for (int i : {0, 1, 3})
        EXPECT_TRUE(Visible(row(i, "img_head"))) << i;
    EXPECT_EQ(TextOf(row(3, "num_total")), "-60");
}

TEST_F(PyTable, TeamSumsOfTheLargestScoresDoNotOverflow) {
    BuildPy(1);
    Deal(kFeiHand, 1);
    py::Conclude end;
    end.kind = 1;
    end.order = {3, 1, 0, 2};
    end.score = {INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX};
    Feed(103, py::conclude(end));
    // Two times INT32_MAX is 4294967294 and two times INT32_MIN is -4294967296. Neither fits in 32
    // bits, so the sums have to be wider than the scores.
    EXPECT_EQ(TextOf("Panel_Result2", "num_oursscore"), "4294967294");    // chairs 1 and 3
    EXPECT_EQ(TextOf("Panel_Result2", "num_othersscore"), "-4294967296"); // chairs 2 and 0
}

TEST_F(PyTable, AShortResultStopsTheGameWithoutThePanel) {
    BuildPy();
    Deal(kFeiHand, 0);
    // A result record of 79 bytes is too short to be read. The hand still ends and the clock
    // stops, but no amounts are shown, and the game status stays at play.
    Feed(103, Cut(py::conclude({}), 79));
    EXPECT_EQ(scene->GetLocalPhase(), sft::kPhaseOver);
    EXPECT_EQ(scene->GetClockChair(), sft::kNoChair);
    EXPECT_FALSE(Shown("Panel_Result2"));
    EXPECT_EQ(scene->GetGameStatus(), sft::kStatusPlay);
}

TEST_F(PyTable, AFriendRoomHidesTheBaseScoreAndShowsTheCoins) {
    BuildPy(0, US_PLAYING, SERVER_RULE_FRIEND);
    Deal(kFeiHand, 0);
    py::Conclude end;
    // Coins are listed by chair, and gains get a plus sign as the other amounts do.
    end.coins = {12, -4, 0, -8};
    Feed(103, py::conclude(end));
    EXPECT_FALSE(Shown("Panel_Result2", "num_basescore"));
    EXPECT_FALSE(Shown("Panel_Result2", "word_basescore"));
    EXPECT_EQ(TextOf(SeatPart(0, "num_coin")), "+12");
    EXPECT_EQ(TextOf(SeatPart(3, "num_coin")), "-8");
    scene->onButtonCmd(sft::TableScene::CMD_CONTINUE);
    EXPECT_EQ(frame.readies, 1);
}

TEST_F(PyTable, RestoresARunningGameAndThePartnersHand) {
    BuildPy(1);
    py::StatusPlay s;
    s.current = 1;
    s.seconds = 9;
    s.finished = 1;
    s.firstScore = 125;
    s.turnChair = 0;
    s.turnCards = {0x4E, 0x4F, 0x05, 0x15};
    // Counts are by chair: 0 has 7 cards, 2 has 12, and 1 and 3 are out. The partner's card list
    // below still has 12 entries, and the zero count of chair 3 must win over it.
    s.counts = {7, 0, 12, 0};
    s.partner = Join({Many(0x0D, 4), Many(0x1D, 4), Many(0x2D, 4)});
    Scene(102, py::statusPlay(s));
    EXPECT_EQ(scene->GetLocalPhase(), sft::kPhasePlaying);
    EXPECT_EQ(scene->GetFriendChair(), 3);
    EXPECT_EQ(base->FriendRow().m_cbCardCount, 0); // chair 3 holds no card
    EXPECT_EQ(OutRow(3), Cards({0x4E, 0x4F, 0x05, 0x15}));
    EXPECT_EQ(TextOf(SeatPart(1, "num_cardleft")), "12");
    EXPECT_TRUE(Visible(SeatPart(1, "cardback")));
    EXPECT_FALSE(Visible(SeatPart(2, "cardback")));
    EXPECT_TRUE(Shown("layer_firstscore"));
    EXPECT_EQ(TextOf(Find("num_firstscore2")), "1");
    // Chair 0 played last and the own chair 1 is next, so the turn has passed 3 and 2. Only chair
    // 2 still had cards with which to pass.
    EXPECT_TRUE(Visible(SeatPart(1, "icon_pass"))); // chair 2 passed; chair 3 is out

    BuildPy(0);
    s.current = 0;
    // No chair has played in this turn, so the own player leads and the pass button is disabled.
    s.turnChair = sft::kNoChair;
    s.turnCards = {};
    s.counts = {0, 5, 12, 5};
    Scene(102, py::statusPlay(s));
    EXPECT_EQ(scene->GetFriendChair(), 2);
    EXPECT_EQ(base->FriendRow().m_cbCardCount, 12);
    EXPECT_FALSE(Enabled("Btns_CardShot", "btn_pass"));
}

TEST_F(PyTable, AShortSceneRecordIsIgnored) {
    BuildPy();
    py::StatusPlay s;
    s.current = 0;
    s.hand = {0x03};
    s.counts = {1, 1, 1, 1};
    // Too short to be read, so nothing of it may be applied and the phase stays idle. The full
    // record afterwards must still be accepted.
    Scene(102, Cut(py::statusPlay(s), 298));
    EXPECT_EQ(scene->GetLocalPhase(), sft::kPhaseIdle);
    // The game runs all the same: a ready event marks no seat.
    EXPECT_EQ(scene->GetGameStatus(), sft::kStatusPlay);
    scene->EventUserReady(2, true);
    EXPECT_FALSE(Visible(SeatPart(2, "icon_ready")));
    Scene(102, py::statusPlay(s));
    EXPECT_EQ(scene->GetLocalPhase(), sft::kPhasePlaying);
}

TEST(PyLoadingLayer, TurnsThePictureAndFillsTheDots) {
    gxtest::TestStage stage;
    auto* layer = new PYSFTLoadingLayer();
    ASSERT_TRUE(layer->init());
    layer->autorelease();
    stage.scene()->addChild(layer);
    gx::Node* bg = layer->Background();
    ASSERT_NE(bg, nullptr);
    ASSERT_NE(layer->FirstDot(), nullptr);
    auto shown = [&](const std::string& name) {
        gx::Node* n = TLSeekNodeByName(bg, name.c_str());
        return n && n->isVisible();
    };
    // A little over one step of the animation: the second picture has replaced the first, and the
    // second dot is lit.
    stage.advance(0.12);
    EXPECT_FALSE(shown("loading_sprite1"));
    EXPECT_TRUE(shown("loading_sprite2"));
    EXPECT_TRUE(shown("progress_dot2"));
    stage.advance(0.7);
    // After 0.82 s in all, the eight pictures have come round to the first, and the dots have
    // started again from empty.
    EXPECT_TRUE(shown("loading_sprite1"));
    EXPECT_FALSE(shown("progress_dot2"));
    EXPECT_FALSE(shown("progress_dot6"));

    // Hidden mid-loop and shown again (as the factory does): one layout, both loops from their start.
    stage.advance(0.35);
    // Removing the layer drops the parent's reference, so this extra one keeps it alive until it
    // is added again. The release below gives it back once the new parent holds the layer.
    layer->retain();
    layer->removeFromParentAndCleanup(true);
    stage.step();
    ASSERT_TRUE(layer->init());
    stage.scene()->addChild(layer);
    layer->release();
    EXPECT_EQ(layer->getChildrenCount(), 1u);
    // A second init must reuse the loaded layout: still one child, and the same background node as
    // before.
    EXPECT_EQ(layer->Background(), bg);
    int pictures = 0;
    for (int k = 1; k <= 8; ++k)
        pictures += shown("loading_sprite" + std::to_string(k));
    EXPECT_EQ(pictures, 0) << "as the layout has them";
    stage.advance(0.12);
    EXPECT_TRUE(shown("loading_sprite2"));
    EXPECT_TRUE(shown("progress_dot2"));
    EXPECT_FALSE(shown("progress_dot3"));
}

} // namespace
} // namespace sfttest
