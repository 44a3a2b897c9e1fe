/*
 * Builds a waiting view anew at each showing: init drops the previous layout, loads a new one,
 * sets its pictures, picks a tip and starts the dots. The tips come from an XML file through
 * readTishiText and land in a list the layer only refers to, so they outlive it and later showings
 * skip the file. Missing nodes, pictures or tips leave that part of the layout as it was.
 */
#include "games/mahjong/table/mj_loading_layer.h"

#include <tinyxml2.h>

#include <string>

#include "core/util/node_search.h"
#include "core/util/qm_log.h"
#include "engine/actions.h"
#include "engine/files.h"
#include "engine/layout.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/widgets/widget.h"

namespace mjcore {
namespace {

// A null node fails both casts, so a name the layout lacks is passed over.
void SetPicture(gx::Node* node, const std::string& file) {
    if (auto* image = dynamic_cast<gx::ui::ImageView*>(node))
        image->loadTexture(file);
    else if (auto* sprite = dynamic_cast<gx::Sprite*>(node))
        sprite->setTexture(file);
}

} // namespace

MJLoadingLayer::~MJLoadingLayer() = default;

void MJLoadingLayer::readTishiText(const std::string& path, std::vector<std::string>& tips) {
    if (!tips.empty()) return;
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
    if (!root) return;
    for (const tinyxml2::XMLElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement())
        if (const char* value = e->Attribute("value")) tips.emplace_back(value);
}

bool MJLoadingLayer::init() {
    if (!gx::Layer::init()) return false;
    // The layer is shown again and again: one layout at a time, or the old tips would stay behind.
    if (m_layout) {
        m_layout->removeFromParentAndCleanup(true);
        m_layout = nullptr;
    }
    m_layout = gx::CSLoader::createNode(PathOf(m_settings.layoutFile));
    // Without a layout the layer still counts as initialised; it is just empty.
    if (!m_layout) return true;
    addChild(m_layout);
    SetPicture(TLSeekNodeByName(m_layout, "gameloading_1"), PathOf(m_settings.background));
    SetPicture(TLSeekNodeByName(m_layout, "log_2"), PathOf(m_settings.logo));
    readTishiText(PathOf(m_settings.tipsFile));
    // The check for an empty list also keeps the modulo from dividing by zero.
    if (!m_tips.empty())
        if (auto* tip = dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(m_layout, "Text_1")))
            tip->setString(m_tips[static_cast<size_t>(gx::lrand48()) % m_tips.size()]);
    for (int i = 0; i < m_settings.dots; ++i) {
        const std::string name = "Sprite_" + std::to_string(i);
        gx::Node* dot = TLSeekNodeByName(m_layout, name.c_str());
        if (!dot) continue;
        // The waits before and after the hop add up to 1 s, so each dot's cycle lasts 1.1 s and
        // the wave never drifts. Dot 3 waits 0.3 s, hops for 0.1 s and rests 0.7 s.
        const float before = 0.1f * static_cast<float>(i);
        auto* cycle = gx::Sequence::create(gx::DelayTime::create(before),
                                           gx::JumpBy::create(0.1f, gx::Vec2::ZERO, 10.f, 1),
                                           gx::DelayTime::create(1.f - before));
        dot->runAction(gx::RepeatForever::create(cycle));
    }
    return true;
}

} // namespace mjcore
