#pragma once
// Voice messages: records a short message, has the voice service upload it, and sends its address to
// the table (game server) or to one friend (friend service); plays received messages from their address.
//
// The voice SDK reports from its own thread; its reports wait in the SDK's queue until the per-frame
// update runs them here, on the main thread. Built on first use, never destroyed.
//
// A received address comes from another player, so playRecord only fetches addresses inside the voice
// service's own address space (the prefix in the settings key kVoiceAddressKey); anything else is
// refused with a log line. The local file of a recording is always named by the client (writable folder,
// tick count, ".amr"), never from a received text.
#include <cstdint>
#include <map>
#include <string>

#include "core/util/singleton.h"
#include "engine/node.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "host/voice_sdk.h"

// One recording.
struct _voiceInfo {
    int nRecordID = 0;
    int nTarget = 0; // 0 the table, otherwise the friend's user id
    std::string strFilePath;
    int nSeconds = 0;   // known after recording
    std::string strUrl; // known after upload
};

class YYVoiceManager : public gx::Node,
                       public Singleton<YYVoiceManager>,
                       public YVSDK::YVListern::YVDownLoadFileListern,
                       public YVSDK::YVListern::YVUpLoadFileListern,
                       public YVSDK::YVListern::YVFinishPlayListern,
                       public YVSDK::YVListern::YVFinishSpeechListern,
                       public YVSDK::YVListern::YVStopRecordListern,
                       public YVSDK::YVListern::YVReConnectListern,
                       public YVSDK::YVListern::YVLoginListern,
                       public YVSDK::YVListern::YVRecordVoiceListern {
public:
    // Settings: the vendor-assigned application id, and the address prefix of the voice service.
    static constexpr const char* kAppIdKey = "VOICE_APP_ID";
    static constexpr const char* kVoiceAddressKey = "VOICE_SERVICE_ADDRESS";
    static constexpr const char* kDefaultVoiceAddress = "http://voice.local/";
    // Received addresses longer than this are refused (the wire carries at most 128 bytes).
    static constexpr size_t kMaxAddressLength = 128;

    static constexpr const char* kIndicatorPicture = "vekui/chat/luyin.png";
    static constexpr const char* kErrorPicture = "vekui/chat/error.png";
    static constexpr int kPictureZOrder = 1000;
    static constexpr float kErrorSeconds = 0.3f;
    // Recordings shorter than this many milliseconds are not sent.
    static constexpr uint32_t kMinRecordMs = 21;

    ~YYVoiceManager() override;

    void startRecord(int target);
    void stopRecord();
    void CancelRecord();
    // Fetches and plays a message; false (nothing fetched) for an address outside the voice service.
    bool playRecord(std::string address);
    void stopPlay();
    // Returns whether the message went out on its socket.
    bool SendVoiceMessage(int target, unsigned seconds, std::string address);

    // The recording indicator on the running scene (made once while shown); null without a scene.
    gx::Sprite* Luyining();
    void ShowLuyinError();

    void update(float dt) override;
    void addListern();

    // Whether the address lies inside the voice service's address space.
    static bool isVoiceServiceAddress(const std::string& address);

    // SDK callbacks (main thread, through dispatchMsg).
    void onDownLoadFileListern(YVSDK::DownLoadFileRespond*) override {}
    void onUpLoadFileListern(YVSDK::UpLoadFileRespond* respond) override;
    void onFinishPlayListern(YVSDK::StartPlayVoiceRespond*) override {}
    void onFinishSpeechListern(YVSDK::SpeechStopRespond*) override {}
    void onStopRecordListern(YVSDK::RecordStopNotify* notify) override;
    void onReConnectListern(YVSDK::ReconnectionNotify*) override {}
    void onLoginListern(YVSDK::CPLoginResponce*) override {}
    void onRecordVoiceListern(YVSDK::RecordVoiceNotify*) override {}

    int recordCount() const { return m_nRecordCount; }
    const std::map<int, _voiceInfo>& recordings() const { return m_RecordMap; }

private:
    friend class Singleton<YYVoiceManager>;
    YYVoiceManager();
    void removeIndicator();

    int m_nRecordCount = 0;
    std::map<int, _voiceInfo> m_RecordMap;
    gx::RefPtr<gx::Sprite> m_pLuyinSprite;
};
