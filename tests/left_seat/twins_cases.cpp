// The RereZa twins' (SBF and LBF) balances with chair 1's user gone.
#include "tests/left_seat/left_seat.h"
#include "tests/support/twins_records.h"

namespace {

namespace tw = qmtest::twins;

// Records must offer a static balance() that turns a tw::Result into bytes. The twins share the
// filled result and differ in that encoder, the kind, the chairs and the sub-command.
template <class Records> leftseat::Case twin(const char* name, uint16_t kind, uint16_t chairs, uint16_t balanceSub) {
    leftseat::Case c;
    c.name = std::string(name) + "'s balance";
    c.kind = kind;
    c.chairs = chairs;
    c.result = [balanceSub, chairs](leftseat::Table& t) {
        tw::Result r;
        r.placeChairs = {1, 0, 2, 3, 4, 5};
        // Six places are written and then cut to the table's size: four chairs keep 1, 0, 2, 3,
        // and six chairs keep them all.
        r.placeChairs.resize(chairs);
        r.points.assign(chairs, 0);
        r.totals.assign(chairs, 0);
        r.bonus.assign(chairs, 0);
        r.roomScores.assign(chairs, 0);
        r.bankrupt.assign(chairs, 0);
        // Chair 1 gets four different amounts, so the expected 98765 can match its total alone.
        r.points[1] = 4321;
        r.totals[1] = 98765;
        r.bonus[1] = 6543;
        r.roomScores[1] = 87654;
        t.play(balanceSub, Records::balance(r));
    };
    c.figures = {"98765"};
    return c;
}

// A namespace cannot be a template argument, so this type and the next carry each twin's encoder
// into the template.
struct Sbf {
    static tw::Bytes balance(const tw::Result& r) { return tw::sbf::balance(r); }
};
struct Lbf {
    static tw::Bytes balance(const tw::Result& r) { return tw::lbf::balance(r); }
};

const leftseat::Register kTwins{{twin<Sbf>("SBF", 200, 4, tw::sbf::kBalance), twin<Lbf>("LBF", 56, 6, tw::lbf::kBalance)}};

} // namespace
