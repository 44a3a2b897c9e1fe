// A table entered or re-entered in each status of its game comes back as it stood: the dice and the
// deal acknowledged at once when the server still waits, the wall after the deal, a hand in play with
// its piles, weaves, trustee, offer and the clock for the time left, RerUdo's hand result; a snapshot
// short of its record keeps only the status.
#include "core/util/node_search.h"
#include "tests/games/mahjong_first/first_fixture.h"

namespace mjftest {
namespace {

// Each test fills a srv::Snap, has it encoded as the bytes of one status and hands them to the
// scene as the server would on entry. Status 101 is the dice, 102 the deal, 103 or 104 the hand in
// play, and for RerUdo 104 is the hand result. A table is built before each restore, except that
// the deal is restored on the table that has just had the dice. Where a clock is checked, the
// configuration message 100 goes in before the snapshot, because the time left is worked out from
// its limits.
class FirstRestore : public FirstTable {
protected:
    bool Restore(uint8_t status, const Bytes& record, bool looker = false) {
        // The scene takes a pointer to writable bytes, so it is given a copy and the caller's
        // record stays as it was.
        Bytes copy = record;
        return scene->OnSocketSubGameScene(status, looker, copy.data(), static_cast<uint16_t>(copy.size()));
    }
    // RerUdo uses 104 for its hand result, so its hand in play is one lower.
    uint8_t PlayStatus(Game g) const { return g == Game::RerUdo ? 103 : 104; }
    srv::Snap Playing(Game g) const {
        srv::Snap s;
        s.banker = 0;
        s.current = 0;
        s.left = 60;
        s.own = {0x01, 0x02, 0x03, 0x11, 0x12, 0x13, 0x15, 0x15, 0x15, 0x21, 0x22, 0x23, 0x05};
        // PingYang plays with three more tiles: 16 and the drawn one make 17, against 14 in the
        // other games.
        if (g == Game::PingYang) s.own.insert(s.own.end(), {0x06, 0x07, 0x08});
        s.own.push_back(0x29);
        const uint8_t n = static_cast<uint8_t>(s.own.size());
        // Chair 0 is to discard and so holds one tile more than chairs 2 and 3.
        s.counts = {n, static_cast<uint8_t>(n - 3), static_cast<uint8_t>(n - 1), static_cast<uint8_t>(n - 1)};
        s.discards[2] = {0x27, 0x28};
        s.weaves[1] = {{0x08, 0x33, 1, 3}};
        s.trustee = {0, 0, 1, 0};
        s.elapsedMs = 5500;
        return s;
    }
    // Chair 2 has discarded 0x15, and the own player is offered its peng.
    srv::Snap PengOffered(Game g) const {
        srv::Snap s = Playing(g);
        // While an offer is pending it is nobody's turn, and the tile on offer is named by the
        // chair that discarded it.
        s.current = srv::kNone;
        s.outUser = 2;
        s.outCard = 0x15;
        s.offerMask = 0x08;
        s.offerCard = 0x15;
        return s;
    }
};

TEST_F(FirstRestore, TheDiceAndTheDealAreAcknowledgedAtOnceOnlyWhenTheServerWaits) {
    // The wall left after the deal, one entry for each game in the order of srv::kGames; a game
    // added or moved there needs its entry here.
    const uint8_t wall[] = {83, 83, 91, 83, 83, 79};
    int i = 0;
    for (Game g : srv::kGames) {
        SCOPED_TRACE(srv::nameOf(g));
        const uint8_t n = srv::handOf(g);
        for (bool looker : {false, true}) {
            for (bool done : {false, true}) {
                Build(g, 0);
                srv::Snap s;
                s.banker = 1;
                s.done = done;
                // The looker is made known both to the frame and in the restore call. A looker
                // never acknowledges, even when the server still waits.
                frame.lookon = looker;
                ASSERT_TRUE(Restore(101, srv::statusDice(g, s), looker));
                EXPECT_EQ(scene->GameStatus(), 101);
                EXPECT_EQ(scene->BankerChair(), 1);
                EXPECT_EQ(frame.of(3).size(), !done && !looker ? 1u : 0u);
                // Chair 1 is the banker and holds the extra tile, so the own hand is one short of
                // the full n.
                s.own = Bytes(n - 1, 0x11);
                // The deal is restored on the same table, so the messages sent add up: one 3 and
                // one 4 when the server waits for a player, otherwise none.
                ASSERT_TRUE(Restore(102, srv::statusDeal(g, s), looker));
                EXPECT_EQ(frame.of(4).size(), !done && !looker ? 1u : 0u);
                EXPECT_EQ(scene->LeftCount(), wall[i]);
                EXPECT_EQ(scene->HandCount(0), n - 1);
                EXPECT_EQ(scene->HandCount(1), n);
                // Eight seconds on, the totals must be unchanged: an animation started by the
                // restore would end in a second acknowledgement.
                stage.advance(8);
                EXPECT_EQ(frame.of(3).size() + frame.of(4).size(), !done && !looker ? 2u : 0u)
                    << "no animation runs to a done message";
            }
        }
        // The index moves once per game, after all four pairs of looker and done.
        ++i;
    }
}

// The dice come before any wall: their snapshot writes no wall count, so LiShui's count, which shows the
// panel that holds it, leaves that panel hidden until the deal.
TEST_F(FirstRestore, TheDiceSnapshotLeavesTheWallCountAlone) {
    for (Game g : srv::kGames) {
        SCOPED_TRACE(srv::nameOf(g));
        Build(g, 0);
        srv::Snap s;
        s.banker = 1;
        s.done = true;
        ASSERT_TRUE(Restore(101, srv::statusDice(g, s)));
        gx::Node* gold = TLSeekNodeByName(scene->GetLayout(), "GoldCardPanel");
        ASSERT_NE(gold, nullptr);
        EXPECT_FALSE(gold->isVisible());
        s.own = Bytes(srv::handOf(g) - 1, 0x11);
        ASSERT_TRUE(Restore(102, srv::statusDeal(g, s)));
        // LiShui alone is checked for the panel appearing, since its wall count is what opens it.
        if (g == Game::LiShui) {
            EXPECT_TRUE(gold->isVisible()) << "the deal's wall count shows it";
        }
    }
}

TEST_F(FirstRestore, AHandInPlayComesBackAsItStoodWithTheClockForTheTimeLeft) {
    for (Game g : srv::kGames) {
        SCOPED_TRACE(srv::nameOf(g));
        Build(g, 0);
        ASSERT_TRUE(Feed(100, srv::gameConfig(1, 15, 10, 15, 8, 0)));
        const srv::Snap s = Playing(g);
        ASSERT_TRUE(Restore(PlayStatus(g), srv::statusPlay(g, s)));
        EXPECT_EQ(scene->GameStatus(), PlayStatus(g));
        EXPECT_EQ(scene->HandCount(0), s.own.size());
        // The drawn 0x29 is the last tile of the snapshot and must still stand last.
        EXPECT_EQ(scene->OwnHand()[s.own.size() - 1], 0x29);
        EXPECT_EQ(scene->HandCount(1), s.counts[1]);
        EXPECT_EQ(scene->DiscardCount(2), 2);
        EXPECT_EQ(scene->Discards(2)[1], 0x28);
        ASSERT_EQ(scene->WeaveCount(1), 1);
        EXPECT_EQ(scene->Weaves(1)[0].centreCard, 0x33);
        EXPECT_EQ(scene->Weaves(1)[0].provideUser, 3);
        EXPECT_TRUE(scene->Trustee(2));
        // Chair 0 is both the own chair and the one to play, so its tiles can be touched.
        EXPECT_TRUE(scene->TouchCardEnabled());
        EXPECT_EQ(scene->ClockChair(), 0);
        // Of 15 s, 5.5 s are spent; the 9.5 s left show as 10.
        EXPECT_EQ(scene->ClockSeconds(), 10);
        EXPECT_EQ(scene->LeftCount(), 60);
    }
}

TEST_F(FirstRestore, LiShuisFollowedTileComesBackKeptButNotShown) {
    // The followed tile is shown only as the moment's effect of its message, never on a rebuilt table.
    Build(Game::LiShui, 0);
    srv::Snap s = Playing(Game::LiShui);
    s.followed = 0x15;
    ASSERT_TRUE(Restore(104, srv::statusPlay(Game::LiShui, s)));
    EXPECT_EQ(scene->FollowedCard(), 0x15);
    EXPECT_FALSE(TLSeekNodeByName(scene->GetLayout(), "Panel_FollowedCard")->isVisible());
}

TEST_F(FirstRestore, AnOfferPendingComesBackWithThePanelAndTheOperateTimeLeft) {
    for (Game g : srv::kGames) {
        SCOPED_TRACE(srv::nameOf(g));
        Build(g, 0);
        ASSERT_TRUE(Feed(100, srv::gameConfig(1, 15, 10, 15, 8, 0)));
        srv::Snap s = PengOffered(g);
        s.elapsedMs = 3000;
        ASSERT_TRUE(Restore(PlayStatus(g), srv::statusPlay(g, s)));
        EXPECT_TRUE(TLSeekNodeByName(scene->GetLayout(), "PanelOperateNotify")->isVisible());
        EXPECT_EQ(scene->OfferMask(), 0x08);
        EXPECT_EQ(scene->OutCardChair(), 2);
        // No discard is due from the player until the offer is settled.
        EXPECT_FALSE(scene->TouchCardEnabled());
        EXPECT_EQ(scene->ClockChair(), 0);
        // The operate time is 8 s and 3 s are spent, which leaves 5.
        EXPECT_EQ(scene->ClockSeconds(), 5);
        // All the time spent: no clock.
        Build(g, 0);
        // A newly built table has no limits yet, so the configuration is fed again.
        ASSERT_TRUE(Feed(100, srv::gameConfig(1, 15, 10, 15, 8, 0)));
        // 9 s is more than the 8 s allowed.
        s.elapsedMs = 9000;
        ASSERT_TRUE(Restore(PlayStatus(g), srv::statusPlay(g, s)));
        EXPECT_EQ(scene->ClockId(), 0);
    }
}

TEST_F(FirstRestore, AnOfferUnderTheOwnTrusteeComesBackWithoutMenuClockOrTimeOut) {
    // The server plays for the player: the trustee cover is up, the peng is not offered, no operate
    // clock runs and, 30 s on, nothing has been sent for him.
    for (Game g : srv::kGames) {
        SCOPED_TRACE(srv::nameOf(g));
        Build(g, 0);
        ASSERT_TRUE(Feed(100, srv::gameConfig(1, 15, 10, 15, 8, 0)));
        srv::Snap s = PengOffered(g);
        // With no time spent a clock would have its full 8 s to run, so its absence below comes
        // from the trustee and not from time used up.
        s.elapsedMs = 0;
        s.trustee = {1, 0, 0, 0};
        ASSERT_TRUE(Restore(PlayStatus(g), srv::statusPlay(g, s)));
        EXPECT_TRUE(scene->OwnTrustee());
        EXPECT_TRUE(TLSeekNodeByName(scene->GetLayout(), "TrusteePanel")->isVisible());
        EXPECT_FALSE(TLSeekNodeByName(scene->GetLayout(), "PanelOperateNotify")->isVisible());
        EXPECT_EQ(scene->ClockId(), 0);
        EXPECT_FALSE(scene->TouchCardEnabled());
        // Cleared so that the check after 30 s sees just what a time-out would send.
        frame.sent.clear();
        stage.advance(30);
        EXPECT_TRUE(frame.sent.empty());
        EXPECT_TRUE(frame.exits.empty());
    }
}

TEST_F(FirstRestore, ASnapshotShortOfItsRecordOrWithAChairOffTheTableKeepsOnlyTheStatus) {
    for (Game g : srv::kGames) {
        SCOPED_TRACE(srv::nameOf(g));
        srv::Snap bad = Playing(g);
        // The record has its full length but names a chair outside 0 to 3, so it is the value that
        // has to be caught, not the size.
        bad.current = 5;
        const std::vector<std::pair<uint8_t, Bytes>> records = {
            {PlayStatus(g), Cut(srv::statusPlay(g, Playing(g)), srv::statusPlay(g, Playing(g)).size() - 1)},
            {PlayStatus(g), srv::statusPlay(g, bad)},
            {101, Cut(srv::statusDice(g, {}), srv::statusDice(g, {}).size() - 1)},
        };
        for (const auto& [status, record] : records) {
            Build(g, 0);
            // The restore still reports success, because the status itself is known and taken
            // over.
            ASSERT_TRUE(Restore(status, record));
            EXPECT_EQ(scene->GameStatus(), status);
            EXPECT_EQ(scene->HandCount(0), 0);
            // The banker in the two records of a hand in play is chair 0, so kNone shows that no
            // field was written before the record was turned down.
            EXPECT_EQ(scene->BankerChair(), srv::kNone);
            EXPECT_TRUE(frame.sent.empty());
        }
        Build(g, 0);
        // Status 0 is none of the game's statuses, and the restore fails.
        EXPECT_FALSE(Restore(0, {}));
    }
}

TEST_F(FirstRestore, RerUdoComesBackToItsHandResultWithTheWinnersHandsLaidOpen) {
    Build(Game::RerUdo, 0);
    srv::Snap s;
    s.banker = 1;
    // Chair 2 wins on the 0x05 of chair 1. Its hand has fourteen tiles with the winning one, the
    // others thirteen.
    s.huFlags[2] = 0x01;
    s.provider = 1;
    s.huCard = 0x05;
    s.hands[0] = Bytes(13, 0x21);
    s.hands[1] = Bytes(13, 0x22);
    s.hands[2] = {0x01, 0x02, 0x03, 0x05, 0x05, 0x11, 0x12, 0x13, 0x15, 0x15, 0x15, 0x21, 0x22, 0x23};
    s.hands[3] = Bytes(13, 0x23);
    ASSERT_TRUE(Restore(104, srv::statusResult(s)));
    EXPECT_EQ(scene->GameStatus(), 104);
    EXPECT_EQ(scene->HuFlags(2), 0x01u);
    EXPECT_FALSE(scene->TouchCardEnabled());
    const uint16_t seat = scene->SwitchViewChairID(2);
    // Slots count from 0, so 13 is the fourteenth, which a hand of thirteen would not fill.
    EXPECT_TRUE(scene->ShowSlot(seat, 13)->isVisible()) << "the winner's fourteen tiles are laid open";
}

} // namespace
} // namespace mjftest
