// The files shipped with the client, read from any bytes: byte 0 picks the file (the language table, the
// bad-word list, the protocol configuration, a game's sound list, a mahjong or the landlord loading
// layer's tip list), the rest is its contents. Whatever the bytes, the reader takes what is sound or
// refuses the file, and what it hands on holds: a refused protocol file leaves nothing half-read, the
// tables it accepts are each a permutation of the 256 bytes, a sound entry names a file of its own. Each
// input starts with the readers' lists empty.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/net/protocol_config.h"
#include "core/state/global_units.h"
#include "engine/files.h"
#include "frame/chat_view.h"
#include "frame/game_sound.h"
#include "fuzz/support/fuzz_setup.h"
#include "games/landlord/land_loading_layer.h"
#include "games/mahjong/table/mj_loading_layer.h"

namespace {

constexpr const char* kFiles[] = {"config/language_ch.xml", "config/badwords.xml", "config/protocol.json",
                                  "Game/Fuzz/sound/sound.xml", "Game/Fuzz/config/loading_text.xml",
                                  "Game/Land/config/loading_text.xml"};

bool permutation(const std::array<uint8_t, 256>& table) {
    bool seen[256] = {};
    for (uint8_t b : table) {
        if (seen[b]) return false;
        seen[b] = true;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        qmfuzz::quietProcess("shipped_files");
        CGlobalUnits::getInstance();
        return true;
    }();
    (void)ready;
    if (size == 0) return 0;
    const unsigned which = data[0] % (sizeof kFiles / sizeof kFiles[0]);
    const std::string name = kFiles[which];
    const std::string contents(reinterpret_cast<const char*>(data + 1), size - 1);
    gx::FileUtils& files = gx::FileUtils::instance();
    files.addOverlayFile(name, contents);
    switch (which) {
    case 0: {
        LanguageMap table;
        const int n = CGlobalUnits::getInstance()->loadKV(table, name);
        if (n != static_cast<int>(table.size())) std::abort();
        break;
    }
    case 1: {
        ChatView::m_badWordsVec.clear();
        ChatView::loadBadWords(name);
        for (const std::string& word : ChatView::m_badWordsVec)
            if (word.empty()) std::abort();
        // Each word's first place in a text made of the words themselves.
        std::string text;
        for (const std::string& word : ChatView::m_badWordsVec)
            text += word + " ";
        (void)ChatView::filterBadWords(text);
        ChatView::m_badWordsVec.clear();
        break;
    }
    case 2: {
        std::string error;
        const auto parsed = netproto::parseParams(contents, error);
        if (parsed && (!permutation(parsed->sendTable) || !permutation(parsed->recvTable))) std::abort();
        if (!parsed && error.empty()) std::abort(); // a refusal says why
        break;
    }
    case 3: {
        GameSoundTable table;
        const int n = LoadGameSound(table, name);
        if (n < 0 || static_cast<size_t>(n) > table.size()) std::abort();
        for (const auto& [key, item] : table) {
            if (item.szName[sizeof item.szName - 1] != '\0') std::abort();
            for (uint8_t gender : {0, 1, 2})
                (void)GetGameSound(table, key, gender, "Game/Fuzz/");
        }
        break;
    }
    case 4: {
        std::vector<std::string> tips;
        mjcore::MJLoadingLayer::readTishiText(name, tips);
        break;
    }
    default:
        LandLoadingLayer::m_tishiVec.clear();
        LandLoadingLayer::readTishiText(name);
        LandLoadingLayer::m_tishiVec.clear();
        break;
    }
    files.removeOverlayFile(name);
    return 0;
}
