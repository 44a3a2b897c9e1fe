#pragma once
// The landlord table as the world's game server runs it: a seeded deal of one deck, calls in turn, the
// landlord's bottom cards, plays in turn checked against the cards to beat, and the result. One chair is
// the client's; the two others are played by the table itself. Every step answers with the main-200
// records (tools/world/land_records.h) the client is to receive, in order. No sockets, no threads: the
// world feeds it what the client sent and forwards what it returns. In calling mode 1 a chair calls the
// landlord (or not), and once one has, the two others decide in turn whether to snag it from him; every
// snag doubles the multiple and the last to snag is the landlord.
//
//     qmtest::land::WorldTable table(/*human=*/1, /*seed=*/7);
//     send(table.start());                       // configuration, the deal, the first calls
//     auto reply = table.call(1, 3);             // the client's call
//     auto reply = table.play(1, {0x03});        // refused when it is no play or does not beat
#include <cstdint>
#include <string>
#include <vector>

#include "tools/world/land_records.h"

namespace qmtest::land {

// A play's shape: its kind, the rank that orders plays of one kind, and its size.
struct PlayShape {
    enum Kind {
        Invalid,
        Single,
        Pair,
        Triple,
        TripleSingle,
        TriplePair,
        Line,       // five or more singles in a row, 3 to A
        PairLine,   // three or more pairs in a row
        TripleLine, // two or more triples in a row, alone or with as many singles or pairs
        FourTwo,    // four of a kind with two singles or two pairs
        Bomb,
        Rocket,
    };
    Kind kind = Invalid;
    int rank = 0;
    size_t size = 0;
};

// 3..K are 3..13, A 14, 2 15, the small joker 16, the big joker 17; 0 for a byte that is no card.
int cardRank(uint8_t card);
PlayShape shapeOf(const std::vector<uint8_t>& cards);
// Whether `play` may follow `beaten` (an empty `beaten` lets any valid play lead).
bool beats(const std::vector<uint8_t>& play, const std::vector<uint8_t>& beaten);
// "3", "10", "K", "A", "2", "SJ", "BJ" with the suit ("D3", "CK", "H10", "SA"), for transcripts.
std::string cardName(uint8_t card);
std::string cardsText(const std::vector<uint8_t>& cards);

class WorldTable {
public:
    static constexpr int kChairs = 3;
    static constexpr int32_t kBaseScore = 10;

    enum class Phase { Idle, Calling, Snagging, Playing, Over };

    struct Reply {
        bool refused = false;
        std::string why;                // why a request was refused
        std::vector<Step> steps;        // records for the client, in order
        std::vector<std::string> notes; // what happened, one line each
    };

    // callingMode 0: calls of a score 1 to 3; 1: a landlord call, then the snags.
    WorldTable(uint16_t human, uint32_t seed, uint8_t callingMode = 0);

    // Deals and opens the calling with the chair after the client's; the table's own chairs call
    // before the client's turn comes.
    Reply start();
    // A call by the client: 1 to 3 (mode 0) or 3 (mode 1), 0 or 255 for none.
    Reply call(uint16_t chair, uint8_t score);
    // A snag decision by the client (mode 1, after a landlord call).
    Reply snag(uint16_t chair, bool snag);
    // A play or pass by the client; the table's chairs follow until the client's turn or the end.
    Reply play(uint16_t chair, const std::vector<uint8_t>& cards);
    Reply pass(uint16_t chair);

    // The table as a reconnecting client must see it (main 100 sub 101 at status 102).
    Bytes snapshot() const;
    uint8_t status() const;

    Phase phase() const { return m_phase; }
    uint16_t current() const { return m_current; }
    uint16_t banker() const { return m_banker; }
    const std::vector<uint8_t>& hand(uint16_t chair) const { return m_hands[chair]; }
    const std::vector<uint8_t>& bottom() const { return m_bottom; }
    const std::vector<uint8_t>& turnCards() const { return m_turn; }
    uint8_t multiple() const { return m_multiple; }
    uint8_t callingMode() const { return m_callingMode; }
    int snagCount() const { return m_snagCount; }
    int64_t score(uint16_t chair) const { return m_scores[chair]; }
    uint16_t winner() const { return m_winner; }

private:
    void callBy(uint16_t chair, uint8_t score, Reply& r);
    void snagBy(uint16_t chair, bool snag, Reply& r);
    void decideLandlord(Reply& r);
    void playBy(uint16_t chair, std::vector<uint8_t> cards, Reply& r);
    void passBy(uint16_t chair, Reply& r);
    void runTable(Reply& r);
    void conclude(uint16_t winner, Reply& r);
    // The table's own choice for one of its chairs: the lowest play that leads or beats, else none.
    std::vector<uint8_t> choose(uint16_t chair) const;
    bool refuse(Reply& r, const std::string& why);

    uint16_t m_human;
    uint32_t m_seed;
    uint8_t m_callingMode;
    int m_snagCount = 0;
    int m_snagsLeft = 0;
    Phase m_phase = Phase::Idle;
    std::vector<uint8_t> m_hands[kChairs];
    std::vector<uint8_t> m_bottom;
    uint16_t m_current = kNone;
    uint16_t m_banker = kNone;
    uint16_t m_firstCaller = kNone;
    int m_calls = 0;
    uint8_t m_best = 0;
    uint16_t m_bestChair = kNone;
    uint8_t m_called[kChairs] = {};
    std::vector<uint8_t> m_turn;
    uint16_t m_turnWinner = kNone;
    int m_passes = 0;
    uint8_t m_multiple = 1;
    int m_bombs = 0, m_rockets = 0;
    int m_plays[kChairs] = {};
    int64_t m_scores[kChairs] = {};
    uint16_t m_winner = kNone;
};

} // namespace qmtest::land
