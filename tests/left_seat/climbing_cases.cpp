// The climbing tables' balances with chair 1's user gone, in a plain and a friend room (where the rows
// carry the room's running totals too).
#include "core/state/records.h"
#include "tests/left_seat/left_seat.h"
#include "tests/support/datong_records.h"
#include "tests/support/djt_records.h"
#include "tests/support/doublebuckle_records.h"
#include "tests/support/k510_records.h"
#include "tests/support/liangbang_records.h"
#include "tests/support/sk_records.h"

namespace {

namespace dt = qmtest::datong;

// Chair 1 finishes first in every balance below; the others after him.
template <class Order> void firstOut(Order& order) {
    // Works for each family's own array type. As only 0 and 1 change places, the result reads the
    // same by place or by chair.
    order[0] = 1;
    order[1] = 0;
    order[2] = 2;
    order[3] = 3;
}

leftseat::Case named(std::string name, uint16_t kind) {
    leftseat::Case c;
    c.name = std::move(name);
    c.kind = kind;
    return c;
}

// Makes two cases of one: the plain room as given, and a copy with the friend rule. The copy keeps
// the plain figures and adds its own, so DaTong's friend room must show 7654, 6543, 98765 and
// 87654. The record is the same in both, so the running total is sent to the plain room too but
// not looked for there.
std::vector<leftseat::Case> forRooms(leftseat::Case c, const std::vector<std::string>& friendFigures) {
    leftseat::Case friendRoom = c;
    friendRoom.name += " of a friend room";
    friendRoom.serverRule = SERVER_RULE_FRIEND;
    friendRoom.figures.insert(friendRoom.figures.end(), friendFigures.begin(), friendFigures.end());
    return {c, friendRoom};
}

std::vector<leftseat::Case> all() {
    std::vector<leftseat::Case> out;
    auto add = [&out](std::vector<leftseat::Case> cases) { out.insert(out.end(), cases.begin(), cases.end()); };

    leftseat::Case datong = named("DaTong's balance", 69);
    // The one family here that needs a hand before its balance: a snapshot of play, sent through
    // snapshot and not play, with five cards held and chair 1 to move.
    datong.before = [](leftseat::Table& t) {
        dt::StatusPlay s;
        s.hand = {0x01, 0x11, 0x21, 0x03, 0x13};
        s.current = 1;
        t.snapshot(102, dt::statusPlay(s));
    };
    datong.result = [](leftseat::Table& t) {
        dt::Balance b;
        // No points: the table shows the other side's points as one sum.
        b.bomb[1] = 7654;
        b.bonus[1] = 6543;
        b.total[1] = 98765;
        b.room[1] = 87654;
        firstOut(b.order);
        t.play(111, dt::balance(b));
    };
    // Three figures are listed because this table shows bomb, bonus and total for each seat; the
    // families below list the total alone.
    datong.figures = {"7654", "6543", "98765"};
    add(forRooms(datong, {"87654"}));

    // Both kinds take the same balance record under the same number, so the lambda needs nothing
    // from the loop; only the name and the kind differ.
    for (uint16_t kind : {80, 39}) {
        leftseat::Case sk = named(kind == 80 ? "SK's balance" : "DoubleBuckle's balance", kind);
        sk.result = [](leftseat::Table& t) {
            qmtest::sk::Balance b;
            // Points, bonus and score get different values so that none can pass for the total,
            // 98765, when the texts are searched.
            b.points[1] = 4321;
            b.bonus[1] = 6543;
            b.score[1] = 7654;
            b.total[1] = 98765;
            b.roomTotal[1] = 87654;
            firstOut(b.order);
            t.play(108, qmtest::sk::balance(b));
        };
        sk.figures = {"98765"};
        add(forRooms(sk, {"87654"}));
    }

    leftseat::Case k510 = named("510K's balance", 45);
    k510.result = [](leftseat::Table& t) {
        qmtest::k510::Balance b;
        b.collected[1] = 4321;
        b.total[1] = 98765;
        // The coins are the friend room's extra figure here, where the other families have a room
        // total. This record is sent with no finishing order.
        b.coins[1] = 87654;
        t.play(116, qmtest::k510::balance(b));
    };
    k510.figures = {"98765"};
    add(forRooms(k510, {"87654"}));

    leftseat::Case djt = named("DJT's balance", 53);
    djt.result = [](leftseat::Table& t) {
        qmtest::djt::Balance b;
        b.score[1] = 4321;
        // 98765 and 87654 share no run that would let one be found inside the other, so each
        // search answers for its own field.
        b.total[1] = 98765;
        b.roomTotal[1] = 87654;
        firstOut(b.order);
        t.play(111, qmtest::djt::balance(b));
    };
    djt.figures = {"98765"};
    add(forRooms(djt, {"87654"}));

    leftseat::Case lb = named("LiangBang's balance", 47);
    lb.result = [](leftseat::Table& t) {
        qmtest::liangbang::Balance b;
        b.points[1] = 4321;
        b.bonus[1] = 6543;
        b.total[1] = 98765;
        // Listed for the friend room only, through forRooms below.
        b.roomScore[1] = 87654;
        firstOut(b.order);
        t.play(109, qmtest::liangbang::balance(b));
    };
    lb.figures = {"98765"};
    add(forRooms(lb, {"87654"}));
    return out;
}

// Registers twelve cases, a plain and a friend room for each of six kinds: 69, 80, 39, 45, 53 and
// 47.
const leftseat::Register kClimbing{all()};

} // namespace
