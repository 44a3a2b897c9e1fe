/*
 * Works in passes over a face table that is filled from the hand and then drained into a separate
 * buffer: groups leave first, framed singles next, plain singles last, while cards that fit no
 * face fill the buffer from its far end. Each pass takes only what the earlier ones left, so their
 * order fixes the layout, and the index where each pass stops is what the later type rules work
 * with. The types of framed singles are settled at the end, because they depend on which plain
 * singles remain and on the drawn card.
 */
#include "games/wildcard/common/wahua_game_logic.h"

#include <cstring>

namespace wildcard {

namespace {

// A card that can belong to a face: plain or framed, of the deck's ids.
bool IsFaceCard(std::uint8_t id) {
    // The lower bound matters because id 0 also has frame 0 and would otherwise pass as plain. Id
    // 108 gives 107 / 36 = 2 and passes; 109 gives 3 and fails.
    return id >= 1 && WahuaGameLogicCore::GetCardKuang(id) < WAHUA_KUANG_SPECIAL;
}

// Needs at < nCount. The later cards move down one place in order, so a caller looping by index
// must look at the same index again.
void Drop(tagWahuaFaceItem& item, int at) {
    for (int i = at; i + 1 < item.nCount; ++i)
        item.cbCards[i] = item.cbCards[i + 1];
    item.cbCards[--item.nCount] = 0;
}

void SetTypes(std::int32_t* types, int from, int to, std::int32_t type) {
    for (int i = from; i < to; ++i)
        types[i] = type;
}

} // namespace

void WahuaGameLogicCore::OrderHand(std::uint16_t chair, std::int32_t* types, std::uint8_t* cards,
                                   std::int32_t count, bool drawnApart,
                                   const tagWahuaFaceTable& combos) const {
    if (count < 1 || count > WAHUA_HAND_SLOTS || chair >= WAHUA_CHAIR_COUNT) return;
    const int n = count - (drawnApart ? 1 : 0);
    // Class 0 comes last so that a face without a class (no dice yet, or a face no deck has) keeps its
    // cards in the hand instead of losing them.
    constexpr std::int32_t kClassOrder[] = {3, 2, 1, 0};

    // The layout is built apart from cards because the drawn card is still read from there in step
    // 7. Only n cards are copied back, which leaves the drawn one in place.
    std::uint8_t out[WAHUA_HAND_SLOTS] = {};
    // 1. Special cards from the back. A byte that belongs to no face, or a copy of a face beyond the
    // eight places of the face table, stays in the hand the same way: shown and never touched.
    tagWahuaFaceTable faces{};
    int back = n - 1;
    for (int i = 0; i < n; ++i) {
        const std::uint8_t id = cards[i];
        tagWahuaFaceItem* item = IsFaceCard(id) ? &faces.item[GetCardLogicValue(id)] : nullptr;
        if (item && item->nCount < static_cast<std::int32_t>(sizeof(item->cbCards))) {
            item->cbCards[item->nCount++] = id;
            continue;
        }
        // The first such card met lands at n - 1 and the next one before it, so they end up in
        // reverse hand order.
        out[back] = id;
        types[back] = WAHUA_SHOW_SPECIAL;
        --back;
    }

    const auto classOf = [&](int l) { return m_nCardClass[chair][l]; };
    const auto faceOf = [](std::uint8_t id) { return static_cast<int>(GetCardLogicValue(id)); };

    // 2. Groups: pairs, and triples whose third card is of frame 1.
    int p = 0;
    // Each face matches exactly one entry of kClassOrder. A class missing from that list would
    // leave the face's cards out of the layout.
    for (std::int32_t c : kClassOrder) {
        for (int l = 0; l < WAHUA_LOGIC_COUNT; ++l) {
            tagWahuaFaceItem& item = faces.item[l];
            // A face that is already exposed forms no group; its cards go on to steps 3 and 4.
            if (classOf(l) != c || item.nCount < 2 || combos.item[l].nCount > 0) continue;
            SortCardList(item.cbCards, static_cast<std::uint8_t>(item.nCount));
            int take = 2;
            // The sort put the highest frames first, so a third card of frame 1 means all three
            // are framed. Frames 2, 1, 1 go out as a triple; 1, 1, 0 as a pair, with the plain
            // card left for step 4.
            if (item.nCount >= 3 && GetCardKuang(item.cbCards[2]) == 1) take = 3;
            for (int i = 0; i < take; ++i)
                out[p++] = item.cbCards[i];
            for (int i = 0; i < take; ++i)
                Drop(item, 0);
        }
    }
    const int k = p;

    // 3. Framed singles.
    for (std::int32_t c : kClassOrder) {
        for (int l = 0; l < WAHUA_LOGIC_COUNT; ++l) {
            tagWahuaFaceItem& item = faces.item[l];
            if (classOf(l) != c) continue;
            for (int i = 0; i < item.nCount;) {
                const std::uint8_t kuang = GetCardKuang(item.cbCards[i]);
                if (kuang == 1 || kuang == 2) {
                    out[p++] = item.cbCards[i];
                    Drop(item, i);
                } else {
                    ++i;
                }
            }
        }
    }
    const int P = p;

    // 4. Plain singles, marked when their face is exposed or grouped.
    const auto inGroups = [&](int l) {
        for (int i = 0; i < k; ++i)
            if (faceOf(out[i]) == l) return true;
        return false;
    };
    for (std::int32_t c : kClassOrder) {
        for (int l = 0; l < WAHUA_LOGIC_COUNT; ++l) {
            tagWahuaFaceItem& item = faces.item[l];
            if (classOf(l) != c || item.nCount == 0) continue;
            SortCardList(item.cbCards, static_cast<std::uint8_t>(item.nCount));
            for (int i = 0; i < item.nCount; ++i) {
                types[p] = (combos.item[l].nCount > 0 || inGroups(l)) ? WAHUA_SHOW_MARKED : WAHUA_SHOW_LOOSE;
                out[p++] = item.cbCards[i];
            }
        }
    }
    // From here out[0, k) holds groups, out[k, P) framed singles, out[P, Q) plain singles and the
    // rest up to n the untouchable cards. P == Q means that no plain single exists.
    const int Q = p;

    // 5, 6. Groups and framed singles are locked while a plain single can still go.
    SetTypes(types, 0, P, WAHUA_SHOW_GROUPED);
    const auto unlockFramed = [&] { SetTypes(types, k, P, WAHUA_SHOW_LOOSE); };
    const auto firstOfFace = [&](int l, int from, int to) {
        for (int i = from; i < to; ++i)
            if (faceOf(out[i]) == l) return i;
        return -1;
    };
    // Marked singles do not count here, only loose ones.
    const auto looseSingleLeft = [&] {
        for (int i = P; i < Q; ++i)
            if (types[i] == WAHUA_SHOW_LOOSE) return true;
        return false;
    };
    if (!drawnApart) {
        if (P == Q) unlockFramed();
    } else {
        // 7. The drawn card.
        const std::uint8_t d = cards[count - 1];
        // This position lies just past the n laid-out ones, so no earlier step has written its
        // type.
        std::int32_t& td = types[count - 1];
        if (!IsFaceCard(d)) {
            td = WAHUA_SHOW_SPECIAL;
        } else {
            const int l = faceOf(d);
            const bool plain = GetCardKuang(d) == 0;
            if (combos.item[l].nCount > 0) {
                if (plain) {
                    td = WAHUA_SHOW_MARKED;
                } else if (P != Q) {
                    td = WAHUA_SHOW_GROUPED;
                } else {
                    unlockFramed();
                    td = WAHUA_SHOW_LOOSE;
                }
            } else if (plain) {
                if (inGroups(l)) {
                    // The group is complete without the drawn card, so the drawn card may go.
                    td = WAHUA_SHOW_MARKED;
                } else if (const int i = firstOfFace(l, k, Q); i >= 0) {
                    if (P == Q) {
                        unlockFramed();
                    } else {
                        // The partner is locked before the search, so that it does not count as a
                        // loose single itself. With hand 1, 38 and drawn 1, the plain 1 is locked,
                        // no loose single is left and the framed 38 becomes loose.
                        types[i] = WAHUA_SHOW_GROUPED;
                        if (!looseSingleLeft()) unlockFramed();
                    }
                    // Locked again because unlockFramed may just have loosened the partner, when
                    // that is a framed single.
                    types[i] = WAHUA_SHOW_GROUPED;
                    td = WAHUA_SHOW_GROUPED;
                } else {
                    td = WAHUA_SHOW_LOOSE;
                }
            } else {
                int grouped = -1;
                for (int i = k - 1; i >= 0 && grouped < 0; --i)
                    if (faceOf(out[i]) == l && GetCardKuang(out[i]) == 0) grouped = i;
                if (grouped >= 0) {
                    // The drawn framed card takes the plain one's place in the group, so the plain
                    // one can go. Nothing is written to td, which keeps the caller's zero, meaning
                    // grouped.
                    types[grouped] = WAHUA_SHOW_MARKED;
                } else if (P == Q) {
                    // Unlocking comes first, so that a partner found among the framed singles can
                    // be locked again afterwards.
                    unlockFramed();
                    if (const int i = firstOfFace(l, k, P); i >= 0) {
                        types[i] = WAHUA_SHOW_GROUPED;
                        td = WAHUA_SHOW_GROUPED;
                    } else {
                        td = WAHUA_SHOW_LOOSE;
                    }
                } else {
                    if (const int i = firstOfFace(l, k, Q); i >= 0) {
                        types[i] = WAHUA_SHOW_GROUPED;
                        if (!looseSingleLeft()) unlockFramed();
                    }
                    td = WAHUA_SHOW_GROUPED;
                }
            }
        }
    }

    // 8.
    std::memcpy(cards, out, static_cast<std::size_t>(n));
}

} // namespace wildcard
