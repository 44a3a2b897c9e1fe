/*
 * Turns a flat list of per-player score entries into groups and hands, and draws the selected
 * group as a table. InitUI sends the request, and Notify passes a successful reply to OnRecords,
 * which rebuilds m_Groups and m_Hands and then the group list. Selecting a row goes through
 * UpdateItemUI to LoadScoreList, which picks the group's hands by group id. A row's tag is its
 * index in m_Groups, so the list and the vector have to be rebuilt together.
 */
#include "lobby/record_layer.h"

#include <algorithm>
#include <string>

#include "core/services/http_request.h"
#include "core/state/global_units.h"
#include "core/state/message_center.h"
#include "core/util/qm_log.h"
#include "core/util/text_format.h"
#include "engine/json.h"
#include "engine/layout.h"
#include "lobby/shop_ui.h"

namespace {

const gx::Color3B kTitleColour(145, 27, 27);
const gx::Color3B kScoreColour(77, 77, 77);
constexpr float kFontSize = 20.f;
constexpr const char* kScoreFont = "fonts/ui.ttf";

gx::ui::Text* addText(gx::Node* parent, const std::string& text, const char* font, const gx::Color3B& colour,
                      float x, float y) {
    gx::ui::Text* label = gx::ui::Text::create(text, font, kFontSize);
    label->setTextColor(gx::Color4B(colour.r, colour.g, colour.b, 255));
    label->setAnchorPoint(gx::Vec2(0.5f, 0.5f));
    label->setPosition(gx::Vec2(x, y));
    parent->addChild(label);
    return label;
}

// Anchored at the middle of its top edge and placed at y = height, so the strip reaches from the
// top down to 0, while x is its centre, the same x the texts use.
void addColumn(gx::Node* parent, float x, float width, float height, const gx::Color3B& colour,
               uint8_t opacity) {
    gx::ui::Layout* column = gx::ui::Layout::create();
    column->setBackGroundColorType(gx::ui::Layout::BackGroundColorType::SOLID);
    column->setBackGroundColor(colour);
    column->setBackGroundColorOpacity(opacity);
    column->setContentSize(gx::Size(width, height));
    column->setAnchorPoint(gx::Vec2(0.5f, 1.f));
    column->setPosition(gx::Vec2(x, height));
    parent->addChild(column);
}

} // namespace

ZhangDanLayer* ZhangDanLayer::create() {
    auto* layer = new ZhangDanLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Done before InitUI sends the request, so the reply has a listener.
ZhangDanLayer::ZhangDanLayer() { CMessageCenter::getInstance()->AddListenner(NOTIFY_KIND_HTTP, this); }

ZhangDanLayer::~ZhangDanLayer() { CMessageCenter::getInstance()->RemoveAllListenner(this); }

bool ZhangDanLayer::InitUI() {
    gx::Node* root = gx::CSLoader::createNode(kLayoutFile);
    if (!root) {
        QMLog::logError("records: cannot load %s", kLayoutFile);
        return false;
    }
    addChild(root);
    SetCMDToButtonByName("Button_Close", kCmdClose, root);
    m_pGroupList = shop_ui::seek<gx::ui::ListView>(root, "GameList");
    if (m_pGroupList) {
        // The template row sits inside the list, so it is taken as the model before the list is
        // cleared.
        if (auto* model = shop_ui::seek<gx::ui::Widget>(m_pGroupList, "subItem"))
            m_pGroupList->setItemModel(model);
        m_pGroupList->removeAllItems();
        m_pGroupList->setScrollBarEnabled(false);
    }
    m_pScoreView = shop_ui::seek<gx::ui::ScrollView>(root, "ScoreList");
    if (m_pScoreView) m_pScoreView->setScrollBarEnabled(false);
    QueryUserGameRecord();
    return true;
}

void ZhangDanLayer::onButtonCmd(int command) {
    if (command == kCmdClose) removeFromParentAndCleanup(true);
}

void ZhangDanLayer::QueryUserGameRecord() {
    CHTTPRequest::getInstance()->SendWebRequest(kRecordsRequest,
                                                {CGlobalUnits::getInstance()->m_UserData.dwUserID});
}

void ZhangDanLayer::Notify(CNotification* n) {
    if (!n || n->GetKind() != NOTIFY_KIND_HTTP || n->GetSub() != kRecordsRequest) return;
    auto* tree = static_cast<gx::JsonDocument*>(n->GetData());
    if (!tree) return;
    const gx::JsonValue root = tree->root();
    if (!shop_ui::succeeded(root)) return;
    OnRecords(root);
}

// Each entry is one player's score in one hand. An entry is compared only with the last group and
// hand, so the reply must keep entries of the same hand next to each other. Entries (group 7, hand
// 1, chair 0), (7, 1, 1) and (7, 2, 0) give one group with two hands.
void ZhangDanLayer::OnRecords(const gx::JsonValue& root) {
    m_Groups.clear();
    m_Hands.clear();
    const gx::JsonValue list = root["RecordList"];
    if (!list.isArray()) return;
    for (size_t i = 0; i < list.size(); ++i) {
        const gx::JsonValue v = list.at(i);
        const int32_t groupId = shop_ui::int32Of(v, "GroupID");
        const int32_t handId = shop_ui::int32Of(v, "DrawID");
        if (m_Groups.empty() || m_Groups.back().groupId != groupId) {
            GroupRecord group;
            group.groupId = groupId;
            shop_ui::textInto(group.time, v, "GameTime");
            shop_ui::textInto(group.roomName, v, "ServerName");
            m_Groups.push_back(group);
            // A new group opens its first hand at once, even if the hand id equals the previous
            // one. m_Hands is therefore never empty when back() is used below.
            m_Hands.push_back(HandRecord{groupId, handId, {}});
        } else if (m_Hands.back().handId != handId) {
            m_Hands.push_back(HandRecord{groupId, handId, {}});
        }
        const int64_t chair = v.getInt("ChairID", -1);
        // A missing ChairID reads as -1 and is skipped here, as is one past the score array. The
        // group and hand opened above remain.
        if (chair < 0 || chair >= kChairs) continue;
        // Chairs that no entry mentions keep the 0 from HandRecord's empty initialiser.
        m_Hands.back().scores[chair] = v.getInt("Score");
        // Names belong to the group, not the hand, so the last entry for a chair decides what the
        // table heading shows.
        shop_ui::textInto(m_Groups.back().names[chair], v, "NickName");
    }
    fillGroupList();
}

void ZhangDanLayer::fillGroupList() {
    if (!m_pGroupList || !m_pGroupList->getItemModel()) return;
    m_pGroupList->removeAllItems();
    for (size_t i = 0; i < m_Groups.size(); ++i) {
        m_pGroupList->pushBackDefaultItem();
        gx::ui::Widget* item = m_pGroupList->getItems().back();
        item->setTag(static_cast<int>(i));
        item->setTouchEnabled(true);
        item->addTouchEventListener([this](gx::Ref* s, gx::ui::TouchEventType t) { menuItemSelect(s, t); });
        shop_ui::setLabel(item, "game", m_Groups[i].roomName);
        shop_ui::setLabel(item, "date", m_Groups[i].time);
        shop_ui::setVisible(item, "time", false);
    }
    // Selects the first row directly, because menuItemSelect ignores a tap on the index already
    // selected. With no groups, the range check in fillGameRecordList stops the call.
    m_nSelected = 0;
    UpdateItemUI(0);
}

void ZhangDanLayer::menuItemSelect(gx::Ref* sender, gx::ui::TouchEventType type) {
    if (type != gx::ui::TouchEventType::ENDED) return;
    auto* item = dynamic_cast<gx::Node*>(sender);
    if (!item || item->getTag() == m_nSelected) return;
    m_nSelected = item->getTag();
    UpdateItemUI(m_nSelected);
}

void ZhangDanLayer::UpdateItemUI(int index) {
    if (m_pGroupList) {
        const auto& items = m_pGroupList->getItems();
        for (size_t i = 0; i < items.size(); ++i) {
            const char* picture =
                static_cast<int>(i) == index ? "vekui_new/zd_bt_sel.png" : "vekui_new/zd_bt_nor.png";
            // The row template may be a button or a plain image, and each loads its picture
            // through a different call.
            if (auto* button = dynamic_cast<gx::ui::Button*>(items[i]))
                button->loadTextures(picture, picture, "");
            else if (auto* image = dynamic_cast<gx::ui::ImageView*>(items[i]))
                image->loadTexture(picture);
        }
    }
    fillGameRecordList(index);
}

void ZhangDanLayer::fillGameRecordList(int index) {
    if (index >= 0 && static_cast<size_t>(index) < m_Groups.size()) LoadScoreList(index, true);
}

// Draws a heading line with the names, a line of totals and one line per hand. The table is built
// anew on each call that gets past the checks.
void ZhangDanLayer::LoadScoreList(int index, bool) {
    if (!m_pScoreView || index < 0 || static_cast<size_t>(index) >= m_Groups.size()) return;
    const GroupRecord& group = m_Groups[static_cast<size_t>(index)];
    int players = 0;
    // Counts names up to the first empty one, so the players are expected to fill the chairs from
    // 0 without gaps.
    while (players < kChairs && group.names[players][0] != '\0')
        ++players;
    if (players == 0) return;

    m_Rows.clear();
    for (const HandRecord& hand : m_Hands) {
        if (hand.groupId != group.groupId) continue;
        TableRow row;
        std::copy(std::begin(hand.scores), std::end(hand.scores), std::begin(row.scores));
        row.handId = static_cast<uint32_t>(hand.handId);
        m_Rows.push_back(row);
    }

    CGlobalUnits* g = CGlobalUnits::getInstance();
    const gx::Size view = m_pScoreView->getContentSize();
    // Widths are shared out for kMinColumns players, so up to that many fit the view; with more,
    // the inner container grows wider and scrolls sideways.
    const float column = (view.width - kFirstColumn) / kMinColumns;
    const float line = view.height / 9;
    // Two lines are added for the names and the totals. In a view 450 high a line is 50: ten hands
    // want 600 and scroll, while three want 250 and are raised to 450, so the table still starts
    // at the top edge.
    const float wanted = line * static_cast<float>(m_Rows.size() + 2);
    m_pScoreView->setInnerContainerSize(
        gx::Size(kFirstColumn + column * static_cast<float>(players), std::max(wanted, view.height)));
    gx::ui::Layout* inner = m_pScoreView->getInnerContainer();
    inner->removeAllChildren();
    const float h = m_pScoreView->getInnerContainerSize().height;
    const float y0 = h - line / 2;
    // Centre of player column k. With a first column of 100 and player columns of 80, k = 0 gives
    // 140 and k = 1 gives 220.
    auto xOf = [&](int k) { return kFirstColumn + column / 2 + column * static_cast<float>(k); };

    addColumn(inner, kFirstColumn / 2, kFirstColumn, h, gx::Color3B(150, 200, 255), 0);
    // Strips are drawn for at least kMinColumns columns, so a table with few players still has its
    // background across the view. They are added before the texts, so the texts lie on top.
    for (int k = 0; k < std::max(players, kMinColumns); ++k) {
        if (k % 2 == 0)
            addColumn(inner, xOf(k), column, h, gx::Color3B(249, 246, 219), 100);
        else
            addColumn(inner, xOf(k), column, h, gx::Color3B(41, 57, 85), 20);
    }

    for (int k = 0; k < players; ++k)
        addText(inner, group.names[k], "", kTitleColour, xOf(k), y0);
    addText(inner, safeText(g->language("HistoryGameIDTitle")), "", kTitleColour, kFirstColumn / 2, y0);

    int64_t totals[kChairs] = {};
    for (size_t v = 0; v < m_Rows.size(); ++v) {
        // The offset of 2 skips the names and totals lines. In a container 600 high with lines of
        // 50, y0 is 575, the totals sit at 525, the first hand at 475 and the tenth at 25, the
        // middle of the bottom line.
        const float y = y0 - static_cast<float>(v + 2) * line;
        addText(inner, std::to_string(m_Rows[v].handId), kScoreFont, kTitleColour, kFirstColumn / 2, y);
        for (int k = 0; k < players; ++k) {
            addText(inner, std::to_string(m_Rows[v].scores[k]), kScoreFont, kScoreColour, xOf(k), y);
            totals[k] = shop_ui::addSaturated(totals[k], m_Rows[v].scores[k]);
        }
    }
    // Drawn after the loop because the totals are summed there, though the line stands above the
    // hands.
    addText(inner, safeText(g->language("HistoryTotalScore")), "", kTitleColour, kFirstColumn / 2, y0 - line);
    for (int k = 0; k < players; ++k)
        addText(inner, std::to_string(totals[k]), "", kTitleColour, xOf(k), y0 - line);

    // The view may still be scrolled from the group shown before, so it is moved back to the names
    // and the first column.
    m_pScoreView->jumpToTop();
    m_pScoreView->jumpToLeft();
}
