// The mahjong tables' results with chair 1's user gone: the first group and the template's games, in a
// plain room and in a friend room, where the rows carry the running totals too.
#include "core/state/records.h"
#include "tests/left_seat/left_seat.h"
#include "tests/support/mahjong_records.h"
#include "tests/support/mj_first_records.h"
#include "tests/support/mj_raroruz_records.h"
#include "tests/support/mj_rereza_records.h"
#include "tests/support/mj_rirodaz_records.h"
#include "tests/support/mj_riviviro_records.h"
#include "tests/support/mj_third_records.h"
#include "tests/support/mj_zidazo_records.h"
#include "tests/support/mj_zivized_records.h"

namespace {

namespace mjf = qmtest::mjf;
namespace mjt = qmtest::mj;

// A plain room's row shows the gold change; a friend room's the running total the history record gave,
// with the round's own score where the game keeps one.
leftseat::Case firstGroup(mjf::Game g, bool friendRoom) {
    leftseat::Case c;
    c.name = std::string(mjf::nameOf(g)) + "'s result" + (friendRoom ? " in a friend room" : "");
    c.kind = mjf::kindOf(g);
    c.serverRule = friendRoom ? SERVER_RULE_FRIEND : 0;
    // The game is captured by value, as the function runs long after this one has returned.
    c.before = [g](leftseat::Table& t) { t.play(101, mjf::gameStart(g, {})); };
    c.result = [g](leftseat::Table& t) {
        // The history goes before the end record, so the running totals are known when the result
        // is drawn. Chair 1's is the second entry, 87654.
        t.play(117, mjf::historyScore({1, 2, 3, 4}, {10, 87654, 30, 40}));
        mjf::End e;
        e.score = {-3, 4321, 0, 0};
        t.play(109, mjf::gameEnd(g, e));
    };
    // Both records are sent in both kinds of room; only the figure looked for changes. In a friend
    // room the 4321 is sent but not listed, as not every game shows it there.
    c.figures = {friendRoom ? "87654" : "4321"};
    return c;
}

leftseat::Case templateGame(uint16_t kind, bool friendRoom) {
    leftseat::Case c;
    c.name = std::string("the template's result") + (friendRoom ? " in a friend room" : "");
    c.kind = kind;
    c.serverRule = friendRoom ? SERVER_RULE_FRIEND : 0;
    // The same start record serves both rooms; the room's rule alone decides which figure the row
    // shows.
    c.before = [](leftseat::Table& t) { t.play(101, mjt::gameStart(1, false, 0, 255, {1, 2, 3, 4}, 0, 0)); };
    c.result = [](leftseat::Table& t) {
        t.play(117, mjt::historyScore({1, 2, 3, 4}, {10, 87654, 30, 40}));
        mjt::GameEnd e;
        // Score and gold differ, 4321 against 7654, so a plain room that showed the score in place
        // of the gold change would fail.
        e.score[0] = -3;
        e.score[1] = 4321;
        e.gold[0] = -5;
        e.gold[1] = 7654;
        t.play(109, mjt::gameEnd(e));
    };
    c.figures = {friendRoom ? "87654" : "7654"};
    return c;
}

// Two choices are kept apart: fam gives the record numbers and the start record, layout the shape
// of the end record. Kinds 83 and 84 share family C but end with different layouts.
leftseat::Case thirdGroup(const char* name, uint16_t kind, qmtest::mj3::Fam fam, qmtest::mj3::End layout,
                          bool friendRoom) {
    namespace mj3 = qmtest::mj3;
    leftseat::Case c;
    c.name = std::string(name) + "'s result" + (friendRoom ? " in a friend room" : "");
    c.kind = kind;
    c.serverRule = friendRoom ? SERVER_RULE_FRIEND : 0;
    c.before = [fam](leftseat::Table& t) { t.play(mj3::sub(fam, mj3::S::Start), mj3::gameStart(fam, {})); };
    c.result = [fam, layout](leftseat::Table& t) {
        // The number is looked up by family, where the other groups send a fixed 117, and 109 for
        // the end.
        t.play(mj3::sub(fam, mj3::S::History), mj3::historyScore({1, 2, 3, 4}, {10, 87654, 30, 40}));
        mj3::GameEndRecord e;
        e.score[0] = -3;
        e.score[1] = 4321;
        e.gold[0] = -5;
        e.gold[1] = 7654;
        t.play(mj3::sub(fam, mj3::S::GameEnd), mj3::gameEnd(layout, e));
    };
    c.figures = {friendRoom ? "87654" : "7654"};
    return c;
}

// The template's games with records of their own: the gold change of chair 1 in the end record.
leftseat::Case ownEnd(const char* name, uint16_t kind, std::function<std::vector<uint8_t>()> end,
                      std::function<std::vector<uint8_t>()> start = [] {
                          // Used by the games that start with the template's own record; RereZa,
                          // ZidAzo and ZivIzed pass a start of their own.
                          return mjt::gameStart(1, false, 0, 255, {1, 2, 3, 4}, 0, 0);
                      }) {
    leftseat::Case c;
    c.name = std::string(name) + "'s result";
    c.kind = kind;
    // Keeps the function and not its bytes, so the record is built when the table is played, anew
    // for each of the two runs.
    c.before = [start](leftseat::Table& t) { t.play(101, start()); };
    c.result = [end](leftseat::Table& t) { t.play(109, end()); };
    // The rule bits stay 0, so these cases are for a plain room, with the gold change as the
    // figure. The end records passed in must therefore give chair 1 a gold of 7654.
    c.figures = {"7654"};
    return c;
}

// Fits any end record whose score and gold can be indexed by chair. It fills the same numbers as
// the template's case, so ownEnd's 7654 holds for each type it is used with.
template <class End> End goldOfChairOne() {
    End e;
    e.score[0] = -3;
    e.score[1] = 4321;
    e.gold[0] = -5;
    e.gold[1] = 7654;
    return e;
}

std::vector<leftseat::Case> all() {
    std::vector<leftseat::Case> out;
    out.push_back(ownEnd("RaroRuz", 43, [] { return mjt::raroRuzGameEnd(goldOfChairOne<mjt::RaroRuzEnd>()); }));
    out.push_back(ownEnd("RirOdaz", 37, [] { return mjt::rirOdazGameEnd(goldOfChairOne<mjt::RirOdazEnd>()); }));
    out.push_back(ownEnd("RiviViro", 41, [] { return mjt::ykGameEnd(goldOfChairOne<mjt::YKEnd>()); }));
    // Filled by hand with the same numbers, -3 and 4321 for the score and -5 and 7654 for the
    // gold, and started with its own record.
    out.push_back(ownEnd("RereZa", 38, [] {
        qmtest::xj::End e;
        e.score = {-3, 4321, 0, 0};
        e.gold = {-5, 7654, 0, 0};
        return qmtest::xj::gameEnd(e);
    }, [] { return qmtest::xj::gameStart({}); }));
    out.push_back(ownEnd(
        "ZidAzo", 52, [] { return qmtest::mj_zidazo::gameEnd(goldOfChairOne<qmtest::mj_zidazo::GameEnd>()); },
        [] { return qmtest::mj_zidazo::gameStart(1, 0, 0, 255, {1, 2, 3, 4}); }));
    out.push_back(ownEnd(
        "ZivIzed", 44,
        [] {
            namespace zv = qmtest::mj_zivized;
            // Only the gold is filled here, which is enough for the one figure ownEnd looks for.
            zv::GameEnd e;
            e.gold[0] = -5;
            e.gold[1] = 7654;
            return zv::gameEnd(e);
        },
        [] { return qmtest::mj_zivized::gameStart(1, false, 0, 0, 255, {1, 2, 3, 4}); }));
    // Each pass adds the first group's games, the template's kind 51 and five games of the third
    // group, so these kinds have two cases each while the six above have one.
    for (bool friendRoom : {false, true}) {
        for (mjf::Game g : mjf::kGames)
            out.push_back(firstGroup(g, friendRoom));
        out.push_back(templateGame(51, friendRoom));
        namespace mj3 = qmtest::mj3;
        out.push_back(thirdGroup("ShengZhou", 60, mj3::Fam::A, mj3::End::ShengZhou, friendRoom));
        // Kind 71 takes the same family and end layout as kind 60, so only the kind and the name
        // tell the two cases apart.
        out.push_back(thirdGroup("RiriDi", 71, mj3::Fam::A, mj3::End::ShengZhou, friendRoom));
        out.push_back(thirdGroup("DadAr", 67, mj3::Fam::Z, mj3::End::DadAr, friendRoom));
        out.push_back(thirdGroup("RazevUrud", 83, mj3::Fam::C, mj3::End::RazevUrud, friendRoom));
        out.push_back(thirdGroup("LongYou", 84, mj3::Fam::C, mj3::End::LongYou, friendRoom));
    }
    return out;
}

// all() runs while static objects are built, so it only makes cases; their records are built
// later, when a test plays them.
const leftseat::Register kMahjong{all()};

} // namespace
