// Web API reply bodies, as the global state reads them: the first byte picks the request id among the
// replies it handles, the rest is the body. Whatever the body, the state takes it or refuses it without a
// crash, a leak or an overflow, and the match reminder can walk what was stored.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/state/global_units.h"
#include "core/state/message_center.h"
#include "engine/files.h"
#include "engine/files_log.h"
#include "engine/json.h"

namespace {

constexpr int kReplies[] = {0, 3, 4, 5, 19, 23, 25, 27, 29, 32};

CGlobalUnits* state() {
    static CGlobalUnits* s = [] {
        char pattern[] = "/tmp/qm_fuzz_web_XXXXXX";
        if (!mkdtemp(pattern)) std::abort();
        gx::FileUtils::instance().setWritablePath(std::string(pattern) + "/");
        gx::setLogSink([](const std::string&) {});
        return CGlobalUnits::getInstance();
    }();
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    CGlobalUnits* g = state();
    const int id = kReplies[data[0] % (sizeof kReplies / sizeof kReplies[0])];
    g->m_bTestFlag = (data[0] & 0x80) != 0;
    auto tree = gx::JsonDocument::parse(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    if (!tree) return 0;
    CMessageCenter::getInstance()->Notify(
        CNotification::CreateOwned<gx::JsonDocument>(NOTIFY_KIND_HTTP, id, tree.release()));
    g->NotifyEnterMatch(0.f);
    return 0;
}
