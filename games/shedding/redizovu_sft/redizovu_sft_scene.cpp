/*
 * Turns table messages and button commands into what the player sees and hears during a deal. A
 * dispatch record starts the deck animation, the first-out record ends it and opens play, out and
 * pass records then move the turn, and the conclude record fills the result panel. Handlers read
 * the record first and drop a refused one; the conclude handler instead closes the deal before
 * reading. The per-trick sound counters are cleared when a new turn opens, on a table reset and on
 * reconnection. Steps shared with the base table run in a fixed order, since later lines read the
 * turn, counts and hand after them.
 */
#include "games/shedding/redizovu_sft/redizovu_sft_scene.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/state/global.h"
#include "core/util/text_util.h"
#include "engine/actions.h"
#include "engine/random.h"
#include "engine/widgets/widget.h"

namespace DYSFT {
namespace {

// One key for schedule and unschedule, so starting a new deck run or stopping the game ends the
// old timer.
constexpr const char* kDeckKey = "dysft_deck";

// Six times in ten.
bool Often() { return gx::lrand48() % 10 > 3; }

// Looks for a 5, 10 or 13 by the low nibble. Bytes from 0x40 up are left out first: 0x1D gives
// face 13 and counts, while 0x4A would give 10 but does not.
bool HasScoreCard(const std::uint8_t* cards, std::uint8_t count) {
    for (std::uint8_t i = 0; i < count; ++i) {
        const std::uint8_t face = cards[i] & 0x0F;
        if (cards[i] < 0x40 && (face == 5 || face == 10 || face == 13)) return true;
    }
    return false;
}

} // namespace

GameScene::GameScene()
    : GameTable(sft::TableSettings{"Game/RediZovu_SFT/", "Game/RediZovu_SFT/RediZovu_SFT.csb",
                                   &Rules::LogicValue, RowRules()}) {}

// The buttons are looked up inside the result panel, and their codes come back through
// OnGameButton.
void GameScene::InitGameUI() {
    gx::Node* result = Seek("Panel_Result2");
    SetCMDToButtonByName("btn_exit_change", CMD_EXIT_CHANGE, result);
    SetCMDToButtonByName("btn_share", CMD_SHARE, result);
}

// Stops only the timer. The deck sprites stay on the board until StopDeck removes them.
void GameScene::StopGameSteps() { unschedule(kDeckKey); }

void GameScene::ResetGameDateExtra() {
    m_nBombCount = 0;
    m_bOrdinarySeen = false;
    m_nScoreCardPlays = 0;
}

// The first-finisher score is never shown here, but the table reset writes its digits back to 0 as it
// hides the layer.
void GameScene::ResetGameUIExtra() {
    // StopDeck clears the board of deck cards only. The copy of the drawn card hangs on
    // Panel_CardBoards, so it needs its own removal.
    StopDeck();
    if (gx::Node* boards = Seek("Panel_CardBoards")) boards->removeChildByTag(kFirstOutTag);
    gx::Node* first = Seek("layer_firstscore");
    for (int i = 0; i < 3; ++i)
        SetText(Seek(first, Numbered("num_firstscore%d", i).c_str()), "0");
}

// Returns 0 for any play below CT_BOMB, and the bomb's line otherwise.
int GameScene::BadgeLine(const std::uint8_t* cards, std::uint8_t count) const {
    return m_GameLogic.GetCardType(cards, count) >= CT_BOMB ? m_GameLogic.GetLineBomb(cards, count) : 0;
}

// ---------------------------------------------------------------------------------------------------
// The out button

bool GameScene::MayPlay(const std::uint8_t* raised, std::uint8_t n) const {
    // Reads raised[0], so the caller must pass at least one card. This first test applies to a
    // lead as well as to a reply; the tests against the table play follow only when there is one.
    if (!m_GameLogic.SearchSameCardCount(m_cbHandCards, m_cbHandCount, raised[0], n)) return false;
    if (m_cbTurnCount == 0) return true;
    return m_GameLogic.CanBreakUp(m_cbHandCards, m_cbHandCount, m_cbTurnCards, m_cbTurnCount, raised, n) &&
           m_GameLogic.CompareCard(m_cbTurnCards, raised, m_cbTurnCount, n);
}

// When passing is allowed and the hint search found nothing, touching the hand counts as a pass.
// Both conditions matter: without the first, a leader with no hints would send a pass.
void GameScene::BeforeTouchSelect() {
    if (m_bMayPass && m_Hints.cbSearchCount == 0) onButtonCmd(CMD_PASS);
}

// Widens a touch to whole groups of one face. The entries of picked are positions in the hand row,
// and count must be at least 1 because picked[0] is read at once.
void GameScene::ExpandSelection(const int* picked, int count) {
    const std::uint8_t face = m_Hand.m_cbCardData[picked[0]] & 0x0F;
    bool oneFace = true;
    for (int k = 1; k < count; ++k)
        oneFace = oneFace && (m_Hand.m_cbCardData[picked[k]] & 0x0F) == face;
    // With cards already raised, only a group of four or more of one face is widened; a pair or
    // triple stays as touched. The loop marks the cards itself because SelectSameCards does
    // nothing while a card is raised.
    if (m_Hand.HasRaised()) {
        if (oneFace && m_Hand.GetSameCount(face) > 3)
            for (int i = 0; i < m_Hand.m_cbCardCount; ++i)
                if (sft::CardSprite* card = m_Hand.Card(i); card && (m_Hand.m_cbCardData[i] & 0x0F) == face)
                    card->selecte(true);
        return;
    }
    if (oneFace || count == 1) m_Hand.SelectSameCards(face);
}

// ---------------------------------------------------------------------------------------------------
// Messages

void GameScene::PlayOutCardSound(std::uint16_t chair, std::uint8_t type, const std::uint8_t* cards,
                                 std::uint8_t count) {
    const std::uint8_t gender = GenderOf(chair);
    // The counter moves only for plays holding a scoring card, because the left side is tested
    // first. Exactly the second such play of a trick gets this voice in place of the sound for its
    // type; the third falls through to the branches below.
    if (HasScoreCard(cards, count) && ++m_nScoreCardPlays == 2) {
        PlayVoice(gender, Numbered("scorecard%d.mp3", static_cast<int>(gx::lrand48() % 2)));
    } else if (type >= CT_SINGLE && type <= CT_THREE) {
        // The first ordinary play of a trick is always voiced by value. Later ones have a six in
        // ten chance of the common sound instead.
        if (m_bOrdinarySeen && Often()) {
            PlayCommon(Numbered("outCard%d.mp3", static_cast<int>(gx::lrand48() % 2)));
        } else {
            int value = m_GameLogic.GetCardLogicValue(cards[0]);
            // Triples valued 16 or more share one recording, so a value of 17 plays three_16.mp3.
            if (type == CT_THREE && value >= 16) value = 16;
            // Indexed by type, so CT_SINGLE, the pair type and CT_THREE must stay 1, 2 and 3. The
            // empty first entry only fills slot 0.
            static const char* const kPattern[] = {"", "single_%d.mp3", "double_%d.mp3", "three_%d.mp3"};
            PlayVoice(gender, Numbered(kPattern[type], value));
        }
    } else if (type == CT_BOMB) {
        if (m_nBombCount > 0 && Often())
            PlayCommon("bomb.mp3");
        else
            PlayVoice(gender, Numbered("bomb_%d.mp3", static_cast<int>(gx::lrand48() % 2) + 1));
    } else if (type >= CT_FOUR_SMALL_JOKERS) {
        if (m_nBombCount > 0 && Often())
            PlayCommon("bomb.mp3");
        else
            PlayVoice(gender, "jokerbomb.mp3");
    }
    // Updated after the sound is chosen, so the first bomb or ordinary play of a trick still sees
    // the old state and gets its voice. A type below CT_SINGLE changes neither.
    if (type > CT_THREE)
        ++m_nBombCount;
    else if (type >= CT_SINGLE)
        m_bOrdinarySeen = true;
}

void GameScene::PlayPassSound(std::uint8_t gender) {
    if (Often())
        PlayCommon("card_pass.mp3");
    else
        PlayVoice(gender, Numbered("card_pass%d.mp3", static_cast<int>(gx::lrand48() % 2) + 1));
}

// Lays a play on the table, takes the cards from the player's hand and hands the turn on. The
// chair from the record indexes m_cbCardCount, so this depends on ReadOutCard refusing a chair
// outside the table.
void GameScene::OnSubOutCard(const std::uint8_t* data, std::uint16_t size) {
    CMD_S_OutCard msg;
    if (!ReadOutCard(data, size, msg)) return;
    const std::uint16_t who = msg.wOutCardUser;
    const int view = ViewOf(who);
    LayTablePlay(who, msg.cbCardData, msg.cbCardCount, msg.lTribute, msg.lTributeTotal);

    const std::uint8_t type = m_GameLogic.GetCardType(msg.cbCardData, msg.cbCardCount);
    PlayOutCardSound(who, type, msg.cbCardData, msg.cbCardCount);
    if (type == CT_BOMB) PlayBombAni(view, msg.cbCardCount);
    ShowTurnScore(msg.lTurnScore);

    ShowFinishers(msg.wFinishCount, msg.wFirstFinish, msg.wSecondFinish);
    TakePlayedCards(who, msg.cbCardData, msg.cbCardCount);
    // Tested after TakePlayedCards, so the count is what remains after this play. The flag keeps
    // the finish sound to the first player who runs out in a deal.
    if (m_cbCardCount[who] == 0) {
        ShowTrusteeSign(who, false);
        if (!m_bFirstFinish) {
            m_bFirstFinish = true;
            PlayCommon("FirstFinish.mp3");
        }
    }

    TakeTablePlay(msg.wCurrentUser, msg.cbCardData, msg.cbCardCount, msg.cbClockSeconds);

    gx::Node* shot = Seek("Btns_CardShot");
    // The same chair is to move again, so it leads: the pass button is disabled and no hints are
    // filled. m_wCurrentUser is compared only after TakeTablePlay has been given the next chair.
    if (m_wCurrentUser == who) {
        LeadAgain();
        if (IsMyChair(who)) {
            Show(shot, !IsLookon());
            SetEnabled(Seek(shot, "btn_pass"), false);
        }
        return;
    }
    // The next player's earlier play is cleared before that player acts.
    ClearOutRow(m_wCurrentUser);
    if (IsMyChair(m_wCurrentUser)) {
        VerdictOutCard();
        if (IsLookon()) {
            Show(shot, false);
        } else {
            // Only a seated player stores bMayPass, which BeforeTouchSelect later uses to turn a
            // touch into a pass. A spectator sees no buttons.
            Show(shot, true);
            m_bMayPass = msg.bMayPass;
            SetEnabled(Seek(shot, "btn_pass"), msg.bMayPass);
        }
        FillHints();
    }
}

void GameScene::OnSubPassCard(const std::uint8_t* data, std::uint16_t size) {
    CMD_S_PassCard msg;
    if (!ReadPassCard(data, size, msg)) return;
    TakePass(msg.wPassCardUser, msg.wCurrentUser);
    gx::Node* shot = Seek("Btns_CardShot");
    if (IsMyChair(msg.wPassCardUser)) Show(shot, false);
    // The pass ended the trick, so the sound counters start over, the trick is closed with its
    // score and the pass signs go.
    if (msg.bNewTurn) {
        m_nBombCount = 0;
        m_bOrdinarySeen = false;
        m_nScoreCardPlays = 0;
        CloseTrick(msg.lTurnScore);
        HidePassSigns();
    }
    if (IsMyChair(m_wCurrentUser)) {
        // Nobody can pass on a lead, so a new turn forces false whatever the record says.
        if (!IsLookon()) m_bMayPass = !msg.bNewTurn && msg.bMayPass;
        OfferOwnTurn(m_bMayPass);
    }
    StartTurnClock(msg.cbClockSeconds);
}

// Starts a deal. A record that is refused, or that BeginDeal turns down, leaves the members set
// below as they were.
void GameScene::OnSubDispatchCard(const std::uint8_t* data, std::uint16_t size) {
    CMD_S_DispatchCard msg;
    if (!ReadDispatchCard(data, size, msg) || !BeginDeal(msg.wCurrentUser, msg.cbCardCount, msg.cbHandCard))
        return;
    for (int v = 0; v < kViews; ++v)
        SetText(SeatPart(v, "gxnum"), "0");
    m_bMayPass = false;
    // Must be set before SetDispatchCards, which copies it as the first chair to receive a card.
    m_wFirstPlayer = msg.wCurrentUser;
    SetDispatchCards(msg.nDeckPosition, msg.cbDrawnCard);
    StartHandDealing();
    if (IsMyChair(m_wCurrentUser)) FillHints();
}

// Lays the whole deck face down with the drawn card showing, then starts the timer that deals it
// out. The members are set before the board is looked up; without a board no cards are laid and no
// timer runs.
void GameScene::SetDispatchCards(int drawnPosition, std::uint8_t drawnCard) {
    unschedule(kDeckKey);
    gx::Node* board = Seek("board_dispatch");
    m_nDrawnPosition = drawnPosition;
    m_cbDrawnCard = drawnCard;
    m_wDealChair = m_wFirstPlayer;
    m_nNextDeckCard = 0;
    if (!board) return;
    // Each deck card uses its index as tag, so cards left from an earlier run must go before new
    // ones take tags 0 to 215.
    for (int i = 0; i < kDeckCards; ++i)
        board->removeChildByTag(i);
    board->setVisible(true);
    // Two rows of 108 cards run from right to left. With a width of 1141 the step is (1141 - 71) /
    // 107 = 10, so cards 0 and 108 lie at x 1070 and cards 107 and 215 at x 0.
    const float step = (board->getContentSize().width - 71.f) / 107.f;
    for (int i = 0; i < kDeckCards; ++i) {
        sft::CardSprite* card = sft::CardSprite::CreateCard(0, false);
        if (!card) continue;
        if (i == drawnPosition && drawnCard != 0) card->SetCardData(drawnCard);
        card->setScale(0.5f);
        card->setAnchorPoint(gx::Vec2(0.5f, 0.5f));
        const bool second = i >= 108;
        float x = (second ? 215 - i : 107 - i) * step;
        // Cards ahead of the drawn one move 15 to the right, which opens a gap beside it. With
        // step 10 and position 50, card 49 lies at 595 and card 50 at 570.
        if (i < drawnPosition) x += 15.f;
        const float y = second ? card->getContentSize().height / 3.f : 0.f;
        card->setPosition(gx::Vec2(x, y));
        board->addChild(card, 0, i);
    }
    PlayCommon("dispathCard.mp3");
    schedule([this](float) { DealDeckTick(); }, std::max(0.f, m_Config.fDeckStepSeconds), kDeckKey);
}

// Deals one card for each tick, flying it to the seat whose turn it is. If the table has left the
// dealing phase, the rest of the deck is removed at once.
void GameScene::DealDeckTick() {
    if (m_nLocalPhase != sft::kPhaseDealing || m_nNextDeckCard >= kDeckCards) {
        StopDeck();
        return;
    }
    gx::Node* board = Seek("board_dispatch");
    gx::Node* card = board ? board->getChildByTag(m_nNextDeckCard) : nullptr;
    gx::Node* target = Seek(board, Numbered("toPos%d", ViewOf(m_wDealChair)).c_str());
    if (card) {
        if (target)
            card->runAction(
                gx::Sequence::create(gx::MoveTo::create(m_Config.fFlySeconds, target->getPosition()),
                                     gx::RemoveSelf::create(), nullptr));
        else
            card->removeFromParent();
    }
    // As the drawn card leaves the deck, a small copy is put before the first player. The tag test
    // prevents a second copy, and it stays until the first-out record or a table reset.
    if (m_nNextDeckCard == m_nDrawnPosition && m_cbDrawnCard != 0) {
        gx::Node* boards = Seek("Panel_CardBoards");
        gx::Node* at = Seek(boards, Numbered("FirstOut%d", ViewOf(m_wFirstPlayer)).c_str());
        if (boards && at && !boards->getChildByTag(kFirstOutTag)) {
            if (sft::CardSprite* copy = sft::CardSprite::CreateCard(m_cbDrawnCard, false)) {
                copy->SetCardData(m_cbDrawnCard);
                copy->setScale(0.35f);
                copy->setAnchorPoint(gx::Vec2(0.5f, 0.5f));
                copy->setPosition(at->getPosition());
                boards->addChild(copy, 1, kFirstOutTag);
            }
        }
    }
    // Adding 3 modulo 4 steps one chair back: 0, 3, 2, 1, 0. The guard keeps kNoChair out, since
    // (65535 + 3) % 4 would give the real chair 2.
    if (m_wDealChair < sft::kChairs)
        m_wDealChair = static_cast<std::uint16_t>((m_wDealChair + 3) % sft::kChairs);
    // Only the timer ends here. Calling StopDeck would remove the last cards while they are still
    // flying.
    if (++m_nNextDeckCard >= kDeckCards) unschedule(kDeckKey);
}

void GameScene::StopDeck() {
    unschedule(kDeckKey);
    gx::Node* board = Seek("board_dispatch");
    if (!board) return;
    for (int i = 0; i < kDeckCards; ++i)
        board->removeChildByTag(i);
    board->setVisible(false);
}

// Ends dealing and opens play. Any deck animation still running is cut off, and the first-finish
// flag is cleared for the new deal.
void GameScene::OnSubFirstOutCard(const std::uint8_t* data, std::uint16_t size) {
    CMD_S_FirstOutCard msg;
    if (!ReadFirstOutCard(data, size, msg)) return;
    m_bFirstFinish = false;
    m_nScoreCardPlays = 0;
    PrepareTrickPlay();
    if (gx::Node* boards = Seek("Panel_CardBoards")) boards->removeChildByTag(kFirstOutTag);
    StopDeck();
    gx::Node* shot = Seek("Btns_CardShot");
    if (IsMyChair(m_wCurrentUser)) {
        Show(shot, !IsLookon());
        // Passing needs a play on the table to pass on.
        SetEnabled(Seek(shot, "btn_pass"), m_cbTurnCount > 0);
        SetEnabled(Seek(shot, "btn_out"), false);
    }
    StartTrickPlay(msg.cbClockSeconds);
}

// The deal is closed before the record is read, so a refused record still frees the table, hides
// the buttons and starts the ready countdown; only the result panel is left out.
void GameScene::OnSubGameConclude(const std::uint8_t* data, std::uint16_t size) {
    m_bMayPass = false;
    CloseDeal();
    m_cbGameStatus = sft::kStatusFree;
    Show(Seek("Btns_CardShot"), false);
    Show(Seek("Btns_CardSort"), false);
    CMD_S_GameConclude msg;
    if (ReadGameConclude(data, size, msg)) ShowResult(msg);
    if (m_pFrame) m_pFrame->updateGameEnd();
    m_bGameEnded = true;
    m_nReadyCountdown = kCountdown;
}

// ---------------------------------------------------------------------------------------------------
// Result panel

void GameScene::ShowResult(const CMD_S_GameConclude& r) {
    gx::Node* panel = Seek("Panel_Result2");
    const bool friendRoom = ShowBaseScore(panel, r.lBaseScore);

    const std::uint16_t me = GetMeChairID();
    // A viewer without a chair of the table gets total 0, and so the tied picture.
    const std::int32_t total = me < sft::kChairs ? r.lTotal[me] : 0;
    if (gx::Node* icon = Seek(panel, "icon_restype")) {
        SetPicture(icon, Res(total > 0 ? "win.png" : total < 0 ? "lost.png" : "tied.png"));
        icon->setScaleX(total == 0 ? 1.8f : 1.f);
    }
    for (int i = 0; i < kViews; ++i) {
        // Rows follow the finishing order, not the seats: row 0 shows the chair in
        // wFinishOrder[0]. Scores are then read by chair, not by row.
        const std::uint16_t chair = r.wFinishOrder[i];
        const tagUserInfo* user = TableUser(chair);
        gx::Node* row = Seek(panel, Numbered("player%d", i).c_str());
        // The code below dereferences user and indexes the record by chair, so a place without a
        // user must be skipped here.
        if (!ShowResultRow(row, user, {"num_score", "num_bonus", "num_gx", "num_total"})) continue;
        gx::Node* order = Seek(row, "img_order");
        SetPicture(order, Res(Numbered("icon_order%d.png", i + 1)));
        Show(order, true);
        SetText(Seek(row, "text_nick"), user->szNickName);
        SetText(Seek(row, "num_score"), std::to_string(r.lGameScore[chair]));
        SetText(Seek(row, "num_bonus"), std::to_string(r.lBombBonus[chair]));
        SetText(Seek(row, "num_gx"), std::to_string(r.lTribute[chair]));
        SetText(Seek(row, "num_total"), std::to_string(r.lTotal[chair]));
        const gx::Color3B colour = chair == me ? gx::Color3B(255, 0, 0) : gx::Color3B(255, 255, 255);
        for (const char* text : {"text_nick", "num_score", "num_bonus", "num_gx", "num_total"})
            SetTextColor(Seek(row, text), colour);
        if (r.cbBankrupt[chair] != 0) Show(Seek(panel, "hint_bankrupt"), true);
    }
    // The sound follows lGameScore, while the picture above follows lTotal. A score of 0 is
    // silent.
    const std::int32_t score = me < sft::kChairs ? r.lGameScore[me] : 0;
    if (score > 0) PlayCommon("gamewin.mp3");
    if (score < 0) PlayCommon("gamefail.mp3");

    Show(Seek(panel, "btn_exit_change"), !friendRoom);
    Show(Seek(panel, "btn_share"), friendRoom);
    if (friendRoom) ShowRoomCoins(r.lCoins);
    Show(panel, true);
    OpenResultClock();
}

void GameScene::OnGameButton(int command) {
    if (command == CMD_EXIT_CHANGE) {
        if (IsLookon() || !m_pFrame) return;
        // The old result, clock and deal state are cleared before the seat request goes out, so
        // the new table does not start with them on screen.
        Show(Seek("Panel_Result2"), false);
        KillGameClock();
        ResetGameUI();
        ResetGameDate();
        m_pFrame->SendSitDown(0xFFFF, 0xFFFF, nullptr);
        m_pFrame->SendReady();
    } else if (command == CMD_SHARE) {
        if (!IsLookon() && m_pFrame) m_pFrame->Share();
    }
}

// ---------------------------------------------------------------------------------------------------
// Entry and reconnection

bool GameScene::OnSocketSubGameScene(std::uint8_t cbGameStatus, bool bLookonUser, void* pData,
                                     std::uint16_t wSize) {
    // Every path returns true, also when the record is refused; in that case the table is not
    // rebuilt.
    if (!EnterRunningGame(cbGameStatus, bLookonUser, pData, wSize)) return true;
    CMD_S_StatusPlay s;
    if (!ReadStatusPlay(pData, wSize, s)) return true;
    const std::uint16_t me = GetMeChairID();
    // A viewer without a chair has an own count of 0, so no byte of the hand row is checked for
    // it.
    const std::uint8_t own = me < sft::kChairs ? s.cbCardCount[me] : 0;
    if (!TakeOwnRow(s.cbHandCards, sizeof s.cbHandCards, CardsSound(s.cbHandCards, own), bLookonUser)) return true;

    LayTableAnew();
    RestoreTurnState(bLookonUser, s.wCurrentUser, s.cbClockSeconds, s.cbTurnCount, s.cbTurnCards,
                     s.cbCardCount);
    // The record carries none of these counters, so they restart at zero and the next bomb is
    // voiced like a first one.
    m_nBombCount = 0;
    m_bOrdinarySeen = false;
    m_nScoreCardPlays = 0;
    // Someone had already finished before the reconnection, so the first-finish sound must not
    // play again.
    m_bFirstFinish = s.wFinished != 0;
    UpdateGongXian(s.lTributeTotal);
    ShowTurnScore(s.lTurnScore);
    ShowRunningScores(s.lWinScore, true);
    RestoreSeatSigns(s.cbTrustee, s.lRoomScore, bLookonUser);

    RestoreOwnHand(s.cbHandCards, own, bLookonUser);
    RestoreTablePlay(s.wTurnUser, s.cbTurnCards, s.cbTurnCount);
    if (s.nPlayPhase == 5) {
        // The chair test comes first, so cbMayPass is indexed only with the viewer's own chair. An
        // empty table again means a lead, which cannot be passed.
        if (IsMyChair(m_wCurrentUser)) m_bMayPass = m_cbTurnCount > 0 && s.cbMayPass[me] != 0;
        ResumeTurn(m_bMayPass, bLookonUser);
    }
    return true;
}

} // namespace DYSFT
