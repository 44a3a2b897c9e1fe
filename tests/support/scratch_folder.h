#pragma once
// A fresh place for one test's client files, so that nothing a test writes or sets reaches the next.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/files.h"
#include "engine/settings.h"

namespace qmtest {

// Points the client's writable path at a fresh folder /tmp/qm_<tag>_XXXXXX and empties the settings
// store; `dir` gets the folder, ending in a slash.
inline void openScratchFolder(const std::string& tag, std::string& dir) {
    std::string pattern = "/tmp/qm_" + tag + "_XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern + "/";
    gx::FileUtils::instance().setWritablePath(dir);
    gx::Settings::resetInstance();
}

// Empties the settings store and removes the folder.
inline void closeScratchFolder(const std::string& dir) {
    gx::Settings::resetInstance();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

} // namespace qmtest
