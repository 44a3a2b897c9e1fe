/*
 * Takes a voice message from recording to sending, and plays received ones. startRecord files the
 * recording in m_RecordMap under a running number and hands that number to the SDK as text. The
 * stop report and then the upload report bring it back, so each finds its entry, adds the length
 * or the address, and starts the next step, ending in SendVoiceMessage. Erasing the entry is what
 * cancels a message, because a report without an entry is ignored.
 */
#include "core/services/yy_voice_manager.h"

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "core/net/net_plaza.h"
#include "core/net/net_room.h"
#include "core/state/global_units.h"
#include "core/state/message_center.h"
#include "core/state/records.h"
#include "core/util/qm_log.h"
#include "engine/actions.h"
#include "engine/clock.h"
#include "engine/files.h"
#include "engine/scene.h"
#include "engine/settings.h"
#include "engine/stage.h"

namespace {

YVSDK::YVTool* sdk() { return YVSDK::YVTool::getInstance(); }

// The record number carried in a report's extra text; 0 (no recording has it) when it is not one.
int recordNumberOf(const std::string& ext) {
    if (ext.empty()) return 0;
    // strtol sets errno on overflow but never clears it, so an old error would look like a new
    // one.
    errno = 0;
    char* end = nullptr;
    const long n = std::strtol(ext.c_str(), &end, 10);
    // The whole text must be a number: "12" gives 12, while "12x", "-3" and "0" give 0. The upper
    // bound matters where long is 64 bits wide.
    if (errno != 0 || *end != '\0' || n <= 0 || n > INT32_MAX) return 0;
    return static_cast<int>(n);
}

gx::Vec2 windowCentre() {
    const gx::Size& size = gx::Stage::instance().getWinSize();
    return gx::Vec2(size.width / 2, size.height / 2);
}

// Characters an address of the voice service is made of; nothing that could climb out of its path or
// start another parameter.
bool isAddressChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
           c == '.' || c == '-' || c == '_';
}

} // namespace

// Construction also starts the SDK and logs in, so the user's name and id must already be in
// CGlobalUnits at first use.
YYVoiceManager::YYVoiceManager() {
    // On the stage's scheduler directly: this node is never in a scene, and a node's own update would
    // wait for it to enter one.
    gx::Stage::instance().scheduler().scheduleUpdate([this](float dt) { update(dt); }, this, 0, false);
    addListern();
    m_nRecordCount = 0;
}

// The scheduler and the SDK were given plain pointers to this object, so every registration is
// undone here. The casts choose which of the eight listener bases is meant.
YYVoiceManager::~YYVoiceManager() {
    gx::Stage::instance().scheduler().unscheduleUpdate(this);
    sdk()->removeListern(static_cast<YVSDK::YVListern::YVDownLoadFileListern*>(this));
    sdk()->removeListern(static_cast<YVSDK::YVListern::YVUpLoadFileListern*>(this));
    sdk()->removeListern(static_cast<YVSDK::YVListern::YVFinishPlayListern*>(this));
    sdk()->removeListern(static_cast<YVSDK::YVListern::YVFinishSpeechListern*>(this));
    sdk()->removeListern(static_cast<YVSDK::YVListern::YVStopRecordListern*>(this));
    sdk()->removeListern(static_cast<YVSDK::YVListern::YVReConnectListern*>(this));
    sdk()->removeListern(static_cast<YVSDK::YVListern::YVLoginListern*>(this));
    sdk()->removeListern(static_cast<YVSDK::YVListern::YVRecordVoiceListern*>(this));
    m_RecordMap.clear();
}

// Listeners are registered before the SDK is started and logged in, so its first reports already
// find a receiver.
void YYVoiceManager::addListern() {
    YVSDK::YVTool* tool = sdk();
    tool->addDownLoadFileListern(this);
    tool->addUpLoadFileListern(this);
    tool->addFinishPlayListern(this);
    tool->addFinishSpeechListern(this);
    tool->addStopRecordListern(this);
    tool->addReConnectListern(this);
    tool->addLoginListern(this);
    tool->addRecordVoiceListern(this);

    const int appId = gx::Settings::instance().getIntegerForKey(kAppIdKey, 0);
    // Going through unsigned avoids sign extension: a stored -1 becomes 4294967295 even where long
    // has 64 bits.
    tool->initSDK(static_cast<unsigned long>(static_cast<unsigned>(appId)),
                  gx::FileUtils::instance().getWritablePath(), false);

    CGlobalUnits* g = CGlobalUnits::getInstance();
    tool->cpLogin(g->m_UserData.szNickName, std::to_string(g->m_UserData.dwUserID));
}

void YYVoiceManager::update(float) { sdk()->dispatchMsg(); }

// Must be followed by stopRecord or CancelRecord, which resume the sound and remove the indicator.
void YYVoiceManager::startRecord(int target) {
    CGlobalUnits::getInstance()->PauseSoundAndMusic();
    // Numbers start at 1, which leaves 0 free for "no recording"; the count also names the latest
    // recording for CancelRecord.
    ++m_nRecordCount;
    Luyining();

    char path[1024];
    std::snprintf(path, sizeof path, "%s%lld.amr", gx::FileUtils::instance().getWritablePath().c_str(),
                  static_cast<long long>(gx::clock().milliseconds()));

    _voiceInfo info;
    info.nRecordID = m_nRecordCount;
    info.nTarget = target;
    info.strFilePath = path;
    // Filed before the SDK starts, since its reports are matched only through this map.
    m_RecordMap.emplace(m_nRecordCount, info);

    sdk()->startRecord(path, 0, std::to_string(m_nRecordCount));
}

// Keeps the map entry: the message is uploaded later, when the SDK reports the end of the
// recording.
void YYVoiceManager::stopRecord() {
    CGlobalUnits::getInstance()->ResumeSoundAndMusic();
    removeIndicator();
    sdk()->stopRecord();
}

void YYVoiceManager::CancelRecord() {
    CGlobalUnits::getInstance()->ResumeSoundAndMusic();
    removeIndicator();
    auto it = m_RecordMap.find(m_nRecordCount);
    if (it != m_RecordMap.end()) {
        // Erased before the stop, so the resulting report finds nothing to send. Called after
        // stopRecord, this also drops the latest message if its upload report is still to come.
        m_RecordMap.erase(it);
        sdk()->stopRecord();
    }
}

bool YYVoiceManager::isVoiceServiceAddress(const std::string& address) {
    const std::string prefix =
        gx::Settings::instance().getStringForKey(kVoiceAddressKey, kDefaultVoiceAddress);
    // An empty prefix would match every address. The length test also guarantees that `rest` below
    // is not empty.
    if (prefix.empty() || address.size() <= prefix.size() || address.size() > kMaxAddressLength) return false;
    if (address.compare(0, prefix.size(), prefix) != 0) return false;
    const std::string rest = address.substr(prefix.size());
    // Dots and slashes are allowed characters, so climbing needs its own test. After the prefix,
    // "a/1.amr" passes, while "../x", "/x" and "x?y=1" are refused.
    if (rest.find("..") != std::string::npos || rest.front() == '/') return false;
    for (char c : rest)
        if (!isAddressChar(c)) return false;
    return true;
}

bool YYVoiceManager::playRecord(std::string address) {
    if (!isVoiceServiceAddress(address)) {
        QMLog::logWarning("voice: refused to fetch an address outside the voice service");
        return false;
    }
    sdk()->playFromUrl(address, "");
    return true;
}

void YYVoiceManager::stopPlay() { sdk()->stopPlay(); }

void YYVoiceManager::onStopRecordListern(YVSDK::RecordStopNotify* notify) {
    if (!notify) return;
    auto it = m_RecordMap.find(recordNumberOf(notify->ext));
    // A cancelled recording may still report its end; it is gone already.
    if (it == m_RecordMap.end()) return;
    // 20 ms is dropped with the error mark; 21 ms goes on to the upload.
    if (notify->time < kMinRecordMs) {
        ShowLuyinError();
        m_RecordMap.erase(it);
        return;
    }
    // Adds one to the full seconds, so the length is never 0: 21 ms gives 1, 1500 ms gives 2 and
    // 3000 ms gives 4. The 64-bit sum cannot wrap for a very large time.
    it->second.nSeconds = static_cast<int>((static_cast<uint64_t>(notify->time) + 1000) / 1000);
    // Passes the same extra text on, so the upload report leads back to this entry.
    sdk()->upLoadFile(it->second.strFilePath, notify->ext);
}

void YYVoiceManager::onUpLoadFileListern(YVSDK::UpLoadFileRespond* respond) {
    if (!respond) return;
    auto it = m_RecordMap.find(recordNumberOf(respond->ext));
    if (it == m_RecordMap.end()) return;
    if (respond->result != 0) {
        // A failed upload ends the message here, without a retry or a notice.
        m_RecordMap.erase(it);
        return;
    }
    it->second.strUrl = respond->fileurl;
    SendVoiceMessage(it->second.nTarget, static_cast<unsigned>(it->second.nSeconds), it->second.strUrl);
}

// Target 0 goes to the table through the game server, any other target to that friend; both calls
// return 0 when nothing was sent.
bool YYVoiceManager::SendVoiceMessage(int target, unsigned seconds, std::string address) {
    CGlobalUnits* g = CGlobalUnits::getInstance();
    int sent = 0;
    if (target != 0) {
        sent = net_plaza::PlazaChat(static_cast<unsigned>(target), CHAT_TYPE_VOICE, address,
                                    static_cast<unsigned short>(seconds));
        g->updateHuihuaTime(static_cast<unsigned>(target), HUIHUA_CHAT);
    } else {
        sent = net_room::sendVoiceMessage(seconds, address);
    }
    if (!sent) return false;

    // After a successful send, the player's own message joins the local history only if this
    // target already has an entry there; the notification then carries the target.
    if (g->m_ChatRecordMap.count(target)) {
        const tagGlobalUserData& me = g->m_UserData;
        g->addChatRecord(target, me.dwUserID, me.szNickName, me.wFaceID, me.dwCustomFaceVer, CHAT_TYPE_VOICE,
                         static_cast<unsigned short>(seconds), address);
        CMessageCenter::getInstance()->Notify(
            CNotification::Create(NOTIFY_KIND_CHAT, 0, nullptr, true, target));
    }
    return true;
}

gx::Sprite* YYVoiceManager::Luyining() {
    // A sprite without a parent is no longer on screen, so it is dropped and a new one is made on
    // the running scene.
    if (m_pLuyinSprite && m_pLuyinSprite->getParent()) return m_pLuyinSprite.get();
    m_pLuyinSprite.reset();
    gx::Scene* scene = gx::Stage::instance().getRunningScene();
    if (!scene) return nullptr;
    gx::Sprite* sprite = gx::Sprite::create(kIndicatorPicture);
    if (!sprite) return nullptr;
    sprite->setPosition(windowCentre());
    scene->addChild(sprite, kPictureZOrder);
    m_pLuyinSprite = sprite;
    return sprite;
}

// Does nothing when no indicator is shown, so stop and cancel may call it at any time.
void YYVoiceManager::removeIndicator() {
    if (m_pLuyinSprite) m_pLuyinSprite->removeFromParent();
    m_pLuyinSprite.reset();
}

void YYVoiceManager::ShowLuyinError() {
    gx::Scene* scene = gx::Stage::instance().getRunningScene();
    if (!scene) return;
    gx::Sprite* mark = gx::Sprite::create(kErrorPicture);
    if (!mark) return;
    mark->setPosition(windowCentre());
    scene->addChild(mark, kPictureZOrder);
    // The mark removes itself after the delay, so no pointer to it is kept.
    mark->runAction(
        gx::Sequence::create(gx::DelayTime::create(kErrorSeconds), gx::RemoveSelf::create(), nullptr));
}
