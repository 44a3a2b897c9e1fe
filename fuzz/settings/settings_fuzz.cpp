// The settings store read from a file of any bytes, beside a key file of any length, then used as the
// client uses it: byte 0 says whether there is a key file (bit 0) and whether others may read it (bit 1),
// byte 1 the key file's length (the next bytes); the rest is "settings.json". Whatever the bytes, the
// store loads them or sets the file aside and starts from the defaults, never failing; a protected value
// read from the file reads as absent unless it opens with the key (which no input can forge); and what the
// client writes then (its plain values) is read back after a restart. Each input starts with an empty
// folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "core/state/global_units.h"
#include "engine/files.h"
#include "engine/settings.h"
#include "fuzz/support/fuzz_setup.h"

namespace {

// The client's own keys, and a few the seeds hold with other types.
constexpr const char* kKeys[] = {"ACCOUNTS",     "PASSWORD",  "SOUNDVOLUME",        "MUSICVOLUME",
                                 "AUTOPLAYVOICE", "RULEHOST",  "MATCHPAGE",          "VOICE_APP_ID",
                                 "REMOTE_CONFIG_HOST", "LOGDIRECTORY", "VOICE_SERVICE_ADDRESS", "k"};
constexpr const char* kAbsent = "(absent)";

void write(const std::string& path, const uint8_t* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// Whatever the last input left there, set-aside copies too.
void emptyFolder(const std::string& dir) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        std::filesystem::remove_all(entry.path(), ec);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        qmfuzz::quietProcess("settings");
        CGlobalUnits::getInstance();
        return true;
    }();
    (void)ready;
    if (size < 2) return 0;
    const std::string& dir = qmfuzz::scratchFolder("settings");
    emptyFolder(dir);
    gx::Settings::resetInstance();

    size_t at = 2;
    if (data[0] & 1) {
        const size_t keySize = std::min<size_t>(data[1], size - at);
        write(dir + "settings.key", data + at, keySize);
        // Bit 1: a key file others may read, which the store closes to them before it uses it.
        using std::filesystem::perms;
        std::filesystem::permissions(dir + "settings.key", data[0] & 2 ? perms::owner_read | perms::owner_write |
                                                                              perms::group_read | perms::others_read
                                                                        : perms::owner_read | perms::owner_write);
        at += keySize;
    }
    write(dir + "settings.json", data + at, size - at);

    gx::Settings& s = gx::Settings::instance();
    if (s.loadStatus() == gx::Settings::LoadStatus::Corrupt &&
        (s.setAsidePath().empty() || !std::filesystem::exists(s.setAsidePath())))
        std::abort(); // a damaged file is kept aside, not lost
    for (const char* key : kKeys) {
        (void)s.getIntegerForKey(key, 7);
        (void)s.getFloatForKey(key, 7.f);
        (void)s.getBoolForKey(key, true);
        (void)s.getStringForKey(key, "x");
        (void)s.hasKey(key);
        // Sealed under a key no input knows: nothing from the file opens.
        if (s.getProtectedStringForKey(key, kAbsent) != kAbsent) std::abort();
    }
    CGlobalUnits* g = CGlobalUnits::getInstance();
    g->ReadRememberedLogon();
    if (!g->m_strRememberPassword.empty()) std::abort();

    // What the client writes over whatever was there is what a restart reads. Protected values are not
    // written here: each is sealed under a random nonce (and a new key under random bytes), and the
    // random text then reaches the JSON writer and reader, whose counted branches follow its characters,
    // so two runs of one input would differ (the unit tests write and read them back).
    const bool wrote = s.setIntegerForKey("SOUNDVOLUME", 33) && s.setStringForKey("ACCOUNTS", "someone") &&
                       s.removeKey("PASSWORD");
    gx::Settings::resetInstance();
    gx::Settings& again = gx::Settings::instance();
    if (wrote && (again.getIntegerForKey("SOUNDVOLUME") != 33 || again.hasKey("PASSWORD") ||
                  again.getStringForKey("ACCOUNTS") != "someone"))
        std::abort();
    g->m_strRememberAccount.clear();
    g->m_strRememberPassword.clear();

    gx::Settings::resetInstance();
    emptyFolder(dir);
    return 0;
}
