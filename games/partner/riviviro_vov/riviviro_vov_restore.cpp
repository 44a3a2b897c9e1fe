// RiviViro VOV entering a running table or coming back to it: one snapshot layout per status, each
// rebuilding its phase (the deal and trump call, the knock turns, the colour choice, the bury, the dog
// call, trick play), and the left-back view that redraws the side flags, the banker's and the dog's
// names, the knock count, the other side's points, the called card and the trump picture.
#include "games/partner/riviviro_vov/riviviro_vov_scene.h"

#include <cstdio>

#include "core/state/global.h"
#include "core/state/records.h"
#include "core/util/node_steps.h"
#include "core/util/text_util.h"
#include "engine/widgets/widget.h"
#include "games/partner/table/partner_messages.h"

namespace msg = partner::msg;
using partner::PartnerCardContrl;
using partner::PartnerPoker;

namespace {

using node_steps::Format;
using node_steps::SetEnabled;
using node_steps::SetPicture;

// Names the delayed call that the bury restore schedules for the raised bottom cards.
constexpr const char* kShotBaseKey = "partner_shot_base";
// Also the stride of the per-seat card rows in the play record: five hands from 231 take 5 * 28 =
// 140 bytes and end at 371, where the table counts begin.
constexpr uint8_t kVovSlots = 28;

// 0 to 5 name a trump, 255 means none is settled yet; 6 to 254 make a record invalid.
bool CodeOrNone(uint8_t code) { return code <= 5 || code == 255; }

// Gives an empty string for a chair of 255 or above and for a seat without a user, so callers can
// pass a "none" chair straight in.
std::string Nickname(uint16_t chair) {
    const tagUserInfo* user = chair < 255 ? Global().GetTableUser(chair) : nullptr;
    return user ? std::string(user->szNickName) : std::string();
}

// Indexed by trump code, four suits and then the two jokers. ViewLeftBackMsg guards the index with
// a test against 6, so the table and that test must change together.
const char* const kTrumpPictures[] = {
    "Game/RiviViro_VOV/res/fangkuai.png", "Game/RiviViro_VOV/res/meihua.png",
    "Game/RiviViro_VOV/res/hongtao.png",  "Game/RiviViro_VOV/res/heitao.png",
    "Game/RiviViro_VOV/res/joker1_.png",  "Game/RiviViro_VOV/res/joker0_.png"};

// Where a status's record keeps the fields the hand step and the phase read; -1 for none.
struct VovLayout {
    // Smallest length accepted; RestoreVov compares it before reading through any of the offsets.
    uint16_t size;
    // The layouts below are filled by position, so a member moved here shifts their offsets
    // silently. The bottom and qiaoCount offsets are tested for -1 before use; qiaoEnable is read
    // just for statuses whose layout has it.
    int hand, count, code, cell, limit, seconds, seat, qiaoCount, bottom, qiaoEnable;
};
// The hand takes 28 bytes from 9, which puts its count at 37. Here the seat offset, 7, holds the
// banker, and byte 6 holds another chair that the deal phase names on the table.
const VovLayout kStatus1{40, 9, 37, 8, 0, 39, 38, 7, -1, -1, -1};
// Bytes 7 to 11 hold one knock state per chair, 12 the banker and 13 the trump code, so the hand
// starts at 14 and its count sits at 14 + 28 = 42.
const VovLayout kKnock{52, 14, 42, 13, 0, 51, 50, 6, 49, -1, 43};
const VovLayout kColour{40, 8, 36, 7, 0, 39, 38, 6, 37, -1, -1};
const VovLayout kBury4{48, 8, 36, 7, 0, 47, 46, 6, 45, 37, -1};
// The same as kBury4 up to the bottom cards, which end at 37 + 8 = 45; six enable flags follow
// there and push the knock count, seconds and limit back by six.
const VovLayout kBury6{54, 8, 36, 7, 0, 53, 52, 6, 51, 37, 45};
// Two more bytes follow the bottom cards: 49 is the knocking chair and 50 its code, both read
// directly by the dog call phase.
const VovLayout kDogCall{51, 8, 36, 7, 0, 40, 38, 6, 37, 41, -1};

// Statuses 2 and 5 share one layout and differ in the stage the restore sets. Status 8 does not
// come here, since RestoreVov hands it to RestoreVovPlay first.
const VovLayout& LayoutOf(uint8_t status) {
    switch (status) {
    case 1:
        return kStatus1;
    case 2:
    case 5:
        return kKnock;
    case 3:
        return kColour;
    case 4:
        return kBury4;
    case 6:
        return kBury6;
    default:
        return kDogCall;
    }
}

// The trick-play record (status 8).
constexpr uint16_t kPlaySize = 703;
// Offsets of the play record. Totals are four bytes per chair, so five chairs fill 0 to 19 and the
// cell score starts at 20. A score row spends its first byte on the count and has 27 left for
// cards, while hands, table and last trick keep their counts in separate arrays.
constexpr size_t kTotals = 0, kCell = 20, kSeconds = 24, kByte5 = 28, kXianScore = 30, kCalled = 32,
                 kQiaoCount = 33, kCode = 34, kDog = 35, kFirst = 36, kOpening = 41, kOpeningCount = 69,
                 kBanker = 73, kBottom = 77, kScores = 86, kHandCounts = 226, kHands = 231,
                 kTableCounts = 371, kTable = 376, kLastCounts = 516, kLast = 521, kLastWinner = 661,
                 kCurrent = 662, kLead = 663, kLeadCount = 691, kTrumpSeat = 692, kFails = 693, kLimit = 698,
                 kRedraw = 699, kAlone = 700, kByte8 = 701, kShown = 702;

} // namespace

// Checks the record, clears the table, then rebuilds the phase that the status names. A false from
// the checks leaves the table untouched; a false from inside a phase, such as no view for the seat
// or no own user, comes after the table has been cleared.
bool RiviViro_VOVScene::RestoreVov(uint8_t status, const uint8_t* p, uint16_t size) {
    if (status == 8) return RestoreVovPlay(p, size);
    const VovLayout& L = LayoutOf(status);
    if (size < L.size) return false;
    // Everything the record names is checked before the table changes.
    const uint8_t count = p[L.count];
    // The banker in status 1, in the other layouts the seat whose turn the clock shows.
    const uint8_t seat = p[L.seat];
    if (count > kVovSlots || !msg::AllCardsOrHidden(p + L.hand, count) || !CodeOrNone(p[L.code]))
        return false;
    if (L.bottom >= 0 && !msg::AllCardsOrHidden(p + L.bottom, m_Settings.bottomCount)) return false;
    // The colour choice, both buries and the dog call need a real chair. The deal may still have
    // no banker, and a knock record may have nobody on turn, which its phase tests for itself.
    const bool seatRecord = status != 2 && status != 5 && status != 1;
    if (seatRecord && seat >= m_Settings.seats) return false;
    if (status == 1 && (seat != kNoChairByte && seat >= m_Settings.seats)) return false;
    if (status == 1 && p[6] != kNoChairByte && p[6] >= m_Settings.seats) return false;
    if ((status == 2 || status == 5) && p[12] != kNoChairByte && p[12] >= m_Settings.seats) return false;
    // The knocking chair and code exist only in the dog call record, so they are checked for that
    // status alone.
    if (status == 7 && (!CodeOrNone(p[50]) || (p[49] != kNoChairByte && p[49] >= m_Settings.seats)))
        return false;
    // The frame keeps the scene across a lost link: whatever the table showed or ran before goes.
    LayTableAnew();

    // A looker sees the table from a seat but must not get its controls, so the panels for
    // choosing, knocking and burying below test this flag.
    const bool lookon = IsPangGuan();
    const tagUserInfo* me = Global().GetMyUserInfo();
    const uint16_t own = MyChair();
    auto cardInfo = [&] {
        Show(Seek("Panel_CardInfo"), true);
        if (auto* info = dynamic_cast<gx::ui::Widget*>(Seek("Panel_CardInfo"))) info->setEnabled(true);
    };
    auto lowerHand = [&] {
        m_HandCardContrl.UnShotAllCard();
        m_HandCardContrl.UnSelecteAllCard();
    };
    // The master card is set before the sort because the card order depends on the trump. A code
    // of 255 leaves the master card as it was. The copy fits since count was checked against 28
    // slots.
    auto handStep = [&] {
        m_bMasterCode = p[L.code];
        m_bHandCards = {};
        std::copy(p + L.hand, p + L.hand + count, m_bHandCards.begin());
        m_bHandCount = count;
        m_GameLogic.SetMainCard(m_bMasterCode);
        m_GameLogic.SortCard(m_bHandCards.data(), m_bHandCount);
        ShowOwnHand(m_bHandCards.data(), m_bHandCount);
        m_lCellScore = static_cast<int32_t>(msg::Le32(p + L.cell));
        m_bThrowFailLimit = p[L.limit];
        RefreshThrowFailText();
        m_bLeadCount = 0;
    };
    // Fills the part of the left-back view these records know and leaves the other members at
    // their defaults. A layout without a knock count sends the "none" byte, which blanks that
    // text. It returns true so that a phase can end with it.
    auto leftBack = [&](uint8_t banker, bool showBanker, uint8_t called) {
        RiviViro_VOV_CMD_S_LEFT_MSG left;
        left.banker = banker;
        left.trumpImage = p[L.code];
        left.qiaoCount = L.qiaoCount >= 0 ? p[L.qiaoCount] : kNoChairByte;
        left.calledCard = called;
        left.byte5 = p[4];
        ViewLeftBackMsg(left, showBanker);
        return true;
    };

    switch (status) {
    case 1: {
        Show(Seek("Image_BanBk"), true);
        Show(Seek("Ready_button"), false);
        m_bGameStatus = 1;
        // The deal record names its clock chair in two bytes at 4, apart from the banker byte.
        SetGameClock(msg::Le16(p + 4), CLOCK_OUT_CARD, p[L.seconds]);
        m_bBankerChair = seat;
        m_bEndBottomTimes = 255;
        m_BottomCardContrl.SetCardDate(nullptr, 0);
        m_lCellScore = static_cast<int32_t>(msg::Le32(p));
        m_bMasterCode = p[L.code];
        m_bThrowFailLimit = p[L.limit];
        RefreshThrowFailText();
        m_bLeadCount = 0;
        ViewBankerFlag();
        ViewMsgState();
        m_bHandCards = {};
        std::copy(p + L.hand, p + L.hand + count, m_bHandCards.begin());
        m_bHandCount = count;
        // Clears the "not available" mark from the colour button of each held card that has one;
        // 255 means the card belongs to no button. A second card of the same kind just hides the
        // mark again.
        for (uint8_t i = 0; i < m_bHandCount; ++i) {
            const uint8_t code = GetPokerIndex(m_bHandCards[i]);
            if (code != 255) Show(Seek(ColourButton(code), "Image_no"), false);
        }
        for (uint16_t k = 0; k < m_Settings.seats; ++k) {
            const uint16_t view = ViewOf(k);
            if (view == kNoChair) return true;
            SetText(SeatPart(view, "Score_Num"), "0");
            m_bScoreCards[k] = {};
            Show(m_PlayedCardContrl[k].GetPanel(), false);
            m_PlayedCardContrl[k].SetCardDate(nullptr, 0);
        }
        m_bScoreCount = {};
        m_bLeadCards = {};
        cardInfo();
        Show(Seek("FirstUserText"), false);
        // The trump call is the player's: a looker sees it only as the table does once a banker is known.
        Show(Seek("Panel_ChooseColor"), !lookon);
        // Once a banker is known the call is over for this player, so the panel shown a moment ago
        // gives way to the text.
        if (!lookon && m_bBankerChair != kNoChairByte) {
            Show(Seek("Panel_ChooseColor"), false);
            Show(Seek("FirstUserText"), true);
        }
        m_GameLogic.SetMainCard(m_bMasterCode);
        m_GameLogic.SortCard(m_bHandCards.data(), m_bHandCount);
        ShowOwnHand(m_bHandCards.data(), m_bHandCount);
        // The configured sentence carries the letter n as its placeholder, which the nickname of
        // the chair in byte 6 replaces. With no such chair or no user there, the text stays as it
        // was.
        if (p[6] != kNoChairByte && Global().GetTableUser(p[6])) {
            std::string text = GetPlistText("FirstUser", "Game/RiviViro_VOV/plist/config.plist");
            strRep(text, "n", Nickname(p[6]));
            SetText(Seek("FirstUserText"), text);
        }
        if (me) GamePlaySound(me->cbGender != 0, "kaishifapai");
        Show(Seek("Panel_KouDiCard"), false);
        return true;
    }
    case 2:
    case 5: {
        SetGameClock(seat, CLOCK_BOTTOM, p[L.seconds]);
        handStep();
        cardInfo();
        Show(Seek("Image_BanBk"), true);
        Show(Seek("Panel_ChooseColor"), false);
        std::copy(p + L.qiaoEnable, p + L.qiaoEnable + 6, m_bQiaoEnable.begin());
        for (uint16_t c = 0; c < m_Settings.seats; ++c) {
            const uint16_t view = ViewOf(c);
            if (view == kNoChair) continue;
            // One state byte per chair from 7: 0xFF shows the chair's knock sprite over an empty
            // row, 1 lays down a pair, and any other value leaves the row as the fresh table has
            // it.
            const uint8_t state = p[7 + c];
            PartnerCardContrl& row = m_PlayedCardContrl[view];
            if (state == 0xFF) {
                row.SetCardDate(nullptr, 0);
                Show(Seek(Format("Sprite_Qiao%d", view).c_str()), true);
            } else if (state == 1) {
                Show(Seek(Format("Sprite_Qiao%d", view).c_str()), false);
                // The record does not carry the knocked cards themselves, so the pair is rebuilt
                // from the trump code as the same master card twice.
                const uint8_t pair[2] = {SetMastCard(p[13]), SetMastCard(p[13])};
                row.SetZhuCard(PartnerCardContrl::kNoZhu);
                row.SetCardDate(pair, 2);
                Show(row.GetPanel(), true);
            }
        }
        // Statuses 2 and 5 are two stages of the same knock phase, and this member keeps them
        // apart afterwards.
        m_bQiaoStage = status == 5 ? 1 : 0;
        if (status == 5) SetText(Seek("Text_Qiao_Zhu_Count"), std::to_string(p[49]));
        // A seat outside the table means nobody is on turn, and then the knock buttons are left
        // alone.
        if (seat < m_Settings.seats) {
            for (const char* name : {"Panel_QiaoPai", "Btn_Qiao0", "Btn_Qiao1"})
                Show(Seek(name), false);
            const uint16_t view = ViewOf(seat);
            if (view == kNoChair) return false;
            // View 0 is the player's own place. The knock button appears disabled because the hand
            // has just been lowered and no card is raised; the second button is usable at once. A
            // looker at view 0 gets neither the buttons nor the waiting message.
            if (view == 0 && !lookon) {
                Show(Seek("Panel_QiaoPai"), true);
                gx::Node* knock = Seek("Btn_Qiao0");
                Show(knock, true);
                SetEnabled(knock, false);
                Show(Seek("Btn_Qiao1"), true);
                ViewToolMsg(0);
                lowerHand();
            } else if (view != 0) {
                ViewToolMsg(2);
            }
        }
        // The banker's name stays hidden during the knocks, and a called card of 0 draws no
        // picture.
        return leftBack(p[12], false, 0);
    }
    case 3: {
        Show(Seek("Image_BanBk"), true);
        m_bGameStatus = 3;
        SetGameClock(seat, CLOCK_KOU_DI, p[L.seconds]);
        handStep();
        cardInfo();
        if (seat == own && !lookon) {
            Show(Seek("Panel_ChooseColor"), true);
            Show(Seek("Panel_QiaoPai"), false);
        }
        // The pointer is cleared together with the sprite so that later code does not reach a
        // removed node through it.
        if (m_pMasterCardSprite) m_pMasterCardSprite->removeFromParent();
        m_pMasterCardSprite = nullptr;
        ClearQiaoRows();
        for (uint16_t v = 0; v < m_Settings.seats; ++v)
            Show(m_PlayedCardContrl[v].GetPanel(), false);
        return leftBack(seat, false, 0);
    }
    case 4:
    case 6: {
        m_bLeadCount = 0;
        m_bBankerChair = seat;
        m_bMasterCode = p[L.code];
        m_lCellScore = static_cast<int32_t>(msg::Le32(p + L.cell));
        // Kept apart from the hand because the cards are needed twice: merged into the hand of the
        // burying seat and again to raise them there.
        std::copy(p + L.bottom, p + L.bottom + m_Settings.bottomCount, m_bBackCards.begin());
        m_bHandCards = {};
        std::copy(p + L.hand, p + L.hand + count, m_bHandCards.begin());
        m_bHandCount = count;
        // Status 4 has -1 as this offset, so the copy must stay behind the test.
        if (status == 6) std::copy(p + L.qiaoEnable, p + L.qiaoEnable + 6, m_bQiaoEnable.begin());
        m_bThrowFailLimit = p[L.limit];
        RefreshThrowFailText();
        cardInfo();
        lowerHand();
        if (m_pMasterCardSprite) m_pMasterCardSprite->removeFromParent();
        m_pMasterCardSprite = nullptr;
        for (const char* name : {"Panel_ChooseColor", "FirstUserText", "Panel_QiaoPai"})
            Show(Seek(name), false);
        Show(Seek("Image_BanBk"), true);
        ClearQiaoRows();
        if (!me) return false;
        StopDeal();
        for (const char* name : {"Panel_QiaoPai", "Btn_Qiao0", "Btn_Qiao1"})
            Show(Seek(name), false);
        m_bGameStatus = status;
        // The two buries differ in their clock id, although the rest of the phase is shared.
        SetGameClock(seat, status == 4 ? CLOCK_VOV_BURY : CLOCK_VOV_BURY_QIAO, p[L.seconds]);
        // Needed before both sorts and the trump count below, which depend on the master card.
        m_GameLogic.SetMainCard(m_bMasterCode);
        // The burying seat holds its dealt cards and the bottom. With 20 dealt and 8 in the
        // bottom, the bottom goes to slots 20 to 27 and the hand becomes a full row, whatever
        // count the record gave.
        if (own == seat) {
            if (!lookon) Show(Seek("Panel_KouDiCard"), true);
            const uint8_t hand = m_Settings.handCount;
            std::copy(m_bBackCards.begin(), m_bBackCards.begin() + m_Settings.bottomCount,
                      m_bHandCards.begin() + hand);
            m_bHandCount = m_Settings.row.capacity;
            m_GameLogic.SortCard(m_bHandCards.data(), m_bHandCount);
            ShowOwnHand(m_bHandCards.data(), m_bHandCount);
            // Counted from the cards in the row control, so ShowOwnHand has to run first.
            int trumps = 0;
            for (int i = 0; i < m_HandCardContrl.GetCardCount(); ++i)
                trumps += m_GameLogic.IsMaster(m_HandCardContrl.GetCard(i)->GetCardData());
            SetText(Seek("ZhuNum"), std::to_string(trumps));
            m_HandCardContrl.UnShotAllCard();
            // Raises the bottom cards in the merged hand so the player can see what was picked up.
            // The scheduled call follows after 1.5 seconds.
            m_HandCardContrl.SetShootCard(m_bBackCards.data(), m_Settings.bottomCount);
            scheduleOnce([this](float) { SetShotBaseCard(); }, 1.5f, kShotBaseKey);
        } else {
            m_GameLogic.SortCard(m_bHandCards.data(), m_bHandCount);
            ShowOwnHand(m_bHandCards.data(), m_bHandCount);
            ViewToolMsg(1);
        }
        leftBack(seat, false, 0);
        // The panels are hidden for everybody first, then the bury panel and its button come back
        // for the burying player alone.
        for (const char* name : {"Panel_ChooseColor", "Panel_KouDiCard", "FirstUserText"})
            Show(Seek(name), false);
        if (own == seat && !lookon) {
            Show(Seek("Panel_KouDiCard"), true);
            Show(Seek("Button_Di"), true);
            Show(Seek("Button_TouXiang"), false);
        } else {
            ViewToolMsg(1);
        }
        return true;
    }
    default: { // 7, the dog call
        cardInfo();
        Show(Seek("Image_BanBk"), true);
        lowerHand();
        handStep();
        std::copy(p + L.bottom, p + L.bottom + m_Settings.bottomCount, m_bBackCards.begin());
        // The dog call's clock runs for the banker: the later dog card compares its seat with him.
        m_bBankerChair = seat;
        SetText(Seek("Text_Zhuang_Name"), ViewOf(seat) == kNoChair ? std::string() : Nickname(seat));
        if (seat == own && !lookon) {
            // Stored just on the banker's own client, where the panel for finding the partner
            // opens.
            m_bQiaoChair = p[49];
            m_bQiaoCode = p[50];
            Show(Seek("Panel_FindUser"), true);
            OnBtnCmdViewBaseCard2(true);
        }
        if (m_bBankerChair != own) Show(SeatPart(0, "Button_BaseCard"), false);
        m_bGameStatus = 7;
        SetGameClock(seat, CLOCK_VOV_DOG, p[L.seconds]);
        // The banker's name is shown from this phase on; the "none" byte as called card leaves the
        // card picture alone.
        return leftBack(seat, true, kNoChairByte);
    }
    }
}

// Restores trick play in the same order as the other phases: every check first, then the clearing,
// then the state, the rows and the side information. The last step hands the public facts to
// ViewLeftBackMsg.
bool RiviViro_VOVScene::RestoreVovPlay(const uint8_t* p, uint16_t size) {
    if (size < kPlaySize) return false;
    const int seats = m_Settings.seats;
    auto seatOrNone = [&](uint8_t s) { return s == kNoChairByte || s < seats; };
    if (!seatOrNone(p[kBanker]) || !seatOrNone(p[kDog]) || !seatOrNone(p[kFirst]) ||
        !seatOrNone(p[kLastWinner]) || !seatOrNone(p[kCurrent]) || !CodeOrNone(p[kCode]))
        return false;
    // The counts are tested before the cards they measure, since the card check reads as many
    // bytes as the count says.
    if (p[kLeadCount] > kVovSlots || !msg::AllCardsOrHidden(p + kLead, p[kLeadCount]) ||
        p[kOpeningCount] > kVovSlots || !msg::AllCardsOrHidden(p + kOpening, p[kOpeningCount]) ||
        !msg::AllCardsOrHidden(p + kBottom, m_Settings.bottomCount))
        return false;
    for (int c = 0; c < seats; ++c) {
        const uint8_t scores = p[kScores + kVovSlots * c], hand = p[kHandCounts + c],
                      table = p[kTableCounts + c], last = p[kLastCounts + c];
        // A score row has one card less than the others because its count takes the first of the
        // 28 bytes.
        if (scores > kVovSlots - 1 || hand > kVovSlots || table > kVovSlots || last > kVovSlots) return false;
        if (!msg::AllCardsOrHidden(p + kScores + 1 + kVovSlots * c, scores) ||
            !msg::AllCardsOrHidden(p + kHands + kVovSlots * c, hand) ||
            !msg::AllCardsOrHidden(p + kTable + kVovSlots * c, table) ||
            !msg::AllCardsOrHidden(p + kLast + kVovSlots * c, last))
            return false;
    }
    // The frame keeps the scene across a lost link: whatever the table showed or ran before goes.
    LayTableAnew();

    const bool lookon = IsPangGuan();
    const tagUserInfo* me = Global().GetMyUserInfo();
    const uint16_t own = MyChair();
    // Comes before the winner is looked up and the rows are sorted, as both follow the trump.
    m_GameLogic.SetMainCard(p[kCode]);
    if (IsFriendRoom() && me) {
        const uint16_t view = ViewOf(own);
        if (view == kNoChair) return true;
        gx::Node* coin = SeatPart(view, "Text_Coin");
        SetText(coin, TransformToWan(static_cast<int32_t>(msg::Le32(p + kTotals + 4 * own))));
        Show(coin, true);
    }
    m_bThrowFailLimit = p[kLimit];
    // The fail counter is per chair; a client without a chair at the table starts from zero.
    m_bThrowFailCount = own < seats ? p[kFails + own] : 0;
    RefreshThrowFailText();
    Show(m_pRoot ? m_pRoot->getChildByName("Panel_BaseCard") : nullptr, false);
    Show(Seek("Image_BanBk"), true);
    Show(Seek("Ready_button"), false);
    m_bBankerChair = p[kBanker];
    m_bMasterCode = p[kCode];
    m_bTrumpSeat = p[kTrumpSeat];
    m_bGameStatus = 8;
    // Must be set before the closing ViewLeftBackMsg, which reads this member to decide whether
    // the remaining seats get a side flag.
    m_bPartnerChair = p[kDog];
    m_bLeadCount = p[kLeadCount];
    m_bLeadCards = {};
    std::copy(p + kLead, p + kLead + m_bLeadCount, m_bLeadCards.begin());
    m_bCurrentChair = p[kCurrent];
    m_lCellScore = static_cast<int32_t>(msg::Le32(p + kCell));

    // Counts the chairs that have laid cards in the running trick; the steps below depend on
    // whether it is one, at least two or all of them.
    int onTable = 0;
    for (uint16_t c = 0; c < seats; ++c) {
        m_bScoreCount[c] = p[kScores + kVovSlots * c];
        m_bLastTrickCount[c] = p[kLastCounts + c];
        m_bLastTrickCards[c] = {};
        std::copy(p + kLast + kVovSlots * c, p + kLast + kVovSlots * c + m_bLastTrickCount[c],
                  m_bLastTrickCards[c].begin());
        m_bTrickCount[c] = p[kTableCounts + c];
        m_bTrickCards[c] = {};
        std::copy(p + kTable + kVovSlots * c, p + kTable + kVovSlots * c + m_bTrickCount[c],
                  m_bTrickCards[c].begin());
        const uint16_t view = ViewOf(c);
        if (view == kNoChair) return true;
        m_PlayedCardContrl[view].SetZhuCard(RowZhuCard());
        m_PlayedCardContrl[view].SetCardDate(m_bTrickCards[c].data(), m_bTrickCount[c], false, 50.f);
        Show(m_PlayedCardContrl[view].GetPanel(), true);
        onTable += m_bTrickCount[c] > 0;
    }
    // A single play has nobody to beat, so a winner is marked from two plays on, and only if the
    // opening chair is known.
    if (onTable >= 2 && p[kFirst] < seats) {
        const uint8_t winner =
            m_GameLogic.GetWinner(&m_bTrickCards[0][0], kMaxCards, m_bTrickCount.data(), p[kFirst]);
        const uint16_t winnerView = ViewOf(winner);
        if (winnerView != kNoChair)
            for (uint16_t c = 0; c < seats; ++c) {
                const uint16_t v = ViewOf(c);
                if (m_bTrickCount[c] == 0 || v == kNoChair) continue;
                // A copy is sorted for display, which leaves m_bTrickCards in the order the record
                // gave.
                std::array<uint8_t, kMaxCards> sorted = m_bTrickCards[c];
                m_GameLogic.SortCard(sorted.data(), m_bTrickCount[c]);
                m_PlayedCardContrl[v].SetCardDate(sorted.data(), m_bTrickCount[c], false, 50.f);
                m_PlayedCardContrl[v].SetMaxFlag(v == winnerView);
            }
    }
    // When every seat has played, the trick is complete, so its rows are hidden and the table
    // looks ready for the next one.
    if (onTable == seats)
        for (uint16_t v = 0; v < seats; ++v)
            Show(m_PlayedCardContrl[v].GetPanel(), false);
    if (p[kLastWinner] != kNoChairByte) {
        m_wLastWinnerView = ViewOf(p[kLastWinner]);
        if (m_wLastWinnerView != kNoChair && !lookon) Show(Seek("Button_LastCard"), true);
    }
    if (!RestoreScoreCards(p + kScores, kVovSlots)) return true;
    m_bHandCards = {};
    m_bHandCount = 0;
    // Without a chair of its own the client keeps an empty hand, which is still drawn to clear the
    // row.
    if (own < seats) {
        m_bHandCount = p[kHandCounts + own];
        std::copy(p + kHands + kVovSlots * own, p + kHands + kVovSlots * own + m_bHandCount,
                  m_bHandCards.begin());
        m_GameLogic.SortCard(m_bHandCards.data(), m_bHandCount);
    }
    ShowOwnHand(m_bHandCards.data(), m_bHandCount);
    Show(Seek("Panel_CardInfo"), true);
    if (auto* info = dynamic_cast<gx::ui::Widget*>(Seek("Panel_CardInfo"))) info->setEnabled(true);
    m_HandCardContrl.UnShotAllCard();
    m_HandCardContrl.UnSelecteAllCard();
    // Set again on all rows after the hand is restored, so that they mark the same trump.
    for (auto& row : m_PlayedCardContrl)
        row.SetZhuCard(RowZhuCard());
    for (int v = 0; v < seats; ++v)
        Show(SeatPart(v, "Button_Score"), true);
    // The redraw byte brings the banker flag and message up even when no banker is known.
    if (m_bBankerChair != kNoChairByte || p[kRedraw] != 0) {
        ViewBankerFlag();
        ViewMsgState();
    }
    std::copy(p + kBottom, p + kBottom + m_Settings.bottomCount, m_bBackCards.begin());
    for (const char* name : {"Panel_ChooseColor", "Panel_KouDiCard", "FirstUserText"})
        Show(Seek(name), false);
    // The "none" byte has to become the 16-bit kNoChair here. Seconds are two bytes in this
    // record, unlike the single byte of the other phases.
    SetGameClock(m_bCurrentChair == kNoChairByte ? kNoChair : m_bCurrentChair, CLOCK_END,
                 msg::Le16(p + kSeconds));
    // The play button appears disabled, since the hand has just been lowered and nothing is
    // selected.
    if (m_bCurrentChair == own && !lookon) {
        gx::Node* out = Seek("OutCard_button");
        Show(out, true);
        SetEnabled(out, false);
    }
    // With cards on the table the player has to answer the opening, so the opening cards are
    // passed on to preselect from; an empty table gives nothing to follow.
    if (onTable >= 1) SelectOutCard(p + kOpening, p[kOpeningCount]);
    // The bottom cards may be looked at again by the banker only; a looker in the banker's place
    // keeps the button as it was.
    if (m_bBankerChair != own)
        Show(SeatPart(0, "Button_BaseCard"), false);
    else if (!lookon)
        Show(SeatPart(0, "Button_BaseCard"), true);
    // Playing alone replaces the find-partner picture. With a partner chair known, just the score
    // of the other side is shown.
    if (p[kAlone] != 0) {
        Show(Seek("Image_Find_Ban"), false);
        Show(Seek("Image_Du_Da"), true);
        Show(Seek("Text_Xian_Score"), true);
        m_bPlayAlone = true;
    } else if (p[kDog] != kNoChairByte) {
        Show(Seek("Text_Xian_Score"), true);
    }
    RiviViro_VOV_CMD_S_LEFT_MSG left;
    left.banker = p[kBanker];
    left.dog = p[kDog];
    left.trumpImage = p[kCode];
    left.qiaoCount = p[kQiaoCount];
    left.calledCard = p[kCalled];
    left.byte5 = p[kByte5];
    left.xianScore = msg::Le16(p + kXianScore);
    left.byte8 = p[kByte8];
    left.revealed = p[kShown];
    ViewLeftBackMsg(left, true);
    return true;
}

// Draws the side information shared by the restored phases. Callers give "none" or zero for what
// they don't know, and those values blank a text or skip a picture.
void RiviViro_VOVScene::ViewLeftBackMsg(const RiviViro_VOV_CMD_S_LEFT_MSG& left, bool showBankerName) {
    // All flags go first, because a seat that matches no case below gets none and would otherwise
    // keep an old one.
    for (int v = 0; v < m_Settings.seats; ++v)
        Show(SeatPart(v, "UserFlag_zhuang"), false);
    std::string bankerName, dogName;
    for (uint16_t c = 0; c < m_Settings.seats; ++c) {
        const uint16_t view = ViewOf(c);
        if (view == kNoChair) continue;
        gx::Node* flag = SeatPart(view, "UserFlag_zhuang");
        // The banker test comes first, so a chair that is both banker and dog gets the banker's
        // flag. While revealed is zero the dog's chair fails both later cases like any other seat,
        // so the flags do not give the partner away.
        if (c == left.banker) {
            SetPicture(flag, "Game/RiviViro_VOV/res/right_zhuang.png");
            Show(flag, true);
            bankerName = Nickname(c);
        } else if (c == left.dog && left.revealed) {
            SetPicture(flag, "Game/RiviViro_VOV/res/right_ban.png");
            Show(flag, true);
            dogName = Nickname(c);
        } else if (m_bPartnerChair != kNoChairByte && left.revealed) {
            SetPicture(flag, "Game/RiviViro_VOV/res/right_xian.png");
            Show(flag, true);
        }
    }
    gx::Node* bankerText = Seek("Text_Zhuang_Name");
    SetText(bankerText, bankerName);
    Show(bankerText, showBankerName);
    if (left.revealed) SetText(Seek("Text_Dog_Name"), dogName);
    SetText(Seek("Text_Qiao_Zhu_Count"),
            left.qiaoCount != kNoChairByte ? std::to_string(left.qiaoCount) : "");
    // A score of zero is shown as an empty text.
    SetText(Seek("Text_Xian_Score"), left.xianScore != 0 ? std::to_string(left.xianScore) : "");
    // Also blanks the name written just above when the banker plays alone or no dog is known.
    if (left.dog == kNoChairByte || left.calledCard == 0xFE) SetText(Seek("Text_Dog_Name"), "");
    // 0xFE as called card means the banker plays alone. 0 and 0xFF mean that there is no card to
    // draw; any other value is drawn as the called card.
    if (left.calledCard == 0xFE) {
        Show(Seek("Image_Find_Ban"), false);
        Show(Seek("Image_Du_Da"), true);
        Show(Seek("Text_Xian_Score"), true);
        m_bPlayAlone = true;
    } else if (left.calledCard != 0 && left.calledCard != 0xFF) {
        ShowDogCardPicture(left.calledCard);
    }
    m_bMasterImage = left.trumpImage;
    // The trump pictures belong to the banker's place, so without a view for him they are left as
    // they are.
    const uint16_t view = ViewOf(left.banker);
    if (view == kNoChair) return;
    gx::Node* find = Seek("Image_Find_Zhu");
    gx::Node* zhu = SeatPart(view, "Image_Zhu");
    // A code of 255 keeps the previous pictures and stays within the six entries of the table.
    if (m_bMasterImage < 6) {
        SetPicture(find, kTrumpPictures[m_bMasterImage]);
        SetPicture(zhu, kTrumpPictures[m_bMasterImage]);
    }
    // The parent is shown as well, because a visible picture under a hidden parent would not be
    // drawn.
    if (find) {
        Show(find, true);
        Show(find->getParent(), true);
    }
    Show(zhu, true);
}
