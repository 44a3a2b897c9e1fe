// The mahjong tables' peek-and-pick panel: off until the server switches it on for the account (sub 150),
// then a button opening a sheet of every tile face; a face sends its tile (310), the sheet's button 311.
// The panel keeps the state of the last 150 across hands.
#include "core/net/wire.h"
#include "core/util/node_search.h"
#include "engine/widgets/widget.h"
#include "games/wildcard/table/wild_table.h"
#include "games/wildcard/table/wild_table_util.h"

namespace wildcard {

using namespace view;

namespace {

// Face k (1..42) of the sheet: the suits 1-9, the honours, then the flowers.
uint8_t FaceTile(int k) {
    if (k <= 27) return static_cast<uint8_t>(((k - 1) / 9) << 4 | ((k - 1) % 9 + 1));
    if (k <= 34) return static_cast<uint8_t>(0x31 + (k - 28));
    return static_cast<uint8_t>(0x41 + (k - 35));
}

} // namespace

namespace {
template <class F> void BindTouch(gx::Node* node, F f) {
    auto* widget = dynamic_cast<gx::ui::Widget*>(node);
    if (!widget) return;
    widget->setTouchEnabled(true);
    widget->addTouchEventListener([node, f](gx::Ref*, gx::ui::TouchEventType event) { f(node, event); });
}
} // namespace

void WildTable::BindZuobi(gx::Node* root) {
    m_zuobi = Child(root, "Panel_Zuobi");
    m_zuobiSheet = Child(m_zuobi, "Panel_6");
    Show(m_zuobi, false);
    Show(m_zuobiSheet, false);
    BindTouch(Child(m_zuobi, "Button_1"), [this](gx::Node* n, gx::ui::TouchEventType e) { qltZuobi(n, e, 0); });
    BindTouch(Child(m_zuobiSheet, "Button"), [this](gx::Node* n, gx::ui::TouchEventType e) { qltZuobi(n, e, 1); });
    // The faces are drawn and bound once the server first enables the panel: until then the sheet
    // cannot open, and most accounts never see it.
    TLNumberedChildren(m_zuobiSheet, "C", 1, kZuobiFaces, m_zuobiFace);
    m_bZuobiFacesBound = false;
    TLNumberedChildren(m_zuobiSheet, "F", 1, kZuobiPlaces, m_zuobiPlace);
}

void WildTable::BindZuobiFaces() {
    if (m_bZuobiFacesBound) return;
    m_bZuobiFacesBound = true;
    for (int k = 1; k <= kZuobiFaces; ++k) {
        gx::Node* face = m_zuobiFace[k - 1];
        if (!face) continue;
        const uint8_t tile = FaceTile(k);
        SetPicture(face, CardPicture(tile));
        face->setUserData(reinterpret_cast<void*>(static_cast<uintptr_t>(tile)));
        BindTouch(face, [this](gx::Node* n, gx::ui::TouchEventType e) { qltZuobi(n, e, 2); });
    }
}

void WildTable::OnSubZuobi(const void* data, uint16_t size) {
    wire::Reader r(data, size);
    uint8_t enabled = 0, tiles[kZuobiPlaces] = {};
    if (!r.u8(enabled) || !r.bytes(tiles, kZuobiPlaces)) return;
    // A byte that is no tile leaves its place empty; the flag and the other places still count.
    for (uint8_t& tile : tiles)
        if (!IsTileByte(tile, true)) tile = 0;
    m_bZuobiEnabled = enabled;
    if (enabled) BindZuobiFaces();
    Show(m_zuobi, enabled != 0);
    for (int i = 0; i < kZuobiPlaces; ++i) {
        Show(m_zuobiPlace[i], false);
        if (tiles[i] != 0) {
            Show(m_zuobiPlace[i], true);
            SetCardValueImageData(m_zuobiPlace[i], nullptr, tiles[i]);
        }
    }
}

void WildTable::qltZuobi(gx::Node* sender, gx::ui::TouchEventType event, int type) {
    if (!m_bZuobiEnabled || event != gx::ui::TouchEventType::ENDED || !sender) return;
    switch (type) {
    case 0:
        Show(m_zuobiSheet, !Shown(m_zuobiSheet));
        break;
    case 1: {
        const uint8_t zero = 0;
        SendGame(SUB_C_ZUOBI_BUTTON, &zero, 1);
        break;
    }
    case 2: {
        const auto tile = static_cast<uint8_t>(reinterpret_cast<uintptr_t>(sender->getUserData()));
        SendGame(SUB_C_ZUOBI_PICK, &tile, 1);
        break;
    }
    default:
        break;
    }
}

void WildTable::HideZuobi() {
    Show(m_zuobi, false);
    Show(m_zuobiSheet, false);
    for (gx::Node* place : m_zuobiPlace)
        Show(place, false);
}

} // namespace wildcard
