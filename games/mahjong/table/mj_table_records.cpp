/*
 * Converts weave and gang-choice records between the tile logic's layouts and the table's neutral
 * ones. Overloads pick the layout by argument type, so callers need not know which one their game
 * uses. Every conversion makes a full copy, and choice counts are limited to what the table can
 * hold.
 */
#include "games/mahjong/table/mj_table_records.h"

#include <cstring>

namespace mjcore {

// This record has no tile list, so out.cards stays all 0.
MJWeave FromRecord(const mahjong::WeaveItem& w) {
    MJWeave out;
    out.weaveKind = w.cbWeaveKind;
    out.centreCard = w.cbCenterCard;
    out.exposed = w.cbPublicCard;
    out.reserved = w.cbReserved;
    out.provideUser = w.wProvideUser;
    return out;
}

MJWeave FromRecord(const mahjong::WeaveItemNamed& w) {
    MJWeave out;
    out.weaveKind = w.weaveKind;
    out.centreCard = w.centreCard;
    out.exposed = w.exposed;
    out.reserved = w.reserved;
    out.provideUser = w.provideUser;
    return out;
}

MJWeave FromRecord(const mahjong::WeaveItemWithCards& w) {
    MJWeave out;
    out.weaveKind = w.cbWeaveKind;
    out.centreCard = w.cbCenterCard;
    out.exposed = w.cbPublicCard;
    out.reserved = w.cbReserved;
    out.provideUser = w.wProvideUser;
    std::memcpy(out.cards, w.cbCardData, sizeof out.cards);
    return out;
}

void ToRecord(const MJWeave& w, mahjong::WeaveItem& out) {
    // The values are matched by position, so their order must follow the record's fields. w.cards
    // is lost here.
    out = {w.weaveKind, w.centreCard, w.exposed, w.reserved, w.provideUser};
}

void ToRecord(const MJWeave& w, mahjong::WeaveItemNamed& out) {
    out = {w.weaveKind, w.centreCard, w.exposed, w.reserved, w.provideUser};
}

void ToRecord(const MJWeave& w, mahjong::WeaveItemWithCards& out) {
    // The order matters as above; the tiles start as 0 and are copied next.
    out = {w.weaveKind, w.centreCard, w.exposed, w.reserved, w.provideUser, {}};
    std::memcpy(out.cbCardData, w.cards, sizeof out.cbCardData);
}

void FromRecord(const mahjong::OperateWeaveData& d, GangChoices& out) {
    out = GangChoices{};
    // Only the count is limited. The arrays are copied whole, so entries from count on mean
    // nothing.
    out.count = d.cbCount <= mahjong::kMaxGangChoices ? d.cbCount : mahjong::kMaxGangChoices;
    std::memcpy(out.cards, d.cbCardData, sizeof out.cards);
    std::memcpy(out.weaveIndex, d.cbWeaveIndex, sizeof out.weaveIndex);
}

void FromRecord(const mahjong::OperateWeaveDataNamed& d, GangChoices& out) {
    out = GangChoices{};
    out.count = d.count <= mahjong::kMaxGangChoices ? d.count : mahjong::kMaxGangChoices;
    std::memcpy(out.cards, d.cards, sizeof out.cards);
    std::memcpy(out.weaveIndex, d.weaveIndex, sizeof out.weaveIndex);
}

// Keeps each choice's first tile and its weave index side by side, and stops at the smaller of the
// two limits.
void FromRecord(const mahjong::OperateWeaveChoices& d, GangChoices& out) {
    out = GangChoices{};
    const uint8_t n = d.cbCount <= mahjong::kMaxWeaveChoices ? d.cbCount : mahjong::kMaxWeaveChoices;
    for (uint8_t i = 0; i < n && out.count < mahjong::kMaxGangChoices; ++i) {
        out.cards[out.count] = d.cbCardData[i][0];
        out.weaveIndex[out.count++] = d.cbWeaveIndex[i];
    }
}

} // namespace mjcore
