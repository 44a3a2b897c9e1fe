#pragma once
// A fresh writable folder, a fixed virtual clock in a fixed zone, a captured engine console, and a
// language table the test fills; everything put back afterwards.
#include "core/util/platform_hooks.h"
#include "engine/clock.h"
#include "engine/files.h"
#include "engine/files_log.h"
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace utiltest {

class UtilTest : public ::testing::Test {
protected:
    // 2024-03-05 12:00:00 UTC; with the zone of +8 h that is 20:00:00 local.
    static constexpr int64_t kStart = 1709640000;
    static constexpr int kZone = 8 * 3600;

    void SetUp() override {
        char tmpl[] = "/tmp/qm-util-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir_ = std::string(tmpl) + "/";
        gx::FileUtils::instance().reset();
        gx::FileUtils::instance().setWritablePath(dir_);
        gx::Settings::resetInstance();
        gx::setClock(&clock_);
        gx::setLogSink([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(logMutex_);
            console_.push_back(line);
        });
        setLanguageProvider([this](const char* key) -> const char* {
            auto it = language_.find(key);
            return it == language_.end() ? nullptr : it->second.c_str();
        });
    }

    void TearDown() override {
        setLanguageProvider({});
        setGameSoundPlayer({});
        gx::setLogSink({});
        gx::setClock(nullptr);
        gx::Settings::resetInstance();
        gx::FileUtils::instance().reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Puts the clock at a local wall time on 2024-03-05.
    void setLocalTime(int hour, int minute, int second) {
        const int64_t localMidnightUtc = 1709596800 - kZone; // 2024-03-05 00:00 local
        clock_.setUnixTime(localMidnightUtc + hour * 3600 + minute * 60 + second);
    }

    std::vector<std::string> console() {
        std::lock_guard<std::mutex> lock(logMutex_);
        return console_;
    }

    const std::string& dir() const { return dir_; }

    gx::VirtualClock clock_{kStart, kZone};
    std::map<std::string, std::string> language_;

private:
    std::string dir_;
    std::mutex logMutex_;
    std::vector<std::string> console_;
};

} // namespace utiltest
