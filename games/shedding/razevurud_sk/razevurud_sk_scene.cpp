/*
 * Drives the table of a four-chair, two-deck card game: server records are checked, turned into
 * seat, hand and turn state, and drawn. The shared TableScene does much of the work and is handed
 * each accepted message, while the handlers here add this game's own steps. A deal starts in
 * OnSubDispatchCard with a timed deck animation, OnSubFirstOutCard ends it and opens play,
 * out-card and pass records move the turn, and OnSubGameConclude fills the result panel. After a
 * reconnection OnSocketSubGameScene rebuilds that state from one record. Chairs number the seats
 * as the server does and views number their places on the screen, so a chair goes through ViewOf
 * before its nodes are drawn.
 */
#include "games/shedding/razevurud_sk/razevurud_sk_scene.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/state/global.h"
#include "core/util/text_util.h"
#include "engine/actions.h"
#include "engine/random.h"
#include "engine/widgets/widget.h"

namespace CSSK {
namespace {

// The keys name the scene's timers, which lets StopDeck and StopGameSteps cancel one without
// touching the others.
constexpr const char* kDeckKey = "sk_deck";
constexpr const char* kOtherSameKey = "sk_other_same";
// Lifts the matching card above the turned card, which is placed at order 1.
constexpr int kDeckZ = 10000;

// Zero counts as a gain: 0 gives "+0", 12 gives "+12" and -5 keeps only its own sign.
std::string Plus(long long v) { return (v >= 0 ? "+" : "") + std::to_string(v); }

// Drops the high four bits, so 0x13 and 0x33 have the same face, 3.
std::uint8_t Face(std::uint8_t card) { return card & 0x0F; }

} // namespace

// The shared table code gets this game's layout, value function, row rules and number of decks
// here; the result panel's name is read back later through Settings().resultPanel.
GameScene::GameScene()
    : TableScene(sft::TableSettings{"Game/RazevUrudSK/", "Game/RazevUrudSK/RazevUrudSK.csb", &Rules::LogicValue,
                                    RowRules(), "Panel_Result", kDecks, true}) {}

// Looks the board nodes up once and keeps the pointers, which the deal and the bomb counts then
// use without searching again.
void GameScene::InitGameUI() {
    gx::Node* result = Seek(Settings().resultPanel);
    SetCMDToButtonByName("btn_exit_change", CMD_EXIT_CHANGE, result);
    SetCMDToButtonByName("btn_share", CMD_SHARE, result);
    gx::Node* boards = Seek("Panel_CardBoards");
    SetCMDToButtonByName("LineSum", CMD_BOMB_BOARD, boards);
    gx::Node* board = Seek(boards, "CentreBG");
    SetCMDToButtonByName("Close", CMD_BOMB_BOARD_CLOSE, board);
    // The order is far above kDeckZ, the highest one a card gets in Panel_CardBoards.
    if (board) board->setLocalZOrder(1000000);

    m_pDeckBoard = Seek("board_dispatch");
    for (int v = 0; v < kViews; ++v)
        m_pDeckTarget[v] = Seek(m_pDeckBoard, Numbered("toPos%d", v).c_str());
    m_pBombBoard = Seek("CentreBG");
    for (int c = 0; c < kChairs; ++c) {
        gx::Node* row = Seek(m_pBombBoard, Numbered("play%d", c).c_str());
        // Column l stands for bomb line l + 4, so index 0 is node num4 and index 8 is node num12.
        // The own row below uses the same shift.
        for (int l = 0; l < kLines; ++l)
            m_pBombCount[c][l] = Seek(row, Numbered("num%d", l + 4).c_str());
    }
    gx::Node* own = Seek("LineSumNode");
    for (int l = 0; l < kLines; ++l)
        m_pOwnBombCount[l] = Seek(own, Numbered("num_%d", l + 4).c_str());
}

// Cancels the timers only. Cards already lying on the deck board stay there until StopDeck removes
// them.
void GameScene::StopGameSteps() {
    unschedule(kDeckKey);
    unschedule(kOtherSameKey);
}

// A single card left is shown alone, without the group count a laid hand carries.
void GameScene::updateLookonState(bool bAllowed) {
    sft::TableScene::updateLookonState(bAllowed);
    if (bAllowed && m_cbHandCount == 1) m_Hand.SetCardDate(m_cbHandCards, 1, sft::CardRow::kHand);
}

void GameScene::ResetGameUIExtra() {
    StopDeck();
    // A result still waiting for its delay never opens over the next game.
    if (m_pLayout) m_pLayout->stopActionByTag(kResultShowTag);
    // Zeros go through the normal writer, so the own row of counts is cleared together with the
    // board.
    const std::int32_t none[kChairs][kLines] = {};
    WriteBombCounts(none);
    // The board's names are the dealt hand's players: the next deal writes them again.
    for (int c = 0; c < kChairs; ++c)
        SetText(Seek(m_pBombBoard, Numbered("nickname%d", c).c_str()), "");
    Show(Seek("CentreBG"), false);
    // These two cards normally go when the timer of OnSubOtherSameCard fires; a reset may come
    // before that or after the timer was cancelled.
    if (gx::Node* boards = Seek("Panel_CardBoards")) {
        boards->removeChildByTag(kTurnedTag);
        boards->removeChildByTag(kOtherSameTag);
    }
    // View 0 is left out because ShowCardLeft never writes a count there.
    for (int v = 1; v < kViews; ++v) {
        SetText(SeatPart(v, "num_cardleft"), "0");
        Show(SeatPart(v, "num_cardleft"), false);
    }
    for (int i = 0; i < 3; ++i)
        SetText(Seek(Numbered("num_firstscore%d", i).c_str()), "0");
}

// Forgets the partner's row. With the chair back at kNoChair and the count at 0, OnSubOutCard no
// longer takes plays out of it.
void GameScene::ResetGameDateExtra() {
    m_wFriendChair = kNoChair;
    m_cbFriendCount = 0;
    std::memset(m_cbFriendCards, 0, sizeof m_cbFriendCards);
    m_nOtherSameA = m_nOtherSameB = -1;
}

// ---------------------------------------------------------------------------------------------------
// Messages

bool GameScene::OnSocketRead(std::uint16_t wMainCmd, std::uint16_t wSubCmd, void* pData, std::uint16_t wSize) {
    if (wMainCmd != sft::kMainGame) return true;
    // Only the length is tested at this point. A pass record needs 19 bytes, so 18 are refused and
    // 20 go through; the fields are judged later by the Read functions.
    const std::size_t need = RecordSize(wSubCmd);
    if (need == 0) return true;
    if (!pData || wSize < need) return false;
    // Room scores are taken in a friend room only.
    if (wSubCmd == SUB_S_SWAP_ROOM_SCORE && !IsFriendRoom()) return false;
    TableScene::OnSocketRead(wMainCmd, wSubCmd, pData, wSize);
    // The check-some message has been handed on by now like the others, yet it alone reports false
    // to the caller.
    return wSubCmd != SUB_S_CHECK_SOME;
}

// Each handler reads its record through a Read function and returns before changing state if a
// field is refused, as the length test in OnSocketRead says nothing about the contents.
void GameScene::OnGameMessage(std::uint16_t sub, const std::uint8_t* data, std::uint16_t size) {
    switch (sub) {
    case SUB_S_OTHER_SAME_CARD: OnSubOtherSameCard(data, size); break;
    case SUB_S_CHECK_SOME: OnSubCheckSome(data, size); break;
    case SUB_S_FRIED_CARDS: OnSubFriedCards(data, size); break;
    case SUB_S_BOMB_COUNT: OnSubBombCount(data, size); break;
    default: break;
    }
}

void GameScene::OnSubConfig(const std::uint8_t* data, std::uint16_t size) {
    CMD_S_Config config;
    if (!ReadConfig(data, size, config)) return;
    // Later steps take their timing from this copy: the card flight and deck step of the deal, and
    // the delay before the result panel.
    m_Config = config;
    m_cbOutSeconds = config.cbOutSeconds;
}

// Collects the plays that answer the cards on the table. The old hints are cleared first, so a
// search without a result leaves cbSearchCount at 0, which AfterTouchToggle reads as having
// nothing to play.
void GameScene::FillHints() {
    ClearHints();
    tagSearchCard found;
    std::memset(&found, 0, sizeof found);
    if (m_GameLogic.SearchOutCard(m_cbHandCards, m_cbHandCount, m_cbTurnCards, m_cbTurnCount, &found) == 0)
        return;
    // Both the number of entries and the cards of each entry are capped before copying, so that
    // m_Hints cannot be overrun.
    const int n = std::min<int>(found.cbSearchCount, shedding::kMaxSearchEntries);
    for (int i = 0; i < n; ++i) {
        const std::uint8_t count = std::min<std::uint8_t>(found.cbCardCount[i], kHandCards);
        m_Hints.cbCardCount[i] = count;
        std::memcpy(m_Hints.cbResultCard[i], found.cbResultCard[i], count);
    }
    m_Hints.cbSearchCount = static_cast<std::uint8_t>(n);
}

// With no cards on the table the test passes at once, whatever is raised; the form of the play is
// not judged here. Otherwise CompareCard gets the table's cards first and the raised ones second.
bool GameScene::MayPlay(const std::uint8_t* raised, std::uint8_t count) const {
    return m_cbTurnCount == 0 || m_GameLogic.CompareCard(m_cbTurnCards, raised, m_cbTurnCount, count);
}

// Picks the sound of a play. The previous type and count must describe the table as it was before
// this play, because a bomb laid over a smaller bomb sounds different.
void GameScene::PlayOutCardEffect(std::uint8_t type, std::uint8_t value, std::uint8_t count, bool male,
                                  std::uint8_t previousType, std::uint8_t previousCount) {
    const std::uint8_t gender = male ? 1 : 0;
    // Every play draws once, a link too, although a link's voice does not depend on the draw.
    const long draw = gx::lrand48() % 10;
    if (type >= CT_SINGLE_LINK && type <= CT_THREE_LINK) {
        PlayVoice(gender, "Straight.mp3");
        return;
    }
    // Draws 0 to 6 speak and 7 to 9 stay silent, so about seven plays in ten are heard.
    if (draw > 6) return;
    switch (type) {
    case CT_SINGLE: PlayVoice(gender, "cardtype/" + Numbered("single_%d.mp3", value)); break;
    case CT_DOUBLE: PlayVoice(gender, "cardtype/" + Numbered("double_%d.mp3", value)); break;
    case CT_THREE:
        PlayVoice(gender, "cardtype/" + Numbered("three_%d.mp3", value >= 16 ? 16 : value));
        break;
    case CT_BOMB:
        // Five cards over a bomb of four play the common bomb sound. Five over five, or a bomb
        // over another type, play one of three voices, bomb_1 to bomb_3.
        if (previousType == CT_BOMB && previousCount < count)
            PlayCommon("bomb.mp3");
        else
            PlayVoice(gender, Numbered("bomb_%d.mp3", 1 + static_cast<int>(gx::lrand48() % 3)));
        break;
    case CT_THREE_JOKERS: PlayVoice(gender, "3kingbomb.mp3"); break;
    case CT_JOKER_BOMB: PlayVoice(gender, "jokerbomb.mp3"); break;
    case CT_BOMB_LINK: PlayVoice(gender, "linkbomb.mp3"); break;
    default: break;
    }
}

// Draws 0 to 8 give the common sound, and only a 9, one pass in ten, gives the player's voice.
void GameScene::PlayPassSound(std::uint8_t gender) {
    if (gx::lrand48() % 10 <= 8)
        PlayCommon("card_pass.mp3");
    else
        PlayVoice(gender, "card_pass.mp3");
}

// Shows how many cards another seat holds. The own seat, view 0, and a chair without a view or a
// player are skipped; at zero cards both the number and the card back are hidden.
void GameScene::ShowCardLeft(std::uint16_t chair) {
    const int view = ViewOf(chair);
    if (view <= 0 || !TableUser(chair)) return;
    const bool has = m_cbCardCount[chair] > 0;
    SetText(SeatPart(view, "num_cardleft"), std::to_string(m_cbCardCount[chair]));
    Show(SeatPart(view, "num_cardleft"), has);
    Show(SeatPart(view, "cardback"), has);
}

void GameScene::ShowFriendCards() {
    // An empty list still lays the row, with no cards, so that cards shown earlier disappear.
    if (m_cbFriendCount == 0) {
        m_Friend.SetCardDate(nullptr, 0, sft::CardRow::kOther);
        return;
    }
    m_Friend.SetCardDate(m_cbFriendCards, m_cbFriendCount, sft::CardRow::kOther);
    m_Friend.ShowEachSameCardCount();
}

// Takes one play from the server: it is laid and sounded, its cards leave the player's hand, and
// then the turn moves on. The order matters, since several steps read the state from before the
// play and others the state after it.
void GameScene::OnSubOutCard(const std::uint8_t* data, std::uint16_t size) {
    CMD_S_OutCard msg;
    if (!ReadOutCard(data, size, msg)) return;
    const std::uint16_t who = msg.wOutCardUser;
    // Read now, because the table's cards are replaced by this play further down and
    // PlayOutCardEffect needs the ones it answers.
    const std::uint8_t previousType = m_cbTurnCount > 0 ? CardType(m_cbTurnCards, m_cbTurnCount) : 0;
    const std::uint8_t previousCount = m_cbTurnCount;
    // An empty table means this play opens a trick, so pass signs left from the last one go.
    if (m_cbTurnCount == 0) HidePassSigns();
    // The line is set only for the time LayTablePlay runs and goes back to 0 right after, so that
    // it does not carry over to rows laid later.
    m_nLine = msg.cbLine;
    LayTablePlay(who, msg.cbCardData, msg.cbCardCount, 0, msg.lTribute);
    m_nLine = 0;

    const std::uint8_t type = CardType(msg.cbCardData, msg.cbCardCount);
    PlayOutCardEffect(type, m_GameLogic.GetCardLogicValueExceptJoker(msg.cbCardData, msg.cbCardCount),
                      msg.cbCardCount, GenderOf(who) != 0, previousType, previousCount);
    // The comparison takes in CT_BOMB and each type numbered above it.
    if (type >= CT_BOMB) PlayBombAni(ViewOf(who), msg.cbCardCount);
    ShowPassSign(who, false);
    SetText(Seek("num_turnScore"), std::to_string(msg.lTurnScore));
    ShowFinishers(msg.wFinishCount, msg.wFirstFinish, msg.wSecondFinish);

    // Must come before ShowCardLeft and the test for an empty hand, which both need the count left
    // after this play.
    TakePlayedCards(who, msg.cbCardData, msg.cbCardCount);
    if (IsMyChair(who)) {
        // The own hand is redrawn by the play; its group counts follow a hand laid by count as well.
    } else {
        ShowCardLeft(who);
        if (m_cbCardCount[who] == 0) ShowTrusteeSign(who, false);
    }
    // The partner's cards are on show only once the own hand is empty. Their plays are then taken
    // out of that row too, which is now ordered by count instead of by value.
    if (m_cbHandCount == 0 && who == m_wFriendChair && m_cbFriendCount > 0) {
        m_cbFriendCount = RemovePlayed(msg.cbCardData, msg.cbCardCount, m_cbFriendCards, m_cbFriendCount);
        SortByCount(m_cbFriendCards, m_cbFriendCount);
        ShowFriendCards();
    }

    // From here m_wCurrentUser is the next player and the table holds the new play; the branches
    // below and FillHints depend on both.
    TakeTablePlay(msg.wCurrentUser, msg.cbCardData, msg.cbCardCount, msg.cbClockSeconds);

    gx::Node* shot = Seek("Btns_CardShot");
    // When the turn comes back to the player who has just played, that player leads again. A
    // leader has nothing to pass on, so the pass button is disabled.
    if (m_wCurrentUser == who) {
        LeadAgain();
        if (IsMyChair(who)) {
            if (IsLookon()) {
                Show(shot, false);
            } else {
                ShowPassSign(who, false);
                Show(shot, true);
                SetEnabled(Seek(shot, "btn_pass"), false);
            }
        }
        return;
    }
    // The next player's earlier play is taken off the table before they act.
    ClearOutRow(m_wCurrentUser);
    if (IsMyChair(m_wCurrentUser)) {
        VerdictOutCard();
        if (IsLookon()) {
            Show(shot, false);
        } else {
            ShowPassSign(m_wCurrentUser, false);
            Show(shot, true);
            SetEnabled(Seek(shot, "btn_pass"), true);
            // A watcher gets no hints, as they cannot play.
            FillHints();
        }
    }
}

void GameScene::OnSubPassCard(const std::uint8_t* data, std::uint16_t size) {
    CMD_S_PassCard msg;
    if (!ReadPassCard(data, size, msg)) return;
    // Comes first because it moves the turn: the test of the own turn below reads m_wCurrentUser.
    TakePass(msg.wPassCardUser, msg.wCurrentUser);
    if (IsMyChair(msg.wPassCardUser)) Show(Seek("Btns_CardShot"), false);
    if (msg.bTurnOver) {
        SetText(Seek("num_turnScore"), std::to_string(msg.lTurnScore));
        CloseTrick(msg.lTurnScore);
        Show(SeatPart(0, "icon_pass"), false);
        // CloseTrick shows the turn score, which this table keeps hidden.
        Show(Seek("nodeTurnScore"), false);
    }
    if (IsMyChair(m_wCurrentUser)) {
        ShowPassSign(m_wCurrentUser, false);
        // After a closed trick the argument is false, since the next player leads and has no play
        // to answer.
        OfferOwnTurn(!msg.bTurnOver);
    }
    StartTurnClock(msg.cbClockSeconds);
}

// A seat without a player is skipped and keeps its text, so ResetGameUIExtra has to blank the
// names between deals.
void GameScene::WriteBombNames() {
    for (std::uint16_t c = 0; c < kChairs; ++c)
        if (const tagUserInfo* user = TableUser(c))
            SetText(Seek(m_pBombBoard, Numbered("nickname%d", c).c_str()), user->szNickName);
}

// Fills the whole board, then repeats the own chair's nine counts in the separate own row. Without
// a chair at the table that row shows zeros.
void GameScene::WriteBombCounts(const std::int32_t (&counts)[kChairs][kLines]) {
    for (int c = 0; c < kChairs; ++c)
        for (int l = 0; l < kLines; ++l)
            SetText(m_pBombCount[c][l], std::to_string(counts[c][l]));
    const std::uint16_t me = GetMeChairID();
    for (int l = 0; l < kLines; ++l)
        SetText(m_pOwnBombCount[l], std::to_string(me < kChairs ? counts[me][l] : 0));
}

void GameScene::OnSubDispatchCard(const std::uint8_t* data, std::uint16_t size) {
    CMD_S_DispatchCard msg;
    if (!ReadDispatchCard(data, size, msg)) return;
    const std::uint16_t me = GetMeChairID();
    // Without a chair of one's own there is no hand to pass, so null goes in. If BeginDeal
    // refuses, neither the deck nor the hand animation starts.
    if (!BeginDeal(msg.wCurrentUser, msg.cbCardCount, me < kChairs ? msg.cbHandCard[me] : nullptr)) return;
    WriteBombNames();
    for (int v = 0; v < kViews; ++v)
        SetText(SeatPart(v, "gxnum"), "0");
    // BeginDeal has to come first: the deck's first tick runs inside this call and stops the deck
    // at once unless the local phase is already dealing.
    SetDispatchCards(msg.cbTurnedCard, msg.nDeckPosition);
    StartHandDealing();
}

// Lays the 108 cards of the deck in a row, with one of them face up, and starts dealing them from
// the current player's chair.
void GameScene::SetDispatchCards(std::uint8_t turnedCard, int position) {
    StopDeck();
    m_nTurnedPosition = position;
    m_cbTurnedCard = turnedCard;
    m_wDealChair = m_wCurrentUser;
    m_nNextDeckCard = 0;
    gx::Node* board = m_pDeckBoard;
    if (!board) return;
    board->setVisible(true);
    const gx::Size size = board->getContentSize();
    // The 108 cards leave 107 gaps. A board 1141 wide gives (1141 - 71) / 107 = 10 between
    // neighbours.
    const float spacing = (size.width - 71.f) / 107.f;
    // The cards are added from last to first, so card 0, the first to be dealt, lies on top. Each
    // index also becomes the card's tag, by which DealDeckTick and StopDeck find it.
    for (int i = kDeckCards - 1; i >= 0; --i) {
        gx::Node* card = nullptr;
        // A turned card of 0 means none, and then the whole deck shows backs.
        if (i != position || turnedCard == 0) {
            card = Poker::CreateBack();
        } else if (PokerSub* turned = PokerSub::CreateCard(0, false)) {
            turned->SetCardData(turnedCard);
            card = turned;
        }
        if (!card) continue;
        card->setScale(0.5f);
        card->setAnchorPoint(gx::Vec2(0.5f, 0.5f));
        // Card 107 lies at 0 and card 0 at the far end. Cards dealt before the turned one move 15
        // further, which opens a gap beside it: with a spacing of 10 and position 20, card 19 is
        // at 895 and card 20 at 870.
        float x = (107 - i) * spacing;
        if (i < position) x += 15.f;
        card->setPosition(gx::Vec2(x, size.height / 2));
        board->addChild(card, 0, i);
    }
    PlayCommon("dispathCard.mp3");
    // A card leaves the deck, then the deal waits its step.
    schedule([this](float) { DealDeckTick(); }, std::max(0.f, m_Config.fDeckStepSeconds), kDeckKey);
    DealDeckTick();
}

// Lays one small face-up card at a seat's mark. The tag allows one card of each kind, so a new one
// replaces the old; a card of 0 or a missing mark returns earlier and leaves the old one in place.
void GameScene::PlaceCardAt(std::uint8_t card, int view, float dx, int tag, int z) {
    gx::Node* boards = Seek("Panel_CardBoards");
    gx::Node* at = Seek(boards, Numbered("FirstOut%d", view).c_str());
    if (!boards || !at || card == 0) return;
    boards->removeChildByTag(tag);
    PokerSub* sprite = PokerSub::CreateCard(card, false);
    if (!sprite) return;
    sprite->SetCardData(card);
    sprite->setScale(0.35f);
    sprite->setAnchorPoint(gx::Vec2(0.5f, 0.5f));
    sprite->setPosition(at->getPosition() + gx::Vec2(dx, 0.f));
    boards->addChild(sprite, z, tag);
}

// Sends one card from the deck to the seat whose turn it is to receive, then moves on to the next
// seat. It runs once directly and then from the timer.
void GameScene::DealDeckTick() {
    // Leaving the dealing phase clears the rest of the deck instead of letting it go on over the
    // play.
    if (m_nLocalPhase != sft::kPhaseDealing || m_nNextDeckCard >= kDeckCards) {
        StopDeck();
        return;
    }
    gx::Node* board = m_pDeckBoard;
    gx::Node* card = board ? board->getChildByTag(m_nNextDeckCard) : nullptr;
    const int view = ViewOf(m_wDealChair);
    gx::Node* target = view >= 0 && view < kViews ? m_pDeckTarget[view] : nullptr;
    const bool turned = m_nNextDeckCard == m_nTurnedPosition;
    // The turned card's copy shows at the leader's mark once the card has arrived at its seat.
    auto placeTurned = [this]() { PlaceCardAt(m_cbTurnedCard, ViewOf(m_wCurrentUser), 0.f, kTurnedTag, 1); };
    if (card && target) {
        card->runAction(gx::Sequence::create(gx::MoveTo::create(m_Config.fFlySeconds, target->getPosition()),
                                             turned ? gx::CallFunc::create(placeTurned) : nullptr,
                                             gx::RemoveSelf::create(), nullptr));
    } else {
        // With no mark to fly to, the card simply goes, but the turned card's copy must still
        // appear.
        if (card) card->removeFromParent();
        if (turned) placeTurned();
    }
    // Adding 3 modulo 4 steps back one chair: 0, 3, 2, 1 and then 0 again. The 108 cards thus come
    // to 27 for each seat.
    if (m_wDealChair < kChairs) m_wDealChair = static_cast<std::uint16_t>((m_wDealChair + 3) % kChairs);
    // Only the timer ends after the last card. StopDeck here would remove that card and hide the
    // board while it is still flying.
    if (++m_nNextDeckCard >= kDeckCards) unschedule(kDeckKey);
}

void GameScene::StopDeck() {
    unschedule(kDeckKey);
    gx::Node* board = m_pDeckBoard;
    if (!board) return;
    // The tags are the deck indexes, so 0 to 107 reaches whatever is left, in flight or not.
    for (int i = 0; i < kDeckCards; ++i)
        board->removeChildByTag(i);
    board->setVisible(false);
}

// Ends the deal and opens play. The remaining deck is cleared, each seat shows its count, and a
// player, unlike a watcher, gets a hand that can be touched and sorted.
void GameScene::OnSubFirstOutCard(const std::uint8_t* data, std::uint16_t size) {
    CMD_S_FirstOutCard msg;
    if (!ReadFirstOutCard(data, size, msg)) return;
    const bool looker = IsLookon();
    PrepareTrickPlay();
    StopDeck();
    for (std::uint16_t c = 0; c < kChairs; ++c)
        ShowCardLeft(c);
    gx::Node* shot = Seek("Btns_CardShot");
    if (IsMyChair(m_wCurrentUser)) {
        Show(shot, !looker);
        // Passing needs a play to answer, so the leader starts with the button disabled.
        SetEnabled(Seek(shot, "btn_pass"), m_cbTurnCount > 0);
        SetEnabled(Seek(shot, "btn_out"), false);
    }
    if (!looker) {
        SetShotTouchable(true);
        // Runs the same command as the sort button, so the hand starts out sorted by value.
        onButtonCmd(CMD_SORT_VALUE);
        m_Hand.StretchCards();
        Show(Seek("Btns_CardSort"), true);
    }
    if (IsMyChair(m_wCurrentUser)) FillHints();
    StartTurnClock(msg.cbClockSeconds);
    // The hints hold card bytes and not positions in the hand, so sorting after FillHints does not
    // spoil them.
    SortByValue(m_cbHandCards, m_cbHandCount);
}

// Shows the second copy of the turned card. If both chairs are 2, it goes 30 beside chair 2's
// mark, next to the turned card; with chairs 2 and 0 it goes straight on chair 0's mark.
void GameScene::OnSubOtherSameCard(const std::uint8_t* data, std::uint16_t size) {
    CMD_S_OtherSameCard msg;
    if (!ReadOtherSameCard(data, size, msg)) return;
    m_nOtherSameA = msg.nChairA;
    m_nOtherSameB = msg.nChairB;
    // A chair of none shows no copy, but the turned card of the deal still goes after the seconds.
    if (msg.nChairA == -1 || msg.nChairB == -1)
        ;
    else if (msg.nChairA == msg.nChairB)
        PlaceCardAt(msg.cbCard, ViewOf(static_cast<std::uint16_t>(msg.nChairA)), 30.f, kOtherSameTag, kDeckZ);
    else
        PlaceCardAt(msg.cbCard, ViewOf(static_cast<std::uint16_t>(msg.nChairB)), 0.f, kOtherSameTag, kDeckZ);
    scheduleOnce(
        [this](float) {
            if (gx::Node* boards = Seek("Panel_CardBoards")) {
                boards->removeChildByTag(kOtherSameTag);
                boards->removeChildByTag(kTurnedTag);
            }
        },
        static_cast<float>(msg.nSeconds), kOtherSameKey);
}

// Floats each seated player's amount over their seat: 5 shows as "+5" in the first colour, while 0
// and -5 are written without a plus in the second.
void GameScene::PlayAddNum(const std::int32_t (&amounts)[kChairs]) {
    for (std::uint16_t c = 0; c < kChairs; ++c) {
        if (!TableUser(c)) continue;
        gx::Node* bonus = SeatPart(ViewOf(c), "bomb_bonus");
        if (!bonus) continue;
        const long long v = amounts[c];
        // A number still moving from the last message is stopped first; otherwise its final hide
        // could cut off the new one.
        bonus->stopAllActions();
        SetText(bonus, v >= 1 ? "+" + std::to_string(v) : std::to_string(v));
        SetTextColor(bonus, v >= 1 ? gx::Color3B(234, 77, 62) : gx::Color3B(23, 192, 159));
        bonus->setScale(1.f);
        bonus->setVisible(true);
        // The number grows, holds and shrinks over 0.2 + 0.3 + 0.8 = 1.3 seconds and then hides.
        bonus->runAction(gx::Sequence::create(gx::ScaleTo::create(0.2f, 3.f), gx::DelayTime::create(0.3f),
                                              gx::ScaleTo::create(0.8f, 1.f), gx::Hide::create(), nullptr));
    }
}

void GameScene::OnSubCheckSome(const std::uint8_t* data, std::uint16_t size) {
    CMD_S_CheckSome msg;
    if (!ReadCheckSome(data, size, msg) || !msg.bFlag) return;
    // Four zeros show nothing, but one amount other than zero makes each seated player's number
    // appear, zeros included.
    if (std::any_of(std::begin(msg.lAmount), std::end(msg.lAmount), [](std::int32_t v) { return v != 0; }))
        PlayAddNum(msg.lAmount);
}

void GameScene::OnSubFriedCards(const std::uint8_t* data, std::uint16_t size) {
    CMD_S_FriedCards msg;
    if (!ReadFriedCards(data, size, msg)) return;
    std::memset(m_cbFriendCards, 0, sizeof m_cbFriendCards);
    std::memcpy(m_cbFriendCards, msg.cbCards, msg.cbCount);
    m_cbFriendCount = msg.cbCount;
    // OnSubOutCard compares later players with this chair to know whose plays to take out of the
    // row.
    m_wFriendChair = msg.wChairID;
    SortByValue(m_cbFriendCards, m_cbFriendCount);
    ShowFriendCards();
}

void GameScene::OnSubBombCount(const std::uint8_t* data, std::uint16_t size) {
    CMD_S_BombCount msg;
    if (ReadBombCount(data, size, msg)) WriteBombCounts(msg.nCount);
}

// ---------------------------------------------------------------------------------------------------
// Touch selection

void GameScene::ShotSameCards(std::uint8_t face, int m) {
    // Cards raised by hand are left as they are. Otherwise the first m cards of the face go up, so
    // m = 2 with four such cards raises two.
    if (m_Hand.HasRaised()) return;
    for (int i = 0; i < m_Hand.m_cbCardCount && m > 0; ++i)
        if (PokerSub* card = m_Hand.Card(i); card && Face(m_Hand.m_cbCardData[i]) == face) {
            card->shot(true, true);
            --m;
        }
}

// Lowers the whole hand and then raises one card for each listed one, matched by value. With a
// null list the hand is just lowered.
void GameScene::SetShootCardEx(const std::uint8_t* cards, std::uint8_t count, bool animate) {
    for (int i = 0; i < m_Hand.m_cbCardCount; ++i)
        if (PokerSub* card = m_Hand.Card(i)) card->shot(false, animate);
    for (int k = 0; cards && k < count; ++k) {
        const std::uint8_t value = CardValue(cards[k]);
        for (int i = 0; i < m_Hand.m_cbCardCount; ++i) {
            PokerSub* card = m_Hand.Card(i);
            // Skipping cards already up makes each listed card take its own: a value listed twice
            // raises two cards, not the same one twice.
            if (card && !card->m_bShoot && CardValue(m_Hand.m_cbCardData[i]) == value) {
                card->shot(true, animate);
                break;
            }
        }
    }
}

// Turns a sweep of touched cards into a likely play on the own turn. The array picked holds
// positions in the hand and must have at least one entry, because the first is read before count
// is looked at.
void GameScene::ExpandSelection(const int* picked, int count) {
    if (m_Hand.HasRaised() || !IsMyChair(m_wCurrentUser)) return;
    const std::uint8_t first = m_Hand.m_cbCardData[picked[0]];
    const std::uint8_t face = Face(first);
    bool oneFace = true;
    for (int k = 1; k < count; ++k)
        oneFace = oneFace && Face(m_Hand.m_cbCardData[picked[k]]) == face;
    const std::uint8_t tableType = m_cbTurnCount > 0 ? CardType(m_cbTurnCards, m_cbTurnCount) : 0;

    if (oneFace) {
        const int same = m_Hand.GetSameCount(face);
        int raise = 0;
        // Against a single, pair or three, a group of up to three equal faces goes up if its value
        // is higher. The table's type number serves as the number of cards to raise.
        if (m_cbTurnCount > 0 && tableType >= CT_SINGLE && tableType <= CT_THREE && same <= 3) {
            if (m_GameLogic.GetCardLogicValueExceptJoker(m_cbTurnCards, m_cbTurnCount) < CardValue(first))
                raise = tableType;
        } else if (same >= 4) {
            // Four or more equal cards are offered against an empty table, types up to 7 and
            // weaker bombs. Five cards beat a bomb of four by count; against a bomb of five the
            // value decides.
            const bool beats =
                m_cbTurnCount == 0 || tableType <= 7 ||
                (tableType == CT_BOMB &&
                 (m_cbTurnCount < same ||
                  (m_cbTurnCount == same &&
                   m_GameLogic.GetCardLogicValueExceptJoker(m_cbTurnCards, m_cbTurnCount) < CardValue(first))));
            if (beats) raise = same;
        } else if (m_cbTurnCount == 0 && same >= 2) {
            // On a free lead a pair or three goes up whole, while a lone card leaves raise at 0.
            raise = same;
        }
        // If nothing fits, the selection stays as the player made it.
        if (raise > 0) {
            m_Hand.UnSelecteAllCard();
            ShotSameCards(face, raise);
        }
        return;
    }
    // A sweep over different faces is looked at only from five cards up.
    if (count <= 4) return;
    std::uint8_t selected[kHandCards] = {};
    const int n = std::min(count, kHandCards);
    for (int k = 0; k < n; ++k)
        selected[k] = m_Hand.m_cbCardData[picked[k]];
    std::uint8_t fetched[kHandCards] = {};
    std::uint8_t fetchedCount = 0;
    m_GameLogic.SmartFetchCards(selected, static_cast<std::uint8_t>(n), m_cbTurnCards, m_cbTurnCount, tableType,
                                fetched, fetchedCount);
    for (int f = 0; f < fetchedCount && f < kHandCards; ++f) {
        const std::uint8_t value = CardValue(fetched[f]);
        for (int k = 0; k < n; ++k) {
            PokerSub* card = m_Hand.Card(picked[k]);
            // A card that has been raised is deselected at once and so cannot be matched again;
            // two fetched cards of equal value therefore raise two different cards.
            if (card && card->m_bSelect && CardValue(m_Hand.m_cbCardData[picked[k]]) == value) {
                card->shot(true, true);
                card->selecte(false);
                break;
            }
        }
    }
    m_Hand.UnSelecteAllCard();
}

void GameScene::AfterTouchToggle() {
    // On the own turn an empty hint list means that nothing beats the table, so touching a card
    // counts as a pass.
    if (IsMyChair(m_wCurrentUser) && m_Hints.cbSearchCount == 0) {
        onButtonCmd(CMD_PASS);
        VerdictOutCard();
    }
    Show(Seek("CentreBG"), false);
}

// ---------------------------------------------------------------------------------------------------
// Result panel

void GameScene::OnSubGameConclude(const std::uint8_t* data, std::uint16_t size) {
    CMD_S_GameConclude msg;
    if (!ReadGameConclude(data, size, msg)) return;
    // The deal is closed before the remaining hands are laid out, and the buttons for playing go
    // with it.
    CloseDeal();
    m_cbGameStatus = sft::kStatusFree;
    Show(Seek("Btns_CardShot"), false);
    Show(Seek("Btns_CardSort"), false);
    std::memcpy(m_cbLeftCount, msg.cbLeftCount, sizeof m_cbLeftCount);
    std::memcpy(m_cbLeftCards, msg.cbLeftCards, sizeof m_cbLeftCards);
    UpdateGongXian(msg.lTribute);
    for (std::uint16_t c = 0; c < kChairs; ++c) {
        ClearOutRow(c);
        Show(SeatPart(c, "icon_pass"), false);
        SortByValue(m_cbLeftCards[c], m_cbLeftCount[c]);
        // The own cards are still in the hand row, so they are only raised. The others' remaining
        // cards are laid face up in their out rows first.
        if (IsMyChair(c)) {
            SetShootCardEx(msg.cbShootCards[c], msg.cbShootCount[c], true);
        } else if (const int view = ViewOf(c); view >= 0) {
            m_Out[view].SetCardDate(m_cbLeftCards[c], m_cbLeftCount[c], sft::CardRow::kOut, 0);
            m_Out[view].SetShootCard(msg.cbShootCards[c], msg.cbShootCount[c], true);
        }
    }
    ShowResult(msg);
    if (m_pFrame) m_pFrame->updateGameEnd();
    m_bGameEnded = true;
}

// Fills the panel while it is hidden and opens it after the configured delay. Rows follow the
// finishing order, not the chairs.
void GameScene::ShowResult(const CMD_S_GameConclude& r) {
    gx::Node* panel = Seek(Settings().resultPanel);
    const bool friendRoom = ShowBaseScore(panel, r.lBaseScore);
    const std::uint16_t me = GetMeChairID();
    // Partners sit two chairs apart and so share odd or even. Chair 1 with winner 3 gives 1 ^ 3 =
    // 2, low bit 0, a win; chair 0 with winner 3 gives 3, low bit 1, a loss.
    const bool lost = ((me ^ r.cbWinChair) & 1) != 0;
    // The result type counts from 0 and the pictures from 1, so type 0 of a win takes
    // win_type1.png.
    SetPicture(Seek(panel, "icon_restype"),
               Res(Numbered(lost ? "lose_type%d.png" : "win_type%d.png", r.cbResultType + 1)));
    const tagUserInfo* mine = Global().GetMyUserInfo();
    for (int place = 0; place < kChairs; ++place) {
        const std::uint16_t chair = r.wFinishOrder[place];
        const tagUserInfo* user = TableUser(chair);
        gx::Node* row = Seek(panel, Numbered("player%d", place).c_str());
        // A place whose row is not shown is skipped before user and chair are used below.
        if (!ShowResultRow(row, user, {"num_GameScore", "num_GongXian", "num_Gold"})) continue;
        gx::Node* order = Seek(row, "img_order");
        SetPicture(order, Res(Numbered("icon_order%d.png", place + 1)));
        // For result type 2 the third and fourth places show no order picture.
        Show(order, !(r.cbResultType == 2 && place >= 2));
        SetText(Seek(row, "text_nick"), user->szNickName);
        SetText(Seek(row, "num_GameScore"), Plus(r.lGameScore[chair]));
        SetText(Seek(row, "num_GongXian"), Plus(r.lTribute[chair]));
        SetText(Seek(row, "num_Gold"), Plus(r.lGold[chair]));
        const bool own = mine && user->dwUserID == mine->dwUserID;
        const gx::Color3B colour = own ? gx::Color3B(255, 0, 0) : gx::Color3B(255, 255, 255);
        for (const char* text : {"text_nick", "num_GameScore", "num_GongXian", "num_Gold"})
            SetTextColor(Seek(row, text), colour);
    }
    PlayCommon(lost ? "gamefail.mp3" : "gamewin.mp3");
    Show(Seek(panel, "btn_exit_change"), !friendRoom);
    Show(Seek(panel, "btn_share"), friendRoom);
    if (friendRoom) ShowRoomCoins(r.lRoomScore);

    Show(panel, false);
    const float delay = m_Config.fResultDelay;
    if (m_pLayout) {
        // A showing still pending is dropped first, so that only one is ever waiting under this
        // tag.
        m_pLayout->stopActionByTag(kResultShowTag);
        auto* show = gx::Sequence::create(gx::DelayTime::create(delay), gx::CallFunc::create([this]() {
                                                    Show(Seek(Settings().resultPanel), true);
                                                }),
                                                nullptr);
        show->setTag(kResultShowTag);
        m_pLayout->runAction(show);
    }
    // The count includes the wait before the panel opens and loses its fraction: a delay of 3.5
    // gives 18.
    m_nResultCountdown = m_nReadyCountdown = static_cast<int>(delay + 15.f);
    OpenResultClock();
}

void GameScene::OnGameButton(int command) {
    switch (command) {
    case CMD_EXIT_CHANGE:
        if (IsLookon() || !m_pFrame) return;
        Show(Seek(Settings().resultPanel), false);
        KillGameClock();
        ResetGameUI();
        ResetGameDate();
        // The other seats are cleared as though their players had left, before the request for a
        // new seat goes out. The own seat stays.
        for (std::uint16_t c = 0; c < kChairs; ++c)
            if (!IsMyChair(c)) EventUserLeave(c);
        for (int v = 0; v < kViews; ++v)
            SetText(SeatPart(v, "gxnum"), "0");
        m_pFrame->SendSitDown(0xFFFF, 0xFFFF, nullptr);
        m_pFrame->SendReady();
        break;
    case CMD_SHARE:
        if (!IsLookon() && m_pFrame) m_pFrame->Share();
        break;
    case CMD_BOMB_BOARD: Show(Seek("CentreBG"), true); break;
    case CMD_BOMB_BOARD_CLOSE: Show(Seek("CentreBG"), false); break;
    default: break;
    }
}

// ---------------------------------------------------------------------------------------------------
// Entry and reconnection

bool GameScene::OnSocketSubGameScene(std::uint8_t cbGameStatus, bool bLookonUser, void* pData,
                                     std::uint16_t wSize) {
    // Each way out of this method returns true, also when the record is refused.
    if (!EnterRunningGame(cbGameStatus, bLookonUser, pData, wSize)) return true;
    CMD_S_StatusPlay s;
    if (!ReadStatusPlay(pData, wSize, s)) return true;
    const std::uint16_t me = GetMeChairID();
    const std::uint8_t own = me < kChairs ? s.cbCardCount[me] : 0;
    // The own count limits how many bytes of the row are checked as cards, since the rest of the
    // 27 carries none.
    if (!TakeOwnRow(s.cbHandCards, sizeof s.cbHandCards, CardsOk(s.cbHandCards, own), bLookonUser)) return true;
    // The partner sits opposite: chair 1 gives 3, and chair 3 gives (3 + 2) % 4 = 1.
    const std::uint16_t partner = me < kChairs ? static_cast<std::uint16_t>((me + 2) % kChairs) : kNoChair;
    // The partner's cards count only once the own hand is empty; until then the count is 0 and the
    // bytes sent for them are ignored.
    const std::uint8_t friendCount = partner < kChairs && own == 0 ? s.cbCardCount[partner] : 0;
    if (!CardsOk(s.cbFriendCards, friendCount)) return true;

    // The checks of the record stand above this line, so a refused one does not clear the table
    // and leave it half built.
    LayTableAnew();
    RestoreTurnState(bLookonUser, s.wCurrentUser, s.cbClockSeconds, s.cbTurnCount, s.cbTurnCards, s.cbCardCount);
    WriteBombNames();
    UpdateGongXian(s.lTribute);
    WriteBombCounts(s.nBombCount);
    RestoreSeatSigns(s.cbTrustee, s.lRoomScore, bLookonUser);
    for (std::uint16_t c = 0; c < kChairs; ++c)
        if (!IsMyChair(c)) ShowCardLeft(c);

    // With a hand to restore it is laid and sorted. Otherwise the partner's cards take its place,
    // as OnSubFriedCards does during play.
    if (RestoreOwnHand(s.cbHandCards, own, bLookonUser)) {
        onButtonCmd(CMD_SORT_VALUE);
    } else if (partner < kChairs) {
        m_wFriendChair = partner;
        m_cbFriendCount = friendCount;
        std::memset(m_cbFriendCards, 0, sizeof m_cbFriendCards);
        std::memcpy(m_cbFriendCards, s.cbFriendCards, friendCount);
        SortByValue(m_cbFriendCards, m_cbFriendCount);
        ShowFriendCards();
    }
    RestoreTablePlay(s.wTurnUser, s.cbTurnCards, s.cbTurnCount);
    // Only stage 5 picks the turn up again. The first argument is true when cards on the table
    // wait for an answer.
    if (s.nPlayStage == 5) ResumeTurn(m_cbTurnCount > 0, bLookonUser);
    return true;
}

} // namespace CSSK
