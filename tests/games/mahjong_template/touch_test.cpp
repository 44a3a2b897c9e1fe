// Discarding by touch: a tap raises a tile, a second tap or a drag out of the hand discards it, out of
// turn nothing is sent, and the enjoined tile is refused unless the player has a chengbao user.
#include <functional>

#include "core/util/node_search.h"
#include "tests/games/mahjong_template/table_fixture.h"
#include "tools/world/input.h"

namespace mjtest {
namespace {

// Sends touches to the middle of hand slots and checks both sides of the result: the messages that
// left through the frame and the state of the scene, such as the selected slot, the raise and
// whether touching is still enabled. A press raises a tile at once, and where the finger lets go
// decides whether it is discarded. Build gives a fresh table and an empty message record, so the
// cases in a loop do not see each other's discards.
class MJTouch : public MJTable {
protected:
    gx::Node* Slot(int i) { return scene->HandSlot(0, i); }
    // The middle of a slot as it stands now, in design coordinates.
    gx::Vec2 At(int i) {
        gx::Node* n = Slot(i);
        const gx::Size s = n->getContentSize();
        return n->convertToWorldSpace({s.width / 2, s.height / 2});
    }
    // Message 1 is the discard request; its data is the tile followed by the slot it was played
    // from.
    std::vector<Bytes> Discards() {
        std::vector<Bytes> out;
        for (const auto& m : frame.of(1))
            out.push_back(m.data);
        return out;
    }
    // A banker's hand: fourteen tiles, the own turn.
    const Bytes kHand = {0x11, 0x12, 0x13, 0x15, 0x15, 0x21, 0x22, 0x23, 0x31, 0x31, 0x05, 0x06, 0x07, 0x29};
};

TEST_F(MJTouch, ASecondTapOnTheRaisedTileDiscardsIt) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(StartHand(0, kHand));
    ASSERT_TRUE(scene->TouchCardEnabled());
    // Both places are read before the tap, which lifts slot 5 and shifts its neighbour.
    const gx::Vec2 place = Slot(5)->getPosition();
    const gx::Vec2 neighbour = Slot(6)->getPosition();
    gxtest::tap(At(5));
    EXPECT_EQ(scene->SelectedSlot(), 5);
    EXPECT_FLOAT_EQ(Slot(5)->getPosition().y, place.y + 60);
    EXPECT_GT(Slot(6)->getPosition().x, neighbour.x) << "the tiles to its right make room";
    EXPECT_TRUE(Discards().empty());
    // Read before the second tap, so that the expected message does not depend on what the discard
    // does to the hand.
    const uint8_t tile = scene->OwnHand()[5];
    gxtest::tap(At(5));
    ASSERT_EQ(Discards().size(), 1u);
    EXPECT_EQ(Discards()[0], (Bytes{tile, 5}));
    EXPECT_FALSE(scene->TouchCardEnabled()) << "a tile cannot be sent twice";
    // Sending gives up the turn locally, before the server has answered. The two taps on slot 3
    // that follow would otherwise raise and discard a second tile.
    EXPECT_EQ(scene->CurrentChair(), mjt::kNoChair);
    gxtest::tap(At(3));
    gxtest::tap(At(3));
    EXPECT_EQ(Discards().size(), 1u);
}

TEST_F(MJTouch, TappingAnotherTileMovesTheSelectionAndReleasingWhereItRoseIsATap) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(StartHand(0, kHand));
    const gx::Vec2 placeA = Slot(2)->getPosition();
    // The middle of slot 2 while it is still down. Once the tile is raised, At(2) gives a higher
    // point and this one marks the place it rose from.
    const gx::Vec2 below = At(2);
    gxtest::tap(At(2));
    gxtest::tap(At(9));
    EXPECT_EQ(scene->SelectedSlot(), 9);
    EXPECT_FLOAT_EQ(Slot(2)->getPosition().y, placeA.y);
    EXPECT_TRUE(Discards().empty());
    // Pressing a tile and letting go on the place it rose from keeps it raised.
    gxtest::touchDown(below);
    gxtest::touchUp(below);
    EXPECT_EQ(scene->SelectedSlot(), 2);
    EXPECT_TRUE(Discards().empty());
    // At(2) is now the middle of the raised tile, so this tap counts as the second one and sends
    // slot 2.
    gxtest::tap(At(2));
    ASSERT_EQ(Discards().size(), 1u);
    EXPECT_EQ(Discards()[0][1], 2);
}

TEST_F(MJTouch, DraggingATileOutOfTheHandDiscardsItFromWhereTheFingerLetsGo) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(StartHand(0, kHand));
    const gx::Vec2 from = At(13);
    // 300 units up is well outside the hand, so letting go there is a discard without any second
    // tap.
    const gx::Vec2 to{from.x - 100, from.y + 300};
    gxtest::drag(from, to, 10);
    ASSERT_EQ(Discards().size(), 1u);
    EXPECT_EQ(Discards()[0], (Bytes{scene->OwnHand()[13], 13}));
    gx::Node* played = TLSeekNodeByName(scene->GetLayout(), "UserOperate0");
    // The position is relative to the node's parent, so it is converted through the parent before
    // it is compared with the finger's place.
    const gx::Vec2 p = played->getParent()->convertToWorldSpace(played->getPosition());
    EXPECT_NEAR(p.x, to.x, 0.5);
    EXPECT_NEAR(p.y, to.y, 0.5);
}

TEST_F(MJTouch, AGestureTakenBackSendsNothingAndLeavesNoRaiseOrCount) {
    struct Case {
        const char* name;
        // The gestures are stored as functions because At(5) has to be read after Build and
        // StartHand of the same pass, when the slots exist and are laid out.
        std::function<void()> act;
    } const cases[] = {
        {"a drag out of the hand",
         [this] {
             const gx::Vec2 from = At(5);
             gxtest::dragCancelled(from, {from.x - 100, from.y + 300}, 10);
         }},
        {"a second tap on the raised tile",
         [this] {
             gxtest::tap(At(5));
             gxtest::touchDown(At(5));
             gxtest::touchCancel(At(5));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Build(0));
        ASSERT_NO_FATAL_FAILURE(StartHand(0, kHand));
        const gx::Vec2 place = Slot(5)->getPosition();
        c.act();
        EXPECT_TRUE(Discards().empty());
        EXPECT_TRUE(scene->TouchCardEnabled());
        // A cancelled touch also undoes the raise from an earlier finished tap: in the second case
        // slot 5 was already up and must come down.
        EXPECT_EQ(scene->SelectedSlot(), -1);
        EXPECT_FLOAT_EQ(Slot(5)->getPosition().y, place.y);
        gx::Node* drag = TLSeekNodeByName(scene->GetLayout(), "HandCardMove");
        ASSERT_NE(drag, nullptr);
        EXPECT_FALSE(drag->isVisible());
        // The next tap is a first tap.
        gxtest::tap(At(5));
        EXPECT_TRUE(Discards().empty());
        EXPECT_EQ(scene->SelectedSlot(), 5);
        gxtest::tap(At(5));
        EXPECT_EQ(Discards().size(), 1u);
    }
}

TEST_F(MJTouch, OutOfTurnTouchesOnlyRaiseTilesAndLookersTouchNothing) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    // Thirteen of the fourteen tiles, since the banker is chair 1 and the own chair waits.
    ASSERT_NO_FATAL_FAILURE(StartHand(1, Bytes(kHand.begin(), kHand.begin() + 13)));
    ASSERT_FALSE(scene->TouchCardEnabled());
    const gx::Vec2 place = Slot(4)->getPosition();
    gxtest::tap(At(4));
    EXPECT_EQ(scene->SelectedSlot(), 4);
    gxtest::tap(At(4));
    EXPECT_TRUE(Discards().empty());
    EXPECT_EQ(scene->SelectedSlot(), -1);
    EXPECT_FLOAT_EQ(Slot(4)->getPosition().y, place.y) << "the second tap lowers it again";

    ASSERT_NO_FATAL_FAILURE(Build(0));
    frame.lookon = true;
    // The looker's seat is the banker here, so the tap is ignored because of the looking on and
    // not for want of the turn.
    ASSERT_NO_FATAL_FAILURE(StartHand(0, kHand));
    gxtest::tap(At(4));
    EXPECT_EQ(scene->SelectedSlot(), -1);
}

// The tile in the enjoined item may not be discarded. By these cases the ban is lifted when three
// weaves come from the same chair; three weaves from three chairs or a single weave leave it
// standing.
TEST_F(MJTouch, TheTileJustTakenIsRefusedUnlessThePlayerHasAChengbaoUser) {
    struct Case {
        const char* name;
        std::vector<uint16_t> providers; // of the own weaves, pengs
        bool sent;
    } cases[] = {
        {"one weave", {1}, false},
        {"three weaves fed by three chairs", {1, 2, 3}, false},
        {"three weaves fed by chair 2", {2, 2, 2}, true},
    };
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Build(0));
        ASSERT_TRUE(Feed(100, srv::gameConfig(10, 15, 10, 20, 10, 0)));
        // A snapshot puts the table straight into the middle of a hand, with the weaves and the
        // enjoined tile set, so no claims need to be played out first.
        srv::Snapshot s;
        s.banker = 0;
        s.current = 0;
        const uint8_t centres[] = {0x01, 0x02, 0x03};
        for (size_t i = 0; i < c.providers.size(); ++i)
            s.weaves[0].push_back({0x08, centres[i], 1, c.providers[i]});
        // Each weave stands for three tiles: one weave leaves 14 - 3 = 11 in the hand, three leave
        // 5.
        s.handCount = {static_cast<uint8_t>(14 - 3 * c.providers.size()), 13, 13, 13};
        s.ownHand = Bytes(kHand.begin(), kHand.begin() + s.handCount[0]);
        // The enjoined tile goes to the front. No tile in the shortened hand has a lower value, so
        // it is the leftmost one even if the scene sorts them.
        s.ownHand[0] = 0x05;
        s.enjoinCode = 0x08;
        s.enjoinTile = 0x05;
        Bytes record = srv::statusPlay(s);
        ASSERT_TRUE(scene->OnSocketSubGameScene(104, false, record.data(), static_cast<uint16_t>(record.size())));
        // The hand is right aligned, so its first tile stands in slot 14 - 11 = 3 or 14 - 5 = 9.
        const int slot = 14 - s.handCount[0];
        const float home = Slot(slot)->getPosition().y;
        gxtest::tap(At(slot));
        gxtest::tap(At(slot));
        EXPECT_EQ(Discards().size(), c.sent ? 1u : 0u) << c.name;
        EXPECT_EQ(scene->TouchCardEnabled(), !c.sent) << c.name << ": a refusal changes nothing";
        if (!c.sent) {
            // After a refusal the selection is dropped although the tile is still raised, so the
            // two must not be taken as one state.
            EXPECT_EQ(scene->SelectedSlot(), -1) << c.name;
            EXPECT_FLOAT_EQ(Slot(slot)->getPosition().y, home + 60)
                << c.name << ": the refused tile stays up";
            // Another tile may go.
            gxtest::tap(At(slot + 1));
            gxtest::tap(At(slot + 1));
            EXPECT_EQ(Discards().size(), 1u) << c.name;
        }
    }
}

TEST_F(MJTouch, AConcealedGangFillsNoEnjoinedItemAndTheOwnDiscardClearsIt) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(StartHand(0, {0x11, 0x11, 0x11, 0x11, 0x15, 0x15, 0x21, 0x22, 0x23, 0x31, 0x31, 0x05, 0x06, 0x07}));
    ASSERT_TRUE(Feed(107, srv::operateResult(0, 0, 0x10, 0x11, 0)));
    // Chair 0 provides its own gang, so there is no tile taken from another chair to enjoin.
    EXPECT_EQ(scene->EnjoinItem().operateCode, 0);
    // The gang leaves 14 - 4 = 10 tiles, and this draw brings the hand to the 11 given in the
    // message.
    ASSERT_TRUE(Feed(105, srv::sendCard(0, srv::kNone, 0x29, 11, false)));
    ASSERT_TRUE(Feed(104, srv::outCard(0, 0x29, 10)));
    ASSERT_TRUE(Feed(104, srv::outCard(1, 0x15, 0)));
    ASSERT_TRUE(Feed(107, srv::operateResult(0, 1, 0x08, 0x15, 1)));
    // A peng on chair 1's discard does set the item: the tile just taken is the one that may not
    // go back.
    EXPECT_EQ(scene->EnjoinItem().card, 0x15);
    stage.advance(1.0);
    const uint8_t other = scene->OwnHand()[0];
    ASSERT_TRUE(Feed(104, srv::outCard(0, other, 3)));
    EXPECT_EQ(scene->EnjoinItem().card, 0);
}


// A single press and release is enough to discard when the finger ends on the raised tile; ending
// on the old place only leaves it raised.
TEST_F(MJTouch, ATouchEndsOnTheRaisedTileOnlyWhereTheTileRoseFrom) {
    struct Case {
        const char* name;
        bool onRaisedTile; // the finger lets go on the middle of the raised tile, else of its old place
        bool discarded;
    } const cases[] = {
        {"on the place it rose from", false, false},
        {"on the raised tile, above that place", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Build(0));
        ASSERT_NO_FATAL_FAILURE(StartHand(0, kHand));
        const uint8_t tile = scene->OwnHand()[4];
        gxtest::touchDown(At(4));
        ASSERT_EQ(scene->SelectedSlot(), 4);
        // In the raised slot's own space the place it rose from lies `drop` lower.
        gx::Node* slot = Slot(4);
        const float drop = 60.f * slot->getParent()->getScale();
        const gx::Size size = slot->getContentSize();
        // In the raised slot's space the old place reaches from -drop to height - drop. With a
        // height of 100 and a drop of 60 that is -60 to 40, so the middle at 50 is outside it. A
        // slot of 120 or more would let the two overlap and the cases could not be told apart.
        ASSERT_GT(size.height / 2, size.height - drop) << "the raised tile's middle is off its old place";
        const float y = c.onRaisedTile ? size.height / 2 : size.height / 2 - drop;
        gxtest::touchUp(slot->convertToWorldSpace({size.width / 2, y}));
        if (c.discarded) {
            EXPECT_EQ(Discards(), (std::vector<Bytes>{{tile, 4}}));
        } else {
            EXPECT_TRUE(Discards().empty());
            EXPECT_EQ(scene->SelectedSlot(), 4);
        }
    }
}

} // namespace
} // namespace mjtest
