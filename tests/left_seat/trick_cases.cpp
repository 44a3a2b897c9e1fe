// The tractor tables' balances and the partner tables' round ends with chair 1's user gone, in plain and
// friend rooms.
#include "core/state/records.h"
#include "tests/left_seat/left_seat.h"
#include "tests/support/partner_records.h"
#include "tests/support/tractor_records.h"
#include "tests/support/zaveriv_records.h"

namespace {

// Sets only what names a case and its table. The rule, the steps and the expected figures are left
// for the caller to fill in before the case goes into the list.
leftseat::Case named(std::string name, uint16_t kind, uint16_t chairs) {
    leftseat::Case c;
    c.name = std::move(name);
    c.kind = kind;
    c.chairs = chairs;
    return c;
}

std::vector<leftseat::Case> all() {
    namespace tr = qmtest::tractor;
    std::vector<leftseat::Case> out;
    // One pass builds 11 cases: two from the first tractor loop, four from the second, Zaveriv,
    // three partner tables and VOV. Both room types together give 22. A table added inside this
    // loop is therefore tested twice.
    for (bool friendRoom : {false, true}) {
        const uint32_t rule = friendRoom ? SERVER_RULE_FRIEND : 0;
        for (const auto& [kind, shape, chairs] :
             {std::tuple{uint16_t(68), tr::kTwoDecks, uint16_t(4)}, std::tuple{uint16_t(150), tr::kThreeDecks, uint16_t(3)}}) {
            leftseat::Case c = named("the tractor balance", kind, chairs);
            c.serverRule = rule;
            // The shape is captured by value because the lambda is stored in the case and runs
            // long after the loop variable has gone.
            c.result = [shape](leftseat::Table& t) {
                tr::Balance b;
                // The two amounts differ on purpose, so the figure found tells which field the
                // table used: 98765 in a plain room, 87654 in a friend room. Equal amounts would
                // hide a mix-up.
                b.totals[1] = 98765;
                b.running[1] = 87654;
                t.play(114, tr::balance(shape, b));
            };
            c.figures = {friendRoom ? "87654" : "98765"};
            out.push_back(c);
        }
        namespace first = qmtest::tractor::first;
        for (const auto& [kind, records] : {std::pair<uint16_t, const first::Game*>{42, &first::kREZAV},
                                            std::pair<uint16_t, const first::Game*>{59, &first::kDORU},
                                            std::pair<uint16_t, const first::Game*>{66, &first::kVADED},
                                            std::pair<uint16_t, const first::Game*>{81, &first::kRediZovuDodeDa}}) {
            leftseat::Case c = named("the tractor balance", kind, 4);
            c.serverRule = rule;
            // Copies just the pointer. It stays good because the records are namespace-scope
            // objects, not locals of this function.
            c.result = [records = records](leftseat::Table& t) {
                first::Balance b;
                b.totals[1] = 98765;
                // This record family calls its second amount coins where the other has running;
                // the room type picks between the two in the same way.
                b.coins[1] = 87654;
                t.play(114, first::balance(*records, b));
            };
            c.figures = {friendRoom ? "87654" : "98765"};
            out.push_back(c);
        }
        {
            leftseat::Case c = named("the Zaveriv balance", 46, 3);
            c.serverRule = rule;
            c.result = [](leftseat::Table& t) {
                qmtest::zaveriv::Balance b;
                b.totals[1] = 98765;
                b.running[1] = 87654;
                t.play(114, qmtest::zaveriv::balance(b));
            };
            c.figures = {friendRoom ? "87654" : "98765"};
            out.push_back(c);
        }
        // The partner tables, from a round in play (its playing snapshot) to its end.
        namespace pt = qmtest::partner;
        for (const auto& [game, kind, chairs] :
             {std::tuple{pt::Game::RereZa, uint16_t(17), uint16_t(4)}, std::tuple{pt::Game::RirOdaz, uint16_t(16), uint16_t(5)},
              std::tuple{pt::Game::RerUdo, uint16_t(18), uint16_t(4)}}) {
            leftseat::Case c = named("the partner round's end", kind, chairs);
            c.serverRule = rule;
            // The round's end needs a round to end, so a snapshot first puts one in play. Only
            // chair 0 is given a hand.
            c.before = [game](leftseat::Table& t) {
                pt::OtherPlay s;
                s.banker = 0;
                s.trump = 0x3A;
                s.current = 0;
                s.hands[0] = {0x01, 0x02, 0x03};
                // RereZa has its own snapshot builder; the other two share one that is told the
                // game. All three use 3 as the snapshot's first argument, while VOV below uses 8.
                t.snapshot(3, game == pt::Game::RereZa ? pt::rerezaPlay(s) : pt::otherPlay(game, s));
            };
            c.result = [game](leftseat::Table& t) {
                pt::End e;
                // The length of the bottom depends on the game: 8 entries for RirOdaz, 6 for
                // RereZa and RerUdo.
                e.bottom = pt::Bytes(game == pt::Game::RirOdaz ? 8 : 6, 0x02);
                e.score[0] = -1;
                // Only chair 1 carries 4321, so finding that figure means the score of the chair
                // without a user was used. It is expected in both room types.
                e.score[1] = 4321;
                t.play(102, pt::gameEnd(game, e));
            };
            c.figures = {"4321"};
            out.push_back(c);
        }
        // Built outside the loop because its playing record is a type of its own and no trump is
        // set in it.
        leftseat::Case vov = named("RiviViro VOV's round end", 15, 5);
        vov.serverRule = rule;
        vov.before = [](leftseat::Table& t) {
            pt::VovPlay s;
            s.banker = 0;
            s.current = 0;
            s.hands[0] = {0x01, 0x02, 0x03};
            t.snapshot(8, pt::vovPlay(s));
        };
        vov.result = [](leftseat::Table& t) {
            pt::End e;
            e.bottom = pt::Bytes(8, 0x02);
            e.score[0] = -1;
            e.score[1] = 4321;
            t.play(102, pt::gameEnd(pt::Game::VOV, e));
        };
        vov.figures = {"4321"};
        out.push_back(vov);
    }
    return out;
}

// The list is built while this namespace-scope object is initialised, so no other code here has to
// call all().
const leftseat::Register kTrick{all()};

} // namespace
