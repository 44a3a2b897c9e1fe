// Gangs at a third-group table: ShengZhou and RiriDi show another player's concealed gang's fourth face to
// the others only below the chair's show count (face down otherwise) until the server shows them all;
// the other games show it to everyone and leave every gang's fourth tile on its layout background. The
// result row shows it always.
#include <string>

#include "core/util/node_search.h"
#include "engine/widgets/widget.h"
#include "tests/games/mahjong_third/table_fixture.h"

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

// How a gang's fourth tile is drawn at a seat: face down (back picture, no face), upright with its face,
// or with its face on the background its slot has in the layout.
enum class Fourth { Down, Upright, Kept };

TEST_P(ThirdWeaves, EachGameDrawsTheTilesOfConcealedAndClaimedGangsAsItsOwn) {
    struct Case {
        const char* game;
        Fourth chair1, chair2;    // another player's concealed gang (chair 1 shows 1 gang, chair 2 none)
        Fourth own, row, claimed; // the own concealed gang, every result row, a gang on a discard
    };
    using V = Fourth;
    const Case cases[] = {
        {"ShengZhou", V::Upright, V::Down, V::Upright, V::Upright, V::Upright},
        {"RiriDi", V::Upright, V::Down, V::Upright, V::Upright, V::Upright},
        {"DadAr", V::Kept, V::Kept, V::Kept, V::Kept, V::Kept},
        {"RazevUrud", V::Kept, V::Kept, V::Kept, V::Kept, V::Kept},
        {"LongYou", V::Kept, V::Kept, V::Kept, V::Kept, V::Kept},
    };
    const Case* c = nullptr;
    for (const Case& k : cases)
        if (std::string(k.game) == G().name) c = &k;
    ASSERT_NE(c, nullptr);
    const char* const upright[4] = {"card_mj/card21.png", "card_mj/card12.png", "card_mj/card11.png",
                                    "card_mj/card12.png"};
    const char* const down[4] = {"card_mj/card23.png", "card_mj/card14.png", "card_mj/card13.png",
                                 "card_mj/card14.png"};
    Build(0);
    StartHand(0, kDeal13);
    std::string layoutTable[4], layoutRow[4];
    for (uint16_t chair = 0; chair < 4; ++chair) {
        layoutTable[chair] = Picture(scene->WeaveSlot(scene->SwitchViewChairID(chair), 0, 3));
        layoutRow[chair] = Picture(scene->ResultWeaveSlot(scene->ResultRow(chair), 0, 3));
    }
    auto gang = [&](uint16_t chair, uint16_t provider, uint8_t tile, uint8_t showCount) {
        return Feed(S::OperateResult, srv::operateResult(F(), chair, provider, 0x10, tile, 0, 0, showCount,
                                                         {tile, tile, tile, tile}));
    };
    ASSERT_TRUE(gang(0, 0, 0x15, 4));
    ASSERT_TRUE(gang(1, 1, 0x31, 1));
    ASSERT_TRUE(gang(2, 2, 0x32, 0));
    ASSERT_TRUE(gang(3, 2, 0x33, 4));
    const Fourth table[4] = {c->own, c->chair1, c->chair2, c->claimed};
    for (uint16_t chair = 0; chair < 4; ++chair) {
        SCOPED_TRACE("chair " + std::to_string(chair));
        const uint16_t seat = scene->SwitchViewChairID(chair);
        const int row = scene->ResultRow(chair);
        if (chair < 3) {
            for (int k = 0; k < 3; ++k) {
                EXPECT_EQ(Picture(scene->WeaveSlot(seat, 0, k)), down[seat]) << k;
                EXPECT_FALSE(Shown(Face(scene->WeaveSlot(seat, 0, k)))) << k;
                EXPECT_EQ(Picture(scene->ResultWeaveSlot(row, 0, k)), "card_mj/card13.png") << k;
                EXPECT_FALSE(Shown(Face(scene->ResultWeaveSlot(row, 0, k)))) << k;
            }
        }
        gx::Node* fourth = scene->WeaveSlot(seat, 0, 3);
        ASSERT_TRUE(Shown(fourth));
        const Fourth f = table[chair];
        EXPECT_EQ(Shown(Face(fourth)), f != V::Down);
        EXPECT_EQ(Picture(fourth), f == V::Down      ? down[seat]
                                   : f == V::Upright ? upright[seat]
                                                     : layoutTable[chair]);
        gx::Node* rowFourth = scene->ResultWeaveSlot(row, 0, 3);
        ASSERT_TRUE(Shown(rowFourth));
        EXPECT_TRUE(Shown(Face(rowFourth)));
        EXPECT_EQ(Picture(rowFourth), c->row == V::Kept ? layoutRow[chair] : "card_mj/card11.png");
    }
}

} // namespace
} // namespace mj3test
