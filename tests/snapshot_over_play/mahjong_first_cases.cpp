// The first mahjong group's kinds over the comparison: the live states its tables have (the start's dice,
// the deal, the own turn with a tile raised, another chair's discard with a peng offered, the hand's win,
// the result; RediZovu's question before a third peng from one player) and the snapshot of every status
// its games number, with the records each game's server writes.
#include "tests/snapshot_over_play/mahjong_hand.h"
#include "tests/snapshot_over_play/snapshot_over_play.h"
#include "tests/support/mj_first_records.h"

namespace snapplay {
namespace {

namespace srv = qmtest::mjf;
using srv::Game;
using Bytes = std::vector<uint8_t>;

// The hand of the game's length less one, with the banker's extra tile when `banker`.
Bytes Own(Game g, bool banker) {
    Bytes hand = {0x01, 0x02, 0x03, 0x11, 0x12, 0x13, 0x15, 0x15, 0x15, 0x21, 0x22, 0x23, 0x05};
    if (g == Game::PingYang) hand.insert(hand.end(), {0x06, 0x07, 0x08});
    if (banker) hand.push_back(0x29);
    return hand;
}

uint8_t PlayStatus(Game g) { return g == Game::RerUdo ? 103 : 104; }

// No configuration and a base score of 0: the times and the base score are the room's, kept across a
// snapshot that does not carry them, so the live table is driven with the fresh table's.
void Start(Table& t, Game g, uint16_t banker) {
    srv::Start s;
    s.baseScore = 0;
    s.banker = banker;
    s.magic = g == Game::DuQiao ? 255 : 0x05;
    t.play(101, srv::gameStart(g, s));
}

void Play(Table& t, Game g, uint16_t banker) {
    Start(t, g, banker);
    t.advance(3.0);
    const Bytes own = Own(g, banker == 0);
    t.play(102, srv::startSend(own));
    t.advance(12.0);
    t.play(103, srv::startOut(g, srv::dealtStartOut(g, banker, own)));
    t.advance(2.0);
}

// The own chair 0 pengs `tile` discarded by `provider`, then discards its first tile.
void Peng(Table& t, Game g, uint16_t provider, uint8_t tile, uint8_t weaveIndex) {
    t.play(104, srv::outCard(g, provider, tile, 0));
    t.play(107, srv::operateResult(g, 0, provider, 0x08, tile, weaveIndex));
    auto* mj = dynamic_cast<mjcore::MJTableBase*>(t.sink());
    t.play(104, srv::outCard(g, 0, mj ? mj->OwnHand()[0] : 0x01, 0));
}

std::vector<LiveState> Lives(Game g) {
    std::vector<LiveState> lives = {
        {"the start's dice rolling",
         [g](Table& t) {
             Start(t, g, 1);
             t.advance(0.3);
         }},
        {"the deal running",
         [g](Table& t) {
             Start(t, g, 1);
             t.advance(3.0);
             t.play(102, srv::startSend(Own(g, false)));
             t.advance(0.5);
         }},
        {"the own turn, a tile raised",
         [g](Table& t) {
             Play(t, g, 0);
             RaiseOwnTile(t, 4);
         }},
        {"chair 1's discard, a peng offered",
         [g](Table& t) {
             Play(t, g, 1);
             t.play(104, srv::outCard(g, 1, 0x15, 0));
             t.play(106, srv::operateNotify(g, srv::kNone, 0x08, 0x15, 0));
             t.advance(0.5);
         }},
        {"the own trustee on, chair 1's turn",
         [g](Table& t) {
             Play(t, g, 1);
             t.play(114, srv::trustee(0, true));
             t.advance(0.5);
         }},
        {"chair 2's win shown",
         [g](Table& t) {
             Play(t, g, 1);
             t.play(104, srv::outCard(g, 1, 0x29, 0));
             srv::Hu h;
             h.provider = 1;
             h.tile = 0x29;
             h.flags[2] = 1;
             h.hands[2] = Own(g, true);
             t.play(108, srv::huResult(g, h));
             t.advance(1.0);
         }},
        {"the result shown",
         [g](Table& t) {
             Play(t, g, 1);
             srv::End e;
             e.provider = 1;
             e.flags[2] = 1;
             e.hands[2] = Own(g, true);
             e.score = {-8, -8, 24, -8};
             t.play(109, srv::gameEnd(g, e));
             t.advance(5.0);
         }},
    };
    if (g == Game::RediZovu)
        lives.push_back({"the question before a third peng from chair 3", [g](Table& t) {
                             Play(t, g, 1);
                             t.play(104, srv::outCard(g, 1, 0x31, 0));
                             Peng(t, g, 3, 0x21, 0);
                             Peng(t, g, 3, 0x23, 1);
                             t.advance(2.0); // the pengs' effects played out
                             t.play(104, srv::outCard(g, 3, 0x25, 0));
                             t.play(106, srv::operateNotify(g, srv::kNone, 0x08, 0x25, 0));
                             t.tap("BtnPeng");
                         }});
    return lives;
}

std::vector<Snapshot> Snapshots(Game g) {
    srv::Snap dice;
    dice.banker = 1;
    dice.magic = g == Game::DuQiao ? 255 : 0x05;
    srv::Snap deal = dice;
    deal.own = Own(g, false);
    srv::Snap flowers = deal;
    flowers.done = true;
    flowers.left = 60;
    flowers.flowerUser = 1;
    const uint8_t dealt = static_cast<uint8_t>(srv::handOf(g) - 1);
    flowers.counts = {dealt, static_cast<uint8_t>(dealt + 1), dealt, dealt};
    srv::Snap turn = dice;
    turn.banker = 0;
    turn.current = 0;
    turn.done = true;
    turn.left = 60;
    turn.own = Own(g, true);
    turn.counts = {static_cast<uint8_t>(dealt + 1), dealt, dealt, dealt};
    turn.discards[2] = {0x27, 0x28};
    turn.elapsedMs = 3000;
    srv::Snap offer = turn;
    offer.banker = 1;
    offer.current = srv::kNone;
    offer.own = Own(g, false);
    offer.counts = {dealt, dealt, dealt, dealt};
    offer.outUser = 1;
    offer.outCard = 0x15;
    offer.offerMask = 0x08;
    offer.offerCard = 0x15;
    std::vector<Snapshot> snaps = {
        {"free", 0, srv::statusFree(g, true, false)},
        {"the own turn", PlayStatus(g), srv::statusPlay(g, turn)},
        {"the dice, not yet acknowledged", 101, srv::statusDice(g, dice)},
        {"the deal, not yet acknowledged", 102, srv::statusDeal(g, deal)},
        {"chair 1's discard, a peng offered", PlayStatus(g), srv::statusPlay(g, offer)},
    };
    if (g == Game::RerUdo) {
        srv::Snap won = turn;
        won.banker = 1;
        won.huFlags[2] = 0x01;
        won.provider = 1;
        won.huCard = 0x05;
        won.hands[2] = {0x01, 0x02, 0x03, 0x05, 0x05, 0x11, 0x12, 0x13, 0x15, 0x15, 0x15, 0x21, 0x22, 0x23};
        snaps.push_back({"chair 2's win shown", 104, srv::statusResult(won)});
    } else {
        snaps.push_back({"the flowers", 103, srv::statusFlower(g, flowers)});
    }
    return snaps;
}

// Each kind for the player at chair 0 and for a looker watching it.
std::vector<KindCases> Cases() {
    std::vector<KindCases> all;
    for (bool looker : {false, true})
        for (Game g : srv::kGames)
            all.push_back({srv::kindOf(g), 4, Lives(g), Snapshots(g), looker});
    return all;
}

Register cases{Cases()};

} // namespace
} // namespace snapplay
