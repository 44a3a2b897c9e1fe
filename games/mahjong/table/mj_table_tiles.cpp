// The tile views of the mahjong template: hands, discards, weaves, flowers and laid-open hands, drawn
// from the scene's state onto the slot nodes of the layout.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "core/util/node_search.h"
#include "engine/actions.h"
#include "engine/widgets/widget.h"
#include "games/mahjong/common/mj_tiles.h"
#include "games/mahjong/table/mj_table.h"
#include "games/mahjong/table/mj_table_ui.h"

namespace mjcore {
namespace {

// White is the untinted state of a slot, so resetting a colour means setting this one.
constexpr gx::Color3B kWhite{255, 255, 255};
// Marks a magic tile in the own hand, the weaves and the laid-open hands. UpdateSameCardUI may
// paint over it on a weave and later works it out again from the slot's tag.
constexpr gx::Color3B kMagicTint{245, 235, 168};
constexpr gx::Color3B kSameTile{255, 255, 0};
// Any of the three low bits makes a weave a chi. Together with kPeng this tells the open weaves
// from the gangs, whose exposed flag has to be read as well.
constexpr uint8_t kChiMask = 0x07;
constexpr uint8_t kPeng = 0x08;

// A slot node carries the tile's background, and its child "Card" carries the face.
gx::Node* Face(gx::Node* slot) { return TLSeekNodeByName(slot, "Card"); }

// The panels CardToSprite binds: the own ones, then kPerSeat a seat ("PanelOut0" .. "Panel_Flower3"); and
// the result rows', kPerRow a row ("R_Panel_Show1" .. "R_Panel_Flower4"). Written once for every table.
constexpr int kOwn = 4, kPerSeat = 7;
// 4 + 4 * 7 = 32 names. CardToSprite computes positions in the found array from these two numbers,
// so the count in the class has to match them.
static_assert(kTilePanels == kOwn + kSeats * kPerSeat);
// Three panels for each of the four result rows, 12 names; row r starts at r * 3.
constexpr int kPerRow = 3, kRowNames = kChairs * kPerRow;
// Made in place and never moved: the pointers are into its own strings.
template <int N> struct Names {
    // All strings are filled before a pointer is taken, because assigning to a string afterwards
    // could move its characters and leave the pointer dangling.
    explicit Names(void (*fill)(std::string*)) {
        fill(text);
        for (int i = 0; i < N; ++i)
            names[i] = text[i].c_str();
    }
    Names(const Names&) = delete;
    Names& operator=(const Names&) = delete;
    std::string text[N];
    const char* names[N];
};
// Built at the first call and shared afterwards. Seat v's panel k stands at 4 + v * 7 + k, so
// "Panel_Eat2" (v = 2, k = 4) is entry 22. CardToSprite reads the found nodes by the same sum.
const Names<kTilePanels>& PanelNames() {
    static const Names<kTilePanels> made([](std::string* text) {
        const char* const own[kOwn] = {"OutFlag", "HandCardMove", "PanelOutLayer", "PanelSendCard"};
        const char* const formats[kPerSeat] = {"PanelOut%d",  "PanelOut%d_2",  "Panel_Hand%d",  "Panel_Show%d",
                                               "Panel_Eat%d", "UserOperate%d", "Panel_Flower%d"};
        for (int i = 0; i < kOwn; ++i)
            text[i] = own[i];
        for (int v = 0; v < kSeats; ++v)
            for (int k = 0; k < kPerSeat; ++k)
                text[kOwn + v * kPerSeat + k] = Format(formats[k], v);
    });
    return made;
}
// The layout numbers the rows from 1 and the code from 0: row 0 is "R_Panel_Show1", and its weave
// and flower panels follow at entries 1 and 2.
const Names<kRowNames>& RowNames() {
    static const Names<kRowNames> made([](std::string* text) {
        const char* const formats[kPerRow] = {"R_Panel_Show%d", "R_Panel_Eat%d", "R_Panel_Flower%d"};
        for (int r = 0; r < kChairs; ++r)
            for (int k = 0; k < kPerRow; ++k)
                text[r * kPerRow + k] = Format(formats[k], r + 1);
    });
    return made;
}

// Seat numbers of the background pictures: the own seat, the top seat, the side seats.
int SeatColumn(uint16_t seat) { return seat == 0 ? 0 : seat == 2 ? 1 : 2; }
// The three tables hold the numbers of "card_mj/card%d.png" and are indexed by SeatColumn. The own
// seat's sideways tile is card22 and its plain one card21; the top and side seats use 11 and 12
// the opposite way round. Result rows take column 1, whoever's tiles they show.
constexpr int kSideways[3] = {22, 12, 11};
constexpr int kPlain[3] = {21, 11, 12};
constexpr int kFaceDown[3] = {23, 13, 14};

} // namespace

// Pictures are numbered from 1 and indexes from 0, so index 0 is "1.png" and index 41, the last
// one, is "42.png". An index above that asserts and gets the fail picture.
std::string MJTableBase::CardPicture(uint8_t card) const {
    const uint8_t index = mahjong::tiles::SwitchToCardIndex(card);
    if (index > 41) {
        ASSERT_MJ(false);
        return "card_mj/mjcard/fail.png";
    }
    // A game's own flower pictures are tried first, so flowerVariant has no effect where
    // flowerPictures is set.
    if (m_settings.flowerPictures && index >= 34) return Format(m_settings.flowerPictures, index + 1);
    // With variant 1, index 40 becomes "41_1.png" and index 41 "42_1.png".
    if (m_settings.flowerVariant == 1 && (index == 40 || index == 41))
        return Format("card_mj/mjcard/%d_%d.png", index + 1, m_settings.flowerVariant);
    return Format("card_mj/mjcard/%d.png", index + 1);
}

// Indexes above 33 are the flowers. A view of 0 matches no bit, so a caller that passes 0 gets the
// flower drawn like any other tile.
std::string MJTableBase::FlowerlessPicture(uint8_t card, uint8_t view) const {
    if ((m_settings.flowerlessViews & view) && mahjong::tiles::SwitchToCardIndex(card) > 33) {
        ASSERT_MJ(false);
        return "card_mj/mjcard/fail.png";
    }
    return CardPicture(card);
}

// The order of these names is a contract: CardToSprite expects the nodes found for them in the
// same order, with null for a missing one.
const char* const* MJTableBase::TilePanelNames() { return PanelNames().names; }

// Binds the layout's nodes to the slot tables and records where they rest. It has to run while the
// layout is still untouched: the reset and layout methods below put nodes back to what is read
// here, so a node already moved would keep the wrong place.
void MJTableBase::CardToSprite(gx::Node* const* found) {
    const int hand = m_settings.handSlots, weaves = m_settings.weaveSlots, flowerSlots = m_settings.flowerSlots;
    // The samples are the layout's own weaves: tile 1 of group 1 lies sideways as a type 0 weave's,
    // tile 3 of group 3 as a type 2 weave's, and tile 2 of group 2 stands plain.
    auto ReadWeaveFaces = [](gx::Node* const* slots, WeaveFaces& out) {
        // Groups and tiles count from 0 here, four slots to a group: group 2, tile 2 is slot 10.
        auto faceOf = [slots](int group, int tile) { return Face(slots[group * 4 + tile]); };
        if (gx::Node* f = faceOf(0, 0)) {
            out.sideRotation[0] = f->getRotation();
            out.sidePos = f->getPosition();
        }
        if (gx::Node* f = faceOf(2, 2)) out.sideRotation[1] = f->getRotation();
        if (gx::Node* f = faceOf(1, 1)) out.plainRotation = f->getRotation();
        if (gx::Node* f = faceOf(0, 1)) out.plainPos = f->getPosition();
    };
    // The first four entries follow the order of the own names in PanelNames.
    m_outFlag = found[0];
    m_handCardMove = found[1];
    if (m_handCardMove) m_handCardMoveScale = m_handCardMove->getScale();
    m_outLayer = found[2];
    m_sendCardPanel = found[3];
    // The panel's scale and the places of its four tiles are kept as the layout gives them, and
    // the panel itself is hidden.
    if (m_sendCardPanel) {
        m_sendCardScale = m_sendCardPanel->getScale();
        m_sendCardPanel->setVisible(false);
        TLSeekNumbered(m_sendCardPanel, "SendCard", 0, 4, m_sendCard);
        for (int i = 0; i < 4; ++i)
            if (m_sendCard[i]) m_sendCardPos[i] = m_sendCard[i]->getPosition();
    }
    for (uint16_t v = 0; v < kSeats; ++v) {
        // Points at the seven entries of seat v, so panel[0] to panel[6] follow the order of the
        // formats in PanelNames.
        gx::Node* const* panel = &found[kOwn + v * kPerSeat];
        m_discardPanel[v] = panel[0];
        m_discardPanel2[v] = panel[1];
        // One of the two discard panels is bound, chosen by WideDiscards(), so the discard methods
        // need not know which layout is in use.
        gx::Node* discards = WideDiscards() ? m_discardPanel2[v] : m_discardPanel[v];
        // The capacity is capped at the size of the slot array; the discard methods repeat the
        // same cap.
        TLSeekNumbered(discards, "O", 1, m_discardCapacity < kMaxDiscardSlots ? m_discardCapacity : kMaxDiscardSlots,
                     m_discardSlot[v]);
        // The layout's sample tiles go: a place without a chair is never cleared again.
        for (gx::Node* slot : m_discardSlot[v])
            if (slot) {
                slot->setTag(0);
                slot->setVisible(false);
            }
        m_handPanel[v] = panel[2];
        if (m_handPanel[v]) {
            m_handPanelPos[v] = m_handPanel[v]->getPosition();
            // The layout decides whether a hand panel starts visible. ResetTileViews restores this
            // value after LayShownHand has hidden the panel.
            m_handPanelShown[v] = m_handPanel[v]->isVisible();
        }
        m_showPanel[v] = panel[3];
        if (m_showPanel[v]) m_showPanelPos[v] = m_showPanel[v]->getPosition();
        TLSeekNumbered(m_handPanel[v], "H", 1, hand, m_handSlot[v]);
        TLSeekNumbered(m_showPanel[v], "S", 1, hand, m_showSlot[v]);
        // Only the own slots need their rest places: ResetHandCardUI shifts them around a raised
        // tile and has to find the way back.
        for (int i = 0; i < hand; ++i)
            if (v == 0 && m_handSlot[v][i]) m_ownSlotPos[i] = m_handSlot[v][i]->getPosition();
        m_weavePanel[v] = panel[4];
        TLSeekNumbered(m_weavePanel[v], "E", 1, weaves, m_weaveGroup[v]);
        // The slots of all weaves lie in one flat array, tile k of weave j at j * 4 + k: "E2-3" is
        // weave 1, tile 2, slot 6.
        for (int j = 0; j < weaves; ++j) {
            char group[8];
            std::snprintf(group, sizeof group, "E%d-", j + 1);
            TLSeekNumbered(m_weaveGroup[v][j], group, 1, 4, &m_weaveSlot[v][j * 4]);
            // These places do double duty: SetUserWeaveCardTemp takes the places of sample group g
            // for a weave of type g, whichever group it is drawn in.
            for (int k = 0; k < 4; ++k)
                if (gx::Node* slot = m_weaveSlot[v][j * 4 + k]) m_weaveSlotPos[v][j * 4 + k] = slot->getPosition();
        }
        // Has to follow the loop above, as it reads the faces of the slots found there.
        ReadWeaveFaces(m_weaveSlot[v], m_weaveFaces[v]);
        m_operateShow[v] = panel[5];
        if (m_operateShow[v]) {
            m_operateShowPos[v] = m_operateShow[v]->getPosition();
            m_operateShowScale[v] = m_operateShow[v]->getScale();
            m_operateShow[v]->setVisible(false);
        }
        m_flowerPanel[v] = panel[6];
        Show(m_flowerPanel[v], false);
        TLSeekNumbered(m_flowerPanel[v], "F", 1, flowerSlots, m_flowerSlot[v]);
    }
    gx::Node* rowPanel[kRowNames];
    TLSeekNodesByName(m_resultPanel, RowNames().names, kRowNames, rowPanel);
    for (int r = 0; r < kChairs; ++r) {
        // The row's show and flower panels are needed only to find their slots; the weave panel is
        // kept because it is shown and hidden later.
        gx::Node* show = rowPanel[r * kPerRow];
        m_rWeavePanel[r] = rowPanel[r * kPerRow + 1];
        gx::Node* flowers = rowPanel[r * kPerRow + 2];
        TLSeekNumbered(show, "S", 1, hand, m_rShowSlot[r]);
        TLSeekNumbered(m_rWeavePanel[r], "E", 1, weaves, m_rWeaveGroup[r]);
        for (int j = 0; j < weaves; ++j) {
            char group[8];
            std::snprintf(group, sizeof group, "E%d-", j + 1);
            TLSeekNumbered(m_rWeaveGroup[r][j], group, 1, 4, &m_rWeaveSlot[r][j * 4]);
            // Places are taken from row 0 alone and serve all the rows, since the rows share one
            // arrangement in the drawing code.
            for (int k = 0; k < 4; ++k)
                if (gx::Node* slot = m_rWeaveSlot[r][j * 4 + k]; r == 0 && slot)
                    m_rWeaveSlotPos[j * 4 + k] = slot->getPosition();
        }
        TLSeekNumbered(flowers, "F", 1, flowerSlots, m_rFlowerSlot[r]);
        // A row past the table's seats is hidden with its tiles, which lie beside it with their samples.
        if (r >= m_playerCount)
            for (int k = 0; k < kPerRow; ++k)
                Show(rowPanel[r * kPerRow + k], false);
    }
    ReadWeaveFaces(m_rWeaveSlot[0], m_rWeaveFaces);
    // Two players use the wide discard rows of the seats in use.
    for (uint16_t v = 0; v < kSeats; ++v) {
        // With wide piles the normal panels stay hidden, and the wide ones are hidden first and
        // then shown below at the seats that have a chair.
        Show(m_discardPanel[v], !WideDiscards());
        Show(m_discardPanel2[v], false);
    }
    if (WideDiscards())
        for (uint16_t c = 0; c < m_playerCount; ++c) {
            const uint16_t v = SwitchViewChairID(c);
            if (v != kNoChair) Show(m_discardPanel2[v], true);
        }
}

// Puts the tile views back to the state CardToSprite recorded: nothing moving, tiles hidden and
// white, panels at their own places. The game's data is not touched, so a redraw has to follow to
// show it again.
void MJTableBase::ResetTileViews() {
    const int hand = m_settings.handSlots;
    // Actions are stopped first, since one still running could go on moving the slot or show it
    // again.
    auto whiteHidden = [](gx::Node* slot) {
        if (!slot) return;
        slot->stopAllActions();
        slot->setColor(kWhite);
        slot->setVisible(false);
    };
    for (uint16_t v = 0; v < kSeats; ++v) {
        if (m_operateShow[v]) {
            m_operateShow[v]->setScale(m_operateShowScale[v]);
            m_operateShow[v]->setPosition(m_operateShowPos[v]);
            m_operateShow[v]->stopAllActions();
            m_operateShow[v]->setVisible(false);
        }
        Show(m_weavePanel[v], false);
        Show(m_showPanel[v], false);
        // Place and visibility both have to be restored: LayShownHand hides this panel when it
        // lays the hand open.
        if (m_handPanel[v]) {
            m_handPanel[v]->setPosition(m_handPanelPos[v]);
            m_handPanel[v]->setVisible(m_handPanelShown[v]);
        }
        // UpdateShowCardOtherUI moves the panel of a side seat to suit the number of tiles, so it
        // goes back to the layout's place here.
        if (m_showPanel[v]) m_showPanel[v]->setPosition(m_showPanelPos[v]);
        for (int i = 0; i < hand; ++i) {
            whiteHidden(m_handSlot[v][i]);
            whiteHidden(m_showSlot[v][i]);
        }
        for (gx::Node* slot : m_weaveSlot[v]) {
            // A tag of 0 means an empty slot. Without this UpdateSameCardUI could match or tint
            // the slot by the tile of the last hand.
            if (slot) slot->setTag(0);
            whiteHidden(slot);
        }
        for (gx::Node* slot : m_flowerSlot[v])
            Show(slot, false);
        // Here v counts result rows and not seats. Rows past the player count are skipped, since
        // CardToSprite has already hidden their panels.
        if (v < m_playerCount) {
            Show(m_rWeavePanel[v], false);
            for (gx::Node* slot : m_rShowSlot[v])
                Show(slot, false);
            for (gx::Node* slot : m_rWeaveSlot[v])
                Show(slot, false);
            for (gx::Node* slot : m_rFlowerSlot[v])
                Show(slot, false);
        }
    }
    for (uint16_t v = 0; v < kSeats; ++v) {
        // With four players each seat is in use and no search is needed; otherwise a seat counts
        // as used when some chair maps to it.
        bool used = m_playerCount == 4;
        for (uint16_t c = 0; c < m_playerCount && !used; ++c)
            used = SwitchViewChairID(c) == v;
        if (!used) continue;
        for (int i = 0; i < m_discardCapacity && i < kMaxDiscardSlots; ++i) {
            gx::Node* slot = m_discardSlot[v][i];
            if (!slot) continue;
            slot->setTag(0);
            // Opacity is reset as well as colour, in case a tile was left partly faded.
            slot->setOpacity(255);
            whiteHidden(slot);
        }
    }
    if (m_handCardMove) {
        m_handCardMove->setVisible(false);
        m_handCardMove->setColor(kWhite);
        m_handCardMove->setOpacity(255);
    }
    if (m_outFlag) {
        m_outFlag->stopAllActions();
        m_outFlag->setVisible(false);
    }
    // -1 means that no tile is raised. ResetHandCardUI then lays the slots at their plain places.
    m_selectedSlot = -1;
    // The slots' animations were stopped with them: nothing is left moving in the hand.
    m_handAnimating = false;
}

// Lays the own hand against the right end of the slots in use and hides those on its left. If
// UsedHandSlots gives 13 for 4 tiles, first is 9: slots 0 to 8 are hidden and cards[0] goes to
// slot 9.
void MJTableBase::SetMeHandCardUI(const uint8_t* cards, uint8_t count, bool markMagic) {
    if (!m_handPanel[0]) return;
    const int hand = m_settings.handSlots;
    if (count > hand) count = static_cast<uint8_t>(hand);
    const int used = UsedHandSlots(count);
    const bool see = CanUserSeeCard();
    // The loop below stops at used, so it would leave a tile still showing in the last slot when
    // that slot is not needed.
    if (used < hand) Show(m_handSlot[0][hand - 1], false);
    const int first = used - count;
    for (int s = 0; s < used; ++s) {
        gx::Node* slot = m_handSlot[0][s];
        if (!slot) continue;
        if (s < first) {
            slot->setVisible(false);
            continue;
        }
        const uint8_t card = cards[s - first];
        gx::Node* face = Face(slot);
        gx::Node* logo = TLSeekNodeByName(slot, "magic_logo");
        // A byte that is no tile, or a viewer who may not see the hand, leaves the slot standing
        // with its face hidden; the number of tiles stays visible.
        const bool valid = mahjong::tiles::IsValidCard(card);
        if (valid && see) {
            SetPicture(face, CardPicture(card));
            if (face) {
                // The face carries the plain index, while discard and weave slots carry index + 1.
                // The two must not be compared directly.
                face->setTag(mahjong::tiles::SwitchToCardIndex(card));
                face->setVisible(true);
            }
            // The tint and the logo go together, and both are cleared when the slot now holds an
            // ordinary tile, since slots are reused from one layout to the next.
            const bool magic = markMagic && LogicIsMagic(card);
            Show(logo, magic);
            slot->setColor(magic ? kMagicTint : kWhite);
        } else {
            Show(face, false);
            Show(logo, false);
            slot->setColor(kWhite);
        }
        slot->setVisible(true);
    }
    m_handPanel[0]->setVisible(true);
    // Filling the slots does not move them, so the places are settled last, with the gap for a
    // raised tile if there is one.
    ResetHandCardUI();
}

// Puts the own slots back in line. With a tile raised, those on its right move over by the extra
// width of the enlarged tile; the raised slot itself is left where it is.
void MJTableBase::ResetHandCardUI() {
    const int h = m_selectedSlot;
    float gap = 0;
    if (h >= 0 && m_handSlot[0][0] && m_handSlot[0][1] && m_handCardMove && m_handPanel[0]) {
        const float panelScale = m_handPanel[0]->getScale() != 0 ? m_handPanel[0]->getScale() : 1.f;
        // The width of the moving tile, in the panel's own scale, less the normal distance between
        // slots. At scales 1.2 and 1 with a width of 80 and slots 76 apart, the gap is 96 - 76 =
        // 20. The check on the line before keeps a panel scale of 0 from dividing.
        gap = m_handCardMove->getScale() / panelScale * m_handSlot[0][0]->getContentSize().width -
              (m_ownSlotPos[1].x - m_ownSlotPos[0].x);
    }
    for (int s = 0; s < m_settings.handSlots; ++s) {
        gx::Node* slot = m_handSlot[0][s];
        if (!slot || s == h) continue;
        slot->setScale(1.f);
        slot->setPosition(h >= 0 && s > h ? gx::Vec2{m_ownSlotPos[s].x + gap, m_ownSlotPos[s].y}
                                          : m_ownSlotPos[s]);
    }
}

// Shows as many tiles as the chair holds without their faces being set, since only the count is
// passed in. The own seat is refused because SetMeHandCardUI draws it.
void MJTableBase::SetOtherHandCardUI(uint16_t chair, uint8_t count) {
    const uint16_t seat = SwitchViewChairID(chair);
    if (seat == kNoChair || seat == 0 || !m_handPanel[seat]) return;
    // A hand waiting to discard holds 3n + 2 tiles, such as 14, 11 or 8; the odd one out stands in
    // the last slot.
    const bool drawn = count % 3 == 2;
    const int standing = m_settings.handSlots - 1;
    Show(m_handSlot[seat][standing], drawn);
    // The rest is pushed against that last slot. With 14 slots and 11 tiles, standing is 13 and
    // the limit is 13 - 11 + 1 = 3: slots 3 to 12 show ten tiles and the drawn one makes eleven.
    for (int i = 0; i < standing; ++i)
        Show(m_handSlot[seat][i], i >= standing - count + (drawn ? 1 : 0));
    m_handPanel[seat]->setVisible(true);
}

// Fills the pile from the chair's discards. With onlyLast the newest tile is filled in but stays
// hidden until ShowDiscardCard reveals it, so the tile can first be shown on its way. A count of 0
// returns without touching the pile.
void MJTableBase::SetDiscardCardUI(uint16_t chair, const uint8_t* cards, uint8_t count, bool onlyLast) {
    const uint16_t seat = SwitchViewChairID(chair);
    if (seat == kNoChair || count == 0) return;
    const int capacity = m_discardCapacity < kMaxDiscardSlots ? m_discardCapacity : kMaxDiscardSlots;
    auto fill = [this, seat](int slot, uint8_t card) {
        gx::Node* node = m_discardSlot[seat][slot];
        if (!node) return;
        SetPicture(Face(node), CardPicture(card));
        // One more than the index, so that 0 can stand for an empty slot. UpdateSameCardUI
        // compares against the same sum.
        node->setTag(mahjong::tiles::SwitchToCardIndex(card) + 1);
    };
    if (!onlyLast) {
        for (int p = 0; p < count; ++p) {
            // Discards beyond the capacity share the last slot, each overwriting the one before:
            // with 20 slots and 22 tiles, tiles 19, 20 and 21 all go to slot 19 and the newest
            // stays.
            const int slot = p < capacity ? p : capacity - 1;
            fill(slot, cards[p]);
            Show(m_discardSlot[seat][slot], true);
        }
        for (int s = count; s < capacity; ++s)
            Show(m_discardSlot[seat][s], false);
        return;
    }
    // The slot of the newest tile: count - 1 while the pile has room, the last slot once it is
    // full.
    const int k = (count < capacity ? count : capacity) - 1;
    fill(k, cards[count - 1]);
    // Hidden after filling, even when the pile is full and the slot was showing an older tile.
    Show(m_discardSlot[seat][k], false);
    for (int s = 0; s < k; ++s)
        Show(m_discardSlot[seat][s], true);
    for (int s = count; s < capacity; ++s)
        Show(m_discardSlot[seat][s], false);
}

// Reveals the pile up to its newest tile and, on request, sets the marker over it. It sets no
// pictures, so SetDiscardCardUI has to have filled the slots.
void MJTableBase::ShowDiscardCard(uint16_t chair, uint8_t count, bool marker) {
    const uint16_t seat = SwitchViewChairID(chair);
    if (seat == kNoChair) return;
    const int capacity = m_discardCapacity < kMaxDiscardSlots ? m_discardCapacity : kMaxDiscardSlots;
    // A count of 0 gives -1: the loop then hides every slot, and the test after it skips the
    // marker.
    const int k = count < capacity ? count - 1 : capacity - 1;
    for (int s = 0; s < capacity; ++s)
        Show(m_discardSlot[seat][s], s <= k);
    if (!marker || k < 0 || !m_outFlag) return;
    gx::Node* face = Face(m_discardSlot[seat][k]);
    if (!face || !face->getParent()) return;
    gx::Node* parent = m_outFlag->getParent();
    // The marker and the tile hang under different parents, so the place goes through world
    // coordinates and back into those of the marker's parent.
    const gx::Vec2 world = face->getParent()->convertToWorldSpace(face->getPosition());
    // The old bobbing has to stop before the move: its steps are relative and would otherwise go
    // on beside the new ones.
    m_outFlag->stopAllActions();
    m_outFlag->setPosition(parent ? parent->convertToNodeSpace(world) : world);
    m_outFlag->setVisible(true);
    m_outFlag->runAction(gx::RepeatForever::create(
        gx::Sequence::create(gx::MoveBy::create(0.5f, {0.f, 10.f}), gx::MoveBy::create(0.5f, {0.f, -10.f}))));
}

// Tells from where a weave's tile came, which decides how it is drawn: 0 is the next seat round, 2
// the one before, 3 the chair itself, 1 what is left. Types 0 and 2 have a sideways tile, type 3
// lies face down.
int MJTableBase::GetWeaveUIType(uint16_t chair, uint16_t provider) const {
    if (m_settings.weaveTypeByPlayers && m_playerCount > 0) {
        const uint16_t n = m_playerCount;
        const uint16_t o = SwitchViewChairID(chair, true), p = SwitchViewChairID(provider, true);
        // Counts round the n chairs instead of four places: with three players, view 2 taking from
        // view 0 gives (2 + 1) % 3 = 0, so type 0. With two players both neighbours are the same
        // chair, and this first test wins.
        if (p == (o + 1) % n) return 0;
        if (p == (o + n - 1) % n) return 2;
        if (p == o) return 3;
        return 1;
    }
    const uint16_t o = SwitchViewChairID(chair);
    const uint16_t p = SwitchViewChairID(provider);
    // Adding 3 steps one seat back without going below 0: from seat 0 it gives seat 3, and from
    // seat 3 seat 2.
    if (p == (o + 1) % 4) return 0;
    if (p == (o + 3) % 4) return 2;
    if (p == o) return 3;
    return 1;
}

// The banker has row 0 and the others follow in descending chair order: with banker 1 of four,
// chair 0 is in row (1 + 4 - 0) % 4 = 1 and chair 2 in row 3. Without a valid banker the chair
// number itself is the row.
int MJTableBase::ResultRow(uint16_t chair) const {
    if (m_playerCount == 0 || m_bankerChair >= m_playerCount) return chair < kChairs ? chair : 0;
    return (m_bankerChair + m_playerCount - chair) % m_playerCount;
}

// Places weave j along its row. b is the number of earlier weaves without a sideways tile; those
// are narrower, so the distance is b narrow widths plus j - b full ones.
void MJTableBase::UpdateWeaveItemPos(uint16_t seat, int row, int j, int b) {
    gx::Node* group = m_weaveGroup[seat][j];
    gx::Node* first = m_weaveGroup[seat][0];
    if (group && first) {
        const float w = first->getContentSize().width, h = first->getContentSize().height;
        // The own seat's plain weave is 32 narrower than the first group and the top seat's 14.
        // With w = 200 at the own seat, j = 3 and b = 2, the place is 2 * 168 + 200 = 536.
        const float wPlain = seat == 0 ? w - 32 : seat == 2 ? w - 14 : w;
        const float hPlain = h - 14;
        switch (seat) {
        case 0:
            group->setPosition({b * wPlain + (j - b) * w, 0});
            break;
        case 1:
            // Seats 1 and 2 are laid from the far end: the first weave stands at four full sizes,
            // and each later one comes back towards 0.
            group->setPosition({0, 4 * h - (b * hPlain + (j - b) * h)});
            break;
        case 2:
            group->setPosition({4 * w - (b * wPlain + (j - b) * w), 0});
            break;
        default:
            group->setPosition({w, b * hPlain + (j - b) * h});
            break;
        }
    }
    if (row >= 0 && row < kChairs && m_rWeaveGroup[row][j] && m_rWeaveGroup[0][0]) {
        // Row 0's first group is the measure for all rows, so a weave lies at the same distance in
        // each.
        const float w1 = m_rWeaveGroup[0][0]->getContentSize().width;
        m_rWeaveGroup[row][j]->setPosition({b * (w1 - 14) + (j - b) * w1, 0});
    }
}

// Writes the weave's tiles to out and returns how many there are. A ten-byte record brings its own
// tiles, and zero bytes are left out so the rest close up; if its first byte is 0, the tiles are
// worked out from kind and centre tile as for the short record.
uint8_t MJTableBase::WeaveShowTiles(const MJWeave& w, uint8_t out[4]) const {
    if (m_settings.weaveRecordBytes == 10 && w.cards[0] != 0) {
        uint8_t n = 0;
        for (uint8_t card : w.cards)
            if (card != 0) out[n++] = card;
        return n;
    }
    return LogicWeaveCardShow(w.weaveKind, w.centreCard, out);
}

// Decides for the table view only; the result rows show the fourth tile by their own rule in
// SetUserWeaveCardTemp. The own seat is answered before the setting is looked at.
bool MJTableBase::ConcealedFourthShown(uint16_t chair, uint16_t seat, int weave, int firstOpen) const {
    if (m_settings.concealedFourthShown || seat == 0) return true;
    switch (m_settings.concealedTop) {
    case ConcealedTop::OwnSeat:
        return false;
    case ConcealedTop::ShowCount:
        return weave < ConcealedShowCount(chair);
    case ConcealedTop::FirstOpen:
        break;
    }
    // With the first open weave at 2, gangs at 0 and 1 stay closed. A chair with no open weave
    // passes -1, so all its gangs show their fourth tile.
    return weave >= firstOpen;
}

// Draws all weaves of a chair twice, at the seat and in the result row, so the two cannot drift
// apart. Each weave is typed, placed, turned into tiles and then drawn slot by slot.
void MJTableBase::SetUserWeaveCardTemp(uint16_t chair) {
    const uint16_t seat = SwitchViewChairID(chair);
    if (seat == kNoChair || chair >= kChairs) return;
    const int row = ResultRow(chair);
    // Capped at the game's weave slots, since j * 4 + k indexes the slot arrays below.
    const uint8_t count = m_weaveCount[chair] <= m_settings.weaveSlots ? m_weaveCount[chair] : m_settings.weaveSlots;
    int f = -1;
    for (int j = 0; j < count && f < 0; ++j) {
        const MJWeave& w = m_weaves[chair][j];
        // A chi or a peng is open by its kind; a gang counts as open only with its exposed flag
        // set.
        if ((w.weaveKind & (kChiMask | kPeng)) || w.exposed) f = j;
    }
    int plainBefore = 0;
    const int col = SeatColumn(seat);
    for (int j = 0; j < count; ++j) {
        const MJWeave& w = m_weaves[chair][j];
        const int g = GetWeaveUIType(chair, w.provideUser);
        // Comes before the counter goes up, because the place depends on the weaves before this
        // one and not on this one itself.
        UpdateWeaveItemPos(seat, row, j, plainBefore);
        // Types 1 and 3 have no sideways tile and so take the narrower width for the weaves that
        // follow.
        if (g == 1 || g == 3) ++plainBefore;
        uint8_t tiles[4] = {};
        const uint8_t n = WeaveShowTiles(w, tiles);
        ArrangeWeaveTiles(chair, j, g, tiles, n);
        for (int k = 0; k < 4; ++k) {
            gx::Node* slot = m_weaveSlot[seat][j * 4 + k];
            gx::Node* rslot = row >= 0 && row < kChairs ? m_rWeaveSlot[row][j * 4 + k] : nullptr;
            // A weave of three tiles hides its fourth slot, which may still show the tile of a
            // gang that stood there before.
            if (k >= n) {
                Show(slot, false);
                Show(rslot, false);
                continue;
            }
            const uint8_t card = tiles[k];
            const int tag = mahjong::tiles::SwitchToCardIndex(card) + 1;
            const gx::Color3B tint = LogicIsMagic(card) ? kMagicTint : kWhite;
            // The turned tile points to its giver: the first tile for type 0, the third for type
            // 2.
            const bool sideways = (g == 0 && k == 0) || (g == 2 && k == 2);
            bool faceDown = g == 3 && k < 3;
            bool faceShown = !faceDown;
            if (g == 3 && k == 3) {
                // A seat that may not see the fourth face sees its back, as of the other three.
                faceShown = ConcealedFourthShown(chair, seat, j, f);
                faceDown = !faceShown;
            }
            const int picture = sideways ? kSideways[col] : faceDown ? kFaceDown[col] : kPlain[col];
            // The rows are drawn with the top seat's pictures. Three tiles of a type 3 weave lie
            // face down there, while the fourth takes the plain picture whatever
            // ConcealedFourthShown said for the table.
            const int rPicture = sideways ? kSideways[1] : g == 3 && k < 3 ? kFaceDown[1] : kPlain[1];
            const bool backgroundKept = m_settings.fourthBackgroundKept && k == 3;
            auto draw = [&](gx::Node* node, int pictureNumber, bool showFace, const gx::Vec2& position,
                            const WeaveFaces& faces) {
                if (!node) return;
                const std::string background = Format("card_mj/card%d.png", pictureNumber);
                if (!backgroundKept) SetPicture(node, background);
                // The first and third tiles turn sideways or back: their slots take the new background's size.
                gx::Size size;
                if ((k == 0 || k == 2) && gx::ui::pictureSize(background, gx::ui::TextureResType::LOCAL, &size))
                    node->setContentSize(size);
                gx::Node* face = Face(node);
                SetPicture(face, FlowerlessPicture(card, FLOWERLESS_WEAVES));
                Show(face, showFace);
                // Only these two slots can hold a sideways tile, and they are reused, so rotation
                // and place are set in both cases; otherwise a plain tile could inherit the turn
                // of an earlier one.
                if (face && (k == 0 || k == 2)) {
                    face->setRotation(sideways ? faces.sideRotation[g == 0 ? 0 : 1] : faces.plainRotation);
                    face->setPosition(sideways ? faces.sidePos : faces.plainPos);
                }
                // Index + 1, from which UpdateSameCardUI later finds equal tiles and works out the
                // magic tint again.
                node->setTag(tag);
                node->setColor(tint);
                node->setPosition(position);
                node->setVisible(true);
            };
            // Places come from the sample group of the weave's type and not from group j: tile 1
            // of a type 2 weave takes saved place 2 * 4 + 1 = 9. The group node, moved by
            // UpdateWeaveItemPos, brings it to its position in the row.
            draw(slot, picture, faceShown, m_weaveSlotPos[seat][g * 4 + k], m_weaveFaces[seat]);
            draw(rslot, rPicture, !(g == 3 && k < 3), m_rWeaveSlotPos[g * 4 + k], m_rWeaveFaces);
        }
    }
    // A weave can go (a robbed gang): what lay in its place is drawn no more.
    for (int slot = count * 4; slot < m_settings.weaveSlots * 4; ++slot) {
        if (gx::Node* node = m_weaveSlot[seat][slot]) {
            node->setTag(0);
            node->setVisible(false);
        }
        if (row >= 0 && row < kChairs) Show(m_rWeaveSlot[row][slot], false);
    }
    Show(m_weavePanel[seat], true);
    if (row >= 0 && row < kChairs) Show(m_rWeavePanel[row], true);
}

// Lays the flowers at the seat and in the result row together. With onlyLast just the newest is
// drawn and the earlier ones are taken to be there already; slots past the count are hidden either
// way.
void MJTableBase::SetFlowerCardUI(uint16_t chair, const uint8_t* flowers, uint8_t count, bool onlyLast) {
    const uint16_t seat = SwitchViewChairID(chair);
    if (seat == kNoChair || !m_settings.flowersDrawn) return;
    const int slots = m_settings.flowerSlots;
    // Capped before the slots and the flower list are read by the same index; flowers beyond the
    // slots are not drawn.
    if (count > slots) count = static_cast<uint8_t>(slots);
    const int row = ResultRow(chair);
    gx::Node** rslots = row >= 0 && row < kChairs ? m_rFlowerSlot[row] : nullptr;
    auto put = [&](int i) {
        for (gx::Node* node : {m_flowerSlot[seat][i], rslots ? rslots[i] : nullptr}) {
            if (!node) continue;
            SetPicture(Face(node), CardPicture(flowers[i]));
            node->setVisible(true);
        }
    };
    if (count > 0) {
        if (onlyLast)
            put(count - 1);
        else
            for (int i = 0; i < count; ++i)
                put(i);
    }
    for (int i = count; i < slots; ++i) {
        Show(m_flowerSlot[seat][i], false);
        if (rslots) Show(rslots[i], false);
    }
    if (count > 0 || m_settings.flowerPanelShownEmpty) Show(m_flowerPanel[seat], true);
}

// Works on a copy, so sorting for display does not reorder the caller's tiles. The cap on count
// comes first and keeps the copy inside the array.
void MJTableBase::SetUserShowCard(uint16_t chair, const uint8_t* cards, uint8_t count) {
    if (count > m_settings.handSlots) count = m_settings.handSlots;
    uint8_t hand[kMaxHandSlots] = {};
    std::copy_n(cards, count, hand);
    SortShownHand(hand, count);
    LayShownHand(chair, hand, count, 0);
}

// Returns the number of tiles before the first 0 byte, which SetWinnerShowCard needs to find the
// real last tile.
uint8_t MJTableBase::SortShownHand(uint8_t* hand, uint8_t count) const {
    // A 0 byte ends the hand: what stands after it is not sorted into it.
    const auto tiles = static_cast<uint8_t>(std::find(hand, hand + count, 0) - hand);
    if (m_settings.shownHandsSorted && tiles > 1) LogicSortByMagic(hand, tiles);
    return tiles;
}

// Returns false and draws nothing for a count that is not 3n + 2, unless the game allows any
// count: 14 or 11 tiles include the winning one, 13 do not.
bool MJTableBase::SetWinnerShowCard(uint16_t chair, const uint8_t* cards, uint8_t count, uint8_t winTile) {
    if (count % 3 != 2 && !m_settings.winnerShownAnyCount) return false;
    if (count > m_settings.handSlots) count = m_settings.handSlots;
    uint8_t hand[kMaxHandSlots] = {};
    std::copy_n(cards, count, hand);
    const uint8_t tiles = SortShownHand(hand, count);
    // Done after sorting, which would undo it. With 3 5 5 8 and winning tile 5, the first 5 is
    // taken out and put last: 3 5 8 5. Nothing moves if the last tile already is the winning one.
    if (m_settings.winTileLast && winTile != 0 && tiles > 1 && hand[tiles - 1] != winTile) {
        uint8_t* last = hand + tiles - 1;
        // The tiles after the winning tile close up; a hand without it is shown as it stands.
        if (uint8_t* found = std::find(hand, last, winTile); found != last) std::rotate(found, found + 1, last + 1);
    }
    LayShownHand(chair, hand, count, FLOWERLESS_WINNER);
    return true;
}

// Lays the hand open at the seat and in the result row, against the right end of the slots in use
// as SetMeHandCardUI does. The view bit decides whether a flower may appear.
void MJTableBase::LayShownHand(uint16_t chair, const uint8_t* cards, uint8_t count, uint8_t view) {
    const uint16_t seat = SwitchViewChairID(chair);
    if (seat == kNoChair) return;
    const int hand = m_settings.handSlots;
    if (count > hand) count = static_cast<uint8_t>(hand);
    const int row = ResultRow(chair);
    gx::Node** rslots = row >= 0 && row < kChairs ? m_rShowSlot[row] : nullptr;
    const int used = UsedHandSlots(count);
    const int first = used - count;
    for (int s = 0; s < hand; ++s) {
        gx::Node* nodes[2] = {m_showSlot[seat][s], rslots ? rslots[s] : nullptr};
        const int i = s - first;
        // The order of the tests matters: i is known to lie within 0 and count - 1 before cards[i]
        // is read.
        const bool filled = s < used && i >= 0 && i < count && cards[i] != 0;
        // A 0 byte ends the hand early: the tiles after it stay hidden too.
        bool ended = false;
        for (int e = 0; e < i && e < count; ++e)
            if (cards[e] == 0) ended = true;
        for (gx::Node* node : nodes) {
            if (!node) continue;
            if (!filled || ended) {
                node->setVisible(false);
                continue;
            }
            gx::Node* face = Face(node);
            SetPicture(face, FlowerlessPicture(cards[i], view));
            if (face) {
                // The plain index again, without the 1 that weave and discard slots add.
                face->setTag(mahjong::tiles::SwitchToCardIndex(cards[i]));
                face->setVisible(true);
            }
            node->setColor(LogicIsMagic(cards[i]) ? kMagicTint : kWhite);
            node->setVisible(true);
        }
    }
    // The side seats' panel is centred for this count before it is shown.
    UpdateShowCardOtherUI(seat, count);
    Show(m_showPanel[seat], true);
    // The open hand takes the place of the standing one, so the two are not shown together;
    // ResetTileViews brings the standing panel back.
    Show(m_handPanel[seat], false);
}

// Centres the open hand of a side seat on the height of its m_face node. With 14 slots a hand of
// 13 or 14 tiles is left at the layout's place; shorter ones are moved.
void MJTableBase::UpdateShowCardOtherUI(uint16_t seat, uint8_t count) {
    if ((seat != 1 && seat != 3) || count < 1 || count > m_settings.handSlots - 2 || !m_showPanel[seat]) return;
    gx::Node* s1 = m_showSlot[seat][0];
    gx::Node* s2 = m_showSlot[seat][1];
    gx::Node* face = m_face[seat];
    if (!s1 || !s2 || !face || !face->getParent()) return;
    // The tile in the last slot is left out of the centring: 8 tiles are centred as 7.
    const int m = count % 3 == 2 ? count - 1 : count;
    // The slots run in opposite directions at the two side seats, so the subtraction is turned
    // round for seat 1 to measure the distance the same way.
    const float step =
        seat == 3 ? s2->getPosition().y - s1->getPosition().y : s1->getPosition().y - s2->getPosition().y;
    const float h = s1->getContentSize().height;
    const float scale = m_showPanel[seat]->getScale();
    const float yFace = face->getParent()->convertToWorldSpace(face->getPosition()).y;
    // Half the length of the m tiles: m - 1 steps plus the height of one tile, in the panel's
    // scale.
    const float half = ((m - 1) * step + h) * scale / 2;
    // The empty slots before the first tile. With 14 slots and m = 7 there are 6, and the panel
    // moves back by them because the tiles stand at the far end of it.
    const float rest = (m_settings.handSlots - 1 - m) * step * scale;
    const gx::Vec2 p = m_showPanel[seat]->getPosition();
    m_showPanel[seat]->setPosition({p.x, seat == 3 ? yFace - (half + rest) : yFace + half + rest});
}

// Highlights the discards and weave tiles equal to the raised one. With no tile raised it restores
// the colours: discards to white, weave tiles to white or the magic tint.
void MJTableBase::UpdateSameCardUI(uint8_t card) {
    const bool selected = m_selectedSlot >= 0;
    // While a tile is raised, a byte that is no tile leaves all colours as they are.
    if (selected && !mahjong::tiles::IsValidCard(card)) return;
    const int tag = selected ? mahjong::tiles::SwitchToCardIndex(card) + 1 : -1;
    for (uint16_t c = 0; c < m_playerCount; ++c) {
        const uint16_t seat = SwitchViewChairID(c);
        if (seat == kNoChair) continue;
        for (int i = 0; i < m_discardCapacity && i < kMaxDiscardSlots; ++i)
            if (gx::Node* slot = m_discardSlot[seat][i])
                slot->setColor(selected && slot->getTag() == tag ? kSameTile : kWhite);
        for (gx::Node* slot : m_weaveSlot[seat]) {
            if (!slot) continue;
            if (selected) {
                slot->setColor(slot->getTag() == tag ? kSameTile : kWhite);
            } else {
                // Turns the tag back into an index. An empty slot has tag 0 and gives -1, which
                // the range test below rejects before the index is cast to a byte.
                const int index = slot->getTag() - 1;
                const bool magic =
                    index >= 0 && index < mahjong::kMaxIndex &&
                    LogicIsMagic(mahjong::tiles::SwitchToCardData(static_cast<uint8_t>(index)));
                slot->setColor(magic ? kMagicTint : kWhite);
            }
        }
    }
}

// Redraws the hands, discards, weaves and flowers of each chair from the stored state. The own
// hand is drawn from its tiles, the others from their counts alone, and the pile is drawn whole
// with its newest tile visible.
void MJTableBase::DrawTiles() {
    for (uint16_t c = 0; c < m_playerCount; ++c) {
        if (IsMyselfChair(c))
            SetMeHandCardUI(m_ownHand, m_handCount[c]);
        else
            SetOtherHandCardUI(c, m_handCount[c]);
        SetDiscardCardUI(c, m_discards[c], m_discardCount[c], false);
        SetUserWeaveCardTemp(c);
        SetFlowerCardUI(c, m_flowers[c], m_flowerCount[c], false);
    }
}

} // namespace mjcore
