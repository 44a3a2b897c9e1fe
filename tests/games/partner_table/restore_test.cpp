// Entering or coming back to a running table: the free and playing snapshots of RereZa DodeDa and the
// reconnection summary.
#include <functional>
#include <string>
#include <vector>

#include "core/util/text_util.h"
#include "tests/games/partner_table/table_fixture.h"

namespace partnertest {
namespace {

// Feeds RereZa snapshots straight to the scene, as a frame does on entry or reconnection, and
// compares what the table then shows.
class Restore : public PartnerTable {
protected:
    bool Snapshot(uint8_t status, const Bytes& record) {
        // The scene takes a pointer to writable bytes, so it gets a copy and the caller's record
        // can be fed again unchanged. An empty record goes in as null with size 0.
        Bytes copy = record;
        return scene->OnSocketSubGameScene(status, false, copy.empty() ? nullptr : copy.data(),
                                           static_cast<uint16_t>(copy.size()));
    }
    std::string Digits(const char* side) {
        std::string out;
        for (int i = 0; i < 3; ++i)
            out += TextOf(Find((std::string("AtlasLabel_") + side + "_Score_" + std::to_string(i)).c_str()));
        return out;
    }
    // The base round: the own chair 0 is the banker and on turn with 12 seconds left, chair 2 is
    // the partner, and each seat holds 20 cards. Tests change single fields from here, so altering
    // a default shifts the expectations of many of them.
    srv::RerezaPlay Playing() {
        srv::RerezaPlay s;
        s.banker = 0;
        s.trump = 0x3A;
        s.partner = 2;
        s.bottom = srv::hand(6, 40);
        s.cellScore = 5;
        for (int c = 0; c < 4; ++c)
            s.hands[c] = srv::hand(20, 10 * c);
        s.current = 0;
        s.seconds = 12;
        return s;
    }
};

TEST_F(Restore, FreeSnapshotStartsTheReadyClockForAnUnreadyUser) {
    const int32_t totals[4] = {1, 2, 3, 4};
    for (const bool ready : {false, true}) {
        Build(kRereZa);
        // The status has to be set before the snapshot, which decides on the ready button and the
        // clock while it is being read.
        if (ready) Me().cbUserStatus = US_READY;
        const Bytes full = srv::rerezaFree(7, 9, totals);
        EXPECT_FALSE(Snapshot(0, Cut(full, 22)));
        EXPECT_FALSE(Snapshot(0, {}));
        EXPECT_TRUE(Snapshot(0, full));
        EXPECT_EQ(scene->GetCellScore(), 7);
        EXPECT_EQ(scene->GetEndClockSeconds(), 9);
        // The button and the clock go together: a user who is already ready gets neither, so the
        // clock node is null in that pass and must not be touched.
        EXPECT_EQ(Shown("Ready_button"), !ready);
        EXPECT_EQ(scene->GetClockNode() != nullptr, !ready);
        if (!ready) {
            EXPECT_EQ(scene->GetClockNode()->getTag(), PartnerTableScene::CLOCK_READY);
        }
        scene->removeFromParent();
    }
}

TEST_F(Restore, PlayingSnapshotRebuildsHandFlagsPointsAndClock) {
    Build(kRereZa, 0);
    srv::RerezaPlay s = Playing();
    s.points[0] = 30;
    s.points[2] = 25;
    // The side digits expected below come from the seat points alone: X still reads "000" with
    // this set to 1.
    s.sidePoints = 1;
    s.marks[0] = 10;
    s.marks[2] = 20;
    s.scoreCards[1] = {0x05, 0x1A};
    const Bytes full = srv::rerezaPlay(s);
    // The short record must be refused before anything is placed, which the empty hand on the next
    // line confirms.
    EXPECT_FALSE(Snapshot(3, Cut(full, 1197)));
    EXPECT_EQ(scene->HandRow().GetCardCount(), 0);
    EXPECT_TRUE(Snapshot(3, full));
    EXPECT_EQ(scene->GetGameStatus(), 3);
    EXPECT_EQ(scene->GetBankerChair(), 0);
    EXPECT_EQ(scene->GetPartnerChair(), 2);
    EXPECT_EQ(scene->GetCellScore(), 5);
    EXPECT_EQ(scene->HandRow().GetCardCount(), 20);
    EXPECT_EQ(scene->HandRow().GetZhuCard(), 0x3A);
    // Chairs 0 and 2 are banker and partner, so Z reads 30 + 25 = 55. Their marks of 10 and 20
    // light all three Z pictures.
    EXPECT_EQ(Digits("Z"), "055");
    EXPECT_EQ(Digits("X"), "000");
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Shown(Find(("Image_Z_DodeDa_" + std::to_string(i)).c_str())));
        EXPECT_FALSE(Shown(Find(("Image_X_DodeDa_" + std::to_string(i)).c_str())));
    }
    // This label adds up the taken cards, 5 for 0x05 and 10 for 0x1A. It does not use the seat's
    // points, which are 0 here while X shows "000".
    EXPECT_EQ(TextOf(SeatPart(1, "Score_Num")), "15");
    auto* flag = dynamic_cast<gx::ui::ImageView*>(SeatPart(2, "UserFlag_zhuang"));
    EXPECT_EQ(flag->getTextureFile(), "Game/RereZa_DodeDa/res/right_ban.png");
    EXPECT_EQ(scene->GetClockChair(), 0);
    EXPECT_EQ(scene->GetClockSeconds(), 12);
    EXPECT_TRUE(Shown("OutCard_button"));
    // The own turn brings the button back, but disabled, as the restored hand starts without a
    // play to send.
    EXPECT_FALSE(dynamic_cast<gx::ui::Widget*>(Find("OutCard_button"))->isEnabled());
    EXPECT_TRUE(Shown(SeatPart(0, "Button_BaseCard")));
    EXPECT_EQ(scene->GetBackCards()[0], srv::hand(6, 40)[0]);
}

// The frame keeps the scene across a lost link: a playing snapshot of the next round takes away the last
// round's result, its count-down and marks, and 70 s later nothing was sent and nobody left.
TEST_F(Restore, APlayingSnapshotOfTheNextRoundShowsNothingOfTheLastOne) {
    Build(kRereZa, 0);
    ASSERT_TRUE(Feed(106, srv::selectMain(srv::Game::RereZa, 1, 0x3A, 0)));
    // No deal was fed, so the status is set by hand to put the table into play before the round's
    // end arrives.
    scene->SetGameStatus(3);
    srv::End e;
    e.bottom = srv::hand(6, 40);
    e.score[0] = -20;
    ASSERT_TRUE(Feed(102, srv::gameEnd(srv::Game::RereZa, e)));
    // The score panel opens with a delay. The 4.2 s carry the table past it, so the result and its
    // count-down are really up when the snapshot lands.
    stage.advance(4.2);
    ASSERT_TRUE(Shown("GameEndScore"));
    ASSERT_EQ(scene->GetClockNode()->getTag(), PartnerTableScene::CLOCK_END);

    srv::RerezaPlay s = Playing();
    // The new round has another banker, no known partner and chair 3 on turn, so nothing it shows
    // can be mistaken for a leftover of the own player's.
    s.banker = 2, s.partner = 255, s.current = 3;
    frame.sent.clear();
    ASSERT_TRUE(Snapshot(3, srv::rerezaPlay(s)));
    for (const char* panel : {"GameEndScore", "GameEndInfo"})
        EXPECT_FALSE(Shown(panel)) << panel;
    EXPECT_FALSE(Shown(SeatPart(1, "Image_Zhu"))) << "the last round's banker";
    EXPECT_EQ(scene->GetClockChair(), 3);
    // 70 s give a count-down left over from the last round time to run out, which would show as an
    // exit, a panel or a message.
    stage.advance(70.0);
    EXPECT_TRUE(frame.exits.empty());
    EXPECT_FALSE(Shown("ExitPanel"));
    EXPECT_TRUE(frame.sent.empty());
}

// The frame keeps the scene across a lost link: a snapshot over a round in play, whatever it was doing,
// leaves the table a fresh one fed the same snapshot shows, and nothing of before goes out afterwards.
TEST_F(Restore, ASnapshotOverARoundInPlayLeavesNothingOfIt) {
    const int32_t totals[4] = {};
    srv::Start start;
    start.hand = srv::hand(39);
    start.cellScore = 5;
    srv::RerezaPlay trick = Playing();
    trick.current = 1; // another seat's turn: nothing of the own player's may stay up
    // A way to bring a freshly built table into a running state. An ASSERT that fails inside drive
    // ends only that function, not the test.
    struct Live {
        const char* what;
        std::function<void()> drive;
    };
    const std::vector<Live> lives{
        {"the deal running", [&] { ASSERT_TRUE(Feed(108, srv::gameStart(srv::Game::RereZa, start))); }},
        {"the trump call after the deal",
         [&] {
             ASSERT_TRUE(Feed(108, srv::gameStart(srv::Game::RereZa, start)));
             // Six seconds let the deal run to its end, so the snapshot meets the trump call and
             // not the dealing.
             stage.advance(6.0);
         }},
        {"the own turn", [&] { ASSERT_TRUE(Snapshot(3, srv::rerezaPlay(Playing()))); }},
    };
    struct Snap {
        const char* what;
        uint8_t status;
        Bytes record;
    };
    // The free snapshot gives 30 seconds. The table runs 25.5 s after it, so the snapshot's own
    // clock cannot run out and be taken for a leftover.
    const std::vector<Snap> snaps{
        {"free", 0, srv::rerezaFree(7, 30, totals)},
        {"trick play", 3, srv::rerezaPlay(trick)},
    };
    // Turns the visible state into a list of strings: named panels, played rows, hand size, and
    // the clock's chair and tag. Two tables can then be compared in one step, and a failure prints
    // what differs. State not listed here is not compared.
    auto shown = [&] {
        std::vector<std::string> out;
        for (const char* name : {"SelectBanker", "OutCard_button", "Panel_KouDiCard", "Button_Di", "Image_MsgBk",
                                 "Ready_button", "Panel_CardInfo", "Image_BanBk"})
            if (Shown(name)) out.push_back(name);
        for (int v = 0; v < 4; ++v)
            if (Shown(scene->PlayedRow(v).GetPanel())) out.push_back("row " + std::to_string(v));
        out.push_back("hand " + std::to_string(scene->HandRow().GetCardCount()));
        // The node is null when no clock runs, so a dash stands in for its tag.
        out.push_back("clock " + std::to_string(scene->GetClockChair()) + " " +
                      (scene->GetClockNode() ? std::to_string(scene->GetClockNode()->getTag()) : "-"));
        return out;
    };
    for (const Snap& snap : snaps) {
        Build(kRereZa, 0);
        ASSERT_TRUE(Snapshot(snap.status, snap.record));
        stage.advance(0.5);
        // The reference comes from a new table that saw nothing but this snapshot, after the same
        // half second the other tables get before they are compared.
        const std::vector<std::string> fresh = shown();
        scene->removeFromParent();
        for (const Live& live : lives) {
            SCOPED_TRACE(std::string(snap.what) + " over " + live.what);
            Build(kRereZa, 0);
            live.drive();
            // The half second lets timers and animations of the old round get under way, so the
            // snapshot has something running to stop.
            stage.advance(0.5);
            ASSERT_TRUE(Snapshot(snap.status, snap.record));
            // Cleared only after the snapshot, so messages of the old round sent before it do not
            // count, but anything sent later does.
            frame.sent.clear();
            stage.advance(0.5);
            EXPECT_EQ(shown(), fresh);
            // A colour button a stale panel would have left in reach takes no call now.
            Tap("HeiTao");
            stage.advance(25.0);
            // The streamed text is evaluated only when the check fails, so front() is not called
            // on an empty list.
            EXPECT_TRUE(frame.sent.empty()) << frame.sent.front().sub;
            scene->removeFromParent();
        }
    }
}

TEST_F(Restore, TableWithoutFirstSeatStopsAfterTheRows) {
    Build(kRereZa, 0);
    srv::RerezaPlay s = Playing();
    s.table[1] = {0x05};
    s.table[2] = {0x06};
    s.table[3] = {0x07};
    // 0xFFFF names no seat as the first of the trick. The record is still accepted, but the
    // restoring ends once the rows are laid.
    s.firstSeat = 0xFFFF;
    EXPECT_TRUE(Snapshot(3, srv::rerezaPlay(s)));
    // All four rows are shown, also that of seat 0, which has no card on the table.
    for (int v = 0; v < 4; ++v)
        EXPECT_TRUE(Shown(scene->PlayedRow(v).GetPanel())) << v;
    EXPECT_EQ(scene->PlayedRow(1).GetCardCount(), 1);
    // The hand and the flags come after the rows, so they stay empty although the record carries
    // 20 cards and a banker.
    EXPECT_EQ(scene->HandRow().GetCardCount(), 0);
    EXPECT_FALSE(Shown(SeatPart(0, "UserFlag_zhuang")));
}

TEST_F(Restore, WinnerMarkOfTheRunningTrick) {
    Build(kRereZa, 0);
    srv::RerezaPlay s = Playing();
    s.table[1] = {0x05};
    // Seat 2 follows with the same colour nibble 0 and rank 14 against the led 5, so the winner
    // mark belongs on its card and not on the leader's.
    s.table[2] = {0x0E};
    s.lead = {0x05};
    s.firstSeat = 1;
    s.current = 3;
    EXPECT_TRUE(Snapshot(3, srv::rerezaPlay(s)));
    EXPECT_NE(scene->PlayedRow(2).GetCard(0)->getChildByTag(partner::PartnerPoker::kMaxFlagTag), nullptr);
    EXPECT_EQ(scene->PlayedRow(1).GetCard(0)->getChildByTag(partner::PartnerPoker::kMaxFlagTag), nullptr);
    EXPECT_FALSE(Shown("OutCard_button"));
}

TEST_F(Restore, LookerWithoutLeaveSeesBacks) {
    Build(kRereZa, 0);
    // Must be set before the snapshot, because the hand is laid out face up or face down while it
    // is read.
    frame.lookon = true;
    EXPECT_TRUE(Snapshot(3, srv::rerezaPlay(Playing())));
    ASSERT_EQ(scene->HandRow().GetCardCount(), 20);
    // The row keeps its 20 cards but each value is replaced, with 0 for a back. The trump is
    // withheld as well: the row holds 255 though the record says 0x3A.
    EXPECT_EQ(scene->HandRow().GetCards()[0], 0);
    EXPECT_EQ(scene->HandRow().GetZhuCard(), 255);
    // Chair 0 is on turn in this record, yet someone looking on gets no button to play with.
    EXPECT_FALSE(Shown("OutCard_button"));
}

TEST_F(Restore, DealStatusMarksTheColoursOfTheHeldTens) {
    Build(kRereZa, 0);
    srv::RerezaPlay s = Playing();
    s.banker = 255;
    s.partner = 255;
    // 0x2A is the only ten (low nibble A), in colour 2. HongTao therefore loses its "no" mark, and
    // the three other colours keep theirs.
    s.hands[0] = {0x2A, 0x03, 0x14, 0x41};
    EXPECT_TRUE(Snapshot(1, srv::rerezaPlay(s)));
    EXPECT_TRUE(Shown("SelectBanker"));
    EXPECT_FALSE(Shown(Find("HongTao", "Image_no")));
    EXPECT_TRUE(Shown(Find("FangKuai", "Image_no")));
    EXPECT_TRUE(Shown(Find("MeiHua", "Image_no")));
    EXPECT_TRUE(Shown(Find("HeiTao", "Image_no")));
}

TEST_F(Restore, SnapshotsWithForeignSeatsCountsOrCardsAreRefused) {
    Build(kRereZa, 0);
    struct Case {
        const char* what;
        size_t at;
        uint8_t value;
    };
    // Each case changes one byte of a good record to a value out of range: a seat above 3, a count
    // above its array (37 for the 36 score slots) or a byte that is no card. The offsets are
    // fixed, so a change of the record layout has to be followed here.
    const Case cases[] = {{"banker", 6, 4},          {"partner", 9, 7},       {"current", 771, 9},
                          {"lead count", 817, 46},   {"hand count", 218, 46}, {"score count", 22, 37},
                          {"table count", 402, 200}, {"hand card", 222, 0x4E}};
    for (const Case& c : cases) {
        // Built anew in each pass, so only one byte is wrong at a time. The table itself is
        // shared, which works because a refused record changes nothing.
        Bytes record = srv::rerezaPlay(Playing());
        record[c.at] = c.value;
        EXPECT_FALSE(Snapshot(3, record)) << c.what;
        EXPECT_EQ(scene->HandRow().GetCardCount(), 0) << c.what;
    }
}

TEST_F(Restore, OtherStatusesAndGamesKeepTheStatus) {
    Build(kRereZa, 0);
    // A status without a record of its own is not decoded: two stray bytes are accepted and the
    // status is simply kept.
    EXPECT_TRUE(Snapshot(7, {1, 2}));
    EXPECT_EQ(scene->GetGameStatus(), 7);
    scene->removeFromParent();
    Build(kRirOdaz, 0);
    // The empty record that RereZa refuses at status 0 is accepted for this game.
    EXPECT_TRUE(Snapshot(0, {}));
    scene->removeFromParent();
    Build(kRerUdo, 0);
    // Shown by hand first, since a button hidden from the start would prove nothing about the
    // snapshot.
    Find("Ready_button")->setVisible(true);
    EXPECT_TRUE(Snapshot(1, {}));
    EXPECT_FALSE(Shown("Ready_button"));
}

TEST_F(Restore, ReconnectionSummaryRefreshesTheSeats) {
    Build(kRereZa, 0, SERVER_RULE_FRIEND);
    EXPECT_TRUE(Feed(106, srv::selectMain(srv::Game::RereZa, 0, 0x3A)));
    const int32_t points[4] = {10, 20, 30, 40};
    const int32_t marks[4] = {0, 0, 0, 10};
    const int32_t totals[4] = {-3, 3, -6, 6};
    const Bytes full = srv::rerezaInAgain(points, marks, totals);
    // Three arrays of four 32-bit values: 3 * 4 * 4 = 48 bytes.
    ASSERT_EQ(full.size(), 48u);
    EXPECT_FALSE(Feed(123, Cut(full, 47)));
    // An empty record is accepted, unlike one that is a byte short.
    EXPECT_TRUE(Feed(123, {}));
    EXPECT_TRUE(Feed(123, full));
    EXPECT_EQ(TextOf(SeatPart(2, "Text_Coin")), "-6");
    EXPECT_EQ(TextOf(SeatPart(3, "Score_Num")), "40");
    // No partner is known, so Z has only chair 0's 10, and X gets 20 + 30 + 40 = 90. The one X
    // mark comes from chair 3's 10.
    EXPECT_EQ(Digits("Z"), "010");
    EXPECT_EQ(Digits("X"), "090");
    EXPECT_TRUE(Shown(Find("Image_X_DodeDa_0")));
    // The summary writes to the seats, so the same full record is refused once one of them has no
    // user.
    Unseat(2);
    EXPECT_FALSE(Feed(123, full));
}

} // namespace
} // namespace partnertest

namespace partnertest {
namespace {

// The same check for the games with the shared record type, with RereZa and VOV added where a rule
// holds for every game.
class RestoreOther : public PartnerTable {
protected:
    bool Snapshot(uint8_t status, const Bytes& record) {
        Bytes copy = record;
        return scene->OnSocketSubGameScene(status, false, copy.data(), static_cast<uint16_t>(copy.size()));
    }
    // Builds a round with the own chair 0 as banker and on turn; the caller picks the hand size,
    // as the games deal different numbers.
    srv::OtherPlay Playing(int handSize) {
        srv::OtherPlay s;
        s.banker = 0;
        s.trump = 0x3A;
        s.current = 0;
        s.seconds = 9;
        // The rank runs from 2 to 14 and starts over after 13 cards, while the colour turns with
        // the index and the seat. Seat 1's card 3 has colour (3 + 1) % 4 = 0 and rank 2 + 3 = 5,
        // so it is 0x05.
        for (int c = 0; c < 4; ++c)
            for (int i = 0; i < handSize; ++i)
                s.hands[c].push_back(static_cast<uint8_t>(((i + c) % 4) << 4 | (2 + i % 13)));
        return s;
    }
};

TEST_F(RestoreOther, RirOdazPartnerCardPictureAndBankerMark) {
    Build(kRirOdaz, 0);
    srv::OtherPlay s = Playing(10);
    // The picture file is named after the card byte in hex, so 0x3A gives 3A.png.
    s.partnerCard = 0x3A;
    const Bytes full = srv::otherPlay(srv::Game::RirOdaz, s);
    ASSERT_EQ(full.size(), 1304u);
    EXPECT_FALSE(Snapshot(4, Cut(full, 1303)));
    EXPECT_TRUE(Snapshot(4, full));
    auto* card = dynamic_cast<gx::ui::ImageView*>(Find("Image_FindCard"));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getTextureFile(), "Game/RirOdaz_DuZar/res/3A.png");
    EXPECT_TRUE(Shown(SeatPart(0, "UserFlag_zhuang")));
    EXPECT_EQ(scene->HandRow().GetCardCount(), 10);
    EXPECT_TRUE(Shown("OutCard_button"));
    // 0xFE is no card but a special value, shown by a picture on another node, Image_FindType. The
    // second snapshot goes over the first on the same table.
    s.partnerCard = 0xFE;
    EXPECT_TRUE(Snapshot(4, srv::otherPlay(srv::Game::RirOdaz, s)));
    EXPECT_EQ(dynamic_cast<gx::ui::ImageView*>(Find("Image_FindType"))->getTextureFile(),
              "Game/RirOdaz_DuZar/res/duda.png");
}

// A snapshot taken during the deal and trump call carries trump byte 255 (no trump yet) and is read like
// any other: the hand, the trump-call panel and the score-table touch come back, with no trump mark.
TEST_F(RestoreOther, DealSnapshotWithNoTrumpYetIsRead) {
    struct Case {
        Game game;
        uint8_t status;
        int hand;
        uint8_t callCard; // the rank that calls trump
    };
    // The calling rank differs per game, and so does the status during the call: RerUdo is at 2
    // where the others are at 1.
    const Case cases[] = {{kRereZa, 1, 20, 10}, {kRirOdaz, 1, 20, 2}, {kRerUdo, 2, 20, 9}};
    for (const Case& c : cases) {
        Build(c.game, 0);
        srv::OtherPlay s = Playing(c.hand);
        s.banker = 255;
        s.partner = 255;
        s.trump = 255;
        s.current = 255;
        s.callRank = c.callCard;
        // Overwrites the own first card so that one hearts card of the calling rank is surely in
        // the hand.
        s.hands[0][0] = static_cast<uint8_t>(0x20 | c.callCard); // a hearts card of the calling rank
        // Turns that rank in the three other colours into 0x03, so hearts is left as the only
        // colour that can call. For rank 10, a 0x0A in the built hand becomes 0x03, while a 0x2A
        // stays.
        for (Bytes& h : s.hands)
            for (uint8_t& card : h)
                if ((card & 0x0F) == c.callCard && card >> 4 != 2) card = 0x03;
        // RereZa has its own record layout; the two other games share a builder that is told the
        // game.
        const Bytes record = c.game.kind == 17 ? srv::rerezaPlay(s)
                                               : srv::otherPlay(c.game.kind == 16 ? srv::Game::RirOdaz
                                                                                  : srv::Game::RerUdo,
                                                                s);
        EXPECT_TRUE(Snapshot(c.status, record)) << c.game.name;
        EXPECT_EQ(scene->GetMasterCard(), 255) << c.game.name;
        EXPECT_EQ(scene->HandRow().GetCardCount(), c.hand) << c.game.name;
        EXPECT_EQ(scene->HandRow().GetZhuCard(), 255) << c.game.name;
        EXPECT_TRUE(Shown("SelectBanker")) << c.game.name;
        EXPECT_FALSE(Shown(Find("HongTao", "Image_no"))) << c.game.name;
        EXPECT_TRUE(Shown(Find("HeiTao", "Image_no"))) << c.game.name;
        EXPECT_TRUE(Shown("Image_BanBk")) << c.game.name;
        scene->removeFromParent();
    }
}

// The frame keeps the scene across a lost link: a playing snapshot of the next round, landing while the
// last round's result is still to open or already shown, takes it away in every game; 70 s later the
// result never opened, nothing was sent and nobody left.
TEST_F(RestoreOther, APlayingSnapshotOfTheNextRoundTakesTheLastRoundsResultAway) {
    struct Case {
        Game game;
        uint8_t status;
    };
    // VOV appears twice because its statuses 8 and 4 carry different records, and both have to
    // clear the old result.
    const Case cases[] = {{kRereZa, 3}, {kRirOdaz, 4}, {kRerUdo, 4}, {kVOV, 8}, {kVOV, 4}};
    for (const Case& c : cases) {
        // After 1.0 s the score panel has yet to open, after 4.2 s it is up. The first case
        // catches a delayed opening that outlives the snapshot, the second a panel left standing.
        for (const double after : {1.0, 4.2}) {
            SCOPED_TRACE(std::string(c.game.name) + " status " + std::to_string(c.status) +
                         (after < 2 ? ", result still to open" : ", result shown"));
            // The recording frame lasts for the whole test, so it is replaced to keep the messages
            // and exits of one pass out of the next.
            frame = qmtest::RecordingFrameUI{};
            Build(c.game, 0);
            const srv::Game g = ServerGame(c.game);
            ASSERT_TRUE(Feed(106, srv::selectMain(g, 0, g == srv::Game::VOV ? 3 : 0x3A, 0)));
            scene->SetGameStatus(3);
            srv::End e;
            e.bottom = Bytes(8, 0x05);
            e.score[0] = -20;
            ASSERT_TRUE(Feed(102, srv::gameEnd(g, e)));
            stage.advance(after);
            ASSERT_TRUE(Shown("GameEndInfo"));
            // Confirms that the pass really is in the phase it is meant for. If the delay changed,
            // the two passes could otherwise test the same thing.
            ASSERT_EQ(Shown("GameEndScore"), after > 2);

            Bytes record;
            if (c.status == 4 && g == srv::Game::VOV) {
                srv::VovSnap v;
                // Chair 3 is on turn in all the records built here, so the own player has nothing
                // to do and any message sent later comes from the old round.
                v.seat = v.clockSeat = 3;
                v.hand = {0x05, 0x15, 0x35};
                v.bottom = Bytes(8, 0x06);
                record = srv::vovScene(4, v);
            } else if (g == srv::Game::VOV) {
                srv::VovPlay v;
                v.current = 3;
                v.hands[0] = {0x05, 0x15, 0x35};
                record = srv::vovPlay(v);
            } else {
                srv::OtherPlay s = Playing(20);
                s.banker = 2, s.partner = 255, s.current = 3;
                record = g == srv::Game::RereZa ? srv::rerezaPlay(s) : srv::otherPlay(g, s);
            }
            frame.sent.clear();
            ASSERT_TRUE(Snapshot(c.status, record));
            // Longer than the old count-down, so both a late opening of the result and an exit at
            // its end would have happened by now.
            stage.advance(70.0);
            for (const char* panel : {"GameEndScore", "GameEndInfo", "ExitPanel"})
                EXPECT_FALSE(Shown(panel)) << panel;
            EXPECT_TRUE(frame.exits.empty());
            EXPECT_TRUE(frame.sent.empty());
            scene->removeFromParent();
        }
    }
}

TEST_F(RestoreOther, RerUdoFullTrickHidesTheRowsAndTheCallRankDrivesTheButtons) {
    Build(kRerUdo, 0);
    srv::OtherPlay s = Playing(25);
    s.callRank = 14;
    s.throwLimit = 2;
    // All four seats have played, 0x05 to 0x08, so the trick is complete. Its rows are hidden,
    // where an unfinished trick would keep them on the table.
    for (int c = 0; c < 4; ++c)
        s.table[c] = {static_cast<uint8_t>(0x05 + c)};
    s.lead = {0x05};
    s.firstSeat = 0;
    const Bytes full = srv::otherPlay(srv::Game::RerUdo, s);
    ASSERT_EQ(full.size(), 1008u);
    EXPECT_TRUE(Snapshot(4, full));
    EXPECT_EQ(scene->GetCallRank(), 14);
    // The counter reads throws failed so far against the limit, 0 of the 2 set above.
    EXPECT_EQ(TextOf(Find("Panel_bk", "Text_ShuaiPai")), "0/2");
    for (int v = 0; v < 4; ++v)
        EXPECT_FALSE(Shown(scene->PlayedRow(v).GetPanel())) << v;
    scene->removeFromParent();

    Build(kRerUdo, 0);
    // The same bytes at status 2 are read as the trump call, so the status and not the record
    // decides which panel comes up.
    EXPECT_TRUE(Snapshot(2, full));
    auto* hearts = dynamic_cast<gx::ui::Button*>(Find("HongTao"));
    // The file name joins colour and rank: hearts is 2, and calling rank 14 is drawn as 1, as in
    // the rank pictures.
    EXPECT_EQ(hearts->getNormalFile(), "scard/2_1.png");
    EXPECT_TRUE(Shown("SelectBanker"));
}

} // namespace
} // namespace partnertest
