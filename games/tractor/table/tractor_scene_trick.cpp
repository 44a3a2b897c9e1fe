// Trick play: the first lead, every play with its voice and animation, a rejected throw, the closed
// trick and its last-trick board, trustee and the hands laid open.
#include <algorithm>
#include <cstring>

#include "core/state/global_units.h"
#include "core/util/text_util.h"
#include "engine/actions.h"
#include "engine/animation.h"
#include "engine/label.h"
#include "engine/plist.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/widgets/widget.h"
#include "games/tractor/table/tractor_poker.h"
#include "games/tractor/table/tractor_scene.h"
#include "games/tractor/table/tractor_table_text.h"

namespace tractor {

namespace {

// Turns the server's trick messages into table state, sound and animation, from the first lead
// through each play to the closed trick. Each message is read into a record first, and one that
// cannot be read leaves the table's state as it was, apart from the clock on some tables. The
// play, failed-throw and closed-trick handlers stop the running clock, store the seconds and the
// chair to move, redraw the rows and start the clock again if someone is still to play. They share
// m_wFirstOutChair, which decides whether a play counts as a lead, and the m_OutCards rows, which
// also carry the animations. Trustee marks and the hands laid open are handled apart from this
// cycle.
constexpr const char* kThrowFailedKey = "tractor_throw_failed";
// Horizontal distance between neighbouring cards on the last-trick board, where cards are drawn at
// half scale.
constexpr float kLastTurnStep = 30.f;
// A logic value above this earns the trump badge whatever the card's colour.
constexpr int kAceValue = 14;

// Both ends are included: 14 is not a high trump, 15 and 21 are, 22 is not. The value goes
// straight into voice names such as single15.mp3, so widening the range needs matching sound
// files.
bool HighTrump(int value) { return value >= 15 && value <= 21; }

} // namespace

// Sorts a copy, so the caller's record keeps the order in which the cards came. OnSubOutCard
// relies on this, as it reads play.cards[0] again after the row is drawn.
void TractorTableScene::ShowPlay(int view, const uint8_t* cards, uint8_t count) {
    if (view < 0 || view >= m_nChairCount) return;
    uint8_t copy[kMaxHand] = {};
    std::memcpy(copy, cards, count);
    rules::SortCardListByColorWithPlus(*m_Settings.rules, copy, count, m_nPlusColor);
    m_OutCards[view].SetCardDate(copy, count, POKER_TABLE);
    m_OutCards[view].AppendPlusSymbol(m_nPlusColor);
}

// Takes played cards out of the local hand and redraws it. The stored count stops at 0 when count
// reaches or exceeds what is held.
void TractorTableScene::RemoveOwnCards(const uint8_t* cards, uint8_t count) {
    const int me = GetMeChairID();
    if (me < 0 || me >= m_nChairCount) return;
    const uint8_t old = m_cbHandCardCount[me];
    m_cbHandCardCount[me] = static_cast<uint8_t>(old > count ? old - count : 0);
    const TractorRules& r = *m_Settings.rules;
    rules::RemoveCardList(cards, count, m_cbHandCardData, old);
    // The sort runs over the old length, because from here on only the first slots are read. With
    // 25 cards held and 2 played it orders 25 slots, and the row then shows the first 23.
    rules::SortCardListDescend(r, m_cbHandCardData, old, kNoTrumpColor);
    const uint8_t left = m_cbHandCardCount[me];
    m_HandCards.Clear();
    if (left == 0) return;
    // A looker who may not see the hand gets the right number of card backs and no faces.
    if (LookerWithoutCards()) {
        m_HandCards.SetCardBack(left);
        return;
    }
    if (left > 1) rules::SortCardListByColorWithPlus(r, m_cbHandCardData, left, m_nPlusColor);
    m_HandCards.SetCardDate(m_cbHandCardData, left, POKER_HAND);
    m_HandCards.AppendPlusSymbol(m_nPlusColor);
    // The row has just been rebuilt, so a player's cards are enabled again here; a looker's stay
    // as they were set.
    if (!IsLookon()) m_HandCards.EnableAllCards();
}

// Opens the play phase. The leader's chair, the seconds and, if it comes with this message, the
// trump are stored before the buttons and the clock are set from them.
bool TractorTableScene::OnSubBeginOutCard(const void* data, uint16_t size) {
    msg::BeginOutCard begin;
    if (!msg::ReadBeginOutCard(data, size, m_Settings.shape, m_nChairCount, begin)) return false;
    // The setting tells which phase came just before the lead, the trump choice or the bottom
    // swap, and so whose clock and hints have to go.
    if (m_Settings.shape.swapBeforeTrump) {
        CloseChoosePlusClock();
        Show(Seek(m_pPlusChoice, "hint_waitChoice"), false);
        Show(Seek(m_pPlusChoice, "board_choice"), false);
    } else {
        CloseSwapBottomClock();
        Show(Seek(m_pSwapBottom, "hint_waitswap"), false);
        Show(m_pSwapBoard, false);
    }
    m_nGamePhase = PHASE_PLAY;
    m_wCurrentChair = m_wFirstOutChair = begin.leader;
    // The seconds arrive unsigned and are capped at the largest int, so 0xFFFFFFFF becomes
    // 2147483647 and not a negative time.
    m_nClockLeft[msg::CLOCK_OUT] = static_cast<int>(std::min<uint32_t>(begin.seconds, 0x7FFFFFFF));
    if (begin.trump >= 0) {
        // The trump comes with the first lead: the banker names it and every hand sorts by it.
        m_nPlusColor = begin.trump;
        if (const tagUserInfo* banker = TableUser(m_wBankerChair))
            Global().PlayGameSound(
                (VoiceFolder(banker->cbGender != 0) + Format("callplus%d.mp3", m_nPlusColor)).c_str());
        ShowBankerMarks();
        if (OwnHandCount() > 0) ShowHandWithPlus(m_cbHandCardData, OwnHandCount());
    }
    gx::Node* out = Seek(m_pPlayers, "btn_out");
    const bool looker = IsLookon();
    if (IsMyChair(begin.leader)) {
        Show(out, !looker);
        // The leader sees the button at once, but disabled, since the lead has only just opened.
        SetEnabled(out, false);
        std::memcpy(m_cbThrowPermissions, begin.permissions, sizeof m_cbThrowPermissions);
    } else {
        Show(out, false);
        SetEnabled(out, false);
    }
    m_HandCards.m_bBuryMode = false;
    // A looker gets the boards only if the table's settings permit it and looking on is allowed as
    // well. The last-trick button in OnSubLastTurn follows the same rule.
    const bool seesBoards = !looker || (m_Settings.allowedLookerSeesBoards && m_bAllowLookon);
    Show(Seek(m_pPlayers, "btn_bottom"), IsMyChair(m_wBankerChair) && seesBoards);
    for (int v = 0; v < m_nChairCount; ++v) {
        ResetGetScore(m_pSeat[v]);
        Show(SeatPart(v, "get_score"), true);
    }
    SetOutCardClock();
    return true;
}

// Handles one accepted play, the player's own included. The lead's type and cards are noted before
// the effects run, and the own hand is trimmed before the button is judged for the next turn.
bool TractorTableScene::OnSubOutCard(const void* data, uint16_t size) {
    msg::OutCardInfo play;
    if (!msg::ReadOutCard(data, size, m_Settings.shape, m_nChairCount, play)) {
        // Only a record of the wrong size stops the clock here. One with a fitting size but
        // unreadable contents leaves it running.
        if (m_Settings.badOutSizeClosesClock && !msg::OutCardSizeFits(data, size, m_Settings.shape))
            CloseOutCardClock();
        return false;
    }
    CloseOutCardClock();
    m_nClockLeft[msg::CLOCK_OUT] = play.seconds;
    // A negative chair means nobody is to move next, which is stored as kNoChair.
    m_wCurrentChair = play.current < 0 ? kNoChair : play.current;
    m_cbFirstOutCount = play.count;
    m_nFirstOutColor = play.leadColour;
    InsertScoreCards(play.cards, play.count);
    Show(Seek(m_pPlayers, "board_hintscorecards"), false);

    const int type = PlayCardType(play.cards, play.count);
    const bool leader = play.player == m_wFirstOutChair;
    if (leader && m_Settings.keepsLeadType) m_cbLeadType = static_cast<uint8_t>(type);
    // Where the server names the lead's card type, the client keeps its word rather than its own.
    if (m_Settings.shape.out.leadTypeAt >= 0) m_cbLeadType = static_cast<uint8_t>(play.leadType);
    if (leader) NoteLeadPlay(play.cards, play.count, type);
    PlayOutCardEffect(play.player, type, play.cards, play.count, play.player == play.winner, play.plusKill,
                      play.heartFive);

    const int view = ViewOf(play.player);
    ShowPlay(view, play.cards, play.count);
    // The count badge appears from four cards up: a play of 3 hides it, a play of 4 shows "4".
    // Hiding matters because the badge may still be visible from an earlier play.
    if (gx::Node* number = OutNumber(view)) {
        number->setVisible(play.count >= 4);
        if (play.count >= 4) SetText(Seek(number, "data_num"), std::to_string(play.count));
    }
    // The numbers for a tractor and a throw depend on the deck count here, while PlayOutCardEffect
    // picks its pair by voicesByRuleTypes. A change to the type numbers has to cover both places.
    const int tractorType = m_Settings.decks == 2 ? TRACTOR_TYPE_TRACTOR : 4;
    const int throwType = m_Settings.decks == 2 ? TRACTOR_TYPE_THROW : 6;
    if (type == tractorType) PlayTractorAni(play.player);
    // Followers may answer a throw with cards of the same type, so only the leader's play gets the
    // animation.
    if (type == throwType && leader) PlayThrowCardsAni(play.player);
    if (play.plusKill) PlayPlusKillAni(play.player);
    // Visiting every seat takes the mark off the previous best play, so that one row at most
    // carries it. Without a named winner the marks stay as they are.
    if (play.winner >= 0)
        for (int c = 0; c < m_nChairCount; ++c) {
            const int v = ViewOf(c);
            if (v < 0) continue;
            if (c == play.winner)
                m_OutCards[v].AppendLargerSymbol();
            else
                m_OutCards[v].RemoveLargerSymbol();
        }
    if (IsMyChair(play.player)) {
        Show(Seek(m_pPlayers, "btn_out"), false);
        if (m_Settings.shape.lastTurnXianShang) Show(Seek(m_pPlayers, "btn_xianshang"), false);
        RemoveOwnCards(play.cards, play.count);
    }
    // With no next player, no lead colour or no time left there is no turn to prepare, so the
    // method ends with the clock stopped. The play itself is already on the table by then.
    if (play.current < 0 || play.leadColour < 0 || play.seconds <= 0) return false;
    // Only another seat's lead restricts the local hand. The limits are set before VerdictOutCard
    // is asked about the button.
    if (leader && !IsMyChair(play.player) && LeadLimitsFollowers()) {
        // The colour passed on is the logic colour of the first card led, which takes the trump
        // into account, and not the colour printed on the card.
        if (m_Settings.leadSpreadsColour && !IsLookon())
            m_HandCards.SetCardSpace(
                static_cast<uint8_t>(rules::GetCardLogicColor(*m_Settings.rules, play.cards[0], m_nPlusColor)));
        SetDisTouchableCards();
    }
    if (IsMyChair(m_wCurrentChair)) {
        gx::Node* out = Seek(m_pPlayers, "btn_out");
        Show(out, !IsLookon());
        SetEnabled(out, VerdictOutCard());
    }
    SetOutCardClock();
    return true;
}

// Shows the attempted throw first and swaps it for the forced cards 2.4 seconds later. Score
// cards, lead count and the own hand follow the forced cards at once, without waiting for the
// swap.
bool TractorTableScene::OnSubThrowFailed(const void* data, uint16_t size) {
    // A record cut short is refused; one whose fields the table cannot show is taken and left unshown.
    if (!data || size < msg::ThrowFailedSize(m_Settings.shape)) return false;
    msg::ThrowFailed failed;
    if (!msg::ReadThrowFailed(data, size, m_Settings.shape, m_nChairCount, failed)) return true;
    CloseOutCardClock();
    m_nClockLeft[msg::CLOCK_OUT] = failed.seconds;
    m_wCurrentChair = failed.current < 0 ? kNoChair : failed.current;
    m_cbFirstOutCount = failed.forcedCount;
    m_nFirstOutColor = failed.leadColour;
    // Both lists live in members because the delayed swap reads the forced cards after this call
    // has returned and the record is gone. Clearing them in full leaves no cards of an earlier
    // throw behind the new count.
    std::memset(m_cbThrowCards, 0, sizeof m_cbThrowCards);
    std::memset(m_cbForcedCards, 0, sizeof m_cbForcedCards);
    std::memcpy(m_cbThrowCards, failed.throwCards, failed.throwCount);
    m_cbThrowCount = failed.throwCount;
    std::memcpy(m_cbForcedCards, failed.forcedCards, failed.forcedCount);
    m_cbForcedCount = failed.forcedCount;
    InsertScoreCards(m_cbForcedCards, m_cbForcedCount);

    Global().PlayGameSound(Sound("Common/throw_effect.mp3").c_str());
    if (const tagUserInfo* user = TableUser(failed.thrower))
        Global().PlayGameSound((VoiceFolder(user->cbGender != 0) +
                                (m_Settings.numberedThrowVoice
                                     ? Format("throwCards%d.mp3", static_cast<int>(gx::lrand48() % 2))
                                     : std::string("throwCards.mp3")))
                                   .c_str());

    const int view = ViewOf(failed.thrower);
    if (view >= 0) {
        TractorCardContrl& row = m_OutCards[view];
        row.SetCardDate(m_cbThrowCards, m_cbThrowCount, POKER_TABLE);
        PlayThrowCardsAni(failed.thrower);
        if (gx::ui::Layout* panel = row.GetPanel()) {
            const std::string text =
                GetPlistText("throw_failed", std::string(m_Settings.folder) + m_Settings.configPlist);
            if (gx::Label* label = gx::Label::createWithSystemFont(text, "", 40)) {
                label->setAnchorPoint(gx::Vec2(0.5f, 0.f));
                label->setPosition(panel->getContentSize().width / 2, 121.2f);
                // The text stays hidden for 1.3 seconds, shows for 1 second and removes itself at
                // 2.3, just before the row changes at 2.4.
                label->setVisible(false);
                panel->addChild(label, 2);
                label->runAction(gx::Sequence::create(gx::DelayTime::create(1.3f), gx::Show::create(),
                                                      gx::DelayTime::create(1.f), gx::RemoveSelf::create(),
                                                      nullptr));
            }
        }
        // The key lets ClearTableRows cancel the swap if the table is emptied first.
        scheduleOnce(
            [this, view](float) {
                m_OutCards[view].Clear();
                m_OutCards[view].SetCardDate(m_cbForcedCards, m_cbForcedCount, POKER_TABLE);
            },
            2.4f, kThrowFailedKey);
    }
    if (IsMyChair(failed.thrower)) {
        Show(Seek(m_pPlayers, "btn_out"), false);
        // Only the forced cards leave the hand; the rest of the attempted throw stays with the
        // player.
        RemoveOwnCards(m_cbForcedCards, m_cbForcedCount);
    }
    if (failed.thrower == m_wFirstOutChair && !IsMyChair(failed.thrower)) SetDisTouchableCards();
    if (IsMyChair(m_wCurrentChair)) {
        gx::Node* out = Seek(m_pPlayers, "btn_out");
        Show(out, !IsLookon());
        SetEnabled(out, VerdictOutCard());
    }
    SetOutCardClock();
    return true;
}

// Empties every seat's row and hides its count badge before the next trick.
void TractorTableScene::ClearTableRows() {
    // Its forced cards would otherwise come back onto the emptied table.
    unschedule(kThrowFailedKey);
    for (int v = 0; v < m_nChairCount; ++v) {
        m_OutCards[v].Clear();
        Show(OutNumber(v), false);
    }
}

// Closes a trick: the next leader becomes both current and first chair, the rows are emptied and
// the finished trick is copied to the last-trick board.
bool TractorTableScene::OnSubLastTurn(const void* data, uint16_t size) {
    msg::LastTurn last;
    if (!msg::ReadLastTurn(data, size, m_Settings.shape, m_nChairCount, last)) return false;
    CloseOutCardClock();
    m_nClockLeft[msg::CLOCK_OUT] = last.seconds;
    m_wCurrentChair = m_wFirstOutChair = last.nextLeader < 0 ? kNoChair : last.nextLeader;
    m_cbLeadType = 0;
    // Without a next leader the method stops before the rows are cleared, so the final trick stays
    // on the table and no clock starts.
    if (last.nextLeader < 0) return true;
    ClearTableRows();
    const int me = GetMeChairID();
    if (me < 0 || me >= m_nChairCount) return false;
    const bool looker = IsLookon();
    if (IsMyChair(last.nextLeader)) {
        if (m_Settings.shape.lastTurnXianShang)
            Show(Seek(m_pPlayers, "btn_xianshang"), last.xianShang && !IsLookon());
        // The permissions belong to the coming lead, so they are taken over only when the local
        // seat is to make it.
        std::memcpy(m_cbThrowPermissions, last.permissions, sizeof m_cbThrowPermissions);
        gx::Node* out = Seek(m_pPlayers, "btn_out");
        Show(out, !looker);
        SetEnabled(out, VerdictOutCard());
    }
    SetOutCardClock();
    for (int c = 0; c < m_nChairCount; ++c)
        InsertLastTurnCards(c, last.cards[c], last.counts[c], last.winner);
    m_cbFirstOutCount = 0;
    m_nFirstOutColor = kNoChair;
    m_bThrowAK = m_bThrowTractorAK = false;
    Show(Seek(m_pPlayers, "btn_lastturn"), !looker || (m_Settings.allowedLookerSeesBoards && m_bAllowLookon));
    return true;
}

// Rebuilds one seat's row on the last-trick board, sorted by trump, and marks the winner's row.
// Each seat has a fixed node named after its view, and the old cards are removed first so that
// tricks do not pile up.
void TractorTableScene::InsertLastTurnCards(int chair, const uint8_t* cards, uint8_t count, int winner) {
    const int view = ViewOf(chair);
    gx::Node* node = Seek(Seek(m_pPlayers, "board_lastturn"), Format("cards%d", view).c_str());
    if (view < 0 || !node) return;
    RemoveCards(node);
    const float w = node->getContentSize().width, h = node->getContentSize().height;
    const int n = count;
    float firstX = 0.f, y = 0.f;
    gx::Vec2 anchor;
    // This row is aligned to the right edge of its node. It is view 3, or view 2 at a three-seat
    // table with two decks.
    const bool leftSeat = view == 3 || (view == 2 && m_nChairCount == 3 && m_Settings.decks == 2);
    if (leftSeat) {
        // With a width of 200 and 4 cards the first stands at 80 and the others at 110, 140 and
        // 170, each anchored by its right edge.
        firstX = w - n * kLastTurnStep;
        anchor = gx::Vec2(1.f, 0.5f);
        y = h / 2;
    } else if (view == 0) {
        // Integer division sets the centring: 5 cards run from 60 left of the middle to 60 right
        // of it, while 4 run from 60 left to 30 right.
        firstX = w / 2 - (n / 2) * kLastTurnStep;
        anchor = gx::Vec2(0.5f, 0.f);
    } else if (view == 1) {
        anchor = gx::Vec2(0.f, 0.5f);
        y = h / 2;
    } else {
        firstX = w / 2 - (n / 2) * kLastTurnStep;
        anchor = gx::Vec2(0.5f, 1.f);
        y = h;
    }
    uint8_t copy[kMaxHand] = {};
    std::memcpy(copy, cards, count);
    const TractorRules& r = *m_Settings.rules;
    if (count > 1) rules::SortCardListByColorWithPlus(r, copy, count, m_nPlusColor);
    for (int i = 0; i < n; ++i) {
        TractorPoker* card = NewCard(copy[i]);
        if (!card) continue;
        card->setScale(0.5f);
        card->setAnchorPoint(anchor);
        card->setPosition(firstX + kLastTurnStep * i, y);
        // The badges are children of the card, so they are placed in its unscaled size and shrink
        // together with it.
        const gx::Size& size = card->getContentSize();
        // The winner's mark goes on the last card, which is added after the others and so is not
        // covered by them.
        if (chair == winner && i == n - 1)
            if (gx::Sprite* mark = gx::Sprite::create(Picture("icon_outLager.png"))) {
                mark->setAnchorPoint(gx::Vec2(1.f, 1.f));
                mark->setPosition(size.width - 1.f, size.height - 1.f);
                card->addChild(mark);
            }
        // Either test is enough: a card counts as trump by a logic value above the ace or by the
        // trump logic colour.
        if (rules::GetCardLogicValue(r, copy[i], m_nPlusColor) > kAceValue ||
            rules::GetCardLogicColor(r, copy[i], m_nPlusColor) == kTrumpLogicColor)
            if (gx::Sprite* mark = gx::Sprite::create(Picture("icon_pluscard.png"))) {
                mark->setAnchorPoint(gx::Vec2(0.f, 0.f));
                mark->setPosition(3.f, 3.f);
                card->addChild(mark);
            }
        node->addChild(card);
    }
}

// A click while the board is already open does nothing, not even the button sound.
void TractorTableScene::OnLastTurnBtnClick() {
    gx::Node* board = Seek(m_pPlayers, "board_lastturn");
    if (!board || board->isVisible()) return;
    Global().PlayGameSound(kButtonSound);
    board->setVisible(true);
}

// A record that is too short is refused with false; one that is long enough but cannot be read
// returns true and changes nothing.
bool TractorTableScene::OnSubSetTrustee(const void* data, uint16_t size) {
    if (!data || size < msg::kSetTrusteeSize) return false;
    msg::SetTrustee trustee;
    if (!msg::ReadSetTrustee(data, size, m_nChairCount, m_Settings.trusteeChairLow16, trustee)) return true;
    Show(SeatPart(ViewOf(trustee.chair), "board_trustee"), trustee.on);
    // The seat's mark is shown for everyone, but the trustee panel only to the player who sits
    // there, never to a looker.
    if (!IsLookon() && IsMyChair(trustee.chair)) Show(m_pTrustee, trustee.on);
    return true;
}

// Lays every seat's hand open in its own row. As in OnSubSetTrustee, a short record returns false
// and an unreadable one returns true.
bool TractorTableScene::OnSubRevolution(const void* data, uint16_t size) {
    if (!data || size < msg::RevolutionSize(m_Settings.shape)) return false;
    msg::Revolution revolution;
    if (!msg::ReadRevolution(data, size, m_Settings.shape, revolution)) return true;
    // Without a deal there is no face-up card, and tag -1 would name the pile's target nodes.
    if (gx::ui::Layout* pile = m_DispatchCards.GetPanel(); pile && m_nFaceUpIndex >= 0)
        pile->removeChildByTag(m_nFaceUpIndex);
    // The local hand is emptied because its cards are laid out again with those of the other
    // seats.
    m_HandCards.Clear();
    for (int c = 0; c < m_nChairCount; ++c) {
        const int view = ViewOf(c);
        if (view >= 0)
            m_RevolutionCards[view].SetCardDate(revolution.cards[c], revolution.counts[c], POKER_REVOLUTION);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Voices and animations

void TractorTableScene::PlayOutCardEffect(int chair, int type, const uint8_t* cards, uint8_t count,
                                          bool larger, bool plusKill, bool) {
    const tagUserInfo* user = TableUser(chair);
    if (!user || count == 0) return;
    const std::string voice = VoiceFolder(user->cbGender != 0);
    const std::string common = Sound("Common/");
    auto play = [](const std::string& path) { Global().PlayGameSound(path.c_str()); };
    // A trump kill has its own voice and drops the usual ones. PlayPlusKillAni adds the common
    // effect sound separately.
    if (plusKill) {
        play(voice + "pluskill.mp3");
        return;
    }
    // r picks between variants of a sound, while r1 and r2 decide whether a follower's card is
    // named at all, so the two choices do not depend on each other.
    const long r = gx::lrand48(), r1 = gx::lrand48(), r2 = gx::lrand48();
    const std::string outCard = common + Format("outCard%d.mp3", static_cast<int>(r % 2));
    const bool two = m_Settings.voicesByRuleTypes;
    const bool leader = chair == m_wFirstOutChair;
    const int lv = rules::GetCardLogicValue(*m_Settings.rules, cards[0], m_nPlusColor);
    // The high four bits hold the colour and the low four the value: 0x25 gives colour 2 and value
    // 5.
    const int colour = cards[0] >> 4, value = cards[0] & 0x0F;
    const bool trumpSuit = colour == m_nPlusColor;
    const std::string outLarger3 = voice + Format("outLarger%d.mp3", static_cast<int>(r % 3));
    const std::string outLarger2 = voice + Format("outLarger%d.mp3", static_cast<int>(r % 2));
    const std::string singleColour = voice + Format("single_color%d_%d.mp3", colour, lv);
    const int singleType = 1, pairType = 2;
    const int tractorType = two ? TRACTOR_TYPE_TRACTOR : 4, throwType = two ? TRACTOR_TYPE_THROW : 6;

    if (type == singleType) {
        if (two) {
            // A follower's single that does not take the lead is mostly a plain card sound. r1
            // gives that 7 times in 10; otherwise a high trump is named, and other cards must also
            // pass r2. They reach the voices below in about 9 plays of 100.
            if (leader) {
                if (HighTrump(lv))
                    play(voice + Format("single%d.mp3", lv));
                else if (trumpSuit)
                    play(voice + (r % 2 ? "singlePlus.mp3" : "firstOutPlus.mp3"));
                else
                    play(singleColour);
            } else if (larger)
                play(outLarger3);
            else if (r1 % 10 <= 6)
                play(outCard);
            else if (HighTrump(lv))
                play(voice + Format("single%d.mp3", lv));
            else if (r2 % 10 <= 6)
                play(outCard);
            // r1 is already 7, 8 or 9 here, so the choice of the two voices takes a number of its own.
            else if (value == 5)
                play(voice + Format(gx::lrand48() % 2 ? "outScore5_%d.mp3" : "outScore_%d.mp3",
                                    static_cast<int>(r % 2)));
            else if (value == 13)
                play(voice + Format(gx::lrand48() % 2 ? "outScore10_%d.mp3" : "outScore_%d.mp3",
                                    static_cast<int>(r % 2)));
            else if (!trumpSuit)
                play(singleColour);
            else
                play(outCard);
        } else {
            // This voice set has one draw only: a losing single gets the plain sound 6 times in
            // 10, and otherwise its name unless it is of the trump suit.
            if (leader)
                play(trumpSuit || HighTrump(lv) ? voice + "firstOutPlus.mp3" : singleColour);
            else if (larger)
                play(outLarger2);
            else if (r1 % 10 <= 5)
                play(outCard);
            else if (HighTrump(lv))
                play(voice + Format("single%d.mp3", lv));
            else if (trumpSuit)
                play(outCard);
            else
                play(singleColour);
        }
    } else if (type == pairType) {
        if (leader) {
            // High trumps are tested before the suit, so a high trump that is also of the trump
            // suit takes the high-trump voice.
            if (HighTrump(lv))
                play(two ? voice + Format("double%d.mp3", lv) : voice + "firstOutPlus.mp3");
            else if (trumpSuit)
                play(two && r % 2 ? voice + "doublePlus.mp3" : voice + "firstOutPlus.mp3");
            else
                play(voice + Format("double_color%d.mp3", colour));
        } else if (larger)
            play(two ? outLarger3 : outLarger2);
        else if (HighTrump(lv) && !two)
            play(voice + Format("double%d.mp3", lv));
        else
            play(outCard);
    } else if (type == tractorType || type == throwType) {
        const bool tractor = type == tractorType;
        // A leading tractor or throw plays two sounds together, the common effect and the spoken
        // voice.
        if (leader) {
            play(common + (tractor ? "tractor_effect.mp3" : "throw_effect.mp3"));
            play(voice + (tractor ? "tractor.mp3" : "throwCards.mp3"));
        } else if (larger)
            play(tractor && two ? outLarger3 : outLarger2);
        else
            play(outCard);
    } else {
        play(outCard);
    }
}

// Plays a numbered series of pictures once over a seat's row. For "tractor" it reads the frame
// count from tractor.plist and loads tractor1.png, tractor2.png and so on; the position is in the
// row's own coordinates.
void TractorTableScene::PlayAnimation(int chair, const char* name, gx::Vec2 anchor, gx::Vec2 position,
                                      int z) {
    const int view = ViewOf(chair);
    if (view < 0) return;
    gx::ui::Layout* row = m_OutCards[view].GetPanel();
    if (!row) return;
    // "throw" is the exception in naming: its folder comes from the settings and its plist is
    // throw_cards.plist, while its pictures are still throw1.png onwards.
    const bool throwing = std::string(name) == "throw";
    const std::string folder = throwing ? m_Settings.throwAnimationFolder : name;
    const std::string base =
        std::string(m_Settings.folder) +
        (m_Settings.animationsInFolders ? std::string("animations/") + folder + "/" : std::string());
    const std::string plist =
        std::string(name) == "throw" ? "throw_cards.plist" : std::string(name) + ".plist";
    const gx::ValueMap info = gx::getValueMapFromFile(base + plist);
    const auto frames = info.find("Frames");
    const int count = frames == info.end() ? 0 : frames->second.asInt();
    // A missing file or key yields 0 and ends here without a picture. The upper bound keeps a bad
    // plist from loading thousands of files.
    if (count <= 0 || count > 1000) return;
    gx::Animation* animation = gx::Animation::create();
    for (int i = 1; i <= count; ++i)
        animation->addSpriteFrameWithFile(base + name + std::to_string(i) + ".png");
    // Each frame lasts a tenth of a second, so 12 frames take 1.2 seconds.
    animation->setDelayPerUnit(0.1f);
    gx::Sprite* sprite = gx::Sprite::create(base + name + "1.png");
    if (!sprite || animation->getFrames().empty()) return;
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    // The sprite is hidden until its sequence starts, and the last step removes it from the row,
    // so nothing has to clean it up later.
    sprite->setVisible(false);
    row->addChild(sprite, z);
    sprite->runAction(gx::Sequence::create(gx::Show::create(), gx::Animate::create(animation),
                                           gx::RemoveSelf::create(), nullptr));
}

// Without a row the width falls back to 0, which does no harm because PlayAnimation makes the same
// check and draws nothing.
void TractorTableScene::PlayThrowCardsAni(int chair) {
    gx::ui::Layout* row = ViewOf(chair) >= 0 ? m_OutCards[ViewOf(chair)].GetPanel() : nullptr;
    const float w = row ? row->getContentSize().width : 0.f;
    PlayAnimation(chair, "throw", gx::Vec2(0.5f, 0.f), gx::Vec2(w / 2, 0.f), 2);
}

void TractorTableScene::PlayTractorAni(int chair) {
    const int view = ViewOf(chair);
    gx::ui::Layout* row = view >= 0 ? m_OutCards[view].GetPanel() : nullptr;
    const float w = row ? row->getContentSize().width : 0.f;
    // The anchor shifts the picture against the row's bottom edge: -0.1 lifts it a tenth of its
    // height above the edge, while 0.6 puts 60 percent of it below.
    const float anchorY = view == 0 ? -0.1f : view == 2 ? 0.6f : 0.2f;
    PlayAnimation(chair, "tractor", gx::Vec2(0.5f, anchorY), gx::Vec2(w / 2, 0.f), 3);
}

void TractorTableScene::PlayPlusKillAni(int chair) {
    gx::ui::Layout* row = ViewOf(chair) >= 0 ? m_OutCards[ViewOf(chair)].GetPanel() : nullptr;
    const float w = row ? row->getContentSize().width : 0.f;
    PlayAnimation(chair, "pluskill", gx::Vec2(0.5f, 0.5f), gx::Vec2(w / 2, 60.6f), 2);
    // The sound does not depend on the animation and plays even when the seat has no row to draw
    // on.
    Global().PlayGameSound(Sound("Common/pluskill.mp3").c_str());
}

} // namespace tractor
