// The third mahjong group's kinds over the comparison: the live states its tables have (the start's dice,
// the deal, family A's opened tile, the own turn with a tile raised, another chair's discard with a peng
// offered, the result; DadAr's bao bids and magic choice) and the snapshot of every status its families
// number, with the records a server of the family writes.
#include "tests/snapshot_over_play/mahjong_hand.h"
#include "tests/snapshot_over_play/snapshot_over_play.h"
#include "tests/support/mj_third_records.h"

namespace snapplay {
namespace {

namespace srv = qmtest::mj3;
using srv::Fam;
using srv::S;
using Bytes = std::vector<uint8_t>;

const Bytes kDeal13 = {0x01, 0x02, 0x03, 0x11, 0x12, 0x13, 0x15, 0x15, 0x21, 0x22, 0x23, 0x31, 0x33};

struct ThirdKind {
    uint16_t kind;
    Fam fam;
    srv::End end;
    bool longYou;
};

bool Feed(Table& t, Fam f, S s, const Bytes& record) { return t.play(srv::sub(f, s), record); }

// No configuration and a base score of 0: the times and the base score are the room's, kept across a
// snapshot that does not carry them, so the live table is driven with the fresh table's.
void Start(Table& t, const ThirdKind& k, uint16_t banker) {
    Feed(t, k.fam, S::Start, srv::gameStart(k.fam, {.cell = 0, .banker = banker, .magic = 0x35, .gold = 0x35}));
}

// The start, the deal drawn to its end and, in family A, the opened tile.
void Deal(Table& t, const ThirdKind& k, uint16_t banker, const Bytes& own) {
    Start(t, k, banker);
    t.advance(3.0);
    Feed(t, k.fam, S::StartSend, srv::startSend(own));
    t.advance(12.0);
    if (k.fam == Fam::A) {
        Feed(t, k.fam, S::OpenCard, {});
        t.advance(3.0);
    }
}

void Play(Table& t, const ThirdKind& k, uint16_t banker) {
    Bytes own = kDeal13;
    if (banker == 0) own.push_back(0x29);
    Deal(t, k, banker, own);
    std::array<uint8_t, 4> counts{13, 13, 13, 13};
    counts[banker] = 14;
    Feed(t, k.fam, S::StartOut, srv::startOut(banker, counts, own, k.longYou, 0x36));
    t.advance(2.0);
}

std::vector<LiveState> Lives(const ThirdKind& k) {
    std::vector<LiveState> lives = {
        {"the start's dice rolling",
         [k](Table& t) {
             Start(t, k, 1);
             t.advance(0.3);
         }},
        {"the deal running",
         [k](Table& t) {
             Start(t, k, 1);
             t.advance(3.0);
             Feed(t, k.fam, S::StartSend, srv::startSend(kDeal13));
             t.advance(0.5);
         }},
        {"the own turn, a tile raised",
         [k](Table& t) {
             Play(t, k, 0);
             RaiseOwnTile(t, 4);
         }},
        {"chair 1's discard, a peng offered",
         [k](Table& t) {
             Play(t, k, 1);
             Feed(t, k.fam, S::OutCard, srv::outCard(k.fam, 1, 0x15, 0));
             Feed(t, k.fam, S::OperateNotify, srv::operateNotify(srv::kNone, 0x08, 0x15, 0));
             t.advance(0.5);
         }},
        {"the own trustee on, chair 1's turn",
         [k](Table& t) {
             Play(t, k, 1);
             Feed(t, k.fam, S::Trustee, srv::trustee(0, true));
             t.advance(0.5);
         }},
        {"the result shown",
         [k](Table& t) {
             Play(t, k, 1);
             srv::GameEndRecord e;
             e.provider = 1;
             e.score[0] = -8;
             e.score[1] = 8;
             e.gold[0] = -8;
             e.gold[1] = 8;
             e.flags[1] = 1;
             e.hands[1] = kDeal13;
             Feed(t, k.fam, S::GameEnd, srv::gameEnd(k.end, e));
             t.advance(5.0);
         }},
    };
    if (k.fam == Fam::A)
        lives.push_back({"the opened tile's dice rolling", [k](Table& t) {
                             Start(t, k, 1);
                             t.advance(3.0);
                             Feed(t, k.fam, S::StartSend, srv::startSend(kDeal13));
                             t.advance(12.0);
                             Feed(t, k.fam, S::OpenCard, {});
                             t.advance(0.3);
                         }});
    if (k.fam == Fam::Z) {
        lives.push_back({"the own bao bid open", [k](Table& t) {
                             Deal(t, k, 0, kDeal13);
                             Feed(t, k.fam, S::StartBao, srv::startBao(0));
                             t.advance(0.5);
                         }});
        lives.push_back({"chair 1 bidding, the notice shown", [k](Table& t) {
                             Deal(t, k, 0, kDeal13);
                             Feed(t, k.fam, S::StartBao, srv::startBao(1));
                             t.advance(0.5);
                         }});
        lives.push_back({"the own magic choice open", [k](Table& t) {
                             Deal(t, k, 0, kDeal13);
                             // Mode 0, as on a fresh table: the mode is kept into the next hands
                             // (a hand nobody bids in plays by the mode before), so a record that
                             // names none reads by it.
                             Feed(t, k.fam, S::StartSetMagic, srv::startSetMagic(0, 4));
                             t.advance(0.5);
                         }});
    }
    return lives;
}

std::vector<Snapshot> Snapshots(const ThirdKind& k) {
    const Fam f = k.fam;
    const uint8_t replace = f == Fam::A ? 104 : 103;
    const uint8_t play = f == Fam::A ? 105 : 104;
    srv::Scene dice;
    dice.banker = 1;
    dice.sendDone = 0;
    dice.magic = dice.gold = dice.open = 0x35;
    srv::Scene deal = dice;
    deal.own = kDeal13;
    srv::Scene flowers = deal;
    flowers.sendDone = 1;
    flowers.replace = 1;
    flowers.left = 80;
    flowers.flowers[1] = {0x41};
    srv::Scene turn;
    turn.baoUser = 2;
    turn.baoResult = 5;
    turn.banker = 0;
    turn.current = 0;
    turn.magic = turn.gold = turn.open = 0x35;
    turn.own = kDeal13;
    turn.own.push_back(0x29);
    turn.counts = {14, 13, 13, 13};
    turn.left = 80;
    turn.discards[2] = {0x27};
    turn.elapsedMs = 3000;
    srv::Scene offer = turn;
    offer.banker = 1;
    offer.current = srv::kNone;
    offer.own = kDeal13;
    offer.counts = {13, 13, 13, 13};
    offer.outUser = 1;
    offer.outCard = 0x15;
    offer.actionMask = 0x08;
    offer.actionCard = 0x15;
    std::vector<Snapshot> snaps = {
        {"free", 0, srv::statusFree(true, false)},
        {"the own turn", play, srv::statusPlay(f, turn)},
        {"the dice, not yet acknowledged", 101, srv::statusSice(f, dice)},
        {"the deal, not yet acknowledged", 102, srv::statusSend(f, deal)},
        {"the flowers replaced", replace, srv::statusReplace(f, flowers)},
        {"chair 1's discard, a peng offered", play, srv::statusPlay(f, offer)},
    };
    if (f == Fam::A) snaps.push_back({"the opened tile's dice", 103, srv::statusSend(f, deal)});
    if (f == Fam::Z) {
        srv::Scene bid = flowers;
        bid.current = 0;
        snaps.push_back({"the own bao bid", 105, srv::statusBao(bid)});
        srv::Scene magic = flowers;
        magic.baoUser = 0;
        magic.baoResult = 2;
        snaps.push_back({"the own magic choice", 106, srv::statusMagic(magic)});
    }
    return snaps;
}

const ThirdKind kKinds[] = {
    {60, Fam::A, srv::End::ShengZhou, false}, // ShengZhou
    {71, Fam::A, srv::End::ShengZhou, false}, // RiriDi
    {67, Fam::Z, srv::End::DadAr, false},     // DadAr
    {83, Fam::C, srv::End::RazevUrud, false}, // RazevUrud
    {84, Fam::C, srv::End::LongYou, true},    // LongYou
};

// Each kind for the player at chair 0 and for a looker watching it.
std::vector<KindCases> Cases() {
    std::vector<KindCases> all;
    for (bool looker : {false, true})
        for (const ThirdKind& k : kKinds)
            all.push_back({k.kind, 4, Lives(k), Snapshots(k), looker});
    return all;
}

Register cases{Cases()};

} // namespace
} // namespace snapplay
