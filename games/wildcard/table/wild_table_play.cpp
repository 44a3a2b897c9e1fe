// The hand of the second-template table: start, dice and deal, draws, discards, flowers, the operation
// offer and its answer, the hand views. Touch discard and the automatic play: wild_table_touch.cpp.
#include <algorithm>
#include <array>
#include <utility>
#include <cstring>

#include "core/state/global.h"
#include "core/util/safe_math.h"
#include "core/util/ui_actions.h"
#include "engine/actions.h"
#include "engine/animation.h"
#include "engine/input.h"
#include "engine/layout.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/widgets/recording_nodes.h"
#include "games/wildcard/table/wild_table.h"
#include "games/wildcard/table/wild_table_util.h"

namespace wildcard {

using namespace view;

namespace {

// One card of each face of the plain frame, for the spinning yaozhang reels.
constexpr uint8_t kReelCards[21] = {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 15, 16, 17, 18, 22, 23, 24, 29, 30, 36};

} // namespace

// Both values can be kNoChair before a seat is known, and then the plain comparison would call it
// the own turn, so that case is ruled out first.
bool WildTable::OwnTurn() const {
    const uint16_t me = GetMeChairID();
    return me != kNoChair && m_wCurrentChair == me && m_cbGameStatus == GS_WILD_WAIT_OUT;
}

// The flower cards are named by the raw card byte in the table's own folder. The plain tiles come
// from a shared folder and are numbered one above their CardValue, so value 0 uses picture 1.
std::string WildTable::CardPicture(uint8_t card) const {
    if (IsFlower()) return Format("%s/res/whcard/card%d.png", m_settings.folder, card);
    return Format("card_mj/mjcard/%d.png", CardValue(card) + 1);
}

// Besides the picture, this stores the card byte in a node's user data: the button's for the
// flower cards, the image's for the plain tiles. SelectedCard reads it back from the same holder,
// so both must change together. A flower card of 0 or a tile whose value is 255 returns early and
// leaves the node as it was, with its old picture and visibility.
void WildTable::SetCardValueImageData(gx::Node* image, gx::Node* button, uint8_t card) {
    if (!image) return;
    if (IsFlower()) {
        if (card == 0) return;
        SetPicture(image, CardPicture(card));
        Show(image, true);
        if (button) button->setUserData(reinterpret_cast<void*>(static_cast<uintptr_t>(card)));
        return;
    }
    if (CardValue(card) == 255) return;
    SetPicture(image, CardPicture(card));
    Show(image, true);
    image->setUserData(reinterpret_cast<void*>(static_cast<uintptr_t>(card)));
    // The mark is set on both outcomes, since the same image is reused for other tiles and would
    // otherwise keep a mark from the card before.
    if (m_settings.caishen) Show(Child(image, "Card_Caishen"), card == m_cbCaishenCard);
}

// ---------------------------------------------------------------------------------------------------
// Start, dice and deal

bool WildTable::OnSubGameStart(const void* data, uint16_t size) {
    GameStart g;
    if (!ReadGameStart(data, size, Shape(), g)) return false;
    // The reset comes after the record is read, so a record that fails leaves the running table
    // untouched, and before the fields below, which it would otherwise be free to overwrite.
    InitData();
    m_cbGameStatus = GS_WILD_STARTED;
    m_wCurrentChair = m_wBankerChair = g.banker;
    // Zero stands for an unknown card. The record brings one hand, the own one, so the other
    // chairs' rows stay zero and just their counts are followed from here on.
    std::memset(m_cbHandCardData, 0, sizeof m_cbHandCardData);
    ShowDifenInfo(g.cellScore);
    std::memcpy(m_nDice, g.dice, sizeof m_nDice);
    m_cbCaishenCard = g.caishen;
    const uint16_t me = GetMeChairID();
    if (me < kChairs) std::memcpy(m_cbHandCardData[me], g.hand, m_settings.handSlots);
    if (IsFlower()) {
        // Four hands of 20 cards are off the wall as soon as the hand starts, although the
        // animation in Fapai shows them arriving over the next seconds.
        m_nWallTakenCount = 80;
        SetCardLogicOrder(g.banker, &m_nDice[2]);
        for (auto& n : m_cbHandCardCount)
            n = 20;
        // The dice are kept from 0, so the sum can be one below zero: with banker 0 and both dice
        // 0 it is -1, and adding kChairs before the remainder turns that into the last chair
        // instead of a negative index.
        m_wDealStartChair = static_cast<uint16_t>((g.banker + m_nDice[0] + m_nDice[1] - 1 + kChairs) % kChairs);
    } else {
        // The last slot is kept for a drawn tile, so a dealt hand is one short of the slots. With
        // 14 slots and 4 players the wall gives 4 x 13 = 52 tiles, one more for the banker's extra
        // tile makes 53, and the caishen tile makes 54.
        const int perHand = m_settings.handSlots - 1;
        m_nWallTakenCount = m_wPlayerCount * perHand + (m_settings.caishen ? 2 : 1);
        m_wDealStartChair = g.banker;
        std::memset(m_cbHandCardCount, 0, sizeof m_cbHandCardCount);
        for (uint16_t c = 0; c < m_wPlayerCount; ++c)
            m_cbHandCardCount[c] = static_cast<uint8_t>(c == g.banker ? perHand + 1 : perHand);
        // The value 3 marks a chair whose latest action is a draw, 2 an operation and 1 a discard.
        // The banker's extra tile counts as drawn, which lets ShowPlayerHandCard keep it apart
        // from the sorted row.
        m_nLastCardAction[g.banker] = 3;
    }
    SetBankInfo(g.banker);
    // The flower table throws twice whatever the record says. Elsewhere the record decides, and a
    // single throw uses the second pair of dice.
    PlayStartAction(IsFlower() || g.twoThrows);
    if (IsFlower()) PlayYaozhangAction();
    if (m_settings.friendHandCounter) WriteFriendHandCounter();
    return true;
}

// Runs the opening as one timed sequence on the root node: one or two throws with 1.5 seconds
// after each, then Fapai, which starts its own sequence under TAG_DEAL. Messages that arrive early
// stop the two tags separately.
void WildTable::PlayStartAction(bool twoThrows) {
    Show(m_dicePanel, true);
    auto throwDice = [this](int a, int b) { return gx::CallFunc::create([this, a, b] { Yaoshaizi(a, b); }); };
    auto deal = gx::CallFunc::create([this] {
        Fapai();
        if (IsFlower() && !IsLookon()) Show(m_taohuaPanel, true);
    });
    gx::Action* start = nullptr;
    if (twoThrows)
        start = gx::Sequence::create(gx::DelayTime::create(0.f), throwDice(m_nDice[0], m_nDice[1]),
                                     gx::DelayTime::create(1.5f), throwDice(m_nDice[2], m_nDice[3]),
                                     gx::DelayTime::create(1.5f), deal);
    else
        start = gx::Sequence::create(gx::DelayTime::create(0.f), throwDice(m_nDice[2], m_nDice[3]),
                                     gx::DelayTime::create(1.5f), deal);
    start->setTag(TAG_START);
    // A start still waiting from before is stopped before this one runs, or both would reach Fapai
    // and the deal would begin twice.
    m_pRootNode->stopActionByTag(TAG_START);
    m_pRootNode->runAction(start);
}

// The arguments count from 0 and the animations from 1, so a value of 5 rolls to face 6.
void WildTable::Yaoshaizi(int a, int b) {
    if (IsFlower()) Global().PlayGameSound("majiang/sound/m_ShaiZi.mp3");
    const int faces[2] = {a + 1, b + 1};
    for (int d = 0; d < 2; ++d) {
        if (!m_die[d]) continue;
        if (gx::Animation* animation = DiceAnimation(faces[d])) {
            // The second throw uses the same two nodes as the first, so the earlier animation must
            // stop or the two would fight over the picture.
            m_die[d]->stopAllActions();
            m_die[d]->runAction(gx::Animate::create(animation));
        }
    }
}

// Builds the whole deal as a list of waits and callbacks run as one sequence. The hands and counts
// were already stored at the start, so the callbacks change the view and the step counter and
// nothing in the hands. Stopping the sequence midway therefore loses no cards.
void WildTable::Fapai() {
    Show(m_idleImage, false);
    Show(m_dicePanel, false);
    // The callbacks carry no step number of their own. They read this counter, which is right
    // because the sequence runs them in order and moves it on once per step.
    m_nDealStep = 0;
    const int n = IsFlower() ? kChairs : m_wPlayerCount;
    for (uint16_t c = 0; c < SeatLoop(); ++c) {
        const uint16_t v = SwitchViewChairID(c);
        if (v < kSeats) Show(m_seat[v].hand, true);
    }
    std::vector<gx::FiniteTimeAction*> list;
    if (IsFlower()) {
        // Twenty steps make five rounds of four chairs, four cards a time, so the 20-card hands
        // are complete after 2 seconds.
        for (int i = 0; i < 20; ++i) {
            list.push_back(gx::DelayTime::create(0.1f));
            list.push_back(gx::CallFunc::create([this] { DealStep(); }));
        }
    } else {
        const uint16_t me = GetMeChairID();
        // Four rounds: three of four tiles to a player, then one with what remains, which is a
        // single tile, or two for the banker in a 14-slot hand. A step is two callbacks, the first
        // showing the tiles arriving and the second laying the own ones open.
        for (int i = 0; i < 4 * n; ++i) {
            list.push_back(gx::DelayTime::create(0.05f));
            list.push_back(gx::CallFunc::create([this, me] {
                const int step = m_nDealStep, players = m_wPlayerCount;
                // Stepping by players - 1 under the remainder walks the chairs downwards. With 4
                // players and start chair 0 the steps 0 to 3 give chairs 0, 3, 2 and 1, and step 4
                // is back at 0.
                const uint16_t chair = static_cast<uint16_t>((m_wDealStartChair + step * (players - 1)) % players);
                const bool block = step < 3 * players;
                if (chair != me) {
                    const int full = m_cbHandCardCount[chair];
                    // The count shown is the total so far, not the tiles of this step: with 4
                    // players, step 5 lies in the second round and shows (1 + 1) x 4 = 8. The last
                    // round goes straight to the full count, which takes in the banker's extra
                    // tile.
                    ShowPlayerHandCard(chair, m_cbHandCardData[chair], block ? (step / players + 1) * 4 : full,
                                       false, 1);
                    return;
                }
                // The panel of card backs is placed where the new tiles go: slots 0, 4 and 8 for
                // the three blocks, then 13. The test below keeps the index inside the places of a
                // table with fewer slots.
                const int slot = block ? 4 * (step / players) : 13;
                if (m_backCardPanel && slot < m_settings.handSlots) {
                    Show(m_backCardPanel, true);
                    m_backCardPanel->setPositionX(m_ptHandSlot[slot].x);
                    // A block shows four backs. In the last round the banker gets two and another
                    // player one.
                    for (int b = 0; b < 4; ++b)
                        Show(m_backCard[b], block || b < (chair == m_wBankerChair ? 2 : 1));
                }
            }));
            list.push_back(gx::DelayTime::create(0.01f));
            list.push_back(gx::CallFunc::create([this, me] {
                const int step = m_nDealStep, players = m_wPlayerCount;
                const uint16_t chair = static_cast<uint16_t>((m_wDealStartChair + step * (players - 1)) % players);
                // The own tiles are turned up here, a moment after their backs were shown, and the
                // back panel goes in the same step so the two do not overlap.
                if (chair == me) {
                    Show(m_backCardPanel, false);
                    const int count = step < 3 * players ? (step / players + 1) * 4 : m_cbHandCardCount[chair];
                    ShowPlayerHandCard(chair, m_cbHandCardData[chair], count, false, 1);
                }
                // The counter moves on in the second callback, because both callbacks of a step
                // have to work out the same chair and round from it.
                ++m_nDealStep;
            }));
        }
    }
    list.push_back(gx::DelayTime::create(0.5f));
    list.push_back(gx::CallFunc::create([this] { DealEnd(); }));
    gx::Action* deal = gx::Sequence::create(list);
    deal->setTag(TAG_DEAL);
    // As with the start sequence, a deal still running is stopped first. Two at once would both
    // advance m_nDealStep and skip chairs.
    m_pRootNode->stopActionByTag(TAG_DEAL);
    m_pRootNode->runAction(deal);
}

// One step of the flower deal. Chairs go upwards here, unlike the plain tiles, and the number
// shown is the total after this round: step 0 shows 4 cards, step 7 shows 8 and step 19 shows (4 +
// 1) x 4 = 20.
void WildTable::DealStep() {
    const uint16_t chair = static_cast<uint16_t>((m_wDealStartChair + m_nDealStep) % kChairs);
    const int n = (m_nDealStep / 4 + 1) * 4;
    ShowPlayerHandCard(chair, m_cbHandCardData[chair], n, false, 1);
    ++m_nDealStep;
}

// Lays the finished hands out in mode -1, which sorts the own row, where the deal steps had shown
// it in the order received. In the plain game the banker's hand is drawn with its extra tile in
// the last slot, for the own seat as well as for another banker.
void WildTable::DealEnd() {
    const uint16_t me = GetMeChairID();
    if (IsFlower()) {
        if (me < kChairs) ShowPlayerHandCard(me, m_cbHandCardData[me], m_cbHandCardCount[me], false, -1);
        ShowLeftCardPanel();
        ShowBuhuaInfo();
        return;
    }
    if (me < kChairs) ShowPlayerHandCard(me, m_cbHandCardData[me], m_cbHandCardCount[me], me == m_wBankerChair, -1);
    if (me != m_wBankerChair && m_wBankerChair < kChairs)
        ShowPlayerHandCard(m_wBankerChair, m_cbHandCardData[m_wBankerChair], m_cbHandCardCount[m_wBankerChair], true,
                           -1);
    ShowLeftCardPanel();
    if (m_settings.caishen) ShowCaishen();
}

// The server's end of the deal overrides the animation, however far it has come. Everything needed
// was stored by OnSubGameStart, so the hands can be shown in full at once.
bool WildTable::OnSubDealEnd() {
    if (!IsFlower()) {
        ShowLeftCardPanel();
        if (m_settings.caishen) ShowCaishen();
    }
    Show(m_dicePanel, false);
    Show(m_idleImage, false);
    // Both tags must stop. With TAG_START left alone, its last callback would still call Fapai and
    // deal the visible hands a second time.
    m_pRootNode->stopActionByTag(TAG_START);
    m_pRootNode->stopActionByTag(TAG_DEAL);
    // The callback that would have hidden this panel may just have been stopped with the deal.
    Show(m_backCardPanel, false);
    for (uint16_t c = 0; c < SeatLoop(); ++c) {
        const uint16_t v = SwitchViewChairID(c);
        if (v < kSeats) Show(m_seat[v].hand, true);
        const bool apart = !IsFlower() && c == m_wBankerChair;
        ShowPlayerHandCard(c, m_cbHandCardData[c], m_cbHandCardCount[c], apart, -1);
    }
    // Later redraws, such as the one after replaced flowers, look at this mark to decide whether
    // the own last tile stays apart.
    if (!IsFlower() && m_wBankerChair < kChairs) m_nLastCardAction[m_wBankerChair] = 3;
    return true;
}

// Spins three reels, one for each yaozhang card. The result is known before the spin: a reel is a
// column of 24 pictures whose last is the real card and whose others are random filler.
void WildTable::PlayYaozhangAction() {
    // The layout's timeline is an action on the node under the node's own tag. The cast gives null
    // where that action is missing or of another kind, and the reels then spin without it.
    if (auto* node = Child(m_yaozhangPanel, "FileNode_1"))
        if (auto* timeline = dynamic_cast<gx::LayoutTimeline*>(node->getActionByTag(node->getTag())))
            timeline->gotoFrameAndPlay(0, false);
    const std::string back = std::string(m_settings.folder) + "/res/Back/8.png";
    const uint8_t* yaozhang = YaozhangCards();
    for (int k = 0; k < 3; ++k) {
        gx::Node* reel = m_reel[k];
        if (!reel) continue;
        // A reel of an earlier hand rests at its far end with its pictures still attached, so it
        // is stopped, emptied and put back to 0 before it is filled again.
        reel->stopAllActions();
        reel->removeAllChildren();
        reel->setPositionY(0.f);
        for (int j = 1; j <= 24; ++j) {
            auto* image = gx::ui::ImageView::create(back);
            image->setAnchorPoint({0.f, 0.f});
            image->setPosition({0.f, 180.f * static_cast<float>(j)});
            // Filler comes from kReelCards and its randomness affects nothing but the look.
            // Picture 24 sits at the end of the travel, so it must stay the last index of the loop
            // above.
            const uint8_t card = j == 24 ? yaozhang[k] : kReelCards[gx::lrand48() % 21];
            auto* face = gx::ui::ImageView::create(CardPicture(card));
            face->setPosition({55.f, 75.f});
            image->addChild(face);
            reel->addChild(image);
        }
        // The reels start 0.5 seconds apart and run 2.5 seconds, so they stop at 3.0, 3.5 and 4.0
        // seconds. The column is 24 x 180 = 4320 units in the reel's own space, while the move of
        // 2592 is in its parent's, 0.6 of that. A change to the number of pictures or their
        // spacing has to be matched in this distance.
        reel->runAction(gx::Sequence::create(
            gx::DelayTime::create(0.5f), gx::DelayTime::create(0.5f * static_cast<float>(k)),
            gx::EaseInOut::create(gx::MoveTo::create(2.5f, {reel->getPositionX(), -2592.f}), 0.8f)));
    }
    if (!m_yaozhangPanel) return;
    const std::string sound = std::string(m_settings.folder) + "/sound/zhuanpan.mp3";
    auto tick = [sound](float wait, unsigned times) {
        return gx::Repeat::create(
            gx::Sequence::create(gx::DelayTime::create(wait),
                                 gx::CallFunc::create([sound] { Global().PlayGameSound(sound.c_str()); })),
            times);
    };
    // The ticks are slow, fast and slow again: 10 x 0.05, 85 x 0.03 and 10 x 0.05 seconds, 3.55 in
    // all, which covers most of the spin.
    m_yaozhangPanel->runAction(gx::Sequence::create(tick(0.05f, 10), tick(0.03f, 85), tick(0.05f, 10)));
}

// The still form of the reels: one picture with the real card at rest position 0. The stop matters
// here, since a move still running would carry the new picture out of place.
void WildTable::ShowYaozhangInfo() {
    const std::string back = std::string(m_settings.folder) + "/res/Back/8.png";
    for (int k = 0; k < 3; ++k) {
        gx::Node* reel = m_reel[k];
        if (!reel) continue;
        reel->stopAllActions();
        reel->removeAllChildren();
        reel->setPositionY(0.f);
        auto* image = gx::ui::ImageView::create(back);
        image->setAnchorPoint({0.f, 0.f});
        auto* face = gx::ui::ImageView::create(CardPicture(YaozhangCards()[k]));
        face->setPosition({55.f, 75.f});
        image->addChild(face);
        reel->addChild(image);
    }
}

void WildTable::ShowLeftCardPanel() {
    Show(m_leftPanel, true);
    // Wide: the counters add what the server says.
    const long long taken = static_cast<long long>(m_nWallTakenCount) + (IsFlower() ? 0 : m_nWallTakenBack);
    // The difference is taken in 64 bits and then brought into the range of an int, so extreme
    // counters cannot wrap round to a false number. It may still be negative, which the code below
    // allows for.
    const int left = qm::clampTo<int>(m_settings.deck - taken);
    SetLabel(m_leftText, Format("%d", left));
    if (!IsFlower() || !m_leftTextPanel) return;
    // With more than eight cards left the text has a fixed place and the single card pictures are
    // not touched.
    if (left > 8) {
        m_leftTextPanel->setPositionX(199.f);
        return;
    }
    for (int i = 0; i < 8; ++i)
        Show(m_leftCard[i], i < left);
    // The cards lie in stacks of two, 46 wide, and the text follows the last stack: 5 left gives 3
    // stacks and 3 x 46 + 15 = 153. At 8 the result is 199, the fixed place used above, so the
    // text does not jump when the count falls to 8.
    m_leftTextPanel->setPositionX(static_cast<float>(((std::max(left, 0) + 1) / 2) * 46 + 15));
}

// The caishen is set on the end panel too, so that panel already carries the right tile when it
// opens.
void WildTable::ShowCaishen() {
    Show(m_caishen, true);
    SetCardValueImageData(m_caishenCard, nullptr, m_cbCaishenCard);
    SetCardValueImageData(Child(Child(m_endPanel, "Caishen"), "Card"), nullptr, m_cbCaishenCard);
}

// ---------------------------------------------------------------------------------------------------
// Hands

// A looker without permission sees the own row's places, never its faces.
void WildTable::HideOwnCardFaces() {
    for (int i = 0; i < m_settings.handSlots; ++i)
        Show(m_slotCard[i], false);
}

// Lays out a hand in the slots of its seat. Mode 1 is the running deal: cards from slot 0 in the
// order given, unsorted. Mode -1 is the settled row, pushed to the right, with the last slot free
// unless withDrawn puts the final card there. Other seats show their slots without faces. The own
// row gets faces if the viewer may see them, and in mode -1 also its sorting and selection.
void WildTable::ShowPlayerHandCard(uint16_t chair, const uint8_t* cards, int count, bool withDrawn, int mode) {
    const uint16_t v = SwitchViewChairID(chair);
    if (v >= kSeats || chair >= kChairs) return;
    const int n = m_settings.handSlots, drawnSlot = n - 1;
    // The count becomes an index limit and a copy length further down, so it is held between 0 and
    // the number of slots before anything uses it.
    count = std::clamp(count, 0, n);
    Seat& s = m_seat[v];
    for (int i = 0; i < n; ++i)
        Show(s.slot[i], false);
    const bool own = v == 0;
    const bool faces = own && CanSeeOwnCards();
    int first = 0;
    if (!withDrawn && mode == 1) {
        first = 0;
    } else if (!withDrawn) {
        // Both settled layouts keep the sorted cards where they are when one is drawn. With 14
        // slots, 10 cards lie in slots 3 to 12, and 11 with a drawn one start at 13 - 11 + 1 = 3
        // again and end in slot 13.
        first = drawnSlot - count;
    } else if (mode == -1) {
        first = drawnSlot - count + 1;
    } else {
        return;
    }
    // A hand that fills all its slots without a drawn card gives -1 above, so the start is pulled
    // back to slot 0.
    first = std::max(first, 0);
    for (int i = 0; i < count && first + i < n; ++i) {
        Show(s.slot[first + i], true);
        // In mode 1 these faces are final. In the settled layout they are overwritten below once
        // the cards are in order.
        if (faces) SetCardValueImageData(m_slotCard[first + i], m_slotButton[first + i], cards[i]);
    }
    if (!own) return;
    if (!CanSeeOwnCards()) return HideOwnCardFaces();
    if (mode == 1) return;
    // The row goes back to its rest height before the slots get their new cards, and a selection
    // that no longer points at a usable slot is dropped.
    SetHandCardPostion();
    uint8_t copy[kMaxHandSlots] = {};
    int32_t types[kMaxHandSlots] = {};
    int total = count;
    bool apart = false;
    // A flower hand without a drawn card is sorted from the chair's stored hand, other hands from
    // the cards passed in. Both are copied first, so sorting the view does not change the order of
    // the stored hand.
    if (IsFlower() && !withDrawn) {
        total = std::min<int>(m_cbHandCardCount[chair], n);
        std::memcpy(copy, m_cbHandCardData[chair], static_cast<size_t>(total));
    } else {
        std::memcpy(copy, cards, static_cast<size_t>(total));
        // The last card is held out of the sorting if it was really drawn. After an operation or a
        // discard the mark is 2 or 1 and the whole row is sorted together.
        apart = withDrawn && m_nLastCardAction[chair] == 3;
    }
    OrderHand(chair, types, copy, total, apart);
    for (int i = 0; i < total && first + i < n; ++i) {
        const int slot = first + i;
        SetCardValueImageData(m_slotCard[slot], m_slotButton[slot], copy[i]);
        if (!IsFlower()) continue;
        const int32_t type = types[i];
        // The type decides how a flower card may be used: a special one loses its button, a loose
        // or marked one can be pressed, and a marked one also shows the logo. SlotUsable reads
        // these button states back, so they carry the rule as well as the look.
        Show(m_slotButton[slot], type != WAHUA_SHOW_SPECIAL);
        SetEnabled(m_slotButton[slot], type == WAHUA_SHOW_LOOSE || type == WAHUA_SHOW_MARKED);
        Show(m_slotLogo[slot], type == WAHUA_SHOW_MARKED);
    }
}

// A slot can be picked if it is in range and shown. For the flower cards its button must also be
// visible and enabled, as ShowPlayerHandCard left it from the card's type.
bool WildTable::SlotUsable(int slot) const {
    if (slot < 0 || slot >= m_settings.handSlots || !Shown(m_seat[0].slot[slot])) return false;
    if (!IsFlower()) return true;
    return Shown(m_slotButton[slot]) && Enabled(m_slotButton[slot]);
}

// Gives the node that stands for a slot when it is touched: the button on the flower table, the
// whole slot elsewhere. An index outside the hand gives null.
gx::Node* WildTable::SlotTarget(int slot) const {
    if (slot < 0 || slot >= m_settings.handSlots) return nullptr;
    return IsFlower() ? m_slotButton[slot] : m_seat[0].slot[slot];
}

// The card is read from the node where SetCardValueImageData stored it, not from the hand array,
// because the visible row is sorted and its slot numbers do not match the stored order. 0 means
// nothing is selected.
uint8_t WildTable::SelectedCard() const {
    if (m_nSelectIndex < 0 || m_nSelectIndex >= m_settings.handSlots) return 0;
    gx::Node* holder = IsFlower() ? m_slotButton[m_nSelectIndex] : m_slotCard[m_nSelectIndex];
    return holder ? static_cast<uint8_t>(reinterpret_cast<uintptr_t>(holder->getUserData())) : 0;
}

// Brings the view in line with m_nSelectIndex: the row is lowered first, then the selected slot
// alone is raised by 15. Because the rest heights are set again on each call, repeated calls do
// not lift a card further.
void WildTable::SetHandCardPostion() {
    for (int i = 0; i < m_settings.handSlots; ++i)
        if (m_seat[0].slot[i]) m_seat[0].slot[i]->setPositionY(m_ptHandSlot[i].y);
    // No selection also ends a drag, so the flag and the dragged picture go together.
    if (m_nSelectIndex < 0) {
        m_bDragOut = false;
        RemoveDragCard();
    } else if (SlotUsable(m_nSelectIndex)) {
        m_seat[0].slot[m_nSelectIndex]->setPositionY(m_ptHandSlot[m_nSelectIndex].y + 15.f);
    } else {
        // The slot may have been hidden or disabled since it was chosen, and a stale index would
        // otherwise name a card that cannot be played.
        m_nSelectIndex = -1;
    }
    if (IsFlower()) return;
    // From here on the discards equal to the selected tile are tinted yellow on the table. With
    // nothing selected the value is 0, no place matches, and earlier tints return to white.
    const uint8_t selected = m_nSelectIndex >= 0 ? SelectedCard() : 0;
    for (uint16_t c = 0; c < kChairs; ++c) {
        const uint16_t v = SwitchViewChairID(c);
        for (int k = 0; k < kOutPlaces; ++k) {
            gx::Node* place = v < kSeats ? m_seat[v].outPlace[k] : nullptr;
            if (!place) continue;
            // The count is checked before the card, so a place beyond the chair's discards is not
            // tinted because of what its array entry holds.
            const bool same = selected != 0 && k < m_nDiscardCount[c] && m_cbDiscardCard[c][k] == selected;
            const gx::Color3B colour = same ? gx::Color3B{255, 255, 0} : gx::Color3B{255, 255, 255};
            // Most places keep their colour: nothing to tint again (no place leaves its row).
            if (!(place->getColor() == colour)) place->setColor(colour);
            if (gx::Node* face = m_seat[v].outFace[k]; face && !(face->getColor() == colour)) face->setColor(colour);
        }
    }
}

// A tile taken from the seat on the right lies turned at the right end of the combination (place 6 for
// place 3), one from the seat on the left at the left end (place 5 for place 1): the same in play and on
// the end panel. Seat views run 0 (own), 1 right, 2 across, 3 left.
void WildTable::TurnTakenTile(gx::Node* const places[6], const tagWildMJZuheLayout& z, uint16_t ownerView) {
    if (m_wPlayerCount != 4 || z.wProvideUser >= kChairs || ownerView >= kSeats) return;
    const uint16_t pv = SwitchViewChairID(z.wProvideUser);
    if (pv >= kSeats) return;
    // Adding 4 keeps the difference from going negative: an owner at view 3 with a provider at
    // view 0 gives (0 - 3 + 4) % 4 = 1, the seat on the owner's right. Results 0 and 2, the owner
    // and the seat across, leave the combination straight.
    const int side = (pv - ownerView + 4) % 4;
    if (side != 1 && side != 3) return;
    // These are indexes from 0, so home 2 and turned 5 are the places 3 and 6 named above.
    const int home = side == 1 ? 2 : 0, turned = side == 1 ? 5 : 4;
    Show(places[home], false);
    Show(places[turned], true);
    SetCardValueImageData(Child(places[turned], "Card"), nullptr, z.cbCardData[home]);
}

// Redraws the combinations of the seats from the stored arrays, so callers change the data first
// and then call this. The order inside a combination matters: places hidden, tiles laid, a taken
// tile turned, and last the backs of a gang from the own hand.
void WildTable::ShowUserZuhePaiInfo() {
    for (uint16_t c = 0; c < SeatLoop(); ++c) {
        const int count = std::min<int>(m_nZuheCount[c], m_settings.zuheSlots);
        const uint16_t v = SwitchViewChairID(c);
        if (count <= 0 || v >= kSeats) continue;
        Seat& s = m_seat[v];
        Show(s.eat, true);
        for (int j = 0; j < count; ++j) {
            Show(s.zuhe[j], true);
            const int cards = IsFlower() ? std::clamp(m_ZuheCard[c][j].nCardCount, 0, 3)
                                         : std::clamp(int32_t{m_MJZuheCard[c][j].nCardCount}, 0, 4);
            // Places used by an earlier state have to go first: the turned places, or the fourth
            // tile of a gang that has been taken back to three.
            for (int k = 0; k < m_settings.zuhePlaces; ++k)
                Show(s.place[j][k], false);
            for (int k = 0; k < cards; ++k) {
                const uint8_t card = IsFlower() ? m_ZuheCard[c][j].cbCardData[k] : m_MJZuheCard[c][j].cbCardData[k];
                Show(s.place[j][k], true);
                // The tile front is set again because an earlier pass may have put the back
                // picture on this same place.
                if (!IsFlower()) SetPicture(s.place[j][k], "card_mj/card11.png");
                SetCardValueImageData(Child(s.place[j][k], "Card"), nullptr, card);
            }
            if (IsFlower()) continue;
            const tagWildMJZuheLayout& z = m_MJZuheCard[c][j];
            // TurnTakenTile reaches up to index 5, so it needs a layout with six places.
            if (m_settings.zuhePlaces >= 6) TurnTakenTile(s.place[j], z, v);
            // A gang whose provider is the owner came from the own hand: three tiles lie face down
            // and the fourth stays open. An added gang has a different kind and keeps its faces.
            if (z.nKind == WILDMJ_OP_GANG && z.wProvideUser == c)
                for (int k = 0; k < 3; ++k) {
                    SetPicture(s.place[j][k], "card_mj/card13.png");
                    Show(Child(s.place[j][k], "Card"), false);
                }
        }
    }
}

// ---------------------------------------------------------------------------------------------------
// Draw, discard and flowers

bool WildTable::OnSubGameSendSingleCard(const void* data, uint16_t size) {
    SendCard d;
    if (!ReadSendCard(data, size, Shape(), d)) return false;
    // A hand already at its slots has no place for another card.
    if (m_cbHandCardCount[d.chair] >= m_settings.handSlots) return false;
    // The own draw brings its card, which must be one of the deck; another chair's byte is not read
    // (beyond the Reredo flower cards' effect, which shows it when it is a card).
    const bool own = d.chair == GetMeChairID();
    // For another chair a byte that is no card becomes 0, which the effect below treats as a card
    // without a face. For the own chair it ends the message before anything has changed.
    const bool isCard = IsCard(m_settings.cards, d.card, true);
    if (own && !isCard) return false;
    if (!isCard) d.card = 0;
    m_wCurrentChair = d.chair;
    // The marks are cleared for the whole table first, so a single chair at a time carries the
    // latest action.
    std::memset(m_nLastCardAction, 0, sizeof m_nLastCardAction);
    m_nLastCardAction[d.chair] = 3;
    // The old count is the index of the first free slot, so the card is written before the count
    // goes up. The earlier check against handSlots keeps that index inside the row.
    if (own) m_cbHandCardData[d.chair][m_cbHandCardCount[d.chair]] = d.card;
    ++m_cbHandCardCount[d.chair];
    if (IsFlower()) {
        Show(m_idleImage, false);
        // A draw can arrive while the opening still runs, and a later deal step would then lay the
        // hand out again with an earlier count.
        m_pRootNode->stopActionByTag(TAG_START);
        m_pRootNode->stopActionByTag(TAG_DEAL);
        if (d.xianhua) {
            PlayXianhuaAction(d.chair, d.card);
            PlayXianhuaSound(d.chair);
        }
    } else {
        Show(m_backCardPanel, false);
    }
    ShowPlayerHandCard(d.chair, m_cbHandCardData[d.chair], m_cbHandCardCount[d.chair], true, -1);
    // Plain tiles taken from the back of the wall have a counter of their own. The flower table
    // counts every draw in the front counter, which is why ShowLeftCardPanel ignores the back one
    // there.
    if (!IsFlower() && d.fromBack)
        m_nWallTakenBack = qm::incrementSaturated(m_nWallTakenBack);
    else
        m_nWallTakenCount = qm::incrementSaturated(m_nWallTakenCount);
    ShowLeftCardPanel();
    return true;
}

bool WildTable::OnSubGameTellUserToOutCard(const void* data, uint16_t size) {
    uint16_t chair = kNoChair;
    if (!ReadTellOut(data, size, Shape(), chair)) return false;
    // This status together with the chair below is what OwnTurn tests, so from here the named
    // chair may discard.
    m_cbGameStatus = GS_WILD_WAIT_OUT;
    m_wCurrentChair = chair;
    SetTimeClock(chair, CLOCK_OUT, IsFriendRoom() ? m_nOperateTime : 15);
    if (IsFlower()) {
        Show(m_taohuaPanel, false);
        Show(m_btnTaohuaRoot, chair == GetMeChairID() && !IsLookon());
        // Once flowers have been replaced, the taohua choice stays closed during the first four
        // discards. The test comes after the general rule above because it has to override it.
        if (m_bBuhuaDone && m_nOutCardTimes < 4) {
            Show(m_taohuaPanel, false);
            Show(m_btnTaohuaRoot, false);
        }
    }
    // A zero point means no drag has given a start, and PlayActionOutCard then lets the card fly
    // from the seat's last slot. Clearing it here keeps an earlier discard's point from being used
    // again.
    m_ptOutCardStart = {};
    return true;
}

bool WildTable::OnSubGameOutCard(const void* data, uint16_t size) {
    ChairCard o;
    if (!ReadOutCard(data, size, Shape(), o)) return false;
    m_wOutCardChair = o.chair;
    m_cbOutCardData = o.card;
    CloseTimeClock(o.chair);
    if (IsFlower()) {
        const uint8_t value = CardValue(o.card);
        // The value is an index here, and a card without a valid value would lie outside the table
        // of values already discarded.
        if (value < WAHUA_LOGIC_COUNT) m_cbValueDiscarded[value] = 1;
    }
    std::memset(m_nLastCardAction, 0, sizeof m_nLastCardAction);
    m_nLastCardAction[o.chair] = 1;
    // The plain game counts the discard at once. The flower table counts it at the end of this
    // method, since its test for the first four has to see the number before this one.
    if (!IsFlower()) ++m_nOutCardTimes;
    const uint16_t v = SwitchViewChairID(o.chair);
    if (v < kSeats) {
        Show(m_operateCardPanel, true);
        Show(m_seat[v].operate, true);
        gx::Node* frame = Child(m_seat[v].operate, "OutCard");
        Show(frame, true);
        SetCardValueImageData(Child(frame, "Card"), nullptr, o.card);
        PlayActionOutCard(o.chair);
    }
    PlayOutCardSound(o.chair, o.card);
    // The flag says that the card leaves the hand with this message. For the own hand the count
    // drops if the card was found and removed, so count and row stay in step. Another chair's
    // cards are unknown, so its count alone goes down.
    if (o.flag) {
        uint8_t& count = m_cbHandCardCount[o.chair];
        if (o.chair == GetMeChairID()) {
            if (count > 0 && RemoveCards(&o.card, 1, m_cbHandCardData[o.chair], count)) {
                --count;
                ShowPlayerHandCard(o.chair, m_cbHandCardData[o.chair], count, false, -1);
            }
        } else if (count > 0) {
            --count;
            ShowPlayerHandCard(o.chair, m_cbHandCardData[o.chair], count, false, -1);
        }
        // The selection is a slot number, and after the row has moved together the same number
        // could mean another card.
        m_nSelectIndex = -1;
        SetHandCardPostion();
    }
    if (IsFlower()) {
        if (m_bBuhuaDone && m_nOutCardTimes < 4) {
            Show(m_taohuaPanel, false);
            Show(m_btnTaohuaRoot, false);
        }
        ++m_nOutCardTimes;
    }
    return true;
}

// Flies the discard from its start to the seat's place on the table while it grows from 0.1 to
// 0.72. The start is the point where a drag ended if there is one, otherwise the seat's last slot.
void WildTable::PlayActionOutCard(uint16_t chair) {
    const uint16_t v = SwitchViewChairID(chair);
    if (v >= kSeats || !m_seat[v].operate) return;
    gx::Node* operate = m_seat[v].operate;
    gx::Vec2 start = WorldPosition(m_seat[v].slot[m_settings.handSlots - 1]);
    if (m_ptOutCardStart.x != 0.f || m_ptOutCardStart.y != 0.f) start = m_ptOutCardStart;
    operate->stopAllActions();
    // The start is a world position, while a node is placed in its parent's space, so it is
    // converted if there is a parent.
    operate->setPosition(operate->getParent() ? operate->getParent()->convertToNodeSpace(start) : start);
    operate->setScale(0.1f);
    operate->runAction(
        gx::Spawn::create(gx::MoveTo::create(0.3f, m_ptOperateCard[v]), gx::ScaleTo::create(0.3f, 0.72f)));
}

bool WildTable::OnSubGameTaohua(const void* data, uint16_t size) {
    Taohua t;
    if (!ReadTaohua(data, size, Shape(), t)) return false;
    // Choice 2 is the one with something to show. Other choices are accepted without a change to
    // the table.
    if (t.choice == 2 && t.chair < Shape().chairs) {
        PlayTaohuaSound(t.chair);
        const uint16_t v = SwitchViewChairID(t.chair);
        if (v < kSeats) Show(m_seat[v].taohua, true);
    }
    return true;
}

bool WildTable::OnSubGameLuopai(const void* data, uint16_t size) {
    ChairCard l;
    if (!ReadLuopai(data, size, Shape(), l)) return false;
    if (!IsFlower()) {
        CloseTimeClock(GetMeChairID());
        HidePlayerOpPanel();
    }
    // The discard is stored first, because PlayActionLuozi finds its landing place from the new
    // count.
    AddOutCard(l.chair, l.card, l.flag);
    PlayActionLuozi(l.chair, l.flag);
    return true;
}

void WildTable::AddOutCard(uint16_t chair, uint8_t card, uint8_t) {
    int32_t& count = m_nDiscardCount[chair];
    // A chair's discards beyond its places keep the latest in the last place.
    if (count < m_settings.discardSlots) {
        m_cbDiscardCard[chair][count] = card;
        ++count;
    } else {
        m_cbDiscardCard[chair][m_settings.discardSlots - 1] = card;
    }
    ShowOutCards(chair);
}

void WildTable::ShowOutCards(uint16_t chair) {
    const uint16_t v = SwitchViewChairID(chair);
    if (v >= kSeats) return;
    Seat& s = m_seat[v];
    Show(s.out, true);
    const int count = m_nDiscardCount[chair];
    for (int k = 0; k < count && k < kOutPlaces; ++k) {
        // The last visible place shows the chair's latest discard, even when the list is longer
        // than the places. Below that limit count - 1 and k are the same, so the rule needs no
        // second case.
        const uint8_t card = k == kOutPlaces - 1 ? m_cbDiscardCard[chair][count - 1] : m_cbDiscardCard[chair][k];
        Show(s.outPlace[k], true);
        SetCardValueImageData(s.outFace[k], nullptr, card);
    }
}

void WildTable::PlayActionLuozi(uint16_t chair, uint8_t) {
    const uint16_t v = SwitchViewChairID(chair);
    if (v >= kSeats) return;
    Seat& s = m_seat[v];
    const int place = std::min<int>(m_nDiscardCount[chair], kOutPlaces);
    gx::Node* landing = place > 0 ? s.outPlace[place - 1] : nullptr;
    // AddOutCard has just shown the card in its place. It is hidden until the flying one arrives,
    // or the same card would be seen twice.
    Show(landing, false);
    gx::Node* operate = s.operate;
    // Without a card to fly or a place to land there is no animation, and the discard is shown
    // straight away.
    if (!operate || !landing) {
        Show(landing, true);
        return;
    }
    const gx::Vec2 home = m_ptOperateCard[v];
    const gx::Vec2 target = operate->getParent() ? operate->getParent()->convertToNodeSpace(WorldPosition(landing))
                                                 : WorldPosition(landing);
    // The flight out to the table may still be running. After the stop and a wait of 0.4 seconds
    // the sequence sets the final position and size itself, so the second flight starts from the
    // right point even if the first was cut short.
    operate->stopAllActions();
    operate->runAction(gx::Sequence::create(
        gx::DelayTime::create(0.4f), gx::CallFunc::create([operate, home] {
            operate->setPosition(home);
            operate->setScale(0.72f);
        }),
        gx::Spawn::create(gx::MoveTo::create(0.3f, target), gx::ScaleTo::create(0.3f, 0.1f)),
        gx::CallFunc::create([this, operate, landing] {
            Show(operate, false);
            Show(landing, true);
            Show(m_arrowPanel, true);
            if (m_arrowPanel)
                m_arrowPanel->setPosition(m_arrowPanel->getParent()
                                              ? m_arrowPanel->getParent()->convertToNodeSpace(WorldPosition(landing))
                                              : WorldPosition(landing));
        })));
}

bool WildTable::OnSubGameBuhua(const void* data, uint16_t size) {
    Buhua b;
    if (!ReadBuhua(data, size, Shape(), b)) return false;
    const uint16_t me = GetMeChairID();
    // The own replacements go into the row in place of its flowers, so they must be cards of the deck.
    if (b.chair == me)
        for (int i = 0; i < b.used; ++i)
            if (!IsCard(m_settings.cards, b.replacement[i], false)) return false;
    if (!IsFlower())
        for (int i = 0; i < b.used; ++i) {
            // A flower goes into the first place of the chair's row that still holds 0. Flowers
            // beyond the row's places are not recorded, though the wall counter further down still
            // takes them.
            int32_t* row = m_nHuaCard[b.chair];
            for (int j = 0; j < m_settings.flowerSlots; ++j)
                if (row[j] == 0) {
                    row[j] = b.flowers[i];
                    break;
                }
        }
    // The own flowers are overwritten where they stand, in row order, until the replacements are
    // used up. The swap is one for one, so the hand count does not change.
    if (b.chair == me) {
        int next = 0;
        uint8_t* row = m_cbHandCardData[me];
        for (int i = 0; i < m_cbHandCardCount[me] && next < b.used; ++i) {
            bool flower = false;
            // What counts as a flower depends on the rules: above 108 on the flower table, above
            // 0x40 for plain tiles without caishen. With caishen it is one tile, 0x37, unless 0x37
            // is itself the caishen, and then it is 0x35.
            if (IsFlower())
                flower = row[i] > 108;
            else if (!m_settings.caishen)
                flower = row[i] > 0x40;
            else
                flower = row[i] == (m_cbCaishenCard == 0x37 ? 0x35 : 0x37);
            if (flower) row[i] = b.replacement[next++];
        }
        // If the latest action was a draw, the last card stays apart after the swap too.
        ShowPlayerHandCard(me, row, m_cbHandCardCount[me], m_nLastCardAction[me] == 3, -1);
    }
    // The counters take the record's count, even where it says more than the record holds.
    if (IsFlower()) {
        m_nBuhuaCount[b.chair] = qm::addSaturated(m_nBuhuaCount[b.chair], b.count);
        m_nWallTakenCount = qm::addSaturated(m_nWallTakenCount, b.count);
    } else {
        m_nWallTakenBack = qm::addSaturated(m_nWallTakenBack, b.count);
    }
    ShowBuhuaInfo();
    ShowLeftCardPanel();
    Show(m_idleImage, false);
    // Replacements can come before the opening has finished, so it is ended here in the same way
    // as in OnSubDealEnd.
    m_pRootNode->stopActionByTag(TAG_START);
    m_pRootNode->stopActionByTag(TAG_DEAL);
    Show(m_backCardPanel, false);
    PlayBuhuaAction(b.chair);
    PlayBuhuaSound(b.chair);
    if (IsFlower()) {
        m_bBuhuaDone = 1;
        // A replacement within the first four discards also closes a taohua choice that is already
        // open, by the same test as when a chair is told to discard.
        if (m_nOutCardTimes < 4) {
            Show(m_taohuaPanel, false);
            Show(m_btnTaohuaRoot, false);
        }
    }
    return true;
}

// The flower table shows a number for each seat. Elsewhere the flowers themselves are shown, and
// the entries of 0, which are free places, are skipped.
void WildTable::ShowBuhuaInfo() {
    if (IsFlower()) {
        for (uint16_t c = 0; c < kChairs; ++c) {
            const uint16_t v = SwitchViewChairID(c);
            if (v >= kSeats) continue;
            Show(m_seat[v].hua, true);
            SetLabel(m_seat[v].huaText, Format("X%d", m_nBuhuaCount[c]));
        }
        return;
    }
    Show(m_buhuaPanel, true);
    for (uint16_t c = 0; c < m_wPlayerCount; ++c) {
        const uint16_t v = SwitchViewChairID(c);
        if (v >= kSeats) continue;
        for (int j = 0; j < m_settings.flowerSlots; ++j)
            if (m_nHuaCard[c][j] != 0) {
                Show(m_seat[v].flower[j], true);
                SetCardValueImageData(Child(m_seat[v].flower[j], "Image_Value"), nullptr,
                                      static_cast<uint8_t>(m_nHuaCard[c][j]));
            }
    }
}

void WildTable::PlayBuhuaAction(uint16_t chair) {
    const uint16_t v = SwitchViewChairID(chair);
    if (v >= kSeats || !m_seat[v].effect) return;
    // The flower draw's effect shares this node and may have left its card frame visible.
    if (m_settings.effectCard) Show(Child(m_seat[v].effect, "Card"), false);
    auto* sprite = gx::Sprite::create();
    m_seat[v].effect->addChild(sprite);
    std::vector<gx::FiniteTimeAction*> list{gx::DelayTime::create(0.4f)};
    if (gx::Animation* animation = StripAnimation(false)) list.push_back(gx::Animate::create(animation));
    list.push_back(gx::DelayTime::create(0.5f));
    // The sprite was made for this one effect and takes itself off the node. This is the last step
    // also when the strip has no animation, so sprites do not pile up.
    list.push_back(gx::RemoveSelf::create());
    sprite->runAction(gx::Sequence::create(list));
}

void WildTable::PlayXianhuaAction(uint16_t chair, uint8_t card) {
    const uint16_t v = SwitchViewChairID(chair);
    if (v >= kSeats || !m_seat[v].effect) return;
    gx::Node* frame = m_settings.effectCard ? Child(m_seat[v].effect, "Card") : nullptr;
    if (frame) {
        Show(frame, true);
        // Another chair's draw may come without its card: the frame then shows no face rather than
        // the last one it held.
        gx::Node* face = Child(frame, "Card");
        Show(face, false);
        SetCardValueImageData(face, nullptr, card);
    }
    auto* sprite = gx::Sprite::create();
    m_seat[v].effect->addChild(sprite);
    std::vector<gx::FiniteTimeAction*> list{gx::DelayTime::create(0.f)};
    if (gx::Animation* animation = StripAnimation(true)) list.push_back(gx::Animate::create(animation));
    list.push_back(gx::DelayTime::create(0.8f));
    // The frame belongs to the layout and is just hidden. This has to come before the sprite's
    // removal, because the sequence runs on the sprite and ends with it.
    list.push_back(gx::CallFunc::create([frame] { Show(frame, false); }));
    list.push_back(gx::RemoveSelf::create());
    sprite->runAction(gx::Sequence::create(list));
}

bool WildTable::OnSubSendLast5Card(const void* data, uint16_t size) {
    ChairCard l;
    if (!ReadLast5Card(data, size, Shape(), l)) return false;
    // The flag outlasts this message: ShowPlayerOpPanel adds the stored card to the hand when it
    // looks for a win.
    m_bLast5Card = 1;
    m_wLast5CardChair = l.chair;
    m_cbLast5Card = l.card;
    ShowLast5CardInfo();
    return true;
}

void WildTable::ShowLast5CardInfo() {
    Show(m_last5Panel, m_bLast5Card != 0);
    if (m_bLast5Card) SetCardValueImageData(m_last5Card, nullptr, m_cbLast5Card);
}

bool WildTable::OnSubShengpaijieduan() {
    Show(m_shengpai, true);
    gx::Node* image = m_shengpai;
    m_pRootNode->runAction(
        gx::Sequence::create(gx::DelayTime::create(2.5f), gx::CallFunc::create([image] { Show(image, false); })));
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Operations

bool WildTable::OnSubGameTellUserToOpCard(const void* data, uint16_t size) {
    TellOp t;
    if (!ReadTellOp(data, size, Shape(), t)) return false;
    m_cbGameStatus = GS_WILD_WAIT_OP;
    // The offer is kept for all chairs, since several may be asked at once. Each chair with a mask
    // gets its clock, while the panel opens for the own seat alone, and not for a looker.
    std::memcpy(m_cbUserAction, t.mask, sizeof m_cbUserAction);
    std::memcpy(m_cbChiKind, t.chiKind, sizeof m_cbChiKind);
    std::memcpy(m_nHuShu, t.huShu, sizeof m_nHuShu);
    const uint16_t me = GetMeChairID();
    for (uint16_t c = 0; c < kChairs; ++c) {
        if (!m_cbUserAction[c]) continue;
        SetTimeClock(c, CLOCK_OPERATE, IsFriendRoom() ? m_nOperateTime : 15);
        if (c == me && !IsLookon()) ShowPlayerOpPanel(m_cbUserAction[c], m_cbChiKind[c]);
    }
    if (IsFlower())
        Show(m_taohuaPanel, false);
    else
        ShowHuShu();
    return true;
}

void WildTable::ShowHuShu() {
    // The badge carries this offer's count; without one it goes, so no earlier offer's number stands.
    const uint16_t me = GetMeChairID();
    // The chair is tested before it is used as an index, and a count of 0 is treated as no count.
    const bool counted = me < kChairs && m_nHuShu[me] > 0;
    if (counted) SetLabel(m_huShuText, Format("%d", m_nHuShu[me]));
    Show(m_huShuText ? m_huShuText->getParent() : nullptr, counted);
}

// Hiding m_caozuo covers the plain game's buttons, which ShowPlayerOpPanel hides singly before the
// next offer. The flower table's own choices are switched off one by one here.
void WildTable::HidePlayerOpPanel() {
    Show(m_caozuo, false);
    Show(m_panelChi, false);
    if (!IsFlower()) return;
    for (gx::Node* n : {m_btnHu, m_panelTihuan, m_panelGang, m_panelHu})
        Show(n, false);
}

// Shows what the own chair may do. Both games lay the choices out from right to left, moving a
// running x by the width used, so the order of the blocks is the order on the screen. The flower
// table also searches the hand for the cards of a choice and stores them as the answer to send.
void WildTable::ShowPlayerOpPanel(uint8_t mask, uint8_t chiKind) {
    const uint16_t me = GetMeChairID();
    if (me >= kChairs || !m_caozuo) return;
    Show(m_caozuo, true);
    if (IsFlower()) {
        // Only this offer's choices show: an earlier offer's may still stand (another chair's
        // operation leaves the own panel open).
        for (gx::Node* n : {m_btnHu, m_panelTihuan, m_panelChi, m_panelGang, m_panelHu})
            Show(n, false);
        gx::Node* background = Child(m_caozuo, "Image_1");
        Show(background, false);
        float w = 0.f, x = 0.f;
        // Pass is offered, with its background, when the mask holds none of kai-chi, gang and
        // kai-gang. The width w and start x follow from that: 110 and 160 with pass, 10 and 260
        // without, and a win adds 125 to the width.
        if (!(mask & (WAHUA_OP_KAICHI | WAHUA_OP_GANG | WAHUA_OP_KAIGANG))) {
            Show(m_btnGuo, true);
            Show(background, true);
            w = 110.f;
            x = 160.f;
        } else {
            Show(m_btnGuo, false);
            w = 10.f;
            x = 260.f;
        }
        const uint8_t* hand = m_cbHandCardData[me];
        const int count = m_cbHandCardCount[me];
        // On the own turn no foreign card is involved and the search gets 0. Otherwise it gets the
        // last discard.
        const uint8_t card = m_wCurrentChair == me ? 0 : m_cbOutCardData;
        auto showCards = [this](gx::Node* panel, const uint8_t* cards, int n, int places) {
            for (int k = 0; k < places; ++k) {
                gx::Node* place = ChildN(panel, "C%d", k + 1);
                Show(place, k < n);
                if (k < n) SetCardValueImageData(Child(place, "Card"), nullptr, cards[k]);
            }
        };
        if (mask & WAHUA_OP_HU) {
            Show(m_btnHu, true);
            if (m_btnHu) m_btnHu->setPositionX(x);
            w += 125.f;
            Show(background, true);
            uint8_t huHand[WAHUA_FIND_MAX_HAND] = {};
            int huCount = std::min(count, int(kMaxHandSlots));
            std::memcpy(huHand, hand, static_cast<size_t>(huCount));
            uint8_t huCard = card;
            // The last-five card joins a copy of the hand, so the stored hand stays as it is. The
            // separate card is then 0, or the search would work with one card too many.
            if (m_settings.last5Card && m_bLast5Card) {
                huHand[huCount++] = m_cbLast5Card;
                huCard = 0;
            }
            uint8_t out[3] = {};
            int found = 0;
            FindCards(WAHUA_OP_HU, huHand, huCount, huCard, out, found);
            Show(m_panelHu, true);
            // A single card is shown in the third place without the group picture, three cards
            // with it. The following panels move left by the matching width, 180 or 330.
            if (found == 1) {
                Show(Child(m_panelHu, "Image_18"), false);
                Show(Child(m_panelHu, "C1"), false);
                Show(Child(m_panelHu, "C2"), false);
                Show(Child(m_panelHu, "C3"), true);
                SetCardValueImageData(Child(Child(m_panelHu, "C3"), "Card"), nullptr, out[0]);
                x -= 180.f;
            } else if (found == 3) {
                Show(Child(m_panelHu, "Image_18"), true);
                showCards(m_panelHu, out, 3, 3);
                x -= 330.f;
            }
        }
        if (background) background->setContentSize({w, 110.f});
        // Places a panel at the running x, moves x on for the next one, looks up the cards and
        // stores code and cards as the answer for the button. With x at 260 and a step of 300, a
        // gang panel stands at 260 and the next at -40.
        auto prepare = [&](uint8_t op, gx::Node* panel, float step, FlowerAnswer& answer,
                           uint8_t findCard) {
            Show(panel, true);
            if (panel) panel->setPositionX(x);
            x -= step;
            uint8_t out[3] = {};
            int found = 0;
            FindCards(op, hand, count, findCard, out, found);
            // The result is used as an index limit into three cards, so the count is held to that
            // range.
            found = std::clamp(found, 0, 3);
            answer = FlowerAnswer{};
            answer.code = op;
            std::memcpy(answer.cards, out, 3);
            answer.count = found;
            return std::pair<std::array<uint8_t, 3>, int>{{out[0], out[1], out[2]}, found};
        };
        if (mask & WAHUA_OP_GANG) {
            auto [cards, n] = prepare(WAHUA_OP_GANG, m_panelGang, 300.f, m_OpGang, card);
            showCards(m_panelGang, cards.data(), n, 3);
        }
        if (mask & WAHUA_OP_KAIGANG) {
            auto [cards, n] = prepare(WAHUA_OP_KAIGANG, m_panelGang, 300.f, m_OpGang, card);
            showCards(m_panelGang, cards.data(), n, 3);
        }
        if (mask & WAHUA_OP_KAICHI) {
            auto [cards, n] = prepare(WAHUA_OP_KAICHI, m_panelTihuan, 410.f, m_OpKaiChi, card);
            SetCardValueImageData(Child(Child(m_panelTihuan, "CB1"), "Card"), nullptr, cards[1]);
            SetCardValueImageData(Child(Child(m_panelTihuan, "CB2"), "Card"), nullptr, cards[2]);
            showCards(m_panelTihuan, cards.data(), std::min(n, 2), 2);
        }
        if (mask & WAHUA_OP_CHI) {
            // A chi can use nothing but the last discard, so the card is passed directly. The step
            // is 0 because no panel follows it.
            auto [cards, n] = prepare(WAHUA_OP_CHI, m_panelChi, 0.f, m_OpChi, m_cbOutCardData);
            showCards(m_panelChi, cards.data(), std::min(n, 2), 2);
        }
        return;
    }
    for (gx::Node* b : {m_btnGuo, m_btnHu, m_btnGang, m_btnPeng, m_btnChi})
        Show(b, false);
    // Pass stands at 0 and the others follow to its left, 160 after a win and 120 after the rest.
    // With win, peng and chi on offer the buttons are at -120, -280 and -400, and the panel of
    // runs opens at -520.
    Show(m_btnGuo, true);
    if (m_btnGuo) m_btnGuo->setPositionX(0.f);
    float next = -120.f;
    if (mask & WILDMJ_OP_HU) {
        Show(m_btnHu, true);
        if (m_btnHu) m_btnHu->setPositionX(-120.f);
        next = -280.f;
    }
    auto place = [&next](gx::Node* b) {
        Show(b, true);
        if (b) b->setPositionX(next);
        next -= 120.f;
    };
    // Both kinds of gang share one button, so a mask with both still takes one place.
    if (mask & (WILDMJ_OP_GANG | WILDMJ_OP_ADD_GANG)) place(m_btnGang);
    if (mask & WILDMJ_OP_PENG) place(m_btnPeng);
    if (mask & WILDMJ_OP_CHI) place(m_btnChi);
    Show(m_panelChi, false);
    if (m_panelChi) m_panelChi->setPositionX(next);
    for (gx::Node* choice : m_chiChoice)
        Show(choice, false);
    if (mask & WILDMJ_OP_CHI) {
        const int c = m_cbOutCardData;
        // The rows give the discard as the lowest, middle and highest tile of a run, in the order
        // of the bits in chiKind. For tile 5 they are 5 6 7, 4 5 6 and 3 4 5. Rows without their
        // bit may run past the suit, but they are not shown.
        const int runs[3][3] = {{c, c + 1, c + 2}, {c - 1, c, c + 1}, {c - 2, c - 1, c}};
        float at = 0.f;
        for (int i = 0; i < 3; ++i) {
            if (!(chiKind & (1 << i)) || !m_chiChoice[i]) continue;
            Show(m_chiChoice[i], true);
            m_chiChoice[i]->setPositionX(at);
            // The position moves for a shown run, so skipped ones leave no gap.
            at -= 220.f;
            for (int k = 0; k < 3; ++k)
                SetCardValueImageData(Child(ChildN(m_chiChoice[i], "C%d", k + 1), "value"), nullptr,
                                      static_cast<uint8_t>(runs[i][k]));
        }
    }
    Show(m_panelKaigang, false);
    for (gx::Node* choice : m_gangChoice)
        Show(choice, false);
    if (mask & WILDMJ_OP_ADD_GANG) {
        Show(m_panelKaigang, true);
        if (m_panelKaigang) m_panelKaigang->setPositionX(next);
        int used = 0;
        // Looks for hand tiles that match a peng already laid down, each of which can make an
        // added gang. Four is the number of choice nodes used, and both loops stop there.
        for (int i = 0; i < m_cbHandCardCount[me] && used < 4; ++i)
            for (int z = 0; z < m_nZuheCount[me] && used < 4; ++z) {
                const tagWildMJZuheLayout& pung = m_MJZuheCard[me][z];
                const uint8_t tile = m_cbHandCardData[me][i];
                if (pung.nKind != WILDMJ_OP_PENG || pung.cbCardData[0] != tile) continue;
                gx::Node* choice = m_gangChoice[used++];
                Show(choice, true);
                for (int k = 0; k < 4; ++k)
                    SetCardValueImageData(Child(ChildN(choice, "C%d", k + 1), "value"), nullptr, tile);
                // The button carries its tile as a tag, so a press can tell which of several gangs
                // was chosen.
                if (gx::Node* b = Child(choice, "Button")) b->setTag(tile);
            }
    }
}

bool WildTable::OnSubGameOpCard(const void* data, uint16_t size) {
    OpCard o;
    if (!ReadOpCard(data, size, Shape(), o)) return false;
    const uint16_t me = GetMeChairID();
    const bool flower = IsFlower();
    // Passing and winning change neither hand nor combinations. They close clocks and panels and
    // then leave early.
    const bool passOrHu = o.code == 0 || o.code == (flower ? WAHUA_OP_HU : WILDMJ_OP_HU);
    // A count below 0 gives the chair cards; the hand holds no more than its slots, and only that part is
    // skipped: the operation itself happened.
    const long long handAfter = std::clamp(static_cast<long long>(m_cbHandCardCount[o.chair]) - o.outCount, 0LL,
                                           static_cast<long long>(m_settings.handSlots));
    // A kai-chi or kai-gang and an added gang change a combination in place; any other operation adds one
    // where a place is free, and with every place taken only that write is skipped.
    const bool inPlace =
        flower ? (o.code == WAHUA_OP_KAICHI || o.code == WAHUA_OP_KAIGANG) : o.code == WILDMJ_OP_ADD_GANG;
    CloseTimeClock(o.chair);
    if (!flower) {
        // In the plain game an answer from any chair ends the own offer as well. On the flower
        // table the own panel stays open until the own chair has answered.
        CloseTimeClock(me);
        HidePlayerOpPanel();
    }
    if (m_wOutCardChair != kNoChair) {
        const uint16_t v = SwitchViewChairID(m_wOutCardChair);
        if (v < kSeats) Show(m_seat[v].operate, false);
    }
    if (flower) {
        if (o.chair == me) HidePlayerOpPanel();
        // The flower table hands the turn over before the early return, so a pass or a win moves
        // it too. The plain game does so for a real operation alone.
        m_wCurrentChair = o.chair;
    }
    if (passOrHu) return true;
    if (!flower) m_wCurrentChair = o.chair;
    Show(m_operateCardPanel, false);
    // With mark 2 the chair has no drawn card, so its row is sorted as a whole until the next
    // draw.
    std::memset(m_nLastCardAction, 0, sizeof m_nLastCardAction);
    m_nLastCardAction[o.chair] = 2;
    int32_t& zuhe = m_nZuheCount[o.chair];
    if (flower) {
        const uint8_t value = CardValue(o.combo[0]);
        if (inPlace) {
            // The combination to change is found by its logic value and its cards are replaced by
            // the record's. Without a match the combinations stay as they were.
            for (int j = 0; j < zuhe; ++j)
                if (m_ZuheCard[o.chair][j].nLogicValue == value) {
                    m_ZuheCard[o.chair][j].nCardCount = o.comboCount;
                    std::memcpy(m_ZuheCard[o.chair][j].cbCardData, o.combo, 3);
                    ShowUserZuhePaiInfo();
                    break;
                }
        } else if (zuhe < m_settings.zuheSlots) {
            tagWahuaZuheLayout& z = m_ZuheCard[o.chair][zuhe++];
            // The entry may still hold data from earlier use, so it is cleared before the new
            // values go in.
            z = tagWahuaZuheLayout{};
            z.nLogicValue = value;
            std::memcpy(z.cbCardData, o.combo, 3);
            z.nCardCount = o.comboCount;
            ShowUserZuhePaiInfo();
        }
    } else {
        bool added = false;
        if (o.code == WILDMJ_OP_ADD_GANG)
            for (int j = 0; j < zuhe && !added; ++j) {
                tagWildMJZuheLayout& z = m_MJZuheCard[o.chair][j];
                // An added gang needs a laid combination of three tiles equal to the one named. It
                // becomes four in place and keeps its provider, so its taken tile is still drawn
                // turned.
                if (z.nCardCount == 3 && z.cbCardData[0] == o.combo[0] && z.cbCardData[1] == o.combo[0] &&
                    z.cbCardData[2] == o.combo[0]) {
                    z.nCardCount = 4;
                    z.cbCardData[3] = o.combo[0];
                    z.nKind = WILDMJ_OP_ADD_GANG;
                    z.nExtra = o.extra;
                    added = true;
                }
            }
        // This also takes an added gang that found no such three: it is entered as a combination
        // of its own, from the record.
        if (!added && zuhe < m_settings.zuheSlots) {
            tagWildMJZuheLayout& z = m_MJZuheCard[o.chair][zuhe++];
            z = tagWildMJZuheLayout{};
            z.wProvideUser = o.provider;
            std::memcpy(z.cbCardData, o.combo, 4);
            z.nCardCount = o.comboCount;
            z.nKind = o.code;
            z.nExtra = o.extra;
        }
        ShowUserZuhePaiInfo();
    }
    uint8_t& count = m_cbHandCardCount[o.chair];
    bool redraw = true;
    // The own cards are removed by value, and the count changes only if that succeeds. Otherwise
    // hand and view stay as they were. For other chairs the limited count is enough: 13 cards with
    // 2 given leave 11, and an outCount of -1 makes 14.
    if (o.chair == me && o.outCount > 0) {
        if (o.outCount <= count &&
            RemoveCards(o.out, static_cast<uint8_t>(o.outCount), m_cbHandCardData[o.chair], count))
            count = static_cast<uint8_t>(count - o.outCount);
        else
            redraw = false;
    } else {
        count = static_cast<uint8_t>(handAfter);
    }
    if (redraw) ShowPlayerHandCard(o.chair, m_cbHandCardData[o.chair], count, false, -1);
    PlayerChiGangAction(o.chair, o.code);
    return true;
}

bool WildTable::OnSubGameQiangGanghu(const void* data, uint16_t size) {
    uint16_t chair = kNoChair;
    if (!ReadQiangGang(data, size, Shape(), chair)) return false;
    // A chair without combinations has nothing to take back. The message is still accepted.
    if (m_nZuheCount[chair] <= 0) return true;
    tagWildMJZuheLayout& z = m_MJZuheCard[chair][m_nZuheCount[chair] - 1];
    // A robbed gang becomes a peng again. Lowering the count is enough to remove the fourth tile,
    // since the redraw hides the places before it lays the tiles.
    z.nCardCount = 3;
    z.nKind = WILDMJ_OP_PENG;
    ShowUserZuhePaiInfo();
    return true;
}

void WildTable::PlayerChiGangAction(uint16_t chair, uint8_t code) {
    const bool flower = IsFlower();
    // These codes get no word, no particles and no sound. The code 0 is a pass in the plain game.
    if ((flower && code == WAHUA_OP_KAICHI) || (!flower && code == 0)) return;
    const uint16_t v = SwitchViewChairID(chair);
    gx::Node* effect = v < kSeats ? m_seat[v].effect : nullptr;
    std::string picture;
    const bool hu = code == (flower ? WAHUA_OP_HU : WILDMJ_OP_HU);
    if (flower) {
        const std::string res = std::string(m_settings.folder) + "/res/";
        if (code == WAHUA_OP_CHI) picture = res + "ani_chi.png";
        if (code == WAHUA_OP_GANG || code == WAHUA_OP_KAIGANG) picture = res + "ani_gang.png";
        if (code == WAHUA_OP_HU) picture = res + "ani_hu.png";
    } else {
        if (code == WILDMJ_OP_CHI) picture = "majiang/ani_chi.png";
        if (code == WILDMJ_OP_PENG) picture = "majiang/ani_peng.png";
        if (code == WILDMJ_OP_GANG) picture = "majiang/ani_gang.png";
        if (code == WILDMJ_OP_HU) picture = "majiang/ani_hu.png";
    }
    if (effect) {
        gx::Sprite* word = picture.empty() ? nullptr : gx::Sprite::create(picture);
        // A code without a word picture, such as the plain game's added gang, still gets an empty
        // sprite, so the steps below need no special case and the particles play as usual.
        if (!word) word = gx::Sprite::create();
        word->setAnchorPoint({0.5f, 0.5f});
        effect->addChild(word);
        word->setScale(0.1f);
        // The word grows in 0.2 seconds, stands for 0.6 and removes itself.
        word->runAction(gx::Sequence::create(gx::ScaleTo::create(0.2f, 1.0f), gx::DelayTime::create(0.6f),
                                             gx::RemoveSelf::create()));
        if (gx::ParticleSystemQuad* particle = UIplayParticle(
                effect, hu ? "majiang/Particle/mjaction2.plist" : "majiang/Particle/mjaction.plist", {0.f, 0.f}, 1.f,
                0.f))
            particle->runAction(gx::Sequence::create(
                gx::DelayTime::create(0.1f), gx::CallFunc::create([particle] { particle->resetSystem(); })));
    }
    // The sound does not depend on the effect node, so it plays for a seat that has none.
    PlayOpCardSound(chair, code);
}

} // namespace wildcard
