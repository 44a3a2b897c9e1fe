#pragma once
// Music and sound effects, headless: nothing reaches a speaker, but every request and its outcome is kept
// in a journal so that tests can assert what was played, looped, stopped or silenced. A sound file that is
// not there plays nothing (the journal still notes the request, marked not found).
#include <string>
#include <unordered_map>
#include <vector>

namespace gx {

struct AudioEvent {
    enum class Kind {
        PlayMusic,
        StopMusic,
        PauseMusic,
        ResumeMusic,
        PlayEffect,
        StopEffect,
        StopAllEffects,
        PauseAllEffects,
        ResumeAllEffects,
        MusicVolume,
        EffectsVolume,
    };
    Kind kind;
    std::string path; // the sound, for play requests
    bool loop = false;
    bool found = false; // the file exists, so it plays
    unsigned id = 0;    // the effect's id (0 when nothing plays)
    float value = 0.f;  // the volume, for volume events
};

class Audio {
public:
    static Audio& instance();

    void playBackgroundMusic(const std::string& path, bool loop = true);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const { return musicPlaying_ && !musicPaused_; }
    const std::string& backgroundMusic() const { return musicPath_; }

    // The id of the playing effect, 0 when the file is missing.
    unsigned playEffect(const std::string& path, bool loop = false, float pitch = 1.f, float pan = 0.f,
                        float gain = 1.f);
    void stopEffect(unsigned id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    bool isEffectPlaying(unsigned id) const;
    size_t playingEffectCount() const;

    // Volumes are kept within 0..1.
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return musicVolume_; }
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return effectsVolume_; }

    const std::vector<AudioEvent>& journal() const { return journal_; }
    // Paths of the effects that were found and played, in order (a test's usual question).
    std::vector<std::string> playedEffects() const;
    void clearJournal() { journal_.clear(); }
    // Silence, default volumes and an empty journal (a test's clean slate).
    void reset();

private:
    Audio() = default;
    struct Effect {
        std::string path;
        bool loop = false;
        bool paused = false;
    };
    std::vector<AudioEvent> journal_;
    std::string musicPath_;
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
    float musicVolume_ = 1.f;
    float effectsVolume_ = 1.f;
    unsigned nextId_ = 1;
    std::unordered_map<unsigned, Effect> effects_;
};

} // namespace gx
