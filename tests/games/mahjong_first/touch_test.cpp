// The group's raised tile when nothing can go out: a second tap out of turn and a discard the game
// refuses drop the selection at once, while the tile stays up until the hand is next laid out.
#include "tests/games/mahjong_first/first_fixture.h"
#include "tools/world/input.h"

namespace mjftest {
namespace {

class FirstTouch : public FirstTable {
protected:
    gx::Vec2 Middle(int slot) {
        gx::Node* n = scene->HandSlot(0, slot);
        const gx::Size s = n->getContentSize();
        return n->convertToWorldSpace({s.width / 2, s.height / 2});
    }
    int SlotOf(uint8_t tile) {
        const int count = scene->HandCount(0);
        const int first = (count % 3 == 2 ? scene->Settings().handSlots : scene->Settings().handSlots - 1) - count;
        for (int i = 0; i < count; ++i)
            if (scene->OwnHand()[i] == tile) return first + i;
        return -1;
    }
    // The own turn as banker with the game's magic tiles (PingYang names two) among the own tiles.
    void OwnTurnWithMagic(uint8_t magic, uint8_t magic2) {
        srv::Start s;
        s.magic = magic;
        s.magic2 = magic2;
        ASSERT_NO_FATAL_FAILURE(StartHand(0, s));
        stage.advance(6);
    }
};

TEST_F(FirstTouch, ASecondTapThatSendsNothingLeavesTheTileUpUntilTheNextLayout) {
    struct Case {
        const char* name;
        Game game;
        bool ownTurn; // else another chair is the banker and the own hand waits
        uint8_t tile;
    };
    const Case cases[] = {
        {"out of turn", Game::QuZhou, false, 0x05},
        {"out of turn, half raise", Game::RerUdo, false, 0x05},
        {"a magic tile refused", Game::PingYang, true, 0x05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.game, 0);
        if (c.ownTurn) {
            ASSERT_NO_FATAL_FAILURE(OwnTurnWithMagic(0x05, 0x06));
        } else {
            ASSERT_NO_FATAL_FAILURE(StartHand(1));
            stage.advance(6);
        }
        ASSERT_EQ(scene->TouchCardEnabled(), c.ownTurn);
        frame.sent.clear();
        const int slot = SlotOf(c.tile);
        ASSERT_GE(slot, 0);
        gx::Node* tile = scene->HandSlot(0, slot);
        const gx::Vec2 home = tile->getPosition();
        const float rise = scene->Settings().raiseHeight;
        gxtest::tap(Middle(slot));
        ASSERT_EQ(scene->SelectedSlot(), slot);
        gxtest::tap(Middle(slot));
        EXPECT_TRUE(frame.of(1).empty());
        EXPECT_EQ(scene->TouchCardEnabled(), c.ownTurn) << "a refusal keeps the turn";
        EXPECT_EQ(scene->SelectedSlot(), -1) << "the selection is dropped at once";
        EXPECT_FLOAT_EQ(tile->getPosition().y, home.y + rise) << "the tile waits for the next layout";
        // The next touch lays the hand out.
        const int other = slot > SlotOf(scene->OwnHand()[0]) ? slot - 1 : slot + 1;
        gxtest::tap(Middle(other));
        EXPECT_FLOAT_EQ(tile->getPosition().y, home.y);
        EXPECT_EQ(scene->SelectedSlot(), other);
    }
}

// A draw whose tile the server leaves at 0 puts a 0 into the hand, which the next sort brings to its
// left end: the touch scan stops there, so no tile of that hand rises.
TEST_F(FirstTouch, ATileByteZeroInTheHandEndsTheScanWithNoHit) {
    Build(Game::QuZhou, 0);
    ASSERT_NO_FATAL_FAILURE(StartHand(0));
    stage.advance(6);
    ASSERT_TRUE(Feed(104, srv::outCard(game_, 0, 0x29, 13)));
    stage.advance(2);
    srv::Draw d;
    d.current = 0;
    d.tile = 0;
    d.count = 14;
    ASSERT_TRUE(Feed(105, srv::sendCard(game_, d)));
    stage.advance(2);
    // The own discard of 0x05 sorts the 0 to the front of the thirteen left.
    ASSERT_TRUE(Feed(104, srv::outCard(game_, 0, 0x05, 12)));
    stage.advance(2);
    ASSERT_EQ(scene->HandCount(0), 13);
    ASSERT_EQ(scene->OwnHand()[0], 0);
    for (int slot : {0, 5, 12}) {
        SCOPED_TRACE(slot);
        ASSERT_TRUE(scene->HandSlot(0, slot)->isVisible());
        gxtest::tap(Middle(slot));
        EXPECT_EQ(scene->SelectedSlot(), -1);
    }
}

// The own draw ends the hand's busy time: a tap right after it raises a tile even while the tile drawn
// before is still jumping into its place (the games whose drawn tile bobs end that jump with the bob).
TEST_F(FirstTouch, AnOwnDrawTakesTouchesAtOnceWhileTheDiscardedHandStillMoves) {
    for (Game g : {Game::QuZhou, Game::LiShui, Game::RediZovu}) {
        SCOPED_TRACE(srv::nameOf(g));
        Build(g, 0);
        ASSERT_NO_FATAL_FAILURE(StartHand(0));
        stage.advance(6);
        // A middle tile goes out: the drawn tile 0x29 jumps into its sorted place.
        ASSERT_TRUE(Feed(104, srv::outCard(g, 0, 0x02, 1)));
        stage.advance(0.05);
        srv::Draw d;
        d.current = 0;
        d.tile = 0x07;
        d.count = 14;
        ASSERT_TRUE(Feed(105, srv::sendCard(g, d)));
        ASSERT_TRUE(scene->TouchCardEnabled());
        gxtest::tap(Middle(0));
        EXPECT_EQ(scene->SelectedSlot(), 0);
    }
}

} // namespace
} // namespace mjftest
