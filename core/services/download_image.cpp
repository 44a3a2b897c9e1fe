/*
 * Serves a picture from a file in the writable folder when that file passes a check, and otherwise
 * sends an HTTP request whose reply writes the file and fills the node. DownloadImage and
 * onHttpRequestCompleted are joined by a request number, which is at once the key in m_PendingMap,
 * the tag of the node and the tag of the request. Both paths end in showPicture, which gets a file
 * name and never the downloaded bytes. m_UsableFiles, filled by the check and by a finished
 * download, spares later calls from decoding the same file again.
 */
#include "core/services/download_image.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>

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
    // The first matching type decides how the picture is set; a node that is none of the three is
    // left as it is.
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
    // The fixed tag lets the completed download remove the spinner before its own timer does.
    spinner->setTag(CDownloadImage::kSpinnerTag);
    const gx::Size& size = node->getContentSize();
    // Half of each side is the middle of the node: a 200 by 100 node gets its spinner at (100,
    // 50).
    spinner->setPosition(gx::Vec2(size.width * 0.5f, size.height * 0.5f));
    node->addChild(spinner);
    // Gone after 4 s whether or not the picture came.
    spinner->runAction(gx::Sequence::create(gx::Repeat::create(gx::RotateBy::create(2.f, 360.f), 2),
                                            gx::RemoveSelf::create()));
}

} // namespace

// Builds the same name as DownloadImage and onHttpRequestCompleted do; the three must stay in step
// or a stored picture is not found again.
std::string CDownloadImage::cacheFilePath(const std::string& address) {
    std::string key;
    md5Value(address, key);
    return gx::FileUtils::instance().getWritablePath() + key + ".png";
}

namespace {

// A template because FileVersion is private to CDownloadImage: this free function cannot name the
// type, so the members pass it in.
template <class Version> Version versionOf(const struct stat& st) {
    Version v;
    v.inode = static_cast<unsigned long long>(st.st_ino);
    v.size = static_cast<unsigned long long>(st.st_size);
    // Seconds are widened to 64 bits before the multiplication. A change time of 2 s and 5 ns
    // becomes 2000000005.
    v.changedNs = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    return v;
}

} // namespace

void CDownloadImage::rememberUsable(const std::string& file) {
    struct stat st;
    // lstat looks at the name itself, so a symbolic link is not recorded. When nothing is
    // recorded, the next show simply decodes the file.
    if (::lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        m_UsableFiles[file] = versionOf<FileVersion>(st);
}

// Returns true by one of two ways: the file still has the version remembered for it, or its bytes
// are read and decode now. Every false return also drops the remembered version, so a stale entry
// cannot vouch for a later file.
bool CDownloadImage::usableCachedFile(const std::string& file, const std::string& address) {
    struct stat st;
    if (::lstat(file.c_str(), &st) != 0) {
        m_UsableFiles.erase(file);
        return false;
    }
    if (S_ISREG(st.st_mode)) {
        const auto known = m_UsableFiles.find(file);
        // Inode, size and change time must all match; a replaced or rewritten file falls through
        // to the full check.
        if (known != m_UsableFiles.end() && known->second == versionOf<FileVersion>(st)) return true;
    }
    // No more is read of a cached file than a download may bring: a larger one is not one the cache wrote.
    std::string bytes;
    int error = 0;
    const gx::OwnFile found = gx::readOwnFile(file, kMaxPictureBytes, &bytes, &error);
    // Nothing is set aside in these two cases; the caller just goes on to download.
    if (found == gx::OwnFile::Missing || found == gx::OwnFile::Unavailable) {
        m_UsableFiles.erase(file);
        return false;
    }
    std::string why;
    if (found == gx::OwnFile::Open) {
        gx::Image image;
        if (gx::decodeImage(bytes.data(), bytes.size(), &image)) {
            // The version stored is the one taken before the read. If the file changed in between,
            // the next lstat differs from it and the file is decoded again.
            m_UsableFiles[file] = versionOf<FileVersion>(st);
            return true;
        }
        why = "not a whole picture";
    } else if (found == gx::OwnFile::TooLarge) {
        why = "larger than a download may be (" + std::to_string(kMaxPictureBytes) + " bytes)";
    } else if (found == gx::OwnFile::Link) {
        why = "a symbolic link, which is not followed";
    } else if (found == gx::OwnFile::NotRegular) {
        why = "not a file";
    } else {
        why = std::string("unreadable (") + std::strerror(error) + ")";
    }
    m_UsableFiles.erase(file);
    // The file is named by the digest of its address, which the log masks: the address says which it is.
    const std::string aside = gx::setFileAside(file);
    if (aside.empty())
        QMLog::logWarning("picture cache: the file of %s (%s) is %s; fetching it again (it cannot be set aside: "
                          "%s)",
                          address.c_str(), file.c_str(), why.c_str(), std::strerror(errno));
    else
        QMLog::logWarning("picture cache: the file of %s (%s) is %s; set aside as %s, fetching it again",
                          address.c_str(), file.c_str(), why.c_str(), aside.c_str());
    return false;
}

// A usable file is shown before returning and leaves the tag of the node alone. Otherwise the
// node's own tag is overwritten with the request number, so callers cannot rely on a tag they set
// earlier.
void CDownloadImage::DownloadImage(const char* address, gx::Node* node, bool spinner, bool uploaded) {
    if (!address || !node) return;
    std::string key;
    md5Value(address, key);
    const std::string file = gx::FileUtils::instance().getWritablePath() + key + ".png";
    if (usableCachedFile(file, address)) {
        showPicture(node, file, false);
        return;
    }

    // Incremented before use, so the first number is 100000001. Numbers start above kSpinnerTag,
    // which keeps a spinner from being taken for a waiting node.
    const int number = ++m_nLastRequest;
    // Keyed by number and not by picture, so two nodes waiting for the same picture each get their
    // own reply.
    m_PendingMap[number] = tagImgDownload{key, node};
    node->setTag(number);
    if (spinner) addSpinner(node);

    const tagBaseConfigValues& config = Singleton<CGlobalUnits>::getInstance()->m_BaseConfig;
    gx::HttpRequest request;
    request.method = gx::HttpRequest::Method::Get;
    request.url = (uploaded ? config.UpLoadUrl : config.ImgService) + address;
    request.tag = std::to_string(number);
    request.maxBodyBytes = kMaxPictureBytes;
    // Keeps this object alive until the reply. The matching release is the last step of the
    // callback, because nothing may use the object after it.
    retain();
    request.onComplete = [this](const gx::HttpResponse& response) {
        onHttpRequestCompleted(&gx::HttpClient::instance(), response);
        release();
    };
    gx::HttpClient::instance().send(std::move(request));
}

void CDownloadImage::onHttpRequestCompleted(gx::HttpClient*, const gx::HttpResponse& response) {
    // strtol reports an overflow only through errno, which therefore has to be cleared first.
    errno = 0;
    char* end = nullptr;
    const long number = std::strtol(response.tag.c_str(), &end, 10);
    if (response.tag.empty() || *end != '\0' || errno != 0) return;
    auto it = m_PendingMap.find(static_cast<int>(number));
    // The lookup narrows the number to int, so the full value is compared again. With a 64-bit
    // long, 4394967297 would narrow to 100000001 and hit a request it does not belong to.
    if (it == m_PendingMap.end() || it->first != number) return;
    // Copied because erasing the entry destroys its key. The entry goes before any check of the
    // reply, so failed downloads do not stay pending and a repeated reply is ignored.
    const std::string key = it->second.key;
    m_PendingMap.erase(it);

    if (!response.ok) return;
    // A body of exactly 8388608 bytes still passes.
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
    // Written under a temporary name and renamed into place, so a crash never leaves half a picture.
    if (!gx::saveImagePng(image, file)) {
        // The node is only ever shown a picture from its file: one that cannot be kept leaves the node as
        // it was, and the next call fetches it again.
        QMLog::logWarning("picture cache: could not keep picture %s; nothing is shown", key.c_str());
        return;
    }
    // Must follow the save, since it records the file as it now stands on disk; the next show then
    // skips the decoding.
    rememberUsable(file);
    gx::TextureCache::instance().addPicture(
        file, gx::Size(static_cast<float>(image.width), static_cast<float>(image.height)));

    gx::Scene* scene = gx::Stage::instance().getRunningScene();
    // A node given a newer request number since then is not found under this one, so a late
    // picture does not replace the one asked for last.
    gx::Node* node = TLSeekNodeByTag(scene, static_cast<int>(number));
    if (!node) return;
    showPicture(node, file, true);
    node->setVisible(true);
    node->removeChildByTag(kSpinnerTag);
}
