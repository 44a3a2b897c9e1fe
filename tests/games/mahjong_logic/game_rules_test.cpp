// The operations and magic models that belong to one game or a few.
#include "tests/games/mahjong_logic/mj_games.h"

#include <gtest/gtest.h>

namespace {

using namespace mj_test;
using namespace mahjong;

TEST(MahjongRerUdo, LuckyTilesAndWindFlowers) {
    struct Lucky {
        std::uint8_t card, wind;
        bool lucky;
    };
    // For a suit tile the value is taken round in fours, so wind 0x31 owns 1, 5 and 9 and 0x19 is
    // lucky for it. A wind tile belongs to its own wind, and 0x35, 0x36 and 0x37 go to 0x32, 0x33
    // and 0x34. The flowers listed are lucky for a wind that is not their own. A byte that is no
    // tile, or a wind outside 0x31 to 0x34, gives false.
    const Lucky cases[] = {
        {0x37, 0x34, true},  {0x19, 0x31, true},  {0x37, 0x31, false}, {0x01, 0x31, true},
        {0x05, 0x31, true},  {0x31, 0x31, true},  {0x35, 0x32, true},  {0x32, 0x32, true},
        {0x36, 0x33, true},  {0x44, 0x31, true},  {0x41, 0x32, true},  {0x02, 0x31, false},
        {0x0A, 0x32, false}, {0x01, 0x35, false}, {0x01, 0x30, false}, {0x00, 0x34, false}};
    for (const Lucky& c : cases)
        EXPECT_EQ(CLhmjGameLogic::IsLuckyCard(c.card, c.wind), c.lucky)
            << std::hex << int(c.card) << ' ' << int(c.wind);

    // Under wind 0x31 the tiles 0x01, 0x05, 0x31 and 0x09 count and 0x37 and 0x02 do not, which
    // gives 4. The seven-tile list contains the same six and still gives 0, so a list that is too
    // long is refused rather than cut. An empty one is 0 as well.
    const std::uint8_t six[] = {0x01, 0x05, 0x37, 0x31, 0x09, 0x02};
    EXPECT_EQ(CLhmjGameLogic::CalculateLuckyBeishu(six, 6, 0x31), 4);
    const std::uint8_t seven[] = {0x01, 0x05, 0x37, 0x31, 0x09, 0x02, 0x11};
    EXPECT_EQ(CLhmjGameLogic::CalculateLuckyBeishu(seven, 7, 0x31), 0);
    EXPECT_EQ(CLhmjGameLogic::CalculateLuckyBeishu(six, 0, 0x31), 0);
    // Flowers add nothing to the sum although IsLuckyCard accepts flowers, and 0x35 belongs to
    // wind 0x32.
    const std::uint8_t flowers[] = {0x41, 0x45, 0x35};
    EXPECT_EQ(CLhmjGameLogic::CalculateLuckyBeishu(flowers, 3, 0x31), 0);

    struct Feng {
        std::uint8_t wind, card;
        bool own;
    };
    // A wind owns two flowers, one in each group of four: 0x32 has 0x42 and 0x46. The byte 0x49
    // would continue the pattern for 0x31 but lies past the last flower, so it must be refused.
    // Three games carry this rule and have to agree.
    const Feng fengs[] = {{0x31, 0x41, true}, {0x31, 0x45, true},  {0x32, 0x46, true},  {0x33, 0x43, true},
                          {0x34, 0x48, true}, {0x31, 0x42, false}, {0x31, 0x31, false}, {0x31, 0x49, false}};
    for (const Feng& f : fengs) {
        EXPECT_EQ(CLhmjGameLogic::IsFengHua(f.wind, f.card), f.own) << std::hex << int(f.card);
        EXPECT_EQ(CRiviViroMJGameLogic::IsFengHua(f.wind, f.card), f.own);
        EXPECT_EQ(CXjmjGameLogic::IsFengHua(f.wind, f.card), f.own);
    }
    EXPECT_TRUE(CLhmjGameLogic::IsHuaCard(0x48));
    EXPECT_FALSE(CLhmjGameLogic::IsHuaCard(0x37));
}

TEST(MahjongRerUdo, MagicCountsReadOnlyTheSuitSlots) {
    CLhmjGameLogic logic;
    std::uint8_t counts[42] = {};
    counts[4] = 2;
    counts[34] = 1;
    EXPECT_EQ(logic.GetMagicCardValid(counts), kNoTile);
    EXPECT_EQ(logic.GetMagicCount(counts), 0);
    logic.SetMagicCard(0x05);
    EXPECT_EQ(logic.GetMagicCardValid(counts), 0x05);
    EXPECT_EQ(logic.GetMagicCount(counts), 2);
    // The hand holds one 0x41, in slot 34, yet making that tile magic finds and counts nothing,
    // because the flower slots are not read.
    logic.SetMagicCard(0x41);
    EXPECT_EQ(logic.GetMagicCardValid(counts), kNoTile);
    EXPECT_EQ(logic.GetMagicCount(counts), 0);
}

TEST(MahjongMagic, FlowerMagicIsFoundOnlyWhereTheGameLooksAtFlowerSlots) {
    struct Case {
        const char* game;
        std::uint8_t valid, count;
    };
    // magic 0x41, the hand holds two of it and one 0x05
    const Case cases[] = {{"QuZhou", kNoTile, 0},
                          {"XiangShan", kNoTile, 0},
                          {"ShengZhou", kNoTile, 0},
                          {"RaroRuz", kNoTile, 2},
                          {"RiviViro", 0x41, 2}};
    for (const Case& c : cases) {
        Game g = game(c.game);
        g.setMagic(0x41);
        std::uint8_t counts[42] = {};
        counts[34] = 2;
        counts[4] = 1;
        EXPECT_EQ(g.magicValid(counts), c.valid) << c.game;
        EXPECT_EQ(g.magicCount(counts), c.count) << c.game;
        g.setMagic(0x05);
        EXPECT_EQ(g.magicValid(counts), 0x05) << c.game;
        EXPECT_EQ(g.magicCount(counts), 1) << c.game;
        g.setMagic(0xFF);
        EXPECT_EQ(g.magicValid(counts), kNoTile) << c.game;
        EXPECT_EQ(g.magicCount(counts), 0) << c.game;
    }
}

TEST(MahjongMagic, SingleMagicIsSetOnlyByValidTiles) {
    for (Game& g : games()) {
        // Left out are games without these calls and the two with another model: ZivIzed takes its
        // magic from the opened tile, and RereZa has two magic slots.
        if (!g.setMagic || !g.isMagic || g.name == "ZivIzed" || g.name == "RereZa") continue;
        g.setMagic(0x05);
        EXPECT_TRUE(g.isMagic(0x05)) << g.name;
        EXPECT_FALSE(g.isMagic(0x06)) << g.name;
        for (std::uint8_t bad : {0x00, 0x0A, 0x38, 0xFF}) {
            // Setting a good tile again before each bad one shows that an invalid byte clears the
            // magic tile instead of keeping the old one.
            g.setMagic(0x05);
            g.setMagic(bad);
            EXPECT_FALSE(g.isMagic(0x05)) << g.name;
            EXPECT_FALSE(g.isMagic(bad)) << g.name;
        }
    }
    CQuZhouMJGameLogic logic;
    // 0x45 is the fifth flower, so its slot is 34 + 4 = 38. Once the tile is cleared, slot 255 and
    // byte 0xFF must not match: 255 is also what the conversion returns for a byte that is no
    // tile, and a match would turn such bytes into magic.
    EXPECT_TRUE(logic.SetMagicCard(0x45));
    EXPECT_TRUE(logic.IsMagicIndex(38));
    EXPECT_FALSE(logic.SetMagicCard(0xFF));
    EXPECT_FALSE(logic.IsMagicIndex(38));
    EXPECT_FALSE(logic.IsMagicIndex(255));
    EXPECT_FALSE(logic.IsMagicCard(0xFF));
}

TEST(MahjongLiShui, FollowedTileScore) {
    struct Case {
        std::uint8_t card, score;
    };
    // In a suit the ends 1 and 9 score 2 and the values between them 3. The tiles 0x31 to 0x37
    // score 1, and flowers and bytes that are no tile score 0.
    const Case cases[] = {{0x09, 2}, {0x08, 3}, {0x35, 1}, {0x41, 0}, {0x00, 0}, {0x11, 2},
                          {0x25, 3}, {0x31, 1}, {0x37, 1}, {0x38, 0}, {0x0A, 0}, {0xFF, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(CLiShuiMJGameLogic::GetFollowedScore(c.card), c.score) << std::hex << int(c.card);
}

TEST(MahjongPingYang, TwoMagicTilesAndFlowerGroups) {
    CPingYangMJGameLogic logic;
    EXPECT_FALSE(logic.IsMagicIndexValid());
    EXPECT_FALSE(logic.IsMagicCard(0x05));
    ASSERT_TRUE(logic.SetMagicCard(0x42, 0x05));
    EXPECT_TRUE(logic.IsMagicIndexValid());
    struct Case {
        std::uint8_t card;
        bool magic, outValid;
    };
    // A flower as magic brings in its whole group of four, so 0x42 makes 0x41 to 0x44 magic and
    // thereby discardable, while 0x45 and 0x48 stay flowers. In this game 0x37 is a flower too and
    // may not be discarded, unlike 0x36.
    const Case cases[] = {{0x41, true, true},  {0x42, true, true},   {0x43, true, true},
                          {0x44, true, true},  {0x45, false, false}, {0x48, false, false},
                          {0x05, true, true},  {0x06, false, true},  {0x37, false, false},
                          {0x36, false, true}, {0x00, false, false}, {0x4F, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(logic.IsMagicCard(c.card), c.magic) << std::hex << int(c.card);
        EXPECT_EQ(logic.IsOutCardValid(c.card), c.outValid) << std::hex << int(c.card);
    }
    // The second argument picks one of the two magic tiles: slot 35 is 0x42, the first, and slot 4
    // is 0x05, the second. There is no third, so 2 matches nothing.
    EXPECT_TRUE(logic.IsMagicIndex(35, 0));
    EXPECT_FALSE(logic.IsMagicIndex(4, 0));
    EXPECT_TRUE(logic.IsMagicIndex(4, 1));
    EXPECT_FALSE(logic.IsMagicIndex(4, 2));
    EXPECT_TRUE(logic.IsHuaCardIndex(33));
    // Slot 34 is a flower by its number, but its group is magic now, and magic takes it out of the
    // flowers.
    EXPECT_FALSE(logic.IsHuaCardIndex(34));
    EXPECT_FALSE(logic.IsSameMagicCard());

    std::uint8_t counts[42] = {};
    counts[4] = 3;
    counts[34] = 2; // a flower magic is never found or counted
    counts[2] = 1;
    // Without a second argument the count covers both magic tiles; with one it covers that tile
    // alone, and an argument past the second gives 0.
    EXPECT_EQ(logic.GetMagicCount(counts), 3);
    EXPECT_EQ(logic.GetMagicCount(counts, 0), 0);
    EXPECT_EQ(logic.GetMagicCount(counts, 1), 3);
    EXPECT_EQ(logic.GetMagicCount(counts, 2), 0);
    EXPECT_EQ(logic.GetMagicCardValid(counts), 0x05);

    struct Same {
        std::uint8_t a, b;
        bool same;
    };
    // Two flowers are the same magic when they share a group of four: 0x41 and 0x44 do, 0x41 and
    // 0x45 do not. Other tiles have to be equal.
    const Same sames[] = {
        {0x41, 0x44, true}, {0x41, 0x45, false}, {0x05, 0x05, true}, {0x05, 0x06, false}, {0x48, 0x46, true}};
    for (const Same& s : sames) {
        ASSERT_TRUE(logic.SetMagicCard(s.a, s.b));
        EXPECT_EQ(logic.IsSameMagicCard(), s.same) << std::hex << int(s.a) << ' ' << int(s.b);
    }

    // One invalid tile rejects the pair and clears both, so the valid 0x05 does not stay behind as
    // half a setting. The rule that 0x37 cannot be discarded does not depend on the magic tiles.
    EXPECT_FALSE(logic.SetMagicCard(0x05, 0xFF));
    EXPECT_FALSE(logic.IsMagicIndexValid());
    EXPECT_FALSE(logic.IsMagicCard(0x05));
    EXPECT_FALSE(logic.IsMagicIndex(4, 0));
    EXPECT_TRUE(logic.IsOutCardValid(0x05));
    EXPECT_FALSE(logic.IsOutCardValid(0x37));
}

TEST(MahjongZivIzed, TheOpenedTileDecidesMagicAndFlowers) {
    struct Case {
        std::uint8_t open;
        Tiles magic, flowers; // every tile of the set that is magic, and every one set aside as a flower
    };
    const Tiles allFlowers = {0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48};
    // Puts the given tiles in front of the eight flowers, which keeps the list in the ascending
    // order of the tile set it is compared with.
    auto with = [&](Tiles front) {
        front.insert(front.end(), allFlowers.begin(), allFlowers.end());
        return front;
    };
    // A plain opened tile is the magic tile itself and 0x37 joins the flowers. An opened wind sets
    // 0x35 to 0x37 aside, and an opened 0x36 sets aside the other two of those three. An opened
    // flower makes its group of four magic and leaves the other group and 0x35 to 0x37 as flowers.
    const Case cases[] = {
        {0x05, {0x05}, with({0x37})},
        {0x32, {0x32}, with({0x35, 0x36, 0x37})},
        {0x36, {0x36}, with({0x35, 0x37})},
        {0x43, {0x41, 0x42, 0x43, 0x44}, {0x35, 0x36, 0x37, 0x45, 0x46, 0x47, 0x48}},
        {0x46, {0x45, 0x46, 0x47, 0x48}, {0x35, 0x36, 0x37, 0x41, 0x42, 0x43, 0x44}},
        {0x00, {}, {}},
        {0x4A, {}, {}},
    };
    for (const Case& c : cases) {
        CZivIzedMJGameLogic logic;
        // Opening a good tile first gives the invalid cases something to clear: after 0x00 or 0x4A
        // neither magic tiles nor flowers may remain from 0x11.
        logic.SetOpenCard(0x11);
        EXPECT_EQ(logic.SetOpenCard(c.open), !c.magic.empty());
        Tiles magic, flowers;
        for (std::uint8_t t : allTiles()) {
            if (logic.IsMagicCard(t)) magic.push_back(t);
            if (logic.IsHuaCard(t)) flowers.push_back(t);
            // Discardable is the exact opposite of flower for the tiles of the set. After a failed
            // open there are no flowers, so even 0x41 passes.
            EXPECT_EQ(logic.IsOutCardValid(t), !logic.IsHuaCard(t)) << std::hex << int(t);
        }
        EXPECT_EQ(magic, c.magic) << std::hex << int(c.open);
        EXPECT_EQ(flowers, c.flowers) << std::hex << int(c.open);
        EXPECT_FALSE(logic.IsHuaCardIndex(42));
        EXPECT_FALSE(logic.IsHuaCardIndex(255));
        EXPECT_FALSE(logic.IsMagicIndex(255));
    }
    // The magic comes from the opened tile alone; a flower group is never counted by the hand tests.
    CZivIzedMJGameLogic logic;
    EXPECT_FALSE(logic.SetMagicCard(0x05));
    EXPECT_FALSE(logic.IsMagicCard(0x05));
    logic.SetOpenCard(0x43);
    std::uint8_t counts[42] = {};
    counts[34] = 2;
    EXPECT_EQ(logic.GetMagicCount(counts), 0);
    EXPECT_EQ(logic.GetMagicCardValid(counts), kNoTile);
    std::uint8_t hand[17] = {};
    // The two 0x41 in slot 34 are left out of the magic count, but they are still written back as
    // tiles of the hand.
    EXPECT_EQ(logic.SwitchToCardData(counts, hand), 2);
}

TEST(MahjongZidAzo, WorthOfALuckyTile) {
    struct Case {
        std::uint8_t card, worth;
    };
    // Ones, flowers and the tiles 0x31 to 0x37 are worth 10. Other suit tiles are worth their
    // value, so 0x19 gives 9 and 0x28 gives 8. A byte that is no tile is worth 0.
    const Case cases[] = {{0x00, 0}, {0x0A, 0}, {0x31, 10}, {0x37, 10}, {0x41, 10}, {0x01, 10}, {0x21, 10},
                          {0x02, 5}, {0x05, 5}, {0x06, 6},  {0x19, 9},  {0x28, 8},  {0x49, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(CZidAzoMJGameLogic::GetLuckyBeishu(c.card), c.worth) << std::hex << int(c.card);
}

TEST(MahjongRereZa, TwoMagicSlots) {
    CXjmjGameLogic logic;
    logic.SetMagicCard(0x05, 0);
    logic.SetMagicCard(0x41, 1);
    logic.SetMagicCard(0x09, 2); // no such slot
    EXPECT_TRUE(logic.IsMagicCard(0x05));
    EXPECT_TRUE(logic.IsMagicCard(0x41));
    EXPECT_FALSE(logic.IsMagicCard(0x09));
    EXPECT_FALSE(logic.IsMagicCard(0xFF));

    std::uint8_t counts[42] = {};
    counts[4] = 3;
    counts[34] = 2;
    // The count includes the flower magic, 3 + 2 = 5, while GetMagicCard lists three tiles, so its
    // result and GetMagicCount cannot stand in for each other.
    EXPECT_EQ(logic.GetMagicCount(counts), 5);
    std::uint8_t out[8] = {};
    EXPECT_EQ(logic.GetMagicCard(counts, out), 3); // the flower slot is not among the listed slots
    EXPECT_EQ(Tiles(out, out + 3), Tiles({0x05, 0x05, 0x05}));
    EXPECT_EQ(logic.GetMagicCardValid(counts), 0x05);

    // Replaces 0x41 in the second magic slot. The hand now holds 4 + 4 = 8 magic tiles, but the
    // list stops at seven, which costs the second kind its last tile.
    logic.SetMagicCard(0x06, 1);
    counts[5] = 4;
    counts[4] = 4;
    EXPECT_EQ(logic.GetMagicCard(counts, out), 7);
    EXPECT_EQ(Tiles(out, out + 7), Tiles({0x05, 0x05, 0x05, 0x05, 0x06, 0x06, 0x06}));
    std::uint8_t hand[] = {0x07, 0x06, 0x01, 0x05, 0x37};
    logic.SortCardByMagic(hand, 5);
    EXPECT_EQ(Tiles(hand, hand + 5), Tiles({0x05, 0x06, 0x01, 0x07, 0x37}));

    // An invalid tile clears just the slot it is given for; 0x06 in the other one goes on working.
    // The two 0x41 still in the hand no longer count, so the total is the four 0x06.
    logic.SetMagicCard(0xFF, 0);
    EXPECT_FALSE(logic.IsMagicCard(0x05));
    EXPECT_TRUE(logic.IsMagicCard(0x06));
    counts[4] = 0;
    EXPECT_EQ(logic.GetMagicCount(counts), 4);
    EXPECT_EQ(logic.GetMagicCardValid(counts), 0x06);
    counts[5] = 0;
    EXPECT_EQ(logic.GetMagicCardValid(counts), kNoTile);
}

TEST(MahjongOpenedTile, NextAndLastTilesAndTheMagicAfterTheOpenedTile) {
    struct Case {
        std::uint8_t card, next, last;
    };
    // Tiles move in closed rings: 1 to 9 inside a suit, 0x31 to 0x34, and 0x35 to 0x37. The tile
    // after 0x34 is therefore 0x31, not 0x35, and the one before 0x35 is 0x37. Flowers and invalid
    // bytes belong to no ring and give 0xFF both ways.
    const Case cases[] = {{0x01, 0x02, 0x09}, {0x09, 0x01, 0x08}, {0x21, 0x22, 0x29}, {0x31, 0x32, 0x34},
                          {0x34, 0x31, 0x33}, {0x35, 0x36, 0x37}, {0x37, 0x35, 0x36}, {0x41, 0xFF, 0xFF},
                          {0x00, 0xFF, 0xFF}, {0x38, 0xFF, 0xFF}, {0x0A, 0xFF, 0xFF}};
    for (const Case& c : cases) {
        EXPECT_EQ(tiles::GetNextCard(c.card), c.next) << std::hex << int(c.card);
        EXPECT_EQ(tiles::GetLastCard(c.card), c.last) << std::hex << int(c.card);
        EXPECT_EQ(CRazevUrudMJGameLogic::GetNextCard(c.card), c.next);
    }

    CRazevUrudMJGameLogic razev;
    CLongYouMJGameLogic longyou;
    // The magic tile is the one after the opened tile, so 0x09 wraps round to 0x01 in slot 0.
    EXPECT_TRUE(razev.SetOpenCard(0x09));
    EXPECT_TRUE(razev.IsMagicCard(0x01));
    EXPECT_TRUE(razev.IsMagicIndex(0));
    EXPECT_FALSE(razev.MakeMagicCard(0x41)); // a failed make leaves the magic tile
    EXPECT_TRUE(razev.IsMagicCard(0x01));
    EXPECT_FALSE(razev.SetOpenCard(0x41)); // a failed open clears it
    EXPECT_FALSE(razev.IsMagicCard(0x01));
    EXPECT_FALSE(razev.IsMagicIndex(255));
    // The same rule holds in the second game, in the short ring: 0x37 is followed by 0x35.
    EXPECT_TRUE(longyou.SetOpenCard(0x37));
    EXPECT_TRUE(longyou.IsMagicCard(0x35));
    longyou.SetMagicCard(0x22); // LongYou later gives its magic tile as such
    EXPECT_TRUE(longyou.IsMagicCard(0x22));
}

} // namespace
