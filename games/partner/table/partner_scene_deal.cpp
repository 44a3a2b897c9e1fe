// The opening of a round: the start message and the deal animation, its speed-up, the card draw before
// the deal, the trump call by colour button, banker and trump, the bottom to the banker and the bury.
#include <algorithm>
#include <cstdio>

#include "core/state/global.h"
#include "core/state/records.h"
#include "core/util/game_log.h"
#include "core/util/node_search.h"
#include "core/util/node_steps.h"
#include "core/util/text_util.h"
#include "core/util/ui_actions.h"
#include "engine/actions.h"
#include "engine/widgets/widget.h"
#include "games/partner/table/partner_messages.h"
#include "games/partner/table/partner_scene.h"

namespace partner {

namespace {

using node_steps::Format;
using node_steps::SetEnabled;
using node_steps::SetPicture;

// Key shared by the two halves of the bury. OnSubSendBackCard schedules SetShotBaseCard under it
// when the own player receives the bottom, and unschedules it when the bury is reported done, so
// both must use the same string.
constexpr const char* kShotBaseKey = "partner_shot_base";
constexpr int kDealActionTag = 7100;

// Indexed by a card's high nibble, in the same colour order as the voices in TrumpVoice. These
// names apply only when the settings bring no button list of their own.
const char* const kColourButtons[] = {"FangKuai", "MeiHua", "HongTao", "HeiTao"};

} // namespace

// Takes the colour as trump >> 4, so trump 0x25 gives colour 2 and the hongtao voice. Four and
// above have no voice and yield an empty string, so callers test colour < 4 before playing.
const char* PartnerTableScene::TrumpVoice(uint8_t colour) {
    static const char* const kVoices[] = {"fangkuai/fangkuaiZhu", "caohua/caohuaZhu", "hongtao/hongtaoZhu",
                                          "heitao/heitaoZhu"};
    return colour < 4 ? kVoices[colour] : "";
}

gx::Node* PartnerTableScene::ColourButton(uint8_t colour) const {
    // A list from the settings replaces the built-in names entirely and is bounded by its own
    // count. A colour outside the list in use gives nullptr, never a neighbouring button.
    if (m_Settings.colourButtons)
        return colour < m_Settings.colourButtonCount ? Seek(m_Settings.colourButtons[colour]) : nullptr;
    return colour < 4 ? Seek(kColourButtons[colour]) : nullptr;
}

// While no trump is named, m_bMasterCard holds kNoChairByte, which the card rows do not use for
// that. This translates it to their own marker, kNoZhu.
uint8_t PartnerTableScene::RowZhuCard() const {
    return m_bMasterCard == kNoChairByte ? PartnerCardContrl::kNoZhu : m_bMasterCard;
}

// Covers the hand, the played rows and the viewed bottom. The draw rows and the end-of-round
// bottom are left out because their own handlers set them to kNoZhu.
void PartnerTableScene::SetRowsZhuCard(uint8_t card) {
    m_HandCardContrl.SetZhuCard(card);
    for (auto& row : m_PlayedCardContrl)
        row.SetZhuCard(card);
    m_ViewBottomContrl.SetZhuCard(card);
}

// The rank is stored before the hook runs, so OnCallRank already finds the new value in
// m_bCallRank. DealStep and MarkDealtCard read the same field while cards are dealt.
void PartnerTableScene::SetCallRank(uint8_t rank) {
    m_bCallRank = rank;
    OnCallRank(rank);
}

// A limit of 0 means the table does not count failed throws, and the text is blanked. Otherwise
// two failures out of five show as "2/5".
void PartnerTableScene::RefreshThrowFailText() {
    gx::Node* text = Seek(Seek("Panel_bk"), "Text_ShuaiPai");
    if (m_bThrowFailLimit == 0) {
        SetText(text, "");
        return;
    }
    // Two ints of at most 11 characters each, the slash and the terminator need 24 bytes, so the
    // text is not cut.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d/%d", m_bThrowFailCount, m_bThrowFailLimit);
    SetText(text, buffer);
}

// Draws the hand for whoever is looking. A viewer who may not see the cards gets the same number
// of blank cards and no trump marking, and the passed values are not read in that case. The count
// is cut to the row's capacity first, which bounds both paths.
void PartnerTableScene::ShowOwnHand(const uint8_t* cards, uint8_t count) {
    count = std::min<uint8_t>(count, m_Settings.row.capacity);
    if (!SeesCards()) {
        const std::array<uint8_t, kMaxCards> backs{};
        m_HandCardContrl.SetZhuCard(PartnerCardContrl::kNoZhu);
        m_HandCardContrl.SetCardDate(backs.data(), count, true);
        return;
    }
    m_HandCardContrl.SetZhuCard(RowZhuCard());
    m_HandCardContrl.SetCardDate(cards, count, true);
}

// Fills the seat's nickname into a text taken from the plist, where "n" holds its place.
// OnSubGameStart hides the label beforehand, so returning early for no seat or no user does not
// bring back the last round's name.
void PartnerTableScene::ShowFirstUser(uint8_t seat, const std::string& plist) {
    if (seat == kNoChairByte) return;
    const tagUserInfo* user = Global().GetTableUser(seat);
    if (!user) return;
    std::string text = GetPlistText("FirstUser", plist);
    strRep(text, "n", user->szNickName);
    gx::Node* label = Seek("FirstUserText");
    SetText(label, text);
    Show(label, true);
}

// ---------------------------------------------------------------------------------------------------
// The deal

void PartnerTableScene::StopDeal() {
    // Stops everything running on the hand panel, so it ends the normal deal and the speed-up
    // alike. DealStep may call it from inside the very action it stops.
    if (gx::Node* panel = m_HandCardContrl.GetPanel()) panel->stopAllActions();
}

// Runs DealStep once per card of a full hand, each followed by the interval, so the first card
// appears without waiting. The progress is kept in m_bDealStep and not in the action, which is why
// the caller resets that field before a new deal.
void PartnerTableScene::StartDeal(float interval, bool fast) {
    gx::Node* panel = m_HandCardContrl.GetPanel();
    if (!panel) return;
    // Two deals running together would both advance m_bDealStep and break the pace, so the old one
    // goes first.
    panel->stopAllActions();
    const unsigned steps = m_Settings.handCount;
    auto* step = gx::Sequence::create(gx::CallFunc::create([this, fast] { DealStep(fast); }),
                                      gx::DelayTime::create(interval), nullptr);
    auto* deal = gx::Repeat::create(step, steps);
    deal->setTag(kDealActionTag);
    panel->runAction(deal);
    if (auto* info = dynamic_cast<gx::ui::Widget*>(Seek("Panel_CardInfo"))) info->setEnabled(true);
}

// Deals the next card of m_bHandCards and redraws the hand in one of three ways: handing the
// single card to the row, sorting a copy, or sorting the dealt part in place. m_bDealStep is the
// index of the next card before the increment and the number of cards dealt after it.
void PartnerTableScene::DealStep(bool fast) {
    const uint8_t total = m_Settings.handCount;
    // The speed-up schedules a full hand of steps wherever the normal deal stood. With 25 cards
    // and 10 already out, 15 steps deal and the 16th lands here and stops the rest.
    if (m_bDealStep >= total) {
        if (fast) StopDeal();
        return;
    }
    const uint8_t card = m_bHandCards[m_bDealStep];
    MarkDealtCard(card, fast);
    ++m_bDealStep;
    if (m_Settings.row.dealRank != 0 || m_Settings.dealDispatchesCallRank) {
        if (SeesCards()) {
            m_HandCardContrl.DispatchHandCard(card, m_Settings.dealDispatchesCallRank ? m_bCallRank : 0);
        } else {
            // A viewer without sight of the cards gets the whole row of backs rebuilt one longer,
            // since the single card must not be handed to the row.
            const std::array<uint8_t, kMaxCards> backs{};
            m_HandCardContrl.SetZhuCard(PartnerCardContrl::kNoZhu);
            m_HandCardContrl.SetCardDate(backs.data(), m_bDealStep, true);
        }
    } else if (m_Settings.dealSortsCopy) {
        // Sorting a copy leaves m_bHandCards in the order the server sent it, for tables that need
        // that order kept during the deal.
        std::array<uint8_t, kMaxCards> copy = m_bHandCards;
        m_GameLogic.SortCard(copy.data(), m_bDealStep);
        ShowOwnHand(copy.data(), m_bDealStep);
    } else {
        // Only the first m_bDealStep entries are sorted. The undealt tail keeps its places, so the
        // next step still finds the next card at index m_bDealStep.
        m_GameLogic.SortCard(m_bHandCards.data(), m_bDealStep);
        ShowOwnHand(m_bHandCards.data(), m_bDealStep);
    }
    Global().PlayGameSound(Path("/sound/sendcard.mp3").c_str());
}

// Uncovers a colour button once a card of the calling rank in that colour is dealt. Rank is the
// low nibble and colour the high one, so with rank 5 the card 0x25 hides "Image_no" on button 2.
// Cards from 0x40 up belong to none of the four colours. A fixed callMarkRank takes precedence
// over the called rank, and the speed-up marks nothing.
void PartnerTableScene::MarkDealtCard(uint8_t card, bool fast) {
    if (fast) return;
    const uint8_t rank = m_Settings.callMarkRank != 0 ? m_Settings.callMarkRank : m_bCallRank;
    if ((card & 0x0F) == rank && card < 0x40) Show(Seek(ColourButton(card >> 4), "Image_no"), false);
}

// Brings the table from whatever the last round left to the first dealt card. Results and the
// table are cleared before the message's values are stored, so the clearing cannot wipe them.
// Returns false only when the message cannot be read.
bool PartnerTableScene::OnSubGameStart(const void* data, uint16_t size) {
    const auto start = msg::ReadGameStart(m_Settings, data, size);
    if (!start) return false;
    // The last round's bottom score and result, shown or still to open, belong to it, not to this one: a
    // looker may not continue (the path that clears them), and a server may deal before anyone does.
    ClearEndInfo();
    // A looker may neither continue nor change table, the paths that reset a player's table between
    // rounds; the next round's start does it instead.
    if (m_Settings.startResetsTable || IsPangGuan()) ResetGameUI();
    Show(Seek("Image_BanBk"), true);
    Show(Seek("Ready_button"), false);
    m_bGameStatus = m_Settings.dealStatus;
    m_bBottomMultiple = 255;
    m_BottomCardContrl.SetCardDate(nullptr, 0);
    m_lCellScore = start->cellScore;
    m_fDealSeconds = start->dealSeconds;
    // Zeroing first leaves the slots beyond the dealt hand empty. The bottom is appended there
    // later, if the own player becomes banker.
    m_bHandCards = {};
    std::copy(start->hand.begin(), start->hand.end(), m_bHandCards.begin());
    m_bHandCount = m_Settings.handCount;
    OnStartParts(*start);

    for (uint16_t chair = 0; chair < m_Settings.seats; ++chair) {
        const uint16_t view = ViewOf(chair);
        // Without a view for a chair the handler ends here with the message counted as handled,
        // and the deal below is not started.
        if (view == kNoChair) return true;
        SetText(SeatPart(view, "Score_Num"), "0");
        m_bScoreCards[chair] = {};
        m_PlayedCardContrl[view].SetCardDate(nullptr, 0);
        Show(m_PlayedCardContrl[view].GetPanel(), false);
    }
    m_bScoreCount = {};
    m_bTrickCount = {};
    // A round ended mid-trick (a surrender) leaves its lead behind; the new round's first play is a lead.
    m_bLeadCount = 0;
    m_bLeadCards = {};
    Show(Seek("Panel_CardInfo"), true);
    gx::Node* choose = Seek(m_Settings.trumpPanel);
    Show(choose, !IsPangGuan());
    // Every colour starts covered, and MarkDealtCard uncovers it when a matching card comes. Where
    // the buttons open as cards are dealt, they also start disabled.
    for (uint8_t c = 0; c < m_Settings.colourButtonCount; ++c) {
        Show(Seek(ColourButton(c), "Image_no"), true);
        if (m_Settings.colourButtonsOpenAsDealt) SetEnabled(ColourButton(c), false);
    }
    // Must precede StartDeal, whose first step reads the card at this index.
    m_bDealStep = 0;
    m_HandCardContrl.SetCardDate(nullptr, 0);
    // A zero or negative deal time from the server becomes 0, so the delay is never negative. Ten
    // seconds for 25 cards give 0.4 seconds a card. handCount is a divisor here and must not be 0.
    const float seconds = m_fDealSeconds > 0.f ? m_fDealSeconds : 0.f;
    StartDeal(seconds / static_cast<float>(m_Settings.handCount), false);
    Show(Seek("FirstUserText"), false);
    OnDealStarted(*start);
    ShowFirstUser(start->firstSeat, m_strResFolder + "/plist/config.plist");
    m_bSurrender = false;
    const tagUserInfo* me = Global().GetMyUserInfo();
    if (me) GamePlaySound(me->cbGender != 0, m_Settings.startVoice);
    return true;
}

// Speeds up a running deal without restarting it. The old action is replaced by one at a fifth of
// the interval, and m_bDealStep carries on from where it was. With 10 seconds and 25 cards a step
// drops from 0.4 to 0.08 seconds. The message's content is not used.
bool PartnerTableScene::OnSubSendCard2(const void*, uint16_t) {
    const uint8_t total = m_Settings.handCount;
    gx::Node* panel = m_HandCardContrl.GetPanel();
    if (!panel) return true;
    panel->stopAllActions();
    auto* step = gx::Sequence::create(gx::CallFunc::create([this] { DealStep(true); }),
                                      gx::DelayTime::create(m_fDealSeconds / 5.f / static_cast<float>(total)),
                                      nullptr);
    panel->runAction(gx::Repeat::create(step, total));
    if (auto* info = dynamic_cast<gx::ui::Widget*>(Seek("Panel_CardInfo"))) info->setEnabled(true);
    return true;
}

// Shows the one card each seat drew before the deal, then leaves the rest to a chain of timers:
// ClearOnePoker animates a change of seats if there is one, and ClearOnePokerEnd clears the cards.
// The two chairs are stored as members because the message is gone by the time the timers fire.
bool PartnerTableScene::OnSubGameBegin(const void* data, uint16_t size) {
    const auto begin = msg::ReadGameBegin(m_Settings, data, size);
    if (!begin) return false;
    ClearEndInfo();
    m_bChangeChair[0] = begin->changeChair[0];
    m_bChangeChair[1] = begin->changeChair[1];
    OnBeginParts(*begin);
    Show(Seek("Panel_CardInfo"), true);
    for (uint16_t chair = 0; chair < 4 && chair < m_Settings.seats; ++chair) {
        const uint16_t view = ViewOf(chair);
        if (view == kNoChair) return true;
        PartnerCardContrl& row = m_DrawCardContrl[view];
        // The draw happens before any trump is named, so the row must not carry the marking of an
        // earlier round.
        row.SetZhuCard(PartnerCardContrl::kNoZhu);
        row.SetCardDate(&begin->drawn[chair], 1);
        Show(row.GetPanel(), true);
        m_LastTrickContrl[chair].SetCardDate(nullptr, 0);
    }
    if (m_Settings.drawStatus != 0) m_bGameStatus = m_Settings.drawStatus;
    scheduleOnce([this](float) { ClearOnePoker(); }, m_Settings.drawTimes.shown, "partner_one_poker");
    return true;
}

void PartnerTableScene::ClearOnePoker() {
    const TableSettings::DrawTimes& times = m_Settings.drawTimes;
    auto end = [this](float delay) {
        scheduleOnce([this](float) { ClearOnePokerEnd(); }, delay, "partner_one_poker_end");
    };
    // Two equal chairs mean that nobody changes seats. The cards are then simply cleared after
    // their own delay.
    if (m_bChangeChair[0] == m_bChangeChair[1]) {
        end(times.sameSeat);
        return;
    }
    const uint16_t a = ViewOf(m_bChangeChair[0]);
    const uint16_t b = ViewOf(m_bChangeChair[1]);
    if (a == kNoChair || b == kNoChair) return;
    const float seconds = times.swap;
    // Moves two nodes to each other's place and then puts each back at its own, so the layout is
    // unchanged after the animation. Both positions are read before either action starts; reading
    // the second one later could pick up a node already moving.
    auto swap = [seconds](gx::Node* one, gx::Node* two) {
        if (!one || !two) return;
        const gx::Vec2 at1 = one->getPosition();
        const gx::Vec2 at2 = two->getPosition();
        one->runAction(
            gx::Sequence::create(gx::MoveTo::create(seconds, at2), gx::Place::create(at1), nullptr));
        two->runAction(
            gx::Sequence::create(gx::MoveTo::create(seconds, at1), gx::Place::create(at2), nullptr));
    };
    swap(Seat(a), Seat(b));
    swap(m_PlayedCardContrl[a].GetPanel(), m_PlayedCardContrl[b].GetPanel());
    // This delay runs from the start of the move and not from its end, so swapEnd has to cover the
    // swap time if the cards are to stay until the move is over.
    end(times.swapEnd);
}

// The last step of the draw. OnDrawCleared is called only after the drawn cards are gone, so
// whatever it opens starts from a cleared table.
void PartnerTableScene::ClearOnePokerEnd() {
    for (uint16_t v = 0; v < 4 && v < m_Settings.seats; ++v) {
        m_DrawCardContrl[v].SetCardDate(nullptr, 0);
        Show(m_PlayedCardContrl[v].GetPanel(), false);
    }
    OnDrawCleared();
}

// ---------------------------------------------------------------------------------------------------
// Trump call, banker and trump

void PartnerTableScene::OnBtnCmdClickCardColor(uint8_t colour) {
    if (IsPangGuan() || !m_pGameFrameUI) return;
    // A colour is a call of the trump or colour phase alone: with its panel down, or in trick play or at
    // a free table, a tap that reaches the button sends nothing.
    gx::Node* panel = Seek(m_Settings.trumpPanel);
    // A missing panel counts as a closed one. Status 0 is what OnSubGameEnd leaves, so a tap
    // between rounds is dropped too.
    if (!panel || !panel->isVisible() || m_bGameStatus == 0 || m_bGameStatus == m_Settings.playStatus) return;
    uint16_t sub = 0;
    // The writer chooses the record's layout from the settings and the mode, and returns the
    // matching sub command through the pointer.
    auto record = msg::WriteColourClick(m_Settings, colour, m_bChooseColorMode, MyChair(), &sub);
    m_pGameFrameUI->SendData(msg::kMainGame, sub, record.data(), static_cast<uint16_t>(record.size()));
    // Some tables expect a second, empty message right after the call. A sub of 0 means that there
    // is none.
    if (m_Settings.colourClickFollowSub != 0)
        m_pGameFrameUI->SendData(msg::kMainGame, m_Settings.colourClickFollowSub, nullptr, 0);
}

// Marks the banker, the player opposite and the others. The opposite chair is (banker + 2) & 3, so
// banker 3 has chair 1 as partner; this holds for four seats.
void PartnerTableScene::ShowSeatFlags(uint8_t banker) {
    for (uint16_t chair = 0; chair < 4 && chair < m_Settings.seats; ++chair) {
        const uint16_t view = ViewOf(chair);
        if (view == kNoChair) return;
        const char* picture = chair == ((banker + 2) & 3) ? "/res/right_ban.png"
                              : chair == banker           ? "/res/right_zhuang.png"
                                                          : "/res/right_xian.png";
        gx::Node* flag = SeatPart(view, "UserFlag_zhuang");
        SetPicture(flag, Path(picture));
        Show(flag, true);
    }
}

void PartnerTableScene::ViewBankerFlag() {
    // Without this check the & 3 in ShowSeatFlags would still pick some chair as the partner of a
    // banker who is not known yet.
    if (m_bBankerChair != kNoChairByte) ShowSeatFlags(m_bBankerChair);
}

// Closes the call and stores the banker, then leaves the trump itself to OnTrumpSelected, whose
// result becomes the handler's own.
bool PartnerTableScene::OnSubSelectMainCard(const void* data, uint16_t size) {
    const auto select = msg::ReadSelectMain(m_Settings, data, size);
    if (!select) return false;
    Show(Seek("FirstUserText"), false);
    Show(Seek(m_Settings.trumpPanel), false);
    m_bBankerChair = select->banker;
    return OnTrumpSelected(*select);
}

// Makes the trump known to the rules and the rows, puts a small trump card on the table, and then
// shows flags and plays the voice. The trump is in force even when the banker has no view and the
// display is skipped.
bool PartnerTableScene::OnTrumpSelected(const msg::SelectMain& selected) {
    const msg::SelectMain* select = &selected;
    m_bMasterCard = select->trump;
    m_GameLogic.SetMasterCard(select->trump);
    // Has to follow the assignment of m_bMasterCard, because RowZhuCard reads that field.
    SetRowsZhuCard(RowZhuCard());

    const tagUserInfo* bankerUser =
        select->banker != kNoChairByte ? Global().GetTableUser(select->banker) : nullptr;

    const uint16_t bankerView = ViewOf(select->banker);
    if (bankerView == kNoChair) return true;
    if (m_Settings.trumpCardAtCaller) m_bCallCardChair = select->showSeat;
    // The trump card lies in front of the player who called it or of the banker, depending on the
    // table.
    const uint16_t spriteView = m_Settings.trumpCardAtCaller ? ViewOf(select->showSeat) : bankerView;
    if (spriteView != kNoChair) {
        if (m_pMasterCardSprite) m_pMasterCardSprite->removeFromParent();
        PartnerPoker* sprite = PartnerPoker::CreateCard(select->trump, false, false, m_Marks);
        sprite->setScale(0.6f);
        // The played row's panel only lends its position. The sprite hangs on the root, so hiding
        // that panel does not hide the trump card.
        if (gx::Node* at = m_PlayedCardContrl[spriteView].GetPanel()) {
            sprite->setAnchorPoint(at->getAnchorPoint());
            sprite->setPosition(at->getPosition());
        }
        m_pRoot->addChild(sprite);
        m_pMasterCardSprite = sprite;
    }
    const uint8_t colour = select->trump >> 4;
    // A true result means the table has shown the trump in its own way, and the score digits, seat
    // flags and voice below are left out.
    if (ShowTrumpAtBanker(bankerView, colour, bankerUser)) return true;
    for (int i = 0; i < 3; ++i) {
        SetText(Seek(Format("AtlasLabel_Z_Score_%d", i).c_str()), "0");
        SetText(Seek(Format("AtlasLabel_X_Score_%d", i).c_str()), "0");
    }
    ShowSeatFlags(select->banker);
    // The voice follows the banker's gender, so it needs a seated banker. Trumps from 0x40 up have
    // no colour and stay silent.
    if (bankerUser && colour < 4)
        GamePlaySound(bankerUser->cbGender != 0, m_Settings.trumpVoiceNamesColour
                                                     ? std::string(TrumpVoice(colour))
                                                     : Format("wang_%d", colour));
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Bottom and bury

bool PartnerTableScene::OnSubSendBackCard(const void* data, uint16_t size) {
    // Serves two moments of the round, told apart by done. While it is false, the bottom has just
    // reached the banker, who must bury; once it is true, the bury is over and play or a further
    // call opens. The hand from the message replaces the local one in both cases.
    const auto back = msg::ReadSendBack(m_Settings, data, size);
    if (!back) return false;
    const tagUserInfo* me = Global().GetMyUserInfo();
    if (!me) return false;
    const uint8_t hand = m_Settings.handCount;
    const uint8_t all = m_Settings.row.capacity;
    m_bBankerChair = back->banker;
    std::copy(back->bottom.begin(), back->bottom.end(), m_bBackCards.begin());
    m_bHandCards = {};
    std::copy(back->hand.begin(), back->hand.end(), m_bHandCards.begin());
    if (m_pMasterCardSprite) m_pMasterCardSprite->removeFromParent();
    m_pMasterCardSprite = nullptr;
    OnBottomArrived(*back);
    const bool ownBanker = me->wChairID == back->banker;
    const bool seated = !IsPangGuan();

    // Any 109 cuts the deal animation short: the hand is laid out whole from here on.
    StopDeal();
    // Marks the deal as complete, so that a step still arriving would find no card left to deal.
    m_bDealStep = hand;
    if (!back->done) {
        const int kind = BuryClock(*back);
        if (m_Settings.lookerSeesBuryClock || SeesCards()) SetGameClock(back->banker, kind, back->seconds);
        if (ownBanker) {
            if (m_nFirstGame <= 2)
                RunAtionIn(this, Path("/animations/help_poker_click").c_str(), gx::Vec2(170, 90), 2.0f, 0.f,
                           0.6f, false, gx::Vec2(-1, -1));
            if (seated) Show(Seek("Panel_KouDiCard"), true);
            // The bottom goes right behind the dealt hand. With 25 cards and a bottom of 8, it
            // fills slots 25 to 32, and the full 33 are then sorted and shown.
            std::copy(back->bottom.begin(), back->bottom.end(), m_bHandCards.begin() + hand);
            m_GameLogic.SortCard(m_bHandCards.data(), all);
            m_bHandCount = all;
            ShowOwnHand(m_bHandCards.data(), all);
            int trumps = 0;
            // Counts trumps over the hand with the bottom included, so the number covers cards the
            // banker may still bury.
            for (uint8_t i = 0; i < all; ++i)
                trumps += m_GameLogic.IsMaster(m_bHandCards[i]);
            SetText(Seek("ZhuNum"), std::to_string(trumps));
            // Lowers everything first, so that only the bottom cards stand out. They stay raised
            // for 1.5 seconds to show the banker what came in, then SetShotBaseCard lowers them
            // and opens the bury.
            m_HandCardContrl.UnShotAllCard();
            m_HandCardContrl.SetShootCard(back->bottom.data(), static_cast<uint8_t>(back->bottom.size()));
            scheduleOnce([this](float) { SetShotBaseCard(); }, 1.5f, kShotBaseKey);
        } else {
            m_GameLogic.SortCard(m_bHandCards.data(), hand);
            m_bHandCount = hand;
            ShowOwnHand(m_bHandCards.data(), hand);
            ShowBuryWait();
        }
        return true;
    }

    // If the bury finishes within those 1.5 seconds, the pending step would put the hand back into
    // bury mode and show its buttons during play.
    unschedule(kShotBaseKey);
    m_BottomCardContrl.SetCardDate(nullptr, 0);
    m_HandCardContrl.SetKouDiMode(false);
    m_bHandCount = hand;
    if (ownBanker) {
        Show(Seek("Panel_KouDiCard"), false);
        m_GameLogic.SortCard(m_bHandCards.data(), hand);
        ShowOwnHand(m_bHandCards.data(), hand);
        Show(Seek("Button_Di"), false);
        Show(Seek("Button_TouXiang"), false);
    }
    // Some tables call again after the bury. The score labels and the opening of play are then
    // skipped here.
    if (OpenCallAfterBury(*back, ownBanker)) return true;
    if (ownBanker && seated) {
        Show(SeatPart(0, "Button_BaseCard"), true);
        Show(Seek("Button_LastCard"), true);
    }
    for (uint16_t v = 0; v < m_Settings.seats; ++v) {
        Show(SeatPart(v, "Button_Score"), true);
        SetText(SeatPart(v, "Score_Num"), "0");
        Show(SeatPart(v, "Score_Num"), true);
    }
    OpenPlayAfterBury(*back, ownBanker, seated);
    return true;
}

int PartnerTableScene::BuryClock(const msg::SendBack&) { return CLOCK_KOU_DI; }

// What everyone but the banker sees during the bury; OpenPlayAfterBury takes the message down
// again.
void PartnerTableScene::ShowBuryWait() {
    Show(Seek("Image_MsgBk"), true);
    Show(Seek("Image_Msg1"), true);
    Show(Seek("Image_Msg2"), false);
}

// The banker leads the first trick, so the clock goes to that seat. Only a seated banker gets the
// play button, enabled according to VerdictOutCard for the cards raised at that moment.
void PartnerTableScene::OpenPlayAfterBury(const msg::SendBack& back, bool ownBanker, bool seated) {
    Show(Seek("Image_MsgBk"), false);
    Show(Seek("Image_Msg1"), false);
    Show(Seek("Image_ShiBai"), false);
    m_bGameStatus = m_Settings.playStatus;
    SetGameClock(back.banker, CLOCK_OUT_CARD, back.seconds);
    if (ownBanker && seated) {
        if (m_Settings.logTag) CCLogEx("%s OnSubSendBackCard", m_Settings.logTag);
        gx::Node* out = Seek("OutCard_button");
        Show(out, true);
        SetEnabled(out, VerdictOutCard());
    }
}

void PartnerTableScene::SetShotBaseCard() {
    // Moves on from the deal status only, so a status set in the meantime is not overwritten.
    if (m_Settings.shotBottomStartsBury && m_bGameStatus == m_Settings.dealStatus)
        m_bGameStatus = m_Settings.buryStatus;
    m_HandCardContrl.UnShotAllCard();
    m_HandCardContrl.SetKouDiMode(true);
    m_HandCardContrl.KouDiCardSpace(PartnerCardContrl::kPlainGroup);
    gx::Node* bury = Seek("Button_Di");
    Show(bury, true);
    // All cards have just been lowered, so there is nothing to bury yet.
    SetEnabled(bury, false);
    gx::Node* surrender = Seek("Button_TouXiang");
    const bool mayGiveUp = m_Settings.bankerMaySurrender;
    Show(surrender, mayGiveUp);
    SetEnabled(surrender, mayGiveUp);
}

// Sends the raised cards as the bury. The local hand is not touched here; it changes when
// OnSubSendBackCard arrives with done set.
void PartnerTableScene::OnBtnCmdKouDi() {
    if (IsPangGuan() || !Global().GetMyUserInfo() || !m_pGameFrameUI) return;
    std::array<uint8_t, kMaxCards> raised{};
    const uint8_t count = m_HandCardContrl.GetShotCard(raised.data());
    // Exactly bottomCount cards must be raised. With a bottom of 8, seven or nine send nothing and
    // leave the buttons up.
    if (count != m_Settings.bottomCount) return;
    const auto record = msg::WriteBury(m_Settings, raised.data(), count, MyChair());
    const uint16_t sub = msg::ShapeOf(m_Settings).bury.sub;
    m_pGameFrameUI->SendData(msg::kMainGame, sub, const_cast<uint8_t*>(record.data()),
                             static_cast<uint16_t>(record.size()));
    // Hidden at once, so a second tap cannot send the bury again while the answer is on its way.
    Show(Seek("Button_Di"), false);
    Show(Seek("Button_TouXiang"), false);
}

} // namespace partner
