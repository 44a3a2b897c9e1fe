// Each game of the third group reads its own Part where the group's table departs from the template's:
// timings, deal, bounce of the drawn tile, concealed-gang display, clocks and end clock, and the played
// tile's growth seen on the table.
#include <cmath>
#include <cstring>

#include "core/util/node_search.h"
#include "engine/stage.h"
#include "tests/games/mahjong_third/table_fixture.h"

namespace mj3test {
namespace {

// Thirteen tiles, a hand before its draw, with pairs of 0x15 and 0x31; tests that don't care which
// tiles are held deal this one.
const Bytes kDeal13 = {0x01, 0x02, 0x03, 0x11, 0x12, 0x13, 0x15, 0x15, 0x21, 0x22, 0x23, 0x31, 0x31};

class ThirdSettings : public ThirdTable {};
// Every TEST_P below runs once for each entry of kGames, so a test meant for one game or family
// has to return early for the others.
INSTANTIATE_TEST_SUITE_P(Games, ThirdSettings, ::testing::ValuesIn(kGames), GameName);

TEST_P(ThirdSettings, EachGameTakesTheValuesItsPartsGive) {
    // The rows below fill these members by position, so a member added or moved here needs the
    // same change in all five rows.
    struct Case {
        const char* game;
        float diceFrame, diceRest, dealFade, playedGrow, flyDelay, flyTime, jumpTime, jumpStep, sortDelay;
        bool diceHidesAllCard, dealEndShowsMagic, droppedDeal, ownDrawBob, fourthAlwaysShown;
        mjcore::ConcealedTop concealedTop;
        uint8_t defaultResult;
        uint16_t trusteeSub, timeOutSub;
    };
    using CT = mjcore::ConcealedTop;
    // ShengZhou and RiriDi agree in every column. The other three differ among themselves only in
    // dealEndShowsMagic, which is false for DadAr and true for RazevUrud and LongYou.
    const Case cases[] = {
        {"ShengZhou", 0.03f, 0.5f, 0.1f, 0.1f, 0.2f, 0.1f, 0.2f, 0.05f, 0.1f, true, false, false, true, false,
         CT::ShowCount, 0, 7, 9},
        {"RiriDi", 0.03f, 0.5f, 0.1f, 0.1f, 0.2f, 0.1f, 0.2f, 0.05f, 0.1f, true, false, false, true, false,
         CT::ShowCount, 0, 7, 9},
        {"DadAr", 0.04f, 0.f, 0.f, 0.1f, 0.f, 0.1f, 0.2f, 0.05f, 0.1f, false, false, true, false, true,
         CT::FirstOpen, 20, 6, 8},
        {"RazevUrud", 0.04f, 0.f, 0.f, 0.1f, 0.f, 0.1f, 0.2f, 0.05f, 0.1f, false, true, true, false, true,
         CT::FirstOpen, 20, 6, 8},
        {"LongYou", 0.04f, 0.f, 0.f, 0.1f, 0.f, 0.1f, 0.2f, 0.05f, 0.1f, false, true, true, false, true,
         CT::FirstOpen, 20, 6, 8},
    };
    const Case* c = nullptr;
    // Rows are matched by the text of the game's name. A game in kGames without a row leaves c
    // null, and the assertion below ends the test before c is dereferenced.
    for (const Case& k : cases)
        if (std::strcmp(k.game, G().name) == 0) c = &k;
    ASSERT_NE(c, nullptr);
    Build(1);
    const mjcore::MJTableSettings& s = scene->Settings();
    const mjcore::MoveTimings& t = s.timings;
    EXPECT_FLOAT_EQ(t.diceFrame, c->diceFrame);
    EXPECT_FLOAT_EQ(t.diceRest, c->diceRest);
    EXPECT_FLOAT_EQ(t.dealFade, c->dealFade);
    EXPECT_FLOAT_EQ(t.playedGrow, c->playedGrow);
    EXPECT_FLOAT_EQ(t.flyDelay, c->flyDelay);
    EXPECT_FLOAT_EQ(t.flyTime, c->flyTime);
    EXPECT_FLOAT_EQ(t.jumpTime, c->jumpTime);
    EXPECT_FLOAT_EQ(t.jumpStep, c->jumpStep);
    EXPECT_FLOAT_EQ(t.sortDelay, c->sortDelay);
    EXPECT_EQ(s.diceHidesAllCard, c->diceHidesAllCard);
    EXPECT_EQ(s.dealEndShowsMagic, c->dealEndShowsMagic);
    EXPECT_EQ(s.droppedDeal, c->droppedDeal);
    EXPECT_EQ(s.ownDrawBob, c->ownDrawBob);
    EXPECT_EQ(s.concealedFourthShown, c->fourthAlwaysShown);
    EXPECT_EQ(s.concealedTop, c->concealedTop);
    EXPECT_EQ(s.defaultResultTime, c->defaultResult);
    EXPECT_EQ(s.clientSubs.trustee, c->trusteeSub);
    EXPECT_EQ(s.clientSubs.timeOut, c->timeOutSub);
    // These five have the same value in every game, so they are checked directly and need no
    // column in the table.
    EXPECT_TRUE(s.menuOpensForCurrentChair);
    EXPECT_TRUE(s.clockOnlyForSeats);
    EXPECT_FALSE(s.endClockInFriendRoom);
    EXPECT_FALSE(s.flowerEffect);
    EXPECT_FALSE(s.flowersDrawn);
}

TEST_P(ThirdSettings, AnotherPlayersDiscardGrowsIntoItsSeatInATenthOfASecond) {
    Build(1);
    StartHand(0, kDeal13);
    ASSERT_TRUE(Feed(S::OutCard, srv::outCard(F(), 0, 0x27, 3)));
    // The node's number is the seat as seen from the own chair, not the chair in the message, so
    // chair 0 is converted first.
    const std::string name = "UserOperate" + std::to_string(scene->SwitchViewChairID(0));
    gx::Node* played = TLSeekNodeByName(scene->GetLayout(), name.c_str());
    ASSERT_NE(played, nullptr);
    // 0.12 s is just past the 0.1 s of playedGrow. A longer growth would still be changing the
    // scale between this sample and the one at 0.17 s.
    stage.advance(0.12);
    const float early = played->getScale();
    stage.advance(0.05);
    EXPECT_NEAR(played->getScale(), early, 1e-4f) << "grown by 0.12 s";
}

TEST_P(ThirdSettings, LongYousSingleDieRollsAboveTheCentreAndHidesAfterItsRoll) {
    if (!IsLongYou()) return;
    Build(1);
    StartHand(0, kDeal13);
    gx::Node* die = TLSeekNodeByName(scene->GetLayout(), "Sprite_sz0");
    ASSERT_NE(die, nullptr);
    // Each pass after the first starts with the die hidden by the pass before, so this also proves
    // that a new throw shows it again and places it within the same bounds.
    for (int throwNo = 0; throwNo < 4; ++throwNo) {
        SCOPED_TRACE(throwNo);
        ASSERT_TRUE(Feed(S::SiceData, srv::siceData(5)));
        EXPECT_TRUE(die->isVisible());
        EXPECT_FLOAT_EQ(die->getScale(), 1.2f);
        const gx::Size visible = gx::Stage::instance().getVisibleSize();
        // The node's position is relative to its parent, so it is converted to world space before
        // it is compared with the visible size.
        const gx::Vec2 at = die->getParent()->convertToWorldSpace(die->getPosition());
        EXPECT_NEAR(at.y, visible.height / 2 + 85, 0.01f);
        EXPECT_GE(at.x, visible.width / 2 - 80 - 0.01f);
        EXPECT_LT(at.x, visible.width / 2 + 80);
        // 31 frames of 0.04 s make 1.24 s. The first look comes at 1.14 s, still rolling, and the
        // second at 1.34 s, after the end.
        stage.advance(31 * 0.04 - 0.1);
        EXPECT_TRUE(die->isVisible()) << "rolling";
        stage.advance(0.2);
        EXPECT_FALSE(die->isVisible()) << "hidden once rolled";
    }
}

TEST_P(ThirdSettings, FamilyADoesNotMarkTheMagicTileAtTheDealsEnd) {
    if (F() != Fam::A) return;
    Build(1);
    ASSERT_TRUE(Feed(S::Config, srv::gameConfig(F(), srv::Config{})));
    srv::Start st;
    st.banker = 0;
    st.magic = 0x35;
    st.gold = 0x35;
    ASSERT_TRUE(Feed(S::Start, srv::gameStart(F(), st)));
    // The own hand holds the magic tile 0x35 once, as its last tile, so there is a tile that could
    // carry the mark.
    const Bytes own = {0x01, 0x02, 0x03, 0x11, 0x12, 0x13, 0x15, 0x15, 0x21, 0x22, 0x23, 0x31, 0x35};
    ASSERT_TRUE(Feed(S::StartSend, srv::startSend(own)));
    stage.advance(8.0);
    // Without this check the missing mark below could merely mean that the deal was still running.
    ASSERT_EQ(frame.of(4).size(), 1u) << "the deal is over";
    // A logo counts only if its slot is visible too, since a logo switched on inside a hidden slot
    // is not seen on the table.
    auto logoShown = [&] {
        for (int k = 0; k < 14; ++k)
            if (gx::Node* slot = scene->HandSlot(0, k))
                if (gx::Node* logo = TLSeekNodeByName(slot, "magic_logo"); logo && logo->isVisible() && slot->isVisible())
                    return true;
        return false;
    };
    EXPECT_FALSE(logoShown());
    std::array<uint8_t, 4> counts{14, 13, 13, 13};
    ASSERT_TRUE(Feed(S::StartOut, srv::startOut(0, counts, own, false, 0x36)));
    EXPECT_TRUE(logoShown()) << "the start of play marks it";
}

TEST_P(ThirdSettings, AnOwnDiscardSortsTheRestOfTheHandAsTheGameSorts) {
    // With the magic tile 0x15 decided before play, the discard of 0x01 sorts the rest: DadAr with its
    // magic-first sort (0x37 by its own byte), RazevUrud's sort puts 0x37 in the magic tile's place, the
    // others by byte; magic tiles first in every game.
    const Bytes byByte = {0x15, 0x03, 0x16, 0x21, 0x22, 0x23, 0x25, 0x26, 0x27, 0x29, 0x29, 0x32, 0x37};
    // 0x37 ranks here as 0x15 would, so it falls between 0x03 and 0x16 instead of after 0x32.
    const Bytes whiteAtMagic = {0x15, 0x03, 0x37, 0x16, 0x21, 0x22, 0x23, 0x25, 0x26, 0x27, 0x29, 0x29, 0x32};
    Build(0);
    ASSERT_TRUE(Feed(S::Config, srv::gameConfig(F(), {.b14 = 15, .b15 = 15})));
    srv::Start st;
    st.banker = 0;
    st.magic = F() == Fam::C ? 0x14 : 0x15; // C: the opened tile, the magic tile the next one
    ASSERT_TRUE(Feed(S::Start, srv::gameStart(F(), st)));
    // The banker's fourteen tiles end in 0x37, 0x32, out of byte order, so a hand left unsorted
    // after the discard matches neither expected list.
    const Bytes own = {0x01, 0x03, 0x15, 0x16, 0x21, 0x22, 0x23, 0x25, 0x26, 0x27, 0x29, 0x29, 0x37, 0x32};
    ASSERT_TRUE(Feed(S::StartSend, srv::startSend(own)));
    // Family Z gets its magic tile through these two messages, and they must come before StartOut
    // for the tile to be decided when play begins.
    if (F() == Fam::Z) {
        ASSERT_TRUE(Feed(S::StartSetMagic, srv::startSetMagic(1, 2)));
        ASSERT_TRUE(Feed(S::SetMagic, srv::setMagic(1, 0x15)));
    }
    ASSERT_TRUE(Feed(S::StartOut, srv::startOut(0, {14, 13, 13, 13}, own, IsLongYou(), 0x15)));
    ASSERT_TRUE(Feed(S::OutCard, srv::outCard(F(), 0, 0x01, 0)));
    // Thirteen tiles remain once 0x01 is gone. Only the game of kind 83 expects 0x37 in the magic
    // tile's place.
    EXPECT_EQ(OwnHand(), G().kind == 83 ? whiteAtMagic : byByte);
}

} // namespace
} // namespace mj3test
