#include "lobby/exchange_scene.h"

#include <string>

#include "core/services/download_image.h"
#include "core/services/http_request.h"
#include "core/state/base_layer.h"
#include "core/state/global_units.h"
#include "core/state/message_center.h"
#include "core/util/qm_log.h"
#include "core/util/text_format.h"
#include "core/util/ui_actions.h"
#include "engine/json.h"
#include "engine/layout.h"
#include "engine/scene.h"
#include "lobby/dialogs/dialog_layer.h"
#include "lobby/shop_ui.h"

using shop_ui::seek;

namespace {

CGlobalUnits* global() { return CGlobalUnits::getInstance(); }

void buttonSound() { global()->PlayGameSound(BaseLayer::kButtonSound); }

void postPlaza(int sub, int argument = 0) {
    CMessageCenter::getInstance()->Notify(
        CNotification::Create(NOTIFY_KIND_PLAZA, sub, nullptr, false, argument));
}

const tagExchangeItem* findItem(int id) {
    const auto& items = global()->m_ExchangeMap;
    auto it = items.find(static_cast<uint16_t>(id));
    return it == items.end() || it->second.id != id ? nullptr : &it->second;
}

const tagBasePropItem* findProp(int id) {
    const auto& props = global()->m_BasePropMap;
    auto it = props.find(static_cast<uint16_t>(id));
    return it == props.end() || it->second.ID == 0 ? nullptr : &it->second;
}

// The list's item model from its child of that name; the list then starts empty and without a bar.
void takeItemModel(gx::ui::ListView* list, const char* model) {
    if (!list) return;
    if (auto* item = seek<gx::ui::Widget>(list, model)) list->setItemModel(item);
    list->removeAllItems();
    list->setScrollBarEnabled(false);
}

gx::ui::Widget* pushItem(gx::ui::ListView* list) {
    if (!list || !list->getItemModel()) return nullptr;
    list->pushBackDefaultItem();
    return list->getItems().back();
}

gx::ui::EditBox* makeBox(gx::Node* parent, gx::ui::EditBoxDelegate* delegate, const gx::Size& size,
                         const gx::Vec2& position) {
    gx::ui::EditBox* box = gx::ui::EditBox::create(size, "");
    if (!box) return nullptr;
    box->setDelegate(delegate);
    box->setAnchorPoint(gx::Vec2(0, 0.5f));
    box->setFontSize(25);
    box->setFontColor(gx::Color3B::WHITE);
    box->setReturnType(gx::ui::EditBox::KeyboardReturnType::DONE);
    box->setPosition(position);
    if (parent) parent->addChild(box);
    return box;
}

template <class F> void bind(gx::Node* root, const char* name, F handler) {
    if (auto* w = seek<gx::ui::Widget>(root, name)) w->addTouchEventListener(handler);
}

} // namespace

ExchengeScene* ExchengeScene::Create(int itemId) {
    auto* layer = new ExchengeScene();
    layer->m_nPresetItem = itemId;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

ExchengeScene::ExchengeScene() { CMessageCenter::getInstance()->AddListenner(NOTIFY_KIND_HTTP, this); }

ExchengeScene::~ExchengeScene() { CMessageCenter::getInstance()->RemoveAllListenner(this); }

bool ExchengeScene::init() {
    if (!gx::Layer::init()) return false;
    gx::Node* root = gx::CSLoader::createNode(kLayoutFile);
    if (!root) {
        QMLog::logError("exchange: cannot load %s", kLayoutFile);
        return false;
    }
    addChild(root);
    using T = gx::ui::TouchEventType;
    bind(root, "Button_Home", [this](gx::Ref* s, T t) { menuExit(s, t); });
    bind(root, "ExitOdre", [this](gx::Ref* s, T t) { menuExitOrde(s, t); });
    bind(root, "BtnYes", [this](gx::Ref* s, T t) { menuExchangeYes(s, t); });
    bind(root, "ButtonRecord", [this](gx::Ref* s, T t) { menuRecordBtn(s, t); });

    m_pTicketText = seek<gx::ui::Text>(root, "Text_Quan");
    m_pListPanel = TLSeekNodeByName(root, "PanelExchangeList");
    m_pOrderPanel = TLSeekNodeByName(root, "OperatePanel");
    m_pRecordPanel = TLSeekNodeByName(root, "RecordPanel");
    m_pTabList = seek<gx::ui::ListView>(root, "LeftItemList");
    m_pItemList = seek<gx::ui::ListView>(root, "ExchengeList");
    m_pRecordList = seek<gx::ui::ListView>(m_pRecordPanel, "RecordList");

    gx::Node* form = TLSeekNodeByName(m_pOrderPanel, "OrdeBg");
    m_pNameBox = makeBox(form, this, gx::Size(210, 48), gx::Vec2(136, 196));
    m_pPhoneBox = makeBox(form, this, gx::Size(210, 48), gx::Vec2(502, 196));
    if (m_pPhoneBox) {
        m_pPhoneBox->setInputMode(gx::ui::EditBox::InputMode::PHONE_NUMBER);
        m_pPhoneBox->setMaxLength(11);
    }
    m_pAddressBox = makeBox(form, this, gx::Size(520, 48), gx::Vec2(185, 132));
    for (gx::ui::EditBox* box : {m_pNameBox, m_pAddressBox})
        if (box) box->setInputMode(gx::ui::EditBox::InputMode::ANY);
    if (m_pListPanel) m_pListPanel->setVisible(true);
    if (m_pOrderPanel) m_pOrderPanel->setVisible(false);

    takeItemModel(m_pItemList, "SubPanel");
    takeItemModel(m_pRecordList, "SubRecord");
    takeItemModel(m_pTabList, "LeftSubItem");
    if (m_pRecordPanel) m_pRecordPanel->setVisible(false);

    // The tabs come from the prizes known now, that is from an earlier visit.
    AddTab(0);
    for (int category = 1; category <= kMaxCategory; ++category) {
        for (const auto& [id, item] : global()->m_ExchangeMap) {
            if (item.shown == 0 || item.category != category) continue;
            AddTab(category);
            break;
        }
    }

    if (m_pTicketText) m_pTicketText->setString(std::to_string(global()->m_UserData.dwTickets));
    QueryExchangeList();
    return true;
}

void ExchengeScene::AddTab(int category) {
    gx::ui::Widget* tab = pushItem(m_pTabList);
    if (!tab) return;
    tab->setTag(category);
    if (auto* check = seek<gx::ui::Widget>(tab, "BtnCheck")) {
        check->setTag(category);
        check->setOpacity(0);
        check->addTouchEventListener([this](gx::Ref* s, gx::ui::TouchEventType t) { menuTableBtn(s, t); });
    }
    gx::Node* unselected = TLSeekNodeByName(tab, "ImgUnsel");
    gx::Node* selected = TLSeekNodeByName(tab, "ImgSel");
    if (unselected) unselected->setVisible(true);
    if (selected) selected->setVisible(false);
    if (category == 0) return;
    CDownloadImage* pictures = CDownloadImage::getInstance();
    if (unselected)
        pictures->DownloadImage(formatText("family/unsel_%d.png", category).c_str(), unselected, false,
                                false);
    if (selected)
        pictures->DownloadImage(formatText("family/sel_%d.png", category).c_str(), selected, false, false);
}

void ExchengeScene::QueryExchangeList() {
    CGlobalUnits* g = global();
    CHTTPRequest::getInstance()->SendWebRequest(kItemsRequest, {g->GetChannelID(), g->m_UserData.dwUserID});
}

void ExchengeScene::Notify(CNotification* n) {
    if (!n || n->GetKind() != NOTIFY_KIND_HTTP) return;
    const int id = n->GetSub();
    if (id != kItemsRequest && id != kOrderRequest && id != kRecordsRequest) return;
    auto* tree = static_cast<gx::JsonDocument*>(n->GetData());
    if (!tree) return;
    const gx::JsonValue root = tree->root();
    if (id == kItemsRequest)
        OnItems(root);
    else if (id == kOrderRequest)
        OnOrder(root);
    else
        OnRecords(root);
}

void ExchengeScene::OnItems(const gx::JsonValue& root) {
    using shop_ui::int32Of;
    auto& items = global()->m_ExchangeMap;
    items.clear();
    const gx::JsonValue list = root["ExchangeConfig"];
    for (size_t i = 0; i < list.size(); ++i) {
        const gx::JsonValue v = list.at(i);
        tagExchangeItem item;
        item.id = int32Of(v, "ID");
        item.pricePropID = int32Of(v, "PropID");
        item.category = int32Of(v, "family");
        item.delivery = int32Of(v, "ExTp");
        item.name = v.getString("Name");
        item.price = int32Of(v, "Price");
        item.stock = int32Of(v, "LeftNum");
        item.shown = int32Of(v, "bShow");
        shop_ui::textInto(item.title, v, "Name");
        shop_ui::textInto(item.description, v, "Describe");
        shop_ui::textInto(item.picture, v, "ImgPath");
        items[static_cast<uint16_t>(item.id)] = item;
    }
    ShowExchangeList(0);
    if (m_nPresetItem == 0) return;
    gx::Node* button = nullptr;
    if (m_pItemList) button = TLSeekNodeByTag(m_pItemList, m_nPresetItem);
    OpenOrderForm(m_nPresetItem, dynamic_cast<gx::ui::Widget*>(button) ? button : nullptr);
}

void ExchengeScene::ShowExchangeList(int category) {
    if (m_pTabList) {
        for (gx::ui::Widget* tab : m_pTabList->getItems()) {
            const bool chosen = tab->getTag() == category;
            shop_ui::setVisible(tab, "ImgSel", chosen);
            shop_ui::setVisible(tab, "ImgUnsel", !chosen);
        }
    }
    if (!m_pItemList) return;
    m_pItemList->removeAllItems();
    int i = 0;
    gx::ui::Widget* row = nullptr;
    for (const auto& [key, item] : global()->m_ExchangeMap) {
        if (item.shown == 0 || (category != 0 && item.category != category)) continue;
        if (i % kPerRow == 0) {
            row = pushItem(m_pItemList);
            if (!row) return;
            for (int slot = 0; slot < kPerRow; ++slot)
                shop_ui::setVisible(row, formatText("SubItem%d", slot).c_str(), false);
        }
        gx::Node* slot = TLSeekNodeByName(row, formatText("SubItem%d", i % kPerRow));
        ++i;
        if (!slot) continue;
        slot->setVisible(true);
        if (auto* buy = seek<gx::ui::Widget>(slot, "BtnBuy")) {
            buy->setTag(item.id);
            buy->addTouchEventListener([this](gx::Ref* s, gx::ui::TouchEventType t) { menuExchange(s, t); });
        }
        shop_ui::setLabel(slot, "Count", std::to_string(item.price));
        shop_ui::setLabel(slot, "ItemTitle", item.title);
        shop_ui::setLabel(slot, "Text_num", std::to_string(item.stock));
        CDownloadImage* pictures = CDownloadImage::getInstance();
        if (gx::Node* icon = TLSeekNodeByName(slot, "ItemIcon"))
            pictures->DownloadImage(item.picture, icon, false, false);
        if (item.pricePropID == 0) continue;
        if (const tagBasePropItem* prop = findProp(item.pricePropID))
            if (gx::Node* icon = TLSeekNodeByName(slot, "PriceIcon"))
                pictures->DownloadImage(prop->SImgPath, icon, false, false);
    }
}

void ExchengeScene::menuTableBtn(gx::Ref* sender, gx::ui::TouchEventType type) {
    if (type != gx::ui::TouchEventType::ENDED) return;
    auto* button = dynamic_cast<gx::Node*>(sender);
    if (!button) return;
    ShowExchangeList(button->getTag());
    buttonSound();
}

void ExchengeScene::menuExchange(gx::Ref* sender, gx::ui::TouchEventType type) {
    if (type != gx::ui::TouchEventType::ENDED) return;
    auto* button = dynamic_cast<gx::Node*>(sender);
    if (button) OpenOrderForm(button->getTag(), button);
}

void ExchengeScene::OpenOrderForm(int itemId, gx::Node* button) {
    buttonSound();
    if (button) UIShakeAction(button->getParent());
    const tagExchangeItem* item = findItem(itemId);
    if (!item || !m_pOrderPanel) return;
    CGlobalUnits* g = global();
    gx::Node* panel = m_pOrderPanel;
    panel->setTag(item->id);
    panel->setVisible(true);
    gx::Node* addressRow = TLSeekNodeByName(panel, "Image_7_0");
    if (addressRow) addressRow->setVisible(true);
    for (gx::ui::EditBox* box : {m_pNameBox, m_pPhoneBox, m_pAddressBox})
        if (box) box->setText("");
    if (item->delivery == 1 && addressRow) {
        addressRow->setVisible(false);
    } else if ((item->delivery == 2 || item->delivery == 3) && m_pAddressBox) {
        const bool needed = item->delivery == 3;
        m_pAddressBox->setPlaceHolder(
            safeText(g->language(needed ? "ExchangeAddress" : "ExchangeNoAddress")));
        m_pAddressBox->setEnabled(needed);
    }
    shop_ui::setLabel(panel, "ExchangeCateName", item->title);
    shop_ui::setLabel(panel, "ExchangeCateDescrible", item->description);
    if (gx::Node* icon = TLSeekNodeByName(panel, "ItemIcon"))
        CDownloadImage::getInstance()->DownloadImage(item->picture, icon, false, false);

    const tagBasePropItem* priceProp = item->pricePropID != 0 ? findProp(item->pricePropID) : nullptr;
    const std::string unit =
        item->pricePropID != 0 ? (priceProp ? priceProp->Name : "") : safeText(g->language("NameModel"));
    shop_ui::setLabel(panel, "Text_jiangquan", formatText("%d%s", item->price, unit));
    shop_ui::setLabel(panel, "Text_leave", std::to_string(item->stock));

    auto* yes = TLSeekNodeByName(panel, "BtnYes");
    auto* error = TLSeekNodeByName(panel, "Text_error");
    if (yes) yes->setVisible(true);
    if (error) error->setVisible(false);
    auto refuse = [&](const std::string& why) {
        if (yes) yes->setVisible(false);
        if (error) error->setVisible(true);
        shop_ui::setLabel(error, why);
    };
    if (item->pricePropID != 0) {
        tagUserPropInfo owned{};
        auto it = g->m_UserPropMap.find(static_cast<uint16_t>(item->pricePropID));
        if (it != g->m_UserPropMap.end()) owned = it->second;
        if (owned.PropID == 0 || !priceProp)
            refuse(safeText(g->language("SystemError")));
        else if (owned.Count < item->price)
            refuse(formatText(g->language("PropNotEnough"), priceProp->Name));
    } else if (static_cast<int64_t>(g->m_UserData.dwTickets) < item->price) {
        refuse(safeText(g->language("JQNotEnough")));
    }
}

void ExchengeScene::menuExchangeYes(gx::Ref*, gx::ui::TouchEventType type) {
    if (type != gx::ui::TouchEventType::ENDED || !m_pOrderPanel) return;
    CGlobalUnits* g = global();
    auto text = [](gx::ui::EditBox* box) { return box ? box->getText() : std::string(); };
    CHTTPRequest::getInstance()->SendWebRequest(
        kOrderRequest, {g->m_UserData.dwUserID, g->m_UserData.szPassword, m_pOrderPanel->getTag(),
                        text(m_pPhoneBox), text(m_pNameBox), text(m_pAddressBox)});
}

void ExchengeScene::OnOrder(const gx::JsonValue& root) {
    if (m_pOrderPanel) m_pOrderPanel->setVisible(false);
    CGlobalUnits* g = global();
    if (!shop_ui::succeeded(root)) {
        CCMessageBoxEx(this, root.getString("ErrorMsg"), DLG_STYLE_ONE_BUTTON, nullptr, nullptr);
        return;
    }
    if (gx::Scene* scene = getScene()) ShowMessage(scene, root.getString("SucessMsg"), 3.f, DLG_STYLE_BANNER);
    // The score is kept in 64 bits; a ticket count that does not fit its field leaves the old one.
    g->m_UserData.lScore = root.getInt("currScore", g->m_UserData.lScore);
    const int64_t tickets = root.getInt("currJQ", g->m_UserData.dwTickets);
    if (tickets >= 0 && tickets <= UINT32_MAX)
        g->m_UserData.dwTickets = static_cast<uint32_t>(tickets);
    else
        QMLog::logWarning("exchange: ticket count %lld refused", static_cast<long long>(tickets));
    if (m_pTicketText) m_pTicketText->setString(std::to_string(g->m_UserData.dwTickets));
    postPlaza(3);
}

void ExchengeScene::menuRecordBtn(gx::Ref*, gx::ui::TouchEventType type) {
    if (type != gx::ui::TouchEventType::ENDED || !m_pRecordPanel) return;
    if (m_pRecordPanel->isVisible()) {
        m_pRecordPanel->setVisible(false);
        if (m_pOrderPanel) m_pOrderPanel->setVisible(false);
        if (m_pListPanel) m_pListPanel->setVisible(true);
        return;
    }
    if (m_pOrderPanel) m_pOrderPanel->setVisible(false);
    if (m_pListPanel) m_pListPanel->setVisible(false);
    m_pRecordPanel->setVisible(true);
    CGlobalUnits* g = global();
    CHTTPRequest::getInstance()->SendWebRequest(kRecordsRequest,
                                                {g->m_UserData.dwUserID, g->m_UserData.szPassword});
}

void ExchengeScene::OnRecords(const gx::JsonValue& root) {
    const gx::JsonValue list = root["Record"];
    if (!list.isArray() || !m_pRecordList) return;
    m_pRecordList->removeAllItems();
    for (size_t i = 0; i < list.size(); ++i) {
        const gx::JsonValue v = list.at(i);
        gx::ui::Widget* row = pushItem(m_pRecordList);
        if (!row) return;
        shop_ui::setLabel(row, "ExchangeNo", std::to_string(v.getInt("RecordID")));
        shop_ui::setLabel(row, "ExchangeDate", v.getString("strTime"));
        shop_ui::setLabel(row, "ExchangeDescribe", v.getString("OPerateDescribe"));
        shop_ui::setLabel(row, "OtherInfo", v.getString("OtherInfo"));
        const tagExchangeItem* item = findItem(shop_ui::int32Of(v, "ExchangeID"));
        if (!item) continue;
        shop_ui::setLabel(row, "ExchangeName", item->title);
        if (gx::Node* icon = TLSeekNodeByName(row, "RecordItemIcon"))
            CDownloadImage::getInstance()->DownloadImage(item->picture, icon, false, false);
    }
}

void ExchengeScene::menuExitOrde(gx::Ref*, gx::ui::TouchEventType type) {
    if (type == gx::ui::TouchEventType::ENDED && m_pOrderPanel) m_pOrderPanel->setVisible(false);
}

void ExchengeScene::menuExit(gx::Ref*, gx::ui::TouchEventType type) {
    if (type != gx::ui::TouchEventType::ENDED) return;
    buttonSound();
    postPlaza(1, 0);
}
