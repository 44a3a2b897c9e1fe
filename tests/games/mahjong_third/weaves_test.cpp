// Another player's concealed gang at a third-group table: ShengZhou and RiriDi show its fourth face to
// the others only below the chair's show count (face down otherwise) until the server shows them all;
// the other games show it to everyone. The result row shows it always.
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

} // namespace
} // namespace mj3test
