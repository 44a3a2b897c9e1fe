/*
 * Drives the PingYang table from server records: each message handler reads its record, leaves on
 * a refused one, updates the turn, card counts and hands kept by the shared table, then decides
 * which button set the player sees. Normal answers use one set, fei answers a second one that may
 * open out of turn. The fei hint list and its index are shared by the handlers, the buttons and
 * the touch code, so they are cleared whenever the table play changes. Handlers rely on order: the
 * old table play is needed for sounds before the new one replaces it.
 */
#include "games/shedding/pingyang_sft/pingyang_sft_scene.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/state/global.h"
#include "core/util/text_util.h"
#include "engine/random.h"
#include "engine/widgets/widget.h"

namespace PYSFT {
namespace {

// "0", the decimal, or "-" and the magnitude.
std::string Amount(std::int32_t v) {
    if (v == 0) return "0";
    if (v > 0) return std::to_string(v);
    // Widened before the sign is turned, since the lowest 32-bit value has no positive
    // counterpart: -2147483648 still prints in full.
    return "-" + std::to_string(-static_cast<long long>(v));
}

} // namespace

PYSFTScene::PYSFTScene()
    : GameTable(sft::TableSettings{"Game/PingYang_SFT/", "Game/PingYang_SFT/PingYang_SFT.csb",
                                   &Rules::LogicValue, RowRules()}) {}

void PYSFTScene::InitGameUI() {
    gx::Node* fei = Seek("Btns_FeiSort");
    SetCMDToButtonByName("btn_fei", CMD_FEI, fei);
    SetCMDToButtonByName("btn_hit", CMD_FEI_HINT, fei);
    SetCMDToButtonByName("btn_pass", CMD_FEI_PASS, fei);
    SetEnabled(Seek(fei, "btn_fei"), false);
    Show(Seek(fei, "btn_pass"), false);
    gx::Node* first = Seek("layer_firstscore");
    for (int i = 0; i < 3; ++i)
        SetText(Seek(first, Numbered("num_firstscore%d", i).c_str()), "0");
    // The cast gives null for a missing node or one that is no widget, and the touch settings are
    // then skipped.
    if (auto* result1 = dynamic_cast<gx::ui::Widget*>(Seek("Panel_Result1"))) {
        result1->setVisible(false);
        result1->setTouchEnabled(false);
        result1->setSwallowTouches(true);
    }
    for (int v = 0; v < kViews; ++v)
        SetText(SeatPart(v, "gxnum"), "0");
}

void PYSFTScene::ResetGameUIExtra() {
    Show(Seek("Btns_FeiSort"), false);
    Show(Seek("Panel_Result1"), false);
    RemoveShownTributes();
    // Starts at view 1 because view 0 is the own seat, which ShowCardLeft gives no counter either.
    for (int v = 1; v < kViews; ++v) {
        SetText(SeatPart(v, "num_cardleft"), "0");
        Show(SeatPart(v, "num_cardleft"), false);
        Show(SeatPart(v, "cardback"), false);
    }
    Show(Seek("nodeTurnScore"), true);
    SetText(Seek("num_turnScore"), "0");
    SetEnabled(Seek(Seek("Btns_FeiSort"), "btn_fei"), false);
}

void PYSFTScene::ResetGameDateExtra() {
    ClearFeiHints();
    std::memset(m_cbFeiAllowed, 0, sizeof m_cbFeiAllowed);
    // No chair equals -1, so OnSubOutCard takes no play for the partner's until a record names the
    // chair again.
    m_nFriendChair = -1;
    m_cbFriendCount = 0;
    std::memset(m_cbFriendCards, 0, sizeof m_cbFriendCards);
}

void PYSFTScene::SetFirstSocre(int score) {
    gx::Node* layer = Seek("layer_firstscore");
    // Digits go in from the units up: 305 puts 5, 0 and 3 into the labels 0, 1 and 2.
    SetText(Seek(layer, "num_firstscore0"), std::to_string(score % 10));
    SetText(Seek(layer, "num_firstscore1"), std::to_string(score / 10 % 10));
    SetText(Seek(layer, "num_firstscore2"), std::to_string(score / 100 % 100));
    Show(layer, true);
}

void PYSFTScene::PlayFeiEffect(std::uint16_t, std::uint8_t gender) { PlayVoice(gender, "fei.mp3"); }

// ---------------------------------------------------------------------------------------------------
// Hints and checks

void PYSFTScene::ClearFeiHints() {
    std::memset(&m_FeiHints, 0, sizeof m_FeiHints);
    // The index belongs to the list just emptied, so the next list is offered from its first
    // entry.
    m_cbFeiIndex = 0;
}

// Replaces the whole list, so a later call in the same handler overrides an earlier offer. Callers
// look only at cbSearchCount to learn whether a fei play exists.
void PYSFTScene::FillFeiHints(const std::uint8_t* table, std::uint8_t count) {
    ClearFeiHints();
    try {
        if (m_GameLogic.SearchFeiCard(m_cbHandCards, m_cbHandCount, table, count, &m_FeiHints) == 0)
            ClearFeiHints();
    } catch (...) {
        // A search that throws may have written some entries already. Clearing them makes the
        // failure look like "no fei play" instead of offering half a list.
        ClearFeiHints();
    }
}

bool PYSFTScene::MayPlay(const std::uint8_t* raised, std::uint8_t count) const {
    // An empty table accepts whatever is raised, so a true result does not prove that the cards
    // form a valid play.
    return m_cbTurnCount == 0 || m_GameLogic.CompareCard(m_cbTurnCards, raised, m_cbTurnCount, count);
}

// Unlike MayPlay, this asks for a running game and at least FEI_MIN_COUNT cards, and compares by
// the fei rule. It does not ask whose turn it is, because a fei may be played out of turn.
bool PYSFTScene::ComputeFeiVerdict() const {
    if (m_cbGameStatus != sft::kStatusPlay) return false;
    std::uint8_t raised[sft::kMaxCards] = {};
    const std::uint8_t n = RaisedPlay(raised);
    if (n < FEI_MIN_COUNT) return false;
    return m_cbTurnCount == 0 || m_GameLogic.CompareCardFei(m_cbTurnCards, raised, m_cbTurnCount, n);
}

// Must run after each change of the raised cards or the table play, since the button keeps its
// last state otherwise.
bool PYSFTScene::VerdictOutFeiCard() {
    const bool ok = ComputeFeiVerdict();
    SetEnabled(Seek(Seek("Btns_FeiSort"), "btn_fei"), ok);
    return ok;
}

void PYSFTScene::ShowFeiButtons(bool withPass) {
    gx::Node* fei = Seek("Btns_FeiSort");
    Show(fei, !IsLookon());
    // Starts disabled whatever is raised. Where cards may already be up, the caller follows with
    // VerdictOutFeiCard, as OnSubPassCard does on the own turn.
    SetEnabled(Seek(fei, "btn_fei"), false);
    Show(Seek(fei, "btn_pass"), withPass);
}

void PYSFTScene::ExpandSelection(const int* picked, int count) {
    // Reads picked[0] before looking at count, so the caller must pass at least one index. The low
    // four bits are the face: 0x05 and 0x35 both give 5.
    const std::uint8_t face = m_Hand.m_cbCardData[picked[0]] & 0x0F;
    // With cards already up, the selection grows in one case only: the raised ones all have logic
    // value 16 and the touched card is not among them. Its face is then added and the jokers stay
    // up; otherwise the player's own choice is left alone.
    if (m_Hand.HasRaised()) {
        bool onlyJokers = true;
        for (int i = 0; i < m_Hand.m_cbCardCount; ++i)
            if (sft::CardSprite* card = m_Hand.Card(i); card && card->m_bShoot)
                onlyJokers = onlyJokers && m_GameLogic.GetCardLogicValue(m_Hand.m_cbCardData[i]) == 16;
        sft::CardSprite* rightmost = m_Hand.Card(picked[0]);
        if (onlyJokers && rightmost && !rightmost->m_bShoot) m_Hand.SelectSameCardsExternJoker(face);
        return;
    }
    // A drag is widened only when it covers one face. Sweeping 0x05 and 0x15 raises the full set
    // of fives, while 0x05 and 0x06 stay as picked.
    bool oneFace = true;
    for (int k = 1; k < count; ++k)
        oneFace = oneFace && (m_Hand.m_cbCardData[picked[k]] & 0x0F) == face;
    if (oneFace || count == 1) m_Hand.SelectSameCards(face);
}

void PYSFTScene::AfterTouchToggle() {
    VerdictOutFeiCard();
    // With both hint lists empty on the own turn there is nothing to answer with, so a touch on
    // the hand counts as a pass. The lists must therefore be filled before the player can touch
    // the cards.
    if (IsMyChair(m_wCurrentUser) && m_Hints.cbSearchCount == 0 && m_FeiHints.cbSearchCount == 0) {
        onButtonCmd(CMD_PASS);
        Show(Seek("Btns_FeiSort"), false);
    }
}

// ---------------------------------------------------------------------------------------------------
// Buttons

void PYSFTScene::OnGameButton(int command) {
    switch (command) {
    case CMD_FEI: {
        std::uint8_t cards[sft::kMaxCards] = {};
        const std::uint8_t n = RaisedCards(cards);
        // The verdict is taken again at the click, because the table play may have changed since
        // the button was last set.
        if (n == 0 || !VerdictOutFeiCard()) return;
        const std::vector<std::uint8_t> bytes = sft::WriteOutCard(cards, n);
        Send(SUB_C_FEI_CARD, bytes.data(), static_cast<std::uint16_t>(bytes.size()));
        // No chair holds the turn until the server names the next one. This also keeps
        // AfterTouchToggle from passing in the meantime.
        m_wCurrentUser = sft::kNoChair;
        ClearHints();
        m_cbFeiIndex = 0;
        break;
    }
    case CMD_FEI_HINT:
        // Asking for a hint when there is none is treated as a fei pass, with that command's own
        // check on leading.
        if (m_FeiHints.cbSearchCount == 0) {
            OnGameButton(CMD_FEI_PASS);
            return;
        }
        SetEnabled(Seek(Seek("Btns_FeiSort"), "btn_fei"), true);
        {
            // The index wraps round the list: with three hints and index 2 the third is raised and
            // the index returns to 0, so repeated clicks cycle through the plays.
            const int at = m_cbFeiIndex % m_FeiHints.cbSearchCount;
            m_Hand.SetShootCard(m_FeiHints.cbResultCard[at], m_FeiHints.cbCardCount[at], true);
            m_cbFeiIndex = static_cast<std::uint8_t>((at + 1) % m_FeiHints.cbSearchCount);
        }
        // Has the last word on the button enabled above, judging the cards that are really raised.
        VerdictOutFeiCard();
        break;
    case CMD_FEI_PASS:
        // The player who opens a trick may not pass, since there is no play on the table to pass
        // on.
        if (m_cbTurnCount == 0 && IsMyChair(m_wCurrentUser)) return;
        Send(SUB_C_PASS_CARD, nullptr, 0);
        m_wCurrentUser = sft::kNoChair;
        ClearFeiHints();
        m_Hand.UnShotAllCard();
        Show(Seek("Btns_FeiSort"), false);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------------------
// Messages

void PYSFTScene::OnGameMessage(std::uint16_t sub, const std::uint8_t* data, std::uint16_t size) {
    // Only the two subs without a handler of their own in the shared table are taken here; others
    // have no effect.
    if (sub == SUB_S_SHOW_KINGS)
        OnSubShowKings(data, size);
    else if (sub == SUB_S_FRIED_CARDS)
        OnSubFriedCards(data, size);
}

void PYSFTScene::PlayPassSound(std::uint8_t gender) {
    // The remainder runs from 0 to 9, so nine times in ten the common sound is heard and once the
    // spoken pass.
    if (gx::lrand48() % 10 <= 8)
        PlayCommon("card_pass.mp3");
    else
        PlayVoice(gender, "card_pass.mp3");
}

void PYSFTScene::PlayOutCardSound(std::uint16_t chair, std::uint8_t type, const std::uint8_t* cards,
                                  std::uint8_t count) {
    // Compares with the play still held in m_cbTurnCards, so OnSubOutCard must call this before
    // TakeTablePlay puts the new cards there.
    const std::uint8_t gender = GenderOf(chair);
    if (type >= CT_SINGLE && type <= CT_THREE) {
        // Values above 16 share the sound numbered 16. The pattern below is picked by the type
        // itself, so single, double and three must keep the values 1, 2 and 3.
        const int value = std::min<int>(16, m_GameLogic.GetValueExceptJoker(cards, count));
        static const char* const kPattern[] = {"", "single_%d.mp3", "double_%d.mp3", "three_%d.mp3"};
        PlayVoice(gender, Numbered(kPattern[type], value));
    } else if (type == CT_BOMB) {
        // A bomb laid on a bomb of fewer cards, six on five for example, gets the common blast. A
        // first bomb, or one of equal count, gets one of three spoken lines.
        const bool onSmallerBomb =
            m_GameLogic.GetCardType(m_cbTurnCards, m_cbTurnCount) == CT_BOMB && m_cbTurnCount < count;
        if (onSmallerBomb)
            PlayCommon("bomb.mp3");
        else
            PlayVoice(gender, Numbered("bomb_%d.mp3", static_cast<int>(gx::lrand48() % 3)));
    }
}

void PYSFTScene::ShowCardLeft(std::uint16_t chair) {
    const int view = ViewOf(chair);
    // The own seat has no counter. Leaving here also comes before the chair is used as an index
    // into the counts.
    if (view <= 0) return;
    const std::uint8_t count = m_cbCardCount[chair];
    gx::Node* digits = SeatPart(view, "num_cardleft");
    SetText(digits, std::to_string(count));
    Show(digits, count != 0);
    Show(SeatPart(view, "cardback"), count != 0);
}

void PYSFTScene::DrawFriendRow() {
    if (m_cbFriendCount == 0) {
        m_Friend.SetCardDate(nullptr, 0, sft::CardRow::kOther);
        return;
    }
    // Sorts a copy for display; the stored hand keeps its order and remains what RemovePlayed
    // works on.
    std::uint8_t cards[sft::kMaxCards] = {};
    std::memcpy(cards, m_cbFriendCards, m_cbFriendCount);
    m_GameLogic.SortCardListCount(cards, m_cbFriendCount);
    m_Friend.SetCardDate(cards, m_cbFriendCount, sft::CardRow::kOther);
    m_Friend.ShowEachSameCardCount();
}

void PYSFTScene::OnSubOutCard(const std::uint8_t* data, std::uint16_t size) {
    CMD_S_OutCard msg;
    if (!ReadOutCard(data, size, msg)) return;
    const std::uint16_t who = msg.wOutCardUser;
    const int view = ViewOf(who);
    const std::uint16_t me = GetMeChairID();
    std::memcpy(m_cbFeiAllowed, msg.cbFeiAllowed, sizeof m_cbFeiAllowed);
    ClearFeiHints();
    Show(Seek("Btns_FeiSort"), false);
    // m_cbTurnCount still describes the table before this play, so zero means a new trick is being
    // opened and the pass signs of the last one must go.
    if (m_cbTurnCount == 0) HidePassSigns();
    LayTablePlay(who, msg.cbCardData, msg.cbCardCount, msg.lTribute, msg.lTributeTotal);

    const std::uint8_t type = m_GameLogic.GetCardType(msg.cbCardData, msg.cbCardCount);
    if (msg.bFei)
        PlayFeiEffect(who, GenderOf(who));
    else
        PlayOutCardSound(who, type, msg.cbCardData, msg.cbCardCount);
    if (type == CT_BOMB) PlayBombAni(view, msg.cbCardCount);
    ShowPassSign(who, false);
    ShowTurnScore(msg.lTurnScore);

    if (msg.wFinishCount != 0) SetFirstSocre(msg.wFirstScore);
    ShowFinishers(msg.wFinishCount, msg.wFirstFinish, msg.wSecondFinish);

    // The partner's hand is on show only once the own hand is empty, so the partner's plays are
    // taken from that row under the same condition.
    if (me < sft::kChairs && m_cbCardCount[me] == 0 && m_nFriendChair == who && m_cbFriendCount > 0) {
        m_cbFriendCount = RemovePlayed(msg.cbCardData, msg.cbCardCount, m_cbFriendCards, m_cbFriendCount);
        DrawFriendRow();
    }

    TakePlayedCards(who, msg.cbCardData, msg.cbCardCount);
    if (!IsMyChair(who)) ShowCardLeft(who);
    // Read after TakePlayedCards, so the count is what the player has left: no out-of-turn fei is
    // offered against a play that empties a hand.
    if (me < sft::kChairs && m_cbFeiAllowed[me] != 0 && m_cbCardCount[who] > 0) {
        // Uses the record's cards because m_cbTurnCards is not replaced until TakeTablePlay below.
        FillFeiHints(msg.cbCardData, msg.cbCardCount);
        if (m_FeiHints.cbSearchCount > 0) ShowFeiButtons(false);
    }
    if (m_cbCardCount[who] == 0) ShowTrusteeSign(who, false);

    TakeTablePlay(msg.wCurrentUser, msg.cbCardData, msg.cbCardCount, msg.cbClockSeconds);

    gx::Node* shot = Seek("Btns_CardShot");
    // The server naming the same player again means that player leads next. The pass button is
    // therefore disabled and no hints against the own play are sought.
    if (m_wCurrentUser == who) {
        LeadAgain();
        if (IsMyChair(who)) {
            if (IsLookon()) {
                Show(shot, false);
            } else {
                ShowPassSign(who, false);
                Show(Seek("Btns_FeiSort"), false);
                Show(shot, true);
            }
            SetEnabled(Seek(shot, "btn_pass"), false);
        }
        return;
    }
    // The next player's old cards are cleared to make room for the coming answer.
    ClearOutRow(m_wCurrentUser);
    if (!IsMyChair(m_wCurrentUser)) return;
    // A normal turn opens the usual buttons with passing allowed. Otherwise the turn can be
    // answered by a fei only, so the fei set appears with its pass button and the list is searched
    // anew.
    if (msg.bNormalTurn) {
        VerdictOutCard();
        if (IsLookon()) {
            Show(shot, false);
        } else {
            ShowPassSign(m_wCurrentUser, false);
            Show(Seek("Btns_FeiSort"), false);
            Show(shot, true);
            SetEnabled(Seek(shot, "btn_pass"), true);
        }
        FillHints();
    } else {
        FillFeiHints(m_cbTurnCards, m_cbTurnCount);
        ShowFeiButtons(true);
    }
}

void PYSFTScene::OnSubPassCard(const std::uint8_t* data, std::uint16_t size) {
    CMD_S_PassCard msg;
    if (!ReadPassCard(data, size, msg)) return;
    ClearFeiHints();
    TakePass(msg.wPassCardUser, msg.wCurrentUser);
    if (msg.bFirstScore) SetFirstSocre(msg.wFirstScore);
    gx::Node* shot = Seek("Btns_CardShot");
    // Having passed, the player may still answer by a fei out of turn. That set comes without a
    // pass button, as there is no turn to give up.
    if (IsMyChair(msg.wPassCardUser)) {
        Show(shot, false);
        FillFeiHints(m_cbTurnCards, m_cbTurnCount);
        if (m_FeiHints.cbSearchCount > 0) ShowFeiButtons(false);
    }
    if (msg.bNewTurn) {
        // The trick is closed before the own turn is offered, so the searches below no longer
        // measure against the old play. It also withdraws the fei offer that may have been opened
        // just above.
        CloseTrick(msg.lTurnScore);
        Show(Seek("Btns_FeiSort"), false);
        ShowPassSign(GetMeChairID(), false);
    }
    if (IsMyChair(m_wCurrentUser)) {
        if (msg.bNormalTurn) {
            ShowPassSign(m_wCurrentUser, false);
            if (!IsLookon()) Show(Seek("Btns_FeiSort"), false);
            // Passing is offered only while a play lies on the table, not when this pass started a
            // new trick.
            OfferOwnTurn(!msg.bNewTurn);
        } else {
            FillFeiHints(m_cbTurnCards, m_cbTurnCount);
            ShowFeiButtons(true);
            // Cards may have been raised while waiting, and ShowFeiButtons has just disabled the
            // button, so it is judged again.
            VerdictOutFeiCard();
        }
    }
    StartTurnClock(msg.cbClockSeconds);
}

void PYSFTScene::OnSubDispatchCard(const std::uint8_t* data, std::uint16_t size) {
    CMD_S_DispatchCard msg;
    // BeginDeal runs only on a sound record, and its own refusal ends the handler before anything
    // is dealt.
    if (!ReadDispatchCard(data, size, msg) || !BeginDeal(msg.wCurrentUser, msg.cbCardCount, msg.cbHandCard))
        return;
    // A looker's last result closes with the new deal, this game's second panel too.
    if (IsLookon() && m_bGameEnded) Show(Seek("Panel_Result1"), false);
    m_cbFeiIndex = 0;
    Show(Seek("board_dispatch"), false);
    StartHandDealing();
    if (IsMyChair(m_wCurrentUser)) FillHints();
}

void PYSFTScene::RemoveShownTributes() {
    for (int c = 0; c < sft::kChairs; ++c)
        removeChildByTag(kShownTributeTag + c);
}

void PYSFTScene::OnSubShowKings(const std::uint8_t* data, std::uint16_t size) {
    CMD_S_ShowKings msg;
    if (!ReadShowKings(data, size, msg)) return;
    m_ShowKings = msg;
    ClearOutRows();
    // The labels added below reuse these tags, so a repeated record would stack new totals on old
    // ones without this.
    RemoveShownTributes();
    gx::Node* boards = Seek("Panel_CardBoards");
    for (std::uint16_t c = 0; c < sft::kChairs; ++c) {
        if (!TableUser(c)) continue;
        const int view = ViewOf(c);
        LayPlay(c, msg.cbShowCards[c], msg.cbShowCount[c], sft::CardRow::kShown);
        gx::Node* at = Seek(boards, Numbered("drawn_card%d", view).c_str());
        auto* label = gx::ui::TextAtlas::create();
        const std::int32_t t = msg.lTributeTotal[c];
        // Zero and gains get a plus sign: 12 shows as +12, 0 as +0 and -5 as -5. The last argument
        // is the first character of the digit picture, from which the other glyphs are counted.
        label->setProperty((t >= 0 ? "+" : "") + std::to_string(t), Res("num_totalScore.png"), 22, 29, "+");
        label->setScale(1.5f);
        // The marker's position is relative to its own parent, while the label hangs on the scene,
        // so it goes through world space. Without a marker the label keeps its default place.
        if (at && at->getParent())
            label->setPosition(convertToNodeSpace(at->getParent()->convertToWorldSpace(at->getPosition())));
        addChild(label, 5, kShownTributeTag + c);
    }
    UpdateGongXian(msg.lTributeTotal);
}

void PYSFTScene::OnSubFirstOutCard(const std::uint8_t* data, std::uint16_t size) {
    CMD_S_FirstOutCard msg;
    if (!ReadFirstOutCard(data, size, msg)) return;
    PrepareTrickPlay();
    RemoveShownTributes();
    for (std::uint16_t c = 0; c < sft::kChairs; ++c)
        if (TableUser(c)) ShowCardLeft(c);
    gx::Node* shot = Seek("Btns_CardShot");
    if (IsMyChair(m_wCurrentUser)) {
        if (IsLookon()) {
            Show(shot, false);
        } else {
            Show(shot, true);
            // The opening player normally faces an empty table and cannot pass; the count decides
            // it rather than the message type.
            SetEnabled(Seek(shot, "btn_pass"), m_cbTurnCount > 0);
            SetEnabled(Seek(shot, "btn_out"), false);
        }
    }
    StartTrickPlay(msg.cbClockSeconds);
}

void PYSFTScene::OnSubFriedCards(const std::uint8_t* data, std::uint16_t size) {
    CMD_S_FriedCards msg;
    if (!ReadFriedCards(data, size, msg)) return;
    m_nFriendChair = msg.wChairID;
    m_cbFriendCount = msg.cbCardCount;
    std::memset(m_cbFriendCards, 0, sizeof m_cbFriendCards);
    // The reader has checked the count against the list, so the copy fits. The chair stored with
    // it tells OnSubOutCard whose plays shorten this row.
    std::memcpy(m_cbFriendCards, msg.cbCardData, msg.cbCardCount);
    DrawFriendRow();
}

void PYSFTScene::OnSubGameConclude(const std::uint8_t* data, std::uint16_t size) {
    // Stands before the record is read, so the deal is closed even when the result itself is
    // refused.
    CloseDeal();
    CMD_S_GameConclude msg;
    if (!ReadGameConclude(data, size, msg)) return;
    m_cbGameStatus = sft::kStatusFree;
    Show(Seek("Btns_CardShot"), false);
    Show(Seek("Btns_CardSort"), false);
    ShowResult(msg);
}

void PYSFTScene::ShowResult(const CMD_S_GameConclude& r) {
    gx::Node* panel = Seek("Panel_Result2");
    gx::Node* result1 = Seek("Panel_Result1");
    const bool friendRoom = ShowBaseScore(panel, r.lBaseScore);
    SetPicture(Seek(panel, "icon_restype"), Res(Numbered("win_type%d.png", r.cbResultKind != 0 ? 2 : 1)));

    const std::uint16_t me = GetMeChairID();
    if (me < sft::kChairs) {
        // Steps round the table from the own seat: for chair 3, step 2 is (3 + 2) % 4 = 1, the
        // partner.
        auto chair = [me](int step) { return static_cast<std::uint16_t>((me + step) % sft::kChairs); };
        // Two 32-bit server scores: their sum needs 64 bits.
        auto team = [&](int a, int b) {
            return std::int64_t{r.lGameScore[chair(a)]} + r.lGameScore[chair(b)];
        };
        SetText(Seek(panel, "num_oursscore"), std::to_string(team(0, 2)));
        SetText(Seek(panel, "num_othersscore"), std::to_string(team(1, 3)));
        // Rows list the own team first: chair 1 sees the chairs 1, 3, 2 and 0.
        const int steps[] = {0, 2, 1, 3};
        for (int row = 0; row < sft::kChairs; ++row) {
            const std::uint16_t c = chair(steps[row]);
            const tagUserInfo* user = TableUser(c);
            gx::Node* line = Seek(panel, Numbered("player%d", row).c_str());
            // The nickname is read through user below, so this call has to turn away an empty
            // seat.
            if (!ShowResultRow(line, user, {"num_score", "num_bonus", "num_total"})) continue;
            gx::Node* order = Seek(line, "img_order");
            Show(order, false);
            // The badge stays hidden for a chair outside the first wFinishCount entries; one found
            // at index 1 gets icon_order2.png.
            for (int i = 0; i < r.wFinishCount; ++i) {
                if (r.wFinishOrder[i] != c) continue;
                SetPicture(order, Res(Numbered("icon_order%d.png", i + 1)));
                Show(order, true);
                break;
            }
            SetText(Seek(line, "text_nick"), user->szNickName);
            SetText(Seek(line, "num_score"), Amount(r.lGameScore[c]));
            SetText(Seek(line, "num_bonus"), Amount(r.lBonus[c]));
            SetText(Seek(line, "num_total"), Amount(r.lTotal[c]));
            gx::Node* winlose = Seek(result1, Numbered("num_winlose%d", ViewOf(c)).c_str());
            SetText(winlose, Amount(r.lTotal[c]));
            SetTextColor(winlose, r.lTotal[c] >= 0 ? gx::Color3B(234, 77, 62) : gx::Color3B(23, 192, 159));
            const gx::Color3B colour = c == me ? gx::Color3B(255, 0, 0) : gx::Color3B(255, 255, 255);
            for (const char* text : {"text_nick", "num_score", "num_bonus", "num_total"})
                SetTextColor(Seek(line, text), colour);
        }
        // A score of exactly zero plays neither sound.
        if (r.lGameScore[me] > 0) PlayCommon("gamewin.mp3");
        if (r.lGameScore[me] < 0) PlayCommon("gamefail.mp3");
    }
    Show(result1, false);
    if (friendRoom) ShowRoomCoins(r.lCoins);
    Show(panel, true);
    if (m_pFrame) m_pFrame->updateGameEnd();
    m_bGameEnded = true;
    m_nReadyCountdown = kCountdown;
    OpenResultClock();
}

// ---------------------------------------------------------------------------------------------------
// Entry and reconnection

bool PYSFTScene::OnSocketSubGameScene(std::uint8_t cbGameStatus, bool bLookonUser, void* pData,
                                      std::uint16_t wSize) {
    // Each early exit returns true as well, so the result does not tell the caller whether the
    // scene was restored.
    if (!EnterRunningGame(cbGameStatus, bLookonUser, pData, wSize)) return true;
    CMD_S_StatusPlay s;
    if (!ReadStatusPlay(pData, wSize, s)) return true;
    const std::uint16_t me = GetMeChairID();
    const std::uint8_t own = me < sft::kChairs ? s.cbCardCount[me] : 0;
    const std::uint16_t partner = me < sft::kChairs ? static_cast<std::uint16_t>((me + 2) % sft::kChairs) : 0;
    // The partner's cards count only when the own hand is empty; otherwise the zero makes the
    // check and the copy below skip them.
    const std::uint8_t partnerCount = me < sft::kChairs && own == 0 ? s.cbCardCount[partner] : 0;
    // Both hands are checked before LayTableAnew, so a bad hand does not leave a freshly cleared
    // table half filled.
    if (!TakeOwnRow(s.cbHandCards, sizeof s.cbHandCards, CardsSound(s.cbHandCards, own), bLookonUser) ||
        !CardsSound(s.cbFriendCards, partnerCount))
        return true;

    LayTableAnew();
    // Has to come before ShowCardLeft, which reads the counts restored here.
    RestoreTurnState(bLookonUser, s.wCurrentUser, s.cbClockSeconds, s.cbTurnCount, s.cbTurnCards,
                     s.cbCardCount);
    RestoreSeatSigns(s.cbTrustee, s.lRoomScore, bLookonUser);
    for (std::uint16_t c = 0; c < sft::kChairs; ++c)
        ShowCardLeft(c);
    ShowRunningScores(nullptr, true);
    if (s.wFinished != 0) SetFirstSocre(s.lFirstScore);

    if (!RestoreOwnHand(s.cbHandCards, own, bLookonUser) && me < sft::kChairs) {
        m_nFriendChair = partner;
        m_cbFriendCount = partnerCount;
        std::memset(m_cbFriendCards, 0, sizeof m_cbFriendCards);
        std::memcpy(m_cbFriendCards, s.cbFriendCards, partnerCount);
        DrawFriendRow();
    }
    RestoreTablePlay(s.wTurnUser, s.cbTurnCards, s.cbTurnCount);
    // A table with a play on it lets the returning player pass; an empty one means leading.
    if (s.nPlayPhase == 5) ResumeTurn(m_cbTurnCount > 0, bLookonUser);
    return true;
}

} // namespace PYSFT
