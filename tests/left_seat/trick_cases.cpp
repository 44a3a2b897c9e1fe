// The tractor tables' balances with chair 1's user gone, in plain and friend rooms.
#include "core/state/records.h"
#include "tests/left_seat/left_seat.h"
#include "tests/support/tractor_records.h"

namespace {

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
    for (bool friendRoom : {false, true}) {
        const uint32_t rule = friendRoom ? SERVER_RULE_FRIEND : 0;
        for (const auto& [kind, shape, chairs] :
             {std::tuple{uint16_t(68), tr::kTwoDecks, uint16_t(4)}, std::tuple{uint16_t(150), tr::kThreeDecks, uint16_t(3)}}) {
            leftseat::Case c = named("the tractor balance", kind, chairs);
            c.serverRule = rule;
            c.result = [shape](leftseat::Table& t) {
                tr::Balance b;
                b.totals[1] = 98765;
                b.running[1] = 87654;
                t.play(114, tr::balance(shape, b));
            };
            c.figures = {friendRoom ? "87654" : "98765"};
            out.push_back(c);
        }
    }
    return out;
}

const leftseat::Register kTrick{all()};

} // namespace
