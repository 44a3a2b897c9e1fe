/*
 * Builds a reward popup from a layout and fills it with one of three kinds of reward. AddGiftLayer
 * runs the steps in the order they need: init finds the nodes and queues the pop-in, SetPropInfo
 * stores the reward and decides on sharing, and then the layer joins the scene. The pop-in ends in
 * showButtons, which reads what SetPropInfo stored. From there OK removes the layer, while share
 * captures the screen and passes the picture on to WeChat.
 */
#include "lobby/reward_gift_layer.h"

#include "core/services/android_func.h"
#include "core/services/download_image.h"
#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "core/util/text_format.h"
#include "core/util/ui_actions.h"
#include "engine/actions.h"
#include "engine/layout.h"
#include "engine/stage.h"
#include "engine/widgets/recording_nodes.h"

namespace {

constexpr const char* kParticleFile = "ParticleSystem/particle_texture.plist";
constexpr const char* kScorePicture = "vekui_new/gift_goldIcon.png";
constexpr const char* kTicketPicture = "vekui_new/gift_QuanIcon.png";
constexpr const char* kRewardSound = "sound/common/luckresult.mp3";
// Where OK moves when it stands alone, without the share button beside it.
const gx::Vec2 kLonelyOkPosition(109.f, -224.f);

// Null both for a missing node and for a node that is no widget, so one null check covers the two
// cases.
gx::ui::Widget* widgetIn(gx::Node* root, const char* name) {
    return dynamic_cast<gx::ui::Widget*>(TLSeekNodeByName(root, name));
}

} // namespace

GiftLayer::~GiftLayer() = default;

bool GiftLayer::init() {
    if (!gx::Layer::init()) return false;
    gx::Node* root = gx::CSLoader::createNode(kLayoutFile);
    if (!root) return false;
    m_pPanel = TLSeekNodeByName(root, "PanelBg");
    gx::Node* light = TLSeekNodeByName(m_pPanel, "light");
    gx::Node* tips = TLSeekNodeByName(m_pPanel, "Tips");
    gx::ui::Widget* ok = widgetIn(m_pPanel, "Button_ok");
    gx::ui::Widget* share = widgetIn(m_pPanel, "Button_xuan");
    // showButtons later uses Tips and both buttons without a check, so a layout lacking one of
    // them has to fail here, before root is attached.
    if (!light || !tips || !ok || !share) {
        m_pPanel = nullptr;
        return false;
    }
    addChild(root);
    // Held weakly by the listeners and by the last pop-in step: once the layer is gone, get()
    // gives null and they do nothing.
    gx::WeakRef<GiftLayer> self(this);
    ok->setVisible(false);
    ok->addTouchEventListener([self](gx::Ref* sender, gx::ui::TouchEventType type) {
        if (GiftLayer* layer = self.get()) layer->onBtnExit(sender, type);
    });
    share->setVisible(false);
    share->addTouchEventListener([self](gx::Ref* sender, gx::ui::TouchEventType type) {
        if (GiftLayer* layer = self.get()) layer->onBtnShare(sender, type);
    });
    tips->setVisible(false);

    gx::Node* panel = m_pPanel;
    panel->setScale(0.1f);
    panel->setVisible(false);
    // The panel waits 0.2 s hidden, appears at a tenth of its size with the particles, grows for
    // 0.2 s, and the buttons follow 1 s later: 1.4 s in all. The light turns once every 3 s from
    // the moment the panel is full size.
    panel->runAction(gx::Sequence::create(
        gx::DelayTime::create(0.2f), gx::CallFunc::create([panel] {
            UIplayParticle(TLSeekNodeByName(panel, "Node_Particle"), kParticleFile, gx::Vec2::ZERO, 1.f, 1.f);
        }),
        gx::Show::create(), gx::EaseSineIn::create(gx::ScaleTo::create(0.2f, 1.f)),
        gx::CallFunc::create(
            [light] { light->runAction(gx::RepeatForever::create(gx::RotateBy::create(3.f, 360.f))); }),
        gx::DelayTime::create(1.f), gx::CallFunc::create([self] {
            if (GiftLayer* layer = self.get()) layer->showButtons();
        })));
    return true;
}

void GiftLayer::showButtons() {
    // Goes by the id alone, so the tips show even for a prop that is not in the prop map.
    TLSeekNodeByName(m_pPanel, "Tips")->setVisible(m_nPropID > 0);
    gx::ui::Widget* ok = widgetIn(m_pPanel, "Button_ok");
    ok->setVisible(true);
    if (m_bShare) {
        widgetIn(m_pPanel, "Button_xuan")->setVisible(true);
    } else {
        ok->setPosition(kLonelyOkPosition);
    }
}

// Needs a successful init, which sets m_pPanel. With (5, 3, 100, 0) prop 5 is shown as "name  x3"
// and the score of 100 is ignored. When no value is above zero, picture and title keep what the
// layout gave them, and the sound still plays.
void GiftLayer::SetPropInfo(int propId, int count, int score, int tickets) {
    m_nPropID = propId;
    m_nScore = score;
    m_nTickets = tickets;
    m_bShare = false;
    CGlobalUnits* global = CGlobalUnits::getInstance();
    auto* picture = dynamic_cast<gx::ui::ImageView*>(TLSeekNodeByName(m_pPanel, "PropItem"));
    auto* title = dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(m_pPanel, "ItemTitle"));
    if (propId > 0) {
        auto it = global->m_BasePropMap.find(static_cast<uint16_t>(propId));
        // An entry with ID 0 counts as unknown: title and picture stay as they are and sharing
        // stays off.
        if (it != global->m_BasePropMap.end() && it->second.ID != 0) {
            const tagBasePropItem& prop = it->second;
            m_bShare = prop.Share == 1;
            CDownloadImage::getInstance()->DownloadImage(prop.ImgPath, picture, false, false);
            if (title) title->setString(count >= 2 ? formatText("%s  x%d", prop.Name, count) : prop.Name);
        }
    } else if (score >= 1) {
        if (title) title->setString(formatText("%d %s", score, global->language("NameScore")));
        if (picture) picture->loadTexture(kScorePicture);
    } else if (tickets >= 1) {
        if (title) title->setString(formatText("%d %s", tickets, global->language("NameModel")));
        if (picture) picture->loadTexture(kTicketPicture);
    }
    global->PlayGameSound(kRewardSound);
}

void GiftLayer::onBtnExit(gx::Ref*, gx::ui::TouchEventType type) {
    if (type != gx::ui::TouchEventType::ENDED) return;
    removeFromParentAndCleanup(true);
}

void GiftLayer::onBtnShare(gx::Ref*, gx::ui::TouchEventType type) {
    if (type != gx::ui::TouchEventType::ENDED) return;
    // The result comes through a callback, and the player may have closed the popup by then; a
    // late result is dropped.
    gx::WeakRef<GiftLayer> self(this);
    gx::captureScreen(
        [self](bool succeeded, const std::string& path) {
            if (GiftLayer* layer = self.get()) layer->capCallBack(succeeded, path);
        },
        kCaptureFile);
}

void GiftLayer::capCallBack(bool succeeded, const std::string& path) {
    if (!succeeded) return;
    CAndroidFunc::SharedToWXforImage(true, CGlobalUnits::getInstance()->m_BaseConfig.shareicon.c_str(),
                                     path.c_str(), false);
}

GiftLayer* AddGiftLayer(int propId, int count, int score, int tickets, int zOrder) {
    gx::Scene* scene = gx::Stage::instance().getRunningScene();
    if (!scene) return nullptr;
    auto* layer = new GiftLayer();
    if (!layer->init()) {
        // Nothing else holds the layer yet, so it is deleted directly.
        delete layer;
        return nullptr;
    }
    layer->SetPropInfo(propId, count, score, tickets);
    scene->addChild(layer, zOrder);
    // Drops the reference from new; the scene's own reference now keeps the popup alive, and the
    // caller gets a borrowed pointer that ends when the popup is removed.
    layer->release();
    return layer;
}
