#include "core/services/download_image.h"

#include <cerrno>
#include <cstdlib>

#include "core/state/global_units.h"
#include "core/util/md5.h"
#include "core/util/node_search.h"
#include "core/util/qm_log.h"
#include "engine/actions.h"
#include "engine/files.h"
#include "engine/image.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/stage.h"
#include "engine/texture_cache.h"
#include "engine/widgets/widget.h"

namespace {

constexpr const char* kSpinnerPicture = "vekui/loading.png";

// A cached picture sets no disabled picture on a button; a fresh download does.
void showPicture(gx::Node* node, const std::string& file, bool fresh) {
    if (auto* button = dynamic_cast<gx::ui::Button*>(node)) {
        button->loadTextureNormal(file);
        button->loadTexturePressed(file);
        if (fresh) button->loadTextureDisabled(file);
    } else if (auto* image = dynamic_cast<gx::ui::ImageView*>(node)) {
        image->loadTexture(file);
    } else if (auto* sprite = dynamic_cast<gx::Sprite*>(node)) {
        sprite->setTexture(file);
    }
}

void addSpinner(gx::Node* node) {
    gx::ui::ImageView* spinner = gx::ui::ImageView::create(kSpinnerPicture);
    if (!spinner) return;
    spinner->setTag(CDownloadImage::kSpinnerTag);
    const gx::Size& size = node->getContentSize();
    spinner->setPosition(gx::Vec2(size.width * 0.5f, size.height * 0.5f));
    node->addChild(spinner);
    // Gone after 4 s whether or not the picture came.
    spinner->runAction(gx::Sequence::create(gx::Repeat::create(gx::RotateBy::create(2.f, 360.f), 2),
                                            gx::RemoveSelf::create()));
}

} // namespace

std::string CDownloadImage::cacheFilePath(const std::string& address) {
    std::string key;
    md5Value(address, key);
    return gx::FileUtils::instance().getWritablePath() + key + ".png";
}

void CDownloadImage::DownloadImage(const char* address, gx::Node* node, bool spinner, bool uploaded) {
    if (!address || !node) return;
    std::string key;
    md5Value(address, key);
    gx::FileUtils& files = gx::FileUtils::instance();
    const std::string file = files.getWritablePath() + key + ".png";
    if (files.isFileExist(file)) {
        showPicture(node, file, false);
        return;
    }

    const int number = ++m_nLastRequest;
    m_PendingMap[number] = tagImgDownload{key, node};
    node->setTag(number);
    if (spinner) addSpinner(node);

    const tagBaseConfigValues& config = Singleton<CGlobalUnits>::getInstance()->m_BaseConfig;
    gx::HttpRequest request;
    request.method = gx::HttpRequest::Method::Get;
    request.url = (uploaded ? config.UpLoadUrl : config.ImgService) + address;
    request.tag = std::to_string(number);
    request.maxBodyBytes = kMaxPictureBytes;
    retain();
    request.onComplete = [this](const gx::HttpResponse& response) {
        onHttpRequestCompleted(&gx::HttpClient::instance(), response);
        release();
    };
    gx::HttpClient::instance().send(std::move(request));
}

void CDownloadImage::onHttpRequestCompleted(gx::HttpClient*, const gx::HttpResponse& response) {
    errno = 0;
    char* end = nullptr;
    const long number = std::strtol(response.tag.c_str(), &end, 10);
    if (response.tag.empty() || *end != '\0' || errno != 0) return;
    auto it = m_PendingMap.find(static_cast<int>(number));
    if (it == m_PendingMap.end() || it->first != number) return;
    const std::string key = it->second.key;
    m_PendingMap.erase(it);

    if (!response.ok) return;
    if (response.body.size() > kMaxPictureBytes) {
        QMLog::logWarning("picture of %zu bytes refused", response.body.size());
        return;
    }
    gx::Image image;
    if (!gx::decodeImage(response.body.data(), response.body.size(), &image)) {
        QMLog::logWarning("downloaded picture %s is not a picture", key.c_str());
        return;
    }
    const std::string file = gx::FileUtils::instance().getWritablePath() + key + ".png";
    if (!gx::saveImagePng(image, file)) {
        QMLog::logWarning("could not cache picture %s", key.c_str());
        return;
    }
    gx::TextureCache::instance().addPicture(
        file, gx::Size(static_cast<float>(image.width), static_cast<float>(image.height)));

    gx::Scene* scene = gx::Stage::instance().getRunningScene();
    gx::Node* node = TLSeekNodeByTag(scene, static_cast<int>(number));
    if (!node) return;
    showPicture(node, file, true);
    node->setVisible(true);
    node->removeChildByTag(kSpinnerTag);
}
