/*
 * Lists every tile kind with its remaining count and lets one be requested from the server. One
 * tile index links the button, name, count label and remaining count, and is also what goes over
 * the wire. Taps change only the local selection; CMD_SELECT, CMD_CLEAR and CMD_FLUSH send
 * requests through the frame, and OnSubTestReturn then overwrites both counts and selection with
 * the server's answer. InitUI has to finish before replies can be displayed, as it creates the
 * names and labels they use.
 */
#include "frame/mj_test_layer.h"

#include <cstdio>

#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "core/util/qm_log.h"
#include "engine/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "frame/game_frame_interfaces.h"

namespace {

constexpr const char* kLayoutFile = "majiang/MJTestLayer.csb";
constexpr const char* kNoSelection = "null";
// Three suits of nine tiles take indices 0 to 26; the honours follow from 27 to 33.
constexpr int kSuitTiles = 27;
constexpr int kHonourEnd = 34; // first flower index

std::string text(const char* key) { return CGlobalUnits::getInstance()->language(key); }

std::string format(const char* pattern, int a) {
    // Text beyond 63 characters is cut off by snprintf, which is ample for the short keys and
    // numbers built here.
    char buf[64];
    std::snprintf(buf, sizeof buf, pattern, a);
    return buf;
}

std::string format(const char* pattern, int a, int b) {
    char buf[64];
    std::snprintf(buf, sizeof buf, pattern, a, b);
    return buf;
}

// Suits fill lists 0 to 2 by nine, honours list 3 and flowers list 4.
int listOf(int index) {
    // For example, index 13 goes to list 1, index 30 to list 3 and index 34 to list 4.
    if (index < kSuitTiles) return index / 9;
    return index < kHonourEnd ? 3 : 4;
}

} // namespace

MJTestLayer::MJTestLayer() = default;

// The frame is borrowed, not owned. A null frame is accepted: the panel still works locally and
// SendTestControl drops the requests.
MJTestLayer::MJTestLayer(IGameFrameUI* pFrame, uint8_t cbHuaType)
    : m_pGameFrame(pFrame), m_cbHuaType(cbHuaType) {}

bool MJTestLayer::InitUI() {
    gx::Node* root = gx::CSLoader::createNode(kLayoutFile);
    if (!root) {
        QMLog::logError("test panel: cannot load %s", kLayoutFile);
        return false;
    }
    addChild(root);

    gx::Node* bg = TLSeekNodeByName(root, "Image_bg");
    if (bg) {
        SetCMDToButtonByName("btn_exit", CMD_EXIT, bg);
        SetCMDToButtonByName("btn_select", CMD_SELECT, bg);
        SetCMDToButtonByName("btn_delete", CMD_DELETE, bg);
        SetCMDToButtonByName("btn_clear", CMD_CLEAR, bg);
        SetCMDToButtonByName("btn_flush", CMD_FLUSH, bg);
    }

    // The server's real counts replace these once it answers the refresh below.
    for (int i = 0; i < kTileKinds; ++i)
        m_cbRemainCount[i] = i < kHonourEnd ? 4 : 1;
    // Must run before the tile buttons are made, because they take their titles from these names.
    BuildCardNames();

    for (int i = 0; i < kLists; ++i)
        m_pListView[i] = dynamic_cast<gx::ui::ListView*>(TLSeekNodeByName(root, format("ListView_%d", i)));
    // The layout's sample tile in the first list is the model of every tile button.
    gx::RefPtr<gx::ui::Widget> model;
    // The reference keeps the sample alive when removeAllItems takes it out of its own list below.
    // Without a sample no tile buttons are created, but the panel still opens.
    if (m_pListView[0]) model = dynamic_cast<gx::ui::Widget*>(m_pListView[0]->getChildByName("btn_wan"));
    for (gx::ui::ListView* list : m_pListView) {
        if (!list) continue;
        list->setItemModel(model.get());
        list->removeAllItems();
        list->setScrollBarEnabled(false);
        list->setInertiaScrollEnabled(false);
    }

    // The listeners hold a weak reference, so a touch delivered after the panel is gone finds null
    // and does nothing.
    gx::WeakRef<MJTestLayer> self(this);
    for (int i = 0; i < kTileKinds; ++i) {
        gx::ui::ListView* list = m_pListView[listOf(i)];
        if (!list || !model) continue;
        list->pushBackDefaultItem();
        gx::ui::Widget* item = list->getItems().back();
        item->setTag(i);
        if (auto* button = dynamic_cast<gx::ui::Button*>(item)) button->setTitleText(m_strCardName[i]);
        item->addTouchEventListener([self, i](gx::Ref*, gx::ui::TouchEventType type) {
            if (type != gx::ui::TouchEventType::ENDED) return;
            if (MJTestLayer* layer = self.get()) layer->OnTileTouch(i);
        });
        m_pCountText[i] = dynamic_cast<gx::ui::Text*>(item->getChildByName("count"));
    }

    m_pTextSelect = dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(root, "Text_select"));
    if (m_pTextSelect) m_pTextSelect->setString("");
    ShowCounts();

    // Asks for the real counts by the same path as the refresh button. It comes last so that names
    // and labels are in place for the answer.
    onButtonCmd(CMD_FLUSH);
    return true;
}

void MJTestLayer::BuildCardNames() {
    for (int i = 0; i < kTileKinds; ++i) {
        if (i < kSuitTiles) {
            // Index 13 gives 13 % 9 + 1 = 5 and suit 13 / 9 = 1, so the name is "5" followed by
            // the text of mj_color_1.
            m_strCardName[i] = std::to_string(i % 9 + 1) + text(format("mj_color_%d", i / 9).c_str());
        } else if (i < kHonourEnd) {
            // Honours are numbered from 1: index 27 reads mj_zi_1 and index 33 reads mj_zi_7.
            m_strCardName[i] = text(format("mj_zi_%d", i - 26).c_str());
        } else {
            // Flowers also count from 1, so index 34 is flower 1. With m_cbHuaType 1, index 40 is
            // flower 7 and reads mj_hua_7_1; with another type it reads mj_hua_7.
            const int flower = i - 33;
            const bool alternative = m_cbHuaType == 1 && (flower == 7 || flower == 8);
            m_strCardName[i] =
                text((alternative ? format("mj_hua_%d_%d", flower, m_cbHuaType) : format("mj_hua_%d", flower))
                         .c_str());
        }
    }
}

void MJTestLayer::OnTileTouch(int index) {
    if (index < 0 || index >= kTileKinds) return;
    m_cbSelectIndex = static_cast<uint8_t>(index);
    ShowSelect();
}

void MJTestLayer::onButtonCmd(int command) {
    switch (command) {
    case CMD_EXIT:
        // Removing the panel may drop its last reference while the tap is still being delivered.
        retain();
        autorelease();
        removeFromParent();
        return;
    case CMD_SELECT:
        // A selection the server reported out of range picks nothing.
        if (m_cbSelectIndex < kTileKinds && m_cbRemainCount[m_cbSelectIndex] != 0)
            SendTestControl(REQ_PICK, m_cbSelectIndex);
        return;
    // Drops the selection on the client only; the server is not told.
    case CMD_DELETE:
        m_cbSelectIndex = kNoTile;
        ShowSelect();
        return;
    // The shown selection and counts stay as they are until a reply replaces them.
    case CMD_CLEAR:
        SendTestControl(REQ_CLEAR, kNoTile);
        return;
    case CMD_FLUSH:
        SendTestControl(REQ_REFRESH, kNoTile);
        return;
    default:
        return;
    }
}

// The selection is in byte 1 and the counts start at byte 2, so tile 5 has its count in byte 7.
// Byte 0 is not read, and bytes after the counts are ignored. A short reply is refused before
// anything changes, so the panel keeps its last state.
bool MJTestLayer::OnSubTestReturn(const void* pData, uint16_t wDataSize) {
    if (!pData || wDataSize < kReturnSize) {
        QMLog::logWarning("test panel: reply of %u bytes refused", static_cast<unsigned>(wDataSize));
        return false;
    }
    const auto* bytes = static_cast<const uint8_t*>(pData);
    // Taken over without a range check; CMD_SELECT and ShowSelect each test it against kTileKinds
    // before using it as an index.
    m_cbSelectIndex = bytes[1];
    for (int i = 0; i < kTileKinds; ++i)
        m_cbRemainCount[i] = static_cast<int8_t>(bytes[2 + i]);
    ShowCounts();
    ShowSelect();
    return true;
}

void MJTestLayer::ShowCounts() {
    for (int i = 0; i < kTileKinds; ++i)
        if (m_pCountText[i]) m_pCountText[i]->setString(format("%d", m_cbRemainCount[i]));
}

// Any index outside the tile range, kNoTile included, is shown as the no-selection text.
void MJTestLayer::ShowSelect() {
    if (!m_pTextSelect) return;
    m_pTextSelect->setString(m_cbSelectIndex < kTileKinds ? m_strCardName[m_cbSelectIndex] : kNoSelection);
}

// Each request is two bytes, the command and then the tile index; commands that concern no tile
// carry kNoTile in the second.
void MJTestLayer::SendTestControl(uint8_t cbCommand, uint8_t cbIndex) {
    if (!m_pGameFrame) return;
    uint8_t request[2] = {cbCommand, cbIndex};
    m_pGameFrame->SendData(kMainGame, kSubTestControl, request, sizeof request);
}
