// The operation menu of the mahjong template (chi, peng, gang, hu and pass with their choice lists), the
// trustee requests and the one-second clocks at the seats.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/state/global.h"
#include "core/state/global_units.h"
#include "core/state/records.h"
#include "core/util/node_search.h"
#include "core/util/text_util.h"
#include "core/util/ui_actions.h"
#include "engine/actions.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "games/mahjong/common/mj_tiles.h"
#include "games/mahjong/table/mj_table.h"
#include "games/mahjong/table/mj_table_ui.h"

namespace mjcore {
namespace {

// The schedule is started and ended by this key, so SetGameClock and CloseAllClock have to share
// it.
constexpr const char* kClockKey = "mj_clock";
constexpr const char* kClockNormal = "majiang/timer_normal.png";
constexpr const char* kClockWarn = "majiang/timer_warn.png";
constexpr const char* kClockTick = "majiang/sound/times.mp3";
constexpr const char* kClickSound = "sound/common/buttonEffect.mp3";
// These are bits of one mask, with the three chi forms in 0x01, 0x02 and 0x04. An offer of 0x98 is
// hu, gang and peng together. The same values go back as the answer's code.
constexpr uint8_t kGang = 0x10;
constexpr uint8_t kPeng = 0x08;
constexpr uint8_t kHu = 0x80;
constexpr uint8_t kChou = 0x20;

gx::ui::ListView* ListOf(gx::Node* select) {
    return dynamic_cast<gx::ui::ListView*>(TLSeekNodeByName(select, "OperateSelectList_1"));
}

// The lists of a choice panel, "OperateSelectList_1" up to the panel's last.
constexpr int kMaxLists = 4;
gx::ui::ListView* ListOf(gx::Node* select, int number) {
    static const char* const kNames[kMaxLists] = {"OperateSelectList_1", "OperateSelectList_2", "OperateSelectList_3",
                                                  "OperateSelectList_4"};
    char other[32];
    // The name may point at the buffer before anything is in it. The next line compares addresses,
    // not text, and fills the buffer only for a number outside 1 to 4.
    const char* name = number >= 1 && number <= kMaxLists ? kNames[number - 1] : other;
    if (name == other) std::snprintf(other, sizeof other, "OperateSelectList_%d", number);
    return dynamic_cast<gx::ui::ListView*>(TLSeekNodeByName(select, name));
}

void EmptyList(gx::Node* select) {
    for (int k = 1; k <= kMaxLists; ++k)
        if (gx::ui::ListView* list = ListOf(select, k)) {
            list->removeAllItems();
            list->setVisible(false);
        }
}

// Every tile picture of a choice row, by its place in the row.
void SetRowPicture(gx::Node* row, int place, uint8_t card) {
    // Places count from 0, so the first picture of a row is Card0. The picture files count from 1:
    // a tile of index 0 loads 1.png.
    char name[16], file[48];
    std::snprintf(name, sizeof name, "Card%d", place);
    std::snprintf(file, sizeof file, "card_mj/mjcard/%d.png", mahjong::tiles::SwitchToCardIndex(card) + 1);
    SetPicture(TLSeekNodeByName(row, name), file);
}

} // namespace

void MJTableBase::BindOperateMenu() {
    for (gx::Node* select : {m_selectChi, m_selectGang, m_selectChou})
        for (int k = 1; k <= kMaxLists; ++k) {
            gx::ui::ListView* list = ListOf(select, k);
            if (!list) continue;
            // The row template is the list's first child in the layout.
            if (auto* model = dynamic_cast<gx::ui::Widget*>(TLSeekNodeByName(list, "SubOperatePanel")))
                list->setItemModel(model);
            // The template lies among the list's own items, so it has to be found and handed over
            // before they are removed. Rows added later with pushBackDefaultItem are made from it.
            list->removeAllItems();
            list->setScrollBarEnabled(false);
            list->setVisible(false);
        }
    m_btnHuAction = TLSeekNodeByName(m_operatePanel, "BtnHu_action");
    static const struct {
        const char* name;
        int command;
    } kButtons[] = {
        {"BtnChi", 50008}, {"BtnPeng", 50009}, {"BtnGang", 50010}, {"BtnChou", 50011}, {"BtnHu", 50012},
        {"BtnNull", 50013}};
    for (const auto& b : kButtons) {
        // Tagged with its command as every command button is, but served by the menu's own handler alone
        // (a command button's handler would be replaced at once): the menu reads the offer's kinds from
        // the tags it gives the buttons as they are shown.
        auto* button = m_operatePanel ? dynamic_cast<gx::ui::Widget*>(TLSeekNodeByName(m_operatePanel, b.name)) : nullptr;
        if (!button) continue;
        button->setTag(b.command);
        button->setTouchEnabled(true);
        // Every stage of the touch is passed on, not just its end, because OnBtnOperateAction
        // already changes the hu glow on the press.
        button->addTouchEventListener([this, button](gx::Ref*, gx::ui::TouchEventType type) {
            OnBtnOperateAction(button, type == gx::ui::TouchEventType::ENDED);
        });
    }
    if (auto* cancel = dynamic_cast<gx::ui::Widget*>(m_btnCancelOperate)) {
        cancel->setTouchEnabled(true);
        cancel->addTouchEventListener([this](gx::Ref*, gx::ui::TouchEventType type) {
            if (type == gx::ui::TouchEventType::ENDED) OnBtnCancelOperate();
        });
    }
}

void MJTableBase::ShowOperateNotify(uint8_t mask, uint8_t card, uint16_t tai) {
    // An offer without a card counts only here. With the setting on and a current chair set, a
    // mask of 0x80 with card 0 opens the menu; with no current chair the same offer closes it.
    const bool named = m_settings.menuOpensForCurrentChair && m_currentChair != kNoChair;
    if (mask == 0 || (card == 0 && !named)) {
        Show(m_operatePanel, false);
        Show(m_selectChi, false);
        Show(m_selectGang, false);
        Show(m_selectChou, false);
        Show(m_btnCancelOperate, false);
        return;
    }
    // The test stands after the closing branch, so an onlooker or a player under trustee can still
    // have a menu closed, but none opened.
    if (IsLookon() || m_ownTrustee || !m_operatePanel) return;
    m_operatePanel->setVisible(true);
    // The panel's tag carries the card to OnBtnOperateAction, which reads it back when a button is
    // released.
    m_operatePanel->setTag(card);
    Show(m_selectChi, false);
    Show(m_selectGang, false);
    Show(m_selectChou, false);
    if (m_btnHuAction) {
        // The last offer's animation is cleared here, or each new hu offer would add another on
        // top of it.
        m_btnHuAction->stopAllActions();
        m_btnHuAction->removeAllChildren();
    }
    constexpr int kButtons = 6, kHuButton = 4, kNullButton = 5;
    gx::Node* buttons[kButtons] = {};
    const char* names[kButtons] = {"BtnChi", "BtnPeng", "BtnGang", "BtnChou", "BtnHu", "BtnNull"};
    for (int i = 0; i < kButtons; ++i) {
        buttons[i] = TLSeekNodeByName(m_operatePanel, names[i]);
        Show(buttons[i], false);
    }
    // A tag of 0 means the button is not offered. A mask of 0x0B gives chi the tag 0x03 and peng
    // 0x08, while gang, chou and hu stay hidden. The pass has a fixed 1, so it is laid out with
    // every offer.
    const int tags[kButtons] = {mask & 0x07, mask & kPeng, mask & kGang, m_settings.menuChou ? mask & kChou : 0,
                                mask & kHu, 1};
    float x = 0;
    for (int i = 0; i < kButtons; ++i) {
        gx::Node* button = buttons[i];
        if (!button || tags[i] == 0) continue;
        // The pass keeps its command: what it does depends on whose turn it is, not on the offer.
        if (i != kNullButton) button->setTag(tags[i]);
        const gx::Size size = button->getContentSize();
        const gx::Vec2 anchor = button->getAnchorPoint();
        // Buttons are packed from the left with no gaps. A position refers to the anchor, so two
        // buttons 100 wide with anchor 0.5 stand at 50 and 150.
        button->setPosition({x + anchor.x * size.width, button->getPosition().y});
        button->setVisible(true);
        x += size.width;
        if (i == kHuButton) {
            if (gx::Node* text = TLSeekNodeByName(button, "taishu")) {
                const std::string hu = GetPlistText(m_settings.huButtonKey, m_settings.configPlist);
                char line[64];
                std::snprintf(line, sizeof line, "%d%s", tai, hu.c_str());
                if (auto* label = dynamic_cast<gx::ui::Text*>(text)) label->setString(line);
            }
            if (m_btnHuAction)
                RunAtionIn(m_btnHuAction, "majiang/Animations/BtnHuAni", {0, 0}, 1.f, 0.1f, 0.1f, true,
                           {-1, -1});
        }
    }
    // The panel moves right by the width its buttons leave unused, which keeps the end of the row
    // in place. In a panel 600 wide with three buttons of 100, x is 300 and the panel goes 300
    // right of its layout position.
    m_operatePanel->setPosition({m_operatePanelPos.x + (m_operatePanel->getContentSize().width - x),
                                 m_operatePanel->getPosition().y});
}

void MJTableBase::OnBtnOperateAction(gx::Node* button, bool ended) {
    if (IsLookon() || !button || !m_operatePanel) return;
    const bool hu = button->getName() == "BtnHu";
    // This runs at every stage of the touch. Any button but hu shows the glow; hu hides it, and
    // only when huPressHidesGlow is set.
    if (m_btnHuAction && (!hu || m_settings.huPressHidesGlow)) m_btnHuAction->setVisible(!hu);
    if (!ended) return;
    Global().PlayGameSound(kClickSound);
    // The tag and the card are taken before the branches, since some of them close the menu.
    const int tag = button->getTag();
    const auto card = static_cast<uint8_t>(m_operatePanel->getTag());
    const std::string& name = button->getName();
    if (hu) {
        SendOperateResult(kHu, 0, 0xFF);
    } else if (name == "BtnNull") {
        HideOperateMenu();
        // A pass is always answered when there is no current chair. On a turn it is sent only if
        // m_ownTurnAnswer is set and passOnlyOnDiscard is not; otherwise the menu just closes and
        // nothing goes out.
        const bool answer = m_currentChair == kNoChair || (m_ownTurnAnswer && !m_settings.passOnlyOnDiscard);
        if (answer) SendOperateResult(0, 0, 0xFF);
    } else if (name == "BtnChou") {
        ShowOperateSelectRecycle();
    } else if (!ConfirmOperateChoice(static_cast<uint8_t>(tag), card)) {
        // A refused confirmation ends here with nothing sent and the menu as it was.
        return;
    } else if (name == "BtnGang") {
        ShowOperateSelectGang(static_cast<uint8_t>(tag), card);
    } else {
        ShowOperateSelect(static_cast<uint8_t>(tag), card);
    }
}

gx::ui::ListView* MJTableBase::ChoiceList(gx::Node* select, int number) { return ListOf(select, number); }

void MJTableBase::EmptyChoiceLists(gx::Node* select) { EmptyList(select); }

void MJTableBase::PlaceCancelAbove(gx::Node* select, int lists) {
    gx::ui::ListView* list = ListOf(select);
    if (!m_btnCancelOperate || !list || !list->getParent()) return;
    const gx::Vec2 world = list->getParent()->convertToWorldSpace(list->getPosition());
    const float scale = select->getScale();
    gx::Node* parent = m_btnCancelOperate->getParent();
    // The list's height is in its own units, so the panel's scale is applied before it is added to
    // a world position. A height of 100 at scale 0.8 with two lists puts the button 160 higher.
    // The anchor is set to the corner because this point is the button's lower left.
    const gx::Vec2 at{world.x, world.y + list->getContentSize().height * scale * static_cast<float>(lists)};
    m_btnCancelOperate->setAnchorPoint({0.f, 0.f});
    m_btnCancelOperate->setPosition(parent ? parent->convertToNodeSpace(at) : at);
    m_btnCancelOperate->setVisible(true);
}

void MJTableBase::ShowOperateSelect(uint8_t kinds, uint8_t card) {
    Show(m_selectChi, true);
    Show(m_selectGang, false);
    EmptyList(m_selectChi);
    // The count of weaves already laid serves as the index of the next one, so a new peng or chi
    // is answered with the first free place.
    const uint8_t weaves = m_myChair < kChairs ? m_weaveCount[m_myChair] : 0;
    if (kinds & kPeng) {
        SendOperateResult(kPeng, card, weaves);
        return;
    }
    const uint8_t forms[3] = {0x04, 0x02, 0x01};
    int n = 0;
    uint8_t only = 0;
    for (uint8_t f : forms)
        if (kinds & f) {
            ++n;
            only = f;
        }
    if (n == 0) return;
    // A choice of one is no choice, so it is sent at once: kinds 0x02 goes straight out. Kinds
    // 0x05 makes two rows, the first for 0x04 and the second for 0x01.
    if (n == 1) {
        SendOperateResult(only, card, weaves);
        return;
    }
    // Answers from an earlier menu are wiped, so a row's tag can only lead to what this call
    // stores.
    std::memset(m_operateChoices, 0, sizeof m_operateChoices);
    gx::ui::ListView* list = ListOf(m_selectChi);
    if (!list) return;
    int j = 0;
    for (uint8_t f : forms) {
        if (!(kinds & f)) continue;
        list->pushBackDefaultItem();
        gx::Node* row = list->getItem(static_cast<ssize_t>(list->getItems().size()) - 1);
        uint8_t tiles[4] = {};
        const uint8_t count = LogicWeaveCard(f, card, tiles, false);
        // Sorting affects just the pictures. The stored answer keeps the form and the offered
        // card, not the order of the tiles.
        if (m_settings.chiChoiceSorted) std::sort(tiles, tiles + count);
        for (int i = 0; i < count && i < 3; ++i)
            SetRowPicture(row, i, tiles[i]);
        // The slot and the tag of the row's button must be the same j, because OnBtnOperateSelect
        // finds the answer by that tag alone.
        m_operateChoices[j] = {f, card, weaves};
        if (auto* eat = dynamic_cast<gx::ui::Widget*>(TLSeekNodeByName(row, "ButtonEat"))) {
            eat->setTag(j);
            eat->setTouchEnabled(true);
            // The button owns this listener, so the captured pointer lasts as long as the listener
            // can be called.
            eat->addTouchEventListener([this, eat](gx::Ref*, gx::ui::TouchEventType type) {
                if (type == gx::ui::TouchEventType::ENDED) OnBtnOperateSelect(eat->getTag());
            });
        }
        ++j;
    }
    list->setVisible(true);
    PlaceCancelAbove(m_selectChi);
}

void MJTableBase::ShowOperateSelectGang(uint8_t, uint8_t card) {
    Show(m_selectChi, false);
    Show(m_selectGang, true);
    EmptyList(m_selectGang);
    std::memset(m_operateChoices, 0, sizeof m_operateChoices);
    if (m_myChair >= kChairs) return;
    const uint8_t weaves = m_weaveCount[m_myChair];
    // With no current chair the gang is on the offered card, and it takes the next weave place. On
    // the own turn the card is not used: the hand and the laid weaves are searched for what can be
    // made.
    if (m_currentChair == kNoChair) {
        SendOperateResult(kGang, card, weaves);
        return;
    }
    if (!IsMyselfChair(m_currentChair)) return;
    GangChoices gangs;
    // BarredGangCards has room for four tiles here and must not write more. They go into the
    // analysis, so the count tested below is that of its result.
    uint8_t barred[4] = {};
    const uint8_t barredCount = BarredGangCards(barred);
    LogicAnalyseGang(m_ownHandIndex, m_weaves[m_myChair], weaves, barred, barredCount, gangs);
    if (gangs.count == 0) return;
    if (gangs.count == 1) {
        // The index comes from the analysis and not from the weave count, so each gang goes out
        // with the place found for it.
        SendOperateResult(kGang, gangs.cards[0], gangs.weaveIndex[0]);
        return;
    }
    gx::ui::ListView* list = ListOf(m_selectGang);
    if (!list) return;
    // At most three rows are made, even if more gangs were found. Each shows the same tile four
    // times.
    for (int j = 0; j < gangs.count && j < 3; ++j) {
        list->pushBackDefaultItem();
        gx::Node* row = list->getItem(static_cast<ssize_t>(list->getItems().size()) - 1);
        for (int i = 0; i < 4; ++i)
            SetRowPicture(row, i, gangs.cards[j]);
        m_operateChoices[j] = {kGang, gangs.cards[j], gangs.weaveIndex[j]};
        if (auto* eat = dynamic_cast<gx::ui::Widget*>(TLSeekNodeByName(row, "ButtonEat"))) {
            eat->setTag(j);
            eat->setTouchEnabled(true);
            eat->addTouchEventListener([this, eat](gx::Ref*, gx::ui::TouchEventType type) {
                if (type == gx::ui::TouchEventType::ENDED) OnBtnOperateSelect(eat->getTag());
            });
        }
    }
    list->setVisible(true);
    PlaceCancelAbove(m_selectGang);
}

void MJTableBase::OnBtnOperateSelect(int tag) {
    // The unsigned cast turns a tag of -1 into 255, so the one upper bound has to catch both ends.
    const auto index = static_cast<uint8_t>(tag);
    if (index < kMaxChoices) {
        // A copy is taken because SendOperateResult closes the menu before it sends. The closing
        // calls below also cover a tag out of range, where nothing was sent.
        const OperateAnswer choice = m_operateChoices[index];
        SendOperateResult(choice.operateCode, choice.operateCard, choice.weaveIndex);
    }
    HideOperateMenu();
    CloseAllClock();
}

// This goes back one step and answers nothing: the choice lists close, but the operation panel is
// not touched, so another button can still be pressed.
void MJTableBase::OnBtnCancelOperate() {
    for (gx::Node* select : {m_selectChi, m_selectGang, m_selectChou}) {
        if (!select || !select->isVisible()) continue;
        select->setVisible(false);
        EmptyList(select);
    }
    Show(m_btnCancelOperate, false);
}

void MJTableBase::SendOperateResult(uint8_t code, uint8_t card, uint8_t weaveIndex) {
    // The menu and the clock close before the trustee test. Under trustee a late press therefore
    // still clears the table, but sends no answer.
    HideOperateMenu();
    CloseAllClock();
    if (m_ownTrustee) return;
    const OperateAnswer answer{code, card, weaveIndex};
    SendOperateAnswer(answer);
}

void MJTableBase::SendUserTrustee(bool on) {
    const uint8_t r = on ? 1 : 0;
    SendData(m_settings.clientSubs.trustee, &r, sizeof r);
}

// The kinds come from OnGameClock: 1 for a turn with a current chair, 2 for a turn clock without
// one, 3 for CLOCK_OTHER and 4 for CLOCK_MAGIC.
void MJTableBase::SendUserTimeOut(uint8_t kind) {
    SendData(m_settings.clientSubs.timeOut, &kind, sizeof kind);
}

// ---------------------------------------------------------------------------------------------------
// Clocks

void MJTableBase::SetGameClock(uint16_t chair, int id, int seconds) {
    // Only one clock exists at a time, so the old one ends before any test. A call with kNoChair,
    // or one made as an onlooker, just stops it.
    CloseAllClock();
    if (chair == kNoChair || IsLookon()) return;
    if (m_settings.clockOnlyForSeats && SwitchViewChairID(chair) == kNoChair) return;
    m_clockChair = chair;
    m_clockId = id;
    m_clockSeconds = seconds;
    schedule([this](float) { OnGameClock(); }, 1.f, kClockKey);
    const uint16_t seat = SwitchViewChairID(chair);
    gx::Node* panel = seat != kNoChair ? m_user[seat] : nullptr;
    if (!panel) return;
    gx::Sprite* picture = gx::Sprite::create(kClockNormal);
    auto* ring = picture ? gx::ProgressTimer::create(picture) : nullptr;
    if (!ring) return;
    ring->setType(gx::ProgressTimer::Type::RADIAL);
    ring->setReverseDirection(true);
    ring->setPercentage(100.f);
    ring->setTag(id);
    // The face's position is taken over unconverted, so the ring lies on the face when the face is
    // a direct child of the seat's panel.
    if (m_face[seat]) ring->setPosition(m_face[seat]->getPosition());
    panel->addChild(ring, 1);
    // The ring drains smoothly by itself, while OnGameClock counts whole seconds. Both start from
    // the same number, but only the count triggers the time-out.
    ring->runAction(gx::ProgressFromTo::create(static_cast<float>(seconds), 100.f, 0.f));
    m_clockView = ring;
}

void MJTableBase::OnGameClock() {
    // The count depends on the ring: without m_clockView the tick returns here, before the seconds
    // are lowered.
    if (IsLookon() || m_clockChair == kNoChair || !m_clockView) return;
    if (SwitchViewChairID(m_clockChair) == kNoChair) return;
    // From 10 seconds, the fifth tick changes the picture, the sound plays at 5, 4, 3, 2 and 1,
    // and the tenth tick is the time-out.
    --m_clockSeconds;
    if (m_clockSeconds > 0) {
        if (m_clockSeconds == 5)
            if (auto* ring = dynamic_cast<gx::ProgressTimer*>(m_clockView))
                if (ring->getSprite()) ring->getSprite()->setTexture(kClockWarn);
        if (m_clockSeconds <= 5) Global().PlayGameSound(kClockTick);
        return;
    }
    // Time-outs are acted on for the own chair alone. When another player's clock runs out, it is
    // just closed.
    if (IsMyselfChair(m_clockChair)) {
        if (m_clockId == m_settings.readyClock) {
            const tagUserInfo* me = Global().GetMyUserInfo();
            if (me && me->cbUserStatus < US_READY) {
                if (m_btnReady) m_btnReady->setVisible(false);
                // The clock is closed before leaving, and the return follows at once, so no member
                // is touched after ExitGame.
                CloseAllClock();
                if (m_frame) m_frame->ExitGame(false);
                return;
            }
        } else if (m_clockId == CLOCK_TURN && m_settings.turnTimeOutTrustee) {
            // The request is sent only when a turn is on, and the flag is set at once without
            // waiting for a reply. From then on ShowOperateNotify opens no menu and
            // SendOperateResult sends nothing.
            if (!m_ownTrustee && m_currentChair != kNoChair && !IsLookon()) {
                SendUserTrustee(true);
                m_ownTrustee = 1;
            }
            HideOperateMenu();
            SetTouchCardEnable(false);
        } else if (m_clockId == CLOCK_TURN) {
            SendUserTimeOut(m_currentChair != kNoChair ? 1 : 2);
            HideOperateMenu();
            SetTouchCardEnable(false);
        } else if (m_clockId == CLOCK_OTHER) {
            SendUserTimeOut(3);
            if (m_settings.otherTimeOutClosesMenu) HideOperateMenu();
        } else if (m_clockId == CLOCK_MAGIC) {
            SendUserTimeOut(4);
        }
    }
    CloseAllClock();
}

// This can be called with no clock running, and many paths do so. Taking the ring off its parent
// can free it, so the pointer is cleared right after.
void MJTableBase::CloseAllClock() {
    m_clockChair = kNoChair;
    m_clockId = 0;
    m_clockSeconds = 0;
    unschedule(kClockKey);
    if (m_clockView) {
        m_clockView->stopAllActions();
        m_clockView->removeFromParent();
        m_clockView = nullptr;
    }
}

} // namespace mjcore
