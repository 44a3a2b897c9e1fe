// The template mahjong group in the snapshot-over-play comparison: XiangShan (51), ZidAzo (52), RirOdaz
// (37), RaroRuz (43, at four and at three), ZivIzed (44), RereZa (38) and RiviViro (41). Each kind's live states are the dice
// rolling, the deal running, the own turn with a tile raised, another chair's discard with a peng offered
// to the player, and the result shown; its snapshots are the free table and every status of a hand its
// server sends, with the own row filled and the other chairs' rows zero. The kinds differ in their
// records only: one table of each kind's builders drives them all.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/app_modules.h"
#include "engine/node.h"
#include "games/mahjong/raroruz/raroruz_mj_game_logic.h"
#include "games/mahjong/table/mj_table.h"
#include "tests/snapshot_over_play/snapshot_over_play.h"
#include "tests/support/game_server_fixture.h"
#include "tests/support/kind_table.h"
#include "tests/support/mahjong_records.h"
#include "tests/support/mj_raroruz_records.h"
#include "tests/support/mj_rereza_records.h"
#include "tests/support/mj_rirodaz_records.h"
#include "tests/support/mj_riviviro_records.h"
#include "tests/support/mj_zidazo_records.h"
#include "tests/support/mj_zivized_records.h"

namespace {

namespace mj = qmtest::mj;
namespace zd = qmtest::mj_zidazo;
namespace zv = qmtest::mj_zivized;
namespace xj = qmtest::xj;
using Bytes = std::vector<uint8_t>;
using Counts = std::array<uint8_t, 4>;
using snapplay::KindCases;
using snapplay::LiveState;
using snapplay::Snapshot;
using snapplay::Table;

constexpr uint8_t kPeng = 0x08;
constexpr uint8_t kMagic = 0x37;
// The tile chair 1 discards and the player may peng: he holds two.
constexpr uint8_t kOffered = 0x15;

// The own hand of `tiles` (13, or 16 where hands are of sixteen), one more for the banker.
Bytes OwnHand(int tiles, bool banker) {
    Bytes hand = {0x11, 0x12, 0x13, 0x15, 0x15, 0x21, 0x22, 0x23, 0x31, 0x31, 0x05, 0x06, 0x07};
    if (tiles == 16) hand.insert(hand.end(), {0x24, 0x25, 0x26});
    if (banker) hand.push_back(0x29);
    return hand;
}

Counts DealtCounts(int tiles, uint16_t banker, uint16_t chairs = 4) {
    Counts counts{};
    for (uint16_t c = 0; c < chairs; ++c)
        counts[c] = static_cast<uint8_t>(c == banker ? tiles + 1 : tiles);
    return counts;
}

// The base score is the room's, kept across hands, and the snapshots of these kinds do not carry it: the
// starts of the live states name the one a fresh table holds before its configuration, 0 (the first eight
// bytes of every start of the group).
Bytes RoomBaseScore(Bytes start) {
    for (size_t i = 0; i < 8 && i < start.size(); ++i)
        start[i] = 0;
    return start;
}

// How one kind's server words a hand.
struct Wire {
    uint16_t kind = 0;
    uint16_t chairs = 4;
    int tiles = 13;
    uint16_t startSub = 101, dealSub = 102; // RereZa numbers its subs from 100
    std::function<Bytes(uint16_t banker)> start;
    std::function<Bytes(uint16_t current, Counts counts, const Bytes& own)> startOut;
    std::function<Bytes()> offer; // sub 106: the peng of kOffered for the player
    std::function<Bytes()> end;   // sub 109: a drawn hand
    std::function<Bytes(uint16_t chair, bool on)> trustee = [](uint16_t chair, bool on) {
        return mj::trustee(chair, on); // sub 114
    };
    std::vector<Snapshot> snapshots;
    std::vector<LiveState> ownLives; // the kind's own, after the group's
};

// A drawn hand's end in a kind's end record.
template <class End, class Write> std::function<Bytes()> DrawnEnd(Write write) {
    return [write] {
        End e;
        e.endKind = 1;
        return write(e);
    };
}

// The free table and the statuses 101 to 104 of a hand, in that order.
std::vector<Snapshot> HandSnapshots(Bytes free, Bytes dice, Bytes deal, Bytes flower, Bytes play) {
    return {{"free", 0, std::move(free)},
            {"dice", 101, std::move(dice)},
            {"deal", 102, std::move(deal)},
            {"flower", 103, std::move(flower)},
            {"play", 104, std::move(play)}};
}

mjcore::MJTableBase* TableOf(Table& t) { return dynamic_cast<mjcore::MJTableBase*>(t.sink()); }

void Deal(Table& t, const Wire& w, uint16_t banker) {
    t.play(w.startSub, RoomBaseScore(w.start(banker)));
    t.play(w.dealSub, w.dealSub == 101 ? xj::startSend(OwnHand(w.tiles, banker == 0))
                                       : mj::startSend(OwnHand(w.tiles, banker == 0)));
}

void Play(Table& t, const Wire& w, uint16_t banker) {
    Deal(t, w, banker);
    t.play(103, w.startOut(banker, DealtCounts(w.tiles, banker, w.chairs), OwnHand(w.tiles, banker == 0)));
}

std::vector<LiveState> Lives(const Wire& w) {
    std::vector<LiveState> lives = {
        {"the dice rolling",
         [w](Table& t) {
             t.play(w.startSub, RoomBaseScore(w.start(1)));
             t.advance(0.3);
         }},
        {"the deal running",
         [w](Table& t) {
             Deal(t, w, 1);
             t.advance(1.2);
         }},
        {"the own turn, a tile raised",
         [w](Table& t) {
             Play(t, w, 0);
             mjcore::MJTableBase* table = TableOf(t);
             gx::Node* slot = table ? table->HandSlot(0, 3) : nullptr;
             if (!slot) return;
             const gx::Size size = slot->getContentSize();
             const gx::Vec2 at = slot->convertToWorldSpace({size.width / 2, size.height / 2});
             t.tapAt(at.x, at.y);
         }},
        {"a peng offered on chair 1's discard",
         [w](Table& t) {
             Play(t, w, 1);
             t.play(104, mj::outCard(1, kOffered, 0));
             t.play(106, w.offer());
         }},
        {"the own trustee on, chair 1 to play",
         [w](Table& t) {
             Play(t, w, 1);
             t.play(114, w.trustee(0, true));
         }},
        {"the result shown",
         [w](Table& t) {
             Play(t, w, 1);
             t.play(109, w.end());
             t.advance(4);
         }},
    };
    lives.insert(lives.end(), w.ownLives.begin(), w.ownLives.end());
    return lives;
}

// A hand of the template's snapshots: banker 2, the own row as dealt, chair 3 to play its first tile.
mj::Snapshot TemplateHand(int tiles) {
    mj::Snapshot s;
    s.showBaseScore = true;
    s.banker = 2;
    s.dice = {3, 4, 5, 6};
    s.ownHand = OwnHand(tiles, false);
    s.flowerChair = 2;
    s.leftCount = 80;
    s.flowers[2] = {0x41};
    s.current = 3;
    s.handCount = DealtCounts(tiles, 3);
    s.discards[2] = {0x19};
    s.elapsedMs = 3000;
    return s;
}

mj::Snapshot Playing(int tiles) {
    mj::Snapshot s = TemplateHand(tiles);
    s.flowerChair = mj::kNone;
    return s;
}

std::vector<Wire> AllWires() {
    const mj::Snapshot hand = TemplateHand(13);
    const mj::Snapshot play = Playing(13);
    const Bytes free = mj::statusFree(true, false);
    auto templateOffer = [] { return mj::operateNotify(mj::kNone, kPeng, kOffered, 0); };
    auto templateOut = [](uint16_t current, Counts counts, const Bytes& own) {
        return mj::startOut(current, counts, own, {});
    };
    auto templateEnd = DrawnEnd<mj::GameEnd>([](const mj::GameEnd& e) { return mj::gameEnd(e); });

    std::vector<Wire> wires;
    {
        Wire w;
        w.kind = 51; // XiangShan
        w.start = [](uint16_t banker) { return mj::gameStart(10, false, banker, 255, {1, 2, 3, 4}, 0, 1); };
        w.startOut = templateOut;
        w.offer = templateOffer;
        w.end = templateEnd;
        w.snapshots = HandSnapshots(free, mj::statusDice(hand), mj::statusDeal(hand), mj::statusFlower(hand),
                                    mj::statusPlay(play));
        wires.push_back(w);
    }
    {
        Wire w;
        w.kind = 52; // ZidAzo
        w.start = [](uint16_t banker) { return zd::gameStart(10, banker, kMagic, 255, {1, 2, 3, 4}); };
        w.startOut = templateOut;
        w.offer = templateOffer;
        w.end = DrawnEnd<zd::GameEnd>([](const zd::GameEnd& e) { return zd::gameEnd(e); });
        // Chair 1 has won on chair 2's discard and the lucky tiles are out.
        zd::StatusLucky lucky;
        lucky.showBaseScore = true;
        lucky.dice = {3, 4, 5, 6};
        lucky.banker = 2;
        lucky.magic = kMagic;
        lucky.left = 50;
        lucky.huKind[1] = 1;
        lucky.outChair = 2;
        lucky.outTile = 0x19;
        lucky.discards[2] = {0x19};
        lucky.hands[0] = OwnHand(13, false);
        lucky.hands[1] = {0x11, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x19, 0x21, 0x22, 0x23};
        lucky.luckyOver = 1;
        lucky.luckyCount = 2;
        lucky.lucky[0] = 0x11;
        lucky.lucky[1] = 0x25;
        w.snapshots = HandSnapshots(free, zd::statusDice(hand, kMagic), zd::statusDeal(hand, kMagic),
                                    zd::statusFlower(hand, kMagic), zd::statusPlay(play, kMagic));
        w.snapshots.push_back({"lucky", 105, zd::statusLucky(lucky)});
        w.ownLives = {{"the lucky tiles out after chair 2's win on the own discard", [w](Table& t) {
                           Play(t, w, 0);
                           t.play(104, mj::outCard(0, 0x29, 13));
                           mj::HuResult h;
                           h.provider = 0;
                           h.tile = 0x29;
                           h.flags[2] = 0x01;
                           h.hands[2] = Bytes(14, 0x33);
                           t.play(108, zd::huResult(h, {}));
                           t.play(121, zd::startLucky(50, 2, 0x11, 0x25));
                           t.advance(1);
                       }}};
        wires.push_back(w);
    }
    {
        Wire w;
        w.kind = 37; // RirOdaz
        w.start = [](uint16_t banker) { return mj::rirOdazGameStart(banker, kMagic); };
        w.startOut = templateOut;
        w.offer = templateOffer;
        w.end = DrawnEnd<mj::RirOdazEnd>([](const mj::RirOdazEnd& e) { return mj::rirOdazGameEnd(e); });
        w.snapshots = HandSnapshots(free, mj::rirOdazStatusDice(hand, kMagic), mj::rirOdazStatusDeal(hand, kMagic), mj::rirOdazStatusFlower(hand, kMagic),
                                    mj::rirOdazStatusPlay(play, kMagic));
        wires.push_back(w);
    }
    {
        Wire w;
        w.kind = 43; // RaroRuz
        w.start = [](uint16_t banker) { return mj::raroRuzGameStart(banker, 0, mj::kNone, kMagic); };
        w.startOut = templateOut;
        w.offer = templateOffer;
        w.end = DrawnEnd<mj::RaroRuzEnd>([](const mj::RaroRuzEnd& e) { return mj::raroRuzGameEnd(e); });
        const mj::RaroRuzSeats seats{0, mj::kNone, kMagic};
        w.snapshots = HandSnapshots(Bytes{1, 0, 0, 0}, mj::raroRuzStatusDice(hand, seats), mj::raroRuzStatusDeal(hand, seats), mj::raroRuzStatusFlower(hand, seats),
                                    mj::raroRuzStatusPlay(play, seats));
        wires.push_back(w);
    }
    {
        // RaroRuz at three: the live hands face chair 2, the snapshots chair 1, so that the snapshot moves
        // the places (and the seats with them) back to where a fresh table has them.
        Wire w = wires.back();
        w.chairs = 3;
        w.start = [](uint16_t banker) {
            return mj::raroRuzGameStart(banker, mahjong::CRaroRuzMJGameLogic::GetEmptyWindPos(banker, 2, 3), 2, kMagic);
        };
        mj::Snapshot three = hand;
        three.current = 1;
        three.handCount = DealtCounts(13, 1, 3);
        mj::Snapshot threePlay = three;
        threePlay.flowerChair = mj::kNone;
        const mj::RaroRuzSeats seats{mahjong::CRaroRuzMJGameLogic::GetEmptyWindPos(2, 1, 3), 1, kMagic};
        // No free snapshot: it names no facing chair, so a table keeps the places of its last hand through
        // it, where a fresh one has the first layout's.
        w.snapshots = {{"dice", 101, mj::raroRuzStatusDice(three, seats)},
                       {"deal", 102, mj::raroRuzStatusDeal(three, seats)},
                       {"flower", 103, mj::raroRuzStatusFlower(three, seats)},
                       {"play", 104, mj::raroRuzStatusPlay(threePlay, seats)}};
        wires.push_back(w);
    }
    {
        Wire w;
        w.kind = 44; // ZivIzed
        w.tiles = 16;
        w.start = [](uint16_t banker) { return zv::gameStart(10, false, banker, 0x05, 255, {1, 2, 3, 4}); };
        w.startOut = [](uint16_t current, Counts counts, const Bytes& own) {
            return zv::startOut(current, counts, own, {});
        };
        w.offer = templateOffer;
        w.end = DrawnEnd<zv::GameEnd>([](const zv::GameEnd& e) { return zv::gameEnd(e); });
        zv::Snapshot s;
        s.showBaseScore = true;
        s.banker = 2;
        s.dice = {3, 4, 5, 6};
        s.opened = 0x05;
        s.ownHand = OwnHand(16, false);
        s.flowerChair = 2;
        s.leftCount = 70;
        s.flowers[2] = {0x41};
        s.current = 3;
        s.handCount = DealtCounts(16, 3);
        s.discards[2] = {0x19};
        s.elapsedMs = 3000;
        zv::Snapshot p = s;
        p.flowerChair = zv::kNone;
        w.snapshots = HandSnapshots(free, zv::statusDice(s), zv::statusDeal(s), zv::statusFlower(s),
                                    zv::statusPlay(p));
        wires.push_back(w);
    }
    {
        Wire w;
        w.kind = 38; // RereZa
        w.startSub = 100;
        w.dealSub = 101;
        w.start = [](uint16_t banker) {
            xj::Start s;
            s.banker = banker;
            s.magic[0] = kMagic;
            return xj::gameStart(s);
        };
        w.startOut = [](uint16_t current, Counts counts, const Bytes& own) {
            return xj::startOut(current, 0, counts, own, {}, 0);
        };
        w.offer = [] { return xj::operateNotify(0, kPeng, kOffered, 0); };
        w.trustee = [](uint16_t chair, bool on) { return xj::trustee(chair, on); };
        w.end = DrawnEnd<xj::End>([](const xj::End& e) { return xj::gameEnd(e); });
        xj::Snapshot s;
        s.banker = 2;
        s.dice = {3, 4, 5, 6};
        s.magic[0] = kMagic;
        s.ownHand = OwnHand(13, false);
        s.flowerChair = 2;
        s.leftCount = 80;
        s.flowers[2] = {0x41};
        s.current = 3;
        s.handCount = DealtCounts(13, 3);
        s.discards[2] = {0x19};
        s.elapsedMs = 3000;
        xj::Snapshot p = s;
        p.flowerChair = xj::kNone;
        w.snapshots = HandSnapshots(xj::statusFree(1, true, true), xj::statusDice(s), xj::statusDeal(s), xj::statusFlower(s),
                                    xj::statusPlay(p));
        wires.push_back(w);
    }
    {
        Wire w;
        w.kind = 41; // RiviViro
        w.start = [](uint16_t banker) { return mj::ykGameStart(banker, kMagic); };
        w.startOut = [](uint16_t current, Counts counts, const Bytes& own) {
            return mj::ykStartOut(current, 0, 0, counts, own);
        };
        w.offer = [] { return mj::ykOperateNotify(mj::kNone, kPeng, kOffered, 0); };
        w.end = DrawnEnd<mj::YKEnd>([](const mj::YKEnd& e) { return mj::ykGameEnd(e); });
        w.snapshots = {{"free", 0, free},
                       {"dice", 101, mj::ykStatusDice(hand, kMagic)},
                       {"deal", 102, mj::ykStatusDeal(hand, kMagic)},
                       {"play", 103, mj::ykStatusPlay(play, kMagic, 0)}};
        wires.push_back(w);
    }
    return wires;
}

std::vector<KindCases> AllCases() {
    std::vector<KindCases> cases;
    for (const Wire& w : AllWires())
        for (bool looker : {false, true}) {
            KindCases k;
            k.kind = w.kind;
            k.chairs = w.chairs;
            k.lives = Lives(w);
            k.snapshots = w.snapshots;
            k.looker = looker;
            cases.push_back(k);
        }
    return cases;
}

const snapplay::Register kMahjongTemplate{AllCases()};

// A live state or a snapshot a kind's table refused would hold a fresh table against a fresh table: each
// live state reaches what it is named for, and a fresh table takes each snapshot.
class MahjongTemplateLives : public qmtest::GameServerTest {
protected:
    void SetUp() override {
        GameServerTest::SetUp();
        registerAppModules();
    }
};

TEST_F(MahjongTemplateLives, EachLiveStateReachesWhatItIsNamedForAndEachSnapshotIsTaken) {
    for (const Wire& w : AllWires()) {
        const std::vector<LiveState> lives = Lives(w);
        for (size_t i = 0; i < lives.size(); ++i) {
            SCOPED_TRACE(std::to_string(w.kind) + ": " + lives[i].name);
            qmtest::KindTable kt(m_stage);
            ASSERT_NE(kt.open(w.kind, false, {w.chairs}), nullptr);
            Table table(m_stage, kt);
            lives[i].drive(table);
            const mjcore::MJTableBase* t = TableOf(table);
            ASSERT_NE(t, nullptr);
            switch (i) {
            case 0: EXPECT_EQ(t->GameStatus(), 101); break;
            case 1:
                EXPECT_EQ(t->GameStatus(), 102);
                EXPECT_EQ(t->HandCount(0), w.tiles);
                break;
            case 2:
                EXPECT_NE(t->SelectedSlot(), -1);
                EXPECT_TRUE(t->TouchCardEnabled());
                break;
            case 3:
                EXPECT_EQ(t->OutCard(), kOffered);
                EXPECT_NE(t->ClockId(), 0);
                break;
            case 4: EXPECT_TRUE(t->OwnTrustee()); break;
            case 5: EXPECT_TRUE(t->ResultPanel() && t->ResultPanel()->isVisible()); break;
            default: EXPECT_EQ(t->GameStatus(), 105) << "ZidAzo's lucky tiles"; break;
            }
            kt.close();
        }
        for (const Snapshot& snapshot : w.snapshots) {
            SCOPED_TRACE(std::to_string(w.kind) + ": snapshot " + snapshot.name);
            qmtest::KindTable kt(m_stage);
            ASSERT_NE(kt.open(w.kind, false, {w.chairs}), nullptr);
            Table table(m_stage, kt);
            EXPECT_TRUE(table.snapshot(snapshot.status, snapshot.record));
            const mjcore::MJTableBase* t = TableOf(table);
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->GameStatus(), snapshot.status);
            kt.close();
        }
    }
}

} // namespace
