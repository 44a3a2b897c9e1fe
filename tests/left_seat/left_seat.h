#pragma once
// A chair whose user left shows nobody: no name, face, amount, gold change, score, bonus or running total
// in any row of the table or of the result, whatever the record says of that chair. Each family registers
// a hand brought to its result, with the figures the result gives chair 1; the test plays it once with
// chair 1's user at the table, where the figures must show, and once with him gone before the result,
// where neither his name nor any of them may.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/kind_table.h"

namespace leftseat {

using Table = qmtest::TableDriver;

struct Case {
    std::string name; // what the result is, e.g. "the balance of a friend room"
    uint16_t kind = 0;
    uint16_t chairs = 4;
    uint32_t serverRule = 0; // the room's rule bits (a friend room shows running totals)
    // The hand up to the moment chair 1's user goes (a snapshot, a deal, plays).
    std::function<void(Table&)> before;
    // The result as the server sends it, and what follows it where the family shows the seats anew.
    std::function<void(Table&)> result;
    // How long after the result its figures are all shown.
    double seconds = 5.0;
    // Texts chair 1's rows show of him while he is there: distinctive figures of the record.
    std::vector<std::string> figures;
};

// A family's file registers its cases with a static object: static leftseat::Register cases{{...}};
struct Register {
    explicit Register(std::vector<Case> cases);
};

} // namespace leftseat
