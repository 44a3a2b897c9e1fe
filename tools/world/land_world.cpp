/*
 * Plays the server's side of the landlord game for one human chair and moves the other chairs by
 * simple rules. start deals; call, snag, play and pass check a request against phase, turn and
 * rules, then either refuse it without touching the game or apply it through callBy, snagBy,
 * playBy or passBy, which do no checking of their own. An accepted request then goes through
 * runTable, so one reply holds all steps up to the human's next turn or the end. Steps carry the
 * records to send, notes the same events in words.
 */
#include "tools/world/land_world.h"

#include <algorithm>
#include <map>
#include <random>

namespace qmtest::land {

namespace {

constexpr uint8_t kNoCallScore = 255;
constexpr uint16_t kSecondsLeft = 30;

uint16_t nextChair(uint16_t chair) { return static_cast<uint16_t>((chair + 1) % WorldTable::kChairs); }

void sortHand(std::vector<uint8_t>& cards) {
    std::sort(cards.begin(), cards.end(), [](uint8_t a, uint8_t b) {
        // Highest rank first, equal ranks by card byte, so the order is fully fixed: 0x12, 0x02,
        // 0x11, 0x0D. choose relies on it for its low-to-high view and for finding pairs side by
        // side.
        const int ra = cardRank(a), rb = cardRank(b);
        return ra != rb ? ra > rb : a > b;
    });
}

// Rank -> how many cards of it.
std::map<int, int> rankCounts(const std::vector<uint8_t>& cards) {
    // The map keeps the ranks ascending, which consecutive, tripleLine and the search for the top
    // rank in shapeOf depend on.
    std::map<int, int> counts;
    for (uint8_t c : cards)
        ++counts[cardRank(c)];
    return counts;
}

bool consecutive(const std::vector<int>& ranks) {
    for (size_t i = 1; i < ranks.size(); ++i)
        if (ranks[i] != ranks[i - 1] + 1) return false;
    return true;
}

const char* kindName(PlayShape::Kind kind) {
    switch (kind) {
    case PlayShape::Single:
        return "single";
    case PlayShape::Pair:
        return "pair";
    case PlayShape::Triple:
        return "three";
    case PlayShape::TripleSingle:
        return "three with one";
    case PlayShape::TriplePair:
        return "three with a pair";
    case PlayShape::Line:
        return "line";
    case PlayShape::PairLine:
        return "line of pairs";
    case PlayShape::TripleLine:
        return "plane";
    case PlayShape::FourTwo:
        return "four with two";
    case PlayShape::Bomb:
        return "bomb";
    case PlayShape::Rocket:
        return "rocket";
    case PlayShape::Invalid:
        break;
    }
    return "no play";
}

// A plane: a run of two or more triples, bare or with one single or one pair per triple.
PlayShape tripleLine(const std::map<int, int>& counts, size_t n) {
    std::vector<int> triples;
    // Four of a rank can lend three cards to a plane, the fourth counting as a loose card; twos
    // and jokers (15 and up) cannot join a run.
    for (const auto& [rank, count] : counts)
        if (count >= 3 && rank <= 14) triples.push_back(rank);
    PlayShape best;
    // Each run of neighbouring triples is tried, and the highest-ending one that accounts for all
    // n cards is kept. The twelve cards 333 444 555 666 first fit as three triples with three
    // singles, ending at 5, then as four bare triples ending at 6, so the rank is 6.
    for (size_t from = 0; from < triples.size(); ++from) {
        for (size_t to = from + 1; to < triples.size() && triples[to] == triples[to - 1] + 1; ++to) {
            const size_t k = to - from + 1;
            std::map<int, int> rest = counts;
            for (size_t i = from; i <= to; ++i)
                rest[triples[i]] -= 3;
            size_t restCards = 0;
            bool allPairs = true;
            for (const auto& [rank, count] : rest) {
                restCards += static_cast<size_t>(count);
                if (count != 0 && count != 2) allPairs = false;
            }
            const bool fits = n == 3 * k || n == 4 * k || (n == 5 * k && allPairs && restCards == 2 * k);
            if (fits && triples[to] > best.rank) best = {PlayShape::TripleLine, triples[to], n};
        }
    }
    return best;
}

} // namespace

// Ranks run from 3 to 13 for three to king, then ace 14, two 15 and the jokers 16 and 17; 0 means
// the byte is no card. The jokers have a high nibble of 4, so they must be tested before the
// colour check rejects it. 0x31 is colour 3, value 1, hence 14.
int cardRank(uint8_t card) {
    if (card == 0x4E) return 16;
    if (card == 0x4F) return 17;
    const int colour = card >> 4, value = card & 0x0F;
    if (colour > 3 || value < 1 || value > 13) return 0;
    if (value == 1) return 14;
    if (value == 2) return 15;
    return value;
}

PlayShape shapeOf(const std::vector<uint8_t>& cards) {
    const size_t n = cards.size();
    if (n == 0) return {};
    for (uint8_t c : cards)
        if (cardRank(c) == 0) return {};
    const std::map<int, int> counts = rankCounts(cards);
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            if (cards[i] == cards[j]) return {}; // one deck: no card twice
    std::vector<int> ranks;
    int top = 0, topCount = 0;
    for (const auto& [rank, count] : counts) {
        ranks.push_back(rank);
        // With >= a later, higher rank wins a tie, so top is the highest of the most frequent
        // ranks. In 3 3 3 K top is 3 while highest is 13, and the play must be ranked by its
        // triple.
        if (count >= topCount) {
            top = rank;
            topCount = count;
        }
    }
    const int highest = ranks.back();
    if (n == 1) return {PlayShape::Single, highest, n};
    if (n == 2 && counts.count(16) && counts.count(17)) return {PlayShape::Rocket, 17, n};
    if (counts.size() == 1) {
        if (n == 2) return {PlayShape::Pair, highest, n};
        if (n == 3) return {PlayShape::Triple, highest, n};
        if (n == 4) return {PlayShape::Bomb, highest, n};
        return {};
    }
    if (topCount == 3 && counts.size() == 2 && n == 4) return {PlayShape::TripleSingle, top, n};
    if (topCount == 3 && counts.size() == 2 && n == 5) return {PlayShape::TriplePair, top, n};
    // Six cards allow any two beside the four; eight need two pairs of different ranks. 4444 with
    // 55 66 is accepted, 4444 with 5 666 goes on to the tests below.
    if (topCount == 4 && (n == 6 || (n == 8 && counts.size() == 3))) {
        bool pairs = true;
        for (const auto& [rank, count] : counts)
            if (rank != top && count != 2) pairs = false;
        if (n == 6 || pairs) return {PlayShape::FourTwo, top, n};
    }
    // A line may end at the ace but not hold a two or a joker: 10 J Q K A passes with highest 14.
    const bool inLineRange = highest <= 14 && consecutive(ranks);
    bool allOf[5] = {true, true, true, true, true};
    for (const auto& [rank, count] : counts)
        for (int k = 1; k <= 4; ++k)
            allOf[k] = allOf[k] && count == k;
    if (inLineRange && allOf[1] && n >= 5) return {PlayShape::Line, highest, n};
    if (inLineRange && allOf[2] && ranks.size() >= 3) return {PlayShape::PairLine, highest, n};
    return tripleLine(counts, n);
}

// An empty `beaten` means a free lead, where a valid shape is enough. Otherwise a rocket wins, a
// bomb beats all but a bomb or a rocket, and the rest must match in kind and card count with a
// higher rank: a line of six does not beat a line of five. Two bombs are compared by rank on the
// last line.
bool beats(const std::vector<uint8_t>& play, const std::vector<uint8_t>& beaten) {
    const PlayShape p = shapeOf(play);
    if (p.kind == PlayShape::Invalid) return false;
    if (beaten.empty()) return true;
    const PlayShape b = shapeOf(beaten);
    if (p.kind == PlayShape::Rocket) return true;
    if (b.kind == PlayShape::Rocket) return false;
    if (p.kind == PlayShape::Bomb && b.kind != PlayShape::Bomb) return true;
    return p.kind == b.kind && p.size == b.size && p.rank > b.rank;
}

std::string cardName(uint8_t card) {
    if (card == 0x4E) return "SJ";
    if (card == 0x4F) return "BJ";
    static const char* const kSuits = "DCHS";
    static const char* const kValues[] = {"?", "A", "2", "3",  "4", "5", "6",
                                          "7", "8", "9", "10", "J", "Q", "K"};
    const int colour = card >> 4, value = card & 0x0F;
    if (colour > 3 || value < 1 || value > 13) return "?";
    return std::string(1, kSuits[colour]) + kValues[value];
}

std::string cardsText(const std::vector<uint8_t>& cards) {
    std::string out;
    for (uint8_t c : cards) {
        if (!out.empty()) out += ' ';
        out += cardName(c);
    }
    return out;
}

WorldTable::WorldTable(uint16_t human, uint32_t seed, uint8_t callingMode)
    : m_human(human), m_seed(seed), m_callingMode(callingMode) {}

WorldTable::Reply WorldTable::start() {
    Reply r;
    std::vector<uint8_t> deck;
    for (uint8_t colour = 0; colour < 4; ++colour)
        for (uint8_t value = 1; value <= 13; ++value)
            deck.push_back(static_cast<uint8_t>(colour << 4 | value));
    deck.push_back(0x4E);
    deck.push_back(0x4F);
    // Fisher-Yates on the engine's own draws, so a seed deals the same cards with any library.
    std::mt19937 random(m_seed);
    for (size_t i = deck.size() - 1; i > 0; --i)
        std::swap(deck[i], deck[random() % (i + 1)]);
    for (int c = 0; c < kChairs; ++c) {
        // Chair c takes 17 cards from position 17 * c, chair 1 for instance 17 to 33; the last
        // three of the 54 are kept back for the landlord.
        m_hands[c].assign(deck.begin() + 17 * c, deck.begin() + 17 * (c + 1));
        sortHand(m_hands[c]);
    }
    m_bottom.assign(deck.end() - 3, deck.end());
    m_phase = Phase::Calling;
    m_firstCaller = m_current = nextChair(m_human);
    r.steps.push_back({99, gameConfig(kBaseScore, 30, 15, 10, 30, m_callingMode, 1)});
    r.steps.push_back({100, gameStart(m_current, m_hands[m_human])});
    r.notes.push_back("the deal: 17 cards each, chair " + std::to_string(m_current) + " calls first");
    runTable(r);
    return r;
}

// Changes only the reply. Callers drop the false it returns: in `return refuse(...), r;` the comma
// operator fills r first and then returns it.
bool WorldTable::refuse(Reply& r, const std::string& why) {
    r.refused = true;
    r.why = why;
    r.notes.push_back("refused: " + why);
    return false;
}

WorldTable::Reply WorldTable::call(uint16_t chair, uint8_t score) {
    Reply r;
    if (m_phase != Phase::Calling) return refuse(r, "no calling now"), r;
    if (chair != m_current) return refuse(r, "not this chair's call"), r;
    // The client says 0 for no call; the table reports it as 255.
    if (score == 0) score = kNoCallScore;
    if (m_callingMode == 1 && score != kNoCallScore && score != 3)
        return refuse(r, "a landlord call is 3"), r;
    if (score != kNoCallScore && (score <= m_best || score > 3)) return refuse(r, "call out of order"), r;
    callBy(chair, score, r);
    runTable(r);
    return r;
}

WorldTable::Reply WorldTable::snag(uint16_t chair, bool snag) {
    Reply r;
    if (m_phase != Phase::Snagging) return refuse(r, "no snagging now"), r;
    if (chair != m_current) return refuse(r, "not this chair's snag"), r;
    snagBy(chair, snag, r);
    runTable(r);
    return r;
}

WorldTable::Reply WorldTable::play(uint16_t chair, const std::vector<uint8_t>& cards) {
    Reply r;
    if (m_phase != Phase::Playing) return refuse(r, "no play now"), r;
    if (chair != m_current) return refuse(r, "not this chair's turn"), r;
    // Removing each found card from a copy catches a card named twice, and a refusal leaves the
    // real hand whole.
    std::vector<uint8_t> left = m_hands[chair];
    for (uint8_t c : cards) {
        auto at = std::find(left.begin(), left.end(), c);
        if (at == left.end()) return refuse(r, "card " + cardName(c) + " is not in the hand"), r;
        left.erase(at);
    }
    if (shapeOf(cards).kind == PlayShape::Invalid) return refuse(r, cardsText(cards) + " is no play"), r;
    if (!beats(cards, m_turn)) return refuse(r, cardsText(cards) + " does not beat " + cardsText(m_turn)), r;
    playBy(chair, cards, r);
    runTable(r);
    return r;
}

WorldTable::Reply WorldTable::pass(uint16_t chair) {
    Reply r;
    if (m_phase != Phase::Playing) return refuse(r, "no play now"), r;
    if (chair != m_current) return refuse(r, "not this chair's turn"), r;
    if (m_turn.empty()) return refuse(r, "a leader cannot pass"), r;
    passBy(chair, r);
    runTable(r);
    return r;
}

void WorldTable::callBy(uint16_t chair, uint8_t score, Reply& r) {
    ++m_calls;
    m_called[chair] = score;
    if (score != kNoCallScore) {
        m_best = score;
        m_bestChair = chair;
    }
    // A 3 cannot be topped and ends the calling at once; otherwise each chair is asked once.
    // Outside mode 1, calls of 1, 2 and none give the hand to the caller of 2 at multiple 2.
    const bool decided = score == 3 || m_calls == kChairs;
    r.steps.push_back({101, callScore(decided ? kNone : nextChair(chair), chair, score)});
    r.notes.push_back("chair " + std::to_string(chair) +
                      (score == kNoCallScore ? " does not call" : " calls " + std::to_string(score)));
    if (!decided) {
        m_current = nextChair(chair);
        return;
    }
    // Nobody called: the first caller takes the hand at one point rather than dealing again.
    if (m_bestChair == kNone) {
        m_bestChair = m_firstCaller;
        m_best = 1;
    } else if (m_callingMode == 1) {
        // The landlord call opens the snagging for the two others, in turn.
        m_phase = Phase::Snagging;
        m_multiple = 1;
        // One answer from each of the others; the caller is not asked again and keeps the hand if
        // nobody snags.
        m_snagsLeft = kChairs - 1;
        m_current = nextChair(chair);
        r.steps.push_back({109, snagLand(false, kNone, m_current, m_multiple, 0)});
        r.notes.push_back("the snagging opens, chair " + std::to_string(m_current) + " first");
        return;
    }
    m_multiple = m_best;
    decideLandlord(r);
}

void WorldTable::snagBy(uint16_t chair, bool snag, Reply& r) {
    if (snag) {
        ++m_snagCount;
        // Each snag doubles the multiple and takes the hand from the chair that held it, so the
        // last to snag becomes landlord: two snags take the multiple from 1 to 2 to 4.
        m_multiple = static_cast<uint8_t>(m_multiple * 2);
        m_bestChair = chair;
    }
    const bool last = --m_snagsLeft == 0;
    m_current = last ? kNone : nextChair(chair);
    r.steps.push_back({109, snagLand(snag, chair, m_current, m_multiple, static_cast<uint8_t>(m_snagCount))});
    r.notes.push_back("chair " + std::to_string(chair) + (snag ? " snags the landlord" : " does not snag"));
    if (last) decideLandlord(r);
}

void WorldTable::decideLandlord(Reply& r) {
    m_banker = m_current = m_bestChair;
    // The bottom cards are appended at the end, so the hand has to be sorted again.
    m_hands[m_banker].insert(m_hands[m_banker].end(), m_bottom.begin(), m_bottom.end());
    sortHand(m_hands[m_banker]);
    m_phase = Phase::Playing;
    r.steps.push_back({102, bankerInfo(m_banker, m_current, m_multiple, m_bottom)});
    r.notes.push_back("chair " + std::to_string(m_banker) + " is the landlord and takes " +
                      cardsText(m_bottom));
}

// Expects cards that are all in the hand: find's result goes straight to erase, which must not be
// given the end. play checks this, and choose picks from the hand itself. The by-value copy lets
// the cards be sorted for the record.
void WorldTable::playBy(uint16_t chair, std::vector<uint8_t> cards, Reply& r) {
    sortHand(cards);
    for (uint8_t c : cards)
        m_hands[chair].erase(std::find(m_hands[chair].begin(), m_hands[chair].end(), c));
    const PlayShape shape = shapeOf(cards);
    if (shape.kind == PlayShape::Bomb) ++m_bombs;
    if (shape.kind == PlayShape::Rocket) ++m_rockets;
    if (shape.kind == PlayShape::Bomb || shape.kind == PlayShape::Rocket)
        m_multiple = static_cast<uint8_t>(m_multiple * 2);
    ++m_plays[chair];
    m_turn = cards;
    m_turnWinner = chair;
    m_passes = 0;
    const bool out = m_hands[chair].empty();
    // With the hand gone no chair is next, and kNone is what stops runTable after the result.
    m_current = out ? kNone : nextChair(chair);
    r.steps.push_back({103, outCard(m_multiple, out ? kNone : m_current, chair, cards)});
    r.notes.push_back("chair " + std::to_string(chair) + " plays " + cardsText(cards) + " (" +
                      kindName(shape.kind) + "), " + std::to_string(m_hands[chair].size()) + " left");
    if (out) conclude(chair, r);
}

void WorldTable::passBy(uint16_t chair, Reply& r) {
    ++m_passes;
    m_current = nextChair(chair);
    // Once all the others have passed, the next chair is the one that made the play: chair 0
    // plays, 1 and 2 pass, and 0 leads. Clearing m_turn is what frees the leader to play any shape
    // and makes pass refuse a leader.
    const bool turnOver = m_passes == kChairs - 1;
    if (turnOver) {
        m_turn.clear();
        m_passes = 0;
    }
    r.steps.push_back({104, passCard(turnOver, m_current, chair)});
    r.notes.push_back("chair " + std::to_string(chair) + " passes" +
                      (turnOver ? ", chair " + std::to_string(m_current) + " leads" : ""));
}

void WorldTable::conclude(uint16_t winner, Reply& r) {
    m_phase = Phase::Over;
    m_winner = winner;
    const bool landlordWins = winner == m_banker;
    Conclude c;
    bool farmersPlayed = false;
    for (uint16_t chair = 0; chair < kChairs; ++chair)
        if (chair != m_banker && m_plays[chair] > 0) farmersPlayed = true;
    // Spring means the landlord won before a farmer played; the reverse, that the landlord lost
    // after a single play. Either doubles the multiple, so this has to come before unit is worked
    // out.
    c.spring = landlordWins && !farmersPlayed ? 1 : 0;
    c.antiSpring = !landlordWins && m_plays[m_banker] == 1 ? 1 : 0;
    if (c.spring || c.antiSpring) m_multiple = static_cast<uint8_t>(m_multiple * 2);
    const int64_t unit = static_cast<int64_t>(kBaseScore) * m_multiple;
    for (uint16_t chair = 0; chair < kChairs; ++chair) {
        const bool landlord = chair == m_banker;
        // The landlord stands against two farmers, so wins or loses double and the scores add up
        // to zero: at multiple 6 a winning landlord gets 12 and each farmer -6, times kBaseScore.
        const int64_t s = landlord ? 2 * unit : unit;
        m_scores[chair] = (landlord == landlordWins) ? s : -s;
        c.score[chair] = m_scores[chair];
        c.left[chair] = m_hands[chair];
    }
    c.bombs = static_cast<uint8_t>(m_bombs);
    c.rockets = static_cast<uint8_t>(m_rockets);
    c.multiple = m_multiple;
    r.steps.push_back({105, gameConclude(c)});
    r.notes.push_back(std::string(landlordWins ? "the landlord" : "the farmers") + " win: scores " +
                      std::to_string(m_scores[0]) + ", " + std::to_string(m_scores[1]) + ", " +
                      std::to_string(m_scores[2]));
}

std::vector<uint8_t> WorldTable::choose(uint16_t chair) const {
    const std::vector<uint8_t>& hand = m_hands[chair];
    // Going out comes before everything else, even over a partner's play. Failing that, the chair
    // leads its lowest card or answers a single or a pair with the lowest that beats it; an empty
    // result means a pass.
    if (shapeOf(hand).kind != PlayShape::Invalid && beats(hand, m_turn)) return hand;
    // Lowest cards first: the hand is kept highest first.
    std::vector<uint8_t> low(hand.rbegin(), hand.rend());
    if (m_turn.empty()) return {low.front()};
    // Partners leave each other's plays alone.
    if (chair != m_banker && m_turnWinner != m_banker) return {};
    const PlayShape beaten = shapeOf(m_turn);
    if (beaten.kind == PlayShape::Single) {
        for (uint8_t c : low)
            if (cardRank(c) > beaten.rank) return {c};
    } else if (beaten.kind == PlayShape::Pair) {
        for (size_t i = 0; i + 1 < low.size(); ++i)
            if (cardRank(low[i]) == cardRank(low[i + 1]) && cardRank(low[i]) > beaten.rank &&
                cardRank(low[i]) < 16)
                return {low[i], low[i + 1]};
    }
    return {};
}

// Moves the other chairs until the human is to act, no chair is next or the game is over. Each
// branch has to advance the game through one of the By methods, or the loop would not end.
void WorldTable::runTable(Reply& r) {
    while (m_current != kNone && m_current != m_human) {
        if (m_phase == Phase::Calling) {
            const std::vector<uint8_t>& hand = m_hands[m_current];
            const auto strong =
                std::count_if(hand.begin(), hand.end(), [](uint8_t c) { return cardRank(c) >= 15; });
            const uint8_t call = m_callingMode == 1 ? 3 : 1;
            callBy(m_current, m_best == 0 && strong >= 2 ? call : kNoCallScore, r);
        } else if (m_phase == Phase::Snagging) {
            const std::vector<uint8_t>& hand = m_hands[m_current];
            snagBy(m_current,
                   std::count_if(hand.begin(), hand.end(), [](uint8_t c) { return cardRank(c) >= 14; }) >= 4,
                   r);
        } else if (m_phase == Phase::Playing) {
            std::vector<uint8_t> cards = choose(m_current);
            if (cards.empty())
                passBy(m_current, r);
            else
                playBy(m_current, cards, r);
        } else {
            break;
        }
    }
}

uint8_t WorldTable::status() const {
    switch (m_phase) {
    case Phase::Calling:
        return 100;
    case Phase::Snagging:
        return 101;
    case Phase::Playing:
        return 102;
    default:
        return 0;
    }
}

// Phases other than calling and snagging, the finished game included, use the play record. Of the
// hands only the human's is sent card by card; the play record adds the size of each.
Bytes WorldTable::snapshot() const {
    const bool trustee[kChairs] = {};
    if (m_phase == Phase::Calling)
        return statusCall(m_current, m_called, m_hands[m_human], trustee, kSecondsLeft);
    if (m_phase == Phase::Snagging)
        return statusSnag(m_current, m_hands[m_human], trustee, kSecondsLeft,
                          static_cast<uint8_t>(m_snagCount));
    PlayState s;
    s.banker = m_banker;
    s.current = m_current;
    s.multiple = m_multiple;
    // m_turnWinner keeps its old chair after passes clear the turn, so an empty turn has to be
    // reported as kNone.
    s.turnWinner = m_turn.empty() ? kNone : m_turnWinner;
    s.turn = m_turn;
    s.bottom = m_bottom;
    s.hand = m_hands[m_human];
    for (int c = 0; c < kChairs; ++c)
        s.counts[c] = static_cast<uint8_t>(m_hands[c].size());
    s.secondsLeft = kSecondsLeft;
    return statusPlay(s);
}

} // namespace qmtest::land
