// What the host and the voice service hand the client, with any numbers and strings: the host's entry
// points (the payment result, a finished share, a custom face's upload result, an invitation to follow)
// and the voice service's reports on the recordings the client made (stopped, uploaded), with the
// client's own recording calls between them. Records: a kind byte, then what the kind reads (32-bit
// numbers, strings with a length byte). Whatever comes, nothing crashes, an invitation is kept as given
// (first one only), and a report names a recording or changes nothing. Each input starts with no
// invitation, no recording and the payment handler at rest.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "core/services/android_func.h"
#include "core/services/pay_handle.h"
#include "core/services/yy_voice_manager.h"
#include "core/state/global_units.h"
#include "engine/main_queue.h"
#include "fuzz/support/table_fuzz.h"
#include "host/jni.h"
#include "host/voice_sdk.h"

namespace {

class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool more() const { return m_at < m_size; }
    uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    int32_t number() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= uint32_t(byte()) << (8 * i);
        return static_cast<int32_t>(v);
    }
    std::string text() {
        const size_t n = std::min<size_t>(byte(), m_size - m_at);
        std::string s(reinterpret_cast<const char*>(m_data + m_at), n);
        m_at += n;
        return s;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

YVSDK::YVTool* sdk() { return YVSDK::YVTool::getInstance(); }

// The voice service's thread finishes what was asked before its reports are run, and what the reports
// ask of it in turn, so that they come at the same step on every run and the thread never runs beside
// the input's own code.
void settle() {
    for (;;) {
        sdk()->waitIdle();
        if (sdk()->dispatchMsg() + gx::runPostedTasks() == 0) break;
    }
}

// A recording's number as its reports carry it, or any text.
std::string extOf(Bytes& in, YYVoiceManager* voice) {
    const uint8_t pick = in.byte();
    if (pick & 1) return in.text();
    return std::to_string(voice->recordCount() - (pick >> 1) % 3);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qmfuzz::tableProcess("host_calls", [] {
        CAndroidFunc::registerEntryPoints();
        PayHandle::registerEntryPoint();
        YYVoiceManager::getInstance();
        settle();
    });
    qmfuzz::FreshTable world(0, 0);
    CGlobalUnits* g = CGlobalUnits::getInstance();
    YYVoiceManager* voice = YYVoiceManager::getInstance();
    JNIEnv* env = host::jni::env();
    Bytes in(data, size);
    std::optional<int> firstInvite; // the first invitation to a server other than 0
    while (in.more()) {
        const uint8_t kind = in.byte();
        switch (kind % 9) {
        case 0:
            Java_app_JaveToC_payCallback(env, nullptr, in.number());
            break;
        case 1:
            g->m_bShareRewardPending = (kind & 0x10) != 0;
            Java_app_JaveToC_shareSuccess(env, nullptr);
            break;
        case 2: {
            const int result = in.number(), face = in.number();
            Java_app_JaveToC_CustomFaceCallback(env, nullptr, result, face, in.number());
            break;
        }
        case 3: {
            const int server = in.number(), table = in.number(), chair = in.number();
            const bool none = (kind & 0x10) != 0; // a null string reference
            host::jni::StringRef key(in.text());
            Java_app_JaveToC_SaveInviteData(env, nullptr, server, table, chair, none ? nullptr : key.ref);
            gx::runPostedTasks();
            if (!firstInvite && server != 0) firstInvite = server;
            // The first invitation stays until it is followed.
            if (firstInvite && g->m_nInviteServerID != *firstInvite) std::abort();
            break;
        }
        case 4:
            voice->startRecord(in.number());
            break;
        case 5:
            sdk()->service().setNextRecordLength(static_cast<uint32_t>(in.number()));
            if (kind & 0x10) sdk()->service().failNextUpload(in.number());
            voice->stopRecord();
            break;
        case 6: {
            YVSDK::RecordStopNotify stop;
            stop.time = static_cast<uint32_t>(in.number());
            stop.strfilepath = in.text();
            stop.ext = extOf(in, voice);
            voice->onStopRecordListern(&stop);
            break;
        }
        case 7: {
            YVSDK::UpLoadFileRespond upload;
            upload.result = in.number();
            upload.msg = in.text();
            upload.fileurl = in.text();
            upload.ext = extOf(in, voice);
            voice->onUpLoadFileListern(&upload);
            break;
        }
        default:
            switch ((kind >> 4) % 3) {
            case 0:
                voice->playRecord(in.text());
                break;
            case 1:
                // A cancel stops the service's recording, which then reports its length: scripted, as
                // the real time between start and stop would change the run with the machine's load.
                sdk()->service().setNextRecordLength(static_cast<uint32_t>(in.number()));
                voice->CancelRecord();
                break;
            default:
                voice->stopPlay();
                break;
            }
            break;
        }
        settle();
        world.step(kind & 0x20 ? 1.f : 1.f / 60);
    }

    // What the input left: no invitation, no recording, the sound back on.
    sdk()->service().setNextRecordLength(0);
    sdk()->stopRecord();
    settle();
    while (!voice->recordings().empty()) {
        YVSDK::UpLoadFileRespond gone;
        gone.result = 1;
        gone.ext = std::to_string(voice->recordings().begin()->first);
        voice->onUpLoadFileListern(&gone);
    }
    g->ClearInviteData(true, true);
    g->m_bShareRewardPending = false;
    g->ResumeSoundAndMusic();
    g->m_UserData = {};
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(qmfuzz::scratchFolder("host_calls"), ec))
        if (entry.path().extension() == ".amr") std::filesystem::remove(entry.path(), ec);
    return 0;
}
