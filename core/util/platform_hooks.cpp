#include "core/util/platform_hooks.h"

#include <utility>

namespace {

LanguageProvider& languageProvider() {
    static LanguageProvider provider;
    return provider;
}

GameSoundPlayer& soundPlayer() {
    static GameSoundPlayer player;
    return player;
}

} // namespace

void setLanguageProvider(LanguageProvider provider) { languageProvider() = std::move(provider); }

void setGameSoundPlayer(GameSoundPlayer player) { soundPlayer() = std::move(player); }

const char* languageText(const char* key) {
    const LanguageProvider& provider = languageProvider();
    if (!provider || !key) return "";
    const char* text = provider(key);
    return text ? text : "";
}

bool playGameSound(const char* path) {
    const GameSoundPlayer& player = soundPlayer();
    if (!player || !path) return false;
    return player(path);
}
