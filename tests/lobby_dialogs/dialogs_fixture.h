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
#include "tools/world/recording_host.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_stage.h"

namespace dialogtest {

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(qmtest::openScratchFolder("dialogs", m_dir));
    }
    void TearDown() override {
        gx::FileUtils::instance().clearOverlay();
        qmtest::closeScratchFolder(m_dir);
    }

    CGlobalUnits* state() { return CGlobalUnits::getInstance(); }
    gx::Scene* scene() { return m_stage.scene(); }

    gxtest::TestStage m_stage;
    gxtest::RecordingHost m_host;

private:
    std::string m_dir;
};

} // namespace dialogtest
