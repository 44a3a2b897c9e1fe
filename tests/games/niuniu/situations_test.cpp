// The NiuNiu tables in the situations a real table meets, for the six-, four- and five-seat tables: a
// looker at a free table tapping whatever he can reach, a seat whose user left before the result, and a
// restore or a reset that lands while the result of before is still under way.
#include <gtest/gtest.h>

#include "engine/widgets/widget.h"
#include "tests/support/nn_records.h"
#include "tests/support/nn_table_fixture.h"
#include "tests/support/tap_every_button.h"

namespace {

using nn_test::Bytes;

template <class Scene> class NiuNiuSituations : public nn_test::TableTest<Scene> {
protected:
    static constexpr int N = Scene::N;
    using R = nn_test::Records<N>;

    bool visible(gx::Node* n) { return n && n->isVisible(); }
    gx::Node* inSeat(int view, const char* part) {
        return gxtest::seekByName(this->node("User_" + std::to_string(view)), part);
    }
    void toResult(const std::vector<int64_t>& change) {
        ASSERT_TRUE(this->feed(1006, R::handBegins(this->everyone(), 12)));
        this->seconds(2);
        ASSERT_TRUE(this->feed(1000, R::handStart(1, 10)));
        this->seconds(1);
        std::vector<std::vector<uint8_t>> cards(N, std::vector<uint8_t>{0x03, 0x04, 0x08, 0x02, 0x06});
        ASSERT_TRUE(this->feed(1004, R::result(change, cards)));
    }
    void resetFrame() {
        this->frame.sent.clear();
        this->frame.readies = 0;
        this->frame.exits.clear();
    }
};
TYPED_TEST_SUITE(NiuNiuSituations, nn_test::AllTables);

TYPED_TEST(NiuNiuSituations, ALookerAtAFreeTableTapsEverythingAndSendsNothing) {
    using R = typename TestFixture::R;
    this->seat(0, 100, US_LOOKON);
    this->frame.lookon = true;
    for (const bool freeSnapshot : {false, true}) {
        SCOPED_TRACE(freeSnapshot ? "free snapshot" : "no snapshot");
        if (freeSnapshot) {
            ASSERT_TRUE(this->scene(0, R::freeScene(1, 100000)));
        }
        this->seconds(20);
        qmtest::TapEveryButton(this->table->root(), [this] { this->seconds(0.1); });
        this->seconds(20);
        EXPECT_EQ(this->frame.subs(), std::vector<uint16_t>{});
        EXPECT_EQ(this->frame.readies, 0);
        EXPECT_TRUE(this->frame.exits.empty());
    }
}

// A chair whose user left before the result shows nobody: no cards, no number, no name, no score.
TYPED_TEST(NiuNiuSituations, ASeatWhoseUserLeftShowsNobodyInTheResult) {
    constexpr int N = TestFixture::N;
    std::vector<int64_t> change(N, 5);
    change[0] = 10;
    change[1] = -10 - 5 * (N - 2);
    ASSERT_TRUE(this->feed(1006, TestFixture::R::handBegins(this->everyone(), 12)));
    this->seconds(2);
    // The user of chair 2 leaves during the hand; the server still sends its row.
    CGlobalUnits::getInstance()->m_RoomUserMap.erase(202);
    this->table->EventUserLeave(2);
    ASSERT_TRUE(this->feed(1000, TestFixture::R::handStart(1, 10)));
    this->seconds(1);
    std::vector<std::vector<uint8_t>> cards(N, std::vector<uint8_t>{0x03, 0x04, 0x08, 0x02, 0x06});
    ASSERT_TRUE(this->feed(1004, TestFixture::R::result(change, cards)));
    this->seconds(8);
    const int view = CGlobalUnits::getInstance()->SwitchToViewChairID(2);
    ASSERT_NE(view, 0xFFFF);
    EXPECT_EQ(this->table->seatRow(view).m_cbCardCount, 0);
    EXPECT_FALSE(this->visible(this->inSeat(view, "Img_End_Numb")));
    EXPECT_FALSE(this->visible(this->inSeat(view, "UserFlag")));
    auto* name = dynamic_cast<gx::ui::Text*>(this->inSeat(view, "User_Name"));
    EXPECT_TRUE(!name || name->getString().empty() || !name->isVisible());
    auto* score = dynamic_cast<gx::ui::Text*>(this->inSeat(view, "Text_Coin"));
    EXPECT_TRUE(!score || score->getString().empty() || !score->isVisible());
    // The seat next to it, still taken, shows its number.
    EXPECT_TRUE(this->visible(this->inSeat(CGlobalUnits::getInstance()->SwitchToViewChairID(3), "Img_End_Numb")));
}

// A snapshot or a reset that lands while the result of before is still under way (its panel, coins and
// numbers are scheduled, the hand-closed clock that leaves the table runs): 30 s later nothing of it is
// on show and nothing of it has acted.
TYPED_TEST(NiuNiuSituations, ARestoreOrResetDuringTheResultLeavesNothingOfItRunning) {
    using R = typename TestFixture::R;
    constexpr int N = TestFixture::N;
    // The snapshot names only the own cards; the others' rows stay zero until they are opened.
    std::vector<typename R::Seat> seats(N);
    seats[0].cards = {0x03, 0x07, 0x0D, 0x05, 0x09};
    const struct {
        const char* what;
        bool closed;   // the hand-closed record came first (its clock runs)
        int status;    // the snapshot that lands; -1: ClearGame instead
    } cases[] = {
        {"grab snapshot before the panel", false, 100},
        {"play snapshot before the panel", false, 102},
        {"ClearGame before the panel", false, -1},
        {"play snapshot after the hand closed", true, 102},
        {"ClearGame after the hand closed", true, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int64_t> change(N, 0);
        change[0] = 10;
        change[1] = -10;
        this->toResult(change);
        this->seconds(0.1);
        if (c.closed) {
            ASSERT_TRUE(this->feed(1013, Bytes(0)));
            this->seconds(1);
        }
        gx::Audio::instance().reset();
        this->resetFrame();
        if (c.status == 100) {
            ASSERT_TRUE(this->scene(100, R::grabScene(9, std::vector<uint16_t>(N, 5), this->everyone())));
        } else if (c.status == 102) {
            ASSERT_TRUE(this->scene(102, R::playScene(1, 20, std::vector<int64_t>(N, 20), seats)));
        } else {
            this->table->ClearGame();
        }
        this->seconds(30);
        EXPECT_FALSE(this->visible(this->node("Panel_End")));
        EXPECT_EQ(this->played("sound/coin_fly.mp3"), 0);
        for (int v = 0; v < N; ++v)
            EXPECT_FALSE(this->visible(this->inSeat(v, "Img_End_Numb"))) << v;
        EXPECT_TRUE(this->frame.exits.empty());
        EXPECT_EQ(this->frame.readies, 0);
        this->table->ClearGame();
        ASSERT_TRUE(this->feed(1013, Bytes(0)));
        this->table->ClearGame();
    }
}

} // namespace
