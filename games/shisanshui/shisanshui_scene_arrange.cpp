// Manual arranging: picking cards by touch and sweep, sorting, the pattern buttons, placing raised
// cards into the duns and taking them back, the order check of a complete arrangement, the special
// hand and the switch between manual and automatic mode.
#include <algorithm>
#include <cstring>
#include <vector>

#include "core/state/global_units.h"
#include "engine/input.h"
#include "engine/widgets/widget.h"
#include "games/shisanshui/shisanshui_poker.h"
#include "games/shisanshui/shisanshui_scene.h"

using namespace shisanshui;

namespace {

constexpr const char* kClickSound = "Game/COM_Shisanshui/Common/clickCard.mp3";
constexpr const char* kSortByValue = "Game/COM_Shisanshui/res/ssz-an-hs.png";
constexpr const char* kSortByColour = "Game/COM_Shisanshui/res/daxiao.png";
constexpr const char* kModeManual = "Game/COM_Shisanshui/res/ssz-an-zdbp.png";
constexpr const char* kModeAuto = "Game/COM_Shisanshui/res/ssz-an-sdbp.png";

// The front takes three cards, the middle and the back five each, so a full table holds 3 + 5 + 5
// = 13.
uint8_t Need(int dun) { return dun == 0 ? 3 : 5; }

} // namespace

// Tests the touch in the row's own coordinates and walks from the last card to the first, so where
// two boxes overlap the card with the higher index wins. Returns -1 without a touch, a layout or a
// hit; callers check this before they ask the row for a card.
int ShisanshuiScene::HitHandCard(gx::Touch* touch) {
    ShisanShuiCardContrl& row = m_HandCardCtrl[0];
    if (!touch || !row.GetLayout()) return -1;
    const gx::Vec2 local = row.GetLayout()->convertToNodeSpace(touch->getLocation());
    for (int i = row.GetCardCount() - 1; i >= 0; --i) {
        ShisanShuiPoker* card = row.GetCard(i);
        if (card && card->getBoundingBox().containsPoint(local)) return i;
    }
    return -1;
}

void ShisanshuiScene::HideDunSelects() {
    for (gx::ui::Widget* select : m_pImageSelect)
        Show(select, false);
}

// A hit only marks the card. Raising waits for onTouchEnded, which needs the whole sweep before it
// can look for a straight.
bool ShisanshuiScene::onTouchBegan(gx::Touch* touch, gx::Event*) {
    if (IsLookon() || m_cbGameStatus != kStatusArranging) return false;
    // Tag 2 on the mode button is automatic mode, in which the duns come from a suggestion and
    // cards are not picked by hand.
    if (m_pBtnBaipai && m_pBtnBaipai->getTag() == 2) return false;
    const int hit = HitHandCard(touch);
    if (hit >= 0) {
        m_HandCardCtrl[0].GetCard(hit)->selecte(true);
        return true;
    }
    // A touch beside the cards drops the current pick, and the slot marks go with it because they
    // stand for the raised cards.
    m_HandCardCtrl[0].UnShotAllCard();
    HideDunSelects();
    return false;
}

// Marks are only added here, so sweeping back over a card does not release it.
void ShisanshuiScene::onTouchMoved(gx::Touch* touch, gx::Event*) {
    const int hit = HitHandCard(touch);
    if (hit >= 0) m_HandCardCtrl[0].GetCard(hit)->selecte(true);
}

// Turns the marks of a sweep into raised cards. As a rule each marked card flips between raised
// and lowered, but when five or more lowered cards were swept and a straight is found among them,
// only the straight is raised out of those.
void ShisanshuiScene::onTouchEnded(gx::Touch*, gx::Event*) {
    ShisanShuiCardContrl& row = m_HandCardCtrl[0];
    std::vector<ShisanShuiPoker*> collected;
    for (int i = row.GetCardCount() - 1; i >= 0; --i) {
        ShisanShuiPoker* card = row.GetCard(i);
        // Cards raised before the sweep stay out of the straight search. They keep their mark, so
        // the flip further down lowers them.
        if (card && card->isSelected() && !card->isShot()) collected.push_back(card);
    }
    const size_t n = std::min<size_t>(collected.size(), 13);
    if (n >= 5) {
        uint8_t bytes[13] = {};
        bool unique = false;
        for (size_t a = 0; a < n; ++a)
            bytes[a] = collected[a]->getCardData();
        // The search runs only if some swept card has a rank (low four bits) that no other swept
        // card shares. A sweep of 9 9 8 8 7 7 has no such card, so all six are simply raised.
        for (size_t a = 0; a < n && !unique; ++a) {
            int same = 0;
            for (size_t b = 0; b < n; ++b)
                same += (bytes[a] & 0x0F) == (bytes[b] & 0x0F);
            unique = same == 1;
        }
        tagShiSanZhangSearchCardResult found = {};
        bool line = false;
        // Longest line first: seven swept cards are tried at length 7, then 6, then 5, and the
        // first success ends the search.
        for (int len = static_cast<int>(n); unique && len >= 5 && !line; --len)
            line = m_GameLogic.SearchLineCardType(bytes, static_cast<uint8_t>(n), 0, 1,
                                                  static_cast<uint8_t>(len), &found) > 0 &&
                   found.cbSearchCount > 0;
        if (line) {
            // Results are matched by rank alone, so the raised card may differ in suit from the
            // one the search returned.
            for (uint8_t k = 0; k < found.cbCardCount[0] && k < 20; ++k)
                for (size_t a = 0; a < n; ++a) {
                    ShisanShuiPoker* card = collected[a];
                    if (card->isSelected() &&
                        (card->getCardData() & 0x0F) == (found.cbResultCard[0][k] & 0x0F)) {
                        card->shot(true);
                        // Without its mark the card can neither match a later result nor be
                        // lowered again by the flip below.
                        card->selecte(false);
                        break;
                    }
                }
            for (ShisanShuiPoker* card : collected)
                card->selecte(false);
        }
    }
    for (int i = 0; i < row.GetCardCount(); ++i) {
        ShisanShuiPoker* card = row.GetCard(i);
        if (card && card->isSelected()) card->shot(!card->isShot());
    }
    row.UnSelecteAllCard();
    SetThreeCard();
    if (!collected.empty()) CGlobalUnits::getInstance()->PlayGameSound(kClickSound);
}

// A gesture taken back raises nothing and leaves no marks for the next touch.
void ShisanshuiScene::onTouchCancelled(gx::Touch*, gx::Event*) { m_HandCardCtrl[0].UnSelecteAllCard(); }

// Offers the slots that fit the number of raised cards: exactly three for an empty front, exactly
// five for an empty middle or back, otherwise none. onBaiDun places cards only into a slot whose
// mark is visible, so this must run after each change of the raised cards.
void ShisanshuiScene::SetThreeCard() {
    uint8_t raised[13] = {};
    const uint8_t n = m_HandCardCtrl[0].GetShotCard(raised, 13);
    HideDunSelects();
    if (n == 3) {
        Show(m_pImageSelect[0], m_DunCardCtrl[0].GetCardCount() == 0);
    } else if (n == 5) {
        Show(m_pImageSelect[1], m_DunCardCtrl[1].GetCardCount() == 0);
        Show(m_pImageSelect[2], m_DunCardCtrl[2].GetCardCount() == 0);
    }
}

// The indexes point into m_cbAnalyseCard, not into the displayed row. They are turned into card
// bytes first, so the right cards rise even when the hand is shown by colour.
void ShisanshuiScene::ShotCardByIndex(const uint8_t* indexes, uint8_t count) {
    uint8_t bytes[13] = {};
    uint8_t n = 0;
    for (uint8_t k = 0; k < count && n < 13; ++k)
        if (indexes[k] < 13) bytes[n++] = m_cbAnalyseCard[indexes[k]];
    m_HandCardCtrl[0].SetShootCard(bytes, n);
}

void ShisanshuiScene::changCardTypeEnable() {
    m_AnalyseType = {};
    const uint8_t count = std::min<uint8_t>(m_cbHandCount[0], 13);
    // Sort before analysing: the candidate lists hold positions in this array, and any later
    // change to it makes them stale until this method runs again.
    m_GameLogic.SortCardList(m_cbAnalyseCard, count, enDescending);
    m_AnalyseType = m_GameLogic.GetType(m_cbAnalyseCard, count);
    SetEnabled(m_pBtnPair, m_AnalyseType.bOnePair);
    SetEnabled(m_pBtnThree, m_AnalyseType.bThree);
    SetEnabled(m_pBtnStraight, m_AnalyseType.bStraight);
    SetEnabled(m_pBtnFlush, m_AnalyseType.bFlush);
    SetEnabled(m_pBtnFullHouse, m_AnalyseType.bFullHouse);
    SetEnabled(m_pBtnFour, m_AnalyseType.bFour);
    SetEnabled(m_pBtnStraightFlush, m_AnalyseType.bStraightFlush);
}

// Each press raises the next candidate of one pattern, with cbShowFlag remembering which were
// shown. With three pairs, presses one to three show entries 0, 1 and 2; the fourth meets the end
// of the list, clears the flags and shows entry 0 again.
void ShisanshuiScene::PatternCommand(int command) {
    if (m_cbGameStatus != kStatusArranging) return;
    struct Pattern {
        const uint8_t* list;
        uint8_t size;
        int row;
    };
    const tagAnalyseType& a = m_AnalyseType;
    const Pattern patterns[] = {
        {a.cbOnePair, 2, 0},   {a.cbThree, 3, 2}, {a.cbStraight, 5, 3},      {a.cbFlush, 5, 4},
        {a.cbFullHouse, 5, 5}, {a.cbFour, 4, 6},  {a.cbStraightFlush, 5, 7},
    };
    // Relies on the seven pattern commands being consecutive and in the table's order: CMD_FLUSH
    // is 10115, so 10115 - 10112 = 3 picks the flush. No other command may be passed in.
    const Pattern& p = patterns[command - CMD_PAIR];
    uint8_t* shown = m_AnalyseType.cbShowFlag[p.row];
    m_HandCardCtrl[0].UnShotAllCard();
    // The next candidate not yet shown; after the last (the list's end, or the 20th) the first again.
    bool taken = false;
    for (int i = 0; i < 20 && !taken; ++i) {
        const uint8_t* entry = p.list + i * p.size;
        // Two zero indexes mark the end, since a real entry never names the same position twice.
        if (entry[0] == 0 && entry[1] == 0) break;
        if (!shown[i]) {
            ShotCardByIndex(entry, p.size);
            shown[i] = 1;
            taken = true;
        }
    }
    if (!taken) {
        std::memset(shown, 0, 20);
        ShotCardByIndex(p.list, p.size);
        shown[0] = 1;
    }
    SetThreeCard();
}

void ShisanshuiScene::RebuildHand() { m_HandCardCtrl[0].SetCardDate(m_cbHandCard, m_cbHandCount[0]); }

// One tap on a slot either places the raised cards or takes a full dun back into the hand.
// Afterwards a remainder of three or five cards drops into a matching empty dun by itself.
void ShisanshuiScene::onBaiDun(gx::Ref* sender, gx::ui::TouchEventType type) {
    if (type != gx::ui::TouchEventType::ENDED || m_cbGameStatus != kStatusArranging) return;
    auto* slot = dynamic_cast<gx::Node*>(sender);
    const int d = slot ? slot->getTag() : -1;
    if (d < 0 || d > 2) return;
    const uint8_t need = Need(d);
    // A reference, so RebuildHand sees each change. It is lowered only after both RemoveCard
    // calls, which need the old count.
    uint8_t& count = m_cbHandCount[0];
    ShisanShuiCardContrl& dun = m_DunCardCtrl[d];
    if (dun.GetCardCount() == 0 && m_pImageSelect[d] && m_pImageSelect[d]->isVisible()) {
        uint8_t raised[13] = {};
        if (m_HandCardCtrl[0].GetShotCard(raised, 13) == need && count >= need) {
            m_GameLogic.SortCardList(raised, need, enDescending);
            dun.SetCardDate(raised, need);
            m_GameLogic.RemoveCard(raised, need, m_cbHandCard, count);
            m_GameLogic.RemoveCard(raised, need, m_cbAnalyseCard, count);
            count = static_cast<uint8_t>(count - need);
            RebuildHand();
        }
    } else if (dun.GetCardCount() == need && !(m_pImageSelect[d] && m_pImageSelect[d]->isVisible()) &&
               count + need <= 13) {
        // The dun's cards are appended to both arrays before the dun is emptied. The two arrays
        // must hold the same cards, though their order may differ.
        std::memcpy(m_cbHandCard + count, dun.GetCardData(), need);
        std::memcpy(m_cbAnalyseCard + count, dun.GetCardData(), need);
        count = static_cast<uint8_t>(count + need);
        dun.SetCardDate(nullptr, 0);
        // Tag 1 on the sort button means the hand is shown by value, tag 2 by colour.
        const bool byValue = !m_pBtnSort || m_pBtnSort->getTag() == 1;
        m_GameLogic.SortCardList(m_cbHandCard, count, byValue ? enDescending : enByColor);
        RebuildHand();
    }
    HideDunSelects();
    // With the front and the middle laid, 13 - 3 - 5 = 5 cards remain and go to the back without
    // another tap.
    if (count == 3 || count == 5) {
        for (int e = 0; e < 3; ++e) {
            const uint8_t n = Need(e);
            if (m_DunCardCtrl[e].GetCardCount() != 0 || count < n) continue;
            m_GameLogic.SortCardList(m_cbHandCard, count, enDescending);
            uint8_t cards[5] = {};
            std::memcpy(cards, m_cbHandCard, n);
            m_DunCardCtrl[e].SetCardDate(cards, n);
            m_GameLogic.RemoveCard(cards, n, m_cbHandCard, count);
            m_GameLogic.RemoveCard(cards, n, m_cbAnalyseCard, count);
            count = static_cast<uint8_t>(count - n);
            RebuildHand();
        }
    }
    if (DunsComplete())
        CompleteArrangement();
    else
        changCardTypeEnable();
}

// Swaps the arranging buttons for OK and Cancel and checks the order of the duns. A foul
// arrangement shows its mark and disables OK, leaving Cancel as the way on.
void ShisanshuiScene::CompleteArrangement() {
    Show(m_pBtnOk, true);
    Show(m_pBtnCancel, true);
    Show(m_pBtnSort, false);
    Show(m_pBtnBaipai, false);
    Show(m_pBtnSpecial, false);
    showCardTypeBtns(false);
    m_bSpecialChosen = false;
    const uint8_t* front = m_DunCardCtrl[0].GetCardData();
    const uint8_t* middle = m_DunCardCtrl[1].GetCardData();
    const uint8_t* back = m_DunCardCtrl[2].GetCardData();
    bool foul;
    // CompareCard1 returns 2 when its first hand wins, so a front beating the middle is foul while
    // a tie passes. The other modes need CompareCard to accept each neighbouring pair.
    if (m_cbCompareMode == 2) {
        foul = m_GameLogic.CompareCard1(front, 3, middle, 5) == 2 ||
               m_GameLogic.CompareCard1(front, 3, back, 5) == 2 ||
               m_GameLogic.CompareCard1(middle, 5, back, 5) == 2;
    } else {
        foul = !(m_GameLogic.CompareCard(front, middle, 3, 5, false) &&
                 m_GameLogic.CompareCard(middle, back, 5, 5, false));
    }
    Show(m_pImageWulong, foul);
    SetEnabled(m_pBtnOk, !foul);
}

void ShisanshuiScene::OnSort(gx::Ref*, gx::ui::TouchEventType type) {
    if (type != gx::ui::TouchEventType::ENDED || m_cbGameStatus != kStatusArranging || !m_pBtnSort) return;
    const bool byColour = m_pBtnSort->getTag() == 1;
    m_pBtnSort->setTag(byColour ? 2 : 1);
    SetButtonPictures(m_pBtnSort, byColour ? kSortByColour : kSortByValue);
    HideDunSelects();
    const uint8_t order = byColour ? enByColor : enDescending;
    m_GameLogic.SortCardList(m_cbHandCard, std::min<uint8_t>(m_cbHandCount[0], 13), order);
    // The full set is sorted too, because cancelling or switching the mode copies it back into the
    // hand. m_cbAnalyseCard is left alone, as the candidate lists index it.
    m_GameLogic.SortCardList(m_cbAllCard, 13, order);
    RebuildHand();
}

// Lays the whole hand out 3, 5, 5 in descending order. The order check is skipped and OK enabled
// at once, since the hand counts as one special type and not as three duns.
void ShisanshuiScene::OnSpecialCardType(gx::Ref*, gx::ui::TouchEventType type) {
    if (type != gx::ui::TouchEventType::ENDED || m_cbGameStatus != kStatusArranging) return;
    uint8_t sorted[13];
    std::memcpy(sorted, m_cbAllCard, 13);
    m_GameLogic.SortCardList(sorted, 13, enDescending);
    m_DunCardCtrl[0].SetCardDate(sorted, 3);
    m_DunCardCtrl[1].SetCardDate(sorted + 3, 5);
    m_DunCardCtrl[2].SetCardDate(sorted + 8, 5);
    m_bSpecialChosen = true;
    Show(m_pBtnOk, true);
    SetEnabled(m_pBtnOk, true);
    Show(m_pBtnCancel, true);
    Show(m_pBtnSort, false);
    Show(m_pBtnBaipai, false);
    Show(m_pBtnSpecial, false);
    showCardTypeBtns(false);
    showAutoCardTypeBtns(false);
    std::memset(m_cbHandCard, 0, sizeof m_cbHandCard);
    m_cbHandCount[0] = 0;
    RebuildHand();
}

// Switching the mode starts the arrangement over: all 13 cards return to the hand and the duns are
// emptied. Tag 1 is manual and becomes 2, automatic; automatic mode reuses the suggestions already
// in m_vecAutoBaipi.
void ShisanshuiScene::OnBaipai(gx::Ref*, gx::ui::TouchEventType type) {
    if (type != gx::ui::TouchEventType::ENDED || m_cbGameStatus != kStatusArranging || !m_pBtnBaipai) return;
    HideDunSelects();
    Show(m_pImageWulong, false);
    Show(m_pBtnOk, false);
    Show(m_pBtnCancel, false);
    std::memcpy(m_cbHandCard, m_cbAllCard, 13);
    std::memcpy(m_cbAnalyseCard, m_cbAllCard, 13);
    m_cbHandCount[0] = 13;
    RebuildHand();
    for (ShisanShuiCardContrl& dun : m_DunCardCtrl)
        dun.SetCardDate(nullptr, 0);
    if (m_pBtnBaipai->getTag() == 1) {
        m_pBtnBaipai->setTag(2);
        SetButtonPictures(m_pBtnBaipai, kModeAuto);
        showCardTypeBtns(false);
        showAutoCardType();
    } else {
        m_pBtnBaipai->setTag(1);
        SetButtonPictures(m_pBtnBaipai, kModeManual);
        showCardTypeBtns(true);
        showAutoCardTypeBtns(false);
        changCardTypeEnable();
    }
}

// Undoes a complete arrangement, whether placed by hand, suggested or special, by refilling the
// hand from m_cbAllCard. The mode stays as it was, so either the suggestions or the pattern
// buttons come back.
void ShisanshuiScene::CancelArrangement() {
    if (m_cbGameStatus != kStatusArranging || !DunsComplete()) return;
    std::memcpy(m_cbHandCard, m_cbAllCard, 13);
    std::memcpy(m_cbAnalyseCard, m_cbAllCard, 13);
    m_cbHandCount[0] = 13;
    for (ShisanShuiCardContrl& dun : m_DunCardCtrl)
        dun.SetCardDate(nullptr, 0);
    RebuildHand();
    Show(m_pBtnOk, false);
    Show(m_pBtnCancel, false);
    Show(m_pImageWulong, false);
    Show(m_pBtnSort, true);
    Show(m_pBtnBaipai, true);
    m_bSpecialChosen = false;
    Show(m_pBtnSpecial, m_bHaveSpecial);
    if (m_pBtnBaipai && m_pBtnBaipai->getTag() == 2) {
        showAutoCardType();
    } else {
        showCardTypeBtns(true);
        changCardTypeEnable();
    }
}
