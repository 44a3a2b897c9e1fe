/*
 * Shows one user of the table and acts on that user. The user's id is kept as the tag of the
 * background node, where zero stands for nobody; setUserInfo writes it, and sendProp and addFriend
 * read it back through shownUser. A card fresh from create therefore has no target until
 * setUserInfo has found a user. Except for the background node, controls missing from the layout
 * are skipped.
 */
#include "frame/game_user_info_layer.h"

#include "core/net/net_plaza.h"
#include "core/net/net_room.h"
#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "core/util/qm_log.h"
#include "core/util/text_format.h"
#include "engine/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"

namespace {
constexpr const char* kLayoutFile = "GameUserInfoLayer.csb";

// Gives null both when no node has the name and when the node is of another type, so callers test
// a single result.
template <class T> T* seek(gx::Node* root, const char* name) {
    return dynamic_cast<T*>(TLSeekNodeByName(root, name));
}
} // namespace

GameUserInfoLayer* GameUserInfoLayer::create() {
    auto* layer = new GameUserInfoLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool GameUserInfoLayer::init() {
    if (!gx::Layer::init()) return false;
    gx::Node* root = gx::CSLoader::createNode(kLayoutFile);
    if (!root) {
        QMLog::logError("player card: cannot load %s", kLayoutFile);
        return false;
    }
    addChild(root);
    setTouchEnabled(true);
    m_pBg = TLSeekNodeByName(root, "Image_bg");
    if (!m_pBg) return false;
    // Marks the card as showing nobody, which shownUser reports as 0.
    m_pBg->setTag(0);
    m_pLianfa = seek<gx::ui::CheckBox>(m_pBg, "check_lianfa");
    if (m_pLianfa) m_pLianfa->setSelected(false);
    if (auto* toggle = seek<gx::ui::Widget>(m_pBg, "Panel_Btn")) {
        toggle->setTouchEnabled(true);
        // A tap on the panel flips the check box in code, so the box can be switched from the
        // whole panel area.
        toggle->addClickEventListener([this](gx::Ref*) {
            if (m_pLianfa) m_pLianfa->setSelected(!m_pLianfa->isSelected());
        });
    }
    m_pPropList = seek<gx::ui::ListView>(m_pBg, "prop_list");
    if (m_pPropList) {
        if (auto* model = seek<gx::ui::Widget>(m_pPropList, "subItem")) {
            gx::RefPtr<gx::ui::Widget> keep(model);
            m_pPropList->setItemModel(model);
        }
        // The sample row is searched for inside this list, so it has to become the item model
        // before the rows are cleared.
        m_pPropList->removeAllItems();
        m_pPropList->setScrollBarEnabled(false);
        if (m_pPropList->getItemModel()) {
            // The same n serves as row tag, picture number and prop number: the third row shows
            // vekui/prop_3.png and calls sendProp(3).
            for (int n = 1; n <= kPropKinds; ++n) {
                m_pPropList->pushBackDefaultItem();
                gx::ui::Widget* row = m_pPropList->getItems().back();
                row->setTag(n);
                if (auto* logo = seek<gx::ui::ImageView>(row, "prop_logo"))
                    logo->loadTexture(formatText("vekui/prop_%d.png", n));
                row->setTouchEnabled(true);
                row->addClickEventListener([this, n](gx::Ref*) { sendProp(n); });
            }
        }
    }
    if (auto* add = seek<gx::ui::Widget>(m_pBg, "btn_friend")) {
        add->setTouchEnabled(true);
        add->addClickEventListener([this](gx::Ref*) { addFriend(); });
    }
    return true;
}

// The tag is a signed int, but the casts there and back keep large ids whole: 3000000000 is stored
// as -1294967296 and returned as 3000000000.
uint32_t GameUserInfoLayer::shownUser() const { return m_pBg ? static_cast<uint32_t>(m_pBg->getTag()) : 0; }

void GameUserInfoLayer::setUserInfo(uint16_t chair) {
    // 0xFFFF means no chair. This return and the one for an empty chair leave the card as it was,
    // including any user shown before.
    if (chair == 0xFFFF || !m_pBg) return;
    CGlobalUnits* g = CGlobalUnits::getInstance();
    const tagUserInfo* user = g->GetTableUser(chair);
    if (!user) return;
    m_pBg->setTag(static_cast<int>(user->dwUserID));
    if (gx::Node* add = TLSeekNodeByName(m_pBg, "btn_friend"))
        add->setVisible(g->m_bAllGames && user->dwUserID != g->m_UserData.dwUserID);
    if (gx::Node* face = TLSeekNodeByName(m_pBg, "face"))
        g->loadFaceImage(face, user->dwUserID, user->wFaceID, user->dwCustomFaceVer, false);
    if (auto* gender = seek<gx::ui::ImageView>(m_pBg, "gender"))
        gender->loadTexture(formatText("vekui/gender_%s.png", user->cbGender ? "man" : "woman"));
    if (auto* name = seek<gx::ui::Text>(m_pBg, "user_name")) name->setString(user->szNickName);
    if (auto* score = seek<gx::ui::Text>(m_pBg, "user_score"))
        score->setString(formatText("%lld", static_cast<long long>(user->lScore)));
    if (auto* price = seek<gx::ui::Text>(m_pBg, "prop_price2"))
        price->setString(formatText("%d%s", m_nPropPrice, safeText(g->language("prop_price"))));
    // Starts each filled card at a single throw, so a tenfold choice made for one user does not
    // carry over to the next.
    if (m_pLianfa) m_pLianfa->setSelected(false);
}

// The target is looked up again at the tap, since the user may have left the room while the card
// was open. Prop 3 with the box ticked is sent with a count of 10, otherwise 1. The card closes
// even when nothing was sent.
void GameUserInfoLayer::sendProp(int prop) {
    CGlobalUnits* g = CGlobalUnits::getInstance();
    const uint32_t target = shownUser();
    const tagUserInfo* me = g->GetMyUserInfo();
    if (me && target != 0 && g->GetRoomUserInfo(target) && me->dwUserID != target && prop >= 1 &&
        prop <= kPropKinds)
        net_room::sendBuyProperty(static_cast<unsigned char>(prop),
                                  m_pLianfa && m_pLianfa->isSelected() ? 10 : 1, target);
    removeFromParent();
}

// Unlike a throw, this leaves the card open.
void GameUserInfoLayer::addFriend() {
    const uint32_t target = shownUser();
    if (target != 0) net_plaza::ReqAddFriend(target);
}

bool GameUserInfoLayer::onTouchBegan(gx::Touch*, gx::Event*) { return true; }

void GameUserInfoLayer::onTouchEnded(gx::Touch*, gx::Event*) { removeFromParent(); }
