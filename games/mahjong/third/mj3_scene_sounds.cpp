// The third group's voices and short effects. Family A speaks from the core's counted sound lists (one
// per gender); families Z and C from the game's keyed table "sound/sound.xml", which names each voice's
// file and its recorded variants per gender. On top of the plain voices: the win's kind (Z, C), DadAr's
// bids, and in family C the followed tile and the piao picture.
#include <cstdio>
#include <cstring>
#include <string>

#include "core/state/global.h"
#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "engine/actions.h"
#include "engine/widgets/widget.h"
#include "games/mahjong/common/mj_tiles.h"
#include "games/mahjong/third/mj3_scene.h"

namespace mj3 {
namespace {

constexpr uint8_t kLastVoicedTile = 33; // flowers have no voice in the keyed tables
constexpr uint8_t kLastBaoChoice = 21;

} // namespace

void MJ3SceneBase::LoadSoundConfig() {
    if (m_third.family == Family::A) {
        MJTableBase::LoadSoundConfig();
        return;
    }
    // A file that cannot be read leaves the table as it was.
    if (auto table = SharedGameSound(std::string(m_settings.folder) + "sound/sound.xml"))
        m_mapGameSound = std::move(table);
}

bool MJ3SceneBase::PlayKeyedVoice(uint16_t chair, const std::string& key) {
    const int gender = ChairGender(chair);
    if (gender < 0) return false;
    const std::string file = GetGameSound(m_mapGameSound, key, static_cast<uint8_t>(gender), m_settings.folder);
    if (file.empty()) return false;
    Global().PlayGameSound(file.c_str());
    return true;
}

void MJ3SceneBase::PlayCardSound(uint16_t chair, uint8_t card) {
    if (m_third.family == Family::A) {
        MJTableBase::PlayCardSound(chair, card);
        return;
    }
    const uint8_t index = mahjong::tiles::SwitchToCardIndex(card);
    if (index > kLastVoicedTile) return;
    PlayKeyedVoice(chair, "c" + std::to_string(index));
}

bool MJ3SceneBase::PlayOperateVoice(uint16_t chair, const char* word, bool exposed) {
    if (m_third.family == Family::A) return false;
    const bool concealedGang = std::strcmp(word, "gang") == 0 && !exposed;
    PlayKeyedVoice(chair, concealedGang ? "an_gang" : word);
    Global().PlayGameSound("majiang/sound/op.mp3");
    return true;
}

void MJ3SceneBase::PlayHuSound(uint16_t chair, uint16_t provider) {
    if (m_third.family == Family::A) {
        MJTableBase::PlayHuSound(chair, provider);
        return;
    }
    // DadAr tells a self-drawn win apart; family C speaks "hu" for both.
    const bool selfDrawn = chair == provider && m_third.family == Family::Z;
    PlayKeyedVoice(chair, selfDrawn ? "zimo" : "hu");
}

bool MJ3SceneBase::PlayHuRightSound(uint32_t flags, bool vip, uint16_t chair) {
    for (uint8_t i = 0; i < m_third.huKindVoiceCount; ++i) {
        const HuKindVoice& row = m_third.huKindVoices[i];
        if ((flags & row.flags) == 0) continue;
        PlayKeyedVoice(chair, vip && row.vipKey ? row.vipKey : row.key);
        return true;
    }
    return false;
}

void MJ3SceneBase::PlayEndSound(uint16_t chair, uint16_t provider, uint32_t flags, uint16_t chiHuKind, bool vip) {
    switch (m_third.family) {
    case Family::A:
        // The self-drawn bit of the win's kind picks "zimo", whoever the record names as provider.
        MJTableBase::PlayHuSound(chair, (chiHuKind & 0x0002) != 0 ? chair : kNoChair);
        break;
    case Family::Z:
        if (!PlayHuRightSound(flags, vip, chair)) PlayHuSound(chair, provider);
        break;
    case Family::C:
        PlayHuRightSound(flags, vip, chair);
        break;
    }
}

void MJ3SceneBase::PlayBaoSound(uint16_t chair, uint8_t choice) {
    if (chair == kNoChair || choice > kLastBaoChoice) return;
    PlayKeyedVoice(chair, "bao_result_" + std::to_string(choice));
}

void MJ3SceneBase::PlayFollowedCardAni(uint8_t card) { PlayFollowedTile(m_followedPanel, card); }

void MJ3SceneBase::PlayPiaoCaiAnimation(uint16_t chair) {
    PlayPiaoPicture(chair);
    if (m_third.piaoVoice && SwitchViewChairID(chair) != kNoChair) PlayKeyedVoice(chair, m_third.piaoVoice);
}

} // namespace mj3
