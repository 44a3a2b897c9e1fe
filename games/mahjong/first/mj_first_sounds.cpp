// The first group's voices. QuZhou and LiShui look every clip up by key in their folder's keyed table;
// the other four count the recorded variants of each clip per gender in a plist and build the file from
// the key. A chair without a user, or a gender byte other than 0 (woman) and 1 (man), says nothing.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/state/global.h"
#include "core/state/global_units.h"
#include "core/state/records.h"
#include "engine/actions.h"
#include "engine/plist.h"
#include "engine/random.h"
#include "games/mahjong/common/mj_tiles.h"
#include "games/mahjong/first/mj_first_scene.h"

namespace mjf {
namespace {

// One of n recorded variants at random; the base file when fewer than two were recorded.
int Variant(uint8_t n) { return n < 2 ? 0 : static_cast<int>(gx::lrand48() % n); }

} // namespace

void FirstSceneBase::LoadSoundConfig() {
    const FirstSounds& s = m_group.sounds;
    if (s.keyed) {
        // A file that cannot be read leaves the table as it was.
        if (auto table = SharedGameSound(std::string(m_settings.folder) + "sound/sound.xml"))
            m_soundMap = std::move(table);
        return;
    }
    MJTableBase::LoadSoundConfig();
}

void FirstSceneBase::CountVoices(int gender, const gx::ValueMap& dict) {
    // The tile counts are the core's; the operation and hu keys are the game's.
    MJTableBase::CountVoices(gender, dict);
    const FirstSounds& s = m_group.sounds;
    for (int i = 0; i < mjcore::kOperateVoices; ++i)
        m_operateVoices[gender][i] = VoiceCount(dict, s.operateKeys[i]);
    for (int i = 0; i < kHuVoiceSlots; ++i)
        m_huVoiceCounts[gender][i] = i < s.huKeyCount && s.huKeys ? VoiceCount(dict, s.huKeys[i]) : 0;
}

bool FirstSceneBase::PlayKeyedSound(const char* key, int gender) {
    if (gender < 0 || gender > 1) return false;
    const std::string file = GetGameSound(m_soundMap, key, static_cast<uint8_t>(gender), m_settings.folder);
    if (file.empty()) return false;
    Global().PlayGameSound(file.c_str());
    return true;
}

void FirstSceneBase::PlayCardSound(uint16_t chair, uint8_t card) {
    if (!m_group.sounds.keyed) {
        MJTableBase::PlayCardSound(chair, card);
        return;
    }
    const int gender = ChairGender(chair);
    const uint8_t index = mahjong::tiles::SwitchToCardIndex(card);
    // Flowers have no voice in the keyed tables.
    if (gender < 0 || index > 33) return;
    char key[8];
    std::snprintf(key, sizeof key, "c%u", static_cast<unsigned>(index));
    PlayKeyedSound(key, gender);
}

bool FirstSceneBase::PlayOperateVoice(uint16_t chair, const char* word, bool exposed) {
    if (!m_group.sounds.keyed) return false;
    const char* key = exposed || std::strcmp(word, "gang") != 0 ? word : "an_gang";
    PlayKeyedSound(key, ChairGender(chair));
    // The operation's sound follows whether or not the table had a voice for it.
    Global().PlayGameSound("majiang/sound/op.mp3");
    return true;
}

void FirstSceneBase::PlayBuhuaSound(uint16_t chair) {
    const tagUserInfo* user = TableUser(chair);
    if (!user) return;
    // Any gender byte but a woman's speaks with the man's voice here.
    const int gender = user->cbGender != 0 ? 1 : 0;
    PlayCountedVoice(gender, m_group.sounds.buhuaClip, m_operateVoices[gender][4]);
}

void FirstSceneBase::PlayCountedVoice(int gender, const char* clip, uint8_t count) {
    if (gender < 0 || gender > 1) return;
    Global().PlayGameSound(GenderVoiceFile(gender, clip, Variant(count)).c_str());
}

void FirstSceneBase::PlayHuSound(bool selfDrawn, uint8_t gender) {
    const char* key = selfDrawn ? "zimo" : "hu";
    if (m_group.sounds.keyed)
        PlayKeyedSound(key, gender);
    else
        PlayHuSoundEx(selfDrawn ? 1 : 0, key, gender);
}

void FirstSceneBase::PlayHuSoundEx(uint8_t slot, const char* key, uint8_t gender) {
    if (gender > 1) return;
    int variant = Variant(HuVoiceCount(gender, slot));
    if (variant != 0 && m_group.sounds.huVariantOne) variant = 1;
    Global().PlayGameSound(GenderVoiceFile(gender, key, variant).c_str());
}

void FirstSceneBase::PlayWinVoice(uint16_t winner, const HuResult& r) {
    PlayEndSound(winner, r.provider, winner < kChairs ? r.flags[winner] : 0, winner < kChairs ? r.tai[winner] : 0);
}

void FirstSceneBase::PlayEndSound(uint16_t winner, uint16_t provider, uint32_t, uint16_t) {
    const int gender = ChairGender(winner);
    if (gender < 0) return;
    // QuZhou has no voices by kind of win: the plain shout only.
    PlayHuSound(winner == provider, static_cast<uint8_t>(gender));
}

bool FirstSceneBase::PlayKindClip(const KindClip* rows, size_t count, uint32_t flags, uint8_t gender,
                                  uint8_t piaoCai, uint8_t gangQiao) {
    for (size_t i = 0; i < count; ++i) {
        const KindClip& row = rows[i];
        if (!(flags & row.mask)) continue;
        const uint8_t times = row.two == KindClip::ByPiaoCai ? piaoCai : row.two == KindClip::ByGangQiao ? gangQiao : 0;
        if (times >= 2 && row.keyTwo)
            PlayHuSoundEx(static_cast<uint8_t>(row.slot + 1), row.keyTwo, gender);
        else
            PlayHuSoundEx(row.slot, row.key, gender);
        return true;
    }
    return false;
}

void FirstSceneBase::RunWinVoice(uint16_t winner, const std::vector<gx::FiniteTimeAction*>& steps) {
    stopActionByTag(mjcore::TAG_HU_VOICE + winner);
    gx::Action* voice = gx::Sequence::create(steps);
    voice->setTag(mjcore::TAG_HU_VOICE + winner);
    runAction(voice);
}

} // namespace mjf
