/*
 * Runs the bag as a cycle of web requests and replies. init asks for the prop list, Notify hands
 * the reply to OnPropList, which refills the shared prop map, and fillPropData draws the grid from
 * that map. A tapped slot passes its prop id on through widget tags, first on the grid button and
 * then on the use button, so no field holds the selection. Opening a prop sends a second request;
 * its successful reply updates the shared balances and asks for the list again, which leads back
 * to the grid.
 */
#include "lobby/prop_scene.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/services/download_image.h"
#include "core/services/http_request.h"
#include "core/state/global_units.h"
#include "core/state/message_center.h"
#include "core/util/qm_log.h"
#include "core/util/text_format.h"
#include "core/util/ui_actions.h"
#include "engine/json.h"
#include "engine/layout.h"
#include "engine/scene.h"
#include "engine/stage.h"
#include "lobby/dialogs/dialog_layer.h"
#include "lobby/reward_gift_layer.h"
#include "lobby/shop_ui.h"

using shop_ui::seek;

namespace {

CGlobalUnits* global() { return CGlobalUnits::getInstance(); }

// The message carries no data pointer: the sub code and one integer are all a listener gets.
void postPlaza(int sub, int argument = 0) {
    CMessageCenter::getInstance()->Notify(
        CNotification::Create(NOTIFY_KIND_PLAZA, sub, nullptr, false, argument));
}

// The prop table's entry, or null for a prop it does not know.
const tagBasePropItem* findProp(int id) {
    // find is used rather than operator[] so that an unknown id adds no blank entry to the shared
    // table. The key is 16 bits wide, so ids are expected in the range 0 to 65535. An entry whose
    // ID is 0 counts as unknown too.
    const auto& props = global()->m_BasePropMap;
    auto it = props.find(static_cast<uint16_t>(id));
    return it == props.end() || it->second.ID == 0 ? nullptr : &it->second;
}

// A layout that lacks the named widget goes without the handler, and the screen still opens.
template <class F> void bind(gx::Node* root, const char* name, F handler) {
    if (auto* w = seek<gx::ui::Widget>(root, name)) w->addTouchEventListener(handler);
}

} // namespace

// The layer belongs to this function until autorelease, so a failed init has to delete it here;
// the destructor then also undoes the registration made by the constructor.
PropScene* PropScene::create() {
    auto* layer = new PropScene();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Registering here, before init sends the list request, means the reply finds the layer already
// listening.
PropScene::PropScene() { CMessageCenter::getInstance()->AddListenner(NOTIFY_KIND_HTTP, this); }

// The message centre was given a plain this pointer, so the entry has to go before the object
// does.
PropScene::~PropScene() { CMessageCenter::getInstance()->RemoveAllListenner(this); }

bool PropScene::init() {
    if (!gx::Layer::init()) return false;
    m_pRoot = gx::CSLoader::createNode(kLayoutFile);
    if (!m_pRoot) {
        QMLog::logError("bag: cannot load %s", kLayoutFile);
        return false;
    }
    addChild(m_pRoot);
    using T = gx::ui::TouchEventType;
    bind(m_pRoot, "ExitProp", [this](gx::Ref* s, T t) { menuExit(s, t); });
    m_pDescribePanel = TLSeekNodeByName(m_pRoot, "DescribePanel");
    if (m_pDescribePanel) m_pDescribePanel->setVisible(false);
    m_pUseButton = seek<gx::ui::Widget>(m_pRoot, "ButtonUse");
    if (m_pUseButton) m_pUseButton->addTouchEventListener([this](gx::Ref* s, T t) { menuUseProp(s, t); });
    bind(m_pRoot, "BtnUnUse", [this](gx::Ref* s, T t) { menuUnUseProp(s, t); });

    m_pList = seek<gx::ui::ListView>(m_pRoot, "ExchengeList");
    if (m_pList) {
        // The row template is looked up inside the list itself, so it must be taken as the model
        // before removeAllItems clears the list.
        if (auto* model = seek<gx::ui::Widget>(m_pList, "SubItem")) m_pList->setItemModel(model);
        m_pList->setScrollBarEnabled(false);
        m_pList->removeAllItems();
    }
    // Sent last, when the widgets the reply will fill have been looked up.
    global()->QueryUserRrop(kPropListRequest);
    return true;
}

gx::ui::EditBox* PropScene::keyBox() const {
    gx::Node* holder = TLSeekNodeByName(m_pDescribePanel, "Text_PW");
    return holder ? dynamic_cast<gx::ui::EditBox*>(holder->getChildByTag(kKeyBoxTag)) : nullptr;
}

// A list reply without data is still passed on, as null, and empties the bag. The other two
// replies are ignored when they carry no data.
void PropScene::Notify(CNotification* n) {
    if (!n || n->GetKind() != NOTIFY_KIND_HTTP) return;
    auto* tree = static_cast<gx::JsonDocument*>(n->GetData());
    switch (n->GetSub()) {
    case kPropListRequest:
        if (tree) {
            const gx::JsonValue root = tree->root();
            OnPropList(&root);
        } else {
            OnPropList(nullptr);
        }
        break;
    case kOpenPropRequest:
        if (tree) OnOpenProp(tree->root());
        break;
    case kNickRequest:
        if (tree) {
            const gx::JsonValue root = tree->root();
            (void)root.getInt("Ret");
            if (gx::Scene* scene = getScene())
                CCMessageBoxEx(scene, root.getString("Describe"), DLG_STYLE_TWO_BUTTONS, nullptr, nullptr);
        }
        break;
    default:
        break;
    }
}

// The old props are dropped before the reply is looked at, so the map holds what the latest reply
// listed and nothing from earlier ones. The grid is redrawn in either case.
void PropScene::OnPropList(const gx::JsonValue* root) {
    auto& owned = global()->m_UserPropMap;
    owned.clear();
    if (root) {
        const gx::JsonValue list = (*root)["PropList"];
        for (size_t i = 0; i < list.size(); ++i) {
            const gx::JsonValue v = list.at(i);
            const tagUserPropInfo prop{shop_ui::int32Of(v, "PropID"), shop_ui::int32Of(v, "PropCount")};
            // The first entry of a prop wins.
            owned.emplace(static_cast<uint16_t>(prop.PropID), prop);
        }
    }
    fillPropData();
}

// Rebuilds the grid from nothing. With five props, indexes 0 to 3 fill Item0 to Item3 of the first
// row; index 4 starts a second row and lands in its Item0, because 4 % 4 is 0.
void PropScene::fillPropData() {
    if (!m_pList) return;
    m_pList->removeAllItems();
    if (!m_pList->getItemModel()) return;
    int i = 0;
    gx::ui::Widget* row = nullptr;
    for (const auto& [key, prop] : global()->m_UserPropMap) {
        if (i % kPerRow == 0) {
            m_pList->pushBackDefaultItem();
            row = m_pList->getItems().back();
            // A new row starts with its slots hidden, so those the last row has no prop for stay
            // out of sight.
            for (int slot = 0; slot < kPerRow; ++slot)
                shop_ui::setVisible(row, formatText("Item%d", slot).c_str(), false);
        }
        gx::Node* slot = TLSeekNodeByName(row, formatText("Item%d", i % kPerRow));
        // Counted before the null check, so a slot missing from the layout still uses up its
        // position and the row breaks stay right.
        ++i;
        if (!slot) continue;
        slot->setVisible(true);
        if (auto* button = seek<gx::ui::Widget>(slot, "BtnBuy")) {
            // The tag is how menuShowProp learns which prop was tapped.
            button->setTag(prop.PropID);
            // Fully transparent but still visible, so the button can take touches without covering
            // the slot's picture.
            button->setOpacity(0);
            button->addTouchEventListener(
                [this](gx::Ref* s, gx::ui::TouchEventType t) { menuShowProp(s, t); });
        }
        shop_ui::setLabel(slot, "Count", std::to_string(prop.Count));
        // A prop the table does not know keeps its slot and count, but gets no title or picture
        // from here.
        if (const tagBasePropItem* info = findProp(prop.PropID)) {
            shop_ui::setLabel(slot, "Title", info->Name);
            if (gx::Node* icon = TLSeekNodeByName(slot, "ItemIcon"))
                CDownloadImage::getInstance()->DownloadImage(info->ImgPath, icon, false, false);
        }
    }
}

// Fills the description panel for the tapped prop and decides by its use type whether the use
// button and the key box appear.
void PropScene::menuShowProp(gx::Ref* sender, gx::ui::TouchEventType type) {
    if (type != gx::ui::TouchEventType::ENDED) return;
    auto* button = dynamic_cast<gx::Node*>(sender);
    if (!button || !m_pDescribePanel) return;
    const int id = button->getTag();
    // Hands the id on to menuUseProp, which reads it back from this button. It is set before the
    // table lookup, so the tag is replaced even for an unknown prop.
    if (m_pUseButton) m_pUseButton->setTag(id);
    m_pDescribePanel->setVisible(true);
    const tagBasePropItem* info = findProp(id);
    gx::Node* icon = TLSeekNodeByName(m_pDescribePanel, "ImageIcon");
    gx::Node* holder = TLSeekNodeByName(m_pDescribePanel, "Text_PW");
    if (!info) {
        // A prop the table does not know gets an empty panel, not what the last prop left in it.
        shop_ui::setLabel(m_pDescribePanel, "PropTitle", "");
        shop_ui::setLabel(m_pDescribePanel, "PropDescribe", "");
        if (icon) icon->setVisible(false);
        if (m_pUseButton) m_pUseButton->setVisible(false);
        if (holder) {
            holder->removeChildByTag(kKeyBoxTag);
            holder->setVisible(false);
        }
        return;
    }
    UIScaleShowAction(TLSeekNodeByName(m_pDescribePanel, "bg"));
    shop_ui::setLabel(m_pDescribePanel, "PropTitle", info->Name);
    shop_ui::setLabel(m_pDescribePanel, "PropDescribe", info->Describe);
    if (icon) {
        icon->setVisible(true);
        CDownloadImage::getInstance()->DownloadImage(info->ImgPath, icon, false, false);
    }
    if (m_pUseButton) m_pUseButton->setVisible(info->tp != kNotUsable);

    if (!holder) return;
    holder->setVisible(info->tp == kOpenWithKey);
    if (info->tp != kOpenWithKey) return;
    // The box of an earlier prop is removed first, so the panel holds one box at most and a key
    // typed for another prop is not carried over.
    holder->removeChildByTag(kKeyBoxTag);
    gx::ui::EditBox* box = gx::ui::EditBox::create(gx::Size(440, 50), "");
    if (!box) return;
    box->setTag(kKeyBoxTag);
    box->setDelegate(this);
    box->setAnchorPoint(gx::Vec2(0, 0.5f));
    box->setFontSize(35);
    box->setFontColor(gx::Color3B::WHITE);
    box->setPosition(gx::Vec2(187, 12));
    box->setInputMode(gx::ui::EditBox::InputMode::NUMERIC);
    box->setReturnType(gx::ui::EditBox::KeyboardReturnType::DONE);
    holder->addChild(box);
}

// Acts on the id menuShowProp left in the button's tag. The panel is only hidden, not destroyed,
// so the key box and its text can still be read further down.
void PropScene::menuUseProp(gx::Ref*, gx::ui::TouchEventType type) {
    if (type != gx::ui::TouchEventType::ENDED || !m_pUseButton) return;
    if (m_pDescribePanel) m_pDescribePanel->setVisible(false);
    const int id = m_pUseButton->getTag();
    const tagBasePropItem* info = findProp(id);
    // An unknown prop is treated as not usable and falls to default, so the cases that read info
    // run only when it is not null.
    switch (info ? info->tp : kNotUsable) {
    case kOpen:
        SendOpenProp(id, "");
        break;
    case kExchange:
        postPlaza(2, info->ExID);
        break;
    case kOpenWithKey: {
        gx::ui::EditBox* box = keyBox();
        const std::string key = box ? box->getText() : std::string();
        // An empty key, or no key box at all, sends no request and shows a prompt instead.
        if (key.empty()) {
            if (gx::Scene* scene = gx::Stage::instance().getRunningScene())
                ShowMessage(scene, safeText(global()->language("inputPassWord")), 3.f, DLG_STYLE_BANNER);
            return;
        }
        SendOpenProp(id, key);
        break;
    }
    default:
        break;
    }
}

// Props with and without a key share this request, the latter with an empty key. OnOpenProp
// therefore goes by the prop's use type to tell the replies apart.
void PropScene::SendOpenProp(int propId, const std::string& key) {
    CGlobalUnits* g = global();
    CHTTPRequest::getInstance()->SendWebRequest(
        kOpenPropRequest, {g->m_UserData.dwUserID, g->m_UserData.szPassword, propId, key});
}

void PropScene::OnOpenProp(const gx::JsonValue& root) {
    CGlobalUnits* g = global();
    // A refused opening shows the server's message and leaves the balances and the prop list as
    // they were.
    if (!shop_ui::succeeded(root)) {
        if (gx::Scene* scene = gx::Stage::instance().getRunningScene())
            ShowMessage(scene, root.getString("ErrorMsg"), 3.f, DLG_STYLE_BANNER);
        return;
    }
    const int32_t score = shop_ui::int32Of(root, "AddScore");
    const int32_t tickets = shop_ui::int32Of(root, "AddModel");
    g->m_UserData.lScore = shop_ui::addSaturated(g->m_UserData.lScore, score);
    // The sum is made in 64 bits and then clamped to what the unsigned field can hold. With 5
    // tickets and an AddModel of -8 the sum is -3, stored as 0; without the clamp the cast would
    // wrap it to 4294967293.
    const int64_t newTickets = shop_ui::addSaturated(g->m_UserData.dwTickets, tickets);
    g->m_UserData.dwTickets =
        static_cast<uint32_t>(std::clamp<int64_t>(newTickets, 0, std::numeric_limits<uint32_t>::max()));
    // Posted after both balances are stored, so a listener that reads the global state finds the
    // new values.
    postPlaza(3);

    const tagBasePropItem* info = findProp(shop_ui::int32Of(root, "nPropID"));
    if (info && info->tp == kOpenWithKey)
        CCMessageBoxEx(this, root.getString("SucessMsg"), DLG_STYLE_ONE_BUTTON, nullptr, nullptr);
    else
        AddGiftLayer(0, 0, score, tickets, 0);
    // The count is not lowered locally; the grid changes when the fresh list arrives.
    g->QueryUserRrop(kPropListRequest);
}

void PropScene::menuUnUseProp(gx::Ref*, gx::ui::TouchEventType type) {
    if (type == gx::ui::TouchEventType::ENDED && m_pDescribePanel) m_pDescribePanel->setVisible(false);
}

// The layer does not remove itself: it posts the request and leaves the closing to the lobby.
void PropScene::menuExit(gx::Ref*, gx::ui::TouchEventType type) {
    if (type == gx::ui::TouchEventType::ENDED) postPlaza(1, 0);
}
