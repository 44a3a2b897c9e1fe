#pragma once
// The key-value settings store: volumes, the remembered account, the lobby's own keys. One JSON file in the
// writable folder, rewritten atomically on every change, so a crash leaves either the old or the new file.
// Secrets (the remembered password digest) go through the protected form: AES-256-GCM under a random key
// made once per install and kept in its own owner-only file next to the settings, never in the code. The
// key file is used only when it is a regular file of the user's own: one that others may read is first
// closed to them (with a log line), one that another user owns is refused.
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

namespace gx {

class Settings {
public:
    enum class LoadStatus { Missing, Loaded, Corrupt };

    // Loads "settings.json" from the folder (a relative folder is taken below the current folder, never
    // below the resources); a missing file is an empty store. A corrupt or truncated one, one with
    // anything after its JSON value (a NUL byte included), one nested deeper than any value of the store
    // needs, one larger than 1 MiB (never read), a symbolic link (never followed), a folder, a FIFO (never
    // waited on) or anything else that is not a regular file in its place, or a file that cannot be read,
    // is reported (log line, status Corrupt), set aside under a name of its own (setFileAside) and read as
    // empty; one that cannot be set aside is never written over: every save then fails. A file that
    // others may read is first closed to them (with a log line). The temporary files of keys whose making
    // was cut short ("settings.key.tmp.XXXXXX") are removed.
    explicit Settings(const std::string& directory);

    // The process-wide store in the writable folder of FileUtils, loaded on first use.
    static Settings& instance();
    // Drops the process-wide store; the next instance() reads the file again (a restart, in tests).
    static void resetInstance();

    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0.f) const;
    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    // A text given for this run only comes before the stored one.
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;

    // Texts given for this run only (an address passed on a command line): read before the stored value,
    // never written to the file. Process-wide; they outlive resetInstance().
    static void setRunStringForKey(const std::string& key, const std::string& value);
    static void clearRunValues();

    // Each returns whether the file holds the value. Setting the value already kept writes nothing.
    bool setIntegerForKey(const std::string& key, int value);
    bool setFloatForKey(const std::string& key, float value);
    bool setBoolForKey(const std::string& key, bool value);
    bool setStringForKey(const std::string& key, const std::string& value);

    // The protected form. A value that fails to decrypt (other key, altered file) reads as the default.
    // Setting one while the key file is unusable (damaged, a folder, a FIFO, a link) sets the key file
    // aside and makes a new key, saying in the log that what was sealed under the old one is lost; false
    // when no key can be made. A key is installed only where none is: clients sharing the folder that
    // make one at once all take the one installed first.
    std::string getProtectedStringForKey(const std::string& key, const std::string& defaultValue = "") const;
    bool setProtectedStringForKey(const std::string& key, const std::string& value);

    bool hasKey(const std::string& key) const;
    bool removeKey(const std::string& key);

    LoadStatus loadStatus() const { return status_; }
    const std::string& filePath() const { return path_; }
    // Where a damaged file was set aside at load; "" when none was.
    const std::string& setAsidePath() const { return asidePath_; }
    // What was wrong with the file found at load (status Corrupt), after its name: "is corrupt", "is a
    // symbolic link, which is not followed", "cannot be read: Permission denied", ...
    const std::string& setAsideReason() const { return asideWhy_; }
    const std::string& keyPath() const { return keyPath_; }

private:
    bool saveLocked();
    bool cipherKey(unsigned char out[32]) const;
    bool hasProtectedLocked() const;
    bool openProtectedLocked(const std::string& key, std::string* plain) const;
    template <class T> bool setValue(const std::string& key, T value);

    mutable std::mutex mutex_;
    std::string path_;
    std::string keyPath_;
    nlohmann::json values_ = nlohmann::json::object();
    LoadStatus status_ = LoadStatus::Missing;
    std::string asidePath_;
    std::string asideWhy_;
    // The file found at load could not be read nor moved out of the way: it is never written over.
    bool keepOff_ = false;
    bool unsaved_ = false; // the last save failed: the file may not hold what memory does
};

} // namespace gx
