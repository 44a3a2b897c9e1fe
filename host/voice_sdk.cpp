#include "host/voice_sdk.h"

#include "engine/files.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace YVSDK {
namespace {

int64_t nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

template <class L> void addUnique(std::vector<L*>& list, L* l) {
    if (l && std::find(list.begin(), list.end(), l) == list.end()) list.push_back(l);
}

template <class L> void removeFrom(std::vector<L*>& list, const void* l) {
    list.erase(
        std::remove_if(list.begin(), list.end(), [l](L* x) { return static_cast<const void*>(x) == l; }),
        list.end());
}

// Calls every listener of a list with a copy of the report; a listener removed meanwhile is skipped.
template <class L, class R, class F> void notifyAll(const std::vector<L*>& list, R report, F call) {
    const std::vector<L*> snapshot = list;
    for (L* l : snapshot)
        if (std::find(list.begin(), list.end(), l) != list.end()) call(l, &report);
}

} // namespace

void VoiceService::setNextRecordLength(uint32_t milliseconds) {
    std::lock_guard<std::mutex> lock(mutex_);
    nextLength_ = milliseconds;
}

void VoiceService::failNextUpload(int result) {
    std::lock_guard<std::mutex> lock(mutex_);
    nextUploadFailure_ = result;
}

std::vector<std::string> VoiceService::played() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return played_;
}

int VoiceService::stopCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return stops_;
}

bool VoiceService::loggedIn() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return loggedIn_;
}

std::string VoiceService::loginName() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return loginName_;
}

bool VoiceService::hasAddress(const std::string& url) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return files_.count(url) != 0;
}

YVTool* YVTool::getInstance() {
    static YVTool tool;
    return &tool;
}

YVTool::YVTool() : worker_([this] { workerLoop(); }) {}

YVTool::~YVTool() {
    {
        std::lock_guard<std::mutex> lock(workMutex_);
        stopping_ = true;
    }
    workCv_.notify_all();
    worker_.join();
}

void YVTool::workerLoop() {
    // The lock is held from the moment the thread says it is idle until it waits again (the wait lets go
    // of it): a caller that waited for it to be idle goes on only once the thread is at rest.
    std::unique_lock<std::mutex> lock(workMutex_);
    for (;;) {
        workCv_.wait(lock, [this] { return stopping_ || !work_.empty(); });
        if (stopping_) return;
        {
            std::function<void()> job = std::move(work_.front());
            work_.pop_front();
            busy_ = true;
            lock.unlock();
            job();
            // What the job holds goes before the thread counts as idle.
        }
        lock.lock();
        busy_ = false;
        workCv_.notify_all();
    }
}

void YVTool::submit(std::function<void()> work) {
    {
        std::lock_guard<std::mutex> lock(workMutex_);
        work_.push_back(std::move(work));
    }
    workCv_.notify_all();
}

void YVTool::report(std::function<void()> callback) {
    std::lock_guard<std::mutex> lock(reportMutex_);
    reports_.push_back(std::move(callback));
}

int YVTool::dispatchMsg() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(reportMutex_);
        batch.swap(reports_);
    }
    for (auto& r : batch)
        r();
    return static_cast<int>(batch.size());
}

bool YVTool::waitIdle(double limitSeconds) {
    std::unique_lock<std::mutex> lock(workMutex_);
    return workCv_.wait_for(lock, std::chrono::duration<double>(limitSeconds),
                            [this] { return work_.empty() && !busy_; });
}

void YVTool::initSDK(unsigned long, const std::string& tempPath, bool) {
    initialised_ = true;
    folder_ = tempPath;
}

void YVTool::cpLogin(const std::string& nickname, const std::string& uid) {
    submit([this, nickname, uid] {
        {
            std::lock_guard<std::mutex> lock(service_.mutex_);
            service_.loggedIn_ = true;
            service_.loginName_ = nickname;
        }
        CPLoginResponce r;
        r.result = 0;
        r.userid = static_cast<uint32_t>(std::strtoul(uid.c_str(), nullptr, 10));
        report([this, r] { notifyAll(login_, r, [](auto* l, auto* p) { l->onLoginListern(p); }); });
    });
}

void YVTool::addDownLoadFileListern(YVListern::YVDownLoadFileListern* l) { addUnique(downLoad_, l); }
void YVTool::addUpLoadFileListern(YVListern::YVUpLoadFileListern* l) { addUnique(upLoad_, l); }
void YVTool::addFinishPlayListern(YVListern::YVFinishPlayListern* l) { addUnique(finishPlay_, l); }
void YVTool::addFinishSpeechListern(YVListern::YVFinishSpeechListern* l) { addUnique(finishSpeech_, l); }
void YVTool::addStopRecordListern(YVListern::YVStopRecordListern* l) { addUnique(stopRecord_, l); }
void YVTool::addReConnectListern(YVListern::YVReConnectListern* l) { addUnique(reConnect_, l); }
void YVTool::addLoginListern(YVListern::YVLoginListern* l) { addUnique(login_, l); }
void YVTool::addRecordVoiceListern(YVListern::YVRecordVoiceListern* l) { addUnique(recordVoice_, l); }

void YVTool::removeListern(const void* l) {
    removeFrom(downLoad_, l);
    removeFrom(upLoad_, l);
    removeFrom(finishPlay_, l);
    removeFrom(finishSpeech_, l);
    removeFrom(stopRecord_, l);
    removeFrom(reConnect_, l);
    removeFrom(login_, l);
    removeFrom(recordVoice_, l);
}

bool YVTool::startRecord(const std::string& savePath, int, const std::string& ext) {
    if (recording_) return false;
    recording_ = true;
    recordPath_ = savePath;
    recordExt_ = ext;
    recordStartMs_ = nowMs();
    return true;
}

void YVTool::stopRecord() {
    if (!recording_) return;
    recording_ = false;
    const int64_t elapsed = nowMs() - recordStartMs_;
    submit([this, path = recordPath_, ext = recordExt_, elapsed] {
        uint32_t length;
        {
            std::lock_guard<std::mutex> lock(service_.mutex_);
            length = static_cast<uint32_t>(service_.nextLength_ >= 0 ? service_.nextLength_ : elapsed);
            service_.nextLength_ = -1;
        }
        // The file stands for the recorded sound: our own small format, its length inside.
        gx::FileUtils::instance().writeStringToFile("QMVOICE " + std::to_string(length) + "\n", path);
        RecordStopNotify r;
        r.time = length;
        r.strfilepath = path;
        r.ext = ext;
        report([this, r] { notifyAll(stopRecord_, r, [](auto* l, auto* p) { l->onStopRecordListern(p); }); });
    });
}

void YVTool::upLoadFile(const std::string& path, const std::string& ext) {
    submit([this, path, ext] {
        UpLoadFileRespond r;
        r.ext = ext;
        auto contents = gx::FileUtils::instance().getContents(path);
        {
            std::lock_guard<std::mutex> lock(service_.mutex_);
            if (service_.nextUploadFailure_ != 0) {
                r.result = service_.nextUploadFailure_;
                r.msg = "upload refused";
                service_.nextUploadFailure_ = 0;
            } else if (!contents) {
                r.result = 1;
                r.msg = "no such file";
            } else {
                r.fileurl = "http://voice.local/" + std::to_string(++service_.uploads_) + ".amr";
                service_.files_[r.fileurl] = *contents;
            }
        }
        report([this, r] { notifyAll(upLoad_, r, [](auto* l, auto* p) { l->onUpLoadFileListern(p); }); });
    });
}

void YVTool::downLoadFile(const std::string& url, const std::string& savePath, const std::string& ext) {
    submit([this, url, savePath, ext] {
        DownLoadFileRespond r;
        r.ext = ext;
        std::string contents;
        bool known;
        {
            std::lock_guard<std::mutex> lock(service_.mutex_);
            auto it = service_.files_.find(url);
            known = it != service_.files_.end();
            if (known) contents = it->second;
        }
        if (!known) {
            r.result = 1;
            r.msg = "no such voice";
        } else if (!gx::FileUtils::instance().writeStringToFile(contents, savePath)) {
            r.result = 2;
            r.msg = "cannot write the file";
        } else {
            r.filename = savePath;
        }
        report([this, r] { notifyAll(downLoad_, r, [](auto* l, auto* p) { l->onDownLoadFileListern(p); }); });
    });
}

void YVTool::playFromUrl(const std::string& url, const std::string& ext) {
    submit([this, url, ext] {
        StartPlayVoiceRespond r;
        r.ext = ext;
        {
            std::lock_guard<std::mutex> lock(service_.mutex_);
            if (service_.files_.count(url)) {
                service_.played_.push_back(url);
            } else {
                r.result = 1;
                r.describe = "no such voice";
            }
        }
        report([this, r] { notifyAll(finishPlay_, r, [](auto* l, auto* p) { l->onFinishPlayListern(p); }); });
    });
}

void YVTool::stopPlay() {
    submit([this] {
        std::lock_guard<std::mutex> lock(service_.mutex_);
        ++service_.stops_;
    });
}

} // namespace YVSDK
