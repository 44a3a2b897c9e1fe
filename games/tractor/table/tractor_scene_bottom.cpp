// The trump colour choice and the bottom exchange: the banker's boards, the bottom into the hand, the
// buried cards back out, the server's results and the bottom display.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/state/global_units.h"
#include "core/state/records.h"
#include "engine/sprite.h"
#include "engine/widgets/widget.h"
#include "games/tractor/table/tractor_poker.h"
#include "games/tractor/table/tractor_scene.h"
#include "games/tractor/table/tractor_table_text.h"

namespace tractor {

namespace {

// Names the single timer that InsertBottomCards starts, so that ResetSwapBottomPanel can cancel
// exactly that one.
constexpr const char* kLowerKey = "tractor_bottom_lower";
// How long the bottom's cards stand out of the hand row; the banker's phase moves on only after
// this time.
constexpr float kBottomRaisedSeconds = 2.f;
// The colours that can be chosen are 0 to 3. OnCheckColorClick uses this bound to refuse a
// confirmation without a valid choice.
constexpr int kColours = 4;

} // namespace

// Slots below kBottomSlots come from the array filled in InitSwapBottomPanel. A larger number is
// looked up by name on each call, so a board with more cards still works through the same method.
gx::Node* TractorTableScene::Slot(int slot) const {
    if (slot >= 0 && slot < kBottomSlots) return m_pSlot[slot];
    return Seek(m_pSwapBoard, Format("card%d", slot).c_str());
}

// The board must be found before its slots, because they are sought inside it. The closing reset
// puts the panel into the same state in which each new hand begins.
void TractorTableScene::InitSwapBottomPanel() {
    m_pSwapBottom = Seek("Panel_SwapBottom");
    if (auto* panel = dynamic_cast<gx::ui::Widget*>(m_pSwapBottom)) panel->setSwallowTouches(false);
    m_pSwapBoard = Seek(m_pSwapBottom, "board_bottom");
    for (int i = 0; i < kBottomSlots; ++i)
        m_pSlot[i] = Seek(m_pSwapBoard, Format("card%d", i).c_str());
    if (auto* board = dynamic_cast<gx::ui::Widget*>(m_pSwapBoard)) board->setSwallowTouches(false);
    OnTouchEnd(Seek(m_pSwapBoard, "btn_capitulation"), [this] { OnCapitulationClick(); });
    OnTouchEnd(Seek(m_pSwapBoard, "btn_swap"), [this] { OnSwapBottomCardClick(); });
    // Only the slots this table plays with get a handler. They stay untouchable until
    // OnSubSwapBottomCard opens the board for the banker.
    for (int i = 0; i < m_nBottomSize; ++i) {
        gx::Node* slot = Slot(i);
        if (!slot) continue;
        slot->setTag(i);
        SetTouchable(slot, false);
        OnTouchEnd(slot, [this, i] { OnPopUpBottomCard(i); });
    }
    ResetSwapBottomPanel();
}

// Brings the exchange back to its starting state: nothing on the board, the swap button disabled
// and the hand out of bury mode.
void TractorTableScene::ResetSwapBottomPanel() {
    // The bottom still standing out of the last hand's hand row moves no phase of the next one.
    unschedule(kLowerKey);
    Show(Seek(m_pSwapBottom, "hint_waitswap"), false);
    Show(m_pSwapBoard, false);
    SetEnabled(Seek(m_pSwapBoard, "btn_swap"), false);
    Show(Seek(m_pSwapBoard, "btn_capitulation"), false);
    Show(Seek(m_pSwapBoard, "hint_cover"), false);
    SetText(Seek(m_pSwapBoard, "num_inserted"), "0");
    for (int i = 0; i < m_nBottomSize; ++i)
        if (gx::Node* slot = Slot(i)) {
            RemoveCards(slot);
            SetTouchable(slot, false);
        }
    // The tags and the count are cleared together, because m_cbInsertedCount must equal the number
    // of non-zero entries in m_dwSlotTags. Were they to differ, the test for a full board would be
    // wrong.
    std::memset(m_dwSlotTags, 0, sizeof m_dwSlotTags);
    m_cbInsertedCount = 0;
    m_HandCards.m_bBuryMode = false;
}

// Wires the four colour cards and the confirm button. Touching a card only marks the colour; the
// server hears of it from OnCheckColorClick.
void TractorTableScene::InitPlusChoicePanel() {
    m_pPlusChoice = Seek("Panel_PlusChoice");
    if (auto* panel = dynamic_cast<gx::ui::Widget*>(m_pPlusChoice)) panel->setSwallowTouches(false);
    gx::Node* board = Seek(m_pPlusChoice, "board_choice");
    OnTouchEnd(Seek(board, "btn_choose"), [this] { OnCheckColorClick(); });
    for (int c = 0; c < kColours; ++c) {
        gx::Node* card = Seek(board, Format("card_color%d", c).c_str());
        if (!card) continue;
        card->setTag(c);
        SetTouchable(card, true);
        OnTouchEnd(card, [this, c] { OnColorCardClick(c); });
    }
    ResetPlusChoicePanel();
}

// Hides the board and the frame around the picked colour, and disables confirming until a card is
// touched again. m_nPlusColor keeps its value here.
void TractorTableScene::ResetPlusChoicePanel() {
    Show(Seek(m_pPlusChoice, "hint_waitChoice"), false);
    gx::Node* board = Seek(m_pPlusChoice, "board_choice");
    Show(board, false);
    SetEnabled(Seek(board, "btn_choose"), false);
    Show(Seek(board, "boder_colorchoice"), false);
}

// Sorts the caller's array in place, so its order afterwards is the order in which the cards are
// laid.
void TractorTableScene::SortHandWithPlus(uint8_t* cards, int count) const {
    // Before the trump is known (the bottom exchanged first) the hand sorts by suits alone.
    if (m_nPlusColor == kNoTrumpColor && m_Settings.shape.swapBeforeTrump)
        rules::SortCardListByColorNoPlus(*m_Settings.rules, cards, static_cast<uint8_t>(count));
    else
        rules::SortCardListByColorWithPlus(*m_Settings.rules, cards, static_cast<uint8_t>(count),
                                           m_nPlusColor);
}

// Sorts by the current m_nPlusColor and draws the result, so the trump must be stored before this
// is called. A looker without cards gets as many backs as there are cards, though the array is
// sorted for him too.
void TractorTableScene::ShowHandWithPlus(uint8_t* cards, int count) {
    SortHandWithPlus(cards, count);
    if (LookerWithoutCards()) {
        m_HandCards.Clear();
        m_HandCards.SetCardBack(static_cast<uint8_t>(count));
        return;
    }
    m_HandCards.SetCardDate(cards, static_cast<uint8_t>(count), POKER_HAND);
    m_HandCards.AppendPlusSymbol(m_nPlusColor);
}

// Starts the colour choice in either order of play. If the bottom was exchanged first, the
// banker's mark and the score were already set by OnSubSwapBottomCard; otherwise this message ends
// the bidding and sets them itself.
bool TractorTableScene::OnSubChoosePlusColor(const void* data, uint16_t size) {
    msg::ChoosePlusColor choice;
    if (!msg::ReadChoosePlusColor(data, size, m_Settings.shape, m_nChairCount, m_nBottomSize, choice))
        return true;
    const bool swapFirst = m_Settings.shape.swapBeforeTrump;
    if (swapFirst) {
        // The bottom is buried; the bidding was closed by the exchange.
        CloseSwapBottomClock();
        Show(Seek(m_pSwapBottom, "hint_waitswap"), false);
        Show(m_pSwapBoard, false);
    } else {
        CloseCallScoreClock();
    }
    // The phase only moves forward, so a message that comes late cannot pull the table back.
    if (m_nGamePhase < PlusPhase()) m_nGamePhase = PlusPhase();
    m_nClockLeft[msg::CLOCK_PLUS] = choice.seconds;
    gx::Node* board = Seek(m_pPlusChoice, "board_choice");
    Show(board, false);
    m_wBankerChair = choice.banker;
    if (!swapFirst) {
        ResetCallScorePanel();
        SetText(Seek(m_pGamble, "num_callscore"), std::to_string(choice.score));
        Show(SeatPart(ViewOf(m_wBankerChair), "icon_banker"), true);
    }
    if (IsMyChair(m_wBankerChair)) {
        // A looker watching the banker sees the hand with the bottom, but chooses no colour for him.
        Show(board, !IsLookon());
        Show(Seek(m_pPlusChoice, "hint_waitChoice"), IsLookon());
        // Where the bottom comes along with the choice, the banker sees it before he names the
        // trump. The count and the cards must be stored first, as InsertBottomCards reads them
        // from the members; the hand is sorted without a trump.
        if (m_Settings.shape.bottomWithChoice) {
            m_cbBottomCount = choice.bottomCount;
            std::memcpy(m_cbBottomCard, choice.bottom, sizeof m_cbBottomCard);
            InsertBottomCards(kNoTrumpColor, true);
        }
    } else {
        Show(board, false);
        Show(Seek(m_pPlusChoice, "hint_waitChoice"), true);
    }
    SetChoosePlusClock();
    return true;
}

// Frames the touched card and enables confirming. The colour goes into m_nPlusColor at once, so
// touching another card simply replaces it.
void TractorTableScene::OnColorCardClick(int colour) {
    if (colour < 0 || colour >= kColours || IsLookon()) return;
    Global().PlayGameSound(kButtonSound);
    gx::Node* board = Seek(m_pPlusChoice, "board_choice");
    gx::Node* frame = Seek(board, "boder_colorchoice");
    if (gx::Node* card = Seek(board, Format("card_color%d", colour).c_str()); card && frame)
        frame->setPosition(card->getPosition());
    Show(frame, true);
    SetEnabled(Seek(board, "btn_choose"), true);
    m_nPlusColor = colour;
}

// Sends the marked colour. The range test holds back a confirmation when m_nPlusColor is not one
// of the four, and the board stays up until a later message closes it.
void TractorTableScene::OnCheckColorClick() {
    Global().PlayGameSound(kButtonSound);
    if (!m_pFrame || IsLookon() || m_nPlusColor < 0 || m_nPlusColor >= kColours) return;
    std::vector<uint8_t> data = msg::ChoosePlus(static_cast<uint8_t>(m_nPlusColor));
    m_pFrame->SendData(msg::kMainGame, msg::SUB_C_CHOOSE_PLUS, data.data(),
                       static_cast<uint16_t>(data.size()));
}

// Lays the hand and the bottom as one row, with the bottom's cards raised for a moment. The joined
// list stays in m_cbWorkArea, from which OnSwapBottomCardClick later takes the buried cards, so
// nothing may overwrite it in between.
void TractorTableScene::InsertBottomCards(int trump, bool movesPhaseOn) {
    const int count = WorkCount();
    std::memset(m_cbWorkArea, 0, sizeof m_cbWorkArea);
    std::memcpy(m_cbWorkArea, m_cbHandCardData, static_cast<size_t>(m_nHandSize));
    // The bottom goes directly behind the hand. With a hand of 25 its first card stands at index
    // 25, which is why LaidCardTags is given m_nHandSize as the start.
    std::memcpy(m_cbWorkArea + m_nHandSize, m_cbBottomCard, m_cbBottomCount);
    uint32_t tags[TractorCardContrl::kMaxCards] = {};
    int taken = 0;
    // The bottom's cards are raised by the tags they hold in the unsorted list.
    if (!LookerWithoutCards())
        taken = m_HandCards.LaidCardTags(m_cbWorkArea, static_cast<uint8_t>(count), m_nHandSize, tags);
    const TractorRules& r = *m_Settings.rules;
    // The trump argument chooses only the way of sorting. The symbols and the sort with trumps
    // both read m_nPlusColor, so the member has to be current.
    if (trump == kNoTrumpColor)
        rules::SortCardListByColorNoPlus(r, m_cbWorkArea, static_cast<uint8_t>(count));
    else
        rules::SortCardListByColorWithPlus(r, m_cbWorkArea, static_cast<uint8_t>(count), m_nPlusColor);
    if (LookerWithoutCards()) {
        m_HandCards.Clear();
        m_HandCards.SetCardBack(static_cast<uint8_t>(count));
    } else {
        m_HandCards.SetCardDate(m_cbWorkArea, static_cast<uint8_t>(count), POKER_HAND);
        m_HandCards.AppendPlusSymbol(m_nPlusColor);
        m_HandCards.ShotSomeCards(tags, taken);
    }
    // Runs once after the delay and lowers the cards for every caller. The phase tests inside are
    // made when the timer fires, so if a message has moved the table further by then, the phase is
    // not set back.
    scheduleOnce(
        [this, movesPhaseOn](float) {
            m_HandCards.UnShotAllCard();
            // Only now may the banker pick cards.
            if (!movesPhaseOn) return;
            if (m_Settings.shape.bottomWithChoice) {
                if (m_nGamePhase <= PHASE_CALL) m_nGamePhase = PHASE_SWAP;
            } else if (m_nGamePhase < SwapPhase()) {
                m_nGamePhase = SwapPhase();
                m_HandCards.m_bBuryMode = true;
            }
        },
        kBottomRaisedSeconds, kLowerKey);
}

// Opens the exchange and handles three courses of play. With bottomWithChoice the banker already
// holds the bottom and only the trump is new. With swapBeforeTrump this message ends the bidding
// and names the banker. Otherwise it brings the trump, the banker and the bottom together.
bool TractorTableScene::OnSubSwapBottomCard(const void* data, uint16_t size) {
    msg::SwapBottomCard swap;
    if (!msg::ReadSwapBottomCard(data, size, m_Settings.shape, m_nChairCount, m_nBottomSize, swap))
        return true;
    const bool twoDecks = m_Settings.shape.bottomWithChoice;
    // Where the bottom comes first the exchange ends the bidding and names the banker; the trump follows.
    const bool swapFirst = m_Settings.shape.swapBeforeTrump;
    if (swapFirst) {
        CloseCallScoreClock();
        ResetCallScorePanel();
        m_wBankerChair = swap.banker;
        Show(SeatPart(ViewOf(m_wBankerChair), "icon_banker"), true);
        SetText(Seek(m_pGamble, "num_callscore"), std::to_string(swap.score));
    } else {
        CloseChoosePlusClock();
        if (twoDecks && m_nGamePhase <= PHASE_SWAP) m_nGamePhase = PHASE_PLUS;
        Show(Seek(m_pPlusChoice, "board_choice"), false);
        Show(Seek(m_pPlusChoice, "hint_waitChoice"), false);
        // The trump is stored before the voice, the pictures and the sorting below, which all read
        // it from the member.
        m_nPlusColor = swap.trump;
        if (!twoDecks) m_wBankerChair = swap.banker;
    }
    m_nClockLeft[msg::CLOCK_SWAP] = swap.seconds;

    // The trump's voice and marks are left out when the bottom is exchanged first, since no trump
    // is known yet.
    if (!swapFirst) {
        if (const tagUserInfo* banker = TableUser(m_wBankerChair))
            Global().PlayGameSound(
                (VoiceFolder(banker->cbGender != 0) + Format("callplus%d.mp3", m_nPlusColor)).c_str());
        const std::string picture = Picture(Format("banker_plus%d.png", m_nPlusColor).c_str());
        for (gx::Node* mark :
             {SeatPart(ViewOf(m_wBankerChair), "plus_color"), Seek(m_pGamble, "img_pluscolor")}) {
            if (auto* image = dynamic_cast<gx::ui::ImageView*>(mark)) image->loadTexture(picture);
            Show(mark, true);
        }
    }

    const bool banker = IsMyChair(m_wBankerChair);
    const bool looker = IsLookon();
    gx::Node* cover = Seek(m_pSwapBoard, "hint_cover");
    gx::Node* wait = Seek(m_pSwapBottom, "hint_waitswap");
    gx::Node* swapButton = Seek(m_pSwapBoard, "btn_swap");
    const int me = GetMeChairID();
    // A chair outside the table counts as holding no cards, which keeps the index within the
    // array.
    const int ownCount = me >= 0 && me < m_nChairCount ? m_cbHandCardCount[me] : 0;
    // With bottomWithChoice the joined list already lies in m_cbWorkArea from the colour choice
    // and only needs laying again with the trump. In the other courses InsertBottomCards builds it
    // a few lines below.
    if (banker) {
        // The hand with the bottom is laid below; the hand alone is only sorted for it.
        if (twoDecks)
            ShowHandWithPlus(m_cbWorkArea, WorkCount());
        else if (!swapFirst)
            SortHandWithPlus(m_cbHandCardData, ownCount);
        Show(cover, true);
        Show(wait, false);
        SetEnabled(swapButton, false);
        // Giving up is offered only if the server allows it, in the two courses named here, and
        // never to a looker.
        Show(Seek(m_pSwapBoard, "btn_capitulation"), (twoDecks || swapFirst) && swap.surrender && !looker);
        Show(swapButton, !looker);
        Show(m_pSwapBoard, !looker);
        for (int i = 0; i < m_nBottomSize; ++i)
            SetTouchable(Slot(i), true);
        // The count and the cards are stored before InsertBottomCards joins them to the hand. Its
        // timer then turns on bury mode, so the banker cannot pick while the bottom is still
        // raised.
        if (!twoDecks) {
            m_cbBottomCount = swap.bottomCount;
            std::memcpy(m_cbBottomCard, swap.bottom, sizeof m_cbBottomCard);
            InsertBottomCards(m_nPlusColor, true);
        }
    } else {
        if (!swapFirst) ShowHandWithPlus(m_cbHandCardData, ownCount);
        Show(cover, false);
        // The other players have no raised cards to wait for, so their phase moves at once and not
        // through the timer.
        if (!twoDecks && m_nGamePhase < SwapPhase()) {
            m_nGamePhase = SwapPhase();
            m_HandCards.m_bBuryMode = true;
        }
        // With bottomWithChoice no cards are passed on, and the others see just the waiting hint.
        ShowWaitingForSwap(twoDecks ? nullptr : swap.bottom, twoDecks ? 0 : swap.bottomCount);
    }
    SetSwapBottomClock();
    return true;
}

// Has two layouts. With cards to show, the board is opened without its buttons and the hint stands
// over it; without cards, the board is hidden and the hint sits at half the panel's height.
void TractorTableScene::ShowWaitingForSwap(const uint8_t* bottom, uint8_t count) {
    gx::Node* wait = Seek(m_pSwapBottom, "hint_waitswap");
    const float half = m_pSwapBottom ? m_pSwapBottom->getContentSize().height / 2 : 0.f;
    if (bottom && count != 0 && m_pSwapBoard && wait) {
        // The bottom shown face up to the other players, the hint above it.
        Show(Seek(m_pSwapBoard, "btn_capitulation"), false);
        Show(Seek(m_pSwapBoard, "btn_swap"), false);
        for (int i = 0; i < m_nBottomSize; ++i) {
            gx::Node* slot = Slot(i);
            if (!slot) continue;
            // Each slot is emptied before the count is looked at, so slots past the end of a short
            // bottom show nothing left over. With a count of 6 and a board of 8, slots 6 and 7 are
            // cleared and stay empty.
            SetTouchable(slot, false);
            RemoveCards(slot);
            if (i >= count) continue;
            if (TractorPoker* card = NewCard(bottom[i])) {
                // With the anchor in the lower left corner and position zero, the card covers its
                // slot from the slot's own origin.
                card->setAnchorPoint(gx::Vec2(0.f, 0.f));
                card->setPosition(0.f, 0.f);
                slot->addChild(card, 1);
            }
        }
        // The anchor and the height are changed together; the other branch sets both back, because
        // the same node serves both layouts.
        wait->setAnchorPoint(gx::Vec2(0.5f, 0.f));
        wait->setPositionY(m_pSwapBoard->getPositionY());
        Show(m_pSwapBoard, true);
    } else {
        if (wait) {
            wait->setAnchorPoint(gx::Vec2(0.5f, 0.5f));
            wait->setPositionY(half);
        }
        Show(m_pSwapBoard, false);
    }
    Show(wait, true);
}

// Toggles the picked hand cards between hand and board in two passes: the first frees slots, the
// second fills them. With tag 7 in the first slot and cards 7 and 9 picked, the first pass empties
// that slot, then card 7 is lowered and card 9 is raised into it.
void TractorTableScene::InsertToBottomBoard(const int* indexes, int count) {
    for (int k = 0; k < count; ++k) {
        const int index = indexes[k];
        if (index < 0 || index >= m_HandCards.GetCardCount()) continue;
        const uint32_t tag = m_HandCards.GetTag(index);
        for (int i = 0; i < m_nBottomSize; ++i) {
            // Tag 0 marks a free slot. Without the second test an emptied place in the hand would
            // match every free slot and lower the count for each.
            if (m_dwSlotTags[i] != tag || tag == 0) continue;
            RemoveCard(Slot(i), static_cast<int>(tag));
            m_dwSlotTags[i] = 0;
            --m_cbInsertedCount;
        }
    }
    for (int k = 0; k < count; ++k) {
        const int index = indexes[k];
        TractorPoker* card = m_HandCards.GetSprite(index);
        // An emptied slot of the hand (tag 0) is no card to bury.
        if (!card || m_HandCards.GetTag(index) == 0) continue;
        // A raised card is one that was on the board. The first pass leaves it raised on purpose,
        // so that here it is lowered and not buried again.
        if (card->m_bShoot) {
            card->shot(false, true);
            continue;
        }
        // The card takes the lowest free slot. When the board is full the loop ends without a
        // match, and the card stays down in the hand.
        for (int i = 0; i < m_nBottomSize; ++i) {
            if (m_dwSlotTags[i] != 0) continue;
            const uint32_t tag = m_HandCards.GetTag(index);
            card->shot(true, true);
            if (gx::Node* slot = Slot(i))
                if (TractorPoker* copy = NewCard(m_HandCards.GetCards()[index])) {
                    copy->setAnchorPoint(gx::Vec2(0.f, 0.f));
                    copy->setPosition(0.f, 0.f);
                    // The copy carries the hand card's tag, by which RemoveCard finds it in the
                    // slot later.
                    copy->setTag(static_cast<int>(tag));
                    slot->addChild(copy, 1);
                }
            // The tag and the count are kept even if no picture could be placed, since burying
            // works from the tags alone.
            m_dwSlotTags[i] = tag;
            ++m_cbInsertedCount;
            break;
        }
    }
    SetText(Seek(m_pSwapBoard, "num_inserted"), std::to_string(m_cbInsertedCount));
}

// Takes one card back from the board: the hand card is lowered, its copy removed and the slot
// freed. An empty slot is ignored, so the count cannot fall below the cards really placed.
void TractorTableScene::OnPopUpBottomCard(int slot) {
    if (slot < 0 || slot >= m_nBottomSize || m_dwSlotTags[slot] == 0) return;
    const uint32_t tag = m_dwSlotTags[slot];
    m_HandCards.UnShotOneCard(tag);
    RemoveCard(Slot(slot), static_cast<int>(tag));
    m_dwSlotTags[slot] = 0;
    --m_cbInsertedCount;
    SetText(Seek(m_pSwapBoard, "num_inserted"), std::to_string(m_cbInsertedCount));
    if (m_cbInsertedCount != m_nBottomSize) SetEnabled(Seek(m_pSwapBoard, "btn_swap"), false);
}

// Buries the cards on the board and shows the shortened hand at once, before the server has
// answered. The tags are turned into card values while the full row is still laid, because
// ShowHandWithPlus replaces that row.
void TractorTableScene::OnSwapBottomCardClick() {
    Global().PlayGameSound(kButtonSound);
    // The button is enabled only with a full board; a touch that slips through sends nothing short.
    if (m_cbInsertedCount != m_nBottomSize || !m_pFrame || IsLookon()) return;
    // There is room for nine cards, so m_nBottomSize must not be larger.
    uint8_t buried[9] = {};
    m_HandCards.GetRemoveCards(m_dwSlotTags, m_nBottomSize, buried);
    const int count = WorkCount();
    const TractorRules& r = *m_Settings.rules;
    rules::RemoveCardList(buried, static_cast<uint8_t>(m_nBottomSize), m_cbWorkArea,
                          static_cast<uint8_t>(count));
    // The hand is taken from the front of the list, so this sort has to leave the places of the
    // removed cards at the end. With a hand of 25, entries 0 to 24 are copied.
    rules::SortCardListByColor(r, m_cbWorkArea, static_cast<uint8_t>(count), kNoTrumpColor);
    std::memcpy(m_cbHandCardData, m_cbWorkArea, static_cast<size_t>(m_nHandSize));
    ShowHandWithPlus(m_cbHandCardData, m_nHandSize);
    std::vector<uint8_t> data =
        msg::SwapBottom(m_Settings.shape, buried, static_cast<uint8_t>(m_nBottomSize));
    m_pFrame->SendData(msg::kMainGame, msg::SUB_C_SWAP_BOTTOM, data.data(),
                       static_cast<uint16_t>(data.size()));
}

// Giving up uses the same message as the exchange, only with no cards in it. Nothing changes on
// the table until the server replies.
void TractorTableScene::OnCapitulationClick() {
    Global().PlayGameSound(kButtonSound);
    // A looker gives nothing up for the banker he watches.
    if (!m_pFrame || IsLookon()) return;
    std::vector<uint8_t> data = msg::SwapBottom(m_Settings.shape, nullptr, 0);
    m_pFrame->SendData(msg::kMainGame, msg::SUB_C_SWAP_BOTTOM, data.data(),
                       static_cast<uint16_t>(data.size()));
}

// Takes the server's final hand and bottom for the banker. On tables with
// bankerCardsAnswerBankerOnly it returns false for anyone else and for an unreadable packet; on
// the others it returns true in every case.
bool TractorTableScene::TakeBankerCards(const void* data, uint16_t size, bool redraw) {
    msg::BankerCards cards;
    const bool answerBankerOnly = m_Settings.bankerCardsAnswerBankerOnly;
    if (!msg::ReadBankerCards(data, size, m_Settings.shape, cards)) return !answerBankerOnly;
    // The board closes for all players, so this stands before the test for the banker.
    Show(m_pSwapBoard, false);
    if (!IsMyChair(m_wBankerChair)) return !answerBankerOnly;
    const bool twoDecks = m_Settings.shape.bottomWithChoice;
    if (m_Settings.shape.swapBeforeTrump) {
        // The trump choice follows.
        if (m_nGamePhase <= PHASE_SWAP) m_nGamePhase = PHASE_PLUS;
    } else if (m_nGamePhase <= (twoDecks ? PHASE_SWAP : PHASE_CALL)) {
        m_nGamePhase = PHASE_PLAY;
    }
    std::memcpy(m_cbHandCardData, cards.hand, static_cast<size_t>(m_nHandSize));
    std::memcpy(m_cbBottomCard, cards.bottom, static_cast<size_t>(m_nBottomSize));
    // The redraw also sorts m_cbHandCardData in place, so the server's order of the cards does not
    // survive it.
    if (redraw) ShowHandWithPlus(m_cbHandCardData, m_nHandSize);
    SetNewBottomCards();
    return true;
}

// The hand is redrawn in every case, because here the banker may not have confirmed anything
// himself and the row can still contain the bottom.
bool TractorTableScene::OnSubSwapBottomAuto(const void* data, uint16_t size) {
    return TakeBankerCards(data, size, true);
}

bool TractorTableScene::OnSubUpdateBankerCards(const void* data, uint16_t size) {
    // The three-deck banker's own confirmation has already redrawn the hand.
    return TakeBankerCards(data, size, m_Settings.shape.bottomWithChoice);
}

// Replaces the small pictures of the bottom. Old ones are removed first by their tags, so calling
// this again with new cards does not pile them up.
void TractorTableScene::SetNewBottomCards(bool) {
    gx::Node* display = Seek(m_pPlayers, "board_bottom");
    if (!display) return;
    for (int i = 0; i < m_nBottomSize; ++i) {
        display->removeChildByTag(i);
        gx::Node* place = Seek(display, Format("cardpos%d", i).c_str());
        if (!place) continue;
        // The places get tags from 10 upwards while the pictures use the plain index. Removing
        // picture 3 therefore cannot take away a place.
        place->setTag(i + 10);
        const uint8_t card = m_cbBottomCard[i];
        char name[32];
        // The upper four bits and the lower four bits of the card byte form the name: 0x2B gives
        // scard/2_11.png.
        std::snprintf(name, sizeof name, "scard/%d_%d.png", card >> 4, card & 0x0F);
        if (gx::Sprite* picture = gx::Sprite::create(name)) {
            picture->setScale(0.7f);
            picture->setAnchorPoint(gx::Vec2(0.5f, 0.5f));
            picture->setPosition(place->getPosition());
            picture->setTag(i);
            display->addChild(picture, 1);
        }
    }
}

// Only opens the display. If it is already visible the press does nothing and makes no sound.
void TractorTableScene::OnBottomBtnClick() {
    gx::Node* display = Seek(m_pPlayers, "board_bottom");
    if (!display || display->isVisible()) return;
    Global().PlayGameSound(kButtonSound);
    display->setVisible(true);
}

// The clock stands at the banker's seat, so m_wBankerChair must be set before the call. The old
// clock is closed first and stays closed if the banker has no view.
void TractorTableScene::SetChoosePlusClock() {
    CloseChoosePlusClock();
    const int view = ViewOf(m_wBankerChair);
    if (view < 0) return;
    StartClock(msg::CLOCK_PLUS, view);
}

void TractorTableScene::CloseChoosePlusClock() { CloseClock(msg::CLOCK_PLUS); }

// Follows the same order as the colour clock. OnSubSwapBottomCard calls it last, when the banker
// and the seconds are both stored.
void TractorTableScene::SetSwapBottomClock() {
    CloseSwapBottomClock();
    const int view = ViewOf(m_wBankerChair);
    if (view < 0) return;
    StartClock(msg::CLOCK_SWAP, view);
}

void TractorTableScene::CloseSwapBottomClock() { CloseClock(msg::CLOCK_SWAP); }

} // namespace tractor
