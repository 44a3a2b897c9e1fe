// The own player's side of the DJT table: the hand and its touches, the out check, the card-type choice
// board, the play, pass, hint and sort buttons, trustee and the limits of a looker.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/util/geometry.h"
#include "core/util/node_search.h"
#include "engine/input.h"
#include "engine/sprite.h"
#include "engine/widgets/widget.h"
#include "games/climbing/zivized_djt/djt_scene.h"

namespace {

// The rectangle starts at the card's position and has its content size times the given scale,
// because the content size does not include scaling: 100 by 140 at 0.8 gives 80 by 112. Points
// tested against it must be in the coordinates of the hand panel.
gx::Rect HitRect(const WLDJTPoker* card, float scale) {
    const gx::Size& size = card->getContentSize();
    return gx::Rect(card->getPosition(), gx::Size(size.width * scale, size.height * scale));
}

} // namespace

// Takes the commands of the table's buttons. Nothing happens before the layout exists, and
// commands that go straight to m_pFrame are dropped when there is no frame.
void WLDJTScene::DoCommand(int command) {
    if (!m_pLayout) return;
    switch (command) {
    case CMD_READY:
        if (m_pFrame) m_pFrame->SendReady();
        break;
    case CMD_OUT:
        DoOut();
        break;
    case CMD_PASS:
        DoPass();
        break;
    case CMD_HINT:
        DoHint();
        break;
    case CMD_SORTCOUNT:
    case CMD_SORTVALUE:
        DoSort(command);
        break;
    case CMD_CONTINUE:
        DoContinue();
        break;
    case CMD_QUIT:
        if (m_pFrame) m_pFrame->ExitGame(false);
        break;
    case CMD_CHANGETABLE:
        DoChangeTable();
        break;
    case CMD_SHARE:
        DoShare();
        break;
    case CMD_CANCEL_TRUSTEE:
        if (m_pFrame) {
            // A single zero byte switches trustee off; RestorePlaying sends the same after a
            // reconnection.
            uint8_t zero = 0;
            m_pFrame->SendData(djt::kMainGame, djt::SUB_C_TRUSTEE, &zero, 1);
        }
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------------------
// The hand

void WLDJTScene::ShowHand() {
    if (!m_pHand) return;
    // When the faces may not be shown, the hand is laid as backs and neither sorted nor counted.
    if (!ShowsFaces(m_cbHandCards, m_cbHandCount)) {
        m_pHand->SetCardBack(m_cbHandCount);
        return;
    }
    uint8_t shown[djt::kMaxHand];
    // A copy is sorted, so that m_cbHandCards stays in its stored order whichever mode is on.
    std::memcpy(shown, m_cbHandCards, sizeof shown);
    if (m_nSortMode == kSortByCount && m_cbHandCount > 2)
        m_pLogic->SortCardListCount(shown, m_cbHandCount);
    else
        m_pLogic->SortCardListDescend(shown, m_cbHandCount);
    m_pHand->SetCardDate(shown, m_cbHandCount);
    m_pHand->ShowEachSameCardCount();
}

void WLDJTScene::ShowPlayButtons(bool outEnabled, bool passEnabled) {
    Show(Seek("Btns_CardShot"), true);
    SetEnabled(Seek("btn_out"), outEnabled);
    SetEnabled(Seek("btn_pass"), passEnabled);
    SetEnabled(Seek("btn_hint"), true);
}

void WLDJTScene::HidePlayButtons() { Show(Seek("Btns_CardShot"), false); }

void WLDJTScene::UpdateSortButtons() {
    // Loopers aside, the buttons are shown as long as the hand holds a card.
    Show(Seek("Btns_CardSort"), !IsLooker() && m_cbHandCount > 0);
    ChangeSortCardBtn();
}

void WLDJTScene::ChangeSortCardBtn() {
    // The button offered is the one for the mode that is not active, so exactly one of the two
    // shows.
    Show(Seek("btn_sortvalue"), m_nSortMode == kSortByCount);
    Show(Seek("btn_sortcount"), m_nSortMode != kSortByCount);
}

int WLDJTScene::GetHintCount() const {
    // The reported count is capped, so that the index DoHint derives from it stays at or below 431
    // for one kind of record and 215 for the other. Without a search record there are no hints.
    if (m_pSearch6) return static_cast<int>(std::min<uint32_t>(m_pSearch6->resultCount, 432));
    if (m_pSearch4) return std::min<int>(m_pSearch4->resultCount, 216);
    return 0;
}

void WLDJTScene::ClearHints() {
    // The records are zeroed byte by byte, so their types must remain plain data without members
    // that own memory.
    if (m_pSearch4) std::memset(m_pSearch4.get(), 0, sizeof *m_pSearch4);
    if (m_pSearch6) std::memset(m_pSearch6.get(), 0, sizeof *m_pSearch6);
    m_nHintIndex = 0;
}

// Refills the hints for the present hand and table play. Hand, turn cards, turn count and turn
// type must be up to date before the call, and the hint index starts again at the first result.
void WLDJTScene::SearchHints() {
    ClearHints();
    // The record is handed over as void*, so the compiler does not check that it is the kind
    // m_pLogic fills in. The two must be created to match.
    void* result = m_pSearch6 ? static_cast<void*>(m_pSearch6.get()) : static_cast<void*>(m_pSearch4.get());
    if (!result || !m_pLogic) return;
    m_pLogic->SearchOutCard(m_cbHandCards, m_cbHandCount, m_cbTurnCards, m_cbTurnCount, m_cbTurnType, result);
}

// Returns the type under which the raised cards can be played now, or 0 if they cannot. It changes
// no state of the scene, so the callers use it to set the out button as well as to pick the type
// to send.
uint8_t WLDJTScene::VerdictOutCard() {
    if (!m_pHand || !IsMyChair(m_wCurrentUser) || m_cbGameStatus != djt::kStatusPlay) return 0;
    uint8_t cards[CardContrlDJT::kMaxCards] = {};
    const uint8_t n = m_pHand->GetShotCard(cards);
    if (n == 0) return 0;
    m_pLogic->SortCardListDescend(cards, n);
    uint8_t type = m_pLogic->GetCardType(cards, n);
    if (type == 0) return 0;
    // For a lead any recognised type will do, and there is nothing to compare it with.
    if (m_cbTurnCount == 0) return type;
    const uint8_t last = m_cbTurnType;
    if (last != 0) {
        // Cards can allow more than one reading. Types 8, 9 and 10 are tried first, then the type
        // on the table. With type 3 on the table, cards that fit none of the first three must be
        // valid as 3, or the answer is 0.
        if (m_pLogic->CheckCardTypeValidity(cards, n, 8))
            type = 8;
        else if (m_pLogic->CheckCardTypeValidity(cards, n, 9))
            type = 9;
        else if (m_pLogic->CheckCardTypeValidity(cards, n, 10))
            type = 10;
        else if (m_pLogic->CheckCardTypeValidity(cards, n, last))
            type = last;
        else
            return 0;
    }
    // A fitting type is not enough: the cards must also beat the table's play.
    return m_pLogic->CompareCard(m_cbTurnCards, cards, m_cbTurnCount, n, last, type) ? type : 0;
}

void WLDJTScene::SendOut(uint8_t type, const uint8_t* cards, uint8_t count) {
    if (m_pFrame) {
        std::vector<uint8_t> out = djt::WriteOutCard(type, cards, count);
        m_pFrame->SendData(djt::kMainGame, djt::SUB_C_OUT_CARD, out.data(),
                           static_cast<uint16_t>(out.size()));
    }
    // Giving up the turn locally makes DoOut and VerdictOutCard refuse a second play until a
    // message names the next player.
    m_wCurrentUser = kNoChair;
    m_nHintIndex = 0;
}

void WLDJTScene::DoOut() {
    gx::Node* choice = Seek("node_typechoice");
    // While the choice board is open, the play is sent by a click on one of its tiles, not by the
    // out button.
    if (choice && choice->isVisible()) return;
    // A looker or a seat without its turn has nothing to send.
    if (IsLooker() || !IsMyChair(m_wCurrentUser)) return;
    uint8_t cards[CardContrlDJT::kMaxCards] = {};
    const uint8_t n = m_pHand->GetShotCard(cards);
    if (n == 0) return;
    m_pLogic->SortCardListDescend(cards, n);
    uint8_t type = 0;
    // A lead may be read in several ways. With two or more readings the board asks the player and
    // OnCardTypeChoiceClick sends the play; with none, types[0] is still 0 and nothing is sent.
    if (m_cbTurnCount == 0) {
        uint8_t types[4] = {};
        const uint8_t k = m_pLogic->CheckCardTypeVariety(cards, n, types);
        if (k >= 2) {
            InsertTypeChoiceBoard(cards, n, types, k);
            return;
        }
        type = types[0];
    } else {
        type = VerdictOutCard();
    }
    if (type == 0) return;
    SendOut(type, cards, n);
}

void WLDJTScene::DoPass() {
    // Whoever leads must play, so the own lead cannot be passed.
    if (m_cbTurnCount == 0 && IsMyChair(m_wCurrentUser)) return;
    if (IsLooker()) return;
    if (m_pFrame) m_pFrame->SendData(djt::kMainGame, djt::SUB_C_PASS_CARD, nullptr, 0);
    m_nHintIndex = 0;
    m_pHand->UnShotAllCard();
}

void WLDJTScene::DoHint() {
    if (IsLooker()) return;
    if (!m_pSearch4 && !m_pSearch6) {
        if (m_pFrame) m_pFrame->SendData(djt::kMainGame, djt::SUB_C_PASS_CARD, nullptr, 0);
        return;
    }
    const int count = GetHintCount();
    if (count > 0) {
        // The index is clamped because the number of results may have changed since it was stored.
        // Repeated hints go round: with 3 results the indexes run 0, 1, 2 and then 0 again.
        const int i = std::clamp(m_nHintIndex, 0, count - 1);
        const uint8_t* cards = m_pSearch6 ? m_pSearch6->resultCards[i] : m_pSearch4->resultCards[i];
        const uint8_t n = m_pSearch6 ? m_pSearch6->cardCount[i] : m_pSearch4->cardCount[i];
        m_pHand->SetShootCard(cards, std::min<uint8_t>(n, static_cast<uint8_t>(m_Shape.handSize)), true);
        m_nHintIndex = (i + 1) % count;
        SetEnabled(Seek("btn_out"), VerdictOutCard() != 0);
        return;
    }
    // With no hint against a play on the table the button passes for the player and gives up the
    // turn locally. On a lead without hints nothing happens.
    if (m_cbTurnCount > 0) {
        if (m_pFrame) m_pFrame->SendData(djt::kMainGame, djt::SUB_C_PASS_CARD, nullptr, 0);
        m_wCurrentUser = kNoChair;
        m_nHintIndex = 0;
        m_pHand->UnShotAllCard();
    }
}

void WLDJTScene::DoSort(int tag) {
    if (IsLooker()) return;
    uint8_t shown[djt::kMaxHand];
    // As in ShowHand, a copy is sorted and the stored hand keeps its order.
    std::memcpy(shown, m_cbHandCards, sizeof shown);
    if (tag == CMD_SORTCOUNT) {
        if (m_nSortMode == kSortByCount) return;
        m_nSortMode = kSortByCount;
        if (m_cbHandCount > 2) {
            m_pLogic->SortCardListCount(shown, m_cbHandCount);
            m_pHand->SetCardDate(shown, m_cbHandCount);
            // The hand has been laid out again, so the button goes off until the next touch or
            // hint asks VerdictOutCard.
            SetEnabled(Seek("btn_out"), false);
        }
    } else {
        if (m_nSortMode == kSortByValue) return;
        m_nSortMode = kSortByValue;
        if (m_cbHandCount > 1) {
            m_pLogic->SortCardListDescend(shown, m_cbHandCount);
            m_pHand->SetCardDate(shown, m_cbHandCount);
            SetEnabled(Seek("btn_out"), false);
        }
    }
    ChangeSortCardBtn();
    m_pHand->ShowEachSameCardCount();
}

void WLDJTScene::SetLookonUserTouchLimits() {
    // Hides the controls that act for a seat, since a looker has none.
    for (const char* name : {"Btns_CardSort", "Btns_CardShot", "btn_ready", "btn_share", "btn_changetable"})
        Show(Seek(name), false);
}

// ---------------------------------------------------------------------------------------------------
// The card-type choice board

void WLDJTScene::InsertTypeChoiceBoard(const uint8_t* cards, uint8_t count, const uint8_t* types,
                                       uint8_t kinds) {
    if (kinds < 2 || !cards || count == 0) return;
    // The board has three rows, while the caller's array can hold four types; a fourth reading
    // would not be offered.
    kinds = std::min<uint8_t>(kinds, 3);
    gx::Node* choice = Seek("node_typechoice");
    gx::Node* board = Seek(choice, "board_typechoice");
    // The probe is there to measure a card picture and is not added to the scene. If it cannot be
    // made, the width counts as 0.
    gx::Sprite* probe = gx::Sprite::create("scard/0_1.png");
    const float cardWidth = probe ? probe->getContentSize().width : 0.f;
    // Cards lie 45 apart, centred in the row. Six cards with a picture 100 wide give 4 * 45 + 100
    // = 280, so the first lies at -140 and the sixth at 85.
    const float w = (count - 2) * 45.f + cardWidth;
    if (board) {
        const float bw = board->getContentSize().width;
        board->setScaleY(kinds == 3 ? 1.f : 0.73f);
        if (bw > 0) board->setScaleX((w + 45.f) / bw);
    }
    if (gx::Node* hint = Seek(choice, "hint_typechoice")) hint->setPositionY(kinds == 3 ? 240.f : 124.f);
    for (int j = 0; j < kinds; ++j) {
        uint8_t ordered[djt::kMaxHand] = {};
        uint8_t outCount = 0;
        const uint8_t t = types[j];
        if (t >= 4 && t <= 6) {
            // Types 4, 5 and 6 stand for runs of width 1, 2 and 3, so type 6 calls the link
            // functions with width 3.
            const uint8_t width = static_cast<uint8_t>(t - 3);
            const uint8_t top = m_pLogic->CalcMaxValueForLink(cards, count, width);
            m_pLogic->SortCardTypeLink(cards, count, top, width, ordered, outCount);
        } else if (t == 7) {
            const uint8_t top = m_pLogic->CalcMaxValueForTriplePair(cards, count);
            // Five cards of type 7 hold a single group and are ordered by their own function;
            // longer ones go to the linked form.
            if (count == 5)
                m_pLogic->SortCardTypeThreePair(cards, count, top, ordered, outCount);
            else
                m_pLogic->SortCardTypeThreeLinkPairLink(cards, count, top, ordered, outCount);
        }
        if (gx::Node* row = Seek(choice, Format("node_cards%d", j))) {
            row->removeAllChildren();
            for (int i = 0; i < count; ++i) {
                char name[32];
                // The high four bits and the low four bits of a card name its picture: 0x2B gives
                // scard/2_11.png.
                std::snprintf(name, sizeof name, "scard/%d_%d.png", ordered[i] >> 4, ordered[i] & 0x0F);
                gx::Sprite* small = gx::Sprite::create(name);
                if (!small) continue;
                small->setScale(0.6f);
                small->setAnchorPoint(gx::Vec2(0.f, 0.5f));
                small->setPosition(-w / 2 + i * 45.f, 0.f);
                row->addChild(small, 2);
            }
        }
        if (gx::Node* tile = Seek(choice, Format("board_cardtype%d", j))) {
            const float tw = tile->getContentSize().width;
            if (tw > 0) tile->setScaleX(w / tw);
            // The tag carries the type to OnCardTypeChoiceClick, which has no other record of what
            // the tile offers.
            tile->setTag(t);
            tile->setVisible(true);
        }
    }
    Show(choice, true);
}

void WLDJTScene::ClearTypeChoiceBoard() {
    gx::Node* choice = Seek("node_typechoice");
    Show(choice, false);
    if (gx::Node* board = Seek(choice, "board_typechoice")) board->setScale(1.f);
    // The three rows are reset regardless of how many were used, so that a board of three readings
    // leaves no third tile visible on a later board of two.
    for (int j = 0; j < 3; ++j) {
        if (gx::Node* tile = Seek(choice, Format("board_cardtype%d", j))) {
            tile->setScale(1.f);
            tile->setVisible(false);
        }
        if (gx::Node* row = Seek(choice, Format("node_cards%d", j))) row->removeAllChildren();
    }
}

void WLDJTScene::OnCardTypeChoiceClick(int index) {
    gx::Node* choice = Seek("node_typechoice");
    gx::Node* tile = Seek(choice, Format("board_cardtype%d", index));
    if (!tile || !choice || !choice->isVisible() || !tile->isVisible()) return;
    uint8_t cards[CardContrlDJT::kMaxCards] = {};
    // The cards are read again from the hand, because the board keeps the types but not the cards
    // it was opened for.
    const uint8_t n = m_pHand->GetShotCard(cards);
    m_pLogic->SortCardListDescend(cards, n);
    const int type = tile->getTag();
    // Only a reading the rules give these cards is sent; the raised cards may have changed since.
    if (n > 0 && type > 0 && type <= 10 &&
        m_pLogic->CheckCardTypeValidity(cards, n, static_cast<uint8_t>(type)))
        SendOut(static_cast<uint8_t>(type), cards, n);
    // The board closes whether or not the play was sent.
    Show(choice, false);
}

// ---------------------------------------------------------------------------------------------------
// Touches on the hand

int WLDJTScene::TopCardAt(const gx::Vec2& local) const {
    // The search runs from the last card back, because later cards lie over earlier ones and the
    // uppermost under the finger should win.
    for (int i = m_pHand->Count() - 1; i >= 0; --i) {
        WLDJTPoker* card = m_pHand->CardAt(i);
        if (card && card->isVisible() && HitRect(card, m_pHand->CardScale()).containsPoint(local)) return i;
    }
    return -1;
}

bool WLDJTScene::onTouchBegan(gx::Touch* touch, gx::Event*) {
    m_bSliding = false;
    // During the phases up to the deal the touch is accepted but has no effect: m_bSliding is
    // false, and the moved and ended handlers return early as well.
    if (m_nPhase <= djt::kPhaseDeal) return true;
    if (IsLooker() || !touch || !m_pHand || !m_pHand->Panel()) return false;
    // The raised cards are about to change, so a board opened for the old choice is put away.
    ClearTypeChoiceBoard();
    const gx::Vec2 local = m_pHand->Panel()->convertToNodeSpace(touch->getLocation());
    const int i = TopCardAt(local);
    if (i >= 0) {
        m_pHand->CardAt(i)->selecte(true);
        // The start of the slide is kept in panel coordinates, as onTouchMoved draws its line from
        // here to the finger.
        m_ptStart = local;
        m_bSliding = true;
    } else {
        // A touch beside the cards lowers the whole hand; the out button follows when the touch
        // ends.
        m_pHand->UnShotAllCard();
    }
    return true;
}

void WLDJTScene::onTouchMoved(gx::Touch* touch, gx::Event*) {
    if (m_nPhase <= djt::kPhaseDeal || !m_bSliding || !touch || !m_pHand || !m_pHand->Panel()) return;
    const gx::Vec2 local = m_pHand->Panel()->convertToNodeSpace(touch->getLocation());
    const float scale = m_pHand->CardScale();
    const int n = m_pHand->Count();
    for (int i = n - 1; i >= 0; --i) {
        WLDJTPoker* card = m_pHand->CardAt(i);
        if (!card) continue;
        gx::Rect rect = HitRect(card, scale);
        if (i != n - 1) {
            // Except for the last card, a card is covered by its right neighbour, so just the
            // strip that remains visible counts as touched.
            rect.size.width = m_pHand->m_fTouchWidth;
            rect.size.height = card->getContentSize().height * scale * scale;
        }
        // The mark is set or cleared on each move from the whole line, so sliding back releases
        // cards that the line no longer crosses.
        card->selecte(line_rect_intersection(m_ptStart, local, rect));
    }
}

void WLDJTScene::onTouchEnded(gx::Touch* touch, gx::Event*) {
    if (m_nPhase <= djt::kPhaseDeal || !touch || !m_pHand || !m_pHand->Panel()) return;
    m_bSliding = false;
    const gx::Vec2 local = m_pHand->Panel()->convertToNodeSpace(touch->getLocation());
    const int top = TopCardAt(local);
    // The card under the finger on release is marked too, so a plain tap works without any move.
    if (top >= 0) m_pHand->CardAt(top)->selecte(true);

    uint8_t selected[CardContrlDJT::kMaxCards] = {};
    WLDJTPoker* sprites[CardContrlDJT::kMaxCards] = {};
    uint8_t count = 0;
    bool anyRaised = false;
    for (int i = m_pHand->Count() - 1; i >= 0; --i) {
        WLDJTPoker* card = m_pHand->CardAt(i);
        if (!card) continue;
        if (card->m_bShoot) anyRaised = true;
        // The marked sprites and their card values are collected side by side under the same
        // index, running from the last card to the first.
        if (card->m_bSelect) {
            sprites[count] = card;
            selected[count++] = m_pHand->Cards()[i];
        }
    }
    if (count > 0) PlaySound(m_strFolder + "Common/clickCard.mp3");

    // The automatic choice helps when it is the own turn and no card is raised yet. Otherwise the
    // marked cards are simply flipped at the end, so that a player can correct a choice by hand.
    if (!anyRaised && count > 0 && IsMyChair(m_wCurrentUser)) {
        bool oneValue = true;
        for (int k = 1; k < count; ++k)
            if ((selected[k] & 0x0F) != (selected[0] & 0x0F)) oneValue = false;
        if (oneValue) {
            if (m_cbTurnCount > 0) {
                const uint8_t value = selected[0] & 0x0F;
                const uint8_t h = m_pHand->GetSameCount(value);
                const uint8_t v = m_pLogic->GetCardLogicValue(selected[0]);
                const uint8_t t = m_cbTurnType;
                // The rank of the table's play is needed for types 1 to 3 and for type 8; for
                // other types the comparisons below do not use it.
                const uint8_t r = (t >= 1 && t <= 3) || t == 8
                                      ? m_pLogic->CalcRealValueWithJoker(m_cbTurnCards, m_cbTurnCount)
                                      : 0;
                bool raiseAll = false;
                uint8_t raise = 0;
                // Four or more of a value are raised together if they can beat the table. Against
                // five cards of type 8, five of a higher rank or any six qualify, four do not.
                // With fewer than four, a touched value ranking 11 against a pair ranking 9 raises
                // two cards.
                if (h >= 4) {
                    raiseAll =
                        t <= 7 || (t == 8 && h > m_cbTurnCount) || (t == 8 && h == m_cbTurnCount && v > r);
                } else if (t >= 1 && t <= 3 && v > r) {
                    raise = t;
                }
                if (raiseAll || raise > 0) {
                    // The marks must go before the cards are raised, or the flip at the end would
                    // lower them again.
                    m_pHand->UnSelecteAllCard();
                    m_pHand->ShotSameCards(value, raiseAll ? h : raise);
                }
            }
        } else if (count >= m_cbTurnCount) {
            uint8_t fetched[CardContrlDJT::kMaxCards] = {};
            uint8_t fetchedCount = 0;
            if (m_cbTurnCount > 0)
                m_pLogic->SmartFetchCards(selected, count, m_cbTurnCards, m_cbTurnCount, m_cbTurnType,
                                          fetched, fetchedCount);
            else
                m_pLogic->SmartFetchCards(selected, count, nullptr, 0, 0, fetched, fetchedCount);
            fetchedCount = std::min<uint8_t>(fetchedCount, count);
            if (fetchedCount > 0) {
                for (int f = 0; f < fetchedCount; ++f)
                    for (int k = 0; k < count; ++k)
                        if (sprites[k] && sprites[k]->m_bSelect && selected[k] == fetched[f]) {
                            // Clearing the mark right after raising lets equal cards use different
                            // sprites: if the same card is fetched twice, the second search passes
                            // over the first sprite and takes the next one.
                            sprites[k]->shot(true, true);
                            sprites[k]->selecte(false);
                            break;
                        }
                // Marked cards that were not fetched lose their mark and so stay down.
                m_pHand->UnSelecteAllCard();
            }
        }
    }
    for (int i = 0; i < m_pHand->Count(); ++i) {
        WLDJTPoker* card = m_pHand->CardAt(i);
        // What is still marked is flipped: raised cards go down, the others go up.
        if (card && card->m_bSelect) card->shot(!card->m_bShoot, true);
    }
    m_pHand->UnSelecteAllCard();
    AfterTouchSelection();
}

void WLDJTScene::onTouchCancelled(gx::Touch*, gx::Event*) {
    // A cancelled touch drops its marks without raising or lowering a card.
    m_bSliding = false;
    if (m_pHand) m_pHand->UnSelecteAllCard();
}

void WLDJTScene::AfterTouchSelection() {
    // Outside the play phase the button is left alone, as there is no turn to judge the cards by.
    if (m_nPhase == djt::kPhasePlay) SetEnabled(Seek("btn_out"), VerdictOutCard() != 0);
}
