// A downloaded picture, as the picture cache takes it from the picture service: byte 0 picks the node the
// picture goes on (a sprite, an image widget or a button), whether a spinner waits on it, which service
// it comes from and whether the transfer failed; the rest is the reply's body. Whatever the body, the cache
// shows it, or refuses it leaving no file behind, without a crash, a leak or an overflow. Each input starts
// with an empty cache.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/services/download_image.h"
#include "core/state/global_units.h"
#include "engine/files.h"
#include "engine/http.h"
#include "engine/main_queue.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"
#include "engine/widgets/widget.h"
#include "fuzz/support/table_fuzz.h"

namespace {

constexpr const char* kAddress = "face/fuzz.png";

// The picture service: every transfer answers with the current input's body.
class PictureService : public gx::HttpTransport {
public:
    gx::HttpResponse perform(const gx::HttpRequest& request, const gx::HttpOptions&) override {
        gx::HttpResponse r;
        r.tag = request.tag;
        r.ok = !failed;
        r.status = failed ? 404 : 200;
        r.body = body;
        return r;
    }
    std::string body;
    bool failed = false;
};

PictureService& service() {
    static auto* s = [] {
        qmfuzz::tableProcess("picture", [] {});
        auto shared = std::make_shared<PictureService>();
        gx::HttpClient::instance().setTransport(shared);
        CGlobalUnits::getInstance()->m_BaseConfig.ImgService = "http://127.0.0.1:9/img/";
        CGlobalUnits::getInstance()->m_BaseConfig.UpLoadUrl = "http://127.0.0.1:9/up/";
        return new std::shared_ptr<PictureService>(shared);
    }();
    return **s;
}

gx::Node* makeNode(uint8_t kind) {
    switch (kind % 3) {
    case 0:
        return gx::Sprite::create();
    case 1:
        return gx::ui::ImageView::create();
    default:
        return gx::ui::Button::create();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    PictureService& web = service();
    qmfuzz::FreshTable world(0, 0);
    // The transport reads the body only while a transfer is in flight, and none is now.
    web.body.assign(reinterpret_cast<const char*>(data + 1), size - 1);
    web.failed = (data[0] & 0x40) != 0;
    gx::Node* node = makeNode(data[0]);
    world.scene()->addChild(node);
    CDownloadImage* pictures = CDownloadImage::getInstance();
    pictures->DownloadImage(kAddress, node, (data[0] & 0x10) != 0, (data[0] & 0x20) != 0);
    // Until the cache has its answer; a round that moves nothing would never end the loop.
    while (pictures->pendingCount() > 0 || gx::HttpClient::instance().inFlight() > 0)
        if (qmfuzz::answerQueuedRequests() + gx::runPostedTasks() == 0) break;
    node->removeFromParent();
    // The next input starts with an empty cache.
    gx::FileUtils::instance().removeFile(CDownloadImage::cacheFilePath(kAddress));
    gx::TextureCache::instance().clear();
    return 0;
}
