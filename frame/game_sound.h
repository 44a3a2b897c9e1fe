#pragma once
// Spoken action sounds of the games: a table from the game's "sound/sound.xml" naming, per key, the file
// stem and how many variants were recorded in the woman's and the man's voice.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

struct tagGameSoundItem {
    uint8_t cbWomanCount = 0; // "count_w"
    uint8_t cbManCount = 0;   // "count_m"
    char szName[32] = {};     // file stem, zero-terminated
};
static_assert(sizeof(tagGameSoundItem) == 34);

using GameSoundTable = std::map<std::string, tagGameSoundItem>;

// Loads the table from the file; a file that cannot be read or parsed leaves the table as it was and gives
// 0. Otherwise the number of entries loaded.
int LoadGameSound(GameSoundTable& table, const std::string& file);

// The table of the file, shared by every table that holds the same unchanged file (a table starts with
// each hand of the lobby's tables, and a copy is two allocations an entry); null, with the log line, when
// the file cannot be read or parsed.
std::shared_ptr<const GameSoundTable> SharedGameSound(const std::string& file);

// The voice file to play for the key in the gender's voice (0 woman, 1 man) under the game's resource
// folder, picking one recorded variant at random; empty when there is none to play.
std::string GetGameSound(const GameSoundTable& table, const std::string& key, uint8_t gender,
                         const std::string& folder);
// The same of a shared table; empty for none.
std::string GetGameSound(const std::shared_ptr<const GameSoundTable>& table, const std::string& key,
                         uint8_t gender, const std::string& folder);
