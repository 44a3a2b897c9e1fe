// The remote configuration file, as the login screen reads it once fetched: the input is the reply's body.
// Whatever it holds, the screen takes the web API's address from it and asks for the base configuration,
// or tells the player the file is broken, without a crash, a leak or an overflow. Each input meets a fresh
// screen and a fresh web API address.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/services/http_request.h"
#include "engine/http.h"
#include "engine/main_queue.h"
#include "fuzz/support/table_fuzz.h"
#include "lobby/dialogs/dialog_layer.h"
#include "lobby/logon_scene.h"

namespace {

void setUpOnce() {
    qmfuzz::tableProcess("remote_config", [] { RegisterCommonDialogs(); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setUpOnce();
    qmfuzz::FreshTable world(0, 0);
    CHTTPRequest::getInstance()->setHomeUrl("http://127.0.0.1:9");
    // The screen is not put on the stage: entering it would start the fetch and the picture clean-up.
    auto* screen = new LogonScene();
    gx::HttpResponse reply;
    reply.ok = true;
    reply.status = 200;
    reply.tag = LogonScene::kRequestTag;
    reply.body.assign(reinterpret_cast<const char*>(data), size);
    screen->requestWebUrlCompleted(&gx::HttpClient::instance(), reply);
    // The base configuration request it may send fails at once; its answer reaches the screen.
    while (gx::HttpClient::instance().inFlight() > 0) {
        qmfuzz::answerQueuedRequests();
        gx::runPostedTasks();
    }
    gx::runPostedTasks();
    screen->release();
    gx::clearPostedTasks();
    return 0;
}
