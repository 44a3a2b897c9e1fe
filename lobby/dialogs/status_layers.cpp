#include "lobby/dialogs/status_layers.h"

#include <string>

#include "core/services/android_func.h"
#include "core/util/text_format.h"
#include "core/util/time_util.h"
#include "engine/scene.h"
#include "engine/widgets/scroll_view.h"

namespace {

constexpr const char* kUpdateKey = "WifiAndBatteryLayer::update";
const gx::Vec2 kNetworkPosition(15.f, 10.f);
const gx::Vec2 kBatteryPosition(65.f, 10.f);
constexpr int kNetworkWifi = 1;
constexpr int kNetworkMobile = 2;

const gx::Size kConsoleSize(400.f, 80.f);
constexpr float kConsoleFontSize = 18.f;
constexpr float kConsoleScrollSeconds = 0.1f;

// A sprite that keeps its picture's name even where the picture is not shipped.
gx::Sprite* pictureSprite(const std::string& name) {
    gx::Sprite* sprite = gx::Sprite::create();
    sprite->setTexture(std::string(WifiAndBatteryLayer::kPictureFolder) + name);
    sprite->setAnchorPoint(gx::Vec2::ANCHOR_MIDDLE);
    return sprite;
}

const char* batteryPicture(int percent) {
    if (percent <= 4) return "dianchi5.png";
    if (percent <= 29) return "dianchi4.png";
    if (percent <= 49) return "dianchi3.png";
    if (percent <= 69) return "dianchi2.png";
    return "dianchi1.png";
}

// Null when the picture stays as it is.
const char* networkPicture(int kind, int level) {
    if (kind == kNetworkMobile) return "xinhao1.png";
    if (kind != kNetworkWifi) return nullptr;
    if (level == 0) return "wifi3.png";
    if (level == 1 || level == 2) return "wifi2.png";
    if (level == 3 || level == 4) return "wifi1.png";
    return nullptr;
}

} // namespace

WifiAndBatteryLayer::~WifiAndBatteryLayer() = default;

bool WifiAndBatteryLayer::init() {
    if (!gx::Layer::init()) return false;
    m_pNetwork = pictureSprite("xinhao3.png");
    m_pNetwork->setPosition(kNetworkPosition);
    addChild(m_pNetwork);
    m_pBattery = pictureSprite("dianchi5.png");
    m_pBattery->setPosition(kBatteryPosition);
    addChild(m_pBattery);
    update(0.f);
    schedule([this](float dt) { update(dt); }, 1.f, kUpdateKey);
    return true;
}

void WifiAndBatteryLayer::update(float) {
    int kind = 0, level = 0;
    CAndroidFunc::getNetworkSignal(kind, level);
    if (const char* picture = networkPicture(kind, level))
        m_pNetwork->setTexture(std::string(kPictureFolder) + picture);
    m_pBattery->setTexture(std::string(kPictureFolder) + batteryPicture(CAndroidFunc::getBatteryLevel()));
}

gx::Scene* DubugLayer::createScene() {
    gx::Scene* scene = gx::Scene::create();
    auto* layer = new DubugLayer();
    if (layer->init()) scene->addChild(layer);
    layer->release();
    return scene;
}

DubugLayer::~DubugLayer() = default;

bool DubugLayer::init() {
    if (!gx::Layer::init()) return false;
    m_pList = gx::ui::ListView::create();
    m_pList->setAnchorPoint(gx::Vec2::ZERO);
    m_pList->setPosition(gx::Vec2::ZERO);
    m_pList->setContentSize(kConsoleSize);
    m_pList->setTag(kListTag);
    addChild(m_pList);
    return true;
}

void DubugLayer::OutPutDebugStringEx(const char* text) {
    gx::ui::Text* line =
        gx::ui::Text::create(formatText("[%s] %s", GetNowSystemTime(), text), "", kConsoleFontSize);
    m_pList->pushBackCustomItem(line);
    m_pList->scrollToBottom(kConsoleScrollSeconds, true);
}

void DubugLayer::ClearOutPut() { m_pList->removeAllItems(); }
