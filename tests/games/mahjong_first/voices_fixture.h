#pragma once
// The first-group table with sound lists of the test's own (the game's keyed "sound/sound.xml", or the
// per-gender plists of variant counts), random draws scripted in turn, and the voices heard as a
// timeline on the virtual clock. Chairs 0 and 2 speak with the woman's voice, 1 and 3 with the man's.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio.h"
#include "engine/files.h"
#include "engine/random.h"
#include "tests/games/mahjong_first/first_fixture.h"
#include "tests/support/scripted_random.h"

namespace mjftest {

using qmtest::ScriptedRandom;

inline const char* FolderOf(Game g) {
    switch (g) {
    case Game::QuZhou: return "Game/QuZhou_MJ/";
    case Game::RediZovu: return "Game/RediZovu_MJ/";
    case Game::DuQiao: return "Game/RerUdo_DuQiao_MJ/";
    case Game::RerUdo: return "Game/RerUdo_MJ/";
    case Game::LiShui: return "Game/LiShui_MJ/";
    case Game::PingYang: return "Game/PingYang_MJ/";
    }
    return "";
}
inline bool KeyedSounds(Game g) { return g == Game::QuZhou || g == Game::LiShui; }

// One entry of a sound list: its woman's and man's variant counts and, in a keyed table, its file stem
// (a plist's key is its own stem).
struct SoundEntry {
    const char* key;
    int woman, man;
    const char* name = nullptr;
};

struct Heard {
    double at;        // seconds after the message
    std::string file; // below the game's "sound/" ("man/hu_1"), or "op" for the operation sound
    bool operator==(const Heard&) const = default;
};

class FirstVoices : public FirstTable {
protected:
    void TearDown() override {
        gx::setRandomSource(nullptr);
        gx::FileUtils::instance().clearOverlay();
    }

    // Before Build: the game's sound lists hold these entries.
    void Lists(Game g, const std::vector<SoundEntry>& entries) {
        auto& files = gx::FileUtils::instance();
        const std::string folder = FolderOf(g);
        if (KeyedSounds(g)) {
            std::string xml = "<sounds>";
            for (const SoundEntry& e : entries)
                xml += std::string("<item key=\"") + e.key + "\" count_w=\"" + std::to_string(e.woman) +
                       "\" count_m=\"" + std::to_string(e.man) + "\" name=\"" + (e.name ? e.name : e.key) + "\"/>";
            files.addOverlayFile(folder + "sound/sound.xml", xml + "</sounds>");
            return;
        }
        for (int gender = 0; gender < 2; ++gender) {
            std::string plist = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>";
            for (const SoundEntry& e : entries)
                plist += std::string("<key>") + e.key + "</key><integer>" + std::to_string(gender ? e.man : e.woman) +
                         "</integer>";
            files.addOverlayFile(folder + "sound/" + (gender ? "man" : "woman") + "/sound.plist", plist + "</dict></plist>");
        }
    }
    void Randoms(std::vector<long> numbers) {
        m_random = std::make_unique<ScriptedRandom>(std::move(numbers));
        gx::setRandomSource(m_random.get());
    }
    void Listen() { m_seen = gx::Audio::instance().journal().size(); }
    // The voices and operation sounds played since Listen(), stepping the clock up to `seconds` in
    // steps of 0.05 s and noting when each was first heard.
    std::vector<Heard> Timeline(double seconds) {
        std::vector<Heard> out;
        const std::string voices = std::string(FolderOf(game_)) + "sound/";
        double t = 0;
        auto take = [&] {
            const auto& journal = gx::Audio::instance().journal();
            for (; m_seen < journal.size(); ++m_seen) {
                const gx::AudioEvent& e = journal[m_seen];
                if (e.kind != gx::AudioEvent::Kind::PlayEffect) continue;
                if (e.path == "majiang/sound/op.mp3") {
                    out.push_back({t, "op"});
                } else if (e.path.rfind(voices + "woman/", 0) == 0 || e.path.rfind(voices + "man/", 0) == 0) {
                    std::string file = e.path.substr(voices.size());
                    out.push_back({t, file.substr(0, file.size() - 4)}); // without ".mp3"
                }
            }
        };
        take();
        for (int k = 0; k * 0.05 < seconds - 1e-9; ++k) {
            stage.advance(0.05);
            t = (k + 1) * 0.05;
            take();
        }
        return out;
    }
    // The files of a timeline, in order.
    static std::vector<std::string> Files(const std::vector<Heard>& heard) {
        std::vector<std::string> out;
        for (const Heard& h : heard)
            out.push_back(h.file);
        return out;
    }
    void SetGender(uint16_t chair, uint8_t gender) {
        for (auto& [id, user] : CGlobalUnits::getInstance()->m_RoomUserMap)
            if (user.wChairID == chair) user.cbGender = gender;
    }

    std::unique_ptr<ScriptedRandom> m_random;
    size_t m_seen = 0;
};

// Two timelines agree when they hold the same files in the same order, each heard within a step of
// its time.
inline ::testing::AssertionResult SameTimeline(const std::vector<Heard>& want, const std::vector<Heard>& got) {
    auto text = [](const std::vector<Heard>& v) {
        std::string s;
        for (const Heard& h : v)
            s += std::to_string(h.at).substr(0, 4) + " " + h.file + "; ";
        return s;
    };
    bool same = want.size() == got.size();
    for (size_t i = 0; same && i < want.size(); ++i)
        same = want[i].file == got[i].file && got[i].at > want[i].at - 0.051 && got[i].at < want[i].at + 0.101;
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "want " << text(want) << "\n got " << text(got);
}

} // namespace mjftest
