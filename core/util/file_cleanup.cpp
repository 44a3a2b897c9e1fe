/*
 * Finds old pictures in a folder and deletes files by name. Both picture listings share one scan
 * and differ only in the name test they pass to it. The names come back without their folder, so
 * deleteFile must be given the same directory that was scanned.
 */
#include "core/util/file_cleanup.h"

#include "engine/clock.h"
#include "engine/files.h"

#include <cstdint>

namespace {

template <class Keep>
int listOldFiles(const std::string& directory, std::vector<std::string>& names, Keep keep) {
    names.clear();
    const int64_t now = gx::clock().unixTime();
    uint64_t total = 0;
    for (const gx::FileEntry& f : gx::FileUtils::instance().listFiles(directory)) {
        if (!keep(f.name)) continue;
        // A file exactly at the limit is kept, and so is one dated in the future, whose age is
        // negative.
        if (now - f.modifiedTime <= kOldPictureSeconds) continue;
        names.push_back(f.name);
        total += f.size;
    }
    // Sizes are summed before the division, so three files of 500000 bytes count as 1. A result of
    // 0 can still come with names to delete.
    return static_cast<int>(total / 1048576u);
}

} // namespace

int getNeedDeleteFileAtVec(std::string directory, std::vector<std::string>& names) {
    // The text may stand anywhere in the name: "a.png.tmp" matches, "a.PNG" does not.
    return listOldFiles(directory, names,
                        [](const std::string& name) { return name.find(".png") != std::string::npos; });
}

bool isPictureCacheName(const std::string& name) {
    constexpr size_t kDigits = 32;
    // The length is checked first, so the loop below can read all 32 digits without leaving the
    // string.
    if (name.size() != kDigits + 4 || name.compare(kDigits, 4, ".png") != 0) return false;
    for (size_t i = 0; i < kDigits; ++i) {
        const char c = name[i];
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    }
    return true;
}

int getOldCachePictures(std::string directory, std::vector<std::string>& names) {
    return listOldFiles(directory, names, isPictureCacheName);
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
