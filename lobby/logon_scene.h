#pragma once
// The first screen: clears old cached pictures, fetches the remote configuration that names the web API,
// has the base configuration requested, shows the start advertisement with its skip button and the
// agreement row, offers an app update when one is demanded, then logs in by itself with the remembered
// account or as a guest registered by machine id, and goes on to the server to return to, the
// invitation or the lobby. Every failure that is not simply retried ends in a one-button box whose
// closing ends the application. Main thread only, apart from the deletion of old pictures.
//
// Settings (the settings store): kConfigHostKey, the address the remote configuration is fetched
// under; kAgreementHostKey, the web site of the agreement page.
#include <string>
#include <vector>

#include "core/state/base_layer.h"
#include "core/state/notification.h"
#include "engine/http.h"
#include "engine/progress_timer.h"
#include "lobby/dialogs/dialog_layer.h"

namespace gx {
class Scene;
namespace ui {
class CheckBox;
class TextAtlas;
} // namespace ui
} // namespace gx

class LogonScene : public BaseLayer, public CNotifyMonitor {
public:
    static constexpr const char* kLayoutFile = "LogonScene.csb";
    static constexpr const char* kRequestTag = "requestWebUrl";
    static constexpr const char* kConfigHostKey = "REMOTE_CONFIG_HOST";
    static constexpr const char* kDefaultConfigHost = "http://127.0.0.1:8002/";
    static constexpr const char* kAgreementHostKey = "AGREEMENT_HOST";
    static constexpr const char* kDefaultAgreementHost = "http://127.0.0.1:8002";
    static constexpr const char* kAgreementPath = "/qimoragame/agreement/index.html";
    static constexpr int kSkipButtonTag = 10002;
    static constexpr int kAgreementPageTag = 101;
    // Old pictures above this many MiB are deleted before the configuration is fetched.
    static constexpr int kCleanUpMiB = 100;
    // A failed remote or base configuration request is asked again after 1 s, then 2, 4, ... up to this.
    static constexpr float kMaxRetrySeconds = 30.f;
    // The largest remote configuration taken; a longer one fails as a failed transfer does.
    static constexpr size_t kMaxConfigBytes = 256u * 1024u;

    static gx::Scene* createScene();
    // Makes this screen the application's first scene (scene_switch::SceneId::Logon).
    static void RegisterScene();

    LogonScene();
    ~LogonScene() override;

    void onButtonCmd(int command) override;
    bool InitUI() override;
    void Notify(CNotification* notification) override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onKeyReleased(gx::KeyCode key, gx::Event* event) override;
    // The app-update download progress (every 0.2 s once the download runs).
    void update(float dt) override;

    void requestWebUrl();
    void requestWebUrlCompleted(gx::HttpClient* client, const gx::HttpResponse& response);
    bool ShowAdImage();
    void AutoLogon();
    void overAdTime(float dt);
    void EnterGame(float dt);
    void DeleteFileFunction();
    void preloadImage();

    void afterQuit(__BtnSelect select, void* data);
    void afterUpdate(__BtnSelect select, void* data);

    void onBtnAdLink(gx::Ref* sender, gx::ui::TouchEventType type);
    void onBtnTiaoguo(gx::Ref* sender, gx::ui::TouchEventType type);
    void onBtnXieyi(gx::Ref* sender, gx::ui::TouchEventType type);
    void onBtnXieyiClose(gx::Ref* sender, gx::ui::TouchEventType type);
    void onCheckBoxXieyi(gx::Ref* sender, gx::ui::TouchEventType type);

    // The address the remote configuration is fetched from (with a fresh cache-busting number).
    std::string remoteConfigUrl() const;
    gx::ProgressTimer* countdownRing() const { return m_pAdTimer; }
    gx::ProgressTimer* downloadRing() const { return m_pDownloadRing; }
    gx::Node* root() const { return m_pRoot; }
    bool quitBoxOpen() const { return m_bQuitOpen; }

private:
    void showQuitBox(const std::string& text, gx::Node* parent);
    void onConfigurationReady();
    void retryBaseConfig();
    // Runs `ask` after the next pause of the back-off (one retry waiting at a time).
    void askAgainLater(void (LogonScene::*ask)());
    void askBaseConfig();
    bool agreementTicked() const;

    gx::ProgressTimer* m_pDownloadRing = nullptr;
    gx::ui::TextAtlas* m_pDownloadLabel = nullptr;
    gx::ui::ImageView* m_pAdImage = nullptr;
    bool m_bQuitOpen = false;
    gx::Node* m_pDeletePanel = nullptr;
    std::vector<std::string> m_OldPictures;
    gx::Node* m_pRoot = nullptr;
    gx::Node* m_pAgreementPanel = nullptr;
    gx::ui::CheckBox* m_pAgreementBox = nullptr;
    gx::ProgressTimer* m_pAdTimer = nullptr;

    // The base configuration is acted on once: a failure or a reply that comes later changes nothing.
    bool m_bConfigReady = false;
    bool m_bCleanUpStarted = false;
    float m_fRetrySeconds = 1.f;
};
