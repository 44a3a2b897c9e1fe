// The record layouts each partner game gives the table: every field a decoder reads lies inside the record
// the decoder has checked the size of, so no layout can make a decoder read past a record it took.
#include <gtest/gtest.h>

#include <initializer_list>

#include "games/partner/rereza_dodeda/rereza_dodeda_scene.h"
#include "games/partner/rerudo_forty/rerudo_forty_scene.h"
#include "games/partner/rirodaz_duzar/rirodaz_duzar_scene.h"
#include "games/partner/riviviro_vov/riviviro_vov_scene.h"
#include "games/partner/table/partner_messages.h"

namespace partnertest {
namespace {

namespace msg = partner::msg;

// A field of width bytes at offset at (-1: none) lies inside a record of size bytes.
::testing::AssertionResult Inside(const char* what, int at, int width, int size) {
    // A negative offset means the game lacks the field, and it passes whatever its width.
    // Otherwise the end may touch the size but not pass it: one byte at 7 fits a record of 8 (7 +
    // 1 <= 8), one byte at 8 does not.
    if (at < 0 || at + width <= size) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << " at " << at << " (+" << width << ") past " << size;
}

// One row of a layout check. The label goes into the failure text, because the offsets alone would
// not tell which field is out of place.
struct Field {
    const char* what;
    int at;
    int width;
};

// The checks use EXPECT, so one bad field does not hide the next and a single run lists the
// misplaced fields of all four games.
TEST(PartnerRecordLayouts, EveryFieldLiesInsideItsRecord) {
    const struct {
        const char* game;
        const partner::TableSettings& s;
    } games[] = {{"RereZa DodeDa", RereZa_DodeDaTableSettings()},
                 {"RirOdaz DuZar", RirOdaz_DuZarTableSettings()},
                 {"RiviViro VOV", RiviViro_VOVTableSettings()},
                 {"RerUdo Vivuz", RerUdo_FortyTableSettings()}};
    // A game is covered only if it is listed in the table above. A new one needs its settings
    // function added there, and its name then appears in the trace of each failure.
    for (const auto& g : games) {
        SCOPED_TRACE(g.game);
        const partner::TableSettings& s = g.s;
        const msg::RecordShape& r = msg::ShapeOf(s);
        // The widths of the card fields come from the game's own settings, not from constants
        // here. Raising a hand, bottom or row size without widening the record therefore fails
        // below.
        const int seats = s.seats, hand = s.handCount, bottom = s.bottomCount, cap = s.row.capacity;

        // The hand spans the dealt count. The deal seconds are one byte or four depending on the
        // layout's own flag, so the width checked must follow that flag just as a decoder's read
        // has to.
        const msg::StartLayout& st = r.start;
        for (const Field& f :
             std::initializer_list<Field>{{"first seat", st.firstSeat, 1},
                                          {"hand", st.hand, hand},
                                          {"deal seconds", st.dealSeconds, st.dealSecondsByte ? 1 : 4},
                                          {"cell score", st.cellScore, 4},
                                          {"banker", st.banker, 1},
                                          {"level flag", st.levelFlag, 1},
                                          {"banker level", st.levelBanker, 1},
                                          {"other level", st.levelOther, 1},
                                          {"call rank", st.callRank, 1},
                                          {"throw limit", st.throwFailLimit, 1},
                                          {"end button", st.showGameEnd, 1},
                                          {"alone flag", st.aloneFlag, 1}})
            EXPECT_TRUE(Inside(f.what, f.at, f.width, st.size)) << "start";

        const msg::BeginLayout& be = r.begin;
        // Size 0 marks a game without this record. Checking it anyway would fail at once, since
        // the fixed first ten bytes cannot fit in nothing.
        if (be.size != 0) {
            EXPECT_TRUE(Inside("drawn cards and the seats changed", 0, 10, be.size));
            // These three are single bytes outside the fixed block, and each may be absent (-1) by
            // itself.
            for (int at : {be.callRank, be.skipCallDraw, be.throwFailLimit})
                EXPECT_TRUE(Inside("draw field", at, 1, be.size));
        }

        // The banker is at byte 0 in each game and so has no offset in the layout. The other
        // fields do, and the voice flags take two bytes.
        const msg::SelectLayout& se = r.select;
        EXPECT_TRUE(Inside("banker", 0, 1, se.size));
        EXPECT_TRUE(Inside("trump", se.trump, 1, se.size));
        EXPECT_TRUE(Inside("shown seat", se.showSeat, 1, se.size));
        EXPECT_TRUE(Inside("voice flags", se.voiceFlags, 2, se.size));

        // The hand here is measured by the row's capacity, not by the dealt count used for the
        // start record, so this record needs room for the longest hand the row can hold.
        const msg::BackLayout& b = r.back;
        // The flag is four bytes or one as wideFlag says. The knock and dog permissions are runs
        // of six bytes, so their offset must leave five more bytes after the first.
        for (const Field& f : std::initializer_list<Field>{{"seconds", int{b.seconds}, 1},
                                                           {"bottom", int{b.bottom}, bottom},
                                                           {"hand", int{b.hand}, cap},
                                                           {"banker", int{b.banker}, 1},
                                                           {"flag", int{b.flag}, b.wideFlag ? 4 : 1},
                                                           {"knock count", b.knockCount, 1},
                                                           {"knock permissions", b.knockEnable, 6},
                                                           {"dog permissions", b.dogEnable, 6},
                                                           {"knock phase", b.knockPhase, 1},
                                                           {"dog phase", b.dogPhase, 1},
                                                           {"knock seat", b.knockChair, 1},
                                                           {"knock code", b.knockCode, 1}})
            EXPECT_TRUE(Inside(f.what, f.at, f.width, b.size)) << "bottom";

        // The cards need room for the game's full bottom. The count and the partner are one byte
        // each and pass when their offset is negative.
        const msg::BuryLayout& bu = r.bury;
        EXPECT_TRUE(Inside("buried cards", bu.cards, bottom, bu.size));
        EXPECT_TRUE(Inside("bury count", bu.countAt, 1, bu.size));
        EXPECT_TRUE(Inside("bury partner", bu.partnerAt, 1, bu.size));

        // A play carries two card arrays, the cards played and the cards of a failed throw, and
        // both are measured at full row capacity, however few cards are in use. The seat, the next
        // seat and the shown partner are two bytes wide.
        const msg::OutLayout& o = r.out;
        for (const Field& f : std::initializer_list<Field>{{"cards", int{o.cards}, cap},
                                                           {"count", int{o.count}, 1},
                                                           {"seat", int{o.seat}, 2},
                                                           {"next", int{o.next}, 2},
                                                           {"index", int{o.index}, 1},
                                                           {"seconds", int{o.seconds}, 1},
                                                           {"leader", int{o.leader}, 1},
                                                           {"throw", int{o.throwFlag}, 1},
                                                           {"failed cards", int{o.fail}, cap},
                                                           {"failed count", int{o.failCount}, 1},
                                                           {"partner shown", o.partnerShown, 2}})
            EXPECT_TRUE(Inside(f.what, f.at, f.width, o.size)) << "play";

        // This is the take record. Its count is four bytes or one by wideCount, and the marks are
        // one byte for each of four seats.
        const msg::ScoreLayout& sc = r.score;
        EXPECT_TRUE(Inside("seat", sc.seat, 1, sc.size));
        EXPECT_TRUE(Inside("count", sc.count, sc.wideCount ? 4 : 1, sc.size));
        EXPECT_TRUE(Inside("marks", sc.marks, 4, sc.size));
        EXPECT_TRUE(Inside("level flag", sc.levelFlag, 1, sc.size));
        // Only the start of the card list is bounded here, because its length comes from the count
        // in the record. Equality is right: the list may begin directly after the fixed part, and
        // the decoder has to check the cards against the received length itself.
        EXPECT_LE(sc.cards, sc.size);

        const msg::EndLayout& e = r.end;
        // Each of these is an array with one entry per seat, so the whole run must fit: an entry
        // of 4 bytes at 4 seats takes 16 bytes from its offset.
        for (const Field& f : {Field{"card scores", e.cardScore.at, e.cardScore.width * seats},
                               Field{"out errors", e.outError.at, e.outError.width * seats},
                               Field{"points", e.points.at, e.points.width * seats},
                               Field{"scores", e.score.at, e.score.width * seats},
                               Field{"totals", e.total.at, e.total.width * seats},
                               Field{"failed throws", e.failedThrows.at, e.failedThrows.width * seats}})
            EXPECT_TRUE(Inside(f.what, f.at, f.width, e.size)) << "end";
        // Single values follow, apart from the bottom cards. The stage and the two texts take four
        // bytes, and the lost flag takes four or one as wideBankerLost says.
        for (const Field& f :
             std::initializer_list<Field>{{"bottom", int{e.bottom}, bottom},
                                          {"bottom times", int{e.bottomTimes}, 1},
                                          {"banker lost", e.bankerLost, e.wideBankerLost ? 4 : 1},
                                          {"doubled", e.endDouble, 1},
                                          {"result", e.result, 1},
                                          {"stage", e.stage, 4},
                                          {"side text", e.xianText, 4},
                                          {"banker text", e.bankerText, 4}})
            EXPECT_TRUE(Inside(f.what, f.at, f.width, e.size)) << "end";

        // The colour has no offset in the layout. It is read at byte 1, so the record needs at
        // least bytes 0 and 1.
        EXPECT_GE(r.colour.size, 2) << "the colour at 1";
    }
}

} // namespace
} // namespace partnertest
