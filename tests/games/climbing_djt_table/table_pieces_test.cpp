// The pieces of the DJT table: the hand control of both sizes (tags of repeated bytes, layout, raising,
// the deal, labels), the fives-tens-kings slots, the sounds of plays and bombs, played cards in two rows,
// seats and the frame's anchors.
#include <gtest/gtest.h>

#include "engine/label.h"
#include "engine/random.h"
#include "tests/games/climbing_djt_table/djt_table.h"

namespace djttest {
namespace {

// Adds nothing to its base; the suite name keeps the tests of single pieces apart from those of a
// whole game.
class DJTPieces : public DJTTable {};

TEST_F(DJTPieces, RepeatedBytesTakeTheirCopyTagsAndHintsRaiseDistinctCopies) {
    // A table with several decks holds the same byte more than once, yet each sprite needs its own
    // tag. Every further copy adds 80: 0x05 gives 5, 85, 165 and 245. The highest card byte used
    // here, 0x4F, is 79, so the ranges of two copies never meet.
    struct Case {
        int players;
        Bytes hand;
        std::vector<int> tags; // of the sprites of byte 0x05, in hand order
    };
    for (const Case& c :
         {Case{4, {0x05, 0x05, 0x03}, {0x05, 0x05 + 80}},
          Case{6, {0x05, 0x05, 0x05, 0x05, 0x03}, {0x05, 0x05 + 80, 0x05 + 160, 0x05 + 240}}}) {
        SCOPED_TRACE(c.players);
        Build(c.players);
        CardContrlDJT& hand = *scene->Hand();
        hand.SetCardDate(c.hand.data(), static_cast<uint8_t>(c.hand.size()));
        for (size_t i = 0; i < c.tags.size(); ++i) {
            EXPECT_EQ(hand.m_nCardTag[i], c.tags[i]);
            EXPECT_NE(hand.Panel()->getChildByTag(c.tags[i]), nullptr);
        }
        const Bytes two = {0x05, 0x05};
        // Asks for the same byte twice. Two different sprites must rise; finding the first one
        // again for the second byte would leave CardAt(1) down.
        hand.SetShootCard(two.data(), 2, false);
        EXPECT_EQ(Raised(), two);
        EXPECT_TRUE(hand.CardAt(0)->m_bShoot);
        EXPECT_TRUE(hand.CardAt(1)->m_bShoot);
        EXPECT_FLOAT_EQ(hand.CardAt(0)->getPositionY(), 35.f);
        // Backs leave the stored hand alone and read no raised cards.
        hand.SetCardBack(4);
        // The count is still that of the stored hand and not the four backs now on the panel, so
        // the two may differ.
        EXPECT_EQ(hand.Count(), c.hand.size());
        EXPECT_EQ(Raised(), Bytes());
        stage.scene()->removeAllChildren();
    }
}

TEST_F(DJTPieces, TheHandIsLaidOutByItsSize) {
    struct Case {
        // Both margins follow from the scale: m1 is 71 times and m2 142 times it, so 63.9 and
        // 127.8 at 0.9.
        int players;
        float scale, m1, m2;
    };
    for (const Case& c : {Case{4, 0.9f, 63.9f, 127.8f}, Case{6, 0.8f, 56.8f, 113.6f}}) {
        SCOPED_TRACE(c.players);
        Build(c.players);
        const Bytes cards = FullHand({});
        CardContrlDJT& hand = *scene->Hand();
        hand.SetCardDate(cards.data(), static_cast<uint8_t>(cards.size()));
        const float w = hand.Panel()->getContentSize().width, a = hand.Panel()->getAnchorPoint().x;
        const int n = static_cast<int>(cards.size());
        // The gap shrinks with the number of cards and is capped at 70. On a panel 1000 wide, 27
        // cards at scale 0.9 stand (1000 - 127.8) / 27, about 32.3, apart.
        const float step = std::min((w - c.m2) / n, 70.f);
        // The row spans n - 1 gaps, and the anchor shares out the width left over. With the same
        // numbers and an anchor of 0.5: (1000 - 839.9) * 0.5 - 63.9, about 16.
        const float first = (w - step * (n - 1)) * a - c.m1;
        // The touch width takes off the smaller margin, so it is a little wider than the gap
        // between cards, about 34.7 against 32.3 in that example.
        EXPECT_FLOAT_EQ(hand.m_fTouchWidth, std::min((w - c.m1) / n, 70.f));
        EXPECT_FLOAT_EQ(hand.CardAt(0)->getPositionX(), first);
        EXPECT_FLOAT_EQ(hand.CardAt(n - 1)->getPositionX(), first + (n - 1) * step);
        EXPECT_FLOAT_EQ(hand.CardAt(3)->getScale(), c.scale);
        // A hand longer than the table's is cut to it.
        const Bytes tooMany(40, 0x03);
        hand.SetCardDate(tooMany.data(), 40);
        EXPECT_EQ(hand.Count(), c.players == 6 ? 36 : 27);
        stage.scene()->removeAllChildren();
    }
}

TEST_F(DJTPieces, TheDealInsertsEachCardAtItsPlaceAndTheLabelsCountRuns) {
    Build();
    CardContrlDJT& hand = *scene->Hand();
    // The zero is no card and is skipped, so six calls leave five cards. Equal values end up side
    // by side with the higher suit first: 0x35, 0x15, 0x05, in whatever order they came.
    for (uint8_t card : {0x05, 0x00, 0x4F, 0x15, 0x01, 0x35})
        hand.DispatchHandCard(card);
    EXPECT_EQ(Row(), Bytes({0x4F, 0x01, 0x35, 0x15, 0x05}));
    const Bytes row = Row();
    hand.SetCardDate(row.data(), static_cast<uint8_t>(row.size()));
    hand.ShowEachSameCardCount();
    // Gives an empty text for a card without a label, so a missing label can be compared like any
    // other.
    auto label = [&](int i) -> std::string {
        auto* l = dynamic_cast<gx::Label*>(hand.CardAt(i)->getChildByName(CardContrlDJT::kSameCountName));
        return l ? l->getString() : "";
    };
    EXPECT_EQ(label(0), "1");
    EXPECT_EQ(label(1), "1");
    // The fives fill places 2 to 4. Only the last of a run carries the count, here 3 at place 4,
    // and the first one stays bare.
    EXPECT_EQ(label(2), "");
    EXPECT_EQ(label(4), "3");
    EXPECT_EQ(hand.GetSameCount(0x05), 3);
    // The byte stands for its value, not for that very card: two of the three fives rise, and 0x05
    // itself stays down.
    hand.ShotSameCards(0x05, 2);
    EXPECT_EQ(Raised(), Bytes({0x15, 0x35}));
    hand.ShotSameCards(0x01, 1); // a card is raised already: nothing
    EXPECT_EQ(Raised().size(), 2u);
}

TEST_F(DJTPieces, FivesTensAndKingsTakeTheirSlots) {
    Build();
    BeginPlay({}, 1);
    // Read before the first score arrives, because a score moves the icons. All later places are
    // measured from these.
    const float x5 = Player(0, "icon_5")->getPositionX(), x10 = Player(0, "icon_10")->getPositionX();
    const float n10 = Player(0, "num_10")->getPositionX();
    const float r10 = Player(2, "icon_10")->getPositionX(), rk = Player(2, "icon_k")->getPositionX();
    // A left panel: 12 fives and a king: the king takes the second slot, 12 further right.
    ASSERT_TRUE(Feed(107, srv::userScore(0, 85, 12, 0, 1)));
    EXPECT_TRUE(Visible(Player(0, "node_510k")));
    EXPECT_FLOAT_EQ(Player(0, "icon_5")->getPositionX(), x5);
    EXPECT_FLOAT_EQ(Player(0, "icon_k")->getPositionX(), x10 + 12.f);
    EXPECT_FLOAT_EQ(Player(0, "num_k")->getPositionX(), n10 + 12.f);
    EXPECT_FALSE(Visible(Player(0, "icon_10")));
    EXPECT_EQ(TextOf(Player(0, "num_5")), "12");
    EXPECT_EQ(TextOf(Player(0, "score_get")), "85");
    // A right panel: a lone king keeps the last slot; with a ten before it the ten takes the middle one.
    ASSERT_TRUE(Feed(107, srv::userScore(2, 10, 0, 0, 1)));
    EXPECT_FLOAT_EQ(Player(2, "icon_k")->getPositionX(), rk);
    // A second score for the same panel must lay the icons out from their home places again;
    // adding to the last move would make them drift.
    ASSERT_TRUE(Feed(107, srv::userScore(2, 30, 0, 1, 2)));
    EXPECT_FLOAT_EQ(Player(2, "icon_10")->getPositionX(), r10);
    EXPECT_FLOAT_EQ(Player(2, "icon_k")->getPositionX(), rk);
    // With all three counts at zero the whole group is hidden, not just its icons.
    ASSERT_TRUE(Feed(107, srv::userScore(1, 0, 0, 0, 0)));
    EXPECT_FALSE(Visible(Player(1, "node_510k")));
}

TEST_F(DJTPieces, AFollowingPlayMixesTheCommonSoundWithItsOwn) {
    Build();
    BeginPlay({}, 2);
    // A fixed seed makes the random choice of sounds the same in every run.
    gx::srand48(7);
    int common = 0, own = 0;
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(Feed(105, srv::outCard(2, 3, 15, 0, 0, 1, {0x03})));
        // Drops the sound of the lead, which is not part of the mix being counted.
        ClearSounds();
        ASSERT_TRUE(Feed(105, srv::outCard(3, 0, 15, 0, 0, 2, {0x0C, 0x1C})));
        for (const std::string& s : Effects()) {
            if (s == "Game/ZivIzed_DJT/Common/outCard0.mp3" || s == "Game/ZivIzed_DJT/Common/outCard1.mp3")
                ++common;
            else if (s == "Game/ZivIzed_DJT/Male/pair12.mp3")
                ++own;
            else
                ADD_FAILURE() << s;
        }
        // Closes the turn, so that the next single is a lead again. Without it, just the first
        // round would begin with a lead.
        ASSERT_TRUE(Feed(106, srv::passCard(true, 0, 2, 0, 15)));
    }
    // Over thirty rounds the common sound has to come up more often than the pair's own, but the
    // own one must occur too. The exact share is left open.
    EXPECT_GT(common, own);
    EXPECT_GT(own, 0);
}

TEST_F(DJTPieces, BombsPlayTheirSoundAndAnimation) {
    Build(6);
    BeginPlay({}, 1);
    ClearSounds();
    ASSERT_TRUE(Feed(105, srv::outCard(1, 2, 15, 0, 0, 8, {0x05, 0x15, 0x25, 0x35})));
    EXPECT_TRUE(Played("Game/ZivIzed_DJT/Common/bomb.mp3"));
    EXPECT_EQ(scene->GetBombsInTurn(), 1);
    gx::Node* bomb = Find("OutCards1")->getChildByName("bombAni");
    ASSERT_NE(bomb, nullptr);
    // The animation node is added with the play but stays hidden at first, so it is looked up by
    // name and not by what is visible.
    EXPECT_FALSE(bomb->isVisible());
    stage.advance(0.6);
    EXPECT_EQ(Find("OutCards1")->getChildByName("bombAni"), nullptr); // no frames shipped: it ends at once
    ClearSounds();
    // Four equal jokers, possible here because a table of six plays with several decks. They have
    // a type and a sound of their own.
    ASSERT_TRUE(Feed(105, srv::outCard(2, 3, 15, 0, 0, 9, {0x4E, 0x4E, 0x4E, 0x4E})));
    EXPECT_TRUE(Played("Game/ZivIzed_DJT/Female/bomb_4kingS.mp3"));
}

TEST_F(DJTPieces, ALongPlayOfAnotherSeatOfSixTakesTwoRows) {
    Build(6);
    BeginPlay({}, 2);
    Bytes cards;
    // Five values in four suits make the 20 cards of one play, two more than a row of 18 holds.
    for (int v = 3; v <= 7; ++v)
        for (int c = 0; c < 4; ++c)
            cards.push_back(static_cast<uint8_t>((c << 4) | v));
    ASSERT_TRUE(Feed(105, srv::outCard(2, 3, 15, 0, 0, 8, cards)));
    gx::Node* area = Find("OutCards2");
    ASSERT_EQ(CardsOn(area), 20u);
    // The cast leaves out children that are not cards: a play of type 8 also puts its animation
    // node into this area.
    int second = 0;
    for (gx::Node* c : area->getChildren())
        if (dynamic_cast<WLDJTPoker*>(c) && c->getPositionY() < 0) ++second;
    EXPECT_EQ(second, 2);
}

// The head is not one of the table's buttons that click first: a tap opens the user's card, or the
// invitation for an empty chair, without the button sound, at four and at six.
TEST_F(DJTPieces, AHeadTapShowsTheUserOrInvitesWithoutAClick) {
    for (int players : {4, 6}) {
        SCOPED_TRACE(players);
        Build(players);
        // The frame's records are not emptied between the two sizes, so the checks count from here
        // and not from zero.
        const size_t infos = frame.userInfos.size(), invitations = frame.invitations.size();
        ClearSounds();
        ASSERT_TRUE(gxtest::tapNode(Player(1, "btn_head")));
        ASSERT_EQ(frame.userInfos.size(), infos + 1);
        EXPECT_EQ(frame.userInfos.back(), 1);
        // Users are numbered from 1000 by chair, so this removes the one on the last seat, 1003 at
        // four and 1005 at six. The same tap then finds an empty chair and invites.
        CGlobalUnits::getInstance()->m_RoomUserMap.erase(1000 + players - 1);
        ASSERT_TRUE(gxtest::tapNode(Player(players - 1, "btn_head")));
        ASSERT_EQ(frame.invitations.size(), invitations + 1);
        // One look covers both taps, as the sounds were cleared before the first.
        EXPECT_FALSE(Played(BaseLayer::kButtonSound));
    }
}

TEST_F(DJTPieces, SeatsAndAnchorsForTheFrame) {
    Build(4, 0, US_PLAYING, SERVER_RULE_FRIEND);
    EXPECT_EQ(TextOf(Player(1, "nick")), "player1");
    EXPECT_EQ(TextOf(Player(1, "num_coin")), "+0");
    // The second number is the time to play a card, the one shown on the table.
    ASSERT_TRUE(Feed(100, srv::modeConfig(15, 25, 10)));
    EXPECT_EQ(TextOf("numTimeOutCard"), "25");
    gx::Vec2 p;
    // The result is no sign of whether a place was found: index 9, beyond the four chairs, also
    // gives true.
    EXPECT_FALSE(scene->GetBubblePosition(1, p));
    EXPECT_TRUE(scene->GetBubblePosition(2, p));
    EXPECT_EQ(p, Find("chat_msg2")->getPosition());
    EXPECT_TRUE(scene->GetBubblePosition(9, p));
    EXPECT_EQ(scene->GetChatBtnPos(), gx::Vec2(1279.5f, 343.f));
    EXPECT_EQ(scene->GetVoiceBtnPos(), Find("btn_voice")->getPosition());

    ASSERT_TRUE(gxtest::tapNode(Player(2, "btn_head")));
    ASSERT_EQ(frame.userInfos.size(), 1u);
    EXPECT_EQ(frame.userInfos[0], 2);
    // The user leaves the map before the event is raised, so the panel finds nobody when it is
    // refreshed: no name, no coins, and the default head.
    CGlobalUnits::getInstance()->m_RoomUserMap.erase(1003);
    scene->EventUserLeave(3);
    EXPECT_EQ(TextOf(Player(3, "nick")), "");
    EXPECT_FALSE(Visible(Player(3, "num_coin")));
    EXPECT_EQ(Picture(Player(3, "img_head")), "Game/ZivIzed_DJT/img_head.png");
    ASSERT_TRUE(gxtest::tapNode(Player(3, "btn_head")));
    ASSERT_EQ(frame.invitations.size(), 1u);
    // An invitation carries the table and the empty chair, so the frame knows which seat to fill.
    EXPECT_EQ(frame.invitations[0], std::make_pair(kTable, uint16_t(3)));
}

} // namespace
} // namespace djttest
