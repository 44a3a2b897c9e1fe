/*
 * Recognises, compares and proposes plays for the landlord card game from arrays of card bytes.
 * Each byte gets a logic value; sorting by it puts equal values side by side, so that they can be
 * split into blocks of one to four cards, and these blocks decide the type and strength of a play.
 * The public searches first pass the hand through PrepareHand and then work on the sorted copy.
 * SearchOutCard chooses among the same searches by the type of the play on the table and gathers
 * their finds in one list. Nothing is kept between calls.
 */
#include "games/landlord/land_game_logic.h"

#include <cstring>

const uint8_t CLandGameLogic::kCardDeck[kFullCount] = {
    0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, //
    0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, //
    0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D, //
    0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, //
    0x4E, 0x4F,
};

namespace {

// Rows of tagDistributing, that is the card value less one. The ace has row 0 although it ranks
// above the king, so line searches walk from three to king and treat the ace separately.
constexpr int kRowAce = 0;
constexpr int kRowThree = 2;
constexpr int kRowKing = 12;

// Appends one candidate; false once the list is full (or the candidate could not be held).
bool AddCandidate(tagSearchCardResult* result, const uint8_t* cards, int count) {
    // A full list answers false, which tells callers to stop. A count outside 1 to kMaxCount is
    // passed over but still answers true, so a loop over further candidates goes on.
    if (result->searchCount >= CLandGameLogic::kMaxSearch) return false;
    if (count <= 0 || count > CLandGameLogic::kMaxCount) return true;
    const uint8_t i = result->searchCount++;
    result->cardCount[i] = static_cast<uint8_t>(count);
    std::memcpy(result->resultCards[i], cards, static_cast<size_t>(count));
    return true;
}

// Relies on the order in which the searches list their finds: entry 0 is the lowest line, or the
// lowest block of the smallest size that serves. An empty find adds nothing.
void AddFirstOf(tagSearchCardResult* result, const tagSearchCardResult& found) {
    if (found.searchCount > 0) AddCandidate(result, found.resultCards[0], found.cardCount[0]);
}

void AddAllOf(tagSearchCardResult* result, const tagSearchCardResult& found) {
    for (int i = 0; i < found.searchCount; ++i) {
        if (!AddCandidate(result, found.resultCards[i], found.cardCount[i])) return;
    }
}

// Null is let through because the searches accept a null result as a plain "is there one"
// question. Clearing on entry also lets a caller reuse one list for several searches without old
// candidates leaking in.
void ClearResult(tagSearchCardResult* result) {
    if (result) std::memset(result, 0, sizeof(*result));
}

uint8_t Found(const tagSearchCardResult* result) { return result ? result->searchCount : 0; }

} // namespace

bool CLandGameLogic::IsValidCard(uint8_t card) {
    const uint8_t colour = GetCardColor(card);
    const uint8_t value = GetCardValue(card);
    if (colour <= 3) return value >= 1 && value <= 13;
    return card == kSmallJoker || card == kBigJoker;
}

// The ace and two are lifted by 13 to rank above the king (0x01 gives 14, 0x02 gives 15) and the
// jokers by 2 (0x4E gives 14 + 2 = 16). Real cards never give 0, so 0 marks a foreign byte
// throughout this class.
uint8_t CLandGameLogic::GetCardLogicValue(uint8_t card) const {
    if (!IsValidCard(card)) return 0;
    const uint8_t value = GetCardValue(card);
    if (GetCardColor(card) == 4) return static_cast<uint8_t>(value + 2);
    if (value <= 2) return static_cast<uint8_t>(value + 13);
    return value;
}

// The reverse of the split into row and colour made by AnalysebDistributing: row 2 in colour 1
// gives 1 * 16 + 2 + 1 = 0x13, a three.
uint8_t CLandGameLogic::MakeCardData(uint8_t valueIndex, uint8_t colourIndex) const {
    return static_cast<uint8_t>(colourIndex * 16 + valueIndex + 1);
}

void CLandGameLogic::SortCardList(uint8_t* cards, uint8_t count, uint8_t mode) const {
    if (cards == nullptr || count == 0 || count > kMaxCount) return;
    if (mode != kSortValue && mode != kSortValueDesc && mode != kSortBlocks) return;

    // Insertion sort on (logic value, card byte), both descending; the lists are at most 20 long.
    uint8_t original[kMaxCount];
    std::memcpy(original, cards, count);
    for (int i = 1; i < count; ++i) {
        const uint8_t card = cards[i];
        // The logic value times 256 outweighs any card byte, so the byte only settles ties: 0x33
        // comes before 0x03, and both come after 0x04.
        const int key = GetCardLogicValue(card) * 256 + card;
        int j = i - 1;
        while (j >= 0 && GetCardLogicValue(cards[j]) * 256 + cards[j] < key) {
            cards[j + 1] = cards[j];
            --j;
        }
        cards[j + 1] = card;
    }
    if (mode != kSortBlocks) return;

    // Regroup the runs of equal value by their size; bytes that are not cards sorted to the end and stay
    // there. A run longer than four is not a hand this game can hold: leave the list as it came.
    uint8_t grouped[kMaxCount];
    int out = 0;
    int valid = 0;
    while (valid < count && GetCardLogicValue(cards[valid]) != 0)
        ++valid;
    // One pass for each block size, largest first, each keeping the descending order inside its
    // size. K 5 5 4 4 4 becomes 4 4 4 5 5 K. The first pass already visits every run, so an
    // oversized one is found before any cards are overwritten.
    for (int size = 4; size >= 1; --size) {
        for (int i = 0; i < valid;) {
            int j = i;
            while (j < valid && GetCardLogicValue(cards[j]) == GetCardLogicValue(cards[i]))
                ++j;
            if (j - i > 4) {
                std::memcpy(cards, original, count);
                return;
            }
            if (j - i == size) {
                std::memcpy(grouped + out, cards + i, static_cast<size_t>(size));
                out += size;
            }
            i = j;
        }
    }
    std::memcpy(cards, grouped, static_cast<size_t>(out));
}

// Walks the list run by run, which only works when equal values are adjacent: in 5 3 5 the fives
// would count as two single blocks. Blocks keep the order of the input, so with descending cards
// the last block of a size is its lowest; the searches depend on this when they walk backwards.
bool CLandGameLogic::AnalysebCardData(const uint8_t* cards, uint8_t count, tagAnalyseResult& result) const {
    std::memset(&result, 0, sizeof(result));
    if (count > kMaxCount || (count > 0 && cards == nullptr)) return false;
    for (int i = 0; i < count;) {
        const uint8_t value = GetCardLogicValue(cards[i]);
        if (value == 0) {
            ++i;
            continue;
        }
        int j = i + 1;
        while (j < count && GetCardLogicValue(cards[j]) == value)
            ++j;
        const int size = j - i;
        if (size > 4) {
            std::memset(&result, 0, sizeof(result));
            return false;
        }
        uint8_t& blocks = result.blockCount[size - 1];
        // Block number b of size s starts at b * s, so the second pair lies at offset 2 in row 1.
        // A size row never needs more than count entries, and count is at most 20.
        std::memcpy(&result.blockCards[size - 1][blocks * size], cards + i, static_cast<size_t>(size));
        ++blocks;
        i = j;
    }
    return true;
}

// Rejects foreign bytes first, because AnalysebCardData would skip them while count would still
// include them. After that the type follows from the block counts together with the total: fours
// are tested before threes, and threes before plain lines.
uint8_t CLandGameLogic::GetCardType(const uint8_t* cards, uint8_t count) const {
    if (cards == nullptr || count == 0 || count > kMaxCount) return kTypeInvalid;
    for (int i = 0; i < count; ++i) {
        if (!IsValidCard(cards[i])) return kTypeInvalid;
    }
    if (count == 1) return kTypeSingle;
    if (count == 2) {
        // The jokers have different logic values and so are no pair. The test expects the big one
        // first, as descending order puts it.
        if (cards[0] == kBigJoker && cards[1] == kSmallJoker) return kTypeRocket;
        return GetCardLogicValue(cards[0]) == GetCardLogicValue(cards[1]) ? kTypePair : kTypeInvalid;
    }

    tagAnalyseResult a;
    if (!AnalysebCardData(cards, count, a)) return kTypeInvalid;
    const int singles = a.blockCount[0], pairs = a.blockCount[1], threes = a.blockCount[2],
              fours = a.blockCount[3];

    if (fours > 0) {
        // Six cards may hold two singles or a pair beside the four, so 4 4 4 4 K K is a four with
        // two. Eight cards need exactly two pairs. A second four or any three beside the four
        // makes the play invalid.
        if (fours == 1 && threes == 0) {
            if (count == 4) return kTypeBomb;
            if (count == 6) return kTypeFourWithTwo;
            if (count == 8 && pairs == 2) return kTypeFourWithTwoPairs;
        }
        return kTypeInvalid;
    }

    if (threes > 0) {
        int run = 1;
        if (threes == 1) {
            if (count == 3) return kTypeThree;
        } else {
            const uint8_t* three = a.blockCards[2];
            if (GetCardLogicValue(three[0]) > 14) return kTypeInvalid;
            // Only the run of consecutive threes that reaches the lowest three counts as the line; any
            // higher three stands beside it as its takes.
            for (int i = 1; i < threes; ++i) {
                if (GetCardLogicValue(three[i * 3]) + 1 == GetCardLogicValue(three[(i - 1) * 3])) {
                    ++run;
                } else {
                    run = 1;
                }
            }
            if (run == 1) return kTypeInvalid;
        }
        if (count == 3 * run) return kTypeThreeLine;
        // Only the total is checked for single wings, so they may be equal: 5 5 4 4 4 3 3 3 has a
        // run of 2 and 8 = 4 * 2 cards. Pair wings must really be pairs, hence the extra test on
        // the next line.
        if (count == 4 * run) return kTypeThreeWithOne;
        if (count == 5 * threes && pairs == threes) return kTypeThreeWithPair;
        return kTypeInvalid;
    }

    // The blocks come highest first, so each must be one below its predecessor. A first value
    // above 14 means a two or a joker, neither of which may join a line; testing the first block
    // is enough because the others are lower.
    auto consecutive = [&](const uint8_t* blockCards, int blocks, int size) {
        if (GetCardLogicValue(blockCards[0]) > 14) return false;
        for (int i = 1; i < blocks; ++i) {
            if (GetCardLogicValue(blockCards[i * size]) + 1 !=
                GetCardLogicValue(blockCards[(i - 1) * size])) {
                return false;
            }
        }
        return true;
    };
    if (pairs >= 3 && count == 2 * pairs)
        return consecutive(a.blockCards[1], pairs, 2) ? kTypePairLine : kTypeInvalid;
    if (singles >= 5 && count == singles) {
        return consecutive(a.blockCards[0], singles, 1) ? kTypeSingleLine : kTypeInvalid;
    }
    return kTypeInvalid;
}

// Rewrites the array in place from the analysed copy, so K 9 4 4 4 3 3 3 becomes 4 4 4 3 3 3 K 9.
// Types without takes, and invalid plays, stay as they are. The result is no longer in descending
// order and must not be passed back to GetCardType.
void CLandGameLogic::SortOutCardList(uint8_t* cards, uint8_t count) const {
    const uint8_t type = GetCardType(cards, count);
    int order[4];
    if (type == kTypeThreeWithOne || type == kTypeThreeWithPair) {
        const int threesFirst[4] = {3, 4, 2, 1};
        std::memcpy(order, threesFirst, sizeof(order));
    } else if (type == kTypeFourWithTwo || type == kTypeFourWithTwoPairs) {
        const int fourFirst[4] = {4, 3, 2, 1};
        std::memcpy(order, fourFirst, sizeof(order));
    } else {
        return;
    }
    tagAnalyseResult a;
    if (!AnalysebCardData(cards, count, a)) return;
    int out = 0;
    for (int size : order) {
        const int n = a.blockCount[size - 1] * size;
        std::memcpy(cards + out, a.blockCards[size - 1], static_cast<size_t>(n));
        out += n;
    }
}

// The order of the tests carries the rules: a rocket is settled first, then bombs, which beat
// other types whatever their length. Only then must type and card count agree, so a five-card line
// never meets a six-card one.
bool CLandGameLogic::CompareCard(const uint8_t* firstCards, const uint8_t* nextCards, uint8_t firstCount,
                                 uint8_t nextCount) const {
    const uint8_t nextType = GetCardType(nextCards, nextCount);
    if (nextType == kTypeInvalid) return false;
    if (nextType == kTypeRocket) return true;
    const uint8_t firstType = GetCardType(firstCards, firstCount);
    if (firstType == kTypeRocket) return false;
    if (firstType == kTypeBomb) {
        return nextType == kTypeBomb && nextCount == firstCount &&
               GetCardLogicValue(nextCards[0]) > GetCardLogicValue(firstCards[0]);
    }
    if (nextType == kTypeBomb) return true;
    if (nextType != firstType || nextCount != firstCount) return false;

    switch (nextType) {
    case kTypeSingle:
    case kTypePair:
    case kTypeThree:
    case kTypeSingleLine:
    case kTypePairLine:
    case kTypeThreeLine:
        return GetCardLogicValue(nextCards[0]) > GetCardLogicValue(firstCards[0]);
    case kTypeThreeWithOne:
    case kTypeThreeWithPair:
    case kTypeFourWithTwo:
    case kTypeFourWithTwoPairs: {
        // The takes must not decide. For K 3 3 3 against 5 4 4 4 the first cards are K and 5, yet
        // the second play wins because its three ranks 4 over 3. Index 2 holds the threes, index 3
        // the fours.
        const int block = nextType <= kTypeThreeWithPair ? 2 : 3;
        tagAnalyseResult first, next;
        AnalysebCardData(firstCards, firstCount, first);
        AnalysebCardData(nextCards, nextCount, next);
        return GetCardLogicValue(next.blockCards[block][0]) > GetCardLogicValue(first.blockCards[block][0]);
    }
    default:
        return false;
    }
}

bool CLandGameLogic::RemoveCardList(const uint8_t* removeCards, uint8_t removeCount, uint8_t* cards,
                                    uint8_t cardCount) const {
    if (cardCount > kMaxCount || removeCount > cardCount) return false;
    if (removeCount > 0 && (removeCards == nullptr || cards == nullptr)) return false;
    // Marks first and moves cards only once every listed card has been matched. Each mark uses up
    // one position, so asking for 0x03 twice from a hand holding it once finds 1 of 2 and fails
    // with the hand untouched.
    bool removed[kMaxCount] = {};
    int found = 0;
    for (int r = 0; r < removeCount; ++r) {
        for (int i = 0; i < cardCount; ++i) {
            if (!removed[i] && cards[i] == removeCards[r]) {
                removed[i] = true;
                ++found;
                break;
            }
        }
    }
    if (found < removeCount) return false;
    // Closes the gaps in place and keeps the order, so a sorted hand stays sorted. Bytes behind
    // the new end keep their old contents.
    int out = 0;
    for (int i = 0; i < cardCount; ++i) {
        if (!removed[i]) cards[out++] = cards[i];
    }
    return true;
}

bool CLandGameLogic::RemoveCard(const uint8_t* removeCards, uint8_t removeCount, uint8_t* cards,
                                uint8_t cardCount) const {
    return RemoveCardList(removeCards, removeCount, cards, cardCount);
}

// Rows go by face value, not logic value: 0x01 lands in row 0 and 0x4F in row 14. Jokers count
// under colour 4, and the total of each row is in column 5.
void CLandGameLogic::AnalysebDistributing(const uint8_t* cards, uint8_t count,
                                          tagDistributing& distributing) const {
    std::memset(&distributing, 0, sizeof(distributing));
    if (cards == nullptr) return;
    for (int i = 0; i < count; ++i) {
        const uint8_t card = cards[i];
        if (!IsValidCard(card)) continue;
        const int row = GetCardValue(card) - 1;
        ++distributing.cardCount;
        ++distributing.distributing[row][GetCardColor(card)];
        ++distributing.distributing[row][5];
    }
}

bool CLandGameLogic::PrepareHand(const uint8_t* cards, uint8_t count, Hand& hand) const {
    hand.count = 0;
    if (count > kMaxCount || (count > 0 && cards == nullptr)) return false;
    uint8_t sorted[kMaxCount];
    int n = 0;
    for (int i = 0; i < count; ++i) {
        if (IsValidCard(cards[i])) sorted[n++] = cards[i];
    }
    SortCardList(sorted, static_cast<uint8_t>(n), kSortValueDesc);
    // A fifth card of one value can only be a repeated byte; it is dropped so that every block fits.
    for (int i = 0; i < n; ++i) {
        const uint8_t value = GetCardLogicValue(sorted[i]);
        // In sorted order, the card four places back having the same value means that four of that
        // value are already held.
        if (hand.count >= 4 && GetCardLogicValue(hand.cards[hand.count - 4]) == value) continue;
        hand.cards[hand.count++] = sorted[i];
    }
    return true;
}

uint8_t CLandGameLogic::SearchSameCard(const uint8_t* hand, uint8_t count, uint8_t referenceCard,
                                       uint8_t sameCount, tagSearchCardResult* result) const {
    ClearResult(result);
    Hand h;
    if (!PrepareHand(hand, count, h)) return 0;
    return SameCardIn(h, referenceCard, sameCount, result);
}

uint8_t CLandGameLogic::SameCardIn(const Hand& hand, uint8_t referenceCard, uint8_t sameCount,
                                   tagSearchCardResult* result) const {
    ClearResult(result);
    if (sameCount < 1 || sameCount > 4 || hand.count < sameCount) return 0;
    const uint8_t reference = referenceCard == 0 ? 0 : GetCardLogicValue(referenceCard);
    tagAnalyseResult a;
    AnalysebCardData(hand.cards, hand.count, a);
    // Blocks of exactly the wanted size come first, then larger ones that have to be broken up,
    // each size from its lowest value upwards. To beat a pair of fours from K K 5 5 5, K K is
    // listed before 5 5.
    for (int size = sameCount; size <= 4; ++size) {
        for (int i = a.blockCount[size - 1] - 1; i >= 0; --i) {
            const uint8_t* block = &a.blockCards[size - 1][i * size];
            if (GetCardLogicValue(block[0]) <= reference) continue;
            if (result == nullptr) return 1;
            if (!AddCandidate(result, block, sameCount)) return Found(result);
        }
    }
    return Found(result);
}

uint8_t CLandGameLogic::SearchTakeCardType(const uint8_t* hand, uint8_t count, uint8_t referenceCard,
                                           uint8_t sameCount, uint8_t takeCount,
                                           tagSearchCardResult* result) const {
    ClearResult(result);
    Hand h;
    if (!PrepareHand(hand, count, h)) return 0;
    return TakeCardIn(h, referenceCard, sameCount, takeCount, result);
}

uint8_t CLandGameLogic::TakeCardIn(const Hand& hand, uint8_t referenceCard, uint8_t sameCount,
                                   uint8_t takeCount, tagSearchCardResult* result) const {
    ClearResult(result);
    if ((sameCount != 3 && sameCount != 4) || (takeCount != 1 && takeCount != 2)) return 0;
    if (hand.count < sameCount + takeCount) return 0;
    if (sameCount == 4 && hand.count < 4 + 2 * takeCount) return 0;
    // A three takes one single or pair, a four takes two of them: 3 + 1 = 4, 3 + 2 = 5, 4 + 1 + 1
    // = 6 and 4 + 2 + 2 = 8 cards.
    const int needed = sameCount + takeCount + (sameCount == 4 ? takeCount : 0);

    tagSearchCardResult bodies;
    if (SameCardIn(hand, referenceCard, sameCount, &bodies) == 0) return 0;
    tagAnalyseResult a;
    AnalysebCardData(hand.cards, hand.count, a);

    for (int b = 0; b < bodies.searchCount; ++b) {
        uint8_t candidate[kMaxCount];
        std::memcpy(candidate, bodies.resultCards[b], sameCount);
        const uint8_t bodyValue = GetCardLogicValue(candidate[0]);
        int n = sameCount;
        // Takes are chosen to cost little: the lowest block of the exact size first, and larger
        // blocks broken only when those run out. With 7 7 6 5 5 5 the three takes the 6 as a
        // single, or 7 7 as a pair.
        for (int size = takeCount; size <= 4 && n < needed; ++size) {
            for (int i = a.blockCount[size - 1] - 1; i >= 0 && n < needed; --i) {
                const uint8_t* block = &a.blockCards[size - 1][i * size];
                // When a three was cut from a four, its fourth card is still among the blocks;
                // taking it would turn the play into a bomb.
                if (GetCardLogicValue(block[0]) == bodyValue) continue;
                std::memcpy(candidate + n, block, takeCount);
                n += takeCount;
            }
        }
        if (n < needed) continue;
        if (result == nullptr) return 1;
        if (!AddCandidate(result, candidate, n)) break;
    }
    return Found(result);
}

uint8_t CLandGameLogic::SearchLineCardType(const uint8_t* hand, uint8_t count, uint8_t referenceCard,
                                           uint8_t blockCount, uint8_t lineCount,
                                           tagSearchCardResult* result) const {
    ClearResult(result);
    Hand h;
    if (!PrepareHand(hand, count, h)) return 0;
    return LineCardIn(h, referenceCard, blockCount, lineCount, result);
}

uint8_t CLandGameLogic::LineCardIn(const Hand& hand, uint8_t referenceCard, uint8_t blockCount,
                                   uint8_t lineCount, tagSearchCardResult* result) const {
    ClearResult(result);
    if (blockCount < 1 || blockCount > 3) return 0;
    // The shortest lines GetCardType accepts: five singles, three pairs or two threes. They are
    // used when lineCount is 0, where the search lists whole runs of at least that length instead
    // of lines of one fixed length.
    static constexpr int kDefaultLength[4] = {0, 5, 3, 2};
    const int length = lineCount != 0 ? lineCount : kDefaultLength[blockCount];
    // The row one above the lowest card of the line to beat; twos and jokers never join a line, so a start
    // below the threes (possible only with a reference no real line has) is the threes.
    int start = referenceCard == 0 ? kRowThree : GetCardLogicValue(referenceCard) - length + 1;
    if (start < kRowThree) start = kRowThree;
    // For line ends the ace counts as row 13, just above the king, so start + length may reach 14.
    // Nine to king gives start 13 - 5 + 1 = 9, which leaves room for ten to ace; ten to ace gives
    // 10 + 5 = 15 and cannot be beaten.
    if (start + length > 14 || hand.count < length * blockCount) return 0;

    tagDistributing d;
    AnalysebDistributing(hand.cards, hand.count, d);

    bool full = false;
    // Lists the line of rows [low, high], then the aces when withAce; full is set once the list is full.
    auto emit = [&](int low, int high, bool withAce) {
        uint8_t line[kMaxCount];
        int n = 0;
        auto takeRow = [&](int row) {
            int left = blockCount;
            // Takes cards from the highest colour down until the block is full, which also covers
            // a row holding more cards than the line needs.
            for (int colour = 3; colour >= 0 && left > 0; --colour) {
                for (int k = d.distributing[row][colour]; k > 0 && left > 0; --k, --left) {
                    if (n < kMaxCount)
                        line[n] = MakeCardData(static_cast<uint8_t>(row), static_cast<uint8_t>(colour));
                    ++n;
                }
            }
        };
        for (int row = low; row <= high; ++row)
            takeRow(row);
        if (withAce) takeRow(kRowAce);
        if (n > kMaxCount) return;
        if (!AddCandidate(result, line, n)) full = true;
    };

    int run = 0;
    for (int row = start; row <= kRowKing && !full; ++row) {
        if (d.distributing[row][5] < blockCount) {
            if (run >= length) {
                if (result == nullptr) return 1;
                emit(row - run, row - 1, false);
            }
            run = 0;
            continue;
        }
        ++run;
        // With a fixed length every window is listed. Against 3 to 7, a hand of 4 to 10 gives 4-8,
        // 5-9 and 6-10. Setting run back to length - 1 lets the next filled row complete the
        // following window.
        if (lineCount != 0 && run == length) {
            if (result == nullptr) return 1;
            emit(row - length + 1, row, false);
            run = length - 1;
        }
    }
    // After the loop, run counts the rows that end at the king. Aces supply one more block, so
    // length - 1 rows are enough with them: 10 J Q K has run 4 and makes a five-card line with an
    // ace.
    const bool aces = d.distributing[kRowAce][5] >= blockCount;
    if (!full && run >= length - 1 && (aces || run >= length)) {
        if (result == nullptr) return 1;
        emit(kRowKing - run + 1, kRowKing, aces);
    }
    return Found(result);
}

uint8_t CLandGameLogic::PlaneCardIn(const Hand& hand, const uint8_t* turnCards, uint8_t turnCount,
                                    uint8_t takeCount, tagSearchCardResult* result) const {
    ClearResult(result);
    uint8_t ordered[kMaxCount];
    std::memcpy(ordered, turnCards, turnCount);
    // Brings the threes to the front, so that ordered[0] is a card of a three and not a wing. In K
    // 9 4 4 4 3 3 3 the first card would otherwise be the king, and the line search would start
    // too high.
    SortOutCardList(ordered, turnCount);
    const int length = turnCount / (takeCount == 1 ? 4 : 5);
    const int needed = length * takeCount;

    tagSearchCardResult bodies;
    if (LineCardIn(hand, ordered[0], 3, static_cast<uint8_t>(length), &bodies) == 0) return 0;

    for (int b = 0; b < bodies.searchCount; ++b) {
        const uint8_t* body = bodies.resultCards[b];
        const uint8_t bodyCount = bodies.cardCount[b];
        uint8_t rest[kMaxCount];
        // Wings are drawn from a copy of the hand without the body, so no card is used twice. The
        // copy is made anew for each body because removal changes it.
        std::memcpy(rest, hand.cards, hand.count);
        if (!RemoveCardList(body, bodyCount, rest, hand.count)) continue;
        const uint8_t restCount = static_cast<uint8_t>(hand.count - bodyCount);
        tagAnalyseResult a;
        AnalysebCardData(rest, restCount, a);

        // A wing of a body value would turn one of the threes into a four, which is no plane at all.
        bool bodyValue[18] = {};
        for (int i = 0; i < bodyCount; ++i)
            bodyValue[GetCardLogicValue(body[i])] = true;

        uint8_t candidate[kMaxCount];
        std::memcpy(candidate, body, bodyCount);
        int wings = 0;
        for (int size = takeCount; size <= 4 && wings < needed; ++size) {
            for (int i = a.blockCount[size - 1] - 1; i >= 0 && wings < needed; --i) {
                const uint8_t* block = &a.blockCards[size - 1][i * size];
                if (bodyValue[GetCardLogicValue(block[0])]) continue;
                std::memcpy(candidate + bodyCount + wings, block, takeCount);
                wings += takeCount;
            }
        }
        // A body without enough wings is dropped, but a later body may leave different cards over,
        // so the search goes on.
        if (wings < needed) continue;
        if (result == nullptr) return 1;
        if (!AddCandidate(result, candidate, bodyCount + wings)) break;
    }
    return Found(result);
}

uint8_t CLandGameLogic::SearchOutCard(const uint8_t* handCards, uint8_t handCount, const uint8_t* turnCards,
                                      uint8_t turnCount, tagSearchCardResult* result) const {
    if (result == nullptr) return 0;
    ClearResult(result);
    if (turnCount > kMaxCount || (turnCount > 0 && turnCards == nullptr)) return 0;
    Hand hand;
    if (!PrepareHand(handCards, handCount, hand) || hand.count == 0) return 0;

    // Descending order puts the jokers at the front, so the first two cards settle whether the
    // hand holds a rocket.
    const bool bothJokers = hand.count >= 2 && hand.cards[0] == kBigJoker && hand.cards[1] == kSmallJoker;
    static constexpr uint8_t kRocket[2] = {kBigJoker, kSmallJoker};
    const uint8_t turnType = turnCount == 0 ? uint8_t{kTypeInvalid} : GetCardType(turnCards, turnCount);
    tagSearchCardResult found;

    if (turnType == kTypeInvalid) {
        // With nothing valid to beat, a hand that forms one play as a whole is proposed first,
        // since that play empties it.
        if (GetCardType(hand.cards, hand.count) != kTypeInvalid) AddCandidate(result, hand.cards, hand.count);

        int lowest = 0;
        const int n = hand.count;
        // Counts the cards of the lowest value; lowest stays 0 when that value is held once. For K
        // 5 5 3 3 it becomes 2 and 3 3 is proposed, so the pair search below is left out.
        if (n >= 2 && GetCardValue(hand.cards[n - 1]) == GetCardValue(hand.cards[n - 2])) {
            uint8_t group[4];
            while (lowest < n && lowest < 4 &&
                   GetCardValue(hand.cards[n - 1 - lowest]) == GetCardValue(hand.cards[n - 1])) {
                group[lowest] = hand.cards[n - 1 - lowest];
                ++lowest;
            }
            AddCandidate(result, group, lowest);
        }

        // One proposal of each kind, the lowest of each; the kinds the lowest group already showed are
        // left out.
        SameCardIn(hand, 0, 1, &found);
        // The lone cards come before broken blocks, so K 5 5 3 3 proposes the king here and keeps
        // both pairs whole.
        AddFirstOf(result, found);
        for (uint8_t same = 2; same <= 3; ++same) {
            if (lowest == same) continue;
            SameCardIn(hand, 0, same, &found);
            AddFirstOf(result, found);
        }
        for (uint8_t take = 1; take <= 2; ++take) {
            TakeCardIn(hand, 0, 3, take, &found);
            AddFirstOf(result, found);
        }
        for (uint8_t block = 1; block <= 3; ++block) {
            LineCardIn(hand, 0, block, 0, &found);
            AddFirstOf(result, found);
        }
        if (lowest != 4) {
            SameCardIn(hand, 0, 4, &found);
            AddFirstOf(result, found);
        }
        if (bothJokers) AddCandidate(result, kRocket, 2);
        return result->searchCount;
    }

    switch (turnType) {
    case kTypeSingle:
    case kTypePair:
    case kTypeThree:
        // The numbers of these three types equal their block sizes, so turnType serves as
        // sameCount. Renumbering CardType would break this, as well as the subtractions in the
        // cases below.
        SameCardIn(hand, turnCards[0], turnType, result);
        break;
    case kTypeSingleLine:
    case kTypePairLine:
    case kTypeThreeLine: {
        const uint8_t block = static_cast<uint8_t>(turnType - kTypeThree);
        LineCardIn(hand, turnCards[0], block, static_cast<uint8_t>(turnCount / block), result);
        break;
    }
    case kTypeThreeWithOne:
    case kTypeThreeWithPair: {
        const uint8_t take = static_cast<uint8_t>(turnType - kTypeThreeLine);
        if (hand.count < turnCount) break;
        if (turnCount == 4 || turnCount == 5) {
            // In four or five sorted cards holding a three, the middle index 2 always lies inside
            // it, as in K 3 3 3 or 5 5 5 3 3, so no reordering is needed.
            TakeCardIn(hand, turnCards[2], 3, take, result);
        } else {
            PlaneCardIn(hand, turnCards, turnCount, take, result);
        }
        break;
    }
    case kTypeFourWithTwo:
    case kTypeFourWithTwoPairs: {
        uint8_t ordered[kMaxCount];
        std::memcpy(ordered, turnCards, turnCount);
        SortOutCardList(ordered, turnCount);
        TakeCardIn(hand, ordered[0], 4, static_cast<uint8_t>(turnType - kTypeFourWithTwo + 1), result);
        break;
    }
    default:
        break;
    }

    // Bombs and the rocket come after the plays of the same type. Against a bomb only higher fours
    // qualify, against other types every four does; reference 0 stands for no lower limit. Nothing
    // is proposed against a rocket.
    if (turnType != kTypeRocket) {
        if (hand.count > 3) {
            SameCardIn(hand, turnType == kTypeBomb ? turnCards[0] : 0, 4, &found);
            AddAllOf(result, found);
        }
        if (bothJokers) AddCandidate(result, kRocket, 2);
    }
    return result->searchCount;
}
