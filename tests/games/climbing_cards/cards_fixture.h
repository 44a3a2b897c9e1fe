#pragma once
// A running scene on virtual time, the card pictures from the shipped manifest, and the deal sparkle's
// particle file served from memory.
#include <gtest/gtest.h>

#include "engine/files.h"
#include "engine/texture_cache.h"
#include "engine/widgets/recording_nodes.h"
#include "tests/support/test_stage.h"

namespace climbingcards {

constexpr const char* kEffectFile = "ParticleSystem/changebank.plist";

class CardsTest : public ::testing::Test {
protected:
    void SetUp() override {
        gx::FileUtils::instance().reset();
        gx::TextureCache::instance().clear();
        gx::FileUtils::instance().addOverlayFile(
            kEffectFile, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                         "<key>duration</key><real>0.5</real></dict></plist>\n");
    }
    void TearDown() override {
        gx::FileUtils::instance().reset();
        gx::TextureCache::instance().clear();
    }

    gxtest::TestStage stage_;
};

// The particle effect a card carries, if any (it sits in a container under the card).
inline gx::ParticleSystemQuad* EffectOf(gx::Node* card) {
    for (gx::Node* child : card->getChildren())
        for (gx::Node* inner : child->getChildren())
            if (auto* p = dynamic_cast<gx::ParticleSystemQuad*>(inner)) return p;
    return nullptr;
}

} // namespace climbingcards
