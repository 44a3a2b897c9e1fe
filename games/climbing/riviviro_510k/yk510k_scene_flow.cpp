// What the 510K table does with each game message: the deal, the pry turns, the banker, the light-play
// and light-card choices, the plays and passes, scores, trustee, the cards left and the settings.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "engine/actions.h"
#include "engine/widgets/widget.h"
#include "games/climbing/riviviro_510k/yk510k_poker.h"
#include "games/climbing/riviviro_510k/yk510k_scene.h"

namespace {

// The four timers form a chain. The deal timer flies the deck out while the hand timer fills the
// own hand; the last hand tick arms the finish timer, and FinishDeal arms the jump timer. A new
// deal cancels all four by these names.
constexpr const char* kDealKey = "k510_deal";
constexpr const char* kHandKey = "k510_hand";
constexpr const char* kFinishKey = "k510_finish";
constexpr const char* kJumpKey = "k510_jump";
// At 0.025 seconds a card, the 108 cards take 2.7 seconds to leave the deck. A flight lasts two
// steps, so flights overlap.
constexpr float kDeckStep = 0.025f;
constexpr float kDeckFlight = 0.05f;
constexpr float kHandStep = 0.1f;

} // namespace

// Routes game messages to their handlers and passes on their result. False means that the message
// belongs to another main command, has an unknown sub command, or was turned down by its handler.
bool YK510KScene::OnSocketRead(uint16_t wMainCmd, uint16_t wSubCmd, void* pData, uint16_t wSize) {
    if (wMainCmd != k510::kMainGame) return false;
    switch (wSubCmd) {
    case k510::SUB_S_DISPATCH_CARD:
        return OnSubDispatchCard(pData, wSize);
    case k510::SUB_S_PRY_CARD_NOTIFY:
        return OnSubPryCardNotify(pData, wSize);
    case k510::SUB_S_PRY_CARD_INFO:
        return OnSubPryCardInfo(pData, wSize);
    case k510::SUB_S_BANKER_PRY_LEFT_BOMB:
        return OnSubBankerPryLeftBomb(pData, wSize);
    case k510::SUB_S_CONFIRM_BANKER:
        return OnSubConfirmBanker(pData, wSize);
    case k510::SUB_S_LIGHT_PLAY_CHOICE:
        return OnSubLightPlayChoice(pData, wSize);
    case k510::SUB_S_LIGHT_PLAY_REPLY:
        return OnSubLightPlayReply(pData, wSize);
    case k510::SUB_S_LIGHT_CARD_REPLY:
        return OnSubLightCardReply(pData, wSize);
    case k510::SUB_S_BEGIN_OUT_CARD:
        return OnSubBeginOutCard(pData, wSize);
    case k510::SUB_S_OUT_CARD:
        return OnSubOutCard(pData, wSize);
    case k510::SUB_S_PASS_CARD:
        return OnSubPassCard(pData, wSize);
    case k510::SUB_S_USER_SCORE:
        return OnSubUserScore(pData, wSize);
    case k510::SUB_S_SET_TRUSTEE:
        return OnSubSetTrustee(pData, wSize);
    case k510::SUB_S_ANOTHER_LIGHT_CARD:
        return OnSubAnotherLightCard(pData, wSize);
    case k510::SUB_S_LEFT_CARDS:
        return OnSubLeftCards(pData, wSize);
    case k510::SUB_S_BALANCE:
        return OnSubBalance(pData, wSize);
    case k510::SUB_S_MODE_CONFIG:
        return OnSubModeConfig(pData, wSize);
    default:
        return false;
    }
}

// ---------------------------------------------------------------------------------------------------
// The deal

bool YK510KScene::OnSubDispatchCard(const void* data, uint16_t size) {
    // Starts a new game: takes over the server's deal, rebuilds the own hand, cancels what is left
    // of an earlier deal, then starts the two dealing animations. The hand data is complete at
    // once; the timers only reveal it.
    k510::CMD_S_DispatchCard deal;
    if (!k510::ReadDispatchCard(data, size, deal)) return false;
    CloseAllClocks();
    Show(Seek("board_gambleInfo"), true);
    Show(Seek("btn_showpryedbombs"), true);
    WritePryBoardNames();
    m_cbGameStatus = k510::kStatusPlay;
    m_nPhase = k510::kPhaseDeal;
    m_wShownBanker = deal.shownBanker;
    m_cbFaceUpCard = deal.faceUpCard;
    m_nFaceUpPosition = deal.faceUpPosition;
    m_nDealStart = deal.startChair;
    // DealTick, which otherwise places the icon, is scheduled only for a seated client. A looker
    // who has not been shown a balance yet therefore gets it here.
    if (IsLooker() && !m_bBalanceShownToLooker) PutBankerIcon(m_wShownBanker);

    for (int v = 0; v < kViews; ++v)
        Show(Seek(m_pPlayer[v], "icon_ready"), false);
    std::memcpy(m_cbCardCount, deal.counts, sizeof m_cbCardCount);
    const int32_t me = MyChair();
    if (me != kNoChair) PlayGenderSound(me, "begin_dispatch.mp3");

    m_cbDealCount = 0;
    std::memset(m_cbDealHand, 0, sizeof m_cbDealHand);
    std::memset(m_cbHandCards, 0, sizeof m_cbHandCards);
    m_cbHandCount = 0;
    // The own row is used only when the server reports a full hand for this chair; otherwise the
    // hand stays empty. Zero bytes are skipped, so m_cbHandCount counts real cards only.
    if (me != kNoChair && deal.counts[me] == k510::kMaxCards) {
        for (uint8_t card : deal.cards[me])
            if (card != 0) m_cbHandCards[m_cbHandCount++] = card;
        // HandTick deals from this copy, so the hand itself can be sorted without changing the
        // order in which the cards arrive on screen.
        std::memcpy(m_cbDealHand, m_cbHandCards, m_cbHandCount);
        m_cbDealCount = m_cbHandCount;
        m_GameLogic.InitPryRecord(m_cbHandCards, m_cbHandCount, m_PryRecord);
        // A looker may be sent a row of zeros: he holds backs for the count.
        if (m_cbHandCount == 0 && IsLooker()) m_cbHandCount = k510::kMaxCards;
    }

    // Ticks of an earlier deal would otherwise go on and advance the counters that are reset
    // below.
    unschedule(kDealKey);
    unschedule(kHandKey);
    unschedule(kFinishKey);
    unschedule(kJumpKey);
    m_Hand.SetCardDate(nullptr, 0, 0);
    Show(Seek("HandCards"), true);
    if (IsSeated()) {
        BuildDeck(deal.faceUpCard, deal.faceUpPosition);
        m_nDeckDealt = 0;
        // The repeat count leaves out the first run, so kDeckCards - 1 gives one tick for each
        // card. The hand timer below counts the same way.
        schedule([this](float) { DealTick(); }, kDeckStep, k510::kDeckCards - 1, 0.f, kDealKey);
    }
    // A hand without visible faces is laid out as backs in one go. No hand timer runs, so
    // FinishDeal does not follow either.
    if (!ShowsFaces(m_cbHandCards, m_cbHandCount)) {
        m_Hand.SetCardBack(k510::kMaxCards);
        return true;
    }
    m_nHandDealt = 0;
    schedule([this](float) { HandTick(); }, kHandStep, k510::kMaxCards - 1, 0.f, kHandKey);
    return true;
}

// Lays out the whole deck as a fan. Each card's tag is its place in the dealing order, which
// DealTick uses to find it again.
void YK510KScene::BuildDeck(uint8_t faceUp, int32_t position) {
    gx::Node* deck = Seek("board_dispatch");
    if (!deck) return;
    deck->removeAllChildren();
    Show(deck, true);
    const float width = deck->getContentSize().width;
    // There are 107 gaps between 108 cards. For a deck 1000 wide the step is (1000 - 71) / 107,
    // about 8.7, which puts tag 107 at 0 and tag 0 at 929, before the shift of 15.
    const float step = (width - 71.f) / 107.f;
    for (int tag = k510::kDeckCards - 1; tag >= 0; --tag) {
        YK510KPoker* card = YK510KPoker::CreateCard(tag == position ? faceUp : 0, false);
        // A card that could not be created just leaves a hole, because DealTick skips a tag it
        // cannot find.
        if (!card) continue;
        card->setTag(tag);
        card->setScale(0.5f);
        // Tag 107 lies on the left and tag 0 on top at the right; the cards dealt before the face-up one
        // move right, and the gap they leave shows it.
        card->setPosition(step * static_cast<float>(k510::kDeckCards - 1 - tag) + (tag < position ? 15.f : 0.f),
                          0.f);
        deck->addChild(card);
    }
}

// Sends one card from the deck to its player on each tick. The first check lets a later message
// cut the animation short simply by changing m_nPhase.
void YK510KScene::DealTick() {
    gx::Node* deck = Seek("board_dispatch");
    if (m_nPhase != k510::kPhaseDeal) {
        // The game moved on before the deal was shown: skip to its end.
        unschedule(kDealKey);
        if (deck) deck->removeAllChildren();
        // The face-up card will no longer land and bring the icon with it, so the icon is put
        // straight at its final place.
        PutBankerIcon(m_wShownBanker);
        return;
    }
    if (!deck || m_nDeckDealt >= k510::kDeckCards) return;
    const int tag = m_nDeckDealt++;
    // Cards go round by falling chair number. The second addition and modulo are needed because %
    // keeps the sign in C++: with four players, start 1 and tag 3, -2 % 4 is -2, plus 4 is 2, so
    // chair 2. The first four cards go to chairs 1, 0, 3, 2.
    const int32_t chair = ((m_nDealStart - tag) % k510::kPlayers + k510::kPlayers) % k510::kPlayers;
    gx::Node* card = deck->getChildByTag(tag);
    // A chair without a view gives a negative number; such cards fly to position 0.
    gx::Node* target = Seek(Format("toPos%d", std::max(0, ViewOf(chair))).c_str());
    // The counter has already moved on, so a missing card or target costs one card's flight and
    // does not stall the deal.
    if (!card || !target || !target->getParent()) return;
    // The card moves in the deck's coordinates while the target's position belongs to its own
    // parent, so the point goes through world space.
    const gx::Vec2 to =
        deck->convertToNodeSpace(target->getParent()->convertToWorldSpace(target->getPosition()));
    const bool faceUp = tag == m_nFaceUpPosition;
    // The callback runs after the flight and must not rely on the scene still being there, so it
    // holds a weak reference and checks it.
    gx::WeakRef<YK510KScene> self(this);
    card->runAction(gx::Sequence::create(gx::MoveTo::create(kDeckFlight, to),
                                         gx::CallFuncN::create([self, faceUp, chair](gx::Node* n) {
                                             // Cards dealt face down vanish on arrival. The
                                             // face-up card stays at its player's place and marks
                                             // him as banker until FinishDeal or OnSubLeftCards
                                             // takes it away.
                                             if (!faceUp) {
                                                 n->removeFromParent();
                                                 return;
                                             }
                                             if (YK510KScene* scene = self.get()) scene->PutBankerIcon(chair);
                                         }),
                                         nullptr));
}

// Counts up to kMaxCards even when fewer cards are known, so FinishDeal is armed in either case.
// The equality test is met on one tick only, so it is armed once.
void YK510KScene::HandTick() {
    if (m_nHandDealt >= k510::kMaxCards) return;
    const int n = m_nHandDealt++;
    if (n < m_cbDealCount) m_Hand.DispatchHandCard(m_cbDealHand[n]);
    if (m_nHandDealt == k510::kMaxCards) scheduleOnce([this](float) { FinishDeal(); }, 1.f, kFinishKey);
}

// Replaces the hand as dealt with the sorted one, takes the face-up card off the table and shows
// how many cards the others hold.
void YK510KScene::FinishDeal() {
    SortHandByType();
    ShowHand(true);
    if (gx::Node* deck = Seek("board_dispatch"))
        if (gx::Node* faceUp = deck->getChildByTag(m_nFaceUpPosition)) faceUp->removeFromParent();
    for (int32_t chair = 0; chair < k510::kPlayers; ++chair)
        if (!IsMyChair(chair)) UpdateCardLeft(chair);
    // A pry turn may have come while the cards were still arriving; its greying survives the redraw.
    if (m_nPhase == k510::kPhasePry && IsMyChair(m_wCurrentPry) && IsSeated()) DisableUnpryable();
    // Runs under its own name so that a new deal arriving within this second can cancel it.
    scheduleOnce([this](float) { JumpPryable(); }, 1.f, kJumpKey);
}

// ---------------------------------------------------------------------------------------------------
// Pries

bool YK510KScene::OnSubPryCardNotify(const void* data, uint16_t size) {
    k510::CMD_S_PryTurn turn;
    if (!k510::ReadPryTurn(data, size, turn)) return false;
    // If the deck is still being dealt, this change of phase makes the next DealTick clear it.
    m_nPhase = k510::kPhasePry;
    m_wCurrentPry = turn.chair;
    const int view = ViewOf(turn.chair);
    if (view >= 0) {
        if (gx::Node* out = Seek(Format("OutCards%d", view).c_str())) out->removeAllChildren();
        ShowNoPryIcon(turn.chair, false);
    }
    if (IsMyChair(turn.chair) && IsSeated()) {
        // Only a turn with the flag set carries new counts. Otherwise the record that
        // InitPryRecord made from the dealt hand stays in force.
        if (turn.flag) {
            std::memcpy(m_PryRecord.priedCount, turn.priedCount, sizeof turn.priedCount);
            m_PryRecord.kingPriedCount = turn.kingPriedCount;
        }
        ShowPryButtons(false, turn.flag);
    } else {
        Show(Seek("node_prybtns"), false);
    }
    // The clock runs on every client, whoever's turn it is; only the buttons depend on the chair.
    StartClock(CLOCK_PRY, turn.chair, turn.seconds);
    return true;
}

bool YK510KScene::OnSubPryCardInfo(const void* data, uint16_t size) {
    // Shows the result of one pry turn: a pass ends early, while a real pry is recorded, drawn on
    // the pry board, laid out on the table and voiced.
    k510::CMD_S_PryCardInfo info;
    if (!k510::ReadPryCardInfo(data, size, info)) return false;
    CloseClock(CLOCK_PRY);
    if (IsMyChair(info.chair)) {
        Show(Seek("node_prybtns"), false);
        // The turn is over, so the cards greyed out for it, as by DisableUnpryable, become usable
        // again and raised ones drop back.
        if (IsSeated()) {
            m_Hand.UnShotAllCard();
            m_Hand.EnableAllCards();
        }
    }
    // No bomb and no jokers means that the player declined. Neither the pry records nor the
    // multiple change.
    if (info.bombCount == 0 && info.jokerCount == 0) {
        ShowNoPryIcon(info.chair, true);
        PlaySound(std::string(kFolder) + "Common/passCard.mp3");
        return true;
    }
    if (IsSeated()) {
        // Pries by others are also kept as flags by card value. Slot 16 is for the jokers, and the
        // test below 16 keeps bombs out of it.
        if (!IsMyChair(info.chair)) {
            if (info.bombCount > 0) {
                const uint8_t value = m_GameLogic.GetCardLogicValue(info.bombCards[0]);
                if (value < 16) m_bPriedByOthers[value] = true;
            }
            if (info.jokerCount > 0) m_bPriedByOthers[16] = true;
        }
        // Gathers each player's pries over several turns, one row per card value. Four cards of
        // value 9 fill cards[9] and set counts[9] to 4; a later pry of another value lands in its
        // own row, so both stay listed.
        k510::PryShow& show = m_PryShows[info.chair];
        if (info.bombCount > 0) {
            const uint8_t value = m_GameLogic.GetCardLogicValue(info.bombCards[0]);
            if (value < 16) {
                std::memcpy(show.cards[value], info.bombCards, info.bombCount);
                show.counts[value] = info.bombCount;
            }
        }
        if (info.jokerCount > 0) {
            std::memcpy(show.jokers, info.jokerCards, info.jokerCount);
            show.jokerCount = info.jokerCount;
        }
        DrawPryBoard(info.chair);
        SetTouchable(Seek("btn_showpryedbombs"), true);
    }
    // The bomb cards and the jokers are joined into one row for display. Four bomb cards and two
    // jokers take places 0 to 3 and 4 to 5.
    uint8_t shown[12] = {};
    std::memcpy(shown, info.bombCards, info.bombCount);
    std::memcpy(shown + info.bombCount, info.jokerCards, info.jokerCount);
    SetOutCard(info.chair, shown, static_cast<uint8_t>(info.bombCount + info.jokerCount));
    SetMultiple(info.multiple);
    PlayGenderSound(info.chair,
                    "prytimes" + std::to_string(info.pryTimes) + "_" + std::to_string(Random(2)) + ".mp3");
    return true;
}

bool YK510KScene::OnSubConfirmBanker(const void* data, uint16_t size) {
    // The message has the layout of a pry turn. Here its flag says whether the banker gets a
    // further turn to pry: with it, every client starts the clock, but only the seated banker
    // enters the banker pry phase and gets buttons.
    k510::CMD_S_PryTurn confirm;
    if (!k510::ReadPryTurn(data, size, confirm)) return false;
    CloseClock(CLOCK_PRY);
    m_wBanker = confirm.chair;
    m_wCurrentPry = confirm.chair;
    PutBankerIcon(m_wBanker);
    const tagUserInfo* banker = TableUser(m_wBanker);
    if (!banker) return false;
    SetText(Seek(Seek("board_gambleInfo"), "nick_banker"), banker->szNickName);
    if (IsSeated()) m_Hand.UnShotAllCard();
    ClearOutAreas();
    ClearNoPryIcons();
    if (IsMyChair(m_wBanker) && IsSeated() && confirm.flag) {
        m_nPhase = k510::kPhaseBankerPry;
        std::memcpy(m_PryRecord.priedCount, confirm.priedCount, sizeof confirm.priedCount);
        m_PryRecord.kingPriedCount = confirm.kingPriedCount;
        ShowPryButtons(true, true);
    } else {
        Show(Seek("node_prybtns"), false);
    }
    if (confirm.flag) StartClock(CLOCK_PRY, m_wBanker, confirm.seconds);
    return true;
}

bool YK510KScene::OnSubBankerPryLeftBomb(const void* data, uint16_t size) {
    k510::CMD_S_BankerPryLeftBomb left;
    if (!k510::ReadBankerPryLeftBomb(data, size, left)) return false;
    CloseClock(CLOCK_PRY);
    m_wBanker = left.banker;
    Show(Seek("node_prybtns"), false);
    if (left.count > 0) {
        // Sorted in place first, so the table and the stored pry show the same order. This message
        // brings all the cards in one list, hence StorePryShow instead of the separate bomb and
        // joker copies in OnSubPryCardInfo.
        m_GameLogic.SortCardListByCardType(left.cards, left.count);
        SetOutCard(m_wBanker, left.cards, left.count);
        SetMultiple(left.multiple);
        StorePryShow(m_wBanker, left.cards, left.count);
        DrawPryBoard(m_wBanker);
        SetTouchable(Seek("btn_showpryedbombs"), true);
    } else {
        ShowNoPryIcon(m_wBanker, true);
        PlaySound(std::string(kFolder) + "Common/passCard.mp3");
    }
    // Ends the banker's extra turn in the hand as well, whether he pried or passed.
    if (IsMyChair(m_wBanker) && IsSeated()) {
        m_Hand.UnShotAllCard();
        m_Hand.EnableAllCards();
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Light play and the light card

bool YK510KScene::OnSubLightPlayChoice(const void* data, uint16_t size) {
    k510::CMD_S_LightPlayChoice choice;
    if (!k510::ReadLightPlayChoice(data, size, choice)) return false;
    m_nPhase = k510::kPhaseLightPlay;
    // The choice is the banker's alone, so m_wBanker must already be set by OnSubConfirmBanker or
    // OnSubBankerPryLeftBomb. The second test is needed because two missing chairs would compare
    // equal.
    if (choice.chair != m_wBanker || m_wBanker == kNoChair) return false;
    ClearNoPryIcons();
    ClearOutAreas();
    Show(Seek("node_lightplaybtns"), IsMyChair(m_wBanker) && IsSeated());
    StartClock(CLOCK_LIGHTPLAY, m_wBanker, choice.seconds);
    return true;
}

bool YK510KScene::OnSubLightPlayReply(const void* data, uint16_t size) {
    // The banker's answer splits the flow. Accepting light play only shows the effects here, while
    // declining opens the light-card phase, in which he picks a card against the clock.
    k510::CMD_S_LightPlayReply reply;
    if (!k510::ReadLightPlayReply(data, size, reply)) return false;
    CloseClock(CLOCK_LIGHTPLAY);
    Show(Seek("node_lightplaybtns"), false);
    if (reply.lightPlay) {
        Show(Seek(Seek("board_gambleInfo"), "word_lightplay"), true);
        gx::Node* players = Seek("Panel_Players");
        // The conditional makes a temporary size and the const reference keeps it alive to the end
        // of the block. Without the players node the centre becomes (0, 0).
        const gx::Size& s = players ? players->getContentSize() : gx::Size();
        PlayFrames(players, "ani_lightplay", "lightPlayAni.plist", "lightPlayAni",
                   gx::Vec2(s.width / 2, s.height / 2), gx::Vec2(0.5f, 0.3f), 0.5f, 1, 0.f, 1.5f);
        PlayGenderSound(m_wBanker, "lightPlay_" + std::to_string(Random(2)) + ".mp3");
        PlaySound(std::string(kFolder) + "Common/getscore.mp3");
    } else {
        m_nPhase = k510::kPhaseLightCard;
        Show(Seek("btn_lightcard"), IsMyChair(m_wBanker) && IsSeated());
        // The button appears disabled, since no card has been picked at this moment.
        SetEnabled(Seek("btn_lightcard"), false);
        StartClock(CLOCK_LIGHTCARD, m_wBanker, reply.seconds);
    }
    m_Hand.UnShotAllCard();
    return true;
}

bool YK510KScene::OnSubLightCardReply(const void* data, uint16_t size) {
    uint8_t card = 0;
    if (!k510::ReadLightCardReply(data, size, card)) return false;
    CloseClock(CLOCK_LIGHTCARD);
    // A zero card means that none was shown. Only the clock is closed; OnSubBeginOutCard hides the
    // button later.
    if (card == 0) return true;
    m_cbLightCard = card;
    ShowLightCard(card, true);
    Show(Seek("btn_lightcard"), false);
    SetOutCard(m_wBanker, &card, 1);
    return true;
}

bool YK510KScene::OnSubAnotherLightCard(const void* data, uint16_t size) {
    int32_t holder = kNoChair;
    if (!k510::ReadAnotherLightCard(data, size, holder)) return false;
    PlaySound(std::string(kFolder) + "Common/getscore.mp3");
    // Has to be stored before UpdateFirstScore runs, because a known holder switches that total
    // from one player to his whole side.
    m_wLightHolder = holder;
    // A banker who holds the other light card as well plays alone; any other holder becomes his
    // dogleg.
    if (holder == m_wBanker)
        ShowDarkPlay(true);
    else
        MakeDogleg(holder, true);
    UpdateFirstScore();
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Play

bool YK510KScene::OnSubBeginOutCard(const void* data, uint16_t size) {
    // Opens the play with an empty table. The server's pry record replaces the local one
    // completely.
    k510::CMD_S_BeginOutCard begin;
    if (!k510::ReadBeginOutCard(data, size, begin)) return false;
    m_nPhase = k510::kPhasePlay;
    m_wCurrentOut = begin.currentChair;
    m_PryRecord = begin.record;
    // Zero marks the start of a trick, so the next OnSubOutCard is treated as a lead.
    m_cbTurnCount = 0;
    Show(Seek("nodeTurnScore"), true);
    Show(Seek("Btns_CardSort"), IsSeated());
    Show(Seek("node_prybtns"), false);
    Show(Seek("btn_lightcard"), false);
    m_Hand.EnableAllCards();
    if (IsMyChair(m_wCurrentOut) && IsSeated()) {
        // False asks for hints for a lead; the calls with true are for answering cards on the
        // table. The leader also gets no pass button.
        SearchHints(false);
        Show(Seek("Btns_CardShot"), true);
        SetEnabled(Seek("btn_out"), false);
        SetEnabled(Seek("btn_pass"), false);
    } else {
        Show(Seek("Btns_CardShot"), false);
        SetEnabled(Seek("btn_out"), false);
    }
    for (int v = 0; v < kViews; ++v) {
        SetText(Seek(m_pPlayer[v], "score_get"), "0");
        Show(Seek(m_pPlayer[v], "score_get"), true);
    }
    ClearOutAreas();
    m_Hand.UnShotAllCard();
    StartClock(CLOCK_OUTCARD, m_wCurrentOut, begin.seconds);
    return true;
}

bool YK510KScene::OnSubOutCard(const void* data, uint16_t size) {
    // Applies one play in order: table and scores, the player's remaining cards, the cards to
    // beat, and then the next turn. The buttons and hints at the end depend on the earlier steps.
    k510::CMD_S_OutCard out;
    if (!k510::ReadOutCard(data, size, out)) return false;
    CloseClock(CLOCK_OUTCARD);
    // Read now because m_cbTurnCount is overwritten with this play further down.
    const bool following = m_cbTurnCount > 0;
    if (!following) {
        ClearOutAreas();
        for (int32_t c = 0; c < k510::kPlayers; ++c)
            ShowPassIcon(c, false);
        m_nBombsThisTrick = 0;
    }
    SetOutCard(out.outChair, out.cards, out.count);
    PlayOutEffect(out.outChair, out.cards, out.count, following);
    ShowPassIcon(out.outChair, false);
    SetTurnScore(out.turnScore);
    // Rank 1 fixes whose side the first-out score belongs to. Only ranks 1 to 3 get an order mark;
    // any other value means no mark.
    if (out.rank == 1) {
        m_wFirstOut = out.outChair;
        UpdateFirstScore();
    }
    if (out.rank >= 1 && out.rank <= 3) ShowOrder(out.outChair, out.rank);

    // Stops at zero instead of wrapping in the 8-bit count: 10 cards less 4 leaves 6, while 3 less
    // 5 gives 0 and not 254.
    const uint8_t left = static_cast<uint8_t>(
        m_cbCardCount[out.outChair] > out.count ? m_cbCardCount[out.outChair] - out.count : 0);
    if (IsMyChair(out.outChair)) {
        Show(Seek("Btns_CardShot"), false);
        // For the own chair the count comes from the hand after the removal, not from the
        // subtraction above, so the stored count and the hand agree.
        RemoveFromHand(out.cards, out.count);
        m_cbCardCount[out.outChair] = m_cbHandCount;
        if (m_cbHandCount == 1) {
            if (ShowsFaces(m_cbHandCards, 1))
                m_Hand.SetCardDate(m_cbHandCards, 1, 0);
            else
                m_Hand.SetCardBack(1);
        } else if (m_cbHandCount == 0) {
            m_Hand.SetCardDate(nullptr, 0, 0);
            Show(Seek("HandCards"), false);
            Show(Seek("Btns_CardSort"), false);
        } else if (!ShowsFaces(m_cbHandCards, m_cbHandCount)) {
            m_Hand.SetCardBack(m_cbHandCount);
        } else {
            // A hand of exactly three cards switches to value order, and the mode stays so. In
            // type order, playing 3 of 6 cards switches it; playing 4 of 6 leaves two cards and
            // keeps the type order.
            if (m_cbSortMode == kSortByValue || m_cbHandCount == 3) {
                m_GameLogic.SortCardListDescend(m_cbHandCards, m_cbHandCount);
                m_cbSortMode = kSortByValue;
            } else {
                m_GameLogic.SortCardListByCardType(m_cbHandCards, m_cbHandCount);
                m_cbSortMode = kSortByType;
            }
            ShowHand(true);
            UpdateSortButtons();
        }
    } else {
        m_cbCardCount[out.outChair] = left;
        if (IsSeated()) UpdateCardLeft(out.outChair);
    }
    // A player who has run out of cards takes no more turns, so his trustee mark goes.
    if (m_cbCardCount[out.outChair] == 0) ShowTrustee(out.outChair, false);

    m_wCurrentOut = out.nextChair;
    // These become the cards to beat. They must be stored before SearchHints and CheckOutCard run
    // for the next player.
    std::memcpy(m_cbTurnCards, out.cards, out.count);
    m_cbTurnCount = out.count;
    ShowPassIcon(out.nextChair, false);
    if (out.nextChair != out.outChair) {
        if (out.nextChair != kNoChair)
            if (gx::Node* area = Seek(Format("OutCards%d", ViewOf(out.nextChair)).c_str()))
                area->removeAllChildren();
        if (IsMyChair(out.nextChair)) {
            if (IsLooker()) {
                Show(Seek("Btns_CardShot"), false);
            } else {
                SearchHints(true);
                SetEnabled(Seek("btn_out"), CheckOutCard());
                Show(Seek("Btns_CardShot"), true);
                SetEnabled(Seek("btn_pass"), true);
            }
        }
    } else {
        // The player leads again: he keeps the turn so that his lead passes the out check, with hints for
        // an empty table, but no clock runs for it.
        m_cbTurnCount = 0;
        // Undoes the copy made above, since the player must not have to beat his own cards.
        std::memset(m_cbTurnCards, 0, sizeof m_cbTurnCards);
        if (IsMyChair(out.nextChair)) {
            if (IsLooker()) {
                Show(Seek("Btns_CardShot"), false);
            } else {
                SearchHints(false);
                Show(Seek("Btns_CardShot"), true);
                SetEnabled(Seek("btn_out"), CheckOutCard());
                SetEnabled(Seek("btn_pass"), false);
            }
        }
    }
    if (out.gameOver || out.nextChair == out.outChair)
        CloseAllClocks();
    else
        StartClock(CLOCK_OUTCARD, m_wCurrentOut, out.seconds);
    return true;
}

bool YK510KScene::OnSubPassCard(const void* data, uint16_t size) {
    // Handles a pass, which may also close the trick. Both the passer's and the next player's
    // areas are emptied, the first for the pass icon and the second for the coming play.
    k510::CMD_S_PassCard pass;
    if (!k510::ReadPassCard(data, size, pass)) return false;
    CloseClock(CLOCK_OUTCARD);
    ClearHints();
    m_wCurrentOut = pass.nextChair;
    for (int32_t chair : {pass.passChair, pass.nextChair})
        if (gx::Node* area = Seek(Format("OutCards%d", ViewOf(chair)).c_str()); area && ViewOf(chair) >= 0)
            area->removeAllChildren();
    // With the turn count and cards back at zero, the next play counts as a lead and OnSubOutCard
    // wipes the pass icons.
    if (pass.newTrick) {
        SetTurnScore(pass.turnScore);
        m_nBombsThisTrick = 0;
        m_cbTurnCount = 0;
        std::memset(m_cbTurnCards, 0, sizeof m_cbTurnCards);
        ClearOutAreas();
    }
    // Set after ClearOutAreas, so the last pass of a trick is still shown on the cleared table.
    ShowPassIcon(pass.passChair, true);
    ShowPassIcon(pass.nextChair, false);
    if (IsMyChair(pass.passChair)) Show(Seek("Btns_CardShot"), false);
    if (Random(10) < 7)
        PlaySound(std::string(kFolder) + "Common/passCard.mp3");
    else
        PlayGenderSound(pass.passChair, "passCard_" + std::to_string(Random(6)) + ".mp3");
    if (IsMyChair(pass.nextChair)) {
        if (IsLooker()) {
            Show(Seek("Btns_CardShot"), false);
        } else {
            SearchHints(true);
            Show(Seek("Btns_CardShot"), true);
            // Whoever opens a new trick has to play, so passing is offered only while there are
            // cards to answer.
            SetEnabled(Seek("btn_pass"), !pass.newTrick);
            SetEnabled(Seek("btn_out"), CheckOutCard());
        }
    }
    StartClock(CLOCK_OUTCARD, m_wCurrentOut, pass.seconds);
    return true;
}

bool YK510KScene::OnSubUserScore(const void* data, uint16_t size) {
    k510::CMD_S_UserScore score;
    if (!k510::ReadUserScore(data, size, score)) return false;
    const int32_t counts[3] = {score.fives, score.tens, score.kings};
    ShowCollected(score.chair, score.score, counts);
    // The total is summed from m_nCollected, so it is refreshed after the new score has been
    // handed on. Before anyone is out there is nothing to show.
    if (m_wFirstOut != kNoChair) UpdateFirstScore();
    return true;
}

bool YK510KScene::OnSubSetTrustee(const void* data, uint16_t size) {
    k510::CMD_S_SetTrustee trustee;
    if (!k510::ReadSetTrustee(data, size, trustee)) return false;
    ShowTrustee(trustee.chair, trustee.trustee);
    return true;
}

bool YK510KScene::OnSubLeftCards(const void* data, uint16_t size) {
    // Ends the play by emptying the own hand and laying every player's remaining cards open on the
    // table.
    k510::CMD_S_LeftCards left;
    if (!k510::ReadLeftCards(data, size, left)) return false;
    m_Hand.SetCardDate(nullptr, 0, 0);
    m_cbHandCount = 0;
    // The face-up card can still be lying there when the game ends before FinishDeal has run.
    if (gx::Node* deck = Seek("board_dispatch"))
        if (gx::Node* faceUp = deck->getChildByTag(m_nFaceUpPosition)) faceUp->removeFromParent();
    Show(Seek("Btns_CardShot"), false);
    for (int32_t chair = 0; chair < k510::kPlayers; ++chair) {
        const int view = ViewOf(chair);
        if (view < 0) continue;
        if (gx::Node* area = Seek(Format("OutCards%d", view).c_str())) area->removeAllChildren();
        ShowPassIcon(chair, false);
        if (left.freePlay[chair]) {
            const tagUserInfo* user = TableUser(chair);
            // A player no longer at the table gets the female voice, as does gender 0.
            PlaySound(std::string("Game/LiangBang/") + (user && user->cbGender != 0 ? "Male/" : "Female/") +
                      "freePlay" + std::to_string(Random(2)) + ".mp3");
        }
        // Only the other players' views carry a card back and a count; view 0 has the hand
        // instead.
        if (view > 0) {
            Show(Seek(m_pPlayer[view], "cardback"), false);
            Show(Seek(m_pPlayer[view], "num_cardleft"), false);
        }
        if (left.counts[chair] > 0) {
            m_GameLogic.SortCardListCount(left.cards[chair], left.counts[chair]);
            SetLeftCard(chair, left.cards[chair], left.counts[chair]);
        }
    }
    return true;
}

bool YK510KScene::OnSubModeConfig(const void* data, uint16_t size) {
    // Read into a local array first, so an unreadable message leaves the current settings as they
    // were.
    int32_t seconds[k510::kClockSettings] = {};
    if (!k510::ReadModeConfig(data, size, seconds)) return false;
    std::copy(std::begin(seconds), std::end(seconds), m_nSettings);
    m_nBalanceLeft = m_nSettings[k510::kClockBalance];
    SetText(Seek(Seek("Panel_Balance"), "count_down"), std::to_string(m_nBalanceLeft));
    return true;
}

// ---------------------------------------------------------------------------------------------------
// The first-out score

void YK510KScene::UpdateFirstScore() {
    // Adds up what the side of the first player out has collected. It runs again whenever the
    // first-out player, a score or the light-card holder becomes known.
    if (m_wFirstOut == kNoChair) return;
    auto collected = [this](int32_t chair) {
        const int view = ViewOf(chair);
        // A chair that is not visible counts as 0. Widening to 64 bits here keeps the sums below
        // from overflowing.
        return view >= 0 ? int64_t{m_nCollected[view]} : 0;
    };
    int64_t score = 0; // a sum of 32-bit server counts
    // While a light card is out and its holder unknown, the sides are not settled, so only the
    // first-out player's own score counts.
    if (m_cbLightCard != 0 && m_wLightHolder == kNoChair) {
        score = collected(m_wFirstOut);
    } else if (m_wFirstOut == m_wBanker || m_wFirstOut == m_wDogleg) {
        // With banker 2 at 60 and dogleg 0 at 40, either of them going out first gives 100. A
        // dogleg equal to the banker is not added a second time.
        score = collected(m_wBanker) +
                (m_wDogleg != kNoChair && m_wDogleg != m_wBanker ? collected(m_wDogleg) : 0);
    } else {
        // Everyone outside the banker's side: two players when there is a separate dogleg, three
        // when the banker plays alone.
        for (int32_t chair = 0; chair < k510::kPlayers; ++chair)
            if (chair != m_wBanker && chair != m_wDogleg) score += collected(chair);
    }
    // Only the size is shown, so a sum of -20 reads as 20.
    ShowFirstScore(Seek("board_gambleInfo"), std::abs(score));
}
