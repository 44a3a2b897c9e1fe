// Gangs at a third-group table: ShengZhou and RiriDi show another player's concealed gang's fourth face to
// the others only below the chair's show count (face down otherwise) until the server shows them all;
// the other games show it to everyone and leave every gang's fourth tile on its layout background. The
// result row shows it always.
#include <string>

#include "core/util/node_search.h"
#include "engine/widgets/widget.h"
#include "tests/games/mahjong_third/table_fixture.h"
#include "tests/support/mj_gang_drawing.h"

namespace mj3test {
namespace {

const Bytes kDeal13 = {0x01, 0x02, 0x03, 0x11, 0x12, 0x13, 0x15, 0x15, 0x21, 0x22, 0x23, 0x31, 0x31};

class ThirdWeaves : public ThirdTable {
protected:
    static gx::Node* Face(gx::Node* slot) { return TLSeekNodeByName(slot, "Card"); }
    static bool Shown(gx::Node* n) { return n && n->isVisible(); }
    static std::string Picture(gx::Node* n) {
        auto* image = dynamic_cast<gx::ui::ImageView*>(n);
        return image ? image->getTextureFile() : "";
    }
    // Chair 2's concealed gang of `tile` at `index`, with the show count the server sends.
    bool ConcealedGang(uint8_t tile, uint8_t index, uint8_t showCount) {
        return Feed(S::OperateResult,
                    srv::operateResult(F(), 2, 2, 0x10, tile, index, 0, showCount, {tile, tile, tile, tile}));
    }
};
INSTANTIATE_TEST_SUITE_P(Games, ThirdWeaves, ::testing::ValuesIn(kGames), GameName);

TEST_P(ThirdWeaves, AnotherPlayersConcealedGangShowsItsFourthFaceByTheShowCount) {
    struct Case {
        const char* name;
        uint8_t showCount;
        bool shownInA; // ShengZhou, RiriDi
    };
    const Case cases[] = {{"every gang shown", 4, true}, {"none shown", 0, false}, {"the first shown", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(1);
        StartHand(0, kDeal13);
        ASSERT_TRUE(ConcealedGang(0x35, 0, c.showCount));
        const uint16_t seat = scene->SwitchViewChairID(2);
        gx::Node* fourth = scene->WeaveSlot(seat, 0, 3);
        ASSERT_NE(fourth, nullptr);
        const bool shown = F() == Fam::A ? c.shownInA : true;
        EXPECT_EQ(Shown(Face(fourth)), shown);
        for (int k = 0; k < 3; ++k)
            EXPECT_FALSE(Shown(Face(scene->WeaveSlot(seat, 0, k)))) << k;
        if (F() == Fam::A) {
            EXPECT_EQ(Picture(fourth), shown ? "card_mj/card12.png" : "card_mj/card14.png");
        }
        gx::Node* row = scene->ResultWeaveSlot(scene->ResultRow(2), 0, 3);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(Shown(Face(row)));
        if (F() != Fam::A) continue;
        // A second gang stands at index 1: shown only with a count above 1; the server's word shows both.
        ASSERT_TRUE(ConcealedGang(0x36, 1, c.showCount));
        EXPECT_EQ(Shown(Face(scene->WeaveSlot(seat, 1, 3))), c.showCount > 1);
        ASSERT_TRUE(Feed(S::ShowAnGang, srv::showAnGang(2)));
        EXPECT_TRUE(Shown(Face(scene->WeaveSlot(seat, 0, 3))));
        EXPECT_TRUE(Shown(Face(scene->WeaveSlot(seat, 1, 3))));
    }
}

// A concealed gang's one face is its own tile, also where the weave's tiles hold a magic tile standing in
// (DadAr's record lists the operation's tile first).
TEST_P(ThirdWeaves, AConcealedGangShowsTheOperationsTileFaceUp) {
    Build(1);
    StartHand(0, kDeal13);
    ASSERT_TRUE(Feed(S::OperateResult, srv::operateResult(F(), 2, 2, 0x10, 0x15, 0, 0, 4, {0x15, 0x15, 0x15, 0x37})));
    const std::string gangTile = "card_mj/mjcard/14.png";
    gx::Node* table = scene->WeaveSlot(scene->SwitchViewChairID(2), 0, 3);
    gx::Node* row = scene->ResultWeaveSlot(scene->ResultRow(2), 0, 3);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(Shown(Face(table)));
    EXPECT_EQ(Picture(Face(table)), gangTile);
    EXPECT_EQ(Picture(Face(row)), gangTile);
}

TEST_P(ThirdWeaves, EachGameDrawsTheTilesOfConcealedAndClaimedGangsAsItsOwn) {
    using V = mjtest::Fourth;
    const std::pair<std::string, mjtest::GangDrawing> cases[] = {
        {"ShengZhou", {V::Upright, V::Down, V::Upright, V::Upright, V::Upright}},
        {"RiriDi", {V::Upright, V::Down, V::Upright, V::Upright, V::Upright}},
        {"DadAr", {V::Kept, V::Kept, V::Kept, V::Kept, V::Kept}},
        {"RazevUrud", {V::Kept, V::Kept, V::Kept, V::Kept, V::Kept}},
        {"LongYou", {V::Kept, V::Kept, V::Kept, V::Kept, V::Kept}},
    };
    const mjtest::GangDrawing* drawing = nullptr;
    for (const auto& [game, d] : cases)
        if (game == G().name) drawing = &d;
    ASSERT_NE(drawing, nullptr);
    Build(0);
    StartHand(0, kDeal13);
    const mjtest::LayoutFourths layout = mjtest::ReadLayoutFourths(scene);
    auto gang = [&](uint16_t chair, uint16_t provider, uint8_t tile, uint8_t showCount) {
        return Feed(S::OperateResult, srv::operateResult(F(), chair, provider, 0x10, tile, 0, 0, showCount,
                                                         {tile, tile, tile, tile}));
    };
    ASSERT_TRUE(gang(0, 0, 0x15, 4));
    ASSERT_TRUE(gang(1, 1, 0x31, 1));
    ASSERT_TRUE(gang(2, 2, 0x32, 0));
    ASSERT_TRUE(gang(3, 2, 0x33, 4));
    mjtest::ExpectGangDrawing(scene, *drawing, layout);
}

} // namespace
} // namespace mj3test

namespace mj3test {
namespace {

class ThirdShownHands : public ThirdTable {};
INSTANTIATE_TEST_SUITE_P(Games, ThirdShownHands, ::testing::ValuesIn(kGames), GameName);

TEST_P(ThirdShownHands, AWinOnTheOwnDiscardLeavesTheHandLaidOpenWhileItStillSorts) {
    // (what comes while the own hand closes up after the discard)
    enum class Then { HuResult, HuResultAndEnd };
    for (Then then : {Then::HuResult, Then::HuResultAndEnd}) {
        SCOPED_TRACE(static_cast<int>(then));
        Build(1);
        Bytes own = kDeal13;
        own.push_back(0x32);
        StartHand(1, own);
        // The server reports the own discard of slot 2; the drawn 0x32 then jumps into slot 12.
        ASSERT_TRUE(Feed(S::OutCard, srv::outCard(F(), 1, 0x03, 2)));
        stage.advance(0.05);
        srv::Hu h;
        h.provider = 1;
        h.tile = 0x03;
        h.flags[2] = 0x01;
        h.hands[1] = {0x01, 0x02, 0x11, 0x12, 0x13, 0x15, 0x15, 0x21, 0x22, 0x23, 0x31, 0x31, 0x32};
        h.hands[2] = {0x01, 0x02, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x16, 0x17, 0x18, 0x33, 0x33, 0x03};
        ASSERT_TRUE(Feed(S::HuResult, srv::huResult(F(), h)));
        if (then == Then::HuResultAndEnd) {
            srv::GameEndRecord e;
            e.provider = 1;
            e.tile = 0x03;
            e.flags[2] = 0x01;
            e.hands[1] = h.hands[1];
            e.hands[2] = h.hands[2];
            ASSERT_TRUE(Feed(S::GameEnd, srv::gameEnd(G().end, e)));
        }
        stage.advance(1.0);
        gx::Node* standing = scene->HandSlot(0, 0)->getParent();
        gx::Node* shown = scene->ShowSlot(0, 0)->getParent();
        EXPECT_FALSE(standing->isVisible()) << "the standing hand stays put away";
        EXPECT_TRUE(shown->isVisible());
        EXPECT_TRUE(scene->ShowSlot(0, 12)->isVisible());
        EXPECT_FALSE(scene->TouchCardEnabled());
    }
}

} // namespace
} // namespace mj3test
