// The trump colour choice and the bottom exchange, for the banker, the other players and a looker.
#include "tests/games/tractor_table/table_fixture.h"

#include "engine/sprite.h"

namespace tractortest {
namespace {

namespace trules = tractor::rules;

// Two-deck sub 107: three little-endian values, nine bottom slots filled up with zeros, then the
// count of bottom cards. The record is 12 + 9 + 1 = 22 bytes, so the count sits at offset 21. A
// four-chair bottom of 8 cards leaves the slot at offset 20 zero.
Bytes ChoosePlus(int32_t seconds, int32_t banker, int32_t score, const Bytes& bottom) {
    Bytes b;
    for (int32_t v : {seconds, banker, score})
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    Bytes field = bottom;
    field.resize(9, 0);
    b.insert(b.end(), field.begin(), field.end());
    b.push_back(static_cast<uint8_t>(bottom.size()));
    return b;
}

// Each value goes out low byte first. The cast to unsigned before the shift gives negative values
// their two's complement bytes, so -1 becomes four FF bytes; the stray-record test needs that for
// a trump colour of -1.
Bytes Le32(std::initializer_list<int32_t> values) {
    Bytes b;
    for (int32_t v : values)
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    return b;
}

// Two-deck sub 104: seconds, trump colour, surrender byte (the record ends at 9).
Bytes SwapTwoDecks(int32_t seconds, int32_t trump, uint8_t surrender) {
    Bytes b = Le32({seconds, trump});
    b.push_back(surrender);
    return b;
}

// Three-deck sub 104: seconds, banker, trump colour, six bottom cards, their count.
Bytes SwapThreeDecks(int32_t seconds, int32_t banker, int32_t trump, const Bytes& bottom) {
    // The record is 12 + 6 + 1 = 19 bytes. An empty bottom still fills its six slots with zeros
    // and has a count of 0, which is how a table that keeps the bottom hidden is played.
    Bytes b = Le32({seconds, banker, trump});
    Bytes field = bottom;
    field.resize(6, 0);
    b.insert(b.end(), field.begin(), field.end());
    b.push_back(static_cast<uint8_t>(bottom.size()));
    return b;
}

// The banker's cards after the exchange, for subs 105 and 106: the hand padded to the stride, then
// the bottom padded to its field. With 33 and 9 that is 42 bytes, wherever the 25 cards of the
// hand end.
Bytes BankerCards(const Bytes& hand, int stride, const Bytes& bottom, int field) {
    Bytes b = hand;
    b.resize(static_cast<size_t>(stride), 0);
    Bytes f = bottom;
    f.resize(static_cast<size_t>(field), 0);
    b.insert(b.end(), f.begin(), f.end());
    return b;
}

class TractorBottom : public TractorTable {
protected:
    // Deal and one bidding turn; the own chair holds its dealt hand.
    void DealAndBid(const Game& game, uint16_t me) {
        // Build comes first because Hands needs the scene's hand size. Afterwards the scene is in
        // phase 3 with no banker and no trump colour (both -1), the state the stray records must
        // leave alone. A failed ASSERT in here ends only this helper, not the test that called it.
        Build(game, me);
        ASSERT_TRUE(Feed(101, srv::dispatchCard(Shape(), 0, 0, 0x21, Hands(scene->GetHandSize()))));
        ASSERT_TRUE(Feed(102, srv::callScoreNotify(Shape(), 15, 0, 80, 150)));
        stage.advance(0.2);
    }
    // Counts the cards standing out of the hand row. The same flag marks cards fresh from the
    // bottom and cards placed on the board, so tests let the first kind drop before counting the
    // second.
    int Raised() {
        int n = 0;
        for (int i = 0; i < scene->HandRow().GetCardCount(); ++i)
            n += scene->HandRow().GetSprite(i)->m_bShoot ? 1 : 0;
        return n;
    }
    // The panel name matters: Panel_Players has a board_bottom of its own, the display that shows
    // the bottom after the exchange.
    gx::Node* Board() { return Find("Panel_SwapBottom", "board_bottom"); }
    gx::Node* Slot(int i) { return TLSeekNodeByName(Board(), ("card" + std::to_string(i)).c_str()); }
    // Eight cards, the size of a four-chair bottom, in no sorted order, so a check against
    // GetBottomCards also proves that the order of the record is kept.
    const Bytes kBottom8{0x4E, 0x4F, 0x22, 0x25, 0x3D, 0x1C, 0x0B, 0x02};
};

TEST_F(TractorBottom, TheTwoDeckBankerSeesTheBottomWhileChoosingTheTrump) {
    DealAndBid(kRazev4, 0);
    ASSERT_TRUE(Feed(107, ChoosePlus(30, 0, 110, kBottom8)));
    EXPECT_EQ(scene->GetPhase(), 4);
    EXPECT_EQ(scene->GetBankerChair(), 0);
    EXPECT_FALSE(Shown("call_btns"));
    EXPECT_FALSE(Shown("hint_waitcall"));
    EXPECT_FALSE(scene->ClockRunning(1));
    EXPECT_TRUE(scene->ClockRunning(3));
    EXPECT_EQ(TextOf(Seat(0, "num_timer")), "30");
    EXPECT_EQ(TextOf(Find("board_gambleInfo", "num_callscore")), "110");
    EXPECT_TRUE(Shown(Seat(0, "icon_banker")));
    EXPECT_TRUE(Shown("board_choice"));
    EXPECT_FALSE(Shown("hint_waitChoice"));
    // The 25 dealt cards and the 8 of the bottom: the two-deck banker holds the bottom from sub
    // 107 on, before any trump colour is chosen.
    EXPECT_EQ(scene->HandRow().GetCardCount(), 33);
    EXPECT_EQ(Raised(), 8) << "the cards from the bottom stand out";
    // The raised cards are lowered by a delayed step, which has run once 2.2 seconds have passed.
    stage.advance(2.2);
    EXPECT_EQ(Raised(), 0);

    // The colour is the scene's as soon as it is touched.
    ASSERT_TRUE(gxtest::tapNode(Find("card_color2")));
    // Touching a colour changes only the scene and moves the border onto it. Nothing is sent until
    // btn_choose is tapped, and then sub 30 carries the colour as a single byte.
    EXPECT_EQ(scene->GetTrumpColor(), 2);
    EXPECT_TRUE(Shown("boder_colorchoice"));
    EXPECT_EQ(Find("boder_colorchoice")->getPosition(), Find("card_color2")->getPosition());
    EXPECT_TRUE(frame.sent.empty());
    ASSERT_TRUE(gxtest::tapNode(Find("btn_choose")));
    EXPECT_EQ(frame.of(30), (std::vector<qmtest::SentMessage>{{200, 30, {2}}}));
    EXPECT_TRUE(Shown("board_choice")) << "the exchange message hides the board";

    // Forgets the sounds of the earlier steps, so that the check below can only be met by what sub
    // 104 plays.
    ClearSounds();
    ASSERT_TRUE(Feed(104, SwapTwoDecks(50, 2, 1)));
    EXPECT_EQ(scene->GetPhase(), 5);
    EXPECT_FALSE(Shown("board_choice"));
    EXPECT_FALSE(scene->ClockRunning(3));
    EXPECT_TRUE(scene->ClockRunning(2));
    EXPECT_TRUE(Played("Game/RazevUrud_HW/Male/callplus2.mp3"));
    EXPECT_TRUE(Shown(Seat(0, "plus_color")));
    EXPECT_EQ(dynamic_cast<gx::ui::ImageView*>(Find("img_pluscolor"))->getTextureFile(),
              "Game/RazevUrud_HW/banker_plus2.png");
    EXPECT_TRUE(Shown(Board()));
    EXPECT_TRUE(Shown(Board(), "btn_swap"));
    // The button shows but stays disabled, since no card lies on the board yet.
    EXPECT_FALSE(Enabled(TLSeekNodeByName(Board(), "btn_swap")));
    EXPECT_TRUE(Shown(Board(), "btn_capitulation"));
    EXPECT_TRUE(Shown(Board(), "hint_cover"));
    EXPECT_FALSE(Shown("hint_waitswap"));
    // The hand sorted with the trump: all trumps first.
    const uint8_t* row = scene->HandRow().GetCards();
    EXPECT_EQ(trules::GetCardLogicColor(*scene->Settings().rules, row[0], 2), 5);
    // The comparison only ranks a trump before a side card, so is_sorted fails just when a trump
    // follows a side card. The order inside each of the two groups is left open.
    EXPECT_TRUE(std::is_sorted(row, row + 33, [&](uint8_t a, uint8_t b) {
        return trules::GetCardLogicColor(*scene->Settings().rules, a, 2) == 5 &&
               trules::GetCardLogicColor(*scene->Settings().rules, b, 2) != 5;
    }));
}

// The lowering of the bottom cards is still pending when the hand ends. If it ran on the cleared
// table it could bring back the exchange phase or bury mode, so both are checked after its time
// has passed.
TEST_F(TractorBottom, AHandEndedWhileTheBottomStandsOutLeavesTheNextTableIdle) {
    for (const Game& g : {kRazev4, kRiriDi}) {
        SCOPED_TRACE(g.name);
        DealAndBid(g, 0);
        // The game of kind 150 brings its bottom cards with sub 104, so it needs both messages
        // before any card stands out. In the other game sub 107 alone is enough.
        if (g.kind == 150) {
            ASSERT_TRUE(Feed(107, srv::plusNotice(Shape(), 30, 0, 100)));
            ASSERT_TRUE(Feed(104, srv::swapNotice(Shape(), 50, 0, 1, 0, {0x31, 0x32, 0x33, 0x34, 0x36, 0x37})));
        } else {
            ASSERT_TRUE(Feed(107, ChoosePlus(30, 0, 110, kBottom8)));
        }
        // The room is closed at once: the balance comes and the player goes on before the bottom is lowered.
        ASSERT_TRUE(Feed(114, srv::balance(Shape(), srv::Balance{})));
        ASSERT_TRUE(gxtest::tapNode(Find("Panel_Balance", "btn_continue")));
        // Longer than the 2.2 seconds after which the other tests find the cards lowered, so a
        // step left over from the finished hand would have run by now.
        stage.advance(2.5);
        EXPECT_EQ(scene->GetPhase(), 0);
        EXPECT_FALSE(scene->HandRow().m_bBuryMode);
        // DealAndBid builds again for the next game, so the old scene leaves the stage first.
        scene->removeFromParent();
    }
}

TEST_F(TractorBottom, TheBankerBuriesAFullBoard) {
    DealAndBid(kRazev4, 0);
    ASSERT_TRUE(Feed(107, ChoosePlus(30, 0, 110, kBottom8)));
    ASSERT_TRUE(Feed(104, SwapTwoDecks(50, 1, 0)));
    EXPECT_FALSE(Shown(Board(), "btn_capitulation"));
    // Lets the bottom cards drop, so that from here on Raised counts only cards placed on the
    // board.
    stage.advance(2.2);
    // A copy of the row before anything is buried. The indexes given to InsertToBottomBoard count
    // in this same order, so work[i] is the face of the card at row place i.
    const Bytes work(scene->HandRow().GetCards(), scene->HandRow().GetCards() + 33);

    // Three cards go into the empty slots; the one at row place 0 lands in slot 0, where its node
    // is found by the card's tag.
    const int first[] = {0, 1, 2};
    scene->InsertToBottomBoard(first, 3);
    EXPECT_EQ(scene->GetInsertedCount(), 3);
    EXPECT_EQ(TextOf(TLSeekNodeByName(Board(), "num_inserted")), "3");
    EXPECT_EQ(Raised(), 3);
    EXPECT_NE(Slot(0)->getChildByTag(static_cast<int>(scene->HandRow().GetTag(0))), nullptr);
    // Selecting a placed card again takes it out.
    const int again[] = {1};
    scene->InsertToBottomBoard(again, 1);
    EXPECT_EQ(scene->GetInsertedCount(), 2);
    EXPECT_FALSE(scene->HandRow().GetSprite(1)->m_bShoot);
    EXPECT_EQ(scene->GetSlotTag(1), 0u);
    // Two cards are placed already, so six slots are free for these eight: row places 5 to 10 go
    // in, 11 and 12 stay down. The surplus is left out without undoing the cards that fitted.
    const int more[] = {5, 6, 7, 8, 9, 10, 11, 12};
    scene->InsertToBottomBoard(more, 8);
    EXPECT_EQ(scene->GetInsertedCount(), 8);
    EXPECT_FALSE(scene->HandRow().GetSprite(11)->m_bShoot) << "no slot is left for the ninth card";
    EXPECT_FALSE(scene->HandRow().GetSprite(12)->m_bShoot);
    // A slot touched gives its card back.
    scene->OnPopUpBottomCard(3);
    EXPECT_EQ(scene->GetInsertedCount(), 7);
    // Slot 3 is the only free one now, so the card that found no room before must land there and
    // not at the end of the board.
    const int last[] = {11};
    scene->InsertToBottomBoard(last, 1);
    EXPECT_EQ(scene->GetSlotTag(3), scene->HandRow().GetTag(11));

    // The faces in slot order, found through the tags. Tags tell two copies of one card apart,
    // where a search by face could match the wrong row place.
    Bytes buried;
    for (int s = 0; s < 8; ++s)
        for (int i = 0; i < 33; ++i)
            if (scene->HandRow().GetTag(i) == scene->GetSlotTag(s))
                buried.push_back(work[static_cast<size_t>(i)]);
    ASSERT_EQ(buried.size(), 8u);
    scene->OnSwapBottomCardClick();
    const auto sent = frame.of(20);
    ASSERT_EQ(sent.size(), 1u);
    // Nine card bytes and the count. The four-chair bottom uses eight of them, so the ninth, at
    // offset 8, stays zero.
    ASSERT_EQ(sent[0].data.size(), 10u);
    EXPECT_EQ(sent[0].data[9], 8) << "the count in the tenth byte";
    EXPECT_EQ(Bytes(sent[0].data.begin(), sent[0].data.begin() + 8), buried);
    EXPECT_EQ(sent[0].data[8], 0);
    // The hand keeps the other 25 cards.
    Bytes left = work;
    // Takes out one copy for each buried card, so a twin from the other deck stays in the hand.
    // Every buried byte was copied from work, so the search finds it; 33 - 8 leaves the 25
    // compared below.
    for (uint8_t c : buried)
        left.erase(std::find(left.begin(), left.end(), c));
    Bytes hand(scene->GetHandCards(), scene->GetHandCards() + 25);
    // Both lists are sorted by byte because only the set of cards counts here, not the order in
    // the row.
    std::sort(left.begin(), left.end());
    std::sort(hand.begin(), hand.end());
    EXPECT_EQ(hand, left);
    EXPECT_EQ(scene->HandRow().GetCardCount(), 25);
}

// The three-chair table has a bottom of nine cards, one more than the four-chair table. With no
// card placed the swap click sends nothing, while surrender uses the same sub 20 with all ten
// bytes zero, the count included.
TEST_F(TractorBottom, SurrenderSendsTenZeroBytesAndAnEmptyBoardNothing) {
    DealAndBid(kRazev3, 0);
    ASSERT_TRUE(Feed(107, ChoosePlus(30, 0, 110, Bytes(9, 0x31))));
    ASSERT_TRUE(Feed(104, SwapTwoDecks(50, 1, 1)));
    scene->OnSwapBottomCardClick();
    EXPECT_TRUE(frame.of(20).empty());
    ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(Board(), "btn_capitulation")));
    EXPECT_EQ(frame.of(20), (std::vector<qmtest::SentMessage>{{200, 20, Bytes(10, 0)}}));
}

TEST_F(TractorBottom, TheServersResultRedrawsTheBankersHandAndTheBottom) {
    DealAndBid(kRazev4, 0);
    ASSERT_TRUE(Feed(107, ChoosePlus(30, 0, 110, kBottom8)));
    ASSERT_TRUE(Feed(104, SwapTwoDecks(50, 3, 0)));
    const Bytes hand = MakeHand(25, 20);
    // Registers a small picture for each bottom card, named by suit and rank: 0x4E gives
    // scard/4_14.png and 0x25 gives scard/2_5.png. The display's pictures are compared with these
    // names below.
    for (uint8_t c : kBottom8)
        gx::TextureCache::instance().addPicture(
            "scard/" + std::to_string(c >> 4) + "_" + std::to_string(c & 15) + ".png", gx::Size(60, 80));
    // The whole record has 33 + 9 = 42 bytes, so 41 is one short, and the board must stay open
    // until the full one comes.
    EXPECT_TRUE(Feed(105, Cut(BankerCards(hand, 33, kBottom8, 9), 41)));
    EXPECT_TRUE(Shown(Board())) << "a short result changes nothing";
    ASSERT_TRUE(Feed(105, BankerCards(hand, 33, kBottom8, 9)));
    EXPECT_FALSE(Shown(Board()));
    Bytes shown = HandRow();
    Bytes expected = hand;
    std::sort(shown.begin(), shown.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(Bytes(scene->GetBottomCards(), scene->GetBottomCards() + 8), kBottom8);
    // The display's children with tags 0 to 7 are the pictures; tags 10 to 17 mark the places they
    // are laid on. The pictures are ready while the display is still hidden, and btn_bottom opens
    // it.
    gx::Node* display = Find("Panel_Players", "board_bottom");
    for (int i = 0; i < 8; ++i) {
        auto* picture = dynamic_cast<gx::Sprite*>(display->getChildByTag(i));
        ASSERT_NE(picture, nullptr) << i;
        EXPECT_EQ(picture->getTexturePath(), "scard/" + std::to_string(kBottom8[i] >> 4) + "_" +
                                                 std::to_string(kBottom8[i] & 15) + ".png");
        EXPECT_EQ(picture->getPosition(), display->getChildByTag(10 + i)->getPosition());
    }
    EXPECT_FALSE(Shown(display));
    Find("btn_bottom")->setVisible(true);
    ASSERT_TRUE(gxtest::tapNode(Find("btn_bottom")));
    EXPECT_TRUE(Shown(display));
}

// With the own chair 1 the banker's chair 0 is drawn at seat (0 + 4 - 1) % 4 = 3. The same records
// that open the boards for the banker only bring up waiting hints here.
TEST_F(TractorBottom, TheOtherPlayersWait) {
    DealAndBid(kRazev4, 1);
    const Bytes before = HandRow();
    ASSERT_TRUE(Feed(107, ChoosePlus(30, 0, 110, kBottom8)));
    EXPECT_FALSE(Shown("board_choice"));
    EXPECT_TRUE(Shown("hint_waitChoice"));
    // The record carries the eight bottom cards, but only the banker's row may take them in.
    EXPECT_EQ(scene->HandRow().GetCardCount(), 25);
    EXPECT_TRUE(Shown(Seat(3, "icon_banker")));
    ASSERT_TRUE(Feed(104, SwapTwoDecks(50, 0, 1)));
    EXPECT_FALSE(Shown("hint_waitChoice"));
    EXPECT_TRUE(Shown("hint_waitswap"));
    EXPECT_FALSE(Shown(Board()));
    EXPECT_TRUE(Shown(Seat(3, "plus_color")));
    EXPECT_EQ(scene->GetPhase(), 5);
    // The banker's result is not the own hand.
    ASSERT_TRUE(Feed(106, BankerCards(MakeHand(25, 30), 33, kBottom8, 9)));
    // Sorted copies are compared, so a row put into a new order by the trump colour still counts
    // as the same hand.
    Bytes a = HandRow(), b = before;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b);
}

TEST_F(TractorBottom, StrayOrShortRecordsChangeNothing) {
    DealAndBid(kRazev4, 0);
    struct Case {
        uint16_t sub;
        Bytes data;
    };
    Bytes tooManyBottomCards = ChoosePlus(30, 0, 110, Bytes(9, 0x31));
    tooManyBottomCards[21] = 9; // the four-chair bottom holds 8
    // One byte short so that the count is missing, a banker chair beyond 0 to 3, a bottom of nine
    // at a four-chair table, an exchange without its surrender byte, and trump colours on both
    // sides of 0 to 3. The cases can share one scene because each must leave it as it was.
    for (const Case& c :
         {Case{107, Cut(ChoosePlus(30, 0, 110, kBottom8), 21)}, Case{107, ChoosePlus(30, 4, 110, kBottom8)},
          Case{107, tooManyBottomCards}, Case{104, Cut(SwapTwoDecks(50, 1, 0), 8)},
          Case{104, SwapTwoDecks(50, 4, 0)}, Case{104, SwapTwoDecks(50, -1, 0)}}) {
        EXPECT_TRUE(Feed(c.sub, c.data));
        EXPECT_EQ(scene->GetPhase(), 3) << c.sub;
        EXPECT_EQ(scene->GetBankerChair(), -1);
        EXPECT_EQ(scene->GetTrumpColor(), -1);
    }
}

TEST_F(TractorBottom, TheThreeDeckBankerGetsTheBottomWithTheExchange) {
    DealAndBid(kRiriDi, 0);
    // In this game sub 107 is just seconds, banker and score, 12 bytes with no bottom, so the hand
    // stays at 52 while the colour is chosen.
    ASSERT_TRUE(Feed(107, Le32({30, 0, 100})));
    EXPECT_EQ(scene->GetPhase(), 4);
    EXPECT_TRUE(Shown("board_choice"));
    EXPECT_EQ(scene->HandRow().GetCardCount(), 52);
    const Bytes bottom{0x4E, 0x4F, 0x25, 0x25, 0x01, 0x02};
    ASSERT_TRUE(Feed(104, SwapThreeDecks(50, 0, 1, bottom)));
    EXPECT_TRUE(Played("Game/RiriDi_HW/Sound/Male/callplus1.mp3"));
    // 52 cards and the 6 of the bottom. The scene stays in phase 4 while they stand out; phase 5
    // and bury mode begin only when they are lowered.
    EXPECT_EQ(scene->HandRow().GetCardCount(), 58);
    EXPECT_EQ(Raised(), 6);
    EXPECT_EQ(scene->GetPhase(), 4);
    stage.advance(2.2);
    EXPECT_EQ(scene->GetPhase(), 5);
    EXPECT_TRUE(scene->HandRow().m_bBuryMode);
    EXPECT_EQ(Raised(), 0);
    const int six[] = {0, 10, 20, 30, 40, 50};
    scene->InsertToBottomBoard(six, 6);
    scene->OnSwapBottomCardClick();
    const auto sent = frame.of(20);
    ASSERT_EQ(sent.size(), 1u);
    // Six cards and the count make 7 bytes, against 10 in the two-deck games, so the count sits at
    // offset 6.
    EXPECT_EQ(sent[0].data.size(), 7u);
    EXPECT_EQ(sent[0].data[6], 6);
    EXPECT_EQ(scene->HandRow().GetCardCount(), 52);
}

TEST_F(TractorBottom, TheThreeDeckTableMayShowTheBottomToAll) {
    struct Case {
        Bytes bottom;
        bool boardShown;
    };
    // The count in the record decides: six cards open the board for a player who is not the
    // banker, none keeps it closed. Phase 5 starts at once in both cases, as no cards have to be
    // lowered in this hand.
    for (const Case& c : {Case{{0x4E, 0x4F, 0x25, 0x25, 0x01, 0x02}, true}, Case{{}, false}}) {
        DealAndBid(kRiriDi, 1);
        ASSERT_TRUE(Feed(107, Le32({30, 0, 100})));
        EXPECT_TRUE(Shown("hint_waitChoice"));
        ASSERT_TRUE(Feed(104, SwapThreeDecks(50, 0, 1, c.bottom)));
        EXPECT_EQ(scene->GetPhase(), 5);
        EXPECT_TRUE(scene->HandRow().m_bBuryMode);
        EXPECT_TRUE(Shown("hint_waitswap"));
        EXPECT_EQ(Shown(Board()), c.boardShown);
        // The swap button's own state matters only while the board is open, so the check takes
        // both together.
        EXPECT_FALSE(Shown(Board(), "btn_swap") && c.boardShown);
        if (c.boardShown) {
            for (int i = 0; i < 6; ++i) {
                ASSERT_EQ(Slot(i)->getChildrenCount(), 1u);
                EXPECT_EQ(dynamic_cast<Poker*>(Slot(i)->getChildren()[0])->getCardData(),
                          c.bottom[static_cast<size_t>(i)]);
            }
        }
        EXPECT_EQ(scene->HandRow().GetCardCount(), 52);
        scene->removeFromParent();
    }
}

TEST_F(TractorBottom, ALookerNeverSeesTheExchangeBoard) {
    // Set before the scene is built and dealt. The looker watches chair 0, the banker's own, so
    // these are the records that would open the board for a player.
    frame.lookon = true;
    DealAndBid(kRazev4, 0);
    ASSERT_TRUE(Feed(107, ChoosePlus(30, 0, 110, kBottom8)));
    ASSERT_TRUE(Feed(104, SwapTwoDecks(50, 2, 1)));
    EXPECT_FALSE(Shown(Board()));
    EXPECT_FALSE(Shown(Board(), "btn_swap"));
    EXPECT_FALSE(Shown(Board(), "btn_capitulation"));
    EXPECT_EQ(scene->HandRow().GetCardCount(), 0);
    // The row's list is empty, yet its panel holds cards. Each of them carries the byte 0, so no
    // face can be read from the looker's table.
    for (gx::Node* child : scene->HandRow().GetPanel()->getChildren())
        EXPECT_EQ(dynamic_cast<Poker*>(child)->getCardData(), 0);
}

} // namespace
} // namespace tractortest
