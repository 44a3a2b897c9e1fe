// The RediZovu SFT table as the frame drives it: building, the deal with its deck, a hand of plays and
// passes with the out check, hints and touches, the result panel, clocks, and entry in every status.
#include "tests/games/shedding_sft_table/sft_probe.h"

#include "engine/progress_timer.h"
#include "games/shedding/redizovu_sft/redizovu_sft_register.h"
#include "games/shedding/redizovu_sft/redizovu_sft_scene.h"
#include "tests/support/layout_check.h"

namespace sfttest {
namespace {

namespace dy = srv::dy;

// 3 3, 5, 7 7 7, 9 9 9 9, big joker.
const Cards kSmallHand = {0x03, 0x13, 0x05, 0x07, 0x17, 0x27, 0x09, 0x19, 0x29, 0x39, 0x4F};

// Fixture for the RediZovu table. BuildDy comes first and sets `scene`, the typed view of `base`;
// Deal then brings the table to the point where the leader is to play. Messages go in through Feed
// by their sub number, and what the table asks for is read back from `frame`.
class DyTable : public SftTable {
protected:
    // The defaults seat the own player at chair 0 in a room without rule flags. A test may call
    // this again to get a fresh table, after which `scene` points to the new one.
    void BuildDy(uint16_t me = 0, uint8_t status = US_PLAYING, uint32_t rule = 0) {
        Build(DYSFT::kKindID, me, status, rule, &DYSFT::registerGameKinds);
        scene = dynamic_cast<DYSFT::GameScene*>(base);
        ASSERT_NE(scene, nullptr);
    }
    // Config, drawn cards, the deal with `hand` for the own chair and the first out; `first` leads.
    void Deal(const Cards& hand, uint16_t first, bool firstOut = true) {
        // The order follows a real round: config, drawn cards, deal, first out. The config must
        // precede the deal because its times pace the dealing, and with these short ones a small
        // hand is complete within the 1.0 s advanced below.
        Feed(117, dy::config(0.05f, 0.001f, 0.01f, 20));
        Feed(111, dy::drawCard({0x01, 0x12, 0x23, 0x34}));
        srv::PerChair<Cards> hands;
        // Only the own chair's cards are filled in. The other hands stay empty and are known to
        // the table by count alone.
        hands[me_] = hand;
        srv::PerChair<uint8_t> counts{};
        // Every chair is given as many cards as the own hand, so tests can expect an opponent's
        // count to be the hand size less the cards he has played.
        for (int c = 0; c < 4; ++c)
            counts[c] = static_cast<uint8_t>(hand.size());
        // The drawn card 0x23 lies at place 17 of the deck.
        Feed(113, dy::dispatch(17, 0x23, first, hands, &counts));
        stage.advance(1.0);
        // Without this message the table stays in the dealing phase even though all cards are
        // laid. With it play begins with 20 seconds on the clock.
        if (firstOut) Feed(115, dy::firstOut(20));
    }
    DYSFT::GameScene* scene = nullptr;
};

// The names are gathered first and checked against the layout in one go, without building a table.
// A name the scene starts to look up belongs in this list too.
TEST(DyLayout, EveryNameTheTableLooksUpIsThere) {
    gxtest::TestStage stage;
    std::vector<gxtest::NameLookup> names;
    for (const char* n : {"Panel_Bg/btn_voice",
                          "Panel_Bg/btn_lucky",
                          "Panel_Bg/nodeTurnScore/num_turnScore",
                          "Panel_Bg/btn_ready",
                          "Panel_Players/layer_firstscore",
                          "layer_firstscore/num_firstscore0",
                          "layer_firstscore/num_firstscore2",
                          "Panel_Players/chat_msg0",
                          "Panel_Players/chat_msg3",
                          "Panel_CardBoards/HandCards",
                          "Panel_CardBoards/FriendCards",
                          "Panel_CardBoards/OutCards0",
                          "Panel_CardBoards/OutCards3",
                          "Panel_CardBoards/LeftCards0",
                          "Panel_CardBoards/LeftCards3",
                          "Panel_CardBoards/board_dispatch/toPos0",
                          "board_dispatch/toPos3",
                          "Panel_CardBoards/drawn_card0",
                          "Panel_CardBoards/drawn_card3",
                          "Panel_CardBoards/FirstOut0",
                          "Panel_CardBoards/FirstOut3",
                          "Btns_CardShot/btn_out",
                          "Btns_CardShot/btn_pass",
                          "Btns_CardShot/btn_hint",
                          "Btns_CardSort/btn_sortvalue",
                          "Btns_CardSort/btn_sortcount",
                          "Panel_Result2/num_basescore",
                          "Panel_Result2/word_basescore",
                          "Panel_Result2/icon_restype",
                          "Panel_Result2/hint_bankrupt",
                          "Panel_Result2/count_down",
                          "Panel_Result2/btn_continue",
                          "Panel_Result2/btn_quit",
                          "Panel_Result2/btn_exit_change",
                          "Panel_Result2/btn_share",
                          "Panel_Trustee"})
        names.push_back(gxtest::seek(n));
    // The four result rows and the four seats follow the same numbering 0 to 3, so one loop builds
    // the paths for both.
    for (int i = 0; i < 4; ++i) {
        const std::string row = "Panel_Result2/player" + std::to_string(i);
        for (const char* n : {"img_head", "img_order", "text_nick", "num_score", "num_bonus", "num_gx",
                              "num_total", "icon_bankrupt"})
            names.push_back(gxtest::seek(row + "/" + n));
        const std::string seat = "Panel_Players/Player" + std::to_string(i);
        for (const char* n :
             {"img_head/bg_timer/num_timer", "btn_head", "nick", "icon_coin", "num_coin", "icon_ready",
              "icon_pass", "hint_order", "board_trustee", "gxnum", "score_total", "bomb_bonus",
              "node_510k/num_5", "node_510k/num_10", "node_510k/num_k"})
            names.push_back(gxtest::seek(seat + "/" + n));
        // View 0 is the own seat, whose cards lie open in the hand row, so a card back and a
        // number of cards left are looked up for views 1 to 3 only.
        if (i > 0) {
            names.push_back(gxtest::seek(seat + "/cardback"));
            names.push_back(gxtest::seek(seat + "/num_cardleft"));
        }
    }
    EXPECT_TRUE(gxtest::layoutHasNames("Game/RediZovu_SFT/RediZovu_SFT.csb", names));
}

// Checks the table before any message has come: the frame's common layer is tied to the scene's
// layout and every panel that belongs to a later phase is hidden.
TEST_F(DyTable, BuildsTheTableInsideTheFrame) {
    BuildDy();
    EXPECT_EQ(frame.commParent, scene->GetLayout());
    EXPECT_EQ(frame.commZ, 1);
    EXPECT_EQ(frame.commAnchor, Find("Panel_Bg"));
    for (const char* hidden : {"btn_ready", "nodeTurnScore", "Btns_CardSort", "Btns_CardShot",
                               "Panel_Result2", "Panel_Trustee", "board_dispatch"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    EXPECT_EQ(scene->GetLocalPhase(), sft::kPhaseIdle);
    bool music = false;
    // The journal holds every audio event, so the loop looks for the music anywhere in it and does
    // not depend on what else was played or when.
    for (const auto& e : gx::Audio::instance().journal())
        music = music ||
                (e.kind == gx::AudioEvent::Kind::PlayMusic && e.path == "Game/RediZovu_SFT/background.mp3");
    EXPECT_TRUE(music);
    EXPECT_EQ(scene->GetChatBtnPos(), gx::Vec2(1279.5f, 343.f));
    gx::Vec2 bubble;
    // Of the three chairs asked, only Chair(1) gives false. Since kNoChair gives true as well,
    // true does not mean that a seated player was found.
    EXPECT_FALSE(scene->GetBubblePosition(Chair(1), bubble));
    EXPECT_TRUE(scene->GetBubblePosition(Chair(2), bubble));
    EXPECT_TRUE(scene->GetBubblePosition(sft::kNoChair, bubble));
}

// Follows one deal step by step from chair 1, with the deck, the growing hand and the marker for
// the first player, up to the first out that opens play.
TEST_F(DyTable, DealsTheDeckAndTheHandThenPlaysOnFirstOut) {
    BuildDy(1);
    Feed(117, dy::config(0.05f, 0.001f, 0.01f, 20));
    Feed(111, dy::drawCard({0x01, 0x12, 0x23, 0x34}));
    // The drawn cards lie at their seats until the deal.
    gx::Node* boards = Find("Panel_CardBoards");
    ASSERT_NE(boards->getChildByTag(1000 + 0), nullptr);
    srv::PerChair<Cards> hands;
    hands[1] = kSmallHand;
    // Sounds are cleared just before the deal, so the sound found below can only come from it.
    ClearSounds();
    Feed(113, dy::dispatch(5, 0x23, 1, hands));
    EXPECT_EQ(scene->GetLocalPhase(), sft::kPhaseDealing);
    EXPECT_EQ(scene->GetGameStatus(), sft::kStatusPlay);
    EXPECT_TRUE(Shown("board_dispatch"));
    EXPECT_TRUE(Played("Game/RediZovu_SFT/Common/dispathCard.mp3"));
    EXPECT_EQ(boards->getChildByTag(1000 + 0), nullptr);
    // The drawn card lies face up in the deck; the others face down.
    auto* drawn = dynamic_cast<Poker*>(Find("board_dispatch")->getChildByTag(5));
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->getCardData(), 0x23);
    // After a moment the hand must be partly laid. The two strict bounds show that cards come one
    // after another without tying the test to an exact number.
    stage.advance(0.05);
    EXPECT_GT(HandRow().size(), 0u);
    EXPECT_LT(HandRow().size(), kSmallHand.size());
    stage.advance(1.0);
    EXPECT_EQ(HandRow().size(), kSmallHand.size());
    // The deal passes the drawn card: its copy marks the first player.
    EXPECT_NE(boards->getChildByTag(DYSFT::GameScene::kFirstOutTag), nullptr);
    // A touch while dealing is taken and does nothing.
    EXPECT_TRUE(scene->onTouchBegan(nullptr, nullptr));
    EXPECT_TRUE(Raised().empty());

    Feed(115, dy::firstOut(20));
    // First out ends everything that belongs to the deal: the marker and the deck disappear, and
    // the buttons and turn score come up in their place.
    EXPECT_EQ(scene->GetLocalPhase(), sft::kPhasePlaying);
    EXPECT_EQ(boards->getChildByTag(DYSFT::GameScene::kFirstOutTag), nullptr);
    EXPECT_FALSE(Shown("board_dispatch"));
    EXPECT_TRUE(Shown("Btns_CardShot"));
    EXPECT_TRUE(Shown("Btns_CardSort"));
    EXPECT_TRUE(Shown("nodeTurnScore"));
    // Out is disabled because no card is raised yet, and pass because the leader has nothing to
    // pass on.
    EXPECT_FALSE(Enabled("Btns_CardShot", "btn_out"));
    EXPECT_FALSE(Enabled("Btns_CardShot", "btn_pass"));
    EXPECT_EQ(scene->GetSortMode(), 2);
    // The clock runs for the own chair 1 with the 20 seconds carried by the first-out message.
    EXPECT_EQ(scene->GetClockChair(), 1);
    EXPECT_EQ(scene->GetClockSeconds(), 20);
    // Leading, the hint list holds every group.
    EXPECT_GT(scene->GetHints().cbSearchCount, 0);
}

// The first out arrives while cards are still being dealt. The hand must then be completed at once
// from the dealt data, or play would begin with cards missing.
TEST_F(DyTable, ChangingPhaseDuringTheDealLaysTheWholeHandAndRemovesTheDeck) {
    BuildDy();
    // The times of 0.5 are long on purpose: after 0.6 s the deal of eleven cards is still under
    // way.
    Feed(117, dy::config(0.05f, 0.5f, 0.5f, 20));
    srv::PerChair<Cards> hands;
    hands[0] = kSmallHand;
    Feed(113, dy::dispatch(0, 0x23, 0, hands));
    stage.advance(0.6);
    EXPECT_LT(HandRow().size(), kSmallHand.size());
    Feed(115, dy::firstOut(20));
    // This further second gives any leftover step of the deal time to run. The hand must still
    // have its eleven cards, with none added twice.
    stage.advance(1.0);
    EXPECT_EQ(HandRow().size(), kSmallHand.size());
    EXPECT_EQ(Find("board_dispatch")->getChildByTag(100), nullptr);
    EXPECT_FALSE(Shown("board_dispatch"));
}

// One full hand as seen from chair 0. The table sends plays as sub 1 and passes as sub 2, read
// back with frame.of. The turn runs down the chair numbers, 0, 3, 2, 1, so the messages below must
// keep that order.
TEST_F(DyTable, AWholeHandFromTheLeadToTheResult) {
    BuildDy(0);
    Deal(kSmallHand, 0);
    // The leader cannot pass: the command sends nothing.
    scene->onButtonCmd(sft::TableScene::CMD_PASS);
    EXPECT_TRUE(frame.of(2).empty());

    // A tap on the 5 raises it; a single lead is allowed.
    TapCard(IndexOf(0x05));
    EXPECT_EQ(Raised(), Cards({0x05}));
    EXPECT_TRUE(Enabled("Btns_CardShot", "btn_out"));
    // The request is the number of cards followed by the cards, here {1, 0x05}. The table gives up
    // the turn as soon as it has sent this, so the current user is no chair until the server
    // answers.
    scene->onButtonCmd(sft::TableScene::CMD_OUT);
    ASSERT_EQ(frame.of(1).size(), 1u);
    EXPECT_EQ(frame.of(1)[0].data, Bytes({1, 0x05}));
    EXPECT_EQ(scene->GetCurrentUser(), sft::kNoChair);
    // The card stays in the hand until the server reports the play.
    EXPECT_EQ(scene->GetHandCount(), kSmallHand.size());

    // The server's report is what takes the card from the hand, lays it in the out row, writes the
    // turn score and moves the clock to chair 3.
    dy::OutCard mine;
    mine.cards = {0x05};
    mine.player = 0;
    mine.current = 3;
    mine.turnScore = 5;
    Feed(101, dy::outCard(mine));
    EXPECT_EQ(scene->GetHandCount(), kSmallHand.size() - 1);
    EXPECT_EQ(OutRow(0), Cards({0x05}));
    EXPECT_EQ(TextOf("nodeTurnScore", "num_turnScore"), "5");
    EXPECT_EQ(scene->GetClockChair(), 3);

    dy::OutCard ten;
    ten.cards = {0x1A};
    ten.player = 3;
    ten.current = 2;
    Feed(101, dy::outCard(ten));
    // Chair 3 was dealt eleven cards like everyone else and has now played one.
    EXPECT_EQ(scene->GetCardCount(3), kSmallHand.size() - 1);
    // Chair 2 passes and chair 1 is next, then chair 1 passes and chair 0 is next. The last
    // argument lets the next player pass, which is why the pass button is enabled afterwards.
    Feed(102, dy::passCard(false, 1, 2, 0, 15, true));
    EXPECT_TRUE(Visible(SeatPart(2, "icon_pass")));
    Feed(102, dy::passCard(false, 0, 1, 0, 15, true));
    EXPECT_EQ(scene->GetCurrentUser(), 0);
    EXPECT_TRUE(Shown("Btns_CardShot"));
    EXPECT_TRUE(Enabled("Btns_CardShot", "btn_pass"));
    EXPECT_TRUE(scene->GetMayPass());

    // Against a single ten only the big joker and the bomb answer; the hint cycles through them.
    const uint8_t hints = scene->GetHints().cbSearchCount;
    ASSERT_GE(hints, 2);
    scene->onButtonCmd(sft::TableScene::CMD_HINT);
    const Cards first = Raised();
    EXPECT_TRUE(Enabled("Btns_CardShot", "btn_out"));
    // The first press shows hint 1, these reach the last one, and one press more must wrap round
    // to the first. With two hints that is first, second, first.
    for (int i = 1; i < hints; ++i)
        scene->onButtonCmd(sft::TableScene::CMD_HINT);
    scene->onButtonCmd(sft::TableScene::CMD_HINT);
    EXPECT_EQ(Raised(), first);

    // A single 3 does not beat the ten: out stays disabled and sends nothing.
    base->HandRow().SetShootCard(Cards({0x03}).data(), 1, false);
    EXPECT_FALSE(scene->VerdictOutCard());
    scene->onButtonCmd(sft::TableScene::CMD_OUT);
    EXPECT_EQ(frame.of(1).size(), 1u);

    // The bomb of nines.
    base->HandRow().SetShootCard(Cards({0x09, 0x19, 0x29, 0x39}).data(), 4, false);
    EXPECT_TRUE(scene->VerdictOutCard());
    scene->onButtonCmd(sft::TableScene::CMD_OUT);
    ASSERT_EQ(frame.of(1).size(), 2u);
    // The cards go out in the order they stand in the hand row, so the nines run from 0x39 down to
    // 0x09.
    EXPECT_EQ(frame.of(1)[1].data, Bytes({4, 0x39, 0x29, 0x19, 0x09}));
    dy::OutCard bomb;
    bomb.cards = {0x39, 0x29, 0x19, 0x09};
    bomb.player = 0;
    bomb.current = 3;
    // A tribute of 2 from each of three opponents gives the player 6, shown as "+6" on his seat
    // and "-2" on another. The running total appears without a sign in gxnum.
    bomb.tribute = 2;
    bomb.tributeTotal = {6, -2, -2, -2};
    ClearSounds();
    Feed(101, dy::outCard(bomb));
    EXPECT_EQ(scene->GetBombCount(), 1);
    // There are two recordings for a bomb and either may be played, so the test accepts both.
    EXPECT_TRUE(Played("Game/RediZovu_SFT/Female/bomb_1.mp3") ||
                Played("Game/RediZovu_SFT/Female/bomb_2.mp3"));
    EXPECT_EQ(TextOf(SeatPart(0, "gxnum")), "6");
    EXPECT_EQ(TextOf(SeatPart(0, "bomb_bonus")), "+6");
    EXPECT_EQ(TextOf(SeatPart(1, "bomb_bonus")), "-2");
    // The bomb's line stands beside it.
    EXPECT_EQ(TextOf(base->OutRow(0).m_pCardLayout->getChildByName("line_num")), "4");

    // Everyone passes: the turn comes back to the own seat, the table is cleared.
    Feed(102, dy::passCard(false, 2, 3, 0, 15, true));
    Feed(102, dy::passCard(false, 1, 2, 0, 15, true));
    // The third pass closes the round, marked by the first argument. Chair 0 leads again, so the
    // turn count drops to zero, the pass signs go, the 25 points are written and pass is disabled
    // once more.
    Feed(102, dy::passCard(true, 0, 1, 25, 15, false));
    EXPECT_EQ(scene->GetTurnCount(), 0);
    EXPECT_EQ(TextOf("nodeTurnScore", "num_turnScore"), "25");
    EXPECT_FALSE(Enabled("Btns_CardShot", "btn_pass"));
    for (int v = 0; v < 4; ++v)
        EXPECT_FALSE(Visible(SeatPart(v, "icon_pass"))) << v;

    // `order` lists chairs by place, while the score arrays are indexed by chair. Row 1 therefore
    // shows order[1], chair 3, with total[3] = -20; reading the total by place would give -10.
    dy::Conclude end;
    end.baseScore = 10;
    end.order = {0, 3, 2, 1};
    end.total = {40, -10, -10, -20};
    end.score = {30, -10, -10, -10};
    end.bonus = {6, -2, -2, -2};
    end.tribute = {4, 0, 0, -4};
    ClearSounds();
    Feed(103, dy::conclude(end));
    // The conclude moves both states: the local phase becomes over and the game status goes back
    // to free, and the frame is told once that the game has ended.
    EXPECT_EQ(scene->GetLocalPhase(), sft::kPhaseOver);
    EXPECT_EQ(scene->GetGameStatus(), sft::kStatusFree);
    EXPECT_TRUE(Shown("Panel_Result2"));
    EXPECT_FALSE(Shown("Btns_CardShot"));
    EXPECT_EQ(frame.gameEnds, 1);
    EXPECT_EQ(TextOf("Panel_Result2", "num_basescore"), "10");
    EXPECT_EQ(Picture(Find("Panel_Result2", "icon_restype")), "Game/RediZovu_SFT/win.png");
    EXPECT_TRUE(Played("Game/RediZovu_SFT/Common/gamewin.mp3"));
    gx::Node* row1 = Find("Panel_Result2", "player1");
    EXPECT_EQ(TextOf(TLSeekNodeByName(row1, "text_nick")), "seat3");
    EXPECT_EQ(TextOf(TLSeekNodeByName(row1, "num_total")), "-20");
    EXPECT_EQ(TextOf(TLSeekNodeByName(Find("Panel_Result2", "player0"), "num_gx")), "4");
    EXPECT_EQ(Picture(TLSeekNodeByName(row1, "img_order")), "Game/RediZovu_SFT/icon_order2.png");
    EXPECT_TRUE(Shown("Panel_Result2", "btn_exit_change"));
    EXPECT_FALSE(Shown("Panel_Result2", "btn_share"));
    EXPECT_FALSE(Shown("Panel_Result2", "hint_bankrupt"));

    // After a conclude the quit button leaves at once.
    scene->onButtonCmd(sft::TableScene::CMD_CONTINUE);
    // Continue reports ready and clears the table for the next hand: the panel closes, the hand
    // empties and the countdown is back at its full 15.
    EXPECT_EQ(frame.readies, 1);
    EXPECT_FALSE(Shown("Panel_Result2"));
    EXPECT_EQ(scene->GetHandCount(), 0);
    EXPECT_EQ(scene->GetResultCountdown(), 15);
}

// Total and score have opposite signs in the first two cases, so picture and sound cannot be taken
// from the same value unnoticed. A total of 10 with a score of -5 shows the win picture and plays
// the fail sound; at zero the tied picture is stretched to 1.8 and no sound is played.
TEST_F(DyTable, TheResultPictureFollowsTheTotalAndTheSoundTheGameScore) {
    struct Case {
        int32_t total, score;
        const char* picture;
        float scaleX;
        const char* sound;
    } cases[] = {
        {10, -5, "win.png", 1.f, "gamefail.mp3"},
        {-10, 5, "lost.png", 1.f, "gamewin.mp3"},
        {0, 0, "tied.png", 1.8f, nullptr},
    };
    BuildDy(2);
    for (const Case& c : cases) {
        Deal(kSmallHand, 2);
        dy::Conclude end;
        end.order = {2, 1, 0, 3};
        end.total[2] = c.total;
        end.score[2] = c.score;
        // Chair 3 is the bankrupt one and the own chair is 2, yet the hint must appear: it does
        // not depend on the own player being bankrupt.
        end.bankrupt[3] = 1;
        ClearSounds();
        Feed(103, dy::conclude(end));
        gx::Node* icon = Find("Panel_Result2", "icon_restype");
        EXPECT_EQ(Picture(icon), std::string("Game/RediZovu_SFT/") + c.picture);
        EXPECT_FLOAT_EQ(icon->getScaleX(), c.scaleX);
        // First checks whether either sound was played at all, which must be false for a score of
        // zero. The check after it tells which of the two it was.
        EXPECT_EQ(Played("Game/RediZovu_SFT/Common/gamewin.mp3") ||
                      Played("Game/RediZovu_SFT/Common/gamefail.mp3"),
                  c.sound != nullptr);
        if (c.sound) {
            EXPECT_TRUE(Played(std::string("Game/RediZovu_SFT/Common/") + c.sound));
        }
        EXPECT_TRUE(Shown("Panel_Result2", "hint_bankrupt"));
        // Continue closes the panel so that the next case starts from a cleared table.
        scene->onButtonCmd(sft::TableScene::CMD_CONTINUE);
    }
}

// A place whose chair has no user, because the chair left or no chair took the place, shows nobody in
// its row: not the player, scores and place sign an earlier result put there.
TEST_F(DyTable, AResultRowWithoutAUserShowsNobody) {
    BuildDy(0);
    // Looks the node up anew on each call, so the same expression can be used before and after the
    // rows are written again.
    auto row = [&](int i, const char* name) {
        return TLSeekNodeByName(Find("Panel_Result2", ("player" + std::to_string(i)).c_str()), name);
    };
    dy::Conclude end;
    end.order = {0, 1, 2, 3};
    end.score = {30, -10, -10, -10};
    end.bonus = {6, -2, -2, -2};
    end.tribute = {4, 0, 0, -4};
    end.total = {40, -12, -12, -16};
    // The first result fills all four rows. Without it the empty rows checked later would prove
    // nothing, as they might never have been written.
    Deal(kSmallHand, 0);
    Feed(103, dy::conclude(end));
    EXPECT_EQ(TextOf(row(3, "text_nick")), "seat3");
    EXPECT_TRUE(Visible(row(3, "img_head")));
    scene->onButtonCmd(sft::TableScene::CMD_CONTINUE);

    // The seated users have ids of 2000 plus the chair. Chair 3 is taken out of the room's user
    // map as well as announced as leaving, because the user's data comes from the map.
    CGlobalUnits::getInstance()->m_RoomUserMap.erase(2003);
    scene->EventUserLeave(3);
    // Rows 2 and 3 are now empty for different reasons: place 2 names no chair at all, and place 3
    // names chair 3, whose user is gone.
    end.order = {0, 1, srv::kNone, 3};
    Feed(103, dy::conclude(end));
    for (int i : {2, 3}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(TextOf(row(i, "text_nick")), "");
        EXPECT_FALSE(Visible(row(i, "img_head")));
        EXPECT_FALSE(Visible(row(i, "img_order")));
        for (const char* text : {"num_score", "num_bonus", "num_gx", "num_total"})
            EXPECT_EQ(TextOf(row(i, text)), "") << text;
    }
    // The two rows that still have users are checked as well, so clearing every row would not
    // pass.
    for (int i : {0, 1}) {
        EXPECT_TRUE(Visible(row(i, "img_head"))) << i;
        EXPECT_TRUE(Visible(row(i, "img_order"))) << i;
    }
    EXPECT_EQ(TextOf(row(1, "num_total")), "-12");
}

// At 15.5 s the label still reads 1 and the table has not been left. The exit follows within the
// next two seconds, once only and with the argument false.
TEST_F(DyTable, TheResultPanelLeavesTheTableWhenNobodyAnswers) {
    BuildDy();
    Deal(kSmallHand, 0);
    dy::Conclude end;
    end.order = {0, 1, 2, 3};
    Feed(103, dy::conclude(end));
    stage.advance(15.5);
    EXPECT_TRUE(frame.exits.empty());
    EXPECT_EQ(TextOf("Panel_Result2", "count_down"), "1");
    stage.advance(2.0);
    ASSERT_EQ(frame.exits.size(), 1u);
    EXPECT_FALSE(frame.exits[0]);
}

// In a friend room the panel offers sharing in place of changing tables and hides the base score.
// The seats show the room's coins with a sign, zero as "+0".
TEST_F(DyTable, ChangeTableAndShareFollowTheRoomAndTheLooker) {
    BuildDy(0, US_PLAYING, SERVER_RULE_FRIEND);
    Deal(kSmallHand, 0);
    dy::Conclude end;
    end.order = {0, 1, 2, 3};
    end.coins = {30, -10, 0, -20};
    Feed(103, dy::conclude(end));
    EXPECT_FALSE(Shown("Panel_Result2", "num_basescore"));
    EXPECT_FALSE(Shown("Panel_Result2", "word_basescore"));
    EXPECT_TRUE(Shown("Panel_Result2", "btn_share"));
    EXPECT_FALSE(Shown("Panel_Result2", "btn_exit_change"));
    EXPECT_EQ(TextOf(SeatPart(0, "num_coin")), "+30");
    EXPECT_EQ(TextOf(SeatPart(1, "num_coin")), "-10");
    EXPECT_EQ(TextOf(SeatPart(2, "num_coin")), "+0");

    frame.lookon = true;
    // The button is hidden here, but the command is called directly. A looker's command must not
    // ask for a seat, and the same command from a player must.
    scene->onButtonCmd(DYSFT::GameScene::CMD_EXIT_CHANGE);
    EXPECT_TRUE(frame.sitDowns.empty());
    frame.lookon = false;
    scene->onButtonCmd(DYSFT::GameScene::CMD_EXIT_CHANGE);
    ASSERT_EQ(frame.sitDowns.size(), 1u);
    // 0xFFFF for both table and chair names no particular seat, which leaves the choice to the
    // other side.
    EXPECT_EQ(frame.sitDowns[0].first, 0xFFFF);
    EXPECT_EQ(frame.sitDowns[0].second, 0xFFFF);
    EXPECT_EQ(frame.readies, 1);
    EXPECT_FALSE(Shown("Panel_Result2"));
}

// What a tap does depends on what is already raised and on how many cards of the face are held, so
// the steps build on one another and their order matters. Raised gives the bytes sorted by value,
// not by place in the row.
TEST_F(DyTable, TouchesRaiseGroupsAndToggleSingles) {
    // 3 3 3 3 3 (five threes), 4 4, 6, big and small jokers.
    const Cards hand = {0x03, 0x13, 0x23, 0x33, 0x03, 0x04, 0x14, 0x06, 0x4E, 0x4F};
    BuildDy();
    Deal(hand, 0);
    // Nothing raised: one tap raises the whole face.
    TapCard(IndexOf(0x14));
    EXPECT_EQ(Raised(), Cards({0x04, 0x14}));
    EXPECT_TRUE(Played("Game/RediZovu_SFT/Common/clickCard.mp3"));
    // With cards raised a tap on a small group toggles only that card...
    TapCard(IndexOf(0x06));
    EXPECT_EQ(Raised(), Cards({0x04, 0x06, 0x14}));
    // ...but a face held four or more times toggles whole.
    TapCard(IndexOf(0x23));
    EXPECT_EQ(Raised(), Cards({0x03, 0x03, 0x04, 0x06, 0x13, 0x14, 0x23, 0x33}));
    // A tap beside the cards lowers everything.
    gxtest::tap(gx::Vec2(5.f, 700.f));
    stage.advance(0.2);
    EXPECT_TRUE(Raised().empty());
    // A joker raises every joker.
    TapCard(IndexOf(0x4E));
    EXPECT_EQ(Raised(), Cards({0x4E, 0x4F}));
}

TEST_F(DyTable, SlidingTogglesTheCrossedCards) {
    // All six faces differ, so no group can be raised and each crossed card counts by itself.
    const Cards hand = {0x03, 0x14, 0x25, 0x36, 0x07, 0x18};
    BuildDy();
    Deal(hand, 0);
    // The row is read after the deal because the cards are sorted there and no longer stand in the
    // order of `hand`. The crossed cards are then sorted by value to match Raised.
    const Cards row = HandRow();
    gxtest::drag(CardPoint(0), CardPoint(2), 10);
    stage.advance(0.2);
    Cards crossed = {row[0], row[1], row[2]};
    std::sort(crossed.begin(), crossed.end());
    EXPECT_EQ(Raised(), crossed);
}

// A cancelled slide must raise nothing, send nothing and make no sound. The tap that follows
// raises the 7 alone, which shows that the cards crossed before were forgotten too.
TEST_F(DyTable, ASlideTakenBackLeavesNothingForTheNextTap) {
    const Cards hand = {0x03, 0x14, 0x25, 0x36, 0x07, 0x18};
    BuildDy();
    Deal(hand, 0);
    const size_t before = frame.sent.size();
    ClearSounds();
    gxtest::dragCancelled(CardPoint(0), CardPoint(5), 6);
    stage.advance(0.2);
    EXPECT_TRUE(Raised().empty());
    EXPECT_EQ(frame.sent.size(), before);
    EXPECT_FALSE(Played("Game/RediZovu_SFT/Common/clickCard.mp3"));
    TapCard(IndexOf(0x07));
    EXPECT_EQ(Raised(), Cards({0x07}));
}

// A 3 and a 4 cannot beat the big joker, so the hint list is empty. A tap on a card then counts as
// a pass: sub 2 goes out with no data and the turn is given up at once.
TEST_F(DyTable, ATouchPassesWhenPassingIsAllowedAndNothingBeats) {
    BuildDy();
    Deal({0x03, 0x04}, 1);
    dy::OutCard big;
    big.cards = {0x4F};
    big.player = 1;
    big.current = 0;
    big.mayPass = true;
    Feed(101, dy::outCard(big));
    EXPECT_EQ(scene->GetHints().cbSearchCount, 0);
    TapCard(0);
    ASSERT_EQ(frame.of(2).size(), 1u);
    EXPECT_TRUE(frame.of(2)[0].data.empty());
    EXPECT_EQ(scene->GetCurrentUser(), sft::kNoChair);
}

// All cases run on one table, with no time passing in between. Each must leave the hand, turn,
// clock and out row as the deal left them, so the clock can be expected at exactly 20 every time.
TEST_F(DyTable, ShortAndOutOfRangeMessagesChangeNothing) {
    BuildDy();
    Deal(kSmallHand, 0);
    dy::OutCard play;
    play.cards = {0x05};
    play.player = 0;
    play.current = 3;
    // Chairs run from 0 to 3, so 4 is the first value outside. The card 0x6F lies outside the
    // deck, and either fault makes the table drop the whole play.
    dy::OutCard badChair = play;
    badChair.player = 4;
    dy::OutCard badCard = play;
    badCard.cards = {0x6F};
    srv::PerChair<Cards> hands;
    hands[0] = kSmallHand;
    const struct {
        const char* name;
        uint16_t sub;
        Bytes data;
    } cases[] = {
        {"short out", 101, Cut(dy::outCard(play), 102)},
        {"out chair 4", 101, dy::outCard(badChair)},
        {"out card 0x6F", 101, dy::outCard(badCard)},
        {"short pass", 102, Cut(dy::passCard(false, 3, 0, 0, 15, true), 19)},
        {"short deal", 113, Cut(dy::dispatch(0, 0x23, 3, hands), 226)},
        {"short first out", 115, Cut(dy::firstOut(9), 1)},
        {"short trustee", 104, Cut(dy::trustee(0, true), 2)},
        {"other main", 0, dy::outCard(play)},
    };
    for (const auto& c : cases) {
        // A sub of 0 is only a mark in this table of cases. It picks the direct call with main
        // 201, which carries a complete play under the wrong main number and must be ignored.
        if (c.sub == 0) {
            Bytes copy = c.data;
            scene->OnSocketRead(201, 101, copy.data(), static_cast<uint16_t>(copy.size()));
        } else {
            Feed(c.sub, c.data);
        }
        EXPECT_EQ(scene->GetHandCount(), kSmallHand.size()) << c.name;
        EXPECT_EQ(scene->GetCurrentUser(), 0) << c.name;
        EXPECT_EQ(scene->GetClockSeconds(), 20) << c.name;
        EXPECT_FALSE(Shown("Panel_Trustee")) << c.name;
        EXPECT_TRUE(OutRow(0).empty()) << c.name;
    }
}

// The play names chair 2 both as player and as next, which means that nobody answers. The turn
// count goes to zero at once, while the turn and clock stay with him.
TEST_F(DyTable, APlayNobodyAnswersEmptiesTheTable) {
    BuildDy();
    Deal(kSmallHand, 2);
    dy::OutCard play;
    play.cards = {0x1D};
    play.player = 2;
    play.current = 2;
    Feed(101, dy::outCard(play));
    EXPECT_EQ(scene->GetTurnCount(), 0);
    EXPECT_EQ(scene->GetCurrentUser(), 2) << "he keeps the turn";
    EXPECT_EQ(scene->GetClockChair(), 2);
}

// Chair 0 leads, so there is no earlier play to beat and the refusal comes from the raised cards
// alone.
TEST_F(DyTable, APlaySplittingABombIsRefused) {
    BuildDy();
    Deal(kSmallHand, 0);
    // Two of the four nines.
    base->HandRow().SetShootCard(Cards({0x09, 0x19}).data(), 2, false);
    EXPECT_FALSE(scene->VerdictOutCard());
    scene->onButtonCmd(sft::TableScene::CMD_OUT);
    EXPECT_TRUE(frame.of(1).empty());
}

TEST_F(DyTable, BombsPlayTheirFrameAnimationsInTheOutRow) {
    // The pictures are registered before the table is built, so that the animations have frames to
    // show.
    for (int k = 1; k <= 10; ++k)
        gx::TextureCache::instance().addPicture("Game/RediZovu_SFT/" + std::to_string(k) + ".png",
                                                gx::Size(100, 100));
    for (int k = 1; k <= 6; ++k)
        gx::TextureCache::instance().addPicture("Game/RediZovu_SFT/bomb_star" + std::to_string(k) + ".png",
                                                gx::Size(100, 100));
    BuildDy();
    Deal(kSmallHand, 1);
    // Collects the running animations of one seat by node name. The list is made anew at each
    // call, since a finished animation removes itself from the out row.
    auto animations = [&](int view) {
        std::vector<gx::Node*> out;
        for (gx::Node* n : base->OutRow(view).m_pCardLayout->getChildren())
            if (n->getName() == "bomb_ani") out.push_back(n);
        return out;
    };
    dy::OutCard four;
    four.cards = {0x0B, 0x1B, 0x2B, 0x3B};
    four.player = 1;
    four.current = 0;
    Feed(101, dy::outCard(four));
    // Four cards start one animation. It begins hidden and is visible by 0.6 s, and its eight
    // frames of 0.1 s are over well before 1.6 s.
    ASSERT_EQ(animations(1).size(), 1u);
    gx::Node* ani = animations(1)[0];
    EXPECT_FALSE(ani->isVisible());
    EXPECT_FLOAT_EQ(ani->getAnchorPoint().x, 1.f);
    stage.advance(0.6);
    EXPECT_TRUE(ani->isVisible());
    stage.advance(1.0); // eight frames of 0.1 s
    EXPECT_TRUE(animations(1).empty());

    // Seven equal cards run a second animation beside the first, and at view 3 the anchor is 0.2
    // instead of the 1 seen at view 1. Both must be gone after 3.4 s.
    dy::OutCard seven;
    seven.cards = {0x0C, 0x1C, 0x2C, 0x3C, 0x0C, 0x1C, 0x2C};
    seven.player = 3;
    seven.current = 2;
    Feed(101, dy::outCard(seven));
    ASSERT_EQ(animations(3).size(), 2u); // the line burst and its stars
    EXPECT_FLOAT_EQ(animations(3)[0]->getAnchorPoint().x, 0.2f);
    stage.advance(0.5 + 2.0 + 0.9);
    EXPECT_TRUE(animations(3).empty());
}

// The ring is found by tag 200 on the head of the seat whose turn it is. From 7 seconds, 2.1 s
// bring the clock to 5, the first value with the second picture.
TEST_F(DyTable, TurnClockSwitchesToRedPicturesAtFiveSeconds) {
    BuildDy();
    Deal(kSmallHand, 0);
    dy::OutCard play;
    play.cards = {0x05};
    play.player = 0;
    play.current = 3;
    play.seconds = 7;
    Feed(101, dy::outCard(play));
    auto* ring = dynamic_cast<gx::ProgressTimer*>(SeatPart(3, "img_head")->getChildByTag(200));
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->getSprite()->getTexturePath(), "Game/RediZovu_SFT/board_timer1.png");
    stage.advance(2.1);
    EXPECT_EQ(scene->GetClockSeconds(), 5);
    EXPECT_EQ(ring->getSprite()->getTexturePath(), "Game/RediZovu_SFT/board_timer2.png");
    // Far more time passes than is left, and the clock stops at 0 rather than going below it.
    stage.advance(10);
    EXPECT_EQ(scene->GetClockSeconds(), 0);

    // A turn that starts with 4 seconds must show the second picture from the beginning, not only
    // when it crosses five. The ring on seat 3 has to go when the clock moves to seat 2.
    play.current = 2;
    play.player = 3;
    play.seconds = 4;
    Feed(101, dy::outCard(play));
    ring = dynamic_cast<gx::ProgressTimer*>(SeatPart(2, "img_head")->getChildByTag(200));
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->getSprite()->getTexturePath(), "Game/RediZovu_SFT/board_timer2.png");
    EXPECT_EQ(SeatPart(3, "img_head")->getChildByTag(200), nullptr);
}

// The seat's clock face goes with the clock, whether or not the ring's pictures exist.
TEST_F(DyTable, TheClockFaceMovesOnWithTheTurnAndGoesWithTheHand) {
    for (bool pictures : {true, false}) {
        SCOPED_TRACE(pictures ? "with pictures" : "without pictures");
        clockPictures = pictures;
        BuildDy();
        Deal(kSmallHand, 0);
        EXPECT_EQ(ClockFaces(), std::vector<int>({0}));
        dy::OutCard play;
        play.cards = {0x05};
        play.player = 0;
        play.current = 3;
        Feed(101, dy::outCard(play));
        EXPECT_EQ(ClockFaces(), std::vector<int>({3}));
        Feed(103, dy::conclude({}));
        EXPECT_TRUE(ClockFaces().empty());
    }
}

// The countdown starts at 15 when the own player enters without being ready. Ready after 10.1 s
// stops it, so another 10 s bring no exit.
TEST_F(DyTable, TheReadyClockLeavesTheTableAndClosesWhenReady) {
    BuildDy(0, US_SIT);
    scene->EventUserEnter(0);
    EXPECT_EQ(scene->GetReadyCountdown(), 15);
    stage.advance(10.1);
    EXPECT_EQ(scene->GetReadyCountdown(), 5);
    scene->EventUserReady(0, true);
    EXPECT_EQ(scene->GetLocalPhase(), sft::kPhaseReady);
    stage.advance(10);
    EXPECT_TRUE(frame.exits.empty());

    // A second table, with the own player at chair 1, is left alone. After 16.1 s the table must
    // have asked to leave exactly once.
    BuildDy(1, US_SIT);
    scene->EventUserEnter(1);
    stage.advance(16.1);
    EXPECT_EQ(frame.exits.size(), 1u);
}

// The user's status is set in the room's map before the enter event, because that is where the
// seat reads whether to show its ready sign. Names and coins follow the chair: "seat1" and 501.
TEST_F(DyTable, UserEventsFillAndClearTheSeats) {
    BuildDy(0, US_SIT);
    CGlobalUnits::getInstance()->m_RoomUserMap[2001].cbUserStatus = US_READY;
    scene->EventUserEnter(1);
    EXPECT_TRUE(Visible(SeatPart(1, "icon_ready")));
    EXPECT_EQ(TextOf(SeatPart(1, "nick")), "seat1");
    EXPECT_EQ(TextOf(SeatPart(1, "num_coin")), "501");
    Scene(0, dy::statusFree(0));
    EXPECT_TRUE(Shown("btn_ready"));
    // Another user's ready status leaves the own ready button alone.
    EXPECT_EQ(scene->GetLocalPhase(), sft::kPhaseIdle);
    scene->EventUserReady(0, true);
    EXPECT_FALSE(Shown("btn_ready"));
    // Leaving must undo all that entering filled in: name, coins, ready sign and head, which goes
    // back to the default picture.
    scene->EventUserLeave(1);
    EXPECT_EQ(TextOf(SeatPart(1, "nick")), "");
    EXPECT_FALSE(Visible(SeatPart(1, "num_coin")));
    EXPECT_FALSE(Visible(SeatPart(1, "icon_ready")));
    EXPECT_EQ(Picture(SeatPart(1, "img_head")), "Game/RediZovu_SFT/img_head.png");

    // A seat's head opens the user's information, or the invitation on an empty seat.
    ASSERT_TRUE(gxtest::tapNode(SeatPart(2, "btn_head")));
    EXPECT_EQ(frame.userInfos, std::vector<uint16_t>({2}));
    // The leave event above cleared the seat's display, but the user was still in the map. Taking
    // him out is what makes the tap on seat 1 open an invitation, carrying this table and chair,
    // instead of user information.
    CGlobalUnits::getInstance()->m_RoomUserMap.erase(2001);
    ASSERT_TRUE(gxtest::tapNode(SeatPart(1, "btn_head")));
    ASSERT_EQ(frame.invitations.size(), 1u);
    EXPECT_EQ(frame.invitations[0].first, kTable);
    EXPECT_EQ(frame.invitations[0].second, 1);
}

// The scores in the record belong to the chairs as they are after the switch: seat 2 ends with
// "+12" from entry 2 and seat 1 with "-7" from entry 1.
TEST_F(DyTable, FriendRoomSeatsShowZeroOnEntryAndTheSwappedScoresAfterASwitch) {
    BuildDy(0, US_PLAYING, SERVER_RULE_FRIEND);
    scene->EventUserEnter(2);
    EXPECT_EQ(TextOf(SeatPart(2, "num_coin")), "+0");
    Feed(112, dy::swapRoomScore({5, -7, 12, 0}));
    Feed(111, dy::drawCard({0x01, 0x12, 0x23, 0x34}));
    gx::Node* boards = Find("Panel_CardBoards");
    // Both positions are read before the switch and compared crosswise afterwards. The cards keep
    // their tags and trade places, which takes up to 3.2 s.
    const gx::Vec2 at1 = boards->getChildByTag(1001)->getPosition();
    const gx::Vec2 at2 = boards->getChildByTag(1002)->getPosition();
    scene->EventSwitchUserChair(1, 2);
    stage.advance(3.2);
    EXPECT_EQ(boards->getChildByTag(1001)->getPosition(), at2);
    EXPECT_EQ(boards->getChildByTag(1002)->getPosition(), at1);
    EXPECT_EQ(TextOf(SeatPart(2, "num_coin")), "+12");
    EXPECT_EQ(TextOf(SeatPart(1, "num_coin")), "-7");
}

// The same messages in a plain room leave the user's own 502 coins on the seat, without a sign.
TEST_F(DyTable, RoomScoresOutsideAFriendRoomChangeNothing) {
    BuildDy();
    Feed(112, dy::swapRoomScore({5, -7, 12, 0}));
    scene->EventSwitchUserChair(1, 2);
    stage.advance(3.2);
    EXPECT_EQ(TextOf(SeatPart(2, "num_coin")), "502");
}

// The cover appears only for the own chair, while any chair gets its sign. Touching the cover
// sends sub 3 without data.
TEST_F(DyTable, TrusteeShowsTheCoverAndATouchOnItCancels) {
    BuildDy();
    Deal(kSmallHand, 0);
    Feed(104, dy::trustee(0, true));
    EXPECT_TRUE(Shown("Panel_Trustee"));
    EXPECT_TRUE(Visible(SeatPart(0, "board_trustee")));
    EXPECT_TRUE(gxtest::tapNode(Find("Panel_Trustee")));
    ASSERT_EQ(frame.of(3).size(), 1u);
    EXPECT_TRUE(frame.of(3)[0].data.empty());
    Feed(104, dy::trustee(2, true));
    EXPECT_TRUE(Visible(SeatPart(2, "board_trustee")));
}

// Rebuilds the table from one record as seen from chair 1. A view is the chair less the own chair,
// modulo 4: chair 0 sits at view 3, chair 2 at view 1 and chair 3 at view 2. Values shown at view
// 0 are therefore entry 1 of each array, such as 3 for the tribute and 2 for the score.
TEST_F(DyTable, RestoresARunningGame) {
    BuildDy(1);
    dy::StatusPlay s;
    s.current = 1;
    s.seconds = 12;
    s.trustee = {0, 1, 0, 0};
    s.turnChair = 0; // three places on in the order of play: chairs 3 and 2 passed
    s.turnCards = {0x0A};
    s.hand = kSmallHand;
    // Chair 3 has no cards left. It lies between the last player and the own turn like chair 2,
    // but must not be marked as having passed.
    s.counts = {10, static_cast<uint8_t>(kSmallHand.size()), 8, 0};
    s.winScore = {1, 2, 3, 4};
    s.turnScore = 15;
    s.tributeTotal = {0, 3, -1, -2};
    s.mayPass = {0, 1, 0, 0};
    Scene(102, dy::statusPlay(s));
    EXPECT_EQ(scene->GetLocalPhase(), sft::kPhasePlaying);
    EXPECT_EQ(scene->GetGameStatus(), sft::kStatusPlay);
    EXPECT_EQ(scene->GetHandCount(), kSmallHand.size());
    EXPECT_EQ(HandRow().size(), kSmallHand.size());
    EXPECT_EQ(OutRow(3), Cards({0x0A}));             // chair 0 sits at view 3
    EXPECT_TRUE(Visible(SeatPart(1, "icon_pass")));  // chair 2
    EXPECT_FALSE(Visible(SeatPart(2, "icon_pass"))); // chair 3 holds no card
    EXPECT_TRUE(Shown("Btns_CardShot"));
    // Pass is enabled because mayPass is set for the own chair and it is the own turn. The hints
    // are computed against the 0x0A on the table.
    EXPECT_TRUE(Enabled("Btns_CardShot", "btn_pass"));
    EXPECT_GT(scene->GetHints().cbSearchCount, 0);
    EXPECT_EQ(scene->GetClockChair(), 1);
    EXPECT_EQ(scene->GetClockSeconds(), 12);
    EXPECT_EQ(TextOf(SeatPart(0, "gxnum")), "3");
    EXPECT_EQ(TextOf(SeatPart(0, "score_total")), "2");
    EXPECT_EQ(TextOf("nodeTurnScore", "num_turnScore"), "15");
    // The own trustee is cancelled with one zero byte.
    ASSERT_EQ(frame.of(3).size(), 1u);
    EXPECT_EQ(frame.of(3)[0].data, Bytes({0}));
}

// A running game's record the table refuses still tells it the game runs: a ready event then marks
// no seat, as the frame sends those for users still standing up from the last hand.
TEST_F(DyTable, ARefusedRunningGameRecordStillTakesThePlayingStatus) {
    BuildDy(0, US_SIT);
    dy::StatusPlay s;
    s.current = 1;
    s.hand = kSmallHand;
    s.counts = {static_cast<uint8_t>(kSmallHand.size()), 5, 5, 5};
    dy::StatusPlay offDeck = s;
    offDeck.hand[0] = 0x6F;
    const struct {
        const char* name;
        Bytes record;
    } cases[] = {
        {"short", Cut(dy::statusPlay(s), 214)},
        {"card off the deck", dy::statusPlay(offDeck)},
    };
    for (const auto& c : cases) {
        // Each case first puts the status back to free. Otherwise the second would find the
        // playing status left by the first and prove nothing.
        Scene(0, dy::statusFree(1));
        ASSERT_EQ(scene->GetGameStatus(), sft::kStatusFree) << c.name;
        Scene(102, c.record);
        EXPECT_EQ(scene->GetGameStatus(), sft::kStatusPlay) << c.name;
        // The status changes but the local phase stays idle, so nothing of the refused record is
        // shown as a game in progress.
        EXPECT_EQ(scene->GetLocalPhase(), sft::kPhaseIdle) << c.name;
        scene->EventUserReady(1, true);
        EXPECT_FALSE(Visible(SeatPart(1, "icon_ready"))) << c.name;
    }
}

// The record gives chair 0 both the turn and a set trustee flag. For a player that would bring up
// the buttons and send the cancelling sub 3; for a looker neither may happen.
TEST_F(DyTable, ALookerSeesTheGameWithoutButtons) {
    BuildDy(0);
    frame.lookon = true;
    dy::StatusPlay s;
    s.current = 0;
    s.hand = kSmallHand;
    s.counts = {static_cast<uint8_t>(kSmallHand.size()), 5, 5, 5};
    s.trustee = {1, 0, 0, 0};
    Scene(102, dy::statusPlay(s));
    EXPECT_FALSE(Shown("Btns_CardShot"));
    EXPECT_FALSE(Shown("Btns_CardSort"));
    EXPECT_TRUE(frame.of(3).empty());
    // Backs until the player lets the looker see the cards.
    EXPECT_EQ(base->HandRow().Card(0)->getCardData(), 0);
    // The record held the real cards all along, so permission alone turns the backs over and no
    // new message is needed.
    scene->updateLookonState(true);
    EXPECT_NE(base->HandRow().Card(0)->getCardData(), 0);
}

// A looker does not press continue, so the next deal has to close the panel itself and put the
// countdown back to 15.
TEST_F(DyTable, ALookersResultPanelClosesWithTheNextDeal) {
    BuildDy(0);
    frame.lookon = true;
    Deal(kSmallHand, 1);
    EXPECT_FALSE(Shown("Btns_CardShot"));
    dy::Conclude end;
    end.order = {0, 1, 2, 3};
    Feed(103, dy::conclude(end));
    EXPECT_TRUE(Shown("Panel_Result2"));
    stage.advance(3.0);
    // Makes sure that the countdown has really moved, so that the 15 found after the deal comes
    // from a reset.
    EXPECT_NE(scene->GetResultCountdown(), 15);
    srv::PerChair<Cards> hands;
    hands[0] = kSmallHand;
    Feed(113, dy::dispatch(0, 0x23, 1, hands));
    EXPECT_FALSE(Shown("Panel_Result2"));
    EXPECT_EQ(scene->GetResultCountdown(), 15);
    EXPECT_EQ(scene->GetLocalPhase(), sft::kPhaseDealing);
    // A looker who may not see the cards gets the backs at once.
    EXPECT_EQ(base->HandRow().m_cbCardCount, kSmallHand.size());
    EXPECT_EQ(base->HandRow().Card(0)->getCardData(), 0);
}

TEST_F(DyTable, TheTableResetHidesTheFirstScoreAndWritesItsDigitsBackToZero) {
    BuildDy();
    Deal(kSmallHand, 0);
    // The digits are set to 7 by hand first, since a digit that was zero from the start would pass
    // without any reset.
    for (const char* digit : {"num_firstscore0", "num_firstscore1", "num_firstscore2"})
        dynamic_cast<gx::ui::TextAtlas*>(Find("layer_firstscore", digit))->setString("7");
    dy::Conclude end;
    end.order = {0, 1, 2, 3};
    Feed(103, dy::conclude(end));
    scene->onButtonCmd(sft::TableScene::CMD_CONTINUE);
    EXPECT_EQ(frame.readies, 1);
    EXPECT_FALSE(Shown("layer_firstscore"));
    for (const char* digit : {"num_firstscore0", "num_firstscore1", "num_firstscore2"})
        EXPECT_EQ(TextOf("layer_firstscore", digit), "0") << digit;
}

// The own user has the playing status from BuildDy on, yet the first exit leaves at once: the
// running game counts, not the user's status. After the deal two more commands add no exit, as the
// table only asks.
TEST_F(DyTable, ExitAsksDuringAGameAndLeavesAtOnceOtherwise) {
    BuildDy();
    scene->onButtonCmd(sft::TableScene::CMD_EXIT);
    ASSERT_EQ(frame.exits.size(), 1u);
    Deal(kSmallHand, 0);
    scene->onButtonCmd(sft::TableScene::CMD_EXIT);
    scene->onButtonCmd(sft::TableScene::CMD_EXIT);
    EXPECT_EQ(frame.exits.size(), 1u);
}

// The two orders differ here only in the tail. By value the single 5 stands before the pair of
// threes; by count the pair comes first and the 5 last. The joker leads in both, and the button
// shown is the one for the order not in use.
TEST_F(DyTable, SortButtonsSwapTheOrder) {
    BuildDy();
    Deal(kSmallHand, 0);
    EXPECT_EQ(scene->GetSortMode(), 2);
    EXPECT_FALSE(Shown("Btns_CardSort", "btn_sortcount"));
    scene->onButtonCmd(sft::TableScene::CMD_SORT_VALUE);
    EXPECT_EQ(scene->GetSortMode(), 1);
    EXPECT_EQ(HandRow(), Cards({0x4F, 0x39, 0x29, 0x19, 0x09, 0x27, 0x17, 0x07, 0x05, 0x13, 0x03}));
    EXPECT_TRUE(Shown("Btns_CardSort", "btn_sortcount"));
    EXPECT_FALSE(Shown("Btns_CardSort", "btn_sortvalue"));
    scene->onButtonCmd(sft::TableScene::CMD_SORT_COUNT);
    EXPECT_EQ(scene->GetSortMode(), 2);
    EXPECT_EQ(HandRow(), Cards({0x4F, 0x39, 0x29, 0x19, 0x09, 0x27, 0x17, 0x07, 0x13, 0x03, 0x05}));
}

} // namespace
} // namespace sfttest
