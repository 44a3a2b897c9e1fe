#pragma once
// The picture download cache: a picture named by its address on one of the platform's picture services
// is downloaded once, kept as a PNG in the writable folder under the MD5 of the address, and shown on a
// button, an image widget or a sprite, at once when cached, after the transfer otherwise.
//
// The node is found again by its tag when the picture arrives (the tag becomes the request number), so a
// node that has gone, or a scene that has changed, simply shows nothing; the file still stays for the
// next time. Downloads are untrusted: the body is capped, decoded by the engine's image reader with its
// size limits, and written as a fresh PNG through a temporary file, so a broken body never becomes a
// cached file. A cached file is trusted only once it decodes (checked once per run): one cut short, emptied,
// replaced by text, larger than a download may be (set aside unread), unreadable, a folder, a FIFO or a
// symbolic link in its place is set aside (gx::setFileAside, logged with the picture's address) and
// fetched again. A picture that arrives but cannot be kept (a full disk, a folder in the way) is not
// shown: the node keeps what it had, and the next call fetches it again. Main thread only.
#include <map>
#include <string>

#include "core/util/singleton.h"
#include "engine/http.h"
#include "engine/ref.h"

namespace gx {
class Node;
}

struct tagImgDownload {
    std::string key;          // the cache key (MD5 of the address)
    gx::Node* node = nullptr; // for reference only: never touched, the node is found again by its tag
};

class CDownloadImage : public gx::Ref, public Singleton<CDownloadImage> {
public:
    static constexpr int kSpinnerTag = 99999999;
    static constexpr int kFirstRequest = 100000000;
    static constexpr size_t kMaxPictureBytes = 8u * 1024u * 1024u;

    // address is relative to the picture service: "UpLoadUrl" of the base configuration when uploaded is
    // set, "ImgService" otherwise.
    void DownloadImage(const char* address, gx::Node* node, bool spinner, bool uploaded);
    void onHttpRequestCompleted(gx::HttpClient* client, const gx::HttpResponse& response);

    // "<writable folder><MD5 of the address>.png".
    static std::string cacheFilePath(const std::string& address);

    size_t pendingCount() const { return m_PendingMap.size(); }

private:
    friend class Singleton<CDownloadImage>;
    CDownloadImage() = default;

    // Whether the cached file of `address` can be shown; a damaged one is set aside.
    bool usableCachedFile(const std::string& file, const std::string& address);

    std::map<int, tagImgDownload> m_PendingMap;
    int m_nLastRequest = kFirstRequest;
    // Cached files seen to decode (or written) in this run, by what tells one version of the file from
    // another (identity, size, time of change): checked once, not on every show.
    struct FileVersion {
        unsigned long long inode = 0, size = 0;
        long long changedNs = 0;
        bool operator==(const FileVersion&) const = default;
    };
    void rememberUsable(const std::string& file);
    std::map<std::string, FileVersion> m_UsableFiles;
};
