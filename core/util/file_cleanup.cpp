#include "core/util/file_cleanup.h"

#include "engine/clock.h"
#include "engine/files.h"

#include <cstdint>

int getNeedDeleteFileAtVec(std::string directory, std::vector<std::string>& names) {
    names.clear();
    const int64_t now = gx::clock().unixTime();
    uint64_t total = 0;
    for (const gx::FileEntry& f : gx::FileUtils::instance().listFiles(directory)) {
        if (f.name.find(".png") == std::string::npos) continue;
        if (now - f.modifiedTime <= kOldPictureSeconds) continue;
        names.push_back(f.name);
        total += f.size;
    }
    return static_cast<int>(total / 1048576u);
}

void deleteFile(std::string directory, std::vector<std::string> names) {
    // The names were listed relative to the folder, with or without its trailing slash.
    const std::string folder = gx::withTrailingSlash(directory);
    for (const std::string& name : names)
        gx::FileUtils::instance().removeFile(folder + name);
}

std::vector<std::string> getFilePathAtVec(std::string directory) {
    std::vector<std::string> names;
    for (const gx::FileEntry& f : gx::FileUtils::instance().listFiles(directory))
        names.push_back(f.name);
    return names;
}
