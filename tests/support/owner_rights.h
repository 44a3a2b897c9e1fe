#pragma once
// Tests run as root here, and root reads and writes every file whatever its mode: a file the client
// "cannot read" would be read all the same. While one of these is alive the calling thread works with the
// rights an ordinary owner has (the file's mode bits count), and it gets root's back when it goes. Without
// root's rights to begin with it changes nothing.
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace qmtest {

class OwnerRightsOnly {
public:
    OwnerRightsOnly() {
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        header_.pid = 0;
        if (::syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        // Capabilities are the calling thread's own: the raw call changes this thread only.
        active_ = ::syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~OwnerRightsOnly() {
        if (active_) ::syscall(SYS_capset, &header_, saved_);
    }
    OwnerRightsOnly(const OwnerRightsOnly&) = delete;
    OwnerRightsOnly& operator=(const OwnerRightsOnly&) = delete;

private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool active_ = false;
};

// The bytes of a file of the test's own whatever its mode: one closed to its owner (a case's mode 000,
// kept so when it is set aside) is opened to him for the read, then given its mode back. Root would read
// it anyway; an ordinary user could not.
inline std::string bytesOfOwnFile(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::perms was = fs::status(path, ec).permissions();
    fs::permissions(path, fs::perms::owner_read, fs::perm_options::add, ec);
    std::stringstream bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes << in.rdbuf();
    }
    if (was != fs::perms::unknown) fs::permissions(path, was, fs::perm_options::replace, ec);
    return bytes.str();
}

} // namespace qmtest
