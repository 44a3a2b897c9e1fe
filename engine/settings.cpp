#include "engine/settings.h"

#include "engine/files.h"
#include "engine/files_log.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gx {
namespace {

constexpr const char* kFileName = "settings.json";
constexpr const char* kKeyFileName = "settings.key";
// A new key is written under "settings.key.tmp.XXXXXX" (mkostemp's six letters and digits) before its install.
constexpr const char* kKeyTempInfix = ".tmp.";
constexpr size_t kKeyTempLetters = 6;
constexpr const char* kProtectedField = "protected";
constexpr const char* kProtectedPrefix = "v1:";
constexpr size_t kKeySize = 32;
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;
// The deepest nesting of arrays and objects a settings file may have: the store itself writes two (the
// file's object and a protected value's); a few more leave room for values a later version may keep.
constexpr int kMaxDepth = 8;
// The largest settings file that is read: what the store writes is a few hundred bytes (the volumes, the
// account, a sealed password, the lobby's keys), and a file far above that is no file of its own, which
// would cost its size in memory and its parse at every start.
constexpr size_t kMaxFileBytes = 1u << 20;

// How deeply the arrays and objects of a JSON text nest, counted without parsing it (brackets inside
// strings do not count); a text that does not parse is refused later anyway.
int nestingDepth(const std::string& text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

std::string base64Encode(const std::string& raw) {
    std::string out(4 * ((raw.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(raw.data()), static_cast<int>(raw.size()));
    out.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return out;
}

bool base64Decode(const std::string& text, std::string* raw) {
    if (text.size() % 4 != 0) return false;
    std::string out(text.size() / 4 * 3 + 1, '\0');
    int n =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) return false;
    size_t len = static_cast<size_t>(n);
    // EVP_DecodeBlock counts the padding as zero bytes.
    if (!text.empty() && text.back() == '=') --len;
    if (text.size() >= 2 && text[text.size() - 2] == '=') --len;
    out.resize(len);
    *raw = std::move(out);
    return true;
}

// The key is used only from a regular file of the user's own. One that others may read is closed to them
// first (it is still ours); one that another user owns was not made by this install and is never used.
// *found says what stands at the path (Missing: a key may be made there).
bool readKeyFile(const std::string& path, unsigned char out[kKeySize], OwnFile* found) {
    struct stat st;
    int fd = openOwnFile(path, O_RDONLY, found, 0600, &st);
    if (fd < 0) {
        if (*found != OwnFile::Missing)
            log("settings: the key file %s %s; it is not used", path.c_str(), ownFileFault(*found, errno).c_str());
        return false;
    }
    if (st.st_uid != ::geteuid()) {
        log("settings: the key file %s belongs to another user (uid %u); it is not used", path.c_str(),
            static_cast<unsigned>(st.st_uid));
        ::close(fd);
        return false;
    }
    if ((st.st_mode & 077) != 0) {
        if (::fchmod(fd, 0600) != 0) {
            log("settings: the key file %s is open to others and cannot be closed to them: %s; it is not used",
                path.c_str(), std::strerror(errno));
            ::close(fd);
            return false;
        }
        log("settings: the key file %s was open to others (mode %03o); it is now readable by its owner only",
            path.c_str(), static_cast<unsigned>(st.st_mode & 0777));
    }
    unsigned char buf[kKeySize + 1];
    ssize_t n;
    while ((n = ::read(fd, buf, sizeof buf)) < 0 && errno == EINTR) {
    }
    ::close(fd);
    const bool whole = n == static_cast<ssize_t>(kKeySize);
    if (whole) std::memcpy(out, buf, kKeySize);
    OPENSSL_cleanse(buf, sizeof buf);
    return whole;
}

// What a new key's install found.
enum class KeyMade { Installed, Taken, Failed };

// Writes a fresh key through a 0600 temporary file installed only where no key is, so the key is never
// readable by others, not even for a moment, a half-written key never replaces a whole one, and of two
// clients making one at once the second finds the first's (Taken) rather than replace it.
KeyMade createKeyFile(const std::string& path, unsigned char out[kKeySize]) {
    if (RAND_bytes(out, static_cast<int>(kKeySize)) != 1) return KeyMade::Failed;
    // mkostemp makes it 0600 and never opens what is there already; its name, unlike one built from the
    // process number, has the same length in every process.
    std::string tmp = path + kKeyTempInfix + std::string(kKeyTempLetters, 'X');
    int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) return KeyMade::Failed;
    bool ok = ::write(fd, out, kKeySize) == static_cast<ssize_t>(kKeySize) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok && renameNoReplace(tmp, path) == 0) return KeyMade::Installed;
    const int error = errno;
    ::unlink(tmp.c_str());
    errno = error;
    return ok && error == EEXIST ? KeyMade::Taken : KeyMade::Failed;
}

// Holds the lock on the settings folder that makes the key's check and its making one step for the
// clients sharing the folder: without it one could set aside the key another has just made. Where the
// folder cannot be locked the key is still made only where none is.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder) {
        fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0) return;
        while (::flock(fd_, LOCK_EX) != 0) {
            if (errno != EINTR) {
                ::close(fd_);
                fd_ = -1;
                return;
            }
        }
    }
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_); // the lock goes with the descriptor
    }
    bool held() const { return fd_ >= 0; }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_ = -1;
};

bool isUnfinishedKeyName(const std::string& name) {
    const std::string prefix = std::string(kKeyFileName) + kKeyTempInfix;
    if (name.size() != prefix.size() + kKeyTempLetters || name.compare(0, prefix.size(), prefix) != 0) return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

// A key whose making was cut short (the process killed between its temporary file and the install) leaves
// that file behind for good. Keys are made only under the folder's lock, so one found while the lock is
// held belongs to no client any more; only regular files of the user's own with exactly that name go.
void removeUnfinishedKeys(const std::string& folder) {
    FolderLock lock(folder);
    if (!lock.held()) return;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!isUnfinishedKeyName(name)) continue;
        const std::string path = folder + name;
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
        if (::unlink(path.c_str()) == 0)
            log("settings: removed %s, left by a key that was never installed", path.c_str());
    }
}

bool sealGcm(const unsigned char key[kKeySize], const std::string& aad, const std::string& plain,
             std::string* sealed) {
    unsigned char nonce[kNonceSize];
    if (RAND_bytes(nonce, sizeof nonce) != 1) return false;
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        EVP_CIPHER_CTX_free);
    if (!ctx) return false;
    std::string ct(plain.size() + 16, '\0');
    int len = 0, total = 0;
    unsigned char tag[kTagSize];
    if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1 ||
        EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, key, nonce) != 1 ||
        EVP_EncryptUpdate(ctx.get(), nullptr, &len, reinterpret_cast<const unsigned char*>(aad.data()),
                          static_cast<int>(aad.size())) != 1 ||
        EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(ct.data()), &len,
                          reinterpret_cast<const unsigned char*>(plain.data()),
                          static_cast<int>(plain.size())) != 1)
        return false;
    total = len;
    if (EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(ct.data()) + total, &len) != 1)
        return false;
    total += len;
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag) != 1) return false;
    ct.resize(static_cast<size_t>(total));
    *sealed = std::string(reinterpret_cast<char*>(nonce), kNonceSize) + ct +
              std::string(reinterpret_cast<char*>(tag), kTagSize);
    return true;
}

bool openGcm(const unsigned char key[kKeySize], const std::string& aad, const std::string& sealed,
             std::string* plain) {
    if (sealed.size() < kNonceSize + kTagSize) return false;
    const auto* nonce = reinterpret_cast<const unsigned char*>(sealed.data());
    const std::string ct = sealed.substr(kNonceSize, sealed.size() - kNonceSize - kTagSize);
    unsigned char tag[kTagSize];
    std::memcpy(tag, sealed.data() + sealed.size() - kTagSize, kTagSize);
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        EVP_CIPHER_CTX_free);
    if (!ctx) return false;
    std::string out(ct.size() + 16, '\0');
    int len = 0, total = 0;
    if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1 ||
        EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, key, nonce) != 1 ||
        EVP_DecryptUpdate(ctx.get(), nullptr, &len, reinterpret_cast<const unsigned char*>(aad.data()),
                          static_cast<int>(aad.size())) != 1 ||
        EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &len,
                          reinterpret_cast<const unsigned char*>(ct.data()),
                          static_cast<int>(ct.size())) != 1)
        return false;
    total = len;
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag) != 1) return false;
    if (EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + total, &len) != 1)
        return false;
    total += len;
    out.resize(static_cast<size_t>(total));
    *plain = std::move(out);
    return true;
}

std::mutex& instanceMutex() {
    static std::mutex m;
    return m;
}

std::unique_ptr<Settings>& instanceSlot() {
    static std::unique_ptr<Settings> s;
    return s;
}

struct RunValues {
    std::mutex mutex;
    std::map<std::string, std::string> values;
};

RunValues& runValues() {
    static RunValues r;
    return r;
}

} // namespace

Settings::Settings(const std::string& directory) {
    const std::string dir = absoluteFolder(directory);
    path_ = dir + kFileName;
    keyPath_ = dir + kKeyFileName;
    removeUnfinishedKeys(dir);
    // A link is not followed (what it points to is not the client's to read or replace), a FIFO is never
    // waited on, and a folder in the way would refuse every save: each is set aside as a damaged file is,
    // and so is a file that is there but cannot be read, which a save would otherwise write over.
    std::string text;
    int error = 0;
    const OwnFile found = readOwnFile(path_, kMaxFileBytes, &text, &error, "settings");
    if (found == OwnFile::Missing) {
        status_ = LoadStatus::Missing;
        return;
    }
    if (found == OwnFile::Unavailable) {
        // Nothing is known of the file: it is left as it is, and not written over in this run.
        status_ = LoadStatus::Missing;
        keepOff_ = true;
        log("settings: %s %s; starting from the defaults, and nothing is saved over it in this run",
            path_.c_str(), ownFileFault(found, error).c_str());
        return;
    }
    nlohmann::json parsed;
    std::string why;
    if (found == OwnFile::TooLarge) {
        why = "is larger than the " + std::to_string(kMaxFileBytes >> 20) +
              " MiB a settings file may hold, and is not read";
    } else if (found != OwnFile::Open) {
        why = ownFileFault(found, error);
    } else if (text.find('\0') != std::string::npos) {
        // No JSON text holds a NUL byte, and the parser takes one for the end of its input: what follows
        // it would be dropped unseen, and lost at the next save.
        why = "is corrupt";
    } else if (nestingDepth(text) > kMaxDepth) {
        // Nothing the store writes nests this deep, and a deep file costs every later save the square of
        // its depth in indentation.
        why = "is corrupt (nested deeper than " + std::to_string(kMaxDepth) + " levels)";
    } else {
        parsed = nlohmann::json::parse(text, nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object()) why = "is corrupt";
    }
    if (!why.empty()) {
        status_ = LoadStatus::Corrupt;
        asideWhy_ = why;
        asidePath_ = setFileAside(path_);
        if (asidePath_.empty()) {
            // What cannot be moved out of the way is not written over either.
            keepOff_ = true;
            log("settings: %s %s; starting from the defaults; it cannot be set aside (%s), and nothing is "
                "saved over it in this run",
                path_.c_str(), why.c_str(), std::strerror(errno));
        } else {
            log("settings: %s %s; set aside as %s, starting from the defaults", path_.c_str(), why.c_str(),
                asidePath_.c_str());
        }
        return;
    }
    values_ = std::move(parsed);
    status_ = LoadStatus::Loaded;
}

Settings& Settings::instance() {
    std::lock_guard<std::mutex> lock(instanceMutex());
    auto& slot = instanceSlot();
    if (!slot) slot = std::make_unique<Settings>(FileUtils::instance().getWritablePath());
    return *slot;
}

void Settings::resetInstance() {
    std::lock_guard<std::mutex> lock(instanceMutex());
    instanceSlot().reset();
}

int Settings::getIntegerForKey(const std::string& key, int defaultValue) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (it->is_number_integer()) {
        const int64_t v = it->get<int64_t>();
        if (v < INT32_MIN || v > INT32_MAX) return defaultValue;
        return static_cast<int>(v);
    }
    if (it->is_number_float()) {
        const double d = it->get<double>();
        if (!(d >= INT32_MIN && d <= INT32_MAX)) return defaultValue;
        return static_cast<int>(d);
    }
    if (it->is_boolean()) return it->get<bool>() ? 1 : 0;
    return defaultValue;
}

float Settings::getFloatForKey(const std::string& key, float defaultValue) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end() || !it->is_number()) return defaultValue;
    return it->get<float>();
}

bool Settings::getBoolForKey(const std::string& key, bool defaultValue) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (it->is_boolean()) return it->get<bool>();
    if (it->is_number_integer()) return it->get<int64_t>() != 0;
    return defaultValue;
}

void Settings::setRunStringForKey(const std::string& key, const std::string& value) {
    RunValues& r = runValues();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.values[key] = value;
}

void Settings::clearRunValues() {
    RunValues& r = runValues();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.values.clear();
}

std::string Settings::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    {
        RunValues& r = runValues();
        std::lock_guard<std::mutex> lock(r.mutex);
        if (auto it = r.values.find(key); it != r.values.end()) return it->second;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end() || !it->is_string()) return defaultValue;
    return it->get<std::string>();
}

template <class T> bool Settings::setValue(const std::string& key, T value) {
    std::lock_guard<std::mutex> lock(mutex_);
    nlohmann::json next(value);
    // Setting what is already kept writes nothing: start-up sets every volume it has just read. Numbers
    // compare by value (a file's 20 is the volume 20.0); a number is never the same as a truth value.
    if (!unsaved_) {
        auto it = values_.find(key);
        if (it != values_.end() && it->is_boolean() == next.is_boolean() && *it == next) return true;
    }
    values_[key] = std::move(next);
    return saveLocked();
}

bool Settings::setIntegerForKey(const std::string& key, int value) { return setValue(key, value); }
bool Settings::setFloatForKey(const std::string& key, float value) {
    return setValue(key, static_cast<double>(value));
}
bool Settings::setBoolForKey(const std::string& key, bool value) { return setValue(key, value); }
bool Settings::setStringForKey(const std::string& key, const std::string& value) {
    return setValue(key, value);
}

bool Settings::cipherKey(unsigned char out[32]) const {
    const size_t slash = keyPath_.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : keyPath_.substr(0, slash + 1);
    FileUtils::instance().createDirectory(folder);
    FolderLock lock(folder);
    OwnFile found;
    if (readKeyFile(keyPath_, out, &found)) return true;
    if (found == OwnFile::Unavailable) {
        // Nothing is known of the key (no file could be opened): it may be whole, and what was sealed
        // under it is kept, not lost to a new key.
        log("settings: the key file %s cannot be looked at now; the protected values cannot be kept in this "
            "attempt",
            keyPath_.c_str());
        return false;
    }
    if (found != OwnFile::Missing) {
        // Kept for a look later rather than replaced; what was sealed under it cannot be opened again.
        const std::string aside = setFileAside(keyPath_);
        if (aside.empty()) {
            log("settings: the key file %s is unusable and cannot be set aside: %s; the protected values "
                "cannot be kept",
                keyPath_.c_str(), std::strerror(errno));
            return false;
        }
        log("settings: the key file %s is unusable; set aside as %s, making a new one: the protected values "
            "kept under it (a remembered password) are lost",
            keyPath_.c_str(), aside.c_str());
    } else if (hasProtectedLocked()) {
        log("settings: the key file %s is missing; making a new one: the protected values kept under the old "
            "one (a remembered password) are lost",
            keyPath_.c_str());
    }
    switch (createKeyFile(keyPath_, out)) {
    case KeyMade::Installed:
        return true;
    case KeyMade::Taken:
        // Another client sharing the folder made one first: that one is the folder's key.
        if (readKeyFile(keyPath_, out, &found)) return true;
        log("settings: the key file %s another client made is unusable; the protected values cannot be kept",
            keyPath_.c_str());
        return false;
    case KeyMade::Failed:
        break;
    }
    log("settings: cannot create the key file %s: %s; the protected values cannot be kept", keyPath_.c_str(),
        std::strerror(errno));
    return false;
}

bool Settings::hasProtectedLocked() const {
    for (const auto& item : values_)
        if (item.is_object() && item.contains(kProtectedField)) return true;
    return false;
}

bool Settings::openProtectedLocked(const std::string& key, std::string* plain) const {
    auto it = values_.find(key);
    if (it == values_.end() || !it->is_object()) return false;
    auto p = it->find(kProtectedField);
    if (p == it->end() || !p->is_string()) return false;
    const std::string& encoded = p->get_ref<const std::string&>();
    const std::string prefix = kProtectedPrefix;
    std::string sealed;
    if (encoded.compare(0, prefix.size(), prefix) != 0 || !base64Decode(encoded.substr(prefix.size()), &sealed))
        return false;
    unsigned char k[kKeySize];
    OwnFile found;
    if (!readKeyFile(keyPath_, k, &found)) return false;
    const bool ok = openGcm(k, key, sealed, plain);
    OPENSSL_cleanse(k, sizeof k);
    if (!ok) log("settings: the protected value of %s does not open", key.c_str());
    return ok;
}

std::string Settings::getProtectedStringForKey(const std::string& key,
                                               const std::string& defaultValue) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::string plain;
    return openProtectedLocked(key, &plain) ? plain : defaultValue;
}

bool Settings::setProtectedStringForKey(const std::string& key, const std::string& value) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Each seal takes a fresh nonce, so only the opened value tells whether anything changed.
    if (!unsaved_) {
        std::string current;
        if (openProtectedLocked(key, &current) && current == value) return true;
    }
    unsigned char k[kKeySize];
    if (!cipherKey(k)) return false;
    std::string sealed;
    const bool ok = sealGcm(k, key, value, &sealed);
    OPENSSL_cleanse(k, sizeof k);
    if (!ok) return false;
    values_[key] = nlohmann::json{{kProtectedField, kProtectedPrefix + base64Encode(sealed)}};
    return saveLocked();
}

bool Settings::hasKey(const std::string& key) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return values_.contains(key);
}

bool Settings::removeKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (values_.erase(key) == 0) return true;
    return saveLocked();
}

bool Settings::saveLocked() {
    if (keepOff_) {
        unsaved_ = true;
        return false;
    }
    // Until a save succeeds, setting a value to what is held in memory still has to write it.
    unsaved_ = !FileUtils::instance().writeStringToFile(
        values_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace), path_);
    return !unsaved_;
}

} // namespace gx
