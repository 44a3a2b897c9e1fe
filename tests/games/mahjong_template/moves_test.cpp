// The dice and the deal with their done messages after them, the own discard's slide into place, the
// played tiles flying to the piles, voices by gender, operation effects and the multiple-win banner.
#include "core/util/node_search.h"
#include "engine/audio.h"
#include "engine/files.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/widgets/widget.h"
#include "tests/games/mahjong_template/deal_probe.h"
#include "tests/support/scripted_random.h"
#include "tests/games/mahjong_template/table_fixture.h"
#include "tools/world/input.h"

namespace mjtest {
namespace {

// The tests feed records and then move the stage's clock by hand, so each animation is checked at
// chosen moments. Results are read from three places: the nodes in the layout, the audio journal,
// and the messages kept in frame (3 after the dice, 4 after the deal).
class MJMoves : public MJTable {
protected:
    // The random source and the file overlay are shared by the whole process. The scripted source
    // is a local of the test and is already destroyed here, so leaving it set would give the next
    // test a dangling pointer.
    void TearDown() override {
        gx::setRandomSource(nullptr);
        gx::FileUtils::instance().clearOverlay();
    }
    gx::Node* Find(const char* name) { return TLSeekNodeByName(scene->GetLayout(), name); }
    static bool Shown(gx::Node* n) { return n && n->isVisible(); }
    std::string Counter() {
        auto* t = dynamic_cast<gx::ui::Text*>(Find("LeftCountText"));
        return t ? t->getString() : "<none>";
    }
    // Lists the effects whose path starts with prefix, in playing order. rfind with position 0
    // tries only the start of the string. A full path works as a prefix too, which is how single
    // sounds are counted.
    std::vector<std::string> Played(const std::string& prefix) {
        std::vector<std::string> out;
        for (const auto& e : gx::Audio::instance().journal())
            if (e.kind == gx::AudioEvent::Kind::PlayEffect && e.path.rfind(prefix, 0) == 0) out.push_back(e.path);
        return out;
    }
    // The woman's (chair 0, 2) and the man's (chair 1, 3) sound plists.
    void Voices(const std::string& entries) {
        // Each entry is a voice name and its number of variants; both genders get the same list.
        // The tests call this before Build, so the files are in place when the table is made.
        const std::string plist = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>" +
                                  entries + "</dict></plist>";
        for (const char* g : {"woman", "man"})
            gx::FileUtils::instance().addOverlayFile(std::string("Game/XiangShan_MJ/sound/") + g + "/sound.plist",
                                                        plist);
    }
    const Bytes kHand = {0x11, 0x12, 0x13, 0x15, 0x15, 0x21, 0x22, 0x23, 0x31, 0x31, 0x05, 0x06, 0x07};
};

// The done message has to fall between before and after, in seconds: none has been sent near the
// first, exactly one by the second.
TEST_F(MJMoves, TheDiceThrowOnceOrTwiceAndTheirDoneMessageFollows) {
    struct Case {
        const char* name;
        bool twoThrows;
        double before, after;
        int sounds;
    } cases[] = {{"one throw", false, 2.4, 2.6, 1}, {"two throws", true, 4.9, 5.1, 2}};
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Build(0));
        gx::Audio::instance().clearJournal();
        ASSERT_TRUE(Feed(101, srv::gameStart(5, c.twoThrows, 1, 255, {1, 2, 3, 4}, 0, 1)));
        stage.step();
        stage.step();
        gx::Node* die0 = Find("Sprite_sz0");
        EXPECT_TRUE(Shown(die0)) << c.name;
        EXPECT_FLOAT_EQ(die0->getScale(), 1.2f) << c.name;
        // Compared in world space, since the position itself is relative to the die's parent. The
        // first throw stands 80 left of the middle, at 667 - 80 = 587, and the second 80 right of
        // it, at 747.
        const float firstX = die0->getParent()->convertToWorldSpace(die0->getPosition()).x;
        EXPECT_FLOAT_EQ(firstX, 1334.f / 2 - 80) << c.name;
        if (c.twoThrows) {
            stage.advance(2.6);
            EXPECT_FLOAT_EQ(die0->getParent()->convertToWorldSpace(die0->getPosition()).x, 1334.f / 2 + 80)
                << c.name << ": the second throw stands mirrored";
        }
        // Two throws have already used 2.6 s for the check above, so that time is taken off again.
        stage.advance(c.before - (c.twoThrows ? 2.6 : 0) - 1.0 / 60);
        EXPECT_TRUE(frame.of(3).empty()) << c.name;
        stage.advance(c.after - c.before);
        EXPECT_EQ(frame.of(3).size(), 1u) << c.name;
        EXPECT_EQ(static_cast<int>(Played("majiang/sound/m_ShaiZi.mp3").size()), c.sounds) << c.name;
    }
    // A deal arriving while the dice still roll stops them: the client sends no dice message.
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_TRUE(Feed(101, srv::gameStart(5, true, 1, 255, {1, 2, 3, 4}, 0, 1)));
    stage.advance(1.0);
    // One second into a double throw, well before its end at about 5 s. The 6 s that follow are
    // long enough for a dice message that was merely late to show up.
    ASSERT_TRUE(Feed(102, srv::startSend(kHand)));
    stage.advance(6.0);
    EXPECT_TRUE(frame.of(3).empty());
    EXPECT_EQ(frame.of(4).size(), 1u);
    // A looker sends neither.
    ASSERT_NO_FATAL_FAILURE(Build(0));
    // The waits are long enough for a player's client to have sent both messages, so the empty
    // list means they were held back. It covers any message, not only 3 and 4.
    frame.lookon = true;
    ASSERT_TRUE(Feed(101, srv::gameStart(5, false, 1, 255, {1, 2, 3, 4}, 0, 1)));
    stage.advance(3.0);
    ASSERT_TRUE(Feed(102, srv::startSend(kHand)));
    stage.advance(5.0);
    EXPECT_TRUE(frame.sent.empty());
}

TEST_F(MJMoves, TheDealCountsTheWallDownInRoundsOfFourAndEndsWithItsMessage) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_TRUE(Feed(101, srv::gameStart(5, false, 0, 255, {1, 2, 3, 4}, 0, 1)));
    stage.advance(3.0);
    // Chair 0 is the banker here and is dealt a fourteenth tile.
    Bytes own = kHand;
    own.push_back(0x29);
    ASSERT_TRUE(Feed(102, srv::startSend(own)));
    EXPECT_TRUE(Shown(Find("AllCard")));
    stage.advance(0.55);
    EXPECT_FALSE(Shown(Find("AllCard")));
    std::vector<std::string> counters;
    // Counts the visible slots among all 14, so it shows how far the own hand has been uncovered.
    auto own_shown = [this] {
        int n = 0;
        for (int i = 0; i < 14; ++i)
            n += Shown(scene->HandSlot(0, i)) ? 1 : 0;
        return n;
    };
    for (int round = 0; round < 3; ++round) {
        stage.advance(0.8);
        counters.push_back(Counter());
    }
    // Each round takes four tiles for each of four chairs, 16 in all: 144 - 16 = 128, then 112,
    // then 96.
    EXPECT_EQ(counters, (std::vector<std::string>{"剩余128张", "剩余112张", "剩余96张"}));
    // The wall counter runs ahead of the hand: three rounds have been taken off it, but the third
    // is not yet uncovered, so two rounds of four are visible.
    EXPECT_EQ(own_shown(), 8);
    stage.advance(0.8);
    // The last round takes one tile for each chair and one more for the banker: 96 - 5 = 91. That
    // makes 53 dealt, 13 for each of four chairs and the extra one.
    EXPECT_EQ(Counter(), "剩余91张");
    EXPECT_EQ(own_shown(), 12) << "the banker sees twelve own tiles at the last round";
    EXPECT_TRUE(frame.of(4).empty());
    stage.advance(0.6);
    EXPECT_EQ(own_shown(), 14);
    EXPECT_EQ(frame.of(4).size(), 1u);
    EXPECT_TRUE(Shown(Find("GoldCardPanel")));
}

TEST_F(MJMoves, AStartOfPlayDuringTheDealsLastFlightEndsItWithoutItsDoneMessage) {
    // The last round flies at 3.75 s and the deal would end 0.6 s later; play begins in between.
    for (uint16_t banker : {uint16_t{0}, uint16_t{1}}) {
        SCOPED_TRACE(banker);
        ASSERT_NO_FATAL_FAILURE(Build(0));
        ASSERT_TRUE(Feed(100, srv::gameConfig(10, 20, 10, 15, 8, 0)));
        ASSERT_TRUE(Feed(101, srv::gameStart(5, false, banker, 255, {1, 2, 3, 4}, 0, 1)));
        stage.advance(3.0);
        Bytes own = kHand;
        if (banker == 0) own.push_back(0x29);
        ASSERT_TRUE(Feed(102, srv::startSend(own)));
        // 0.1 s after the last round took off and 0.5 s before the deal would end, so its tiles
        // are still flying.
        stage.advance(3.85);
        ASSERT_TRUE(frame.of(4).empty());
        std::array<uint8_t, 4> counts{13, 13, 13, 13};
        counts[banker] = 14;
        ASSERT_TRUE(Feed(103, srv::startOut(banker, counts, own, {})));
        // Far past the planned end of the deal, so a leftover step of it would have sent its
        // message or changed the hand by now.
        stage.advance(10);
        EXPECT_TRUE(frame.of(4).empty());
        int shown = 0;
        for (int i = 0; i < 14; ++i)
            shown += Shown(scene->HandSlot(0, i)) ? 1 : 0;
        // The start of play uncovers the whole hand at once: 14 tiles for the banker, 13
        // otherwise.
        EXPECT_EQ(shown, static_cast<int>(own.size()));
        EXPECT_FALSE(Shown(Find("PanelSendCard")));
        EXPECT_EQ(scene->TouchCardEnabled(), banker == 0);
    }
}

TEST_F(MJMoves, TheLastDealRoundBringsOneTileWithOneTickWhoeverIsTheBanker) {
    for (uint16_t banker : {0, 1}) {
        SCOPED_TRACE(banker);
        ASSERT_NO_FATAL_FAILURE(Build(0));
        ASSERT_TRUE(Feed(101, srv::gameStart(5, false, banker, 255, {1, 2, 3, 4}, 0, 1)));
        stage.advance(3.0);
        // The own hand has 14 or 13 tiles depending on the banker, but the last flight must look
        // and sound the same.
        ASSERT_TRUE(Feed(102, srv::startSend(Bytes(banker == 0 ? 14 : 13, 0x11))));
        const LastDealRound r = WatchLastDealRound(stage, scene->GetLayout());
        EXPECT_TRUE(r.shown[0]);
        EXPECT_FALSE(r.shown[1] || r.shown[2] || r.shown[3]);
        EXPECT_EQ(r.ticksAtOnce, 1);
        EXPECT_EQ(r.ticksAfter, 0);
    }
}

TEST_F(MJMoves, TheOwnDiscardSlidesTheDrawnTileIntoItsPlaceAndKeepsTouchesOffMeanwhile) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(StartHand(1, kHand));
    // Discarding the drawn tile redraws at once.
    ASSERT_TRUE(Feed(105, srv::sendCard(0, srv::kNone, 0x29, 14, false)));
    ASSERT_TRUE(Feed(104, srv::outCard(0, 0x29, 13)));
    EXPECT_EQ(scene->HandCount(0), 13);
    ASSERT_TRUE(Feed(104, srv::outCard(1, 0x27, 0)));
    // The drawn 0x22 sorts into slot 9 once slot 3 is played: slots 4 to 9 shift one step left, then it
    // jumps 150 + 30 high.
    ASSERT_TRUE(Feed(105, srv::sendCard(0, srv::kNone, 0x22, 14, false)));
    // Lets the drawn tile settle before the resting places of slots 3 and 4 are noted; both are
    // needed as they were before the discard.
    stage.advance(0.4);
    const gx::Vec2 slot4 = scene->HandSlot(0, 4)->getPosition();
    const gx::Vec2 slot3 = scene->HandSlot(0, 3)->getPosition();
    // The sorted hand is 05 06 07 11 12 13 15 15 21 22 23 31 31, so slot 3 holds 0x11. Without it,
    // the drawn 0x22 goes behind the other 0x22, into slot 9. The tiles from 0x23 on keep their
    // places.
    ASSERT_TRUE(Feed(104, srv::outCard(0, scene->OwnHand()[3], 3)));
    const gx::Vec2 five = scene->HandSlot(0, 5)->convertToWorldSpace({20, 28});
    gxtest::tap(five);
    EXPECT_EQ(scene->SelectedSlot(), -1) << "no touch while the hand moves";
    stage.advance(0.15);
    EXPECT_NEAR(scene->HandSlot(0, 4)->getPosition().x, slot3.x, 0.5);
    // The jump is sampled at each frame and its highest point kept, because the exact frame of the
    // peak is not known. The limit of 150 leaves room below the full 180.
    float high = 0;
    for (int i = 0; i < 20; ++i) {
        stage.step();
        high = std::max(high, scene->HandSlot(0, 13)->getPosition().y - slot4.y);
    }
    EXPECT_GT(high, 150.f);
    stage.advance(0.6);
    EXPECT_EQ(scene->HandCount(0), 13);
    // The point is worked out again because the slot may have moved since the first tap.
    gxtest::tap(scene->HandSlot(0, 5)->convertToWorldSpace({20, 28}));
    EXPECT_EQ(scene->SelectedSlot(), 5) << "touches again once the tile has landed";
}

// A played tile first waits in the chair's display. The cancel record (116) then releases it, and
// it flies to the pile.
TEST_F(MJMoves, APlayedTileFliesToItsPileAndTheTwentyFifthLandsInTheLastSlot) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(StartHand(1, kHand));
    gx::Node* display = Find("UserOperate1");
    for (int i = 0; i < 25; ++i) {
        ASSERT_TRUE(Feed(105, srv::sendCard(1, srv::kNone, 0, 14, false)));
        ASSERT_TRUE(Feed(104, srv::outCard(1, 0x12, 4)));
        stage.step();
        EXPECT_TRUE(Shown(display));
        ASSERT_TRUE(Feed(116, srv::operateCancel(1, 0x12, 0)));
        stage.advance(0.4);
        // The pile shows 20 slots. From the twentieth tile on, index 19 is used again, so the slot
        // has to be hidden anew for each landing; the last six tiles all go there.
        EXPECT_FALSE(Shown(scene->DiscardSlot(1, std::min(i, 19)))) << "hidden until the tile lands";
        stage.advance(0.5);
        EXPECT_FALSE(Shown(display));
        EXPECT_TRUE(Shown(scene->DiscardSlot(1, std::min(i, 19))));
    }
    // The count goes on past the visible slots.
    EXPECT_EQ(scene->DiscardCount(1), 25);
    gx::Node* flag = Find("OutFlag");
    gx::Node* last = TLSeekNodeByName(scene->DiscardSlot(1, 19), "Card");
    EXPECT_TRUE(Shown(flag));
    // The marker and the tile have different parents, so their positions can be compared only in
    // world space.
    EXPECT_NEAR(flag->getParent()->convertToWorldSpace(flag->getPosition()).x,
                last->getParent()->convertToWorldSpace(last->getPosition()).x, 0.5);
}

TEST_F(MJMoves, VoicesFollowTheGenderAndTheirVariantCounts) {
    Voices("<key>w1</key><integer>3</integer><key>hu</key><integer>3</integer><key>gang_an</key>"
           "<integer>1</integer><key>peng</key><integer>2</integer>");
    // Scripted draws make the chosen variants repeatable. They are used up in the order the voices
    // are played, so an extra voice in this test would shift the ones after it.
    qmtest::ScriptedRandom random({2, 1, 1, 0});
    gx::setRandomSource(&random);
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(StartHand(1, {0x11, 0x11, 0x11, 0x12, 0x15, 0x21, 0x22, 0x23, 0x31, 0x31, 0x05, 0x06, 0x07}));
    gx::Audio::instance().clearJournal();
    // A woman (chair 0) plays tile index 0 with variant 2, a man (chair 1) with variant 1.
    ASSERT_TRUE(Feed(105, srv::sendCard(0, srv::kNone, 0x01, 14, false)));
    ASSERT_TRUE(Feed(104, srv::outCard(0, 0x01, 13)));
    ASSERT_TRUE(Feed(104, srv::outCard(1, 0x01, 0)));
    EXPECT_EQ(Played("Game/XiangShan_MJ/sound/"),
              (std::vector<std::string>{"Game/XiangShan_MJ/sound/woman/w1_2.mp3", "Game/XiangShan_MJ/sound/man/w1_1.mp3"}));
    // The sound of the tile being put down is played once for each discard, apart from the voice.
    EXPECT_EQ(Played("majiang/sound/m_DaPai.mp3").size(), 2u);
    // A tile without a count plays its plain file; a peng of the man's (variant 1 of 2), then the own
    // concealed gang: the "gang" word, the "gang_an" voice.
    gx::Audio::instance().clearJournal();
    ASSERT_TRUE(Feed(104, srv::outCard(0, 0x31, 3)));
    ASSERT_TRUE(Feed(107, srv::operateResult(1, 0, 0x08, 0x31, 0)));
    // The hand already holds three 0x11. The draw brings the fourth, and the gang record names
    // chair 0 as both operator and provider, which makes the gang concealed. Its voice has a count
    // of 1 and plays the plain name without a number.
    ASSERT_TRUE(Feed(105, srv::sendCard(0, srv::kNone, 0x11, 14, false)));
    ASSERT_TRUE(Feed(107, srv::operateResult(0, 0, 0x10, 0x11, 0)));
    EXPECT_EQ(Played("Game/XiangShan_MJ/sound/"),
              (std::vector<std::string>{"Game/XiangShan_MJ/sound/woman/z1.mp3", "Game/XiangShan_MJ/sound/man/peng_1.mp3",
                                        "Game/XiangShan_MJ/sound/woman/gang_an.mp3"}));
    EXPECT_EQ(Played("majiang/sound/op.mp3").size(), 2u);
    int words = 0;
    for (gx::Node* n : Find("PlayAniPanel")->getChildren())
        words += dynamic_cast<gx::Sprite*>(n) != nullptr ? 1 : 0;
    // A lower bound, since the panel may hold sprites other than the words for the peng and the
    // gang.
    EXPECT_GE(words, 2);
}

TEST_F(MJMoves, AnAddedGangIsVoicedAsTheOpenPengItGrowsFrom) {
    // The own peng of chair 1's 0x31, then the drawn fourth 0x31 added to it: an open gang's voice
    // whichever provider the gang's record names (the operator itself, as a self-drawn tile, or the
    // peng's), never the concealed gang's.
    for (uint16_t recordProvider : {uint16_t{0}, uint16_t{1}}) {
        SCOPED_TRACE(recordProvider);
        // With a count of 1 both voices use their plain file, so the file name alone tells which
        // kind of gang was chosen.
        Voices("<key>gang</key><integer>1</integer><key>gang_an</key><integer>1</integer>");
        ASSERT_NO_FATAL_FAILURE(Build(0));
        ASSERT_NO_FATAL_FAILURE(
            StartHand(1, {0x11, 0x11, 0x11, 0x12, 0x15, 0x21, 0x22, 0x23, 0x31, 0x31, 0x05, 0x06, 0x07}));
        ASSERT_TRUE(Feed(104, srv::outCard(1, 0x31, 0)));
        ASSERT_TRUE(Feed(107, srv::operateResult(0, 1, 0x08, 0x31, 0)));
        ASSERT_TRUE(Feed(104, srv::outCard(0, 0x12, 0)));
        // The peng leaves 11 tiles in the hand and the discard 10, so the draw makes 11 again.
        ASSERT_TRUE(Feed(105, srv::sendCard(0, srv::kNone, 0x31, 11, false)));
        gx::Audio::instance().clearJournal();
        ASSERT_TRUE(Feed(107, srv::operateResult(0, recordProvider, 0x10, 0x31, 0)));
        EXPECT_EQ(Played("Game/XiangShan_MJ/sound/"),
                  (std::vector<std::string>{"Game/XiangShan_MJ/sound/woman/gang.mp3"}));
        // The weave keeps the provider of the peng, chair 1, even when the gang's record names
        // chair 0.
        EXPECT_EQ(scene->Weaves(0)[0].provideUser, 1);
    }
}

TEST_F(MJMoves, AWinIsVoicedAfterAPauseAndTwoWinnersOnOneDiscardGetTheBanner) {
    Voices("<key>hu</key><integer>3</integer>");
    // The source stands ready before the table is built, with one draw for each of the two
    // winners' voices.
    qmtest::ScriptedRandom random({2, 2});
    gx::setRandomSource(&random);
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(StartHand(1, kHand));
    ASSERT_TRUE(Feed(104, srv::outCard(1, 0x06, 0)));
    gx::Audio::instance().clearJournal();
    srv::HuResult hu;
    hu.provider = 1;
    hu.tile = 0x06;
    // Chairs 0 and 2 win on chair 1's discard. Both have the woman's voice, so both show up under
    // the same path. Winners' hands have 14 tiles, the others 13.
    hu.flags[0] = 1;
    hu.flags[2] = 1;
    hu.hands[0] = Bytes(14, 0x11);
    hu.hands[1] = Bytes(13, 0x12);
    hu.hands[2] = Bytes(14, 0x13);
    hu.hands[3] = Bytes(13, 0x14);
    ASSERT_TRUE(Feed(108, srv::huResult(hu)));
    // At the moment of the record the banner and the two effect sounds are already there, but no
    // voice yet; it follows within the next 0.25 s.
    EXPECT_TRUE(Played("Game/XiangShan_MJ/sound/woman/").empty());
    EXPECT_NE(TLSeekNodeByName(Find("PlayAniPanel"), "mj_multi_win"), nullptr);
    EXPECT_EQ(Played("Game/XiangShan_MJ/sound/op_hu.mp3").size(), 2u);
    stage.advance(0.25);
    // A count of 3 picks variant 2: the first numbered file is played, never the second.
    EXPECT_EQ(Played("Game/XiangShan_MJ/sound/woman/"),
              (std::vector<std::string>{"Game/XiangShan_MJ/sound/woman/hu_1.mp3",
                                        "Game/XiangShan_MJ/sound/woman/hu_1.mp3"}));
    stage.advance(0.5);
    // One for each winner, within 0.75 s of the record.
    EXPECT_EQ(Played("majiang/sound/pao.mp3").size(), 2u);
    EXPECT_TRUE(Shown(Find("UserOperate1"))) << "the discard stays where it was played";
}

} // namespace
} // namespace mjtest
