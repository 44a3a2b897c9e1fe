// The RereZa operation choices (chi, peng and gang with magic tiles standing in), their 7-byte answer,
// and the recycle panel that takes a magic tile back out of an exposed weave.
#include <cstring>
#include <string>

#include "core/util/node_search.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "games/mahjong/common/mj_tiles.h"
#include "games/mahjong/rereza/xjmj_scene.h"
#include "games/mahjong/table/mj_table_ui.h"

namespace mahjong {
namespace {

using mjcore::ASSERT_MJ;
using mjcore::SetPicture;
using mjcore::Show;

using namespace xjmj;

constexpr uint8_t kGang = 0x10;
constexpr uint8_t kPeng = 0x08;
constexpr int kChiLists = 3, kGangLists = 4, kRecycleLists = 2;
// The chi kinds come first and peng last. ShowOperateSelect walks this order, so it fixes which
// chi kind gets which list.
constexpr uint8_t kChoiceOrder[4] = {0x04, 0x02, 0x01, 0x08};
const gx::Color3B kMagicTint{245, 235, 168};
const gx::Color3B kWhite{255, 255, 255};
constexpr const char* kGoldFace = "card_mj/mjcard/goldcard.png";

std::string TileFace(uint8_t card) {
    const uint8_t index = tiles::SwitchToCardIndex(static_cast<uint8_t>(card & ~kTileMark));
    return "card_mj/mjcard/" + std::to_string(index + 1) + ".png";
}

gx::ui::ListView* ListOf(gx::Node* panel, int number) {
    const std::string name = "OperateSelectList_" + std::to_string(number);
    return dynamic_cast<gx::ui::ListView*>(TLSeekNodeByName(panel, name.c_str()));
}

void EmptyLists(gx::Node* panel, int lists) {
    for (int k = 1; k <= lists; ++k)
        if (gx::ui::ListView* list = ListOf(panel, k)) {
            list->removeAllItems();
            list->setVisible(false);
        }
}

RereZa_CMD_C_OperateCard Answer(uint8_t weaveIndex, uint8_t code, uint8_t card, const uint8_t tiles[4]) {
    RereZa_CMD_C_OperateCard a{weaveIndex, code, card, {}};
    if (tiles) std::memcpy(a.cards, tiles, sizeof a.cards);
    return a;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// The answer

void CXjmjScene::SendOperateResult(uint8_t code, uint8_t card, uint8_t weaveIndex, const uint8_t tiles[4]) {
    // The menu and clocks close before the check below, so they go away for a looker or a trustee
    // hand too; just the sending is held back.
    HideOperateMenu();
    CloseAllClock();
    if (m_ownTrustee || IsLookon()) return;
    const RereZa_CMD_C_OperateCard r = Answer(weaveIndex, code, card, tiles);
    SendData(SUB_C_OPERATE_CARD, &r, sizeof r);
}

// The menu's hu and pass: the same record with no tiles.
void CXjmjScene::SendOperateAnswer(const mjcore::OperateAnswer& answer) {
    if (IsLookon()) return;
    const RereZa_CMD_C_OperateCard r = Answer(answer.weaveIndex, answer.operateCode, answer.operateCard, nullptr);
    SendData(SUB_C_OPERATE_CARD, &r, sizeof r);
}

void CXjmjScene::HideSelectPanels() {
    for (gx::Node* panel : {m_selectChi, m_selectGang, m_selectChou}) {
        if (!panel) continue;
        panel->setVisible(false);
        // kGangLists is the largest of the three list counts (3, 4 and 2), so one call empties
        // whichever panel this is.
        EmptyLists(panel, kGangLists);
    }
    Show(m_btnCancelOperate, false);
}

gx::Node* CXjmjScene::AddRow(gx::Node* panel, int list) {
    gx::ui::ListView* view = ListOf(panel, list);
    if (!view) return nullptr;
    view->pushBackDefaultItem();
    view->setVisible(true);
    const auto& items = view->getItems();
    return items.empty() ? nullptr : view->getItem(static_cast<ssize_t>(items.size()) - 1);
}

// `tag` is what the row's button hands back: an index into m_answers for a choice, the weave's
// index for a recycle row. `n` is the number of tile slots the kind uses, 3 or 4.
void CXjmjScene::FillChoiceRow(gx::Node* row, uint8_t kind, const uint8_t tiles[4], uint8_t n, int tag,
                               bool recycle) {
    if (!row) return;
    uint8_t shown[4] = {};
    // The sorted and marked copy is for display. The tiles that are sent stay in m_answers in the
    // order the logic gave them, so sorting here cannot change the answer.
    const uint8_t count = m_logic.ChangeWeaveCardToSortCard(kind, tiles, shown);
    for (int k = 0; k < 4; ++k) {
        const std::string slot = "EatCard" + std::to_string(k);
        gx::Node* holder = TLSeekNodeByName(row, slot.c_str());
        gx::Node* image = TLSeekNodeByName(row, ("Card" + std::to_string(k)).c_str());
        // Slots past the weave are hidden, not skipped, so a chi or peng (`n` = 3) does not show
        // the row's fourth tile.
        if (k >= count || k >= n) {
            Show(holder, false);
            Show(image, false);
            continue;
        }
        const bool standIn = (shown[k] & kTileMark) != 0;
        // In the recycle list a stand-in keeps its real face under the tint; in the choice lists it
        // shows as the gold tile.
        SetPicture(image, standIn && !recycle ? std::string(kGoldFace) : TileFace(shown[k]));
        for (gx::Node* node : {holder, image})
            if (node) {
                node->setColor(standIn ? kMagicTint : kWhite);
                node->setVisible(true);
            }
    }
    if (auto* eat = dynamic_cast<gx::ui::Widget*>(TLSeekNodeByName(row, "ButtonEat"))) {
        // The listener reads the tag when the button is touched, so the tag alone ties the row to
        // its answer or weave.
        eat->setTag(tag);
        eat->setTouchEnabled(true);
        eat->addTouchEventListener([this, eat, recycle](gx::Ref*, gx::ui::TouchEventType type) {
            if (type != gx::ui::TouchEventType::ENDED) return;
            if (recycle)
                onBtnSelectRecycle(eat->getTag());
            else
                onBtnOperateSelect(eat->getTag());
        });
    }
}

// ---------------------------------------------------------------------------------------------------
// Chi and peng

void CXjmjScene::ShowOperateSelect(uint8_t kinds, uint8_t card) {
    ASSERT_MJ((kinds & (kGang | kChou)) == 0);
    Show(m_selectChi, true);
    Show(m_selectGang, false);
    Show(m_selectChou, false);
    EmptyLists(m_selectChi, kChiLists);
    std::memset(m_answers, 0, sizeof m_answers);
    if (m_myChair >= kChairs) return;
    // The new weave goes after those already laid out, so its index is their count: with two
    // weaves it is 2.
    const uint8_t weaves = m_weaveCount[m_myChair];
    int total = 0;
    bool panel = false;
    // Sends the single way of a group without opening a choice. The counting pass leaves `data`
    // unfilled, so the way is computed again, this time with its tiles; as the total is 1, exactly
    // one kind matches.
    auto sendOnly = [&](int group) {
        for (uint8_t kind : kChoiceOrder) {
            if (!(kinds & kind) || (group == 0) != (kind != kPeng)) continue;
            tagOperateWeaveData data{};
            if (m_logic.GetOperateWeaveCard(m_ownHandIndex, kind, card, data, true) == 1) {
                SendOperateResult(kind, card, weaves, data.cbCardData[0]);
                return;
            }
        }
    };
    // `total` runs on over the groups, but group 1 is reached just when group 0 found nothing: a
    // total of 1 returns, and 2 or more ends the loop.
    for (int group = 0; group < 2 && !panel; ++group) {
        for (uint8_t kind : kChoiceOrder) {
            if (!(kinds & kind) || (group == 0) != (kind != kPeng)) continue;
            tagOperateWeaveData data{};
            total += m_logic.GetOperateWeaveCard(m_ownHandIndex, kind, card, data, false);
        }
        if (total == 1) {
            sendOnly(group);
            return;
        }
        panel = total >= 2;
    }
    if (!panel) return;
    int lists = 0, number = 0;
    for (uint8_t kind : kChoiceOrder) {
        if (!(kinds & kind)) continue;
        tagOperateWeaveData data{};
        const uint8_t n = m_logic.GetOperateWeaveCard(m_ownHandIndex, kind, card, data, true);
        if (n == 0) continue;
        ++lists;
        // Every peng goes to the first list; each chi kind gets the next one.
        const int list = kind == kPeng ? 1 : lists;
        if (list > kChiLists) break;
        // `number` runs on across kinds and lists, so it is both the slot in m_answers and the tag
        // of the row that leads to it.
        for (uint8_t i = 0; i < n && number < mjcore::kMaxChoices; ++i, ++number) {
            m_answers[number] = Answer(weaves, kind, card, data.cbCardData[i]);
            FillChoiceRow(AddRow(m_selectChi, list), kind, data.cbCardData[i], 3, number, false);
        }
    }
    // `lists` counts peng too, although peng shares list 1. Three chi kinds and a peng make it 4,
    // which is cut to the panel's 3 lists.
    PlaceCancelAbove(m_selectChi, lists > kChiLists ? kChiLists : lists);
}

// ---------------------------------------------------------------------------------------------------
// Gangs

void CXjmjScene::ShowOperateSelectGang(uint8_t, uint8_t card) {
    Show(m_selectChi, false);
    Show(m_selectGang, true);
    Show(m_selectChou, false);
    EmptyLists(m_selectGang, kGangLists);
    std::memset(m_answers, 0, sizeof m_answers);
    if (m_myChair >= kChairs) return;
    const uint8_t weaves = m_weaveCount[m_myChair];
    tagOperateWeaveData data{};
    // With no current chair the gang is on a tile another player offered; otherwise it is one made
    // in one's own turn.
    const bool onDiscard = m_currentChair == kNoChair;
    if (onDiscard) {
        m_logic.GetOperateWeaveCard(m_ownHandIndex, kGang, card, data, true);
    } else {
        if (!IsMyselfChair(m_currentChair)) return;
        tagWeaveItemXJ records[kMaxWeaves] = {};
        for (uint8_t i = 0; i < weaves && i < kMaxWeaves; ++i)
            mjcore::ToRecord(m_weaves[m_myChair][i], records[i]);
        m_logic.AnalyseGangCardOperate(m_ownHandIndex, records, weaves, data);
        ASSERT_MJ(data.cbCount > 0);
    }
    const uint8_t n = data.cbCount <= mjcore::kMaxChoices ? data.cbCount : static_cast<uint8_t>(mjcore::kMaxChoices);
    if (n == 0) return;
    // An offered tile makes a new weave after the existing ones. In one's own turn the choice
    // brings its own weave index, and its first tile serves as the operated tile.
    auto answerOf = [&](uint8_t i) {
        const uint8_t* t = data.cbCardData[i];
        return onDiscard ? Answer(weaves, kGang, card, t) : Answer(data.cbWeaveIndex[i], kGang, t[0], t);
    };
    if (n == 1) {
        const RereZa_CMD_C_OperateCard only = answerOf(0);
        SendOperateResult(only.operateCode, only.operateCard, only.weaveIndex, only.cards);
        return;
    }
    int lists = 0;
    for (uint8_t i = 0; i < n; ++i) {
        // Three rows to a list: choices 0 to 2 go to list 1, 3 to 5 to list 2. Four lists hold 12
        // choices.
        const int list = i / 3 + 1;
        if (list > kGangLists) break;
        lists = list;
        m_answers[i] = answerOf(i);
        FillChoiceRow(AddRow(m_selectGang, list), kGang, data.cbCardData[i], 4, i, false);
    }
    PlaceCancelAbove(m_selectGang, lists);
}

void CXjmjScene::onBtnOperateSelect(int tag) {
    if (tag >= 0 && tag < mjcore::kMaxChoices) {
        const RereZa_CMD_C_OperateCard a = m_answers[tag];
        SendOperateResult(a.operateCode, a.operateCard, a.weaveIndex, a.cards);
    }
    HideSelectPanels();
    HideOperateMenu();
    CloseAllClock();
}

// ---------------------------------------------------------------------------------------------------
// Recycling a magic tile

void CXjmjScene::ShowOperateSelectRecycle() {
    Show(m_selectChi, false);
    Show(m_selectGang, false);
    Show(m_selectChou, true);
    // The tile buttons belong to one chosen weave, so they stay hidden until onBtnSelectRecycle
    // fills them.
    Show(m_operateChou, false);
    EmptyLists(m_selectChou, kRecycleLists);
    if (m_myChair >= kChairs) return;
    int listed = 0;
    for (uint8_t i = 0; i < m_weaveCount[m_myChair] && i < kMaxWeaves; ++i) {
        tagWeaveItemXJ weave{};
        mjcore::ToRecord(m_weaves[m_myChair][i], weave);
        if (!m_logic.IsWeaveCanRecycle(m_ownHandIndex, weave)) continue;
        // Two rows to a list: rows 0 and 1 go to list 1, rows 2 and 3 to list 2.
        const int list = listed / 2 + 1;
        if (list > kRecycleLists) break;
        // The tag is the weave's index `i`, not the row number: if weave 2 alone qualifies, it is
        // row 0 with tag 2, and onBtnSelectRecycle finds the right weave by it.
        FillChoiceRow(AddRow(m_selectChou, list), weave.cbWeaveKind, weave.cbCardData,
                      weave.cbWeaveKind == kGang ? 4 : 3, i, true);
        ++listed;
    }
    PlaceCancelAbove(m_selectChou, listed / 2 + 1);
}

void CXjmjScene::onBtnSelectRecycle(int w) {
    if (m_myChair >= kChairs || w < 0 || w >= m_weaveCount[m_myChair]) return;
    tagWeaveItemXJ weave{};
    mjcore::ToRecord(m_weaves[m_myChair][w], weave);
    Show(m_operateChou, true);
    std::memset(m_recycleChoices, 0, sizeof m_recycleChoices);
    tagRecycleItem items[kMaxRecycleItems] = {};
    // The tiles themselves are passed here, not the counts per index, because the answer must name
    // a slot in the hand.
    const uint8_t n = m_logic.GetRecycleItemInWeave(weave, m_ownHand, m_handCount[m_myChair], items);
    for (uint8_t c = 0; c < kMaxRecycleItems; ++c) {
        gx::Node* button = TLSeekNodeByName(m_operateChou, ("ChouCard" + std::to_string(c)).c_str());
        if (c >= n) {
            Show(button, false);
            continue;
        }
        // The record's order differs from the item's: the magic tile is left out and the weave's
        // index is added at the end.
        m_recycleChoices[c] = {items[c].cbRealCard, items[c].cbHandIndex, items[c].cbPosition,
                               static_cast<uint8_t>(w)};
        // The button shows the magic tile that would come back, not the real tile given for it.
        SetPicture(TLSeekNodeByName(button, ("Card" + std::to_string(c)).c_str()), TileFace(items[c].cbMagicCard));
        Show(button, true);
    }
}

void CXjmjScene::onBtnRecycleItem(int tag) {
    if (tag >= 0 && tag < 4 && !IsLookon()) {
        const RereZa_CMD_C_RecycleMagic choice = m_recycleChoices[tag];
        SendData(SUB_C_RECYCLE_MAGIC, &choice, sizeof choice);
    }
    HideSelectPanels();
    HideOperateMenu();
    CloseAllClock();
}

} // namespace mahjong
