// DadAr's choice lists. With magic tiles standing in, one chi, peng or gang can be made in several ways,
// and the server takes the way the player means from the answer's four tiles: so every way is listed
// with its tiles (magic tiles as the gold card), chi kinds in lists of their own and gangs three to a
// list, and the chosen way's tiles go with the answer. The other games keep the core's lists.
#include <cstdio>
#include <cstring>
#include <string>

#include "core/util/node_search.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "games/mahjong/common/mj_tiles.h"
#include "games/mahjong/third/mj3_scene.h"
#include "games/mahjong/table/mj_table_ui.h"

namespace mj3 {
namespace {

constexpr uint8_t kGang = 0x10;
constexpr uint8_t kPeng = 0x08;
constexpr uint8_t kChiKinds[3] = {0x04, 0x02, 0x01}; // right, centre, left: the order they are listed in
// The high bit of a tile byte marks a magic tile standing in; the low seven bits still name the
// tile it is used as, so 0x85 is tile 0x05 with the mark.
constexpr uint8_t kMagicMark = 0x80;
constexpr int kWaysPerKind = 4; // a chi or peng list holds at most four ways
constexpr int kGangsPerList = 3;
constexpr gx::Color3B kMagicTint{245, 235, 168};
constexpr gx::Color3B kWhite{255, 255, 255};

using mjcore::Show;

} // namespace

// Finds the four tiles for an answer given without a choice list. `out` is written only when the
// result is true. For a gang, `weaveIndex` may equal the weave count, which stands for a new weave
// after the existing ones.
bool MJ3SceneBase::AnswerTiles(uint8_t code, uint8_t card, uint8_t weaveIndex, uint8_t out[4]) const {
    WeaveVariants ways;
    if (code == kGang && m_myChair < kChairs && weaveIndex <= m_weaveCount[m_myChair]) {
        LogicGangVariants(ways);
        // Several gangs can be open in the own turn, so both the weave index and the card must
        // match. The magic mark is masked off first, as the card to compare with carries none.
        for (uint8_t i = 0; i < ways.count; ++i)
            if (ways.weaveIndex[i] == weaveIndex && (ways.tiles[i][0] & 0x7F) == card) {
                std::memcpy(out, ways.tiles[i], 4);
                return true;
            }
    }
    // A gang with no match in the own turn's list ends up here too, next to chi and peng. The
    // first way found is taken.
    if (LogicWeaveVariants(code, card, ways, true) == 0 || ways.count == 0) return false;
    std::memcpy(out, ways.tiles[0], 4);
    return true;
}

// `m_answerTiles` borrows the caller's array only while SendOperateResult runs. It is cleared
// afterwards so that a later answer does not go out with old tiles or through a dead pointer.
void MJ3SceneBase::SendOperateWithTiles(uint8_t code, uint8_t card, uint8_t weaveIndex, const uint8_t tiles[4]) {
    m_answerTiles = tiles;
    SendOperateResult(code, card, weaveIndex);
    m_answerTiles = nullptr;
}

// Clones the list's default item and fills it with one way. `tag` must be the way's index in
// m_operateChoices and m_variantTiles, because the button hands back nothing else.
void MJ3SceneBase::AddVariantRow(gx::ui::ListView* list, uint8_t kind, const uint8_t choice[4], int tag) {
    list->pushBackDefaultItem();
    gx::Node* row = list->getItem(static_cast<ssize_t>(list->getItems().size()) - 1);
    uint8_t shown[4] = {};
    // The sorted copy is for display only. The answer takes its tiles from m_variantTiles, which
    // keeps them in the order the logic gave.
    const uint8_t n = LogicSortedVariant(kind, choice, shown);
    for (uint8_t i = 0; i < n && i < 4; ++i) {
        char name[8];
        std::snprintf(name, sizeof name, "Card%u", static_cast<unsigned>(i));
        gx::Node* image = TLSeekNodeByName(row, name);
        if (!image) continue;
        // A marked tile shows the gold card whatever tile it replaces. The other pictures are
        // numbered from one, so card index 0 loads 1.png.
        const bool magic = (shown[i] & kMagicMark) != 0;
        char file[40];
        if (magic)
            std::snprintf(file, sizeof file, "card_mj/mjcard/goldcard.png");
        else
            std::snprintf(file, sizeof file, "card_mj/mjcard/%d.png",
                          mahjong::tiles::SwitchToCardIndex(static_cast<uint8_t>(shown[i] & 0x7F)) + 1);
        if (auto* picture = dynamic_cast<gx::ui::ImageView*>(image)) picture->loadTexture(file);
        image->setColor(magic ? kMagicTint : kWhite);
        if (image->getParent()) image->getParent()->setColor(magic ? kMagicTint : kWhite);
    }
    if (auto* eat = dynamic_cast<gx::ui::Widget*>(TLSeekNodeByName(row, "ButtonEat"))) {
        eat->setTag(tag);
        eat->setTouchEnabled(true);
        // The tag is read when the touch ends, and a touch that is cancelled or only begun chooses
        // nothing.
        eat->addTouchEventListener([this, eat](gx::Ref*, gx::ui::TouchEventType type) {
            if (type == gx::ui::TouchEventType::ENDED) OnBtnVariantSelect(eat->getTag());
        });
    }
}

// Turns a row's tag back into the stored answer and its tiles. The menu and the clocks are closed
// even when the tag lies outside the table and nothing is sent.
void MJ3SceneBase::OnBtnVariantSelect(int tag) {
    const auto index = static_cast<uint8_t>(tag);
    if (index < mjcore::kMaxChoices) {
        const mjcore::OperateAnswer choice = m_operateChoices[index];
        SendOperateWithTiles(choice.operateCode, choice.operateCard, choice.weaveIndex, m_variantTiles[index]);
    }
    HideOperateMenu();
    CloseAllClock();
}

void MJ3SceneBase::ShowOperateSelect(uint8_t kinds, uint8_t card) {
    if (m_third.family != Family::Z) {
        MJTableBase::ShowOperateSelect(kinds, card);
        return;
    }
    Show(m_selectChi, true);
    Show(m_selectGang, false);
    EmptyChoiceLists(m_selectChi);
    // Rows refer to these two tables by index, so both are cleared together before new rows are
    // numbered.
    std::memset(m_operateChoices, 0, sizeof m_operateChoices);
    std::memset(m_variantTiles, 0, sizeof m_variantTiles);
    // A chi or peng makes a new weave, so its index is the count of weaves already laid.
    const uint8_t weaves = m_myChair < kChairs ? m_weaveCount[m_myChair] : 0;
    WeaveVariants ways;
    // The ways are counted over the chi kinds, then over the peng; a single one is answered at once.
    const uint8_t order[4] = {kChiKinds[0], kChiKinds[1], kChiKinds[2], kPeng};
    int total = 0;
    uint8_t only = 0;
    for (int i = 0; i < 4; ++i) {
        if (kinds & order[i]) {
            const uint8_t n = LogicWeaveVariants(order[i], card, ways, false);
            if (n != 0) only = order[i];
            total += n;
        }
        // The total is judged after the third chi kind and again after the peng, never between chi
        // kinds. One right and one centre way make 2, so the lists open instead of the right one
        // being sent early.
        if (i < 2) continue;
        if (total == 1) {
            // The counting pass asks with false and uses just the returned number. Here the tiles
            // themselves are needed, so the one kind that had a way is asked again with true.
            if (LogicWeaveVariants(only, card, ways, true) != 0 && ways.count != 0)
                SendOperateWithTiles(only, card, weaves, ways.tiles[0]);
            return;
        }
        if (total > 1) break;
    }
    int lists = 0;
    if (kinds & kPeng) {
        gx::ui::ListView* list = ChoiceList(m_selectChi, 1);
        LogicWeaveVariants(kPeng, card, ways, true);
        for (int k = 0; list && k < ways.count && k < kWaysPerKind; ++k) {
            m_operateChoices[k] = {kPeng, card, weaves};
            std::memcpy(m_variantTiles[k], ways.tiles[k], 4);
            AddVariantRow(list, kPeng, ways.tiles[k], k);
        }
        Show(list, true);
        lists = 1;
    } else {
        // `number` runs on across the lists, as it is the row's tag, while `place` picks the list
        // for each offered kind. With two right ways and one centre way, list 1 holds tags 0 and 1
        // and list 2 holds tag 2.
        int number = 0, place = 0;
        for (uint8_t kind : kChiKinds) {
            if (!(kinds & kind)) continue;
            gx::ui::ListView* list = ChoiceList(m_selectChi, ++place);
            LogicWeaveVariants(kind, card, ways, true);
            if (!list || ways.count == 0) continue;
            for (int k = 0; k < ways.count && k < kWaysPerKind && number < mjcore::kMaxChoices; ++k, ++number) {
                m_operateChoices[number] = {kind, card, weaves};
                std::memcpy(m_variantTiles[number], ways.tiles[k], 4);
                AddVariantRow(list, kind, ways.tiles[k], number);
            }
            list->setVisible(true);
            ++lists;
        }
    }
    PlaceCancelAbove(m_selectChi, lists);
}

void MJ3SceneBase::ShowOperateSelectGang(uint8_t kinds, uint8_t card) {
    if (m_third.family != Family::Z) {
        MJTableBase::ShowOperateSelectGang(kinds, card);
        return;
    }
    Show(m_selectChi, false);
    Show(m_selectGang, true);
    EmptyChoiceLists(m_selectGang);
    std::memset(m_operateChoices, 0, sizeof m_operateChoices);
    std::memset(m_variantTiles, 0, sizeof m_variantTiles);
    if (m_myChair >= kChairs) return;
    const uint8_t weaves = m_weaveCount[m_myChair];
    // With no current chair the gang is made on a discard; otherwise it belongs to the own turn,
    // and another player's turn lists nothing.
    const bool onDiscard = m_currentChair == kNoChair;
    if (!onDiscard && !IsMyselfChair(m_currentChair)) return;
    WeaveVariants ways;
    if (onDiscard)
        LogicWeaveVariants(kGang, card, ways, true);
    else
        LogicGangVariants(ways);
    // A gang on a discard is made in at most four ways; the own turn lists up to twelve gangs.
    const int n = onDiscard && ways.count > kWaysPerKind ? kWaysPerKind : ways.count;
    if (n == 0) return;
    // On a discard the ways share card and weave index and differ only in their tiles. In the own
    // turn each gang brings its own card and weave index.
    auto answerOf = [&](int i) {
        return onDiscard ? mjcore::OperateAnswer{kGang, card, weaves}
                         : mjcore::OperateAnswer{kGang, ways.tiles[i][0], ways.weaveIndex[i]};
    };
    if (n == 1) {
        const mjcore::OperateAnswer a = answerOf(0);
        SendOperateWithTiles(a.operateCode, a.operateCard, a.weaveIndex, ways.tiles[0]);
        return;
    }
    int lists = 0;
    for (int i = 0; i < n; ++i) {
        // List numbers start at one: gangs 0 to 2 go to list 1, 3 to 5 to list 2, and the twelfth,
        // i = 11, to list 4.
        gx::ui::ListView* list = ChoiceList(m_selectGang, i / kGangsPerList + 1);
        if (!list) continue;
        m_operateChoices[i] = answerOf(i);
        std::memcpy(m_variantTiles[i], ways.tiles[i], 4);
        AddVariantRow(list, kGang, ways.tiles[i], i);
        // Counted before the list is shown, so three gangs in one list add one to `lists` and not
        // three.
        if (!list->isVisible()) ++lists;
        list->setVisible(true);
    }
    PlaceCancelAbove(m_selectGang, lists);
}

} // namespace mj3
