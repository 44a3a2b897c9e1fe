/*
 * Keeps the state of one music track and a set of effects without producing sound, and appends a
 * journal entry for each play, stop, pause, resume and volume request. Play requests look the file
 * up through FileUtils, and the outcome decides whether anything counts as playing. The state is
 * one shared instance, so it carries over between users until reset() is called.
 */
#include "engine/audio.h"

#include "engine/files.h"

#include <algorithm>
#include <cmath>

namespace gx {
namespace {

float clampVolume(float v) {
    // NaN fails both comparisons in std::clamp and would pass through unchanged, so it is turned
    // into silence first.
    if (std::isnan(v)) return 0.f;
    return std::clamp(v, 0.f, 1.f);
}

} // namespace

Audio& Audio::instance() {
    static Audio a;
    return a;
}

void Audio::playBackgroundMusic(const std::string& path, bool loop) {
    const bool found = FileUtils::instance().isFileExist(path);
    // The request is noted even when the file is missing. In that case the new path still replaces
    // the old one and the earlier track no longer counts as playing.
    journal_.push_back({AudioEvent::Kind::PlayMusic, path, loop, found, 0, 0.f});
    musicPath_ = path;
    musicPlaying_ = found;
    musicPaused_ = false;
}

void Audio::stopBackgroundMusic() {
    journal_.push_back({AudioEvent::Kind::StopMusic, musicPath_, false, false, 0, 0.f});
    musicPlaying_ = false;
    musicPaused_ = false;
}

void Audio::pauseBackgroundMusic() {
    journal_.push_back({AudioEvent::Kind::PauseMusic, musicPath_, false, false, 0, 0.f});
    // Pausing with no music playing is journalled but leaves the flag alone.
    if (musicPlaying_) musicPaused_ = true;
}

void Audio::resumeBackgroundMusic() {
    journal_.push_back({AudioEvent::Kind::ResumeMusic, musicPath_, false, false, 0, 0.f});
    musicPaused_ = false;
}

unsigned Audio::playEffect(const std::string& path, bool loop, float, float, float) {
    const bool found = FileUtils::instance().isFileExist(path);
    unsigned id = 0;
    if (found) {
        id = nextId_++;
        // Id 0 means that nothing plays, so the counter skips it when it wraps round.
        if (nextId_ == 0) nextId_ = 1;
        // A one-shot effect has no length here; it is kept until stopped so tests can see it.
        effects_[id] = Effect{path, loop, false};
    }
    journal_.push_back({AudioEvent::Kind::PlayEffect, path, loop, found, id, 0.f});
    return id;
}

void Audio::stopEffect(unsigned id) {
    auto it = effects_.find(id);
    // The entry copies the path before the erase below invalidates the iterator. An unknown id is
    // journalled with an empty path and found = false.
    journal_.push_back({AudioEvent::Kind::StopEffect, it == effects_.end() ? "" : it->second.path, false,
                        it != effects_.end(), id, 0.f});
    if (it != effects_.end()) effects_.erase(it);
}

void Audio::stopAllEffects() {
    journal_.push_back({AudioEvent::Kind::StopAllEffects, "", false, false, 0, 0.f});
    effects_.clear();
}

void Audio::pauseAllEffects() {
    journal_.push_back({AudioEvent::Kind::PauseAllEffects, "", false, false, 0, 0.f});
    // Only effects present now are marked; one started afterwards plays at once.
    for (auto& [id, e] : effects_)
        e.paused = true;
}

void Audio::resumeAllEffects() {
    journal_.push_back({AudioEvent::Kind::ResumeAllEffects, "", false, false, 0, 0.f});
    for (auto& [id, e] : effects_)
        e.paused = false;
}

bool Audio::isEffectPlaying(unsigned id) const {
    auto it = effects_.find(id);
    return it != effects_.end() && !it->second.paused;
}

size_t Audio::playingEffectCount() const {
    return static_cast<size_t>(
        std::count_if(effects_.begin(), effects_.end(), [](const auto& e) { return !e.second.paused; }));
}

void Audio::setBackgroundMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    // Records the clamped volume, so a request for 1.5 is journalled as 1.
    journal_.push_back({AudioEvent::Kind::MusicVolume, "", false, false, 0, musicVolume_});
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    journal_.push_back({AudioEvent::Kind::EffectsVolume, "", false, false, 0, effectsVolume_});
}

std::vector<std::string> Audio::playedEffects() const {
    std::vector<std::string> out;
    for (const auto& e : journal_)
        if (e.kind == AudioEvent::Kind::PlayEffect && e.found) out.push_back(e.path);
    return out;
}

void Audio::reset() {
    journal_.clear();
    musicPath_.clear();
    musicPlaying_ = musicPaused_ = false;
    musicVolume_ = effectsVolume_ = 1.f;
    // Ids start at 1 again, so an id kept from before the reset may match a new effect.
    nextId_ = 1;
    effects_.clear();
}

} // namespace gx
