#include "frame/game_sound.h"

#include "engine/files.h"
#include "engine/files_log.h"
#include "engine/random.h"

#include <tinyxml2.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>

namespace {

void logRefusal(const std::string& file, const char* why) {
    gx::log("game sound table %s: %s", file.c_str(), why);
}

uint8_t lowByte(const char* decimal) {
    return static_cast<uint8_t>(std::strtol(decimal, nullptr, 10) & 0xFF);
}

// A table's keyed list is read at every table's start, and many tables share one: the parsed list is
// kept with the stamp it was read under and handed out again while the stamp holds, as the property-list
// reader does. A file changed too recently for its stamp to tell a rewrite, or one that did not parse, is
// read again each time.
class KeptSoundTables {
public:
    static KeptSoundTables& instance() {
        static KeptSoundTables* kept = new KeptSoundTables(); // never destroyed: a table may load at exit
        return *kept;
    }
    std::shared_ptr<const GameSoundTable> find(const std::string& file, const gx::FileStamp& stamp) {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = tables_.find(file);
        if (it == tables_.end() || !(it->second.stamp == stamp)) return nullptr;
        return it->second.table;
    }
    void keep(const std::string& file, gx::FileStamp stamp, std::shared_ptr<const GameSoundTable> table) {
        std::lock_guard<std::mutex> lock(mutex_);
        tables_.insert_or_assign(file, Kept{std::move(stamp), std::move(table)});
    }

private:
    struct Kept {
        gx::FileStamp stamp;
        std::shared_ptr<const GameSoundTable> table;
    };
    std::mutex mutex_;
    std::unordered_map<std::string, Kept> tables_;
};

// The entries of the file, or nullopt (with the log line) when it cannot be read or parsed.
std::optional<GameSoundTable> ReadGameSound(const std::string& file) {
    std::optional<std::string> bytes = gx::FileUtils::instance().getContents(file);
    if (!bytes) {
        logRefusal(file, "cannot be read");
        return std::nullopt;
    }
    tinyxml2::XMLDocument doc;
    if (doc.Parse(bytes->data(), bytes->size()) != tinyxml2::XML_SUCCESS || !doc.RootElement()) {
        logRefusal(file, "is not well-formed XML; keeping the previous table");
        return std::nullopt;
    }

    GameSoundTable table;
    for (const tinyxml2::XMLElement* e = doc.RootElement()->FirstChildElement(); e;
         e = e->NextSiblingElement()) {
        const char* key = e->Attribute("key");
        const char* countW = e->Attribute("count_w");
        const char* countM = e->Attribute("count_m");
        const char* name = e->Attribute("name");
        if (!key || !countW || !countM || !name) continue;
        // A stem cut to the field would name some other file; such an entry is left out instead.
        if (std::strlen(name) >= sizeof(tagGameSoundItem::szName)) {
            logRefusal(file, "an entry's name is longer than 31 bytes; skipped");
            continue;
        }
        tagGameSoundItem item;
        item.cbWomanCount = lowByte(countW);
        item.cbManCount = lowByte(countM);
        std::strcpy(item.szName, name);
        table.emplace(key, item); // the first element of a key wins
    }
    return table;
}

} // namespace

std::shared_ptr<const GameSoundTable> SharedGameSound(const std::string& file) {
    // Stamped before the read: a change in between is seen as a change next time.
    std::optional<gx::FileStamp> stamp = gx::FileUtils::instance().stampOf(file);
    if (stamp)
        if (std::shared_ptr<const GameSoundTable> kept = KeptSoundTables::instance().find(file, *stamp))
            return kept;
    std::optional<GameSoundTable> read = ReadGameSound(file);
    if (!read) return nullptr;
    auto table = std::make_shared<const GameSoundTable>(std::move(*read));
    if (stamp && !gx::FileUtils::isRecent(*stamp, gx::FileUtils::nowNs()))
        KeptSoundTables::instance().keep(file, std::move(*stamp), table);
    return table;
}

int LoadGameSound(GameSoundTable& table, const std::string& file) {
    std::shared_ptr<const GameSoundTable> read = SharedGameSound(file);
    if (!read) return 0;
    table = *read;
    return static_cast<int>(table.size());
}

std::string GetGameSound(const GameSoundTable& table, const std::string& key, uint8_t gender,
                         const std::string& folder) {
    if (gender > 1) return {};
    auto it = table.find(key);
    if (it == table.end()) return {};
    const tagGameSoundItem& item = it->second;
    const unsigned count = gender == 1 ? item.cbManCount : item.cbWomanCount;
    const std::string voice = gender == 1 ? "man" : "woman";

    std::string path = folder + "sound/" + voice + "/" + item.szName;
    if (count > 1) {
        const unsigned r = static_cast<unsigned>(static_cast<unsigned long>(gx::lrand48()) % count);
        if (r != 0) path += "_" + std::to_string(r);
    }
    return path + ".mp3";
}

std::string GetGameSound(const std::shared_ptr<const GameSoundTable>& table, const std::string& key,
                         uint8_t gender, const std::string& folder) {
    return table ? GetGameSound(*table, key, gender, folder) : std::string();
}
