/*
 * Gives each test its own temporary folder and fresh file and settings state, and collects engine
 * log lines for the test to search. SetUp resets the file utilities before it installs the folder,
 * since a later reset would undo that.
 */
#pragma once
// A fresh writable folder per test, installed as the writable path, and a captured engine log.
#include "engine/files.h"
#include "engine/files_log.h"
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace gxtest {

class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/qm-services-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir_ = std::string(tmpl) + "/";
        gx::FileUtils::instance().reset();
        gx::FileUtils::instance().setWritablePath(dir_);
        gx::Settings::resetInstance();
        gx::setLogSink([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(logMutex_);
            logLines_.push_back(line);
        });
    }
    void TearDown() override {
        // The sink captures this fixture, so it is replaced before logLines_ and logMutex_ are
        // destroyed.
        gx::setLogSink({});
        gx::Settings::resetInstance();
        gx::FileUtils::instance().reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    const std::string& dir() const { return dir_; }
    // Returns a copy made under the lock, so logged() can search it without holding the mutex.
    std::vector<std::string> logLines() {
        std::lock_guard<std::mutex> lock(logMutex_);
        return logLines_;
    }
    void clearLog() {
        std::lock_guard<std::mutex> lock(logMutex_);
        logLines_.clear();
    }
    bool logged(const std::string& part) {
        for (const auto& l : logLines())
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

private:
    std::string dir_;
    std::mutex logMutex_;
    std::vector<std::string> logLines_;
};

} // namespace gxtest
