#pragma once
// A stand-in for the voice SDK and its native wrapper: recording to a file, uploading it to a voice
// service, playing a message from its address, and logging in. Like the real SDK it works on its own
// thread and reports through listener interfaces; the reports wait in a queue until the main thread calls
// YVTool::dispatchMsg() (once per frame), which runs them there.
//
// The "service" is in memory: an upload gives the file an address, and playing that address plays it.
// Tests script recording lengths and upload results through YVTool::service().
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace YVSDK {

struct RecordStopNotify {
    uint32_t time = 0; // length in milliseconds
    std::string strfilepath;
    std::string ext; // the extra text given to startRecord
};

struct UpLoadFileRespond {
    int result = 0; // 0 success
    std::string msg;
    std::string fileurl; // the uploaded file's address (the voice key)
    std::string ext;
};

struct DownLoadFileRespond {
    int result = 0;
    std::string msg;
    std::string filename;
    std::string ext;
};

struct StartPlayVoiceRespond {
    int result = 0; // 0 played to the end
    std::string describe;
    std::string ext;
};

struct SpeechStopRespond {
    int err_id = 0;
    std::string err_msg;
    std::string result;
    std::string ext;
};

struct ReconnectionNotify {
    uint32_t userid = 0;
};

struct CPLoginResponce {
    int result = 0; // 0 logged in
    std::string msg;
    uint32_t userid = 0;
};

struct RecordVoiceNotify {
    uint32_t volume = 0;
    std::string ext;
};

namespace YVListern {
struct YVDownLoadFileListern {
    virtual ~YVDownLoadFileListern() = default;
    virtual void onDownLoadFileListern(DownLoadFileRespond*) = 0;
};
struct YVUpLoadFileListern {
    virtual ~YVUpLoadFileListern() = default;
    virtual void onUpLoadFileListern(UpLoadFileRespond*) = 0;
};
struct YVFinishPlayListern {
    virtual ~YVFinishPlayListern() = default;
    virtual void onFinishPlayListern(StartPlayVoiceRespond*) = 0;
};
struct YVFinishSpeechListern {
    virtual ~YVFinishSpeechListern() = default;
    virtual void onFinishSpeechListern(SpeechStopRespond*) = 0;
};
struct YVStopRecordListern {
    virtual ~YVStopRecordListern() = default;
    virtual void onStopRecordListern(RecordStopNotify*) = 0;
};
struct YVReConnectListern {
    virtual ~YVReConnectListern() = default;
    virtual void onReConnectListern(ReconnectionNotify*) = 0;
};
struct YVLoginListern {
    virtual ~YVLoginListern() = default;
    virtual void onLoginListern(CPLoginResponce*) = 0;
};
struct YVRecordVoiceListern {
    virtual ~YVRecordVoiceListern() = default;
    virtual void onRecordVoiceListern(RecordVoiceNotify*) = 0;
};
} // namespace YVListern

// The in-memory voice service behind the stand-in; its state is shared with the SDK's thread.
class VoiceService {
public:
    // The next recording reports this many milliseconds (else the real time between start and stop).
    void setNextRecordLength(uint32_t milliseconds);
    // The next upload fails with this result code.
    void failNextUpload(int result);
    // Addresses played, in order, and the number of stopPlay calls.
    std::vector<std::string> played() const;
    int stopCount() const;
    bool loggedIn() const;
    std::string loginName() const;
    // Whether an address was given by an upload.
    bool hasAddress(const std::string& url) const;

private:
    friend class YVTool;
    mutable std::mutex mutex_;
    int64_t nextLength_ = -1;
    int nextUploadFailure_ = 0;
    std::vector<std::string> played_;
    int stops_ = 0;
    bool loggedIn_ = false;
    std::string loginName_;
    std::map<std::string, std::string> files_; // address -> contents
    int uploads_ = 0;
};

class YVTool {
public:
    static YVTool* getInstance();
    ~YVTool();

    void initSDK(unsigned long appId, const std::string& tempPath, bool isTest);
    void cpLogin(const std::string& nickname, const std::string& uid);

    void addDownLoadFileListern(YVListern::YVDownLoadFileListern* l);
    void addUpLoadFileListern(YVListern::YVUpLoadFileListern* l);
    void addFinishPlayListern(YVListern::YVFinishPlayListern* l);
    void addFinishSpeechListern(YVListern::YVFinishSpeechListern* l);
    void addStopRecordListern(YVListern::YVStopRecordListern* l);
    void addReConnectListern(YVListern::YVReConnectListern* l);
    void addLoginListern(YVListern::YVLoginListern* l);
    void addRecordVoiceListern(YVListern::YVRecordVoiceListern* l);
    // Removes a listener from every list it is in.
    void removeListern(const void* l);

    // Starts recording into savePath; ext comes back with the stop-record report. False while another
    // recording runs.
    bool startRecord(const std::string& savePath, int speech, const std::string& ext);
    void stopRecord();
    void upLoadFile(const std::string& path, const std::string& ext);
    // Fetches an uploaded message into a file; the download listeners hear the outcome.
    void downLoadFile(const std::string& url, const std::string& savePath, const std::string& ext);
    void playFromUrl(const std::string& url, const std::string& ext);
    void stopPlay();

    // Main thread: runs the reports queued so far; returns how many ran.
    int dispatchMsg();
    // Waits (bounded, real time) until the SDK's thread has nothing left to do; for tests.
    bool waitIdle(double limitSeconds = 5.0);

    VoiceService& service() { return service_; }
    bool initialised() const { return initialised_; }
    const std::string& folder() const { return folder_; }

private:
    YVTool();
    void submit(std::function<void()> work);     // runs on the SDK's thread
    void report(std::function<void()> callback); // queued for dispatchMsg
    void workerLoop();

    VoiceService service_;
    bool initialised_ = false;
    std::string folder_;

    // Listener lists: touched on the main thread only.
    std::vector<YVListern::YVDownLoadFileListern*> downLoad_;
    std::vector<YVListern::YVUpLoadFileListern*> upLoad_;
    std::vector<YVListern::YVFinishPlayListern*> finishPlay_;
    std::vector<YVListern::YVFinishSpeechListern*> finishSpeech_;
    std::vector<YVListern::YVStopRecordListern*> stopRecord_;
    std::vector<YVListern::YVReConnectListern*> reConnect_;
    std::vector<YVListern::YVLoginListern*> login_;
    std::vector<YVListern::YVRecordVoiceListern*> recordVoice_;

    // The recording in progress (main thread).
    bool recording_ = false;
    std::string recordPath_;
    std::string recordExt_;
    int64_t recordStartMs_ = 0;

    std::mutex workMutex_;
    std::condition_variable workCv_;
    std::deque<std::function<void()>> work_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;

    std::mutex reportMutex_;
    std::vector<std::function<void()>> reports_;
};

} // namespace YVSDK
