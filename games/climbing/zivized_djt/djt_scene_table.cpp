// What the DJT table shows outside the own hand: the draw fan and the deck, seat swaps, player panels,
// played cards, cards left, the partner's cards, points with fives, tens and kings, the first
// finisher's team points, and the sounds and bomb animation of each play.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/util/text_util.h"
#include "engine/actions.h"
#include "engine/animation.h"
#include "engine/plist.h"
#include "engine/sprite.h"
#include "engine/widgets/widget.h"
#include "games/climbing/zivized_djt/djt_scene.h"

namespace {

// A drawn card is tagged kDrawnTag plus its view, so view 1 also gives 1002. That does not clash
// with kFaceUpTag, because drawn cards are children of board_draw and the face-up card is a child
// of board_dispatch. In the deck, tags 0 to 215 are card positions, so clearing by position leaves
// the face-up card alone.
constexpr int kDrawnTag = 1001;
constexpr int kFaceUpTag = 1002;
constexpr int kMaxDeck = 216;

} // namespace

// ---------------------------------------------------------------------------------------------------
// Draw fan and deck

void WLDJTScene::SetDrawCards(int n) {
    // Lays n blank cards from left to right. The highest index comes first at x = 0 and index 0
    // last at width minus 71, so each card overlaps the one to its left.
    gx::Node* fan = Seek("board_draw");
    if (!fan) return;
    RemoveDrawCards(n);
    const gx::Size size = fan->getContentSize();
    for (int i = n - 1; i >= 0; --i) {
        WLDJTPoker* card = WLDJTPoker::CreateCard(0, false);
        if (!card) continue;
        card->setScale(0.5f);
        card->setAnchorPoint(gx::Vec2(0.5f, 0.5f));
        card->setPosition((n - i - 1) * (size.width - 71.f) / (n - 1),
                          m_Shape.players == 4 ? size.height / 2 : 0.f);
        // The tag is the card's place in the fan. DrawServe finds a player's card by it through
        // m_Draw.fanPlace.
        fan->addChild(card, 0, i);
    }
}

// Removes cards by fan place. A card that DrawServe has retagged for a view is no longer found
// here and stays on the table.
void WLDJTScene::RemoveDrawCards(int n) {
    gx::Node* fan = Seek("board_draw");
    if (!fan) return;
    for (int tag = n - 1; tag >= 0; --tag)
        while (gx::Node* c = fan->getChildByTag(tag))
            c->removeFromParent();
}

// One tick of the draw: it sends one player's card to its seat and moves on to the next chair.
// Once the phase is no longer the draw, the tick ends its own schedule and clears what is left of
// the fan.
void WLDJTScene::DrawServe() {
    gx::Node* fan = Seek("board_draw");
    if (!fan) return;
    if (m_nPhase != djt::kPhaseDraw) {
        unschedule("djt_draw");
        fan->stopAllActions();
        RemoveDrawCards(djt::kFanCards);
        return;
    }
    const int32_t chair = m_wDrawServing;
    const int view = ViewOf(chair);
    if (view >= 0 && view < m_Shape.players) {
        gx::Node* card = fan->getChildByTag(m_Draw.fanPlace[chair]);
        gx::Node* target = Seek(fan, Format("toPos%d", view));
        if (card && target) {
            // The new tag keeps the card when the fan is cleared and lets the seat swap and
            // RefreshPlayerView find it by view. The z-order lifts it over the rest of the fan.
            card->setTag(kDrawnTag + view);
            card->setLocalZOrder(1);
            const uint8_t drawn = m_Draw.drawnCard[chair];
            // The action belongs to the card, so the scene is held weakly and checked before it
            // plays the sound. The card itself comes in as the callback's node.
            gx::WeakRef<WLDJTScene> self(this);
            card->runAction(gx::Sequence::create(gx::MoveTo::create(0.1f, target->getPosition()),
                                                 gx::DelayTime::create(0.1f),
                                                 gx::CallFuncN::create([self, drawn](gx::Node* n) {
                                                     if (auto* poker = dynamic_cast<WLDJTPoker*>(n))
                                                         poker->SetCardData(drawn);
                                                     if (WLDJTScene* s = self.get())
                                                         s->PlaySound(s->m_strFolder + "Common/dispathCard.mp3");
                                                 })));
        }
    }
    // Chairs are served in falling order, adding the player count before the modulo so that it
    // never goes negative: with four players, 0 is followed by 3. A negative chair is kept as it
    // is.
    m_wDrawServing = chair >= 0 ? (chair + m_Shape.players - 1) % m_Shape.players : chair;
    // Ticks are counted even when no card could be moved, so a missing node does not hold up the
    // end of the draw. The 0.7 seconds leave room for the last card's 0.1 second move and 0.1
    // second pause.
    if (++m_nDrawServed >= m_Shape.players) {
        // The last card lands; then the fan goes, the drawn cards stay for the seat swaps.
        fan->runAction(gx::Sequence::create(
            gx::DelayTime::create(0.7f), gx::CallFunc::create([this] { RemoveDrawCards(djt::kFanCards); })));
    }
}

// Builds the deck as sprites tagged by deal position, all blank except the one at index. An index
// outside the deck leaves them all blank.
void WLDJTScene::SetDispatchCards(uint8_t card, int32_t index, int total) {
    gx::Node* deck = Seek("board_dispatch");
    if (!deck) return;
    RemoveDispatchCards(kMaxDeck);
    // DealTick gives the dealt face-up card a tag of its own, so the clearing above misses it and
    // it needs its own removal.
    if (gx::Node* old = deck->getChildByTag(kFaceUpTag)) old->removeFromParent();
    // Keeps the tags below kMaxDeck, so RemoveDispatchCards(kMaxDeck) can reach all of them.
    total = std::clamp(total, 0, kMaxDeck);
    const gx::Size size = deck->getContentSize();
    const int perRow = total <= 108 ? total : 108;
    const float step = perRow > 1 ? (size.width - 71.f) / (perRow - 1) : 0.f;
    for (int i = 0; i < total; ++i) {
        WLDJTPoker* sprite = WLDJTPoker::CreateCard(i == index ? card : 0, false);
        if (!sprite) continue;
        sprite->setScale(0.5f);
        sprite->setAnchorPoint(gx::Vec2(0.5f, 0.5f));
        float x, y;
        if (total <= 108) {
            x = (107 - i) * step;
            y = size.height / 2;
        } else if (i < 108) {
            // Beyond 108 cards there are two rows, both running from right to left. With a step of
            // 10, card 0 lies at x = 1070, card 107 at 0, and card 108 starts the second row at
            // 1070 again, a third of a card higher.
            x = (107 - i) * step;
            y = 0.f;
        } else {
            x = (215 - i) * step;
            y = sprite->getContentSize().height / 3;
        }
        // Cards before the face-up one lie to its right within a row. Moving them 15 further opens
        // a gap that marks its place.
        if (i < index) x += 15.f;
        sprite->setPosition(x, y);
        deck->addChild(sprite, 0, i);
    }
}

void WLDJTScene::RemoveDispatchCards(int n) {
    gx::Node* deck = Seek("board_dispatch");
    if (!deck) return;
    for (int tag = n - 1; tag >= 0; --tag)
        while (gx::Node* c = deck->getChildByTag(tag))
            c->removeFromParent();
}

// One tick of the deal: the next sprite flies to its player and vanishes, except the face-up card,
// which stays at the seat. Leaving the deal phase ends the schedule and clears the undealt
// sprites.
void WLDJTScene::DealTick() {
    gx::Node* deck = Seek("board_dispatch");
    if (!deck) return;
    if (m_nPhase != djt::kPhaseDeal) {
        unschedule("djt_deal");
        deck->stopAllActions();
        RemoveDispatchCards(kMaxDeck);
        return;
    }
    const int32_t chair = m_wDealServing;
    const int view = ViewOf(chair);
    if (view >= 0) {
        // m_nDeckDealt counts from one while the tags count from zero. With the face-up index at
        // 20, the tick with count 21 takes tag 20 and finds it face up.
        gx::Node* card = deck->getChildByTag(m_nDeckDealt - 1);
        gx::Node* target = Seek(deck, Format("toPos%d", view));
        if (card && target) {
            if (m_nDeckDealt == m_nFaceUpIndex + 1) {
                card->setTag(kFaceUpTag);
                card->runAction(gx::Sequence::create(gx::MoveTo::create(0.05f, target->getPosition()),
                                                     gx::ScaleTo::create(0.f, 0.4f)));
                PlaySexSound(m_wFaceUpChair, "fetch_lightcard");
            } else {
                card->runAction(gx::Sequence::create(gx::MoveTo::create(0.05f, target->getPosition()),
                                                     gx::RemoveSelf::create()));
            }
        }
    }
    // Count and chair move on even if no sprite or target was found, which keeps the tags in step
    // with the deal.
    ++m_nDeckDealt;
    if (chair >= 0) m_wDealServing = (chair + m_Shape.players - 1) % m_Shape.players;
}

// ---------------------------------------------------------------------------------------------------
// Seats

void WLDJTScene::EventSwitchUserChair(int first, int second) {
    // Setting the phase first also ends the draw, since DrawServe stops as soon as it sees another
    // phase.
    m_nPhase = djt::kPhaseSwap;
    // There is room for two swaps, and a slot with a negative entry is free. A further swap finds
    // no slot and is ignored.
    int slot = -1;
    for (int k = 0; k < 2 && slot < 0; ++k)
        if (m_nSwap[k][0] < 0 || m_nSwap[k][1] < 0) slot = k;
    if (slot < 0) return;
    m_nSwap[slot][0] = first;
    m_nSwap[slot][1] = second;
    gx::Node* a = PlayerPanel(first);
    gx::Node* b = PlayerPanel(second);
    if (first == second || !a || !b) return;
    // The places are noted before the move, since RefreshPlayerView needs them to put the panels
    // back. The swap is a matter of looks: the panels trade places for a moment, and later return
    // with new contents.
    m_SwapSaved[slot][0] = a->getPosition();
    m_SwapSaved[slot][1] = b->getPosition();
    const gx::Vec2 pa = a->getPosition(), pb = b->getPosition();
    a->runAction(gx::Sequence::create(gx::DelayTime::create(0.5f), gx::MoveTo::create(0.5f, pb)));
    b->runAction(gx::Sequence::create(gx::DelayTime::create(0.5f), gx::MoveTo::create(0.5f, pa)));
    if (gx::Node* fan = Seek("board_draw")) {
        // The drawn cards travel with their panels, using the same delay and duration. They move
        // just when both are there.
        gx::Node* ca = fan->getChildByTag(kDrawnTag + first);
        gx::Node* cb = fan->getChildByTag(kDrawnTag + second);
        if (ca && cb) {
            const gx::Vec2 qa = ca->getPosition(), qb = cb->getPosition();
            ca->runAction(gx::Sequence::create(gx::DelayTime::create(0.5f), gx::MoveTo::create(0.5f, qb)));
            cb->runAction(gx::Sequence::create(gx::DelayTime::create(0.5f), gx::MoveTo::create(0.5f, qa)));
        }
    }
}

// Ends the seat swap. Drawn cards go, the panels return to their own places, and the seats are
// filled again, so the new seating shows in the contents of the panels and not in their positions.
void WLDJTScene::RefreshPlayerView() {
    if (gx::Node* fan = Seek("board_draw")) {
        for (int v = 0; v < m_Shape.players; ++v)
            while (gx::Node* c = fan->getChildByTag(kDrawnTag + v))
                c->removeFromParent();
        Show(fan, false);
    }
    for (int k = 0; k < 2; ++k) {
        if (m_nSwap[k][0] < 0 || m_nSwap[k][1] < 0 || m_nSwap[k][0] == m_nSwap[k][1]) continue;
        for (int j = 0; j < 2; ++j)
            if (gx::Node* p = PlayerPanel(m_nSwap[k][j])) {
                // A move still running would carry the panel off again after setPosition, so it is
                // stopped first.
                p->stopAllActions();
                p->setPosition(m_SwapSaved[k][j]);
            }
    }
    for (int c = 0; c < m_Shape.players; ++c)
        if (FillSeat(c, m_lRoomScore[c])) Show(PlayerNode(c, "num_coin"), true);
}

// ---------------------------------------------------------------------------------------------------
// Card areas

void WLDJTScene::OrderForShow(const uint8_t* cards, uint8_t count, uint8_t type, uint8_t* out) {
    // Arranges a play for display. Links and triples with pairs are ordered by the game logic; if
    // that does not place all count cards, or the type is another one, the cards are simply sorted
    // in descending order. The caller's out must hold count cards.
    uint8_t ordered[djt::kMaxHand] = {};
    uint8_t n = 0;
    if (type >= 4 && type <= 6) {
        // Types 4, 5 and 6 are links of singles, pairs and triples, so type 5 gives width 2.
        const uint8_t width = static_cast<uint8_t>(type - 3);
        m_pLogic->SortCardTypeLink(cards, count, m_pLogic->CalcMaxValueForLink(cards, count, width), width,
                                   ordered, n);
    } else if (type == 7) {
        const uint8_t top = m_pLogic->CalcMaxValueForTriplePair(cards, count);
        if (count == 5)
            m_pLogic->SortCardTypeThreePair(cards, count, top, ordered, n);
        else
            m_pLogic->SortCardTypeThreeLinkPairLink(cards, count, top, ordered, n);
    }
    if (n == count) {
        std::memcpy(out, ordered, count);
        return;
    }
    std::memcpy(out, cards, count);
    m_pLogic->SortCardListDescend(out, count);
}

void WLDJTScene::LayCards(gx::Node* area, const uint8_t* cards, uint8_t count, float step, float left,
                          bool twoRows) {
    for (int i = 0; i < count; ++i) {
        WLDJTPoker* card = WLDJTPoker::CreateCard(cards[i], false);
        if (!card) continue;
        card->setScale(0.5f);
        // With two rows, card 18 starts again at column 0, a sixth of a card height lower.
        const int col = twoRows ? i % 18 : i;
        const float y = twoRows && i >= 18 ? -(card->getContentSize().height / 6) : 0.f;
        card->setPosition(left + col * step, y);
        area->addChild(card, 1);
    }
}

// Replaces the cards in the player's play area. A count of 0 returns early and leaves the earlier
// cards lying; ClearOutAreas is the way to empty the areas.
void WLDJTScene::SetOutCard(int32_t chair, const uint8_t* cards, uint8_t count, uint8_t type, float scale) {
    const int view = ViewOf(chair);
    gx::Node* area = OutArea(view);
    if (!area || count == 0) return;
    uint8_t shown[djt::kMaxHand] = {};
    // Must come before OrderForShow, whose buffer and the one here hold kMaxHand cards.
    count = std::min<uint8_t>(count, djt::kMaxHand);
    OrderForShow(cards, count, type, shown);
    area->removeAllChildren();
    const float w = area->getContentSize().width, anchor = area->getAnchorPoint().x;
    const float c = 142.f * scale;
    const bool twoRows = m_Shape.players == 6 && view != 0 && count > 18;
    const int perRow = twoRows ? 18 : count;
    // The step shrinks as cards are added, within 15 to 30. In an area 600 wide at scale 0.5, c is
    // 71: 10 cards would get 52.9 and are held to 30, while 20 cards get 26.45.
    const float step = std::clamp((w - c) / count, 15.f, 30.f);
    // Aligns the row by the area's anchor. With width 600, anchor 0.5 and 10 cards at step 30, the
    // first card is placed at (600 - 270) * 0.5 - 35.5 = 129.5.
    const float left = (w - step * (perRow - 1)) * anchor - c / 2;
    LayCards(area, shown, count, step, left, twoRows);
}

// Shows the cards a player still holds, in the order given. The played cards are cleared first,
// even when nothing is left to lay out.
void WLDJTScene::SetLeftCard(int32_t chair, const uint8_t* cards, uint8_t count) {
    const int view = ViewOf(chair);
    if (gx::Node* out = OutArea(view)) out->removeAllChildren();
    gx::Node* area = LeftArea(view);
    if (!area || count == 0) return;
    const float w = area->getContentSize().width, anchor = area->getAnchorPoint().x;
    const float most = m_Shape.players == 6 ? 30.f : 34.f;
    // Same idea as in SetOutCard, but the limits depend on the table: 15 to 30 with six players,
    // otherwise 17 to 34. With four players, width 500 and 20 cards, the step is 429 / 20 = 21.45.
    const float step = std::clamp((w - 71.f) / count, most / 2, most);
    const bool twoRows = m_Shape.players == 6 && view != 0 && count > 18;
    const int perRow = twoRows ? 18 : count;
    const float left = (w - step * (perRow - 1)) * anchor - 35.5f;
    area->removeAllChildren();
    LayCards(area, cards, count, step, left, twoRows);
}

void WLDJTScene::SetFriendCard(const uint8_t* cards, uint8_t count) {
    gx::Node* area = Seek("FriendCards");
    if (!area) return;
    area->removeAllChildren();
    // Checked after the clearing, so a count of 0 empties the area, unlike in SetOutCard.
    if (count == 0) return;
    climbing_table::LayCards<WLDJTPoker>(area, cards, count, 32.f, 71.f, 35.5f, 0.5f, false);
}

void WLDJTScene::ClearOutAreas() {
    for (int v = 0; v < m_Shape.players; ++v)
        if (gx::Node* out = OutArea(v)) out->removeAllChildren();
}

void WLDJTScene::ShowPassIcon(int32_t chair, bool shown) { Show(PlayerNode(chair, "icon_pass"), shown); }

void WLDJTScene::UpdateCardLeft(int32_t chair) {
    // View 0 is the own seat, which shows no count of cards left, and a negative view has no
    // panel.
    if (ViewOf(chair) <= 0) return;
    const uint8_t n = m_cbCardCount[chair];
    SetText(PlayerNode(chair, "num_cardleft"), std::to_string(n));
    Show(PlayerNode(chair, "num_cardleft"), n > 0);
    Show(PlayerNode(chair, "cardback"), n > 0);
}

void WLDJTScene::SetTurnScore(int32_t points) { SetText(Seek("num_turnScore"), std::to_string(points)); }

// The place goes into the picture name as given, so callers count from one.
void WLDJTScene::ShowOrder(int32_t chair, int place) {
    gx::Node* order = PlayerNode(chair, "hint_order");
    LoadPicture(order, Picture(Format("hint_rank%d.png", place)));
    Show(order, true);
}

// ---------------------------------------------------------------------------------------------------
// Points, fives, tens and kings

void WLDJTScene::UpdatePlayerScoreGet(int view, const uint32_t (&counts)[3]) {
    gx::Node* p = PlayerPanel(view);
    if (!p) return;
    SetText(Seek(p, "score_get"), std::to_string(m_nPoints[view]));
    // Widened to the 64-bit values PackCounters works with. The counters are hidden before they
    // are packed, and the whole group disappears when all three counts are zero.
    const int64_t shown[3] = {counts[0], counts[1], counts[2]};
    HideCounters(view, true);
    PackCounters(view, shown, true);
    Show(Seek(p, "node_510k"), shown[0] != 0 || shown[1] != 0 || shown[2] != 0);
}

void WLDJTScene::UpdateFirstScore() {
    // Before anyone has finished, or if the finisher has no view here, the board is left as it is.
    const int view = ViewOf(m_wFirstFinisher);
    if (view < 0) return;
    const int n = m_Shape.players;
    // m_nPoints is indexed by view, and partners sit two views apart: view 3 of four adds view 1,
    // view 5 of six adds views 1 and 3. Widening the first term makes the whole sum 64-bit, so it
    // cannot overflow.
    int64_t b = int64_t{m_nPoints[view]} + m_nPoints[(view + 2) % n]; // 32-bit server counts
    if (n == 6) b += m_nPoints[(view + 4) % n];
    ShowFirstScore(Seek("board_firstscore"), b);
}

// ---------------------------------------------------------------------------------------------------
// Effects and sounds

void WLDJTScene::PlayBombAni(int32_t chair) { PlayBombAniIn(OutArea(ViewOf(chair))); }

// The first bomb of a turn, or one with more cards than the bomb it beats, gets the plain bomb
// sound: 6 cards over 5, for instance. Other bombs pick at random between that sound and a voice.
// m_cbTurnCount must still hold the earlier play's count here, or the comparison can never be
// true.
void WLDJTScene::PlayOutCardEffect_Bomb(int32_t chair, uint8_t count) {
    const std::string common = m_strFolder + "Common/bomb.mp3";
    if (m_nBombsInTurn == 0 || (m_cbTurnCount > 3 && m_cbTurnCount < count)) {
        PlaySound(common);
        return;
    }
    if (Random(2) == 0)
        PlaySexSound(chair, "bomb" + std::to_string(Random(2)));
    else
        PlaySound(common);
}

void WLDJTScene::PlayOutSound(int32_t chair, const uint8_t* cards, uint8_t count, uint8_t type,
                              bool following) {
    // Bombs and king bombs are handled before the check on following, so they keep their own
    // sounds when played over other cards.
    if (type == 8) {
        PlayOutCardEffect_Bomb(chair, count);
        return;
    }
    if (type == 9 || type == 10) {
        PlaySexSound(chair, type == 9 ? "bomb_4kingS" : "bomb_4kingL");
        return;
    }
    if (type < 1 || type > 7) return;
    // A follow-up play mostly gets just the sound of cards being laid, and now and then a voice. A
    // lead of types 1 to 7 goes on to the voice.
    if (following && Random(10) > 2) {
        PlaySound(m_strFolder + "Common/outCard" + std::to_string(Random(2)) + ".mp3");
        return;
    }
    switch (type) {
    case 1:
        PlaySexSound(chair, "single" + std::to_string(m_pLogic->GetCardLogicValue(cards[0])));
        break;
    case 2:
        // The value comes from all the cards of the group, not from the first alone as with a
        // single, because a joker may stand in for one of them.
        PlaySexSound(chair, "pair" + std::to_string(m_pLogic->CalcRealValueWithJoker(cards, count)));
        break;
    case 3:
        PlaySexSound(chair, "triple" + std::to_string(m_pLogic->CalcRealValueWithJoker(cards, count)));
        break;
    case 4:
        PlaySexSound(chair, "singlelink");
        break;
    case 5:
        PlaySexSound(chair, "pairlink");
        break;
    case 6:
        PlaySexSound(chair, "triplelink");
        break;
    case 7:
        // Five cards are one triple with one pair; more are linked triples with linked pairs, the
        // same split as in OrderForShow.
        PlaySexSound(chair, count == 5 ? "triple_pair" : "triplelink_pairlink");
        break;
    default:
        break;
    }
}
