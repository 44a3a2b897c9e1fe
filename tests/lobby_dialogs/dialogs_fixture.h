#pragma once
// A fresh client for one dialog test: its own writable folder, a virtual stage with a running scene and
// a recording host.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/state/global_units.h"
#include "engine/files.h"
#include "engine/settings.h"
#include "tests/support/recording_host.h"
#include "tests/support/test_stage.h"

namespace dialogtest {

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/qm_dialogs_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = std::string(pattern) + "/";
        gx::FileUtils::instance().setWritablePath(m_dir);
        gx::Settings::resetInstance();
    }
    void TearDown() override {
        gx::FileUtils::instance().clearOverlay();
        gx::Settings::resetInstance();
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }

    CGlobalUnits* state() { return CGlobalUnits::getInstance(); }
    gx::Scene* scene() { return m_stage.scene(); }

    gxtest::TestStage m_stage;
    gxtest::RecordingHost m_host;

private:
    std::string m_dir;
};

} // namespace dialogtest
