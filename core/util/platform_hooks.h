#pragma once
// Entry points that the helpers need from the global state, which is built later and above them: the
// language table and the game's effect player. The global state installs both when it is built; until
// then a lookup finds nothing and an effect plays nothing.
#include <functional>

// Returns the text of a language key; null or empty when the key is missing.
using LanguageProvider = std::function<const char*(const char* key)>;
// Plays an effect file once; returns whether sound was allowed.
using GameSoundPlayer = std::function<bool(const char* path)>;

// Both may be replaced at any time on the main thread; an empty function removes the provider.
void setLanguageProvider(LanguageProvider provider);
void setGameSoundPlayer(GameSoundPlayer player);

// The language text of key; empty (never null) when no table is installed or the key is missing.
const char* languageText(const char* key);
// Plays through the installed player; false when none is installed.
bool playGameSound(const char* path);
