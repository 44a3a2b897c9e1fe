/*
 * Prepares the loading view each time init runs. The layout is loaded and its sprites looked up on
 * the first successful run; later runs reuse the stored pointers and home positions. readTishiText
 * fills a static list of tips from XML, and init then shows a random entry of it and starts the
 * jump cycles afresh.
 */
#include "games/landlord/land_loading_layer.h"

#include <tinyxml2.h>

#include <cstdio>

#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "core/util/qm_log.h"
#include "engine/actions.h"
#include "engine/files.h"
#include "engine/layout.h"
#include "engine/random.h"
#include "engine/widgets/widget.h"

std::vector<std::string> LandLoadingLayer::m_tishiVec;

LandLoadingLayer::~LandLoadingLayer() = default;

void LandLoadingLayer::readTishiText(const std::string& path) {
    // A read that found nothing leaves the list empty, so the next showing tries the file again.
    if (!m_tishiVec.empty()) return;
    gx::FileUtils& files = gx::FileUtils::instance();
    const std::string full = files.fullPathForFilename(path);
    if (full.empty()) return;
    const std::string text = files.getStringFromFile(full);
    tinyxml2::XMLDocument doc;
    if (text.empty() || doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        // No tip then: the layout's own text stays.
        QMLog::logWarning("loading tips: %s %s; the layout's own text stays", path.c_str(),
                          text.empty() ? "is empty or cannot be read" : "is not well-formed XML");
        return;
    }
    const tinyxml2::XMLElement* root = doc.RootElement();
    const tinyxml2::XMLElement* container = root ? root->FirstChildElement() : nullptr;
    if (!container) return;
    // Element names do not matter; a child without the attribute is passed over.
    for (const tinyxml2::XMLElement* e = container->FirstChildElement(); e; e = e->NextSiblingElement())
        if (const char* value = e->Attribute("value")) m_tishiVec.emplace_back(value);
}

bool LandLoadingLayer::init() {
    if (!gx::Layer::init()) return false;
    // The factory shows the one layer again and again: its layout is made once, and each showing picks
    // a tip and starts the jumps anew (hiding the layer cleans its actions up).
    if (!m_layout) {
        m_layout = gx::CSLoader::createNode(kLayoutFile);
        // m_layout stays null after a failed load, so a later init tries the file again.
        if (!m_layout) return false;
        addChild(m_layout);
        for (int i = 0; i < kSprites; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "Sprite_%d", i);
            m_sprites[i] = TLSeekNodeByName(m_layout, name);
            if (m_sprites[i]) m_spriteHome[i] = m_sprites[i]->getPosition();
        }
    }
    readTishiText(kTipsFile);
    if (!m_tishiVec.empty()) {
        gx::Node* tip = TLSeekNodeByName(m_layout, "Text_1");
        if (auto* text = dynamic_cast<gx::ui::Text*>(tip)) {
            // The test for an empty list above keeps this remainder from dividing by zero.
            text->setString(m_tishiVec[static_cast<size_t>(gx::lrand48()) % m_tishiVec.size()]);
            if (tip->getParent()) tip->getParent()->setVisible(CGlobalUnits::getInstance()->m_bAllGames);
        }
    }
    for (int i = 0; i < kSprites; ++i) {
        gx::Node* sprite = m_sprites[i];
        if (!sprite) continue;
        // A jump cut short by the last hiding must not lift this showing's start.
        sprite->stopAllActions();
        sprite->setPosition(m_spriteHome[i]);
        // A full cycle takes 1.1 s for each sprite, so their 0.1 s offsets never drift: sprite 3
        // waits 0.3 s, jumps for 0.1 s and rests 0.7 s.
        const float before = i * 0.1f;
        auto* cycle = gx::Sequence::create(gx::DelayTime::create(before),
                                           gx::JumpBy::create(0.1f, gx::Vec2::ZERO, 10.f, 1),
                                           gx::DelayTime::create(1.f - before));
        sprite->runAction(gx::RepeatForever::create(cycle));
    }
    return true;
}
