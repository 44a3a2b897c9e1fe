// Building each twin's table through the game factory and the layout names the table looks up.
#include "tests/games/climbing_twins_table/twins_probe.h"

namespace twinstest {
namespace {

template <class G> class TwinBuild : public TwinTable<G> {};
TYPED_TEST_SUITE(TwinBuild, Twins, TwinNames);

TYPED_TEST(TwinBuild, FactoryBuildsTheTableUnderTheFrame) {
    this->Build();
    // The frame recorded these three while Build ran: the parent, the z order and the anchor node.
    // They tie the table to the frame that started it.
    EXPECT_EQ(this->frame.commParent, this->scene->GetLayout());
    EXPECT_EQ(this->frame.commZ, 1);
    EXPECT_EQ(this->frame.commAnchor, this->Find("Panel_Bg"));
    EXPECT_EQ(this->scene->GetTableStatus(), 0);
    EXPECT_EQ(this->scene->GetPhase(), 0);
    EXPECT_FALSE(this->Shown("Btns_CardShot"));
    EXPECT_FALSE(this->Shown("Panel_Trustee"));
    EXPECT_FALSE(this->Shown("Panel_Result2"));
    // The loop follows the game's own chair count, so views 4 and 5 are checked for LBF too.
    // Streaming the view number tells which seat failed, since EXPECT lets the loop go on.
    for (int v = 0; v < TypeParam::kChairs; ++v) {
        EXPECT_NE(this->scene->OutRow(v).m_pCardLayout, nullptr) << v;
        EXPECT_NE(this->scene->LeftRow(v).m_pCardLayout, nullptr) << v;
        EXPECT_NE(this->SeatItem(v, "img_head"), nullptr) << v;
    }
    EXPECT_NE(this->scene->HandRow().m_pCardLayout, nullptr);
}

} // namespace
} // namespace twinstest
