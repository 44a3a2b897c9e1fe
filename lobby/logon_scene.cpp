#include "lobby/logon_scene.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <thread>
#include <utility>

#include "core/net/net_plaza.h"
#include "core/net/tcp_socket_manager.h"
#include "core/services/android_func.h"
#include "core/services/download_image.h"
#include "core/services/http_request.h"
#include "core/services/pay_handle.h"
#include "core/state/global_units.h"
#include "core/state/message_center.h"
#include "core/state/scene_switch.h"
#include "core/util/file_cleanup.h"
#include "core/util/node_search.h"
#include "core/util/qm_log.h"
#include "core/util/safe_math.h"
#include "core/util/text_convert.h"
#include "core/util/text_cut.h"
#include "core/util/text_format.h"
#include "engine/actions.h"
#include "engine/clock.h"
#include "engine/files.h"
#include "engine/layout.h"
#include "engine/main_queue.h"
#include "engine/plist.h"
#include "engine/scene.h"
#include "engine/settings.h"
#include "engine/stage.h"
#include "engine/texture_cache.h"
#include "engine/widgets/recording_nodes.h"

namespace {

constexpr int kLogonSocket = 1;
constexpr int kConnectTimeoutSeconds = 15;
constexpr float kEnterGameDelay = 0.2f;
constexpr float kDownloadPollSeconds = 0.2f;
constexpr const char* kEnterGameKey = "LogonScene::EnterGame";
constexpr const char* kDownloadKey = "LogonScene::update";
constexpr const char* kRetryKey = "LogonScene::retryBaseConfig";
constexpr const char* kDownloadRingPicture = "vekui_new/logon-2.png";
constexpr const char* kSkipPicture = "vekui_new/tiaoguo.png";
constexpr const char* kCountdownPicture = "vekui_new/tiaoguo-time.png";
const gx::Vec2 kSkipPosition(1260.f, 676.f);
const gx::Color3B kGrey(166, 166, 166);
const gx::Size kAgreementSize(955.f, 380.f);
const gx::Vec2 kAgreementPosition(191.f, 230.f);
// Field widths of the logon record, each followed by a terminating zero.
constexpr size_t kAccountBytes = 31;
constexpr size_t kDigestBytes = 32;
constexpr int kBaseConfigRequest = 0;

struct FrameSet {
    const char* plist;
    const char* pattern;
};
constexpr FrameSet kLobbyFrames[] = {
    {"vekui_new/baitian/hai/data.plist", "vekui_new/baitian/hai/%d.png"},
    {"vekui_new/heiye/hai/data.plist", "vekui_new/heiye/hai/%d.png"},
    {"vekui_new/heiye/yun/data.plist", "vekui_new/heiye/yun/%d.png"},
    {"vekui_new/heiye/liuxing/data.plist", "vekui_new/heiye/liuxing/%d.png"},
};
// A damaged property list must not queue an endless stream of pictures.
constexpr int kMaxFrames = 1000;

CGlobalUnits* global() { return CGlobalUnits::getInstance(); }

std::string languageText(const char* key) { return safeText(global()->language(key)); }

template <class T> T* seek(gx::Node* root, const char* name) {
    return dynamic_cast<T*>(TLSeekNodeByName(root, name));
}

// A sprite that keeps its picture's name even where the picture is not shipped.
gx::Sprite* pictureSprite(const char* file) {
    gx::Sprite* sprite = gx::Sprite::create();
    sprite->setTexture(file);
    return sprite;
}

} // namespace

gx::Scene* LogonScene::createScene() {
    gx::Scene* scene = gx::Scene::create();
    auto* layer = new LogonScene();
    if (layer->init()) scene->addChild(layer);
    layer->release();
    return scene;
}

void LogonScene::RegisterScene() {
    scene_switch::registerSceneMaker(scene_switch::SceneId::Logon, &LogonScene::createScene);
}

LogonScene::LogonScene() {
    CMessageCenter::getInstance()->AddListenner(NOTIFY_KIND_LOGON, this);
    preloadImage();
}

LogonScene::~LogonScene() { CMessageCenter::getInstance()->RemoveAllListenner(this); }

void LogonScene::onButtonCmd(int) {}

bool LogonScene::InitUI() {
    m_pRoot = gx::CSLoader::createNode(kLayoutFile);
    if (!m_pRoot) return false;
    addChild(m_pRoot);
    gx::WeakRef<LogonScene> self(this);
    auto route = [self](void (LogonScene::*handler)(gx::Ref*, gx::ui::TouchEventType)) {
        return [self, handler](gx::Ref* sender, gx::ui::TouchEventType type) {
            if (LogonScene* scene = self.get()) (scene->*handler)(sender, type);
        };
    };

    m_pAdImage = seek<gx::ui::ImageView>(m_pRoot, "Image_bg");
    if (m_pAdImage) {
        m_pAdImage->setTouchEnabled(true);
        m_pAdImage->addTouchEventListener(route(&LogonScene::onBtnAdLink));
    }
    if (gx::Node* top = TLSeekNodeByName(m_pRoot, "Image_top")) {
        top->setLocalZOrder(2);
        if (gx::Node* panel = top->getParent()) {
            panel->setVisible(false);
            m_pDownloadRing = gx::ProgressTimer::create(pictureSprite(kDownloadRingPicture));
            m_pDownloadRing->setPosition(top->getPosition());
            panel->addChild(m_pDownloadRing, 1);
        }
    }
    m_pDownloadLabel = seek<gx::ui::TextAtlas>(m_pRoot, "AtlasLabel_2");
    m_pDeletePanel = TLSeekNodeByName(m_pRoot, "Panel_DeleteFile");
    if (m_pDeletePanel) m_pDeletePanel->setVisible(false);
    if (auto* row = seek<gx::ui::Widget>(m_pRoot, "Image_xieyibox")) {
        row->setTouchEnabled(true);
        row->setVisible(false);
        m_pAgreementBox = seek<gx::ui::CheckBox>(row, "CheckBox_1");
        // The box's own event comes after the tap has toggled it, so the state read is the new one.
        if (m_pAgreementBox) {
            m_pAgreementBox->addEventListener([self](gx::Ref* sender, gx::ui::CheckBox::EventType) {
                if (LogonScene* scene = self.get())
                    scene->onCheckBoxXieyi(sender, gx::ui::TouchEventType::ENDED);
            });
        }
        for (const char* name : {"Text_1", "Text_2"}) {
            if (auto* text = seek<gx::ui::Widget>(row, name)) {
                text->setTouchEnabled(true);
                text->addTouchEventListener(route(&LogonScene::onBtnXieyi));
            }
        }
    }
    m_pAgreementPanel = TLSeekNodeByName(m_pRoot, "Panel_Xieyi");
    if (m_pAgreementPanel) {
        m_pAgreementPanel->setVisible(false);
        if (auto* ok = seek<gx::ui::Widget>(m_pAgreementPanel, "Button_ok"))
            ok->addTouchEventListener(route(&LogonScene::onBtnXieyiClose));
        if (gx::Node* scroll = TLSeekNodeByName(m_pAgreementPanel, "ScrollView_1")) scroll->setVisible(false);
    }
    return true;
}

void LogonScene::preloadImage() {
    for (const FrameSet& set : kLobbyFrames) {
        const gx::ValueMap plist = gx::getValueMapFromFile(set.plist);
        auto it = plist.find("Frames");
        const int frames = it == plist.end() ? 0 : std::clamp(it->second.asInt(), 0, kMaxFrames);
        for (int i = 1; i <= frames; ++i) {
            // Learnt on later steps, so the login's first frames are not held up.
            gx::post([name = formatText(set.pattern, i)] { gx::TextureCache::instance().exists(name); });
        }
    }
}

void LogonScene::onEnter() {
    BaseLayer::onEnter();
    setKeyboardEnabled(true);
}

void LogonScene::onExit() {
    setKeyboardEnabled(false);
    BaseLayer::onExit();
}

void LogonScene::onEnterTransitionDidFinish() {
    BaseLayer::onEnterTransitionDidFinish();
    if (m_bCleanUpStarted) return;
    m_bCleanUpStarted = true;
    const std::string folder = gx::FileUtils::instance().getWritablePath();
    // Only the picture cache's own files: the writable folder may be one the user chose for his data.
    const int total = getOldCachePictures(folder, m_OldPictures);
    if (total <= kCleanUpMiB) {
        requestWebUrl();
        return;
    }
    if (m_pDeletePanel) m_pDeletePanel->setVisible(true);
    DeleteFileFunction();
}

void LogonScene::DeleteFileFunction() {
    const std::string folder = gx::FileUtils::instance().getWritablePath();
    gx::WeakRef<LogonScene> self(this);
    // The worker only deletes files; the panel and the request are handled back on the main thread.
    std::thread([folder, names = m_OldPictures, self] {
        if (!names.empty()) deleteFile(folder, names);
        gx::post([self] {
            LogonScene* scene = self.get();
            if (!scene) return;
            scene->m_OldPictures.clear();
            if (scene->m_pDeletePanel) scene->m_pDeletePanel->setVisible(false);
            scene->requestWebUrl();
        });
    }).detach();
}

std::string LogonScene::remoteConfigUrl() const {
    std::string host = gx::Settings::instance().getStringForKey(kConfigHostKey, kDefaultConfigHost);
    if (!host.empty() && host.back() != '/') host += '/';
    const int region = global()->GetChannelID() % 100000;
    const auto stamp = static_cast<int32_t>(static_cast<uint32_t>(gx::clock().milliseconds()));
    return host + formatText("config/config%d.xml?a=%d", region, stamp);
}

void LogonScene::requestWebUrl() {
    gx::HttpRequest request;
    request.method = gx::HttpRequest::Method::Get;
    request.url = remoteConfigUrl();
    request.tag = kRequestTag;
    request.maxBodyBytes = kMaxConfigBytes;
    gx::RefPtr<LogonScene> keep(this);
    request.onComplete = [keep](const gx::HttpResponse& response) {
        keep->requestWebUrlCompleted(&gx::HttpClient::instance(), response);
    };
    gx::HttpClient& client = gx::HttpClient::instance();
    client.setTimeoutForConnect(kConnectTimeoutSeconds);
    client.send(std::move(request));
}

void LogonScene::requestWebUrlCompleted(gx::HttpClient*, const gx::HttpResponse& response) {
    if (response.tag != kRequestTag) return;
    if (!response.ok) {
        // A server that is down is not asked again at once: the pauses grow as for the base configuration.
        QMLog::logInfo("remote configuration: transfer failed (%ld): %s; asking again in %g s", response.status,
                       response.error.c_str(), static_cast<double>(m_fRetrySeconds));
        askAgainLater(&LogonScene::requestWebUrl);
        return;
    }
    tinyxml2::XMLDocument document;
    const tinyxml2::XMLElement* top = nullptr;
    if (document.Parse(response.body.data(), response.body.size()) == tinyxml2::XML_SUCCESS)
        top = document.RootElement();
    std::map<std::string, std::string> values;
    for (const tinyxml2::XMLElement* e = top ? top->FirstChildElement() : nullptr; e;
         e = e->NextSiblingElement()) {
        const char* key = e->Attribute("key");
        const char* value = e->Attribute("value");
        if (key && value) values[key] = value;
    }
    for (const char* required : {"VerSion", "weburl", "reviewurl"}) {
        if (values[required].empty()) {
            if (top)
                QMLog::logError("remote configuration: the required key \"%s\" is missing or empty",
                                required);
            else
                QMLog::logError("remote configuration: not XML (%zu bytes)", response.body.size());
            showQuitBox(languageText("xmlError"), this);
            return;
        }
    }
    CHTTPRequest::getInstance()->setHomeUrl(values["weburl"]);
    m_fRetrySeconds = 1.f;
    global()->reuestBaseConfig();
}

void LogonScene::Notify(CNotification* notification) {
    if (!notification || notification->GetKind() != NOTIFY_KIND_LOGON) return;
    switch (notification->GetSub()) {
    case 0:
        PayHandle::getInstance();
        global()->QueryEnteredMatch();
        scheduleOnce([this](float dt) { EnterGame(dt); }, kEnterGameDelay, kEnterGameKey);
        break;
    case 1: {
        ShowLoadingEx(this, false, false);
        const char* text = static_cast<const char*>(notification->GetData());
        showQuitBox(text ? text : "", this);
        break;
    }
    case 2:
        ShowLoadingEx(this, false, false);
        showQuitBox(languageText("NetClose"), gx::Stage::instance().getRunningScene());
        break;
    case 3:
        CCMessageBoxEx(this, global()->m_BaseConfig.updatetitle, DLG_STYLE_TWO_BUTTONS, this,
                       dialog_selector(&LogonScene::afterUpdate));
        break;
    case 4:
        onConfigurationReady();
        break;
    case 5:
        // Only the base configuration is asked again; other requests fail on their own.
        if (notification->GetArgument() == kBaseConfigRequest && !m_bConfigReady) retryBaseConfig();
        break;
    default:
        break;
    }
}

void LogonScene::retryBaseConfig() { askAgainLater(&LogonScene::askBaseConfig); }

void LogonScene::askBaseConfig() {
    if (!m_bConfigReady) global()->reuestBaseConfig();
}

void LogonScene::askAgainLater(void (LogonScene::*ask)()) {
    if (isScheduled(kRetryKey)) return;
    const float delay = m_fRetrySeconds;
    m_fRetrySeconds = std::min(m_fRetrySeconds * 2.f, kMaxRetrySeconds);
    scheduleOnce([this, ask](float) { (this->*ask)(); }, delay, kRetryKey);
}

void LogonScene::onConfigurationReady() {
    if (m_bConfigReady) return;
    m_bConfigReady = true;
    unschedule(kRetryKey);
    CGlobalUnits* g = global();
    if (g->m_BaseConfig.gray && m_pRoot) m_pRoot->setColor(kGrey);
    if (m_pAdImage)
        CDownloadImage::getInstance()->DownloadImage(g->m_BaseConfig.adImg.c_str(), m_pAdImage, false, false);
    if (m_pAgreementBox && m_pAgreementBox->getParent()) m_pAgreementBox->getParent()->setVisible(true);
    g->QueryActiveInfo();
    if (!ShowAdImage()) AutoLogon();
}

bool LogonScene::agreementTicked() const { return m_pAgreementBox && m_pAgreementBox->isSelected(); }

bool LogonScene::ShowAdImage() {
    const tagBaseConfigValues& config = global()->m_BaseConfig;
    if (config.adImg.empty() || config.adTime <= 0 || !m_pAdImage) return false;
    gx::ui::Button* skip = gx::ui::Button::create(kSkipPicture);
    skip->setPosition(kSkipPosition);
    skip->setTag(kSkipButtonTag);
    skip->setTouchEnabled(true);
    gx::WeakRef<LogonScene> self(this);
    skip->addTouchEventListener([self](gx::Ref* sender, gx::ui::TouchEventType type) {
        if (LogonScene* scene = self.get()) scene->onBtnTiaoguo(sender, type);
    });
    m_pAdImage->addChild(skip);

    m_pAdTimer = gx::ProgressTimer::create(pictureSprite(kCountdownPicture));
    m_pAdTimer->setType(gx::ProgressTimer::Type::RADIAL);
    m_pAdTimer->setReverseDirection(true);
    m_pAdTimer->setPercentage(100.f);
    m_pAdTimer->setAnchorPoint(gx::Vec2::ANCHOR_MIDDLE);
    m_pAdTimer->setPosition(gx::Vec2(skip->getContentSize().width / 2, skip->getContentSize().height / 2));
    skip->addChild(m_pAdTimer);
    m_pAdTimer->runAction(
        gx::Sequence::create(gx::ProgressFromTo::create(static_cast<float>(config.adTime), 100.f, 0.f),
                             gx::CallFunc::create([self] {
                                 if (LogonScene* scene = self.get()) scene->overAdTime(0.f);
                             })));
    if (!agreementTicked()) m_pAdTimer->pause();
    return true;
}

void LogonScene::onCheckBoxXieyi(gx::Ref*, gx::ui::TouchEventType type) {
    if (type != gx::ui::TouchEventType::ENDED) return;
    global()->PlayGameSound(kButtonSound);
    if (!m_pAdTimer) return;
    if (agreementTicked()) {
        m_pAdTimer->resume();
    } else {
        m_pAdTimer->pause();
    }
}

void LogonScene::onBtnTiaoguo(gx::Ref*, gx::ui::TouchEventType type) {
    if (type != gx::ui::TouchEventType::ENDED || !agreementTicked()) return;
    global()->PlayGameSound(kButtonSound);
    overAdTime(0.f);
}

void LogonScene::overAdTime(float) {
    if (m_pAdImage) m_pAdImage->removeChildByTag(kSkipButtonTag, true);
    m_pAdTimer = nullptr;
    AutoLogon();
}

void LogonScene::onBtnAdLink(gx::Ref*, gx::ui::TouchEventType type) {
    if (type != gx::ui::TouchEventType::ENDED) return;
    const tagBaseConfigValues& config = global()->m_BaseConfig;
    if (config.jumpurl.empty()) return;
    // The host's calls open only http and https addresses.
    if (config.jumptype == 2) {
        CAndroidFunc::OpenUrlByWebview(config.jumpurl.c_str());
    } else if (config.jumptype == 1) {
        CAndroidFunc::OpenUrlByBrowser(config.jumpurl.c_str());
    }
}

void LogonScene::onBtnXieyi(gx::Ref*, gx::ui::TouchEventType type) {
    if (type != gx::ui::TouchEventType::ENDED) return;
    global()->PlayGameSound(kButtonSound);
    if (m_pAgreementPanel) m_pAgreementPanel->setVisible(true);
    if (m_pAdTimer) m_pAdTimer->pause();
    if (getChildByTag(kAgreementPageTag)) return;
    std::string site = gx::Settings::instance().getStringForKey(kAgreementHostKey, kDefaultAgreementHost);
    while (!site.empty() && site.back() == '/')
        site.pop_back();
    const std::string url = site + kAgreementPath;
    if (!isWebAddress(url.c_str())) {
        QMLog::logError("agreement page: the site setting is not an http or https address");
        return;
    }
    gx::ui::WebView* page = gx::ui::WebView::create();
    page->setContentSize(kAgreementSize);
    page->setAnchorPoint(gx::Vec2::ZERO);
    page->setPosition(kAgreementPosition);
    page->loadURL(url);
    page->setTag(kAgreementPageTag);
    addChild(page);
}

void LogonScene::onBtnXieyiClose(gx::Ref*, gx::ui::TouchEventType type) {
    if (type != gx::ui::TouchEventType::ENDED) return;
    global()->PlayGameSound(kButtonSound);
    if (m_pAgreementPanel) m_pAgreementPanel->setVisible(false);
    if (m_pAdTimer && agreementTicked()) m_pAdTimer->resume();
    removeChildByTag(kAgreementPageTag, true);
}

void LogonScene::AutoLogon() {
    if (m_pAdTimer) m_pAdTimer->stopAllActions();
    ShowLoadingEx(this, true, false);
    CGlobalUnits* g = global();
    const std::string account = gx::Settings::instance().getStringForKey("ACCOUNTS");
    if (!TCPSocketManager::getInstance()->Connect(kLogonSocket, g->GetLogonIP().c_str(), g->GetLogonPort())) {
        const std::string& error = g->m_BaseConfig.ErrorMsg;
        showQuitBox(error.empty() ? languageText("conectFail") : error, this);
        ShowLoadingEx(this, false, false);
        return;
    }
    if (!account.empty()) g->ReadRememberedLogon();
    // A logon without its digest is always refused, and the refusal would forget the account: without a
    // password that opens (its key lost or damaged) the player comes in as this device's guest instead.
    if (!account.empty() && g->m_strRememberPassword.empty())
        QMLog::logWarning("logon: the remembered account has no password that opens; registering this device "
                          "instead");
    if (!account.empty() && !g->m_strRememberPassword.empty()) {
        const std::string gbkAccount = cutText(u2a(account), kAccountBytes, TextEncoding::Gbk);
        const std::string gbkDigest = cutText(u2a(g->m_strRememberPassword), kDigestBytes, TextEncoding::Gbk);
        net_plaza::LogonAccounts(gbkAccount.c_str(), gbkDigest.c_str());
        // Remembered as the settings store and the user record keep them (UTF-8): the same name that
        // went out, so a long name is saved as it was cut.
        g->m_strRememberAccount = a2u(gbkAccount);
        g->m_strRememberPassword = a2u(gbkDigest);
    } else {
        const std::string machine = safeText(g->GetMachineID());
        net_plaza::RegisterAccounts(u2a(machine).c_str());
        g->m_strRememberAccount.clear();
        g->m_strRememberPassword = machine;
    }
}

void LogonScene::EnterGame(float) {
    ShowLoadingEx(this, false, false);
    CGlobalUnits* g = global();
    if (g->m_nReturnServerID != 0) {
        if (g->IsHaveGame(g->m_nReturnServerID)) {
            g->ConnetRoom(static_cast<unsigned short>(g->m_nReturnServerID));
            return;
        }
        g->m_nReturnServerID = 0;
    }
    if (g->m_nInviteServerID != 0) {
        g->EnterInviteRoom(g->m_nInviteServerID);
    } else {
        g->CreatePlazaSence();
    }
}

void LogonScene::afterUpdate(__BtnSelect select, void*) {
    if (select != BTN_SELECT_OK) {
        afterQuit(BTN_SELECT_OK, nullptr);
        return;
    }
    CAndroidFunc::DownloadAPK(global()->m_BaseConfig.downurl.c_str());
    schedule([this](float dt) { update(dt); }, kDownloadPollSeconds, kDownloadKey);
    if (m_pDownloadRing && m_pDownloadRing->getParent()) m_pDownloadRing->getParent()->setVisible(true);
    ShowLoadingEx(this, false, false);
}

void LogonScene::update(float) {
    const float percent = CAndroidFunc::getDownloadProgress();
    if (m_pDownloadRing) m_pDownloadRing->setPercentage(percent);
    if (m_pDownloadLabel) m_pDownloadLabel->setString(formatText("%d/", qm::truncateTo<int>(percent)));
}

void LogonScene::onKeyReleased(gx::KeyCode key, gx::Event*) {
    if (key != gx::KeyCode::KEY_BACK) return;
    if (getChildByTag(kAgreementPageTag) || m_bQuitOpen) return;
    m_bQuitOpen = true;
    gx::Node* parent = getScene() ? static_cast<gx::Node*>(getScene()) : this;
    if (!CCMessageBoxEx(parent, languageText("ExitPlaza"), DLG_STYLE_TWO_BUTTONS, this,
                        dialog_selector(&LogonScene::afterQuit)))
        m_bQuitOpen = false;
}

void LogonScene::afterQuit(__BtnSelect select, void*) {
    m_bQuitOpen = false;
    if (select == BTN_SELECT_OK) gx::Stage::instance().end();
}

void LogonScene::showQuitBox(const std::string& text, gx::Node* parent) {
    CCMessageBoxEx(parent ? parent : this, text, DLG_STYLE_ONE_BUTTON, this,
                   dialog_selector(&LogonScene::afterQuit));
}
