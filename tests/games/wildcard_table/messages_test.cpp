// The second-template records: what each game dispatches, and every record refused (false, nothing
// changed) when it is short or carries a chair, a card, a die or a count the table cannot hold.
#include <cstring>
#include <functional>

#include "tests/games/wildcard_table/table_fixture.h"

namespace wildtest {
namespace {

// The state a refused record must leave as it was.
struct StateCopy {
    // These fields are compared as raw bytes, so a table field takes part in the refusal checks
    // only once it has both a member here and a copy line in the constructor. The status byte, 84
    // hand bytes and 4 counts end at offset 89, which leaves one padding byte before the 16-bit
    // current at offset 90.
    uint8_t status, hands[4][21], counts[4];
    uint16_t current, outChair, banker;
    int32_t zuhe[4], discards[4], wall, back, buhua[4], flowers[4][12], dice[4];
    uint8_t actions[4];
    explicit StateCopy(const wildcard::WildTable& s) {
        // Zeroing has to come before the fields are filled: it gives the padding byte a fixed
        // value. Without it, two copies of the same table could differ in a byte that belongs to
        // no field.
        std::memset(static_cast<void*>(this), 0, sizeof *this);
        status = s.m_cbGameStatus;
        // Each memcpy takes its length from the member of the copy, so the member must keep the
        // element type and dimensions of the table's array. A larger one would read past the
        // table's field, a smaller one would leave its tail unchecked.
        std::memcpy(hands, s.m_cbHandCardData, sizeof hands);
        std::memcpy(counts, s.m_cbHandCardCount, sizeof counts);
        current = s.m_wCurrentChair;
        outChair = s.m_wOutCardChair;
        banker = s.m_wBankerChair;
        std::memcpy(zuhe, s.m_nZuheCount, sizeof zuhe);
        std::memcpy(discards, s.m_nDiscardCount, sizeof discards);
        wall = s.m_nWallTakenCount;
        back = s.m_nWallTakenBack;
        std::memcpy(buhua, s.m_nBuhuaCount, sizeof buhua);
        std::memcpy(flowers, s.m_nHuaCard, sizeof flowers);
        std::memcpy(dice, s.m_nDice, sizeof dice);
        std::memcpy(actions, s.m_cbUserAction, sizeof actions);
    }
    // A memcmp over the whole object is valid here because the constructor zeroes it first and the
    // members are plain integers and arrays, with no pointers.
    bool operator==(const StateCopy& o) const { return std::memcmp(this, &o, sizeof *this) == 0; }
};

// The text in what goes into the failure message, sub picks the handler and bytes is the complete
// record, from which a test can cut the end.
struct Record {
    const char* what;
    uint16_t sub;
    Bytes bytes;
};

// One well-formed record of every sub the game reads, mid-hand.
std::vector<Record> Records(Game g) {
    const bool flower = srv::IsFlowerGame(g);
    // Both branches are the number 5, written as a card number for the flower games and as a tile
    // byte for mahjong. It is accepted by either deck, so a refusal of these records cannot come
    // from the card.
    const uint8_t card = flower ? 5 : 0x05;
    std::vector<Record> r{
        {"start", 101, srv::gameStart(g, 10, 1, {1, 2, 3, 4}, {card}, true, 0x37)},
        {"trustee", 110, srv::trustee(2, true)},
        {"draw", 120, srv::sendCard(g, 2, card, 0)},
        {"turn", 121, srv::tellOut(2)},
        {"discard", 122, srv::chairCard(2, card, 1)},
        {"luopai", 124, srv::chairCard(2, card, 0)},
        {"offer", 125, srv::tellOp(g, {1, 0, 0, 0})},
        {"buhua", 126, srv::buhua(g, 2, {card}, {flower ? uint8_t(0) : uint8_t(0x41)}, 1)},
        {"operation", 127, srv::opCard(g, {2, 1, 0x01, 1, {card, card}, 2, {card, card, card}, 3})},
    };
    if (g == Game::ZivizedWH) {
        srv::FlowerEnd end;
        end.endKind = 0;
        r.push_back({"end", 104, srv::flowerEnd(end)});
    }
    if (g == Game::ReredoWH) r.push_back({"last five", 129, srv::last5Card(2, card)});
    if (flower) r.push_back({"taohua", 123, srv::taohua(2, 2)});
    if (!flower) {
        srv::TileEnd end;
        r.push_back({"end", 104, srv::tileEnd(g, end)});
        r.push_back({"robbed kong", 128, srv::qiangGang(2, card)});
    }
    return r;
}

// Feed returns false for a record that is refused and true for one that is taken or ignored. One
// zero byte therefore tells the two apart: for sub 123 both flower-card games must return false
// and both mahjong games true.
TEST_F(WildTableTest, EachGameReadsItsSubsAndIgnoresTheOthers) {
    struct Case {
        uint16_t sub;
        bool read[4]; // ZivIzed WH, Reredo WH, RaduZov MJ, Reredo MJ: a one-byte record is refused
    };
    const Case cases[] = {
        {101, {1, 1, 1, 1}}, {104, {1, 1, 1, 1}}, {110, {1, 1, 1, 1}}, {119, {0, 0, 0, 0}},
        {120, {1, 1, 1, 1}}, {121, {1, 1, 1, 1}}, {122, {1, 1, 1, 1}}, {123, {1, 1, 0, 0}},
        {124, {1, 1, 1, 1}}, {125, {1, 1, 1, 1}}, {126, {1, 1, 1, 1}}, {127, {1, 1, 1, 1}},
        {128, {1, 1, 1, 1}}, {129, {0, 1, 1, 1}}, {130, {0, 0, 0, 0}}, {150, {0, 0, 0, 0}},
        {200, {0, 0, 0, 0}}, {131, {0, 0, 0, 0}},
    };
    // The index gi picks the game and also its column in read, so AllGames() must keep the order
    // named beside that array.
    for (size_t gi = 0; gi < AllGames().size(); ++gi) {
        Game g = AllGames()[gi];
        Build(g, 0);
        for (const Case& c : cases)
            EXPECT_EQ(Feed(c.sub, {0}), !c.read[gi]) << NameOf(g) << " sub " << c.sub;
        // Other main commands are not the game's.
        Bytes start = srv::gameStart(g, 10, 1, {1, 2, 3, 4}, {});
        // The start record is whole and would begin a hand under the game's own main command. A
        // true result with the status still free shows that it was passed over, neither refused
        // nor acted on.
        EXPECT_TRUE(scene->OnSocketRead(100, 101, start.data(), static_cast<uint16_t>(start.size())));
        EXPECT_TRUE(scene->OnSocketRead(7, 101, start.data(), static_cast<uint16_t>(start.size())));
        EXPECT_EQ(scene->m_cbGameStatus, wildcard::GS_WILD_FREE);
    }
}

// One table serves all the shortened records of a game, since a refusal must leave it as it was.
// The whole records do change it, so each of those gets a newly built table and hand.
TEST_F(WildTableTest, ARecordOneByteShortIsRefusedAndChangesNothing) {
    for (Game g : AllGames()) {
        Build(g, 0);
        StartHand(1);
        for (const Record& r : Records(g)) {
            SCOPED_TRACE(std::string(NameOf(g)) + " " + r.what);
            // The copy is taken anew for each record, so a change is reported under the record
            // that caused it and does not fail the ones after it.
            const StateCopy before(*scene);
            EXPECT_FALSE(Feed(r.sub, Cut(r.bytes, r.bytes.size() - 1)));
            EXPECT_TRUE(StateCopy(*scene) == before);
        }
        // And each whole record is taken.
        for (const Record& r : Records(g)) {
            Build(g, 0);
            StartHand(1);
            EXPECT_TRUE(Feed(r.sub, r.bytes)) << NameOf(g) << " " << r.what;
        }
    }
}

// Each size is checked twice: against what the fixture's builder writes and against what the table
// demands. For the 1936-byte flower end, 1935 bytes must be refused and 1936 taken.
TEST_F(WildTableTest, TheRecordSizesOfEachGame) {
    struct Case {
        Game g;
        uint16_t sub;
        size_t size;
    };
    const Case cases[] = {
        {Game::ZivizedWH, 101, 47}, {Game::ReredoWH, 101, 47}, {Game::RaduzovMJ, 101, 43}, {Game::ReredoMJ, 101, 47},
        {Game::ZivizedWH, 104, 1936}, {Game::ReredoWH, 104, 1936}, {Game::RaduzovMJ, 104, 785},
        {Game::ReredoMJ, 104, 945}, {Game::ZivizedWH, 126, 17}, {Game::RaduzovMJ, 126, 26}, {Game::ReredoMJ, 126, 34},
        {Game::ZivizedWH, 120, 4}, {Game::RaduzovMJ, 120, 7}, {Game::ZivizedWH, 125, 4}, {Game::ReredoMJ, 125, 24},
        {Game::ReredoWH, 127, 17}, {Game::RaduzovMJ, 127, 22},
    };
    for (const Case& c : cases) {
        Bytes b;
        const uint8_t card = srv::IsFlowerGame(c.g) ? 5 : 0x05;
        switch (c.sub) {
        case 101:
            // The lists are left empty on purpose. The records have fixed-size arrays, so the
            // length does not depend on how many cards are given.
            b = srv::gameStart(c.g, 1, 0, {0, 0, 0, 0}, {});
            break;
        case 104:
            b = srv::IsFlowerGame(c.g) ? srv::flowerEnd({}) : srv::tileEnd(c.g, {});
            break;
        case 126:
            b = srv::buhua(c.g, 0, {}, {}, 0);
            break;
        case 120:
            b = srv::sendCard(c.g, 0, card);
            break;
        case 125:
            b = srv::tellOp(c.g, {});
            break;
        default:
            b = srv::opCard(c.g, {});
            break;
        }
        EXPECT_EQ(b.size(), c.size) << NameOf(c.g) << " " << c.sub;
        // No hand is started here, so the whole record must also be accepted by a table that has
        // just been built.
        Build(c.g, 0);
        EXPECT_FALSE(Feed(c.sub, Cut(b, c.size - 1))) << NameOf(c.g) << " " << c.sub;
        EXPECT_TRUE(Feed(c.sub, b)) << NameOf(c.g) << " " << c.sub;
    }
}

// Each record has its full length and one value out of range, so the refusal can only come from
// the check on that value. Die faces count from 0, which makes 6 the first value past the end and
// -1 the first before it.
TEST_F(WildTableTest, ValuesTheTableCannotHoldRefuseTheRecord) {
    struct Case {
        const char* what;
        Game g;
        uint16_t sub;
        Bytes bytes;
    };
    const Bytes ok = {0x05};
    const std::vector<Case> cases = {
        // A die off its six faces: the flower rules would read past their yaozhang table.
        {"die 6", Game::ZivizedWH, 101, srv::gameStart(Game::ZivizedWH, 1, 0, {0, 0, 6, 0}, {5})},
        {"die -1", Game::ReredoWH, 101, srv::gameStart(Game::ReredoWH, 1, 0, {-1, 0, 0, 0}, {5})},
        {"die INT32_MAX", Game::ZivizedWH, 101, srv::gameStart(Game::ZivizedWH, 1, 0, {0, 0, 0, 0x7FFFFFFF}, {5})},
        {"mahjong die 6", Game::RaduzovMJ, 101, srv::gameStart(Game::RaduzovMJ, 1, 0, {0, 6, 0, 0}, ok)},
        {"banker off the table", Game::RaduzovMJ, 101, srv::gameStart(Game::RaduzovMJ, 1, 4, {0, 0, 0, 0}, ok)},
        {"banker of a missing chair", Game::RaduzovMJ, 101, srv::gameStart(Game::RaduzovMJ, 1, 3, {0, 0, 0, 0}, ok)},
        {"flower card 118", Game::ZivizedWH, 101, srv::gameStart(Game::ZivizedWH, 1, 0, {0, 0, 0, 0}, {118})},
        {"tile 0x0A", Game::ReredoMJ, 101, srv::gameStart(Game::ReredoMJ, 1, 0, {0, 0, 0, 0}, {0x0A})},
        {"caishen 0x38", Game::ReredoMJ, 101, srv::gameStart(Game::ReredoMJ, 1, 0, {0, 0, 0, 0}, ok, true, 0x38)},
        {"draw chair 4", Game::ZivizedWH, 120, srv::sendCard(Game::ZivizedWH, 4, 5)},
        {"draw chair 0xFFFF", Game::ZivizedWH, 120, srv::sendCard(Game::ZivizedWH, 0xFFFF, 5)},
        {"draw tile 0x49", Game::RaduzovMJ, 120, srv::sendCard(Game::RaduzovMJ, 0, 0x49)},
        {"turn chair 4", Game::ReredoWH, 121, srv::tellOut(4)},
        {"discard card 0", Game::ZivizedWH, 122, srv::chairCard(1, 0, 1)},
        {"discard tile 0x38", Game::RaduzovMJ, 122, srv::chairCard(1, 0x38, 1)},
        {"luopai chair 9", Game::ReredoMJ, 124, srv::chairCard(9, 0x05, 0)},
        {"buhua count -1", Game::ReredoMJ, 126, srv::buhua(Game::ReredoMJ, 1, {}, {}, -1)},
        // The own replacements go into the row: one that is no card of the deck refuses the record.
        {"own buhua replacement 0x0A", Game::RaduzovMJ, 126, srv::buhua(Game::RaduzovMJ, 0, {0x0A}, {0x41}, 1)},
        {"own buhua replacement 118", Game::ZivizedWH, 126, srv::buhua(Game::ZivizedWH, 0, {118}, {}, 1)},
        {"own buhua replacement 0", Game::ReredoMJ, 126, srv::buhua(Game::ReredoMJ, 0, {0x05, 0}, {0x37, 0x37}, 2)},
        {"op provider 4", Game::ReredoMJ, 127, srv::opCard(Game::ReredoMJ, {1, 4, 2, 0, {5, 5}, 2, {5, 5, 5}, 3})},
        {"trustee chair 4", Game::RaduzovMJ, 110, srv::trustee(4, true)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Three seats are built, which leaves chairs 0 to 2. That is what makes banker 3 a missing
        // chair, although it would fit an array of four.
        Build(c.g, 0, 3);
        // A running hand gives the comparison something to lose: cards, counts and a banker that a
        // half-applied record would overwrite.
        StartHand(1);
        const StateCopy before(*scene);
        EXPECT_FALSE(Feed(c.sub, c.bytes));
        EXPECT_TRUE(StateCopy(*scene) == before);
    }
}

// Records as a server writes them for the other chairs: the bytes only the own hand would use are zeros,
// and chairs that are only kept or name no seat are taken as sent. Each is read and acts.
TEST_F(WildTableTest, OtherChairsRecordsWithTheirUnusedBytesZeroAreRead) {
    // The check may be null. Such a case relies on the record being accepted and on the tests by
    // sub further down.
    struct Case {
        const char* what;
        Game g;
        uint16_t sub;
        Bytes bytes;
        // The table after the record, and the hand counts before it.
        std::function<void(const wildcard::WildTable&, const uint8_t*)> check;
    };
    const std::vector<Case> cases = {
        {"flower replacement, cards zero", Game::RaduzovMJ, 126, srv::buhua(Game::RaduzovMJ, 1, {0, 0}, {0x41, 0x42}, 2),
         [](const wildcard::WildTable& t, const uint8_t*) {
             EXPECT_EQ(t.m_nHuaCard[1][0], 0x41);
             EXPECT_EQ(t.m_nHuaCard[1][1], 0x42);
             // Two replacements for chair 1 take two tiles from the back of the wall, even though
             // their faces came as zeros.
             EXPECT_EQ(t.m_nWallTakenBack, 2);
         }},
        {"flower-card replacement, cards zero", Game::ReredoWH, 126, srv::buhua(Game::ReredoWH, 2, {0, 0, 0}, {}, 3),
         [](const wildcard::WildTable& t, const uint8_t*) {
             EXPECT_EQ(t.m_nBuhuaCount[2], 3);
             EXPECT_EQ(t.m_bBuhuaDone, 1);
         }},
        {"mahjong pung, leaving tiles zero", Game::ReredoMJ, 127,
         srv::opCard(Game::ReredoMJ, {2, 1, 0x02, 0, {0, 0}, 2, {0x05, 0x05, 0x05}, 3}),
         [](const wildcard::WildTable& t, const uint8_t* counts) {
             EXPECT_EQ(t.m_nZuheCount[2], 1);
             // A pung of three uses two tiles from the hand and the discarded one, so the count
             // falls by 2, not 3.
             EXPECT_EQ(t.m_cbHandCardCount[2], counts[2] - 2);
             EXPECT_EQ(t.m_wCurrentChair, 2);
         }},
        {"flower-card chi, leaving cards zero", Game::ZivizedWH, 127,
         srv::opCard(Game::ZivizedWH, {1, 0, 0x01, 0, {0, 0}, 2, {1, 1, 2}, 3}),
         [](const wildcard::WildTable& t, const uint8_t*) {
             EXPECT_EQ(t.m_nZuheCount[1], 1);
             EXPECT_EQ(t.m_nLastCardAction[1], 2);
         }},
        {"last five, chair 0xFFFF", Game::ReredoWH, 129, srv::last5Card(0xFFFF, 7),
         [](const wildcard::WildTable& t, const uint8_t*) {
             EXPECT_EQ(t.m_bLast5Card, 1);
             EXPECT_EQ(t.m_cbLast5Card, 7);
         }},
        {"last five, chair 4", Game::ReredoWH, 129, srv::last5Card(4, 7),
         [](const wildcard::WildTable& t, const uint8_t*) { EXPECT_EQ(t.m_cbLast5Card, 7); }},
        {"taohua, chair 0xFFFF", Game::ZivizedWH, 123, srv::taohua(0xFFFF, 2), nullptr},
        {"taohua, chair 4", Game::ReredoWH, 123, srv::taohua(4, 2), nullptr},
        {"trustee, chair 0xFFFF", Game::RaduzovMJ, 110, srv::trustee(0xFFFF, true),
         [](const wildcard::WildTable& t, const uint8_t*) {
             // Chair 0xFFFF is accepted but sets no flag, whereas trustee chair 4 is refused in
             // the test above.
             for (uint8_t on : t.m_bTrustee)
                 EXPECT_EQ(on, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build(c.g, 0);
        StartHand(1);
        // An operation needs a discard to act on. Chair 3 throws card 1 or tile 0x05, the card
        // that the chi {1, 1, 2} and the pung of 0x05 are built on.
        if (c.sub == 127) {
            ASSERT_TRUE(Feed(122, srv::chairCard(3, Flower() ? 1 : 0x05, 1)));
        }
        // The counts are saved after that discard and before the record, so the difference seen by
        // check is the record's alone.
        uint8_t counts[4];
        std::memcpy(counts, scene->m_cbHandCardCount, sizeof counts);
        // The journal is emptied here so that sounds of the start or of the discard are not
        // counted as the record's.
        gx::Audio::instance().reset();
        // A refusal is reported and the loop moves on, because check would only add misleading
        // failures and the remaining cases still need their run.
        if (!Feed(c.sub, c.bytes)) {
            ADD_FAILURE() << "refused";
            continue;
        }
        if (c.check) c.check(*scene, counts);
        // A taohua for a chair without a seat must have no visible or audible effect: no image at
        // any of the four views and no sound effect.
        if (c.sub == 123) {
            for (int v = 0; v < 4; ++v)
                EXPECT_FALSE(Shown(Path("PanelUser/User" + std::to_string(v) + "/Image_Taohua"))) << v;
            int effects = 0;
            for (const gx::AudioEvent& e : gx::Audio::instance().journal())
                effects += e.kind == gx::AudioEvent::Kind::PlayEffect;
            EXPECT_EQ(effects, 0);
        }
        // The panel opens even when the chair is 0xFFFF or 4, since showing the card does not
        // depend on a seat.
        if (c.sub == 129) {
            EXPECT_TRUE(Shown(Path("Panel_Last5Card")));
        }
    }
}

// The counts are patched into finished records, so the length stays right and only the count can
// cause the refusal. The offsets are written out by hand and must follow any change to the record
// layouts.
TEST_F(WildTableTest, AGameEndWithCountsBeyondItsArraysIsRefused) {
    srv::FlowerEnd fe;
    // The row is filled with 21 cards, as many as it holds, so the patched 22 is exactly one too
    // many.
    fe.loose[2] = Bytes(21, 5);
    Bytes flower = srv::flowerEnd(fe);
    flower[1884 + 8] = 22; // 22 loose cards in a row of 21
    srv::TileEnd te;
    Bytes tile = srv::tileEnd(Game::RaduzovMJ, te);
    tile[701 + 4] = 15; // 15 tiles in a hand of 14
    Bytes group = srv::tileEnd(Game::ReredoMJ, te);
    group[13 + 6] = 5; // a meld of five tiles
    Build(Game::ZivizedWH, 0);
    StartHand(1);
    EXPECT_FALSE(Feed(104, flower));
    EXPECT_FALSE(Feed(104, Cut(srv::flowerEnd({}), 1935)));
    // Both refused ends went to the same table. Its status is still not free, which shows that
    // neither of them closed the hand.
    EXPECT_NE(scene->m_cbGameStatus, wildcard::GS_WILD_FREE);
    Build(Game::RaduzovMJ, 0);
    StartHand(1);
    EXPECT_FALSE(Feed(104, tile));
    Build(Game::ReredoMJ, 0);
    StartHand(1);
    EXPECT_FALSE(Feed(104, group));
    // This looks at the Reredo mahjong table alone, as each Build replaces the table before it.
    EXPECT_NE(scene->m_cbGameStatus, wildcard::GS_WILD_FREE);
}

} // namespace
} // namespace wildtest
